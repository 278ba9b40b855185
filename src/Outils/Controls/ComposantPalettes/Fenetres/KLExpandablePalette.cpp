/*
 * Folds, drags and accepts drops for one palette view. A frame change enters at changeFrame, may
 * wait on m_delay and run a geometry animation, and ends in finishFrameChange. The expanded state
 * must be set before changeFrame, which reads it to choose between folding and unfolding.
 * m_changePending marks a change under way, and m_boxFollows tells placeChildren whether the box
 * and splitter take part in the layout. Mouse events from the view and, through an event filter,
 * from its title band meet in pressAt and moveTo, in the view's coordinates.
 */
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include "Application/KLAppController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/ComposantPalettes/KLPaletteDrag.h"
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QToolButton>

namespace
{

KLExpandablePalette::Timings &sharedTimings()
{
    // Built at the first call and shared by all palettes; the constructor copies it, so a later
    // change of the defaults leaves existing palettes alone.
    static KLExpandablePalette::Timings timings;
    return timings;
}

void execDrag(KLExpandablePalette *source, QMimeData *data, const QPixmap &image, const QPoint &hotSpot)
{
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    drag->setPixmap(image);
    drag->setHotSpot(hotSpot);
    // exec() returns only when the drag is over, so whatever must be reset for the drag has to be
    // reset before this call.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

} // namespace

KLExpandablePalette::Timings KLExpandablePalette::defaultTimings()
{
    return sharedTimings();
}

void KLExpandablePalette::setDefaultTimings(const Timings &timings)
{
    sharedTimings() = timings;
}

KLExpandablePalette::KLExpandablePalette(QWidget *parent)
    : QWidget(parent)
    , m_fillColor(QColor::fromRgbF(0.83f, 0.80f, 0.76f))
    , m_timings(sharedTimings())
    , m_dragStarter(execDrag)
{
    setAcceptDrops(true);
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &KLExpandablePalette::startFrameAnimation);
}

KLExpandablePalette::~KLExpandablePalette() = default;

void KLExpandablePalette::setTitleBand(QWidget *band)
{
    if (m_band)
        m_band->removeEventFilter(this);
    m_band = band;
    if (m_band)
        m_band->installEventFilter(this);
}

void KLExpandablePalette::setDisclosureButton(QToolButton *button)
{
    m_disclosure = button;
    if (m_disclosure) {
        // A checkable button flips its own check before clicked arrives, which is why the handler
        // below first puts it back.
        m_disclosure->setCheckable(true);
        connect(m_disclosure, &QToolButton::clicked, this, [this] {
            // The state follows expanded, not the click.
            m_disclosure->setChecked(expanded());
            expandPalette();
        });
    }
}

void KLExpandablePalette::awakeFromNib()
{
    // The box's top edge serves as the folded height: the built layout passes 124 and 24. Without
    // a box both values are the full height.
    m_state.layoutLoaded(height(), m_box ? m_box->y() : height());
    setExpanded(true);
    if (m_placeholder)
        m_placeholder->setScaledContents(true);
    if (m_box)
        m_box->setFrameShape(QFrame::NoFrame);
    placeChildren();
}

void KLExpandablePalette::setExpanded(bool expanded)
{
    m_state.setExpanded(expanded);
    if (m_disclosure) {
        // setChecked() does not emit clicked, so this cannot come back into expandPalette.
        m_disclosure->setChecked(expanded);
        m_disclosure->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    }
}

void KLExpandablePalette::setResizable(bool resizable)
{
    m_state.setResizable(resizable);
    if (!resizable && m_splitter) {
        m_splitter->invalidate();
        delete m_splitter;
        // Cleared at once, because reservedBelowBox and placeChildren test this pointer; the
        // reserve below the box is then 0.
        m_splitter = nullptr;
        if (m_box)
            m_box->setGeometry(m_box->x(), m_box->y(), m_box->width(), height() - m_box->y());
    }
    placeChildren();
}

void KLExpandablePalette::expandPalette()
{
    m_state.toggleByUser();
    // The state has already changed; this call brings the button's check and arrow into line. The
    // frame itself moves only when changeFrame is called.
    setExpanded(m_state.expanded());
    if (m_owner)
        m_owner->boxDidExpandOrCollapse();
}

int KLExpandablePalette::reservedBelowBox() const
{
    return m_splitter ? m_splitter->height() : 0;
}

