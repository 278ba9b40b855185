// The fan chart: the rings and sectors of its layout, the centre and radius
// for the theme's angle, the proportions, the generation limit, and the
// branch offset with its walk, undo and redo.
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

constexpr double kPi = 3.141592653589793;

// Counts the notifications, so that tests can tell one per action from one per box.
struct ControleurEspion : KLArbreProtocol {
    int decalages = 0;
    void didDecaleBranche() override { ++decalages; }
};

// A fan in the designer (sample persons) on A2 portrait paper, its margin
// chosen so that the usable width is 800 points: an outer radius of 400 for
// fans of 180 degrees or less.
class KLArbreEventailTest : public ::testing::Test
{
protected:
    // Builds a fan up to its finished layout: the theme first, then the infos that refer to it,
    // then the boxes, which must be loaded before they can be laid out. Boxes are numbered so that
    // box n has its father in 2n and its mother in 2n + 1; the tests below compute ids this way.
    std::unique_ptr<KLArbreEventail> fan(
        qint64 generations, double angle = 180, double espaceGenerations = 50, double espaceCases = 8)
    {
        theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeEventail);
        theme->setAngleEventailAscendance(angle);
        theme->setEspaceEntreGenerations(espaceGenerations);
        theme->setEspaceEntreCases(espaceCases);
        theme->setTaillePapierArbresGraphiques(2);
        theme->setOrientationPapierArbresGraphiques(0);
        const double W = KLArbre::rectangleArbrePourFormatPapier(2, 0, true).width();
        // The margin is a percentage of the page width taken on both sides, so this solves W - 2 *
        // W * p / 100 = 800. A page 1000 wide would need 10 percent.
        theme->setMargeFenetrePourcentage(100 * (W - 800) / (2 * W));
        theme->setAjustementVertical(0);
        theme->setDecalageBranchePourcentage(5);
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeEventail);
        infos.setDefaultTheme(theme);
        infos.setEtendue({ generations, 0 });
        auto arbre = std::make_unique<KLArbreEventail>(&controleur, &host, infos, true);
        // Without this, switches made in one test with no event loop between them could fall into
        // one undo group; the undo test needs each to be a step of its own.
        arbre->undoer()->setGroupsByEvent(false);
        EXPECT_TRUE(arbre->loadCasesIndividus().ok());
        arbre->setIsLoaded(true);
        arbre->construireArbre();
        return arbre;
    }

    KLRecordingArbreHost host;
    ControleurEspion controleur;
    std::shared_ptr<KLArbreTheme> theme;
};

TEST_F(KLArbreEventailTest, FourGenerationsGiveTheRingsAndSectorsOfTheExample)
{
    // The three gaps of 50 leave 250 of the radius of 400, shared equally by four rings of 62.5.
    // Each ring starts 112.5 farther out than the one before: 0, 112.5, 225, 337.5.
    const auto arbre = fan(4);
    EXPECT_NEAR(arbre->rayonTotal(), 400, 1e-9);
    EXPECT_FALSE(arbre->infos().arbreHasCadre());
    // Four full generations hold 1 + 2 + 4 + 8 = 15 boxes.
    ASSERT_EQ(arbre->arrCasesIndi().size(), 15);

    struct Cas {
        qint64 id;
        double debut, fin, rIn, rOut;
    };
    // The gap of 8 points is measured on the outer radius: 8 / 400 radian, about 1.146 degrees.
    // Each split takes it off before halving: (180 - 1.146) / 2 is about 89.427, then (89.427 -
    // 1.146) / 2 about 44.1406, then about 21.4973 for the outermost ring.
    const double sigma = 44.1406;
    for (const Cas &cas : { Cas { 1, 180, 360, 0, 62.5 }, Cas { 2, 180, 269.427, 112.5, 175 },
             Cas { 3, 270.573, 360, 112.5, 175 }, Cas { 4, 180, 180 + sigma, 225, 287.5 },
             Cas { 5, 225.2865, 225.2865 + sigma, 225, 287.5 },
             Cas { 6, 270.573, 270.573 + sigma, 225, 287.5 }, Cas { 7, 315.8594, 360, 225, 287.5 },
             Cas { 8, 180, 201.4973, 337.5, 400 }, Cas { 15, 338.5027, 360, 337.5, 400 } }) {
        const KLArbreCaseIndiEventail *box = arbre->caseEventailById(cas.id);
        ASSERT_NE(box, nullptr) << cas.id;
        EXPECT_NEAR(box->angleDepart(), cas.debut, 1e-3) << cas.id;
        EXPECT_NEAR(box->angleArrivee(), cas.fin, 1e-3) << cas.id;
        EXPECT_NEAR(box->rayonInterieur(), cas.rIn, 1e-9) << cas.id;
        EXPECT_NEAR(box->rayonExterieur(), cas.rOut, 1e-9) << cas.id;
        EXPECT_EQ(box->centerPoint(), arbre->centerPoint());
    }
}

