/*
 * Draws a person's box as a sector of a fan-shaped tree and looks after its geometry, text layout
 * and caches. calculeQuartierFromCenterPoint turns a centre, two angles and two radii into an
 * outline and a wider selection path, then has the text frame lay out its fields; filling,
 * stroking, clipping and hit testing reuse that outline. On screen, drawWithCache records the
 * drawing steps in a QPicture and, where it can, shows it through a raster image. Paths and
 * picture are kept without the tree's offsets, which _offsetsCase supplies at drawing or testing
 * time. Changes to geometry, look or text must go through removeCache, or the old picture keeps
 * being shown.
 */
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPathCat.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <atomic>
#include <cmath>

const QString KLArbreCaseIndiEventail::kClassName = QStringLiteral("KLArbreCaseIndiEventail");

namespace
{

const QString kKeyModeTexte = QStringLiteral("KLArchiver_Arbre_CaseEventail_ModeTexte");

constexpr double kPi = 3.141592653589793;
// The selection outline's corners lie this far out, diagonally.
constexpr double kDecalageCoin = 4;

// The pixels held by every sector's cached image.
std::atomic<qint64> s_pixelsRasters { 0 };
// How far, in device pixels, an image's corner may have moved within its
// pixel and the image still be used.
constexpr double kToleranceFraction = 1.0 / 256;

// Angles are in degrees, and since y grows downwards they turn clockwise on screen: 0 points
// right, 90 down, 270 straight up.
QPointF direction(double degres)
{
    const double a = degres * kPi / 180;
    return { std::cos(a), std::sin(a) };
}

} // namespace

KLArbreCaseIndiEventail::KLArbreCaseIndiEventail(const QRectF &frame, KLArbre *arbre)
    : KLArbreCaseIndividuView(frame, arbre)
{
    setSelectable(true);
}

KLArbreCaseIndiEventail::~KLArbreCaseIndiEventail()
{
    // Gives this sector's pixels back to the shared count; otherwise the budget left to the other
    // sectors would shrink with each box destroyed.
    libererRaster();
}

std::shared_ptr<KLArbreCaseView> KLArbreCaseIndiEventail::copyWithZone() const
{
    auto copy = std::make_shared<KLArbreCaseIndiEventail>();
    copyIndividuTo(*copy);
    return copy;
}

QStringList KLArbreCaseIndiEventail::classesArchivees()
{
    QStringList classes = KLArbreCaseIndividuView::classesArchivees();
    classes << kClassName;
    classes.removeDuplicates();
    return classes;
}

void KLArbreCaseIndiEventail::encodeWithCoder(KLKeyedArchive &archive) const
{
    KLArbreCaseIndividuView::encodeWithCoder(archive);
    archive.encodeInt(kKeyModeTexte, m_modeDessinTexte);
}

void KLArbreCaseIndiEventail::initWithCoder(const KLKeyedArchive &archive)
{
    KLArbreCaseIndividuView::initWithCoder(archive);
    // An archive without this key gives mode 0.
    m_modeDessinTexte = int(archive.decodeInteger(kKeyModeTexte).value_or(0));
}

KLArbreFrameIndiEventail *KLArbreCaseIndiEventail::frameEventail() const
{
    // Gives a borrowed pointer, null when there is no frame or it is of another class; the callers
    // test it before use.
    return dynamic_cast<KLArbreFrameIndiEventail *>(frameIndi().get());
}

// --- Sector -------------------------------------------------------------------------------------

