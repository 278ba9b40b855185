/*
 * Builds a family file whose persons have their professions recorded twice: as free text in their
 * own row and as links to dictionary entries. SetUp creates the document first and then seeds it
 * through its connection. The small readers at the end query that same connection, so a test can
 * compare a person's text, links and dictionary entries after a change.
 */
#pragma once

// A family file with a small profession dictionary in persons' texts:
// Boulanger, Meunier (principal of a group with Meuniere), Cultivateur,
// Medecin and Medecin legiste, Maire (only inside "Mairesse"), Tabourier
// and Maréchal, nobody practising the last three.
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

class KLProfessionsFixture : public KLShippedFamilyFileFixture
{
public:
    // The dictionary and its persons, in a family file of the shipped schema.
    static void seedProfessions(const Database &db)
    {
        // Turns a year into the day number used for sorting dates, written with one decimal and no
        // exponent so that it can stand directly in the SQL.
        const auto year
            = [](int y) { return QString::number(KLDate::sdnFromGedcom(QString::number(y), {}), 'f', 1); };
        // Both profession tables are emptied first, so the fixed identifiers cannot meet rows
        // already in the file. Text and links agree: person 100 has "Boulanger, cultivateur" and
        // links to 1 and 3. Person 102, "Mairesse", has no link, because containing "Maire" does
        // not make it that profession. Likewise "medecin legiste" links to 5 and not to 4. The
        // birth years used are 1850, 1900 and 1910.
        seed(db,
            QStringLiteral(
                "DELETE FROM Professions; DELETE FROM LiensProfessionsIndi;"
                "INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD, Rattachement) VALUES "
                "(1, 'Boulanger', 'BOULANGER', 0), (2, 'Meunier', 'MEUNIER', 2), (3, 'Cultivateur', "
                "'CULTIVATEUR', 0), "
                "(4, 'Medecin', 'MEDECIN', 0), (5, 'Medecin legiste', 'MEDECIN LEGISTE', 0), (6, 'Maire', "
                "'MAIRE', 0), "
                "(7, 'Tabourier', 'TABOURIER', 0), (8, 'Maréchal', 'MARECHAL', 0), (9, 'Meuniere', "
                "'MEUNIERE', "
                "2);"
                "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (50, 'Durand', 'DURAND', 'DURAND'), "
                "(51, 'Martin', 'MARTIN', 'MARTIN');"
                "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, Profession, ProfessionUCD, "
                "MainEventNaissanceTri) VALUES "
                "(100, 50, 'DURAND', 'Jean', 'Boulanger, cultivateur', 'BOULANGER, CULTIVATEUR', %1), "
                "(101, 51, 'MARTIN', 'Paul', 'medecin legiste', 'MEDECIN LEGISTE', %2), "
                "(102, 51, 'MARTIN', 'Rose', 'Mairesse', 'MAIRESSE', %2), "
                "(103, 50, 'DURAND', 'Luc', 'meunier', 'MEUNIER', %1), "
                "(104, 51, 'MARTIN', 'Anne', 'Cultivateur', 'CULTIVATEUR', 100000000000.0), "
                "(105, 50, 'DURAND', 'Marc', 'Medecin', 'MEDECIN', %3);"
                "INSERT INTO LiensProfessionsIndi (CodeID, IndiPtr, ProfessionPtr) VALUES "
                "(200, 100, 1), (201, 100, 3), (202, 101, 5), (203, 103, 2), (204, 104, 3), (205, 105, 4);")
                .arg(year(1850), year(1900), year(1910)));
    }

protected:
    // These values repeat the CodeID values of the INSERT above and must change together with
    // them.
    enum : qint64 {
        Boulanger = 1,
        Meunier = 2,
        Cultivateur = 3,
        Medecin = 4,
        MedecinLegiste = 5,
        Maire = 6,
        Tabourier = 7,
        Marechal = 8,
        Meuniere = 9,
    };

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // Seeding needs the document's open connection. If creation fails, the fatal assertion
        // leaves SetUp before the seeding starts.
        ASSERT_TRUE(createFamilyDocument());
        seedProfessions(familyConnection());
    }

    MyDocument &doc() { return familyDocument(); }
    QString text(qint64 individu)
    {
        // Reads the free text a person carries, which has to be checked apart from the links.
        return scalar(familyConnection(),
            QStringLiteral("SELECT Profession FROM Individus WHERE CodeID = %1").arg(individu));
    }
    QStringList links(qint64 individu)
    {
        // The inner query sorts before the identifiers are joined, so the result does not depend
        // on the order of insertion: person 100 gives "1,3", hence the list "1", "3". Splitting an
        // empty text gives a list of one empty string, not an empty list.
        return scalar(familyConnection(),
            QStringLiteral(
                "SELECT group_concat(ProfessionPtr) FROM (SELECT ProfessionPtr FROM LiensProfessionsIndi "
                "WHERE IndiPtr = %1 ORDER BY ProfessionPtr)")
                .arg(individu))
            .split(QLatin1Char(','));
    }
    // The value arrives as text, and toLongLong gives 0 for a text that is not a number.
    qint64 count(const QString &sql) { return scalar(familyConnection(), sql).toLongLong(); }
    bool exists(qint64 profession)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Professions WHERE CodeID = %1").arg(profession))
            == 1;
    }
    qint64 rattachement(qint64 profession)
    {
        // As seeded, Meunier and Meuniere both give 2, the identifier of their principal, and the
        // other professions give 0.
        return count(
            QStringLiteral("SELECT Rattachement FROM Professions WHERE CodeID = %1").arg(profession));
    }
};
