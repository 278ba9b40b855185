#include "Database/Requetes/KLRequete.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDebug>
#include <QMutexLocker>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

const QString preferencesTable = QStringLiteral("Preferences");
// The writes of the settings row's columns, one text each, so that the
// connection's statement cache serves them. Their value is an integer, never
// null, so the columns' NOT NULL ON CONFLICT REPLACE clause has nothing to
// replace and OR FAIL changes no result; it spares the statement journal that
// the clause would open for each write inside a transaction.
const QString nextIDUpdate = QStringLiteral("UPDATE OR FAIL Preferences SET NextID = ?");
const QString num1SosaUpdate = QStringLiteral("UPDATE OR FAIL Preferences SET Num1Sosa = ?");

// Every table of a family file whose rows carry a CodeID.
const char *const kTablesWithIdentifiers[] = { "Individus", "Unions", "Evenements", "Lieux", "Noms",
    "Prenoms", "LiensPrenoms", "Professions", "LiensProfessionsIndi", "Sources", "LiensSources", "Medias",
    "MediasVignette", "LiensMedias", "Notes", "LiensIndividus", "Adresses", "Taches", "LiensTachesAdresses",
    "Favoris", "NumerosSosa", "NumerosDescendance", "Redactions" };

QString quoted(const QString &name)
{
    return KLDatabaseSchema::quotedIdentifier(name);
}

// Statement text written in place, into a string sized beforehand for the
// longest text the pieces can make: a few literal pieces and identifiers
// between double quotes, inner double quotes doubled.
class StatementText
{
public:
    explicit StatementText(qsizetype bound)
        : m_text(bound, Qt::Uninitialized)
        , m_out(m_text.data())
    {
    }
    // The most room a name takes once quoted.
    static qsizetype quotedBound(QStringView name) { return 2 * name.size() + 2; }

    StatementText &operator<<(QLatin1String piece)
    {
        for (const char c : piece)
            *m_out++ = QChar::fromLatin1(c);
        return *this;
    }
    StatementText &quoted(QStringView name)
    {
        *m_out++ = u'"';
        for (const QChar c : name) {
            *m_out++ = c;
            if (c == u'"')
                *m_out++ = c;
        }
        *m_out++ = u'"';
        return *this;
    }
    QString take()
    {
        m_text.truncate(m_out - m_text.constData());
        return std::move(m_text);
    }

private:
    QString m_text;
    QChar *m_out;
};

// The room the quoted column names of a dictionary take at most, each
// followed by a separator of the given length.
qsizetype columnsBound(const QVariantMap &dictionary, qsizetype separator)
{
    qsizetype bound = 0;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        bound += StatementText::quotedBound(it.key()) + separator;
    return bound;
}

// True for a value that reaches SQLite as NULL: a null variant, or a real
// that is not a number.
bool bindsNull(const QVariant &value)
{
    if (value.isNull())
        return true;
    const int type = value.metaType().id();
    return (type == QMetaType::Double || type == QMetaType::Float) && std::isnan(value.toDouble());
}

} // namespace

KLRequete::KLRequete(MyDocument *document)
    : m_mainDocument(document)
{
}

MyDocument *KLRequete::mainDocument() const
{
    return m_mainDocument;
}

void KLRequete::setMainDocument(MyDocument *document)
{
    m_mainDocument = document;
}

KLRequete::KLRequete(std::shared_ptr<KLDatabase> connection)
    : m_connection(std::move(connection))
{
}

std::shared_ptr<KLDatabase> KLRequete::connection() const
{
    if (m_connection)
        return m_connection;
    if (!m_mainDocument)
        return nullptr;
    return m_mainDocument->connection();
}

bool KLRequete::beginTransaction()
{
    const auto db = connection();
    return db && db->beginTransaction();
}

bool KLRequete::commitTransaction()
{
    const auto db = connection();
    return db && db->commit();
}

bool KLRequete::rollbackTransaction()
{
    const auto db = connection();
    return db && db->rollback();
}

qint64 KLRequete::lastID()
{
    const auto db = connection();
    if (!db)
        return -1;
    // The last settings row, as a scan of the table reads them, should there
    // be more than one.
    const qint64 next
        = db->int64ForQuery(QStringLiteral("SELECT NextID FROM Preferences ORDER BY rowid DESC LIMIT 1"))
              .value_or(0);
    if (next == 0)
        qWarning("The identifier counter of the family file is missing or 0");
    // The lowest value has no value below it: the counter is damaged.
    return next == std::numeric_limits<qint64>::min() ? -1 : next - 1;
}

