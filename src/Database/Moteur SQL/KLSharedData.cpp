// The reference databases: files, connections, first names, professions and
// the profession caches.
#include "Database/Moteur SQL/KLSharedData.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{

// The order matches KLSharedData::Base: Application is 0 and Lieux is 1, so int(base) indexes
// these names, m_files and each thread's db array alike.
const char *const fileNames[] = { "data_Kinloom.sqlite", "dataLieuxKinloom.sqlite" };

// The tables a file must hold to count as usable; checkFile compares the names without regard to
// case. A table that a new query depends on belongs here, or its absence shows only when that
// query runs.
QStringList requiredTables(KLSharedData::Base base)
{
    if (base == KLSharedData::Base::Application)
        return { QStringLiteral("Prenoms"), QStringLiteral("Professions"), QStringLiteral("Communes"),
            QStringLiteral("Departement"), QStringLiteral("Region") };
    return { QStringLiteral("pays"), QStringLiteral("lieuxAdmin1"), QStringLiteral("lieuxAdmin2"),
        QStringLiteral("communes"), QStringLiteral("listePays"), QStringLiteral("exceptions") };
}

// Starts at 1 because 0 is the initial lastSerial, which must match no instance.
std::atomic<quint64> nextSerial { 1 };

// Each thread's connections, by instance, with the gazetteer's lookup
// statements prepared on them; they close when the thread ends.
struct Connections {
    std::array<std::shared_ptr<KLDatabase>, 2> db;
    // A slot stays null until its first use; sqlite3_finalize ignores a null statement, so the
    // destructor need not tell the two apart.
    std::array<sqlite3_stmt *, KLSharedData::LookupSlotCount> lookups {};
    // The texts bound to each lookup, in UTF-8, until its next use.
    std::array<std::string, KLSharedData::LookupSlotCount> bound;

    // Copying is ruled out because two copies would finalise the same raw statements.
    Connections() = default;
    Connections(const Connections &) = delete;
    Connections &operator=(const Connections &) = delete;
    // The statements go before their connection.
    ~Connections()
    {
        // The destructor's body runs before the members are destroyed, so the shared pointers in
        // db still hold the connections here.
        for (sqlite3_stmt *statement : lookups)
            sqlite3_finalize(statement);
    }
};
// False once the thread's table is gone (an instance that outlives it, such
// as the process's own at exit, then leaves it alone).
thread_local bool threadTableAlive = true;
// The flag next to this table is a plain bool with no destructor, so it can still be read after
// the table has been destroyed at the thread's end.
struct ThreadTable {
    std::unordered_map<quint64, Connections> connections;
    ~ThreadTable() { threadTableAlive = false; }
};
thread_local ThreadTable threadTable;
// The connections of the instance that asked last on this thread (the
// table's entries stay where they are until their instance goes, and
// serials are never reused).
thread_local quint64 lastSerial = 0;
// The pointer dangles once its instance is destroyed, but it is followed only when lastSerial
// equals the asking instance's serial, and that serial does not come back. An unordered_map keeps
// its elements in place when it grows, so adding another instance does not move this one.
thread_local Connections *lastConnections = nullptr;

std::shared_ptr<KLDatabase> openReference(const QString &path)
{
    auto db = KLDatabase::databaseWithPath(path);
    if (!db->openReadOnlyImmutable())
        return nullptr;
    // Queries sent through executeQuery repeat a small set of texts, so the connection keeps their
    // prepared statements. Those of lookupRow are kept apart, in Connections::lookups.
    db->setShouldCacheStatements(true);
    return db;
}

// Why a file cannot serve; empty when it can. The connection that checked
// it is kept for the calling thread.
QString checkFile(const QString &path, KLSharedData::Base base, std::shared_ptr<KLDatabase> &db)
{
    // An empty path, an absent file and a directory all end here, before SQLite is asked to open
    // anything.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QStringLiteral("missing");
    db = openReference(path);
    if (!db)
        return QStringLiteral("cannot be opened");
    QSet<QString> tables;
    auto rs = db->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!rs) {
        const QString why = db->lastErrorMessage();
        // Each failure after the opening empties db, so the thread's slot holds a connection only
        // for a file that passed the check.
        db.reset();
        return why;
    }
    while (rs->next())
        tables.insert(rs->stringForColumnIndex(0).toLower());
    // Closes the cursor before the connection is handed over or, for a missing table, dropped.
    rs.reset();
    // Both sides are lowercased, as SQLite does not regard case in table names: "Communes" is
    // found as "communes". Only the first missing table is named.
    for (const QString &table : requiredTables(base)) {
        if (!tables.contains(table.toLower())) {
            db.reset();
            return QStringLiteral("no table ") + table;
        }
    }
    return {};
}

