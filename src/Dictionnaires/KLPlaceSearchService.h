#pragma once

#include "Database/Objets DB/KLLieu.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The place search of the map view: the places whose name matches a text.
//
// By default it is answered from the gazetteer (KLSharedData): the towns
// whose name begins with the text, with the names of their divisions and
// their coordinates, at most kMaxGazetteerPlaces. When the service-address
// table has a "SearchLieu" address, the web form asks that address with
// "?lieu=<text>" (GET, never from a cache) and reads its XML reply
// (KLXMLParse); a failure, a time-out, a reply above 1 MiB or not
// well-formed gives an empty list, and nothing is shown to the user.
//
// Searches are asynchronous: the callback runs later on the thread of the
// service (never inside search()). A new search cancels the one running,
// whose callback then never runs; so does cancel() and the service's
// destruction.
class KLPlaceSearchService : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxGazetteerPlaces = 200;
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit KLPlaceSearchService(QObject *parent = nullptr);
    ~KLPlaceSearchService() override;

    void search(const QString &text, std::function<void(QList<KLLieu>)> done);
    void cancel();
    // Whether a search has not answered yet.
    bool isSearching() const;

    // The transfer time-out of the web form (tests shorten it).
    void setTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeoutMs() const { return m_timeoutMs; }

    // The address the web form asks for a text (empty without a "SearchLieu"
    // address): "&", "#" and every other reserved character of the text
    // stay inside the value of "lieu".
    static QUrl searchUrl(const QString &text);
    // The gazetteer form, at once.
    static QList<KLLieu> searchGazetteer(const QString &text);

private:
    void startWeb(const QUrl &url, quint64 serial);
    void finish(quint64 serial, QList<KLLieu> places);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::function<void(QList<KLLieu>)> m_done;
    quint64 m_serial = 0;
    int m_timeoutMs = kDefaultTimeoutMs;
};