void KLArbreCaseIndiEventail::calculeQuartierFromCenterPoint(
    const QPointF &centre, double angleDebut, double angleFin, double rayonInterieur, double rayonExterieur)
{
    using KLBezierPathCat::appendArc;
    m_centerPoint = centre;
    m_angleDepart = angleDebut;
    m_angleArrivee = angleFin;
    m_rayonInterieur = rayonInterieur;
    m_rayonExterieur = rayonExterieur;
    // Both paths start again from empty, so the method can be called at every new layout without
    // piling up outlines.
    m_bezierPath = QPainterPath();
    m_bezierPathSelection = QPainterPath();
    m_bezierPath.setFillRule(Qt::WindingFill);
    m_bezierPathSelection.setFillRule(Qt::WindingFill);

    const double d = kDecalageCoin;
    // A diagonal shift of 4 amounts to sqrt(16 / 2), about 2.83, along the radius and as much
    // across it. The selection arcs use that value so that they meet the shifted corners.
    const double m = std::sqrt(d * d / 2);
    // The corners run from inner start (p1) to outer start (p2), outer end (p3) and inner end
    // (p4).
    const QPointF p1 = centre + rayonInterieur * direction(angleDebut);
    const QPointF p2 = centre + rayonExterieur * direction(angleDebut);
    const QPointF p3 = centre + rayonExterieur * direction(angleFin);
    const QPointF p4 = centre + rayonInterieur * direction(angleFin);

    // The root of a fan wider than a half circle is the outer arc closed
    // by its chord.
    const bool segmentFerme = caseID() == 1 && angleDebut < 180;
    // A fan centred on 270 that starts at 150 ends at 390 and spans 240 degrees. Its root takes
    // this branch, which leaves the inner radius out of the outline.
    if (segmentFerme) {
        appendArc(m_bezierPath, centre, rayonExterieur, angleDebut, angleFin, true);
        m_bezierPath.closeSubpath();
        appendArc(m_bezierPathSelection, centre, rayonExterieur + m, angleDebut, angleFin, true);
        m_bezierPathSelection.closeSubpath();
    } else {
        // Two open pieces: stroked they draw the four edges; filled (non-zero
        // winding) their closing chords cancel and cover the sector.
        m_bezierPath.moveTo(p1);
        m_bezierPath.lineTo(p2);
        appendArc(m_bezierPath, centre, rayonExterieur, angleDebut, angleFin, true);
        m_bezierPath.moveTo(p3);
        m_bezierPath.lineTo(p4);
        appendArc(m_bezierPath, centre, rayonInterieur, angleFin, angleDebut, false);

        // Each corner moves away from the sector both along the radius and sideways. With a start
        // angle of 0, p1 moves by (-2.83, -2.83), towards the centre and before the start edge,
        // and p2 by (+2.83, -2.83), outwards and before it; p3 and p4 mirror this past the end
        // edge.
        m_bezierPathSelection.moveTo(p1 - d * direction(angleDebut + 45));
        m_bezierPathSelection.lineTo(p2 + d * direction(angleDebut - 45));
        appendArc(m_bezierPathSelection, centre, rayonExterieur + m, angleDebut, angleFin, true);
        m_bezierPathSelection.lineTo(p3 + d * direction(angleFin + 45));
        m_bezierPathSelection.lineTo(p4 - d * direction(angleFin - 45));
        // The root's inner arc would have a negative radius: it shrinks to
        // the centre.
        appendArc(m_bezierPathSelection, centre, rayonInterieur - m, angleFin, angleDebut, false);
    }
    // Taken from the selection path, not the outline, so that the area reported for the sector
    // also covers its selection line.
    m_enclosingRect = m_bezierPathSelection.boundingRect();

    // The frame is the whole canvas, because the paths are in canvas coordinates and not relative
    // to a box of their own. The sector's real extent is m_enclosingRect.
    if (arbre() && arbre()->vueArbre())
        setFrame(QRectF(QPointF(), arbre()->vueArbre()->canvasFrame().size()));

    // These are chords, not arc lengths: at a radius of 100, a sector of 60 degrees gives 100,
    // where the arc would measure about 104.7.
    m_largeurInterieure = std::hypot(p1.x() - p4.x(), p1.y() - p4.y());
    m_largeurExterieure = std::hypot(p2.x() - p3.x(), p2.y() - p3.y());
    // The frame must get the new geometry before autoSizePourArbreEventail, which sizes the fields
    // from it.
    if (KLArbreFrameIndiEventail *texte = frameEventail())
        texte->changeCoordonneesWithCenterPoint(centre, angleDebut, angleFin, rayonInterieur, rayonExterieur,
            m_largeurInterieure, m_largeurExterieure, generation() == 0);
    autoSizePourArbreEventail();
}

void KLArbreCaseIndiEventail::autoSizePourArbreEventail()
{
    // The recorded picture holds the old text layout, so it goes whenever the fields are sized
    // again.
    removeCache();
    if (KLArbreFrameIndiEventail *texte = frameEventail())
        texte->calculeTailleChampsPourArbreEventail(contenu() ? contenu()->modeTexteEventail() : 0);
}

void KLArbreCaseIndiEventail::changeModeDessinTexte(int mode)
{
    // The mode is kept in the content, where autoSizePourArbreEventail reads it back. Without a
    // content the layout is still redone, with mode 0.
    if (contenu())
        contenu()->setModeTexteEventail(mode);
    autoSizePourArbreEventail();
}

