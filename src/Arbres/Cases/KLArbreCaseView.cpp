/*
 * Provides the common behaviour of the boxes of a tree: holding a look, a content and a list of
 * frames, and passing changes of tree, preview and zoom on to them. The look and frames given to a
 * box are copied, and each such change advances the shared revision that makes kept measures
 * stale. Sizing is minimal here, and derived boxes replace it. Drawing checks that the tree is
 * loaded, then paints each frame in its own coordinates, with factors taken from a temporary
 * context or from the tree. The tree is a plain pointer, so a box must change tree or be
 * invalidated before its tree goes away.
 */
#include "Arbres/Cases/KLArbreCaseView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPathCat.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace
{

// How far inside its edges a box of a template tree starts to select it.
constexpr double kMargeSelection = 14;

// The alignment codes of texts that place a replacement line from 0.
constexpr unsigned kAlignementDroite = 1;
constexpr unsigned kAlignementCentre = 2;

// Inside the rectangle, the top and left edges included, the others not.
bool liesIn(const QPointF &point, const QRectF &rect)
{
    // Leaving out the right and bottom edges means that two boxes sharing an edge don't both claim
    // a point on it.
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
        && point.y() < rect.bottom();
}

} // namespace

const QString KLArbreCaseView::kClassName = QStringLiteral("KLArbreCaseView");

KLArbreCaseView::KLArbreCaseView(const QRectF &frame, KLArbre *arbre)
    : m_arbre(arbre)
    , m_frame(frame)
{
}

KLArbreCaseView::~KLArbreCaseView()
{
    // The box's own content and its field lists refer to each other until cut.
    if (m_contenu)
        m_contenu->invalidate();
}

std::shared_ptr<KLArbreCaseView> KLArbreCaseView::copyWithZone() const
{
    auto copy = std::make_shared<KLArbreCaseView>();
    copyBaseTo(*copy);
    return copy;
}

// Fills a new box with copies of the look, the content and the frames, so that the two boxes don't
// share them. The copy keeps the selected state but can't be selected.
void KLArbreCaseView::copyBaseTo(KLArbreCaseView &copy) const
{
    copy.m_frame = m_frame;
    copy.m_frameCenterRotation = m_frameCenterRotation;
    copy.m_selected = m_selected;
    copy.m_selectable = false;
    copy.setArbre(m_arbre);
    copy.setIsPreview(m_isPreview);
    copy.m_frame100perCent = m_frame100perCent;
    copy.m_tempFrame = m_tempFrame;
    copy.m_archivedFrame = m_archivedFrame;
    copy.m_apparence = m_apparence ? m_apparence->copyWithZone() : nullptr;
    copy.m_contenu = m_contenu ? m_contenu->copy() : nullptr;
    copy.m_sommeMargesHauteBasseImgFond = m_sommeMargesHauteBasseImgFond;
    QList<std::shared_ptr<KLArbreFrameView>> frames;
    frames.reserve(m_arrayFrames.size());
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        auto frameCopy = frame->copy();
        if (!frameCopy)
            continue;
        // The copied frame must refer to the copied content, which is why the content is copied
        // before this loop. Null frames and failed copies are left out, so the new list can be
        // shorter.
        frameCopy->setCaseContenu(copy.m_contenu);
        frames.append(frameCopy);
    }
    copy.m_arrayFrames = frames;
}

// Keeps a copy, so the caller's object isn't the one the box uses. Advancing the revision makes
// the measures kept under the old look fail their comparison, and the boxes measure again; null
// removes the look.
void KLArbreCaseView::setApparence(const std::shared_ptr<KLArbreCaseApparence> &value)
{
    KLArbreRevisionMesures::avance();
    m_apparence = value ? value->copyWithZone() : nullptr;
}

// Replaces the list with copies tied to this box's content, dropping null entries. The new list is
// built in full before it takes the old one's place, and the revision advances because the kept
// sizes belonged to the old frames.
void KLArbreCaseView::setArrayFrames(const QList<std::shared_ptr<KLArbreFrameView>> &frames)
{
    QList<std::shared_ptr<KLArbreFrameView>> copies;
    copies.reserve(frames.size());
    for (const auto &frame : frames) {
        auto copy = frame ? frame->copy() : nullptr;
        if (!copy)
            continue;
        copy->setCaseContenu(m_contenu);
        copies.append(copy);
    }
    KLArbreRevisionMesures::avance();
    m_arrayFrames = copies;
}

void KLArbreCaseView::loadCase(bool) { }

// Passes the tree to the frames only; changeArbre also moves the link view and the content, and
// reloads the frames.
void KLArbreCaseView::setArbre(KLArbre *arbre)
{
    m_arbre = arbre;
    for (const auto &frame : arrayFrames()) {
        if (frame)
            frame->setArbre(arbre);
    }
}

