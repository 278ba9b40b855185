/*
 * Records reverting actions in nested groups and replays them for undo and redo. A registration
 * lands in the innermost open group; a closing group merges into its parent, and the outermost one
 * goes to the undo stack, or to the redo stack while undoing. With grouping by event, the first
 * registration or explicit group of a turn opens an outer group that a queued call closes later.
 * undo() and redo() close whatever is open, then run the newest group while a fresh group collects
 * the opposite actions.
 */
#include "Application/KLUndoManager.h"

#include "Application/KLFauxModal.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <algorithm>

KLUndoManagerDocument::~KLUndoManagerDocument() = default;

KLUndoManager::KLUndoManager(KLUndoManagerDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
}

KLUndoManager::~KLUndoManager() = default;

void KLUndoManager::openGroup()
{
    // The counter is kept so that discardUndoGrouping() can go back to it.
    m_open.push_back(Group { {}, QString(), m_compteur });
}

void KLUndoManager::closeTopGroup()
{
    if (m_open.empty())
        return;
    Group group = std::move(m_open.back());
    m_open.pop_back();
    // An inner group never reaches a stack by itself: its entries are added after the parent's,
    // which keeps the order of registration, and its name is used only if the parent has none yet.
    if (!m_open.empty()) {
        Group &parent = m_open.back();
        std::move(group.entries.begin(), group.entries.end(), std::back_inserter(parent.entries));
        if (parent.actionName.isEmpty())
            parent.actionName = group.actionName;
        return;
    }
    m_eventGroupOpen = false;
    if (group.entries.empty())
        return;
    // Redoing falls in the second branch, so what a redo registers can be undone again.
    if (m_state == State::Undoing)
        m_redoStack.push_back(std::move(group));
    else
        m_undoStack.push_back(std::move(group));
}

void KLUndoManager::scheduleEndOfTurn()
{
    if (m_endOfTurnScheduled)
        return;
    m_endOfTurnScheduled = true;
    // Queued, so it runs after the current event has been handled; with this as context, the call
    // is dropped if the manager is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { closeEventGroup(); }, Qt::QueuedConnection);
}

void KLUndoManager::closeEventGroup()
{
    // Cleared even when the group cannot be closed yet, so that endUndoGrouping() or
    // discardUndoGrouping() can schedule another try.
    m_endOfTurnScheduled = false;
    // An explicit group still open keeps the turn's group open until it closes.
    if (m_state == State::Normal && m_eventGroupOpen && m_open.size() == 1)
        closeTopGroup();
}

void KLUndoManager::closeAllGroups()
{
    while (!m_open.empty())
        closeTopGroup();
    m_eventGroupOpen = false;
    // Closes that callers still send for these groups are ignored.
    m_nbEndUndo = m_nbBeginUndo;
}

void KLUndoManager::registerUndoWithTarget(const void *target, Action action)
{
    // Three changes of one action each bring the counter to 3; undoing the last registers its redo
    // and gives 2, and redoing it gives 3 again.
    m_compteur += m_state == State::Undoing ? -1 : 1;
    if (m_disabled == 0 && action) {
        // A new change makes the redo actions obsolete. While undoing or redoing the stack has to
        // stay, or one step would lose the remaining redo steps.
        if (m_state == State::Normal)
            m_redoStack.clear();
        if (m_open.empty()) {
            if (m_groupsByEvent) {
                openGroup();
                m_eventGroupOpen = true;
                scheduleEndOfTurn();
            } else {
                // Without grouping by event, an action outside a group is a change of its own.
                // Moved in, not copied from a list: the action may hold a large record.
                Group group { {}, QString(), m_compteur };
                group.entries.push_back(Entry { target, std::move(action) });
                m_undoStack.push_back(std::move(group));
                emit undoerDidChange();
                return;
            }
        }
        m_open.back().entries.push_back(Entry { target, std::move(action) });
    }
    emit undoerDidChange();
}

void KLUndoManager::removeAllActionsWithTarget(const void *target)
{
    auto purge = [target](Group &group) {
        auto &entries = group.entries;
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                          [target](const Entry &e) { return e.target == target; }),
            entries.end());
    };
    for (auto *stack : { &m_undoStack, &m_redoStack }) {
        std::for_each(stack->begin(), stack->end(), purge);
        stack->erase(
            std::remove_if(stack->begin(), stack->end(), [](const Group &g) { return g.entries.empty(); }),
            stack->end());
    }
    // Open groups stay even when emptied, because the end calls still to come count on the
    // nesting. An outermost group that is still empty when it closes is dropped there.
    std::for_each(m_open.begin(), m_open.end(), purge);
}

void KLUndoManager::removeAllActions()
{
    m_undoStack.clear();
    m_redoStack.clear();
    for (Group &group : m_open)
        group.entries.clear();
}

