#pragma once

#include "Synchronisation/KLSynchroMessages.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// Reads a received synchronisation message into a dictionary from element
// name to value (the service keeps it as its current tags):
//  - an element with one attribute gives that attribute's text, whatever
//    its name;
//  - an element with several attributes gives the dictionary of them all;
//  - every "media" element goes into the dictionary "dicoMedia", under its
//    "value" attribute (one without it is skipped);
//  - elements without attributes are ignored, and a later element of a name
//    replaces an earlier one.
// Values are texts; the companion's quote, written "&#130;" on the wire,
// reads back as "’".
//
// A peer is not trusted: a message with a document type, an entity
// declaration or any error of form is discarded whole (the dictionary is
// empty), as is one with more elements than a message can sensibly hold.
class KLXMLParserSynchro
{
public:
    explicit KLXMLParserSynchro(QByteArray data);

    // Reads the message once; false when it was discarded.
    bool parse();

    QVariantMap dicoTag() const { return m_dicoTag; }
    void setDicoTag(const QVariantMap &dicoTag) { m_dicoTag = dicoTag; }

    // The most elements a message is read with: a description lists one
    // element per media file, and a package of 200,000 media stays under it.
    static constexpr int kMaxElements = 250'000;

    // The largest message read from a payload file (the transport takes no
    // larger frame for a message).
    static constexpr qint64 kMaxMessageSize = 64LL * 1024 * 1024;

    // A payload file the transport spooled, told apart and, for a message,
    // read: its kind by its first 65 bytes (a file that cannot be read, is
    // not a regular file or is shorter is to be deleted), and the tags of a
    // message that could be read (empty for one discarded, or larger than a
    // message may be).
    struct Received {
        KLSynchroMessages::Payload kind = KLSynchroMessages::Payload::Discard;
        QVariantMap dicoTag;
    };
    static Received readPayloadFile(const QString &path);

private:
    QByteArray m_data;
    QVariantMap m_dicoTag;
};
