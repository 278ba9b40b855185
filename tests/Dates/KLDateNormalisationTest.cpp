/*
 * Runs date texts through the normalisation and checks what comes out, in French and in English. A
 * text is first cut into a date part and a comment, then shorthands, accents and month names in
 * the date part are rewritten into words the engine can parse. The later tests feed that result to
 * the engine, compare the cut text with a direct call to the word normaliser, and change the
 * language or the keyword words while running. Those words are shared state, so each test sets up
 * a CV5DateContexte before its first non-empty text.
 */
#include "CV5DateTestSupport.h"
#include "Dates/CV5DateVocabulaire.h"
#include "Dates/KLDate.h"

#include <gtest/gtest.h>

namespace
{

// One row of the table. A "(c)" or "(e)" at the start is a keyword and ends up in the date, while
// the same mark after a date is a comment: "(c) 1850" gives "calculée 1850", but "1850 (c)" gives
// "1850" and " (c)".
struct Cas {
    const char *langue;
    const char *texte;
    const char *date;
    // Keeps the blanks that stood between the date and the parenthesis, though blanks at the two
    // ends of the whole text are dropped.
    const char *commentaire;
};

// clang-format off
const Cas kCas[] = {
    { "fr", "", "", "" },
    { "fr", "   ", "", "" },
    { "fr", "(c) 1850", "calculée 1850", "" },
    { "fr", "(e) 1850", "estimée 1850", "" },
    { "fr", "1850 (c)", "1850", " (c)" },
    { "fr", "(témoin)", "", "(témoin)" },
    { "fr", "12/03/1850 (acte)", "12/03/1850", " (acte)" },
    { "fr", "  12/03/1850   (acte n° 3) (vu)  ", "12/03/1850", "   (acte n° 3) (vu)" },
    { "fr", "/1850", "avant 1850", "" },
    { "fr", "1850/", "après 1850", "" },
    { "fr", "1850//1860", "entre 1850 et 1860", "" },
    { "fr", "12/03/1850", "12/03/1850", "" },
    { "fr", "/1850 (vu)", "avant 1850", " (vu)" },
    { "fr", "Vers 1850", "vers 1850", "" },
    { "fr", "circa 1850", "vers 1850", "" },
    { "fr", "ca 1850", "vers 1850", "" },
    { "fr", "about 1850", "vers 1850", "" },
    { "fr", "c.1850", "vers1850", "" },
    { "fr", "c. 1850", "vers 1850", "" },
    // "c." inside a word is the end of an abbreviation, not circa.
    { "fr", "12 déc. 1850", "12 déc. 1850", "" },
    { "fr", "12 Déc.1850", "12 déc.1850", "" },
    { "fr", "apres 1850", "après 1850", "" },
    { "fr", "Calculee 1850", "calculée 1850", "" },
    { "fr", "estimee 1850", "estimée 1850", "" },
    { "fr", "12 TISHRI 5600", "12 Tishri 5600", "" },
    { "fr", "12 adari 5600", "12 AdarI 5600", "" },
    { "fr", "1 AV 5600", "1 Av 5600", "" },
    { "fr", "1 Nivose an 3", "1 nivôse an 3", "" },
    { "fr", "1 pluviose an 3", "1 pluviôse an 3", "" },
    { "fr", "@#DFRENCH R@ 1 BRUM an XII", "@#DFRENCH R@ 1 brumaire an XII", "" },
    { "fr", "@#DFRENCH R@ 1 VEND an XII", "@#DFRENCH R@ 1 VEND an XII", "" },
    { "fr", "1 vend an XII", "1 vendémiaire an XII", "" },
    { "fr", "1 comp an II", "1 jour comp. an II", "" },
    { "fr", "an xii", "an xii", "" },
    { "fr", "Vendémiaire an II", "vendémiaire an II", "" },
    { "fr", "ABT 1850", "abt 1850", "" },
    { "fr", "BET 1850 AND 1860", "bet 1850 and 1860", "" },
    { "fr", "@#DJULIAN@ 12 MAR 1700", "@#DJULIAN@ 12 mar 1700", "" },
    { "fr", "12  mars 1850", "12  mars 1850", "" },
    { "en", "circa 1850", "about 1850", "" },
    { "en", "ca 1850", "about 1850", "" },
    { "en", "about 1850", "about 1850", "" },
    { "en", "Vers 1850", "vers 1850", "" },
    { "en", "c. 1850", "about 1850", "" },
    { "en", "12 dec. 1850", "12 dec. 1850", "" },
    // The shorthands and the keyword markers take the words the engine reads.
    { "en", "/1850", "before 1850", "" },
    { "en", "1850/", "after 1850", "" },
    { "en", "1850//1860", "between 1850 and 1860", "" },
    { "en", "(c) 1850", "calculated 1850", "" },
    { "en", "(e) 1850", "estimated 1850", "" },
};
// clang-format on

TEST(KLDateNormalisation, SplitsAndNormalisesDateTexts)
{
    for (const Cas &c : kCas) {
        CV5DateContexte contexte(1, QString::fromLatin1(c.langue));
        // Both outputs start as "x", so a row that expects an empty part passes only if the call
        // really cleared it.
        QString date = QStringLiteral("x"), commentaire = QStringLiteral("x");
        KLDate::splitDateString(QString::fromUtf8(c.texte), date, commentaire);
        EXPECT_EQ(date, QString::fromUtf8(c.date)) << c.langue << ": " << c.texte;
        EXPECT_EQ(commentaire, QString::fromUtf8(c.commentaire)) << c.langue << ": " << c.texte;
        // The shorter call must give the same date part as the full split, comment or not.
        EXPECT_EQ(KLDate::dateTextWithoutComment(QString::fromUtf8(c.texte)), date);
    }
    // A null text is accepted without any language context; Qt compares null and empty strings as
    // equal, so either result passes.
    EXPECT_EQ(KLDate::formateDate(QString()), QString());
}

TEST(KLDateNormalisation, NormalisedTextsParse)
{
    // The expected text describes both ends of the parsed date as day/month/year, with 0 for a
    // part that was not given. "1 Vend an XII" thus reads 1/1/12 at both ends, and "1850//1860
    // (acte)" gives 0/0/1850 and 0/0/1860.
    struct Lecture {
        const char *langue;
        const char *texte;
        const char *attendu;
    };
    const Lecture lectures[] = {
        { "fr", "(c) 1850", "_5:0/0/1850 _0:0/0/1850 CV" },
        { "fr", "1850//1860 (acte)", "_3:0/0/1850 _7:0/0/1860 CV" },
        { "fr", "Apres 12 Mars 1850", "_1:12/3/1850 _0:12/3/1850 CV" },
        { "fr", "1 Vend an XII", "R0:1/1/12 R0:1/1/12 CV" },
        { "fr", "@#DFRENCH R@ 1 VEND an XII", "R0:1/1/12 R0:1/1/12 CVX" },
        { "fr", "@#DFRENCH R@ 1 NIVO an XII", "R0:1/4/12 R0:1/4/12 CVX" },
        { "fr", "@#DHEBREW@ 1 TSH 5600", "H0:1/1/5600 H0:1/1/5600 CVX" },
        { "fr", "BET 1850 AND 1860", "_3:0/0/1850 _7:0/0/1860 CV" },
        { "en", "/1850", "_2:0/0/1850 _0:0/0/1850 CV" },
        { "en", "circa 1850", "_4:0/0/1850 _0:0/0/1850 CV" },
        { "en", "(e) 1850", "_6:0/0/1850 _0:0/0/1850 CV" },
    };
    for (const Lecture &l : lectures) {
        CV5DateContexte contexte(1, QString::fromLatin1(l.langue));
        CV5Date d;
        // The comment is cut off before parsing, so the engine sees "entre 1850 et 1860" for
        // "1850//1860 (acte)" in French.
        d.Analyse(KLDate::dateTextWithoutComment(QString::fromUtf8(l.texte)), false);
        EXPECT_EQ(decritDate(d), QString::fromUtf8(l.attendu)) << l.langue << ": " << l.texte;
    }
}

// GEDCOM phrases, whose words the normalisation only lowers, come out as
// when every word goes through it, and so do the words next to them that
// it changes.
TEST(KLDateNormalisation, GedcomPhrasesNormaliseAsEveryWordDoes)
{
    // Mixes words that are merely lowered, such as JAN, with words that are replaced, such as
    // CIRCA, and with whole and broken calendar escapes. A shortcut for GEDCOM words that also
    // caught one of the others would show here.
    const char *const mots[] = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV",
        "DEC", "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS", "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL",
        "ABT", "AFT", "BEF", "BET", "AND", "CAL", "EST", "INT", "FROM", "TO", "AV", "CA", "AN", "NAM", "VEND",
        "NIVO", "COMP", "CIRCA", "ABOUT", "APRES", "C", "X", "XII", "IYYAR", "1850", "@#DGREGORIAN@",
        "@#DJULIAN@", "@#DHEBREW@", "@#DFRENCH R@", "@#DUNKNOWN@", "@#D@", "@", "#", "A#B", "12@" };
    // The %1 takes each word in turn: first, last, alone, after an escape and between doubled
    // blanks, since the neighbours of a word can decide how it is rewritten.
    const char *const phrases[] = { "12 %1 1850", "%1", "  %1  1850 ", "@#DJULIAN@ %1 1850",
        "@#DFRENCH R@ %1 12", "BET %1 AND 1860", "%1 ABT" };
    for (const char *langue : { "fr", "en" }) {
        CV5DateContexte contexte(1, QString::fromLatin1(langue));
        for (const char *mot : mots) {
            const QString m = QString::fromLatin1(mot);
            // Each word is tried in three cases, for example "TSH", "tsh" and "Tsh".
            for (const QString &forme : { m, m.toLower(), m.left(1) + m.mid(1).toLower() }) {
                for (const char *modele : phrases) {
                    const QString phrase = QString::fromLatin1(modele).arg(forme);
                    // The direct call does not cut the text, so the outer blanks are trimmed by
                    // hand to match; doubled blanks inside the phrase stay on both sides.
                    EXPECT_EQ(KLDate::dateTextWithoutComment(phrase), KLDate::formateDate(phrase.trimmed()))
                        << langue << ": " << phrase.toStdString();
                    // With a comment added, the date part must not change: the comment and the
                    // blanks before it both go.
                    EXPECT_EQ(KLDate::dateTextWithoutComment(phrase + QStringLiteral(" (vu)")),
                        KLDate::formateDate(phrase.trimmed()))
                        << langue << ": " << phrase.toStdString();
                }
            }
        }
    }
}

