/*
 * Runs the schema scripts on a database, piece by piece, and reads the resulting objects back from
 * sqlite_master. A script's path comes from scriptPath, readScript loads its text, the text is
 * split at ";" and runPieces executes what remains of each piece. CompareDataBaseSchema relies on
 * both directions: it builds a reference database with the Create functions, then describes it and
 * the family database with GetCurrentDatabaseSchema. No state is kept between calls and no
 * transaction is opened here, so statements that ran before a failing one stay unless the caller
 * rolls them back. Tables must exist before the indexes, triggers and initial rows that refer to
 * them.
 */
#include "Database/Moteur SQL/KLDatabaseSchema.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVersion.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QUuid>

namespace
{

// Blanks and tabs at both ends go; line breaks stay.
QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    // Bounded by start, so a text of blanks alone gives an empty string.
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// No value means that the file could not be opened. An empty file gives an empty text instead,
// which runs as zero statements and counts as success.
std::optional<QString> readScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Schema script not found:" << path;
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

// Runs the pieces of a script; every piece after the first still begins
// with its separator, which is not part of the statement.
bool runPieces(const KLDatabaseSchema::Database &db, const QStringList &pieces)
{
    bool allRan = true;
    for (const QString &piece : pieces) {
        QString statement = trimBlanks(piece);
        // Drops the remains between separators: ";" followed by a line break has size 2. Line
        // breaks count here because trimBlanks keeps them, so ";" with four line breaks has size
        // 5, passes, and is caught by the empty test below.
        if (statement.size() <= 4)
            continue;
        if (statement.startsWith(QLatin1Char(';')))
            statement = statement.mid(1).trimmed();
        if (statement.isEmpty())
            continue;
        // A failure is only remembered; the later pieces still run.
        if (!db->executeUpdate(statement))
            allRan = false;
    }
    return allRan;
}

// Names of the storage tables of the database's virtual tables (full-text
// tables): not tables of the family file in their own right.
QSet<QString> shadowTables(const KLDatabaseSchema::Database &db)
{
    QSet<QString> names;
    if (auto rs
        = db->executeQuery(QStringLiteral("SELECT name FROM pragma_table_list WHERE type = 'shadow'"))) {
        while (rs->next())
            names.insert(rs->stringForColumnIndex(0));
        return names;
    }
    // Libraries without the table list: every table named after a virtual
    // table followed by "_".
    QStringList virtualTables;
    if (auto rs = db->executeQuery(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE 'CREATE VIRTUAL TABLE%'"))) {
        while (rs->next())
            virtualTables << rs->stringForColumnIndex(0);
    }
    if (auto rs = db->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        while (rs->next()) {
            const QString name = rs->stringForColumnIndex(0);
            for (const QString &v : std::as_const(virtualTables)) {
                // With a virtual table Notes, the table Notes_content is taken as its storage.
                if (name.startsWith(v + QLatin1Char('_'), Qt::CaseInsensitive))
                    names.insert(name);
            }
        }
    }
    return names;
}

} // namespace

QString KLDatabaseSchema::scriptPath(const QString &name, const QString &language)
{
    QStringList roots = QDir::searchPaths(QStringLiteral("kinloomscripts"));
    if (roots.isEmpty())
        roots.append(QStringLiteral(":/data/Schema"));
    const QString relative
        = (language.isEmpty() ? QString() : language + QLatin1Char('/')) + name + QStringLiteral(".txt");
    // The first folder that holds the script wins, so the order of the search paths matters.
    for (const QString &root : std::as_const(roots)) {
        const QString path = root + QLatin1Char('/') + relative;
        if (QFile::exists(path))
            return path;
    }
    // Found nowhere: the path in the first folder is still returned, so that readScript has a name
    // to put in its warning. Callers that need to know must test for the file themselves.
    return roots.first() + QLatin1Char('/') + relative;
}

QString KLDatabaseSchema::quotedIdentifier(const QString &name)
{
    QString inner = name;
    // Doubling keeps an inner quote from ending the identifier: a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool KLDatabaseSchema::ExecuteSqlFile(
    const Database &db, const QString &name, const QString &openingMarker, const QString &closingMarker)
{
    if (!db)
        return false;
    const std::optional<QString> script = readScript(scriptPath(name));
    if (!script)
        return false;
    return runPieces(db,
        KLStringCat::ComponentsSeparatedByString(*script, QStringLiteral(";"), openingMarker, closingMarker));
}

bool KLDatabaseSchema::CreateTables(const Database &db)
{
    // With the quote as both markers, a ";" inside a text literal does not cut the statement.
    return ExecuteSqlFile(db, QStringLiteral("createTables"), QStringLiteral("'"), QStringLiteral("'"));
}

bool KLDatabaseSchema::CreateIndexes(const Database &db)
{
    return ExecuteSqlFile(db, QStringLiteral("createIndexes"), QStringLiteral("'"), QStringLiteral("'"));
}

bool KLDatabaseSchema::CreateTriggers(const Database &db)
{
    // A trigger body holds its own ";" after each inner statement; the markers keep everything
    // from CREATE to END in one piece.
    return ExecuteSqlFile(
        db, QStringLiteral("createTriggers"), QStringLiteral("CREATE"), QStringLiteral("END"));
}

bool KLDatabaseSchema::InitializeNewFile(const Database &db)
{
    if (!db)
        return false;
    const QString name = QStringLiteral("initializeNewFile");
    std::optional<QString> script;
    // Tested beforehand so that a language without its own script falls back to "en" without a
    // warning.
    if (QFile::exists(scriptPath(name, KLLocaleCat::currentAppLanguage())))
        script = readScript(scriptPath(name, KLLocaleCat::currentAppLanguage()));
    else
        script = readScript(scriptPath(name, QStringLiteral("en")));
    if (!script)
        return false;
    // No markers here: every ";" ends a piece, the text after the last one too.
    bool ok = runPieces(db, script->split(QLatin1Char(';')));
    // Must follow the script: an UPDATE without WHERE changes the rows already in Preferences and
    // adds none. It stands left of "&& ok" so that it runs even when a piece of the script failed.
    ok = db->executeUpdate(
             QStringLiteral("UPDATE Preferences SET GUID = ?, VersionText = ?, DateCreation = ?"),
             { UUIDString(), QStringLiteral("KINLOOM_OSX ") + KLVersion::currentVersionApplication(),
                 KLDateCat::currentSqlDateTime() })
        && ok;
    return ok;
}

QString KLDatabaseSchema::UUIDString()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void KLDatabaseSchema::DropTriggers(const Database &db)
{
    if (!db)
        return;
    // The names are collected first, so that the query on sqlite_master is finished before the
    // drops change that table.
    QStringList names;
    if (auto rs = db->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"))) {
        while (rs->next())
            names << rs->stringForColumnIndex(0);
    }
    for (const QString &name : std::as_const(names))
        db->executeUpdate(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quotedIdentifier(name)));
}

