// The enabling of the document's commands as a table of states, the undo
// names of the quick entries, and the same decisions read from an open
// family file through the document and its command target.
#include "Application/KLFauxModal.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentCommands.h"
#include "MainDocument/MyDocumentValidationRules.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QObject>

namespace
{

using State = MyDocumentValidationState;
using MyDocumentValidationRules::isEnabled;

// A centre person 7 without parents, with nothing selected.
State withCentre()
{
    // The other fields keep their defaults, so a test that starts from here sets just the ones its
    // command depends on.
    State state;
    state.centreID = 7;
    return state;
}

// For these commands a centre person is enough. The list is checked in both directions: off with
// an empty state, on with withCentre(). The fixture below uses it again on an empty family file.
const QStringList kNeedCentre { "supprimerPC", "creerUnion", "creerEnfant", "afficheNotes", "fusionAvecPC",
    "creerArbre", "showListeIndividus", "showListeAscendance", "showListeDescendance", "showListeEvenements",
    "showListeAnniversaire", "showListeUnion", "showListeEclair", "controlerLaCoherence",
    "rechercherIndividu", "rechercheParNumero", "rechercheQZ", "gestionDoublons" };

TEST(MyDocumentValidationRulesTest, WithoutACentrePersonThePersonCommandsAreOff)
{
    const State empty;
    QStringList off = kNeedCentre;
    // These are off with an empty state as well, but a centre person alone does not settle most of
    // them: they also look at parents, selection, root person or edits. That is why they stay out
    // of the second loop. afficheDeCujus is off here for lack of a root person, as it can be on
    // without a centre.
    off << "creerPere"
        << "creerMere"
        << "removeUnion"
        << "supprLienSelectedEnfant"
        << "navigateToPere"
        << "navigateToMere"
        << "navigateToSelectedConjoint"
        << "navigateToSelectedChild"
        << "afficheNotesAndShowSelectedUnion"
        << "changeDeCujus"
        << "afficheDeCujus"
        << "saveDocument";
    for (const QString &action : off)
        EXPECT_FALSE(isEnabled(action, empty)) << qPrintable(action);
    for (const QString &action : kNeedCentre)
        EXPECT_TRUE(isEnabled(action, withCentre())) << qPrintable(action);
    // Commands the document does not decide, and the dictionaries, follow the general rule.
    for (const char *action : { "dicoNoms", "dicoMedias", "preferences", "someUnknownCommand" })
        EXPECT_TRUE(isEnabled(QLatin1String(action), empty)) << action;
}

// The address command needs a centre person, whether or not an address is
// linked to it yet.
TEST(MyDocumentValidationRulesTest, TheAddressCommandNeedsACentrePerson)
{
    State state = withCentre();
    EXPECT_TRUE(isEnabled(QStringLiteral("editAdresse"), state));
    // Taking the centre person away from the same state is the one change between the two checks.
    state.centreID = 0;
    EXPECT_FALSE(isEnabled(QStringLiteral("editAdresse"), state)) << "no centre person";
}

TEST(MyDocumentValidationRulesTest, AFakeModalWindowTurnsEveryCommandOffSaveIncluded)
{
    // The state is filled until every command is on. Without that first loop, a command that was
    // off for another reason would seem to prove the effect of the modal window.
    State state = withCentre();
    state.codePere = 3;
    state.codeMere = 4;
    // Zero is a real selection, the first row, and not the absence of one.
    state.selectedUnion = 0;
    state.selectedChild = 0;
    state.documentEdited = true;
    state.hasPreviousInHistory = state.hasNextInHistory = true;
    // The root person has to differ from the centre person 7, otherwise afficheDeCujus would be
    // off.
    state.rootID = 9;
    // Tab 1 has a neighbour on both sides, so the previous and the next tab commands are both on.
    state.selectedTab = 1;
    QStringList all = MyDocumentValidationRules::documentActions();
    all << "someUnknownCommand"
        << "preferences";
    for (const QString &action : all)
        EXPECT_TRUE(isEnabled(action, state)) << qPrintable(action);
    // Nothing else changes between the two loops, so this flag alone turns off the unknown command
    // and the preferences too.
    state.fauxModal = true;
    for (const QString &action : all)
        EXPECT_FALSE(isEnabled(action, state)) << qPrintable(action);
}

// From a menu, tag 1 is on while the parent is missing and tag -1 while the parent exists; other
// tags such as 0 or 2 are off. For example creerPere with father 4 is off with tag 1 and on with
// tag -1. Outside a menu the tag is ignored, and the command is on with or without that parent.
TEST(MyDocumentValidationRulesTest, ParentCommandsFollowTheirItemTag)
{
    struct Case {
        const char *action;
        bool fromMenu;
        int tag;
        qint64 parent;
        bool enabled;
    };
    const Case cases[] = {
        { "creerPere", true, 1, 0, true },
        { "creerPere", true, 1, 4, false },
        { "creerPere", true, -1, 0, false },
        { "creerPere", true, -1, 4, true },
        { "creerPere", true, 0, 0, false },
        { "creerPere", true, 0, 4, false },
        { "creerPere", true, 2, 4, false },
        { "creerPere", false, 0, 0, true },
        { "creerPere", false, 0, 4, true },
        { "creerMere", true, 1, 0, true },
        { "creerMere", true, 1, 5, false },
        { "creerMere", true, -1, 5, true },
        { "creerMere", true, -1, 0, false },
        { "creerMere", true, 0, 5, false },
    };
    for (const Case &c : cases) {
        State state = withCentre();
        state.fromMenuItem = c.fromMenu;
        state.tag = c.tag;
        // The other parent is always there: only the command's own parent counts.
        if (QLatin1String(c.action) == QLatin1String("creerPere")) {
            state.codePere = c.parent;
            state.codeMere = 8;
        } else {
            state.codeMere = c.parent;
            state.codePere = 8;
        }
        // Both parent commands go through the same check, so the trace text gives the full row:
        // action, menu, tag and parent.
        EXPECT_EQ(isEnabled(QLatin1String(c.action), state), c.enabled)
            << c.action << " menu " << c.fromMenu << " tag " << c.tag << " parent " << c.parent;
    }
    // With tag 1 and no father the item would be on if there were a centre person, so the missing
    // centre is what turns it off.
    State noCentre;
    noCentre.fromMenuItem = true;
    noCentre.tag = 1;
    EXPECT_FALSE(isEnabled(QStringLiteral("creerPere"), noCentre));
}

TEST(MyDocumentValidationRulesTest, SelectionHistoryTabsRootAndChanges)
{
    struct Case {
        const char *action;
        // The change applied to the state from withCentre(). An empty function checks the command
        // with a centre person and nothing more.
        std::function<void(State &)> set;
        bool enabled;
    };
    // Several rows set the neighbouring field on purpose: a selected child does not enable
    // navigateToSelectedConjoint, and a mother does not enable navigateToPere. The tab rows test
    // the ends of the range, with no previous tab at 0 and no next tab at 3. revertDocumentToSaved
    // needs an edited document when it comes from a menu, but not otherwise.
    const Case cases[] = {
        { "removeUnion", [](State &) {}, false },
        { "removeUnion", [](State &s) { s.selectedUnion = 0; }, true },
        { "afficheNotesAndShowSelectedUnion", [](State &s) { s.selectedUnion = 1; }, true },
        { "navigateToSelectedConjoint", [](State &s) { s.selectedChild = 0; }, false },
        { "supprLienSelectedEnfant", [](State &s) { s.selectedUnion = 0; }, false },
        { "supprLienSelectedEnfant", [](State &s) { s.selectedChild = 0; }, true },
        { "navigateToSelectedChild", [](State &s) { s.selectedChild = 2; }, true },
        { "navigateToPere", [](State &s) { s.codeMere = 2; }, false },
        { "navigateToPere", [](State &s) { s.codePere = 2; }, true },
        { "navigateToMere", [](State &s) { s.codeMere = 2; }, true },
        { "previousIndiHistorique", [](State &) {}, false },
        { "previousIndiHistorique", [](State &s) { s.hasPreviousInHistory = true; }, true },
        { "nextIndiHistorique", [](State &s) { s.hasPreviousInHistory = true; }, false },
        { "nextIndiHistorique", [](State &s) { s.hasNextInHistory = true; }, true },
        { "afficheOngletPrecedent", [](State &s) { s.selectedTab = 0; }, false },
        { "afficheOngletPrecedent", [](State &s) { s.selectedTab = 1; }, true },
        { "afficheOngletSuivant", [](State &s) { s.selectedTab = 3; }, false },
        { "afficheOngletSuivant", [](State &s) { s.selectedTab = 2; }, true },
        { "changeDeCujus", [](State &s) { s.centreIsRootPerson = true; }, false },
        { "changeDeCujus", [](State &) {}, true },
        { "afficheDeCujus", [](State &) {}, false },
        { "afficheDeCujus", [](State &s) { s.rootID = 7; }, false },
        { "afficheDeCujus", [](State &s) { s.rootID = 9; }, true },
        { "afficheDeCujus", [](State &s) { s.rootID = 9, s.centreID = 0; }, true },
        { "saveDocument", [](State &) {}, false },
        { "saveDocument", [](State &s) { s.documentEdited = true; }, true },
        { "revertDocumentToSaved", [](State &s) { s.fromMenuItem = true; }, false },
        { "revertDocumentToSaved", [](State &s) { s.fromMenuItem = s.documentEdited = true; }, true },
        { "revertDocumentToSaved", [](State &) {}, true },
    };
    for (const Case &c : cases) {
        // A new state for each row keeps one row's change from reaching the next.
        State state = withCentre();
        c.set(state);
        EXPECT_EQ(isEnabled(QLatin1String(c.action), state), c.enabled) << c.action;
    }
}

TEST(MyDocumentValidationRulesTest, UndoNamesByRole)
{
    // Roles 10 and 12 share one key. Roles missing from this table have no undo name.
    const QMap<int, QString> named {
        { 0, "KLLOC_UNDO_NEW_INDI" },
        { 1, "KLLOC_UNDO_SUPPR_PC" },
        { 2, "KLLOC_UNDO_NEW_PERE" },
        { 3, "KLLOC_UNDO_SUPPR_PERE" },
        { 4, "KLLOC_UNDO_SUPPR_MERE" },
        { 5, "KLLOC_UNDO_NEW_MERE" },
        { 10, "KLLOC_UNDO_NEW_CONJOINT" },
        { 11, "KLLOC_UNDO_NEW_ENFANT" },
        { 12, "KLLOC_UNDO_NEW_CONJOINT" },
    };
    // The range goes past the named roles at both ends. QMap::value gives an empty text for a
    // missing role, so the loop also checks that roles such as -2, 6 or 20 get no key.
    for (int role = -2; role <= 20; ++role)
        EXPECT_EQ(MyDocumentValidationRules::undoKeyForRole(role), named.value(role)) << role;
}

// The document reads the state from its family file: 1 and 2 are the
// parents of 3; 4 has no parents; 3 and 5 (union 20) have the child 6.
class MyDocumentValidationTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    void TearDown() override
    {
        // The modal window is state shared outside the fixture. It is cleared here so that a test
        // which stops early does not leave the next one with its commands turned off.
        KLFauxModal::setModalWindow(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    // The rows are written straight into the family file, so the document does not count them as
    // edits: saveDocument is still off after this call.
    void seedFamily()
    {
        // Union 20 joins 3 and 5, the same two people that person 6 has as father and mother.
        seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere) VALUES "
                            "(1, 1, 109, 0, 0), (2, 1, 102, 0, 0), (3, 1, 109, 1, 2), (4, 1, 102, 0, 0), "
                            "(5, 1, 102, 0, 0), (6, 1, 109, 3, 5);"
                            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (20, 3, 5);"));
    }
    MyDocument &doc() { return familyDocument(); }
    // Asks as a menu item would. With the default tag 0 the parent commands are off, so tests of
    // those commands pass 1 or -1.
    bool menuItem(const char *action, int tag = 0)
    {
        return doc().validateUserInterfaceItem(QLatin1String(action), true, tag);
    }
};

TEST_F(MyDocumentValidationTest, AnEmptyFileDisablesListsTreesSearchesParentsAndUnions)
{
    for (const QString &action : kNeedCentre)
        EXPECT_FALSE(doc().validateUserInterfaceItem(action)) << qPrintable(action);
    // Both tags are tried because in a menu one of them would be on for whichever parent state was
    // assumed. Without a centre person neither may be.
    for (const char *action : { "creerPere", "creerMere", "removeUnion", "supprLienSelectedEnfant" }) {
        EXPECT_FALSE(menuItem(action, 1)) << action;
        EXPECT_FALSE(menuItem(action, -1)) << action;
    }
    EXPECT_FALSE(menuItem("saveDocument")) << "nothing to save after opening";
    // The dictionaries do not depend on a centre person, so they work in an empty file.
    EXPECT_TRUE(menuItem("dicoNoms"));
}

TEST_F(MyDocumentValidationTest, TheCentrePersonsParentsSelectionAndEditsDecide)
{
    seedFamily();
    KLIndiNavigation &nav = *doc().navigation();
    nav.loadPCWithCodeID(3, false);
    // The menu flag and the tag are handed in by the caller and must come back unchanged in the
    // state; the rest is read from the navigation and the family file.
    const State state = doc().validationState(true, -1);
    EXPECT_EQ(state.centreID, 3);
    EXPECT_EQ(state.codePere, 1);
    EXPECT_EQ(state.codeMere, 2);
    // Compared with the navigation's own index and not with a fixed number, so the test does not
    // depend on which union is selected on loading.
    EXPECT_EQ(state.selectedUnion, nav.indexOfSelectedUnion());
    EXPECT_TRUE(state.fromMenuItem);
    EXPECT_EQ(state.tag, -1);

    EXPECT_FALSE(menuItem("creerPere", 1)) << "3 has a father";
    EXPECT_TRUE(menuItem("creerPere", -1));
    EXPECT_FALSE(menuItem("creerPere", 0));
    EXPECT_TRUE(menuItem("showListeIndividus"));
    EXPECT_TRUE(menuItem("navigateToMere"));

    // Moving from 3 to 4 also fills the history: there is now a previous person but no next one.
    nav.loadPCWithCodeID(4, false);
    EXPECT_TRUE(menuItem("creerPere", 1)) << "4 has no father";
    EXPECT_FALSE(menuItem("creerMere", -1));
    EXPECT_FALSE(menuItem("navigateToPere"));
    EXPECT_TRUE(menuItem("previousIndiHistorique")) << "3 came before";
    EXPECT_FALSE(menuItem("nextIndiHistorique"));

    EXPECT_FALSE(menuItem("saveDocument"));
    EXPECT_FALSE(menuItem("revertDocumentToSaved"));
    // One recorded change marks the document as edited, which turns on saving and, from a menu,
    // reverting.
    doc().updateChangeCount(MyDocument::ChangeKind::Done);
    EXPECT_TRUE(menuItem("saveDocument"));
    EXPECT_TRUE(menuItem("revertDocumentToSaved"));
}

TEST_F(MyDocumentValidationTest, AFakeModalWindowDisablesTheDocumentsCommandsUntilItCloses)
{
    seedFamily();
    doc().navigation()->loadPCWithCodeID(3, false);
    doc().updateChangeCount(MyDocument::ChangeKind::Done);
    // A plain object is enough here: no window is shown, and the tests need just a non-null modal
    // window.
    QObject entryWindow;
    KLFauxModal::setModalWindow(&entryWindow);
    for (const char *action :
        { "saveDocument", "creerUnion", "showListeIndividus", "dicoNoms", "preferences" })
        EXPECT_FALSE(menuItem(action)) << action;
    // Person 3 has a father, so tag -1 would be on without the modal window. The same question is
    // asked again after it is cleared.
    EXPECT_FALSE(menuItem("creerPere", -1));
    KLFauxModal::setModalWindow(nullptr);
    EXPECT_TRUE(menuItem("saveDocument"));
    EXPECT_TRUE(menuItem("creerPere", -1));
}

TEST_F(MyDocumentValidationTest, TheUndoNameFollowsTheRoleOfTheQuickEntry)
{
    // The expected texts are the displayed English names, not the keys. Roles missing from this
    // table, such as 6 or 16, are expected to give an empty label.
    const QMap<int, QString> texts { { 0, "New Person" }, { 2, "New Father" }, { 4, "Remove Mother" },
        { 11, "New Child" }, { 12, "New Spouse" } };
    for (int role : { 0, 2, 4, 6, 7, 9, 11, 12, 13, 14, 15, 16 }) {
        // The label is computed from the type set last, so one document can go through the roles
        // in turn.
        doc().setNewIndiType(role);
        EXPECT_EQ(doc().strLabelMenuUndo(), texts.value(role)) << role;
    }
}

TEST_F(MyDocumentValidationTest, TheCommandTargetHandlesTheDocumentsCommandsWithTheirTags)
{
    seedFamily();
    doc().navigation()->loadPCWithCodeID(4, false);
    MyDocumentCommands commands(doc());
    for (const char *command : { "creerPere", "showListeIndividus", "saveDocument", "dicoLieux" })
        EXPECT_TRUE(commands.handlesCommand(QLatin1String(command))) << command;
    // These are left to other targets. Being enabled is a separate question: the rules report
    // "preferences" as enabled although this target does not handle it.
    for (const char *command : { "customClose", "preferences", "openKinloom" })
        EXPECT_FALSE(commands.handlesCommand(QLatin1String(command))) << command;

    // Person 4 has no father, so tag 1 is on and tag -1 is off.
    EXPECT_TRUE(commands.validateMenuItem(QStringLiteral("creerPere"), 1));
    EXPECT_FALSE(commands.validateMenuItem(QStringLiteral("creerPere"), -1));
    EXPECT_FALSE(commands.validateMenuItem(QStringLiteral("creerPere"), 0));
    EXPECT_TRUE(commands.validateCommand(QStringLiteral("creerPere"))) << "a shortcut has no tag";

    // A command whose work is not built yet says so.
    commands.performCommand(QStringLiteral("creerUnion"), {});
    // The single alert is the sign that the command has no work attached yet; the count is used
    // again at the end.
    ASSERT_EQ(alerts.requests.size(), 1);

    // The document's own operations run.
    doc().updateChangeCount(MyDocument::ChangeKind::Done);
    // Saving must clear the edited mark that was set on the line before.
    commands.performCommand(QStringLiteral("saveDocument"), {});
    EXPECT_FALSE(doc().isDocumentEdited());
    doc().navigation()->loadPCWithCodeID(3, false);
    commands.performCommand(QStringLiteral("navigateToPere"), {});
    // Person 1 is the father of 3. Going there adds to the history, so the previous command then
    // leads back to 3.
    EXPECT_EQ(doc().navigation()->indiCentralID(), 1);
    commands.performCommand(QStringLiteral("previousIndiHistorique"), {});
    EXPECT_EQ(doc().navigation()->indiCentralID(), 3);

    QStringList ran;
    // An installed handler takes the place of the built-in answer and receives the tag as it was
    // passed, here 0. The alert count staying at one shows that the earlier notice was not shown
    // again.
    commands.setHandler(QStringLiteral("creerUnion"), [&](const QVariant &tag) { ran << tag.toString(); });
    commands.performCommand(QStringLiteral("creerUnion"), 0);
    EXPECT_EQ(ran, QStringList { "0" });
    EXPECT_EQ(alerts.requests.size(), 1);
}

} // namespace
