/*
 * Routes what a tree window's palettes share through a few helpers. A derived palette wires its
 * controls with the header's templates, which end in connectValeur and stepBy here, then calls
 * installeContenu; later each state it receives goes to its sliders through appliqueCurseur. After
 * invalidate the tree window is no longer reachable from the palette.
 */
#include "Arbres/Fenetres/KLArbrePaletteController.h"

#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <QLabel>
#include <QToolButton>

KLArbrePaletteController::KLArbrePaletteController(
    const QString &nomPalette, KLGestionPalettes *manager, KLArbreWindowController *arbreController)
    : KLExpandablePaletteController(nomPalette, manager)
    , m_arbreController(arbreController)
{
    titre()->setText(KLStringCat::localizedStringForKey(nomPalette));
}

KLArbrePaletteController::~KLArbrePaletteController() = default;

void KLArbrePaletteController::invalidate()
{
    // The base class ends first, while the tree window is still known; afterwards
    // arbreController() gives null.
    KLExpandablePaletteController::invalidate();
    m_arbreController = nullptr;
}

void KLArbrePaletteController::installeContenu(QWidget *contenuBox)
{
    setContenuBox(contenuBox);
    loadBoxContent(contenuBox);
    if (KLExpandablePalette *view = palette()) {
        view->setResizable(false);
        view->setDraggable(false);
    }
}

void KLArbrePaletteController::raccourcir(int hauteur)
{
    if (KLExpandablePalette *view = palette()) {
        view->resize(view->width(), view->height() - hauteur);
        // The stored open height shrinks by the same amount, so a folded palette unfolds to the
        // shortened size: 300 less 40 gives 260.
        view->setExpandedHeight(view->expandedHeight() - hauteur);
    }
    boxDidResize(false);
}

void KLArbrePaletteController::appliqueCurseur(
    KLArbreDoubleSlider *slider, QToolButton *moins, QToolButton *plus, const KLPaletteArbreEtat::Curseur &c)
{
    slider->setDoubleValue(c.valeur);
    slider->setEnabled(c.enabled);
    // Either step button may be null, for a slider that has none.
    if (moins)
        moins->setEnabled(c.moinsEnabled);
    if (plus)
        plus->setEnabled(c.plusEnabled);
}

void KLArbrePaletteController::stepBy(KLArbreDoubleSlider *slider, double step)
{
    slider->stepBy(step);
}

void KLArbrePaletteController::connectValeur(KLArbreDoubleSlider *slider, std::function<void()> action)
{
    connect(slider, &KLArbreDoubleSlider::doubleValueChanged, this, std::move(action));
}