// --- Place --------------------------------------------------------------------------------------

QPointF KLArbreCaseIndiEventail::_offsetsCase() const
{
    // Computed afresh at each use and left out of the recorded picture, so moving the tree or
    // shifting a branch needs no new recording. A branch offset of 10 along axis 270 adds (0,
    // -10), which is upwards. Without a tree the offset is zero.
    const KLArbre *tree = arbre();
    if (!tree)
        return {};
    QPointF offset(tree->offsetGaucheArbreTailleFixe(), tree->offsetHautArbreTailleFixe());
    if (apparenceLue() && apparenceLue()->decalageBranche())
        offset += KLArbreEventail::offsetDecalageBranchePourArbre(*tree)
            * direction(apparenceLue()->decalageAxe());
    return offset;
}

QPainterPath KLArbreCaseIndiEventail::_pathWithMarges(const QPainterPath &path) const
{
    return path.translated(_offsetsCase());
}

QRectF KLArbreCaseIndiEventail::realRectWithRotation() const
{
    return m_enclosingRect.translated(_offsetsCase());
}

bool KLArbreCaseIndiEventail::doesContainPointForSelection(const QPointF &point) const
{
    // The test uses the outline itself, so a point between the edge and the wider selection line
    // does not hit the sector.
    return _pathWithMarges(m_bezierPath).contains(point);
}

// --- Drawing ------------------------------------------------------------------------------------

void KLArbreCaseIndiEventail::removeCache()
{
    // All the caches go together: the raster image is made from the picture and would otherwise
    // outlive it.
    m_cachePicture = QPicture();
    m_hasCachePicture = false;
    libererRaster();
    setCachePDF(QImage());
}

qint64 KLArbreCaseIndiEventail::pixelsRasters()
{
    return s_pixelsRasters.load();
}

void KLArbreCaseIndiEventail::libererRaster()
{
    if (m_cacheRaster.isNull())
        return;
    // The size must be read before the image is cleared. This subtraction mirrors the addition in
    // dessinerCacheRaster, which keeps the shared count equal to the pixels really held.
    s_pixelsRasters -= qint64(m_cacheRaster.width()) * m_cacheRaster.height();
    m_cacheRaster = QImage();
}

QRectF KLArbreCaseIndiEventail::zoneDessin() const
{
    QRectF zone = m_enclosingRect;
    const auto look = apparenceLue();
    if (look && look->typeBordure() == KLArbreCaseApparence::kTypeBordureLigne) {
        // Square caps and bevels reach at most the width out of the outline.
        const double w = std::max(0.0, look->largeurBordure()) + 1;
        // The selection margin is only about 2.83, so a thick border can go past it: with a width
        // of 10 the outline's bounds grow by 11 on each side, and without this the raster image
        // would cut the stroke.
        zone = zone.united(m_bezierPath.boundingRect().adjusted(-w, -w, w, w));
    }
    return zone;
}

