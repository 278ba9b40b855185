/*
 * Checks the ancestor tree's controller on a seeded family file, with a fake view in place of a
 * real one. A test loads a centre person through the document's navigation, the tree refills its
 * boxes and passes a layout to the view, and the test compares both with the Sosa numbering of the
 * family. Drops, clicks and arrows go the other way: they are sent to the tree, then looked for in
 * the navigation or the database. The number of generations comes from a user default shared by
 * the whole process, so it is cleared after each test.
 */
#include "MainDocument/ArbreDyn/KLGestionArbreDyn.h"

#include "MainDocument/ArbreDyn/KLArbreDynFamily.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <QMimeData>
#include <QSet>

#include <memory>

using namespace KLArbreDynLayout;

namespace
{

// A view with a fixed size and 6 units per character, so that layouts do not depend on fonts or a
// screen. It keeps just the latest layout.
class FakeVue : public KLArbreDynVue
{
public:
    QSizeF taille() const override { return { 1010, 710 }; }
    qreal largeurTexteLien(const QString &text) const override { return 6.0 * text.size(); }
    void appliqueLayout(const Result &layout) override
    {
        ++applied;
        last = layout;
    }
    void redessine() override { }
    void imprime(std::function<void()> done) override
    {
        // Counted before done() runs, since that callback may put the links back. Calling done()
        // at once lets a test check the result as soon as printArbreDynamique returns.
        printedLinks = last.liens.size();
        done();
    }
    int applied = 0;
    Result last;
    // -1 means nothing was printed, which 0, a print without links, must not be confused with.
    qsizetype printedLinks = -1;
};

class KLGestionArbreDynTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(klArbreDynFamily());
        // Built last, on a document that is already open and seeded. It receives the address of
        // vue, which therefore has to outlive it.
        tree = std::make_unique<KLGestionArbreDyn>(familyDocument(), &vue);
    }
    void TearDown() override
    {
        // The tree goes before the base fixture takes down the document it was built on.
        tree.reset();
        // Without this, a setting of 2 would leave later tests with 63 boxes where they count on
        // the default 15.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLArbreDynNbGen"));
        KLShippedFamilyFileFixture::TearDown();
    }
    void setGenerations(qint64 setting)
    {
        KLUserDefaults::standardUserDefaults().setInteger(setting, QStringLiteral("KLArbreDynNbGen"));
    }
    KLIndiNavigation &nav() { return *familyDocument().navigation(); }
    // Three answers: -1 when the box is not shown, 0 when it is shown but empty, otherwise the
    // identifier of its person.
    qint64 boxID(int j) const { return tree->indi(j) ? tree->indi(j)->codeID() : -1; }
    // Builds a payload of a person's identifier and a document's path. An empty path stands for
    // this document, so only a drag from elsewhere has to name one.
    std::unique_ptr<QMimeData> drag(const QString &type, qint64 codeID, const QString &path = {})
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(type,
            KLIndividuDrag::encode(
                QString::number(codeID), path.isEmpty() ? familyDocument().packagePath() : path));
        return data;
    }

    FakeVue vue;
    std::unique_ptr<KLGestionArbreDyn> tree;
};

} // namespace

TEST_F(KLGestionArbreDynTest, LayoutBeforeTheFirstLoadDoesNothing)
{
    tree->positionneCases();
    tree->printArbreDynamique();
    EXPECT_EQ(vue.applied, 0);
    EXPECT_EQ(tree->nbGenerations(), 0);
    EXPECT_FALSE(tree->indi(0));
    EXPECT_TRUE(tree->traceTraits().isEmpty());
}

TEST_F(KLGestionArbreDynTest, LoadingAgreesWithSosaNumbersForEachSetting)
{
    // Settings 0, 1 and 2 give 4, 5 and 6 generations. Values outside that range are held to its
    // ends: 9 gives 6 and -1 gives 4.
    const std::pair<qint64, int> settings[] = { { 0, 4 }, { 1, 5 }, { 2, 6 }, { 9, 6 }, { -1, 4 } };
    for (const auto &[setting, generations] : settings) {
        SCOPED_TRACE(setting);
        setGenerations(setting);
        // The same person is loaded on each pass, so the tree has to read the setting again even
        // when the centre does not change.
        nav().loadPCWithCodeID(101, false);
        ASSERT_EQ(tree->nbGenerations(), generations);
        EXPECT_EQ(tree->position1(), 101);
        // Each generation doubles the one before: 4 generations take 1 + 2 + 4 + 8 = 15 boxes, and
        // 6 take 63.
        const int shown = nbCasesForGenerations(generations);
        for (int j = 0; j < kNbCases; ++j) {
            SCOPED_TRACE(j);
            if (j < shown) {
                // Box j holds Sosa j + 1. The father of Sosa n is 2n and the mother 2n + 1, so the
                // parents of box j are boxes 2j + 1 and 2j + 2.
                EXPECT_EQ(boxID(j), sosaOracle(j + 1));
                EXPECT_EQ(tree->generation(j), generationOfCase(j));
            } else {
                EXPECT_EQ(boxID(j), -1);
            }
        }
        // Laid out to the same number of generations.
        EXPECT_EQ(vue.last.nbGenerations, generations);
        EXPECT_TRUE(vue.last.cases[shown - 1].isValid());
        if (shown < kNbCases) {
            EXPECT_TRUE(vue.last.cases[shown].isNull());
        }
    }
}