qint64 KLRequete::nextID()
{
    if (!m_mainDocument)
        return 0;
    QMutexLocker lock(&m_mainDocument->documentLock());
    const qint64 importNext = m_mainDocument->nextIdForImport();
    if (importNext > 0) {
        m_mainDocument->setNextIdForImport(importNext + 1);
        return importNext;
    }

    // The read and the one write need no savepoint of their own: nothing
    // else of this process allocates while the document lock is held, the
    // write alone changes the file and is undone with the caller's
    // transaction, and another process never writes to this working copy.
    const qint64 next = lastID() + 1;
    // A counter below 1 is damaged: handing out from it would reuse
    // identifiers, so nothing is handed out; nor from the highest value,
    // which the counter cannot pass.
    const bool ok
        = next >= 1 && next < std::numeric_limits<qint64>::max() && writeSettingsRow(nextIDUpdate, next + 1);
    return ok ? next : 0;
}

qint64 KLRequete::setNextID(qint64 nextID)
{
    if (!m_mainDocument)
        return 0;
    if (nextID < 1) {
        qWarning("Refused: an identifier counter below 1");
        return 0;
    }
    QMutexLocker lock(&m_mainDocument->documentLock());
    return writeSettingsRow(nextIDUpdate, nextID) ? nextID : 0;
}

bool KLRequete::setNum1Sosa(qint64 codeID)
{
    // The root person is a person of the file: no identifier below 1.
    if (codeID < 1) {
        qWarning("Refused: a root person of the numbering below 1");
        return false;
    }
    return writeSettingsRow(num1SosaUpdate, codeID);
}

qint64 KLRequete::maxCodeIDToutesTables()
{
    const auto db = connection();
    return db ? maxCodeIDToutesTables(*db) : -1;
}

qint64 KLRequete::maxCodeIDToutesTables(KLDatabase &db)
{
    qint64 highest = 0;
    for (const char *table : kTablesWithIdentifiers) {
        const QString name = QString::fromLatin1(table);
        const auto present = db.int64ForQuery(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), { name });
        if (!present)
            return -1;
        if (*present == 0)
            continue;
        const auto value
            = db.int64ForQuery(QStringLiteral("SELECT ifnull(MAX(CodeID), 0) FROM %1").arg(quoted(name)));
        if (!value)
            return -1;
        highest = std::max(highest, *value);
    }
    return highest;
}

bool KLRequete::writeSettingsRow(const QString &update, qint64 value)
{
    const auto db = connection();
    if (!db)
        return false;
    // The change count read must be this statement's own.
    const auto connectionLock = db->lockConnection();
    const bool ok = db->executeUpdate(update, { QVariant::fromValue(value) }) && db->changes() > 0;
    if (!ok)
        qWarning().noquote() << "The settings row of the family file could not take:" << update;
    return ok;
}

bool KLRequete::executeSQL(const QString &sql, const QVariantList &values)
{
    const auto db = connection();
    return db && db->executeUpdate(sql, values);
}

namespace
{

// The text of the last insert written on this thread and what it was written
// for: the rows of one table come one after the other with the same columns,
// and their text is then the same string, which the connection's cache finds
// without comparing its characters.
struct LastInsert {
    QString table;
    QStringList columns;
    bool nullValue = false;
    QString text;

    bool matches(const QString &t, const QVariantMap &dictionary, bool null) const
    {
        if (text.isEmpty() || null != nullValue || t != table || dictionary.size() != columns.size())
            return false;
        auto column = columns.cbegin();
        for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it, ++column) {
            if (it.key() != *column)
                return false;
        }
        return true;
    }
};

// The statement that inserts a dictionary's values into a table.
QString insertText(const QString &table, const QVariantMap &dictionary, bool nullValue)
{
    thread_local LastInsert last;
    if (last.matches(table, dictionary, nullValue))
        return last.text;
    const QLatin1String insert
        = nullValue ? QLatin1String("INSERT INTO ") : QLatin1String("INSERT OR FAIL INTO ");
    const QLatin1String marks = QLatin1String(") VALUES (");
    const qsizetype count = dictionary.size();
    StatementText sql(insert.size() + StatementText::quotedBound(table) + 2 + columnsBound(dictionary, 1)
        + marks.size() + 2 * count);
    sql << insert;
    sql.quoted(table) << QLatin1String(" (");
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        sql.quoted(it.key()) << (std::next(it) == dictionary.cend() ? marks : QLatin1String(","));
    for (qsizetype i = 0; i < count; ++i)
        sql << (i + 1 < count ? QLatin1String("?,") : QLatin1String("?)"));
    last.table = table;
    last.columns = dictionary.keys();
    last.nullValue = nullValue;
    last.text = sql.take();
    return last.text;
}

} // namespace

