#pragma once

#include <QColor>
#include <QWidget>

// The spinning wheel of the waiting overlay: twelve spokes around the centre,
// the brightest one at the angle given by the value (0 to 1, one turn).
class KLHudSpinner : public QWidget
{
    Q_OBJECT
public:
    explicit KLHudSpinner(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    // One twelfth of a turn.
    void advance();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0.0;
    QColor m_color;
};
