#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

class KLMedia;

// A place where a document writes: a node that the back end built (the docx
// back end hands out elements of its XML trees). Documents never look
// inside a target; they pass back what an earlier operation answered,
// starting from getDocPart(). Null is a valid target that every operation
// accepts. Only the back end that made a target knows what it is: the
// class has no virtual member, so that the millions of nodes of a long
// list carry no table pointer.
class KLDocCible
{
};
using KLDocTarget = KLDocCible *;

// The output interface of generated documents (lists, cards, books): every
// document writes its paragraphs, runs, breaks, sections, tables, notes,
// fields, styles and bookmarks through it, without knowing the file format.
//
// The base is a null object: each content operation does nothing and
// answers a null target, so that a document may call any operation on any
// back end. Each family of operations has one fullest form, the only one a
// back end overrides (table rows have two); the shorter forms fill in fixed
// values and forward to it. A back end that overrides a fullest form brings
// the shorter ones back into scope with a using-declaration.
//
// A back end serves one run: createDocument(), the content, then either
// finalizeDocument() or cancelPrint(). defineStylesWithMainColor() and
// setModeListe() come before the first content operation.
class KLDocImpression
{
public:
    KLDocImpression() = default;
    virtual ~KLDocImpression();
    KLDocImpression(const KLDocImpression &) = delete;
    KLDocImpression &operator=(const KLDocImpression &) = delete;

    // Alignments of a paragraph.
    static inline const QString kAlignLeft = QStringLiteral("left");
    static inline const QString kAlignCenter = QStringLiteral("center");
    static inline const QString kAlignRight = QStringLiteral("right");
    static inline const QString kAlignBoth = QStringLiteral("both");

    // --- Document life ---------------------------------------------------------------------
    // Drops what was written; an older file at the URL stays as it was.
    virtual void cancelPrint();
    // Every back end provides these two; the base reports a programming error.
    // Opens the output (nothing is written at the URL until the end): an
    // error when the back end cannot start. Writes the output at the URL,
    // replacing an older file only by a complete new one: an error
    // (PrintPackageNotWritten) when it could not, the older file staying.
    virtual KLResult<void> createDocument(const QUrl &fileURL);
    virtual KLResult<void> finalizeDocument();
    // "main" (the body), "header" or "footer" (the first header and footer parts).
    virtual KLDocTarget getDocPart(const QString &partName);

    // --- Paragraphs -------------------------------------------------------------------------
    // listMode: 0 none, 1 bullet item, any other value a numbered item.
    // bigTab: 0 no tab stop; 1 and 5 a left stop at 708 twentieths of a point,
    // 2 at 1417, 3 at 2268, 4 at 354, any other value at 300.
    KLDocTarget addParagrapheTo(KLDocTarget target, bool modeTbl);
    KLDocTarget addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl);
    KLDocTarget addParagrapheTo(
        KLDocTarget target, const QString &align, bool modeTbl, int modeList, bool keepNext, int bigTab);
    virtual KLDocTarget addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl, int modeList,
        bool keepNext, int bigTab, const QColor &bgColor);

    // --- Text runs --------------------------------------------------------------------------
    // position: 0 inline, 1 after a tab centred on the margins, 2 after a tab
    // right-aligned on the margin. styleId: a character style or empty for the
    // default text style. sizePercent: percent of the base font size.
    KLDocTarget addText(const QString &text, KLDocTarget paragraph, const QString &styleId);
    KLDocTarget addText(const QString &text, KLDocTarget paragraph, int position, const QString &styleId);
    virtual KLDocTarget addText(const QString &text, KLDocTarget paragraph, int position,
        const QString &styleId, qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined);

    // --- Breaks, separators and sections ----------------------------------------------------
    virtual void addLineBreakTo(KLDocTarget paragraph);
    virtual void addPageBreakTo(KLDocTarget body);
    virtual void addNewSectionTo(KLDocTarget body, const QString &headerName, const QString &footerName);
    // verticalAlign: "top" (the default), "center" or "bottom"; colSpace in cm.
    virtual KLDocTarget addFinSectionTo(KLDocTarget body, qint64 columns, double colSpace,
        bool isFinalSection, const QString &verticalAlign, bool resetPagesNum);
    virtual KLDocTarget addSeparatorTo(KLDocTarget target);

    // --- Images -----------------------------------------------------------------------------
    // size: points, applied to the longer side of the picture.
    virtual KLDocTarget addImage(
        const KLMedia &media, KLDocTarget target, int position, double size, bool withBorder);

    // --- Tables -----------------------------------------------------------------------------
    // columns: widths in percent of the table width, one per column.
    virtual KLDocTarget addTableTo(KLDocTarget target, const QList<double> &columns, const QString &style);
    virtual void addInvisibleTableTo(KLDocTarget target);
    virtual KLDocTarget addTblLineTo(KLDocTarget table, bool isHeader);
    // The base drops the keep flag and forwards to the form above.
    virtual KLDocTarget addTblLineTo(KLDocTarget table, bool isHeader, bool cantSplit);
    // width: percent of the table width; span: grid columns covered.
    KLDocTarget addTblCellTo(KLDocTarget row, double width);
    KLDocTarget addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader);
    virtual KLDocTarget addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader,
        bool isContrasted, bool withLeftBorder, bool withTopBorder, bool isVCentered);

    // --- Notes, fields, styles and bookmarks ------------------------------------------------
    // firstNote false: the mark follows another mark at the same place.
    virtual KLDocTarget addFootnote(const QString &note, KLDocTarget paragraph, bool firstNote);
    // shortStyle: the page number alone, else the number and the page count.
    virtual KLDocTarget addPageNumTo(KLDocTarget paragraph, bool shortStyle);
    virtual KLDocTarget addTxtPlaceholderTo(KLDocTarget target, const QString &alias, const QString &fillTxt);
    virtual void defineStylesWithMainColor(const QColor &mainColor, const QColor &colorHomme,
        const QColor &colorFemme, const QColor &colorSosa, const QColor &colorImplexe);
    virtual void addBookmarkStart(const QString &name, KLDocTarget target);
    virtual void addBookmarkEndTo(KLDocTarget target);

    // --- Mode -------------------------------------------------------------------------------
    // List mode: the document is one table whose rows are records.
    virtual void setModeListe(bool modeListe) { m_modeListe = modeListe; }
    bool modeListe() const { return m_modeListe; }

    const QUrl &mFileURL() const { return m_fileURL; }

protected:
    void setMFileURL(const QUrl &url) { m_fileURL = url; }
    // Reports an operation that a back end must provide.
    static void reportProgrammingError(const QString &message);

    QUrl m_fileURL;
    bool m_modeListe = false;
};
