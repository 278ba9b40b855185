// Tree parameter changes (reactions, undo and redo), centring on the printed
// area and on the page grid, and the tree's contextual menu.
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreMenuActions.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"
#include "support/KLMenuTexts.h"
#include "support/KLRecordingArbreHost.h"

#include "KLArbreLayoutFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// Keeps the names of the controller calls in the order they arrive. The tests look these strings
// up literally, so a renamed entry must be changed in both places.
class RecordingController : public KLArbreProtocol
{
public:
    void nombrePagesChanged() override { calls << QStringLiteral("nombrePagesChanged"); }
    void undoerArbreDidUndoOrRedo() override { calls << QStringLiteral("undoerArbreDidUndoOrRedo"); }
    QStringList calls;
};

// A tree that logs its re-layouts (with the number of boxes handed over),
// its sizings and every parameter record it receives.
class RecordingArbre : public KLArbre
{
public:
    using KLArbre::KLArbre;
    QStringList log;
    // Holds the records replayed by an undo or redo too, since those come back through the same
    // virtual method. That is how the tests see which code and value an undo uses.
    QList<QVariantMap> records;

    // The record is noted before the base method runs, so one that ends up changing nothing is
    // still listed.
    void changeParametreArbre(const QVariantMap &record) override
    {
        records << record;
        KLArbre::changeParametreArbre(record);
    }
    // The number logged is the length of the change list: 0 when no particular box is handed over,
    // 2 when both boxes of the test tree are. The base method still runs, so frames are really
    // updated.
    void construireArbreApresChangement(const QVariantList &changes) override
    {
        log << QStringLiteral("relayout %1").arg(changes.size());
        KLArbre::construireArbreApresChangement(changes);
    }
    // Logged apart from the re-layouts, so that a test can tell a change that merely measures the
    // tree from one that lays it out.
    void calculeTailleArbreAndDisplay(bool display) override
    {
        log << QStringLiteral("size");
        KLArbre::calculeTailleArbreAndDisplay(display);
    }
};

// A fixed-size box that records the tree parameter codes it is told.
class RecordingBox : public KLFixedBox
{
public:
    using KLFixedBox::KLFixedBox;
    QList<int> codes;
    // The code is stored before the box reacts to it, and a code told twice would be listed twice.
    // The tests compare the whole list, so they also catch a repeated notice.
    void paramsArbreDidChange(int code) override
    {
        codes << code;
        KLFixedBox::paramsArbreDidChange(code);
    }
};

