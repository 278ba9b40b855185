// Sort values and normalised texts of stored date phrases, held against the
// values the program gave them when they were recorded: a table of
// representative phrases, and digests of a large set drawn from a fixed seed.
#include "CV5DateTestSupport.h"
#include "Dates/KLDate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{

// A small deterministic generator (splitmix64): the same phrases on every
// machine and library, unlike the standard distributions.
class Draw
{
public:
    // Any seed will do, zero included, since the state is advanced before it is used.
    explicit Draw(quint64 seed)
        : m_state(seed)
    {
    }
    // Steps the state by a fixed odd amount and returns a scrambled copy of it. The scrambling
    // does not feed back into the state, so the sequence depends on nothing but the seed and the
    // number of draws.
    quint64 next()
    {
        // The arithmetic is unsigned and wraps modulo 2^64, which the language defines, so the
        // result is the same on every platform.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From 0 to n - 1.
    int below(int n) { return int(next() % quint64(n)); }
    // Uses up one draw whatever the outcome. With 90, the values 0 to 89 count as true and 90 to
    // 99 as false.
    bool percent(int percentage) { return below(100) < percentage; }
    // The size of the array enters the modulo, so adding or removing a single word in a table
    // below changes the drawn phrases and with them the recorded digests.
    template <size_t N> const char *among(const char *const (&words)[N]) { return words[below(int(N))]; }

private:
    quint64 m_state;
};

// Plain ASCII, which is why these are read as Latin-1; tables with accents have to go through
// fromUtf8.
const char *const kGedcomMonths[]
    = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
// French and English names with and without accents, and abbreviations with a dot that the engine
// does not read, as "12 janv. 1850" in the recorded table shows.
const char *const kWrittenMonths[] = { "janvier", "février", "fevrier", "mars", "avril", "mai", "juin",
    "juillet", "août", "aout", "septembre", "octobre", "novembre", "décembre", "decembre", "janv.", "févr.",
    "déc.", "jan", "fév", "avr", "juil", "sept", "oct", "nov", "déc", "January", "February", "March", "April",
    "June", "July", "August", "September", "October", "November", "December", "Sept." };
// GEDCOM codes and written names together, so a code may follow an escape or stand without one.
const char *const kRepublicanMonths[] = { "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR",
    "PRAI", "MESS", "THER", "FRUC", "COMP", "vendémiaire", "brumaire", "nivôse", "nivose", "pluviôse",
    "pluviose", "ventôse", "thermidor", "vend", "nivo", "comp", "jour comp." };
const char *const kHebrewMonths[] = { "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS", "NSN", "IYR", "SVN",
    "TMZ", "AAV", "ELL", "Tishri", "tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "AdarI", "adarii",
    "Nisan", "IYYAR", "Sivan", "Tammuz", "Av", "Elul" };
// Goes past the years the calendar was in use, to draw years that may have no date.
const char *const kRomanYears[] = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII",
    "XIII", "XIV", "XX", "XXI", "xii", "ix" };
// Holds the words of both languages at once: in either language, some drawn keywords are unknown,
// which is why the two languages have different digests for the same phrases.
const char *const kKeywords[] = { "ABT", "BEF", "AFT", "EST", "CAL", "INT", "abt", "bef", "aft", "est", "cal",
    "vers", "avant", "après", "apres", "Vers", "about", "before", "after", "circa", "ca", "c.", "(c)", "(e)",
    "calculée", "calculee", "estimée", "estimee", "calculated", "estimated", "~", ">", "<", "Abt", "ABT." };
// Includes an unknown calendar, one in lower case and one without its closing "@".
const char *const kEscapes[] = { "@#DGREGORIAN@", "@#DJULIAN@", "@#DFRENCH R@", "@#DHEBREW@", "@#DROMAN@",
    "@#DUNKNOWN@", "@#djulian@", "@#DJULIAN", "G", "J", "R", "H" };
// Start and end are drawn separately, so mismatched pairs such as "FROM 1850 AND 1860" occur as
// well.
const char *const kRangeStarts[] = { "BET", "bet", "Bet", "FROM", "entre", "between", "<>" };
const char *const kRangeEnds[] = { "AND", "and", "And", "TO", "et", "&" };
// Some look like keywords or ranges and some are not closed, to test where the date part is cut.
const char *const kComments[] = { "(acte)", "(vu à Paris)", "(c)", "(BET 1850 AND 1860)", "(e)",
    "(acte n° 3) (vu)", "(", "()", "(ABT" };
// The repeated empty entries give it more weight: 3 of the 13 draws have no time. Some others are
// out of range, such as "25:00" and "12:60".
const char *const kTimes[]
    = { "", "", "", "14:30", "9h", "9h05", "0:00", "25:00", "12:60", "midi", "23:59", " 7:15", "14h30" };
