/*
 * Answers a completion list's place rows, typed places and window returns by running a
 * KLCompletionLieu over the list controller's field. The controller and the completion hold
 * separate copies of the place identifiers, so a step copies the controller's state in with
 * pull(), makes its call on the completion, and copies the identifiers back with push(). An answer
 * that comes later from a window passes through the handler set in the constructor, which only
 * pushes. In the other direction, the completion reads and drives the field through the overrides
 * at the end, which ask the controller at the moment of the call.
 */
#include "Saisie/Fenetres/KLCompletionPlaceHandlerLieu.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Controls/Completion/KLCompletionKind.h"

#include <QAbstractItemView>
#include <QLineEdit>

KLCompletionPlaceHandlerLieu::KLCompletionPlaceHandlerLieu(KLListeCompletionController &controller)
    : m_controller(controller)
    , m_completion(controller.document())
{
    m_completion.setField(this);
    // The picker and the place entry window answer the place completion
    // itself; the list takes the identifiers back afterwards.
    m_completion.setAnswerHandled([this] { push(); });
}

KLCompletionPlaceHandlerLieu::~KLCompletionPlaceHandlerLieu()
{
    // Done in the destructor's body, while this object can still answer as the completion's field;
    // the member itself is destroyed only afterwards.
    m_completion.invalidate();
}

KLListeCompletionController::PlaceHandlerFactory KLCompletionPlaceHandlerLieu::factory()
{
    // The lambda captures nothing, so it can be kept and called for any number of lists. The
    // handler it makes holds its controller by reference, so the controller must outlive it.
    return [](KLListeCompletionController &controller) -> std::unique_ptr<KLCompletionPlaceHandler> {
        return std::make_unique<KLCompletionPlaceHandlerLieu>(controller);
    };
}

void KLCompletionPlaceHandlerLieu::pull()
{
    m_completion.setField(this);
    m_completion.setDocument(m_controller.document());
    m_completion.setWithNewElementLine(m_controller.withNewElementLine());
    m_completion.setInitialLieuId(m_controller.initialLieuId());
    // The controller's new identifier is not copied in; only its sign counts here. An identifier
    // of 0 or more is a place already settled, and the completion is then not started again.
    if (m_controller.nouveauLieuId() < 0)
        m_completion.startCompletion();
    const KLEvenement *event = m_controller.currentLieuEvent();
    // The flag tells a missing event from an event whose type is an empty string.
    m_completion.setCurrentLieuEventType(event ? event->strType() : QString(), event != nullptr);
    const KLCompletionEngine &engine = m_controller.engine();
    QList<qint64> fichier;
    // The engine may last have completed another kind of value. Its results then must not pass for
    // place identifiers, so both candidate lists go in empty.
    if (engine.kind() == int(KLCompletionKind::Lieu))
        for (const QVariant &v : engine.arrCompletionsFichier())
            fichier << v.toLongLong();
    m_completion.setCandidates(fichier,
        engine.kind() == int(KLCompletionKind::Lieu) ? engine.arrCompletionsApplication() : QList<qint64>());
}

void KLCompletionPlaceHandlerLieu::push()
{
    m_controller.setNouveauLieuId(m_completion.nouveauLieuId());
    m_controller.setInitialLieuId(m_completion.initialLieuId());
}

void KLCompletionPlaceHandlerLieu::choosePlaceRow(qint64 row)
{
    pull();
    // The engine turns the list row into a role and a position; the position, not the row, goes to
    // the completion. A heading chooses nothing.
    const KLCompletionRow what = m_controller.engine().rowAt(row);
    switch (what.role) {
    case KLCompletionRow::Role::NewPlace:
        m_completion.chooseNewElementLine();
        break;
    case KLCompletionRow::Role::FileEntry:
        m_completion.chooseFichier(int(what.position));
        break;
    case KLCompletionRow::Role::ReferenceEntry:
        m_completion.chooseReference(int(what.position));
        break;
    case KLCompletionRow::Role::Heading:
        break;
    }
    push();
}

