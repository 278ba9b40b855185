/*
 * Keeps a window's palette arrangement as names, by block and column, and turns it into
 * controllers shown in the blocks. Stored rows enter through initialStateLoading, and
 * affichePalettesAndLoadContent makes or finds each named controller and hands every block its
 * columns. A change on screen comes back the other way: didPalettesChanged reads the names from
 * the columns, then runs a display pass that also stores the result. Blocks have to be registered
 * before rows are read, since a row for an unknown block is left out. m_loaded holds back reading
 * and storing the columns until the first pass, and m_lockMaj keeps passes from nesting.
 */
#include "Outils/Controls/ComposantPalettes/Fenetres/KLGestionPalettes.h"

#include "Application/KLAppController.h"
#include "Application/KLPaletteLayout.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/KLMultiPalettesLayout.h"

#include <QDebug>
#include <QTimer>

namespace
{

// Shared by the managers of all windows. A change applies to palettes shown afterwards, as a timer
// already started keeps its delay.
int g_scrollDelay = KLGestionPalettes::kDefaultScrollDelay;

// Sets the flag for the life of the guard, and clears it on every way out.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    // Clears the flag rather than restoring its former value, so the flag must be tested before a
    // guard is made, as the display pass does.
    ~FlagGuard() { m_flag = false; }
    // A copy would clear the flag at its own end while the first guard still needs it set.
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

// The items that still exist, in order. Deleted ones are skipped, so a position in the result can
// differ from the position in the list; methods that take a block index read the QPointer list
// itself and test the entry.
template <typename T> QList<T *> live(const QList<QPointer<T>> &list)
{
    QList<T *> result;
    for (const QPointer<T> &item : list) {
        if (item)
            result.append(item.data());
    }
    return result;
}

} // namespace

int KLGestionPalettes::scrollDelay()
{
    return g_scrollDelay;
}

void KLGestionPalettes::setScrollDelay(int milliseconds)
{
    g_scrollDelay = milliseconds;
}

// The store exclusions start as the excluded names alone; initialStateLoading adds the stored
// names the window does not serve. There is no block yet, so the arrangement is empty.
KLGestionPalettes::KLGestionPalettes(
    const QString &ownerString, const QStringList &excludedPalettes, QObject *parent)
    : QObject(parent)
    , m_ownerString(ownerString)
    , m_excludedPalettes(excludedPalettes)
    , m_storeExclusions(excludedPalettes)
{
}

// Deletes blocks and palettes here instead of leaving them to QObject, which would delete its
// children only once this class's members are gone. After invalidate both lists are empty and
// these loops do nothing.
KLGestionPalettes::~KLGestionPalettes()
{
    // The blocks go first: their columns give the palettes' views back.
    qDeleteAll(multiPalettesArr());
    m_multiPalettesArr.clear();
    qDeleteAll(palettesCtrl());
    m_palettesCtrl.clear();
}

QList<KLMultiPalettesController *> KLGestionPalettes::multiPalettesArr() const
{
    return live(m_multiPalettesArr);
}

// The blocks given are from now on deleted by the manager. The arrangement is resized, not
// cleared: going from one block to two keeps the names of block 0 and adds an empty block 1.
void KLGestionPalettes::setMultiPalettesArr(const QList<KLMultiPalettesController *> &blocks)
{
    m_multiPalettesArr.clear();
    for (KLMultiPalettesController *block : blocks)
        m_multiPalettesArr.append(block);
    // One arrangement list per block.
    m_dispositionPalettes.resize(m_multiPalettesArr.size());
}

QList<KLExpandablePaletteController *> KLGestionPalettes::palettesCtrl() const
{
    return live(m_palettesCtrl);
}

// Rebuilds the arrangement from the stored rows alone, so a change on screen that was not stored
// is lost. Names are appended in the order the rows arrive, which therefore decides their order in
// a column.
void KLGestionPalettes::initialStateLoading()
{
    const KLAppController *app = KLAppController::shared();
    const QList<KLPaletteLayoutEntry> entries = app
        ? app->loadPositionPalettesForOwner(m_ownerString, m_excludedPalettes)
        : QList<KLPaletteLayoutEntry>();
    m_storeExclusions = KLPaletteArrangement::storeExclusions(
        m_excludedPalettes, entries, [this](const QString &name) { return servesPaletteWithName(name); });
    // Only the columns are emptied. The outer list keeps one entry per block, because addPalette
    // refuses a block number beyond its size.
    for (KLPaletteArrangement::Block &columns : m_dispositionPalettes)
        columns.clear();
    for (const KLPaletteLayoutEntry &entry : entries) {
        addPalette(entry.nom, entry.utilisee.value_or(false), entry.bloc.value_or(0),
            entry.colonne.value_or(0), entry.deplier.value_or(false), entry.hauteur.value_or(0));
    }
}

