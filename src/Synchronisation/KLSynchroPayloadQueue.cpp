#include "Synchronisation/KLSynchroPayloadQueue.h"

#include <QFile>

KLSynchroPayloadQueue::KLSynchroPayloadQueue(Handler handler, Held held, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_held(std::move(held))
    , m_abandon(std::make_shared<std::atomic<bool>>(false))
{
    // One reader: messages are read one after the other, as they are
    // handed on.
    m_readers.setMaxThreadCount(1);
}

KLSynchroPayloadQueue::~KLSynchroPayloadQueue()
{
    m_abandon->store(true);
    m_readers.clear();
    m_readers.waitForDone();
    for (const Entry &entry : m_entries)
        QFile::remove(entry.payload.path);
}

void KLSynchroPayloadQueue::append(const QString &path, const QString &key)
{
    Entry entry;
    entry.id = ++m_lastId;
    entry.payload.path = path;
    entry.payload.key = key;
    entry.payload.received = KLXMLParserSynchro::kindOfPayloadFile(path);
    entry.lu = entry.payload.received.kind != KLSynchroMessages::Payload::Message;
    if (!entry.lu) {
        const quint64 id = entry.id;
        KLXMLParserSynchro::Received received = entry.payload.received;
        // The queue waits for its reader before it goes: the result is
        // posted while it is there, and dropped with it.
        m_readers.start([this, id, path, received, abandon = m_abandon]() mutable {
            KLXMLParserSynchro::readMessage(path, received, abandon.get());
            if (abandon->load())
                return;
            QMetaObject::invokeMethod(
                this, [this, id, received] { readDone(id, received); }, Qt::QueuedConnection);
        });
    }
    m_entries.push_back(std::move(entry));
    resume();
}

void KLSynchroPayloadQueue::readDone(quint64 id, const KLXMLParserSynchro::Received &received)
{
    for (Entry &entry : m_entries) {
        if (entry.id == id) {
            entry.payload.received = received;
            entry.lu = true;
            resume();
            return;
        }
    }
    // Dropped meanwhile.
}

void KLSynchroPayloadQueue::resume()
{
    // A handler that answers a question (and so resumes) hands on from here.
    if (m_handing)
        return;
    m_handing = true;
    while (!m_entries.empty() && m_entries.front().lu && !(m_held && m_held())) {
        const KLSynchroPayload payload = std::move(m_entries.front().payload);
        m_entries.pop_front();
        m_handler(payload);
    }
    m_handing = false;
}

void KLSynchroPayloadQueue::retain(const std::function<bool(const KLSynchroPayload &)> &keep)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (keep(it->payload)) {
            ++it;
            continue;
        }
        QFile::remove(it->payload.path);
        it = m_entries.erase(it);
    }
}
