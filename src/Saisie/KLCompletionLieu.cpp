#include "Saisie/KLCompletionLieu.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

namespace
{

// The search form of a typed place, as the place queries and the stored
// search column of the town fold it.
QString searchForm(const QString &text)
{
    return KLStringCat::upperCaseNoDiacritic(KLLieu::formattedStringForSearch(text));
}

QString title(const char *key, const QString &eventType)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key)).replace(QStringLiteral("%1"), eventType);
}

// Tells the owner once an answer has been handled, whichever way it ends.
struct AnswerDone {
    const std::function<void()> &handled;
    ~AnswerDone()
    {
        if (handled)
            handled();
    }
};

} // namespace

KLCompletionLieu::KLCompletionLieu(MyDocument *document)
    : m_document(document)
{
}

KLCompletionLieu::~KLCompletionLieu()
{
    invalidate();
}

void KLCompletionLieu::setCandidates(const QList<qint64> &fichier, const QList<qint64> &reference)
{
    m_fichier = fichier;
    m_reference = reference;
}

void KLCompletionLieu::changeLieuWithId(qint64 codeID)
{
    m_initialLieuId = codeID;
    if (!m_field)
        return;
    if (codeID > 0 && m_document)
        m_field->setFieldText(KLLieu(codeID, m_document).ville());
    else
        m_field->setFieldText(QString());
}

void KLCompletionLieu::handOn(qint64 codeID)
{
    if (codeID > 0)
        KLNotificationCenter::defaultCenter().post(KLAddedLieuInFile);
    if (m_field)
        m_field->completionDidChangeField(codeID);
}

void KLCompletionLieu::resolved(qint64 codeID, bool goNext)
{
    m_nouveauLieuId = codeID;
    changeLieuWithId(codeID);
    if (m_field && goNext)
        m_field->goToNextField();
    handOn(codeID);
}

void KLCompletionLieu::chooseNewElementLine()
{
    if (m_withNewElementLine)
        openSaisieLieu();
}

void KLCompletionLieu::chooseFichier(int position)
{
    if (position < 0 || position >= m_fichier.size())
        return;
    if (m_field)
        m_field->hideCompletionList();
    resolved(m_fichier.at(position), true);
}

void KLCompletionLieu::chooseReference(int position)
{
    if (position < 0 || position >= m_reference.size() || !m_document)
        return;
    const qint64 town = m_reference.at(position);
    KLRequeteLieux requete(m_document);
    qint64 codeID = 0;
    if (m_withNewElementLine) {
        // Saved into the file at once; an identical file place is reused.
        KLResult<KLLieu> saved = requete.saveLieuFromBaseCommunesId(town);
        if (!saved) {
            KLFamilyFileAlerts::show(saved.error());
            return;
        }
        codeID = saved.value().codeID();
    } else {
        if (!requete.lieuFromBaseCommunesId(town))
            return;
        codeID = -town;
    }
    if (m_field)
        m_field->hideCompletionList();
    resolved(codeID, true);
}

bool KLCompletionLieu::lieuShouldLooseFocus(bool tabPressed, bool mouseInList)
{
    if (!m_field)
        return true;
    const bool tab = tabPressed && !m_field->isTableCell();
    if (!tab && mouseInList)
        return true;
    const QString text = m_field->fieldText();
    if (text.trimmed().isEmpty()) {
        resolved(0, tab);
        return true;
    }
    const qint64 n = m_fichier.size();
    if (n > 0) {
        const QString typed = searchForm(text.trimmed());
        const KLLieu first(m_fichier.at(0), m_document);
        const bool firstEquals = first.villeUCD() == typed;
        const bool secondEquals = n > 1 && KLLieu(m_fichier.at(1), m_document).villeUCD() == typed;
        if (firstEquals && !secondEquals) {
            m_field->hideCompletionList();
            resolved(first.codeID(), tab);
            return true;
        }
        openPickLieu();
    } else {
        openSaisieLieu();
    }
    return false;
}

void KLCompletionLieu::annulationNouveauLieu()
{
    changeLieuWithId(m_initialLieuId);
    m_nouveauLieuId = m_initialLieuId;
}

