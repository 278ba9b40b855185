/*
 * Turns the items computed by OpenWithMenuBuilder into a QMenu and passes the chosen application
 * to a callback. The builder's application list is kept in the shared instance, and a menu action
 * carries just an index into it, which selectApplication() resolves.
 */
#include "Outils/Controls/Fenetres/OpenWithMenu.h"

#include "Outils/Controls/OpenWithMenuBuilder.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPalette>

namespace
{

// An absolute path is loaded as an image file; another name is looked up in the icon theme.
QIcon iconFor(const QString &name)
{
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).isAbsolute())
        return QIcon(name);
    return QIcon::fromTheme(name);
}

} // namespace

OpenWithMenu &OpenWithMenu::sharedOpenWithMenu()
{
    static OpenWithMenu *shared = new OpenWithMenu; // lives until the program ends
    return *shared;
}

QMenu *OpenWithMenu::openWithMenuForFile(
    const QString &filePath, const QString &preferedApp, QObject *target, Action action, QWidget *parent)
{
    // Built before the shared instance is touched: with nothing to offer, the previous target,
    // action and file stay in place.
    const auto built = OpenWithMenuBuilder::build(filePath, preferedApp, OpenWithApplications::current());
    if (!built)
        return nullptr;
    OpenWithMenu &shared = sharedOpenWithMenu();
    shared.setTarget(target);
    shared.setAction(std::move(action));
    shared.setFilePath(filePath);
    shared.setApplications(built->applications);

    auto *menu = new QMenu(parent);
    for (const auto &item : built->items) {
        using Kind = OpenWithMenuBuilder::Item::Kind;
        if (item.kind == Kind::Separator) {
            menu->addSeparator();
            continue;
        }
        // Qt menus have no indentation: indented items start with spaces.
        const QString title = QString(item.indentation * 2, QLatin1Char(' ')) + item.title;
        auto *action = menu->addAction(iconFor(item.iconName), title);
        action->setEnabled(item.enabled);
        if (item.kind == Kind::Header) {
            // Headers get neither data nor a connection, so triggering one sends nothing.
            QFont font = QApplication::font();
            font.setPointSize(13);
            action->setFont(font);
            continue;
        }
        action->setData(item.tag);
        QObject::connect(
            action, &QAction::triggered, &shared, [&shared, action] { shared.selectApplication(action); });
    }
    return menu;
}

void OpenWithMenu::selectApplication(const QAction *item)
{
    // The target is not passed to the callback; its QPointer becomes null when the receiver is
    // destroyed, which blocks the call.
    if (!item || !m_target || !m_action)
        return;
    bool ok = false;
    const int tag = item->data().toInt(&ok);
    // The tag is an index: with three applications, 0 to 2 are accepted.
    if (!ok || tag < 0 || tag >= m_applications.size())
        return;
    m_action(m_applications.at(tag), m_filePath);
}