std::optional<KLDatabaseSchema::Description> KLDatabaseSchema::GetCurrentDatabaseSchema(
    const Database &db, const QString &type, const QString &field)
{
    if (!db)
        return std::nullopt;
    auto names = db->executeQuery(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = ? ORDER BY rowid"), { type });
    if (!names) {
        qWarning().noquote() << "Schema of" << db->databasePath() << "unreadable:" << db->lastErrorMessage();
        return std::nullopt;
    }
    // Indexes give their text whatever field says, having no column list to read; triggers give it
    // only when field is "sql".
    const bool wantsText = field == QLatin1String("sql") || type == QLatin1String("index");
    const QSet<QString> shadows = type == QLatin1String("table") ? shadowTables(db) : QSet<QString>();
    Description description;
    while (names->next()) {
        Entry entry;
        entry.name = names->stringForColumnIndex(0);
        // SQLite reserves this prefix for its own objects, such as sqlite_sequence.
        if (entry.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
            || shadows.contains(entry.name))
            continue;
        if (wantsText) {
            // The automatic indexes of key constraints have no text.
            if (names->columnIndexIsNull(1))
                continue;
            entry.sql = names->stringForColumnIndex(1);
        } else {
            auto columns = db->executeQuery(
                QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), { entry.name });
            // One unreadable table gives up the whole description, since an entry without columns
            // would look like a table that lacks them all.
            if (!columns) {
                qWarning().noquote() << "Columns of" << entry.name << "unreadable:" << db->lastErrorMessage();
                return std::nullopt;
            }
            while (columns->next())
                entry.columns << columns->stringForColumnIndex(0);
        }
        description << entry;
    }
    return description;
}