// Moves the box to another tree. The content gets the new tree before the frames are loaded from
// it, and each frame gets it before its own loading, so neither works with the old tree.
void KLArbreCaseView::changeArbre(KLArbre *arbre)
{
    m_arbre = arbre;
    // The link view goes with its box, so that it never keeps a tree that
    // has gone.
    if (m_caseTrait)
        m_caseTrait->setArbre(arbre);
    if (m_contenu)
        m_contenu->setArbre(arbre);
    // The content may change the list while it reloads a frame.
    const QList<std::shared_ptr<KLArbreFrameView>> frames = arrayFrames();
    for (const auto &frame : frames) {
        if (!frame)
            continue;
        frame->setArbre(arbre);
        if (m_contenu)
            m_contenu->loadFrame(*frame);
    }
}

// Hands over the zoom factor together with the flag, so the frames have both whichever setter was
// called first.
void KLArbreCaseView::setIsPreview(bool value)
{
    m_isPreview = value;
    for (const auto &frame : arrayFrames()) {
        if (!frame)
            continue;
        frame->setIsPreview(value);
        frame->setPreviewZoomFactor(m_previewZoomFactor);
    }
}

void KLArbreCaseView::setPreviewZoomFactor(double value)
{
    m_previewZoomFactor = value;
    for (const auto &frame : arrayFrames()) {
        if (frame)
            frame->setPreviewZoomFactor(value);
    }
}

QSizeF KLArbreCaseView::tailleNecessaire() const
{
    return m_tailleNecessaire;
}

double KLArbreCaseView::tailleRelative() const
{
    return m_tailleRelative;
}

void KLArbreCaseView::adjustTempFrameWithNewFrame(const QRectF &frame)
{
    m_tempFrame = frame;
}

double KLArbreCaseView::sommeMargesHauteBasseImgFond() const
{
    return m_sommeMargesHauteBasseImgFond;
}

// Takes the tallest frame, not the sum of the heights; a box without frames gives 0.
double KLArbreCaseView::calculeHauteurApproximativePourCasesFixes() const
{
    double hauteur = 0;
    for (const auto &frame : arrayFrames()) {
        if (frame)
            hauteur = std::max(hauteur, frame->hauteurApproximative());
    }
    return hauteur;
}

void KLArbreCaseView::autosize()
{
    m_tempFrame = m_frame;
}

void KLArbreCaseView::autosizeAvecImageFond() { }

// The narrower test applies only to a graphic tree that isn't itself a template; other boxes are
// tested against their whole frame. There, a person box without a main person can't be selected.
bool KLArbreCaseView::doesContainPointForSelection(const QPointF &point) const
{
    if (m_arbre && m_arbre->infos().isArbreGraphique() && !m_arbre->isTemplate()) {
        // The boxes of a template tree are drawn inside a wide margin: only
        // their drawn part selects them.
        if (const auto *box = dynamic_cast<const KLArbreCaseIndividuView *>(this); box && !box->mainIndi())
            return false;
        // A box of 100 by 60 at 0,0 answers from 14 up to 86 across and from 14 up to 46 down. One
        // that is 28 or less in either direction has no such area left and isn't selected. Angles
        // other than 0 and 270 fall through to the whole frame.
        if (m_frameCenterRotation == 0)
            return liesIn(point,
                m_frame.adjusted(kMargeSelection, kMargeSelection, -kMargeSelection, -kMargeSelection));
        if (m_frameCenterRotation == 270)
            return liesIn(point, realRectWithRotation());
    }
    return liesIn(point, m_frame);
}

// Decides who handles the click: a link view leaves it to the next responder, the Alt key sends it
// to the canvas, and otherwise the box shows its own menu. The menu flag is set and a redraw asked
// for before the menu opens.
KLArbreCaseView::MouseRoute KLArbreCaseView::rightMouseUp(const KLArbreMouseEvent &event)
{
    if (dynamic_cast<const KLArbreTraitView *>(this))
        return MouseRoute::NextResponder;
    if (event.modifiers.testFlag(Qt::AltModifier))
        return MouseRoute::Canvas;
    m_contextualMenuVisible = true;
    setNeedsDisplay();
    showMenuContextuelForEvent(event);
    return MouseRoute::Handled;
}

void KLArbreCaseView::showMenuContextuelForEvent(const KLArbreMouseEvent &) { }

void KLArbreCaseView::setNeedsDisplay()
{
    if (m_arbre && m_arbre->vueArbre())
        m_arbre->vueArbre()->setNeedsDisplay();
}

// The displacement adds up over calls, and the top left of the user's frame holds that total, not
// a position in the tree. Moves of 10,0 and then 5,-3 leave it at 15,-3.
void KLArbreCaseView::moveCaseWithDeltaX(double deltaX, double deltaY)
{
    m_deplacementRelatif += QSizeF(deltaX, deltaY);
    m_frame.translate(deltaX, deltaY);
    m_userModifiedFrame.moveTopLeft(QPointF(m_deplacementRelatif.width(), m_deplacementRelatif.height()));
}

