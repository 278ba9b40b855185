/*
 * Holds the event list of one person with its selected row and shown event, and derives the
 * table's cells, tool tips and icons from them. setProprietaire and loadEvenements refill the list
 * through loadListe; selectRow then reads the shown event from the file again and signals it. Cell
 * texts and icon names are worked out on demand and kept by event code until the next load, while
 * the date, age and placing caches outlive a list. Adding and removing write to the file first,
 * then load the list and select a row again.
 */
#include "Saisie/Evenements/KLSaisieEventModel.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QSet>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The label of a spouse's age: the "LUI" text unless the spouse is a woman.
QString sexLabel(qint64 sexe)
{
    return text(sexe == KLIndividu::kSexeFeminin ? "KLLOC_ELLE_CAP_2PTS" : "KLLOC_LUI_CAP_2PTS");
}

} // namespace

KLSaisieEventModel::KLSaisieEventModel(MyDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
}

void KLSaisieEventModel::invalidate()
{
    // With no document and no rows left, a view that still asks gets empty cells. No signal is
    // emitted here.
    m_document = nullptr;
    m_arrIdEvents.clear();
    m_events.clear();
    m_rowTexts.clear();
    m_iconNames.clear();
    m_selectedRow = -1;
    m_currentEvent.reset();
}

KLIndiNavigation *KLSaisieEventModel::navigation() const
{
    return m_document ? m_document->navigation() : nullptr;
}

// --- The owner and its events ---------------------------------------------------------

int KLSaisieEventModel::setProprietaire(qint64 indiID, bool keepSelection)
{
    std::optional<KLIndividu> owner;
    // Without a document or a positive code the owner stays empty, and the other overload then
    // empties the list.
    if (m_document && indiID > 0)
        owner = KLIndividu(indiID, m_document);
    return setProprietaire(owner, keepSelection);
}

int KLSaisieEventModel::setProprietaire(const std::optional<KLIndividu> &owner, bool keepSelection)
{
    const qint64 shown = m_currentEvent ? m_currentEvent->codeID() : 0;
    // An owner without a positive code counts as none and leaves m_proprietaireID at 0, which
    // canAddEventOfType relies on.
    m_proprietaire = owner && owner->codeID() > 0 ? owner : std::nullopt;
    m_proprietaireID = m_proprietaire ? m_proprietaire->codeID() : 0;
    loadListe();
    int row = -1;
    if (keepSelection) {
        if (shown > 0)
            row = rowOfEvent(shown);
    } else if (!m_arrIdEvents.isEmpty()) {
        row = 0;
    }
    // Without keepSelection the first row is selected, or none in an empty list. With it, the
    // event shown before is looked up by its code, so it is followed from row 2 to row 5, for
    // example; if it has left the list, selectRow(-1) clears the shown event. When nothing was
    // shown, nothing is selected and currentEventChanged is not emitted.
    if (row >= 0 || !keepSelection || shown > 0)
        selectRow(row);
    return m_selectedRow;
}

void KLSaisieEventModel::setCurrentUnion(qint64 unionID)
{
    m_currentUnionID = unionID;
    emit currentUnionChanged();
}

void KLSaisieEventModel::loadEvenements()
{
    // The person is built anew from the code, so that nothing the former object holds outlives a
    // change in the file. The shown event is not read again here: addAnEventOfType and
    // removeSelectedEvent select a row afterwards.
    m_proprietaire.reset();
    if (m_document && m_proprietaireID > 0)
        m_proprietaire = KLIndividu(m_proprietaireID, m_document);
    loadListe();
}

