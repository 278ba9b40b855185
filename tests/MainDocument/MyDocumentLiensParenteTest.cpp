// Linking a person to the centre person's family: the new-person window's
// return in each role, the rule against being one's own ancestor, the offers
// of the other parent, the spouse and the siblings, and the consistency
// notices, on small families built in each test.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNewIndiWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLCoherenceRulesDouble.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedWarningPresenter.h"

#include "KLDocumentFakes.h"

#include <gtest/gtest.h>

namespace
{

using Group = KLControleurCoherence::Group;

// Expected texts are looked up by key, so the assertions hold whichever language the lookup
// answers in.
QString tr(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Logs each call as a string in order of arrival: "child" for a created child, "back 12" for a
// return with identifier 12.
class FakePanel : public KLSaisieParenteInterface
{
public:
    void documentDidCreateEnfant() override { events << "child"; }
    void retourSaisieFlash(qint64 codeID) override { events << QStringLiteral("back %1").arg(codeID); }
    QStringList events;
};

class FakeNewIndiWindow : public KLNewIndiWindow
{
public:
    // The log belongs to the test. The document owns this window and drops it on the return, so a
    // log kept inside it could not be read afterwards.
    explicit FakeNewIndiWindow(QStringList &log)
        : m_log(log)
    {
    }
    void closeModalFirstLevel() override { m_log << "end modal"; }
    void close() override { m_log << "close"; }

private:
    QStringList &m_log;
};

class MyDocumentLiensParenteTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        auto panel = std::make_unique<FakePanel>();
        // The document takes ownership of the panel; the plain pointer kept here only reads its
        // events and stays valid as long as the document keeps that panel. The local variable
        // hides the member, hence "this->".
        this->panel = panel.get();
        doc().subsystems().saisieParenteCtrl = std::move(panel);
    }
    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    qint64 person(const char *name, qint64 sexe) { return klNewPerson(doc(), QString::fromUtf8(name), sexe); }
    // Takes the child first, while the request takes father, mother, child. A 0 leaves that parent
    // unset. A failed ASSERT leaves only this helper, and the calling test goes on.
    void setParents(qint64 child, qint64 father, qint64 mother)
    {
        ASSERT_TRUE(klShown(KLRequeteUnions(&doc()).addLiensParentsForPereID(father, mother, child)));
    }
    // Builds a new KLIndividu on every call instead of keeping one, so a check made after a link
    // or an undo does not look at an object loaded earlier. The answer is 0 when no father is
    // linked.
    qint64 father(qint64 codeID) { return KLIndividu(codeID, &doc()).codePere(); }
    qint64 mother(qint64 codeID) { return KLIndividu(codeID, &doc()).codeMere(); }
    bool exists(qint64 codeID) { return KLIndividu(codeID, &doc()).isStored(); }
    // Emptying the undo history comes last, so the preparations of a test are not in it: the next
    // undo, and the next action name, belong to the command under test.
    void centre(qint64 codeID)
    {
        nav().loadPCWithCodeID(codeID, false);
        klEndTurn();
        doc().undoManager()->removeAllActions();
    }
    // A person typed in the new-person window of that role: the window's
    // undo group opened, the person saved in it, then the return.
    qint64 typed(int type, const char *name, qint64 sexe)
    {
        doc().setNewIndiType(type);
        // Nothing here closes this group. The return through didChooseNewIndi has to do it, which
        // the tests check with beginEqualsEnd().
        doc().undoManager()->beginUndoGrouping();
        KLIndividu typedPerson(&doc());
        typedPerson.setCodeNom(1);
        typedPerson.setPrenoms(QString::fromUtf8(name));
        typedPerson.setSexe(sexe);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns an identifier.
        EXPECT_TRUE(klShown(typedPerson.saveIndividuWithUndo()));
        // The 0 says that no union was made in the window; true marks a person just created, where
        // picked() passes false for one who already existed.
        doc().didChooseNewIndi(typedPerson.codeID(), 0, true);
        return typedPerson.codeID();
    }
    // A person picked from the window's list.
    void picked(int type, qint64 codeID)
    {
        // No record is saved here, so the group opened below holds nothing but what the return
        // itself does.
        doc().setNewIndiType(type);
        doc().undoManager()->beginUndoGrouping();
        doc().didChooseNewIndi(codeID, 0, false);
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const KLAlertRequest &request : alerts.requests)
            texts << request.messageText;
        return texts;
    }

    FakePanel *panel = nullptr;
};

