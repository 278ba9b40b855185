/*
 * Holds the centre person of one document and what is read around that person: parents,
 * grandparents, unions, children, siblings, links and Sosa neighbours. Loading goes through
 * loadPC, which reads all of it under the document's lock, refreshes the panels and then posts
 * notices that carry the document's URL. Change notices from the database come back through
 * reloadNoyau, which merges them before the same load runs with the selection kept. Selections are
 * indexes into the loaded lists, so a load has to work them out again, and the marks linking a
 * spouse to the children follow from them. Some texts, such as the tool tips, are built only when
 * first asked for.
 */
#include "MainDocument/KLIndiNavigation.h"

#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

// The key under which the posted notices carry the id of the person, child or union they concern.
const QString kCodeID = QStringLiteral("CodeID");

// A Sosa number, or the mark of one too large to hold.
bool numbered(qint64 numSosa)
{
    // Zero and the other negative values count as no number, so indexOfFirstConjointOrSosaID
    // passes over such a spouse.
    return numSosa > 0 || numSosa == -1;
}

// The element at that index, or nothing when the index is outside the list. The index -1 of "no
// selection" can thus be passed as it is.
template <typename T> std::optional<T> at(const QList<T> &list, qint64 index)
{
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return list.at(index);
}

QString titleWithCount(const QString &key, qsizetype count)
{
    QString title = KLStringCat::localizedStringForKey(key);
    // A count of 3 adds " (3)"; an empty list leaves the bare title rather than " (0)".
    if (count > 0)
        title += QStringLiteral(" (%1)").arg(count);
    return title;
}

} // namespace

// The observers and preference callbacks are registered under this object and capture it, so
// whatever is added here must also be undone by invalidate.
KLIndiNavigation::KLIndiNavigation(MyDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_reloads(this, [this](const QVariantMap &details) { reloadNow(details); })
{
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
        // The counts are dropped at once, while the reload may wait to be merged or be refused by
        // lockMaj. reloadNoyau makes its own test of the document.
        if (!isNotificationOfOtherDocument(n))
            m_statusBarCounts.invalidate();
        reloadNoyau(&n);
    });
    center.addObserver(this, KLPrefsOptionsIncoherenceChanged, nullptr, [this](const KLNotification &n) {
        if (!isNotificationOfOtherDocument(n)) {
            majBoutonToolBarCoherence();
            emit coherenceOptionsChanged();
        }
    });
    // The font size concerns every document, so the notice is not filtered by URL. Only the texts
    // are rebuilt; nothing is read again for the relatives.
    center.addObserver(this, KLTaillePoliceChanged, nullptr, [this](const KLNotification &) {
        if (!m_indiCentral)
            return;
        emit stringsChanged();
        loadAttributedStrings();
    });
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (const QString &key :
        { QStringLiteral("KLAppFontVarSize"), QStringLiteral("KLPrefsOrderNomPrenom") }) {
        defaults.observeKey(key, this, [this](const QVariant &) {
            // Called without a notice, the reload runs at once instead of being merged, so
            // stringsChanged goes out after it and its listeners find the new data.
            reloadNoyau();
            emit stringsChanged();
        });
    }
}

KLIndiNavigation::~KLIndiNavigation()
{
    invalidate();
}

// Cuts the three ways by which a callback could still reach this object: observers, preference
// connections and a pending merged reload. The destructor calls it too, so it has to stay harmless
// when run twice.
void KLIndiNavigation::invalidate()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
    m_reloads.cancel();
}

bool KLIndiNavigation::cancelLeave()
{
    // Without a window there is no editing to end, so the answer is false and the load goes on.
    return m_window && m_window->cancelLeave();
}

int KLIndiNavigation::selectedMainTab() const
{
    return m_window ? m_window->selectedMainTab() : m_mainTab;
}

void KLIndiNavigation::showMainTab(int index)
{
    // As long as there is no window the tab is only remembered, and selectedMainTab gives it back.
    if (m_window)
        m_window->navigateToMainTabItem(index);
    else
        m_mainTab = index;
}

bool KLIndiNavigation::isNotificationOfOtherDocument(const KLNotification &notification) const
{
    // A notice without the document's URL is taken as this document's.
    if (!notification.userInfo.contains(KLDOCUMENT_URL))
        return false;
    // Without a document the comparison is with an empty URL, so a notice that names a real file
    // is then foreign.
    return notification.documentURL() != (m_document ? m_document->fileURL() : QUrl());
}

// --- Loading the centre person -----------------------------------------------------

void KLIndiNavigation::loadPCWithCodeID(qint64 codeID, bool keepSelection)
{
    loadPC(codeID, keepSelection);
}

