/*
 * Counts the override cursors it puts on Qt's application-wide stack, so that pop() takes off no
 * more than update() pushed.
 */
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
    if (const QCursor *shown = QApplication::overrideCursor(); shown && *shown == m_cursor)
        return;
    QApplication::setOverrideCursor(m_cursor);
    ++m_pushes;
}

void KLZoomCursor::pop()
{
    // Compared again on each turn, because restoring one cursor brings up the one beneath it.
    while (m_pushes > 0 && QApplication::overrideCursor() && *QApplication::overrideCursor() == m_cursor) {
        QApplication::restoreOverrideCursor();
        --m_pushes;
    }
}
