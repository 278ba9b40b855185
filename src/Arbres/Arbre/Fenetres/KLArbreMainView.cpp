/*
 * Paints the layer of a tree chart that lies behind the person boxes, for the screen and for the
 * printer alike. drawRect chooses one of three routes by the kind of tree: frame and links,
 * background picture alone, or picture and fan sectors. The frame is built at its first drawing
 * and kept in the tree's infos, while the picture is kept by the tree itself. The printing flag
 * has to be set before painting, since it turns off the white paper, the sector cache and the
 * selection outlines. The page methods pass on what the tree's printing object answers.
 */
#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

KLArbreMainView::KLArbreMainView(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    // Qt narrows exposedRect to the part really exposed only under this flag. Without it paint
    // would receive the whole bounds, and links and sectors outside the dirty area would be drawn
    // too.
    setFlag(ItemUsesExtendedStyleOption);
}

void KLArbreMainView::setArbre(KLArbre *arbre)
{
    m_arbre = arbre;
    m_imageFondEssayee = false;
    update();
}

void KLArbreMainView::setTaille(const QSizeF &taille)
{
    const QSizeF nouvelle(std::max(0.0, taille.width()), std::max(0.0, taille.height()));
    if (nouvelle == m_taille)
        return;
    // Has to come before m_taille changes, because the scene still indexes the item by its old
    // bounds.
    prepareGeometryChange();
    m_taille = nouvelle;
}

void KLArbreMainView::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    drawRect(*painter, option ? option->exposedRect : boundingRect());
}

void KLArbreMainView::drawRect(QPainter &painter, const QRectF &dirtyRect)
{
    if (!m_arbre || !m_arbre->isLoaded())
        return;
    m_painting = true;
    if (!m_printing)
        painter.fillRect(dirtyRect, Qt::white);
    const KLArbreInfo &infos = m_arbre->infos();
    if (infos.isArbreIllimite())
        drawArbreIllimite(painter, dirtyRect);
    else if (infos.isArbreGraphique())
        drawArbreGraphique(painter, dirtyRect);
    else if (infos.isArbreEventail())
        drawArbreEventail(painter, dirtyRect);
    m_painting = false;
}

void KLArbreMainView::drawArbreIllimite(QPainter &painter, const QRectF &dirtyRect)
{
    KLArbreInfo &infos = m_arbre->infos();
    if (infos.arbreHasFond() || infos.arbreHasCadre()) {
        // A kept frame is drawn again as it is: nothing here compares it with the current size or
        // width, so a new layout shows only once the infos hold no frame.
        if (!infos.cadreVectoriel()) {
            ConstructionCadre construction;
            if (infos.arbreHasCadre()) {
                // The frame's rectangle is drawn in by its own width on the four sides: width 10
                // on a canvas of 200 by 100 gives 180 by 80 at (10, 10).
                const double largeur = infos.largeurCadre();
                construction = { boundingRect().adjusted(largeur, largeur, -largeur, -largeur), largeur, true,
                    infos.arbreHasFond() };
            } else {
                construction = { boundingRect(), 0, false, true };
            }
            std::optional<KLVectorCadre> cadre = KLVectorCadre::cadreVectoriel(infos.modeleCadreArbre(),
                construction.rect, construction.largeur, construction.avecCadre, construction.avecFond);
            ++m_cadresConstruits;
            m_derniereConstruction = construction;
            // Without a model name an empty frame is kept: it draws nothing and
            // is not asked for again at every drawing.
            infos.setCadreVectoriel(cadre ? std::make_shared<KLVectorCadre>(std::move(*cadre))
                                          : std::make_shared<KLVectorCadre>());
        }
        infos.cadreVectoriel()->drawCadre(painter);
    }

    m_traitsDessines = 0;
    for (const auto &trait : m_arbre->arrCasesTrait()) {
        // A straight link along an axis has a flat frame: widen it so that
        // it still meets the rectangles it crosses.
        const double marge = std::max(1.0, trait->epaisseur());
        if (!trait->frame().adjusted(-marge, -marge, marge, marge).intersects(dirtyRect))
            continue;
        trait->drawRect(painter, dirtyRect);
        ++m_traitsDessines;
    }
}

void KLArbreMainView::drawArbreGraphique(QPainter &painter, const QRectF &)
{
    drawImageFond(painter);
}

void KLArbreMainView::drawArbreEventail(QPainter &painter, const QRectF &dirtyRect)
{
    if (m_arbre->infos().arbreHasFond())
        drawImageFond(painter);
    m_secteursDessines = 0;
    // Collects the sectors drawn on screen for the second pass below; an outline drawn along with
    // its sector could be covered by the next one.
    QList<KLArbreCaseIndiEventail *> dessines;
    for (const auto &secteur : m_arbre->arrCasesIndi()) {
        if (!secteur->realRectWithRotation().intersects(dirtyRect))
            continue;
        if (auto *eventail = dynamic_cast<KLArbreCaseIndiEventail *>(secteur.get())) {
            if (m_printing) {
                // Printed sectors are drawn as print, from no screen cache.
                KLArbreDrawContext context = eventail->drawContext();
                context.toScreen = false;
                eventail->drawWithCacheInContext(painter, context);
            } else {
                eventail->drawWithCache(painter);
                dessines.append(eventail);
            }
        } else {
            secteur->drawRect(painter, dirtyRect);
        }
        ++m_secteursDessines;
    }
    // The selection outlines lie over every sector; printing shows none.
    for (KLArbreCaseIndiEventail *eventail : std::as_const(dessines))
        eventail->drawSelection(painter);
}

void KLArbreMainView::drawImageFond(QPainter &painter)
{
    const KLArbreTheme *theme = m_arbre->infos().defaultTheme().get();
    const QSizeF papier
        = KLArbre::rectangleArbrePourFormatPapier(theme ? theme->taillePapierArbresGraphiques() : 0,
            theme ? int(theme->orientationPapierArbresGraphiques()) : 0, true)
              .size();
    // The picture is stretched to fill the paper's rectangle, whatever its own proportions.
    const QRectF destination(
        QPointF(m_arbre->offsetGaucheArbreTailleFixe(), m_arbre->offsetHautArbreTailleFixe()), papier);
    // A picture that cannot be loaded is asked for once per tree.
    if (m_arbre->imageFond().isNull() && !m_imageFondEssayee) {
        m_imageFondEssayee = true;
        ++m_chargementsImageFond;
        m_arbre->loadImage();
    }
    const QImage &image = m_arbre->imageFond();
    if (image.isNull())
        return;
    // The picture is drawn opaque whatever state the painter arrives in, and that state is given
    // back afterwards.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1);
    painter.drawImage(destination, image);
    painter.restore();
}

std::pair<int, int> KLArbreMainView::knowsPageRange() const
{
    const KLArbreImpression *impression = m_arbre ? m_arbre->impression() : nullptr;
    const QSize pages = impression ? impression->nbPagesImpression() : QSize(0, 0);
    // Three columns by two rows give pages 1 to 6. Without a tree or a printing object the answer
    // is { 1, 0 }, a last page below the first, which means no page.
    return { 1, std::max(0, pages.width()) * std::max(0, pages.height()) };
}

QRectF KLArbreMainView::rectForPage(int page) const
{
    const KLArbreImpression *impression = m_arbre ? m_arbre->impression() : nullptr;
    return impression ? impression->pageRectForPrinterAtIndex(page) : QRectF();
}
