/*
 * Drives a reusable window on the media list of one owner: thumbnails to browse and reorder, the
 * current media shown large, and its date, privacy and note saved as they are edited. The model
 * holds the list and the current media; nearly every action changes the model, then calls
 * reloadBrowser for the thumbnails and showCurrent for everything else. Typed note text is written
 * to whatever media is current, so saveComment has to run before the model moves on. m_showing
 * marks updates made by the code, so that the fields' signals are not taken for edits. Closing by
 * the user hides the window, and a change announced meanwhile is read at the next showing.
 */
#include "Medias/Fenetres/KLSaisieMediasWinController.h"

#include "Medias/KLLastMediasFolder.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLMediaMenuBuilder.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Dates/KLDate.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLImageBrowserView.h"
#include "Medias/Fenetres/KLMediaEffectsWindow.h"
#include "Medias/KLImageBrowserModel.h"
#include "Medias/KLMediaDrag.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The window as the host that opened it drives it: shown again on later
// double clicks, for whatever owner the host has then.
class WindowHandle : public KLControllerWindowHandle<KLSaisieMediasWindow>
{
public:
    // The controller is kept a second time, typed and in a QPointer: once it is destroyed the
    // pointer reads null, and show and changeOwner do nothing.
    explicit WindowHandle(KLSaisieMediasWinController *controller)
        : KLControllerWindowHandle<KLSaisieMediasWindow>(controller)
        , m_medias(controller)
    {
    }
    void show() override
    {
        if (!m_medias || m_medias->isClosed() || !m_medias->window())
            return;
        KLWindow *window = m_medias->window();
        // Showing comes first because the window may have been hidden by a user's close; the Show
        // event also triggers a reload that was put off. Raising and activating then bring forward
        // a window that was already visible.
        window->show();
        window->raise();
        window->activateWindow();
    }
    void changeOwner(const KLMediaOwner &owner, qint64 selectedIndex) override
    {
        if (m_medias && !m_medias->isClosed())
            m_medias->changeOwner(owner, selectedIndex);
    }

private:
    QPointer<KLSaisieMediasWinController> m_medias;
};

} // namespace

// Builds the controller, window included, and hands it straight to the handle, through which the
// host shows it or gives it another owner.
std::unique_ptr<KLSaisieMediasWindow> KLSaisieMediasWinController::Maker::make(
    MyDocument &document, const KLMediaOwner &owner, qint64 selectedIndex)
{
    return std::make_unique<WindowHandle>(new KLSaisieMediasWinController(&document, owner, selectedIndex));
}

// The model is built in the initializer list because windowDidLoad already reads it, and the
// window is set before windowDidLoad because that method fetches it through window().
KLSaisieMediasWinController::KLSaisieMediasWinController(
    MyDocument *document, const KLMediaOwner &owner, qint64 selectedIndex, QObject *aDelegate)
    : m_document(document)
    , m_aDelegate(aDelegate)
    , m_model(std::make_unique<KLSaisieMediasModel>(document, owner, selectedIndex))
{
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("SaisieMedia"));
    setWindow(win);
    windowDidLoad();
    awakeFromNib();
}

KLSaisieMediasWinController::~KLSaisieMediasWinController()
{
    if (!isClosed())
        close();
    // The controls may outlive this destructor's body and still emit signals, for instance while
    // they are destroyed themselves. Cutting their connections here keeps those signals from
    // reaching members that are already gone.
    if (KLWindow *win = window())
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
}

