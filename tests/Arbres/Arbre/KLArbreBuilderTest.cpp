#include "Arbres/Arbre/KLArbreBuilder.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "KLArbreLayoutFixture.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRandomGenerator>

#include <memory>

namespace
{

constexpr double kM = 20; // window margin, no frame
constexpr double kS = 10; // between boxes
constexpr double kG = 30; // between generations
constexpr double kEps = 1e-6;

// A tree of a kind with its rows of fixed-size boxes, laid out on a
// recording canvas.
struct Layout {
    explicit Layout(int type, int orientation = 0, int compression = 0)
    {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setOrientation(orientation);
        infos.setCompression(compression);
        infos.setMargeFenetre(kM);
        infos.setEspaceEntreCases(kS);
        infos.setEspaceEntreGenerations(kG);
        arbre = KLArbre::arbreForType(nullptr, &host, infos);
        rows = std::make_unique<KLLayoutTreeBuilder>(*arbre);
    }
    ~Layout() { arbre->invalidate(); }
    KLArbreBuilder &builder() { return *arbre->builder(); }
    KLFixedBox *box(qint64 row, qint64 id, double w = 100, double h = 50) { return rows->box(row, id, w, h); }
    void finish() { rows->finish(host); }
    KLArbreCaseIndividuView *byId(qint64 id) const { return arbre->caseIndividuById(id); }
    QRectF frame(qint64 id) const { return byId(id)->tempFrame(); }
    QMap<qint64, QRectF> frames() const
    {
        QMap<qint64, QRectF> out;
        for (const auto &b : arbre->arrCasesIndi())
            out.insert(b->caseID(), b->tempFrame());
        return out;
    }