// Works in points with a margin of 18 on each side, so paper(551, 751) leaves 551 - 36 = 515 by
// 751 - 36 = 715 to print on. ExactMatch keeps Qt from replacing the size with a standard one that
// is merely close.
QPageLayout paper(double width, double height)
{
    return QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

// Builds the record changeParametreArbre takes. An invalid value leaves the kNewValue key out
// altogether, which is how record(202) asks for centring without giving a value.
QVariantMap record(int code, const QVariant &value = QVariant())
{
    QVariantMap r;
    r.insert(KLArbre::kTypeParam, code);
    if (value.isValid())
        r.insert(KLArbre::kNewValue, value);
    return r;
}

// A tree of a kind on the recording host, printed on pages of 500 × 700
// (515 × 715 of printable area less the overlap), with two boxes shown.
struct Tree {
    // Sets by hand each option whose current value a test relies on: spacing 10, factor 1, overlap
    // on, no frame, model "Classique". TheCurrentValueChangesNothing sends these same values back,
    // so changing one here means changing its table as well.
    explicit Tree(int type = KLArbre::kTypeAscendanceComplet)
    {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setFacteurImpression(1);
        infos.setImpressionAvecRecouvrement(true);
        infos.setArbreHasCadre(false);
        infos.setEspaceEntreCases(10);
        infos.setModeleCadreArbre(QStringLiteral("Classique"));
        infos.setPrintInfos(paper(551, 751));
        arbre = std::make_unique<RecordingArbre>(&controller, &host, infos);
        // The tests undo right after a change, with no turn of an event loop in between that could
        // close a group.
        arbre->undoer()->setGroupsByEvent(false);
        // The page size is read from the print settings stored in the options, so this has to
        // follow setPrintInfos and the construction of the tree.
        arbre->impression()->loadPrintInfo();
    }

    // Makes a box, places it and registers it in the three places that need it: the tree, the
    // canvas and the row of its generation, which is created on first use. The tree and the row
    // share ownership while the canvas holds a bare pointer, so the returned pointer must not be
    // used after the tree is gone.
    RecordingBox *addBox(qint64 id, const QRectF &frame, qint64 generation = 0)
    {
        auto box = std::make_shared<RecordingBox>(arbre.get(), id, generation, frame.size());
        // The constructor puts the box at the origin with the right size; this moves it to the
        // position asked for.
        box->setTempFrame(frame);
        arbre->addCaseIndi(box);
        host.cases << box.get();
        auto row = rows.value(generation);
        if (!row) {
            row = std::make_shared<KLArbreGeneration>();
            row->setNumGeneration(generation);
            rows.insert(generation, row);
            arbre->addGeneration(row);
        }
        row->addCase(box);
        return box.get();
    }
    // Forgets what was recorded so far but leaves the boxes, the options, the undo stack and the
    // codes stored in each box as they are. Called just before the step under test, so that the
    // setup does not show in the logs.
    void clear()
    {
        arbre->log.clear();
        arbre->records.clear();
        controller.calls.clear();
        host.redisplays = 0;
    }
    // Gives the tree's own options for writing. A value set through here bypasses
    // changeParametreArbre, so it causes no reaction and no undo entry, which suits the
    // preparation of a test.
    KLArbreInfo &infos() const { return arbre->infos(); }
    KLUndoManager &undoer() const { return *arbre->undoer(); }

    // The tree is given the addresses of the controller and the host, so both are declared before
    // it: members are destroyed in reverse order, and the tree must go first.
    RecordingController controller;
    KLRecordingArbreHost host;
    std::unique_ptr<RecordingArbre> arbre;
    QHash<qint64, std::shared_ptr<KLArbreGeneration>> rows;
};

using Lecture = std::function<QVariant(const KLArbreInfo &)>;

// Runs each row of the table on a fresh tree of two kinds, then checks the value, the log, the
// boxes told, the undo and the redo. A new parameter code needs one row here, with its expected
// log for each of the two kinds.
TEST(KLArbreParametres, EachCodeHasItsReactionAndItsUndo)
{
    struct Case {
        int code;
        QVariant value;
        // Reads back the option that the code is meant to change, so one loop can check options of
        // different types.
        Lecture read;
        // The log of the change on an unlimited tree and on a template tree.
        QStringList unlimited;
        QStringList graphique;
        // True when each box must receive the code through paramsArbreDidChange, once and no more.
        bool boxesTold;
        // False for codes that must leave nothing to undo; the loop then skips its undo and redo
        // half.
        bool undo;
    };
    const QStringList none;
    const QStringList relayout { QStringLiteral("relayout 0") };
    const QStringList relayoutBoxes { QStringLiteral("relayout 2") };
    const QStringList size { QStringLiteral("size") };
    // Passes numbers in single precision. The loop compares values as text, so the numbers in the
    // table must be exact in binary: 0.5 reads the same as float and double, whereas 0.1 widened
    // from float would print extra digits and fail.
    const auto f = [](double v) { return QVariant(float(v)); };
    const Case cases[] = {
        { 0, f(14), [](const KLArbreInfo &i) { return QVariant(i.espaceEntreCases()); }, relayout, relayout,
            false, true },
        { 1, f(33), [](const KLArbreInfo &i) { return QVariant(i.espaceEntreGenerations()); }, relayout,
            relayout, false, true },
        { 2, true, [](const KLArbreInfo &i) { return QVariant(i.imprimerLignesVides()); }, relayoutBoxes,
            relayoutBoxes, true, true },
        { 5, true, [](const KLArbreInfo &i) { return QVariant(i.hasLargeurCasesFixe()); }, relayoutBoxes,
            relayoutBoxes, true, true },
        { 6, f(180), [](const KLArbreInfo &i) { return QVariant(i.largeurCaseFixe()); }, relayoutBoxes,
            relayoutBoxes, true, true },
        { 101, QStringLiteral("Baroque"), [](const KLArbreInfo &i) { return QVariant(i.modeleCadreArbre()); },
            none, none, false, true },
        { 102, true, [](const KLArbreInfo &i) { return QVariant(i.arbreHasCadre()); }, relayout, relayout,
            false, true },
        { 103, true, [](const KLArbreInfo &i) { return QVariant(i.arbreHasFond()); }, none, none, false,
            true },
        { 104, f(80), [](const KLArbreInfo &i) { return QVariant(i.largeurCadre()); }, relayout, relayout,
            false, true },
        // The shadow changes the size of template trees; unlimited ones
        // are sized by their layout.
        { 105, true, [](const KLArbreInfo &i) { return QVariant(i.hasShadow()); }, none, size, false, true },
        { 106, f(90), [](const KLArbreInfo &i) { return QVariant(i.shadowAngle()); }, none, none, false,
            true },
        { 107, f(0.5), [](const KLArbreInfo &i) { return QVariant(i.shadowWidth()); }, none, none, false,
            true },
        { 108, f(0.5), [](const KLArbreInfo &i) { return QVariant(i.shadowOpacity()); }, none, none, false,
            true },
        { 109, false, [](const KLArbreInfo &i) { return QVariant(i.showSilhouettePhoto()); }, relayoutBoxes,
            relayoutBoxes, true, true },
        { 200, true, [](const KLArbreInfo &i) { return QVariant(i.afficherPages()); }, none, none, false,
            false },
        { 301, false, [](const KLArbreInfo &i) { return QVariant(i.impressionAvecRecouvrement()); }, none,
            none, false, false },
        { 304, f(0.5), [](const KLArbreInfo &i) { return QVariant(i.facteurImpression()); }, none, size,
            false, true },
        // A code of no option: only a redisplay.
        { 999, 4, [](const KLArbreInfo &i) { return QVariant(i.espaceEntreCases()); }, none, none, false,
            false },
    };
    for (const Case &c : cases) {
        for (const int type :
            { int(KLArbre::kTypeAscendanceComplet), int(KLArbre::kTypeAscendanceTravail) }) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << ", kind " << type);
            Tree tree(type);
            // Turned on beforehand so that false, the value code 109 sends, is a real change and
            // not the value already there.
            tree.infos().setShowSilhouettePhoto(true);
            RecordingBox *box1 = tree.addBox(1, { 0, 0, 100, 50 });
            RecordingBox *box2 = tree.addBox(2, { 0, 100, 100, 50 });
            // Taken before the change, to be compared with what the undo brings back.
            const QVariant before = c.read(tree.infos());
            // Puts a cached frame in place, so that the codes which must drop it have something to
            // drop.
            tree.infos().setCadreVectoriel(std::make_shared<KLVectorCadre>());
            tree.clear();

            tree.arbre->changeParametreArbre(record(c.code, c.value));
            // Code 999 changes no option. Its reader returns the spacing, still 10 and not the 4
            // that was sent, so the comparison would fail for it.
            if (c.code != 999) {
                EXPECT_EQ(c.read(tree.infos()).toString(), c.value.toString());
            }
            EXPECT_EQ(tree.arbre->log, type == 0 ? c.unlimited : c.graphique);
            EXPECT_EQ(box1->codes, c.boxesTold ? QList<int> { c.code } : QList<int>());
            EXPECT_EQ(box2->codes, box1->codes);
            // A lower bound, because a change that also lays out or sizes the tree may redisplay
            // more than once.
            EXPECT_GE(tree.host.redisplays, 1);
            EXPECT_EQ(tree.undoer().canUndo(), c.undo);
            // The recount of the pages and a new factor drop the cached frame.
            if (c.code == 301 || c.code == 304) {
                EXPECT_FALSE(tree.infos().cadreVectoriel());
            }
            // The controller is told of an undo or a redo, not of the first change itself.
            EXPECT_TRUE(tree.controller.calls.filter(QStringLiteral("undoer")).isEmpty());
            if (!c.undo)
                continue;

            tree.clear();
            tree.undoer().undo();
            // Numbers come back in single precision, as the options take them.
            if (before.typeId() == QMetaType::Double) {
                EXPECT_FLOAT_EQ(c.read(tree.infos()).toDouble(), before.toDouble());
            } else {
                EXPECT_EQ(c.read(tree.infos()), before);
            }
            // The undo goes through changeParametreArbre again, with a single record of the same
            // code carrying the old value. For code 0 that is a return from 14 to 10.
            EXPECT_EQ(tree.arbre->records.size(), 1);
            EXPECT_EQ(tree.arbre->records.value(0).value(KLArbre::kTypeParam).toInt(), c.code);
            EXPECT_TRUE(tree.controller.calls.contains(QStringLiteral("undoerArbreDidUndoOrRedo")));
            // An assertion that stops the test, since the redo below would mean nothing without an
            // entry to redo.
            ASSERT_TRUE(tree.undoer().canRedo());
            tree.clear();
            tree.undoer().redo();
            EXPECT_EQ(c.read(tree.infos()).toString(), c.value.toString());
            EXPECT_TRUE(tree.controller.calls.contains(QStringLiteral("undoerArbreDidUndoOrRedo")));
            // The redone change can be undone again, so the pair can be repeated.
            EXPECT_TRUE(tree.undoer().canUndo());
        }
    }
}