// Shows the recorded picture through an image of the sector at the current scale, made again when
// needed. False means nothing was drawn on the given painter, and the caller must then replay the
// picture itself.
bool KLArbreCaseIndiEventail::dessinerCacheRaster(QPainter &painter)
{
    const QPaintEngine *moteur = painter.paintEngine();
    // Just the two pixel engines are served; on any other, such as a PDF or a recording, an image
    // would take the place of vector drawing.
    if (!moteur || (moteur->type() != QPaintEngine::Raster && moteur->type() != QPaintEngine::OpenGL2))
        return false;
    const QTransform device = painter.deviceTransform();
    // QTransform's types are ordered, so anything above TxScale involves rotation, shear or
    // perspective. The negated comparisons turn away mirrored scales and also NaN, for which a
    // plain "<= 0" would be false.
    if (device.type() > QTransform::TxScale || !(device.m11() > 0) || !(device.m22() > 0))
        return false;
    const QRectF ecran = device.mapRect(zoneDessin().translated(_offsetsCase()));
    // The area is widened to whole device pixels: from 10.3 to 50.6 it starts at 10, ends at 51
    // and is 41 wide.
    const double gauche = std::floor(ecran.left());
    const double haut = std::floor(ecran.top());
    const double largeur = std::ceil(ecran.right()) - gauche;
    const double hauteur = std::ceil(ecran.bottom()) - haut;
    // These tests come before the conversion to int, which is undefined for values that are not
    // finite or do not fit.
    if (!std::isfinite(largeur) || !std::isfinite(hauteur) || !(largeur >= 1) || !(hauteur >= 1)
        || largeur * hauteur > double(kPixelsMaxRaster))
        return false;
    const QSize taille { int(largeur), int(hauteur) };
    const QPointF echelle(device.m11(), device.m22());
    // The part of a pixel lost by rounding down decides whether the image can be reused. Scrolling
    // from 10.3 to 17.3 keeps 0.3 and the image; moving to 10.8 changes it to 0.5 more, and the
    // picture is replayed so that edges stay sharp.
    const QPointF fraction(ecran.left() - gauche, ecran.top() - haut);
    const bool valide = !m_cacheRaster.isNull() && m_cacheRaster.size() == taille
        && qFuzzyCompare(echelle.x(), m_echelleRaster.x()) && qFuzzyCompare(echelle.y(), m_echelleRaster.y())
        && std::abs(fraction.x() - m_fractionRaster.x()) < kToleranceFraction
        && std::abs(fraction.y() - m_fractionRaster.y()) < kToleranceFraction;
    if (!valide) {
        // The old image is released first, so its pixels do not count against the budget its
        // replacement has to fit in.
        libererRaster();
        const qint64 pixels = qint64(taille.width()) * taille.height();
        if (s_pixelsRasters.load() + pixels > kPixelsMaxRasters)
            return false;
        QImage image(taille, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        // A new QImage holds undefined pixels, and whatever the sector does not cover must stay
        // see-through.
        image.fill(Qt::transparent);
        // The picture replayed as the screen would, moved so that the
        // image's corner is the device pixel at (gauche, haut).
        QPainter peintre(&image);
        peintre.setRenderHints(painter.renderHints());
        // Qt applies the left factor first: a point goes to device pixels, then moves back by the
        // image's corner.
        peintre.setTransform(device * QTransform::fromTranslate(-gauche, -haut));
        peintre.drawPicture(_offsetsCase(), m_cachePicture);
        peintre.end();
        m_cacheRaster = image;
        m_echelleRaster = echelle;
        m_fractionRaster = fraction;
        // Counted only once the image is kept, so the early returns above leave the total right.
        s_pixelsRasters += pixels;
    }
    // One image pixel on each device pixel: under this world transform the
    // painter's device transform is the move to the image's corner.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1);
    painter.setWorldTransform(
        QTransform::fromTranslate(gauche, haut) * device.inverted() * painter.worldTransform());
    painter.drawImage(QPointF(), m_cacheRaster);
    painter.restore();
    return true;
}

// Runs a drawing step in one of three ways. When the cache is in use it does nothing, as the
// picture already holds the step; while recording it draws without offset, because the replay adds
// it; otherwise it draws directly with the offset. Moving the recorded step too would shift the
// sector twice.
template <typename Step> void KLArbreCaseIndiEventail::dessinerEtape(QPainter &painter, Step step)
{
    if (usesCache())
        return;
    if (creationCacheEnCours()) {
        step();
        return;
    }
    painter.save();
    painter.translate(_offsetsCase());
    step();
    painter.restore();
}

void KLArbreCaseIndiEventail::drawWithCache(QPainter &painter)
{
    // The flags may still be set from an earlier draw, since usesCache stays true after a cached
    // one. Left as they were, they would make the direct drawing below do nothing.
    setUsesCache(false);
    setCreationCacheEnCours(false);
    const KLArbreDrawContext context = drawContext();
    setFacteurAffichage(context.displayFactor);
    const KLArbreFrameIndiEventail *texte = frameEventail();
    if (!context.toScreen
        || (texte
            && texte->maxHauteurChamp() * context.displayFactor
                < KLArbreFrameIndiEventail::kHauteurLisible)) {
        // Off the screen, or when the tallest field at the current scale is below the legible
        // height, the sector is drawn directly and no cache is made.
        drawRect(painter, QRectF());
        return;
    }
    if (!m_hasCachePicture) {
        // Must be set before drawing into the recorder, so that dessinerEtape leaves the offset
        // out.
        setCreationCacheEnCours(true);
        QPicture picture;
        QPainter enregistreur(&picture);
        enregistreur.setRenderHints(painter.renderHints());
        drawRectInContext(enregistreur, m_enclosingRect, context);
        // The recording is complete only once its painter has ended, so this precedes any use of
        // the picture.
        enregistreur.end();
        picture.setBoundingRect(m_enclosingRect.toAlignedRect());
        setCreationCacheEnCours(false);
        // An image left over from an earlier picture must not be taken for one of the new picture:
        // its size and scale could still match.
        libererRaster();
        m_cachePicture = picture;
        m_hasCachePicture = !picture.isNull();
    }
    if (!m_hasCachePicture)
        return;
    // From here on, steps that go through dessinerEtape draw nothing, as the picture shown below
    // contains them.
    setUsesCache(true);
    if (dessinerCacheRaster(painter))
        return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1);
    painter.drawPicture(_offsetsCase(), m_cachePicture);
    painter.restore();
}

