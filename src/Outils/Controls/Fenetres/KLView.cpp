/*
 * Shows an image or one page of a PDF in a widget that is resized to the zoomed document and
 * scrolled by the scroll area around it. Loading ends in documentChanged(), which drops the
 * rendered page, watches the viewport, updates the page bar and fits the document. A requested
 * zoom first records an anchor, then sets the scale, then lets recalculeTailleVue() resize the
 * view and scroll; the anchor must come first because it is computed from the scroll position at
 * the old size. Painting, clicks, the context menu and drops go through the delegate, which is
 * looked up again for each event.
 */
#include "Outils/Controls/Fenetres/KLView.h"

#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Outils/Controls/KLPdfPageBarState.h"

#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace
{

// The page bar: 150 points wide, 23 high, centred over the scroll area.
constexpr int kBarWidth = 150;
constexpr int kBarHeight = 23;
constexpr int kButton = 18;

} // namespace

KLView::KLView(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

// Defined here because the header only declares QPdfDocument, and the unique_ptr needs the
// complete type to delete it.
KLView::~KLView() = default;

KLViewDelegate *KLView::viewDelegate() const
{
    // Null when there is no delegate, when it has been destroyed, or when it does not implement
    // the interface, so each caller tests the result.
    return dynamic_cast<KLViewDelegate *>(m_delegate.data());
}

KLViewDragAndDrop *KLView::dropDelegate() const
{
    return dynamic_cast<KLViewDragAndDrop *>(m_delegate.data());
}

QScrollArea *KLView::scrollArea() const
{
    // The widget of a scroll area lies in its viewport.
    QWidget *viewport = parentWidget();
    auto *area = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
    // A view that merely sits inside some viewport does not count: the area must hold it as its
    // widget. Null means the view is a plain panel.
    return area && area->widget() == this ? area : nullptr;
}

QSizeF KLView::contentSize() const
{
    if (QScrollArea *area = scrollArea())
        return area->viewport()->size();
    return size();
}

QPointF KLView::scrollPosition() const
{
    if (QScrollArea *area = scrollArea())
        return QPointF(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    return QPointF();
}

void KLView::setScrollPosition(QPointF origin)
{
    if (QScrollArea *area = scrollArea()) {
        // The scroll bars clamp to their range, so an origin outside the document ends at its
        // nearest edge.
        area->horizontalScrollBar()->setValue(qRound(origin.x()));
        area->verticalScrollBar()->setValue(qRound(origin.y()));
    }
}

QRectF KLView::visibleArea() const
{
    return QRectF(scrollPosition(), contentSize());
}

void KLView::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void KLView::setImage(const QImage &image)
{
    m_pdf.reset();
    m_image = image;
    m_hasImage = !image.isNull();
    m_zoom.setDocumentSize(image.size());
    documentChanged();
}

bool KLView::setPdfFile(const QString &path)
{
    // Loaded into a local object first, so that a file that fails to load leaves the present
    // document in place.
    auto pdf = std::make_unique<QPdfDocument>();
    if (pdf->load(path) != QPdfDocument::Error::None || pdf->pageCount() < 1)
        return false;
    m_image = QImage();
    m_pdf = std::move(pdf);
    m_hasImage = true;
    m_currentPage = 0;
    m_zoom.setDocumentSize(m_pdf->pagePointSize(0));
    documentChanged();
    return true;
}

bool KLView::loadFile(const QString &path)
{
    // The PDF attempt comes first; an ordinary image fails there without side effects and goes on
    // to the image reader.
    if (setPdfFile(path))
        return true;
    QImageReader reader(path);
    // Applies the orientation stored in the file, so that a photo taken sideways is shown upright.
    reader.setAutoTransform(true);
    const QImage image = KLImageBudget::readOne(reader, KLImageBudget::kMaxPhotoSide).value_or(QImage());
    if (image.isNull())
        return false;
    setImage(image);
    return true;
}

void KLView::clearImage()
{
    setImage(QImage());
}

void KLView::reloadImage()
{
    documentChanged();
}

int KLView::pdfPageCount() const
{
    return m_pdf ? m_pdf->pageCount() : 0;
}

void KLView::documentChanged()
{
    // No page has the number -1, so the next paint renders again. Without this, page 0 of a new
    // PDF at the same pixel size would show the old document's page.
    m_pageImagePage = -1;
    m_pageImage = QImage();
    // The view may have moved to another scroll area; the filter moves with it, so that one
    // viewport is watched at a time.
    if (QScrollArea *area = scrollArea(); area && area != m_watchedArea) {
        // The frame follows the visible area of the scroll area.
        if (m_watchedArea)
            m_watchedArea->viewport()->removeEventFilter(this);
        m_watchedArea = area;
        area->viewport()->installEventFilter(this);
    }
    updatePdfButtons();
    // Twice: the first fit may show or hide scroll bars, which changes the
    // visible area the second one fits into.
    zoomToFit();
    zoomToFit();
    update();
}

void KLView::recalculeTailleVue()
{
    if (!m_hasImage)
        return;
    // Resizing the view can show or hide scroll bars, which resizes the viewport and leads to
    // eventFilter(). The flag keeps that from starting this computation again inside itself.
    m_resizingSelf = true;
    const QSizeF frame = m_zoom.frameSize(contentSize());
    resize(qCeil(frame.width()), qCeil(frame.height()));
    m_resizingSelf = false;
    // Comes after the resize because the ranges of the scroll bars follow the size of the view;
    // earlier, the origin would be clamped to the old range.
    setScrollPosition(m_zoom.scrollOrigin());
    update();
    emit didZoom(m_zoom.scale());
    if (KLViewDelegate *delegate = viewDelegate())
        delegate->viewDidZoom(this, static_cast<float>(m_zoom.scale()));
}

void KLView::changeZoom(double requested, bool zoomOnMouseLocation, QPointF mouseLocation)
{
    // The comparison uses the limited value, so a further step in at the maximum scale ends here
    // without resizing or signalling.
    const double value = m_zoom.limited(requested);
    if (value == m_zoom.scale())
        return;
    if (zoomOnMouseLocation)
        m_zoom.anchorAt(mouseLocation, scrollPosition());
    else
        m_zoom.anchorAtCentre(visibleArea());
    m_zoom.setScale(value);
    recalculeTailleVue();
    updateHandCursor();
}

void KLView::zoomToFit()
{
    if (!m_hasImage)
        return;
    const double value = m_zoom.fitScale(contentSize());
    if (value == m_zoom.scale())
        return;
    m_zoom.setScale(value);
    recalculeTailleVue();
}

void KLView::zoomPlus(const QPointF *mouseLocation)
{
    changeZoom(m_zoom.scale() * KLViewZoom::kStepIn, mouseLocation != nullptr,
        mouseLocation ? *mouseLocation : QPointF());
}

void KLView::zoomMoins(const QPointF *mouseLocation)
{
    changeZoom(m_zoom.scale() * KLViewZoom::kStepOut, mouseLocation != nullptr,
        mouseLocation ? *mouseLocation : QPointF());
}

void KLView::updateHandCursor()
{
    QScrollArea *area = scrollArea();
    if (!m_hasImage || !area)
        return;
    const QSize visible = area->viewport()->size();
    // Strictly larger: a view 400 wide in a viewport 400 wide has nothing to scroll and keeps the
    // arrow.
    const bool larger = width() > visible.width() || height() > visible.height();
    area->viewport()->setCursor(larger ? Qt::OpenHandCursor : Qt::ArrowCursor);
    setCursor(larger ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

bool KLView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_watchedArea && watched == m_watchedArea->viewport() && event->type() == QEvent::Resize && m_hasImage
        && !m_resizingSelf) {
        // The scroll area was resized: the point at the centre of what was
        // visible comes to the centre of what is visible now.
        const auto *resize = static_cast<QResizeEvent *>(event);
        // A first resize has no valid old size; the new size then stands for both. Otherwise,
        // scrolled to (100, 50) with an old size of 400 x 300, the centre to keep is (300, 200).
        const QSize old = resize->oldSize().isValid() ? resize->oldSize() : resize->size();
        m_zoom.anchorAtCentreOfResized(QRectF(scrollPosition(), QSizeF(old)), QSizeF(resize->size()));
        recalculeTailleVue();
    }
    return QWidget::eventFilter(watched, event);
}

// Renders the current page at the pixel size it takes on screen and keeps the result until the
// page or that size changes. A target of 300 x 400 at a ratio of 1.5 asks for 450 x 600 pixels, so
// a move to a screen with another ratio also renders again. Needs a loaded PDF; paintEvent()
// checks that.
const QImage &KLView::renderedPage()
{
    const QRectF target = m_zoom.documentRect(size());
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qMax(1, qCeil(target.width() * ratio)), qMax(1, qCeil(target.height() * ratio)));
    if (m_pageImagePage != m_currentPage || m_pageImageSize != pixels) {
        m_pageImage = m_pdf->render(m_currentPage, pixels);
        m_pageImage.setDevicePixelRatio(ratio);
        m_pageImagePage = m_currentPage;
        m_pageImageSize = pixels;
        ++m_renderCount;
    }
    return m_pageImage;
}

void KLView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // A delegate that returns true has taken over the whole painting, background and document
    // included.
    if (KLViewDelegate *delegate = viewDelegate(); delegate && delegate->drawInView(this, painter))
        return;
    if (m_backgroundColor.isValid())
        painter.fillRect(event->rect(), m_backgroundColor);
    if (m_drawGradientDragOver) {
        // From the bottom edge upwards.
        QLinearGradient gradient(m_gradientDragOver);
        gradient.setStart(0, height());
        gradient.setFinalStop(0, 0);
        painter.fillRect(rect(), gradient);
    }
    if (!m_hasImage)
        return;
    const QRectF target = m_zoom.documentRect(size());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_pdf) {
        // The rendered page can be transparent where nothing is printed, so the paper is painted
        // first.
        painter.fillRect(target, Qt::white);
        painter.drawImage(target, renderedPage());
    } else {
        painter.drawImage(target, m_image);
    }
}

