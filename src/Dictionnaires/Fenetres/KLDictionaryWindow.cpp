/*
 * Runs the part that dictionary windows share: a searchable list, the detail of the selected entry
 * and the commands that change it. setupFrame() connects the widgets listed in a Frame, and
 * widgets left null are skipped. A search goes through recherche() to the browser, whose
 * selectionChanged signal comes back through showSelection() and majEntry(), which loads the
 * detail at once or by a zero-delay timer. Commands write through the browser, then typically drop
 * the list model's cache and refresh. installForm() has to create the window before setupFrame()
 * uses it.
 */
#include "Dictionnaires/Fenetres/KLDictionaryWindow.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLNote.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLDictionaryUsesModel.h"
#include "Dictionnaires/KLNameDictionaryRules.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/GraphiquesStats/Fenetres/KLViewStats.h"
#include "Outils/Commun/GraphiquesStats/Fenetres/KLViewStatsDataSource.h"
#include "Outils/Commun/GraphiquesStats/KLPrepareStats.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFontDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

// The histogram's slices, served to the view.
class KLDictionaryWindow::StatsSource : public KLViewStatsDataSource
{
public:
    // An index outside the slices gives 0 here and empty text in the two methods below, so the
    // view may ask while there is no histogram.
    qint64 viewValueAtIndex(KLViewStats *, qint64 index) override
    {
        return index >= 0 && index < tranches.size() ? tranches.at(index).nombre : 0;
    }
    QString viewLabelAtIndex(KLViewStats *, qint64 index) override
    {
        return index >= 0 && index < tranches.size() ? tranches.at(index).label : QString();
    }
    QString viewTooltipAtIndex(KLViewStats *, qint64 index) override
    {
        if (index < 0 || index >= tranches.size())
            return {};
        const int count = tranches.at(index).nombre;
        // The count decides the plural: 1 keeps the bare word, 2 or more adds an "s".
        return QStringLiteral("%1 %2%3").arg(count).arg(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_EVENEMENT_LOWER")),
            count >= 2 ? QStringLiteral("s") : QString());
    }

    // Replaced whole by majStats() before the view is told to load, and empty when the entry has
    // no date.
    QList<KLStatsTranche> tranches;
};

namespace
{

// What a confirmation shows: the critical style, OK first.
void confirm(const QString &title, const QString &message, std::function<void()> onOK)
{
    // The action is copied into the answer callback, so it outlives this call if the answer comes
    // later. Any answer but OK drops it.
    KLAlertService::confirm(KLAlertRequest::Style::Critical, title, message, QStringLiteral("OK"),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")), [onOK](bool yes) {
            if (yes)
                onOK();
        });
}

} // namespace

// Only the browser, the texts and the histogram source exist after this. The models, the timer and
// the connections come with setupFrame().
KLDictionaryWindow::KLDictionaryWindow(
    MyDocument *document, std::unique_ptr<KLDictionaryBrowser> browser, Texts texts)
    : m_document(document)
    , m_browser(std::move(browser))
    , m_texts(std::move(texts))
    , m_statsSource(std::make_unique<StatsSource>())
{
}

KLDictionaryWindow::~KLDictionaryWindow()
{
    // The form outlives this part of the window: a focus leaving the name
    // as the window goes must not reach the frame.
    for (QWidget *widget :
        { static_cast<QWidget *>(m_frame.nameField), static_cast<QWidget *>(m_frame.note) })
        if (widget)
            widget->disconnect(this);
    if (KLWindow *w = window()) {
        w->removeEventFilter(this);
        // The note sends its focus events to this object through the filter, and the widget may
        // live longer than this part of the object.
        if (m_frame.note)
            m_frame.note->removeEventFilter(this);
    }
    if (m_formatPanels)
        m_formatPanels->hidePanels();
    invalidate();
    // The sheet answers nobody once the window goes.
    if (m_sheet) {
        // Without this the sheet's destructor would answer -1 and call back into a window being
        // destroyed. The sheet is deleted here, while the browser that its candidates callback
        // points to still exists.
        m_sheet->forgetDone();
        delete m_sheet.data();
    }
}

KLDictionaryPickSheet *KLDictionaryWindow::sheet() const
{
    // A sheet that has answered can exist until Qt deletes it, so it already counts as no sheet.
    return m_sheet && !m_sheet->isFinished() ? m_sheet.data() : nullptr;
}

MyDocument *KLDictionaryWindow::mainDocument() const
{
    return m_document;
}

QString KLDictionaryWindow::loc(const QString &key) const
{
    return KLStringCat::localizedStringForKey(key);
}

// --- Set-up ---------------------------------------------------------------------------

QWidget *KLDictionaryWindow::installForm(const QString &name, const std::function<void(QWidget *)> &setUpUi)
{
    auto *window = new KLWindow;
    window->setObjectName(name);
    setWindow(window);
    auto *content = new QWidget(window);
    // The form must be built first, because the localizer works on the widgets found under the
    // content.
    setUpUi(content);
    KLFormLocalizer::localizeForm(content);
    window->setCentralWidget(content);
    return content;
}

