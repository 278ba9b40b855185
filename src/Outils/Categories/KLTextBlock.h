#pragma once

#include "Outils/Categories/KLAttributedString.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPaintDevice;
class QPainter;
class QTextLayout;
class QTextLine;

// A text laid out in a rectangle, ready to be drawn as often as needed.
//
// The text, plain (one font, one colour) or attributed (the formats of its
// runs, black and the default font where it has none), is laid out from the
// rectangle's top-left: lines wrap at the rectangle's width, at word
// boundaries or anywhere inside a word wider than the width; only the lines
// that fit in the rectangle's height are kept. When text remains after the
// last kept line, or that line is wider than the rectangle, the last line
// shows as much of the remaining text as fits followed by "…" (unless the
// ellipsis is turned off; then the line is kept as laid out). Each line is
// aligned in the width (left, centre, right or justified).
//
// The layout is made once after a change of text, attributes, size, ellipsis
// option or paint device, on the first query or drawing that needs it;
// drawing reuses it and never measures. An empty text or a rectangle without
// area lays out and draws nothing.
class KLTextBlock
{
public:
    // Measures for the given paint device (a printer, an image), or for the
    // screen.
    explicit KLTextBlock(QPaintDevice *device = nullptr);
    ~KLTextBlock();
    KLTextBlock(KLTextBlock &&) noexcept;
    KLTextBlock &operator=(KLTextBlock &&) noexcept;
    KLTextBlock(const KLTextBlock &) = delete;
    KLTextBlock &operator=(const KLTextBlock &) = delete;

    // A plain text drawn in one font and colour. Only the horizontal part of
    // the alignment counts.
    void setText(const QString &text, const QFont &font, const QColor &color = QColor(Qt::black),
        Qt::Alignment alignment = Qt::AlignLeft);
    // An attributed text drawn with its own formats.
    void setText(const KLAttributedString &text, Qt::Alignment alignment = Qt::AlignLeft);
    // The rectangle's width and height; without area nothing is laid out.
    void setSize(const QSizeF &size);
    // Whether the last kept line ends with "…" when text is left out (on by
    // default).
    void setTruncatesLastLine(bool truncates);
    void setPaintDevice(QPaintDevice *device);

    const KLAttributedString &text() const { return m_text; }
    Qt::Alignment alignment() const { return m_alignment; }
    QSizeF sizeLimit() const { return m_size; }
    bool truncatesLastLine() const { return m_truncates; }

    // The lines kept; 0 for an empty text or a rectangle without area.
    int lineCount() const;
    // The width of the widest kept line (trailing spaces left out) and the
    // height of the kept lines.
    QSizeF size() const;
    // Where a kept line lies, from the rectangle's top-left, with its
    // alignment; an empty rectangle outside the kept lines.
    QRectF lineRect(int index) const;
    // The characters a kept line shows (its trailing spaces included, and
    // the ellipsis of the last line).
    QString lineText(int index) const;
    // True when the last line was shortened and ends with "…".
    bool isElided() const;
    // How many times the text was laid out since this block was made.
    int layoutCount() const { return m_layoutCount; }

    // Draws the kept lines with the rectangle's top-left at the point.
    void draw(QPainter &painter, const QPointF &topLeft) const;

private:
    void invalidate();
    void ensureLaidOut() const;
    void layOut() const;
    void elideLastLine(qsizetype start, qreal lineTop) const;
    QTextLine elidedLine() const;

    QPaintDevice *m_device = nullptr;
    KLAttributedString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QSizeF m_size;
    bool m_truncates = true;

    // The layout, made on demand.
    mutable bool m_valid = false;
    mutable int m_layoutCount = 0;
    mutable std::unique_ptr<QTextLayout> m_layout;
    // The lines of m_layout that are drawn from it (the last kept line is
    // drawn from m_elided when it was shortened).
    mutable int m_layoutLines = 0;
    mutable std::unique_ptr<QTextLayout> m_elided;
    mutable QSizeF m_laidOutSize = QSizeF(0, 0);
};
