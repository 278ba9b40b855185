// Ages and durations in the nine age styles, in English and French, from
// exact, partial, approximate and ranged dates in several calendars.
#include "Database/Objets DB/KLIndividu.h"
#include "Dates/CV5Date.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The string tables and the date words of a language, restored afterwards.
class DateLanguage
{
public:
    // Switches the language first, in the initialiser, and only then reloads the date words, so
    // that they are read in the new language.
    explicit DateLanguage(const QString &language)
        : m_language(std::make_unique<KLScopedLanguage>(language))
    {
        CV5Date::ChargeTextesLocalises();
    }
    ~DateLanguage()
    {
        // Ends the language before reloading. Left to the member's own destruction, it would end
        // after this body, and the date words would be reloaded in the test's language and stay so
        // for later tests.
        m_language.reset();
        CV5Date::ChargeTextesLocalises();
    }

private:
    // Held by pointer so that the destructor can end it early.
    std::unique_ptr<KLScopedLanguage> m_language;
};

// The later date comes first, as in the arguments of strAgeAtDate(), although the failure message
// prints the pair the other way round. The texts are UTF-8 and are decoded with fromUtf8().
struct AgeCase {
    const char *later;
    const char *earlier;
    // Expected texts of styles 0 to 8.
    const char *styles[9];
};

// The count is needed because the array arrives as a pointer, without its length. The sex defaults
// to male, which gives the French table its "âgé".
void expectAges(
    const char *language, const AgeCase *cases, size_t count, qint64 sexe = KLIndividu::kSexeMasculin)
{
    DateLanguage context { QString::fromLatin1(language) };
    KLIndividu person;
    person.setSexe(sexe);
    for (size_t i = 0; i < count; ++i) {
        const AgeCase &c = cases[i];
        // A row must give nine texts. A shorter one would end in null pointers, which fromUtf8()
        // turns into a null string, equal to the result for "no age".
        for (int style = 0; style < 9; ++style)
            EXPECT_EQ(person.strAgeAtDate(QString::fromUtf8(c.later), QString::fromUtf8(c.earlier), style),
                QString::fromUtf8(c.styles[style]))
                << language << ": " << c.earlier << " to " << c.later << ", style " << style;
    }
}

