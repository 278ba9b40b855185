#include "Arbres/Arbre/KLArbre.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "support/KLLoggedWarnings.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace
{

constexpr double kMm = 72 / 25.4;

// A controller that records what it is told.
class RecordingController : public KLArbreProtocol
{
public:
    // Calls are appended in order, whereas the timing text below is overwritten, so only the last
    // one can be read.
    void nombrePagesChanged() override { calls << QStringLiteral("nombrePagesChanged"); }
    void setTextDebugPlacement(const QString &text) override { timing = text; }
    QStringList calls;
    QString timing;
};

// A kind whose loading makes n plain boxes in one row.
class PlainTree : public KLArbre
{
public:
    using KLArbre::KLArbre;
    // Set before loading; with the default of 0 the tree still gets one row, but an empty one.
    qint64 nombreCases = 0;
    KLResult<bool> loadCasesIndividus() override
    {
        // The row and the tree's own list share ownership of each box, while the box gets the tree
        // as a plain pointer.
        auto row = std::make_shared<KLArbreGeneration>();
        for (qint64 i = 0; i < nombreCases; ++i) {
            auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(), this);
            // Identifiers start at 1, so the box at index 0 has identifier 1.
            box->setCaseID(i + 1);
            // Only the working frame is filled in; the real frame starts as an empty rectangle,
            // which lets a test see whether building copied it. Boxes start 10 apart but are 120
            // wide, so they overlap on purpose of simplicity: position plays no part in counting
            // them.
            box->setTempFrame(QRectF(10.0 * static_cast<double>(i), 0, 120, 60));
            row->addCase(box);
            addCaseIndi(box);
        }
        // Replaces the whole list of rows, so the tree ends with this single one.
        setArrayGenerations({ row });
        return true;
    }
};

// Leaves the other settings at their defaults, so a test states just the ones it depends on.
KLArbreInfo infosOfType(int type)
{
    KLArbreInfo infos;
    infos.setTypeArbre(type);
    return infos;
}

TEST(KLArbre, KindsTable)
{
    struct Kind {
        int type;
        bool illimite, graphique, mixte, eventail;
        const char *titleKey;
    };
    // The flags are not exclusive: 18 is both mixed and fan, while 7 is mixed without being
    // unlimited as 6 is. The rows for 1, 19 and -1 hold the answer for a type outside the groups:
    // no flag and no title key. An empty key also occurs for types that do have a flag, such as 3
    // and 12.
    const Kind kinds[] = {
        { 0, true, false, false, false, "KLLOC_ARBRE_WIN_TITLE_ASC_ILLIMITE" },
        { 2, false, true, false, false, "KLLOC_ARBRE_WIN_TITLE_ASC_TRAVAIL" },
        { 3, true, false, false, false, "" },
        { 6, true, false, true, false, "KLLOC_ARBRE_WIN_TITLE_MIXTE" },
        { 7, false, false, true, false, "" },
        { 8, false, false, false, true, "KLLOC_ARBRE_WIN_TITLE_EVENTAIL" },
        { 12, false, false, false, true, "" },
        { 15, false, true, false, false, "KLLOC_ARBRE_WIN_TITLE_ILLUSTRE" },
        { 17, true, false, false, false, "KLLOC_ARBRE_WIN_TITLE_DESC_GROUPE" },
        { 18, false, false, true, true, "" },
        { 1, false, false, false, false, "" },
        { 19, false, false, false, false, "" },
        { -1, false, false, false, false, "" },
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.type);
        EXPECT_EQ(KLArbre::isArbreIllimite(k.type), k.illimite);
        EXPECT_EQ(KLArbre::isArbreGraphique(k.type), k.graphique);
        EXPECT_EQ(KLArbre::isArbreMixte(k.type), k.mixte);
        EXPECT_EQ(KLArbre::isArbreEventail(k.type), k.eventail);
        EXPECT_EQ(KLArbre::windowTitleKeyForType(k.type), QLatin1String(k.titleKey));
        const QString title = KLArbre::arbreWindowTitleByType(k.type, QStringLiteral("Jean Valmont"));
        EXPECT_TRUE(title.contains(QStringLiteral("Jean Valmont")));
        EXPECT_FALSE(title.startsWith(QStringLiteral("xxx")));
        // The title is the bare name exactly when the type has no key; with a key, the name must
        // be set inside a longer text.
        EXPECT_EQ(title == QStringLiteral("Jean Valmont"), QLatin1String(k.titleKey).isEmpty());
    }
    // A name holding a place marker stays as typed.
    EXPECT_EQ(KLArbre::arbreWindowTitleByType(0, QStringLiteral("A %1 B")),
        QStringLiteral("Complete ancestry of A %1 B"));
}

