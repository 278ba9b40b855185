#pragma once

// A small map database for tests, written through the map generator's own
// writer: rough outlines of France (with Corsica), Belgium and Spain at the
// three levels, a state outline inside Spain, and a few towns with ranks.
// Town identifiers are those of the gazetteer fixture where it has the town
// (Paris 80503).

#include "Dictionnaires/KLCarteDatabase.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace KLCarteFixture
{
inline constexpr qint64 kParis = 80503;
inline constexpr qint64 kSaintMalo = 86011;
inline constexpr qint64 kAles = 56418;
inline constexpr qint64 kBruxelles = 900001;
inline constexpr qint64 kMadrid = 900002;

// Writes the fixture map at the path; false (and a warning) on failure.
bool write(const QString &path);
} // namespace KLCarteFixture

// The fixture map written in a private folder and installed as the process's
// map database for the life of the object.
class KLScopedCarte
{
public:
    KLScopedCarte();
    ~KLScopedCarte();
    KLScopedCarte(const KLScopedCarte &) = delete;
    KLScopedCarte &operator=(const KLScopedCarte &) = delete;

    QString path() const;
    KLCarteDatabase &database() const { return *m_database; }
    const std::shared_ptr<KLCarteDatabase> &shared() const { return m_database; }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<KLCarteDatabase> m_database;
    std::shared_ptr<KLCarteDatabase> m_previous;
};
