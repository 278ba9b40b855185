/*
 * Draws a pannable, zoomable Web Mercator map in a widget. The whole view state is m_centreWorld,
 * in world units from 0 to 1, and m_zoom; centring, searching, dragging and the wheel change these
 * two and call update(), and render turns them into a KLMercator::View to project what the
 * database returns for the visible box. Geographic points travel as QPointF(latitude, longitude),
 * while View::pixel and the map's rings take longitude first, so the two orders must not be mixed.
 */
#include "Dictionnaires/Fenetres/KLOfflineMap.h"

#include "Dictionnaires/Fenetres/KLMercator.h"
#include "Dictionnaires/KLCarteDatabase.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <cmath>

namespace
{

const QColor kSea(0xc6, 0xdd, 0xee);
const QColor kLand(0xf2, 0xee, 0xe2);
const QColor kBorder(0x8c, 0x80, 0x74);
const QColor kStateBorder(0xb8, 0xae, 0xa2);
const QColor kGraticule(0x5a, 0x82, 0xa8, 70);
const QColor kTown(0x44, 0x44, 0x44);
const QColor kMarker(0xd6, 0x26, 0x1e);

// Towns are drawn from this zoom on, their names from the next.
constexpr double kTownsZoom = 5.0;
constexpr double kTownNamesZoom = 6.5;
constexpr int kMaxTownsDrawn = 400;
// A press that moves less than this is a click, not a drag.
constexpr int kDragThreshold = 4;

// Spacing of the graticule in degrees: about one line every 100 pixels.
double graticuleStep(double degreesPerPixel)
{
    // At zoom 5 a pixel is 360 / 8192 = 0.044 degrees, so 2 degrees give 46 pixels and 5 degrees
    // give 114: the step is 5. At zoom 1 even 30 degrees give 43 pixels, and the last line returns
    // 30 all the same.
    static constexpr double steps[] = { 0.1, 0.25, 0.5, 1, 2, 5, 10, 15, 30 };
    for (double step : steps)
        if (step / degreesPerPixel >= 100)
            return step;
    return 30;
}

QPolygonF project(const KLMercator::View &view, const QPolygonF &ring)
{
    // The scale and the origin are the same for all points of a ring, so they are computed once
    // here; View::pixel would work them out again, with an exp2, for each point.
    const double s = view.scale();
    const QPointF o = view.origin();
    QPolygonF out(ring.size());
    QPointF *dst = out.data();
    for (const QPointF &p : ring)
        *dst++ = QPointF(o.x() + KLMercator::worldX(p.x()) * s, o.y() + KLMercator::worldY(p.y()) * s);
    return out;
}

} // namespace

KLOfflineMap::KLOfflineMap(QWidget *parent)
    : KLOfflineMap(nullptr, parent)
{
    // A constructor that delegates cannot also initialise members, so the flag is set in the body.
    // From then on database() ignores m_database and asks for the shared one at each use.
    m_useShared = true;
}

