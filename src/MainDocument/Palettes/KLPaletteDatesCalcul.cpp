/*
 * Works out the results and captions of the dates calculator from typed text, keeping nothing
 * between calls. The year functions share lireAnnee() and dansLesBornes(), and fetes() then runs
 * each engine operation of kFetes on the accepted year. conversion() normalises a date before
 * handing it to the four calendars. Both captions start from legende(), and texteACopier() undoes
 * what texteAffiche() adds.
 */
#include "MainDocument/Palettes/KLPaletteDatesCalcul.h"

#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"

namespace KLPaletteDatesCalcul
{

namespace
{

// The engine's operations of the feasts, in the order they are shown.
using Fete = qint64 (CV5Date::*)(int);
// The position here is the position in the list fetes() returns. Raising kNombreFetes without
// adding an entry would leave a null member pointer for jourEtMois() to call.
constexpr Fete kFetes[kNombreFetes] = { &CV5Date::PaquesGregorien, &CV5Date::MardiGras, &CV5Date::Cendres,
    &CV5Date::Rameaux, &CV5Date::Ascension, &CV5Date::Pentecote, &CV5Date::Trinite, &CV5Date::FeteDieu,
    &CV5Date::PaquesOrthodoxes, &CV5Date::PaqueJuive };

// The display format of a full date (day, month name, year) and of a weekday.
constexpr int kFormatDate = 7;
constexpr int kFormatJour = 10;
const QString lead = QStringLiteral("   ");

// The day and month of the feast, in the engine's day/month order.
QString jourEtMois(Fete fete, int annee)
{
    CV5Date d;
    (d.*fete)(annee);
    // The feast is a single day: its end is its start.
    d.SetJour(d.GetJour(0), 1);
    d.SetMois(d.GetMois(0), 1);
    d.SetAnnee(d.GetAnnee(0), 1);
    d.SetCalendrier(d.GetCalendrier(0), 1);
    const QString motif
        = CV5Date::OrdreJourMois() == 2 ? QStringLiteral("%MMMM%E %J") : QStringLiteral("%J%E %MMMM");
    // Removing the hyphens can leave blanks behind, so simplified() comes last to trim the ends
    // and fold inner runs into one space.
    return d.Formate(motif).remove(QLatin1Char('-')).simplified();
}

struct AnneeSaisie {
    int annee = 0;
    bool jourOuMois = false;
};

AnneeSaisie lireAnnee(const QString &texte)
{
    KLDate date;
    date.initWithGedcom(texte, QString());
    return { date.year(), date.month() != 0 || date.day() != 0 };
}

bool dansLesBornes(const AnneeSaisie &a)
{
    // Both bounds are included, so 325 and 2500 pass. A year of 0 fails the lower bound and needs
    // no test of its own.
    return !a.jourOuMois && a.annee >= kAnneeMin && a.annee <= kAnneeMax;
}

Legende legende(const QString &texte, bool resultat)
{
    QString affichage;
    const bool bonne = KLDate::isDateStringValide(texte.trimmed(), affichage) && resultat;
    // An empty entry is never an error, whatever the engine or resultat says, so an untouched
    // field can be left.
    if (!bonne && !texte.isEmpty())
        return { KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SAISIE_CAP_ERROR")), true, false };
    return { KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SAISIE_CAP")), false, true };
}

} // namespace

std::optional<int> anneeFete(const QString &texte)
{
    const AnneeSaisie a = lireAnnee(texte);
    if (!dansLesBornes(a))
        return std::nullopt;
    return a.annee;
}

QStringList fetes(const QString &texte)
{
    const std::optional<int> annee = anneeFete(texte);
    if (!annee)
        return {};
    QStringList textes;
    for (Fete fete : kFetes)
        textes << jourEtMois(fete, *annee);
    return textes;
}

std::optional<int> anneeApresPas(const QString &texte, int direction)
{
    AnneeSaisie a = lireAnnee(texte);
    // A step stops at the bounds: 325 stepped down stays 325 and 2500 stepped up stays 2500. A
    // direction of 0 leaves the year as read.
    if (direction < 0 && a.annee > kAnneeMin)
        --a.annee;
    else if (direction > 0 && a.annee < kAnneeMax)
        ++a.annee;
    if (!dansLesBornes(a))
        return std::nullopt;
    return a.annee;
}

QString texteSansCorrespondance()
{
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTE_DATE_NO_CORRESPONDANCE"));
}

Conversion conversion(const QString &texte)
{
    Conversion c;
    // The entry is first rewritten as a full date, then as GEDCOM text, from which the date is
    // read. The republican conversion takes the date's own GEDCOM text, the other three take t7.
    const QString t7 = KLDate::dateTextFromSaisie(texte, kFormatDate);
    const QString ged = KLDate::dateTextGedcomFromSaisie(t7);
    KLDate date;
    date.initWithGedcom(ged, QString(), true);
    c.complete = date.year() != 0 && date.month() != 0 && date.day() != 0;
    const QString none = texteSansCorrespondance();
    // Covers both ways of having no answer: an incomplete date, for which no converter is called,
    // and a converter that returns an empty text.
    auto orNone = [&](const QString &s) { return c.complete && !s.isEmpty() ? s : none; };
    c.gregorien = orNone(c.complete ? KLDate::strDateGregorienConvertionWithYear(t7) : QString());
    c.republicain
        = orNone(c.complete ? KLDate::strDateRepublicainConvertionWithYear(date.dateGed()) : QString());
    c.julien = orNone(c.complete ? KLDate::strDateJulienConvertionWithYear(t7) : QString());
    c.hebraique = orNone(c.complete ? KLDate::strDateHebraiqueConvertionWithYear(t7) : QString());
    return c;
}

QString texteAffiche(const QString &resultat)
{
    return lead + resultat;
}

QString texteACopier(const QString &affiche)
{
    // The comparison includes the lead because the argument is the field's text as shown. "   5
    // avril 2015" copies as "5 avril 2015", while the no-correspondence text copies nothing.
    if (affiche == texteAffiche(texteSansCorrespondance()))
        return QString();
    return affiche.startsWith(lead) ? affiche.mid(lead.size()) : affiche;
}

Legende legendeConversion(const QString &texte, bool resultat)
{
    Legende l = legende(texte, resultat);
    // legende() also accepts an empty entry, which has no weekday to add, hence the second test.
    if (!l.erreur && !texte.trimmed().isEmpty()) {
        const QString ged = KLDate::dateTextGedcomFromSaisie(texte.trimmed());
        const QString jour = KLDate::dateTextFromGedcom(ged, kFormatJour, false, false).trimmed();
        if (!jour.isEmpty())
            l.texte = QStringLiteral("%1 (%2)").arg(l.texte, jour);
    }
    return l;
}

Legende legendeFete(const QString &texte, bool resultat)
{
    Legende l = legende(texte, resultat);
    // Added after the choice of caption, so the error text gets it too.
    l.texte += QStringLiteral(" :");
    return l;
}

} // namespace KLPaletteDatesCalcul
