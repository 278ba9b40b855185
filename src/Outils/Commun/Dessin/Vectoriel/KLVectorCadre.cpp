/*
 * Loads a frame model from its folder, turns a rectangle and a width into placement steps, and
 * paints the drawings at those steps. Loading fills the drawings and parameters, layoutAroundRect
 * replaces the stored steps, and drawCadre replays them without working out any geometry. A
 * parameter changed after a layout therefore moves nothing until the next layout. An edge is a
 * list whose first step scales the piece and whose later steps only move it, a shape drawSteps
 * uses to repeat a piece without rebuilding its outline.
 */
#include "KLVectorCadre.h"

#include "Arbres/Cases/KLDessin.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLParamsReader.h"
#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParser.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QCollator>
#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// How the pieces of one edge fill its span.
struct Pieces {
    int count = 0;
    double length = 0;
};

// Rounds the number of pieces up and shrinks them to fit, so the run fills the span exactly: a
// span of 101 with a nominal length of 20 gives ceil(5.05) = 6 pieces of about 16.83. Stretching
// skips the nominal length and gives one piece of 101.
Pieces piecesOfSpan(double span, double nominal, bool stretch)
{
    // A span of nothing, or one that is no number, has no pieces.
    if (!(span > 0))
        return {};
    if (stretch)
        return { 1, span };
    if (!(nominal > 0))
        return {};
    // The cap is applied while the count is still a double, so the conversion to int below stays
    // in range. Once it applies, the pieces come out longer than nominal, because the span is
    // still divided among them.
    const double count = std::min(std::ceil(span / nominal), double(KLVectorCadre::kMaxPiecesPerEdge));
    return { int(count), span / count };
}

KLVectorImageCadreParams placement(const QSizeF &scale, const QSizeF &translation)
{
    KLVectorImageCadreParams params;
    params.setScale(scale);
    params.setTranslation(translation);
    return params;
}

// The steps of one edge: the first places the piece, the others move it on.
KLVectorImageCadreParamsList edgeSteps(
    const Pieces &pieces, const QSizeF &scale, const QPointF &start, const QSizeF &step)
{
    KLVectorImageCadreParamsList steps;
    steps.reserve(pieces.count);
    // The later steps carry scale (0, 0), which changeScale reads as "keep the current scale", and
    // a move relative to the piece before, not to the start.
    for (int i = 0; i < pieces.count; ++i)
        steps.append(i == 0 ? placement(scale, QSizeF(start.x(), start.y())) : placement(QSizeF(0, 0), step));
    return steps;
}

// A step that only moves the piece on (no scale, no rotation).
bool movesOnly(const KLVectorImageCadreParams &step)
{
    // A null scale means both sides are 0. With one side at 0 the step still counts as a real
    // scale and goes through changeScale.
    return step.scale().isNull() && step.rotation() == 0;
}

// Draws the image after each step, the steps applied one after the other to
// one working copy. The moves of a run of repeated pieces are not applied to
// the paths (a new outline each, piece after piece) but to the painter: the
// piece lands at the same place.
void drawSteps(QPainter &painter, const KLVectorImage &image, const KLVectorImageCadreParamsList &steps)
{
    if (steps.isEmpty() || image.arrayBeziersPaths().isEmpty())
        return;
    // The copy starts again at scale (1, 1), so the absolute scale of the first step applies to
    // the model's own outlines, and the model can be drawn again later.
    KLVectorImage working(image);
    const QTransform base = painter.transform();
    QSizeF moved(0, 0);
    for (const KLVectorImageCadreParams &step : steps) {
        if (movesOnly(step)) {
            moved += step.translation();
        } else {
            // Moves still held by the painter are written into the paths before a scaling step,
            // since that step must act on the piece where it now stands. Moves of 18 and 18 become
            // one translation of 36, and the painter's share goes back to 0.
            if (!moved.isNull()) {
                working.changeScale(QSizeF(0, 0), moved, 0);
                moved = QSizeF(0, 0);
            }
            working.changeScale(step.scale(), step.translation(), step.rotation());
        }
        // The offset is the left factor, so it is applied before the caller's transform and is
        // measured in the caller's units. It is rebuilt from the base each time: multiplying onto
        // the painter's current transform would add the earlier moves again.
        painter.setTransform(QTransform::fromTranslate(moved.width(), moved.height()) * base);
        working.drawPaths(painter, 1);
    }
    painter.setTransform(base);
}

