#pragma once

#include <QString>
#include <QStringList>

// GEDCOM files for the benchmarks, written by a seeded generator: persons
// with names, first names (some with a quoted usual one), sex, births,
// baptisms, deaths and burials with dates and places, occupations, notes of
// several lines, citations of sources with pages and shared notes; families
// of a husband and a wife with their children (about one union for three
// persons, most persons the child of an earlier union, so that the parent
// links form no loop) and their marriages. UTF-8 with CR LF line ends. The
// same number of persons always gives the same file.
//
// The rich kind is the same file in ANSEL, with more of what other programs
// write: media (FILE lines under persons and families, and media records
// they point to), witnesses of events and persons' related persons (ASSO
// with RELA), and citations under persons and families (SOUR with PAGE).
namespace KLBenchGedcom
{

enum class Kind { Plain, AnselRich };

// In the names of the cached files: a change of what the generator writes
// makes new files instead of reusing old ones.
constexpr int kGeneratorVersion = 1;

// The cached file of that many persons in the data folder, written when
// missing. Stops the program on failure.
QString cachedFile(int persons, Kind kind = Kind::Plain);
// Writes the file; false on failure with the reason.
bool generate(const QString &path, int persons, Kind kind, QString *error);
// The text in ANSEL, each combining mark before its base letter; a
// character that ANSEL cannot write counts in *unwritten and becomes "?".
QByteArray toAnsel(const QString &text, qint64 *unwritten);
// Gramps' command line (the program found on the path) run in the home
// folder, which is made, in English and without a display; its wall-clock
// time in seconds. Stops the program on failure.
double runGramps(const QString &home, const QStringList &arguments);

} // namespace KLBenchGedcom
