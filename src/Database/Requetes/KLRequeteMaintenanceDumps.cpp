// Dumps of a family file: the revision log, or every row as SQL or JSON.
#include "Database/Requetes/KLRequeteMaintenance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

KLError dumpFailed(const QString &detail)
{
    return klError(KLErrorCode::FileCopyFailed, {}, QStringLiteral("dump: ") + detail);
}

QByteArray quotedIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

// A real written so that reading it back gives the same double, with a
// point or an exponent so that it is read as a real.
QByteArray realText(double value, bool json)
{
    if (std::isnan(value))
        return "NULL";
    if (std::isinf(value)) {
        if (json)
            return "null";
        return value > 0 ? "9e999" : "-9e999";
    }
    QByteArray text = QByteArray::number(value, 'g', std::numeric_limits<double>::max_digits10);
    if (!text.contains('.') && !text.contains('e') && !text.contains("inf"))
        text += ".0";
    return text;
}

bool hasControlCharacter(const QByteArray &utf8)
{
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return true;
    }
    return false;
}

// One value of the current row of the statement, as SQL or as JSON.
std::optional<QByteArray> valueText(sqlite3_stmt *statement, int column, bool json)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return json ? QByteArray("null") : QByteArray("NULL");
    case SQLITE_INTEGER:
        return QByteArray::number(static_cast<qint64>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: {
        const QByteArray text = realText(sqlite3_column_double(statement, column), json);
        return json && text == "NULL" ? QByteArray("null") : text;
    }
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, column));
        const QByteArray hex = QByteArray(bytes, sqlite3_column_bytes(statement, column)).toHex().toUpper();
        return json ? '"' + hex + '"' : "X'" + hex + '\'';
    }
    case SQLITE_TEXT:
    default: {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        const QByteArray utf8(bytes, sqlite3_column_bytes(statement, column));
        if (json)
            return KLStringCat::EscapeJSON(QString::fromUtf8(utf8));
        // A literal holds no control character, so that a row stays one
        // line: such a text is written as its bytes, cast back to text.
        if (hasControlCharacter(utf8))
            return "CAST(X'" + utf8.toHex().toUpper() + "' AS TEXT)";
        QByteArray literal = utf8;
        literal.replace('\'', "''");
        return '\'' + literal + '\'';
    }
    }
}

struct DumpedTable {
    QString name;
    // The row id is written as a column of its own where no column holds
    // it: full-text tables (their document id) and tables without an
    // integer key.
    bool withRowId = false;
};

// The tables of the family data, in the order of the catalogue: the
// library's own tables and the inner tables of full-text tables are not
// data of the file.
QList<DumpedTable> dumpedTables(const std::shared_ptr<KLDatabase> &db)
{
    QList<DumpedTable> tables;
    auto rs = db->executeQuery(QStringLiteral(
        "SELECT m.name, l.type, l.wr, (SELECT COUNT(*) FROM pragma_table_info(m.name) WHERE pk > 0), "
        "(SELECT COUNT(*) FROM pragma_table_info(m.name) WHERE pk = 1 AND upper(type) = 'INTEGER') "
        "FROM sqlite_master m JOIN pragma_table_list l ON l.name = m.name AND l.schema = 'main' "
        "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.rowid"));
    if (!rs)
        return tables;
    while (rs->next()) {
        const QString type = rs->stringForColumnIndex(1);
        if (type == QLatin1String("shadow"))
            continue;
        const bool withoutRowId = rs->longLongIntForColumnIndex(2) != 0;
        const bool integerKey
            = rs->longLongIntForColumnIndex(3) == 1 && rs->longLongIntForColumnIndex(4) == 1;
        tables.append({ rs->stringForColumnIndex(0),
            type == QLatin1String("virtual") || (!withoutRowId && !integerKey) });
    }
    return tables;
}

} // namespace

QString KLRequeteMaintenance::synchronizeFilePath() const
{
    const MyDocument *document = mainDocument();
    if (!document)
        return {};
    const QUrl folder = KLVTL_URL::urlDirUserAppSupportInternetFiles();
    if (folder.isEmpty())
        return {};
    // The name of the family file without its extension, made a plain file
    // name: no folder, nothing a file system refuses, never "." or "..".
    QString name = QFileInfo(document->packagePath()).completeBaseName();
    name = KLStringCat::escapeCaracteresInterditsFichiersWindows(name).trimmed();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return QDir(folder.toLocalFile()).filePath(name + QStringLiteral(".txt"));
}

