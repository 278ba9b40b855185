/*
 * Paints, measures and answers tooltips for item-view cells that hold an image and a text.
 * Painting, editor placement and the tooltip test all take the image from imageFor() and the text
 * rectangle from textFrame(), so they agree on where the text lies. textOption() gives painting,
 * measuring and editor placement a style option without the decoration, which the style would
 * otherwise draw or count a second time.
 */
#include "Outils/Controls/Fenetres/KLTextAndImageCell.h"

#include "Outils/Controls/KLTextAndImageCellGeometry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QToolTip>

KLTextAndImageCell::KLTextAndImageCell(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void KLTextAndImageCell::setAImage(const QPixmap &image)
{
    m_image = image;
}

// Tries the decoration as a pixmap, then as an icon, and falls back to m_image. A null pixmap does
// not end the search, and an icon that lists no sizes is passed over because there is no first
// size to ask it for.
QPixmap KLTextAndImageCell::imageFor(const QModelIndex &index) const
{
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.canConvert<QPixmap>()) {
        const QPixmap pixmap = decoration.value<QPixmap>();
        if (!pixmap.isNull())
            return pixmap;
    }
    if (decoration.canConvert<QIcon>()) {
        const QIcon icon = decoration.value<QIcon>();
        if (!icon.isNull() && !icon.availableSizes().isEmpty())
            return icon.pixmap(icon.availableSizes().first());
    }
    return m_image;
}

QRectF KLTextAndImageCell::imageFrame(const QRectF &interior, const QPixmap &image) const
{
    return KLTextAndImageCellGeometry::imageFrame(interior, image.deviceIndependentSize());
}

QRectF KLTextAndImageCell::textFrame(const QRectF &interior, const QPixmap &image) const
{
    return KLTextAndImageCellGeometry::textFrame(interior, !image.isNull(), image.deviceIndependentSize());
}

QRectF KLTextAndImageCell::imageFrameForInteriorFrame(const QRectF &interior) const
{
    return imageFrame(interior, m_image);
}

QRectF KLTextAndImageCell::titleFrameForInteriorFrame(const QRectF &interior) const
{
    return textFrame(interior, m_image);
}

QStyleOptionViewItem KLTextAndImageCell::textOption(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem text = option;
    // This fills the option from the model, decoration included, so the three resets must come
    // after it or they would be undone.
    initStyleOption(&text, index);
    text.features &= ~QStyleOptionViewItem::HasDecoration;
    text.icon = QIcon();
    text.decorationSize = QSize();
    return text;
}

void KLTextAndImageCell::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPixmap image = imageFor(index);
    QStyleOptionViewItem text = textOption(option, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The row's background and selection cover the image too.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &text, painter, widget);
    if (!image.isNull())
        painter->drawPixmap(imageFrame(option.rect, image), image, QRectF(image.rect()));
    // Narrowed only now: the panel above needed the whole cell rectangle, while the text must stay
    // clear of the image.
    text.rect = textFrame(option.rect, image).toRect();
    style->drawControl(QStyle::CE_ItemViewItem, &text, painter, widget);
}

QSize KLTextAndImageCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPixmap image = imageFor(index);
    QStyleOptionViewItem text = textOption(option, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &text, QSize(), widget);
    if (!image.isNull()) {
        const QSizeF imageSize = image.deviceIndependentSize();
        // The style measured the text alone, so the image's room is added here. A 16 x 16 image
        // adds ceil(19.75) = 20 to the width and asks for a height of at least ceil(17.5) = 18.
        size.rwidth() += qCeil(imageSize.width() + 3.75);
        size.setHeight(qMax(size.height(), qCeil(imageSize.height() + 1.5)));
    }
    return size;
}

void KLTextAndImageCell::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem text = textOption(option, index);
    text.rect = textFrame(option.rect, imageFor(index)).toRect();
    QStyledItemDelegate::updateEditorGeometry(editor, text, index);
}

bool KLTextAndImageCell::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A tooltip supplied by the model wins: the base class handles it and the width test below is
    // not reached.
    if (!event || event->type() != QEvent::ToolTip || index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRectF frame = textFrame(option.rect, imageFor(index));
    // The whole text when it does not fit its frame (less the item's margins).
    const qreal margins
        = 2 * (view ? view->style() : QApplication::style())->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    // With a focus margin of 2 the margins come to 2 * 2 + 2 = 6, so a frame 100 wide shows the
    // tooltip for a text wider than 94.
    if (QFontMetricsF(option.font).horizontalAdvance(text) > frame.width() - margins)
        QToolTip::showText(event->globalPos(), text, view);
    else
        QToolTip::hideText();
    return true;
}
