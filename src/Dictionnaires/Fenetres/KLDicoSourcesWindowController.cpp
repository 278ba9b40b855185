/*
 * Runs the sources window, where nine detail fields edit the selected source directly instead of
 * through the frame's rename. A selection change makes fillFields read the record afresh into
 * m_source and the fields, and a change of entry reloads the list of uses. When a field's editing
 * ends, fieldEditingFinished compares it with the record, checks it and saves it through the
 * getter and setter that binding() gives for that field. The same window opens the source dialog,
 * switches the private flag and replaces one source by another through a pick sheet. source() is
 * the way to the current record: it rebuilds m_source whenever that no longer matches the
 * selection.
 */
#include "Dictionnaires/Fenetres/KLDicoSourcesWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLSource.h"
#include "Dates/KLDate.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLSourceUsesModel.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLAlertService.h"

#include "ui_DicoSources.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace
{

// Fewer keys than in the other dictionaries: the noun and the rename, duplicate and statistics
// texts stay at their defaults.
KLDictionaryWindow::Texts sourceTexts()
{
    KLDictionaryWindow::Texts t;
    t.windowTitle = QStringLiteral("KLLOC_DICO_SOURCES");
    t.uses = QStringLiteral("KLLOC_SOURCE_NOMBRE_UTILISATIONS");
    t.usesPlural = QStringLiteral("KLLOC_SOURCE_NOMBRE_UTILISATIONS_PLURIEL");
    t.removeTitle = QStringLiteral("KLLOC_REMOVE_SOURCE");
    t.removeMsg = QStringLiteral("KLLOC_REMOVE_SOURCE_MSG");
    t.removeNoUnused = QStringLiteral("KLLOC_REMOVE_NO_UNUSED_SOURCE_MSG");
    t.removeOneUnused = QStringLiteral("KLLOC_REMOVE_SOURCE_MSG");
    t.removeUnused = QStringLiteral("KLLOC_REMOVE_UNUSED_SOURCE_MSG");
    t.optionRemoveUnused = QStringLiteral("KLLOC_SOURCE_OPTION_SUPPRIMER_INUTILISE");
    t.replaceCaption = QStringLiteral("KLLOC_SOURCES_REMPLACEMENT_PAR_SOURCE");
    return t;
}

// The binding of each detail field to the current source.
using Getter = QString (*)(const KLSource &);
using Setter = KLResult<void> (KLSource::*)(const QString &);
// A plain function reads the value and a member function of KLSource writes it, so one routine can
// serve all nine fields.
struct Binding {
    Getter get;
    Setter set;
};

Binding binding(KLDicoSourcesBrowser::Field field)
{
    using F = KLDicoSourcesBrowser::Field;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new field that has no binding here.
    switch (field) {
    case F::Titre:
        return { [](const KLSource &s) { return s.bindTitreSave(); }, &KLSource::setBindTitreSave };
    case F::Document:
        return { [](const KLSource &s) { return s.bindDocumentSave(); }, &KLSource::setBindDocumentSave };
    case F::Repository:
        return { [](const KLSource &s) { return s.bindRepositorySave(); }, &KLSource::setBindRepositorySave };
    case F::Cote:
        return { [](const KLSource &s) { return s.bindCoteSave(); }, &KLSource::setBindCoteSave };
    case F::Auteur:
        return { [](const KLSource &s) { return s.bindAuteurSave(); }, &KLSource::setBindAuteurSave };
    case F::Date:
        return { [](const KLSource &s) { return s.bindDateGEDSave(); }, &KLSource::setBindDateGEDSave };
    case F::Email:
        return { [](const KLSource &s) { return s.bindEmailSave(); }, &KLSource::setBindEmailSave };
    case F::Url:
        return { [](const KLSource &s) { return s.bindUrlSave(); }, &KLSource::setBindUrlSave };
    case F::Archivage:
        return { [](const KLSource &s) { return s.bindArchivageSave(); }, &KLSource::setBindArchivageSave };
    }
    // Reached only with a value outside the enumerators above. Callers do not test for null, so
    // each field in kFields needs its own case.
    return { nullptr, nullptr };
}

// The connections, fillFields and the test for an empty source all walk this array. A field left
// out of it would be neither filled nor saved, and its text would not count when deciding whether
// the source is empty.
constexpr KLDicoSourcesBrowser::Field kFields[] = { KLDicoSourcesBrowser::Field::Titre,
    KLDicoSourcesBrowser::Field::Document, KLDicoSourcesBrowser::Field::Repository,
    KLDicoSourcesBrowser::Field::Cote, KLDicoSourcesBrowser::Field::Auteur, KLDicoSourcesBrowser::Field::Date,
    KLDicoSourcesBrowser::Field::Email, KLDicoSourcesBrowser::Field::Url,
    KLDicoSourcesBrowser::Field::Archivage };

} // namespace

