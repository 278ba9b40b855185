// The root person commands of the document and the doors to its numbering,
// on a small family: Anne (the root), her father François and her mother
// Marthe, and Paul, her father's father, added later.
#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QMutexLocker>
#include <QObject>

namespace
{

// Stands in for the window part that shows the centre person. A test chooses that person through
// centre, and each load the document asks for is written to loads as the id followed by "keep" or
// "reset", so one string comparison checks both arguments.
class FakeNavigation : public KLCentrePersonNavigation
{
public:
    qint64 indiCentralCodeID() const override { return centre; }
    void loadPCWithCodeID(qint64 codeID, bool keepSelection) override
    {
        loads << QStringLiteral("%1 %2").arg(codeID).arg(keepSelection ? "keep" : "reset");
    }
    void removeIndiFromHisto(qint64, qint64) override { }

    qint64 centre = 0;
    QStringList loads;
};

// Each test starts with Anne as the stored, fully numbered root and the change counter at 0, so a
// test can read changes() as an absolute count. The tests drive the document's commands and then
// look at the queued alerts, the recorded loads and the database.
class MyDocumentSosaTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The document is handed the address of a member of this fixture, so TearDown has to take
        // it back before the member goes away.
        doc().setCentrePersonNavigation(&navigation);
        anne = klNewPerson(doc(), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        francois = klNewPerson(doc(), QStringLiteral("François"), KLIndividu::kSexeMasculin);
        marthe = klNewPerson(doc(), QStringLiteral("Marthe"), KLIndividu::kSexeFeminin);
        setParents(anne, francois, marthe);
        number(anne);
        // The stored root is checked here because the numbering itself is what stores it; a
        // failure at this point means the tests below have no valid starting state.
        ASSERT_EQ(doc().deCujusID(), anne);
        klEndTurn();
        // Reset last, once the people exist and the numbering is over, so that what the
        // preparation counted does not show up in changes().
        doc().undoManager()->resetCompteur();
    }
    void TearDown() override
    {
        doc().setCentrePersonNavigation(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    // Writes the two links straight into the table, with 0 for an unknown parent. No numbering is
    // started, so the numbers stay as they were until a test asks for a new run.
    void setParents(qint64 child, qint64 father, qint64 mother)
    {
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ? WHERE CodeID = ?"),
            { QVariant::fromValue(father), QVariant::fromValue(mother), QVariant::fromValue(child) }));
    }
    // Numbers from the root and waits for the end.
    void number(qint64 root)
    {
        doc().calculSosaWithDeCujusID(root);
        doc().WaitUntilCalculSosaFinish();
    }
    // The number is read relative to the root stored at that moment, not to a fixed person.
    // Someone without a number gives 0, since a missing value converts to 0.
    qint64 sosa(qint64 person)
    {
        return doc()
            .numSosaForIndiId(person, doc().deCujusID())
            .value(QStringLiteral("NumSosa"))
            .toLongLong();
    }
    qint64 changes() { return doc().undoManager()->compteur(); }

    FakeNavigation navigation;
    qint64 anne = 0, francois = 0, marthe = 0;
};