// --- The return in each role --------------------------------------------------------------

TEST_F(MyDocumentLiensParenteTest, ATypedParentOrGrandparentIsLinkedInOneNamedUndoGroup)
{
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    const qint64 francois = person("François", KLIndividu::kSexeMasculin);
    const qint64 marthe = person("Marthe", KLIndividu::kSexeFeminin);
    const qint64 lucie = person("Lucie", KLIndividu::kSexeFeminin);
    // Paul needs both parents because roles 6 to 9 attach the new person to one of them. Lucie has
    // none, which leaves both her places free for roles 2, 5, 14 and 15.
    setParents(paul, francois, marthe);

    // "centre" is the person loaded before the return, "child" the one who must end up with the
    // new parent. They differ when the role reaches past the centre person.
    struct Case {
        int type;
        qint64 centre;
        qint64 child;
        bool asFather;
        const char *undoName;
    };
    // Only the groups the window and the commands open hold steps together.
    doc().undoManager()->setGroupsByEvent(false);
    // Roles 2 and 5 give the centre person a father or a mother, 6 and 7 do so for his father, 8
    // and 9 for his mother. With Paul in the centre, role 8 therefore gives Marthe a father. Roles
    // 14 and 15 ignore the centre and use the person set by setCurrentEnfantFromArbreDyn.
    const Case cases[] = {
        { 2, lucie, lucie, true, "KLLOC_UNDO_NEW_PERE" },
        { 5, lucie, lucie, false, "KLLOC_UNDO_NEW_MERE" },
        { 6, paul, francois, true, nullptr },
        { 7, paul, francois, false, nullptr },
        { 8, paul, marthe, true, nullptr },
        { 9, paul, marthe, false, nullptr },
        { 14, paul, lucie, true, nullptr },
        { 15, paul, lucie, false, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        centre(c.centre);
        // Set on every pass, though just roles 14 and 15 use it: in rows 6 to 9 the link must
        // still go to François or Marthe and not to Lucie.
        doc().setCurrentEnfantFromArbreDyn(lucie);
        const qint64 made
            = typed(c.type, "Nouveau", c.asFather ? KLIndividu::kSexeMasculin : KLIndividu::kSexeFeminin);
        EXPECT_EQ(c.asFather ? father(c.child) : mother(c.child), made);
        KLUndoManager *undo = doc().undoManager();
        EXPECT_TRUE(undo->beginEqualsEnd());
        // A null name in the table means that the group must carry no action name at all.
        EXPECT_EQ(undo->undoActionName(), c.undoName ? tr(c.undoName) : QString());
        EXPECT_FALSE(doc().didLinkExistingIndi());
        // One undo takes the person and his link away together.
        undo->undo();
        klEndTurn();
        EXPECT_FALSE(exists(made));
        // The place must be free again for the rows that follow: role 14 gives Lucie a father, as
        // role 2 did before it.
        EXPECT_EQ(c.asFather ? father(c.child) : mother(c.child), 0);
    }
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(father(paul), francois);
    EXPECT_EQ(mother(paul), marthe);
}

TEST_F(MyDocumentLiensParenteTest, AGrandparentWithoutTheParentMakesNothing)
{
    const qint64 lucie = person("Lucie", KLIndividu::kSexeFeminin);
    const qint64 papy = person("Papy", KLIndividu::kSexeMasculin);
    centre(lucie);
    for (int type : { 6, 7, 8, 9 }) {
        doc().setNewIndiType(type);
        // addLien is called directly, without the window's return, so the test itself has to say
        // that the person already existed.
        doc().setDidLinkExistingIndi(true);
        doc().addLien(papy, type);
        EXPECT_EQ(father(lucie), 0);
        EXPECT_EQ(mother(lucie), 0);
    }
    // The two are Lucie and Papy: no placeholder parent was created to carry the grandparent, and
    // no union either.
    EXPECT_EQ(KLFamilyFileFixture::scalar(familyConnection(), "SELECT COUNT(*) FROM Individus"), "2");
    EXPECT_EQ(KLFamilyFileFixture::scalar(familyConnection(), "SELECT COUNT(*) FROM Unions"), "0");
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentLiensParenteTest, TheWindowIsClosedAndACancelClosesNoGroupButAnswersThePanel)
{
    QStringList log;
    doc().setNewIndiWinController(std::make_unique<FakeNewIndiWindow>(log));
    doc().setSenderForCreationIsSaisieParente(true);
    doc().setNewIndiType(2);
    KLUndoManager *undo = doc().undoManager();
    undo->beginUndoGrouping();
    // Identifier 0 is how the window reports a cancel.
    doc().didChooseNewIndi(0, 0, false);
    // The modal state must end before the window closes, and after both the document lets go of
    // its controller.
    EXPECT_EQ(log, (QStringList { "end modal", "close" }));
    EXPECT_EQ(doc().newIndiWinController(), nullptr);
    // The group the test opened is still open: a cancel closes none.
    EXPECT_FALSE(undo->beginEqualsEnd());
    // Since the cancel left the group alone, whoever opened it must close it, or the steps below
    // would be nested in it.
    undo->endUndoGrouping();
    EXPECT_EQ(panel->events, QStringList { "back 0" });

    // A typed person goes back to the panel too.
    const qint64 lucie = person("Lucie", KLIndividu::kSexeFeminin);
    centre(lucie);
    // Nothing sets the sender again after the cancel, and no window is installed any more; the
    // return must reach the panel all the same.
    const qint64 made = typed(2, "Jean", KLIndividu::kSexeMasculin);
    EXPECT_EQ(panel->events.last(), QStringLiteral("back %1").arg(made));
}

TEST_F(MyDocumentLiensParenteTest, TheFirstPersonOfAnEmptyFileBecomesTheRootAndIsLoadedAgainLater)
{
    // Holds back the calls that the document postpones until runAll(), so the test can look at the
    // state before and after the second load without waiting.
    KLFakeDeferredCalls deferred;
    int loads = 0;
    QObject::connect(&nav(), &KLIndiNavigation::noyauLoaded, [&loads] { ++loads; });
    const qint64 first = typed(0, "Adam", KLIndividu::kSexeMasculin);
    // The root's numbering has to be finished before the state is read.
    doc().WaitUntilCalculSosaFinish();
    EXPECT_EQ(doc().deCujusID(), first);
    EXPECT_EQ(nav().indiCentralID(), first);
    EXPECT_EQ(doc().undoManager()->undoActionName(), tr("KLLOC_UNDO_NEW_INDI"));
    EXPECT_EQ(deferred.delays(), QList<int> { 500 });
    // The person is already in the centre, so the identifier alone could not show a second load.
    // The count of noyauLoaded signals does.
    const int before = loads;
    deferred.runAll();
    EXPECT_EQ(nav().indiCentralID(), first);
    EXPECT_EQ(loads, before + 1);

    // The second person is not loaded again, and the root stays.
    const qint64 second = typed(0, "Ève", KLIndividu::kSexeFeminin);
    doc().WaitUntilCalculSosaFinish();
    EXPECT_EQ(nav().indiCentralID(), second);
    EXPECT_EQ(doc().deCujusID(), first);
    EXPECT_TRUE(deferred.pending.isEmpty());
}

TEST_F(MyDocumentLiensParenteTest, ASpouseReturnSelectsTheNewUnionByItsFullIdentifier)
{
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    const qint64 julie = person("Julie", KLIndividu::kSexeFeminin);
    centre(paul);
    // A union identifier beyond 32 bits.
    const qint64 big = 5000000000LL;
    // Inserted by hand in order to choose the identifier, which addUnionForIndi does not let its
    // caller do.
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (?, ?, ?)"),
        { QVariant::fromValue(big), QVariant::fromValue(paul), QVariant::fromValue(julie) }));
    QVariant selected;
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&selected](const KLNotification &n) {
            // The same notification is also posted without this key; those must not overwrite the
            // value already caught.
            if (n.userInfo.contains(KLMustSelectNewUnion))
                selected = n.userInfo.value(KLMustSelectNewUnion);
        });
    for (int type : { 10, 12 }) {
        // Cleared so that role 12 cannot pass on the value left by role 10.
        selected = QVariant();
        doc().setNewIndiType(type);
        doc().undoManager()->beginUndoGrouping();
        doc().didChooseNewIndi(julie, big, false);
        EXPECT_EQ(selected.toLongLong(), big);
        EXPECT_TRUE(doc().undoManager()->beginEqualsEnd());
    }
    // The observer writes to a local variable of this test, so it has to go before that variable
    // does.
    KLNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(nav().selectedUnion() ? nav().selectedUnion()->codeID() : 0, big);
}

