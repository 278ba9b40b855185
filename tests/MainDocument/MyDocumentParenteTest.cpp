// The commands that build the family around the centre person: parents,
// spouses, children, the removal of a child and the deletion of a union, on
// the family of KLFamilyCommandsFixture.h.
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/KLDocumentFakes.h"
#include "MainDocument/KLFamilyCommandsFixture.h"

#include <gtest/gtest.h>

namespace
{

// Runs the family commands with a scripted window maker in place of the real creation window. The
// tests then read what a command did from four places: the windows recorded by the maker, the
// calls recorded by the fake panel, the alerts asked, and the database columns.
class MyDocumentParenteTest : public KLFamilyCommandsFixture
{
protected:
    // The base fixture is set up first; the maker is installed on top of it and stays in place
    // while m_installed lives.
    void SetUp() override
    {
        KLFamilyCommandsFixture::SetUp();
        m_installed = std::make_unique<KLInstalledWindowMaker<KLNewIndiWindowMaker>>(&maker);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp(): the scripted maker is uninstalled before the
        // base fixture is taken down.
        m_installed.reset();
        KLFamilyCommandsFixture::TearDown();
    }
    // The types of the windows opened so far.
    QList<int> opened() const
    {
        // The list grows over the whole test unless maker.made is cleared, so a second opening
        // shows up as a second entry.
        QList<int> types;
        for (const auto &made : maker.made)
            types << made.type;
        return types;
    }
    // Stands in for the user closing the creation window: the document lets go of its controller
    // before the next command opens another.
    void closeWindow() { doc().forgetNewIndiWinController(); }
    // A failed ASSERT inside a helper returns from the helper only. The test is marked as failed
    // but goes on with its next line.
    void showGroupedTab() { ASSERT_TRUE(doc().navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe)); }

    KLScriptedNewIndiMaker maker;

private:
    // Declared after maker, so it is destroyed first and the installed pointer never outlives the
    // object it points to.
    std::unique_ptr<KLInstalledWindowMaker<KLNewIndiWindowMaker>> m_installed;
};