// Returns false only without a document or when leaving the current editing is refused; id 0 is a
// valid request that empties the centre and returns true. With keepSelection the call is a refresh
// in place: no question about the editing, selections found again by id, no summary shown.
bool KLIndiNavigation::loadPC(qint64 codeID, bool keepSelection)
{
    if (!m_document)
        return false;
    // Asked before the lock is taken and before any field changes, so a refusal leaves the person
    // shown and the relatives intact.
    if (!keepSelection && cancelLeave())
        return false;
    // Must be worked out before m_indiCentral is replaced below. With nobody held it is true
    // whatever the id, even 0.
    const bool changed = !(m_indiCentral && m_indiCentral->codeID() == codeID);
    {
        // The person and the relatives are read as one snapshot: one read
        // transaction instead of a lock taken and released per statement,
        // which waits for no worker reading the file (a palette's search).
        // The document's lock comes first, as for every writer that takes
        // both: the other order deadlocks with the Sosa numbering, which
        // holds the document while it waits for the connection.
        QMutexLocker documentLock(&m_document->documentLock());
        // Declared after the lock, so it is destroyed first: the transaction is over before
        // another thread can take the document. It stays empty when there is no connection, and
        // the load goes on without it.
        std::optional<KLTransaction> reading;
        if (const auto &connection = m_document->connection())
            reading.emplace(connection, KLTransaction::Reading);
        if (codeID != 0)
            m_indiCentral = KLIndividu(codeID, m_document);
        else
            m_indiCentral.reset();
        // Sent before the relatives are read: a listener finds the new person but still the
        // relatives of the former one. Those who need the whole family wait for noyauLoaded.
        if (changed)
            emit indiCentralChanged(codeID);
        loadChampsUtilisateurs();

        if (m_indiCentral)
            loadRelatives(keepSelection);
        else
            clearRelatives(keepSelection);
        showTabImages();

        loadAttributedStrings();
        showBoxMedias();
        loadMediasController();
        if (KLSaisieEventInterface *events = m_document->subsystems().saisieIndiEventCtrl.get())
            events->setProprietaire(indiCentralID(), keepSelection);
        // Has to follow the loading of the relatives, since the titles carry the sizes of the
        // union and child lists.
        loadTitres();
        updateStatusBar();
        showIndicateurs();
        // Nothing was written, so the result of the commit decides nothing.
        if (reading && reading->isActive())
            (void)reading->commit();
    }
    insertPCHistorique();
    enableHistoButtons();
    emit noyauLoaded();

    if (changed) {
        // Posted after the lock and the transaction have ended, unlike the selection notices sent
        // from within loadRelatives. A reload of the same person posts nothing here.
        KLNotificationCenter::defaultCenter().post(KLNoyauPCChanged, nullptr,
            { { kCodeID, QVariant::fromValue(codeID) }, { KLDOCUMENT_URL, m_document->fileURL() } });
    }
    if (m_indiCentral && !keepSelection)
        showResumeForPC();
    if (!keepSelection)
        loadMediasController();
    return true;
}

void KLIndiNavigation::loadMediasController()
{
    if (!m_document)
        return;
    KLDocumentSubsystems &subsystems = m_document->subsystems();
    const qint64 pc = indiCentralID();
    if (subsystems.pcMediaCtrl)
        subsystems.pcMediaCtrl->setProprietaire(pc);
    if (subsystems.saisieIndiMediaCtrl)
        subsystems.saisieIndiMediaCtrl->setProprietaire(pc);
    // The owner is the published union, set by selectedConjointDidChange, not the row selected at
    // this moment; 0 stands for no union.
    if (subsystems.saisieUnionMediaCtrl)
        subsystems.saisieUnionMediaCtrl->setProprietaire(m_publishedUnion ? m_publishedUnion->codeID() : 0);
}

void KLIndiNavigation::clearRelatives(bool keepSelection)
{
    m_pere.reset();
    m_mere.reset();
    m_gpPaternel.reset();
    m_gmPaternelle.reset();
    m_gpMaternel.reset();
    m_gmMaternelle.reset();
    m_unions.clear();
    m_enfants.clear();
    m_fratrie.clear();
    m_liensIndi.clear();
    m_selectedLienRow = -1;
    m_selectedUnionIndex = -1;
    m_selectedChildIndex = -1;
    m_previousSosa = 0;
    m_nextSosa = 0;
    // The signals go out once all lists and indexes are emptied, so no listener meets an index
    // into a list already gone.
    emit unionSelectionChanged();
    emit childSelectionChanged();
    emit sosaNeighboursChanged();
    if (!keepSelection) {
        // With nothing selected these two calls empty the published union, its partners and the
        // marks, and post no notice.
        selectedConjointDidChange();
        selectedChildDidChange();
    }
}

