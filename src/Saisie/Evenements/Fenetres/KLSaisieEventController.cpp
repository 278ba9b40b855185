/*
 * Runs the panel that lists a person's events and edits the selected one. The model holds the
 * list, the selected row and the current event; a new owner, a selection, an addition, a removal
 * or a reload changes the model first, then affiche1Evenement() shows the result in the fields,
 * note, lists, media strip and map. Edits travel back to the model's current event when their
 * editing ends, so pending text must be saved before the selection moves. m_selecting silences the
 * table's selection signal while the code itself moves the selection. After invalidate() the
 * document pointer is null.
 */
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Dates/KLDate.h"
#include "Dictionnaires/Fenetres/KLLocaliseController.h"
#include "Dictionnaires/Fenetres/KLViewLieu.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLSplitterAutosave.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/Fenetres/KLViewAnimation.h"
#include "Outils/Controls/KLTextFieldRules.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLRtfReader.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEvenementLayout.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventColumnFit.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventDropTarget.h"
#include "Saisie/Evenements/KLSaisieEventLayoutRules.h"
#include "Saisie/Evenements/KLSaisieEventTableModel.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Sources/KLSourceEventCitations.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"
#include "Saisie/TypesEvenements/Fenetres/KLSurchargeEventController.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

} // namespace

// The widgets exist before the body runs, as the initialiser list builds them in host. The body
// then connects them, creates the witness, citation, media and map controllers, and ends by
// showing the state without an event. affiche1Evenement() uses nearly all of these parts, so it
// has to stay last.
KLSaisieEventController::KLSaisieEventController(int typeProprietaire, MyDocument &document, QWidget *host)
    : QObject(nullptr)
    , m_document(&document)
    , m_typeProprietaire(typeProprietaire)
    , m_model(std::make_unique<KLSaisieEventModel>(&document))
    , m_ui(std::make_unique<KLSaisieEvenementUi>(buildSaisieEvenement(host)))
{
    m_view = m_ui->root;
    KLSaisieEvenementUi &ui = *m_ui;

    // The dividers stay where the user left them.
    KLSplitterAutosave::install(ui.splitMain, QStringLiteral("eventsIndiSplitMain"));
    KLSplitterAutosave::install(ui.splitLeft, QStringLiteral("eventsIndiSplitLeft"));

    // The event table.
    m_tableModel = new KLSaisieEventTableModel(*m_model, this);
    // setModel() gives the table a new selection model. The selectionChanged connection further
    // down must therefore come after it, and would be lost if another model were set later.
    ui.tableViewEvents->setModel(m_tableModel);
    ui.tableViewEvents->setDelegate(this);
    ui.tableViewEvents->setCustomHighlightOnExternalMouseDrag(true);
    // The event column takes whatever width the fitted columns leave.
    ui.tableViewEvents->horizontalHeader()->setSectionResizeMode(
        KLSaisieEventModel::ColEvenement, QHeaderView::Stretch);
    // The other columns are as wide as their widest cell, measured once per
    // list.
    m_columnFit = new KLSaisieEventColumnFit(ui.tableViewEvents,
        { int(KLSaisieEventModel::ColNumeroUnion), int(KLSaisieEventModel::ColDate),
            int(KLSaisieEventModel::ColAge), int(KLSaisieEventModel::ColIconData) });
    // Every row's marks are drawn in images of one size.
    QList<QSize> markSizes;
    for (const bool source : { false, true })
        for (const bool personne : { false, true })
            for (const bool media : { false, true })
                markSizes << KLSaisieEventTableModel::iconImage(
                    KLSaisieEventModel::iconNameFor(source, personne, media))
                                 .size();
    // There are eight sizes, one for each mix of the three marks. When all equal the first,
    // count() gives 8 and one row can stand for the column; with one odd size it gives at most 7
    // and the rows are measured as usual.
    if (markSizes.count(markSizes.first()) == markSizes.size())
        m_columnFit->setAlikeColumn(KLSaisieEventModel::ColIconData);
    // Only one row of each distinct cell is measured, from the texts the
    // list's rows show.
    m_columnFit->setDistinctRows([this](int column) { return m_model->rowsOfDistinctCells(column); });
    connect(m_model.get(), &KLSaisieEventModel::listReloaded, m_columnFit, &KLSaisieEventColumnFit::fit);
    connect(
        m_model.get(), &KLSaisieEventModel::currentUnionChanged, m_columnFit, &KLSaisieEventColumnFit::fit);
    // The two connections answer later changes; this call sizes the columns for what the list
    // holds now.
    m_columnFit->fit();
    connect(ui.tableViewEvents->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLSaisieEventController::tableSelectionDidChange);
    connect(ui.tableViewEvents, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            editEventTypeFromListe();
    });

    // The add menus follow the file's types and labels each time they open,
    // their items made again only when those changed.
    m_types = new KLEventTypesController(&document, ui.root, this);
    for (const bool indi : { true, false }) {
        QToolButton *button = indi ? ui.popUpAddEventIndi : ui.popUpAddEventUnion;
        QMenu *menu = m_types->addEventMenu(indi, button);
        // Opening a menu does not finish the editing of a field, so the text typed so far is saved
        // here, before a choice in the menu can change the current event.
        connect(menu, &QMenu::aboutToShow, this, [this, button] { popUpNotification(button); });
        button->setMenu(menu);
    }
    // Union events need a union: the button stays off until setCurrentUnion() receives an id above
    // 0.
    ui.popUpAddEventUnion->setEnabled(false);
    for (QToolButton *button : ui.boutonsMainEvents) {
        // The type is read once and captured, so a later change of the property has no effect on
        // the click. A button without the property would give type 0.
        const qint64 type = button->property("klEventType").toLongLong();
        connect(button, &QToolButton::clicked, this, [this, type] { quickAdd(type); });
    }
    connect(ui.btnRemoveEvent, &QToolButton::clicked, this, &KLSaisieEventController::removeEvent);
    connect(ui.btnOpenNote, &QToolButton::clicked, this, &KLSaisieEventController::editNote);
    // loadCarte() does nothing while another tab is in front, so the map has to be brought up to
    // date at the moment its tab is chosen.
    connect(ui.tabViewEvent, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kOngletCarte)
            loadCarte();
    });

    // The witness list and the citation list, always open, in their tabs.
    m_temoins = std::make_unique<KLTemoinsController>(this, true);
    m_temoins->tableViewTemoins()->setAutoHeightResize(false);
    m_temoins->setTitleBandHidden(true);
    ui.vueTemoins->layout()->addWidget(m_temoins->mainView());
    m_sources = std::make_unique<KLSourceEventController>(this, true);
    m_sources->setAutoHeight(false);
    m_sources->setTitleBandHidden(true);
    ui.vueSources->layout()->addWidget(m_sources->mainView());

    // The lists take the list font size of the preferences, and follow it.
    for (KLTableView *table :
        { ui.tableViewEvents.data(), m_temoins->tableViewTemoins(), m_sources->tableViewSources() })
        table->followListFontSize();
    // The preferences outlive the panel. This connection is cut in invalidate(), so a font change
    // no longer reaches an invalidated panel.
    connect(&KLUserDefaults::standardUserDefaults(), &KLUserDefaults::valueChanged, this,
        [this](const QString &key) {
            if (key == QLatin1String("KLAppFontSizeListes"))
                adjustControls();
        });

    // The media strip of the shown event. It takes the panel's drags too:
    // what is not a media or a file goes on to the panel.
    m_mediaController = KLDocumentSubsystemFactory::current().createMediaViewer(document, 2, ui.mediaViewer);
    // The factory may give no media controller, so the other uses in this class test the pointer
    // too.
    if (m_mediaController) {
        m_mediaController->changeDragTypes(KLSaisieEventDrop::dragTypes());
        // These two settings belong to the concrete strip and not to the interface. Another
        // implementation simply goes without them.
        if (auto *strip = dynamic_cast<KLMediaViewerController *>(m_mediaController.get())) {
            strip->setNoMediaNoMan(true);
            strip->setSecondaryDragAndDropDestination(this);
        }
    }

    wireFields();
    KLSaisieEventDropTarget::install(*this);

    // A shown note is scrolled back to its start a little later, once the
    // entry area has been laid out; the timer goes with the panel.
    m_noteScrollTimer = new QTimer(this);
    m_noteScrollTimer->setSingleShot(true);
    m_noteScrollTimer->setInterval(100);
    connect(m_noteScrollTimer, &QTimer::timeout, this, [this] {
        QTextEdit *note = m_ui->textViewNote;
        // A note that is being typed in keeps its caret; moving it to the start would put the next
        // letters in the wrong place.
        if (!note || note->hasFocus())
            return;
        note->moveCursor(QTextCursor::Start);
        note->ensureCursorVisible();
        note->verticalScrollBar()->setValue(note->verticalScrollBar()->minimum());
    });

    // The map tab: the map of the event's place, or the placeholder that
    // says why there is none and locates a place without coordinates.
    m_localise = std::make_unique<KLLocaliseController>(&document, ui.vueCarte);
    m_localise->view()->setObjectName(QStringLiteral("lieuNonLocalise"));
    // The locating panel changes the event on its own, so the list is read again and the same
    // event selected for the new place to show.
    m_localise->setEventSaved([this](const KLEvenement &event) { reloadAndSelectEvent(event.codeID()); });
    ui.carte->initialiseCarteWithMap(0, std::nullopt);
    // Observers are registered under this panel, so a single removeObserver(this) takes away this
    // one and the undo one below.
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLReachabilityLieuChangedOK, nullptr, [this](const KLNotification &) { loadCarte(); });

    // Undo of an event of the person: the panel shows it again.
    KLNotificationCenter::defaultCenter().addObserver(this, KLEvenementDidUndo, nullptr,
        [this](const KLNotification &notification) { reloadAfterUndo(notification.userInfo); });

    affiche1Evenement();
}