void KLGestionPalettes::loadMultiPalettes()
{
    for (KLMultiPalettesController *block : multiPalettesArr())
        block->loadMultiPalette();
}

// The block and its empty arrangement are appended together, so both lists share the same index.
// With a single block registered, stored rows of block 1 are left out until the rows are read
// again.
KLMultiPalettesController *KLGestionPalettes::addMultiPaletteForProprietaire(
    const QString &owner, qint64 position)
{
    auto *block = new KLMultiPalettesController(this, this);
    block->setProprietaireStr(owner);
    block->setPosition(position);
    block->loadMultiPalette();
    m_multiPalettesArr.append(block);
    m_dispositionPalettes.append(KLPaletteArrangement::Block());
    return block;
}

bool KLGestionPalettes::isMultiPaletteVisibleAtIndex(qsizetype index) const
{
    if (index < 0 || index >= m_multiPalettesArr.size() || !m_multiPalettesArr.at(index))
        return false;
    return m_multiPalettesArr.at(index)->visible();
}

void KLGestionPalettes::makeMultiPaletteVisible(bool shown, qsizetype index)
{
    if (index < 0 || index >= m_multiPalettesArr.size() || !m_multiPalettesArr.at(index))
        return;
    m_multiPalettesArr.at(index)->setVisible(shown);
}

void KLGestionPalettes::reloadMultiPaletteAtIndex(qsizetype index)
{
    if (index < 0 || index >= m_multiPalettesArr.size() || !m_multiPalettesArr.at(index))
        return;
    m_multiPalettesArr.at(index)->reloadPalettesKeepingCriteres();
}

// Both lists are copied before the members are emptied, so the manager already lists no block and
// no palette while they are being invalidated.
void KLGestionPalettes::invalidate()
{
    const QList<KLMultiPalettesController *> blocks = multiPalettesArr();
    const QList<KLExpandablePaletteController *> palettes = palettesCtrl();
    m_multiPalettesArr.clear();
    m_palettesCtrl.clear();
    m_dispositionPalettes.clear();
    for (KLMultiPalettesController *block : blocks)
        block->invalidate();
    // The palettes closed by the user are in no column: they end here too.
    for (KLExpandablePaletteController *palette : palettes)
        palette->invalidate();
    // The window may be closing from a call of one of them.
    for (KLMultiPalettesController *block : blocks)
        block->deleteLater();
    // Deletion waits for the event loop, so a block or palette whose call led here can still
    // return normally.
    for (KLExpandablePaletteController *palette : palettes)
        palette->deleteLater();
}

// The block is checked before the palette is made, so a row for a missing block creates no
// controller. A palette that already exists is reused, and its fold state and height go back to
// those of the row.
void KLGestionPalettes::addPalette(
    const QString &name, bool loadIt, int bloc, int liste, bool expanded, int expandedHeight)
{
    if (!loadIt || bloc < 0 || bloc >= m_dispositionPalettes.size())
        return;
    KLExpandablePaletteController *palette = createPaletteWithName(name);
    if (!palette)
        return;
    palette->changeBoxExpanded(expanded);
    palette->changePaletteExpandedHeight(expandedHeight);
    KLPaletteLayoutEntry entry;
    entry.nom = name;
    entry.bloc = bloc;
    entry.colonne = liste;
    // Needed because fileEntry turns away an entry that is not marked in use.
    entry.utilisee = true;
    KLPaletteArrangement::fileEntry(m_dispositionPalettes, entry);
}

KLExpandablePaletteController *KLGestionPalettes::loadPaletteWithName(const QString &name)
{
    Q_UNUSED(name);
    return nullptr;
}

// A window overrides this together with loadPaletteWithName: createPaletteWithName asks here first
// and does not try to load a name refused here.
bool KLGestionPalettes::servesPaletteWithName(const QString &name) const
{
    Q_UNUSED(name);
    return false;
}

// Matches on the controller's own name, so a palette must carry the name it was asked for.
// Otherwise it would not be found again and a second one would be made.
KLExpandablePaletteController *KLGestionPalettes::paletteWithName(const QString &name) const
{
    for (KLExpandablePaletteController *palette : palettesCtrl()) {
        if (palette->controllerName() == name)
            return palette;
    }
    return nullptr;
}