void KLCompletionLieu::openPickLieu()
{
    if (!m_document || m_pick)
        return;
    KLLieu lieu(m_document);
    lieu.setVille(m_field ? m_field->fieldText().trimmed() : QString());
    KLPickLieuWindowMaker *maker = KLPickLieuWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        if (m_field)
            m_field->focusField();
        return;
    }
    m_pick = maker->make(*m_document, *this, lieu);
    if (!m_pick)
        return;
    m_pick->setTitle(title("KLLOC_TITRE_PICK_LIEU", m_eventTypeName));
    m_pick->centre();
    // A table cell has no window: the picker is then a first level.
    m_pickSecondLevel = m_field && !m_field->isTableCell() && m_field->isInModalWindow();
    if (m_pickSecondLevel)
        m_pick->openModalSecondLevel();
    else
        m_pick->openModalFirstLevel();
}

void KLCompletionLieu::openSaisieLieu()
{
    if (!m_document || m_saisieLieu)
        return;
    if (m_field)
        m_field->hideCompletionList();
    Q_ASSERT_X(m_hasEvent, "KLCompletionLieu", "L'événement associé au lieu doit être précisé.");
    KLSaisieLieuWindowMaker *maker = KLSaisieLieuWindowMaker::current();
    if (!maker) {
        // Until the place entry window exists the field keeps the focus.
        KLAppControllerServices::showUnderDevelopment();
        if (m_field)
            m_field->focusField();
        return;
    }
    m_saisieLieu = maker->make(*m_document, KLSaisieLieuWindowMaker::kNouveauLieu);
    if (!m_saisieLieu)
        return;
    m_saisieLieu->setOriginOwner(this);
    KLLieu lieu(m_document);
    lieu.setCodeID(KLSaisieLieuWindowMaker::kNouveauLieu);
    lieu.setVille(m_field ? m_field->fieldText() : QString());
    m_saisieLieu->setLeLieu(lieu);
    m_saisieLieu->setTitle(title("KLLOC_TITRE_SAISIE_LIEU", m_eventTypeName));
    m_saisieLieu->centre();
    m_saisieSecondLevel = m_field && m_field->isInModalWindow();
    if (m_saisieSecondLevel)
        m_saisieLieu->openModalSecondLevel();
    else
        m_saisieLieu->openModalFirstLevel();
    m_saisieLieu->show();
}

namespace
{
// Ends the fake-modal level the window was opened at, then closes it. The
// window has been taken from its holder first, so that a call back from the
// close finds it gone.
template <class Window> void closeAtItsLevel(std::unique_ptr<Window> window, bool secondLevel)
{
    if (!window)
        return;
    if (secondLevel)
        window->closeModalSecondLevel();
    else
        window->closeModalFirstLevel();
    window->close();
}
} // namespace

void KLCompletionLieu::closePick()
{
    closeAtItsLevel(std::move(m_pick), m_pickSecondLevel);
}

void KLCompletionLieu::closeSaisieLieu()
{
    closeAtItsLevel(std::move(m_saisieLieu), m_saisieSecondLevel);
}

void KLCompletionLieu::didPickLieu(qint64 codeID)
{
    const AnswerDone done { m_answerHandled };
    closePick();
    if (m_field)
        m_field->hideCompletionList();
    // A table edits the remembered cell again before it is written.
    const bool table = m_field && m_field->isTableCell();
    if (table)
        m_field->focusField();
    if (codeID != 0) {
        m_nouveauLieuId = codeID;
        handOn(codeID);
        changeLieuWithId(codeID);
        if (m_field)
            m_field->goToNextField();
        return;
    }
    annulationNouveauLieu();
    if (m_field && !table)
        m_field->focusField();
}

void KLCompletionLieu::didClickNewLieu()
{
    const AnswerDone done { m_answerHandled };
    closePick();
    openSaisieLieu();
}

void KLCompletionLieu::retourSaisieLieu(qint64 codeID)
{
    const AnswerDone done { m_answerHandled };
    if (m_field)
        m_field->hideCompletionList();
    closeSaisieLieu();
    const bool table = m_field && m_field->isTableCell();
    if (table)
        m_field->focusField();
    // Only a saved place is handed on. A refused entry (a duplicate answers
    // with the identifier the new place had, -5) wrote nothing: the field
    // stays as a cancel leaves it.
    if (codeID > 0) {
        m_nouveauLieuId = codeID;
        handOn(codeID);
        changeLieuWithId(codeID);
        if (m_field)
            m_field->goToNextField();
        return;
    }
    // Cancelled or refused: the field keeps its text and the focus.
    if (m_field && !table)
        m_field->focusField();
}

void KLCompletionLieu::invalidate()
{
    closePick();
    closeSaisieLieu();
    m_field = nullptr;
}
