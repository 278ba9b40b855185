#include "Database/Requetes/Requester/KLRequester.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "MainDocument/MyDocument.h"

#include <QDebug>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{

std::atomic<int> requesterCounter { 0 };

QString columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column))
                : QString(QLatin1String(""));
}

// A number of its own for each search's rows.
quint64 nouvelleDisposition()
{
    static std::atomic<quint64> compteur { 0 };
    return ++compteur;
}

// A search asked of a requester whose connection is closed or gone (its
// document closed, or free() done): the alert the caller shows names it
// in the user's language.
KLError sansConnexion()
{
    return klError(KLErrorCode::SearchFailed, QStringLiteral("KLLOC_REQUESTER_SANS_CONNEXION"));
}

// The integer a text reads as, as a fold reads a text key.
qint64 entierDuTexte(const QString &texte)
{
    return texte.trimmed().toLongLong();
}

// The row under a statement's cursor, read column by column when asked.
class LigneRequete final : public KLRequesterLigne
{
public:
    const QStringList &noms() const override { return m_noms; }
    quint64 disposition() const override { return m_disposition; }
    bool isNull(int c) const override
    {
        return !valide(c) || sqlite3_column_type(m_statement, c) == SQLITE_NULL;
    }
    bool isEntier(int c) const override
    {
        return valide(c) && sqlite3_column_type(m_statement, c) == SQLITE_INTEGER;
    }
    qint64 entier(int c) const override
    {
        if (!valide(c))
            return 0;
        switch (sqlite3_column_type(m_statement, c)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(m_statement, c);
        case SQLITE_NULL:
            return 0;
        default:
            return entierDuTexte(columnText(m_statement, c));
        }
    }
    QString texte(int c) const override
    {
        return valide(c) ? columnText(m_statement, c) : QString(QLatin1String(""));
    }
    std::optional<double> nombre(int c) const override
    {
        if (!valide(c))
            return std::nullopt;
        switch (sqlite3_column_type(m_statement, c)) {
        case SQLITE_INTEGER:
            return double(sqlite3_column_int64(m_statement, c));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, c);
        default:
            return std::nullopt;
        }
    }
    std::optional<QByteArrayView> utf8(int c) const override
    {
        if (!valide(c))
            return QByteArrayView();
        switch (sqlite3_column_type(m_statement, c)) {
        case SQLITE_NULL:
            return QByteArrayView();
        case SQLITE_TEXT:
            return QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, c)),
                sqlite3_column_bytes(m_statement, c));
        default:
            return std::nullopt;
        }
    }

    // Moves onto a row of the statement; the names are read on the first.
    void sur(sqlite3_stmt *statement)
    {
        if (!m_statement) {
            const int count = sqlite3_column_count(statement);
            for (int i = 0; i < count; ++i)
                m_noms.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
            m_disposition = nouvelleDisposition();
        }
        m_statement = statement;
    }

private:
    bool valide(int c) const { return c >= 0 && c < m_noms.size(); }

    sqlite3_stmt *m_statement = nullptr;
    QStringList m_noms;
    quint64 m_disposition = 0;
};

} // namespace

KLRequester::KLRequester(MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection)
    : m_tousLesFiltres(tousLesFiltres)
    , m_mainDocument(document)
    , m_connexion(connection ? std::move(connection) : (document ? document->connection() : nullptr))
    , m_numeroRequester(++requesterCounter)
{
    m_nomVue = QStringLiteral("Vue") + QString::number(m_numeroRequester);
}

KLRequester::~KLRequester()
{
    free();
}

void KLRequester::addFiltre(const KLFiltre &filtre)
{
    m_listeFiltres.append(filtre);
    m_doFiltre = m_doColonne = true;
}

void KLRequester::addFiltres(const QList<KLFiltre> &filtres)
{
    m_listeFiltres.append(filtres);
    m_doFiltre = m_doColonne = true;
}

void KLRequester::clearFiltre()
{
    m_listeFiltres.clear();
    m_doFiltre = m_doColonne = true;
}

