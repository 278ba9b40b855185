/*
 * Carries frames over one TCP socket: a four-byte little-endian length, then that many payload
 * bytes, with a length of zero as keepalive. On the way in, bytesAvailable and
 * processBufferAndPrepNextRead alternate between header and payload, writing the payload to a
 * spool file whose path goes to the delegate. On the way out, entries wait in m_sendObjectsQueue
 * and spaceAvailable writes the current one in chunks. open comes first and works once, and no
 * frame is read or written until socketConnected has told the delegate. m_ended marks the end,
 * after which neither fail nor socketEnded reports again.
 */
#include "Synchronisation/PelkoNetworking/PelkoTCPConnection.h"

#include "Outils/Plateforme/KLVTL_URL.h"

#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QtEndian>

#include <algorithm>

Q_LOGGING_CATEGORY(klSynchroTransportLog, "kinloom.synchronisation.transport")

namespace
{

QByteArray lengthHeader(quint32 length)
{
    // 300 becomes the bytes 2C 01 00 00, whatever the byte order of the machine.
    QByteArray header(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(length, header.data());
    return header;
}

} // namespace

PelkoTCPConnection *PelkoTCPConnection::initWithDelegate(
    PelkoTCPConnectionDelegateProtocol *delegate, QTcpSocket *socket, const PelkoTransportTuning &tuning)
{
    // A null result leaves the socket with the caller, who has to dispose of it.
    if (!delegate || !socket)
        return nullptr;
    return new PelkoTCPConnection(delegate, socket, tuning);
}

PelkoTCPConnection::PelkoTCPConnection(
    PelkoTCPConnectionDelegateProtocol *delegate, QTcpSocket *socket, const PelkoTransportTuning &tuning)
    : m_delegate(delegate)
    , m_socket(socket)
    , m_tuning(tuning)
{
    m_socket->setParent(this);
    // A chunk of 0 bytes would keep the loop in spaceAvailable turning without progress, and an
    // empty read buffer would never take in a payload.
    m_tuning.chunkSize = std::max<qint64>(1, m_tuning.chunkSize);
    m_tuning.readBufferSize = std::max<qint64>(1, m_tuning.readBufferSize);
}

PelkoTCPConnection::~PelkoTCPConnection()
{
    close();
}

bool PelkoTCPConnection::open()
{
    if (!m_streamsCanOpen) {
        m_delegate->connectionProblem(
            QStringLiteral(
                "Tried to re-open a stream that has already been open at some point - not possible."),
            this);
        return false;
    }
    m_streamsCanOpen = false;
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::connected, this, &PelkoTCPConnection::socketConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &PelkoTCPConnection::bytesAvailable);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &PelkoTCPConnection::spaceAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &PelkoTCPConnection::socketEnded);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &PelkoTCPConnection::socketFailed);
    setupKeepalive();
    // The limit runs from open, so it also covers the time an outgoing socket takes to connect.
    if (m_tuning.silentPeerLimitMs > 0) {
        m_silenceTimer = new QTimer(this);
        m_silenceTimer->setSingleShot(true);
        m_silenceTimer->setInterval(m_tuning.silentPeerLimitMs);
        connect(m_silenceTimer, &QTimer::timeout, this, &PelkoTCPConnection::silentPeer);
        m_silenceTimer->start();
    }
    // An accepted socket is connected already and will not emit connected again. The timer makes
    // the notice come after open has returned.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        QTimer::singleShot(0, this, &PelkoTCPConnection::socketConnected);
    return true;
}

