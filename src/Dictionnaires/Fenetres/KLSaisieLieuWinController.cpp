/*
 * Runs the dialog that edits one place: the fields, the map and the search results all feed one
 * working place, which validation writes. Typed edits reach it through controlDidChange, except
 * coordinates, which stay in their fields until validation while the map already shows them.
 * Pointing at Complete or Replace previews the selected result as placeholders; a click turns the
 * preview into text and leaving the button takes it back. The clicks work on what the preview
 * stored, so the enter event has to come first. An answer to the owner may delete the dialog, so
 * what is needed later is read before it.
 */
#include "Dictionnaires/Fenetres/KLSaisieLieuWinController.h"

#include "Database/Requetes/KLRequeteLieux.h"
#include "Dictionnaires/Fenetres/KLLocaliseController.h"
#include "Dictionnaires/Fenetres/KLViewLieu.h"
#include "Dictionnaires/KLEntryWrites.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/KLCompletionKind.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/KLSaisieFormatter.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"
#include "ui_SaisieLieu.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QString trimmed(const QString &text)
{
    return KLStringCat::stringByTrimmingWhiteSpace(text);
}

constexpr int kTypeViewerLieu = 7;
// The height of the fields, map and results above the note.
constexpr int kMinimumPlaceHeight = 330;
// The map's kind in this dialog.
constexpr int kMapKindSaisie = 1;
// The formatter's kinds of the place parts.
constexpr int kFormatterVille = 4;
// The completion kinds of the place parts.
constexpr int kCompletionAucune = int(KLCompletionKind::Aucune);

// The note as validation compares it: nothing but white space is no text.
KLAttributedString comparableNote(const KLAttributedString &text)
{
    return text.string().trimmed().isEmpty() ? KLAttributedString() : text;
}

} // namespace

