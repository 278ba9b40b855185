#include "KLScreensSupport.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLViewAnimation.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSaveFile>
#include <QTabBar>
#include <QWidget>

QString KLScreenShots::text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QString KLScreenShots::shown(QString value)
{
    value.replace(QLatin1String("&&"), QLatin1String("\x01"));
    value.remove(QLatin1Char('&'));
    value.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return value;
}

QStringList KLScreenShots::shownTexts(QWidget *window, QStringList &cut)
{
    QStringList lines;
    const auto add = [&](const char *kind, const QString &value, const QWidget *control, int room) {
        if (value.isEmpty())
            return;
        lines.append(QStringLiteral("%1: %2").arg(QLatin1String(kind), value));
        const int needed = control->fontMetrics().horizontalAdvance(value);
        if (room < needed)
            cut.append(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                           .arg(QLatin1String(kind), value)
                           .arg(needed)
                           .arg(room));
    };
    QList<QWidget *> widgets { window };
    widgets += window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            // An open menu: its items as shown, each with the room it has.
            for (QAction *action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator())
                    add("item", shown(action->text()), menu, menu->actionGeometry(action).width());
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (action->isVisible())
                    add("menu", shown(action->text()), bar, bar->actionGeometry(action).width());
            }
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->wordWrap())
                add("label", shown(label->text()), label, label->contentsRect().width());
            else if (!label->text().isEmpty())
                lines.append(QStringLiteral("label: %1").arg(label->text()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A button needs at least the room its own size hint asks for.
            const QString title = shown(button->text());
            lines.append(QStringLiteral("button: %1").arg(title));
            if (!title.isEmpty() && button->width() < button->sizeHint().width())
                cut.append(QStringLiteral("button \"%1\" needs %2 px, has %3")
                               .arg(title)
                               .arg(button->sizeHint().width())
                               .arg(button->width()));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add("tab", shown(tabs->tabText(i)), tabs, tabs->tabRect(i).width());
        } else if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible()) {
            // An open menu's items (a closed one shows none).
            for (QAction *action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator())
                    add("menu item", shown(action->text()), menu, menu->actionGeometry(action).width());
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                add("column", header->model()->headerData(i, header->orientation()).toString(), header,
                    header->sectionSize(i));
            }
        }
    }
    return lines;
}

void KLScreenShots::writeScreen(QWidget *window, const QString &folder, const QString &name)
{
    SCOPED_TRACE(qPrintable(name));
    QApplication::processEvents();
    QStringList cut;
    const QStringList lines = shownTexts(window, cut);
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QLatin1Char('\n')));
    ASSERT_TRUE(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ASSERT_TRUE(file.commit());
}

void KLScreenShots::writeScreenWithMenus(
    QWidget *window, const QList<QMenu *> &menus, const QString &folder, const QString &name)
{
    SCOPED_TRACE(qPrintable(name));
    QApplication::processEvents();
    QStringList cut;
    QStringList lines = shownTexts(window, cut);
    // The canvas holds the window and every menu at its place on the screen.
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    QRect area(QPoint(0, 0), window->size());
    for (QMenu *menu : menus) {
        // A menu of the window's own menu bar is listed with the window.
        if (!window->findChildren<QMenu *>().contains(menu))
            lines += shownTexts(menu, cut);
        area |= QRect(menu->mapToGlobal(QPoint(0, 0)) - origin, menu->size());
    }
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QLatin1Char('\n')));
    QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawPixmap(-area.topLeft(), window->grab());
    for (QMenu *menu : menus)
        painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - origin - area.topLeft(), menu->grab());
    painter.end();
    ASSERT_TRUE(canvas.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ASSERT_TRUE(file.commit());
}

QMenu *KLScreenShots::openMenu(QMenuBar *bar, const char *name)
{
    QMenu *menu = bar->findChild<QMenu *>(QLatin1String(name));
    menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
    return menu;
}

QString KLScreenShots::screensFolder(const char *language)
{
    const QString root = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (root.isEmpty())
        return {};
    const QString folder = root + QLatin1Char('/') + QString::fromLatin1(language);
    QDir().mkpath(folder);
    return folder;
}

void KLScreens::SetUp()
{
    KLUserDefaults::standardUserDefaults().setInteger(0, QString::fromLatin1(KLViewAnimation::kDurationKey));
    KLShippedFamilyFileFixture::SetUp();
}
