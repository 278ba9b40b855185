/*
 * Switches a label between its resting and link looks and emits the signal when a left click is
 * released. Qt delivers a double click as press, release, double click, release: the first release
 * emits, and m_doubleClick silences the second.
 */
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"

#include <QMouseEvent>

KLHyperlinkTextField::KLHyperlinkTextField(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    showLook(false);
}

QColor KLHyperlinkTextField::mouseOverColor()
{
    return QColor(0, 69, 162);
}

QColor KLHyperlinkTextField::mouseExitColor()
{
    return QColor(66, 66, 66);
}

void KLHyperlinkTextField::showLook(bool over)
{
    m_over = over;
    QFont look = font();
    look.setUnderline(over);
    setFont(look);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, over ? mouseOverColor() : mouseExitColor());
    setPalette(colours);
    if (over)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void KLHyperlinkTextField::enterEvent(QEnterEvent *)
{
    showLook(true);
}

void KLHyperlinkTextField::leaveEvent(QEvent *)
{
    showLook(false);
}

void KLHyperlinkTextField::mousePressEvent(QMouseEvent *event)
{
    m_doubleClick = false;
    // Accepting the press makes Qt send the matching release here; an ignored press would go on to
    // the parent.
    event->accept();
}

void KLHyperlinkTextField::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_doubleClick = true;
    event->accept();
}

void KLHyperlinkTextField::mouseReleaseEvent(QMouseEvent *event)
{
    // The resting look returns before the signal, so a receiver already finds the field at rest.
    showLook(false);
    const bool single = !m_doubleClick;
    m_doubleClick = false;
    if (single && event->button() == Qt::LeftButton)
        emit action(this);
}
