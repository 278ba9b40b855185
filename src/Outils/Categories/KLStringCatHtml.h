#pragma once

#include <QString>

// Texts written into HTML pages.
namespace KLStringCat
{

// The marker that begins the program's own link addresses (the navigation
// links of the summary pages).
inline constexpr QStringView kNavigationLinkMarker = u"$?$";

// An HTML link "<a href=\"address\">text</a>". The text is plain text and is
// escaped; the address is escaped too, and must be one of the program's own
// navigation links (beginning with kNavigationLinkMarker) or an http or https
// URL: for any other address the escaped text is given without a link.
QString hyperLinkHTML(const QString &address, const QString &texte);

// The text with its non-ASCII characters written as HTML entities through
// MacRoman: each MacRoman byte becomes its entry in a fixed table (HTML 4
// named entities for the Latin-1 characters, "&quot;" and "&amp;", the other
// characters as they are, a bullet for the few the table cannot show). The
// empty string when the text holds a character that MacRoman lacks or needs
// more than 1021 bytes.
QString MacToIso(const QString &text);

} // namespace KLStringCat