TEST_F(KLArbreEventailTest, ParentsAndTheirGapSpanTheChildAndEveryRingCoversTheAngle)
{
    for (const double angle : { 120.0, 180.0, 240.0, 300.0 }) {
        const auto arbre = fan(7, angle, 12, 3);
        // Seven generations have 127 boxes. Box 63 is the last one with parents, 126 and 127; the
        // boxes from 64 on form the outer ring.
        for (qint64 id = 1; id < 64; ++id) {
            const KLArbreCaseIndiEventail *enfant = arbre->caseEventailById(id);
            const KLArbreCaseIndiEventail *pere = arbre->caseEventailById(2 * id);
            const KLArbreCaseIndiEventail *mere = arbre->caseEventailById(2 * id + 1);
            ASSERT_TRUE(enfant && pere && mere);
            // The father starts where the child starts and the mother ends where the child ends,
            // so the gap between the parents comes out of their own sectors.
            EXPECT_NEAR(pere->angleDepart(), enfant->angleDepart(), 1e-9) << angle << " " << id;
            EXPECT_NEAR(mere->angleArrivee(), enfant->angleArrivee(), 1e-9) << angle << " " << id;
            EXPECT_LT(pere->angleArrivee(), mere->angleDepart());
            EXPECT_GT(pere->rayonInterieur(), enfant->rayonExterieur() - 1e-9);
        }
        for (qint64 g = 0; g < 7; ++g) {
            // Generation g holds the ids from 2^g to 2^(g+1) - 1; for g = 3 these are 8 to 15.
            const qint64 premier = qint64(1) << g;
            const qint64 dernier = (qint64(1) << (g + 1)) - 1;
            // The fan is centred on 270 degrees, which points up because y grows downwards. A fan
            // of 120 degrees runs from 210 to 330.
            EXPECT_NEAR(arbre->caseEventailById(premier)->angleDepart(), 270 - angle / 2, 1e-9);
            EXPECT_NEAR(arbre->caseEventailById(dernier)->angleArrivee(), 270 + angle / 2, 1e-9);
        }
    }
}

TEST_F(KLArbreEventailTest, CentreAndRadiusFollowTheFanAngle)
{
    // The same page and margin as in fan(): m is the margin in points and hu the height left
    // between the top and bottom margins.
    const QRectF page = KLArbre::rectangleArbrePourFormatPapier(2, 0, true);
    const double W = page.width();
    const double m = (W - 800) / 2;
    const double hu = page.height() - 2 * m;

    const auto demi = fan(4, 180);
    EXPECT_NEAR(demi->centerPoint().x(), W / 2, 1e-9);
    // On the bottom edge of the usable rectangle.
    EXPECT_NEAR(demi->centerPoint().y(), m + hu, 1e-9);

    // Each side of a 240 degree fan dips 30 degrees below the centre and reaches down half a
    // radius, since sin 30 is 0.5. The full height is thus 1.5 radii, which sets both the centre
    // and the limit on the radius.
    const auto large = fan(4, 240);
    EXPECT_NEAR(large->centerPoint().y(), m + hu / 1.5, 1e-9);
    EXPECT_NEAR(large->rayonTotal(), std::min(400.0, hu / 1.5), 1e-9);

    const auto etroit = fan(4, 120);
    EXPECT_NEAR(etroit->rayonTotal(), std::min(400 / std::cos(0.5), hu), 1e-9);
    EXPECT_NEAR(400 / std::cos(0.5), 400 / 0.87758, 1e-2);
}

