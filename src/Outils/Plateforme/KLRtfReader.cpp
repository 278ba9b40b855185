/*
 * Turns RTF bytes into a QTextDocument, or into an attributed string by way of one. A single loop
 * walks the input and keeps a stack of groups, each with its own character attributes; control
 * words change the top of the stack, and characters gather until the attributes change, when they
 * go to the document as one run. Fonts and colours are looked up as a run is written, so their
 * tables must come before the text that names them. Groups without note text are passed over in
 * one scan, and two flags end the loop when a limit is met.
 */
#include "Outils/Plateforme/KLRtfReader.h"

#include "Outils/Categories/KLEightBitCharset.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

namespace
{

// The longest control word RTF allows; a longer run of letters is no word
// the reader knows.
constexpr int kMaxWordLength = 32;
// A Unicode escape is followed by at most this many stand-in characters.
constexpr int kMaxUnicodeSkip = 10;
// Entries of the font and colour tables kept; runs that name a later entry
// get no font or colour of their own. Each entry costs the input a few
// bytes but the reader far more.
constexpr qsizetype kMaxTableEntries = 1024;

// What the characters of a group are for. Skipped destinations need no value here, as skipGroup
// passes over the rest of such a group at the word that names it.
enum class Destination {
    Text,
    FontTable,
    ColorTable,
};

// The character attributes a group carries.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int font = -1; // index in the font table; -1: none named
    int halfPoints = -1; // font size in half points; -1: none given
    int color = 0; // index in the colour table; 0: automatic

    bool operator==(const CharState &) const = default;
};

// What a pair of braces saves and restores: an inner group starts as a copy of the one around it,
// and popping it brings the outer values back. In {\b a{\b0 b}c} the a and c are bold and the b is
// not.
struct Group {
    CharState chars;
    int unicodeSkip = 1; // \uc: stand-in characters after each \u
    Destination destination = Destination::Text;
};

// The control characters that are no text of a note: all below a blank but
// the tab.
bool isControl(char16_t c)
{
    return c < 0x20 && c != u'\t';
}

// The destinations whose groups hold nothing of the note's text.
bool skippedDestination(const QByteArray &word)
{
    // Names are compared whole and with their case. A destination missing from this list and not
    // marked by \* is treated as an unknown word, and the characters of its group end up in the
    // note. The list has fldinst but not fldrslt, so a field loses its instruction and keeps its
    // visible result.
    static const QList<QByteArray> words {
        "stylesheet",
        "info",
        "pict",
        "object",
        "objdata",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "annotation",
        "atnid",
        "atnauthor",
        "xe",
        "tc",
        "txe",
        "rxe",
        "fldinst",
        "datafield",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "filetbl",
        "pgdsctbl",
        "generator",
        "themedata",
        "colorschememapping",
        "datastore",
        "latentstyles",
        "bkmkstart",
        "bkmkend",
        "shp",
        "shpinst",
        "shppict",
        "nonshppict",
        "shptxt",
        "userprops",
        "docvar",
        "xmlnstbl",
        "mmathPr",
        "template",
        "private",
        "pn",
        "pntext",
        "pntxta",
        "pntxtb",
        "buptim",
        "creatim",
        "printim",
        "revtim",
        "operator",
        "author",
        "title",
        "subject",
        "keywords",
        "comment",
        "doccomm",
        "company",
        "category",
        "manager",
        "hlinkbase",
        "expandedcolortbl",
        "wgrffmtfilter",
        "passwordhash",
        "protusertbl",
        "ftnsep",
        "ftnsepc",
        "ftncn",
        "aftnsep",
        "aftnsepc",
        "aftncn",
    };
    return words.contains(word);
}

