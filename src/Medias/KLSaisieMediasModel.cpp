/*
 * Keeps the list of media of one owner, the current one among them, and the values that the window
 * binds to. Changes are written through KLRequeteMedias, and the list is then either read again by
 * reloadMedia() or adjusted in place. Both ways end in showMedias(), which brings the index into
 * range, loads the current media and refreshes the bindings. An index is good only until the list
 * changes, so the methods that reorder note the link's identifier to find the current media again.
 * The sort mode decides which query a reload uses, so it has to be set before the reload.
 */
#include "Medias/KLSaisieMediasModel.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLMediaFileFacts.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace
{

// Trimmed because joined() puts the spaces between the parts itself.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key)).trimmed();
}

// The parts of a title, one space between each; a part's own spaces at its
// ends do not double them.
QString joined(const QStringList &parts)
{
    // Blank parts drop out altogether: "A ", "" and " B" give "A B".
    QStringList kept;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(QLatin1Char(' '));
}

KLError orderWriteFailed()
{
    return KLError { KLErrorCode::RecordWriteFailed, QString(), QStringLiteral("media orders"), {} };
}

} // namespace

// Only the titles are made here: the list stays empty until reloadMedia() runs, and the selected
// index is not checked before then.
KLSaisieMediasModel::KLSaisieMediasModel(
    MyDocument *document, const KLMediaOwner &owner, qint64 selectedIndex)
    : m_document(document)
    , m_owner(owner)
    , m_currentMediaIndex(selectedIndex)
{
    if (document)
        m_titles = titles(*document, owner);
}

KLSaisieMediasModel::Titles KLSaisieMediasModel::titles(MyDocument &document, const KLMediaOwner &owner)
{
    // The package name goes into the prefix in one pass: a "%" of the file
    // name stays as it is.
    const QString package = QFileInfo(document.packagePath()).fileName();
    const QString de = loc("KLLOC_MEDIAS_SAISIE_DE").arg(package);
    const QString du = loc("KLLOC_MEDIAS_SAISIE_DU").arg(package);
    const qint64 id = owner.codeID;
    // The prefix, the kind of owner (none for a person) and its description;
    // an event then adds "of" and its own owner.
    bool useDu = false;
    // Stays null for a person, whose title then goes straight from the prefix to the name.
    const char *kindKey = nullptr;
    QStringList after;
    Titles t;
    switch (owner.kind) {
    case KLMediaOwner::Kind::Evenement: {
        const KLEvenement event(id, &document);
        t.titreOwner = event.strTypeAndSurcharge();
        kindKey = "KLLOC_EVENEMENT_SAISIE";
        after = QStringList { loc("KLLOC_MEDIAS_SAISIE_EVENEMENT_DE"), event.strProprietaire() };
        break;
    }
    case KLMediaOwner::Kind::Individu:
        t.titreOwner = KLIndividu(id, &document).strNomPrenomsWithPrefsOrder(true);
        break;
    case KLMediaOwner::Kind::Lieu:
        t.titreOwner = KLLieu(id, &document).strLieuComplet();
        useDu = true;
        kindKey = "KLLOC_LIEU";
        break;
    case KLMediaOwner::Kind::Nom:
        t.titreOwner = KLNom(id, &document).strNom();
        useDu = true;
        kindKey = "KLLOC_NOM";
        break;
    case KLMediaOwner::Kind::Prenom:
        t.titreOwner = KLPrenom(id, &document).strPrenomWithCase();
        useDu = true;
        kindKey = "KLLOC_PRENOM";
        break;
    case KLMediaOwner::Kind::Source:
        t.titreOwner = KLSource(id, &document).strSourceResume();
        kindKey = "KLLOC_SOURCE_SAISIE";
        break;
    case KLMediaOwner::Kind::Union:
        t.titreOwner = KLUnion(id, &document).strNomsPrenoms();
        kindKey = "KLLOC_UNION_SAISIE";
        break;
    case KLMediaOwner::Kind::Profession:
        t.titreOwner = KLProfession(id, &document).strNomsProfession();
        kindKey = "KLLOC_PROFESSION_SAISIE";
        break;
    }
    QStringList parts { useDu ? du : de };
    if (kindKey)
        parts << loc(kindKey);
    // For an event this gives the prefix, the kind, the event's own text, the word for "of" and
    // the event's owner. For the other kinds after is empty.
    parts << t.titreOwner << after;
    t.windowTitle = joined(parts);
    return t;
}

