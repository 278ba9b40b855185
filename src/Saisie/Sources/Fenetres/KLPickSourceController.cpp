/*
 * Shows a searchable table of sources and hands its owner one of three answers: a chosen
 * identifier, no source, or a request for a new one. The widgets live here, while the model holds
 * the search text, the sort, the rows and the selected row. User actions go to the model, and its
 * searchDone signal brings the table, the counter and the OK button back in line with it. The
 * first search runs once the widgets are built, and the source to preselect is looked for after
 * that search.
 */
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Sources/KLPickSourceModel.h"
#include "Saisie/Sources/KLPickSourceOwner.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

KLPickSourceController::KLPickSourceController(
    MyDocument *document, KLPickSourceOwner *owner, qint64 selectedSource)
    : m_document(document)
    , m_owner(owner)
{
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    // The picker is the fake-modal window: it stays usable.
    window->setNeedsDisablingWhenModal(false);
    setWindow(window);
    // The model comes before the widgets, because building them reads its sort column, sort order
    // and menu state and connects to its signal.
    m_model = new KLPickSourceModel(document, this);
    buildPickSource();
    awakeFromNib();

    // A notification that carries no document address reaches the model as an empty QUrl, so the
    // model is told of the change in both cases.
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
            m_model->databaseChanged(n.userInfo.contains(KLDOCUMENT_URL) ? n.documentURL() : QUrl());
        });
    m_observing = true;

    m_searchField->setFocus();
    // The searchDone connection is already in place here, so this first search can fill the
    // counter and set the OK button.
    m_model->recherche();
    // With 0 nothing is looked up and the focus stays in the search field. With a source to
    // select, the new-source button is hidden even when that source is not found, since hiding it
    // depends on the request and not on the result.
    if (selectedSource > 0) {
        if (m_model->selectSource(selectedSource)) {
            showSelection();
            m_table->setFocus();
        }
        m_newSource->hide();
    }
}

KLPickSourceController::~KLPickSourceController()
{
    // Inside a destructor a virtual call runs this class's own version, whatever class derives
    // from it.
    invalidate();
}

// Can run more than once, for instance on closing and again from the destructor: the flag keeps
// the observer from being removed twice. Once the owner is cleared, OK, Cancel and new source do
// nothing.
void KLPickSourceController::invalidate()
{
    if (m_observing) {
        KLNotificationCenter::defaultCenter().removeObserver(this);
        m_observing = false;
    }
    m_owner = nullptr;
}

