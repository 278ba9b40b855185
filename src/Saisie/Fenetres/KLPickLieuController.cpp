/*
 * Builds and drives the place-picker window. The search field and its menu pass their input to the
 * model, the model's searchDone signal brings the selection and the counter back to the widgets,
 * and the buttons answer the owner through its callbacks. The search text, the sort and the
 * selected row live in the model, which the table, the header and the menu follow. The window and
 * the model must therefore exist before the layout is built, and after invalidate() the answers go
 * nowhere.
 */
#include "Saisie/Fenetres/KLPickLieuController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/KLPickLieuModel.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

std::unique_ptr<KLPickLieuWindow> KLPickLieuController::Maker::make(
    MyDocument &document, KLPickLieuOwner &owner, const KLLieu &selectedLieu)
{
    auto *controller = new KLPickLieuController(&document, &owner, selectedLieu);
    controller->window()->show();
    return std::make_unique<KLControllerWindowHandleSecondLevel<KLPickLieuWindow>>(controller);
}

KLPickLieuController::KLPickLieuController(
    MyDocument *document, KLPickLieuOwner *owner, const KLLieu &selectedLieu)
    : m_document(document)
    , m_owner(owner)
{
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    // The picker stays usable while other fake-modal windows are up.
    window->setNeedsDisablingWhenModal(false);
    setWindow(window);
    m_model = new KLPickLieuModel(document, selectedLieu, this);
    buildPickLieu();
    awakeFromNib();

    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
            // A notification without a document URL reaches the model as an empty URL.
            m_model->databaseChanged(n.userInfo.contains(KLDOCUMENT_URL) ? n.documentURL() : QUrl());
        });
    // Lets invalidate() remove the observer once, although it may run on its own and again from
    // the destructor.
    m_observing = true;

    m_searchField->setText(m_model->searchText());
    m_searchField->setFocus();
    // When the model starts with an empty text, setText() above changes nothing and textChanged
    // stays silent, so this explicit call is what fills the list the first time.
    m_model->recherche();
}

KLPickLieuController::~KLPickLieuController()
{
    // The observer's closure reaches the model through this object, so it must be unregistered
    // before the object goes.
    invalidate();
}

void KLPickLieuController::invalidate()
{
    if (m_observing) {
        KLNotificationCenter::defaultCenter().removeObserver(this);
        m_observing = false;
    }
    m_owner = nullptr;
}

