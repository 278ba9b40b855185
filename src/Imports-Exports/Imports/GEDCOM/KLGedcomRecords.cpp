// The records of a GEDCOM file: the first pass and the cutting into blocks.
#include "Imports-Exports/Imports/GEDCOM/KLGedcomRecords.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomDecoder.h"

namespace
{

// The match is exact, and HEAD, SUBM, SUBN and TRLR come out as Other too: the caller needs
// isFileRecord to tell them from the records it drops.
KLGedcomKind kindForType(const QString &type)
{
    if (type == QLatin1String("INDI"))
        return KLGedcomKind::Individual;
    if (type == QLatin1String("FAM"))
        return KLGedcomKind::Family;
    if (type == QLatin1String("SOUR"))
        return KLGedcomKind::Source;
    if (type == QLatin1String("REPO"))
        return KLGedcomKind::Repository;
    if (type == QLatin1String("NOTE"))
        return KLGedcomKind::Note;
    if (type == QLatin1String("OBJE"))
        return KLGedcomKind::Media;
    return KLGedcomKind::Other;
}

bool startsWith(QStringView line, const char *text)
{
    return line.startsWith(QLatin1String(text));
}

const char *const kLogUnder = "KLLOC_GEDCOM_LOG_UNDER_DROPPED";

// "0 TRLR", alone, followed by white space, or followed by a delimiter and
// a text, which is ignored (some programs write one).
bool isTrailer(QStringView line)
{
    // The order of the tests matters: at(6) is reached only when something follows the six
    // characters, so the index exists. "0 TRLR end" passes, "0 TRLRX" does not.
    return line.startsWith(QLatin1String("0 TRLR"))
        && (line.mid(6).trimmed().isEmpty() || line.at(6) == QLatin1Char(' '));
}

// Level-0 records that hold nothing the family file keeps.
bool isFileRecord(const QString &tag)
{
    return tag == QLatin1String("HEAD") || tag == QLatin1String("TRLR") || tag == QLatin1String("SUBM")
        || tag == QLatin1String("SUBN");
}

} // namespace

