/*
 * Turns a text editor into a fixed display in two ways. The constructor's settings switch off user
 * input, and the signal connections undo scrolling or cursor changes that still happen, such as
 * those made by code.
 */
#include "Outils/Controls/Fenetres/KLNonScrollableTextView.h"

#include <QScrollBar>

KLNonScrollableTextView::KLNonScrollableTextView(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // The viewport is a separate widget that receives drops and mouse events itself, so both
    // settings are repeated on it.
    viewport()->setAcceptDrops(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Whatever asks to scroll or to select, the text shows from its start and
    // the cursor stays there with nothing selected.
    for (QScrollBar *bar : { verticalScrollBar(), horizontalScrollBar() })
        connect(bar, &QScrollBar::valueChanged, bar, [bar](int value) {
            // Resetting the value emits the signal again; this test ends that second call.
            if (value != bar->minimum())
                bar->setValue(bar->minimum());
        });
    connect(this, &QTextEdit::cursorPositionChanged, this, &KLNonScrollableTextView::keepCursorAtStart);
    connect(this, &QTextEdit::selectionChanged, this, &KLNonScrollableTextView::keepCursorAtStart);
}

void KLNonScrollableTextView::keepCursorAtStart()
{
    QTextCursor cursor = textCursor();
    // Ends the recursion too: a cursor at 12 is moved to 0, which signals again, and that call
    // returns here.
    if (!cursor.hasSelection() && cursor.position() == 0)
        return;
    cursor.setPosition(0);
    setTextCursor(cursor);
}