TEST_F(KLArbreEventailTest, ProportionsOfTheRings)
{
    const auto arbre = fan(3, 180, 10, 8);
    // Fewer than 4 generations take the 10-generation table.
    for (qint64 g = 0; g < 3; ++g)
        EXPECT_NEAR(arbre->_proportionPourGeneration(g, 3), 0.10, 1e-7);
    const KLArbreCaseIndiEventail *racine = arbre->caseEventailById(1);
    // Two gaps of 10 leave 380, of which the root takes a tenth, 38. The constant goes through
    // float on purpose: 0.10f differs from 0.10 by about 1.5e-9, and times 380 that would exceed
    // the tolerance.
    EXPECT_NEAR(racine->rayonExterieur(), (400 - 20) * double(0.10f), 1e-9);
    // Each table from 4 to 10 generations shares out the whole radius, within float rounding. A
    // generation past the end of its table gets 0.
    for (qint64 n = 4; n <= 10; ++n) {
        double somme = 0;
        for (qint64 g = 0; g < n; ++g)
            somme += arbre->_proportionPourGeneration(g, n);
        EXPECT_NEAR(somme, 1, 1e-6) << n;
        EXPECT_EQ(arbre->_proportionPourGeneration(n, n), 0) << n;
    }
    EXPECT_NEAR(arbre->_proportionPourGeneration(0, 5), 0.20, 1e-7);
    EXPECT_NEAR(arbre->_proportionPourGeneration(3, 8), 0.11, 1e-7);
}

TEST_F(KLArbreEventailTest, ElevenGenerationsAreLaidOutAsTen)
{
    const auto arbre = fan(11, 180, 2, 0.5);
    EXPECT_EQ(arbre->nombreGenerations(), 10);
    // Ten full generations hold 2^10 - 1 = 1023 boxes, so 1024, the first id of an eleventh, has
    // no box.
    EXPECT_EQ(arbre->arrCasesIndi().size(), 1023);
    EXPECT_EQ(arbre->arrayGenerations().size(), 10);
    EXPECT_EQ(arbre->caseEventailById(1024), nullptr);
    const KLArbreCaseIndiEventail *dernier = arbre->caseEventailById(1023);
    ASSERT_NE(dernier, nullptr);
    // The tolerance is wider here because ten float proportions add up to 1 only approximately.
    EXPECT_NEAR(dernier->rayonExterieur(), 400, 1e-4);
    EXPECT_NEAR(dernier->angleArrivee(), 360, 1e-9);
}

// The middle angle of the box's own sector, in degrees. A branch being switched takes this angle
// from the box acted on.
double axeDe(const KLArbreCaseIndiEventail *box)
{
    return (box->angleDepart() + box->angleArrivee()) / 2;
}

// A missing box is reported as a failure and read as not shifted, so the test goes on instead of
// crashing.
bool decale(const KLArbreEventail &arbre, qint64 id)
{
    const KLArbreCaseIndiEventail *box = arbre.caseEventailById(id);
    EXPECT_NE(box, nullptr) << id;
    return box && box->apparenceLue()->decalageBranche();
}

// The axis stored in the appearance, as opposed to the one axeDe computes from the sector. The box
// must exist.
double axe(const KLArbreEventail &arbre, qint64 id)
{
    return arbre.caseEventailById(id)->apparenceLue()->decalageAxe();
}