// --- Children -----------------------------------------------------------------------------

TEST_F(MyDocumentLiensParenteTest, AChildOfACoupleGetsBothParentsInOneUndoGroup)
{
    const qint64 julie = person("Julie", KLIndividu::kSexeFeminin);
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    // The centre person is the wife: she becomes the mother.
    centre(julie);
    ASSERT_GT(doc().addUnionForIndi(KLIndividu(julie, &doc()), paul), 0);
    // Centred a second time so that the navigation loads the new union, and so that the union
    // leaves the undo history: the undo below must take back the child alone.
    centre(julie);
    nav().selectUnionByIndex(0);
    ASSERT_TRUE(nav().selectedConjoint());
    doc().undoManager()->setGroupsByEvent(false);

    const qint64 enfant = typed(11, "Léa", KLIndividu::kSexeFeminin);
    EXPECT_EQ(father(enfant), paul);
    EXPECT_EQ(mother(enfant), julie);
    EXPECT_EQ(panel->events, QStringList { "child" });
    ASSERT_TRUE(nav().selectedChild());
    EXPECT_EQ(nav().selectedChild()->codeID(), enfant);
    EXPECT_EQ(doc().undoManager()->undoActionName(), tr("KLLOC_UNDO_NEW_ENFANT"));
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_FALSE(exists(enfant));
    // The couple's union outlives the undo, and linking the child made no second one.
    EXPECT_EQ(KLFamilyFileFixture::scalar(familyConnection(), "SELECT COUNT(*) FROM Unions"), "1");
}

