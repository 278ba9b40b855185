// The box preview palette of a tree window and its view: the box the
// window gives drawn once, upright, into a picture the view scales to fit;
// a resize that only replays it; no selection; a box given while the
// palette is folded, drawn at the next change or refresh only.

#include "Arbres/Fenetres/KLArbreReglagesFixture.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLPaletteArbreCasePreview.h"
#include "Arbres/Fenetres/KLPaletteArbreVignetteController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace
{

using Vignette = KLPaletteArbreCasePreview::Vignette;

class KLPaletteArbreVignetteControllerTest : public KLArbreReglagesFixture
{
protected:
    // A built tree window and its box preview palette, shown.
    KLPaletteArbreVignetteController *vignette(KLArbreWindowController *&window)
    {
        window = built(KLArbre::kTypeAscendanceComplet, 3);
        if (!window)
            return nullptr;
        auto *found = qobject_cast<KLPaletteArbreVignetteController *>(window->paletteVignette());
        EXPECT_TRUE(found) << "no box preview palette";
        if (found) {
            EXPECT_TRUE(klWaitFor([found] { return found->isPaletteVisible(); }, kWaitMs));
        }
        return found;
    }

    // Another box of the tree than the one given.
    static KLArbreCaseView *autreCase(KLArbreWindowController &window, const KLArbreCaseView *sauf)
    {
        for (const auto &box : window.arbre()->arrCasesIndi())
            if (box.get() != sauf && box->caseID() > 1)
                return box.get();
        return nullptr;
    }

    static void fold(KLPaletteArbreVignetteController &palette)
    {
        palette.didClickInImageView(palette.imageBandeau());
        QCoreApplication::processEvents();
    }
};

// The picture drawn at its own size on white.
QImage render(const Vignette &vignette)
{
    QImage image(vignette.taille.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(QPointF(0, 0), vignette.picture);
    return image;
}

// The rectangle of the pixels of that colour.
QRect pixelsOf(const QImage &image, QColor colour)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                found |= QRect(x, y, 1, 1);
    return found;
}

TEST_F(KLPaletteArbreVignetteControllerTest, TheBoxSelectedFirstThenEachSelectionIsShown)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreVignetteController *palette = vignette(window);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->titre()->text(), text("KLLOC_PALETTE_ARBRE_VIGNETTE"));
    EXPECT_FALSE(palette->btnClose()->isVisibleTo(palette->view()));
    EXPECT_TRUE(palette->palette()->resizable());
    EXPECT_EQ(palette->palette()->minHeight(), 100);

    // Once loaded, the window selects the first box of generation 0.
    KLArbreCaseView *premiere = window->arbre()->caseIndividuById(1);
    ASSERT_TRUE(premiere);
    EXPECT_EQ(palette->selectedCase(), premiere);
    KLPaletteArbreCasePreview *vue = palette->vuePreview();
    ASSERT_TRUE(vue->vignettePDF());
    EXPECT_EQ(vue->vignettePDF()->taille, premiere->frame().size());
    EXPECT_TRUE(palette->outlets().textFieldPourcentage->text().isEmpty());

    // Another box selected: its picture, drawn once.
    KLArbreCaseView *autre = autreCase(*window, premiere);
    ASSERT_TRUE(autre);
    const int avant = palette->nombreEnregistrements();
    window->selectCases({ autre });
    EXPECT_EQ(palette->selectedCase(), autre);
    EXPECT_EQ(palette->nombreEnregistrements(), avant + 1);
    ASSERT_TRUE(vue->vignettePDF());
    EXPECT_EQ(
        render(*vue->vignettePDF()), render(KLPaletteArbreVignetteController::vignettePourCase(*autre)));

    // Nothing selected: the no-selection text and an empty view.
    window->selectCases({});
    EXPECT_EQ(palette->selectedCase(), nullptr);
    EXPECT_FALSE(vue->vignettePDF());
    const QImage vide = vue->grab().toImage();
    EXPECT_EQ(palette->outlets().textFieldPourcentage->text(), text("KLLOC_ARBRE_NO_SELECTION"));
    QImage fond(vide.size(), vide.format());
    fond.fill(vide.pixelColor(0, 0));
    EXPECT_EQ(vide, fond);
    EXPECT_EQ(palette->nombreEnregistrements(), avant + 1);

    // A refresh without a box keeps the view empty.
    window->updateInterface();
    EXPECT_FALSE(vue->vignettePDF());
}