TEST_F(KLArbreEventailTest, SwitchingABranchMarksTheBoxAndItsAscendance)
{
    const auto arbre = fan(5);
    arbre->decaleAscendanceForCase(arbre->caseEventailById(5));
    // The whole branch stores the axis of the box acted on, not one axis per box, so it moves as
    // one block in a single direction.
    const double axe5 = axeDe(arbre->caseEventailById(5));
    for (const qint64 id : { 5, 10, 11, 20, 21, 22, 23 }) {
        EXPECT_TRUE(decale(*arbre, id)) << id;
        EXPECT_DOUBLE_EQ(axe(*arbre, id), axe5) << id;
    }
    // Among these are the child 2, the sibling 4 and the outer boxes 19 and 24 on either side of
    // the branch's 20 to 23.
    for (const qint64 id : { 1, 2, 3, 4, 6, 8, 19, 24, 31 })
        EXPECT_FALSE(decale(*arbre, id)) << id;
    // One notification for the whole switch, although seven boxes changed.
    EXPECT_EQ(controleur.decalages, 1);
    // The shift is the theme's 5 percent of the frame width at full size.
    EXPECT_DOUBLE_EQ(arbre->offsetDecalageBranche(), arbre->frame100PerCent().width() * 5 / 100);

    // Switching off from box 21 walks 10, 5, 2: box 2 is not shifted, so
    // the whole branch of box 5 goes back, with the axis of box 21.
    arbre->decaleAscendanceForCase(arbre->caseEventailById(21));
    const double axe21 = axeDe(arbre->caseEventailById(21));
    // Switching off still writes the axis, so all seven boxes now hold that of box 21.
    for (const qint64 id : { 5, 10, 11, 20, 21, 22, 23 }) {
        EXPECT_FALSE(decale(*arbre, id)) << id;
        EXPECT_DOUBLE_EQ(axe(*arbre, id), axe21) << id;
    }
}

TEST_F(KLArbreEventailTest, UndoRestoresEachBoxAndRedoReappliesTheSwitch)
{
    const auto arbre = fan(5);
    // Box 10 shifted on its own first.
    arbre->decaleAscendanceForCase(arbre->caseEventailById(10));
    const double axe10 = axeDe(arbre->caseEventailById(10));
    arbre->decaleAscendanceForCase(arbre->caseEventailById(5));
    const double axe5 = axeDe(arbre->caseEventailById(5));
    ASSERT_TRUE(decale(*arbre, 10));
    // Box 10 was already shifted along its own axis, which this second switch overwrites. Undo
    // therefore has to bring back each box's earlier values; merely reversing the flag would lose
    // them.
    ASSERT_DOUBLE_EQ(axe(*arbre, 10), axe5);

    arbre->undoer()->undo();
    EXPECT_FALSE(decale(*arbre, 5));
    EXPECT_DOUBLE_EQ(axe(*arbre, 5), 0);
    EXPECT_FALSE(decale(*arbre, 11));
    // These three return to the first switch, shifted along the axis of box 10, while 5 and 11 go
    // back to unshifted.
    for (const qint64 id : { 10, 20, 21 }) {
        EXPECT_TRUE(decale(*arbre, id)) << id;
        EXPECT_DOUBLE_EQ(axe(*arbre, id), axe10) << id;
    }

    arbre->undoer()->redo();
    for (const qint64 id : { 5, 10, 11, 20, 21, 22, 23 }) {
        EXPECT_TRUE(decale(*arbre, id)) << id;
        EXPECT_DOUBLE_EQ(axe(*arbre, id), axe5) << id;
    }
    // Each switch, undo and redo tells the controller.
    EXPECT_EQ(controleur.decalages, 4);

    // The first undo takes back the redone switch of box 5, the second the earlier one of box 10.
    arbre->undoer()->undo();
    arbre->undoer()->undo();
    for (qint64 id = 1; id < 32; ++id)
        EXPECT_FALSE(decale(*arbre, id)) << id;
}

