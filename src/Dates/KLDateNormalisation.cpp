// The normalisation of date texts before the date engine reads them.
#include "Dates/CV5Date.h"
#include "Dates/CV5DateVocabulaire.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Categories/KLMutableStringCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QStringList>

#include <array>

namespace
{

// The keyword word the engine reads for a code, with its trailing space (the
// French word until the words are loaded).
QString motCle(int code, const char *francais)
{
    const QString mot = CV5Date::TexteMotCle(code);
    return mot.isEmpty() ? QString::fromUtf8(francais) : mot;
}

// What the normalisation writes in the language the program runs in and with
// the keyword words the engine reads. Each thread keeps its own copy, made
// again when the language or the words change.
struct Contexte {
    bool fait = false;
    QString langue; // the language it was made for
    quint64 generation = 0; // the loading of the keyword words it was made from
    bool francais = false;
    QString vers; // what circa and its synonyms become
    QString calculee; // what "(c)" becomes (no trailing space)
    QString estimee; // what "(e)" becomes
    QString avant, apres, entre, et; // the words of the shorthands, with their space
};

const Contexte &contexte()
{
    thread_local Contexte c;
    const quint64 generation = CV5DateVocabulaire::generationMotsCles();
    const QString langue = KLLocalizer::instance().language();
    if (c.fait && c.generation == generation && c.langue == langue)
        return c;
    // Read after the keys it is kept under: a change meanwhile makes it again
    // at the next call.
    c.francais = KLLocaleCat::currentAppLanguage() == QLatin1String("fr");
    c.vers = c.francais ? QStringLiteral("vers") : QStringLiteral("about");
    c.calculee = motCle(CV5Date::kCalculee, "calculée").trimmed();
    c.estimee = motCle(CV5Date::kEstimee, "estimée").trimmed();
    c.avant = motCle(CV5Date::kAvant, "avant ");
    c.apres = motCle(CV5Date::kApres, "après ");
    c.entre = motCle(CV5Date::kEntre, "entre ");
    c.et = motCle(CV5Date::kEt, "et ");
    c.generation = generation;
    c.langue = langue;
    // A language changed back and forth while the words were read is not trusted.
    c.fait = KLLocalizer::instance().language() == langue;
    return c;
}

// A word and what it becomes.
struct Remplacement {
    QString mot;
    QString par;
};

// The Hebrew month names, found in lower case and written with their capitals.
const std::array<Remplacement, 13> &moisHebreux()
{
    static const std::array<Remplacement, 13> table = [] {
        const char *const noms[] = { "Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "AdarI", "AdarII",
            "Nisan", "Iyyar", "Sivan", "Tammuz", "Av", "Elul" };
        std::array<Remplacement, 13> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = { QString::fromLatin1(noms[i]).toLower(), QString::fromLatin1(noms[i]) };
        return t;
    }();
    return table;
}

// The abbreviated French Republican months and their names.
const std::array<Remplacement, 13> &moisRepublicains()
{
    static const std::array<Remplacement, 13> table = [] {
        const char *const paires[][2] = {
            { "vend", "vendémiaire" },
            { "brum", "brumaire" },
            { "frim", "frimaire" },
            { "nivô", "nivôse" },
            { "pluv", "pluviôse" },
            { "vent", "ventôse" },
            { "germ", "germinal" },
            { "flor", "floréal" },
            { "prai", "prairial" },
            { "mess", "messidor" },
            { "ther", "thermidor" },
            { "fruc", "fructidor" },
            { "comp", "jour comp." },
        };
        std::array<Remplacement, 13> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = { QString::fromUtf8(paires[i][0]), QString::fromUtf8(paires[i][1]) };
        return t;
    }();
    return table;
}

// What may stand next to an abbreviated circa in a word: the digits of a year
// and the separators of typed dates.
const KLCharacterSet &separateursDeCirca()
{
    static const KLCharacterSet separateurs
        = KLCharacterSet::decimalDigits().united(KLCharacterSet::fromCharacters(QStringLiteral("/-.,")));
    return separateurs;
}

void remplace(QString &w, const QString &motif, const QString &par)
{
    if (w.contains(motif))
        w.replace(motif, par);
}

// The normal form of a word already in lower case.
QString normaliseMot(QString w, const Contexte &c)
{
    remplace(w, QStringLiteral("apres"), QStringLiteral("après"));
    remplace(w, QStringLiteral("calculee"), QStringLiteral("calculée"));
    remplace(w, QStringLiteral("estimee"), QStringLiteral("estimée"));
    remplace(w, QStringLiteral("(c)"), c.calculee);
    remplace(w, QStringLiteral("circa"), c.vers);
    if (c.francais)
        remplace(w, QStringLiteral("about"), c.vers);
    // "c." stands for circa only as a word of its own or in front of the year
    // ("c.1850"); inside a word it is the end of an abbreviation ("déc.").
    // "b.c." is the era of a year written in GEDCOM form ("44 B.C.").
    if (w.contains(QLatin1String("c.")) && w != QLatin1String("b.c."))
        KLMutableStringCat::replaceOccurrencesOfExactWord(w, QStringLiteral("c."), c.vers, Qt::CaseSensitive,
            KLRange { 0, w.size() }, separateursDeCirca());
    if (w == QLatin1String("ca"))
        w = c.vers;

    for (const Remplacement &r : moisHebreux()) {
        if (w == r.mot) {
            w = r.par;
            break;
        }
    }

    remplace(w, QStringLiteral("nivo"), QStringLiteral("nivô"));
    remplace(w, QStringLiteral("pluviose"), QStringLiteral("pluviôse"));
    for (const Remplacement &r : moisRepublicains()) {
        if (w == r.mot) {
            w = r.par;
            break;
        }
    }
    return w;
}

QString formate(const QString &texte, const Contexte &c)
{
    if (texte.isEmpty())
        return {};
    bool republicain = false;
    QStringList mots = texte.split(QLatin1Char(' '));
    for (QString &mot : mots) {
        if (mot.startsWith(QLatin1Char('@')) || mot.endsWith(QLatin1Char('@'))) {
            if (mot.startsWith(QLatin1String("@#DFRENCH")))
                republicain = true;
            continue;
        }
        if (republicain && !mot.isEmpty()
            && (mot[0] == QLatin1Char('V') || mot[0] == QLatin1Char('I') || mot[0] == QLatin1Char('X')))
            continue;
        QString bas = mot.toLower();
        if (bas == QLatin1String("an"))
            republicain = true;
        mot = normaliseMot(std::move(bas), c);
    }
    return mots.join(QLatin1Char(' '));
}

// The words of a standard GEDCOM phrase, in lower case.
constexpr const char *kMotsStandard[] = { "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep",
    "oct", "nov", "dec", "tsh", "csh", "ksl", "tvt", "shv", "adr", "ads", "nsn", "iyr", "svn", "tmz", "aav",
    "ell", "abt", "aft", "bef", "bet", "and", "cal", "est", "int", "from", "to" };

bool estChiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Appends the normal form of a word of a standard GEDCOM phrase; false when
// the word is not one.
bool ajouteMotStandard(QStringView mot, QString &sortie)
{
    bool lettres = true, chiffres = true;
    for (QChar c : mot) {
        const char16_t u = c.unicode();
        const bool lettre = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!lettre && !estChiffre(c) && u != '@' && u != '#')
            return false;
        lettres = lettres && lettre;
        chiffres = chiffres && estChiffre(c);
    }
    if (mot.front() == QLatin1Char('@') || mot.back() == QLatin1Char('@')) {
        // A calendar escape is kept as it is; the French one starts a reading
        // of Republican words.
        if (mot.startsWith(QLatin1String("@#DFRENCH")))
            return false;
        sortie += mot;
        return true;
    }
    if (chiffres) {
        sortie += mot;
        return true;
    }
    if (!lettres || mot.size() > 4)
        return false;
    char bas[5] = {};
    for (qsizetype i = 0; i < mot.size(); ++i)
        bas[i] = char(mot[i].toLatin1() | 0x20);
    for (const char *standard : kMotsStandard) {
        if (qstrcmp(bas, standard) == 0) {
            sortie += QLatin1String(bas, mot.size());
            return true;
        }
    }
    return false;
}

