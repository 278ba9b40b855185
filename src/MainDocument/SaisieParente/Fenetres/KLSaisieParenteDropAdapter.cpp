/*
 * Connects the panel's widgets to its drop rules, in both directions. Drag events from the tables
 * and the identity views come in, are checked against the state of the panel and the type of the
 * data, and go on to the object returned by drop(). While deciding, the rules call back here to
 * learn what is under the mouse or to redraw, select, focus and edit. The position of a drag over
 * the identity area is kept between the two, so it must be stored before the rules are called.
 * Calls reach the widgets only between install and uninstall, and an invalidated panel refuses
 * drags.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteDropAdapter.h"

#include "Application/KLFauxModal.h"
#include "MainDocument/Palettes/KLPaletteLieuxModel.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableModel.h"
#include "MainDocument/SaisieParente/KLSaisieParenteDrop.h"
#include "MainDocument/SaisieParente/KLSaisieParenteLignes.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;

namespace
{

// The loops of install, uninstall and tableOf run over this list. The value aucune is left out
// because it is the answer for a view that is no table.
constexpr Table kTables[3] = { Table::parents, Table::conjoints, Table::enfants };

// The types each view of the identity area takes: persons on the person
// box, places on its information (the birth and death fields), and the
// panel's own rows on all three.
QStringList typesOf(const KLSaisieParenteOutlets &outlets, const QWidget *view)
{
    const QString own = QLatin1String(KLSaisieParenteDrag::kType);
    if (view == outlets.vueIndividu) {
        QStringList types = KLIndividuDrag::typesByPreference();
        types << own;
        return types;
    }
    if (view == outlets.vueInfosIndividu)
        return { own, QLatin1String(KLPaletteLieuxModel::kDragType) };
    if (view == outlets.vueNote)
        return { own };
    // Any other widget takes no type, which makes identityViewTakes refuse the drag.
    return {};
}

// The point is converted from global coordinates, so the test works whichever view received the
// drag. A null or hidden widget never contains it.
bool contains(const QWidget *widget, const QPoint &global)
{
    return widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(global));
}

} // namespace

KLSaisieParenteDropAdapter::KLSaisieParenteDropAdapter(KLSaisieParenteController &panel)
    : m_panel(panel)
{
}

KLSaisieParenteDropAdapter::~KLSaisieParenteDropAdapter()
{
    // The widgets hold pointers to this adapter and must lose them before it goes. The panel and
    // its outlets must still exist at this point if the adapter is installed.
    uninstall();
}

void KLSaisieParenteDropAdapter::install()
{
    // A second call changes nothing, and uninstall clears the flag so that install can run again.
    if (m_installed)
        return;
    m_installed = true;
    for (Table table : kTables) {
        KLSaisieParenteTableView *view = m_panel.tableView(table);
        // Two separate links: setDrops is for the drags of the table's own rows, setDelegate for
        // drags coming from elsewhere.
        view->setDrops(this);
        view->setDelegate(this);
    }
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    // A light shade over the person box while it would take a person; its
    // inner views shade nothing of their own.
    const QColor highlight = o.vueIndividu->palette().color(QPalette::Highlight);
    QColor top = highlight;
    top.setAlpha(20);
    QColor bottom = highlight;
    bottom.setAlpha(60);
    QLinearGradient shade;
    shade.setColorAt(0, bottom);
    shade.setColorAt(1, top);
    QLinearGradient none;
    none.setColorAt(0, Qt::transparent);
    none.setColorAt(1, Qt::transparent);
    for (KLView *view : { o.vueIndividu, o.vueInfosIndividu, o.vueNote }) {
        view->setADelegate(this);
        view->setAcceptsDrop(true);
        view->setAcceptDrops(true);
        // The place field under the mouse changes as the drag moves.
        view->setCheckDelegateOnDraggingUpdate(true);
        view->setGradientDragOver(view == o.vueIndividu ? shade : none);
    }
}

void KLSaisieParenteDropAdapter::uninstall()
{
    if (!m_installed)
        return;
    m_installed = false;
    for (Table table : kTables) {
        KLSaisieParenteTableView *view = m_panel.tableView(table);
        // A table may already be gone when the panel is closing.
        if (!view)
            continue;
        view->setDrops(nullptr);
        // Another delegate may have been set since install; only this adapter's own link is
        // removed. The identity views below are tested the same way.
        if (view->delegate() == this)
            view->setDelegate(nullptr);
    }
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    for (KLView *view : { o.vueIndividu, o.vueInfosIndividu, o.vueNote }) {
        if (view->aDelegate() == this)
            view->invalidate();
        view->setAcceptDrops(false);
        view->setDrawGradientDragOver(false);
        view->update();
    }
}

// The drag methods pass the result of a qobject_cast, so an identity view arrives here as null and
// gets aucune as long as the three tables exist.
KLSaisieParenteTable KLSaisieParenteDropAdapter::tableOf(const KLSaisieParenteTableView *view) const
{
    for (Table table : kTables) {
        if (m_panel.tableView(table) == view)
            return table;
    }
    return Table::aucune;
}

KLSaisieParenteDrop &KLSaisieParenteDropAdapter::drop() const
{
    return m_panel.drop();
}

// --- What the rules ask of the window ----------------------------------------------------

bool KLSaisieParenteDropAdapter::endEditionAndCreationIfNeeded()
{
    // The rows answer true when the edit could not end.
    return !m_panel.isInvalidated() && !m_panel.lignes().endEditionAndCreationIfNeeded(nullptr);
}

bool KLSaisieParenteDropAdapter::fauxModalEnCours() const
{
    return KLFauxModal::fauxModalEnCours();
}

int KLSaisieParenteDropAdapter::rowUnderMouse(Table table) const
{
    const KLSaisieParenteTableView *view = m_panel.tableView(table);
    // Without a table, or with the mouse outside it, the answer is -1 and the row last known to
    // the view is not used.
    return view && view->mouseOverView() ? int(view->currentRowUnderMouse()) : -1;
}

int KLSaisieParenteDropAdapter::lieuFieldUnderDrag() const
{
    // Answers 1 for the birth place, 2 for the death place and 0 for neither. The position is the
    // one stored by the last validation or drop, and it means nothing once the drag has left,
    // hence the flag.
    if (!m_identityDrag)
        return 0;
    const KLSaisieParenteOutlets &o = m_panel.outlets();
    if (contains(o.textFieldNaisLieu, m_identityDragPosition))
        return 1;
    if (contains(o.textFieldDecesLieu, m_identityDragPosition))
        return 2;
    return 0;
}

int KLSaisieParenteDropAdapter::indexPopTypeNaissance() const
{
    return m_panel.outlets().popTypeNaissance->currentIndex();
}

int KLSaisieParenteDropAdapter::indexPopTypeDeces() const
{
    return m_panel.outlets().popTypeDeces->currentIndex();
}

void KLSaisieParenteDropAdapter::setDrawGradientDragOver(bool on)
{
    // The shade belongs to the person box alone, even when the drag is over one of the views
    // inside it.
    KLView *view = m_panel.outlets().vueIndividu;
    view->setDrawGradientDragOver(on);
    view->update();
}

void KLSaisieParenteDropAdapter::redrawTable(Table table)
{
    // An item view draws its cells on its viewport, so that is the widget to update.
    if (KLSaisieParenteTableView *view = m_panel.tableView(table))
        view->viewport()->update();
}

void KLSaisieParenteDropAdapter::focusTable(Table table)
{
    if (KLSaisieParenteTableView *view = m_panel.tableView(table))
        view->setFocus();
}

void KLSaisieParenteDropAdapter::selectRowAlone(Table table, int row)
{
    m_panel.selectRow(table, row);
}

void KLSaisieParenteDropAdapter::reloadCell(Table table, int row, const QString &identifier)
{
    if (KLSaisieParenteTableModel *model = m_panel.model(table))
        model->rafraichirCellule(row, identifier);
}

void KLSaisieParenteDropAdapter::editCellSelectingText(Table table, int row, const QString &identifier)
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    // A row just added may not be in the model yet: with 2 rows loaded, row 2 is the third and
    // forces a reload before its cell can be edited.
    if (!model)
        return;
    // The rows are those of the current contents (a union just made).
    if (row >= model->rowCount())
        m_panel.reloadData();
    m_panel.tableView(table)->setFocus();
    m_panel.editCell(table, row, identifier);
}

void KLSaisieParenteDropAdapter::focusField(const QString &field)
{
    if (KLTextField *widget = m_panel.field(field))
        widget->setFocus();
}

// --- The tables --------------------------------------------------------------------------

bool KLSaisieParenteDropAdapter::writeRow(KLSaisieParenteTableView *view, int row, QMimeData *data)
{
    // An invalidated panel answers false before the rules are reached, and the drag of the row
    // gets no data from them.
    return !m_panel.isInvalidated() && drop().writeRow(tableOf(view), row, data);
}

Qt::DropAction KLSaisieParenteDropAdapter::validateOwnDrop(
    KLSaisieParenteTableView *view, const QMimeData *data)
{
    // The table is only checked to be one of the three; the rules judge the data alone, without
    // being told which table it is over.
    if (m_panel.isInvalidated() || tableOf(view) == Table::aucune)
        return Qt::IgnoreAction;
    return drop().validateOwnDrop(data);
}

void KLSaisieParenteDropAdapter::acceptOwnDrop(KLSaisieParenteTableView *view, int row)
{
    if (!m_panel.isInvalidated())
        (void)drop().acceptOwnDrop(tableOf(view), row);
}

int KLSaisieParenteDropAdapter::placeColumnUnderDrag(KLSaisieParenteTableView *view, int row, int x)
{
    const Table table = tableOf(view);
    KLSaisieParenteTableModel *model = m_panel.model(table);
    if (!model || m_panel.isInvalidated())
        return -1;
    // The two place columns of a person's row share it at the right edge
    // of its birth place cell.
    const int naissance = model->columnOf(Col::lieuNaissance);
    // The edge is in the coordinates of the viewport. Without a birth place column it is 0.
    const double bord = naissance >= 0 ? view->visualRect(model->index(row, naissance)).right() : 0;
    const QStringList &colonnes = model->colonnes();
    // The rules are asked about each column in turn and the first one they accept is returned; -1
    // means that no cell is to be highlighted.
    for (int c = 0; c < colonnes.size(); ++c) {
        if (drop().highlightsLieuCell(table, view->mouseOverView(), row, int(view->currentRowUnderMouse()),
                colonnes.at(c), x, bord))
            return c;
    }
    return -1;
}

// --- The identity area -----------------------------------------------------------------------

bool KLSaisieParenteDropAdapter::identityViewTakes(const QWidget *view, const QMimeData *data) const
{
    if (!data || m_panel.isInvalidated())
        return false;
    // Only the presence of a known format is tested. Whether its content can be dropped is decided
    // afterwards by the rules.
    const QStringList types = typesOf(m_panel.outlets(), view);
    for (const QString &type : types) {
        if (data->hasFormat(type))
            return true;
    }
    return false;
}

Qt::DropAction KLSaisieParenteDropAdapter::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    if (!view || !sender || m_panel.isInvalidated())
        return Qt::IgnoreAction;
    // Tables and identity views share this entry point. A table is handled first and leaves the
    // identity state untouched.
    if (const Table table = tableOf(qobject_cast<KLSaisieParenteTableView *>(view)); table != Table::aucune)
        return drop().validateDropOnTable(table, sender->mimeData());
    if (!identityViewTakes(view, sender->mimeData()))
        return Qt::IgnoreAction;
    // Both values are set before the rules run, because these call lieuFieldUnderDrag, which reads
    // them. The position is global so that it can be compared with fields inside other widgets.
    m_identityDrag = true;
    m_identityDragPosition = view->mapToGlobal(sender->position().toPoint());
    return drop().validateDropOnIdentite(sender->mimeData());
}

void KLSaisieParenteDropAdapter::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    if (!view || !sender || m_panel.isInvalidated())
        return;
    if (const Table table = tableOf(qobject_cast<KLSaisieParenteTableView *>(view)); table != Table::aucune) {
        drop().didDropOnTable(table, sender->mimeData());
        return;
    }
    if (!identityViewTakes(view, sender->mimeData()))
        return;
    // The position is taken again from the drop itself, so the place field is chosen where the
    // mouse was released and not where it was last validated.
    m_identityDrag = true;
    m_identityDragPosition = view->mapToGlobal(sender->position().toPoint());
    drop().didDropOnIdentite(sender->mimeData());
    // The drag is over: from here lieuFieldUnderDrag answers 0 until the next one.
    m_identityDrag = false;
    // No leave follows a drop: the shade goes even when the drop was refused.
    if (!m_panel.isInvalidated())
        setDrawGradientDragOver(false);
}

void KLSaisieParenteDropAdapter::draggingExitedFromView(QWidget *view, const QDragLeaveEvent *sender)
{
    (void)sender;
    if (tableOf(qobject_cast<KLSaisieParenteTableView *>(view)) != Table::aucune)
        return;
    // The flag is cleared even for an invalidated panel; only the call to the rules needs a live
    // one.
    m_identityDrag = false;
    if (!m_panel.isInvalidated())
        drop().draggingExitedIdentite();
}
