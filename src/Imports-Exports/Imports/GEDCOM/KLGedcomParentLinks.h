#pragma once

#include <QHash>
#include <QList>

#include <functional>
#include <limits>
#include <utility>

// The parents that the FAM records of a GEDCOM file give their children.
//
// A child's unions are tried in the order its own FAMC lines give them (the
// one whose pedigree is birth first, then the others as the lines come);
// then, of the unions its FAMC lines do not name, those with a father or a
// mother in file order, then those with neither (the last such union first).
// The first union tried gives the child its parents and its parents' union;
// a union without father and mother gives only its union. A link that would
// make a person its own parent or ancestor is refused, and the child's next
// union is tried.
//
// Links that hold no loop stand as they are. Otherwise the persons that
// reach one another through the links (the strongly connected components
// of the links) are walked in depth once, from the parents of their latest
// links first, and every link that closes a loop in that walk is refused:
// what is left holds no loop, and of a single loop the link refused is its
// latest one in the file. Time and memory are linear in the number of
// links and persons.
namespace KLGedcomParentLinks
{

struct Link {
    qint64 child = 0;
    qint64 father = 0;
    qint64 mother = 0;
    qint64 union_ = 0;
    qint64 fileLine = 0;
    // The place of the union among the child's FAMC lines, from 0 for the
    // one it takes first; kUnranked for a union they do not name.
    int rank = kUnranked;
    static constexpr int kUnranked = std::numeric_limits<int>::max();
};

struct Result {
    // By child: the father and the mother, and the parents' union.
    QHash<qint64, std::pair<qint64, qint64>> parents;
    QHash<qint64, qint64> unions;
    // The file lines of the links refused for closing a loop, in file order.
    QList<qint64> loops;
    // carryOn asked to stop: the result is empty.
    bool stopped = false;
};

// carryOn, when given, is called as the work goes, a bounded number of
// times for each link and each person; the resolution stops when it
// answers false.
Result resolve(const QList<Link> &links, const std::function<bool()> &carryOn = {});

} // namespace KLGedcomParentLinks
