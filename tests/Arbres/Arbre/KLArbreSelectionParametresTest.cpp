// Box parameters of a selection: one undo step for a change over several
// boxes, the values the selected boxes share, and which codes rebuild the
// tree or only redraw it.
#include "Arbres/Cases/KLArbreTraitView.h"
#include "KLArbreSelectionFixture.h"

#include <QColor>

#include <functional>

namespace
{

// A tree that counts its rebuilds.
class CountingArbre : public KLArbre
{
public:
    using KLArbre::KLArbre;
    // The call is counted and then passed on to the base, so the tree still rebuilds as it would
    // without the counter. `lastChanges` keeps only the size of the latest list, which is 20 after
    // a change over 20 boxes.
    void construireArbreApresChangement(const QVariantList &changes) override
    {
        ++rebuilds;
        lastChanges = changes.size();
        KLArbre::construireArbreApresChangement(changes);
    }
    int rebuilds = 0;
    qsizetype lastChanges = 0;
};

// A person box that counts the drops of its drawing cache.
class CountingBox : public KLFixedBox
{
public:
    using KLFixedBox::KLFixedBox;
    // The base is not called, so a drop is counted and nothing else happens.
    void removeCache() override { ++cacheDrops; }
    int cacheDrops = 0;
};

// Replaces the plain tree of the base fixture with one that counts its rebuilds.
class KLArbreSelectionParametresTest : public KLArbreSelectionFixture
{
protected:
    void SetUp() override
    {
        KLArbreSelectionFixture::SetUp();
        // A copy is taken while the base fixture's tree still exists, so the counting tree gets
        // the same type and print factor.
        KLArbreInfo infos = tree->infos();
        auto counting = std::make_unique<CountingArbre>(&controller, &host, infos);
        // `tree` is held as a `KLArbre`, which has no counters, so this raw pointer keeps them
        // within reach. It is valid as long as `tree` is not replaced.
        counted = counting.get();
        tree = std::move(counting);
        // The undo grouping, the modifiers reader and the row builder were set up on the tree just
        // replaced, so all three are set up again for the new one.
        tree->undoer()->setGroupsByEvent(false);
        tree->selection()->setModifiersReader([this] { return modifiers; });
        rows = std::make_unique<KLLayoutTreeBuilder>(*tree);
    }

    // Puts n boxes side by side in row 1 with ids from 2, each 10 wide and 10 apart. For n = 3 the
    // ids are 2, 3 and 4 at x = 0, 20 and 40.
    QList<KLFixedBox *> boxes(int n)
    {
        QList<KLFixedBox *> made;
        for (int i = 0; i < n; ++i)
            made << box(1, 2 + i, QRectF(20 * i, 0, 10, 10));
        finish();
        return made;
    }
    void selectAll() { selection().selectAllCases(); }
    // The box must have an appearance, because the pointer is used unchecked.
    QColor fill(KLArbreCaseView *b) const { return b->apparence()->couleurFond(); }