void KLDictionaryWindow::setupFrame(const Frame &frame)
{
    // The steps below keep an order: models and connections first, then the awakeFromNib() hook,
    // then the first search, whose selection already reaches the list and the detail through those
    // connections.
    m_frame = frame;
    KLWindow *w = window();
    if (w) {
        w->setNeedsDisablingWhenModal(true);
        if (m_document)
            w->setWindowTitle(
                QStringLiteral("%1 - %2").arg(m_document->displayName(), loc(m_texts.windowTitle)));
    }

    // A search shows its rows first: the detail of the entry it selects
    // comes once the event loop has painted them, and typing several
    // letters loads only the last selection's.
    m_detailTimer = new QTimer(this);
    m_detailTimer->setSingleShot(true);
    m_detailTimer->setInterval(0);
    connect(m_detailTimer, &QTimer::timeout, this, [this] { loadDetail(); });

    m_model = new KLDictionaryListModel(m_browser.get(), true, this);
    if (QTableView *list = m_frame.list) {
        // The model is set before the selection model is used further down, because setModel()
        // gives the view a new selection model and a connection to the former one would be lost.
        list->setModel(m_model);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->verticalHeader()->hide();
        list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        list->verticalHeader()->setDefaultSectionSize(20);
        const QList<KLDictionaryColumn> columns = m_browser->columns();
        int textColumn = 0;
        for (int c = 0; c < columns.size(); ++c) {
            list->setColumnWidth(c, columns.at(c).width);
            // With an icon in column 0 and the text in column 1, the result is 1, and a later
            // column with the same order no longer changes it. Without such a column the indicator
            // stays on column 0.
            if (columns.at(c).orderBy == KLDictionarySearch::OrderBy::Texte && textColumn == 0)
                textColumn = c;
        }
        list->horizontalHeader()->setStretchLastSection(true);
        // Set before the signal is connected, so that placing the first indicator does not start a
        // sort.
        list->horizontalHeader()->setSortIndicator(textColumn, Qt::AscendingOrder);
        list->horizontalHeader()->setSortIndicatorShown(true);
        list->horizontalHeader()->setSectionsClickable(true);
        // The header's clicks sort through the model, which searches again.
        connect(list->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) { m_model->sort(column, order); });
        connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Two guards stop a loop between the view and the browser: changes made during a
                // search or by showSelection() are ignored, and so is a row the browser has
                // already selected.
                if (!m_searching && current.isValid() && current.row() != m_browser->selectedRow())
                    m_browser->selectRow(current.row());
            });
        connect(list, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { editEntry(index.row()); });
    }
    // The list shows the new row first, then the fields follow. Both read the selection from the
    // browser, not from the view.
    connect(m_browser.get(), &KLDictionaryBrowser::selectionChanged, this, [this] {
        showSelection();
        majEntry();
    });

    if (QLineEdit *field = m_frame.searchField) {
        field->setClearButtonEnabled(true);
        m_searchMenu = new QMenu(field);
        QAction *begins = m_searchMenu->addAction(loc(QStringLiteral("KLLOC_DICO_COMMENCE_PAR")));
        QAction *contains = m_searchMenu->addAction(loc(QStringLiteral("KLLOC_DICO_CONTIENT")));
        // The data doubles as the tag of searchFieldMenu() and as the value updateSearchMenu()
        // compares, with 1 for "begins with". The pick sheet numbers its menu the other way, with
        // 0 for that mode.
        begins->setData(1);
        contains->setData(0);
        m_searchModes = { begins, contains };
        for (QAction *mode : std::as_const(m_searchModes)) {
            mode->setCheckable(true);
            connect(mode, &QAction::triggered, this, [this, mode] { searchFieldMenu(mode->data().toInt()); });
        }
        connect(m_searchMenu, &QMenu::aboutToShow, this, [this] { updateSearchMenu(); });
        QAction *menuButton = field->addAction(
            field->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::LeadingPosition);
        menuButton->setObjectName(QStringLiteral("searchMenuButton"));
        connect(menuButton, &QAction::triggered, this,
            [this, field] { m_searchMenu->popup(field->mapToGlobal(QPoint(0, field->height()))); });
        connect(field, &QLineEdit::textChanged, this, [this] { recherche(); });
        updateSearchMenu();
    }
    if (QCheckBox *box = m_frame.onlyNonUsed) {
        // Unchecked before the connection exists, so this does not search.
        box->setChecked(false);
        connect(box, &QCheckBox::toggled, this, [this](bool on) {
            m_browser->setOnlyNonUsed(on);
            recherche();
        });
    }
    if (QToolButton *options = m_frame.options) {
        m_optionsMenu = new QMenu(options);
        options->setMenu(m_optionsMenu);
        options->setPopupMode(QToolButton::InstantPopup);
        options->setText(QStringLiteral("\u2699"));
        connect(m_optionsMenu, &QMenu::aboutToShow, this, [this] { popUpNotification(); });
        // Filled once now as well, so that the menu holds its actions before its first opening.
        popUpNotification();
    }
    if (QLineEdit *name = m_frame.nameField)
        connect(name, &QLineEdit::editingFinished, this, [this] { nameEditingFinished(); });
    if (QTextEdit *note = m_frame.note) {
        KLNoteTextView::setUp(note);
        note->installEventFilter(this);
        connect(note, &QTextEdit::textChanged, this, [this] { updateNotePrivee(); });
        m_formatPanels = new KLNoteFormatPanels(note, window());
        m_formatPanels->setParent(this);
    }
    if (QPushButton *button = m_frame.btnFormat)
        connect(button, &QPushButton::clicked, this, [this] { format(); });
    // clicked, unlike toggled, does not fire when majEntry() sets the box from the entry, so
    // showing an entry writes nothing.
    if (QCheckBox *privee = m_frame.notePrivee)
        connect(privee, &QCheckBox::clicked, this, [this](bool on) {
            if (KLNote *note = currentNote()) {
                // Text still waiting in the view is saved ahead of the flag, so the note holds
                // what the user sees when it is marked.
                saveNote();
                if (KLResult<void> done = note->setBindNotePriveeSave(on); !done)
                    failed(done.error());
            }
        });
    if (m_frame.mediaPlace && m_document) {
        m_medias = new KLMediaViewerController(*m_document, mediaOwnerKind(), m_frame.mediaPlace);
        m_medias->setParent(this);
        m_medias->setNoMediaNoMan(true);
        // A press in the viewer counts as leaving the fields: the name is checked and the note
        // saved before the user works on the media.
        connect(m_medias, &KLMediaViewerController::mouseDownInMediaViewer, this, [this] { changeFocus(); });
    }
    if (QTableView *uses = m_frame.uses) {
        m_usesModel = new KLDictionaryUsesModel(m_document, this);
        setUpUsesList(uses, m_usesModel);
        connect(uses, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { doubleClicListeUtilisations(index.row()); });
    }
    if (QTableView *variantes = m_frame.variantes) {
        m_variantesModel = new QStandardItemModel(this);
        variantes->setModel(m_variantesModel);
        variantes->setSelectionBehavior(QAbstractItemView::SelectRows);
        variantes->setSelectionMode(QAbstractItemView::SingleSelection);
        variantes->setEditTriggers(QAbstractItemView::NoEditTriggers);
        variantes->verticalHeader()->hide();
        variantes->horizontalHeader()->hide();
        variantes->horizontalHeader()->setStretchLastSection(true);
    }
    if (KLViewStats *stats = m_frame.stats) {
        stats->setDataSource(m_statsSource.get());
        stats->setHistoFrontColor(QColor(210, 223, 243));
        stats->setHistoBorderColor(QColor::fromRgbF(0.7f, 0.7f, 0.7f));
        stats->setModeEchelle(true);
        stats->setLabelYaxis(loc(QStringLiteral("KLLOC_NB_NAISSANCES")));
        stats->setLabelXaxis(QString());
    }
    // The call goes through a member pointer, so where a command is virtual the subclass's
    // override runs. Buttons missing from the frame are skipped.
    const auto button = [this](QPushButton *b, void (KLDictionaryWindow::*action)()) {
        if (b)
            connect(b, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    };
    button(m_frame.btnNew, &KLDictionaryWindow::newEntry);
    button(m_frame.btnRemove, &KLDictionaryWindow::removeEntry);
    button(m_frame.btnPrint, &KLDictionaryWindow::printListe);
    button(m_frame.btnReplace, &KLDictionaryWindow::showSheetPickReplace);
    button(m_frame.btnAddVariante, &KLDictionaryWindow::showSheetPickVariantes);
    button(m_frame.btnRemoveVariante, &KLDictionaryWindow::removeVariante);
    button(m_frame.btnRemoveGroup, &KLDictionaryWindow::removeGroupVariantes);
    connect(this, &KLDictionaryWindow::currentEntryChanged, this, &KLDictionaryWindow::updateVariantCommands);
    if (QTableView *variantes = m_frame.variantes; variantes && variantes->selectionModel())
        connect(variantes->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KLDictionaryWindow::updateVariantCommands);
    // Neither of the two signals connected above has fired yet, so the buttons get their first
    // state here.
    updateVariantCommands();
    if (m_frame.btnEdit)
        connect(m_frame.btnEdit, &QPushButton::clicked, this, [this] { editEntry(-1); });

    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { databaseChanged(n); });
    // Remembered so that invalidate() removes the observer once, even when it is called again from
    // the destructor.
    m_observing = true;

    awakeFromNib();
    if (w)
        w->installEventFilter(this);
    recherche();
    m_browser->setOnlyNonUsed(false);
    // The first variant sheet opens in "begins with" mode. Later ones take the mode last chosen in
    // a sheet.
    m_searchVariantesBeginsWith = true;
    if (m_frame.searchField)
        m_frame.searchField->setFocus();
    fillWordCloud();
}