// Builds the layout, wires the controls, then loads the list and displays it. The connections are
// in place before the first display, which is why that display already relies on m_showing and on
// blocked slider signals.
void KLSaisieMediasWinController::windowDidLoad()
{
    KLWindow *win = window();
    m_ui = KLSaisieMediaLayout::build(win);
    win->setCentralWidget(m_ui.root);
    win->installEventFilter(this);
    // Each filter serves a branch of eventFilter: the note's loss of focus saves it, the
    // viewport's resizing refits the media, and the wheel and mouse over the large view drive the
    // fitting and the zoom cursor.
    m_ui.textViewComment->installEventFilter(this);
    m_ui.scrollView->viewport()->installEventFilter(this);
    m_ui.vueMedia->installEventFilter(this);
    KLNoteTextView::setUp(m_ui.textViewComment);

    m_browserModel = new KLImageBrowserModel(m_ui.mediasBrowser);
    // The model has to be set before the connection below: setModel gives the view a new selection
    // model, and a connection made earlier would stay on the old one.
    m_ui.mediasBrowser->setModel(m_browserModel);
    connect(m_ui.mediasBrowser->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLSaisieMediasWinController::browserSelectionDidChange);
    // The row of a thumbnail is its index in the model's list, since reloadBrowser copies the
    // items in the same order.
    connect(m_ui.mediasBrowser, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &index) { editMedia(index.row()); });
    connect(m_ui.mediasBrowser, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // A right click on any thumbnail gives the current media's menu.
        QMenu *menu = m_ui.mediasBrowser->indexAt(at).isValid() ? menuForCurrentMedia() : menuForBackground();
        if (menu)
            menu->popup(m_ui.mediasBrowser->viewport()->mapToGlobal(at));
    });
    connect(m_ui.vueMedia, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QMenu *menu = menuForCurrentMedia())
            menu->popup(m_ui.vueMedia->mapToGlobal(at));
    });
    connect(m_ui.btnPrevious, &QPushButton::clicked, this, &KLSaisieMediasWinController::clickPrevious);
    connect(m_ui.btnNext, &QPushButton::clicked, this, &KLSaisieMediasWinController::clickNext);
    connect(m_ui.textFieldDate, &QLineEdit::editingFinished, this, &KLSaisieMediasWinController::saveDate);
    // For the check boxes clicked is used rather than toggled: setChecked does not emit it, so
    // showCurrent can fill the boxes without saving anything.
    connect(m_ui.cbPrive, &QCheckBox::clicked, this, &KLSaisieMediasWinController::savePrive);
    connect(m_ui.cbImagePrincipale, &QCheckBox::clicked, this, &KLSaisieMediasWinController::clickPrincipal);
    connect(m_ui.btnTriDate, &QPushButton::clicked, this, &KLSaisieMediasWinController::clickTriParDate);
    connect(m_ui.btnTriNom, &QPushButton::clicked, this, &KLSaisieMediasWinController::clickTriParNom);
    connect(m_ui.btnZoomMin, &QToolButton::clicked, this, &KLSaisieMediasWinController::zoomMini);
    connect(m_ui.btnZoomMax, &QToolButton::clicked, this, &KLSaisieMediasWinController::zoomMax);
    // valueChanged also fires when code moves the slider. showZoomOnSlider therefore blocks the
    // slider's signals; otherwise a mere fit would come back through changeZoom, which ends the
    // fitting.
    connect(m_ui.sliderZoom, &QSlider::valueChanged, this, &KLSaisieMediasWinController::changeZoom);
    // The user's own moves of the slider end the fitting of the media.
    connect(m_ui.sliderZoom, &QSlider::actionTriggered, this, [this] { m_keepFitted = false; });
    connect(m_ui.btnEffets, &QPushButton::clicked, this, &KLSaisieMediasWinController::openEffectsWindow);
    connect(m_ui.btnDiaporama, &QPushButton::clicked, this, &KLSaisieMediasWinController::clickDiaporama);
    m_effects = new KLMediaEffectsWindow(win);
    connect(m_effects, &KLMediaEffectsWindow::closeRequested, this,
        &KLSaisieMediasWinController::closeWindowEffects);
    m_timerDiaporama.setInterval(kSlideshowInterval);
    connect(&m_timerDiaporama, &QTimer::timeout, this, &KLSaisieMediasWinController::stepSlideshow);

    // Thumbnails are dragged out and take drops; so does the large view.
    m_model->setFolderTest(&KLAppController::isDirectoryNotPackageForPath);
    KLImageBrowserView *browser = m_ui.mediasBrowser;
    browser->setBrowserDelegate(this);
    browser->setDragEnabled(true);
    browser->setAcceptDrops(true);
    browser->viewport()->setAcceptDrops(true);
    browser->setDragDropMode(QAbstractItemView::DragDrop);
    browser->setSelectionColor(normalSelectionColor());
    m_ui.vueMedia->setADelegate(this);
    m_ui.vueMedia->setAcceptsDrop(true);
    m_ui.vueMedia->setAcceptDrops(true);
    // textChanged also fires when showCurrent puts a note into the view; m_showing tells that
    // apart from typing, and only typing marks the note for saving.
    connect(m_ui.textViewComment, &QTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_commentEdited = true;
    });

    // The observer is told of changes without a filter on the sender; reloadMedia itself sorts out
    // those of other documents.
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { reloadMedia(&n); });
    updateTitle();
    win->resize(900, 640);
    // The model is asked directly, not through the controller's reloadMedia, since nothing has
    // been typed yet and the display has to follow whatever the result.
    m_model->reloadMedia(nullptr);
    reloadBrowser();
    showCurrent();
}

void KLSaisieMediasWinController::updateTitle()
{
    if (KLWindow *win = window())
        win->setWindowTitle(m_model->currentTitles().windowTitle);
}

void KLSaisieMediasWinController::changeOwner(const KLMediaOwner &owner, qint64 selectedIndex)
{
    // This must precede the change of owner: saveComment writes to the model's current media, so
    // afterwards the typed text would land on a media of the new owner.
    saveComment();
    m_model->changeOwner(owner, selectedIndex);
    updateTitle();
    reloadBrowser();
    showCurrent();
}

// Called with a notification when a database change is announced, and with null to force a
// reading: null skips both the document check and the hidden-window delay.
void KLSaisieMediasWinController::reloadMedia(const KLNotification *notification)
{
    if (isClosed())
        return;
    if (notification && m_document
        && !KLSaisieMediasModel::concernsDocument(*notification, m_document->fileURL()))
        return;
    // A hidden window reads the list again when it shows.
    if (notification && window() && !window()->isVisible()) {
        // Several announcements received while hidden come down to one reading, made by
        // eventFilter at the next Show event.
        m_reloadWhenShown = true;
        return;
    }
    // Cleared before the reading, so that showing the window again later does not repeat it.
    m_reloadWhenShown = false;
    saveComment();
    // On false the thumbnails and fields stay as they are, which also leaves the zoom and the
    // cursor in the note untouched.
    if (!m_model->reloadMedia(notification))
        return;
    reloadBrowser();
    showCurrent();
}

void KLSaisieMediasWinController::selectMediaAtIndex(qint64 index)
{
    saveComment();
    // The index is handed on without a range check here. For Previous and Next, showCurrent
    // enables the buttons according to the model's bEnablePrevious and bEnableNext.
    m_model->selectMediaAtIndex(index);
    reloadBrowser();
    showCurrent();
}

void KLSaisieMediasWinController::clickPrevious()
{
    selectMediaAtIndex(m_model->currentMediaIndex() - 1);
}