    CountingArbre *counted = nullptr;
};

TEST_F(KLArbreSelectionParametresTest, OneChangeOverThreeBoxesIsOneUndoStep)
{
    const auto three = boxes(3);
    three[0]->apparence()->setCouleurFond(Qt::red);
    three[1]->apparence()->setCouleurFond(Qt::red);
    three[2]->apparence()->setCouleurFond(Qt::blue);
    selectAll();
    // Key -1 holds the number of selected boxes. A code whose values differ is left out, so red,
    // red and blue give no entry for the fill, code 2.
    const auto common = selection().dicValeursCommunes();
    EXPECT_EQ(common.value(-1).toLongLong(), 3);
    EXPECT_FALSE(common.contains(2));

    tree->changeParametreCase(2, QColor(Qt::green));
    for (KLFixedBox *b : three)
        EXPECT_EQ(fill(b), QColor(Qt::green));
    EXPECT_EQ(selection().dicValeursCommunes().value(2).value<QColor>(), QColor(Qt::green));

    // A single undo must give each box its own former colour, not one colour for all. The empty
    // stack afterwards proves that three boxes made one step.
    undoer().undo();
    EXPECT_EQ(fill(three[0]), QColor(Qt::red));
    EXPECT_EQ(fill(three[1]), QColor(Qt::red));
    EXPECT_EQ(fill(three[2]), QColor(Qt::blue));
    EXPECT_FALSE(undoer().canUndo());
    EXPECT_EQ(controller.undoNotices, 1);
    undoer().redo();
    for (KLFixedBox *b : three)
        EXPECT_EQ(fill(b), QColor(Qt::green));
    EXPECT_EQ(controller.undoNotices, 2);
}

TEST_F(KLArbreSelectionParametresTest, EveryKindOfCodeGivesEachBoxItsOwnFormerValueBack)
{
    using Set = std::function<void(KLArbreCaseView &, const QVariant &)>;
    using Read = std::function<QVariant(const KLArbreCaseView &)>;
    // One kind of setting: its code, three values, and direct access to the box's value.
    struct Row {
        int code;
        // Boxes 0 and 2 hold a, box 1 holds b; the change sets c.
        QVariant a, b, c;
        // Writes straight into the box, past the undo manager, so the starting values leave no
        // step behind.
        Set set;
        Read read;
    };
    const Row rows[] = {
        { 2, QColor(Qt::red), QColor(Qt::blue), QColor(Qt::green),
            [](KLArbreCaseView &x, const QVariant &v) { x.apparence()->setCouleurFond(v.value<QColor>()); },
            [](const KLArbreCaseView &x) { return QVariant(x.apparence()->couleurFond()); } },
        { 52, 1.5, 3.0, 4.25,
            [](KLArbreCaseView &x, const QVariant &v) { x.apparence()->setLargeurBordure(v.toDouble()); },
            [](const KLArbreCaseView &x) { return QVariant(x.apparence()->largeurBordure()); } },
        { 50, 1, 2, 3,
            [](KLArbreCaseView &x, const QVariant &v) { x.apparence()->setTypeBordure(v.toInt()); },
            [](const KLArbreCaseView &x) { return QVariant(x.apparence()->typeBordure()); } },
        { 203, true, false, false,
            [](KLArbreCaseView &x, const QVariant &v) { x.contenu()->setShowSuffixe(v.toBool()); },
            [](const KLArbreCaseView &x) { return QVariant(x.contenu()->showSuffixe()); } },
        // A text travels the general way.
        { 54, QStringLiteral("Corde"), QStringLiteral("Ficelle"), QStringLiteral("Rond"),
            [](KLArbreCaseView &x, const QVariant &v) {
                x.apparence()->setModeleCadreVectoriel(v.toString());
            },
            [](const KLArbreCaseView &x) { return QVariant(x.apparence()->modeleCadreVectoriel()); } },
    };
    const auto three = boxes(3);
    selectAll();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        // For code 52 the boxes start at 1.5, 3.0 and 1.5, all become 4.25, and the undo must
        // bring back 1.5, 3.0 and 1.5. For code 203 box 1 already holds the new value false and
        // must stay false while the others return to true.
        for (int i = 0; i < 3; ++i)
            row.set(*three[i], i == 1 ? row.b : row.a);
        tree->changeParametreCase(row.code, row.c);
        for (KLFixedBox *b : three)
            EXPECT_EQ(row.read(*b), row.c);
        undoer().undo();
        EXPECT_EQ(row.read(*three[0]), row.a);
        EXPECT_EQ(row.read(*three[1]), row.b);
        EXPECT_EQ(row.read(*three[2]), row.a);
        // The redo leaves this row's step on the stack. The next row's change goes on top of it,
        // so the next undo takes back that row only.
        undoer().redo();
        for (KLFixedBox *b : three)
            EXPECT_EQ(row.read(*b), row.c);
    }
}