void KLRequester::addColonne(const KLColonne &colonne)
{
    m_listeColonnes.append(colonne);
    m_doColonne = true;
}

void KLRequester::addColonnes(const QList<KLColonne> &colonnes)
{
    m_listeColonnes.append(colonnes);
    m_doColonne = true;
}

void KLRequester::clearColonne()
{
    m_listeColonnes.clear();
    m_doColonne = true;
}

void KLRequester::clear()
{
    m_listeFiltres.clear();
    m_listeColonnes.clear();
    m_doFiltre = m_doColonne = true;
}

void KLRequester::setTousLesFiltres(bool tous)
{
    m_tousLesFiltres = tous;
    m_doFiltre = m_doColonne = true;
}

QString KLRequester::nomActualVue() const
{
    return m_nomVue + QLatin1Char('_') + QString::number(m_nombreVue);
}

QString KLRequester::nomNextVue() const
{
    return m_nomVue + QLatin1Char('_') + QString::number(m_nombreVue + 1);
}

void KLRequester::setError(const KLError &error)
{
    if (m_error.isError())
        return;
    m_error = error;
    qWarning("Search %d: %s", m_numeroRequester, qPrintable(error.detail));
}

bool KLRequester::runStatement(const QString &sql)
{
    if (m_connexion->executeUpdate(sql))
        return true;
    setError(klError(
        KLErrorCode::SearchFailed, {}, m_connexion->lastErrorMessage() + QStringLiteral(" — ") + sql));
    return false;
}

void KLRequester::noteVue(int rank)
{
    m_highestVue = std::max(m_highestVue, rank);
}

void KLRequester::createColumnView(const QString &select, const QString &joins)
{
    dropNextVue();
    runStatement(QStringLiteral("CREATE TEMPORARY VIEW %1 AS %2 FROM %3 vue %4")
                     .arg(nomNextVue(), select, nomActualVue(), joins));
}

void KLRequester::createColumnViewOn(const QString &select, const QString &fromAndJoins)
{
    dropNextVue();
    runStatement(
        QStringLiteral("CREATE TEMPORARY VIEW %1 AS %2 FROM %3").arg(nomNextVue(), select, fromAndJoins));
}

bool KLRequester::actualVueIs(const QString &selection) const
{
    return m_nombreVue >= 1 && !m_executed.isEmpty()
        && m_executed.constLast()
        == QStringLiteral("CREATE TEMPORARY VIEW %1 AS %2").arg(nomActualVue(), selection);
}

void KLRequester::refuseFilter(const KLFiltre &filtre, const QString &what)
{
    setError(klError(KLErrorCode::SearchInvalidFilter, {},
        QStringLiteral("filter %1, comparison %2: %3")
            .arg(filtre.getTypeFiltre())
            .arg(filtre.getTypeComparaison())
            .arg(what)));
}

void KLRequester::dropNextVue()
{
    runStatement(QStringLiteral("DROP VIEW IF EXISTS temp.") + nomNextVue());
}

void KLRequester::doRequeteSQL(const QString &sql)
{
    dropNextVue();
    m_executed.append(sql);
    runStatement(sql);
    ++m_nombreVue;
    noteVue(m_nombreVue);
}

void KLRequester::executeFiltres()
{
    m_nombreVue = 0;
    for (KLFiltre &filtre : m_listeFiltres)
        filtre.setIsTraite(false);
    prepareFiltresCalcule();
    qint64 remaining = m_listeFiltres.size() - executeFiltresChampPropre(m_listeFiltres);
    while (remaining > 0) {
        QList<KLFiltre> work;
        for (KLFiltre &filtre : m_listeFiltres) {
            if (!filtre.isTraite() && canTraiteFiltre(filtre, work)) {
                filtre.setIsTraite(true);
                work.append(filtre);
                --remaining;
            }
        }
        if (work.isEmpty())
            break;
        executeFiltresSQL(work);
    }
}