TEST(KLArbre, PaperRectangles)
{
    struct Paper {
        int format;
        double width, height; // millimetres, portrait
    };
    // Formats 0 to 4 run from 210 × 297 up to 841 × 1189 mm. Numbers outside that range, here 9
    // and -3, fall back to the size of format 0.
    const Paper papers[] = { { 0, 210, 297 }, { 1, 297, 420 }, { 2, 420, 594 }, { 3, 594, 841 },
        { 4, 841, 1189 }, { 9, 210, 297 }, { -3, 210, 297 } };
    const double marge = KLArbre::kMargePapier;
    for (const Paper &p : papers) {
        SCOPED_TRACE(p.format);
        // The second argument chooses the orientation, 0 for portrait and 1 for landscape; the
        // third asks for margins.
        const QRectF plain = KLArbre::rectangleArbrePourFormatPapier(p.format, 0, false);
        EXPECT_EQ(plain.topLeft(), QPointF(0, 0));
        EXPECT_NEAR(plain.width(), p.width * kMm, 1e-9);
        EXPECT_NEAR(plain.height(), p.height * kMm, 1e-9);

        // Landscape swaps the sides first, then the margin comes off both ends of each side, hence
        // twice the margin. The origin moves in by one margin, so the rectangle stays centred on
        // the sheet.
        const QRectF landscape = KLArbre::rectangleArbrePourFormatPapier(p.format, 1, true);
        EXPECT_EQ(landscape.topLeft(), QPointF(marge, marge));
        EXPECT_NEAR(landscape.width(), p.height * kMm - 2 * marge, 1e-9);
        EXPECT_NEAR(landscape.height(), p.width * kMm - 2 * marge, 1e-9);
    }
    // A3 landscape with margins: (420 − 40) mm by (297 − 40) mm, about.
    const QRectF a3 = KLArbre::rectangleArbrePourFormatPapier(1, 1, true);
    // The margin is thus about 20 mm a side, held in points; the tolerance of 0.01 mm leaves room
    // for its rounding.
    EXPECT_NEAR(a3.width() / kMm, 380, 0.01);
    EXPECT_NEAR(a3.height() / kMm, 257, 0.01);
}

TEST(KLArbre, CompressionShrinksTheSpacingTowardsTheLastGeneration)
{
    KLRecordingArbreHost host;
    KLArbreInfo infos = infosOfType(0);
    PlainTree tree(nullptr, &host, infos);
    QList<std::shared_ptr<KLArbreGeneration>> rows;
    // Four rows, numbered 0 to 3; the row count matters because the shrinking is spread over it.
    for (int g = 0; g < 4; ++g) {
        rows << std::make_shared<KLArbreGeneration>();
        rows.last()->setNumGeneration(g);
    }
    tree.setArrayGenerations(rows);
    const double e = 80;
    // Without compression the spacing comes back unchanged, hence the exact comparison.
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(tree.espaceProportionnelGeneration(g, true, e), e) << g;
    tree.infos().setCompression(1);
    // With four rows and compression 1, row 0 loses an eighth (80 to 70) and row 3 loses half (80
    // to 40). Both fit a loss of (g + 1) / 8 of the spacing.
    EXPECT_DOUBLE_EQ(tree.espaceProportionnelGeneration(0, true, e), e - e / 8);
    EXPECT_DOUBLE_EQ(tree.espaceProportionnelGeneration(3, false, e), e / 2);
    EXPECT_GT(tree.espaceProportionnelGeneration(1, true, e), tree.espaceProportionnelGeneration(2, true, e));
    // Without rows there is nothing to shrink over.
    tree.setArrayGenerations({});
    EXPECT_EQ(tree.espaceProportionnelGeneration(2, true, e), e);
}

