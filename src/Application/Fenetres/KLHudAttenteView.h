#pragma once

#include <QWidget>

// The panel of the waiting overlay: a dark translucent rounded rectangle.
class KLHudAttenteView : public QWidget
{
    Q_OBJECT
public:
    explicit KLHudAttenteView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
