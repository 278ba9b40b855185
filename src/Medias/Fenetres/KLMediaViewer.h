#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <optional>

// The root view of the media strip. It follows the pointer over itself and
// its children and tells when the pointer enters or leaves the heads-up
// bar's zone and the slideshow area (rectangles in its own coordinates,
// given by the strip's controller). Leaving the slideshow area counts only
// once the slideshow's close panel has been shown, and never while the
// pointer is over that panel, which lies inside the area.
class KLMediaViewer : public QWidget
{
    Q_OBJECT
public:
    explicit KLMediaViewer(QWidget *parent = nullptr);
    ~KLMediaViewer() override;

    // Replaces the zones (the pointer's state is read again at the next move).
    void changeDragTrackingArea(const QRect &hudRect, const QRect &diaporamaRect);
    QRect zoneHud() const { return m_zoneHud; }
    QRect zoneDiaporama() const { return m_zoneDiaporama; }

    // Where the slideshow's close panel was last shown, in the view's
    // coordinates; null before it was first shown.
    QRect hudPanelRect() const { return m_hudPanelRect; }
    void setHudPanelRect(const QRect &rect) { m_hudPanelRect = rect; }

    // The pointer is at that point of the view, or (none) outside it.
    void pointerMovedTo(std::optional<QPointF> position);

    // A rectangle given with y upwards from the bottom of a container of that
    // height, in Qt's terms (y downwards from the top): the one place where
    // the strip's y-up layout is turned round.
    static QRect fromYUp(const QRectF &yUp, int containerHeight);

signals:
    void enterZoneHud();
    void exitZoneHud();
    void enterDiaporama();
    void exitDiaporama();
    void mouseDownInView();
    // The view goes (told before its children go).
    void viewDestroying();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void follow(QObject *object);

    QRect m_zoneHud;
    QRect m_zoneDiaporama;
    QRect m_hudPanelRect;
    bool m_inHud = false;
    bool m_inDiaporama = false;
};
