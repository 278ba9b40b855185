#pragma once

#include <QLinearGradient>
#include <QWidget>

// The shading laid over the cover-flow browser: the pictures darken towards
// the left and right ends; the middle fifth stays clear. Lets the mouse through.
class KLCoverFlowGradientView : public QWidget
{
    Q_OBJECT
public:
    explicit KLCoverFlowGradientView(QWidget *parent = nullptr);

    QGradientStops maskGradient() const { return m_maskGradient; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initialisations();

    QGradientStops m_maskGradient;
};