void KLSaisieMediasWinController::clickNext()
{
    selectMediaAtIndex(m_model->currentMediaIndex() + 1);
}

void KLSaisieMediasWinController::reloadBrowser()
{
    // Selecting a thumbnail from code emits selectionChanged as a click does; the flag makes
    // browserSelectionDidChange ignore it. It is a plain bool, not a counter: reloadBrowser and
    // showCurrent each clear it on leaving, so they run one after the other, never nested.
    m_showing = true;
    // The sizes are compared first because this form of std::equal reads as many elements from the
    // second list as the first one has. The thumbnails are replaced only when the lists differ, so
    // moving from one media to the next leaves the browser's items alone.
    if (m_browserModel->items().size() != m_model->items().size()
        || !std::equal(m_model->items().begin(), m_model->items().end(), m_browserModel->items().begin(),
            [](const KLImageObjectItem &a, const KLImageObjectItem &b) {
                // Two items count as equal when media, link, title and path agree. Another
                // property that should refresh the thumbnails when it changes has to be added to
                // this comparison.
                return a.codeIDMedia() == b.codeIDMedia() && a.codeIDLienMedia() == b.codeIDLienMedia()
                    && a.title() == b.title() && a.path() == b.path();
            }))
        m_browserModel->setItems(m_model->items());
    if (m_model->bHasMedia()) {
        const QModelIndex current = m_browserModel->index(int(m_model->currentMediaIndex()));
        m_ui.mediasBrowser->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        // NoUpdate moves the keyboard's current item without touching the selection that the line
        // above has just made.
        m_ui.mediasBrowser->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        m_ui.mediasBrowser->scrollTo(current);
    }
    m_showing = false;
}

// Follows the user's selection to the large view. It does not call reloadBrowser, whose
// ClearAndSelect would reduce a selection of several thumbnails to one.
void KLSaisieMediasWinController::browserSelectionDidChange()
{
    if (m_showing)
        return;
    const QModelIndexList selected = m_ui.mediasBrowser->selectionModel()->selectedIndexes();
    // An emptied selection, as after a click beside the thumbnails, keeps the current media on
    // display.
    if (selected.isEmpty())
        return;
    // Of several selected thumbnails the topmost in the list becomes current, whatever order they
    // were picked in: rows 5, 2 and 7 give 2.
    int first = selected.first().row();
    for (const QModelIndex &index : selected)
        first = qMin(first, index.row());
    saveComment();
    m_model->selectMediaAtIndex(first);
    showCurrent();
}

// Fills every field from the model and the current media. With no media the fields are emptied and
// disabled, and the label for an empty list takes the place of the large view.
void KLSaisieMediasWinController::showCurrent()
{
    m_showing = true;
    KLMedia *media = m_model->currentMedia();
    m_ui.textType->setText(m_model->bFileType().isEmpty() ? QStringLiteral("-") : m_model->bFileType());
    m_ui.textTaille->setText(m_model->bFileSize());
    m_ui.textDimensions->setText(m_model->bImageSize());
    m_ui.labelPosition->setText(m_model->strXxxOnXxx());
    m_ui.btnPrevious->setEnabled(m_model->bEnablePrevious());
    m_ui.btnNext->setEnabled(m_model->bEnableNext());
    m_ui.textFieldDate->setEnabled(media != nullptr);
    m_ui.cbPrive->setEnabled(media != nullptr);
    m_ui.textViewComment->setEnabled(media != nullptr);
    m_ui.textFieldDate->setStringValue(media ? media->bDate() : QString());
    m_ui.cbPrive->setChecked(media && media->bPrive());
    m_ui.cbImagePrincipale->setChecked(m_model->bPrincipal());
    m_ui.cbImagePrincipale->setEnabled(m_model->bEnablePrincipal());
    m_ui.btnTriDate->setEnabled(m_model->bHasMedias());
    m_ui.btnTriNom->setEnabled(m_model->bHasMedias());
    if (media)
        KLNoteTextView::showText(m_ui.textViewComment, media->note().bindAtStrNoteSave());
    else
        m_ui.textViewComment->clear();
    // What is shown now counts as saved. Text typed before and not yet stored is lost at this
    // point, which is why the methods that change the current media call saveComment first.
    m_commentEdited = false;
    // A media without an image yields a null one, and showLargeImage then clears the view rather
    // than leaving the previous picture in it.
    m_largeImage = media ? media->fullImage() : QImage();
    m_ui.scrollView->setVisible(media != nullptr);
    m_ui.labelAucunMedia->setVisible(media == nullptr);
    showLargeImage();
    m_showing = false;
}

void KLSaisieMediasWinController::showLargeImage()
{
    if (m_largeImage.isNull())
        m_ui.vueMedia->clearImage();
    else
        m_ui.vueMedia->setImage(m_largeImage);
    // A zoom chosen for the previous media is not carried over: fitting is switched on again for
    // each media displayed.
    m_keepFitted = true;
    fitLargeImage();
}

void KLSaisieMediasWinController::fitLargeImage()
{
    // Each media opens whole in the visible area, never enlarged, and stays
    // so as the area changes until the user zooms.
    if (m_keepFitted && m_ui.vueMedia->hasImage()) {
        // zoomToFit can enlarge a small image, so a scale above 1.0 is brought back to 1.0: an
        // image of 400 pixels fitted to an area of 800 would come out at 2.0 and is shown at its
        // own size.
        m_ui.vueMedia->zoomToFit();
        if (m_ui.vueMedia->scale() > 1.0)
            m_ui.vueMedia->changeZoom(1.0);
    }
    // Reached in every case, so the slider shows the view's scale even when the user's own zoom
    // has been kept.
    showZoomOnSlider(m_ui.vueMedia->scale());
}