void KLSaisieEventModel::loadListe()
{
    // What belongs to this owner or is kept by event code is dropped here. m_dateTexts, m_ageTexts
    // and m_placings stay, as they are looked up by the very texts or fields they were worked out
    // from.
    m_arrIdEvents.clear();
    m_events.clear();
    m_rowTexts.clear();
    m_iconNames.clear();
    m_ownerDatesRead = false;
    m_storedNaissanceID = 0;
    m_deathYear.reset();
    m_birthDateForAges.reset();
    if (m_document && m_proprietaire) {
        // The listed events are read whole in date order in one statement,
        // placed in the order of the person's events, and kept for the
        // table's rows.
        const QList<KLEvenement> listed
            = KLRequeteEvenements(m_document).loadEvenementsIndiUnionsForIndividuID(m_proprietaire->codeID());
        // placing is the key of an order: code, owner, type and dates of the events as listed. A
        // change in one of these fields has the order worked out again; a change elsewhere, such
        // as in the title, reuses the known one.
        QList<PlacedEvent> placing;
        placing.reserve(listed.size());
        for (const KLEvenement &event : listed) {
            m_events.insert(event.codeID(), event);
            placing << PlacedEvent { event.codeID(), event.codeProprietaire(), event.eventType(),
                event.dateGed(), event.dateTri() };
        }
        // The lists shown last are kept, so that a move back to a person
        // whose list is unchanged places nothing again.
        constexpr qsizetype kKeptPlacings = 4;
        // known ends as the index of the matching placing, or as the size when none matches.
        // Either way this person's placing is brought to the front, where the order is read below,
        // and the one unused for longest stands last. With A B C D kept, a new E gives E A B C,
        // and a return to B gives B E A C.
        qsizetype known = 0;
        while (known < m_placings.size() && m_placings.at(known).from != placing)
            ++known;
        if (known == m_placings.size()) {
            Placing placed;
            const QList<KLEvenement> ordered = KLIndividu::orderEvents(listed, true);
            placed.order.reserve(ordered.size());
            for (const KLEvenement &event : ordered)
                placed.order << event.codeID();
            placed.from = std::move(placing);
            if (m_placings.size() >= kKeptPlacings)
                m_placings.removeLast();
            m_placings.prepend(std::move(placed));
        } else if (known > 0) {
            m_placings.move(known, 0);
        }
        m_arrIdEvents = m_placings.constFirst().order;
    }
    // A row past the new end is dropped, but a row still in range may now stand for another event,
    // so a selection has to follow the load.
    if (m_selectedRow >= m_arrIdEvents.size())
        m_selectedRow = -1;
    // Listeners hear this before the new selection is made, so the shown event may still be the
    // former one.
    emit listReloaded();
}

qint64 KLSaisieEventModel::eventIDAtRow(int row) const
{
    // A row outside the list, -1 included, gives 0, which the callers take as no event.
    return row >= 0 && row < m_arrIdEvents.size() ? m_arrIdEvents.at(row) : 0;
}

// The pointer leads into m_events and holds only until that container changes, so it must be used
// at once; eventAtRow gives a copy to keep. Entries normally come from loadListe, and one that is
// missing, as after reloadCurrentEvent removed it, is read from the file and put back.
const KLEvenement *KLSaisieEventModel::eventPtrAtRow(int row) const
{
    const qint64 id = eventIDAtRow(row);
    if (id <= 0 || !m_document)
        return nullptr;
    auto known = m_events.constFind(id);
    if (known == m_events.constEnd()) {
        KLEvenement event(id, m_document);
        if (event.codeID() <= 0)
            return nullptr;
        known = m_events.insert(id, event);
    }
    return &*known;
}

std::optional<KLEvenement> KLSaisieEventModel::eventAtRow(int row) const
{
    const KLEvenement *event = eventPtrAtRow(row);
    return event ? std::optional<KLEvenement>(*event) : std::nullopt;
}

// --- Selection -----------------------------------------------------------------------------

void KLSaisieEventModel::selectRow(int row)
{
    // A row outside the list becomes -1, which clears the shown event and still emits
    // currentEventChanged.
    m_selectedRow = row >= 0 && row < m_arrIdEvents.size() ? row : -1;
    reloadCurrentEvent();
}

