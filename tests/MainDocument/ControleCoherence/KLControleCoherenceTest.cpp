// What the consistency window shows and does, without the window: the
// image and the text by approval and problems, the approval saved with
// undo at each change, and the change of the file announced at the end
// only when the approval ends other than it began.
#include "MainDocument/ControleCoherence/KLControleCoherence.h"
#include "MainDocument/ControleCoherence/KLCoherenceFixture.h"

#include "Application/KLUndoManager.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLChangeNotices.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Every test builds a KLControleCoherence straight from the document and a person, with no window
// on screen. The notice counter starts in SetUp, so a count read in a test includes all that was
// announced since then unless the test sets it back to zero.
class KLControleCoherenceTest : public KLCoherenceFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the counter below is made over doc().
        KLCoherenceFixture::SetUp();
        notices = std::make_unique<KLChangeNotices>(doc());
    }
    void TearDown() override
    {
        // Released before the base class takes down the fixture that the counter was made over.
        notices.reset();
        KLCoherenceFixture::TearDown();
    }

    // A man whose father was 12 at his birth and his mother 60: two rules
    // of two groups find him inconsistent.
    qint64 twoFailingRules()
    {
        const qint64 id = person(KLIndividu::kSexeMasculin, ged(1900, 5, 1));
        // Both parents are created as call arguments, whose evaluation order C++ leaves open, so
        // either may get the lower CodeID. The tests must not rely on which.
        setParents(id, person(KLIndividu::kSexeMasculin, ged(1888, 1, 1)),
            person(KLIndividu::kSexeFeminin, ged(1840, 1, 1)));
        return id;
    }
    void approve(qint64 id, bool approved)
    {
        // Writes the column by SQL and not through the tested setter, so the starting approval
        // leaves nothing to undo. A failed ASSERT here leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Individus SET FicheCoherente = ? WHERE CodeID = ?"),
            { approved ? 1 : 0, QVariant::fromValue(id) }));
    }
    QString stored(qint64 id)
    {
        // Reads the column back from the database, so that saves and undos are judged by what is
        // stored and not by what the object remembers.
        return scalar(familyConnection(),
            QStringLiteral("SELECT FicheCoherente FROM Individus WHERE CodeID = %1").arg(id));
    }

    std::unique_ptr<KLChangeNotices> notices;
};

// The image is "coherentOui" when the person is approved or has no problem, and "coherentNon" only
// when neither holds. The text ignores the approval: an approved person with two problems still
// shows both lines.
TEST_F(KLControleCoherenceTest, TheImageFollowsTheApprovalOrTheCheckAndTheTextListsEveryProblem)
{
    const QString none
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COHERENCE_AUCUNE_INCOHERENCE"));
    const qint64 consistent = person(KLIndividu::kSexeFeminin, ged(1850, 3, 2), ged(1910, 1, 1));
    const qint64 inconsistent = twoFailingRules();
    // Each finding already ends with a newline, so the expected text is the findings joined with
    // nothing between them.
    const QStringList problems = findings(inconsistent);
    ASSERT_EQ(problems.size(), 2) << "the father's age, then the mother's";
    ASSERT_TRUE(problems[0].startsWith(QStringLiteral(" - ")) && problems[0].endsWith(QLatin1Char('\n')));
    struct Case {
        const char *name;
        qint64 id;
        bool approved;
        const char *image;
        QString text;
    };
    for (const Case &c :
        { Case { "approved with problems", inconsistent, true, "coherentOui", problems.join(QString()) },
            Case { "not approved, no problem", consistent, false, "coherentOui", none },
            Case { "not approved, two failing rules", inconsistent, false, "coherentNon",
                problems[0] + problems[1] },
            Case { "approved, no problem", consistent, true, "coherentOui", none } }) {
        SCOPED_TRACE(c.name);
        // The cases take turns on the same two persons, so each one writes its own approval first
        // and does not depend on the case before it.
        approve(c.id, c.approved);
        // Built after the approval is written, and anew for each case, so that it opens on the
        // state under test.
        const KLControleCoherence etat(&doc(), KLIndividu(c.id, &doc()));
        EXPECT_EQ(etat.descIndi(), nameOf(c.id));
        EXPECT_EQ(etat.imgIncoherence(), QLatin1String(c.image));
        EXPECT_EQ(etat.txtIncoherence(), c.text);
        EXPECT_EQ(etat.isIndiNoteCoherent(), c.approved);
        EXPECT_FALSE(etat.editableNO()) << "the text is not editable";
    }
}

