/*
 * Paints an icon in a frame and, on a mouse release, closes the enclosing menu and calls a method
 * of the target by name. The size hint and the painting both take their measures from the shared
 * geometry.
 */
#include "Outils/Controls/Fenetres/KLMenuItemView.h"

#include "Outils/Controls/KLMenuItemViewGeometry.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

KLMenuItemView::KLMenuItemView(QWidget *parent)
    : QWidget(parent)
{
}

void KLMenuItemView::setIcone(const QIcon &icone)
{
    m_icone = icone;
    update();
}

QSize KLMenuItemView::sizeHint() const
{
    // Room for the icon with its margins.
    const qreal side = KLMenuItemViewGeometry::IconLeft * 2 + KLMenuItemViewGeometry::IconSize;
    return QSize(
        qRound(side), qRound(KLMenuItemViewGeometry::IconBottom * 2 + KLMenuItemViewGeometry::IconSize));
}

void KLMenuItemView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF bounds = rect();
    if (!m_icone.isNull()) {
        const QRect icon = KLMenuItemViewGeometry::iconFrame(bounds).toRect();
        // Asking for the pixmap at the screen's pixel ratio keeps the icon sharp on high-density
        // screens.
        painter.drawPixmap(icon, m_icone.pixmap(icon.size(), devicePixelRatioF()));
    }
    QPen pen { QColor(Qt::lightGray) };
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel pen strokes to the right of and below the rectangle's edges.
    painter.drawRect(KLMenuItemViewGeometry::frame(bounds).adjusted(0, 0, -1, -1));
}

void KLMenuItemView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The nearest menu among the ancestors is closed, before the method runs.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *menu = qobject_cast<QMenu *>(up)) {
            menu->close();
            break;
        }
    }
    // The target is tested after the menu has closed, as it may have been destroyed by then. The
    // name is looked up at run time and must be given without parentheses.
    if (m_cible && !m_selecteur.isEmpty())
        QMetaObject::invokeMethod(m_cible, m_selecteur.constData());
}
