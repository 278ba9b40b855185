// The base of tree boxes: selection hit tests, right clicks, moves, the line
// of a missing text, copies, attachment to a tree, drawing and the archive.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreCaseView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <memory>

namespace
{

// A text frame that counts what its box asks of it.
class TestFrame : public KLArbreFrameView
{
public:
    // The name ties a round trip together: className writes it, archivedFrameClasses and
    // newFrameOfClass recognise it, and roundTrip lets it through the archive reader. If one of
    // them used another name, the frames would not come back.
    static inline const QString kClass = QStringLiteral("KLTestFrame");
    using KLArbreFrameView::KLArbreFrameView;
    std::shared_ptr<KLArbreFrameView> copy() const override
    {
        // A copy takes the base state and the height. Its counters start at zero, so what the
        // original was asked for does not show up in the copy.
        auto made = std::make_shared<TestFrame>();
        copyBaseTo(*made);
        made->hauteur = hauteur;
        return made;
    }
    QSizeF calculTailleNecessaire(double largeur) override { return QSizeF(largeur, 10); }
    // Counts the call in place of the base loading, which is not run here.
    void initialLoading() override { ++loadings; }
    void drawRect(QPainter &painter, const QRectF &) override
    {
        ++draws;
        // Maps the frame's own origin through the painter's transform at this moment, which
        // records where the box had moved the painter before drawing the frame.
        drawnAt = painter.transform().map(QPointF());
    }
    // Follows the type number, so a test can turn a frame into something other than a person frame
    // with setTypeFrame and see which frames get reloaded.
    bool isFrameIndividu() const override { return typeFrame() == kTypeFrameIndividu; }
    QString className() const override { return kClass; }
    double hauteurApproximative() const override { return hauteur; }

    double hauteur = 0;
    int loadings = 0;
    int draws = 0;
    QPointF drawnAt;
};

// A box that reads test frames back and records its menus and drawings.
class TestBox : public KLArbreCaseView
{
public:
    using KLArbreCaseView::KLArbreCaseView;
    QStringList archivedFrameClasses() const override { return { TestFrame::kClass }; }
    std::shared_ptr<KLArbreFrameView> newFrameOfClass(const QString &name) const override
    {
        // Null for any other name. initWithCoder leaves such a frame out of the box, as
        // DamagedKeysReadAsMissing checks.
        return name == TestFrame::kClass ? std::make_shared<TestFrame>() : nullptr;
    }
    // Keeps the event instead of opening a menu, so a test can count the calls and look at the
    // click position.
    void showMenuContextuelForEvent(const KLArbreMouseEvent &event) override { menus.append(event); }
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override
    {
        // The context has to be read while the drawing runs: drawRectInContext lends its context
        // for that one call, and afterwards drawContext gives the screen context again. It is
        // recorded before the base draws, so a drawing in which no frame is painted is listed too.
        contexts.append(drawContext());
        KLArbreCaseView::drawRect(painter, dirtyRect);
    }