// An identifier below 1 opens a new place. The place then carries kNouveauLieu, while
// m_codeIdOrigine keeps the number as handed, and validation goes by that number to tell a new
// place from an existing one.
KLSaisieLieuWinController::KLSaisieLieuWinController(MyDocument &document, qint64 codeIDLieu, QWidget *parent)
    : KLEntryDialogOf(document, KLSaisieLieuWindowMaker::kNouveauLieu, parent)
    , m_lieu(codeIDLieu < 1 ? KLSaisieLieuWindowMaker::kNouveauLieu : codeIDLieu, &document)
    , m_codeIdOrigine(codeIDLieu)
{
    if (m_lieu.codeID() < 1) {
        m_lieu.setCodeID(KLSaisieLieuWindowMaker::kNouveauLieu);
        m_lieu.setNote(KLNote(&document, KLNote::kTypeNoteLieu));
    }
    // The place the map goes back to when the connection returns. It follows the selected search
    // result later on, so it can differ from the place being edited.
    m_currentLieu = m_lieu;

    auto *fields = new QWidget(fieldsHost());
    Ui::SaisieLieu form;
    form.setupUi(fields);
    fieldsHost()->layout()->addWidget(fields);
    const QList<KLTextField *> tagged { form.textFieldVille, form.textFieldCode, form.textFieldDepartement,
        form.textFieldRegion, form.textFieldPays, form.textFieldLatitude, form.textFieldLongitude };
    // The form's tag property is the key of each field and has to agree with enum Tag. A field
    // without the property would read as 0 and take the town's entry.
    for (KLTextField *field : tagged)
        m_fields.insert(field->property("tag").toInt(), field);
    m_textFieldRecherche = form.textFieldRecherche;
    m_checkBoxUppercaseByUser = form.checkBoxUppercaseByUser;
    m_tableView = form.tableView;
    m_btnCompleter = form.btnCompleter;
    m_btnRemplacer = form.btnRemplacer;
    m_btnRechercher = form.btnRechercher;
    m_vueCarte = form.vueCarte;
    m_splitPlace = form.splitMain;
    m_splitPlace->addSubview(form.paneChamps);
    m_splitPlace->addSubview(form.vueCarte);
    m_splitPlace->addSubview(form.paneRecherche);
    // The fields, the map and the results over the note, which takes what is left.
    m_splitPlace->setMinimumHeight(kMinimumPlaceHeight);
    m_splitPlace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (auto *entree = qobject_cast<QBoxLayout *>(fieldsHost()->parentWidget()->layout()))
        entree->setStretchFactor(fieldsHost(), 3);
    auto *mapLayout = new QVBoxLayout(m_vueCarte);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    m_map = new KLViewLieu(m_vueCarte);
    mapLayout->addWidget(m_map);
    m_controller = std::make_unique<KLLocaliseController>(&document, m_vueCarte);

    // Previews show in blue placeholders.
    for (KLTextField *field : std::as_const(m_fields)) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::PlaceholderText, QColor(Qt::blue));
        field->setPalette(palette);
    }

    // One formatter for the five texts; its kind follows the field edited.
    m_formatter = new KLSaisieFormatter(this);
    m_formatter->setMainDocument(&document);
    m_formatter->setTypeSaisie(kFormatterVille);
    m_formatter->setOwner(textField(Tag::Ville));
    m_formatter->setCurrentLieu(m_lieu);
    // The two coordinate fields get no formatter, so setFieldText writes them as they are.
    for (int tag = Tag::Ville; tag <= Tag::Pays; ++tag)
        textField(tag)->setValidator(m_formatter);
    // Follows the installation of the formatter, because each text goes through setFieldText,
    // which picks the formatter's kind for the field. It also records the starting texts that
    // later edits are compared with.
    showRecord();

    m_tableView->setModel(&m_results);
    m_tableView->horizontalHeader()->hide();
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->verticalHeader()->setDefaultSectionSize(m_tableView->fontMetrics().height() + 4);
    m_tableView->setWordWrap(false);
    m_tableView->setTextElideMode(Qt::ElideRight);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLSaisieLieuWinController::selectionDidChange);

    connect(m_btnCompleter, &QPushButton::clicked, this, &KLSaisieLieuWinController::completerLieu);
    connect(m_btnRemplacer, &QPushButton::clicked, this, &KLSaisieLieuWinController::remplacerLieu);
    connect(m_btnRechercher, &QPushButton::clicked, this, &KLSaisieLieuWinController::rechercher);
    m_btnCompleter->installEventFilter(this);
    m_btnRemplacer->installEventFilter(this);

    for (KLTextField *field : std::as_const(m_fields)) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, field] { fieldTextEdited(field); });
        // The town is left out here, at the loss of focus and at validation alike: it is the field
        // handed to setUpFrame below, and fieldDidEndEditing serves the other six.
        if (field != textField(Tag::Ville))
            connect(field, &QLineEdit::returnPressed, this, [this, field] { fieldDidEndEditing(field); });
    }
    m_textFieldRecherche->installEventFilter(this);
    // Return and the keypad's Enter search; Tab only leaves the field.
    connect(m_textFieldRecherche, &QLineEdit::returnPressed, this, &KLSaisieLieuWinController::rechercher);

    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    // No sender is named, so handleCoordChanged itself checks that the point comes from this
    // dialog's map.
    center.addObserver(this, QStringLiteral("coordChanged"), nullptr,
        [this](const KLNotification &n) { handleCoordChanged(n); });
    center.addObserver(this, KLReachabilityLieuChangedOK, nullptr,
        [this](const KLNotification &) { connexionOkNotified(); });

    setUpFrame(textField(Tag::Ville), kTypeViewerLieu, loc("KLLOC_SAISIELIEU_TITRE"));
    if (auto *list = dynamic_cast<KLListeCompletionController *>(completionsController()))
        list->setWithNewElementLine(false);

    // Nothing has been previewed yet, so each value to restore is empty: the placeholders are
    // cleared and the texts stay. It has to run before the two buttons are disabled below, as it
    // does nothing once one of them is.
    mouseExited();
    m_coordChanged = false;
    // The starting note is read back from the text view and not from the place, so both sides of
    // the comparison at validation have gone through the same editor.
    m_noteOrigine = comparableNote(KLNoteTextView::text(textViewComment()));
    m_notePrivateOrigine = m_lieu.note().notePrivee();
    m_completed = false;
    m_replaced = false;
    splitMain()->installMinimumSizes({ { 0, 150 }, { 1, 150 } });
    m_splitPlace->installMinimumSizes({ { 0, 210 }, { 1, 360 }, { 2, 210 } });
    m_btnCompleter->setEnabled(false);
    m_btnRemplacer->setEnabled(false);
    // A place without coordinates but with a town starts a search from here, which resets the
    // results and the buttons; the table and its selection are wired by now.
    loadMap();
    textField(Tag::Ville)->setFocus();
}

KLSaisieLieuWinController::~KLSaisieLieuWinController()
{
    // Closed here, while the place is still there: a close from the frame's
    // destructor would cancel through this class's calls, already gone.
    if (!isClosed())
        close();
    KLNotificationCenter::defaultCenter().removeObserver(this);
}

// --- The place shown -----------------------------------------------------------------------------

