// The tree canvas in its scroll view: what it paints on screen and when
// printed, its frame, its links and pages, and the glide.

#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"
#include "Arbres/Arbre/Fenetres/KLArbreCaseItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "support/KLArbrePrintablePage.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <QPageLayout>
#include <gtest/gtest.h>

#include <QTransform>

namespace
{

const QColor kFond(200, 40, 40);
const QColor kTrait(30, 30, 220);
const QColor kPapierHors(90, 90, 90);

// A scroll view of 400 by 300 points showing a tree of a kind with two
// boxes joined by a link; the boxes are placed by hand, the print factor 1,
// one page of 600 by 500 points.
class KLArbreMainViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setBackgroundBrush(kPapierHors);
        view.setGlideDurationScale(0);
        view.resize(400, 300);
        view.show();
    }

    void makeTree(int type, bool loaded = true)
    {
        view.setArbre(nullptr);
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setFacteurImpression(1);
        infos.setImpressionAvecRecouvrement(false);
        tree = std::make_unique<KLArbre>(nullptr, nullptr, infos);
        setPrintablePage(*tree, QSizeF(600, 500));
        // One page, until the test asks for more.
        tree->impression()->setNbPagesImpression(QSize(1, 1));
        tree->setVueArbre(&view);
        haut = addBox(QRectF(50, 20, 100, 40));
        bas = addBox(QRectF(50, 160, 100, 40));
        auto trait = std::make_shared<KLArbreTraitView>();
        trait->setCaseProprietaire(bas.get());
        trait->setCaseDestination(haut.get());
        trait->setCouleur(kTrait);
        trait->setEpaisseur(4);
        trait->needsUpdateRect();
        tree->addCaseTrait(trait);
        if (!tree->infos().isArbreEventail())
            view.setCasesShown({ haut.get(), bas.get() });
        tree->setIsLoaded(loaded);
        tree->centrageZoom()->scale_Reset();
    }

    std::shared_ptr<KLArbreCaseIndividuView> addBox(const QRectF &frame)
    {
        auto box = std::make_shared<KLArbreCaseIndividuView>(frame, tree.get());
        box->setFrame(frame);
        auto look = std::make_shared<KLArbreCaseApparence>();
        look->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
        look->setCouleurFond(kFond);
        box->setApparence(look);
        tree->addCaseIndi(box);
        return box;
    }

    // The viewport as the screen shows it, and a canvas point's pixel there.
    QImage screen() { return view.viewport()->grab().toImage(); }
    QColor onScreen(const QImage &image, const QPointF &canvasPoint)
    {
        const double zoom = tree->centrageZoom()->scale();
        const QPointF p = (QPointF(15, 15) + canvasPoint) * zoom
            - QPointF(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
        return image.pixelColor(p.toPoint());
    }
    // The whole canvas printed at its size on transparent paper.
    QImage printed()
    {
        const QRectF source(QPointF(0, 0), view.canvasFrame().size());
        QImage image(source.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view.renderCanvas(painter, source, source);
        return image;
    }

    KLArbreScrollView view;
    std::unique_ptr<KLArbre> tree;
    std::shared_ptr<KLArbreCaseIndividuView> haut;
    std::shared_ptr<KLArbreCaseIndividuView> bas;
};

TEST_F(KLArbreMainViewTest, EachKindPaintsItsPaperBoxesLinksAndPicture)
{
    struct Case {
        int type;
        bool links;
        bool picture;
    };
    for (const Case &c : { Case { KLArbre::kTypeAscendanceComplet, true, false },
             Case { KLArbre::kTypeMixte, true, false }, Case { KLArbre::kTypeDescendanceGroupe, true, false },
             Case { KLArbre::kTypeIllustre, false, true } }) {
        SCOPED_TRACE(c.type);
        makeTree(c.type);
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::green);
        tree->setImageFond(picture);
        tree->setOffsetGaucheArbreTailleFixe(200);
        tree->setOffsetHautArbreTailleFixe(100);
        const QImage image = screen();
        EXPECT_EQ(onScreen(image, QPointF(100, 40)), kFond);
        EXPECT_EQ(onScreen(image, QPointF(100, 180)), kFond);
        EXPECT_EQ(onScreen(image, QPointF(100, 110)), c.links ? kTrait : QColor(Qt::white));
        EXPECT_EQ(onScreen(image, QPointF(250, 150)), c.picture ? QColor(Qt::green) : QColor(Qt::white));
        EXPECT_EQ(onScreen(image, QPointF(20, 20)), QColor(Qt::white));
        // The margin around the canvas is not paper.
        EXPECT_EQ(image.pixelColor(5, 5), kPapierHors);
    }
}

