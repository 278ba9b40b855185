#pragma once

// The tree charts the tree benchmarks make from the file of 100,000
// persons: its ascendancy of most generations and a grouped descendancy of
// about 10,000 boxes, with the options a tree window would give them.
#include "Arbres/Arbre/KLArbreInfo.h"
#include "MainDocument/KLCentrePersonNavigation.h"

class MyDocument;

namespace KLBenchArbres
{

constexpr qint64 kAscendanceGenerations = 14;
constexpr qint64 kDescendanceBoxes = 10000;

// The opened file of 100,000 persons.
MyDocument &document();

// The centre person of the document, as the tree window's navigation gives
// it.
class Centre : public KLCentrePersonNavigation
{
public:
    qint64 id = 0;
    qint64 indiCentralCodeID() const override { return id; }
    void loadPCWithCodeID(qint64 codeID, bool) override { id = codeID; }
    void removeIndiFromHisto(qint64, qint64) override { }
};

Centre &centre();

// --- The persons the trees are made for ----------------------------------------------------------

struct Subjects {
    qint64 deepest = 0; // a person whose ancestry reaches the most generations
    qint64 ancestor = 0; // a person with about kDescendanceBoxes descendants
    qint64 descendanceGenerations = 0; // the generations that give them
    qint64 descendanceBoxes = 0;
};

// Found once, on first use.
const Subjects &subjects();

// The options of a tree of the kind over the document, every person shown;
// generations of ascendancy and of descendancy (0: the subjects' own).
KLArbreInfo treeOptions(
    int type, qint64 ascendanceGenerations = kAscendanceGenerations, qint64 descendanceGenerations = 0);

} // namespace KLBenchArbres
