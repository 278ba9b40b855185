/*
 * Edits one first name through m_prenom, which showRecord displays and controlDidChange keeps in
 * step with the text, the letter-case flag and the sex list. Validation works on that record in
 * stages: the form of the text, a search for another first name that matches, then the save, and
 * each stage can stop it with a message. Only after a successful save is the document marked
 * changed, the owner answered and the change announced, in that order.
 */
#include "Dictionnaires/Fenetres/KLSaisiePrenomWinController.h"

#include "Application/KLAppController.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dictionnaires/KLEntryChecks.h"
#include "Dictionnaires/KLEntryWrites.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/KLSaisieFormatter.h"
#include "ui_SaisiePrenom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <algorithm>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

constexpr int kTypeViewerPrenom = 4;

} // namespace

KLSaisiePrenomWinController::KLSaisiePrenomWinController(MyDocument &document, qint64 codeID, QWidget *parent)
    : KLEntryDialogOf(document, KLSaisiePrenomWindowMaker::kNouveau, parent)
    , m_prenom(codeID < 1 ? KLSaisiePrenomWindowMaker::kNouveau : codeID, &document)
{
    // A new first name's note is new and empty (none is looked up under -4).
    if (m_prenom.codeID() < 1)
        m_prenom.setNote(KLNote(&document, KLNote::kTypeNotePrenom));

    auto *fields = new QWidget(fieldsHost());
    Ui::SaisiePrenom form;
    form.setupUi(fields);
    fieldsHost()->layout()->addWidget(fields);
    m_textFieldPrenom = form.textFieldPrenom;
    m_checkBoxUppercaseByUser = form.checkBoxUppercaseByUser;
    m_popUpSexe = form.popUpSexe;

    // While the user types, the first name shows in its letter case.
    m_formatter = new KLSaisieFormatter(this);
    m_formatter->setMainDocument(&document);
    m_formatter->setTypeSaisie(KLSaisieFormatter::typeDictionnairePrenom);
    m_formatter->setOwner(m_textFieldPrenom);
    // The pointer is not const, so the formatter can change the record under edit as well as read
    // it. It stays valid across setLePrenom, which assigns into the same member.
    m_formatter->setPrenomContent([this]() -> KLPrenom * { return &m_prenom; });
    // Needs the three widget pointers set above, as showRecord does not test them.
    showRecord();
    m_textFieldPrenom->setValidator(m_formatter);

    setUpFrame(m_textFieldPrenom, kTypeViewerPrenom, loc("KLLOC_DICOEDIT_TITRE_PRENOM"));
}

KLSaisiePrenomWinController::~KLSaisiePrenomWinController()
{
    // Closed here, while the entry is still there: a close left to the
    // frame's destructor would cancel through this class's calls, gone by then.
    if (!isClosed())
        close();
}

void KLSaisiePrenomWinController::showRecord()
{
    m_textFieldPrenom->setText(m_prenom.prenom());
    m_checkBoxUppercaseByUser->setChecked(m_prenom.uppercaseByUser());
    // The list index is the stored value itself, so the order of the entries in the layout must
    // follow the values 0, 1 and 2. The clamp keeps the index in that range: a stored 7 selects
    // entry 2 and a stored -1 selects entry 0, where a negative index would leave nothing
    // selected.
    m_popUpSexe->setCurrentIndex(int(std::clamp<qint64>(m_prenom.sexeValue(), 0, 2)));
}

void KLSaisiePrenomWinController::setLePrenom(const KLPrenom &prenom)
{
    m_prenom = prenom;
    // One test covers the three widgets, because the constructor sets them together.
    if (m_textFieldPrenom)
        showRecord();
}

void KLSaisiePrenomWinController::controlDidChange(QWidget *control)
{
    if (control == m_textFieldPrenom)
        m_prenom.setPrenom(m_textFieldPrenom->text());
    else if (control == m_checkBoxUppercaseByUser)
        m_prenom.setUppercaseByUser(m_checkBoxUppercaseByUser->isChecked());
    else if (control == m_popUpSexe)
        m_prenom.setSexeValue(m_popUpSexe->currentIndex());
}

