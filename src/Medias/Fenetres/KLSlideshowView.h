#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class QVariantAnimation;

// The slideshow's picture area: opaque and black, one picture at a time in
// the area inset by kMargin on every side (letterboxed, never enlarged).
// A change of picture plays one of twelve transitions, painted here over
// kTransitionDuration:
//   0 fade, 1 move-in, 2 push, 3 reveal (these four from the left),
//   4 copy machine, 5 disintegrate with the mask picture, 6 dissolve,
//   7 flash, 8 mod, 9 page curl, 10 ripple, 11 swipe;
// any other style plays as 10.
class KLSlideshowView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStyleCount = 12;
    static constexpr int kMargin = 10;
    static constexpr int kTransitionDuration = 1000; // milliseconds
    // The page curl's angle, counted with y upwards.
    static constexpr double kPageCurlAngle = -0.7853982;

    // What a transition was built with: the style it plays and the
    // parameters that depend on the view's size.
    struct Transition {
        int style = 0;
        QRectF extent;
        QPointF centre;
        // The curl's direction in the view (y downwards), in radians.
        double angle = 0;
        // The mask picture stretched over the view (style 5 only).
        QImage mask;
    };

    explicit KLSlideshowView(QWidget *parent = nullptr);
    ~KLSlideshowView() override;

    int transitionStyle() const { return m_transitionStyle; }
    void setTransitionStyle(int style);
    bool autoCyclesTransitionStyle() const { return m_autoCycles; }
    void setAutoCyclesTransitionStyle(bool value) { m_autoCycles = value; }
    bool shouldAnimate() const { return m_shouldAnimate; }

    // Shows the picture (none: black) with the transition when animating.
    void transitionToImage(const QImage &image);
    void showImageWithoutAnimation(const QImage &image);

    // The style a value plays as: 0 to 11 as they are, any other as 10.
    static int effectiveStyle(int style);
    // The styles whose transition depends on the view's size.
    static bool rebuildsOnResize(int style);

    const Transition &transition() const { return m_transition; }
    // How many times the transition was built (tests and diagnostics).
    int transitionBuildCount() const { return m_buildCount; }
    QImage currentImage() const { return m_current; }
    bool isTransitioning() const;
    // The transition's clock, for a shorter duration or a paused frame.
    QVariantAnimation *transitionAnimation() const { return m_animation; }
    // The room a picture has: the view less its margins.
    QSize pictureAreaSize() const;
    // Where a picture of the size is drawn.
    QRectF imageRect(const QSize &imageSize) const;

    static QImage shadingImage();
    static QImage maskImage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateSubviewsTransition();
    void paintTransition(QPainter &painter, double progress);
    void drawPicture(QPainter &painter, const QImage &image, QPointF offset = {}, double opacity = 1) const;

    int m_transitionStyle = 0;
    bool m_autoCycles = false;
    bool m_shouldAnimate = true;
    int m_buildCount = 0;
    Transition m_transition;
    QImage m_current;
    QImage m_previous;
    double m_progress = 1;
    QVariantAnimation *m_animation = nullptr;
};
