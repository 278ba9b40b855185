#pragma once

#include <QString>

class KLArbre;
class KLArbreCaseIndividuView;
class KLIndividuArbre;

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

// Marks the new box of a person who already has a box in the tree: first is
// the group's first box, earlier the person of the previous box of that
// person (the one the person dictionary held). The group gets the tree's
// next code when this is its second box.
void markNewCase(KLArbre &arbre, KLArbreCaseIndividuView &first, KLArbreCaseIndividuView &newCase,
    KLIndividuArbre &earlier);

// The persons of a box of a template or fan tree, which gets no code and no
// link: with an earlier person of the same code both are flagged, the
// earlier one as the first; otherwise the new person is not repeated.
void flagPersons(KLIndividuArbre &newPerson, KLIndividuArbre *earlier);


} // namespace KLArbreImplexe