// Values are compared by what they amount to, not by their type: float 10 equals a spacing of
// 10.0, the integer 0 equals false and the integer 1 equals a factor of 1.0. A control that
// resends its value must not lay out the tree or add an empty undo step.
TEST(KLArbreParametres, TheCurrentValueChangesNothing)
{
    struct Case {
        const char *name;
        int code;
        QVariant value;
    };
    const Case cases[] = {
        { "spacing as a single-precision number", 0, QVariant(float(10)) },
        { "spacing as a double", 0, QVariant(10.0) },
        { "a Boolean as a number", 102, QVariant(0) },
        { "a Boolean", 301, QVariant(true) },
        { "the frame model", 101, QStringLiteral("Classique") },
        { "the print factor", 304, QVariant(1) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree;
        tree.addBox(1, { 0, 0, 100, 50 });
        tree.infos().setCadreVectoriel(std::make_shared<KLVectorCadre>());
        // A copy, not a reference: comparing the tree's options with themselves at the end would
        // prove nothing.
        const KLArbreInfo before = tree.infos();
        tree.clear();
        tree.arbre->changeParametreArbre(record(c.code, c.value));
        EXPECT_TRUE(tree.arbre->log.isEmpty());
        EXPECT_EQ(tree.host.redisplays, 0);
        EXPECT_FALSE(tree.undoer().canUndo());
        // Codes 301 and 304 drop the cached frame when they do change something, so its survival
        // shows that the record was ignored early enough.
        EXPECT_TRUE(tree.infos().cadreVectoriel());
        EXPECT_TRUE(tree.infos() == before);
    }
    // Another value of the same code does change.
    Tree tree;
    // Half a point away from the current 10, so a comparison rounded to whole numbers would
    // wrongly take it for the same value.
    tree.arbre->changeParametreArbre(record(0, 10.5));
    EXPECT_EQ(tree.infos().espaceEntreCases(), 10.5);
    EXPECT_TRUE(tree.undoer().canUndo());
}

// Code 302 sets the pages across and 303 the pages down. Both work by changing the print factor,
// and a page count does not fix that factor: a tree 1000 wide on pages of 500 takes three pages at
// 1.1 (1100) as well as at 1.4 (1400). The undo therefore has to carry the factor.
TEST(KLArbreParametres, APageCountIsUndoneByThePrintFactorItReplaced)
{
    for (const int code : { 302, 303 }) {
        SCOPED_TRACE(code);
        Tree tree;
        // At factor 1 on pages of 500 × 700 this takes 1000 / 500 = 2 pages across and 1000 / 700,
        // rounded up to 2, down.
        tree.arbre->setFrame100PerCent(QRectF(0, 0, 1000, 1000));
        tree.arbre->impression()->calculeNombreDePagesNecessaire();
        ASSERT_EQ(tree.arbre->impression()->nbPagesImpression(), QSize(2, 2));
        tree.clear();

        tree.arbre->changeParametreArbre(record(code, 3));
        const QSize pages = tree.arbre->impression()->nbPagesImpression();
        EXPECT_EQ(code == 302 ? pages.width() : pages.height(), 3);
        // Kept for the redo below, which must bring back this very factor and not merely one that
        // gives three pages.
        const double facteur3 = tree.infos().facteurImpression();
        EXPECT_GT(facteur3, 1);
        EXPECT_TRUE(tree.controller.calls.contains(QStringLiteral("nombrePagesChanged")));
        ASSERT_TRUE(tree.undoer().canUndo());

        tree.clear();
        tree.undoer().undo();
        ASSERT_EQ(tree.arbre->records.size(), 1);
        // The record replayed is code 304, not the page code that was sent.
        EXPECT_EQ(tree.arbre->records.first().value(KLArbre::kTypeParam).toInt(), 304);
        EXPECT_EQ(tree.arbre->records.first().value(KLArbre::kNewValue).toDouble(), 1.0);
        EXPECT_EQ(tree.infos().facteurImpression(), 1.0);
        EXPECT_EQ(tree.arbre->impression()->nbPagesImpression(), QSize(2, 2));

        // The redo is the factor of three pages again.
        tree.clear();
        tree.undoer().redo();
        EXPECT_EQ(tree.arbre->records.first().value(KLArbre::kTypeParam).toInt(), 304);
        EXPECT_FLOAT_EQ(tree.infos().facteurImpression(), facteur3);
        EXPECT_EQ(tree.arbre->impression()->nbPagesImpression(), pages);
    }
}

TEST(KLArbreParametres, PagesShownOverlapAndCentringLeaveTheUndoStackAsItWas)
{
    Tree tree;
    // Makes a change and undoes it, which leaves an empty undo stack and one redo. Registering any
    // new change would normally discard that redo, so it serves as a witness for the three codes
    // that follow.
    tree.arbre->changeParametreArbre(record(0, 12));
    tree.undoer().undo();
    ASSERT_TRUE(tree.undoer().canRedo());
    for (const QVariantMap &r : { record(200, true), record(301, false), record(202) })
        tree.arbre->changeParametreArbre(r);
    EXPECT_FALSE(tree.undoer().canUndo());
    // The redo is still there: nothing was registered in between.
    EXPECT_TRUE(tree.undoer().canRedo());
}

// --- Centring ------------------------------------------------------------------------

// Free space left, right, above and below the boxes shown, on an area.
struct Marges {
    double gauche, droite, haut, bas;
};

// Measures the shown frames rather than the working ones, so it gives the new position once the
// tree has been laid out again. The union starts from a null rectangle, which Qt ignores when
// uniting, so the origin is not counted in.
Marges marges(const KLRecordingArbreHost &host, const QSizeF &area)
{
    QRectF bounds;
    for (const KLArbreCaseView *view : host.cases)
        bounds |= view->frame();
    return { bounds.left(), area.width() - bounds.right(), bounds.top(), area.height() - bounds.bottom() };
}

TEST(KLArbreParametres, CentringMakesTheFreeSpaceEqualOnEachSide)
{
    // Code 202 centres, even without a new value.
    Tree tree;
    tree.addBox(1, { 20, 20, 100, 50 });
    tree.addBox(2, { 200, 100, 100, 50 });
    // Counts the pages, which centring needs to know the area it works on.
    tree.arbre->calculeTailleArbreAndDisplay(false);
    ASSERT_EQ(tree.arbre->impression()->nbPagesImpression(), QSize(1, 1));
    tree.clear();
    tree.arbre->changeParametreArbre(record(202));
    // The re-layout is what turns the new displacements into frames; without it the margins
    // measured below would be the old ones.
    EXPECT_EQ(tree.arbre->log, QStringList { QStringLiteral("relayout 0") });
    // Together the boxes span 20 to 300 across and 20 to 150 down, so 280 × 130. On 500 × 700 the
    // left edge belongs at (500 - 280) / 2 = 110 and the top at (700 - 130) / 2 = 285, a move of
    // 90 and 265. Both boxes get the same move and keep their places relative to each other.
    for (const KLArbreCaseView *view : tree.host.cases)
        EXPECT_EQ(view->deplacementRelatif(), QSizeF(90, 265));
    const Marges m = marges(tree.host, { 500, 700 });
    EXPECT_DOUBLE_EQ(m.gauche, m.droite);
    EXPECT_DOUBLE_EQ(m.haut, m.bas);
    EXPECT_FALSE(tree.undoer().canUndo());

    // Centred already: nothing moves and nothing is laid out.
    tree.clear();
    tree.arbre->centrerArbre();
    EXPECT_TRUE(tree.arbre->log.isEmpty());
    EXPECT_EQ(tree.host.cases.first()->deplacementRelatif(), QSizeF(90, 265));
}

TEST(KLArbreParametres, CentringCountsDisplacementsAndSkipsLinks)
{
    Tree tree;
    RecordingBox *box = tree.addBox(1, { 20, 20, 100, 50 });
    // An earlier displacement, as left by a box moved by hand. Centring has to measure from the
    // displaced position and add to this value, not replace it.
    box->setDeplacementRelatif(QSizeF(10, 0));
    // Almost as wide as the page, so that counting it would show: the space left over would be 20
    // and the shift 10, instead of (500 - 100) / 2 - 30 = 170.
    auto trait = std::make_shared<KLArbreTraitView>(QRectF(0, 0, 480, 10), tree.arbre.get());
    trait->setTempFrame(QRectF(0, 0, 480, 10));
    tree.host.cases << trait.get();
    // The tree has not been sized in this test, so the page grid is given by hand.
    tree.arbre->impression()->setNbPagesImpression(QSize(1, 1));
    tree.arbre->centrerArbre();
    // The box spans 30 to 130 across and 20 to 70 down on 500 × 700; the
    // link is neither measured nor moved.
    EXPECT_EQ(box->deplacementRelatif(), QSizeF(10 + 170, 305));
    EXPECT_EQ(trait->deplacementRelatif(), QSizeF(0, 0));
}

TEST(KLArbreParametres, CentringLeavesEvenEmptyAndFixedTreesAlone)
{
    {
        SCOPED_TRACE("free space already equal");
        Tree tree;
        // Leaves 200 free on the left and right and 325 above and below, so the shift works out as
        // zero and no re-layout is due.
        tree.addBox(1, { 200, 325, 100, 50 });
        tree.arbre->impression()->setNbPagesImpression(QSize(1, 1));
        tree.arbre->centrerArbre();
        EXPECT_TRUE(tree.arbre->log.isEmpty());
        EXPECT_EQ(tree.host.cases.first()->deplacementRelatif(), QSizeF(0, 0));
    }
    {
        SCOPED_TRACE("no box");
        Tree tree;
        tree.arbre->impression()->setNbPagesImpression(QSize(1, 1));
        tree.arbre->centrerArbre();
        // Centring on the page grid must cope with an empty tree just as centring on the printed
        // area does.
        tree.arbre->deplacerCasesACheval();
        EXPECT_TRUE(tree.arbre->log.isEmpty());
    }
    for (const int type :
        { int(KLArbre::kTypeAscendanceTravail), int(KLArbre::kTypeIllustre), int(KLArbre::kTypeEventail) }) {
        SCOPED_TRACE(type);
        Tree tree(type);
        // Clearly off centre, with 20 free on the left and 380 on the right, so a box that stays
        // put shows that these kinds refuse to be centred.
        tree.addBox(1, { 20, 20, 100, 50 });
        tree.arbre->impression()->setNbPagesImpression(QSize(1, 1));
        tree.arbre->centrerArbre();
        tree.arbre->deplacerCasesACheval();
        EXPECT_TRUE(tree.arbre->log.isEmpty());
        EXPECT_EQ(tree.host.cases.first()->deplacementRelatif(), QSizeF(0, 0));
    }
}

TEST(KLArbreParametres, CentringOnThePageGridUsesEveryPage)
{
    Tree tree;
    tree.infos().setFacteurImpression(2);
    tree.addBox(1, { 0, 0, 100, 50 });
    // Three pages of 500 × 700 across at factor 2: 750 × 350 on screen.
    tree.arbre->impression()->setNbPagesImpression(QSize(3, 1));
    // The box is 100 × 50, so it should end with 325 on each side and 150 above and below.
    // Centring on a single page, 250 wide at this factor, would leave just 75 on its left.
    tree.arbre->deplacerCasesACheval();
    EXPECT_EQ(tree.arbre->log, QStringList { QStringLiteral("relayout 0") });
    const Marges m = marges(tree.host, { 750, 350 });
    EXPECT_DOUBLE_EQ(m.gauche, m.droite);
    EXPECT_DOUBLE_EQ(m.haut, m.bas);
}

TEST(KLArbreParametres, APaperChangeSizesTheTreeAgain)
{
    Tree tree;
    tree.addBox(1, { 0, 0, 1200, 50 });
    tree.arbre->taillePapierDidChange();
    EXPECT_EQ(tree.arbre->log, QStringList { QStringLiteral("size") });
    EXPECT_EQ(tree.arbre->frame100PerCent().width(), 1200);
    // A width of 1200 on pages of 500 needs 2.4 pages, rounded up to 3; a height of 50 fits on
    // one.
    EXPECT_EQ(tree.arbre->impression()->nbPagesImpression(), QSize(3, 1));
    EXPECT_GE(tree.host.redisplays, 1);
}

// --- Menu ----------------------------------------------------------------------------------

TEST(KLArbreParametres, TheMenuOfTheEmptyCanvasSelectsByKind)
{
    // A null view stands for a click on the canvas outside any box.
    Tree tree;
    const KLMenuDescription menu = tree.arbre->contextualMenuForView(nullptr);
    EXPECT_EQ(titlesOf(menu),
        (QStringList { QStringLiteral("Tree"), QStringLiteral("Select all"), QStringLiteral("Select men"),
            QStringLiteral("Select women") }));
    ASSERT_EQ(menu.size(), 4);
    // The first entry is a heading: disabled, grey and not indented, with its commands indented
    // below it.
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_TRUE(menu[0].greyTitle);
    EXPECT_EQ(menu[0].indentation, 0);
    const QStringList actions { KLArbreMenuActions::selectAllCases, KLArbreMenuActions::selectHommes,
        KLArbreMenuActions::selectFemmes };
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(menu[i].enabled);
        EXPECT_EQ(menu[i].indentation, 2);
        EXPECT_EQ(menu[i].target, KLMenuItemDescription::Target::ArbreSelection);
        EXPECT_EQ(menu[i].action, actions[i - 1]);
        EXPECT_FALSE(menu[i].checkable);
        // Selection commands are not the tree's to run.
        EXPECT_FALSE(tree.arbre->performMenuAction(menu[i]));
    }
    // A link view is no person box.
    KLArbreTraitView trait(QRectF(), tree.arbre.get());
    // The link is a view but gets the same four entries as the empty canvas.
    EXPECT_EQ(tree.arbre->contextualMenuForView(&trait).size(), 4);
}

