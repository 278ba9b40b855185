#pragma once

// A small family for the summary tests, written as rows of a family file:
//   1 Jean <B>X</B> (m), profession "$Enfants$", father 2 recorded as a
//     woman, mother 3; born 1 JAN 1820 at Lyon, a death with neither date
//     nor place, an occupation in 1840, a residence with neither date nor
//     place.
//   unions 10 (1 and 4 Anne, married 12 MAY 1850 at Lyon, children 6 Paul,
//     m, born 1855, and 7 Claire, f, born 1852) and 11 (1 and 5 Louise,
//     a marriage with neither date nor place, no child).
//   8 Jacques (m) is a witness of 1's birth and of union 10's marriage;
//   1 is godparent at the birth of 9 Luc (?) in 1860 and witness of the
//   marriage of union 12 (8 and 5) in 1870 at Lyon; 1 and 9 are friends
//   ("voisin <x>").
//   20 Marc (m) has no parents, no union and no child.

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/Resume/KLResumeHtml.h"
#include "support/KLFamilyFileFixture.h"

#include <QString>
#include <QStringList>

inline QString klResumeFamilySql()
{
    return QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (1, '<B>X</B>', 'X', 'X'), "
        "(2, 'Martin', 'MARTIN', 'MARTIN'), (3, 'Durand', 'DURAND', 'DURAND');"
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (501, 'Lyon', 'LYON');"
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, CodePere, CodeMere, CodeUnionParents, "
        "Profession, Titre, DateCreation, DateModification) VALUES "
        "(1, 1, 109, 'Jean', 2, 3, 0, '$Enfants$', 'Comte & pair', '2020-03-04 10:00:00 +0000', "
        "'2021-05-06 10:00:00 +0000'),"
        "(2, 2, 102, 'Pierre', 0, 0, 0, '', '', '', ''), (3, 3, 102, 'Marie', 0, 0, 0, '', '', '', ''),"
        "(4, 3, 102, 'Anne', 0, 0, 0, '', '', '', ''), (5, 2, 102, 'Louise', 0, 0, 0, '', '', '', ''),"
        "(6, 1, 109, 'Paul', 1, 4, 10, '', '', '', ''), (7, 1, 102, 'Claire', 1, 4, 10, '', '', '', ''),"
        "(8, 2, 109, 'Jacques', 0, 0, 0, '', '', '', ''), (9, 2, 63, 'Luc', 0, 0, 0, '', '', '', ''),"
        "(20, 2, 109, 'Marc', 0, 0, 0, '', '', '', '');"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion, CodeMainEventMariage, NombreEnfants) VALUES "
        "(10, 1, 4, 1, 201, 2), (11, 1, 5, 1, 202, 0), (12, 8, 5, 1, 302, 0);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, CodeLieu) VALUES "
        "(101, 1, 4, '1 JAN 1820', 501), (102, 1, 12, '', 0), (103, 1, 26, '1840', 0), (104, 1, 27, '', 0),"
        "(105, 6, 4, '1855', 0), (106, 7, 4, '1852', 0),"
        "(201, 10, 61, '12 MAY 1850', 501), (202, 11, 61, '', 0),"
        "(301, 9, 4, '1860', 0), (302, 12, 61, '1870', 501);"
        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Commentaire) "
        "VALUES (401, 101, 8, 106, ''), (402, 201, 8, 106, ''), (403, 301, 1, 104, ''), "
        "(404, 302, 1, 106, ''), (405, 1, 9, 2, 'voisin <x>');");
}

// The family in a family file of the shipped schema, with the sort values
// of its dates and the children's main births.
class KLResumeFamilyFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(klResumeFamilySql());
        for (const char *row : { "101:1 JAN 1820", "103:1840", "105:1855", "106:1852", "201:12 MAY 1850",
                 "301:1860", "302:1870" }) {
            const QStringList parts = QString::fromLatin1(row).split(u':');
            ASSERT_TRUE(familyConnection()->executeUpdate(
                QStringLiteral("UPDATE Evenements SET DateTri = ? WHERE CodeID = ?"),
                { KLDate::sdnFromGedcom(parts[1], QString()), parts[0].toLongLong() }));
        }
        seed(QStringLiteral("UPDATE Individus SET MainEventNaissanceTri = (SELECT DateTri FROM Evenements "
                            "WHERE CodeID = 105) WHERE CodeID = 6;"
                            "UPDATE Individus SET MainEventNaissanceTri = (SELECT DateTri FROM Evenements "
                            "WHERE CodeID = 106) WHERE CodeID = 7;"));
    }

    KLIndividu person(qint64 codeID) { return KLIndividu(codeID, &familyDocument()); }
    // A template of the test's own, written to the test's folder.
    QString templatePath(const QString &templateText)
    {
        const QString path = root.filePath(QStringLiteral("Test.k9ml"));
        writeFile(path, templateText.toUtf8());
        return path;
    }
    static QString line(const QString &style, const QString &symbole, const QString &description)
    {
        return KLResumeHtml(nullptr).ligne(style, symbole, description);
    }
    static QString href(qint64 codeID, int type)
    {
        return QStringLiteral("<a href=\"%1\">").arg(KLNavigationItem(codeID, type).encodeForUrl());
    }
    // The link to a person as the summaries write it.
    QString link(qint64 codeID)
    {
        return href(codeID, KLNavigationItem::kTypeIndividu)
            + person(codeID).strNomPrenomsDatesCourtes(false).toHtmlEscaped() + QStringLiteral("</a>");
    }
};
