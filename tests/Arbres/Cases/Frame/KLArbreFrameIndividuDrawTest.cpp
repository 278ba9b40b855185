// The person frame's drawing: texts in their rectangles, separator lines,
// elided and two-line fields, the photo's room, the small first field of
// template trees, and drawings that measure nothing once laid out.
#include "KLArbreFrameIndividuFixture.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <memory>

namespace
{

// The line factor these tests reckon with. A field's height is already multiplied by it, so
// dividing by kF gives back the full height of the text's rectangle.
constexpr double kF = 0.88;

// The bounding box of the pixels inside a zone that pass a test.
QRect encre(const QImage &image, const std::function<bool(QRgb)> &test, const QRect &zone = QRect())
{
    // A null zone means the whole image. Zones may run past the border, as several tests let them,
    // because they are cut to the image before any pixel is read.
    const QRect aire = zone.isNull() ? image.rect() : zone.intersected(image.rect());
    QRect box;
    for (int y = aire.top(); y <= aire.bottom(); ++y)
        for (int x = aire.left(); x <= aire.right(); ++x)
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    // Null when no pixel passed the test. As with any QRect, right() and bottom() are the last
    // pixels inside, one less than the true edge.
    return box;
}

bool nonBlanc(QRgb pixel)
{
    // qRgb gives an opaque colour, so a transparent pixel would count as ink too. This works
    // because vierge fills the image with opaque white.
    return pixel != qRgb(255, 255, 255);
}

// A red line blended into white by antialiasing stays redder than grey.
bool rougeatre(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 40 && qRed(pixel) > qBlue(pixel) + 40;
}

// Picks out the photo, whose blue neither the black text nor the red separators can be taken for.
bool bleuatre(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 40;
}

// The fixture's frame drawn the way the box draws it: the painter moved to
// the frame's corner.
class KLArbreFrameIndividuDrawTest : public KLArbreFrameIndividuFixture
{
protected:
    void SetUp() override
    {
        // The fixture goes first, since the lines below change objects it provides.
        KLArbreFrameIndividuFixture::SetUp();
        arbre.infos().setUsesScaleUnitSquareToSize(true);
        // What loading the frame hands the photo.
        liste->contenuPhoto()->setPhoto(picture);
        liste->contenuPhoto()->setCaseContenu(contenu.get());
    }

    // Measures, gives the frame a rectangle at (4, 4) large enough, fits.
    void mesurer(double plusLarge = 30, double plusHaut = 10)
    {
        // The order matters: the needed size is measured first, the rectangle is made from it with
        // some room to spare, and only then are the fields fitted to that rectangle. Tests that
        // change texts or the photo's room call this again before drawing.
        const QSizeF taille = frame->calculTailleNecessaire(0);
        frame->setFrame(QRectF(4, 4, taille.width() + plusLarge, taille.height() + plusHaut));
        frame->adjustChampsSize(false);
    }
    void dessiner()
    {
        // Draws over whatever the image holds, so a test that needs a fresh start assigns vierge()
        // first. The painter ends with the method, before a test reads pixels.
        QPainter painter(&image);
        painter.translate(frame->frame().topLeft());
        frame->drawRect(painter, QRectF());
    }
    QImage vierge() const
    {
        QImage blanc(520, 200, QImage::Format_ARGB32);
        blanc.fill(Qt::white);
        return blanc;
    }
    // The rectangle a one-line field is drawn in, its line at y.
    QRectF rectangleLigne(double x, double y, const QSizeF &taille) const
    {
        // The spacing squeezes lines together, so the text's rectangle is taller than its share of
        // the column and sticks out equally above and below. A height of 13.2 gives b = 15, and
        // the top lies 0.9 above y.
        const double b = taille.height() / kF;
        return QRectF(x, y - (b - taille.height()) / 2, taille.width(), b);
    }
    static void expectInside(const QRect &ink, const QRectF &rect)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; here it keeps the
        // edges of an empty rectangle from being compared.
        ASSERT_FALSE(ink.isNull());
        // Antialiasing may touch the pixel beside an edge.
        EXPECT_GE(ink.left(), std::floor(rect.left()) - 1);
        EXPECT_GE(ink.top(), std::floor(rect.top()) - 1);
        // The last inked pixel is inclusive, so this also allows one pixel beyond the edge: with
        // an edge at 60.2 the text fills up to pixel 60, and 61 is still accepted.
        EXPECT_LE(ink.right(), std::ceil(rect.right()));
        EXPECT_LE(ink.bottom(), std::ceil(rect.bottom()));
    }

    QImage image = vierge();
};