bool KLCompletionPlaceHandlerLieu::resolve()
{
    pull();
    const bool tab = m_controller.didPressTabKey();
    // The flag is read and cleared before the call, so one press of Tab counts for one resolution
    // only.
    m_controller.setDidPressTabKey(false);
    const bool mouseInList = m_controller.listView() && m_controller.listView()->isMouseInList();
    const bool mayLeave = m_completion.lieuShouldLooseFocus(tab, mouseInList);
    // The identifiers go back even when the field may not be left.
    push();
    return mayLeave;
}

bool KLCompletionPlaceHandlerLieu::textFieldShouldEndEditing(QObject *)
{
    // The field is left without resolving when the list completes another kind, has no line for a
    // new element, or already has its place: identifier 12 lets the user leave at once, -1 goes on
    // to resolve().
    if (m_controller.typeCompletion() != int(KLCompletionKind::Lieu) || !m_controller.withNewElementLine()
        || m_controller.nouveauLieuId() >= 0)
        return true;
    return resolve();
}

bool KLCompletionPlaceHandlerLieu::resolveBeforeLeaving()
{
    // The result is dropped: the caller gets false even when the completion would let the field
    // go.
    resolve();
    return false;
}

void KLCompletionPlaceHandlerLieu::annulationNouveauLieu()
{
    pull();
    m_completion.annulationNouveauLieu();
    push();
}

void KLCompletionPlaceHandlerLieu::openSaisieLieu()
{
    pull();
    // Same path as choosing the new-place row of the list.
    m_completion.chooseNewElementLine();
    push();
}

void KLCompletionPlaceHandlerLieu::retourSaisieLieu(qint64 lieuId)
{
    pull();
    m_completion.retourSaisieLieu(lieuId);
    push();
}

void KLCompletionPlaceHandlerLieu::didPickLieu(qint64 lieuId)
{
    pull();
    m_completion.didPickLieu(lieuId);
    push();
}

void KLCompletionPlaceHandlerLieu::didClickNewLieu()
{
    pull();
    m_completion.didClickNewLieu();
    push();
}

void KLCompletionPlaceHandlerLieu::invalidate()
{
    m_completion.invalidate();
}

QString KLCompletionPlaceHandlerLieu::fieldText() const
{
    return m_controller.fieldText();
}

void KLCompletionPlaceHandlerLieu::setFieldText(const QString &text)
{
    m_controller.setFieldText(text);
}

void KLCompletionPlaceHandlerLieu::hideCompletionList()
{
    m_controller.hideCompletionList();
}

void KLCompletionPlaceHandlerLieu::goToNextField()
{
    m_controller.goToNextKeyView();
}

void KLCompletionPlaceHandlerLieu::focusField()
{
    // A table restarts editing of the remembered cell, its text selected.
    if (m_controller.theTableview())
        m_controller.restartTableEditing(true);
    else
        m_controller.textFieldFocus();
}

bool KLCompletionPlaceHandlerLieu::isTableCell() const
{
    // An attached table means the text is edited in one of its cells; focusField() and
    // completionDidChangeField() rely on the same test.
    return m_controller.theTableview() != nullptr;
}

bool KLCompletionPlaceHandlerLieu::isInModalWindow() const
{
    const KLWindow *window = m_controller.parentWindow();
    return window && window->isModalWindow();
}

void KLCompletionPlaceHandlerLieu::completionDidChangeField(qint64 idSelectedElt)
{
    // "KLAddedLieuInFile" has been posted already; only the host is told.
    auto *host = dynamic_cast<KLCompletionHost *>(m_controller.mainController());
    // The cast also gives null for a main controller that is not a completion host, and nobody is
    // told then.
    if (!host)
        return;
    // For a cell, the host is given the table and not the cell's editor.
    QObject *field = m_controller.theTableview() ? static_cast<QObject *>(m_controller.theTableview())
                                                 : static_cast<QObject *>(m_controller.currentTextField());
    host->completionDidChangeField(field, idSelectedElt);
}
