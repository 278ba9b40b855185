/*
 * Runs the entry dialog of one source. The constructor copies the KLSource record into the
 * widgets; finished edits go back through fieldDidEndEditing or changeSlider, which register the
 * old value for undo and then let controlDidChange write the new one into m_source. That record
 * stays in memory until validateRecord checks it, saves it and answers the owner. The note and the
 * media appear in two tab layouts: switching tabs copies the note from one editor to the other,
 * while a separate media panel drives both media views.
 */
#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"

#include "Application/KLAppController.h"
#include "Application/KLUndoManager.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceMediaPanel.h"
#include "Dictionnaires/KLEntryWrites.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/KLCompletionKind.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"
#include "Saisie/Notes/KLNotesModel.h"
#include "ui_SaisieSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Also the fallback for a field missing from m_completionKinds, which is how the citation field
// gets no completion kind.
constexpr int kCompletionAucune = int(KLCompletionKind::Aucune);
// Stands for a source that has no saved identifier yet; saveSource receives it together with the
// record.
constexpr qint64 kTemporaryID = KLSaisieSourceWindowMaker::kNouvelleSource;
// The pop-up index is the stored value, so source types run from 0 to 11 and acts, below, from 0
// to 5. Both counts serve to fill the menus and to clamp what showRecord selects.
constexpr int kTypesSource = 12;
constexpr int kNaturesActe = 6;
// Minimum pane sizes of the three splits.
constexpr int kMinimumHaut = 250;
// Named after the layout, not the direction measured: the "horizontal" layout stacks its panes, so
// this one is a height, while the "vertical" layout puts them side by side, so the next one is a
// width.
constexpr int kMinimumHorizontal = 180;
constexpr int kMinimumVertical = 400;

// These must equal the object names of the tab pages in the form. With another name,
// tabViewDidSelectTabViewItem returns before it moves the note to the newly shown editor.
const QString kTabHorizontal = QStringLiteral("horizontal");
const QString kTabVertical = QStringLiteral("vertical");

} // namespace