void KLView::mousePressEvent(QMouseEvent *event)
{
    // Kept in screen coordinates because the view itself moves under the pointer while it is
    // dragged; local positions would shift with each scroll.
    m_pressGlobal = event->globalPosition().toPoint();
    m_scrollAtPress = scrollPosition();
    m_doubleClick = false;
    event->accept();
    if (KLViewDelegate *delegate = viewDelegate())
        delegate->didMouseDownInView(this);
}

void KLView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Runs first because it clears m_doubleClick. The delegate is thus told of a mouse down for
    // the second press too.
    mousePressEvent(event);
    m_doubleClick = true;
}

void KLView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        // The document follows the hand.
        const QPoint moved = m_pressGlobal - event->globalPosition().toPoint();
        // Measured from the press and not from the last movement, so rounding does not add up.
        // Pressed at x 500 and now at 470, the hand has moved 30 to the left, and a scroll of 100
        // becomes 130.
        setScrollPosition(m_scrollAtPress + QPointF(moved));
    }
    QWidget::mouseMoveEvent(event);
}

void KLView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_doubleClick) {
        // Cleared before the delegate is called, so a double click is reported once, on its
        // release.
        m_doubleClick = false;
        if (KLViewDelegate *delegate = viewDelegate())
            delegate->didDoubleClickInView(this);
    }
}