TEST(KLArbre, TheFrameGrowsWithEveryHundredBoxes)
{
    struct Growth {
        qint64 boxes;
        double start, expected;
    };
    // Each full hundred adds 6 mm to the starting width: 99 boxes add nothing, 100 and 199 add one
    // step, and 2000 add 20 steps, or 120 mm. For 2100 boxes, 21 steps would give 126 mm, about
    // 357.2 points, but the width stops at 340.2.
    const Growth cases[] = { { 0, 57.6, 57.6 }, { 99, 57.6, 57.6 }, { 100, 57.6, 57.6 + 6 * kMm },
        { 199, 57.6, 57.6 + 6 * kMm }, { 2000, 0, 120 * kMm }, { 2100, 0, 340.2 } };
    for (const Growth &c : cases) {
        SCOPED_TRACE(c.boxes);
        // A fresh host for each case keeps the counts apart. It is declared before the tree, so it
        // outlives the tree that points to it.
        KLRecordingArbreHost host;
        KLArbreInfo infos = infosOfType(0);
        // The growth is added to this width, so the start has to be set before the tree is built
        // and loaded.
        infos.setLargeurCadre(c.start);
        PlainTree tree(nullptr, &host, infos);
        tree.nombreCases = c.boxes;
        EXPECT_TRUE(tree.loadArbreFromDocument().ok());
        EXPECT_NEAR(tree.infos().largeurCadre(), c.expected, 1e-9);
        // The canvas shows exactly the boxes, under the overlay.
        EXPECT_EQ(host.cases.size(), c.boxes);
        EXPECT_TRUE(host.calls().contains(QStringLiteral("installOverlay")));
    }
    // 120 mm lies just under the ceiling of 340.2 points, so the case of 2000 boxes shows pure
    // growth and the one of 2100 shows the ceiling.
    EXPECT_NEAR(120 * kMm, 340.157, 1e-3);
}

TEST(KLArbre, BuildingCopiesWorkingFramesAndReportsItsTime)
{
    KLRecordingArbreHost host;
    RecordingController controller;
    PlainTree tree(&controller, &host, infosOfType(0));
    tree.nombreCases = 3;
    EXPECT_TRUE(tree.loadArbreFromDocument().ok());
    // Stops the test on a wrong count; with an empty list the loop below would pass without
    // checking a box.
    ASSERT_EQ(tree.arrCasesIndi().size(), 3);
    for (const auto &box : tree.arrCasesIndi()) {
        // The three frames must agree after a first build, because these boxes are neither turned
        // nor displaced.
        EXPECT_EQ(box->frame(), box->tempFrame());
        EXPECT_EQ(box->frame100perCent(), box->tempFrame());
        EXPECT_EQ(box->userModifiedFrame(), box->tempFrame());
    }
    EXPECT_TRUE(controller.timing.endsWith(QStringLiteral(" sec")));
}

TEST(KLArbre, AFanChartKeepsItsSectorsOffTheCanvas)
{
    KLRecordingArbreHost host;
    PlainTree tree(nullptr, &host, infosOfType(8));
    tree.nombreCases = 3;
    EXPECT_TRUE(tree.loadArbreFromDocument().ok());
    // For a fan the boxes exist in the tree but are not handed to the host, so arrayCases has to
    // answer from the tree's own list.
    EXPECT_TRUE(host.cases.isEmpty());
    ASSERT_EQ(tree.arrayCases().size(), 3);
    EXPECT_EQ(tree.arrayCases().first(), tree.arrCasesIndi().first().get());

    // Other kinds answer what the canvas shows.
    tree.infos().setTypeArbre(0);
    EXPECT_TRUE(tree.arrayCases().isEmpty());
    // Without background image the canvas is still redrawn.
    const int before = host.redisplays;
    tree.loadImage();
    EXPECT_EQ(host.redisplays, before + 1);
    EXPECT_TRUE(tree.imageFond().isNull());
}

TEST(KLArbre, WithoutCanvasNothingIsBuilt)
{
    PlainTree tree(nullptr, nullptr, infosOfType(0));
    // Five boxes are asked for, so the empty list below proves that the boxes were not made.
    tree.nombreCases = 5;
    KLLoggedWarnings warnings;
    // A missing canvas is no failure to the caller: the result is still ok, and the logged warning
    // is the only sign.
    EXPECT_TRUE(tree.loadArbreFromDocument().ok());
    EXPECT_TRUE(tree.arrCasesIndi().isEmpty());
    EXPECT_EQ(warnings.lines().size(), 1);

    // A canvas outside a scroll view is refused.
    KLRecordingArbreHost host;
    host.inScrollView = false;
    tree.setVueArbre(&host);
    // The refusal leaves both sides unlinked: the tree keeps no canvas and the host gets no tree.
    // The warning count is cumulative, so this adds the second line.
    EXPECT_EQ(tree.vueArbre(), nullptr);
    EXPECT_EQ(host.arbre, nullptr);
    EXPECT_EQ(warnings.lines().size(), 2);
}