// The layout "PickSource".
void KLPickSourceController::buildPickSource()
{
    auto *root = new QWidget(window());
    window()->setCentralWidget(root);
    auto *layout = new QVBoxLayout(root);

    auto *top = new QHBoxLayout;
    m_searchField = new QLineEdit(root);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setPlaceholderText(loc("KLLOC_PICKSOURCE_RECHERCHE"));
    m_searchField->setClearButtonEnabled(true);
    m_searchMenu = new QMenu(root);
    // The position in this array is the item number given to the model, both to run an item and to
    // ask whether it is checked. The order must therefore follow the model's numbering.
    const char *const items[]
        = { "KLLOC_PICKSOURCE_COMMENCE_PAR", "KLLOC_PICKSOURCE_CONTIENT", "KLLOC_PICKSOURCE_NON_UTILISEES" };
    for (int i = 0; i < 3; ++i) {
        if (i == KLPickSourceModel::MenuOnlyNonUsed)
            m_searchMenu->addSeparator();
        QAction *action = m_searchMenu->addAction(loc(items[i]));
        action->setCheckable(true);
        // The number is captured by value because the loop variable is gone when the item is
        // clicked. Qt toggles the check mark itself on a click; searchFieldMenu then resets all
        // the marks from the model.
        connect(action, &QAction::triggered, this, [this, i] { searchFieldMenu(i); });
        m_menuItems << action;
    }
    QAction *menuButton = m_searchField->addAction(
        root->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::LeadingPosition);
    connect(menuButton, &QAction::triggered, this, [this] {
        updateMenu();
        m_searchMenu->popup(m_searchField->mapToGlobal(QPoint(0, m_searchField->height())));
    });
    // Each change of the text starts a search, including a click on the clear button.
    connect(m_searchField, &QLineEdit::textChanged, this, [this] { recherche(); });
    top->addWidget(m_searchField, 1);
    m_counter = new QLabel(root);
    m_counter->setObjectName(QStringLiteral("strXxxOnXxx"));
    top->addWidget(m_counter);
    layout->addLayout(top);

    m_table = new QTableView(root);
    m_table->setObjectName(QStringLiteral("tableViewListeSources"));
    // Setting the model gives the table a new selection model, so the connection to
    // currentRowChanged further down has to come after this line.
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
    m_table->setColumnWidth(KLPickSourceModel::ColumnNote, 26);
    m_table->setColumnWidth(KLPickSourceModel::ColumnMedia, 26);
    m_table->setColumnWidth(KLPickSourceModel::ColumnTitre, 220);
    m_table->setColumnWidth(KLPickSourceModel::ColumnDocument, 150);
    m_table->setColumnWidth(KLPickSourceModel::ColumnAuteur, 130);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumSize(640, 280);
    // The indicator is set again from the model after the click, so the arrow shows the order the
    // model really uses and not the one the header picked by itself.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_model->clickHeader(column);
        m_table->horizontalHeader()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        m_model->selectRow(index.row());
        validateModalWindow();
    });
    // The row comparison stops an echo: when showSelection moves the current row to the model's
    // row, the two are equal and nothing is sent back. An invalid current row, as after a reset of
    // the table, leaves the model's selection alone.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            if (current.isValid() && current.row() != m_model->selectedRow())
                m_model->selectRow(current.row());
        });
    connect(m_model, &KLPickSourceModel::searchDone, this, [this] { showSelection(); });
    layout->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    m_newSource = new QPushButton(loc("KLLOC_PICKSOURCE_NOUVELLE"), root);
    m_newSource->setObjectName(QStringLiteral("btnNewSource"));
    m_cancel = new QPushButton(loc("KLLOC_ANNULER"), root);
    m_ok = new QPushButton(loc("KLLOC_PICKSOURCE_OK"), root);
    m_ok->setDefault(true);
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    buttons->addWidget(m_newSource);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_newSource, &QPushButton::clicked, this, [this] { newSource(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { abortModalWindow(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { validateModalWindow(); });
    updateMenu();
}

// Copies the model's state to the view. Without a selected row the table's selection is left as it
// is, but the button and the counter are still refreshed.
void KLPickSourceController::showSelection()
{
    const int row = m_model->selectedRow();
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, KLPickSourceModel::ColumnTitre);
        m_table->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_table->scrollTo(index);
    }
    // The button follows the number of listed rows, not the selection; validateModalWindow checks
    // the selection itself.
    m_ok->setEnabled(m_model->rowCount() > 0);
    m_counter->setText(m_model->strXxxOnXxx());
}

void KLPickSourceController::updateMenu()
{
    for (int i = 0; i < m_menuItems.size(); ++i)
        m_menuItems.at(i)->setChecked(m_model->isMenuItemChecked(i));
}

void KLPickSourceController::recherche()
{
    m_model->setSearchText(m_searchField->text());
    m_model->recherche();
}

// The typed text goes to the model first, so that the chosen item works on what the field shows.
void KLPickSourceController::searchFieldMenu(int item)
{
    m_model->setSearchText(m_searchField->text());
    m_model->searchFieldMenu(item);
    updateMenu();
}

// The selected row is an index into arraySources. Telling the owner is the last step, because the
// owner may close this picker and schedule its deletion during the call.
void KLPickSourceController::validateModalWindow()
{
    if (m_model->selectedRow() < 0)
        return;
    if (KLPickSourceOwner *owner = m_owner)
        owner->didPickSource(m_model->arraySources().at(m_model->selectedRow()));
}

// The empty optional means cancelled, which keeps it distinct from any identifier.
void KLPickSourceController::abortModalWindow()
{
    if (KLPickSourceOwner *owner = m_owner)
        owner->didPickSource(std::nullopt);
}

// The picker stays open here; the owner decides when to close it and what to open next.
void KLPickSourceController::newSource()
{
    if (KLPickSourceOwner *owner = m_owner)
        owner->didClickNewSource();
}
