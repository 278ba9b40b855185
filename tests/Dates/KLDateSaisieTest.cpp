#include "CV5DateTestSupport.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLScriptedServices.h"
#include "support/KLScriptedWarningPresenter.h"

#include <gtest/gtest.h>

namespace
{

QString texte(const char *cle)
{
    // The keys are plain ASCII, so Latin-1 reads them exactly.
    return KLStringCat::localizedStringForKey(QString::fromLatin1(cle));
}

TEST(KLDateSaisie, TypedDates)
{
    // Order 1 puts the day first and order 2 the month: "12/3/1850" shows as 12 March or December
    // 3, and "12/31/1850" is valid in order 2 alone. An empty or blank entry is valid and shows as
    // nothing.
    struct Cas {
        int ordre;
        const char *saisie;
        bool valide;
        const char *affichage;
    };
    // clang-format off
    const Cas cas[] = {
        { 1, "", true, "" },
        { 1, "   ", true, "" },
        { 1, "12/3/1850", true, "12 March 1850" },
        { 2, "12/3/1850", true, "December 3, 1850" },
        { 1, " 12/3/1850 ", true, "12 March 1850" },
        { 1, "about 3/1850", true, "about March 1850" },
        { 1, "1850//1860", true, "between 1850 and 1860" },
        { 1, "31/2/1850", false, "" },
        { 2, "12/31/1850", true, "December 31, 1850" },
        { 1, "12/31/1850", false, "" },
        { 1, "n'importe quoi", false, "" },
    };
    // clang-format on
    for (const Cas &c : cas) {
        CV5DateContexte contexte(c.ordre);
        // Preset to "x" so that a refused entry must also clear the text to be shown.
        QString affichage = QStringLiteral("x");
        EXPECT_EQ(KLDate::isDateStringValide(QString::fromUtf8(c.saisie), affichage), c.valide)
            << c.ordre << " " << c.saisie;
        EXPECT_EQ(affichage, QString::fromUtf8(c.affichage)) << c.ordre << " " << c.saisie;
    }
}

// A keyword that no date goes with (an AND that closes no range, a second
// keyword after a date) is refused on entry, in both orders: its GEDCOM phrase
// would not read back. A "(c)" after the date is a comment and is kept as one.
TEST(KLDateSaisie, KeywordsWithoutADateAreRefused)
{
    // Calendars are made explicit in the stored phrase: years 10 to 20 come out as Julian, and
    // "between 10 and 1850" gets a second escape because its end is Gregorian.
    struct Cas {
        const char *saisie;
        const char *phrase; // nullptr: refused
    };
    // clang-format off
    const Cas cas[] = {
        { "10 AND", nullptr },
        { "10 and", nullptr },
        { "abt 10 and", nullptr },
        { "bef 14 <>", nullptr },
        { "~ 10 <>", nullptr },
        { "12 MAR 10 AND", nullptr },
        { "BEF 14 (c)", "@#DJULIAN@ BEF 14 (c)" },
        { "BEF 14", "@#DJULIAN@ BEF 14" },
        { "14 (c)", "@#DJULIAN@ 14 (c)" },
        { "between 10 and 20", "@#DJULIAN@ BET 10 AND 20" },
        { "between 10 and 1850", "@#DJULIAN@ BET 10 AND @#DGREGORIAN@ 1850" },
    };
    // clang-format on
    for (int ordre : { 1, 2 }) {
        // None of the entries has a numeric month, so both orders must give the same phrase.
        CV5DateContexte contexte(ordre);
        for (const Cas &c : cas) {
            const QString saisie = QString::fromUtf8(c.saisie);
            // A refused entry is expected to give an empty phrase, not a partial one.
            const QString attendue = QString::fromUtf8(c.phrase ? c.phrase : "");
            QString affichage;
            EXPECT_EQ(KLDate::isDateStringValide(saisie, affichage), c.phrase != nullptr)
                << c.saisie << " order " << ordre;
            EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(saisie), attendue) << c.saisie << " order " << ordre;
            if (c.phrase) {
                // The stored phrase must come back unchanged when it is read and written again, so
                // storing it twice alters nothing.
                EXPECT_EQ(KLDate::dateTextFromGedcom(attendue, 11, false, false), attendue)
                    << c.phrase << " reads back as stored";
            }
        }
    }
}