TEST(KLIndividuAges, TheNineStylesInEnglish)
{
    // Style 4 counts whole years only, so five months read 0; style 5 adds a unit letter to days
    // and months but leaves years bare; styles 6 and 7 split the age into number and unit, and
    // with mixed units into "<>6months" and "&2 years". A date with only a year counts from 1
    // January: 1 June 1900 against about 1900 is 5 months. For two ranges, the shortest age is
    // 1852 to 1900, 48 years; a range on the later date alone keeps just the lower bound, "at
    // least".
    const AgeCase cases[] = {
        { "12 MAR 1900", "12 MAR 1850",
            { "50 y", "50 years", "aged 50 years", "at the age of 50 years", "50", "50", "50", "years",
                "50 years" } },
        // A whole year is shown as twelve months.
        { "1 JAN 1901", "1 JAN 1900",
            { "12 m", "12 months", "aged 12 months", "at the age of 12 months", "1", "12m", "12", "months",
                "12 months" } },
        { "1900", "1900",
            { "0", "less than one year", "aged less than one year", "at the age of less than one year", "0",
                "0", "0", "", "less than one year" } },
        { "3 JAN 1900", "3 JAN 1900",
            { "0 d", "less than one day", "aged less than one day", "at the age of less than one day", "0",
                "0d", "0", "day", "less than one day" } },
        { "4 JAN 1900", "3 JAN 1900",
            { "1 d", "1 day", "aged 1 day", "at the age of 1 day", "0", "1d", "1", "day", "1 day" } },
        // Approximate and bounded dates.
        { "1 JUN 1900", "ABT 1900",
            { "~5 m", "about 5 months", "aged about 5 months", "at the age of about 5 months", "~ 0", "5m",
                "~5", "months", "about 5 months" } },
        { "1900", "AFT 1850",
            { "<50 y", "less than 50 years", "aged less than 50 years", "before the age of 50 years", "< 50",
                "50", "<50", "years", "less than 50 years" } },
        { "BET 1900 AND 1910", "1850",
            { ">=50 y", "at least 50 years", "aged at least 50 years", "at the age of at least 50 years",
                ">= 50", "50", ">=50", "years", "at least 50 years" } },
        // The longest interval runs from 1 January 1850 to 1 January 1910.
        { "BET 1900 AND 1910", "BET 1850 AND 1852",
            { "<>48&60 y", "between 48 years and 60 years", "aged between 48 years and 60 years",
                "at an age between 48 years and 60 years", "<> 48 & 60", "48", "<>48&60", "years",
                "between 48 years and 60 years" } },
        { "BET 1 JAN 1900 AND 1 MAR 1900", "BET 1 JUN 1899 AND 1 JUL 1899",
            { "<>6&9 m", "between 6 months and 9 months", "aged between 6 months and 9 months",
                "at an age between 6 months and 9 months", "<> 0 & 0", "6m", "<>6&9", "months",
                "between 6 months and 9 months" } },
        { "BET 1 JAN 1900 AND 1 JAN 1902", "1 JUL 1899",
            { ">=6 m", "at least 6 months", "aged at least 6 months", "at the age of at least 6 months",
                ">= 0", "6m", ">=6", "months", "at least 6 months" } },
        { "BET 1 JAN 1900 AND 1 JAN 1902", "BET 1 JUN 1899 AND 1 JUL 1899",
            { "<>6m&2 y", "between 6 months and 2 years", "aged between 6 months and 2 years",
                "at an age between 6 months and 2 years", "<> 0 & 2", "6m", "<>6months", "&2 years",
                "between 6 months and 2 years" } },
        // About against a bounded date: probably.
        { "ABT 1900", "AFT 1850",
            { "<50 y", "probably less than 50 years", "probably aged less than 50 years",
                "probably before the age of 50 years", "< 50", "50", "<50", "years",
                "probably less than 50 years" } },
        { "AFT 1900", "ABT 1850",
            { ">=50 y", "probably at least 50 years", "aged at least 50 years",
                "probably at the age of at least 50 years", ">= 50", "50", ">=50", "years",
                "probably at least 50 years" } },
        // Calendar arithmetic: 1700, 1800 and 1900 are not leap years in the
        // Gregorian calendar, and a month is a month whatever its length.
        { "12 MAR 1901", "12 MAR 1897",
            { "4 y", "4 years", "aged 4 years", "at the age of 4 years", "4", "4", "4", "years",
                "4 years" } },
        { "1 MAR 1900", "1 MAR 1700",
            { "200 y", "200 years", "aged 200 years", "at the age of 200 years", "200", "200", "200", "years",
                "200 years" } },
        { "1 MAR 1900", "28 FEB 1900",
            { "1 d", "1 day", "aged 1 day", "at the age of 1 day", "0", "1d", "1", "day", "1 day" } },
        { "15 MAR 1900", "15 FEB 1900",
            { "1 m", "1 month", "aged 1 month", "at the age of 1 month", "0", "1m", "1", "month",
                "1 month" } },
        // Other calendars: the Julian calendar between two Julian dates, the
        // day numbers across calendars.
        { "@#DJULIAN@ 29 FEB 1700", "@#DJULIAN@ 28 FEB 1700",
            { "1 d", "1 day", "aged 1 day", "at the age of 1 day", "0", "1d", "1", "day", "1 day" } },
        { "@#DJULIAN@ 1 JAN 1700", "1 JAN 1650",
            { "50 y", "50 years", "aged 50 years", "at the age of 50 years", "50", "50", "50", "years",
                "50 years" } },
        { "@#DFRENCH R@ 1 VEND 2", "22 SEP 1790",
            { "3 y", "3 years", "aged 3 years", "at the age of 3 years", "3", "3", "3", "years",
                "3 years" } },
    };
    // std::size works on the array itself, so a new row is counted without any other change.
    expectAges("en", cases, std::size(cases));
}

