#pragma once

#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLSource.h"

// A citation together with the source it cites, as the citation lists of
// the event entry and the printed cards hold them.
class KLCoupleSourceLien
{
public:
    KLCoupleSourceLien() = default;
    KLCoupleSourceLien(const KLSource &source, const KLLienSource &lien)
        : m_source(source)
        , m_lien(lien)
    {
    }

    // Drops the document of the source and of the citation.
    void invalidate()
    {
        m_source.invalidate();
        m_lien.invalidate();
    }

    KLSource &source() { return m_source; }
    const KLSource &source() const { return m_source; }
    void setSource(const KLSource &source) { m_source = source; }
    KLLienSource &lien() { return m_lien; }
    const KLLienSource &lien() const { return m_lien; }
    void setLien(const KLLienSource &lien) { m_lien = lien; }

private:
    KLSource m_source;
    KLLienSource m_lien;
};