TEST_F(KLArbreEventailTest, RootAndAmbiguousSelectionDoNothing)
{
    const auto arbre = fan(5);
    // The root has no branch to set apart, so the call is ignored.
    arbre->decaleAscendanceForCase(arbre->caseEventailById(1));
    arbre->decaleAscendanceForCase(nullptr);
    arbre->caseEventailById(3)->setSelected(true);
    arbre->caseEventailById(6)->setSelected(true);
    // Without a box the selection is used, but two selected boxes give no single answer and
    // nothing happens. No undo step may be left behind either.
    arbre->decaleAscendanceForCase(nullptr);
    EXPECT_FALSE(arbre->undoer()->canUndo());
    EXPECT_EQ(controleur.decalages, 0);
    for (qint64 id = 1; id < 32; ++id)
        EXPECT_FALSE(decale(*arbre, id)) << id;

    // One selected box is the one acted on.
    arbre->caseEventailById(6)->setSelected(false);
    arbre->decaleAscendanceForCase(nullptr);
    // The mother's line from box 3 runs through 7, 15 and 31, so this checks the branch out to the
    // last ring.
    EXPECT_TRUE(decale(*arbre, 3));
    EXPECT_TRUE(decale(*arbre, 15));
    EXPECT_TRUE(decale(*arbre, 31));
    EXPECT_TRUE(arbre->undoer()->canUndo());
}

TEST_F(KLArbreEventailTest, AShiftedBranchIsHitAtItsShiftedPlace)
{
    const auto arbre = fan(4);
    KLArbreCaseIndiEventail *box = arbre->caseEventailById(5);
    const double milieu = axeDe(box) * kPi / 180;
    // Layout coordinates and hit testing differ by these offsets, so they are added to each probed
    // point.
    const QPointF offsets(arbre->offsetGaucheArbreTailleFixe(), arbre->offsetHautArbreTailleFixe());
    const QPointF sens(std::cos(milieu), std::sin(milieu));
    // A radius of 256 lies near the middle of box 5's ring, which runs from 225 to 287.5, on the
    // middle of its sector.
    const QPointF avant = arbre->centerPoint() + 256 * sens + offsets;
    ASSERT_TRUE(box->doesContainPointForSelection(avant));
    const QRectF rectAvant = box->realRectWithRotation();

    arbre->decaleAscendanceForCase(box);
    const double d = arbre->offsetDecalageBranche();
    // The old point lies 31 beyond the inner edge of the box, so a shift of more than 40 is sure
    // to leave it outside.
    ASSERT_GT(d, 40);
    EXPECT_FALSE(box->doesContainPointForSelection(avant));
    EXPECT_TRUE(box->doesContainPointForSelection(avant + d * sens));
    const QRectF rectApres = box->realRectWithRotation();
    // The rectangle moves by the full shift along the axis of the box, not just across or down.
    EXPECT_NEAR(rectApres.x() - rectAvant.x(), d * sens.x(), 1e-6);
    EXPECT_NEAR(rectApres.y() - rectAvant.y(), d * sens.y(), 1e-6);
    // The ancestors move with it, the child stays.
    EXPECT_EQ(arbre->caseEventailById(2)->_offsetsCase(), offsets);
    // An ancestor has exactly the offset of the box that was switched, so the gaps inside the
    // branch keep their size.
    EXPECT_EQ(arbre->caseEventailById(11)->_offsetsCase(), box->_offsetsCase());
}

TEST_F(KLArbreEventailTest, FanKindsAreMadeAsFans)
{
    for (const int type : { KLArbre::kTypeEventail, KLArbre::kTypeEventail12, KLArbre::kTypeEventailMixte }) {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        // The factory returns the base type, so the cast is what shows that a fan was really made
        // for each of the three kinds.
        auto arbre = KLArbre::arbreForType(nullptr, &host, infos);
        EXPECT_NE(dynamic_cast<KLArbreEventail *>(arbre.get()), nullptr) << type;
    }
}

} // namespace
