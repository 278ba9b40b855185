/*
 * Replaces the localisation keys in a form with their texts, in place. localizeForm visits the
 * form, its descendants and their actions, and each text passes through localized, which looks up
 * only what isKey accepts. The keys are overwritten, so a later pass cannot go back to them to
 * change the language.
 */
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"

#include "Outils/Categories/KLStringCat.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

namespace
{

void localizeAction(QAction *action)
{
    // The text goes first: an action without a tool tip of its own reports one made from its text,
    // which by then is translated.
    action->setText(KLFormLocalizer::localized(action->text()));
    action->setToolTip(KLFormLocalizer::localized(action->toolTip()));
}

void localizeWidget(QWidget *widget)
{
    using KLFormLocalizer::localized;
    // Only windows show a title, so child widgets keep theirs untouched.
    if (widget->isWindow())
        widget->setWindowTitle(localized(widget->windowTitle()));
    widget->setToolTip(localized(widget->toolTip()));
    // At most one branch applies, the first matching type. For a line edit only the placeholder
    // changes, never the text in the field.
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(localized(label->text()));
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(localized(button->text()));
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setTitle(localized(group->title()));
    else if (auto *field = qobject_cast<QLineEdit *>(widget))
        field->setPlaceholderText(localized(field->placeholderText()));
    else if (auto *popUp = qobject_cast<QComboBox *>(widget)) {
        popUp->setPlaceholderText(localized(popUp->placeholderText()));
        // Only the shown text of an item is replaced; data stored with the item keeps its value.
        for (int i = 0; i < popUp->count(); ++i)
            popUp->setItemText(i, localized(popUp->itemText(i)));
    } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, localized(tabs->tabText(i)));
    } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        for (int i = 0; i < table->columnCount(); ++i) {
            // A column without a header item of its own gives null here.
            if (QTableWidgetItem *item = table->horizontalHeaderItem(i))
                item->setText(localized(item->text()));
        }
    } else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
        if (QTreeWidgetItem *header = tree->headerItem()) {
            for (int i = 0; i < header->columnCount(); ++i)
                header->setText(i, localized(header->text(i)));
        }
    }
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions)
        localizeAction(action);
}

} // namespace

bool KLFormLocalizer::isKey(const QString &text)
{
    // Compiled once and anchored at both ends: "KLLOC_OK" is a key, while "KL" alone, "KLabel" and
    // "See KLLOC_OK" are not.
    static const QRegularExpression key(QStringLiteral("^KL[A-Z0-9_]+$"));
    return key.match(text).hasMatch();
}

QString KLFormLocalizer::localized(const QString &text)
{
    return isKey(text) ? KLStringCat::localizedStringForKey(text) : text;
}

void KLFormLocalizer::localizeForm(QWidget *form)
{
    if (!form)
        return;
    localizeWidget(form);
    // findChildren goes through all levels but leaves out the form itself, hence the separate call
    // above.
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    for (QWidget *child : children)
        localizeWidget(child);
    // Actions that belong to no widget's list (menus of a menu bar hold theirs).
    const QList<QAction *> actions = form->findChildren<QAction *>();
    // An action may be reached a second time here. That changes nothing as long as its translated
    // text does not itself look like a key.
    for (QAction *action : actions)
        localizeAction(action);
}
