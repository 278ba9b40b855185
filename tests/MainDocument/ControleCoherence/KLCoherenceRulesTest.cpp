// The rules on parents, siblings and the person's own life, run through a
// full check with every problem asked for: each family gives exactly the
// findings listed, and nothing from any other rule.
#include "MainDocument/ControleCoherence/KLCoherenceFixture.h"
#include "Outils/Categories/KLLocalizer.h"

namespace
{

// Writes small families to a real family file and compares the coherence checker's findings with
// exact message texts, for the parents at a birth, the spacing of siblings and the person's own
// life. Two of the tests are tables of KLCoherenceCase: the build function stores the persons and
// returns the one to check, and findings() runs the checker on that person. Limits mostly come in
// pairs, the last silent value next to the first reported one, so a moved limit fails under its
// case name. The last test needs no persons and checks the localized texts and their numbered
// placeholders.
class KLCoherenceRulesTest : public KLCoherenceFixture
{
};

constexpr qint64 m = KLIndividu::kSexeMasculin;
constexpr qint64 f = KLIndividu::kSexeFeminin;
constexpr qint64 u = KLIndividu::kSexeIndetermine;

TEST_F(KLCoherenceRulesTest, ParentsAtTheBirth)
{
    // Fixed anchor for the whole table: the parents' dates are mostly counted back from this day,
    // so changing it also changes the ages of parents given by a plain year such as 1820.
    const QDate birth(1900, 6, 15);
    // A child born on that day to the parents; the other parent unknown.
    auto childOf = [&](qint64 pere, qint64 mere) {
        const qint64 child = person(m, ged(birth));
        // A parent passed as 0 is stored as unknown, which lets each case exercise the rules of
        // one parent without findings from the other.
        setParents(child, pere, mere);
        return child;
    };
    // The father is born in 1860, about 40 at the birth, so his age raises no finding and only the
    // distance of his death counts. 270 days before 15 June 1900 is 18 September 1899, and 271
    // days is 17 September.
    auto fatherDeadBefore
        = [&](int days) { return childOf(person(m, QStringLiteral("1860"), ged(birth.addDays(-days))), 0); };
    // The same device for the mother, aged about 30. Her tolerance is far shorter: a death on 13
    // June, 2 days before, is accepted, and one on 12 June is reported.
    auto motherDeadBefore
        = [&](int days) { return childOf(0, person(f, QStringLiteral("1870"), ged(birth.addDays(-days)))); };
    // addYears keeps the month and day, so the birth falls on the parent's own birthday and the
    // age is a whole number: 14 years back gives 15 June 1886 and an age of exactly 14.
    auto fatherAged = [&](int years) { return childOf(person(m, ged(birth.addYears(-years))), 0); };
    auto motherAged = [&](int years) { return childOf(0, person(f, ged(birth.addYears(-years)))); };
    auto none = [] { return QStringList(); };
    // The returned function holds just the pointer, which stays valid because the callers pass
    // string literals. The text is compared whole, so the leading space, the dash and the final
    // newline are part of what is expected.
    auto one = [](const char *text) { return [text] { return QStringList { QString::fromUtf8(text) }; }; };

    // A reported death takes the place of the age finding. The father born in 1820 and dead 271
    // days before gives the death line alone; at 270 days the death is accepted, the age is looked
    // at, and 1900 - 1820 gives the line about 80 years. A parent's silent ages end at 15 and 70
    // for the father, 13 and 50 for the mother.
    const KLCoherenceCase cases[] = {
        { "father dead 270 days before: his age is looked at", [&] { return fatherDeadBefore(270); }, none },
        { "father dead 271 days before", [&] { return fatherDeadBefore(271); },
            one(" - The father died less than a year before the birth.\n") },
        { "father dead 271 days before, aged 80 then: no age finding",
            [&] { return childOf(person(m, QStringLiteral("1820"), ged(birth.addDays(-271))), 0); },
            one(" - The father died less than a year before the birth.\n") },
        { "father dead 270 days before, aged 80: the age finding",
            [&] { return childOf(person(m, QStringLiteral("1820"), ged(birth.addDays(-270))), 0); },
            one(" - The father was 80 years old at the birth.\n") },
        { "father dead 3 years before",
            [&] { return childOf(person(m, QStringLiteral("1850"), ged(1897, 1, 10)), 0); },
            one(" - The father died 3 years before the birth.\n") },
        { "mother dead 2 days before", [&] { return motherDeadBefore(2); }, none },
        { "mother dead 3 days before", [&] { return motherDeadBefore(3); },
            one(" - The mother died less than a year before the birth.\n") },
        { "father aged 14", [&] { return fatherAged(14); },
            one(" - The father was 14 years old at the birth.\n") },
        { "father aged 15", [&] { return fatherAged(15); }, none },
        { "father aged 70", [&] { return fatherAged(70); }, none },
        { "father aged 71", [&] { return fatherAged(71); },
            one(" - The father was 71 years old at the birth.\n") },
        { "mother aged 12", [&] { return motherAged(12); },
            one(" - The mother was 12 years old at the birth.\n") },
        { "mother aged 13", [&] { return motherAged(13); }, none },
        { "mother aged 50", [&] { return motherAged(50); }, none },
        { "mother aged 51", [&] { return motherAged(51); },
            one(" - The mother was 51 years old at the birth.\n") },
        { "father born years after the child", [&] { return childOf(person(m, ged(1903, 2, 1)), 0); },
            one(" - The father was not yet born at the birth.\n") },
        { "father born months after the child: less than a year",
            [&] { return childOf(person(m, ged(1901, 2, 1)), 0); },
            one(" - The father was less than a year old at the birth.\n") },
        { "mother born after the child", [&] { return childOf(0, person(f, ged(1910, 2, 1))); },
            one(" - The mother was not yet born at the birth.\n") },
        { "father and child born the same year, given alone",
            [&] {
                // With two bare years the difference is 0, which is worded as less than a year old
                // rather than as not yet born. The same wording covers the father born on 1
                // February 1901, under eight months after the child.
                const qint64 child = person(m, QStringLiteral("1900"));
                setParents(child, person(m, QStringLiteral("1900")), 0);
                return child;
            },
            one(" - The father was less than a year old at the birth.\n") },
        { "father's death given by the year of the birth alone",
            [&] { return childOf(person(m, QStringLiteral("1860"), QStringLiteral("1900")), 0); }, none },
        { "parents without dates", [&] { return childOf(person(m), person(f)); }, none },
        { "a child without a birth date",
            [&] {
                // Parents born in 1895 would be far too young for most births, but without a birth
                // date for the child there is nothing to measure them against, so no finding is
                // expected.
                const qint64 child = person(m);
                setParents(child, person(m, QStringLiteral("1895")), person(f, QStringLiteral("1895")));
                return child;
            },
            none },
    };
    // The families of all cases pile up in the same document; they stay independent because each
    // build creates its own persons and links. The trace adds the case name to a failure, which
    // the line number alone would not tell.
    for (const KLCoherenceCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findings(c.build()), c.expected());
    }
}

