#pragma once

#include <QFont>
#include <QString>

class KLAttributedString;

// Measures the width of a text drawn on one line: a plain text with a font, or
// an attributed text with the fonts of its own attributes. Widths are in the
// units of the device the text is drawn on.
class KLTextMeasurer
{
public:
    virtual ~KLTextMeasurer();

    virtual qreal widthOfString(const QString &text, const QFont &font) const = 0;

    // By default, the sum of the widths of the text's runs, each with the font
    // of its attributes (the default font where it has none).
    virtual qreal widthOfAttributedString(const KLAttributedString &text) const;

    // The measurer of the screen's font metrics.
    static const KLTextMeasurer &standard();
};
