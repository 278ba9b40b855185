#include "CV5DateTestSupport.h"
#include "Dates/KLDate.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

struct Calendrier {
    char lettre;
    int anneeMin;
    int anneeMax;
};

// A random date of a calendar between two years that survives its round trip
// through its day number; the day, or the day and the month, may be missing.
CV5DateMoitie moitieAuHasard(std::mt19937 &alea, const Calendrier &c)
{
    for (;;) {
        std::uniform_int_distribution<int> annees(c.anneeMin, c.anneeMax);
        std::uniform_int_distribution<int> mois(1, c.lettre == 'R' || c.lettre == 'H' ? 13 : 12);
        std::uniform_int_distribution<int> jours(1, 30);
        CV5DateMoitie m;
        m.calendrier = c.lettre;
        m.annee = static_cast<qint16>(annees(alea));
        if (m.annee == 0)
            continue;
        m.mois = static_cast<qint8>(mois(alea));
        m.jour = static_cast<qint8>(jours(alea));
        const int precision = std::uniform_int_distribution<int>(0, 3)(alea);
        if (precision == 0)
            m.jour = 0;
        if (precision == 1)
            m.jour = m.mois = 0;
        CV5Date essai;
        essai.Record().moitie[0] = m;
        essai.Record().moitie[1] = m;
        if (essai.ValeurMinutes(0) != 0)
            return m;
    }
}

bool memeMoitie(const CV5DateMoitie &a, const CV5DateMoitie &b)
{
    const auto lettre = [](char c) { return c == 'J' || c == 'R' || c == 'H' ? c : 'G'; };
    return a.annee == b.annee && a.mois == b.mois && a.jour == b.jour
        && lettre(a.calendrier) == lettre(b.calendrier) && a.motCle == b.motCle;
}

// A random single date with any keyword, or a range from a date of the first
// calendar to a later one of the second; false when the range would run backwards.
bool dateAuHasard(std::mt19937 &alea, const Calendrier &c1, const Calendrier &c2, CV5Date &d)
{
    d.Record().moitie[0] = moitieAuHasard(alea, c1);
    const int sorte = std::uniform_int_distribution<int>(0, 6)(alea);
    if (sorte == CV5Date::kEntre) {
        d.Record().moitie[1] = moitieAuHasard(alea, c2);
        d.SetMotCle(CV5Date::kEntre, 0);
        d.SetMotCle(CV5Date::kEt, 1);
        CV5Date verif = d;
        return verif.ValeurMinutes(1) > verif.ValeurMinutes(0);
    }
    d.SetMotCle(sorte, 0);
    d.Record().moitie[1] = d.Record().moitie[0];
    d.SetMotCle(CV5Date::kAucun, 1);
    return true;
}

// Shows random dates of the calendars in format 7 and stores the text back
// as typed, with a day/month order and a language.
void verifieSaisie(int ordre, const char *langue)
{
    CV5DateContexte contexte(ordre, QString::fromLatin1(langue));
    const Calendrier calendriers[] = {
        { 'G', 1583, 3400 },
        { 'J', 1, 1582 },
        { 'R', 1, 14 },
        { 'H', 1, 9000 },
    };
    std::mt19937 alea(4242);
    int echecs = 0;
    for (int essai = 0; essai < 400 && echecs < 30; ++essai) {
        const Calendrier &c1 = calendriers[essai % 4];
        CV5Date d;
        if (!dateAuHasard(alea, c1, c1, d))
            continue;
        d.Record().calendrierExplicite = 0;
        CV5Date c = d;
        const QString gedcom = c.TexteFormat(11, false, false);
        const QString affichage = KLDate::dateTextFromGedcom(gedcom, 7, true, false);
        const QString relue = KLDate::dateTextGedcomFromSaisie(affichage);
        if (relue != gedcom) {
            ++echecs;
            ADD_FAILURE() << langue << " " << ordre << ": " << gedcom.toStdString() << " shown as "
                          << affichage.toStdString() << " stored back as " << relue.toStdString();
        }
    }
}

} // namespace

// Dates shown in an entry field (format 7) and typed back are stored as the
// same GEDCOM phrase, in both orders and both languages.
TEST(CV5DateAllerRetour, LesDatesAfficheesSeRetapentCommeLaMemePhrase)
{
    verifieSaisie(1, "fr");
    verifieSaisie(2, "fr");
    verifieSaisie(1, "en");
    verifieSaisie(2, "en");
}

// Dates of every calendar, with keywords and ranges, written as GEDCOM
// phrases, read back as the same date.
TEST(CV5DateAllerRetour, LesPhrasesGedcomSeRelisentCommeLaMemeDate)
{
    CV5DateContexte contexte(2);
    const Calendrier calendriers[] = {
        { 'G', 1583, 3400 },
        { 'G', -4000, 1582 },
        { 'J', -4000, 3000 },
        { 'R', 1, 14 },
        { 'H', 1, 9000 },
    };
    std::mt19937 alea(20261221);
    int echecs = 0;
    for (int essai = 0; essai < 4000 && echecs < 20; ++essai) {
        const Calendrier &c1 = calendriers[essai % 5];
        const Calendrier &c2 = calendriers[(essai / 5) % 5];
        CV5Date d;
        if (!dateAuHasard(alea, c1, c2, d))
            continue;
        d.Record().calendrierExplicite = 1;
        const QString phrase = d.Formate(QStringLiteral("%GED"));
        CV5Date relue;
        const bool lue = relue.Analyse(phrase, true);
        const bool pareille = memeMoitie(d.Record().moitie[0], relue.Record().moitie[0])
            && memeMoitie(d.Record().moitie[1], relue.Record().moitie[1]);
        CV5Date copie = d;
        const QString attendu = copie.TexteFormat(11, false, false);
        const QString parLObjet = KLDate::dateTextFromGedcom(phrase, 11, false, false);
        if (parLObjet != attendu) {
            ++echecs;
            ADD_FAILURE() << phrase.toStdString() << " gives " << parLObjet.toStdString()
                          << " through the date object";
        }
        if (!lue || !pareille) {
            ++echecs;
            ADD_FAILURE() << phrase.toStdString() << " was " << decritDate(d).toStdString()
                          << ", read back as " << decritDate(relue).toStdString();
        }
    }
}
