/*
 * Runs the life of one entry's edit window: the constructor builds the frame, setUpFrame fills it
 * from the entry, and edits then flow from the controls through the undo manager into the entry.
 * Each edit handler keeps the value from before the change, registers it for undo, then calls
 * controlDidChange. An undo or redo comes back through undoerDidUndo, which resets those kept
 * values. OK ends the main field's editing, stores the note and hands over to validateRecord;
 * Cancel, Escape and the title bar all go through cancelModalWindow. Both paths finish in a
 * virtual call after which the dialog may be gone.
 */
#include "Dictionnaires/Fenetres/KLEntryDialog.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Dictionnaires/KLEntryWrites.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"
#include "Saisie/Notes/KLNotesModel.h"
#include "ui_SaisieEntreeDico.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The minimum widths of the entry pane and of the media pane.
constexpr int kMinimumEntree = 320;
constexpr int kMinimumMedias = 220;

} // namespace

// The kind's part does not exist yet here, so recordCodeID and recordNote cannot be called;
// whatever depends on the entry waits for setUpFrame.
KLEntryDialog::KLEntryDialog(MyDocument &document, qint64 temporaryID, QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
    , m_temporaryID(temporaryID)
{
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    setWindow(window);
    auto *content = new QWidget(window);
    Ui::SaisieEntreeDico form;
    form.setupUi(content);
    window->setCentralWidget(content);
    m_fieldsHost = form.vueChamps;
    m_textViewComment = form.textViewComment;
    m_splitMain = form.splitMain;
    m_vueMediaViewer = form.vueMediaViewer;
    m_btnOK = form.btnOK;
    m_btnCancel = form.btnCancel;
    m_btnFont = form.btnFont;
    m_btnColor = form.btnColor;
    // The order gives the panes their indexes: the entry pane is 0 and the media pane 1, as the
    // minimum sizes in setUpFrame expect.
    m_splitMain->addSubview(form.paneEntree);
    m_splitMain->addSubview(form.vueMediaViewer);
    m_btnCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_btnOK, &QPushButton::clicked, this, &KLEntryDialog::validateModalWindow);
    connect(m_btnCancel, &QPushButton::clicked, this, &KLEntryDialog::cancelModalWindow);
    connect(m_btnFont, &QPushButton::clicked, this, &KLEntryDialog::fontPanel);
    connect(m_btnColor, &QPushButton::clicked, this, &KLEntryDialog::colorPanel);
    // A close from the title bar cancels.
    window->installEventFilter(this);
}

// The kind's part is already destroyed at this point, so virtual calls made while closing reach
// this class's versions at most. A kind that needs its own clean-up must be closed before its
// destructor runs.
KLEntryDialog::~KLEntryDialog()
{
    if (!isClosed())
        close();
}