TEST(KLArbre, SizeCountsRotationAndDisplacement)
{
    KLRecordingArbreHost host;
    // The size 10 × 10 is there to be replaced; the origin (15, 15) must survive each calculation.
    host.frame = QRectF(15, 15, 10, 10);
    RecordingController controller;
    PlainTree tree(&controller, &host, infosOfType(0));

    // No box: no size.
    tree.calculeTailleArbreAndDisplay(false);
    EXPECT_EQ(tree.frame100PerCent(), QRectF(15, 15, 0, 0));

    auto plain = std::make_shared<KLArbreCaseIndividuView>(QRectF(), &tree);
    plain->setTempFrame(QRectF(100, 50, 120, 60));
    auto moved = std::make_shared<KLArbreCaseIndividuView>(QRectF(), &tree);
    moved->setTempFrame(QRectF(10, 10, 120, 60));
    // The displacement counts for the extent: this box reaches 10 + 120 + 200 = 330 to the right
    // and 10 + 60 + 150 = 220 down.
    moved->setDeplacementRelatif(QSizeF(200, 150));
    auto turned = std::make_shared<KLArbreCaseIndividuView>(QRectF(), &tree);
    turned->setTempFrame(QRectF(300, 0, 120, 60));
    auto apparence = std::make_shared<KLArbreCaseApparence>();
    apparence->setRotationAngle(90);
    turned->setApparence(apparence);
    turned->setFrameCenterRotation(90);
    // Works out the rotation offsets once the angles are set; the expected width below reads one
    // of them.
    turned->calculeCoordsAvecRotation();
    // The boxes are given to the host alone and never added to the tree, so the size is measured
    // over what the canvas shows. The host holds plain pointers; the local shared pointers keep
    // the boxes alive.
    host.cases = { plain.get(), moved.get(), turned.get() };

    tree.calculeTailleArbreAndDisplay(true);
    // Right edge: the turned box, 300 + 120 + its overhang / 2 (60 − 120 = −60
    // wider, so 30 narrower); bottom: the moved box, 10 + 60 + 150.
    const double overhang = turned->offsetLargeurAvecRotation();
    EXPECT_NEAR(tree.frame100PerCent().width(), std::max(220.0, 420 + overhang / 2), 1e-9);
    EXPECT_NEAR(tree.frame100PerCent().height(), 220, 1e-9);
    EXPECT_EQ(tree.frame100PerCent().topLeft(), QPointF(15, 15));
    EXPECT_GT(host.redisplays, 0);
}

TEST(KLArbre, ALaterLayoutTurnsAndMovesTheFrames)
{
    KLArbreCaseIndividuView box(QRectF(), nullptr);
    box.setTempFrame(QRectF(100, 100, 120, 60));
    EXPECT_EQ(KLArbre::frameApresRotationEtDeplacement(box), QRectF(100, 100, 120, 60));
    // The turn is about the centre, which stays at (160, 130) while the sides swap: the 120 × 60
    // box becomes 60 × 120 with its corner at (130, 70).
    box.setFrameCenterRotation(90);
    const QRectF turned = KLArbre::frameApresRotationEtDeplacement(box);
    EXPECT_NEAR(turned.width(), 60, 1e-9);
    EXPECT_NEAR(turned.height(), 120, 1e-9);
    EXPECT_NEAR(turned.center().x(), 160, 1e-9);
    EXPECT_NEAR(turned.center().y(), 130, 1e-9);
    // A displacement to the left and up stops at the canvas's edge.
    box.setFrameCenterRotation(0);
    box.setDeplacementRelatif(QSizeF(-500, -40));
    // Horizontally 100 − 500 is cut to 0; vertically 100 − 40 = 60 needs no cut. The size is kept,
    // so the box is shifted and not clipped.
    EXPECT_EQ(KLArbre::frameApresRotationEtDeplacement(box), QRectF(0, 60, 120, 60));

    KLRecordingArbreHost host;
    PlainTree tree(nullptr, &host, infosOfType(0));
    tree.nombreCases = 2;
    // Calls the loading step alone, so the boxes have just their working frames when the later
    // layout runs.
    EXPECT_TRUE(tree.loadCasesIndividus().ok());
    const auto first = tree.arrCasesIndi().first();
    first->setDeplacementRelatif(QSizeF(5, 7));
    tree.construireArbreApresChangement({});
    // The unscaled frame keeps the undisplaced place, and only the displayed frame takes the shift
    // of (5, 7).
    EXPECT_EQ(first->frame100perCent(), first->tempFrame());
    EXPECT_EQ(first->frame(), first->tempFrame().translated(5, 7));
    // Template kinds place their boxes themselves.
    tree.infos().setTypeArbre(15);
    first->setDeplacementRelatif(QSizeF(50, 70));
    tree.construireArbreApresChangement({});
    // The displacement is now (50, 70), yet the frame still shows the earlier (5, 7): for type 15
    // this layout leaves frames as they are.
    EXPECT_EQ(first->frame(), first->tempFrame().translated(5, 7));
}