std::unique_ptr<KLDicoSourcesWindow> KLDicoSourcesWindowController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLDicoSourcesWindowController>(&document);
}

// m_source is created here and afterwards only replaced, never reset, so the methods can
// dereference it without a null test.
KLDicoSourcesWindowController::KLDicoSourcesWindowController(MyDocument *document)
    : KLDictionaryWindow(document, std::make_unique<KLDicoSourcesBrowser>(document), sourceTexts())
    , m_form(std::make_unique<Ui::DicoSources>())
    , m_source(std::make_unique<KLSource>(document))
{
    QWidget *content = installForm(QStringLiteral("DicoSources"), [this](QWidget *w) { m_form->setupUi(w); });

    // The three split views: the list beside the palette; in the palette the
    // details over the uses beside the media strip.
    Ui::DicoSources &f = *m_form;
    // The list's 560 and the palette's 540 make 1100 of the final 1120 width; in the palette, 330
    // for the details and 330 for the lower row fit in its 700 height.
    f.panelListe->resize(560, 700);
    f.panelDetail->resize(540, 330);
    f.panelUtilisations->resize(300, 330);
    f.panelMedia->resize(240, 330);
    auto *palette = new KLSplitView(Qt::Vertical, content);
    palette->setObjectName(QStringLiteral("spDicoSourcesPalette01"));
    palette->resize(540, 700);
    auto *utilisations = new KLSplitView(Qt::Horizontal, content);
    utilisations->setObjectName(QStringLiteral("spDicoSourcestabviewUtilisations"));
    utilisations->resize(540, 330);
    utilisations->addSubview(f.panelUtilisations);
    utilisations->addSubview(f.panelMedia);
    // Pairs of subview index and least size, the index being the order of the addSubview calls
    // just above.
    utilisations->setMinimumSizes({ { 0, 150 }, { 1, 150 } });
    palette->addSubview(f.panelDetail);
    palette->addSubview(utilisations);
    palette->setMinimumSizes({ { 0, 100 }, { 1, 350 } });
    f.spDicoSourcesMain->setOrientation(Qt::Horizontal);
    f.spDicoSourcesMain->addSubview(f.panelListe);
    f.spDicoSourcesMain->addSubview(palette);
    f.spDicoSourcesMain->setMinimumSizes({ { 0, 400 }, { 1, 300 } });

    // The nine detail fields: completion while typing, the checks and the
    // save at the end of editing.
    for (Field which : kFields) {
        KLTextField *text = field(which);
        // The way back from widget to field: completionDidChangeField looks the sender up here,
        // and the destructor uses the keys to cut the connections.
        m_fields.insert(text, which);
        // textEdited is emitted for typing but not for setText, so fillFields can write into the
        // fields without opening a completion list.
        connect(text, &QLineEdit::textEdited, this, [this, text, which] {
            auto *list = dynamic_cast<KLListeCompletionController *>(completionsController());
            if (list && mainDocument())
                list->loadCompletionsForField(
                    text, KLDicoSourcesBrowser::completionKind(which), mainDocument(), this, this->window());
        });
        // The check and the save run first; the completion list is then told that editing ended,
        // whether or not the text was accepted.
        connect(text, &QLineEdit::editingFinished, this, [this, which] {
            fieldEditingFinished(which);
            if (KLCompletionList *list = completionsController())
                list->fieldDidEndEditing();
        });
    }
    f.textFieldUrl->setButtonImage(QStringLiteral("Fleche_bouton_12"), [this] { openURL(); });
    f.textFieldUrl->setButtonToolTipStr(loc(QStringLiteral("KLLOC_OPEN_URL")));
    f.textFieldUrl->setHideButton(1);
    f.textFieldEmail->setButtonImage(QStringLiteral("Fleche_bouton_12"), [this] { sendEmail(); });
    f.textFieldEmail->setButtonToolTipStr(loc(QStringLiteral("KLLOC_CREATE_EMAIL")));
    f.textFieldEmail->setHideButton(1);

    // The uses: events, loaded as they are shown.
    m_uses = new KLSourceUsesModel(document, this);
    QTableView *uses = f.tableViewListeUtilisations;
    setUpUsesList(uses, m_uses);
    uses->setColumnWidth(0, 80);
    uses->setColumnWidth(1, 110);
    connect(uses, &QTableView::doubleClicked, this,
        [this](const QModelIndex &index) { doubleClicListeUtilisations(index.row()); });

    // The options: one command, the menu rebuilt each time it opens.
    m_options = new QMenu(f.popUpOptions);
    f.popUpOptions->setMenu(m_options);
    f.popUpOptions->setPopupMode(QToolButton::InstantPopup);
    f.popUpOptions->setText(QStringLiteral("\u2699"));
    connect(m_options, &QMenu::aboutToShow, this, [this] { rebuildOptions(); });
    rebuildOptions();
    connect(f.btnReplace, &QPushButton::clicked, this, [this] { showSheetPickReplace(); });

    Frame frame;
    // Unlike the profession window, no nameField or uses list is assigned: the title is one of the
    // nine fields, and the uses have their own model, filled by loadUses.
    frame.takeCommonWidgets(f);
    frame.list = f.tableViewListeSources;
    frame.btnFormat = f.btnFormat;
    frame.usesCaption = f.txtFieldNombreUtilisations;
    // Both connections are made before setupFrame, so that a selection or entry signalled during
    // the set-up is not missed.
    connect(browser(), &KLDictionaryBrowser::selectionChanged, this, [this] { fillFields(); });
    connect(this, &KLDictionaryWindow::currentEntryChanged, this, [this] { loadUses(); });
    setupFrame(frame);
    // The column is recognised by its identifier and not by a fixed number, so the click still
    // finds the private flag if the columns are arranged differently.
    connect(f.tableViewListeSources, &QTableView::clicked, this, [this](const QModelIndex &index) {
        const QList<KLDictionaryColumn> columns = browser()->columns();
        if (index.column() < columns.size()
            && columns.at(index.column()).identifier == QLatin1String("sourcePrivee"))
            togglePrivee(index.row());
    });

    window()->resize(1120, 760);
}