TEST(KLArbreParametres, TheMenuOfABoxActsOnThatBox)
{
    Tree tree;
    RecordingBox *premiere = tree.addBox(4, { 0, 0, 100, 50 }, 2);
    RecordingBox *seconde = tree.addBox(6, { 0, 100, 100, 50 }, 2);
    RecordingBox *seule = tree.addBox(5, { 0, 200, 100, 50 }, 2);
    // Boxes 4 and 6 point at each other as two boxes of one person, while box 5 is left unlinked.
    premiere->setNextCaseImplexeId(6);
    seconde->setNextCaseImplexeId(4);

    const KLMenuDescription menu = tree.arbre->contextualMenuForView(premiere);
    EXPECT_EQ(titlesOf(menu),
        (QStringList { QStringLiteral("Tree"), QStringLiteral("Select all"), QStringLiteral("Select men"),
            QStringLiteral("Select women"), QStringLiteral("---"), QStringLiteral("Box"),
            QStringLiteral("Select ancestors"), QStringLiteral("Select descendants"),
            QStringLiteral("Select this generation"), QStringLiteral("Edit the box text…"),
            QStringLiteral("Go to the next box of this person") }));
    // Listed in the order of the titles. The commands on the box carry its id, 4, whereas the last
    // one carries the id of the box to go to, 6. The generation command has no id here, as its row
    // number travels in the tag.
    EXPECT_EQ(objectsOf(menu),
        (QStringList { {}, {}, {}, {}, {}, {}, QStringLiteral("4"), QStringLiteral("4"), {},
            QStringLiteral("4"), QStringLiteral("6") }));
    ASSERT_EQ(menu.size(), 11);
    EXPECT_FALSE(menu[5].enabled);
    EXPECT_TRUE(menu[5].greyTitle);
    EXPECT_EQ(menu[6].action, KLArbreMenuActions::selectAscendance);
    EXPECT_EQ(menu[6].tag, 4);
    EXPECT_EQ(menu[7].action, KLArbreMenuActions::selectDescendance);
    EXPECT_EQ(menu[7].tag, 4);
    EXPECT_EQ(menu[8].action, KLArbreMenuActions::selectGeneration);
    EXPECT_EQ(menu[8].tag, 2);
    EXPECT_EQ(menu[9].action, KLArbreMenuActions::editeCase);
    EXPECT_EQ(menu[10].action, KLArbreMenuActions::goToCase);
    for (int i = 6; i < 11; ++i) {
        EXPECT_EQ(menu[i].target, KLMenuItemDescription::Target::ArbreSelection);
        EXPECT_EQ(menu[i].indentation, 2);
    }
    // The box is found from the id carried by the item, so the edit command leads to the box
    // clicked and the last command to the other box of the person. The generation command carries
    // none and gives null.
    EXPECT_EQ(tree.arbre->caseForMenuItem(menu[9]), premiere);
    EXPECT_EQ(tree.arbre->caseForMenuItem(menu[10]), seconde);
    EXPECT_EQ(tree.arbre->caseForMenuItem(menu[8]), nullptr);

    // The later box of the person goes back to the first.
    const KLMenuDescription retour = tree.arbre->contextualMenuForView(seconde);
    ASSERT_EQ(retour.size(), 11);
    EXPECT_EQ(retour.last().title, QStringLiteral("Go back to the first box of this person"));
    EXPECT_EQ(tree.arbre->caseForMenuItem(retour.last()), premiere);

    // A person with one box has no implex item.
    EXPECT_EQ(tree.arbre->contextualMenuForView(seule).size(), 10);
}

