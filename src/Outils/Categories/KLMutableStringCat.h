#pragma once

#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLRange.h"

#include <QString>

// Helpers that change a text in place.
namespace KLMutableStringCat
{

// Replaces every whole-word occurrence of the word in the range (see
// KLStringCat::rangeOfExactWord) and returns how many were replaced; the
// search goes on after each inserted replacement, which is never searched
// again. A null replacement changes nothing (an empty one deletes the word).
int replaceOccurrencesOfExactWord(QString &text, const QString &word, const QString &replacement,
    Qt::CaseSensitivity cs, KLRange range, const KLCharacterSet &separators);

} // namespace KLMutableStringCat
