// How a person box draws itself: details and shadow by display factor,
// fills and borders, the selection outlines, the rank bullets, the box ids
// and the implex button.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLDessin.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QTransform>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace
{

const QColor kRouge(200, 40, 40);
const QColor kBleu(30, 30, 220);
const QColor kNoir(0, 0, 0);
// The colour of a rank bullet's text and of the selection outline.
const int kGrisTexte = 77;
const int kGrisSelection = 51;

// A text frame that paints a black square of 10 points at its corner.
class SquareFrame : public KLArbreFrameView
{
public:
    using KLArbreFrameView::KLArbreFrameView;
    std::shared_ptr<KLArbreFrameView> copy() const override
    {
        auto made = std::make_shared<SquareFrame>();
        copyBaseTo(*made);
        return made;
    }
    QSizeF calculTailleNecessaire(double largeur) override { return QSizeF(largeur, 10); }
    void drawRect(QPainter &painter, const QRectF &) override
    {
        painter.fillRect(QRectF(0, 0, 10, 10), kNoir);
    }
};

// A selection that records where it was asked to go.
class RecordingSelection : public KLArbreSelection
{
public:
    void goToCase(KLArbreCaseView *caseView) override { visited.append(caseView); }
    QList<KLArbreCaseView *> visited;
};

bool isWhite(const QColor &colour)
{
    return colour.red() > 250 && colour.green() > 250 && colour.blue() > 250;
}

bool near(const QColor &colour, const QColor &expected, int tolerance = 2)
{
    return std::abs(colour.red() - expected.red()) <= tolerance
        && std::abs(colour.green() - expected.green()) <= tolerance
        && std::abs(colour.blue() - expected.blue()) <= tolerance;
}

// The rows (or columns) of the pixels of the area that pass the test: the
// number of them and their bounds.
struct Ink {
    int count = 0;
    QRect bounds;
};
template <typename Test> Ink ink(const QImage &image, const QRect &area, Test test)
{
    Ink found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y))) {
                ++found.count;
                found.bounds |= QRect(x, y, 1, 1);
            }
    return found;
}

// The ink of a text in the application's bold face at a size in points of
// the canvas, measured like the box draws it.
QSizeF inkSize(const QString &text, int size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(true);
    font.setPixelSize(size);
    QImage probe(1, 1, QImage::Format_ARGB32);
    return QFontMetricsF(font, &probe).tightBoundingRect(text).size();
}

// A loaded tree of a kind at a display factor (print factor 1 unless
// given), and person boxes of 200 by 100 points drawn into white pictures.
class KLArbreCaseIndividuViewDrawTest : public testing::Test
{
protected:
    void SetUp() override
    {
        arbre.infos().setFacteurImpression(1);
        arbre.setIsLoaded(true);
        facteur(1);
    }
    void TearDown() override
    {
        for (const auto &box : boxes)
            box->invalidate();
    }

    void facteur(double f, double impression = 1)
    {
        arbre.infos().setFacteurImpression(impression);
        arbre.centrageZoom()->setScale(f / impression);
    }

    std::shared_ptr<KLArbreCaseApparence> plainLook(const QColor &fill = kRouge)
    {
        auto look = std::make_shared<KLArbreCaseApparence>();
        look->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
        look->setCouleurFond(fill);
        look->setTypeBordure(KLArbreCaseApparence::kTypeBordureAucune);
        return look;
    }

    // A box of the tree at (20, 20), 200 by 100 points; its inner rectangle
    // is (34, 34) to (206, 106).
    KLArbreCaseIndividuView &box(const std::shared_ptr<KLArbreCaseApparence> &look, qint64 caseID = 1,
        qint64 implexe = 0, const QRectF &frame = QRectF(20, 20, 200, 100))
    {
        auto made = std::make_shared<KLArbreCaseIndividuView>(frame, &arbre);
        made->setCaseID(caseID);
        made->setNextCaseImplexeId(implexe);
        made->setApparence(look);
        made->setFrame(frame);
        arbre.addCaseIndi(made);
        boxes.append(made);
        return *made;
    }