    KLRecordingArbreHost host;
    std::unique_ptr<KLArbre> arbre;
    std::unique_ptr<KLLayoutTreeBuilder> rows;
};

double middleX(const QRectF &r)
{
    return r.x() + r.width() / 2;
}

// --- Ascendancy -------------------------------------------------------------------------

TEST(KLArbreBuilderAscendance, RootAloneLiesAtTheMargin)
{
    Layout t(0);
    t.box(0, 1);
    t.finish();
    t.builder().construireArbreAscendance();
    EXPECT_DOUBLE_EQ(t.frame(1).x(), kM);
    EXPECT_DOUBLE_EQ(t.frame(1).y(), kM);
    EXPECT_EQ(t.arbre->frame100PerCent().size(), QSizeF(kM + 100, kM + 50));
}

// A box with one parent is centred on that parent's middle.
TEST(KLArbreBuilderAscendance, OneParentCentresTheChildOnIt)
{
    for (const qint64 parent : { 2, 3 }) {
        Layout t(0);
        t.box(0, 1, 160);
        t.box(1, parent, 60);
        t.finish();
        t.builder().construireArbreAscendance();
        EXPECT_DOUBLE_EQ(middleX(t.frame(1)), middleX(t.frame(parent))) << parent;
        EXPECT_GE(t.frame(1).x(), kM) << parent;
        // The parent row lies above the child's, a generation spacing apart.
        EXPECT_DOUBLE_EQ(t.frame(1).y(), t.frame(parent).bottom() + kG) << parent;
    }
}

// The mother's branch would lie on the father's after centring: it moves
// right by exactly the overlap, the mother still centred on her parent.
TEST(KLArbreBuilderAscendance, OverlappingBranchMovesByTheOverlap)
{
    Layout t(0);
    t.box(0, 1);
    t.box(1, 2);
    t.box(1, 3);
    t.box(2, 4, 40);
    t.box(2, 7, 40);
    t.finish();
    t.builder().construireArbreAscendance();
    EXPECT_DOUBLE_EQ(t.frame(2).x(), kM);
    EXPECT_DOUBLE_EQ(t.frame(3).x(), t.frame(2).right() + kS);
    EXPECT_DOUBLE_EQ(middleX(t.frame(3)), middleX(t.frame(7)));
    EXPECT_DOUBLE_EQ(middleX(t.frame(2)), middleX(t.frame(4)));
    EXPECT_DOUBLE_EQ(middleX(t.frame(1)), (t.frame(2).right() + t.frame(3).left()) / 2);
}

// All boxes of an ascendancy row take the row's largest needed height.
TEST(KLArbreBuilderAscendance, RowTakesItsLargestHeight)
{
    Layout t(0);
    t.box(0, 1, 100, 40);
    t.box(1, 2, 100, 70);
    t.box(1, 3, 100, 55);
    t.finish();
    t.builder().construireArbreAscendance();
    EXPECT_DOUBLE_EQ(t.frame(2).height(), 70);
    EXPECT_DOUBLE_EQ(t.frame(3).height(), 70);
    EXPECT_DOUBLE_EQ(t.frame(1).height(), 40);
}

// Under compression 1 the root rises to the middle of its parents when it
// fits between them; with a parent missing the row stays.
TEST(KLArbreBuilderAscendance, TighteningLiftsTheRootBetweenItsParents)
{
    for (const bool withMother : { true, false }) {
        Layout t(0, 0, 1);
        t.box(0, 1);
        t.box(1, 2);
        if (withMother)
            t.box(1, 3);
        for (const qint64 id : { 4, 5 })
            t.box(2, id);
        if (withMother) {
            t.box(2, 6);
            t.box(2, 7);
        }
        t.finish();
        t.builder().construireArbreAscendance();
        const QRectF pere = t.frame(2);
        if (withMother) {
            ASSERT_GE(t.frame(3).left() - pere.right(), 100 + 2 * kS);
            EXPECT_DOUBLE_EQ(t.frame(1).y(), pere.y() + pere.height() / 2);
        } else {
            EXPECT_DOUBLE_EQ(
                t.frame(1).y(), pere.bottom() + t.arbre->espaceProportionnelGeneration(1, true, kG));
        }
        // The parents' row has no room between the grandparents: it stays.
        EXPECT_DOUBLE_EQ(pere.y(), t.frame(4).bottom() + t.arbre->espaceProportionnelGeneration(2, true, kG));
    }
}

// Orientation 1 under compression 1: the root keeps its place at the
// margin, everything above it comes back left by the root row's lift.
TEST(KLArbreBuilderAscendance, HorizontalTighteningKeepsTheRoot)
{
    Layout t(0, 1, 1);
    t.box(0, 1);
    for (const qint64 id : { 2, 3 })
        t.box(1, id);
    for (const qint64 id : { 4, 5, 6, 7 })
        t.box(2, id);
    t.finish();
    t.arbre->autoSize();
    t.builder().construireArbreAscendance();
    const auto after = t.frames();

    // The same steps without the tightening.
    Layout u(0, 1, 1);
    u.box(0, 1);
    for (const qint64 id : { 2, 3 })
        u.box(1, id);
    for (const qint64 id : { 4, 5, 6, 7 })
        u.box(2, id);
    u.finish();
    auto rows = u.arbre->arrayGenerations();
    KLArbreGeneration::sortGenerations(rows);
    u.arbre->setArrayGenerations(rows);
    u.arbre->autoSize();
    u.builder().construireArbreAscendance(); // takes the options
    u.builder().positionnementCasesAscendantASC();
    u.builder().centrerEnfantAscendantsASC();
    const auto before = u.frames();

    const double lift = middleX(before[2]) - before[1].right();
    ASSERT_GT(lift, 0);
    EXPECT_DOUBLE_EQ(after[1].x(), before[1].x());
    EXPECT_DOUBLE_EQ(after[1].x(), kM);
    for (const qint64 id : { 2, 3, 4, 5, 6, 7 }) {
        EXPECT_DOUBLE_EQ(after[id].x(), before[id].x() - lift) << id;
        EXPECT_DOUBLE_EQ(after[id].y(), before[id].y()) << id;
    }
    // The root's right edge is level with its parents' middle, the root
    // between them along the column.
    EXPECT_DOUBLE_EQ(after[1].right(), middleX(after[2]));
    EXPECT_GE(after[1].top(), after[2].bottom() + kS);
    EXPECT_LE(after[1].bottom() + kS, after[3].top());
}

// Rows not in rising identifier order still find every box's parents: the
// father's row given mother first, and a row of children given out of order
// over parents in order. Each child lies on the middle of its parents.
TEST(KLArbreBuilderAscendance, RowsOutOfOrderFindTheirParents)
{
    for (const int compression : { 0, 1 }) {
        SCOPED_TRACE(compression);
        Layout t(0, 0, compression);
        t.box(0, 1);
        t.box(1, 3);
        t.box(1, 2);
        for (const qint64 id : { 4, 5, 6, 7 })
            t.box(2, id, 60);
        t.finish();
        t.builder().construireArbreAscendance();
        const auto middle = [&](qint64 id) { return middleX(t.frame(id)); };
        EXPECT_NEAR(middle(1), (t.frame(2).right() + t.frame(3).left()) / 2, kEps);
        EXPECT_NEAR(middle(2), (t.frame(4).right() + t.frame(5).left()) / 2, kEps);
        EXPECT_NEAR(middle(3), (t.frame(6).right() + t.frame(7).left()) / 2, kEps);
    }
}

// Orientation 3 is placed by no first pass: every frame stays.
TEST(KLArbreBuilderAscendance, Orientation3LeavesFrames)
{
    for (const int type : { 0, 17 }) {
        Layout t(type, 3);
        const qint64 parent = type == 0 ? 2 : -1;
        KLFixedBox *root = t.box(0, 1);
        KLFixedBox *other = t.box(type == 0 ? 1 : -1, parent);
        t.finish();
        t.builder().construireArbreAscendance(); // takes the options
        root->setTempFrame(QRectF(7, 9, 100, 50));
        other->setTempFrame(QRectF(300, 400, 100, 50));
        t.builder().positionnementCasesAscendantASC();
        t.builder().positionnementCasesDescendantsDESC();
        EXPECT_EQ(t.frame(1), QRectF(7, 9, 100, 50)) << type;
        EXPECT_EQ(t.frame(parent), QRectF(300, 400, 100, 50)) << type;
    }
}

// --- Generated trees ------------------------------------------------------------------------

struct Case {
    int orientation;
    int compression;
};

const Case kCases[] = { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 }, { 2, 0 }, { 2, 1 } };