KLSaisieEventController::~KLSaisieEventController()
{
    // The panel may be destroyed without invalidate() having run, so the observers, whose lambdas
    // capture this, are removed here as well.
    KLNotificationCenter::defaultCenter().removeObserver(this);
    // The table may outlive the panel inside its host: it calls nobody then.
    if (m_ui && m_ui->tableViewEvents)
        m_ui->tableViewEvents->setDelegate(nullptr);
}

// Cuts the panel off from its document while the object itself lives on. A second call does
// nothing. The flag is set first, so that whatever closing the windows sets off already finds the
// panel invalidated; the document pointer goes last, after the controllers have been told. Methods
// that can still be called afterwards test m_invalidated or m_document.
void KLSaisieEventController::invalidate()
{
    if (m_invalidated)
        return;
    m_invalidated = true;
    KLNotificationCenter::defaultCenter().removeObserver(this);
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
    m_saisieSource.close();
    if (m_noteWindow) {
        m_noteWindow->closeModalFirstLevel();
        // The window can be destroyed at once here, as the call does not come from the window
        // itself. retourSaisieNoteEvenement() has to defer it.
        m_noteWindow.reset();
    }
    if (m_localise)
        m_localise->invalidate();
    m_temoins->invalidate();
    m_sources->invalidate();
    if (m_mediaController)
        m_mediaController->invalidate();
    m_model->invalidate();
    m_document = nullptr;
}

// --- Widgets -------------------------------------------------------------------------

KLTableView *KLSaisieEventController::tableViewEvents() const
{
    return m_ui->tableViewEvents;
}
KLTextField *KLSaisieEventController::textFieldDate() const
{
    return m_ui->textFieldDate;
}
KLTextField *KLSaisieEventController::textFieldHeure() const
{
    return m_ui->textFieldHeure;
}
KLTextField *KLSaisieEventController::textFieldLieu() const
{
    return m_ui->textFieldLieu;
}
QTabWidget *KLSaisieEventController::tabViewEvent() const
{
    return m_ui->tabViewEvent;
}
QToolButton *KLSaisieEventController::popUpAddEventIndi() const
{
    return m_ui->popUpAddEventIndi;
}
QToolButton *KLSaisieEventController::popUpAddEventUnion() const
{
    return m_ui->popUpAddEventUnion;
}
QWidget *KLSaisieEventController::vueTemoins() const
{
    return m_ui->vueTemoins;
}
QWidget *KLSaisieEventController::vueSources() const
{
    return m_ui->vueSources;
}
KLMediaViewerInterface *KLSaisieEventController::mediaController() const
{
    return m_mediaController.get();
}

QWidget *KLSaisieEventController::mediaViewer() const
{
    return m_ui->mediaViewer;
}

QWidget *KLSaisieEventController::widgetNamed(const QString &name) const
{
    if (!m_ui->root)
        return nullptr;
    // findChild() searches below the root and does not test the root itself, so its name is
    // compared first. A name that matches nothing gives null.
    if (m_ui->root->objectName() == name)
        return m_ui->root;
    return m_ui->root->findChild<QWidget *>(name);
}

QWidget *KLSaisieEventController::documentWindow() const
{
    return m_view ? m_view->window() : nullptr;
}

KLListeCompletionController *KLSaisieEventController::completionList() const
{
    // Either cast can fail, for instance while the panel is in a window without a completion list.
    // Callers must test for null, and then carry on without completion.
    auto *windowController = qobject_cast<KLWindowController *>(completionsController());
    return windowController
        ? dynamic_cast<KLListeCompletionController *>(windowController->completionsController())
        : nullptr;
}

// --- The owner, the union and the event shown -------------------------------------------------