void KLView::enterEvent(QEnterEvent *event)
{
    m_mouseInside = true;
    // Fits and viewport resizes change the size without touching the cursor, so it is brought up
    // to date when the pointer comes in.
    updateHandCursor();
    QWidget::enterEvent(event);
}

void KLView::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    QWidget::leaveEvent(event);
}

void KLView::contextMenuEvent(QContextMenuEvent *event)
{
    KLViewDelegate *delegate = viewDelegate();
    if (QMenu *menu = delegate ? delegate->contextualMenuForEvent(event, this) : nullptr) {
        // popup() returns at once, so the menu has to outlive this call; the view neither keeps
        // nor deletes it.
        menu->popup(event->globalPos());
        event->accept();
        return;
    }
    QWidget::contextMenuEvent(event);
}

void KLView::wheelEvent(QWheelEvent *event)
{
    if (!m_hasImage || !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        // Scrolls: the scroll area takes the event.
        QWidget::wheelEvent(event);
        return;
    }
    // The delta in degrees of the wheel. With Alt, some platforms turn a
    // vertical turn into a horizontal one.
    const QPoint angle = event->angleDelta();
    // angleDelta() counts eighths of a degree: a usual notch of 120 gives 15 degrees.
    const double delta = (angle.y() != 0 ? angle.y() : angle.x()) / 8.0;
    // Accepted even when the delta is zero, so that a wheel event with the zoom modifier does not
    // scroll the area as well.
    event->accept();
    if (delta == 0)
        return;
    changeZoom(m_zoom.wheelScale(delta), true, event->position());
}