// An identifier below 1, such as 0, is replaced by the temporary one before the record is built.
// The steps below depend on their order: widget pointers are taken first, then showRecord fills
// them, and the media panel comes after m_mediaWidgets is complete.
KLSaisieSourceWinController::KLSaisieSourceWinController(
    MyDocument &document, qint64 codeIDSource, QWidget *parent)
    : KLEntryDialogOf(document, kTemporaryID, parent)
    , m_source(codeIDSource < 1 ? kTemporaryID : codeIDSource, &document)
{
    Q_UNUSED(parent);
    // A new source's note is new, of the sources' kind.
    if (m_source.codeID() < 1)
        m_source.setNote(KLNote(&document, KLNote::kTypeNoteSource));

    auto *content = new QWidget(window());
    // A local holder of pointers: the widgets belong to content through Qt parentage, so the
    // members copied from it stay valid once it goes out of scope.
    Ui::SaisieSource form;
    form.setupUi(content);
    m_textFieldTitreSource = form.textFieldTitreSource;
    m_textFieldDocument = form.textFieldDocument;
    m_textFieldRepository = form.textFieldRepository;
    m_textFieldCote = form.textFieldCote;
    m_textFieldAuteur = form.textFieldAuteur;
    m_textFieldDate = form.textFieldDate;
    m_textFieldEmail = form.textFieldEmail;
    m_textFieldUrl = form.textFieldUrl;
    m_textFieldArchivage = form.textFieldArchivage;
    m_textFieldCitation = form.textFieldCitation;
    m_popUpTypeSource = form.popUpTypeSource;
    m_popUpNatureActe = form.popUpNatureActe;
    m_sliderCertitude = form.sliderCertitude;
    m_checkBoxSourcePrivee = form.checkBoxSourcePrivee;
    m_checkNotePrivee1 = form.checkBoxNotePrivee1;
    m_checkNotePrivee2 = form.checkBoxNotePrivee2;
    m_textViewComment1 = form.textViewComment;
    m_textViewComment2 = form.textViewComment2;
    m_tabViewTranscription = form.tabViewTranscription;
    m_vueCitation = form.vueCitation;
    m_splitHaut = form.splitHaut;
    m_splitHorizontal = form.splitHorizontal;
    m_splitVertical = form.splitVertical;
    m_splitHaut->addSubview(form.paneSource);
    m_splitHaut->addSubview(form.paneDepot);
    m_splitHaut->addSubview(form.paneEtat);
    // The split gives no height of its own: it takes that of its tallest pane.
    m_splitHaut->setMinimumHeight(std::max({ form.paneSource->sizeHint().height(),
        form.paneDepot->sizeHint().height(), form.paneEtat->sizeHint().height() }));
    // "horizontal": a horizontal divider, the transcription above the media;
    // "vertical": a vertical divider, the two side by side.
    m_splitHorizontal->setOrientation(Qt::Vertical);
    m_splitHorizontal->addSubview(form.paneNote1);
    m_splitHorizontal->addSubview(form.paneMedia1);
    m_splitVertical->setOrientation(Qt::Horizontal);
    m_splitVertical->addSubview(form.paneNote2);
    m_splitVertical->addSubview(form.paneMedia2);

    // Filled by position, so the order must follow the fields of KLSaisieSourceMediaLayoutWidgets.
    // Many of them are QPushButton pointers: exchanging two, such as previous and next, would
    // still compile and silently swap their roles.
    m_mediaWidgets.horizontal = { form.vueMedia1, form.sliderZoom1, form.btnZoom100_1, form.labelXxxOnXxx1,
        form.btnPrev1, form.btnNext1, form.btnMediaPrincipalHor, form.btnMediaPriveHor, form.btnAdd1,
        form.btnEdit1, form.btnSupr1, form.btnPreview1 };
    m_mediaWidgets.vertical = { form.vueMedia2, form.sliderZoom2, form.btnZoom100_2, form.labelXxxOnXxx2,
        form.btnPrev2, form.btnNext2, form.btnMediaPrincipalVert, form.btnMediaPriveVert, form.btnAdd2,
        form.btnEdit2, form.btnSupr2, form.btnPreview2 };
    m_mediaWidgets.tabViewTranscription = m_tabViewTranscription;

    // Items are added in numeric order because controlDidChange stores the selected index as the
    // type. A throwaway KLSource per value supplies the localized label; the acts below work the
    // same way.
    for (int type = 0; type < kTypesSource; ++type) {
        KLSource kind;
        kind.setTypeSource(type);
        m_popUpTypeSource->addItem(kind.strLocalizedTypeSource());
    }
    for (int nature = 0; nature < kNaturesActe; ++nature) {
        KLSource kind;
        kind.setNatureActe(nature);
        m_popUpNatureActe->addItem(kind.strLocalizedNatureActe());
    }

    // Besides giving the completion kinds, the keys are the list of fields whose edits are
    // tracked: showRecord takes their starting texts and validateRecord ends their editing. The
    // date is listed for that reason although it has no completion. The citation is left out, so
    // it gets neither trimming nor an undo record from fieldDidEndEditing.
    m_completionKinds = {
        { m_textFieldTitreSource, int(KLCompletionKind::SourceTitre) },
        { m_textFieldRepository, int(KLCompletionKind::SourceRepository) },
        { m_textFieldCote, int(KLCompletionKind::SourceCote) },
        { m_textFieldAuteur, int(KLCompletionKind::SourceAuteur) },
        { m_textFieldEmail, int(KLCompletionKind::SourceEmail) },
        { m_textFieldUrl, int(KLCompletionKind::SourceUrl) },
        { m_textFieldArchivage, int(KLCompletionKind::SourceArchivage) },
        { m_textFieldDocument, int(KLCompletionKind::SourceDocument) },
        { m_textFieldDate, kCompletionAucune },
    };
    for (KLTextField *field : m_completionKinds.keys()) {
        // textEdited comes from the user's typing and not from setText, so filling the fields in
        // code asks for no completions.
        connect(field, &QLineEdit::textEdited, this, [this, field] { fieldTextEdited(field); });
        if (field == m_textFieldTitreSource)
            continue; // the frame follows its main field
        field->installEventFilter(this);
        // Return ends the edit without the focus leaving. The later focus loss finds the text
        // equal to its new starting text and registers no second undo.
        connect(field, &QLineEdit::returnPressed, this, [this, field] { fieldDidEndEditing(field); });
    }
    m_textFieldDate->setValidationSaisieDate(true);
    m_textFieldUrl->setButtonImage(QStringLiteral("Fleche_bouton_12"), [this] { openURL(); });
    m_textFieldUrl->setButtonToolTipStr(loc("KLLOC_OPEN_URL"));
    m_textFieldUrl->setHideButton(1);
    m_textFieldEmail->setButtonImage(QStringLiteral("Fleche_bouton_12"), [this] { sendEmail(); });
    m_textFieldEmail->setButtonToolTipStr(loc("KLLOC_CREATE_EMAIL"));
    m_textFieldEmail->setHideButton(1);

    // A drag makes one undo record: the press notes the old value, the changes during the drag are
    // ignored, and the release calls changeSlider. Dragging from 1 to 3 thus registers 1 once,
    // whereas a keyboard step, made with the slider not held down, is handled at once by
    // valueChanged.
    connect(m_sliderCertitude, &QSlider::sliderPressed, this,
        [this] { m_previousSliderValue = float(m_sliderCertitude->value()); });
    connect(m_sliderCertitude, &QSlider::valueChanged, this, [this] {
        if (!m_sliderCertitude->isSliderDown())
            changeSlider();
    });
    connect(m_sliderCertitude, &QSlider::sliderReleased, this, &KLSaisieSourceWinController::changeSlider);
    // clicked is not emitted by setChecked, so mirroring one box onto the other in
    // controlDidChange does not come back here.
    for (QCheckBox *box : { m_checkNotePrivee1, m_checkNotePrivee2 })
        connect(box, &QCheckBox::clicked, this, [this, box] { changeNotePrivee(box); });
    connect(m_tabViewTranscription, &QTabWidget::currentChanged, this,
        &KLSaisieSourceWinController::tabViewDidSelectTabViewItem);
    connect(
        m_textFieldCitation, &QLineEdit::textEdited, this, [this] { fieldTextEdited(m_textFieldCitation); });

    showRecord();
    replaceFramePanes(content, m_textViewComment1);
    setUpFrame(m_textFieldTitreSource, 0, loc("KLLOC_SAISIESOURCE_FENETRE"));

    // The second editor gets its own copy of the note text, not a shared document; a switch of
    // tabs replaces it with a clone of the other editor's.
    KLNoteTextView::setUp(m_textViewComment2);
    KLNoteTextView::showText(m_textViewComment2, KLNotesModel::formattedText(recordNote(), true));
    m_textViewComment2->moveCursor(QTextCursor::Start);
    setUpMediaPanel();
    // showRecord moved the slider with its signals blocked, so changeSlider has recorded no
    // starting value. Without this line the first keyboard step would have no correct value to
    // undo to.
    m_previousSliderValue = float(m_sliderCertitude->value());

    m_splitHaut->installMinimumSizes({ { 0, kMinimumHaut }, { 1, kMinimumHaut }, { 2, kMinimumHaut } });
    m_splitHorizontal->installMinimumSizes({ { 0, kMinimumHorizontal }, { 1, kMinimumHorizontal } });
    m_splitVertical->installMinimumSizes({ { 0, kMinimumVertical }, { 1, kMinimumVertical } });
    m_textFieldTitreSource->setFocus();
}