void drawCorner(
    QPainter &painter, const KLVectorImage &image, const std::optional<KLVectorImageCadreParams> &params)
{
    if (params)
        drawSteps(painter, image, { *params });
}

QString modelsFolder()
{
    return KLVTL_URL::pathResourcesRoot() + QLatin1Char('/')
        + KLVTL_URL::pathSubDirResourcesCadresVectoriels();
}

} // namespace

QStringList KLVectorCadre::cadresVectorielsDisponibles()
{
    return cadresVectorielsDisponiblesInFolder(modelsFolder());
}

QStringList KLVectorCadre::cadresVectorielsDisponiblesInFolder(const QString &folder)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        names.append(entry.completeBaseName());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<std::pair<QString, QString>> keyed;
    for (const QString &name : std::as_const(names))
        keyed.append({ KLStringCat::upperCaseNoDiacritic(name), name });
    // Names are compared by their folded form first, and the original spelling only decides
    // between equal keys, such as "Étoile" and "Etoile". Names that differ by case alone remain
    // equal and keep the order of the folder listing.
    std::stable_sort(keyed.begin(), keyed.end(), [&collator](const auto &a, const auto &b) {
        if (const int byFold = collator.compare(a.first, b.first))
            return byFold < 0;
        return collator.compare(a.second, b.second) < 0;
    });
    QStringList sorted;
    for (const auto &entry : std::as_const(keyed))
        sorted.append(entry.second);
    return sorted;
}

KLMenuDescription KLVectorCadre::menuCadresVectorielsDisponibles()
{
    KLMenuDescription menu;
    for (const QString &name : cadresVectorielsDisponibles()) {
        KLMenuItemDescription item;
        item.title = KLStringCat::localizedStringForKey(name);
        // The untranslated name travels with the item, as cadreVectoriel looks a model up by that
        // name and not by its title.
        item.representedObject = name;
        menu.append(item);
    }
    return menu;
}

std::optional<KLVectorCadre> KLVectorCadre::cadreVectoriel(
    const QString &motif, const QRectF &rect, double largeurCadre, bool avecCadre, bool avecFond)
{
    if (motif.isEmpty()) {
        qWarning("%s", qUtf8Printable(QStringLiteral("Le modèle de cadre n'a pas été trouvé.")));
        return std::nullopt;
    }
    // The layout is written into this local value, so frames made from the same model can surround
    // different rectangles at once.
    KLVectorCadre cadre = KLDessin::cadreVectorielByName(motif);
    cadre.layoutAroundRect(rect, largeurCadre, avecCadre, avecFond);
    return cadre;
}

QImage KLVectorCadre::previewForCadreVectoriel(const QString &motif, const QRectF &rect)
{
    // The origin stays put while the size doubles: (10, 10, 100, 50) becomes (10, 10, 200, 100).
    // Inset by 25 that is (35, 35, 150, 50), which the layout widens by 25 again to reach the
    // image's edge.
    const QRectF doubled(rect.topLeft(), rect.size() * 2);
    QImage image(doubled.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // An empty or negative size gives a null image, which a painter cannot draw on.
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    constexpr double kWidth = 25;
    const std::optional<KLVectorCadre> cadre
        = cadreVectoriel(motif, doubled.adjusted(kWidth, kWidth, -kWidth, -kWidth), kWidth, true, false);
    if (cadre) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The image starts where the rectangle does.
        painter.translate(-doubled.topLeft());
        cadre->drawCadre(painter);
    }
    return image;
}

KLVectorCadre KLVectorCadre::initWithMotif(const QString &motif)
{
    return loadFromFolder(modelsFolder() + QLatin1Char('/') + motif);
}

