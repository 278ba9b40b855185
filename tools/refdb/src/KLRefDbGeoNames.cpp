/*
 * Reads GeoNames places from tab-separated text and division names from two JSON files, and ranks
 * feature codes for choosing between places. load stops at the first failure and needs all three
 * files. The two readers differ in strictness: a malformed place line fails the load, while a
 * malformed division is skipped. Both append to what is already held, so places read before a bad
 * line remain after a failure.
 */
#include "KLRefDbGeoNames.h"

#include "KLRefDbText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringView>

bool KLRefDbGeoNames::load(
    const QString &citiesTsv, const QString &admin1Json, const QString &admin2Json, QString *error)
{
    QString text;
    if (!KLRefDbText::readFile(citiesTsv, &text, error))
        return false;
    if (!parsePlaces(text, error)) {
        *error = citiesTsv + QStringLiteral(": ") + *error;
        return false;
    }
    return loadDivisions(admin1Json, false, error) && loadDivisions(admin2Json, true, error);
}

bool KLRefDbGeoNames::parsePlaces(const QString &tsv, QString *error)
{
    // geonameid, name, asciiname, alternatenames, latitude, longitude,
    // feature class, feature code, country code, cc2, admin1 ... admin4,
    // population, elevation, dem, timezone, modification date
    enum {
        // The order must follow the columns of the extract, since each name serves as an index.
        // FieldCount comes to 15, so a line may end after the population; later columns are not
        // read.
        Id,
        Name,
        Ascii,
        Alternates,
        Latitude,
        Longitude,
        Class,
        Code,
        Country,
        Cc2,
        Admin1,
        Admin2,
        Admin3,
        Admin4,
        Population,
        FieldCount
    };
    qsizetype lineNumber = 0;
    for (const QStringView line : QStringView(tsv).split(u'\n')) {
        // Blank lines are counted before they are skipped, so the number in the message matches
        // the line in the file.
        ++lineNumber;
        if (line.trimmed().isEmpty())
            continue;
        const auto fields = line.split(u'\t');
        bool idOk = false, latOk = false, lonOk = false;
        Place place;
        // On a line with too few fields the three flags stay false, so the test below rejects it
        // before any other field is accessed.
        if (fields.size() >= FieldCount) {
            place.geonameId = fields.at(Id).toLongLong(&idOk);
            place.latitude = fields.at(Latitude).toDouble(&latOk);
            place.longitude = fields.at(Longitude).toDouble(&lonOk);
        }
        if (!idOk || !latOk || !lonOk) {
            *error = QStringLiteral("line %1 is not a GeoNames record").arg(lineNumber);
            return false;
        }
        place.name = fields.at(Name).toString();
        place.asciiName = fields.at(Ascii).toString();
        place.featureCode = fields.at(Code).toString();
        place.countryCode = fields.at(Country).toString().toUpper();
        place.admin1 = fields.at(Admin1).toString();
        place.admin2 = fields.at(Admin2).toString();
        place.admin4 = fields.at(Admin4).toString();
        // Population has no check: an unreadable value becomes 0 and the place is kept.
        place.population = fields.at(Population).toLongLong();
        m_places.append(place);
    }
    return true;
}

bool KLRefDbGeoNames::loadDivisions(const QString &path, bool secondLevel, QString *error)
{
    QJsonDocument document;
    if (!KLRefDbText::readJson(path, &document, error))
        return false;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject object = value.toObject();
        const QStringList code = object.value(QLatin1String("code")).toString().split(u'.');
        const QString name = object.value(QLatin1String("name")).toString().trimmed();
        // The number of parts tells the levels apart: "FR.11" has two and fits the first level,
        // "FR.11.75" has three and fits the second.
        if (code.size() != (secondLevel ? 3 : 2) || name.isEmpty())
            continue;
        m_divisions.append({ code.at(0).toUpper(), code.at(1), secondLevel ? code.at(2) : QString(), name });
    }
    return true;
}

int KLRefDbGeoNames::seatRank(const QString &featureCode)
{
    if (featureCode == QLatin1String("PPLC"))
        return 0;
    if (featureCode == QLatin1String("PPLA"))
        return 1;
    // The digit is the rank itself, so "PPLA3" gives 3. Callers treat a rank below 9 as a seat.
    if (featureCode.size() == 5 && featureCode.startsWith(QLatin1String("PPLA"))
        && featureCode.at(4).isDigit())
        return featureCode.at(4).digitValue();
    return 9;
}