TEST_F(KLArbreMainViewTest, WhitePaperIsPaintedOnScreenOnlyAndNothingBeforeLoading)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    QImage image = printed();
    EXPECT_EQ(image.pixelColor(20, 100).alpha(), 0);
    EXPECT_EQ(image.pixelColor(100, 40), kFond);
    EXPECT_EQ(image.pixelColor(100, 110), kTrait);
    // Printing leaves the live view as it was.
    EXPECT_FALSE(view.canvas()->isPrinting());
    EXPECT_TRUE(view.overlay()->isVisible());
    EXPECT_EQ(onScreen(screen(), QPointF(20, 100)), QColor(Qt::white));

    makeTree(KLArbre::kTypeAscendanceComplet, false);
    image = screen();
    EXPECT_EQ(onScreen(image, QPointF(20, 100)), kPapierHors);
    EXPECT_EQ(onScreen(image, QPointF(100, 40)), kPapierHors);
    image = printed();
    EXPECT_EQ(image.pixelColor(100, 40).alpha(), 0);

    // A kind the canvas does not know shows white paper only.
    makeTree(KLArbre::kTypeAscendanceComplet);
    tree->infos().setTypeArbre(99);
    image = screen();
    EXPECT_EQ(onScreen(image, QPointF(100, 110)), QColor(Qt::white));
    EXPECT_EQ(onScreen(image, QPointF(100, 40)), kFond);
}

TEST_F(KLArbreMainViewTest, ATurnedBoxIsDrawnTurnedClockwiseAboutItsCentre)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    // Centred on (100, 85); its fill lies 14 points inside, 132 by 12. Laid
    // out turned, its frame holds the turned box.
    const QRectF upright(20, 65, 160, 40);
    QTransform turn;
    turn.translate(100, 85);
    turn.rotate(30);
    turn.translate(-100, -85);
    haut->setFrame100perCent(upright);
    haut->setFrame(turn.mapRect(upright));
    haut->setFrameCenterRotation(30);
    view.setNeedsDisplay();
    const QImage image = screen();
    // The right end goes down and the left end up.
    EXPECT_EQ(onScreen(image, QPointF(143, 85 + 25)), kFond);
    EXPECT_EQ(onScreen(image, QPointF(57, 85 - 25)), kFond);
    EXPECT_EQ(onScreen(image, QPointF(143, 85 - 25)), QColor(Qt::white));
    EXPECT_EQ(onScreen(image, QPointF(57, 85)), QColor(Qt::white));
}

TEST_F(KLArbreMainViewTest, APartOfTheCanvasIsPrintedIntoItsTarget)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        view.renderCanvas(painter, QRectF(0, 0, 400, 400), QRectF(0, 100, 200, 200));
    }
    // The lower box (50, 160, 100, 40) lands at (100, 120) doubled.
    EXPECT_EQ(image.pixelColor(200, 160), kFond);
    EXPECT_EQ(image.pixelColor(40, 40).alpha(), 0);
}