TEST_F(MyDocumentLiensParenteTest, AChildWithoutSelectedSpouseKeepsHisOtherParentAfterAQuestion)
{
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    const qint64 anne = person("Anne", KLIndividu::kSexeFeminin);
    const qint64 jacques = person("Jacques", KLIndividu::kSexeMasculin);
    // The "%1 %2" in the name catches a message built by chained replacements: a second pass would
    // take the marks inside the inserted name for places to fill.
    const qint64 enfant = person("Léa %1 %2", KLIndividu::kSexeFeminin);
    setParents(enfant, jacques, anne);
    centre(paul);

    // Declined: nothing changes.
    alerts.answer(KLAlertButton::Alternate);
    picked(11, enfant);
    ASSERT_EQ(alerts.requests.size(), 1);
    const QString name = KLIndividu(enfant, &doc()).strNomPrenomsWithPrefsOrder(true);
    EXPECT_EQ(alerts.requests[0].messageText,
        KLFamilyFileAlerts::withArguments(tr("KLLOC_ALERT_NEWCHILD_WITH_PARENTS_MESS"), { name }));
    EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("Léa %1 %2")));
    EXPECT_EQ(father(enfant), jacques);
    // A refusal closes the window's group too; left open, it would swallow the next command.
    EXPECT_TRUE(doc().undoManager()->beginEqualsEnd());

    // Accepted: the centre person replaces the father, the mother stays.
    alerts.answer(KLAlertButton::Default);
    picked(11, enfant);
    // Paul is a man, so he takes the father's place, and Jacques is the one replaced.
    EXPECT_EQ(father(enfant), paul);
    EXPECT_EQ(mother(enfant), anne);
}

// --- The rule against being one's own ancestor ----------------------------------------------