bool KLSaisieMediasModel::concernsDocument(const KLNotification &notification, const QUrl &documentURL)
{
    // A notification that names no document is taken to concern every one of them.
    if (!notification.userInfo.contains(KLDOCUMENT_URL))
        return true;
    return notification.documentURL() == documentURL;
}

void KLSaisieMediasModel::changeOwner(const KLMediaOwner &owner, qint64 selectedIndex)
{
    // Owner and index are set before the reload, which queries by the owner and then checks the
    // index against the new list.
    m_owner = owner;
    m_currentMediaIndex = selectedIndex;
    if (m_document)
        m_titles = titles(*m_document, owner);
    reloadMedia(nullptr);
}

bool KLSaisieMediasModel::reloadMedia(const KLNotification *notification)
{
    // False means that nothing was read: the list and the current media stay as they were.
    if (!m_document || m_owner.codeID == 0)
        return false;
    if (notification && !concernsDocument(*notification, m_document->fileURL()))
        return false;
    // Only the sort by name has a query of its own; the other modes read through the second one.
    KLRequeteMedias requete(m_document);
    const QList<qint64> ids = m_typeTriMedia == TriParNom
        ? requete.mediasWithTriWithNameForProprietaireID(m_owner.codeID)
        : requete.mediasWithTriForProprietaireID(m_owner.codeID);
    loadDataSource(ids);
    showMedias();
    return true;
}

void KLSaisieMediasModel::loadDataSource(const QList<qint64> &mediaIDs)
{
    // The former items go before the new ones are added, so a reload never mixes two owners.
    dropItems();
    KLRequeteMedias requete(m_document);
    for (const qint64 id : mediaIDs) {
        KLMedia media(id, m_document);
        // Identifiers without a stored row are passed over, so the list can be shorter than the
        // one given. Indexes always refer to m_items.
        if (!media.isStored())
            continue;
        KLImageObjectItem item(m_document);
        item.setCodeIDMedia(media.codeID());
        item.setPath(media.filePathInPackage());
        item.setTitle(media.nomAffichageAvecExtension(true));
        // The link belongs to the pair of media and owner. The order and the principal flag are
        // handled through it, so the item carries it.
        item.setCodeIDLienMedia(requete.lienMediaIdForMedia(media.codeID(), m_owner.codeID));
        m_items << item;
    }
}

void KLSaisieMediasModel::dropItems()
{
    // Items are invalidated while they are still in the list; removeItems() and detachCurrent() do
    // the same before they take one out.
    for (KLImageObjectItem &item : m_items)
        item.invalidate();
    m_items.clear();
}

// To be called after any change to the list or the index, since the current media, the position
// text and the bindings all derive from them.
void KLSaisieMediasModel::showMedias()
{
    const qint64 count = m_items.size();
    if (count > 0) {
        // An index out of range falls back to the first media, which is why callers may pass one
        // unchecked.
        if (m_currentMediaIndex < 0 || m_currentMediaIndex >= count)
            m_currentMediaIndex = 0;
        // Built again from its identifier at each call, even when the index has not moved.
        m_currentMedia.emplace(m_items.at(m_currentMediaIndex).codeIDMedia(), m_document);
    }
    // Users count from one: index 2 in a list of five gives "3/5".
    m_strXxxOnXxx = QStringLiteral("%1/%2").arg(m_currentMediaIndex + 1).arg(count);
    updateBinding();
}

void KLSaisieMediasModel::selectMediaAtIndex(qint64 index)
{
    m_currentMediaIndex = index;
    showMedias();
}

