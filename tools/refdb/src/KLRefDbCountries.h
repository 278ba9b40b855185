#pragma once

#include "KLRefDbPlaceKey.h"
#include "KLRefDbRows.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QStringList>

// Countries of the gazetteer, from the package "world-countries": the list
// of country names in French and English (listePays) and the names under
// which a place's country is recognised (pays).
//
// Each country has one row with id 0 whose name is the French common name,
// shown as the country of its towns. Further rows, numbered from 1, hold the
// other names that records use: the English common name, the official names,
// the native names, the other spellings of the package, the hand-written
// aliases ("Angleterre" for GB) and the common names in German, Italian,
// Spanish, Dutch, Portuguese and Polish. A search form of fewer than three
// characters is not kept (such texts are country codes), and a search form
// that several countries share is kept only for the countries that name
// themselves so most directly.
class KLRefDbCountries
{
public:
    bool load(const QString &worldCountriesJson, const QString &aliasesPath, const KLRefDbPlaceKey &key,
        QString *error);
    // Builds the rows from the package's array and the aliases (code, name).
    void build(const QJsonArray &countries, const QList<QStringList> &aliases, const KLRefDbPlaceKey &key);

    const QList<KLRefDbCountryName> &pays() const { return m_pays; }
    const QList<KLRefDbCountry> &listePays() const { return m_listePays; }
    bool contains(const QString &codePays) const { return m_frenchNames.contains(codePays); }
    // The French common name of a country ("Royaume-Uni" for GB).
    QString frenchName(const QString &codePays) const { return m_frenchNames.value(codePays); }

private:
    QList<KLRefDbCountryName> m_pays;
    QList<KLRefDbCountry> m_listePays;
    QHash<QString, QString> m_frenchNames;
};