TEST_F(KLArbreSelectionParametresTest, TheUndoSkipsABoxGoneSinceAndOneWithoutTheSetting)
{
    const auto three = boxes(3);
    three[0]->apparence()->setCouleurFond(Qt::red);
    three[1]->apparence()->setCouleurFond(Qt::blue);
    // A box without appearance has no fill to change or to give back.
    three[2]->setApparence(nullptr);
    // A box the canvas shows that only the test holds.
    auto extra = std::make_shared<KLFixedBox>(tree.get(), 9, 1, QSizeF(10, 10));
    extra->setApparence(std::make_shared<KLArbreCaseApparence>());
    extra->apparence()->setCouleurFond(Qt::yellow);
    // `selectAll` takes what the host lists, so the extra box joins the selection and the change.
    host.cases << extra.get();
    selectAll();

    tree->changeParametreCase(2, QColor(Qt::green));
    EXPECT_EQ(fill(extra.get()), QColor(Qt::green));
    // The change must not create an appearance for a box that has none.
    EXPECT_EQ(three[2]->apparence(), nullptr);
    // The host keeps raw pointers, so the box leaves its list before it is destroyed.
    host.cases.removeAll(extra.get());
    const std::weak_ptr<KLArbreCaseView> gone = extra;
    extra->invalidate();
    extra.reset();
    // The undo step must not keep the box alive. If it did, the undo below would not meet a box
    // that is gone.
    ASSERT_TRUE(gone.expired());

    undoer().undo();
    EXPECT_EQ(fill(three[0]), QColor(Qt::red));
    EXPECT_EQ(fill(three[1]), QColor(Qt::blue));
    EXPECT_EQ(three[2]->apparence(), nullptr);
    undoer().redo();
    EXPECT_EQ(fill(three[0]), QColor(Qt::green));
    EXPECT_EQ(fill(three[1]), QColor(Qt::green));
    // A second undo shows that the redo recorded the former values again.
    undoer().undo();
    EXPECT_EQ(fill(three[1]), QColor(Qt::blue));
}

TEST_F(KLArbreSelectionParametresTest, UndoAfterClearingTheSelectionStillChangesTheChangedBoxes)
{
    const auto two = boxes(2);
    // The default width is read rather than written down, so the test holds whatever the default
    // is.
    const double before = two[0]->apparence()->largeurBordure();
    selection().selectCases({ two[0] });
    tree->changeParametreCase(52, 4.0);
    selection().deselectAllCases();
    // With nothing selected this change touches no box and registers no step. That is why the
    // single undo below reverts the 4.0 and leaves the stack empty.
    tree->changeParametreCase(52, 9.0);
    EXPECT_EQ(two[0]->apparence()->largeurBordure(), 4.0);
    undoer().undo();
    EXPECT_EQ(two[0]->apparence()->largeurBordure(), before);
    EXPECT_EQ(two[1]->apparence()->largeurBordure(), before);
    EXPECT_FALSE(undoer().canUndo());
}

TEST_F(KLArbreSelectionParametresTest, FloatsAreSharedInSinglePrecision)
{
    const auto two = boxes(2);
    two[0]->setTailleRelative(1.0);
    // The two sizes differ as doubles, but floats near 1 are about 1e-7 apart, so 1.00000001
    // rounds to 1.0f and the value counts as shared.
    two[1]->setTailleRelative(1.00000001);
    two[0]->contenu()->setNomPolice(QStringLiteral("Helvetica"));
    two[1]->contenu()->setNomPolice(QStringLiteral("Helvetica"));
    // Only box 1 gets this border type, so code 50 must be missing from the shared values.
    two[1]->apparence()->setTypeBordure(3);
    selectAll();
    const auto common = selection().dicValeursCommunes();
    ASSERT_TRUE(common.contains(0));
    EXPECT_FLOAT_EQ(common.value(0).toFloat(), 1.0f);
    EXPECT_EQ(common.value(242).toString(), QStringLiteral("Helvetica"));
    EXPECT_FALSE(common.contains(50));
    // Nothing selected: nothing at all, not even the count.
    selection().deselectAllCases();
    EXPECT_TRUE(selection().dicValeursCommunes().isEmpty());
}

