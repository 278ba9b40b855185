#pragma once

// A family file with four media for the media dictionary: their kinds of
// file, dates, privacy, package copies (one missing) and the records that
// use them.
#include "Database/Objets DB/KLMediaFiles.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>

class KLDicoMediasFixture : public KLShippedFamilyFileFixture
{
protected:
    // Alpha: an image of 1900 used by Jean twice, by his birth and by Paray.
    // Beta: a private sound, undated, used by a union without a wife.
    // Cedre: an image of 1850 that nothing uses and whose copy is missing.
    // Delta: another kind of file of 1950, used by the surname and by a
    // record still being entered (-3).
    enum : qint64 { Alpha = 10, Beta = 11, Cedre = 12, Delta = 13 };
    enum : qint64 { Jean = 100, Union = 200, Naissance = 300, Paray = 600, Durand = 50, Registre = 1 };

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        const auto year
            = [](int y) { return QString::number(KLDate::sdnFromGedcom(QString::number(y), {}), 'f', 1); };
        seed(QStringLiteral(
            "INSERT INTO Medias (CodeID, FileName, FileNameUCD, FilePath, DateGed, DateTri, Private) VALUES "
            "(10, 'alpha.jpg', 'ALPHA.JPG', '/photos/alpha.jpg', '1900', %1, 0), "
            "(11, 'Beta.mp3', 'BETA.MP3', '/sons/Beta.mp3', '', 0, 1), "
            "(12, 'cedre.pdf', 'CEDRE.PDF', '/docs/cedre.pdf', '1850', %2, 0), "
            "(13, 'delta.txt', 'DELTA.TXT', '/docs/delta.txt', '1950', %3, 0);"
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (50, 'Durand', 'DURAND', 'DURAND');"
            "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms) VALUES (100, 50, 'DURAND', 'Jean');"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (200, 100, 0);"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (300, 100, 1);"
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (600, 'Paray', 'PARAY');"
            "INSERT INTO Sources (CodeID, Titre, TitreUCD) VALUES (1, 'Registre', 'REGISTRE');"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES "
            "(700, 10, 100), (701, 10, 300), (702, 10, 600), (703, 10, 100), (704, 11, 200), "
            "(705, 13, 50), (706, 13, -3), (707, 13, 9999);")
                 .arg(year(1900), year(1850), year(1950)));
        for (const auto &[id, name] :
            { std::pair { Alpha, "alpha.jpg" }, { Beta, "Beta.mp3" }, { Delta, "delta.txt" } })
            putPackageFile(id, QLatin1String(name));
    }

    MyDocument &doc() { return familyDocument(); }
    static QString loc(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }
    void putPackageFile(qint64 id, const QString &name, const QByteArray &bytes = "0123456789")
    {
        const QString folder = KLMediaFiles::folderPath(doc().packagePath(), id);
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFile(folder + QLatin1Char('/') + name, bytes);
    }
    // Links a media to one more record (a source).
    void linkToSource(qint64 media)
    {
        seed(QStringLiteral(
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (%1, %2, 1);")
                 .arg(800 + media)
                 .arg(media));
    }
};