void KLArbreCaseView::updateCaseTraits(bool propagate)
{
    // Held while the owner's links are updated, which may replace it.
    const std::shared_ptr<KLArbreTraitView> trait = m_caseTrait;
    if (!trait)
        return;
    trait->needsUpdateRect();
    if (propagate) {
        // The owner is called without propagation, so the update goes one box further at most and
        // two linked boxes can't call each other endlessly.
        if (KLArbreCaseView *owner = trait->caseProprietaire(); owner && owner != this)
            owner->updateCaseTraits(false);
    }
}

// Builds the bar drawn in place of a text, never longer than the total length. For a total of 100
// and a text of 40, it starts at 30 when centred, at 60 when aligned right, and otherwise at the
// origin's x, which the first two ignore. A text size of 12 gives a bar 8 thick.
KLBezierPath KLArbreCaseView::replacementLineForTextSize(
    double textSize, double totalLength, double textLength, unsigned alignement, const QPointF &origin)
{
    const double length = std::min(textLength, totalLength);
    double x = origin.x();
    if (alignement == kAlignementCentre)
        x = (totalLength - length) / 2;
    else if (alignement == kAlignementDroite)
        x = totalLength - length;
    KLBezierPath line;
    line.setDrawingMode(KLBezierPath::StrokeOnly);
    line.setLineWidth(textSize / 1.5);
    KLBezierPathCat::addLineFromPoint(line.path(), QPointF(x, origin.y()), QPointF(x + length, origin.y()));
    return line;
}

// Only these four codes drop the look's cache; other changes leave it in place.
void KLArbreCaseView::paramsArbreDidChange(int code)
{
    if (m_apparence && (code == 2 || code == 5 || code == 6 || code == 109))
        m_apparence->removeCache();
}

void KLArbreCaseView::removeCache()
{
    if (m_apparence)
        m_apparence->removeCache();
}

// Cuts the box's references before it goes. Each part is invalidated before its pointer is reset,
// because a reset only drops this box's hold and another holder could keep the part alive. The
// frames stay in the list but are invalidated too.
void KLArbreCaseView::invalidate()
{
    m_arbre = nullptr;
    if (m_apparence)
        m_apparence->invalidate();
    m_apparence.reset();
    if (m_contenu)
        m_contenu->invalidate();
    m_contenu.reset();
    // The link view refers to its two boxes: it lets go of them as well.
    if (m_caseTrait)
        m_caseTrait->invalidate();
    m_caseTrait.reset();
    for (const auto &frame : arrayFrames()) {
        if (frame)
            frame->invalidate();
    }
}

void KLArbreCaseView::drawRect(QPainter &painter, const QRectF &)
{
    if (m_arbre && m_arbre->isLoaded())
        drawFrames(painter);
}

// Sets the context for the length of one draw and then puts the previous one back, so a draw made
// inside another doesn't disturb the outer one.
void KLArbreCaseView::drawRectInContext(
    QPainter &painter, const QRectF &dirtyRect, const KLArbreDrawContext &context)
{
    const std::optional<KLArbreDrawContext> outer = m_drawContext;
    m_drawContext = context;
    drawRect(painter, dirtyRect);
    m_drawContext = outer;
}

// Outside drawRectInContext the context is built from the box's preview settings and the tree's
// factors; without a tree, the factors keep their defaults.
KLArbreDrawContext KLArbreCaseView::drawContext() const
{
    if (m_drawContext)
        return *m_drawContext;
    KLArbreDrawContext context;
    context.preview = m_isPreview;
    context.previewZoomFactor = m_previewZoomFactor;
    if (m_arbre) {
        // A tree whose print settings are not made yet draws at full size.
        const auto positive = [](double value) { return std::isfinite(value) && value > 0 ? value : 1.0; };
        context.displayFactor = positive(m_arbre->facteurAffichage());
        context.printFactor = positive(m_arbre->infos().facteurImpression());
    }
    return context;
}

// Gives the upright rectangle of a rotated box: its full size, centred on the frame. A frame of 60
// by 100 at 0,0 with a full size of 100 by 60 gives a rectangle at -20,20. Without a usable
// rotation or full size, the frame itself is returned.
QRectF KLArbreCaseView::rectangleDroit(const QRectF &frame, const QRectF &frame100perCent, double rotation)
{
    if (rotation == 0 || !std::isfinite(rotation) || frame100perCent.isEmpty())
        return frame;
    QRectF droit(QPointF(0, 0), frame100perCent.size());
    droit.moveCenter(frame.center());
    return droit;
}

void KLArbreCaseView::drawFrames(QPainter &painter)
{
    // Each frame draws in its own coordinates, from the top left corner of
    // its rectangle inside the box.
    const QList<std::shared_ptr<KLArbreFrameView>> frames = arrayFrames();
    for (const auto &frame : frames) {
        if (!frame)
            continue;
        // Saving and restoring around each frame keeps its translation from adding to the next
        // one's.
        painter.save();
        painter.translate(frameDroit().topLeft() + frame->frame().topLeft());
        frame->drawRect(painter, QRectF());
        painter.restore();
    }
}

bool KLArbreCaseView::isArbreVertical() const
{
    // A box without a tree counts as being in a vertical one.
    return !m_arbre || m_arbre->infos().isArbreVertical();
}