void KLSaisieMediasWinController::saveDate()
{
    KLMedia *media = m_model->currentMedia();
    if (m_showing || !media)
        return;
    const QString typed = m_ui.textFieldDate->text();
    // editingFinished comes whenever the field loses the focus or Return is pressed, often with
    // nothing changed; comparing avoids a needless write.
    if (typed == media->bDate())
        return;
    // A date the field refuses stays in it, unsaved, while its alert shows.
    QString shown;
    // Blank text skips the date check and is passed on as typed, so a date can be emptied.
    if (!typed.trimmed().isEmpty() && !KLDate::isDateStringValide(typed, shown))
        return;
    if (const KLResult<void> saved = media->setBDateSave(typed); !saved)
        KLFamilyFileAlerts::show(saved.error());
}

void KLSaisieMediasWinController::savePrive(bool prive)
{
    KLMedia *media = m_model->currentMedia();
    if (m_showing || !media || media->bPrive() == prive)
        return;
    if (const KLResult<void> saved = media->setBPriveSave(prive); !saved) {
        // The click has already toggled the box, so a failed save puts it back to the media's
        // value. setChecked does not emit clicked and does not lead back here.
        m_ui.cbPrive->setChecked(media->bPrive());
        KLFamilyFileAlerts::show(saved.error());
    }
}

void KLSaisieMediasWinController::saveComment()
{
    if (!m_commentEdited)
        return;
    // Cleared before saving, so a second call that arrives during the save or its alert returns at
    // once. It also means that a failed save is not tried again until the text is edited anew.
    m_commentEdited = false;
    KLMedia *media = m_model->currentMedia();
    if (!media)
        return;
    const KLAttributedString typed = KLNoteTextView::text(m_ui.textViewComment);
    if (const KLResult<void> saved = media->note().setBindAtStrNoteSave(typed); !saved)
        KLFamilyFileAlerts::show(saved.error());
}

QMenu *KLSaisieMediasWinController::popMenu(const QString &path, const QString &originalPath)
{
    // popup returns while the menu is still open, so a menu cannot be deleted right after use. It
    // lives until the next one is asked for or invalidate runs, and deleteLater lets an action in
    // progress finish first.
    if (m_menu)
        m_menu->deleteLater();
    KLAppController *application = KLAppController::shared();
    // Without an application object there is no menu, and the callers test for null before showing
    // it.
    m_menu = application
        ? KLMediaMenuBuilder::menuForMedia(*application, *this, path, QString(), originalPath, m_ui.root)
        : nullptr;
    return m_menu;
}

QMenu *KLSaisieMediasWinController::menuForCurrentMedia()
{
    KLMedia *media = m_model->currentMedia();
    // With no current media the same request gives the background menu, built from two empty
    // paths.
    return media ? popMenu(media->filePathInPackage(), media->originalFilePath()) : menuForBackground();
}

QMenu *KLSaisieMediasWinController::menuForBackground()
{
    return popMenu(QString(), QString());
}

bool KLSaisieMediasWinController::respondsToMediaAction(const QString &action) const
{
    // These six actions are the ones performMediaAction carries out. An action added to one of the
    // two methods needs its counterpart in the other.
    return action == KLMediaActions::localisation || action == KLMediaActions::newMedia
        || action == KLMediaActions::togglePreviewPanel || action == KLMediaActions::extract1media
        || action == KLMediaActions::removeMedia || action == KLMediaActions::replaceMedia;
}

// The path matters to extract1media alone; the other actions work from the window's own state.
void KLSaisieMediasWinController::performMediaAction(const QString &action, const QString &mediaPath)
{
    if (action == KLMediaActions::togglePreviewPanel)
        togglePreviewPanel();
    else if (action == KLMediaActions::extract1media)
        extract1media(mediaPath);
    else if (action == KLMediaActions::localisation)
        localisation();
    else if (action == KLMediaActions::newMedia)
        newMedia();
    else if (action == KLMediaActions::removeMedia)
        removeMedia();
    else if (action == KLMediaActions::replaceMedia)
        replaceMedia();
}

void KLSaisieMediasWinController::localisation()
{
    if (KLMedia *media = m_model->currentMedia(); media && m_document)
        m_document->locateMedia(media);
}

bool KLSaisieMediasWinController::eventFilter(QObject *watched, QEvent *event)
{
    // Applies to a user's close only: once isClosed() is true the event goes on to the base class.
    // Returning true keeps the window from handling the event and really closing.
    if (watched == window() && event->type() == QEvent::Close && !isClosed()) {
        // Closed by the user: editing ends and the window hides; the host
        // shows it again later.
        if (QWidget *focused = window()->focusWidget())
            focused->clearFocus();
        // Clearing the focus above makes a date field being edited emit editingFinished, so
        // saveDate has had its turn. The note is saved here explicitly, before the window
        // disappears.
        saveComment();
        window()->hide();
        event->ignore();
        return true;
    }
    if (watched == window() && event->type() == QEvent::Show && m_reloadWhenShown)
        reloadMedia(nullptr);
    if (watched == m_ui.textViewComment && event->type() == QEvent::FocusOut)
        saveComment();
    // Refits the media to the new room; fitLargeImage leaves the scale alone once the user has
    // zoomed.
    if (m_ui.scrollView && watched == m_ui.scrollView->viewport() && event->type() == QEvent::Resize)
        fitLargeImage();
    switch (event->type()) {
    case QEvent::Wheel:
        // The wheel over the media counts as the user's own zoom and ends the fitting. The event
        // still goes on, so the view can act on it.
        if (watched == m_ui.vueMedia)
            m_keepFitted = false;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        updateZoomCursor(static_cast<QKeyEvent *>(event)->modifiers());
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        // Enter and Leave events carry no keyboard state, so the modifiers are read from the
        // keyboard itself.
        if (watched == m_ui.vueMedia)
            updateZoomCursor(QGuiApplication::queryKeyboardModifiers());
        break;
    default:
        break;
    }
    return KLWindowController::eventFilter(watched, event);
}