// Needs a centre person and a document, both used without a test; loadPC has checked them. The
// order matters: lists first, then the indexes into them, then the marks drawn from both.
void KLIndiNavigation::loadRelatives(bool keepSelection)
{
    // A reference into m_indiCentral, used down to the last lines: nothing called from here may
    // replace the centre person meanwhile.
    KLIndividu &pc = *m_indiCentral;

    // Parents and grandparents; a branch button names the grandparent's own
    // parents. Without the parent, the tool tips of that side stay.
    const auto grandparents = [this](const std::optional<KLIndividu> &parent, std::optional<KLIndividu> &gp,
                                  std::optional<KLIndividu> &gm, int tipGp, int tipGm) {
        if (!parent) {
            gp.reset();
            gm.reset();
            return;
        }
        gp = parent->pere();
        gm = parent->mere();
        // The tool tips read their persons when first asked.
        const auto source = [this](const std::optional<KLIndividu> &person, int tip) {
            // Only a grandparent with at least one known parent has a branch to name; otherwise
            // the source is emptied and the tool tip will be an empty text.
            if (person && (person->codePere() != 0 || person->codeMere() != 0))
                m_brancheSources[tip] = person;
            else
                m_brancheSources[tip].reset();
            // Drops the text built for the former person, so that brancheToolTip builds it again
            // from the new source.
            m_brancheToolTips[tip].reset();
        };
        source(gp, tipGp);
        source(gm, tipGm);
    };
    m_pere = pc.pere();
    // Tool tips 0 and 1 belong to the father's father and mother, 2 and 3 to the mother's.
    grandparents(m_pere, m_gpPaternel, m_gmPaternelle, 0, 1);
    m_mere = pc.mere();
    grandparents(m_mere, m_gpMaternel, m_gmMaternelle, 2, 3);

    // Unions and children, remembering the selection to keep.
    const qint64 keptConjoint
        = keepSelection ? (currentSelectedConjoint() ? currentSelectedConjoint()->codeID() : 0) : 0;
    // The kept spouse was noted by id just before, because the rows may move: a spouse at row 1
    // who comes back at row 2 is found again at 2. The index alone would point to another union.
    m_unions = pc.couplesUnionConjoint(&m_unionsOrdered);
    const std::optional<KLIndividu> keptChild = keepSelection ? selectedChild() : std::nullopt;
    m_enfants = pc.enfants(&m_enfantsOrdered);

    int unionIndex = -1;
    if (!m_unions.isEmpty()) {
        if (keepSelection) {
            unionIndex = indexOfUnionWithConjointID(keptConjoint);
            // A kept spouse no longer in the list gives way to the first union.
            if (unionIndex < 0)
                unionIndex = 0;
        } else {
            unionIndex = indexOfFirstConjointOrSosaID();
        }
    }
    m_selectedUnionIndex = unionIndex;
    emit unionSelectionChanged();
    if (!keepSelection)
        selectedConjointDidChange();

    int childIndex = -1;
    if (keepSelection) {
        childIndex = keptChild ? indexOfChildById(keptChild->codeID()) : -1;
    } else if (const auto principal = pc.enfantPrincipaldeSexe(KLIndividu::kSexeIndetermine, false)) {
        childIndex = indexOfChildById(principal->codeID());
    }
    // Compared while the old index is still in place. If the child at row 2 was deleted, -1
    // differs from 2 and the change is announced; a child still at the same row causes no new
    // notice on a reload.
    const bool childMoved = childIndex != indexOfSelectedChild();
    m_selectedChildIndex = childIndex;
    emit childSelectionChanged();
    if (!keepSelection || childMoved)
        selectedChildDidChange();

    // Sosa neighbours in the numbering of the root person.
    m_previousSosa = 0;
    m_nextSosa = 0;
    const qint64 numSosa = pc.numSosa();
    // The mark -1 of a number too large to hold fails this test too: such a person has no
    // neighbours to move to.
    if (numSosa > 0 && m_document->sosaMaker()) {
        const qint64 deCujus = m_document->deCujusID();
        // Despite their names, both fields receive the id of a person, not a Sosa number:
        // navigationPreviousSosa and navigationNextSosa pass them straight to loadIndi. Zero means
        // no neighbour.
        m_previousSosa = m_document->sosaMaker()->previousSosaForNumSosa(numSosa, deCujus);
        m_nextSosa = m_document->sosaMaker()->nextSosaForNumSosa(numSosa, deCujus);
    }
    emit sosaNeighboursChanged();

    // Needed even when the selected child has not moved: selectedChildDidChange was then skipped,
    // yet the marks are rows of lists that have just been replaced.
    relationEnfantConjoint();
    m_fratrie = pc.fratrie();
    m_liensIndi = pc.liensIndis();
    // The link row is kept by position. With row 4 selected and only 4 links left, the row is out
    // of range and the selection is dropped.
    if (m_selectedLienRow >= m_liensIndi.size())
        setSelectedLienIndiRow(-1);
}