// Derives the bound values from the list, the index and the current media, so all three must be up
// to date before it runs.
void KLSaisieMediasModel::updateBinding()
{
    const qint64 count = m_items.size();
    m_bHasMedia = count > 0;
    m_bHasMedias = count > 1;
    m_bEnablePrevious = m_currentMediaIndex > 0;
    // In a list of three, index 1 enables both directions and index 2 only the previous one.
    m_bEnableNext = count > 0 && m_currentMediaIndex < count - 1;
    if (count == 0 || m_currentMediaIndex < 0 || !m_currentMedia) {
        m_bFileSize = QLatin1String(KLMediaFileFacts::kUnknown);
        m_bImageSize = QLatin1String(KLMediaFileFacts::kUnknown);
        m_bPrincipal = false;
        m_bEnablePrincipal = false;
        m_currentMedia.reset();
        return;
    }
    const QString path = m_currentMedia->filePathInPackage();
    const KLMediaFileFacts::Facts facts = KLMediaFileFacts::facts(path, path);
    m_bFileType = facts.kind;
    m_bFileSize = facts.size;
    m_bImageSize = facts.pixels;
    m_bPrincipal = false;
    m_bEnablePrincipal = false;
    if (m_currentMedia->isImage()) {
        // The principal flag is read from the link and not from the media, as it holds for one
        // owner.
        const KLLienMedia lien(m_items.at(m_currentMediaIndex).codeIDLienMedia(), m_document);
        m_bPrincipal = lien.mediaPrincipal();
        // Offered only for an image that is not the principal one yet; other media leave both
        // flags false.
        m_bEnablePrincipal = !m_bPrincipal;
    }
}

void KLSaisieMediasModel::invalidate()
{
    // With no document, the methods that read or write the base return at their first test, so a
    // late notification does nothing.
    m_document = nullptr;
    m_owner = KLMediaOwner {};
    dropItems();
    if (m_currentMedia)
        m_currentMedia->invalidate();
    m_currentMedia.reset();
}

// --- Order and sorting ------------------------------------------------------------------------

KLResult<void> KLSaisieMediasModel::moveItems(QList<qint64> indexes, qint64 destination)
{
    if (!m_document)
        return klError(KLErrorCode::RecordNoDocument, {}, QStringLiteral("move of media"));
    const qint64 count = m_items.size();
    // Indexes outside the list are dropped first; when none is left, the call succeeds without
    // writing.
    indexes.erase(std::remove_if(indexes.begin(), indexes.end(),
                      [count](qint64 index) { return index < 0 || index >= count; }),
        indexes.end());
    if (indexes.isEmpty())
        return {};
    // Only the item at the highest index moves.
    const qint64 moved = *std::max_element(indexes.begin(), indexes.end());
    // The destination counts places as they were before the item is taken out. With A B C D,
    // moving index 0 to 3 becomes a move to 2 and gives B C A D.
    if (moved < destination)
        --destination;
    // A drop past either end lands on the first or last place, as QList::move needs an index
    // inside the list.
    destination = std::clamp<qint64>(destination, 0, count - 1);
    // Both are noted before the move. The index is adjusted after a successful write: with current
    // 1, a move from 0 to 2 makes it 0. The link finds the media again when the write fails and
    // the list is reloaded.
    const qint64 current = m_currentMediaIndex;
    const qint64 currentLien = currentLienID();
    m_items.move(moved, destination);

    // The links are gathered in their new order, which is the order handed to the save.
    QList<qint64> liens;
    liens.reserve(m_items.size());
    for (const KLImageObjectItem &item : std::as_const(m_items))
        liens << item.codeIDLienMedia();
    if (!KLRequeteMedias(m_document).saveLiensMediaOrders(liens)) {
        // Nothing was written: the list shows the stored order again.
        reloadMedia(nullptr);
        selectLien(currentLien);
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("order of the media"));
    }
    // The current media keeps its place in the eyes of the user: it is
    // followed to where the move put it.
    if (current == moved)
        m_currentMediaIndex = destination;
    else if (moved < current && destination >= current)
        m_currentMediaIndex = current - 1;
    else if (moved > current && destination <= current)
        m_currentMediaIndex = current + 1;
    m_document->updateChangeCount(MyDocument::ChangeKind::Done);
    // Later reloads must not go by name any more, or they would hide the order just saved.
    m_typeTriMedia = TriManuel;
    showMedias();
    return {};
}

