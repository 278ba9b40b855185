/*
 * Runs the window that edits one media, from filling its controls to storing the result. The
 * constructor builds the window, connects it, fills the fields, remembers them as the values to
 * compare with and shows the media; from then on each change of the document comes back through
 * showMedias, which rereads the media and places the views again. OK reads the fields, saves if
 * something changed and answers the delegate, while Cancel answers without saving. invalidate
 * empties the media, the document and the delegate, which is why the methods test them first. The
 * media stays fitted to its area until m_userZoomed is set.
 */
#include "Medias/Fenetres/KLSaisieMediaModalWinController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLBandeletteMediaController.h"
#include "Medias/Fenetres/KLMediaEffectsWindow.h"
#include "Medias/Fenetres/KLSaisieMediaModalLayout.h"
#include "Medias/KLMediaFileFacts.h"
#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace
{

// What the information band shows of a file: its kind (from the path that
// names it), its size and its pixel size (from the file that is read).
// The slider holds hundredths of the scale.
int sliderValue(double scale)
{
    // Rounds instead of cutting: 0.29 * 100 is slightly under 29 in floating point and would
    // otherwise give 28.
    return int(std::lround(scale * 100));
}

// The window's answer to its owner, through the contract.
class Handle : public KLControllerWindowHandle<KLSaisieMediaWindow>
{
public:
    // The handle keeps a guarded pointer, so its calls do nothing once the controller has been
    // destroyed.
    explicit Handle(KLSaisieMediaModalWinController *controller)
        : KLControllerWindowHandle<KLSaisieMediaWindow>(controller)
        , m_edit(controller)
    {
    }
    void openModalFirstLevelWithOwner(QWidget *owner) override
    {
        if (m_edit)
            m_edit->openModalFirstLevelWithOwner(owner);
    }
    void openModalSecondLevelWithOwner(QWidget *owner) override
    {
        // The second level needs a KLWindow: the owner's top-level window is used, and null is
        // passed when there is no owner or its window is of another class.
        if (m_edit)
            m_edit->openModalSecondLevelWithOwner(
                owner ? qobject_cast<KLWindow *>(owner->window()) : nullptr);
    }
    void closeModalSecondLevel() override
    {
        // A window that has already closed is not closed a second time.
        if (m_edit && !m_edit->isClosed())
            m_edit->closeModalSecondLevel();
    }
    void invalidate() override
    {
        if (m_edit)
            m_edit->invalidate();
    }

private:
    QPointer<KLSaisieMediaModalWinController> m_edit;
};

} // namespace

// Lets the class hold the layout through a unique_ptr without its header knowing the type. The
// constructor and the destructor have to stay below this point, where Ui is complete.
struct KLSaisieMediaModalWinController::Ui : KLSaisieMediaModalLayout {
};

// The constructor does the whole setup, so the handle can be opened as soon as it is returned.
std::unique_ptr<KLSaisieMediaWindow> KLSaisieMediaModalWinController::Maker::make(
    MyDocument &document, const KLMedia &media, KLSaisieMediaDelegate *delegate)
{
    return std::make_unique<Handle>(new KLSaisieMediaModalWinController(&document, media, delegate));
}

// The order is fixed: windowDidLoad reads the window set just before it, and awake writes into the
// controls that windowDidLoad has built.
KLSaisieMediaModalWinController::KLSaisieMediaModalWinController(
    MyDocument *document, const KLMedia &media, KLSaisieMediaDelegate *delegate)
    : m_ui(std::make_unique<Ui>())
    , m_document(document)
    , m_delegate(delegate)
    , m_media(media)
{
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("SaisieMediaModal"));
    setWindow(win);
    windowDidLoad();
    awakeFromNib();
    awake();
}

KLSaisieMediaModalWinController::~KLSaisieMediaModalWinController()
{
    popZoomCursor();
    KLNotificationCenter::defaultCenter().removeObserver(this);
    // Cuts the connections of everything in the window to this object, so that a signal sent while
    // the controls go down cannot reach a controller already partly destroyed.
    if (KLWindow *win = window())
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
}