KLExpandablePaletteController *KLGestionPalettes::createPaletteWithName(const QString &name)
{
    if (KLExpandablePaletteController *palette = paletteWithName(name))
        return palette;
    // A name the window does not serve (a foreign drop, a palette not built)
    // makes nothing.
    if (name.isEmpty() || !servesPaletteWithName(name))
        return nullptr;
    KLExpandablePaletteController *palette = loadPaletteWithName(name);
    if (!palette)
        return nullptr;
    // The manager becomes the owner and remembers the palette, so later calls with this name
    // answer the same controller.
    palette->setParent(this);
    m_palettesCtrl.append(palette);
    return palette;
}

KLExpandablePaletteController *KLGestionPalettes::createPaletteWithTag(qint64 codeID)
{
    const KLAppController *app = KLAppController::shared();
    return app ? createPaletteWithName(app->paletteNameWithCodeID(codeID)) : nullptr;
}

std::optional<qint64> KLGestionPalettes::paletteCodeLimit() const
{
    return KLAppController::paletteCodeIDLimitForOwner(m_ownerString);
}

// Works on the columns on screen first and lets didPalettesChanged carry the result into the
// arrangement. For a palette stored in use in block 1, the answer is 1 even when 0 was asked.
qint64 KLGestionPalettes::showPaletteWithName(const QString &name, qint64 bloc)
{
    KLExpandablePaletteController *palette = createPaletteWithName(name);
    if (!palette)
        return -1;
    const KLAppController *app = KLAppController::shared();
    const KLPaletteArrangement::ShowPlacement placement
        = KLPaletteArrangement::placementForShow(app ? app->infosForPaletteName(name) : std::nullopt, bloc);
    if (!placement.inUse) {
        const QList<KLMultiPalettesController *> blocks = multiPalettesArr();
        if (!blocks.isEmpty() && !blocks.first()->arrListesCtrl().isEmpty())
            blocks.first()->arrListesCtrl().first()->ajoutPaletteWithPalette(palette, 0);
    }
    palette->changeBoxExpanded(true);
    palette->boxDidExpandOrCollapse();
    // Reads the columns again, so a palette just inserted above enters the arrangement before the
    // display pass sends the lists back to the blocks.
    didPalettesChanged();
    // The palette is the timer's context object, so the scroll is dropped if the palette is
    // deleted during the wait.
    QTimer::singleShot(g_scrollDelay, palette, [palette] { palette->scrollToVisible(); });
    saveStateListes(true, true);
    return placement.bloc;
}

void KLGestionPalettes::addPaletteInMultiPalettesAtIndex(qsizetype index, const QString &name)
{
    if (index < 0 || index >= m_multiPalettesArr.size() || !m_multiPalettesArr.at(index))
        return;
    KLExpandablePaletteController *palette = createPaletteWithName(name);
    if (!palette)
        return;
    m_multiPalettesArr.at(index)->addPalettesInListes({ palette });
    // The save must come before the re-read: initialStateLoading rebuilds the arrangement from the
    // stored rows and would lose the palette just added. The display pass then has nothing left to
    // store.
    saveStateListes(true, true);
    initialStateLoading();
    affichePalettesAndLoadContent(true, false, true);
}

void KLGestionPalettes::affichePalettesAndLoadContent(bool loadContenu, bool saveState, bool animate)
{
    if (m_lockMaj)
        return;
    // Later passes show the arrangement in memory. The flag is set before the pass ends because
    // saveStateListes stores no palettes while it is false.
    if (!m_loaded) {
        initialStateLoading();
        m_loaded = true;
    }
    // Held to the end of the pass: a block that reports a change while it loads its lists cannot
    // start another pass inside this one.
    const FlagGuard guard(m_lockMaj);

    const QList<KLMultiPalettesController *> blocks = multiPalettesArr();
    // The lists of all blocks are completed before the first block is loaded, because
    // didPalettesChanged can still replace m_dispositionPalettes while the lock is held. Names
    // that give no controller are skipped.
    QList<QList<QList<KLExpandablePaletteController *>>> lists;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QList<QList<KLExpandablePaletteController *>> columns;
        for (const QStringList &names : m_dispositionPalettes.value(i)) {
            QList<KLExpandablePaletteController *> column;
            for (const QString &name : names) {
                if (KLExpandablePaletteController *palette = createPaletteWithName(name))
                    column << palette;
            }
            columns << column;
        }
        lists << columns;
    }
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (blocks.at(i))
            blocks.at(i)->loadListes(lists.at(i), loadContenu, animate);
    }
    if (saveState)
        saveStateListes(true, true);

    QList<KLMultiPalettesMenu::FreePalette> free;
    if (const KLAppController *app = KLAppController::shared()) {
        for (const KLPaletteDisponible &palette :
            app->arrayLocalizedPalettesNonUtilisees(m_ownerString, m_storeExclusions))
            free << KLMultiPalettesMenu::FreePalette { palette.codeID, palette.nom };
    }
    for (KLMultiPalettesController *block : multiPalettesArr())
        block->loadPalettesLibres(free);
}