void KLSaisieEventController::setProprietaire(qint64 indiID, bool keepSelection)
{
    if (m_invalidated)
        return;
    // Another tab shown: the panel reads the events when it shows again, a
    // selection kept only when every move meanwhile kept it.
    if (QWidget *root = m_ui->root; root && root->window()->isVisible() && !root->isVisible()) {
        // A window that is itself hidden does not defer the reading. As an example of the kept
        // flag, a move to person 5 without keeping the selection and then to person 6 with keeping
        // it stores person 6 and false, because the selection was already lost at the first move.
        m_pendingOwner = PendingOwner { indiID,
            m_pendingOwner ? m_pendingOwner->keepSelection && keepSelection : keepSelection };
        if (!m_watchesShow) {
            // The filter is installed once and stays. The root's Show event then leads to
            // applyPendingOwner() through eventFilter().
            m_watchesShow = true;
            root->installEventFilter(this);
        }
        return;
    }
    readProprietaire(indiID, keepSelection);
}

void KLSaisieEventController::readProprietaire(qint64 indiID, bool keepSelection)
{
    // A direct reading replaces a deferred one, which would otherwise bring back an older person
    // at the next show.
    m_pendingOwner.reset();
    // This has to be read before the model changes, as it tells whether an event was shown for the
    // previous owner.
    const bool hadEvent = m_model->bHasEvent();
    // The centre person is read once, for the list and the two lists of the
    // event.
    const std::optional<KLIndividu> owner
        = indiID > 0 ? std::optional<KLIndividu>(KLIndividu(indiID, m_document)) : std::nullopt;
    // An id of 0 or less means that there is no person, and both lists then receive null.
    m_temoins->setEventOwner(owner ? &*owner : nullptr);
    m_sources->setEventOwner(owner ? &*owner : nullptr);
    // Filling the model and selecting the row both make the table signal a change. Without the
    // flag, tableSelectionDidChange() would run in the middle of the change and could also move
    // the navigation to another union.
    m_selecting = true;
    const int row = m_model->setProprietaire(owner, keepSelection);
    m_ui->labelEvenements->setVisible(m_model->rowCount() == 0);
    m_ui->labelAnEvent->setVisible(m_model->rowCount() > 0);
    // When no row is to be selected the table's selection is cleared, except when it was to be
    // kept and no event was shown before.
    if (row >= 0)
        m_ui->tableViewEvents->selectRow(row);
    else if (!keepSelection || hadEvent)
        m_ui->tableViewEvents->clearSelection();
    m_selecting = false;
    // One refresh stands in for the selection signals ignored above.
    affiche1Evenement();
}

void KLSaisieEventController::setCurrentUnion(qint64 unionID)
{
    if (m_invalidated)
        return;
    m_model->setCurrentUnion(unionID);
    // The model receives the union first because the two age labels below are read back from it.
    m_ui->popUpAddEventUnion->setEnabled(unionID > 0);
    m_ui->labelAgeEpoux->setText(m_model->labelAgeEpoux());
    m_ui->labelAgeEpouse->setText(m_model->labelAgeEpouse());
}

// Carries out a reading put off while another tab was shown. Methods that look up an event by id
// call it first, so that they search the list of the right person. The pending owner is taken out
// before it is read, so a nested call finds nothing to do.
void KLSaisieEventController::applyPendingOwner()
{
    if (const std::optional<PendingOwner> pending = std::exchange(m_pendingOwner, std::nullopt))
        readProprietaire(pending->indiID, pending->keepSelection);
}

void KLSaisieEventController::EventByID(qint64 eventID)
{
    applyPendingOwner();
    // An event that is not in the list gives a negative row and leaves the selection as it is.
    const int row = m_model->rowOfEvent(eventID);
    if (row < 0)
        return;
    // m_selecting is not set here, so the table's signal runs tableSelectionDidChange(), which
    // shows the event. Selecting a row that is already selected sends no signal;
    // reloadAndSelectEvent() handles that case itself.
    m_ui->tableViewEvents->selectRow(row);
    m_ui->tableViewEvents->scrollTo(m_tableModel->index(row, 0));
}

void KLSaisieEventController::EventByIDWithTemoinByID(qint64 eventID, qint64 temoinID)
{
    // The event comes first: showing it fills the witness list in which the witness is then looked
    // up.
    EventByID(eventID);
    m_temoins->temoinByID(temoinID);
    selectOngletAtIndex(kOngletTemoins);
}

void KLSaisieEventController::reloadAndSelectEvent(qint64 eventID)
{
    applyPendingOwner();
    // Reading the list again can disturb the table's selection. The flag keeps that from being
    // taken for a choice by the user, which would save the note and select another row.
    m_selecting = true;
    m_model->loadEvenements();
    m_selecting = false;
    m_ui->labelEvenements->setVisible(m_model->rowCount() == 0);
    m_ui->labelAnEvent->setVisible(m_model->rowCount() > 0);
    const int row = m_model->rowOfEvent(eventID);
    // When the wanted row is still selected, selecting it again would send no signal and the panel
    // would keep the old values. The model and the panel are then refreshed directly; otherwise
    // the ordinary selection does it.
    if (row >= 0 && row == m_ui->tableViewEvents->currentIndex().row()
        && m_ui->tableViewEvents->selectionModel()->isRowSelected(row)) {
        m_model->selectRow(row);
        affiche1Evenement();
    } else {
        EventByID(eventID);
    }
}

void KLSaisieEventController::tableSelectionDidChange()
{
    if (m_selecting)
        return;
    // This must come before the model changes row. saveNote() writes to the model's current event,
    // which is still the one the note was typed for; one line later the text would go to the newly
    // selected event.
    makeEndEditing();
    const QModelIndexList rows = m_ui->tableViewEvents->selectionModel()->selectedRows();
    // An empty selection becomes row -1, which leaves the model without a selected row and the
    // panel without an event.
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    m_model->selectRow(row);
    affiche1Evenement();
    // A union event: its union becomes the navigation's selected union.
    const int unionIndex = m_model->unionIndexToSelectForRow(row);
    KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr;
    // A negative index means that the row calls for no union change. Comparing with the selected
    // union avoids selecting again the one already chosen.
    if (navigation && unionIndex >= 0 && unionIndex != navigation->indexOfSelectedUnion())
        navigation->selectUnionByIndex(unionIndex);
}

void KLSaisieEventController::didClickInTableView(KLTableView *table, KLCellPosition cell)
{
    (void)table;
    // A click below the last row or outside the cells has no valid row and is ignored.
    if (cell.row < 0 || cell.row >= m_model->rowCount() || !m_document)
        return;
    KLIndiNavigation *navigation = m_document->navigation();
    const qint64 shown = m_model->resumeIndiIDForRow(cell.row);
    if (navigation) {
        // The list's owner has a summary call of its own, another person of the event is shown by
        // id, and an id of 0 changes nothing.
        if (shown == m_model->proprietaireID())
            navigation->showResumeForPC();
        else if (shown > 0)
            navigation->showResumeForIndiId(shown);
    }
    // A click on the row already selected sends no selection signal, so the map is refreshed here
    // too.
    loadCarte();
}

