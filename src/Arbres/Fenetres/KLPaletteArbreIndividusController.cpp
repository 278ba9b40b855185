/*
 * Lists the persons of a chart, filters them by name, first names and sex, and keeps the selected
 * rows and the selected boxes in step. loadContenu fills the model from the tree again and clears
 * the search, while loadListe only filters what the model already has. Typing waits for a timer;
 * the sex menu and the clear button filter at once. A selection made by the user goes to the
 * window, and one made by the code runs under m_lockSelectionChange so that it does not come back
 * as a command. The ids of the selected boxes are kept between searches and dropped whenever the
 * chart's selection may have changed.
 */
#include "Arbres/Fenetres/KLPaletteArbreIndividusController.h"

#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/KLPaletteArbreIndividusModel.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <QComboBox>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

using Liste = KLPaletteArbreIndividusListe;

const QString KLPaletteArbreIndividusController::kNomPalette
    = QStringLiteral("KLLOC_PALETTE_ARBRE_INDIVIDUS");

KLPaletteArbreIndividusController::KLPaletteArbreIndividusController(
    KLGestionPalettes *manager, KLArbreWindowController *arbreController)
    : KLArbrePaletteController(kNomPalette, manager, arbreController)
{
    m_ui = PaletteArbreIndividus();
    m_model = new KLPaletteArbreIndividusModel(this);
    // Must come before connectActions: setModel gives the view a new selection model, and the
    // selection signal is connected to that object.
    m_ui.listeIndis->setModel(m_model);
    m_ui.listeIndis->setColumnWidth(KLPaletteArbreIndividusModel::ColumnSexe, 20);
    // One search for a burst of typing: the timer fires once, kDelaiRechercheMs after the last
    // keystroke.
    m_timerRecherche.setSingleShot(true);
    m_timerRecherche.setInterval(kDelaiRechercheMs);
    awakeFromNib();
    connectActions();
    installeContenu(m_ui.contenuBox);
    if (KLExpandablePalette *view = palette()) {
        view->setResizable(true);
        view->setMinHeight(kHauteurMinimale);
    }
    // A palette added once the tree is there lists its persons at once.
    if (arbreController && arbreController->arbre() && arbreController->arbre()->isLoaded())
        setArbre(arbreController->arbre());
}

KLPaletteArbreIndividusController::~KLPaletteArbreIndividusController() = default;

void KLPaletteArbreIndividusController::awakeFromNib()
{
    btnClose()->hide();
    m_ui.listeIndis->setAlwaysShowFocusColorWhenSelected(true);
    m_ui.listeIndis->followListFontSize();
    // A copy is changed and set back; without a valid colour from the application the list keeps
    // its own background.
    QPalette colours = m_ui.listeIndis->palette();
    if (KLAppController *app = KLAppController::shared(); app && app->listePaletteBackgroundColor().isValid())
        colours.setColor(QPalette::Base, app->listePaletteBackgroundColor());
    m_ui.listeIndis->setPalette(colours);
    resetCriteres();
    updateInterface();
}

void KLPaletteArbreIndividusController::connectActions()
{
    using P = KLPaletteArbreIndividusController;
    connect(&m_timerRecherche, &QTimer::timeout, this, &P::delayedLoadListeIndis);
    // textEdited reports only what the user types. The clear() calls of resetCriteres do not raise
    // it, so they cannot start the timer again.
    connect(m_ui.nom, &QLineEdit::textEdited, this, &P::controlTextDidChange);
    connect(m_ui.prenoms, &QLineEdit::textEdited, this, &P::controlTextDidChange);
    connect(m_ui.popSexe, &QComboBox::activated, this, &P::sexeDidChange);
    connectButton(m_ui.btnEffacer, &P::effacerCriteres);
    connect(m_ui.listeIndis->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &P::tableViewSelectionDidChange);
    connect(m_ui.listeIndis, &QAbstractItemView::doubleClicked, this, &P::didDoubleClickInListeIndis);
}

KLArbre *KLPaletteArbreIndividusController::arbre() const
{
    // The tree belongs to the window: none once the window has gone.
    return m_arbreController ? m_arbre : nullptr;
}

void KLPaletteArbreIndividusController::setArbre(KLArbre *arbre)
{
    m_arbre = arbre;
}

// --- Loading ------------------------------------------------------------------------------------

void KLPaletteArbreIndividusController::loadContenu()
{
    if (!m_model)
        return;
    // Made again, the list shows every row: with the search cleared there is
    // nothing more to filter.
    const QScopedValueRollback<bool> verrou(m_lockSelectionChange, true);
    // The lock is needed because refilling the model can drop the selected rows, and that signal
    // would otherwise empty the chart's selection.
    m_model->charge(arbre());
    resetCriteres();
    loadSelectionFromArbre(nullptr);
    updateInterface();
}