TEST_F(KLCoherenceRulesTest, SpacingWithTheMothersOtherChildren)
{
    // Same anchor day as the parents' test; the siblings' dates are offsets from it, negative for
    // an older sibling.
    const QDate birth(1900, 6, 15);
    // A daughter and a sibling of unknown sex born some days before or after.
    auto withSibling = [&](int days, qint64 sexe, qint64 *sibling) {
        const qint64 mere = person(f, QStringLiteral("1870"));
        const qint64 child = person(f, ged(birth));
        *sibling = person(sexe, ged(birth.addDays(days)), {}, QStringLiteral("Paul"));
        // The father is left unknown, so the mother is the sole link between the two children and
        // any finding must come through her.
        setParents(child, 0, mere);
        setParents(*sibling, 0, mere);
        return child;
    };
    // Each distance is tried on both sides, since the rule must not depend on which child is
    // older. Up to 5 days counts as one birth and 240 days or more as two separate ones; 6 and 239
    // are the outermost reported gaps.
    for (const int days : { 5, -5, 6, -6, 239, -239, 240, -240 }) {
        SCOPED_TRACE(days);
        qint64 sibling = 0;
        const qint64 child = withSibling(days, u, &sibling);
        const int gap = std::abs(days);
        // The sibling's sex is unknown here and the message still says brother, so an unknown sex
        // takes the masculine word. The name is read after withSibling has filled in the id.
        const QStringList expected = gap > 5 && gap < 240
            ? QStringList { QStringLiteral(" - She and a brother, %1, were born only %2 days apart.\n")
                                .arg(nameOf(sibling), QString::number(gap)) }
            : QStringList();
        EXPECT_EQ(findings(child), expected);
        // The mother's group alone answers the same.
        KLControleurCoherence checker(child, &doc(), false);
        // A check method returns true when it found nothing, so the result is the reverse of
        // having an expected line. The father's group must stay true even when the mother's fails,
        // as the sibling rule belongs to the mother.
        EXPECT_EQ(checker.isMereIndividuPrincipalCoherente(), expected.isEmpty());
        EXPECT_TRUE(checker.isPereIndividuPrincipalCoherent());
        checker.free();
    }

    // Two siblings too close: one entry of two lines, in the mother's
    // children order; a sister's word; the father's other children are not
    // looked at.
    const qint64 mere = person(f, QStringLiteral("1870"));
    // The father is given to the child, the sister and the half-brother, the mother to the child,
    // the sister and the brother. The half-brother, born 10 days after the child, lies well inside
    // the reported range and would show up if the father's children were read.
    const qint64 pere = person(m, QStringLiteral("1868"));
    const qint64 child = person(m, ged(birth));
    const qint64 sister = person(f, ged(birth.addDays(-100)), {}, QStringLiteral("Rose"));
    const qint64 brother = person(m, ged(birth.addDays(30)), {}, QStringLiteral("Luc"));
    const qint64 halfBrother = person(m, ged(birth.addDays(10)), {}, QStringLiteral("Marc"));
    setParents(child, pere, mere);
    setParents(sister, pere, mere);
    setParents(brother, 0, mere);
    setParents(halfBrother, pere, 0);
    // The list has a single element holding both lines, so splitting them into two entries would
    // fail. Passing both names in one arg call keeps a name from being taken for a placeholder.
    EXPECT_EQ(findings(child),
        QStringList { QStringLiteral(" - He and a sister, %1, were born only 100 days apart.\n"
                                     " - He and a brother, %2, were born only 30 days apart.\n")
                          .arg(nameOf(sister), nameOf(brother)) });
}

