// Deleting an individual: the whole cascade over every link table, the
// children moved to the spouses who remain, the parents' single-parent
// union, undo and redo, and a person who is not in the file.
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class KLRequeteIndividusSuppressionTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    void person(qint64 id, char sexe, const QString &more = {})
    {
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (%1, 1, %2, 'P%1');"
            "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD) VALUES (%1, %1, 'P%1');")
                 .arg(id)
                 .arg(int(sexe)));
        if (!more.isEmpty())
            seed(QStringLiteral("UPDATE Individus SET %1 WHERE CodeID = %2;").arg(more).arg(id));
    }
    // Every row of the file but the identifier counter and the full-text
    // index's own segments (its content table is kept), sorted (rows put
    // back into tables without their own identifier may change place).
    QStringList rows()
    {
        QStringList all = dump(familyConnection());
        all.erase(std::remove_if(all.begin(), all.end(),
                      [](const QString &line) {
                          return line.startsWith(QStringLiteral("Preferences:"))
                              || (line.startsWith(QStringLiteral("IndividusFullText_"))
                                  && !line.startsWith(QStringLiteral("IndividusFullText_content:")));
                      }),
            all.end());
        std::sort(all.begin(), all.end());
        all << value(QStringLiteral("SELECT Num1Sosa FROM Preferences;"));
        return all;
    }
    // Rows of every link table of the file that point to no record.
    QString dangling()
    {
        const QString persons = QStringLiteral("(SELECT CodeID FROM Individus)");
        const QString owners = QStringLiteral("(SELECT CodeID FROM Individus UNION SELECT CodeID FROM Unions "
                                              "UNION SELECT CodeID FROM Evenements)");
        const QStringList checks {
            "Evenements WHERE CodeProprietaire NOT IN " + owners,
            "LiensIndividus WHERE XrefOrigine NOT IN " + owners + " OR XrefDestination NOT IN " + persons,
            "LiensSources WHERE XrefProprietaire NOT IN " + owners,
            "LiensMedias WHERE XrefProprietaire NOT IN " + owners,
            "Notes WHERE CodeProprietaire NOT IN " + owners,
            "LiensPrenoms WHERE XrefIndividu NOT IN " + persons,
            "LiensProfessionsIndi WHERE IndiPtr NOT IN " + persons,
            "LiensAdresses WHERE IndiPtr NOT IN " + persons,
            "LiensTachesIndis WHERE IndisPtr NOT IN " + persons,
            "Favoris WHERE XrefIndividu > 0 AND XrefIndividu NOT IN " + persons,
            "DoublonsExclus WHERE XrefIndividu1 NOT IN " + persons + " OR XrefIndividu2 NOT IN " + persons,
            "NumerosSosa WHERE CodeIndi NOT IN " + persons + " OR CodeDeCujus NOT IN " + persons,
            "NumerosDescendance WHERE CodeIndi NOT IN " + persons + " OR CodeIDIndiBase NOT IN " + persons,
            "IndividusFullText WHERE XrefIndividu NOT IN " + persons,
            "Individus WHERE (CodePere <> 0 AND CodePere NOT IN " + persons
                + ") OR (CodeMere <> 0 AND CodeMere "
                  "NOT IN "
                + persons
                + ") OR (CodeUnionParents <> 0 AND CodeUnionParents NOT IN (SELECT CodeID FROM Unions))",
            "Unions WHERE (Epoux <> 0 AND Epoux NOT IN " + persons + ") OR (Epouse <> 0 AND Epouse NOT IN "
                + persons + ") OR (Epoux = 0 AND Epouse = 0)",
            "Preferences WHERE Num1Sosa <> 0 AND Num1Sosa NOT IN " + persons,
        };
        QStringList found;
        for (const QString &check : checks) {
            const QString count = value(QStringLiteral("SELECT COUNT(*) FROM ") + check + QLatin1Char(';'));
            if (count != QStringLiteral("0"))
                found << check.section(QLatin1Char(' '), 0, 0) + QLatin1Char('=') + count;
        }
        return found.join(QLatin1Char(' '));
    }
    QString parents(qint64 id)
    {
        return value(
            QStringLiteral("SELECT CodePere || '|' || CodeMere || '|' || CodeUnionParents FROM Individus "
                           "WHERE CodeID = %1;")
                .arg(id));
    }

    // The person 10 with everything that can hang on a person: parents 1
    // and 2 (union 50); a wife 11 (union 70, children 20 and 21, a marriage
    // 103 witnessed by 30); its own single-parent union 71 (child 22); a
    // child 23 attached to no union; its birth 100 with a witness, a
    // citation, a media link and a note; its own citation, media link,
    // note, first-name, profession, address and task links, favourite,
    // not-duplicate marks, numbers of two numberings (one rooted at it) and
    // the file's root person; a role in the event 102 of person 30 and a
    // person link from 30.
    void seedFamily()
    {
        person(1, 'm');
        person(2, 'f');
        person(10, 'm',
            QStringLiteral(
                "CodePere = 1, CodeMere = 2, CodeUnionParents = 50, CodeMainEventNaissance = 100"));
        person(11, 'f');
        person(20, 'm', QStringLiteral("CodePere = 10, CodeMere = 11, CodeUnionParents = 70"));
        person(21, 'f', QStringLiteral("CodePere = 10, CodeMere = 11, CodeUnionParents = 70"));
        person(22, 'f', QStringLiteral("CodePere = 10, CodeUnionParents = 71"));
        person(23, 'm', QStringLiteral("CodePere = 10"));
        person(30, 'm');
        person(31, 'f');
        seed(QStringLiteral(
            "UPDATE Preferences SET NextID = 1000, Num1Sosa = 10;"
            "UPDATE Individus SET NombreEnfants = 1 WHERE CodeID IN (1, 2);"
            "UPDATE Individus SET NombreEnfants = 4, NombreUnions = 1 WHERE CodeID = 10;"
            "UPDATE Individus SET NombreEnfants = 2, NombreUnions = 1 WHERE CodeID = 11;"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, NombreEnfants) VALUES (50, 1, 2, 1), (70, 10, 11, "
            "2), "
            "(71, 10, 0, 1);"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, NombreTemoins) VALUES "
            "(100, 10, 4, 2400000, 1), (101, 10, 12, 0, 0), (102, 30, 4, 2401000, 1), (103, 70, 61, 2402000, "
            "1);"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES "
            "(110, 100, 30, 101), (111, 102, 10, 101), (112, 30, 10, 3), (113, 103, 30, 101);"
            "INSERT INTO Sources (CodeID, Titre) VALUES (300, 'Registre');"
            "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES (120, 300, 100), (121, "
            "300, 10);"
            "INSERT INTO Medias (CodeID, FileName) VALUES (310, 'a.jpg');"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (130, 310, 100), (131, "
            "310, 10);"
            "INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (140, 100, 'birth'), (141, 10, 'own');"
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD) VALUES (320, 'Jean', 'JEAN');"
            "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES (150, 10, 320, 1);"
            "INSERT INTO Professions (CodeID, NomProfession) VALUES (330, 'Forgeron');"
            "INSERT INTO LiensProfessionsIndi (CodeID, IndiPtr, ProfessionPtr) VALUES (151, 10, 330);"
            "INSERT INTO Favoris (CodeID, XrefIndividu) VALUES (152, 10), (153, -1), (154, 30);"
            "INSERT INTO Adresses (CodeID, Ville) VALUES (400, 'Lyon');"
            "INSERT INTO LiensAdresses (IndiPtr, AdressePtr) VALUES (10, 400), (30, 400);"
            "INSERT INTO Taches (CodeID) VALUES (500);"
            "INSERT INTO LiensTachesIndis (TachePtr, IndisPtr) VALUES (500, 10), (500, 30);"
            "INSERT INTO DoublonsExclus (XrefIndividu1, XrefIndividu2) VALUES (10, 30), (31, 10), (30, 31);"
            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (10, 1, 10), (1, 2, 10), (10, "
            "2, 30), "
            "(30, 1, 30);"
            "INSERT INTO NumerosDescendance (CodeIndi, NumDescendance, CodeIDIndiBase) VALUES (10, '1', 10), "
            "(20, '1.1', 10), (30, '1', 30);"));
    }
};