// Lets go of everything outside the window, in an order that matters: the panel and the document
// are told first, the note is saved while model and document still work, and those two are dropped
// last. Pointers are tested and then set to null, so a second call skips what is already released.
void KLSaisieMediasWinController::invalidate()
{
    popZoomCursor();
    stopSlideshow();
    // The preview panel is shared, so it is closed only when this window is the one feeding it.
    if (KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
        panel && panel->dataSource() == this)
        panel->closePanel();
    if (m_document)
        m_document->forgetQuickLookClient(this);
    m_previewPanel = nullptr;
    if (m_effects) {
        m_effects->hide();
        m_effects->deleteLater();
    }
    m_effects = nullptr;
    // Has to come before m_model->invalidate() and the clearing of m_document, since saving needs
    // the current media.
    saveComment();
    if (m_menu)
        m_menu->deleteLater();
    m_menu = nullptr;
    if (m_browserModel)
        m_browserModel->setItems({});
    if (m_ui.mediasBrowser)
        m_ui.mediasBrowser->setBrowserDelegate(nullptr);
    if (m_ui.vueMedia)
        m_ui.vueMedia->invalidate();
    m_model->invalidate();
    m_document = nullptr;
    m_aDelegate = nullptr;
}

// --- Order, sorting, principal image ------------------------------------------------------------

QColor KLSaisieMediasWinController::normalSelectionColor()
{
    return QColor::fromRgbF(0.219608f, 0.458824f, 0.843137f, 1.0f);
}

void KLSaisieMediasWinController::announceChange()
{
    // This is the notification that windowDidLoad observes. The document's URL goes with it so
    // that windows on other documents can ignore it.
    if (m_document)
        KLNotificationCenter::defaultCenter().post(
            KLDatabaseHasChanged, this, { { KLDOCUMENT_URL, m_document->fileURL() } });
}

QString KLSaisieMediasWinController::documentPath() const
{
    return m_document ? m_document->fileURL().toLocalFile() : QString();
}

void KLSaisieMediasWinController::showError(const KLError &error)
{
    // The detail goes to the log and the alert to the user. Passing the text through "%s" keeps a
    // percent sign in it from being read as a format.
    qWarning("Media window: %s", qPrintable(error.detail));
    KLFamilyFileAlerts::show(error);
}

// Moves thumbnails to another place in the owner's order. The result is true even when the move
// fails, the failure being shown in an alert.
bool KLSaisieMediasWinController::imageBrowserMoveItemsAtIndexes(
    const QList<qint64> &indexes, qint64 destination)
{
    if (isClosed())
        return true;
    saveComment();
    if (const KLResult<void> moved = m_model->moveItems(indexes, destination); !moved)
        showError(moved.error());
    // Runs after a failure too, so the browser shows the order the model really holds.
    reloadBrowser();
    showCurrent();
    return true;
}

void KLSaisieMediasWinController::clickTriParDate()
{
    sortBy(KLSaisieMediasModel::TriParDate);
}

void KLSaisieMediasWinController::clickTriParNom()
{
    sortBy(KLSaisieMediasModel::TriParNom);
}

void KLSaisieMediasWinController::sortBy(int type)
{
    if (isClosed())
        return;
    saveComment();
    // Every type other than TriParNom sorts by date.
    const KLResult<void> sorted
        = type == KLSaisieMediasModel::TriParNom ? m_model->sortByName() : m_model->sortByDate();
    if (!sorted)
        showError(sorted.error());
    reloadBrowser();
    showCurrent();
}

void KLSaisieMediasWinController::clickPrincipal()
{
    // Disabled at once so that a second click cannot come in during the change. After a failure
    // showCurrent sets the box again from the model, which also takes back the tick the click has
    // made.
    m_ui.cbImagePrincipale->setEnabled(false);
    if (isClosed() || !m_model->currentMedia()) {
        showCurrent();
        return;
    }
    if (const KLResult<void> made = m_model->makeCurrentPrincipal(); !made) {
        showCurrent();
        showError(made.error());
        return;
    }
    announceChange();
    // A hidden window reloads later: the box shows the new state now.
    m_ui.cbImagePrincipale->setChecked(true);
}

// Makes a link the principal image and registers the way back. The callback calls this method
// again with the link it is given, so undoing takes the same path and can itself be undone.
void KLSaisieMediasWinController::undoMakeImagePrincipale(const KLLienMedia &lien)
{
    if (isClosed())
        return;
    // The undo entry may outlive the window, so the callback holds a QPointer and does nothing
    // once the controller is gone.
    const KLResult<void> made = m_model->makePrincipalWithUndo(
        lien, undoer(), this, [self = QPointer<KLSaisieMediasWinController>(this)](const KLLienMedia &again) {
            if (self)
                self->undoMakeImagePrincipale(again);
        });
    reloadBrowser();
    showCurrent();
    if (!made) {
        showError(made.error());
        return;
    }
    announceChange();
}