void KLExpandablePalette::placeChildren()
{
    const int w = width();
    if (m_band)
        m_band->setGeometry(0, 0, w, m_state.collapsedHeight());
    // With a height of 124, a band of 24 and a splitter of 8, the box gets 92. The floor of 0
    // covers a palette shorter than band and splitter together. While the palette is folded or
    // folding, the box keeps its last geometry.
    if (m_box && m_boxFollows)
        m_box->setGeometry(0, m_state.collapsedHeight(), w,
            std::max(0, height() - m_state.collapsedHeight() - reservedBelowBox()));
    if (m_splitter) {
        m_splitter->setGeometry(0, height() - m_splitter->height(), w, m_splitter->height());
        // During an unfold m_boxFollows stays false until the end, so the splitter appears only
        // once the frame has arrived.
        m_splitter->setVisible(m_boxFollows);
    }
    if (m_placeholder && m_box)
        m_placeholder->setGeometry(m_box->geometry());
}

void KLExpandablePalette::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

bool KLExpandablePalette::isAnimating() const
{
    return m_changePending;
}

void KLExpandablePalette::changeFrame(const QRect &frame, bool animate)
{
    // One change at a time: a change still under way jumps to its end.
    if (m_changePending)
        finishFrameChange();
    // These two fields describe the change under way, so they are overwritten only after
    // finishFrameChange has used the old values. Keeping the direction here also means that a
    // later setExpanded does not alter a running change.
    m_isExpanding = expanded();
    m_frameAfterExpand = frame;
    // One positive value is enough: with a delay of 100 and a frame of 0 the palette waits, then
    // jumps.
    const bool timed = animate && (m_timings.delay > 0 || m_timings.frame > 0);

    // Only a fold prepares anything. On an unfold the box is still hidden and its picture still
    // stands in, until finishFrameChange swaps them.
    if (!m_isExpanding) {
        // Read before the box is hidden, because hiding a widget takes the focus from it and from
        // its children.
        QWidget *focus = QApplication::focusWidget();
        m_lastFocus = focus && isAncestorOf(focus) ? focus : nullptr;
        m_boxFollows = false;
        if (m_box && m_placeholder) {
            // A box that is already hidden, as when a folded palette is moved, is not grabbed
            // again; the earlier picture stays.
            if (m_box->isVisible())
                m_placeholder->setPixmap(m_box->grab());
            m_placeholder->setGeometry(m_box->geometry());
            m_placeholder->show();
            m_placeholder->raise();
        }
        if (m_box)
            m_box->hide();
        if (m_splitter)
            m_splitter->hide();
    }
    if (!timed) {
        // finishFrameChange returns at once unless a change is pending, so the flag is needed even
        // for an immediate change.
        m_changePending = true;
        finishFrameChange();
        return;
    }
    m_changePending = true;
    m_delay.start(m_timings.delay);
}

void KLExpandablePalette::startFrameAnimation()
{
    if (!m_changePending)
        return;
    if (m_timings.frame <= 0) {
        finishFrameChange();
        return;
    }
    delete m_animation;
    m_animation = new QPropertyAnimation(this, "geometry", this);
    m_animation->setDuration(m_timings.frame);
    // The start is read after the delay, so the animation leaves from where the palette stands
    // now. Each step that changes the size passes through resizeEvent and lays the children out
    // again.
    m_animation->setStartValue(geometry());
    m_animation->setEndValue(m_frameAfterExpand);
    connect(m_animation, &QPropertyAnimation::finished, this, &KLExpandablePalette::finishFrameChange);
    m_animation->start();
}

void KLExpandablePalette::stopFrameChange()
{
    m_delay.stop();
    if (m_animation) {
        // This can run inside the animation's own finished signal, hence deleteLater() instead of
        // a direct delete. Disconnecting first keeps stop() from calling finishFrameChange again.
        m_animation->disconnect(this);
        m_animation->stop();
        m_animation->deleteLater();
        m_animation = nullptr;
    }
}

void KLExpandablePalette::finishFrameChange()
{
    if (!m_changePending)
        return;
    stopFrameChange();
    // Cleared before the geometry is set, so a nested call finds nothing left to finish.
    m_changePending = false;
    setGeometry(m_frameAfterExpand);
    if (m_isExpanding) {
        // The resize above was laid out with the old flag, and an unchanged size sends no resize
        // event at all, so the children are placed again here.
        m_boxFollows = true;
        placeChildren();
        // The box is shown before the picture goes, which leaves no gap, and before the focus
        // returns to a widget that may be inside it.
        if (m_box)
            m_box->show();
        if (m_placeholder)
            m_placeholder->hide();
        // The focus goes back once; later layouts of the unfolded palette
        // leave it where the user puts it.
        if (QWidget *focus = m_lastFocus) {
            m_lastFocus = nullptr;
            focus->setFocus(Qt::OtherFocusReason);
        }
    } else {
        placeChildren();
    }
}

