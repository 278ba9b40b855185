#pragma once

#include <QList>
#include <QString>

// One entry of the log that a GEDCOM import returns: a line of the file (1
// for the first, 0 for the whole file), the localisation key of the reason
// and the text the reason names (a tag, a cross-reference, a character set).
struct KLGedcomLogEntry {
    qint64 line = 0;
    QString key;
    QString argument;

    // The reason in the user's language.
    QString text() const;
    bool operator==(const KLGedcomLogEntry &other) const = default;
};

using KLGedcomLog = QList<KLGedcomLogEntry>;
