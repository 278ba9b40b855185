// The new-person window in its roles and the deletion of persons, on the
// family of KLFamilyCommandsFixture.h.
#include "Application/KLUndoManager.h"
#include "MainDocument/KLFamilyCommandsFixture.h"
#include "MainDocument/MyDocumentCommands.h"

#include <gtest/gtest.h>

namespace
{

// Deletes and creates persons through the document's own calls, then reads back the database, the
// navigation, the undo manager and the alerts. The fixture supplies the document, the family and
// the recorded alerts. Tests that open the new-person window install a recording maker first and
// call forgetNewIndiWinController() after each opening, because a document that still holds a
// window ignores the next request.
class MyDocumentPersonnesTest : public KLFamilyCommandsFixture
{
protected:
    // Asks for the successor without deleting anyone; 0 means that no relative qualifies and the
    // history decides.
    qint64 nextAfterDeleting(qint64 codeID)
    {
        KLIndividu individu(codeID, &doc());
        return doc().indiToNavigateAfterDeleteOfIndi(individu);
    }
};

TEST_F(MyDocumentPersonnesTest, TheNextCentrePersonIsTheFirstSpouseElseTheFirstChildElseTheHistory)
{
    struct Case {
        const char *what;
        QList<qint64> visited; // the last one is deleted
        qint64 next;
        qint64 centreAfter;
    };
    // After visits to hugo, louis and zoe, deleting zoe finds no relative, so the centre falls
    // back to louis, the visit before her. The loop does not clear the history, so the row that
    // needs an empty one comes first.
    const Case cases[] = {
        // Nobody left in the history: the root person.
        { "root when the history is empty", { zoe }, 0, anne },
        // Pierre has a father, a spouse and a child: the spouse wins.
        { "spouse before child and parents", { hugo, pierre }, marie, marie },
        { "spouse before children", { hugo, paul }, anne, anne },
        // Léa comes first in the stored order, though Noé was born first.
        { "first child in stored order", { anne, hugo }, lea, lea },
        { "history when no relative", { hugo, louis, zoe }, 0, louis },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 deleted = c.visited.last();
        EXPECT_EQ(nextAfterDeleting(deleted), c.next);
        for (const qint64 person : c.visited)
            centreOn(person);
        doc().supprimerIndi(deleted, false);
        EXPECT_FALSE(exists(deleted));
        EXPECT_EQ(centre(), c.centreAfter);
        for (const auto &entry : nav().historique())
            EXPECT_NE(entry.indiID, deleted);
        // A deletion can renumber, and that work belongs to the same undo, so the calculation is
        // finished and the turn ended before undo() runs.
        doc().WaitUntilCalculSosaFinish();
        klEndTurn();
        doc().undoManager()->undo();
        klEndTurn();
        // The rows share one family: hugo, deleted in the fourth, is visited in the fifth. A
        // failed undo stops the loop here instead of spoiling the rows after it.
        ASSERT_TRUE(exists(deleted));
    }
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no question without withAlert";
}

TEST_F(MyDocumentPersonnesTest, TheRootPersonIsRefusedFromEveryCaller)
{
    centreOn(anne);
    KLNoticeRecorder changes(KLDatabaseHasChanged);
    doc().supprimerPC();
    doc().supprimerIndi(anne, true);
    // Passing false silences the question but not the refusal, so this call counts among the three
    // alerts as well.
    doc().supprimerIndi(anne, false);
    EXPECT_TRUE(exists(anne));
    EXPECT_FALSE(doc().lockMaj());
    // A deletion that goes through leaves the type at 1, so another value shows that none took
    // place.
    EXPECT_NE(doc().newIndiType(), 1);
    EXPECT_TRUE(changes.notices.isEmpty());
    EXPECT_FALSE(doc().undoManager()->canUndo());
    ASSERT_EQ(alerts.requests.size(), 3) << "the refusal each time, never the question";
    for (const KLAlertRequest &shown : std::as_const(alerts.requests)) {
        EXPECT_EQ(shown.messageText, text("KLLOC_ALERT_SUPPRIMER_DE_CUJUS_MESS"));
        EXPECT_EQ(shown.informativeText, text("KLLOC_ALERT_SUPPRIMER_DE_CUJUS_INFO"));
        EXPECT_TRUE(shown.alternateButton.isEmpty());
    }
}

TEST_F(MyDocumentPersonnesTest, DecliningTheQuestionLeavesEverythingAndTheViewsReloadingAgain)
{
    // A name with markers is shown as it is.
    const qint64 odd = klNewPerson(doc(), QStringLiteral("Odd %1 %2 100%"), KLIndividu::kSexeMasculin);
    centreOn(anne);
    centreOn(odd);
    const auto historyBefore = nav().historique();
    KLNoticeRecorder changes(KLDatabaseHasChanged);
    alerts.answer(KLAlertButton::Alternate);
    doc().supprimerPC();
    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &asked = alerts.requests[0];
    EXPECT_EQ(asked.style, KLAlertRequest::Style::Informational);
    // The name itself holds %1 and %2. A chain of QString::arg calls would fill markers inside a
    // name already inserted, so the expected text must come out with them intact.
    EXPECT_EQ(asked.messageText, withNames("KLLOC_ALERT_SUPPRIMER_PC_MESS", { nameOf(odd) }));
    EXPECT_TRUE(asked.messageText.contains(QStringLiteral("Odd %1 %2 100%")))
        << qPrintable(asked.messageText);
    EXPECT_EQ(asked.informativeText, text("KLLOC_ALERT_CONTINUER"));
    EXPECT_EQ(asked.alternateButton, text("KLLOC_ANNULER"));

    EXPECT_TRUE(exists(odd));
    EXPECT_EQ(centre(), odd);
    EXPECT_EQ(nav().historique(), historyBefore);
    EXPECT_FALSE(doc().lockMaj());
    EXPECT_TRUE(changes.notices.isEmpty());
    EXPECT_FALSE(doc().undoManager()->canUndo());
}

TEST_F(MyDocumentPersonnesTest, ADeletionIsOneNamedUndoGroupAnnouncedOnceTheLockIsOff)
{
    centreOn(hugo);
    // The lock is sampled inside the callback, at the moment of each notice; reading it after the
    // call would show just its final state.
    QList<bool> lockedAtNotice;
    KLNoticeRecorder changes(
        KLDatabaseHasChanged, [&](const KLNotification &) { lockedAtNotice << doc().lockMaj(); });
    doc().supprimerPC();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_FALSE(exists(hugo));
    EXPECT_EQ(column(lea, QStringLiteral("CodePere")), QStringLiteral("0"));
    EXPECT_EQ(centre(), lea);
    EXPECT_EQ(doc().newIndiType(), 1);
    EXPECT_FALSE(doc().lockMaj());
    // last() needs a non-empty list. Earlier notices may be sent while the lock is on; the rule
    // concerns the final one.
    ASSERT_FALSE(lockedAtNotice.isEmpty());
    EXPECT_FALSE(lockedAtNotice.last()) << "the last announcement comes after the lock is cleared";
    const KLNotification &last = changes.notices.last();
    EXPECT_EQ(last.sender, &doc());
    EXPECT_EQ(last.userInfo.value(KLDOCUMENT_URL).toUrl(), doc().fileURL());
    EXPECT_TRUE(doc().isDocumentEdited());

    klEndTurn();
    KLUndoManager &undo = *doc().undoManager();
    EXPECT_EQ(undo.undoActionName(), text("KLLOC_UNDO_SUPPR_PC"));
    undo.undo();
    klEndTurn();
    EXPECT_TRUE(exists(hugo));
    EXPECT_EQ(column(lea, QStringLiteral("CodePere")), QString::number(hugo));
    EXPECT_FALSE(undo.canUndo()) << "one undo brings everything back";
}

TEST_F(MyDocumentPersonnesTest, OnlyTheDeletionOfASosaHolderRenumbers)
{
    // A stale number that any numbering would drop: it shows whether one ran.
    seed(QStringLiteral("INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (11, 99, 1);"));
    doc().supprimerIndi(hugo, false);
    // hugo holds no number, so nothing is recalculated and the stale 11:99 stays.
    EXPECT_EQ(sosaNumbers(), QStringLiteral("1:1 2:2 3:3 4:4 11:99"));

    doc().supprimerIndi(pierre, false);
    // Pierre holds 2. Without him Louis, number 4 as his father, is cut off, Marie keeps 3, and
    // the stale row goes.
    EXPECT_EQ(sosaNumbers(), QStringLiteral("1:1 3:3")) << "Louis is no longer an ancestor";
    klEndTurn();
    // One undo puts Pierre back, and the numbering with him, though the
    // renumbering reused the identifiers of his former number rows.
    EXPECT_EQ(doc().undoManager()->undoActionName(), text("KLLOC_UNDO_SUPPR_PC"));
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_TRUE(exists(pierre));
    EXPECT_EQ(sosaNumbers(), QStringLiteral("1:1 2:2 3:3 4:4"));
}

TEST_F(MyDocumentPersonnesTest, TheWindowOpensInItsRoleWithItsReferencePerson)
{
    KLScriptedNewIndiMaker maker;
    // It is given the address of maker, so maker is declared first and destroyed after it.
    KLInstalledWindowMaker<KLNewIndiWindowMaker> installed(&maker);
    centreOn(anne);
    nav().selectChildById(claire);
    const KLIndividu someone(hugo, &doc());
    struct Case {
        const char *what;
        std::function<void()> run;
        int type;
        qint64 reference;
    };
    // The source of the reference depends on the role: the centre person for 0 and 2, her father
    // for 6 and 7, her mother for 8 and 9, the selected child for 12, the person passed in for 14
    // and 15. A given indiReference replaces the centre person.
    const QList<Case> cases {
        { "no role", [&] { doc().nouveauPersonnage(); }, 0, anne },
        { "given reference",
            [&] {
                doc().newPersonnageOfType(
                    0, { { QStringLiteral("indiReference"), QVariant::fromValue(someone) } });
            },
            0, hugo },
        { "father", [&] { doc().newPersonnageOfType(2, {}); }, 2, anne },
        { "paternal grandfather", [&] { doc().newPersonnageOfType(6, {}); }, 6, pierre },
        { "paternal grandmother", [&] { doc().newPersonnageOfType(7, {}); }, 7, pierre },
        { "maternal grandfather", [&] { doc().newPersonnageOfType(8, {}); }, 8, marie },
        { "maternal grandmother", [&] { doc().newPersonnageOfType(9, {}); }, 9, marie },
        { "spouse of the selected child", [&] { doc().newPersonnageOfType(12, {}); }, 12, claire },
        { "father in the dynamic tree", [&] { doc().creerPereForEnfant(someone); }, 14, hugo },
        { "mother in the dynamic tree", [&] { doc().creerMereForEnfant(someone); }, 15, hugo },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        maker.made.clear();
        maker.log.clear();
        c.run();
        ASSERT_EQ(maker.made.size(), 1);
        EXPECT_EQ(maker.made[0].type, c.type);
        EXPECT_EQ(maker.made[0].reference, c.reference);
        EXPECT_EQ(doc().newIndiType(), c.type);
        ASSERT_NE(doc().newIndiWinController(), nullptr);
        // The first log entry holds the initial state and is skipped here; the window must be
        // shown before its modal run starts.
        EXPECT_EQ(maker.log.mid(1), (QStringList { QStringLiteral("show"), QStringLiteral("modal") }));

        // A second command while the window is open is ignored.
        doc().newPersonnageOfType(11, {});
        EXPECT_EQ(maker.made.size(), 1);
        EXPECT_EQ(doc().newIndiType(), c.type);
        // Without this the next row's command would be ignored like the one just above.
        doc().forgetNewIndiWinController();
    }
    EXPECT_EQ(doc().currentEnfantFromArbreDyn(), hugo);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentPersonnesTest, TheWindowWaitsForTheCompletionListAndLeaving)
{
    KLScriptedNewIndiMaker maker;
    KLInstalledWindowMaker<KLNewIndiWindowMaker> installed(&maker);
    centreOn(anne);
    int endedEditing = 0;
    // This and the two handlers set below refer to locals, while the document belongs to the
    // fixture and outlives them, hence the resets at the end.
    doc().setEndEditingInWindow([&] { ++endedEditing; });

    bool placeSettled = false;
    doc().setCompletionCanEndEditing([&] { return placeSettled; });
    EXPECT_FALSE(doc().canLeaveWindow());
    EXPECT_EQ(endedEditing, 1);
    doc().newPersonnageOfType(2, {});
    EXPECT_TRUE(maker.made.isEmpty());

    placeSettled = true;
    // The completion list now agrees, so a refusal can come from the leave handler alone.
    bool refuseLeave = true;
    doc().setCancelLeaveHandler([&] { return refuseLeave; });
    doc().nouveauPersonnage();
    EXPECT_TRUE(maker.made.isEmpty()) << "the pending edit could not end";
    refuseLeave = false;
    doc().nouveauPersonnage();
    ASSERT_EQ(maker.made.size(), 1);
    EXPECT_EQ(maker.log.first(), QStringLiteral("initialState ")) << "no initial fields";
    doc().forgetNewIndiWinController();

    // Without a completion list the window may always be left.
    doc().setCompletionCanEndEditing({});
    EXPECT_TRUE(doc().canLeaveWindow());
    doc().setCancelLeaveHandler({});
    doc().setEndEditingInWindow({});
}

TEST_F(MyDocumentPersonnesTest, AnEventPanelThatCannotEndItsEditingKeepsThePersonEntryTab)
{
    struct RefusingPanel : KLSaisieEventInterface {
        bool makeEndEditing() override { return ends; }
        bool ends = false;
    };
    KLScriptedNewIndiMaker maker;
    KLInstalledWindowMaker<KLNewIndiWindowMaker> installed(&maker);
    auto owned = std::make_unique<RefusingPanel>();
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference can still change the panel's answer later.
    RefusingPanel &events = *owned;
    doc().subsystems().saisieIndiEventCtrl = std::move(owned);
    centreOn(hugo);
    ASSERT_TRUE(doc().navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi));
    doc().nouveauPersonnage();
    doc().supprimerPC();
    EXPECT_TRUE(maker.made.isEmpty());
    EXPECT_TRUE(exists(hugo));
    // Both commands stop before their first visible step: no window is made and no question is
    // put.
    EXPECT_TRUE(alerts.requests.isEmpty());
    events.ends = true;
    doc().nouveauPersonnage();
    EXPECT_EQ(maker.made.size(), 1);
    doc().forgetNewIndiWinController();
}