    QList<KLArbreMouseEvent> menus;
    QList<KLArbreDrawContext> contexts;
};

// Null when the frame is of another class. The pointer does not own the frame, so the box or
// another shared pointer must keep it alive.
TestFrame *testFrame(const std::shared_ptr<KLArbreFrameView> &frame)
{
    return dynamic_cast<TestFrame *>(frame.get());
}

// A box with a look, a content and two frames sharing that content.
void furnish(KLArbreCaseView &box)
{
    auto look = std::make_shared<KLArbreCaseApparence>();
    look->setCouleurFond(Qt::yellow);
    box.setApparence(look);
    auto content = KLArbreCaseContenu::initWithDefaultValues();
    content->setFormatNom(2);
    box.setContenu(content);
    QList<std::shared_ptr<KLArbreFrameView>> frames;
    // The heights differ so that the largest, 30, can be told from the first, 12, and from the
    // sum, 42.
    for (double hauteur : { 12.0, 30.0 }) {
        auto frame = std::make_shared<TestFrame>(QRectF(4, 6, 50, 20));
        frame->hauteur = hauteur;
        // Both frames point at the very content object given to the box. The copy and archive
        // tests rely on this to check that new frames are tied to the new box's content.
        frame->setCaseContenu(content);
        frame->setContenu(std::make_shared<KLArbreFrameContenu>(0));
        frames.append(frame);
    }
    box.setArrayFrames(frames);
}

// --- Selection ---------------------------------------------------------------------------

TEST(KLArbreCaseViewBaseTest, TemplateBoxesAreHitOnlyWellInsideTheirEdges)
{
    // Declared before the tree, so it is destroyed after it and the pointer handed to the tree
    // stays valid for the tree's whole life.
    KLRecordingArbreHost host;
    KLArbreInfo infos;
    infos.setTypeArbre(KLArbre::kTypeAscendanceTravail);
    KLArbre tree(nullptr, &host, infos);

    KLArbreCaseIndividuView box(QRectF(100, 100, 200, 100), &tree);
    // The person is the one difference between the two boxes: on a shown tree the box without one
    // is not hit at any of these points.
    box.setMainIndi(std::make_shared<KLIndividuArbre>());
    KLArbreCaseIndividuView empty(QRectF(100, 100, 200, 100), &tree);

    struct Case {
        QPointF point;
        bool shown; // on a tree shown to the user
        bool designer; // in the template designer
    };
    // The box covers x 100 to 300 and y 100 to 200. Each edge gets a pair of points, 10 and 15
    // inside: on a shown tree the first misses and the second hits, while the designer accepts
    // both. The margin therefore lies between these two distances.
    const Case cases[] = {
        { { 110, 150 }, false, true }, // 10 points inside the left edge
        { { 115, 150 }, true, true }, // 15 points inside
        { { 200, 110 }, false, true }, { { 200, 115 }, true, true },
        { { 290, 150 }, false, true }, // 10 inside the right edge
        { { 285, 150 }, true, true }, { { 200, 190 }, false, true }, { { 200, 185 }, true, true },
        { { 95, 150 }, false, false }, // outside the box
    };
    for (const Case &c : cases) {
        // Needed on each pass, because the previous one left the tree in template mode. Both boxes
        // read the flag from the tree at the time of the test.
        tree.setIsTemplate(false);
        EXPECT_EQ(box.doesContainPointForSelection(c.point), c.shown) << c.point.x() << "," << c.point.y();
        EXPECT_FALSE(empty.doesContainPointForSelection(c.point));
        tree.setIsTemplate(true);
        EXPECT_EQ(box.doesContainPointForSelection(c.point), c.designer) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(empty.doesContainPointForSelection(c.point), c.designer);
    }

    // In any other kind of tree the whole frame hits, empty boxes as well.
    tree.setIsTemplate(false);
    // Changes the type of the tree already in use. The boxes were built earlier and still follow
    // it, so the type is looked up at each hit test and not kept from construction.
    tree.infos().setTypeArbre(KLArbre::kTypeAscendanceComplet);
    // One point inside the corner, which an inner margin of 10 would have refused.
    EXPECT_TRUE(empty.doesContainPointForSelection(QPointF(101, 101)));
    // The right edge itself, 100 + 200 = 300, no longer belongs to the box.
    EXPECT_FALSE(empty.doesContainPointForSelection(QPointF(300, 150)));
}

TEST(KLArbreCaseViewBaseTest, TurnedTemplateBoxesAreHitInTheirTurnedRectangleAt270Only)
{
    KLRecordingArbreHost host;
    KLArbreInfo infos;
    infos.setTypeArbre(KLArbre::kTypeIllustre);
    KLArbre tree(nullptr, &host, infos);

    const auto turned = [&](double angle) {
        auto box = std::make_unique<KLArbreCaseIndividuView>(QRectF(100, 300, 200, 100), &tree);
        box->setMainIndi(std::make_shared<KLIndividuArbre>());
        // The look must be in place before the next line, which sets the angle through
        // apparence().
        box->setApparence(std::make_shared<KLArbreCaseApparence>());
        box->apparence()->setRotationAngle(angle);
        box->setFrameCenterRotation(angle);
        // Comes last, once the angle is known to both the look and the box, since the turned
        // coordinates depend on it.
        box->calculeCoordsAvecRotation();
        return box;
    };

    // At 270 degrees the box stands upright on (150, 250, 100, 200) about its
    // centre, and is hit 12 points inside that rectangle.
    const auto upright = turned(270);
    // Twelve points inside the upright rectangle leaves x 162 to 238 and y 262 to 438. So (163,
    // 263) and (237, 437) just hit, and (158, 350), 8 points from the left edge, misses. The last
    // two points lie in the unturned frame but outside the upright one, which shows that the
    // unturned frame no longer counts.
    for (const auto &[point, hit] : { std::pair { QPointF(200, 350), true }, { QPointF(163, 263), true },
             { QPointF(237, 437), true }, { QPointF(158, 350), false }, { QPointF(200, 258), false },
             { QPointF(200, 445), false }, { QPointF(120, 350), false }, { QPointF(280, 320), false } }) {
        EXPECT_EQ(upright->doesContainPointForSelection(point), hit) << point.x() << "," << point.y();
    }

    // At 90 and 180 degrees the whole frame hits, margins included.
    for (double angle : { 90.0, 180.0 }) {
        const auto box = turned(angle);
        // Two points inside the corner of the unturned frame. At 90 degrees an upright rectangle
        // would start at x 150, so a hit here means the test uses the frame as it was before
        // turning.
        EXPECT_TRUE(box->doesContainPointForSelection(QPointF(102, 302))) << angle;
        EXPECT_TRUE(box->doesContainPointForSelection(QPointF(298, 398))) << angle;
        EXPECT_FALSE(box->doesContainPointForSelection(QPointF(302, 350))) << angle;
    }
}

// --- Mouse and moves ---------------------------------------------------------------------------

TEST(KLArbreCaseViewBaseTest, ARightClickOpensTheMenuUnlessAltSendsItToTheCanvas)
{
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, &host, KLArbreInfo());
    TestBox box(QRectF(0, 0, 100, 50), &tree);