TEST_F(MyDocumentParenteTest, AMissingParentIsCreatedThroughTheWindowWithThePanelsValues)
{
    centreOn(pierre); // a father, no mother
    // Called without a sender, as from the menu. The window then starts with no fields and the
    // sender flag stays false; passing the panel, as below, hands over its values and sets the
    // flag.
    doc().creerMere();
    EXPECT_EQ(opened(), QList<int> { 5 });
    EXPECT_EQ(maker.log.first(), QStringLiteral("initialState ")) << "no fields from the menu";
    EXPECT_FALSE(doc().senderForCreationIsSaisieParente());
    closeWindow();

    centreOn(louis); // no parents
    // Only the log is cleared, so first() belongs to the second window, while opened() still holds
    // the 5 of the mother's window ahead of the father's 2.
    maker.log.clear();
    doc().creerPere(&panel());
    EXPECT_EQ(opened(), (QList<int> { 5, 2 }));
    EXPECT_EQ(maker.log.first(), QStringLiteral("initialState Prenoms"));
    EXPECT_TRUE(doc().senderForCreationIsSaisieParente());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentParenteTest, RemovingAParentAsksFirstAndIsOneNamedUndoStep)
{
    centreOn(anne);
    // Declined: the link stays.
    alerts.answer(KLAlertButton::Alternate);
    // The scripted Alternate answer serves this one alert. The next call finds no answer waiting
    // and goes through as confirmed, a pattern used by the other tests here too.
    doc().creerPere();
    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &asked = alerts.requests[0];
    EXPECT_EQ(asked.style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(asked.messageText, text("KLLOC_ALERT_SUPPRESSION_PERE_MESS"));
    EXPECT_EQ(asked.informativeText,
        withNames("KLLOC_ALERT_SUPPRESSION_PERE_INFO", { nameOf(anne), nameOf(pierre) }));
    EXPECT_EQ(asked.alternateButton, text("KLLOC_ANNULER"));
    // A declined removal must leave the database as it was, and must not fall through to the
    // creation window.
    EXPECT_EQ(column(anne, QStringLiteral("CodePere")), QString::number(pierre));
    EXPECT_TRUE(opened().isEmpty());

    // Confirmed: only the father goes; the numbering follows.
    doc().creerPere();
    EXPECT_EQ(column(anne, QStringLiteral("CodePere")), QStringLiteral("0"));
    EXPECT_EQ(column(anne, QStringLiteral("CodeMere")), QString::number(marie));
    // The removal leaves its own type behind, 3 for the father here and 4 for the mother below,
    // distinct from the window types 2 and 5 of a creation.
    EXPECT_EQ(doc().newIndiType(), 3);
    // Entries read person:number. Anne is 1, so her father is 2 and her mother 3. With the father
    // gone, number 4, his own father (2 x 2), is no longer reachable and goes too; the mother
    // keeps 3.
    EXPECT_EQ(sosaNumbers(), QStringLiteral("1:1 3:3"));
    // The turn is ended before the name is read and again after the undo, so that the removal is
    // closed as one step and the undo has fully run before the column is checked.
    klEndTurn();
    KLUndoManager &undo = *doc().undoManager();
    EXPECT_EQ(undo.undoActionName(), text("KLLOC_UNDO_SUPPR_PERE"));
    undo.undo();
    klEndTurn();
    EXPECT_EQ(column(anne, QStringLiteral("CodePere")), QString::number(pierre));

    // The mother the same way, with her own texts and name.
    alerts.requests.clear();
    // Centres on Anne again after the undo, so that the mother's removal starts from the restored
    // family.
    centreOn(anne);
    doc().creerMere();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_ALERT_SUPPRESSION_MERE_MESS"));
    EXPECT_EQ(alerts.requests[0].informativeText,
        withNames("KLLOC_ALERT_SUPPRESSION_MERE_INFO", { nameOf(anne), nameOf(marie) }));
    EXPECT_EQ(column(anne, QStringLiteral("CodeMere")), QStringLiteral("0"));
    EXPECT_EQ(doc().newIndiType(), 4);
    klEndTurn();
    EXPECT_EQ(undo.undoActionName(), text("KLLOC_UNDO_SUPPR_MERE"));
}

TEST_F(MyDocumentParenteTest, RemovingAParentNumberedTooLargeRenumbersAndAnUnnumberedOneDoesNot)
{
    // A stale number that any numbering would drop shows whether one ran.
    seed(QStringLiteral("UPDATE NumerosSosa SET SosaNum = -1 WHERE CodeIndi = 3;"
                        "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (11, 99, 1);"));
    centreOn(lea);
    // Léa's father Hugo has no row in NumerosSosa, so removing him cannot change the numbering and
    // no renumbering is needed. The stray 11:99 surviving below proves that none ran.
    doc().creerPere();
    EXPECT_EQ(column(lea, QStringLiteral("CodePere")), QStringLiteral("0"));
    EXPECT_EQ(sosaNumbers(), QStringLiteral("1:1 2:2 3:-1 4:4 11:99")) << "Hugo holds no number";

    centreOn(anne);
    doc().creerMere();
    EXPECT_EQ(column(anne, QStringLiteral("CodeMere")), QStringLiteral("0"));
    // Marie's number is -1, which still counts as a number, so her removal does renumber. Her own
    // row goes because she is no longer a parent, and the stray 99 is swept away with it.
    EXPECT_EQ(sosaNumbers(), QStringLiteral("1:1 2:2 4:4"));
}

TEST_F(MyDocumentParenteTest, OnTheGroupedTabTheCommandsBecomeRowsOfThePanel)
{
    // father says which command is run. creatingParent says that the panel has a parent row under
    // creation, and creatingFather which one; it means nothing when creatingParent is false. In
    // the first case the flags are true and false, so a mother row is under way and the father's
    // row can still be added.
    struct Case {
        const char *what;
        qint64 centre;
        bool father;
        bool creatingParent, creatingFather;
        QStringList calls;
    };
    const Case cases[] = {
        { "father row while the mother row is created", louis, true, true, false, { "ajoutPere" } },
        { "nothing while the father row is created", louis, true, true, true, {} },
        { "mother row while the father row is created", louis, false, true, true, { "ajoutMere" } },
        { "nothing while the mother row is created", louis, false, true, false, {} },
        { "father row", louis, true, false, false, { "ajoutPere" } },
        { "an existing father: the panel's minus button", anne, true, false, false, { "removePere" } },
        { "an existing mother: the panel's minus button", anne, false, false, false, { "removeMere" } },
    };
    showGroupedTab();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        centreOn(c.centre);
        // Cleared after the centring, so calls made while the panel follows the new person are not
        // counted.
        panel().calls.clear();
        panel().creatingParent = c.creatingParent;
        panel().creatingFather = c.creatingFather;
        if (c.father)
            doc().creerPere();
        else
            doc().creerMere();
        // Ending the current edit is not what this test is about; the next test checks that call
        // and its place in the order.
        panel().calls.removeAll(QStringLiteral("endEdition"));
        EXPECT_EQ(panel().calls, c.calls);
    }
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
    // The fake panel only records removePere, so the column is untouched. On this tab the command
    // hands the removal to the panel and changes nothing itself.
    EXPECT_EQ(column(anne, QStringLiteral("CodePere")), QString::number(pierre));

    // Sent back by the panel, the removal is made without a question.
    doc().creerPere(&panel());
    // This is the second half of the round trip: called back with the panel as sender, the same
    // command does the removal itself instead of handing it over once more.
    EXPECT_EQ(column(anne, QStringLiteral("CodePere")), QStringLiteral("0"));
    EXPECT_TRUE(alerts.requests.isEmpty());
    // And a creation sent by the panel opens the window.
    doc().creerPere(&panel());
    // The father is already gone, so the same call now means a creation and opens window type 2
    // rather than adding another row.
    EXPECT_EQ(opened(), QList<int> { 2 });
}