// Shows the model's current event in every part of the panel, or empties and disables them when
// there is none. It reads the model and leaves the table's selection alone, so callers set both
// first and call this once. It also refills the note, so unsaved typing must be saved before the
// call.
void KLSaisieEventController::affiche1Evenement()
{
    KLSaisieEvenementUi &ui = *m_ui;
    const std::optional<KLEvenement> &event = m_model->currentEvent();
    const bool has = event.has_value();
    if (m_mediaController)
        m_mediaController->setProprietaire(has ? event->codeID() : 0);
    ui.bandeauEvenement->setText(has ? event->strType() : QString());
    ui.labelAgeReel->setText(m_model->bHideAges() ? QString() : m_model->bAgeReel());
    // An event without a computed age leaves the text empty, and the label is then hidden instead
    // of holding an empty space.
    ui.labelAgeReel->setVisible(!m_model->bHideAges() && !ui.labelAgeReel->text().isEmpty());
    // A place code of 0 or less means no place. Both place fields are cleared then, so that the
    // previous event's place does not stay on screen.
    if (has && event->codeLieu() > 0) {
        const KLLieu lieu(event->codeLieu(), m_document);
        ui.textFieldLieu->setStringValue(lieu.ville());
        ui.textFieldLieuComplet->setText(lieu.strLieuComplet());
    } else {
        ui.textFieldLieu->setStringValue(QString());
        ui.textFieldLieuComplet->setText(QString());
    }
    // The time field is left out of this list because showFields() enables it from the date as
    // well. The casts give the list one element type, as the fields are of different classes.
    for (QWidget *field : { static_cast<QWidget *>(ui.textFieldDate),
             static_cast<QWidget *>(ui.textFieldLieu), static_cast<QWidget *>(ui.textFieldAgeSurActe),
             static_cast<QWidget *>(ui.textFieldAgeLui), static_cast<QWidget *>(ui.textFieldAgeElle),
             static_cast<QWidget *>(ui.textFieldSubdivision), static_cast<QWidget *>(ui.textFieldCause),
             static_cast<QWidget *>(ui.popRechercherActe), static_cast<QWidget *>(ui.btnOpenNote) })
        field->setEnabled(has);
    ui.textViewNote->setReadOnly(!has);
    ui.btnRemoveEvent->setEnabled(has);
    showFields();
    showNote();
    // start() begins the wait again when the timer is already running, so moving quickly through
    // the list ends in one scroll, after the last event.
    if (has)
        m_noteScrollTimer->start();
    // Both lists learn which event they belong to before loadTemoins() and loadSources() give them
    // its rows.
    m_temoins->setCurrentEvent(has ? &*event : nullptr);
    m_temoins->setAllowAddTemoin(has);
    m_sources->setCurrentEvent(has ? *event : KLEvenement());
    m_sources->setAllowAddSource(has);
    loadTemoins();
    loadSources();
    // The tab wears the mark the table uses for media alone, that is with source and person both
    // false. An empty icon takes it away for an event without media.
    ui.tabViewEvent->setTabIcon(kOngletMedias,
        has && m_model->currentEventHasMedia() ? QIcon(QPixmap::fromImage(
            KLSaisieEventTableModel::iconImage(KLSaisieEventModel::iconNameFor(false, false, true))))
                                               : QIcon());
    loadCarte();
    if (m_document)
        m_document->selectedEventWillChange();
    positionneVuesWithAnimation(true);
}

void KLSaisieEventController::showFields()
{
    const std::optional<KLEvenement> &event = m_model->currentEvent();
    // A field in which the user is typing keeps its text, so that a refresh caused by another
    // field does not wipe it. Its remembered text stays the old one too, and saveField() can still
    // see that there is something to save.
    const auto show = [this](KLTextField *field, const QString &value) {
        if (field->hasFocus() && field->isModified())
            return;
        field->setStringValue(value);
        // saveField() compares with this text to tell a real change from a field that was merely
        // visited.
        m_shownTexts.insert(field, value);
    };
    KLSaisieEvenementUi &ui = *m_ui;
    show(ui.textFieldDate, event ? event->bDateSave() : QString());
    show(ui.textFieldHeure, event ? event->bHeureSave() : QString());
    show(ui.textFieldAgeSurActe, event ? event->bAgeActeSave() : QString());
    show(ui.textFieldAgeLui, event ? event->bAgeLuiSave() : QString());
    show(ui.textFieldAgeElle, event ? event->bAgeElleSave() : QString());
    show(ui.textFieldSubdivision, event ? event->bSubdivisionSave() : QString());
    show(ui.textFieldCause, event ? event->bCauseSave() : QString());
    {
        const QSignalBlocker blocker(ui.popRechercherActe);
        // The stored value is held to the three items: 5 selects item 2, -1 selects item 0, and so
        // does the absence of an event.
        ui.popRechercherActe->setCurrentIndex(event ? qBound(0, event->bRechercherActeSave(), 2) : 0);
    }
    // The time needs a date, and is read against it.
    ui.textFieldHeure->setEnabled(event.has_value() && !ui.textFieldDate->text().trimmed().isEmpty());
    // The date is handed over without its comment, as the time field needs the date itself to
    // check the time.
    ui.textFieldHeure->setDateOfTime(KLDate::dateTextWithoutComment(ui.textFieldDate->text()));
}

// --- Fields and the save road ---------------------------------------------------------------