    // Shift is held as well, to show that Alt decides even when it comes with another modifier.
    const KLArbreMouseEvent alt { QPointF(10, 10), Qt::AltModifier | Qt::ShiftModifier };
    EXPECT_EQ(box.rightMouseUp(alt), KLArbreCaseView::MouseRoute::Canvas);
    EXPECT_FALSE(box.isContextualMenuVisible());
    EXPECT_TRUE(box.menus.isEmpty());
    EXPECT_EQ(host.redisplays, 0);

    // Control is a modifier too, but it does not divert the click as Alt does.
    const KLArbreMouseEvent plain { QPointF(12, 14), Qt::ControlModifier };
    EXPECT_EQ(box.rightMouseUp(plain), KLArbreCaseView::MouseRoute::Handled);
    EXPECT_TRUE(box.isContextualMenuVisible());
    // Exactly one redisplay, asked of the host through the tree. The Alt click before it asked for
    // none.
    EXPECT_EQ(host.redisplays, 1);
    ASSERT_EQ(box.menus.size(), 1);
    EXPECT_EQ(box.menus.first().locationInCanvas, QPointF(12, 14));

    // A link leaves the click to the canvas; a box without tree still
    // opens its menu.
    KLArbreTraitView link;
    EXPECT_EQ(link.rightMouseUp(plain), KLArbreCaseView::MouseRoute::NextResponder);
    EXPECT_FALSE(link.isContextualMenuVisible());
    // Without a tree there is no host to redisplay, yet the menu flag and the returned route are
    // the same as for a box in a tree.
    TestBox alone;
    EXPECT_EQ(alone.rightMouseUp(plain), KLArbreCaseView::MouseRoute::Handled);
    EXPECT_TRUE(alone.isContextualMenuVisible());
}

TEST(KLArbreCaseViewBaseTest, MovesAddUpIntoTheUsersFrameAndLeaveTheLayoutFrame)
{
    KLArbreCaseView box(QRectF(50, 60, 120, 60));
    box.setTempFrame(QRectF(50, 60, 120, 60));
    // Starts at the same origin as the other frames, so that the result shows what a move does to
    // it: the origin is replaced by the total displacement, not shifted by it.
    box.setUserModifiedFrame(QRectF(50, 60, 120, 60));
    box.moveCaseWithDeltaX(5, -3);
    box.moveCaseWithDeltaX(2, 4);
    // The two moves add up: 5 + 2 = 7 across and -3 + 4 = 1 down.
    EXPECT_EQ(box.deplacementRelatif(), QSizeF(7, 1));
    EXPECT_EQ(box.frame(), QRectF(57, 61, 120, 60));
    // The origin is (7, 1) and not (57, 61): this frame holds the displacement from the layout
    // position together with the size.
    EXPECT_EQ(box.userModifiedFrame(), QRectF(7, 1, 120, 60));
    EXPECT_EQ(box.tempFrame(), QRectF(50, 60, 120, 60));
}

TEST(KLArbreCaseViewBaseTest, AMovedLinkRecomputesItsFrameAndTheOwnersOnRequest)
{
    KLArbreCaseIndividuView child(QRectF(100, 200, 120, 60), nullptr);
    KLArbreCaseIndividuView father(QRectF(0, 0, 120, 60), nullptr);
    KLArbreCaseIndividuView grandFather(QRectF(0, -200, 120, 60), nullptr);
    // The link from child to father is stored on the father, while its owner is the child. That is
    // the path the flag follows: from a box to its link, then to the link's owner, then to that
    // owner's own link.
    auto up = std::make_shared<KLArbreTraitView>();
    up->setCaseProprietaire(&child);
    up->setCaseDestination(&father);
    father.setCaseTrait(up);
    auto upper = std::make_shared<KLArbreTraitView>();
    upper->setCaseProprietaire(&father);
    upper->setCaseDestination(&grandFather);
    child.setCaseTrait(upper); // any box at the other end works the same

    // The father's link is recomputed, and with the flag its owner's link.
    father.updateCaseTraits(false);
    EXPECT_FALSE(up->frame().isEmpty());
    EXPECT_TRUE(upper->frame().isEmpty());
    // Now the update goes on from the father's link to its owner, the child, and recomputes the
    // link stored there.
    father.updateCaseTraits(true);
    EXPECT_FALSE(upper->frame().isEmpty());

    // Without link nothing happens.
    grandFather.updateCaseTraits(true);
    father.invalidate();
    child.invalidate();
}