TEST_F(MyDocumentParenteTest, SpouseAndChildRowsWaitForAnEditOfThePanelToSettle)
{
    // Holds the deferred calls instead of timing them, so the test can read their delays and run
    // them at will.
    KLFakeDeferredCalls deferred;
    showGroupedTab();
    centreOn(anne);
    doc().creerUnion();
    doc().creerEnfant();
    // With no edited cell the row is added at once, and the edit is ended before each row.
    EXPECT_EQ(
        panel().calls, (QStringList { "endEdition", "ajoutLigneUnion", "endEdition", "ajoutLigneEnfant" }));
    EXPECT_TRUE(deferred.pending.isEmpty());

    panel().calls.clear();
    // Stays set until the end of the test, so the last part also runs with an edited cell.
    panel().cellWasEdited = true;
    doc().creerUnion();
    doc().creerEnfant();
    EXPECT_EQ(panel().calls, (QStringList { "endEdition", "endEdition" }));
    // Each command queues its own call with a delay of 500. Only endEdition has run by now; the
    // rows come when the queue is run, in the order in which the commands were given.
    EXPECT_EQ(deferred.delays(), (QList<int> { 500, 500 }));
    deferred.runAll();
    EXPECT_EQ(
        panel().calls, (QStringList { "endEdition", "endEdition", "ajoutLigneUnion", "ajoutLigneEnfant" }));

    // A cell that cannot end its edit stops the command.
    panel().calls.clear();
    panel().refusesLeave = true;
    doc().creerUnion();
    doc().creerEnfant();
    // Run although nothing should be waiting: a row queued in spite of the refusal would show up
    // in the calls here.
    deferred.runAll();
    EXPECT_EQ(panel().calls, (QStringList { "endEdition", "endEdition" }));
    EXPECT_TRUE(opened().isEmpty());
}

