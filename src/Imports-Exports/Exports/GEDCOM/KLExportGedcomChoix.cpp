/*
 * Each function works from its arguments alone, apart from the localized string table and, for
 * refusCible, the file system; nothing is kept between calls. raisonAttente takes its enabled
 * fields from generationsActives, so the controls and the check follow one table. The filter is
 * read and written under one shared key prefix.
 */
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomChoix.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QFileInfo>

namespace KLExportGedcomChoix
{

namespace
{
QString texte(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}
}

Generations generationsActives(int scope)
{
    switch (scope) {
    case 1:
        return { true, false, true };
    case 2:
        return { false, true, false };
    case 3:
        return { true, true, true };
    // Scope 0 and any unknown value enable nothing, so raisonAttente lets them start at once.
    default:
        return {};
    }
}

QString raisonAttente(int scope, qint64 nbGenAsc, qint64 nbGenDesc)
{
    const Generations actives = generationsActives(scope);
    // Ancestors are tested first: scope 3 with counts 0 and 0 names only the ancestors, with 2 and
    // 0 the descendants.
    if (actives.asc && nbGenAsc < 1)
        return texte("KLLOC_EXPORT_GEDCOM_ATTENTE_ASC");
    if (actives.desc && nbGenDesc < 1)
        return texte("KLLOC_EXPORT_GEDCOM_ATTENTE_DESC");
    return {};
}

QString nomPropose(const QString &documentFileName)
{
    // Only the last extension is cut: "a.b.ged" gives "a.b" before the text is appended.
    return QFileInfo(documentFileName).completeBaseName() + texte("KLLOC_EXPORT") + QStringLiteral(".ged");
}

KLIndividusAExporter chargeFiltre(const KLUserDefaults &defaults)
{
    return KLIndividusAExporter::fromUserDefaults(defaults, QStringLiteral("ExpGed"));
}

void sauveFiltre(const KLIndividusAExporter &f, KLUserDefaults &defaults)
{
    // The prefix must stay the one chargeFiltre reads, or saved choices would not come back.
    f.toUserDefaults(defaults, QStringLiteral("ExpGed"));
}

QStringList resumeConfidentialite(const KLIndividusAExporter &f, bool donneesPrivees)
{
    QStringList lignes;
    if (!f.withIndiConfidentiels)
        lignes << texte("KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_EXCLUS");
    else {
        // The parameter counts only when confidential persons are included; values outside 1 to 3
        // give the plain "included" line.
        switch (f.parametreIndiConfidentiels) {
        case 1:
            lignes << texte("KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_NOM");
            break;
        case 2:
            lignes << texte("KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_NOMS");
            break;
        case 3:
            lignes << texte("KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_MASQUES");
            break;
        default:
            lignes << texte("KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_INCLUS");
        }
    }
    if (f.withMoinsDeXAns)
        lignes << texte("KLLOC_EXPORT_GEDCOM_RESUME_AGE_INCLUS");
    else
        lignes << texte("KLLOC_EXPORT_GEDCOM_RESUME_AGE_EXCLUS").arg(f.ageMoinsDeXAns);
    lignes << texte(donneesPrivees ? "KLLOC_EXPORT_GEDCOM_RESUME_PRIVEES_INCLUSES"
                                   : "KLLOC_EXPORT_GEDCOM_RESUME_PRIVEES_EXCLUES");
    return lignes;
}

QString refusCible(const QString &path)
{
    const QFileInfo info(path);
    // A path that does not exist yet is no folder, so it passes.
    if (path.isEmpty() || info.isDir())
        return texte("KLLOC_EXPORT_GEDCOM_CIBLE_DOSSIER").arg(info.fileName());
    return {};
}

Barre barre(double progress)
{
    Barre b;
    // Whole codes are exact in a double, so == is reliable. The cast below drops fractions: 99.9
    // shows 99, 250 shows 100.
    if (progress == -5) {
        b.finCourse = true;
        b.valeur = 0;
    } else if (progress == -2) {
        b.indeterminee = true;
    } else {
        // A negative code leaves the bar empty; a percentage is clamped.
        b.valeur = progress < 0 ? 0 : int(qMin(progress, 100.0));
    }
    return b;
}

} // namespace KLExportGedcomChoix