void KLSaisieEventController::wireFields()
{
    // Called once by the constructor; a second call would double the connections. Seven fields
    // share the saveField() road, while the place, the record choice and the note each have their
    // own.
    KLSaisieEvenementUi &ui = *m_ui;
    ui.textFieldDate->setValidationSaisieDate(true);
    ui.textFieldDate->setShowTooltipWhenTruncated(false);
    ui.textFieldHeure->setValidationSaisieHeure(true);
    ui.textFieldHeure->setShowTooltipWhenTruncated(false);
    ui.textFieldHeure->setEnabled(false);
    ui.textFieldLieu->setRemoveAutoCompletion(true);
    ui.textFieldLieu->setShowTooltipWhenTruncated(false);
    for (KLTextField *field : { ui.textFieldDate.data(), ui.textFieldHeure.data(),
             ui.textFieldAgeSurActe.data(), ui.textFieldAgeLui.data(), ui.textFieldAgeElle.data(),
             ui.textFieldSubdivision.data(), ui.textFieldCause.data() }) {
        field->setDelegate(this);
        // editingFinished comes on Return and again when the focus leaves, so one edit can arrive
        // here twice. The second time, the text is compared with what showFields() stored after
        // the first.
        connect(field, &QLineEdit::editingFinished, this, [this, field] { saveField(field); });
        // textEdited is sent for typing and not for setText(), so filling the fields from an event
        // does not open the completion list.
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            if (KLListeCompletionController *completion = completionList())
                completion->loadCompletionsForField(field, field == m_ui->textFieldSubdivision ? 14 : 0,
                    m_document, this, qobject_cast<KLWindow *>(documentWindow()));
        });
    }
    // The place changes only through the completion list.
    connect(ui.textFieldLieu, &QLineEdit::textEdited, this, [this] {
        // Typing a place saves nothing by itself. The chosen place comes back by its id through
        // completionDidChangeField().
        KLListeCompletionController *completion = completionList();
        if (!completion || !m_model->currentEvent())
            return;
        // The list is told the event and its present place before it loads, so that it can take
        // them into account.
        completion->setInitialLieuId(m_model->currentEvent()->codeLieu());
        completion->setCurrentLieuEvent(m_model->currentEvent());
        completion->loadCompletionsForField(
            m_ui->textFieldLieu, 10, m_document, this, qobject_cast<KLWindow *>(documentWindow()));
    });
    connect(ui.textFieldLieu, &QLineEdit::editingFinished, this, [this] {
        if (KLListeCompletionController *completion = completionList())
            completion->fieldDidEndEditing();
    });
    // The combo box has no signal for the moment before it opens. Its mouse and key presses are
    // watched instead, and text typed in another field is saved first.
    ui.popRechercherActe->installEventFilter(this);
    connect(ui.popRechercherActe, &QComboBox::activated, this, [this](int index) {
        if (KLEvenement *event = m_model->currentEventPtr()) {
            if (const KLResult<void> saved = event->setBRechercherActeSave(index); !saved)
                KLFamilyFileAlerts::show(saved.error());
        }
    });
    connect(ui.textViewNote, &QTextEdit::textChanged, this, [this] {
        // The focus separates typing from a refill by code. showNote() blocks the signal besides,
        // as it can run while the note has the focus.
        if (m_ui->textViewNote->hasFocus())
            m_noteModified = true;
    });
    // A QTextEdit has no editingFinished signal, so the loss of focus serves as the end of its
    // editing.
    ui.textViewNote->installEventFilter(this);
    ui.vueSaisie->setADelegate(this);
}

// Tells whether a field may give up the focus. Date and time fields judge their own text, and the
// others ask the completion list. Without a field or without a completion list nothing holds the
// editing back.
bool KLSaisieEventController::textShouldEndEditing(KLTextField *field)
{
    if (!field)
        return true;
    if (field == m_ui->textFieldDate || field == m_ui->textFieldHeure)
        return field->textShouldEndEditing();
    KLListeCompletionController *completion = completionList();
    return !completion || completion->textFieldShouldEndEditing(field);
}

void KLSaisieEventController::saveField(KLTextField *field)
{
    KLEvenement *event = m_model->currentEventPtr();
    if (!event || m_invalidated)
        return;
    // A date or a time that cannot be read is not saved: the field shows its
    // alert and keeps the editing.
    const auto check = KLTextFieldRules::endEditing(
        field->text(), field->validationSaisieDate(), field->validationSaisieHeure(), field->dateOfTime());
    if (!check.accepted())
        return;
    // Text equal to what was shown writes nothing to the file, but the completion list still has
    // to learn that the editing ended.
    if (check.text == m_shownTexts.value(field)) {
        fieldDidEndEditing(field);
        return;
    }
    KLSaisieEvenementUi &ui = *m_ui;
    KLResult<void> saved;
    if (field == ui.textFieldDate)
        saved = event->setBDateSave(check.text);
    else if (field == ui.textFieldHeure)
        saved = event->setBHeureSave(check.text);
    else if (field == ui.textFieldAgeSurActe)
        saved = event->setBAgeActeSave(check.text);
    else if (field == ui.textFieldAgeLui)
        saved = event->setBAgeLuiSave(check.text);
    else if (field == ui.textFieldAgeElle)
        saved = event->setBAgeElleSave(check.text);
    else if (field == ui.textFieldSubdivision)
        saved = event->setBSubdivisionSave(check.text);
    else if (field == ui.textFieldCause)
        saved = event->setBCauseSave(check.text);
    // One check serves all the branches above, each of which leaves its outcome in the same
    // variable.
    if (!saved)
        KLFamilyFileAlerts::show(saved.error());
    // This must come before showFields(), which skips a field that has the focus and is marked as
    // modified. After Return the field still has the focus, so it would neither show the value as
    // the event stores it nor have it remembered as the shown text.
    field->setModified(false);
    showFields();
    fieldDidEndEditing(field);
}

void KLSaisieEventController::fieldDidEndEditing(KLTextField *field)
{
    // isHidden() looks at the section's own flag. isVisible() would also be false while another
    // tab covers the section, and the time field would then miss a change of date.
    if (field == m_ui->textFieldDate && !m_ui->vueHeure->isHidden()) {
        const bool dated = !m_ui->textFieldDate->text().trimmed().isEmpty();
        m_ui->textFieldHeure->setEnabled(m_model->bHasEvent() && dated);
        m_ui->textFieldHeure->setDateOfTime(KLDate::dateTextWithoutComment(m_ui->textFieldDate->text()));
    }
    if (KLListeCompletionController *completion = completionList())
        completion->fieldDidEndEditing();
}

void KLSaisieEventController::completionDidChangeField(QObject *field, qint64 idSelectedElt)
{
    // The other fields are saved as text at the end of their editing; the place alone is saved
    // from the id of the chosen entry.
    if (field != m_ui->textFieldLieu || !m_model->bHasEvent())
        return;
    // The id is taken before the model changes, because reloading the list may replace the current
    // event.
    const qint64 eventID = m_model->currentEvent()->codeID();
    if (const KLResult<void> saved = m_model->setLieuOfCurrentEvent(idSelectedElt, true); !saved) {
        KLFamilyFileAlerts::show(saved.error());
        return;
    }
    reloadAndSelectEvent(eventID);
}

// Called just before a pop-up opens. The type pop-up of the override panel ends the editing of its
// own window; a pop-up inside this panel first saves the text typed here; one from anywhere else
// is ignored.
void KLSaisieEventController::popUpNotification(QWidget *popUp)
{
    if (!popUp || !m_view || m_invalidated)
        return;
    // The type pop-up of the type-override panel: its item is kept and the
    // editing of its window ends; nothing is saved to the event.
    if (KLSurchargeEventController *surcharge = m_types ? m_types->surchargePanel() : nullptr;
        surcharge && popUp == surcharge->popUpEventType()) {
        m_popUpSelection = surcharge->popUpEventType()->currentIndex();
        // Clearing the focus makes the focused widget finish its editing. The pop-up itself is
        // spared, as it is about to open.
        if (QWidget *focus = popUp->window()->focusWidget(); focus && focus != popUp)
            focus->clearFocus();
        return;
    }
    // Only the panel's own pop-ups end its editing.
    if (!m_view->isAncestorOf(popUp))
        return;
    auto *combo = qobject_cast<QComboBox *>(popUp);
    // A tool button has no current item, so 0 is kept for it.
    m_popUpSelection = combo ? combo->currentIndex() : 0;
    // A menu takes the keyboard without ending the field's editing: the text
    // typed so far is saved to the event it was typed for.
    if (auto *field = qobject_cast<KLTextField *>(QApplication::focusWidget());
        field && m_view->isAncestorOf(field) && field->isModified() && m_shownTexts.contains(field))
        saveField(field);
    makeEndEditing();
}

