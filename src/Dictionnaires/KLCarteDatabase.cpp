#include "Dictionnaires/KLCarteDatabase.h"

struct KLCarteDatabase::Private {
    QString path;
};

std::shared_ptr<KLCarteDatabase> KLCarteDatabase::shared()
{
    return {};
}
std::shared_ptr<KLCarteDatabase> KLCarteDatabase::setShared(std::shared_ptr<KLCarteDatabase>)
{
    return {};
}
KLCarteDatabase::KLCarteDatabase(const QString &path)
    : d(std::make_unique<Private>())
{
    d->path = path;
}
KLCarteDatabase::~KLCarteDatabase() = default;
KLResult<void> KLCarteDatabase::availability() const
{
    return {};
}
const QString &KLCarteDatabase::path() const
{
    return d->path;
}
QList<KLCarteRing> KLCarteDatabase::landRings(KLCarteLevel, const KLGeoBox &) const
{
    return {};
}
QList<KLCarteRing> KLCarteDatabase::borderLines(KLCarteLevel, const KLGeoBox &) const
{
    return {};
}
QList<KLCarteTown> KLCarteDatabase::towns(const KLGeoBox &, int) const
{
    return {};
}
std::optional<KLGeoBox> KLCarteDatabase::countryExtent(const QString &) const
{
    return {};
}
QString KLCarteDatabase::countryCodeForName(const QString &) const
{
    return {};
}
KLCarteLevel KLCarteDatabase::levelForScale(double)
{
    return KLCarteLevel::Coarse;
}
double KLCarteDatabase::tolerance(KLCarteLevel)
{
    return 0;
}
