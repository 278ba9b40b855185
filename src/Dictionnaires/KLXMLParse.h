#pragma once

#include "Database/Objets DB/KLLieu.h"

#include <QByteArray>
#include <QList>

// Reads the reply of the web place search: every element named "lieu" is one
// place, whatever its depth and the root element; its attributes "ville",
// "codeLieu", "Departement", "Region", "pays", "latitude" and "longitude"
// fill the place (a missing attribute leaves the field empty, 0 for a
// coordinate). The places have no document and no identifier.
//
// The reply comes from the network: a reply larger than kMaxReplyBytes or
// not well-formed gives no place at all, and at most kMaxPlaces places are
// read.
class KLXMLParse
{
public:
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;
    static constexpr int kMaxPlaces = 500;

    explicit KLXMLParse(const QByteArray &data);
    // Reads the data (once; later calls give the same answer). False when
    // the reply was refused (too large, not well-formed).
    bool parse();
    // The places read, in document order.
    const QList<KLLieu> &listeLieux() const { return m_listeLieux; }

    // The places of a reply in one call.
    static QList<KLLieu> lieuxFromData(const QByteArray &data);

private:
    QByteArray m_data;
    QList<KLLieu> m_listeLieux;
    bool m_parsed = false;
    bool m_ok = false;
};