KLSaisieSourceWinController::~KLSaisieSourceWinController()
{
    // Closed here, while the source is still there: a close left to the
    // frame's destructor would cancel through this class's calls, gone by then.
    if (!isClosed())
        close();
}

// Without a document no panel is made and m_mediaPanel stays null, which is why its other uses
// test it first.
void KLSaisieSourceWinController::setUpMediaPanel()
{
    if (!mainDocument())
        return;
    // No QObject parent is passed, so the unique_ptr is the panel's one owner.
    m_mediaPanel = std::make_unique<KLSaisieSourceMediaPanel>(
        *mainDocument(), recordCodeID(), m_mediaWidgets, window());
    // The title is read when the panel asks for it, so an alert shows the title as last written to
    // m_source, even before the source is saved.
    m_mediaPanel->setSourceTitleProvider([this] { return m_source.titre(); });
}

// The panel's list is the one from its latest load; the base's own answer serves when there is no
// panel.
QList<KLLienMedia> KLSaisieSourceWinController::liensMediaToRestore() const
{
    return m_mediaPanel ? m_mediaPanel->initialLiensMedia() : KLEntryDialogOf::liensMediaToRestore();
}

void KLSaisieSourceWinController::showRecord()
{
    m_textFieldTitreSource->setText(m_source.titre());
    m_textFieldDocument->setText(m_source.document());
    m_textFieldRepository->setText(m_source.repository());
    m_textFieldCote->setText(m_source.cote());
    m_textFieldAuteur->setText(m_source.auteur());
    m_textFieldDate->setText(m_source.bDate());
    m_textFieldEmail->setText(m_source.email());
    m_textFieldUrl->setText(m_source.url());
    m_textFieldArchivage->setText(m_source.archivage());
    // A stored value outside the menu is clamped for display: 15 selects item 11 and -1 selects
    // item 0. Nothing is written to m_source here.
    m_popUpTypeSource->setCurrentIndex(std::clamp(m_source.typeSource(), 0, kTypesSource - 1));
    m_popUpNatureActe->setCurrentIndex(std::clamp(m_source.natureActe(), 0, kNaturesActe - 1));
    {
        // Unblocked, this change would reach changeSlider and register an undo for merely showing
        // the record.
        const QSignalBlocker blocker(m_sliderCertitude);
        // Clamped as a 64-bit value before the cast, so a large stored number cannot overflow int.
        m_sliderCertitude->setValue(int(std::clamp<qint64>(
            m_source.certitude(), m_sliderCertitude->minimum(), m_sliderCertitude->maximum())));
    }
    m_checkBoxSourcePrivee->setChecked(m_source.sourcePrivee());
    m_checkNotePrivee1->setChecked(m_source.note().notePrivee());
    m_checkNotePrivee2->setChecked(m_source.note().notePrivee());
    // An edit ends against what the field showed.
    for (KLTextField *field : m_completionKinds.keys())
        m_beginText.insert(field, field->text());
}