// Only the address of the lines is kept, so they must outlive this object and stay in place:
// record() decodes from them later. A first loop finds the trailer, a second goes once over the
// lines up to it.
KLGedcomRecords::KLGedcomRecords(const KLGedcomLines &lines, const std::function<qint64()> &newID,
    KLGedcomLog &log, const std::function<bool(qint32 done, qint32 total)> &goOn)
    : m_lines(&lines)
{
    // The file is read up to its first trailer; what follows it (a web page
    // saved after the file, a second file) is named in the log, not read.
    qint32 trailer = -1;
    if (lines.count() >= 2 && startsWith(lines.line(0), "0 HEAD")) {
        for (qint32 i = 1; i < lines.count() && trailer < 0; ++i) {
            if (isTrailer(lines.line(i)))
                trailer = i;
        }
    }
    // Without a trailer the pass ends here: no identifier is drawn, every list stays empty and
    // end() stays 0.
    m_valid = trailer > 0;
    if (!m_valid)
        return;
    m_end = trailer + 1;
    if (m_end < lines.count()) {
        const qint64 first = lines.fileLine(m_end);
        const qint64 last = lines.fileLine(lines.count() - 1);
        // The count comes from line numbers of the file, not from positions: first 120 and last
        // 122 give 3. It goes in twice, as the entry's text and as the number the dropped lines
        // are summed from.
        log << KLGedcomLogEntry { first, QStringLiteral("KLLOC_GEDCOM_LOG_AFTER_TRAILER"),
            QString::number(last - first + 1), last - first + 1 };
    }
    const qint32 count = m_end;
    QHash<QString, qint64> firstLine;
    bool dropping = false;
    bool inHeader = false;
    bool underHeaderPlace = false;
    for (qint32 i = 0; i < count; ++i) {
        if (goOn && i % kLinesPerReport == 0 && !goOn(i, count)) {
            m_stopped = true;
            m_valid = false;
            return;
        }
        const QStringView text = lines.line(i);
        if (startsWith(text, "0 ")) {
            // Only the very first line opens the header; any other level-0 line closes it.
            inHeader = i == 0;
            underHeaderPlace = false;
        } else if (inHeader && startsWith(text, "1 ")) {
            underHeaderPlace = lines.decode(i).tag == QLatin1String("PLAC");
        } else if (underHeaderPlace && startsWith(text, "2 FORM")) {
            // The prefix test is only a cheap filter that a longer tag would pass as well; the
            // decoded tag decides.
            if (const KLGedcomLine form = lines.decode(i); form.tag == QLatin1String("FORM"))
                m_placeForm = form.value.trimmed();
        }
        if (startsWith(text, "0 @")) {
            const KLGedcomLine line = lines.decode(i, &log);
            if (line.reference.isEmpty() || line.tag.isEmpty()) {
                dropping = true; // logged by the decoding, and so are the lines under it
                continue;
            }
            // Drawn before the cross-reference is looked up, so a duplicate gets an identifier of
            // its own, and so does a record of a kind that is not read. A failure leaves m_valid
            // true: the caller has to ask idFailed() as well.
            const qint64 codeID = newID();
            if (codeID < 1) {
                m_idFailed = true;
                return;
            }
            const KLGedcomKind kind = kindForType(line.tag);
            if (m_xrefs.contains(line.reference)) {
                // The first definition is logged again for each later one: three records under one
                // cross-reference give four entries.
                log << KLGedcomLogEntry { firstLine.value(line.reference),
                    QStringLiteral("KLLOC_GEDCOM_LOG_DUPLICATE_XREF"), line.reference };
                log << KLGedcomLogEntry { lines.fileLine(i),
                    QStringLiteral("KLLOC_GEDCOM_LOG_DUPLICATE_XREF"), line.reference };
            } else {
                // Records of kind Other enter the table too, so that idFor reports a pointer to a
                // submitter as the wrong kind and not as unknown.
                m_xrefs.insert(line.reference, KLGedcomTarget { codeID, kind });
                firstLine.insert(line.reference, lines.fileLine(i));
            }
            dropping = kind == KLGedcomKind::Other && !isFileRecord(line.tag);
            if (kind != KLGedcomKind::Other)
                m_byKind[int(kind)].append(KLGedcomRecordRef { i, codeID, kind });
            else if (dropping)
                log << KLGedcomLogEntry { lines.fileLine(i), QStringLiteral("KLLOC_GEDCOM_LOG_TAG_DROPPED"),
                    line.tag };
            continue;
        }
        // A level-0 line without a cross-reference draws no identifier and joins no list: even a
        // "0 INDI" is logged as dropped, with the lines under it.
        if (startsWith(text, "0 ")) {
            const KLGedcomLine line = lines.decode(i, &log);
            dropping = !line.tag.isEmpty() && !isFileRecord(line.tag);
            if (dropping)
                log << KLGedcomLogEntry { lines.fileLine(i), QStringLiteral("KLLOC_GEDCOM_LOG_TAG_DROPPED"),
                    line.tag };
            continue;
        }
        // This comes before the searches below, so a dropped record gives neither a software name
        // nor a place example.
        if (dropping) {
            // A line of a record that is not read: named on its own.
            const KLGedcomLine line = lines.decode(i, &log);
            if (line.isValid())
                log << KLGedcomLogEntry { lines.fileLine(i), QString::fromLatin1(kLogUnder), line.tag };
            continue;
        }
        // The first value that is not empty ends the search; an empty one leaves it open to the
        // next line of either form.
        if (m_logiciel.isEmpty() && (startsWith(text, "1 SOUR") || startsWith(text, "2 NAME"))) {
            m_logiciel = lines.decode(i).value;
            continue;
        }
        // A place under a FORM of its own is not split by the place order:
        // it shows nothing of it.
        if (m_placeExamples.size() < kPlaceExamples && startsWith(text, "2 PLAC ")
            && !(i + 1 < count && startsWith(lines.line(i + 1), "3 FORM"))) {
            const QString value = lines.decode(i).value;
            if (!value.isEmpty() && !m_placeExamples.contains(value))
                m_placeExamples << value;
        }
    }
}

// The kind is the index into m_byKind, whose seven lists match the seven kinds: a new kind needs a
// longer array. The list of Other stays empty.
const QList<KLGedcomRecordRef> &KLGedcomRecords::records(KLGedcomKind kind) const
{
    return m_byKind[int(kind)];
}

// Counts the records of the lists, duplicates included; those of kind Other are left out although
// they may hold identifiers.
qsizetype KLGedcomRecords::recordCount() const
{
    qsizetype total = 0;
    for (const auto &list : m_byKind)
        total += list.size();
    return total;
}

