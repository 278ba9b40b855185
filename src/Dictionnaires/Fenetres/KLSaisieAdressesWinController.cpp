/*
 * Runs the window in which an address is edited. The address lives in m_entry: showAdresse copies
 * it into the widgets, edits stay there with their undo steps, and updateBinding copies them back
 * when OK is pressed, just before m_entry.validate() decides the outcome. Failures and duplicates
 * leave the window open, while the other outcomes and Cancel go through end(), which hands control
 * back to the document. m_strBeginEditing keeps the last settled text of each field, against which
 * an edit is recognised.
 */
#include "Dictionnaires/Fenetres/KLSaisieAdressesWinController.h"

#include "Application/Fenetres/KLCompletionList.h"
#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Dictionnaires/KLDictionaryUsesModel.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "ui_SaisieAdresse.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The document's view of the window: its first level opens over the main window.
class Handle : public KLControllerWindowHandle<KLSaisieAdresseWindow>
{
public:
    explicit Handle(KLSaisieAdressesWinController *controller)
        : KLControllerWindowHandle<KLSaisieAdresseWindow>(controller)
        , m_window(controller)
    {
    }
    void openModalFirstLevel() override
    {
        if (m_window)
            m_window->openModalFirstLevel();
    }

private:
    // The pointer becomes null when the controller is destroyed, so a handle that outlives it
    // opens nothing.
    QPointer<KLSaisieAdressesWinController> m_window;
};

} // namespace

std::unique_ptr<KLSaisieAdresseWindow> KLSaisieAdressesWinController::Maker::make(
    MyDocument &document, qint64 codeIDAdresse)
{
    return std::make_unique<Handle>(new KLSaisieAdressesWinController(document, codeIDAdresse));
}

KLSaisieAdressesWinController::KLSaisieAdressesWinController(
    MyDocument &document, qint64 codeIDAdresse, QObject *parent)
    : KLWindowController(parent)
    , m_document(&document)
    , m_entry(&document, codeIDAdresse)
{
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    window->setObjectName(QStringLiteral("SaisieAdresse"));
    setWindow(window);
    auto *content = new QWidget(window);
    // This object goes at the end of the constructor while its widgets live on under content, so
    // those needed later are copied into members.
    Ui::SaisieAdresse form;
    form.setupUi(content);
    window->setCentralWidget(content);
    KLFormLocalizer::localizeForm(content);
    window->setWindowTitle(loc("KLLOC_SAISIEADRESSE_TITRE"));

    // The one place that ties a text of the address to its field. showAdresse and updateBinding
    // both run through m_fields, so a field left out here would be neither filled nor read back.
    const std::pair<KLAdresse::Texte, QLineEdit *> fields[] = { { KLAdresse::NomsIndividus,
                                                                    form.textFieldNomIndividus },
        { KLAdresse::Adresse1, form.textFieldAdresse1 }, { KLAdresse::Adresse2, form.textFieldAdresse2 },
        { KLAdresse::CodePostal, form.textFieldCodePostal }, { KLAdresse::Ville, form.textFieldVille },
        { KLAdresse::Pays, form.textFieldPays }, { KLAdresse::Departement, form.textFieldDepartement },
        { KLAdresse::Tel, form.textFieldTel }, { KLAdresse::Fax, form.textFieldFax },
        { KLAdresse::Email, form.textFieldEmail }, { KLAdresse::Email2, form.textFieldEmail2 },
        { KLAdresse::PageWeb, form.textFieldPageWeb }, { KLAdresse::TelPro, form.textFieldTelPro },
        { KLAdresse::TelPortable, form.textFieldTelPortable } };
    for (const auto &entry : fields) {
        QLineEdit *field = entry.second;
        m_fields.insert(entry.first, field);
        // Qt emits this on Return and again when the focus leaves; the second time
        // textDidEndEditing sees an unchanged text and registers no undo.
        connect(field, &QLineEdit::editingFinished, this, [this, field] { textDidEndEditing(field); });
    }
    m_checkBoxAdresse2Activee = form.checkBoxAdresse2Activee;
    m_checkBoxPrive = form.checkBoxPrive;
    for (QCheckBox *box : { m_checkBoxAdresse2Activee, m_checkBoxPrive }) {
        // Unlike toggled, clicked is not emitted by setChecked, so filling the window does not
        // register undo steps.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            // The state before the click goes back on undo.
            const int before = box->checkState() == Qt::Unchecked ? int(Qt::Checked) : int(Qt::Unchecked);
            undoer()->registerUndoWithTarget(this,
                [this, saisie = KLSaisie { .button = box, .value = before }] { registerSaisie(saisie); });
        });
    }
    m_tableViewListeIndividus = form.tableViewListeIndividus;
    m_arrCtrlIndividus = new KLDictionaryUsesModel(&document, this);
    m_tableViewListeIndividus->setModel(m_arrCtrlIndividus);
    m_tableViewListeIndividus->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableViewListeIndividus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewListeIndividus->horizontalHeader()->setStretchLastSection(true);
    m_tableViewListeIndividus->verticalHeader()->hide();
    m_btnOK = form.btnOK;
    m_btnCancel = form.btnCancel;
    m_btnCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_btnOK, &QPushButton::clicked, this, &KLSaisieAdressesWinController::validateModalWindow);
    connect(m_btnCancel, &QPushButton::clicked, this, &KLSaisieAdressesWinController::cancelModalWindow);
    // A close from the title bar cancels.
    window->installEventFilter(this);

    awakeFromNib();
    // Needs m_fields and both check boxes, as the next call needs the list's model, so the two
    // come after the widgets are wired.
    showAdresse();
    initialiseIndividu();
    window->adjustSize();
    form.textFieldNomIndividus->setFocus();
}