TEST_F(MyDocumentSosaTest, ANameHoldingPercentSignsIsShownAsItIs)
{
    const qint64 odd = klNewPerson(doc(), QStringLiteral("Jean %1 %2 %@ 100%"), KLIndividu::kSexeMasculin);
    navigation.centre = odd;
    // The answer is queued before the command runs. Declining is enough here, because the wording
    // of the question is all that is looked at.
    alerts.answer(KLAlertButton::Alternate);
    doc().changeDeCujus();
    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &asked = alerts.requests[0];
    EXPECT_EQ(asked.style, KLAlertRequest::Style::Informational);
    EXPECT_EQ(asked.messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_CHANGE_DECUJUS_MESS")));
    EXPECT_EQ(asked.alternateButton, KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")));
    EXPECT_TRUE(asked.otherButton.isEmpty());

    const QString name = KLIndividu(odd, &doc()).strNomPrenomsWithPrefsOrder(true);
    ASSERT_TRUE(name.contains(QStringLiteral("Jean %1 %2 %@ 100%")));
    const QString wording
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_CHANGE_DECUJUS_INFO"));
    // The expected text is cut and joined by hand instead of using QString::arg, as the name
    // itself contains "%1" and "%2" and must come through untouched. The marker is two characters
    // long, hence the at + 2 below.
    const qsizetype at = wording.indexOf(QStringLiteral("%1"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(asked.informativeText, wording.left(at) + name + wording.mid(at + 2));
}

TEST_F(MyDocumentSosaTest, ConfirmingCountsOneChangeAndTheNewRootIsStoredOnceNumbered)
{
    navigation.centre = francois;
    // Refused: nothing is counted or numbered.
    alerts.answer(KLAlertButton::Alternate);
    doc().changeDeCujus();
    // Waiting even after a refusal matters: a numbering started by mistake would otherwise still
    // be running when the root is read, and the check would pass.
    doc().WaitUntilCalculSosaFinish();
    EXPECT_EQ(changes(), 0);
    EXPECT_EQ(doc().deCujusID(), anne);
    // A father has twice the number of his child, so François is 2 while Anne is 1.
    EXPECT_EQ(sosa(francois), 2);

    {
        // While the numbering cannot write, the former root is the stored one.
        QMutexLocker hold(&doc().documentLock());
        alerts.answer(KLAlertButton::Default);
        doc().changeDeCujus();
        EXPECT_EQ(changes(), 1) << "counted at once";
        EXPECT_EQ(doc().deCujusID(), anne);
    }
    // The wait comes after the block has released the lock, because the numbering needs that lock
    // to write its result.
    doc().WaitUntilCalculSosaFinish();
    klEndTurn();
    EXPECT_EQ(doc().deCujusID(), francois);
    EXPECT_EQ(sosa(francois), 1);
    EXPECT_EQ(changes(), 1) << "the numbering itself counts nothing";
    // One question was refused and one confirmed. The count must stay at 2 through the two silent
    // calls that follow.
    EXPECT_EQ(alerts.requests.size(), 2);

    // The centre person is the root person now, or there is none: no question.
    doc().changeDeCujus();
    navigation.centre = 0;
    doc().changeDeCujus();
    EXPECT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(changes(), 1);
}

TEST_F(MyDocumentSosaTest, NoCommandRunsWhileAnEntryWindowIsFakeModal)
{
    QObject entry;
    // The modal window is a global setting that points to a local object. It is cleared before the
    // first ASSERT, which could leave the test early and keep a dangling pointer for the tests
    // after it.
    KLFauxModal::setModalWindow(&entry);
    navigation.centre = francois;
    doc().changeDeCujus();
    doc().afficheDeCujus();
    KLFauxModal::setModalWindow(nullptr);
    ASSERT_EQ(alerts.requests.size(), 2);
    for (const KLAlertRequest &shown : std::as_const(alerts.requests))
        EXPECT_EQ(shown.messageText,
            KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ALERT_SAISIE_EN_COURS")));
    doc().WaitUntilCalculSosaFinish();
    EXPECT_EQ(doc().deCujusID(), anne);
    EXPECT_EQ(changes(), 0);
    EXPECT_TRUE(navigation.loads.isEmpty());
}

TEST_F(MyDocumentSosaTest, ShowingTheRootPersonLoadsItUnlessLeavingIsRefused)
{
    navigation.centre = francois;
    bool refuse = true;
    // The handler answers true to forbid leaving the current person. It reads refuse by reference,
    // so changing the variable is enough to allow the second attempt, and the handler must be
    // removed before the variable goes out of scope.
    doc().setCancelLeaveHandler([&refuse] { return refuse; });
    doc().afficheDeCujus();
    EXPECT_TRUE(navigation.loads.isEmpty());
    refuse = false;
    doc().afficheDeCujus();
    EXPECT_EQ(navigation.loads, QStringList { QStringLiteral("%1 reset").arg(anne) });
    doc().setCancelLeaveHandler({});

    // A file without a root person: nothing to show.
    ASSERT_TRUE(familyConnection()->executeUpdate(QStringLiteral("UPDATE Preferences SET Num1Sosa = 0")));
    navigation.loads.clear();
    doc().afficheDeCujus();
    EXPECT_TRUE(navigation.loads.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentSosaTest, RenumberingKeepsTheStoredRootAndCountsNothing)
{
    const qint64 paul = klNewPerson(doc(), QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
    setParents(francois, paul, 0);
    // Paul is linked but no numbering has run since, so he has no number yet.
    EXPECT_EQ(sosa(paul), 0);
    const qint64 before = changes();
    doc().notifChangeShowNumeroSosa();
    doc().WaitUntilCalculSosaFinish();
    EXPECT_EQ(doc().deCujusID(), anne);
    // Paul is the father of number 2, which makes him 2 x 2 = 4.
    EXPECT_EQ(sosa(paul), 4);
    EXPECT_EQ(changes(), before);
    // The numbers in use are 1, 2, 3 and 4. After 1 comes François (2), before 4 comes Marthe (3),
    // and after 4 there is nobody, which is reported as 0.
    EXPECT_EQ(doc().nextSosaForNumSosa(1, anne), francois);
    EXPECT_EQ(doc().previousSosaForNumSosa(4, anne), marthe);
    EXPECT_EQ(doc().nextSosaForNumSosa(4, anne), 0);

    // Without a root person nothing is numbered.
    ASSERT_TRUE(familyConnection()->executeUpdate(QStringLiteral("UPDATE Preferences SET Num1Sosa = 0")));
    // The old numbers are removed first, so that a count of 0 after the run shows that it wrote
    // none.
    ASSERT_TRUE(familyConnection()->executeUpdate(QStringLiteral("DELETE FROM NumerosSosa")));
    doc().notifChangeShowNumeroSosa();
    doc().WaitUntilCalculSosaFinish();
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM NumerosSosa")), QStringLiteral("0"));
    EXPECT_EQ(doc().deCujusID(), 0);
}

} // namespace
