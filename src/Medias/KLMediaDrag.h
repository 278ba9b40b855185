#pragma once

// The payload of media dragged out of a media window: the files themselves
// as "text/uri-list" (the package copies, in the order of the thumbnails),
// and under "KLDragMedias" an array of one text, the path of the family file
// they come from. Windows that take dropped media refuse those of another
// family file; files from other applications carry no "KLDragMedias".
#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

namespace KLMediaDrag
{

inline constexpr char kTypeDragMedias[] = "KLDragMedias";

// The array of one text as stored under "KLDragMedias".
QByteArray encode(const QString &documentPath);
// Writes both types: the files and the family file they come from.
void write(QMimeData *data, const QStringList &filePaths, const QString &documentPath);
// The family file named under "KLDragMedias": none when the drag does not
// hold the type; an empty text when what it holds is not an array whose
// first entry is a text (a drag that names no readable family file).
std::optional<QString> documentPath(const QMimeData *data);
// Whether the drag names a family file under "KLDragMedias" that is not
// the document's own file (links and relative parts resolved).
bool comesFromAnotherDocument(const QMimeData *data, const QString &documentPath);
// The local files of the drag, in its order; folders stay (the callers
// decide on them), addresses that are not local files are left out.
QStringList filePaths(const QMimeData *data);

} // namespace KLMediaDrag
