/*
 * Holds the text field's decisions as functions without state, so a caller passes in sizes, texts
 * and a measuring callback and applies the result itself. The geometry functions chain: the fitted
 * image size feeds imageFrame, and its width and the button's feed textFrame. The attributed text
 * functions work on runs and stretches so that formats survive, with completionColor as the sole
 * mark of a completion. endEditing runs the date check before the time check, and the second works
 * on the text the first has rewritten.
 */
#include "Outils/Controls/KLTextFieldRules.h"

#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"

#include <QStringList>

namespace
{
const QString kEllipsis = QStringLiteral("...");
// Counted for whole and shortened texts alike, so both are held to the same limit.
constexpr qreal kTruncationMargin = 5;
} // namespace

bool KLTextFieldRules::buttonHidden(int hideButton, const QString &text)
{
    switch (hideButton) {
    case 1:
        return KLStringCat::stringByTrimmingWhiteSpace(text).isEmpty();
    case 2: {
        // The split keeps empty pieces: "one  two" with its double space would count as three
        // words if it were split as typed.
        const QString words = KLStringCat::removeDoubleSpaces(text);
        return words.isEmpty() || words.split(QLatin1Char(' ')).size() < 2;
    }
    default:
        return false;
    }
}

QRectF KLTextFieldRules::buttonFrame(const QSizeF &field, bool hasButton)
{
    if (!hasButton)
        return {};
    const qreal h = field.height();
    return QRectF(field.width() - h, 0, h, h);
}

QSizeF KLTextFieldRules::fittedImageSize(const QSizeF &image, qreal fieldHeight)
{
    const qreal maxHeight = fieldHeight - 6;
    // Smaller images are not enlarged. The second test keeps an image without height from reaching
    // the division when the field is lower than 6 points. A 40 × 32 image in a field 22 high
    // becomes 20 × 16.
    if (image.height() <= maxHeight || image.height() <= 0)
        return image;
    const qreal ratio = maxHeight / image.height();
    return QSizeF(image.width() * ratio, maxHeight);
}

QRectF KLTextFieldRules::imageFrame(const QSizeF &field, const QSizeF &fittedImage)
{
    if (fittedImage.isEmpty())
        return {};
    return QRectF(
        4, field.height() / 2 - fittedImage.height() / 2, fittedImage.width(), fittedImage.height());
}

QRectF KLTextFieldRules::textFrame(const QRectF &rect, qreal buttonWidth, qreal imageWidth)
{
    // The gaps count only when there is something to clear: in a rectangle 200 wide, a button of
    // 22 and an image of 20 leave a text 148 wide, starting 24 in.
    const qreal b = buttonWidth > 0 ? buttonWidth + 6 : 0;
    const qreal i = imageWidth > 0 ? imageWidth + 4 : 0;
    return QRectF(rect.x() + i, rect.y(), rect.width() - (b + i), rect.height());
}

KLAttributedString KLTextFieldRules::truncated(
    const KLAttributedString &full, qreal width, const Measure &measure)
{
    const auto fits = [&](const QString &text) { return width >= measure(text) + kTruncationMargin; };
    if (full.isEmpty() || fits(full.string()))
        return full;
    // The widths of the beginnings grow with their length: look for the
    // longest one that fits with the ellipsis after it.
    qsizetype low = 0; // longest length known to fit (0 stands for "..." alone)
    qsizetype high = full.length(); // shortest length known not to fit
    // Ends when high is low + 1, so low is the answer. Ten characters of width 10, an ellipsis of
    // 30 and a width of 85: 5 fits (50 + 30 + 5), 7 and 6 do not, and five characters are kept.
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        if (fits(full.string().left(middle) + kEllipsis))
            low = middle;
        else
            high = middle;
    }
    KLAttributedString result = full.left(low);
    result.append(kEllipsis);
    return result;
}

QColor KLTextFieldRules::completionColor()
{
    return QColor(Qt::darkGray);
}

KLAttributedString KLTextFieldRules::withoutCompletion(const KLAttributedString &value)
{
    KLAttributedString result;
    qsizetype position = 0;
    while (position < value.length()) {
        const QTextCharFormat format = value.formatAt(position);
        // Any run with this explicit foreground is dropped, so ordinary text must not be given the
        // same colour.
        const bool completion = format.hasProperty(QTextFormat::ForegroundBrush)
            && format.foreground().color() == completionColor();
        // Starting one further on guarantees progress; the run then extends over equal formats and
        // is kept or dropped whole.
        qsizetype end = position + 1;
        while (end < value.length() && value.formatAt(end) == format)
            ++end;
        if (!completion)
            result.append(value.mid(position, end - position));
        position = end;
    }
    return result;
}

KLAttributedString KLTextFieldRules::edited(const KLAttributedString &before, const QString &after)
{
    const QString &old = before.string();
    const qsizetype shortest = std::min(old.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shortest && old[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The limit stops a character from being counted in both stretches. From "aa" to "aaa" the
    // prefix takes 2 and leaves the suffix 0, so the third "a" is the typed one.
    while (suffix < shortest - prefix && old[old.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    KLAttributedString result = before.left(prefix);
    result.append(after.mid(prefix, after.size() - prefix - suffix));
    result.append(before.mid(old.size() - suffix));
    return result;
}

KLTextFieldRules::EndEditing KLTextFieldRules::endEditing(
    const QString &text, bool checkDate, bool checkTime, const QString &dateOfTime)
{
    EndEditing result;
    result.text = text;
    if (checkDate) {
        QString datePart;
        QString comment;
        KLDate::splitDateString(KLStringCat::stringByTrimmingWhiteSpace(text), datePart, comment);
        // A text in which no date part is found passes this check unchanged.
        if (!datePart.isEmpty()) {
            const QString date = KLStringCat::stringByTrimmingWhiteSpace(datePart);
            QString shown;
            if (!KLDate::isDateStringValide(date, shown)) {
                result.outcome = EndEditing::Outcome::RefusedDate;
                result.alertText = text;
                return result;
            }
            result.futureCheck = date;
            // The date takes the form the check returned, and the comment split off above goes
            // back behind it.
            result.text = shown + comment;
        }
    }
    if (checkTime) {
        // Reads result.text, not text, so after an accepted date it sees the rewritten form.
        const QString time = KLStringCat::stringByTrimmingWhiteSpace(result.text);
        if (!time.isEmpty()) {
            QString shown;
            if (!KLDate::isTimeStringValide(time, dateOfTime, shown)) {
                result.outcome = EndEditing::Outcome::RefusedTime;
                // Undoes the date's rewriting so that the user finds the typed text again.
                // futureCheck stays set if a date was accepted before, so the outcome has to be
                // looked at first.
                result.text = text;
                result.alertText = time;
                return result;
            }
            result.text = shown;
        }
    }
    return result;
}