    QImage draw(KLArbreCaseIndividuView &view, std::optional<KLArbreDrawContext> context = std::nullopt)
    {
        QImage image(260, 160, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (context)
            view.drawRectInContext(painter, image.rect(), *context);
        else
            view.drawRect(painter, image.rect());
        return image;
    }

    KLRecordingArbreHost host;
    KLArbre arbre { nullptr, &host, KLArbreInfo() };
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
};

TEST_F(KLArbreCaseIndividuViewDrawTest, TextsAndShadowAreDrawnAboveFiveHundredthsOnly)
{
    // The shadow falls 12 points down and right at 0.06; a translucent fill
    // casts it through the layer, an opaque one from the cached patches.
    arbre.infos().setHasShadow(true);
    arbre.infos().setShadow(KLArbreShadow { QColor(0, 0, 0), 0, QPointF(200, 200) });
    for (const QColor &fill : { kRouge, QColor(200, 40, 40, 128) }) {
        for (const double f : { 0.04, 0.06 }) {
            SCOPED_TRACE(testing::Message() << f << " alpha " << fill.alpha());
            facteur(f);
            KLArbreCaseIndividuView &view = box(plainLook(fill));
            view.setArrayFrames({ std::make_shared<SquareFrame>(QRectF(30, 30, 10, 10)) });
            view.setContextualMenuVisible(true);
            const QImage image = draw(view);
            const bool details = f > 0.05;
            EXPECT_DOUBLE_EQ(view.facteurAffichage(), f);
            EXPECT_FALSE(isWhite(image.pixelColor(100, 60)));
            EXPECT_EQ(image.pixelColor(55, 55) == kNoir, details);
            // Below the right end of the fill, inside the outline.
            EXPECT_EQ(!isWhite(image.pixelColor(210, 110)), details);
            // The outline shows at both factors.
            EXPECT_FALSE(isWhite(image.pixelColor(20, 70)));
        }
    }
}

TEST_F(KLArbreCaseIndividuViewDrawTest, TheInnerRectangleFollowsTheCanvasZoomUnlessTheUnitSquareScales)
{
    arbre.centrageZoom()->setZoomFactor(2);
    arbre.infos().setUsesScaleUnitSquareToSize(false);
    KLArbreCaseIndividuView &view = box(plainLook());
    draw(view);
    EXPECT_EQ(view.frameInnerCase(), QRectF(48, 48, 144, 44));
    arbre.infos().setUsesScaleUnitSquareToSize(true);
    draw(view);
    EXPECT_EQ(view.frameInnerCase(), QRectF(34, 34, 172, 72));
}

// Once laid out, a turned box's frame holds the turned box; the box is drawn
// at its upright size about the same centre, then turned.
TEST_F(KLArbreCaseIndividuViewDrawTest, ATurnedBoxIsDrawnAtItsUprightSizeAboutItsCentre)
{
    auto look = plainLook();
    look->setRotationAngle(30);
    KLArbreCaseIndividuView &view = box(look);
    const QRectF upright = view.frame();
    QTransform turn;
    turn.translate(upright.center().x(), upright.center().y());
    turn.rotate(30);
    turn.translate(-upright.center().x(), -upright.center().y());
    view.setFrame100perCent(upright);
    view.setFrame(turn.mapRect(upright));
    ASSERT_GT(view.frame().height(), upright.height() + 50);
    draw(view);
    const QRectF inner = view.frameInnerCase();
    EXPECT_NEAR(inner.x(), 34, 1e-9);
    EXPECT_NEAR(inner.y(), 34, 1e-9);
    EXPECT_NEAR(inner.width(), 172, 1e-9);
    EXPECT_NEAR(inner.height(), 72, 1e-9);
}

TEST_F(KLArbreCaseIndividuViewDrawTest, TinyFactorsDarkenPlainFillsWhenTheUnitSquareScales)
{
    struct Case {
        bool scaleUnit;
        double f;
        int grey;
    };
    for (const Case &c : { Case { true, 0.012, 191 }, Case { true, 0.008, 153 }, Case { false, 0.008, 255 },
             Case { true, 0.02, 255 } }) {
        SCOPED_TRACE(testing::Message() << c.scaleUnit << " " << c.f);
        arbre.infos().setUsesScaleUnitSquareToSize(c.scaleUnit);
        facteur(c.f);
        KLArbreCaseIndividuView &view = box(plainLook(Qt::white));
        const QImage image = draw(view);
        EXPECT_EQ(view.shouldUseSaturatedColor(), c.grey != 255);
        EXPECT_TRUE(near(image.pixelColor(100, 60), QColor(c.grey, c.grey, c.grey), 1))
            << image.pixelColor(100, 60).name().toStdString();
    }
}

TEST_F(KLArbreCaseIndividuViewDrawTest, ARoundedLineLiesJustOutsideTheFillWhoseCornersAreTighter)
{
    auto look = plainLook();
    look->setTypeBordure(KLArbreCaseApparence::kTypeBordureLigne);
    look->setTypeLigneBordure(KLArbreCaseApparence::kTypeLigneArrondie);
    look->setLargeurBordure(3);
    look->setCouleurBordure(kBleu);
    KLArbreCaseIndividuView &view = box(look);
    QImage image = draw(view);
    // The line from 31 to 34, the fill from 34.
    EXPECT_TRUE(isWhite(image.pixelColor(100, 30)));
    EXPECT_TRUE(near(image.pixelColor(100, 32), kBleu));
    EXPECT_TRUE(near(image.pixelColor(100, 35), kRouge));
    EXPECT_TRUE(near(image.pixelColor(31, 70), kBleu));
    // The line's corner turns on a radius of 6 about (38.5, 38.5).
    EXPECT_TRUE(isWhite(image.pixelColor(32, 32)));
    EXPECT_TRUE(near(image.pixelColor(34, 34), kBleu));

    // Under an invisible line the fill's corner shows its radius of 4.5.
    view.apparence()->setCouleurBordure(QColor(0, 0, 0, 0));
    image = draw(view);
    EXPECT_TRUE(isWhite(image.pixelColor(34, 34)));
    EXPECT_TRUE(near(image.pixelColor(36, 36), kRouge));
    // A square line leaves the fill square.
    view.apparence()->setTypeLigneBordure(KLArbreCaseApparence::kTypeLigneCarree);
    image = draw(view);
    EXPECT_TRUE(near(image.pixelColor(34, 34), kRouge));
}

TEST_F(KLArbreCaseIndividuViewDrawTest, AGradientRunsAlongItsAngleLessAQuarterTurn)
{
    auto look = plainLook();
    look->setTypeFond(KLArbreCaseApparence::kTypeFondGradient);
    look->setCouleurGradientUn(kRouge);
    look->setCouleurGradientDeux(kBleu);
    look->setAngleGradient(90);
    KLArbreCaseIndividuView &view = box(look);
    QImage image = draw(view);
    // 90 degrees: from the left to the right.
    EXPECT_TRUE(near(image.pixelColor(35, 70), kRouge, 6));
    EXPECT_TRUE(near(image.pixelColor(204, 70), kBleu, 6));
    EXPECT_TRUE(near(image.pixelColor(35, 40), image.pixelColor(35, 100), 1));
    // 180 degrees: from the bottom up.
    view.apparence()->setAngleGradient(180);
    image = draw(view);
    EXPECT_TRUE(near(image.pixelColor(120, 105), kRouge, 6));
    EXPECT_TRUE(near(image.pixelColor(120, 35), kBleu, 6));
    EXPECT_TRUE(isWhite(image.pixelColor(120, 30)));
}

TEST_F(KLArbreCaseIndividuViewDrawTest, ABackgroundImageIsComposedOnceForTheLargestZoomAndHasNoBorder)
{
    struct Case {
        double zoomMax;
        QSize composed;
    };
    // The model is 96 points square; the inner rectangle 172 by 72.
    for (const Case &c : { Case { 4, QSize(96, 41) }, Case { 0.3, QSize(52, 22) } }) {
        SCOPED_TRACE(c.zoomMax);
        arbre.centrageZoom()->setZoomMax(c.zoomMax);
        auto look = plainLook();
        look->setTypeFond(KLArbreCaseApparence::kTypeFondImage);
        look->setModeleImageFond(QStringLiteral("Ivoire"));
        look->setTypeBordure(KLArbreCaseApparence::kTypeBordureLigne);
        look->setLargeurBordure(3);
        look->setCouleurBordure(kBleu);
        KLArbreCaseIndividuView &view = box(look);
        const QImage image = draw(view);
        const QImage composed = view.apparence()->imageFondComposee();
        EXPECT_EQ(composed.size(), c.composed);
        EXPECT_FALSE(isWhite(image.pixelColor(120, 70)));
        EXPECT_EQ(
            ink(image, QRect(20, 20, 200, 13), [](const QColor &p) { return near(p, kBleu, 40); }).count, 0);

        // Later drawings take the same picture, until the cache goes.
        draw(view);
        EXPECT_EQ(view.apparence()->imageFondComposee().cacheKey(), composed.cacheKey());
        view.removeCache();
        EXPECT_TRUE(view.apparence()->imageFondComposee().isNull());
    }
}

TEST_F(KLArbreCaseIndividuViewDrawTest, AVectorFrameWithoutModelTakesTheTestModel)
{
    auto look = plainLook(Qt::white);
    look->setTypeBordure(KLArbreCaseApparence::kTypeBordureCadre);
    look->setModeleCadreVectoriel(QString());
    look->setLargeurCadre(8);
    KLArbreCaseIndividuView &view = box(look);
    draw(view);
    EXPECT_EQ(view.apparence()->modeleCadreVectoriel(), QStringLiteral("Test"));
    EXPECT_TRUE(view.apparence()->cadreVectoriel().has_value());

    // A model of the resources draws its band outside the inner rectangle.
    view.apparence()->setModeleCadreVectoriel(QStringLiteral("Ficelle"));
    view.removeCache();
    const QImage image = draw(view);
    EXPECT_GT(ink(image, QRect(26, 26, 188, 8), [](const QColor &p) { return !isWhite(p); }).count, 100);
}

TEST_F(KLArbreCaseIndividuViewDrawTest, TheSelectionOutlineHasItsWidthDashesAndColour)
{
    struct Case {
        const char *name;
        int type;
        double impression;
        bool selected;
        bool menu;
        bool toScreen;
        bool preview;
        double width; // 0: no outline
        bool dashed;
        QColor colour;
    };
    const QColor clicDroit(69, 140, 230);
    const QColor gris(kGrisSelection, kGrisSelection, kGrisSelection);
    const Case cases[] = {
        { "selected", KLArbre::kTypeAscendanceComplet, 1, true, false, true, false, 22, true, gris },
        { "half print factor", KLArbre::kTypeAscendanceComplet, 0.5, true, false, true, false, 44, true,
            gris },
        { "template tree", KLArbre::kTypeIllustre, 1, true, false, true, false, 11, true, gris },
        { "printed", KLArbre::kTypeAscendanceComplet, 1, true, false, false, false, 0, false, gris },
        { "preview", KLArbre::kTypeAscendanceComplet, 1, true, true, true, true, 0, false, gris },
        { "menu", KLArbre::kTypeAscendanceComplet, 1, false, true, true, false, 13, false, clicDroit },
        { "menu and selected", KLArbre::kTypeAscendanceComplet, 1, true, true, true, false, 13, false,
            clicDroit },
        { "neither", KLArbre::kTypeAscendanceComplet, 1, false, false, true, false, 0, false, gris },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        arbre.infos().setTypeArbre(c.type);
        facteur(0.1, c.impression);
        auto look = plainLook();
        look->setTypeFond(KLArbreCaseApparence::kTypeFondAucun);
        KLArbreCaseIndividuView &view = box(look, 1, 0, QRectF(40, 30, 180, 100));
        view.setSelected(c.selected);
        view.setContextualMenuVisible(c.menu);
        KLArbreDrawContext context = view.drawContext();
        context.toScreen = c.toScreen;
        context.preview = c.preview;
        const QImage image = draw(view, context);
        const auto outline = [&c](const QColor &p) { return near(p, c.colour, 40); };
        // The left side of the outline: the box's edge, or in template
        // trees the inner rectangle's grown and moved a little left.
        const double left = c.type == KLArbre::kTypeIllustre ? 51.5 : 40;
        const Ink side = ink(image, QRect(0, 60, 90, 30), outline);
        if (c.width == 0) {
            EXPECT_EQ(ink(image, image.rect(), [](const QColor &p) { return !isWhite(p); }).count, 0);
            continue;
        }
        ASSERT_GT(side.count, 0);
        EXPECT_NEAR(side.bounds.width(), c.width, 1.5);
        EXPECT_NEAR((side.bounds.left() + side.bounds.right() + 1) / 2.0, left, 1);
        // Down the side's middle, every row is inked or half of them.
        const Ink column = ink(image, QRect(qRound(left), 60, 1, 40), outline);
        if (c.dashed)
            EXPECT_NEAR(column.count, 20, 4);
        else
            EXPECT_EQ(column.count, 40);
    }
}

TEST_F(KLArbreCaseIndividuViewDrawTest, RankBulletsShowTheRankInTheirSetOrAQuestionMark)
{
    struct Case {
        qint64 rank;
        QString text;
        int size;
    };
    for (const Case &c : { Case { -1, QString(), 0 }, Case { 0, QStringLiteral("?"), 12 },
             Case { 7, QStringLiteral("7"), 12 }, Case { 12, QStringLiteral("12"), 9 } }) {
        SCOPED_TRACE(c.rank);
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            KLArbreCaseIndividuView::drawNumeroLit(painter, c.rank, QPointF(10, 10));
        }
        if (c.text.isEmpty()) {
            EXPECT_EQ(ink(image, image.rect(), [](const QColor &p) { return !isWhite(p); }).count, 0);
            continue;
        }
        // A light disc of 16 points with its corner at the point.
        EXPECT_TRUE(near(image.pixelColor(13, 18), QColor(230, 230, 230)));
        EXPECT_TRUE(isWhite(image.pixelColor(8, 18)));
        EXPECT_TRUE(isWhite(image.pixelColor(27, 18)));
        // The text's ink is as high as the text in its set.
        const Ink text = ink(image, QRect(0, 0, 40, 40),
            [](const QColor &p) { return p.red() < kGrisTexte + 15 && p.red() == p.green(); });
        ASSERT_GT(text.count, 0);
        EXPECT_NEAR(text.bounds.height(), inkSize(c.text, c.size).height(), 1.5);
        EXPECT_TRUE(QRect(10, 8, 17, 18).contains(text.bounds));
    }
}

