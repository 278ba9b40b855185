/*
 * Computes the event type lists of one document on first demand and keeps them until something
 * changes. Each getter calls observe() first, so a cached result is never kept without the
 * subscriptions that clear it. The object is a child of its document, which is also how
 * forDocument finds it again.
 */
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

KLEventTypesVocabulary &KLEventTypesVocabulary::forDocument(MyDocument *document)
{
    Q_ASSERT(document);
    auto *vocabulary = document->findChild<KLEventTypesVocabulary *>(QString(), Qt::FindDirectChildrenOnly);
    if (!vocabulary) {
        vocabulary = new KLEventTypesVocabulary(document);
        // The constructor sets no parent; without this line the next findChild would miss the
        // object and a second one would be made.
        vocabulary->setParent(document);
    }
    return *vocabulary;
}

KLEventTypesVocabulary::KLEventTypesVocabulary(MyDocument *document)
    : m_document(document)
{
}

KLEventTypesVocabulary::~KLEventTypesVocabulary()
{
    if (m_observing)
        KLNotificationCenter::defaultCenter().removeObserver(this);
}

const KLEventTypesVocabulary::Lists &KLEventTypesVocabulary::lists(bool indiKind, bool onlyShown)
{
    observe();
    // Each combination has its own slot: lists(false, true), the shown union types, uses
    // m_lists[1][1].
    std::optional<Lists> &cached = m_lists[indiKind ? 0 : 1][onlyShown ? 1 : 0];
    if (!cached) {
        Lists lists;
        if (m_document)
            KLEvenement::calculeTableauxTypesEvenementsForDocument(
                m_document, indiKind, onlyShown, lists.major, lists.used, lists.unused, lists.unusedLDS);
        cached = std::move(lists);
    }
    // The reference holds only until the next invalidate(), so callers should not keep it across a
    // change to the document.
    return *cached;
}

bool KLEventTypesVocabulary::hasMinorEvents(bool indiKind)
{
    observe();
    std::optional<bool> &cached = m_hasMinor[indiKind ? 0 : 1];
    if (!cached) {
        bool any = false;
        if (m_document) {
            const auto entries
                = KLRequeteEvenements(m_document)
                      .eventsTypesInDocument(indiKind ? KLRequeteEvenements::OtherIndividualEvents
                                                      : KLRequeteEvenements::OtherUnionEvents,
                          false);
            // A failed query counts as no minor events.
            any = entries && !entries->isEmpty();
        }
        cached = any;
    }
    return *cached;
}

void KLEventTypesVocabulary::invalidate()
{
    // Only empties the slots; the next getter does the computing, so several changes in a row cost
    // one calculation.
    for (auto &kind : m_lists)
        for (auto &lists : kind)
            lists.reset();
    for (auto &minor : m_hasMinor)
        minor.reset();
}

void KLEventTypesVocabulary::observe()
{
    // Subscribing twice would run every invalidation twice, hence the flag.
    if (m_observing || !m_document)
        return;
    m_observing = true;
    auto changed = [this](const KLNotification &notification) {
        const QUrl url = notification.documentURL();
        // A notification without a URL may concern this document, so it clears too; clearing too
        // often only costs a new calculation.
        if (url.isEmpty() || !m_document || url == m_document->fileURL())
            invalidate();
    };
    KLNotificationCenter &centre = KLNotificationCenter::defaultCenter();
    centre.addObserver(this, KLDatabaseHasChanged, nullptr, changed);
    centre.addObserver(this, KLEvenementDidUndo, nullptr, [this](const KLNotification &) { invalidate(); });
    // Every save that registers an undo, and every undo and redo, may change
    // the types and labels in the file.
    if (KLUndoManager *undo = m_document->undoManager())
        connect(undo, &KLUndoManager::undoerDidChange, this, &KLEventTypesVocabulary::invalidate);
}
