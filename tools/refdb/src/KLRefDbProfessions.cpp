/*
 * Turns a two-column table of French and English profession names into numbered rows, one per
 * language. The entries are sorted first, so numbering and the choice among duplicates do not
 * depend on the order of the file. Each entry needs at least two cells.
 */
#include "KLRefDbProfessions.h"

#include "KLRefDbText.h"

#include "Outils/Categories/KLStringCat.h"

#include <QSet>

#include <algorithm>

bool KLRefDbProfessions::load(const QString &path, QList<KLRefDbProfession> *rows, QString *error)
{
    QList<QStringList> table;
    if (!KLRefDbText::readTable(path, 2, &table, error))
        return false;
    *rows = fromTable(table);
    return true;
}

QList<KLRefDbProfession> KLRefDbProfessions::fromTable(const QList<QStringList> &table)
{
    QList<QStringList> entries = table;
    std::sort(entries.begin(), entries.end(), [](const QStringList &a, const QStringList &b) {
        const QString keyA = KLStringCat::upperCaseNoDiacritic(a.at(0));
        const QString keyB = KLStringCat::upperCaseNoDiacritic(b.at(0));
        // Names with equal keys fall back to comparing the whole entry, which fixes their order.
        return keyA != keyB ? keyA < keyB : a < b;
    });
    QList<KLRefDbProfession> rows;
    QSet<QString> keysFR, keysEN;
    qint64 ind = 0;
    for (const QStringList &entry : entries) {
        const QString french = entry.at(0), english = entry.at(1);
        if (french.isEmpty())
            continue;
        // Both languages of an entry share this number. It advances even if the French name is a
        // repeat: after "Boulanger/Baker" as 1, "Boulanger/Bread maker" adds only an English row,
        // numbered 2.
        ++ind;
        if (!keysFR.contains(KLStringCat::upperCaseNoDiacritic(french))) {
            keysFR.insert(KLStringCat::upperCaseNoDiacritic(french));
            rows.append({ ind, QStringLiteral("fr"), french });
        }
        if (!english.isEmpty() && !keysEN.contains(KLStringCat::upperCaseNoDiacritic(english))) {
            keysEN.insert(KLStringCat::upperCaseNoDiacritic(english));
            rows.append({ ind, QStringLiteral("en"), english });
        }
    }
    return rows;
}