KLDicoSourcesWindowController::~KLDicoSourcesWindowController()
{
    // A field that loses the focus while the window is torn down can still emit editingFinished;
    // without this, its handler would run on members that are already gone.
    for (KLTextField *text : m_fields.keys())
        text->disconnect(this);
    if (m_replaceSheet) {
        // The sheet's callbacks use this window and its browser, so the sheet must not outlive
        // them. It is told to drop its final callback before it is deleted.
        m_replaceSheet->forgetDone();
        delete m_replaceSheet.data();
    }
}

KLDicoSourcesBrowser *KLDicoSourcesWindowController::sources() const
{
    return static_cast<KLDicoSourcesBrowser *>(browser());
}

KLTextField *KLDicoSourcesWindowController::field(Field which) const
{
    Ui::DicoSources &f = *m_form;
    switch (which) {
    case Field::Titre:
        return f.textFieldNom;
    case Field::Document:
        return f.textFieldDocument;
    case Field::Repository:
        return f.textFieldRepository;
    case Field::Cote:
        return f.textFieldCote;
    case Field::Auteur:
        return f.textFieldAuteur;
    case Field::Date:
        return f.textFieldDate;
    case Field::Email:
        return f.textFieldEmail;
    case Field::Url:
        return f.textFieldUrl;
    case Field::Archivage:
        return f.textFieldArchivage;
    }
    return nullptr;
}

// A sheet that is still held but already finished counts as none, so callers get a pointer only
// while a choice is open.
KLDictionaryPickSheet *KLDicoSourcesWindowController::replaceSheet() const
{
    return m_replaceSheet && !m_replaceSheet->isFinished() ? m_replaceSheet.data() : nullptr;
}

KLSource &KLDicoSourcesWindowController::source()
{
    const qint64 codeID = browser()->selectedID();
    // The record is rebuilt when the selection has moved on, or when a positive code has a record
    // that is not stored. With nothing selected, an existing record of the same code is kept. A
    // reference returned earlier is invalid after a rebuild, so do not keep one across a selection
    // change.
    if (m_source->codeID() != codeID || (codeID > 0 && !m_source->isStored()))
        m_source = std::make_unique<KLSource>(codeID, mainDocument());
    return *m_source;
}

const KLSource &KLDicoSourcesWindowController::laSource() const
{
    // The const is cast away because reading may have to replace m_source first. The caller still
    // gets a const record.
    return const_cast<KLDicoSourcesWindowController *>(this)->source();
}