std::unique_ptr<QSaveFile> KLRequeteMaintenance::CreateSynchronizeFile() const
{
    const QString path = synchronizeFilePath();
    if (path.isEmpty())
        return nullptr;
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "No dump file at" << path << ":" << file->errorString();
        return nullptr;
    }
    return file;
}

KLResult<void> KLRequeteMaintenance::Synchronize()
{
    const auto db = connection();
    if (!db)
        return noDocument();
    auto file = CreateSynchronizeFile();
    if (!file)
        return dumpFailed(QStringLiteral("the file cannot be made"));
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // The statements are data from elsewhere: they are written, never run.
    auto rs = db->executeQuery(QStringLiteral("SELECT Do FROM Transactions ORDER BY rowid"));
    if (!rs)
        return writeFailed(db, QStringLiteral("revision log"));
    while (rs->next()) {
        const std::optional<QByteArray> escaped = KLStringCat::EscapeJSON(rs->stringForColumnIndex(0));
        if (!escaped)
            return dumpFailed(QStringLiteral("a statement of the log has no UTF-8 form"));
        if (file->write(escaped->mid(1, escaped->size() - 2) + '\n') < 0)
            return dumpFailed(file->errorString());
    }
    rs.reset();
    if (db->hadError())
        return writeFailed(db, QStringLiteral("revision log"));
    // The log is emptied only once the file is in place.
    if (!KLFileHandleCat::commitSaveFile(*file))
        return dumpFailed(file->errorString());
    if (!executeSQL(QStringLiteral("DELETE FROM Transactions"))
        || !executeSQL(QStringLiteral("UPDATE Preferences SET LastRevision = LastRevision + 1"))
        || !tx.commit())
        return writeFailed(db, QStringLiteral("revision log emptied"));
    return {};
}

KLResult<bool> KLRequeteMaintenance::FirstSynchronize()
{
    return firstSynchronize(false);
}

KLResult<bool> KLRequeteMaintenance::FirstSynchronizeJSON()
{
    return firstSynchronize(true);
}

KLResult<bool> KLRequeteMaintenance::firstSynchronize(bool json)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    // One read transaction: every table as of one moment.
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    const std::optional<qint64> revision = db->int64ForQuery(
        QStringLiteral("SELECT LastRevision FROM Preferences ORDER BY rowid DESC LIMIT 1"));
    if (revision.value_or(0) != 0)
        return false;
    auto file = CreateSynchronizeFile();
    if (!file)
        return dumpFailed(QStringLiteral("the file cannot be made"));

    bool first = true;
    bool written = !json || file->write("[\n") >= 0;
    for (const DumpedTable &table : dumpedTables(db)) {
        if (!written)
            break;
        const QByteArray tableName = quotedIdentifier(table.name);
        const QString select
            = QStringLiteral("SELECT %1* FROM %2")
                  .arg(table.withRowId ? QStringLiteral("rowid, ") : QString(), QString::fromUtf8(tableName));
        // The column names, the same for every row of the table.
        QList<QByteArray> names;
        const bool ok = db->executeForEachRow(select, {}, [&](sqlite3_stmt *statement) {
            const int columns = sqlite3_column_count(statement);
            if (names.isEmpty()) {
                for (int c = 0; c < columns; ++c) {
                    const QString name = QString::fromUtf8(sqlite3_column_name(statement, c));
                    names << (json ? KLStringCat::EscapeJSON(name).value_or("\"\"") : quotedIdentifier(name));
                }
            }
            QByteArray record;
            if (json) {
                record = (first ? "" : ",\n") + QByteArray("{\"table\": ")
                    + KLStringCat::EscapeJSON(table.name).value_or("\"\"") + ", \"INSERT\": {";
            } else {
                record = "INSERT INTO " + tableName + " (" + names.join(',') + ") VALUES (";
            }
            for (int c = 0; c < columns; ++c) {
                const std::optional<QByteArray> value = valueText(statement, c, json);
                if (!value) {
                    written = false;
                    return false;
                }
                if (json)
                    record += (c ? ", " : "") + names.at(c) + ": " + *value;
                else
                    record += (c ? "," : "") + *value;
            }
            record += json ? "}}" : ");\n";
            first = false;
            if (file->write(record) < 0) {
                written = false;
                return false;
            }
            return true;
        });
        if (!ok)
            written = false;
    }
    if (written && json)
        written = file->write(first ? "]\n" : "\n]\n") >= 0;
    if (!written) {
        file->cancelWriting();
        return db->hadError() ? writeFailed(db, QStringLiteral("rows of the dump"))
                              : dumpFailed(file->errorString());
    }
    if (!KLFileHandleCat::commitSaveFile(*file))
        return dumpFailed(file->errorString());
    return true;
}