class KLArbreParametresFan : public ::testing::Test
{
protected:
    // Builds a fan ready for use in the order it needs: theme and options first, then the boxes,
    // the loaded flag and the layout. The fan keeps the address of the fixture's host, so it must
    // not outlive the test.
    std::unique_ptr<KLArbreEventail> fan()
    {
        theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeEventail);
        theme->setAngleEventailAscendance(180);
        theme->setTaillePapierArbresGraphiques(2);
        theme->setOrientationPapierArbresGraphiques(0);
        theme->setDecalageBranchePourcentage(5);
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeEventail);
        infos.setDefaultTheme(theme);
        infos.setEtendue({ 4, 0 });
        auto arbre = std::make_unique<KLArbreEventail>(nullptr, &host, infos, true);
        arbre->undoer()->setGroupsByEvent(false);
        // An EXPECT because the function returns a value, and the ASSERT macros of GoogleTest work
        // in void functions only.
        EXPECT_TRUE(arbre->loadCasesIndividus().ok());
        arbre->setIsLoaded(true);
        arbre->construireArbre();
        return arbre;
    }

    KLRecordingArbreHost host;
    std::shared_ptr<KLArbreTheme> theme;
};

TEST_F(KLArbreParametresFan, TheFanMenuShiftsTheBranchOfItsBox)
{
    const auto arbre = fan();
    KLArbreCaseIndiEventail *box = arbre->caseEventailById(5);
    // Stops here if the fan has no box 5, since the pointer is used below.
    ASSERT_NE(box, nullptr);

    KLMenuDescription menu = arbre->contextualMenuForView(box);
    // The ten entries a box has without a second box of its person, plus the fan's own.
    ASSERT_EQ(menu.size(), 11);
    const KLMenuItemDescription decaler = menu.last();
    EXPECT_EQ(decaler.title, QStringLiteral("Shift the branch outwards"));
    EXPECT_EQ(decaler.action, KLArbreMenuActions::decaleAscendanceForCase);
    // Addressed to the tree rather than to the selection, which is why performMenuAction accepts
    // it below while it answers false for the selection commands.
    EXPECT_EQ(decaler.target, KLMenuItemDescription::Target::Arbre);
    EXPECT_TRUE(decaler.checkable);
    EXPECT_FALSE(decaler.checked);

    EXPECT_TRUE(arbre->performMenuAction(decaler));
    EXPECT_TRUE(box->apparenceLue()->decalageBranche());
    // Box 10 was not clicked: the shift has to spread outwards from box 5 along its branch.
    EXPECT_TRUE(arbre->caseEventailById(10)->apparenceLue()->decalageBranche());
    // The menu is built again because the earlier description is a snapshot and would still show
    // the entry unchecked.
    menu = arbre->contextualMenuForView(box);
    EXPECT_TRUE(menu.last().checked);
    EXPECT_TRUE(arbre->undoer()->canUndo());

    // The root sector has no branch to shift.
    const KLMenuDescription racine = arbre->contextualMenuForView(arbre->caseEventailById(1));
    EXPECT_EQ(racine.size(), 10);
    EXPECT_NE(racine.last().action, KLArbreMenuActions::decaleAscendanceForCase);
}

} // namespace
