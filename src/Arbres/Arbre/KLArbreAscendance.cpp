/*
 * Loads the boxes of an ascendancy through the indis loader; for the unlimited tree, the builder
 * then makes the link views and lays the boxes out before the KLArbre base finishes the
 * construction. A change takes the same path and afterwards moves the view by the growth of the
 * frame. Loader, builder, zoom helper and canvas host may each be null, and the step that needs
 * one is then left out.
 */
#include "Arbres/Arbre/KLArbreAscendance.h"

#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"

KLResult<bool> KLArbreAscendance::loadCasesIndividus()
{
    if (!indisLoader())
        return false;
    return indisLoader()->loadCasesIndividusAscendance();
}

KLResult<bool> KLArbreAscendanceComplet::loadCasesIndividus()
{
    // A load that fails or is stopped leaves no box to link.
    const KLResult<bool> loaded = KLArbreAscendance::loadCasesIndividus();
    if (!loaded || !loaded.value())
        return loaded;
    // With true, parent boxes that already carry a link get a new one too.
    if (builder())
        builder()->creationCasesTraitsAscendance(true);
    return loaded;
}

void KLArbreAscendanceComplet::construireArbre()
{
    // The builder sets the working frames first, because the base construction copies them into
    // the views.
    if (builder())
        builder()->construireArbreAscendance();
    KLArbre::construireArbre();
}

QPointF KLArbreAscendanceComplet::centreApresCroissance(
    const QPointF &ancienCentre, const QSizeF &avant, const QSizeF &apres)
{
    // The whole growth is added: a centre at (500, 300) in a frame growing from 1000 x 800 to 1200
    // x 800 becomes (700, 300).
    return { ancienCentre.x() - avant.width() + apres.width(),
        ancienCentre.y() - avant.height() + apres.height() };
}

void KLArbreAscendanceComplet::construireArbreApresChangement(const QVariantList &changes)
{
    // Centre and size are read before the layout, which replaces the frame they describe.
    const QRectF visible = rectangleVisible();
    const QPointF centre = visible.topLeft() + QPointF(visible.width() / 2, visible.height() / 2);
    const QSizeF avant = frame100PerCent().size();

    const QList<KLArbreCaseIndividuView *> cases = KLArbreBuilder::casesFromChangements(changes);
    if (builder())
        builder()->construireArbreAscendanceApresChangement(&cases);
    KLArbre::construireArbreApresChangement({});

    const QRectF canvas = vueArbre() ? vueArbre()->canvasFrame() : QRectF();
    // A tree without a canvas lands here as well: there is no view to move, so the scale is just
    // reloaded.
    if (canvas == QRectF()) {
        if (centrageZoom())
            centrageZoom()->scaleReload();
    } else {
        zoomByFactorAndCentrePoint(1.0, centreApresCroissance(centre, avant, frame100PerCent().size()));
    }
}

QRectF KLArbreAscendanceComplet::rectangleVisible() const
{
    return vueArbre() ? vueArbre()->visibleRect() : QRectF();
}

void KLArbreAscendanceComplet::zoomByFactorAndCentrePoint(double facteur, const QPointF &centre)
{
    KLArbreCentrageZoom *zoom = centrageZoom();
    if (!zoom)
        return;
    // The point shows where the visible centre was.
    zoom->scale_CenteredPointInArbre();
    zoom->scale_ZoomByFactor(facteur, centre);
}