// The arrangement is replaced as a whole by what the columns hold: A and B in the first column and
// C in the second give {A, B} and {C}. Palette contents are not loaded again. During a display
// pass the arrangement is still replaced, but the new pass is dropped.
void KLGestionPalettes::didPalettesChanged()
{
    if (!m_loaded)
        return;
    KLPaletteArrangement::Disposition disposition;
    for (KLMultiPalettesController *block : multiPalettesArr()) {
        KLPaletteArrangement::Block columns;
        for (KLListePalettesController *column : block->arrListesCtrl()) {
            QStringList names;
            for (KLExpandablePaletteController *palette : column->arrPalettesController())
                names << palette->controllerName();
            columns << names;
        }
        disposition << columns;
    }
    m_dispositionPalettes = disposition;
    affichePalettesAndLoadContent(false, true, true);
}

void KLGestionPalettes::resized()
{
    for (KLMultiPalettesController *block : multiPalettesArr()) {
        for (KLListePalettesController *column : block->arrListesCtrl())
            column->resized();
    }
}

void KLGestionPalettes::activationPourFauxModal(bool active)
{
    for (KLExpandablePaletteController *palette : palettesCtrl())
        palette->activationPourFauxModal(active);
}

double KLGestionPalettes::largeurMiniforMultiAtIndex(qint32 index) const
{
    if (index < 0 || index >= m_multiPalettesArr.size() || !m_multiPalettesArr.at(index)) {
        qWarning() << "Palette manager: no block at index" << index;
        return 0;
    }
    return m_multiPalettesArr.at(index)->largeurMini();
}

// The two parts are independent: block states are stored even before the first display pass,
// palettes only after it.
void KLGestionPalettes::saveStateListes(bool listes, bool palettes)
{
    KLAppController *app = KLAppController::shared();
    if (!app)
        return;
    const QList<KLMultiPalettesController *> blocks = multiPalettesArr();
    if (listes) {
        for (KLMultiPalettesController *block : blocks) {
            KLMultiPalettesState state;
            state.proprietaireStr = block->proprietaireStr();
            state.position = block->position();
            // A block with no widths leaves the field at the state's default instead of writing an
            // empty string.
            if (!block->largeursListesStr().isEmpty())
                state.largeursListesStr = block->largeursListesStr();
            state.visible = block->visible();
            state.modeSolo = block->modeSolo();
            app->saveMultiPalettes(state);
        }
    }
    // Before the stored arrangement is shown the columns are empty: storing
    // them would mark every palette of the owner not in use.
    if (!palettes || !m_loaded)
        return;
    QList<QList<QList<KLPaletteArrangement::ShownPalette>>> shown;
    // Order, fold state and height come from the columns on screen; m_dispositionPalettes only
    // limits how many blocks are read.
    for (qsizetype i = 0; i < m_dispositionPalettes.size() && i < blocks.size(); ++i) {
        QList<QList<KLPaletteArrangement::ShownPalette>> columns;
        for (KLListePalettesController *column : blocks.at(i)->arrListesCtrl()) {
            QList<KLPaletteArrangement::ShownPalette> list;
            for (KLExpandablePaletteController *palette : column->arrPalettesController())
                list << KLPaletteArrangement::ShownPalette { palette->controllerName(),
                    palette->isBoxExpanded(), palette->paletteExpandedHeight() };
            columns << list;
        }
        shown << columns;
    }
    // The exclusions go along so that the rows of excluded names and of names not served keep
    // their stored state.
    if (!app->savePositionPalettes(
            KLPaletteArrangement::entriesForLayout(shown), m_ownerString, m_storeExclusions))
        qWarning().noquote() << "Palette manager: the layout of" << m_ownerString << "was not stored";
}
