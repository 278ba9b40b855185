#include "Arbres/Cases/KLArbreTraitView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

const QString kKeyType = QStringLiteral("KLArchiver_Arbre_TraitType");
const QString kKeyStyle = QStringLiteral("KLArchiver_Arbre_TraitStyle");
const QString kKeyCouleur = QStringLiteral("KLArchiver_Arbre_TraitCouleur");
const QString kKeyEpaisseur = QStringLiteral("KLArchiver_Arbre_TraitEpaisseur");
// The key of the root object of a link model file.
const QString kKeyRoot = QStringLiteral("root");

// Attach-point codes of the boxes.
constexpr int kCoteGauche = 0;
constexpr int kCoteHaut = 1;
constexpr int kCoteDroit = 2;
constexpr int kCoteBas = 3;
constexpr int kCoteBasGauche = 4;
constexpr int kCoteBasDroit = 5;
constexpr int kCoteCoinBas = 7;

// The tree type whose rotated boxes take their links on their turned sides.
constexpr int kTypeDescendanceGroupee = 17;
// How far before the owner's attach point the line turns.
constexpr double kDecalageCoude = 15;
// Vertical gap under which the owner is close to the destination, at 100 %.
constexpr double kSeuilProximite = 10;
// The largest corner radius, and the shortest leg that allows it twice.
constexpr double kRayonMax = 20;
constexpr double kLongueurRayonMax = 40;
// The length of a dot of a dotted line, in line widths.
constexpr double kLongueurPoint = 0.001;

int intOr0(const KLKeyedArchive &archive, const QString &key)
{
    const std::optional<qint64> value = archive.decodeInteger(key);
    return value && *value >= INT_MIN && *value <= INT_MAX ? int(*value) : 0;
}

// A rotation brought into [0, 360) degrees; one that is not a number counts
// as none.
double degresNormalises(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    const double angle = std::fmod(degrees, 360.0);
    return angle < 0 ? angle + 360.0 : angle;
}

// A leg's length as the corner radius rule counts it: whole points.
double longueurJambe(double difference)
{
    return std::abs(std::trunc(difference));
}

double rayonCoins(double jambe1, double jambe2, double jambe3)
{
    const double plusCourte = std::min({ jambe1, jambe2, jambe3 });
    return plusCourte < kLongueurRayonMax ? plusCourte / 2 : kRayonMax;
}

// A segment as a subpath of its own.
void ajouterSegment(QPainterPath &path, const QPointF &from, const QPointF &to)
{
    path.moveTo(from);
    path.lineTo(to);
}

} // namespace

const QString KLArbreTraitView::kClassName = QStringLiteral("KLArbreTraitView");
const QString KLArbreTraitView::kTitreMenuTraits = QStringLiteral("Traits");

KLArbreTraitView::KLArbreTraitView(const QRectF &frame, KLArbre *arbre)
    : KLArbreCaseView(frame)
{
    setArbre(arbre);
    setSelectable(false);
}

// --- Copy and look ---------------------------------------------------------------------

std::shared_ptr<KLArbreTraitView> KLArbreTraitView::copy() const
{
    auto trait = std::make_shared<KLArbreTraitView>();
    // What every box copy carries; a link has no appearance, content or
    // frames of its own.
    copyBaseTo(*trait);

    trait->m_positionParent = m_positionParent;
    trait->m_epaisseur = m_epaisseur;
    trait->m_couleur = m_couleur;
    trait->m_typeTrait = m_typeTrait;
    trait->m_styleTrait = m_styleTrait;
    trait->m_traitPere = m_traitPere;
    return trait;
}

std::shared_ptr<KLArbreCaseView> KLArbreTraitView::copyWithZone() const
{
    return copy();
}

void KLArbreTraitView::changeTraitWithTrait(const KLArbreTraitView &trait)
{
    m_epaisseur = trait.m_epaisseur;
    m_typeTrait = trait.m_typeTrait;
    m_styleTrait = trait.m_styleTrait;
    m_couleur = trait.m_couleur;
}

void KLArbreTraitView::invalidate()
{
    KLArbreCaseView::invalidate();
    m_caseProprietaire = nullptr;
    m_caseDestination = nullptr;
    m_caseConjoint = nullptr;
}

// --- Frame -------------------------------------------------------------------------------

