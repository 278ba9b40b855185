/*
 * Supplies the palettes of a tree window and puts their columns into its panes. A requested name
 * is first checked against the known keys, the exclusions of the tree kind and the makers; the
 * maker then builds the palette, which is stored in the window through its owner interface. The
 * owner is a plain pointer that the set does not own, so it must be cleared through invalidate or
 * setOwner before the window goes away. Once it is null, palettes are no longer handed over and
 * changes are no longer followed.
 */
#include "Arbres/Fenetres/KLGestionPalArbres.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Fenetres/KLArbrePalettesOwner.h"
#include "Arbres/Fenetres/KLArbrePlaceholderPalette.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreCasesController.h"
#include "Arbres/Fenetres/KLPaletteArbreController.h"
#include "Arbres/Fenetres/KLPaletteArbreImpressionController.h"
#include "Arbres/Fenetres/KLPaletteArbreIndividusController.h"
#include "Arbres/Fenetres/KLPaletteArbreResumeController.h"
#include "Arbres/Fenetres/KLPaletteArbreVignetteController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"

#include <QVBoxLayout>
#include <QWidget>

namespace
{

// These constants serve for registering, excluding and dispatching alike, so a key has to be
// changed here and nowhere else in this code.
const QString keyIndividus = QStringLiteral("KLLOC_PALETTE_ARBRE_INDIVIDUS");
const QString keyResume = QStringLiteral("KLLOC_PALETTE_ARBRE_RESUME");
const QString keyArbre = QStringLiteral("KLLOC_PALETTE_ARBRE_ARBRE");
const QString keyCases = QStringLiteral("KLLOC_PALETTE_ARBRE_CASES");
const QString keyImpression = QStringLiteral("KLLOC_PALETTE_ARBRE_IMPRESSION");
const QString keyVignette = QStringLiteral("KLLOC_PALETTE_ARBRE_VIGNETTE");

// A palette of the tree window that owns the palette set; the title alone
// for a palette set of anything else.
template <class Palette> void addWindowPalette(KLPaletteMakers &makers, const QString &key)
{
    // The choice between the real palette and the placeholder is made when the palette is
    // requested, not when the maker is registered. Either cast may fail, and an owner already
    // cleared also gives the placeholder. The key is captured by value because the maker outlives
    // this call.
    makers.add(key, [key](KLGestionPalettes *manager) -> KLExpandablePaletteController * {
        auto *set = qobject_cast<KLGestionPalArbres *>(manager);
        if (auto *window = set ? dynamic_cast<KLArbreWindowController *>(set->owner()) : nullptr)
            return new Palette(manager, window);
        return new KLArbrePlaceholderPalette(key, manager);
    });
}

// The six palettes of a tree window.
void registerPalettes(KLPaletteMakers &makers)
{
    // The palettes of a tree window; a palette set of anything else shows
    // their titles only.
    addWindowPalette<KLPaletteArbreIndividusController>(makers, keyIndividus);
    addWindowPalette<KLPaletteArbreResumeController>(makers, keyResume);
    addWindowPalette<KLPaletteArbreController>(makers, keyArbre);
    addWindowPalette<KLPaletteArbreCasesController>(makers, keyCases);
    addWindowPalette<KLPaletteArbreImpressionController>(makers, keyImpression);
    addWindowPalette<KLPaletteArbreVignetteController>(makers, keyVignette);
}

} // namespace

const QStringList &KLGestionPalArbres::paletteNames()
{
    static const QStringList names { keyIndividus, keyResume, keyArbre, keyCases, keyImpression,
        keyVignette };
    return names;
}

// Static because the constructor needs the result for its base class, before the object's own
// members exist. A kind in neither group keeps all the palettes.
QStringList KLGestionPalArbres::excludedPalettesForType(int typeArbre)
{
    if (KLArbre::isArbreGraphique(typeArbre))
        return { keyArbre };
    if (KLArbre::isArbreEventail(typeArbre))
        return { keyVignette };
    return {};
}

