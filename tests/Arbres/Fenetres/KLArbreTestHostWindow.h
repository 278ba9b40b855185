/*
 * Builds a window around the real split view, palette set and side panels controller, so that
 * tests can click its buttons and read its pane frames with no document and no tree behind it. The
 * constructor does the whole load in a fixed order. From then on the split view calls back into
 * the window, which passes the resize and divider questions on to the side panels, while the
 * palette set hands its palettes over through the owner's setters. The destructor detaches the
 * split view and invalidates the palette set before the widgets are deleted.
 */
#pragma once

// A window standing in for a tree window: a three-pane split view (left
// palette column, canvas, right palette column) over a bar with the two
// side buttons. It owns a palette set and side panels, made and started in
// the order a tree window loads, and is the split view's delegate.

#include "Arbres/Fenetres/KLArbrePalettesOwner.h"
#include "Arbres/Fenetres/KLArbreSidePanelsController.h"
#include "Arbres/Fenetres/KLGestionPalArbres.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <QMainWindow>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

class KLArbreTestHostWindow : public QMainWindow, public KLArbrePalettesOwner, public KLSplitViewDelegate
{
public:
    struct Options {
        int typeArbre = 0;
        // With the default widths and two dividers of 1 point, the canvas ends up with 1200 - 250
        // - 220 - 2 = 728 points.
        int width = 1200;
        int leftWidth = 250;
        KLPaletteMakers makers = KLGestionPalArbres::paletteMakers();
        // How long the panes move, in milliseconds.
        int animationMilliseconds = 0;
        // The side buttons' clock; none: the steady clock.
        KLArbreSidePanelsClickGuard::Clock clock;
    };

    // The tree type is stored before the body runs, so typeArbre() already gives the right answer
    // if the palette set asks its owner while it is being made.
    explicit KLArbreTestHostWindow(const Options &options)
        : m_typeArbre(options.typeArbre)
    {
        auto *central = new QWidget(this);
        auto *layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        split = new KLSplitView(Qt::Horizontal);
        split->setObjectName(QStringLiteral("mainSplitView"));
        split->setDividerThickness(1);
        vueListes = new QWidget;
        scrollArbre = new QWidget;
        vuePalettes = new QWidget;
        // The order of insertion gives the panes their indices: 0 left, 1 canvas, 2 right. The
        // size limits below are keyed by them, and divider 0 lies between panes 0 and 1.
        for (QWidget *pane : { vueListes, scrollArbre, vuePalettes })
            split->addSubview(pane);
        // The stretch gives the split view all the height that the fixed bar leaves.
        layout->addWidget(split, 1);
        auto *bar = new QWidget;
        bar->setFixedHeight(24);
        auto *barLayout = new QHBoxLayout(bar);
        barLayout->setContentsMargins(0, 0, 0, 0);
        btnLeftCollapse = new QToolButton;
        btnRightCollapse = new QToolButton;
        barLayout->addWidget(btnLeftCollapse);
        barLayout->addStretch();
        barLayout->addWidget(btnRightCollapse);
        layout->addWidget(bar);
        setCentralWidget(central);
        resize(options.width, 700);
        // These are starting widths, not the final layout: 250 + 400 + 220 and two dividers make
        // 872 points, not 1200. The split view fits them to its real width once the window is laid
        // out.
        split->setSubviewFrames(
            { QRect(0, 0, options.leftWidth, 600), QRect(0, 0, 400, 600), QRect(0, 0, 220, 600) });

        // As the tree window loads: the split view's limits and delegate,
        // the palette set and its two columns, the side panels from the
        // stored visibility, then the palettes made without their content.
        split->setMinimumSizes({ { 0, KLArbreSidePanelsRules::LeftMinimum },
            { 1, KLArbreSidePanelsRules::CanvasMinimum }, { 2, KLArbreSidePanelsRules::RightMinimum } });
        // The canvas (pane 1) has no maximum, so it can take the room a hidden column gives up.
        split->setMaximumSizes(
            { { 0, KLArbreSidePanelsRules::LeftMaximum }, { 2, KLArbreSidePanelsRules::RightMaximum } });
        // From here the split view may call the delegate methods below although sidePanels is
        // still null, which is why they test it.
        split->setDelegate(this);
        // The name is the Proprietaire value under which the columns' rows are kept in the
        // MultiPalettes table.
        gestionPalettes = new KLGestionPalArbres(
            this, QStringLiteral("KLArbrePalettes"), nullptr, options.typeArbre, options.makers, this);
        // Indices 0 and 1 are also the Position values of the stored rows: 0 for the left column,
        // 1 for the right one.
        gestionPalettes->addMultiPaletteInPane(0, vueListes);
        gestionPalettes->addMultiPaletteInPane(1, vuePalettes);
        sidePanels = new KLArbreSidePanelsController(
            split, vueListes, vuePalettes, btnLeftCollapse, btnRightCollapse, gestionPalettes, this);
        // The duration and the clock are set before the initial state is loaded, so that loading
        // already runs with them. An empty clock is not passed on, which leaves the controller its
        // own.
        sidePanels->setAnimationDuration(options.animationMilliseconds);
        if (options.clock)
            sidePanels->setClock(options.clock);
        sidePanels->loadInitialState();
        gestionPalettes->affichePalettesAndLoadContent(false, false, false);
    }

