/*
 * Builds a KLSharedData from two database paths, makes it the shared instance and puts the earlier
 * instance back on destruction, so nested objects must be destroyed in the reverse order of their
 * creation.
 */
#include "support/KLReferenceData.h"

KLScopedReferenceData::KLScopedReferenceData()
    : KLScopedReferenceData(generatedPath(QStringLiteral("data_Kinloom.sqlite")),
        generatedPath(QStringLiteral("dataLieuxKinloom.sqlite")))
{
}

KLScopedReferenceData::KLScopedReferenceData(const QString &databasePath, const QString &databaseLieuPath)
    : m_data(std::make_shared<KLSharedData>(databasePath, databaseLieuPath))
{
    m_previous = KLSharedData::setSharedData(m_data);
}

KLScopedReferenceData::~KLScopedReferenceData()
{
    KLSharedData::setSharedData(m_previous);
}

QString KLScopedReferenceData::generatedPath(const QString &fileName)
{
    return QStringLiteral(KINLOOM_REFDB_DIR "/") + fileName;
}
