#pragma once

#include "Outils/Controls/ComposantPalettes/KLExpandablePaletteState.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class KLExpandablePaletteController;
class KLHorizontalSplitter;
class QFrame;
class QLabel;
class QMimeData;
class QPropertyAnimation;
class QToolButton;

// The view of one palette: a title band (drag zone, disclosure and close
// buttons), a box that holds the palette's content and, for a resizable
// palette, a splitter at the bottom. It folds and unfolds with a frame
// animation, starts the drag of its palette from the top of its title band,
// and hands palettes dropped on it to its controller.
//
// The column decides every frame and calls changeFrame(); the controller
// (the owner) installs the content and answers for the palette.
class KLExpandablePalette : public QWidget
{
    Q_OBJECT
public:
    // How long a fold or unfold waits before the frame moves, and how long
    // the frame takes to move, in milliseconds; 0 and 0 apply it at once.
    struct Timings {
        int delay = 100;
        int frame = 250;
    };
    // The timings new palettes take (tests set them to 0).
    static Timings defaultTimings();
    static void setDefaultTimings(const Timings &timings);
    void setTimings(const Timings &timings) { m_timings = timings; }

    // Starts a palette drag with its data, image and hot spot; by default a
    // QDrag offering the move.
    using DragStarter
        = std::function<void(KLExpandablePalette *, QMimeData *, const QPixmap &, const QPoint &)>;
    void setDragStarter(DragStarter starter) { m_dragStarter = std::move(starter); }

    explicit KLExpandablePalette(QWidget *parent = nullptr);
    ~KLExpandablePalette() override;

    // --- Layout (set by the layout's builder) --------------------------------------------
    void setTitleBand(QWidget *band);
    QWidget *titleBand() const { return m_band; }
    QFrame *theBox() const { return m_box; }
    void setTheBox(QFrame *box) { m_box = box; }
    KLHorizontalSplitter *splitter() const { return m_splitter; }
    void setSplitter(KLHorizontalSplitter *splitter) { m_splitter = splitter; }
    QToolButton *disclosureButton() const { return m_disclosure; }
    void setDisclosureButton(QToolButton *button);
    // The picture that stands in the box's place while the palette is
    // folded or folding.
    QLabel *imageViewTemp() const { return m_placeholder; }
    void setImageViewTemp(QLabel *placeholder) { m_placeholder = placeholder; }
    // Once the layout is built: unfolded at the layout's height, folded to
    // the title band, resizable, at least 40 points taller than the band.
    void awakeFromNib();

    KLExpandablePaletteController *owner() const { return m_owner; }
    void setOwner(KLExpandablePaletteController *owner) { m_owner = owner; }

    // --- State -------------------------------------------------------------------------
    bool expanded() const { return m_state.expanded(); }
    // Stores the state and sets the disclosure button; the frame follows
    // at the column's next layout.
    void setExpanded(bool expanded);
    int expandedHeight() const { return m_state.expandedHeight(); }
    void setExpandedHeight(int height) { m_state.setExpandedHeight(height); }
    int collapsedHeight() const { return m_state.collapsedHeight(); }
    void setCollapsedHeight(int height) { m_state.setCollapsedHeight(height); }
    int minHeight() const { return m_state.minHeight(); }
    void setMinHeight(int height) { m_state.setMinHeight(height); }
    bool resizable() const { return m_state.resizable(); }
    // Not resizable: the bottom splitter goes and the box reaches the bottom.
    void setResizable(bool resizable);
    bool draggable() const { return m_state.draggable(); }
    void setDraggable(bool draggable) { m_state.setDraggable(draggable); }
    bool didExpandCollapse() const { return m_state.didExpandCollapse(); }
    void setDidExpandCollapse(bool done) { m_state.setDidExpandCollapse(done); }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color) { m_fillColor = color; }
    QWidget *lastViewWithFocus() const { return m_lastFocus; }

    // The fold/unfold action (the disclosure button, a click on the title
    // band): the opposite state, marked as the user's, then the owner is told.
    void expandPalette();

    // Moves the palette to the frame, folding or unfolding its box to the
    // state already set. A change still waiting or moving is first finished
    // at once.
    void changeFrame(const QRect &frame, bool animate);
    // A fold or unfold is waiting or moving.
    bool isAnimating() const;

    QRect dragZone() const { return KLExpandablePaletteState::dragZone(width()); }
    bool isMouseOnSplitterWithPoint(const QPoint &point) const;

    // The end of the palette: no more drops, no owner, the splitter
    // released, out of its column view.
    void invalidate();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Lays the band, the box, the placeholder and the splitter out.
    void placeChildren();
    int reservedBelowBox() const;
    void pressAt(const QPoint &point);
    // True when the move started the palette drag.
    bool moveTo(const QPoint &point);
    void startDrag();
    void startFrameAnimation();
    // The end of a fold or unfold: the target frame, then the box shown
    // again (unfold, focus given back) or taken away (fold).
    void finishFrameChange();
    void stopFrameChange();

    KLExpandablePaletteState m_state;
    KLExpandablePaletteController *m_owner = nullptr;
    QWidget *m_band = nullptr;
    QFrame *m_box = nullptr;
    KLHorizontalSplitter *m_splitter = nullptr;
    QToolButton *m_disclosure = nullptr;
    QLabel *m_placeholder = nullptr;
    QColor m_fillColor;
    QPointer<QWidget> m_lastFocus;

    // The box follows the palette's size (unfolded, not folding).
    bool m_boxFollows = true;
    bool m_isExpanding = true;
    QRect m_frameAfterExpand;
    bool m_changePending = false;
    QTimer m_delay;
    QPropertyAnimation *m_animation = nullptr;
    Timings m_timings;

    bool m_pressed = false;
    bool m_pressInDragZone = false;
    QPoint m_pressPoint;
    DragStarter m_dragStarter;
};