void KLSaisieLieuWinController::showRecord()
{
    // The place's display forms (the file's letter-case settings).
    QStringList values = KLSaisieLieuRules::fieldValues(m_lieu);
    // The first five values are replaced by their display forms; the two coordinates keep the six
    // decimals of fieldValues.
    values[Tag::Ville] = m_lieu.bindVille();
    values[Tag::CodeLieu] = m_lieu.bindCodeLieu();
    values[Tag::Departement] = m_lieu.bindDepartement();
    values[Tag::Region] = m_lieu.bindRegion();
    values[Tag::Pays] = m_lieu.bindPays();
    for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag) {
        // A place without coordinates shows empty coordinate fields.
        const bool coordinate = tag == Tag::Latitude || tag == Tag::Longitude;
        // One coordinate other than 0 is enough: 0 and 9.45 show as 0.000000 and 9.450000, while 0
        // and 0 leave both fields empty.
        const bool located = m_lieu.latitude() != 0 || m_lieu.longitude() != 0;
        setFieldText(textField(tag), coordinate && !located ? QString() : values.at(tag));
        // Read back from the field, since the formatter may have rewritten the text. Without this
        // entry, leaving an untouched field would look like an edit and register an undo.
        m_beginText.insert(textField(tag), textField(tag)->text());
    }
    m_checkBoxUppercaseByUser->setChecked(m_lieu.uppercaseByUser());
    if (m_formatter)
        m_formatter->setCurrentLieu(m_lieu);
}

void KLSaisieLieuWinController::setLeLieu(const KLLieu &lieu)
{
    // setRecord only fills the fields. A place set from outside also becomes the map's current
    // place and reloads the map, which may start a search.
    setRecord(lieu);
    m_currentLieu = m_lieu;
    loadMap();
}

void KLSaisieLieuWinController::setRecord(const KLLieu &lieu)
{
    m_lieu = lieu;
    showRecord();
}

// Gives the texts and coordinates of another place to the one being edited. Identifier, note,
// rattachement and the capitals flag stay those of m_lieu, so a later save still writes the edited
// place and not the chosen one. The argument is a copy, so the caller's place keeps its own
// values.
KLLieu KLSaisieLieuWinController::adopted(KLLieu lieu) const
{
    // A copy that can be modified, which m_lieu is not inside a const method.
    KLLieu self = m_lieu;
    lieu.setMainDocument(mainDocument());
    lieu.setCodeID(m_lieu.codeID());
    lieu.setNote(self.note());
    lieu.setRattachement(m_lieu.rattachement());
    lieu.setUppercaseByUser(m_lieu.uppercaseByUser());
    return lieu;
}

void KLSaisieLieuWinController::setFieldText(KLTextField *field, const QString &text)
{
    if (!field)
        return;
    // The formatter rewrites the text under the kind of the field written.
    if (m_formatter && field->validator() == m_formatter) {
        // The five text fields share one formatter, and the field written need not be the one
        // being edited. Writing the region while the county has the focus runs under typeRegion,
        // then typeDepartement comes back for the next keystroke.
        const int kind = m_formatter->typeSaisie();
        m_formatter->setTypeSaisie(formatterKindOf(field));
        field->setText(text);
        m_formatter->setTypeSaisie(kind);
    } else {
        field->setText(text);
    }
}

int KLSaisieLieuWinController::formatterKindOf(const QWidget *field) const
{
    if (field == textField(Tag::CodeLieu))
        return KLSaisieFormatter::typeCodeLieu;
    if (field == textField(Tag::Departement))
        return KLSaisieFormatter::typeDepartement;
    if (field == textField(Tag::Region))
        return KLSaisieFormatter::typeRegion;
    if (field == textField(Tag::Pays))
        return KLSaisieFormatter::typePays;
    // The fallback for every other widget: the town, but also the search field and the two
    // coordinates.
    return kFormatterVille;
}

// --- Editing ------------------------------------------------------------------------------------

bool KLSaisieLieuWinController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_btnCompleter || watched == m_btnRemplacer) {
        if (event->type() == QEvent::Enter)
            mouseEntered(watched == m_btnCompleter);
        else if (event->type() == QEvent::Leave)
            mouseExited();
    } else if (auto *field = qobject_cast<KLTextField *>(watched);
               field && (field == m_textFieldRecherche || m_fields.values().contains(field))) {
        // The town and the search field take part in the start of an edit only; their loss of
        // focus is not handled here.
        if (event->type() == QEvent::FocusIn)
            fieldDidBeginEditing(field);
        else if (event->type() == QEvent::FocusOut && field != textField(Tag::Ville)
            && field != m_textFieldRecherche) {
            // Switching to another window or opening a popup such as a context menu does not end
            // the edit, because the focus is expected back in the same field. Ending it there
            // would trim the text and register an undo halfway through typing.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                fieldDidEndEditing(field);
        }
    }
    // The filter only watches: the base class still sees each event and decides whether it goes
    // on.
    return KLEntryDialogOf::eventFilter(watched, event);
}