KLResult<void> KLSaisieMediasModel::sort(TypeTri type)
{
    if (!m_document || m_owner.codeID == 0)
        return {};
    // Kept so that a failed write can put the mode back before the reload, which chooses its query
    // by it.
    const int former = m_typeTriMedia;
    m_typeTriMedia = type;
    KLRequeteMedias requete(m_document);
    const QList<qint64> medias = type == TriParNom
        ? requete.mediasWithTriWithNameForProprietaireID(m_owner.codeID)
        : requete.mediasWithTriForProprietaireID(m_owner.codeID);
    // With no media there is no order to write, but the new mode is kept.
    if (medias.isEmpty())
        return {};
    QList<qint64> liens;
    liens.reserve(medias.size());
    // The links follow the sequence of the sorted media, so the save by name can number them as
    // they come.
    for (const qint64 media : medias)
        liens << requete.lienMediaIdForMedia(media, m_owner.codeID);
    // Read before the reload, which rebuilds the items and makes the old index meaningless.
    const qint64 currentLien = currentLienID();
    // Only the sort by name stores an order of its own; the other modes go through the call that
    // sets the orders to zero.
    const bool written
        = type == TriParNom ? requete.saveLiensMediaOrders(liens) : requete.saveLiensMediaOrdersZero(liens);
    if (!written)
        // Nothing was written: the former order and mode stay.
        m_typeTriMedia = former;
    else
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
    // Run on failure as well, so the list shows what is really stored; the error is returned
    // afterwards.
    reloadMedia(nullptr);
    // The media that was current, wherever the sort put it; the first one
    // when its link is gone.
    selectLien(currentLien);
    if (!written)
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("order of the media"));
    return {};
}

// Zero when no item is current.
qint64 KLSaisieMediasModel::currentLienID() const
{
    return m_currentMediaIndex >= 0 && m_currentMediaIndex < m_items.size()
        ? m_items.at(m_currentMediaIndex).codeIDLienMedia()
        : 0;
}

void KLSaisieMediasModel::selectLien(qint64 lien)
{
    qint64 index = 0;
    for (qint64 i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).codeIDLienMedia() == lien) {
            index = i;
            break;
        }
    selectMediaAtIndex(index);
}

// Works on its arguments alone and returns one order per item, in the sequence of itemPaths. In
// manual mode, a, b, x, c with x dropped at 1 gives 0, 2, 1, 4: sorted by these values, the list
// reads a, x, b, c. The values may leave gaps, as only their relative order counts.
QList<qint64> KLSaisieMediasModel::ordersAfterDrop(
    const QStringList &itemPaths, const QString &droppedPath, std::optional<qint64> dropIndex, bool manual)
{
    QList<qint64> orders;
    orders.reserve(itemPaths.size());
    for (qint64 j = 0; j < itemPaths.size(); ++j) {
        if (!droppedPath.isEmpty() && itemPaths.at(j) == droppedPath) {
            // From here on dropIndex has a value, so the items that follow take the branch that
            // adds one.
            if (!dropIndex) {
                // A drop from outside: the new media stays where the list
                // put it, and the items after it make room.
                dropIndex = j;
                orders << (manual ? j : 0);
            } else {
                orders << *dropIndex;
            }
        } else if (dropIndex && j >= *dropIndex) {
            // Adding one frees the value of dropIndex for the new media.
            orders << j + 1;
        } else {
            orders << (manual ? j : 0);
        }
    }
    return orders;
}

// --- Principal image ------------------------------------------------------------------------

KLResult<void> KLSaisieMediasModel::makeCurrentPrincipal()
{
    if (!m_document || m_currentMediaIndex < 0 || m_currentMediaIndex >= m_items.size())
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no current media"), {} };
    // The media and the owner of the change both come from the link, so they are sure to belong
    // together.
    const KLLienMedia lien(m_items.at(m_currentMediaIndex).codeIDLienMedia(), m_document);
    const KLResult<void> changed
        = KLRequeteMedias(m_document).changeImagePrincipale(lien.xrefMedia(), lien.xrefProprietaire(), false);
    // A failed change leaves the document unmarked.
    if (changed)
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
    return changed;
}