TEST(KLDateSaisie, TypedTimes)
{
    // The shown text is written even for some refused times: "0" and "midi" give "0:00" but are
    // not valid. Missing minutes become 00 and single digits are padded, so "14h5" shows as
    // "14:05".
    struct Cas {
        const char *heure;
        const char *date;
        bool valide;
        const char *affichage;
    };
    // clang-format off
    const Cas cas[] = {
        { "", "", true, "" },
        { "  ", "12/3/1850", true, "" },
        { "9", "12/3/1850", true, "9:00" },
        { "14", "12/3/1850", true, "14:00" },
        { "14:30", "12/3/1850", true, "14:30" },
        { " 14h5 ", "12/3/1850", true, "14:05" },
        { "9h", "12/3/1850 (acte)", true, "9:00" },
        { "24", "1850", true, "24:00" },
        // Midnight counts as no time unless typed exactly so.
        { "0", "12/3/1850", false, "0:00" },
        { "0h", "12/3/1850", false, "0:00" },
        { "0:00", "12/3/1850", true, "0:00" },
        { "25", "12/3/1850", false, "" },
        { "14:75", "12/3/1850", false, "" },
        { "midi", "12/3/1850", false, "0:00" }, // read as midnight
        // No time without a date.
        { "14:30", "", false, "" },
        { "0:00", "", false, "" },
        { "14:30", "31/2/1850", false, "" },
        { "14:30", "(acte)", false, "" },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    for (const Cas &c : cas) {
        QString affichage = QStringLiteral("x");
        EXPECT_EQ(
            KLDate::isTimeStringValide(QString::fromLatin1(c.heure), QString::fromLatin1(c.date), affichage),
            c.valide)
            << "'" << c.heure << "' with " << c.date;
        EXPECT_EQ(affichage, QString::fromLatin1(c.affichage)) << "'" << c.heure << "' with " << c.date;
    }

    // Digits, "/", ":" and "h" pass one by one, and so do the empty string and the longer strings
    // "ab" and "x1", although "x" alone is refused below.
    for (const char *c : { "0", "9", "/", ":", "h", "H", "", "ab", "x1" })
        EXPECT_TRUE(KLDate::isTimeCharValide(QString::fromLatin1(c))) << c;
    for (const char *c : { "x", " ", "-", "." })
        EXPECT_FALSE(KLDate::isTimeCharValide(QString::fromLatin1(c))) << c;
}

TEST(KLDateSaisie, AlertsShowTheTypedTextAsTyped)
{
    KLScriptedAlertService alertes;
    // The typed text holds format markers on purpose: it must be inserted as data, and its own
    // "%1" must not be filled in again.
    KLDate::alerteValiditeDate(QStringLiteral("31/2/1850 %d %1 %@"));
    KLDate::alerteValiditeHeure(QStringLiteral("25h%n"));
    // Stops here if an alert is missing, as both entries are indexed below.
    ASSERT_EQ(alertes.requests.size(), 2);

    const KLAlertRequest &date = alertes.requests[0];
    EXPECT_EQ(date.style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(date.messageText, texte("KLLOC_ALERT_DATE_INVALIDE_MESS"));
    // The expected text is built with replace, which does not scan the inserted text again, so the
    // typed "%1" stays as it is.
    EXPECT_EQ(date.informativeText,
        texte("KLLOC_ALERT_DATE_INVALIDE_INFO")
            .replace(QLatin1String("%1"), QStringLiteral("31/2/1850 %d %1 %@")));
    // Also fails if the localised text has no "%1", a case where the comparison above could still
    // hold.
    EXPECT_TRUE(date.informativeText.contains(QStringLiteral("31/2/1850 %d %1 %@")));
    EXPECT_TRUE(date.defaultButton.isEmpty()) << "one button, OK";
    EXPECT_TRUE(date.alternateButton.isEmpty());
    EXPECT_TRUE(date.otherButton.isEmpty());

    const KLAlertRequest &heure = alertes.requests[1];
    EXPECT_EQ(heure.style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(heure.messageText, texte("KLLOC_ALERT_DATE_INVALIDE_MESS"));
    EXPECT_TRUE(heure.informativeText.contains(QStringLiteral("25h%n")));
    EXPECT_NE(heure.informativeText, date.informativeText);
    EXPECT_FALSE(heure.informativeText.startsWith(QStringLiteral("xxx")));
}

TEST(KLDateSaisie, DatesAfterTodayAreWarnedOf)
{
    // An incomplete date is warned of when its whole period lies ahead. With 15 March 2024 as
    // today, "4/2024" and "2025" are, while "3/2024" and "2024" contain today and are not.
    // Unreadable or empty entries give no warning.
    struct Cas {
        int ordre;
        const char *saisie;
        bool avertie;
    };
    // clang-format off
    const Cas cas[] = {
        { 1, "16/3/2024", true },
        { 2, "3/16/2024", true },
        { 1, "1/4/2024", true },
        { 1, "4/2024", true },
        { 1, "2025", true },
        { 1, "après 2030", true },
        { 1, "15/3/2024", false },
        { 2, "3/15/2024", false },
        { 1, "3/2024", false },
        { 1, "2024", false },
        { 1, "14/3/2024", false },
        { 1, "1850", false },
        { 1, "n'importe quoi", false },
        { 1, "", false },
    };
    // clang-format on
    KLDate::setAujourdhui(QDate(2024, 3, 15));
    for (const Cas &c : cas) {
        // French is needed for the row with "après", a keyword word that the English set does not
        // read.
        CV5DateContexte contexte(c.ordre, QStringLiteral("fr"));
        // A new recorder for each row, so that the count starts from zero.
        KLScriptedWarningPresenter avertissements;
        KLDate::alerteDateFuture(QString::fromUtf8(c.saisie));
        ASSERT_EQ(avertissements.warnings.size(), c.avertie ? 1 : 0) << c.ordre << " " << c.saisie;
        if (c.avertie) {
            EXPECT_EQ(avertissements.warnings[0].message, texte("KLLOC_COHERENCE_GROWL_ERREUR_DATE_FUTURE"));
            EXPECT_EQ(avertissements.warnings[0].title, texte("KLLOC_COHERENCE_GROWL_ATTENTION"));
            EXPECT_FALSE(avertissements.warnings[0].message.startsWith(QStringLiteral("xxx")));
        }
    }
    // The fixed day is static and would outlast this test; a null date releases it.
    KLDate::setAujourdhui(QDate());
}

} // namespace