void KLEntryDialog::setUpFrame(QLineEdit *mainField, int typeViewer, const QString &title)
{
    m_mainField = mainField;
    KLFormLocalizer::localizeForm(window()->centralWidget());
    window()->setWindowTitle(title);
    awakeFromNib();

    // A new entry: links that a crash left under the temporary owner are no one's.
    if (recordCodeID() < 1 && m_temporaryID < 0 && m_document)
        KLRequeteMedias(m_document.data()).deleteLiensMediasForIdNegatif(m_temporaryID);
    // After replaceFramePanes there is no strip to fill: no controller is made and
    // m_initialLiensMedia stays empty, which is then what the default liensMediaToRestore returns.
    if (m_document && m_vueMediaViewer) {
        m_mediasController
            = std::make_unique<KLMediaViewerController>(*m_document, typeViewer, m_vueMediaViewer, true);
        m_mediasController->initInModalWindow();
        m_mediasController->setNoMediaNoMan(true);
        m_mediasController->setProprietaire(recordCodeID());
        // Read after the clean-up above; otherwise a new entry would count leftover links among
        // its own and a cancel would write them back.
        m_initialLiensMedia = KLEntryWrites::liensMedia(*m_document, recordCodeID());
    }

    KLNoteTextView::setUp(m_textViewComment);
    KLNoteTextView::showText(m_textViewComment, KLNotesModel::formattedText(recordNote(), true));
    m_textViewComment->moveCursor(QTextCursor::Start);
    m_formatPanels = new KLNoteFormatPanels(m_textViewComment, window());

    if (m_splitMain)
        m_splitMain->installMinimumSizes({ { 0, kMinimumEntree }, { 1, kMinimumMedias } });

    // The starting point for the first edit; without it, merely leaving the field would register
    // an undo back to an empty text.
    m_strBeginEditing = m_mainField->text();
    m_mainField->installEventFilter(this);
    connect(m_mainField, &QLineEdit::returnPressed, this, [this] { endEditing(); });
    // The search covers the controls present now, so the kind must have added its fields before
    // setUpFrame. The activated and clicked signals come from the user only: a value set by code,
    // as in an undo, does not register a second undo.
    for (QComboBox *popUp : window()->findChildren<QComboBox *>()) {
        m_previousMenuSelectedItem.insert(popUp, popUp->currentIndex());
        connect(popUp, &QComboBox::activated, this, [this, popUp] { changePopUp(popUp); });
    }
    for (QCheckBox *box : window()->findChildren<QCheckBox *>())
        connect(box, &QCheckBox::clicked, this, [this, box] { changeButton(box); });
    m_mainField->setFocus();
}

void KLEntryDialog::replaceFramePanes(QWidget *content, QTextEdit *noteView)
{
    QWidget *central = window()->centralWidget();
    if (auto *layout = qobject_cast<QBoxLayout *>(central->layout())) {
        layout->removeWidget(m_splitMain);
        layout->insertWidget(0, content, 1);
    }
    // The panes are deleted along with the splitter, so the pointers into them are cleared;
    // setUpFrame and the panel methods test them for null.
    delete m_splitMain;
    m_splitMain = nullptr;
    m_fieldsHost = nullptr;
    m_vueMediaViewer = nullptr;
    m_btnFont = nullptr;
    m_btnColor = nullptr;
    m_textViewComment = noteView;
}

// The text is not carried over: storeNote reads the new view from here on, so the caller must have
// filled it. Before setUpFrame there are no panels yet and only the pointer changes.
void KLEntryDialog::setNoteView(QTextEdit *noteView)
{
    if (!noteView || noteView == m_textViewComment)
        return;
    m_textViewComment = noteView;
    if (m_formatPanels) {
        m_formatPanels->hidePanels();
        m_formatPanels->deleteLater();
        m_formatPanels = new KLNoteFormatPanels(noteView, window());
    }
}

void KLEntryDialog::invalidate()
{
    // Lets the close event of a close() through eventFilter; otherwise it would be taken for the
    // user's and treated as a cancel.
    m_invalidated = true;
    if (m_formatPanels)
        m_formatPanels->hidePanels();
    if (m_mediasController)
        m_mediasController->invalidate();
    // From here validateModalWindow returns at once, markChanged does nothing and a cancel no
    // longer touches the links.
    m_document = nullptr;
}

// --- Editing ------------------------------------------------------------------------------

bool KLEntryDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Close && !m_invalidated) {
        // Closed by the user: the opener is told as by the cancel button,
        // and closes the dialog; without an opener the window just goes.
        QPointer<KLEntryDialog> self(this);
        // The window must not close by itself: the opener's answer decides, and it may delete the
        // dialog, hence the guarded pointer.
        event->ignore();
        cancelModalWindow();
        if (self && !self->isClosed())
            self->close();
        return true;
    }
    // The format alert takes the focus from the field; ending the edit then would record the very
    // text that was just refused.
    if (watched == m_mainField && event->type() == QEvent::FocusOut && !m_formatAlertUp)
        textDidEndEditing(m_mainField);
    return KLWindowController::eventFilter(watched, event);
}

