// The merge row: its first proposal, its clicks and its refresh.
#include "Doublons/KLFusionLigne.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Dates/KLDate.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Bits that combine with |, so Concat | Linkable is 6 and rowOf picks each bit out again with &.
// Lockable lets the first proposal lock the row, as the "equal lockable" case expects, while
// Locked hands the row over already locked.
enum Flag { None = 0, Lockable = 1, Concat = 2, Linkable = 4, Locked = 8 };

// One line of the table: the first four data fields, from kvc to b, build the row, and the others
// hold the state expected right after loadInitial. The name only labels a failure.
struct Proposal {
    const char *name;
    const char *kvc;
    int flags;
    QString a;
    QString b;
    bool selA;
    bool selB;
    // In these cases a side starts as 1 or 3; the value 2 shows up only after a click has dropped
    // a side. A side may be 1 without being selected: "equal lockable" selects A alone yet expects
    // 1 on both sides.
    int typeA;
    int typeB;
    // 0 is expected where the two sides disagree and nothing is taken yet, 3 in the other cases,
    // even when both texts are absent.
    int typeR;
    QString result;
    bool locked;
    bool linked;
};

// Sets the flags and texts but does not call loadInitial, so a test can still attach objects
// before the first proposal is made.
KLFusionLigne rowOf(const char *kvc, int flags, const QString &a, const QString &b)
{
    KLFusionLigne ligne(nullptr);
    ligne.setStrKVC(QLatin1String(kvc));
    ligne.setIsLockable(flags & Lockable);
    ligne.setIsConcatenable(flags & Concat);
    ligne.setIsLinkable(flags & Linkable);
    ligne.setIsLocked(flags & Locked);
    // A null text skips the setter, which leaves the side as the constructor made it. A text that
    // is empty but not null is still handed over, so the two ways of having no text are both
    // exercised.
    if (!a.isNull())
        ligne.setStrIndiA(a);
    if (!b.isNull())
        ligne.setStrIndiB(b);
    return ligne;
}

// Default-constructed, hence null, which is what rowOf tests for.
const QString kNone;

TEST(KLFusionLigneTest, TheFirstProposalFollowsTheTextsAndFlags)
{
    // Two texts of 801 characters that differ only in the last one. The expected result is the
    // first 800 plus a space and an ellipsis, and the row is expected to lock as equal, so the
    // comparison has to see the shortened texts.
    const QString long1 = QString(800, QLatin1Char('x')) + QLatin1Char('a');
    const QString long2 = QString(800, QLatin1Char('x')) + QLatin1Char('b');
    const QString cut = QString(800, QLatin1Char('x')) + QStringLiteral(" \u2026");
    // With Concat the key chooses the way of joining: "surnom" gives "Marc - Paul", while
    // "prenoms" merges name by name and drops repeats. There each name is followed by a space,
    // hence the trailing one in "Luc Paul ". A part in parentheses goes last with a space of its
    // own, hence the two spaces in "Marie Louise  (Mimi)".
    const Proposal cases[] = {
        { "equal lockable", "codeNom", Lockable, "Dupont", "Dupont", true, false, 1, 1, 3, "Dupont", true,
            false },
        { "equal plain", "x", None, "a", "a", true, false, 3, 3, 3, "a", false, false },
        { "conflict", "x", None, "a", "b", false, false, 3, 3, 0, "", false, false },
        { "A only", "x", None, "a", "", true, false, 1, 3, 3, "a", false, false },
        { "B only", "x", Lockable, kNone, "b", false, true, 3, 1, 3, "b", false, false },
        { "both absent", "x", None, kNone, kNone, false, false, 3, 3, 3, "", false, false },
        { "joined", "surnom", Concat, "Marc", "Paul", true, true, 1, 1, 3, "Marc - Paul", false, false },
        { "joined one side", "surnom", Concat, "Marc", "", true, false, 1, 3, 3, "Marc", false, false },
        { "first names", "prenoms", Concat, "Luc", "Luc Paul", true, true, 1, 1, 3, "Luc Paul ", false,
            false },
        { "first names both", "prenoms", Concat, "Luc Marc", "Luc Paul", true, true, 1, 1, 3,
            "Luc Marc Paul ", false, false },
        { "comments", "prenoms", Concat, "Marie (Mimi)", "Marie Louise", true, true, 1, 1, 3,
            "Marie Louise  (Mimi)", false, false },
        { "linkable equal", "profession", Concat | Linkable, "Forgeron", "Forgeron", true, true, 1, 1, 3,
            "Forgeron", false, true },
        { "801 characters", "x", Lockable, long1, long2, true, false, 1, 1, 3, cut, true, false },
    };
    for (const Proposal &c : cases) {
        SCOPED_TRACE(c.name);
        // A new row for each case, because loadInitial changes the selection, the lock and the
        // link of the row it runs on.
        KLFusionLigne ligne = rowOf(c.kvc, c.flags, c.a, c.b);
        ligne.loadInitial();
        EXPECT_EQ(ligne.indiASelected(), c.selA);
        EXPECT_EQ(ligne.indiBSelected(), c.selB);
        EXPECT_EQ(ligne.cellTypeA(), c.typeA);
        EXPECT_EQ(ligne.cellTypeB(), c.typeB);
        EXPECT_EQ(ligne.cellTypeR(), c.typeR);
        EXPECT_EQ(ligne.strIndiR(), c.result);
        EXPECT_EQ(ligne.isLocked(), c.locked);
        EXPECT_EQ(ligne.isLinkedAB(), c.linked);
    }
}