// Whether the date part of a text (what comes before a "(") is a standard
// GEDCOM phrase: words of the GEDCOM vocabulary alone (numbers, the months of
// the Gregorian, Julian and Hebrew calendars, the keywords of GEDCOM dates, in
// any case) and calendar escapes other than the French one, between blanks.
// Each such word in lower case is its own normal form, the escapes are kept
// and no Republican reading starts: the normalisation of such a text, once or
// twice, only lowers the case of its words. This writes that result, without
// blanks at its ends and, when asked, with every run of blanks made one.
bool normaliseStandard(const QString &texte, QString &date, bool blancsSimples)
{
    qsizetype fin = texte.indexOf(QLatin1Char('('));
    if (fin < 0)
        fin = texte.size();
    qsizetype debut = 0;
    while (debut < fin && texte[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte[fin - 1] == QLatin1Char(' '))
        --fin;
    if (debut == fin)
        return false;
    QString sortie;
    sortie.reserve(fin - debut);
    for (qsizetype i = debut; i < fin;) {
        if (texte[i] == QLatin1Char(' ')) {
            if (!blancsSimples || texte[i - 1] != QLatin1Char(' '))
                sortie += QLatin1Char(' ');
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < fin && texte[j] != QLatin1Char(' '))
            ++j;
        if (!ajouteMotStandard(QStringView(texte).sliced(i, j - i), sortie))
            return false;
        i = j;
    }
    date = std::move(sortie);
    return true;
}

// A text cut into its normalised date part and its comment.
struct Coupe {
    QString date;
    QString commentaire;
    // The normalisation left the date part as it was and no shorthand was
    // rewritten: normalising it again would not change it either.
    bool stable = false;
};

Coupe coupe(const QString &texte, bool peutEtreStandard = true)
{
    Coupe k;
    if (peutEtreStandard && normaliseStandard(texte, k.date, false)) {
        if (texte.contains(QLatin1Char('(')))
            k.commentaire = KLStringCat::stringByTrimmingWhiteSpace(texte).mid(k.date.size());
        k.stable = true;
        return k;
    }

    const Contexte &c = contexte();
    QString t = KLStringCat::stringByTrimmingWhiteSpace(texte);
    if (t.startsWith(QLatin1String("(c)")))
        t.replace(0, 3, c.calculee);
    if (t.startsWith(QLatin1String("(e)")))
        t.replace(0, 3, c.estimee);

    QString date = t;
    const qsizetype parenthese = t.indexOf(QLatin1Char('('));
    if (parenthese >= 0) {
        date = KLStringCat::stringByTrimmingWhiteSpace(t.left(parenthese));
        k.commentaire = t.mid(date.size());
    }

    const QString brute = date;
    date = formate(date, c);
    k.stable = date == brute;
    if (!date.isEmpty()) {
        if (date.startsWith(QLatin1Char('/'))) {
            date = c.avant + date.mid(1);
            k.stable = false;
        } else if (date.endsWith(QLatin1Char('/'))) {
            date = c.apres + date.chopped(1);
            k.stable = false;
        } else if (const qsizetype double_ = date.indexOf(QLatin1String("//")); double_ >= 0) {
            date = c.entre + date.left(double_) + QLatin1Char(' ') + c.et + date.mid(double_ + 2);
            k.stable = false;
        }
    }
    k.date = std::move(date);
    return k;
}

} // namespace

QString KLDate::formateDate(const QString &texte)
{
    return formate(texte, contexte());
}

void KLDate::splitDateString(const QString &texte, QString &dateStr, QString &commentaire)
{
    Coupe k = coupe(texte);
    dateStr = std::move(k.date);
    commentaire = std::move(k.commentaire);
}

QString KLDate::dateTextWithoutComment(const QString &texte)
{
    return coupe(texte).date;
}

QString KLDate::sortDateText(const QString &phrase)
{
    QString date;
    if (normaliseStandard(phrase, date, true))
        return date;
    const Coupe k = coupe(phrase, false);
    const QString normalisee = k.stable ? k.date : formate(k.date, contexte());
    return QString::fromUtf8(CV5DateVocabulaire::nettoieEspaces(normalisee.toUtf8()));
}