TEST_F(KLRequeteIndividusSuppressionTest, DeletingAPersonLeavesNothingDanglingAndUndoPutsEverythingBack)
{
    seedFamily();
    klEndTurn();
    ASSERT_EQ(dangling(), QString());
    const QStringList before = rows();
    KLUndoManager &undo = *doc().undoManager();

    ASSERT_TRUE(KLRequeteIndividus(&doc()).deleteIndividu(10, true).ok());
    klEndTurn();
    EXPECT_EQ(dangling(), QString());
    // The wife keeps the couple's children in a single-parent union of her
    // own; the children of the person alone, or of no union, lose it.
    const QString wifeUnion
        = value(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = 0 AND Epouse = 11;"));
    EXPECT_NE(wifeUnion, QStringLiteral("<none>"));
    EXPECT_EQ(parents(20), QStringLiteral("0|11|") + wifeUnion);
    EXPECT_EQ(parents(21), QStringLiteral("0|11|") + wifeUnion);
    EXPECT_EQ(parents(22), QStringLiteral("0|0|0"));
    EXPECT_EQ(parents(23), QStringLiteral("0|0|0"));
    // The parents' two-parent union stays, with one child less.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT Epoux || '|' || Epouse || '|' || NombreEnfants FROM Unions WHERE CodeID = 50;")),
        QStringLiteral("1|2|0"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Individus WHERE CodeID = 1;")), QStringLiteral("0"));
    // What others hold stays: the witnessed event (its witness count
    // follows), the address, the task, the other person's marks and
    // numbering, the media and the source.
    EXPECT_EQ(value(QStringLiteral("SELECT NombreTemoins FROM Evenements WHERE CodeID = 102;")),
        QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Adresses;")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Taches;")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM DoublonsExclus;")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeIndi) FROM NumerosSosa;")), QStringLiteral("30"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeIndi) FROM NumerosDescendance;")),
        QStringLiteral("30"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Medias;"))
            + value(QStringLiteral("SELECT COUNT(*) FROM Sources;")),
        QStringLiteral("11"));
    EXPECT_EQ(value(QStringLiteral("SELECT Num1Sosa FROM Preferences;")), QStringLiteral("0"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM IndividusFullText WHERE IndividusFullText MATCH 'P10';")),
        QStringLiteral("0"));

    // One undo puts every row and column back; the redo takes them again.
    ASSERT_TRUE(undo.canUndo());
    undo.undo();
    klEndTurn();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM IndividusFullText WHERE IndividusFullText MATCH 'P10';")),
        QStringLiteral("1"));
    ASSERT_TRUE(undo.canRedo());
    undo.redo();
    klEndTurn();
    EXPECT_EQ(dangling(), QString());
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = 10;")), QStringLiteral("0"));
}

