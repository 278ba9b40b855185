#pragma once

class KLArbre;
class KLArbreCanvasHost;

// The zoom and the centring of a tree on its canvas. It refers back to its
// tree without owning it; invalidate ends that use.
class KLArbreCentrageZoom
{
public:
    explicit KLArbreCentrageZoom(KLArbre *arbre);
    virtual ~KLArbreCentrageZoom();

    KLArbre *arbre() const { return m_arbre; }
    void setVueArbre(KLArbreCanvasHost *vueArbre) { m_vueArbre = vueArbre; }
    KLArbreCanvasHost *vueArbre() const { return m_vueArbre; }

    // The zoom (1 = 100 %).
    double scale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }
    // The zoom factor when the canvas zooms by resizing its boxes (1 = 100 %).
    double zoomFactor() const { return m_zoomFactor; }
    void setZoomFactor(double factor) { m_zoomFactor = factor; }
    // Applies the zoom to the working area again.
    void scaleReload();

    virtual void invalidate();

private:
    KLArbre *m_arbre = nullptr;
    KLArbreCanvasHost *m_vueArbre = nullptr;
    double m_scale = 1;
    double m_zoomFactor = 1;
};