// --- The line of a missing text -----------------------------------------------------------------

TEST(KLArbreCaseViewBaseTest, TheReplacementLineRunsOverTheTextLengthByAlignment)
{
    struct Case {
        double total;
        double length;
        unsigned alignement;
        QPointF origin;
        double from;
        double to;
    };
    // For centred text the line starts at (total - length) / 2, so 100 and 40 give 30 to 70; a
    // length of 130 is first cut to 100 and gives 0 to 100. For right-aligned text it starts at
    // total - length = 60. These two use the origin for its height alone, whereas the others start
    // at its x: 12 + 40 = 52, and -5 + 40 = 35.
    const Case cases[] = {
        { 100, 130, 2, { 12, 7 }, 0, 100 }, // centred, cut to the total
        { 100, 40, 2, { 12, 7 }, 30, 70 },
        { 100, 40, 1, { 12, 7 }, 60, 100 }, // right-aligned, from 0
        { 100, 40, 0, { 12, 7 }, 12, 52 }, // left: from the origin
        { 100, 40, 3, { 12, 7 }, 12, 52 }, // justified, natural: as left
        { 100, 40, 4, { -5, 7 }, -5, 35 },
    };
    for (const Case &c : cases) {
        const KLBezierPath line
            = KLArbreCaseView::replacementLineForTextSize(12, c.total, c.length, c.alignement, c.origin);
        // The same 12 is passed in each case and the width stays 8, whatever the length, alignment
        // or origin.
        EXPECT_EQ(line.lineWidth(), 8);
        EXPECT_EQ(line.drawingMode(), KLBezierPath::StrokeOnly);
        const QPainterPath &path = line.path();
        // One move and one line. The test stops here if the count differs, because elementAt(1)
        // below would otherwise read past the end of the path.
        ASSERT_EQ(path.elementCount(), 2) << c.alignement;
        EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(c.from, 7)) << c.alignement << " " << c.length;
        EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(c.to, 7)) << c.alignement << " " << c.length;
    }
}

// --- Copies, tree and preview ---------------------------------------------------------------------