// The ancestors of the root (box 1) in rows 1 to depth - 1: each parent
// present with probability 0.8 (the root's always with rootParents), boxes
// 60 to 160 wide and 30 to 80 high.
void addAscendance(Layout &t, quint32 seed, int depth, bool rootParents)
{
    QRandomGenerator random(seed);
    QList<qint64> row { 1 };
    for (int g = 1; g < depth; ++g) {
        QList<qint64> next;
        for (const qint64 id : std::as_const(row)) {
            for (const qint64 parent : { 2 * id, 2 * id + 1 }) {
                if ((rootParents && g == 1) || random.bounded(10) < 8) {
                    t.box(g, parent, 60 + random.bounded(101), 30 + random.bounded(51));
                    next << parent;
                }
            }
        }
        row = next;
    }
}

void generateAscendance(Layout &t, quint32 seed, int depth)
{
    t.box(0, 1, 120, 60);
    addAscendance(t, seed, depth, false);
    t.finish();
}

// Start and end of a frame along the row axis.
std::pair<double, double> alongRow(const QRectF &r, bool vertical)
{
    return vertical ? std::pair { r.left(), r.right() } : std::pair { r.top(), r.bottom() };
}

// No two boxes of a row closer than S, in row order; nothing past the
// margin.
void expectRowsClear(const KLArbre &arbre, bool vertical)
{
    for (const auto &row : arbre.arrayGenerations()) {
        const KLArbreCaseIndividuView *before = nullptr;
        for (const auto &b : row->arrayCases()) {
            const QRectF f = b->tempFrame();
            EXPECT_GE(f.x(), kM - kEps) << b->caseID();
            EXPECT_GE(f.y(), kM - kEps) << b->caseID();
            if (before) {
                EXPECT_GE(
                    alongRow(f, vertical).first, alongRow(before->tempFrame(), vertical).second + kS - kEps)
                    << "row " << row->numGeneration() << " box " << b->caseID();
            }
            before = b.get();
        }
    }
}