void KLUndoManager::disableUndoRegistration()
{
    ++m_disabled;
}

void KLUndoManager::enableUndoRegistration()
{
    if (m_disabled > 0)
        --m_disabled;
}

void KLUndoManager::beginUndoGrouping()
{
    ++m_nbBeginUndo;
    // The first explicit group of a turn therefore opens two levels: the turn's group, then its
    // own. Later groups of the same turn nest in the first level and undo together with it.
    if (m_open.empty() && m_groupsByEvent && m_state == State::Normal) {
        // The explicit group is part of this turn's group.
        openGroup();
        m_eventGroupOpen = true;
        scheduleEndOfTurn();
    }
    openGroup();
}

void KLUndoManager::endUndoGrouping()
{
    // Without this test, a surplus end call would close the turn's group, which is not counted as
    // begun.
    if (m_nbEndUndo >= m_nbBeginUndo)
        return;
    ++m_nbEndUndo;
    closeTopGroup();
    // The queued close may have come and gone while the explicit group was open, so the turn's
    // group needs a new one.
    if (m_eventGroupOpen && m_open.size() == 1)
        scheduleEndOfTurn();
}

void KLUndoManager::discardUndoGrouping()
{
    if (m_nbEndUndo >= m_nbBeginUndo || m_open.empty())
        return;
    ++m_nbEndUndo;
    // If the group opened at 5 and three actions made it 8, the counter returns to 5. The group is
    // popped without merging, so its parent never sees these actions.
    m_compteur = m_open.back().compteurAtOpen;
    m_open.pop_back();
    if (m_open.empty())
        m_eventGroupOpen = false;
    else if (m_eventGroupOpen && m_open.size() == 1)
        scheduleEndOfTurn();
    emit undoerDidChange();
}

bool KLUndoManager::refusedByDocument() const
{
    if (!m_document || !m_document->saisieFlashEnCours())
        return false;
    KLFauxModal::saisieEnCours();
    return true;
}

// Runs the last group of a stack backwards; what its actions register goes to
// the redo stack while undoing, to the undo stack while redoing.
void KLUndoManager::replay(std::vector<Group> &from, State state)
{
    // Taken off the stack before anything runs, so that an action that purges the stacks cannot
    // destroy the group being replayed.
    Group group = std::move(from.back());
    from.pop_back();
    m_state = state;
    // This group is not counted in m_nbBeginUndo, so a surplus endUndoGrouping() from an action
    // cannot close it. It carries the name over, which gives undo and redo the same label.
    openGroup(); // collects what the actions register
    m_open.back().actionName = group.actionName;
    for (auto it = group.entries.rbegin(); it != group.entries.rend(); ++it)
        it->action();
    closeAllGroups();
    m_state = State::Normal;
}

void KLUndoManager::undo()
{
    if (m_state != State::Normal || refusedByDocument())
        return;
    if (m_document)
        m_document->willUndo();
    // Moves the change still being built to the undo stack, so that it is the one undone. This
    // comes after willUndo(), which may still close groups itself.
    closeAllGroups();
    if (!m_undoStack.empty()) {
        replay(m_undoStack, State::Undoing);
        emit didUndo();
        KLNotificationCenter::defaultCenter().post(KLUndoManagerDidUndoChange, this);
    }
    emit undoerDidChange();
}

void KLUndoManager::redo()
{
    if (m_state != State::Normal || refusedByDocument())
        return;
    // If the open groups hold actions, registering them has already emptied the redo stack; this
    // then only files them as an undoable change.
    closeAllGroups();
    if (!m_redoStack.empty()) {
        replay(m_redoStack, State::Redoing);
        emit didRedo();
        KLNotificationCenter::defaultCenter().post(KLUndoManagerDidRedoChange, this);
    }
    emit undoerDidChange();
}

bool KLUndoManager::canUndo() const
{
    if (!m_undoStack.empty())
        return true;
    // Actions in open groups count as well, since undo() closes those groups before it looks at
    // the stack.
    return std::any_of(m_open.begin(), m_open.end(), [](const Group &g) { return !g.entries.empty(); });
}

void KLUndoManager::setActionName(const QString &name)
{
    // The outermost group is named, because its name is the one that reaches the stack.
    if (!m_open.empty())
        m_open.front().actionName = name;
    else if (!m_undoStack.empty())
        m_undoStack.back().actionName = name;
}

QString KLUndoManager::undoActionName() const
{
    // An open group without actions is passed over, so the menu keeps the name of the last
    // finished change.
    if (!m_open.empty() && m_state == State::Normal && !m_open.front().entries.empty())
        return m_open.front().actionName;
    return m_undoStack.empty() ? QString() : m_undoStack.back().actionName;
}

QString KLUndoManager::redoActionName() const
{
    return m_redoStack.empty() ? QString() : m_redoStack.back().actionName;
}