TEST_F(KLArbreFrameIndividuDrawTest, TextsAreDrawnInsideTheirRectanglesDownTheColumn)
{
    montrer({ { 3, QStringLiteral("Martin") }, { 4, QStringLiteral("Jean Pierre") } });
    mesurer();
    dessiner();
    const QSizeF un = champ(3).sizeChamp();
    const QSizeF deux = champ(4).sizeChamp();
    // The column starts 14 from the box's edge, the first line at the
    // frame's top.
    const QRectF r1 = rectangleLigne(14, 4, un);
    const QRectF r2 = rectangleLigne(14, 4 + un.height(), deux);
    const QRect tout = encre(image, nonBlanc);
    expectInside(tout, r1.united(r2));
    // Each line shows ink near its middle.
    const int milieu1 = static_cast<int>(r1.center().y());
    const int milieu2 = static_cast<int>(r2.center().y());
    // A zone one pixel high through the middle of the line shows that each text is there; the
    // check on the joint rectangle would pass with one of them missing.
    EXPECT_FALSE(encre(image, nonBlanc, QRect(0, milieu1, image.width(), 1)).isNull());
    EXPECT_FALSE(encre(image, nonBlanc, QRect(0, milieu2, image.width(), 1)).isNull());
    // A one-line field's block is the field's rectangle, elided when too long.
    const KLTextBlock *bloc = frame->texteDessine(1, 0);
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(bloc->text().string(), QStringLiteral("Jean Pierre"));
    EXPECT_DOUBLE_EQ(bloc->sizeLimit().width(), deux.width());
    EXPECT_DOUBLE_EQ(bloc->sizeLimit().height(), deux.height() / kF);
    EXPECT_TRUE(bloc->truncatesLastLine());
    EXPECT_EQ(bloc->lineCount(), 1);
    // texteDessine takes the field's position and then the line, both from 0. A field that was not
    // split has no second block.
    EXPECT_EQ(frame->texteDessine(1, 1), nullptr);
}

TEST_F(KLArbreFrameIndividuDrawTest, ASeparatorIsAThinLineCentredInItsHeightOnlyWhenATextFollows)
{
    for (const bool suivi : { true, false }) {
        SCOPED_TRACE(suivi);
        // Each round needs a white image, or the red line drawn in the first would still be found
        // in the second, where none may appear.
        image = vierge();
        montrer({ { 3, QStringLiteral("Martin") }, { 101, QString() },
            { 4, suivi ? QStringLiteral("Jean") : QString() } });
        champ(101).setPointSize(0);
        champ(101).setSeparatorWidthFactor(0.5);
        champ(101).changeAttribut(KLArbreChampAttributs::kColorAttributeName, QColor(Qt::red));
        mesurer(60);
        dessiner();
        const QRect rouge = encre(image, rougeatre);
        // The field after the separator is empty, so there is nothing to separate and no line may
        // be drawn.
        if (!suivi) {
            EXPECT_TRUE(rouge.isNull());
            continue;
        }
        ASSERT_FALSE(rouge.isNull());
        const double h = 15 * kF;
        // The separator is 15 x 0.88 = 13.2 high and its line lies at the rounded-down half, 6
        // below the bottom of the first text.
        const double yLigne = 4 + champ(3).sizeChamp().height() + std::floor(h / 2);
        const double largeurChamp = champ(101).sizeChamp().width();
        const double longueur = largeurChamp * 0.5;
        // A width factor of 0.5 leaves a quarter of the field's width free on either side of the
        // line.
        const double x0 = 14 + (largeurChamp - longueur) / 2;
        // A 0.5-wide line touches at most the two pixel rows round its height.
        EXPECT_GE(rouge.top(), std::floor(yLigne - 0.25) - 1);
        EXPECT_LE(rouge.bottom(), std::ceil(yLigne + 0.25));
        EXPECT_LE(rouge.height(), 2);
        EXPECT_NEAR(rouge.left(), x0, 1);
        // right() is the last inked pixel, so 1 is added to get the edge itself.
        EXPECT_NEAR(rouge.right() + 1, x0 + longueur, 1);
        // The next text comes down by the separator's height.
        const QRectF suivant
            = rectangleLigne(14, 4 + champ(3).sizeChamp().height() + h, champ(4).sizeChamp());
        // The search starts just under the line, so that red pixels are not taken for the text's
        // ink. The zone's height runs past the image and is cut there.
        const QRect jean = encre(image, nonBlanc,
            QRect(0, static_cast<int>(std::ceil(yLigne + 1)), image.width(), image.height()));
        expectInside(jean, suivant);
    }
}

