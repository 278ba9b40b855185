// The consistency checker's contract: without a rule base every question
// holds; with one, each question asks its own group, the whole check stops at
// the first failing group, and a freed checker asks nothing more.
#include "Doublons/KLControleurCoherence.h"
#include "support/KLCoherenceRulesDouble.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

class KLControleurCoherenceTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
};

using Group = KLControleurCoherence::Group;

TEST_F(KLControleurCoherenceTest, WithoutRulesEveryQuestionHolds)
{
    KLControleurCoherence checker(12, &familyDocument(), false);
    EXPECT_TRUE(checker.isIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.isEnfantsIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.isUnionIndividuPrincipalCoherentes());
    EXPECT_TRUE(checker.isPereIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.isMereIndividuPrincipalCoherente());
}

TEST_F(KLControleurCoherenceTest, EachQuestionAsksItsGroupAndTheWholeCheckStopsAtTheFirstFailure)
{
    KLCoherenceRulesDouble rules;
    rules.setFailing(12, Group::Pere);
    KLControleurCoherence checker(12, &familyDocument(), false);
    EXPECT_TRUE(checker.isEnfantsIndividuPrincipalCoherent());
    EXPECT_TRUE(checker.isMereIndividuPrincipalCoherente());
    EXPECT_FALSE(checker.isPereIndividuPrincipalCoherent());
    EXPECT_FALSE(checker.isIndividuPrincipalCoherent());
    const auto calls = rules.calls();
    ASSERT_EQ(calls.size(), 3 + 4); // the three questions, then Individu, Unions, Enfants, Pere
    EXPECT_EQ(calls.last().group, Group::Pere);

    // Another person is judged on its own.
    KLControleurCoherence other(13, &familyDocument(), true);
    EXPECT_TRUE(other.isIndividuPrincipalCoherent());

    // The verdict follows the rules at the moment of the question.
    rules.setFailing(12, Group::Pere, false);
    EXPECT_TRUE(checker.isIndividuPrincipalCoherent());
}

TEST_F(KLControleurCoherenceTest, AFreedCheckerAsksNothingAndTheRulesGoBackAfterTheDouble)
{
    {
        KLCoherenceRulesDouble rules;
        rules.setInconsistent(12);
        KLControleurCoherence checker(12, &familyDocument(), false);
        EXPECT_FALSE(checker.isIndividuPrincipalCoherent());
        checker.free();
        const auto asked = rules.calls().size();
        EXPECT_TRUE(checker.isIndividuPrincipalCoherent());
        EXPECT_EQ(rules.calls().size(), asked);
    }
    EXPECT_EQ(KLControleurCoherence::rules(), nullptr);
}

} // namespace