KLResult<QVariantList> KLRequester::results(const QList<KLColonneTri> &tri, bool withOnlyID)
{
    if (m_isFreeDone || !m_connexion || !m_connexion->isOpen())
        return sansConnexion();
    if (!verifieFiltreAndColonne(tri))
        return klError(KLErrorCode::SearchNotAccepted);
    const auto lock = m_connexion->lockConnection();
    m_error = {};
    if (m_doFiltre) {
        executeFiltres();
        if (hasError())
            return m_error;
        m_doFiltre = false;
    }
    if (m_doColonne) {
        executeColonnesWithOnlyID(withOnlyID);
        noteVue(m_nombreVue + 1);
        if (hasError())
            return m_error;
        m_doColonne = false;
    }
    QVariantList rows = executeResults(tri, withOnlyID);
    if (hasError())
        return m_error;
    return rows;
}

KLResult<QList<qint64>> KLRequester::resultIDs(const QList<KLColonneTri> &tri)
{
    auto found = results(tri, true);
    if (!found)
        return found.error();
    QList<qint64> ids;
    ids.reserve(found.value().size());
    for (const QVariant &id : found.value())
        ids.append(id.toLongLong());
    return ids;
}

KLResult<QList<QVariantMap>> KLRequester::resultRows(const QList<KLColonneTri> &tri)
{
    auto found = results(tri, false);
    if (!found)
        return found.error();
    QList<QVariantMap> rows;
    rows.reserve(found.value().size());
    for (const QVariant &row : found.value())
        rows.append(row.toMap());
    return rows;
}

QVariantList KLRequester::selectRows(const QString &sql, bool withOnlyID)
{
    QVariantList rows;
    // The sink's row: one dictionary whose values are replaced row after
    // row, through an iterator per column; a new one when the sink kept a
    // copy of the last.
    QVariantMap sinkRow;
    std::vector<QVariantMap::iterator> valeurs;
    LigneRequete ligne;
    const bool ok = m_connexion->executeForEachRow(sql, {}, [&](sqlite3_stmt *statement) {
        if (withOnlyID) {
            rows.append(sqlite3_column_int64(statement, 0));
        } else if (m_typedRowSink) {
            ligne.sur(statement);
            m_typedRowSink(std::as_const(ligne));
        } else if (m_rowSink) {
            const int count = sqlite3_column_count(statement);
            if (valeurs.empty() || !sinkRow.isDetached()) {
                sinkRow = QVariantMap();
                for (int i = 0; i < count; ++i)
                    sinkRow.insert(QString::fromUtf8(sqlite3_column_name(statement, i)), QVariant());
                valeurs.clear();
                for (int i = 0; i < count; ++i)
                    valeurs.push_back(sinkRow.find(QString::fromUtf8(sqlite3_column_name(statement, i))));
            }
            for (int i = 0; i < count; ++i) {
                if (sqlite3_column_type(statement, i) == SQLITE_INTEGER)
                    *valeurs[size_t(i)] = QVariant::fromValue(qint64(sqlite3_column_int64(statement, i)));
                else
                    *valeurs[size_t(i)] = columnText(statement, i);
            }
            m_rowSink(std::as_const(sinkRow));
        } else {
            QVariantMap row;
            const int count = sqlite3_column_count(statement);
            for (int i = 0; i < count; ++i)
                row.insert(QString::fromUtf8(sqlite3_column_name(statement, i)), columnText(statement, i));
            rows.append(row);
        }
        return true;
    });
    if (!ok) {
        setError(klError(
            KLErrorCode::SearchFailed, {}, m_connexion->lastErrorMessage() + QStringLiteral(" — ") + sql));
        return {};
    }
    return rows;
}

KLResult<qint64> KLRequester::nombreResultsLastSearch()
{
    if (m_isFreeDone || !m_connexion || !m_connexion->isOpen())
        return sansConnexion();
    const auto lock = m_connexion->lockConnection();
    const QString sql = QStringLiteral("SELECT COUNT(*) as nb FROM ") + nomNextVue();
    const auto count = m_connexion->int64ForQuery(sql);
    if (!count)
        return klError(
            KLErrorCode::SearchFailed, {}, m_connexion->lastErrorMessage() + QStringLiteral(" — ") + sql);
    return *count;
}