// m_citation keeps the text as given, and validateRecord compares the field with it to tell
// whether the citation was changed.
void KLSaisieSourceWinController::setCitation(const QString &citation)
{
    m_citation = citation;
    m_textFieldCitation->setText(citation);
}

// --- Editing ------------------------------------------------------------------------------

bool KLSaisieSourceWinController::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *field = qobject_cast<KLTextField *>(watched); field && m_completionKinds.contains(field)) {
        if (event->type() == QEvent::FocusIn)
            fieldDidBeginEditing(field);
        else if (event->type() == QEvent::FocusOut) {
            // Losing the focus to another window or to a popup, such as a context menu, does not
            // end the edit: no trimming, undo record or write to m_source takes place then.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                fieldDidEndEditing(field);
        }
    }
    // The event is always passed on: the handling above observes it and never consumes it.
    return KLEntryDialogOf::eventFilter(watched, event);
}

void KLSaisieSourceWinController::fieldDidBeginEditing(KLTextField *field)
{
    m_beginText.insert(field, field->text());
}

void KLSaisieSourceWinController::fieldTextEdited(KLTextField *field)
{
    // The cast gives null both when there is no completion list and when the list is of another
    // class; either way typing simply goes on without suggestions.
    auto *list = dynamic_cast<KLListeCompletionController *>(completionsController());
    if (list && mainDocument())
        list->loadCompletionsForField(
            field, m_completionKinds.value(field, kCompletionAucune), mainDocument(), this, window());
}

// Trims the text, compares it with the one recorded at the start of the edit and, if they differ,
// registers the old text for undo and updates m_source. From "Paris", typing " Lyon " leaves
// "Lyon" in the field and "Paris" in the undo record; typing "Paris " is trimmed back and counts
// as no change.
void KLSaisieSourceWinController::fieldDidEndEditing(KLTextField *field)
{
    // A field can lose the focus while the dialog is closing; no undo may be registered by then.
    if (isClosed())
        return;
    const QString text = KLStringCat::stringByTrimmingWhiteSpace(field->text());
    if (text != field->text())
        field->setText(text);
    // The default is the current text, so a field with no recorded start counts as unchanged.
    const QString before = m_beginText.value(field, text);
    if (text != before) {
        undoer()->registerUndoWithTarget(this,
            [this, saisie = KLSaisie { .textField = field, .value = before }] { registerSaisie(saisie); });
        // Must precede controlDidChange, whose date branch replaces this starting text with the
        // one the record gives back.
        m_beginText.insert(field, text);
        controlDidChange(field);
    }
    if (KLCompletionList *list = completionsController())
        list->fieldDidEndEditing();
}

// Choosing a completion needs nothing more here: m_source takes the field's text when the editing
// ends, and the identifier of the chosen element is not used.
void KLSaisieSourceWinController::completionDidChangeField(QObject *field, qint64 idSelectedElt)
{
    Q_UNUSED(field);
    Q_UNUSED(idSelectedElt);
}