KLNote *KLDicoSourcesWindowController::currentNote()
{
    KLSource &current = source();
    // No source selected means no note. The pointer belongs to m_source and lasts only as long as
    // that record.
    return current.codeID() > 0 ? &current.note() : nullptr;
}

KLResult<void> KLDicoSourcesWindowController::renameEntry(const QString &text)
{
    // The title is a detail field of its own: no rename through the frame.
    Q_UNUSED(text)
    return {};
}

// --- The detail fields ------------------------------------------------------------------------

void KLDicoSourcesWindowController::fillFields()
{
    // The stored values, read afresh.
    m_source = std::make_unique<KLSource>(browser()->selectedID(), mainDocument());
    // Without a selected source, every field is emptied and disabled, including one that has the
    // focus.
    const bool any = m_source->codeID() > 0;
    for (Field which : kFields) {
        KLTextField *text = field(which);
        // A field being typed in keeps its text.
        if (!text->hasFocus() || !any)
            text->setText(any ? binding(which).get(*m_source) : QString());
        text->setEnabled(any);
    }
}

void KLDicoSourcesWindowController::loadUses()
{
    m_uses->setIdentifiers(arrayUtilisations());
}

bool KLDicoSourcesWindowController::isDateSaisieValide(const QString &text)
{
    // The validity test works on the trimmed text, while the alert for a refused date receives the
    // text as typed. A valid date also goes to alerteDateFuture, but that call does not change the
    // result: the answer stays true.
    const QString trimmed = KLStringCat::stringByTrimmingWhiteSpace(text);
    QString affichage;
    if (KLDate::isDateStringValide(trimmed, affichage)) {
        KLDate::alerteDateFuture(trimmed);
        return true;
    }
    KLDate::alerteValiditeDate(text);
    return false;
}

// Returns false when the text was refused or could not be saved, and true when it was saved or
// there was nothing to do.
bool KLDicoSourcesWindowController::fieldEditingFinished(Field which)
{
    KLTextField *text = field(which);
    KLSource &current = source();
    // m_refusing is set while the empty-source branch moves the focus; the editingFinished that
    // this can trigger in another field then ends here.
    if (m_refusing || current.codeID() <= 0)
        return true;
    const Binding bound = binding(which);
    // Comparing with the record first means that passing through an unchanged field neither saves
    // nor raises a date alert.
    if (text->text() == bound.get(current))
        return true;
    // An empty date skips the check, so a date can be erased.
    if (which == Field::Date && !text->text().isEmpty() && !isDateSaisieValide(text->text())) {
        text->setFocus();
        return false;
    }
    // The test takes all nine fields as they stand on screen, not just the edited one. If the
    // title alone was filled and is now cleared, nine empty texts are tested, and the record keeps
    // its stored title.
    QStringList texts;
    for (Field other : kFields)
        texts << field(other)->text();
    if (KLDicoSourcesBrowser::isEmptySource(texts)) {
        // The alert comes once the field has its focus back.
        m_refusing = true;
        // Taking the focus back can end the editing of the field the user had just moved to. The
        // flag is raised around this one call so that the nested handler returns at once.
        text->setFocus();
        m_refusing = false;
        if (KLWindow *w = window())
            w->raise();
        QPointer<KLDicoSourcesWindowController> self(this);
        // The timer is bound to this window, and the QPointer is tested again inside, so nothing
        // runs if the window closes within the 200 ms.
        QTimer::singleShot(200, this, [self] {
            if (!self)
                return;
            KLAlertService::open(KLAlertRequest::Style::Critical,
                self->loc(QStringLiteral("KLLOC_SOURCE_VIDE")),
                self->loc(QStringLiteral("KLLOC_SOURCE_VIDE_MSG")));
        });
        // Due 100 ms after the alert's timer, this makes the sources window the active one again.
        QTimer::singleShot(300, this, [self] {
            if (self && self->window())
                self->window()->activateWindow();
        });
        return false;
    }
    if (KLResult<void> saved = (current.*bound.set)(text->text()); !saved) {
        qWarning() << "sources: a detail field was not saved:" << saved.error().detail;
        // The stored value is put back, so the field does not go on showing a text that was not
        // saved.
        text->setText(bound.get(current));
        return false;
    }
    // The date is read back from the record, so the field shows it as the record gives it and not
    // as it was typed.
    if (which == Field::Date)
        text->setText(current.bindDateGEDSave());
    return true;
}