void KLArbreTraitView::needsUpdateRect()
{
    const QRectF o = m_caseProprietaire ? m_caseProprietaire->frame() : QRectF();
    const QRectF d = m_caseDestination ? m_caseDestination->frame() : QRectF();

    const bool vertical = isArbreVertical();
    const double centreO = vertical ? o.x() + o.width() * 0.5 : o.y() + o.height() * 0.5;
    const double centreD = vertical ? d.x() + d.width() * 0.5 : d.y() + d.height() * 0.5;
    m_positionParent = centreO > centreD ? kPositionApres
        : centreO < centreD              ? kPositionAvant
                                         : kPositionAlignee;

    const int orientation = arbre() ? arbre()->infos().orientation() : 0;
    QRectF cadre;
    switch (orientation) {
    case 0: {
        const double x = std::min(o.x(), d.x());
        cadre = QRectF(x, d.y(), std::max(o.right(), d.right()) - x, o.bottom() - d.y());
        break;
    }
    case 1:
    case 2: {
        const double y = std::min(o.y(), d.y());
        const double height = std::max(o.bottom(), d.bottom()) - y;
        cadre = orientation == 1 ? QRectF(o.x(), y, d.right() - o.x(), height)
                                 : QRectF(d.x(), y, o.right() - d.x(), height);
        break;
    }
    default:
        // No link geometry: an empty frame that no redrawn area meets.
        break;
    }
    // Boxes out of their usual order give a negative extent; the frame
    // covers the same span either way.
    setFrame(cadre.normalized());
}

// --- Points ------------------------------------------------------------------------------

std::optional<KLArbreTraitView::Points> KLArbreTraitView::linkPoints() const
{
    if (!m_caseProprietaire || !m_caseDestination)
        return std::nullopt;
    const KLArbreCaseView &owner = *m_caseProprietaire;
    const KLArbreCaseView &destination = *m_caseDestination;
    const KLArbre *tree = arbre();
    const int orientation = tree ? tree->infos().orientation() : 0;

    Points points;
    if (orientation == 1 || orientation == 2) {
        // Horizontal trees: from the parent's side that faces the child to
        // the child's, turning just before the child.
        const bool parentsADroite = orientation == 1;
        points.horizontal = true;
        points.debut = destination.pointAttache(parentsADroite ? kCoteGauche : kCoteDroit, true);
        points.fin = owner.pointAttache(parentsADroite ? kCoteDroit : kCoteGauche, true);
        points.centre
            = QPointF(points.fin.x() + (parentsADroite ? kDecalageCoude : -kDecalageCoude), points.fin.y());
        return points;
    }
    if (orientation != 0)
        return std::nullopt;

    points.debut = destination.pointAttache(kCoteBas, true);
    if (m_positionParent == kPositionAlignee) {
        points.fin = owner.pointAttache(kCoteHaut, true);
        points.centre = (points.debut + points.fin) / 2;
        return points;
    }

    const KLArbreCentrageZoom *zoom = tree ? tree->centrageZoom() : nullptr;
    const double seuil = kSeuilProximite * (zoom ? zoom->zoomFactor() : 1.0);
    if (seuil > owner.minYIfRotated() - destination.maxYIfRotated()) {
        // Close boxes: down from the parent, then sideways into the child.
        points.fin
            = owner.pointAttache(m_positionParent == kPositionApres ? kCoteBasGauche : kCoteBasDroit, true);
        points.centre = points.fin;
        return points;
    }

    int cote = kCoteHaut;
    bool autoRotate = true;
    const double rotation = degresNormalises(owner.frameCenterRotation());
    if (rotation != 0) {
        const QPointF p7 = owner.pointAttache(kCoteCoinBas, false);
        const QPointF p1 = owner.pointAttache(kCoteHaut, true);
        const QPointF p2 = owner.pointAttache(kCoteDroit, false);
        const QPointF d3 = destination.pointAttache(kCoteBas, true);
        if (m_positionParent == kPositionAvant) {
            if (p1.y() - p7.y() > 10) {
                cote = kCoteCoinBas;
                if (d3.x() > p2.x())
                    cote = kCoteDroit;
            }
        } else if (p2.y() - p7.y() >= 10) {
            autoRotate = false;
        }
    }

    if (tree && tree->infos().typeArbre() == kTypeDescendanceGroupee) {
        if (rotation == 0 || rotation > 350)
            points.fin = owner.pointAttache(kCoteHaut, false);
        else if (rotation >= 280 && rotation <= 350)
            points.fin = owner.pointAttache(kCoteCoinBas, false);
        else
            points.fin = owner.pointAttache(kCoteDroit, false);
    } else {
        points.fin = owner.pointAttache(cote, autoRotate);
    }
    // Side codes end the line straight into the side; the others turn above
    // the attach point.
    const bool surLeCote
        = cote == kCoteGauche || cote == kCoteDroit || cote == kCoteBasGauche || cote == kCoteBasDroit;
    points.centre = surLeCote ? points.fin : QPointF(points.fin.x(), points.fin.y() - kDecalageCoude);
    return points;
}

