#pragma once

#include <QSlider>

// A horizontal slider over real values: its positions are hundredths of
// the value's unit, and it keeps the exact value it was given until the
// user moves it. It reports the user's moves only once the knob is let go
// (or a key or a click in the groove moves it), never a value set by the
// program.
class KLArbreDoubleSlider : public QSlider
{
    Q_OBJECT
public:
    // The positions per unit of the value.
    static constexpr int kEchelle = 100;

    explicit KLArbreDoubleSlider(QWidget *parent = nullptr);

    double doubleMinimum() const { return m_minimum; }
    double doubleMaximum() const { return m_maximum; }
    void setDoubleRange(double bas, double haut);
    double doubleValue() const { return m_valeur; }
    // The value held to the bounds; reported to no one.
    void setDoubleValue(double valeur);
    // One press of a step button beside it: the value moved by the step
    // (negative for minus), stopping exactly at the bound; reported to no one.
    void stepBy(double step);

signals:
    // The user moved the slider to that value.
    void doubleValueChanged(double valeur);

private:
    void positionChanged(int position);

    double m_minimum = 0;
    double m_maximum = 1;
    double m_valeur = 0;
    bool m_reglage = false;
};