bool KLSaisieEventModel::selectEventByID(qint64 eventID)
{
    const int row = rowOfEvent(eventID);
    // An event that is not listed leaves the selection as it is.
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

void KLSaisieEventModel::reloadCurrentEvent()
{
    // The shown event is read from the file each time, and its row's cells
    // with it.
    m_events.remove(eventIDAtRow(m_selectedRow));
    m_rowTexts.remove(eventIDAtRow(m_selectedRow));
    m_iconNames.remove(eventIDAtRow(m_selectedRow));
    m_currentEvent = eventAtRow(m_selectedRow);
    emit currentEventChanged();
}

QString KLSaisieEventModel::bAgeReel() const
{
    if (!m_currentEvent || !m_document)
        return QString();
    // The event's own owner is used, not the person of the list: codeProprietaire is a person's
    // code for an individual event and a union's code otherwise.
    if (m_currentEvent->isIndividualEvent()) {
        const KLIndividu owner(m_currentEvent->codeProprietaire(), m_document);
        return owner.strAgeAtEvent(*m_currentEvent, 1);
    }
    const KLUnion owner(m_currentEvent->codeProprietaire(), m_document);
    return owner.strAgesAtEvent(*m_currentEvent, 4);
}

QString KLSaisieEventModel::labelAgeEpoux() const
{
    // The label follows the recorded sex when it differs from the expected one: a union of two
    // women gives F here and in labelAgeEpouse, a union of two men gives M in both. Without a
    // union the labels are M and F.
    if (m_currentUnionID <= 0 || !m_document)
        return QStringLiteral("M");
    const auto epoux = KLUnion(m_currentUnionID, m_document).epoux();
    return epoux && epoux->sexe() == KLIndividu::kSexeFeminin ? QStringLiteral("F") : QStringLiteral("M");
}

QString KLSaisieEventModel::labelAgeEpouse() const
{
    if (m_currentUnionID <= 0 || !m_document)
        return QStringLiteral("F");
    const auto epouse = KLUnion(m_currentUnionID, m_document).epouse();
    return epouse && epouse->sexe() == KLIndividu::kSexeMasculin ? QStringLiteral("M") : QStringLiteral("F");
}

// --- Adding and removing ------------------------------------------------------------------

std::optional<KLSaisieEventModel::DuplicateQuestion> KLSaisieEventModel::duplicateQuestion(qint64 type) const
{
    // Types outside the major ones may occur several times without a question.
    if (!KLEvenement::typesEvenementsMajeurs().contains(type) || !m_document)
        return std::nullopt;
    for (const qint64 id : m_arrIdEvents) {
        const KLEvenement event(id, m_document);
        if (event.eventType() != type)
            continue;
        const bool indi = event.isIndividualEvent();
        // A union event counts only within the current union: the same type in another of the
        // person's unions is no duplicate.
        if (!indi && (m_currentUnionID <= 0 || event.codeProprietaire() != m_currentUnionID))
            continue;
        QString message = text(indi ? "KLLOC_DOUBLON_EVENT_MESS" : "KLLOC_DOUBLON_EVENT_MESS_UNION");
        message.replace(QStringLiteral("%1"), KLEvenement::strTypeEvenement(type, true));
        return DuplicateQuestion { message, text("KLLOC_DOUBLON_EVENT_INFO") };
    }
    return std::nullopt;
}

bool KLSaisieEventModel::canAddEventOfType(qint64 type) const
{
    if (!m_document)
        return false;
    // This test is what gives addAnEventOfType a positive owner code, whether it takes the
    // person's or the union's.
    return KLEvenement::isIndividualEventType(type) ? m_proprietaireID > 0 : m_currentUnionID > 0;
}

KLResult<qint64> KLSaisieEventModel::addAnEventOfType(qint64 type, const QString &surcharge)
{
    if (!canAddEventOfType(type))
        return klError(KLErrorCode::RecordNoDocument);
    KLEvenement event(m_document);
    event.setCodeProprietaire(KLEvenement::isIndividualEventType(type) ? m_proprietaireID : m_currentUnionID);
    event.setEventType(type);
    event.setTitre(surcharge);
    if (auto saved = event.saveEvenementWithUndo(); !saved)
        return saved.error();
    // The list is loaded before the selection, because selectEventByID finds listed events only.
    // The change is posted last, when this model already shows the new event, and names the model
    // as its sender.
    loadEvenements();
    selectEventByID(event.codeID());
    postDatabaseHasChanged(this);
    return event.codeID();
}

KLResult<void> KLSaisieEventModel::removeSelectedEvent()
{
    // Having nothing to remove is a success, not an error.
    if (!m_document || m_selectedRow < 0)
        return {};
    // The row is kept aside because loadEvenements resets m_selectedRow when the list has become
    // too short for it.
    const int removedRow = m_selectedRow;
    const auto event = eventAtRow(removedRow);
    if (!event)
        return {};
    // The deletion goes through the owner: the person of the list, or the current union. A failed
    // deletion returns before the list is loaded again, so the selection stays on the event.
    if (event->isIndividualEvent()) {
        KLIndividu owner(m_proprietaireID, m_document);
        if (auto removed = owner.deleteEvenement(event->codeID()); !removed)
            return removed;
    } else {
        if (m_currentUnionID <= 0)
            return {};
        KLUnion owner(m_currentUnionID, m_document);
        if (auto removed = owner.deleteEvenement(event->codeID()); !removed)
            return removed;
    }
    loadEvenements();
    selectRow(rowAfterRemoval(removedRow, rowCount()));
    return {};
}

int KLSaisieEventModel::rowAfterRemoval(int removedRow, int count)
{
    // The row above the removed one is selected: removing row 3 of 5 gives row 2, and removing row
    // 0 or 1 gives row 0. The final limit covers a list that shrank by more than one row, and an
    // empty list gives -1.
    if (count <= 0)
        return -1;
    const int row = removedRow > 1 ? removedRow - 1 : 0;
    return row < count ? row : count - 1;
}

// --- What other parts of the panel ask ----------------------------------------------------

KLResult<void> KLSaisieEventModel::setLieuOfCurrentEvent(qint64 lieuID, bool post)
{
    if (!m_currentEvent)
        return {};
    m_currentEvent->setCodeLieu(lieuID);
    if (auto saved = m_currentEvent->saveEvenementWithUndo(); !saved)
        return saved;
    if (post)
        postDatabaseHasChanged(nullptr);
    // Sent whether or not the change was posted, so that listeners of this model follow either
    // way.
    emit currentEventChanged();
    return {};
}

void KLSaisieEventModel::postDatabaseHasChanged(QObject *sender) const
{
    if (m_document)
        m_document->postDatabaseHasChanged(sender);
}

// --- The event table ------------------------------------------------------------------

int KLSaisieEventModel::unionIndexOfRow(int row) const
{
    const KLEvenement *event = eventPtrAtRow(row);
    // An individual event belongs to no union and gives -1, as does a missing navigation.
    // Otherwise the index is the navigation's own, which starts at 0.
    if (!event || event->isIndividualEvent() || !navigation())
        return -1;
    return navigation()->indexOfUnionWithUnionID(event->codeProprietaire());
}

int KLSaisieEventModel::unionIndexToSelectForRow(int row) const
{
    return unionIndexOfRow(row);
}

qint64 KLSaisieEventModel::resumeIndiIDForRow(int row) const
{
    const auto event = eventAtRow(row);
    if (!event)
        return 0;
    // An individual event leads to the person of the list, a union event to that person's spouse
    // in the union.
    if (event->isIndividualEvent())
        return m_proprietaireID;
    const KLUnion owner(event->codeProprietaire(), m_document);
    return owner.conjointIdForIndiId(m_proprietaireID);
}

QString KLSaisieEventModel::cellText(int row, int column) const
{
    const KLEvenement *event = eventPtrAtRow(row);
    if (!event)
        return QString();
    switch (column) {
    case ColNumeroUnion: {
        if (event->eventType() <= 53)
            return QString();
        const int index = unionIndexOfRow(row);
        // Unions are numbered from 1, so index 0 is shown as the first; an unknown union leaves
        // the cell empty.
        return index < 0 ? QString() : KLUnion::strNumeroUnionAbrege(index + 1);
    }
    case ColEvenement:
        return event->strType();
    case ColDate:
        if (const RowTexts *texts = rowTextsAt(row))
            return texts->date;
        return QString();
    case ColAge:
        if (const RowTexts *texts = rowTextsAt(row))
            return texts->age;
        return QString();
    default:
        return QString();
    }
}

// Date and age are worked out together, because the age needs the Gregorian year found with the
// date. The result is kept until the list is loaded or the event is read again, and the pointer
// leads into that cache, so it must be used before the cache changes.
const KLSaisieEventModel::RowTexts *KLSaisieEventModel::rowTextsAt(int row) const
{
    const qint64 id = eventIDAtRow(row);
    if (const auto known = m_rowTexts.constFind(id); known != m_rowTexts.cend())
        return &*known;
    const KLEvenement *event = eventPtrAtRow(row);
    if (!event)
        return nullptr;
    RowTexts texts;
    const DateTexts dated = dateTextsOf(event->dateGed());
    texts.date = dated.date;
    texts.slanted = dated.slanted;
    texts.age = ageCellText(*event, dated.gregorianYear);
    return &*m_rowTexts.insert(id, texts);
}

KLSaisieEventModel::DateTexts KLSaisieEventModel::dateTextsOf(const QString &dateGed) const
{
    if (const auto known = m_dateTexts.constFind(dateGed); known != m_dateTexts.cend())
        return *known;
    // Kept for the lists shown next, within bounds.
    constexpr qsizetype kKeptDates = 4096;
    // Results are returned by value, so emptying the whole cache here leaves the texts already
    // handed out intact.
    if (m_dateTexts.size() >= kKeptDates)
        m_dateTexts.clear();
    DateTexts texts;
    if (!dateGed.isEmpty()) {
        KLDate date;
        date.initWithGedcom(dateGed, QString());
        // Two years are needed for a Julian date: the cell shows its own year, while the
        // comparison with the death uses the Gregorian one. 25 December 1700 in the Julian
        // calendar is 5 January 1701 in the Gregorian, so the cell shows 1700 and gregorianYear is
        // 1701.
        texts.gregorianYear = date.gregorianYear();
        // The calendar escape of the stored GEDCOM phrase tells a Julian date.
        const int shown = dateGed.contains(QLatin1String("@#DJULIAN@")) ? date.year() : texts.gregorianYear;
        // Year 0 stands for no year and leaves the cell empty.
        texts.date = shown != 0 ? QString::number(shown) : QString();
    }
    texts.slanted = KLDate::isDateGedcomApproximative(dateGed);
    return *m_dateTexts.insert(dateGed, texts);
}

// Gives the first row of each distinct look in a column, where a look is the text together with
// its slant. Date cells 1850, 1850 slanted and 1850 again give rows 0 and 1.
QList<int> KLSaisieEventModel::rowsOfDistinctCells(int column) const
{
    QList<int> rows;
    // The texts seen, upright and slanted.
    QSet<QString> seen[2];
    for (int row = 0; row < rowCount(); ++row) {
        QString text;
        bool slanted = false;
        if (column == ColDate || column == ColAge) {
            // Taking both from the row's texts gives the text and the slant in one lookup.
            const RowTexts *texts = rowTextsAt(row);
            if (texts) {
                text = column == ColDate ? texts->date : texts->age;
                slanted = column == ColDate && texts->slanted;
            }
        } else {
            text = cellText(row, column);
        }
        QSet<QString> &known = seen[slanted ? 1 : 0];
        const qsizetype before = known.size();
        known.insert(text);
        // Inserting a text already in the set leaves its size unchanged, which marks the row as a
        // repeat.
        if (known.size() != before)
            rows << row;
    }
    return rows;
}

QString KLSaisieEventModel::ageCellText(const KLEvenement &event, int gregorianYear) const
{
    if (!m_proprietaire)
        return QString();
    KLIndividu &person = *m_proprietaire;
    // The flag is set even when no birth or death is found, so a person without them is not
    // searched again for each row. loadListe clears it with the values it covers.
    if (!m_ownerDatesRead) {
        // Resolved once for the list: every row's age reads the same birth,
        // and the death's year as the file has it.
        m_ownerDatesRead = true;
        m_storedNaissanceID = person.mainEventNaissanceID();
        // The birth resolved here is the one the person's ages read.
        if (const std::optional<KLEvenement> birth = person.mainEventNaissance();
            birth && birth->dateTri() != 0)
            m_birthDateForAges = birth->strDateWithoutComment();
        const std::optional<KLEvenement> death = person.mainEventDeces();
        // A death without a positive sort date sets no year, so it empties no age cell.
        if (death && death->codeID() > 0 && death->dateTri() > 0) {
            // The death as the file has it: the listed one, read with the
            // list, when it is listed.
            const qint64 deathID = person.mainEventDecesID();
            const auto listed = m_events.constFind(deathID);
            m_deathYear = listed != m_events.cend() ? dateTextsOf(listed->dateGed()).gregorianYear
                                                    : KLEvenement(deathID, m_document).gregorianYear();
        }
    }
    // The birth's own row has no age, nor has an event dated in a year after the death: with a
    // death in 1850, an event of 1851 stays empty and one of 1850 goes on to the tests below.
    if (event.codeID() == m_storedNaissanceID || (m_deathYear && *m_deathYear < gregorianYear))
        return QString();
    // As the person's age at the event reads it: none without a dated birth,
    // nor at the person's own birth.
    if (!m_birthDateForAges
        || (event.eventType() == KLEvenement::kNaissance && event.codeProprietaire() == person.codeID()))
        return QString();
    const QString dated = event.strDateWithoutComment();
    // The separator keeps two different pairs of dates from joining into the same key.
    const QString key = dated + QChar(0x1f) + *m_birthDateForAges;
    if (const auto known = m_ageTexts.constFind(key); known != m_ageTexts.cend())
        return *known;
    // Kept for the lists shown next, within bounds.
    constexpr qsizetype kKeptAges = 4096;
    if (m_ageTexts.size() >= kKeptAges)
        m_ageTexts.clear();
    return *m_ageTexts.insert(key, person.strAgeAtDate(dated, *m_birthDateForAges, 5));
}

bool KLSaisieEventModel::isCellSlanted(int row, int column) const
{
    if (column != ColDate)
        return false;
    const RowTexts *texts = rowTextsAt(row);
    return texts && texts->slanted;
}

KLSaisieEventModel::RowTone KLSaisieEventModel::rowTone(int row) const
{
    // Events of a type above 53 stand out unless they belong to the union selected in the
    // navigation. Without a navigation they get the other tone.
    const KLEvenement *event = eventPtrAtRow(row);
    if (!event || event->eventType() <= 53)
        return RowTone::Normal;
    const auto *nav = navigation();
    if (nav && nav->indexOfUnionWithUnionID(event->codeProprietaire()) == nav->indexOfSelectedUnion())
        return RowTone::Normal;
    return RowTone::OtherUnion;
}

QString KLSaisieEventModel::toolTip(int row) const
{
    const auto event = eventAtRow(row);
    if (!event)
        return QString();
    QString tip;
    std::optional<KLUnion> owner;
    if (!event->isIndividualEvent())
        owner = KLUnion(event->codeProprietaire(), m_document);
    // Testing owner as well as the type guards the reads through it below, since it is filled for
    // union events only.
    if (event->eventType() > 53 && owner) {
        const auto *nav = navigation();
        const int index = nav ? nav->indexOfUnionWithUnionID(owner->codeID()) : -1;
        const KLIndividu spouse(owner->conjointIdForIndiId(m_proprietaireID), m_document);
        tip = text("KL_LOC_EVENT_UNION_AVEC").arg(index + 1).arg(spouse.strNomPrenomsDatesCourtes(true));
        tip += QLatin1Char('\n');
    }
    tip += event->strType();
    const QString date
        = KLStringCat::capitalizedFirstLetterString(event->strDateWithFormat(7, true, false, 3, false));
    const QString lieu = event->strLieuWithFormat(4, 0, false);
    // The dash appears only between two filled texts, and the line break only when at least one of
    // them is filled.
    if (!date.isEmpty() && !lieu.isEmpty())
        tip += QLatin1Char('\n') + date + QStringLiteral(" - ") + lieu;
    else if (!date.isEmpty() || !lieu.isEmpty())
        tip += QLatin1Char('\n') + (date.isEmpty() ? lieu : date);

    QString age;
    if (event->eventType() != 4) {
        // Both ages are given only when the union has both spouses. With one missing, the age of
        // the list's person is used instead.
        if (event->eventType() > 52 && owner && owner->epouxID() > 0 && owner->epouseID() > 0) {
            const auto epoux = owner->epoux();
            const auto epouse = owner->epouse();
            const QString ageLui = epoux ? epoux->strAgeAtEvent(*event, 1) : QString();
            const QString ageElle = epouse ? epouse->strAgeAtEvent(*event, 1) : QString();
            // One known age is enough to show both labels, the other age staying blank. With
            // neither known, nothing is added to the tip.
            if (!ageLui.isEmpty() || !ageElle.isEmpty()) {
                age = sexLabel(epoux ? epoux->sexe() : 0) + QLatin1Char(' ') + ageLui + QStringLiteral(" - ")
                    + sexLabel(epouse ? epouse->sexe() : 0) + QLatin1Char(' ') + ageElle;
            }
        } else if (m_proprietaire) {
            age = m_proprietaire->strAgeAtEvent(*event, 1);
        }
    }
    if (!age.isEmpty())
        tip += QStringLiteral(" (") + age + QLatin1Char(')');
    return tip;
}

QString KLSaisieEventModel::iconName(int row) const
{
    // A known event also means that there is a document, which the query below needs.
    if (!eventPtrAtRow(row))
        return QString();
    const qint64 id = eventIDAtRow(row);
    if (const auto known = m_iconNames.constFind(id); known != m_iconNames.cend())
        return *known;
    // The marks are read a page of rows at a time: those of the asked row's
    // page not read yet, in one statement.
    constexpr int kPage = 50;
    // Integer division finds the start of the page: row 120 gives 100, so rows 100 to 149 are
    // considered, as far as the list goes.
    const int first = row / kPage * kPage;
    QList<qint64> unread;
    for (int other = first; other < first + kPage && other < rowCount(); ++other) {
        const qint64 listed = m_arrIdEvents.at(other);
        if (listed != id && !m_iconNames.contains(listed))
            unread << listed;
    }
    // The asked event was left out of the loop and is added here, so it is in the query exactly
    // once.
    unread << id;
    const auto attached = KLRequeteEvenements(m_document).attachmentsForEvenements(unread);
    for (const qint64 listed : unread) {
        // An event missing from the answer gets default marks, and its name is kept like the
        // others, so it is not queried again before its entry is dropped.
        const KLRequeteEvenements::Attachments a = attached.value(listed);
        m_iconNames.insert(listed, iconNameFor(a.source, a.personneLiee, a.media));
    }
    return m_iconNames.value(id);
}

bool KLSaisieEventModel::currentEventHasMedia() const
{
    if (!m_currentEvent)
        return false;
    // The third mark of the name (see iconNameFor).
    const QString name = iconName(m_selectedRow);
    // The eight letters of "icnEvent" put the three marks at positions 8, 9 and 10. The size is
    // tested first because the name is empty when the row has no event.
    return name.size() > 10 && name.at(10) == QLatin1Char('M');
}

QString KLSaisieEventModel::iconNameFor(bool source, bool personne, bool media)
{
    // A source and media without a linked person give icnEventS_M.png. currentEventHasMedia finds
    // the last mark by its position, so a new prefix or order has to be followed there.
    return QStringLiteral("icnEvent%1%2%3.png")
        .arg(source ? QLatin1Char('S') : QLatin1Char('_'))
        .arg(personne ? QLatin1Char('P') : QLatin1Char('_'))
        .arg(media ? QLatin1Char('M') : QLatin1Char('_'));
}
