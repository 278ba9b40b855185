/*
 * Lets fitting text through and otherwise replaces it with the prefix that limited() cuts.
 */
#include "Saisie/KLLimitTextFormatter.h"

KLLimitTextFormatter::KLLimitTextFormatter(QObject *parent)
    : KLFormatterValidator(parent)
{
}

QString KLLimitTextFormatter::limited(const QString &text, qint64 maximum)
{
    // Compared unsigned: a negative maximum is larger than any length.
    if (quint64(text.size()) <= quint64(maximum))
        return text;
    qsizetype cut = qsizetype(maximum);
    // Only a text longer than the maximum gets here, so at(cut) exists. With a maximum of 2, "a"
    // followed by a surrogate pair is cut to "a" alone.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut);
}

KLFormatterValidator::Verdict KLLimitTextFormatter::isPartialStringValid(Edit &edit)
{
    if (quint64(edit.text.size()) <= quint64(m_max))
        return Verdict::Accept;
    edit.text = limited(edit.text, m_max);
    edit.selectionStart = edit.text.size();
    edit.selectionLength = 0;
    return Verdict::Replace;
}
