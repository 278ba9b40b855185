#include "Dictionnaires/Fenetres/KLOfflineMap.h"

KLOfflineMap::KLOfflineMap(QWidget *parent)
    : KLOfflineMap(nullptr, parent)
{
}

KLOfflineMap::KLOfflineMap(std::shared_ptr<KLCarteDatabase> database, QWidget *parent)
    : QWidget(parent)
    , m_database(std::move(database))
{
}

KLOfflineMap::~KLOfflineMap() = default;

bool KLOfflineMap::isUsable() const
{
    return m_database != nullptr;
}
void KLOfflineMap::centreOn(double latitude, double longitude)
{
    setCentreAndZoom(latitude, longitude, kTownZoom);
}
QPointF KLOfflineMap::centre() const
{
    return {};
}
bool KLOfflineMap::searchAndCentre(const KLPlaceParts &)
{
    return false;
}
bool KLOfflineMap::zoomToCountry(const QString &)
{
    return false;
}
void KLOfflineMap::setMarker(std::optional<QPointF> latitudeLongitude)
{
    m_marker = latitudeLongitude;
}
void KLOfflineMap::setClickHandler(std::function<void(double, double)> handler)
{
    m_clickHandler = std::move(handler);
}
void KLOfflineMap::setCentreAndZoom(double, double, double zoom)
{
    m_zoom = zoom;
}
QPointF KLOfflineMap::pointForCoordinates(double, double) const
{
    return {};
}
QPointF KLOfflineMap::coordinatesForPoint(const QPointF &) const
{
    return {};
}
void KLOfflineMap::render(QPainter &) const { }
void KLOfflineMap::paintEvent(QPaintEvent *) { }
void KLOfflineMap::mousePressEvent(QMouseEvent *) { }
void KLOfflineMap::mouseMoveEvent(QMouseEvent *) { }
void KLOfflineMap::mouseReleaseEvent(QMouseEvent *) { }
void KLOfflineMap::wheelEvent(QWheelEvent *) { }
