/*
 * Joins two string lists, using a hash set of keys to find repeats.
 */
#include "Outils/Categories/KLArrayCat.h"

namespace KLArrayCat
{

QStringList joinStringArraysWithNoDoublon(
    const QStringList &first, const QStringList &second, bool caseSensitive)
{
    QStringList result = first;
    QSet<QString> known;
    for (const QString &entry : first)
        known.insert(caseSensitive ? entry : entry.toUpper());
    // Without case, ("Paul") joined with ("PAUL", "Anne", "ANNE") gives ("Paul", "Anne", "ANNE"),
    // because only the first list supplies keys.
    for (const QString &entry : second) {
        if (caseSensitive) {
            if (known.contains(entry))
                continue;
            known.insert(entry);
        } else if (known.contains(entry.toUpper())) {
            continue;
        }
        result.append(entry);
    }
    return result;
}

} // namespace KLArrayCat