void KLSaisiePrenomWinController::validateRecord()
{
    const QString multipleMsg = loc("KLLOC_PRENOM_MULTIPLE_MSG");
    // The text is checked before the duplicate lookup, so a refused text is never searched for or
    // saved. The four refusals share one explanation and differ in their title; the last one also
    // inserts the word reported by the check.
    const KLEntryChecks::PrenomVerdict verdict
        = KLEntryChecks::checkPrenom(m_prenom.prenom(), KLAppController::appSupport());
    switch (verdict.refus) {
    case KLEntryChecks::PrenomRefus::Aucun:
        break;
    case KLEntryChecks::PrenomRefus::Vide:
        refuse(loc("KLLOC_PRENOM_VIDE"), multipleMsg);
        return;
    case KLEntryChecks::PrenomRefus::Parenthese:
        refuse(loc("KLLOC_PRENOM_ERREUR_PARENTHESE"), multipleMsg);
        return;
    case KLEntryChecks::PrenomRefus::Multiple:
        refuse(loc("KLLOC_PRENOM_MULTIPLE"), multipleMsg);
        return;
    case KLEntryChecks::PrenomRefus::Exception:
        refuse(loc("KLLOC_PRENOM_EXCEPTION").arg(verdict.mot), multipleMsg);
        return;
    }

    MyDocument *document = mainDocument();
    const qint64 found = KLRequeteNoms(document).codeIDPrenomWithoutCreation(m_prenom);
    // Finding the record itself is not a duplicate: for first name 8, results 0 and 8 pass and 9
    // is refused. A new one carries -4, so another first name's match is refused.
    if (found != 0 && found != m_prenom.codeID()) {
        refuse(loc("KLLOC_PRENOM_EXISTE"), loc("KLLOC_DUPLICATE_PRENOM_MSG"));
        return;
    }
    // Found itself: the text is unchanged up to the case of A to Z, and no
    // bearer is rewritten. Found nothing: a saved first name is respelled
    // from its stored text.
    const QString previous
        = found == 0 && m_prenom.codeID() > 0 ? KLPrenom(m_prenom.codeID(), document).prenom() : QString();
    // `previous` has to be read before this call, while the old text is still stored. If first
    // name 8 goes from "Ana" to "Anna" and the lookup finds nothing, "Ana" is passed; if the
    // lookup returns 8, or the first name is new, the string is empty.
    if (auto saved = KLEntryWrites::savePrenom(m_prenom, previous, temporaryID()); !saved) {
        writeFailed(saved.error());
        return;
    }
    markChanged();
    // These copies are taken while the dialog still exists, since m_prenom goes away with it.
    const QUrl url = documentURL();
    const qint64 codeID = m_prenom.codeID();
    const void *sender = this;
    // The owner's answer closes the dialog, which may be gone afterwards.
    if (KLSaisiePrenomOwner *owner = originOwner())
        owner->retourSaisiePrenom(codeID);
    announceChange(sender, url);
}

void KLSaisiePrenomWinController::answerCancel()
{
    // 0 tells the owner that nothing was chosen, as saved first names have identifiers from 1 up.
    if (KLSaisiePrenomOwner *owner = originOwner())
        owner->retourSaisiePrenom(0);
}

QString KLSaisiePrenomWinController::formatFailureReason() const
{
    const QString text = m_textFieldPrenom ? m_textFieldPrenom->text() : QString();
    // The order decides the message: no text comes first, then an opening parenthesis, and any
    // other text is reported as an existing name. "Anne (" therefore gets the parenthesis message.
    if (text.isEmpty())
        return loc("KLLOC_NOM_NON_VIDE");
    if (text.contains(QLatin1Char('(')))
        return loc("KLLOC_PRENOM_ERREUR_PARENTHESE");
    return loc("KLLOC_NOM_EXISTE");
}

QString KLSaisiePrenomWinController::storedText() const
{
    return m_prenom.codeID() > 0 ? KLPrenom(m_prenom.codeID(), mainDocument()).prenom() : QString();
}

void KLSaisiePrenomWinController::invalidate()
{
    // The formatter was given the document separately in the constructor, so its pointer is
    // cleared here, before the base class does its own part.
    if (m_formatter)
        m_formatter->setMainDocument(nullptr);
    KLEntryDialogOf::invalidate();
}