TEST_F(MyDocumentParenteTest, SpousesAndChildrenOpenTheWindowInTheirRoles)
{
    centreOn(anne);
    // The command for a child's spouse works on the selected child, so one has to be selected
    // before the cases run.
    nav().selectChildById(luc);
    // The reference is the person the new one is attached to: the centre person for a spouse (10)
    // or a child (11), the selected child for that child's spouse (12).
    const struct {
        std::function<void()> run;
        int type;
        qint64 reference;
    } cases[] = {
        { [&] { doc().creerUnion(); }, 10, anne },
        { [&] { doc().creerEnfant(); }, 11, anne },
        { [&] { doc().creerConjointEnfant(); }, 12, luc },
        { [&] { doc().creerConjointEnfant(&panel()); }, 12, luc },
    };
    for (const auto &c : cases) {
        // Emptied for each case, so that made[0] is the window this case opened.
        maker.made.clear();
        c.run();
        ASSERT_EQ(maker.made.size(), 1);
        EXPECT_EQ(maker.made[0].type, c.type);
        EXPECT_EQ(maker.made[0].reference, c.reference);
        closeWindow();
    }
    // Holds because the last case was sent by the panel; the order of the cases matters to this
    // check.
    EXPECT_TRUE(doc().senderForCreationIsSaisieParente());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentParenteTest, APersonOfUndeterminedSexGetsNoSpouseNorChild)
{
    centreOn(zoe);
    doc().creerUnion();
    doc().creerEnfant();
    // A child of undetermined sex gets no spouse either.
    seed(QStringLiteral("UPDATE Individus SET CodeMere = 11, CodeUnionParents = 40 WHERE CodeID = 9;"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (40, 0, 11);"
                        "UPDATE Individus SET Sexe = 63 WHERE CodeID = 9;"));
    // The rows were changed directly in the database, so the centring is repeated. Léa (9) is now
    // a child of Zoé (11) through union 40, which has no husband, and can be selected as her
    // child.
    centreOn(zoe);
    nav().selectChildById(lea);
    ASSERT_TRUE(nav().selectedChild());
    doc().creerConjointEnfant();
    EXPECT_TRUE(opened().isEmpty());
    ASSERT_EQ(alerts.requests.size(), 3);
    // In the order of the three calls above: spouse, child, child's spouse. The third alert names
    // Léa, the child concerned, and not the centre person.
    const QString infos[] = { text("KLLOC_ALERT_NO_SEXE_ADD_CONJOINT_INFO"),
        text("KLLOC_ALERT_NO_SEXE_ADD_ENFANT_INFO"), text("KLLOC_ALERT_NO_SEXE_ADD_CONJOINT_INFO") };
    const qint64 named[] = { zoe, zoe, lea };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            alerts.requests[i].messageText, withNames("KLLOC_ALERT_NO_SEXE_MESS", { nameOf(named[i]) }));
        EXPECT_EQ(alerts.requests[i].informativeText, infos[i]);
        // With no alternate button there is nothing to decline, and the command stops in any case.
        EXPECT_TRUE(alerts.requests[i].alternateButton.isEmpty()) << "refused, not asked";
    }
}

