#pragma once

#include "Outils/Categories/KLTextMeasurer.h"

#include <QFont>
#include <QString>
#include <QStringList>

// Fitting a text to a width: a cut into two lines, or a shortened text ended
// with "…". Widths come from the measurer (the screen's font metrics unless
// told otherwise); the font is the text's attributes.
namespace KLStringCat
{

// Two lines: the first line and the second one (empty when the text is better
// kept whole). The cut is at a space, which belongs to neither line, and gives
// a first line between minWidth and maxWidth, preferably just above half of the
// text.
QStringList splitInTwoStringsWithMinWidth(const QString &text, qreal minWidth, qreal maxWidth,
    const QFont &attributes, const KLTextMeasurer &measurer = KLTextMeasurer::standard());

// The text when it fits in the width, else a shortened text ending with "…"
// found by halving (about log2(length) + 1 measures).
QString stringByTruncatingToWidthDicho(const QString &text, qreal width, const QFont &attributes,
    const KLTextMeasurer &measurer = KLTextMeasurer::standard());

// The text when it fits in the width, else the text shortened one character at
// a time, its last remaining character replaced by "…" (the ellipsis alone at
// worst). A text of one character is returned unchanged.
QString stringByTruncatingToWidth(const QString &text, qreal width, const QFont &attributes,
    const KLTextMeasurer &measurer = KLTextMeasurer::standard());

// The text shortened by at least one character and ended with "…", no wider
// than the whole text was.
QString stringWithPointsDeSuite(const QString &text, const QFont &attributes,
    const KLTextMeasurer &measurer = KLTextMeasurer::standard());

} // namespace KLStringCat
