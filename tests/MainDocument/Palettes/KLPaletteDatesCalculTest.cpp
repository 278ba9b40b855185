// The dates calculator: feasts of a year within their bounds, stepping, a
// typed date in four calendars with its weekday, and the copied texts.
#include "MainDocument/Palettes/KLPaletteDatesCalcul.h"
#include "Dates/CV5Date.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLPaletteDatesCalcul;

// Each test chooses the day/month order; the program's is put back after.
class KLPaletteDatesCalculTest : public ::testing::Test
{
protected:
    void SetUp() override { saved = CV5Date::OrdreJourMois(); }
    // The order is static state shared by the whole program. TearDown also runs after a failed
    // ASSERT, so a test that stops early does not pass its order on to the next one.
    void TearDown() override { CV5Date::SetOrdreJourMois(saved); }
    int saved = 1;
};

TEST_F(KLPaletteDatesCalculTest, FeastsAreTheDayAndMonthOfEachFeastOfTheYear)
{
    // Order 1 writes the day before the month, order 2 the month before the day. The texts are
    // formatted during the call to fetes(), so the order has to be set first.
    CV5Date::SetOrdreJourMois(1);
    const QStringList y2024 = fetes(QStringLiteral("2024"));
    ASSERT_EQ(y2024.size(), kNombreFetes);
    EXPECT_EQ(y2024.at(0), QStringLiteral("31 March")); // Easter
    EXPECT_EQ(y2024.at(1), QStringLiteral("13 February")); // Shrove Tuesday
    EXPECT_EQ(y2024.at(2), QStringLiteral("14 February")); // Ash Wednesday
    EXPECT_EQ(y2024.at(3), QStringLiteral("24 March")); // Palm Sunday
    EXPECT_EQ(y2024.at(4), QStringLiteral("9 May")); // Ascension
    EXPECT_EQ(y2024.at(5), QStringLiteral("19 May")); // Pentecost
    // Entries 6 and 7 have no expected date here; only the size and the check for a leftover year
    // cover them.
    EXPECT_EQ(y2024.at(8), QStringLiteral("5 May")); // Orthodox Easter
    for (const QString &fete : y2024)
        EXPECT_FALSE(fete.contains(QStringLiteral("2024"))) << qPrintable(fete);

    // Month first: no comma or year is left behind, no letter is lost.
    CV5Date::SetOrdreJourMois(2);
    // The first list holds finished strings, so a new call is needed to see the other order.
    const QStringList monthFirst = fetes(QStringLiteral("2024"));
    ASSERT_EQ(monthFirst.size(), kNombreFetes);
    EXPECT_EQ(monthFirst.at(0), QStringLiteral("March 31"));
    EXPECT_EQ(monthFirst.at(1), QStringLiteral("February 13"));
}

TEST_F(KLPaletteDatesCalculTest, OnlyABareYearOfTheRangeHasFeasts)
{
    CV5Date::SetOrdreJourMois(1);
    // 325 and 2500 are the two ends of the range; 1582 and 1583 lie on either side of the
    // Gregorian reform.
    for (const char *year : { "325", "1582", "1583", "2500" }) {
        const QStringList textes = fetes(QLatin1String(year));
        ASSERT_EQ(textes.size(), kNombreFetes) << year;
        for (const QString &t : textes)
            EXPECT_FALSE(t.isEmpty()) << year;
    }
    // 324 and 2501 fall just outside. "14 JUL 1789" holds a year of the range but is not a bare
    // year. A refusal gives an empty list, not a list of empty texts.
    for (const char *refused : { "324", "2501", "", "  ", "14 JUL 1789", "JUL 1789", "abc" })
        EXPECT_TRUE(fetes(QLatin1String(refused)).isEmpty()) << refused;
}