// --- Adding, replacing, detaching ----------------------------------------------------------------

void KLSaisieMediasWinController::newMedia()
{
    // An owner code of 0 means there is nobody to attach a media to; the drop methods apply the
    // same test.
    if (isClosed() || !m_document || m_model->owner().codeID == 0)
        return;
    const QStringList paths
        = KLLastMediasFolder::chooseMediaFiles(KLFileChooserRequest::Mode::OpenFiles, true);
    if (paths.isEmpty())
        return;
    saveComment();
    const KLResult<std::optional<KLMedia>> added = m_model->addFiles(paths);
    reloadBrowser();
    showCurrent();
    if (!added) {
        showError(added.error());
        return;
    }
    // There are three outcomes: an error, handled above; success without a media, which ends here;
    // and a new media, which is then looked up by its package path and selected.
    if (!added.value())
        return;
    const qint64 index = m_model->indexOfPath(added.value()->filePathInPackage());
    if (index < 0)
        return;
    selectMediaAtIndex(index);
    announceChange();
}

void KLSaisieMediasWinController::replaceMedia()
{
    // The replacement announces itself, which reloads this window.
    if (KLMedia *media = m_model->currentMedia(); media && !isClosed())
        KLMedia::replaceMediaWithOpenPanel(*media, true);
}

void KLSaisieMediasWinController::removeMedia()
{
    if (isClosed() || !m_document)
        return;
    // While a quick entry is under way in the document, the user gets a message instead of the
    // question and nothing is detached.
    if (m_document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    KLMedia *media = m_model->currentMedia();
    if (!media)
        return;
    saveComment();
    // The code is remembered, not the pointer: the list can be reloaded before the user answers,
    // and the media object may no longer exist.
    const qint64 mediaID = media->codeID();
    // The file name goes into the text in one pass: a "%" in it stays.
    KLAlertService::confirm(KLAlertRequest::Style::Critical, loc("KLLOC_DETACHELINK_MEDIA_MESS"),
        loc("KLLOC_DETACHELINK_MEDIA_INFO").arg(media->fileName()), QStringLiteral("OK"),
        loc("KLLOC_ANNULER"), [self = QPointer<KLSaisieMediasWinController>(this), mediaID](bool confirmed) {
            if (!confirmed || !self || self->isClosed())
                return;
            // The answer may come after the list moved on: only the media
            // that was asked about is detached.
            KLMedia *current = self->m_model->currentMedia();
            // If the question concerned media 12 and media 15 is current when the answer comes,
            // nothing is detached.
            if (!current || current->codeID() != mediaID)
                return;
            const KLResult<void> detached = self->m_model->detachCurrent();
            self->reloadBrowser();
            self->showCurrent();
            if (!detached) {
                self->showError(detached.error());
                return;
            }
            self->announceChange();
            // After a detachment the display goes back to the first media, provided one is left.
            if (self->m_model->bHasMedia())
                self->selectMediaAtIndex(0);
        });
}

// Ends a drop that added media: announces the change, then finds the new media's place in the list
// and selects it.
void KLSaisieMediasWinController::reloadAfterDD(qint64 mediaID)
{
    if (isClosed() || !m_document)
        return;
    announceChange();
    const QString path = KLRequeteMedias(m_document).selectFilePathMediaForMediaID(mediaID);
    const qint64 index = path.isEmpty() ? -1 : m_model->indexOfPath(path, true);
    // A media that is not found leaves the current one selected; the call still refreshes the
    // thumbnails and the fields.
    selectMediaAtIndex(index >= 0 ? index : m_model->currentMediaIndex());
}

// --- The browser's requests and drops -----------------------------------------------------------

void KLSaisieMediasWinController::removeMedia(KLImageBrowserView *view)
{
    // Acts on every thumbnail selected in the browser, whereas removeMedia() without an argument
    // detaches the current media alone.
    if (isClosed() || !view || !view->selectionModel())
        return;
    // The rows are copied as plain numbers before anything changes, because a QModelIndex is not
    // valid beyond a change of its model.
    QList<qint64> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
        rows << index.row();
    saveComment();
    m_model->removeItems(rows);
    reloadBrowser();
    showCurrent();
}

QMimeData *KLSaisieMediasWinController::writeItems(KLImageBrowserView *view, const QList<int> &rows)
{
    Q_UNUSED(view)
    QStringList paths;
    for (const int row : rows)
        if (row >= 0 && row < m_model->items().size())
            paths << m_model->items().at(row).path();
    // Null means that there is nothing to drag, either because no row was valid or because the
    // document is gone.
    if (paths.isEmpty() || !m_document)
        return nullptr;
    auto *data = new QMimeData;
    // The document's path travels with the files; the drop methods compare it with their own to
    // recognise a drag from another document.
    KLMediaDrag::write(data, paths, documentPath());
    return data;
}

bool KLSaisieMediasWinController::dragComesFromBrowser(const QDropEvent *event) const
{
    return event && m_ui.mediasBrowser && KLViewDragAndDrop::dragComesFrom(event, m_ui.mediasBrowser);
}

// Decides what a drag over the thumbnails would do. Its own thumbnails are moved, that is
// reordered; files from elsewhere are copied in, and the selection colour changes to show that
// they are welcome; a drag from another document is refused.
Qt::DropAction KLSaisieMediasWinController::validateBrowserDrop(
    KLImageBrowserView *view, const QDropEvent *event)
{
    if (isClosed() || !m_document || m_model->owner().codeID == 0 || !event)
        return Qt::IgnoreAction;
    if (KLMediaDrag::comesFromAnotherDocument(event->mimeData(), documentPath()))
        return Qt::IgnoreAction;
    if (dragComesFromBrowser(event))
        return Qt::MoveAction;
    if (view)
        view->setSelectionColor(hoverSelectionColor());
    return Qt::CopyAction;
}

void KLSaisieMediasWinController::browserDragExited(KLImageBrowserView *view)
{
    if (view)
        view->setSelectionColor(normalSelectionColor());
}

void KLSaisieMediasWinController::performBrowserDrop(
    KLImageBrowserView *view, const QDropEvent *event, int dropIndex)
{
    // Comes before the checks so that the hover colour goes away even when the drop is then
    // refused.
    browserDragExited(view);
    if (isClosed() || !event)
        return;
    const QStringList paths = KLMediaDrag::filePaths(event->mimeData());
    saveComment();
    // The dragged paths are turned back into rows, and a path the list does not know is skipped.
    // The reordering method does its own reloading and error display, hence the return.
    if (dragComesFromBrowser(event)) {
        // Thumbnails moved inside the window: the browser's reordering.
        QList<qint64> rows;
        for (const QString &path : paths)
            if (const qint64 row = m_model->indexOfPath(path); row >= 0)
                rows << row;
        imageBrowserMoveItemsAtIndexes(rows, dropIndex);
        return;
    }
    const KLResult<std::optional<qint64>> dropped = m_model->performDrop(paths, std::nullopt);
    reloadBrowser();
    showCurrent();
    if (!dropped) {
        showError(dropped.error());
        return;
    }
    // A success without a media code has nothing to select, and no change is announced for it.
    if (dropped.value())
        reloadAfterDD(*dropped.value());
}

Qt::DropAction KLSaisieMediasWinController::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    Q_UNUSED(view)
    if (isClosed() || !m_document || m_model->owner().codeID == 0 || !sender)
        return Qt::IgnoreAction;
    // The window's own thumbnails are refused here, though the browser accepts them: the large
    // view has no order in which to move them.
    if (dragComesFromBrowser(sender)
        || KLMediaDrag::comesFromAnotherDocument(sender->mimeData(), documentPath()))
        return Qt::IgnoreAction;
    return Qt::CopyAction;
}