    // This body runs while the window is still whole. The split view is a child widget, deleted
    // only later by the QWidget destructor, when the delegate part of this object is already gone,
    // so it must not keep the pointer until then.
    ~KLArbreTestHostWindow() override
    {
        split->setDelegate(nullptr);
        gestionPalettes->invalidate();
    }

    // --- KLArbrePalettesOwner --------------------------------------------------------
    MyDocument *mainDocument() const override { return nullptr; }
    int typeArbre() const override { return m_typeArbre; }
    KLArbre *arbre() const override { return nullptr; }
    // Each setter keeps the latest pointer and appends a name to handed, so a palette handed over
    // twice appears twice in the list.
    void setPaletteIndividus(KLExpandablePaletteController *palette) override
    {
        paletteIndividus = palette;
        handed << QStringLiteral("individus");
    }
    void setPaletteResume(KLExpandablePaletteController *palette) override
    {
        paletteResume = palette;
        handed << QStringLiteral("resume");
    }
    void setPaletteArbre(KLExpandablePaletteController *palette) override
    {
        paletteArbre = palette;
        handed << QStringLiteral("arbre");
    }
    void setPaletteCases(KLExpandablePaletteController *palette) override
    {
        paletteCases = palette;
        handed << QStringLiteral("cases");
    }
    void setPaletteImpression(KLExpandablePaletteController *palette) override
    {
        paletteImpression = palette;
        handed << QStringLiteral("impression");
    }
    void setPaletteVignette(KLExpandablePaletteController *palette) override
    {
        paletteVignette = palette;
        handed << QStringLiteral("vignette");
    }

    // --- KLSplitViewDelegate: the side panels answer ---------------------------------
    bool splitViewResizeSubviewsWithOldSize(KLSplitView *splitView, const QSize &oldSize) override
    {
        // Answers false as long as the side panels do not exist, as during the first part of the
        // constructor.
        return sidePanels && sidePanels->splitViewResizeSubviewsWithOldSize(splitView, oldSize);
    }
    QRect splitViewEffectiveRect(KLSplitView *splitView, const QRect &proposedEffectiveRect,
        const QRect &drawnRect, int dividerIndex) override
    {
        return sidePanels
            ? sidePanels->splitViewEffectiveRect(splitView, proposedEffectiveRect, drawnRect, dividerIndex)
            : proposedEffectiveRect;
    }

    // The palette names of a block, column after column.
    QStringList namesInBlock(int index) const;

    // The split view and the buttons are owned by their parent widgets through the layouts; these
    // pointers only give the tests access.
    KLSplitView *split = nullptr;
    QWidget *vueListes = nullptr;
    QWidget *scrollArbre = nullptr;
    QWidget *vuePalettes = nullptr;
    QToolButton *btnLeftCollapse = nullptr;
    QToolButton *btnRightCollapse = nullptr;
    KLGestionPalArbres *gestionPalettes = nullptr;
    KLArbreSidePanelsController *sidePanels = nullptr;
    // The palette pointers stay null until the matching setter is called.
    KLExpandablePaletteController *paletteIndividus = nullptr;
    KLExpandablePaletteController *paletteResume = nullptr;
    KLExpandablePaletteController *paletteArbre = nullptr;
    KLExpandablePaletteController *paletteCases = nullptr;
    KLExpandablePaletteController *paletteImpression = nullptr;
    KLExpandablePaletteController *paletteVignette = nullptr;
    // The palettes handed over, in order.
    QStringList handed;

private:
    int m_typeArbre = 0;
};

// Block 0 is the left column and 1 the right one. An index out of range gives an empty list, since
// QList::at() must not be called with one.
inline QStringList KLArbreTestHostWindow::namesInBlock(int index) const
{
    QStringList names;
    const QList<KLMultiPalettesController *> blocks = gestionPalettes->multiPalettesArr();
    if (index < 0 || index >= blocks.size())
        return names;
    for (KLListePalettesController *column : blocks.at(index)->arrListesCtrl()) {
        for (KLExpandablePaletteController *palette : column->arrPalettesController())
            names << palette->controllerName();
    }
    return names;
}