void expectCouplesAroundChildren(Layout &t, bool vertical, qint64 fromRow)
{
    for (const auto &row : t.arbre->arrayGenerations()) {
        if (row->numGeneration() < fromRow)
            continue;
        KLArbreGeneration *parents = t.arbre->generationByNumber(row->numGeneration() + 1);
        if (!parents)
            continue;
        for (const auto &b : row->arrayCases()) {
            const KLArbreCaseIndividuView *pere = parents->casePereWithEnfantId(b->caseID());
            const KLArbreCaseIndividuView *mere = parents->caseMereWithEnfantId(b->caseID());
            const auto child = alongRow(b->tempFrame(), vertical);
            const double middle = (child.first + child.second) / 2;
            if (pere && mere) {
                const auto fp = alongRow(pere->tempFrame(), vertical);
                const auto fm = alongRow(mere->tempFrame(), vertical);
                EXPECT_LT(fp.second, fm.first) << b->caseID();
                EXPECT_NEAR(middle, (fp.second + fm.first) / 2, kEps) << b->caseID();
            } else if (pere || mere) {
                const auto f = alongRow((pere ? pere : mere)->tempFrame(), vertical);
                EXPECT_NEAR(middle, (f.first + f.second) / 2, kEps) << b->caseID();
            }
        }
    }
}

TEST(KLArbreBuilderGenerated, AscendancyKeepsRowsClearAndCouplesAroundChildren)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(
            testing::Message() << "orientation " << c.orientation << " compression " << c.compression);
        for (const quint32 seed : { 1u, 2u, 3u }) {
            Layout t(0, c.orientation, c.compression);
            generateAscendance(t, seed, 7);
            t.builder().construireArbreAscendance();
            const bool vertical = c.orientation == 0;
            expectRowsClear(*t.arbre, vertical);
            expectCouplesAroundChildren(t, vertical, 0);

            // The same input gives the same frames, and so does a layout
            // after a change that changed nothing.
            Layout again(0, c.orientation, c.compression);
            generateAscendance(again, seed, 7);
            again.builder().construireArbreAscendance();
            EXPECT_EQ(t.frames(), again.frames());
            QList<KLArbreCaseIndividuView *> none;
            again.builder().construireArbreAscendanceApresChangement(&none);
            EXPECT_EQ(t.frames(), again.frames());
        }
    }
}

// A descendancy of rows 0 down to 1 - depth: 0 to 3 children a box, ids
// negated in walk order.
void generateDescendance(Layout &t, quint32 seed, int depth, bool mixte = false)
{
    QRandomGenerator random(seed);
    KLFixedBox *root = t.box(0, 1, 120, 60);
    QList<KLFixedBox *> row { root };
    qint64 next = -1;
    for (int g = 1; g < depth; ++g) {
        QList<KLFixedBox *> children;
        for (KLFixedBox *parent : std::as_const(row)) {
            const int count = static_cast<int>(random.bounded(4));
            for (int i = 0; i < count; ++i) {
                KLFixedBox *child = t.box(-g, next--, 60 + random.bounded(101), 30 + random.bounded(51));
                parent->addCaseEnfant(child);
                children << child;
            }
        }
        row = children;
    }
    if (!mixte)
        t.finish();
}

// Every parent's middle lies over the middle of the space its children
// span (one child: that child's middle), to the point.
void expectParentsOverChildren(const KLArbre &arbre, bool vertical)
{
    for (const auto &b : arbre.arrCasesIndi()) {
        if (b->generation() > 0 || b->casesEnfants().isEmpty())
            continue;
        const auto p = alongRow(b->tempFrame(), vertical);
        const auto f = alongRow(b->casesEnfants().first()->tempFrame(), vertical);
        const auto l = alongRow(b->casesEnfants().last()->tempFrame(), vertical);
        const double under
            = b->casesEnfants().size() == 1 ? (f.first + f.second) / 2 : (f.second + l.first) / 2;
        EXPECT_NEAR((p.first + p.second) / 2, under, 1 + kEps) << b->caseID();
    }
}