TEST_F(KLArbreFrameIndividuDrawTest, ATooLongTextWithoutSpacesIsElidedAtItsWidth)
{
    const QString mot = QStringLiteral("Hippolyte").repeated(8);
    ASSERT_GT(largeur(mot), 350);
    montrer({ { 3, mot } });
    mesurer();
    // With no space to break at, the text cannot be shared between two lines, which leaves eliding
    // as the only way to fit it.
    ASSERT_FALSE(champ(3).surDeuxLignes());
    dessiner();
    const KLTextBlock *bloc = frame->texteDessine(0, 0);
    ASSERT_NE(bloc, nullptr);
    EXPECT_TRUE(bloc->isElided());
    // U+2026 is the ellipsis character that closes a shortened text.
    EXPECT_TRUE(bloc->lineText(0).endsWith(QChar(0x2026)));
    EXPECT_DOUBLE_EQ(bloc->sizeLimit().width(), champ(3).sizeChamp().width());
    expectInside(encre(image, nonBlanc), rectangleLigne(14, 4, champ(3).sizeChamp()));
}

TEST_F(KLArbreFrameIndividuDrawTest, ASplitFieldDrawsBothLinesTheFirstNeverElided)
{
    QString texte = QStringLiteral("Jean");
    // Words are added until the text is wider than 420, so the test does not depend on exact glyph
    // widths. The spaces are what allow a split.
    for (int i = 0; largeur(texte) <= 420; ++i)
        texte += QStringLiteral(" Augustin");
    montrer({ { 3, texte } });
    mesurer();
    const Champ &coupe = champ(3);
    ASSERT_TRUE(coupe.surDeuxLignes());
    dessiner();
    const KLTextBlock *un = frame->texteDessine(0, 0);
    const KLTextBlock *deux = frame->texteDessine(0, 1);
    ASSERT_NE(un, nullptr);
    ASSERT_NE(deux, nullptr);
    // The first line was cut to fit when the field was split, so it needs no ellipsis; whatever is
    // still too long falls to the second line, which may be shortened.
    EXPECT_FALSE(un->truncatesLastLine());
    EXPECT_FALSE(un->isElided());
    EXPECT_EQ(un->text().string(), coupe.lineOne().string());
    EXPECT_EQ(deux->text().string(), coupe.lineTwo().string());
    EXPECT_TRUE(deux->truncatesLastLine());
    EXPECT_EQ(un->lineCount(), 1);
    EXPECT_EQ(deux->lineCount(), 1);
    // Plain lines are drawn in the field's font.
    EXPECT_EQ(un->text().formatAt(0).font().family(), QStringLiteral("DejaVu Sans"));

    const double b1 = coupe.sizeLineOne().height() / kF;
    const double m = (b1 - coupe.sizeLineOne().height()) / 2;
    const QRectF r1(14, 4 - m, coupe.sizeChamp().width(), b1);
    // The second line begins one spaced height below the first and keeps the first line's offset
    // m, not one worked out from its own height.
    const QRectF r2(14, 4 - m + coupe.sizeLineOne().height(), coupe.sizeChamp().width(),
        coupe.sizeLineTwo().height() / kF);
    expectInside(encre(image, nonBlanc), r1.united(r2));
    EXPECT_FALSE(
        encre(image, nonBlanc, QRect(0, static_cast<int>(r1.center().y()), image.width(), 1)).isNull());
    EXPECT_FALSE(
        encre(image, nonBlanc, QRect(0, static_cast<int>(r2.center().y()), image.width(), 1)).isNull());
}

TEST_F(KLArbreFrameIndividuDrawTest, APhotoAtTheLeftIsDrawnInItsRectangleAndShiftsTheTexts)
{
    montrer({ { 3, QStringLiteral("Martin") } });
    mesurer();
    dessiner();
    const QRect sans = encre(image, nonBlanc);
    // Shows that text alone has no bluish pixel, so blue found later can only come from the photo.
    EXPECT_TRUE(encre(image, bleuatre).isNull());

    image = vierge();
    photo(0, 40);
    mesurer();
    dessiner();
    const QRectF cadre = liste->contenuPhoto()->photoFrame();
    const QRect bleu = encre(image, bleuatre);
    ASSERT_FALSE(bleu.isNull());
    expectInside(bleu, cadre);
    // The zone starts two pixels right of the photo so that only the text is compared.
    const QRect avec = encre(image, nonBlanc, QRect(static_cast<int>(cadre.right()) + 2, 0, 400, 200));
    // The text moves right by exactly the photo's room of 40 and keeps its height.
    EXPECT_EQ(avec.left(), sans.left() + 40);
    EXPECT_EQ(avec.top(), sans.top());
}

