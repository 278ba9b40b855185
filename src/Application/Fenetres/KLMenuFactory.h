#pragma once

#include "Application/Fenetres/KLAppActions.h"
#include "Application/Fenetres/KLAppCommands.h"
#include "Application/Fenetres/KLCommandRouter.h"
#include "Application/Fenetres/KLEditCommands.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class KLAppController;
class KLAppWindows;
class KLUndoManager;
class MyDocument;
class QMainWindow;
class QMenu;
class QMenuBar;

// Makes the menu bar of every top-level window over the shared commands:
// File, Edit, Document, Person, Window and Help. A chosen command goes through the
// command router; the Edit menu's standard commands act on the front
// window's focused field or its undo manager. Enabling is one validation
// pass per window, run when any of its menus is about to show and whenever
// a fake-modal level opens or ends.
class KLMenuFactory : public QObject
{
    Q_OBJECT
public:
    KLMenuFactory(KLAppController *controller, KLAppWindows &windows, QObject *parent = nullptr);
    ~KLMenuFactory() override;

    // Gives the window its menu bar (replacing any it had) and returns it.
    QMenuBar *installMenuBar(QMainWindow *window);
    // A window of the document other than its main window: the commands its
    // own target (null: none) does not handle go on to the document, and
    // from there to the application. Without a document, straight to the
    // application.
    void setDocumentWindowTarget(QWidget *window, KLCommandTarget *target, MyDocument *document);
    // The validation pass of one window's menu bar.
    void validateWindow(QMainWindow *window);
    void validateAllWindows();

    void setListCommands(const QList<KLListCommand> &commands) { m_actions.setListCommands(commands); }

    KLAppActions &actions() { return m_actions; }
    // The menus of the program: the factory made last and not yet gone (null
    // before one is made). Windows made later take their menu bar from it.
    static KLMenuFactory *current();
    KLCommandRouter &router() { return m_router; }
    KLEditCommands &editCommands() { return m_edit; }

    // The names of the menus, by which windows and tests find them.
    static const char *const fileMenuName;
    static const char *const editMenuName;
    static const char *const documentMenuName;
    static const char *const personMenuName;
    static const char *const windowMenuName;
    static const char *const helpMenuName;

private:
    // The main window of a document, whose target takes its commands.
    static QWidget *mainWindowOf(MyDocument *document);
    QMenu *addMenu(QMenuBar *bar, QMainWindow *window, const char *name, const char *titleKey,
        const QList<QAction *> &actions);
    QList<QAction *> actionsFor(const QStringList &commands, QMenu *owner) const;
    void validateMenu(QMenu *menu);
    KLUndoManager *frontUndoManager() const;
    // The Edit menu's standard commands, validated apart from their menu.
    void validateEditAction(QAction *action, const QString &command);
    void validateEditActions();

    QPointer<KLAppController> m_controller;
    KLAppActions m_actions;
    KLAppCommands m_commands;
    KLCommandRouter m_router;
    KLEditCommands m_edit;
    QList<QPointer<QMainWindow>> m_windows;
    // Merges the validations asked during one turn of the event loop.
    QTimer m_validation;
};