// Saves the two texts that do not go through saveField(), the citation comment and the note. The
// line fields save themselves when they lose the focus. The result is true even if a save failed,
// since the failure has had its alert, so callers can go on without testing it.
bool KLSaisieEventController::makeEndEditing()
{
    // The citation comment of the citation list ends with the panel's.
    m_sources->makeEndEditing();
    saveNote();
    return true;
}

void KLSaisieEventController::changeFocus()
{
    // The note is saved where it stands and keeps the focus, while any other field is ended
    // through the window.
    if (m_ui->textViewNote->hasFocus()) {
        saveNote();
        return;
    }
    if (auto *window = qobject_cast<KLWindow *>(documentWindow()))
        window->endEditingAndFocus();
}

// --- The note -----------------------------------------------------------------------------

void KLSaisieEventController::showNote()
{
    // Refilling the document would send textChanged, and with the focus in the note the event's
    // own text would be taken for typing.
    const QSignalBlocker blocker(m_ui->textViewNote);
    m_ui->textViewNote->clear();
    // Whatever was typed and not saved is given up here, which is why the callers that change the
    // event save the note first.
    m_noteModified = false;
    KLEvenement *event = m_model->currentEventPtr();
    if (!event)
        return;
    const KLAttributedString note = event->note().bindAtStrNoteSave();
    QTextCursor cursor(m_ui->textViewNote->document());
    qsizetype position = 0;
    // The text is rebuilt run by run, which relies on ranges sorted by start and not overlapping.
    // For "abcdef" with one range at 2 of length 2, "ab" goes in plain, "cd" with its format,
    // position becomes 4, and "ef" follows after the loop. The plain parts are given an empty
    // format explicitly, as they would otherwise take on the format before them.
    for (const QTextLayout::FormatRange &range : note.formats()) {
        if (range.start > position)
            cursor.insertText(note.string().mid(position, range.start - position), QTextCharFormat());
        cursor.insertText(note.string().mid(range.start, range.length), range.format);
        position = range.start + range.length;
    }
    if (position < note.length())
        cursor.insertText(note.string().mid(position), QTextCharFormat());
    m_ui->textViewNote->moveCursor(QTextCursor::Start);
}

void KLSaisieEventController::saveNote()
{
    if (!m_noteModified)
        return;
    // The flag falls before the saving. An alert shown for an error can take the focus from the
    // note, and the FocusOut would otherwise enter this method again and save a second time.
    m_noteModified = false;
    KLEvenement *event = m_model->currentEventPtr();
    if (!event)
        return;
    // The typed document is turned back into text with formats, the form that showNote() reads.
    const KLAttributedString typed = KLRtfReader::attributedStringOfDocument(*m_ui->textViewNote->document());
    if (const KLResult<void> saved = event->note().setBindAtStrNoteSave(typed); !saved)
        KLFamilyFileAlerts::show(saved.error());
}

// Watches three widgets: the root for a deferred owner, the note for the end of its editing, and
// the record choice for the moment before it opens. The events are passed on to the base class and
// not swallowed, so the widgets still react as usual.
bool KLSaisieEventController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->root && event->type() == QEvent::Show && !m_invalidated)
        applyPendingOwner();
    if (watched == m_ui->textViewNote && event->type() == QEvent::FocusOut)
        saveNote();
    if (watched == m_ui->popRechercherActe
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        popUpNotification(m_ui->popRechercherActe);
    return QObject::eventFilter(watched, event);
}

void KLSaisieEventController::editNote()
{
    KLEvenement *event = m_model->currentEventPtr();
    // One note window at a time: the pointer stays set until the window reports back or the panel
    // is invalidated.
    if (!event || m_noteWindow)
        return;
    // The window is filled from the event's note, so text still in the panel has to be stored
    // there first.
    saveNote();
    m_noteWindow = std::make_unique<KLNoteEventWindowController>();
    m_noteWindow->setOriginOwner(this);
    m_noteWindow->window()->setWindowTitle(
        text("KLLOC_EVENTS_EDIT_NOTE").replace(QStringLiteral("%1"), event->strType()));
    m_noteWindow->setNote(event->note());
    // The answer comes back later through retourSaisieNoteEvenement(), which is why this panel was
    // set as the origin owner.
    m_noteWindow->openModalFirstLevelWithOwner(documentWindow());
}

void KLSaisieEventController::retourSaisieNoteEvenement(bool validated)
{
    if (!m_noteWindow)
        return;
    // A cancelled window skips this block: the note is left as it was and the window is merely
    // closed.
    if (KLEvenement *event = m_model->currentEventPtr(); validated && event) {
        KLNote &note = event->note();
        m_noteWindow->storeInNote(note);
        if (const KLResult<void> saved = note.saveNote(); !saved)
            KLFamilyFileAlerts::show(saved.error());
        // The note was saved on its own, so the current event is read again before the panel shows
        // it.
        m_model->reloadCurrentEvent();
        affiche1Evenement();
    }
    m_noteWindow->closeModalFirstLevel();
    // The window goes once its own call has returned.
    m_noteWindow.release()->deleteLater();
}

// --- The witness list and the citation list ---------------------------------------------------

void KLSaisieEventController::loadTemoins()
{
    // Without an event the list stays empty and is still handed over, which removes the previous
    // event's witnesses from view.
    QList<KLLienIndividu> rows;
    if (const auto &event = m_model->currentEvent(); event && m_document) {
        for (const qint64 id : KLRequeteLiens(m_document).arrayCodeIDLiensIndis(event->codeID()))
            rows << KLLienIndividu(id, m_document);
    }
    m_temoins->setArrTemoins(rows);
}

void KLSaisieEventController::loadSources()
{
    const auto &event = m_model->currentEvent();
    // An id of 0 stands for no event, and the list is set in that case too.
    m_sources->setArrSources(
        KLSourceEventCitations::loadSources(m_document, event && m_document ? event->codeID() : 0));
}

void KLSaisieEventController::didChooseNewTemoin(const KLLienIndividu &lien)
{
    const auto &event = m_model->currentEvent();
    if (!event)
        return;
    // The link is passed as const, so a copy is tied to the event and saved. Its id after the
    // saving is what selects the new row below.
    KLLienIndividu saved = lien;
    saved.setXrefOrigine(event->codeID());
    if (const KLResult<void> result = saved.saveLienIndividuWithUndo(); !result) {
        KLFamilyFileAlerts::show(result.error());
        return;
    }
    // The change is announced once the save has succeeded; a failure has returned above without
    // announcing anything.
    m_model->postDatabaseHasChanged(nullptr);
    loadTemoins();
    m_temoins->temoinByID(saved.codeID());
}

