/*
 * Builds a family file whose sources differ in how they are cited and in which of their fields are
 * filled. SetUp creates the document and then seeds it through the document's connection. The
 * seeding is a public static function that takes a database, so it can also fill a family file
 * opened outside this fixture.
 */
#pragma once

// A family file with a small source dictionary: a parish register cited by
// three events, a census cited by one, a notary deed cited by a person
// only, a source known by its repository alone, and private banns that
// nothing cites.
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

class KLSourcesFixture : public KLShippedFamilyFileFixture
{
public:
    static void seedSources(const Database &db)
    {
        // Gives the day number of a year as plain decimal text, ready to be placed in the SQL.
        const auto year
            = [](int y) { return QString::number(KLDate::sdnFromGedcom(QString::number(y), {}), 'f', 1); };
        // Texts are stored twice, as written and in capitals without accents ("Baptêmes" and
        // "BAPTEMES"), and these direct inserts must supply both. XrefProprietaire holds an event
        // or a person: links 400 to 403 point to events 300 to 302, and link 404 points to person
        // 100, so the two ranges must stay apart. The dates do not follow the identifiers: event
        // 300 is in 1900, 301 in 1850 and 302 in 1870, so sorting by date gives 301, 302, 300.
        seed(db,
            QStringLiteral(
                "INSERT INTO Sources (CodeID, Titre, TitreUCD, Document, DocumentUCD, Auteur, AuteurUCD, "
                "Cote, "
                "CoteUCD, Repository, RepositoryUCD, Archivage, ArchivageUCD, SourcePrivee) VALUES "
                "(1, 'Registre paroissial', 'REGISTRE PAROISSIAL', 'Baptêmes', 'BAPTEMES', 'Curé Martin', "
                "'CURE MARTIN', 'GG 12', 'GG 12', 'AD 71', 'AD 71', '', '', 0), "
                "(2, 'Recensement', 'RECENSEMENT', '', '', '', '', 'M 45', 'M 45', '', '', 'Mairie', "
                "'MAIRIE', "
                "0), "
                "(3, 'Acte notarié', 'ACTE NOTARIE', 'Vente', 'VENTE', 'Maître Blanc', 'MAITRE BLANC', '', "
                "'', "
                "'', '', '', '', 0), "
                "(4, '', '', '', '', '', '', '', '', 'Archives de Paray', 'ARCHIVES DE PARAY', '', '', 0), "
                "(5, 'Bans', 'BANS', 'Mariages', 'MARIAGES', '', '', '', '', '', '', '', '', 1);"
                "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (50, 'Durand', 'DURAND', 'DURAND');"
                "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms) VALUES (100, 50, 'DURAND', "
                "'Jean'), "
                "(101, 50, 'DURAND', 'Paul');"
                "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri) VALUES "
                "(300, 100, 1, %1), (301, 101, 1, %2), (302, 100, 2, %3);"
                "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES "
                "(400, 1, 300), (401, 1, 301), (402, 1, 302), (403, 2, 301), (404, 3, 100);")
                .arg(year(1900), year(1850), year(1870)));
    }

protected:
    // Must stay equal to the CodeID values inserted by seedSources.
    enum : qint64 { Registre = 1, Recensement = 2, Acte = 3, Archives = 4, Bans = 5 };

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal assertion, because without a document there is no connection to seed.
        ASSERT_TRUE(createFamilyDocument());
        seedSources(familyConnection());
    }

    MyDocument &doc() { return familyDocument(); }
    // Reads a single number. A text that is not a number becomes 0.
    qint64 count(const QString &sql) { return scalar(familyConnection(), sql).toLongLong(); }
};