TEST(KLArbreCaseViewBaseTest, ACopySharesTheTreeAndOwnsCopiesOfLookContentAndFrames)
{
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, &host, KLArbreInfo());
    TestBox box(QRectF(10, 20, 150, 60), &tree);
    furnish(box);
    // The constructor received the tree before the box had any frames; this call hands it to the
    // frames furnish has added.
    box.setArbre(&tree);
    box.setFrameCenterRotation(90);
    box.setSelected(true);
    box.setIsPreview(true);
    box.setFrame100perCent(QRectF(1, 2, 3, 4));
    box.setTempFrame(QRectF(5, 6, 7, 8));
    box.setArchivedFrame(QRectF(9, 10, 11, 12));
    // This value and the ones below differ from their defaults, so the checks at the end can tell
    // a setting that was left out of the copy from one that was never set.
    box.setSommeMargesHauteBasseImgFond(17);
    box.setLargeurCadreImageFond(4);
    box.setTailleRelative(6);
    // Moves the frame from (10, 20) to (13, 24) and records a displacement of (3, 4). The copy
    // takes over the first and not the second.
    box.moveCaseWithDeltaX(3, 4);
    box.setShouldArchiveFrame(true);
    box.setCaseTrait(std::make_shared<KLArbreTraitView>());
    box.setPreviewZoomFactor(0.5);
    box.setTailleNecessaire(QSizeF(20, 30));

    const auto copy = box.copyWithZone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->arbre(), &tree);
    EXPECT_EQ(copy->frame(), box.frame());
    EXPECT_EQ(copy->frameCenterRotation(), 90);
    EXPECT_TRUE(copy->selected());
    EXPECT_TRUE(copy->isPreview());
    EXPECT_EQ(copy->frame100perCent(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(copy->tempFrame(), QRectF(5, 6, 7, 8));
    EXPECT_EQ(copy->archivedFrame(), QRectF(9, 10, 11, 12));
    EXPECT_EQ(copy->sommeMargesHauteBasseImgFond(), 17);
    ASSERT_NE(copy->apparence(), nullptr);
    // Another object with the same colour, so changing the look of one box leaves the other alone.
    EXPECT_NE(copy->apparence(), box.apparence());
    EXPECT_EQ(copy->apparence()->couleurFond(), QColor(Qt::yellow));
    ASSERT_NE(copy->contenu(), nullptr);
    EXPECT_NE(copy->contenu(), box.contenu());
    EXPECT_EQ(copy->contenu()->formatNom(), 2);
    ASSERT_EQ(copy->arrayFrames().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(copy->arrayFrames()[i], box.arrayFrames()[i]);
        // The copied frames must point at the copy's own content. If they kept the original's, the
        // copy would display and depend on a content that belongs to another box.
        EXPECT_EQ(copy->arrayFrames()[i]->caseContenu(), copy->contenu());
        EXPECT_EQ(copy->arrayFrames()[i]->arbre(), &tree);
    }
    // Making the copy has not redirected the original's frames.
    EXPECT_EQ(box.arrayFrames().first()->caseContenu(), box.contenu());

    // What the creator gives a copy itself.
    EXPECT_FALSE(copy->selectable());
    EXPECT_FALSE(copy->isContextualMenuVisible());
    // The copy already stands at the moved position, so its own displacement starts from zero
    // there.
    EXPECT_EQ(copy->deplacementRelatif(), QSizeF(0, 0));
    EXPECT_EQ(copy->tailleRelative(), 0);
    EXPECT_EQ(copy->tailleNecessaire(), QSizeF(0, 0));
    EXPECT_EQ(copy->largeurCadreImageFond(), 0);
    EXPECT_EQ(copy->previewZoomFactor(), 0);
    EXPECT_EQ(copy->caseTrait(), nullptr);
    // The stored frame was copied but the flag was not, so the copy will not write that frame
    // until the flag is set on it.
    EXPECT_FALSE(copy->shouldArchiveFrame());

    copy->invalidate();
    box.invalidate();
}

TEST(KLArbreCaseViewBaseTest, ATreeAndThePreviewStateReachTheFrames)
{
    KLRecordingArbreHost host;
    KLArbre first(nullptr, &host, KLArbreInfo());
    KLArbre second(nullptr, &host, KLArbreInfo());
    TestBox box(QRectF(0, 0, 100, 50), &first);
    EXPECT_TRUE(box.selectable());
    EXPECT_FALSE(box.selected());
    EXPECT_EQ(box.arbre(), &first);
    EXPECT_EQ(box.tempFrame(), QRectF());
    furnish(box);
    // These plain pointers are still used after invalidate. That works because invalidate keeps
    // the frames in the box and merely cuts their links.
    auto *person = testFrame(box.arrayFrames()[0]);
    auto *other = testFrame(box.arrayFrames()[1]);
    // Makes isFrameIndividu false for this frame, so the reload in changeArbre should pass it by.
    other->setTypeFrame(5);

    // setArbre: the frames only.
    box.setArbre(&second);
    EXPECT_EQ(person->arbre(), &second);
    EXPECT_EQ(other->arbre(), &second);
    // The content has no tree yet: setArbre does not pass it on, and changeArbre below does.
    EXPECT_EQ(box.contenu()->arbre(), nullptr);
    EXPECT_EQ(person->loadings, 0);

    // changeArbre: the content too, and it reloads each frame.
    box.changeArbre(&first);
    EXPECT_EQ(box.arbre(), &first);
    EXPECT_EQ(box.contenu()->arbre(), &first);
    EXPECT_EQ(person->arbre(), &first);
    EXPECT_EQ(other->arbre(), &first);
    EXPECT_EQ(person->loadings, 1);
    EXPECT_EQ(other->loadings, 0); // not a person frame: face and colour only

    box.setPreviewZoomFactor(0.25);
    EXPECT_EQ(person->previewZoomFactor(), 0.25);
    box.setIsPreview(true);
    EXPECT_TRUE(box.isPreview());
    EXPECT_TRUE(person->isPreview());
    EXPECT_TRUE(other->isPreview());

    // invalidate lets go of everything and cuts the frames' links.
    auto link = std::make_shared<KLArbreTraitView>();
    link->setCaseProprietaire(&box);
    box.setCaseTrait(link);
    EXPECT_EQ(box.caseTrait(), link);
    box.invalidate();
    EXPECT_EQ(box.arbre(), nullptr);
    EXPECT_EQ(box.apparence(), nullptr);
    EXPECT_EQ(box.contenu(), nullptr);
    EXPECT_EQ(box.caseTrait(), nullptr);
    // The link outlives the box's hold on it through the local pointer, so its way back to the box
    // must be cleared, or it would point at a box that may be gone.
    EXPECT_EQ(link->caseProprietaire(), nullptr);
    ASSERT_EQ(box.arrayFrames().size(), 2);
    EXPECT_EQ(person->arbre(), nullptr);
    EXPECT_EQ(person->caseContenu(), nullptr);
    // Nothing breaks on a box that has let go.
    box.changeArbre(&second);
    box.removeCache();
    // The frames are still there after invalidate, so the height is still the larger of 12 and 30.
    EXPECT_EQ(box.calculeHauteurApproximativePourCasesFixes(), 30);
}

TEST(KLArbreCaseViewBaseTest, TheApproximateHeightIsTheLargestOfTheFrames)
{
    TestBox box;
    // With no frames the result is 0.
    EXPECT_EQ(box.calculeHauteurApproximativePourCasesFixes(), 0);
    furnish(box);
    EXPECT_EQ(box.calculeHauteurApproximativePourCasesFixes(), 30);
    box.invalidate();
}

TEST(KLArbreCaseViewBaseTest, FramesAreDrawnOnceTheTreeIsLoadedInTheGivenContext)
{
    KLRecordingArbreHost host;
    KLArbreInfo infos;
    infos.setFacteurImpression(2);
    KLArbre tree(nullptr, &host, infos);
    TestBox box(QRectF(30, 40, 100, 50), &tree);
    furnish(box);
    auto *frame = testFrame(box.arrayFrames()[0]);

    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    box.drawRect(painter, QRectF());
    // Until the tree is loaded the box's drawing does not reach its frames.
    EXPECT_EQ(frame->draws, 0);
    tree.setIsLoaded(true);
    box.drawRect(painter, QRectF());
    EXPECT_EQ(frame->draws, 1);
    // Each frame draws from its own corner inside the box.
    EXPECT_EQ(frame->drawnAt, QPointF(34, 46));
    // The shift made for the frame has been undone, so whatever is drawn next starts from the
    // caller's own coordinates.
    EXPECT_EQ(painter.transform(), QTransform());

    // A drawing without context is a screen drawing with the tree's factors.
    ASSERT_EQ(box.contexts.size(), 2);
    EXPECT_TRUE(box.contexts.last().toScreen);
    EXPECT_EQ(box.contexts.last().printFactor, 2);
    // No display factor was set on the tree, yet it is 2 as well, the same as the print factor.
    EXPECT_EQ(box.contexts.last().displayFactor, 2);

    KLArbreDrawContext printing;
    printing.toScreen = false;
    printing.displayFactor = 0.5;
    box.drawRectInContext(painter, QRectF(), printing);
    ASSERT_EQ(box.contexts.size(), 3);
    EXPECT_FALSE(box.contexts.last().toScreen);
    EXPECT_EQ(box.contexts.last().displayFactor, 0.5);
    // The printing context has gone with the call that brought it; the box is back to drawing for
    // the screen.
    EXPECT_TRUE(box.drawContext().toScreen);
    EXPECT_EQ(frame->draws, 2);
    box.invalidate();

    // Factors a tree has not set yet count as full size.
    KLArbre plain(nullptr, &host, KLArbreInfo());
    TestBox onPlain(QRectF(), &plain);
    EXPECT_EQ(onPlain.drawContext().printFactor, 1);
    EXPECT_EQ(onPlain.drawContext().displayFactor, 1);
}

// --- Archive ---------------------------------------------------------------------------

// The box written as the root object of an archive text, then read back
// into a new test box.
std::unique_ptr<TestBox> roundTrip(const KLArbreCaseView &box)
{
    KLKeyedArchive object;
    // The test box keeps the class name of the base, which is the one decodeObject accepts further
    // down.
    object.setClassName(box.className());
    box.encodeWithCoder(object);
    KLKeyedArchive top;
    top.encodeObject(QStringLiteral("root"), object);
    const auto xml = top.toXml();
    EXPECT_TRUE(xml.ok());
    // Returns by hand because the ASSERT macros need a function without a return value. Callers
    // check for null before using the box.
    if (!xml.ok())
        return nullptr;
    // The reader is given the classes it may meet. The base list does not include the test frame,
    // so it is added here.
    const auto read = KLKeyedArchive::fromXml(
        xml.value(), KLArbreCaseView::classesArchivees() + QStringList { TestFrame::kClass });
    EXPECT_TRUE(read.ok());
    if (!read.ok())
        return nullptr;
    const auto root = read.value().decodeObject(QStringLiteral("root"), { KLArbreCaseView::kClassName });
    EXPECT_TRUE(root.has_value());
    auto made = std::make_unique<TestBox>();
    // If the root is missing the failure has already been noted, and the caller gets an untouched
    // box rather than null.
    if (root)
        made->initWithCoder(*root);
    return made;
}

TEST(KLArbreCaseViewBaseTest, ABoxReadBackHasItsSettingsAndWaitsForTheLayout)
{
    TestBox box(QRectF(10, 20, 150, 60));
    furnish(box);
    box.setTempFrame(QRectF(10, 20, 150, 60));
    box.moveCaseWithDeltaX(7, 1.5);
    box.setTailleRelative(0.1);
    auto link = std::make_shared<KLArbreTraitView>();
    box.setCaseTrait(link);

    const auto read = roundTrip(box);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->selectable());
    EXPECT_EQ(read->deplacementRelatif(), QSizeF(7, 1.5));
    // Written in single precision.
    EXPECT_NE(read->tailleRelative(), 0.1);
    // 0.1 has no exact single precision form; the nearest one is about 0.1000000015, and that is
    // what comes back.
    EXPECT_NEAR(read->tailleRelative(), 0.100000001490116, 1e-15);
    ASSERT_NE(read->apparence(), nullptr);
    EXPECT_EQ(read->apparence()->couleurFond(), QColor(Qt::yellow));
    ASSERT_NE(read->contenu(), nullptr);
    EXPECT_EQ(read->contenu()->formatNom(), 2);
    ASSERT_EQ(read->arrayFrames().size(), 2);
    // The link between frame and content is restored on reading: the frames share the content
    // object of the box that was read.
    EXPECT_EQ(read->arrayFrames()[0]->caseContenu(), read->contenu());
    EXPECT_NE(read->arrayFrames()[0]->contenu(), nullptr);
    EXPECT_NE(read->caseTrait(), nullptr);
    // The geometry comes from the layout.
    EXPECT_EQ(read->frame(), QRectF());
    EXPECT_EQ(read->tempFrame(), QRectF());
    EXPECT_EQ(read->archivedFrame(), QRectF());
    EXPECT_FALSE(read->shouldArchiveFrame());

    // An unselectable box without companions stays so; a relative size
    // beyond single precision is written as none.
    TestBox bare;
    bare.setSelectable(false);
    // Single precision ends near 3.4e38, so this value has no finite form there.
    bare.setTailleRelative(1e300);
    const auto readBare = roundTrip(bare);
    ASSERT_NE(readBare, nullptr);
    EXPECT_FALSE(readBare->selectable());
    EXPECT_EQ(readBare->tailleRelative(), 0);
    EXPECT_EQ(readBare->apparence(), nullptr);
    EXPECT_EQ(readBare->contenu(), nullptr);
    EXPECT_TRUE(readBare->arrayFrames().isEmpty());
    EXPECT_EQ(readBare->caseTrait(), nullptr);

    box.invalidate();
    read->invalidate();
}