// --- Drawing -------------------------------------------------------------------------------

void KLArbreTraitView::drawRect(QPainter &painter, const QRectF &)
{
    const std::optional<Points> points = linkPoints();
    if (!points)
        return;
    drawTraitFromXDebut(painter, points->debut.x(), points->debut.y(), points->fin.x(), points->fin.y(),
        points->centre.x(), points->centre.y(), points->horizontal);
}

void KLArbreTraitView::drawTraitFromXDebut(QPainter &painter, double xDebut, double yDebut, double xFin,
    double yFin, double xCentre, double yCentre, bool horizontal) const
{
    if (!(m_epaisseur > 0))
        return;
    painter.strokePath(linkPath(xDebut, yDebut, xFin, yFin, xCentre, yCentre, horizontal), linkPen());
}

QPen KLArbreTraitView::linkPen() const
{
    // Dash patterns are in units of the line's width.
    QPen pen(m_couleur, m_epaisseur, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    switch (m_styleTrait) {
    case kStylePointille:
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // The painter draws no dash of length 0: a dot is a dash too short
        // to see, its round caps making it one line width across.
        pen.setDashPattern({ kLongueurPoint, 2 - kLongueurPoint });
        break;
    case kStyleTiretsCourts:
        pen.setDashPattern({ 1, 1 });
        break;
    case kStyleTiretsRonds:
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setDashPattern({ 2, 2 });
        break;
    case kStyleTiretsLongs:
        pen.setDashPattern({ 2, 2 });
        break;
    default:
        break;
    }
    return pen;
}

QPainterPath KLArbreTraitView::linkPath(double xDebut, double yDebut, double xFin, double yFin,
    double xCentre, double yCentre, bool horizontal) const
{
    const QPointF debut(xDebut, yDebut);
    const QPointF fin(xFin, yFin);
    double r = 0;
    QPointF p1, p2, r1, r2, r3, r4;
    if (!horizontal) {
        r = rayonCoins(
            longueurJambe(xFin - xDebut), longueurJambe(yFin - yCentre), longueurJambe(yCentre - yDebut));
        p1 = QPointF(xDebut, yCentre);
        p2 = QPointF(xFin, yCentre);
        r1 = QPointF(xDebut, yCentre > yDebut ? yCentre - r : yCentre + r);
        r2 = QPointF(xFin > xDebut ? xDebut + r : xDebut - r, yCentre);
        r3 = QPointF(xFin > xDebut ? xFin - r : xFin + r, yCentre);
        r4 = QPointF(xFin, yFin > yCentre ? yCentre + r : yCentre - r);
    } else {
        r = rayonCoins(
            longueurJambe(xFin - xCentre), longueurJambe(xCentre - xDebut), longueurJambe(yFin - yDebut));
        p1 = QPointF(xCentre, yDebut);
        p2 = QPointF(xCentre, yFin);
        r1 = QPointF(xDebut > xCentre ? xCentre + r : xCentre - r, yDebut);
        r2 = QPointF(xCentre, yFin > yDebut ? yDebut + r : yDebut - r);
        r3 = QPointF(xCentre, yFin > yDebut ? yFin - r : yFin + r);
        r4 = QPointF(xCentre > xFin ? xCentre - r : xCentre + r, yFin);
    }

    QPainterPath path;
    switch (m_typeTrait) {
    case kTypeCourbe:
        path.moveTo(debut);
        path.cubicTo(p1, p2, fin);
        break;
    case kTypeCoudeArrondi:
        ajouterSegment(path, debut, r1);
        _ajouterArcToPath(path, r1, p1, r2);
        ajouterSegment(path, r2, r3);
        _ajouterArcToPath(path, r3, p2, r4);
        ajouterSegment(path, r4, fin);
        break;
    default: {
        path.moveTo(debut);
        path.lineTo(p1);
        path.lineTo(p2);
        path.lineTo(fin);
        if (m_typeTrait == kTypeCoude) {
            QPainterPath flattened;
            for (const QPolygonF &polygon : path.toSubpathPolygons())
                flattened.addPolygon(polygon);
            path = flattened;
        }
        break;
    }
    }
    return path;
}

void KLArbreTraitView::_ajouterArcToPath(
    QPainterPath &path, const QPointF &point1, const QPointF &point2, const QPointF &point3)
{
    const QPointF &a = point1;
    const QPointF &c = point2;
    const QPointF &b = point3;
    const double rayon = std::abs(b.x() - a.x());
    const bool jambeVerticale = c.x() == a.x() && c.y() == b.y();
    const QPointF centre = jambeVerticale ? QPointF(b.x(), a.y()) : QPointF(a.x(), b.y());

    // Start angles in degrees, clockwise on screen (y downwards); every arc
    // turns a quarter clockwise. A null start point continues the subpath.
    const QPointF *depart = nullptr;
    double angleDebut = 0;
    if (jambeVerticale) {
        if (c.y() > a.y()) {
            depart = b.x() > a.x() ? &b : nullptr;
            angleDebut = b.x() > a.x() ? 90 : 0;
        } else {
            depart = b.x() > a.x() ? &a : &b;
            angleDebut = b.x() > a.x() ? 180 : -90;
        }
    } else if (c.x() > a.x()) {
        depart = b.y() > a.y() ? &a : &b;
        angleDebut = b.y() > a.y() ? -90 : 0;
    } else {
        depart = b.y() > a.y() ? &b : nullptr;
        angleDebut = b.y() > a.y() ? 180 : 90;
    }
    if (depart)
        path.moveTo(*depart);
    else if (path.elementCount() == 0)
        path.moveTo(a); // nothing to continue: start at the corner's first point
    // The painter path's angles run counter-clockwise on screen.
    path.arcTo(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon), -angleDebut, -90);
}

