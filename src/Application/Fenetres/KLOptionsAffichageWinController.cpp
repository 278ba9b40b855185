/*
 * Builds and runs the sheet of display check boxes of one owner code. The constructor lays out the
 * controls and then fills them from a model made for that code. The static opener makes a sheet,
 * ties its deletion to its closing and hands it to the method that places it and picks the
 * fake-modal level. The table only borrows the model, which the controller owns, so the model is
 * detached from the table on teardown.
 */
#include "Application/Fenetres/KLOptionsAffichageWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Application/KLOptionsAffichage.h"
#include "Application/KLOptionsAffichageModel.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

KLOptionsAffichageWinController::KLOptionsAffichageWinController(
    KLAppController &appController, int type, QObject *parent)
    : KLWindowController(parent)
    , m_appController(appController)
    , m_type(type)
{
    // The order matters: windowDidLoad uses the window, the title label and the table that
    // buildOptionsAffichage creates.
    buildOptionsAffichage();
    awakeFromNib();
    windowDidLoad();
}

KLOptionsAffichageWinController::~KLOptionsAffichageWinController()
{
    // The view lets go of the model before the model goes.
    if (m_table)
        m_table->setModel(nullptr);
}

KLOptionsAffichageWinController *KLOptionsAffichageWinController::open(
    KLAppController &appController, int type, QWidget *ownerWindow, std::function<void()> done)
{
    // Over a window that waits for an entry, or over one entry dialog
    // inside another, no sheet opens: the user finishes the entry first.
    QWidget *owner = ownerWindow ? ownerWindow->window() : nullptr;
    if (KLFauxModal::fauxModalEnCours()
        && (owner != KLFauxModal::modalWindow() || KLFauxModal::topWindow())) {
        KLFauxModal::saisieEnCours();
        return nullptr;
    }
    auto *sheet = new KLOptionsAffichageWinController(appController, type);
    // This is connected before the slot that runs `done`, yet `done` still finds the sheet alive,
    // because deleteLater waits for the event loop to take over again.
    connect(sheet, &KLWindowController::closed, sheet, &QObject::deleteLater);
    sheet->beginSheetOnWindow(ownerWindow, std::move(done));
    return sheet;
}

void KLOptionsAffichageWinController::buildOptionsAffichage()
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);

    m_labelTitre = new QLabel(content);
    QFont bold = m_labelTitre->font();
    bold.setBold(true);
    m_labelTitre->setFont(bold);

    m_table = new QTableView(content);
    m_table->horizontalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->setShowGrid(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);

    m_closeButton = new QPushButton(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OPTION_AFFICHAGE_FERMER")), content);
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &KLOptionsAffichageWinController::closeSheetOptions);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeButton);

    column->addWidget(m_labelTitre);
    column->addWidget(m_table, 1);
    column->addLayout(buttons);
    win->setCentralWidget(content);
    // A first size only: windowDidLoad keeps this width and replaces the height when the owner
    // code has one of its own.
    win->setFixedSize(kLayoutWidth, kLayoutHeight);
    setWindow(win);
}

void KLOptionsAffichageWinController::windowDidLoad()
{
    KLWindow *win = window();
    // The origin and the width stay; an unknown owner keeps the layout's height.
    if (const int height = KLOptionsAffichage::sheetHeightForOwner(m_type); height > 0)
        win->setFixedSize(win->width(), height);
    m_labelTitre->setText(KLStringCat::localizedStringForKey(KLOptionsAffichage::titleKeyForOwner(m_type)));
    m_model = std::make_unique<KLOptionsAffichageModel>(m_appController, m_type);
    m_table->setModel(m_model.get());
    // The keyboard starts on the first item, never on a section title.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->shouldSelectRow(row)) {
            // NoUpdate moves the current row without selecting it. When no row can be selected,
            // the loop ends with no current row set.
            m_table->selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::NoUpdate);
            break;
        }
    }
}

void KLOptionsAffichageWinController::beginSheetOnWindow(QWidget *ownerWindow, std::function<void()> done)
{
    // The callback is kept in m_done and emptied before it is called, so a second closed signal,
    // or one raised from inside the callback, finds nothing to run. An empty callback is skipped.
    m_done = std::move(done);
    connect(this, &KLWindowController::closed, this, [this] {
        if (std::function<void()> finished = std::exchange(m_done, {}))
            finished();
    });
    KLWindow *win = window();
    QWidget *owner = ownerWindow ? ownerWindow->window() : nullptr;
    if (owner) {
        // Dropped from the top of the owner's window, centred on it.
        const QRect area = owner->geometry();
        // An owner at x 100 and 800 wide has its centre at 499; a sheet 320 wide then starts at
        // 499 - 160 = 339. Without an owner the window is not moved here.
        win->move(area.center().x() - win->width() / 2, area.top());
    }
    // The cast gives null for no owner and for a window that is not a KLWindow, and both cases
    // open at the first level.
    auto *ownerKLWindow = qobject_cast<KLWindow *>(owner);
    if (ownerKLWindow && ownerKLWindow->isModalWindow())
        openModalSecondLevelWithOwner(ownerKLWindow);
    else
        openModalFirstLevelWithOwner(owner);
    checkWindowInScreen(win->frameGeometry());
}

void KLOptionsAffichageWinController::closeSheetOptions()
{
    // Every click is stored already: closing saves nothing.
    close();
}

// After this the accessors of the controls answer null, and the destructor's test of m_table finds
// nothing left to detach.
void KLOptionsAffichageWinController::invalidate()
{
    if (m_table)
        m_table->setModel(nullptr);
    m_labelTitre = nullptr;
    m_table = nullptr;
    m_closeButton = nullptr;
}