// The file stores the sex as an abbreviation, compared exactly with the localised ones. A text
// equal to neither gives 63, the same value as the default of KLReferencePrenom.
qint64 sexeOfAbbreviation(const QString &text)
{
    if (text == KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ABREVIATION_SEXE_MASCULIN")))
        return 109;
    if (text == KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ABREVIATION_SEXE_FEMININ")))
        return 102;
    return 63;
}

std::mutex sharedLock;
std::shared_ptr<KLSharedData> sharedInstance;

} // namespace

std::shared_ptr<KLSharedData> KLSharedData::sharedData()
{
    // The lock is held while the instance is built, so threads that ask together wait and get the
    // same one. The mutex is not recursive: nothing the constructor runs may call sharedData().
    // The lock covers the pointer, not later use of the instance.
    std::lock_guard<std::mutex> guard(sharedLock);
    if (!sharedInstance) {
        sharedInstance = std::make_shared<KLSharedData>(
            KLVTL_URL::pathForInstalledFile(QString::fromLatin1(fileNames[0])),
            KLVTL_URL::pathForInstalledFile(QString::fromLatin1(fileNames[1])));
    }
    return sharedInstance;
}

std::shared_ptr<KLSharedData> KLSharedData::setSharedData(std::shared_ptr<KLSharedData> instance)
{
    std::lock_guard<std::mutex> guard(sharedLock);
    // After the swap the parameter holds the former instance, which goes back to the caller.
    // Threads that already hold it keep using it, since ownership is shared.
    std::swap(sharedInstance, instance);
    return instance;
}

// The values are appended in the order of the placeholders, so any value whose placeholder stands
// earlier in the statement must already be in the list. For column Recherche the result is
// "(Recherche >= ? AND Recherche < ?)". The column name goes into the SQL as it is and must not
// come from user input.
QString KLSharedData::prefixRange(const QString &column, const QString &prefix, QVariantList &values)
{
    const QString upper = KLStringCat::prefixUpperBound(prefix);
    values << prefix;
    // Without an upper bound the range stays open at the top and takes one value instead of two.
    if (upper.isEmpty())
        return QStringLiteral("%1 >= ?").arg(column);
    values << upper;
    return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column);
}

KLSharedData::KLSharedData(const QString &databasePath, const QString &databaseLieuPath)
    : m_serial(nextSerial++)
{
    m_files[0].path = databasePath;
    m_files[1].path = databaseLieuPath;
    // The connections opened for the check go straight into the constructing thread's entry and
    // serve its later queries. Other threads open theirs on first use.
    Connections &mine = threadTable.connections[m_serial];
    for (int i = 0; i < 2; ++i) {
        const Base base = Base(i);
        const QString why = checkFile(m_files[i].path, base, mine.db[i]);
        if (why.isEmpty())
            continue;
        const QString name = QString::fromLatin1(fileNames[i]);
        qWarning().noquote() << "Reference file" << name << "is unusable:" << why
                             << (m_files[i].path.isEmpty() ? QString() : m_files[i].path);
        // From here on connection() and lookupRow() return null for this file without trying to
        // open it again.
        m_files[i].error
            = klError(KLErrorCode::ReferenceDataUnavailable, {}, name + QStringLiteral(": ") + why, { name });
    }
    // Comes after the checks, because the queries consult the paths and errors set above.
    m_exceptions = chargeMotsCles();
    for (auto it = m_exceptions.cbegin(); it != m_exceptions.cend(); ++it) {
        // Splitting and joining again leaves one space between words: "SAINT  JEAN" with two
        // spaces becomes "SAINT JEAN".
        const QStringList words = KLStringCat::stringUCD(KLStringCat::stringByTrimmingWhiteSpace(it.value()))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        m_exceptionForms.insert(it.key(), words.join(QLatin1Char(' ')));
    }
}

// Erasing the entry finalises this thread's lookup statements and then releases its connections. A
// connection that a caller still holds stays open until it is let go.
KLSharedData::~KLSharedData()
{
    // Connections of other threads close with those threads.
    if (threadTableAlive)
        threadTable.connections.erase(m_serial);
}

KLResult<void> KLSharedData::availability(Base base) const
{
    const File &file = m_files[int(base)];
    if (file.error.isError())
        return file.error;
    return {};
}

