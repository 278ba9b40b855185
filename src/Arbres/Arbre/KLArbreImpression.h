#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>

class KLArbre;
class KLArbreCanvasHost;

// The pages and the printing of a tree. It refers back to its tree without
// owning it; invalidate ends that use.
class KLArbreImpression
{
public:
    // Space between two pages that overlap, in printed points.
    static constexpr double kRecouvrement = 15;
    // What a template or fan chart's sheet loses to its margins, in points.
    static constexpr double kMargesFeuille = 113.384;

    explicit KLArbreImpression(KLArbre *arbre);
    virtual ~KLArbreImpression();

    KLArbre *arbre() const { return m_arbre; }
    void setVueArbre(KLArbreCanvasHost *vueArbre) { m_vueArbre = vueArbre; }
    KLArbreCanvasHost *vueArbre() const { return m_vueArbre; }

    // The pages across and down that the tree is printed on.
    QSize nbPagesImpression() const { return m_nbPagesImpression; }
    void setNbPagesImpression(const QSize &pages) { m_nbPagesImpression = pages; }
    // Computes the pages the tree's size needs.
    virtual void calculeNombreDePagesNecessaire();

    // The printable size of one page in points (the imageable area of the
    // print settings, A4 inside its margins until settings are given) and
    // the scaling of the print settings.
    QSizeF taillePage() const { return m_taillePage; }
    void setTaillePage(const QSizeF &taille) { m_taillePage = taille; }
    double facteurEchelle() const { return m_facteurEchelle; }
    void setFacteurEchelle(double facteur) { m_facteurEchelle = facteur; }
    // The page size, less the overlap when asked for and the options print
    // with overlap.
    virtual double pageWidth(bool avecRecouvrement = true) const;
    virtual double pageHeight(bool avecRecouvrement = true) const;

    // The size of the whole printed document (all pages), divided by the
    // print factor when asked (the document in the tree's own units).
    virtual QSizeF printedDocumentScreenSizeUsingFacteurImpression(bool avecFacteur) const;
    // The part of the canvas printed on page n (from 1), in canvas
    // coordinates: pages run row by row, left to right, from the top.
    virtual QRectF pageRectForPrinterAtIndex(int page) const;

    virtual void invalidate();

private:
    // The print factor and the scaling, a value that is not above 0 read as 1.
    double facteurImpression() const;
    double echelle() const;
    QSizeF taillePapier() const;

    KLArbre *m_arbre = nullptr;
    KLArbreCanvasHost *m_vueArbre = nullptr;
    QSize m_nbPagesImpression { 1, 1 };
    QSizeF m_taillePage;
    double m_facteurEchelle = 1;
};
