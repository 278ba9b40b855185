/*
 * Paints a statistics histogram and shows a tooltip for the bar under the pointer, keeping neither
 * a scene nor bar values between calls. Painting and hit-testing both go through currentScene(),
 * which asks the data source for the bars afresh, lets the layout place everything at the widget's
 * present size and flips the result to Qt's downward y. A successful loadStats() has to come
 * first: until then the scene is not marked as drawn and nothing is painted.
 */
#include "Outils/Commun/GraphiquesStats/Fenetres/KLViewStats.h"

#include "Outils/Commun/GraphiquesStats/Fenetres/KLViewStatsDataSource.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

KLViewStats::KLViewStats(QWidget *parent)
    : QWidget(parent)
{
}

void KLViewStats::loadStats(qint64 nbColonnes, const QStringList &labelsAbscisse, qint64 maxHistogramHeight)
{
    if (m_layout.loadStats(nbColonnes, labelsAbscisse, maxHistogramHeight))
        update();
}

void KLViewStats::setHistoFrontColor(const QColor &color)
{
    m_layout.setHistoFrontColor(color);
    update();
}

QList<qint64> KLViewStats::values()
{
    QList<qint64> result;
    if (!m_dataSource)
        return result;
    for (qint64 i = 0; i < m_layout.nbColonnes(); ++i)
        result.append(m_dataSource->viewValueAtIndex(this, i));
    return result;
}

QStringList KLViewStats::barLabels()
{
    QStringList result;
    // In scale mode the layout takes the axis texts from the list given to loadStats(), so the
    // data source is not asked for labels.
    if (!m_dataSource || m_layout.modeEchelle())
        return result;
    for (qint64 i = 0; i < m_layout.nbColonnes(); ++i)
        result.append(m_dataSource->viewLabelAtIndex(this, i));
    return result;
}

KLViewStatsScene KLViewStats::currentScene()
{
    return m_layout.scene(QSizeF(size()), values(), barLabels()).flippedForQt();
}

QString KLViewStats::tooltipAt(const QPointF &point)
{
    const qsizetype bar = currentScene().barAt(point);
    if (bar < 0 || !m_dataSource)
        return QString();
    return m_dataSource->viewTooltipAtIndex(this, bar);
}

bool KLViewStats::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Each bar has its own tooltip: the one under the pointer is shown, for
    // as long as the pointer stays on that bar.
    auto *help = static_cast<QHelpEvent *>(event);
    // Kept in a variable because the tooltip area is read from it below; going through tooltipAt()
    // would build the scene a second time.
    const KLViewStatsScene scene = currentScene();
    const qsizetype bar = scene.barAt(help->pos());
    const QString text = bar >= 0 && m_dataSource ? m_dataSource->viewTooltipAtIndex(this, bar) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        // Ignoring the event lets Qt offer it to the parent widget, although this method returns
        // true.
        event->ignore();
    } else {
        QToolTip::showText(
            help->globalPos(), text, this, scene.bars.at(bar).tooltip.normalized().toAlignedRect());
    }
    return true;
}

void KLViewStats::paintEvent(QPaintEvent *)
{
    const KLViewStatsScene scene = currentScene();
    if (!scene.drawn)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_layout.mainBackGroundColor());
    painter.fillRect(scene.chart, m_layout.histoBackGroudColor());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(m_layout.darkLineColor(), 1));
    for (const QLineF &tick : scene.labelTicks)
        painter.drawLine(tick);
    painter.setPen(Qt::black);
    for (const KLViewStatsScene::Text &text : scene.texts) {
        // Texts are placed by the bottom-left corner of their box; Qt draws
        // from the baseline, a descent above that corner.
        painter.save();
        painter.setFont(text.font);
        // Moving the origin first makes the rotation turn the text about its own corner; the inner
        // save and restore keep these transforms from adding up from one text to the next.
        painter.translate(text.origin);
        // QPainter turns clockwise for positive angles while the scene counts counter-clockwise:
        // 90 becomes -90 and the text reads upward.
        painter.rotate(-text.angle);
        painter.drawText(QPointF(0, -QFontMetricsF(text.font, this).descent()), text.text);
        painter.restore();
    }
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const KLViewStatsScene::Line &line : scene.lines) {
        const bool dark = line.role == KLViewStatsScene::LineRole::Dark;
        painter.setPen(QPen(dark ? m_layout.darkLineColor() : m_layout.brightLineColor(), 1));
        painter.drawLine(line.line);
    }
    QPen outline(m_layout.histoBorderColor(), 0); // a hairline
    for (const KLViewStatsScene::Bar &bar : scene.bars) {
        // The faces are filled without a pen, which also drops the one left by the previous bar;
        // the outline then goes over the fills.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_layout.histoFrontColor());
        painter.drawPolygon(bar.front);
        painter.setBrush(m_layout.histoTopColor());
        painter.drawPolygon(bar.top);
        painter.setBrush(m_layout.histoSideColor());
        painter.drawPolygon(bar.side);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(outline);
        painter.drawPath(bar.outline);
    }
    painter.restore();
}