// The layout "PickLieu".
void KLPickLieuController::buildPickLieu()
{
    auto *root = new QWidget(window());
    window()->setCentralWidget(root);
    auto *layout = new QVBoxLayout(root);

    m_searchField = new QLineEdit(root);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setPlaceholderText(loc("KLLOC_PICKLIEU_RECHERCHE"));
    m_searchField->setClearButtonEnabled(true);
    m_searchMenu = new QMenu(root);
    // The position in this array is the item number that searchFieldMenu() and isMenuItemChecked()
    // receive: 0 the filter on unused places, 1 the separator, 2 begins-with, 3 contains. The
    // separator is kept in m_menuItems too, so that position and number stay equal.
    const char *const items[] = { "KLLOC_PICKLIEU_NON_UTILISES", nullptr, "KLLOC_PICKLIEU_COMMENCE_PAR",
        "KLLOC_PICKLIEU_CONTIENT" };
    for (int i = 0; i < 4; ++i) {
        QAction *action = items[i] ? m_searchMenu->addAction(loc(items[i])) : m_searchMenu->addSeparator();
        action->setCheckable(items[i] != nullptr);
        connect(action, &QAction::triggered, this, [this, i] { searchFieldMenu(i); });
        m_menuItems << action;
    }
    QAction *menuButton = m_searchField->addAction(
        root->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::LeadingPosition);
    connect(menuButton, &QAction::triggered, this,
        [this] { m_searchMenu->popup(m_searchField->mapToGlobal(QPoint(0, m_searchField->height()))); });
    // textChanged also fires on setText() and on the clear button, so the list follows the text
    // however it changes.
    connect(m_searchField, &QLineEdit::textChanged, this, [this] { recherche(); });
    layout->addWidget(m_searchField);

    m_table = new QTableView(root);
    m_table->setObjectName(QStringLiteral("tableViewListeLieux"));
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
    for (int c = KLPickLieuModel::ColumnNote; c <= KLPickLieuModel::ColumnVariante; ++c)
        m_table->setColumnWidth(c, 22);
    m_table->setColumnWidth(KLPickLieuModel::ColumnVille, 160);
    m_table->setColumnWidth(KLPickLieuModel::ColumnDepartement, 140);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumSize(600, 260);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The model decides the new sort, and the header's arrow is then read back from it.
        m_model->clickHeader(column);
        m_table->horizontalHeader()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // The answer is read from the model, not from the table, so the row must be selected there
        // first.
        m_model->selectRow(index.row());
        validateModalWindow();
    });
    // setModel() gives the table a new selection model, so this connection has to come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            // Comparing the rows ends the round trip: showSelection() moves the current row to the
            // model's own, which comes back here and must not select it again.
            if (current.isValid() && current.row() != m_model->selectedRow())
                m_model->selectRow(current.row());
        });
    connect(m_model, &KLPickLieuModel::searchDone, this, [this] { showSelection(); });
    layout->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    m_newLieu = new QPushButton(loc("KLLOC_PICKLIEU_NOUVEAU"), root);
    m_counter = new QLabel(root);
    m_counter->setObjectName(QStringLiteral("strXxxOnXxx"));
    m_cancel = new QPushButton(loc("KLLOC_PICKLIEU_ANNULER"), root);
    m_ok = new QPushButton(loc("KLLOC_PICKLIEU_OK"), root);
    m_ok->setDefault(true);
    buttons->addWidget(m_newLieu);
    buttons->addWidget(m_counter);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_newLieu, &QPushButton::clicked, this, [this] { newLieu(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { abortModalWindow(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { validateModalWindow(); });
    updateMenu();
}

void KLPickLieuController::showSelection()
{
    const int row = m_model->selectedRow();
    // With no selected row (a negative number) the table keeps its current row, and only the
    // counter is refreshed.
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, KLPickLieuModel::ColumnVille);
        m_table->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_table->scrollTo(index);
    }
    m_counter->setText(m_model->strXxxOnXxx());
}

void KLPickLieuController::updateMenu()
{
    for (int i = 0; i < m_menuItems.size(); ++i)
        m_menuItems.at(i)->setChecked(m_model->isMenuItemChecked(i));
}

void KLPickLieuController::recherche()
{
    m_model->setSearchText(m_searchField->text());
    m_model->recherche();
}

void KLPickLieuController::searchFieldMenu(int item)
{
    // The menu acts on the text as it stands in the field, so the model gets it first.
    m_model->setSearchText(m_searchField->text());
    m_model->searchFieldMenu(item);
    updateMenu();
}

void KLPickLieuController::validateModalWindow()
{
    if (KLPickLieuOwner *owner = m_owner)
        owner->didPickLieu(m_model->leLieu().codeID());
}

void KLPickLieuController::abortModalWindow()
{
    if (KLPickLieuOwner *owner = m_owner)
        owner->didPickLieu(0);
}

void KLPickLieuController::newLieu()
{
    if (KLPickLieuOwner *owner = m_owner)
        owner->didClickNewLieu();
}

void KLPickLieuController::doubleClicListeLieux()
{
    if (window() && window()->focusWidget())
        window()->focusWidget()->clearFocus();
    // One entry window at a time: m_saisieLieu stays set until retourSaisieLieu() takes it.
    if (m_saisieLieu || !m_document || m_model->selectedRow() < 0)
        return;
    KLSaisieLieuWindowMaker *maker = KLSaisieLieuWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    m_saisieLieu = maker->make(*m_document, m_model->leLieu().codeID());
    if (!m_saisieLieu)
        return;
    // The window learns whom to answer and which place it edits before it opens.
    m_saisieLieu->setOriginOwner(this);
    m_saisieLieu->setLeLieu(m_model->leLieu());
    m_saisieLieu->openModalFirstLevel();
    m_saisieLieu->show();
}

void KLPickLieuController::retourSaisieLieu(qint64 codeID)
{
    // Moving the pointer out first makes isSaisieLieuOpen() false during the closing, and a second
    // call finds nothing to close. The window is destroyed when this function ends.
    Q_UNUSED(codeID)
    std::unique_ptr<KLSaisieLieuWindow> window = std::move(m_saisieLieu);
    if (!window)
        return;
    window->closeModalFirstLevel();
    window->close();
}
