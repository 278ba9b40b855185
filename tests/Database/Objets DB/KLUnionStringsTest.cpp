// The texts of a union (marriage date and place, names, ages, length, first
// year) and the search for the spouses' common ancestor: cousins, siblings,
// a spouse who is the other's ancestor, and looped parent links.
#include "KLKinshipFamily.h"

#include "Database/Objets DB/KLLieu.h"
#include "support/KLTestSupport.h"

#include <QElapsedTimer>

namespace
{

class KLUnionTexts : public KLKinshipFamily
{
public:
    void SetUp() override
    {
        KLKinshipFamily::SetUp();
        KLLieu lieu(&doc());
        lieu.setVille(QStringLiteral("Rennes"));
        lieu.setPays(QStringLiteral("France"));
        ASSERT_TRUE(lieu.saveLieu().ok());
        rennes = lieu.codeID();
    }
    qint64 rennes = 0;
};

TEST_F(KLUnionTexts, MarriedCoupleInBothLanguages)
{
    newEvent(paul, KLEvenement::kNaissance, QStringLiteral("3 JAN 1925"));
    newEvent(claire, KLEvenement::kNaissance, QStringLiteral("5 JUN 1928"));
    newEvent(couple, KLEvenement::kMariageCivil, QStringLiteral("12 MAR 1950"), rennes);
    newEvent(couple, 54, QStringLiteral("20 SEP 1962"));

    struct {
        const char *language;
        const char *ages, *duree;
    } const cases[] = {
        { "en", "He: 25 years - She: 21 years", "12 years" },
        { "fr", "Lui : 25 ans - Elle : 21 ans", "12 ans" },
    };
    for (const auto &c : cases) {
        KLScopedLanguage scoped(QString::fromLatin1(c.language));
        const KLUnion u = unionOf(couple);
        EXPECT_EQ(klStd(u.strAges()), c.ages) << c.language;
        EXPECT_EQ(klStd(u.strDureeUnion()), c.duree) << c.language;
        EXPECT_EQ(klStd(u.strAnneeDebutUnion()), "1950");
        EXPECT_EQ(klStd(u.strNomsPrenoms()), "MOREAU Paul & DURAND Claire");
        // The date as the date engine writes it, after no symbol (style 3).
        EXPECT_EQ(klStd(u.strDateMariageWithFormat(7, true, false, 3)),
            klStd(KLDate::dateTextFromGedcom(QStringLiteral("12 MAR 1950"), 7, true, false)));
        const KLEvenement main = u.mainEventMariage();
        EXPECT_EQ(
            klStd(u.strLieuMariageWithFormat(14, 0, false)), klStd(main.strLieuWithFormat(14, 0, false)));
        EXPECT_TRUE(u.strLieuMariageWithFormat(14, 0, false).contains(QStringLiteral("Rennes")));
        EXPECT_EQ(klStd(u.strMarFull()),
            klStd(main.strDateLieuWithFormatDate(6, true, false, 14, 0, false, false)));
        EXPECT_FALSE(u.strMarFull().isEmpty());
        // Ages at another event: husband's, then wife's.
        const KLEvenement later(newEvent(couple, 69, QStringLiteral("1 JUL 1960")), &doc());
        const QString h = person(paul).strAgeAtEvent(later, 1);
        EXPECT_EQ(klStd(u.strAgesAtEvent(later, 1)),
            klStd(h + QLatin1Char('/') + person(claire).strAgeAtEvent(later, 1)));
    }
}

TEST_F(KLUnionTexts, UnknownLengthAndMissingParts)
{
    KLScopedLanguage scoped(QStringLiteral("en"));
    // No event at all: no year, no ages, an unknown length.
    const KLUnion bare = unionOf(halfUnion);
    EXPECT_EQ(klStd(bare.strAnneeDebutUnion()), "");
    EXPECT_EQ(klStd(bare.strDureeUnion()), "Length of the union unknown");
    EXPECT_EQ(klStd(bare.strAgesAtEvent(KLEvenement(), 1)), "");

    // Married after the divorce: unknown; an undated end does not count.
    newEvent(sonUnion, KLEvenement::kMariageCivil, QStringLiteral("1980"));
    newEvent(sonUnion, 54, QStringLiteral("1975"));
    EXPECT_EQ(klStd(unionOf(sonUnion).strDureeUnion()), "Length of the union unknown");
    newEvent(parents, KLEvenement::kMariageCivil, QStringLiteral("1920"));
    newEvent(parents, 54);
    EXPECT_EQ(klStd(unionOf(parents).strDureeUnion()), "Length of the union unknown");

    // Only the husband's age is known: it ends with the slash.
    newEvent(louis, KLEvenement::kNaissance, QStringLiteral("1955"));
    const KLEvenement mariage = unionOf(sonUnion).mainEventMariage();
    EXPECT_EQ(klStd(unionOf(sonUnion).strAgesAtEvent(mariage, 1)), "25 years/");
    // A single-parent union has no ages.
    const qint64 alone = newUnion(louis, 0);
    EXPECT_EQ(klStd(unionOf(alone).strAgesAtEvent(mariage, 1)), "");
}

TEST_F(KLUnionTexts, SummaryTitleEscapesTheNames)
{
    KLIndividu p = person(rose);
    p.setPrenoms(QStringLiteral("Rose <b>&amp;"));
    ASSERT_TRUE(p.saveIndividu().ok());
    const QString title = unionOf(halfUnion).strNomsPrenomsDatesCourtesForTitleResume();
    EXPECT_EQ(klStd(title),
        klStd(person(henri).strNomPrenomsDatesCourtes(true) + QStringLiteral(" <br /> ")
            + person(rose).strNomPrenomsDatesCourtes(true).toHtmlEscaped()));
    EXPECT_FALSE(title.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(title.contains(QStringLiteral("&lt;b&gt;&amp;amp;")));
}

TEST(KLUnionDegree, DegreeFromThePositionInTheAncestorList)
{
    const std::pair<qint64, qint64> cases[] = { { 0, 0 }, { 1, 1 }, { 2, 1 }, { 3, 2 }, { 6, 2 }, { 7, 3 },
        { 2046, 10 }, { 2047, 11 }, { 5000, 11 }, { std::numeric_limits<qint64>::max(), 11 } };
    for (const auto &[position, degree] : cases)
        EXPECT_EQ(KLUnion::_degreFromPosInAncestors(position), degree) << position;
}

class KLCommonAncestor : public KLKinshipFamily
{
public:
    struct Found {
        qint64 ancestor = -1;
        qint64 degreEpoux = -1;
        qint64 degreEpouse = -1;
    };
    Found search(qint64 unionID, qint64 maxDegre)
    {
        Found found;
        const auto ancestor
            = unionOf(unionID).commonAncestorAtMaxDegre(maxDegre, &found.degreEpoux, &found.degreEpouse);
        found.ancestor = ancestor ? ancestor->codeID() : 0;
        return found;
    }
};

TEST_F(KLCommonAncestor, CousinsSiblingsAndAFatherMarryingHisDaughter)
{
    // Louis's cousin: the daughter of his aunt Anne.
    const qint64 cousine = newPerson(QStringLiteral("Jeanne"), 'f', durand, 0, anne);
    const qint64 cousins = newUnion(louis, cousine);
    const Found first = search(cousins, 3);
    EXPECT_EQ(first.ancestor, jean) << "the grandfather comes before the grandmother";
    EXPECT_EQ(first.degreEpoux, 2);
    EXPECT_EQ(first.degreEpouse, 2);
    // Not within one generation.
    const Found near = search(cousins, 1);
    EXPECT_EQ(near.ancestor, 0);
    EXPECT_EQ(near.degreEpoux, 0);
    EXPECT_EQ(near.degreEpouse, 0);

    // Brother and sister: their father, else their mother.
    const qint64 siblings = newUnion(paul, anne);
    const Found father = search(siblings, 3);
    EXPECT_EQ(father.ancestor, jean);
    EXPECT_EQ(father.degreEpoux, 1);
    EXPECT_EQ(father.degreEpouse, 1);
    for (const qint64 child : { paul, anne }) {
        KLIndividu p = person(child);
        p.setCodePere(0);
        ASSERT_TRUE(p.saveIndividu().ok());
    }
    EXPECT_EQ(search(siblings, 3).ancestor, marie);

    // The husband is the wife's father: himself, on his side at degree 0.
    const qint64 incest = newUnion(jean, anne);
    KLIndividu a = person(anne);
    a.setCodePere(jean);
    ASSERT_TRUE(a.saveIndividu().ok());
    const Found himself = search(incest, 3);
    EXPECT_EQ(himself.ancestor, jean);
    EXPECT_EQ(himself.degreEpoux, 0);
    EXPECT_EQ(himself.degreEpouse, 1);

    // Strangers share nobody.
    EXPECT_EQ(search(halfUnion, 10).ancestor, 0);
}

TEST_F(KLCommonAncestor, LoopedParentLinksEndTheSearch)
{
    // A damaged file: Jean's father is Paul, Paul's father is Jean.
    KLIndividu j = person(jean);
    j.setCodePere(paul);
    ASSERT_TRUE(j.saveIndividu().ok());
    // Rose, married into the loop, shares no ancestor with Paul.
    const qint64 u = newUnion(paul, rose);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(search(u, 1000).ancestor, 0);
    // Two persons of the loop: each is the other's father.
    const Found loop = search(newUnion(paul, jean), std::numeric_limits<qint64>::max());
    EXPECT_EQ(loop.ancestor, paul);
    EXPECT_EQ(loop.degreEpoux, 0);
    EXPECT_EQ(loop.degreEpouse, 1);
    EXPECT_LT(timer.elapsed(), 120000) << "only a hang takes this long";
}

} // namespace
