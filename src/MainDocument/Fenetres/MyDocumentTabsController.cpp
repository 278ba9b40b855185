/*
 * Puts the document between the user and the window's tabs and person-entry fields, through an
 * event filter and Qt signals. Mouse, wheel and key events that could switch tab are swallowed
 * when the document refuses the switch. A field's edit opens in fieldEdited and closes in
 * fieldEditingFinished, which asks the document's leave, calls writeBinding and shows what came of
 * it; m_editing and m_textBefore carry the state from one to the other. In the other direction,
 * reloadFields fills the fields from the centre person at each noyauLoaded, or waits for a Show
 * event while they are behind another tab.
 */
#include "MainDocument/Fenetres/MyDocumentTabsController.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/Fenetres/MyDocumentEntryFields.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLBackgroundView.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

namespace
{

// The object names looked up under the root; a name with no widget is skipped. Seven of the nine
// also get an entry in m_bindings, under the same spelling.
const QStringList kFieldNames {
    QStringLiteral("textFieldSaisiePrefixe"),
    QStringLiteral("textFieldSaisieNom"),
    QStringLiteral("textFieldSaisieSuffixe"),
    QStringLiteral("textFieldSaisiePrenom"),
    QStringLiteral("textFieldSaisieSexe"),
    QStringLiteral("textFieldSaisieSurnom"),
    QStringLiteral("textFieldSaisieProfession"),
    QStringLiteral("textFieldSaisieTitre"),
    QStringLiteral("textFieldSaisieNumero"),
};
// These two have no entry in m_bindings: reloadFields reads them by name, and writeBinding leaves
// them alone, so their typed value leaves only through controlTextDidEndEditing.
const QString kProfession = QStringLiteral("textFieldSaisieProfession");
const QString kPrenom = QStringLiteral("textFieldSaisiePrenom");

QString textOf(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *edit = qobject_cast<const QTextEdit *>(field))
        return edit->toPlainText();
    return QString();
}

KLAttributedString valueOf(const QWidget *field)
{
    // The attributed value counts only while its string still equals the text in the field. Once
    // they differ, the plain text is taken, so formats are not applied to characters they were not
    // made for.
    if (const auto *text = qobject_cast<const KLTextField *>(field);
        text && text->attributedStringValue().string() == text->text())
        return text->attributedStringValue();
    return KLAttributedString(textOf(field));
}

void showValue(QWidget *field, const KLAttributedString &value)
{
    // KLTextField is tried first because it takes the formats as well; a plain line edit gets the
    // bare string.
    if (auto *text = qobject_cast<KLTextField *>(field)) {
        text->setAttributedStringValue(value);
    } else if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->setText(value.string());
    } else if (auto *edit = qobject_cast<QTextEdit *>(field)) {
        edit->setPlainText(value.string());
        QTextCursor cursor(edit->document());
        // Each range is selected from its start to start plus length: start 3 and length 4 select
        // positions 3 to 7. Merging sets the range's own properties and leaves the others of the
        // text as they are.
        for (const QTextLayout::FormatRange &range : value.formats()) {
            cursor.setPosition(range.start);
            cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(range.format);
        }
    }
}

// The flag tells typed text from loaded text: writeBinding saves nothing without it, and
// reloadFields overwrites a field that lacks it. It is therefore cleared after a value has been
// loaded or an edit has ended.
void setModified(QWidget *field, bool modified)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setModified(modified);
    else if (auto *edit = qobject_cast<QTextEdit *>(field))
        edit->document()->setModified(modified);
}

bool isModified(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->isModified();
    if (const auto *edit = qobject_cast<const QTextEdit *>(field))
        return edit->document()->isModified();
    return false;
}

// Keys with which the tab bar or the tab view moves to another tab.
bool switchesTab(const QKeyEvent &key, bool onTabBar)
{
    const bool control = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Without Control these keys do not change tab (Tab just moves the focus), so they pass
        // without asking the document.
        return control;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The arrows, Home and End change tab only when the bar itself has the key. Key_Left gives
        // true from the tab bar but false from the tab view, where it must not end an edit.
        return onTabBar;
    default:
        return false;
    }
}

} // namespace

MyDocumentTabsController *MyDocumentTabsController::install(QWidget *root, MyDocument &document)
{
    return new MyDocumentTabsController(root, document);
}

