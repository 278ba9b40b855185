/*
 * Paints a person box as a rounded frame and turns left-button presses and double clicks into
 * signals that carry the box itself. The setters store a value and ask for a repaint, so that
 * paintEvent() reads the fill and the border from the current state.
 */
#include "MainDocument/Fenetres/MyDocumentNoyauBox.h"

#include <QMouseEvent>
#include <QPainter>

MyDocumentNoyauBox::MyDocumentNoyauBox(int boxType, QWidget *parent)
    : KLBoxNoyau(parent)
    , m_boxType(boxType)
{
    setAttribute(Qt::WA_Hover);
    setMinimumHeight(36);
}

void MyDocumentNoyauBox::setTitleValue(qint64 codeID)
{
    if (m_titleValue == codeID)
        return;
    m_titleValue = codeID;
    update();
}

void MyDocumentNoyauBox::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void MyDocumentNoyauBox::setShowLien(bool show)
{
    m_showLien = show;
    update();
}

void MyDocumentNoyauBox::showMedia(bool show)
{
    m_showMedia = show;
    update();
}

void MyDocumentNoyauBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(this);
    KLBoxNoyau::mousePressEvent(event);
}

void MyDocumentNoyauBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A left double click stops here; the other buttons go on to the base class, which gets a
    // press in both cases.
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(this);
    else
        KLBoxNoyau::mouseDoubleClickEvent(event);
}

void MyDocumentNoyauBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts a one-pixel pen on whole pixels, which keeps the border
    // sharp.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // An empty place is drawn lighter than a person's.
    const QColor fill = m_titleValue > 0 ? QColor(0xfb, 0xfc, 0xfd) : QColor(0xee, 0xf0, 0xf3);
    painter.setBrush(fill);
    painter.setPen(QPen(m_selected ? palette().highlight().color() : QColor(0xb4, 0xbb, 0xc4), m_selected ? 2 : 1));
    painter.drawRoundedRect(frame, 5, 5);
}
