/*
 * Turns the mime data of a drag into a record of the open document and decides whether the panel
 * takes the drop. kindOf() finds the kind from the first record type present, recordOf() then
 * checks the payload's file and that the record is stored, and validateDrop() adds the conditions
 * on the zone and on the caller's permission. No state is kept between calls.
 */
#include "Saisie/FlashIndi/KLFlashIndiDrop.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLSource.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>

namespace KLFlashIndiDrop
{

namespace
{

constexpr char kTypePaletteLieux[] = "KLDragPaletteLieux";
constexpr char kTypePaletteSources[] = "KLDragPaletteSources";

Kind kindOfType(const QString &type)
{
    if (type == QLatin1String(kTypePaletteLieux))
        return Kind::Place;
    if (type == QLatin1String(kTypePaletteSources))
        return Kind::Source;
    // Whatever is not one of the two palettes counts as a person, so a type added to recordTypes()
    // without a test here would be looked up among the persons.
    return Kind::Person;
}

bool isStored(Kind kind, qint64 codeID, MyDocument *document)
{
    if (codeID < 1)
        return false;
    if (kind == Kind::Place)
        return KLLieu(codeID, document).isStored();
    if (kind == Kind::Source)
        return KLSource(codeID, document).isStored();
    return KLIndividu(codeID, document).isStored();
}

} // namespace

QStringList recordTypes()
{
    // The order matters: a drag that carries both a place type and a person type is taken as a
    // place.
    return { QLatin1String(kTypePaletteLieux), QLatin1String(kTypePaletteSources),
        QLatin1String(KLIndividuDrag::kTypeFavori), QLatin1String(KLIndividuDrag::kTypePaletteIndis),
        QLatin1String(KLIndividuDrag::kTypePaletteLiens) };
}

QStringList dragTypes()
{
    return recordTypes();
}

Kind kindOf(const QMimeData *data)
{
    if (!data)
        return Kind::None;
    for (const QString &type : recordTypes()) {
        if (data->hasFormat(type))
            return kindOfType(type);
    }
    return Kind::None;
}

std::optional<Dragged> recordOf(const QMimeData *data, MyDocument *document)
{
    const Kind kind = kindOf(data);
    if (kind == Kind::None || !document)
        return std::nullopt;
    const std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::readFirstOf(data, recordTypes());
    // A codeID identifies a record only within its own file; without the path test, the same
    // number could match an unrelated record here.
    if (!payload || !KLIndividuDrag::isSameFile(payload->path, document->fileURL().toLocalFile()))
        return std::nullopt;
    if (!isStored(kind, payload->codeID(), document))
        return std::nullopt;
    return Dragged { kind, payload->codeID() };
}

Zone zoneAt(const QPointF &point, const QRectF &zoneNaissance, const QRectF &zoneDeces)
{
    // QRectF::contains() includes the edges, so a point on an edge shared by both zones goes to
    // the birth.
    if (zoneNaissance.contains(point))
        return Zone::Naissance;
    if (zoneDeces.contains(point))
        return Zone::Deces;
    return Zone::None;
}

Qt::DropAction validateDrop(const QMimeData *data, MyDocument *document, Zone zone, bool canCreateEvent)
{
    // Tested first, so that the payload is read and the record looked up only where a drop is
    // possible.
    if (zone == Zone::None || !canCreateEvent)
        return Qt::IgnoreAction;
    return recordOf(data, document) ? Qt::CopyAction : Qt::IgnoreAction;
}

} // namespace KLFlashIndiDrop
