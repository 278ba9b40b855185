#pragma once

// The reference databases that the build generates from the public data
// (tools/refdb), installed as the program's shared reference data for the
// life of the object.

#include "Database/Moteur SQL/KLSharedData.h"

#include <QString>

#include <memory>

class KLScopedReferenceData
{
public:
    // The generated files.
    KLScopedReferenceData();
    // Other files (an empty path stands for a missing file).
    KLScopedReferenceData(const QString &databasePath, const QString &databaseLieuPath);
    ~KLScopedReferenceData();
    KLScopedReferenceData(const KLScopedReferenceData &) = delete;
    KLScopedReferenceData &operator=(const KLScopedReferenceData &) = delete;

    // The path of a file the build generated ("data_Kinloom.sqlite",
    // "dataLieuxKinloom.sqlite").
    static QString generatedPath(const QString &fileName);

    KLSharedData &data() const { return *m_data; }
    const std::shared_ptr<KLSharedData> &shared() const { return m_data; }

private:
    std::shared_ptr<KLSharedData> m_data;
    std::shared_ptr<KLSharedData> m_previous;
};