TEST_F(MyDocumentParenteTest, PersonsMarkedWithoutUnionOrDescendantsAreAskedAbout)
{
    // marks is the SQL that sets the flags for the case, key the text of the expected question,
    // and named the persons it must mention, in the order of the text.
    struct Case {
        const char *what;
        const char *marks;
        std::function<void()> run;
        const char *key;
        QList<qint64> named;
    };
    // Makes Luc (7) and Léa (9) a couple without children, as the cases on descendants need.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 7, 9);"));
    const QList<Case> cases {
        // A person with a union is never taken as without one: Hugo has none.
        { "without union", "UPDATE Individus SET SansAlliance = 1 WHERE CodeID = 8;",
            [&] { doc().creerUnion(); }, "KLLOC_ALERT_ADD_ENFANT_SANS_ALLIANCE", { hugo } },
        // Persons with children are never taken as without descendants:
        // Luc and Léa, a couple without children.
        { "centre without descendants", "UPDATE Individus SET SansPosterite = 1 WHERE CodeID = 7;",
            [&] { doc().creerEnfant(); }, "KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_1", { luc } },
        { "spouse without descendants", "UPDATE Individus SET SansPosterite = 1 WHERE CodeID = 9;",
            [&] { doc().creerEnfant(); }, "KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_1", { lea } },
        { "both without descendants", "UPDATE Individus SET SansPosterite = 1 WHERE CodeID IN (7, 9);",
            [&] { doc().creerEnfant(); }, "KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_2", { luc, lea } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both marks are first reset on everyone, so that a case does not inherit those of the one
        // before. The reset has to come ahead of the case's own marks in the script.
        seed(QStringLiteral("UPDATE Individus SET SansAlliance = 0, SansPosterite = 0;")
            + QLatin1String(c.marks));
        // The first case alone concerns a spouse and runs on Hugo. The others run on Luc with Léa
        // selected, so that her mark is taken into account as well as his.
        const bool child = QLatin1String(c.key) != QLatin1String("KLLOC_ALERT_ADD_ENFANT_SANS_ALLIANCE");
        // Comes after the seed, so that the person is centred with the marks of this case already
        // in the database.
        centreOn(child ? luc : hugo);
        if (child) {
            nav().selectUnionByConjointId(lea);
            ASSERT_TRUE(nav().selectedConjoint());
        }
        alerts.requests.clear();
        maker.made.clear();
        // One declined answer for two runs: the first run is refused and opens nothing, the second
        // is confirmed and opens the window.
        alerts.answer(KLAlertButton::Alternate);
        c.run();
        ASSERT_EQ(alerts.requests.size(), 1);
        QStringList names;
        for (const qint64 person : c.named)
            names << nameOf(person);
        // When both are marked, a single question names Luc and then Léa, instead of one question
        // for each.
        EXPECT_EQ(alerts.requests[0].messageText, withNames(c.key, names));
        EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_ALERT_CONTINUER"));
        EXPECT_TRUE(maker.made.isEmpty()) << "declined";
        c.run();
        EXPECT_EQ(maker.made.size(), 1) << "confirmed";
        closeWindow();
    }
}

TEST_F(MyDocumentParenteTest, RemovingAChildAsksNamesBothAndAnswersTheCaller)
{
    centreOn(anne);
    nav().selectChildById(claire);
    ASSERT_TRUE(nav().selectedChild());
    alerts.answer(KLAlertButton::Alternate);
    doc().supprLienSelectedEnfant();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_ALERT_SUPPRESSION_ENFANT_MESS"));
    EXPECT_EQ(alerts.requests[0].informativeText,
        withNames("KLLOC_ALERT_SUPPRESSION_ENFANT_INFO", { nameOf(anne), nameOf(claire) }));
    // Declined, so the link to the mother is still there.
    EXPECT_EQ(column(claire, QStringLiteral("CodeMere")), QString::number(anne));

    QList<bool> answers;
    const KLIndividu child(claire, &doc());
    alerts.answer(KLAlertButton::Alternate);
    // The flag tells which parent is meant, true for the mother and false for the father. The
    // callback gets false when the question is declined.
    doc().supprLienEnfant(child, KLIndividu(anne, &doc()), true, [&](bool removed) { answers << removed; });
    // Started after the declined call, so the notices can only come from the removals that follow.
    KLNoticeRecorder changes(KLDatabaseHasChanged);
    doc().supprLienEnfant(child, KLIndividu(paul, &doc()), false, [&](bool removed) { answers << removed; });
    EXPECT_EQ(answers, (QList<bool> { false, true }));
    EXPECT_EQ(column(claire, QStringLiteral("CodePere")), QStringLiteral("0"));
    // Only the link to the parent passed in is cut; Claire loses Paul and keeps Anne.
    EXPECT_EQ(column(claire, QStringLiteral("CodeMere")), QString::number(anne));
    EXPECT_FALSE(changes.notices.isEmpty());
    klEndTurn();
    // Seen from the parent's side or from the child's, cutting the link to a father carries the
    // same undo name.
    EXPECT_EQ(doc().undoManager()->undoActionName(), text("KLLOC_UNDO_SUPPR_PERE"));

    // A person who is not a parent of the child: nothing, and false.
    doc().supprLienEnfant(child, KLIndividu(hugo, &doc()), false, [&](bool removed) { answers << removed; });
    // The previous answer was true, so a false in last place proves that the callback was called
    // again and not skipped.
    EXPECT_EQ(answers.last(), false);
    EXPECT_EQ(column(claire, QStringLiteral("CodeMere")), QString::number(anne));
}

TEST_F(MyDocumentParenteTest, RemovingAChildFromANumberedParentRenumbers)
{
    // The same link as in the father's removal, this time cut from his side: he is the centre
    // person and Anne the selected child.
    centreOn(pierre);
    nav().selectChildById(anne);
    ASSERT_TRUE(nav().selectedChild());
    doc().supprLienSelectedEnfant();
    EXPECT_EQ(column(anne, QStringLiteral("CodePere")), QStringLiteral("0"));
    // Pierre's number 2 and his father's number 4 both go, exactly as when the removal starts from
    // Anne.
    EXPECT_EQ(sosaNumbers(), QStringLiteral("1:1 3:3"));
}

TEST_F(MyDocumentParenteTest, AUnionWithChildrenIsKeptAndAChildlessOneIsDeletedAfterConfirmation)
{
    centreOn(anne);
    nav().selectUnionByConjointId(paul);
    ASSERT_TRUE(nav().selectedUnion());
    doc().removeUnion();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    // The couple is written with the husband first, whoever is the centre person: Anne is centred
    // here, yet Paul comes first.
    const QString couple = KLIndividu(paul, &doc()).strNomPrenomsWithPrefsOrder(true) + QStringLiteral(" & ")
        + KLIndividu(anne, &doc()).strNomPrenomsWithPrefsOrder(true);
    EXPECT_EQ(alerts.requests[0].informativeText,
        withNames("KLLOC_ALERT_SUPPRESSION_UNION_AVEC_ENFANT_INFO", { couple }));
    // A union with children is refused outright, so the alert offers no second choice.
    EXPECT_TRUE(alerts.requests[0].alternateButton.isEmpty());
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = 20")),
        QStringLiteral("1"));

    // Without children: asked, and deleted once confirmed.
    seed(QStringLiteral("UPDATE Individus SET CodePere = 0, CodeMere = 0, CodeUnionParents = 0 "
                        "WHERE CodeID IN (6, 7);"));
    // The seed detached Claire and Luc directly in the database. Centring and selecting again
    // makes the document see union 20 as childless.
    centreOn(anne);
    nav().selectUnionByConjointId(paul);
    alerts.requests.clear();
    alerts.answer(KLAlertButton::Alternate);
    doc().removeUnion();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(
        alerts.requests[0].informativeText, withNames("KLLOC_ALERT_SUPPRESSION_UNION_INFO", { couple }));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = 20")),
        QStringLiteral("1"));

    // Started after the declined attempt, so first() below is the notice of the actual deletion.
    KLNoticeRecorder changes(KLDatabaseHasChanged);
    doc().removeUnion();
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = 20")),
        QStringLiteral("0"));
    ASSERT_FALSE(changes.notices.isEmpty());
    const QVariantMap &info = changes.notices.first().userInfo;
    // Checked before the value is read, because value() on a missing key returns an invalid
    // QVariant instead of failing.
    ASSERT_TRUE(info.contains(QStringLiteral("KLMustSelectFirstUnion")));
    EXPECT_EQ(info.value(QStringLiteral("KLMustSelectFirstUnion")), QVariant(QString()));
    EXPECT_EQ(info.value(KLDOCUMENT_URL).toUrl(), doc().fileURL());
}