class Parser
{
public:
    // Keeps raw pointers into rtf and a reference to limits, so both must outlive the parser.
    Parser(const QByteArray &rtf, const KLRtfReader::Limits &limits, QTextDocument &document)
        : m_p(rtf.constData())
        , m_end(rtf.constData() + rtf.size())
        , m_limits(limits)
        , m_cursor(&document)
    {
        // Bytes from 0x80 up are read as Windows-1252 until a charset word chooses otherwise.
        m_charset = KLEightBitCharset::forEncoding(KLWindowsCP1252StringEncoding);
    }

    KLRtfReader::Status run();

private:
    Group &group() { return m_stack.back(); }
    bool openGroup();
    // Ends the innermost group; false once the outermost one has ended.
    bool closeGroup();
    // Passes over the rest of the innermost group and ends it.
    void skipGroup();
    void readControl();
    void readWord(QByteArray &word, bool &hasParameter, int &parameter);
    void word(const QByteArray &word, bool hasParameter, int parameter);
    void symbol(char c);
    void byte(unsigned char c);
    // One character of the note's text (or of a font name).
    void character(char16_t c);
    void paragraph();
    // Keeps the font name read so far under its number.
    void commitFont();
    // Writes the characters gathered under the current attributes.
    void flush();
    QTextCharFormat format(const CharState &state) const;
    // True when a stand-in character of a Unicode escape was consumed.
    bool consumeUnicodeStandIn();
    bool spendCharacter();

    const char *m_p;
    const char *m_end;
    const KLRtfReader::Limits &m_limits;
    QTextCursor m_cursor;
    // Empty before the first opening brace and after the last closing one; group() must not be
    // called then.
    std::vector<Group> m_stack;
    const KLEightBitCharset *m_charset = nullptr;

    QHash<int, QString> m_fonts;
    // -1 while no number is known; commitFont drops a name gathered in that state.
    int m_fontNumber = -1;
    QString m_fontName;
    QList<QColor> m_colors;
    // Parts of the colour being read; -1 means not given, and three of them make an entry without
    // a colour.
    int m_red = -1;
    int m_green = -1;
    int m_blue = -1;

    // Text not yet in the document, all of it under m_pendingState.
    QString m_pending;
    CharState m_pendingState;
    // UTF-16 units and paragraph breaks counted against maxCharacters.
    qsizetype m_characters = 0;
    int m_unicodeStandIns = 0;
    // Either flag ends the loop in run; truncation keeps the text read so far, too deep a nesting
    // does not.
    bool m_truncated = false;
    bool m_tooDeep = false;
};

KLRtfReader::Status Parser::run()
{
    m_stack.reserve(64);
    bool ended = false;
    while (m_p < m_end && !m_truncated && !m_tooDeep) {
        const char c = *m_p;
        if (c == '{') {
            ++m_p;
            if (!openGroup())
                break;
        } else if (c == '}') {
            ++m_p;
            if (!closeGroup()) {
                ended = true;
                break;
            }
        } else if (c == '\\') {
            ++m_p;
            readControl();
            // A destination passed over at the top ends the document.
            if (m_stack.empty()) {
                ended = !m_truncated;
                break;
            }
        } else if (c == '\r' || c == '\n') {
            ++m_p;
        } else {
            ++m_p;
            if (!consumeUnicodeStandIn())
                byte(static_cast<unsigned char>(c));
        }
    }
    // No flush is needed, since read empties the document for this status.
    if (m_tooDeep)
        return KLRtfReader::Status::TooDeep;
    flush();
    return ended && !m_truncated ? KLRtfReader::Status::Read : KLRtfReader::Status::Truncated;
}

bool Parser::openGroup()
{
    m_unicodeStandIns = 0;
    if (int(m_stack.size()) >= m_limits.maxDepth) {
        m_tooDeep = true;
        return false;
    }
    if (m_stack.empty())
        m_stack.emplace_back();
    else
        m_stack.push_back(m_stack.back());
    return true;
}

