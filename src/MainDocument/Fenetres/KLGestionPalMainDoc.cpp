/*
 * Serves the palettes of a document's main window and links their manager to the window that owns
 * it. A name must be both in the fixed list and registered with a maker, and loading applies that
 * same test before it makes anything. Questions of width and notices of added columns go on to the
 * owner, whose pointer is tested on each use because invalidate clears it.
 */
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"

#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"

const QStringList &KLGestionPalMainDoc::paletteNames()
{
    static const QStringList names { QStringLiteral("KLLOC_PALETTE_INDIVIDUS"),
        QStringLiteral("KLLOC_PALETTE_FAVORIS"), QStringLiteral("KLLOC_PALETTE_NAVIGATION"),
        QStringLiteral("KLLOC_PALETTE_MEDIAS"), QStringLiteral("KLLOC_PALETTE_RESUME"),
        QStringLiteral("KLLOC_PALETTE_LIEUX"), QStringLiteral("KLLOC_PALETTE_SOURCES"),
        QStringLiteral("KLLOC_PALETTE_LIENS"), QStringLiteral("KLLOC_PALETTE_DATES") };
    return names;
}

KLPaletteMakers &KLGestionPalMainDoc::paletteMakers()
{
    // Built on the first call, so a palette can register during static initialisation, whatever
    // the order of the source files.
    static KLPaletteMakers makers;
    return makers;
}

KLGestionPalMainDoc::KLGestionPalMainDoc(
    KLMainDocPalettesOwner *owner, const QString &ownerString, const KLPaletteMakers &makers, QObject *parent)
    : KLGestionPalettes(ownerString, {}, parent)
    , m_owner(owner)
    , m_makers(makers)
{
}

bool KLGestionPalMainDoc::servesPaletteWithName(const QString &name) const
{
    return paletteNames().contains(name) && m_makers.contains(name);
}

KLExpandablePaletteController *KLGestionPalMainDoc::loadPaletteWithName(const QString &name)
{
    return servesPaletteWithName(name) ? m_makers.make(name, this) : nullptr;
}

double KLGestionPalMainDoc::maxWidthforMultiPalette(KLMultiPalettesController *block) const
{
    // With no owner the answer is 0, which leaves no room for an added column.
    return m_owner ? static_cast<double>(m_owner->maxWidthForMultiPalette(block)) : 0;
}

void KLGestionPalMainDoc::didAddColonnesInMultiPalette(KLMultiPalettesController *block)
{
    if (m_owner)
        m_owner->didAddColonnesInMultiPalette(block);
}

void KLGestionPalMainDoc::didPalettesChanged()
{
    if (m_owner)
        KLGestionPalettes::didPalettesChanged();
}

void KLGestionPalMainDoc::invalidate()
{
    // Cleared before the base class runs, so a change notified during its own invalidate is
    // already ignored.
    m_owner = nullptr;
    KLGestionPalettes::invalidate();
}
