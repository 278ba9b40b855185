/*
 * Keeps a row of palette columns in a splitter in step with stored widths, the options menu and
 * the manager. Stored text enters through setLargeursListesStr, which derives the fractions and
 * the stored column count; positionneListes turns these into splitter sizes, and
 * calculLargeurListes goes back from sizes to fractions and text after a change. Menu choices and
 * direct calls meet in choixNombreColonnes, which gathers the palettes of the columns it removes
 * and spreads them over the rest. The widgets are built by the first call to view(), and the
 * widths are not recomputed before loadListes has run once.
 */
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"

#include "Application/KLAppController.h"
#include "Application/KLPaletteLayout.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteManager.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/KLMultiPalettesLayout.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

constexpr int kDividerWidth = 1;

// The block's background, outlined in grey.
class MultiPalettesView : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // A one-pixel outline drawn on rect() itself would put its right and bottom sides just outside
    // the widget; a 100 by 50 widget therefore draws a 99 by 49 rectangle.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::gray);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

KLMultiPalettesController::KLMultiPalettesController(KLPaletteManager *owner, QObject *parent)
    : QObject(parent)
    , m_manager(owner)
{
    // Gives menuOptionsPalettes() a menu from the start, before loadPalettesLibres has supplied
    // palettes.
    rebuildMenu();
}

KLMultiPalettesController::~KLMultiPalettesController()
{
    // The columns go first: they give their palettes' views back.
    qDeleteAll(m_columns);
    // Emptied before the widgets go, so that a handler reached during their destruction finds no
    // dangling column.
    m_columns.clear();
    delete m_view.data();
    delete m_menu.data();
}

QWidget *KLMultiPalettesController::view()
{
    if (!m_view)
        buildView();
    return m_view;
}

// Builds the block first if needed, since m_split is set only by buildView.
QSplitter *KLMultiPalettesController::splitListes()
{
    view();
    return m_split;
}