qint64 KLGedcomRecords::idFor(
    const QString &pointer, KLGedcomKind kind, qint64 fileLine, KLGedcomLog *log) const
{
    const auto found = m_xrefs.constFind(pointer);
    if (found == m_xrefs.constEnd()) {
        if (log)
            *log << KLGedcomLogEntry { fileLine, QStringLiteral("KLLOC_GEDCOM_LOG_UNKNOWN_XREF"), pointer };
        return 0;
    }
    // The kind of the first definition counts: when @X1@ is a person first and a source later,
    // asking for the source gives 0.
    if (found->kind != kind) {
        if (log)
            *log << KLGedcomLogEntry { fileLine, QStringLiteral("KLLOC_GEDCOM_LOG_WRONG_KIND"), pointer };
        return 0;
    }
    return found->codeID;
}

// The line may be of any level: the result ends before the next line that is not deeper than it,
// or at the trailer's end. logLine relies on this to name what lies under a dropped line.
KLGedcomRecordLines KLGedcomRecords::record(qint32 line, KLGedcomLog *log) const
{
    KLGedcomRecordLines result;
    const KLGedcomLine head = m_lines->decode(line, log);
    if (!head.isValid())
        return result;
    result << head;
    // The level of the last line kept, not of the last line seen: skipped lines leave it alone, so
    // that no kept line hangs under one that is missing.
    int previous = head.level;
    for (qint32 i = line + 1; i < m_end; ++i) {
        KLGedcomLine next = m_lines->decode(i, log);
        if (next.level < 0)
            continue; // logged by the decoding
        if (next.level <= head.level)
            break;
        // After a kept level 1, a level 3 is a jump; the loop below then skips on until a line of
        // level 2 or less.
        if (next.level > previous + 1) {
            if (log)
                *log << KLGedcomLogEntry { m_lines->fileLine(i),
                    QStringLiteral("KLLOC_GEDCOM_LOG_LEVEL_JUMP"), QString::number(next.level) };
            // The lines under it go with it, each named in the log.
            while (i + 1 < m_end) {
                // Looks one line ahead without moving i, so the line that ends the skipping is
                // still handled by the outer loop. An invalid line, of negative level, does not
                // end it.
                const KLGedcomLine under = m_lines->decode(i + 1, log);
                if (under.level >= 0 && under.level <= previous + 1)
                    break;
                ++i;
                if (log && under.isValid())
                    *log << KLGedcomLogEntry { m_lines->fileLine(i), QString::fromLatin1(kLogUnder),
                        under.tag };
            }
            continue;
        }
        if (next.tag.isEmpty())
            continue; // logged by the decoding
        previous = next.level;
        result << std::move(next);
    }
    return result;
}

// "0 INDI", "1 BIRT", "2 DATE", "1 DEAT" give two blocks at level 1: BIRT with its DATE, and DEAT
// alone. Lines above the level, and deeper ones before the first block, go into none.
QList<KLGedcomRecordLines> KLGedcomRecords::blocks(const KLGedcomRecordLines &record, int level)
{
    QList<KLGedcomRecordLines> result;
    for (const KLGedcomLine &line : record) {
        if (line.level == level)
            result.append(KLGedcomRecordLines { line });
        else if (line.level > level && !result.isEmpty())
            result.last().append(line);
    }
    return result;
}

bool KLGedcomRecords::isContinuation(const KLGedcomLine &line)
{
    return line.tag == QLatin1String("CONC") || line.tag == QLatin1String("CONT");
}

// `at` must be a position in the list. "ab" with CONC "cd" and CONT "ef" under it gives "abcd", a
// line break, then "ef".
QString KLGedcomRecords::valueAt(const KLGedcomRecordLines &lines, qsizetype at)
{
    const KLGedcomLine &line = lines.at(at);
    QString value = line.value;
    bool compose = false;
    for (qsizetype k = at + 1; k < lines.size() && lines.at(k).level > line.level; ++k) {
        const KLGedcomLine &next = lines.at(k);
        // A deeper line belongs to a child, whose own continuations must not join this value.
        if (next.level != line.level + 1)
            continue;
        if (next.tag == QLatin1String("CONC")) {
            // A CONC value that begins with a diacritic goes on the letter
            // that ends the line before: composed once joined, as a letter
            // of one line is by the decoder.
            compose = compose || (!next.value.isEmpty() && next.value.front().isMark());
            value += next.value;
        } else if (next.tag == QLatin1String("CONT")) {
            value += QLatin1Char('\n') + next.value;
        }
    }
    return compose ? KLGedcomDecoder::composed(value) : value;
}