void KLDicoSourcesWindowController::completionDidChangeField(QObject *changed, qint64 idSelectedElt)
{
    Q_UNUSED(idSelectedElt)
    auto *text = qobject_cast<KLTextField *>(changed);
    // Objects other than the nine fields are ignored.
    if (!text || !m_fields.contains(text))
        return;
    const Field which = m_fields.value(text);
    // After a completion the focus moves to the next field, else to the note, else to nothing.
    // Leaving the field ends its editing, which is the point where its text is checked and saved.
    if (const std::optional<Field> next = KLDicoSourcesBrowser::nextAfterCompletion(which))
        field(*next)->setFocus();
    else if (KLDicoSourcesBrowser::completionLeadsToNote(which))
        m_form->textViewComment->setFocus();
    else if (QWidget *focus = window() ? window()->focusWidget() : nullptr)
        focus->clearFocus();
}

bool KLDicoSourcesWindowController::cancelLeave()
{
    // True means that leaving is refused. The window is then shown again and the focus cleared,
    // with the alert for the date already raised by isDateSaisieValide.
    if (isDateSaisieValide(m_form->textFieldDate->text()))
        return false;
    show();
    if (QWidget *focus = window() ? window()->focusWidget() : nullptr)
        focus->clearFocus();
    return true;
}

void KLDicoSourcesWindowController::openURL()
{
    const QString url = m_form->textFieldUrl->text();
    // The text is trimmed only to test for blanks; the address is passed on as it stands in the
    // field.
    if (!url.trimmed().isEmpty())
        if (KLAppController *app = KLAppController::shared())
            app->openUrlWithPath(url);
}

void KLDicoSourcesWindowController::sendEmail()
{
    const QString email = m_form->textFieldEmail->text();
    if (!email.trimmed().isEmpty())
        if (KLAppController *app = KLAppController::shared())
            app->createEmail(email);
}

// --- KLDicoSourcesWindow --------------------------------------------------------------------------

void KLDicoSourcesWindowController::show()
{
    KLDictionaryWindow::show();
}

void KLDicoSourcesWindowController::close()
{
    KLDictionaryWindow::close();
}

void KLDicoSourcesWindowController::selectSourceById(qint64 codeID)
{
    KLDictionaryBrowser *list = browser();
    // For example, if a search hides source 12, rowOf(12) is negative; the search and the unused
    // filter are cleared, and the row is looked up again below.
    if (list->rowOf(codeID) < 0) {
        // A search that hides the source is cleared.
        const QSignalBlocker searchBlocker(m_form->searchField);
        // With the signals of both controls blocked, clearing them starts no searches of their
        // own, and the single recherche() below does the work. That is also why the browser's
        // filter has to be switched off by hand.
        const QSignalBlocker unusedBlocker(m_form->cbOnlyNonUsed);
        m_form->searchField->clear();
        m_form->cbOnlyNonUsed->setChecked(false);
        list->setOnlyNonUsed(false);
        recherche();
    }
    const int row = list->rowOf(codeID);
    // Still not listed after the filters were cleared: the present selection is left alone.
    if (row < 0)
        return;
    list->selectRow(row);
    m_form->tableViewListeSources->setFocus();
}

// --- Commands ---------------------------------------------------------------------------------------

void KLDicoSourcesWindowController::togglePrivee(int row)
{
    const qint64 codeID = browser()->identifierAt(row);
    // A row that stands for no source gives no positive code, and the click is ignored.
    if (codeID <= 0)
        return;
    // A flag the file refuses is told; the box still shows the stored flag.
    if (const KLResult<bool> toggled = sources()->togglePrivee(codeID); !toggled) {
        failed(toggled.error());
        return;
    }
    // The cached rows and m_source were read before the switch. Dropping the cache and refilling
    // the fields makes both read the new flag.
    model()->dropCache();
    fillFields();
    markChanged();
}

void KLDicoSourcesWindowController::doubleClicListeUtilisations(int row)
{
    QTableView *uses = m_form->tableViewListeUtilisations;
    if (row < 0 || row >= m_uses->rowCount())
        return;
    // Only a double click on the selected row counts: with row 2 selected, a double click reported
    // for row 4 does nothing.
    const QModelIndexList selected = uses->selectionModel()->selectedRows();
    if (selected.isEmpty() || selected.first().row() != row)
        return;
    // Clearing the focus ends the editing of a field still being typed in, so its text is handled
    // before the main window comes forward.
    if (QWidget *focus = window() ? window()->focusWidget() : nullptr)
        focus->clearFocus();
    MyDocument *document = mainDocument();
    if (!document)
        return;
    // An event, whatever entry is in progress.
    if (KLIndiNavigation *navigation = document->navigation())
        navigation->navigate(KLNavigationItem(m_uses->identifierAt(row), KLNavigationItem::kTypeEvenement));
    if (KLDocumentWindow *main = document->documentWindow())
        main->bringToFront();
}

