/*
 * Holds the wheel's angle as a fraction of a turn and redraws the spokes from it after each
 * change, scaled to the widget's shorter side.
 */
#include "Application/Fenetres/KLHudSpinner.h"

#include <QPainter>

#include <cmath>

namespace
{
constexpr int kSpokes = 12;
}

KLHudSpinner::KLHudSpinner(QWidget *parent)
    : QWidget(parent)
    , m_color(QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1.0f))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void KLHudSpinner::setValue(double value)
{
    // Wraps into 0 up to but not including 1: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    m_value = value - std::floor(value);
    update();
}

void KLHudSpinner::advance()
{
    setValue(m_value + 1.0 / kSpokes);
}

void KLHudSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const double outer = side * 0.45, inner = side * 0.22, thickness = side * 0.07;
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_value * 360.0);
    QPen pen(m_color, thickness, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        // The leading spoke is full white, the others fade behind it.
        QColor c = m_color;
        // Spoke 0 gets alpha 1.0, spoke 6 gets 0.575 and spoke 11 about 0.22.
        c.setAlphaF(float(1.0 - double(i) / kSpokes * 0.85));
        pen.setColor(c);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        // Steps against the direction of advance(), so the dimmer spokes trail the bright one.
        painter.rotate(-360.0 / kSpokes);
    }
}
