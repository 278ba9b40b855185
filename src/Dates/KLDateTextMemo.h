#pragma once

#include <QHash>
#include <QString>

#include <utility>

// While one lives on a thread, KLDate::dateTextFromGedcom keeps the texts it
// gives on that thread and gives them again for the same arguments, without
// reading the phrase afresh: for a reader that shows the same dates many
// times over a short span in which neither the language nor the date
// settings change (one summary page). Scopes nest; the innermost answers.
class KLDateTextMemo
{
public:
    KLDateTextMemo();
    ~KLDateTextMemo();
    KLDateTextMemo(const KLDateTextMemo &) = delete;
    KLDateTextMemo &operator=(const KLDateTextMemo &) = delete;

    // The scope of the calling thread, or none.
    static KLDateTextMemo *current();

    // The texts by phrase and by format and options.
    QHash<std::pair<QString, int>, QString> texts;

private:
    KLDateTextMemo *m_outer;
};
