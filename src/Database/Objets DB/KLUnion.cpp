/*
 * Loads and saves a union, and finds its spouses, children, main marriage event and media. Both
 * ways of loading pass through startLoad, and a read ends in finishLoad, which aligns the bound
 * fields with the values read. The saves meet in save, which resolves the main event first unless
 * the row is being restored. Spouses and children are not stored in the object: they are looked up
 * from the two spouse identifiers at each call. Most lookups answer empty or 0 when there is no
 * document.
 */
#include "Database/Objets DB/KLUnion.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLArrayCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <array>

namespace
{

// Localisation keys of one union type: its name and its adjective.
struct TypeKeys {
    const char *name;
    const char *adjective;
};

// Indexed by the TypeUnion code, so the rows have to follow the order of that enum: row 3 is
// kDivorce.
constexpr std::array<TypeKeys, 7> typeKeys { {
    { "KL_LOC_TYPE_UNION_MARIAGE", "KL_LOC_TYPE_UNION_MARIAGE_ADJ" },
    { "KL_LOC_TYPE_UNION_FIANCAILLES", "KL_LOC_TYPE_UNION_FIANCAILLES_ADJ" },
    { "KL_LOC_TYPE_UNION_SEPARATION", "KL_LOC_TYPE_UNION_SEPARATION_ADJ" },
    { "KL_LOC_TYPE_UNION_DIVORCE", "KL_LOC_TYPE_UNION_DIVORCE_ADJ" },
    { "KL_LOC_TYPE_UNION_OFFICIELLE", "KL_LOC_TYPE_UNION_OFFICIELLE_ADJ" },
    { "KL_LOC_TYPE_UNION_LIBRE", "KL_LOC_TYPE_UNION_LIBRE_ADJ" },
    { "KL_LOC_TYPE_UNION_NON_CONNU", "KL_LOC_TYPE_UNION_NON_CONNU_ADJ" },
} };

// Guards the table accesses below: 0 to 6 pass, -1 and 7 do not.
bool isTypeCode(qint64 code)
{
    return code >= 0 && code < qint64(typeKeys.size());
}

QList<KLIndividu> persons(const QList<qint64> &ids, MyDocument *document)
{
    QList<KLIndividu> result;
    result.reserve(ids.size());
    // The whole list is passed on before the loop builds the persons one by one. The result
    // follows the order of the identifiers, and a repeated identifier gives a repeated person.
    if (document)
        KLRequeteIndividus(document).keepIndividus(ids);
    for (const qint64 id : ids)
        result << KLIndividu(id, document);
    return result;
}

} // namespace

KLUnion::KLUnion()
{
    reset();
}

KLUnion::KLUnion(MyDocument *document)
    : KLUnion(0, document)
{
}

