/*
 * Exercises the undo manager through small models whose changes register their own inverse, so
 * that undoing a change registers its redo and the other way round. Most cases are short scripts
 * interpreted by run(), which returns the final lists, the counter and what can still be undone or
 * redone. Registrations made in one turn of the event loop form one group, so the tests call
 * processEvents() wherever a group has to close. The later tests cover what scripts cannot
 * express: action names, signals, disabled registration, a document that refuses or prepares an
 * undo, and targets that are destroyed.
 */
#include "Application/KLUndoManager.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace
{

// A list of names whose every change registers the change that reverts it.
struct Model {
    // Not owned; the manager must outlive the calls made through it.
    KLUndoManager *undo;
    QStringList items;

    // The model's address is the target, the key by which removeAllActionsWithTarget() finds these
    // actions, so a model must not move once it has registered something.
    void add(const QString &item)
    {
        items << item;
        undo->registerUndoWithTarget(this, &Model::remove, item);
    }
    // Undone actions run last to first. For a, b, c the undo removes c, b, a and registers their
    // additions in that order; the redo reverses it again and adds a, b, c. Were the order not
    // reversed, the redone list would read c, b, a.
    void remove(const QString &item)
    {
        items.removeOne(item);
        undo->registerUndoWithTarget(this, &Model::add, item);
    }
};

// Runs a script of space-separated steps:
//   +x  adds x to the first model     *x  adds x to the second model
//   (   begins a group                )   ends a group
//   |   ends the turn of the event loop
//   u   undo      r  redo      0  resets the counter      ~  removes the first model's actions
//   x   ends the innermost group, dropping its actions (its changes stay: their writes
//       were rolled back elsewhere)
struct Outcome {
    QString first, second;
    // Signed, because undoing past a reset takes it below zero.
    qint64 compteur;
    bool canUndo, canRedo, balanced;
};

Outcome run(const char *script)
{
    KLUndoManager undo;
    // Declared after the manager, so both models are destroyed before it.
    Model first { &undo, {} }, second { &undo, {} };
    // Steps without a | between them share a turn of the event loop, and so a group: "+a +b u"
    // undoes both names.
    for (const QString &step : QString::fromLatin1(script).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar op = step.front();
        if (op == QLatin1Char('+'))
            first.add(step.mid(1));
        else if (op == QLatin1Char('*'))
            second.add(step.mid(1));
        else if (op == QLatin1Char('('))
            undo.beginUndoGrouping();
        else if (op == QLatin1Char(')'))
            undo.endUndoGrouping();
        else if (op == QLatin1Char('|'))
            QCoreApplication::processEvents();
        else if (op == QLatin1Char('u'))
            undo.undo();
        else if (op == QLatin1Char('r'))
            undo.redo();
        else if (op == QLatin1Char('0'))
            undo.resetCompteur();
        else if (op == QLatin1Char('~'))
            undo.removeAllActionsWithTarget(&first);
        else if (op == QLatin1Char('x'))
            undo.discardUndoGrouping();
        else
            ADD_FAILURE() << "unknown step " << step.toStdString();
    }
    // The event loop is not run again here, so a script that needs its last turn closed has to end
    // it with | or with an undo.
    return { first.items.join(QLatin1Char(',')), second.items.join(QLatin1Char(',')), undo.compteur(),
        undo.canUndo(), undo.canRedo(), undo.beginEqualsEnd() };
}

TEST(KLUndoManager, Scenarios)
{
    // The two lists are compared as text joined with commas; an empty string means an empty model.
    struct Case {
        const char *name;
        const char *script;
        const char *first;
        const char *second;
        qint64 compteur;
        bool canUndo, canRedo;
    };
    // The counter follows single actions, not groups: three additions in one turn count 3, and one
    // undo takes it back to 0. Removing actions by target leaves it alone: "+a *x | ~ u" counts 2,
    // then undoes x alone and ends at 1. Discarding a group takes its actions out of the count: in
    // "+a | ( +b x | u" b is discounted, a is undone, and the result is 0 although b stays in the
    // list.
    const Case cases[] = {
        { "one change", "+a |", "a", "", 1, true, false },
        { "undo", "+a | u", "", "", 0, false, true },
        { "undo then redo", "+a | u r", "a", "", 1, true, false },
        { "undo redo undo", "+a | u r u", "", "", 0, false, true },
        { "one turn is one group", "+a +b +c | u", "", "", 0, false, true },
        { "one turn redone whole", "+a +b +c | u r", "a,b,c", "", 3, true, false },
        { "two turns are two groups", "+a | +b | u", "a", "", 1, true, true },
        { "redo in order", "+a | +b | u u r", "a", "", 1, true, true },
        { "redo all", "+a | +b | u u r r", "a,b", "", 2, true, false },
        { "undo before the turn ends", "+a +b u", "", "", 0, false, true },
        { "group across turns", "( +a | +b ) | u", "", "", 0, false, true },
        { "turn after a closed group", "( +a ) +b | +c | u", "a,b", "", 2, true, true },
        { "nested groups", "( ( +a ) +b ( +c ) ) | u", "", "", 0, false, true },
        { "nested groups redone", "( ( +a ) +b ) | u r", "a,b", "", 2, true, false },
        { "unmatched close ignored", "( +a ) ) | +b | u", "a", "", 1, true, true },
        { "undo closes an open group", "( +a | +b | u", "", "", 0, false, true },
        { "close after that undo ignored", "( +a | u ) +b | u", "", "", 0, false, true },
        { "new change clears redo", "+a | u +b |", "b", "", 1, true, false },
        { "undo past the save", "+a | 0 u", "", "", -1, false, true },
        { "back to the save", "+a | 0 u r", "a", "", 0, true, false },
        { "nothing to undo", "u r", "", "", 0, false, false },
        { "removal by target", "+a *x | ~ u", "a", "", 1, false, true },
        { "removal empties the change", "+a | *x | ~ u u", "a", "", 1, false, true },
        { "removal from redo", "+a | *x | u u ~ r r", "", "x", 1, true, false },
        { "discarded group", "+a | ( +b x | u", "b", "", 0, false, true },
        { "discarded inner group", "( +a ( +b x ) | u", "b", "", 0, false, true },
        { "discard without a group ignored", "+a x | u", "", "", 0, false, true },
        { "discarded only group", "( +a +b x | u", "a,b", "", 0, false, false },
    };
    for (const Case &c : cases) {
        const Outcome o = run(c.script);
        EXPECT_EQ(o.first, QLatin1String(c.first)) << c.name;
        EXPECT_EQ(o.second, QLatin1String(c.second)) << c.name;
        EXPECT_EQ(o.compteur, c.compteur) << c.name;
        EXPECT_EQ(o.canUndo, c.canUndo) << c.name;
        EXPECT_EQ(o.canRedo, c.canRedo) << c.name;
        // Expected after every script, even those with an unmatched close or a group still open
        // when the undo comes.
        EXPECT_TRUE(o.balanced) << c.name;
    }
}

TEST(KLUndoManager, RegistrationWhileUndoingBecomesTheRedo)
{
    KLUndoManager undo;
    QStringList log;
    // The action has to register itself again from inside the undo, which a plain lambda cannot do
    // as it has no name for itself; hence the std::function captured by reference.
    std::function<void()> change = [&] {
        log << QStringLiteral("do");
        undo.registerUndoWithTarget(&log, [&] {
            log << QStringLiteral("undo");
            EXPECT_TRUE(undo.isUndoing());
            // Registered while the undo runs, so it is kept as the redo. Running it calls change
            // again, which registers the next undo.
            undo.registerUndoWithTarget(&log, change);
        });
    };
    change();
    // Set once, before the turn ends and closes the group; the redo made by the undo carries the
    // same name without another call.
    undo.setActionName(QStringLiteral("Typing"));
    QCoreApplication::processEvents();
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Typing"));
    undo.undo();
    EXPECT_FALSE(undo.isUndoing());
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Typing"));
    undo.redo();
    undo.undo();
    EXPECT_EQ(log, (QStringList { "do", "undo", "do", "undo" }));
    EXPECT_EQ(undo.compteur(), 0);
}

TEST(KLUndoManager, DelegateSignalsAndDisabledRegistration)
{
    KLUndoManager undo;
    int changed = 0, undone = 0, redone = 0;
    QObject::connect(&undo, &KLUndoManager::undoerDidChange, [&] { ++changed; });
    QObject::connect(&undo, &KLUndoManager::didUndo, [&] { ++undone; });
    QObject::connect(&undo, &KLUndoManager::didRedo, [&] { ++redone; });
    Model model { &undo, {} };
    model.add(QStringLiteral("a"));
    EXPECT_EQ(changed, 1);
    undo.undo(); // one registration of the redo, then the undo itself
    EXPECT_EQ(changed, 3);
    undo.redo();
    // The redo adds two, as the undo did: one for the registration it causes and one for itself.
    EXPECT_EQ(changed, 5);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(redone, 1);

    // A pass that keeps no undo still counts as a change of the content.
    KLUndoManager bulk;
    // While registration is off, a change still raises the counter but leaves nothing to undo, so
    // the content counts as changed though canUndo() is false.
    bulk.disableUndoRegistration();
    Model imported { &bulk, {} };
    imported.add(QStringLiteral("x"));
    bulk.enableUndoRegistration();
    EXPECT_EQ(bulk.compteur(), 1);
    EXPECT_FALSE(bulk.canUndo());
}

TEST(KLUndoManager, WithoutGroupingByEventEachActionIsAChange)
{
    KLUndoManager undo;
    // Set before the first registration. Both additions then fall in the same turn, yet the undo
    // takes back "b" alone.
    undo.setGroupsByEvent(false);
    Model model { &undo, {} };
    model.add(QStringLiteral("a"));
    model.add(QStringLiteral("b"));
    undo.undo();
    EXPECT_EQ(model.items, QStringList { QStringLiteral("a") });
}

class FlashEntryDocument : public KLUndoManagerDocument
{
public:
    bool saisieFlashEnCours() const override { return flash; }
    // The manager calls this before it undoes, which leaves time to close a group that is still
    // open.
    void willUndo() override
    {
        ++willUndoCalls;
        // The pointer stays null in the quick-entry test, which has no group to close.
        if (undo && closeOpenGroup)
            undo->endUndoGrouping();
    }
    bool flash = false;
    bool closeOpenGroup = false;
    int willUndoCalls = 0;
    KLUndoManager *undo = nullptr;
};

TEST(KLUndoManager, QuickEntryInProgressRefusesUndoAndRedo)
{
    KLScriptedAlertService alerts;
    FlashEntryDocument document;
    KLUndoManager undo(&document);
    EXPECT_EQ(undo.mainDocument(), &document);
    Model model { &undo, {} };
    model.add(QStringLiteral("a"));
    QCoreApplication::processEvents();
    model.add(QStringLiteral("b"));
    QCoreApplication::processEvents();
    // Leaves one change to undo and one to redo, so both calls refused below would have had
    // something to do.
    undo.undo();
    int changed = 0;
    // Connected after the set-up, so the count covers the refused calls and must stay at 0.
    QObject::connect(&undo, &KLUndoManager::undoerDidChange, [&] { ++changed; });

    document.flash = true;
    undo.undo();
    undo.redo();
    EXPECT_EQ(model.items, QStringList { QStringLiteral("a") });
    EXPECT_EQ(undo.compteur(), 1);
    EXPECT_EQ(changed, 0);
    // The one call comes from the undo made before the entry began; a refused undo stops before it
    // reaches willUndo().
    EXPECT_EQ(document.willUndoCalls, 1);
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests[0].messageText,
        QStringLiteral("An entry is in progress. Finish it with OK or Cancel first."));

    document.flash = false;
    // The refusals left the redo in place, so "b" comes back and no further alert is raised.
    undo.redo();
    EXPECT_EQ(model.items, (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    EXPECT_EQ(alerts.requests.size(), 2);
}

TEST(KLUndoManager, WillUndoClosesTheGroupACreationLeftOpen)
{
    FlashEntryDocument document;
    KLUndoManager undo(&document);
    // The manager takes the document in its constructor, so the link back can be set only
    // afterwards.
    document.undo = &undo;
    document.closeOpenGroup = true;
    Model model { &undo, {} };
    model.add(QStringLiteral("before"));
    QCoreApplication::processEvents();

    // Creating a union: the group stays open over several turns.
    undo.beginUndoGrouping();
    model.add(QStringLiteral("union"));
    QCoreApplication::processEvents();
    model.add(QStringLiteral("child"));
    QCoreApplication::processEvents();
    // willUndo() closes the open group first, so "union" and "child" go together although they
    // were added in different turns.
    undo.undo();
    EXPECT_EQ(model.items, QStringList { QStringLiteral("before") });
    // The creation's own close, arriving late, changes nothing.
    undo.endUndoGrouping();
    EXPECT_TRUE(undo.beginEqualsEnd());
    // willUndo() asks for a close once more with no group open; that is ignored and "before" is
    // undone.
    undo.undo();
    EXPECT_TRUE(model.items.isEmpty());
}

TEST(KLUndoManager, ActionsOfADestroyedTargetAreRemovedBeforeTheyRun)
{
    KLUndoManager undo;
    // Held by pointer so that it can be destroyed while the manager still lives.
    auto model = std::make_unique<Model>(Model { &undo, {} });
    Model other { &undo, {} };
    model->add(QStringLiteral("gone"));
    other.add(QStringLiteral("kept"));
    QCoreApplication::processEvents();
    // Must come before the reset: the registered actions point at the model, and the undo would
    // otherwise call into freed memory. Both models registered in the same group, and the other
    // one's action stays in it.
    undo.removeAllActionsWithTarget(model.get());
    model.reset();
    undo.undo(); // only the other model's action runs
    EXPECT_TRUE(other.items.isEmpty());

    // The undo above left a redo for "kept", so this call has a redo to clear.
    undo.removeAllActions();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
}

} // namespace