// The slot is a reference into the thread's table, so a connection opened here is kept for the
// next call. If the opening fails the slot stays null, the caller gets null, and the next call
// tries again.
std::shared_ptr<KLDatabase> KLSharedData::connection(Base base) const
{
    const File &file = m_files[int(base)];
    if (file.error.isError())
        return nullptr;
    std::shared_ptr<KLDatabase> &slot = threadTable.connections[m_serial].db[int(base)];
    if (!slot)
        slot = openReference(file.path);
    return slot;
}

// The SQL text counts only on the slot's first use in a thread; after that the prepared statement
// is run whatever text is passed. Each slot must therefore always go with the same SQL and the
// same number of values.
sqlite3_stmt *KLSharedData::lookupRow(
    LookupSlot slot, const QString &sql, std::initializer_list<QStringView> values) const
{
    const File &file = m_files[int(Base::Lieux)];
    if (file.error.isError())
        return nullptr;
    // Consecutive lookups from one instance skip the search in the thread's table.
    if (lastSerial != m_serial || !lastConnections) {
        lastConnections = &threadTable.connections[m_serial];
        lastSerial = m_serial;
    }
    Connections &mine = *lastConnections;
    std::shared_ptr<KLDatabase> &db = mine.db[int(Base::Lieux)];
    if (!db)
        db = openReference(file.path);
    if (!db)
        return nullptr;
    sqlite3_stmt *&statement = mine.lookups[slot];
    if (!statement) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(db->sqliteHandle(), text.constData(), int(text.size()),
                SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
            != SQLITE_OK) {
            qWarning().noquote() << "DB Error:" << sqlite3_errmsg(db->sqliteHandle())
                                 << "\n  DB Query:" << sql;
            // A failed preparation leaves the slot null, so the next call prepares again and, if
            // it fails again, logs again.
            sqlite3_finalize(statement);
            statement = nullptr;
            return nullptr;
        }
    }
    // The texts in UTF-8, the file's encoding, one after the other in the
    // slot's buffer, which stays as it is until the slot's next use.
    std::string &bound = mine.bound[slot];
    // The old bindings still point into this buffer. They are replaced below before the statement
    // is stepped, which holds only if a value is passed for every placeholder.
    bound.clear();
    // ends[i] is the offset just past value i. For "FR" and "Évry" the buffer holds 2 + 5 bytes
    // and ends begins 2, 7, so the second text is bound from offset 2 with length 5. There is room
    // for eight values; a lookup with more needs a larger array.
    std::array<qsizetype, 8> ends {};
    size_t count = 0;
    for (const QStringView value : values) {
        const size_t at = bound.size();
        // Reserves one byte per UTF-16 unit, which is exact for ASCII and lets such texts be
        // copied without a temporary QByteArray.
        bound.resize(at + size_t(value.size()));
        char *out = bound.data() + at;
        bool ascii = true;
        for (const QChar c : value) {
            if (c.unicode() >= 0x80) {
                ascii = false;
                break;
            }
            *out++ = char(c.unicode());
        }
        // The reserved stretch is cut off and replaced by the converted text. "Évry" reserves 4
        // bytes but needs 5.
        if (!ascii) {
            const QByteArray utf8 = value.toUtf8();
            bound.resize(at);
            bound.append(utf8.constData(), size_t(utf8.size()));
        }
        if (count < ends.size())
            ends[count++] = qsizetype(bound.size());
    }
    // Binding waits until every text is in the buffer, because growing it can move the bytes and
    // leave earlier pointers stale.
    qsizetype start = 0;
    for (size_t i = 0; i < count; ++i) {
        // SQLITE_STATIC makes SQLite read the buffer in place, without a copy. An empty value is
        // bound as empty text, not NULL, since the pointer is not null. SQLite refuses new
        // bindings on a statement that was stepped and not reset, hence the caller's duty to reset
        // it after reading a row.
        sqlite3_bind_text(statement, int(i + 1), bound.data() + start, int(ends[i] - start), SQLITE_STATIC);
        start = ends[i];
    }
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        return statement;
    if (rc != SQLITE_DONE)
        qWarning().noquote() << "Error calling sqlite3_step (" << rc << ":"
                             << sqlite3_errmsg(db->sqliteHandle()) << ")\n  " << sql;
    // With no row to read, the reset is done here, so a caller that gets null has nothing to clean
    // up.
    sqlite3_reset(statement);
    return nullptr;
}