KLUnion::KLUnion(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

// --- Union types --------------------------------------------------------------------------

qint64 KLUnion::indexMenuTypeUnionByType(qint64 code)
{
    // Code 0 and the codes out of range share position 0: 6 stays 6, while 7 and -1 both give 0,
    // the place of marriage.
    return code >= 1 && code <= 6 ? code : 0;
}

qint64 KLUnion::typeUnionByMenuIndex(qint64 index)
{
    return index >= 1 && index <= 6 ? index : 0;
}

QString KLUnion::strForTypeUnion(int code)
{
    if (!isTypeCode(code))
        return {};
    return KLStringCat::localizedStringForKey(QString::fromLatin1(typeKeys.at(size_t(code)).name));
}

QString KLUnion::strAdjForTypeUnion(int code)
{
    if (!isTypeCode(code))
        return {};
    return KLStringCat::localizedStringForKey(QString::fromLatin1(typeKeys.at(size_t(code)).adjective));
}

QString KLUnion::strNumeroUnionAbrege(qint64 numero)
{
    // The localised format marks the number with %d, which QString::arg does not recognise, hence
    // the textual replacement.
    QString format = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_EVENT_NUM_UNION"));
    return format.replace(QStringLiteral("%d"), QString::number(numero));
}

// --- Record ---------------------------------------------------------------------------------

void KLUnion::reset()
{
    // The bound fields are not touched here; finishLoad sets them once a load has filled the type
    // and the status.
    m_lazyNote.reset();
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_epouxID = 0;
    m_epouseID = 0;
    m_typeUnion = 0;
    m_statutUnion = 0;
    m_confidentiel = false;
    m_marque = false;
}

void KLUnion::loadUnion(qint64 codeID)
{
    startLoad(codeID);
    MyDocument *document = mainDocument();
    // A union a reader has read already in its scope is not read again.
    if (const KLUnion *known = KLNameTextMemo::knownRecord<KLUnion>(document, codeID)) {
        *this = *known;
        // The copy brings the bound fields of the known record with it, so finishLoad is not
        // needed on this path.
        return;
    }
    // Without a document, or when the read fails, finishLoad still runs and the bound fields match
    // whatever the record holds, but the record is not handed to the memo.
    const bool read = document && KLRequeteUnions(document).loadUnion(*this, codeID);
    finishLoad();
    if (read)
        KLNameTextMemo::keepRecord(*this);
}

void KLUnion::loadUnionFromRow(qint64 codeID, KLResultSet *row)
{
    // The same two ends as loadUnion, with neither a memo lookup nor a query: the caller supplies
    // the row. The record is not kept in the memo either.
    startLoad(codeID);
    if (row)
        KLRequeteUnions::fillUnion(*this, *row);
    finishLoad();
}

void KLUnion::startLoad(qint64 codeID)
{
    // Comes before setCodeID, because it puts the identifier to 0. The three main-event fields are
    // cleared separately, as reset leaves them alone; otherwise the event of the former union
    // would pass to the new one.
    reset();
    m_mainEventMariageTri = 0;
    m_storedMainEventMariageTri = 0;
    m_mainEventMariageID = 0;
    setCodeID(codeID);
}

void KLUnion::finishLoad()
{
    // Both parts start at the loaded value. Without this step, a later edit would work from the
    // type and status of the record held before.
    m_boundType = { m_typeUnion, m_typeUnion };
    m_boundStatut = { m_statutUnion, m_statutUnion };
}

KLResult<void> KLUnion::saveUnionWithoutUndo()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLUnion::saveUnionWithUndo()
{
    return save(true, SaveMode::Normal);
}

KLResult<void> KLUnion::saveUnionWithMajNbUnionIndividu(bool, bool withUndo)
{
    return save(withUndo, SaveMode::Normal);
}

KLResult<void> KLUnion::restoreUnionWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLUnion::saveUnionKeepingID()
{
    // Checked before the main event is resolved, since resolving without a document would
    // overwrite the cached event and sort values with 0.
    if (!mainDocument())
        return noDocumentError();
    // Resolved here because the Restore mode used on the next line makes save skip it.
    mainEventMariageTri();
    return save(false, SaveMode::Restore);
}

KLResult<void> KLUnion::saveRecord(bool withUndo)
{
    return save(withUndo, SaveMode::Normal);
}

KLResult<void> KLUnion::save(bool withUndo, SaveMode mode)
{
    if (!mainDocument())
        return noDocumentError();
    // The row carries the main event as it stands now: a main event deleted
    // meanwhile gives way to the file's next choice, or to none. An undo
    // writes back the state it keeps as it was (its events come back in the
    // same undo step).
    if (mode != SaveMode::Restore)
        mainEventMariageTri();
    return KLRequeteUnions(mainDocument()).saveUnion(*this, withUndo, mode);
}

QString KLUnion::description() const
{
    return QStringLiteral("\nUnion : %1\nEpoux : %2\nEpouse : %3\n")
        .arg(codeID())
        .arg(m_epouxID)
        .arg(m_epouseID);
}

// --- Spouses and children ---------------------------------------------------------------

std::optional<KLIndividu> KLUnion::epoux() const
{
    if (m_epouxID <= 0)
        return std::nullopt;
    return KLIndividu(m_epouxID, mainDocument());
}

std::optional<KLIndividu> KLUnion::epouse() const
{
    if (m_epouseID <= 0)
        return std::nullopt;
    return KLIndividu(m_epouseID, mainDocument());
}

QList<qint64> KLUnion::enfantsID() const
{
    MyDocument *document = mainDocument();
    if (!document)
        return {};
    // The kind of lookup, the document and both spouses identify the result, so two unions of the
    // same couple in the same roles share it. The query is passed as a function for lookedUp to
    // run.
    return KLNameTextMemo::lookedUp(KLNameTextMemo::Lookup::CoupleChildren, document, m_epouxID, m_epouseID,
        [&] {
            return KLNameTextMemo::KeptIds { KLRequeteUnions(document).enfantsIdForEpoux(
                m_epouxID, m_epouseID) };
        })
        .ids;
}

QList<qint64> KLUnion::orderedEnfantsID() const
{
    MyDocument *document = mainDocument();
    if (!document)
        return {};
    return KLNameTextMemo::lookedUp(KLNameTextMemo::Lookup::OrderedCoupleChildren, document, m_epouxID,
        m_epouseID,
        [&] {
            // Starts from the children found by enfantsID and only arranges them. The distinct
            // lookup kind keeps this list apart from the one in date order.
            const QList<qint64> ids = enfantsID();
            return KLNameTextMemo::KeptIds { KLArrayCat::arrayWithArrayOrder(
                ids, KLRequeteUnions(document).loadOrdreEnfants(ids)) };
        })
        .ids;
}

QList<KLIndividu> KLUnion::enfants() const
{
    return persons(enfantsID(), mainDocument());
}

QList<KLIndividu> KLUnion::orderedEnfants() const
{
    return persons(orderedEnfantsID(), mainDocument());
}

KLResult<void> KLUnion::checkCreateUnion() const
{
    if (!mainDocument())
        return noDocumentError();
    KLRequeteUnions requete(mainDocument());
    // The tests run from left to right, so the query is made only when both spouses are known. A
    // union with one spouse missing is therefore accepted without a search.
    if (m_epouxID < 1 || m_epouseID < 1 || requete.unionIDForIndiID(m_epouxID, m_epouseID) < 1)
        return {};
    // Each person by name and first names in the order of the settings,
    // with the short dates of birth and death.
    return klError(KLErrorCode::UnionExists, {},
        QStringLiteral("%1 and %2 already form a union").arg(m_epouxID).arg(m_epouseID),
        { KLIndividu(m_epouxID, mainDocument()).strNomPrenomsDatesCourtes(true),
            KLIndividu(m_epouseID, mainDocument()).strNomPrenomsDatesCourtes(true) });
}

bool KLUnion::shouldCreateUnion() const
{
    const KLResult<void> check = checkCreateUnion();
    // Only an existing union raises the alert; a missing document also gives false, but silently.
    if (check.code() == KLErrorCode::UnionExists)
        KLFamilyFileAlerts::show(check.error());
    return check.ok();
}

// --- Main event ---------------------------------------------------------------------------

qint64 KLUnion::mainEventMariageCodeID() const
{
    MyDocument *document = mainDocument();
    if (!document)
        return 0;
    KLRequeteUnions requete(document);
    qint64 eventID = m_mainEventMariageID;
    // The cached event counts only while it is still one of this union's
    // main events. A reader that keeps its records reads the event as a
    // record (it prints it next), or has it already.
    const auto stillMain = [&] {
        // Without a current memo, a direct query answers the question and no event is loaded.
        if (!KLNameTextMemo::current())
            return requete.isMainEventOfUnion(eventID, codeID());
        const KLEvenement event(eventID, document);
        // The event has to belong to this union and still have a main type: one moved to another
        // owner or changed to a minor type no longer counts.
        return event.codeProprietaire() == codeID()
            && KLEvenement::typesEvenementsMajeursUnion().contains(event.eventType());
    };
    // If the cached event is 40 and no longer qualifies, the file is asked for another. A union
    // whose identifier is 0 skips both the check and the query, so a positive cached identifier is
    // returned as it stands.
    if (codeID() > 0 && (eventID <= 0 || !stillMain()))
        eventID = requete.mainEventMariageForUnionId(codeID());
    return eventID > 0 ? eventID : 0;
}

double KLUnion::mainEventMariageTri()
{
    MyDocument *document = mainDocument();
    const qint64 eventID = mainEventMariageCodeID();
    // The const lookup above leaves the cache alone; this method is the one that writes it. The
    // three fields are set together, so the identifier and both sort values describe the same
    // event, or are all 0 when there is none.
    const double tri = document && eventID > 0 ? KLRequeteUnions(document).dateTriOfEvenement(eventID) : 0.0;
    m_mainEventMariageID = eventID;
    m_mainEventMariageTri = tri;
    m_storedMainEventMariageTri = tri;
    return tri;
}

// --- Bound fields ---------------------------------------------------------------------------

KLResult<void> KLUnion::setBTypeUnionSave(int value)
{
    // m_boundType lives as long as the record and is passed along with the field, so it has to
    // agree with m_typeUnion before an edit; finishLoad sees to that after a read.
    return applyBoundEdit(
        m_typeUnion, [this](int v) { m_typeUnion = v; }, m_boundType, value);
}

KLResult<void> KLUnion::setBStatutUnionSave(int value)
{
    return applyBoundEdit(
        m_statutUnion, [this](int v) { m_statutUnion = v; }, m_boundStatut, value);
}

// --- Media ------------------------------------------------------------------------------

qint64 KLUnion::nombreMedias() const
{
    return KLRecordAttachments::nombreMedias(*this);
}

std::optional<KLMedia> KLUnion::mainImage() const
{
    return KLRecordAttachments::mainImage(*this);
}

QList<qint64> KLUnion::mediaForType(int kind) const
{
    // A union not saved yet has no identifier under which media could be found. For a saved one,
    // the kind first selects the owning records, then the media of those owners are gathered.
    if (codeID() == 0)
        return {};
    return KLRecordAttachments::mediasForOwners(
        *this, KLRecordAttachments::unionMediaOwners(*this, { codeID() }, kind));
}

QList<qint64> KLUnion::liensEvenementsForProprietaire() const
{
    // A union not saved yet owns no event; 0 would find the events of no owner.
    if (!mainDocument() || codeID() == 0)
        return {};
    return KLRequeteLiens(mainDocument()).arrayCodeIDLiensEvenementsForProprietaire(codeID());
}
