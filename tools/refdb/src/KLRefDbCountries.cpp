/*
 * Turns the world countries JSON and the alias list into country rows and search names. load()
 * reads both files and build() works in two passes: the first collects the names of each country
 * with a rank and notes the lowest rank that each search form has anywhere, the second writes the
 * names that no other country holds more directly. The second pass can start only when the first
 * has seen every country.
 */
#include "KLRefDbCountries.h"

#include "KLRefDbText.h"

#include <QJsonObject>
#include <QSet>

#include <limits>

namespace
{

struct Candidate {
    // nom is the name as written, nomUCD its search form from the place key.
    QString nom, nomUCD;
    int rank = 0; // 0 for the shown name; the lower, the more direct
};

// Reads object[a], or object[a][b] when b is given. A missing step gives an empty string, which
// add() in build() ignores.
QString text(const QJsonObject &object, const char *a, const char *b = nullptr)
{
    const QJsonValue value = object.value(QLatin1String(a));
    return b ? value.toObject().value(QLatin1String(b)).toString() : value.toString();
}

} // namespace

bool KLRefDbCountries::load(
    const QString &worldCountriesJson, const QString &aliasesPath, const KLRefDbPlaceKey &key, QString *error)
{
    QJsonDocument document;
    QList<QStringList> aliases;
    if (!KLRefDbText::readJson(worldCountriesJson, &document, error)
        || !KLRefDbText::readTable(aliasesPath, 2, &aliases, error))
        return false;
    build(document.array(), aliases, key);
    // Also catches JSON that is valid but not an array, as document.array() is then empty.
    if (m_listePays.isEmpty()) {
        *error = QStringLiteral("%1: no country found").arg(worldCountriesJson);
        return false;
    }
    return true;
}

void KLRefDbCountries::build(
    const QJsonArray &countries, const QList<QStringList> &aliases, const KLRefDbPlaceKey &key)
{
    static const char *const otherLanguages[] = { "deu", "ita", "spa", "nld", "por", "pol" };
    struct Country {
        QString code;
        double latitude = 0, longitude = 0;
        QList<Candidate> names;
    };
    QList<Country> list;
    QHash<QString, int> bestRank; // search form -> lowest rank among all countries
    for (const QJsonValue &value : countries) {
        const QJsonObject object = value.toObject();
        Country country;
        country.code = object.value(QLatin1String("cca2")).toString().toUpper();
        const QJsonObject name = object.value(QLatin1String("name")).toObject();
        const QJsonObject translations = object.value(QLatin1String("translations")).toObject();
        const QString french = text(translations, "fra", "common");
        const QString english = name.value(QLatin1String("common")).toString();
        // A country needs a two-letter code and both names, since all three go into m_listePays;
        // otherwise it is skipped whole.
        if (country.code.size() != 2 || french.isEmpty() || english.isEmpty())
            continue;
        const QJsonArray latlng = object.value(QLatin1String("latlng")).toArray();
        if (latlng.size() == 2) {
            country.latitude = latlng.at(0).toDouble();
            country.longitude = latlng.at(1).toDouble();
        }
        const auto add = [&](const QString &nom, int rank) {
            if (!nom.trimmed().isEmpty())
                country.names.append({ nom.trimmed(), key.clean(nom), rank });
        };
        // Names are added in rising order of rank, which the second pass relies on: when a country
        // has one search form twice, the first met is the most direct. The French name has to stay
        // first to receive id 0.
        add(french, 0);
        add(english, 1);
        add(text(translations, "fra", "official"), 2);
        add(name.value(QLatin1String("official")).toString(), 2);
        const QJsonObject natives = name.value(QLatin1String("native")).toObject();
        for (const QString &language : natives.keys()) // keys() is sorted
            add(text(natives, language.toLatin1().constData(), "common"), 3);
        for (const QString &language : natives.keys())
            add(text(natives, language.toLatin1().constData(), "official"), 4);
        for (const QJsonValue &spelling : object.value(QLatin1String("altSpellings")).toArray())
            add(spelling.toString(), 5);
        for (const QStringList &alias : aliases)
            if (alias.at(0).toUpper() == country.code)
                add(alias.at(1), 5);
        for (const char *language : otherLanguages)
            add(text(translations, language, "common"), 6);

        for (const Candidate &candidate : country.names) {
            auto best = bestRank.find(candidate.nomUCD);
            if (best == bestRank.end())
                bestRank.insert(candidate.nomUCD, candidate.rank);
            else
                best.value() = std::min(best.value(), candidate.rank);
        }
        m_listePays.append({ country.code, french, english });
        m_frenchNames.insert(country.code, french);
        list.append(country);
    }

    for (const Country &country : list) {
        QSet<QString> seen;
        // Numbered afresh for each country, counting only the names kept.
        qint64 id = 0;
        for (const Candidate &candidate : country.names) {
            const bool shown = candidate.rank == 0;
            // The shown name is kept whatever its form. Another is dropped if its form is under
            // three characters, already used by this country, or held at a lower rank elsewhere: a
            // form with rank 1 in one country and 5 in another stays only with the first. At equal
            // ranks both countries keep it.
            if (!shown
                && (candidate.nomUCD.size() < 3 || seen.contains(candidate.nomUCD)
                    || bestRank.value(candidate.nomUCD) < candidate.rank))
                continue;
            seen.insert(candidate.nomUCD);
            m_pays.append(
                { id++, country.code, candidate.nom, candidate.nomUCD, country.latitude, country.longitude });
        }
    }
}
