#pragma once

#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QSet>

#include <memory>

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
    QSet<qint64> exportes;

    bool contient(qint64 codeID) const { return codeID > 0 && exportes.contains(codeID); }

    static KLResult<KLExportSelection> choisir(MyDocument *document,
        const std::shared_ptr<KLDatabase> &connection, const KLExportKinloomPrefs &prefs, int scope,
        qint64 root);
};
