#pragma once

#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"
#include "Outils/Categories/KLStringEncoding.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

// The back end that writes plain text and CSV files: each piece goes to the
// file as it comes, with CR LF line ends, in the chosen encoding (UTF-8,
// Windows-1252 or Mac OS Roman, without a byte-order mark).
//
// In list mode the document is one table: rows are separated by CR LF (none
// before the first row, none after the last), cells by the separator, and
// every run is framed by the quote string, a quote inside it doubled. With
// no quote string (the tab export), a tab, CR or LF inside a run becomes a
// blank so that a cell cannot break its row. Outside list mode every row,
// every later cell and every paragraph outside a table begins a new line.
// Every run ends with one blank.
//
// The file is written beside its target under a name of its own and renamed
// over the target only when the document is finalised whole; a failed or
// cancelled run leaves an older file of that name as it was, and no other
// file. The file is not flushed to the disk before the rename: a document
// can be written again, and waiting for the disk at each of the many files
// of a run would take longer than writing them. Operations that a text file cannot show (page breaks,
// sections, images, tables, notes, page numbers, styles, bookmarks) write
// nothing and answer a null target.
class KLDocTxt : public KLDocImpression
{
public:
    KLDocTxt();
    ~KLDocTxt() override;

    using KLDocImpression::addParagrapheTo;
    using KLDocImpression::addTblCellTo;
    using KLDocImpression::addTblLineTo;
    using KLDocImpression::addText;

    // The settings of the text export of a list: tab, no quote, UTF-8.
    void setupForTextExport();
    // The settings of the CSV export of a list: ";", the double quote, and
    // the encoding that the application opening the file reads (its
    // desktop-entry id or path and its major version; none: UTF-8).
    void setupForCsvExport(const QString &application = {}, int majorVersion = 0);
    // Microsoft Excel reads Windows-1252 from version 14 on and Mac OS Roman
    // before; every other application reads UTF-8.
    static KLStringEncoding csvEncodingForApplication(const QString &application, int majorVersion);

    const QString &separateur() const { return m_separateur; }
    void setSeparateur(const QString &separateur) { m_separateur = separateur; }
    const QString &encadrement() const { return m_encadrement; }
    void setEncadrement(const QString &encadrement) { m_encadrement = encadrement; }
    KLStringEncoding encoding() const { return m_encoding; }
    void setEncoding(KLStringEncoding encoding) { m_encoding = encoding; }

    // --- Document life ---------------------------------------------------------------------
    // PrintNotWritable (argument: the path) when the file cannot be started.
    KLResult<void> createDocument(const QUrl &fileURL) override;
    // PrintPackageNotWritten (argument: the file name) when a write failed
    // or the file could not be put in place; the older file then stays.
    KLResult<void> finalizeDocument() override;
    void cancelPrint() override;
    // The file itself, for every part name.
    KLDocTarget getDocPart(const QString &partName) override;

    // --- What a text file shows -------------------------------------------------------------
    KLDocTarget addParagrapheTo(KLDocTarget target, const QString &align, bool modeTbl, int modeList,
        bool keepNext, int bigTab, const QColor &bgColor) override;
    KLDocTarget addText(const QString &text, KLDocTarget paragraph, int position, const QString &styleId,
        qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined) override;
    void addLineBreakTo(KLDocTarget paragraph) override;
    KLDocTarget addTblLineTo(KLDocTarget table, bool isHeader) override;
    KLDocTarget addTblCellTo(KLDocTarget row, double width, qint64 span, bool isHeader, bool isContrasted,
        bool withLeftBorder, bool withTopBorder, bool isVCentered) override;
    KLDocTarget addTxtPlaceholderTo(
        KLDocTarget target, const QString &alias, const QString &fillTxt) override;
    KLDocTarget addSeparatorTo(KLDocTarget target) override;

    // The bytes written so far; 0 while the file is still empty.
    qint64 bytesWritten() const { return m_written; }

private:
    QByteArray encoded(const QString &text) const;
    void write(const QString &text);
    void writeLineEnd() { write(QStringLiteral("\r\n")); }

    // Drops the file being written, unfinished.
    void discardFile();

    // The file being written, beside the target.
    std::unique_ptr<QFile> m_file;
    QString m_target;
    // What getDocPart() answers: the file.
    KLDocCible m_fileTarget;
    qint64 m_written = 0;
    bool m_writeFailed = false;
    bool m_debutLigne = false;
    QString m_separateur = QStringLiteral("\t");
    QString m_encadrement;
    KLStringEncoding m_encoding = KLUTF8StringEncoding;
};
