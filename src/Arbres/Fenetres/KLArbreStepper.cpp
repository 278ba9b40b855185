/*
 * Keeps a whole number between two bounds and moves it by one for each click of two arrow buttons.
 * Clicks go through step, which emits valueChanged; setRange and setValue change the number
 * silently.
 */
#include "Arbres/Fenetres/KLArbreStepper.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

QToolButton *fleche(QWidget *parent, Qt::ArrowType type, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(type);
    // Holding the button down repeats its click, so the number keeps running.
    button->setAutoRepeat(true);
    button->setFixedSize(17, 12);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

KLArbreStepper::KLArbreStepper(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_plus = fleche(this, Qt::UpArrow, "btnStepperPlus");
    m_moins = fleche(this, Qt::DownArrow, "btnStepperMoins");
    layout->addWidget(m_plus);
    layout->addWidget(m_moins);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_plus, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_moins, &QToolButton::clicked, this, [this] { step(-1); });
}

void KLArbreStepper::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, as clamp needs ordered bounds: setRange(5, 3)
    // gives 5 to 5.
    m_maximum = std::max(minimum, maximum);
    setValue(m_valeur);
}

void KLArbreStepper::setValue(int valeur)
{
    m_valeur = std::clamp(valeur, m_minimum, m_maximum);
}

void KLArbreStepper::step(int direction)
{
    const int suivante = std::clamp(m_valeur + direction, m_minimum, m_maximum);
    // At a bound nothing is emitted: 100 plus 1 is held to 100.
    if (suivante == m_valeur)
        return;
    m_valeur = suivante;
    emit valueChanged(m_valeur);
}