TEST(KLArbre, LookUpsTakeIdentifiersBeyond32Bits)
{
    KLRecordingArbreHost host;
    PlainTree tree(nullptr, &host, infosOfType(17));
    // 2^33 + 1 has the value 1 in its low 32 bits, so an identifier cut to 32 bits anywhere on the
    // way would be found under the alias.
    const qint64 big = (qint64(1) << 33) + 1;
    const qint64 alias = qint64(static_cast<qint32>(big)); // 1 in 32 bits

    auto person = std::make_shared<KLIndividuArbre>();
    person->setCodeID(big);
    tree.setIndividu(big, person);
    EXPECT_EQ(tree.individuById(big), person.get());
    EXPECT_EQ(tree.individuById(alias), nullptr);

    auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(), &tree);
    // Negative identifiers must survive too: -big cut to 32 bits would be -1, which is -alias.
    box->setCaseID(-big);
    box->setMainIndi(person);
    auto second = std::make_shared<KLArbreCaseIndividuView>(QRectF(), &tree);
    second->setCaseID(-big - 1);
    second->setMainIndi(person);
    tree.addCaseIndi(box);
    tree.addCaseIndi(second);
    EXPECT_EQ(tree.caseIndividuById(-big), box.get());
    EXPECT_EQ(tree.caseIndividuById(-big - 1), second.get());
    EXPECT_EQ(tree.caseIndividuById(-alias), nullptr);
    // Both boxes show the same person, so the search by person has two matches and must answer the
    // one added first.
    EXPECT_EQ(tree.firstCaseIndividuByIndiId(big), box.get());
    EXPECT_EQ(tree.firstCaseIndividuByIndiId(alias), nullptr);

    // An identifier changed after adding never answers the old one, and is
    // found under the new one once the list is set again.
    second->setCaseID(big * 2);
    EXPECT_EQ(tree.caseIndividuById(-big - 1), nullptr);
    // Setting the same list again is what makes the new identifier findable; changing it on the
    // box is not enough.
    tree.setArrCasesIndi(tree.arrCasesIndi());
    EXPECT_EQ(tree.caseIndividuById(big * 2), second.get());

    auto row = std::make_shared<KLArbreGeneration>();
    row->setNumGeneration(-big);
    tree.addGeneration(row);
    EXPECT_EQ(tree.generationByNumber(-big), row.get());
    EXPECT_EQ(tree.generationByNumber(-alias), nullptr);
    // Rows differ from boxes here: the new number is found at once, without setting the list
    // again.
    row->setNumGeneration(3);
    EXPECT_EQ(tree.generationByNumber(-big), nullptr);
    EXPECT_EQ(tree.generationByNumber(3), row.get());
}

TEST(KLArbre, ACompanionSetUpKeepsItsTree)
{
    KLRecordingArbreHost host;
    KLArbreInfo infos = infosOfType(0);
    infos.setFacteurImpression(2);
    PlainTree tree(nullptr, &host, infos);
    // Giving a host to the constructor links both ways, so the host already knows its tree before
    // anything is loaded.
    EXPECT_EQ(host.arbre, &tree);
    EXPECT_EQ(tree.centrageZoom()->arbre(), &tree);
    EXPECT_EQ(tree.selection()->arbre(), &tree);
    EXPECT_EQ(tree.impression()->arbre(), &tree);
    EXPECT_EQ(tree.indisLoader()->arbre(), &tree);
    EXPECT_EQ(tree.builder()->arbre(), &tree);
    EXPECT_EQ(tree.centrageZoom()->vueArbre(), &host);
    EXPECT_EQ(tree.impression()->vueArbre(), &host);
    ASSERT_TRUE(tree.undoer());
    EXPECT_EQ(tree.undoer()->mainDocument(), nullptr);
    EXPECT_FALSE(tree.isLoaded());
    EXPECT_EQ(tree.nextCodeImplexe(), 0);
    tree.centrageZoom()->setScale(1.5);
    // The display factor is the product of zoom scale and print factor: 1.5 × 2 = 3.
    EXPECT_DOUBLE_EQ(tree.facteurAffichage(), 3);
}