TEST_F(KLPaletteArbreVignetteControllerTest, ABoxTurnedOnTheTreeIsShownUpright)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreVignetteController *palette = vignette(window);
    ASSERT_TRUE(palette);
    KLArbreCaseView *box = autreCase(*window, nullptr);
    ASSERT_TRUE(box);
    const QSizeF droit = box->frame().size();
    const Vignette avant = KLPaletteArbreVignetteController::vignettePourCase(*box);
    EXPECT_EQ(avant.taille, droit);

    // Turned by 30 degrees through the window's box command: the chart lays
    // the box out in the rectangle that encloses it turned.
    window->selectCases({ box });
    window->arbre()->changeParametreCase(100, 30.0);
    ASSERT_EQ(box->frameCenterRotation(), 30);
    ASSERT_GT(box->frame().width(), droit.width());
    ASSERT_GT(box->frame().height(), droit.height());
    window->selectCases({ box });
    ASSERT_TRUE(palette->vuePreview()->vignettePDF());
    const Vignette &montree = *palette->vuePreview()->vignettePDF();
    // The upright box's size, not the turned box's enclosing rectangle, and
    // its upright drawing.
    EXPECT_EQ(montree.taille, droit);
    EXPECT_EQ(montree.picture.boundingRect(),
        QRect(0, 0, int(std::ceil(droit.width())), int(std::ceil(droit.height()))));
    const QImage image = render(montree);
    EXPECT_EQ(image, render(avant));
    QImage blanc(image.size(), image.format());
    blanc.fill(Qt::white);
    EXPECT_NE(image, blanc);
    // The box on the tree keeps its turn.
    EXPECT_EQ(box->frameCenterRotation(), 30);
}

TEST_F(KLPaletteArbreVignetteControllerTest, AResizeScalesTheSamePictureWithoutDrawingTheBoxAgain)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreVignetteController *palette = vignette(window);
    ASSERT_TRUE(palette);
    KLPaletteArbreCasePreview *vue = palette->vuePreview();
    ASSERT_TRUE(vue->vignettePDF());
    const int enregistrements = palette->nombreEnregistrements();
    for (const QSize taille : { QSize(300, 300), QSize(60, 40), QSize(152, 102) }) {
        SCOPED_TRACE(testing::Message() << taille.width() << "x" << taille.height());
        vue->resize(taille);
        const QImage image = vue->grab().toImage();
        EXPECT_EQ(image.size(), taille);
        const QRectF rect = vue->rectangleDessin();
        EXPECT_TRUE(qFuzzyCompare(rect.width() / rect.height(),
            vue->vignettePDF()->taille.width() / vue->vignettePDF()->taille.height()));
        EXPECT_TRUE(rect.width() == taille.width() - 2 || rect.height() == taille.height() - 2);
    }
    EXPECT_EQ(palette->nombreEnregistrements(), enregistrements);
}

TEST_F(KLPaletteArbreVignetteControllerTest, ABoxGivenWhileFoldedWaitsForTheNextChangeOrRefresh)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreVignetteController *palette = vignette(window);
    ASSERT_TRUE(palette);
    KLPaletteArbreCasePreview *vue = palette->vuePreview();
    KLArbreCaseView *premiere = window->arbre()->caseIndividuById(1);
    KLArbreCaseView *autre = autreCase(*window, premiere);
    ASSERT_TRUE(premiere && autre && vue->vignettePDF());
    const QImage avant = render(*vue->vignettePDF());
    const int enregistrements = palette->nombreEnregistrements();

    fold(*palette);
    ASSERT_FALSE(palette->isPaletteVisible());
    window->selectCases({ autre });
    EXPECT_EQ(palette->selectedCase(), autre);
    EXPECT_EQ(palette->nombreEnregistrements(), enregistrements);

    // Unfolded: still the box shown before folding.
    fold(*palette);
    ASSERT_TRUE(klWaitFor([palette] { return palette->isPaletteVisible(); }, kWaitMs));
    ASSERT_TRUE(vue->vignettePDF());
    EXPECT_EQ(render(*vue->vignettePDF()), avant);
    EXPECT_EQ(palette->nombreEnregistrements(), enregistrements);

    // The window's next refresh draws the box selected meanwhile.
    window->updateInterface();
    EXPECT_EQ(palette->nombreEnregistrements(), enregistrements + 1);
    EXPECT_EQ(
        render(*vue->vignettePDF()), render(KLPaletteArbreVignetteController::vignettePourCase(*autre)));

    // So does the filling of the palette by the palette set.
    palette->loadContenu();
    EXPECT_EQ(palette->nombreEnregistrements(), enregistrements + 2);
}

TEST(KLPaletteArbreCasePreviewTest, ThePictureIsScaledToFitTheViewLessOnePointAndCentred)
{
    // A picture of 300 by 100 filled red in a view of 152 by 102.
    Vignette vignette;
    vignette.taille = QSizeF(300, 100);
    {
        QPainter painter(&vignette.picture);
        painter.fillRect(QRectF(0, 0, 300, 100), Qt::red);
    }
    KLPaletteArbreCasePreview vue;
    QLabel statut;
    vue.setTextFieldPourcentage(&statut);
    vue.resize(152, 102);
    vue.setVignettePDF(vignette);
    const QImage image = vue.grab().toImage();
    EXPECT_EQ(pixelsOf(image, Qt::red), QRect(1, 26, 150, 50));
    EXPECT_TRUE(statut.text().isEmpty());
    EXPECT_TRUE(vue.isFlipped());

    vue.setVignettePDF(std::nullopt);
    EXPECT_TRUE(pixelsOf(vue.grab().toImage(), Qt::red).isNull());
    EXPECT_EQ(statut.text(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_NO_SELECTION")));
}

} // namespace