void KLMultiPalettesController::buildView()
{
    auto *root = new MultiPalettesView;
    root->setObjectName(QStringLiteral("MultiPalettes"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_split = new QSplitter(Qt::Horizontal, root);
    m_split->setObjectName(QStringLiteral("splitListes"));
    // Otherwise a drag could shrink a column to nothing.
    m_split->setChildrenCollapsible(false);
    m_split->setHandleWidth(kDividerWidth);
    layout->addWidget(m_split);
    // Set before the loop below: addColonne calls view(), which would start building a second
    // block if m_view were still null.
    m_view = root;
    connect(m_split, &QSplitter::splitterMoved, this, &KLMultiPalettesController::didMoveDivider);
    m_split->installEventFilter(this);
    while (m_columns.size() < KLMultiPalettesLayout::columnsToMake(m_nombreListes))
        addColonne();
}

bool KLMultiPalettesController::eventFilter(QObject *watched, QEvent *event)
{
    // A resize of the block keeps each column at its minimum width; the
    // widths are stored at the next change of the user's.
    if (watched == m_split && event->type() == QEvent::Resize)
        fixUpColumnWidths();
    // The event is passed on, so the splitter still does its own layout.
    return QObject::eventFilter(watched, event);
}

void KLMultiPalettesController::loadMultiPalette()
{
    // The state goes out filled with the block's present values and comes back to replace them, so
    // a field the call leaves untouched keeps its value.
    if (KLAppController *app = KLAppController::shared()) {
        KLMultiPalettesState state;
        state.proprietaireStr = m_proprietaireStr;
        state.position = m_position;
        // Reading an empty text would give one column with fraction 0, so the single-column text
        // stands in for it.
        state.largeursListesStr = m_largeursListesStr.isEmpty()
            ? QString::fromLatin1(KLMultiPalettesLayout::kSingleColumnText)
            : m_largeursListesStr;
        state.visible = m_visible;
        state.modeSolo = m_modeSolo;
        app->loadMultiPalettes(state);
        // Also refreshes m_nombreListes, on which the loop below depends.
        setLargeursListesStr(state.largeursListesStr);
        m_visible = state.visible;
        m_modeSolo = state.modeSolo;
    }
    // Only adds columns; surplus ones stay. Without a splitter nothing is made here, as buildView
    // later creates the columns from the same stored count.
    if (m_split) {
        while (m_columns.size() < KLMultiPalettesLayout::columnsToMake(m_nombreListes))
            addColonne();
    }
}

void KLMultiPalettesController::invalidate()
{
    // Cleared first, so that whatever the columns set off while they are torn down finds no
    // manager to call; the methods that use m_manager test it for null.
    m_manager = nullptr;
    for (KLListePalettesController *column : std::as_const(m_columns))
        column->invalidate();
    qDeleteAll(m_columns);
    m_columns.clear();
}

// Appends a column at the right. The callers have the block built already, so view() creates
// nothing here; on an unbuilt block it would add the stored columns first and this one on top.
void KLMultiPalettesController::addColonne()
{
    view();
    auto *column = new KLListePalettesController(m_manager, this, this);
    m_columns.append(column);
    m_split->addWidget(column->view());
}

// Takes away the rightmost column without caring for its palettes: choixNombreColonnes collects
// them before the call, while loadListes hands out new lists afterwards.
void KLMultiPalettesController::removeColonne()
{
    if (m_columns.isEmpty())
        return;
    // The column's view leaves the splitter now; the column itself goes once
    // the call that removed it is over, since it may be on the stack (a
    // change it reported to the manager).
    KLListePalettesController *column = m_columns.takeLast();
    if (QWidget *columnView = column->view()) {
        // Hidden first, because a widget without a parent is a window of its own.
        columnView->hide();
        columnView->setParent(nullptr);
    }
    // The column lives on until its deferred deletion, and must not reach the block in the
    // meantime.
    column->setMultiPalettesCtrl(nullptr);
    column->deleteLater();
}

void KLMultiPalettesController::addColumns(qsizetype count)
{
    // The total wanted is cut to what the granted width allows: with 2 columns, a count of 2 and
    // room for 1 more, one column is added.
    const int added = KLMultiPalettesLayout::columnsToAdd(
        m_columns.size() + count, m_columns.size(), checkNombreColonnesAjoutables());
    for (int i = 0; i < added; ++i)
        addColonne();
    if (added > 0 && m_manager)
        m_manager->didAddColonnesInMultiPalette(this);
}

int KLMultiPalettesController::checkNombreColonnesAjoutables() const
{
    // Without a manager the granted width is 0, so no column can be added.
    const double granted
        = m_manager ? m_manager->maxWidthforMultiPalette(const_cast<KLMultiPalettesController *>(this)) : 0;
    return KLMultiPalettesLayout::addableColumns(granted, m_columns.size());
}

void KLMultiPalettesController::loadListes(
    const QList<QList<KLExpandablePaletteController *>> &palettes, bool loadContenu, bool animate)
{
    view();
    const qsizetype before = m_columns.size();
    const qsizetype wanted = palettes.size();
    if (before < wanted)
        addColumns(wanted - before);
    // Columns are removed only when the stored count is also below the number present; otherwise
    // the surplus ones stay and receive empty lists below. One column always remains: with 3
    // columns, a stored count of 2 and no list at all, two are removed.
    if (m_nombreListes < before && wanted < before) {
        for (qsizetype i = 0; i < before - wanted && m_columns.size() > 1; ++i)
            removeColonne();
    }
    // Only the columns present receive palettes; the lists for columns
    // that could not be added are not shown.
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (i < wanted)
            m_columns.at(i)->loadPalettes(palettes.at(i), loadContenu, animate);
        else
            m_columns.at(i)->loadPalettes({}, false, animate);
    }
    // Until now calculLargeurListes and didMoveDivider held back, so that the sizes of a block not
    // yet filled could not replace the stored widths.
    m_didFinishInitAndLoad = true;
}

void KLMultiPalettesController::reloadPalettesKeepingCriteres()
{
    // A reload may close or move palettes: the list is taken first.
    QList<QPointer<KLExpandablePaletteController>> palettes;
    for (KLListePalettesController *column : m_columns) {
        for (KLExpandablePaletteController *palette : column->arrPalettesController())
            palettes.append(palette);
    }
    for (const QPointer<KLExpandablePaletteController> &palette : palettes) {
        // Tested again at its turn, since an earlier reload may have deleted this palette, which
        // empties the QPointer, or folded it.
        if (palette && palette->isBoxExpanded())
            palette->loadContenuKeepingCriteres();
    }
}

void KLMultiPalettesController::loadPalettesLibres(const QList<KLMultiPalettesMenu::FreePalette> &palettes)
{
    m_freePalettes = palettes;
    rebuildMenu();
}

void KLMultiPalettesController::rebuildMenu()
{
    // Commands, items and menu actions are matched by position, so the index of an action is all
    // that didSelectMenuItem needs.
    m_menuDescription = KLMultiPalettesMenu::optionsMenu(m_freePalettes,
        m_manager ? m_manager->paletteCodeLimit() : std::nullopt, m_modeSolo, m_columns.size());
    // The menu may be rebuilt from one of its own items: the old one goes
    // once that item is done.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = KLDescribedMenu::menuForDescription(m_menuDescription.items);
    m_menu->setObjectName(QStringLiteral("menuOptionsPalettes"));
    // The handler looks the action up in the menu that sent it, not in m_menu, which may already
    // be a newer menu. An action not directly in this menu gives -1 and is ignored.
    QMenu *menu = m_menu;
    connect(menu, &QMenu::aboutToShow, this, &KLMultiPalettesController::menuNeedsUpdate);
    connect(menu, &QMenu::triggered, this, [this, menu](QAction *action) {
        const qsizetype index = menu->actions().indexOf(action);
        if (index >= 0)
            didSelectMenuItem(index);
    });
}

// Changes to the column count or solo mode do not rebuild the menu, so these two items are
// corrected each time it is about to show. Description and action are set together to keep
// menuDescription() true to what is displayed.
void KLMultiPalettesController::menuNeedsUpdate()
{
    if (!m_menu)
        return;
    const QList<QAction *> actions = m_menu->actions();
    using Kind = KLMultiPalettesMenu::Command::Kind;
    for (qsizetype i = 0; i < m_menuDescription.commands.size() && i < actions.size(); ++i) {
        KLMenuItemDescription &item = m_menuDescription.items[i];
        switch (m_menuDescription.commands.at(i).kind) {
        case Kind::RemoveColumn:
            item.enabled = m_columns.size() > 1;
            actions.at(i)->setEnabled(item.enabled);
            break;
        case Kind::SoloMode:
            item.checked = m_modeSolo;
            actions.at(i)->setChecked(m_modeSolo);
            break;
        default:
            break;
        }
    }
}

void KLMultiPalettesController::didSelectMenuItem(qsizetype index)
{
    if (index < 0 || index >= m_menuDescription.commands.size())
        return;
    // Decided from the state at the moment of the click, including the width the manager grants
    // now, not from what held when the menu was built.
    const KLMultiPalettesMenu::Action action = KLMultiPalettesMenu::actionFor(
        m_menuDescription.commands.at(index), m_modeSolo, m_columns.size(), checkNombreColonnesAjoutables());
    using Kind = KLMultiPalettesMenu::Action::Kind;
    switch (action.kind) {
    case Kind::AddPalette: {
        KLExpandablePaletteController *palette
            = m_manager ? m_manager->createPaletteWithTag(action.codeID) : nullptr;
        if (!palette)
            return;
        // Unfolded before it is shown, so that the layout shown and stored
        // is the unfolded one.
        palette->changeBoxExpanded(true);
        addPalettesInListes({ palette });
        palette->loadContenu();
        break;
    }
    case Kind::AddColumn:
        userDidAddColonne();
        break;
    case Kind::AlertNoColumnFits:
        KLAlertService::open(KLAlertRequest::Style::Informational,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTES_ADD_LISTE_IMPOSSIBLE_MESS")),
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTES_ADD_LISTE_IMPOSSIBLE_INFO")));
        break;
    case Kind::RemoveColumn:
        userDidRemoveColonne();
        break;
    case Kind::SetSoloMode:
        changeModeSolo(action.soloMode);
        break;
    case Kind::Nothing:
        break;
    }
}

// Spreads the palettes over the columns as they stand: destinations holds, for each palette in
// order, an index into m_columns.
void KLMultiPalettesController::addPalettesInListes(const QList<KLExpandablePaletteController *> &palettes)
{
    QList<QList<KLExpandablePaletteController *>> lists;
    for (KLListePalettesController *column : std::as_const(m_columns))
        lists.append(column->arrPalettesController());
    const QList<int> destinations = KLMultiPalettesLayout::distribute(lists, palettes);
    for (qsizetype i = 0; i < destinations.size(); ++i) {
        KLExpandablePaletteController *palette = palettes.at(i);
        KLListePalettesController *column = m_columns.at(destinations.at(i));
        // A palette held elsewhere leaves that column first, so it is never listed in two. The
        // holder may be a column removeColonne has just taken away, which still exists because its
        // deletion is deferred.
        if (auto *holder = dynamic_cast<KLListePalettesController *>(palette->listeCtrl());
            holder && holder != column)
            holder->takePalette(palette);
        column->appendPalette(palette);
        if (m_modeSolo) {
            palette->changeBoxExpanded(true);
            column->redrawAfterBoxDidExpand(palette);
        }
    }
    // Told once, after the last palette is in place.
    if (m_manager)
        m_manager->didPalettesChanged();
}

// Brings the block to the wanted number of columns, at least one. Growth may stop short when the
// width runs out, so the number reached is read back from m_columns at the end.
void KLMultiPalettesController::choixNombreColonnes(qsizetype wanted)
{
    view();
    wanted = std::max<qsizetype>(wanted, 1);
    if (wanted == m_columns.size())
        return;
    if (wanted > m_columns.size()) {
        addColumns(wanted - m_columns.size());
    } else {
        // The palettes of the removed columns, the rightmost column's first.
        QList<KLExpandablePaletteController *> gathered;
        // Going from 3 columns to 1 collects the third column's palettes, then the second's. They
        // are handed out only after the loop, so none lands in a column about to be removed.
        while (m_columns.size() > wanted) {
            gathered.append(m_columns.last()->arrPalettesController());
            removeColonne();
        }
        addPalettesInListes(gathered);
    }
    // Corrected before the widths are computed, so that the fractions stored describe the final
    // sizes.
    fixUpColumnWidths();
    calculLargeurListes();
    // Needed even after the call above, which returns early before the first loadListes.
    m_nombreListes = m_columns.size();
    if (m_manager)
        m_manager->didPalettesChanged();
}

void KLMultiPalettesController::userDidAddColonne()
{
    choixNombreColonnes(m_columns.size() + 1);
}

void KLMultiPalettesController::userDidRemoveColonne()
{
    if (m_columns.size() > 1)
        choixNombreColonnes(m_columns.size() - 1);
}

void KLMultiPalettesController::changeModeSolo(bool solo)
{
    // Set before the columns are called, as they may ask the block for modeSolo(). Turning the
    // mode off unfolds nothing, and setModeSolo only stores the flag.
    m_modeSolo = solo;
    if (solo) {
        for (KLListePalettesController *column : std::as_const(m_columns))
            column->collapsePalettesForModeSolo();
    }
    if (m_manager)
        m_manager->didPalettesChanged();
}

double KLMultiPalettesController::largeurMini() const
{
    return KLMultiPalettesLayout::minimumWidth(m_columns.size());
}

// Sets text, fractions and count together; the count may differ from the columns present until
// these are added or removed.
void KLMultiPalettesController::setLargeursListesStr(const QString &text)
{
    m_largeursListesStr = text;
    m_largeursListes = KLMultiPalettesLayout::readWidths(text);
    m_nombreListes = m_largeursListes.size();
}

QList<double> KLMultiPalettesController::columnWidths() const
{
    QList<double> widths;
    if (m_split) {
        for (int size : m_split->sizes())
            widths.append(size);
    }
    return widths;
}

void KLMultiPalettesController::calculLargeurListes()
{
    if (!m_didFinishInitAndLoad || !m_split)
        return;
    const std::optional<KLMultiPalettesLayout::Widths> widths
        = KLMultiPalettesLayout::widthsForColumns(columnWidths(), m_split->width(), m_split->handleWidth());
    if (m_columns.isEmpty())
        return;
    // The count is kept current even when the splitter is too narrow to give widths; the former
    // fractions and text then stay.
    m_nombreListes = m_columns.size();
    if (!widths)
        return;
    m_largeursListes = widths->fractions;
    m_largeursListesStr = widths->text;
}

void KLMultiPalettesController::positionneListes()
{
    view();
    // A mismatch is first answered by reading the stored state again, which can add missing
    // columns. If the numbers still differ, the sizes are left alone.
    if (m_largeursListes.size() != m_columns.size())
        loadMultiPalette();
    if (m_largeursListes.size() != m_columns.size()) {
        qWarning("Le nombre de listes ne correspond pas au splitView");
        return;
    }
    if (m_largeursListes.size() != m_nombreListes) {
        qWarning("Le nombre de listes ne correspond pas au tableau");
        return;
    }
    if (m_columns.size() < 2)
        return;
    const int divider = m_split->handleWidth();
    const std::optional<QList<double>> widths
        = KLMultiPalettesLayout::widthsFromFractions(m_largeursListes, m_split->width(), divider);
    if (!widths)
        return;
    // The sizes of a splitter exclude its dividers: 601 points with 3 columns and 1-point dividers
    // leave 599 to share.
    const int total = m_split->width() - static_cast<int>(m_columns.size() - 1) * divider;
    // While the flag is up, a call that comes back into fixUpColumnWidths returns at once instead
    // of setting sizes within setSizes.
    m_fixingUp = true;
    m_split->setSizes(KLMultiPalettesLayout::wholeWidths(*widths, total));
    m_fixingUp = false;
}

void KLMultiPalettesController::fixUpColumnWidths()
{
    if (!m_split || m_fixingUp || (m_columns.size() != 2 && m_columns.size() != 3))
        return;
    const QList<int> sizes = m_split->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    // The present total is passed on, so the correction only moves points between columns.
    const QList<int> fixed
        = KLMultiPalettesLayout::wholeWidths(KLMultiPalettesLayout::fixUpWidths(columnWidths()), total);
    if (fixed == sizes)
        return;
    m_fixingUp = true;
    m_split->setSizes(fixed);
    m_fixingUp = false;
}

void KLMultiPalettesController::didMoveDivider()
{
    // The minimum widths are restored even before the first load; computing and saving wait until
    // it is done.
    fixUpColumnWidths();
    if (!m_didFinishInitAndLoad)
        return;
    calculLargeurListes();
    if (m_manager)
        m_manager->saveStateListes(true, false);
}

QMenu *KLMultiPalettesController::menuOptionsPalettes() const
{
    return m_menu.data();
}