TEST_F(KLPaletteDatesCalculTest, SteppingStaysWithinTheBounds)
{
    struct Case {
        const char *entry;
        int direction;
        std::optional<int> expected;
    };
    // At a bound the step stays put: 325 down is still 325. An entry already outside gives no
    // value, so 3000 down does not become 2500 or 2999.
    const Case cases[] = {
        { "325", -1, 325 },
        { "325", 1, 326 },
        { "2500", 1, 2500 },
        { "2500", -1, 2499 },
        { "1850", -1, 1849 },
        { "", 1, std::nullopt },
        { "14 JUL 1789", 1, std::nullopt },
        { "3000", -1, std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(anneeApresPas(QLatin1String(c.entry), c.direction), c.expected)
            << c.entry << " " << c.direction;
}

TEST_F(KLPaletteDatesCalculTest, AFullDateIsShownInTheFourCalendars)
{
    CV5Date::SetOrdreJourMois(1);
    // The slashed form depends on the order set above: 21 is the day and 1 the month.
    const Conversion c = conversion(QStringLiteral("21/1/1793"));
    EXPECT_TRUE(c.complete);
    EXPECT_EQ(c.gregorien, QStringLiteral("21 January 1793"));
    EXPECT_TRUE(c.republicain.contains(QStringLiteral("pluviôse"))) << qPrintable(c.republicain);
    // In January 1793 the Julian calendar ran 11 days behind the Gregorian: 21 - 11 = 10.
    EXPECT_EQ(c.julien, QStringLiteral("10 January 1793"));
    // The Hebrew year begins in autumn, so January 1793 falls in 1793 + 3760 = 5553.
    EXPECT_TRUE(c.hebraique.contains(QStringLiteral("5553"))) << qPrintable(c.hebraique);

    // Before the Republican calendar there is no equivalent date.
    const Conversion before = conversion(QStringLiteral("14 JUL 1789"));
    EXPECT_TRUE(before.complete);
    // One calendar without an equivalent does not make the date incomplete: the others are still
    // converted.
    EXPECT_EQ(before.republicain, texteSansCorrespondance());
    EXPECT_EQ(before.gregorien, QStringLiteral("14 July 1789"));

    // A year alone, or a month and year, does not name a day. All four fields then hold the
    // no-equivalent text, not an empty string.
    for (const char *partial : { "1850", "MAR 1850", "", "pas une date" }) {
        const Conversion p = conversion(QLatin1String(partial));
        EXPECT_FALSE(p.complete) << partial;
        for (const QString &t : { p.gregorien, p.republicain, p.julien, p.hebraique })
            EXPECT_EQ(t, texteSansCorrespondance()) << partial;
    }
}

TEST_F(KLPaletteDatesCalculTest, CaptionsTellTheStateOfEachEntry)
{
    CV5Date::SetOrdreJourMois(1);
    const QString cap = QStringLiteral("Entry");
    const QString error = QStringLiteral("Invalid entry");

    // The flag matches what conversion() reports as complete for the same text. An empty entry is
    // passed as false too, yet counts as valid below.
    const Legende weekday = legendeConversion(QStringLiteral("21/1/1793"), true);
    EXPECT_EQ(weekday.texte, cap + QStringLiteral(" (Monday)"));
    EXPECT_FALSE(weekday.erreur);

    const Legende bareYear = legendeConversion(QStringLiteral("1850"), false);
    EXPECT_EQ(bareYear.texte, error);
    EXPECT_TRUE(bareYear.erreur);
    EXPECT_FALSE(bareYear.valide);

    const Legende empty = legendeConversion(QString(), false);
    EXPECT_EQ(empty.texte, cap);
    EXPECT_FALSE(empty.erreur);
    EXPECT_TRUE(empty.valide);

    // The same "1850" is an error for the conversion and a good entry here, because feasts want a
    // bare year.
    EXPECT_EQ(legendeFete(QStringLiteral("1850"), true).texte, cap + QStringLiteral(" :"));
    const Legende fullDate = legendeFete(QStringLiteral("14 JUL 1789"), false);
    EXPECT_EQ(fullDate.texte, error + QStringLiteral(" :"));
    EXPECT_TRUE(fullDate.erreur);
    EXPECT_EQ(legendeFete(QString(), false).texte, cap + QStringLiteral(" :"));
}

TEST_F(KLPaletteDatesCalculTest, ACopyLeavesTheLeadOutAndNothingForNoCorrespondence)
{
    EXPECT_EQ(
        texteACopier(texteAffiche(QStringLiteral("21 January 1793"))), QStringLiteral("21 January 1793"));
    // The no-equivalent text is for display only; copying it yields an empty string.
    EXPECT_EQ(texteACopier(texteAffiche(texteSansCorrespondance())), QString());
}

} // namespace
