/*
 * Streams text straight into a temporary file and moves it over the target at the end.
 * createDocument() opens that file and resets the state, the content operations go through
 * write(), and finalizeDocument() renames the file, while cancelPrint() or destruction removes it.
 * The byte count tells paragraphs and rows whether a line end must come first, and a flag set by
 * each row tells its first cell to write no separator. Content operations answer null even when
 * writing fails, so a failure is remembered and comes out in finalizeDocument().
 */
#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"

#include "Outils/Categories/KLEightBitCharset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

// The application that names Microsoft Excel, and its first version that
// reads CSV files in Windows-1252.
const QString kExcel = QStringLiteral("com.microsoft.Excel");
constexpr int kExcelWindowsEncodingVersion = 14;

// The tries at a free name for the file written beside the target.
constexpr int kTemporaryNameTries = 16;

// A name beside the target that no file holds yet: hidden, the target's
// name and a random part.
QString temporaryPathFor(const QString &target)
{
    const QFileInfo info(target);
    // Staying in the target's folder keeps the later rename within one directory. The random
    // number is padded to 16 hexadecimal digits: for list.csv and the value 255 the name is
    // .list.csv.00000000000000ff.tmp.
    return info.dir().filePath(QStringLiteral(".%1.%2.tmp")
                                   .arg(info.fileName())
                                   .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

} // namespace

KLDocTxt::KLDocTxt() = default;

KLDocTxt::~KLDocTxt()
{
    discardFile();
}

void KLDocTxt::discardFile()
{
    // Does nothing without a file, so it can follow a finished, cancelled or failed run.
    if (!m_file)
        return;
    m_file->close();
    m_file->remove();
    m_file.reset();
}

void KLDocTxt::setupForTextExport()
{
    m_separateur = QStringLiteral("\t");
    m_encadrement.clear();
    m_encoding = KLUTF8StringEncoding;
}

void KLDocTxt::setupForCsvExport(const QString &application, int majorVersion)
{
    m_separateur = QStringLiteral(";");
    m_encadrement = QStringLiteral("\"");
    m_encoding = csvEncodingForApplication(application, majorVersion);
}

KLStringEncoding KLDocTxt::csvEncodingForApplication(const QString &application, int majorVersion)
{
    // The comparison is exact, case included; any other string gives UTF-8 whatever the version.
    if (application != kExcel)
        return KLUTF8StringEncoding;
    return majorVersion >= kExcelWindowsEncodingVersion ? KLWindowsCP1252StringEncoding
                                                        : KLMacOSRomanStringEncoding;
}

// --- Document life ---------------------------------------------------------------------------

KLResult<void> KLDocTxt::createDocument(const QUrl &fileURL)
{
    discardFile();
    setMFileURL(fileURL);
    m_written = 0;
    m_writeFailed = false;
    m_debutLigne = false;
    m_target = fileURL.toLocalFile();
    QString detail;
    if (fileURL.isLocalFile() && !m_target.isEmpty()) {
        // A new file of its own (never one that is there), with the
        // permissions of any new file of the folder.
        for (int i = 0; i < kTemporaryNameTries; ++i) {
            auto file = std::make_unique<QFile>(temporaryPathFor(m_target));
            // NewOnly makes the open fail if the name is taken, so an existing file is never
            // truncated.
            if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                m_file = std::move(file);
                return {};
            }
            detail = file->errorString();
            // Another random name can only help when the open itself failed in a folder that
            // exists; otherwise the loop stops at once. The error reported is that of the last
            // try.
            if (file->error() != QFileDevice::OpenError || !QFileInfo(m_target).dir().exists())
                break;
        }
    }
    return klError(KLErrorCode::PrintNotWritable, {}, detail, { m_target });
}

KLResult<void> KLDocTxt::finalizeDocument()
{
    KLError notWritten = klError(KLErrorCode::PrintPackageNotWritten, {}, {}, { m_fileURL.fileName() });
    if (!m_file)
        return notWritten;
    // Flushing brings out errors of bytes still buffered by QFile. The error text is read before
    // discardFile(), which destroys the QFile.
    if (m_writeFailed || !m_file->flush()) {
        notWritten.detail = m_file->errorString();
        discardFile();
        return notWritten;
    }
    m_file->close();
    if (m_file->error() != QFileDevice::NoError) {
        notWritten.detail = m_file->errorString();
        discardFile();
        return notWritten;
    }
    // The rename puts the whole file in place at once, over an older one.
    if (std::rename(
            QFile::encodeName(m_file->fileName()).constData(), QFile::encodeName(m_target).constData())
        != 0) {
        // std::rename reports its cause in errno, not in the QFile.
        notWritten.detail = QString::fromLocal8Bit(std::strerror(errno));
        discardFile();
        return notWritten;
    }
    // Released without remove(), since the file now stands at the target; a second
    // finalizeDocument() therefore answers an error.
    m_file.reset();
    return {};
}

