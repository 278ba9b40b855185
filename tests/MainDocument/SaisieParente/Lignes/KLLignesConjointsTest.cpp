// The spouse rows: presets, the spouse and union made at completion, and
// the removal of a union with or without its spouse.
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/SaisieParente/Lignes/KLLignesFixture.h"

#include <gtest/gtest.h>

namespace
{

// A test here starts a spouse row with addUnion or ajoutLigneUnion, fills it through typed,
// completes it with leaveRow, then reads the new ids from etat(). The fixture centres on Jean,
// whose listed unions are 10 (index 0) and 30 (index 1).
class KLLignesConjointsTest : public KLLignesFixture
{
protected:
    QString unionOf(qint64 unionID)
    {
        // Joining the three columns lets one comparison check both sides and the type: husband 1,
        // wife 3 and type 0 read "1 3 0". In SQL, || gives NULL as soon as one operand is NULL, so
        // all three columns must be filled.
        return sql(
            QStringLiteral("SELECT Epoux || ' ' || Epouse || ' ' || TypeUnion FROM Unions WHERE CodeID = %1")
                .arg(unionID));
    }
};

TEST_F(KLLignesConjointsTest, ASpouseRowStartsAfterTheUnionsWithTheOppositeSex)
{
    KLUserDefaults::standardUserDefaults().setInteger(2, QStringLiteral("KLPrefsDefaultEventUnion"));
    // The add button asks the document, which starts the row.
    lignes().addUnion();
    ASSERT_TRUE(etat().creationUnionEnCours);
    const QVariantMap &values = etat().tempParams;
    // Jean has two listed unions, so the new row is the third: "ordre" counts from 1 and gives 3,
    // while the selected row below counts from 0 and gives 2.
    EXPECT_EQ(values.value(QStringLiteral("ordre")).toString(), QStringLiteral("3"));
    EXPECT_EQ(
        values.value(QStringLiteral("sexe")).toString(), KLIndividu::stringBySexe(KLIndividu::kSexeFeminin));
    EXPECT_EQ(values.value(QStringLiteral("typeEventUnion")).toInt(), 2);
    EXPECT_EQ(values.value(QStringLiteral("typeUnion")).toInt(), 0);
    EXPECT_FALSE(values.contains(QStringLiteral("nom")));
    EXPECT_EQ(host().selectedRow(KLSaisieParenteTable::conjoints), 2);
    // The host writes table, row and column name, so this says that editing opened on the surname
    // cell of the new row.
    EXPECT_TRUE(host().calls.contains(QStringLiteral("edit 1 2 nom")));
    // The preference lives outside the document, so the 2 would otherwise carry over into tests
    // that run later.
    KLUserDefaults::standardUserDefaults().setInteger(0, QStringLiteral("KLPrefsDefaultEventUnion"));
}

TEST_F(KLLignesConjointsTest, TheNewSpouseIsHusbandOrWifeByTheSexOfTheCentrePerson)
{
    struct Case {
        qint64 centre;
        const char *date;
        qint64 lieu;
        // Husband, wife (the new spouse as "new") and the union's events.
        const char *couple;
        const char *events;
    };
    // A male centre person is the husband and a female one the wife. Jean with spouse N gives "1 N
    // 0", and Marie gives "N 3 0". A date or a place is enough for an event: "61:1920:0" has a
    // date without a place, "61::70" a place without a date.
    const QList<Case> cases {
        { jean, "1920", 0, "1 new 0", "61:1920:0" },
        { marie, "", lyon, "new 3 0", "61::70" },
        // No date and no place: the union alone, of the type chosen in the row.
        { sophie, "", 0, "new 8 5", "" },
    };
    // The cases share one document. Each ends by undoing its own creation, so the next one finds
    // the seeded family again.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.centre);
        centreOn(c.centre);
        lignes().ajoutLigneUnion();
        typed(QStringLiteral("nom"), QStringLiteral("Blanc"));
        typed(QStringLiteral("prenoms"), QStringLiteral("Dominique"));
        typed(QStringLiteral("date"), QString::fromLatin1(c.date));
        typed(QStringLiteral("lieu"), c.lieu);
        if (c.centre == sophie)
            typed(QStringLiteral("typeUnion"), 5);
        // Read before the row is completed, so that the lookup further down uses this row's number
        // whatever completion does to the counter.
        const quint64 creation = etat().cptDicBool;
        leaveRow();
        klEndTurn();

        const qint64 conjoint = etat().lastCreatedIndiID;
        const qint64 unionID = etat().lastCreatedUnionID;
        // Seeded persons have ids 1 to 9, so a larger id proves that a person was created. The
        // queries below depend on it, hence an ASSERT.
        ASSERT_GT(conjoint, seeded);
        EXPECT_EQ(unionOf(unionID),
            QString::fromLatin1(c.couple).replace(QStringLiteral("new"), QString::number(conjoint)));
        EXPECT_EQ(eventsOf(unionID), QString::fromLatin1(c.events));
        EXPECT_EQ(column(conjoint, QStringLiteral("Sexe")),
            c.centre == jean ? QStringLiteral("102") : QStringLiteral("109"));
        EXPECT_TRUE(etat().dicBoolNewIndiAfterNewLine.value(creation));
        EXPECT_EQ(nav().selectedUnion() ? nav().selectedUnion()->codeID() : 0, unionID);
        // Sophie's union is made without an event, so there is no marriage event to look for in
        // her case.
        if (!QString::fromLatin1(c.events).isEmpty()) {
            EXPECT_GT(KLUnion(unionID, &doc()).mainEventMariageID(), 0);
        }
        EXPECT_EQ(undo().undoActionName(), text("KLLOC_UNDO_NEW_CONJOINT"));
        // One undo takes the spouse, the union and its event away.
        undo().undo();
        klEndTurn();
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = %1").arg(unionID)), 0);
        EXPECT_EQ(
            number(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(conjoint)), 0);
        // With no events left, group_concat yields NULL. Qt treats a null and an empty string as
        // equal, so this holds for either.
        EXPECT_EQ(eventsOf(unionID), QString());
    }
}