void KLSaisieEventController::removeTemoin(const KLLienIndividu &lien)
{
    // A link without an id has no row in the database, so there is nothing to delete.
    if (lien.codeID() <= 0 || !m_document)
        return;
    if (const KLResult<void> removed = KLRequeteLiens(m_document).deleteLienIndividu(lien.codeID(), true);
        !removed) {
        KLFamilyFileAlerts::show(removed.error());
        return;
    }
    m_model->postDatabaseHasChanged(nullptr);
}

void KLSaisieEventController::didEditTemoin(const KLLienIndividu &lien)
{
    KLLienIndividu saved = lien;
    if (const KLResult<void> result = saved.saveLienIndividuWithUndo(); !result) {
        KLFamilyFileAlerts::show(result.error());
        return;
    }
    m_model->postDatabaseHasChanged(nullptr);
    // The rows are read again so that the list shows the link as it was stored.
    loadTemoins();
}

void KLSaisieEventController::navigateToTemoin(const KLNavigationItem &item)
{
    if (m_document && m_document->navigation())
        m_document->navigation()->navigate(item);
}

void KLSaisieEventController::didClickInListeTemoins(KLTemoinsListe &liste, qint64 indiID)
{
    (void)liste;
    if (m_document && m_document->navigation())
        m_document->navigation()->showResumeForIndiId(indiID);
}

void KLSaisieEventController::didChooseNewSource(const KLSourceChoice &choice)
{
    const auto &event = m_model->currentEvent();
    if (!event)
        return;
    if (const KLResult<qint64> saved
        = KLSourceEventCitations::saveNewCitation(m_document, event->codeID(), choice);
        !saved) {
        KLFamilyFileAlerts::show(saved.error());
        return;
    }
    // The new citation appears by reading the list again, as the list was not changed in place.
    loadSources();
}

void KLSaisieEventController::removeLienSource(qint64 codeID)
{
    if (codeID <= 0)
        return;
    if (const KLResult<void> removed = KLSourceEventCitations::removeCitation(m_document, codeID); !removed)
        KLFamilyFileAlerts::show(removed.error());
}

void KLSaisieEventController::didEditSource(const KLSourceEdit &edit)
{
    if (const KLResult<void> saved = KLSourceEventCitations::editCitation(m_document, edit); !saved)
        KLFamilyFileAlerts::show(saved.error());
    // This runs after a failure too, so the list returns to what the file holds instead of keeping
    // the edit that was refused.
    loadSources();
    enableControls();
}

void KLSaisieEventController::didDoubleClickInSourcesList(const KLCoupleSourceLien &row)
{
    // The source window reports its end through retourSaisieSource().
    m_saisieSource.open(
        m_document, row.source().codeID(), row.lien().citation(), this, KLSaisieSourceOpener::Level::First);
}

void KLSaisieEventController::retourSaisieSource(const std::optional<QVariantMap> &retour)
{
    Q_UNUSED(retour)
    m_saisieSource.close();
    // The change is announced however the window was closed, because the returned values are not
    // looked at.
    if (m_document)
        KLNotificationCenter::defaultCenter().post(
            KLDatabaseHasChanged, this, { { KLDOCUMENT_URL, m_document->fileURL() } });
}

// --- Adding and removing -------------------------------------------------------------------

void KLSaisieEventController::quickAdd(qint64 type)
{
    // Asked before any question is put, so that the user is not made to confirm an event that
    // could not be added.
    if (!m_model->canAddEventOfType(type))
        return;
    shouldCreateEvent(type, [this, type](bool create) {
        if (create)
            addAnEventOfType(type, QString());
    });
}

void KLSaisieEventController::addEvent(qint64 type, const QString &surcharge)
{
    if (!m_model->canAddEventOfType(type))
        return;
    // A labelled event is never a duplicate of the type itself.
    if (!surcharge.isEmpty()) {
        addAnEventOfType(type, surcharge);
        return;
    }
    // The question may be answered after this call has returned, so the adding is handed over as a
    // function and nothing may follow it here that counts on the new event.
    shouldCreateEvent(type, [this, type](bool create) {
        if (create)
            addAnEventOfType(type, QString());
    });
}

// Calls then with true at once when the model has no duplicate to report, and otherwise with the
// user's answer, which includes false for a refusal. The callers' functions capture the panel, so
// then is not called at all if the panel has gone while the question was open.
void KLSaisieEventController::shouldCreateEvent(qint64 type, std::function<void(bool)> then)
{
    const auto question = m_model->duplicateQuestion(type);
    if (!question) {
        then(true);
        return;
    }
    QPointer<KLSaisieEventController> self(this);
    KLAlertService::confirm(KLAlertRequest::Style::Informational, question->message, question->informative,
        text("KLLOC_OUI_CAP"), text("KLLOC_NON_CAP"), [self, then](bool yes) {
            if (self)
                then(yes);
        });
}

void KLSaisieEventController::addAnEventOfType(qint64 type, const QString &surcharge)
{
    // The note on screen belongs to the event shown until now and must be saved before the model
    // moves on to the new one.
    makeEndEditing();
    const KLResult<qint64> added = m_model->addAnEventOfType(type, surcharge);
    if (!added) {
        KLFamilyFileAlerts::show(added.error());
        return;
    }
    m_ui->labelEvenements->setVisible(m_model->rowCount() == 0);
    m_ui->labelAnEvent->setVisible(m_model->rowCount() > 0);
    m_ui->tableViewEvents->setFocus();
    // The model has already selected the new event. The table just follows, and its signal would
    // save and select a second time.
    m_selecting = true;
    m_ui->tableViewEvents->selectRow(m_model->selectedRow());
    m_selecting = false;
    affiche1Evenement();
    // The details tab is brought forward first, because the date field cannot take the keyboard
    // while another tab covers it.
    selectOngletAtIndex(kOngletDetails);
    m_ui->textFieldDate->setFocus();
}

// Asks first and removes in the answer, which can come after the panel has gone; hence the guarded
// pointer instead of this. With no current event there is no question at all.
void KLSaisieEventController::removeEvent()
{
    if (!m_model->bHasEvent())
        return;
    QPointer<KLSaisieEventController> self(this);
    KLAlertService::confirm(KLAlertRequest::Style::Informational, text("KLLOC_REMOVE_EVENT_MESS"),
        text("KLLOC_REMOVE_EVENT_INFO"), QStringLiteral("OK"), text("KLLOC_ANNULER"), [self](bool ok) {
            if (!self || !ok)
                return;
            // A failed removal shows its alert and goes on, so the list and the panel are brought
            // back in line with the model in both cases.
            if (const KLResult<void> removed = self->m_model->removeSelectedEvent(); !removed)
                KLFamilyFileAlerts::show(removed.error());
            self->m_ui->labelEvenements->setVisible(self->m_model->rowCount() == 0);
            self->m_ui->labelAnEvent->setVisible(self->m_model->rowCount() > 0);
            self->m_ui->tableViewEvents->setFocus();
            self->m_selecting = true;
            // The model decides which row follows the removed one. A negative row means that none
            // is selected, and the table's selection is cleared to match.
            const int row = self->m_model->selectedRow();
            if (row >= 0) {
                self->m_ui->tableViewEvents->selectRow(row);
                self->m_ui->tableViewEvents->scrollTo(self->m_tableModel->index(row, 0));
            } else {
                self->m_ui->tableViewEvents->clearSelection();
            }
            self->m_selecting = false;
            self->affiche1Evenement();
        });
}