bool KLEntryDialog::endEditing()
{
    if (!m_mainField)
        return true;
    if (m_mainField->validator() && !m_mainField->hasAcceptableInput()) {
        didFailToFormat();
        return false;
    }
    textDidEndEditing(m_mainField);
    return true;
}

// Can run several times for one edit (Return, loss of focus, OK), and registers only a real
// change. With "Martin" kept, typing " Durand " puts "Durand" in the field, registers "Martin" for
// undo and keeps "Durand"; a second call finds nothing new. "Martin " is trimmed back to "Martin"
// and registers nothing.
void KLEntryDialog::textDidEndEditing(QLineEdit *field)
{
    // Spaces and tabs off both ends.
    const QString text = KLStringCat::stringByTrimmingWhiteSpace(field->text());
    if (text != field->text())
        field->setText(text);
    if (text != m_strBeginEditing) {
        // The old text is copied into the undo step here, before the kept text is replaced below.
        undoer()->registerUndoWithTarget(
            this, [this, saisie = KLSaisie { .textField = field, .value = m_strBeginEditing }] {
                registerSaisie(saisie);
            });
        m_strBeginEditing = text;
        controlDidChange(field);
    }
    if (KLCompletionList *list = completionsController())
        list->fieldDidEndEditing();
}

void KLEntryDialog::didFailToFormat()
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    request.messageText = loc("KLLOC_ERREUR_FORMAT");
    request.informativeText = formatFailureReason();
    request.defaultButton = QStringLiteral("OK");
    request.alternateButton = loc("KLLOC_ANNUL_FORMAT");
    // The answer arrives through a callback, by which time the dialog may have been deleted.
    QPointer<KLEntryDialog> self(this);
    m_formatAlertUp = true;
    KLAlertService::open(request, [self](KLAlertButton button) {
        if (!self)
            return;
        self->m_formatAlertUp = false;
        if (button == KLAlertButton::Alternate && self->m_mainField)
            self->m_mainField->setText(self->storedText());
        if (self->m_mainField)
            self->m_mainField->setFocus();
    });
}

// The signal comes after the change, so the old index is taken from the hash. Going from 2 to 5
// registers 2 and keeps 5; choosing 5 again does nothing.
void KLEntryDialog::changePopUp(QComboBox *popUp)
{
    const int previous = m_previousMenuSelectedItem.value(popUp, -1);
    if (popUp->currentIndex() == previous)
        return;
    undoer()->registerUndoWithTarget(
        this, [this, saisie = KLSaisie { .popUp = popUp, .value = previous }] { registerSaisie(saisie); });
    m_previousMenuSelectedItem.insert(popUp, popUp->currentIndex());
    controlDidChange(popUp);
}

void KLEntryDialog::changeButton(QAbstractButton *button)
{
    // The state before the click.
    auto *box = qobject_cast<QCheckBox *>(button);
    // The click has already switched the button, so the old state is the opposite of the present
    // one: a box now checked gives 0 and one now unchecked gives 2 (Qt::Checked); other buttons
    // give 0 or 1.
    const int before = box ? (box->checkState() == Qt::Unchecked ? int(Qt::Checked) : int(Qt::Unchecked))
                           : int(!button->isChecked());
    undoer()->registerUndoWithTarget(
        this, [this, saisie = KLSaisie { .button = button, .value = before }] { registerSaisie(saisie); });
    controlDidChange(button);
}

// An undo or redo put a value back into a control: the entry takes it too.
void KLEntryDialog::undoerDidUndo(QWidget *control)
{
    // The kept value follows the restored one. If "Durand" is undone to "Martin" and "Durand"
    // stayed kept, leaving the field would register a new edit.
    if (control == m_mainField)
        m_strBeginEditing = m_mainField->text();
    if (auto *popUp = qobject_cast<QComboBox *>(control))
        m_previousMenuSelectedItem.insert(popUp, popUp->currentIndex());
    controlDidChange(control);
}

