#pragma once

#include "Outils/Controls/Fenetres/KLImageView.h"

#include <QWidget>

// The heads-up bar of the media strip: a translucent black band with rounded
// upper corners; its lower corners, which lie on the bottom edge of the
// picture, stay square.
class KLHudView : public QWidget
{
    Q_OBJECT
public:
    explicit KLHudView(QWidget *parent = nullptr);

    static constexpr double kCornerRadius = 4.5;
    // The height of the bar.
    static constexpr int kHeight = 26;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A button of the heads-up bar: its picture over a grey translucent
// background. A disabled button is drawn faded and reports no click.
class KLHudButtonCell : public KLImageView
{
    Q_OBJECT
public:
    explicit KLHudButtonCell(const QString &imageName, QWidget *parent = nullptr);

    static constexpr int kSize = 20;

protected:
    void paintEvent(QPaintEvent *event) override;
};