TEST_F(KLArbreFrameIndividuDrawTest, ATemplateTreeDrawsASmallFirstFieldOneLower)
{
    contenu->setTailleRelativePolice(0.4);
    // The box's new relative size has to be passed on to the fields before they are measured, or
    // they would stay too tall for the small-text case.
    frame->changeTailleRelativePoliceAndUpdate(false);
    for (const bool graphique : { true, false }) {
        SCOPED_TRACE(graphique);
        arbre.infos().setTypeArbre(
            graphique ? KLArbre::kTypeAscendanceTravail : KLArbre::kTypeAscendanceComplet);
        frame->setFacteurInterligne(0.8);
        // The rectangle is fixed, not fitted to the texts, so the tops found in the two drawings
        // can be compared.
        frame->setFrame(QRectF(4, 4, 200, 60));
        // Top of the ink of "Martin" drawn first, then after an empty field.
        QList<int> hauts;
        // In the second round an empty field comes first, so Martin is no longer the first field
        // although it is still the first text to be seen. The empty field takes no height,
        // otherwise the tops would differ by more than expected below.
        for (const bool apresVide : { false, true }) {
            if (apresVide)
                montrer({ { 4, QString() }, { 3, QStringLiteral("Martin") } });
            else
                montrer({ { 3, QStringLiteral("Martin") } });
            frame->calculeTailleChampsPourArbreGraphique();
            // Guards the premise: the lowering is checked here for a field under 7 high.
            ASSERT_LT(champ(3).sizeChamp().height(), 7);
            image = vierge();
            dessiner();
            const QRect ink = encre(image, nonBlanc);
            ASSERT_FALSE(ink.isNull());
            hauts.append(ink.top());
        }
        // y grows downwards, so 1 means that Martin stands one lower as first field than after an
        // empty one. Other trees draw both at the same height.
        EXPECT_EQ(hauts.at(0) - hauts.at(1), graphique ? 1 : 0);
    }
}

TEST_F(KLArbreFrameIndividuDrawTest, ADrawingAfterAnUnchangedOneMeasuresNothing)
{
    QString texte = QStringLiteral("Jean");
    for (int i = 0; largeur(texte) <= 420; ++i)
        texte += QStringLiteral(" Augustin");
    montrer({ { 3, QStringLiteral("Martin") }, { 4, texte } });
    mesurer();
    ASSERT_TRUE(champ(4).surDeuxLignes());
    dessiner();
    const auto comptes = [this] {
        // The blocks are dereferenced directly, so this may be called only after a drawing, and
        // with the second field split.
        return QList<int> { frame->texteDessine(0, 0)->layoutCount(),
            frame->texteDessine(1, 0)->layoutCount(), frame->texteDessine(1, 1)->layoutCount() };
    };
    const QList<int> avant = comptes();
    EXPECT_EQ(avant, (QList<int> { 1, 1, 1 }));
    const QImage premier = image;
    image = vierge();
    dessiner();
    // Equal counts show that nothing was laid out again, and equal images that the kept layouts
    // still give the same drawing.
    EXPECT_EQ(comptes(), avant);
    EXPECT_EQ(image, premier);

    // A new text is laid out once, at the next drawing.
    champ(3).setTexte(QStringLiteral("Durand"));
    dessiner();
    dessiner();
    // The block is kept and goes on counting: one layout for Martin and one for Durand. The second
    // drawing adds none.
    EXPECT_EQ(frame->texteDessine(0, 0)->layoutCount(), 2);
    EXPECT_EQ(frame->texteDessine(0, 0)->text().string(), QStringLiteral("Durand"));
}

TEST_F(KLArbreFrameIndividuDrawTest, TextsAreClippedToTheFrameExceptInUnlimitedTrees)
{
    montrer({ { 3, QStringLiteral("Martin") } });
    mesurer();
    // A frame narrower than its text.
    frame->setFrame(QRectF(4, 4, 30, frame->frame().height()));
    for (const bool illimite : { false, true }) {
        SCOPED_TRACE(illimite);
        arbre.infos().setTypeArbre(illimite ? KLArbre::kTypeAscendanceComplet : 1);
        // Makes sure that the two type values really stand on either side of the limit the test is
        // about.
        ASSERT_EQ(arbre.infos().isArbreIllimite(), illimite);
        image = vierge();
        dessiner();
        const QRect ink = encre(image, nonBlanc);
        ASSERT_FALSE(ink.isNull());
        if (illimite)
            EXPECT_GT(ink.right(), 34);
        else
            EXPECT_LE(ink.right(), 34);
    }
}