void KLSaisieEventController::editEventTypeFromListe()
{
    if (m_model->bHasEvent() && m_types)
        m_types->editEventTypeFromListe(m_model->currentEvent()->codeID());
}

void KLSaisieEventController::eventTypesDidChange()
{
    // The id is kept before the reload replaces the list. With no event it is 0, which is looked
    // up like any other id.
    const qint64 shown = m_model->bHasEvent() ? m_model->currentEvent()->codeID() : 0;
    reloadAndSelectEvent(shown);
}

void KLSaisieEventController::reloadAfterUndo(const QVariantMap &info)
{
    // The notification reaches every panel that observes it, so one coming from another document
    // is left aside.
    if (m_invalidated || info.value(QStringLiteral("mainDocument")).value<MyDocument *>() != m_document)
        return;
    const qint64 eventID = info.value(QStringLiteral("evenement")).toLongLong();
    // The event is read afresh from the document, as it is after the undo. With a code of 0 the
    // union test below is passed over and the list is still read again.
    const KLEvenement event(eventID, m_document);
    // An undone change of a union event leaves the selection where it is.
    if (event.codeID() > 0 && !event.isIndividualEvent())
        return;
    if (m_typeProprietaire != 0)
        return;
    // As when the type pop-up opens, before the list is read again.
    if (KLSurchargeEventController *surcharge = m_types ? m_types->surchargePanel() : nullptr)
        popUpNotification(surcharge->popUpEventType());
    reloadAndSelectEvent(eventID);
}

// --- Layout -----------------------------------------------------------------------------------

bool KLSaisieEventController::hasRubriquesMasquees(const QVariantMap &displayedItems) const
{
    // The rules accept null for no event, so the optional is turned into a pointer here and below.
    const auto &event = m_model->currentEvent();
    return KLSaisieEventLayoutRules::hasRubriquesMasquees(displayedItems, event ? &*event : nullptr);
}

void KLSaisieEventController::positionneVuesWithAnimation(bool animate)
{
    if (!m_document || m_invalidated)
        return;
    const auto &event = m_model->currentEvent();
    // The rules decide from the document's options, the event and the switch for hidden sections;
    // this method applies their answer to the widgets. A new condition belongs in the rules, so
    // that both callers of them agree.
    const auto shown = KLSaisieEventLayoutRules::sections(
        m_document->dicOptionsSaisieIndi(), event ? &*event : nullptr, m_document->showRubriquesMasquees());
    KLSaisieEvenementUi &ui = *m_ui;
    // The time and the ages come and go at once; the other sections fade,
    // and a faded one is then taken out of the layout.
    ui.vueHeure->setVisible(shown.heure);
    ui.vueAgeIndi->setVisible(shown.ageIndi);
    ui.vueAgesUnion->setVisible(shown.agesUnion);
    KLViewAnimation::fade(ui.vueBoutonsMainEvents, shown.boutons, animate);
    KLViewAnimation::fade(ui.textFieldSubdivision, shown.subdivision, animate);
    KLViewAnimation::fade(ui.labelSubdivision, shown.subdivision, animate);
    KLViewAnimation::fade(ui.vueInfosComplementaires, shown.infos, animate);
    KLViewAnimation::fade(ui.vueCause, shown.cause, animate);
}

void KLSaisieEventController::enableControls()
{
    m_temoins->enableControls();
    m_sources->enableControls();
}

void KLSaisieEventController::adjustControls()
{
    // This resizes every column to its contents, including those the fit looks after. fit() must
    // come second to put its own widths back, measured with the new font.
    m_ui->tableViewEvents->resizeColumnsToContents();
    m_columnFit->fit();
}

void KLSaisieEventController::selectOngletAtIndex(int index)
{
    // An index outside the tabs is ignored and the present tab stays.
    if (index >= 0 && index < m_ui->tabViewEvent->count())
        m_ui->tabViewEvent->setCurrentIndex(index);
}

int KLSaisieEventController::selectedOnglet() const
{
    return m_ui->tabViewEvent->currentIndex();
}

// --- The map tab ----------------------------------------------------------------------------------

void KLSaisieEventController::loadCarte()
{
    // The map is loaded while its tab is in front and skipped otherwise, so that moving through
    // the events costs no map work. The other callers can call this freely, as switching to the
    // tab loads it again.
    if (m_ui->tabViewEvent->currentIndex() != kOngletCarte)
        return;
    const auto &event = m_model->currentEvent();
    // The order of the tests picks the message: no connection gives 0 whatever the event, then no
    // event gives 3, no place gives 1, and a place without coordinates gives 2.
    if (m_ui->carte->connexionKo(0))
        return loadCarteErreur(0);
    if (!event)
        return loadCarteErreur(3);
    // The placeholder learns the event before codes 1 and 2 can show it, so that localiseLieu()
    // works on the right one.
    m_localise->setAnEvent(event);
    if (event->codeLieu() <= 0)
        return loadCarteErreur(1);
    const KLLieu lieu(event->codeLieu(), m_document);
    // Latitude and longitude both at 0 count as not located. One of them at 0 is accepted, so a
    // place on the equator is still mapped.
    if (lieu.latitude() == 0 && lieu.longitude() == 0)
        return loadCarteErreur(2);
    m_ui->carte->initialiseCarteWithMap(0, lieu);
    // Success takes the same road as the errors, with a code of its own, so that one method
    // decides between the map and the placeholder.
    loadCarteErreur(KLLocaliseController::kCarteAffichee);
}

void KLSaisieEventController::loadCarteErreur(int code)
{
    m_localise->loadCarteErreur(code, m_ui->carte, m_ui->vueCarte);
}

void KLSaisieEventController::localiseLieu()
{
    // Opens the entry for the event last given by loadCarte().
    m_localise->openSaisie();
}

// --- Drops ------------------------------------------------------------------------------------------

Qt::DropAction KLSaisieEventController::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    // The drop target was attached to this panel in the constructor. These two methods pass the
    // drags on to it, including those the media strip hands to the panel.
    return KLSaisieEventDropTarget::of(*this).validateDropOnView(view, sender);
}

void KLSaisieEventController::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    KLSaisieEventDropTarget::of(*this).didDropOnView(view, sender);
}
