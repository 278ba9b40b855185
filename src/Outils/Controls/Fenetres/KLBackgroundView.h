#pragma once

#include <QColor>
#include <QWidget>

// A view that only fills itself with a background colour; transparent
// without one.
class KLBackgroundView : public QWidget
{
    Q_OBJECT
public:
    explicit KLBackgroundView(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    QColor couleurDeFond() const { return m_couleurDeFond; }
    void setCouleurDeFond(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_couleurDeFond;
};