TEST_F(KLArbreSelectionParametresTest, OnlyBoxesWithALinkTakePartInTheLinkValues)
{
    const auto three = boxes(3);
    selectAll();
    auto common = selection().dicValeursCommunes();
    for (int code : { 300, 301, 302, 303 })
        EXPECT_FALSE(common.contains(code)) << code;

    auto link = std::make_shared<KLArbreTraitView>();
    link->setCouleur(Qt::darkRed);
    // Boxes 0 and 2 still have no link. They are passed over instead of counting as different, so
    // the colour of the one link is the shared value.
    three[1]->setCaseTrait(link);
    common = selection().dicValeursCommunes();
    EXPECT_EQ(common.value(303).value<QColor>(), QColor(Qt::darkRed));
    EXPECT_TRUE(common.contains(300));
    EXPECT_TRUE(selection().selectionHasTrait());
}

TEST_F(KLArbreSelectionParametresTest, EachCodeRebuildsOrRedrawsAndDropsCachesAsItsRowSays)
{
    struct Row {
        int code;
        QVariant value;
        bool rebuilds;
        bool drops;
    };
    // The two flags are independent: code 100 rebuilds without dropping the cache, and code 50
    // drops it without a rebuild. Code 999 does neither, yet still asks for one redraw.
    const Row rows[] = {
        { 0, 3.0, true, true },
        { 2, QColor(Qt::cyan), false, false },
        { 50, 2, false, true },
        { 55, 4.0, false, true },
        { 100, 90.0, true, false },
        { 211, 1, true, true },
        { 243, 2, false, false },
        { 303, QColor(Qt::black), false, false },
        { 999, 1, false, false },
    };
    // Declared outside the block because the shared pointer that makes the box ends with it. The
    // tree and its generation keep the box alive afterwards.
    auto *b = static_cast<CountingBox *>(nullptr);
    {
        auto made = std::make_shared<CountingBox>(tree.get(), 2, 1, QSizeF(10, 10));
        made->setFrame(QRectF(0, 0, 10, 10));
        made->setApparence(std::make_shared<KLArbreCaseApparence>());
        made->setContenu(std::make_shared<KLArbreCaseContenu>());
        // `box()` makes plain boxes, so this one is placed in its generation, the tree and the
        // host by hand.
        auto row = std::make_shared<KLArbreGeneration>();
        row->setNumGeneration(1);
        row->addCase(made);
        tree->addCaseIndi(made);
        tree->setArrayGenerations({ row });
        host.cases = { made.get() };
        b = made.get();
    }
    b->setSelected(true);
    for (const Row &row : rows) {
        // The counters run on through all rows, so each row is measured by the difference from its
        // start.
        const int rebuilds = counted->rebuilds;
        const int drops = b->cacheDrops;
        const int redisplays = host.redisplays;
        tree->changeParametreCase(row.code, row.value);
        EXPECT_EQ(counted->rebuilds - rebuilds, row.rebuilds ? 1 : 0) << row.code;
        EXPECT_EQ(b->cacheDrops > drops, row.drops) << row.code;
        // After a rebuild the number of redraws is left open; without one it must be exactly one.
        if (!row.rebuilds) {
            EXPECT_EQ(host.redisplays - redisplays, 1) << row.code;
        }
    }
}

TEST_F(KLArbreSelectionParametresTest, ManyChangesAreOneRebuildOrRedrawEach)
{
    const auto many = boxes(20);
    selectAll();
    const int redisplays = host.redisplays;
    // The first colour is QColor(0, 0, 0), which the end of the test looks for.
    for (int i = 0; i < 50; ++i)
        tree->changeParametreCase(2, QColor(i, 0, 0));
    EXPECT_EQ(host.redisplays - redisplays, 50);
    EXPECT_EQ(counted->rebuilds, 0);
    for (int i = 0; i < 100; ++i)
        tree->changeParametreCase(211, i % 3);
    EXPECT_EQ(counted->rebuilds, 100);
    // The last rebuild received one entry per selected box.
    EXPECT_EQ(counted->lastChanges, 20);
    // Every step undoes on its own, back to the first colour's change.
    for (int i = 0; i < 149; ++i)
        undoer().undo();
    EXPECT_EQ(fill(many[7]), QColor(0, 0, 0));
    undoer().undo();
    EXPECT_FALSE(undoer().canUndo());
}

} // namespace
