#pragma once

#include "Outils/Controls/ComposantPalettes/Fenetres/KLGestionPalettes.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"

#include <QPointer>
#include <QStringList>

class KLArbre;
class KLArbrePalettesOwner;
class MyDocument;
class QWidget;

// The palette set of a tree window (owner tag "KLArbrePalettes"): the six
// palettes a tree window may hold, less those that do not suit the tree
// kind. It makes each palette on the framework's request through its
// maker, hands it to the window, and keeps every palette column to one
// column of at most 300 points.
//
// A stored palette name outside its six is never shown, and its stored row
// keeps its state; so does the row of a palette the kind leaves out.
class KLGestionPalArbres : public KLGestionPalettes
{
    Q_OBJECT
public:
    // The widest a palette column of a tree window may be.
    static constexpr double MaxColumnWidth = 300;

    // The six palette keys, in the order they are looked up: persons,
    // summary, tree settings, boxes, printing, box preview. Each key is also
    // the localisation key of the palette's title.
    static const QStringList &paletteNames();
    // The keys a tree kind leaves out: the tree-settings palette for the
    // illustrated kinds, the box-preview palette for the fan kinds.
    static QStringList excludedPalettesForType(int typeArbre);
    // The makers of the six palettes, one under each key.
    static KLPaletteMakers &paletteMakers();

    KLGestionPalArbres(KLArbrePalettesOwner *owner, const QString &ownerString, MyDocument *document,
        int typeArbre, const KLPaletteMakers &makers = paletteMakers(), QObject *parent = nullptr);
    ~KLGestionPalArbres() override;

    // The window (not owned); null once invalidated.
    KLArbrePalettesOwner *owner() const { return m_owner; }
    void setOwner(KLArbrePalettesOwner *owner) { m_owner = owner; }
    int typeArbre() const { return m_typeArbre; }
    // The family file; null for a tree read from a tree file.
    MyDocument *mainDocument() const;
    // The window's tree as it is now; null before it is built.
    KLArbre *arbre() const;

    // Adds the column block of the set's owner string at that position (0
    // the left pane, 1 the right one) and puts its view into the pane, sized
    // to it, with its columns laid out; null without a pane.
    KLMultiPalettesController *addMultiPaletteInPane(qint64 position, QWidget *pane);

    // The palette of that key, made by its maker and handed to the window's
    // property of that palette; null for a key outside the six, a key the
    // kind leaves out, or a maker that makes nothing.
    KLExpandablePaletteController *loadPaletteWithName(const QString &name) override;
    bool servesPaletteWithName(const QString &name) const override;
    // 300 for every block: a column never offers to add a second one.
    double maxWidthforMultiPalette(KLMultiPalettesController *block) const override;
    // Without an owner the set no longer follows changes.
    void didPalettesChanged() override;
    // Drops the window and the family file, then ends the blocks and palettes.
    void invalidate() override;

private:
    KLArbrePalettesOwner *m_owner = nullptr;
    QPointer<MyDocument> m_mainDocument;
    int m_typeArbre = 0;
    KLPaletteMakers m_makers;
};