void KLSaisieMediaModalWinController::windowDidLoad()
{
    KLWindow *win = window();
    // Comes first, since the panels and all the connections below use the controls it creates.
    m_ui->build(win);
    m_windowTitle = m_ui->windowTitle;
    m_panels = new KLNoteFormatPanels(m_ui->textViewComment, win);
    m_effects = new KLMediaEffectsWindow(win);

    connect(
        m_ui->buttonOK, &QPushButton::clicked, this, &KLSaisieMediaModalWinController::validateModalWindow);
    connect(
        m_ui->buttonCancel, &QPushButton::clicked, this, &KLSaisieMediaModalWinController::cancelModalWindow);
    connect(m_ui->buttonReplace, &QPushButton::clicked, this, &KLSaisieMediaModalWinController::replaceMedia);
    connect(m_ui->buttonEffects, &QPushButton::clicked, this,
        &KLSaisieMediaModalWinController::openEffectsWindow);
    connect(
        m_ui->buttonOpen, &QPushButton::clicked, this, &KLSaisieMediaModalWinController::startAppToReadMedia);
    connect(m_ui->buttonFont, &QPushButton::clicked, this, &KLSaisieMediaModalWinController::fontPanel);
    connect(m_ui->buttonColor, &QPushButton::clicked, this, &KLSaisieMediaModalWinController::colorPanel);
    connect(m_ui->buttonZoomMini, &QToolButton::clicked, this, &KLSaisieMediaModalWinController::zoomMini);
    connect(m_ui->buttonZoomMax, &QToolButton::clicked, this, &KLSaisieMediaModalWinController::zoomMax);
    // valueChanged also follows a setValue made in code. Places that only copy the view's scale to
    // the slider therefore block its signals, while zoomMini and zoomMax count on them.
    connect(m_ui->sliderZoom, &QSlider::valueChanged, this, &KLSaisieMediaModalWinController::changeZoom);
    // The user's own moves of the slider end the fitting of the media.
    connect(m_ui->sliderZoom, &QSlider::actionTriggered, this, [this] { m_userZoomed = true; });
    connect(m_effects, &KLMediaEffectsWindow::closeRequested, this,
        &KLSaisieMediaModalWinController::closeWindowEffects);
}

// The opening: the fields from the media, the values to compare on OK, the
// strip, then the media itself.
void KLSaisieMediaModalWinController::awake()
{
    KLWindow *win = window();
    // Three objects are watched for different events: the area for its size, the view for the
    // mouse and the window for the keys.
    m_ui->resizeViewBandelette->installEventFilter(this);
    m_ui->vueMedia->installEventFilter(this);
    win->installEventFilter(this);
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { showMedias(&n); });

    // The media as stored, its note with it.
    if (m_document && m_media->codeID() != 0)
        m_media.emplace(m_media->codeID(), m_document.data());
    // Not to be used after showMedias at the end of this method, which puts a new object into
    // m_media.
    KLMedia &media = *m_media;
    win->setWindowTitle(
        KLSaisieMediaModel::windowTitle(m_windowTitle, media.nomAffichageAvecExtension(true)));
    KLNoteTextView::showText(m_ui->textViewComment, media.note().atStrNote());
    // A long note opens at its first line.
    m_ui->textViewComment->moveCursor(QTextCursor::Start);
    m_ui->tfTitreMedia->setText(media.nomAffichageAvecExtension(true));
    m_ui->tfNomMedia->setText(media.fileNameWithNotFind());
    m_ui->tfCheminOriginal->setText(media.originalFilePath());
    // The label may be too narrow for the path, and the tooltip shows it in full.
    m_ui->tfCheminOriginal->setToolTip(media.originalFilePath());
    m_ui->textFieldDate->setStringValue(media.bDate());
    m_ui->buttonPriv->setChecked(media.prive());
    // The view's own reading of the note is what OK compares with.
    m_model.remember(media, fields());

    m_ui->vueMedia->setADelegate(this);
    m_ui->vueMedia->setAcceptsDrop(true);
    m_strip = new KLBandeletteMediaController(m_document, this);
    m_ui->vueBandelette->layout()->addWidget(m_strip->view());

    // A null notification stands for the first showing and skips the tests on the sender.
    showMedias(nullptr);
}

