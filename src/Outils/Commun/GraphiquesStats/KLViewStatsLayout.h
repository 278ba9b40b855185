#pragma once

#include "Outils/Commun/GraphiquesStats/KLViewStatsScene.h"

#include <QColor>
#include <QFont>
#include <QStringList>

class KLTextMeasurer;

// What the statistics histogram decides without drawing: its settings, the
// value grid computed from the largest bar, and the scene of a view of a
// given size (see KLViewStatsScene), with y upward.
//
// The chart: a title, a value axis with grid lines on a pseudo-3D back wall,
// one bar per period drawn as a small box (front, top and side faces),
// labels under the axis (period boundaries in scale mode, one label per bar
// otherwise), and the two axis titles.
class KLViewStatsLayout
{
public:
    KLViewStatsLayout();

    // Stores the bar count and the labels, then computes the grid. A label
    // list that is neither empty nor one longer than the bar count is a
    // programming error: it is logged and the grid is left as it was
    // (false is returned).
    bool loadStats(qint64 nbColonnes, const QStringList &labelsAbscisse, qint64 maxHistogramHeight);
    // The grid for the largest bar value: a step of 1, 2 or 5 times a power
    // of ten, the top line the first multiple of the step above the value.
    void calculeNombreLignesWithMaxHeight(qint64 maxHeight);
    // The grid step for the largest value: a tenth of the first of 10, 20,
    // 50, 100, 200, 500 … above it (so at most eleven grid lines).
    static qint64 stepForMaxHeight(qint64 maxHeight);
    // Largest values beyond this are drawn as this one.
    static constexpr qint64 kMaxGridValue = 1'000'000'000'000'000'000;

    // The scene of a view of that size, with the bars' values and (when
    // scale mode is off) their labels; missing entries count as 0 and "".
    KLViewStatsScene scene(const QSizeF &size, const QList<qint64> &values, const QStringList &barLabels,
        const KLTextMeasurer &measurer) const;
    KLViewStatsScene scene(
        const QSizeF &size, const QList<qint64> &values, const QStringList &barLabels) const;

    // Geometry in the view (y upward).
    QRectF chartRect(const QSizeF &size) const;
    QRectF plotRect(const QSizeF &size) const;
    // Width of a bar's slot and of its front face in a plot.
    qreal slotWidth(const QRectF &plot) const;
    qreal frontWidth(const QRectF &plot) const { return slotWidth(plot) - m_offset3DHorizontal; }
    // Height of grid line i in a plot (its front position, before the 3D shift).
    qreal gridLineY(const QRectF &plot, qint64 index) const;

    // --- Grid, computed on load ---
    qint64 nbColonnes() const { return m_nbColonnes; }
    void setNbColonnes(qint64 nbColonnes) { m_nbColonnes = nbColonnes; }
    qint64 nbLignes() const { return m_nbLignes; }
    qint64 topLineValue() const { return m_topLineValue; }
    qint64 stepValue() const { return m_stepValue; }
    qreal margeInterieureLaterale() const { return m_margeInterieureLaterale; }
    const QStringList &labelsAbscisse() const { return m_arrLabelsAbscisse; }

    // --- Settings ---
    qreal margeGauche() const { return m_margeGauche; }
    void setMargeGauche(qreal marge) { m_margeGauche = marge; }
    qreal margeDroite() const { return m_margeDroite; }
    void setMargeDroite(qreal marge) { m_margeDroite = marge; }
    qreal margeBas() const { return m_margeBas; }
    void setMargeBas(qreal marge) { m_margeBas = marge; }
    qreal margeHaut() const { return m_margeHaut; }
    void setMargeHaut(qreal marge) { m_margeHaut = marge; }
    qreal longueurTraitsBoutsDeLigne() const { return m_longueurTraitsBoutsDeLigne; }
    void setLongueurTraitsBoutsDeLigne(qreal length) { m_longueurTraitsBoutsDeLigne = length; }
    qreal espaceInterHistogrammmes() const { return m_espaceInterHistogrammmes; }
    void setEspaceInterHistogrammmes(qreal space) { m_espaceInterHistogrammmes = space; }
    qreal espaceAvantPremierHistogramme() const { return m_espaceAvantPremierHistogramme; }
    void setEspaceAvantPremierHistogramme(qreal space) { m_espaceAvantPremierHistogramme = space; }
    qreal offset3DHorizontal() const { return m_offset3DHorizontal; }
    qreal offset3DVertical() const { return m_offset3DVertical; }
    // Scale mode labels the boundaries between bars from the label list;
    // otherwise each bar is labelled with its own text.
    bool modeEchelle() const { return m_modeEchelle; }
    void setModeEchelle(bool on) { m_modeEchelle = on; }