void KLView::dragEnterEvent(QDragEnterEvent *event)
{
    Qt::DropAction answer = Qt::IgnoreAction;
    // A drag started from this view keeps the ignore answer, without the delegate being asked.
    if (!KLViewDragAndDrop::dragComesFrom(event, this)) {
        if (KLViewDragAndDrop *delegate = dropDelegate())
            answer = delegate->validateDropOnView(this, event);
    }
    // Only a drag the delegate takes is highlighted.
    m_drawGradientDragOver = answer != Qt::IgnoreAction;
    // Remembered for the movements and the drop, which fall back on this answer.
    m_currentDragOperation = answer;
    // Accepted in any case so that movements keep coming; the answer of
    // each movement decides the drop.
    event->setDropAction(answer);
    event->accept();
    update();
}

void KLView::dragMoveEvent(QDragMoveEvent *event)
{
    Qt::DropAction answer = m_currentDragOperation;
    if (m_checkDelegateOnDraggingUpdate && !KLViewDragAndDrop::dragComesFrom(event, this)) {
        if (KLViewDragAndDrop *delegate = dropDelegate()) {
            answer = delegate->validateDropOnView(this, event);
            // The drop uses the last stored answer, so a refusal or another action given during
            // the movement replaces the one from entering.
            m_currentDragOperation = answer;
        }
    }
    m_drawGradientDragOver = answer != Qt::IgnoreAction;
    update();
    if (answer == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(answer);
    event->accept();
}

void KLView::dragLeaveEvent(QDragLeaveEvent *event)
{
    // The stored operation may stay as it is: the next drag to enter sets it anew.
    m_drawGradientDragOver = false;
    update();
    if (KLViewDragAndDrop *delegate = dropDelegate())
        delegate->draggingExitedFromView(this, event);
}

void KLView::dropEvent(QDropEvent *event)
{
    m_drawGradientDragOver = false;
    KLViewDragAndDrop *delegate = dropDelegate();
    const QMimeData *data = event->mimeData();
    if (!delegate || !data || data->formats().isEmpty() || m_currentDragOperation == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    delegate->didDropOnView(this, event);
    // Set after the delegate has handled the drop, so the drag source is told the action agreed on
    // beforehand.
    event->setDropAction(m_currentDragOperation);
    event->accept();
}

void KLView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange && m_hasImage)
        documentChanged();
}

void KLView::updatePdfButtons()
{
    QScrollArea *area = scrollArea();
    const KLPdfPageBarState state(pdfPageCount(), m_currentPage);
    // The bar is built the first time it is needed and afterwards just shown or hidden. Building
    // gives up when the area has no parent, hence the second test of m_pageBar.
    if (state.shown() && area && !m_pageBar)
        buildPageBar(area);
    if (!m_pageBar)
        return;
    // Must precede placePageBar(), which reads the hidden state to decide whether the strip is
    // taken or given back.
    m_pageBar->setVisible(state.shown());
    placePageBar();
    if (!state.shown())
        return;
    m_previousPage->setEnabled(state.previousEnabled());
    m_nextPage->setEnabled(state.nextEnabled());
    m_pageField->setText(state.fieldText());
    m_pageCountLabel->setText(state.countText());
}