TEST_F(KLCoherenceRulesTest, TheOwnLife)
{
    // Returns the person, not the added event, because the person is what findings() checks. An
    // empty birth or death text creates no such event.
    auto withEvent
        = [&](qint64 sexe, const QString &naissance, const QString &deces, qint64 type, const QString &date) {
              const qint64 id = person(sexe, naissance, deces);
              event(id, type, date);
              return id;
          };
    // Three consecutive days around one death, so the cases show that the day itself is accepted
    // on both sides and that a single day off is enough for a finding.
    const QString death = ged(1950, 3, 10);
    const QString dayBefore = ged(1950, 3, 9);
    const QString dayAfter = ged(1950, 3, 11);
    auto none = [] { return QStringList(); };
    auto one = [](const QString &text) { return [text] { return QStringList { text }; }; };
    // The text starts with He, so this helper and the next one fit cases whose checked person is a
    // man; the women's lines are written out in full.
    auto before = [](qint64 type) {
        return QStringLiteral(" - He has an event dated before the death: %1.\n").arg(typeName(type));
    };
    auto after = [](qint64 type) {
        return QStringLiteral(" - He has an event dated after the death: %1.\n").arg(typeName(type));
    };
    // Type 38 behaves like the cremation: dated the day before the death, both are reported. The
    // residence is held to the opposite rule and is reported the day after the death, where a
    // cremation is silent.
    constexpr qint64 cremation = 35;
    constexpr qint64 type38 = 38;
    constexpr qint64 residence = 20;

    // Ages count completed years: born on 1 January 1800, a man dead on 31 December 1889 is 89 and
    // silent, and one day later he is 90 and reported. A burial before the death has a message of
    // its own instead of the general one. A bare year matching the year of the birth or death
    // gives no finding.
    const KLCoherenceCase cases[] = {
        { "a man dead at 89", [&] { return person(m, ged(1800, 1, 1), ged(1889, 12, 31)); }, none },
        { "a man dead at 90", [&] { return person(m, ged(1800, 1, 1), ged(1890, 1, 1)); },
            one(QStringLiteral(" - He died at the age of 90 years.\n")) },
        { "a woman dead at 99", [&] { return person(f, ged(1800, 1, 1), ged(1899, 12, 31)); }, none },
        { "a woman dead at 100", [&] { return person(f, ged(1800, 1, 1), ged(1900, 1, 1)); },
            one(QStringLiteral(" - She died at the age of 100 years.\n")) },
        { "unknown sex takes the men's maximum", [&] { return person(u, ged(1800, 1, 1), ged(1890, 1, 1)); },
            one(QStringLiteral(" - He died at the age of 90 years.\n")) },
        { "birth and death in the same year, given alone",
            [&] { return person(m, QStringLiteral("1900"), QStringLiteral("1900")); }, none },
        { "a burial on the day of the death",
            [&] { return withEvent(m, QStringLiteral("1900"), death, KLEvenement::kInhumation, death); },
            none },
        { "a burial the day before the death",
            [&] { return withEvent(m, QStringLiteral("1900"), death, KLEvenement::kInhumation, dayBefore); },
            one(QStringLiteral(" - He has a burial dated before the death.\n")) },
        { "a cremation after the death",
            [&] { return withEvent(m, QStringLiteral("1900"), death, cremation, dayAfter); }, none },
        { "a cremation before the death",
            [&] { return withEvent(m, QStringLiteral("1900"), death, cremation, dayBefore); },
            one(before(cremation)) },
        { "an event of type 38 before the death",
            [&] { return withEvent(m, QStringLiteral("1900"), death, type38, dayBefore); },
            one(before(type38)) },
        { "a residence on the day of the death",
            [&] { return withEvent(m, QStringLiteral("1900"), death, residence, death); }, none },
        { "a residence the day after the death",
            [&] { return withEvent(m, QStringLiteral("1900"), death, residence, dayAfter); },
            one(after(residence)) },
        { "an event given by the year of the death alone",
            [&] { return withEvent(m, QStringLiteral("1900"), death, residence, QStringLiteral("1950")); },
            none },
        { "an event given by the year of the birth alone",
            [&] { return withEvent(m, ged(1900, 5, 1), {}, residence, QStringLiteral("1900")); }, none },
        { "a baptism before the birth",
            [&] { return withEvent(m, ged(1900, 5, 1), {}, KLEvenement::kBapteme, ged(1900, 4, 30)); },
            one(QStringLiteral(" - He has an event dated before the birth: %1.\n")
                    .arg(typeName(KLEvenement::kBapteme))) },
        { "a baptism alone is the main birth",
            [&] { return withEvent(f, {}, {}, KLEvenement::kBapteme, ged(1900, 4, 30)); }, none },
        { "two events before the birth: one entry, in date order",
            [&] {
                // The later event is stored first, on purpose for the order check: the residence
                // of 1899 goes in before the baptism of 1898, yet the baptism must come first in
                // the text.
                const qint64 id = withEvent(f, ged(1900, 5, 1), {}, residence, ged(1899, 2, 1));
                event(id, KLEvenement::kBapteme, ged(1898, 1, 1));
                return id;
            },
            [&] {
                return QStringList { QStringLiteral(" - She has an event dated before the birth: %1.\n"
                                                    " - She has an event dated before the birth: %2.\n")
                                         .arg(typeName(KLEvenement::kBapteme), typeName(residence)) };
            } },
        { "a death three years before the birth: all three rules",
            [&] { return person(m, ged(1900, 5, 1), ged(1897, 2, 1)); },
            [&] {
                // Three separate entries this time, one for each rule. From 1 February 1897 to 1
                // May 1900 is 3 full years; the death then counts as an event before the birth,
                // and the birth as an event after the death.
                return QStringList { QStringLiteral(" - He died 3 years before his birth.\n"),
                    QStringLiteral(" - He has an event dated before the birth: %1.\n")
                        .arg(typeName(KLEvenement::kDeces)),
                    after(KLEvenement::kNaissance) };
            } },
        { "undated events", [&] { return withEvent(m, {}, {}, residence, {}); }, none },
    };
    for (const KLCoherenceCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findings(c.build()), c.expected());
    }
}

