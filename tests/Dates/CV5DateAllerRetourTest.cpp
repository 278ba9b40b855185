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
// through its day number; the day, or the day and the month, may be missing
// (a day without a month is tried too: a valid one would be written as a year
// that reads back with the day as its month).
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
        const int precision = std::uniform_int_distribution<int>(0, 4)(alea);
        if (precision == 0)
            m.jour = 0;
        if (precision == 1)
            m.jour = m.mois = 0;
        if (precision == 2)
            m.mois = 0;
        CV5Date essai;
        essai.Record().moitie[0] = m;
        essai.Record().moitie[1] = m;
        if (essai.ValeurMinutes(0) != 0)
            return m;
    }
}

bool memeMoitie(const CV5DateMoitie &a, const CV5DateMoitie &b)
{
    return a.annee == b.annee && a.mois == b.mois && a.jour == b.jour
        && CV5Date::EffectiveCalendar(a.calendrier) == CV5Date::EffectiveCalendar(b.calendrier)
        && a.motCle == b.motCle;
}

bool memeDate(const CV5Date &a, const CV5Date &b)
{
    return memeMoitie(a.Record().moitie[0], b.Record().moitie[0])
        && memeMoitie(a.Record().moitie[1], b.Record().moitie[1]);
}

int auHasard(std::mt19937 &alea, int bas, int haut)
{
    return std::uniform_int_distribution<int>(bas, haut)(alea);
}