TEST(KLArbreBuilderGenerated, DescendancyKeepsRowsClearAndParentsOverChildren)
{
    for (const Case &c : kCases) {
        if (c.orientation == 1)
            continue; // no descendancy placement there
        SCOPED_TRACE(
            testing::Message() << "orientation " << c.orientation << " compression " << c.compression);
        for (const quint32 seed : { 4u, 5u, 6u }) {
            Layout t(17, c.orientation, c.compression);
            generateDescendance(t, seed, 6);
            t.builder().construireArbreDescendance();
            const bool vertical = c.orientation == 0;
            expectRowsClear(*t.arbre, vertical);
            expectParentsOverChildren(*t.arbre, vertical);
            // Rows follow each other down (across) the canvas.
            for (const auto &b : t.arbre->arrCasesIndi()) {
                for (const auto *child : b->casesEnfants()) {
                    if (vertical)
                        EXPECT_GT(child->tempFrame().top(), b->tempFrame().bottom());
                    else
                        EXPECT_GT(child->tempFrame().left(), b->tempFrame().right());
                }
            }

            Layout again(17, c.orientation, c.compression);
            generateDescendance(again, seed, 6);
            again.builder().construireArbreDescendance();
            EXPECT_EQ(t.frames(), again.frames());
            // After a change the childless children come back; the rows
            // stay clear.
            QList<KLArbreCaseIndividuView *> none;
            again.builder().construireArbreDescendanceApresChangement(&none);
            expectRowsClear(*again.arbre, vertical);
        }
    }
}

TEST(KLArbreBuilderGenerated, MixedTreeJoinsItsHalvesAfterAChange)
{
    for (const int orientation : { 0, 2 }) {
        for (const int compression : { 0, 1 }) {
            SCOPED_TRACE(
                testing::Message() << "orientation " << orientation << " compression " << compression);
            Layout t(6, orientation, compression);
            generateDescendance(t, 7, 4, true);
            addAscendance(t, 8, 5, true);
            t.finish();
            t.builder().construireArbreAscendance();
            t.builder().construireArbreDescendance();
            const bool vertical = orientation == 0;
            expectRowsClear(*t.arbre, vertical);
            expectCouplesAroundChildren(t, vertical, 1);

            QList<KLArbreCaseIndividuView *> none;
            t.builder().construireArbreAscendanceApresChangement(&none);
            t.builder().construireArbreDescendanceApresChangement(&none);
            expectRowsClear(*t.arbre, vertical);
            expectCouplesAroundChildren(t, vertical, 0);
            // The root's row comes after its parents' row.
            if (vertical)
                EXPECT_GT(t.frame(1).top(), t.frame(2).bottom());
            else
                EXPECT_GT(t.frame(1).left(), t.frame(2).right());
        }
    }
}

// --- Descendancy --------------------------------------------------------------------------

TEST(KLArbreBuilderDescendance, RootAloneLiesAtTheMargin)
{
    Layout t(17);
    t.box(0, 1);
    t.finish();
    t.builder().construireArbreDescendance();
    EXPECT_EQ(t.frame(1), QRectF(kM, kM, 100, 50));
}

