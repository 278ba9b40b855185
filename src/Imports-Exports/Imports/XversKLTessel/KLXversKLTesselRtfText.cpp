#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselRtfText.h"

#include "Outils/Categories/KLEightBitCharset.h"
#include "Outils/Plateforme/KLRtfReader.h"

#include <algorithm>
#include <vector>

namespace
{

// The destinations whose groups hold no text of the note: the note
// reader's, and its font and colour tables, of which only the text counts.
bool isSkippedDestination(const QString &word)
{
    return word == QLatin1String("fonttbl") || word == QLatin1String("colortbl")
        || KLRtfReader::isSkippedDestination(word.toLatin1());
}

// The characters that control words stand for.
QString wordText(const QString &word)
{
    // A table comes out as lines of tab-separated cells, since the end of a cell gives a tab and
    // the end of a row a line feed.
    if (word == QLatin1String("par") || word == QLatin1String("line") || word == QLatin1String("sect")
        || word == QLatin1String("row"))
        return QStringLiteral("\n");
    if (word == QLatin1String("tab") || word == QLatin1String("cell"))
        return QStringLiteral("\t");
    if (word == QLatin1String("emdash"))
        return QStringLiteral("\u2014");
    if (word == QLatin1String("endash"))
        return QStringLiteral("\u2013");
    if (word == QLatin1String("bullet"))
        return QStringLiteral("\u2022");
    if (word == QLatin1String("lquote"))
        return QStringLiteral("\u2018");
    if (word == QLatin1String("rquote"))
        return QStringLiteral("\u2019");
    if (word == QLatin1String("ldblquote"))
        return QStringLiteral("\u201C");
    if (word == QLatin1String("rdblquote"))
        return QStringLiteral("\u201D");
    return {};
}

// ASCII only: QChar::isLetter would also accept "é" and pull text that follows a control word into
// its name.
bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

namespace KLXversKLTesselRtfText
{

QString plainText(const QString &rtf)
{
    const KLEightBitCharset *codePage = KLEightBitCharset::forEncoding(KLWindowsCP1252StringEncoding);
    const qsizetype n = rtf.size();
    QString out;
    // The characters that stand in for a Unicode escape, per group.
    std::vector<int> ucStack { 1 };
    int depth = 0;
    // The depth of the group being skipped, -1 when none.
    int skipFrom = -1;
    // Right after "{": its first control word may name a destination.
    bool groupStart = false;
    // Characters still to drop after a Unicode escape.
    int toDrop = 0;

    const auto put = [&](const QString &text) {
        if (skipFrom >= 0)
            return;
        for (const QChar c : text) {
            if (toDrop > 0) {
                --toDrop;
                continue;
            }
            out += c;
        }
    };
    const auto putChar = [&](char32_t c) { put(QString::fromUcs4(&c, 1)); };
    // Only the outermost skipped group is recorded; a destination nested in it must not move the
    // mark, or skipping would end too early.
    const auto skipGroup = [&] {
        if (skipFrom < 0)
            skipFrom = depth;
    };

    for (qsizetype i = 0; i < n;) {
        const QChar c = rtf.at(i);
        if (c == u'{') {
            ++depth;
            ucStack.push_back(ucStack.back());
            groupStart = true;
            ++i;
            continue;
        }
        if (c == u'}') {
            // Compared before depth goes down, because skipFrom holds the depth counted with the
            // group's own brace.
            if (depth == skipFrom)
                skipFrom = -1;
            if (depth > 0)
                --depth;
            // The bottom entry stays even with too many closing braces, so back() is always valid.
            if (ucStack.size() > 1)
                ucStack.pop_back();
            groupStart = false;
            ++i;
            continue;
        }
        // Raw line breaks are not text, and groupStart survives them: a destination word may stand
        // on the line after its brace.
        if (c == u'\r' || c == u'\n') {
            ++i;
            continue;
        }
        if (c != u'\\') {
            groupStart = false;
            put(QString(c));
            ++i;
            continue;
        }
        // A control word or symbol.
        if (i + 1 >= n)
            break;
        const QChar next = rtf.at(i + 1);
        if (!isLetter(next)) {
            i += 2;
            if (next == u'*') {
                if (groupStart)
                    skipGroup();
                continue;
            }
            groupStart = false;
            if (next == u'\\' || next == u'{' || next == u'}') {
                put(QString(next));
            } else if (next == u'~') {
                put(QStringLiteral("\u00A0"));
            } else if (next == u'_') {
                put(QStringLiteral("\u2011"));
            } else if (next == u'\r' || next == u'\n') {
                put(QStringLiteral("\n"));
            } else if (next == u'\'') {
                // i is already past the quote. For "\'e9", high is 14 and low is 9, giving byte
                // 233, "é" in Windows-1252.
                const int high = i < n ? hexValue(rtf.at(i)) : -1;
                const int low = i + 1 < n ? hexValue(rtf.at(i + 1)) : -1;
                if (high >= 0 && low < 0) {
                    ++i; // an escape cut short gives nothing
                } else if (high >= 0) {
                    i += 2;
                    const char32_t decoded = codePage ? codePage->characterOfByte(uchar(high * 16 + low)) : 0;
                    if (decoded != 0)
                        putChar(decoded);
                    else if (toDrop > 0)
                        --toDrop;
                }
            }
            continue;
        }
        qsizetype j = i + 1;
        // A name stops at 32 letters; further letters are read as text.
        while (j < n && isLetter(rtf.at(j)) && j - i <= 32)
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        bool hasParameter = false;
        qint64 parameter = 0;
        bool negative = false;
        if (j < n && rtf.at(j) == u'-' && j + 1 < n && isDigit(rtf.at(j + 1))) {
            negative = true;
            ++j;
        }
        while (j < n && isDigit(rtf.at(j))) {
            hasParameter = true;
            // Further digits are consumed but ignored once the value reaches 1000000, which
            // prevents overflow: "12345678" gives 1234567.
            if (parameter < 1000000)
                parameter = parameter * 10 + (rtf.at(j).unicode() - u'0');
            ++j;
        }
        if (negative)
            parameter = -parameter;
        // One space belongs to the control word; a second one is text.
        if (j < n && rtf.at(j) == u' ')
            ++j;
        i = j;
        const bool first = groupStart;
        groupStart = false;
        if (first && isSkippedDestination(word)) {
            skipGroup();
            continue;
        }
        if (word == QLatin1String("mac")) {
            codePage = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding);
        } else if (word == QLatin1String("uc") && hasParameter) {
            ucStack.back() = int(std::clamp<qint64>(parameter, 0, 8));
        } else if (word == QLatin1String("u") && hasParameter) {
            const qint64 code = parameter < 0 ? parameter + 65536 : parameter;
            toDrop = 0;
            // A code unit: the two halves of a pair join in the text.
            if (code > 0 && code < 65536)
                put(QString(QChar(char16_t(code))));
            // Set after the character is put, so that it does not drop itself.
            if (skipFrom < 0)
                toDrop = ucStack.back();
        } else {
            put(wordText(word));
        }
    }
    while (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

} // namespace KLXversKLTesselRtfText