QString KLIndiNavigation::brancheToolTip(int which) const
{
    if (which < 0 || which >= 4)
        return QString();
    std::optional<QString> &tip = m_brancheToolTips[which];
    // An empty text is kept like any other, so a branch without a source is not worked out again
    // at each request.
    if (!tip) {
        const std::optional<KLIndividu> &source = m_brancheSources[which];
        tip = source ? source->bStrTooltipParents() : QString();
    }
    return *tip;
}

void KLIndiNavigation::reloadNoyau(const KLNotification *notification)
{
    if (!m_document || (notification && isNotificationOfOtherDocument(*notification)))
        return;
    // While the document holds its updates back the request is dropped, not queued.
    if (m_document->lockMaj())
        return;
    // The file's change notices come in bursts: they are merged; a reload
    // asked directly runs at once.
    if (notification)
        m_reloads.request(notification->userInfo);
    else
        reloadNow({});
}

void KLIndiNavigation::reloadNow(const QVariantMap &details)
{
    // Tested again because a merged reload runs later than its request, and the document may have
    // been locked in between.
    if (!m_document || m_document->lockMaj())
        return;
    // With nobody in the centre, the root person is loaded if there is one.
    if (m_indiCentral)
        loadPCWithCodeID(m_indiCentral->codeID(), true);
    else if (m_document->deCujusID() > 0)
        loadPCWithCodeID(m_document->deCujusID(), true);
    // Both selections come after the load, since the union asked for must already be in m_unions.
    // When both keys are present the new union wins, being handled last; an id not found gives -1,
    // which selects none.
    if (details.contains(KLMustSelectFirstUnion) && !m_unions.isEmpty())
        selectUnionByIndex(0);
    if (details.contains(KLMustSelectNewUnion))
        selectUnionByIndex(indexOfUnionWithUnionID(details.value(KLMustSelectNewUnion).toLongLong()));
}

void KLIndiNavigation::loadTitres()
{
    if (!m_indiCentral)
        return;
    m_titleParents = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PARENTS_PL_CAP"));
    if (m_indiCentral->hasParents()) {
        // One known parent gives " (1)", both give " (2)".
        const bool both = m_indiCentral->codePere() != 0 && m_indiCentral->codeMere() != 0;
        m_titleParents += both ? QStringLiteral(" (2)") : QStringLiteral(" (1)");
    }
    m_titleUnions = titleWithCount(QStringLiteral("KLLOC_UNION_PL_CAP"), m_unions.size());
    m_titleEnfants = titleWithCount(QStringLiteral("KLLOC_ENFANT_PL_CAP"), m_enfants.size());
    showTitres();
    emit titlesChanged();
}

bool KLIndiNavigation::bindDeCujusIsPC() const
{
    // Nobody in the centre counts as the root person here; otherwise Sosa number 1 decides, not
    // the id that bEnableAfficheDeCujus compares.
    return !m_indiCentral || m_indiCentral->numSosa() == 1;
}

bool KLIndiNavigation::bEnableAfficheDeCujus() const
{
    const qint64 deCujus = m_document ? m_document->deCujusID() : 0;
    return deCujus > 0 && (!m_indiCentral || m_indiCentral->codeID() != deCujus);
}

// --- Selection ----------------------------------------------------------------------

std::optional<KLIndividu> KLIndiNavigation::childAtIndex(qint64 index) const
{
    return at(m_enfants, index);
}

int KLIndiNavigation::indexOfChildById(qint64 codeID) const
{
    for (int i = 0; i < m_enfants.size(); ++i) {
        if (m_enfants.at(i).codeID() == codeID)
            return i;
    }
    return -1;
}

// Gives the first row with that spouse. If the same spouse appears in two unions, only
// indexOfUnionWithUnionID can tell them apart.
int KLIndiNavigation::indexOfUnionWithConjointID(qint64 conjointID) const
{
    for (int i = 0; i < m_unions.size(); ++i) {
        if (m_unions.at(i).conjoint().codeID() == conjointID)
            return i;
    }
    return -1;
}

