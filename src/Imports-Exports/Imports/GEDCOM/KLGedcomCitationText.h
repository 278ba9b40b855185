#pragma once

#include <QList>
#include <QString>

// The text of a citation read from a GEDCOM file, and read back by the
// export. A citation row holds one text: what the file says of the citation
// beyond its source (its page, the date and text of its data, its quality,
// its notes) is joined there in file order, each part on a line of its own
// that begins with the part's tag ("DATE: 4 MAR 1802", "QUAY: 2"), but for
// a page that comes first, which stands alone as a citation typed by hand
// does. A line that begins with no tag goes on with the part before it.
namespace KLGedcomCitationText
{

struct Part {
    // "PAGE", "DATE" (of the data), "TEXT" (of the data), "QUAY" or "NOTE".
    QString tag;
    QString text;

    bool operator==(const Part &other) const = default;
};

QString join(const QList<Part> &parts);
QList<Part> split(const QString &citation);

} // namespace KLGedcomCitationText