// Accepts any item model, so a window with its own uses model can get the same look: whole-row
// single selection, no editing, rows of 20 pixels.
void KLDictionaryWindow::setUpUsesList(QTableView *uses, QAbstractItemModel *model)
{
    uses->setModel(model);
    uses->setSelectionBehavior(QAbstractItemView::SelectRows);
    uses->setSelectionMode(QAbstractItemView::SingleSelection);
    uses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uses->verticalHeader()->hide();
    uses->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    uses->verticalHeader()->setDefaultSectionSize(20);
    uses->horizontalHeader()->setStretchLastSection(true);
}

// Cuts the links to the outside: the pending detail load, the database notifications, the open
// dialog and the media viewer. The widgets stay in place.
void KLDictionaryWindow::invalidate()
{
    if (m_detailTimer)
        m_detailTimer->stop();
    if (m_observing) {
        KLNotificationCenter::defaultCenter().removeObserver(this);
        m_observing = false;
    }
    if (m_editDialog) {
        // Moved out of the member before closing, so that code reached by the closing finds no
        // dialog and does not close it a second time. The handle is destroyed at the end of this
        // block.
        std::unique_ptr<KLDocumentWindowHandle> dialog = std::move(m_editDialog);
        dialog->closeModalFirstLevel();
        dialog->close();
    }
    if (m_medias)
        m_medias->invalidate();
}

// --- KLDicoWindow -------------------------------------------------------------------------

