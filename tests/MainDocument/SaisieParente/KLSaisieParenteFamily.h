#pragma once

// The family of the family entry panel's tests, written as rows:
//   1 Jean Pierre MARTIN (m), centre person; father 2 Paul MARTIN (m), no mother.
//   union 10: 1 and 3 Marie DURAND (f), religious marriage (68) 12 MAY 1850 at Lyon;
//     children 4 Anne Claire MARTIN (f, usual first name Claire, baptised
//     1852 at Lyon, buried 1900) and 5 Louis MARTIN (m), husband of 7 Rose
//     DURAND in union 30, father of 8 Hugo.
//   union 20: 1 alone (no spouse); child 6 Luc MARTIN (m).
//   9 Jules MARTIN (?): a child of 1 alone, of no union.
// Every first name has its entry in the dictionary with its default sex.

#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <QString>

inline QString klSaisieParenteFamilySql()
{
    return QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (1, 'MARTIN', 'MARTIN', 'MARTIN'), "
        "(2, 'DURAND', 'DURAND', 'DURAND');"
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (501, 'Lyon', 'LYON');"
        "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, SexeDefaut) VALUES "
        "(301, 'Jean', 'JEAN', 109), (302, 'Pierre', 'PIERRE', 109), (303, 'Paul', 'PAUL', 109), "
        "(304, 'Marie', 'MARIE', 102), (305, 'Anne', 'ANNE', 102), (306, 'Claire', 'CLAIRE', 102), "
        "(307, 'Louis', 'LOUIS', 109), (308, 'Rose', 'ROSE', 102), (309, 'Hugo', 'HUGO', 109), "
        "(310, 'Luc', 'LUC', 109), (311, 'Jules', 'JULES', 109);"
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, CodePere, CodeMere, CodeUnionParents, "
        "CodeMainEventNaissance, CodeMainEventDeces) VALUES "
        "(1, 1, 109, 'Jean Pierre', 2, 0, 0, 0, 0), (2, 1, 109, 'Paul', 0, 0, 0, 0, 0), "
        "(3, 2, 102, 'Marie', 0, 0, 0, 0, 0), (4, 1, 102, 'Anne Claire', 1, 3, 10, 101, 102), "
        "(5, 1, 109, 'Louis', 1, 3, 10, 0, 0), (6, 1, 109, 'Luc', 1, 0, 20, 0, 0), "
        "(7, 2, 102, 'Rose', 0, 0, 0, 0, 0), (8, 1, 109, 'Hugo', 5, 7, 30, 0, 0), "
        "(9, 1, 63, 'Jules', 1, 0, 0, 0, 0);"
        "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES "
        "(401, 1, 301, 0), (402, 1, 302, 0), (403, 2, 303, 0), (404, 3, 304, 0), (405, 4, 305, 0), "
        "(406, 4, 306, 1), (407, 5, 307, 0), (408, 6, 310, 0), (409, 7, 308, 0), (410, 8, 309, 0), "
        "(411, 9, 311, 0);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, CodeMainEventMariage) VALUES "
        "(10, 1, 3, 201), (20, 1, 0, 0), (30, 5, 7, 0);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, CodeLieu) VALUES "
        "(101, 4, 8, '1852', 501), (102, 4, 6, '1900', 0), (201, 10, 68, '12 MAY 1850', 501);"
        "INSERT INTO OrdreEnfants VALUES (4), (5), (6), (9);"
        "UPDATE Preferences SET NextID = 1000;");
}

// The family in a family file of the shipped schema, with 1 as centre person.
class KLSaisieParenteFamilyFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        klEndTurn();
        familyDocument().WaitUntilCalculSosaFinish();
        seed(klSaisieParenteFamilySql());
        klEndTurn();
        familyDocument().WaitUntilCalculSosaFinish();
    }
    void TearDown() override
    {
        familyDocument().WaitUntilCalculSosaFinish();
        KLShippedFamilyFileFixture::TearDown();
    }
    qint64 countOf(const QString &table)
    {
        return scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
    }
};