TEST(KLFusionLigneTest, ALockedRowTakesTheSidesThatHaveAnObject)
{
    // The texts differ and the Lockable bit is absent, so the lock comes from the caller and not
    // from a comparison. Both sides are still taken, and the result shows B's text.
    KLFusionLigne ligne = rowOf("codeIDUnion", Locked, QStringLiteral("S"), QStringLiteral("T"));
    ligne.setObjectA(std::make_shared<KLIndividu>());
    ligne.setObjectB(std::make_shared<KLIndividu>());
    ligne.loadInitial();
    EXPECT_TRUE(ligne.indiASelected() && ligne.indiBSelected());
    EXPECT_EQ(ligne.strIndiR(), QStringLiteral("T"));
    ligne.clicInCellWithColumnIdentifier(QStringLiteral("indiA"));
    EXPECT_TRUE(ligne.indiASelected()) << "a locked row ignores clicks";
}

TEST(KLFusionLigneTest, ParentRowsCompareTheParentsOfTheTwoIndividuals)
{
    // A father id of 0 stands for no father, and the matching text is then left null.
    struct Case {
        qint64 pereA, pereB;
        bool selA, selB, linked;
        int typeR;
        QString result;
    };
    const Case cases[] = {
        { 10, 10, true, true, true, 3, "P" },
        { 10, 11, false, false, false, 0, "P" },
        { 10, 0, true, false, false, 3, "P" },
        { 0, 11, false, true, false, 3, "Q" },
    };
    for (const Case &c : cases) {
        // Packs both ids into one number for the failure trace: fathers 10 and 11 give 1011.
        SCOPED_TRACE(c.pereA * 100 + c.pereB);
        auto a = std::make_shared<KLIndividu>();
        auto b = std::make_shared<KLIndividu>();
        a->setCodePere(c.pereA);
        b->setCodePere(c.pereB);
        // The texts are "P" and "Q" even when both ids are 10, so the linked case passes only if
        // the ids are compared and not the texts. With 10 and 11 the row is in conflict, yet it
        // shows "P", unlike the plain conflict above, whose result is blank.
        KLFusionLigne ligne = rowOf("codePere", Lockable, c.pereA ? QStringLiteral("P") : kNone,
            c.pereB ? QStringLiteral("Q") : kNone);
        ligne.setObjectA(a);
        ligne.setObjectB(b);
        ligne.loadInitial();
        EXPECT_EQ(ligne.indiASelected(), c.selA);
        EXPECT_EQ(ligne.indiBSelected(), c.selB);
        EXPECT_EQ(ligne.isLinkedAB(), c.linked);
        EXPECT_EQ(ligne.cellTypeR(), c.typeR);
        EXPECT_EQ(ligne.strIndiR(), c.result);
    }
    // The same father: a click on either side drops both.
    auto a = std::make_shared<KLIndividu>();
    a->setCodePere(10);
    KLFusionLigne ligne = rowOf("codePere", Lockable, QStringLiteral("P"), QStringLiteral("P"));
    // One person serves both sides, which makes the father ids equal and the first proposal linked
    // with both sides taken.
    ligne.setObjectA(a);
    ligne.setObjectB(a);
    ligne.loadInitial();
    ligne.clicInCellWithColumnIdentifier(QStringLiteral("indiB"));
    EXPECT_FALSE(ligne.indiASelected() || ligne.indiBSelected());
    EXPECT_EQ(ligne.strIndiR(), QString());
    EXPECT_EQ(ligne.cellTypeA(), 2);
}