void KLDictionaryWindow::show()
{
    if (KLWindow *w = window()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void KLDictionaryWindow::close()
{
    if (isClosed())
        return;
    // Tells eventFilter() that this close is meant. Without the flag the filter would ignore the
    // event and only hide the window.
    m_closingSelf = true;
    KLWindowController::close();
    m_closingSelf = false;
}

// Returns true to refuse leaving. It checks the text in the name field as it stands, saved or not,
// and passes when there is no entry or no name field.
bool KLDictionaryWindow::cancelLeave()
{
    if (m_current.codeID == 0 || !m_frame.nameField)
        return false;
    QString title;
    QString message;
    if (isSaisieValide(m_frame.nameField->text(), &title, &message))
        return false;
    // The window may be hidden or behind others, so it comes forward before the alert that speaks
    // of its field.
    show();
    alert(int(KLAlertRequest::Style::Critical), title, message);
    return true;
}

// --- Search -------------------------------------------------------------------------------

void KLDictionaryWindow::recherche()
{
    if (m_frame.searchField)
        m_browser->setSearchText(m_frame.searchField->text());
    // While this is set, row changes in the view do not go back to the browser, and majEntry()
    // postpones the detail. The flag has to cover the whole browser call, since selectionChanged
    // arrives during it.
    m_searching = true;
    m_browser->recherche();
    m_searching = false;
    if (m_frame.counter)
        m_frame.counter->setText(m_browser->strXxxOnXxx());
}

// Any tag but 0 means "begins with". The marks are set again from the stored mode, because the
// click has already flipped the mark of the chosen action.
void KLDictionaryWindow::searchFieldMenu(int tag)
{
    m_browser->setBeginsWith(tag != 0);
    updateSearchMenu();
    recherche();
}

void KLDictionaryWindow::updateSearchMenu()
{
    const int stored = m_browser->beginsWith() ? 1 : 0;
    for (QAction *mode : std::as_const(m_searchModes))
        mode->setChecked(mode->data().toInt() == stored);
}

void KLDictionaryWindow::showSelection()
{
    QTableView *list = m_frame.list;
    if (!list)
        return;
    const int row = m_browser->selectedRow();
    // The former value is kept because this often runs inside recherche(). Clearing the flag on
    // the way out would make the majEntry() that follows load the detail at once instead of
    // waiting for the list's paint.
    const bool searching = m_searching;
    m_searching = true;
    if (row < 0) {
        list->selectionModel()->clearSelection();
        // clearSelection() leaves the current index in place, so it is reset separately. Otherwise
        // choosing that same row later would not count as a change of current row.
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        const QModelIndex index = m_model->index(row, 0);
        list->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->scrollTo(index);
    }
    m_searching = searching;
}

void KLDictionaryWindow::databaseChanged(const KLNotification &notification)
{
    if (!m_browser->acceptsNotification(notification))
        return;
    // The cache goes before the search, so that the refreshed rows are not drawn from what was
    // read before the change.
    m_model->dropCache();
    recherche();
}

// --- The current entry ---------------------------------------------------------------------

void KLDictionaryWindow::majEntry()
{
    const qint64 previous = m_current.codeID;
    // The waiting note is saved while m_current still names the entry it was typed for, so this
    // has to stay ahead of the assignment below.
    if (previous != m_browser->selectedID())
        saveNote();
    m_current = m_browser->currentEntry();
    if (QLineEdit *name = m_frame.nameField) {
        // A refresh of the same entry leaves a field with the focus alone, so typing is not
        // overwritten when the database changes elsewhere. Another entry replaces the text in any
        // case.
        if (!name->hasFocus() || previous != m_current.codeID)
            name->setText(m_current.display);
        name->setEnabled(m_current.codeID > 0);
    }
    if (QTextEdit *view = m_frame.note) {
        if (!view->hasFocus() || previous != m_current.codeID) {
            // Showing a note is not an edit, so textChanged is held back. That is why
            // updateNotePrivee() is called directly further down.
            const QSignalBlocker blocker(view);
            KLNote *note = currentNote();
            KLNoteTextView::showText(view, note ? note->bindAtStrNoteSave() : KLAttributedString());
        }
        view->setEnabled(m_current.codeID > 0);
        if (m_frame.notePrivee) {
            KLNote *note = currentNote();
            m_frame.notePrivee->setChecked(note && note->bindNotePriveeSave());
        }
        updateNotePrivee();
    }
    // After a search, the detail waits for the list's paint; any other
    // change of the selection loads it now, in place of a pending one.
    if (m_searching && m_detailTimer) {
        m_detailTimer->start();
        return;
    }
    loadDetail();
}

// Loads the slow part of an entry: its uses, variants, media and histogram. It runs from the
// timer, directly from majEntry(), or early through flushDetail().
void KLDictionaryWindow::loadDetail()
{
    // A load already under way replaces the planned one, which would otherwise repeat the same
    // work.
    if (m_detailTimer)
        m_detailTimer->stop();
    loadUtilisations();
    if (m_medias)
        m_medias->setProprietaire(m_current.codeID);
    majStats();
    // Sent last, so that a listener reading the uses, the variants or the title gets those of the
    // new entry.
    emit currentEntryChanged();
}

// Lets const getters return current data: if the load still waits for the timer, it happens now.
// The cast is needed because loading changes members that the caller sees as a mere result.
void KLDictionaryWindow::flushDetail() const
{
    if (detailPending())
        const_cast<KLDictionaryWindow *>(this)->loadDetail();
}

bool KLDictionaryWindow::detailPending() const
{
    return m_detailTimer && m_detailTimer->isActive();
}

const QList<KLDictionaryEntry> &KLDictionaryWindow::arrayVariantes() const
{
    flushDetail();
    return m_variantes;
}

const QList<qint64> &KLDictionaryWindow::arrayUtilisations() const
{
    flushDetail();
    return m_utilisations;
}

const QString &KLDictionaryWindow::statsTitle() const
{
    flushDetail();
    return m_statsTitle;
}

// The private box is available only for a note with visible text. A note of spaces and line breaks
// counts as empty.
void KLDictionaryWindow::updateNotePrivee()
{
    if (m_frame.notePrivee && m_frame.note)
        m_frame.notePrivee->setEnabled(!m_frame.note->toPlainText().trimmed().isEmpty());
}

void KLDictionaryWindow::saveNote()
{
    QTextEdit *view = m_frame.note;
    KLNote *note = currentNote();
    // The document's modified flag decides, so leaving an untouched note writes nothing.
    if (!view || !note || !view->document()->isModified())
        return;
    // Cleared before the write, so that a focus change caused by a failure alert does not start
    // the same save again.
    view->document()->setModified(false);
    if (KLResult<void> done = note->setBindAtStrNoteSave(KLNoteTextView::text(view)); !done)
        failed(done.error());
}

bool KLDictionaryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame.note && event->type() == QEvent::FocusOut)
        saveNote();
    // Closed by the user, the window only hides: the frame stays with its
    // document, follows its changes, and the next command shows it again.
    if (watched == window() && event->type() == QEvent::Close && !m_closingSelf) {
        // Hiding the window is a way of leaving the fields too, so the name and the note are taken
        // first.
        changeFocus();
        event->ignore();
        window()->hide();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}

void KLDictionaryWindow::loadUtilisations()
{
    // Cleared first, so that the caption stays empty when no entry is selected.
    if (m_frame.usesCaption)
        m_frame.usesCaption->clear();
    m_utilisations = m_browser->utilisations(m_current.codeID);
    if (m_usesModel)
        m_usesModel->setIdentifiers(m_utilisations);
    if (m_frame.usesCaption && !m_current.display.isEmpty()) {
        // Counts of 0 and 1 take the singular text, 2 and above the plural one. The name fills the
        // first marker and the count the second.
        const qint64 count = m_utilisations.size();
        m_frame.usesCaption->setText(
            loc(count < 2 ? m_texts.uses : m_texts.usesPlural).arg(m_current.display).arg(count));
    }
    loadVariantes();
}

// The table's row n and m_variantes at n are the same entry. removeVariante() and
// removeGroupVariantes() turn a selected row into an entry by that index, so both must be filled
// together and in the same order.
void KLDictionaryWindow::loadVariantes()
{
    const QString principal = m_browser->principalCaption(m_current);
    if (m_frame.principal)
        m_frame.principal->setText(principal);
    m_variantes = m_browser->variantes(m_current);
    if (m_variantesModel) {
        m_variantesModel->clear();
        for (const KLDictionaryEntry &entry : std::as_const(m_variantes)) {
            auto *item = new QStandardItem(entry.display);
            item->setData(entry.codeID, Qt::UserRole);
            m_variantesModel->appendRow(item);
        }
    }
}

void KLDictionaryWindow::majStats()
{
    // A dictionary without a histogram has no titles either.
    if (!m_frame.stats)
        return;
    const QList<double> dates = m_browser->statistique(m_current.codeID);
    const KLPrepareStats stats(dates);
    // The slices are in place before loadStats(), because the view reads its values from this
    // source. An entry without dates gets an empty list and a histogram of size 0.
    m_statsSource->tranches = dates.isEmpty() ? QList<KLStatsTranche> {} : stats.arrayData();
    m_statsTitle = statsTitleFor(dates.size(), stats.anDebut(), stats.anFin());
    if (KLViewStats *view = m_frame.stats) {
        view->setTitre(m_statsTitle);
        if (m_statsSource->tranches.isEmpty())
            view->loadStats(0, {}, 0);
        else
            view->loadStats(m_statsSource->tranches.size(), stats.arrayEchelleTemps(), stats.maxElement());
        view->update();
    }
}

// Chooses a text by the number of dates and their span. Five dates from 1850 to 1900 use the
// "several" text with 5, the name, 1850 and 1900, while three dates all in 1850 use the "one year"
// text with 3, the name and 1850.
QString KLDictionaryWindow::statsTitleFor(qint64 n, int first, int last) const
{
    // In one pass, so that a name holding "%1" stays as it is.
    const QString name = m_current.display;
    const QString count = QString::number(n);
    const QString from = QString::number(first);
    if (n == 0)
        return loc(m_texts.statsNone).arg(name);
    // The text for a single date takes the name first and the year second. The other dated texts
    // start with the count, so their markers are not interchangeable.
    if (n == 1)
        return loc(m_texts.statsOne).arg(name, from);
    if (first == last)
        return loc(m_texts.statsOneYear).arg(count, name, from);
    return loc(m_texts.statsSeveral).arg(count, name, from, QString::number(last));
}

// --- Editing in place ----------------------------------------------------------------------

bool KLDictionaryWindow::isSaisieValide(const QString &text, QString *title, QString *message) const
{
    // Fills the title and message only when the caller gave both pointers, and returns false so
    // that each refusal is one return statement.
    const auto refuse = [&](const QString &t, const QString &m) {
        if (title && message) {
            *title = loc(t);
            *message = loc(m);
        }
        return false;
    };
    if (text.isEmpty())
        return refuse(m_texts.emptyTitle, m_texts.emptyMsg);
    const qint64 other = m_browser->codeIDWithSameForm(text);
    // The entry may keep its own form. With entry 12 current, a match on 12 passes and a match on
    // 15 is refused as a duplicate. A result of 0 stands for no match.
    if (other != 0 && other != m_current.codeID)
        return refuse(m_texts.duplicateTitle, m_texts.duplicateMsg);
    return true;
}

// True means that nothing is left to settle: no entry, an unchanged name or a successful rename.
// False keeps changeFocus() from going on to the note.
bool KLDictionaryWindow::nameEditingFinished()
{
    QLineEdit *name = m_frame.nameField;
    if (!name || m_current.codeID <= 0)
        return true;
    const QString text = name->text();
    // The display and the stored form can differ. Either one counts as unchanged, so merely
    // passing through the field renames nothing.
    if (text == m_current.display || text == m_current.stored)
        return true;
    QString title;
    QString message;
    if (!isSaisieValide(text, &title, &message)) {
        alert(int(KLAlertRequest::Style::Critical), title, message);
        // The refused text stays in the field and the focus returns to it, so the user can correct
        // it.
        name->setFocus();
        return false;
    }
    KLResult<void> done = renameEntry(text);
    // The hook runs whether or not the rename succeeded, and before the list is searched again.
    afterRewrite(Rewrite::Rename);
    if (!done) {
        failed(done.error());
        // After a failed write the field goes back to the name of the current entry, so it does
        // not show a name that was not accepted.
        name->setText(m_current.display);
        return false;
    }
    m_model->dropCache();
    recherche();
    return true;
}

void KLDictionaryWindow::changeFocus()
{
    if (nameEditingFinished())
        saveNote();
}

// --- Commands ------------------------------------------------------------------------------

bool KLDictionaryWindow::refuseDuringQuickEntry()
{
    // Commands call this first and stop when it returns true. Without a document there is no quick
    // entry to wait for, so nothing is refused.
    if (!m_document || !m_document->saisieFlashEnCours())
        return false;
    KLAppController::saisieEnCours();
    return true;
}

void KLDictionaryWindow::markChanged()
{
    if (m_document)
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
}

void KLDictionaryWindow::postDatabaseChanged()
{
    if (m_document)
        m_document->postDatabaseHasChanged(this);
}

void KLDictionaryWindow::alert(int style, const QString &title, const QString &message)
{
    KLAlertService::open(KLAlertRequest::Style(style), title, message);
}

// The error's detail goes to the log, while the user gets one general message whatever the cause.
void KLDictionaryWindow::failed(const KLError &error)
{
    qWarning() << "dictionary: a write failed:" << error.detail;
    alert(int(KLAlertRequest::Style::Critical), loc(QStringLiteral("KLLOC_DICO_ECHEC")),
        loc(QStringLiteral("KLLOC_DICO_ECHEC_MSG")));
}

void KLDictionaryWindow::newEntry()
{
    // One dialog at a time: a second request is dropped while the first dialog is still held.
    if (m_editDialog)
        return;
    // Set before the dialog opens, because retourSaisie() reads it to know that the identifier it
    // receives is new. It is taken back when no dialog opened.
    m_creation = true;
    if (!openEditDialog(newEntryID(), true))
        m_creation = false;
}

void KLDictionaryWindow::editEntry(int row)
{
    // A double click passes its row and counts only on the selected one. The Edit button passes
    // -1, which skips this test and means the selected entry.
    if (row >= 0 && row != m_browser->selectedRow())
        return;
    if (refuseDuringQuickEntry())
        return;
    if (m_browser->selectedRow() < 0 || m_editDialog)
        return;
    m_creation = false;
    openEditDialog(m_browser->selectedID(), false);
}

void KLDictionaryWindow::noEditDialogMaker()
{
    KLAppControllerServices::showUnderDevelopment();
}

// Takes ownership of the dialog without showing it. Holding it here is what blocks a second
// dialog, until retourSaisie() or invalidate() releases it.
void KLDictionaryWindow::showEditDialog(std::unique_ptr<KLDocumentWindowHandle> dialog)
{
    m_editDialog = std::move(dialog);
}

void KLDictionaryWindow::format()
{
    QTextEdit *note = m_frame.note;
    if (!note || !m_formatPanels)
        return;
    // The note takes the focus before the panel appears, since the panel's choices are meant for
    // its text.
    note->setFocus();
    // Shown, never hidden: the command only brings the panel up.
    if (!m_formatPanels->fontPanel() || !m_formatPanels->fontPanel()->isVisible())
        m_formatPanels->toggleFontPanel();
}

// Ends a dialog's work. A positive identifier is a saved entry, so the list is refreshed;
// otherwise only the media of the selected entry are set again. `changed` is separate from this:
// it announces the change to the rest of the document and marks the document, even without an
// identifier.
void KLDictionaryWindow::retourSaisie(qint64 codeID, bool changed, bool dialogMarksItsWrites)
{
    if (codeID > 0) {
        // The browser learns the new identifier before the search runs. An edited entry skips
        // this, since it is already known.
        if (m_creation)
            m_browser->setCodeIDNew(codeID);
        m_model->dropCache();
        recherche();
        if (!dialogMarksItsWrites)
            markChanged();
    } else if (m_medias && m_browser->selectedRow() >= 0) {
        m_medias->setProprietaire(m_browser->selectedID());
    }
    m_creation = false;
    // The member is emptied before the dialog closes, so that anything reached by the closing
    // already sees no open dialog.
    if (std::unique_ptr<KLDocumentWindowHandle> dialog = std::move(m_editDialog)) {
        dialog->closeModalFirstLevel();
        dialog->close();
    }
    if (changed) {
        postDatabaseChanged();
        markChanged();
    }
    afterRewrite(Rewrite::Dialog);
}

void KLDictionaryWindow::removeEntry()
{
    if (refuseDuringQuickEntry())
        return;
    const int row = m_browser->selectedRow();
    if (row < 0)
        return;
    // A copy, because the question may be answered after the selection has moved. The removal then
    // concerns the entry named in the question.
    const KLDictionaryEntry entry = m_current;
    // The window can go while the question is open. The guarded pointer is then null and the
    // answer does nothing.
    QPointer<KLDictionaryWindow> self(this);
    confirm(loc(m_texts.removeTitle), loc(m_texts.removeMsg).arg(removalName(entry)), [self, entry] {
        if (!self)
            return;
        KLDictionaryBrowser *browser = self->m_browser.get();
        // The row is looked up when the answer comes, as the list may have changed since the
        // question. The neighbour is worked out before the removal, while the entry still has a
        // row to count from.
        const int at = browser->rowOf(entry.codeID);
        const int neighbour = KLDictionaryBrowser::neighbourAfterRemoval(at, browser->rowCount());
        switch (browser->removeEntry(entry.codeID)) {
        case KLDictionaryBrowser::Removal::InUse:
            // Nothing was removed, so the list, the selection and the document's change mark stay
            // as they were.
            self->alert(int(KLAlertRequest::Style::Warning), self->loc(self->m_texts.removeTitle),
                self->loc(self->m_texts.removeInUse).arg(entry.display));
            return;
        case KLDictionaryBrowser::Removal::Failed:
            self->failed(klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("removal")));
            return;
        case KLDictionaryBrowser::Removal::Removed:
            break;
        }
        browser->selectRow(neighbour);
        self->afterRewrite(Rewrite::Removal);
        self->m_model->dropCache();
        self->postDatabaseChanged();
        self->recherche();
        self->markChanged();
    });
}