void KLSaisieMediasWinController::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    Q_UNUSED(view)
    if (validateDropOnView(view, sender) == Qt::IgnoreAction)
        return;
    const QStringList paths = KLMediaDrag::filePaths(sender->mimeData());
    if (paths.isEmpty())
        return;
    saveComment();
    // The files are linked to the owner through a database request, not through the model, whose
    // list is brought up to date afterwards by reloadAfterDD. The validation above has already
    // ruled out a missing document and a null event.
    const KLResult<qint64> added
        = KLRequeteMedias(m_document).addLiensMediaforProprietaire(m_model->owner().codeID, paths);
    if (!added) {
        showError(added.error());
        return;
    }
    reloadAfterDD(added.value());
}

// --- Zoom ---------------------------------------------------------------------------------------

void KLSaisieMediasWinController::changeZoom()
{
    m_keepFitted = false;
    // The slider counts in whole percent and the view in factors: 150 becomes 1.5.
    m_ui.vueMedia->changeZoom(m_ui.sliderZoom->value() / 100.0, false);
}

void KLSaisieMediasWinController::zoomMini()
{
    m_keepFitted = false;
    m_ui.vueMedia->changeZoom(m_ui.sliderZoom->minimum() / 100.0, false);
    // The slider is moved with its signals blocked, so the zoom set on the line before is not
    // applied a second time.
    showZoomOnSlider(m_ui.sliderZoom->minimum() / 100.0);
}

void KLSaisieMediasWinController::zoomMax()
{
    m_keepFitted = false;
    m_ui.vueMedia->changeZoom(m_ui.sliderZoom->maximum() / 100.0, false);
    showZoomOnSlider(m_ui.sliderZoom->maximum() / 100.0);
}

// The view reports its own zooming here, and the slider follows without sending a zoom back.
void KLSaisieMediasWinController::viewDidZoom(KLView *view, float scale)
{
    if (view == m_ui.vueMedia)
        showZoomOnSlider(scale);
}

void KLSaisieMediasWinController::showZoomOnSlider(double scale)
{
    if (!m_ui.sliderZoom)
        return;
    const QSignalBlocker blocker(m_ui.sliderZoom);
    // Rounding is needed because 0.29 * 100 comes out just below 29 in floating point and plain
    // truncation would show 28. A scale beyond the slider's range stops the handle at its end,
    // while the media keeps its scale.
    m_ui.sliderZoom->setValue(int(std::lround(scale * 100)));
}

void KLSaisieMediasWinController::updateZoomCursor(Qt::KeyboardModifiers modifiers)
{
    m_zoomCursor.update(modifiers, m_ui.vueMedia && m_ui.vueMedia->mouseInside());
}

void KLSaisieMediasWinController::popZoomCursor()
{
    m_zoomCursor.pop();
}

// --- Effects, opening and extracting ------------------------------------------------------------

void KLSaisieMediasWinController::openEffectsWindow()
{
    // The package copy: the stored path may name a file of another machine.
    if (KLMedia *media = m_model->currentMedia(); media && m_effects)
        m_effects->showFile(media->filePathInPackage());
}

void KLSaisieMediasWinController::closeWindowEffects()
{
    if (m_effects)
        m_effects->closeEffects();
}

