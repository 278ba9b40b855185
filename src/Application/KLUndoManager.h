#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What an undo manager asks of the document that owns it.
class KLUndoManagerDocument
{
public:
    virtual ~KLUndoManagerDocument();
    // True while a quick entry is in progress: undo and redo are refused then.
    virtual bool saisieFlashEnCours() const = 0;
    // Told before each undo; a family entry that left a group open closes it here,
    // so that the undo takes back the whole creation.
    virtual void willUndo() { }
};

// The undo manager of a document or of a tree chart.
//
// An operation registers the action that reverts it, with a target (the object
// the action works on) for removal by target. An action registered while
// undoing becomes the redo; one registered while redoing becomes the undo
// again. Groups nest; with grouping by event (the default) everything
// registered during one turn of the event loop forms one group unless an
// explicit group is still open, in which case it joins that group.
//
// The change counter goes up with each registration outside an undo and down
// with each registration while undoing, so it is 0 exactly when the content is
// back at its state of the last reset (the last save). GUI thread only.
class KLUndoManager : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    explicit KLUndoManager(KLUndoManagerDocument *document = nullptr, QObject *parent = nullptr);
    ~KLUndoManager() override;

    KLUndoManagerDocument *mainDocument() const { return m_document; }

    // --- Registration ----------------------------------------------------------
    void registerUndoWithTarget(const void *target, Action action);
    // The action "call method on target with argument" (the argument is copied).
    template <typename T, typename Method, typename Arg>
    void registerUndoWithTarget(T *target, Method method, Arg &&argument)
    {
        registerUndoWithTarget(static_cast<const void *>(target),
            [target, method, arg = std::decay_t<Arg>(std::forward<Arg>(argument))] {
                (target->*method)(arg);
            });
    }
    // Drops every undo and redo action of the target (when the target goes away).
    void removeAllActionsWithTarget(const void *target);
    void removeAllActions();

    // While disabled, registrations still move the counter but keep no action.
    void disableUndoRegistration();
    void enableUndoRegistration();
    bool isUndoRegistrationEnabled() const { return m_disabled == 0; }

    // --- Groups ----------------------------------------------------------------
    void beginUndoGrouping();
    // Ignored when no explicit group is open.
    void endUndoGrouping();
    // Ends the innermost group begun by beginUndoGrouping() and drops the
    // actions registered in it: for an operation whose writes were rolled
    // back. The change counter goes back to where it stood at the beginning.
    void discardUndoGrouping();
    // True when as many groups were closed as opened.
    bool beginEqualsEnd() const { return m_nbEndUndo == m_nbBeginUndo; }
    int groupingLevel() const { return int(m_open.size()); }
    bool groupsByEvent() const { return m_groupsByEvent; }
    void setGroupsByEvent(bool groupsByEvent) { m_groupsByEvent = groupsByEvent; }

    // --- Undo and redo ---------------------------------------------------------
    // Refused (with the entry-in-progress alert) while the document has a quick entry.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const { return !m_redoStack.empty(); }
    bool isUndoing() const { return m_state == State::Undoing; }
    bool isRedoing() const { return m_state == State::Redoing; }

    // The name of the change being built (or of the last one), for the Undo menu.
    void setActionName(const QString &name);
    QString undoActionName() const;
    QString redoActionName() const;

    // --- Change counter --------------------------------------------------------
    qint64 compteur() const { return m_compteur; }
    void setCompteur(qint64 compteur) { m_compteur = compteur; }
    void resetCompteur() { m_compteur = 0; }

signals:
    // After every registration, undo and redo: the counter or the stacks may have changed.
    void undoerDidChange();
    void didUndo();
    void didRedo();

private:
    enum class State {
        Normal,
        Undoing,
        Redoing,
    };
    struct Entry {
        const void *target;
        Action action;
    };
    struct Group {
        std::vector<Entry> entries;
        QString actionName;
        qint64 compteurAtOpen = 0;
    };

    void openGroup();
    void closeTopGroup();
    void closeEventGroup();
    void scheduleEndOfTurn();
    void closeAllGroups();
    bool refusedByDocument() const;
    void replay(std::vector<Group> &from, State state);

    KLUndoManagerDocument *m_document;
    std::vector<Group> m_undoStack;
    std::vector<Group> m_redoStack;
    std::vector<Group> m_open; // open groups, outermost first
    bool m_eventGroupOpen = false; // the outermost open group is the one of this event-loop turn
    bool m_endOfTurnScheduled = false;
    bool m_groupsByEvent = true;
    State m_state = State::Normal;
    int m_disabled = 0;
    qint64 m_compteur = 0;
    qint64 m_nbBeginUndo = 0;
    qint64 m_nbEndUndo = 0;
};