void KLDictionaryWindow::printListe()
{
    KLAppControllerServices::showUnderDevelopment();
}

void KLDictionaryWindow::doubleClicListeUtilisations(int row)
{
    // The row is checked against the identifiers of the current entry, so a detail still waiting
    // is loaded first.
    flushDetail();
    QTableView *uses = m_frame.uses;
    if (!uses || row < 0 || row >= m_utilisations.size())
        return;
    const QModelIndexList selected = uses->selectionModel()->selectedRows();
    if (selected.isEmpty() || selected.first().row() != row)
        return;
    // Taking the focus away ends an edit in progress: a line edit emits editingFinished and the
    // note is saved. This has to come before the navigation.
    if (QWidget *focus = window() ? window()->focusWidget() : nullptr)
        focus->clearFocus();
    if (refuseDuringQuickEntry() || !m_document)
        return;
    const qint64 codeID = m_usesModel->identifierAt(row);
    if (KLIndiNavigation *navigation = m_document->navigation())
        navigation->navigate(KLNavigationItem(codeID, 0));
    if (KLDocumentWindow *main = m_document->documentWindow())
        main->bringToFront();
}

// --- The options menu ------------------------------------------------------------------------

void KLDictionaryWindow::popUpNotification()
{
    if (!m_optionsMenu)
        return;
    // Rebuilt at each opening. clear() deletes the actions the menu owns, and their connections go
    // with them, so no command is connected twice.
    m_optionsMenu->clear();
    QAction *variantes
        = m_optionsMenu->addAction(loc(QStringLiteral("KLLOC_DICO_OPTION_SUPPRIMER_VARIANTES")));
    connect(variantes, &QAction::triggered, this, [this] { removeAllVariantes(); });
    m_optionsMenu->addSeparator();
    QAction *unused = m_optionsMenu->addAction(loc(m_texts.optionRemoveUnused));
    connect(unused, &QAction::triggered, this, [this] { removeUnused(); });
}

