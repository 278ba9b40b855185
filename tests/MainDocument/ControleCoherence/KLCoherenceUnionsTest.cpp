// The rules on unions, run through a full check with every problem asked
// for: each family gives exactly the findings listed.
#include "MainDocument/ControleCoherence/KLCoherenceFixture.h"

namespace
{

// Marries people in a real family file and compares the checker's findings with exact texts, for
// ages and dates at a union, the spacing of a person's unions, and unions with close relatives.
// The couple() helper stores both spouses and their union and hands back the ids, which the
// expected lines need because they quote names. The build step therefore has to run before the
// expected text is made. Where dates are not the subject, persons are left undated, which keeps
// the age and date rules quiet.
class KLCoherenceUnionsTest : public KLCoherenceFixture
{
protected:
    // A man and a woman with the given births and deaths, married on the
    // date (none: no union event); the man is checked.
    qint64 couple(const QString &naissanceIl, const QString &decesIl, const QString &naissanceElle,
        const QString &decesElle, const QString &date, qint64 *wife = nullptr, qint64 *union_ = nullptr)
    {
        const qint64 il = person(m, naissanceIl, decesIl, QStringLiteral("Jean"));
        const qint64 elle = person(f, naissanceElle, decesElle, QStringLiteral("Rose"));
        // This local union id hides the class constant of the same name for the rest of the
        // method, so an unknown sex can't be given here by that name.
        const qint64 u = unionOf(il, elle);
        // The union exists even without a date; it merely has no event. That is how the age gap
        // between spouses is tested apart from the rules on the marriage date.
        if (!date.isEmpty())
            marriage(u, date);
        if (wife)
            *wife = elle;
        if (union_)
            *union_ = u;
        return il;
    }
    static constexpr qint64 m = KLIndividu::kSexeMasculin;
    static constexpr qint64 f = KLIndividu::kSexeFeminin;
    static constexpr qint64 u = KLIndividu::kSexeIndetermine;
};

TEST_F(KLCoherenceUnionsTest, AgesAndDatesOfTheUnions)
{
    // Shared by the whole table: a build function writes these two ids and the expected function
    // reads them afterwards to get the names.
    qint64 wife = 0;
    qint64 checked = 0;
    // The expected line, filled with the wife's and the checked person's names.
    auto one = [&](const char *format) {
        // The format is copied because it is a parameter that is gone once the outer function
        // returns, while the ids are taken by reference so that their values at the time of the
        // call are used.
        return [&, format] {
            QString line = QString::fromUtf8(format);
            line.replace(QStringLiteral("{wife}"), nameOf(wife))
                .replace(QStringLiteral("{him}"), nameOf(checked));
            return QStringList { line };
        };
    };
    auto none = [] { return QStringList(); };
    // Wraps a build function so that the person it returns is also remembered for the {him}
    // placeholder.
    auto build = [&](std::function<qint64()> make) { return [&, make] { return checked = make(); }; };
    const QString death = ged(1880, 3, 10);
    const qint64 autreType = 65;

    // The checked person's silent ages at a union end at 15 and 70 for a man; a wife of 12 is
    // accepted, while 11 and 61 are reported. In the case at 61 both spouses were born in 1800, so
    // the single line shows that the man's upper limit is higher. Ages give way to deaths: a man
    // dead in 1880 and married in 1881, when he would be 71, gets the death line alone.
    const KLCoherenceCase cases[] = {
        { "spouses born 30 years apart",
            build([&] { return couple(ged(1800, 1, 1), {}, ged(1830, 1, 1), {}, {}, &wife); }), none },
        { "spouses born 31 years apart",
            build([&] { return couple(ged(1800, 1, 1), {}, ged(1831, 1, 2), {}, {}, &wife); }),
            one(" - Age gap of 31 years with the wife, {wife}.\n") },
        { "the husband born 31 years after the wife", build([&] {
             // The woman is checked; the placeholder names her husband.
             qint64 woman = 0;
             // The roles are swapped: couple() returns the man, who is kept in the variable for
             // the wife, and the woman goes out as the person to check. From 1 January 1800 to 2
             // January 1831 is 31 full years, one more than the gap still accepted.
             wife = couple(ged(1831, 1, 2), {}, ged(1800, 1, 1), {}, {}, &woman);
             return woman;
         }),
            one(" - Age gap of 31 years with the husband, {wife}.\n") },
        { "a marriage on the day of the death",
            build([&] { return couple(ged(1840, 1, 1), death, ged(1845, 1, 1), {}, death, &wife); }), none },
        { "a marriage the day after the death", build([&] {
             return couple(ged(1840, 1, 1), death, ged(1845, 1, 1), {}, ged(1880, 3, 11), &wife);
         }),
            one(" - He had died before the union with {wife}.\n") },
        { "dead before the marriage and too old then: the death only", build([&] {
             return couple(ged(1810, 1, 1), ged(1880, 1, 1), ged(1830, 1, 1), {}, ged(1881, 1, 2), &wife);
         }),
            one(" - He had died before the union with {wife}.\n") },
        { "born years after the marriage",
            build([&] { return couple(ged(1905, 1, 1), {}, ged(1880, 1, 1), {}, ged(1900, 1, 1), &wife); }),
            one(" - He was born 5 years after the union with {wife}.\n") },
        { "married at 15",
            build([&] { return couple(ged(1800, 1, 1), {}, ged(1795, 1, 1), {}, ged(1815, 1, 1), &wife); }),
            none },
        { "married at 14",
            build([&] { return couple(ged(1800, 1, 1), {}, ged(1795, 1, 1), {}, ged(1814, 6, 1), &wife); }),
            one(" - He was 14 years old at the union with {wife}.\n") },
        { "married at 70",
            build([&] { return couple(ged(1800, 1, 1), {}, ged(1820, 1, 1), {}, ged(1870, 1, 1), &wife); }),
            none },
        { "married at 71",
            build([&] { return couple(ged(1800, 1, 1), {}, ged(1820, 1, 1), {}, ged(1871, 6, 1), &wife); }),
            one(" - He was 71 years old at the union with {wife}.\n") },
        { "the wife married at 12",
            build([&] { return couple(ged(1790, 1, 1), {}, ged(1800, 1, 1), {}, ged(1812, 6, 1), &wife); }),
            none },
        { "the wife married at 11",
            build([&] { return couple(ged(1790, 1, 1), {}, ged(1800, 1, 1), {}, ged(1811, 6, 1), &wife); }),
            one(" - {wife} was 11 years old at the union with {him}.\n") },
        { "the wife married at 61",
            build([&] { return couple(ged(1800, 1, 1), {}, ged(1800, 1, 1), {}, ged(1861, 6, 1), &wife); }),
            one(" - {wife} was 61 years old at the union with {him}.\n") },
        { "the wife dead before the marriage", build([&] {
             return couple(ged(1820, 1, 1), {}, ged(1825, 1, 1), ged(1850, 1, 1), ged(1850, 1, 2), &wife);
         }),
            one(" - The wife, {wife}, had died before the union with {him}.\n") },
        { "the wife born years after the marriage",
            build([&] { return couple(ged(1820, 1, 1), {}, ged(1840, 1, 1), {}, ged(1837, 1, 1), &wife); }),
            one(" - The wife, {wife}, was born 3 years after the union with {him}.\n") },
        { "unknown sex takes the men's youngest age", build([&] {
             // Built by hand because couple() always makes a man and a woman. At 14 the person is
             // reported, as a man would be, whereas a wife is accepted from 12.
             const qint64 p = person(u, ged(1800, 1, 1));
             wife = person(f, ged(1795, 1, 1));
             marriage(unionOf(p, wife), ged(1814, 6, 1));
             return p;
         }),
            one(" - He was 14 years old at the union with {wife}.\n") },
        { "an undated main event, another event after the death", build([&] {
             qint64 un = 0;
             const qint64 p = couple(ged(1840, 1, 1), death, ged(1845, 1, 1), {}, {}, &wife, &un);
             // The main event gets no date and a sort value of 0, so the finding has to come from
             // the other event, dated one day after the husband's death.
             marriage(un, {});
             event(un, autreType, ged(1880, 3, 11));
             return p;
         }),
            [&] {
                return QStringList { QStringLiteral(
                    " - He was no longer alive at an event of the union with %1: %2.\n")
                                         .arg(nameOf(wife), typeName(autreType)) };
            } },
        { "another event before the spouses' births", build([&] {
             qint64 un = 0;
             const qint64 p
                 = couple(ged(1840, 1, 1), {}, ged(1845, 1, 1), ged(1900, 1, 1), ged(1870, 1, 1), &wife, &un);
             // The wife lived from 1845 to 1900, so 1842 is before her birth and 1901 after her
             // death, while the marriage of 1870 fits. The husband, born in 1840 and without a
             // death, gives no line. Both lines belong to one entry.
             event(un, autreType, ged(1842, 1, 1));
             event(un, autreType, ged(1901, 1, 1));
             return p;
         }),
            [&] {
                const QString type = typeName(autreType);
                return QStringList { QStringLiteral(
                    " - %1 was not yet born at an event of the union with %2: %3.\n"
                    " - %1 was no longer alive at an event of the union with %2: %3.\n")
                                         .arg(nameOf(wife), nameOf(checked), type) };
            } },
        { "a union with an unknown partner", build([&] {
             // The marriage is ten years after this person's death, yet nothing is expected: a
             // union whose partner is 0 is not reported.
             const qint64 p = person(m, ged(1840, 1, 1), death);
             marriage(unionOf(p, 0), ged(1890, 1, 1));
             return p;
         }),
            none },
    };
    for (const KLCoherenceCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Built in a statement of its own because the expected text reads ids that the build sets,
        // and the order in which two arguments of one call are evaluated is not fixed in C++.
        const qint64 id = c.build();
        EXPECT_EQ(findings(id), c.expected());
    }
}

TEST_F(KLCoherenceUnionsTest, SpacingOfTheUnions)
{
    const QString spacing = QStringLiteral(" - Two unions are dated less than three days apart.\n");
    // Dates 0, 1 and 2 days apart are reported and 3 days is the first silent gap. Each round uses
    // a new person, so unions from earlier rounds are not counted.
    for (const int days : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(days);
        const qint64 p = person(m);
        marriage(unionOf(p, person(f)), ged(1880, 3, 10));
        marriage(unionOf(p, person(f)), ged(QDate(1880, 3, 10).addDays(days)));
        EXPECT_EQ(findings(p), days < 3 ? QStringList { spacing } : QStringList());
    }
    // Three unions all too close: one line.
    const qint64 three = person(m);
    // The dates are 10, 11 and 12 March, so all three pairs are under three days apart, and the
    // finding must still appear once.
    for (int i = 0; i < 3; ++i)
        marriage(unionOf(three, person(f)), ged(1880, 3, 10 + i));
    EXPECT_EQ(findings(three), QStringList { spacing });
    // Dates by month or by year alone are never compared.
    for (const QString &partial : { QStringLiteral("MAR 1880"), QStringLiteral("1880") }) {
        SCOPED_TRACE(qPrintable(partial));
        const qint64 p = person(m);
        marriage(unionOf(p, person(f)), ged(1880, 3, 10));
        marriage(unionOf(p, person(f)), partial);
        EXPECT_EQ(findings(p), QStringList());
    }
}

TEST_F(KLCoherenceUnionsTest, UnionsWithACloseRelative)
{
    // A woman married to her father's half-brother.
    const qint64 grandfather = person(m);
    const qint64 father = person(m);
    const qint64 uncle = person(m, {}, {}, QStringLiteral("Oncle"));
    const qint64 woman = person(f);
    // Father and uncle get different mothers, so the grandfather is their one common parent; a
    // half-brother of the father must be enough to make an uncle.
    setParents(father, grandfather, person(f));
    setParents(uncle, grandfather, person(f));
    setParents(woman, father, 0);
    unionOf(uncle, woman);
    EXPECT_EQ(findings(woman),
        QStringList { QStringLiteral(" - She has a union with an uncle, %1.\n").arg(nameOf(uncle)) });

    // With the father and a sister's son too: all in order, or the
    // first alone when all problems are not asked for.
    const qint64 sister = person(f, {}, {}, QStringLiteral("Soeur"));
    const qint64 nephew = person(m, {}, {}, QStringLiteral("Neveu"));
    setParents(sister, father, 0);
    setParents(nephew, 0, sister);
    // The unions are stored as uncle, nephew, father, but the lines are expected as father, uncle,
    // nephew: the order follows the kind of relation, not the order of the unions.
    unionOf(nephew, woman);
    unionOf(father, woman);
    const QString all = QStringLiteral(" - She has a union with the father.\n"
                                       " - She has a union with an uncle, %1.\n"
                                       " - She has a union with a nephew, %2.\n")
                            .arg(nameOf(uncle), nameOf(nephew));
    EXPECT_EQ(findings(woman), QStringList { all });
    KLControleurCoherence quick(woman, &doc(), false);
    // Without the request for all problems the check stops at its first finding, so the same woman
    // gives one line instead of three.
    EXPECT_FALSE(quick.isUnionIndividuPrincipalCoherentes());
    EXPECT_EQ(
        quick.listeIncoherence(), QStringList { QStringLiteral(" - She has a union with the father.\n") });
    quick.free();

    // A man with his granddaughter; a person of unknown sex with a child.
    const qint64 man = person(m);
    const qint64 son = person(m);
    const qint64 granddaughter = person(f, {}, {}, QStringLiteral("Petite"));
    setParents(son, man, 0);
    // The link runs through the son alone, two steps down from the man, which tests grandchildren
    // apart from children.
    setParents(granddaughter, son, 0);
    unionOf(man, granddaughter);
    EXPECT_EQ(findings(man),
        QStringList {
            QStringLiteral(" - He has a union with a granddaughter, %1.\n").arg(nameOf(granddaughter)) });
    const qint64 someone = person(u);
    const qint64 child = person(u, {}, {}, QStringLiteral("Enfant"));
    // The person of unknown sex is stored in the father's place, and the child must still be
    // found. Both unknown sexes take the masculine words, He and son.
    setParents(child, someone, 0);
    unionOf(someone, child);
    EXPECT_EQ(findings(someone),
        QStringList { QStringLiteral(" - He has a union with a son, %1.\n").arg(nameOf(child)) });
}

} // namespace