void PelkoTCPConnection::close()
{
    teardownKeepalive();
    // Stopped, not deleted: close may run from the timer's own notice.
    if (m_silenceTimer)
        m_silenceTimer->stop();
    discardSpool();
    if (m_dataInputStream.isOpen())
        m_dataInputStream.close();
    // A second close, such as the one from the destructor, finds no socket and ends here.
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    // Clearing m_socket stops the read loop if a delegate callback closed the connection. The
    // socket is then untied from this object, so it can outlive it and finish sending.
    m_socket = nullptr;
    socket->disconnect(this);
    socket->setParent(nullptr);
    // What was written still goes out; the socket goes once it is closed.
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // Connected before disconnectFromHost, which can finish at once when nothing waits to be
        // written. Repeated deleteLater calls are harmless.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
        // A stop ends the socket's thread before what waits has gone out:
        // the socket then goes with its thread, its connection closed.
        connect(socket->thread(), &QThread::finished, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

void PelkoTCPConnection::expectPayloadOfSize(quint32 size)
{
    // Holds for this connection alone and is used up by one frame of exactly that size.
    m_expectedLargePayloads.append(size);
}

void PelkoTCPConnection::socketConnected()
{
    if (m_openCallbackSent || m_ended || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_openCallbackSent = true;
    m_delegate->streamsDidOpenOnConnection(this);
    // Entries queued before the opening start now, and bytes that came early are read, both after
    // the delegate knows of the connection.
    spaceAvailable();
    bytesAvailable();
}

// --- Receiving --------------------------------------------------------------

void PelkoTCPConnection::resetHeader()
{
    // State 0 waits for the 4 header bytes, state 1 for the payload.
    m_nextExpectedSubpacket = 0;
    m_bytesMissingForNextSubpacket = 4;
    m_dataBuffer.clear();
}

void PelkoTCPConnection::discardSpool()
{
    // The name is set while an unfinished spool file exists and cleared before its path goes to
    // the delegate, so a delivered file is not removed here.
    if (m_dataOutputStreamName.isEmpty())
        return;
    m_dataOutputStream.close();
    QFile::remove(m_dataOutputStreamName);
    m_dataOutputStreamName.clear();
}

void PelkoTCPConnection::fail(int code, const QString &description)
{
    if (m_ended)
        return;
    // The flag is set first so that whatever the delegate does next cannot report a second end.
    // refuseCutFrame comes before discardSpool because it looks at the spool name. The delegate
    // call is last, as it may close this connection.
    m_ended = true;
    refuseCutFrame(QStringLiteral("a failure of the connection (%1)").arg(description));
    discardSpool();
    teardownKeepalive();
    m_delegate->streamErrorEncountered(code, description, this);
}

void PelkoTCPConnection::refuseCutFrame(const QString &cause)
{
    if (!m_delegate)
        return;
    if (m_nextExpectedSubpacket == 1 && !m_dataOutputStreamName.isEmpty()) {
        // Received and missing bytes add up to the announced length: 300 received and 700 missing
        // is a frame of 1000.
        m_delegate->refusedOnConnection(
            QStringLiteral("a frame of %1 bytes was cut by %2 after %3 bytes; its payload is dropped")
                .arg(quint64(m_outputStreamingPosition) + m_bytesMissingForNextSubpacket)
                .arg(cause)
                .arg(m_outputStreamingPosition),
            this);
    } else if (m_nextExpectedSubpacket == 0 && !m_dataBuffer.isEmpty()) {
        m_delegate->refusedOnConnection(QStringLiteral("a frame header was cut by %1 after %2 of its 4 bytes")
                                            .arg(cause)
                                            .arg(m_dataBuffer.size()),
            this);
    }
}

void PelkoTCPConnection::noteLife()
{
    // Called for a finished frame, a keepalive and after each payloadLifeStep bytes of payload.
    // Without a limit there is no timer to restart.
    m_payloadBytesSinceLife = 0;
    if (m_silenceTimer && !m_ended)
        m_silenceTimer->start();
}

void PelkoTCPConnection::silentPeer()
{
    if (m_ended || !m_delegate)
        return;
    QString state;
    if (m_nextExpectedSubpacket == 1)
        state = QStringLiteral(" (a frame of %1 bytes stopped after %2 bytes)")
                    .arg(quint64(m_outputStreamingPosition) + m_bytesMissingForNextSubpacket)
                    .arg(m_outputStreamingPosition);
    else if (!m_dataBuffer.isEmpty())
        state = QStringLiteral(" (a frame header stopped after %1 of its 4 bytes)").arg(m_dataBuffer.size());
    m_delegate->refusedOnConnection(QStringLiteral("no frame came for %1 ms%2; the connection is closed")
                                        .arg(m_tuning.silentPeerLimitMs)
                                        .arg(state),
        this);
    // The cut frame has been told above; clearing it keeps fail from telling it again through
    // refuseCutFrame.
    discardSpool();
    resetHeader();
    fail(-6, QStringLiteral("No frame came from the peer for %1 ms").arg(m_tuning.silentPeerLimitMs));
}

void PelkoTCPConnection::bytesAvailable()
{
    if (!m_socket || !m_openCallbackSent)
        return;
    // A delegate callback that led back here would read into the middle of the frame being
    // handled; the flag turns that away.
    if (m_threadIsPresentInMethod) {
        m_delegate->connectionProblem(
            QStringLiteral("We have been caught by the nasty AsyncSocket bug!"), this);
        return;
    }
    m_threadIsPresentInMethod = true;
    while (!m_ended && m_socket && m_socket->bytesAvailable() > 0) {
        if (m_nextExpectedSubpacket == 0) {
            // A header may come in pieces: after 3 bytes, 1 is still missing and the loop goes on
            // or waits for the next readyRead.
            m_dataBuffer.append(m_socket->read(m_bytesMissingForNextSubpacket));
            m_bytesMissingForNextSubpacket = quint32(4 - m_dataBuffer.size());
            if (m_bytesMissingForNextSubpacket == 0 && !processBufferAndPrepNextRead())
                break;
            continue;
        }
        if (m_readBuffer.size() != m_tuning.readBufferSize)
            m_readBuffer.resize(m_tuning.readBufferSize);
        const qint64 wanted = std::min<qint64>(m_bytesMissingForNextSubpacket, m_tuning.readBufferSize);
        const qint64 count = m_socket->read(m_readBuffer.data(), wanted);
        if (count <= 0)
            break;
        if (m_dataOutputStream.write(m_readBuffer.constData(), count) != count) {
            refuseUnwrittenPayload();
            break;
        }
        m_outputStreamingPosition += quint32(count);
        m_bytesMissingForNextSubpacket -= quint32(count);
        m_payloadBytesSinceLife += count;
        // A long transfer that keeps moving restarts the silence timer before its frame is
        // complete.
        if (m_payloadBytesSinceLife >= m_tuning.payloadLifeStep)
            noteLife();
        if (m_bytesMissingForNextSubpacket == 0) {
            if (!processBufferAndPrepNextRead())
                break;
            continue;
        }
        // The clock starts with the header, so a frame received within one interval tells no
        // progress. The finished frame is told by didReceiveData instead.
        if (!m_receiveProgressClock.isValid()
            || m_receiveProgressClock.elapsed() >= m_tuning.progressIntervalMs) {
            m_receiveProgressClock.start();
            m_delegate->avancementStream(
                m_outputStreamingPosition, m_outputStreamingPosition + m_bytesMissingForNextSubpacket, this);
        }
    }
    m_threadIsPresentInMethod = false;
}

bool PelkoTCPConnection::processBufferAndPrepNextRead()
{
    if (m_nextExpectedSubpacket == 0) {
        if (m_dataBuffer.size() != 4) {
            m_delegate->connectionProblem(
                QStringLiteral("Header expected but wrong number of bytes read into buffer!"), this);
            resetHeader();
            fail(-1, QStringLiteral("Header expected but wrong number of bytes read into buffer!"));
            return false;
        }
        const quint32 length = qFromLittleEndian<quint32>(m_dataBuffer.constData());
        // A keepalive makes no spool file and is not told to the delegate; it counts as life.
        if (length == 0) {
            resetHeader();
            noteLife();
            return true;
        }
        // With a bound of 1000, a frame of 1000 passes and one of 1001 needs an expectation, first
        // in this connection's list, then at the delegate. Refusal comes before any payload is
        // read, and the connection must end because the unread bytes would be taken for headers.
        if (length > m_tuning.largestFrame) {
            const qsizetype expected = m_expectedLargePayloads.indexOf(length);
            if (expected >= 0) {
                m_expectedLargePayloads.removeAt(expected);
            } else if (!m_delegate->acceptsLargePayload(length, this)) {
                m_delegate->refusedOnConnection(
                    QStringLiteral("a frame of %1 bytes was not asked for and is over the bound of %2 "
                                   "bytes; the connection is closed")
                        .arg(length)
                        .arg(m_tuning.largestFrame),
                    this);
                resetHeader();
                fail(-3, QStringLiteral("A frame of %1 bytes was not asked for").arg(length));
                return false;
            }
        }
        const QString folder = KLVTL_URL::folderTemporary();
        // Folder and name are joined without a separator, so the folder has to end with one.
        // NewOnly fails on an existing file instead of overwriting it.
        const QString path = folder + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        m_dataOutputStream.setFileName(path);
        if (folder.isEmpty() || !m_dataOutputStream.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_delegate->refusedOnConnection(
                QStringLiteral("no spool file could be made in \"%1\" for a frame of %2 bytes (%3); the "
                               "connection is closed")
                    .arg(folder)
                    .arg(length)
                    .arg(m_dataOutputStream.errorString()),
                this);
            resetHeader();
            fail(-2, QStringLiteral("No spool file could be made for a received payload"));
            return false;
        }
        // Set after the open succeeded, so discardSpool cannot remove a file that was not made
        // here.
        m_dataOutputStreamName = path;
        m_nextExpectedSubpacket = 1;
        m_bytesMissingForNextSubpacket = length;
        m_dataBuffer.clear();
        m_outputStreamingPosition = 0;
        m_receiveProgressClock.start();
        return true;
    }
    if (m_nextExpectedSubpacket != 1) {
        m_delegate->connectionProblem(
            QStringLiteral("Packet to process is neither header nor payload"), this);
        return false;
    }
    // QFile buffers writes, so a full disk can show up first at the flush; the path is handed over
    // after that has succeeded.
    const bool written = m_dataOutputStream.flush() && m_dataOutputStream.error() == QFileDevice::NoError;
    if (!written) {
        refuseUnwrittenPayload();
        return false;
    }
    m_dataOutputStream.close();
    // The name is cleared and the header state restored before the delegate is called, so an end
    // of the connection from inside the callback neither deletes the file nor reports a cut frame.
    const QByteArray path = m_dataOutputStreamName.toUtf8();
    m_dataOutputStreamName.clear();
    resetHeader();
    noteLife();
    m_receiveProgressClock.invalidate();
    m_delegate->didReceiveData(path, this);
    return !m_ended;
}

// The spool file could not take the payload: it is dropped whole and the
// connection ends as failed.
void PelkoTCPConnection::refuseUnwrittenPayload()
{
    const QString spool = m_dataOutputStreamName;
    const quint64 length = quint64(m_outputStreamingPosition) + m_bytesMissingForNextSubpacket;
    m_delegate->refusedOnConnection(
        QStringLiteral("a frame of %1 bytes could not be written to its spool file \"%2\" (%3); its "
                       "payload is dropped and the connection is closed")
            .arg(length)
            .arg(spool, m_dataOutputStream.errorString()),
        this);
    discardSpool();
    resetHeader();
    fail(-2, QStringLiteral("The received payload could not be written to %1").arg(spool));
}

// --- Sending ----------------------------------------------------------------

void PelkoTCPConnection::enqueueNextSendObject(const PelkoSendEntry &entry)
{
    m_sendObjectsQueue.enqueue(entry);
    // Nothing remaining means no frame is under way, so the new entry should be alone in the queue
    // and starts at once; otherwise spaceAvailable has it fetched when its turn comes.
    if (m_bytesRemainingToSend == 0) {
        if (m_sendObjectsQueue.size() != 1)
            m_delegate->connectionProblem(
                QStringLiteral("We are not sending but the objectSendQueue is not empty!"), this);
        dequeueNextSendObject();
    }
}

void PelkoTCPConnection::dequeueNextSendObject()
{
    if (m_bytesRemainingToSend != 0) {
        m_delegate->connectionProblem(
            QStringLiteral("Enqueue next send object called although there are still bytes to be sent off"),
            this);
        return;
    }
    m_sendBuffer.clear();
    m_sendBufferCursor = 0;
    if (m_dataInputStream.isOpen())
        m_dataInputStream.close();
    // Entries that make no frame are passed over: a zero header would read
    // as a keepalive at the other end.
    while (!m_sendObjectsQueue.isEmpty() && m_bytesRemainingToSend == 0) {
        const PelkoSendEntry entry = m_sendObjectsQueue.dequeue();
        if (entry.hasData) {
            m_sendingData = true;
            // Header and data share the buffer here: 10 bytes of data count as 14 to send, in the
            // progress figures too, while a file of 10 counts as 10. Empty data leaves a bare zero
            // header.
            m_sendBuffer = lengthHeader(quint32(entry.data.size())) + entry.data;
            m_bytesRemainingToSend = quint32(m_sendBuffer.size());
            m_frameLength = m_bytesRemainingToSend;
        } else if (!entry.file.isEmpty()) {
            if (entry.size == 0) {
                m_delegate->connectionProblem(
                    QStringLiteral("An empty file cannot be framed: %1 is not sent").arg(entry.file), this);
                continue;
            }
            m_sendingData = false;
            m_dataInputStream.setFileName(entry.file);
            if (!m_dataInputStream.open(QIODevice::ReadOnly)) {
                m_delegate->refusedOnConnection(
                    QStringLiteral("the file \"%1\" to send could not be opened (%2); the connection is "
                                   "closed")
                        .arg(entry.file, m_dataInputStream.errorString()),
                    this);
                fail(-5, QStringLiteral("Synchro : mauvaise lecture de flux"));
                return;
            }
            m_inputStreamingPosition = 0;
            m_headerWritten = false;
            m_bytesRemainingToSend = entry.size;
            m_frameLength = entry.size;
        } else {
            m_delegate->connectionProblem(
                QStringLiteral("Mauvaise clé dans dictionnaire TCPConnection"), this);
        }
    }
    m_sendProgressClock.start();
    // Queued rather than called, so the caller returns first. While spaceAvailable is running, its
    // loop picks up the new frame itself, and before the opening the frame waits for
    // socketConnected.
    if (m_bytesRemainingToSend > 0 && m_openCallbackSent && !m_inSend)
        QMetaObject::invokeMethod(this, &PelkoTCPConnection::spaceAvailable, Qt::QueuedConnection);
}

void PelkoTCPConnection::spaceAvailable()
{
    if (m_inSend || m_ended || !m_socket || !m_openCallbackSent)
        return;
    m_inSend = true;
    QByteArray chunk;
    // Stops when enough waits in the socket; bytesWritten calls this method again as it drains.
    // This bounds the memory a large file takes.
    while (!m_ended && m_bytesRemainingToSend > 0 && m_socket->bytesToWrite() < m_tuning.writeHighWater) {
        const qint64 count = std::min<qint64>(m_bytesRemainingToSend, m_tuning.chunkSize);
        bool firstChunk = false;
        qint64 written = 0;
        if (m_sendingData) {
            firstChunk = m_sendBufferCursor == 0;
            written = m_socket->write(m_sendBuffer.constData() + m_sendBufferCursor, count);
            if (written > 0)
                m_sendBufferCursor += written;
        } else {
            firstChunk = !m_headerWritten;
            if (!m_headerWritten) {
                if (m_socket->write(lengthHeader(m_bytesRemainingToSend)) != 4) {
                    fail(m_socket->error(), m_socket->errorString());
                    break;
                }
                m_headerWritten = true;
            }
            chunk.resize(count);
            // The length is already announced, so a shorter file cannot be made good and the
            // connection ends. Of a longer file, just the announced number of bytes is sent.
            if (m_dataInputStream.read(chunk.data(), count) != count) {
                m_delegate->refusedOnConnection(
                    QStringLiteral("the file \"%1\" being sent gave fewer bytes than the %2 announced; "
                                   "the frame is cut and the connection is closed")
                        .arg(m_dataInputStream.fileName())
                        .arg(m_frameLength),
                    this);
                fail(-5, QStringLiteral("Synchro : mauvaise lecture de flux"));
                break;
            }
            written = m_socket->write(chunk);
            if (written > 0)
                m_inputStreamingPosition += quint32(written);
        }
        if (written != count) {
            fail(m_socket->error(), m_socket->errorString());
            break;
        }
        m_bytesRemainingToSend -= quint32(written);
        const quint32 done = m_sendingData ? quint32(m_sendBufferCursor) : m_inputStreamingPosition;
        // With chunks of 1000, a frame of 2500 goes as 1000, 1000 and 500, and the last step is
        // told even within the interval; a frame of one chunk tells nothing.
        if (m_bytesRemainingToSend == 0) {
            // The last step of a frame sent in several is always told.
            if (!firstChunk)
                m_delegate->avancementStream(done, m_frameLength, this);
            dequeueNextSendObject();
        } else if (m_sendProgressClock.elapsed() >= m_tuning.progressIntervalMs) {
            m_sendProgressClock.start();
            m_delegate->avancementStream(done, done + m_bytesRemainingToSend, this);
        }
    }
    m_inSend = false;
}

void PelkoTCPConnection::socketEnded()
{
    if (m_ended)
        return;
    // Bytes that came before the end are still read.
    bytesAvailable();
    if (m_ended)
        return;
    m_ended = true;
    refuseCutFrame(QStringLiteral("the end of the connection"));
    discardSpool();
    teardownKeepalive();
    m_delegate->streamEndEncountered(this);
}

void PelkoTCPConnection::socketFailed()
{
    if (!m_socket || m_ended)
        return;
    // The peer closing is an orderly end, not an error. disconnected is emitted as well; m_ended
    // makes the second call do nothing.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        socketEnded();
        return;
    }
    fail(m_socket->error(), m_socket->errorString());
}

// --- Keepalive --------------------------------------------------------------

void PelkoTCPConnection::setupKeepalive()
{
    // An interval of 0 or less turns keepalives off.
    if (m_keepaliveSendTimer || m_tuning.keepaliveIntervalMs <= 0)
        return;
    m_keepaliveSendTimer = new QTimer(this);
    m_keepaliveSendTimer->setInterval(m_tuning.keepaliveIntervalMs);
    connect(m_keepaliveSendTimer, &QTimer::timeout, this, &PelkoTCPConnection::sendKeepalive);
    m_keepaliveSendTimer->start();
}

void PelkoTCPConnection::sendKeepalive()
{
    PelkoSendEntry entry;
    entry.hasData = true;
    // Data that is present but empty becomes four zero bytes. Going through the queue, it never
    // lands inside a frame being sent.
    enqueueNextSendObject(entry);
}

void PelkoTCPConnection::teardownKeepalive()
{
    // fail or socketEnded and later close can come here for one connection; deleting null does
    // nothing.
    delete m_keepaliveSendTimer;
    m_keepaliveSendTimer = nullptr;
}
