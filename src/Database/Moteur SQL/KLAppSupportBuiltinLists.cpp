// The built-in capitalisation exception lists: the words that keep their own
// spelling whatever the case chosen for surnames, first names and places.
#include "Database/Moteur SQL/KLAppSupport.h"

namespace
{

// Writes the tens as repeated X and takes the units from a table: 24 gives "XX" and "IV", so
// "XXIV". Holds for 0 to 39 only, as 40 would give "XXXX"; the callers stay within 1 to 25.
QString roman(int n)
{
    // The blank entry at index 0 serves the round tens: 20 gives "XX" and nothing more.
    static const char *const units[] = { "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" };
    return QString(n / 10, QLatin1Char('X')) + QLatin1String(units[n % 10]);
}

QString englishOrdinal(int n)
{
    // The last two digits decide first, because 11, 12 and 13 take "th" in spite of their last
    // digit: 11 gives "11th", while 21 goes on to the switch and gives "21st".
    const int lastTwo = n % 100;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

// "I" to "XXV".
QStringList romanNumerals()
{
    QStringList list;
    for (int n = 1; n <= 25; ++n)
        list << roman(n);
    return list;
}

// "1st" to "25th".
QStringList englishOrdinals()
{
    QStringList list;
    for (int n = 1; n <= 25; ++n)
        list << englishOrdinal(n);
    return list;
}

// The numbers from..to, each followed by the suffix.
QStringList numbers(int from, int to, const QString &suffix = {})
{
    QStringList list;
    // Both ends are included, so 0 to 25 gives 26 entries; a start above the end gives an empty
    // list.
    for (int n = from; n <= to; ++n)
        list << QString::number(n) + suffix;
    return list;
}

} // namespace

const QStringList &KLAppSupport::exceptionsNomsIntegrees()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid; C++ makes this initialisation thread-safe. The order counts: loadExceptions stores
    // the words in this order and reads them back by rowid.
    static const QStringList list {
        QStringLiteral("af"),
        QStringLiteral("am"),
        QStringLiteral("an"),
        QStringLiteral("ap"),
        QStringLiteral("auf"),
        QStringLiteral("av"),
        QStringLiteral("d'"),
        QStringLiteral("da"),
        QStringLiteral("dall'"),
        QStringLiteral("dalla"),
        QStringLiteral("das"),
        QStringLiteral("de"),
        QStringLiteral("della"),
        QStringLiteral("del"),
        QStringLiteral("den"),
        QStringLiteral("der"),
        QStringLiteral("des"),
        QStringLiteral("di "),
        QStringLiteral("dos"),
        QStringLiteral("du"),
        QStringLiteral("im"),
        QStringLiteral("la"),
        QStringLiteral("las"),
        QStringLiteral("les"),
        QStringLiteral("lo"),
        QStringLiteral("los"),
        QStringLiteral("mab"),
        QStringLiteral("of"),
        QStringLiteral("t'"),
        QStringLiteral("ten"),
        QStringLiteral("ter"),
        QStringLiteral("van"),
        QStringLiteral("vom"),
        QStringLiteral("von"),
        QStringLiteral("y"),
        QStringLiteral("zu"),
        QStringLiteral("zum"),
        QStringLiteral("zur"),
    };
    return list;
}

