#pragma once

#include "Outils/Commun/GraphiquesStats/KLViewStatsLayout.h"

#include <QWidget>

class KLViewStatsDataSource;

// The statistics histogram of the dictionaries: title, value grid on a
// pseudo-3D back wall, one box-like bar per period, labels under the axis,
// axis titles and a tooltip on every bar. The geometry is decided by
// KLViewStatsLayout; this widget asks its data source for the bars' values,
// labels and tooltips and paints.
//
// Typical use: set the data source, the colours, the scale mode and the axis
// titles once; then, for each entry shown, set the title and load the stats.
class KLViewStats : public QWidget
{
    Q_OBJECT
public:
    explicit KLViewStats(QWidget *parent = nullptr);

    // Stores the bar count and the labels (one more than there are bars, or
    // none) and computes the grid for the largest value; then redraws. A
    // wrong label count is logged and leaves the grid and the drawing as
    // they were.
    void loadStats(qint64 nbColonnes, const QStringList &labelsAbscisse, qint64 maxHistogramHeight);

    // Not owned; it must answer for the bar count of the last load. Without
    // one, bars have the value 0 and no label or tooltip.
    KLViewStatsDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(KLViewStatsDataSource *dataSource) { m_dataSource = dataSource; }

    // Margins, spacings, texts, fonts and colours. Changes show at the next
    // drawing, except the front colour's, which redraws at once.
    KLViewStatsLayout &layout() { return m_layout; }
    const KLViewStatsLayout &layout() const { return m_layout; }
    qint64 nbColonnes() const { return m_layout.nbColonnes(); }
    void setTitre(const QString &titre) { m_layout.setTitre(titre); }
    void setLabelXaxis(const QString &label) { m_layout.setLabelXaxis(label); }
    void setLabelYaxis(const QString &label) { m_layout.setLabelYaxis(label); }
    void setModeEchelle(bool on) { m_layout.setModeEchelle(on); }
    void setHistoFrontColor(const QColor &color);
    void setHistoBorderColor(const QColor &color) { m_layout.setHistoBorderColor(color); }

    // What the widget draws at its present size, in its own coordinates.
    KLViewStatsScene currentScene();
    // The tooltip of the bar under a point of the widget; empty elsewhere.
    QString tooltipAt(const QPointF &point);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<qint64> values();
    QStringList barLabels();

    KLViewStatsLayout m_layout;
    KLViewStatsDataSource *m_dataSource = nullptr;
};
