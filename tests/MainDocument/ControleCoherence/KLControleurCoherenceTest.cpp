// The consistency checker: its findings in quick and in full mode, each
// question on its own group, and its contract with the rule base (each
// question asks its own group, the whole check stops at the first failing
// group, a freed checker asks nothing more).
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/ControleCoherence/KLCoherenceFixture.h"
#include "MainDocument/ControleCoherence/KLCoherenceRuleBase.h"
#include "MainDocument/ControleCoherence/KLObjetComparatorCoherence.h"
#include "support/KLCoherenceRulesDouble.h"

#include <gtest/gtest.h>

#include <QThread>

#include <thread>

namespace
{

// The tests work in two ways. Those on the contract put a rule double in place and use bare ids
// such as 12, with no stored person; the others seed persons and let the real rules judge them.
// The checker's last argument selects full mode when true and quick mode when false.
class KLControleurCoherenceTest : public KLCoherenceFixture
{
protected:
    // A man dead three years before his birth, whose father was 12 at the
    // birth.
    qint64 deadBeforeBirthWithAFatherAged12()
    {
        const qint64 id = person(KLIndividu::kSexeMasculin, ged(1900, 5, 1), ged(1897, 2, 1));
        // The mother is given as 0, for none, so that only the man's own dates and his father can
        // cause a finding.
        setParents(id, person(KLIndividu::kSexeMasculin, ged(1888, 1, 1)), 0);
        return id;
    }
};

using Group = KLControleurCoherence::Group;

TEST_F(KLControleurCoherenceTest, APersonWhoIsNotInTheFileHoldsEverywhere)
{
    // No person was created under this id. Full mode is used so that any finding at all would show
    // up in the list.
    KLControleurCoherence checker(12, &familyDocument(), true);
    EXPECT_TRUE(checker.isIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.isEnfantsIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.isUnionIndividuPrincipalCoherentes());
    EXPECT_TRUE(checker.isPereIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.isMereIndividuPrincipalCoherente());
    EXPECT_TRUE(checker.isLiensIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.listeIncoherence().isEmpty());
}

TEST_F(KLControleurCoherenceTest, EachQuestionAsksItsGroupAndTheWholeCheckStopsAtTheFirstFailure)
{
    KLCoherenceRulesDouble rules;
    // Only the father's group fails for person 12, so the questions on the children and the mother
    // must still hold while the father's question and the whole check fail.
    rules.setFailing(12, Group::Pere);
    KLControleurCoherence checker(12, &familyDocument(), false);
    EXPECT_TRUE(checker.isEnfantsIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.isMereIndividuPrincipalCoherente());
    EXPECT_FALSE(checker.isPereIndividuPrincipalCoherent());
    EXPECT_FALSE(checker.isIndividuPrincipalCoherent());
    const auto calls = rules.calls();
    // The whole check adds four calls to the three direct ones. Had it gone on after the father's
    // failure, there would be more than seven calls and the last would name another group.
    ASSERT_EQ(calls.size(), 3 + 4); // the three questions, then Individu, Unions, Enfants, Pere
    EXPECT_EQ(calls.last().group, Group::Pere);

    // Another person is judged on its own.
    KLControleurCoherence other(13, &familyDocument(), true);
    EXPECT_TRUE(other.isIndividuPrincipalCoherent());

    // The verdict follows the rules at the moment of the question.
    rules.setFailing(12, Group::Pere, false);
    // The same checker that has just failed now passes: it keeps no verdict from one question to
    // the next.
    EXPECT_TRUE(checker.isIndividuPrincipalCoherent());
}

TEST_F(KLControleurCoherenceTest, AFreedCheckerAsksNothingAndTheRulesGoBackAfterTheDouble)
{
    {
        KLCoherenceRulesDouble rules;
        rules.setInconsistent(12);
        KLControleurCoherence checker(12, &familyDocument(), false);
        EXPECT_FALSE(checker.isIndividuPrincipalCoherent());
        // The double still fails person 12 after this, yet the answer turns to true and the number
        // of calls stays the same. A verdict must therefore be read before the checker is freed,
        // since a true after it says nothing about the person.
        checker.free();
        const auto asked = rules.calls().size();
        EXPECT_TRUE(checker.isIndividuPrincipalCoherent());
        EXPECT_EQ(rules.calls().size(), asked);
    }
    // Checked outside the block, once the double is destroyed, because it is its end that puts the
    // shared rules back.
    EXPECT_EQ(KLControleurCoherence::rules(), KLCoherenceRuleBase::shared());
}

TEST_F(KLControleurCoherenceTest, QuickModeStopsAtTheFirstFindingAndFullModeListsThemAllInGroupOrder)
{
    const qint64 id = deadBeforeBirthWithAFatherAged12();
    KLControleurCoherence quick(id, &doc(), false);
    EXPECT_FALSE(quick.isIndividuPrincipalCoherent());
    EXPECT_EQ(
        quick.listeIncoherence(), QStringList { QStringLiteral(" - He died 3 years before his birth.\n") });
    quick.free();

    KLControleurCoherence all(id, &doc(), true);
    EXPECT_FALSE(all.isIndividuPrincipalCoherent());
    const QStringList first = all.listeIncoherence();
    // The man's two dates give three of the four findings: the death precedes the birth, the death
    // is an event before the birth, and the birth is an event after the death. The father's age
    // comes last, as his group is asked later.
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first[0], QStringLiteral(" - He died 3 years before his birth.\n"));
    EXPECT_TRUE(first[1].startsWith(QStringLiteral(" - He has an event dated before the birth: ")));
    EXPECT_TRUE(first[2].startsWith(QStringLiteral(" - He has an event dated after the death: ")));
    EXPECT_EQ(first[3], QStringLiteral(" - The father was 12 years old at the birth.\n"));

