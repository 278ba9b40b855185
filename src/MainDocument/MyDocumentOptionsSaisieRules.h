#pragma once

#include "Outils/Categories/KLRange.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class KLAttributedString;

// What the hidden-rubric check reads of the centre person: the texts of the
// identity rubrics it examines, the plain text of the person's note and
// whether the union side shows a union whose note holds text.
struct MyDocumentRubriquesContent {
    QString prefixe;
    QString suffixe;
    QString surnom;
    QString titre;
    QString numero;
    QString note;
    bool unionNote = false;
};

// The answer of the hidden-rubric check: whether a hidden rubric holds
// content, and the collected rubrics among 5, 7 and 42 (in that order).
struct MyDocumentRubriquesMasquees {
    bool found = false;
    QList<int> collected;
};

// The person-entry tab's display decisions that need no widget: which
// hidden rubrics hold content, how a selection in the profession field
// grows to whole words, and which ranges of a profession text are underlined.
namespace MyDocumentOptionsSaisieRules
{
// The rubric numbers of the person-entry tab that the check examines.
inline constexpr int kRubriquePrefixe = 0;
inline constexpr int kRubriqueSuffixe = 1;
inline constexpr int kRubriqueSurnom = 2;
inline constexpr int kRubriqueTitre = 4;
inline constexpr int kRubriqueNumero = 5;
inline constexpr int kRubriqueNote = 7;
inline constexpr int kRubriqueNoteUnion = 42;

// A rubric is shown when its number, as decimal text, is a key of the
// displayed rubrics. The identity rubrics (prefix, suffix, nickname, title)
// are examined until one of them is found hidden and filled; the user
// number, the note and the union note always are, and with collect those of
// them found hidden and filled are listed. A text counts as filled when it
// is not blank.
MyDocumentRubriquesMasquees checkRubriquesMasquees(
    const MyDocumentRubriquesContent &content, const QVariantMap &shownRubriques, bool collect);

// The selection grown to whole profession words: its start moves left and
// its end right until the text's end or a profession separator (space,
// comma, slash, parentheses). Apostrophes and hyphens belong to the word.
// The range is first clamped to the text.
KLRange wholeWordsRange(const QString &text, KLRange selection);

// The field's text trimmed of white space at both ends, and the selection
// moved with it (clamped to what is left).
struct TrimmedSelection {
    QString text;
    KLRange selection;
};
TrimmedSelection trimmedWithSelection(const QString &text, KLRange selection);

// The ranges of the text that carry an underline, in order (adjacent
// underlined runs joined).
QList<KLRange> underlinedRanges(const KLAttributedString &text);
} // namespace MyDocumentOptionsSaisieRules
