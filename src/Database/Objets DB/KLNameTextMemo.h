#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <utility>

class MyDocument;

// While one lives on a thread, the surname texts of surname records, the
// display forms of first-name words, the usual first names of persons and
// the texts of first-name records that persons' name texts look up, the
// root person and the Sosa numbers that their numbers look up, and the
// relatives that the headings of relatives' events look up, are kept on
// that thread and given again, without reading the file afresh: for a
// reader that names many persons over a short span in which neither the
// file nor the name settings change (one summary page or one printed card,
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
    // Usual first-name records by file and person (0: none); the display
    // texts of first-name records by file and record (none: not stored).
    QHash<std::pair<const MyDocument *, qint64>, qint64> usualFirstNames;
    QHash<std::pair<const MyDocument *, qint64>, std::optional<QString>> firstNameRecords;
    // The root person of each file, and Sosa numbers by file and person.
    QHash<const MyDocument *, qint64> roots;
    QHash<std::pair<const MyDocument *, qint64>, QVariantMap> sosaNumbers;
    // The children, siblings and spouses of persons, by file and person.
    QHash<std::pair<const MyDocument *, qint64>, QList<qint64>> childrenOf;
    QHash<std::pair<const MyDocument *, qint64>, QList<qint64>> siblingsOf;
    QHash<std::pair<const MyDocument *, qint64>, QList<qint64>> spousesOf;

private:
    KLNameTextMemo *m_outer;
};