    // A second check appends its findings after the first's.
    EXPECT_FALSE(all.isPereIndividuPrincipalCoherent());
    // The list grows over the life of the checker and repeats are kept: four findings, then the
    // father's line a second time, make five. The mother's and the unions' questions hold and add
    // nothing. Use a new checker to get the findings of one check alone.
    EXPECT_EQ(all.listeIncoherence(), first + QStringList { first[3] });
    EXPECT_TRUE(all.isMereIndividuPrincipalCoherente());
    EXPECT_TRUE(all.isUnionIndividuPrincipalCoherentes());
    EXPECT_EQ(all.listeIncoherence().size(), 5);
    all.free();
    EXPECT_TRUE(all.listeIncoherence().isEmpty());
}

TEST_F(KLControleurCoherenceTest, AThresholdChangeAppliesAtTheNextCheck)
{
    // He dies at 90 years and 5 months, which is past a limit of 90 but within a limit of 91.
    const qint64 id = person(KLIndividu::kSexeMasculin, ged(1800, 1, 1), ged(1890, 6, 1));
    KLControleurCoherence checker(id, &doc(), false);
    EXPECT_FALSE(checker.isIndividuPrincipalCoherent());
    // The checker is not rebuilt after the change, so the limit has to be read at each check and
    // not once at construction.
    setSetting("KLPrefsAgeMaxiAuDecesHomme", 91);
    EXPECT_TRUE(checker.isIndividuPrincipalCoherent());
    setSetting("KLPrefsAgeMaxiAuDecesHomme", 90);
    EXPECT_FALSE(checker.isIndividuPrincipalCoherent());
    checker.free();
}

TEST_F(KLControleurCoherenceTest, TheYearsPhraseAndTheFindingLines)
{
    using Base = KLObjetComparatorCoherence;
    // Zero and negative counts share one phrase, so a caller need not handle them apart.
    EXPECT_EQ(Base::strNombreAnneeForYear(0), QStringLiteral("less than a year"));
    EXPECT_EQ(Base::strNombreAnneeForYear(-3), QStringLiteral("less than a year"));
    EXPECT_EQ(Base::strNombreAnneeForYear(1), QStringLiteral("1 year"));
    EXPECT_EQ(Base::strNombreAnneeForYear(2), QStringLiteral("2 years"));
    const QString one = Base::getLibelleIncoherenceFormate(QStringLiteral("first %1"), QString());
    EXPECT_EQ(one, QStringLiteral(" - first %1\n"));
    // The second argument is the text so far, and the new line is added after it. The "%1" in that
    // earlier text comes through as typed, since nothing is substituted into it.
    EXPECT_EQ(Base::getLibelleIncoherenceFormate(QStringLiteral("second"), one),
        QStringLiteral(" - first %1\n - second\n"));
}

TEST_F(KLControleurCoherenceTest, ANameHoldingAPlaceholderStaysAsTyped)
{
    const qint64 mere = person(KLIndividu::kSexeFeminin, QStringLiteral("1870"));
    const qint64 child = person(KLIndividu::kSexeMasculin, ged(1900, 6, 15));
    // Chained QString::arg calls would take the "%1" inside the name for a placeholder of the
    // sentence and put the number of days there. From 15 June to 1 September is 15 + 31 + 31 + 1 =
    // 78 days.
    const qint64 sibling
        = person(KLIndividu::kSexeFeminin, ged(1900, 9, 1), {}, QStringLiteral("Rose %1 %2 %3"));
    setParents(child, 0, mere);
    setParents(sibling, 0, mere);
    // Makes sure that the displayed name really carries the placeholders; without them the test
    // would pass for nothing.
    ASSERT_TRUE(nameOf(sibling).contains(QStringLiteral("Rose %1 %2 %3")));
    // The expected line is put together with + and not with arg, which would itself replace the
    // placeholders in the name.
    EXPECT_EQ(findings(child),
        QStringList { QStringLiteral(" - He and a sister, ") + nameOf(sibling)
            + QStringLiteral(", were born only 78 days apart.\n") });
}

TEST_F(KLControleurCoherenceTest, AWorkerThreadChecksWithoutRepairingAMainEvent)
{
    // The stored main birth names an event that is gone: the check takes
    // the person's birth all the same, and writes nothing from a worker.
    const qint64 id = person(KLIndividu::kSexeMasculin, ged(1800, 1, 1), ged(1895, 1, 1));
    seed(QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = 999999, CodeMainEventDeces = 999998 "
                        "WHERE CodeID = %1")
             .arg(id));
    const QStringList before = dumpTable(QStringLiteral("Individus"));
    // Starts as true, the opposite of what is expected, so that a worker that sets nothing makes
    // the test fail.
    bool coherent = true;
    QStringList found;
    std::thread worker([&] {
        // The checker is made, asked, read and freed on the worker. The results are shared by
        // reference without a lock, which holds because the main thread reads them only after
        // join.
        KLControleurCoherence checker(id, &doc(), true);
        coherent = checker.isIndividuPrincipalCoherent();
        found = checker.listeIncoherence();
        checker.free();
    });
    worker.join();
    EXPECT_FALSE(coherent);
    // An age of 95 needs both dates, 1800 and 1895, so this line also shows that the birth and the
    // death were found although both stored references lead nowhere.
    EXPECT_EQ(found, QStringList { QStringLiteral(" - He died at the age of 95 years.\n") });
    // The whole table is compared, so a repaired reference, or any other write to a person, would
    // show.
    EXPECT_EQ(dumpTable(QStringLiteral("Individus")), before);
}

} // namespace
