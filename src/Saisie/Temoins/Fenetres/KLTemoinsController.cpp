/*
 * Builds the widgets of a witness list and carries traffic both ways between them and
 * KLTemoinsListe, which holds the rows, the selected index and the rules. Clicks, double clicks
 * and selection changes go down to the list; the list answers through the KLTemoinsListeView
 * overrides, which fill the table, move its selection and set the title and buttons. m_selecting
 * is raised while those overrides change the table, so that their own selection signals are not
 * taken for the user's. The widgets must exist before the list receives rows, since that already
 * calls the overrides.
 */
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"

#include "Application/KLFauxModal.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Columns of the table.
enum Column { ColumnNom, ColumnRole, ColumnAge, ColumnCount };

constexpr int kMaxVisibleRows = 5;

} // namespace

// The empty setArrTemoins comes last because it calls back into reloadRows, selectRow and other
// overrides, which need both the widgets and m_liste. It also gives the title, the visibility and
// the buttons their first state.
KLTemoinsController::KLTemoinsController(KLTemoinsOwner *owner, bool showTitleBackground, QWidget *parent)
    : QObject(parent)
{
    buildListeTemoins(showTitleBackground);
    // KLTemoinsListeView is a private base, so the conversion has to be made here, inside the
    // class; make_unique could not do it.
    m_liste = std::make_unique<KLTemoinsListe>(owner, static_cast<KLTemoinsListeView *>(this));
    setDisclosure(m_liste->disclosure());
    m_liste->setArrTemoins({});
}

KLTemoinsController::~KLTemoinsController()
{
    // The list answers nobody once its widgets go.
    m_liste->setView(nullptr);
    // An owner that placed this widget in its own window may have destroyed it already; the
    // QPointer is then null and the delete does nothing.
    delete m_mainView.data();
}

void KLTemoinsController::invalidate()
{
    m_liste->invalidate();
    // The table is still there after this call, so it is told to stop asking this object about
    // clicks and row menus.
    if (m_table)
        m_table->setDelegate(nullptr);
}

void KLTemoinsController::setArrTemoins(const QList<KLLienIndividu> &rows)
{
    m_liste->setArrTemoins(rows);
    // The selected witness is read again from the table a little later, once
    // the owner is done with the new rows; the timer goes with the view.
    if (!m_reselectTimer && m_mainView) {
        m_reselectTimer = new QTimer(m_mainView);
        m_reselectTimer->setSingleShot(true);
        m_reselectTimer->setInterval(200);
        connect(m_reselectTimer, &QTimer::timeout, this, [this] {
            if (m_table)
                tableSelectionChanged();
        });
    }
    // Starting a running timer begins its 200 ms again: two calls 50 ms apart give one reading,
    // 200 ms after the second.
    if (m_reselectTimer)
        m_reselectTimer->start();
}

bool KLTemoinsController::isReselectPending() const
{
    return m_reselectTimer && m_reselectTimer->isActive();
}

void KLTemoinsController::setTitleBandHidden(bool hidden)
{
    if (m_bandeau)
        m_bandeau->setVisible(!hidden);
    m_liste->setTitleBandHidden(hidden);
}

void KLTemoinsController::expandCollapse(bool on)
{
    // setChecked emits no clicked signal, so the list hears of the change once, from the call
    // below.
    if (m_disclosure && m_disclosure->isChecked() != on)
        setDisclosure(on);
    m_liste->expandCollapse(on);
}

double KLTemoinsController::hauteurAffichage() const
{
    // Asked of the list rather than of the button, because a hidden title band also shows the rows
    // while the disclosure may be off.
    if (m_liste->showsListe())
        return m_mainView ? m_mainView->sizeHint().height() : 0;
    return m_bandeau ? m_bandeau->sizeHint().height() : 0;
}

// --- The layout ---------------------------------------------------------------------