// Loose words for the phrases made of anything.
const char *const kLooseWords[] = { "1850", "12", "3", "31", "32", "0", "05", "-50", "40000", "5600", "an",
    "AN", "An", "XII", "V", "I", "@", "@#DFRENCH", "R@", "/", "//", "-", ".", ",", "JAN", "mar", "Mar.",
    "déc.", "c.", "ca", "circa", "circcirca", "about", "aboutabout", "(c)", "(e)", "apres", "nivo", "nivose",
    "pluviose", "vend", "comp", "tishri", "AND", "BET", "ABT", "et", "entre", "vers", "(", ")", "garbage",
    "NAM", "Not a Month", "\t", "\xc2\xa0", "é", "aout", "1850//1860", "/1850", "1850/", "c.1850", "1850c.",
    "ca.", "ET", "EST", "jour" };

// Changes the case of a word in 3 draws out of 10: lower, upper or capitalised. One draw is used
// in each case, even for an empty word.
QString withCase(Draw &t, const QString &word)
{
    switch (t.below(10)) {
    case 0:
        return word.toLower();
    case 1:
        return word.toUpper();
    case 2:
        return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1).toLower();
    default:
        return word;
    }
}

// Every draw is a statement of its own: the order of the operands of "+" is
// not fixed by the language, and the phrases must be the same everywhere.
QString plainDate(Draw &t, bool gedcom)
{
    int year = 0;
    // Nine years in ten fall in 1 to 2100. Half of the rest run from 0 down to -499 and the other
    // half from 2100 to 42099, which reaches beyond what the engine accepts: "40000" has no sort
    // value.
    if (t.percent(90))
        year = 1 + t.below(2100);
    else if (t.percent(50))
        year = -t.below(500);
    else
        year = 2100 + t.below(40000);
    const QString y = QString::number(year);
    // Eight days in a hundred are 32 to 36, which no month has. Days are not matched to the month
    // either, so 31 February can come up.
    const int day = t.percent(8) ? 32 + t.below(5) : 1 + t.below(31);
    const QString d = QString::number(day);
    // A GEDCOM date takes forms 0 to 3, which have a month word; other dates may also take the
    // numeric forms, the month-first form or the year alone.
    const int form = gedcom ? t.below(4) : t.below(10);
    if (form >= 4 && form < 6) {
        // Digits with separators: "12/3/1850", "05-13-1850", "12.3.1850".
        const char *separator = t.percent(60) ? "/" : (t.percent(50) ? "-" : ".");
        // One time in ten the month may reach 14. The inner draw is an argument, so it is made
        // before the outer one in any compiler.
        const int month = 1 + t.below(t.percent(90) ? 12 : 14);
        // Pads the day alone, so 3 becomes "03" while the month keeps its single digit.
        const QString first = t.percent(30) ? QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) : d;
        return first + QLatin1String(separator) + QString::number(month) + QLatin1String(separator) + y;
    }
    if (form >= 6 && form < 8) {
        // "March 12, 1850"
        const QString month = QString::fromUtf8(t.among(kWrittenMonths));
        // The comma may fall on either side of the day, on both or on neither: "March 12, 1850" as
        // well as "March, 12 1850".
        const char *after = t.percent(50) ? " " : ", ";
        const char *before = t.percent(50) ? ", " : " ";
        return month + QLatin1String(after) + d + QLatin1String(before) + y;
    }
    if (form >= 8)
        return y;
    // Forms 0 and 1 use GEDCOM month codes even outside GEDCOM dates, so a code can also appear in
    // a text typed by hand.
    const bool written = form >= 2 && !gedcom;
    const QString word
        = written ? QString::fromUtf8(t.among(kWrittenMonths)) : QString::fromLatin1(t.among(kGedcomMonths));
    const QString month = withCase(t, word);
    // A quarter of the draws keep the year alone, a quarter month and year, and half the full
    // date. The month has been drawn by then in all cases; moving that draw into the branches
    // would shift the phrases after it.
    switch (t.below(4)) {
    case 0:
        return y;
    case 1:
        return month + QLatin1Char(' ') + y;
    default:
        return d + QLatin1Char(' ') + month + QLatin1Char(' ') + y;
    }
}

// Builds a date from optional parts, each followed by its own blank, so that any of them can be
// left out: "1 VEND an XII", "VEND 12" or just "XII".
QString republicanDate(Draw &t)
{
    // Drawn even when a number from 1 to 22 replaces it below; the draw still counts in the
    // sequence.
    QString year = QString::fromLatin1(t.among(kRomanYears));
    if (t.percent(30))
        year = QString::number(1 + t.below(22));
    // The "an " goes through withCase too, which gives "AN " and "An " at times.
    if (t.percent(60))
        year = withCase(t, QStringLiteral("an ")) + year;
    QString text;
    if (t.percent(70))
        text = QString::number(1 + t.below(30)) + QLatin1Char(' ');
    // The month is drawn apart from the day, so a day can stand directly before the year.
    if (t.percent(85))
        text += QString::fromUtf8(t.among(kRepublicanMonths)) + QLatin1Char(' ');
    return text + year;
}

