#pragma once

#include "Arbres/KLPaletteArbreEtat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>

class KLArbreDoubleSlider;
class KLArbreWindowController;
class KLGestionPalettes;
class QToolButton;

// What the palettes of a tree window have in common: the window they send
// their commands to (null once the palette has ended), their title and
// content set up in a fixed place of their column, the shortening of a
// masking, and sliders with step buttons.
class KLArbrePaletteController : public KLExpandablePaletteController
{
    Q_OBJECT
public:
    ~KLArbrePaletteController() override;

    // The tree window; null once the palette has ended.
    KLArbreWindowController *arbreController() const { return m_arbreController; }

    void invalidate() override;

protected:
    KLArbrePaletteController(
        const QString &nomPalette, KLGestionPalettes *manager, KLArbreWindowController *arbreController);

    // The title (the text of the palette key) and the content, which the
    // user can neither resize nor drag. Once the controls are wired.
    void installeContenu(QWidget *contenuBox);
    // A masking takes this much off the palette's height, open or folded.
    void raccourcir(int hauteur);

    // A slider and its step buttons as a state says.
    static void appliqueCurseur(KLArbreDoubleSlider *slider, QToolButton *moins, QToolButton *plus,
        const KLPaletteArbreEtat::Curseur &c);

    // One press of a step button: the slider moved by the step, held at its
    // bound, then the slider's own action as if the user had moved it.
    template <class P> void stepSlider(KLArbreDoubleSlider *slider, double step, void (P::*action)())
    {
        stepBy(slider, step);
        (static_cast<P *>(this)->*action)();
    }

    // The controls' signals to the palette's actions.
    template <class P> void connectSlider(KLArbreDoubleSlider *slider, void (P::*action)())
    {
        connectValeur(slider, [this, action] { (static_cast<P *>(this)->*action)(); });
    }
    template <class P> void connectButton(QAbstractButton *button, void (P::*action)())
    {
        connect(
            button, &QAbstractButton::clicked, this, [this, action] { (static_cast<P *>(this)->*action)(); });
    }

    QPointer<KLArbreWindowController> m_arbreController;

private:
    static void stepBy(KLArbreDoubleSlider *slider, double step);
    void connectValeur(KLArbreDoubleSlider *slider, std::function<void()> action);
};
