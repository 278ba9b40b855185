#pragma once

#include "Outils/Controls/ComposantPalettes/Fenetres/KLGestionPalettes.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"

#include <QStringList>

class KLMainDocPalettesOwner;

// The palette manager of a document's main window (owner tag
// "KLMainDocPalettes"). It serves the main window's palettes that have a
// maker, excludes none, and asks its owner how wide a block may grow.
// Without an owner (once invalidated) it no longer follows changes.
class KLGestionPalMainDoc : public KLGestionPalettes
{
    Q_OBJECT
public:
    // The palettes a main window can show, in the order their names are
    // looked up.
    static const QStringList &paletteNames();
    // The makers of the main window's palettes: each palette registers its
    // own here, under its name.
    static KLPaletteMakers &paletteMakers();

    KLGestionPalMainDoc(KLMainDocPalettesOwner *owner, const QString &ownerString,
        const KLPaletteMakers &makers = paletteMakers(), QObject *parent = nullptr);

    KLMainDocPalettesOwner *owner() const { return m_owner; }
    void setOwner(KLMainDocPalettesOwner *owner) { m_owner = owner; }

    KLExpandablePaletteController *loadPaletteWithName(const QString &name) override;
    bool servesPaletteWithName(const QString &name) const override;
    double maxWidthforMultiPalette(KLMultiPalettesController *block) const override;
    void didAddColonnesInMultiPalette(KLMultiPalettesController *block) override;
    void didPalettesChanged() override;
    void invalidate() override;

private:
    KLMainDocPalettesOwner *m_owner = nullptr;
    KLPaletteMakers m_makers;
};
