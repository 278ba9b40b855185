#pragma once

#include <QSize>

class KLArbre;
class KLArbreCanvasHost;

// The pages and the printing of a tree. It refers back to its tree without
// owning it; invalidate ends that use.
class KLArbreImpression
{
public:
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

    virtual void invalidate();

private:
    KLArbre *m_arbre = nullptr;
    KLArbreCanvasHost *m_vueArbre = nullptr;
    QSize m_nbPagesImpression { 1, 1 };
};