TEST_F(KLArbreMainViewTest, TheFrameIsBuiltAroundTheCanvasOnceUntilDropped)
{
    struct Case {
        bool cadre;
        double largeur;
        double inset;
    };
    for (const Case &c : { Case { false, 10, 0 }, Case { true, 10, 10 } }) {
        SCOPED_TRACE(c.cadre);
        makeTree(KLArbre::kTypeAscendanceComplet);
        tree->infos().setArbreHasFond(true);
        tree->infos().setArbreHasCadre(c.cadre);
        tree->infos().setLargeurCadre(c.largeur);
        tree->infos().setModeleCadreArbre(QStringLiteral("Essai"));
        const int before = view.canvas()->nombreCadresConstruits();
        screen();
        screen();
        EXPECT_EQ(view.canvas()->nombreCadresConstruits(), before + 1);
        const auto built = view.canvas()->derniereConstructionCadre();
        EXPECT_EQ(built.rect, QRectF(0, 0, 600, 500).adjusted(c.inset, c.inset, -c.inset, -c.inset));
        EXPECT_EQ(built.largeur, c.cadre ? c.largeur : 0);
        EXPECT_EQ(built.avecCadre, c.cadre);
        EXPECT_TRUE(built.avecFond);
        ASSERT_TRUE(tree->infos().cadreVectoriel());

        // A zoom keeps it.
        tree->centrageZoom()->scale_ZoomPlus();
        screen();
        EXPECT_EQ(view.canvas()->nombreCadresConstruits(), before + 1);

        // A new page grid drops it: it is built again at the new size.
        tree->impression()->setNbPagesImpression(QSize(2, 1));
        tree->infos().setCadreVectoriel(nullptr);
        tree->centrageZoom()->scale_reload();
        screen();
        EXPECT_EQ(view.canvas()->nombreCadresConstruits(), before + 2);
        EXPECT_EQ(view.canvas()->derniereConstructionCadre().rect,
            QRectF(0, 0, 1200, 500).adjusted(c.inset, c.inset, -c.inset, -c.inset));
    }
}

TEST_F(KLArbreMainViewTest, AFrameWithoutModelIsAskedForOnce)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    tree->infos().setArbreHasCadre(true);
    tree->infos().setLargeurCadre(10);
    const int before = view.canvas()->nombreCadresConstruits();
    QImage image = screen();
    image = screen();
    EXPECT_EQ(view.canvas()->nombreCadresConstruits(), before + 1);
    EXPECT_TRUE(tree->infos().cadreVectoriel());
    EXPECT_EQ(onScreen(image, QPointF(100, 40)), kFond);
    EXPECT_EQ(onScreen(image, QPointF(5, 5)), QColor(Qt::white));
}

TEST_F(KLArbreMainViewTest, OnlyTheLinksThatMeetTheDirtyRectangleAreDrawn)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    tree->impression()->setNbPagesImpression(QSize(4, 1));
    // Ten more links, side by side every 200 points across the canvas; the
    // view shows the first 385 points of it.
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
    for (int i = 0; i < 10; ++i) {
        auto top = addBox(QRectF(200 * i + 400, 20, 60, 30));
        auto bottom = addBox(QRectF(200 * i + 400, 160, 60, 30));
        auto trait = std::make_shared<KLArbreTraitView>();
        trait->setCaseProprietaire(bottom.get());
        trait->setCaseDestination(top.get());
        trait->needsUpdateRect();
        tree->addCaseTrait(trait);
        boxes << top << bottom;
    }
    tree->centrageZoom()->scale_reload();
    screen();
    EXPECT_EQ(view.canvas()->nombreTraitsDessines(), 1);

    // Scrolled to the right, the first link is left out and others come in.
    view.scrollToPoint(QPointF(800, 0));
    screen();
    EXPECT_EQ(view.canvas()->nombreTraitsDessines(), 2);

    // Printing the whole canvas draws them all.
    printed();
    EXPECT_EQ(view.canvas()->nombreTraitsDessines(), 11);
}

TEST_F(KLArbreMainViewTest, TheFanChartDrawsTheSectorsThatMeetTheDirtyRectangle)
{
    makeTree(KLArbre::kTypeEventail);
    tree->impression()->setNbPagesImpression(QSize(3, 1));
    addBox(QRectF(1500, 20, 100, 40));
    tree->centrageZoom()->scale_reload();
    EXPECT_TRUE(view.casesShown().isEmpty());
    const QImage image = screen();
    EXPECT_EQ(view.canvas()->nombreSecteursDessines(), 2);
    EXPECT_EQ(onScreen(image, QPointF(100, 40)), kFond);
    // A fan chart draws no links.
    EXPECT_EQ(onScreen(image, QPointF(100, 110)), QColor(Qt::white));
    printed();
    EXPECT_EQ(view.canvas()->nombreSecteursDessines(), 3);
}