bool Parser::closeGroup()
{
    m_unicodeStandIns = 0;
    if (m_stack.empty())
        return false;
    // Read before the pop, which destroys the group.
    const Destination destination = group().destination;
    m_stack.pop_back();
    // A font entry may end with its group rather than with ";".
    if (destination == Destination::FontTable)
        commitFont();
    return !m_stack.empty();
}

// Scans for the matching brace without stacking the groups inside, so nothing in them changes
// attributes or tables. It starts after the group's own brace and stops just behind the closing
// one. When the input ends or nests too deep, the group stays on the stack and the flag set here
// ends run.
void Parser::skipGroup()
{
    // Depth inside the skipped group; the group itself is 1.
    qsizetype depth = 1;
    while (m_p < m_end) {
        const char c = *m_p++;
        if (c == '{') {
            if (int(m_stack.size()) + depth >= m_limits.maxDepth) {
                m_tooDeep = true;
                return;
            }
            ++depth;
        } else if (c == '}') {
            if (--depth == 0) {
                // Popped here and not through closeGroup, so no font is committed: in {\f0
                // Arial{\*\falt Other};} the name Arial is still pending when its semicolon comes.
                m_stack.pop_back();
                m_unicodeStandIns = 0;
                return;
            }
        } else if (c == '\\' && m_p < m_end) {
            // Words are read here just to find \bin, whose data has to be jumped over as a block.
            if (std::isalpha(static_cast<unsigned char>(*m_p))) {
                QByteArray name;
                bool hasParameter = false;
                int parameter = 0;
                readWord(name, hasParameter, parameter);
                // Binary data may hold braces.
                if (name == "bin" && hasParameter && parameter > 0)
                    m_p += std::min<qsizetype>(parameter, m_end - m_p);
            } else {
                // An escaped brace is a symbol and must not change the depth.
                ++m_p;
            }
        }
    }
    // The input ended inside the group.
    m_truncated = true;
}

// Reads a word, its optional signed number and the one blank that ends it; a second blank is text.
// The name must be empty on entry and stays so for a word above the length limit, which then
// matches nothing. For \fs24 the result is "fs", true and 24.
void Parser::readWord(QByteArray &name, bool &hasParameter, int &parameter)
{
    const char *start = m_p;
    while (m_p < m_end && std::isalpha(static_cast<unsigned char>(*m_p)))
        ++m_p;
    if (m_p - start <= kMaxWordLength)
        name = QByteArray(start, m_p - start);
    bool negative = false;
    // A hyphen belongs to the number only before a digit; in \b- it stays in the input as text.
    if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && std::isdigit(static_cast<unsigned char>(m_p[1]))) {
        negative = true;
        ++m_p;
    }
    qint64 value = 0;
    hasParameter = false;
    while (m_p < m_end && std::isdigit(static_cast<unsigned char>(*m_p))) {
        hasParameter = true;
        // Digits past the range of int are consumed but no longer added, so the 64-bit value
        // cannot overflow. For 99999999999 it stops at 9999999999, and the minimum below makes
        // that 2147483647.
        if (value <= std::numeric_limits<int>::max())
            value = value * 10 + (*m_p - '0');
        ++m_p;
    }
    value = std::min<qint64>(value, std::numeric_limits<int>::max());
    parameter = int(negative ? -value : value);
    if (m_p < m_end && *m_p == ' ')
        ++m_p;
}

