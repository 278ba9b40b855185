#pragma once

#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteManager.h"
#include "Outils/Controls/ComposantPalettes/KLPaletteArrangement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class KLExpandablePaletteController;
class KLMultiPalettesController;

// The palette manager of a window: it owns the window's blocks of palette
// columns (index 0 the left block, 1 the right one) and every palette
// controller it made, which it keeps for the window's lifetime (a closed
// palette comes back as the same controller). It reads the owner's stored
// arrangement, shows it in the blocks, and stores the arrangement on screen
// after every change the user makes.
//
// A window subclasses it to say which palettes it serves and how wide its
// blocks may grow. A palette name the manager does not serve is refused
// without effect: it is never shown, and its stored row keeps its state.
class KLGestionPalettes : public QObject, public KLPaletteManager
{
    Q_OBJECT
public:
    // How long a palette brought forward waits before it scrolls into view,
    // in milliseconds.
    static constexpr int kDefaultScrollDelay = 500;
    static int scrollDelay();
    static void setScrollDelay(int milliseconds);

    KLGestionPalettes(
        const QString &ownerString, const QStringList &excludedPalettes, QObject *parent = nullptr);
    ~KLGestionPalettes() override;

    QString ownerString() const { return m_ownerString; }
    void setOwnerString(const QString &owner) { m_ownerString = owner; }
    QStringList excludedPalettes() const { return m_excludedPalettes; }
    QList<KLMultiPalettesController *> multiPalettesArr() const;
    void setMultiPalettesArr(const QList<KLMultiPalettesController *> &blocks);
    QList<KLExpandablePaletteController *> palettesCtrl() const;
    // The arrangement the next display pass shows.
    KLPaletteArrangement::Disposition dispositionPalettes() const { return m_dispositionPalettes; }
    bool loaded() const { return m_loaded; }
    bool lockMaj() const { return m_lockMaj; }

    // Re-reads the owner's stored rows into the arrangement (the blocks stay).
    void initialStateLoading();
    // Every block reloads its stored widths, visibility and solo mode.
    void loadMultiPalettes();
    // Makes a block of the owner at that position (0 left, 1 right), loads its
    // stored state and keeps it; the window places its view.
    KLMultiPalettesController *addMultiPaletteForProprietaire(const QString &owner, qint64 position);
    // The block's visibility; false for an index that names no block.
    bool isMultiPaletteVisibleAtIndex(qsizetype index) const;
    // Marks the block shown or not (not stored); an index out of range is ignored.
    void makeMultiPaletteVisible(bool shown, qsizetype index);
    // The block was shown again: its unfolded palettes reload keeping their
    // criteria; an index out of range is ignored.
    void reloadMultiPaletteAtIndex(qsizetype index);
    // Ends the manager: the blocks and palettes are invalidated and let go.
    virtual void invalidate();

    // Files one stored row into the arrangement: a row in use makes its
    // palette (fold state and unfolded height from the row) and goes at the
    // bottom of its column; other rows, and names not served, are left out.
    void addPalette(const QString &name, bool loadIt, int bloc, int liste, bool expanded, int expandedHeight);
    // The controller of that palette name, made by the window; null here.
    virtual KLExpandablePaletteController *loadPaletteWithName(const QString &name);
    // Whether the window serves that palette name; none here.
    virtual bool servesPaletteWithName(const QString &name) const;
    // The controller of that name among those made; null without one.
    KLExpandablePaletteController *paletteWithName(const QString &name) const;

    // Brings the palette forward, unfolded: a palette in use stays where it is
    // and its stored block is answered; another goes to the top of the left
    // block's first column and `bloc` is answered. The layout is stored.
    // -1 for a name not served: nothing changes then.
    qint64 showPaletteWithName(const QString &name, qint64 bloc);
    // Adds the palette to the block's emptiest column, stores the layout and
    // shows it again; nothing for a block out of range or a name not served.
    void addPaletteInMultiPalettesAtIndex(qsizetype index, const QString &name);
    // The display pass: each block shows its columns of the arrangement
    // (the stored one on the first pass), loading the palettes' contents
    // when told, storing the layout when told; and its menu offers the
    // owner's palettes not in use. A pass asked for while one runs is dropped.
    void affichePalettesAndLoadContent(bool loadContenu, bool saveState, bool animate);
    // Every column of every block resizes its palettes.
    void resized();
    // Every palette made, shown or not, is disabled (false) while a
    // fake-modal window is up, and enabled again (true).
    void activationPourFauxModal(bool active);
    // The block's minimum width, 198 points a column; 0 for an index out of range.
    double largeurMiniforMultiAtIndex(qint32 index) const;

    // --- KLPaletteManager --------------------------------------------------------------
    // Takes the arrangement from the blocks' columns, then shows and stores it;
    // nothing before the first display pass.
    void didPalettesChanged() override;
    // Stores the blocks' states (`listes`) and/or the palettes shown
    // (`palettes`; never before the first display pass, which would wipe the
    // stored arrangement).
    void saveStateListes(bool listes, bool palettes) override;
    // The controller of that name, made on first use; null for a name not served.
    KLExpandablePaletteController *createPaletteWithName(const QString &name) override;
    KLExpandablePaletteController *createPaletteWithTag(qint64 codeID) override;
    std::optional<qint64> paletteCodeLimit() const override;

private:
    QString m_ownerString;
    QStringList m_excludedPalettes;
    QList<QPointer<KLMultiPalettesController>> m_multiPalettesArr;
    QList<QPointer<KLExpandablePaletteController>> m_palettesCtrl;
    KLPaletteArrangement::Disposition m_dispositionPalettes;
    // What saves and the block menus leave alone: the excluded names and the
    // stored names this manager does not serve.
    QStringList m_storeExclusions;
    bool m_loaded = false;
    bool m_lockMaj = false;
};