TEST_F(KLArbreCaseIndividuViewDrawTest, TheDesignerShowsTheBoxIdSizedByItsValue)
{
    struct Case {
        qint64 id;
        int size;
    };
    for (const Case &c : { Case { 5, 30 }, Case { 20, 24 }, Case { 100, 12 }, Case { 200, 7 } }) {
        SCOPED_TRACE(c.id);
        KLArbreCaseIndividuView &view = box(plainLook(Qt::white), c.id);
        view.setDrawCaseId(true);
        const QImage image = draw(view);
        const Ink red = ink(image, image.rect(),
            [](const QColor &p) { return p.red() > 240 && p.green() < 200 && p.green() == p.blue(); });
        ASSERT_GT(red.count, 0);
        EXPECT_NEAR(red.bounds.height(), inkSize(QString::number(c.id), c.size).height(), 1.5);
        // From 10 or 20 points left of the inner rectangle's middle, and
        // 20 points above it.
        EXPECT_NEAR(red.bounds.left(), c.id <= 9 ? 110 : 100, 4);
        EXPECT_GE(red.bounds.top(), 50);
        // Drawn see-through: at most 140 of 255 parts red over the white.
        int strongest = 255;
        for (int y = red.bounds.top(); y <= red.bounds.bottom(); ++y)
            for (int x = red.bounds.left(); x <= red.bounds.right(); ++x)
                strongest = std::min(strongest, image.pixelColor(x, y).green());
        EXPECT_NEAR(strongest, 115, 4);
    }
}

