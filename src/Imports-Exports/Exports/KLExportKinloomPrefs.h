#pragma once

#include <QPointer>
#include <QString>

class MyDocument;

// The options of one export run: which individuals go out (scope,
// generations, filters), what goes with them (witnesses, person links,
// notes, sources, minor events, media, addresses, private data) and how
// confidential individuals are masked. A plain value: the export that reads
// a field gives it its effect. Filled on the calling thread before the run,
// only read afterwards.
class KLExportKinloomPrefs
{
public:
    KLExportKinloomPrefs() = default;

    // The settings of each export, read from one table of keys: the
    // selection export ("ExpKin…", its individuals filter included), the
    // GEDCOM export ("ExpGed…") and the publishing export ("ExpQZ…").
    enum class Export { Selection, Gedcom, Publication };
    static KLExportKinloomPrefs fromUserDefaults(Export column, MyDocument *document = nullptr);
    static KLExportKinloomPrefs fromGedcomUserDefaults(MyDocument *document = nullptr)
    {
        return fromUserDefaults(Export::Gedcom, document);
    }

    void *sender = nullptr;
    int filtreIndividus = 0;
    qint64 nbGenAsc = 0;
    qint64 nbGenDesc = 0;
    qint64 nbGenCollateraux = 0;
    bool exporteTemoins = false;
    bool exporteIndisLies = false;
    bool exporteIndisSecondaires = false;
    bool exporteIndisMarques = false;
    bool exporteIndisConfidentiels = false;
    bool exporteIndisMoinsXxxAns = false;
    qint64 exportAgeMaxiAns = 0;
    int popupTemoins = 0;
    int popupIndisLies = 0;
    int popupIndisConfidentiels = 0;
    bool exporteNotes = false;
    bool exporteSources = false;
    bool exporteMinorEvents = false;
    bool exporteMedias = false;
    bool exporteMediasFolder = false;
    bool exporteAdresses = false;
    int miseEnFormeNotes = 0;
    int qualiteMedias = 0;
    bool donneesPrivees = false;
    qint64 idSosa1 = 0;
    QPointer<MyDocument> sourceDocument;
};