TEST_F(KLRequeteIndividusSuppressionTest, TheParentsSingleParentUnionGoesWithItsLastChild)
{
    person(3, 'f');
    person(40, 'm', QStringLiteral("CodeMere = 3, CodeUnionParents = 60"));
    person(41, 'f', QStringLiteral("CodeMere = 3, CodeUnionParents = 60"));
    seed(QStringLiteral("UPDATE Preferences SET NextID = 1000;"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (60, 0, 3);"));
    KLRequeteIndividus requete(&doc());
    ASSERT_TRUE(requete.deleteIndividu(40, false).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = 60;")), QStringLiteral("1"));
    ASSERT_TRUE(requete.deleteIndividu(41, false).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = 60;")), QStringLiteral("0"));
    EXPECT_EQ(dangling(), QString());
    EXPECT_FALSE(doc().undoManager()->canUndo());
}

TEST_F(KLRequeteIndividusSuppressionTest, AFailureHalfwayLeavesTheFileAsItWasAndRegistersNoUndo)
{
    seedFamily();
    klEndTurn();
    const QStringList before = rows();
    // The unions are deleted after the person's own rows: refusing the
    // deletion of a union fails the cascade in its middle.
    seed(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE DELETE ON Unions BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    const auto deleted = KLRequeteIndividus(&doc()).deleteIndividu(10, true);
    EXPECT_FALSE(deleted.ok());
    seed(QStringLiteral("DROP TRIGGER refuse;"));
    klEndTurn();
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(doc().undoManager()->canUndo());
}

TEST_F(KLRequeteIndividusSuppressionTest, APersonNotInTheFileIsRefusedAndNothingChanges)
{
    seedFamily();
    const QStringList before = rows();
    const auto deleted = KLRequeteIndividus(&doc()).deleteIndividu(999, true);
    ASSERT_FALSE(deleted.ok());
    EXPECT_EQ(deleted.error().code, KLErrorCode::RecordDeleted);
    EXPECT_EQ(rows(), before);
}

} // namespace