void KLSaisieLieuWinController::fieldDidBeginEditing(KLTextField *field)
{
    if (m_formatter) {
        // The shared formatter has to follow the focus, or the keystrokes would be formatted under
        // the kind of the field edited before.
        m_formatter->setTypeSaisie(formatterKindOf(field));
        m_formatter->setOwner(field);
    }
    if (field == m_textFieldRecherche) {
        // OK gets the default back in selectionDidChange, which showResults calls even for an
        // empty list.
        m_btnRechercher->setDefault(true);
        return;
    }
    // The text on entry is what an undo of this edit returns to.
    if (field != textField(Tag::Ville))
        m_beginText.insert(field, field->text());
}

void KLSaisieLieuWinController::fieldTextEdited(KLTextField *field)
{
    // The place code and the coordinates keep this kind, and the completion list is still told of
    // the edit with it.
    int kind = kCompletionAucune;
    if (field == textField(Tag::Ville))
        kind = int(KLCompletionKind::Lieu);
    else if (field == textField(Tag::Departement))
        kind = int(KLCompletionKind::Departement);
    else if (field == textField(Tag::Region))
        kind = int(KLCompletionKind::Region);
    else if (field == textField(Tag::Pays))
        kind = int(KLCompletionKind::Pays);
    auto *list = dynamic_cast<KLListeCompletionController *>(completionsController());
    if (list && mainDocument())
        list->loadCompletionsForField(field, kind, mainDocument(), this, window());
}

void KLSaisieLieuWinController::fieldDidEndEditing(KLTextField *field)
{
    // The focus can still leave a field once the dialog is closed; such an end must not register
    // an undo or change the place.
    if (isClosed())
        return;
    const QString text = trimmed(field->text());
    if (text != field->text())
        setFieldText(field, text);
    const QString before = m_beginText.value(field);
    // Return, the loss of focus and validation can each end the same edit. The first one stores
    // the new text below, so the next finds no difference and a single undo is registered.
    if (text != before) {
        // The old text is captured by value, because the entry in m_beginText is overwritten on
        // the next step.
        undoer()->registerUndoWithTarget(this,
            [this, saisie = KLSaisie { .textField = field, .value = before }] { registerSaisie(saisie); });
        m_beginText.insert(field, text);
        controlDidChange(field);
    }
    if (KLCompletionList *list = completionsController())
        list->fieldDidEndEditing();
}

void KLSaisieLieuWinController::controlDidChange(QWidget *control)
{
    if (control == textField(Tag::Ville))
        m_lieu.setBindVille(textField(Tag::Ville)->text());
    else if (control == textField(Tag::CodeLieu))
        m_lieu.setBindCodeLieu(textField(Tag::CodeLieu)->text());
    else if (control == textField(Tag::Departement))
        m_lieu.setBindDepartement(textField(Tag::Departement)->text());
    else if (control == textField(Tag::Region))
        m_lieu.setBindRegion(textField(Tag::Region)->text());
    else if (control == textField(Tag::Pays))
        m_lieu.setBindPays(textField(Tag::Pays)->text());
    else if (control == m_checkBoxUppercaseByUser)
        m_lieu.setBindUppercaseByUser(m_checkBoxUppercaseByUser->isChecked());
    else if (control == textField(Tag::Latitude) || control == textField(Tag::Longitude)) {
        // The place takes the typed coordinates at validation only; the map
        // shows them at once.
        m_coordChanged = true;
        // The map gets a copy with the typed coordinates, so the edited place itself keeps its own
        // until validation.
        KLLieu shown = m_lieu;
        shown.setBindLatitude(textField(Tag::Latitude)->text());
        shown.setBindLongitude(textField(Tag::Longitude)->text());
        centreMap(shown);
    }
}

void KLSaisieLieuWinController::undoerDidUndo(QWidget *control)
{
    // The text brought back becomes the new starting text. Otherwise leaving the field would see a
    // difference and register the undo itself as another edit.
    if (auto *field = qobject_cast<KLTextField *>(control); field && field != textField(Tag::Ville))
        m_beginText.insert(field, field->text());
    KLEntryDialogOf::undoerDidUndo(control);
}

