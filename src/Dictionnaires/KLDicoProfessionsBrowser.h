#pragma once

#include "Dictionnaires/KLDictionaryBrowser.h"

// The profession dictionary: entries of "Professions" searched by their
// folded wording. Removing an entry takes its links to persons with it
// (their texts keep the word); replacing one deletes it and rewrites the
// persons' texts with the target's wording.
class KLDicoProfessionsBrowser : public KLPagedDictionaryBrowser
{
    Q_OBJECT
public:
    explicit KLDicoProfessionsBrowser(MyDocument *document, QObject *parent = nullptr);

    qint64 codeIDWithSameForm(const QString &text) const override;
    // The icon columns, then the wording under its title.
    QList<KLDictionaryColumn> columns() const override;

    // The file's professions with their bearers' counts, the most borne
    // first, at most `limit` (the word cloud).
    QList<QPair<QString, qint64>> professionsByBearers(int limit) const;

protected:
    KLResult<void> deleteEntry(qint64 codeID) override;
    KLResult<void> replaceUses(qint64 oldID, qint64 newID) override;
    KLDictionaryEntry entryFromRow(const KLDictionaryPageRow &row) const override;
};