TEST_F(KLGestionArbreDynTest, ArrowsAndLinksFollowTheLoadedPersons)
{
    setGenerations(2);
    nav().loadPCWithCodeID(101, false);
    // A copy, because moving the centre below replaces vue.last while the arrows of this first
    // layout are still needed.
    const Result layout = vue.last;
    ASSERT_FALSE(layout.fleches.isEmpty());
    // Back to the only child.
    EXPECT_EQ(layout.fleches.first().index, 0);
    EXPECT_EQ(layout.fleches.first().tag, 100);
    // Forward from every reached ancestor of the sixth generation (all of
    // them have parents in the file).
    QList<qint64> forward;
    for (const Fleche &fleche : layout.fleches.mid(1))
        forward << fleche.tag;
    QList<qint64> expected;
    // Boxes 31 to 62 are Sosa 32 to 63, the sixth generation. Ancestors missing from the file give
    // 0 and get no arrow.
    for (int j = 31; j < 63; ++j)
        if (sosaOracle(j + 1) != 0)
            expected << sosaOracle(j + 1);
    EXPECT_EQ(forward, expected);

    // Links where a present person misses a parent: the mother of Sosa 2
    // (box 4), the father of Sosa 6 (box 11), the mother of Sosa 16 (box 32).
    QList<int> liens;
    for (const Lien &lien : layout.liens)
        liens << lien.caseIndex;
    // By the numbering, the mother of Sosa 2 is Sosa 5 in box 4, the father of Sosa 6 is Sosa 12
    // in box 11, and the mother of Sosa 16 is Sosa 33 in box 32.
    EXPECT_EQ(liens, (QList<int> { 4, 11, 32 }));
    EXPECT_TRUE(tree->isLienShown(4));
    EXPECT_FALSE(tree->isLienShown(9)); // empty, and so is its child

    // An arrow moves the centre person, whose ancestors then fill the tree.
    tree->boutDeBranche(layout.fleches.last().tag);
    EXPECT_EQ(nav().indiCentralID(), layout.fleches.last().tag);
    EXPECT_EQ(tree->position1(), nav().indiCentralID());
    // After a tag of 0, which names nobody, the tree and the navigation must still agree on the
    // centre.
    tree->boutDeBranche(0);
    EXPECT_EQ(tree->position1(), nav().indiCentralID());
}

TEST_F(KLGestionArbreDynTest, NoCentrePersonShowsEmptyBoxesWithoutArrowsOrLinks)
{
    tree->changePC();
    EXPECT_EQ(tree->position1(), 0);
    for (int j = 0; j < 15; ++j)
        EXPECT_EQ(boxID(j), 0) << j;
    EXPECT_TRUE(vue.last.fleches.isEmpty());
    EXPECT_TRUE(vue.last.liens.isEmpty());
    // Every box but the centre is joined to its child, empty or not: 15 - 1 = 14 lines.
    EXPECT_EQ(tree->traceTraits().size(), 14);
}

TEST_F(KLGestionArbreDynTest, DropsByBoxSexAndDocument)
{
    nav().loadPCWithCodeID(101, false);
    const QString favori = KLIndividuDrag::kTypeFavori;
    const QString indis = KLIndividuDrag::kTypePaletteIndis;
    const QString liens = KLIndividuDrag::kTypePaletteLiens;
    const QString arbre = KLGestionArbreDyn::kTypeArbreDynamique;
    const QString other = root.filePath("Autre.kinloom");
    struct Row {
        int box;
        QString type;
        qint64 codeID;
        QString path;
        bool accepted;
    };
    // Beyond the centre, a drop needs an empty box whose child is present. Odd boxes are fathers
    // and even ones mothers, and an unknown sex fits both. The child of box j is box (j - 1) / 2:
    // box 4 leads to box 1, which is filled, but box 20 leads to box 9, which is empty.
    const Row rows[] = {
        { 0, favori, kHomme, {}, true },
        { 0, favori, kHomme, other, false }, // another document's person
        { 0, arbre, 104, {}, true }, // a box dragged onto the centre
        { 3, arbre, 104, {}, false }, // ... and anywhere else
        { 3, indis, kHomme, {}, false }, // a box that holds a person
        { 4, indis, kHomme, {}, false }, // a man as a mother
        { 4, indis, kFemme, {}, true },
        { 4, liens, kInconnu, {}, true },
        { 4, arbre, kFemme, {}, false },
        { 11, favori, kFemme, {}, false }, // a woman as a father
        { 11, favori, kHomme, {}, true },
        { 11, favori, kInconnu, {}, true },
        { 4, indis, 0, {}, false },
        { 4, indis, 99999, {}, false }, // nobody of that identifier
        { 20, indis, kFemme, {}, false }, // empty, and so is its child
        { 40, indis, kFemme, {}, false }, // not shown
        { -1, indis, kFemme, {}, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QStringLiteral("box %1 %2 %3").arg(row.box).arg(row.type).arg(row.codeID).toStdString());
        EXPECT_EQ(tree->validateDrop(row.box, drag(row.type, row.codeID, row.path).get()), row.accepted);
    }
    // Data of none of the types, and no data at all.
    QMimeData text;
    text.setText("101");
    EXPECT_FALSE(tree->validateDrop(0, &text));
    EXPECT_FALSE(tree->validateDrop(0, nullptr));
    // Only two texts make a payload.
    QMimeData three;
    // The type is a known one here, but the bytes do not decode to a payload.
    three.setData(favori, "not a list");
    EXPECT_FALSE(tree->validateDrop(0, &three));
}

