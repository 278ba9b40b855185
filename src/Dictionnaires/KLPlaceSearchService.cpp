// The place search: the gazetteer's towns, or the web form's XML reply.
#include "Dictionnaires/KLPlaceSearchService.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Dictionnaires/KLXMLParse.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLWebAddresses.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace
{

// The key under which searchUrl() looks for an address; finding none there is what sends a search
// to the gazetteer.
const QString searchKey = QStringLiteral("SearchLieu");

} // namespace

KLPlaceSearchService::KLPlaceSearchService(QObject *parent)
    : QObject(parent)
{
}

KLPlaceSearchService::~KLPlaceSearchService()
{
    // Drops the callback and disconnects the reply first: the network manager is a child,
    // destroyed later by ~QObject.
    cancel();
}

QUrl KLPlaceSearchService::searchUrl(const QString &text)
{
    const QString address = KLWebAddresses::addressForKey(searchKey);
    if (address.isEmpty())
        return {};
    QUrl url(address);
    if (!url.isValid())
        return {};
    // Starts from the address's own query, so parameters it already carries are kept and "lieu" is
    // added after them.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("lieu"), text);
    // QUrlQuery encodes "&", "#" and "=" of a value but leaves "+", which a
    // form decoder would read as a space.
    QString encoded = query.toString(QUrl::FullyEncoded);
    encoded.replace(QLatin1Char('+'), QStringLiteral("%2B"));
    // The string is already percent-encoded; a decoded mode would encode the "%" of "%2B" again.
    url.setQuery(encoded, QUrl::StrictMode);
    return url;
}

QList<KLLieu> KLPlaceSearchService::searchGazetteer(const QString &text)
{
    QList<KLLieu> lieux;
    const auto gazetteer = KLSharedData::sharedData();
    const auto db = gazetteer ? gazetteer->connexionDbLieux() : nullptr;
    if (!db)
        return lieux;
    // "Town, ..., Country": the first part names the town; a last part that
    // names a country keeps the towns of that country.
    const QStringList parts = text.split(QLatin1Char(','));
    // "Lyon, Rhône, France" searches the town "Lyon" in the country "France" and ignores the
    // middle part; "Lyon" alone sets no country.
    const QString ville = gazetteer->traiteChaine(parts.first());
    // An empty lower bound would let every town through.
    if (ville.isEmpty())
        return lieux;
    const QString codePays
        = parts.size() > 1 ? gazetteer->cherchePays(gazetteer->traiteChaine(parts.last())) : QString();
    const QString upper = KLStringCat::prefixUpperBound(ville);
    QString sql = QStringLiteral("SELECT id FROM communes WHERE nomUCD >= ?");
    // Values are bound by position: the town, its upper bound if there is one, the country code if
    // there is one, then the town again for the sort.
    QVariantList values { ville };
    if (!upper.isEmpty()) {
        sql += QStringLiteral(" AND nomUCD < ?");
        values << upper;
    }
    if (!codePays.isEmpty()) {
        sql += QStringLiteral(" AND codePays = ?");
        values << codePays;
    }
    // The towns of that very name first, then the longer names.
    sql += QStringLiteral(" ORDER BY nomUCD <> ?, nomUCD, id LIMIT %1").arg(kMaxGazetteerPlaces);
    values << ville;
    QList<qint64> ids;
    auto rs = db->executeQuery(sql, values);
    while (rs && rs->next())
        ids << rs->longLongIntForColumnIndex(0);
    rs.reset();
    for (const qint64 id : std::as_const(ids)) {
        if (const auto parts = gazetteer->lieuFromBaseCommunesId(id)) {
            KLLieu lieu;
            lieu.setPlaceParts(*parts);
            lieux << lieu;
        }
    }
    return lieux;
}

void KLPlaceSearchService::search(const QString &text, std::function<void(QList<KLLieu>)> done)
{
    cancel();
    const quint64 serial = ++m_serial;
    m_done = std::move(done);
    const QUrl url = searchUrl(text);
    if (url.isEmpty()) {
        // The zero timer puts the query in a later turn of the event loop. The serial is tested
        // before the query, so a search replaced meanwhile costs nothing.
        QTimer::singleShot(0, this, [this, serial, text] {
            if (serial == m_serial)
                finish(serial, searchGazetteer(text));
        });
        return;
    }
    startWeb(url, serial);
}

void KLPlaceSearchService::cancel()
{
    ++m_serial;
    m_done = nullptr;
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        // Forgotten and disconnected before abort(), which emits finished() at once and would run
        // the handler from here.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool KLPlaceSearchService::isSearching() const
{
    // finish() clears m_done before calling it, so this is already false inside the callback.
    return bool(m_done);
}

void KLPlaceSearchService::startWeb(const QUrl &url, quint64 serial)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    auto data = std::make_shared<QByteArray>();
    auto refused = std::make_shared<bool>(false);
    // The reply is read as it comes and given up past the cap, whatever
    // length it announces.
    const auto readSome = [reply, data, refused] {
        if (*refused)
            return;
        // Asks for one byte more than the cap allows, enough to notice an excess: with 1,000,000
        // bytes held, at most 48,577 more are read.
        const QByteArray piece = reply->read(KLXMLParse::kMaxReplyBytes + 1 - data->size());
        *data += piece;
        // A missing length reads as 0, leaving the count of received bytes to decide.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (data->size() > KLXMLParse::kMaxReplyBytes || announced > KLXMLParse::kMaxReplyBytes) {
            *refused = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, readSome);
    connect(reply, &QNetworkReply::readyRead, this, readSome);
    connect(reply, &QNetworkReply::finished, this, [this, reply, data, refused, readSome, serial] {
        // Takes the bytes still waiting. This last read can itself refuse the reply, so the
        // outcome is worked out after it.
        if (!*refused && reply->error() == QNetworkReply::NoError)
            readSome();
        const bool ok = !*refused && reply->error() == QNetworkReply::NoError;
        if (reply == m_reply)
            m_reply = nullptr;
        reply->deleteLater();
        finish(serial, ok ? KLXMLParse::lieuxFromData(*data) : QList<KLLieu>());
    });
}

void KLPlaceSearchService::finish(quint64 serial, QList<KLLieu> places)
{
    if (serial != m_serial || !m_done)
        return;
    // Moved out and cleared before the call, so that a callback may start a new search without its
    // own callback being wiped here.
    auto done = std::move(m_done);
    m_done = nullptr;
    done(std::move(places));
}