void KLDictionaryWindow::removeUnused()
{
    if (refuseDuringQuickEntry())
        return;
    const QList<qint64> unused = m_browser->arrayUnused();
    if (unused.isEmpty()) {
        alert(int(KLAlertRequest::Style::Warning), loc(m_texts.removeTitle), loc(m_texts.removeNoUnused));
        return;
    }
    // A single unused entry is named in the question, several are only counted.
    const QString message = unused.size() == 1
        ? loc(m_texts.removeOneUnused).arg(m_browser->loadEntry(unused.first()).stored)
        : loc(m_texts.removeUnused).arg(unused.size());
    QPointer<KLDictionaryWindow> self(this);
    confirm(loc(m_texts.removeTitle), message, [self] {
        if (!self)
            return;
        KLResult<qint64> done = self->m_browser->deleteUnused();
        if (!done)
            self->failed(done.error());
        self->m_model->dropCache();
        self->markChanged();
        self->recherche();
    });
}

// --- Replacement --------------------------------------------------------------------------------

void KLDictionaryWindow::openSheet(KLDictionaryPickSheet *sheet)
{
    // A new sheet replaces an open one. The former loses its callback before it is deleted, since
    // its destructor would otherwise answer -1 in the middle of this opening.
    if (m_sheet) {
        m_sheet->forgetDone();
        delete m_sheet.data();
    }
    m_sheet = sheet;
    sheet->openSheet();
}