void KLSaisieLieuWinController::completionDidChangeField(QObject *field, qint64 idSelectedElt)
{
    // Accepting a completion moves the focus along: town to place code, county to region, region
    // to country, country to the note.
    if (field == textField(Tag::Ville))
        completionDidChangeField(idSelectedElt);
    else if (field == textField(Tag::Departement))
        textField(Tag::Region)->setFocus();
    else if (field == textField(Tag::Region))
        textField(Tag::Pays)->setFocus();
    else if (field == textField(Tag::Pays))
        textViewComment()->setFocus();
}

void KLSaisieLieuWinController::completionDidChangeField(qint64 idSelectedElt)
{
    MyDocument *document = mainDocument();
    if (!document)
        return;
    KLLieu chosen;
    // Identifiers from 1 up are places of the document. The others are towns of the commune base
    // with the sign turned: -350 looks up town 350.
    if (idSelectedElt >= 1) {
        chosen = KLLieu(idSelectedElt, document);
        // A place that did not load does not carry the identifier asked for; the fields then stay
        // as they are.
        if (chosen.codeID() != idSelectedElt)
            return;
    } else {
        KLResult<KLLieu> town = KLRequeteLieux(document).lieuFromBaseCommunesId(-idSelectedElt);
        if (!town)
            return;
        chosen = town.value();
    }
    setRecord(adopted(chosen));
    textField(Tag::CodeLieu)->setFocus();
    centreMap(m_lieu);
}

// --- Search and results -------------------------------------------------------------------------

void KLSaisieLieuWinController::rechercher()
{
    const QString text = trimmed(m_textFieldRecherche->text());
    // A blank text starts no search, so the results already listed stay.
    if (!text.isEmpty())
        searchFor(text);
}

void KLSaisieLieuWinController::showResults(const QList<KLLieu> &places)
{
    m_results.setResultats(places);
    // Resetting the model clears the selection without the selectionChanged signal, so the buttons
    // and the default button are brought up to date by hand.
    selectionDidChange();
}

void KLSaisieLieuWinController::selectionDidChange()
{
    if (isClosed())
        return;
    btnOK()->setDefault(true);
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    const KLLieu *result = rows.isEmpty() ? nullptr : m_results.resultAt(rows.first().row());
    // Both buttons need a selected result. The preview methods test this enabled state before they
    // touch a field.
    m_btnCompleter->setEnabled(result);
    m_btnRemplacer->setEnabled(result);
    if (!result)
        return;
    // Without a connection the map area gets code 0, and a result whose latitude is 0 gets code 3;
    // otherwise the map centres on the result.
    if (mapConnexionKo())
        loadCarteErreur(0);
    else if (result->latitude() != 0)
        centreMap(*result);
    else
        loadCarteErreur(3);
    // Kept for connexionOkNotified, which shows this place when the connection returns. The place
    // being edited does not change by a mere selection.
    m_currentLieu = *result;
}

// --- Writing into the fields --------------------------------------------------------------------

void KLSaisieLieuWinController::checkTfield(KLTextField *field, const QString &value, Mode mode)
{
    if (!field)
        return;
    const KLSaisieLieuRules::FieldState state
        = KLSaisieLieuRules::writeValue(field->text(), field->placeholderText(), value, mode);
    // Writing an equal text is avoided, since setText moves the cursor to the end and clears the
    // field's own undo history.
    if (state.text != field->text())
        setFieldText(field, state.text);
    field->setPlaceholderText(state.placeholder);
    // completerLieu later applies these entries, found again by key. Only a Complete preview of an
    // empty field gets here.
    if (state.keptForComplete)
        m_dicoRemplacer.insert(KLSaisieLieuRules::keyOfTag(field->property("tag").toInt()), value);
}