MyDocumentTabsController::MyDocumentTabsController(QWidget *root, MyDocument &document)
    : QObject(root)
    , m_document(document)
    , m_root(root)
{
    m_tabView = root->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
    m_vueFond = root->findChild<KLBackgroundView *>(QStringLiteral("vueFond"));
    m_splitIdentite = root->findChild<KLSplitView *>(QStringLiteral("splitSaisieIndiIdentite"));
    m_infosIndi = root->findChild<QWidget *>(QStringLiteral("vueSaisieIndiInfosIndi"));

    if (m_tabView) {
        m_tabView->installEventFilter(this);
        m_tabView->tabBar()->installEventFilter(this);
        // Kept as plain QObject pointers too, so that eventFilter can compare addresses without
        // treating a half-destroyed widget as a tab view.
        m_tabViewObject = m_tabView.data();
        m_tabBarObject = m_tabView->tabBar();
        // Sent after the switch, so it can only report it; the refusal has to come earlier, in
        // eventFilter. The cast fails once the QTabWidget part of the object is destroyed, and
        // m_selecting leaves out the document's own selections.
        connect(m_tabView, &QTabWidget::currentChanged, this, [this] {
            // Tabs that go with a tab view being destroyed are no switch.
            if (!m_selecting && qobject_cast<QTabWidget *>(m_tabViewObject.data()))
                m_document.tabViewDidSelectTabViewItem();
        });
    }
    if (auto *unions = root->findChild<QAbstractItemView *>(QStringLiteral("tableviewSaisieUnions")))
        connect(unions, &QAbstractItemView::doubleClicked, this,
            [this] { m_document.didDoubleClickInListeUnions(); });

    using I = KLIndividu;
    // Pairs a getter and a setter under the field's object name, so that loading and saving go
    // through the same entry. The member pointers are captured by value, as the lambdas outlive
    // this constructor.
    const auto bind
        = [this](const char *name, QString (I::*get)() const, KLResult<void> (I::*set)(const QString &)) {
              m_bindings.insert(QLatin1String(name),
                  { [get](const I &person) { return (person.*get)(); },
                      [set](I &person, const QString &text) { return (person.*set)(text); } });
          };
    bind("textFieldSaisiePrefixe", &I::bPrefixeSave, &I::setBPrefixeSave);
    bind("textFieldSaisieNom", &I::bNomSave, &I::setBNomSave);
    bind("textFieldSaisieSuffixe", &I::bSuffixeSave, &I::setBSuffixeSave);
    bind("textFieldSaisieSexe", &I::bSexeSave, &I::setBSexeSave);
    bind("textFieldSaisieSurnom", &I::bSurnomSave, &I::setBSurnomSave);
    bind("textFieldSaisieTitre", &I::bTitreSave, &I::setBTitreSave);
    bind("textFieldSaisieNumero", &I::bNumeroSave, &I::setBNumeroSave);
    for (const QString &name : kFieldNames) {
        if (auto *field = root->findChild<QWidget *>(name))
            attachField(field);
    }
    connect(m_document.navigation(), &KLIndiNavigation::noyauLoaded, this,
        &MyDocumentTabsController::reloadFields);
    // Shows the person already loaded, if there is one. It must come after the bindings and
    // attachField, since it walks the attached fields and looks their getters up.
    reloadFields();
}

// --- The tabs ------------------------------------------------------------------------------

bool MyDocumentTabsController::guardAllows()
{
    return m_document.tabViewShouldSelectTabViewItem();
}