void KLEntryDialog::undoerDidRedo(QWidget *control)
{
    undoerDidUndo(control);
}

void KLEntryDialog::fontPanel()
{
    if (m_formatPanels)
        m_formatPanels->toggleFontPanel();
}

void KLEntryDialog::colorPanel()
{
    if (m_formatPanels)
        m_formatPanels->toggleColorPanel();
}

// --- Validation and cancel -------------------------------------------------------------------

void KLEntryDialog::validateModalWindow()
{
    if (!m_document || isClosed())
        return;
    if (!endEditing())
        return;
    storeNote();
    validateRecord();
}

void KLEntryDialog::cancelModalWindow()
{
    if (isClosed())
        return;
    if (m_document) {
        // A failed restore is reported but does not stop the cancel: the opener is still answered.
        if (auto restored = KLEntryWrites::restoreLiensMedia(
                *m_document, liensMediaToRestore(), recordCodeID(), m_temporaryID);
            !restored)
            writeFailed(restored.error());
        // The strip shows the links as they are now.
        if (m_mediasController)
            m_mediasController->setProprietaire(recordCodeID());
    }
    // Last on purpose: the opener may close or delete the dialog in its answer, so no member may
    // be used after this call.
    answerCancel();
}

void KLEntryDialog::refuse(const QString &messageText, const QString &informativeText)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    request.messageText = messageText;
    request.informativeText = informativeText;
    request.defaultButton = QStringLiteral("OK");
    KLAlertService::open(request);
}

void KLEntryDialog::writeFailed(const KLError &error)
{
    // The error's detail goes to the log only; the user sees a general message.
    qWarning("The entry could not be written: %s", qPrintable(error.detail));
    refuse(loc("KLLOC_DICOEDIT_ECHEC_ENREGISTREMENT"), loc("KLLOC_DICOEDIT_ECHEC_ENREGISTREMENT_MSG"));
}

void KLEntryDialog::markChanged()
{
    if (m_document)
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
}

QUrl KLEntryDialog::documentURL() const
{
    // Empty once invalidate has cleared the document.
    return m_document ? m_document->fileURL() : QUrl();
}

void KLEntryDialog::announceChange(const void *sender, const QUrl &url)
{
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, sender, { { KLDOCUMENT_URL, url } });
}

QWidget *KLEntryDialog::documentMainWindow() const
{
    // The document's main window is a window controller of its own.
    auto *main = m_document ? dynamic_cast<KLWindowController *>(m_document->documentWindow()) : nullptr;
    // Null without a document, or when its window is not a window controller.
    return main ? main->window() : nullptr;
}

KLWindow *KLEntryDialog::firstLevelWindow()
{
    return qobject_cast<KLWindow *>(KLFauxModal::modalWindow());
}

void KLEntryDialog::centreWindow()
{
    KLWindow *w = window();
    const QScreen *screen = w ? (w->screen() ? w->screen() : QGuiApplication::primaryScreen()) : nullptr;
    if (!screen)
        return;
    // Uses the frame with its title bar and the screen area left free by the system's bars. An 800
    // x 600 frame in an area of 1920 x 1040 starting at 0,0 lands at 560,220.
    QRect frame = w->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    w->move(frame.topLeft());
}

QString KLEntryDialog::notePlainText() const
{
    return m_textViewComment ? m_textViewComment->toPlainText() : QString();
}

void KLEntryDialog::storeNote()
{
    // Trimming serves the test alone: a note with some text keeps its outer spaces and its
    // formatting.
    const KLAttributedString text = KLNoteTextView::text(m_textViewComment);
    // Nothing but white space is no text: an existing note is then deleted.
    recordNote().setAtStrNote(text.string().trimmed().isEmpty() ? KLAttributedString() : text);
}
