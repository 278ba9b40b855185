/*
 * Connects the surname form to m_nom, the record being edited. The constructor fills the widgets
 * from it, controlDidChange copies each edit back into it, and validateRecord checks and saves
 * that object without rereading the widgets. A duplicate or a failed write ends validation before
 * the document is marked changed and before the owner hears anything. The owner receives the
 * surname's identifier after a save and 0 after a cancel.
 */
#include "Dictionnaires/Fenetres/KLSaisieNomWinController.h"

#include "Database/Requetes/KLRequeteNoms.h"
#include "Dictionnaires/KLEntryWrites.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/KLSaisieFormatter.h"
#include "ui_SaisieNom.h"

#include <QCheckBox>
#include <QLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

constexpr int kTypeViewerNom = 3;

} // namespace

KLSaisieNomWinController::KLSaisieNomWinController(MyDocument &document, qint64 codeID, QWidget *parent)
    : KLEntryDialogOf(document, KLSaisieNomWindowMaker::kNouveau, parent)
    , m_nom(codeID < 1 ? KLSaisieNomWindowMaker::kNouveau : codeID, &document)
{
    // A new surname's note is new and empty (none is looked up under -3).
    if (m_nom.codeID() < 1)
        m_nom.setNote(KLNote(&document, KLNote::kTypeNoteNom));

    auto *fields = new QWidget(fieldsHost());
    // The form object can be a local: setupUi makes the widgets descendants of `fields`, which the
    // host owns through Qt parenting, so the pointers kept below must not be deleted here.
    Ui::SaisieNom form;
    form.setupUi(fields);
    fieldsHost()->layout()->addWidget(fields);
    m_textFieldNom = form.textFieldNom;
    m_checkBoxUppercaseByUser = form.checkBoxUppercaseByUser;

    m_formatter = new KLSaisieFormatter(this);
    m_formatter->setMainDocument(&document);
    m_formatter->setTypeSaisie(KLSaisieFormatterInterface::typeNom);
    m_formatter->setOwner(m_textFieldNom);
    // Hands out the address of the member, so the surname that setLeNom later assigns into m_nom
    // is seen without connecting the formatter again.
    m_formatter->setNomContent([this]() -> const KLNom * { return &m_nom; });
    m_textFieldNom->setText(m_nom.nom());
    m_textFieldNom->setValidator(m_formatter);
    m_checkBoxUppercaseByUser->setChecked(m_nom.uppercaseByUser());

    setUpFrame(m_textFieldNom, kTypeViewerNom, loc("KLLOC_DICOEDIT_TITRE_NOM"));
}

KLSaisieNomWinController::~KLSaisieNomWinController()
{
    // Closed here, while the entry is still there: a close left to the
    // frame's destructor would cancel through this class's calls, gone by then.
    if (!isClosed())
        close();
}

void KLSaisieNomWinController::setLeNom(const KLNom &nom)
{
    m_nom = nom;
    if (m_textFieldNom)
        m_textFieldNom->setText(m_nom.nom());
    if (m_checkBoxUppercaseByUser)
        m_checkBoxUppercaseByUser->setChecked(m_nom.uppercaseByUser());
}

void KLSaisieNomWinController::controlDidChange(QWidget *control)
{
    if (control == m_textFieldNom)
        m_nom.setNom(m_textFieldNom->text());
    else if (control == m_checkBoxUppercaseByUser)
        m_nom.setUppercaseByUser(m_checkBoxUppercaseByUser->isChecked());
}

void KLSaisieNomWinController::validateRecord()
{
    MyDocument *document = mainDocument();
    // The lookup puts the text in its saved form first (an empty one
    // becomes the missing surname).
    const qint64 found = KLRequeteNoms(document).codeIDNomWithoutCreation(m_nom);
    // 0 means no match, and the record's own identifier means it found itself. Editing surname 12,
    // a result of 0 or 12 goes on to the save and 15 is refused; a new surname carries -3, so
    // another surname's match is refused.
    if (found != 0 && found != m_nom.codeID()) {
        refuse(loc("KLLOC_NOM_EXISTE"), loc("KLLOC_DUPLICATE_NOM_MSG"));
        return;
    }
    if (auto saved = KLEntryWrites::saveNom(m_nom, temporaryID()); !saved) {
        writeFailed(saved.error());
        return;
    }
    markChanged();
    // Read before the owner is called, so the announcement's arguments come from locals and not
    // from members.
    const QUrl url = documentURL();
    const qint64 codeID = m_nom.codeID();
    const void *sender = this;
    // The owner's answer closes the dialog, which may be gone afterwards.
    if (KLSaisieNomOwner *owner = originOwner())
        owner->retourSaisieNom(codeID);
    announceChange(sender, url);
}

void KLSaisieNomWinController::answerCancel()
{
    if (KLSaisieNomOwner *owner = originOwner())
        owner->retourSaisieNom(0);
}

QString KLSaisieNomWinController::formatFailureReason() const
{
    return loc(
        m_textFieldNom && !m_textFieldNom->text().isEmpty() ? "KLLOC_NOM_EXISTE" : "KLLOC_NOM_NON_VIDE");
}

QString KLSaisieNomWinController::storedText() const
{
    // Builds a second record from the identifier because m_nom already holds the user's edits; a
    // new surname has no stored text.
    return m_nom.codeID() > 0 ? KLNom(m_nom.codeID(), mainDocument()).nom() : QString();
}

void KLSaisieNomWinController::invalidate()
{
    if (m_formatter)
        m_formatter->setMainDocument(nullptr);
    KLEntryDialogOf::invalidate();
}
