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
    static constexpr int kHeight = 22;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A button of the heads-up bar: its picture over a grey translucent
// background. A disabled button is drawn faded and reports no click.
class KLHudButtonCell : public KLImageView
{
    Q_OBJECT
public:
    // width: the arrows of the navigator are narrower than the other buttons.
    explicit KLHudButtonCell(const QString &imageName, QWidget *parent = nullptr, int width = kSize);

    static constexpr int kSize = 16;
    static constexpr int kArrowWidth = 11;

protected:
    void paintEvent(QPaintEvent *event) override;
};
