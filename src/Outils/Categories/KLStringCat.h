#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Helpers on texts. Every function takes the text it works on as its first
// argument and returns a new value; none changes its argument. Positions and
// lengths count UTF-16 code units (QString indices).
namespace KLStringCat
{

// Localised texts: the text of a key in a string table, or "xxx" followed by
// the key when the table or the key is missing.
QString localizedStringForKey(const QString &key); // "Localizable"
QString localizedStrDocForKey(const QString &key); // "LocalizableDocs"
QString localizedStringIOSForKey(const QString &key); // "iOS_Localizable"

// --- SQL and JSON forms ---------------------------------------------------

// The text with every single quote doubled (the SQLite literal body).
QString escapeSQL(const QString &text);
// The SQLite string literal of the text: "'" + escapeSQL(text) + "'".
QString escapeSQLWithBornes(const QString &text);
// The text with every double quote doubled.
QString escapeSQLDblQuote(const QString &text);
// Undoes the doubling: doubled double quotes, then doubled single quotes,
// then doubled backslashes become single (left to right, non-overlapping).
QString unEscapeSQL(const QString &text);

// Search type of text searches.
enum SearchType : int { SearchContains = 0, SearchBeginsWith = 1, SearchEquals = 2 };
// The LIKE pattern of a text: "%text%" for 0, "text%" for 1, the text alone
// for any other type. "%" and "_" inside the text stay wildcards and nothing
// is quoted: quote the result with escapeSQLWithBornes or bind it.
QString sqlStringForSearchType(const QString &text, int searchType);
// The same pattern with "%", "_" and "\" of the text escaped by "\", for
// user text that must match literally; use it with LIKE ... ESCAPE '\'.
QString sqlLikePatternForSearchType(const QString &text, int searchType);

// The JSON string literal of the text as UTF-8 bytes (quotes included):
// '"', '\' and '/' are escaped with a backslash, backspace, form feed, line
// feed, carriage return and tab use their short escapes, other control
// characters are written \u00XX, every other byte is copied. No result for a
// text that has no UTF-8 form (an unpaired surrogate).
std::optional<QByteArray> EscapeJSON(const QString &text);

// --- Search keys ------------------------------------------------------------

// The folded form stored in every searched column: ASCII capitals, "Œ"/"œ"
// as "OE", every other character decomposed canonically (NFD) with its
// combining marks dropped; a character whose decomposition is not plain
// ASCII becomes "?", one "?" per UTF-16 code unit of that character (so a
// character outside the Basic Multilingual Plane gives "??").
QString upperCaseNoDiacritic(const QString &text);
// The UCD form: the folded form in which every code unit other than "0"-"9"
// and "A"-"Z" becomes one space; same length, nothing trimmed or merged.
QString stringUCD(const QString &text);

// Letter case of names. 0: unchanged; 1: upper case (Unicode, not
// locale-specific); 2: each word (delimited by white space or line breaks)
// capitalised, the rest in lower case, and the letter after every apostrophe
// in upper case ("d'artagnan" gives "D'Artagnan", "marie-claire" gives
// "Marie-claire"). No result for any other mode.
enum CaseMode : int { CaseAsTyped = 0, CaseUpper = 1, CaseCapitalized = 2 };
std::optional<QString> strWithCase(const QString &text, int caseMode);

} // namespace KLStringCat