void KLRequester::dropEverything()
{
    if (!m_connexion || !m_connexion->isOpen())
        return;
    const auto lock = m_connexion->lockConnection();
    // The column view may read the filter views: it goes first.
    for (int rank = m_highestVue; rank >= 1; --rank)
        m_connexion->executeUpdate(QStringLiteral("DROP VIEW IF EXISTS temp.%1_%2").arg(m_nomVue).arg(rank));
    for (const QString &table : std::as_const(m_workTables))
        m_connexion->executeUpdate(QStringLiteral("DROP TABLE IF EXISTS temp.") + table);
}

void KLRequester::free()
{
    if (m_isFreeDone)
        return;
    dropEverything();
    m_listeFiltres.clear();
    m_listeColonnes.clear();
    m_connexion.reset();
    m_mainDocument = nullptr;
    m_isFreeDone = true;
}

// --- Rows sorted in memory ----------------------------------------------------------------

namespace
{

// The rows of a select packed one after the other in blocks that never
// move: each value of a row as a tag and its bytes (an integer in 1, 2, 4 or 8 bytes as its size asks; a real
// as its number, its text made again as the database makes it).
class PackedRows
{
public:
    enum Tag : unsigned char { Null, Integer, Real, Text, Blob, Integer8, Integer16, Integer32 };

    struct Value {
        Tag tag = Null;
        qint64 integer = 0;
        double real = 0;
        const char *bytes = nullptr;
        quint32 size = 0;
        // The value's packed form, equal for equal values of one kind.
        std::string_view packed;
    };

    explicit PackedRows(std::vector<int> keyColumns)
        : m_keyColumns(std::move(keyColumns))
    {
    }

    size_t size() const { return m_rows.size(); }
    size_t keyCount() const { return m_keyColumns.size(); }

    void append(sqlite3_stmt *statement, int count)
    {
        // Each column's type and integer read once.
        m_types.resize(size_t(count));
        m_integers.resize(size_t(count));
        size_t size = 0;
        for (int column = 0; column < count; ++column) {
            const int type = sqlite3_column_type(statement, column);
            m_types[size_t(column)] = type;
            size += 1;
            switch (type) {
            case SQLITE_INTEGER:
                m_integers[size_t(column)] = sqlite3_column_int64(statement, column);
                size += integerSize(m_integers[size_t(column)]);
                break;
            case SQLITE_FLOAT:
                size += sizeof(double);
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB:
                size += sizeof(quint32) + size_t(sqlite3_column_bytes(statement, column));
                break;
            default:
                break;
            }
        }
        char *start = reserve(size);
        m_rows.push_back(start);
        char *p = start;
        auto put = [&p](const auto &number) {
            std::memcpy(p, &number, sizeof number);
            p += sizeof number;
        };
        auto putBytes = [&](const void *data, int n) {
            put(quint32(std::max(n, 0)));
            if (n > 0)
                std::memcpy(p, data, size_t(n));
            p += std::max(n, 0);
        };
        for (int column = 0; column < count; ++column) {
            switch (m_types[size_t(column)]) {
            case SQLITE_INTEGER: {
                const qint64 n = m_integers[size_t(column)];
                switch (integerSize(n)) {
                case 1:
                    *p++ = char(Integer8);
                    put(qint8(n));
                    break;
                case 2:
                    *p++ = char(Integer16);
                    put(qint16(n));
                    break;
                case 4:
                    *p++ = char(Integer32);
                    put(qint32(n));
                    break;
                default:
                    *p++ = char(Integer);
                    put(n);
                    break;
                }
                break;
            }
            case SQLITE_FLOAT:
                *p++ = char(Real);
                put(sqlite3_column_double(statement, column));
                break;
            case SQLITE_TEXT: {
                // The text asked for before its size, as the library asks.
                const unsigned char *text = sqlite3_column_text(statement, column);
                *p++ = char(Text);
                putBytes(text, sqlite3_column_bytes(statement, column));
                break;
            }
            case SQLITE_BLOB: {
                const void *blob = sqlite3_column_blob(statement, column);
                *p++ = char(Blob);
                putBytes(blob, sqlite3_column_bytes(statement, column));
                break;
            }
            default:
                *p++ = char(Null);
                break;
            }
        }
    }

