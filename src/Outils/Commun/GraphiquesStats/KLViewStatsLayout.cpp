/*
 * Turns the largest bar value into a value grid, and a view size into a scene of texts, lines and
 * bars with y upward. loadStats() has to succeed before scene() gives anything to draw, and the
 * grid it computes also sets the side margin, so the plot rectangle depends on the last load.
 * scene() fixes the chart and plot rectangles first, because the methods that add texts, lines and
 * bars all measure from the plot. Bar values and bar labels are passed in for each scene and not
 * stored.
 */
#include "Outils/Commun/GraphiquesStats/KLViewStatsLayout.h"

#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLTextMeasurer.h"

#include <QFontMetricsF>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace
{

using Scene = KLViewStatsScene;

QFont dejaVuSans(qreal pointSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// The origin is left unset here: callers need the measured width to centre or right-align the text
// before they can place it.
Scene::Text measuredText(
    Scene::TextRole role, const QString &text, const QFont &font, const KLTextMeasurer &measurer)
{
    Scene::Text result;
    result.role = role;
    result.text = text;
    result.font = font;
    result.width = measurer.widthOfString(text, font);
    result.height = QFontMetricsF(font).height();
    return result;
}

// Takes the text by value, so one measured text can be placed twice, as the grid values are on
// both sides of the plot.
Scene::Text placed(Scene::Text text, qreal x, qreal y)
{
    text.origin = QPointF(x, y);
    return text;
}

} // namespace

KLViewStatsLayout::KLViewStatsLayout()
    : m_mainBackGroundColor(QColor::fromRgbF(0.85f, 0.85f, 0.85f))
    , m_histoBackGroudColor(Qt::white)
    , m_darkLineColor(Qt::black)
    , m_brightLineColor(QColor::fromRgbF(0.5f, 0.5f, 0.5f))
    , m_histoBorderColor(Qt::black)
    , m_titre(QStringLiteral("Titre"))
    , m_labelXaxis(QStringLiteral("Texte abscisses"))
    , m_labelYaxis(QStringLiteral("Texte ordonnées"))
    , m_fontTitre(dejaVuSans(14))
    , m_fontLabelsXY(dejaVuSans(12, true))
    , m_fontLineValues(dejaVuSans(11))
{
    // Goes through the setter so that the top and side colours are derived as well.
    setHistoFrontColor(QColor::fromRgbF(240 / 255.0f, 117 / 255.0f, 0));
}

void KLViewStatsLayout::setHistoFrontColor(const QColor &color)
{
    m_histoFrontColor = color;
    m_histoTopColor = KLColorCat::blendedColorWithFraction(color, 0.2f, Qt::black);
    m_histoSideColor = KLColorCat::blendedColorWithFraction(color, 0.5f, Qt::black);
}

bool KLViewStatsLayout::loadStats(
    qint64 nbColonnes, const QStringList &labelsAbscisse, qint64 maxHistogramHeight)
{
    m_arrLabelsAbscisse = labelsAbscisse;
    m_nbColonnes = nbColonnes;
    // Nine bars need ten boundary labels; an empty list passes too and gives a chart without
    // boundary texts.
    if (!labelsAbscisse.isEmpty() && labelsAbscisse.size() != nbColonnes + 1) {
        qCritical("KLViewStats: Le nombre de labels n'est pas bon (%lld labels for %lld bars)",
            static_cast<long long>(labelsAbscisse.size()), static_cast<long long>(nbColonnes));
        return false;
    }
    calculeNombreLignesWithMaxHeight(maxHistogramHeight);
    return true;
}

qint64 KLViewStatsLayout::stepForMaxHeight(qint64 maxHeight)
{
    // Bounds 10, 20, 50, 100, 200, 500 …: times 2, 2.5, 2 in turn.
    qint64 bound = 10;
    int mantissa = 1;
    // A value equal to a bound moves on to the next one. For 37 the bound goes 10, 20, 50 and the
    // step is 5; for 50 it reaches 100 and the step is 10. Zero and negative values stop at 10,
    // with a step of 1.
    while (maxHeight >= bound) {
        if (mantissa == 2) {
            // Dividing first is exact, since the bound is an even number here: 20 / 2 * 5 = 50.
            bound = bound / 2 * 5;
            mantissa = 5;
        } else {
            bound *= 2;
            mantissa = mantissa == 1 ? 2 : 1;
        }
    }
    return bound / 10;
}

void KLViewStatsLayout::calculeNombreLignesWithMaxHeight(qint64 maxHeight)
{
    // With this cap the bound in stepForMaxHeight() goes no higher than 2 * 10^18, so its doubling
    // stays within qint64.
    const qint64 v = std::min(maxHeight, kMaxGridValue);
    const qint64 step = stepForMaxHeight(v);
    const qint64 r = v % step;
    // The top line is strictly above the value. For 37 with step 5, r is 2 and the top is 40; for
    // 40, r is 0 and a whole step is added, giving 45.
    m_topLineValue = r > 0 ? v + step - r : v + step;
    // Counts the zero line: a top of 40 with step 5 gives 9 lines. At least two are kept because
    // gridLineY() and the step below divide by the number of lines less one.
    m_nbLignes = std::max<qint64>(m_topLineValue / step + 1, 2);
    m_topLineValue = std::max<qint64>(m_topLineValue, 1);
    // Makes room for the grid values on both sides, 9 units per digit: a top of 120 gives 27,
    // while 40 would give 18 and is raised to 19.
    m_margeInterieureLaterale = std::max<qreal>(9 * QString::number(m_topLineValue).size(), 19);
    m_stepValue = m_topLineValue / (m_nbLignes - 1);
}

// The y origin is the bottom margin because y goes upward. With the default margins, a 600 x 400
// view gives x 30, y 30, width 555 and height 330.
QRectF KLViewStatsLayout::chartRect(const QSizeF &size) const
{
    return QRectF(m_margeGauche, m_margeBas, size.width() - m_margeDroite - m_margeGauche,
        size.height() - m_margeBas - m_margeHaut);
}

// The grid line ends stick out on both sides, so their length is taken off twice in width but once
// in height. With a side margin of 19, the 555 x 330 chart above gives a plot at (54, 65) of 507 x
// 285.
QRectF KLViewStatsLayout::plotRect(const QSizeF &size) const
{
    const QRectF c = chartRect(size);
    const qreal t = m_longueurTraitsBoutsDeLigne;
    return QRectF(c.x() + m_margeInterieureLaterale + t, c.y() + m_margeInterieureBas + t,
        c.width() - 2 * (m_margeInterieureLaterale + t),
        c.height() - (m_margeInterieureBas + m_margeInterieureHaut + t));
}

// A slot holds a bar's front and side faces, not the gap after it. For 10 bars in a plot 507 wide:
// (507 - 5 - 8 - 72) / 10 = 42.2, of which 37.2 is the front. No bars gives 0 and avoids dividing
// by zero.
qreal KLViewStatsLayout::slotWidth(const QRectF &plot) const
{
    if (m_nbColonnes <= 0)
        return 0;
    const qreal n = qreal(m_nbColonnes);
    return (plot.width() - m_offset3DHorizontal - 2 * m_espaceAvantPremierHistogramme
               - (n - 1) * m_espaceInterHistogrammmes)
        / n;
}

// The 3D offset is kept free at the top, so that the highest line, once shifted onto the back
// wall, ends exactly at the plot's top.
qreal KLViewStatsLayout::gridLineY(const QRectF &plot, qint64 index) const
{
    return plot.y() + qreal(index) * (plot.height() - m_offset3DVertical) / qreal(m_nbLignes - 1);
}

KLViewStatsScene KLViewStatsLayout::scene(
    const QSizeF &size, const QList<qint64> &values, const QStringList &barLabels) const
{
    return scene(size, values, barLabels, KLTextMeasurer::standard());
}

KLViewStatsScene KLViewStatsLayout::scene(const QSizeF &size, const QList<qint64> &values,
    const QStringList &barLabels, const KLTextMeasurer &measurer) const
{
    Scene scene;
    scene.size = size;
    if (m_topLineValue < 1)
        return scene;
    scene.drawn = true;
    scene.chart = chartRect(size);
    scene.plot = plotRect(size);
    addTexts(scene, barLabels, measurer);
    addLines(scene);
    addBars(scene, values);
    return scene;
}

void KLViewStatsLayout::addLines(KLViewStatsScene &scene) const
{
    const QRectF &p = scene.plot;
    const qreal dx = m_offset3DHorizontal;
    const qreal dy = m_offset3DVertical;
    const qreal t = m_longueurTraitsBoutsDeLigne;
    const qreal right = p.x() + p.width();
    const qreal top = p.y() + p.height();
    const auto add = [&scene](Scene::LineRole role, qreal x1, qreal y1, qreal x2, qreal y2) {
        scene.lines.append({ QLineF(x1, y1, x2, y2), role });
    };
    using enum Scene::LineRole;
    add(Dark, p.x(), p.y() - t, p.x(), top - dy); // the value axis
    add(Bright, p.x() + dx, p.y() + dy, p.x() + dx, top); // the back wall's edges
    add(Dark, right, p.y() + dy, right, top);
    add(Dark, p.x() - t, p.y(), right - dx, p.y()); // the base
    add(Bright, right - dx, p.y(), right, p.y() + dy); // the floor's diagonal
    // Each grid line starts at the front on the left, climbs the diagonal to the back wall and
    // leaves on the right, higher by dy than it began.
    for (qint64 i = 0; i < m_nbLignes; ++i) {
        const qreal y = gridLineY(p, i);
        add(Dark, p.x() - t, y, p.x(), y);
        add(Bright, p.x(), y, p.x() + dx, y + dy);
        add(Bright, p.x() + dx, y + dy, right, y + dy);
        add(Dark, right, y + dy, right + t, y + dy);
    }
}

void KLViewStatsLayout::addBars(KLViewStatsScene &scene, const QList<qint64> &values) const
{
    const QRectF &p = scene.plot;
    const qreal dx = m_offset3DHorizontal;
    const qreal dy = m_offset3DVertical;
    const qreal s = slotWidth(p);
    const qreal b = s - dx;
    // Bars stand one unit above the base line drawn by addLines().
    const qreal y0 = p.y() + 1;
    for (qint64 i = 0; i < m_nbColonnes; ++i) {
        Scene::Bar bar;
        bar.value = i < values.size() ? values.at(i) : 0;
        // Rounded to the nearest whole point, ties to even.
        const qreal h = std::nearbyint((p.height() - dy) * qreal(bar.value) / qreal(m_topLineValue) - 1);
        // A value of 0 gives h = -1, so yt equals y0: the front face is flat and only the top face
        // shows.
        const qreal yt = y0 + h + 1;
        const qreal x0
            = p.x() + dx + m_espaceAvantPremierHistogramme + qreal(i) * (s + m_espaceInterHistogrammmes);
        // Covers the front and side faces but not the gap; a bar of value 0 still gets a height of
        // 4 with the default offset.
        bar.tooltip = QRectF(x0, y0, s, h + dy);
        bar.front = QPolygonF({ { x0, y0 }, { x0, yt }, { x0 + b, yt }, { x0 + b, y0 }, { x0, y0 } });
        bar.top = QPolygonF(
            { { x0, yt }, { x0 + dx, yt + dy }, { x0 + b + dx, yt + dy }, { x0 + b, yt }, { x0, yt } });
        bar.side = QPolygonF({ { x0 + b, yt }, { x0 + b + dx, yt + dy }, { x0 + b + dx, y0 + dy },
            { x0 + b, y0 }, { x0 + b, yt } });
        bar.outline.addPolygon(bar.front);
        bar.outline.closeSubpath();
        // Only the edges that the front face lacks are added, three for the top and two for the
        // side, so no shared edge is stroked twice.
        bar.outline.moveTo(x0, yt);
        bar.outline.lineTo(x0 + dx, yt + dy);
        bar.outline.lineTo(x0 + b + dx, yt + dy);
        bar.outline.lineTo(x0 + b, yt);
        bar.outline.moveTo(x0 + b + dx, yt + dy);
        bar.outline.lineTo(x0 + b + dx, y0 + dy);
        bar.outline.lineTo(x0 + b, y0);
        scene.bars.append(bar);
    }
}

void KLViewStatsLayout::addTexts(
    KLViewStatsScene &scene, const QStringList &barLabels, const KLTextMeasurer &measurer) const
{
    using enum Scene::TextRole;
    const QRectF &p = scene.plot;
    const qreal t = m_longueurTraitsBoutsDeLigne;
    const qreal dy = m_offset3DVertical;

    Scene::Text title = measuredText(Title, m_titre, m_fontTitre, measurer);
    scene.texts.append(placed(title, p.x() + (p.width() - title.width) / 2, scene.size.height() - 32));

    for (qint64 i = 0; i < m_nbLignes; ++i) {
        const qreal y = gridLineY(p, i);
        const Scene::Text value
            = measuredText(GridValue, QString::number(i * m_stepValue), m_fontLineValues, measurer);
        scene.texts.append(placed(value, p.x() - t - 3 - value.width, y - 6));
        // Raised by dy, because on this side the grid line ends at the back wall's height.
        scene.texts.append(placed(value, p.x() + p.width() + t + 3, y - 6 + dy));
    }

    addBarLabels(scene, barLabels, measurer);

    const Scene::Text xTitle = measuredText(XAxisTitle, m_labelXaxis, m_fontLabelsXY, measurer);
    scene.texts.append(placed(xTitle, p.x() + (p.width() - xTitle.width) / 2, 7));

    // Turned a quarter counter-clockwise about (37, 0) and drawn at
    // (u, 15) in the turned coordinates: it reads upward, centred on the
    // plot's height.
    Scene::Text yTitle = measuredText(YAxisTitle, m_labelYaxis, m_fontLabelsXY, measurer);
    yTitle.angle = 90;
    // Once turned, the text's width runs along y, so it is the width that is centred on the plot's
    // height.
    scene.texts.append(placed(yTitle, 37 - 15, p.y() + (p.height() - yTitle.width) / 2));
}

void KLViewStatsLayout::addBarLabels(
    KLViewStatsScene &scene, const QStringList &barLabels, const KLTextMeasurer &measurer) const
{
    using enum Scene::TextRole;
    const QRectF &p = scene.plot;
    const qreal t = m_longueurTraitsBoutsDeLigne;
    const qreal a = m_espaceAvantPremierHistogramme;
    const qreal g = m_espaceInterHistogrammmes;
    const qreal s = slotWidth(p);
    const qreal b = s - m_offset3DHorizontal;
    const qint64 n = std::max<qint64>(m_nbColonnes, 0);
    const auto add = [&scene](const Scene::Text &text, qreal x, qreal y) {
        if (!text.text.isEmpty())
            scene.texts.append(placed(text, x, y));
    };

    if (m_modeEchelle) {
        for (qint64 i = 0; i <= n; ++i) {
            // The first and last boundaries sit on the plot's edges and get no tick. With the
            // default spacings, g / 2 + 1 equals the 3D offset of 5, so an inner tick stands at
            // the left edge of bar i's front face.
            const qreal x = i == 0 ? p.x()
                : i == n           ? p.x() + p.width()
                                   : p.x() + a + qreal(i) * (s + g) + g / 2 + 1;
            if (i > 0 && i < n)
                scene.labelTicks.append(QLineF(x, p.y(), x, p.y() - t));
            // The list may be empty; the ticks are still drawn then.
            if (i < m_arrLabelsAbscisse.size()) {
                const Scene::Text label
                    = measuredText(AxisLabel, m_arrLabelsAbscisse.at(i), m_fontLineValues, measurer);
                add(label, x - label.width / 2, p.y() - t - label.height);
            }
        }
        return;
    }

    // One label per bar, centred under its front face; a label that would
    // run into the one before it (or is wider than its bar) is split in two
    // lines at a space or hyphen, and left out when it fits neither way.
    const KLCharacterSet separators = KLCharacterSet::fromCharacters(QStringLiteral(" -"));
    // Right end of the last label placed; the next one must start more than 5 units after it.
    qreal rightEdge = 0;
    for (qint64 i = 0; i < n; ++i) {
        const qreal centre = p.x() + a + m_offset3DHorizontal + b / 2 + qreal(i) * (s + g);
        const QString text = i < barLabels.size() ? barLabels.at(i) : QString();
        const Scene::Text label = measuredText(AxisLabel, text, m_fontLineValues, measurer);
        const qreal x = centre - label.width / 2;
        const qreal y = p.y() - t - label.height;
        bool drawn = false;
        if (rightEdge + 5 > x || label.width > b) {
            if (const auto halves = KLStringCat::splitEquallyInTwoWithCharacterSet(text, separators)) {
                const Scene::Text first = measuredText(AxisLabel, halves->at(0), m_fontLineValues, measurer);
                const Scene::Text second = measuredText(AxisLabel, halves->at(1), m_fontLineValues, measurer);
                const qreal x1 = centre - first.width / 2;
                const qreal x2 = centre - second.width / 2;
                if (x1 > rightEdge + 5 && x2 > rightEdge + 5) {
                    add(first, x1, y);
                    // The second half goes underneath: y is upward, so its height is subtracted.
                    add(second, x2, y - second.height);
                    // Both halves share a centre, so the wider one has the smaller x and this sum
                    // is its right end.
                    rightEdge = std::min(x1, x2) + std::max(first.width, second.width);
                    drawn = true;
                }
            }
        }
        // Also reached when the split failed: a label wider than its bar is still drawn whole if
        // it clears the previous one, and may then push out its neighbour's.
        if (!drawn && x > rightEdge + 5) {
            add(label, x, y);
            rightEdge = x + label.width;
        }
    }
}
