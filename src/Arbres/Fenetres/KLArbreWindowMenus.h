#pragma once

#include "Application/KLCommandTarget.h"
#include "Arbres/KLArbreWindowCommandRules.h"

#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>

class KLArbreWindowController;
class QAction;

// The commands of a tree window: its own File, View and Selection menus in
// the window's menu bar (in place of the shared File menu, View and
// Selection after Edit), and the target that the shared menus reach while
// the window is in front. The Edit menu's Undo and Redo act on the tree's
// undo manager; the Window menu's panel items hide and show the window's
// palette columns.
class KLArbreWindowMenus : public QObject, public KLCommandTarget
{
    Q_OBJECT
public:
    explicit KLArbreWindowMenus(KLArbreWindowController &controller);
    ~KLArbreWindowMenus() override;

    // The menus of each of the window's own menus, an empty text standing for a separator.
    static const QStringList &fileCommands();
    static const QStringList &viewCommands();
    static const QStringList &selectionCommands();

    // Puts the menu bar on the window: the program's shared menus when the
    // program has them, with the window's own menus among them.
    void install(QMainWindow *window);

    QMenu *menuFichier() const { return m_fichier; }
    QMenu *menuAffichage() const { return m_affichage; }
    QMenu *menuSelection() const { return m_selection; }
    // The item of one of the window's own commands; null for another.
    QAction *action(const QString &command) const { return m_actions.value(command); }
    // Enables every item of the window's own menus as the state allows.
    void validateItems();
    // What the enabling depends on now.
    KLArbreWindowCommandRules::State state() const;

    bool handlesCommand(const QString &command) const override;
    void performCommand(const QString &command, const QVariant &argument) override;
    bool validateCommand(const QString &command) const override;
    KLUndoManager *undoManager() const override;

private:
    QMenu *makeMenu(const char *name, const char *titleKey, const QStringList &commands,
        const QHash<QString, const char *> &titles);

    KLArbreWindowController &m_controller;
    QPointer<QMainWindow> m_window;
    QPointer<QMenu> m_fichier;
    QPointer<QMenu> m_affichage;
    QPointer<QMenu> m_selection;
    QHash<QString, QAction *> m_actions;
};