// Gives the media at an index after making it current, or null when the index is outside the list
// or the window is closed.
KLMedia *KLSaisieMediasWinController::makeCurrent(qint64 index)
{
    if (index < 0 || index >= m_model->items().size() || isClosed())
        return nullptr;
    // A media that is already current is not selected again, since that would rebuild the display
    // and undo the user's zoom.
    if (index != m_model->currentMediaIndex())
        selectMediaAtIndex(index);
    return m_model->currentMedia();
}

void KLSaisieMediasWinController::editMedia(qint64 index)
{
    KLMedia *media = makeCurrent(index);
    if (!media)
        return;
    // Images go to the preview panel, which this call closes if it is already open; other media
    // open in their application.
    if (media->isImage())
        togglePreviewPanel();
    else
        startAppToReadMedia();
}

void KLSaisieMediasWinController::didDoubleClickInView(KLView *view)
{
    if (view == m_ui.vueMedia)
        startAppToReadMedia();
}

void KLSaisieMediasWinController::startAppToReadMedia()
{
    KLMedia *media = m_model->currentMedia();
    if (KLAppController *application = KLAppController::shared(); media && application)
        application->openInApp(media->filePathInPackage());
}

void KLSaisieMediasWinController::extract1media(const QString &mediaPath)
{
    if (KLAppController *application = KLAppController::shared(); application && !mediaPath.isEmpty())
        application->extract1mediaWithPath(mediaPath);
}

// --- Preview and slideshow ----------------------------------------------------------------------

void KLSaisieMediasWinController::togglePreviewPanel()
{
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    stopSlideshow();
    // The preview panel asks this object what to show, and with the flag off it is offered the
    // current media alone. The flag is therefore settled before the panel opens.
    m_diaporama = false;
    if (panel && panel->isVisible()) {
        panel->closePanel();
        return;
    }
    KLMedia *media = m_model->currentMedia();
    // A media whose file is missing from the package opens no panel.
    if (!panel || !m_document || !media || !QFileInfo::exists(media->filePathInPackage()))
        return;
    m_currentSlideshowItem = m_model->currentMediaIndex();
    panel->togglePreviewPanel(*m_document, this);
}

void KLSaisieMediasWinController::clickDiaporama()
{
    stopSlideshow();
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    if (panel && panel->isVisible()) {
        panel->closePanel();
        return;
    }
    if (!panel || !m_document || m_model->items().isEmpty())
        return;
    // Set before the panel is opened: the number of items, their paths and the current index all
    // depend on this flag.
    m_diaporama = true;
    // With no current media the index can be negative; the slideshow then starts at the first
    // item.
    m_currentSlideshowItem = qMax<qint64>(0, m_model->currentMediaIndex());
    panel->togglePreviewPanel(*m_document, this);
    // The panel may not have taken this window as its source. The flag is then withdrawn and the
    // timer never starts, so no full screen or stepping is forced on another client.
    if (panel->dataSource() != this) {
        m_diaporama = false;
        return;
    }
    panel->showFullScreen();
    panel->raise();
    m_timerDiaporama.start();
}

void KLSaisieMediasWinController::stepSlideshow()
{
    const qint64 count = m_model->items().size();
    // The count is read at each tick because media can be added or detached during the show. An
    // empty list ends it here, before the division below.
    if (!m_diaporama || !m_previewPanel || count == 0) {
        stopSlideshow();
        return;
    }
    // After the last item the show starts over: with 3 items, 2 is followed by 0.
    m_currentSlideshowItem = (m_currentSlideshowItem + 1) % count;
    m_previewPanel->reloadData();
}

// Stops the stepping only. m_diaporama stays as it is, so a caller that leaves the slideshow
// altogether clears it too, as togglePreviewPanel does.
void KLSaisieMediasWinController::stopSlideshow()
{
    m_timerDiaporama.stop();
}

int KLSaisieMediasWinController::numberOfPreviewItems() const
{
    if (m_diaporama)
        return int(m_model->items().size());
    return m_model->currentMedia() ? 1 : 0;
}

QString KLSaisieMediasWinController::previewItemPath(int index) const
{
    const QList<KLImageObjectItem> &items = m_model->items();
    // Outside a slideshow, the one item is the current media, whatever index
    // is asked.
    const qint64 at = m_diaporama ? index : m_model->currentMediaIndex();
    // An index outside the list, or no current media, gives an empty path.
    return at >= 0 && at < items.size() ? items.at(at).path() : QString();
}

int KLSaisieMediasWinController::currentPreviewItemIndex() const
{
    // Outside a slideshow there is a single item, so its index is 0 whatever the media's place in
    // the list.
    return m_diaporama ? int(m_currentSlideshowItem) : 0;
}

void KLSaisieMediasWinController::setPreviewPanel(KLPreviewPanel *panel)
{
    // A panel arrives when this window takes control of the preview and null when it gives it
    // back; stepSlideshow relies on the pointer to know whether there is still something to
    // refresh.
    m_previewPanel = panel;
    if (panel) {
        panel->setMinimumPanelSize(MyDocument::previewPanelMinimumSize());
        return;
    }
    // Control is given back: the slideshow ends.
    m_diaporama = false;
    stopSlideshow();
    // A slideshow put the shared panel in full screen; only that bit is removed, and the rest of
    // the window state is kept for the next use.
    if (KLPreviewPanelController *shared = KLPreviewPanelController::sharedPreviewPanel();
        shared && shared->isFullScreen())
        shared->setWindowState(shared->windowState() & ~Qt::WindowFullScreen);
}
