/*
 * Writes repositories as prefixed lines and reads them back: part and read carry the notes, naming
 * and takeNaming leave them out. Both readers go through readLines, which takes all the lines or
 * none, so a text with a foreign line gives no repositories. A change to a prefix or to the order
 * of writing must be matched there.
 */
#include "Imports-Exports/Imports/GEDCOM/KLGedcomRepositoryLines.h"

namespace
{

const QString kRepo = QStringLiteral("REPO: ");
const QString kCaln = QStringLiteral("CALN: ");
// The line that sets the naming lines apart from the note's own text.
const QString kNamingSeparator = QStringLiteral("\n\n---\n\n");

// The repositories of the lines; none when a line is not one of theirs.
QList<KLGedcomRepositoryLines::Repository> readLines(const QStringList &lines, bool withNotes)
{
    using KLGedcomRepositoryLines::kNotePrefix;
    QList<KLGedcomRepositoryLines::Repository> found;
    bool inNote = false;
    for (const QString &line : lines) {
        if (line.startsWith(kRepo)) {
            found.append({ line.mid(kRepo.size()), {}, {} });
            inNote = false;
        } else if (found.isEmpty()) {
            // Also the way out for an empty text, which splits into one empty line.
            return {};
        } else if (line.startsWith(kCaln) && !inNote && found.last().cote.isEmpty()) {
            // A call number counts once and only before the first note; inside a note the same
            // line is note text.
            found.last().cote = line.mid(kCaln.size());
        } else if (withNotes && line.startsWith(kNotePrefix)) {
            found.last().notes << line.mid(kNotePrefix.size());
            inNote = true;
        } else if (inNote) {
            // A note of several lines.
            found.last().notes.last() += QLatin1Char('\n') + line;
        } else {
            // One foreign line discards what was found so far.
            return {};
        }
    }
    return found;
}

} // namespace

const QString KLGedcomRepositoryLines::kNotePrefix = QStringLiteral("REPO NOTE: ");

QString KLGedcomRepositoryLines::part(const QList<Repository> &repositories)
{
    QStringList lines;
    for (const Repository &r : repositories) {
        lines << kRepo + r.name;
        if (!r.cote.isEmpty())
            lines << kCaln + r.cote;
        for (const QString &note : r.notes)
            lines << kNotePrefix + note;
    }
    return lines.join(QLatin1Char('\n'));
}

QList<KLGedcomRepositoryLines::Repository> KLGedcomRepositoryLines::read(const QString &part)
{
    return readLines(part.split(QLatin1Char('\n')), true);
}

QString KLGedcomRepositoryLines::naming(const QList<Repository> &repositories)
{
    // The notes must go: takeNaming reads without them and would refuse a text holding a note
    // line.
    QList<Repository> bare;
    for (const Repository &r : repositories)
        bare.append({ r.name, r.cote, {} });
    return part(bare);
}

QList<KLGedcomRepositoryLines::Repository> KLGedcomRepositoryLines::takeNaming(QString &text)
{
    // The naming lines follow the last "---" line, or are the whole text.
    const qsizetype at = text.lastIndexOf(kNamingSeparator);
    // For "abc", the separator and "REPO: X", at is 3 and from is 10; the text is cut back to
    // "abc". When nothing is read, it stays as it was.
    const qsizetype from = at < 0 ? 0 : at + kNamingSeparator.size();
    const QList<Repository> found = readLines(text.mid(from).split(QLatin1Char('\n')), false);
    if (!found.isEmpty())
        text.truncate(at < 0 ? 0 : at);
    return found;
}
