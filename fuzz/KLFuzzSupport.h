#pragma once

// What the bodies of the fuzzing targets share: the bytes as Qt data, and a
// scratch folder of the process where a reader that wants a path finds the
// bytes as a file.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class KLDatabase;
class MyDocument;

namespace KLFuzzSupport
{

// The bytes, copied (a reader may keep what it was given).
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A folder of the process, made on first use and removed at exit.
QString scratchFolder();
// Writes the bytes to the file of that name in the scratch folder (a former
// file of the name replaced) and returns its path; empty when the file could
// not be written.
QString writeScratchFile(const QString &name, const QByteArray &bytes);
// A new empty folder under the scratch folder; the former one of the name
// and everything in it removed first.
QString freshScratchFolder(const QString &name);

// A connection, in memory, on a copy of a new family file: the file is made
// once per process as the program makes one (package, working copy, schema
// and first rows), and each call copies it afresh, in a small part of the
// time a new package takes. Null when it could not be made.
std::shared_ptr<KLDatabase> newFamilyDatabase();
// Delivers what the work of an input left for the event loop (posted
// notifications, objects deleted later), which the fuzzing loop never turns:
// each input then ends with what it made gone.
void deliverPostedEvents();
// Runs SQL text of an input on a database, as a crafted file's text is
// run: no database may be attached (no file written elsewhere), values and
// run time bounded; a failing statement ends the text.
void runBoundedSql(const std::shared_ptr<KLDatabase> &db, const QByteArray &sql);
// Writes the whole database to a new file at that path (a former file
// replaced); false when it could not be written.
bool writeDatabaseFile(const std::shared_ptr<KLDatabase> &db, const QString &path);
// The document an import writes into: a new one over newFamilyDatabase(),
// its package the (empty) folder of that path. False when the database could
// not be made.
bool openNewFamilyFile(MyDocument &document, const QString &packagePath);

} // namespace KLFuzzSupport
