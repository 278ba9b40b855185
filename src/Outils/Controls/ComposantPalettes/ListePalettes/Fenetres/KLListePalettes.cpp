/*
 * Stacks palette views, splitters and a drop zone in a scroll area, and fits their heights to the
 * viewport. setPalettes() rebuilds the list of entries without placing them, so a call to
 * positionnePalettes() has to follow; that one reads the palettes through pieces(), has the
 * heights worked out, writes them back and then moves the widgets. A change of viewport height
 * while the column is visible sets m_windowResizing, which turns positionnePalettes() into
 * liveLayout() until the timer fires endLiveResize(). Palette views are borrowed from their
 * controllers, while splitters and the drop zone belong to the stack.
 */
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettes.h"

#include "Application/KLAppController.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesPalette.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/KLListePalettesRules.h"
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"

#include <QEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace
{

using KLListePalettesLayout::Piece;
using KLListePalettesLayout::Span;

// The height of the drop zone the column makes for itself.
constexpr int kDropZoneHeight = 31;

// The stack behind the palettes, in the palettes' background colour; its
// pieces take its width.
class PaletteStack : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const KLAppController *app = KLAppController::shared();
        painter.fillRect(event->rect(), app ? app->paletteBackgroundColor() : QColor(224, 229, 236));
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // The layout changes the stack's height by itself, so a change of height alone is not
        // passed on. A new width goes to each child widget, drop zone included, and leaves its
        // height as it was.
        if (event->size().width() == event->oldSize().width())
            return;
        for (QObject *child : children()) {
            if (auto *widget = qobject_cast<QWidget *>(child))
                widget->resize(width(), widget->height());
        }
    }
};