// Joins generated numerals with fixed words, 125 entries in all: 25 Roman numerals, 25 English
// ordinals, 39 linking words, 8 family words, 26 plain numbers and 2 quotation marks. A change to
// a generator's range changes this total, and the place list as well where it uses the same
// generator.
const QStringList &KLAppSupport::exceptionsPrenomsIntegrees()
{
    // The lambda runs once, so the list can be put together in steps and still be const
    // afterwards.
    static const QStringList list = [] {
        QStringList words = romanNumerals() + englishOrdinals();
        // Accented letters are written as escapes, so they do not depend on the encoding of the
        // source file. An escape takes exactly four hexadecimal digits, which is why the plain "e"
        // that ends the feminine forms is not swallowed by it.
        words << QStringLiteral("1er") << QStringLiteral("1\u00e8re") << QStringLiteral("ab")
              << QStringLiteral("a.k.a.") << QStringLiteral("aka") << QStringLiteral("alias")
              << QStringLiteral("also") << QStringLiteral("and") << QStringLiteral("appel\u00e9")
              << QStringLiteral("appel\u00e9e") << QStringLiteral("ap") << QStringLiteral("as")
              << QStringLiteral("au") << QStringLiteral("aux") << QStringLiteral("avec")
              << QStringLiteral("called") << QStringLiteral("de") << QStringLiteral("d\u00e9nomm\u00e9")
              << QStringLiteral("d\u00e9nomm\u00e9e") << QStringLiteral("des") << QStringLiteral("dit")
              << QStringLiteral("dite") << QStringLiteral("du") << QStringLiteral("et")
              << QStringLiteral("Ier") << QStringLiteral("I\u00e8re") << QStringLiteral("known")
              << QStringLiteral("le") << QStringLiteral("la") << QStringLiteral("na")
              << QStringLiteral("named") << QStringLiteral("of") << QStringLiteral("or")
              << QStringLiteral("ou") << QStringLiteral("short-for") << QStringLiteral("surnomm\u00e9")
              << QStringLiteral("surnomm\u00e9e") << QStringLiteral("the") << QStringLiteral("y");
        words << QStringLiteral("enfant") << QStringLiteral("enfants") << QStringLiteral("fils")
              << QStringLiteral("fille") << QStringLiteral("child") << QStringLiteral("children")
              << QStringLiteral("son") << QStringLiteral("daughter");
        // "0" to "25" without suffix. Digits have no case, so the upper-case form stored beside
        // them is the same text.
        words << numbers(0, 25);
        // The opening and closing curly quotation marks are entries of their own, matched only
        // when they stand as a whole word.
        words << QStringLiteral("\u201c") << QStringLiteral("\u201d");
        return words;
    }();
    return list;
}

// Covers several ways of writing a rank, since a lookup compares whole words and does not take a
// number apart from its ending. The 168 entries are 25 Roman numerals, 25 Roman ranks, 25 English
// ordinals, 25 ranks from "1er" to "25ème", 24 from "2e" to "25e" and 44 linking words.
const QStringList &KLAppSupport::exceptionsLieuxIntegrees()
{
    static const QStringList list = [] {
        QStringList words = romanNumerals();
        words << QStringLiteral("Ier");
        // Starts at 2 because the first rank is irregular, "Ier", and is added by hand above. The
        // loop gives "IIe" to "XXVe"; the final "e" stays small where a plain upper-casing would
        // give "XXVE".
        for (int n = 2; n <= 25; ++n)
            words << roman(n) + QLatin1Char('e');
        words << englishOrdinals();
        // Here too the first rank has its own form, so the generated ones start at "2ème".
        words << QStringLiteral("1er") << numbers(2, 25, QStringLiteral("\u00e8me"));
        // The short forms, "2e" to "25e", stand beside the long ones so that either way of writing
        // is found.
        words << numbers(2, 25, QStringLiteral("e"));
        words << QStringLiteral("\u00e0") << QStringLiteral("ab") << QStringLiteral("am")
              << QStringLiteral("an") << QStringLiteral("and") << QStringLiteral("au")
              << QStringLiteral("aux") << QStringLiteral("bei") << QStringLiteral("d")
              << QStringLiteral("das") << QStringLiteral("de") << QStringLiteral("d'")
              << QStringLiteral("del") << QStringLiteral("den") << QStringLiteral("der")
              << QStringLiteral("des") << QStringLiteral("di") << QStringLiteral("die")
              << QStringLiteral("du") << QStringLiteral("el") << QStringLiteral("\u00e8me")
              << QStringLiteral("en") << QStringLiteral("et") << QStringLiteral("im") << QStringLiteral("in")
              << QStringLiteral("l'") << QStringLiteral("la") << QStringLiteral("las") << QStringLiteral("le")
              << QStringLiteral("les") << QStringLiteral("l\u00e8s") << QStringLiteral("los")
              << QStringLiteral("nam") << QStringLiteral("of") << QStringLiteral("on") << QStringLiteral("op")
              << QStringLiteral("sous") << QStringLiteral("sur") << QStringLiteral("t'")
              << QStringLiteral("ter") << QStringLiteral("the") << QStringLiteral("u")
              << QStringLiteral("upon") << QStringLiteral("y");
        return words;
    }();
    return list;
}