TEST_F(MyDocumentLiensParenteTest, APickedOrDroppedDescendantIsRefusedAsAncestor)
{
    const qint64 grandpere = person("Grand-père", KLIndividu::kSexeMasculin);
    const qint64 pere = person("Père", KLIndividu::kSexeMasculin);
    const qint64 fils = person("Fils", KLIndividu::kSexeMasculin);
    // The line runs from Fils to Père to Grand-père; each attempt below would close it into a
    // ring.
    setParents(pere, grandpere, 0);
    setParents(fils, pere, 0);
    const qint64 autre = person("Autre", KLIndividu::kSexeMasculin);
    setParents(grandpere, 0, 0);

    // Picked: the grandson as father of his grandfather.
    centre(grandpere);
    // Accepting this would make Grand-père his own ancestor, by way of Fils and Père.
    picked(2, fils);
    EXPECT_EQ(father(grandpere), 0);
    ASSERT_EQ(messages(), QStringList { tr("KLLOC_ALERT_LIEN_RECURSIF_MESS") });
    // The explanation names the would-be child first and the refused ancestor second.
    const QString names = KLFamilyFileAlerts::withArguments(tr("KLLOC_ALERT_LIEN_RECURSIF_INFO"),
        { KLIndividu(grandpere, &doc()).strNomPrenomsWithPrefsOrder(true),
            KLIndividu(fils, &doc()).strNomPrenomsWithPrefsOrder(true) });
    EXPECT_EQ(alerts.requests[0].informativeText, names);
    EXPECT_TRUE(doc().undoManager()->beginEqualsEnd());

    // Dropped as the paternal grandfather of his own son.
    alerts.requests.clear();
    centre(fils);
    doc().setDidLinkExistingIndi(true);
    // A drop does not pass through the window's return, so the existing-person flag is set by hand
    // before it and cleared after. Role 6 targets the father of the centre person, here Père, who
    // must keep Grand-père.
    doc().addLien(fils, 6);
    doc().setDidLinkExistingIndi(false);
    EXPECT_EQ(father(pere), grandpere);
    EXPECT_EQ(messages(), QStringList { tr("KLLOC_ALERT_LIEN_RECURSIF_MESS") });

    // Picked as a child of his own grandson.
    alerts.requests.clear();
    centre(fils);
    // Here the picked person is the child and the centre person the parent, so the ancestry has to
    // be walked from the centre person upwards, the other way round from role 2.
    picked(11, grandpere);
    EXPECT_EQ(father(grandpere), 0);
    EXPECT_EQ(messages(), QStringList { tr("KLLOC_ALERT_LIEN_RECURSIF_MESS") });

    // Someone else passes.
    alerts.requests.clear();
    centre(grandpere);
    picked(2, autre);
    EXPECT_EQ(father(grandpere), autre);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentLiensParenteTest, ALoopOfParentsInDamagedDataEndsTheAncestryWalk)
{
    const qint64 x = person("X", KLIndividu::kSexeMasculin);
    const qint64 y = person("Y", KLIndividu::kSexeMasculin);
    const qint64 z = person("Z", KLIndividu::kSexeMasculin);
    const qint64 cible = person("Cible", KLIndividu::kSexeFeminin);
    // The values are the father, then the child. After the three updates X and Y are each other's
    // father and Z is a son of X.
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET CodePere = ? WHERE CodeID = ?"), { x, y }));
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET CodePere = ? WHERE CodeID = ?"), { y, x }));
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET CodePere = ? WHERE CodeID = ?"), { x, z }));
    centre(cible);
    // The walk up from Z goes X, Y, X, Y and so on; it can end only by noticing people already
    // visited. Cible is not among them, so the link is allowed.
    picked(2, z);
    EXPECT_EQ(father(cible), z);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// --- The offers ---------------------------------------------------------------------------

TEST_F(MyDocumentLiensParenteTest, TheNewFathersWifeIsOfferedAsMotherUnlessShePassesTheRules)
{
    const qint64 enfant = person("Léa", KLIndividu::kSexeFeminin);
    const qint64 pere = person("Jean", KLIndividu::kSexeMasculin);
    const qint64 femme = person("Rose", KLIndividu::kSexeFeminin);
    const qint64 fille = person("Petite", KLIndividu::kSexeFeminin);
    ASSERT_GT(doc().addUnionForIndi(KLIndividu(pere, &doc()), femme), 0);
    // A second wife who descends from the child is never offered.
    ASSERT_GT(doc().addUnionForIndi(KLIndividu(pere, &doc()), fille), 0);
    // Petite is now Léa's daughter. As Léa's mother she would be her own grandmother, so of Jean's
    // two wives just Rose may be proposed.
    setParents(fille, 0, enfant);
    centre(enfant);
    alerts.answer(KLAlertButton::Default);
    picked(2, pere);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText,
        KLFamilyFileAlerts::withArguments(tr("KL_LOC_ALERT_IS_MERE_OF_CHILD"),
            { KLIndividu(femme, &doc()).strNomPrenomsDatesCourtes(true),
                KLIndividu(enfant, &doc()).strNomPrenomsDatesCourtes(true) }));
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(alerts.requests[0].defaultButton, tr("KLLOC_OUI_CAP"));
    EXPECT_EQ(father(enfant), pere);
    EXPECT_EQ(mother(enfant), femme);

    // A child who already has both parents is asked nothing.
    alerts.requests.clear();
    const qint64 autrePere = person("Marc", KLIndividu::kSexeMasculin);
    ASSERT_GT(doc().addUnionForIndi(KLIndividu(autrePere, &doc()), fille), 0);
    // Léa is still in the centre. Replacing Jean raises no question, unlike role 11, where a child
    // who already has parents is confirmed first.
    picked(2, autrePere);
    EXPECT_EQ(father(enfant), autrePere);
    EXPECT_EQ(mother(enfant), femme);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentLiensParenteTest, SiblingsAreOfferedTheNewParentOnceAndNeverAParentOfUnknownSex)
{
    const qint64 mere = person("Anne", KLIndividu::kSexeFeminin);
    const qint64 lea = person("Léa", KLIndividu::kSexeFeminin);
    const qint64 tom = person("Tom", KLIndividu::kSexeMasculin);
    const qint64 zoe = person("Zoé", KLIndividu::kSexeFeminin);
    setParents(lea, 0, mere);
    setParents(tom, 0, mere);
    setParents(zoe, 0, mere);
    centre(lea);

    // Tom declines, Zoé accepts; each is asked once although the linking and
    // the return both look at the siblings.
    alerts.answer(KLAlertButton::Alternate);
    alerts.answer(KLAlertButton::Default);
    const qint64 jean = typed(2, "Jean", KLIndividu::kSexeMasculin);
    const QStringList asked = messages();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Tom")));
    EXPECT_TRUE(asked[1].contains(QStringLiteral("Zoé")));
    EXPECT_EQ(father(lea), jean);
    EXPECT_EQ(father(tom), 0);
    EXPECT_EQ(father(zoe), jean);

    // The next command asks Tom again.
    alerts.requests.clear();
    alerts.answer(KLAlertButton::Alternate);
    // Léa and Zoé have Jean as father by now, so Tom is the one person left to ask.
    doc().checkFratrieApresAddLienParent(jean, lea);
    EXPECT_EQ(alerts.requests.size(), 1);

    // A parent of undetermined sex is offered to nobody.
    alerts.requests.clear();
    centre(tom);
    // Without a known sex it cannot be decided whether the place to fill is the father's or the
    // mother's.
    doc().checkFratrieApresAddLienParent(person("Camille", KLIndividu::kSexeIndetermine), tom);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentLiensParenteTest, ANewSpouseIsOfferedAsParentOfTheChildrenLackingOne)
{
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    const qint64 k1 = person("Kim", KLIndividu::kSexeMasculin);
    const qint64 k2 = person("Léo", KLIndividu::kSexeMasculin);
    const qint64 anne = person("Anne", KLIndividu::kSexeFeminin);
    setParents(k1, paul, 0);
    setParents(k2, paul, anne);
    centre(paul);
    // The window makes the union, then returns.
    doc().setNewIndiType(10);
    // The steps of typed() are written out because the union must be made between saving the
    // person and the return.
    doc().undoManager()->beginUndoGrouping();
    KLIndividu julie(&doc());
    julie.setCodeNom(1);
    julie.setPrenoms(QStringLiteral("Julie"));
    julie.setSexe(KLIndividu::kSexeFeminin);
    ASSERT_TRUE(klShown(julie.saveIndividuWithUndo()));
    const qint64 unionID = doc().addUnion(julie.codeID());
    ASSERT_GT(unionID, 0);
    // Making the union asks nothing yet; the offer comes with the return, once the union's
    // identifier is handed over.
    EXPECT_TRUE(alerts.requests.isEmpty());
    alerts.answer(KLAlertButton::Default);
    doc().didChooseNewIndi(julie.codeID(), unionID, true);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("Kim")));
    EXPECT_EQ(mother(k1), julie.codeID());
    // Léo already has a mother, so he is neither asked about nor changed.
    EXPECT_EQ(mother(k2), anne);
    EXPECT_TRUE(doc().undoManager()->beginEqualsEnd());
}

