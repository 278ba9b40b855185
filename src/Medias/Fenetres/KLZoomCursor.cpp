#include "Medias/Fenetres/KLZoomCursor.h"

#include <QApplication>
#include <QPixmap>

KLZoomCursor::KLZoomCursor()
    : m_cursor(QPixmap(QStringLiteral(":/data/Images/curseur-Zoom.png")), 10, 10)
{
}

void KLZoomCursor::update(Qt::KeyboardModifiers modifiers, bool mouseInside)
{
    if (!(modifiers & (Qt::AltModifier | Qt::ControlModifier)) || !mouseInside) {
        pop();
        return;
    }
    if (m_pushed)
        return;
    QApplication::setOverrideCursor(m_cursor);
    m_pushed = true;
}

void KLZoomCursor::pop()
{
    if (!m_pushed)
        return;
    m_pushed = false;
    QApplication::restoreOverrideCursor();
}