TEST_F(MyDocumentParenteTest, OnTheGroupedTabAUnionIsDeletedWithoutAQuestion)
{
    centreOn(hugo);
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 8, 11);"));
    // Centred a second time because the union with Zoé was inserted after the first centring;
    // without this it could not be counted on to be there for the selection.
    centreOn(hugo);
    nav().selectUnionByConjointId(zoe);
    ASSERT_TRUE(nav().selectedUnion());
    // Only the tab differs from the confirmed deletion of the previous test: on this one the
    // childless union goes without an alert.
    showGroupedTab();
    doc().removeUnion();
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = 50")),
        QStringLiteral("0"));
}

TEST_F(MyDocumentParenteTest, ReplacingAnEventsPlaceIsAsked)
{
    // The city contains "%1" on purpose: a place name that looks like a placeholder must come
    // through the message unchanged.
    seed(QStringLiteral("INSERT INTO Lieux (CodeID, Ville) VALUES (60, 'Lyon %1');"));
    KLEvenement event(&doc());
    event.setEventType(4);
    // The event already has a place, which is what makes adding another one a replacement to be
    // asked about.
    event.setCodeLieu(60);
    const KLLieu lieu(60, &doc());
    QList<bool> answers;
    alerts.answer(KLAlertButton::Alternate);
    // One call is made for a person's event and one for a union's. The single scripted answer
    // declines the first, giving false; the second is confirmed and gives true.
    doc().alertAddLieuForEvent(event, KLIndividu(anne, &doc()), [&](bool replace) { answers << replace; });
    doc().alertAddLieuForEvent(event, KLUnion(20, &doc()), [&](bool replace) { answers << replace; });
    EXPECT_EQ(answers, (QList<bool> { false, true }));
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests[0].messageText,
        withNames("KLLOC_USED_LIEU_MESS",
            { KLEvenement::strTypeEvenement(4, true),
                KLIndividu(anne, &doc()).strNomPrenomsWithPrefsOrder(true), lieu.strLieuComplet() }));
    // For a union, the message names the couple where the other one names the person.
    EXPECT_TRUE(alerts.requests[1].messageText.contains(KLUnion(20, &doc()).strNomsPrenoms()));
    EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_USED_LIEU_INFO"));
}

} // namespace
