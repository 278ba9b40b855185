/*
 * A tool button that shows a colour and opens a non-modal colour dialog when clicked. A colour
 * accepted there passes through chooseColor, which stores it, repaints and emits colorChosen.
 * setColor alone emits nothing, so code can set the shown colour without setting off a change.
 */
#include "Arbres/Fenetres/KLArbreColorWell.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionToolButton>

KLArbreColorWell::KLArbreColorWell(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QToolButton::clicked, this, &KLArbreColorWell::openPanel);
}

KLArbreColorWell::~KLArbreColorWell()
{
    if (m_panel)
        m_panel->deleteLater();
}

void KLArbreColorWell::setColor(const QColor &color)
{
    m_color = color.isValid() ? color : QColor(Qt::white);
    update();
}

void KLArbreColorWell::chooseColor(const QColor &color)
{
    setColor(color);
    // Emits the stored colour, not the argument: an invalid colour is announced as white.
    emit colorChosen(m_color);
}

void KLArbreColorWell::openPanel()
{
    if (!m_panel) {
        m_panel = new QColorDialog(m_color, window());
        m_panel->setOption(QColorDialog::ShowAlphaChannel, false);
        m_panel->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_panel, &QColorDialog::colorSelected, this, &KLArbreColorWell::chooseColor);
    } else {
        // A panel that is still there is reused and brought to the well's present colour.
        m_panel->setCurrentColor(m_color);
    }
    m_panel->setModal(false);
    m_panel->show();
    m_panel->raise();
}

void KLArbreColorWell::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    const QRect inside = rect().adjusted(4, 4, -4, -4);
    painter.fillRect(inside, isEnabled() ? m_color : m_color.lighter(110));
    painter.setPen(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Mid));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, hence the
    // reduction by 1.
    painter.drawRect(inside.adjusted(0, 0, -1, -1));
}
