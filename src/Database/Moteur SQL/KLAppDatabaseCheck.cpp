/*
 * Decides whether an open SQLite file can be used, going from the general to the particular: file
 * integrity, then the columns of each required table, then the presence of a preferences row. The
 * first test that fails gives the answer. A statement that cannot run is judged by its SQLite
 * error code, which separates a damaged file from one that is merely unavailable.
 */
#include "Database/Moteur SQL/KLAppDatabaseCheck.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

namespace
{

struct RequiredTable {
    const char *name;
    QStringList columns;
    // Rows are inserted by position: the table has exactly these columns.
    bool exactColumns;
};

const QList<RequiredTable> &requiredTables()
{
    static const QList<RequiredTable> tables {
        { "Preferences",
            { "Version", "ChampsUtilCollapsed", "ChampsUtilHauteur", "ModeAffichageSaisieFlash",
                "ModeAffichageSaisieDescendance", "ModeAffichageSaisieIndi" },
            false },
        { "MenusSaisieOptions", { "CodeID", "TypeProprietaire", "TagMenu", "State", "StateSimple" }, true },
        { "Palettes",
            { "CodeID", "Nom", "Proprietaire", "Utilisee", "Bloc", "Colonne", "Rang", "Deplier", "Hauteur" },
            false },
        { "MultiPalettes", { "Proprietaire", "Position", "LargeursListes", "Visible", "ModeSolo" }, false },
        { "ArbreOptions",
            { "TypeArbre", "Ascendance", "Descendance", "Marque", "Secondaire", "Confidentiel",
                "TraitementConfidentiel", "Implexe", "Private", "Modele", "ModeZoom", "Orientation",
                "Compression" },
            false },
        { "ListesPositions", { "cheminListe", "position" }, false },
        { "ExceptionsNoms", { "Exception", "ExceptionUC", "ExceptionUCD" }, true },
        { "ExceptionsPrenoms", { "Exception", "ExceptionUC", "ExceptionUCD" }, true },
        { "ExceptionsLieux", { "Exception", "ExceptionUC", "ExceptionUCD" }, true },
    };
    return tables;
}

// What a failed statement says of the file.
KLAppDatabaseCheck::State stateAfterFailure(const KLDatabase &database)
{
    // The low byte is the primary result code; extended codes add detail above it.
    // SQLITE_CORRUPT_VTAB, 267, thus becomes 11, SQLITE_CORRUPT.
    switch (database.lastErrorCode() & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return KLAppDatabaseCheck::State::Damaged;
    default:
        return KLAppDatabaseCheck::State::Unavailable;
    }
}

} // namespace

KLAppDatabaseCheck::State KLAppDatabaseCheck::check(KLDatabase &database)
{
    if (!database.isOpen())
        return State::Unavailable;
    // Held until the function returns, so it covers every statement and the error codes read after
    // them.
    const auto lock = database.lockConnection();

    std::unique_ptr<KLResultSet> rs = database.executeQuery(QStringLiteral("PRAGMA quick_check"));
    if (!rs)
        return stateAfterFailure(database);
    if (!rs->next())
        return stateAfterFailure(database);
    // A sound file gives the single row "ok"; otherwise the first row already describes a problem,
    // so one row is enough.
    const QString verdict = rs->stringForColumnIndex(0);
    rs->close();
    if (verdict != QLatin1String("ok"))
        return State::Damaged;

    for (const RequiredTable &table : requiredTables()) {
        rs = database.executeQuery(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table.name)));
        if (!rs)
            return stateAfterFailure(database);
        QSet<QString> columns;
        // SQLite column names ignore case, so both sides are compared in lower case.
        while (rs->next())
            columns.insert(rs->stringForColumn(QStringLiteral("name")).toLower());
        // The loop also ends when a step fails; without this test a read error would pass for
        // missing columns.
        if (database.hadError())
            return stateAfterFailure(database);
        // Equal counts, with every expected name found below, leave no room for an extra column: a
        // sixth one in MenusSaisieOptions gives 6 against 5.
        if (table.exactColumns && columns.size() != table.columns.size())
            return State::Damaged;
        for (const QString &column : table.columns) {
            if (!columns.contains(column.toLower()))
                return State::Damaged;
        }
    }

    rs = database.executeQuery(QStringLiteral("SELECT COUNT(*) FROM Preferences"));
    if (!rs || !rs->next())
        return stateAfterFailure(database);
    const qint64 rows = rs->longLongIntForColumnIndex(0);
    rs->close();
    return rows > 0 ? State::Sound : State::Damaged;
}
