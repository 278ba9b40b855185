#pragma once

#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QSet>

#include <memory>
#include <vector>

class KLDatabase;
class KLExportKinloomPrefs;
class MyDocument;

// Who goes out of an export, settled once before any record is written.
//
// Scope 0 is the whole file, through the individual search with the filters
// of the individuals filter (3, 4, 5 and 9), which agree with
// KLIndividusAExporter::inclut(). Scopes 1 (ancestors), 2 (descendants)
// and 3 (both) go through the search's computed sets around the root
// (filters 100 and 101, on the export's connection): the generations are
// counted from the root (generation 1, a count of 0 or less has no limit),
// ancestors take `nbGenCollateraux` generations of their other
// descendants, and the spouses, then (when asked) the witnesses of their
// events and their linked persons are added; with scope 3 the descendants
// take their spouses only. The walks go through every person; the
// individuals filter then applies to each one found, the root included.
// The identifiers come out in increasing order, each once.
struct KLExportSelection {
    QList<qint64> individus;

    // Asked for every pointer of every record: a table of bits by
    // identifier when the identifiers are dense enough, else a set.
    bool contient(qint64 codeID) const
    {
        if (codeID <= 0)
            return false;
        if (!m_dense.empty())
            return quint64(codeID) < m_dense.size() && m_dense[size_t(codeID)];
        return m_exportes.contains(codeID);
    }
    // Makes what contient asks from the individuals.
    void indexe();

    static KLResult<KLExportSelection> choisir(MyDocument *document,
        const std::shared_ptr<KLDatabase> &connection, const KLExportKinloomPrefs &prefs, int scope,
        qint64 root);

private:
    std::vector<bool> m_dense;
    QSet<qint64> m_exportes;
};