TEST_F(KLCoherenceRulesTest, EveryMessageHasBothTextsWithItsValues)
{
    // Each row pairs a text key with its number of values. A new message needs a row here to be
    // covered, and a changed number of values must be changed in both languages.
    const struct {
        const char *key;
        int values;
    } messages[] = {
        { "KLLOC_COHERENCE_PERE_NON_NE", 0 },
        { "KLLOC_COHERENCE_MERE_NON_NE", 0 },
        { "KLLOC_COHERENCE_UNION_ECART_NON_COHERENT", 0 },
        { "KLLOC_COHERENCE_ENFANT_AGE_NON_COHERENT", 0 },
        { "KLLOC_COHERENCE_ENFANT_ELLE_NON_NE", 1 },
        { "KLLOC_COHERENCE_ENFANT_IL_NON_NE", 1 },
        { "KLLOC_COHERENCE_ENFANT_ELLE_APRES_DECES", 1 },
        { "KLLOC_COHERENCE_ENFANT_IL_APRES_DECES", 1 },
        { "KLLOC_COHERENCE_ENFANT_ELLE_DECEDE", 2 },
        { "KLLOC_COHERENCE_ENFANT_IL_DECEDE", 2 },
        { "KLLOC_COHERENCE_LIEN_NON_NE", 2 },
        { "KLLOC_COHERENCE_LIEN_DECEDE", 2 },
        { "KLLOC_COHERENCE_ENFANT_BAD_AGE", 3 },
        { "KLLOC_COHERENCE_LIEN_TEMOIN_NON_NE", 3 },
        { "KLLOC_COHERENCE_LIEN_TEMOIN_DECEDE", 3 },
        { "KLLOC_COHERENCE_PERE_BAD_AGE", 1 },
        { "KLLOC_COHERENCE_PERE_DECEDE", 1 },
        { "KLLOC_COHERENCE_MERE_BAD_AGE", 1 },
        { "KLLOC_COHERENCE_MERE_DECEDE", 1 },
        { "KLLOC_COHERENCE_IL_DECEDE_AVANTNAISSANCE", 1 },
        { "KLLOC_COHERENCE_ELLE_DECEDE_AVANTNAISSANCE", 1 },
        { "KLLOC_COHERENCE_IL_DECEDE", 1 },
        { "KLLOC_COHERENCE_ELLE_DECEDE", 1 },
        { "KLLOC_COHERENCE_INHUMATION_AVANT_DECES", 1 },
        { "KLLOC_COHERENCE_MAINUNION_IL_DECEDE", 1 },
        { "KLLOC_COHERENCE_MAINUNION_ELLE_DECEDE", 1 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_PERE", 1 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_MERE", 1 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_GPP", 1 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_GMP", 1 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_GPM", 1 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_GMM", 1 },
        { "KLLOC_COHERENCE_EVENT_AVANT_NAISSANCE", 2 },
        { "KLLOC_COHERENCE_EVENT_AVANT_DECES", 2 },
        { "KLLOC_COHERENCE_EVENT_APRES_DECES", 2 },
        { "KLLOC_COHERENCE_ECART_AGE_CONJOINT_FEMININ", 2 },
        { "KLLOC_COHERENCE_ECART_AGE_CONJOINT_MASCULIN", 2 },
        { "KLLOC_COHERENCE_MAINUNION_IL_NON_NE", 2 },
        { "KLLOC_COHERENCE_MAINUNION_ELLE_NON_NE", 2 },
        { "KLLOC_COHERENCE_MAINUNION_IL_DECEDE_CONJOINT", 2 },
        { "KLLOC_COHERENCE_MAINUNION_ELLE_DECEDE_CONJOINT", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_TANTE", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_ONCLE", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_SOEUR", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_FRERE", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_NIECE", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_NEVEU", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_ENFANTS_FILLE", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_ENFANTS_FILS", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_PETITSENFANTS_FILLE", 2 },
        { "KLLOC_COHERENCE_UNIONINCESTUEUSE_PETITSENFANTS_FILS", 2 },
        { "KLLOC_COHERENCE_MAINUNION_BAD_AGE", 3 },
        { "KLLOC_COHERENCE_MAINUNION_IL_NON_NE_CONJOINT", 3 },
        { "KLLOC_COHERENCE_MAINUNION_ELLE_NON_NE_CONJOINT", 3 },
        { "KLLOC_COHERENCE_MAINUNION_BAD_AGE_CONJOINT", 3 },
        { "KLLOC_COHERENCE_OTHERUNION_DECEDE", 3 },
        { "KLLOC_COHERENCE_OTHERUNION_DECEDE_CONJOINT", 3 },
        { "KLLOC_COHERENCE_OTHERUNION_NON_NE", 3 },
        { "KLLOC_COHERENCE_FRERESOEUR_TROP_RAPPROCHES", 4 },
        { "KLLOC_COHERENCE_IL", 0 },
        { "KLLOC_COHERENCE_ELLE", 0 },
        { "KLLOC_COHERENCE_SON_FRERE", 0 },
        { "KLLOC_COHERENCE_SA_SOEUR", 0 },
        { "KLLOC_MOINS_D_UN_AN", 0 },
        { "KLLOC_AN_FORCE", 0 },
        { "KLLOC_ANS_FORCE", 0 },
    };
    for (const auto &message : messages) {
        for (const char *language : { "en", "fr" }) {
            SCOPED_TRACE(std::string(message.key) + " " + language);
            // The language is asked for by name, so the result does not depend on the language the
            // tests run in. An empty text ends the test at once, since its placeholders could not
            // be checked.
            const QString text = KLLocalizer::textInLanguage(KLLocalizer::tableLocalizable(),
                QString::fromLatin1(message.key), QString::fromLatin1(language));
            ASSERT_FALSE(text.isEmpty());
            // Placeholders count from %1. A message with 2 values must contain %1 and %2 in any
            // order and must not contain %3; with 0 values the loop does nothing and the last
            // check refuses %1.
            for (int n = 1; n <= message.values; ++n)
                EXPECT_TRUE(text.contains(u'%' + QString::number(n)));
            EXPECT_FALSE(text.contains(u'%' + QString::number(message.values + 1)));
        }
    }
}

} // namespace
