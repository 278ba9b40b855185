#pragma once

#include "Outils/Controls/ComposantPalettes/ListePalettes/KLListePalettesLayout.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

class KLHorizontalSplitter;
class KLHorizontalSplitterOwner;
class KLListePalettesOwner;
class KLListePalettesPalette;
class QParallelAnimationGroup;
class QTimer;

// The view of one column of palettes: a scroll area over a stack in which
// the palettes stand top to bottom without gaps, a splitter below each
// resizable unfolded palette that has another one further down, and a drop
// zone filling the rest of the column. It shares the visible height among
// the resizable palettes at each layout, follows the width of its viewport,
// and while the window is being resized keeps the palettes' heights and the
// scroll position until the resizing has paused, then fits them again.
class KLListePalettes : public QScrollArea
{
    Q_OBJECT
public:
    // One piece of the stack, top to bottom: a palette or a splitter.
    struct Entry {
        KLListePalettesPalette *palette = nullptr;
        KLHorizontalSplitter *splitter = nullptr;
    };

    explicit KLListePalettes(QWidget *parent = nullptr);
    ~KLListePalettes() override;

    KLListePalettesOwner *owner() const { return m_owner; }
    void setOwner(KLListePalettesOwner *owner) { m_owner = owner; }

    // The drop zone below the last palette; the column makes a plain one
    // until it is given its own, and owns it.
    QWidget *downBox() const { return m_downBox; }
    void setDownBox(QWidget *downBox);

    // Shows these palettes, top to bottom, with new splitters (owned by the
    // column, reporting to `splitterOwner`) where they belong. The views of
    // palettes no longer listed leave the column. Lays nothing out.
    void setPalettes(
        const QList<KLListePalettesPalette *> &palettes, KLHorizontalSplitterOwner *splitterOwner);
    QList<Entry> entries() const { return m_entries; }
    // The pieces as the layout rules see them, and their frames.
    QList<KLListePalettesLayout::Piece> pieces() const;
    QList<KLListePalettesLayout::Span> frames() const;
    // The stack the palettes stand in.
    QWidget *stackWidget() const { return m_stack; }

    // Lays the column out: the heights first, then the pieces; animated when
    // asked and once the first layout has run. During a live resize only the
    // drop zone follows.
    void positionnePalettes(bool animate);

    bool isWindowResizing() const { return m_windowResizing; }
    double heightWhenResizeBegins() const { return m_heightWhenResizeBegins; }
    void setHeightWhenResizeBegins(double height) { m_heightWhenResizeBegins = height; }

    // How long the moves of splitters and drop zone last (0: at once).
    void setAnimationDuration(int milliseconds) { m_animationDuration = milliseconds; }
    // How long the resizing must pause before the column is fitted again.
    void setResizeDebounce(int milliseconds);

Q_SIGNALS:
    // A live resize has ended and the column was fitted to its new height.
    void liveResizeEnded();

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void followWidth();
    void beginLiveResize();
    void endLiveResize();
    void liveLayout();
    void keepScrollPosition(int value);
    void place(QWidget *widget, const QRect &frame, bool animate);

    QWidget *m_stack = nullptr;
    QPointer<QWidget> m_downBox;
    KLListePalettesOwner *m_owner = nullptr;
    QList<Entry> m_entries;
    // The views of the palettes shown, watched so that the column never
    // touches one its controller has deleted.
    QList<QPointer<QWidget>> m_paletteViews;
    QTimer *m_resizeTimer = nullptr;
    QParallelAnimationGroup *m_animations = nullptr;
    bool m_animated = false;
    bool m_windowResizing = false;
    bool m_adjustingScroll = false;
    int m_rememberedScroll = 0;
    double m_heightWhenResizeBegins = 0;
    int m_animationDuration = 200;
};