void KLSharedData::clearSqlCache()
{
    for (const Base base : { Base::Application, Base::Lieux }) {
        // For a usable file the thread has not queried yet, this opens the connection first.
        if (const auto db = connection(base)) {
            // The zero limit makes SQLite let go of its cached pages; the second statement
            // restores a working size for later queries.
            db->executeUpdate(QStringLiteral("PRAGMA cache_size = 0"));
            db->executeUpdate(QStringLiteral("PRAGMA cache_size = 2000"));
        }
    }
}

// An unusable file or a failed query simply yields no rows, so callers can't tell that from an
// empty result; availability() tells for the file. The cursor passed to the function is valid only
// during the call, and the function must not advance it.
void KLSharedData::forEachRow(Base base, const QString &sql, const QVariantList &values,
    const std::function<void(KLResultSet &)> &row) const
{
    const auto db = connection(base);
    if (!db)
        return;
    auto rs = db->executeQuery(sql, values);
    while (rs && rs->next())
        row(*rs);
}

// Reads column 0 only, so the statement must select the identifier first. The rows keep the
// statement's order, and duplicates are kept.
QList<qint64> KLSharedData::identifiers(Base base, const QString &sql, const QVariantList &values) const
{
    QList<qint64> ids;
    forEachRow(base, sql, values, [&ids](KLResultSet &rs) { ids << rs.longLongIntForColumnIndex(0); });
    return ids;
}

QStringList KLSharedData::texts(Base base, const QString &sql, const QVariantList &values) const
{
    QStringList result;
    forEachRow(base, sql, values, [&result](KLResultSet &rs) { result << rs.stringForColumnIndex(0); });
    return result;
}

// --- First names ----------------------------------------------------------------------

KLReferencePrenom KLSharedData::prenomFromBasePartageeId(qint64 ind) const
{
    // With no matching row the function below is not called, and the defaults remain: ind 0 and
    // sex 63.
    KLReferencePrenom prenom;
    forEachRow(Base::Application, QStringLiteral("SELECT ind, Prenom, Sexe FROM Prenoms WHERE ind = ?"),
        { QVariant::fromValue(ind) }, [&prenom](KLResultSet &rs) {
            // By the columns' places in the statement: a completion list reads ten a keystroke.
            prenom.ind = rs.longLongIntForColumnIndex(0);
            prenom.prenom = KLStringCat::unEscapeSQL(rs.stringForColumnIndex(1));
            prenom.sexeDefaut = sexeOfAbbreviation(KLStringCat::unEscapeSQL(rs.stringForColumnIndex(2)));
        });
    return prenom;
}

std::optional<KLReferencePrenom> KLSharedData::prenomFromBasePartageeWithString(const QString &prenom) const
{
    // The typed name is folded the way the Recherche keys are, then compared for equality; the
    // name and sex are read by a second query on the identifier found.
    const QString key = KLStringCat::upperCaseNoDiacritic(KLStringCat::stringByTrimmingWhiteSpace(prenom));
    if (key.isEmpty())
        return std::nullopt;
    const QList<qint64> ids = identifiers(
        Base::Application, QStringLiteral("SELECT ind FROM Prenoms WHERE Recherche = ? LIMIT 1"), { key });
    if (ids.isEmpty())
        return std::nullopt;
    return prenomFromBasePartageeId(ids.first());
}

QList<qint64> KLSharedData::arrayIdPrenomInSharedDbWithString(const QString &text) const
{
    // An empty key stops here, since a prefix of nothing would match the whole table. Unlike the
    // exact search, this one does not trim the text first.
    const QString key = KLStringCat::upperCaseNoDiacritic(text);
    if (key.isEmpty())
        return {};
    QVariantList values;
    const QString condition = prefixRange(QStringLiteral("Recherche"), key, values);
    return identifiers(Base::Application,
        QStringLiteral("SELECT ind FROM Prenoms WHERE %1 ORDER BY Recherche").arg(condition), values);
}

// --- Professions ----------------------------------------------------------------------
// Names and keys of professions are stored with their quotes doubled; keys
// are compared in that form.

KLReferenceProfession KLSharedData::professionFromBasePartageeId(qint64 ind) const
{
    KLReferenceProfession profession;
    // The language is part of the condition: an identifier that belongs to another language finds
    // no row and leaves ind at 0.
    forEachRow(Base::Application,
        QStringLiteral("SELECT ind, profession, Recherche FROM Professions WHERE ind = ? AND locale = ?"),
        { QVariant::fromValue(ind), KLLocaleCat::currentAppLanguage() }, [&profession](KLResultSet &rs) {
            profession.ind = rs.longLongIntForColumnIndex(0);
            profession.nomsProfession = KLStringCat::unEscapeSQL(rs.stringForColumnIndex(1));
            profession.nomsProfessionUCD = KLStringCat::unEscapeSQL(rs.stringForColumnIndex(2));
        });
    return profession;
}