bool KLExpandablePalette::isMouseOnSplitterWithPoint(const QPoint &point) const
{
    return m_splitter && m_splitter->geometry().contains(point);
}

void KLExpandablePalette::invalidate()
{
    // A pending change is dropped, not finished: its target frame is never applied. The view is
    // not deleted here; once it has no parent, its release is up to the caller.
    stopFrameChange();
    m_changePending = false;
    setAcceptDrops(false);
    m_owner = nullptr;
    if (m_splitter)
        m_splitter->invalidate();
    m_lastFocus = nullptr;
    hide();
    setParent(nullptr);
}

// --- Palette drag --------------------------------------------------------------------------

bool KLExpandablePalette::eventFilter(QObject *watched, QEvent *event)
{
    // Events on the band reach the band first as a child widget, so they are picked up here and
    // mapped to the view. Only the move that starts a drag is swallowed; presses and releases go
    // on to the band, which still sees its clicks.
    if (watched == m_band) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                pressAt(m_band->mapTo(this, mouse->position().toPoint()));
            break;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if ((mouse->buttons() & Qt::LeftButton)
                && moveTo(m_band->mapTo(this, mouse->position().toPoint())))
                return true;
            break;
        }
        case QEvent::MouseButtonRelease:
            m_pressed = false;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KLExpandablePalette::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressAt(event->position().toPoint());
    event->accept();
}

void KLExpandablePalette::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        moveTo(event->position().toPoint());
    event->accept();
}

void KLExpandablePalette::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

void KLExpandablePalette::pressAt(const QPoint &point)
{
    m_pressed = true;
    m_pressPoint = point;
    // The zone is judged where the button went down, so a pointer that has since left the zone can
    // still start the drag.
    m_pressInDragZone = dragZone().contains(point);
}

bool KLExpandablePalette::moveTo(const QPoint &point)
{
    if (!m_pressed
        || !m_state.startsDrag(KLAppController::fauxModalEnCours(), m_pressInDragZone, m_pressPoint, point))
        return false;
    // Cleared before the drag, which may not return until the drop, so that one press starts at
    // most one drag.
    m_pressed = false;
    startDrag();
    return true;
}

void KLExpandablePalette::startDrag()
{
    // The drag data carries only the palette's name, so without one there is nothing to drag; an
    // invalidated controller has an empty name.
    if (!m_owner || m_owner->controllerName().isEmpty())
        return;
    const QPixmap picture = m_owner->screenshotForDragAndDrop();
    const QSize size = KLExpandablePaletteState::dragImageSize(picture.size());
    // An empty size becomes one transparent pixel, so the drag starter still gets a valid image
    // and no painter is opened on a null pixmap.
    QPixmap image(size.isEmpty() ? QSize(1, 1) : size);
    image.fill(Qt::transparent);
    if (!size.isEmpty()) {
        QPainter painter(&image);
        painter.setOpacity(KLExpandablePaletteState::kDragImageOpacity);
        // Drawing into the image's rectangle scales the whole picture to the drag size.
        painter.drawPixmap(image.rect(), picture);
    }
    // The hot spot stands under the press: the image's middle, 10 points
    // below its top edge, whatever the press's x.
    m_dragStarter(this, KLPaletteDrag::mimeDataForPalette(m_owner->controllerName()), image,
        KLExpandablePaletteState::dragHotSpot(image.size()));
}

// --- Drops ---------------------------------------------------------------------------------

void KLExpandablePalette::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_owner || !KLPaletteDrag::paletteName(event->mimeData())) {
        event->ignore();
        return;
    }
    // The mark set here is taken off by dragLeaveEvent or, after a drop, by dropEvent.
    m_owner->makeDropDestination(true);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KLExpandablePalette::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_owner || !KLPaletteDrag::paletteName(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KLExpandablePalette::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (m_owner)
        m_owner->makeDropDestination(false);
    event->accept();
}

void KLExpandablePalette::dropEvent(QDropEvent *event)
{
    const std::optional<QString> name = KLPaletteDrag::paletteName(event->mimeData());
    if (!m_owner || !name) {
        event->ignore();
        return;
    }
    // A drop is not followed by a leave event, so the mark is removed here, whether or not the
    // owner takes the palette.
    m_owner->viewDidPerformDragOperation();
    if (m_owner->didDropPaletteNamed(*name)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}
