#pragma once

#include <QWidget>

class QToolButton;

// A stepper: two small arrow buttons, up and down, over a whole number held
// to its bounds; each click moves it by one and reports it. The number it
// stands for is shown by a field beside it.
class KLArbreStepper : public QWidget
{
    Q_OBJECT
public:
    explicit KLArbreStepper(QWidget *parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setRange(int minimum, int maximum);
    int value() const { return m_valeur; }
    // Held to the bounds; reported to no one.
    void setValue(int valeur);

    QToolButton *btnPlus() const { return m_plus; }
    QToolButton *btnMoins() const { return m_moins; }

signals:
    // A click moved the number to that value.
    void valueChanged(int valeur);

private:
    void step(int direction);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_valeur = 0;
    QToolButton *m_plus = nullptr;
    QToolButton *m_moins = nullptr;
};