TEST_F(KLArbreMainViewTest, AMissingPictureIsAskedForOncePerTree)
{
    makeTree(KLArbre::kTypeIllustre);
    screen();
    screen();
    EXPECT_EQ(view.canvas()->nombreChargementsImageFond(), 1);
    EXPECT_EQ(onScreen(screen(), QPointF(100, 40)), kFond);
    makeTree(KLArbre::kTypeIllustre);
    screen();
    EXPECT_EQ(view.canvas()->nombreChargementsImageFond(), 2);
}

TEST_F(KLArbreMainViewTest, PagesRunRowByRow)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    tree->impression()->setNbPagesImpression(QSize(2, 3));
    tree->centrageZoom()->scale_reload();
    EXPECT_EQ(view.canvas()->knowsPageRange(), std::make_pair(1, 6));
    EXPECT_EQ(view.canvas()->rectForPage(1), QRectF(0, 0, 600, 500));
    EXPECT_EQ(view.canvas()->rectForPage(2), QRectF(600, 0, 600, 500));
    EXPECT_EQ(view.canvas()->rectForPage(3), QRectF(0, 500, 600, 500));
    EXPECT_EQ(view.canvas()->rectForPage(6), QRectF(600, 1000, 600, 500));

    view.setArbre(nullptr);
    EXPECT_EQ(view.canvas()->knowsPageRange(), std::make_pair(1, 0));
}

TEST_F(KLArbreMainViewTest, TheZoomScalesTheWorkingAreaAndThePrintFactorTheCanvas)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    tree->centrageZoom()->scale_ChangeZoom(2);
    EXPECT_EQ(view.transform().m11(), 2);
    EXPECT_EQ(view.workingAreaBounds(), QRectF(0, 0, 630, 530));
    EXPECT_EQ(view.overlay()->boundingRect(), view.workingAreaBounds());
    EXPECT_EQ(view.canvasFrame(), QRectF(15, 15, 600, 500));
    view.scrollToPoint(QPointF(0, 0));
    EXPECT_EQ(onScreen(screen(), QPointF(100, 40)), kFond);

    tree->infos().setFacteurImpression(0.5);
    tree->centrageZoom()->scale_reload();
    EXPECT_EQ(view.canvas()->scale(), 0.5);
    EXPECT_EQ(view.canvas()->boundingRect(), QRectF(0, 0, 1200, 1000));
    // A box at (100, 40) of the tree is at 15 + 0.5 × that in the working area.
    const QPointF onArea = view.canvas()->mapToScene(QPointF(100, 40));
    EXPECT_EQ(onArea, QPointF(65, 35));

    // Fitting a small window: the working area still covers what is shown.
    view.resize(200, 150);
    tree->centrageZoom()->scale_ZoomToFit();
    EXPECT_GE(view.workingAreaBounds().width() * tree->centrageZoom()->scale(), 200 - 1e-9);
}

// A zoom step leaves the boxes where they were on the canvas: their bounds
// stand and the scene still finds each under its place; a box moved, or a
// print factor changed with a step, has its bounds measured again.
TEST_F(KLArbreMainViewTest, AZoomStepKeepsTheBoxesBoundsUntilTheyChange)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    QList<KLArbreCaseItem *> items;
    for (QGraphicsItem *child : view.canvas()->childItems())
        if (auto *item = dynamic_cast<KLArbreCaseItem *>(child))
            items << item;
    ASSERT_EQ(items.size(), 2);
    KLArbreCaseItem *itemHaut = items.at(0)->caseView() == haut.get() ? items.at(0) : items.at(1);
    const QRectF bounds = itemHaut->boundingRect();
    const auto atBoxCentre = [&] {
        return view.scene()->items(itemHaut->mapToScene(haut->frame().center())).contains(itemHaut);
    };

    for (int step = 0; step < 3; ++step)
        tree->centrageZoom()->scale_ZoomPlus();
    tree->centrageZoom()->scale_ZoomMoins();
    EXPECT_EQ(itemHaut->boundingRect(), bounds);
    EXPECT_TRUE(atBoxCentre());
    EXPECT_EQ(onScreen(screen(), QPointF(100, 40)), kFond);

    haut->setFrame(QRectF(250, 20, 100, 40));
    tree->centrageZoom()->scale_reload();
    EXPECT_EQ(itemHaut->boundingRect(), bounds.translated(200, 0));
    EXPECT_TRUE(atBoxCentre());

    // The selection outline reaches 13 / print factor beyond the box.
    tree->infos().setFacteurImpression(0.5);
    tree->centrageZoom()->scale_ZoomPlus();
    EXPECT_EQ(itemHaut->boundingRect(), bounds.translated(200, 0).adjusted(-13, -13, 13, 13));
    EXPECT_TRUE(atBoxCentre());
}