// --- Archive ---------------------------------------------------------------------------------

void KLArbreTraitView::encodeWithCoder(KLKeyedArchive &archive) const
{
    archive.setClassName(kClassName);
    archive.encodeInt(kKeyType, m_typeTrait);
    archive.encodeInt(kKeyStyle, m_styleTrait);
    archive.encodeColor(kKeyCouleur, m_couleur);
    archive.encodeFloat(kKeyEpaisseur, float(m_epaisseur));
}

void KLArbreTraitView::initWithCoder(const KLKeyedArchive &archive)
{
    KLArbreCaseView::initWithCoder(archive);
    m_typeTrait = intOr0(archive, kKeyType);
    m_styleTrait = intOr0(archive, kKeyStyle);
    m_couleur = archive.decodeColor(kKeyCouleur).value_or(QColor());
    m_epaisseur = archive.decodeFloat(kKeyEpaisseur).value_or(0.0F);
}

// --- Named link models -------------------------------------------------------------------------

std::shared_ptr<KLArbreTraitView> KLArbreTraitView::caseTraitWithName(const QString &)
{
    return nullptr;
}

QImage KLArbreTraitView::traitPreviewWithName(const QString &)
{
    return {};
}

QStringList KLArbreTraitView::modelesTraitsLiaisonDisponibles()
{
    return {};
}

QString KLArbreTraitView::archiveTrait(const KLArbreTraitView *, const QImage &)
{
    return QString();
}

std::shared_ptr<KLArbreTraitView> KLArbreTraitView::unarchiveTraitAtUrl(const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    // A file that is not a sound archive, or whose root is not a link, gives none.
    const KLResult<KLKeyedArchive> archive = KLKeyedArchive::readFile(path, { kClassName });
    if (!archive)
        return nullptr;
    const std::optional<KLKeyedArchive> object = archive.value().decodeObject(kKeyRoot, { kClassName });
    if (!object)
        return nullptr;
    auto trait = std::make_shared<KLArbreTraitView>();
    trait->initWithCoder(*object);
    return trait;
}

KLMenuDescription KLArbreTraitView::menuModelesTraitsDisponibles()
{
    // A null entry separates the built-in models, shown by their localised
    // texts, from the user's, shown as they are named.
    const QStringList modeles = modelesTraitsLiaisonDisponibles();
    const auto premierNul
        = std::find_if(modeles.cbegin(), modeles.cend(), [](const QString &m) { return m.isNull(); });
    const qsizetype separateur = premierNul == modeles.cend() ? -1 : premierNul - modeles.cbegin();
    KLMenuDescription menu;
    for (qsizetype i = 0; i < modeles.size(); ++i) {
        const QString &modele = modeles.at(i);
        if (modele.isNull()) {
            menu.append(KLMenuItemDescription::separator());
            continue;
        }
        KLMenuItemDescription item;
        item.title = separateur < 0 || i < separateur ? KLStringCat::localizedStringForKey(modele) : modele;
        item.representedObject = modele;
        menu.append(item);
    }
    return menu;
}
