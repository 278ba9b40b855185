#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QQueue>
#include <QString>

class QTcpSocket;
class QTimer;
class PelkoTCPConnection;

// The transport's log ("kinloom.synchronisation.transport"): every frame or
// connection refused or dropped, with the peer and the reason.
Q_DECLARE_LOGGING_CATEGORY(klSynchroTransportLog)

// The limits and rhythms of a connection. The defaults are the program's;
// tests take smaller chunks and report every step.
struct PelkoTransportTuning {
    qint64 chunkSize = 64 * 1024; // bytes of a file or a data block per write
    qint64 readBufferSize = 1024 * 1024; // bytes per read into the one receive buffer
    qint64 writeHighWater = 256 * 1024; // bytes left unsent in the socket before the next chunk waits
    int progressIntervalMs = 100; // least time between two progress notices of one frame
    int keepaliveIntervalMs = 2000;
    quint32 largestFrame = 64u * 1024u * 1024u; // longer frames only when expected
    int maxInboundConnections = 8;
    // A connection on which no frame completes for this long is closed as
    // lost (0: never). A live peer's keepalives are frames; while a payload
    // arrives, each further `payloadLifeStep` bytes of it count as a frame.
    int silentPeerLimitMs = 5 * 60 * 1000;
    qint64 payloadLifeStep = 64 * 1024;
};

// One queued send: a block of bytes, or a file read from disk, sent as one
// frame. `id` is the key of the connection it is meant for.
struct PelkoSendEntry {
    bool hasData = false;
    QByteArray data; // "DATA": the bytes (empty: a keepalive frame)
    QString file; // "FILE": the path of the file (when there is no data)
    quint32 size = 0; // "SIZE": the file's size, the frame's length
    QString id; // "ID"
};

// What a connection tells its owner, on the network thread.
class PelkoTCPConnectionDelegateProtocol
{
public:
    virtual ~PelkoTCPConnectionDelegateProtocol() = default;
    virtual void streamsDidOpenOnConnection(PelkoTCPConnection *connection) = 0;
    // `data`: the UTF-8 path of the spool file that holds the payload; the
    // receiver of the notice owns that file.
    virtual void didReceiveData(const QByteArray &data, PelkoTCPConnection *connection) = 0;
    virtual void avancementStream(quint32 done, quint32 total, PelkoTCPConnection *connection) = 0;
    virtual void streamEndEncountered(PelkoTCPConnection *connection) = 0;
    virtual void streamErrorEncountered(int code, const QString &description, PelkoTCPConnection *connection)
        = 0;
    // A frame longer than the bound has come: answers whether it is a file
    // asked of that peer at that length (used up when it is).
    virtual bool acceptsLargePayload(quint32, PelkoTCPConnection *) { return false; }
    // A programming error or a refused input, told to the main thread's log.
    virtual void connectionProblem(const QString &text, PelkoTCPConnection *connection) = 0;
    // A frame or the connection itself refused or dropped by the connection
    // (over the bound, cut, no spool file, a silent peer), told before the
    // end or error notice that follows it; `reason` names what and why.
    virtual void refusedOnConnection(const QString &, PelkoTCPConnection *) { }
};

// One TCP connection of the synchronisation transport. Frames are a 4-byte
// little-endian length followed by the payload; a zero length is a
// keepalive, sent every two seconds. Each received payload is written to a
// new spool file in the private temporary folder and handed over by path.
// Created, opened and driven on its stub's network thread only.
//
// Received frames are bounded: one longer than `largestFrame` is taken only
// when its length was announced beforehand, to the connection with
// expectPayloadOfSize or to its delegate (a file asked of that peer), else
// the connection ends as failed. A payload
// cut by the end of the connection, or whose spool file could not be
// written whole, is deleted and never handed over. A connection on which
// no frame completes within `silentPeerLimitMs` ends as failed, so that a
// dead or idle peer does not hold its place for ever. Each of these is told
// to the delegate by refusedOnConnection first.
class PelkoTCPConnection : public QObject
{
    Q_OBJECT
public:
    // Takes the socket (connected or connecting); null when the delegate or
    // the socket is missing.
    static PelkoTCPConnection *initWithDelegate(PelkoTCPConnectionDelegateProtocol *delegate,
        QTcpSocket *socket, const PelkoTransportTuning &tuning = {});
    ~PelkoTCPConnection() override;

    // Once only: listens to the socket and starts the keepalive. The open
    // notice comes when the socket is connected.
    bool open();
    // Stops the keepalive and closes the socket; a payload being received
    // is deleted. The queue is left as it is.
    void close();

    void enqueueNextSendObject(const PelkoSendEntry &entry);
    // The next frame of this length may pass the frame bound (once per call).
    void expectPayloadOfSize(quint32 size);

    PelkoTCPConnectionDelegateProtocol *delegate() const { return m_delegate; }
    void setDelegate(PelkoTCPConnectionDelegateProtocol *delegate) { m_delegate = delegate; }
    QTcpSocket *socket() const { return m_socket; }
    bool isOpenNotified() const { return m_openCallbackSent; }

    // Public for the keepalive timer and tests.
    void sendKeepalive();

private:
    PelkoTCPConnection(
        PelkoTCPConnectionDelegateProtocol *delegate, QTcpSocket *socket, const PelkoTransportTuning &tuning);

    void socketConnected();
    void bytesAvailable();
    void spaceAvailable();
    void socketEnded();
    void socketFailed();
    void setupKeepalive();
    void teardownKeepalive();
    bool processBufferAndPrepNextRead();
    void dequeueNextSendObject();
    void resetHeader();
    void discardSpool();
    void fail(int code, const QString &description);
    // Tells the delegate of a frame cut by the end or failure of the connection.
    void refuseCutFrame(const QString &cause);
    void refuseUnwrittenPayload();
    // A frame completed (or enough of a payload came): the silence starts again.
    void noteLife();
    void silentPeer();

    PelkoTCPConnectionDelegateProtocol *m_delegate = nullptr;
    QTcpSocket *m_socket = nullptr; // owned
    PelkoTransportTuning m_tuning;
    bool m_streamsCanOpen = true;
    bool m_openCallbackSent = false;
    bool m_ended = false; // an end or error has been told; nothing more is read or written

    // Receiving.
    int m_nextExpectedSubpacket = 0; // 0 header, 1 payload
    quint32 m_bytesMissingForNextSubpacket = 4;
    QByteArray m_dataBuffer; // the header being read
    QByteArray m_readBuffer; // the one buffer of payload reads
    QFile m_dataOutputStream; // the spool file
    QString m_dataOutputStreamName;
    quint32 m_outputStreamingPosition = 0;
    QList<quint32> m_expectedLargePayloads;
    QElapsedTimer m_receiveProgressClock;

    // Sending.
    QQueue<PelkoSendEntry> m_sendObjectsQueue;
    bool m_sendingData = false;
    QByteArray m_sendBuffer; // header and data of the current "DATA" entry
    qint64 m_sendBufferCursor = 0;
    quint32 m_bytesRemainingToSend = 0; // 0: idle
    quint32 m_frameLength = 0; // total of the frame being sent, for progress
    QFile m_dataInputStream; // the file being sent
    quint32 m_inputStreamingPosition = 0;
    bool m_headerWritten = false;
    QElapsedTimer m_sendProgressClock;
    bool m_inSend = false;

    QTimer *m_keepaliveSendTimer = nullptr;
    QTimer *m_silenceTimer = nullptr; // restarted by each completed frame
    qint64 m_payloadBytesSinceLife = 0;
    bool m_threadIsPresentInMethod = false;
};
