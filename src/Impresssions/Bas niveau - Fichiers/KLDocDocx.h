#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct KLDocDocxRunKind;
struct KLDocDocxCellKind;

// The back end that writes a word-processing package (docx, Office Open
// XML WordprocessingML).
//
// While a document is generated every part of the package is an XML tree in
// memory, kept under its path in the package ("word/document.xml"); the
// operations of the output interface add elements to these trees, and the
// targets they hand out are elements of them. createDocument() makes the
// six first parts; the header, footer and picture parts come with their
// first use. finalizeDocument() writes the trees straight into a ZIP
// archive at the output path, which replaces an older file only once the
// archive is complete; cancelPrint() writes nothing.
//
// Relationship ids count the relationships already in their part: the
// package has pkgRId0 for the main document, and the main document docRId0
// (numbering), docRId1 (styles), rId2 (notes), rId3 (settings), then rId4,
// rId5 ... for headers, footers and pictures in the order of first use.
//
// The page setup, the base font, the table colours, the notes position, the
// list mode and alternateHeaders are given before createDocument(), which
// builds the parts that read them.
class KLDocDocx : public KLDocImpression
{
public:
    // init: the default colours of tables (titles a grey of 0.25, bands a
    // grey of 0.92, cells white, borders black), borders of 1 point, no
    // binding margin, no parts; no page size, margins, font, text colour
    // or notes position.
    KLDocDocx();
    ~KLDocDocx() override;

    // Stores the URL and the file name, drops the parts of an earlier run
    // and builds, in this order, the content types, the main document, the
    // numbering, the styles, the notes and the settings parts. Nothing is
    // written to disk. An error (PrintPackageNotWritten) for a URL that is
    // not a local file.
    KLResult<void> createDocument(const QUrl &fileURL) override;
    // Writes every part into a ZIP archive at the output URL, the content
    // types first; empty header and footer parts get an empty paragraph.
    // The archive is written beside the target and renamed over it, so an
    // older file stays as it was unless the new one is complete.
    // PrintPackageNotWritten (argument: the file name) when the archive
    // could not be written or put in place.
    KLResult<void> finalizeDocument() override;
    // Drops the parts; nothing is written and an older file stays.
    // Drops the parts; the targets they gave are gone with them, so a
    // section closed afterwards (a cancelled list closes its own) is ignored.
    void cancelPrint() override;

    // --- Parts of the package ---------------------------------------------------------------
    // Each accessor answers the root of its part, building the part with its
    // registrations (relationship, content type) the first time, so that a
    // part and its registrations exist once.
    KLDocXmlElement *contentTypesXml();
    // The relationships part at that path ("word/_rels/document.xml.rels").
    KLDocXmlElement *relXml(const QString &path);
    // Appends a relationship to the relationships part at relsPath; its id
    // is the prefix followed by the number of relationships already there.
    QString addRelation(const QString &relsPath, const QString &idPrefixe, const QString &targetPath,
        const QString &typePath);
    // A WordprocessingML part at that path whose root is "w:" and the root
    // name, declaring the "w" namespace.
    KLDocXmlElement *basicXml(const QString &path, const QString &rootName);
    KLDocXmlElement *mainDocXml();
    // The header or footer part of that name, at "word/<name>.xml". Both
    // kinds share the path of a name: asking for the header of a name that
    // a footer already has answers that footer part and registers nothing.
    KLDocXmlElement *headerXml(const QString &name);
    KLDocXmlElement *footerXml(const QString &name);
    KLDocXmlElement *numberingXml();
    // The footnotes part, or the endnotes part when posNotes is "end".
    KLDocXmlElement *footnotesXml();
    KLDocXmlElement *settingsXml();
    KLDocXmlElement *stylesXml();

    // "main": the body of the main document; "header" and "footer": the
    // roots of the parts "header1" and "footer1"; any other name: null.
    KLDocTarget getDocPart(const QString &partName) override;

    // --- Page setup (given before createDocument) ------------------------------------------
    // Lengths in points, stored in twentieths of a point. The paper is
    // given as in portrait; landscape is the orientation alone. Each setter
    // recomputes the text width from all the current values. The section
    // targets are not used (the callers pass null).
    void setPageWidth(double width, double height);
    void setMargesToSection(KLDocTarget section, double top, double right, double bottom, double left);
    void setReliure(double reliure, KLDocTarget section);
    // 0 portrait, 1 landscape.
    void setOrientation(int orientation, KLDocTarget section);
    // The base font of the document, its size in points.
    void setFontName(const QString &fontName, qint64 size);
    // The width of the text area, in twentieths of a point.
    double clientWidth() const { return m_clientWidth; }
    // A length in twentieths of a point as the package writes it: whole,
    // truncated, and bounded to what a page can hold (0 to kTwipsMax; a
    // length that is no number gives 0, an infinite one kTwipsMax).
    static constexpr qint64 kTwipsMax = 288000;
    static qint64 twipsBornes(double twentieths);