int KLIndiNavigation::indexOfUnionWithUnionID(qint64 unionID) const
{
    for (int i = 0; i < m_unions.size(); ++i) {
        if (m_unions.at(i).couple().codeID() == unionID)
            return i;
    }
    return -1;
}

std::optional<KLUnion> KLIndiNavigation::currentSelectedUnion() const
{
    const auto pair = at(m_unions, m_selectedUnionIndex);
    return pair ? std::optional<KLUnion>(pair->couple()) : std::nullopt;
}

std::optional<KLIndividu> KLIndiNavigation::currentSelectedConjoint() const
{
    const auto pair = at(m_unions, m_selectedUnionIndex);
    return pair ? std::optional<KLIndividu>(pair->conjoint()) : std::nullopt;
}

// An unknown id leaves the selection as it is, whereas a negative index given to
// selectChildByIndex removes it.
void KLIndiNavigation::selectChildById(qint64 codeID)
{
    const int index = indexOfChildById(codeID);
    if (index >= 0)
        selectChildByIndex(index);
}

void KLIndiNavigation::selectChildByIndex(int index)
{
    m_selectedChildIndex = index < 0 ? -1 : index;
    emit childSelectionChanged();
    selectedChildDidChange();
    // The summary comes after the selection notice; with no child selected none is requested.
    if (const auto child = selectedChild())
        showResumeForIndiId(child->codeID());
}

void KLIndiNavigation::selectedChildDidChange()
{
    relationEnfantConjoint();
    const auto child = selectedChild();
    // The notice names its document, so that the views of other documents
    // leave it alone.
    if (child && child->codeID() > 0) {
        KLNotificationCenter::defaultCenter().post(KLSelectionEnfantHasChanged, nullptr,
            { { kCodeID, QVariant::fromValue(child->codeID()) },
                { KLDOCUMENT_URL, m_document ? m_document->fileURL() : QUrl() } });
    }
}

// Moves only the selected row. The published union, its partners and the notice belong to
// selectedConjointDidChange, which is not called here.
void KLIndiNavigation::selectUnionByConjointId(qint64 conjointID)
{
    const int index = indexOfUnionWithConjointID(conjointID);
    if (index < 0)
        return;
    m_selectedUnionIndex = index;
    emit unionSelectionChanged();
}

void KLIndiNavigation::deselectConjoints()
{
    m_selectedUnionIndex = -1;
    emit unionSelectionChanged();
    // With no spouse selected this passes -1 on, which erases the marks.
    relationConjointEnfants();
}

void KLIndiNavigation::selectUnionByIndex(int index)
{
    // Anything outside the list means no selection: with 3 unions, index 3 becomes -1.
    m_selectedUnionIndex = index < 0 || index >= m_unions.size() ? -1 : index;
    emit unionSelectionChanged();
    selectedConjointDidChange();
    // selectedConjointDidChange has just refreshed the published spouse, so this is the new one;
    // without a spouse the summary returns to the centre person.
    const qint64 shown = m_publishedConjoint ? m_publishedConjoint->codeID() : indiCentralID();
    if (shown > 0)
        showResumeForIndiId(shown);
}

void KLIndiNavigation::selectedConjointDidChange()
{
    // Set before the partners are looked up below, which take the spouse from here rather than
    // read that person again.
    m_publishedConjoint = currentSelectedConjoint();
    m_publishedUnion = currentSelectedUnion();
    // A missing partner, or no union selected, empties that side: no text
    // of an earlier union stays beside this one.
    // The partners are the centre person and the selected spouse, already
    // read; another partner (a union seen from elsewhere) is read.
    const auto partner = [this](qint64 codeID) -> std::optional<KLIndividu> {
        if (codeID <= 0)
            return std::nullopt;
        if (m_indiCentral && m_indiCentral->codeID() == codeID)
            return m_indiCentral;
        if (m_publishedConjoint && m_publishedConjoint->codeID() == codeID)
            return m_publishedConjoint;
        return KLIndividu(codeID, m_document);
    };
    m_epoux = m_publishedUnion ? partner(m_publishedUnion->epouxID()) : std::nullopt;
    m_epouse = m_publishedUnion ? partner(m_publishedUnion->epouseID()) : std::nullopt;
    // Only dropped here; attStrInfosEpoux and attStrInfosEpouse build the texts again when a view
    // asks for them.
    m_infosEpoux.reset();
    m_infosEpouse.reset();
    m_dureeUnion = m_publishedUnion ? m_publishedUnion->strDureeUnion() : QStringLiteral("-");
    if (m_document && m_document->subsystems().saisieUnionMediaCtrl)
        m_document->subsystems().saisieUnionMediaCtrl->setProprietaire(
            m_publishedUnion ? m_publishedUnion->codeID() : 0);
    if (KLSaisieEventInterface *events
        = m_document ? m_document->subsystems().saisieIndiEventCtrl.get() : nullptr)
        events->setCurrentUnion(m_publishedUnion ? m_publishedUnion->codeID() : 0);
    // Sent once the union, partners, texts and duration all agree, so a listener can read any of
    // them.
    emit selectedUnionChanged();
    relationConjointEnfants();
    if (m_publishedUnion && m_selectedUnionIndex >= 0) {
        KLNotificationCenter::defaultCenter().post(KLSelectionUnionHasChanged, nullptr,
            { { kCodeID, QVariant::fromValue(m_publishedUnion->codeID()) },
                { KLDOCUMENT_URL, m_document ? m_document->fileURL() : QUrl() } });
    }
}