TEST_F(KLArbreCaseIndividuViewDrawTest, TheImplexButtonSitsTopCentreInAscendancyTreesAndGoesToTheOtherBox)
{
    struct Case {
        int type;
        bool enBas;
    };
    for (const Case &c : { Case { KLArbre::kTypeAscendanceComplet, false },
             Case { KLArbre::kTypeMixte, true }, Case { KLArbre::kTypeDescendanceGroupe, true } }) {
        SCOPED_TRACE(c.type);
        arbre.infos().setTypeArbre(c.type);
        KLArbreCaseIndividuView &view = box(plainLook(Qt::white), 5, 12);
        view.setStrImplexe(QStringLiteral("A"));
        view.setNumeroLit(-1);
        ASSERT_TRUE(view.btnImplexe().has_value());
        const QRectF bouton = view.rectBoutonImplexe();
        EXPECT_EQ(bouton, QRectF(92, c.enBas ? 83 : 1, 16, 16));
        const QImage image = draw(view);
        const QPointF dark = QPointF(20, 20) + bouton.topLeft() + QPointF(2, 14);
        EXPECT_TRUE(near(image.pixelColor(dark.toPoint()), QColor(102, 102, 102)));
        // The letter in near white.
        const Ink letter = ink(image, (bouton.translated(20, 20)).toRect(),
            [](const QColor &p) { return p.red() > 200 && p.red() < 245 && p.red() == p.blue(); });
        EXPECT_GT(letter.count, 5);
        // Previews show no button.
        view.setIsPreview(true);
        EXPECT_TRUE(isWhite(draw(view).pixelColor(dark.toPoint())));
    }
}