    // --- Breaks, separators and sections ----------------------------------------------------
    void addLineBreakTo(KLDocTarget paragraph) override;
    void addPageBreakTo(KLDocTarget body) override;
    void addNewSectionTo(KLDocTarget body, const QString &headerName, const QString &footerName) override;
    KLDocTarget addFinSectionTo(KLDocTarget body, qint64 columns, double colSpace, bool isFinalSection,
        const QString &verticalAlign, bool resetPagesNum) override;
    KLDocTarget addSeparatorTo(KLDocTarget target) override;

    // --- Styles -----------------------------------------------------------------------------
    // New run properties ("w:rPr", not attached): the base font, the size at
    // that percent of the base size, the language of printed texts.
    std::unique_ptr<KLDocXmlElement> defaultTxtStyle() const;
    std::unique_ptr<KLDocXmlElement> simpleTxtAtSizePercent(
        qint64 sizePercent, bool isBold, bool isItalic, bool isUnderline) const;
    // A new character style ("w:style", not attached).
    std::unique_ptr<KLDocXmlElement> styleNd(const QString &styleId, const QString &name,
        const QString &color, bool isBold, bool isItalic, bool isUnderline) const;
    void defineStylesWithMainColor(const QColor &mainColor, const QColor &colorHomme,
        const QColor &colorFemme, const QColor &colorSosa, const QColor &colorImplexe) override;
    // The colours and borders of tables (thickness in points; 0 no borders).
    void defineTableColorsWithTitres(const QColor &titres, const QColor &bandeaux, const QColor &cases,
        const QColor &bordures, qint64 epaisseur, bool bordureComplete);

    // --- Paragraphs, runs, notes, fields and bookmarks --------------------------------------
    using KLDocImpression::addParagrapheTo;
    KLDocTarget addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl, int modeList,
        bool keepNext, int bigTab, const QColor &bgColor) override;
    using KLDocImpression::addText;
    KLDocTarget addText(const QString &text, KLDocTarget paragraph, int position, const QString &styleId,
        qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined) override;
    KLDocTarget addFootnote(const QString &note, KLDocTarget paragraph, bool firstNote) override;
    KLDocTarget addPageNumTo(KLDocTarget paragraph, bool shortStyle) override;
    KLDocTarget addTxtPlaceholderTo(
        KLDocTarget target, const QString &alias, const QString &fillTxt) override;
    void addBookmarkStart(const QString &name, KLDocTarget target) override;
    void addBookmarkEndTo(KLDocTarget target) override;
    // The name of a bookmark as the package writes it, for bookmark starts
    // and the references to them alike.
    QString checkBookmarkName(const QString &name);

    // --- Tables -----------------------------------------------------------------------------
    KLDocTarget addTableTo(KLDocTarget target, const QList<double> &columns, const QString &style) override;
    void addInvisibleTableTo(KLDocTarget target) override;
    KLDocTarget addTblLineTo(KLDocTarget table, bool isHeader) override;
    KLDocTarget addTblLineTo(KLDocTarget table, bool isHeader, bool cantSplit) override;
    using KLDocImpression::addTblCellTo;
    KLDocTarget addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader, bool isContrasted,
        bool withLeftBorder, bool withTopBorder, bool isVCentered) override;
    // The table of the photo album: three columns of 20, 40 and 40 percent.
    KLDocTarget addTableAlbumTo(KLDocTarget target);

    // --- Images -----------------------------------------------------------------------------
    KLDocTarget addImage(
        const KLMedia &media, KLDocTarget target, int position, double size, bool withBorder) override;

    // The root of the part stored at that path, or null.
    KLDocXmlElement *xmlPart(const QString &path) const;
    // The paths of the parts, in the order they were made.
    QStringList xmlPartPaths() const;
    // A part that is written from a file as it stands (pictures, kept in
    // the private temporary folder until the package is written).
    void addFilePart(const QString &path, const QString &localFile);
    // A part that is written from bytes held in memory (pictures).
    void addDataPart(const QString &path, const QByteArray &bytes);

    // --- Properties -------------------------------------------------------------------------
    // The header and footer parts made so far: part name to relationship id.
    const QMap<QString, QString> &headers() const { return m_headers; }
    void setHeaders(const QMap<QString, QString> &headers) { m_headers = headers; }
    const QMap<QString, QString> &footers() const { return m_footers; }
    void setFooters(const QMap<QString, QString> &footers) { m_footers = footers; }
    // Even pages get a header of their own.
    bool alternateHeaders() const { return m_alternateHeaders; }
    void setAlternateHeaders(bool alternate) { m_alternateHeaders = alternate; }
    // "foot" or "end": footnotes or endnotes.
    const QString &posNotes() const { return m_posNotes; }
    void setPosNotes(const QString &posNotes) { m_posNotes = posNotes; }

    // The colours and borders of tables.
    const QColor &clrTitres() const { return m_clrTitres; }
    const QColor &clrBandeaux() const { return m_clrBandeaux; }
    const QColor &clrCases() const { return m_clrCases; }
    const QColor &clrBordures() const { return m_clrBordures; }
    qint64 epaisseurBordures() const { return m_epaisseurBordures; }
    bool bordureComplete() const { return m_bordureComplete; }