void KLPaletteArbreIndividusController::loadContenuKeepingCriteres()
{
    loadListe();
}

Liste::Criteres KLPaletteArbreIndividusController::criteres() const
{
    Liste::Criteres c;
    c.nom = m_ui.nom->text();
    c.prenoms = m_ui.prenoms->text();
    // The menu's position is the criterion itself; -1, when no entry is current, becomes 0.
    c.sexe = std::max(0, m_ui.popSexe->currentIndex());
    return c;
}

void KLPaletteArbreIndividusController::loadListe()
{
    if (!m_model)
        return;
    const QScopedValueRollback<bool> verrou(m_lockSelectionChange, true);
    m_model->filtre(criteres());
    // The chart's selection has not changed: the search shows it again from
    // the boxes' ids read at its last report.
    selectionneLignes();
    updateInterface();
}

void KLPaletteArbreIndividusController::updateInterface()
{
    if (m_model && m_ui.nombreIndis)
        m_ui.nombreIndis->setText(Liste::texteNombre(m_model->rowsShown(), m_model->rowsTotal()));
}

// --- The search ---------------------------------------------------------------------------------

void KLPaletteArbreIndividusController::resetCriteres()
{
    // A search still waiting from the last keystroke would otherwise run again after the caller
    // has reloaded the list.
    m_timerRecherche.stop();
    m_ui.nom->clear();
    m_ui.prenoms->clear();
    const QSignalBlocker blocker(m_ui.popSexe);
    m_ui.popSexe->setCurrentIndex(Liste::SexeTous);
}

void KLPaletteArbreIndividusController::effacerCriteres()
{
    resetCriteres();
    // Filters the rows already loaded; the tree is not read again for its persons.
    loadListe();
}

void KLPaletteArbreIndividusController::sexeDidChange()
{
    loadListe();
}

void KLPaletteArbreIndividusController::controlTextDidChange()
{
    // Starting a running timer sets it back to its full delay.
    m_timerRecherche.start();
}

void KLPaletteArbreIndividusController::delayedLoadListeIndis()
{
    loadListe();
}

// --- Selection ----------------------------------------------------------------------------------

KLArbreCaseIndividuView *KLPaletteArbreIndividusController::caseDeLigne(int row) const
{
    // The box is looked up by its id at each call rather than kept with the row. The result is
    // null without a model, a line or a tree.
    const Liste::Ligne *ligne = m_model ? m_model->ligne(row) : nullptr;
    KLArbre *tree = arbre();
    return ligne && tree ? tree->caseIndividuById(ligne->caseID) : nullptr;
}

// Gives the current row if it is selected, else the lowest selected row on screen, else -1. With
// rows 2, 5 and 9 selected and the current one at 7, just deselected, it gives 9.
int KLPaletteArbreIndividusController::selectedRow() const
{
    const QItemSelectionModel *selection = m_ui.listeIndis->selectionModel();
    if (!selection)
        return -1;
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), QModelIndex()))
        return current.row();
    int last = -1;
    for (const QModelIndex &index : selection->selectedRows())
        last = std::max(last, index.row());
    return last;
}