KLResult<void> KLSaisieMediasModel::makePrincipalWithUndo(const KLLienMedia &lien, KLUndoManager *undoer,
    const void *target, std::function<void(const KLLienMedia &)> handler)
{
    if (!m_document)
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no document"), {} };
    const KLResult<void> changed = KLRequeteMedias(m_document)
                                       .changeImagePrincipale(lien.xrefMedia(), lien.xrefProprietaire(), true,
                                           undoer, target, std::move(handler));
    // Reloaded whatever the outcome, which also refreshes the principal flag through showMedias().
    reloadMedia(nullptr);
    return changed;
}

// --- Adding, detaching, drops ---------------------------------------------------------------

KLResult<std::optional<KLMedia>> KLSaisieMediasModel::createMedia(const QString &path)
{
    if (!m_document)
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no document"), {} };
    // A package is a folder on disk as well, so isDir() alone would turn it away. The callback,
    // when set, decides in its place.
    const bool folder = m_isFolderNotPackage ? m_isFolderNotPackage(path) : QFileInfo(path).isDir();
    // An empty optional means nothing to add and is no error; addFiles() and performDrop() go on
    // to the next path.
    if (path.isEmpty() || folder)
        return std::optional<KLMedia>();
    // A file of this package names its media by its folder; another file is
    // known by exactly its path.
    const qint64 known = KLRequeteMedias(m_document).codeIDMediaForFile(path);
    if (known != 0) {
        KLMedia media(known, m_document);
        // An identifier whose row is not stored falls through, and a new media is made.
        if (media.isStored()) {
            media.updateMediaWithFilePath(path);
            return std::optional<KLMedia>(std::move(media));
        }
    }
    KLMedia media(m_document);
    media.setOriginalFilePath(path);
    // Saved here, so that callers can pass the media straight to linkMedia(), which links it by
    // its identifier.
    if (const KLResult<void> saved = media.saveMediaWithUndo(); !saved)
        return saved.error();
    return std::optional<KLMedia>(std::move(media));
}

KLResult<void> KLSaisieMediasModel::linkMedia(const KLMedia &media)
{
    // An owner identifier of zero stands for no owner, and no link is made.
    if (!m_document || m_owner.codeID == 0)
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no owner"), {} };
    return KLRequeteMedias(m_document).addLienMediaforProprietaire(m_owner.codeID, media.codeID());
}

KLResult<std::optional<KLMedia>> KLSaisieMediasModel::addFiles(const QStringList &paths)
{
    if (!m_document || m_owner.codeID == 0)
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no owner"), {} };
    KLUndoManager *undo = m_document->undoManager();
    // One group around the whole loop makes the files a single step to undo. The manager may be
    // null, hence the test here and at the end.
    if (undo)
        undo->beginUndoGrouping();
    std::optional<KLMedia> first;
    KLError failure;
    for (const QString &path : paths) {
        KLResult<std::optional<KLMedia>> made = createMedia(path);
        if (!made) {
            failure = made.error();
            // Leaves the loop and not the method, since the undo group still has to be closed and
            // the list reloaded.
            break;
        }
        if (!made.value())
            continue;
        if (const KLResult<void> linked = linkMedia(*made.value()); !linked) {
            failure = linked.error();
            break;
        }
        // Moved out only after linkMedia() has used it; later media are linked but not returned.
        if (!first)
            first = std::move(made.value());
    }
    if (undo)
        undo->endUndoGrouping();
    // Comes before the failure is reported, because the files linked before it stay linked and
    // have to show.
    reloadMedia(nullptr);
    if (failure.isError())
        return failure;
    return first;
}

// Gives -1 when no item has the path. Without last the scan stops at the first match; with it the
// scan goes on and keeps the latest one.
qint64 KLSaisieMediasModel::indexOfPath(const QString &path, bool last) const
{
    qint64 found = -1;
    for (qint64 i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).path() != path)
            continue;
        found = i;
        if (!last)
            break;
    }
    return found;
}

