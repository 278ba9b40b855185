// Checks of typed dates and times, and the alerts of entry fields.
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLWarningPresenter.h"

namespace
{

constexpr int kFormatAffichage = 7;

const QString kMinuit = QStringLiteral("0:00");

// The informative text of a key with the typed text in place of "%1", as typed.
QString informationAvec(const char *cle, const QString &saisie)
{
    QString texte = KLStringCat::localizedStringForKey(QString::fromLatin1(cle));
    return texte.replace(QLatin1String("%1"), saisie);
}

void alerte(const char *cleInformation, const QString &saisie)
{
    KLAlertService::open(KLAlertRequest::Style::Warning,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_DATE_INVALIDE_MESS")),
        informationAvec(cleInformation, saisie));
}

} // namespace

// A blank entry counts as valid and clears the display text, so a field can be emptied; otherwise
// an empty display text is the sign that the entry could not be read.
bool KLDate::isDateStringValide(const QString &texte, QString &affichage)
{
    if (KLStringCat::stringByTrimmingWhiteSpace(texte).isEmpty()) {
        affichage.clear();
        return true;
    }
    affichage = dateTextFromSaisie(texte, kFormatAffichage);
    return !affichage.isEmpty();
}

bool KLDate::isTimeStringValide(const QString &heure, const QString &dateString, QString &affichage)
{
    QString saisie = KLStringCat::stringByTrimmingWhiteSpace(heure);
    if (saisie.isEmpty()) {
        affichage.clear();
        return true;
    }
    // A bare "9" or "14" becomes "9h" or "14h" before it is parsed, while "9h" stays as it is.
    // back() needs the blank entry to have returned above.
    if (saisie.size() <= 2 && !QStringLiteral("Hh:-/").contains(saisie.back()))
        saisie += QLatin1Char('h'); // full hours
    // The time is read against its date: when the date cannot be read or has no day, the text
    // comes back empty and the time is refused.
    affichage = timeTextFromString(saisie, dateTextWithoutComment(dateString));
    // Midnight is accepted only when typed exactly as "0:00"; any other entry that reads as
    // midnight is refused.
    if (affichage == kMinuit && heure != kMinuit)
        return false;
    return !affichage.isEmpty();
}

bool KLDate::isTimeCharValide(const QString &caractere)
{
    // Only single characters are filtered; a longer or empty text passes.
    if (caractere.size() != 1)
        return true;
    return QStringLiteral("0123456789/:hH").contains(caractere[0]);
}

void KLDate::alerteValiditeDate(const QString &texte)
{
    alerte("KLLOC_ALERT_DATE_INVALIDE_INFO", texte);
}

void KLDate::alerteValiditeHeure(const QString &heure)
{
    alerte("KLLOC_ALERT_HEURE_INVALIDE_INFO", heure);
}

void KLDate::alerteDateFuture(const QString &texte)
{
    const QDate jour = aujourdhui();
    const KLDate aujourdhuiSaisi = KLDate().initWithGedcom(
        QStringLiteral("%1/%2/%3").arg(jour.day()).arg(jour.month()).arg(jour.year()), QString());
    const KLDate saisie = KLDate().initWithGedcom(texte, QString(), false);
    // A negative difference means the entry lies after today. This only warns: nothing is returned
    // to stop the caller.
    if (saisie.EcartJourAvecLaDate(aujourdhuiSaisi) < 0) {
        KLWarningPresenter::present(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_ERREUR_DATE_FUTURE")),
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_GROWL_ATTENTION")));
    }
}
