#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QByteArray>

#include <optional>

class QTextDocument;

// Reads the RTF of formatted notes into a text document: paragraphs, bold,
// italic, underline, strike-through, text colour, font family and size,
// tabs, line breaks, the usual typographic symbols, 8-bit characters of the
// document's code page (Windows-1252 or MacRoman) and Unicode escapes.
// Everything else is passed over: unknown control words, and whole groups of
// the destinations that hold no text of the note (font and colour tables
// are read for the runs that name them; style sheets, document information,
// pictures, objects, headers, footers, fields' instructions and every
// "\*" destination are skipped).
//
// The reader is bounded for files from elsewhere: an input above the byte
// limit or groups nested deeper than the depth limit are refused without
// producing anything; the text stops at the character limit (the document
// then holds what came before, and the status says so). Reading never
// recurses, so its stack does not grow with the input, and it runs in time
// linear in the input.
class KLRtfReader
{
public:
    struct Limits {
        qsizetype maxInputBytes = 16 * 1024 * 1024;
        int maxDepth = 200;
        qsizetype maxCharacters = 4 * 1024 * 1024;
    };

    enum class Status {
        Read, // the whole text was read
        Truncated, // the text stopped at the character limit, or the input ended inside a group
        NotRtf, // the input does not begin with "{\rtf"
        TooLarge, // the input is above the byte limit
        TooDeep, // groups nest deeper than the depth limit
    };

    // True for the statuses that leave a text in the document.
    static bool hasText(Status status) { return status == Status::Read || status == Status::Truncated; }

    // Replaces the document's content with the text of the RTF. On a refusal
    // the document is left empty.
    static Status read(const QByteArray &rtf, QTextDocument &document, const Limits &limits);
    static Status read(const QByteArray &rtf, QTextDocument &document)
    {
        return read(rtf, document, Limits());
    }

    // The RTF as an attributed text (paragraphs separated by "\n"); nothing
    // when it is refused.
    static std::optional<KLAttributedString> attributedString(const QByteArray &rtf, const Limits &limits);
    static std::optional<KLAttributedString> attributedString(const QByteArray &rtf)
    {
        return attributedString(rtf, Limits());
    }

    // The characters and attributes of a document, paragraphs separated by
    // "\n" and line breaks inside a paragraph kept as U+2028.
    static KLAttributedString attributedStringOfDocument(const QTextDocument &document);

    // True for a destination whose group holds nothing of a note's text
    // (the font and colour tables aside, which are read for their runs).
    static bool isSkippedDestination(const QByteArray &word);
};