// Releases the document, the media and the delegate while the window may still exist. Afterwards
// showMedias returns at once, and OK and Cancel answer nobody.
void KLSaisieMediaModalWinController::invalidate()
{
    popZoomCursor();
    KLNotificationCenter::defaultCenter().removeObserver(this);
    m_document = nullptr;
    m_delegate = nullptr;
    // The media is invalidated before it is dropped, and the strip must let go of it and of the
    // document too.
    if (m_media)
        m_media->invalidate();
    m_media.reset();
    if (m_strip) {
        m_strip->setLeMedia(nullptr);
        m_strip->setMainDocument(nullptr);
    }
    if (m_ui->vueMedia)
        m_ui->vueMedia->invalidate();
}

// The same reading serves for the values remembered at the opening and for those compared on OK,
// so an untouched field compares equal. A note of two empty lines counts as none, while spaces
// around real text are kept, because the trimmed copy is used for the test alone.
KLSaisieMediaModel::Fields KLSaisieMediaModalWinController::fields() const
{
    KLSaisieMediaModel::Fields now;
    now.date = m_ui->textFieldDate->text();
    const KLAttributedString note = KLNoteTextView::text(m_ui->textViewComment);
    // Nothing but white space is no note.
    now.note = note.string().trimmed().isEmpty() ? KLAttributedString() : note;
    now.prive = m_ui->buttonPriv->isChecked();
    return now;
}

// --- The media shown ------------------------------------------------------------------------

void KLSaisieMediaModalWinController::showMedias(const KLNotification *notification)
{
    // Both are empty after invalidate.
    if (!m_media || !m_document)
        return;
    // A notification that carries no document URL is taken as concerning this document.
    if (notification) {
        // Another document's change, or one made while the document holds
        // its views back, is not for this window.
        if (notification->userInfo.contains(KLDOCUMENT_URL)
            && notification->documentURL() != m_document->fileURL())
            return;
        if (m_document->lockMaj())
            return;
    }
    // Reads the media again by its code. The date, the note and the check box are not refilled, so
    // what the user has typed survives a change of the document.
    m_media.emplace(m_media->codeID(), m_document.data());
    // A file chosen as replacement is not stored before OK, so the stored image must not cover its
    // preview.
    if (!m_model.hasReplacement())
        m_ui->vueMedia->setImage(m_media->fullImage());
    activeBandelette();
    {
        // Without the blocker the rounded value would return to the view through changeZoom: a
        // scale of 0.333 would set the slider to 33 and come back as 0.33.
        const QSignalBlocker blocker(m_ui->sliderZoom);
        m_ui->sliderZoom->setValue(sliderValue(m_ui->vueMedia->scale()));
    }
    updateBinding();
}

// Does the work of a layout for the area, which has none: it runs when the area is resized or
// shown and when the media is shown anew.
void KLSaisieMediaModalWinController::activeBandelette()
{
    // The event filter is installed before the strip is created, so a resize can arrive without
    // one.
    if (!m_strip)
        return;
    QWidget *area = m_ui->resizeViewBandelette;
    const double buttons = m_ui->viewButton->sizeHint().height();
    // The strip is asked about the display area whether it shows or not, so
    // that showing it cannot take away the room that made it show.
    const QSizeF display(area->width(), std::max(0.0, area->height() - buttons));
    // The media is missing after invalidate, yet the area can still be resized, hence the null.
    const bool shown = m_strip->useBandeletteMedia(m_media ? &*m_media : nullptr, QRectF(QPointF(), display));
    const KLSaisieMediaModel::Frames frames
        = KLSaisieMediaModel::frames(area->size(), buttons, m_ui->vueBandelette->sizeHint().height(), shown);
    m_ui->scrollView->setGeometry(frames.media.toRect());
    m_ui->vueBandelette->setGeometry(frames.strip.toRect());
    m_ui->vueBandelette->setVisible(shown);
    m_ui->viewButton->setGeometry(frames.buttons.toRect());
    // Until the user zooms, the media is shown whole in whatever room the
    // window gives it.
    if (!m_userZoomed && area->isVisible() && !frames.media.isEmpty()) {
        // Once the scroll view has taken its new size.
        QTimer::singleShot(0, this, [this] {
            // This runs later, from the event loop: the view may be gone by then, or the user may
            // have zoomed in the meantime. With this as context, Qt drops the call if the
            // controller has been destroyed.
            if (!m_ui->vueMedia || m_userZoomed)
                return;
            m_ui->vueMedia->zoomToFit();
            const QSignalBlocker blocker(m_ui->sliderZoom);
            m_ui->sliderZoom->setValue(sliderValue(m_ui->vueMedia->scale()));
        });
    }
}