// Builds the text at the first request and keeps it, an absent husband giving an empty one. The
// reference returned holds only until selectedConjointDidChange drops the text. attStrInfosEpouse
// works the same way.
const KLAttributedString &KLIndiNavigation::attStrInfosEpoux() const
{
    if (!m_infosEpoux)
        m_infosEpoux = m_epoux ? m_epoux->attStrCompleteSmall() : KLAttributedString();
    return *m_infosEpoux;
}

const KLAttributedString &KLIndiNavigation::attStrInfosEpouse() const
{
    if (!m_infosEpouse)
        m_infosEpouse = m_epouse ? m_epouse->attStrCompleteSmall() : KLAttributedString();
    return *m_infosEpouse;
}

void KLIndiNavigation::didAddConjoint()
{
    // Takes the last row as the new union, so the list must already contain it. An empty list
    // gives 0 - 1 = -1, no selection.
    m_selectedUnionIndex = int(m_unions.size()) - 1;
    emit unionSelectionChanged();
    selectedConjointDidChange();
}

// Marks the spouse's row and the rows of the children that the centre person has with that spouse.
// An id below 1, or one that is not a spouse, leaves no marks.
void KLIndiNavigation::calculRelationConjointEnfants(qint64 conjointID)
{
    m_indexesEnfantsConjoint.clear();
    m_markedConjointIndex = -1;
    if (!m_unions.isEmpty() && conjointID >= 1) {
        const int index = indexOfUnionWithConjointID(conjointID);
        if (index >= 0) {
            m_markedConjointIndex = index;
            // Only who the spouse's children are matters here, not their order.
            const KLIndividu &conjoint = m_unions.at(index).conjoint();
            QSet<qint64> ofConjoint;
            for (const qint64 child :
                KLRequeteIndividus(m_document).enfantsIdForIndividu(conjoint.codeID(), conjoint.sexe()))
                ofConjoint.insert(child);
            // With children 10, 11 and 12 in the list and 11, 12 and 40 known for the spouse, rows
            // 1 and 2 are marked; 40, from another union, has no row here.
            for (int i = 0; i < m_enfants.size(); ++i) {
                if (ofConjoint.contains(m_enfants.at(i).codeID()))
                    m_indexesEnfantsConjoint << i;
            }
        }
    }
    // Sent even when nothing is marked, so that the views erase the former marks.
    emit relationConjointEnfantsChanged();
}

void KLIndiNavigation::relationConjointEnfants()
{
    const auto conjoint = currentSelectedConjoint();
    calculRelationConjointEnfants(conjoint ? conjoint->codeID() : -1);
}

// Starts from the selected child to find the spouse, while relationConjointEnfants starts from the
// selected spouse. Both write the same marks, so the last one called decides what is shown.
void KLIndiNavigation::relationEnfantConjoint()
{
    const auto child = selectedChild();
    calculRelationConjointEnfants(child ? parentConjointIDForEnfant(*child) : -1);
}

qint64 KLIndiNavigation::parentConjointIDForEnfant(const KLIndividu &enfant) const
{
    for (const KLCoupleUnionConjoint &pair : m_unions) {
        const qint64 id = pair.conjoint().codeID();
        // A spouse id of 0 would match a child with an unknown parent;
        // calculRelationConjointEnfants then treats 0 as no spouse and marks nothing.
        if (id == enfant.codePere() || id == enfant.codeMere())
            return id;
    }
    return -1;
}

// --- Person links and the middle tabs -------------------------------------------------

void KLIndiNavigation::navigateOngletInTabMilieu(int index)
{
    if (m_tabMilieu == index)
        return;
    m_tabMilieu = index;
    // The fields are read again when their tab is opened, besides the reading done at each load.
    if (index == 1)
        loadChampsUtilisateurs();
    emit tabMilieuChanged(index);
}