// Creates the bar as a sibling of the scroll area, so that it does not scroll with the document.
// The controls are its children, so their plain pointers hold as long as m_pageBar does.
void KLView::buildPageBar(QScrollArea *area)
{
    QWidget *holder = area->parentWidget();
    if (!holder)
        return;
    m_barArea = area;
    m_pageBar = new QWidget(holder);
    m_pageBar->setObjectName(QStringLiteral("KLViewPageBar"));
    m_pageBar->setFixedSize(kBarWidth, kBarHeight);
    const int middle = kBarWidth / 2;

    m_pageField = new QLineEdit(m_pageBar);
    QFont font = m_pageField->font();
    font.setPointSizeF(11);
    m_pageField->setFont(font);
    // With a middle of 75 the field runs from 45 to 80, and the previous button, 13 further left,
    // starts at 14.
    m_pageField->setGeometry(middle - 30, 3, 35, 17);
    m_pageField->setAlignment(Qt::AlignRight);
    connect(m_pageField, &QLineEdit::returnPressed, this, &KLView::changePageFromField);

    m_pageCountLabel = new QLabel(m_pageBar);
    m_pageCountLabel->setFont(font);
    m_pageCountLabel->setGeometry(middle + 10, 3, 45, 18);

    m_previousPage = new QToolButton(m_pageBar);
    m_previousPage->setAutoRaise(true);
    m_previousPage->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_previousPage->setGeometry(m_pageField->x() - kButton - 13, 3, kButton, kButton);
    connect(m_previousPage, &QToolButton::clicked, this, [this] { changePage(-1); });

    m_nextPage = new QToolButton(m_pageBar);
    m_nextPage->setAutoRaise(true);
    m_nextPage->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_nextPage->setGeometry(m_pageCountLabel->geometry().right() + 1 + 5, 3, kButton, kButton);
    connect(m_nextPage, &QToolButton::clicked, this, [this] { changePage(+1); });

    // Applies when the area itself is an item of a top-to-bottom box. In other cases the bar stays
    // outside the layout and placePageBar() positions it.
    if (auto *box = qobject_cast<QBoxLayout *>(holder->layout());
        box && box->indexOf(area) >= 0 && (box->direction() == QBoxLayout::TopToBottom)) {
        // In a column: the bar takes its row above the scroll area.
        box->insertWidget(box->indexOf(area), m_pageBar, 0, Qt::AlignHCenter);
    }
}

void KLView::placePageBar()
{
    if (!m_pageBar || !m_barArea)
        return;
    auto *box = qobject_cast<QBoxLayout *>(m_pageBar->parentWidget()->layout());
    if (box && box->indexOf(m_pageBar) >= 0)
        return; // the layout gives the strip and takes it back
    // Without a layout: the bar takes the strip at the top of the scroll
    // area, which then starts under it; hidden, the area covers the strip again.
    QRect area = m_barArea->geometry();
    // isHidden() and not isVisible(): the latter is also false while the window around the bar is
    // not yet shown.
    const bool shown = !m_pageBar->isHidden();
    if (shown && !m_stripTaken) {
        // setTop() keeps the bottom edge, so an area from 0 to 400 becomes one from 23 to 400.
        // m_stripTaken makes repeated calls harmless: the strip is cut once and given back once.
        area.setTop(area.top() + kBarHeight);
        m_stripTaken = true;
    } else if (!shown && m_stripTaken) {
        area.setTop(area.top() - kBarHeight);
        m_stripTaken = false;
    }
    m_barArea->setGeometry(area);
    // The area's top already lies below the strip, so the bar goes back up by its height. In an
    // area 400 wide it starts 125 from the left edge.
    m_pageBar->move(area.x() + (area.width() - kBarWidth) / 2, area.top() - kBarHeight);
    m_pageBar->raise();
}

void KLView::changePageFromField()
{
    const KLPdfPageBarState state(pdfPageCount(), m_currentPage);
    const std::optional<int> page = state.pageForTypedNumber(m_pageField->text());
    if (!page) {
        // Page and field stay as they are, so the typed text can be corrected.
        QApplication::beep();
        return;
    }
    m_currentPage = *page;
    update();
    updatePdfButtons();
}

void KLView::changePage(int delta)
{
    const int page = m_currentPage + delta;
    // Pages count from 0: with three pages, a step on from page 2 gives 3 and is refused. Without
    // a PDF the count is 0 and every step is refused.
    if (page < 0 || page >= pdfPageCount())
        return;
    m_currentPage = page;
    // The repaint finds another page number than the rendered one and renders it at the present
    // scale; there is no new fit.
    update();
    updatePdfButtons();
}
