/*
 * Fetches a short text message over HTTP, weighs it against the state stored from the last one,
 * and shows it in an alert when due. Control runs from checkForMessage() through the network reply
 * to replyFinished(), which loads the stored state and the reply's fields before
 * shouldShowMessage() compares them. showMessage() then opens the alert, and its answer writes the
 * new state. finish() ends a check: it records the outcome, lets another check start and emits the
 * signal.
 */
#include "Application/KLCommunicationLogiciel.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLReachability.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLWebAddresses.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrlQuery>

#include <limits>

namespace
{

const QString kPrefsKey = QStringLiteral("COMMUNICATION_PREFS_DIC");
const QString kPrefsId = QStringLiteral("COMMUNICATION_PREFS_ID_MESSAGE");
const QString kPrefsShow = QStringLiteral("COMMUNICATION_PREFS_SHOW_MESSAGE");
const QString kPrefsTime = QStringLiteral("COMMUNICATION_PREFS_SHOW_LAST_TIMEINTERVAL");
const QString kFieldSeparator = QStringLiteral("***");

// Skips the white space that leads a number's text.
qsizetype skipSpace(const QString &text, qsizetype at = 0)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

// A text read as a boolean: after white space, an optional sign and zeros, a
// Y, a T or a digit 1 to 9 means true; anything else, false.
bool readBool(const QString &text)
{
    // Traced: " -07" skips the space, the sign and the zero, then stops at 7 and gives true. "000"
    // runs out of text and gives false, as does an empty field.
    qsizetype at = skipSpace(text);
    if (at < text.size() && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
        ++at;
    while (at < text.size() && text.at(at) == QLatin1Char('0'))
        ++at;
    if (at >= text.size())
        return false;
    const QChar c = text.at(at);
    return c == QLatin1Char('Y') || c == QLatin1Char('y') || c == QLatin1Char('T') || c == QLatin1Char('t')
        || (c >= QLatin1Char('1') && c <= QLatin1Char('9'));
}

// A text read as an integer: the decimal number it begins with (after white
// space and an optional sign), held at the integer's bounds; 0 without one.
qint64 readInteger(const QString &text)
{
    qsizetype at = skipSpace(text);
    bool negative = false;
    if (at < text.size() && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-'))) {
        negative = text.at(at) == QLatin1Char('-');
        ++at;
    }
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9'); ++at) {
        const int digit = text.at(at).unicode() - '0';
        // Tested before multiplying, so the product cannot overflow. With value
        // 922337203685477580, a next digit 7 is accepted and gives exactly the maximum, while 8 is
        // held at the bound. For a negative number that same 8 returns the minimum, which is its
        // exact value.
        if (value > (kMax - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// A link the "learn more" button may open: a secure web address only, since
// the text comes from the network.
bool isOpenableLink(const QString &link)
{
    // An empty link field makes an invalid URL and so fails here, which is how a message without a
    // link gets no second button.
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Stores the state of the message last shown.
void storePrefs(KLUserDefaults &defaults, qint64 messageId, bool show, double when)
{
    // The three values go in as one dictionary under one key, so they are replaced together and
    // the time and flag belong to the identifier beside them.
    defaults.setObject(
        QVariantMap { { kPrefsId, messageId }, { kPrefsShow, show }, { kPrefsTime, when } }, kPrefsKey);
}

double secondsSince1970(const QDateTime &time)
{
    return double(time.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

KLCommunicationLogiciel::KLCommunicationLogiciel(KLUserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
    , m_reachability(&KLCommunicationLogiciel::canConnectToServer)
{
    m_timeout.setSingleShot(true);
    // Aborting makes the reply emit finished(), so a time-out arrives in replyFinished() as a
    // network error and ends as Failed, with no separate path.
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (m_reply)
            m_reply->abort();
    });
}

KLCommunicationLogiciel::~KLCommunicationLogiciel()
{
    // Disconnected first because abort() emits finished() at once, which would otherwise run
    // replyFinished() on an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void KLCommunicationLogiciel::checkForMessage()
{
    // The flag stays set while the alert is open too, so a call made before the user answers is
    // also ignored.
    if (m_running)
        return;
    m_running = true;
    m_outcome = Outcome::Pending;
    const QUrl url
        = requestUrl(KLWebAddresses::addressForKey(m_defaults, QStringLiteral("LienCommunication")),
            currentLanguage(), currentLogiciel(version()), version(), revision());
    // This exit and the next one call finish() directly, so finished() is emitted before
    // checkForMessage() returns. Connect to the signal before calling.
    if (!url.isValid()) {
        finish(Outcome::NoAddress);
        return;
    }
    if (m_reachability && !m_reachability()) {
        finish(Outcome::Unreachable);
        return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    m_reply = m_network->get(request);
    // Stops an oversized download while it is still arriving; the abort leads to replyFinished()
    // and Failed. The pointer is tested because replyFinished() clears it.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > maximumReplySize && m_reply)
            m_reply->abort();
    });
    connect(m_reply, &QNetworkReply::finished, this, &KLCommunicationLogiciel::replyFinished);
    // The whole exchange, not only each wait for data, is bounded.
    m_timeout.start(m_timeoutMs);
}

void KLCommunicationLogiciel::replyFinished()
{
    m_timeout.stop();
    // The member is cleared before finish() can run, so a new check started from a finished()
    // handler can store its own reply there. The reply is released with deleteLater() because it
    // is still emitting the signal being handled.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        finish(Outcome::Failed);
        return;
    }
    // One byte beyond the limit is asked for so that a too long body can be told from one that
    // just fits: 65536 bytes pass, 65537 fail.
    const QByteArray body = reply->read(maximumReplySize + 1);
    if (body.isEmpty() || body.size() > maximumReplySize) {
        finish(Outcome::Failed);
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(body);
    // Meaningful only after the line above: the decoder does its work when its result is converted
    // to the QString.
    if (decoder.hasError()) {
        finish(Outcome::Failed);
        return;
    }
    loadParametresPrefs();
    loadParametresServeur(text);
    if (!shouldShowMessage()) {
        finish(Outcome::NotShown);
        return;
    }
    showMessage();
}

void KLCommunicationLogiciel::finish(Outcome outcome)
{
    // Outcome and flag are set before the signal, so a handler can read outcome() and start
    // another check.
    m_outcome = outcome;
    m_running = false;
    emit finished();
}

double KLCommunicationLogiciel::now() const
{
    return secondsSince1970(m_clock());
}

bool KLCommunicationLogiciel::canConnectToServer()
{
    return KLReachability::current().isReachable();
}

void KLCommunicationLogiciel::loadParametresPrefs()
{
    if (!m_defaults.hasStoredValueForKey(kPrefsKey)) {
        m_messageId_prefs = 0;
        m_showMessage_prefs = true;
        m_lastTimeInterval_prefs = 0;
        return;
    }
    const QVariantMap stored = m_defaults.dictionaryForKey(kPrefsKey);
    m_messageId_prefs = stored.value(kPrefsId).toLongLong();
    m_showMessage_prefs = stored.value(kPrefsShow).toBool();
    m_lastTimeInterval_prefs = stored.value(kPrefsTime).toDouble();
}

void KLCommunicationLogiciel::loadParametresServeur(const QString &reply)
{
    const QStringList fields = reply.split(kFieldSeparator);
    // value() gives an empty string past the end of the list, so a short reply needs no length
    // check. "1***42***Hello" gives show true, identifier 42 and title "Hello", with empty text
    // and link and 0 hours. Fields after the sixth are ignored.
    const auto field = [&fields](int position) { return fields.value(position); };
    m_showMessage_server = readBool(field(0));
    m_messageId_server = readInteger(field(1));
    m_title_server = field(2);
    m_message_server = field(3);
    m_lien_server = field(4);
    m_frequenceHeures_server = readInteger(field(5));
}

void KLCommunicationLogiciel::saveParametresPrefs()
{
    storePrefs(m_defaults, m_messageId_server, m_showMessage_prefs, now());
}

QString KLCommunicationLogiciel::version()
{
    return KLAppController::currentVersionApplication();
}

QString KLCommunicationLogiciel::currentLogiciel(const QString &version)
{
    return QStringLiteral("KINLOOM_LINUX %1").arg(version);
}

QString KLCommunicationLogiciel::revision()
{
    if (const KLAppController *controller = KLAppController::shared())
        return controller->numeroRevision();
    return KLAppSupport::numeroRevision();
}

QString KLCommunicationLogiciel::currentLanguage()
{
    return KLLocaleCat::currentAppLanguage();
}

QUrl KLCommunicationLogiciel::requestUrl(const QString &address, const QString &language,
    const QString &logiciel, const QString &version, const QString &revision)
{
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    // Each value is escaped once, here; the query keeps escapes as they are.
    QUrlQuery query(url);
    const std::pair<const char *, const QString &> items[] = { { "hlangage", language },
        { "logiciel", logiciel }, { "version", version }, { "revision", revision } };
    for (const auto &[name, value] : items) {
        // Escaping keeps a value inside its own item: "a&b" goes in as "a%26b" and cannot begin
        // another parameter.
        if (!value.isEmpty())
            query.addQueryItem(
                QString::fromLatin1(name), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    url.setQuery(query);
    return url;
}

bool KLCommunicationLogiciel::shouldShowMessage() const
{
    if (!m_showMessage_server)
        return false;
    // A different identifier, higher or lower, counts as new and is shown whatever the user ticked
    // for the previous message and however recent that was.
    if (m_messageId_server != m_messageId_prefs)
        return true;
    // Converted before multiplying, so a huge hour count cannot overflow an integer. With 24 hours
    // the wait is 86400 seconds, and exactly 86400 elapsed is not yet enough. A clock set back to
    // before the stored time gives a negative difference, which keeps a message with 0 or more
    // hours hidden.
    const double hours = double(m_frequenceHeures_server);
    return m_showMessage_prefs && now() - m_lastTimeInterval_prefs > hours * 3600.0;
}

void KLCommunicationLogiciel::showMessage()
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = m_title_server;
    request.informativeText = m_message_server;
    request.defaultButton
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COMMUNICATION_LOGICIEL_FERMER"));
    // The button is offered only where it leads somewhere.
    if (isOpenableLink(m_lien_server))
        request.alternateButton
            = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COMMUNICATION_LOGICIEL_SAVOIR_PLUS"));
    request.suppressionButton
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COMMUNICATION_LOGICIEL_NE_PLUS_AFFICHER"));

    // The answer may come after this object is gone (the program quits):
    // what it stores does not depend on it.
    KLUserDefaults *defaults = &m_defaults;
    // Copied now, so the answer is stored for the message that was displayed even if the reply
    // fields are loaded again meanwhile.
    const qint64 messageId = m_messageId_server;
    const QString link = m_lien_server;
    const std::function<QDateTime()> clock = m_clock;
    QPointer<KLCommunicationLogiciel> self(this);
    // Already set when coming from replyFinished(); a direct call needs it so that no check starts
    // while the alert is open.
    m_running = true;
    // Captures by value and reaches the object only through self. Naming a member directly in here
    // would capture this and break once the object is gone. The settings store is held by plain
    // pointer and must still exist when the answer comes.
    KLAlertService::openWithSuppression(request, [=](KLAlertButton button, bool suppressed) {
        if (button == KLAlertButton::Alternate && isOpenableLink(link))
            KLDesktopServices::openUrlOrTell(QUrl(link, QUrl::StrictMode));
        // Stored whichever button was pressed, with the time of the answer rather than of the
        // opening, so the hours count from when the user closed the alert.
        storePrefs(*defaults, messageId, !suppressed, secondsSince1970(clock()));
        if (self) {
            self->m_showMessage_prefs = !suppressed;
            self->finish(Outcome::Shown);
        }
    });
}