protected:
    // "end" when notes are endnotes, "foot" otherwise (the sections read
    // the position the same way).
    QString notesPosition() const;

    // --- Package ----------------------------------------------------------------------------
    struct XmlPart {
        QString path;
        std::unique_ptr<KLDocXmlElement> root;
    };
    struct FilePart {
        QString path;
        QString localFile;
    };
    struct DataPart {
        QString path;
        QByteArray bytes;
    };
    std::vector<XmlPart> m_xmlFiles;
    QHash<QString, KLDocXmlElement *> m_xmlFilesByPath;
    std::vector<FilePart> m_fileParts;
    std::vector<DataPart> m_dataParts;
    QString m_filename;
    // Media CodeID to the relationship id of its stored picture.
    QHash<QString, QString> m_dicoImages;
    // The drawings placed so far (their ids count from 1).
    qint64 m_drawingCount = 0;
    // Since cancelPrint, until the next createDocument.
    bool m_dropped = false;

    // --- Sections ---------------------------------------------------------------------------
    QString m_curHeader;
    QString m_curFooter;
    bool m_alternateHeaders = false;
    QMap<QString, QString> m_headers;
    QMap<QString, QString> m_footers;

    // --- Page setup, in twentieths of a point -----------------------------------------------
    double m_margeTop = 0;
    double m_margeRight = 0;
    double m_margeBottom = 0;
    double m_margeLeft = 0;
    double m_margeReliure = 0;
    int m_orientation = 0;
    double m_pageWidth = 0;
    double m_pageHeight = 0;
    double m_clientWidth = 0;

    // --- Font, colours, notes, bookmarks ----------------------------------------------------
    QString m_fontName;
    qint64 m_fontSize = 0;
    QColor m_clrText;
    QColor m_clrTitres;
    QColor m_clrBandeaux;
    QColor m_clrCases;
    QColor m_clrBordures;
    qint64 m_epaisseurBordures = 1;
    bool m_bordureComplete = false;
    QString m_posNotes;
    qint64 m_curBookmarkId = 0;
    // The language tag of printed texts, read once per document.
    QString m_lang;

    // Appends run properties ("w:rPr") to the parent: the base font, bold,
    // italic, the colour when one is given (six hexadecimal digits), the
    // size at that percent of the base size, underline, the language; the
    // children in the order of the schema.
    KLDocXmlElement *appendRunProperties(KLDocXmlElement *parent, qint64 sizePercent, bool isBold,
        bool isItalic, bool isUnderline, const QString &color = QString()) const;
    // The colour as six lower-case hexadecimal digits; an absent colour
    // gives the fallback (the default of its role).
    static QString hexColor(const QColor &color, const QString &fallback);
    // The value as the one string the document keeps for it, so that the
    // values every row of a list repeats (widths, sizes, colours) are held
    // once instead of once per cell; kept until the parts are dropped.
    const QString &sharedValue(const QString &value) const;

private:
    KLDocXmlElement *storePart(const QString &path, std::unique_ptr<KLDocXmlElement> root);
    void addOverride(const QString &partName, const QString &contentType);
    // The part "word/<name>.xml" whose root is "w:" and the root name, made
    // the first time with its relationship from the main document (of the
    // kind's type) and, when asked, its Override; *newId is the id of the
    // relationship when the part was made now, and stays as it was otherwise.
    KLDocXmlElement *wordPart(const QString &name, const QString &rootName, const QString &idPrefix,
        const QString &kind, bool withOverride, QString *newId);
    void clearParts();

    // The borders of the table style, appended to a "w:tblPr".
    void appendTableBorders(KLDocXmlElement *tblPr) const;

    // Writes the header and footer references, the notes properties, the
    // section type, the page size and the margins into a "w:sectPr", in the
    // order of the schema.
    void addInfosPagesToSect(KLDocXmlElement *sectPr);

    // Bookmarks: each name asked for to its name in the package, and the
    // names given out (unique in the document).
    QHash<QString, QString> m_bookmarkNames;
    QSet<QString> m_usedBookmarkNames;

    // --- Images ---------------------------------------------------------------------------
    // The pixel size of each stored picture, under its key in m_dicoImages,
    // so that a media placed again is sized without being read again. Read
    // only for a key that m_dicoImages holds.
    QHash<QString, QSize> m_imagePixelSizes;

    // The values of sharedValue().
    mutable QSet<QString> m_sharedValues;
    // The text colour of runs as written, for the colour it was made from;
    // the kind of run properties written last.
    QColor m_runColorOf;
    QString m_runColor;
    mutable std::shared_ptr<const KLDocDocxRunKind> m_runProperties;
    // The kind of cell properties written last.
    std::shared_ptr<const KLDocDocxCellKind> m_cellProperties;

    // --- Paragraphs, runs, notes, fields and bookmarks ---
    // The names of the bookmarks started so far, and the ids of those still
    // open, the latest last (m_curBookmarkId is the id of the next start).
    QSet<QString> m_startedBookmarkNames;
    std::vector<qint64> m_openBookmarkIds;
};
