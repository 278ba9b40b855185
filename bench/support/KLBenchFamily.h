#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

class MyDocument;

// Family files for the benchmarks. A file is created as the user creates
// one (the program's schema scripts, through MyDocument), then filled in one
// transaction with plain prepared statements: persons with their names,
// first names, professions and full-text rows, unions, events with dates
// and places, citations of sources and notes, in the proportions of a real
// file (for 100,000 persons about 35,000 unions, 225,000 events and 68,000
// citations, 154 MB). The derived columns (main events, sort values, ages,
// counts) hold what the program would compute. The same number of persons
// always gives the same file.
namespace KLBenchFamily
{

// The two files of the table.
constexpr int kSmall = 10000;
constexpr int kLarge = 100000;
// In the names of the cached files: a change of what the generator writes
// makes new files instead of reusing old ones.
constexpr int kGeneratorVersion = 2;

// The package of the generated file of that many persons, from the cache
// in the data folder, generated when missing. Stops the program on failure.
QString cachedPackage(int persons);
// The cached package of that many persons opened as a document, once for
// the program and closed when it ends: for the benchmarks that only read.
MyDocument &openedPackage(int persons);
// The identifiers of the persons of that opened package, read once. Stops
// the program when the file holds nobody.
const std::vector<qint64> &openedPackagePersons(int persons);
// A copy of the cached package in a new scratch folder, for the benchmarks
// that write to the file.
QString scratchCopy(int persons);
// A scratch copy of that many persons opened as a document without a
// window, once for the program and closed when it ends.
MyDocument &openedScratchCopy(int persons);
// Gives the owner that many media made from generated JPEG pictures of that
// size (each picture its own colours), added as a user adds them: each gets
// its package copy and its stored thumbnail. Stops the program on failure.
void attachGeneratedPictures(MyDocument &document, qint64 owner, int count, QSize size);
// Makes a family file of that many persons at the package path; false on
// failure with the reason.
bool generate(const QString &packagePath, int persons, QString *error);

// A person row as the person save writes it: every column of Individus
// but the four counters, its identifier included.
struct Row {
    QStringList columns;
    QVariantList values;
};
// Rows of persons of a realistic mix (sexes, names, first names,
// professions, sort values of their birth and death) standing alone: no
// parents, and surnames that no Noms row holds. The same index always gives
// the same row.
Row personRow(int index, qint64 codeID);

} // namespace KLBenchFamily
