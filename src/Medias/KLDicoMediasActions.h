#pragma once

#include "Database/Objets DB/KLMedia.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QList>
#include <QString>
#include <QStringList>

class MyDocument;
class QMimeData;

// The media dictionary's commands on records and files, without a window:
// adding the media of a file, extracting package copies, removing unused or
// missing media, replacing a media by another, the replace sheet's
// candidates, and the rules of drags and drops.
namespace KLDicoMediasActions
{

// The media of the file, made or refreshed: a folder that is not a package
// gives 0 and stores nothing; a file of the document's package is the media
// of its "#id" folder; a file whose path a media records refreshes that
// media (no second record); any other file becomes a new media, with undo.
// The failure to save a new media is the error, and nothing is stored.
KLResult<qint64> makeMedia(MyDocument *document, const QString &path);
// The alert of the files that the family file refused and that were not
// added, by their names.
KLAlertRequest refusedFilesAlert(const QStringList &paths);
// The alert of a media search that the family file could not answer.
KLAlertRequest searchFailedAlert();

// Copies the package files of the media into the folder under their own
// names, in order, never over an existing file. The names of the files
// that were not copied (missing, or a file of that name already there).
QStringList extractMedias(MyDocument *document, const QList<qint64> &mediaIDs, const QString &folder);

// The media that no link uses, by the media search (whose failure is the
// error); the media whose package copy is missing (the original path is not
// consulted), in identifier order.
KLResult<QList<qint64>> unusedMedias(MyDocument *document);
QList<qint64> missingMedias(MyDocument *document);

// Deletes the media with undo, their links with them, as one undo group,
// and marks the document changed. With onlyMissing, a media whose package
// copy came back in the meantime is kept. How many were deleted.
int removeMedias(MyDocument *document, const QList<qint64> &mediaIDs, bool onlyMissing);

// Moves the uses (links and notes) of the replaced media to the replacing
// one and deletes the replaced media, in one transaction and without undo;
// marks the document changed. On failure nothing changed: the error says
// why (RecordIncomplete for a media replaced by itself or by none).
KLResult<void> replaceMediaByMedia(MyDocument *document, qint64 replaced, qint64 replacing);

// The replace sheet's candidates: the media whose name contains the text
// (upper case, no diacritics; empty: every media), sorted by name, without
// the replaced media.
QList<KLMedia> replaceCandidates(MyDocument *document, qint64 replaced, const QString &text);

// The package paths of the dragged rows (lowest first) among the listed
// paths; rows out of range are left out.
QStringList dragPaths(const QStringList &listedPaths, QList<int> rows);

// Whether a drop is taken: never the window's own drag, never media of
// another family file; files of other applications are.
bool acceptsDrop(const QMimeData *data, const MyDocument *document, bool fromOwnView);

} // namespace KLDicoMediasActions