TEST_F(KLGestionArbreDynTest, DropOnAMissingParentLinksItAndOnTheCentreMovesThere)
{
    nav().loadPCWithCodeID(101, false);
    // didDrop refuses a man as a mother by itself, with no validateDrop before it, and the stored
    // mother stays 0.
    EXPECT_FALSE(tree->didDrop(4, drag(KLIndividuDrag::kTypePaletteIndis, kHomme).get()));
    EXPECT_EQ(scalar(familyConnection(), "SELECT CodeMere FROM Individus WHERE CodeID = 102"), "0");

    EXPECT_TRUE(tree->didDrop(4, drag(KLIndividuDrag::kTypePaletteIndis, kFemme).get()));
    klEndTurn();
    EXPECT_EQ(scalar(familyConnection(), "SELECT CodeMere FROM Individus WHERE CodeID = 102"),
        QString::number(kFemme));
    EXPECT_FALSE(familyDocument().didLinkExistingIndi());
    // The centre is loaded again so that box 4 is filled from the link just stored.
    nav().loadPCWithCodeID(101, true);
    EXPECT_EQ(boxID(4), kFemme);

    EXPECT_TRUE(tree->didDrop(0, drag(KLGestionArbreDyn::kTypeArbreDynamique, 104).get()));
    EXPECT_EQ(nav().indiCentralID(), 104);
    EXPECT_EQ(boxID(0), 104);
}

TEST_F(KLGestionArbreDynTest, ClicksMenuAndSummaryAfterACreation)
{
    nav().loadPCWithCodeID(101, false);
    auto recorder = std::make_unique<KLSummaryRecorder>(familyDocument().fileURL());
    // A reference into the recorder, not to be used after recorder.reset() below.
    QList<qint64> &shown = recorder->shown;

    // A click shows the summary of the person in the box and leaves the centre where it was.
    tree->clicSurCase(3);
    EXPECT_EQ(shown, (QList<qint64> { 104 }));
    EXPECT_EQ(nav().indiCentralID(), 101);

    // The next load shows the person of the box whose parent was asked for,
    // once.
    shown.clear();
    // Box 2 is Sosa 3, person 103. The index falls back to 0 once used, so the second changePC
    // shows nobody.
    tree->setIndexToDisplayAfterSaisie(2);
    tree->changePC();
    EXPECT_TRUE(shown.contains(103));
    EXPECT_EQ(tree->indexToDisplayAfterSaisie(), 0);
    shown.clear();
    tree->changePC();
    EXPECT_TRUE(shown.isEmpty());
    recorder.reset();

    // "Place at position 1" for anyone but the centre person.
    tree->setCurrentIndiID(101);
    EXPECT_FALSE(tree->offrePlacerPosition1());
    tree->setCurrentIndiID(106);
    EXPECT_TRUE(tree->offrePlacerPosition1());
    tree->afficherEnPC();
    EXPECT_EQ(nav().indiCentralID(), 106);

    EXPECT_TRUE(tree->canDragCase(0));
    // Box 62 is the last of the 63, well past the 15 shown by default.
    EXPECT_FALSE(tree->canDragCase(62)); // not shown
}

TEST_F(KLGestionArbreDynTest, PrintingHidesTheLinksAndLayoutBringsThemBack)
{
    nav().loadPCWithCodeID(101, false);
    // Without links to begin with, the count of 0 at printing would prove nothing.
    ASSERT_FALSE(vue.last.liens.isEmpty());
    tree->printArbreDynamique();
    EXPECT_EQ(vue.printedLinks, 0);
    EXPECT_FALSE(vue.last.liens.isEmpty());
}