void KLSaisieMediaModalWinController::updateBinding()
{
    m_hasMedia = true;
    KLMediaFileFacts::Facts facts;
    // The replacement is not in the package yet, so the chosen file serves both as the path that
    // names it and as the file that is read.
    if (m_model.hasReplacement()) {
        const QString &path = m_model.replacementPath();
        facts = KLMediaFileFacts::facts(path, path);
    } else if (m_media) {
        facts = KLMediaFileFacts::facts(m_media->originalFilePath(), m_media->filePathInPackage());
    }
    m_fileType = facts.kind;
    m_fileSize = facts.size;
    m_imageSize = facts.pixels;
    m_ui->labelType->setText(m_fileType);
    m_ui->labelSize->setText(m_fileSize);
    m_ui->labelPixels->setText(m_imageSize);
}

// --- Replacement ----------------------------------------------------------------------------

void KLSaisieMediaModalWinController::replaceMedia()
{
    if (!m_media)
        return;
    // Only the path is kept, in m_model, until validateModalWindow passes it to save.
    const QString path = KLMedia::replaceMediaWithOpenPanel(*m_media, false);
    // With no file chosen everything stays as it was, an earlier replacement included.
    if (path.isEmpty())
        return;
    m_model.setReplacementPath(path);
    // Emptied first, so that a file that cannot be read as an image does not keep the picture of
    // the one chosen before.
    m_imageReplacement = QImage();
    QImageReader reader(path);
    // Applies the orientation recorded in the file, as photos often carry one.
    reader.setAutoTransform(true);
    if (reader.canRead()) {
        // A failed reading gives a null image, not an error. On success the preview is the picture
        // after its JPEG compression with the package's constants, and not the file itself.
        const QImage image = KLImageBudget::readOne(reader, KLImageBudget::kMaxPhotoSide).value_or(QImage());
        if (const std::optional<QByteArray> data = KLMedia::createCompressedPicture(
                image, KLMedia::kPackageImageSize, KLMedia::kPackageImageCompression))
            m_imageReplacement = QImage::fromData(*data, "JPEG");
    }
    // A file without a usable picture shows the icon of its extension: "film.mov" gives the one
    // for "mov".
    m_ui->vueMedia->setImage(m_imageReplacement.isNull() ? KLMedia::iconForExtension(QFileInfo(path).suffix())
                                                         : m_imageReplacement);
    // The new picture is fitted at once, even if the user had zoomed the former one; m_userZoomed
    // keeps its value.
    m_ui->vueMedia->zoomToFit();
    updateBinding();
    const QString name = KLSaisieMediaModel::replacementName(path);
    m_ui->tfNomMedia->setText(name);
    m_ui->tfTitreMedia->setText(name);
    // Composed from the base title and not from the one on display, so names do not pile up after
    // several replacements.
    window()->setWindowTitle(KLSaisieMediaModel::windowTitle(m_windowTitle, name));
    m_ui->tfCheminOriginal->setText(path);
    m_ui->tfCheminOriginal->setToolTip(path);
}

// --- OK and Cancel --------------------------------------------------------------------------

void KLSaisieMediaModalWinController::validateModalWindow()
{
    window()->endEditingAndFocus();
    if (!m_delegate || !m_media)
        return;
    // A date that does not read is refused with its alert: the window stays
    // open with the text as typed, and nothing is stored.
    if (!m_ui->textFieldDate->textShouldEndEditing())
        return;
    const KLSaisieMediaModel::Fields now = fields();
    const bool changed = m_model.changed(*m_media, now);
    if (changed) {
        const KLResult<void> saved = KLSaisieMediaModel::save(*m_media, now, m_model.replacementPath());
        // After a failed save the window stays open with the fields as typed, and the delegate
        // hears nothing, so the user can try again or cancel.
        if (!saved) {
            KLFamilyFileAlerts::show(saved.error());
            return;
        }
    }
    // Reached without any writing when nothing changed; the delegate then receives false.
    answer(changed);
}

