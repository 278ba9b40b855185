/*
 * Turns the JSON lists of regions, departments and communes into gazetteer and search rows, and
 * pairs communes with GeoNames places to obtain their coordinates. build fills the region and
 * department names first, since the town rows look them up, then indexes the GeoNames places and
 * adds the communes in two passes, current ones before former ones. Places are handled as
 * positions in geo.places(), so that list must not change during a build. build appends to the
 * public lists without emptying them.
 */
#include "KLRefDbFrance.h"

#include "KLRefDbText.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <optional>

namespace
{

const QString kFrance = QStringLiteral("France");
const QString kFR = QStringLiteral("FR");

// A missing key and a value that is not a string both give the empty text, so a code written as a
// JSON number would read as empty.
QString field(const QJsonObject &object, const char *name)
{
    return object.value(QLatin1String(name)).toString();
}

QStringList postcodes(const QJsonObject &commune)
{
    QStringList codes;
    for (const QJsonValue &code : commune.value(QLatin1String("codesPostaux")).toArray())
        codes.append(code.toString());
    // Sorting makes the first postcode independent of the order in the file; addTown stores that
    // first one in the town row.
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

// The GeoNames places of France and its overseas territories, by INSEE code
// and by territory and search form.
class PlaceIndex
{
public:
    // The code index relies on admin4 holding the INSEE code and leaves out places without one,
    // which can then be found by name only. The name index is keyed by country as well, so that
    // namesakes in two territories stay apart, and uses the main name, whereas named also accepts
    // the ASCII name.
    PlaceIndex(const KLRefDbGeoNames &geo, const KLRefDbPlaceKey &key)
    {
        const QStringList &covered = KLRefDbFrance::countriesCovered();
        const auto &places = geo.places();
        for (qsizetype i = 0; i < places.size(); ++i) {
            const auto &place = places.at(i);
            if (!covered.contains(place.countryCode))
                continue;
            m_keys.insert(i, { key.clean(place.name), key.clean(place.asciiName) });
            if (!place.admin4.isEmpty())
                m_byCode[place.admin4].append(i);
            m_byName[place.countryCode + u'|' + key.clean(place.name)].append(i);
        }
    }

    bool named(qsizetype place, const QString &nameKey) const
    {
        // A position outside the covered countries yields two empty keys; the test for an empty
        // nameKey keeps these from matching a name that cleans to nothing.
        const auto keys = m_keys.value(place);
        return !nameKey.isEmpty() && (keys.first == nameKey || keys.second == nameKey);
    }
    QList<qsizetype> byCode(const QString &code) const { return m_byCode.value(code); }
    QList<qsizetype> byName(const QString &country, const QString &nameKey) const
    {
        return m_byName.value(country + u'|' + nameKey);
    }

private:
    QHash<qsizetype, QPair<QString, QString>> m_keys;
    QHash<QString, QList<qsizetype>> m_byCode;
    QHash<QString, QList<qsizetype>> m_byName;
};

// The best of several places: a capital or seat first, then the most
// populated, then the lowest GeoNames identifier.
qsizetype best(const QList<qsizetype> &candidates, const KLRefDbGeoNames &geo)
{
    // The list must not be empty, as the result of min_element is dereferenced at once. Population
    // is negated so that the larger one sorts first: a PPLA2 of 5,000 people gives (2, -5000) and
    // beats an unranked place of 80,000 with (9, -80000). The identifier settles the remaining
    // ties, whatever the order of the candidates.
    return *std::min_element(candidates.cbegin(), candidates.cend(), [&](qsizetype a, qsizetype b) {
        const auto &pa = geo.places().at(a), &pb = geo.places().at(b);
        const auto ka
            = std::make_tuple(KLRefDbGeoNames::seatRank(pa.featureCode), -pa.population, pa.geonameId);
        const auto kb
            = std::make_tuple(KLRefDbGeoNames::seatRank(pb.featureCode), -pb.population, pb.geonameId);
        return ka < kb;
    });
}

} // namespace

const QStringList &KLRefDbFrance::countriesCovered()
{
    static const QStringList countries = { QStringLiteral("FR"), QStringLiteral("GP"), QStringLiteral("MQ"),
        QStringLiteral("GF"), QStringLiteral("RE"), QStringLiteral("YT"), QStringLiteral("PM"),
        QStringLiteral("BL"), QStringLiteral("MF"), QStringLiteral("TF"), QStringLiteral("WF"),
        QStringLiteral("PF"), QStringLiteral("NC") };
    return countries;
}

QString KLRefDbFrance::geoNamesCountryOfDepartement(const QString &departement)
{
    static const QHash<QString, QString> overseas = { { QStringLiteral("971"), QStringLiteral("GP") },
        { QStringLiteral("972"), QStringLiteral("MQ") }, { QStringLiteral("973"), QStringLiteral("GF") },
        { QStringLiteral("974"), QStringLiteral("RE") }, { QStringLiteral("975"), QStringLiteral("PM") },
        { QStringLiteral("976"), QStringLiteral("YT") }, { QStringLiteral("977"), QStringLiteral("BL") },
        { QStringLiteral("978"), QStringLiteral("MF") }, { QStringLiteral("984"), QStringLiteral("TF") },
        { QStringLiteral("986"), QStringLiteral("WF") }, { QStringLiteral("987"), QStringLiteral("PF") },
        { QStringLiteral("988"), QStringLiteral("NC") } };
    return overseas.value(departement);
}

bool KLRefDbFrance::load(
    const QString &dataDir, const KLRefDbGeoNames &geo, const KLRefDbPlaceKey &key, QString *error)
{
    QJsonDocument communes, departements, regions;
    if (!KLRefDbText::readJson(dataDir + QStringLiteral("/communes.json"), &communes, error)
        || !KLRefDbText::readJson(dataDir + QStringLiteral("/departements.json"), &departements, error)
        || !KLRefDbText::readJson(dataDir + QStringLiteral("/regions.json"), &regions, error))
        return false;
    build(communes.array(), departements.array(), regions.array(), geo, key);
    if (towns.isEmpty() || lieuxAdmin2.isEmpty()) {
        *error = dataDir + QStringLiteral(": no commune or department found");
        return false;
    }
    return true;
}

void KLRefDbFrance::build(const QJsonArray &communes, const QJsonArray &departements,
    const QJsonArray &regions, const KLRefDbGeoNames &geo, const KLRefDbPlaceKey &key)
{
    QHash<QString, QString> regionNames, departementNames;
    for (const QJsonValue &value : regions) {
        const QJsonObject region = value.toObject();
        regionNames.insert(field(region, "code"), field(region, "nom"));
        lieuxAdmin1.append({ kFR, field(region, "code"), QString(), field(region, "nom"),
            key.clean(field(region, "nom")), 0, 0 });
        searchRegions.append(field(region, "nom"));
    }
    for (const QJsonValue &value : departements) {
        const QJsonObject departement = value.toObject();
        departementNames.insert(field(departement, "code"), field(departement, "nom"));
        lieuxAdmin2.append({ kFR, field(departement, "region"), field(departement, "code"),
            field(departement, "nom"), key.clean(field(departement, "nom")), 0, 0 });
        searchDepartements.append({ field(departement, "nom"), kFrance });
    }

    const PlaceIndex index(geo, key);
    const auto coordinates
        = [&](const QJsonObject &commune, const QString &nameKey, bool former) -> std::optional<qsizetype> {
        const QString code = field(commune, "code");
        QList<qsizetype> candidates = index.byCode(code);
        // A former commune may be listed under its own code or under that of the commune it was
        // merged into. When both codes are equal the same places appear twice, which does no harm
        // because best only picks a minimum.
        if (former)
            candidates += index.byCode(field(commune, "chefLieu"));
        QList<qsizetype> named;
        for (qsizetype place : candidates)
            if (index.named(place, nameKey))
                named.append(place);
        if (!named.isEmpty())
            return best(named, geo);
        // Without a match by name, a current commune accepts the only seat under its code, or else
        // the only place there. With one PPLA4 and two unranked places the PPLA4 is taken; with
        // two seats nothing is chosen here. A former commune is excluded because its candidates
        // include places of the parent commune, whose position would be wrong for it.
        if (!former) {
            QList<qsizetype> seats;
            for (qsizetype place : candidates)
                if (KLRefDbGeoNames::seatRank(geo.places().at(place).featureCode) < 9)
                    seats.append(place);
            if (seats.size() == 1)
                return seats.first();
            if (candidates.size() == 1)
                return candidates.first();
        }
        const QString territory = geoNamesCountryOfDepartement(field(commune, "departement"));
        // The name search is a last resort for overseas communes whose codes match no place at
        // all. Two places of the same name in the territory are ambiguous and leave the commune
        // without coordinates.
        if (!territory.isEmpty() && candidates.isEmpty()) {
            const QList<qsizetype> sameName = index.byName(territory, nameKey);
            if (sameName.size() == 1)
                return sameName.first();
        }
        return std::nullopt;
    };

    QHash<QString, QStringList> postcodesByCode;
    QSet<QString> namesByDepartement; // department|search form of the communes kept
    const auto addTown = [&](const QJsonObject &commune, const QString &nameKey, const QStringList &codes,
                             bool former) {
        const QString departement = field(commune, "departement");
        const QString region = field(commune, "region");
        // Former communes are recorded here too, so of two with the same search form in one
        // department only the first in the file is kept.
        namesByDepartement.insert(departement + u'|' + nameKey);
        // value(0) gives an empty postcode when the list is empty, where at(0) would be out of
        // range. The two zeros stay as the coordinates when no place is found.
        KLRefDbTown town { field(commune, "nom"), nameKey, codes.value(0), kFR, region, departement, 0, 0,
            QStringLiteral("FR:") + field(commune, "code") };
        if (const auto place = coordinates(commune, nameKey, former)) {
            town.latitude = geo.places().at(*place).latitude;
            town.longitude = geo.places().at(*place).longitude;
        }
        towns.append(town);
        // The search list has one row for each postcode, while the gazetteer has one row for each
        // commune: three postcodes give one town and three search rows. A commune without a
        // postcode still gets one row, with an empty code, so that it can be found.
        for (const QString &code : codes.isEmpty() ? QStringList { QString() } : codes)
            searchTowns.append(
                { town.nom, code, departementNames.value(departement), regionNames.value(region), kFrance });
    };

    // Current communes and arrondissements first: a former commune never
    // takes the name of one of them.
    QList<QJsonObject> former;
    for (const QJsonValue &value : communes) {
        const QJsonObject commune = value.toObject();
        const QString type = field(commune, "type");
        if (type == QLatin1String("commune-actuelle") || type == QLatin1String("arrondissement-municipal")) {
            postcodesByCode.insert(field(commune, "code"), postcodes(commune));
            addTown(commune, key.clean(field(commune, "nom")), postcodes(commune), false);
        } else if (type == QLatin1String("commune-deleguee") || type == QLatin1String("commune-associee")) {
            // Former communes wait until the loop ends because they need the complete set of
            // current names and the postcodes of their parent, which may come later in the file.
            // Entries of other types are ignored.
            former.append(commune);
        }
    }
    for (const QJsonObject &commune : former) {
        const QString nameKey = key.clean(field(commune, "nom"));
        if (namesByDepartement.contains(field(commune, "departement") + u'|' + nameKey))
            continue;
        // With several parent postcodes there is no telling which one applies, so none is given: a
        // parent with one code passes it on, a parent with two leaves the former commune with an
        // empty postcode. An unknown parent has the same effect.
        const QStringList parentCodes = postcodesByCode.value(field(commune, "chefLieu"));
        addTown(commune, nameKey, parentCodes.size() == 1 ? parentCodes : QStringList(), true);
    }
}
