#pragma once

#include "Application/KLListCommands.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMenu;

// The commands of the menus, made once and shared by the menu bar of every
// top-level window. Each action carries its command identifier as its
// object name and its tag in QAction::data(); a preset item of a list
// command also carries its preset file in the property "representedObject".
// Choosing an item emits commandTriggered.
class KLAppActions : public QObject
{
    Q_OBJECT
public:
    explicit KLAppActions(QObject *parent = nullptr);
    ~KLAppActions() override;

    // The commands of each menu, in their order; an empty text stands for a separator.
    static const QStringList &fileCommands();
    static const QStringList &editCommands();
    // The Document menu's commands after its lists (a separator first).
    static const QStringList &documentCommands();
    // The Person menu: the centre person's commands, run by its document.
    static const QStringList &personCommands();
    static const QStringList &windowCommands();
    static const QStringList &helpCommands();

    // The action of a command; null for an unknown one. The list commands
    // are found by their identifier too.
    QAction *action(const QString &command) const;
    // The seven list commands, in the order of the Document menu (tags -1 to -7).
    QList<QAction *> listActions() const;

    // The list commands take the titles, presets and sub-menus of a rebuild.
    void setListCommands(const QList<KLListCommand> &commands);
    // True when the list command's item runs it (it has a preset of its own
    // or a sub-menu to choose from); false when it has no preset.
    static bool hasPresets(const QAction *action);

    static QString commandOf(const QAction *action);
    static int tagOf(const QAction *action);

signals:
    // The command of the action, with what its item stands for (a preset
    // file path, or an empty text).
    void commandTriggered(const QString &command, const QString &representedObject);

private:
    QAction *make(const QString &command, const QString &titleKey, int tag = 0);
    void setListCommand(QAction *action, const KLListCommand &command);

    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_listActions;
    QHash<int, QPointer<QMenu>> m_submenus;
};
