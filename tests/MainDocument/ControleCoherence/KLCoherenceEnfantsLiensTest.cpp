// The rules on the person as a parent and on roles in events (witnesses),
// run through a full check with every problem asked for: each family gives
// exactly the findings listed.
#include "MainDocument/ControleCoherence/KLCoherenceFixture.h"

namespace
{

class KLCoherenceEnfantsLiensTest : public KLCoherenceFixture
{
};

constexpr qint64 m = KLIndividu::kSexeMasculin;
constexpr qint64 f = KLIndividu::kSexeFeminin;
constexpr qint64 u = KLIndividu::kSexeIndetermine;
constexpr qint64 probate = 20;

TEST_F(KLCoherenceEnfantsLiensTest, TheParentAtEachChildsBirth)
{
    const QDate born(1800, 1, 1);
    qint64 child = 0;
    // A parent born on that day (none: no birth) and dead on the day given
    // (none: alive), with one child born on the day given.
    auto parent = [&](qint64 sexe, const std::optional<QDate> &naissance, const std::optional<QDate> &deces,
                      const QString &naissanceEnfant, const QString &decesEnfant = {}) {
        const qint64 p = person(sexe, naissance ? ged(*naissance) : QString(),
            deces ? ged(*deces) : QString(), QStringLiteral("Parent"));
        child = person(u, naissanceEnfant, decesEnfant, QStringLiteral("Enfant"));
        setParents(child, sexe == f ? 0 : p, sexe == f ? p : 0);
        return p;
    };
    // A parent dead some days before the child's birth, the parent's age then.
    auto deadBefore = [&](qint64 sexe, int days, int age) {
        const QDate birth = born.addYears(age).addDays(10);
        return parent(sexe, born, birth.addDays(-days), ged(birth));
    };
    auto aged = [&](qint64 sexe, int age) { return parent(sexe, born, {}, ged(born.addYears(age))); };
    auto none = [] { return QStringList(); };
    // The expected line, filled with the child's name.
    auto one = [&](const char *text) {
        return [&, text] { return QStringList { QString::fromUtf8(text).arg(nameOf(child)) }; };
    };

    const KLCoherenceCase cases[] = {
        { "a father aged 75 dead 300 days before the birth: the alive line alone",
            [&] { return deadBefore(m, 300, 75); },
            one(" - He had died less than a year before the birth of his child %1.\n") },
        { "a father aged 75 dead 100 days before the birth: the age line alone",
            [&] { return deadBefore(m, 100, 75); },
            one(" - He was 75 years old at the birth of the child %1.\n") },
        { "a father dead 270 days before the birth", [&] { return deadBefore(m, 270, 40); }, none },
        { "a father dead 271 days before the birth", [&] { return deadBefore(m, 271, 40); },
            one(" - He had died less than a year before the birth of his child %1.\n") },
        { "a father dead 3 years before the birth",
            [&] { return parent(m, born, QDate(1840, 1, 10), ged(1843, 2, 1)); },
            one(" - He had died 3 years before the birth of his child %1.\n") },
        { "a mother dead 2 days before the birth", [&] { return deadBefore(f, 2, 30); }, none },
        { "a mother dead 3 days before the birth", [&] { return deadBefore(f, 3, 30); },
            one(" - She had died less than a year before the birth of her child %1.\n") },
        { "unknown sex takes the men's allowance", [&] { return deadBefore(u, 270, 40); }, none },
        { "a father aged 14", [&] { return aged(m, 14); },
            one(" - He was 14 years old at the birth of the child %1.\n") },
        { "a father aged 15", [&] { return aged(m, 15); }, none },
        { "a father aged 70", [&] { return aged(m, 70); }, none },
        { "a father aged 71", [&] { return aged(m, 71); },
            one(" - He was 71 years old at the birth of the child %1.\n") },
        { "a mother aged 12", [&] { return aged(f, 12); },
            one(" - She was 12 years old at the birth of the child %1.\n") },
        { "a mother aged 13", [&] { return aged(f, 13); }, none },
        { "a mother aged 50", [&] { return aged(f, 50); }, none },
        { "a mother aged 51", [&] { return aged(f, 51); },
            one(" - She was 51 years old at the birth of the child %1.\n") },
        { "a child born before the father", [&] { return parent(m, born, {}, ged(1795, 3, 1)); },
            one(" - He was not yet born at the birth of his child %1.\n") },
        { "a child born before the mother", [&] { return parent(f, born, {}, ged(1795, 3, 1)); },
            one(" - She was not yet born at the birth of her child %1.\n") },
        { "a child dead before the father was born",
            [&] { return parent(m, born, {}, ged(1830, 1, 1), ged(1790, 1, 1)); },
            one(" - His child %1 died before he was born.\n") },
        { "a child dead before the mother was born",
            [&] { return parent(f, born, {}, ged(1830, 1, 1), ged(1790, 1, 1)); },
            one(" - Her child %1 died before she was born.\n") },
        { "a father without a birth date: the alive rule alone",
            [&] { return parent(m, {}, QDate(1840, 1, 10), ged(1843, 2, 1)); },
            one(" - He had died 3 years before the birth of his child %1.\n") },
        { "a child without a birth date", [&] { return parent(m, born, QDate(1840, 1, 10), {}); }, none },
    };
    for (const KLCoherenceCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The family first: the expected lines name its persons.
        const qint64 id = c.build();
        EXPECT_EQ(findings(id), c.expected());
    }

    // Two children with findings: one entry of two lines, in the children's
    // order, the age rule's entry before the alive rule's.
    const qint64 father = person(m, ged(born), ged(1875, 6, 1));
    const qint64 late = person(m, ged(1876, 6, 1), {}, QStringLiteral("Tard"));
    const qint64 young = person(m, ged(1812, 6, 1), {}, QStringLiteral("Tot"));
    const qint64 old = person(m, ged(1873, 6, 1), {}, QStringLiteral("Vieux"));
    for (const qint64 id : { late, young, old })
        setParents(id, father, 0);
    EXPECT_EQ(findings(father),
        (QStringList { QStringLiteral(" - He was 12 years old at the birth of the child %1.\n"
                                      " - He was 73 years old at the birth of the child %2.\n")
                           .arg(nameOf(young), nameOf(old)),
            QStringLiteral(" - He had died 1 year before the birth of his child %1.\n").arg(nameOf(late)) }));
}

TEST_F(KLCoherenceEnfantsLiensTest, SpacingOfAMothersChildren)
{
    const QString spacing = QStringLiteral(" - Two of her children were born too close together.\n");
    const QDate birth(1900, 6, 15);
    // A parent with two children born the given dates.
    auto withChildren = [&](qint64 sexe, const QStringList &dates) {
        const qint64 p = person(sexe);
        for (const QString &date : dates)
            setParents(person(u, date), sexe == f ? 0 : p, sexe == f ? p : 0);
        return p;
    };
    for (const int days : { 0, 5, 6, 239, 240 }) {
        SCOPED_TRACE(days);
        const QStringList dates { ged(birth), ged(birth.addDays(days)) };
        const bool close = days > 5 && days < 240;
        const qint64 mother = withChildren(f, dates);
        EXPECT_EQ(findings(mother), close ? QStringList { spacing } : QStringList());
        KLControleurCoherence checker(mother, &doc(), false);
        EXPECT_EQ(checker.isEnfantsIndividuPrincipalCoherent(), !close);
        checker.free();
        // A father's children are not looked at.
        EXPECT_EQ(findings(withChildren(m, dates)), QStringList());
    }
    // Dates of a year alone, or of a year and a month of it, are 0 days
    // apart: twins.
    EXPECT_EQ(findings(withChildren(f, { QStringLiteral("1900"), QStringLiteral("1900") })), QStringList());
    EXPECT_EQ(
        findings(withChildren(f, { QStringLiteral("1900"), QStringLiteral("MAR 1900") })), QStringList());
    // Three children all too close: one line.
    EXPECT_EQ(findings(withChildren(f, { ged(birth), ged(birth.addDays(30)), ged(birth.addDays(60)) })),
        QStringList { spacing });
    // The twin and single-birth gaps are read at every check.
    const qint64 mother = withChildren(f, { ged(birth), ged(birth.addDays(100)) });
    EXPECT_EQ(findings(mother), QStringList { spacing });
    setSetting("KLPrefsNbJoursEntreDeuxNaissances_Uniques", 100);
    EXPECT_EQ(findings(mother), QStringList());
}

TEST_F(KLCoherenceEnfantsLiensTest, FailingUnionsStopAQuickCheckBeforeTheChildren)
{
    // Spouses 31 years apart and a child born before the man.
    const qint64 man = person(m, ged(1800, 1, 1));
    const qint64 wife = person(f, ged(1831, 1, 2));
    unionOf(man, wife);
    const qint64 child = person(u, ged(1790, 1, 1));
    setParents(child, man, wife);
    const QString gap = QStringLiteral(" - Age gap of 31 years with the wife, %1.\n").arg(nameOf(wife));
    const QString unborn
        = QStringLiteral(" - He was not yet born at the birth of his child %1.\n").arg(nameOf(child));

    KLControleurCoherence quick(man, &doc(), false);
    EXPECT_FALSE(quick.isIndividuPrincipalCoherent());
    EXPECT_EQ(quick.listeIncoherence(), QStringList { gap });
    EXPECT_FALSE(quick.isEnfantsIndividuPrincipalCoherent());
    EXPECT_EQ(quick.listeIncoherence(), (QStringList { gap, unborn }));
    quick.free();
    EXPECT_EQ(findings(man), (QStringList { gap, unborn }));
}

TEST_F(KLCoherenceEnfantsLiensTest, RolesInEventsOutsideALife)
{
    const QDate birth(1900, 5, 10);
    const QDate death(1950, 3, 10);
    qint64 checked = 0;
    qint64 holder = 0;
    qint64 owner = 0;
    // The checked person, born and dead on those days, holding a role in an
    // event of another person dated the day given.
    auto holds = [&](const QDate &day, qint64 type = KLLienIndividu::kTemoin) {
        checked = person(m, ged(birth), ged(death), QStringLiteral("Jean"));
        owner = person(f, {}, {}, QStringLiteral("Rose"));
        role(event(owner, probate, ged(day)), checked, type);
        return checked;
    };
    // The checked person with one own event on that day, and a holder of a
    // role in it born and dead on the days given (none: not known).
    auto witnessed = [&](const QDate &day, const std::optional<QDate> &born, const std::optional<QDate> &dead,
                         qint64 type = KLLienIndividu::kTemoin) {
        checked = person(m, ged(1880, 1, 1), {}, QStringLiteral("Jean"));
        holder
            = person(f, born ? ged(*born) : QString(), dead ? ged(*dead) : QString(), QStringLiteral("Rose"));
        role(event(checked, probate, ged(day)), holder, type);
        return checked;
    };
    // The same for an event of a union of the checked person.
    auto witnessedUnion
        = [&](const QDate &day, const std::optional<QDate> &born, const std::optional<QDate> &dead) {
              checked = person(m, ged(1880, 1, 1), {}, QStringLiteral("Jean"));
              const qint64 un = unionOf(checked, person(f, ged(1885, 1, 1)));
              holder = person(
                  f, born ? ged(*born) : QString(), dead ? ged(*dead) : QString(), QStringLiteral("Rose"));
              role(marriage(un, ged(day)), holder);
              return checked;
          };
    auto none = [] { return QStringList(); };
    // The person's own role, with the event's type and owner.
    auto own = [&](const char *text) {
        return [&, text] {
            return QStringList { QString::fromUtf8(text).arg(typeName(probate), nameOf(owner)) };
        };
    };
    // A holder's role, with the holder, the event's type and the checked person.
    auto theirs = [&](const char *text, qint64 type = probate) {
        return [&, text, type] {
            return QStringList { QString::fromUtf8(text).arg(
                nameOf(holder), typeName(type), nameOf(checked)) };
        };
    };
    const QDate day(1930, 6, 1);

    const KLCoherenceCase cases[] = {
        { "a role the day before the birth", [&] { return holds(birth.addDays(-1)); },
            own(" - Holds a role in an event dated before the birth: %1 of %2.\n") },
        { "a role on the day of the birth", [&] { return holds(birth); }, none },
        { "a role on the day of the death", [&] { return holds(death); }, none },
        { "a role the day after the death", [&] { return holds(death.addDays(1)); },
            own(" - Holds a role in an event dated after the death: %1 of %2.\n") },
        { "a person link takes no part", [&] { return holds(death.addDays(1), KLLienIndividu::kAmi); },
            none },
        { "neither a birth nor a death",
            [&] {
                checked = person(m);
                role(event(person(f), probate, ged(death)), checked);
                return checked;
            },
            none },
        { "a holder born the day after the event", [&] { return witnessed(day, day.addDays(1), {}); },
            theirs(" - %1 was not yet born at an event of %3 in which they hold a role: %2.\n") },
        { "a holder born on the day of the event", [&] { return witnessed(day, day, {}); }, none },
        { "a holder dead on the day of the event", [&] { return witnessed(day, {}, day); }, none },
        { "a holder dead the day before the event", [&] { return witnessed(day, {}, day.addDays(-1)); },
            theirs(" - %1 was no longer alive at an event of %3 in which they hold a role: %2.\n") },
        { "a holder through a person link takes no part",
            [&] { return witnessed(day, {}, day.addDays(-1), KLLienIndividu::kAmi); }, none },
        { "a holder of a union's event dead the day before it",
            [&] { return witnessedUnion(day, {}, day.addDays(-1)); },
            theirs(" - %1 was no longer alive at an event of %3 in which they hold a role: %2.\n",
                KLEvenement::kMariageCivil) },
        { "a holder of a union's event born the day after it",
            [&] { return witnessedUnion(day, day.addDays(1), {}); },
            theirs(" - %1 was not yet born at an event of %3 in which they hold a role: %2.\n",
                KLEvenement::kMariageCivil) },
        { "a holder of a union's event on the day of the birth", [&] { return witnessedUnion(day, day, {}); },
            none },
    };
    for (const KLCoherenceCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The family first: the expected lines name its persons.
        const qint64 id = c.build();
        EXPECT_EQ(findings(id), c.expected());
    }
}

TEST_F(KLCoherenceEnfantsLiensTest, ARoleInAUnionsEventNamesBothSpouses)
{
    const qint64 checked = person(m, ged(1900, 5, 10), ged(1950, 3, 10));
    const qint64 husband = person(m, ged(1920, 1, 1), {}, QStringLiteral("Luc"));
    const qint64 wife = person(f, ged(1925, 1, 1), {}, QStringLiteral("Rose"));
    role(marriage(unionOf(husband, wife), ged(1951, 1, 1)), checked);
    // Also the quick question on the links alone.
    KLControleurCoherence checker(checked, &doc(), false);
    EXPECT_FALSE(checker.isLiensIndividuPrincipalCoherent());
    EXPECT_EQ(checker.listeIncoherence(),
        QStringList { QStringLiteral(" - Holds a role in an event dated after the death: %1 of %2 & %3.\n")
                          .arg(typeName(KLEvenement::kMariageCivil), nameOf(husband), nameOf(wife)) });
    checker.free();
}

} // namespace
