#pragma once

#include "Database/Objets DB/KLLieu.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class KLMapBackend;
class KLPlaceSearchService;

// The map of a place, placed by three windows: the event panel (kind 0), the
// place edit dialog (kind 1, where a click gives the place its point and
// posts "coordChanged" with the view as sender and the texts "latitude" and
// "longitude" with six decimals) and the place dictionary (kind 2). It draws
// with the offline map; connexionKo tells the windows to show their
// placeholder instead (the map database is missing). It also runs the place
// search, asynchronously: a new search cancels the one before. A resize
// keeps the map's kind and centre.
class KLViewLieu : public QWidget
{
    Q_OBJECT
public:
    // A view on the offline map of the process's map database.
    explicit KLViewLieu(QWidget *parent = nullptr);
    // A view on a given map (tests); the view takes it as its child.
    KLViewLieu(std::unique_ptr<KLMapBackend> map, QWidget *parent);
    ~KLViewLieu() override;

    // Shows the map of the kind centred on the place (0, 0 without one),
    // which becomes the current place.
    void initialiseCarteWithMap(int kind, const std::optional<KLLieu> &place);
    // True while the map cannot be used; the argument is not read.
    bool connexionKo(int ignored = 0) const;
    // Centres the map on a place: on its coordinates, else by searching its
    // town and country.
    void majCarte(const KLLieu &lieu);
    // Centres the map by searching the subdivision and the place's names.
    void majCarteWithLieuAndSubdivision(const KLLieu &lieu, const QString &subdivision);
    // Searches places by a text; done is called once with the places found
    // (none when the search failed or was cancelled by a newer one: then it
    // is not called).
    void searchLieu(const QString &text, std::function<void(const QList<KLLieu> &)> done);
    // The result of the last search.
    const QList<KLLieu> &listeLieuxWeb() const { return m_listeLieuxWeb; }

    const std::optional<KLLieu> &lieuEnCours() const { return m_lieuEnCours; }
    int kind() const { return m_kind; }
    KLMapBackend *map() const { return m_map; }
    // The search service (the process's by default).
    void setSearchService(std::shared_ptr<KLPlaceSearchService> service);

private:
    void mapClicked(double latitude, double longitude);

    KLMapBackend *m_map = nullptr;
    std::unique_ptr<KLMapBackend> m_ownedMap;
    int m_kind = 0;
    bool m_connexionKo = false;
    std::optional<KLLieu> m_lieuEnCours;
    QList<KLLieu> m_listeLieuxWeb;
    std::shared_ptr<KLPlaceSearchService> m_search;
    quint64 m_searchGeneration = 0;
};