// The children of a parent whose box is right of them move under it; a
// parent left of its only child moves over it, pushing its right-hand
// neighbours, whose children stay.
TEST(KLArbreBuilderDescendance, CentringMovesWhicheverIsLeft)
{
    {
        Layout t(17);
        KLFixedBox *r = t.box(0, 1);
        KLFixedBox *a = t.box(-1, -1);
        KLFixedBox *b = t.box(-1, -2);
        KLFixedBox *c = t.box(-2, -3);
        r->setCasesEnfants({ a, b });
        b->setCasesEnfants({ c });
        t.finish();
        t.builder().construireArbreDescendance();
        EXPECT_DOUBLE_EQ(c->tempFrame().x(), b->tempFrame().x());
        EXPECT_DOUBLE_EQ(middleX(r->tempFrame()), (a->tempFrame().right() + b->tempFrame().left()) / 2);
    }
    {
        Layout t(17);
        KLFixedBox *r = t.box(0, 1);
        KLFixedBox *d1 = t.box(-1, -1);
        KLFixedBox *d2 = t.box(-1, -2);
        KLFixedBox *e1 = t.box(-2, -3, 300);
        KLFixedBox *e2 = t.box(-2, -4);
        r->setCasesEnfants({ d1, d2 });
        d1->setCasesEnfants({ e1 });
        d2->setCasesEnfants({ e2 });
        t.finish();
        t.arbre->autoSize();
        t.builder().construireArbreDescendance(); // takes the options
        t.builder().positionnementCasesDescendantsDESC();
        const double e2Before = e2->tempFrame().x();
        t.builder().checkPositionNoRecursifFromIndexDESC(0, t.arbre->generationByNumber(-1));
        // d1 moves over e1 and pushes d2 right, e2 staying.
        d1->setTempFrame(d1->tempFrame().translated(100, 0));
        t.builder().checkPositionNoRecursifFromIndexDESC(1, t.arbre->generationByNumber(-1));
        EXPECT_DOUBLE_EQ(d2->tempFrame().x(), d1->tempFrame().right() + kS);
        EXPECT_DOUBLE_EQ(e2->tempFrame().x(), e2Before);

        t.builder().positionnementCasesDescendantsDESC();
        t.builder().centrerParentSurEnfantsDESC();
        EXPECT_DOUBLE_EQ(middleX(d1->tempFrame()), middleX(e1->tempFrame()));
        // d2 is as wide as e2: it lands on e2's x.
        EXPECT_DOUBLE_EQ(d2->tempFrame().x(), e2->tempFrame().x());
        EXPECT_DOUBLE_EQ(e2->tempFrame().x(), e1->tempFrame().right() + kS);
    }
}

// Children given in another order than their parents: B's child lies before
// A's. A wants its child moved right, then B wants its own, first in the
// row, moved right: that move carries every box after it, A's child too.
TEST(KLArbreBuilderDescendance, ChildrenOutOfTheirParentsOrder)
{
    Layout t(17);
    KLFixedBox *r = t.box(0, 1);
    KLFixedBox *z = t.box(-1, -1, 200);
    KLFixedBox *a = t.box(-1, -2);
    KLFixedBox *b = t.box(-1, -3);
    KLFixedBox *b1 = t.box(-2, -4);
    KLFixedBox *a1 = t.box(-2, -5);
    r->setCasesEnfants({ z, a, b });
    a->setCasesEnfants({ a1 });
    b->setCasesEnfants({ b1 });
    t.finish();
    t.builder().construireArbreDescendance();
    EXPECT_DOUBLE_EQ(z->tempFrame().x(), kM);
    EXPECT_DOUBLE_EQ(a->tempFrame().x(), 230);
    EXPECT_DOUBLE_EQ(b->tempFrame().x(), 340);
    EXPECT_DOUBLE_EQ(b1->tempFrame().x(), 340);
    EXPECT_DOUBLE_EQ(a1->tempFrame().x(), 550);
    // The root over the span of its children.
    EXPECT_DOUBLE_EQ(r->tempFrame().x(), 230);
}

// A child within a point of its place under its parent stays.
TEST(KLArbreBuilderDescendance, DifferenceOfOnePointChangesNothing)
{
    struct Row {
        double childWidth;
        double expectedX;
    };
    for (const Row &row : { Row { 98, kM }, Row { 97, kM + 1.5 }, Row { 102, kM } }) {
        Layout t(17);
        KLFixedBox *r = t.box(0, 1);
        KLFixedBox *c = t.box(-1, -1, row.childWidth);
        r->setCasesEnfants({ c });
        t.finish();
        t.builder().construireArbreDescendance();
        EXPECT_DOUBLE_EQ(c->tempFrame().x(), row.expectedX) << row.childWidth;
    }
}

