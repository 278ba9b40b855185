#pragma once

#include "Imports-Exports/Imports/GEDCOM/KLGedcomLines.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomLog.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The kinds of level-0 records of a GEDCOM file.
enum class KLGedcomKind { Individual, Family, Source, Repository, Note, Media, Other };

// A record of the file: its level-0 line, its kind and the identifier it
// takes in the family file.
struct KLGedcomRecordRef {
    qint32 line = -1;
    qint64 codeID = 0;
    KLGedcomKind kind = KLGedcomKind::Other;
};

// What a cross-reference points to.
struct KLGedcomTarget {
    qint64 codeID = 0;
    KLGedcomKind kind = KLGedcomKind::Other;
};

// A record's lines, and the blocks of a record: a level-1 line with the
// lines under it.
using KLGedcomRecordLines = QList<KLGedcomLine>;

// The first pass over the lines of a file: the structure test, the records
// by kind with their identifiers, the cross-reference table, the software
// that wrote the file and the first place texts.
//
// A cross-reference maps to the identifier and the kind of the first record
// that defines it; a later record with the same cross-reference keeps a new
// identifier of its own, and both lines are logged. A level-0 record of a
// kind the import does not read is logged, but for the header, the
// submitter and the trailer.
class KLGedcomRecords
{
public:
    static constexpr int kPlaceExamples = 6;

    KLGedcomRecords() = default;
    // Identifiers come from newID, one per record, in file order. goOn,
    // when given, hears how many lines of how many are read, every
    // kLinesPerReport lines; false stops the pass (stopped()).
    KLGedcomRecords(const KLGedcomLines &lines, const std::function<qint64()> &newID, KLGedcomLog &log,
        const std::function<bool(qint32 done, qint32 total)> &goOn = {});
    static constexpr qint32 kLinesPerReport = 1024;

    // The first line is "0 HEAD", and a later line is "0 TRLR". The lines
    // after that trailer are not read: one log entry names them all.
    bool isValid() const { return m_valid; }
    // The position after the trailer: the lines that are read end there.
    qint32 end() const { return m_end; }
    // An identifier could not be drawn.
    bool idFailed() const { return m_idFailed; }
    // The pass was stopped before its end.
    bool stopped() const { return m_stopped; }
    const QList<KLGedcomRecordRef> &records(KLGedcomKind kind) const;
    qsizetype recordCount() const;
    // The target of a pointer; kind Other and identifier 0 when no record defines it.
    KLGedcomTarget target(const QString &pointer) const { return m_xrefs.value(pointer); }
    // The identifier of a pointer to a record of the kind; 0 (and a log entry
    // when the log is given) for a pointer to nothing or to another kind.
    qint64 idFor(const QString &pointer, KLGedcomKind kind, qint64 fileLine, KLGedcomLog *log) const;

    const QString &logiciel() const { return m_logiciel; }
    const QStringList &placeExamples() const { return m_placeExamples; }
    // The FORM of the header's PLAC: the jurisdictions of the file's place
    // texts, in order; empty when the header has none.
    const QString &placeForm() const { return m_placeForm; }

    // The record at a level-0 line: that line, then every line under it.
    // A line whose level jumps (deeper than one below the line before it) is
    // left out with the lines under it, and logged; so are invalid lines.
    KLGedcomRecordLines record(qint32 line, KLGedcomLog *log) const;
    // The blocks of a record (level-1 lines with the lines under them).
    static QList<KLGedcomRecordLines> blocks(const KLGedcomRecordLines &record, int level = 1);
    // The value of the line at `at`, with the CONC and CONT lines one level
    // under it: a CONC value joins as it is, a CONT value after a line break;
    // diacritics that begin a CONC value are composed with the letter before.
    static QString valueAt(const KLGedcomRecordLines &lines, qsizetype at = 0);
    static bool isContinuation(const KLGedcomLine &line);

    const KLGedcomLines &lines() const { return *m_lines; }

private:
    const KLGedcomLines *m_lines = nullptr;
    bool m_valid = false;
    qint32 m_end = 0;
    bool m_idFailed = false;
    bool m_stopped = false;
    QList<KLGedcomRecordRef> m_byKind[7];
    QHash<QString, KLGedcomTarget> m_xrefs;
    QString m_logiciel;
    QStringList m_placeExamples;
    QString m_placeForm;
};