TEST(KLArbreCaseViewBaseTest, ATemplateBoxComesBackWithItsStoredFrameAsLayoutFrame)
{
    TestBox box(QRectF(40, 50, 150, 60));
    box.setShouldArchiveFrame(true);
    // Differs from the view frame on purpose, so the checks can tell which of the two each
    // rectangle came from.
    box.setArchivedFrame(QRectF(10.5, 20, 150, 60));
    const auto read = roundTrip(box);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->frame(), QRectF(40, 50, 150, 60));
    EXPECT_EQ(read->tempFrame(), QRectF(10.5, 20, 150, 60));
    EXPECT_EQ(read->archivedFrame(), QRectF(10.5, 20, 150, 60));
    // The flag has done its work once the frames are read and is not set on the new box, which
    // must be given it again before it can store its frame.
    EXPECT_FALSE(read->shouldArchiveFrame());

    KLKeyedArchive archive;
    box.encodeWithCoder(archive);
    EXPECT_EQ(archive.decodeString(QStringLiteral("KLArchiver_Arbre_CaseArchivedFrame")),
        QStringLiteral("{{10.5, 20}, {150, 60}}"));
    EXPECT_EQ(archive.decodeBool(QStringLiteral("KLArchiver_Arbre_CaseArchiveFrame")), true);

    // A stored frame that does not read counts as absent: the view frame
    // becomes the layout frame.
    for (const QString &text : { QStringLiteral("{{1, 2}, {3}}"), QStringLiteral("{{1, 2}, {nan, 4}}"),
             QStringLiteral("{{1, 2}, {-3, 4}}"), QStringLiteral("{{1, 2}, {3, 4}} x"), QString() }) {
        archive.encodeString(QStringLiteral("KLArchiver_Arbre_CaseArchivedFrame"), text);
        // A new box for each text, so that no rectangle from an earlier pass can hide a failed
        // read.
        TestBox damaged;
        damaged.initWithCoder(archive);
        EXPECT_EQ(damaged.tempFrame(), QRectF(40, 50, 150, 60)) << text.toStdString();
        EXPECT_EQ(damaged.archivedFrame(), QRectF(40, 50, 150, 60)) << text.toStdString();
    }
    archive.remove(QStringLiteral("KLArchiver_Arbre_CaseArchivedFrame"));
    TestBox withoutKey;
    withoutKey.initWithCoder(archive);
    EXPECT_EQ(withoutKey.archivedFrame(), QRectF(40, 50, 150, 60));

    // Without the flag the stored frame is not read at all.
    archive.encodeString(
        QStringLiteral("KLArchiver_Arbre_CaseArchivedFrame"), QStringLiteral("{{1, 2}, {3, 4}}"));
    archive.remove(QStringLiteral("KLArchiver_Arbre_CaseArchiveFrame"));
    TestBox plain;
    plain.initWithCoder(archive);
    // The view frame is still in the archive, but without the flag it is ignored along with the
    // stored one.
    EXPECT_EQ(plain.frame(), QRectF());
    EXPECT_EQ(plain.tempFrame(), QRectF());
}