// The words the normalisation writes follow the language the program runs in
// and the keyword words loaded for the engine, every time either changes.
TEST(KLDateNormalisation, FollowsTheLanguageAndTheLoadedWords)
{
    const auto sansCommentaire
        = [](const char *texte) { return KLDate::dateTextWithoutComment(QString::fromUtf8(texte)); };
    // Goes back and forth between the languages three times, so words kept from an earlier
    // language would be noticed on the next switch.
    for (int tour = 0; tour < 3; ++tour) {
        for (const char *langue : { "fr", "en" }) {
            CV5DateContexte contexte(1, QString::fromLatin1(langue));
            const bool francais = langue[0] == 'f';
            EXPECT_EQ(sansCommentaire("(c) 1850"),
                francais ? QStringLiteral("calculée 1850") : QStringLiteral("calculated 1850"));
            EXPECT_EQ(sansCommentaire("/1850"),
                francais ? QStringLiteral("avant 1850") : QStringLiteral("before 1850"));
            EXPECT_EQ(sansCommentaire("1850//1860"),
                francais ? QStringLiteral("entre 1850 et 1860") : QStringLiteral("between 1850 and 1860"));
            EXPECT_EQ(sansCommentaire("circa 1850"),
                francais ? QStringLiteral("vers 1850") : QStringLiteral("about 1850"));
        }
    }

    // Lives to the end of the test, so English is what the inner scope returns to.
    CV5DateContexte anglais(1, QStringLiteral("en"));
    {
        // The language alone: circa follows it, the shorthands keep the words loaded.
        KLScopedLanguage francais(QStringLiteral("fr"));
        EXPECT_EQ(sansCommentaire("circa 1850"), QStringLiteral("vers 1850"));
        EXPECT_EQ(sansCommentaire("/1850"), QStringLiteral("before 1850"));
    }
    // Leaving the scope brings English back, without any reload of the keyword words.
    EXPECT_EQ(sansCommentaire("circa 1850"), QStringLiteral("about 1850"));

    // Other words loaded: the normalisation writes them, the engine reads them.
    QList<QByteArray> mots = CV5DateVocabulaire::motsCles();
    // Checked with ASSERT because the next lines index the list. The list is a copy, so the edits
    // take effect only through setMotsCles.
    ASSERT_EQ(mots.size(), 8);
    // The loaded words end with a blank, yet the result has a single one: "ante " and "/1850" give
    // "ante 1850".
    mots[CV5Date::kAvant] = "ante ";
    mots[CV5Date::kCalculee] = "computed ";
    CV5DateVocabulaire::setMotsCles(mots);
    EXPECT_EQ(sansCommentaire("/1850"), QStringLiteral("ante 1850"));
    EXPECT_EQ(sansCommentaire("(c) 1850"), QStringLiteral("computed 1850"));
    EXPECT_DOUBLE_EQ(KLDate::sdnFromGedcom(QStringLiteral("/1850"), QString()),
        KLDate::sdnFromGedcom(QStringLiteral("BEF 1850"), QString()));
    // Loading the localised texts again replaces the two words set above with those of the current
    // language, which is still English.
    CV5Date::ChargeTextesLocalises();
    EXPECT_EQ(sansCommentaire("/1850"), QStringLiteral("before 1850"));
}

} // namespace