void KLSaisieMediaModalWinController::cancelModalWindow()
{
    window()->endEditingAndFocus();
    // Answers false whatever was typed, and the chosen replacement path is never passed to save.
    if (m_delegate)
        answer(false);
}

// The delegate must not be null, which both callers check. The panels and the effects window are
// closed before the call, because this object may no longer exist after it.
void KLSaisieMediaModalWinController::answer(bool changed)
{
    m_panels->hidePanels();
    closeWindowEffects();
    // The owner may drop this window in the call: nothing of it is used after.
    KLSaisieMediaDelegate *delegate = m_delegate;
    delegate->didEditMediaWithChange(changed);
}

// --- Zoom -----------------------------------------------------------------------------------

void KLSaisieMediaModalWinController::changeZoom()
{
    // Divides by 100.0 to keep the fraction: 250 gives 2.5, where whole numbers would give 2.
    m_ui->vueMedia->changeZoom(m_ui->sliderZoom->value() / 100.0, false);
}

void KLSaisieMediaModalWinController::zoomMini()
{
    // Set before the slider moves, so that a fitting still waiting in the event loop leaves the
    // user's zoom alone. The slider's minimum of 10 then reaches the view through changeZoom as
    // 0.1.
    m_userZoomed = true;
    m_ui->sliderZoom->setValue(m_ui->sliderZoom->minimum());
}

void KLSaisieMediaModalWinController::zoomMax()
{
    m_userZoomed = true;
    m_ui->sliderZoom->setValue(m_ui->sliderZoom->maximum());
}

// The way back from the view to the slider. A scale of 1.237 shows as 124, and the blocker keeps
// that rounded value from being sent to the view as 1.24.
void KLSaisieMediaModalWinController::viewDidZoom(KLView *view, float scale)
{
    if (view != m_ui->vueMedia)
        return;
    const QSignalBlocker blocker(m_ui->sliderZoom);
    m_ui->sliderZoom->setValue(sliderValue(scale));
}

void KLSaisieMediaModalWinController::updateZoomCursor(Qt::KeyboardModifiers modifiers)
{
    // The view is tested first because its guarded pointer turns null once the view is destroyed.
    m_zoomCursor.update(modifiers, m_ui->vueMedia && m_ui->vueMedia->mouseInside());
}

void KLSaisieMediaModalWinController::popZoomCursor()
{
    m_zoomCursor.pop();
}

// Only observes: whether an event is held back is left to the base class, which receives every one
// of them.
bool KLSaisieMediaModalWinController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
        // Show matters as well as Resize, since activeBandelette fits the media only while the
        // area is visible.
        if (watched == m_ui->resizeViewBandelette)
            activeBandelette();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key event brings its own modifiers. The mouse cases below ask the keyboard instead,
        // because a key may already be held when the pointer enters the view.
        updateZoomCursor(static_cast<QKeyEvent *>(event)->modifiers());
        break;
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
        // The user's zoom in the view itself ends the fitting of the media.
        if (watched == m_ui->vueMedia)
            m_userZoomed = true;
        // The wheel ends here, while a button press goes on to refresh the cursor.
        if (event->type() == QEvent::Wheel)
            break;
        [[fallthrough]];
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        if (watched == m_ui->vueMedia)
            updateZoomCursor(QGuiApplication::queryKeyboardModifiers());
        break;
    default:
        break;
    }
    return KLWindowController::eventFilter(watched, event);
}

// --- Panels, effects and opening ------------------------------------------------------------

void KLSaisieMediaModalWinController::fontPanel()
{
    m_panels->toggleFontPanel();
}

void KLSaisieMediaModalWinController::colorPanel()
{
    m_panels->toggleColorPanel();
}

void KLSaisieMediaModalWinController::openEffectsWindow()
{
    // The package copy: the stored path may name a file of another machine.
    if (m_media)
        m_effects->showFile(m_media->filePathInPackage());
}

