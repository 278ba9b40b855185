#pragma once

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselFile.h"

#include <QString>

// The text area of a record: the bytes from a fixed offset of the block, as
// long as the record's area length says, decoded from Mac Roman and cut into
// consecutive pieces in the record's order, each as long as its length field
// says, with nothing between them.
//
// The area must lie inside the block and every piece inside the area; the
// first piece that does not (or an area that does not) makes the cutter
// fail: it answers empty texts from then on and result() holds the fault,
// naming the block.
class KLXversKLTesselTexts
{
public:
    KLXversKLTesselTexts(const KLXversKLTesselBlock &block, qint64 areaOffset, qint64 areaLength);

    // The next piece of that many bytes ("" for 0).
    QString take(qint64 length);
    // Success, or the first fault met.
    const KLResult<void> &result() const { return m_result; }
    bool ok() const { return m_result.ok(); }

private:
    KLXversKLTesselBlock m_block;
    QByteArrayView m_area;
    qint64 m_position = 0;
    KLResult<void> m_result;
};
