/*
 * Turns each QValidator call into an Edit, lets the subclass judge it and translates the verdict
 * back; text that stands becomes the reference for the next keystroke.
 */
#include "Saisie/KLFormatterValidator.h"

#include <algorithm>

KLFormatterValidator::KLFormatterValidator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State KLFormatterValidator::validate(QString &input, int &pos) const
{
    Edit edit;
    edit.text = input;
    edit.selectionStart = std::clamp<qsizetype>(pos, 0, input.size());
    edit.originalText = m_previous;
    // Where the keystroke began: the end of what the old and new texts share
    // at their start, never past the caret.
    qsizetype common = 0;
    const qsizetype limit = std::min(input.size(), m_previous.size());
    while (common < limit && input.at(common) == m_previous.at(common))
        ++common;
    // The caret bound matters for repeated letters: "aa" becoming "aaa" with the caret at 1 shares
    // two units, yet the keystroke began at 1 at the latest.
    edit.originalSelectionStart = std::min(common, edit.selectionStart);

    const Verdict verdict = const_cast<KLFormatterValidator *>(this)->isPartialStringValid(edit);
    const State state = apply(verdict, edit, input, pos);
    // Stored after apply(), so a replacement is remembered as the formatter rewrote it; a refused
    // text leaves the old reference in place.
    if (state != Invalid)
        m_previous = input;
    return state;
}

QValidator::State KLFormatterValidator::apply(Verdict verdict, const Edit &edit, QString &input, int &pos)
{
    switch (verdict) {
    case Verdict::Accept:
        return Acceptable;
    case Verdict::Replace:
        input = edit.text;
        pos = int(std::clamp<qsizetype>(edit.selectionStart, 0, input.size()));
        return Acceptable;
    case Verdict::Intermediate:
        return Intermediate;
    case Verdict::Refuse:
        break;
    }
    return Invalid;
}
