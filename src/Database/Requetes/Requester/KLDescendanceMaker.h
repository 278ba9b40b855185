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

// The descendancy table of an individual search: one row per descendant
// reached from the searched individual, down each line in the stored order
// of children, with its descendancy number, its generation (1 for the
// searched individual, whose number is empty) and its implex data.
//
// Numbers, the parent's number N followed by:
// - Pélissier: the parent's bed (the place of the child's other parent in
//   the parent's spouse list, counted from 1) when the parent has several
//   spouses, then the letters of the child's rank among all the parent's
//   children ("A" … "Z", then "AA", "AB" …), small for a daughter, capital
//   otherwise;
// - dotted: "." unless N is empty, the rank in decimal, then the bed as a
//   small letter.
//
// A person left out (see KLPersonExclusion, the age limit inclusive; with
// descent type 1 also a child whose surname record differs from the
// parent's) gets no row and its line is not followed, but still counts for
// the ranks of its brothers and sisters. A descendant reached again (two
// descendants who married each other) gets a second row with Multiple 1 and
// the first path's number, and the first row is marked Multiple too; its
// descendants are walked again only with implex repetition, and never when
// it already stands on its own path, so a walk always ends.
//
// The walk uses an explicit stack and loads each person once with its
// children. The rows are written in one transaction; a stop request writes
// nothing.
class KLDescendanceMaker
{
public:
    struct Row {
        QString numDescendance;
        qint64 codeIndi = 0;
        bool multiple = false;
        QString firstNumDescendance;
        qint64 generation = 0;
        qint64 codeIDIndiBase = 0;

        bool operator==(const Row &) const = default;
    };

    // typeDescendance 1: only children who carry their parent's surname
    // record; anything else: every child.
    KLDescendanceMaker(
        MyDocument *document, int typeDescendance, std::shared_ptr<KLDatabase> connection = {});

    static QStringList createTableStatements(const QString &nomTable);

    // Walks the descendants of individuID into the table, which must exist
    // and be empty; racineID goes into every row's CodeIDIndiBase.
    KLError calculeDescendanceWithIndividuID(qint64 individuID, qint64 racineID, bool formatPelissier,
        qint64 nombreMaxGeneration, int ajoutIndividuImplexe, bool withIndiMarques,
        bool withIndiConfidentiels, bool withIndiSecondaires, qint64 ageMinimum, const QString &nomTable);

    // The walk alone: the rows in the order of the walk, none after a stop.
    std::optional<QList<Row>> walk(qint64 individuID);

    // The number of a child of rank (from 1) and sex, of a parent numbered
    // numeroParent; lit 0 for no bed.
    static QString calculeNumeroDescendance(
        const QString &numeroParent, qint64 sexe, qint64 lit, qint64 rang, bool pelissier);
    // The letters of a rank: 1 "A" … 26 "Z", 27 "AA" … 52 "AZ", 53 "BA" …;
    // empty below 1.
    static QString lettersForRank(qint64 rang);

    bool mStop() const { return m_stop.load(); }
    void setMStop(bool stop) { m_stop = stop; }
    qint64 mNbRecursion() const { return m_nbRecursion; }
    void setMNbRecursion(qint64 value) { m_nbRecursion = value; }

private:
    // What the walk reads of a person: its row's identity, parents and
    // flags, one statement for all the children of a parent.
    struct Walked;
    std::optional<Walked> loadWalked(qint64 codeID) const;
    // The children in the order of the person's children (birth order,
    // then the order the user gave).
    QList<Walked> childrenOf(qint64 codeID) const;
    // The spouses in the order of the person's unions with two spouses.
    QList<qint64> spousesOf(qint64 codeID) const;
    bool isIndiAExclure(const Walked &person, const Walked *parent) const;

    MyDocument *m_document;
    std::shared_ptr<KLDatabase> m_connection;
    int m_typeDescendance;
    qint64 m_nombreMaxGeneration = 0;
    int m_ajoutIndividuImplexe = 0;
    bool m_numerotationPelissier = false;
    qint64 m_racineCodeID = 0;
    KLPersonExclusion m_exclusion;
    qint64 m_nbRecursion = 0;
    std::atomic_bool m_stop { false };
};
