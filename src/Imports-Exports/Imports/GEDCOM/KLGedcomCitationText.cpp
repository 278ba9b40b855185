/*
 * Joins citation parts into one text and splits such a text back into parts. Both directions rely
 * on the same test of a line's first characters, so the tags and the separator must stay common to
 * both.
 */
#include "Imports-Exports/Imports/GEDCOM/KLGedcomCitationText.h"

#include <QStringList>

namespace
{

const QString kSeparator = QStringLiteral(": ");

bool isPartTag(QStringView tag)
{
    return tag == u"PAGE" || tag == u"DATE" || tag == u"TEXT" || tag == u"QUAY" || tag == u"NOTE";
}

// The tag a line of a citation text begins with, empty for none.
QString partTag(const QString &line)
{
    // All five tags have four characters: "DATE: 1802" gives DATE, "DATES: 1802" gives none.
    const QStringView tag = QStringView(line).left(4);
    return tag.size() == 4 && isPartTag(tag) && QStringView(line).mid(4).startsWith(kSeparator)
        ? tag.toString()
        : QString();
}

} // namespace

QString KLGedcomCitationText::join(const QList<Part> &parts)
{
    QStringList lines;
    for (const Part &part : parts) {
        // A first page whose text looks tagged, such as "NOTE: 12", is written "PAGE: NOTE: 12";
        // left bare, split() would take it for a note.
        if (lines.isEmpty() && part.tag == QLatin1String("PAGE") && partTag(part.text).isEmpty())
            lines << part.text;
        else
            lines << part.tag + kSeparator + part.text;
    }
    return lines.join(QLatin1Char('\n'));
}

QList<KLGedcomCitationText::Part> KLGedcomCitationText::split(const QString &citation)
{
    QList<Part> parts;
    // Splitting an empty string yields one empty line, which would become an empty PAGE part.
    if (citation.isEmpty())
        return parts;
    const QStringList lines = citation.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString tag = partTag(line);
        if (!tag.isEmpty())
            parts << Part { tag, line.mid(tag.size() + kSeparator.size()) };
        else if (parts.isEmpty())
            parts << Part { QStringLiteral("PAGE"), line };
        else
            parts.last().text += QLatin1Char('\n') + line;
    }
    return parts;
}
