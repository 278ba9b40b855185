/*
 * Turns export options or stored settings into one filter, which then answers two separate
 * questions: whether a person goes out, and how much of a confidential person is shown. A caller
 * fills the filter, gets the birth limit once, passes it to the inclusion test for each person,
 * and asks for the mask of those kept. The tests only read the filter, so their order between
 * persons does not matter.
 */
#include "Imports-Exports/Exports/KLIndividusAExporter.h"

#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "Imports-Exports/Exports/KLExportKinloomPrefs.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

KLIndividusAExporter KLIndividusAExporter::fromExportPrefs(const KLExportKinloomPrefs &prefs)
{
    // The two IsHidden flags have no counterpart in the options and stay false.
    KLIndividusAExporter filtre;
    filtre.withIndiSecondaires = prefs.exporteIndisSecondaires;
    filtre.withIndiMarques = prefs.exporteIndisMarques;
    filtre.withIndiConfidentiels = prefs.exporteIndisConfidentiels;
    filtre.withMoinsDeXAns = prefs.exporteIndisMoinsXxxAns;
    filtre.ageMoinsDeXAns = prefs.exportAgeMaxiAns;
    filtre.parametreIndiConfidentiels = prefs.popupIndisConfidentiels;
    return filtre;
}

double KLIndividusAExporter::limiteNaissanceTri() const
{
    return KLRequesterIndividu::sortValueYearsBeforeToday(ageMoinsDeXAns);
}

bool KLIndividusAExporter::inclut(const Personne &p, double limiteNaissance) const
{
    // Each exclusion stands alone: a person both marked and confidential needs both flags on to go
    // out.
    if (p.marque && !withIndiMarques)
        return false;
    if (p.confidentiel && !withIndiConfidentiels)
        return false;
    if (p.secondaire && !withIndiSecondaires)
        return false;
    // Undated persons must be set apart first: 1e11 would otherwise compare as a birth after the
    // limit and drop them as too young.
    constexpr double undated = 1e11;
    if (!withMoinsDeXAns && p.naissanceTri != undated && p.naissanceTri > limiteNaissance)
        return false;
    return true;
}

KLIndividusAExporter::Masque KLIndividusAExporter::masque(bool confidentiel) const
{
    Masque m;
    if (!confidentiel)
        return m;
    // Each case sets detailsRetenus because Masque::masque() reports that field alone.
    switch (parametreIndiConfidentiels) {
    case 1:
        m.prenomsRemplaces = true;
        m.detailsRetenus = true;
        break;
    case 2:
        m.detailsRetenus = true;
        break;
    case 3:
        m.prenomsRemplaces = true;
        m.nomRemplace = true;
        m.detailsRetenus = true;
        break;
    // 0 and values outside 1 to 3 leave the confidential person shown in full.
    default:
        break;
    }
    return m;
}

QString KLIndividusAExporter::texteConfidentiel()
{
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDUS_CONFIDENTIEL"));
}

KLIndividusAExporter KLIndividusAExporter::fromUserDefaults(
    const KLUserDefaults &defaults, const QString &prefix)
{
    // With the prefix "ExpGed" the first key is "ExpGedIndisSecond", the one KLExportKinloomPrefs
    // reads for the same option.
    KLIndividusAExporter f;
    f.withIndiSecondaires = defaults.boolForKey(prefix + QLatin1String("IndisSecond"));
    f.withIndiMarques = defaults.boolForKey(prefix + QLatin1String("IndisMarked"));
    f.withIndiConfidentiels = defaults.boolForKey(prefix + QLatin1String("IndisConfidentiels"));
    f.withMoinsDeXAns = defaults.boolForKey(prefix + QLatin1String("MoinsXxxAns"));
    f.ageMoinsDeXAns = defaults.integerForKey(prefix + QLatin1String("AgeMaxiAns"));
    f.parametreIndiConfidentiels
        = int(defaults.integerForKey(prefix + QLatin1String("IndisConfidentielsPopup")));
    return f;
}

void KLIndividusAExporter::toUserDefaults(KLUserDefaults &defaults, const QString &prefix) const
{
    // The suffixes must stay identical to those in fromUserDefaults(), or a saved filter would not
    // be read back.
    defaults.setBool(withIndiSecondaires, prefix + QLatin1String("IndisSecond"));
    defaults.setBool(withIndiMarques, prefix + QLatin1String("IndisMarked"));
    defaults.setBool(withIndiConfidentiels, prefix + QLatin1String("IndisConfidentiels"));
    defaults.setBool(withMoinsDeXAns, prefix + QLatin1String("MoinsXxxAns"));
    defaults.setInteger(ageMoinsDeXAns, prefix + QLatin1String("AgeMaxiAns"));
    defaults.setInteger(parametreIndiConfidentiels, prefix + QLatin1String("IndisConfidentielsPopup"));
}
