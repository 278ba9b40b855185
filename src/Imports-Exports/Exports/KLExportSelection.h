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
// and 3 (both) walk the parent links around the root in memory: the
// generations are counted from the root (generation 1), ancestors take
// `nbGenCollateraux` generations of their other descendants, and the
// spouses, then (when asked) the witnesses of their events and their linked
// persons are added; the individuals filter then applies to every one, the
// root included. The identifiers come out in increasing order, each once.
struct KLExportSelection {
    QList<qint64> individus;
    QSet<qint64> exportes;

    bool contient(qint64 codeID) const { return codeID > 0 && exportes.contains(codeID); }

    static KLResult<KLExportSelection> choisir(MyDocument *document,
        const std::shared_ptr<KLDatabase> &connection, const KLExportKinloomPrefs &prefs, int scope,
        qint64 root);
};
