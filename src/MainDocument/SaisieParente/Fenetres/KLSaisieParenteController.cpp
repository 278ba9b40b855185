/*
 * Runs the family entry panel, which shows the centre person's identity fields and the tables of
 * parents, spouses and children. A family load from the navigation is read into m_contenu, passed
 * to the table models and then drawn. Typing, clicks, keys and drops go the other way, to helper
 * objects that write to the document or create rows. They share one state record, m_etat, which
 * says what is being edited, created or loaded. The constructor builds helpers, then widgets, then
 * loads the family. After invalidate() the panel's entry points do nothing, though the widgets may
 * live on.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/Fenetres/MyDocumentEntryFields.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteCommandesWiring.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteDelegate.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteDropAdapter.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteHosts.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteLayoutAdapter.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParentePopUpCells.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteClavier.h"
#include "MainDocument/SaisieParente/KLSaisieParenteCommandes.h"
#include "MainDocument/SaisieParente/KLSaisieParenteDrop.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEcriture.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEdition.h"
#include "MainDocument/SaisieParente/KLSaisieParenteLignes.h"
#include "MainDocument/SaisieParente/KLSaisieParenteMenus.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace Champ = KLSaisieParenteChamps;
namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;

namespace
{

// The integer value of each entry is its slot in m_models, m_delegates and in the outlets' arrays
// of tables and buttons. Loops written with t from 0 to 2 and loops over this list must therefore
// reach the same tables.
constexpr Table kTables[3] = { Table::parents, Table::conjoints, Table::enfants };

// setUp watches these four keys. The first two also choose the kind shown for a birth or death
// that has no stored event, in showTypeEvent.
const QString kDefaultNaissance = QStringLiteral("KLPrefsDefaultEventNaissance");
const QString kDefaultDeces = QStringLiteral("KLPrefsDefaultEventDeces");
const QString kDefaultUnion = QStringLiteral("KLPrefsDefaultEventUnion");
const QString kFontSizeListes = QStringLiteral("KLAppFontSizeListes");

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Items are appended in the order of the keys, and their position is the value itself:
// fillIdentity selects an item by the person's number, and the chosen index goes straight to the
// setter. Reordering a list would change the meaning of values already stored.
void fillWithKeys(QComboBox *pop, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        pop->addItem(text(key));
}

// Each column's width, never narrower than its title in the header's font;
// the first names take the width left.
void fitColumnsToTitles(KLSaisieParenteTableView *view, const KLSaisieParenteTableModel &tableModel)
{
    QHeaderView *header = view->horizontalHeader();
    // Room for the header's own margin on both sides of the title, plus two pixels.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    const QStringList &colonnes = tableModel.colonnes();
    for (int c = 0; c < colonnes.size(); ++c) {
        const QString &colonne = colonnes.at(c);
        // The base width, 90 when no test below matches. The first match wins, so the narrow
        // button, check and pop-up columns are settled before the tests on the start of the name,
        // which also take in longer column names beginning the same way.
        int width = 90;
        if (KLSaisieParenteTableModel::isButtonColumn(colonne)
            || KLSaisieParenteTableModel::isCheckColumn(colonne)
            || KLSaisieParenteTableModel::isPopUpColumn(colonne) || colonne == Col::type
            || colonne == Col::ordre || colonne == Col::sexe)
            width = 34;
        else if (colonne == Col::separatorUnion)
            width = 8;
        else if (colonne.startsWith(Col::prenoms))
            width = 150;
        else if (colonne.startsWith(Col::nom) || colonne.startsWith(Col::lieu))
            width = 110;
        const QString title = tableModel.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // The title can only widen the column. With a base of 34, a title of 60 pixels and margins
        // of 10, the column gets 70; with a title of 20 it stays at 34. An untitled column keeps
        // its base width.
        if (!title.isEmpty())
            width = std::max(width, header->fontMetrics().horizontalAdvance(title) + margins);
        view->setColumnWidth(c, width);
        // This is an exact match, unlike the test by prefix above, so other columns whose names
        // merely begin the same way keep a width the user can drag.
        if (colonne == Col::prenoms)
            header->setSectionResizeMode(c, QHeaderView::Stretch);
    }
}

} // namespace

KLSaisieParenteController::KLSaisieParenteController(MyDocument &document, QWidget *host)
    : m_document(document)
    , m_navigation(document.navigation())
    , m_contenu(std::make_unique<KLSaisieParenteContenu>(&document, m_etat))
    , m_outlets(SaisieParente(host))
{
    // Each adapter is built before the helper that receives it by reference, and m_ecriture before
    // m_edition and m_drop, which both write through it. Moving a line up past what it
    // dereferences would use an empty pointer.
    m_lignesHost = std::make_unique<KLSaisieParenteLignesAdapter>(*this);
    m_editionHost = std::make_unique<KLSaisieParenteEditionAdapter>(*this);
    m_ecriture = std::make_unique<KLSaisieParenteEcriture>(document, m_etat, *m_editionHost);
    m_edition = std::make_unique<KLSaisieParenteEdition>(document, m_etat, *m_editionHost, *m_ecriture);
    m_lignes = std::make_unique<KLSaisieParenteLignes>(document, m_etat, *m_lignesHost, *this);
    m_clavierHost = std::make_unique<KLSaisieParenteClavierAdapter>(*this);
    m_clavier = std::make_unique<KLSaisieParenteClavier>(document, m_etat, *m_clavierHost);
    m_commandesHost = std::make_unique<KLSaisieParenteCommandesAdapter>(*this);
    m_commandes = std::make_unique<KLSaisieParenteCommandes>(document, m_etat, *m_commandesHost);
    m_menus = std::make_unique<KLSaisieParenteMenus>(document, m_etat);
    m_dropHost = std::make_unique<KLSaisieParenteDropAdapter>(*this);
    m_drop = std::make_unique<KLSaisieParenteDrop>(document, m_etat, *m_dropHost, *m_ecriture);
    // Links each field's name, as the editing knows it, to its widget. The wiring, the focus
    // handling and the search by name or widget all go through this list, so it must be filled
    // before setUp. A field left out would be shown but its typing would go nowhere.
    m_fields = {
        { Champ::prefixe, m_outlets.textFieldPrefixe },
        { Champ::nom, m_outlets.textFieldNom },
        { Champ::suffixe, m_outlets.textFieldSuffixe },
        { Champ::prenoms, m_outlets.textFieldPrenoms },
        { Champ::sexe, m_outlets.textFieldSexe },
        { Champ::surnom, m_outlets.textFieldSurnom },
        { Champ::profession, m_outlets.textFieldProfession },
        { Champ::titre, m_outlets.textFieldTitre },
        { Champ::numero, m_outlets.textFieldNumeroUtilisateur },
        { Champ::naisDate, m_outlets.textFieldNaisDate },
        { Champ::naisLieu, m_outlets.textFieldNaisLieu },
        { Champ::decesDate, m_outlets.textFieldDecesDate },
        { Champ::decesLieu, m_outlets.textFieldDecesLieu },
    };
    // The first load comes last because reloadData uses the models and m_layout, which setUp
    // creates.
    setUp();
    pcDidChange();
}

// Callbacks are cut first and the models detached afterwards, while the model objects still exist
// to be compared with.
KLSaisieParenteController::~KLSaisieParenteController()
{
    invalidate();
    // A table left on a model that is gone resets itself on a later turn
    // of the event loop, with a selection that has no model any more.
    for (int t = 0; t < 3; ++t) {
        // The comparison leaves alone a table that has been given another model in the meantime.
        if (m_modelViews[t] && m_modelViews[t]->model() == m_models[t].get())
            m_modelViews[t]->setModel(nullptr);
    }
}

MyDocumentEntryFields *KLSaisieParenteController::entryFields() const
{
    return m_entryFields;
}

KLSaisieParenteTableView *KLSaisieParenteController::tableView(Table table) const
{
    const int t = int(table);
    // A value outside 0 to 2 gives null instead of reading past the array. Callers that take the
    // table from m_etat, such as reloadData, have to test the result.
    return t >= 0 && t < 3 ? m_outlets.tables[t] : nullptr;
}

KLSaisieParenteTableModel *KLSaisieParenteController::model(Table table) const
{
    const int t = int(table);
    return t >= 0 && t < 3 ? m_models[t].get() : nullptr;
}

// --- Set-up --------------------------------------------------------------------------

void KLSaisieParenteController::setUp()
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // Connections are gathered in m_connections and notification tokens in m_tokens, since
    // invalidate can only cut what was recorded there. A new observer that calls the panel should
    // be added to one of them.
    for (const QString &key : { kDefaultNaissance, kDefaultDeces, kDefaultUnion, kFontSizeListes }) {
        m_connections << defaults.observeKey(
            key, this, [this, key](const QVariant &) { defaultsChanged(key); });
    }
    // What the rows show may change with the file, a setting or the font
    // size; the next showing of the tab reads them again then.
    m_connections << connect(&defaults, &KLUserDefaults::valueChanged, this, [this] { m_aJour = false; });
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    for (const QString &name : { QString(KLDatabaseHasChanged), QString(KLTaillePoliceChanged) }) {
        // The one notice ignored here is one that names another document's URL. A notice without a
        // URL, such as a change that concerns the whole application, marks the panel as out of
        // date too.
        m_tokens << center.addObserver(this, name, nullptr, [this](const KLNotification &n) {
            if (!isOtherDocument(n) || !n.userInfo.contains(KLDOCUMENT_URL))
                m_aJour = false;
        });
    }
    m_tokens << center.addObserver(this, KLSelectionUnionHasChanged, nullptr,
        [this](const KLNotification &n) { selectionUnionChanged(n); });
    m_tokens << center.addObserver(this, KLSelectionEnfantHasChanged, nullptr,
        [this](const KLNotification &n) { selectionEnfantChanged(n); });
    if (m_navigation) {
        // The change of person only raises a flag. The reading waits for noyauLoaded, where
        // noyauDidLoad uses the flag to tell a new person from a fresh load of the same family.
        m_connections << connect(m_navigation, &KLIndiNavigation::indiCentralChanged, this,
            [this](qint64) { m_pcChanged = true; });
        m_connections << connect(m_navigation, &KLIndiNavigation::noyauLoaded, this, [this] {
            // Another tab shown: the tab reads the family when it comes back.
            if (hiddenInShownWindow()) {
                // m_pcChanged keeps its value while the tab is hidden, so several moves made
                // elsewhere cost a single read in becomeActiveTab.
                m_reloadPending = true;
                return;
            }
            noyauDidLoad();
        });
    }

    // The identity area.
    m_outlets.textFieldSexe->setText(QStringLiteral("?"));
    fillWithKeys(m_outlets.popSignature,
        { "KLLOC_PREFS_SIGNATURE_INCONNUE", "KLLOC_PREFS_SIGNATURE_OUI", "KLLOC_PREFS_SIGNATURE_NON" });
    // The items have indexes 0 to 7 in this order, so a stored filiation of 5 shows
    // KLLOC_FILIATION_ADOPTE.
    fillWithKeys(m_outlets.popFiliation,
        { "KLLOC_FILIATION_LEGITIME", "KLLOC_FILIATION_NATUREL", "KLLOC_FILIATION_RECONNU",
            "KLLOC_FILIATION_LEGITIME2", "KLLOC_FILIATION_TROUVE", "KLLOC_FILIATION_ADOPTE",
            "KLLOC_FILIATION_ADULTERIN", "KLLOC_FILIATION_MORTNE" });
    // The order of these choices must agree with the menu indexes that KLEvenement gives for an
    // event type, because showTypeEvent selects the item by that index.
    m_outlets.popTypeNaissance->addItems(KLSaisieParenteContenu::choixTypes(Col::typeEventNaissance));
    m_outlets.popTypeDeces->addItems(KLSaisieParenteContenu::choixTypes(Col::typeEventDeces));
    // The first names and the profession have the entry formatters and the
    // inner buttons of the person-entry tab.
    m_entryFields = new MyDocumentEntryFields(
        m_document, m_outlets.textFieldPrenoms, m_outlets.textFieldProfession, this);
    m_entryFields->installFormatters();

    // The media strip: its controller fills the host when there is one.
    m_media = KLDocumentSubsystemFactory::current().createMediaViewer(
        m_document, 0, m_outlets.saisieZOZMediaViewer);
    if (m_media)
        m_media->changeDragTypes({ QStringLiteral("KLDragMedias"), QStringLiteral("text/uri-list") });

    // The tables come before the resize filter and the wiring. A resize of the family area makes
    // positionneVuesWithAnimationDebut read each table's model, and setUpWiring puts its callbacks
    // on the models and delegates made here.
    for (Table table : kTables)
        setUpTable(table);
    // A wider or narrower family area may show or hide the tables' scroll bars.
    m_outlets.vueParente->installEventFilter(this);
    // The display options, the layout and the fold of the parents box.
    m_layout = std::make_unique<KLSaisieParenteLayoutAdapter>(*this);
    setUpWiring();
}

void KLSaisieParenteController::setUpTable(Table table)
{
    const int t = int(table);
    KLSaisieParenteTableView *view = m_outlets.tables[t];
    m_models[t] = std::make_unique<KLSaisieParenteTableModel>(table, *m_contenu);
    KLSaisieParenteTableModel *tableModel = m_models[t].get();
    // The model has no view of its own to ask: it learns the selected row, the focus and the
    // edited cell through this callback, which reads them afresh from the widget at each call.
    tableModel->setVueSource([this, table] { return vueOf(table); });
    tableModel->setToolTipSource([this, table](int row, const QString &colonne) {
        return m_invalidated ? QString() : m_menus->toolTip(table, row, colonne, selectedRow(table));
    });
    m_delegates[t] = new KLSaisieParenteDelegate(view);
    // The handler looks m_buttons up when a button is pressed, not now. It is still empty at this
    // point, and setButtonHandler can replace it later without touching the delegates.
    m_delegates[t]->setButtonHandler(
        [this, table](KLSaisieParenteAction action, int row, const QString &colonne) {
            if (m_buttons)
                m_buttons(table, action, row, colonne);
        });
    // The model has to be set before the connections to selectionModel() below, because a Qt view
    // makes a new selection model each time it is given a model.
    view->setModel(tableModel);
    m_modelViews[t] = view;
    view->setItemDelegate(m_delegates[t]);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click goes through the rows (the first column opens the
    // row's person).
    view->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    view->setMinRows(1);
    // With the minimum of 1, an empty table still keeps the height of one row. The parents table
    // is sized for at most two rows, the others for up to 100.
    view->setMaxRows(table == Table::parents ? 2 : 100);
    view->setBandeauInferieur(m_outlets.buttonBars[t]);
    // The table's height is fitted to its rows in positionneVuesWithAnimationDebut, so the
    // scrolling is left to the area around it.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setCustomHighlightOnExternalMouseDrag(true);
    view->followListFontSize();
    // A false answer keeps the cell closed. The same call also records in m_etat which cell is
    // about to be edited, so it has effects beyond the permission.
    view->setWillEdit([this, table](const QModelIndex &index) { return willEdit(table, index); });
    QHeaderView *header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(18);
    // Runs once the model and the Interactive mode are set: the titles come from the model, and
    // the stretch given to the first names column would be undone by a later change of mode for
    // the whole header.
    fitColumnsToTitles(view, *tableModel);
    // A new list font size widens the columns its titles then need.
    KLUserDefaults::standardUserDefaults().observeKey(QStringLiteral("KLAppFontSizeListes"), view,
        [view, tableModel](const QVariant &) { fitColumnsToTitles(view, *tableModel); });
    // Selections made by the user and by selectRow both arrive here. The handler tells a reload
    // apart by m_etat.isLoadingData.
    m_connections << connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this, table] { selectionChanged(table); });
    m_connections << connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [tableModel] { tableModel->rafraichirBoutons(); });
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_connections << connect(view, &QWidget::customContextMenuRequested, this,
        [this, table](const QPoint &position) { contextMenu(table, position); });
}

// --- Lifecycle -------------------------------------------------------------------------

void KLSaisieParenteController::invalidate()
{
    // A second call returns at once, which lets the destructor call this even when the panel was
    // closed earlier.
    if (m_invalidated)
        return;
    // Raised before anything is taken down, so a callback set off by the steps below already finds
    // the panel closed.
    m_invalidated = true;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    for (KLNotificationCenter::Token token : std::as_const(m_tokens))
        KLNotificationCenter::defaultCenter().removeObserver(token);
    m_tokens.clear();
    // The widgets may outlive the panel: they call nothing of it any more.
    for (int t = 0; t < 3; ++t) {
        // These callbacks hold a pointer to the panel or reach its helpers, and the widgets would
        // go on calling them. Empty functions replace them, on the models as well as on the views
        // and delegates.
        KLSaisieParenteTableView *view = m_outlets.tables[t];
        view->setShouldEndEditing({});
        view->setWillEdit({});
        view->setDidEndEditing({});
        view->setLeaveByTab({});
        m_delegates[t]->setButtonHandler({});
        m_delegates[t]->setEditorCreated({});
        m_models[t]->setEcriture({});
        m_models[t]->setVueSource({});
        m_models[t]->setToolTipSource({});
    }
    // Focus events on these fields would otherwise still be sent to an object that is about to go.
    for (const auto &[name, widget] : std::as_const(m_fields))
        widget->removeEventFilter(this);
    m_outlets.popTypeNaissance->removeEventFilter(this);
    m_outlets.popTypeDeces->removeEventFilter(this);
    // Their formatters and buttons go too.
    delete m_entryFields;
    if (m_media)
        m_media->invalidate();
    m_dropHost->uninstall();
    m_layout->invalidate();
    if (m_commandesWiring)
        m_commandesWiring->close();
    if (m_popUpCells)
        m_popUpCells->close();
}

void KLSaisieParenteController::becomeActiveTab()
{
    if (m_invalidated)
        return;
    // A load missed while the tab was hidden comes first. noyauDidLoad clears the flag and reads
    // everything, so the lighter paths below are not needed then.
    if (m_reloadPending) {
        noyauDidLoad();
        return;
    }
    m_etat.showRubriquesMasquees = false;
    // Typing begun in an identity field or an open cell forces a reload even when the data is up
    // to date. m_fieldBegun stands for the fields and isEditing() for the tables.
    bool editing = m_fieldBegun;
    for (const KLSaisieParenteTableView *view : m_outlets.tables)
        editing = editing || view->isEditing();
    if (!m_aJour || editing) {
        reloadData();
        return;
    }
    // Nothing changed since the last reload (a move made while the tab was
    // hidden is read above): the rows and the identity stand as they are;
    // the hidden items are hidden again.
    m_layout->reloaded();
    positionneVuesWithAnimationDebut(false);
    updateInterface();
}

bool KLSaisieParenteController::hiddenInShownWindow() const
{
    // A window not shown yet does not count as hidden, so a load that comes before the window
    // opens is read at once. Only a visible window showing something else puts the reading off.
    const QWidget *area = m_outlets.vueParente;
    return area && area->window()->isVisible() && !area->isVisible();
}

void KLSaisieParenteController::noyauDidLoad()
{
    // Both flags are cleared before the reload. A change of person signalled while it runs then
    // raises the flag anew instead of being wiped out at the end.
    m_reloadPending = false;
    const bool changed = m_pcChanged;
    m_pcChanged = false;
    if (changed)
        pcDidChange();
    else
        reloadData();
}

void KLSaisieParenteController::pcDidChange()
{
    if (m_invalidated)
        return;
    m_etat.showRubriquesMasquees = false;
    // The strip follows the panel's person.
    if (m_media)
        m_media->setProprietaire(
            m_navigation && m_navigation->indiCentral() ? m_navigation->indiCentral()->codeID() : 0);
    // The reload fills the identity and the tables for the new person. The layout has to exist by
    // now.
    reloadData();
    // A text box keeps its last character format when it is emptied. The reset makes the first
    // words typed for this person start in the default format, not in that of the previous text.
    if (m_outlets.textViewNote->toPlainText().isEmpty())
        m_outlets.textViewNote->setCurrentCharFormat(QTextCharFormat());
}

void KLSaisieParenteController::positionneVuesWithAnimationDebut(bool animate)
{
    // Each table shows all its rows (at least one), the family area scrolls.
    for (KLSaisieParenteTableView *view : m_outlets.tables) {
        // The count is held between the table's limits, so 0 rows gives 1. With a header of 24
        // pixels, 3 rows of 20 and a frame of 1, the height is 24 + 60 + 2 = 86.
        const int rows = std::clamp(view->model()->rowCount(), int(view->minRows()), int(view->maxRows()));
        int height = view->horizontalHeader()->sizeHint().height()
            + rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth();
        // Columns wider than the visible part bring up a horizontal scroll bar, which would cover
        // the last row. Its height is added: 86 becomes 100 with a bar of 14.
        if (view->horizontalHeader()->length() > view->viewport()->width())
            height += view->horizontalScrollBar()->sizeHint().height();
        view->setFixedHeight(height);
    }
    // The resize filter is installed before m_layout is made, so a resize between the two finds no
    // layout yet.
    if (m_layout)
        m_layout->layout(animate);
}

bool KLSaisieParenteController::eventFilter(QObject *watched, QEvent *event)
{
    // A filter still installed after invalidate, such as the one on the family area, passes its
    // events on untouched.
    if (m_invalidated)
        return QObject::eventFilter(watched, event);
    if (watched == m_outlets.vueParente && event->type() == QEvent::Resize)
        positionneVuesWithAnimationDebut(false);
    if (watched == m_outlets.popTypeNaissance || watched == m_outlets.popTypeDeces) {
        // The wheel over a closed kind pop-up scrolls the panel and chooses
        // nothing: each step would retype the main event.
        if (event->type() == QEvent::Wheel) {
            // Both lines are needed. Returning true keeps the wheel from the pop-up, and ignore()
            // lets Qt offer the event to the parent widget, which can then scroll.
            event->ignore();
            return true;
        }
        // The item shown before a click or a key chooses another.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
            m_commandes->popUpWillOpen(static_cast<QComboBox *>(watched)->currentIndex());
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // A field is looked up by its widget, and at most one matches. The event then goes on to
        // the base class, so the field still gets its own focus handling.
        for (const auto &[name, widget] : std::as_const(m_fields)) {
            if (widget != watched)
                continue;
            if (event->type() == QEvent::FocusIn)
                fieldFocusIn(widget);
            else
                fieldFocusOut(widget);
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool KLSaisieParenteController::endEditionAndCreationIfNeeded(bool *editing)
{
    // A closed panel reports that no edit was in progress and answers false. The caller may pass
    // null when it does not want to know about the edit.
    if (m_invalidated) {
        if (editing)
            *editing = false;
        return false;
    }
    return m_lignes->endEditionAndCreationIfNeeded(editing);
}

// The one gate for the row operations without arguments: each public method below names the
// operation, and nothing reaches m_lignes once the panel is closed.
void KLSaisieParenteController::toRows(void (KLSaisieParenteLignes::*call)())
{
    if (!m_invalidated)
        (m_lignes.get()->*call)();
}

void KLSaisieParenteController::ajoutLigneUnion()
{
    toRows(&KLSaisieParenteLignes::ajoutLigneUnion);
}

void KLSaisieParenteController::ajoutLigneEnfant()
{
    toRows(&KLSaisieParenteLignes::ajoutLigneEnfant);
}

void KLSaisieParenteController::ajoutPere()
{
    toRows(&KLSaisieParenteLignes::ajoutPere);
}

void KLSaisieParenteController::ajoutMere()
{
    toRows(&KLSaisieParenteLignes::ajoutMere);
}

void KLSaisieParenteController::documentDidCreateEnfant()
{
    toRows(&KLSaisieParenteLignes::documentDidCreateEnfant);
}

void KLSaisieParenteController::removePere()
{
    toRows(&KLSaisieParenteLignes::removePere);
}

void KLSaisieParenteController::removeMere()
{
    toRows(&KLSaisieParenteLignes::removeMere);
}

void KLSaisieParenteController::retourSaisieFlash(qint64 codeID)
{
    if (!m_invalidated)
        m_lignes->retourSaisieFlash(codeID);
}

void KLSaisieParenteController::willUndo()
{
    toRows(&KLSaisieParenteLignes::willUndo);
}

bool KLSaisieParenteController::windowKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const QWidget *focus = QApplication::focusWidget();
    // The key counts only if it was meant for the panel's window. With no focused widget the
    // active window is compared instead, so a key pressed in a dialog over the panel stays out.
    // True is also the answer when the panel leaves the key alone.
    const QWidget *window = m_outlets.root->window();
    if (m_invalidated || !m_outlets.root->isVisible() || !m_document.isOngletSaisieGRPSelected()
        || (focus ? focus->window() : QApplication::activeWindow()) != window)
        return true;
    return transfertKeydown(key, modifiers);
}

bool KLSaisieParenteController::transfertKeydown(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_invalidated)
        return true;
    return m_clavier->transfertKeydown(key, modifiers);
}

// --- Reload ----------------------------------------------------------------------------

void KLSaisieParenteController::fillEvent(bool naissance)
{
    // The caller must have checked that there is a navigation with a centre person, as
    // fillIdentity does: both are used here without a test.
    std::optional<KLIndividu> centre = m_navigation->indiCentral();
    const std::optional<KLEvenement> event
        = naissance ? centre->mainEventNaissance() : centre->mainEventDeces();
    KLTextField *date = naissance ? m_outlets.textFieldNaisDate : m_outlets.textFieldDecesDate;
    KLTextField *lieu = naissance ? m_outlets.textFieldNaisLieu : m_outlets.textFieldDecesLieu;
    showTypeEvent(naissance, event);
    // An event without a positive identifier is treated as absent, and date, place and tooltip are
    // emptied so that nothing of the previous person remains. A stored event whose place code is 0
    // keeps its date and shows an empty place.
    if (event && event->codeID() > 0) {
        date->setText(event->strDateLongueWithComment());
        const KLLieu place(event->codeLieu(), &m_document);
        lieu->setText(event->codeLieu() > 0 ? place.strLieuWithFormat(4, 0) : QString());
        lieu->setToolTip(event->codeLieu() > 0 ? place.strLieuComplet() : QString());
    } else {
        date->clear();
        lieu->clear();
        lieu->setToolTip(QString());
    }
}

void KLSaisieParenteController::showTypeEvent(bool naissance, const std::optional<KLEvenement> &event)
{
    QComboBox *pop = naissance ? m_outlets.popTypeNaissance : m_outlets.popTypeDeces;
    // Selecting an item in code does not emit activated, the signal setUpWiring listens to, so
    // showing a kind writes nothing to the file. Without a stored event the item comes from the
    // user's setting for births or deaths.
    if (event && event->codeID() > 0)
        pop->setCurrentIndex(
            int(naissance ? KLEvenement::indexMenuEvenementsMajeursNaissanceByType(event->eventType())
                          : KLEvenement::indexMenuEvenementsMajeursDecesByType(event->eventType())));
    else
        pop->setCurrentIndex(
            KLSaisieParenteContenu::defaultEventIndex(naissance ? kDefaultNaissance : kDefaultDeces, 2));
}

void KLSaisieParenteController::showTypeEventFromFile(bool naissance)
{
    const qint64 centreID
        = m_navigation && m_navigation->indiCentral() ? m_navigation->indiCentral()->codeID() : 0;
    // With no centre person, or one not yet saved, there is no record to read and the pop-up stays
    // as it is.
    if (centreID < 1)
        return;
    // Read afresh: a refused change left the file as it was.
    KLIndividu centre(centreID, &m_document);
    showTypeEvent(naissance, naissance ? centre.mainEventNaissance() : centre.mainEventDeces());
}

void KLSaisieParenteController::fillIdentity()
{
    // The fields are left as they stand when there is no centre person. This test also covers the
    // two fillEvent calls at the end.
    if (!m_navigation || !m_navigation->indiCentral())
        return;
    const KLIndividu &centre = *m_navigation->indiCentral();
    const std::pair<KLTextField *, QString> fields[] = {
        { m_outlets.textFieldPrefixe, centre.prefixe() },
        { m_outlets.textFieldNom, centre.strNom() },
        { m_outlets.textFieldSuffixe, centre.suffixe() },
        { m_outlets.textFieldPrenoms, centre.prenoms() },
        { m_outlets.textFieldSexe, KLIndividu::stringBySexe(centre.sexe()) },
        { m_outlets.textFieldSurnom, centre.surnom() },
        { m_outlets.textFieldProfession, centre.profession() },
        { m_outlets.textFieldTitre, centre.titre() },
        { m_outlets.textFieldNumeroUtilisateur, centre.numero() },
    };
    for (const auto &[field, value] : fields) {
        // The field being typed into keeps what is typed.
        if (!field->hasFocus())
            field->setText(value);
    }
    // The clamp keeps an unexpected stored number inside the list: with three items, 7 shows the
    // last one and -1 the first. Only the display is affected, and nothing is written back.
    m_outlets.popSignature->setCurrentIndex(
        std::clamp(centre.signature(), 0, m_outlets.popSignature->count() - 1));
    m_outlets.popFiliation->setCurrentIndex(
        std::clamp(centre.filiation(), 0, m_outlets.popFiliation->count() - 1));
    fillEvent(true);
    fillEvent(false);
}

void KLSaisieParenteController::reloadData()
{
    if (m_invalidated)
        return;
    // While this is set, selectionChanged does not pass selections on to m_clavier, and willEdit
    // does not start a parent's row. A return added before the flag is cleared near the end would
    // leave both switched off.
    m_etat.isLoadingData = true;
    // Marked up to date before the reading, so a change notified while it runs marks the panel as
    // stale again.
    m_aJour = true;
    fillIdentity();

    // The cell being edited, and the record of its row.
    const Table table = m_etat.currentTable;
    KLSaisieParenteTableView *view = tableView(table);
    int row = -1;
    int column = -1;
    qint64 recordID = 0;
    std::optional<QString> typed;
    // An edit whose value is being written ends with this reload.
    if (view && view->isEditing() && !view->isCommitting()) {
        // Row, column, identifier and text are all taken now, since the reload may move the row
        // and destroy the editor. The identifier stays 0 if m_contenu has no line there, and typed
        // stays empty if the editor is not a line edit.
        row = view->editedRow();
        column = view->editedColumn();
        if (const KLSaisieParenteContenu::Ligne *line = m_contenu->ligne(table, row))
            recordID = line->codeID;
        if (auto *line = qobject_cast<QLineEdit *>(view->editor()))
            typed = line->text();
        // The editor goes with the reload: its loss of focus ends nothing.
        if (QWidget *editor = view->editor())
            editor->removeEventFilter(m_delegates[int(table)]);
    }

    // m_contenu is read before the models are touched. Until they are refreshed, they still hold
    // the old row count, which the comparison below relies on.
    m_contenu->reload(m_navigation);
    // Item 0 is always present, then one item for each union, numbered from 1. With two spouses
    // the list is "0", "1 " and the first name shown, "2 " and the second, so a position in the
    // list equals the union's number.
    QStringList lits { QStringLiteral("0") };
    if (m_navigation) {
        for (qsizetype i = 0; i < m_navigation->unions().size(); ++i)
            lits << QString::number(i + 1) + QStringLiteral(" ")
                    + m_navigation->unions().at(i).conjoint().strNomPrenoms();
    }
    for (Table each : kTables) {
        KLSaisieParenteTableModel *tableModel = model(each);
        KLSaisieParenteTableView *shown = tableView(each);
        // Compared before setChoixLits replaces the old list. The answer matters for the
        // children's table alone, which is read again whole when the unions it offers have
        // changed.
        const bool sameLits = tableModel->choixLits() == lits;
        tableModel->setChoixLits(lits);
        // The same rows: only those that changed are drawn again, and the
        // table keeps its selection and layout. A table whose cell is being
        // edited (not written) is read again whole, its edit resumed below.
        const std::optional<QList<int>> changed = m_contenu->lignesChangees(each);
        // The light path needs all of these: a known list of changed rows, unchanged union choices
        // for the children, the same number of rows and no open edit. If one fails, the whole
        // table is read again, which drops its editor.
        if (changed && (sameLits || each != Table::enfants)
            && tableModel->rowCount() == m_contenu->nombreLignes(each)
            && !(shown->isEditing() && !shown->isCommitting()))
            tableModel->rafraichirLignes(*changed);
        else
            tableModel->recharger();
    }

    if (view && row >= 0 && column >= 0) {
        int again = -1;
        // The row being created stays where it is; a saved child or spouse
        // is followed by its identifier.
        if (table == Table::parents || m_contenu->isRowInCreation(table, row))
            again = row;
        else
            again = m_contenu->rowOfPerson(table, recordID);
        // If the child edited in row 2 now stands in row 0, rowOfPerson gave 0, and the selection
        // and the editor follow it there. When the person has left the table, nothing is reopened.
        if (again >= 0 && again < model(table)->rowCount()) {
            if (selectedRow(table) != again)
                selectRow(table, again);
            // This passes through willEdit with the loading flag still set, so reopening the
            // surname of a missing parent does not start that parent's row a second time.
            if (editCell(table, again, model(table)->colonnes().at(column)) && typed) {
                if (auto *line = qobject_cast<QLineEdit *>(view->editor())) {
                    line->setText(*typed);
                    line->selectAll();
                }
            }
        }
    }
    m_layout->reloaded();
    positionneVuesWithAnimationDebut(false);
    // Cleared only after the tables are filled, the edit resumed and the heights set, so that
    // selections made along the way are not taken for the user's.
    m_etat.isLoadingData = false;
    updateInterface();
}

// --- Window operations -------------------------------------------------------------------

KLSaisieParenteVue KLSaisieParenteController::vueOf(Table table) const
{
    KLSaisieParenteVue vue;
    KLSaisieParenteTableView *view = tableView(table);
    if (!view)
        return vue;
    vue.ligneSelectionnee = selectedRow(table);
    // An open editor is a widget of its own and takes the focus from the table, so either of them
    // counts as the table being focused.
    vue.focalisee = view->hasFocus() || (view->editor() && view->editor()->hasFocus());
    vue.ligneEditee = view->editedRow();
    // Without an open cell the column is negative and must not be used as an index. The column
    // name then stays empty.
    if (view->editedColumn() >= 0)
        vue.colonneEditee = model(table)->colonnes().at(view->editedColumn());
    return vue;
}

int KLSaisieParenteController::selectedRow(Table table) const
{
    KLSaisieParenteTableView *view = tableView(table);
    // A table without a model has no selection model, and is treated like a table without a
    // selected row.
    if (!view || !view->selectionModel())
        return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void KLSaisieParenteController::selectRow(Table table, int row)
{
    KLSaisieParenteTableView *view = tableView(table);
    if (!view)
        return;
    // A row outside the table, -1 included, clears the selection instead of leaving the old one.
    if (row < 0 || row >= view->model()->rowCount()) {
        view->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex first = view->model()->index(row, 0);
    // Sets the current cell as well as the selection, so both handlers connected in setUpTable may
    // run before this returns.
    view->selectionModel()->setCurrentIndex(
        first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool KLSaisieParenteController::editCell(Table table, int row, const QString &colonne)
{
    KLSaisieParenteTableView *view = tableView(table);
    KLSaisieParenteTableModel *tableModel = model(table);
    if (!view || !tableModel)
        return false;
    const int column = tableModel->columnOf(colonne);
    if (column < 0 || row < 0 || row >= tableModel->rowCount())
        return false;
    const QModelIndex index = tableModel->index(row, column);
    view->setCurrentIndex(index);
    // Success means that the editor is still open on return. willEdit can refuse the cell, and an
    // editor that did not stay up counts as a failure, so callers can rely on view->editor() after
    // true.
    if (!view->startEditing(index) || !view->isEditing())
        return false;
    // The whole value is selected, so the first key typed replaces it.
    if (auto *line = qobject_cast<QLineEdit *>(view->editor()))
        line->selectAll();
    return true;
}

bool KLSaisieParenteController::willEdit(Table table, const QModelIndex &index)
{
    // value() gives an empty name for a column out of range, where at() would stop the program.
    const QString colonne = model(table)->colonnes().value(index.column());
    const KLSaisieParenteEditable editable = m_contenu->editable(table, index.row(), colonne);
    if (!editable.editable)
        return false;
    // Some cells can be edited without making their table the current one. The row, the column and
    // the starting text are recorded in either case.
    if (editable.devientCourante)
        m_etat.currentTable = table;
    m_etat.currentEditedRow = index.row();
    m_etat.currentEditedColumn = colonne;
    m_etat.strBeginEditing = index.data(Qt::EditRole).toString();
    // Typing into the missing parent's surname starts that parent's row
    // (not an edit that a reload resumes); the row opens the cell itself.
    if (m_etat.isLoadingData)
        return true;
    if (editable.creerPere)
        m_lignes->ajoutPere();
    else if (editable.creerMere)
        m_lignes->ajoutMere();
    return true;
}

bool KLSaisieParenteController::endEditing(bool *editing)
{
    // The pointer is optional. It tells whether an editor was open, while the result tells whether
    // all of them closed: an open cell that refuses to end gives true in *editing and false as the
    // result.
    if (editing)
        *editing = false;
    for (int t = 0; t < 3; ++t) {
        KLSaisieParenteTableView *view = m_outlets.tables[t];
        QWidget *editor = view->editor();
        if (!editor)
            continue;
        if (editing)
            *editing = true;
        // As the editor's own end: the value is committed, the panel may refuse.
        emit m_delegates[t]->commitData(editor);
        // The value is committed before the close is requested, otherwise the editor would go with
        // its text unsaved. If the table is still editing afterwards the end was refused, and the
        // remaining tables are not tried.
        emit m_delegates[t]->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        if (view->isEditing())
            return false;
    }
    return true;
}

void KLSaisieParenteController::updateInterface()
{
    m_layout->updateButtons();
}

void KLSaisieParenteController::postNotificationDatabaseChanged()
{
    // The URL lets other documents' panels ignore the notice. This panel receives it as well,
    // through the observer set in setUp, and so reads again the next time its tab is shown.
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, m_document.fileURL() } });
}

// --- Selections ----------------------------------------------------------------------------

void KLSaisieParenteController::selectionChanged(Table table)
{
    for (const auto &tableModel : m_models)
        tableModel->rafraichirBoutons();
    // A selection moved by a reload is not the user's choice, so it must not finish a row being
    // created or change the navigation's selection.
    if (m_etat.isLoadingData) {
        updateInterface();
        return;
    }
    // Selecting another row finishes the row being created; a spouse or a
    // child becomes the navigation's selection.
    m_clavier->tableViewSelectionDidChange(table);
    // Read after m_clavier has handled the selection, because that step may have moved the
    // navigation to another child. Without a navigation the index is -1.
    if (table == Table::enfants)
        m_contenu->setIndexOfSelectedChild(m_navigation ? m_navigation->indexOfSelectedChild() : -1);
    updateInterface();
}

bool KLSaisieParenteController::isOtherDocument(const KLNotification &notification) const
{
    return notification.documentURL() != m_document.fileURL();
}

void KLSaisieParenteController::selectionUnionChanged(const KLNotification &notification)
{
    // While a union or a child is being created, a notice must not take the selection away from
    // the new row.
    if (m_invalidated || isOtherDocument(notification) || !m_navigation || m_etat.creationUnionEnCours
        || m_etat.creationEnfantEnCours)
        return;
    // Rows are those the table shows: a notice that comes while the
    // navigation reloads finds the rows of the last reload.
    const int row = m_contenu->rowOfUnion(notification.userInfo.value(QStringLiteral("CodeID")).toLongLong());
    // A row beyond the stored unions is not selected. The test against the selected row also ends
    // the circle in which a selection changes the navigation and the navigation's notice comes
    // back here.
    if (row < 0 || row >= m_contenu->nombreUnions() || row == selectedRow(Table::conjoints))
        return;
    // The flag surrounds the call only, since the selection handlers run before selectRow returns.
    // It marks the change as coming from the navigation, not from the user.
    m_etat.isChangingUnionSelectionByKVC = true;
    selectRow(Table::conjoints, row);
    m_etat.isChangingUnionSelectionByKVC = false;
    updateInterface();
}

void KLSaisieParenteController::selectionEnfantChanged(const KLNotification &notification)
{
    if (m_invalidated || isOtherDocument(notification) || !m_navigation || m_etat.creationUnionEnCours
        || m_etat.creationEnfantEnCours)
        return;
    KLSaisieParenteTableView *view = tableView(Table::enfants);
    // Taken before endEditing closes the editor, because the column is needed at the end to reopen
    // the edit.
    const int editedColumn = view->editedColumn();
    const int row = m_contenu->rowOfPerson(
        Table::enfants, notification.userInfo.value(QStringLiteral("CodeID")).toLongLong());
    // Done before the early returns below: the index must follow the navigation even when the
    // right row is already selected.
    m_contenu->setIndexOfSelectedChild(m_navigation->indexOfSelectedChild());
    if (row < 0 || row >= m_contenu->nombreEnfants() || row == selectedRow(Table::enfants))
        return;
    // If the open cell refuses to end, the selection stays on its row and what was typed is kept.
    if (editedColumn >= 0 && !endEditing())
        return;
    m_etat.isChangingEnfantSelectionByKVC = true;
    selectRow(Table::enfants, row);
    m_etat.isChangingEnfantSelectionByKVC = false;
    updateInterface();
    // The edit moves along with the selection. An edit in column 3 of row 1, followed by a notice
    // for the child in row 2, ends and reopens in column 3 of row 2.
    if (editedColumn >= 0)
        editCell(Table::enfants, row, model(Table::enfants)->colonnes().at(editedColumn));
}

void KLSaisieParenteController::defaultsChanged(const QString &key)
{
    if (m_invalidated)
        return;
    // A new font size changes the row heights but none of the data, so the tables are only
    // resized. The columns have their own observer in setUpTable. The default event kinds need a
    // full reload, since they are shown for people without such an event.
    if (key == kFontSizeListes) {
        positionneVuesWithAnimationDebut(false);
        return;
    }
    reloadData();
}

// --- Wiring of the widgets to the rows and the editing ------------------------------------------

void KLSaisieParenteController::setUpWiring()
{
    // An empty function asks each setter for its standard behaviour, which sends the call to
    // m_ecriture, m_edition or runButton.
    setEcriture({});
    setShouldEndEditing({});
    setButtonHandler({});
    for (Table table : kTables) {
        const int t = int(table);
        KLSaisieParenteTableView *view = m_outlets.tables[t];
        // After the table wrote the cell's value: the place chosen for it is used up then.
        view->setDidEndEditing([this, table] {
            if (!m_invalidated)
                m_edition->controlTextDidEndEditing(table);
        });
        m_delegates[t]->setEditorCreated([this, table](QWidget *editor, const QModelIndex &index) {
            cellEditorCreated(table, editor);
            // Once the editor is up: moving into a new child's spouse
            // columns makes the child first.
            const int row = index.row();
            // Row and column are copied as numbers. A QModelIndex is only good for immediate use,
            // and a reload may happen before the delayed call runs.
            const int column = index.column();
            QTimer::singleShot(0, this, [this, table, row, column] {
                if (!m_invalidated)
                    m_clavier->cellDidTakeFocus(table, row, column);
            });
        });
        m_connections << connect(
            view, &QAbstractItemView::doubleClicked, this, [this, table](const QModelIndex &index) {
                m_lignes->doubleClic(table, index.row(), index.column());
            });
        // A click on a person's row shows that person in the summary.
        m_connections << connect(
            view, &QAbstractItemView::clicked, this, [this, table](const QModelIndex &index) {
                if (!m_invalidated)
                    m_clavier->didClickInTableView(table, index.row(), index.column());
            });
        // The number beside each button is the case that buttonClicked acts on, so the two lists
        // must be changed together.
        const std::pair<QAbstractButton *, int> buttons[] = {
            { m_outlets.btnAdd[t], 0 },
            { m_outlets.btnSuppr[t], 1 },
            { m_outlets.btnEdit[t], 2 },
            { m_outlets.btnToPC[t], 3 },
        };
        for (const auto &[button, which] : buttons) {
            m_connections << connect(button, &QAbstractButton::clicked, this,
                [this, table, which = which] { buttonClicked(table, which); });
        }
    }
    m_connections << connect(m_outlets.btnConjointEnfant, &QAbstractButton::clicked, this, [this] {
        if (!m_invalidated)
            m_lignes->addConjointEnfant();
    });
    // textEdited comes only from the user's typing, not from setText, so fillIdentity can refill
    // these fields without starting an edit.
    for (const auto &[name, widget] : std::as_const(m_fields)) {
        widget->installEventFilter(this);
        m_connections << connect(
            widget, &QLineEdit::textEdited, this, [this, widget = widget] { fieldEdited(widget); });
    }
    // The kind of the centre person's birth and death, as chosen.
    for (QComboBox *pop : { m_outlets.popTypeNaissance, m_outlets.popTypeDeces }) {
        pop->installEventFilter(this);
        const bool deces = pop == m_outlets.popTypeDeces;
        m_connections << connect(pop, &QComboBox::activated, this, [this, deces](int index) {
            if (m_invalidated)
                return;
            m_commandes->changeTypeEvent(deces, index);
            // Tested again because the command may have led to the panel being closed. The pop-up
            // is then set from the file, so a refused choice goes back to the stored kind. The
            // argument is reversed: the function expects true for a birth.
            if (!m_invalidated)
                showTypeEventFromFile(!deces);
        });
    }
    // The signature and the filiation are the centre person's as chosen.
    const std::pair<QComboBox *, KLResult<void> (KLIndividu::*)(int)> pops[] = {
        { m_outlets.popSignature, &KLIndividu::setBSignatureSave },
        { m_outlets.popFiliation, &KLIndividu::setBFiliationSave },
    };
    for (const auto &[pop, setter] : pops) {
        m_connections << connect(pop, &QComboBox::activated, this, [this, setter = setter](int index) {
            if (m_invalidated || !m_navigation || !m_navigation->indiCentral()
                || m_navigation->indiCentral()->codeID() < 1)
                return;
            // The setter is a member pointer applied to this record, with the item's position as
            // the value. Other panels are told only when the save succeeded.
            KLIndividu centre = *m_navigation->indiCentral();
            if ((centre.*setter)(index).ok())
                postNotificationDatabaseChanged();
        });
    }
    m_connections << connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *old, QWidget *now) { focusChanged(old, now); });
    // Tab out of a table goes along the chain of the tables that have rows,
    // then to the surname field.
    for (Table table : kTables) {
        tableView(table)->setLeaveByTab([this, table](bool backwards) {
            if (m_invalidated || backwards)
                return false;
            // Worked out at each Tab, since rows may have been added or removed since the last
            // one.
            const KLSaisieParenteTabChain chain = KLSaisieParenteClavier::tabChain(
                model(Table::enfants)->rowCount() > 0, model(Table::conjoints)->rowCount() > 0);
            const QString next = table == Table::parents ? chain.parents
                : table == Table::conjoints              ? chain.conjoints
                                                         : chain.enfants;
            // The chain gives object names, so the target widgets must bear exactly these names
            // under the root. An unknown name, or a widget that is hidden or disabled, makes the
            // answer false and moves nothing.
            auto *target = next.isEmpty() ? nullptr : m_outlets.root->findChild<QWidget *>(next);
            if (!target || !target->isVisible() || !target->isEnabled())
                return false;
            target->setFocus(Qt::TabFocusReason);
            return true;
        });
    }
    // No QObject parent is given because the unique_ptr already owns the object. With a parent as
    // well, it would have two owners.
    m_commandesWiring = std::make_unique<KLSaisieParenteCommandesWiring>(m_outlets, *m_commandes, nullptr);
    // The new-spouse item of a child's spouses acts as the child's spouse button.
    m_popUpCells = std::make_unique<KLSaisieParentePopUpCells>(*this, *m_menus, [this](int row) {
        if (!m_invalidated && m_buttons)
            m_buttons(Table::enfants, KLSaisieParenteAction::addConjointEnfant, row, Col::nombreUnions);
    });
    // Rows dragged out of the tables, drags over the tables and the identity area.
    m_dropHost->install();
}

void KLSaisieParenteController::editNote()
{
    if (!m_invalidated)
        m_commandes->editNote();
}

void KLSaisieParenteController::setEcriture(KLSaisieParenteTableModel::Ecriture ecriture)
{
    if (!ecriture) {
        ecriture = [this](Table table, int row, const QString &colonne, const QVariant &value) {
            if (m_invalidated)
                return false;
            // The model passes table, row, column and value, while setObjectValue expects the
            // value second and the row last. True tells the model that the write was taken, and
            // false comes only from a closed panel.
            m_ecriture->setObjectValue(table, value, colonne, row);
            return true;
        };
    }
    for (const auto &tableModel : m_models)
        tableModel->setEcriture(ecriture);
}

void KLSaisieParenteController::setShouldEndEditing(std::function<bool(Table)> shouldEnd)
{
    // A closed panel answers true, so an editor still open can close instead of waiting for an
    // agreement that will not come.
    if (!shouldEnd) {
        shouldEnd = [this](Table table) {
            if (m_invalidated)
                return true;
            return m_edition->textCellShouldEndEditing(table);
        };
    }
    for (Table table : kTables)
        tableView(table)->setShouldEndEditing([shouldEnd, table] { return shouldEnd(table); });
}

void KLSaisieParenteController::setButtonHandler(
    std::function<void(Table, KLSaisieParenteAction, int, const QString &)> handler)
{
    // Both the tables' delegates and the spouse pop-up cells call m_buttons, so a handler given
    // here replaces the behaviour for both.
    if (!handler) {
        handler = [this](Table table, KLSaisieParenteAction action, int row, const QString &colonne) {
            runButton(table, action, row, colonne);
        };
    }
    m_buttons = std::move(handler);
}

void KLSaisieParenteController::runButton(
    Table table, KLSaisieParenteAction action, int row, const QString &colonne)
{
    if (m_invalidated)
        return;
    // The button acts on its own row.
    if (row >= 0 && selectedRow(table) != row)
        selectRow(table, row);
    switch (action) {
    case KLSaisieParenteAction::aucune:
        break;
    case KLSaisieParenteAction::openMenuPrenomUsuel:
        openMenuPrenomUsuel(table, row, colonne);
        break;
    case KLSaisieParenteAction::openSaisieFlash:
        m_lignes->openSaisieFlash();
        break;
    case KLSaisieParenteAction::navigateParentToSaisieIndi:
        m_lignes->navigateParentToSaisieIndi();
        break;
    case KLSaisieParenteAction::navigateConjointToSaisieIndi:
        m_lignes->navigateConjointToSaisieIndi();
        break;
    case KLSaisieParenteAction::navigateEnfantToSaisieIndi:
        m_lignes->navigateEnfantToSaisieIndi();
        break;
    case KLSaisieParenteAction::navigateConjointEnfantToSaisieIndi:
        m_lignes->navigateConjointEnfantToSaisieIndi();
        break;
    case KLSaisieParenteAction::addConjointEnfant:
        m_lignes->addConjointEnfantValidatingPrevious();
        break;
    }
}

void KLSaisieParenteController::buttonClicked(Table table, int which)
{
    if (m_invalidated)
        return;
    // The numbers are those given to the buttons in setUpWiring: 0 adds, 1 removes, 2 opens the
    // person's entry, and the remaining one makes the person the centre.
    switch (which) {
    case 0:
        if (table == Table::parents)
            m_lignes->addParent();
        else if (table == Table::conjoints)
            m_lignes->addUnion();
        else
            m_lignes->addEnfant();
        break;
    case 1:
        if (table == Table::parents)
            m_lignes->removeParent();
        else if (table == Table::conjoints)
            m_lignes->removeUnion();
        else
            m_lignes->removeEnfant();
        break;
    case 2:
        if (table == Table::parents)
            m_lignes->navigateParentToSaisieIndi();
        else if (table == Table::conjoints)
            m_lignes->navigateConjointToSaisieIndi();
        else
            m_lignes->navigateEnfantToSaisieIndi();
        break;
    default:
        // The edit in progress ends first; a refusal keeps the centre person.
        m_commandes->navigateToPC(table);
        break;
    }
}

KLSaisieParenteTable KLSaisieParenteController::tableHolding(const QWidget *widget) const
{
    for (Table table : kTables) {
        const QWidget *view = tableView(table);
        // A cell's editor lies inside the table, so focus in the editor counts as focus in the
        // table. A null widget belongs to none.
        if (widget && (widget == view || view->isAncestorOf(widget)))
            return table;
    }
    return Table::aucune;
}

void KLSaisieParenteController::focusChanged(QWidget *old, QWidget *now)
{
    // The window losing the focus as a whole (an alert over it, another
    // window) finishes nothing.
    if (m_invalidated || !now || now->window() != m_outlets.root->window())
        return;
    const Table left = tableHolding(old);
    // Moves between a table and its own editor are ignored, and so is focus that comes from
    // elsewhere than a table.
    if (left == Table::aucune || left == tableHolding(now))
        return;
    // The focus left a table: its editor closes first, then its new row ends.
    QTimer::singleShot(0, this, [this, left] {
        // The focus is looked up again when the delayed call runs. If it has returned to the same
        // table by then, the row being created goes on.
        if (!m_invalidated && tableHolding(QApplication::focusWidget()) != left)
            m_clavier->tableViewLostFocus(left);
    });
}

void KLSaisieParenteController::contextMenu(Table table, const QPoint &position)
{
    if (m_invalidated)
        return;
    KLSaisieParenteTableView *view = tableView(table);
    // For a scrolling widget Qt gives this position relative to the viewport, which is why it can
    // go straight to indexAt and is later mapped through the viewport. A click below the last row
    // finds no cell and opens no menu.
    const QModelIndex index = view->indexAt(position);
    if (!index.isValid())
        return;
    // The menu is the row's: the row is selected alone first.
    if (selectedRow(table) != index.row())
        selectRow(table, index.row());
    const std::optional<KLMenuDescription> description = m_menus->menuForRow(table, index.row());
    if (!description)
        return;
    QMenu *menu = MyDocumentNavigationMenuBuilder::menuForDescription(m_document, *description, view);
    // popup() returns at once while the menu stays open, so the menu cannot be a local object. A
    // new one is made for each request and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(view->viewport()->mapToGlobal(position));
}

void KLSaisieParenteController::openMenuPrenomUsuel(Table table, int row, const QString &colonne)
{
    KLSaisieParenteTableView *view = tableView(table);
    KLSaisieParenteTableModel *tableModel = model(table);
    // The row may come from a button drawn before a reload, so it is checked against the present
    // number of rows.
    if (m_invalidated || !view || row < 0 || row >= tableModel->rowCount())
        return;
    if (selectedRow(table) != row)
        selectRow(table, row);
    // The menu is that of the table whose button was pressed.
    m_etat.currentTable = table;
    // Tells the menu whose first names are meant: 1 for the column of the child's spouse, 0 for
    // any other column.
    const int tag = colonne == Col::prenomsConjoint ? 1 : 0;
    const QString typed
        = tableModel->index(row, tableModel->columnOf(Col::prenoms)).data(Qt::EditRole).toString();
    const KLMenuDescription description = m_menus->menuPrenomUsuel(row, tag, typed);
    if (description.isEmpty())
        return;
    QMenu *menu = KLDescribedMenu::menuForDescription(description, view);
    menu->setObjectName(QStringLiteral("menuPrenomUsuel"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The description is copied into the handler because the menu is used after this method has
    // returned.
    connect(menu, &QMenu::triggered, this, [this, description](QAction *action) {
        if (m_invalidated)
            return;
        // The action carries the item's tag only. The description is searched for the item with
        // that tag to find its title, and the first match is the one used.
        const int chosen = action->data().toInt();
        for (const KLMenuItemDescription &item : description) {
            if (item.kind == KLMenuItemDescription::Kind::Item && item.tag == chosen) {
                m_menus->didSelectPrenomUsuel(chosen, item.title);
                return;
            }
        }
    });
    // An unknown column gives -1, which is raised to 0, so the menu then opens under the row's
    // first cell.
    const QRect rect = view->visualRect(tableModel->index(row, std::max(0, tableModel->columnOf(colonne))));
    menu->popup(view->viewport()->mapToGlobal(rect.bottomLeft()));
}

void KLSaisieParenteController::cellEditorCreated(Table table, QWidget *editor)
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    // The flag is shared because the handler keeps it from one key to the next, and each new
    // editor gets its own. Typing "Jean" gives one begin followed by four changes.
    auto begun = std::make_shared<bool>(false);
    connect(line, &QLineEdit::textEdited, this, [this, table, begun] {
        if (m_invalidated)
            return;
        if (!*begun) {
            *begun = true;
            m_edition->controlTextDidBeginEditing(table);
        }
        m_edition->controlTextDidChange(table);
    });
}

KLTextField *KLSaisieParenteController::field(const QString &name) const
{
    for (const auto &[fieldName, widget] : m_fields) {
        if (fieldName == name)
            return widget;
    }
    return nullptr;
}

KLListeCompletionController *KLSaisieParenteController::completionList() const
{
    // A window of another class, a window without a controller, or a controller with another kind
    // of completion object each lead to null, which callers must expect.
    auto *window = qobject_cast<KLWindow *>(m_outlets.root->window());
    KLWindowController *controller = window ? window->winController() : nullptr;
    return controller ? dynamic_cast<KLListeCompletionController *>(controller->completionsController())
                      : nullptr;
}

void KLSaisieParenteController::completionDidChangeField(QObject *sender, qint64 idSelectedElt)
{
    if (m_invalidated)
        return;
    // The sender is recognised by its address alone, first among the tables, then among the
    // identity fields. A choice made for another widget is ignored.
    for (Table table : kTables) {
        if (sender == tableView(table)) {
            m_edition->completionDidChangeField(table, idSelectedElt);
            return;
        }
    }
    for (const auto &[name, widget] : std::as_const(m_fields)) {
        if (sender == widget) {
            m_edition->completionDidChangeField(name, idSelectedElt);
            return;
        }
    }
}

QString KLSaisieParenteController::fieldName(const KLTextField *widget) const
{
    for (const auto &[name, candidate] : m_fields) {
        if (candidate == widget)
            return name;
    }
    return QString();
}

void KLSaisieParenteController::fieldFocusIn(KLTextField *widget)
{
    const QString name = fieldName(widget);
    // Back into a field whose end was refused: its edit goes on.
    if (name == m_etat.currentEditedField)
        return;
    m_etat.currentEditedField = name;
    // The text on arrival is what writeField later compares with. After a refused end, the return
    // above keeps the first text and not the rejected one.
    m_fieldTextBefore = widget->text();
    m_fieldBegun = false;
    m_edition->didBecomeFirstResponder(name);
}

void KLSaisieParenteController::fieldEdited(KLTextField *widget)
{
    if (m_invalidated)
        return;
    const QString name = fieldName(widget);
    // The editing is told of the beginning once, at the first key, and receives the text from
    // before that key. Simply passing through a field begins nothing.
    if (!m_fieldBegun) {
        m_fieldBegun = true;
        m_edition->controlTextDidBeginEditing(name, m_fieldTextBefore);
    }
    m_edition->controlTextDidChange(name);
}

void KLSaisieParenteController::fieldFocusOut(KLTextField *widget)
{
    const QString name = fieldName(widget);
    // Losing the focus of a field that is not the recorded one ends nothing.
    if (name != m_etat.currentEditedField)
        return;
    // Nothing was typed, so there is nothing to check or save, and the field is simply forgotten.
    if (!m_fieldBegun) {
        m_etat.currentEditedField.clear();
        return;
    }
    if (!m_edition->controlTextShouldEndEditing(name)) {
        // The field keeps the focus and what was typed.
        m_edition->controlDidNotEndEditing(name);
        // The focus is already on its way to another widget, so taking it back has to wait for the
        // next turn of the event loop. With the field as context, the call is dropped if the field
        // is destroyed first.
        QTimer::singleShot(0, widget, [widget] { widget->setFocus(); });
        return;
    }
    // First names and professions end composed and styled, as in the
    // person-entry tab.
    if (const std::optional<KLAttributedString> finished = MyDocumentEntryFields::finishedValue(widget))
        widget->setAttributedStringValue(*finished);
    // The old text is copied and the state cleared before the calls below. They can set off a
    // reload or bring another field into use, which must not find this edit still open.
    const QString before = m_fieldTextBefore;
    m_etat.currentEditedField.clear();
    m_fieldBegun = false;
    m_edition->controlTextDidEndEditing(name);
    writeField(name, before, widget->text());
}

void KLSaisieParenteController::writeField(const QString &name, const QString &before, const QString &text)
{
    // First names, dates and places are the editing's own saves.
    using Setter = KLResult<void> (KLIndividu::*)(const QString &);
    // Each field is paired with the setter that saves it. A name without an entry here, such as a
    // date or a place, passes through this method without a write.
    static const std::pair<QLatin1String, Setter> setters[] = {
        { Champ::prefixe, &KLIndividu::setBPrefixeSave },
        { Champ::nom, &KLIndividu::setBNomSave },
        { Champ::suffixe, &KLIndividu::setBSuffixeSave },
        { Champ::sexe, &KLIndividu::setBSexeSave },
        { Champ::surnom, &KLIndividu::setBSurnomSave },
        { Champ::profession, &KLIndividu::setBProfessionSave },
        { Champ::titre, &KLIndividu::setBTitreSave },
        { Champ::numero, &KLIndividu::setBNumeroSave },
    };
    // A difference in surrounding blanks alone is no change: "Martin" turned into "Martin " saves
    // nothing. When the text does differ, it is passed on as typed, blanks included.
    if (KLStringCat::stringByTrimmingWhiteSpace(before) == KLStringCat::stringByTrimmingWhiteSpace(text))
        return;
    if (!m_navigation || !m_navigation->indiCentral() || m_navigation->indiCentral()->codeID() < 1)
        return;
    for (const auto &[fieldName, setter] : setters) {
        if (fieldName != name)
            continue;
        KLIndividu centre = *m_navigation->indiCentral();
        // A failed save is alerted by the record, and the field shows the
        // stored value again at the next reload.
        if ((centre.*setter)(text).ok())
            postNotificationDatabaseChanged();
        return;
    }
}
