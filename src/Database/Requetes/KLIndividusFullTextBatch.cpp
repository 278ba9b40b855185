#include "Database/Requetes/KLIndividusFullTextBatch.h"

#include "Database/Requetes/KLRequete.h"

namespace
{

thread_local KLIndividusFullTextBatch *currentBatch = nullptr;

} // namespace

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
        const QVariant codeID = QVariant::fromValue(it.key());
        if (!requete.executeSQL(
                QStringLiteral("INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, "
                               "ProfessionUCD) VALUES (?, ?, ?, ?)"),
                { codeID, codeID, it->first, it->second }))
            return false;
        if (eachRow)
            eachRow();
    }
    m_rows.clear();
    return true;
}
