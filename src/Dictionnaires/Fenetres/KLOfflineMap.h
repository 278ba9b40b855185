#pragma once

#include "Dictionnaires/Fenetres/KLMapBackend.h"

#include <QWidget>

#include <memory>

class KLCarteDatabase;

// The map drawn from the program's own map database: Web Mercator, land,
// country borders, a graticule, the gazetteer's towns when zoomed in, and the
// place's marker. Drag pans, the wheel zooms between bounded levels. Only
// what the visible box holds is read, at the level of detail of the zoom.
class KLOfflineMap : public QWidget, public KLMapBackend
{
    Q_OBJECT
public:
    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 14.0;
    // The zoom of centreOn and of a town found by a search.
    static constexpr double kTownZoom = 10.0;

    // The map on the process's map database, as it stands at each use.
    explicit KLOfflineMap(QWidget *parent = nullptr);
    // The map on a given database (null: none, the map is not usable).
    KLOfflineMap(std::shared_ptr<KLCarteDatabase> database, QWidget *parent);
    ~KLOfflineMap() override;

    QWidget *widget() override { return this; }
    bool isUsable() const override;
    int kind() const override { return m_kind; }
    void setKind(int kind) override;
    void centreOn(double latitude, double longitude) override;
    QPointF centre() const override;
    bool searchAndCentre(const KLPlaceParts &parts, bool countryFallback = true) override;
    bool zoomToCountry(const QString &pays) override;
    void setMarker(std::optional<QPointF> latitudeLongitude) override;
    void setClickHandler(std::function<void(double latitude, double longitude)> handler) override;

    // The zoom level (a world of 256 * 2^zoom pixels) and the view's centre.
    double zoom() const { return m_zoom; }
    void setCentreAndZoom(double latitude, double longitude, double zoom);
    // The widget point of a geographic point, and the point (x latitude,
    // y longitude) under a widget point.
    QPointF pointForCoordinates(double latitude, double longitude) const;
    QPointF coordinatesForPoint(const QPointF &point) const;
    std::optional<QPointF> marker() const { return m_marker; }

    // Paints the map as it stands into a painter of the widget's size.
    void render(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    std::shared_ptr<KLCarteDatabase> database() const;

    bool m_useShared = false;
    std::shared_ptr<KLCarteDatabase> m_database;
    int m_kind = 0;
    double m_zoom = kMinZoom;
    // The centre in world units (Web Mercator, 0 to 1 on both axes, y down).
    QPointF m_centreWorld { 0.5, 0.5 };
    std::optional<QPointF> m_marker;
    std::function<void(double, double)> m_clickHandler;
    QPoint m_pressPos;
    QPointF m_pressCentre;
    bool m_dragging = false;
    bool m_pressed = false;
};
