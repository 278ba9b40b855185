// Seeds of the disk target: a flags byte, the line of the disk package's
// entries, then the disk's database: the rows of a family file made by the
// program as SQL text, or the bytes of one (its pages made small).

#include "Database/Moteur SQL/KLDatabase.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomFamily.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"

#include "KLFuzzSeedWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

namespace
{

// The flags of the target's byte 0.
enum : char {
    kLocal = 0x01,
    kMirror = 0x02,
    kRecord = 0x04,
    kThreeSecondsNewer = 1 << 3,
    kMinuteNewer = 2 << 3,
    kMinuteOlder = 3 << 3,
    kMount = 0x20,
};

// The rows of the tables as SQL text that makes them again in a new family
// file: every column of each table, or those given after its name
// ("Individus CodeID, Prenoms").
QByteArray rowsAsSql(const std::shared_ptr<KLDatabase> &db, const QList<const char *> &tables)
{
    QByteArray sql;
    for (const char *entry : tables) {
        const QByteArray table = QByteArray(entry).split(' ').first();
        const QByteArray columns = QByteArray(entry).mid(table.size()).trimmed();
        db->executeForEachRow(QStringLiteral("SELECT %1 FROM %2")
                                  .arg(columns.isEmpty() ? QStringLiteral("*") : QString::fromLatin1(columns),
                                      QString::fromLatin1(table)),
            {}, [&sql, table](sqlite3_stmt *s) {
                sql += klFuzzRowAsInsert(s, table);
                return true;
            });
    }
    return sql;
}

QByteArray seed(char flags, const QByteArray &entries, const QByteArray &database)
{
    return QByteArray(1, flags) + entries + '\n' + database;
}

TEST(KLFuzzSeeds, DiskCopies)
{
    KL_FUZZ_SEEDS_ASKED();
    // A family file made by the program, with a small family.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MyDocument document;
    ASSERT_TRUE(
        document.createFamilyFile(QUrl::fromLocalFile(folder.filePath(QStringLiteral("Famille.kmw")))));
    KLFamilyFileFixture::seed(document.connection(), KLExportGedcomFamily::sql());
    const QByteArray family = rowsAsSql(document.connection(),
        { "Noms", "Prenoms", "Lieux", "Sources", "Medias", "Individus", "Unions", "Evenements",
            "LiensPrenoms", "LiensIndividus", "LiensSources", "LiensMedias", "Notes" });
    // Its persons, by name, first names and dates of modification alone.
    const QByteArray persons = rowsAsSql(document.connection(),
        { "Noms CodeID, Nom, NomTri", "Individus CodeID, CodeNom, Prenoms, Sexe, DateModification" });
    ASSERT_FALSE(persons.isEmpty());
    ASSERT_TRUE(document.saveFiler());
    const QString saved = KLVTL_URL::pathDatabaseFromPathFile(document.packagePath());
    document.close();

    const QByteArray media = "#1/photo.jpg:40|#2/Łódź.png:30|#3/a.jpg";
    // Newer on the disk, synchronised before: its copy is received.
    klWriteFuzzSeed(
        "disque", QStringLiteral("newer-on-disk.sql"), seed(kLocal | kRecord | kMinuteNewer, media, family));
    // No local file yet: the copy makes the package.
    klWriteFuzzSeed("disque", QStringLiteral("new-local.sql"), seed(0, media, persons));
    // Alike within seconds, media alike: nothing to copy.
    klWriteFuzzSeed("disque", QStringLiteral("in-step.sql"),
        seed(kLocal | kMirror | kRecord | kThreeSecondsNewer, media, persons));
    // Older on the disk: the offer on close, the window's send.
    klWriteFuzzSeed(
        "disque", QStringLiteral("older-on-disk.sql"), seed(kLocal | kRecord | kMinuteOlder, media, persons));
    // Links on the disk to files outside it, and the package itself as one.
    klWriteFuzzSeed("disque", QStringLiteral("media-links.sql"),
        seed(kLocal | kRecord | kMinuteNewer,
            "#1/photo.jpg@Outside/Famille.kmw/Media/#1/photo.jpg|#4@Local/Famille.kmw/Media|#2/b.png:12",
            persons));
    klWriteFuzzSeed("disque", QStringLiteral("package-link.sql"),
        seed(kLocal | kMinuteNewer, "/KinloomSync/Famille.kmw@Outside/Famille.kmw", persons));
    // Offered on mount and taken into the local folder over the file there;
    // another package, a folder, an empty file and a pipe beside it.
    klWriteFuzzSeed("disque", QStringLiteral("mounted.sql"),
        seed(kLocal | kMount | kMinuteNewer, media + "|#5/|#6/empty.jpg:0|#7/pipe!|/KinloomSync/Zeta.kmw/",
            persons));

    // The bytes of the saved database, its pages made small.
    {
        QFile::copy(saved, folder.filePath(QStringLiteral("small.kinloom")));
        auto db = KLDatabase::databaseWithPath(folder.filePath(QStringLiteral("small.kinloom")));
        ASSERT_TRUE(db->open());
        // Its indexes left out, so that it fits a seed; the tables are all there.
        QStringList indexes;
        db->executeForEachRow(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"), {},
            [&indexes](sqlite3_stmt *s) {
                indexes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
                return true;
            });
        for (const QString &index : std::as_const(indexes))
            ASSERT_TRUE(db->executeUpdate(QStringLiteral("DROP INDEX \"%1\"").arg(index)));
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("PRAGMA page_size = 512")));
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("VACUUM")));
        db->close();
        QFile file(folder.filePath(QStringLiteral("small.kinloom")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        klWriteFuzzSeed("disque", QStringLiteral("database-bytes"),
            seed(kLocal | kRecord | kMinuteNewer, media, file.readAll()));
    }
}

} // namespace
