#pragma once

#include <QString>

// Letters and Roman numerals.
namespace KLStringCat
{

// The capital letter of an index: 1 gives "A" … 26 gives "Z"; 0, a negative
// index or one above 26 give the empty string (no two-letter labels).
QString letterAtIndex(qint64 index);

// A copy of the text in which every Roman numeral from I to XXX (capitals
// only) that follows a space is written in Arabic digits: " XIV" becomes
// " 14". The longest numeral after the space is taken; what follows it is not
// looked at.
QString replaceCaracteresRomains(const QString &text);

} // namespace KLStringCat
