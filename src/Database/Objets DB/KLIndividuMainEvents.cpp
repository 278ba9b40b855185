// A person's main birth and death events, resolved on demand; its major and
// minor events; a calculated birth from an age written on a record.
#include "Database/Objets DB/KLIndividu.h"

#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QThread>

#include <algorithm>
#include <array>

namespace
{

bool isMainType(bool naissance, qint64 type)
{
    return naissance ? type == KLEvenement::kNaissance || type == KLEvenement::kBapteme
                     : type == KLEvenement::kDeces || type == KLEvenement::kInhumation;
}

// Whether the event is one the person's main birth (death) may be: a stored
// birth or baptism (death or burial) of the person.
bool isMainEventOf(const KLEvenement &e, qint64 person, bool naissance)
{
    return e.isStored() && e.codeProprietaire() == person && isMainType(naissance, e.eventType());
}

double sortValueOf(const KLEvenement &e)
{
    return e.dateTri() == 0 ? kNoDateSortValue : e.dateTri();
}

// Whether a comes before b as the main birth (death): the order of
// KLRequeteIndividus::mainEventNaissanceForIndiId (mainEventDecesForIndiId).
// Dated events first; births before baptisms, deaths before burials; births
// by date; then the older record.
bool precedesAsMain(bool naissance, const KLEvenement &a, const KLEvenement &b)
{
    const bool undatedA = a.dateTri() == 0;
    const bool undatedB = b.dateTri() == 0;
    if (undatedA != undatedB)
        return !undatedA;
    if (a.eventType() != b.eventType())
        return naissance ? a.eventType() < b.eventType() : a.eventType() > b.eventType();
    if (naissance && a.dateTri() != b.dateTri())
        return a.dateTri() < b.dateTri();
    return a.codeID() < b.codeID();
}

} // namespace

void KLIndividu::takeMainEventsFrom(const QList<KLEvenement> &events)
{
    for (const bool naissance : { true, false }) {
        const KLEvenement *best = nullptr;
        for (const KLEvenement &e : events) {
            if (isMainEventOf(e, codeID(), naissance) && (!best || precedesAsMain(naissance, e, *best)))
                best = &e;
        }
        const KLEvenement chosen = best ? *best : KLEvenement(mainDocument());
        (naissance ? m_mainEventNaissanceID : m_mainEventDecesID) = best ? best->codeID() : 0;
        (naissance ? m_mainEventNaissance : m_mainEventDeces) = chosen;
    }
}

void KLIndividu::takeStoredMainEventsFrom(const QList<KLEvenement> &events)
{
    if (!mainDocument() || codeID() < 1)
        return;
    for (const bool naissance : { true, false }) {
        std::optional<KLEvenement> &cached = naissance ? m_mainEventNaissance : m_mainEventDeces;
        if (cached)
            continue;
        const qint64 id = naissance ? m_mainEventNaissanceID : m_mainEventDecesID;
        const KLEvenement *named = nullptr;
        bool any = false;
        for (const KLEvenement &e : events) {
            if (!isMainEventOf(e, codeID(), naissance))
                continue;
            any = true;
            if (id > 0 && e.codeID() == id)
                named = &e;
        }
        if (named)
            cached = *named;
        else if (id == 0 && !any)
            cached = KLEvenement(mainDocument());
    }
}

std::optional<KLEvenement> KLIndividu::resolveMainEvent(bool naissance)
{
    std::optional<KLEvenement> &cached = naissance ? m_mainEventNaissance : m_mainEventDeces;
    if (cached)
        return cached;
    MyDocument *document = mainDocument();
    if (!document)
        return std::nullopt;
    qint64 &id = naissance ? m_mainEventNaissanceID : m_mainEventDecesID;
    KLEvenement event(document);
    if (id > 0)
        event = KLEvenement(id, document);
    if (id <= 0 || !isMainEventOf(event, codeID(), naissance)) {
        // A person not saved yet owns no event (owner 0 would be the orphans).
        KLRequeteIndividus requete(document);
        qint64 chosen = 0;
        if (codeID() > 0)
            chosen = naissance ? requete.mainEventNaissanceForIndiId(codeID())
                               : requete.mainEventDecesForIndiId(codeID());
        id = chosen > 0 ? chosen : 0;
        event = id > 0 ? KLEvenement(id, document) : KLEvenement(document);
        repairStoredMainEvent(naissance, event);
    }
    cached = event;
    return cached;
}

