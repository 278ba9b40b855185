#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class KLUserDefaults;
class QNetworkAccessManager;
class QNetworkReply;

// Asks the maker's message service, once per launch, whether there is a
// message for the users, and shows it when the user has not seen it lately.
//
// The service's address is the web address "LienCommunication"; without one
// no request is made. The request is a GET of the address with the query
// hlangage, logiciel, version and revision (each value escaped once, empty
// ones left out). The reply is one line cut at every "***" into: show flag,
// message identifier, title, text, link, hours before showing it again.
//
// Whether and when the message was last shown is kept in the settings store
// under "COMMUNICATION_PREFS_DIC". A message is shown when the reply asks for
// it and either it is a new message, or it is the one last shown, the user
// did not tick "do not show again", and its hours have passed.
//
// Nothing waits: checkForMessage() sends the request and returns; the reply
// (or the 3-second time-out, which gives up silently) is handled from the
// event loop, and the message alert opens without waiting for the user.
// finished() is emitted once the check has ended, after the alert was
// answered when one was shown.
class KLCommunicationLogiciel : public QObject
{
    Q_OBJECT
public:
    // How the check ended.
    enum class Outcome {
        Pending, // not started, or waiting for the reply or the user
        NoAddress, // no service address configured: no request made
        Unreachable, // the network cannot be reached: no request made
        Failed, // no usable reply (network error, time-out, bad text)
        NotShown, // a reply, but no message to show now
        Shown, // the message was shown and its state stored
    };

    // The settings store is kept for the object's life.
    explicit KLCommunicationLogiciel(KLUserDefaults &defaults, QObject *parent = nullptr);
    ~KLCommunicationLogiciel() override;

    // Stand-ins for tests: the current time, the reachability probe, and the
    // time-out of the request (3 s by default).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setReachabilityProbe(std::function<bool()> probe) { m_reachability = std::move(probe); }
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // The whole check; returns at once. A second call while one runs does nothing.
    void checkForMessage();
    Outcome outcome() const { return m_outcome; }

    // True unless the platform's network information reports that the
    // internet cannot be reached (assumed reachable without that information).
    static bool canConnectToServer();

    // Reads the stored state: identifier 0, show YES, time 0 when nothing is
    // stored; a key missing from a stored dictionary reads as 0, NO or 0.
    void loadParametresPrefs();
    // Resets the six reply fields to their defaults (show NO, identifier 0,
    // empty texts, hours 0), then reads those the reply holds.
    void loadParametresServeur(const QString &reply);
    // Stores the server's identifier, the stored show flag and the current time.
    void saveParametresPrefs();

    // The running version, the product tag for this platform, the revision
    // number and the application's language code.
    static QString version();
    static QString currentLogiciel(const QString &version);
    static QString revision();
    static QString currentLanguage();

    // The request to the service at the address; an invalid URL when the
    // address is empty or not an http or https address.
    static QUrl requestUrl(const QString &address, const QString &language, const QString &logiciel,
        const QString &version, const QString &revision);

    // The decision on the reply and stored state read last.
    bool shouldShowMessage() const;
    // The message alert; its answer stores the state and ends the check.
    void showMessage();

    // The reply's fields.
    bool showMessage_server() const { return m_showMessage_server; }
    qint64 messageId_server() const { return m_messageId_server; }
    QString title_server() const { return m_title_server; }
    QString message_server() const { return m_message_server; }
    qint64 frequenceHeures_server() const { return m_frequenceHeures_server; }
    QString lien_server() const { return m_lien_server; }
    // The stored state.
    bool showMessage_prefs() const { return m_showMessage_prefs; }
    qint64 messageId_prefs() const { return m_messageId_prefs; }
    double lastTimeInterval_prefs() const { return m_lastTimeInterval_prefs; }

    // The largest reply read; a longer one is no message.
    static constexpr qint64 maximumReplySize = 64 * 1024;

signals:
    void finished();

private:
    void replyFinished();
    void finish(Outcome outcome);
    double now() const;

    KLUserDefaults &m_defaults;
    std::function<QDateTime()> m_clock;
    std::function<bool()> m_reachability;
    int m_timeoutMs = 3000;
    Outcome m_outcome = Outcome::Pending;
    bool m_running = false;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timeout;

    bool m_showMessage_server = false;
    qint64 m_messageId_server = 0;
    QString m_title_server;
    QString m_message_server;
    qint64 m_frequenceHeures_server = 0;
    QString m_lien_server;
    bool m_showMessage_prefs = true;
    qint64 m_messageId_prefs = 0;
    double m_lastTimeInterval_prefs = 0;
};