    // The value at an offset of a row; the offset moves past it.
    Value value(size_t row, quint32 &offset) const
    {
        const char *start = m_rows[row];
        const char *p = start + offset;
        Value v;
        v.tag = Tag(*p++);
        auto take = [&p](auto &out) {
            std::memcpy(&out, p, sizeof out);
            p += sizeof out;
        };
        // A small integer read in its width and widened.
        auto takeInteger = [&](auto width) {
            take(width);
            v.integer = width;
            v.tag = Integer;
        };
        switch (v.tag) {
        case Integer8:
            takeInteger(qint8());
            break;
        case Integer16:
            takeInteger(qint16());
            break;
        case Integer32:
            takeInteger(qint32());
            break;
        case Integer:
            take(v.integer);
            break;
        case Real:
            take(v.real);
            break;
        case Text:
        case Blob:
            take(v.size);
            v.bytes = p;
            p += v.size;
            break;
        default:
            break;
        }
        v.packed = std::string_view(start + offset, size_t(p - (start + offset)));
        offset = quint32(p - start);
        return v;
    }

    quint32 firstValue() const { return 0; }

    // The database's order of two values: NULL, numbers, texts, blobs.
    static int compare(const Value &a, const Value &b)
    {
        auto rank = [](Tag tag) { return tag == Real ? int(Integer) : int(tag); };
        if (rank(a.tag) != rank(b.tag))
            return rank(a.tag) < rank(b.tag) ? -1 : 1;
        switch (a.tag) {
        case Null:
            return 0;
        case Integer:
        case Real:
            if (a.tag == Integer && b.tag == Integer)
                return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
            else {
                const double x = a.tag == Integer ? double(a.integer) : a.real;
                const double y = b.tag == Integer ? double(b.integer) : b.real;
                return x < y ? -1 : (x > y ? 1 : 0);
            }
        default: {
            const int c = std::memcmp(a.bytes, b.bytes, std::min(a.size, b.size));
            if (c != 0)
                return c;
            return a.size < b.size ? -1 : (a.size > b.size ? 1 : 0);
        }
        }
    }