KLResult<void> KLSaisieMediasModel::detachCurrent()
{
    if (!m_document || !m_currentMedia || m_currentMediaIndex < 0 || m_currentMediaIndex >= m_items.size())
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no current media"), {} };
    const qint64 lien
        = KLRequeteMedias(m_document).lienMediaIdForMedia(m_currentMedia->codeID(), m_owner.codeID);
    // The link is deleted before the list is touched, so a failure leaves the list and the current
    // media as they were.
    if (const KLResult<void> deleted = KLRequeteMedias(m_document).deleteLienMedia(lien, true); !deleted)
        return deleted;
    m_items[m_currentMediaIndex].invalidate();
    m_items.removeAt(m_currentMediaIndex);
    m_currentMedia->invalidate();
    m_currentMedia.reset();
    // The first media becomes current. Should the list now be empty, the media reset above stays
    // unset.
    m_currentMediaIndex = 0;
    showMedias();
    return {};
}

// Works on the list alone: unlike detachCurrent(), it deletes no link.
void KLSaisieMediasModel::removeItems(const QList<qint64> &indexes)
{
    QList<qint64> sorted = indexes;
    // The highest index goes first, so a removal does not shift those still to come: for 1 and 3,
    // item 3 goes before item 1. Sorting also brings duplicates together, which std::unique needs.
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (const qint64 index : std::as_const(sorted)) {
        if (index < 0 || index >= m_items.size())
            continue;
        m_items[index].invalidate();
        m_items.removeAt(index);
    }
    showMedias();
}

KLResult<std::optional<qint64>> KLSaisieMediasModel::performDrop(
    const QStringList &paths, std::optional<qint64> dropIndex)
{
    if (!m_document || m_owner.codeID == 0)
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no owner"), {} };
    KLRequeteMedias requete(m_document);
    // A drop at a chosen place makes the order manual. Without a place, a highest stored order
    // other than zero shows that an order was already saved, and the mode follows it. This is
    // settled before the reload, which depends on the mode.
    if (dropIndex) {
        m_document->updateChangeCount(MyDocument::ChangeKind::Done);
        m_typeTriMedia = TriManuel;
    } else if (requete.maxValueOrderLienMediaForProprioID(m_owner.codeID) != 0) {
        m_typeTriMedia = TriManuel;
    }
    if (paths.isEmpty())
        return std::optional<qint64>();
    std::optional<KLMedia> first;
    for (const QString &path : paths) {
        KLResult<std::optional<KLMedia>> made = createMedia(path);
        if (!made)
            return made.error();
        if (!made.value())
            continue;
        if (const KLResult<void> linked = linkMedia(*made.value()); !linked)
            return linked.error();
        // Only the first media is placed at the drop; the others are linked and get their orders
        // from where the reload lists them.
        if (!first)
            first = std::move(made.value());
    }
    // The new links must be in the list before the orders are worked out, as each item needs one.
    reloadMedia(nullptr);

    // The items carry their path in the package, so the dropped media is looked for by that path
    // and not by the one dropped.
    const QString dropped = first ? first->filePathInPackage() : QString();
    QStringList itemPaths;
    for (const KLImageObjectItem &item : std::as_const(m_items))
        itemPaths << item.path();
    const QList<qint64> orders = ordersAfterDrop(itemPaths, dropped, dropIndex, m_typeTriMedia == TriManuel);
    QList<std::pair<qint64, qint64>> written;
    qint64 shown = 0;
    for (qint64 j = 0; j < m_items.size(); ++j) {
        // The orders run parallel to the items, so the same index pairs a link with its value.
        written.append({ m_items.at(j).codeIDLienMedia(), orders.at(j) });
        // The first match is kept. When no path gave a media, shown stays zero.
        if (shown == 0 && !dropped.isEmpty() && itemPaths.at(j) == dropped)
            shown = m_items.at(j).codeIDMedia();
    }
    if (!requete.saveLiensMediaOrdersWithValues(written))
        return orderWriteFailed();
    // Zero here means that no dropped media is in the list; an empty list of paths gives an empty
    // optional instead.
    return std::optional<qint64>(shown);
}