TEST_F(KLArbreCaseIndividuViewDrawTest, ImplexTooltipsAndClicksLeadBetweenTheTwoBoxes)
{
    auto selection = std::make_unique<RecordingSelection>();
    RecordingSelection *recorded = selection.get();
    selection->setArbre(&arbre);
    arbre.setSelection(std::move(selection));

    KLArbreCaseIndividuView &origine = box(plainLook(), 5, 12);
    KLArbreCaseIndividuView &suivante = box(plainLook(), 12, 5, QRectF(20, 200, 200, 100));
    EXPECT_EQ(origine.btnImplexe()->toolTip,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_NEXT")));
    EXPECT_EQ(suivante.btnImplexe()->toolTip,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_ORIGINE")));

    suivante.didClickOnButtonImplexe();
    ASSERT_EQ(recorded->visited.size(), 1);
    EXPECT_EQ(recorded->visited.first(), &origine);

    // A link to a box the tree does not have leads nowhere.
    KLArbreCaseIndividuView &perdue = box(plainLook(), 30, 40);
    perdue.didClickOnButtonImplexe();
    EXPECT_EQ(recorded->visited.size(), 1);
}

TEST_F(KLArbreCaseIndividuViewDrawTest, GroupedDescendancyBoxesShowTheirRankAtTheTopEdge)
{
    for (const int type : { KLArbre::kTypeDescendanceGroupe, KLArbre::kTypeAscendanceComplet }) {
        SCOPED_TRACE(type);
        arbre.infos().setTypeArbre(type);
        KLArbreCaseIndividuView &view = box(plainLook(Qt::white));
        view.setNumeroLit(3);
        const QImage image = draw(view);
        // The disc's left side, at (20 + 92, 21) to 16 points down.
        const bool shown = type == KLArbre::kTypeDescendanceGroupe;
        EXPECT_EQ(near(image.pixelColor(115, 29), QColor(230, 230, 230)), shown);
    }
}

TEST_F(KLArbreCaseIndividuViewDrawTest, NothingIsDrawnBeforeTheTreeIsLoaded)
{
    arbre.setIsLoaded(false);
    KLArbreCaseIndividuView &view = box(plainLook());
    view.setSelected(true);
    const QImage image = draw(view);
    EXPECT_EQ(ink(image, image.rect(), [](const QColor &p) { return !isWhite(p); }).count, 0);
}

} // namespace
