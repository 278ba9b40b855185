#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the model files of tree charts (box contents, themes) share: their
// names, the folders they are listed from, the files they are read from and
// written to, and the menus of their lists.
namespace KLArbreModeleFichiers
{

// A model name is one file name: not empty, not beginning with a full stop
// (so neither "." nor ".." nor a hidden file), without a separator or NUL,
// and at most 255 bytes long.
bool isNomFichierValide(const QString &nom);

// The path of a local file location (cleaned), or empty for any other.
QString localPathOf(const QUrl &url);

// The file path that a location given to a reader stands for: the resource
// path of a "qrc" location, else the local path.
QString readablePathOf(const QUrl &url);

// The models of a folder (on disk or among the resources): its visible
// regular files whose extension is exactly the one given, by file name
// without the extension, each once, in the folder's order. Names that are
// not model names are left out.
QStringList nomsModelesDans(const QString &folder, const QString &extension);

// The place of a file to be written holds nothing, or a file that can be
// replaced (a link is followed).
bool isReplaceable(const QString &path);

// The picture of a regular file (or resource) of at most maxBytes, in the
// given format, no side larger than maxSide and within the pixels of one
// picture (KLImageBudget), checked on its header before it decodes; a null
// picture otherwise.
QImage imageBorneeAtPath(const QString &path, const char *format, qint64 maxBytes, int maxSide);

// The menu of a list of models: a separator item for the separator entry (a
// null text); else an item whose represented object is the name and whose
// title is the name's localised text when it is a built-in name (the list
// has no separator, or the name's first place is before it), else the name.
KLMenuDescription menuOfList(const QStringList &names);

// The menu of plain names: each name is its own title.
KLMenuDescription menuOfPlainNames(const QStringList &names);

} // namespace KLArbreModeleFichiers