// After a change a childless child far left of its parent comes back to
// 80 points left of it, never closer than S to its right-hand sibling.
TEST(KLArbreBuilderDescendance, ChildlessChildComesBack)
{
    struct Row {
        double siblingX;
        double expectedRight;
    };
    for (const Row &row : { Row { 1000, 420 }, Row { 350, 340 }, Row { 305, 300 } }) {
        Layout t(17);
        KLFixedBox *p = t.box(0, 1);
        KLFixedBox *q = t.box(-1, -1);
        KLFixedBox *r = t.box(-1, -2);
        KLFixedBox *g = t.box(-2, -3);
        p->setCasesEnfants({ q, r });
        r->setCasesEnfants({ g });
        t.finish();
        t.builder().construireArbreDescendance(); // takes the options
        p->setTempFrame(QRectF(500, 20, 100, 50));
        q->setTempFrame(QRectF(200, 100, 100, 50));
        r->setTempFrame(QRectF(row.siblingX, 100, 100, 50));
        t.builder().passeRecentrageEnfantsPerdusDESC();
        EXPECT_DOUBLE_EQ(q->tempFrame().right(), row.expectedRight) << row.siblingX;
        EXPECT_DOUBLE_EQ(r->tempFrame().x(), row.siblingX);
    }
}

// The join of a mixed tree moves the half that lies to the left.
TEST(KLArbreBuilderDescendance, MixedJoinMovesTheLeftHalf)
{
    struct Row {
        double rootX;
        double expectedRootX;
        double expectedFatherX;
    };
    // Parents 2 at 300 and 3 at 410 (100 wide): their centre is 405.
    for (const Row &row : { Row { 20, 355, 300 }, Row { 600, 600, 545 } }) {
        Layout t(6);
        KLFixedBox *root = t.box(0, 1);
        KLFixedBox *child = t.box(-1, -1);
        root->setCasesEnfants({ child });
        KLFixedBox *pere = t.box(1, 2);
        KLFixedBox *mere = t.box(1, 3);
        KLFixedBox *grandPere = t.box(2, 4);
        t.finish();
        t.builder().construireArbreDescendance(); // takes the options
        pere->setTempFrame(QRectF(300, 100, 100, 50));
        mere->setTempFrame(QRectF(410, 100, 100, 50));
        grandPere->setTempFrame(QRectF(300, 20, 100, 50));
        root->setTempFrame(QRectF(row.rootX, 200, 100, 50));
        child->setTempFrame(QRectF(row.rootX, 300, 100, 50));
        t.builder().assembleAscendanceEtDescendance();
        EXPECT_DOUBLE_EQ(root->tempFrame().x(), row.expectedRootX);
        EXPECT_DOUBLE_EQ(child->tempFrame().x(), row.expectedRootX);
        EXPECT_DOUBLE_EQ(pere->tempFrame().x(), row.expectedFatherX);
        EXPECT_DOUBLE_EQ(grandPere->tempFrame().x(), row.expectedFatherX);
        EXPECT_DOUBLE_EQ(
            middleX(root->tempFrame()), (pere->tempFrame().right() + mere->tempFrame().left()) / 2);
    }
}

// --- Link lines ---------------------------------------------------------------------------

std::shared_ptr<KLArbreTheme> themeWithLinks()
{
    auto theme = std::make_shared<KLArbreTheme>();
    auto homme = std::make_shared<KLArbreTraitView>();
    homme->setEpaisseur(2);
    auto femme = std::make_shared<KLArbreTraitView>();
    femme->setEpaisseur(3);
    theme->setCaseTraitHomme(homme);
    theme->setCaseTraitFemme(femme);
    return theme;
}