TEST_F(KLArbreFrameIndividuDrawTest, TheTextColumnFollowsTheZoomAndTheMarriageRankBullet)
{
    // A spouse frame that shows its marriage rank, as far as drawing goes.
    class BulletFrame : public KLArbreFrameIndividu
    {
    public:
        using KLArbreFrameIndividu::KLArbreFrameIndividu;
        // Turning on the rank is enough to move the text column, even though no rank is set here.
        bool showNumeroLit() const override { return true; }
    };
    montrer({ { 3, QStringLiteral("Martin") } });
    mesurer();
    dessiner();
    const QRect reference = encre(image, nonBlanc);
    ASSERT_FALSE(reference.isNull());

    struct Case {
        bool uniteEchelle;
        double zoom;
        bool puce;
        QPoint decalage;
    };
    // With the zoom, the column (14 from the box's edge) and the first line's
    // top (the frame's, 4 down) are scaled; a canvas that scales its unit
    // square has them unscaled.
    const Case cases[] = {
        { false, 2, false, QPoint(14, 4) },
        { true, 2, false, QPoint(0, 0) },
        { true, 1, true, QPoint(20, 0) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.uniteEchelle << " " << c.zoom << " " << c.puce);
        arbre.infos().setUsesScaleUnitSquareToSize(c.uniteEchelle);
        arbre.centrageZoom()->setZoomFactor(c.zoom);
        BulletFrame avecPuce(QRectF(), personne);
        // Built in each round but drawn only in the bullet case. It shares the fixture's field
        // list and box, so both frames show the same fitted text.
        KLArbreFrameIndividu &dessine = c.puce ? avecPuce : *frame;
        avecPuce.setArbre(&arbre);
        avecPuce.setCaseContenu(contenu);
        avecPuce.setContenu(liste);
        avecPuce.setFacteurInterligne(kF);
        avecPuce.setFrame(QRectF(4, 4, frame->frame().width() + 40, frame->frame().height() + 20));
        // Wide and high enough for the moved text.
        dessine.setFrame(QRectF(4, 4, frame->frame().width() + 40, frame->frame().height() + 20));
        image = vierge();
        QPainter painter(&image);
        painter.translate(dessine.frame().topLeft());
        dessine.drawRect(painter, QRectF());
        // This painter stays in scope until the round ends, so it is closed by hand before the
        // pixels are read.
        painter.end();
        EXPECT_EQ(encre(image, nonBlanc).topLeft(), reference.topLeft() + c.decalage);
        // The list outlives this local frame and still serves the fixture's, so the link is cut
        // before avecPuce is destroyed.
        avecPuce.setContenu(nullptr);
    }
}

TEST_F(KLArbreFrameIndividuDrawTest, APhotoAtTheTopComesAfterALeadingSeparatorAndBeforeTheFirstText)
{
    photo(1, 30);
    montrer({ { 100, QString() }, { 3, QStringLiteral("Martin") } });
    champ(100).setPointSize(0);
    champ(100).changeAttribut(KLArbreChampAttributs::kColorAttributeName, QColor(Qt::red));
    mesurer();
    dessiner();
    const double h = 15 * kF;
    const QRect rouge = encre(image, rougeatre);
    ASSERT_FALSE(rouge.isNull());
    // Half of 13.2 rounded down is 6, so the line is expected near y = 10.
    EXPECT_NEAR(rouge.center().y(), 4 + std::floor(h / 2), 1);
    // The first separator spans the frame's full width, centred in it.
    const double pleine = frame->frame().width() - 10;
    EXPECT_NEAR(rouge.left(), 4 + (frame->frame().width() - pleine) / 2, 1);

    // The photo keeps its place at the top, under the separator's line.
    const QRectF cadre = liste->contenuPhoto()->photoFrame();
    // The photo starts 5 above the separator's lower edge. With a height of 13.2 that is 12.2,
    // still below the line.
    EXPECT_DOUBLE_EQ(cadre.y(), 4 + champ(100).sizeChamp().height() - 5);
    EXPECT_FALSE(encre(image, bleuatre).isNull());

    // The text, below the photo's room.
    const QRectF texte = rectangleLigne(14, 4 + h + 30, champ(3).sizeChamp());
    const int sousPhoto = static_cast<int>(std::ceil(cadre.bottom())) + 1;
    // Pure red is dark enough to pass this grey test as well, and the photo may be, so the zone
    // starts below both and leaves only the text.
    const QRect noir = encre(
        image, [](QRgb p) { return qGray(p) < 128; }, QRect(0, sousPhoto, image.width(), image.height()));
    expectInside(noir, texte);
}

} // namespace
