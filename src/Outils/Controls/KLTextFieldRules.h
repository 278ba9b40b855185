#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// What the program's text field decides without drawing: when its inner
// button hides, where the button, the title image and the text stand, how an
// attributed value is shortened to the field's width, which characters are a
// completion, and whether a typed date or time lets editing end.
//
// Geometry is in the field's own coordinates (y downwards); the button and the
// image are centred vertically or as tall as the field, so nothing depends on
// the direction of y.
class KLTextFieldRules
{
public:
    // Whether the inner button is hidden for a text under a hiding rule:
    // 0 never, 1 while the trimmed text is empty, 2 while it holds fewer than
    // two words; any other rule never hides it.
    static bool buttonHidden(int hideButton, const QString &text);

    // The inner button: a square as tall as the field at its right end; the
    // empty rectangle without a button.
    static QRectF buttonFrame(const QSizeF &field, bool hasButton);
    // The size at which an image is shown in a field of that height: scaled
    // down in proportion to the height less 6 points when it is taller.
    static QSizeF fittedImageSize(const QSizeF &image, qreal fieldHeight);
    // The title image (already fitted): 4 points from the left end, centred
    // vertically; the empty rectangle without an image.
    static QRectF imageFrame(const QSizeF &field, const QSizeF &fittedImage);
    // The part of a rectangle left to the text: clear of the button (its
    // width plus 6) and of the image (its width plus 4).
    static QRectF textFrame(const QRectF &rect, qreal buttonWidth, qreal imageWidth);

    // The value shortened with "..." so that its width plus 5 fits in the
    // given width: the longest beginning that fits, found by binary search on
    // the measured widths; "..." alone when nothing else fits. A value that
    // fits comes back unchanged.
    using Measure = std::function<qreal(const QString &)>;
    static KLAttributedString truncated(const KLAttributedString &full, qreal width, const Measure &measure);

    // The colour that marks the completion part of a value.
    static QColor completionColor();
    // The value without its completion characters (the others keep their
    // attributes, in order).
    static KLAttributedString withoutCompletion(const KLAttributedString &value);
    // The attributed value after the user changed its plain text: characters
    // before and after the changed stretch keep their attributes, typed ones
    // have none.
    static KLAttributedString edited(const KLAttributedString &before, const QString &after);

    // The outcome of the checks when editing ends.
    struct EndEditing {
        enum class Outcome { Accepted, RefusedDate, RefusedTime };
        Outcome outcome = Outcome::Accepted;
        // The text the field shows afterwards (the typed text when refused).
        QString text;
        // A valid date part to warn about when it lies in the future (empty
        // when no date was read).
        QString futureCheck;
        // The text the refusal alert quotes.
        QString alertText;
        bool accepted() const { return outcome == Outcome::Accepted; }
    };
    // Checks the text as a date (first) and then as a time of the given date,
    // as asked; a refused date stops before the time check.
    static EndEditing endEditing(
        const QString &text, bool checkDate, bool checkTime, const QString &dateOfTime);
};
