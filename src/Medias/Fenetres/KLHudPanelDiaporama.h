#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

// The small close panel of the media strip's slideshow: a clear child of the
// slideshow area holding a close button "X", shown at the area's lower right
// corner while the pointer is over the slideshow.
class KLHudPanelDiaporama : public QWidget
{
    Q_OBJECT
public:
    explicit KLHudPanelDiaporama(QWidget *slideshowArea);

    static constexpr int kSize = 24;
    // Room kept between the panel and the area's right and bottom edges.
    static constexpr int kRightMargin = 10;
    static constexpr int kBottomMargin = 6;

    QPushButton *closeButton() const { return m_closeButton; }
    // The panel has no pause button.
    QPushButton *pauseButton() const { return nullptr; }

    // Puts the panel at the lower right corner of its area.
    void place();

private:
    QPushButton *m_closeButton = nullptr;
};