TEST(KLArbreCaseViewBaseTest, DamagedKeysReadAsMissing)
{
    KLKeyedArchive wrongClass;
    wrongClass.setClassName(QStringLiteral("KLSomethingElse"));
    KLKeyedArchive unknownFrame;
    unknownFrame.setClassName(QStringLiteral("KLUnknownFrame"));
    KLKeyedArchive goodFrame;
    goodFrame.setClassName(TestFrame::kClass);

    KLKeyedArchive archive;
    // Text where a boolean is expected. It is not interpreted as yes, so the box ends up
    // unselectable although a new box starts selectable.
    archive.encodeString(QStringLiteral("KLArchiver_Arbre_CaseSelectable"), QStringLiteral("YES"));
    archive.encodeString(
        QStringLiteral("KLArchiver_Arbre_CaseDeplacementRelatif"), QStringLiteral("{inf, 2}"));
    archive.encodeDouble(QStringLiteral("KLArchiver_Arbre_CaseLargeurRelative"), 1e300);
    archive.encodeObject(QStringLiteral("KLArchiver_Arbre_CaseApparence"), wrongClass);
    // Text where an object is expected, as opposed to the look above, which is an object of the
    // wrong class. Both leave the box without that companion.
    archive.encodeString(QStringLiteral("KLArchiver_Arbre_CaseContenu"), QStringLiteral("content"));
    archive.encodeObjectArray(
        QStringLiteral("KLArchive_Arbre_CaseFrames"), { unknownFrame, goodFrame, wrongClass });
    archive.encodeObject(QStringLiteral("KLArchiver_Arbre_CaseTrait"), wrongClass);
    TestBox box;
    box.initWithCoder(archive);
    EXPECT_FALSE(box.selectable());
    EXPECT_EQ(box.deplacementRelatif(), QSizeF(0, 0));
    EXPECT_EQ(box.tailleRelative(), 0);
    EXPECT_EQ(box.apparence(), nullptr);
    EXPECT_EQ(box.contenu(), nullptr);
    ASSERT_EQ(box.arrayFrames().size(), 1); // only the frame of a known class
    // The frame has been kept although the box has no content to give it.
    EXPECT_EQ(box.arrayFrames()[0]->caseContenu(), nullptr);
    EXPECT_EQ(box.caseTrait(), nullptr);

    archive.encodeDouble(
        QStringLiteral("KLArchiver_Arbre_CaseLargeurRelative"), std::numeric_limits<double>::quiet_NaN());
    archive.encodeString(
        QStringLiteral("KLArchiver_Arbre_CaseDeplacementRelatif"), QStringLiteral("{-3.5, 2e1}"));
    // Reads into the same box again. The new values replace the earlier ones, and a number with a
    // sign or an exponent is accepted: 2e1 gives 20.
    box.initWithCoder(archive);
    EXPECT_EQ(box.tailleRelative(), 0);
    EXPECT_EQ(box.deplacementRelatif(), QSizeF(-3.5, 20));

    // The base box reads no frames.
    KLArbreCaseView base;
    // The same archive holds a frame that the test box accepted; the difference lies in
    // archivedFrameClasses and newFrameOfClass, which the test box overrides.
    base.initWithCoder(archive);
    EXPECT_TRUE(base.arrayFrames().isEmpty());
}

} // namespace
