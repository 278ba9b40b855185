#pragma once

#include <QGraphicsItem>
#include <QRectF>
#include <QSizeF>

class KLArbre;
class QPainter;

// The canvas of a tree chart: an item of the working area, at the margin
// from its corner, its coordinates scaled by the print factor. It draws what
// is not a box: white paper on screen, the frame and background of
// unlimited trees with their links, the background picture of illustrated
// trees, and the fan chart. The person boxes are its child items and draw
// after it.
class KLArbreMainView : public QGraphicsItem
{
public:
    // What the frame of the last build was laid out with.
    struct ConstructionCadre {
        QRectF rect;
        double largeur = 0;
        bool avecCadre = false;
        bool avecFond = false;
    };

    explicit KLArbreMainView(QGraphicsItem *parent = nullptr);

    KLArbre *arbre() const { return m_arbre; }
    // A new tree (or nullptr) is tried once more for its background picture.
    void setArbre(KLArbre *arbre);
    void invalidate() { setArbre(nullptr); }

    // The canvas's own bounds, in tree units.
    void setTaille(const QSizeF &taille);
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_taille); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // Draws the canvas itself into a dirty rectangle of its coordinates.
    void drawRect(QPainter &painter, const QRectF &dirtyRect);

    // While printing nothing is painted that only the screen shows.
    bool isPrinting() const { return m_printing; }
    void setPrinting(bool printing) { m_printing = printing; }
    // True while the canvas paints (a redisplay asked then is dropped).
    bool isPainting() const { return m_painting; }

    // The pages of the print system: the first and the last page, and the
    // rectangle of page n (from 1) in canvas coordinates.
    std::pair<int, int> knowsPageRange() const;
    QRectF rectForPage(int page) const;

    // What the last paintings did, for the tests and the benchmark.
    int nombreCadresConstruits() const { return m_cadresConstruits; }
    const ConstructionCadre &derniereConstructionCadre() const { return m_derniereConstruction; }
    int nombreTraitsDessines() const { return m_traitsDessines; }
    int nombreSecteursDessines() const { return m_secteursDessines; }
    int nombreChargementsImageFond() const { return m_chargementsImageFond; }

private:
    void drawArbreIllimite(QPainter &painter, const QRectF &dirtyRect);
    void drawArbreGraphique(QPainter &painter, const QRectF &dirtyRect);
    void drawArbreEventail(QPainter &painter, const QRectF &dirtyRect);
    void drawImageFond(QPainter &painter);

    KLArbre *m_arbre = nullptr;
    QSizeF m_taille;
    bool m_printing = false;
    bool m_painting = false;
    bool m_imageFondEssayee = false;
    int m_cadresConstruits = 0;
    ConstructionCadre m_derniereConstruction;
    int m_traitsDessines = 0;
    int m_secteursDessines = 0;
    int m_chargementsImageFond = 0;
};