// The month is present each time, and the year runs from 5000 to 5799.
QString hebrewDate(Draw &t)
{
    QString text;
    if (t.percent(70))
        text = QString::number(1 + t.below(30)) + QLatin1Char(' ');
    text += QString::fromLatin1(t.among(kHebrewMonths)) + QLatin1Char(' ');
    return text + QString::number(5000 + t.below(800));
}

// One date with what may come before it: a calendar escape, a keyword.
QString fullDate(Draw &t)
{
    QString escape;
    QString date;
    // One date in ten is Republican and one in ten Hebrew. Values 2 to 4 put an escape before an
    // ordinary date, and 5 to 9 leave it without one.
    const int calendar = t.below(10);
    if (calendar == 0) {
        // Three times in ten the escape is left out, and the calendar has to be told from the
        // month or the year.
        if (t.percent(70))
            escape = QStringLiteral("@#DFRENCH R@ ");
        date = republicanDate(t);
    } else if (calendar == 1) {
        if (t.percent(70))
            escape = QStringLiteral("@#DHEBREW@ ");
        date = hebrewDate(t);
    } else {
        // The escape is drawn from the whole table, so it can contradict the date after it, such
        // as a Hebrew escape before "12 MAR 1850".
        if (calendar == 2)
            escape = QString::fromLatin1(t.among(kEscapes)) + QLatin1Char(' ');
        else if (calendar == 3)
            escape = QStringLiteral("@#DJULIAN@ ");
        else if (calendar == 4)
            escape = QStringLiteral("@#DGREGORIAN@ ");
        const bool gedcom = t.percent(60);
        date = plainDate(t, gedcom);
    }
    // About two dates in three have no keyword.
    if (!t.percent(35))
        return escape + date;
    const QString keyword = QString::fromUtf8(t.among(kKeywords));
    if (!t.percent(80))
        return escape + keyword + date; // "c.1850", "ca1850"
    // Both orders occur in files and read alike: "ABT @#DJULIAN@ 1700" and "@#DJULIAN@ ABT 1700"
    // have the same recorded sort value.
    if (t.percent(70))
        return keyword + QLatin1Char(' ') + escape + date;
    return escape + keyword + QLatin1Char(' ') + date;
}

// A phrase as it may stand in a family file: a single date or a range, a
// comment after it, blanks where they fall.
QString storedPhrase(Draw &t)
{
    QString text;
    // Out of 100 draws, 55 give a single date, 20 a range, 10 a date with a slash at one end and
    // 15 a string of loose words.
    const int kind = t.below(100);
    if (kind < 55) {
        text = fullDate(t);
    } else if (kind < 75) {
        // The two dates are independent, so a range may run backwards or mix calendars; "BET 1860
        // AND 1850" has no sort value.
        const QString first = fullDate(t);
        const QString second = fullDate(t);
        if (t.percent(85)) {
            const QString start = QString::fromUtf8(t.among(kRangeStarts));
            const QString end = QString::fromUtf8(t.among(kRangeEnds));
            text = start + QLatin1Char(' ') + first + QLatin1Char(' ') + end + QLatin1Char(' ') + second;
        } else {
            text = first + QLatin1String(t.percent(50) ? "//" : " // ") + second;
        }
    } else if (kind < 85) {
        text = fullDate(t);
        // A slash before the date means before it and a slash after the date means after it:
        // "/1850" sorts as "BEF 1850" and "1850/" as "AFT 1850".
        text = t.percent(50) ? QLatin1Char('/') + text : text + QLatin1Char('/');
    } else {
        // Anything: loose words joined by blanks or by nothing at all.
        const int n = 1 + t.below(6);
        // Between two words there is one blank 70 times in 100, otherwise nothing or two blanks
        // with equal chance. Nothing is drawn before the first word.
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                text += QLatin1String(t.percent(70) ? " " : (t.percent(50) ? "" : "  "));
            // Read as UTF-8, as the table holds accented letters and a no-break space.
            text += withCase(t, QString::fromUtf8(t.among(kLooseWords)));
        }
    }
    // From here on the finished text is altered in steps, and their order matters: lowering and
    // doubling come before the comment is added, so the comment keeps its case and its blanks.
    if (t.percent(5))
        text = text.toLower();
    // Doubles each blank, including the one inside "@#DFRENCH R@".
    if (t.percent(15))
        text.replace(QLatin1Char(' '), QStringLiteral("  "));
    if (t.percent(10))
        text = QLatin1String(t.percent(50) ? "  " : " ") + text;
    if (t.percent(10))
        text += QLatin1String(t.percent(50) ? "  " : "\t");
    if (t.percent(20)) {
        // Without a blank the comment touches the date, as in "12 MAR 1850(acte)", which must read
        // the same.
        const char *blank = t.percent(70) ? " " : "";
        text += QLatin1String(blank) + QString::fromUtf8(t.among(kComments));
    }
    // Added last, so this mark may stand before the outer blanks and before another keyword.
    if (t.percent(3))
        text = QStringLiteral("(c) ") + text;
    return text;
}

