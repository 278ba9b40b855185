/*
 * Puts one map backend in a widget and turns places into a centre and a marker on it. A place with
 * coordinates goes to the backend directly, while one without is handed to the backend's search by
 * names. A click comes back through the handler set in the constructor and leaves as a
 * notification. Text searches run apart from the map, in a service created on first use, and their
 * answer is kept in the view before the caller receives it.
 */
#include "Dictionnaires/Fenetres/KLViewLieu.h"

#include "Dictionnaires/Fenetres/KLOfflineMap.h"
#include "Dictionnaires/KLPlaceSearchService.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QPointer>
#include <QVBoxLayout>

KLViewLieu::KLViewLieu(QWidget *parent)
    : KLViewLieu(std::make_unique<KLOfflineMap>(), parent)
{
}

KLViewLieu::KLViewLieu(std::unique_ptr<KLMapBackend> map, QWidget *parent)
    : QWidget(parent)
    , m_map(map.get())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the widget makes this view its parent, so Qt deletes it with the view. A backend that
    // is that very widget must leave its unique_ptr below, or it would be deleted twice.
    layout->addWidget(m_map->widget());
    // A map that is its own widget goes with it; another is kept here.
    if (dynamic_cast<QWidget *>(m_map) == m_map->widget())
        (void)map.release();
    else
        m_ownedMap = std::move(map);
    m_map->setClickHandler([this](double latitude, double longitude) { mapClicked(latitude, longitude); });
}

KLViewLieu::~KLViewLieu()
{
    // The service is shared and may outlive the view, so a search still running is cancelled here.
    if (m_search)
        m_search->cancel();
    KLNotificationCenter::defaultCenter().removeObserver(this);
}

void KLViewLieu::initialiseCarteWithMap(int kind, const std::optional<KLLieu> &place)
{
    m_lieuEnCours = place;
    if (kind < 0 || kind > 2) {
        qWarning("KLViewLieu: carte de type %d inconnue", kind);
        return;
    }
    m_kind = kind;
    m_map->setKind(kind);
    // The map is there unless its database is missing.
    const bool wasKo = m_connexionKo;
    // The notification goes out only when the state changes. The flag starts false, so a map
    // usable from the start posts nothing.
    m_connexionKo = !m_map->isUsable();
    if (m_connexionKo != wasKo)
        KLNotificationCenter::defaultCenter().post(
            m_connexionKo ? KLReachabilityLieuChangedKO : KLReachabilityLieuChangedOK, nullptr);
    const double latitude = place ? place->latitude() : 0;
    const double longitude = place ? place->longitude() : 0;
    // One coordinate other than 0 is enough: latitude 51.5 with longitude 0 is centred, and only
    // 0, 0 counts as no position.
    if (latitude != 0 || longitude != 0) {
        m_map->centreOn(latitude, longitude);
        m_map->setMarker(QPointF(latitude, longitude));
    } else {
        // The whole world around 0, 0.
        if (auto *offline = dynamic_cast<KLOfflineMap *>(m_map))
            offline->setCentreAndZoom(0, 0, KLOfflineMap::kMinZoom);
        else
            m_map->centreOn(0, 0);
        m_map->setMarker(std::nullopt);
    }
}

bool KLViewLieu::connexionKo(int ignored) const
{
    (void)ignored;
    // Asks the map itself, not m_connexionKo, which only records the state at the last
    // initialisation.
    return !m_map->isUsable();
}

void KLViewLieu::majCarte(const KLLieu &lieu)
{
    // A current place without latitude stays the current place.
    if (m_lieuEnCours && m_lieuEnCours->latitude() != 0)
        m_lieuEnCours = lieu;
    if (lieu.latitude() != 0 && lieu.longitude() != 0) {
        m_map->centreOn(lieu.latitude(), lieu.longitude());
        m_map->setMarker(QPointF(lieu.latitude(), lieu.longitude()));
        return;
    }
    // Without both coordinates, the town and country are looked up.
    KLPlaceParts parts;
    parts.ville = KLStringCat::removeDoubleSpaces(lieu.ville());
    parts.pays = KLStringCat::removeDoubleSpaces(lieu.pays());
    m_map->setMarker(std::nullopt);
    m_map->searchAndCentre(parts);
}

void KLViewLieu::majCarteWithLieuAndSubdivision(const KLLieu &lieu, const QString &subdivision)
{
    m_lieuEnCours = lieu;
    // The coordinates are cleared so that the search has only names to go by, even for a place
    // that has a point.
    KLPlaceParts parts = lieu.placeParts();
    parts.latitude = 0;
    parts.longitude = 0;
    const QString sub
        = KLStringCat::removeDoubleSpaces(subdivision.trimmed().replace(QLatin1Char(','), QLatin1Char(' ')));
    m_map->setMarker(std::nullopt);
    // The subdivision as a town of the place's divisions, else the place itself.
    if (!sub.isEmpty()) {
        KLPlaceParts subParts = parts;
        subParts.ville = sub;
        if (m_map->searchAndCentre(subParts, false))
            return;
    }
    m_map->searchAndCentre(parts);
}

void KLViewLieu::searchLieu(const QString &text, std::function<void(const QList<KLLieu> &)> done)
{
    if (!m_search)
        m_search = std::make_shared<KLPlaceSearchService>();
    // The answer may arrive after the view is gone; the guarded pointer is then null and done is
    // not called.
    QPointer<KLViewLieu> self(this);
    m_search->search(text, [self, done = std::move(done)](QList<KLLieu> places) {
        if (!self)
            return;
        self->m_listeLieuxWeb = std::move(places);
        if (done)
            done(self->m_listeLieuxWeb);
    });
}

void KLViewLieu::setSearchService(std::shared_ptr<KLPlaceSearchService> service)
{
    // The old service is cancelled before it is let go. After a null service, the next searchLieu
    // creates its own.
    if (m_search)
        m_search->cancel();
    m_search = std::move(service);
}

void KLViewLieu::mapClicked(double latitude, double longitude)
{
    if (m_kind != 1)
        return;
    // Only the marker moves; m_lieuEnCours keeps its coordinates. Listeners receive the point as
    // text, 48.5 as "48.500000".
    m_map->setMarker(QPointF(latitude, longitude));
    KLNotificationCenter::defaultCenter().post(KLCoordChanged, this,
        { { QStringLiteral("latitude"), QString::number(latitude, 'f', 6) },
            { QStringLiteral("longitude"), QString::number(longitude, 'f', 6) } });
}