TEST(KLArbreBuilderTraits, AscendancyLinksJoinChildrenToParents)
{
    Layout t(0);
    t.arbre->infos().setDefaultTheme(themeWithLinks());
    t.box(0, 1);
    for (const qint64 id : { 2, 3 })
        t.box(1, id);
    for (const qint64 id : { 4, 5, 6 })
        t.box(2, id);
    t.finish();
    t.builder().creationCasesTraitsAscendance(true);
    ASSERT_EQ(t.arbre->arrCasesTrait().size(), 5);
    QMap<qint64, int> owned;
    for (const auto &trait : t.arbre->arrCasesTrait()) {
        const auto *owner = dynamic_cast<KLArbreCaseIndividuView *>(trait->caseProprietaire());
        const auto *destination = dynamic_cast<KLArbreCaseIndividuView *>(trait->caseDestination());
        ASSERT_TRUE(owner && destination);
        owned[owner->caseID()]++;
        EXPECT_EQ(destination->caseID() / 2, owner->caseID());
        EXPECT_EQ(destination->caseTrait(), trait);
        EXPECT_EQ(trait->arbre(), t.arbre.get());
        EXPECT_DOUBLE_EQ(trait->epaisseur(), destination->caseID() % 2 == 0 ? 2 : 3);
        EXPECT_NE(trait, t.arbre->infos().defaultTheme()->caseTraitHomme());
        EXPECT_NE(trait, t.arbre->infos().defaultTheme()->caseTraitFemme());
    }
    // The mother (3) has no mother in the tree: her father's link only.
    EXPECT_EQ(owned, (QMap<qint64, int> { { 1, 2 }, { 2, 2 }, { 3, 1 } }));
}

// Renewing gives every parent a fresh copy of the model; keeping gives the
// links they carry their boxes again.
TEST(KLArbreBuilderTraits, RenewOrKeepTheCarriedLinks)
{
    for (const bool renew : { false, true }) {
        Layout t(0);
        t.arbre->infos().setDefaultTheme(themeWithLinks());
        t.box(0, 1);
        KLFixedBox *pere = t.box(1, 2);
        KLFixedBox *mere = t.box(1, 3);
        t.finish();
        auto carried = std::make_shared<KLArbreTraitView>();
        carried->setEpaisseur(9);
        pere->setCaseTrait(carried);
        mere->setCaseTrait(carried->copy());
        t.builder().creationCasesTraitsAscendance(renew);
        ASSERT_EQ(t.arbre->arrCasesTrait().size(), 2);
        EXPECT_EQ(pere->caseTrait() == carried, !renew);
        EXPECT_DOUBLE_EQ(pere->caseTrait()->epaisseur(), renew ? 2 : 9);
        EXPECT_DOUBLE_EQ(mere->caseTrait()->epaisseur(), renew ? 3 : 9);
        EXPECT_EQ(pere->caseTrait()->caseProprietaire(), t.byId(1));
        EXPECT_EQ(pere->caseTrait()->caseDestination(), pere);
    }
}

// A mixed tree whose root row is not there yet links rows 1 and up.
TEST(KLArbreBuilderTraits, MixedTreeWithoutRootRow)
{
    Layout t(6);
    t.box(1, 2);
    t.box(2, 4);
    t.box(2, 5);
    t.finish();
    t.builder().creationCasesTraitsAscendance(true);
    EXPECT_EQ(t.arbre->arrCasesTrait().size(), 2);
}

TEST(KLArbreBuilderTraits, DescendancyAttachesTheChildrensLinks)
{
    Layout t(17);
    KLFixedBox *root = t.box(0, 1);
    KLFixedBox *a = t.box(-1, -1);
    KLFixedBox *b = t.box(-1, -2);
    KLFixedBox *c = t.box(-2, -3);
    root->setCasesEnfants({ a, b });
    a->setCasesEnfants({ c });
    for (KLFixedBox *child : { a, c })
        child->setCaseTrait(std::make_shared<KLArbreTraitView>());
    t.finish();
    t.builder().creationCasesTraitsDescendance(true);
    ASSERT_EQ(t.arbre->arrCasesTrait().size(), 2);
    EXPECT_EQ(a->caseTrait()->caseProprietaire(), a);
    EXPECT_EQ(a->caseTrait()->caseDestination(), root);
    EXPECT_EQ(c->caseTrait()->caseProprietaire(), c);
    EXPECT_EQ(c->caseTrait()->caseDestination(), a);
    EXPECT_FALSE(b->caseTrait());
}

} // namespace