// FNV-1a over the bytes given.
class Digest
{
public:
    // Each byte is mixed into the running value, so the result depends on the order of the calls
    // as well as on the data.
    void add(const void *bytes, size_t size)
    {
        const auto *p = static_cast<const unsigned char *>(bytes);
        for (size_t i = 0; i < size; ++i)
            m_value = (m_value ^ p[i]) * 0x100000001B3ull;
    }
    void add(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // The size plus one takes in the zero byte that QByteArray keeps after its data. It
        // separates the texts: "ab" then "c" gives another digest than "a" then "bc". An empty
        // text still adds one byte.
        add(utf8.constData(), size_t(utf8.size()) + 1);
    }
    void add(double value)
    {
        // Digests the exact bits of the value, without the tolerance of a floating-point
        // comparison; even 0.0 and -0.0 would differ.
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        add(&bits, sizeof bits);
    }
    quint64 value() const { return m_value; }

private:
    // The starting value that FNV-1a defines for 64 bits; a digest to which nothing was added
    // returns it as it is.
    quint64 m_value = 0xCBF29CE484222325ull;
};

// Phrases of every kind with their sort values when the program runs in
// English and in French, as recorded.
struct StoredPhrase {
    // In UTF-8, with blanks and case as stored.
    const char *phrase;
    // May be empty or no valid time; then the value is that of the date alone, as for "25:00".
    const char *time;
    // Days times 1440 plus minutes, 0 when there is no date. 12 MAR 1850 is day 2396829, so
    // 3451433760, and 14:30 adds 870. BEF takes 0.1 off the start, and AFT adds 0.1 to the last
    // minute of the period: AFT 12 MAR 1850 is 3451433760 + 1439 + 0.1.
    double english;
    // Differs from the English value where a keyword belongs to one language, such as "avant 1850"
    // or "before 1850".
    double french;
};
// clang-format off
const StoredPhrase kStoredPhrases[] = {
        { "", "", 0.0, 0.0 },
        { "12 MAR 1850", "", 3451433760.0, 3451433760.0 },
        { "12 MAR 1850", "14:30", 3451434630.0, 3451434630.0 },
        { "12 MAR 1850", "25:00", 3451433760.0, 3451433760.0 },
        { "12 mar 1850", "", 3451433760.0, 3451433760.0 },
        { "12 Mar 1850", "", 3451433760.0, 3451433760.0 },
        { "  12 MAR 1850  ", "", 3451433760.0, 3451433760.0 },
        { "12  MAR  1850", "", 3451433760.0, 3451433760.0 },
        { "MAR 1850", "", 3451417920.0, 3451417920.0 },
        { "1850", "", 3451332960.0, 3451332960.0 },
        { "1", "", 2478850560.0, 2478850560.0 },
        { "31", "", 2494628640.0, 2494628640.0 },
        { "-50", "", 2452551840.0, 2452551840.0 },
        { "40000", "", 0.0, 0.0 },
        { "31 DEC 1850", "23:59", 3451858559.0, 3451858559.0 },
        { "29 FEB 1900", "", 0.0, 0.0 },
        { "29 FEB 2000", "", 3530309760.0, 3530309760.0 },
        { "32 JAN 1850", "", 0.0, 0.0 },
        { "12 MAR 1850 (acte)", "", 3451433760.0, 3451433760.0 },
        { "12 MAR 1850(acte)", "", 3451433760.0, 3451433760.0 },
        { "12 MAR 1850   (acte n° 3) (vu)", "", 3451433760.0, 3451433760.0 },
        { "(acte)", "", 0.0, 0.0 },
        { "ABT 1850", "", 3451332960.0, 3451332960.0 },
        { "abt 1850", "", 3451332960.0, 3451332960.0 },
        { "ABT  12  MAR  1850", "", 3451433760.0, 3451433760.0 },
        { "BEF 1850", "", 3451332959.9, 3451332959.9 },
        { "BEF 12 MAR 1850", "", 3451433759.9, 3451433759.9 },
        { "BEF MAR 1850", "", 3451417919.9, 3451417919.9 },
        { "AFT 1849", "", 3451332959.1, 3451332959.1 },
        { "AFT MAR 1850", "", 3451462559.1, 3451462559.1 },
        { "AFT DEC 1850", "", 3451858559.1, 3451858559.1 },
        { "AFT 12 MAR 1850", "", 3451435199.1, 3451435199.1 },
        { "AFT -1", "", 2478850559.1, 2478850559.1 },
        { "EST 1850", "", 3451332960.0, 3451332960.0 },
        { "CAL 1850", "", 3451332960.0, 3451332960.0 },
        { "INT 1850", "", 3451332960.0, 3451332960.0 },
        { "BET 1850 AND 1860", "", 3451332960.0, 3451332960.0 },
        { "bet 1850 and 1860 (vu)", "", 3451332960.0, 3451332960.0 },
        { "BET 12 MAR 1850 AND 1860", "10:00", 3451434360.0, 3451434360.0 },
        { "BET 1850  AND  1860", "", 3451332960.0, 3451332960.0 },
        { "BET  1850 AND 1860", "", 3451332960.0, 3451332960.0 },
        { "BET 1860 AND 1850", "", 0.0, 0.0 },
        { "BET 1850 AND garbage", "", 0.0, 0.0 },
        { "BET 10 AND 20", "", 2483583840.0, 2483583840.0 },
        { "BET 1850", "", 0.0, 0.0 },
        { "1850 AND 1860", "", 0.0, 0.0 },
        { "FROM 1850 TO 1860", "", 3451332960.0, 3451332960.0 },
        { "FROM 1850", "", 3451858559.1, 3451858559.1 },
        { "TO 1860", "", 3456591839.9, 3456591839.9 },
        { "@#DJULIAN@ 28 FEB 1850", "", 3451433760.0, 3451433760.0 },
        { "@#DJULIAN@ 25 DEC 1700", "", 3372972480.0, 3372972480.0 },
        { "@#DJULIAN@ BET 1 JAN 1700 AND 1710", "", 3372455520.0, 3372455520.0 },
        { "@#DJULIAN@  BET  1 JAN 1700  AND  1710", "", 3372455520.0, 3372455520.0 },
        { "@#DJULIAN@ BET 1 AND 1850", "", 2478850560.0, 2478850560.0 },
        { "BET @#DJULIAN@ 1 AND @#DJULIAN@ 1850", "", 2478850560.0, 2478850560.0 },
        { "BET @#DGREGORIAN@ 1 JAN 1800 AND @#DJULIAN@ 1 JAN 1800", "", 3425035680.0, 3425035680.0 },
        { "@#DGREGORIAN@ 12 MAR 1850", "", 3451433760.0, 3451433760.0 },
        { "@#DGREGORIAN@ 1 JAN 1500", "", 3267250560.0, 3267250560.0 },
        { "1 JAN 1500", "", 3267263520.0, 3267263520.0 },
        { "@#DJULIAN@ 1 JAN 1800", "", 3425051520.0, 3425051520.0 },
        { "ABT @#DJULIAN@ 1700", "", 3372455520.0, 3372455520.0 },
        { "@#DJULIAN@ ABT 1700", "", 3372455520.0, 3372455520.0 },
        { "@#djulian@ 1700", "", 3372455520.0, 3372455520.0 },
        { "@#DROMAN@ 1700", "", 3372441120.0, 3372441120.0 },
        { "@#DUNKNOWN@ 1700", "", 3372441120.0, 3372441120.0 },
        { "@#DHEBREW@ 1 TSH 5600", "", 3445908480.0, 3445908480.0 },
        { "@#DHEBREW@ 12 ADS 5600", "", 3446182080.0, 3446182080.0 },
        { "@#DHEBREW@ ELL 5600", "", 3446421120.0, 3446421120.0 },
        { "AFT @#DHEBREW@ ELL 5600", "", 3446462879.1, 3446462879.1 },
        { "1 Tishri 5600", "", 3445908480.0, 3445908480.0 },
        { "1 TISHRI 5600", "", 3445908480.0, 3445908480.0 },
        { "12 adari 5600", "", 3446138880.0, 3446138880.0 },
        { "1 AV 5600", "", 3446377920.0, 3446377920.0 },
        { "@#DFRENCH R@ 1 VEND 12", "", 3426995520.0, 3426995520.0 },
        { "@#DFRENCH R@ 1 VEND an XII", "", 3426995520.0, 3426995520.0 },
        { "@#DFRENCH R@ 1 BRUM an XII", "", 3427038720.0, 3427038720.0 },
        { "@#DFRENCH R@ 1 NIVO an XII", "", 3427125120.0, 3427125120.0 },
        { "@#DFRENCH R@ 1 COMP 11", "", 3426986880.0, 3426986880.0 },
        { "@#DFRENCH R@ VEND 12", "", 3426995520.0, 3426995520.0 },
        { "@#DFRENCH R@ 12", "", 3426995520.0, 3426995520.0 },
        { "AFT @#DFRENCH R@ 15", "", 0.0, 0.0 },
        { "1 vendémiaire an XII", "", 3426995520.0, 3426995520.0 },
        { "1 vend an XII", "", 3426995520.0, 3426995520.0 },
        { "1 Nivose an 3", "", 3422390400.0, 3422390400.0 },
        { "1 pluviose an 3", "", 3422433600.0, 3422433600.0 },
        { "1 comp an II", "", 3422253600.0, 3422253600.0 },
        { "Vendémiaire an II", "", 3421735200.0, 3421735200.0 },
        { "an xii", "", 3426995520.0, 3426995520.0 },
        { "12 mars 1850", "", 3451433760.0, 3451433760.0 },
        { "12 Mars 1850", "", 3451433760.0, 3451433760.0 },
        { "12 fevrier 1850", "", 3451393440.0, 3451393440.0 },
        { "12 février 1850", "", 3451393440.0, 3451393440.0 },
        { "12 aout 1850", "", 3451654080.0, 3451654080.0 },
        { "12 decembre 1850", "", 3451829760.0, 3451829760.0 },
        { "12 déc. 1850", "", 0.0, 0.0 },
        { "12 Déc.1850", "", 0.0, 0.0 },
        { "12 janv. 1850", "", 0.0, 0.0 },
        { "March 12, 1850", "", 3451433760.0, 3451433760.0 },
        { "12 March 1850", "", 3451433760.0, 3451433760.0 },
        { "12/3/1850", "", 3451433760.0, 3451433760.0 },
        { "12/03/1850", "", 3451433760.0, 3451433760.0 },
        { "12-3-1850", "", 0.0, 0.0 },
        { "12.3.1850", "", 3451433760.0, 3451433760.0 },
        { "3/1850", "", 3451417920.0, 3451417920.0 },
        { "vers 1850", "", 0.0, 3451332960.0 },
        { "Vers 1850", "", 0.0, 3451332960.0 },
        { "about 1850", "", 3451332960.0, 3451332960.0 },
        { "circa 1850", "", 3451332960.0, 3451332960.0 },
        { "ca 1850", "", 3451332960.0, 3451332960.0 },
        { "c. 1850", "", 3451332960.0, 3451332960.0 },
        { "c.1850", "", 0.0, 0.0 },
        { "circcirca 1850", "", 0.0, 0.0 },
        { "aboutabout 1850", "", 0.0, 0.0 },
        { "avant 1850", "", 0.0, 3451332959.9 },
        { "après 1850", "", 0.0, 3451858559.1 },
        { "apres 1850", "", 0.0, 3451858559.1 },
        { "entre 1850 et 1860", "", 0.0, 3451332960.0 },
        { "between 1850 and 1860", "", 3451332960.0, 0.0 },
        { "calculée 1850", "", 0.0, 3451332960.0 },
        { "calculee 1850", "", 0.0, 3451332960.0 },
        { "estimée 1850", "", 0.0, 3451332960.0 },
        { "estimee 1850", "", 0.0, 3451332960.0 },
        { "calculated 1850", "", 3451332960.0, 0.0 },
        { "estimated 1850", "", 3451332960.0, 0.0 },
        { "before 1850", "", 3451332959.9, 0.0 },
        { "after 1850", "", 3451858559.1, 0.0 },
        { "(c) 1850", "", 3451332960.0, 3451332960.0 },
        { "(e) 1850", "", 3451332960.0, 3451332960.0 },
        { "1850 (c)", "", 3451332960.0, 3451332960.0 },
        { "/1850", "", 3451332959.9, 3451332959.9 },
        { "1850/", "", 3451858559.1, 3451858559.1 },
        { "1850//1860", "", 3451332960.0, 3451332960.0 },
        { "1850 // 1860", "", 3451332960.0, 3451332960.0 },
        { "/ca", "", 0.0, 0.0 },
        { "ca/", "", 0.0, 0.0 },
        { "/tishri 5600", "", 3445908479.9, 3445908479.9 },
        { "/1850 (vu)", "", 3451332959.9, 3451332959.9 },
        { "~ 1850", "", 3451332960.0, 3451332960.0 },
        { "> 1850", "", 3451858559.1, 3451858559.1 },
        { "< 1850", "", 3451332959.9, 3451332959.9 },
        { "<> 1850 & 1860", "", 3451332960.0, 3451332960.0 },
        { "12 MAR 1850", "midi", 3451433760.0, 3451433760.0 },
        { "12 MAR 1850", "9h", 3451434300.0, 3451434300.0 },
        { "12 MAR 1850", "0:00", 3451433760.0, 3451433760.0 },
        { "12 MAR 1850", "12:60", 3451433760.0, 3451433760.0 },
        { "garbage", "", 0.0, 0.0 },
        { "NAM 1850", "", 0.0, 0.0 },
        { "12 MAR 1850 garbage", "", 0.0, 0.0 },
        { "12 MAR", "", 0.0, 0.0 },
        { "12 1850", "", 3451813920.0, 3451813920.0 },
        { "ABT 12 1850", "", 3451813920.0, 3451813920.0 },
        { "12", "14:30", 2484635910.0, 2484635910.0 },
};
// clang-format on