void KLSaisieLieuWinController::mouseEntered(bool completer)
{
    if (!m_btnCompleter->isEnabled() || !m_btnRemplacer->isEnabled())
        return;
    // A new preview starts as not clicked. A flag left from an earlier click would keep
    // mouseExited from taking this preview back.
    m_completed = false;
    m_replaced = false;
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    const KLLieu *selected = rows.isEmpty() ? nullptr : m_results.resultAt(rows.first().row());
    if (!selected)
        return;
    KLLieu result = *selected;
    result.setMainDocument(mainDocument());
    m_textsBeforePreview.clear();
    // All the texts are saved before the first field is written, because a Replace preview empties
    // the fields and only this list can bring the texts back.
    for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag)
        m_textsBeforePreview << textField(tag)->text();
    // A Complete fills the fields that are empty now, not those of an earlier preview.
    if (completer)
        m_dicoRemplacer.clear();
    const QStringList values = KLSaisieLieuRules::fieldValues(result);
    // With the town "Brest" typed and the region empty, Complete previews the region of the result
    // and leaves the town, while Replace previews all seven values.
    for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag)
        checkTfield(textField(tag), values.at(tag), completer ? Mode::CompletePreview : Mode::ReplacePreview);
    // remplacerLieu works from this copy, so a list of results that changes between the preview
    // and the click does not alter what is written.
    m_toReplace = result;
}

void KLSaisieLieuWinController::mouseExited()
{
    if (!m_btnCompleter->isEnabled() || !m_btnRemplacer->isEnabled())
        return;
    // After a click the fields hold accepted values, and leaving the button must not put the
    // former texts back over them.
    if (m_completed || m_replaced)
        return;
    // The fields show again what they showed before the preview.
    for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag) {
        // Before a first preview there is no saved text, and the empty value makes the restore
        // keep the field as it is.
        const QString before = tag < m_textsBeforePreview.size() ? m_textsBeforePreview.at(tag) : QString();
        checkTfield(textField(tag), before, Mode::Restore);
        if (before.isEmpty())
            textField(tag)->setPlaceholderText(QString());
    }
}

void KLSaisieLieuWinController::completerLieu()
{
    btnOK()->setDefault(true);
    m_completed = true;
    // Only the values kept by the preview are applied, so the fields that held a text at that
    // moment stay as the user left them.
    for (auto it = m_dicoRemplacer.cbegin(); it != m_dicoRemplacer.cend(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag) {
            if (KLSaisieLieuRules::keyOfTag(tag) != key)
                continue;
            KLTextField *field = textField(tag);
            checkTfield(field, value, Mode::Apply);
            field->setPlaceholderText(QString());
            // The applied value counts as the starting text, so leaving the field later does not
            // register it as a typed edit.
            m_beginText.insert(field, field->text());
            switch (tag) {
            case Tag::Ville:
                m_lieu.setVille(value);
                break;
            case Tag::CodeLieu:
                m_lieu.setCodeLieu(value);
                break;
            case Tag::Departement:
                m_lieu.setDepartement(value);
                break;
            case Tag::Region:
                m_lieu.setRegion(value);
                break;
            case Tag::Pays:
                m_lieu.setPays(value);
                break;
            case Tag::Latitude:
                // Unlike typed coordinates, completed ones go into the place at once. The flag
                // still makes validation read both fields and keeps it from ending as unchanged.
                m_lieu.setBindLatitude(value);
                m_coordChanged = true;
                break;
            case Tag::Longitude:
                m_lieu.setBindLongitude(value);
                m_coordChanged = true;
                break;
            default:
                break;
            }
        }
    }
    // A second click without a new preview then has nothing to apply.
    m_dicoRemplacer.clear();
}

void KLSaisieLieuWinController::remplacerLieu()
{
    btnOK()->setDefault(true);
    m_replaced = true;
    // Nothing has been previewed yet, so there is no result to write.
    if (!m_toReplace)
        return;
    const QStringList values = KLSaisieLieuRules::fieldValues(*m_toReplace);
    for (int tag = 0; tag < KLSaisieLieuRules::kTagCount; ++tag) {
        // Apply takes empty values too: a result without a region empties the region field, where
        // Complete would leave it alone.
        checkTfield(textField(tag), values.at(tag), Mode::Apply);
        textField(tag)->setPlaceholderText(QString());
        m_beginText.insert(textField(tag), textField(tag)->text());
    }
    // Set even when the coordinates are equal, so the place is written at validation with the
    // coordinates the fields show.
    m_coordChanged = true;
    KLLieu replacement = adopted(*m_toReplace);
    // The trimmed texts go over those of the result, so the place holds the same values as the
    // fields were given.
    replacement.setVille(values.at(Tag::Ville));
    replacement.setCodeLieu(values.at(Tag::CodeLieu));
    replacement.setDepartement(values.at(Tag::Departement));
    replacement.setRegion(values.at(Tag::Region));
    replacement.setPays(values.at(Tag::Pays));
    m_lieu = replacement;
    if (m_formatter)
        m_formatter->setCurrentLieu(m_lieu);
}

// --- The map ------------------------------------------------------------------------------------

