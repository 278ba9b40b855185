#pragma once

#include "Synchronisation/KLXMLParserSynchro.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

// A payload that a peer sent: the spool file the transport wrote it to,
// the key of the connection it came on, and what it is (from its first
// bytes; for a message, its tags once read).
struct KLSynchroPayload {
    QString path;
    QString key;
    KLXMLParserSynchro::Received received;
};

// The payloads of the network peers, handed on one at a time in the order
// they came. What a payload is comes from its first bytes at once; a
// message is read on a thread of its own, and what came after it waits
// until it has been read, so that messages and files keep their order.
// Nothing is handed on while the holder says so (a question to the user is
// up); what waits then is what the holder retains.
//
// The queue owns the spool files that wait in it: a payload it drops, or
// one still waiting when it goes, is deleted. A read still under way when
// it goes is abandoned, and its result never handed on.
class KLSynchroPayloadQueue : public QObject
{
    Q_OBJECT
public:
    // The handler takes the payload's file over.
    using Handler = std::function<void(const KLSynchroPayload &)>;
    using Held = std::function<bool()>;

    KLSynchroPayloadQueue(Handler handler, Held held, QObject *parent = nullptr);
    ~KLSynchroPayloadQueue() override;

    // The spool file of a payload from that key, taken over.
    void append(const QString &path, const QString &key);
    // Hands on, in order, what has been read, until the holder holds again.
    void resume();
    // Keeps, in order, the waiting payloads that keep accepts; the others
    // are dropped and their files deleted.
    void retain(const std::function<bool(const KLSynchroPayload &)> &keep);
    int count() const { return int(m_entries.size()); }

private:
    struct Entry {
        quint64 id = 0;
        bool lu = false;
        KLSynchroPayload payload;
    };
    void readDone(quint64 id, const KLXMLParserSynchro::Received &received);

    Handler m_handler;
    Held m_held;
    std::deque<Entry> m_entries;
    quint64 m_lastId = 0;
    bool m_handing = false;
    std::shared_ptr<std::atomic<bool>> m_abandon;
    QThreadPool m_readers;
};