TEST_F(KLArbreMainViewTest, TheWheelWithAltZoomsAndTheGlideScrolls)
{
    makeTree(KLArbre::kTypeAscendanceComplet);
    tree->centrageZoom()->scale_ChangeZoom(1);
    QWheelEvent wheel(QPointF(100, 100), view.viewport()->mapToGlobal(QPointF(100, 100)), QPoint(),
        QPoint(0, 120), Qt::NoButton, Qt::AltModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_DOUBLE_EQ(tree->centrageZoom()->scale(), 1.06);

    tree->centrageZoom()->scale_ChangeZoom(2);
    tree->centrageZoom()->scale_CenterRectInVueArbreCoords(bas->frame());
    const QRectF visible = view.visibleRect();
    EXPECT_NEAR(visible.center().x(), 15 + bas->frame().center().x(), 1);
    EXPECT_NEAR(visible.center().y(), 15 + bas->frame().center().y(), 1);

    // With durations, the glide runs its animation along its curve.
    view.setGlideDurationScale(0.05);
    view.scrollToPoint(QPointF(0, 0));
    tree->centrageZoom()->scale_CenterRectInVueArbreCoords(haut->frame());
    ASSERT_TRUE(view.glideAnimation());
    EXPECT_EQ(view.glideAnimation()->easingCurve().type(), QEasingCurve::BezierSpline);
    QSignalSpy finished(view.glideAnimation(), &QAbstractAnimation::finished);
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_NEAR(view.visibleRect().center().x(), 15 + haut->frame().center().x(), 1);
}

} // namespace

namespace
{

// A fan chart's canvas draws its sectors from their cached pictures on
// screen, with the selection over them, and as print when it prints: no
// picture recorded and no selection.
TEST_F(KLArbreMainViewTest, APrintedFanChartDrawsItsSectorsAsPrintWithoutSelection)
{
    makeTree(KLArbre::kTypeEventail);
    auto sector = std::make_shared<KLArbreCaseIndiEventail>(QRectF(), tree.get());
    sector->setCaseID(2);
    sector->setGeneration(1);
    sector->loadExempleDeVarnelleAvecPhoto(false);
    sector->loadCase(false);
    // Surname and first names, large enough to be read on screen.
    if (!sector->frameIndi()->contenu()) {
        auto liste = std::make_shared<KLArbreFrameContenu>(0);
        liste->setCaseContenu(sector->contenu());
        sector->frameIndi()->setContenu(liste);
    }
    sector->frameIndi()->contenu()->changeAndOrderChampsWithArray({ 3, 4 });
    sector->frameIndi()->loadTextes();
    sector->calculeQuartierFromCenterPoint(QPointF(300, 300), 190, 350, 100, 170);
    sector->apparence()->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
    sector->apparence()->setCouleurFond(kFond);
    sector->setSelected(true);
    tree->addCaseIndi(sector);
    tree->centrageZoom()->scale_reload();

    printed();
    EXPECT_FALSE(sector->hasCachePicture());
    EXPECT_FALSE(sector->hasCacheRaster());
    screen();
    EXPECT_TRUE(sector->hasCachePicture());
    // The screen shows the sector through its image, made at the zoom.
    ASSERT_TRUE(sector->hasCacheRaster());
    const QSize taille = sector->cacheRaster().size();
    EXPECT_NEAR(taille.width(), sector->enclosingRect().width(), 4);
    tree->centrageZoom()->scale_ChangeZoom(2);
    view.scrollToPoint(QPointF(0, 0));
    screen();
    ASSERT_TRUE(sector->hasCacheRaster());
    EXPECT_NEAR(sector->cacheRaster().width(), 2 * taille.width(), 4);
    EXPECT_NEAR(sector->cacheRaster().height(), 2 * taille.height(), 4);
    sector->invalidate();
}

} // namespace