void Parser::readControl()
{
    if (m_p >= m_end)
        return;
    if (!std::isalpha(static_cast<unsigned char>(*m_p))) {
        const char c = *m_p++;
        if (c == '\'') {
            // Two hexadecimal digits: a byte of the code page.
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_p < m_end && std::isxdigit(static_cast<unsigned char>(*m_p))) {
                const char h = *m_p++;
                // Or-ing 0x20 makes a letter lower case. In \'E9 the E gives 14 and the 9 gives 9,
                // so the value is 14 * 16 + 9 = 233, an é in Windows-1252.
                value = value * 16
                    + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10);
                ++digits;
            }
            if (!consumeUnicodeStandIn() && digits == 2)
                byte(static_cast<unsigned char>(value));
            return;
        }
        if (c == '*') {
            // A destination this reader may not know: none holds the note's text.
            if (!m_stack.empty())
                skipGroup();
            return;
        }
        if (!consumeUnicodeStandIn())
            symbol(c);
        return;
    }
    QByteArray name;
    bool hasParameter = false;
    int parameter = 0;
    readWord(name, hasParameter, parameter);
    if (name == "bin") {
        // Binary data is never text of the note.
        if (hasParameter && parameter > 0)
            m_p += std::min<qsizetype>(parameter, m_end - m_p);
        return;
    }
    if (consumeUnicodeStandIn())
        return;
    if (!name.isEmpty() && !m_stack.empty())
        word(name, hasParameter, parameter);
}

bool Parser::consumeUnicodeStandIn()
{
    if (m_unicodeStandIns <= 0)
        return false;
    --m_unicodeStandIns;
    return true;
}

// Acts on the words it knows and ignores the rest. The order matters: destination, charset and
// Unicode words work everywhere, then the font and colour tables take their own words and return,
// so the text words at the end are reached in a Text group alone.
void Parser::word(const QByteArray &name, bool hasParameter, int parameter)
{
    Group &g = group();
    // \b and \b1 switch bold on, \b0 switches it off; the other switches work alike.
    const bool on = !hasParameter || parameter != 0;

    if (skippedDestination(name)) {
        // This can pop the group that g refers to, so g must not be used afterwards.
        skipGroup();
        return;
    }
    if (name == "fonttbl") {
        g.destination = Destination::FontTable;
        m_fontNumber = -1;
        m_fontName.clear();
        return;
    }
    if (name == "colortbl") {
        g.destination = Destination::ColorTable;
        m_red = m_green = m_blue = -1;
        return;
    }
    if (name == "ansi" || name == "pc" || name == "pca") {
        m_charset = KLEightBitCharset::forEncoding(KLWindowsCP1252StringEncoding);
        return;
    }
    if (name == "mac") {
        m_charset = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding);
        return;
    }
    if (name == "ansicpg") {
        m_charset = KLEightBitCharset::forEncoding(
            parameter == 10000 ? KLMacOSRomanStringEncoding : KLWindowsCP1252StringEncoding);
        return;
    }
    if (name == "uc") {
        // Kept in the group, so it ends with it, and clamped so that a huge number cannot swallow
        // the text that follows.
        g.unicodeSkip = std::clamp(parameter, 0, kMaxUnicodeSkip);
        return;
    }
    if (name == "u") {
        const int unit = parameter < 0 ? parameter + 65536 : parameter;
        // An escaped control character is no text, as the same byte written
        // plainly is not.
        if (const char16_t c = char16_t(unit & 0xFFFF); !isControl(c))
            character(c);
        m_unicodeStandIns = g.unicodeSkip;
        return;
    }

    if (g.destination == Destination::FontTable) {
        if (name == "f")
            m_fontNumber = hasParameter ? parameter : -1;
        return;
    }
    if (g.destination == Destination::ColorTable) {
        // Held to the range QColor accepts for a part.
        const int value = std::clamp(parameter, 0, 255);
        if (name == "red")
            m_red = value;
        else if (name == "green")
            m_green = value;
        else if (name == "blue")
            m_blue = value;
        return;
    }

    // A change here writes nothing by itself; character() notices it when the next character
    // comes. Every word starting with ul, except ulnone and ulc, gives the same single underline.
    CharState &chars = g.chars;
    if (name == "par" || name == "sect" || name == "page")
        paragraph();
    else if (name == "line")
        character(QChar::LineSeparator);
    else if (name == "tab")
        character(u'\t');
    else if (name == "emdash")
        character(u'\u2014');
    else if (name == "endash")
        character(u'\u2013');
    else if (name == "emspace")
        character(u'\u2003');
    else if (name == "enspace")
        character(u'\u2002');
    else if (name == "bullet")
        character(u'\u2022');
    else if (name == "lquote")
        character(u'\u2018');
    else if (name == "rquote")
        character(u'\u2019');
    else if (name == "ldblquote")
        character(u'\u201C');
    else if (name == "rdblquote")
        character(u'\u201D');
    else if (name == "b")
        chars.bold = on;
    else if (name == "i")
        chars.italic = on;
    else if (name == "ulnone")
        chars.underline = false;
    else if (name == "ul" || (name.startsWith("ul") && name != "ulc"))
        chars.underline = on;
    else if (name == "strike" || name == "striked")
        chars.strike = on;
    else if (name == "f")
        chars.font = hasParameter ? parameter : -1;
    else if (name == "fs")
        chars.halfPoints = hasParameter && parameter > 0 ? std::min(parameter, 3276) : -1;
    else if (name == "cf")
        chars.color = std::max(parameter, 0);
    else if (name == "plain")
        chars = CharState();
}