TEST_F(KLControleCoherenceTest, OpeningOnAnApprovedPersonSavesNothing)
{
    const qint64 id = twoFailingRules();
    approve(id, true);
    klEndTurn();
    // Shows that the seeding left nothing to undo; otherwise the same check after the opening
    // would prove nothing.
    ASSERT_FALSE(doc().undoManager()->canUndo());
    KLControleCoherence etat(&doc(), KLIndividu(id, &doc()));
    klEndTurn();
    EXPECT_FALSE(doc().undoManager()->canUndo());
    EXPECT_FALSE(etat.fermer(this)) << "nothing changed";
    EXPECT_EQ(notices->count, 0);
}

TEST_F(KLControleCoherenceTest, EachApprovalIsAnUndoableSaveAndTheEndAnnouncesOnlyAChangedApproval)
{
    const qint64 id = twoFailingRules();
    klEndTurn();
    ASSERT_FALSE(doc().undoManager()->canUndo());

    // Approved then disapproved: two saves, each undone on its own, and
    // nothing announced at the end.
    {
        KLControleCoherence etat(&doc(), KLIndividu(id, &doc()));
        ASSERT_EQ(etat.imgIncoherence(), QStringLiteral("coherentNon"));
        ASSERT_TRUE(etat.setIsIndiNoteCoherent(true).ok());
        EXPECT_EQ(stored(id), QStringLiteral("1"));
        EXPECT_EQ(etat.imgIncoherence(), QStringLiteral("coherentOui")) << "checked again";
        EXPECT_EQ(etat.txtIncoherence(), findings(id).join(QString())) << "the problems stay listed";
        // Ending the turn between the two changes keeps them as separate undo steps. The first
        // undo further down therefore goes back from 0 to 1 only, and the second from 1 to 0.
        klEndTurn();
        ASSERT_TRUE(etat.setIsIndiNoteCoherent(false).ok());
        EXPECT_EQ(stored(id), QStringLiteral("0"));
        EXPECT_EQ(etat.imgIncoherence(), QStringLiteral("coherentNon"));
        klEndTurn();
        // The approval began at 0, went to 1 and came back to 0. The closing compares the end with
        // the beginning and does not count the saves between, so it returns false.
        EXPECT_FALSE(etat.fermer(this));
        EXPECT_EQ(notices->count, 0) << "the approval is back to what it was";
    }
    doc().undoManager()->undo();
    EXPECT_EQ(stored(id), QStringLiteral("1")) << "the disapproval undone";
    doc().undoManager()->undo();
    EXPECT_EQ(stored(id), QStringLiteral("0")) << "then the approval";
    klEndTurn();
    // Drops whatever the undos may have announced, so that the count of 1 expected at the end
    // belongs to the closing alone.
    notices->count = 0;

    // Approved once: announced once, at the end.
    KLControleCoherence etat(&doc(), KLIndividu(id, &doc()));
    // The two undos left 0 in the database, so this new object begins unapproved and a single
    // approval is enough to make its end differ from its beginning.
    ASSERT_TRUE(etat.setIsIndiNoteCoherent(true).ok());
    klEndTurn();
    EXPECT_EQ(notices->count, 0) << "nothing before the end";
    EXPECT_TRUE(etat.fermer(this));
    EXPECT_EQ(notices->count, 1);
    EXPECT_EQ(KLIndividu(id, &doc()).ficheCoherente(), true);
}

} // namespace