// Copies one widget's value into the matching property of m_source, in memory only. A control that
// matches no branch changes nothing, so a new widget needs its own branch here as well as its line
// in showRecord.
void KLSaisieSourceWinController::controlDidChange(QWidget *control)
{
    if (control == m_textFieldTitreSource)
        m_source.setTitre(m_textFieldTitreSource->text());
    else if (control == m_textFieldDocument)
        m_source.setDocument(m_textFieldDocument->text());
    else if (control == m_textFieldRepository)
        m_source.setRepository(m_textFieldRepository->text());
    else if (control == m_textFieldCote)
        m_source.setCote(m_textFieldCote->text());
    else if (control == m_textFieldAuteur)
        m_source.setAuteur(m_textFieldAuteur->text());
    else if (control == m_textFieldDate) {
        // The record may hold the date in another form than the one typed. The field is refilled
        // from it and the starting text follows, so the next end of editing does not take that
        // rewriting for a user change.
        m_source.setBDate(m_textFieldDate->text());
        m_textFieldDate->setText(m_source.bDate());
        m_beginText.insert(m_textFieldDate, m_textFieldDate->text());
    } else if (control == m_textFieldEmail)
        m_source.setEmail(m_textFieldEmail->text());
    else if (control == m_textFieldUrl)
        m_source.setUrl(m_textFieldUrl->text());
    else if (control == m_textFieldArchivage)
        m_source.setArchivage(m_textFieldArchivage->text());
    else if (control == m_popUpTypeSource)
        m_source.setTypeSource(m_popUpTypeSource->currentIndex());
    else if (control == m_popUpNatureActe)
        m_source.setNatureActe(m_popUpNatureActe->currentIndex());
    else if (control == m_sliderCertitude)
        m_source.setCertitude(m_sliderCertitude->value());
    else if (control == m_checkBoxSourcePrivee)
        m_source.setSourcePrivee(m_checkBoxSourcePrivee->isChecked());
    else if (control == m_checkNotePrivee1 || control == m_checkNotePrivee2) {
        // Both boxes show the one privacy flag of the note, so the other box is brought into line
        // with the one changed.
        auto *box = static_cast<QCheckBox *>(control);
        m_source.note().setNotePrivee(box->isChecked());
        (box == m_checkNotePrivee1 ? m_checkNotePrivee2 : m_checkNotePrivee1)->setChecked(box->isChecked());
    }
}

// The value just put back becomes the new starting point. Otherwise the next focus loss, or the
// next slider move, would compare with the value from before the undo and register a wrong record.
void KLSaisieSourceWinController::undoerDidUndo(QWidget *control)
{
    if (auto *field = qobject_cast<KLTextField *>(control))
        m_beginText.insert(field, field->text());
    if (control == m_sliderCertitude)
        m_previousSliderValue = float(m_sliderCertitude->value());
    KLEntryDialogOf::undoerDidUndo(control);
}

// Reached from the release of a drag and from single steps. A drag that ends where it began finds
// the value unchanged and registers nothing.
void KLSaisieSourceWinController::changeSlider()
{
    const int value = m_sliderCertitude->value();
    // An undo or redo moving the slider registers its own record.
    if (float(value) == m_previousSliderValue || undoer()->isUndoing() || undoer()->isRedoing())
        return;
    undoer()->registerUndoWithTarget(
        this, [this, saisie = KLSaisie { .slider = m_sliderCertitude, .value = m_previousSliderValue }] {
            registerSaisie(saisie);
        });
    m_previousSliderValue = float(value);
    controlDidChange(m_sliderCertitude);
}

// Sets the panel's lock and nothing else; the flag itself is written to the note by
// controlDidChange.
void KLSaisieSourceWinController::changeNotePrivee(QCheckBox *box)
{
    Q_UNUSED(box);
    // The media reload that follows the note's change keeps the shown media.
    if (m_mediaPanel)
        m_mediaPanel->setLockMaj(true);
}

void KLSaisieSourceWinController::openURL()
{
    // The field's text is used rather than the record's, so an address still being typed opens as
    // it stands. The same holds for the e-mail below.
    if (KLAppController *app = KLAppController::shared())
        app->openUrlWithPath(m_textFieldUrl->text());
}

void KLSaisieSourceWinController::sendEmail()
{
    if (KLAppController *app = KLAppController::shared())
        app->createEmail(m_textFieldEmail->text());
}