KLVectorCadre KLVectorCadre::loadFromFolder(const QString &folder)
{
    KLVectorCadre cadre;
    // One reader for the nine parts, in this order: what a part leaves (its
    // view box, its definitions) reaches the next.
    KLSVGtoBezierPathParser reader;
    const auto read = [&reader, &folder](const char *name) {
        return reader.loadImageSVGAtPath(
            folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".svg"));
    };
    cadre.m_imgHautGauche = read("HautGauche");
    cadre.m_imgHautDroit = read("HautDroite");
    cadre.m_imgBasDroit = read("BasDroite");
    cadre.m_imgBasGauche = read("BasGauche");
    cadre.m_imgHaut = read("Haut");
    cadre.m_imgDroite = read("Droite");
    cadre.m_imgBas = read("Bas");
    cadre.m_imgGauche = read("Gauche");
    cadre.m_imgFond = read("Fond");
    // The parameters come as separate elements, and one that does not appear keeps its default:
    // repeated pieces and a visible width of 0, which the layout treats as 1.
    KLParamsReader::forEachElement(folder + QStringLiteral("/Params.xml"),
        [&cadre](const QString &name, const QXmlStreamAttributes &attributes) {
            cadre.parserDidStartElement(name, attributes);
        });
    return cadre;
}