void KLPaletteArbreIndividusController::tableViewSelectionDidChange()
{
    // Selections set by the code arrive with the lock on and stop here; only the others go on to
    // the chart.
    if (m_lockSelectionChange || !m_arbreController || !m_model)
        return;
    KLArbreWindowController *window = m_arbreController;
    const int row = selectedRow();
    if (row < 0) {
        window->afficheResumeForIndi(0, nullptr);
        m_casesSelectionnees.reset();
        window->selectCases({});
        return;
    }
    KLArbre *tree = arbre();
    const Liste::Ligne *ligne = m_model->ligne(row);
    // The summary's box is found by person, through codeID, whereas the selection further down
    // uses each row's own caseID.
    const qint64 caseID = ligne ? m_model->liste().caseIDPourIndividu(ligne->codeID) : 0;
    window->afficheResumeForIndi(ligne ? ligne->codeID : 0, tree ? tree->caseIndividuById(caseID) : nullptr);
    // Tested again because the summary call runs code of the window, and nothing more may be sent
    // if the controller has been cleared meanwhile.
    if (!m_arbreController)
        return;

    QModelIndexList rows = m_ui.listeIndis->selectionModel()->selectedRows();
    // The selection model promises no order, so the rows are sorted and the boxes are sent from
    // top to bottom: row 7 clicked before row 3 still gives 3, then 7.
    std::sort(rows.begin(), rows.end(),
        [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QList<KLArbreCaseView *> cases;
    cases.reserve(rows.size());
    for (const QModelIndex &index : rows)
        if (KLArbreCaseIndividuView *box = caseDeLigne(index.row()))
            cases << box;
    // Dropped before the command, so that a reload it sets off reads the boxes anew instead of
    // using the ids of the former selection.
    m_casesSelectionnees.reset();
    window->selectCases(cases);
}

void KLPaletteArbreIndividusController::loadSelectionFromArbre(KLArbreCaseView *caseView)
{
    Q_UNUSED(caseView);
    // The box passed in plays no part: the whole selection is read again from the tree, so null
    // will do.
    m_casesSelectionnees.reset();
    selectionneLignes();
}

void KLPaletteArbreIndividusController::selectionneLignes()
{
    if (!m_model)
        return;
    KLTableView *liste = m_ui.listeIndis;
    QList<int> rows;
    if (KLArbre *tree = arbre()) {
        // The ids of the selected boxes, as the tree's id index finds them
        // (read again after each report of the chart's selection); then the
        // rows of those boxes, without a look at each row's box.
        if (!m_casesSelectionnees) {
            // When several boxes carry one id, only the box that the tree returns for that id
            // counts.
            QSet<qint64> selectionnees;
            for (const auto &box : tree->arrCasesIndi())
                if (box && box->selected() && tree->caseIndividuById(box->caseID()) == box.get())
                    selectionnees.insert(box->caseID());
            // An empty set is kept as well and means that nothing is selected. Only a reset
            // optional makes the boxes be read again, so repeated searches skip that walk.
            m_casesSelectionnees = std::move(selectionnees);
        }
        if (!m_casesSelectionnees->isEmpty()) {
            // Going through the rows in order leaves them ascending, which the grouping below
            // relies on.
            for (int row = 0; row < m_model->rowCount(); ++row)
                if (m_casesSelectionnees->contains(m_model->ligne(row)->caseID))
                    rows << row;
        }
    }

    {
        // Runs of rows as one range each.
        QItemSelection selection;
        const int last = m_model->columnCount() - 1;
        // Rows 2, 3, 4 and 8 give two ranges: j moves from 2 to 4, the range 2 to 4 is added, then
        // i restarts at 8, which stands alone.
        for (qsizetype i = 0; i < rows.size();) {
            qsizetype j = i;
            while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1)
                ++j;
            selection.select(m_model->index(rows.at(i), 0), m_model->index(rows.at(j), last));
            i = j + 1;
        }
        // loadSelectionFromArbre can be called without the lock, so it is taken here too. Nested
        // in a caller's lock, it restores true and leaves that one on.
        const QScopedValueRollback<bool> verrou(m_lockSelectionChange, true);
        QItemSelectionModel *model = liste->selectionModel();
        // Replaces the former selection; with no rows found, it just clears it.
        model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (!rows.isEmpty())
            model->setCurrentIndex(m_model->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
    }

    // One row comes into view; of several, the first that is not a spouse.
    int visible = -1;
    if (rows.size() == 1) {
        visible = rows.first();
    } else {
        for (const int row : rows)
            if (!m_model->ligne(row)->isConjoint) {
                visible = row;
                break;
            }
    }
    // Still -1 when no row is selected or when several are and all are spouses; the list then
    // keeps its scroll position.
    if (visible >= 0)
        liste->scrollTo(m_model->index(visible, 0));
    liste->viewport()->update();
}

void KLPaletteArbreIndividusController::selectAllCases()
{
    // Done without the lock, so the change passes through tableViewSelectionDidChange and selects
    // the boxes in the chart too. It covers the rows the current search has left.
    m_ui.listeIndis->selectAll();
}

void KLPaletteArbreIndividusController::didDoubleClickInListeIndis()
{
    KLArbre *tree = arbre();
    if (!tree || !tree->selection())
        return;
    // The row comes from the selection, not from the index that the signal carries. A row without
    // a box moves nothing.
    if (KLArbreCaseIndividuView *box = caseDeLigne(selectedRow()))
        tree->selection()->goToCase(box);
}

// --- End ----------------------------------------------------------------------------------------

void KLPaletteArbreIndividusController::invalidate()
{
    KLArbrePaletteController::invalidate();
    m_arbre = nullptr;
    // A search still waiting must not run on a palette that has been closed down.
    m_timerRecherche.stop();
    if (m_model) {
        // Emptying the model can drop the selected rows, and this must not reach the window as a
        // new selection.
        const QScopedValueRollback<bool> verrou(m_lockSelectionChange, true);
        m_model->vide();
    }
}
