#pragma once

#include "Synchronisation/KLSynchroMessages.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <atomic>

class QIODevice;

// Reads a received synchronisation message into a dictionary from element
// name to value (the service keeps it as its current tags):
//  - an element with one attribute gives that attribute's text, whatever
//    its name;
//  - an element with several attributes gives the dictionary of them all;
//  - every "media" element goes into the dictionary "dicoMedia", under its
//    "value" attribute (one without it is skipped);
//  - elements without attributes, and elements of a name no message of the
//    protocol has, are ignored; a later element of a name replaces an
//    earlier one.
// Values are texts; the companion's quote, written "&#130;" on the wire,
// reads back as "’".
//
// A peer is not trusted: a message with a document type, an entity
// declaration or any error of form is discarded whole (the dictionary is
// empty), and so is one beyond what a message of the protocol can hold:
// more attributes on an element than the description entries carry, or
// more elements than a description of a very large package has. The
// message is read once, in pieces, and every start tag is counted before
// the XML reader sees it, so that reading stays linear in the size of the
// message (the reader is quadratic in the attributes of one element) and
// its memory goes to the dictionary alone.
class KLXMLParserSynchro
{
public:
    explicit KLXMLParserSynchro(QByteArray data);

    // Reads the message once; false when it was discarded (refus() then
    // says why).
    bool parse();
    // The same over a device open for reading, from where it stands. A set
    // abandon flag ends the reading, as a discarded message.
    bool parse(QIODevice &device, const std::atomic<bool> *abandon = nullptr);

    QVariantMap dicoTag() const { return m_dicoTag; }
    void setDicoTag(const QVariantMap &dicoTag) { m_dicoTag = dicoTag; }
    // Why the last message read was discarded; empty when it was read.
    QString refus() const { return m_refus; }

    // The most elements a message is read with: a description lists one
    // element per media file, and a package of 200,000 media stays under it
    // (each element takes its bytes, so a frame holds fewer still).
    static constexpr int kMaxElements = 250'000;
    // The most attributes of one element: a media entry has four.
    static constexpr int kMaxAttributes = 4;

    // The largest message read from a payload file (the transport takes no
    // larger frame for a message).
    static constexpr qint64 kMaxMessageSize = 64LL * 1024 * 1024;

    // A payload file the transport spooled, told apart and, for a message,
    // read: its kind by its first 65 bytes (a file that cannot be read, is
    // not a regular file or is shorter is to be deleted), and the tags of a
    // message that could be read (empty for one discarded, or larger than a
    // message may be, with the reason in refus).
    struct Received {
        KLSynchroMessages::Payload kind = KLSynchroMessages::Payload::Discard;
        QVariantMap dicoTag;
        QString refus;
        // The file's size and its first bytes (at most the header's 65).
        qint64 size = 0;
        QByteArray debut;
    };
    // The kind alone, from the first bytes; nothing else is read.
    static Received kindOfPayloadFile(const QString &path);
    // The kind and, for a message, its tags.
    static Received readPayloadFile(const QString &path, const std::atomic<bool> *abandon = nullptr);
    // The tags of a payload file already told to be a message.
    static void readMessage(
        const QString &path, Received &received, const std::atomic<bool> *abandon = nullptr);

private:
    QByteArray m_data;
    QVariantMap m_dicoTag;
    QString m_refus;
};
