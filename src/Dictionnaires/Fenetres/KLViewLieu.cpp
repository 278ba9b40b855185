#include "Dictionnaires/Fenetres/KLViewLieu.h"

#include "Dictionnaires/Fenetres/KLOfflineMap.h"

KLViewLieu::KLViewLieu(QWidget *parent)
    : KLViewLieu(std::make_unique<KLOfflineMap>(), parent)
{
}

KLViewLieu::KLViewLieu(std::unique_ptr<KLMapBackend> map, QWidget *parent)
    : QWidget(parent)
    , m_map(map.get())
{
    m_map->widget()->setParent(this);
    // A map that is its own widget goes with it; another is kept here.
    if (dynamic_cast<QWidget *>(m_map) == m_map->widget())
        (void)map.release();
    else
        m_ownedMap = std::move(map);
}

KLViewLieu::~KLViewLieu() = default;

void KLViewLieu::initialiseCarteWithMap(int kind, const std::optional<KLLieu> &place)
{
    m_kind = kind;
    m_lieuEnCours = place;
}
bool KLViewLieu::connexionKo(int) const
{
    return m_connexionKo;
}
void KLViewLieu::majCarte(const KLLieu &) { }
void KLViewLieu::majCarteWithLieuAndSubdivision(const KLLieu &lieu, const QString &)
{
    m_lieuEnCours = lieu;
}
void KLViewLieu::searchLieu(const QString &, std::function<void(const QList<KLLieu> &)>) { }
void KLViewLieu::setSearchService(std::shared_ptr<KLPlaceSearchService> service)
{
    m_search = std::move(service);
}
void KLViewLieu::resizeEvent(QResizeEvent *) { }
void KLViewLieu::mapClicked(double, double) { }