// A random single date with any keyword, or a range from a date of the first
// calendar to a later one of the second; false when the range would run backwards.
bool dateAuHasard(std::mt19937 &alea, const Calendrier &c1, const Calendrier &c2, CV5Date &d)
{
    d.Record().moitie[0] = moitieAuHasard(alea, c1);
    const int sorte = std::uniform_int_distribution<int>(0, 6)(alea);
    if (sorte == CV5Date::kEntre) {
        d.Record().moitie[1] = moitieAuHasard(alea, c2);
        // One range in four ends on the start's day, month and year in the
        // end's calendar.
        if (c2.lettre != c1.lettre && auHasard(alea, 0, 3) == 0) {
            const char lettre = d.Record().moitie[1].calendrier;
            d.Record().moitie[1] = d.Record().moitie[0];
            d.Record().moitie[1].calendrier = lettre;
        }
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

// The phrase with some of the blanks between its words doubled. The blanks
// inside the escape of the Republican calendar ("@#DFRENCH R@") and of its
// years ("an XII") belong to those words and stay single.
QString doubleBlancs(std::mt19937 &alea, const QString &phrase)
{
    QString resultat;
    bool echappement = false;
    for (const QChar c : phrase) {
        const bool apresAn = resultat.endsWith(QLatin1String(" an")) || resultat == QLatin1String("an");
        resultat += c;
        if (c == QLatin1Char('@'))
            echappement = !echappement;
        if (c == QLatin1Char(' ') && !echappement && !apresAn && auHasard(alea, 0, 1) == 0)
            resultat += c;
    }
    return resultat;
}

// A typed text made from a date: one of its display texts, sometimes with a
// calendar code, doubled blanks, a keyword or symbol too many, or a comment.
QString texteTapeDe(std::mt19937 &alea, const CV5Date &date)
{
    static const int kFormats[] = { 1, 3, 7, 9 };
    static const char *const kAjouts[]
        = { " AND", " and", " <>", " (c)", " (e)", " (acte)", " &", " ~", " BET", " AFT 1850" };
    static const char *const kDevants[] = { "~ ", "(c) ", "(e) ", "ABT ", "AND ", "J ", "@#DJULIAN@ " };
    CV5Date d = date;
    d.Record().calendrierExplicite = static_cast<quint8>(auHasard(alea, 0, 1));
    QString texte = d.TexteFormat(kFormats[auHasard(alea, 0, 3)], auHasard(alea, 0, 1) == 1, false);
    switch (auHasard(alea, 0, 4)) {
    case 1:
        texte = doubleBlancs(alea, texte);
        break;
    case 2:
        texte += QString::fromUtf8(kAjouts[auHasard(alea, 0, int(std::size(kAjouts)) - 1)]);
        break;
    case 3:
        texte.prepend(QString::fromUtf8(kDevants[auHasard(alea, 0, int(std::size(kDevants)) - 1)]));
        break;
    default:
        break;
    }
    return texte;
}

// A typed text of one to six words of the date vocabulary, numbers and
// separators in any order.
QString motsAuHasard(std::mt19937 &alea)
{
    static const char *const kMots[] = { "1", "3", "10", "12", "31", "-5", "0", "20", "1500", "1850", "5600",
        "an XII", "an 3", "vendémiaire", "VEND", "brum", "jour comp.", "TSH", "Nisan", "JAN", "MAR", "mars",
        "March", "déc", "sept", "Not a Month", "NAM", "ABT", "BEF", "AFT", "BET", "AND", "CAL", "EST", "abt",
        "bet", "and", "~", "<", ">", "<>", "&", "(c)", "(e)", "vers", "avant", "après", "entre", "et",
        "calculée", "estimée", "about", "before", "after", "between", "@#DJULIAN@", "@#DGREGORIAN@",
        "@#DHEBREW@", "@#DFRENCH R@", "J", "G", "R", "H", "Julien", "/", "-", "." };
    static const char *const kEntreMots[] = { " ", " ", " ", "  ", "/" };
    QString texte;
    const int nombre = auHasard(alea, 1, 6);
    for (int i = 0; i < nombre; ++i) {
        if (i)
            texte += QString::fromLatin1(kEntreMots[auHasard(alea, 0, int(std::size(kEntreMots)) - 1)]);
        texte += QString::fromUtf8(kMots[auHasard(alea, 0, int(std::size(kMots)) - 1)]);
    }
    return texte;
}

// What goes wrong when a typed text is checked and stored by an entry field:
// the check and the stored phrase must agree, and the stored phrase must read
// back as the date that was typed, write itself again unchanged and sort as
// that date. Empty when all is well.
std::string fauteDeSaisie(const QString &saisie)
{
    const QString phrase = KLDate::dateTextGedcomFromSaisie(saisie);
    QString affichage;
    const bool valide = KLDate::isDateStringValide(saisie, affichage);
    if (valide != !phrase.isEmpty())
        return valide ? "accepted by the check but not stored" : "stored but refused by the check";
    if (phrase.isEmpty())
        return {};
    CV5Date tapee;
    tapee.Analyse(KLDate::dateTextWithoutComment(saisie), KLDate::isDateRepublicaine(saisie));
    CV5Date relue;
    if (!relue.Analyse(KLDate::dateTextWithoutComment(phrase), true))
        return "stored as " + phrase.toStdString() + ", which does not read back";
    if (!memeDate(tapee, relue)) {
        return "typed as " + decritDate(tapee).toStdString() + ", stored as " + phrase.toStdString()
            + ", read back as " + decritDate(relue).toStdString();
    }
    if (KLDate::dateTextFromGedcom(phrase, 11, false, false) != phrase)
        return "stored as " + phrase.toStdString() + ", which writes itself otherwise";
    if (KLDate::sdnFromGedcom(phrase, QString()) != relue.ValeurTri(0) || relue.ValeurTri(0) == 0)
        return "stored as " + phrase.toStdString() + ", which does not sort as its date";
    return {};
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

// Dates of every calendar, with keywords and ranges (from one calendar to
// another, from the start's digits in another calendar, from a year up to 31),
// written as GEDCOM phrases, read back as the same date, with single or doubled
// blanks, and sort as that date.
TEST(CV5DateAllerRetour, LesPhrasesGedcomSeRelisentCommeLaMemeDate)
{
    const Calendrier calendriers[] = {
        { 'G', 1583, 3400 },
        { 'G', -4000, 1582 },
        { 'J', -4000, 3000 },
        { 'R', 1, 14 },
        { 'H', 1, 9000 },
        { 'G', 1, 31 },
        { 'J', 1, 31 },
        { 'H', 1, 31 },
    };
    constexpr int n = int(std::size(calendriers));
    for (int ordre : { 1, 2 }) {
        CV5DateContexte contexte(ordre);
        std::mt19937 alea(20261221);
        int echecs = 0;
        for (int essai = 0; essai < 2500 && echecs < 20; ++essai) {
            const Calendrier &c1 = calendriers[essai % n];
            const Calendrier &c2 = calendriers[(essai / n) % n];
            CV5Date d;
            if (!dateAuHasard(alea, c1, c2, d))
                continue;
            d.Record().calendrierExplicite = 1;
            const QString phrase = d.Formate(QStringLiteral("%GED"));
            const QString doublee = doubleBlancs(alea, phrase);
            CV5Date copie = d;
            const QString attendu = copie.TexteFormat(11, false, false);
            for (const QString &texte : { phrase, doublee }) {
                CV5Date relue;
                const bool lue = relue.Analyse(texte, true);
                if (!lue || !memeDate(d, relue)) {
                    ++echecs;
                    ADD_FAILURE() << texte.toStdString() << " was " << decritDate(d).toStdString()
                                  << ", read back as " << decritDate(relue).toStdString();
                    continue;
                }
                const QString parLObjet = KLDate::dateTextFromGedcom(texte, 11, false, false);
                if (parLObjet != attendu) {
                    ++echecs;
                    ADD_FAILURE() << texte.toStdString() << " gives " << parLObjet.toStdString()
                                  << " through the date object";
                }
                const double tri = KLDate::sdnFromGedcom(texte, QString());
                if (tri != relue.ValeurTri(0) || tri == 0) {
                    ++echecs;
                    ADD_FAILURE() << texte.toStdString() << " sorts at " << tri << " instead of "
                                  << relue.ValeurTri(0);
                }
            }
        }
    }
}

// Texts typed in an entry field, made from random dates of every calendar or
// from random words, in both orders and both languages: whatever the field
// accepts is stored as a phrase that reads back as the date typed.
TEST(CV5DateAllerRetour, AcceptedTypedTextsReadBackAsTheTypedDate)
{
    const Calendrier calendriers[] = {
        { 'G', 1583, 3400 },
        { 'J', 1, 1582 },
        { 'R', 1, 14 },
        { 'H', 1, 9000 },
        { 'J', 1, 31 },
    };
    constexpr int n = int(std::size(calendriers));
    for (int ordre : { 1, 2 }) {
        for (const char *langue : { "fr", "en" }) {
            CV5DateContexte contexte(ordre, QString::fromLatin1(langue));
            std::mt19937 alea(31415);
            int echecs = 0;
            for (int essai = 0; essai < 1000 && echecs < 20; ++essai) {
                QString saisie;
                if (essai % 3 == 0) {
                    CV5Date d;
                    if (!dateAuHasard(alea, calendriers[essai % n], calendriers[(essai / n) % n], d))
                        continue;
                    saisie = texteTapeDe(alea, d);
                } else {
                    saisie = motsAuHasard(alea);
                }
                const std::string faute = fauteDeSaisie(saisie);
                if (!faute.empty()) {
                    ++echecs;
                    ADD_FAILURE() << langue << " " << ordre << ": " << saisie.toStdString() << ": " << faute;
                }
            }
        }
    }
}

// Stored phrases of ranges whose halves have the same digits in two calendars,
// or whose start is a year up to 31, in both orders: what they read as, and the
// GEDCOM phrase that writes them and reads back as the same date.
TEST(CV5DateAllerRetour, RangesAcrossCalendarsAndEarlyYearsReadBackAsStored)
{
    struct Cas {
        const char *phrase;
        const char *date; // as decritDate shows it
        const char *gedcom; // nullptr: the phrase is refused
    };
    // clang-format off
    const Cas cas[] = {
        // The same digits, two calendars: a range of the days between.
        { "BET @#DGREGORIAN@ 1 JAN 1800 AND @#DJULIAN@ 1 JAN 1800", "G3:1/1/1800 J7:1/1/1800 CVX",
          "BET 1 JAN 1800 AND @#DJULIAN@ 1 JAN 1800" },
        { "BET @#DGREGORIAN@ 1500 AND @#DJULIAN@ 1500", "G3:0/0/1500 J7:0/0/1500 CVX",
          "@#DGREGORIAN@ BET 1500 AND @#DJULIAN@ 1500" },
        { "BET @#DJULIAN@ 5 JAN 10 AND @#DGREGORIAN@ 5 JAN 10", "J3:5/1/10 G7:5/1/10 CVX",
          "@#DJULIAN@ BET 5 JAN 10 AND @#DGREGORIAN@ 5 JAN 10" },
        { "BET @#DJULIAN@ 1 JAN 1800 AND @#DGREGORIAN@ 1 JAN 1800", "J3:1/1/1800 G7:1/1/1800 VX", nullptr },
        // A start year up to 31: the end keeps the calendar written for the start.
        { "BET @#DJULIAN@ 1 AND @#DJULIAN@ 1850", "J3:0/0/1 J7:0/0/1850 CVX", "@#DJULIAN@ BET 1 AND 1850" },
        { "@#DJULIAN@ BET 1 AND 1850", "J3:0/0/1 J7:0/0/1850 CVX", "@#DJULIAN@ BET 1 AND 1850" },
        { "@#DJULIAN@ BET MAR 20 AND 1850", "J3:0/3/20 J7:0/0/1850 CVX", "@#DJULIAN@ BET MAR 20 AND 1850" },
        { "@#DHEBREW@ BET 10 AND 5600", "H3:0/0/10 H7:0/0/5600 CVX", "@#DHEBREW@ BET 10 AND 5600" },
        { "@#DGREGORIAN@ BET 20 AND 1500", "G3:0/0/20 G7:0/0/1500 CVX", "@#DGREGORIAN@ BET 20 AND 1500" },
        { "@#DJULIAN@ BET 10 AND @#DGREGORIAN@ 1850", "J3:0/0/10 G7:0/0/1850 CVX",
          "@#DJULIAN@ BET 10 AND @#DGREGORIAN@ 1850" },
        // No calendar written: each half follows the calendar reform.
        { "BET MAR 20 AND 1850", "J3:0/3/20 _7:0/0/1850 CV", "@#DJULIAN@ BET MAR 20 AND @#DGREGORIAN@ 1850" },
        { "BET 10 AND 20", "J3:0/0/10 J7:0/0/20 CV", "@#DJULIAN@ BET 10 AND 20" },
    };
    // clang-format on
    for (int ordre : { 1, 2 }) {
        CV5DateContexte contexte(ordre);
        for (const Cas &c : cas) {
            CV5Date d;
            const bool lue = d.Analyse(QString::fromUtf8(c.phrase), true);
            EXPECT_EQ(decritDate(d), QString::fromUtf8(c.date)) << c.phrase << " order " << ordre;
            EXPECT_EQ(lue, c.gedcom != nullptr) << c.phrase;
            const QString stockee = KLDate::dateTextFromGedcom(QString::fromUtf8(c.phrase), 11, false, false);
            EXPECT_EQ(stockee, QString::fromUtf8(c.gedcom ? c.gedcom : "")) << c.phrase << " order " << ordre;
            if (!c.gedcom)
                continue;
            CV5Date relue;
            EXPECT_TRUE(relue.Analyse(stockee, true)) << stockee.toStdString();
            EXPECT_TRUE(memeDate(d, relue))
                << stockee.toStdString() << " reads back as " << decritDate(relue).toStdString();
        }
    }
}
