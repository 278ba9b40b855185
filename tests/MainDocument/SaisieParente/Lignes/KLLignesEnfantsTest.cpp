// The child rows and the spouse typed in a child's row.
#include "MainDocument/KLDocumentFakes.h"
#include "MainDocument/SaisieParente/Lignes/KLLignesFixture.h"

#include <gtest/gtest.h>

namespace
{

// These tests work on the children's table, with Jean as centre person unless centreOn says
// otherwise. "lit" is the 1-based number of the union a child belongs to, with 0 for none, whereas
// the navigation counts unions from 0 and uses -1 for none.
class KLLignesEnfantsTest : public KLLignesFixture
{
protected:
    QString parentsOf(qint64 codeID)
    {
        // Gives father then mother, with 0 for a missing parent: Luc reads "1 0" and Paul "1 3".
        return sql(QStringLiteral("SELECT CodePere || ' ' || CodeMere FROM Individus WHERE CodeID = %1")
                       .arg(codeID));
    }
};

TEST_F(KLLignesEnfantsTest, TheRowIsPresetFromTheSelectedUnionAndTheSexOfTheCentrePerson)
{
    struct Case {
        qint64 centre;
        int selectedUnion; // -1 none
        const char *lit;
        const char *nom;
    };
    // Jean's children get his surname with or without a union. For Marie the selected union
    // decides: with union 10 the preset is Jean's MARTIN, without a selection it is her own
    // DURAND. Sophie's only listed union is 30, yet its "lit" is "1", since the number is a
    // position in the centre person's list and not a CodeID.
    const QList<Case> cases {
        { jean, 0, "1", "MARTIN" },
        { jean, 1, "2", "MARTIN" },
        { jean, -1, "0", "MARTIN" },
        // A mother's child takes the surname of the union's spouse.
        { marie, 0, "1", "MARTIN" },
        { marie, -1, "0", "DURAND" },
        { sophie, 0, "1", "MARTIN" },
        { sophie, -1, "0", "BERNARD" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.centre).arg(c.selectedUnion).toStdString());
        centreOn(c.centre);
        nav().selectUnionByIndex(c.selectedUnion);
        lignes().ajoutLigneEnfant();
        ASSERT_TRUE(etat().creationEnfantEnCours);
        EXPECT_EQ(etat().tempParams.value(QStringLiteral("lit")).toString(), QString::fromLatin1(c.lit));
        EXPECT_EQ(etat().tempParams.value(QStringLiteral("nom")).toString(), QString::fromLatin1(c.nom));
        EXPECT_EQ(etat().tempParams.value(QStringLiteral("sexe")).toString(), QStringLiteral("?"));
        // The existing children fill rows 0 to size - 1, so the selected row is the one just after
        // them.
        EXPECT_EQ(host().selectedRow(KLSaisieParenteTable::enfants), int(nav().enfants().size()));
        // The surname is already preset, so the last thing asked of the window must be to edit the
        // first names.
        EXPECT_TRUE(host().calls.last().endsWith(QStringLiteral(" prenoms")))
            << qPrintable(host().calls.last());
        // Cancels the unfinished row, so the next case starts with none in progress.
        lignes().removeEnfant();
        EXPECT_FALSE(etat().creationEnfantEnCours);
    }
}

TEST_F(KLLignesEnfantsTest, TheChildIsLinkedToTheParentsOfItsUnion)
{
    struct Case {
        qint64 centre;
        int lit;
        const char *parents; // father, mother
        int selectedAfter; // the union selected afterwards
    };
    // For Jean, lit 2 means his second listed union, 30 with Sophie, giving parents "1 8" and
    // selected index 1. Lit 0 links the centre person alone, as father for Jean ("1 0") and as
    // mother for Marie ("0 3"), and leaves no union selected.
    const QList<Case> cases {
        { jean, 1, "1 3", 0 },
        { jean, 2, "1 8", 1 },
        { jean, 0, "1 0", -1 },
        { marie, 1, "1 3", 0 },
        { marie, 0, "0 3", -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.centre).arg(c.lit).toStdString());
        centreOn(c.centre);
        lignes().ajoutLigneEnfant();
        // Typed after the row has started, because the value must replace the preset taken from
        // the selected union.
        typed(QStringLiteral("lit"), QString::number(c.lit));
        typed(QStringLiteral("prenoms"), QStringLiteral("Sacha"));
        leaveRow();
        klEndTurn();
        const qint64 child = etat().lastCreatedIndiID;
        ASSERT_GT(child, seeded);
        EXPECT_EQ(parentsOf(child), QString::fromLatin1(c.parents));
        // 63 is the character code of '?', the preset sex.
        EXPECT_EQ(column(child, QStringLiteral("Sexe")), QStringLiteral("63")) << "the sex was not changed";
        EXPECT_EQ(nav().indexOfSelectedUnion(), c.selectedAfter);
        EXPECT_EQ(nav().selectedChild() ? nav().selectedChild()->codeID() : 0, child);
        EXPECT_EQ(undo().undoActionName(), text("KLLOC_UNDO_NEW_ENFANT"));
    }
}

