// Whole-word search and replacement.
#include "Outils/Categories/KLStringCat.h"

namespace
{
// Rejected occurrences after which the search gives up.
constexpr int kMaxRejectedOccurrences = 1000;
} // namespace

namespace KLStringCat
{

KLRange rangeOfExactWord(const QString &text, const QString &word, KLRange range,
    const KLCharacterSet &separators, Qt::CaseSensitivity cs)
{
    // An empty word would match at once without ever moving the search forward.
    if (word.isEmpty())
        return KLRange::notFound();
    const KLRange within = range.clampedTo(text.size());
    // An occurrence must lie wholly within the range, but the separator tests below receive the
    // full text, so that the characters just outside the range can count.
    const QStringView searched = QStringView(text).first(within.end());
    // A word such as "d'" is accepted directly before a letter, as in "d'Artagnan".
    const bool endsWithApostrophe = word.endsWith(QLatin1Char('\''));
    qsizetype from = within.location;
    int rejected = 0;
    for (;;) {
        const qsizetype found = searched.indexOf(word, from, cs);
        if (found < 0)
            return KLRange::notFound();
        const KLRange occurrence { found, word.size() };
        if (isBeginOrSeparatorAtRange(text, occurrence, separators)
            && (endsWithApostrophe || isEndOrSeparatorAtRange(text, occurrence, separators)))
            return occurrence;
        if (++rejected > kMaxRejectedOccurrences)
            return KLRange::notFound();
        // Resumes after the whole rejected occurrence, so one that overlaps it is not tried.
        from = occurrence.end();
    }
}

} // namespace KLStringCat