void KLDictionaryWindow::showSheetPickReplace()
{
    // The principal of a variant group cannot be replaced, so the command explains this and opens
    // no sheet.
    if (m_current.isPrincipal()) {
        alert(int(KLAlertRequest::Style::Informational), loc(QStringLiteral("KLLOC_ATTENTION")),
            loc(m_texts.refusePrincipal).arg(loc(m_texts.noun)));
        return;
    }
    const qint64 current = m_current.codeID;
    KLDictionaryBrowser *browser = m_browser.get();
    openSheet(new KLDictionaryPickSheet(
        window(), browser, loc(m_texts.replaceCaption).arg(replaceCaptionName(m_current)), false,
        [browser, current](const QString &text, bool) { return browser->replaceCandidates(current, text); },
        [this](qint64 codeID) { endReplace(codeID); }));
}

// Receives the sheet's answer. With -1, or without a current entry, the focus just returns to the
// list.
void KLDictionaryWindow::endReplace(qint64 codeID)
{
    const KLDictionaryEntry old = m_current;
    if (codeID < 0 || old.codeID <= 0) {
        if (m_frame.list)
            m_frame.list->setFocus();
        return;
    }
    const KLDictionaryEntry target = m_browser->loadEntry(codeID);
    QPointer<KLDictionaryWindow> self(this);
    // Shared by the direct path and the question, with the entries copied in so that a late answer
    // replaces what the question named. A "no" only gives the focus back to the list.
    const auto replace = [self, old, target](bool yes) {
        if (!self)
            return;
        if (yes) {
            KLResult<void> done = self->m_browser->replaceEntry(old.codeID, target.codeID);
            self->afterRewrite(Rewrite::Replacement);
            if (!done) {
                self->failed(done.error());
            } else {
                self->markChanged();
                self->m_model->dropCache();
                // The replaced entry gives way to its target: that row is selected first, then the
                // search refreshes the list around it.
                self->m_browser->selectRow(self->m_browser->rowOf(target.codeID));
                self->recherche();
                self->postDatabaseChanged();
            }
        }
        if (self->m_frame.list)
            self->m_frame.list->setFocus();
    };
    // A kind without a question (places) replaces at once.
    if (m_texts.replaceConfirm.isEmpty()) {
        replace(true);
        return;
    }
    const qint64 bearers = bearersCount(old.codeID);
    // Two bearers or more take the plural text. The first two markers get the old and the new
    // name, the next one the count.
    const QString question = loc(bearers >= 2 ? m_texts.replaceConfirmPlural : m_texts.replaceConfirm)
                                 .arg(old.display, target.display)
                                 .arg(bearers);
    KLAlertService::confirm(KLAlertRequest::Style::Warning, loc(QStringLiteral("KLLOC_DICO_REMPLACER")),
        question, QStringLiteral("OK"), loc(QStringLiteral("KLLOC_ANNULER")), replace);
}