void KLIndividu::repairStoredMainEvent(bool naissance, const KLEvenement &resolved)
{
    // A read never saves during a save, nor off the document's thread.
    MyDocument *document = mainDocument();
    if (m_isSaving || !document || codeID() < 1 || QThread::currentThread() != document->thread())
        return;
    // The row as stored, not this record with edits it may not have saved.
    KLIndividu stored(codeID(), document);
    if (!stored.isStored())
        return;
    const qint64 storedID = naissance ? stored.mainEventNaissanceID() : stored.mainEventDecesID();
    if (storedID == resolved.codeID())
        return;
    // A stored identifier that names a main-type event of the person is
    // right, merely forgotten here: the caller that forgot it saves.
    if (storedID > 0 && isMainEventOf(KLEvenement(storedID, document), codeID(), naissance))
        return;
    const double tri = sortValueOf(resolved);
    if (naissance) {
        stored.setMainEventNaissanceID(resolved.codeID());
        stored.setMainEventNaissanceTri(tri);
    } else {
        stored.setMainEventDecesID(resolved.codeID());
        stored.setMainEventDecesTri(tri);
    }
    if (!KLRequeteIndividus(document).saveIndividu(stored, false))
        return;
    if (naissance) {
        m_mainEventNaissanceTri = m_storedMainEventNaissanceTri = tri;
    } else {
        m_mainEventDecesTri = m_storedMainEventDecesTri = tri;
    }
}

std::optional<KLEvenement> KLIndividu::mainEventNaissance()
{
    return resolveMainEvent(true);
}

std::optional<KLEvenement> KLIndividu::mainEventDeces()
{
    return resolveMainEvent(false);
}

double KLIndividu::resolveMainEventTri(bool naissance)
{
    const std::optional<KLEvenement> event = resolveMainEvent(naissance);
    double &tri = naissance ? m_mainEventNaissanceTri : m_mainEventDecesTri;
    double &stored = naissance ? m_storedMainEventNaissanceTri : m_storedMainEventDecesTri;
    if (!event)
        return tri;
    tri = sortValueOf(*event);
    // The identifier is kept and the event dropped, so that the next
    // request reads it afresh.
    if (naissance)
        setMainEventNaissanceID(event->codeID());
    else
        setMainEventDecesID(event->codeID());
    stored = tri;
    return tri;
}

double KLIndividu::mainEventNaissanceTri()
{
    return resolveMainEventTri(true);
}

double KLIndividu::mainEventDecesTri()
{
    return resolveMainEventTri(false);
}

void KLIndividu::didChangeMainNaissanceEvent()
{
    setMainEventNaissanceID(0);
}

void KLIndividu::didChangeMainDecesEvent()
{
    setMainEventDecesID(0);
}

QList<KLEvenement> KLIndividu::evenementsMajeurs() const
{
    return klLoadedRecords<KLEvenement>(
        orderedEvents(KLRequeteEvenements::MajorIndividualEvents), mainDocument());
}

QList<KLEvenement> KLIndividu::evenementsMineurs() const
{
    MyDocument *document = mainDocument();
    if (!document || codeID() < 1)
        return {};
    return KLRequeteEvenements(document).loadEvenementsForProprietaire(
        codeID(), KLRequeteEvenements::MinorIndividualEvents);
}

namespace
{

// An age as written on a record: a number, then a unit word (directly or
// after blanks); what follows the word is ignored, and so are digits met
// between the number and the word.
struct AgeSurActe {
    qint64 nombre = 0;
    QString unite;
};

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<AgeSurActe> readAge(const QString &text)
{
    const QString age = KLStringCat::stringByTrimmingWhiteSpace(text);
    if (age.isEmpty() || !isDecimalDigit(age.at(0)))
        return std::nullopt;
    QString nombre;
    QString unite;
    bool nombreComplet = false;
    bool uniteComplete = false;
    for (const QChar c : age) {
        if (nombreComplet && uniteComplete)
            break;
        if (isDecimalDigit(c)) {
            if (!nombreComplet)
                nombre += c;
            continue;
        }
        nombreComplet = true;
        if (c.isSpace()) {
            if (!unite.isEmpty())
                uniteComplete = true;
        } else {
            unite += c;
        }
    }
    bool ok = false;
    const qint64 n = nombre.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return AgeSurActe { n, unite };
}

// 1 days, 2 months, 3 years; 0 for a word of none of the lists.
int uniteKind(const QString &unite)
{
    if (unite.isEmpty())
        return 3;
    if (KLIndividu::listeMotsMois().contains(unite))
        return 2;
    if (KLIndividu::listeMotsJours().contains(unite))
        return 1;
    if (KLIndividu::listeMotsAns().contains(unite))
        return 3;
    return 0;
}

// The GEDCOM text of a Gregorian date kept to a precision (1 day, 2 month,
// 3 year), written directly so that it does not depend on the user's
// day/month order; empty when the year is not a positive year.
QString gedcomAtPrecision(int jour, int mois, int annee, int precision)
{
    static const char *const months[]
        = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
    if (annee < 1)
        return {};
    QString text = QString::number(annee);
    if (precision < 3 && mois >= 1 && mois <= 12) {
        text.prepend(QString::fromLatin1(months[mois - 1]) + u' ');
        if (precision < 2 && jour >= 1)
            text.prepend(QString::number(jour) + u' ');
    }
    return text;
}

} // namespace

