/*
 * Gives each tab an optional image, kept in a list parallel to the tab bar's own and painted over
 * its drawing. The insertion, removal and move handlers keep both lists in step, and a null image
 * means none. Tab width and image position both depend on that image, the position being derived
 * from where the label is drawn.
 */
#include "Outils/Controls/Fenetres/KLTabViewItem.h"

#include "Outils/Controls/KLTabViewItemGeometry.h"

#include <QPainter>
#include <QStyleOptionTab>

KLTabViewItem::KLTabViewItem(QWidget *parent)
    : QTabBar(parent)
{
    // A moved tab takes its image along; otherwise the image would stay at the old index.
    connect(this, &QTabBar::tabMoved, this, [this](int from, int to) {
        if (from >= 0 && from < m_images.size() && to >= 0 && to < m_images.size())
            m_images.move(from, to);
    });
}

QImage KLTabViewItem::image(int index) const
{
    // An index out of range reads as a tab without an image, so tabSizeHint and imageFrame need no
    // check of their own.
    return index >= 0 && index < m_images.size() ? m_images.at(index) : QImage();
}

void KLTabViewItem::setImage(int index, const QImage &image)
{
    if (index < 0 || index >= m_images.size())
        return;
    m_images[index] = image;
    // Setting the same text again lays the tabs out anew, so that the tab
    // grows or shrinks by the image's room.
    setTabText(index, tabText(index));
    update();
}

QRectF KLTabViewItem::labelFrame(int index) const
{
    if (index < 0 || index >= count())
        return {};
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
    // The label is centred in the text area, as the style draws it.
    return style()->itemTextRect(option.fontMetrics, text, Qt::AlignCenter, isTabEnabled(index), option.text);
}

QRectF KLTabViewItem::imageFrame(int index) const
{
    if (image(index).isNull())
        return {};
    return KLTabViewItemGeometry::imageFrame(labelFrame(index));
}

QSize KLTabViewItem::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    // The label stays centred, so twice the image's width leaves one width free on either side.
    if (!image(index).isNull())
        size.rwidth() += qRound(KLTabViewItemGeometry::ImageWidth) * 2;
    return size;
}

void KLTabViewItem::paintEvent(QPaintEvent *event)
{
    QTabBar::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int index = 0; index < count(); ++index) {
        const QImage &picture = m_images.at(index);
        if (!picture.isNull())
            painter.drawImage(imageFrame(index), picture);
    }
}

void KLTabViewItem::tabInserted(int index)
{
    // The empty entry shifts later images along with their tabs.
    m_images.insert(index, QImage());
    QTabBar::tabInserted(index);
}

void KLTabViewItem::tabRemoved(int index)
{
    if (index >= 0 && index < m_images.size())
        m_images.removeAt(index);
    QTabBar::tabRemoved(index);
}