bool MyDocumentTabsController::eventFilter(QObject *watched, QEvent *event)
{
    // The first field to show triggers the load for all of them. The field already counts as
    // visible by then, so fieldsHidden answers false and the load is not put off again.
    if (event->type() == QEvent::Show && m_fieldsPending) {
        if (auto *field = qobject_cast<QWidget *>(watched); field && m_textBefore.contains(field))
            reloadFields();
    }
    // Compared as objects: a widget being destroyed sends focus events too.
    if (watched == m_tabBarObject) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto *bar = static_cast<QTabBar *>(watched);
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const int target = bar->tabAt(mouse->position().toPoint());
            // Only a left click on another tab asks the document. A click on the current tab, or
            // beside the tabs where tabAt gives -1, goes through without ending the edit under
            // way. Returning true keeps the press from the bar, so the tab stays.
            if (mouse->button() == Qt::LeftButton && target >= 0 && target != bar->currentIndex()
                && !guardAllows())
                return true;
            break;
        }
        // Any turn of the wheel over the bar asks, as the tab it would lead to is not worked out
        // here.
        case QEvent::Wheel:
            if (!guardAllows())
                return true;
            break;
        case QEvent::KeyPress:
            if (switchesTab(*static_cast<QKeyEvent *>(event), true) && !guardAllows())
                return true;
            break;
        default:
            break;
        }
    } else if (watched == m_tabViewObject && event->type() == QEvent::KeyPress) {
        if (switchesTab(*static_cast<QKeyEvent *>(event), false) && !guardAllows())
            return true;
    } else if (event->type() == QEvent::FocusIn) {
        // A focus that comes back during an edit, as after a refused end, must not replace the
        // starting text, hence the m_editing test. A KLTextField reports the focus through its
        // delegate instead, so it is left out here to avoid telling the document twice.
        if (auto *field = qobject_cast<QWidget *>(watched);
            field && m_textBefore.contains(field) && !m_editing.value(field)) {
            m_textBefore[field] = textOf(field);
            if (!qobject_cast<KLTextField *>(field))
                m_document.didBecomeFirstResponder(m_infosIndi && m_infosIndi->isAncestorOf(field));
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A multi-line field ends its edit when it loses the focus.
        if (auto *edit = qobject_cast<QTextEdit *>(watched); edit && m_textBefore.contains(edit))
            fieldEditingFinished(edit);
    }
    return QObject::eventFilter(watched, event);
}

int MyDocumentTabsController::selectedMainTab() const
{
    // Gives -1 without a tab view, as QTabWidget itself does when it has no page.
    return m_tabView ? m_tabView->currentIndex() : -1;
}

void MyDocumentTabsController::selectMainTab(int index)
{
    if (!m_tabView)
        return;
    // setCurrentIndex emits currentChanged before it returns, so the flag needs to be up only
    // around this call. The document is neither asked for leave nor told of the switch.
    m_selecting = true;
    m_tabView->setCurrentIndex(index);
    m_selecting = false;
}

void MyDocumentTabsController::setVueFondColor(const QColor &color)
{
    if (m_vueFond)
        m_vueFond->setCouleurDeFond(color);
}

void MyDocumentTabsController::refreshVueFond()
{
    if (m_vueFond)
        m_vueFond->update();
}

QList<qreal> MyDocumentTabsController::identitySplitWidths() const
{
    QList<qreal> widths;
    if (m_splitIdentite) {
        for (const QRect &frame : m_splitIdentite->subviewFrames())
            widths << frame.width();
    }
    return widths;
}

void MyDocumentTabsController::setIdentitySplitDivider(qreal position)
{
    // Divider 0 lies between the first two subviews, so with fewer than two there is nothing to
    // move.
    if (m_splitIdentite && m_splitIdentite->count() >= 2)
        m_splitIdentite->setPosition(position, 0);
}

// --- The fields ------------------------------------------------------------------------------

void MyDocumentTabsController::attachField(QWidget *field)
{
    // Being a key of m_textBefore is what makes a widget a field for eventFilter, fieldsHidden and
    // reloadFields.
    m_textBefore.insert(field, textOf(field));
    m_editing.insert(field, false);
    field->installEventFilter(this);
    if (auto *text = qobject_cast<KLTextField *>(field))
        text->setDelegate(this);
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        connect(line, &QLineEdit::textEdited, this, [this, field] { fieldEdited(field); });
        connect(line, &QLineEdit::editingFinished, this, [this, field] { fieldEditingFinished(field); });
    } else if (auto *edit = qobject_cast<QTextEdit *>(field)) {
        // textChanged also comes when the program sets the text, unlike textEdited of a line edit.
        // The focus and modified tests keep such changes from opening an edit.
        connect(edit, &QTextEdit::textChanged, this, [this, edit] {
            if (edit->hasFocus() && edit->document()->isModified())
                fieldEdited(edit);
        });
    }
    // The hashes are keyed by raw pointers, so a dead field must leave both of them. Only its
    // address is used here, the widget part being already gone.
    connect(field, &QObject::destroyed, this, [this, field] {
        m_textBefore.remove(field);
        m_editing.remove(field);
    });
}

void MyDocumentTabsController::fieldEdited(QWidget *field)
{
    // The first change opens the edit and hands over the text from before it; later changes go
    // straight to controlTextDidChange.
    if (!m_editing.value(field)) {
        m_editing[field] = true;
        m_document.controlTextDidBeginEditing(field, m_textBefore.value(field));
    }
    // The field that follows is decided anew at each change, from the name alone. An empty name or
    // a missing widget leaves the tab order as it was.
    const QString next = KLMainTabs::nextKeyViewForField(field->objectName());
    if (QWidget *nextField = next.isEmpty() || !m_root ? nullptr : m_root->findChild<QWidget *>(next))
        QWidget::setTabOrder(field, nextField);
    m_document.controlTextDidChange(field);
}

