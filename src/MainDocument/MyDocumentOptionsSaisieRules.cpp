/*
 * Answers display questions from the arguments alone: no function here keeps state, so they can be
 * called in any order. The rubric check crosses filled contents with the displayed numbers, while
 * the two selection functions clamp the range to the text before they move its ends. Ranges are a
 * start and a length in QChar units, with an exclusive end.
 */
#include "MainDocument/MyDocumentOptionsSaisieRules.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>

namespace MyDocumentOptionsSaisieRules
{

namespace
{

bool isShown(const QVariantMap &shownRubriques, int rubrique)
{
    // Only the key counts: an entry whose value is false still makes the rubric shown.
    return shownRubriques.contains(QString::number(rubrique));
}

bool isFilled(const QString &text)
{
    return !KLStringCat::stringByTrimmingWhiteSpace(text).isEmpty();
}

} // namespace

MyDocumentRubriquesMasquees checkRubriquesMasquees(
    const MyDocumentRubriquesContent &content, const QVariantMap &shownRubriques, bool collect)
{
    MyDocumentRubriquesMasquees result;
    const auto hiddenAndFilled
        = [&](int rubrique, bool filled) { return filled && !isShown(shownRubriques, rubrique); };

    // The identity rubrics share one row of the tab: one found is enough.
    const std::pair<int, const QString *> identity[]
        = { { kRubriquePrefixe, &content.prefixe }, { kRubriqueSuffixe, &content.suffixe },
              { kRubriqueSurnom, &content.surnom }, { kRubriqueTitre, &content.titre } };
    for (const auto &[rubrique, text] : identity) {
        // Stopping here also keeps a later rubric, empty or shown, from putting found back to
        // false.
        if (result.found)
            break;
        result.found = hiddenAndFilled(rubrique, isFilled(*text));
    }

    // The rubrics that the tab's layout shows one by one when asked.
    const std::pair<int, bool> collectable[] = { { kRubriqueNumero, isFilled(content.numero) },
        { kRubriqueNote, isFilled(content.note) }, { kRubriqueNoteUnion, content.unionNote } };
    // This loop runs to its end so that the list is complete. It can only set found to true, so an
    // identity hit survives, and found may be true while collected is empty.
    for (const auto &[rubrique, filled] : collectable) {
        if (!hiddenAndFilled(rubrique, filled))
            continue;
        result.found = true;
        if (collect)
            result.collected << rubrique;
    }
    return result;
}

KLRange wholeWordsRange(const QString &text, KLRange selection)
{
    const KLRange clamped = selection.clampedTo(text.size());
    const KLCharacterSet separators = KLIndividu::separatorsForProfessions();
    qsizetype start = clamped.location;
    qsizetype end = clamped.end();
    // With "maire, juge" and a caret at 8, start moves back to 7 and end on to 11, which gives the
    // range 7, 4: "juge". Separators inside the selection stay in it, since only its ends move.
    while (start > 0 && !separators.contains(text.at(start - 1)))
        --start;
    while (end < text.size() && !separators.contains(text.at(end)))
        ++end;
    return KLRange { start, end - start };
}

TrimmedSelection trimmedWithSelection(const QString &text, KLRange selection)
{
    const KLCharacterSet blanks = KLCharacterSet::whitespace();
    qsizetype first = 0;
    while (first < text.size() && blanks.contains(text.at(first)))
        ++first;
    qsizetype last = text.size();
    // Stopping at first gives a blank text a length of zero, not a negative one.
    while (last > first && blanks.contains(text.at(last - 1)))
        --last;
    TrimmedSelection trimmed;
    trimmed.text = text.mid(first, last - first);

    const KLRange clamped = selection.clampedTo(text.size());
    // For "  abc " and the selection 1, 3, first is 2: the start goes from -1 to 0 and the end
    // from 4 to 2, so "ab" stays selected. Bounding the end by start keeps the length from going
    // negative.
    const qsizetype start = std::clamp(clamped.location - first, qsizetype(0), trimmed.text.size());
    const qsizetype end = std::clamp(clamped.end() - first, start, trimmed.text.size());
    trimmed.selection = KLRange { start, end - start };
    return trimmed;
}

QList<KLRange> underlinedRanges(const KLAttributedString &text)
{
    QList<KLRange> ranges;
    for (const QTextLayout::FormatRange &range : text.formats()) {
        if (!range.format.fontUnderline() || range.length <= 0)
            continue;
        // Runs 0, 3 and 3, 2 become 0, 5; a gap between two runs starts a new range.
        if (!ranges.isEmpty() && ranges.last().end() == range.start)
            ranges.last().length += range.length;
        else
            ranges << KLRange { range.start, range.length };
    }
    return ranges;
}

} // namespace MyDocumentOptionsSaisieRules
