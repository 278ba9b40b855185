#include "Database/Requetes/KLIndividusFullTextBatch.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/KLRequete.h"

#include <optional>

namespace
{

thread_local KLIndividusFullTextBatch *currentBatch = nullptr;

} // namespace

bool KLIndividusFullText::saveRow(
    KLRequete &requete, qint64 codeID, const QString &prenomsUCD, const QString &professionUCD)
{
    const auto db = requete.connection();
    if (!db)
        return false;
    // The change count read must be the statement's own.
    const auto connectionLock = db->lockConnection();
    const QVariantList values { QVariant::fromValue(codeID), prenomsUCD, professionUCD };
    // The row under the person's identifier, when it is the person's: read
    // by its id, without a scan.
    if (!requete.executeSQL(QStringLiteral("UPDATE IndividusFullText SET PrenomsUCD = ?2, ProfessionUCD = ?3 "
                                           "WHERE docid = ?1 AND XrefIndividu = ?1"),
            values))
        return false;
    if (db->changes() > 0)
        return true;
    // A row numbered on its own: found by its person.
    if (!requete.executeSQL(QStringLiteral("UPDATE IndividusFullText SET PrenomsUCD = ?2, ProfessionUCD = ?3 "
                                           "WHERE XrefIndividu = ?1"),
            values))
        return false;
    return db->changes() > 0 || insertRow(requete, codeID, prenomsUCD, professionUCD);
}

bool KLIndividusFullText::insertRow(
    KLRequete &requete, qint64 codeID, const QString &prenomsUCD, const QString &professionUCD)
{
    const auto db = requete.connection();
    if (!db)
        return false;
    // The id read and the row written under one hold of the connection.
    const auto connectionLock = db->lockConnection();
    const std::optional<qint64> taken
        = db->int64ForQuery(QStringLiteral("SELECT count(*) FROM IndividusFullText WHERE docid = ?"),
            { QVariant::fromValue(codeID) });
    if (!taken)
        return false;
    // A null id lets the table number the row. One row of values, never a
    // row set: a statement that may write several rows opens a savepoint of
    // its own, at which the table writes what it holds as a segment, one
    // segment per person in a batch.
    return requete.executeSQL(
        QStringLiteral("INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                       "VALUES (?, ?, ?, ?)"),
        { *taken > 0 ? QVariant() : QVariant::fromValue(codeID), QVariant::fromValue(codeID), prenomsUCD,
            professionUCD });
}

KLIndividusFullTextBatch::KLIndividusFullTextBatch(MyDocument *document)
    : m_document(document)
    , m_previous(currentBatch)
{
    currentBatch = this;
}

KLIndividusFullTextBatch::~KLIndividusFullTextBatch()
{
    currentBatch = m_previous;
}

KLIndividusFullTextBatch *KLIndividusFullTextBatch::current(MyDocument *document)
{
    return currentBatch && document && currentBatch->m_document == document ? currentBatch : nullptr;
}

void KLIndividusFullTextBatch::add(qint64 codeID, const QString &prenomsUCD, const QString &professionUCD)
{
    m_rows.insert(codeID, { prenomsUCD, professionUCD });
}

bool KLIndividusFullTextBatch::write(const std::function<void()> &eachRow)
{
    KLRequete requete(m_document);
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (!KLIndividusFullText::insertRow(requete, it.key(), it->first, it->second))
            return false;
        if (eachRow)
            eachRow();
    }
    m_rows.clear();
    return true;
}
