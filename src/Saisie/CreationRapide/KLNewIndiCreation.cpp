#include "Saisie/CreationRapide/KLNewIndiCreation.h"

#include "MainDocument/MyDocument.h"

KLNewIndiCreation::KLNewIndiCreation(MyDocument *document)
    : m_document(document)
{
}

KLResult<KLNewIndiCreation::Created> KLNewIndiCreation::create(
    int, const KLIndividu &, const KLFlashIndiValues &, const KLFlashUnionValues &)
{
    return klError(KLErrorCode::RecordNoDocument);
}

KLResult<qint64> KLNewIndiCreation::createIndividu(const KLFlashIndiValues &)
{
    return klError(KLErrorCode::RecordNoDocument);
}

KLResult<qint64> KLNewIndiCreation::createUnion(int, const KLIndividu &, qint64, const KLFlashUnionValues &)
{
    return klError(KLErrorCode::RecordNoDocument);
}

QList<bool> KLNewIndiCreation::miseAJourSources(
    qint64, std::initializer_list<QList<KLCoupleSourceLien> *> lists)
{
    return QList<bool>(qsizetype(lists.size()), false);
}