KLPaletteMakers &KLGestionPalArbres::paletteMakers()
{
    // Filled once, at the first call. The caller gets a reference it can change, but each set
    // copies the makers when it is constructed, so a change reaches only the sets made afterwards.
    static KLPaletteMakers makers = [] {
        KLPaletteMakers initial;
        registerPalettes(initial);
        return initial;
    }();
    return makers;
}

KLGestionPalArbres::KLGestionPalArbres(KLArbrePalettesOwner *owner, const QString &ownerString,
    MyDocument *document, int typeArbre, const KLPaletteMakers &makers, QObject *parent)
    : KLGestionPalettes(ownerString, excludedPalettesForType(typeArbre), parent)
    , m_owner(owner)
    , m_mainDocument(document)
    , m_typeArbre(typeArbre)
    , m_makers(makers)
{
}

KLGestionPalArbres::~KLGestionPalArbres() = default;

// Also becomes null by itself when the document is destroyed, as the pointer is guarded.
MyDocument *KLGestionPalArbres::mainDocument() const
{
    return m_mainDocument.data();
}

KLArbre *KLGestionPalArbres::arbre() const
{
    return m_owner ? m_owner->arbre() : nullptr;
}

KLMultiPalettesController *KLGestionPalArbres::addMultiPaletteInPane(qint64 position, QWidget *pane)
{
    if (!pane)
        return nullptr;
    KLMultiPalettesController *block = addMultiPaletteForProprietaire(ownerString(), position);
    QWidget *view = block->view();
    // The view takes the pane's size before the lists are positioned, so that they are laid out
    // for the width they will really have.
    view->resize(pane->size());
    block->positionneListes();
    // A pane without a layout gets a vertical one with no margins, and in an existing vertical
    // layout the block goes to the top. A layout of another type is left alone and the view simply
    // becomes a child of the pane.
    auto *layout = qobject_cast<QVBoxLayout *>(pane->layout());
    if (!layout && !pane->layout()) {
        layout = new QVBoxLayout(pane);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    if (layout)
        layout->insertWidget(0, view);
    else
        view->setParent(pane);
    // Needed because a widget given a new parent stays hidden until it is shown.
    view->show();
    return block;
}

// A registered maker is not enough: for a fan kind the box-preview key has one, yet the answer is
// false because the kind excludes it.
bool KLGestionPalArbres::servesPaletteWithName(const QString &name) const
{
    return paletteNames().contains(name) && !excludedPalettes().contains(name) && m_makers.contains(name);
}

KLExpandablePaletteController *KLGestionPalArbres::loadPaletteWithName(const QString &name)
{
    if (!servesPaletteWithName(name))
        return nullptr;
    KLExpandablePaletteController *palette = m_makers.make(name, this);
    // Without an owner the palette is still returned to the caller, and just not stored in a
    // window.
    if (!palette || !m_owner)
        return palette;
    // The check above leaves only the six keys, so exactly one of these branches is taken.
    if (name == keyIndividus)
        m_owner->setPaletteIndividus(palette);
    else if (name == keyResume)
        m_owner->setPaletteResume(palette);
    else if (name == keyArbre)
        m_owner->setPaletteArbre(palette);
    else if (name == keyCases)
        m_owner->setPaletteCases(palette);
    else if (name == keyImpression)
        m_owner->setPaletteImpression(palette);
    else if (name == keyVignette)
        m_owner->setPaletteVignette(palette);
    return palette;
}

double KLGestionPalArbres::maxWidthforMultiPalette(KLMultiPalettesController *block) const
{
    Q_UNUSED(block);
    return MaxColumnWidth;
}

void KLGestionPalArbres::didPalettesChanged()
{
    if (m_owner)
        KLGestionPalettes::didPalettesChanged();
}

void KLGestionPalArbres::invalidate()
{
    // The owner is cleared before the base class ends the blocks, so a didPalettesChanged call
    // arriving during that work stops at its test.
    m_mainDocument.clear();
    m_owner = nullptr;
    KLGestionPalettes::invalidate();
}