void KLVectorCadre::parserDidStartElement(const QString &elementName, const QXmlStreamAttributes &attributes)
{
    const QStringView value = attributes.value(QStringLiteral("value"));
    const auto is = [&elementName](const char *name) {
        return elementName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    // Each match overwrites the field, so the last of several equal elements wins. Other element
    // names are ignored.
    if (is("stretchPattern"))
        m_stretchPattern = KLParamsReader::boolValue(value);
    else if (is("patternVisibleWidth"))
        m_patternVisibleWidth = KLParamsReader::floatValue(value);
    else if (is("stretchFond"))
        m_stretchFond = KLParamsReader::intValue(value) != 0;
}

KLVectorCadre KLVectorCadre::modelCopy() const
{
    // Only the model is carried over. Both drawing flags stay false and the steps empty, so the
    // copy draws nothing until it is laid out. A field added to the model must be added here too.
    KLVectorCadre copy;
    copy.m_imgHautDroit = m_imgHautDroit;
    copy.m_imgHautGauche = m_imgHautGauche;
    copy.m_imgBasDroit = m_imgBasDroit;
    copy.m_imgBasGauche = m_imgBasGauche;
    copy.m_imgHaut = m_imgHaut;
    copy.m_imgDroite = m_imgDroite;
    copy.m_imgBas = m_imgBas;
    copy.m_imgGauche = m_imgGauche;
    copy.m_imgFond = m_imgFond;
    copy.m_stretchPattern = m_stretchPattern;
    copy.m_patternVisibleWidth = m_patternVisibleWidth;
    copy.m_stretchFond = m_stretchFond;
    return copy;
}

void KLVectorCadre::clearLayout()
{
    m_arrayImagesPatternHaut.clear();
    m_arrayImagesPatternDroit.clear();
    m_arrayImagesPatternBas.clear();
    m_arrayImagesPatternGauche.clear();
    m_arrayImagesPatternFond.clear();
    m_paramHautGauche.reset();
    m_paramHautDroit.reset();
    m_paramBasDroit.reset();
    m_paramBasGauche.reset();
}

void KLVectorCadre::layoutAroundRect(const QRectF &r, double largeurCadre, bool avecCadre, bool avecFond)
{
    // Clearing comes first because the returns below would otherwise leave the steps of an earlier
    // rectangle in place, and the background step is appended, not assigned.
    clearLayout();
    const double L = largeurCadre;
    const QRectF R = r.adjusted(-L, -L, L, L);
    const double visible = m_patternVisibleWidth > 0 ? m_patternVisibleWidth : 1;
    // For a width of 10, a visible width of 2 gives a band of 5 along the outer edge of the
    // margin, leaving 5 free next to the rectangle. A visible width of 0.5 gives 20, which reaches
    // 10 into it.
    const double B = L / visible;

    m_avecFond = avecFond;
    if (avecFond) {
        const QRectF fond = m_imgFond.viewBoxRect();
        // The check keeps the divisions below from dividing by 0. Each axis has its own factor, so
        // the background fills the rectangle without keeping its proportions: a 50 × 50 view box
        // in 200 × 100 is scaled by 4 and 2.
        if (fond.width() > 0 && fond.height() > 0)
            m_arrayImagesPatternFond.append(placement(
                QSizeF(r.width() / fond.width(), r.height() / fond.height()), QSizeF(r.x(), r.y())));
    }
    m_avecCadre = avecCadre;
    if (!avecCadre)
        return;

    // The top piece's view box gives the band; without one there is none.
    const double W = m_imgHaut.viewBoxRect().width();
    const double H = m_imgHaut.viewBoxRect().height();
    if (!(W > 0) || !(H > 0) || !std::isfinite(B))
        return;
    const double ratio = W / H;
    const double s = B / H;

    // Repeated pieces are drawn 4 % longer than their slot, and the runs
    // start one point inside the corners, so that no seam shows.
    const double k = m_stretchPattern ? 1.0 : 1.04;
    const double o = m_stretchPattern ? 0.0 : 1.0;
    // The added point makes up for the earlier start, so the slots still end where the far corner
    // begins. With r = (0, 0, 200, 100), B = 10 and a 40 × 20 top piece, the horizontal span is
    // 220 - 20 + 1 = 201: 11 pieces of about 18.27, running from x = -1 to 200.
    const Pieces vertical = piecesOfSpan(R.height() - 2 * B + o, B * ratio, m_stretchPattern);
    const Pieces horizontal = piecesOfSpan(R.width() - 2 * B + o, B * ratio, m_stretchPattern);

    const QSizeF corner(s, s);
    m_paramHautGauche = placement(corner, QSizeF(R.x(), R.y()));
    m_paramHautDroit = placement(corner, QSizeF(R.x() + R.width() - B, R.y()));
    m_paramBasDroit = placement(corner, QSizeF(R.x() + R.width() - B, R.y() + R.height() - B));
    m_paramBasGauche = placement(corner, QSizeF(R.x(), R.y() + R.height() - B));

    const QSizeF sideScale(s, vertical.length / W * k);
    const QSizeF sideStep(0, vertical.length);
    m_arrayImagesPatternGauche = edgeSteps(vertical, sideScale, QPointF(R.x(), R.y() + B - o), sideStep);
    m_arrayImagesPatternDroit
        = edgeSteps(vertical, sideScale, QPointF(R.x() + R.width() - B, R.y() + B - o), sideStep);

    // Only the length takes the 4 % and the step does not, so each piece overlaps the next. For
    // slots of 18.27 the last piece runs about 0.73 into the corner, which is drawn later and on
    // top.
    const QSizeF rowScale(horizontal.length / W * k, s);
    const QSizeF rowStep(horizontal.length, 0);
    m_arrayImagesPatternHaut = edgeSteps(horizontal, rowScale, QPointF(R.x() + B - o, R.y()), rowStep);
    m_arrayImagesPatternBas
        = edgeSteps(horizontal, rowScale, QPointF(R.x() + B - o, R.y() + R.height() - B), rowStep);
}

void KLVectorCadre::drawCadre(QPainter &painter) const
{
    if (m_avecFond && !m_arrayImagesPatternFond.isEmpty() && !m_imgFond.arrayBeziersPaths().isEmpty()) {
        KLVectorImage working(m_imgFond);
        bool clipped = false;
        for (const KLVectorImageCadreParams &step : m_arrayImagesPatternFond) {
            // Only the first clip of the steps counts.
            if (step.clipPath() && !clipped) {
                // The clip is set in the painter's coordinates, before this step's placement, and
                // stays for the steps after it. The save is matched by the single restore after
                // the loop.
                painter.save();
                painter.setClipPath(*step.clipPath(), Qt::IntersectClip);
                clipped = true;
            }
            working.changeScale(step.scale(), step.translation(), step.rotation());
            working.drawPaths(painter, 1);
        }
        if (clipped)
            painter.restore();
    }
    if (!m_avecCadre)
        return;
    drawSteps(painter, m_imgHaut, m_arrayImagesPatternHaut);
    drawSteps(painter, m_imgDroite, m_arrayImagesPatternDroit);
    drawSteps(painter, m_imgBas, m_arrayImagesPatternBas);
    drawSteps(painter, m_imgGauche, m_arrayImagesPatternGauche);
    drawCorner(painter, m_imgHautGauche, m_paramHautGauche);
    drawCorner(painter, m_imgHautDroit, m_paramHautDroit);
    drawCorner(painter, m_imgBasDroit, m_paramBasDroit);
    drawCorner(painter, m_imgBasGauche, m_paramBasGauche);
}