void KLIndiNavigation::setSelectedLienIndiRow(int row)
{
    // Out-of-range rows are brought to -1 before the comparison, so asking for a bad row twice
    // sends one signal at most.
    if (row < 0 || row >= m_liensIndi.size())
        row = -1;
    if (m_selectedLienRow == row)
        return;
    m_selectedLienRow = row;
    emit selectedLienIndiRowChanged(row);
}

std::optional<KLLienIndividu> KLIndiNavigation::selectedLienIndi() const
{
    const auto id = at(m_liensIndi, m_selectedLienRow);
    // The list holds only ids; the link itself is built at each call.
    return id ? std::optional<KLLienIndividu>(KLLienIndividu(*id, m_document)) : std::nullopt;
}

void KLIndiNavigation::selectLienIndiIndiById(qint64 lienID)
{
    // indexOf gives -1 for an unknown link, which removes the selection.
    setSelectedLienIndiRow(int(m_liensIndi.indexOf(lienID)));
}

void KLIndiNavigation::didAddLienIndi()
{
    if (!m_liensIndi.isEmpty())
        setSelectedLienIndiRow(int(m_liensIndi.size()) - 1);
}

// --- Navigation -----------------------------------------------------------------------

void KLIndiNavigation::navigate(const KLNavigationItem &item)
{
    if (!m_document)
        return;
    // A refused load (the editing in progress could not end) stops the
    // move: no selection or tab changes under the person still shown.
    switch (item.typeObjet()) {
    case KLNavigationItem::kTypeIndividu:
        loadIndi(item.codeID());
        break;
    case KLNavigationItem::kTypeUnion:
        // The tab changes only if the union's partner could be loaded.
        if (loadUnion(KLUnion(item.codeID(), m_document)))
            showMainTab(1);
        break;
    case KLNavigationItem::kTypeEvenement:
        navigateToEvent(item.codeID(), 0);
        break;
    case KLNavigationItem::kTypeTemoin: {
        const KLLienIndividu lien(item.codeID(), m_document);
        // For a witness the origin of the link is the event, and the link's own id designates the
        // witness within it.
        navigateToEvent(lien.xrefOrigine(), lien.codeID());
        break;
    }
    case KLNavigationItem::kTypeLienIndividu: {
        const KLLienIndividu lien(item.codeID(), m_document);
        const qint64 pc = indiCentralID();
        // If the centre person is already at either end of the link, that person stays; otherwise
        // the origin is loaded.
        if (!lien.isXrefOrigine(pc) && !lien.isXrefDestination(pc) && !loadIndi(lien.xrefOrigine()))
            return;
        // Must follow the load, since the row is looked up among the links of the person now in
        // the centre.
        selectLienIndiIndiById(lien.codeID());
        navigateOngletInTabMilieu(2);
        showMainTab(1);
        break;
    }
    default:
        break;
    }
}

bool KLIndiNavigation::loadUnion(const KLUnion &union_)
{
    // The husband, or the wife of a union without one; a union without
    // either partner shows nobody rather than an empty family core.
    const qint64 partner = union_.epouxID() > 0 ? union_.epouxID() : union_.epouseID();
    // With no husband (0) and wife 7, person 7 is loaded.
    if (partner <= 0 || !loadIndi(partner))
        return false;
    const int index = indexOfUnionWithUnionID(union_.codeID());
    if (index >= 0) {
        // The load has chosen a union by its own rule; this replaces it with the one asked for,
        // found by union id so that a spouse married twice causes no confusion.
        m_selectedUnionIndex = index;
        emit unionSelectionChanged();
    }
    return true;
}

void KLIndiNavigation::navigateToEvent(qint64 eventID, qint64 temoinID)
{
    const KLEvenement event(eventID, m_document);
    // The owner of an event is a person or a union according to its kind, so the same id field
    // leads to a different load.
    if (event.isIndividualEvent()) {
        if (!loadIndi(event.codeProprietaire()))
            return;
    } else if (!loadUnion(KLUnion(event.codeProprietaire(), m_document))) {
        return;
    }
    showMainTab(1);
    if (KLSaisieEventInterface *events = m_document->subsystems().saisieIndiEventCtrl.get()) {
        if (temoinID > 0)
            events->EventByIDWithTemoinByID(eventID, temoinID);
        else
            events->EventByID(eventID);
    }
    if (m_window)
        m_window->selectEventInPanel(eventID, temoinID);
}