// Hands the note over to the editor of the tab just selected: "from" is the editor being hidden,
// "to" the one being shown. An index without a page, such as -1 when there are no tabs, is
// ignored.
void KLSaisieSourceWinController::tabViewDidSelectTabViewItem(int index)
{
    QWidget *page = m_tabViewTranscription->widget(index);
    if (!page)
        return;
    QTextEdit *from = nullptr;
    QTextEdit *to = nullptr;
    if (page->objectName() == kTabVertical) {
        from = m_textViewComment1;
        to = m_textViewComment2;
    } else if (page->objectName() == kTabHorizontal) {
        from = m_textViewComment2;
        to = m_textViewComment1;
    } else
        return;
    // The clone is owned by the receiving editor, so later typing there leaves the hidden editor's
    // document alone until the next switch.
    to->setDocument(from->document()->clone(to));
    KLNoteTextView::setUp(to);
    // A cursor belongs to its document, so the old one cannot be reused and the selection is
    // rebuilt from its positions. Setting the anchor first, then moving with KeepAnchor, preserves
    // the direction: anchor 12 and position 5 remain a backward selection.
    QTextCursor cursor(to->document());
    const QTextCursor selection = from->textCursor();
    cursor.setPosition(selection.anchor());
    cursor.setPosition(selection.position(), QTextCursor::KeepAnchor);
    to->setTextCursor(cursor);
    // Done last, once the editor holds the text and the selection.
    setNoteView(to);
}

// --- Validation and cancel -------------------------------------------------------------------

QString KLSaisieSourceWinController::concatenatedTexts() const
{
    // Serves to tell whether the source is empty. The type, act, certainty, privacy, note, media
    // and citation are not counted, so a source with nothing but a note is refused.
    return m_source.titre() + m_source.document() + m_source.repository() + m_source.cote()
        + m_source.auteur() + m_source.bDate() + m_source.email() + m_source.url() + m_source.archivage();
}

// Answers the owner only after a successful save; a refusal or a failed write returns without an
// answer.
void KLSaisieSourceWinController::validateRecord()
{
    // The other fields end their editing too.
    for (KLTextField *field : m_completionKinds.keys())
        if (field != m_textFieldTitreSource)
            fieldDidEndEditing(field);
    if (concatenatedTexts().isEmpty()) {
        refuse(loc("KLLOC_SOURCE_VIDE"), loc("KLLOC_SOURCE_VIDE_MSG"));
        return;
    }
    MyDocument *document = mainDocument();
    // For a source 7: 7 with the citation unchanged saves just the note, 7 with another citation
    // goes on to the full save, 12 is refused as a duplicate, and 0, no match, is saved.
    const qint64 found = KLRequeteSources(document).codeIDSourceWithoutCreation(m_source);
    const QString citation = m_textFieldCitation->text();
    if (found != 0 && found == m_source.codeID() && citation == m_citation) {
        if (auto saved = m_source.note().saveNote(); !saved) {
            writeFailed(saved.error());
            return;
        }
        markChanged();
        // The answer carries no "Citation" key here, since the citation is the one the dialog was
        // given.
        answer(QVariantMap { { QStringLiteral("CodeID"), m_source.codeID() } });
        return;
    }
    if (found != 0 && found != m_source.codeID()) {
        refuse(loc("KLLOC_SOURCE_EXISTE"), loc("KLLOC_DUPLICATE_SOURCE_MSG"));
        return;
    }
    if (auto saved = KLEntryWrites::saveSource(m_source, kTemporaryID); !saved) {
        writeFailed(saved.error());
        return;
    }
    // From here m_source.codeID() is read again after the save, so that the panel leaves the
    // temporary identifier of a new source before the owner is answered.
    markChanged();
    if (m_mediaPanel)
        m_mediaPanel->setSourceID(m_source.codeID());
    // The citation is trimmed at this point because its field does not go through
    // fieldDidEndEditing.
    answer(QVariantMap { { QStringLiteral("CodeID"), m_source.codeID() },
        { QStringLiteral("Citation"), KLStringCat::stringByTrimmingWhiteSpace(citation) } });
}

// An empty optional tells the owner that nothing was validated, as opposed to a map with the
// source's identifier.
void KLSaisieSourceWinController::answerCancel()
{
    answer(std::nullopt);
}

void KLSaisieSourceWinController::answer(const std::optional<QVariantMap> &retour)
{
    // With no owner the answer is dropped.
    if (KLSaisieSourceOwner *owner = originOwner())
        owner->retourSaisieSource(retour);
}

void KLSaisieSourceWinController::invalidate()
{
    // The panel goes first, so the views no longer have it as their delegate when the frame is
    // invalidated.
    if (m_mediaPanel)
        m_mediaPanel->invalidate();
    KLEntryDialogOf::invalidate();
}