KLResult<void> KLIndividu::checkNaissanceEventWithAgeSurActe(
    const QString &ageSurActe, const KLDate &dateEvent)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocumentError();
    const std::optional<KLEvenement> current = mainEventNaissance();
    if (current && current->codeID() > 0 && current->dateTri() > 0)
        return {};
    if (dateEvent.dateTextGedcom().isEmpty())
        return {};
    const std::optional<AgeSurActe> age = readAge(ageSurActe);
    if (!age)
        return {};
    const int kind = uniteKind(age->unite);
    if (kind == 0)
        return {};
    // The birth would belong to a person not saved yet, or no longer stored.
    if (codeID() < 1 || !isStored())
        return klError(
            KLErrorCode::RecordIncomplete, {}, QStringLiteral("a calculated birth of a person not stored"));

    const KLDate naissance = dateEvent.dateBySubstractingYear(
        kind == 3 ? age->nombre : 0, kind == 2 ? age->nombre : 0, kind == 1 ? age->nombre : 0);
    const int precisionEvent = dateEvent.month() == 0 ? 3 : (dateEvent.day() == 0 ? 2 : 1);
    const QString gedcom = gedcomAtPrecision(
        naissance.day(), naissance.month(), naissance.gregorianYear(), std::max(kind, precisionEvent));
    if (gedcom.isEmpty())
        return {};

    // A new birth, or the undated main birth (perhaps a baptism) as it is.
    KLEvenement event = current && current->codeID() > 0 ? *current : KLEvenement(document);
    if (event.codeID() <= 0) {
        event.setCodeProprietaire(codeID());
        event.setEventType(KLEvenement::kNaissance);
    }
    event.setDateGed(QStringLiteral("CAL ") + gedcom);

    KLUndoManager *undo = document->undoManager();
    if (undo)
        undo->beginUndoGrouping();
    KLResult<void> saved = event.saveEvenementWithUndo();
    if (saved) {
        setMainEventNaissanceID(event.codeID());
        m_mainEventNaissance = event;
        saved = saveIndividuWithUndo();
    }
    if (undo)
        undo->endUndoGrouping();
    return saved;
}

bool KLIndividu::isEventYearAfterDeath(const KLEvenement &evenement)
{
    const std::optional<KLEvenement> death = mainEventDeces();
    if (!death || death->codeID() <= 0 || death->dateTri() <= 0)
        return false;
    const KLEvenement stored(m_mainEventDecesID, mainDocument());
    return stored.gregorianYear() < evenement.gregorianYear();
}

namespace
{

// The place of a main type among the first events a reader's memo keeps; -1
// for another type.
int mainTypeIndex(qint64 type)
{
    switch (type) {
    case KLEvenement::kNaissance:
        return 0;
    case KLEvenement::kBapteme:
        return 1;
    case KLEvenement::kDeces:
        return 2;
    case KLEvenement::kInhumation:
        return 3;
    default:
        return -1;
    }
}

// The first event of a type of a person, by stored sort value then
// identifier; 0 for none. Under a reader's memo the four main types are
// answered from one read of the person's events of those types, whose
// records the memo keeps too.
qint64 firstEventOfType(MyDocument *document, qint64 person, qint64 type)
{
    const int index = mainTypeIndex(type);
    if (index < 0 || !KLNameTextMemo::current())
        return KLRequeteIndividus(document).codeEventOfType(int(type), person);
    std::optional<KLNameTextMemo::MainTypeEvents> known
        = KLNameTextMemo::knownMainTypeEvents(document, person);
    if (!known) {
        KLNameTextMemo::MainTypeEvents firsts {};
        std::array<double, 4> sortValues {};
        // By identifier: the first of equal sort values is the older record.
        for (const KLEvenement &e :
            KLRequeteEvenements(document).mainTypeEvenementsForIndividus({ person })) {
            KLNameTextMemo::keepRecord(e);
            const int i = mainTypeIndex(e.eventType());
            if (i >= 0 && (firsts[i] == 0 || e.dateTri() < sortValues[i])) {
                firsts[i] = e.codeID();
                sortValues[i] = e.dateTri();
            }
        }
        KLNameTextMemo::keepMainTypeEvents(document, person, firsts);
        known = firsts;
    }
    return (*known)[index];
}

} // namespace

std::optional<KLEvenement> KLIndividu::eventOfType(qint64 type) const
{
    MyDocument *document = mainDocument();
    if (!document || codeID() < 1)
        return std::nullopt;
    const qint64 id = firstEventOfType(document, codeID(), type);
    if (id < 1)
        return std::nullopt;
    return KLEvenement(id, document);
}
