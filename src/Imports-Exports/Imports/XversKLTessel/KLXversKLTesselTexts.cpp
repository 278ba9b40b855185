/*
 * Reads the strings of one record out of its text area. The constructor checks the area and slices
 * it once; each take() then checks, decodes and steps over the next piece, so the calls must
 * follow the order of the record's fields. The first fault is kept and stops the cutting.
 */
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselTexts.h"

#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselBytes.h"

KLXversKLTesselTexts::KLXversKLTesselTexts(
    const KLXversKLTesselBlock &block, qint64 areaOffset, qint64 areaLength)
    : m_block(block)
{
    if (KLXversKLTesselBytes::isInside(areaOffset, areaLength, block.size()))
        m_area = block.bytes.sliced(areaOffset, areaLength);
    else
        m_result = KLXversKLTesselErrors::blockError("KLLOC_XVERS_ERR_TEXT", block,
            QStringLiteral("text area of %1 bytes at %2, block of %3")
                .arg(areaLength)
                .arg(areaOffset)
                .arg(block.size()));
}

QString KLXversKLTesselTexts::take(qint64 length)
{
    if (!m_result.ok() || length == 0)
        return {};
    if (!KLXversKLTesselBytes::isInside(m_position, length, m_area.size())) {
        m_result = KLXversKLTesselErrors::blockError("KLLOC_XVERS_ERR_TEXT", m_block,
            QStringLiteral("text of %1 bytes at %2 of an area of %3")
                .arg(length)
                .arg(m_position)
                .arg(m_area.size()));
        return {};
    }
    const QString text = KLXversKLTesselBytes::decodeText(m_area.sliced(m_position, length));
    // Steps by bytes, not decoded characters: lengths 5 and 3 read bytes 0-4, then 5-7.
    m_position += length;
    return text;
}
