#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The rows of a list's results table, in display order: compact tagged
// entries. An ordinary row holds a record identifier (an individual, event,
// union, or a quick-list row number). A group row holds either a caption
// text, or a number that the kind gives a meaning (a negated place or
// individual identifier, a surname identifier, a negated generation). The
// group tag is set when the row is built, so telling a group row from an
// ordinary one never reads the family file.
//
// Consumers (the window, printing) read a row as a pair (row index,
// identifier): the identifier is the number of a number entry and 0 for a
// caption, whatever characters the caption begins with.
class KLListeLignes
{
public:
    void appendRecord(qint64 codeID);
    void appendGroupe(qint64 numero);
    void appendIntitule(const QString &intitule);
    void clear();
    void reserve(qsizetype n) { m_entrees.reserve(size_t(n)); }

    qsizetype size() const { return qsizetype(m_entrees.size()); }
    bool isEmpty() const { return m_entrees.empty(); }

    // Out-of-range rows read as group rows without identifier or caption.
    bool isGroupRow(qsizetype row) const;
    bool isIntitule(qsizetype row) const;
    qint64 codeIdAt(qsizetype row) const;
    QString intituleAt(qsizetype row) const;

    // The number of entries directly above the row, without interruption,
    // that are the same ordinary row: 0 for the first row of a run.
    int repetitionAt(qsizetype row) const;

    // The same entries, each run of identical consecutive ordinary rows
    // reduced to its first entry.
    KLListeLignes sansRepetitions() const;
    // The identifiers of the ordinary rows, in order.
    QList<qint64> recordIds() const;

    // The first ordinary row of the identifier, the first group row of that
    // number, and the first caption row of that text; -1 when none.
    qsizetype indexOfRecord(qint64 codeID) const;
    qsizetype indexOfGroupe(qint64 numero) const;
    qsizetype indexOfIntitule(const QString &intitule) const;

    bool operator==(const KLListeLignes &other) const;
    bool operator!=(const KLListeLignes &other) const { return !(*this == other); }

    // Readable form for checks: "12" for an ordinary row, "#-5" for a
    // group number, "[caption]" for a caption.
    QStringList description() const;

private:
    enum class Sorte : quint8 { Record, Groupe, Intitule };
    struct Entree {
        qint64 valeur; // identifier, group number, or index in m_intitules
        Sorte sorte;
    };
    bool valid(qsizetype row) const { return row >= 0 && row < size(); }

    std::vector<Entree> m_entrees;
    QStringList m_intitules;
};