void KLArbreCaseIndiEventail::drawWithCacheInContext(QPainter &painter, const KLArbreDrawContext &context)
{
    // The context in force, possibly none, is put back afterwards, so a draw nested in another one
    // does not change the outer one's settings.
    const std::optional<KLArbreDrawContext> outer = drawContextEnCours();
    setDrawContextEnCours(context);
    drawWithCache(painter);
    setDrawContextEnCours(outer);
}

void KLArbreCaseIndiEventail::drawRect(QPainter &painter, const QRectF &)
{
    KLArbre *tree = arbre();
    if (!tree || !tree->isLoaded())
        return;
    const KLArbreDrawContext context = drawContext();
    setFacteurAffichage(context.displayFactor);
    // Below a factor of 0.015, and only for trees with the unit-scaling setting, _drawFondCase
    // darkens the fill colour.
    setShouldUseSaturatedColor(context.displayFactor < 0.015 && tree->infos().usesScaleUnitSquareToSize());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The order counts: the border covers the edge of the fill, and the text comes on top of both.
    _drawFondCase(painter);
    _drawBordure(painter);
    painter.restore();
    drawFrames(painter);
}

void KLArbreCaseIndiEventail::_drawFondCase(QPainter &painter)
{
    const auto look = apparence();
    if (!look || m_bezierPath.isEmpty())
        return;
    dessinerEtape(painter, [&] {
        // Only plain colours and gradients are painted here; with another background type the
        // sector stays unfilled.
        if (look->typeFond() == KLArbreCaseApparence::kTypeFondCouleur) {
            QColor couleur = look->couleurFond();
            if (!couleur.isValid())
                return;
            // The share of black is 0.4 below a factor of 0.01 and 0.25 from there up to the 0.015
            // set in drawRect.
            if (shouldUseSaturatedColor())
                couleur = KLColorCat::blendedColorWithFraction(
                    couleur, facteurAffichage() < 0.01 ? 0.4f : 0.25f, QColor(Qt::black));
            painter.fillPath(m_bezierPath, couleur);
        } else if (look->typeFond() == KLArbreCaseApparence::kTypeFondGradient) {
            const QColor un = look->couleurGradientUn();
            const QColor deux = look->couleurGradientDeux();
            if (!un.isValid() || !deux.isValid())
                return;
            // The gradient turns with the sector: as on a box for the sector
            // straight up, turned by the sector's angle from there.
            const double milieu = (m_angleDepart + m_angleArrivee) / 2;
            // With a gradient angle of 90, a sector centred on 270 gives 0 and a direction to the
            // right. One centred on 360 gives -90 and a direction downwards, so both run clockwise
            // around the fan. The minus on the sine is there because y grows downwards.
            const double angle = (look->angleGradient() - 90 + (270 - milieu)) * kPi / 180;
            const QPointF sens(std::cos(angle), -std::sin(angle));
            const QRectF rect = m_bezierPath.boundingRect();
            // Half the extent of the bounding box along the gradient's direction, so that the two
            // end colours fall on its edges or corners: a box of 200 by 100 gives 100 horizontally
            // and about 106 at 45 degrees.
            const double demi = (std::abs(rect.width() * sens.x()) + std::abs(rect.height() * sens.y())) / 2;
            QLinearGradient gradient(rect.center() - sens * demi, rect.center() + sens * demi);
            gradient.setColorAt(0, un);
            gradient.setColorAt(1, deux);
            painter.fillPath(m_bezierPath, gradient);
        }
    });
}

void KLArbreCaseIndiEventail::_drawBordure(QPainter &painter)
{
    const auto look = apparence();
    if (!look || look->typeBordure() != KLArbreCaseApparence::kTypeBordureLigne || m_bezierPath.isEmpty())
        return;
    dessinerEtape(painter, [&] {
        QPen pen(look->couleurBordure().isValid() ? look->couleurBordure() : QColor(Qt::black));
        // In Qt a width of 0 is a hairline, one pixel at any scale, not an absent border.
        pen.setWidthF(look->largeurBordure());
        painter.strokePath(m_bezierPath, pen);
    });
}