// The columns of a family table are NOT NULL ON CONFLICT REPLACE, and a row
// is checked whole before it is written. OR FAIL then gives the result of
// the plain statement as long as no value is null (a null takes the column's
// default only through REPLACE), and spares the statement journal that the
// tables' triggers make every write inside a transaction keep: a trigger's
// RAISE(ABORT) still undoes the whole statement, and the counts that the
// shipped triggers write can break no constraint.
//
// The dictionary's columns come in key order: one set of columns always gives
// the same text, whose statement the connection's cache keeps.
bool KLRequete::insertIntoTable(const QString &table, const QVariantMap &dictionary)
{
    if (dictionary.isEmpty())
        return false;
    QVariantList values;
    values.reserve(dictionary.size());
    bool nullValue = false;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        values.append(it.value());
        nullValue = nullValue || bindsNull(it.value());
    }
    return executeSQL(insertText(table, dictionary, nullValue), values);
}

bool KLRequete::updateTable(const QString &table, const QVariantMap &dictionary, qint64 codeID)
{
    if (dictionary.isEmpty())
        return false;
    const bool settingsRow = table.compare(preferencesTable, Qt::CaseInsensitive) == 0;
    if (codeID < 1 && !settingsRow) {
        qWarning().noquote() << "Refused: an update of" << table << "without a record identifier";
        return false;
    }
    QVariantList values = dictionary.values();
    const bool nullValue = std::any_of(values.cbegin(), values.cend(), bindsNull);
    const QLatin1String update = nullValue ? QLatin1String("UPDATE ") : QLatin1String("UPDATE OR FAIL ");
    const QLatin1String where = QLatin1String(" WHERE CodeID = ?");
    StatementText sql(
        update.size() + StatementText::quotedBound(table) + 5 + columnsBound(dictionary, 5) + where.size());
    sql << update;
    sql.quoted(table) << QLatin1String(" SET ");
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        sql.quoted(it.key()) << (std::next(it) == dictionary.cend() ? QLatin1String(" = ?")
                                                                    : QLatin1String(" = ?,"));
    if (codeID >= 1) {
        sql << where;
        values << QVariant::fromValue(codeID);
    }
    return executeSQL(sql.take(), values);
}

bool KLRequete::addTupleInTable(const QString &table, qint64 codeID)
{
    // An identifier is never null: OR FAIL, as for the rows of dictionaries.
    return executeSQL(QStringLiteral("INSERT OR FAIL INTO %1 (CodeID) VALUES (?)").arg(quoted(table)),
        { QVariant::fromValue(codeID) });
}

qint64 KLRequete::nbEltsInTable(const QString &table)
{
    const auto db = connection();
    if (!db)
        return 0;
    qint64 count = 0;
    if (auto rs = db->executeQuery(QStringLiteral("SELECT COUNT() FROM %1").arg(quoted(table)))) {
        if (rs->next())
            count = rs->longLongIntForColumn(QStringLiteral("COUNT()"));
    }
    return count;
}

bool KLRequete::isCodeIDInTable(const QString &table, qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return false;
    auto rs = db->executeQuery(QStringLiteral("SELECT CodeID FROM %1 WHERE CodeID = ?").arg(quoted(table)),
        { QVariant::fromValue(codeID) });
    return rs && rs->next();
}

bool KLRequete::vacuum()
{
    return executeSQL(QStringLiteral("VACUUM;"));
}

void KLRequete::_datesCreationModificationForDictionary(
    QVariantMap &dictionary, const QString &recordDateCreation)
{
    const QString now = KLDateCat::currentSqlDateTime();
    KLMutableDictionaryCat::setSQLValue(
        dictionary, recordDateCreation.isEmpty() ? now : recordDateCreation, QStringLiteral("DateCreation"));
    KLMutableDictionaryCat::setSQLValue(dictionary, now, QStringLiteral("DateModification"));
}

bool KLRequete::updateDateCreationTable(
    const QString &dateCreation, const QString &dateModification, qint64 codeID, const QString &table)
{
    QVariantMap dictionary;
    KLMutableDictionaryCat::setSQLValue(dictionary, dateCreation, QStringLiteral("DateCreation"));
    KLMutableDictionaryCat::setSQLValue(dictionary, dateModification, QStringLiteral("DateModification"));
    return updateTable(table, dictionary, codeID);
}
