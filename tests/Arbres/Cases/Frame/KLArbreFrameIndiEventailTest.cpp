// The fan text frame: the text area inside its sector, the reading
// direction, the three modes' line widths and angles, and its drawing
// (small text as lines on screen only, arc text inside its ring).
#include "Arbres/Cases/Frame/KLArbreFrameIndiEventail.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

namespace
{

constexpr double kPi = 3.141592653589793;

// The frame hands out angles in radians while sectors are given to it in degrees, so the tests
// convert before they compare.
double degres(double radians)
{
    return radians * 180 / kPi;
}

// One fan frame, its person, a content box and a list of fields, all tied to the same tree. A test
// gives the sector, fills the list with montrer, runs either the whole sizing or one mode's
// calculation alone, and then reads widths and angles back from the fields. Line factor and
// relative font size start at 1, so spaced heights equal plain heights unless a test changes them.
class KLArbreFrameIndiEventailTest : public ::testing::Test
{
protected:
    using Champ = KLArbreFrameContenuChamp;

    void SetUp() override
    {
        contenu->setNomPolice(QStringLiteral("DejaVu Sans"));
        contenu->setTailleRelativePolice(1);
        contenu->setCouleurPolice(Qt::black);
        contenu->setFacteurInterligne(1);
        contenu->setArbre(&arbre);
        liste->setCaseContenu(contenu);
        frame->setArbre(&arbre);
        frame->setCaseContenu(contenu);
        frame->setContenu(liste);
    }
    void TearDown() override
    {
        // SetUp ties the frame, the content box, the list and the tree together. The two are
        // invalidated here because the members are destroyed only after TearDown, so the tree and
        // the host still exist at this point.
        frame->invalidate();
        contenu->invalidate();
    }

    void montrer(const QList<std::pair<int, QString>> &champs)
    {
        // Two passes are needed: the list must have its fields, in the order of the codes, before
        // champWithType can find the one that takes each text. That order is also the one champ
        // counts in.
        QList<int> codes;
        for (const auto &[code, texte] : champs)
            codes.append(code);
        liste->changeAndOrderChampsWithArray(codes);
        for (const auto &[code, texte] : champs)
            liste->champWithType(code)->setTexte(texte);
    }
    // Counts from 0 in the order last given to montrer. The result is dereferenced without a
    // check, so montrer must have been called with more than index fields.
    Champ &champ(qsizetype index) const { return *liste->champAtIndex(index); }

    // Box 2 of the four-generation example: 180 to 269.427 degrees, radii
    // 112.5 and 175, centre (0, 0).
    void secteurBoite2(double debut = 180, double fin = 269.427)
    {
        // The two lengths after the radii are the sector's widths at its inner and outer edge. The
        // closing flag is true in the tests that treat the sector as the root's.
        frame->changeCoordonneesWithCenterPoint(QPointF(0, 0), debut, fin, 112.5, 175, 158.30, 246.25, false);
    }
    // Two fields of height 12 at line factor 1, as sizing would leave them.
    void deuxChampsDe12()
    {
        // The fields must exist before their sizes can be set. Setting sizes, factor and total by
        // hand (2 x 12 x 1 = 24) replaces the measuring step, so one mode's method can be tested
        // alone with round numbers that depend on no font.
        montrer({ { 3, QStringLiteral("Martin") }, { 4, QStringLiteral("Jean") } });
        champ(0).setSizeChamp(QSizeF(50, 12));
        champ(1).setSizeChamp(QSizeF(50, 12));
        frame->setFacteurInterligne(1);
        frame->setHauteurTotaleChamps(24);
    }