    // The row numbers in the order of the keys (each ascending or not),
    // ties in the order read. Each key's distinct values are sorted once,
    // and the rows by the ranks of their values: through one 64-bit number
    // per row (the ranks and the row's number) when they fit in it.
    std::vector<quint32> order(const std::vector<bool> &ascending) const
    {
        const size_t keys = m_keyColumns.size();
        const size_t count = m_rows.size();
        std::vector<quint32> ranks(count * keys);
        // Each row walked once: the keys of each column.
        int lastColumn = 0;
        for (int column : m_keyColumns)
            lastColumn = std::max(lastColumn, column);
        std::vector<std::vector<size_t>> keysOfColumn(size_t(lastColumn) + 1);
        for (size_t k = 0; k < keys; ++k)
            keysOfColumn[size_t(m_keyColumns[k])].push_back(k);
        std::vector<DistinctValues> distinct(keys);
        for (size_t row = 0; row < count; ++row) {
            quint32 offset = 0;
            for (int column = 0; column <= lastColumn; ++column) {
                const Value v = value(row, offset);
                for (size_t k : keysOfColumn[size_t(column)])
                    ranks[row * keys + k] = distinct[k].index(v);
            }
        }
        std::vector<quint32> tops(keys);
        for (size_t k = 0; k < keys; ++k) {
            const std::vector<Value> keyValues = distinct[k].take();
            std::vector<quint32> sorted(keyValues.size());
            for (size_t i = 0; i < sorted.size(); ++i)
                sorted[i] = quint32(i);
            std::sort(sorted.begin(), sorted.end(),
                [&keyValues](quint32 a, quint32 b) { return compare(keyValues[a], keyValues[b]) < 0; });
            std::vector<quint32> rankOf(keyValues.size());
            quint32 rank = 0;
            for (size_t i = 0; i < sorted.size(); ++i) {
                if (i > 0 && compare(keyValues[sorted[i - 1]], keyValues[sorted[i]]) != 0)
                    ++rank;
                rankOf[sorted[i]] = rank;
            }
            tops[k] = rank;
            for (size_t row = 0; row < count; ++row) {
                const quint32 r = rankOf[ranks[row * keys + k]];
                ranks[row * keys + k] = ascending[k] ? r : rank - r;
            }
        }
        std::vector<quint32> rows(count);
        // The ranks and the row's number as digits of one number, when
        // every combination fits in 64 bits.
        long double combinations = count;
        for (quint32 top : tops)
            combinations *= (long double)(top) + 1;
        if (combinations < 1.8e19L) {
            std::vector<quint64> packed(count);
            for (size_t row = 0; row < count; ++row) {
                quint64 n = 0;
                for (size_t k = 0; k < keys; ++k)
                    n = n * (quint64(tops[k]) + 1) + ranks[row * keys + k];
                packed[row] = n * count + row;
            }
            std::vector<quint32>().swap(ranks);
            std::sort(packed.begin(), packed.end());
            for (size_t i = 0; i < count; ++i)
                rows[i] = quint32(packed[i] % count);
            return rows;
        }
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = quint32(i);
        std::sort(rows.begin(), rows.end(), [&ranks, keys](quint32 a, quint32 b) {
            const quint32 *x = ranks.data() + size_t(a) * keys;
            const quint32 *y = ranks.data() + size_t(b) * keys;
            for (size_t k = 0; k < keys; ++k) {
                if (x[k] != y[k])
                    return x[k] < y[k];
            }
            return a < b;
        });
        return rows;
    }

private:
    // The distinct values of a key, each with its number in the order
    // met: an open-addressing table of those numbers over the values'
    // packed forms.
    class DistinctValues
    {
    public:
        quint32 index(const Value &v)
        {
            if ((m_values.size() + 1) * 2 > m_slots.size())
                grow();
            const size_t mask = m_slots.size() - 1;
            for (size_t i = hash(v.packed) & mask;; i = (i + 1) & mask) {
                const quint32 slot = m_slots[i];
                if (slot == 0) {
                    m_values.push_back(v);
                    m_slots[i] = quint32(m_values.size());
                    return quint32(m_values.size() - 1);
                }
                if (m_values[slot - 1].packed == v.packed)
                    return slot - 1;
            }
        }
        // The values in the order met; the table is let go.
        std::vector<Value> take()
        {
            std::vector<quint32>().swap(m_slots);
            return std::move(m_values);
        }

    private:
        static size_t hash(std::string_view packed)
        {
            // A number's packed form (at most nine bytes) mixed as a word,
            // a longer one through the library's hash.
            if (packed.size() <= 8) {
                quint64 word = 0;
                std::memcpy(&word, packed.data(), packed.size());
                word = (word ^ packed.size()) * 0x9E3779B97F4A7C15ull;
                return size_t(word ^ (word >> 29));
            }
            return std::hash<std::string_view>()(packed);
        }
        void grow()
        {
            const size_t size = std::max<size_t>(16, m_slots.size() * 2);
            m_slots.assign(size, 0);
            const size_t mask = size - 1;
            for (size_t n = 0; n < m_values.size(); ++n) {
                size_t i = hash(m_values[n].packed) & mask;
                while (m_slots[i] != 0)
                    i = (i + 1) & mask;
                m_slots[i] = quint32(n + 1);
            }
        }
        std::vector<quint32> m_slots;
        std::vector<Value> m_values;
    };