void MyDocumentTabsController::fieldEditingFinished(QWidget *field)
{
    // A line edit can send editingFinished on Return and again when it loses the focus; the second
    // call finds no edit open and stops here.
    if (!m_editing.value(field))
        return;
    // On a refusal m_editing stays true and the focus returns to the field, so the same edit goes
    // on and the next attempt to leave asks again.
    if (!m_document.controlTextShouldEndEditing(field)) {
        field->setFocus();
        return;
    }
    // Closed before the calls below, so that a finish signal raised during them returns at the
    // first test.
    m_editing[field] = false;
    if (const std::optional<KLAttributedString> finished = MyDocumentEntryFields::finishedValue(field))
        showValue(field, *finished);
    writeBinding(field);
    // The document has the last word: a value it returns replaces what the field shows.
    if (const std::optional<KLAttributedString> shown
        = m_document.controlTextDidEndEditing(field, textOf(field), valueOf(field)))
        showValue(field, *shown);
    // Read back from the field, after every replacement, as the starting text of the next edit.
    m_textBefore[field] = textOf(field);
    setModified(field, false);
}

bool MyDocumentTabsController::writeBinding(QWidget *field)
{
    const auto binding = m_bindings.constFind(field->objectName());
    // An unmodified field writes nothing, so passing through it leaves no undoable step behind.
    if (binding == m_bindings.constEnd() || !isModified(field))
        return false;
    const std::optional<KLIndividu> &centre = m_document.navigation()->indiCentral();
    // With no centre person there is nobody to write to, and the typed text is dropped.
    if (!centre) {
        showValue(field, KLAttributedString());
        return false;
    }
    // The setter needs a person it can change, while the navigation gives a const one. The getter
    // then reads the same copy, so the field shows what the setter made of the text.
    KLIndividu person = *centre;
    // A refused save takes the value back in the person, which is shown.
    const bool saved = binding->second(person, textOf(field)).ok();
    showValue(field, KLAttributedString(binding->first(person)));
    return saved;
}

bool MyDocumentTabsController::fieldsHidden() const
{
    if (m_textBefore.isEmpty())
        return false;
    for (auto it = m_textBefore.cbegin(); it != m_textBefore.cend(); ++it) {
        // One visible field is enough to load them all. A window not on screen does not count as
        // hiding them, so the fields are filled before it first appears.
        if (it.key()->isVisible() || !it.key()->window()->isVisible())
            return false;
    }
    return true;
}

void MyDocumentTabsController::reloadFields()
{
    if (!m_root)
        return;
    // Behind another tab of a window on screen, the fields read the centre
    // person when they show.
    m_fieldsPending = fieldsHidden();
    // The fields keep their former contents until one of them shows.
    if (m_fieldsPending)
        return;
    const std::optional<KLIndividu> &centre = m_document.navigation()->indiCentral();
    for (auto it = m_textBefore.begin(); it != m_textBefore.end(); ++it) {
        QWidget *field = it.key();
        // Typing not yet saved stays; a field whose typing was taken back
        // shows the person again (an undo of the saved value reaches it).
        if (m_editing.value(field) && field->hasFocus() && isModified(field))
            continue;
        const QString name = field->objectName();
        // Stays empty without a centre person, which clears the field.
        KLAttributedString value;
        if (centre && name == kProfession)
            value = centre->bAttProfessionSave();
        else if (centre && name == kPrenom)
            value = KLAttributedString(centre->bPrenomsSave());
        else if (centre && m_bindings.contains(name))
            value = KLAttributedString(m_bindings.value(name).first(*centre));
        showValue(field, value);
        // Comes after showValue, so that the loaded text counts as neither typed nor under edit,
        // and the new starting text is what the field really holds.
        setModified(field, false);
        m_editing[field] = false;
        it.value() = textOf(field);
    }
}

void MyDocumentTabsController::didBecomeFirstResponder(KLTextField *field)
{
    // Tells the document whether the field lies inside the vueSaisieIndiInfosIndi view; false when
    // that view was not found.
    m_document.didBecomeFirstResponder(m_infosIndi && m_infosIndi->isAncestorOf(field));
}