KLSaisieAdressesWinController::~KLSaisieAdressesWinController()
{
    if (!isClosed())
        close();
}

void KLSaisieAdressesWinController::setAdresse(const KLAdresse &adresse)
{
    m_entry.adresse() = adresse;
    showAdresse();
}

void KLSaisieAdressesWinController::showAdresse()
{
    const KLAdresse &adresse = m_entry.adresse();
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        it.value()->setText(adresse.texte(it.key()));
        // Read back from the field rather than from the address: if the field cuts a text to its
        // maximum length, the cut is not taken later for an edit by the user.
        m_strBeginEditing.insert(it.value(), it.value()->text());
    }
    m_checkBoxAdresse2Activee->setChecked(adresse.adresse2Activee());
    m_checkBoxPrive->setChecked(adresse.prive());
}

void KLSaisieAdressesWinController::setArrayIndividus(const QList<qint64> &individus)
{
    m_arrayIndividus = individus;
    m_arrCtrlIndividus->setIdentifiers(individus);
}

void KLSaisieAdressesWinController::initialiseIndividu()
{
    setArrayIndividus(m_entry.arrayIndividus());
}

void KLSaisieAdressesWinController::updateBinding()
{
    KLAdresse &adresse = m_entry.adresse();
    // The fields are read as they stand, whether or not their editing has ended. The two check
    // boxes are not in m_fields and are copied apart, and verifVarAdresse runs last, on the
    // complete set of values.
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        adresse.setTexte(it.key(), it.value()->text());
    adresse.setPrive(m_checkBoxPrive->isChecked());
    adresse.setAdresse2Activee(m_checkBoxAdresse2Activee->isChecked());
    adresse.verifVarAdresse();
}

void KLSaisieAdressesWinController::textDidEndEditing(QLineEdit *field)
{
    const QString before = m_strBeginEditing.value(field);
    // If the field held "Lyon" and now holds "Paris", the undo step keeps "Lyon" and "Paris"
    // becomes the new reference. Ending the edit again without a change adds no step.
    if (field->text() != before) {
        undoer()->registerUndoWithTarget(this,
            [this, saisie = KLSaisie { .textField = field, .value = before }] { registerSaisie(saisie); });
        m_strBeginEditing.insert(field, field->text());
    }
    // Told even when the text did not change, since the editing has ended all the same.
    if (KLCompletionList *list = completionsController())
        list->fieldDidEndEditing();
}