    const QString &titre() const { return m_titre; }
    void setTitre(const QString &titre) { m_titre = titre; }
    const QString &labelXaxis() const { return m_labelXaxis; }
    void setLabelXaxis(const QString &label) { m_labelXaxis = label; }
    const QString &labelYaxis() const { return m_labelYaxis; }
    void setLabelYaxis(const QString &label) { m_labelYaxis = label; }

    const QFont &fontTitre() const { return m_fontTitre; }
    void setFontTitre(const QFont &font) { m_fontTitre = font; }
    const QFont &fontLabelsXY() const { return m_fontLabelsXY; }
    void setFontLabelsXY(const QFont &font) { m_fontLabelsXY = font; }
    const QFont &fontLineValues() const { return m_fontLineValues; }
    void setFontLineValues(const QFont &font) { m_fontLineValues = font; }

    // --- Colours ---
    const QColor &mainBackGroundColor() const { return m_mainBackGroundColor; }
    void setMainBackGroundColor(const QColor &color) { m_mainBackGroundColor = color; }
    const QColor &histoBackGroudColor() const { return m_histoBackGroudColor; }
    void setHistoBackGroudColor(const QColor &color) { m_histoBackGroudColor = color; }
    const QColor &darkLineColor() const { return m_darkLineColor; }
    void setDarkLineColor(const QColor &color) { m_darkLineColor = color; }
    const QColor &brightLineColor() const { return m_brightLineColor; }
    void setBrightLineColor(const QColor &color) { m_brightLineColor = color; }
    const QColor &histoFrontColor() const { return m_histoFrontColor; }
    // Also derives the top (20 % toward black) and side (50 %) colours.
    void setHistoFrontColor(const QColor &color);
    const QColor &histoTopColor() const { return m_histoTopColor; }
    const QColor &histoSideColor() const { return m_histoSideColor; }
    const QColor &histoBorderColor() const { return m_histoBorderColor; }
    void setHistoBorderColor(const QColor &color) { m_histoBorderColor = color; }

private:
    void addLines(KLViewStatsScene &scene) const;
    void addBars(KLViewStatsScene &scene, const QList<qint64> &values) const;
    void addTexts(
        KLViewStatsScene &scene, const QStringList &barLabels, const KLTextMeasurer &measurer) const;
    void addBarLabels(
        KLViewStatsScene &scene, const QStringList &barLabels, const KLTextMeasurer &measurer) const;

    qint64 m_nbColonnes = 10;
    qint64 m_nbLignes = 8;
    qint64 m_topLineValue = 0;
    qint64 m_stepValue = 0;
    qreal m_margeGauche = 30;
    qreal m_margeDroite = 15;
    qreal m_margeBas = 30;
    qreal m_margeHaut = 40;
    qreal m_margeInterieureLaterale = 15;
    qreal m_margeInterieureBas = 30;
    qreal m_margeInterieureHaut = 10;
    qreal m_longueurTraitsBoutsDeLigne = 5;
    qreal m_offset3DHorizontal = 5;
    qreal m_offset3DVertical = 5;
    qreal m_espaceInterHistogrammmes = 8;
    qreal m_espaceAvantPremierHistogramme = 4;
    QColor m_mainBackGroundColor;
    QColor m_histoBackGroudColor;
    QColor m_darkLineColor;
    QColor m_brightLineColor;
    QColor m_histoFrontColor;
    QColor m_histoTopColor;
    QColor m_histoSideColor;
    QColor m_histoBorderColor;
    QString m_titre;
    QString m_labelXaxis;
    QString m_labelYaxis;
    bool m_modeEchelle = true;
    QFont m_fontTitre;
    QFont m_fontLabelsXY;
    QFont m_fontLineValues;
    QStringList m_arrLabelsAbscisse;
};