void KLSaisieLieuWinController::handleCoordChanged(const KLNotification &notification)
{
    // Only this dialog's own map gives its place a point.
    if (!m_map || notification.sender != static_cast<const void *>(m_map.data()) || isClosed())
        return;
    // A key absent from the notification reads as an empty text, which becomes 0.000000. The point
    // goes into the fields alone; the place takes it at validation.
    for (const auto &[tag, key] :
        { std::pair { int(Tag::Latitude), "latitude" }, std::pair { int(Tag::Longitude), "longitude" } }) {
        KLTextField *field = textField(tag);
        const QString text = KLSaisieLieuRules::mapCoordinateText(
            notification.userInfo.value(QLatin1String(key)).toString());
        checkTfield(field, text, Mode::Apply);
        m_beginText.insert(field, field->text());
    }
    m_coordChanged = true;
}

void KLSaisieLieuWinController::connexionOkNotified()
{
    if (!m_map || isClosed())
        return;
    // The map is set up again on the place last shown, which is the selected result if there was
    // one, and not always the place edited.
    m_map->initialiseCarteWithMap(kMapKindSaisie, m_currentLieu);
    if (m_currentLieu.latitude() != 0)
        centreMap(m_currentLieu);
    else
        loadCarteErreur(3);
}

void KLSaisieLieuWinController::centreMap(const KLLieu &lieu)
{
    if (!m_map)
        return;
    // The state of the map area is set to show the map before the map is moved to the place.
    loadCarteErreur(KLLocaliseController::kCarteAffichee);
    m_map->majCarte(lieu);
}

void KLSaisieLieuWinController::loadMap()
{
    // The same test as in showRecord: one coordinate other than 0 makes the place located, and the
    // search below is skipped.
    const bool located = m_lieu.latitude() != 0 || m_lieu.longitude() != 0;
    if (located) {
        if (m_map) {
            m_map->initialiseCarteWithMap(kMapKindSaisie, m_lieu);
            loadCarteErreur(m_map->connexionKo() ? 0 : KLLocaliseController::kCarteAffichee);
        }
        return;
    }
    if (m_map) {
        // With no point to show, the map is set up without a place.
        m_map->initialiseCarteWithMap(kMapKindSaisie, std::nullopt);
        loadCarteErreur(m_map->connexionKo() ? 0 : KLLocaliseController::kCarteAffichee);
    }
    setFieldText(textField(Tag::Latitude), QString());
    setFieldText(textField(Tag::Longitude), QString());
    const QString town = trimmed(textField(Tag::Ville)->text());
    // The town serves as a ready search text, so a place without coordinates opens with matches to
    // choose from. A place without a town starts no search.
    if (!town.isEmpty()) {
        m_textFieldRecherche->setText(town);
        searchFor(town);
    }
}

void KLSaisieLieuWinController::loadCarteErreur(int code)
{
    if (m_controller && m_map)
        m_controller->loadCarteErreur(code, m_map, m_vueCarte);
}

bool KLSaisieLieuWinController::mapConnexionKo() const
{
    // Without a map view the dialog behaves as if there were no connection.
    return !m_map || m_map->connexionKo();
}

void KLSaisieLieuWinController::searchFor(const QString &text)
{
    // Until the answer comes the table lists nothing.
    showResults({});
    if (!m_map)
        return;
    // The answer may come after the dialog has been closed or deleted. The guarded pointer is null
    // once it is deleted, and isClosed covers a closed dialog that still exists.
    QPointer<KLSaisieLieuWinController> self(this);
    m_map->searchLieu(text, [self](const QList<KLLieu> &places) {
        if (self && !self->isClosed())
            self->showResults(places);
    });
}

// --- Validation and cancel ----------------------------------------------------------------------

