/*
 * Decides which drags the shown event accepts and carries out the drop. kindOf sorts a drag by its
 * mime types, recordOf reads the record and checks it against the document, validateDrop combines
 * both with the state of the panel, and didDrop repeats that check before it changes anything.
 * Persons, sources and media are handed to the host, while a place is written here by setPlace,
 * after a question when the event already has one. The panel is reached through m_host, so the
 * rules need no widget.
 */
#include "Saisie/Evenements/KLSaisieEventDrop.h"

#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>
#include <QPointer>

namespace
{

// These values must stay equal to the tab indexes of the host; a renumbered one would open the
// wrong tab after a drop.
enum Onglet { OngletDetails = 0, OngletSources = 1, OngletTemoins = 2, OngletMedias = 3 };

KLSaisieEventDrop::Kind kindOfType(const QString &type)
{
    if (KLIndividuDrag::typesByPreference().contains(type))
        return KLSaisieEventDrop::Kind::Person;
    if (type == QLatin1String(KLSaisieEventDrop::kTypePaletteSources))
        return KLSaisieEventDrop::Kind::Source;
    if (type == QLatin1String(KLSaisieEventDrop::kTypePaletteLieux))
        return KLSaisieEventDrop::Kind::Place;
    return KLSaisieEventDrop::Kind::None;
}

bool recordExists(KLSaisieEventDrop::Kind kind, qint64 codeID, MyDocument *document)
{
    // A code below 1 is refused before a record object is built for it.
    if (codeID < 1)
        return false;
    switch (kind) {
    case KLSaisieEventDrop::Kind::Person:
        return KLIndividu(codeID, document).isStored();
    case KLSaisieEventDrop::Kind::Source:
        return KLSource(codeID, document).isStored();
    case KLSaisieEventDrop::Kind::Place:
        return KLLieu(codeID, document).isStored();
    default:
        return false;
    }
}

bool hasMedia(const QMimeData *data)
{
    // The URL test lets files dragged from outside the program count as media.
    return data->hasFormat(QLatin1String(KLSaisieEventDrop::kTypeDragMedias)) || data->hasUrls();
}

} // namespace

QStringList KLSaisieEventDrop::recordTypes()
{
    return { QLatin1String(KLIndividuDrag::kTypePaletteIndis), QLatin1String(KLIndividuDrag::kTypeFavori),
        QLatin1String(KLIndividuDrag::kTypePaletteLiens), QLatin1String(kTypePaletteSources),
        QLatin1String(kTypePaletteLieux) };
}

QStringList KLSaisieEventDrop::dragTypes()
{
    // Being listed here does not make a type acceptable: kindOf goes by recordTypes and hasMedia,
    // so a new type has to be made known there too.
    return { QLatin1String(KLIndividuDrag::kTypePaletteIndis), QLatin1String(KLIndividuDrag::kTypeFavori),
        QLatin1String(KLIndividuDrag::kTypePaletteLiens), QLatin1String(kTypeDragMedias),
        QLatin1String(kTypePaletteSources), QLatin1String(kTypePaletteLieux),
        QStringLiteral("text/uri-list") };
}

KLSaisieEventDrop::KLSaisieEventDrop(KLSaisieEventDropHost &host)
    : m_host(host)
    , m_alive(std::make_shared<int>(0))
{
}

KLSaisieEventDrop::~KLSaisieEventDrop() = default;

KLSaisieEventDrop::Kind KLSaisieEventDrop::kindOf(const QMimeData *data)
{
    if (!data)
        return Kind::None;
    // Records are looked for before media, so a drag that holds both a person type and URLs counts
    // as a person.
    for (const QString &type : recordTypes()) {
        if (data->hasFormat(type))
            return kindOfType(type);
    }
    return hasMedia(data) ? Kind::Media : Kind::None;
}

std::optional<KLSaisieEventDrop::Dragged> KLSaisieEventDrop::recordOf(const QMimeData *data) const
{
    const Kind kind = kindOf(data);
    if (kind == Kind::None || kind == Kind::Media)
        return std::nullopt;
    MyDocument *document = m_host.mainDocument();
    if (!document)
        return std::nullopt;
    // The list is the one kindOf walked, in the same order, so that the kind and the code come
    // from the same type. With two orders, a source's code could be looked up as a person's.
    const std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::readFirstOf(data, recordTypes());
    // A code means something only within its own file: the same number may belong to another
    // record elsewhere, so the path is compared before the code is used.
    if (!payload || !KLIndividuDrag::isSameFile(payload->path, document->fileURL().toLocalFile()))
        return std::nullopt;
    const qint64 codeID = payload->codeID();
    if (!recordExists(kind, codeID, document))
        return std::nullopt;
    return Dragged { kind, codeID };
}

