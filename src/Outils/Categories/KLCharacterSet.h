#pragma once

#include <QString>

// A set of characters tested one UTF-16 code unit at a time: characters
// listed by the caller, and classes of the standard sets.
class KLCharacterSet
{
public:
    // The empty set.
    KLCharacterSet() = default;

    // The characters of a text.
    static KLCharacterSet fromCharacters(const QString &characters);
    // White space: Unicode spaces (general category Zs) and the tab.
    static KLCharacterSet whitespace();
    // Line breaks: U+000A to U+000D, U+0085, U+2028 and U+2029.
    static KLCharacterSet newlines();
    // White space and line breaks.
    static KLCharacterSet whitespaceAndNewlines();
    // Unicode decimal digits (general category Nd).
    static KLCharacterSet decimalDigits();

    // The characters of both sets.
    KLCharacterSet united(const KLCharacterSet &other) const;

    bool contains(QChar c) const;

private:
    enum Class : unsigned { Whitespace = 1, Newlines = 2, DecimalDigits = 4 };

    QString m_characters;
    unsigned m_classes = 0;
};