TEST_F(KLLignesConjointsTest, TheNewSpouseIsOfferedOnceToEachChildWithoutAMother)
{
    ASSERT_EQ(doc().newIndiType(), 16) << "no new-person window has opened in this document";
    lignes().ajoutLigneUnion();
    typed(QStringLiteral("nom"), QStringLiteral("Blanc"));
    // The answers are queued before leaveRow because the questions come up while the row is being
    // completed. Paul and Léa already have mothers, which leaves Luc and Alice and makes two
    // questions.
    alerts.answer(KLAlertButton::Default); // Luc: yes
    alerts.answer(KLAlertButton::Alternate); // Alice: no
    leaveRow();
    klEndTurn();
    EXPECT_EQ(alerts.requests.size(), 2);
    const qint64 conjoint = etat().lastCreatedIndiID;
    // Both sides are booleans, and they agree when exactly one child took the new mother. If both
    // did, this compares true with false; if neither did, false with true. The check therefore
    // does not depend on which child is asked about first.
    EXPECT_EQ(column(luc, QStringLiteral("CodeMere")).toLongLong() == conjoint,
        column(alice, QStringLiteral("CodeMere")).toLongLong() != conjoint)
        << "one of the two took the new spouse as mother";
}

TEST_F(KLLignesConjointsTest, NoSpouseRowStartsForACentrePersonOfUnknownSex)
{
    // Camille's sex is '?', so no opposite sex can be preset: the request ends in one alert and no
    // row.
    centreOn(camille);
    lignes().addUnion();
    EXPECT_FALSE(etat().creationUnionEnCours);
    EXPECT_EQ(alerts.requests.size(), 1);
}

TEST_F(KLLignesConjointsTest, AUnionWithChildrenCannotBeRemoved)
{
    // Index 0 is union 10, the one with Paul. Tag 0 removes the union alone and tag 1 the union
    // with the spouse; both must be refused with one alert.
    nav().selectUnionByIndex(0);
    for (int tag : { 0, 1 }) {
        alerts.requests.clear();
        lignes().removeUnion();
        // Calling an empty std::function throws, so the test stops here if no menu was opened.
        ASSERT_TRUE(host().menuChosen);
        host().menuChosen(tag);
        EXPECT_EQ(alerts.requests.size(), 1) << tag;
    }
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = 10")), 1);
    EXPECT_EQ(persons(), seeded);
}

TEST_F(KLLignesConjointsTest, RemovingTheUnionAndTheSpouseAsksOnceThenRemovesBoth)
{
    centreOn(marie); // her child has both parents: the new spouse is offered to nobody
    lignes().ajoutLigneUnion();
    typed(QStringLiteral("nom"), QStringLiteral("Blanc"));
    leaveRow();
    klEndTurn();
    const qint64 conjoint = etat().lastCreatedIndiID;
    const qint64 unionID = etat().lastCreatedUnionID;
    ASSERT_EQ(nav().selectedUnion()->codeID(), unionID);

    // Declined: nothing changes.
    alerts.answer(KLAlertButton::Alternate);
    lignes().removeUnion();
    host().menuChosen(1);
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = %1").arg(unionID)), 1);

    // Emptied so that the count below covers this second removal and not the declined one.
    alerts.requests.clear();
    lignes().removeUnion();
    host().menuChosen(1);
    klEndTurn();
    EXPECT_EQ(alerts.requests.size(), 1) << "no second question";
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = %1").arg(unionID)), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(conjoint)), 0);

    // The union alone: the spouse stays.
    lignes().ajoutLigneUnion();
    typed(QStringLiteral("nom"), QStringLiteral("Noir"));
    leaveRow();
    klEndTurn();
    alerts.requests.clear();
    lignes().removeUnion();
    host().menuChosen(0);
    klEndTurn();
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(
        number(
            QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = %1").arg(etat().lastCreatedUnionID)),
        0);
    // The row is asked for its own id, so a match proves that the spouse is still in the table.
    EXPECT_EQ(column(etat().lastCreatedIndiID, QStringLiteral("CodeID")),
        QString::number(etat().lastCreatedIndiID));
}

TEST_F(KLLignesConjointsTest, TheRemoveButtonCancelsTheRowBeingCreated)
{
    lignes().ajoutLigneUnion();
    typed(QStringLiteral("nom"), QStringLiteral("Blanc"));
    typed(QStringLiteral("date"), QStringLiteral("1920"));
    // While a row is being created, the same button drops that row and does not open the removal
    // menu. Nothing has been written yet, so the nine persons and four unions (10, 20, 30, 40)
    // remain.
    lignes().removeUnion();
    EXPECT_FALSE(etat().creationUnionEnCours);
    EXPECT_FALSE(host().menuChosen) << "no menu";
    EXPECT_EQ(persons(), seeded);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Unions")), 4);
}

} // namespace