void KLTemoinsController::buildListeTemoins(bool showTitleBackground)
{
    m_mainView = new QWidget;
    m_mainView->setObjectName(QStringLiteral("ListeTemoins"));
    auto *layout = new QVBoxLayout(m_mainView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The title band: the disclosure and the title with the count.
    m_bandeau = new KLImageView(m_mainView);
    m_bandeau->setObjectName(QStringLiteral("imageBandeau"));
    if (showTitleBackground)
        m_bandeau->setBandeauImage(QStringLiteral("BandeauClair.png"));
    auto *band = new QHBoxLayout(m_bandeau);
    band->setContentsMargins(4, 2, 4, 2);
    band->setSpacing(4);
    m_disclosure = new QToolButton(m_bandeau);
    m_disclosure->setObjectName(QStringLiteral("disclosure"));
    m_disclosure->setCheckable(true);
    m_disclosure->setAutoRaise(true);
    m_title = new QLabel(m_bandeau);
    m_title->setObjectName(QStringLiteral("bStrBandeau"));
    band->addWidget(m_disclosure);
    band->addWidget(m_title, 1);
    // The button has already flipped when clicked arrives, so setDisclosure only adds the matching
    // arrow here. Connecting to clicked rather than toggled keeps setDisclosure, which calls
    // setChecked, from coming back through this lambda.
    connect(m_disclosure, &QToolButton::clicked, this, [this](bool on) {
        setDisclosure(on);
        m_liste->expandCollapse(on);
    });
    layout->addWidget(m_bandeau);

    // The table of links.
    m_table = new KLTableView(m_mainView);
    m_table->setObjectName(QStringLiteral("tableViewTemoins"));
    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels({ loc("KLLOC_TEMOINS_COLONNE_NOM"), loc("KLLOC_TEMOINS_COLONNE_ROLE"),
        loc("KLLOC_TEMOINS_COLONNE_AGE") });
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(ColumnNom, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(ColumnRole, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(ColumnAge, QHeaderView::ResizeToContents);
    m_table->setDelegate(this);
    m_table->setAutoHeightResize(true);
    m_table->setMaxRows(kMaxVisibleRows);
    m_table->setVuePrincipale(m_mainView);
    // The selection model is created by setModel, so this connection must follow it; giving the
    // table another model would leave it attached to the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLTemoinsController::tableSelectionChanged);
    // The double-clicked row only tells editTemoin whether a row was hit; the link it opens is the
    // selected one.
    connect(m_table, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &index) { m_liste->editTemoin(true, index.isValid() ? index.row() : -1); });
    layout->addWidget(m_table);

    // The button bar.
    m_buttonBar = new QWidget(m_mainView);
    m_buttonBar->setObjectName(QStringLiteral("buttonBar"));
    m_table->setBandeauInferieur(m_buttonBar);
    auto *bar = new QHBoxLayout(m_buttonBar);
    bar->setContentsMargins(0, 2, 0, 2);
    bar->setSpacing(4);
    const auto button = [this, bar](const char *name, const char *tip) {
        auto *made = new QPushButton(m_buttonBar);
        made->setObjectName(QLatin1String(name));
        made->setToolTip(loc(tip));
        bar->addWidget(made);
        return made;
    };
    m_btnAdd = button("btnAddTemoin", "KLLOC_TEMOINS_AJOUTER");
    m_btnAdd->setIcon(QIcon(QStringLiteral(":/data/Images/Ajouter.png")));
    m_btnRemove = button("btnRemoveTemoin", "KLLOC_TEMOINS_SUPPRIMER");
    m_btnRemove->setIcon(QIcon(QStringLiteral(":/data/Images/supprimer.png")));
    m_btnEdit = button("btnEditTemoin", "KLLOC_TEMOINS_MODIFIER");
    m_btnEdit->setText(loc("KLLOC_TEMOINS_BOUTON_MODIFIER"));
    m_btnNavigate = button("btnNavigate", "KLLOC_TEMOINS_ALLER");
    m_btnNavigate->setText(loc("KLLOC_TEMOINS_BOUTON_ALLER"));
    bar->addStretch(1);
    // m_liste is still null while the layout is built; the lambdas read it at the click, once the
    // constructor has set it.
    connect(m_btnAdd, &QPushButton::clicked, this, [this] { m_liste->addTemoin(); });
    connect(m_btnRemove, &QPushButton::clicked, this, [this] { m_liste->removeTemoin(); });
    connect(m_btnEdit, &QPushButton::clicked, this, [this] { m_liste->editTemoin(); });
    connect(m_btnNavigate, &QPushButton::clicked, this, [this] { m_liste->navigate(); });
    layout->addWidget(m_buttonBar);

    m_table->awakeFromNib();
}

// Reports the table's selection to the list, -1 standing for none. Selection is limited to one
// row, so the first is the only one. Changes made by reloadRows and selectRow are skipped, as the
// list already holds the index it wants.
void KLTemoinsController::tableSelectionChanged()
{
    if (m_selecting)
        return;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    m_liste->tableViewSelectionDidChange(rows.isEmpty() ? -1 : rows.first().row());
}

// --- KLTemoinsListeView ------------------------------------------------------------------

void KLTemoinsController::reloadRows()
{
    const QList<KLLienIndividu> &rows = m_liste->arrTemoins();
    // Removing a selected row emits selectionChanged. Without the flag, a reload with row 2
    // selected would report -1 and the list would lose its index before it could select row 2
    // again. The table is left without a selection, which the caller restores with selectRow.
    m_selecting = true;
    m_model->removeRows(0, m_model->rowCount());
    for (const KLLienIndividu &lien : rows) {
        // Starts as three null slots, so each item is placed by its column's enum value. appendRow
        // gives the items to the model, which then deletes them.
        QList<QStandardItem *> items(ColumnCount);
        items[ColumnNom] = new QStandardItem(lien.bStrNomPrenoms());
        items[ColumnRole] = new QStandardItem(lien.strType());
        items[ColumnAge] = new QStandardItem(lien.age());
        items[ColumnNom]->setToolTip(lien.commentaire());
        m_model->appendRow(items);
    }
    m_selecting = false;
    m_table->refreshAutosize();
}

void KLTemoinsController::selectRow(int row)
{
    m_selecting = true;
    // The range is that of the table's model, so new rows have to be loaded before one of them can
    // be selected.
    if (row < 0 || row >= m_model->rowCount()) {
        m_table->clearSelection();
    } else {
        m_table->selectRow(row);
        m_table->scrollTo(m_model->index(row, 0));
    }
    m_selecting = false;
}

void KLTemoinsController::focusTable()
{
    m_table->setFocus(Qt::OtherFocusReason);
}

void KLTemoinsController::setBandeau(const QString &text)
{
    m_title->setText(text);
}

void KLTemoinsController::setDisclosure(bool on)
{
    m_disclosure->setChecked(on);
    m_disclosure->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
}

void KLTemoinsController::showListe(bool show)
{
    m_table->setHidesList(!show);
    m_table->setVisible(show);
    m_buttonBar->setVisible(show);
}

void KLTemoinsController::setButtonsEnabled(bool add, bool remove, bool edit, bool navigate)
{
    m_btnAdd->setEnabled(add);
    m_btnRemove->setEnabled(remove);
    m_btnEdit->setEnabled(edit);
    m_btnNavigate->setEnabled(navigate);
}

// KLTemoinsListe::openTemoinWindow uses the answer to choose between the first and the second
// modal level.
bool KLTemoinsController::isInModalWindow() const
{
    return m_mainView && KLFauxModal::isModalWindow(m_mainView->window());
}

// --- KLTableViewDelegate ------------------------------------------------------------------

void KLTemoinsController::didClickInTableView(KLTableView *table, KLCellPosition cell)
{
    (void)table;
    // The row needs no test here: didClickInRow ignores one that is not in the list.
    m_liste->didClickInRow(cell.row);
}

std::optional<QMenu *> KLTemoinsController::tableViewMenuForRow(KLTableView *table, int row)
{
    const qint64 person = m_liste->menuPersonForRow(row);
    MyDocument *document = m_liste->mainDocument();
    // menuPersonForRow gives 0 when the row has no menu. The result is then an optional that holds
    // a null menu, not an empty optional.
    if (person < 1 || !document)
        return nullptr;
    // One row menu is kept at a time. If the previous one has already been destroyed, the QPointer
    // is null and nothing is deleted.
    delete m_rowMenu.data();
    m_rowMenu = MyDocumentNavigationMenuBuilder::menuNavigation(*document, person, false, false, table);
    return m_rowMenu.data();
}