void KLSaisieMediaModalWinController::closeWindowEffects()
{
    // Reached both when the effects window asks to be closed and when the window answers its
    // delegate.
    if (m_effects)
        m_effects->closeEffects();
}

void KLSaisieMediaModalWinController::didDoubleClickInView(KLView *view)
{
    if (view != m_ui->vueMedia || !m_media)
        return;
    // Uses the copy in the package, whereas startAppToReadMedia opens the original path. In both,
    // a missing file means that nothing happens.
    const QString path = m_media->filePathInPackage();
    if (QFileInfo::exists(path))
        KLDesktopServices::openUrlOrTell(QUrl::fromLocalFile(path));
}

void KLSaisieMediaModalWinController::startAppToReadMedia()
{
    if (!m_media)
        return;
    const QString &path = m_media->originalFilePath();
    // The original path may be empty or lead nowhere on this machine, so it is tested before
    // opening.
    if (!path.isEmpty() && QFileInfo::exists(path))
        KLDesktopServices::openUrlOrTell(QUrl::fromLocalFile(path));
}

// --- Controls -------------------------------------------------------------------------------

QLabel *KLSaisieMediaModalWinController::tfTitreMedia() const
{
    // Like the accessors below, this lends a control that the window owns; it must not be deleted
    // or kept beyond the window's life.
    return m_ui->tfTitreMedia;
}
QLabel *KLSaisieMediaModalWinController::tfNomMedia() const
{
    return m_ui->tfNomMedia;
}
QLabel *KLSaisieMediaModalWinController::tfCheminOriginal() const
{
    return m_ui->tfCheminOriginal;
}
QScrollArea *KLSaisieMediaModalWinController::scrollView() const
{
    return m_ui->scrollView;
}
KLView *KLSaisieMediaModalWinController::vueMedia() const
{
    // Held by a guarded pointer, so this gives null once the view is destroyed, unlike the plain
    // pointers of the other accessors.
    return m_ui->vueMedia;
}
QWidget *KLSaisieMediaModalWinController::vueBandelette() const
{
    return m_ui->vueBandelette;
}
// The event filter watches this widget, so giving it another size places the view, the strip and
// the buttons again.
QWidget *KLSaisieMediaModalWinController::resizeViewBandelette() const
{
    return m_ui->resizeViewBandelette;
}
// The whole row of zoom and action buttons, not a single button.
QWidget *KLSaisieMediaModalWinController::viewButton() const
{
    return m_ui->viewButton;
}
KLTextField *KLSaisieMediaModalWinController::textFieldDate() const
{
    return m_ui->textFieldDate;
}
QTextEdit *KLSaisieMediaModalWinController::textViewComment() const
{
    return m_ui->textViewComment;
}
QCheckBox *KLSaisieMediaModalWinController::buttonPriv() const
{
    return m_ui->buttonPriv;
}
// Setting a new value through this pointer zooms the view, as the slider's signals are not blocked
// here.
QSlider *KLSaisieMediaModalWinController::sliderZoom() const
{
    return m_ui->sliderZoom;
}
// Part 0 is the display and part 1 the entry area.
QSplitter *KLSaisieMediaModalWinController::splitMain() const
{
    return m_ui->splitMain;
}
// Part 0 holds the date and the privacy box, part 1 the note.
QSplitter *KLSaisieMediaModalWinController::splitBas() const
{
    return m_ui->splitBas;
}
// A click on it runs validateModalWindow, with its date check and its save.
QPushButton *KLSaisieMediaModalWinController::buttonOK() const
{
    return m_ui->buttonOK;
}
QPushButton *KLSaisieMediaModalWinController::buttonCancel() const
{
    return m_ui->buttonCancel;
}
QPushButton *KLSaisieMediaModalWinController::buttonReplace() const
{
    return m_ui->buttonReplace;
}
QPushButton *KLSaisieMediaModalWinController::buttonEffects() const
{
    return m_ui->buttonEffects;
}
QPushButton *KLSaisieMediaModalWinController::buttonOpen() const
{
    return m_ui->buttonOpen;
}