void KLSaisieLieuWinController::validateRecord()
{
    // The field being edited ends its editing first.
    if (auto *field = qobject_cast<KLTextField *>(window()->focusWidget());
        field && field != textField(Tag::Ville) && m_fields.values().contains(field))
        fieldDidEndEditing(field);
    MyDocument *document = mainDocument();
    if (!document)
        return;

    KLSaisieLieuRules::Validation v;
    v.codeIdOrigine = m_codeIdOrigine;
    v.emptyTexts = KLSaisieLieuRules::hasNoText(m_lieu);
    // Tested before the lookup, so an empty place never reaches the database. The dialog gives the
    // owner no answer here.
    if (v.emptyTexts) {
        refuse(loc("KLLOC_LIEU_VIDE"), loc("KLLOC_LIEU_VIDE_MSG"));
        return;
    }
    // The lookup works on a copy, so the edited place stays as it is whatever happens to the
    // argument.
    KLLieu probe = m_lieu;
    v.found = KLRequeteLieux(document).codeIDLieuWithoutCreation(probe);
    v.noteUnchanged = comparableNote(KLNoteTextView::text(textViewComment())) == m_noteOrigine;
    v.notePrivacyUnchanged = m_lieu.note().notePrivee() == m_notePrivateOrigine;
    v.coordChanged = m_coordChanged;
    v.uppercaseByUser = m_lieu.uppercaseByUser();

    switch (KLSaisieLieuRules::outcome(v)) {
    case KLSaisieLieuRules::Outcome::Empty:
        return;
    case KLSaisieLieuRules::Outcome::Duplicate:
        // The user is told first, then the dialog ends without writing the place.
        refuse(loc("KLLOC_LIEU_EXISTE"), loc("KLLOC_DUPLICATE_LIEU_MSG"));
        endAsDuplicate();
        return;
    case KLSaisieLieuRules::Outcome::Unchanged:
        // The owner gets the identifier of the place as if it had been saved, but nothing is
        // written, marked or announced.
        answer(m_lieu.codeID());
        return;
    case KLSaisieLieuRules::Outcome::Save:
        break;
    }

    // Read before the answer below, which may delete the dialog; the sender's address is taken
    // early for the same reason.
    const QUrl url = documentURL();
    // Typed and picked coordinates enter the place here. Without a change it keeps its stored
    // ones, which the fields show rounded to six decimals.
    if (m_coordChanged) {
        m_lieu.setBindLatitude(textField(Tag::Latitude)->text());
        m_lieu.setBindLongitude(textField(Tag::Longitude)->text());
        m_lieu.setLocalised(true);
    }
    // A new place passes the temporary identifier the dialog used so far, an existing one passes
    // 0. A failed write stops here: the document is not marked changed and the owner gets no
    // answer.
    if (auto saved = KLEntryWrites::saveLieu(m_lieu, m_codeIdOrigine < 1 ? temporaryID() : 0); !saved) {
        writeFailed(saved.error());
        return;
    }
    markChanged();
    const void *sender = this;
    answer(m_lieu.codeID());
    announceChange(sender, url);
}

void KLSaisieLieuWinController::endAsDuplicate()
{
    // Taken first, as both the restore and the answer need it.
    const qint64 codeID = m_lieu.codeID();
    if (MyDocument *document = mainDocument()) {
        // The edited place is not written, so the media links go back to those held at the start.
        // A failure is reported, and the owner is still answered.
        if (auto restored
            = KLEntryWrites::restoreLiensMedia(*document, initialLiensMedia(), codeID, temporaryID());
            !restored)
            writeFailed(restored.error());
    }
    answer(codeID);
}

void KLSaisieLieuWinController::answer(qint64 codeID)
{
    // The owner's answer closes the dialog, which may be gone afterwards.
    if (KLSaisieLieuOwner *owner = originOwner())
        owner->retourSaisieLieu(codeID);
}

void KLSaisieLieuWinController::answerCancel()
{
    // The answer may delete the dialog, so the completion list is reached through a guarded
    // pointer. The identifier 0 tells the owner that no place comes back.
    QPointer<KLSaisieLieuWinController> self(this);
    answer(0);
    if (self) {
        if (KLCompletionList *list = self->completionsController())
            list->fieldDidEndEditing();
    }
}

QString KLSaisieLieuWinController::formatFailureReason() const
{
    const KLTextField *town = textField(Tag::Ville);
    // A town that is refused although it has text is reported as already existing; without text
    // the reason is that it must not be empty.
    return loc(town && !town->text().isEmpty() ? "KLLOC_NOM_EXISTE" : "KLLOC_NOM_NON_VIDE");
}

QString KLSaisieLieuWinController::storedText() const
{
    // Loaded afresh from the document, so edits not yet saved do not show. A place without a
    // positive identifier has no stored town.
    return m_lieu.codeID() > 0 ? KLLieu(m_lieu.codeID(), mainDocument()).ville() : QString();
}

void KLSaisieLieuWinController::invalidate()
{
    // The observers go first, so no notification reaches a dialog that is being taken down. The
    // formatter then lets go of the document, and the base class finishes.
    KLNotificationCenter::defaultCenter().removeObserver(this);
    if (m_formatter)
        m_formatter->setMainDocument(nullptr);
    m_toReplace.reset();
    if (m_controller)
        m_controller->invalidate();
    KLEntryDialogOf::invalidate();
}