// --- Consistency and numbering ------------------------------------------------------------

TEST_F(MyDocumentLiensParenteTest, AFailingCheckAfterALinkBringsANoticeThatOpensTheCheck)
{
    // Neither double is handed to the document: they take effect by being constructed, so they
    // must exist before the link is made.
    KLCoherenceRulesDouble rules;
    KLScriptedWarningPresenter warnings;
    int opened = 0;
    doc().setConsistencyCheckOpener([&opened] { ++opened; });
    const qint64 lea = person("Léa", KLIndividu::kSexeFeminin);
    const qint64 paul = person("Paul", KLIndividu::kSexeMasculin);
    const qint64 jean = person("Jean", KLIndividu::kSexeMasculin);
    // The failure is placed on the child's own father group, not on the new father's record.
    rules.setFailing(lea, Group::Pere);
    centre(lea);
    picked(2, jean);
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message, tr("KLLOC_COHERENCE_GROWL_ERREUR_PERE"));
    EXPECT_EQ(warnings.warnings[0].title, tr("KLLOC_COHERENCE_GROWL_TITLE"));
    ASSERT_TRUE(warnings.warnings[0].clickContext);
    // Runs what a click on the notice would run; the opener set above counts it instead of opening
    // a window.
    warnings.warnings[0].clickContext();
    EXPECT_EQ(opened, 1);

    // A child: only when the children held before the link and not after.
    warnings.warnings.clear();
    // True means the check holds. It fails for Paul's children as soon as one person has him as
    // father. With Kim the count goes from 0 to 1, so the check held before and fails after, and a
    // notice appears. With Max it had already failed at 1, so there is none.
    rules.setJudge([paul](MyDocument *document, qint64 codeID, Group group) {
        return !(codeID == paul && group == Group::Enfants
            && KLFamilyFileFixture::scalar(document->connection(),
                   QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodePere = %1").arg(paul))
                != QStringLiteral("0"));
    });
    centre(paul);
    const qint64 kim = person("Kim", KLIndividu::kSexeMasculin);
    picked(11, kim);
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message, tr("KLLOC_COHERENCE_GROWL_ERREUR_ENFANT"));
    warnings.warnings.clear();
    picked(11, person("Max", KLIndividu::kSexeMasculin));
    EXPECT_TRUE(warnings.warnings.isEmpty());
}