    // Members are built in the order they are declared: the tree takes the host's address and the
    // frame takes the person, so both must come first. Destruction runs the other way, and the
    // tree goes before its host.
    KLRecordingArbreHost host;
    KLArbre arbre { nullptr, &host, KLArbreInfo() };
    std::shared_ptr<KLArbreCaseContenu> contenu = std::make_shared<KLArbreCaseContenu>();
    std::shared_ptr<KLArbreFrameContenu> liste = std::make_shared<KLArbreFrameContenu>(0);
    std::shared_ptr<KLIndividuArbre> personne = std::make_shared<KLIndividuArbre>();
    std::shared_ptr<KLArbreFrameIndiEventail> frame
        = std::make_shared<KLArbreFrameIndiEventail>(QRectF(), personne);
};

TEST_F(KLArbreFrameIndiEventailTest, SectorGivesTheTextAreaFivePointsInside)
{
    secteurBoite2();
    // The margin of 5 moves each radius into the ring, 112.5 + 5 and 175 - 5, and comes off both
    // ends of each width: 158.30 - 10 = 148.30 and 246.25 - 10 = 236.25.
    EXPECT_DOUBLE_EQ(frame->rayonInterieur(), 117.5);
    EXPECT_DOUBLE_EQ(frame->rayonExterieur(), 170);
    EXPECT_NEAR(frame->largeurInterieureDisponible(), 148.30, 1e-9);
    EXPECT_NEAR(frame->largeurExterieureDisponible(), 236.25, 1e-9);
    EXPECT_DOUBLE_EQ(frame->leftMargin(), 5);
    EXPECT_DOUBLE_EQ(frame->bottomMargin(), 5);
    EXPECT_FALSE(frame->isFramePC());
}

TEST_F(KLArbreFrameIndiEventailTest, ReadingDirectionFollowsTheSideOfTheFan)
{
    struct Cas {
        double debut, fin;
        bool duCentre;
    };
    // The middle angles are about 315.3, 224.7, 270 and 45 degrees. Only the second and third are
    // read from the rim, and the third settles the limit: a sector centred exactly on 270 still
    // reads from the rim.
    for (const Cas &cas : { Cas { 270.573, 360, true }, Cas { 180, 269.427, false }, Cas { 180, 360, false },
             Cas { 10, 80, true } }) {
        frame->changeCoordonneesWithCenterPoint(QPointF(), cas.debut, cas.fin, 0, 100, 10, 20, false);
        EXPECT_EQ(frame->drawTextFromCenter(), cas.duCentre) << cas.debut << " " << cas.fin;
    }
}

TEST_F(KLArbreFrameIndiEventailTest, RadialLinesStartAFifthOfALineInFromTheStackEdge)
{
    // Sector centred on 315 degrees, read from the centre.
    frame->changeCoordonneesWithCenterPoint(QPointF(), 270.573, 359.427, 112.5, 175, 158.30, 246.25, false);
    ASSERT_TRUE(frame->drawTextFromCenter());
    deuxChampsDe12();
    // At the inner radius a line of 12 takes 12 / 117.5 radians, or 5.851 degrees. Two lines
    // centred on 315 therefore begin at 309.149; the first lies 2.341 further on, at 311.489, and
    // the second one line later, at 317.341.
    frame->_calculeTailleChampsModeRadial();
    EXPECT_NEAR(degres(champ(0).angleRad()), 311.489, 1e-3);
    EXPECT_NEAR(degres(champ(1).angleRad()), 317.341, 1e-3);

    // From the rim the lines follow each other the other way round.
    frame->changeCoordonneesWithCenterPoint(QPointF(), 180.573, 269.427, 112.5, 175, 158.30, 246.25, false);
    // The fields keep their height of 12, so the same steps apply, mirrored round 225 degrees: the
    // first line now has the larger angle, 228.510.
    frame->_calculeTailleChampsModeRadial();
    EXPECT_NEAR(degres(champ(0).angleRad()), 225 + 5.851 - 2.341, 2e-3);
    EXPECT_GT(champ(0).angleRad(), champ(1).angleRad());
}

// The root's sector reaches the centre: its radial lines, read from the rim,
// stay inside the sector in reading order around the middle angle, and end
// where they stand a line's height apart, at half the radius at most; a
// sector too narrow for that packs them closer.
TEST_F(KLArbreFrameIndiEventailTest, RootRadialLinesStayInsideTheirSector)
{
    montrer(
        { { 3, QStringLiteral("Martin") }, { 4, QStringLiteral("Jean") }, { 5, QStringLiteral("1900") } });
    struct Cas {
        double debut, fin, rayon;
        bool espacesDUneLigne;
    };
    for (const Cas &cas :
        { Cas { 225, 315, 90, true }, Cas { 180, 360, 90, true }, Cas { 250, 290, 30, false } }) {
        SCOPED_TRACE(cas.debut);
        frame->changeCoordonneesWithCenterPoint(QPointF(), cas.debut, cas.fin, 0, cas.rayon, 0, 127, true);
        ASSERT_FALSE(frame->drawTextFromCenter());
        // Unlike the tests that set heights by hand, this goes through the whole sizing, so the
        // heights compared below are those measured for the three texts.
        frame->calculeTailleChampsPourArbreEventail(KLArbreFrameIndiEventail::kModeRadial);
        QList<double> angles;
        for (qsizetype i = 0; i < 3; ++i) {
            angles << degres(champ(i).angleRad());
            EXPECT_GT(angles.last(), cas.debut) << i;
            EXPECT_LT(angles.last(), cas.fin) << i;
            EXPECT_GE(champ(i).sizeChamp().width(), frame->rayonExterieur() / 2 - 1e-9) << i;
        }
        for (qsizetype i = 1; i < 3; ++i) {
            // Read from the rim, the next line lies at a smaller angle, so the angles must fall
            // from field to field.
            EXPECT_LT(angles[i], angles[i - 1]);
            // Where the lines end, towards the centre.
            const double fin = frame->rayonExterieur() - champ(i).sizeChamp().width();
            // The angle between two lines, in radians, times the radius gives the arc that
            // separates them there: 10 degrees at radius 45 make about 7.85.
            const double ecart = (angles[i - 1] - angles[i]) * kPi / 180 * fin;
            const double ligne = champ(i).sizeChamp().height() * frame->facteurInterligne();
            if (cas.espacesDUneLigne)
                EXPECT_NEAR(ecart, ligne, 1e-6);
            else
                EXPECT_LT(ecart, ligne);
        }
        // The stack is only roughly centred, hence the wide tolerance of 10 degrees.
        EXPECT_NEAR((angles.first() + angles.last()) / 2, (cas.debut + cas.fin) / 2, 10);
    }
}

TEST_F(KLArbreFrameIndiEventailTest, SingleRadialFieldLiesOnTheMiddleAngle)
{
    montrer({ { 3, QStringLiteral("Martin") } });
    secteurBoite2();
    frame->calculeTailleChampsPourArbreEventail(KLArbreFrameIndiEventail::kModeRadial);
    // With one field there is no stack to spread, so it takes the exact middle, 224.7135 degrees.
    // Its length is that of the text area, 170 - 117.5 = 52.5, not that of the bare ring.
    EXPECT_NEAR(degres(champ(0).angleRad()), (180 + 269.427) / 2, 1e-9);
    // Radial lines are as long as the ring is deep.
    EXPECT_DOUBLE_EQ(champ(0).sizeChamp().width(), 52.5);
}

TEST_F(KLArbreFrameIndiEventailTest, TangentLinesTakeTheChordAtTheirHeight)
{
    secteurBoite2();
    deuxChampsDe12();
    frame->_calculeTailleChampsModeTangent();
    // The stack of 24 is centred in the depth of 52.5: (52.5 - 24) / 2 = 14.25.
    EXPECT_DOUBLE_EQ(frame->yPremierChamp(), 14.25);
    // The expected widths match a straight growth from 148.30 at the inner edge to 236.25 at the
    // outer one. The first line's outer side is 14.25 + 24 = 38.25 out, giving 148.30 + 87.95 x
    // 38.25 / 52.5, about 212.38; the second's is 26.25 out, giving about 192.27.
    EXPECT_NEAR(champ(0).sizeChamp().width(), 212.376, 2e-3);
    EXPECT_NEAR(champ(1).sizeChamp().width(), 192.274, 2e-3);
    EXPECT_NEAR(degres(champ(0).angleRad()), (180 + 269.427) / 2, 1e-9);
}

TEST_F(KLArbreFrameIndiEventailTest, RootTangentLineBeyondTheRadiusHasNoWidth)
{
    // The root of a small fan whose lines are taller than its radius: the
    // first line lies beyond the circle.
    frame->changeCoordonneesWithCenterPoint(QPointF(), 180, 360, 0, 15, 0, 30, true);
    deuxChampsDe12();
    frame->_calculeTailleChampsModeTangent();
    // By the sums shown further down, the first line's distance from the centre is 17 whatever the
    // radius, while the usable radius here would be 5. The square root would then be taken of 25 -
    // 289, so the width has to be 0 and not a NaN that would spread into later layout.
    EXPECT_DOUBLE_EQ(champ(0).sizeChamp().width(), 0);
    for (qsizetype i = 0; i < 2; ++i)
        EXPECT_TRUE(std::isfinite(champ(i).sizeChamp().width()));

    // An ordinary root line takes the chord at its distance, widened by 5 %.
    frame->changeCoordonneesWithCenterPoint(QPointF(), 180, 360, 0, 62.5, 0, 125, true);
    frame->_calculeTailleChampsModeTangent();
    // H = 52.5; y = 52.5 - 24 - 5 = 23.5, d = 52.5 - 35.5 = 17.
    EXPECT_NEAR(champ(0).sizeChamp().width(), 2 * std::sqrt(52.5 * 52.5 - 17 * 17) * 1.05, 1e-9);
}

TEST_F(KLArbreFrameIndiEventailTest, ArcLinesAreTheArcLengthAtTheirRadiusLessSeven)
{
    secteurBoite2();
    deuxChampsDe12();
    frame->_calculeTailleChampsModePeripherique();
    ASSERT_NE(frame->layoutManager(), nullptr);
    // The stack of 24 is centred on the ring's middle radius, 143.75, so it reaches out to 155.75.
    // Each line runs along its inner side: 155.75 - 12 = 143.75, then 131.75.
    const double span = 89.427;
    // Radii 143.75 and 131.75.
    EXPECT_NEAR(champ(0).sizeChamp().width(), 2 * kPi * 143.75 * span / 360 - 7, 1e-9);
    EXPECT_NEAR(champ(0).sizeChamp().width(), 217.364, 1e-3);
    EXPECT_NEAR(champ(1).sizeChamp().width(), 198.635, 1e-3);
}

TEST_F(KLArbreFrameIndiEventailTest, ArcLinesFillingTheRingMoveTheFirstInTwice)
{
    secteurBoite2();
    deuxChampsDe12();
    // The stack fills the ring exactly: it starts at the outer edge.
    frame->setHauteurTotaleChamps(52.5);
    // Starting at 170, one line in would be 158, yet the first line is expected two lines in, at
    // 146. The second follows one line after it, at 134.
    frame->_calculeTailleChampsModePeripherique();
    const double span = 89.427;
    EXPECT_NEAR(champ(0).sizeChamp().width(), 2 * kPi * (170 - 24) * span / 360 - 7, 1e-9);
    EXPECT_NEAR(champ(1).sizeChamp().width(), 2 * kPi * (170 - 36) * span / 360 - 7, 1e-9);
}

TEST_F(KLArbreFrameIndiEventailTest, SizingSumsTheSpacedHeightsAndKeepsTheTallest)
{
    montrer({ { 3, QStringLiteral("Martin") }, { 4, QStringLiteral("Jean") } });
    // Set on the content box before sizing, because sizing copies it to the frame; the frame's own
    // factor is checked below.
    contenu->setFacteurInterligne(0.5);
    secteurBoite2();
    frame->calculeTailleChampsPourArbreEventail(KLArbreFrameIndiEventail::kModeTangent);
    const double h0 = champ(0).sizeChamp().height();
    const double h1 = champ(1).sizeChamp().height();
    ASSERT_GT(h0, 0);
    EXPECT_DOUBLE_EQ(frame->facteurInterligne(), 0.5);
    // The total counts heights after spacing, whereas the tallest height is kept without the
    // factor.
    EXPECT_DOUBLE_EQ(frame->hauteurTotaleChamps(), (h0 + h1) * 0.5);
    EXPECT_DOUBLE_EQ(frame->maxHauteurChamp(), std::max(h0, h1));
    EXPECT_EQ(frame->modeTexte(), KLArbreFrameIndiEventail::kModeTangent);
}

// Draws the frame (on a 400-point image centred on the fan's centre) and
// answers the image.
QImage dessiner(KLArbreFrameIndiEventail &frame)
{
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    frame.drawRect(painter, QRectF());
    // Painting must be over before the image is handed back.
    painter.end();
    return image;
}

TEST_F(KLArbreFrameIndiEventailTest, ArcTextStaysInsideItsRing)
{
    montrer({ { 3, QStringLiteral("Martin Dupont") } });
    // Image y grows downwards, so angles between 180 and 360 degrees point up: the sector from 200
    // to 340 lies wholly above the centre at y = 200.
    frame->changeCoordonneesWithCenterPoint(QPointF(200, 200), 200, 340, 100, 160, 100, 200, false);
    frame->calculeTailleChampsPourArbreEventail(KLArbreFrameIndiEventail::kModePeripherique);
    const QImage image = dessiner(*frame);
    int encre = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Pale antialiased edges are passed over; only dark pixels count as ink.
            if (qGray(p) > 128)
                continue;
            ++encre;
            const double r = std::hypot(x + 0.5 - 200, y + 0.5 - 200);
            // The text area runs from 105 to 155. Distances are taken from pixel centres, and the
            // outer limit leaves one more point for rounding at glyph edges.
            EXPECT_GT(r, 105);
            EXPECT_LT(r, 156);
            // Only the upper half of the fan.
            EXPECT_LT(y, 200);
        }
    // Without this a frame that drew nothing would pass, since the loop would have no pixel to
    // check.
    EXPECT_GT(encre, 30);
}

