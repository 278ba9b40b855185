#pragma once

#include <QCursor>

// The zoom cursor of a media view: shown through an override cursor while
// Alt or Ctrl is held with the mouse over the view, pushed again only when
// another cursor came over it, and popped while it is the one shown: a
// cursor pushed over it by someone else stays.
class KLZoomCursor
{
public:
    KLZoomCursor();
    ~KLZoomCursor() { pop(); }
    KLZoomCursor(const KLZoomCursor &) = delete;
    KLZoomCursor &operator=(const KLZoomCursor &) = delete;

    // Shows the cursor when a zoom key is held and the mouse is inside the
    // view; otherwise gives the previous cursor back.
    void update(Qt::KeyboardModifiers modifiers, bool mouseInside);
    void pop();
    bool pushed() const { return m_pushes > 0; }
    QCursor cursor() const { return m_cursor; }

private:
    QCursor m_cursor;
    int m_pushes = 0;
};