TEST_F(MyDocumentLiensParenteTest, ALinkTouchingASosaHolderNumbersTheFileAgain)
{
    const qint64 anne = person("Anne", KLIndividu::kSexeFeminin);
    const qint64 seul = person("Seul", KLIndividu::kSexeFeminin);
    doc().calculSosaWithDeCujusID(anne);
    doc().WaitUntilCalculSosaFinish();
    // Waits before every read, since a link may have started a new computation. A person without a
    // number reads as 0, because a missing value converts to 0.
    const auto sosa = [this](qint64 codeID) {
        doc().WaitUntilCalculSosaFinish();
        return doc().numSosaForIndiId(codeID, doc().deCujusID()).value("NumSosa").toLongLong();
    };
    centre(anne);
    const qint64 pere = typed(2, "Jean", KLIndividu::kSexeMasculin);
    // A father's number is twice his child's: Anne is 1, so Jean is 2, and his own father Louis is
    // 4.
    EXPECT_EQ(sosa(pere), 2);
    const qint64 gp = typed(6, "Louis", KLIndividu::kSexeMasculin);
    EXPECT_EQ(sosa(gp), 4);
    // Nobody numbered: nothing is computed for the new father.
    centre(seul);
    // Seul is not related to the root, so her father has no number to receive.
    const qint64 autre = typed(2, "Marc", KLIndividu::kSexeMasculin);
    EXPECT_EQ(sosa(autre), 0);
}

} // namespace
