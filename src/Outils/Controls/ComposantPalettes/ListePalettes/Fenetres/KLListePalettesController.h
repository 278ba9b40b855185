#pragma once

#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteColumn.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesPalette.h"
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class KLEndPalette;
class KLListePalettes;
class KLPaletteBlock;
class KLPaletteManager;
class QLabel;
class QPropertyAnimation;
class QToolButton;

// The controller of one column of palettes: it owns the ordered list of the
// column's palettes, shows them in its column view with splitters between
// the resizable unfolded ones, inserts dropped palettes, removes a palette
// after its snapshot has flown to the block's add button, carries out
// splitter drags, keeps one palette unfolded in solo mode, and tells the
// palette manager after every change of the arrangement.
//
// The palettes belong to the manager; the column lists them and places
// their views.
class KLListePalettesController : public QObject,
                                  public KLPaletteColumn,
                                  public KLListePalettesOwner,
                                  public KLHorizontalSplitterOwner
{
    Q_OBJECT
public:
    // How long the snapshot of a removed palette flies, in milliseconds.
    static constexpr int kDefaultRemovalDuration = 600;
    // The duration new columns take (tests set it to 0 or a few ms).
    static int defaultRemovalDuration();
    static void setDefaultRemovalDuration(int milliseconds);

    KLListePalettesController(
        KLPaletteManager *owner, KLPaletteBlock *multiPalettes, QObject *parent = nullptr);
    ~KLListePalettesController() override;

    // The column's widget: a title band with the plus button above the
    // column view. Made on first use; deleted with the controller.
    QWidget *view();
    KLListePalettes *liste();
    QToolButton *boutonPalettes();
    QWidget *imageBandeau();

    KLPaletteManager *mainController() const { return m_manager; }
    KLPaletteBlock *multiPalettesCtrl() const { return m_block; }
    void setMultiPalettesCtrl(KLPaletteBlock *block) { m_block = block; }

    // Ends the column: no manager, no block, every palette invalidated and
    // the list emptied; running removals stop.
    void invalidate();

    // Shows these palettes, top to bottom; their contents load when asked.
    void loadPalettes(const QList<KLExpandablePaletteController *> &palettes, bool loadContenu, bool animate);
    // Inserts the palette at the index (clamped to the list), tells the
    // manager, and scrolls the column to the palette.
    void ajoutPaletteWithPalette(KLExpandablePaletteController *palette, qsizetype index);
    // The block adds palettes to the list directly.
    void appendPalette(KLExpandablePaletteController *palette);
    // Takes the palette out of the list and out of the view at once (the
    // palette moves to another column); false when it was not listed.
    bool takePalette(KLExpandablePaletteController *palette);

    void collapsePalettesForModeSolo();
    // Offset-keeping resize: each palette keeps the distance from its
    // bottom edge to the column's bottom recorded when the live resize began.
    void resized();

    // The palettes whose snapshot is flying now.
    QList<KLExpandablePaletteController *> palettesBeingRemoved() const;
    // The snapshots on the window now.
    QList<QLabel *> removalSnapshots() const;
    void setRemovalDuration(int milliseconds) { m_removalDuration = milliseconds; }

    KLExpandablePaletteController *currentDropDestination() const { return m_currentDropDestination; }

    // --- KLPaletteColumn ---------------------------------------------------------------
    bool ajoutPaletteWithName(const QString &name) override;
    void setCurrentDropDestination(KLExpandablePaletteController *palette) override;
    void removePalette(KLExpandablePaletteController *palette) override;
    void redrawAfterBoxDidExpand(KLExpandablePaletteController *palette) override;
    void redrawAfterBoxDidResize(bool save) override;
    QList<KLExpandablePaletteController *> arrPalettesController() const override;

    // --- KLListePalettesOwner ----------------------------------------------------------
    bool modeSolo() const override;
    void didBeginLiveResize() override;

    // --- KLHorizontalSplitterOwner -----------------------------------------------------
    void splitterMouseDown(KLHorizontalSplitter *splitter) override;
    void splitterMoved(KLHorizontalSplitter *splitter, int offset) override;
    void splitterMouseUp(KLHorizontalSplitter *splitter) override;

private:
    class Adapter;
    struct Removal {
        QPointer<KLExpandablePaletteController> palette;
        QPointer<QLabel> snapshot;
        QPointer<QPropertyAnimation> animation;
    };

    void buildView();
    Adapter *adapterFor(KLExpandablePaletteController *palette);
    void showList(bool animate);
    // The palette is this column's: it reports here, and leaves the list when deleted.
    void adopt(KLExpandablePaletteController *palette);
    void forget(QObject *palette);
    void changed();
    void finishRemoval(QPropertyAnimation *animation, bool finished);

    KLPaletteManager *m_manager = nullptr;
    KLPaletteBlock *m_block = nullptr;
    QList<QPointer<KLExpandablePaletteController>> m_palettes;
    QHash<KLExpandablePaletteController *, std::shared_ptr<Adapter>> m_adapters;
    QPointer<KLExpandablePaletteController> m_currentDropDestination;
    int m_splitterMaxYOnMouseDown = 0;
    std::optional<QList<float>> m_arrayOffsetPalettes;
    QList<Removal> m_removals;
    int m_removalDuration;

    QPointer<QWidget> m_view;
    KLListePalettes *m_liste = nullptr;
    QToolButton *m_boutonPalettes = nullptr;
    QWidget *m_imageBandeau = nullptr;
    KLEndPalette *m_endPalette = nullptr;
};