void KLArbreCaseIndiEventail::drawFrames(QPainter &painter)
{
    KLArbreFrameIndiEventail *texte = frameEventail();
    if (!texte)
        return;
    const bool ecran = drawContext().toScreen;
    dessinerEtape(painter, [&] {
        painter.save();
        // Text along the arc clips the glyphs that cross the sector's edge
        // itself; the other modes are clipped here.
        texte->setCheminSecteur(m_bezierPath, m_rayonInterieur, m_rayonExterieur);
        // The clip is intersected with the one the caller set, and the surrounding save and
        // restore keep it from reaching later drawing.
        if (texte->modeTexte() != KLArbreFrameIndiEventail::kModePeripherique)
            painter.setClipPath(m_bezierPath, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing);
        texte->setDessinEcran(ecran);
        texte->drawRect(painter, QRectF());
        painter.restore();
    });
}

// Gives the line's width in tree units, larger as the display shrinks so that the outline stays
// visible.
double KLArbreCaseIndiEventail::largeurSelection(double f, bool menuContextuel, double facteurImpression)
{
    if (menuContextuel) {
        double w = 2;
        if (f < 0.2)
            w = 13;
        else if (f < 0.3)
            w = 7;
        else if (f < 0.4)
            w = 5.5;
        // A zero, negative or non-finite print factor counts as 1. With f at 0.25 and a print
        // factor of 0.5, the width is 7 / 0.5 = 14.
        const double impression
            = std::isfinite(facteurImpression) && facteurImpression > 0 ? facteurImpression : 1;
        return w / impression;
    }
    double k = 3;
    if (f < 0.15)
        k *= 2;
    else if (f < 0.2)
        k *= 1.7;
    else if (f < 0.25)
        k *= 1.5;
    else if (f < 0.5)
        k *= 1.3;
    double w = 1.5;
    // From a factor of 0.75 up the width stays 1.5. At 0.1, k is 6 and the width is 1.5 * (1 +
    // 0.65 * 6) = 7.35.
    if (f < 0.75)
        w *= 1 + (0.75 - f) * k;
    return w;
}

void KLArbreCaseIndiEventail::_drawSelection(QPainter &painter)
{
    const KLArbreDrawContext context = drawContext();
    // The outline appears only on the live screen, never in a preview or off-screen output. It
    // does not go through dessinerEtape, so it is drawn even when the cache is in use, and
    // selecting a sector needs no new picture.
    if (!context.toScreen || context.preview || isPreview() || !(selected() || isContextualMenuVisible()))
        return;
    const double f = context.displayFactor;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(_offsetsCase());
    QPen pen;
    // The context menu takes precedence: a sector that is also selected shows the solid outline
    // alone.
    if (isContextualMenuVisible()) {
        // The context outline is solid.
        pen = QPen(couleurSelectionClicDroit());
        pen.setWidthF(largeurSelection(f, true, context.printFactor));
    } else {
        pen = QPen(QColor(Qt::red));
        pen.setWidthF(largeurSelection(f, false, context.printFactor));
        // 5 points on, 5 off, in units of the pen's width.
        const double w = pen.widthF() > 0 ? pen.widthF() : 1;
        pen.setDashPattern({ 5 / w, 5 / w });
        pen.setDashOffset(0);
    }
    painter.strokePath(m_bezierPathSelection, pen);
    painter.restore();
}

// --- Content changes ----------------------------------------------------------------------------

void KLArbreCaseIndiEventail::changeCouleurPolice(const QColor &couleur)
{
    // Without a main person nothing happens, and the caches are kept.
    if (!mainIndi())
        return;
    KLArbreCaseIndividuView::changeCouleurPolice(couleur);
    // The recorded picture still has the old text colour, so it must go before the redraw is
    // requested.
    removeCache();
    setNeedsDisplay();
}

void KLArbreCaseIndiEventail::changeAlignement(quint64 alignement)
{
    if (!mainIndi())
        return;
    KLArbreCaseIndividuView::changeAlignement(alignement);
    // Only the drawing caches are dropped here; the sector's geometry is left as it is.
    removeCache();
    setNeedsDisplay();
}