    static size_t integerSize(qint64 n)
    {
        if (n >= -128 && n <= 127)
            return 1;
        if (n >= -32768 && n <= 32767)
            return 2;
        if (n >= qint64(INT32_MIN) && n <= qint64(INT32_MAX))
            return 4;
        return 8;
    }

    char *reserve(size_t size)
    {
        constexpr size_t kBlock = size_t(1) << 20;
        if (m_blocks.empty() || m_used + size > m_blockSize) {
            m_blockSize = std::max(kBlock, size);
            m_blocks.push_back(std::make_unique<char[]>(m_blockSize));
            m_used = 0;
        }
        char *at = m_blocks.back().get() + m_used;
        m_used += size;
        return at;
    }

    std::vector<int> m_keyColumns;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_blockSize = 0;
    size_t m_used = 0;
    std::vector<const char *> m_rows;
    std::vector<int> m_types;
    std::vector<qint64> m_integers;
};

// A packed row given to a typed sink: its values read once, in order.
class LignePaquet final : public KLRequesterLigne
{
public:
    LignePaquet(const PackedRows &rows, QStringList noms)
        : m_rows(rows)
        , m_noms(std::move(noms))
        , m_disposition(nouvelleDisposition())
        , m_valeurs(size_t(m_noms.size()))
    {
    }

    const QStringList &noms() const override { return m_noms; }
    quint64 disposition() const override { return m_disposition; }
    bool isNull(int c) const override { return !valide(c) || m_valeurs[size_t(c)].tag == PackedRows::Null; }
    bool isEntier(int c) const override
    {
        return valide(c) && m_valeurs[size_t(c)].tag == PackedRows::Integer;
    }
    qint64 entier(int c) const override
    {
        if (!valide(c))
            return 0;
        const PackedRows::Value &v = m_valeurs[size_t(c)];
        switch (v.tag) {
        case PackedRows::Integer:
            return v.integer;
        case PackedRows::Null:
            return 0;
        default:
            return entierDuTexte(texte(c));
        }
    }
    QString texte(int c) const override
    {
        if (!valide(c))
            return QString(QLatin1String(""));
        const PackedRows::Value &v = m_valeurs[size_t(c)];
        switch (v.tag) {
        case PackedRows::Integer:
            return QString::number(v.integer);
        case PackedRows::Null:
            return QString(QLatin1String(""));
        case PackedRows::Real:
            return texteReel(v.real);
        default:
            return QString::fromUtf8(v.bytes, qsizetype(v.size));
        }
    }

    std::optional<QByteArrayView> utf8(int c) const override
    {
        if (!valide(c))
            return QByteArrayView();
        const PackedRows::Value &v = m_valeurs[size_t(c)];
        switch (v.tag) {
        case PackedRows::Null:
            return QByteArrayView();
        case PackedRows::Text:
            return QByteArrayView(v.bytes, qsizetype(v.size));
        default:
            return std::nullopt;
        }
    }

    // The text the database gives of a real.
    static QString texteReel(double real)
    {
        char text[64];
        sqlite3_snprintf(int(sizeof text), text, "%!.15g", real);
        return QString::fromLatin1(text);
    }

    void sur(size_t row)
    {
        quint32 offset = m_rows.firstValue();
        for (PackedRows::Value &v : m_valeurs)
            v = m_rows.value(row, offset);
    }

private:
    bool valide(int c) const { return c >= 0 && c < m_noms.size(); }

    const PackedRows &m_rows;
    QStringList m_noms;
    quint64 m_disposition;
    std::vector<PackedRows::Value> m_valeurs;
};

// The keys of an ordering text: " Order By a ASC, t.b DESC, c" gives
// (a, ascending), (b, descending), (c, ascending).
std::vector<std::pair<QString, bool>> orderKeys(const QString &order)
{
    std::vector<std::pair<QString, bool>> keys;
    QString text = order.trimmed();
    if (text.startsWith(QStringLiteral("Order By "), Qt::CaseInsensitive))
        text = text.mid(9);
    for (const QString &item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList words = item.simplified().split(QLatin1Char(' '));
        if (words.isEmpty() || words.first().isEmpty())
            continue;
        QString name = words.first();
        name = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
        const bool ascending
            = words.size() < 2 || words.at(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) != 0;
        keys.emplace_back(name, ascending);
    }
    return keys;
}

} // namespace

