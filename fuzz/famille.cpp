// Another family file, imported as the program imports one into a new family
// file (a copy, in memory, of one made once by the program). The bytes are
// either the database of the other file's "kmw" package (they begin with the
// SQLite header), or SQL text run on a new family file made by the program,
// which then is the other file: its rows, and its schema through the schema
// table, are the input.
// The SQL runs with no attached database (no file written outside), values
// and run time bounded.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Imports-Exports/Imports/Kinloom/KLImportKinloom.h"
#include "MainDocument/MyDocument.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace
{

// Writes the other file's package from SQL text run on a new family file;
// false when it could not be made (the SQL failing part way still leaves a
// file to import).
bool packageFromSql(const QString &package, const QByteArray &sql)
{
    const std::shared_ptr<KLDatabase> db = KLFuzzSupport::newFamilyDatabase();
    if (!db)
        return false;
    KLFuzzSupport::runBoundedSql(db, sql);
    // As a save leaves it: signed, in its package.
    const bool saved = KLDatabaseFiler::SignDatabaseWithBase(db) && QDir().mkpath(package + QStringLiteral("/Media"))
        && KLFuzzSupport::writeDatabaseFile(db, package + QStringLiteral("/Autre.kinloom"));
    db->close();
    return saved;
}

} // namespace

int klFuzzFamille(const uint8_t *data, size_t size)
{
    const QString folder = KLFuzzSupport::freshScratchFolder(QStringLiteral("Famille"));
    if (folder.isEmpty())
        return 0;
    const QByteArray bytes = KLFuzzSupport::bytes(data, size);
    const QString package = folder + QStringLiteral("/Autre.kmw");
    if (bytes.startsWith(QByteArrayLiteral("SQLite format 3"))) {
        if (!QDir().mkpath(package + QStringLiteral("/Media"))
            || KLFuzzSupport::writeScratchFile(QStringLiteral("Famille/Autre.kmw/Autre.kinloom"), bytes)
                   .isEmpty())
            return 0;
    } else if (!packageFromSql(package, bytes)) {
        return 0;
    }
    MyDocument document;
    if (!KLFuzzSupport::openNewFamilyFile(document, folder + QStringLiteral("/Famille.kmw")))
        return 0;
    {
        KLImportKinloom importer(&document, package);
        if (importer.beginConnection())
            (void)importer.importKinloom();
    }
    document.close();
    return 0;
}
