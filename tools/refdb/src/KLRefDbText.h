#pragma once

#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>

// Reading the generator's input files. Every reader returns false and sets
// the message when the file cannot be read or parsed.
namespace KLRefDbText
{

bool readFile(const QString &path, QString *text, QString *error);
// The lines of a hand-written list, trimmed, without the empty lines and the
// comments (lines starting with "#").
bool readLines(const QString &path, QStringList *lines, QString *error);
// The same lines cut at tabs; missing fields at the end of a line are empty.
bool readTable(const QString &path, int fields, QList<QStringList> *rows, QString *error);
bool readJson(const QString &path, QJsonDocument *document, QString *error);

// The text with the accents (combining marks after canonical decomposition)
// removed and nothing else changed: "Hélène" gives "Helene".
QString withoutAccents(const QString &text);

} // namespace KLRefDbText