QVariantList KLRequester::selectRowsOrdered(const QString &sql, const QString &order, bool withOnlyID)
{
    if ((!m_rowSink && !m_typedRowSink) || withOnlyID || order.trimmed().isEmpty())
        return selectRows(sql + order, withOnlyID);
    // The ordering is checked by the database as it stands, so that a key
    // it does not know fails as it would in the select.
    if (!m_connexion->executeForEachRow(
            QStringLiteral("EXPLAIN ") + sql + order, {}, [](sqlite3_stmt *) { return true; })) {
        setError(klError(KLErrorCode::SearchFailed, {},
            m_connexion->lastErrorMessage() + QStringLiteral(" — ") + sql + order));
        return {};
    }
    const auto keys = orderKeys(order);
    std::vector<QString> names;
    std::unique_ptr<PackedRows> rows;
    int count = 0;
    QString missing;
    const bool ok = m_connexion->executeForEachRow(sql, {}, [&](sqlite3_stmt *statement) {
        if (!rows) {
            count = sqlite3_column_count(statement);
            for (int i = 0; i < count; ++i)
                names.push_back(QString::fromUtf8(sqlite3_column_name(statement, i)));
            std::vector<int> columns;
            for (const auto &key : keys) {
                const auto it = std::find_if(names.begin(), names.end(), [&key](const QString &name) {
                    return name.compare(key.first, Qt::CaseInsensitive) == 0;
                });
                if (it == names.end()) {
                    missing = key.first;
                    return false;
                }
                columns.push_back(int(it - names.begin()));
            }
            rows = std::make_unique<PackedRows>(std::move(columns));
        }
        rows->append(statement, count);
        return true;
    });
    if (!ok || !missing.isEmpty()) {
        setError(klError(KLErrorCode::SearchFailed, {},
            (missing.isEmpty() ? m_connexion->lastErrorMessage() : QStringLiteral("no column ") + missing)
                + QStringLiteral(" — ") + sql));
        return {};
    }
    if (!rows)
        return {};
    std::vector<bool> ascending;
    for (const auto &key : keys)
        ascending.push_back(key.second);
    const std::vector<quint32> sorted = rows->order(ascending);
    if (m_typedRowSink) {
        LignePaquet ligne(*rows, QStringList(names.begin(), names.end()));
        for (quint32 row : sorted) {
            ligne.sur(row);
            m_typedRowSink(std::as_const(ligne));
        }
        return {};
    }
    QVariantMap sinkRow;
    std::vector<QVariantMap::iterator> valeurs;
    for (quint32 row : sorted) {
        if (valeurs.empty() || !sinkRow.isDetached()) {
            sinkRow = QVariantMap();
            for (const QString &name : names)
                sinkRow.insert(name, QVariant());
            valeurs.clear();
            for (const QString &name : names)
                valeurs.push_back(sinkRow.find(name));
        }
        quint32 offset = rows->firstValue();
        for (int i = 0; i < count; ++i) {
            const PackedRows::Value v = rows->value(row, offset);
            QVariant &out = *valeurs[size_t(i)];
            switch (v.tag) {
            case PackedRows::Integer:
                out = QVariant::fromValue(v.integer);
                break;
            case PackedRows::Null:
                out = QString(QLatin1String(""));
                break;
            case PackedRows::Real:
                out = LignePaquet::texteReel(v.real);
                break;
            default:
                out = QString::fromUtf8(v.bytes, qsizetype(v.size));
                break;
            }
        }
        m_rowSink(std::as_const(sinkRow));
    }
    return {};
}