KLOfflineMap::KLOfflineMap(std::shared_ptr<KLCarteDatabase> database, QWidget *parent)
    : QWidget(parent)
    , m_database(std::move(database))
{
    setMinimumSize(40, 40);
    setMouseTracking(false);
    // Qt no longer clears the background before a paint, so render must cover the whole widget;
    // its first fill with the sea colour does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

KLOfflineMap::~KLOfflineMap() = default;

std::shared_ptr<KLCarteDatabase> KLOfflineMap::database() const
{
    return m_useShared ? KLCarteDatabase::shared() : m_database;
}

bool KLOfflineMap::isUsable() const
{
    const auto db = database();
    return db && db->availability().ok();
}

void KLOfflineMap::setKind(int kind)
{
    m_kind = kind;
    // Kind 1 is the one where mouseReleaseEvent reports clicks, and the cross cursor shows it.
    setCursor(kind == 1 ? Qt::CrossCursor : Qt::ArrowCursor);
}

void KLOfflineMap::centreOn(double latitude, double longitude)
{
    setCentreAndZoom(latitude, longitude, kTownZoom);
}

QPointF KLOfflineMap::centre() const
{
    return KLMercator::toGeo(m_centreWorld);
}

void KLOfflineMap::setCentreAndZoom(double latitude, double longitude, double zoom)
{
    // std::clamp lets a NaN through, and one in m_centreWorld or m_zoom would spoil later
    // projections; such a call leaves the view as it was.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(zoom))
        return;
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // The longitude is cut, not wrapped: 190 becomes 180, not -170. The latitude is cut inside
    // worldY.
    m_centreWorld = KLMercator::toWorld(latitude, std::clamp(longitude, -180.0, 180.0));
    update();
}

bool KLOfflineMap::searchAndCentre(const KLPlaceParts &parts, bool countryFallback)
{
    // The town in its country, as the gazetteer locates it.
    if (!parts.ville.trimmed().isEmpty()) {
        if (const auto gazetteer = KLSharedData::sharedData()) {
            KLPlaceParts town = parts;
            // The copy starts from zero coordinates so that those already in parts cannot pass for
            // an answer. A result of exactly 0, 0 counts as not found and leads to the country.
            town.latitude = 0;
            town.longitude = 0;
            gazetteer->localiseCommune(town);
            if (town.latitude != 0 || town.longitude != 0) {
                centreOn(town.latitude, town.longitude);
                return true;
            }
        }
    }
    // Else the whole of its country.
    return countryFallback && !parts.pays.trimmed().isEmpty() && zoomToCountry(parts.pays);
}

bool KLOfflineMap::zoomToCountry(const QString &pays)
{
    const auto db = database();
    if (!db)
        return false;
    QString code = db->countryCodeForName(pays);
    // Text that is no known name but has two characters is tried as a code, so "fr" becomes "FR".
    // If no extent is found for it, the view does not move.
    if (code.isEmpty() && pays.trimmed().size() == 2)
        code = pays.trimmed().toUpper();
    const std::optional<KLGeoBox> box = code.isEmpty() ? std::nullopt : db->countryExtent(code);
    if (!box || box->isEmpty())
        return false;
    double east = box->east;
    // A box from 170 to -160 crosses the 180th meridian; its east becomes 200, so the span is 30
    // degrees instead of a negative width.
    if (box->crossesAntimeridian())
        east += 360;
    const QPointF topLeft = KLMercator::toWorld(box->north, box->west);
    const QPointF bottomRight(KLMercator::worldX(east), KLMercator::worldY(box->south));
    // The floor keeps a box without width or height from dividing by zero below; the zoom then
    // ends at its upper bound.
    const double spanX = std::max(bottomRight.x() - topLeft.x(), 1e-9);
    const double spanY = std::max(bottomRight.y() - topLeft.y(), 1e-9);
    // The largest zoom at which the box fits, with a margin.
    const double fit = std::min(width() * 0.9 / (256 * spanX), height() * 0.9 / (256 * spanY));
    m_zoom = std::clamp(std::log2(std::max(fit, 1e-9)), kMinZoom, kMaxZoom);
    m_centreWorld = (topLeft + bottomRight) / 2;
    // Brings the centre of a crossing box back into the world: 170 to 200 has its centre at
    // 1.0139, which becomes 0.0139, the longitude -175.
    if (m_centreWorld.x() > 1)
        m_centreWorld.rx() -= 1;
    update();
    return true;
}

void KLOfflineMap::setMarker(std::optional<QPointF> latitudeLongitude)
{
    m_marker = latitudeLongitude;
    update();
}

void KLOfflineMap::setClickHandler(std::function<void(double, double)> handler)
{
    m_clickHandler = std::move(handler);
}

QPointF KLOfflineMap::pointForCoordinates(double latitude, double longitude) const
{
    const KLMercator::View view { m_centreWorld, m_zoom, size() };
    return view.pixel(longitude, latitude);
}

QPointF KLOfflineMap::coordinatesForPoint(const QPointF &point) const
{
    const KLMercator::View view { m_centreWorld, m_zoom, size() };
    return KLMercator::toGeo(view.worldOfPixel(point));
}

void KLOfflineMap::render(QPainter &painter) const
{
    const KLMercator::View view { m_centreWorld, m_zoom, size() };
    painter.fillRect(rect(), kSea);
    const auto db = database();
    // Without a database the sea is all that is painted: no graticule and no marker either.
    if (!db)
        return;

    // The visible box, inside the projected world.
    const QPointF nw = KLMercator::toGeo(view.worldOfPixel(QPointF(0, 0)));
    const QPointF se = KLMercator::toGeo(view.worldOfPixel(QPointF(width(), height())));
    // toGeo gives the latitude in x and the longitude in y, hence nw.y() for the west and se.x()
    // for the south. The limits matter at low zooms, where the widget reaches past the edges of
    // the world.
    const KLGeoBox box { std::max(nw.y(), -180.0), std::max(se.x(), -KLMercator::kMaxLatitude),
        std::min(se.y(), 180.0), std::min(nw.x(), KLMercator::kMaxLatitude) };
    const double degreesPerPixel = 360.0 / view.scale();
    const KLCarteLevel level = KLCarteDatabase::levelForScale(degreesPerPixel);

    if (box.west < box.east && !box.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Land, its coasts and the borders between countries.
        painter.setPen(QPen(kBorder, 0.8));
        painter.setBrush(kLand);
        for (const KLCarteRing &ring : db->landRings(level, box))
            painter.drawPolygon(project(view, ring.points));
        // Inner divisions of the large countries.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kStateBorder, 0.6, Qt::DashLine));
        for (const KLCarteRing &line : db->borderLines(level, box))
            painter.drawPolyline(project(view, line.points));
    }

    // The graticule.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kGraticule, 0));
    const double step = graticuleStep(degreesPerPixel);
    // Starts at the first multiple of the step inside the box, so lines stay on round degrees
    // while the map pans: west -7.3 with step 5 starts at -5.
    for (double lon = std::ceil(box.west / step) * step; lon <= box.east; lon += step) {
        const double x = view.pixel(lon, 0).x();
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    for (double lat = std::ceil(box.south / step) * step; lat <= box.north; lat += step) {
        const double y = view.pixel(0, lat).y();
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }

    // Towns when zoomed in, their names closer still where they do not overlap.
    if (m_zoom >= kTownsZoom && box.west < box.east) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        const bool names = m_zoom >= kTownNamesZoom;
        QList<QRectF> taken;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        for (const KLCarteTown &town : db->towns(box, kMaxTownsDrawn)) {
            const QPointF p = view.pixel(town.longitude, town.latitude);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kTown);
            painter.drawEllipse(p, 2.2, 2.2);
            if (!names)
                continue;
            QRectF label = metrics.boundingRect(town.nom);
            label.moveTopLeft(p + QPointF(4, -label.height() / 2));
            // The first name placed wins: a later one that would touch it is left out, though its
            // dot is already drawn. The order of the towns returned therefore decides which names
            // show.
            if (std::any_of(
                    taken.cbegin(), taken.cend(), [&](const QRectF &r) { return r.intersects(label); }))
                continue;
            taken << label.adjusted(-2, -1, 2, 1);
            painter.setPen(kTown);
            painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, town.nom);
        }
    }

    // The place's marker: a disc on the point.
    if (m_marker) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The marker holds latitude in x and longitude in y, and pixel() wants the longitude
        // first.
        const QPointF p = view.pixel(m_marker->y(), m_marker->x());
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(kMarker);
        painter.drawEllipse(p, 7, 7);
    }
}

void KLOfflineMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter);
}

void KLOfflineMap::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->position().toPoint();
    m_pressCentre = m_centreWorld;
    event->accept();
}

void KLOfflineMap::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return QWidget::mouseMoveEvent(event);
    const QPoint delta = event->position().toPoint() - m_pressPos;
    if (!m_dragging && delta.manhattanLength() < kDragThreshold)
        return;
    // Once set, this stays until the release, so coming back near the press point does not turn a
    // drag into a click.
    m_dragging = true;
    const double scale = KLMercator::worldSize(m_zoom);
    // Counted from the centre at the press, not from the last move, so rounding does not add up.
    // The map follows the hand: 64 pixels to the right at zoom 1 (a world of 512) move the centre
    // 0.125 to the west.
    m_centreWorld = m_pressCentre - QPointF(delta) / scale;
    m_centreWorld.setX(std::clamp(m_centreWorld.x(), 0.0, 1.0));
    m_centreWorld.setY(std::clamp(m_centreWorld.y(), 0.0, 1.0));
    update();
    event->accept();
}

void KLOfflineMap::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    // Both flags are cleared before the handler runs, so whatever it does finds no press in
    // progress.
    m_pressed = false;
    const bool click = !m_dragging;
    m_dragging = false;
    event->accept();
    if (click && m_kind == 1 && m_clickHandler) {
        const QPointF point = coordinatesForPoint(event->position());
        m_clickHandler(point.x(), point.y());
    }
}

void KLOfflineMap::wheelEvent(QWheelEvent *event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    // The point under the cursor stays where it is.
    const QPointF cursor = event->position();
    const KLMercator::View before { m_centreWorld, m_zoom, size() };
    const QPointF anchor = before.worldOfPixel(cursor);
    // One notch of a usual wheel is 120 units, so it changes the zoom by half a level; finer
    // devices give fractions of that.
    const double zoom = std::clamp(m_zoom + steps * 0.5, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    const double scale = KLMercator::worldSize(m_zoom);
    // Solves the projection for the centre: the anchor must again lie at the cursor's offset from
    // the middle, now at the new scale. Near the world's edge the limits below take precedence and
    // the point may slip.
    m_centreWorld = anchor - (cursor - QPointF(width() / 2.0, height() / 2.0)) / scale;
    m_centreWorld.setX(std::clamp(m_centreWorld.x(), 0.0, 1.0));
    m_centreWorld.setY(std::clamp(m_centreWorld.y(), 0.0, 1.0));
    update();
    event->accept();
}