TEST(KLIndividuAges, TheNineStylesInFrench)
{
    // The date pairs repeat English ones, so what is tested is the wording: the short units "a"
    // and "j", the elision in "d'environ" and "d'au moins", and "de 48 ans à 60 ans" in style 2
    // where styles 1, 3 and 8 say "entre". In the last row style 2 has no "probablement" while
    // styles 1, 3 and 8 do, the same as in English.
    const AgeCase cases[] = {
        { "12 MAR 1900", "12 MAR 1850",
            { "50 a", "50 ans", "âgé de 50 ans", "à l'âge de 50 ans", "50", "50", "50", "ans", "50 ans" } },
        { "1 JAN 1901", "1 JAN 1900",
            { "12 m", "12 mois", "âgé de 12 mois", "à l'âge de 12 mois", "1", "12m", "12", "mois",
                "12 mois" } },
        { "1900", "1900",
            { "0", "moins d'un an", "âgé de moins d'un an", "à l'âge de moins d'un an", "0", "0", "0", "",
                "moins d'un an" } },
        { "3 JAN 1900", "3 JAN 1900",
            { "0 j", "moins d'un jour", "âgé de moins d'un jour", "à l'âge de moins d'un jour", "0", "0j",
                "0", "jour", "moins d'un jour" } },
        { "1 JUN 1900", "ABT 1900",
            { "~5 m", "environ 5 mois", "âgé d'environ 5 mois", "à l'âge d'environ 5 mois", "~ 0", "5m", "~5",
                "mois", "environ 5 mois" } },
        { "1900", "AFT 1850",
            { "<50 a", "moins de 50 ans", "âgé de moins de 50 ans", "avant l'âge de 50 ans", "< 50", "50",
                "<50", "ans", "moins de 50 ans" } },
        { "BET 1900 AND 1910", "BET 1850 AND 1852",
            { "<>48&60 a", "entre 48 ans et 60 ans", "âgé de 48 ans à 60 ans",
                "à un âge compris entre 48 ans et 60 ans", "<> 48 & 60", "48", "<>48&60", "ans",
                "entre 48 ans et 60 ans" } },
        { "AFT 1900", "ABT 1850",
            { ">=50 a", "probablement au moins 50 ans", "âgé d'au moins 50 ans",
                "probablement à l'âge d'au moins 50 ans", ">= 50", "50", ">=50", "ans",
                "probablement au moins 50 ans" } },
    };
    expectAges("fr", cases, std::size(cases));
}

TEST(KLIndividuAges, TheDeathLineAgreesWithTheSex)
{
    // French is used because its adjective agrees, "âgé" or "âgée", where English has "aged" for
    // both.
    DateLanguage context { QStringLiteral("fr") };
    KLIndividu person;
    const QString later = QStringLiteral("12 MAR 1900"), earlier = QStringLiteral("12 MAR 1850");
    person.setSexe(KLIndividu::kSexeFeminin);
    EXPECT_EQ(person.strAgeAtDate(later, earlier, 2), QStringLiteral("âgée de 50 ans"));
    // Agreement must also hold when the adjective stands inside a longer phrase, with
    // "probablement" before it and "de moins de" after.
    EXPECT_EQ(person.strAgeAtDate(QStringLiteral("ABT 1900"), QStringLiteral("AFT 1850"), 2),
        QStringLiteral("probablement âgée de moins de 50 ans"));
    // An undetermined sex takes the masculine form. Set on the same person after the female case,
    // it also shows that the sex is read at each call.
    person.setSexe(KLIndividu::kSexeIndetermine);
    EXPECT_EQ(person.strAgeAtDate(later, earlier, 2), QStringLiteral("âgé de 50 ans"));
    // The other styles do not depend on the sex.
    person.setSexe(KLIndividu::kSexeFeminin);
    EXPECT_EQ(person.strAgeAtDate(later, earlier, 3), QStringLiteral("à l'âge de 50 ans"));
}

TEST(KLIndividuAges, NoAgeWhenTheDatesTellNone)
{
    KLIndividu person;
    // Same-day dates give "less than one day" in the tables above, but one day the other way, 1
    // January against 2 January, already gives nothing. Two open bounds on the same side leave the
    // difference unknown: after 1900 less after 1850 could be almost any length. 31 February is
    // refused as a date, not moved into March.
    const struct {
        const char *later, *earlier;
    } cases[] = {
        { "CAL 1900", "1850" }, // a calculated or estimated date gives no age
        { "EST 1900", "1850" },
        { "1900", "EST 1850" },
        { "1850", "1900" }, // before the birth
        { "1 JAN 1900", "2 JAN 1900" },
        { "", "1850" },
        { "1900", "" },
        { "not a date", "1850" },
        { "1900", "31 FEB 1850" },
        { "AFT 1900", "AFT 1850" }, // two lower bounds give no interval
        { "BEF 1900", "BEF 1850" },
    };
    for (const auto &c : cases) {
        // The nine styles must agree: a pair of dates without an age gives no text in any of them,
        // so testing one result for emptiness is enough.
        for (int style = 0; style < 9; ++style)
            EXPECT_EQ(
                person.strAgeAtDate(QString::fromLatin1(c.later), QString::fromLatin1(c.earlier), style),
                QString())
                << c.earlier << " to " << c.later << ", style " << style;
    }
    // The dates are good for 50 years, so the empty text comes from the style alone; -1 and 9 are
    // the nearest values outside 0 to 8.
    for (const int style : { -1, 9, 100 })
        EXPECT_EQ(person.strAgeAtDate(QStringLiteral("1900"), QStringLiteral("1850"), style), QString());
}

} // namespace
