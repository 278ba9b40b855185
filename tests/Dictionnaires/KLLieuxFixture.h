/*
 * Fills a family file with a fixed set of places, events and persons for tests that count or
 * compare places. SetUp creates the document and seeds it, while the static seedLieux can put the
 * same rows into another connection without an instance of the fixture. The rows have explicit
 * identifiers, which the enum repeats, so the two must change together.
 */
#pragma once

// A family file with a small place dictionary: Paris, principal of a group
// with its variant Paris 1er; St-Denis (located by its longitude only, with
// a note and a media); L'Isle-Adam; a place with only a department
// (Morbihan); Lyon, which no event uses. The events are dated 1850, 1900 and
// 1880, two Morbihan events of 1900, one undated at St-Denis and one dated
// 1920 without place.
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

class KLLieuxFixture : public KLShippedFamilyFileFixture
{
public:
    static void seedLieux(const Database &db)
    {
        // Fixed notation with one decimal keeps the whole day number; the default format of
        // QString::number has six significant digits and could round it.
        const auto year
            = [](int y) { return QString::number(KLDate::sdnFromGedcom(QString::number(y), {}), 'f', 1); };
        // The tables are emptied first so that existing rows cannot clash with the identifiers or
        // alter counts. Rattachement holds the principal's identifier: 1 for Paris itself and for
        // Paris 1er, 0 for a place in no group. Identifiers do not overlap between tables, so a
        // query joining the wrong owner finds nothing by chance. Paris has events 300 and 301, of
        // 1900 and 1850; event 307 has place 0, and 303 has sort date 0.
        seed(db,
            QStringLiteral(
                "DELETE FROM Lieux; DELETE FROM Evenements; DELETE FROM Notes; DELETE FROM Medias; "
                "DELETE FROM LiensMedias; DELETE FROM Individus; DELETE FROM Noms;"
                "INSERT INTO Lieux (CodeID, Ville, VilleUCD, CodeLieu, CodeLieuUCD, Departement, "
                "DepartementUCD, Region, RegionUCD, Pays, PaysUCD, Latitude, Longitude, Rattachement) VALUES "
                "(1, 'Paris', 'PARIS', '75056', '75056', 'Paris', 'PARIS', 'Ile-de-France', 'ILE DE FRANCE', "
                "'France', 'FRANCE', 48.85, 2.35, 1), "
                "(2, 'Paris 1er', 'PARIS 1ER', '75101', '75101', 'Paris', 'PARIS', '', '', 'France', "
                "'FRANCE', "
                "0, 0, 1), "
                "(3, 'St-Denis', 'SAINT DENIS', '93066', '93066', 'Seine-Saint-Denis', 'SEINE SAINT DENIS', "
                "'', '', 'France', 'FRANCE', 0, 2.36, 0), "
                "(4, 'L''Isle-Adam', 'LISLE ADAM', '', '', 'Val-d''Oise', 'VAL DOISE', '', '', 'France', "
                "'FRANCE', 49.1, 2.22, 0), "
                "(5, '', '', '', '', 'Morbihan', 'MORBIHAN', '', '', '', '', 0, 0, 0), "
                "(6, 'Lyon', 'LYON', '69123', '69123', 'Rhône', 'RHONE', '', '', 'France', 'FRANCE', 45.76, "
                "4.83, 0);"
                "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (50, 'Durand', 'DURAND', 'DURAND');"
                "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms) VALUES (100, 50, 'DURAND', "
                "'Jean'), "
                "(101, 50, 'DURAND', 'Luc');"
                "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, DateTri) VALUES "
                "(300, 100, 4, 1, %2), (301, 101, 4, 1, %1), (302, 100, 12, 2, %1), (303, 101, 12, 3, 0), "
                "(304, 100, 8, 4, %3), (305, 100, 6, 5, %2), (306, 101, 6, 5, %2), (307, 101, 8, 0, %4);"
                "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES "
                "(400, 3, 6, 'Basilique');"
                "INSERT INTO Medias (CodeID, FilePath, FileName, FileNameUCD) VALUES "
                "(500, '/photos/basilique.jpg', 'basilique.jpg', 'BASILIQUE.JPG');"
                "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (501, 500, 3);")
                .arg(year(1850), year(1900), year(1880), year(1920)));
    }

protected:
    // Unscoped, so a constant converts to a qint64 identifier without a cast.
    enum : qint64 { Paris = 1, Paris1er = 2, StDenis = 3, IsleAdam = 4, Morbihan = 5, Lyon = 6 };

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Needs the document created just above, whose connection it writes to.
        seedLieux(familyConnection());
    }

    MyDocument &doc() { return familyDocument(); }
    // Text that is not a number gives 0, so an expected 0 does not prove that the query returned a
    // count.
    qint64 count(const QString &sql) { return scalar(familyConnection(), sql).toLongLong(); }
};
