// What a GEDCOM file says that the family file has no field for: kept as
// lines of its owner's note, each naming its tag ("EDUC: Harvard, 1901,
// Boston"), so that nothing the file says is lost.
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomTags.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"

bool KLImportGedcom::isPlain(const Lines &block)
{
    for (qsizetype k = 1; k < block.size(); ++k) {
        if (!KLGedcomRecords::isContinuation(block.at(k)) || block.at(k).level != block.first().level + 1)
            return false;
    }
    return true;
}

bool KLImportGedcom::fitsUserField(const Lines &block, const KLIndividu &fiche)
{
    const QString tag
        = block.first().tag == QLatin1String("RIN") ? QStringLiteral("IDNO") : block.first().tag;
    if (!KLGedcomTags::individualAttributTags().contains(tag) || !isPlain(block)
        || KLGedcomRecords::valueAt(block).isEmpty())
        return false;
    const int field = userFieldForTag(tag);
    if (field < 0 || field >= KLIndividu::kNombreChamps)
        return false;
    // A second value of the tag would replace the first; identifiers join.
    return fiche.champ(field).isEmpty() || tag == QLatin1String("IDNO");
}

int KLImportGedcom::userFieldForTag(const QString &tag)
{
    if (const auto known = m_userFieldForTag.constFind(tag); known != m_userFieldForTag.cend())
        return *known;
    const int field = KLRequeteAdresses(m_document).numChampUtilisateurForTag(tag);
    m_userFieldForTag.insert(tag, field);
    return field;
}

QString KLImportGedcom::keptLine(const Lines &block, QList<const KLGedcomLine *> *left)
{
    const KLGedcomLine &head = block.first();
    QStringList parts;
    if (const QString value = KLGedcomRecords::valueAt(block); !value.isEmpty())
        parts << value;
    // The date and the place as the file writes them; any other line with
    // its tag. A citation, a pointer (which means nothing outside the file)
    // and the lines further down (a place's coordinates) are left to the
    // caller.
    int below = -1;
    for (qsizetype k = 1; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        if (below >= 0 && line.level > below)
            continue;
        below = -1;
        if (KLGedcomRecords::isContinuation(line) && line.level <= head.level + 2)
            continue;
        if (line.level != head.level + 1 || line.valueIsPointer() || line.tag == QLatin1String("SOUR")) {
            if (left)
                *left << &line;
            below = line.level;
            continue;
        }
        const QString value = KLGedcomRecords::valueAt(block, k);
        if (line.tag == QLatin1String("DATE") || line.tag == QLatin1String("PLAC"))
            parts << value;
        else
            parts << (value.isEmpty() ? line.tag : line.tag + QLatin1Char(' ') + value);
        parts.removeAll(QString());
    }
    return head.tag + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

void KLImportGedcom::keepInNote(const Lines &block, QStringList &kept, std::deque<Lines> *citations)
{
    QList<const KLGedcomLine *> left;
    kept << keptLine(block, &left);
    logLine(block.first(), "KLLOC_GEDCOM_LOG_KEPT_IN_NOTE", block.first().tag);
    // Its citations are its owner's.
    const int level = block.first().level + 1;
    if (citations) {
        for (const Lines &sub : KLGedcomRecords::blocks(block, level)) {
            if (sub.first().tag == QLatin1String("SOUR"))
                citations->push_back(sub);
        }
    }
    for (const KLGedcomLine *line : std::as_const(left)) {
        if (!citations || line->tag != QLatin1String("SOUR") || line->level != level)
            logLine(*line, "KLLOC_GEDCOM_LOG_TAG_DROPPED", line->tag);
    }
}

bool KLImportGedcom::appendKept(const QStringList &kept, KLNote &note)
{
    if (kept.isEmpty())
        return true;
    const QString text = kept.join(QLatin1Char('\n'));
    if (note.note().isEmpty()) {
        note.setNote(text);
        return true;
    }
    KLNote more(m_document, note.typeNote());
    more.setNote(text);
    return check(note.appendNote(more));
}

void KLImportGedcom::keepCitedInNote(
    const Lines &block, QStringList &kept, std::deque<Lines> &citations, QList<const Lines *> &later)
{
    const size_t before = citations.size();
    keepInNote(block, kept, &citations);
    // A deque keeps its elements where they are as it grows.
    for (size_t k = before; k < citations.size(); ++k)
        later << &citations.at(k);
}