TEST(KLFusionLigneTest, ClicksMoveBetweenTheSides)
{
    // A conflict: a click on A takes A and the conflict mark goes.
    KLFusionLigne conflict = rowOf("x", None, QStringLiteral("a"), QStringLiteral("b"));
    // Clicks work on the state left by the first proposal, so loadInitial has to come before them.
    conflict.loadInitial();
    conflict.clicInCellWithColumnIdentifier(QStringLiteral("indiA"));
    EXPECT_TRUE(conflict.indiASelected());
    EXPECT_FALSE(conflict.indiBSelected());
    EXPECT_EQ(conflict.strIndiR(), QStringLiteral("a"));
    EXPECT_EQ(conflict.cellTypeA(), 1);
    // The side not taken is now 2, where it was 3 while the conflict stood.
    EXPECT_EQ(conflict.cellTypeB(), 2);
    EXPECT_EQ(conflict.cellTypeR(), 3);
    // A click on the taken side switches to the other one.
    conflict.clicInCellWithColumnIdentifier(QStringLiteral("indiA"));
    EXPECT_EQ(conflict.strIndiR(), QStringLiteral("b"));
    // The result column and an empty side take no click.
    conflict.clicInCellWithColumnIdentifier(QStringLiteral("indiR"));
    EXPECT_EQ(conflict.strIndiR(), QStringLiteral("b"));
    KLFusionLigne oneSide = rowOf("x", None, QStringLiteral("a"), QString());
    oneSide.loadInitial();
    oneSide.clicInCellWithColumnIdentifier(QStringLiteral("indiB"));
    EXPECT_TRUE(oneSide.indiASelected());
    // A click on the only side leaves nothing taken.
    oneSide.clicInCellWithColumnIdentifier(QStringLiteral("indiA"));
    EXPECT_FALSE(oneSide.indiASelected() || oneSide.indiBSelected());
    EXPECT_EQ(oneSide.strIndiR(), QString());

    // Joined texts: each click takes or drops its own side.
    KLFusionLigne joined = rowOf("surnom", Concat, QStringLiteral("Marc"), QStringLiteral("Paul"));
    // Both sides start taken, so the first click on A drops it and leaves "Paul". In the conflict
    // row above, the same click on a taken side moved the choice to B instead.
    joined.loadInitial();
    joined.clicInCellWithColumnIdentifier(QStringLiteral("indiA"));
    EXPECT_EQ(joined.strIndiR(), QStringLiteral("Paul"));
    EXPECT_EQ(joined.cellTypeA(), 2);
    joined.clicInCellWithColumnIdentifier(QStringLiteral("indiB"));
    EXPECT_EQ(joined.strIndiR(), QString());
    joined.clicInCellWithColumnIdentifier(QStringLiteral("indiA"));
    joined.clicInCellWithColumnIdentifier(QStringLiteral("indiB"));
    // Getting the joined text back after the result was emptied shows that the row keeps the text
    // of each side while clicks rebuild the result.
    EXPECT_EQ(joined.strIndiR(), QStringLiteral("Marc - Paul"));
}

TEST(KLFusionLigneTest, DateRowsCompareAsDisplayedAndKeepTheirPhrases)
{
    // The sides are given as GEDCOM phrases, and loadInitial replaces them with the displayed
    // text.
    KLFusionLigne ligne
        = rowOf("dateGed", Lockable, QStringLiteral("3 MAR 1850"), QStringLiteral("ABT 1850"));
    ligne.loadInitial();
    // Computed with the converter itself, so the test does not depend on the wording or language
    // of displayed dates.
    const QString shownA = KLDate::dateTextFromGedcom(QStringLiteral("3 MAR 1850"), 7, false, false);
    EXPECT_EQ(ligne.strIndiA(), shownA);
    EXPECT_EQ(ligne.cellTypeR(), 0);
    // A second proposal (a group taken again) converts from the phrases,
    // not from the texts already shown.
    ligne.loadInitial();
    EXPECT_EQ(ligne.strIndiA(), shownA);
    EXPECT_EQ(ligne.strIndiB(), KLDate::dateTextFromGedcom(QStringLiteral("ABT 1850"), 7, false, false));

    KLFusionLigne same
        = rowOf("dateGed", Lockable, QStringLiteral("3 MAR 1850"), QStringLiteral("3 MAR 1850"));
    same.loadInitial();
    EXPECT_TRUE(same.isLocked());
}

TEST(KLFusionLigneTest, JoiningTexts)
{
    // No loadInitial here: fusionStrings works on its two arguments and touches the row only to
    // set the link.
    KLFusionLigne ligne(nullptr);
    EXPECT_EQ(ligne.fusionStrings(QString(), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(ligne.fusionStrings(QStringLiteral("a"), QString()), QStringLiteral("a"));
    EXPECT_EQ(ligne.fusionStrings(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a - b"));
    EXPECT_EQ(ligne.fusionStrings(QStringLiteral("a"), QStringLiteral("a")), QStringLiteral("a"));
    // The equal texts just joined did not link the row, because it was not linkable yet.
    EXPECT_FALSE(ligne.isLinkedAB());
    ligne.setIsLinkable(true);
    // Called for its effect on the link; the returned text was checked above.
    ligne.fusionStrings(QStringLiteral("a"), QStringLiteral("a"));
    EXPECT_TRUE(ligne.isLinkedAB());
    // A name between straight quotes stays one piece.
    EXPECT_EQ(KLFusionLigne::fusionPrenoms(QStringLiteral("\"Jean\" Marie"), QStringLiteral("Marie Jean")),
        QStringLiteral("\"Jean\" Marie Jean "));
}

} // namespace