// --- Variants -------------------------------------------------------------------------------------

void KLDictionaryWindow::showSheetPickVariantes()
{
    if (m_current.codeID <= 0)
        return;
    const qint64 current = m_current.codeID;
    KLDictionaryBrowser *browser = m_browser.get();
    auto *sheet = new KLDictionaryPickSheet(
        window(), browser, loc(QStringLiteral("KLLOC_ADD_VARIANTE")).arg(m_current.stored), true,
        [browser, current](const QString &text, bool beginsWith) {
            return browser->variantCandidates(current, text, beginsWith);
        },
        [this](qint64 codeID) { endVariantes(codeID); });
    // The mode goes in before openSheet(), whose first search already uses it.
    sheet->setBeginsWith(m_searchVariantesBeginsWith);
    // The sheet disappears after its answer, so the chosen mode is kept in the window for the next
    // one.
    connect(
        sheet->beginsWithAction(), &QAction::triggered, this, [this] { m_searchVariantesBeginsWith = true; });
    connect(
        sheet->containsAction(), &QAction::triggered, this, [this] { m_searchVariantesBeginsWith = false; });
    openSheet(sheet);
}

void KLDictionaryWindow::endVariantes(qint64 codeID)
{
    if (codeID >= 0 && m_current.codeID > 0) {
        if (KLResult<void> done = m_browser->addVariante(m_current.codeID, codeID); !done)
            failed(done.error());
        markChanged();
        m_model->dropCache();
        // The list's search is unchanged, so only the current entry is read again. Outside a
        // search this also reloads its variants at once.
        majEntry();
    }
    if (m_frame.list)
        m_frame.list->setFocus();
}

void KLDictionaryWindow::removeVariante()
{
    // A pending load refills the variants table and so clears its selection. The command then
    // finds no row and stops, rather than acting on a row of the previous entry.
    flushDetail();
    QTableView *table = m_frame.variantes;
    const QModelIndexList rows = table ? table->selectionModel()->selectedRows() : QModelIndexList {};
    if (rows.isEmpty() || rows.first().row() >= m_variantes.size())
        return;
    const KLDictionaryEntry variante = m_variantes.at(rows.first().row());
    QPointer<KLDictionaryWindow> self(this);
    confirm(loc(QStringLiteral("KLLOC_REMOVE_VARIANTE")),
        loc(QStringLiteral("KLLOC_REMOVE_VARIANTE_MSG")).arg(variante.stored), [self, variante] {
            if (!self)
                return;
            if (KLResult<void> done = self->m_browser->removeVariante(variante.codeID); !done)
                self->failed(done.error());
            self->markChanged();
            self->m_model->dropCache();
            self->recherche();
        });
}

void KLDictionaryWindow::removeGroupVariantes()
{
    flushDetail();
    QTableView *table = m_frame.variantes;
    const QModelIndexList rows = table ? table->selectionModel()->selectedRows() : QModelIndexList {};
    if (rows.isEmpty() || rows.first().row() >= m_variantes.size())
        return;
    // The group is read from the selected variant before the question opens, so the answer does
    // not depend on the selection at that time.
    const qint64 groupe = m_variantes.at(rows.first().row()).rattachement;
    QPointer<KLDictionaryWindow> self(this);
    confirm(loc(QStringLiteral("KLLOC_REMOVE_VARIANTES")),
        loc(QStringLiteral("KLLOC_REMOVE_GROUP_VARIANTES_MSG")).arg(m_browser->principalCaption(m_current)),
        [self, groupe] {
            if (!self)
                return;
            if (KLResult<void> done = self->m_browser->removeGroupOfVariantes(groupe); !done)
                self->failed(done.error());
            self->markChanged();
            self->m_model->dropCache();
            self->recherche();
        });
}

// Concerns the whole dictionary, so it needs neither a selected variant nor a current entry. It is
// reached from the options menu.
void KLDictionaryWindow::removeAllVariantes()
{
    QPointer<KLDictionaryWindow> self(this);
    confirm(loc(QStringLiteral("KLLOC_REMOVE_VARIANTES")),
        loc(QStringLiteral("KLLOC_REMOVE_ALL_VARIANTES_MSG")), [self] {
            if (!self)
                return;
            if (KLResult<void> done = self->m_browser->removeAllVariantes(); !done)
                self->failed(done.error());
            self->markChanged();
            self->m_model->dropCache();
            self->recherche();
        });
}

qint64 KLDictionaryWindow::bearersCount(qint64 codeID) const
{
    return m_browser->usesCount(codeID);
}

void KLDictionaryWindow::updateVariantCommands()
{
    // The variant commands follow the current entry's role in its group.
    using namespace KLNameDictionaryRules;
    const QTableView *variantes = m_frame.variantes;
    const bool selected
        = variantes && variantes->selectionModel() && variantes->selectionModel()->hasSelection();
    const VariantCommands c = variantCommands(roleOf(m_current.codeID, m_current.rattachement), selected);
    const auto enable = [](QPushButton *button, Availability a) {
        // Only Disabled greys a button. Any other availability leaves it clickable, so that a
        // command can explain its own refusal, as showSheetPickReplace() does for a principal.
        if (button)
            button->setEnabled(a != Availability::Disabled);
    };
    enable(m_frame.btnAddVariante, c.addVariante);
    enable(m_frame.btnReplace, c.replace);
    enable(m_frame.btnRemoveVariante, c.removeVariante);
    enable(m_frame.btnRemoveGroup, c.removeGroup);
}
