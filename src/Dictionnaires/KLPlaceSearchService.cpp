#include "Dictionnaires/KLPlaceSearchService.h"

#include <QTimer>

KLPlaceSearchService::KLPlaceSearchService(QObject *parent)
    : QObject(parent)
{
}
KLPlaceSearchService::~KLPlaceSearchService() = default;
void KLPlaceSearchService::search(const QString &, std::function<void(QList<KLLieu>)> done)
{
    const quint64 serial = ++m_serial;
    m_done = std::move(done);
    QTimer::singleShot(0, this, [this, serial] { finish(serial, {}); });
}
void KLPlaceSearchService::cancel()
{
    ++m_serial;
    m_done = nullptr;
}
bool KLPlaceSearchService::isSearching() const
{
    return bool(m_done);
}
QUrl KLPlaceSearchService::searchUrl(const QString &)
{
    return {};
}
QList<KLLieu> KLPlaceSearchService::searchGazetteer(const QString &)
{
    return {};
}
void KLPlaceSearchService::startWeb(const QUrl &, quint64) { }
void KLPlaceSearchService::finish(quint64 serial, QList<KLLieu> places)
{
    if (serial != m_serial || !m_done)
        return;
    auto done = std::move(m_done);
    m_done = nullptr;
    done(std::move(places));
}