int whole(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

KLListePalettes::KLListePalettes(QWidget *parent)
    : QScrollArea(parent)
    , m_stack(new PaletteStack)
    , m_resizeTimer(new QTimer(this))
    , m_animations(new QParallelAnimationGroup(this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area must not size the stack: positionnePalettes(), liveLayout() and
    // followWidth() do.
    setWidgetResizable(false);
    setWidget(m_stack);

    auto *dropZone = new QWidget(m_stack);
    dropZone->setGeometry(0, 0, m_stack->width(), kDropZoneHeight);
    m_downBox = dropZone;

    m_resizeTimer->setSingleShot(true);
    m_resizeTimer->setInterval(150);
    connect(m_resizeTimer, &QTimer::timeout, this, &KLListePalettes::endLiveResize);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &KLListePalettes::keepScrollPosition);
    // This layout of the empty column sizes the stack and sets m_animated, so a later call may
    // animate.
    positionnePalettes(false);
}

KLListePalettes::~KLListePalettes()
{
    m_animations->stop();
    // The palettes' views belong to their controllers, not to the column.
    for (const QPointer<QWidget> &view : std::as_const(m_paletteViews)) {
        // A view that another column has taken keeps its new parent. One still in the stack is
        // detached, or it would be deleted along with the stack.
        if (view && view->parentWidget() == m_stack)
            view->setParent(nullptr);
    }
}

void KLListePalettes::setDownBox(QWidget *downBox)
{
    if (!downBox || downBox == m_downBox)
        return;
    // The zone in place so far is deleted and the new one passes to the stack. Its frame here is
    // provisional until the next layout.
    delete m_downBox.data();
    m_downBox = downBox;
    downBox->setParent(m_stack);
    downBox->setGeometry(0, 0, m_stack->width(), kDropZoneHeight);
    downBox->show();
}

void KLListePalettes::setResizeDebounce(int milliseconds)
{
    m_resizeTimer->setInterval(milliseconds);
}

void KLListePalettes::setPalettes(
    const QList<KLListePalettesPalette *> &palettes, KLHorizontalSplitterOwner *splitterOwner)
{
    // Running moves may target splitters that are deleted below, so the group is stopped and
    // emptied first; clear() also deletes the animations in it.
    m_animations->stop();
    m_animations->clear();
    QList<QWidget *> kept;
    for (KLListePalettesPalette *palette : palettes)
        kept.append(palette->paletteView());
    // Splitters are made anew each time; palettes that leave go back to
    // their controllers, unless another column has taken them already.
    for (const Entry &entry : std::as_const(m_entries))
        delete entry.splitter;
    for (const QPointer<QWidget> &view : std::as_const(m_paletteViews)) {
        if (view && !kept.contains(view.data()) && view->parentWidget() == m_stack) {
            view->hide();
            view->setParent(nullptr);
        }
    }
    m_entries.clear();
    m_paletteViews.clear();

    QList<Piece> pieces;
    for (KLListePalettesPalette *palette : palettes) {
        Piece piece;
        // Only the two flags are filled in, so the choice of splitter places rests on them and not
        // on heights.
        piece.expanded = palette->expanded();
        piece.resizable = palette->resizable();
        pieces.append(piece);
    }
    const QList<bool> splitterAfter = KLListePalettesRules::splittersAfter(pieces);
    const int width = m_stack->width();
    for (qsizetype i = 0; i < palettes.size(); ++i) {
        QWidget *view = palettes.at(i)->paletteView();
        // Changing the parent hides a widget, so show() has to come after it.
        if (view->parentWidget() != m_stack)
            view->setParent(m_stack);
        view->resize(width, view->height());
        view->show();
        m_entries.append(Entry { palettes.at(i), nullptr });
        m_paletteViews.append(view);
        // A splitter takes an entry of its own: flags true, false, false for A, B and C give the
        // entries A, splitter, B, C. From here on an entry's index is not its palette's index.
        if (splitterAfter.at(i)) {
            auto *splitter = new KLHorizontalSplitter(m_stack);
            splitter->setOwner(splitterOwner);
            splitter->setGeometry(0, 0, width, static_cast<int>(KLListePalettesRules::kSplitterHeight));
            splitter->show();
            m_entries.append(Entry { nullptr, splitter });
        }
    }
    // The drop zone stays the last piece, drawn over nothing.
    if (m_downBox)
        m_downBox->raise();
}

// Gives one piece per entry in the same order, so that index i means the same in m_entries,
// pieces() and frames(). The height is the one the view has now, perhaps in the middle of a move.
QList<Piece> KLListePalettes::pieces() const
{
    QList<Piece> result;
    for (const Entry &entry : m_entries) {
        if (entry.splitter) {
            result.append(Piece::splitter(entry.splitter->height()));
            continue;
        }
        const KLListePalettesPalette *palette = entry.palette;
        Piece piece;
        piece.expanded = palette->expanded();
        piece.resizable = palette->resizable();
        piece.expandedHeight = palette->expandedHeight();
        piece.collapsedHeight = palette->collapsedHeight();
        piece.minHeight = palette->minHeight();
        piece.didExpandCollapse = palette->didExpandCollapse();
        piece.height = palette->paletteView()->height();
        result.append(piece);
    }
    return result;
}

QList<Span> KLListePalettes::frames() const
{
    QList<Span> result;
    for (const Entry &entry : m_entries) {
        const QWidget *widget
            = entry.splitter ? static_cast<QWidget *>(entry.splitter) : entry.palette->paletteView();
        result.append(Span { static_cast<double>(widget->y()), static_cast<double>(widget->height()) });
    }
    return result;
}

// Without animation the frame applies at once. Otherwise the move is queued in m_animations, which
// owns it, and starts from the geometry the widget has when the group is started.
void KLListePalettes::place(QWidget *widget, const QRect &frame, bool animate)
{
    if (!animate) {
        widget->setGeometry(frame);
        return;
    }
    auto *move = new QPropertyAnimation(widget, "geometry");
    move->setDuration(m_animationDuration);
    move->setEndValue(frame);
    m_animations->addAnimation(move);
}

void KLListePalettes::positionnePalettes(bool animate)
{
    // endLiveResize() clears the flag before it calls this method; otherwise the column would stay
    // in its live layout.
    if (m_windowResizing) {
        liveLayout();
        return;
    }
    // A new layout starts from where the pieces stand now.
    m_animations->stop();
    m_animations->clear();
    const bool animating = animate && m_animated && m_animationDuration > 0;

    const KLListePalettesLayout::HeightPass pass
        = KLListePalettesLayout::heightPass(pieces(), viewport()->height(), m_owner && m_owner->modeSolo());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        KLListePalettesPalette *palette = m_entries.at(i).palette;
        if (!palette)
            continue;
        const Piece &piece = pass.pieces.at(i);
        if (piece.expandedHeight != palette->expandedHeight())
            palette->setExpandedHeight(piece.expandedHeight);
        if (piece.didExpandCollapse != palette->didExpandCollapse())
            palette->setDidExpandCollapse(piece.didExpandCollapse);
    }
    const int width = viewport()->width();
    const int columnHeight = whole(pass.columnHeight);
    m_stack->resize(width, columnHeight);

    if (animating) {
        // Close the gaps at the current heights first, so that the moves
        // start from a stack.
        const KLListePalettesLayout::Stack start
            = KLListePalettesLayout::stackAtCurrentHeights(pass.pieces, columnHeight);
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            const Entry &entry = m_entries.at(i);
            QWidget *widget
                = entry.splitter ? static_cast<QWidget *>(entry.splitter) : entry.palette->paletteView();
            widget->setGeometry(0, whole(start.pieces.at(i).y), width, whole(start.pieces.at(i).height));
        }
        if (m_downBox)
            m_downBox->setGeometry(0, whole(start.dropZone.y), width, whole(start.dropZone.height));
    }

    const KLListePalettesLayout::Stack target = KLListePalettesLayout::stack(pass.pieces, columnHeight);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        const QRect frame(0, whole(target.pieces.at(i).y), width, whole(target.pieces.at(i).height));
        // A palette moves itself through changeFrame(); its move is not part of m_animations,
        // whose duration applies to splitters and the drop zone.
        if (entry.palette)
            entry.palette->changeFrame(frame, animating);
        else
            place(entry.splitter, frame, animating);
    }
    if (m_downBox)
        place(m_downBox, QRect(0, whole(target.dropZone.y), width, whole(target.dropZone.height)), animating);
    if (animating)
        m_animations->start();
    m_stack->update();
    m_animated = true;
}

