#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>

// A text with character attributes (font, colour, underline …) on ranges of
// it: the plain characters and, in order and without overlap, the ranges that
// carry a format. Characters outside every range have no attributes.
class KLAttributedString
{
public:
    // The property of a character format that names the character style of
    // its run in generated documents ("KLTxtStyleId"): "styleHomme",
    // "styleFemme", "styleSosa" or "styleImplexe".
    static constexpr int kTxtStyleIdProperty = QTextFormat::UserProperty + 0x4c53;
    // The style id of the character at a position; empty when it has none.
    QString styleIdAt(qsizetype position) const;

    KLAttributedString() = default;
    explicit KLAttributedString(const QString &text, const QTextCharFormat &format = QTextCharFormat());

    const QString &string() const { return m_text; }
    qsizetype length() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }

    // The formatted ranges, in order, without overlap (positions in UTF-16 units).
    const QList<QTextLayout::FormatRange> &formats() const { return m_formats; }

    // The attributes of the character at a position (empty when it has none or
    // the position is outside the text).
    QTextCharFormat formatAt(qsizetype position) const;

    // Appends a text with one format, or another attributed text with its own.
    void append(const QString &text, const QTextCharFormat &format = QTextCharFormat());
    void append(const KLAttributedString &other);

    // The characters from a position, with their attributes (the rest of the
    // text when length is negative); positions are clamped to the text.
    KLAttributedString mid(qsizetype position, qsizetype length = -1) const;
    KLAttributedString left(qsizetype length) const { return mid(0, length); }

    bool operator==(const KLAttributedString &other) const;
    bool operator!=(const KLAttributedString &other) const { return !(*this == other); }

private:
    QString m_text;
    QList<QTextLayout::FormatRange> m_formats;
};
