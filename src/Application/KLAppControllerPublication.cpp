// The maker's publishing application, which the exchange commands of a
// family file reach.
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dates/KLDate.h"
#include "Imports-Exports/Exports/QZ/KLQZCommande.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

namespace
{

std::function<bool()> &qzProbe()
{
    // A local static is built on the first call, so the probe can be set at any moment, even
    // during static initialisation. Empty means that no probe replaces the real lookup.
    static std::function<bool()> probe;
    return probe;
}

std::optional<int> annee(const std::optional<KLEvenement> &event)
{
    // An absent event and one without a positive identifier both give no year.
    if (!event || event->codeID() <= 0)
        return std::nullopt;
    KLDate date;
    date.initWithGedcom(event->dateGed(), QString());
    return date.year();
}

} // namespace

// Returns the probe that was in place so that the caller can restore it later; passing an empty
// function brings back the executable lookup.
std::function<bool()> KLAppController::setQZInstalledProbe(std::function<bool()> probe)
{
    std::function<bool()> previous = std::move(qzProbe());
    qzProbe() = std::move(probe);
    return previous;
}

bool KLAppController::isQZInstalled(bool showAlert)
{
    // A probe, when set, decides alone and the executable is not looked for.
    const bool installed = qzProbe() ? qzProbe()() : KLQZCommande::executable().has_value();
    if (!installed && showAlert)
        KLAlertService::open(KLAlertRequest::Style::Warning,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_QZ_NOT_INSTALLED_MESS")),
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_QZ_NOT_INSTALLED_INFO")));
    return installed;
}

QString KLAppController::formeRechercheQZ(KLIndividu &individu, qint64 cas)
{
    MyDocument *document = individu.mainDocument();
    KLQZCommande::Recherche r;
    r.cas = cas;
    r.nom = individu.strNom();
    r.prenoms = individu.strPrenomWithFormat(0, false);
    // With cas at 0 or below, or without a document, the form holds only the names and cas itself.
    if (cas > 0 && document) {
        // Kept in a variable because it serves twice, for the year and then for the place.
        const std::optional<KLEvenement> naissance = individu.mainEventNaissance();
        if (individu.mainEventNaissanceID() > 0)
            r.anneeDebut = annee(naissance);
        if (individu.mainEventDecesID() > 0)
            r.anneeFin = annee(individu.mainEventDeces());
        // Identifiers of 0 or below stand for no person and are skipped.
        for (const qint64 conjoint : individu.conjoints())
            if (conjoint > 0)
                r.conjoints << KLIndividu(conjoint, document).strNom();
        // The place fields are filled only if the birth refers to a place; otherwise they keep
        // their defaults.
        if (naissance && naissance->codeLieu() > 0) {
            const KLLieu lieu(naissance->codeLieu(), document);
            r.lieu = true;
            r.ville = lieu.ville();
            r.departement = lieu.departement();
            r.pays = lieu.pays();
            r.region = lieu.region();
        }
    }
    return KLQZCommande::formeRecherche(r);
}

KLResult<void> KLAppController::findQZ(KLIndividu &individu, qint64 cas)
{
    auto written = KLQZCommande::ecrire(formeRechercheQZ(individu, cas));
    // An error in writing is passed on before the launch, which needs the written result.
    if (!written)
        return written.error();
    KLQZCommande::lancer(written.value());
    return {};
}