// Companions that log when they are invalidated.
QStringList *invalidationLog = nullptr;

class LoggingBuilder : public KLArbreBuilder
{
public:
    using KLArbreBuilder::KLArbreBuilder;
    // The name is logged before the base class does its work, so the log gives the order in which
    // the companions were reached.
    void invalidate() override
    {
        *invalidationLog << QStringLiteral("builder");
        KLArbreBuilder::invalidate();
    }
};
class LoggingLoader : public KLArbreIndisLoader
{
public:
    void invalidate() override
    {
        *invalidationLog << QStringLiteral("loader");
        KLArbreIndisLoader::invalidate();
    }
};
class LoggingImpression : public KLArbreImpression
{
public:
    using KLArbreImpression::KLArbreImpression;
    void invalidate() override
    {
        *invalidationLog << QStringLiteral("impression");
        KLArbreImpression::invalidate();
    }
};
class LoggingZoom : public KLArbreCentrageZoom
{
public:
    using KLArbreCentrageZoom::KLArbreCentrageZoom;
    void invalidate() override
    {
        *invalidationLog << QStringLiteral("zoom");
        KLArbreCentrageZoom::invalidate();
    }
};
class LoggingSelection : public KLArbreSelection
{
public:
    void invalidate() override
    {
        *invalidationLog << QStringLiteral("selection");
        KLArbreSelection::invalidate();
    }
};

TEST(KLArbre, InvalidationKeepsItsOrderAndEndsEveryUse)
{
    QStringList log;
    invalidationLog = &log;
    KLRecordingArbreHost host;
    PlainTree tree(nullptr, &host, infosOfType(0));
    tree.nombreCases = 2;
    EXPECT_TRUE(tree.loadArbreFromDocument().ok());
    auto trait = std::make_shared<KLArbreTraitView>();
    trait->setArbre(&tree);
    tree.addCaseTrait(trait);
    // The companions are replaced after loading, so the build ran with the ordinary ones. Those
    // whose constructor takes no tree, the loader and the selection, are linked through setArbre
    // before being handed over.
    tree.setBuilder(std::make_unique<LoggingBuilder>(&tree));
    auto loader = std::make_unique<LoggingLoader>();
    loader->setArbre(&tree);
    tree.setIndisLoader(std::move(loader));
    tree.setImpression(std::make_unique<LoggingImpression>(&tree));
    tree.setCentrageZoom(std::make_unique<LoggingZoom>(&tree));
    auto selection = std::make_unique<LoggingSelection>();
    selection->setArbre(&tree);
    tree.setSelection(std::move(selection));
    // Shared copies keep the box and row alive, so they can still be examined once the tree has
    // let go of its lists.
    const auto box = tree.arrCasesIndi().first();
    const auto row = tree.arrayGenerations().first();

    // What has been ended when the host is told: options, boxes, links and
    // rows come after the overlay and before the canvas.
    host.observer = [&](const QString &call) {
        if (call == QStringLiteral("invalidateOverlay")) {
            log << call;
            EXPECT_EQ(box->arbre(), &tree); // boxes come after the overlay
        } else if (call == QStringLiteral("invalidateCanvas")) {
            log << call;
            EXPECT_EQ(box->arbre(), nullptr);
            EXPECT_EQ(trait->arbre(), nullptr);
            EXPECT_TRUE(row->arrayCases().isEmpty());
        }
    };
    tree.invalidate();
    // The companions fall on both sides of the canvas: builder and loader end before it,
    // impression, zoom and selection after it.
    EXPECT_EQ(log,
        QStringList({ "invalidateOverlay", "builder", "loader", "invalidateCanvas", "impression", "zoom",
            "selection" }));
    EXPECT_EQ(host.arbre, nullptr);
    EXPECT_EQ(tree.vueArbre(), nullptr);
    // The companions can still be reached after invalidation, but have lost their link to the
    // tree.
    EXPECT_EQ(tree.builder()->arbre(), nullptr);
    EXPECT_EQ(tree.selection()->arbre(), nullptr);
    EXPECT_EQ(tree.infos().mainDocument(), nullptr);
    // The log is local to this test, so the pointer is cleared before it would dangle.
    invalidationLog = nullptr;
}

} // namespace
