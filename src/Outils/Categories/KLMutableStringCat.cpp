/*
 * Replaces whole words in place by calling KLStringCat::rangeOfExactWord on a window that shrinks
 * from the left after each replacement.
 */
#include "Outils/Categories/KLMutableStringCat.h"

#include "Outils/Categories/KLStringCat.h"

namespace KLMutableStringCat
{

int replaceOccurrencesOfExactWord(QString &text, const QString &word, const QString &replacement,
    Qt::CaseSensitivity cs, KLRange range, const KLCharacterSet &separators)
{
    if (replacement.isNull())
        return 0;
    const KLRange within = range.clampedTo(text.size());
    qsizetype from = within.location;
    qsizetype end = within.end();
    int count = 0;
    for (;;) {
        const KLRange found
            = KLStringCat::rangeOfExactWord(text, word, KLRange { from, end - from }, separators, cs);
        if (found.isNotFound() || found.end() > text.size())
            return count;
        text.replace(found.location, found.length, replacement);
        ++count;
        from = found.location + replacement.size();
        // The end follows the change in length: replacing "ab" by "abcd" in a window ending at 10
        // moves the end to 12.
        end += replacement.size() - found.length;
    }
}

} // namespace KLMutableStringCat
