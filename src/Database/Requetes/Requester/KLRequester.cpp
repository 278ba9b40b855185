#include "Database/Requetes/Requester/KLRequester.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "MainDocument/MyDocument.h"

#include <QDebug>

#include <sqlite3.h>

#include <atomic>

namespace
{

std::atomic<int> requesterCounter { 0 };

QString columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column))
                : QString(QLatin1String(""));
}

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
        return klError(KLErrorCode::SearchFailed, {}, QStringLiteral("the requester has no open connection"));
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
    QStringList names;
    const bool ok = m_connexion->executeForEachRow(sql, {}, [&](sqlite3_stmt *statement) {
        if (withOnlyID) {
            rows.append(sqlite3_column_int64(statement, 0));
        } else if (m_rowSink) {
            const int count = sqlite3_column_count(statement);
            if (names.isEmpty()) {
                for (int i = 0; i < count; ++i)
                    names.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
            }
            QVariantMap row;
            for (int i = 0; i < count; ++i)
                row.insert(names.at(i), columnText(statement, i));
            m_rowSink(row);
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
        return klError(KLErrorCode::SearchFailed, {}, QStringLiteral("the requester has no open connection"));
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