bool KLSaisieEventDrop::showsEvent() const
{
    return m_host.eventCount() > 0 && m_host.currentEvent().has_value();
}

Qt::DropAction KLSaisieEventDrop::validateDrop(const QMimeData *data) const
{
    // The tests on the panel's state come first; reading the drag's payload and looking up the
    // record are left to the end.
    if (!data || !showsEvent() || KLFauxModal::fauxModalEnCours())
        return Qt::IgnoreAction;
    const Kind kind = kindOf(data);
    if (kind == Kind::Media)
        return m_host.validateMediaDrop(data);
    if (kind == Kind::None)
        return Qt::IgnoreAction;
    return recordOf(data) ? Qt::CopyAction : Qt::IgnoreAction;
}

bool KLSaisieEventDrop::didDrop(const QMimeData *data, bool onTable, int rowUnderMouse)
{
    // The drop is checked again: it may come without a validation.
    if (validateDrop(data) == Qt::IgnoreAction)
        return false;
    // Edits are ended before the selection can move, because the pending text belongs to the event
    // still shown.
    if (m_host.selectedOnglet() == OngletDetails && !m_host.endPendingEdits())
        return false;
    // The shown event stays when the drop is beside the table, on no row (-1) or on the row
    // already selected, which also avoids a needless reload.
    if (onTable && rowUnderMouse >= 0 && rowUnderMouse < m_host.eventCount()
        && rowUnderMouse != m_host.selectedEventRow())
        m_host.selectEventAtRow(rowUnderMouse);
    // Read after the selection, so that the drop goes to the event of the row under the mouse. It
    // is a copy, and its code still serves for the reload after the media drop.
    const std::optional<KLEvenement> event = m_host.currentEvent();
    if (!event)
        return false;

    const Kind kind = kindOf(data);
    if (kind == Kind::Media) {
        m_host.didDropMedia(data);
        m_host.reloadAndSelectEvent(event->codeID());
        m_host.selectOngletAtIndex(OngletMedias);
        return true;
    }
    const std::optional<Dragged> dragged = recordOf(data);
    if (!dragged)
        return false;
    switch (dragged->kind) {
    case Kind::Person:
        m_host.addTemoinByCode(dragged->codeID);
        m_host.selectOngletAtIndex(OngletTemoins);
        return true;
    case Kind::Source:
        m_host.selectOngletAtIndex(OngletSources);
        m_host.addSourceByCode(dragged->codeID);
        return true;
    case Kind::Place:
        // True means that the drop was taken. For an event that already has a place, the answer to
        // the question decides whether the place is written.
        dropPlace(*event, dragged->codeID);
        return true;
    default:
        return false;
    }
}

void KLSaisieEventDrop::dropPlace(const KLEvenement &event, qint64 lieuID)
{
    MyDocument *document = m_host.mainDocument();
    // An event without a place takes the new one at once; otherwise the user is asked before the
    // old one is replaced.
    if (event.codeLieu() < 1) {
        setPlace(event.codeID(), lieuID);
        return;
    }
    // The question names the event's person or union.
    const std::weak_ptr<int> alive = m_alive;
    const qint64 eventID = event.codeID();
    // The answer may come after the drop has ended, so it captures codes and not the event, which
    // setPlace reads again. The expiry of alive is tested before this is used, since the rules may
    // be gone by then.
    auto answer = [this, alive, eventID, lieuID](bool replace) {
        if (replace && !alive.expired())
            setPlace(eventID, lieuID);
    };
    if (event.isIndividualEvent())
        document->alertAddLieuForEvent(event, KLIndividu(event.codeProprietaire(), document), answer);
    else
        document->alertAddLieuForEvent(event, KLUnion(event.codeProprietaire(), document), answer);
}

void KLSaisieEventDrop::setPlace(qint64 eventID, qint64 lieuID)
{
    // The document and the event are checked anew, because the event may have been removed while
    // the question was open.
    MyDocument *document = m_host.mainDocument();
    if (!document || eventID < 1)
        return;
    KLEvenement event(eventID, document);
    if (!event.isStored())
        return;
    event.setCodeLieu(lieuID);
    const KLResult<void> saved = event.saveEvenementWithUndo();
    // A failed save shows its error and stops here: no change is posted, and the list, the tab and
    // the focus stay as they were.
    if (!saved) {
        KLFamilyFileAlerts::show(saved.error());
        return;
    }
    // Every view of the place and of the event follows the change.
    document->postDatabaseHasChanged(document);
    m_host.reloadAndSelectEvent(eventID);
    m_host.focusPlaceField();
    m_host.selectOngletAtIndex(OngletDetails);
}
