/*
 * Lets a reader reuse what the calling thread's current scope has already read from a file. Each
 * pair of functions works the same way: the known one gives a kept value or nothing, and on
 * nothing the caller reads the file and hands the result to the keep one. Both go through freshFor
 * first, which drops the document's entries when its connection has written since. With no scope
 * or no open connection, nothing is kept and nothing is found.
 */
#include "Database/Objets DB/KLNameTextMemo.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "MainDocument/MyDocument.h"

namespace
{

// What a table of the memo keeps for the key, if anything.
template <typename Table>
std::optional<typename Table::mapped_type> keptIn(const Table &table, const typename Table::key_type &key)
{
    // A hit is returned as a copy. An empty result means "not kept", which differs from a kept 0
    // or a kept empty list: those are answers, and need no new read.
    const auto found = table.constFind(key);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace

// False only without a document or connection. After dropping stale entries it still returns true,
// as the tables can then be used again: with a count of 40 kept and 42 now, the entries go, 42 is
// stored and the lookup that follows finds nothing.
bool KLNameTextMemo::freshFor(const MyDocument *document)
{
    if (!document || !document->connection())
        return false;
    const qint64 changes = document->connection()->totalChanges();
    const auto known = m_changes.constFind(document);
    // No entry can exist yet for a document seen for the first time, since the tables cleared
    // below are reached only after this check.
    if (known == m_changes.constEnd()) {
        m_changes.insert(document, changes);
        return true;
    }
    if (*known == changes)
        return true;
    // The file was written: nothing read of it before is kept.
    std::erase_if(m_records, [document](const auto &entry) { return entry.first.document == document; });
    // A new table keyed by document needs its own line here, or it would go on answering with
    // values from before the write.
    m_citations.removeIf([document](const auto &entry) { return entry.key().first == document; });
    m_notes.removeIf([document](const auto &entry) { return entry.key().first == document; });
    m_mainTypeEvents.removeIf([document](const auto &entry) { return entry.key().first == document; });
    std::erase_if(m_lookups, [document](const auto &entry) { return entry.first.document == document; });
    // Without the new count, each later call would drop the entries again.
    m_changes.insert(document, changes);
    return true;
}

std::optional<QList<qint64>> KLNameTextMemo::knownCitations(const MyDocument *document, qint64 owner)
{
    KLNameTextMemo *memo = current();
    if (!memo || !memo->freshFor(document))
        return std::nullopt;
    return keptIn(memo->m_citations, { document, owner });
}

// The list must come from a read with no write in between: freshFor adopts the present count, so
// an older list would then pass for current.
void KLNameTextMemo::keepCitations(const MyDocument *document, qint64 owner, const QList<qint64> &citations)
{
    if (KLNameTextMemo *memo = current(); memo && memo->freshFor(document))
        memo->m_citations.insert({ document, owner }, citations);
}

std::optional<qint64> KLNameTextMemo::knownNote(const MyDocument *document, qint64 owner)
{
    KLNameTextMemo *memo = current();
    if (!memo || !memo->freshFor(document))
        return std::nullopt;
    return keptIn(memo->m_notes, { document, owner });
}

void KLNameTextMemo::keepNote(const MyDocument *document, qint64 owner, qint64 note)
{
    if (KLNameTextMemo *memo = current(); memo && memo->freshFor(document))
        memo->m_notes.insert({ document, owner }, note);
}

std::optional<KLNameTextMemo::MainTypeEvents> KLNameTextMemo::knownMainTypeEvents(
    const MyDocument *document, qint64 person)
{
    KLNameTextMemo *memo = current();
    if (!memo || !memo->freshFor(document))
        return std::nullopt;
    return keptIn(memo->m_mainTypeEvents, { document, person });
}

void KLNameTextMemo::keepMainTypeEvents(
    const MyDocument *document, qint64 person, const MainTypeEvents &events)
{
    if (KLNameTextMemo *memo = current(); memo && memo->freshFor(document))
        memo->m_mainTypeEvents.insert({ document, person }, events);
}

std::optional<KLNameTextMemo::KeptIds> KLNameTextMemo::knownIds(
    Lookup lookup, const MyDocument *document, qint64 key, qint64 other)
{
    KLNameTextMemo *memo = current();
    if (!memo || !memo->freshFor(document))
        return std::nullopt;
    // All four parts must match, so callers pass the same other value when keeping and when
    // asking; 0 is a value like the rest.
    const auto found = memo->m_lookups.find(LookupKey { lookup, document, key, other });
    if (found == memo->m_lookups.end())
        return std::nullopt;
    return found->second;
}

void KLNameTextMemo::keepIds(
    Lookup lookup, const MyDocument *document, qint64 key, qint64 other, const KeptIds &ids)
{
    if (KLNameTextMemo *memo = current(); memo && memo->freshFor(document))
        memo->m_lookups[LookupKey { lookup, document, key, other }] = ids;
}
