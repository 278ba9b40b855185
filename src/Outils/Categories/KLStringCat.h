#pragma once

#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLRange.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// The upper bound of a prefix search written as a half-open range
// ("F >= prefix AND F < bound"): the smallest text that follows every text
// beginning with the prefix, in the order of UTF-16 code units. Empty when
// there is none (an empty prefix, or one made only of U+FFFF): the search
// then takes the lower bound alone.
QString prefixUpperBound(const QString &prefix);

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
// locale-specific); 2: the first character of each word (delimited by white
// space or line breaks) in upper case and every other letter as typed, so no
// capital the user typed is lowered ("George_III", "McDonald"); the letter
// after an apostrophe is put in upper case too ("d'artagnan" gives
// "D'Artagnan"), unless it begins an English possessive or contraction
// ("ed's" gives "Ed's"). A hyphen does not start a word: "marie-claire"
// gives "Marie-claire", "Reuss-Ebersdorf" stays. No result for any other
// mode.
enum CaseMode : int { CaseAsTyped = 0, CaseUpper = 1, CaseCapitalized = 2 };
std::optional<QString> strWithCase(const QString &text, int caseMode);

// --- Trimming and spaces ------------------------------------------------------
// White space below is KLCharacterSet::whitespace(): Unicode spaces and the
// tab, not line breaks.

// The text without white space at either end (line breaks are kept).
QString stringByTrimmingWhiteSpace(const QString &text);
// The text without the characters of the set at its start; the end is kept.
QString stringByLeftTrimmingCharactersInSet(const QString &text, const KLCharacterSet &set);
// The trimmed text in which every run of spaces (U+0020) is one space; tabs
// and other white space inside are kept.
QString removeDoubleSpaces(const QString &text);
// The same without trimming.
QString removeDoubleSpacesNoTrim(const QString &text);
// The last space-separated word of the trimmed, collapsed text ("" if none).
QString lastWord(const QString &text);
// text + " " + other, or other alone when text is empty.
QString stringByAppendingStringAndSpace(const QString &text, const QString &other);
// Every space followed by "?" becomes a no-break space U+00A0.
QString ajouteEspaceInsecableAvantPointInterrogation(const QString &text);

// --- Case and character tests ---------------------------------------------------

// The first character in upper (lower) case by its full case mapping, the
// rest unchanged; an empty text stays empty.
QString capitalizedFirstLetterString(const QString &text);
QString lowerCaseFirstLetterString(const QString &text);
// Whether the part of the text in the range (cut to the text) equals its
// upper-case form: digits, spaces and punctuation count as capitals.
bool isMajusculeAtRange(const QString &text, KLRange range);
// Whether the first character, in lower case, is one of "aeiouy" (accented
// vowels are not); false for an empty text.
bool beginWithVowel(const QString &text);
// Whether the range starts the text or follows a character of the set.
bool isBeginOrSeparatorAtRange(const QString &text, KLRange range, const KLCharacterSet &set);
// Whether the range ends the text (or reaches past it) or is followed by a
// character of the set.
bool isEndOrSeparatorAtRange(const QString &text, KLRange range, const KLCharacterSet &set);
// Whether every character is a Unicode decimal digit (true for "").
bool isInteger(const QString &text);
// Longer first: -1 when text is longer than other, 0 for equal lengths, 1
// when it is shorter. Sort with compareLength(a, b) < 0.
int compareLength(const QString &text, const QString &other);

// --- Comments in parentheses ----------------------------------------------------
// A comment runs from "(" to the first ")" after it; comments do not nest.

// The comments of the text in order, with their parentheses or without; a
// comment left open at the end is added (when not empty) if asked.
QStringList getCommentaireInStringWithParenthese(
    const QString &text, bool withParentheses, bool withLastCommentaireIfNotClose);
// Whether the range starts inside a comment: looking back from just before
// it, "(" comes before any ")".
bool isRangeInCommentaire(const QString &text, KLRange range);
// The text without its comments: "(" becomes one space, ")" is dropped.
QString supprimeParentheses(const QString &text);

// --- Splitting ------------------------------------------------------------------

// The pieces between occurrences of the separator; a piece holding an
// apostrophe is cut once, after its first apostrophe ("l'abbé" gives "l'"
// and "abbé").
QStringList componentsSeparatedByStringIncludingApostrophe(const QString &text, const QString &separator);
// The same with every character of the set as a separator.
QStringList componentsSeparatedByCharactersInSetIncludingApostrophe(
    const QString &text, const KLCharacterSet &set);
// The pieces between characters of the set; empty pieces are dropped when
// removeSeparators is true.
QStringList componentsSeparatedByCharactersInSet(
    const QString &text, const KLCharacterSet &set, bool removeSeparators);
// Two halves cut at the character of the set nearest the middle (the second
// half begins with it); no result for texts of 3 characters or fewer or
// without such a character inside (first and last characters excluded).
std::optional<QStringList> splitEquallyInTwoWithCharacterSet(const QString &text, const KLCharacterSet &set);
// The statements of an SQL script: the text is cut into Unicode word tokens;
// a token equal to the separator outside the delimiters ends a piece, and the
// next piece begins with that separator; the text after the last separator is
// dropped. With equal delimiters each one toggles "inside".
QStringList ComponentsSeparatedByString(const QString &text, const QString &separator,
    const QString &openingDelimiter, const QString &closingDelimiter);

// --- Whole words ----------------------------------------------------------------

// The first occurrence of the word in the range (cut to the text) that is a
// whole word: at the start of the text or after a separator, and at the end
// of the text, before a separator, or the word ends with an apostrophe (so
// "d'" matches the start of "d'Orval"). KLRange::notFound() when there is
// none, for an empty word, or after more than 1000 rejected occurrences.
KLRange rangeOfExactWord(const QString &text, const QString &word, KLRange range,
    const KLCharacterSet &separators, Qt::CaseSensitivity cs = Qt::CaseSensitive);

} // namespace KLStringCat