// Digests of blocks of 10,000 drawn phrases: of the phrases and times
// themselves, of their sort values, and of their date texts without comment
// and normalised words; and how many have a sort value.
struct RecordedBlock {
    const char *language;
    int block;
    // The same for both languages in blocks of equal number, since both draw from the same seed.
    quint64 phrases;
    quint64 values;
    quint64 texts;
    // Out of the 10,000 phrases of the block. It gives a readable hint of how far the values moved
    // when a digest no longer matches.
    int dated;
};
// clang-format off
const RecordedBlock kRecordedBlocks[] = {
    { "en", 0, 0xb42d6a98fa09120dull, 0xd9076a9427012b7cull, 0xb07469cc854ba95dull, 4750 },
    { "en", 1, 0xf8d7ed337944c72aull, 0xfc794bb0b37d6733ull, 0x10f0e1198a4ce02cull, 4706 },
    { "en", 2, 0x51e0c1474d42edb5ull, 0x11914230bff3a95cull, 0xc4e76b6db29dd31cull, 4667 },
    { "en", 3, 0xdd4cc4410cc2661cull, 0x02588837c0c127baull, 0x67257e69217d8521ull, 4743 },
    { "en", 4, 0xd0b698e6687bb668ull, 0xe7106f056990b0c8ull, 0x081334e63b3fb7d8ull, 4647 },
    { "en", 5, 0x27abe34e73fc788full, 0x795f48f4fa40827bull, 0x5f52d01f62ab9402ull, 4661 },
    { "en", 6, 0xc9461c46b4c57e09ull, 0x4c259a387b15626aull, 0xb0ca8e3fe8663ab1ull, 4713 },
    { "en", 7, 0x482f2ec74db72a22ull, 0x422e7f86e66dcbc6ull, 0x461658ea9bee5552ull, 4683 },
    { "en", 8, 0xae3a30feb2796cf4ull, 0xdbbbaea3ef82ef0cull, 0x117612956c6d8fe3ull, 4702 },
    { "en", 9, 0xa8a160b5dbcbf381ull, 0xc351e399b8cbb922ull, 0x500f8561e36641eeull, 4752 },
    { "fr", 0, 0xb42d6a98fa09120dull, 0xbcb5b16d31294d0full, 0x4a2fcd8d94035a1eull, 4976 },
    { "fr", 1, 0xf8d7ed337944c72aull, 0x2db232f22f582242ull, 0xe2f9d64c6e9e3eeaull, 4969 },
    { "fr", 2, 0x51e0c1474d42edb5ull, 0xa3742bff5ba3f4bcull, 0xddaab3e99fc590a9ull, 4931 },
    { "fr", 3, 0xdd4cc4410cc2661cull, 0xfc9eb23fa6b5d097ull, 0xb2b609c81fca5fc6ull, 4968 },
    { "fr", 4, 0xd0b698e6687bb668ull, 0xa6eb0cc6d0fed151ull, 0xe9bae3b8736ca3e3ull, 4868 },
    { "fr", 5, 0x27abe34e73fc788full, 0xda7c40d05e23d401ull, 0x8c186029922bf495ull, 4853 },
    { "fr", 6, 0xc9461c46b4c57e09ull, 0x99f4c57673ee4800ull, 0x1b7e5d0e31c0044cull, 4960 },
    { "fr", 7, 0x482f2ec74db72a22ull, 0x93c0316189f1c83bull, 0xd9bf1bf8becaffb3ull, 4920 },
    { "fr", 8, 0xae3a30feb2796cf4ull, 0x409df5e6458d9aefull, 0xd52763bbebba293cull, 4927 },
    { "fr", 9, 0xa8a160b5dbcbf381ull, 0xfa9419eb3e2fea2eull, 0xfc01b8b32893e0cfull, 4991 },
};
// clang-format on