TEST_F(KLArbreFrameIndiEventailTest, SmallTextIsDrawnAsLinesOnScreenAndAsTextInPrint)
{
    montrer({ { 3, QStringLiteral("MMMMMMMM") } });
    contenu->setCouleurPolice(Qt::red);
    // The field exists already, so it has to be told to take up the box's new red.
    liste->champWithType(3)->changeCouleurPolice();
    QFont grande(QStringLiteral("DejaVu Sans"));
    // Large bold strokes have fully covered pixels inside them, which the search for full red
    // relies on.
    grande.setPointSizeF(30);
    grande.setBold(true);
    liste->champWithType(3)->changeAttribut(KLArbreChampAttributs::kFontAttributeName, grande);
    ASSERT_TRUE(champ(0).attributsChamp()->couleur);
    arbre.centrageZoom()->setZoomFactor(0.1);
    arbre.centrageZoom()->setScale(0.1);
    frame->changeCoordonneesWithCenterPoint(QPointF(200, 200), 200, 340, 100, 160, 100, 200, false);
    for (const int mode : { 0, 2 }) {
        frame->calculeTailleChampsPourArbreEventail(mode);
        // The text has to be small at zoom 0.1 yet large in its own units, so that it counts as
        // small because of the zoom and not because of its font.
        ASSERT_LT(frame->maxHauteurChamp() * 0.1, 6);
        ASSERT_GT(frame->maxHauteurChamp(), 30);
        // Full red only where a glyph is drawn opaque; the lines stand at
        // half opacity.
        const auto rougePlein = [](const QImage &image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (qRed(p) > 200 && qGreen(p) < 60)
                        return true;
                }
            return false;
        };
        const auto rougeDemi = [](const QImage &image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    // Red at half opacity over white gives about (255, 128, 128); the window from
                    // 110 to 145 leaves room for rounding and keeps out both full red and white.
                    if (qRed(p) > 240 && qGreen(p) > 110 && qGreen(p) < 145 && qBlue(p) > 110
                        && qBlue(p) < 145)
                        return true;
                }
            return false;
        };
        frame->setDessinEcran(true);
        // Zoom and font stay as they are between the two drawings. Only the screen flag changes,
        // so it alone decides whether small text becomes lines.
        ASSERT_TRUE(frame->isTextePetit());
        const QImage ecran = dessiner(*frame);
        EXPECT_FALSE(rougePlein(ecran)) << mode;
        EXPECT_TRUE(rougeDemi(ecran)) << mode;
        frame->setDessinEcran(false);
        EXPECT_FALSE(frame->isTextePetit());
        EXPECT_TRUE(rougePlein(dessiner(*frame))) << mode;
    }
}

TEST_F(KLArbreFrameIndiEventailTest, CopyKeepsTheClassAndThePerson)
{
    // The cast fails if the copy is only of a base class. The person is shared with the original,
    // not duplicated: both hold the same pointer.
    auto copie = std::dynamic_pointer_cast<KLArbreFrameIndiEventail>(frame->copy());
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->individu(), personne);
    EXPECT_EQ(copie->className(), QStringLiteral("KLArbreFrameIndiEventail"));
}

} // namespace