bool KLDicoSourcesWindowController::openEditDialog(qint64 codeID, bool creation)
{
    Q_UNUSED(creation)
    MyDocument *document = mainDocument();
    // The dialog comes from a registered maker. If there is none, or no document, the user gets a
    // notice and the frame is told that nothing opened.
    KLSaisieSourceWindowMaker *maker = KLSaisieSourceWindowMaker::current();
    if (!document || !maker) {
        KLAppControllerServices::showUnderDevelopment();
        return false;
    }
    // Moving the focus to the title ends the editing of another detail field, so a pending text is
    // saved before the dialog is made for that source.
    if (codeID > 0)
        m_form->textFieldNom->setFocus();
    std::unique_ptr<KLSaisieSourceWindow> dialog = maker->make(*document, codeID);
    if (!dialog)
        return false;
    // The owner is set before the dialog is shown, because the answer comes back to this window
    // through retourSaisieSource.
    dialog->setOriginOwner(this);
    dialog->setCitation(QString());
    dialog->openModalFirstLevel();
    dialog->show();
    // Ownership moves to the frame here; dialog is empty afterwards and must not be used again.
    showEditDialog(std::move(dialog));
    return true;
}

void KLDicoSourcesWindowController::retourSaisieSource(const std::optional<QVariantMap> &retour)
{
    // No answer, or an answer without a CodeID, counts as 0. So a cancelled dialog gives
    // retourSaisie(0, false), and an answer with CodeID 12 gives retourSaisie(12, true).
    const qint64 codeID = retour ? retour->value(QStringLiteral("CodeID")).toLongLong() : 0;
    retourSaisie(codeID > 0 ? codeID : 0, codeID > 0);
    fillFields();
}

void KLDicoSourcesWindowController::rebuildOptions()
{
    // clear() deletes the actions that the menu owns, together with their connections, so
    // reopening the menu does not pile up calls to removeUnused.
    m_options->clear();
    QAction *unused = m_options->addAction(loc(texts().optionRemoveUnused));
    connect(unused, &QAction::triggered, this, [this] { removeUnused(); });
}

void KLDicoSourcesWindowController::showSheetPickReplace()
{
    KLSource &current = source();
    if (current.codeID() <= 0)
        return;
    const qint64 currentID = current.codeID();
    // A sheet left from an earlier request is removed first, without running its final callback,
    // so there is one sheet at a time.
    if (m_replaceSheet) {
        m_replaceSheet->forgetDone();
        delete m_replaceSheet.data();
    }
    KLDicoSourcesBrowser *list = sources();
    // The candidates are worked out for the source that was selected when the sheet opened: its
    // code is captured by value and does not follow the selection.
    m_replaceSheet = new KLDictionaryPickSheet(
        window(), list, loc(texts().replaceCaption).arg(list->replacementSummary(currentID)), false,
        [list, currentID](const QString &text, bool) { return list->replaceCandidates(currentID, text); },
        [this](qint64 codeID) { endReplace(codeID); });
    m_replaceSheet->openSheet();
}

void KLDicoSourcesWindowController::endReplace(qint64 codeID)
{
    const qint64 old = browser()->selectedID();
    // A negative code means that nothing is replaced; then only the focus returns to the list.
    if (codeID >= 0 && old > 0) {
        // A replacement that fails is rolled back whole: the user is told,
        // and both sources stay as they were.
        if (KLResult<void> done = browser()->replaceEntry(old, codeID); !done) {
            failed(done.error());
        } else {
            // The order matters: the cache is dropped before the search rebuilds the list, and the
            // row of the replacing source is looked up only afterwards, because removing the old
            // source can shift the rows. Other windows are told last, once this one is up to date.
            markChanged();
            model()->dropCache();
            recherche();
            browser()->selectRow(browser()->rowOf(codeID));
            if (MyDocument *document = mainDocument())
                document->postDatabaseHasChanged(nullptr);
        }
    }
    m_form->tableViewListeSources->setFocus();
}
