/*
 * Shows a row of pictures around two values: the selection, a whole index that changes at once,
 * and the position, a fractional index that the animation brings to it. Keys, clicks, the wheel,
 * the scroll bar and new content all go through setSelectionIndex, which updates the bar and the
 * accessory, starts or skips the scroll, and tells the controller last. Painting and hit testing
 * build the same layout from the current position, so they agree even in the middle of a scroll.
 */
#include "Outils/Controls/Fenetres/CoverFlowView.h"

#include "Outils/Controls/Fenetres/CoverFlowController.h"
#include "Outils/Controls/Fenetres/KLCoverFlowAccessory.h"
#include "Outils/Controls/Fenetres/KLCoverFlowGradientView.h"
#include "Outils/Controls/KLCoverFlowLayout.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QtMath>

#include <cmath>

namespace
{

constexpr int kScrollMs = 250;
constexpr int kWheelStep = 120; // one notch of the wheel

} // namespace

CoverFlowView::CoverFlowView(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette shades = palette();
    shades.setColor(QPalette::Window, Qt::black);
    setPalette(shades);

    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(kScrollMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    // Only the position moves here; the selection already holds the target.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toDouble();
        update();
    });

    m_scrollBar = new QScrollBar(Qt::Horizontal, this);
    m_scrollBar->setRange(0, 0);
    m_scrollBar->hide();
    // The bar's value is the item index itself, so no conversion is needed.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &CoverFlowView::setSelectionIndex);

    m_gradient = new KLCoverFlowGradientView(this);
    m_gradient->raise();
}

CoverFlowView::~CoverFlowView() = default;

void CoverFlowView::setCoverFlowController(CoverFlowController *controller)
{
    m_controller = controller;
}

void CoverFlowView::setAccessoryController(KLCoverFlowAccessory *accessory)
{
    m_accessory = accessory;
    if (accessory && accessory->view()) {
        accessory->view()->setParent(this);
        accessory->view()->show();
        // The caption has just become a child and would lie above the shading, so the shading is
        // raised again.
        m_gradient->raise();
        accessory->setRepresentedObject(m_selection >= 0 ? m_items.at(m_selection) : QVariantMap());
    }
    layoutChildren();
}

void CoverFlowView::setShowsScrollbar(bool shows)
{
    m_showsScrollbar = shows;
    m_scrollBar->setVisible(shows);
    layoutChildren();
}

void CoverFlowView::setContent(const QList<QVariantMap> &items)
{
    m_items = items;
    // The selection is kept by index, not by item: index 5 becomes 2 in a list of three, and -1
    // becomes 0 once there are items.
    const int selection = items.isEmpty() ? -1 : std::clamp(m_selection, 0, int(items.size()) - 1);
    {
        // Changing the range can change the bar's value, and its signal would select an item
        // before the new selection is settled.
        const QSignalBlocker blocker(m_scrollBar);
        m_scrollBar->setRange(0, std::max(0, int(items.size()) - 1));
        m_scrollBar->setValue(std::max(0, selection));
    }
    // The items changed under the selection: its represented item is told again.
    m_selection = -2;
    // The -2 differs from every index, -1 included, so the call is not dropped as unchanged; being
    // negative, it also makes the row jump instead of scrolling.
    setSelectionIndex(selection);
}

void CoverFlowView::invalidate()
{
    m_controller = nullptr;
    m_animation->stop();
}

void CoverFlowView::setSelectionIndex(int index)
{
    // -1 is accepted only for an empty list; with items there is always a selection.
    if (index < -1 || index >= m_items.size() || (index == -1 && !m_items.isEmpty()))
        return;
    if (index == m_selection)
        return;
    const bool first = m_selection < 0;
    m_selection = index;
    {
        const QSignalBlocker blocker(m_scrollBar);
        m_scrollBar->setValue(std::max(0, index));
    }
    if (m_accessory)
        m_accessory->setRepresentedObject(index >= 0 ? m_items.at(index) : QVariantMap());
    if (first || index < 0) {
        m_animation->stop();
        m_position = std::max(0, index);
    } else {
        m_animation->stop();
        // Starts from where the row is now, so a change during a scroll does not jump: at 1.4 on
        // the way to 2, a move to 3 runs from 1.4 to 3.
        m_animation->setStartValue(m_position);
        m_animation->setEndValue(double(index));
        m_animation->start();
    }
    update();
    // Told last, so a controller that reads the view back finds the new selection. An emptied list
    // is not reported.
    if (m_controller && index >= 0)
        m_controller->coverFlowSelectionDidChange(index);
}

int CoverFlowView::itemAt(QPointF point) const
{
    return KLCoverFlowLayout(size(), int(m_items.size()), m_position).itemAt(point);
}

QImage CoverFlowView::imageOf(int index) const
{
    // An item without the key gives a null image, which painting replaces with a grey rectangle.
    const QVariant value = m_items.at(index).value(m_imageKey);
    if (value.metaType() == QMetaType::fromType<QPixmap>())
        return value.value<QPixmap>().toImage();
    return value.value<QImage>();
}

void CoverFlowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const KLCoverFlowLayout layout(size(), int(m_items.size()), m_position);
    for (const KLCoverFlowLayout::Item &item : layout.itemsInDrawingOrder()) {
        const QImage image = imageOf(item.index);
        QRectF target = item.rect;
        // A 400 by 200 picture in a 100 by 100 rectangle becomes 100 by 50, centred across and
        // touching the bottom.
        if (!image.isNull()) {
            // The picture keeps its proportions, standing on the square's base.
            QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
            target = QRectF(target.center().x() - fitted.width() / 2, target.bottom() - fitted.height(),
                fitted.width(), fitted.height());
        }
        // Turned about its vertical centre line, in perspective: narrower,
        // and its far edge shorter than its near one.
        const double radians = qDegreesToRadians(item.angle);
        // At 60 degrees, a picture 200 by 200 gets a half width of 50, and its far edge loses
        // about 26 at the top and at the bottom. A positive angle shortens the right edge, a
        // negative one the left.
        const double halfWidth = target.width() / 2 * std::cos(radians);
        const double farShrink = target.height() * 0.15 * std::abs(std::sin(radians));
        const double cx = target.center().x();
        const double leftShrink = item.angle < 0 ? farShrink : 0.0;
        const double rightShrink = item.angle > 0 ? farShrink : 0.0;
        const QPolygonF flat(target);
        QPolygonF turned;
        turned << QPointF(cx - halfWidth, target.top() + leftShrink)
               << QPointF(cx + halfWidth, target.top() + rightShrink)
               << QPointF(cx + halfWidth, target.bottom() - rightShrink)
               << QPointF(cx - halfWidth, target.bottom() - leftShrink);
        QTransform turn;
        // A polygon made from a rectangle is closed and has five points, while quadToQuad wants
        // four, in the same corner order as the turned ones. If no mapping exists, the picture is
        // drawn flat.
        if (!QTransform::quadToQuad(QPolygonF(QList<QPointF>(flat.begin(), flat.begin() + 4)), turned, turn))
            turn = QTransform();
        painter.setTransform(turn);
        if (image.isNull())
            painter.fillRect(target, QColor(60, 60, 60));
        else
            painter.drawImage(target, image);
        // The reflection under it, fading out.
        QTransform mirror = turn;
        // Flips about the picture's base before the turn applies: with the base at 300, a point at
        // 300 stays and one at 200 lands at 400.
        mirror.translate(0, 2 * target.bottom());
        mirror.scale(1, -1);
        painter.setTransform(mirror);
        painter.setOpacity(0.25);
        if (!image.isNull())
            painter.drawImage(target, image);
        // resetTransform leaves the opacity alone, so it is restored here or the next picture
        // would be drawn faint.
        painter.setOpacity(1);
        painter.resetTransform();
    }
}

void CoverFlowView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void CoverFlowView::layoutChildren()
{
    m_gradient->setGeometry(rect());
    const KLCoverFlowLayout layout(size(), int(m_items.size()), m_position);
    // The caption keeps its own size and is only moved; in a view 600 wide, a caption of 400
    // starts at 100.
    if (m_accessory && m_accessory->view()) {
        QWidget *caption = m_accessory->view();
        caption->move((width() - caption->width()) / 2, qRound(layout.captionTop()));
    }
    const int barHeight = m_scrollBar->sizeHint().height();
    m_scrollBar->setGeometry(width() / 6, height() - barHeight - 4, width() * 2 / 3, barHeight);
}

void CoverFlowView::keyPressEvent(QKeyEvent *event)
{
    const int last = int(m_items.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        // With no items this asks for 0, which setSelectionIndex refuses.
        setSelectionIndex(std::max(0, m_selection - 1));
        break;
    case Qt::Key_Right:
        setSelectionIndex(std::min(last, m_selection + 1));
        break;
    case Qt::Key_Home:
        setSelectionIndex(last >= 0 ? 0 : -1);
        break;
    case Qt::Key_End:
        setSelectionIndex(last);
        break;
    default:
        QWidget::keyPressEvent(event);
        // Returns before the accept below, so that a key not handled here can go on to the parent.
        return;
    }
    event->accept();
}

void CoverFlowView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const int index = itemAt(event->position());
    if (index >= 0)
        setSelectionIndex(index);
    event->accept();
}

void CoverFlowView::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // A turn down or to the right moves to the next picture.
    m_wheelRemainder -= std::abs(angle.x()) > std::abs(angle.y()) ? -angle.x() : angle.y();
    // Division drops the fraction and the remainder carries it over: two turns of -60 give 0
    // steps, then 1. Fine-grained wheels and touchpads thus add up to whole steps.
    const int steps = m_wheelRemainder / kWheelStep;
    m_wheelRemainder -= steps * kWheelStep;
    // The test for items also keeps the clamp's upper bound from falling below 0.
    if (steps != 0 && !m_items.isEmpty())
        setSelectionIndex(std::clamp(m_selection + steps, 0, int(m_items.size()) - 1));
    event->accept();
}