void Parser::symbol(char c)
{
    if (m_stack.empty())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // Goes through byte so that an escaped character follows the rules of its destination,
        // like a plain one.
        byte(static_cast<unsigned char>(c));
        break;
    case '~':
        character(u'\u00A0');
        break;
    case '_':
        character(u'\u2011');
        break;
    case '\r':
    case '\n':
        // A backslash before a line end means a new paragraph. The destination is tested here
        // because symbols, unlike the text words, arrive from the tables too.
        if (group().destination == Destination::Text)
            paragraph();
        break;
    default:
        // "\-" (optional hyphen), "\|", "\:" and the like leave nothing.
        break;
    }
}

// Sorts one 8-bit character by destination: the colour table takes only semicolons, a semicolon in
// the font table ends a name, and the rest is decoded and handed to character().
void Parser::byte(unsigned char c)
{
    if (m_stack.empty())
        return;
    const Destination destination = group().destination;
    if (destination == Destination::ColorTable) {
        // A semicolon ends an entry, and parts left out count as 0 once one is given.
        // {\colortbl;\red255\green0\blue0;} makes entry 0 without a colour and entry 1 red, so
        // \cf1 means red.
        if (c == ';' && m_colors.size() < kMaxTableEntries) {
            m_colors << (m_red < 0 && m_green < 0 && m_blue < 0
                    ? QColor()
                    : QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
            m_red = m_green = m_blue = -1;
        }
        return;
    }
    if (destination == Destination::FontTable && c == ';') {
        commitFont();
        return;
    }
    if (c < 0x80) {
        if (!isControl(c))
            character(char16_t(c));
        return;
    }
    const char32_t decoded = m_charset ? m_charset->characterOfByte(c) : char32_t(c);
    if (decoded == 0)
        return;
    if (QChar::requiresSurrogates(decoded)) {
        character(QChar::highSurrogate(decoded));
        character(QChar::lowSurrogate(decoded));
    } else {
        character(char16_t(decoded));
    }
}

// Runs at a semicolon and again when the group closes; the name cleared by the first call makes
// the second do nothing. A full table still lets a number it already holds take a new name.
void Parser::commitFont()
{
    const QString name = m_fontName.trimmed();
    if (m_fontNumber >= 0 && !name.isEmpty()
        && (m_fonts.size() < kMaxTableEntries || m_fonts.contains(m_fontNumber)))
        m_fonts.insert(m_fontNumber, name);
    m_fontName.clear();
}

// Text of exactly the allowed length is still complete: with a limit of 3, three characters pass
// and the fourth sets the flag that ends run.
bool Parser::spendCharacter()
{
    if (m_characters >= m_limits.maxCharacters) {
        m_truncated = true;
        return false;
    }
    ++m_characters;
    return true;
}

void Parser::character(char16_t c)
{
    if (m_stack.empty())
        return;
    const Group &g = group();
    if (g.destination == Destination::FontTable) {
        // Font names are short; a longer one is cut. A name is one line of
        // printable text: tabs and line breaks in it are dropped.
        if (m_fontName.size() < 256 && !isControl(c) && c != u'\t' && c != QChar::LineSeparator
            && c != QChar::ParagraphSeparator)
            m_fontName += QChar(c);
        return;
    }
    if (g.destination != Destination::Text)
        return;
    if (!spendCharacter())
        return;
    // Compared only when a character arrives, so attributes switched on and off with no text
    // between them leave no run.
    if (!m_pending.isEmpty() && !(g.chars == m_pendingState))
        flush();
    if (m_pending.isEmpty())
        m_pendingState = g.chars;
    m_pending += QChar(c);
}

// A break counts as a character, so input made of nothing but \par is bounded too. Pending text is
// written first to land in the paragraph being ended, and the new block gets default formats
// instead of inheriting the old ones.
void Parser::paragraph()
{
    if (!spendCharacter())
        return;
    flush();
    m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void Parser::flush()
{
    if (m_pending.isEmpty())
        return;
    m_cursor.insertText(m_pending, format(m_pendingState));
    m_pending.clear();
}

// Sets only what the run asks for and leaves the other properties unset, so they can be told from
// chosen values. A font number without an entry in the table gives no family.
QTextCharFormat Parser::format(const CharState &state) const
{
    QTextCharFormat f;
    if (state.bold)
        f.setFontWeight(QFont::Bold);
    if (state.italic)
        f.setFontItalic(true);
    if (state.underline)
        f.setFontUnderline(true);
    if (state.strike)
        f.setFontStrikeOut(true);
    if (state.font >= 0) {
        const auto name = m_fonts.constFind(state.font);
        if (name != m_fonts.cend())
            f.setFontFamilies(QStringList { *name });
    }
    // \fs25 gives 12.5 points.
    if (state.halfPoints > 0)
        f.setFontPointSize(state.halfPoints / 2.0);
    // Index 0 is the automatic colour and an entry without parts is invalid; neither sets a
    // foreground.
    if (state.color > 0 && state.color < m_colors.size() && m_colors.at(state.color).isValid())
        f.setForeground(m_colors.at(state.color));
    return f;
}

} // namespace

bool KLRtfReader::isSkippedDestination(const QByteArray &word)
{
    return skippedDestination(word);
}

KLRtfReader::Status KLRtfReader::read(const QByteArray &rtf, QTextDocument &document, const Limits &limits)
{
    // Cleared before the tests, so that the early refusals leave the document empty too.
    document.clear();
    if (rtf.size() > limits.maxInputBytes)
        return Status::TooLarge;
    qsizetype start = 0;
    while (start < rtf.size() && std::isspace(static_cast<unsigned char>(rtf.at(start))))
        ++start;
    if (!QByteArrayView(rtf).sliced(start).startsWith("{\\rtf"))
        return Status::NotRtf;
    // Held in a variable because the parser points into its bytes while it runs.
    const QByteArray body = start == 0 ? rtf : rtf.sliced(start);
    Parser parser(body, limits, document);
    const Status status = parser.run();
    // Runs written before the depth limit was met may already be in the document.
    if (!hasText(status))
        document.clear();
    return status;
}

std::optional<KLAttributedString> KLRtfReader::attributedString(const QByteArray &rtf, const Limits &limits)
{
    QTextDocument document;
    if (!hasText(read(rtf, document, limits)))
        return std::nullopt;
    return attributedStringOfDocument(document);
}

KLAttributedString KLRtfReader::attributedStringOfDocument(const QTextDocument &document)
{
    KLAttributedString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Added before each block but the first, so empty paragraphs keep their place: a, an empty
        // one and b give "a\n\nb".
        if (block != document.begin())
            text.append(QStringLiteral("\n"));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                text.append(fragment.text(), fragment.charFormat());
        }
    }
    return text;
}
