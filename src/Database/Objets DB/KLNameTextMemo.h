#pragma once

#include <QHash>
#include <QString>

#include <utility>

class MyDocument;

// While one lives on a thread, the surname texts of surname records and the
// display forms of first-name words that persons' name texts look up are
// kept on that thread and given again, without reading the dictionaries
// afresh: for a reader that names many persons over a short span in which
// neither the dictionaries nor the name settings change (one summary page,
// read in one snapshot). Scopes nest; the innermost answers.
class KLNameTextMemo
{
public:
    KLNameTextMemo();
    ~KLNameTextMemo();
    KLNameTextMemo(const KLNameTextMemo &) = delete;
    KLNameTextMemo &operator=(const KLNameTextMemo &) = delete;

    // The scope of the calling thread, or none.
    static KLNameTextMemo *current();

    // Surname texts by file and surname record, display forms of first-name
    // words by file and word.
    QHash<std::pair<const MyDocument *, qint64>, QString> surnames;
    QHash<std::pair<const MyDocument *, QString>, QString> firstNames;

private:
    KLNameTextMemo *m_outer;
};