void KLListePalettes::liveLayout()
{
    // Nothing moves but the drop zone; the stack stays tall enough to keep
    // what is scrolled out of sight.
    int lastBottom = 0;
    bool hasPalettes = false;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.palette) {
            hasPalettes = true;
            // QRect::bottom() is the last row inside, hence the 1: a view at y 100 and 50 tall has
            // bottom() 149 and ends at 150. The last palette in the list decides.
            lastBottom = entry.palette->paletteView()->geometry().bottom() + 1;
        }
    }
    const int height = std::max(viewport()->height(), lastBottom);
    m_stack->resize(viewport()->width(), height);
    const Span zone = KLListePalettesLayout::liveDropZone(lastBottom, hasPalettes, height);
    if (m_downBox)
        m_downBox->setGeometry(0, whole(zone.y), m_stack->width(), whole(zone.height));
    m_stack->update();
}

void KLListePalettes::followWidth()
{
    const int width = viewport()->width();
    // Resizing the stack is enough, as its resizeEvent() passes the new width on to the pieces.
    if (m_stack->width() != width)
        m_stack->resize(width, m_stack->height());
    m_stack->update();
}

void KLListePalettes::beginLiveResize()
{
    // The first height change of a series notes the stack's height before liveLayout() alters it,
    // then tells the owner, which can read that height back. Each change restarts the timer: at
    // 150 ms, changes at 0, 100 and 200 ms end the resize at 350 ms.
    if (!m_windowResizing) {
        m_windowResizing = true;
        m_heightWhenResizeBegins = m_stack->height();
        if (m_owner)
            m_owner->didBeginLiveResize();
    }
    liveLayout();
    m_resizeTimer->start();
}

void KLListePalettes::endLiveResize()
{
    m_windowResizing = false;
    m_heightWhenResizeBegins = 0;
    // The flag is down by now, so this is a full layout; listeners of the signal find the column
    // fitted.
    positionnePalettes(false);
    emit liveResizeEnded();
}

void KLListePalettes::keepScrollPosition(int value)
{
    // setValue() below emits valueChanged again; the flag stops that second call from replacing
    // the remembered position.
    if (m_adjustingScroll)
        return;
    const KLListePalettesLayout::ScrollChoice choice
        = KLListePalettesLayout::adjustScroll(m_windowResizing, m_rememberedScroll, value);
    m_rememberedScroll = choice.remembered;
    if (choice.position != value) {
        m_adjustingScroll = true;
        verticalScrollBar()->setValue(choice.position);
        m_adjustingScroll = false;
    }
}

bool KLListePalettes::viewportEvent(QEvent *event)
{
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        followWidth();
        const QSize old = resize->oldSize();
        // A change of width alone, as when the vertical scroll bar appears, ends with
        // followWidth() and leaves the heights alone.
        if (resize->size().height() != old.height()) {
            // The first sizing is no live resize: the column is simply laid out.
            if (old.isValid() && !old.isEmpty() && isVisible())
                beginLiveResize();
            else
                positionnePalettes(false);
        }
    }
    return handled;
}
