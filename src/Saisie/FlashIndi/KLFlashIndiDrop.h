#pragma once

#include <QRectF>
#include <QStringList>
#include <Qt>

#include <optional>

class MyDocument;
class QMimeData;

// The drops on the person panel of the quick entry: a person (palette,
// favourite or link) becomes a witness of the event whose zone takes the
// drop, a source a citation, a place the event's place. A drag is taken
// only when it names an existing record of this document's own file, falls
// in the birth or death zone and a surname is typed.
namespace KLFlashIndiDrop
{

enum class Kind { None, Person, Source, Place };
enum class Zone { None, Naissance, Deces };

struct Dragged {
    Kind kind = Kind::None;
    qint64 codeID = 0;
};

// The record types, in the order in which the first present one decides.
QStringList recordTypes();
// The types the panel's main view takes (media and files go to the strip).
QStringList dragTypes();

// The kind of the first record type present; none when none is.
Kind kindOf(const QMimeData *data);
// The record of the first record type present, when its two texts name an
// existing record and this document's file.
std::optional<Dragged> recordOf(const QMimeData *data, MyDocument *document);
// The zone of a point of the panel (birth first).
Zone zoneAt(const QPointF &point, const QRectF &zoneNaissance, const QRectF &zoneDeces);
// Copy, or none.
Qt::DropAction validateDrop(const QMimeData *data, MyDocument *document, Zone zone, bool canCreateEvent);

} // namespace KLFlashIndiDrop