TEST_F(MyDocumentPersonnesTest, WithoutTheWindowTheCommandSaysItIsNotAvailableAndChangesNothing)
{
    centreOn(anne);
    const int typeBefore = doc().newIndiType();
    doc().newPersonnageOfType(2, {});
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].informativeText, text("KL_LOC_DEV_EN_COURS"));
    EXPECT_EQ(doc().newIndiType(), typeBefore);
    EXPECT_EQ(doc().newIndiWinController(), nullptr);
}

TEST_F(MyDocumentPersonnesTest, TheRouterRunsTheDocumentsCommands)
{
    KLScriptedNewIndiMaker maker;
    KLInstalledWindowMaker<KLNewIndiWindowMaker> installed(&maker);
    centreOn(hugo);
    MyDocumentCommands commands(doc());
    commands.performCommand(QStringLiteral("nouveauPersonnage"), {});
    ASSERT_EQ(maker.made.size(), 1);
    EXPECT_EQ(maker.made[0].type, 0);
    doc().forgetNewIndiWinController();
    commands.performCommand(QStringLiteral("creerUnion"), {});
    ASSERT_EQ(maker.made.size(), 2);
    EXPECT_EQ(maker.made[1].type, 10);
    doc().forgetNewIndiWinController();
    commands.performCommand(QStringLiteral("supprimerPC"), {});
    EXPECT_FALSE(exists(hugo));
    // These are looked up but not run, so the loop checks just that the names are registered.
    for (const char *command : { "creerPere", "creerMere", "creerEnfant", "creerConjointEnfant",
             "supprLienSelectedEnfant", "removeUnion" })
        EXPECT_TRUE(commands.hasHandler(QLatin1String(command))) << command;
}

} // namespace