std::optional<KLReferenceProfession> KLSharedData::professionFromBasePartageeWithString(
    const QString &profession) const
{
    // The quotes are doubled to match the stored keys, not to protect the statement, whose values
    // are bound. The doubling comes last, on the folded text.
    const QString key = KLStringCat::escapeSQL(
        KLStringCat::upperCaseNoDiacritic(KLStringCat::stringByTrimmingWhiteSpace(profession)));
    if (key.isEmpty())
        return std::nullopt;
    const QList<qint64> ids = identifiers(Base::Application,
        QStringLiteral("SELECT ind FROM Professions WHERE locale = ? AND Recherche = ? LIMIT 1"),
        { KLLocaleCat::currentAppLanguage(), key });
    if (ids.isEmpty())
        return std::nullopt;
    return professionFromBasePartageeId(ids.first());
}

QList<qint64> KLSharedData::arrayIdProfessionsInSharedDbWithString(const QString &text) const
{
    const QString key = KLStringCat::escapeSQL(KLStringCat::upperCaseNoDiacritic(text));
    if (key.isEmpty())
        return {};
    // The language goes in first because its placeholder comes before those of the range.
    QVariantList values { KLLocaleCat::currentAppLanguage() };
    const QString condition = prefixRange(QStringLiteral("Recherche"), key, values);
    return identifiers(Base::Application,
        QStringLiteral("SELECT ind FROM Professions WHERE locale = ? AND %1 ORDER BY Recherche")
            .arg(condition),
        values);
}

QStringList KLSharedData::professionKeysInSharedDb() const
{
    QStringList keys = texts(Base::Application,
        QStringLiteral("SELECT Recherche FROM Professions WHERE locale = ? ORDER BY Recherche"),
        { KLLocaleCat::currentAppLanguage() });
    // The rows were sorted in their stored form, with doubled quotes; restoring the quotes does
    // not sort them again.
    for (QString &key : keys)
        key = KLStringCat::unEscapeSQL(key);
    return keys;
}

QHash<QString, QString> KLSharedData::professionNamesByKeyInSharedDb() const
{
    QHash<QString, QString> names;
    forEachRow(Base::Application,
        QStringLiteral("SELECT Recherche, profession FROM Professions WHERE locale = ? ORDER BY ind"),
        { KLLocaleCat::currentAppLanguage() }, [&names](KLResultSet &rs) {
            const QString key = KLStringCat::unEscapeSQL(rs.stringForColumnIndex(0));
            // Several professions may share a key; as the rows come by ind, the lowest one gives
            // the name. With ind 4 and 9 under one key, the name of 4 stays.
            if (!names.contains(key))
                names.insert(key, KLStringCat::unEscapeSQL(rs.stringForColumnIndex(1)));
        });
    return names;
}

// The copy is made while the lock is held. No value means the cache is to be rebuilt, whereas an
// empty list is a result in its own right.
std::optional<QStringList> KLSharedData::professionSharedDB() const
{
    QMutexLocker locker(&m_cacheLock);
    return m_professionSharedDB;
}

void KLSharedData::setProfessionSharedDB(std::optional<QStringList> value)
{
    // Reading and setting lock separately: two threads may both find no value and both build one,
    // and the later call then stays.
    QMutexLocker locker(&m_cacheLock);
    m_professionSharedDB = std::move(value);
}

std::optional<QStringList> KLSharedData::professionDicoMutable() const
{
    QMutexLocker locker(&m_cacheLock);
    return m_professionDicoMutable;
}

// The three caches share one mutex but are replaced one at a time, so a reader may see this one
// renewed while another still holds its former value.
void KLSharedData::setProfessionDicoMutable(std::optional<QStringList> value)
{
    QMutexLocker locker(&m_cacheLock);
    m_professionDicoMutable = std::move(value);
}

std::optional<QHash<QString, QString>> KLSharedData::dicoProfessionToUCD() const
{
    QMutexLocker locker(&m_cacheLock);
    return m_dicoProfessionToUCD;
}

// Passing no value resets the cache. The argument is taken by value and moved in, so no copy of
// the table is made under the lock.
void KLSharedData::setDicoProfessionToUCD(std::optional<QHash<QString, QString>> value)
{
    QMutexLocker locker(&m_cacheLock);
    m_dicoProfessionToUCD = std::move(value);
}