void KLDocTxt::cancelPrint()
{
    // What was written goes; an older file stays as it was.
    discardFile();
}

KLDocTarget KLDocTxt::getDocPart(const QString &)
{
    // Points to a member, so it is valid only as long as this object and is not the caller's to
    // delete.
    return m_file ? &m_fileTarget : nullptr;
}

// --- Writing ---------------------------------------------------------------------------------

QByteArray KLDocTxt::encoded(const QString &text) const
{
    if (const KLEightBitCharset *charset = KLEightBitCharset::forEncoding(m_encoding))
        return charset->encodeLossy(text);
    return text.toUtf8();
}

void KLDocTxt::write(const QString &text)
{
    if (!m_file || m_writeFailed)
        return;
    const QByteArray bytes = encoded(text);
    // A short write counts as a failure; from then on every piece is ignored until
    // createDocument() clears the flag, so nothing is written after a gap.
    if (m_file->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        return;
    }
    m_written += bytes.size();
}

KLDocTarget KLDocTxt::addParagrapheTo(
    KLDocTarget, const QString &, bool modeTbl, int modeList, bool, int, const QColor &)
{
    // The line end comes before the paragraph, so the first one does not start with an empty line.
    // Inside a table, rows and cells make the breaks.
    if (!modeTbl && m_written != 0)
        writeLineEnd();
    if (modeList != 0)
        write(QStringLiteral(" - "));
    return nullptr;
}

KLDocTarget KLDocTxt::addText(
    const QString &text, KLDocTarget, int, const QString &, qint64, bool, bool, bool)
{
    QString run = text;
    if (m_modeListe) {
        if (m_encadrement.isEmpty()) {
            // No quotes to hold them: a character that would end the cell or
            // the row stands as a blank.
            for (const QChar breaking : { QChar(u'\t'), QChar(u'\r'), QChar(u'\n') })
                run.replace(breaking, QLatin1Char(' '));
            if (!m_separateur.isEmpty())
                run.replace(m_separateur, QStringLiteral(" "));
        } else {
            // Doubling must precede the framing below, or the frame's own quotes would be doubled
            // too. With the double quote, 5" becomes 5"", and the run is written as "5"" ".
            run.replace(m_encadrement, m_encadrement + m_encadrement);
        }
    }
    run += QLatin1Char(' ');
    if (m_modeListe)
        run = m_encadrement + run + m_encadrement;
    write(run);
    return nullptr;
}

void KLDocTxt::addLineBreakTo(KLDocTarget)
{
    writeLineEnd();
}

KLDocTarget KLDocTxt::addTblLineTo(KLDocTarget, bool)
{
    if (m_written != 0)
        writeLineEnd();
    // Consumed by the first addTblCellTo() of the row: in list mode three cells get two
    // separators, as in a;b;c.
    m_debutLigne = true;
    return nullptr;
}

KLDocTarget KLDocTxt::addTblCellTo(KLDocTarget, double, qint64, bool, bool, bool, bool, bool)
{
    if (m_debutLigne)
        m_debutLigne = false;
    else if (m_modeListe)
        write(m_separateur);
    else
        writeLineEnd();
    return nullptr;
}

KLDocTarget KLDocTxt::addTxtPlaceholderTo(KLDocTarget, const QString &, const QString &fillTxt)
{
    writeLineEnd();
    // Goes through the base overload back to the full addText() above, so the text is framed and
    // escaped like any other run.
    addText(fillTxt, nullptr, 0, QString());
    return nullptr;
}

KLDocTarget KLDocTxt::addSeparatorTo(KLDocTarget)
{
    // Ends its own line, so a paragraph outside a table that follows adds a second line end and
    // leaves an empty line.
    write(QStringLiteral("\r\n") + QString(22, QLatin1Char('-')) + QStringLiteral("\r\n"));
    return nullptr;
}
