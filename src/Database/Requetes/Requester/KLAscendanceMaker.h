#pragma once

#include "Database/Requetes/Requester/KLPersonExclusion.h"
#include "Outils/Plateforme/KLError.h"

#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class KLDatabase;
class MyDocument;

// The ancestry table of an individual search: one row per ancestor reached
// from the searched individual, with its Sosa number counted from that
// individual (SosaNumDansAscendance: 1 for it, 2n for the father and 2n + 1
// for the mother of the person numbered n), its number counted from the
// file's root person (SosaNum, continued along each path from the first
// person that has one in "NumerosSosa"), its generation (1 for the searched
// individual) and its implex data from "NumerosSosa".
//
// The walk is depth first, father before mother, on an explicit stack. A
// person left out (see KLPersonExclusion, the age limit inclusive) gets no
// row and none of its ancestors is reached through it. An ancestor met
// again gets a row for each path; its own ancestors are walked again only
// with implex repetition, and never when the person already stands on its
// own path (a person recorded as its own ancestor), so a walk always ends.
//
// The rows are gathered in memory and written in one transaction on the
// connection that holds the table; a stop request ends the walk and writes
// nothing.
class KLAscendanceMaker
{
public:
    struct Row {
        qint64 sosaNum = 0;
        qint64 sosaNumDansAscendance = 0;
        qint64 codeIndi = 0;
        bool multiple = false;
        qint64 firstSosaNum = 0;
        qint64 generation = 0;
        qint64 codeIDIndiBase = 0;

        bool operator==(const Row &) const = default;
    };

    // typeAscendance 1: fathers only; 2: mothers only; anything else: both.
    // The table lives on the connection (the document's by default).
    KLAscendanceMaker(MyDocument *document, int typeAscendance, std::shared_ptr<KLDatabase> connection = {});

    // The statements that make the (temporary) table empty, ready for a walk.
    static QStringList createTableStatements(const QString &nomTable);

    // Walks the ancestors of individuID and writes their rows into the
    // table, which must exist and be empty. Generations above
    // nombreMaxGeneration are not entered (0 or less: no limit); the numbers
    // of the root deCujusID are read from "NumerosSosa". An error when the
    // rows could not be written; nothing written after a stop request.
    KLError calculeAscendanceWithIndividuID(qint64 individuID, qint64 deCujusID, qint64 nombreMaxGeneration,
        int ajoutIndividuImplexe, bool withIndiMarques, bool withIndiConfidentiels, bool withIndiSecondaires,
        qint64 ageMinimum, const QString &nomTable);

    // The walk alone: the rows in the order of the walk, none after a stop.
    std::optional<QList<Row>> walk(qint64 individuID);

    bool mStop() const { return m_stop.load(); }
    void setMStop(bool stop) { m_stop = stop; }
    qint64 mNbRecursion() const { return m_nbRecursion; }
    void setMNbRecursion(qint64 value) { m_nbRecursion = value; }

private:
    MyDocument *m_document;
    std::shared_ptr<KLDatabase> m_connection;
    int m_typeAscendance;
    qint64 m_nombreMaxGeneration = 0;
    int m_ajoutIndividuImplexe = 0;
    KLPersonExclusion m_exclusion;
    qint64 m_nbRecursion = 0;
    std::atomic_bool m_stop { false };
    qint64 m_deCujusCodeID = 0;
};
