/*
 * Lays out and draws a person's text lines inside a ring sector, along the rays, straight across
 * the sector, or curved round the centre. changeCoordonneesWithCenterPoint stores the sector less
 * its margins, calculeTailleChampsPourArbreEventail then gives the fields their sizes and angles
 * for one mode, and drawRect paints from those results, so the calls must come in that order. The
 * sector's own angles are in degrees and a field's angle in radians; both grow clockwise on a
 * painter whose y runs downwards, with 270 degrees straight up. Text too small to read on screen
 * is replaced by plain strokes.
 */
#include "Arbres/Cases/Frame/KLArbreFrameIndiEventail.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseView.h"
#include "Outils/Categories/KLAttributedStringCat.h"
#include "Outils/Categories/KLStringCatFit.h"
#include "Outils/Categories/KLTextBlock.h"
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPathCat.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

const QString KLArbreFrameIndiEventail::kClassName = QStringLiteral("KLArbreFrameIndiEventail");

namespace
{

using Champ = KLArbreFrameContenuChamp;

constexpr double kPi = 3.141592653589793;
constexpr double kHauteurSeparateur = 15;
constexpr double kEpaisseurSeparateur = 0.5;

// These are the stored alignment codes. Code 3, justified, appears only in alignementQt; the other
// helpers pass it through unchanged.
constexpr quint64 kAlignGauche = 0;
constexpr quint64 kAlignDroite = 1;
constexpr quint64 kAlignCentre = 2;

double rad(double degres)
{
    return degres * kPi / 180;
}

double deg(double radians)
{
    return radians * 180 / kPi;
}

// With y downwards, centre (100, 100), radius 50 and angle 3π/2 give (100, 50), the point straight
// above the centre.
QPointF surCercle(const QPointF &centre, double rayon, double angleRad)
{
    return { centre.x() + rayon * std::cos(angleRad), centre.y() + rayon * std::sin(angleRad) };
}

// A field without attributes, without a colour or with an invalid colour is drawn in black.
QColor couleurTexte(const Champ &champ)
{
    const auto &attributs = champ.attributsChamp();
    return attributs && attributs->couleur && attributs->couleur->isValid() ? *attributs->couleur
                                                                            : QColor(Qt::black);
}

// The field's colour at half opacity, black when it has none.
QColor couleurLigne(const Champ &champ)
{
    const auto &attributs = champ.attributsChamp();
    if (!attributs || !attributs->couleur || !attributs->couleur->isValid())
        return QColor(Qt::black);
    QColor couleur = *attributs->couleur;
    // Replaces the colour's own alpha rather than scaling it. The black returned above stays fully
    // opaque.
    couleur.setAlphaF(0.5f);
    return couleur;
}

quint64 alignementDe(const Champ &champ)
{
    const auto &attributs = champ.attributsChamp();
    return attributs && attributs->alignement ? *attributs->alignement : kAlignGauche;
}

// Centred and justified text look the same from both ends, so their codes come back as they are.
quint64 inverseGaucheDroite(quint64 alignement)
{
    if (alignement == kAlignGauche)
        return kAlignDroite;
    if (alignement == kAlignDroite)
        return kAlignGauche;
    return alignement;
}

Qt::Alignment alignementQt(quint64 code)
{
    switch (code) {
    case kAlignDroite:
        return Qt::AlignRight;
    case kAlignCentre:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

// A factor of zero or less counts as unset and gives the full width.
double facteurSeparateur(const Champ &champ)
{
    return champ.separatorWidthFactor() > 0 ? champ.separatorWidthFactor() : 1;
}

// Takes the start and the sweep in degrees and hands the path builder a start and an end.
void strokeArc(QPainter &painter, const QPointF &centre, double rayon, double debut, double balayage,
    const QColor &couleur, double largeur)
{
    QPainterPath arc;
    KLBezierPathCat::appendArc(arc, centre, rayon, debut, debut + balayage, true);
    QPen pen(couleur);
    pen.setWidthF(largeur);
    // Flat caps end the stroke exactly at the two angles; Qt's default square cap would run past
    // them by half the line width.
    pen.setCapStyle(Qt::FlatCap);
    painter.strokePath(arc, pen);
}

} // namespace

KLArbreFrameIndiEventail::KLArbreFrameIndiEventail(
    const QRectF &frame, const std::shared_ptr<KLIndividuArbre> &individu)
    : KLArbreFrameIndividu(frame, individu)
{
}

KLArbreFrameIndiEventail::~KLArbreFrameIndiEventail() = default;

std::shared_ptr<KLArbreFrameView> KLArbreFrameIndiEventail::copy() const
{
    auto made = std::make_shared<KLArbreFrameIndiEventail>();
    copyIndividuTo(*made);
    return made;
}

// Null fields are left out here, so the loops over this list dereference without testing. The list
// can therefore be shorter than nombreChamps, and it is empty without a content.
QList<std::shared_ptr<Champ>> KLArbreFrameIndiEventail::champs() const
{
    QList<std::shared_ptr<Champ>> list;
    if (!contenu())
        return list;
    const qsizetype n = contenu()->nombreChamps();
    list.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (auto champ = contenu()->champAtIndex(i))
            list.append(champ);
    }
    return list;
}

// --- Sector and sizing ----------------------------------------------------------------------

void KLArbreFrameIndiEventail::changeCoordonneesWithCenterPoint(const QPointF &centre, double angleDebut,
    double angleFin, double rayonInterieur, double rayonExterieur, double largeurInterieure,
    double largeurExterieure, bool isCasePC)
{
    // The margins must be set before the lines below read them back. With a margin of 2, radii of
    // 50 and 100 become 52 and 98, and a width of 40 becomes 36.
    setLeftMargin(kMargeTexte);
    setRightMargin(kMargeTexte);
    setTopMargin(kMargeTexte);
    setBottomMargin(kMargeTexte);
    m_rayonExterieur = rayonExterieur - topMargin();
    m_rayonInterieur = rayonInterieur + bottomMargin();
    m_largeurInterieureDisponible = largeurInterieure - leftMargin() - rightMargin();
    m_largeurExterieureDisponible = largeurExterieure - leftMargin() - rightMargin();
    m_centerPoint = centre;
    m_angleDebut = angleDebut;
    m_angleFin = angleFin;
    m_isFramePC = isCasePC;
    // Sectors at or right of straight up read outwards from the centre.
    m_drawTextFromCenter = angleFin < 90 || angleDebut >= 270;
}

// Looks for the line-spacing factor in order: the one already held, the box content's, then the
// base class's.
void KLArbreFrameIndiEventail::_loadFacteurInterligne()
{
    if (facteurInterligne() > 0)
        return;
    if (caseContenu() && caseContenu()->facteurInterligne() > 0)
        setFacteurInterligne(caseContenu()->facteurInterligne());
    else
        KLArbreFrameIndividu::_loadFacteurInterligne();
}

// Measures the fields and sums their heights first, since the three mode methods place the stack
// from that total.
void KLArbreFrameIndiEventail::calculeTailleChampsPourArbreEventail(int mode)
{
    m_modeTexte = mode;
    m_hauteurTotaleChamps = 0;
    // Zero makes the loader look the factor up again; with the old positive value it would return
    // at once and miss a change in the box content.
    setFacteurInterligne(0);
    _loadFacteurInterligne();
    m_maxHauteurChamp = 0;
    const double f = facteurInterligne();
    const double hauteur = m_rayonExterieur - m_rayonInterieur;
    for (const auto &champ : champs()) {
        QSizeF taille = champ->champTexteSize();
        // A radial line runs along the ray, so its room is the depth of the ring, not its measured
        // text width.
        if (mode == kModeRadial)
            taille.setWidth(hauteur);
        champ->setSizeChamp(taille);
        // The total includes the spacing factor and the maximum does not: heights 10 and 20 with a
        // factor of 1.2 give a total of 36 and a maximum of 20.
        m_hauteurTotaleChamps += taille.height() * f;
        m_maxHauteurChamp = std::max(m_maxHauteurChamp, taille.height());
    }
    if (mode == kModePeripherique)
        _calculeTailleChampsModePeripherique();
    else if (mode == kModeTangent)
        _calculeTailleChampsModeTangent();
    else
        _calculeTailleChampsModeRadial();
}

// Gives the lines their angles so that the stack is centred on the middle of the sector and reads
// from top to bottom on both sides of the tree.
void KLArbreFrameIndiEventail::_calculeTailleChampsModeRadial()
{
    const auto list = champs();
    const double milieu = (m_angleDebut + m_angleFin) / 2;
    // A single line goes on the bisector whatever its height: a sector from 30 to 60 degrees puts
    // it at 45.
    if (list.size() == 1) {
        list.first()->setAngleRad(rad(milieu));
        return;
    }
    // The radius is a divisor below, so zero or less stops here and leaves the angles as they
    // were.
    if (list.isEmpty() || m_rayonInterieur <= 0)
        return;
    // The lines are spaced where they come closest: at the inner rim of a
    // ring. The root's sector has no inner rim: its text area reaches the
    // margin around the centre, where a few points would spread the lines
    // over whole turns. Its lines end, and are spaced, where they fill the
    // sector side by side, but no farther out than half its radius; closer
    // in than that, the stack is kept within the sector.
    const double ouverture = m_angleFin - m_angleDebut;
    double rayon = m_rayonInterieur;
    if (m_isFramePC && ouverture > 0) {
        // An arc is radius times angle, so this is the radius where the opening is exactly as long
        // as the stack: height 50 in 90 degrees gives about 31.8. The inner max keeps the upper
        // bound from falling below the lower one, which std::clamp requires.
        rayon = std::clamp(m_hauteurTotaleChamps / rad(ouverture), m_rayonInterieur,
            std::max(m_rayonInterieur, m_rayonExterieur / 2));
        for (const auto &champ : list)
            champ->setSizeChamp(QSizeF(m_rayonExterieur - rayon, champ->sizeChamp().height()));
    }
    const double f = facteurInterligne();
    const double circonference = 2 * kPi * rayon;
    // The angle in degrees that the stack covers at this radius: a total of 30 at radius 100
    // covers about 17.2 degrees.
    double s = m_hauteurTotaleChamps / circonference * 360;
    double resserrement = 1;
    if (m_isFramePC && s > ouverture && s > 0) {
        // The same ratio shrinks the steps below, or the lines would still overrun the opening:
        // 120 degrees of text in an opening of 90 gives 0.75.
        resserrement = ouverture / s;
        s = ouverture;
    }
    // Growing angles go down the screen on the right of the centre and up on the left.
    // Inward-reading text therefore starts at the larger angle and steps back, which keeps the
    // first line on top.
    const double sens = m_drawTextFromCenter ? 1 : -1;
    double cur = rad(m_drawTextFromCenter ? milieu - s / 2 : milieu + s / 2);
    bool premier = true;
    for (const auto &champ : list) {
        const double dA = champ->sizeChamp().height() * f / rayon * resserrement;
        if (premier) {
            // A line is drawn centred on its angle, so the first one moves in by 0.4 of its step
            // instead of sitting on the edge. With height 10, factor 1 and radius 100 the step is
            // 0.1 radian: the first line is 0.04 in and the second 0.14.
            cur += sens * dA / 2.5;
            premier = false;
        }
        champ->setAngleRad(cur);
        cur += sens * dA;
    }
}

// Places the lines as a stack measured by y, the depth below the outer radius, and gives each the
// width the sector offers at that depth.
void KLArbreFrameIndiEventail::_calculeTailleChampsModeTangent()
{
    const double f = facteurInterligne();
    const double H = m_rayonExterieur - m_rayonInterieur;
    const double dW = m_largeurExterieureDisponible - m_largeurInterieureDisponible;
    const double milieu = rad((m_angleDebut + m_angleFin) / 2);
    double heff = H;
    double y = 0;
    if (m_isFramePC) {
        // A start angle below 180 lies under the centre, so the sector reaches lower than its
        // radius. From 150 degrees, with H 100 and a bottom margin of 2, the depth grows by 102
        // times 0.5, to 151.
        if (m_angleDebut < 180)
            heff += (heff + bottomMargin()) * std::sin(rad(m_angleDebut));
        // The root's stack rests on the bottom: with a depth of 151, a total of 60 and a margin of
        // 2 the first line starts at 89.
        y = heff - m_hauteurTotaleChamps - bottomMargin();
    } else {
        // Other sectors centre the stack; a stack taller than the ring gives a negative start.
        y = (H - m_hauteurTotaleChamps) / 2;
    }
    // drawRect starts from this same depth; if the two differed, the widths would belong to other
    // positions than the ones drawn.
    m_yPremierChamp = y;
    for (const auto &champ : champs()) {
        const double h = champ->sizeChamp().height();
        double w = 0;
        if (m_isFramePC) {
            // The distance from the centre, taken at depth H, to a line's near edge. With H 100, y
            // 40 and height 20 it is 40, so the chord is about 183.3, widened by 5 percent to
            // about 192.5.
            const double d = y > H ? y - H : H - (y + h);
            // A line beyond the circle has no chord.
            w = std::abs(d) > H ? 0 : 2 * std::sqrt(H * H - d * d) * 1.05;
        } else {
            // Interpolates from the outer width at depth 0 to the inner width at full depth:
            // widths of 100 and 60 give 80 halfway. A zero depth would divide by zero, hence the
            // inner width.
            w = heff != 0 ? m_largeurInterieureDisponible + (1 - y / heff) * dW
                          : m_largeurInterieureDisponible;
        }
        // Margins larger than the sector can make the width negative, so it stops at zero.
        champ->setSizeChamp(QSizeF(std::max(0.0, w), h));
        y += h * f;
        champ->setAngleRad(milieu);
    }
}

// Gives each line the length of its arc, which shortens as the lines move in towards the centre.
void KLArbreFrameIndiEventail::_calculeTailleChampsModePeripherique()
{
    // Created once and then reused for each field. _drawTextePeripherique draws nothing without
    // it, so this sizing has to run before the drawing.
    if (!m_layout) {
        m_layout = std::make_unique<QTextLayout>();
        m_layout->setCacheEnabled(true);
    }
    const double f = facteurInterligne();
    const double H = m_rayonExterieur - m_rayonInterieur;
    const double span = m_angleFin - m_angleDebut;
    double y = m_isFramePC ? 0 : (H - m_hauteurTotaleChamps) / 2;
    for (const auto &champ : champs()) {
        const double h = champ->sizeChamp().height();
        if (y == 0 && !m_isFramePC)
            y += h * f;
        y += h * f;
        const double rho = m_rayonExterieur - y;
        // Arc length at the line's radius, less the left margin and 2 more: radius 100 over 90
        // degrees gives about 157.1 before the deduction.
        const double largeur = 2 * kPi * rho * span / 360 - (leftMargin() + 2);
        champ->setSizeChamp(QSizeF(largeur, h));
    }
}

// --- Drawing ------------------------------------------------------------------------------

double KLArbreFrameIndiEventail::zoomCourant() const
{
    // Without a tree or its zoom object the text counts as shown at full size.
    const KLArbre *tree = arbre();
    if (!tree || !tree->centrageZoom())
        return 1;
    const double z = tree->infos().usesScaleUnitSquareToSize() ? tree->centrageZoom()->scale()
                                                               : tree->centrageZoom()->zoomFactor();
    // Zero, negative, infinite or NaN zooms become 1, since the result scales both the legibility
    // test and the stroke widths.
    return std::isfinite(z) && z > 0 ? z : 1;
}

// Judged on the tallest line, so all lines of the frame change to strokes together. When
// m_dessinEcran is false the real text is drawn at any zoom.
bool KLArbreFrameIndiEventail::isTextePetit() const
{
    return m_dessinEcran && m_maxHauteurChamp * zoomCourant() < kHauteurLisible;
}

// Expects a painter already moved and turned so that the line runs along the x axis. The reference
// is the line's left end at mid-height.
void KLArbreFrameIndiEventail::drawTexteDroit(
    QPainter &painter, const Champ &champ, const QPointF &reference, bool miroir, bool petit, double z) const
{
    const QSizeF taille = champ.sizeChamp();
    const double W = taille.width();
    const double h = taille.height();
    const auto &attributs = champ.attributsChamp();
    // Tested before the empty-text check, so a separator that holds no text is still drawn.
    if (champ.isSeparator()) {
        const double fs = facteurSeparateur(champ);
        // Shortens the rule evenly at both ends: width 100 with a factor of 0.5 runs from 25 to
        // 75.
        const double x0 = reference.x() + (W - W * fs) / 2;
        QPen pen(couleurTexte(champ));
        pen.setWidthF(kEpaisseurSeparateur);
        painter.setPen(pen);
        painter.drawLine(QPointF(x0, 0), QPointF(x0 + W * fs, 0));
        return;
    }
    if (champ.texteStringValue().isEmpty())
        return;
    if (petit) {
        // The stroke's size is derived from the font's point size, so without a font there is
        // nothing to draw.
        if (!attributs || !attributs->police)
            return;
        const quint64 a = inverseGaucheDroite(alignementDe(champ));
        const KLBezierPath ligne = KLArbreCaseView::replacementLineForTextSize(
            attributs->police->pointSizeF() * z, W, champ.longueurTexte(), unsigned(a), reference);
        QPen pen(couleurLigne(champ));
        pen.setWidthF(ligne.lineWidth());
        pen.setCapStyle(Qt::FlatCap);
        painter.strokePath(ligne.path(), pen);
        return;
    }
    // In mirrored lines x runs from the outer rim towards the centre. Exchanging left and right
    // keeps left-aligned text next to the inner rim, as on the other side of the tree.
    quint64 alignement = alignementDe(champ);
    if (miroir && attributs && attributs->alignement)
        alignement = inverseGaucheDroite(alignement);
    KLTextBlock bloc(painter.device());
    if (const auto *plain = std::get_if<QString>(&champ.texte())) {
        const QFont police = attributs ? attributs->policeDessin() : QFont();
        bloc.setText(*plain, police, couleurTexte(champ), alignementQt(alignement));
    } else {
        // Attributed text carries its own fonts and colours, so only the alignment comes from the
        // field.
        bloc.setText(std::get<KLAttributedString>(champ.texte()), alignementQt(alignement));
    }
    bloc.setSize(QSizeF(W, h));
    bloc.setTruncatesLastLine(true);
    // Moves the block up by half its height, which centres it on the ray or circle the painter was
    // placed on.
    bloc.draw(painter, QPointF(reference.x(), reference.y() - h / 2));
}

// Sends curved text to its own method and, for the other modes, prepares the painter for each
// field before drawTexteDroit draws it.
void KLArbreFrameIndiEventail::drawRect(QPainter &painter, const QRectF &)
{
    _loadFacteurInterligne();
    if (m_modeTexte == kModePeripherique) {
        _drawTextePeripherique(painter);
        return;
    }
    const double f = facteurInterligne();
    const bool petit = isTextePetit();
    const double z = zoomCourant();
    double y = m_rayonExterieur - m_yPremierChamp;
    for (const auto &champ : champs()) {
        const QSizeF taille = champ->sizeChamp();
        const double theta = champ->angleRad();
        // Each field is placed from the frame's own coordinates; without the save and restore the
        // turns would add up from line to line.
        painter.save();
        QPointF reference(0, 0);
        bool miroir = false;
        if (m_modeTexte != kModeRadial) {
            // Steps inwards before drawing, so the line's middle lies on the radius reached: from
            // 90, two lines of height 20 with factor 1 are centred on 70 and 50.
            y -= taille.height() * f;
            painter.translate(surCercle(m_centerPoint, y, theta));
            // The turn is zero straight up, where text is level, and 30 degrees clockwise at 300
            // degrees. The shift that follows centres the line on the bisector.
            painter.rotate(deg(theta - 3 * kPi / 2));
            painter.translate(-taille.width() / 2, 0);
        } else if (!m_drawTextFromCenter || petit) {
            // The origin is on the outer rim and x points to the centre. At 180 degrees the turn
            // is a full circle, so the text stands upright on the left side. Small strokes use
            // this placement on both sides.
            painter.translate(surCercle(m_centerPoint, m_rayonExterieur, theta));
            painter.rotate(deg(theta + kPi));
            miroir = true;
        } else {
            // Here x points away from the centre and the line starts at the inner radius.
            painter.translate(m_centerPoint);
            painter.rotate(deg(theta));
            reference = QPointF(m_rayonInterieur, 0);
        }
        drawTexteDroit(painter, *champ, reference, miroir, petit, z);
        painter.restore();
    }
}

// Bends each line round the centre by placing its glyphs one at a time, working inwards from the
// outer radius.
void KLArbreFrameIndiEventail::_drawTextePeripherique(QPainter &painter)
{
    if (!m_layout)
        return;
    const double f = facteurInterligne();
    const double span = m_angleFin - m_angleDebut;
    const double a0 = rad(m_angleDebut);
    const double finRad = rad(m_angleFin);
    // The same offset as in the sizing: the root's stack starts at the outer edge and the others
    // are centred in the ring.
    const double o = m_isFramePC ? 0 : (m_rayonExterieur - m_rayonInterieur - m_hauteurTotaleChamps) / 2;
    double r = m_rayonExterieur - o;
    const bool petit = isTextePetit();
    const double z = zoomCourant();
    // Glyph transforms are built from this copy rather than from the painter's current state, so
    // one glyph's turn does not carry into the next.
    const QTransform base = painter.transform();
    painter.save();
    bool clipPose = false;

    for (const auto &champ : champs()) {
        const QSizeF taille = champ->sizeChamp();
        const double W = taille.width();
        // Done before any continue below, so an empty or skipped field still takes up its place in
        // the stack.
        r -= taille.height() * f;
        const auto &attributs = champ->attributsChamp();
        // Separators and strokes run at half this height above the line's base. A field without a
        // point size counts as 15 high.
        const double p = (champ->pointSize() > 0 ? champ->pointSize() : kHauteurSeparateur) * f;

        if (champ->isSeparator()) {
            const double fs = facteurSeparateur(*champ);
            // A shortened separator stays centred: a span of 40 degrees with a factor of 0.5
            // starts 10 degrees in and covers 20. Factors of 1 or more stop at the full span.
            if (fs < 1)
                strokeArc(painter, m_centerPoint, r + p / 2, m_angleDebut + (span - span * fs) / 2, span * fs,
                    couleurTexte(*champ), kEpaisseurSeparateur);
            else
                strokeArc(painter, m_centerPoint, r + p / 2, m_angleDebut, span, couleurTexte(*champ),
                    kEpaisseurSeparateur);
            continue;
        }
        if (champ->texteStringValue().isEmpty())
            continue;
        if (petit) {
            if (!attributs || !attributs->police)
                continue;
            const quint64 a = alignementDe(*champ);
            // The share of the line the text would fill. Length 30 in width 120 gives a quarter,
            // so 10 degrees of a span of 40, starting 15 degrees in when centred and 30 when
            // right-aligned. A width of zero or less takes the whole span.
            const double ratio = W > 0 ? std::min(1.0, champ->longueurTexte() / W) : 1.0;
            double debut = m_angleDebut;
            double balayage = span;
            if (ratio < 1) {
                balayage = span * ratio;
                if (a == kAlignCentre)
                    debut = m_angleDebut + (span - balayage) / 2;
                else if (a == kAlignDroite)
                    debut = m_angleFin - balayage;
            }
            // The stroke thickness follows the size on screen: 12 points at zoom 0.25 give 2.
            strokeArc(painter, m_centerPoint, r + p / 2, debut, balayage, couleurLigne(*champ),
                attributs->police->pointSizeF() * z / 1.5);
            continue;
        }

        // The text cut to the line's length, then laid out on one line.
        KLAttributedString texte;
        if (const auto *plain = std::get_if<QString>(&champ->texte())) {
            const QFont police = attributs ? attributs->policeDessin() : QFont();
            const QString coupe = KLStringCat::stringByTruncatingToWidth(*plain, W, police);
            // The field's format goes with the plain text because the glyph loop below takes its
            // colours from the format ranges.
            texte = KLAttributedString(coupe, attributs ? attributs->format() : QTextCharFormat());
            m_layout->setFont(police);
        } else {
            texte = KLAttributedStringCat::stringByTruncatingToWidth(
                std::get<KLAttributedString>(champ->texte()), W);
            m_layout->setFont(attributs ? attributs->policeDessin() : QFont());
        }
        // Glyphs turned on the circle are drawn from their outlines: without
        // hinting, as the design metrics lay them out.
        QFont policeLayout = m_layout->font();
        policeLayout.setHintingPreference(QFont::PreferNoHinting);
        m_layout->setFont(policeLayout);
        QList<QTextLayout::FormatRange> formats = texte.formats();
        // A range that sets font properties can override the layout's font, so the hinting
        // preference is repeated there. Ranges without any of them inherit it.
        for (auto &format : formats) {
            if (format.format.hasProperty(QTextFormat::FontHintingPreference)
                || format.format.hasProperty(QTextFormat::FontFamilies)
                || format.format.hasProperty(QTextFormat::FontPointSize))
                format.format.setFontHintingPreference(QFont::PreferNoHinting);
        }
        m_layout->setText(texte.string());
        m_layout->setFormats(formats);
        QTextOption option;
        option.setUseDesignMetrics(true);
        // One createLine call must take in the whole text; with wrapping, the part after a break
        // would not be laid out.
        option.setWrapMode(QTextOption::NoWrap);
        m_layout->setTextOption(option);
        m_layout->beginLayout();
        QTextLine ligne = m_layout->createLine();
        if (ligne.isValid())
            ligne.setLineWidth(std::max(1.0, W));
        // Closed before the validity test, so that skipping this field does not leave the shared
        // layout open for the next one.
        m_layout->endLayout();
        if (!ligne.isValid())
            continue;
        const QSizeF utilise(ligne.naturalTextWidth(), ligne.height());
        // No glyph is wider than its line is high, italics aside.
        const double hauteurGlyphe = 1.5 * utilise.height();

        double A = a0;
        const quint64 a = alignementDe(*champ);
        if (a != kAlignGauche) {
            // Length of the line's arc at its base, in the same units as the text width. At radius
            // 100 over 90 degrees it is about 157.1; text 78.5 wide fills half, so it starts 45
            // degrees in when right-aligned and 22.5 when centred. Text that fills the arc starts
            // at the sector's edge.
            const double arc = r * 2 * kPi / 360 * span;
            const double q = arc > 0 ? std::min(1.0, utilise.width() / arc) : 1.0;
            if (q < 1) {
                if (a == kAlignDroite)
                    A += rad(span) * (1 - q);
                else if (a == kAlignCentre)
                    A += rad(span) * (1 - q) / 2;
            }
        }

        // Each run of one format takes its colour; the glyphs are set one by
        // one, upright on the circle through their own baseline point.
        QList<QTextLayout::FormatRange> plages = texte.formats();
        // Text without any format range still needs one pass of the loop below; this range covers
        // all of it and is drawn in black.
        if (plages.isEmpty())
            plages.append({ 0, int(texte.length()), QTextCharFormat() });
        for (const auto &plage : plages) {
            const QColor couleur = plage.format.hasProperty(QTextFormat::ForegroundBrush)
                ? plage.format.foreground().color()
                : QColor(Qt::black);
            const QList<QGlyphRun> runs = m_layout->glyphRuns(plage.start, plage.length);
            if (runs.isEmpty())
                continue;
            painter.setPen(couleur);
            for (const QGlyphRun &run : runs) {
                const QList<quint32> glyphes = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                // The copy keeps the run's font; only its glyph and position are replaced for each
                // drawing.
                QGlyphRun seul = run;
                const QRawFont police = run.rawFont();
                const QList<QPointF> avances = police.advancesForGlyphIndexes(glyphes);
                const double ascent = police.ascent();
                const double descent = police.descent();
                for (qsizetype i = 0; i < glyphes.size() && i < positions.size(); ++i) {
                    const double lx = positions.at(i).x();
                    const double ly = positions.at(i).y();
                    // The line's bottom lies on r, and ly counts down from its top to the
                    // baseline. With r 100, height 20 and ly 15 the baseline is at radius 105; a
                    // raised glyph has a smaller ly and lands farther out.
                    const double rayon = r + utilise.height() - ly;
                    // The radius divides below, and at or past the centre there is no circle left
                    // to stand on.
                    if (rayon <= 0)
                        continue;
                    // Turns a distance along the line into an angle at the glyph's own radius: 21
                    // at radius 105 is 0.2 radian.
                    const double theta = A + lx / rayon;
                    // A glyph wholly past either end of the sector would be
                    // clipped away: it is not drawn at all.
                    if (theta > finRad || theta + hauteurGlyphe / rayon < a0)
                        continue;
                    // The glyph alone, turned upright on the circle through
                    // its own baseline point.
                    seul.setGlyphIndexes({ glyphes.at(i) });
                    // The transform does all the placing, so the glyph's layout position must not
                    // be added a second time.
                    seul.setPositions({ QPointF(0, 0) });
                    // Glyphs wholly inside the sector need no clip.
                    const double avance = i < avances.size() ? avances.at(i).x() : hauteurGlyphe;
                    // Without a sector path there is nothing to clip to, so each glyph counts as
                    // inside. Otherwise both ends of its advance and its font's ascent and descent
                    // must fit within the sector.
                    const bool dedans = m_cheminSecteur.isEmpty()
                        || (theta >= a0 && theta + avance / rayon <= finRad
                            && rayon + ascent <= m_rayonSecteurExterieur
                            && rayon - descent >= m_rayonSecteurInterieur);
                    if (!dedans && !clipPose) {
                        // From the first glyph that crosses the edge on,
                        // the drawing keeps to the sector.
                        painter.setTransform(base);
                        // The path is read in the painter's current coordinates, so the transform
                        // goes back to the base first; a previous glyph's turn would rotate the
                        // clip. Intersecting keeps a clip set by the caller.
                        painter.setClipPath(m_cheminSecteur, Qt::IntersectClip);
                        clipPose = true;
                    }
                    QTransform transform = base;
                    transform.translate(m_centerPoint.x() + rayon * std::cos(theta),
                        m_centerPoint.y() + rayon * std::sin(theta));
                    // The same turn as for straight lines across the sector: zero at the top, so
                    // the glyph's foot points to the centre.
                    transform.rotate(deg(theta - 3 * kPi / 2));
                    painter.setTransform(transform);
                    painter.drawGlyphRun(QPointF(0, 0), seul);
                }
            }
            // Separators and strokes of the following fields are drawn in the frame's coordinates,
            // not in those of the last glyph.
            painter.setTransform(base);
        }
    }
    // Also removes the sector clip and the pen, so neither reaches whatever is painted next.
    painter.restore();
}
