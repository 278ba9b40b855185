// The normalisation of date texts before the date engine reads them.
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLMutableStringCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QStringList>

namespace
{

// The keyword word the engine reads for a code, with its trailing space (the
// French word until the words are loaded).
QString motCle(int code, const char *francais)
{
    const QString mot = CV5Date::TexteMotCle(code);
    return mot.isEmpty() ? QString::fromUtf8(francais) : mot;
}

QString motCleSansEspace(int code, const char *francais)
{
    return motCle(code, francais).trimmed();
}

const char *const kMoisHebreux[] = { "Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "AdarI", "AdarII",
    "Nisan", "Iyyar", "Sivan", "Tammuz", "Av", "Elul" };

struct Abreviation {
    const char *mot;
    const char *nom;
};
const Abreviation kMoisRepublicains[] = {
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

// What may stand next to an abbreviated circa in a word: the digits of a year
// and the separators of typed dates.
const KLCharacterSet &separateursDeCirca()
{
    static const KLCharacterSet separateurs
        = KLCharacterSet::decimalDigits().united(KLCharacterSet::fromCharacters(QStringLiteral("/-.,")));
    return separateurs;
}

QString normaliseMot(const QString &mot, bool francais)
{
    QString w = mot.toLower();
    w.replace(QStringLiteral("apres"), QStringLiteral("après"));
    w.replace(QStringLiteral("calculee"), QStringLiteral("calculée"));
    w.replace(QStringLiteral("estimee"), QStringLiteral("estimée"));
    w.replace(QStringLiteral("(c)"), motCleSansEspace(CV5Date::kCalculee, "calculée"));

    const QString vers = francais ? QStringLiteral("vers") : QStringLiteral("about");
    w.replace(QStringLiteral("circa"), vers);
    if (francais)
        w.replace(QStringLiteral("about"), vers);
    // "c." stands for circa only as a word of its own or in front of the year
    // ("c.1850"); inside a word it is the end of an abbreviation ("déc.").
    KLMutableStringCat::replaceOccurrencesOfExactWord(
        w, QStringLiteral("c."), vers, Qt::CaseSensitive, KLRange { 0, w.size() }, separateursDeCirca());
    if (w == QLatin1String("ca"))
        w = vers;

    for (const char *nom : kMoisHebreux) {
        const QString n = QString::fromLatin1(nom);
        if (w == n.toLower()) {
            w = n;
            break;
        }
    }

    w.replace(QStringLiteral("nivo"), QStringLiteral("nivô"));
    w.replace(QStringLiteral("pluviose"), QStringLiteral("pluviôse"));
    for (const Abreviation &a : kMoisRepublicains) {
        if (w == QString::fromUtf8(a.mot)) {
            w = QString::fromUtf8(a.nom);
            break;
        }
    }
    return w;
}

} // namespace

QString KLDate::formateDate(const QString &texte)
{
    if (texte.isEmpty())
        return {};
    const bool francais = KLLocaleCat::currentAppLanguage() == QLatin1String("fr");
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
        if (mot.toLower() == QLatin1String("an"))
            republicain = true;
        mot = normaliseMot(mot, francais);
    }
    return mots.join(QLatin1Char(' '));
}

void KLDate::splitDateString(const QString &texte, QString &dateStr, QString &commentaire)
{
    QString t = KLStringCat::stringByTrimmingWhiteSpace(texte);
    if (t.startsWith(QLatin1String("(c)")))
        t.replace(0, 3, motCleSansEspace(CV5Date::kCalculee, "calculée"));
    if (t.startsWith(QLatin1String("(e)")))
        t.replace(0, 3, motCleSansEspace(CV5Date::kEstimee, "estimée"));

    QString date = t;
    commentaire.clear();
    const qsizetype parenthese = t.indexOf(QLatin1Char('('));
    if (parenthese >= 0) {
        date = KLStringCat::stringByTrimmingWhiteSpace(t.left(parenthese));
        commentaire = t.mid(date.size());
    }

    date = formateDate(date);
    if (!date.isEmpty()) {
        if (date.startsWith(QLatin1Char('/'))) {
            date = motCle(CV5Date::kAvant, "avant ") + date.mid(1);
        } else if (date.endsWith(QLatin1Char('/'))) {
            date = motCle(CV5Date::kApres, "après ") + date.chopped(1);
        } else if (const qsizetype double_ = date.indexOf(QLatin1String("//")); double_ >= 0) {
            date = motCle(CV5Date::kEntre, "entre ") + date.left(double_) + QLatin1Char(' ')
                + motCle(CV5Date::kEt, "et ") + date.mid(double_ + 2);
        }
    }
    dateStr = date;
}

QString KLDate::dateTextWithoutComment(const QString &texte)
{
    QString date, commentaire;
    splitDateString(texte, date, commentaire);
    return date;
}
