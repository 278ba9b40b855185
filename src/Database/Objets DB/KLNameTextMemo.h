#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <array>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>

class MyDocument;

// While one lives on a thread, the surname texts of surname records, the
// display forms of first-name words, the usual first names of persons and
// the texts of first-name records that persons' name texts look up, and the
// Sosa numbers that their numbers look up, are kept on that thread and given
// again, without reading the file afresh: for a reader that names many
// persons over a short span in which neither the file nor the name settings
// change (one summary page or one printed card, read in one snapshot).
// Scopes nest; the innermost answers.
//
// The scope also keeps whole records read while it lives (events, persons,
// surnames, places, sources, citations), the citations of their owners, the
// notes of owners and the first events of the main types of persons, read one
// at a time or many in one statement, and the identifiers that lookups of
// relatives and main events give (see Lookup), so that a record or a list
// a reader asks for again is not read again. What it keeps of a file is
// dropped as soon as the file's connection has written anything since: a
// reader that writes (a repair) never reads back a record of before.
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
    // Sosa numbers by file and person.
    QHash<std::pair<const MyDocument *, qint64>, QVariantMap> sosaNumbers;

    // --- Records ------------------------------------------------------------------------
    // The record of the kind the current scope has kept, or none (no scope,
    // not read yet, or the file written since); a copy of it is the record
    // as it was read.
    template <typename Record> static const Record *knownRecord(const MyDocument *document, qint64 codeID)
    {
        KLNameTextMemo *memo = current();
        if (!memo || !memo->freshFor(document))
            return nullptr;
        const auto found = memo->m_records.find(RecordKey { typeid(Record).hash_code(), document, codeID });
        return found == memo->m_records.end() ? nullptr : static_cast<const Record *>(found->second.get());
    }
    // Keeps a copy of a record just read, for the current scope (if any).
    template <typename Record> static void keepRecord(const Record &record)
    {
        KLNameTextMemo *memo = current();
        if (!memo || !memo->freshFor(record.mainDocument()))
            return;
        memo->m_records[RecordKey { typeid(Record).hash_code(), record.mainDocument(), record.codeID() }]
            = std::make_shared<const Record>(record);
    }
    // The identifiers of the citations of an owner (in their stored order),
    // and the first note of an owner (0: none), as kept.
    static std::optional<QList<qint64>> knownCitations(const MyDocument *document, qint64 owner);
    static void keepCitations(const MyDocument *document, qint64 owner, const QList<qint64> &citations);
    static std::optional<qint64> knownNote(const MyDocument *document, qint64 owner);
    static void keepNote(const MyDocument *document, qint64 owner, qint64 note);
    // The first event of each main type of a person (birth, baptism, death,
    // burial, in that order; 0 for none), as kept.
    using MainTypeEvents = std::array<qint64, 4>;
    static std::optional<MainTypeEvents> knownMainTypeEvents(const MyDocument *document, qint64 person);
    static void keepMainTypeEvents(const MyDocument *document, qint64 person, const MainTypeEvents &events);

    // --- Lookups ------------------------------------------------------------------------
    // The identifiers a lookup of the file gives for a key (a record, or a
    // pair of records), with whether they follow an order the user stored.
    enum class Lookup : quint8 {
        Children, // a person's children, as read
        Siblings, // a person's brothers and sisters, as read
        Spouses, // a person's spouses, as read
        OrderedChildren, // a person's children, in their stored order
        OrderedUnions, // a person's unions with a spouse, in their stored order
        CoupleChildren, // the children of a father and a mother
        OrderedCoupleChildren, // the same in their stored order
        OrderedSiblings, // the children of either of a father and a mother, in their stored order
        SingleParentUnion, // a person's union without a spouse (0: none)
        MainBirth, // the event that stands for a person's birth (0: none)
        MainDeath, // the event that stands for a person's death (0: none)
        MainMarriage, // the event that stands for a union's marriage (0: none)
        OwnerEvents, // the events of an owner of a kind, by date
        MediaOwners, // the records with media links, ascending (key 0)
        StoredOrder, // a stored sequence of children (key 0) or unions (key 1), in its order
    };
    struct KeptIds {
        QList<qint64> ids;
        bool userOrder = false;
    };
    static std::optional<KeptIds> knownIds(
        Lookup lookup, const MyDocument *document, qint64 key, qint64 other = 0);
    static void keepIds(
        Lookup lookup, const MyDocument *document, qint64 key, qint64 other, const KeptIds &ids);
    // What the lookup gave while the current scope lives, or what read
    // gives (kept for the scope, when one lives).
    template <typename Read>
    static KeptIds lookedUp(Lookup lookup, const MyDocument *document, qint64 key, qint64 other, Read read)
    {
        if (!current())
            return read();
        if (std::optional<KeptIds> known = knownIds(lookup, document, key, other))
            return *std::move(known);
        KeptIds ids = read();
        keepIds(lookup, document, key, other, ids);
        return ids;
    }
    // The same for a lookup of one identifier.
    template <typename Read>
    static qint64 lookedUpId(Lookup lookup, const MyDocument *document, qint64 key, Read read)
    {
        const KeptIds ids = lookedUp(lookup, document, key, 0, [&] { return KeptIds { { read() }, false }; });
        return ids.ids.value(0);
    }

private:
    // Whether what is kept of the file is still current; drops it otherwise.
    bool freshFor(const MyDocument *document);

    struct RecordKey {
        size_t kind;
        const MyDocument *document;
        qint64 codeID;
        bool operator==(const RecordKey &) const = default;
    };
    struct RecordKeyHash {
        size_t operator()(const RecordKey &key) const noexcept
        {
            return qHashMulti(0, key.kind, key.document, key.codeID);
        }
    };

    struct LookupKey {
        Lookup lookup;
        const MyDocument *document;
        qint64 key;
        qint64 other;
        bool operator==(const LookupKey &) const = default;
    };
    struct LookupKeyHash {
        size_t operator()(const LookupKey &key) const noexcept
        {
            return qHashMulti(0, quint8(key.lookup), key.document, key.key, key.other);
        }
    };

    KLNameTextMemo *m_outer;
    std::unordered_map<LookupKey, KeptIds, LookupKeyHash> m_lookups;
    std::unordered_map<RecordKey, std::shared_ptr<const void>, RecordKeyHash> m_records;
    QHash<std::pair<const MyDocument *, qint64>, QList<qint64>> m_citations;
    QHash<std::pair<const MyDocument *, qint64>, qint64> m_notes;
    QHash<std::pair<const MyDocument *, qint64>, MainTypeEvents> m_mainTypeEvents;
    // The connection's count of changed rows when the file's records began
    // to be kept.
    QHash<const MyDocument *, qint64> m_changes;
};