constexpr quint64 kSeed = 20240614;
// The digests are bound to this size and to the seed above: a change of either means recording all
// blocks anew.
constexpr int kBlockSize = 10000;

} // namespace

TEST(KLDateStoredPhrases, RepresentativePhrasesKeepTheirSortValues)
{
    for (const char *language : { "en", "fr" }) {
        const bool english = std::strcmp(language, "en") == 0;
        // The recorded value is the same for both orders, because stored phrases do not follow the
        // typing order: "12/3/1850" is 12 March even in order 2, where a typed entry would be
        // December 3.
        for (int order : { 1, 2 }) {
            CV5DateContexte context(order, QString::fromLatin1(language));
            for (const StoredPhrase &p : kStoredPhrases) {
                // Compared within a few units of the last place, far less than the 0.1 that sets
                // "BEF 1850" apart from "1850" at this size.
                EXPECT_DOUBLE_EQ(
                    KLDate::sdnFromGedcom(QString::fromUtf8(p.phrase), QString::fromUtf8(p.time)),
                    english ? p.english : p.french)
                    << language << " order " << order << ": [" << p.phrase << "] [" << p.time << "]";
            }
        }
    }
}

// 200,000 phrases drawn from a fixed seed, half read in English and half in
// French, against the digests recorded for them.
TEST(KLDateStoredPhrases, DrawnPhrasesKeepTheirSortValuesAndTexts)
{
    int block = 0;
    const char *language = nullptr;
    std::unique_ptr<CV5DateContexte> context;
    std::unique_ptr<Draw> draw;
    for (const RecordedBlock &recorded : kRecordedBlocks) {
        // True for the first row and for each change of language. The rows must therefore stay
        // grouped by language, with block numbers rising from 0.
        if (!language || std::strcmp(language, recorded.language) != 0) {
            language = recorded.language;
            // Ends the old context before the next one starts; the assignment alone would build
            // the new one while the old one still stood.
            context.reset();
            context = std::make_unique<CV5DateContexte>(2, QString::fromLatin1(language));
            // Starts again from the same seed, so French reads the very phrases that English read.
            draw = std::make_unique<Draw>(kSeed);
            block = 0;
        }
        // The generator runs on from block to block, so a row that is missing or out of place
        // would be compared with the wrong phrases.
        ASSERT_EQ(recorded.block, block);
        Digest phrases, values, texts;
        int dated = 0;
        for (int i = 0; i < kBlockSize; ++i) {
            // The phrase is drawn before the time, in separate statements, because both take from
            // the same sequence.
            const QString phrase = storedPhrase(*draw);
            const QString time = QString::fromLatin1(draw->among(kTimes));
            phrases.add(phrase);
            phrases.add(time);
            const double value = KLDate::sdnFromGedcom(phrase, time);
            values.add(value);
            // Adds 1 when there is a sort value, as 0 stands for no date.
            dated += value != 0;
            texts.add(KLDate::dateTextWithoutComment(phrase));
            // Given the whole phrase, comment included, so the word normalisation is also checked
            // on text that the split would have removed.
            texts.add(KLDate::formateDate(phrase));
        }
        const auto hex
            = [](quint64 v) { return QStringLiteral("0x%1").arg(v, 16, 16, QLatin1Char('0')).toStdString(); };
        // A change of the phrases is a change of the generator, not of the dates.
        ASSERT_EQ(phrases.value(), recorded.phrases)
            << language << " block " << block << ": " << hex(phrases.value());
        // EXPECT lets the run go on, so one pass reports the new digests of all blocks if the
        // dates change.
        EXPECT_EQ(values.value(), recorded.values)
            << language << " block " << block << ": " << hex(values.value());
        EXPECT_EQ(texts.value(), recorded.texts)
            << language << " block " << block << ": " << hex(texts.value());
        EXPECT_EQ(dated, recorded.dated) << language << " block " << block;
        ++block;
    }
}

