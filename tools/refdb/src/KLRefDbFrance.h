#pragma once

#include "KLRefDbGeoNames.h"
#include "KLRefDbPlaceKey.h"
#include "KLRefDbRows.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

// The French part of the reference data, from the package
// "@etalab/decoupage-administratif" (INSEE's official geographic code:
// communes with their postcodes, departments, regions, overseas included)
// with the coordinates of GeoNames.
//
// The gazetteer holds every current commune and every Paris, Lyon and
// Marseille arrondissement, and the former communes merged into another
// (communes déléguées and associées) unless their name is that of a commune
// of the same department. A commune takes the coordinates of the GeoNames
// place that bears its INSEE code and its name, or else of the one place of
// that code that is its seat (or the only place of that code); a former
// commune needs a place of its own name. An overseas commune that GeoNames
// lists without INSEE code takes the one place of its name in its territory.
// A commune without such a place is not localised (0, 0). Its postcode is the
// first of its postcodes; a former commune takes the postcode of its commune
// when that commune has only one.
class KLRefDbFrance
{
public:
    bool load(const QString &dataDir, const KLRefDbGeoNames &geo, const KLRefDbPlaceKey &key, QString *error);
    void build(const QJsonArray &communes, const QJsonArray &departements, const QJsonArray &regions,
        const KLRefDbGeoNames &geo, const KLRefDbPlaceKey &key);

    QList<KLRefDbTown> towns;
    QList<KLRefDbDivision> lieuxAdmin1, lieuxAdmin2;
    QList<KLRefDbSearchTown> searchTowns;
    QList<KLRefDbSearchDepartement> searchDepartements;
    QStringList searchRegions;

    // The GeoNames countries whose towns the French list holds (France and
    // the overseas departments and territories).
    static const QStringList &countriesCovered();
    // The GeoNames country of an overseas department ("GP" for "971"), empty
    // for metropolitan France.
    static QString geoNamesCountryOfDepartement(const QString &departement);
};
