/*
 * Tests characters against a set made of class bits and a string of listed characters. The
 * factories fill one or the other, a union merges both, and the test accepts a character as soon
 * as one part matches.
 */
#include "Outils/Categories/KLCharacterSet.h"

KLCharacterSet KLCharacterSet::fromCharacters(const QString &characters)
{
    KLCharacterSet set;
    set.m_characters = characters;
    return set;
}

KLCharacterSet KLCharacterSet::whitespace()
{
    KLCharacterSet set;
    set.m_classes = Whitespace;
    return set;
}

KLCharacterSet KLCharacterSet::newlines()
{
    KLCharacterSet set;
    set.m_classes = Newlines;
    return set;
}

KLCharacterSet KLCharacterSet::whitespaceAndNewlines()
{
    KLCharacterSet set;
    set.m_classes = Whitespace | Newlines;
    return set;
}

KLCharacterSet KLCharacterSet::decimalDigits()
{
    KLCharacterSet set;
    set.m_classes = DecimalDigits;
    return set;
}

KLCharacterSet KLCharacterSet::united(const KLCharacterSet &other) const
{
    KLCharacterSet set;
    // A character listed in both sets appears twice, which does not change the result of a search.
    set.m_characters = m_characters + other.m_characters;
    set.m_classes = m_classes | other.m_classes;
    return set;
}

bool KLCharacterSet::contains(QChar c) const
{
    const char16_t u = c.unicode();
    // The tab is named apart because Unicode classes it as a control character; the no-break space
    // is a space separator and matches.
    if ((m_classes & Whitespace) && (u == u'\t' || c.category() == QChar::Separator_Space))
        return true;
    if ((m_classes & Newlines) && ((u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029))
        return true;
    if ((m_classes & DecimalDigits) && c.category() == QChar::Number_DecimalDigit)
        return true;
    return m_characters.contains(c);
}