// Threads that read phrases at the same time, each for the first time, give
// the values read alone.
TEST(KLDateStoredPhrases, ThreadsReadTheSameValues)
{
    // Set up once, before the threads start; language and keyword words do not change while they
    // read.
    CV5DateContexte context(2, QStringLiteral("fr"));
    // Filled in table order by this thread alone, so index i matches row i of the table.
    QList<double> alone;
    QStringList texts;
    for (const StoredPhrase &p : kStoredPhrases) {
        alone.append(KLDate::sdnFromGedcom(QString::fromUtf8(p.phrase), QString::fromUtf8(p.time)));
        texts.append(KLDate::dateTextWithoutComment(QString::fromUtf8(p.phrase)));
    }
    constexpr int kThreads = 4;
    // One counter for each thread: no two threads write to the same element, so no lock is needed.
    std::vector<int> differences(kThreads, 0);
    std::vector<std::thread> threads;
    for (int n = 0; n < kThreads; ++n) {
        // The number n is captured by value because the loop goes on changing it; the rest is
        // shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, n] {
            for (int round = 0; round < 20; ++round) {
                for (qsizetype i = 0; i < alone.size(); ++i) {
                    const StoredPhrase &p = kStoredPhrases[i];
                    const QString phrase = QString::fromUtf8(p.phrase);
                    // Compared exactly, since the same phrase read twice has to give the same
                    // bits. A mismatch adds 1 to the count, and the check itself is left to the
                    // main thread.
                    differences[size_t(n)]
                        += KLDate::sdnFromGedcom(phrase, QString::fromUtf8(p.time)) != alone[i];
                    differences[size_t(n)] += KLDate::dateTextWithoutComment(phrase) != texts[i];
                }
            }
        });
    }
    // All threads must be joined before the counters are read, and before the vector is destroyed:
    // destroying a thread that is still joinable ends the program.
    for (std::thread &t : threads)
        t.join();
    for (int n = 0; n < kThreads; ++n)
        EXPECT_EQ(differences[size_t(n)], 0) << "thread " << n;
}