TEST_F(KLLignesEnfantsTest, UndoingAChildRowRemovesTheChildAndItsLinks)
{
    // Comparing the whole table, and not just the child's row, also catches changes left behind in
    // other persons.
    const QStringList before = dumpTable(QStringLiteral("Individus"));
    lignes().ajoutLigneEnfant();
    // Ends the turn between starting and completing the row, so the row has to survive it.
    klEndTurn();
    typed(QStringLiteral("lit"), QStringLiteral("1"));
    typed(QStringLiteral("prenoms"), QStringLiteral("Sacha"));
    typed(QStringLiteral("sexe"), KLIndividu::stringBySexe(KLIndividu::kSexeFeminin));
    typed(QStringLiteral("secondaire"), true);
    typed(QStringLiteral("dateNaissance"), QStringLiteral("1950"));
    leaveRow();
    klEndTurn();
    const qint64 child = etat().lastCreatedIndiID;
    EXPECT_EQ(column(child, QStringLiteral("Sexe")), QStringLiteral("102"));
    EXPECT_EQ(eventsOf(child), QStringLiteral("4:1950:0"));

    undo().undo();
    klEndTurn();
    EXPECT_EQ(dumpTable(QStringLiteral("Individus")), before);
    undo().redo();
    klEndTurn();
    // The child is looked up by the id it had before the undo, so redo must restore the same
    // CodeID along with both parent links.
    EXPECT_EQ(parentsOf(child), QStringLiteral("1 3"));
    EXPECT_FALSE(etat().creationEnCours());
}

TEST_F(KLLignesEnfantsTest, EditingGoesOnInTheNewChildsRow)
{
    // Set up before the row is completed, so that the delayed call is held back until runAll
    // releases it.
    KLFakeDeferredCalls deferred;
    lignes().ajoutLigneEnfant();
    // The fake window does not keep track of the edited cell, so the test fills in the state that
    // tells completion where editing was.
    etat().currentTable = KLSaisieParenteTable::enfants;
    etat().currentEditedRow = 3;
    etat().currentEditedColumn = QStringLiteral("prenoms");
    typed(QStringLiteral("prenoms"), QStringLiteral("Sacha"));
    leaveRow();
    // The position is looked up by id once the child exists; editing must resume in that row, in
    // the column noted above.
    const int row = nav().indexOfChildById(etat().lastCreatedIndiID);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(deferred.delays().contains(200));
    deferred.runAll();
    EXPECT_TRUE(host().calls.contains(QStringLiteral("resume prenoms %1").arg(row)));
}

TEST_F(KLLignesEnfantsTest, ASpouseTypedByFirstNamesOnlyGetsTheDefaultSurnameAndTheOppositeSex)
{
    struct Case {
        qint64 child;
        const char *nom;
        const char *sexe;
    };
    // An empty surname stands for the default one. Paul's spouse becomes female (102) and Alice's
    // male (109).
    const QList<Case> cases {
        { paul, "", "102" },
        { alice, "Petit", "109" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.child);
        nav().selectChildById(c.child);
        lignes().ajoutConjointEnfant();
        ASSERT_TRUE(etat().creationConjointEnfantEnCours);
        typed(QStringLiteral("nomConjoint"), QString::fromLatin1(c.nom));
        typed(QStringLiteral("prenomsConjoint"), QStringLiteral("Claude"));
        const quint64 creations = etat().cptDicBool;
        leaveRow();
        klEndTurn();
        // This path leaves lastCreatedIndiID alone, as checked below, so the spouse is found as
        // the highest CodeID in the table.
        const qint64 conjoint = newest();
        const QString nom = *c.nom ? QString::fromLatin1(c.nom) : text("KLLOC_NOM_PAR_DEFAUT");
        EXPECT_EQ(KLIndividu(conjoint, &doc()).strNom().toUpper(), nom.toUpper());
        EXPECT_EQ(column(conjoint, QStringLiteral("Sexe")), QString::fromLatin1(c.sexe));
        // The husband comes first, so the child's place depends on its sex: Paul is on the left,
        // Alice on the right.
        const QString couple = c.child == paul ? QStringLiteral("%1 %2 0").arg(paul).arg(conjoint)
                                               : QStringLiteral("%1 %2 0").arg(conjoint).arg(alice);
        EXPECT_EQ(sql(QStringLiteral("SELECT Epoux || ' ' || Epouse || ' ' || TypeUnion FROM Unions WHERE "
                                     "Epoux = %1 OR Epouse = %1")
                          .arg(conjoint)),
            couple);
        EXPECT_EQ(etat().cptDicBool, creations) << "no creation number";
        EXPECT_NE(etat().lastCreatedIndiID, conjoint);
        EXPECT_EQ(undo().undoActionName(), text("KLLOC_UNDO_NEW_CONJOINT"));
        undo().undo();
        klEndTurn();
        EXPECT_EQ(
            number(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(conjoint)), 0);
    }
}

TEST_F(KLLignesEnfantsTest, ASpouseEntryWithoutNamesCreatesNothing)
{
    nav().selectChildById(paul);
    lignes().ajoutConjointEnfant();
    // Blanks count as no name. The entry closes without a person and without an undo step.
    typed(QStringLiteral("prenomsConjoint"), QStringLiteral("  "));
    leaveRow();
    EXPECT_FALSE(etat().creationConjointEnfantEnCours);
    EXPECT_EQ(persons(), seeded);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLLignesEnfantsTest, TheRemoveMenuRemovesTheLinkOrTheChild)
{
    nav().selectChildById(paul);
    lignes().removeEnfant();
    EXPECT_EQ(host().menuTitles(),
        (QStringList { text("KLLOC_MENU_SUPPR_LIEN_ENFANT"), text("KLLOC_MENU_SUPPR_ENFANT") }));
    // Tag 0 is the first title, removing the link. Jean is the centre person, so Paul loses his
    // father and keeps Marie.
    host().menuChosen(0);
    klEndTurn();
    EXPECT_EQ(parentsOf(paul), QStringLiteral("0 3")) << "the other parent stays";
}

} // namespace
