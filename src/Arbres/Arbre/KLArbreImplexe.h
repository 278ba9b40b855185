#pragma once

#include <QString>

// Implex marks: a person who has several boxes in one tree. The boxes of a
// person form a group; its first box (the earliest in the tree's box list)
// points to the second, every later box points back to the first, and all
// of them show the group's code, handed out when the second box is made.
namespace KLArbreImplexe
{

// The code of the n-th group (n from 1): "a" to "z" for 1 to 26, then two
// letters whose first is never "a" ("ba" … "bz", "ca" … "zz" up to 676),
// "++" from 677 on; the empty text below 1.
QString codeForNumber(qint64 n);

} // namespace KLArbreImplexe