void KLIndiNavigation::didClickOnList(const KLNoyauListeInterface *list)
{
    if (!m_document || !list)
        return;
    const KLDocumentSubsystems &subsystems = m_document->subsystems();
    // The lists are recognised by address; a click on another one leaves the marks alone.
    if (list == subsystems.conjointsCtrl.get())
        relationConjointEnfants();
    else if (list == subsystems.enfantsCtrl.get())
        relationEnfantConjoint();
}

void KLIndiNavigation::navigateToPere()
{
    if (m_pere)
        loadIndi(m_pere->codeID());
}

void KLIndiNavigation::navigateToMere()
{
    if (m_mere)
        loadIndi(m_mere->codeID());
}

void KLIndiNavigation::navigateToSelectedConjoint()
{
    if (!m_unions.isEmpty() && indexOfSelectedUnion() >= 0) {
        if (const auto conjoint = currentSelectedConjoint())
            loadIndi(conjoint->codeID());
    }
}

void KLIndiNavigation::navigateToSelectedChild()
{
    if (m_enfants.isEmpty())
        return;
    if (const auto child = selectedChild())
        loadIndi(child->codeID());
}

void KLIndiNavigation::navigateToNextSibling()
{
    if (m_fratrie.size() < 2)
        return;
    const qint64 pc = indiCentralID();
    for (int i = 0; i < m_fratrie.size(); ++i) {
        if (m_fratrie.at(i).codeID() == pc) {
            // The siblings include the centre person and are gone through in a circle: from row 2
            // of 3, (2 + 1) % 3 gives row 0.
            loadIndi(m_fratrie.at((i + 1) % m_fratrie.size()).codeID());
            // The load may have replaced m_fratrie, so the loop must not go on over it.
            return;
        }
    }
}

void KLIndiNavigation::navigateToSelectedLienIndi()
{
    const auto lien = selectedLienIndi();
    if (!lien)
        return;
    // Goes to the other end: on a link from 5 to 9, person 5 leads to 9 and person 9 to 5.
    loadIndi(lien->isXrefOrigine(indiCentralID()) ? lien->xrefDestination() : lien->xrefOrigine());
}

void KLIndiNavigation::moveGpPaternelToPC()
{
    if (m_gpPaternel)
        loadIndi(m_gpPaternel->codeID());
}

void KLIndiNavigation::moveGmPaternelleToPC()
{
    if (m_gmPaternelle)
        loadIndi(m_gmPaternelle->codeID());
}

void KLIndiNavigation::moveGpMaternelToPC()
{
    if (m_gpMaternel)
        loadIndi(m_gpMaternel->codeID());
}

void KLIndiNavigation::moveGmMaternelleToPC()
{
    if (m_gmMaternelle)
        loadIndi(m_gmMaternelle->codeID());
}

void KLIndiNavigation::navigationPreviousSosa()
{
    if (m_previousSosa > 0)
        loadIndi(m_previousSosa);
}

void KLIndiNavigation::navigationNextSosa()
{
    if (m_nextSosa > 0)
        loadIndi(m_nextSosa);
}

// Only asks for a summary through a notice; the centre person and the selections do not change.
void KLIndiNavigation::showResumeForIndiId(qint64 codeID)
{
    KLNotificationCenter::defaultCenter().post(KLSelectionIndiHasChanged, nullptr,
        { { kCodeID, QVariant::fromValue(codeID) },
            { KLDOCUMENT_URL, m_document ? m_document->fileURL() : QUrl() } });
}

void KLIndiNavigation::showResumeForPC()
{
    if (indiCentralID() != 0)
        showResumeForIndiId(indiCentralID());
}

// Returns a row, not an id. Spouses numbered 0, -1 and 6 give row 1; if none is numbered the first
// row is taken, and -1 is returned without unions.
int KLIndiNavigation::indexOfFirstConjointOrSosaID() const
{
    for (int i = 0; i < m_unions.size(); ++i) {
        if (numbered(m_unions.at(i).conjoint().numSosa()))
            return i;
    }
    return m_unions.isEmpty() ? -1 : 0;
}

// --- Hidden content of the person entry ----------------------------------------------------

bool KLIndiNavigation::selectedUnionHasNoteAndTabUnionSelected() const
{
    // Tested first, so that no note is read while another tab is shown.
    if (m_tabMilieu != 0)
        return false;
    const std::optional<KLUnion> selected = currentSelectedUnion();
    if (!selected || selected->codeID() < 1)
        return false;
    const KLNote note = KLNote::noteForProprietaire(selected->codeID(), KLNote::kTypeNoteUnion, m_document);
    // A note made only of white space counts as no note.
    return !KLStringCat::stringByTrimmingWhiteSpace(note.note()).isEmpty();
}
