/*
 * Draws a table cell as a text plus an image button, and turns mouse releases on that button into
 * a call on a target object. The button and text rectangles come from the two frame methods, which
 * painting, editor placement and mouse handling share, so a click lands where the button was
 * drawn. A click goes through editorEvent(), which records the cell's row and column and then
 * calls sendAction(); the target can read both from the cell it receives.
 */
#include "Outils/Controls/Fenetres/KLTextCellWithButton.h"

#include "Outils/Controls/KLTextCellWithButtonGeometry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

KLTextCellWithButton::KLTextCellWithButton(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// The first call also clears m_hideButton, so a setHideButton(true) made before it is lost; hide
// the button after giving it an image. Later calls replace the image and leave the hidden state
// alone.
void KLTextCellWithButton::setButtonImage(const QPixmap &image)
{
    if (!m_hasButtonCell) {
        m_hasButtonCell = true;
        m_hideButton = false;
    }
    m_buttonImage = image;
}

qreal KLTextCellWithButton::imageHeight() const
{
    return m_buttonImage.deviceIndependentSize().height();
}

QRectF KLTextCellWithButton::buttonFrameForInteriorFrame(const QRectF &interior) const
{
    return KLTextCellWithButtonGeometry::buttonFrame(interior, imageHeight());
}

QRectF KLTextCellWithButton::titleFrameForInteriorFrame(const QRectF &interior) const
{
    return KLTextCellWithButtonGeometry::textFrame(interior, hasImage(), imageHeight());
}

QString KLTextCellWithButton::toolTipForMouseLocation(
    const QPointF &point, const QRectF &frame, const QString &text, const QFont &font) const
{
    // The geometry code has no access to the cell or its font, so the state and the measured text
    // width are handed over in one structure.
    KLTextCellWithButtonGeometry::TooltipInput input;
    input.hasImage = hasImage();
    input.buttonHidden = m_hideButton;
    input.imageHeight = imageHeight();
    input.buttonTooltip = m_buttonTooltip;
    input.text = text;
    input.textWidth = QFontMetricsF(font).horizontalAdvance(text);
    return KLTextCellWithButtonGeometry::toolTip(point, frame, input);
}

void KLTextCellWithButton::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!hasImage() || m_hideButton) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The panel is drawn over the whole cell first, so that the selection also lies behind the
    // button; the base class then paints the text in its narrower frame.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

    // The button follows the selected-row style.
    const QIcon::Mode mode = (option.state & QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
    const QRect button = buttonFrameForInteriorFrame(option.rect).toRect();
    QIcon(m_buttonImage).paint(painter, button, Qt::AlignCenter, mode);

    QStyleOptionViewItem text = option;
    text.rect = titleFrameForInteriorFrame(option.rect).toRect();
    QStyledItemDelegate::paint(painter, text, index);
}

void KLTextCellWithButton::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem text = option;
    text.rect = titleFrameForInteriorFrame(option.rect).toRect();
    QStyledItemDelegate::updateEditorGeometry(editor, text, index);
}

// Finds the method by name at run time. With the action "choose" the lookup is for
// "choose(KLTextCellWithButton*)", so the method must be known to the target's meta-object, as a
// slot or Q_INVOKABLE is. The QPointer reads as null once the target is destroyed, and the call is
// then dropped.
void KLTextCellWithButton::sendAction()
{
    if (!m_buttonTarget || m_buttonAction.isEmpty())
        return;
    const QByteArray signature = QMetaObject::normalizedSignature(m_buttonAction + "(KLTextCellWithButton*)");
    const int method = m_buttonTarget->metaObject()->indexOfMethod(signature.constData());
    // A target that does not answer the action receives nothing.
    if (method < 0)
        return;
    // A direct call returns only when the target is done, so the row and column stored for this
    // click are still current while it runs.
    m_buttonTarget->metaObject()->method(method).invoke(
        m_buttonTarget.data(), Qt::DirectConnection, Q_ARG(KLTextCellWithButton *, this));
}

bool KLTextCellWithButton::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    // The cast relies on the test above, which lets only the three mouse button types through.
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF point = mouse->position();
    if (hasImage() && !m_hideButton && buttonFrameForInteriorFrame(option.rect).contains(point)) {
        // The button takes the press; its action goes on the release.
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            // Stored before the action goes out, since the target gets only the cell and reads the
            // position from it.
            m_row = index.row();
            m_col = index.column();
            sendAction();
        }
        // Presses, double clicks and releases of other buttons end here too, so none of them
        // starts editing or reaches the base class.
        return true;
    }
    if (titleFrameForInteriorFrame(option.rect).contains(point))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // Outside the text band: neither editing nor tracking starts.
    return true;
}

bool KLTextCellWithButton::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = toolTipForMouseLocation(
        event->pos(), option.rect, index.data(Qt::DisplayRole).toString(), option.font);
    // An empty answer also hides a tooltip still showing from another spot.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), text, view);
    return true;
}
