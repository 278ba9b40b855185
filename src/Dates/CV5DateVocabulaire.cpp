/*
 * Holds the word lists of the date engine and the byte-level helpers that match them in UTF-8
 * text. The fixed lists are compile-time arrays, which table() pairs with a size and a case rule,
 * and entree() copies single words out of them. The keyword words are the only mutable state: a
 * lock guards the list, and a counter lets callers notice that what they derived from it is stale.
 * The two comparisons share one bounds check, and the Republican year lookup is built on the
 * case-insensitive one.
 */
#include "Dates/CV5DateVocabulaire.h"

#include <QReadWriteLock>

#include <atomic>
#include <cstring>
#include <iterator>

namespace CV5DateVocabulaire
{

namespace
{

// In the month lists index 0 is a placeholder, so that a month number is its own index; here
// separators are real entries from index 0.
constexpr const char *kSeparateursTexte[] = { " ", "/", "-", "." };
constexpr const char *kMoisCourtsFrancaisTexte[] = { "NAM", "jan ", "fév ", "mar ", "avr ", "mai ", "juin ",
    "juil ", "août ", "sept ", "oct ", "nov ", "déc " };
constexpr const char *kMoisFrancaisTexte[] = { "Not a Month", "janvier ", "février ", "mars ", "avril ",
    "mai ", "juin ", "juillet ", "août ", "septembre ", "octobre ", "novembre ", "décembre " };
constexpr const char *kMoisGedcomTexte[] = { "Not a Month", "JAN ", "FEB ", "MAR ", "APR ", "MAY ", "JUN ",
    "JUL ", "AUG ", "SEP ", "OCT ", "NOV ", "DEC " };
// Same order as kSymbolesTexte: index 1 is "AFT " here and "> " there. "AND" carries no trailing
// space, unlike the other keywords.
constexpr const char *kMotsClesGedcomTexte[]
    = { "Not a Keyword", "AFT ", "BEF ", "BET ", "ABT ", "CAL ", "EST ", "AND" };
// Shares its index with the calendar codes, the calendar names and the letters of
// lettreCalendrier: 1 is the Republican calendar in all four. Reordering one means reordering them
// all.
constexpr const char *kEchappementsTexte[]
    = { "@#DGREGORIAN@", "@#DFRENCH R@", "@#DJULIAN@", "@#DHEBREW@", "@#DROMAN@", "@#DUNKNOWN@" };
constexpr const char *kMoisRepublicainsTexte[]
    = { "Not a Month", "vendémiaire ", "brumaire ", "frimaire ", "nivôse ", "pluviôse ", "ventôse ",
          "germinal ", "floréal ", "prairial ", "messidor ", "thermidor ", "fructidor ", "jour comp. " };
constexpr const char *kMoisRepublicainsGedcomTexte[] = { "Not a Month", "VEND ", "BRUM ", "FRIM ", "NIVO ",
    "PLUV ", "VENT ", "GERM ", "FLOR ", "PRAI ", "MESS ", "THER ", "FRUC ", "COMP " };
constexpr const char *kMoisHebreuxGedcomTexte[] = { "Not a Month", "TSH ", "CSH ", "KSL ", "TVT ", "SHV ",
    "ADR ", "ADS ", "NSN ", "IYR ", "SVN ", "TMZ ", "AAV ", "ELL " };
constexpr const char *kMoisAnglaisTexte[] = { "Not a Month", "January ", "February ", "March ", "April ",
    "May ", "June ", "July ", "August ", "September ", "October ", "November ", "December " };
constexpr const char *kMoisHebreuxTexte[] = { "Not a Month", "Tishri ", "Heshvan ", "Kislev ", "Tevet ",
    "Shevat ", "AdarI ", "AdarII ", "Nisan ", "Iyyar ", "Sivan ", "Tammuz ", "Av ", "Elul " };
constexpr const char *kCodesCalendriersTexte[] = { "G ", "R ", "J ", "H ", "NaC", "NaC" };
constexpr const char *kNomsCalendriersTexte[]
    = { "Grégorien", "Républicain", "Julien", "Hébraïque", "Romain", "Inconnu" };
// The empty entry at index 0 can never be matched, since both comparisons refuse an empty entry.
constexpr const char *kSymbolesTexte[] = { "", "> ", "< ", "<>", "~ ", "(c)", "(e)", "& " };
constexpr const char *kAnneesRomaines[] = { "Not a Date", "I", "II", "III", "IV", "V", "VI", "VII", "VIII",
    "IX", "X", "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX" };

// N is deduced from the array, so a word added to a list is counted without further change. The
// Table only points at the array, which lives as long as the program.
template <size_t N> constexpr Table tableDe(const char *const (&entrees)[N], bool sansCasse)
{
    return { entrees, static_cast<int>(N), sansCasse };
}

QReadWriteLock g_verrouMots;
QList<QByteArray> g_motsCles;
std::atomic<quint64> g_generationMotsCles { 0 };

// Raises ASCII letters only. The bytes of an accented UTF-8 letter pass through unchanged, so "é"
// and "É" stay different even when case is ignored.
char majuscule(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

Table table(int sorte)
{
    switch (sorte) {
    case kSeparateurs:
        return tableDe(kSeparateursTexte, true);
    case kMoisCourtsFrancais:
        return tableDe(kMoisCourtsFrancaisTexte, false);
    case kMoisFrancais:
        return tableDe(kMoisFrancaisTexte, false);
    case kMoisGedcom:
        return tableDe(kMoisGedcomTexte, true);
    case kMotsClesGedcom:
        return tableDe(kMotsClesGedcomTexte, true);
    case kEchappements:
        return tableDe(kEchappementsTexte, true);
    case kMoisRepublicains:
        return tableDe(kMoisRepublicainsTexte, true);
    case kMoisRepublicainsGedcom:
        return tableDe(kMoisRepublicainsGedcomTexte, false);
    case kMoisHebreuxGedcom:
        return tableDe(kMoisHebreuxGedcomTexte, true);
    case kMoisAnglais:
        return tableDe(kMoisAnglaisTexte, true);
    case kMoisHebreux:
        return tableDe(kMoisHebreuxTexte, true);
    case kCodesCalendriers:
        return tableDe(kCodesCalendriersTexte, true);
    case kNomsCalendriers:
        return tableDe(kNomsCalendriersTexte, false);
    case kSymboles:
        return tableDe(kSymbolesTexte, true);
    // kMotsCles and kAnneesRepublicaines end here too; the size of 0 makes entree() return an
    // empty text for every index.
    default:
        return { nullptr, 0, false };
    }
}

QByteArray entree(int sorte, int index)
{
    const Table t = table(sorte);
    if (index < 0 || index >= t.taille)
        return {};
    return QByteArray(t.entrees[index]);
}

QByteArray anneeRomaine(int annee)
{
    // Index 0 is a placeholder and is refused: 20 gives "XX", while 0 and 21 give an empty text.
    if (annee < 1 || annee >= int(std::size(kAnneesRomaines)))
        return {};
    return QByteArray(kAnneesRomaines[annee]);
}

int indiceAnneeRepublicaine(const QByteArray &mot)
{
    if (mot.isEmpty())
        return 0;
    const int n = int(std::size(kAnneesRomaines));
    for (int liste = 0; liste < 2; ++liste) {
        // Ascending order makes the shortest numeral win: "X" stops at 10 before "XI " is tried,
        // and "1" stops at 1 before "10 ".
        for (int i = 1; i < n; ++i) {
            // The added space lets a word that still has its trailing space match: "xi " equals
            // "XI " and gives 11.
            const QByteArray e = (liste == 0 ? QByteArray(kAnneesRomaines[i]) : QByteArray::number(i)) + ' ';
            if (mot.size() <= e.size() && compareSansCasse(e.left(mot.size()), 0, mot))
                return i;
        }
    }
    return 0;
}

char lettreCalendrier(int indice)
{
    static constexpr char kLettres[] = { 'G', 'R', 'J', 'H', '?', '?' };
    return (indice >= 0 && indice < 6) ? kLettres[indice] : '?';
}

QList<QByteArray> motsCles()
{
    QReadLocker verrou(&g_verrouMots);
    // The copy is made while the lock is held, so a later setMotsCles does not alter the caller's
    // list.
    return g_motsCles;
}

void setMotsCles(const QList<QByteArray> &mots)
{
    QWriteLocker verrou(&g_verrouMots);
    g_motsCles = mots;
    // A cache should read the generation before the words. In the other order, old words could be
    // filed under a new number and never be refreshed.
    g_generationMotsCles.fetch_add(1, std::memory_order_release);
}

quint64 generationMotsCles()
{
    return g_generationMotsCles.load(std::memory_order_acquire);
}

bool compareExacte(const QByteArray &texte, qsizetype position, const QByteArray &entree)
{
    // Testing the position first keeps the subtraction in range; a position past the end gives a
    // negative remainder and is refused.
    if (entree.isEmpty() || position < 0 || texte.size() - position < entree.size())
        return false;
    return std::memcmp(texte.constData() + position, entree.constData(), size_t(entree.size())) == 0;
}

bool compareSansCasse(const QByteArray &texte, qsizetype position, const QByteArray &entree)
{
    if (entree.isEmpty() || position < 0 || texte.size() - position < entree.size())
        return false;
    for (qsizetype i = 0; i < entree.size(); ++i) {
        if (majuscule(texte[position + i]) != majuscule(entree[i]))
            return false;
    }
    return true;
}

QByteArray nettoieEspaces(const QByteArray &texte)
{
    QByteArray resultat;
    resultat.reserve(texte.size());
    bool espace = false;
    for (char c : texte) {
        if (c == ' ') {
            // A space is only remembered here, and written once another character follows. Leading
            // and trailing ones thus vanish: "  12   jan " becomes "12 jan". Tabs count as
            // ordinary characters.
            espace = !resultat.isEmpty();
            continue;
        }
        if (espace)
            resultat.append(' ');
        espace = false;
        resultat.append(c);
    }
    return resultat;
}

} // namespace CV5DateVocabulaire
