/*
 * Maps a real value onto the integer positions of a QSlider and back. Program changes go through
 * setDoubleRange or setDoubleValue, which raise m_reglage so that positionChanged ignores the
 * signals they cause. The user's moves pass that guard, update m_valeur and are reported.
 */
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"

#include "Arbres/KLPaletteArbreEtat.h"

#include <algorithm>
#include <cmath>

namespace
{

int position(double valeur)
{
    // Rounds to the nearest hundredth: 0.333 sits at position 33 while m_valeur stays 0.333.
    return static_cast<int>(std::lround(valeur * KLArbreDoubleSlider::kEchelle));
}

} // namespace

KLArbreDoubleSlider::KLArbreDoubleSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setTracking(false);
    setDoubleRange(0, 1);
    connect(this, &QSlider::valueChanged, this, &KLArbreDoubleSlider::positionChanged);
}

void KLArbreDoubleSlider::setDoubleRange(double bas, double haut)
{
    m_minimum = bas;
    m_maximum = std::max(bas, haut);
    m_reglage = true;
    setRange(position(m_minimum), position(m_maximum));
    // The keys move by a hundredth of the range, a page by a tenth.
    const int etendue = maximum() - QSlider::minimum();
    // At least one position, since a range of 0 to 0.5 would give 50 / 100 = 0.
    setSingleStep(std::max(1, etendue / 100));
    setPageStep(std::max(1, etendue / 10));
    m_reglage = false;
    setDoubleValue(m_valeur);
}

void KLArbreDoubleSlider::setDoubleValue(double valeur)
{
    m_valeur = std::clamp(valeur, m_minimum, m_maximum);
    m_reglage = true;
    setValue(position(m_valeur));
    setSliderPosition(position(m_valeur));
    m_reglage = false;
}

void KLArbreDoubleSlider::positionChanged(int valeur)
{
    if (m_reglage)
        return;
    // Rounded bounds can overshoot: with a maximum of 0.996, position 100 reads 1.0 and is held to
    // 0.996.
    m_valeur = std::clamp(double(valeur) / kEchelle, m_minimum, m_maximum);
    emit doubleValueChanged(m_valeur);
}

void KLArbreDoubleSlider::stepBy(double step)
{
    setDoubleValue(KLPaletteArbreEtat::pas(m_valeur, step, m_minimum, m_maximum));
}