void KLSaisieAdressesWinController::undoerDidUndo(QWidget *control)
{
    // An undo changes the text without an edit by the user, so the reference must follow;
    // otherwise leaving the field would register the undone text as a new edit. A null control, or
    // one that is not a known field, is ignored.
    if (auto *field = qobject_cast<QLineEdit *>(control); field && m_strBeginEditing.contains(field))
        m_strBeginEditing.insert(field, field->text());
}

void KLSaisieAdressesWinController::undoerDidRedo(QWidget *control)
{
    undoerDidUndo(control);
}

void KLSaisieAdressesWinController::validateModalWindow()
{
    if (!m_document || isClosed())
        return;
    // The field being edited ends its editing first.
    if (auto *field = qobject_cast<QLineEdit *>(window()->focusWidget());
        field && m_strBeginEditing.contains(field))
        textDidEndEditing(field);
    updateBinding();
    const KLAdresseEntry::Result result = m_entry.validate();
    switch (result.outcome) {
    // Returns without end(), so the window stays open with what was typed and the user can try
    // again.
    case KLAdresseEntry::Outcome::Failed: {
        qWarning("The address could not be written: %s", qPrintable(result.error.detail));
        KLAlertRequest request;
        request.style = KLAlertRequest::Style::Critical;
        request.messageText = loc("KLLOC_SAISIEADRESSE_ECHEC");
        request.informativeText = result.error.detail;
        request.defaultButton = QStringLiteral("OK");
        KLAlertService::open(request);
        return;
    }
    case KLAdresseEntry::Outcome::Duplicate: {
        // The alert names the address already there, read through its identifier, or uses a stock
        // text when it has nothing to show.
        QString name = KLAdresseEntry::designation(KLAdresse(result.otherID, m_document.data()));
        if (name.isEmpty())
            name = loc("KLLOC_SAISIEADRESSE_SANS_TEXTE");
        KLAlertRequest request;
        request.style = KLAlertRequest::Style::Critical;
        request.messageText = loc("KLLOC_SAISIEADRESSE_EXISTE");
        request.informativeText = loc("KLLOC_SAISIEADRESSE_EXISTE_MSG").arg(name);
        request.defaultButton = QStringLiteral("OK");
        KLAlertService::open(request);
        return;
    }
    // Closes without marking the document as changed and without a notification.
    case KLAdresseEntry::Outcome::Unchanged:
        end();
        return;
    case KLAdresseEntry::Outcome::Saved: {
        // Read before the window goes with its document.
        const QUrl url = m_document->fileURL();
        // Kept as a bare address to identify the sender. end() gives control to the document,
        // which may drop this controller, so after it the code uses local values and no members.
        const void *sender = this;
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
        end();
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, sender, { { KLDOCUMENT_URL, url } });
        return;
    }
    }
}

void KLSaisieAdressesWinController::cancelModalWindow()
{
    if (!isClosed())
        end();
}

void KLSaisieAdressesWinController::end()
{
    // The document is held in a local pointer because closing the modal level comes first; should
    // the document go meanwhile, the pointer is null and the return call is skipped.
    QPointer<MyDocument> document = m_document;
    closeModalFirstLevel();
    if (document)
        document->retourSaisieAdresse();
}

void KLSaisieAdressesWinController::openModalFirstLevel()
{
    // Without a document, or when its window is not a KLWindowController, the level opens with no
    // owner.
    auto *main = m_document ? dynamic_cast<KLWindowController *>(m_document->documentWindow()) : nullptr;
    openModalFirstLevelWithOwner(main ? main->window() : nullptr);
    if (window())
        window()->orderFront();
}

void KLSaisieAdressesWinController::invalidate()
{
    // From here on OK does nothing, and Cancel just ends the modal level without calling the
    // document.
    m_document = nullptr;
}

bool KLSaisieAdressesWinController::eventFilter(QObject *watched, QEvent *event)
{
    // The close is refused and replaced by a cancel, so the document learns that the editing
    // ended. Once isClosed() is true the event passes on as usual.
    if (watched == window() && event->type() == QEvent::Close && !isClosed()) {
        // Closed by the user: as Cancel.
        event->ignore();
        cancelModalWindow();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
