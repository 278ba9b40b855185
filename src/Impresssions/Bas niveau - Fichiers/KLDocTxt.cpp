#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"

#include "Outils/Categories/KLEightBitCharset.h"
#include "Outils/Categories/KLFileHandleCat.h"

#include <QSaveFile>

namespace
{

// The application that names Microsoft Excel, and its first version that
// reads CSV files in Windows-1252.
const QString kExcel = QStringLiteral("com.microsoft.Excel");
constexpr int kExcelWindowsEncodingVersion = 14;

} // namespace

KLDocTxt::KLDocTxt() = default;

KLDocTxt::~KLDocTxt() = default;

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
    if (application != kExcel)
        return KLUTF8StringEncoding;
    return majorVersion >= kExcelWindowsEncodingVersion ? KLWindowsCP1252StringEncoding
                                                        : KLMacOSRomanStringEncoding;
}

// --- Document life ---------------------------------------------------------------------------

KLResult<void> KLDocTxt::createDocument(const QUrl &fileURL)
{
    setMFileURL(fileURL);
    m_written = 0;
    m_writeFailed = false;
    m_debutLigne = false;
    m_file = std::make_unique<QSaveFile>(fileURL.toLocalFile());
    if (fileURL.isLocalFile() && m_file->open(QIODevice::WriteOnly))
        return {};
    const QString detail = m_file->errorString();
    m_file.reset();
    return klError(KLErrorCode::PrintNotWritable, {}, detail, { fileURL.toLocalFile() });
}

KLResult<void> KLDocTxt::finalizeDocument()
{
    const std::unique_ptr<QSaveFile> file = std::move(m_file);
    const KLError notWritten = klError(KLErrorCode::PrintPackageNotWritten, {}, {}, { m_fileURL.fileName() });
    if (!file)
        return notWritten;
    if (m_writeFailed) {
        KLError error = notWritten;
        error.detail = file->errorString();
        file->cancelWriting();
        return error;
    }
    if (!KLFileHandleCat::commitSaveFile(*file)) {
        KLError error = notWritten;
        error.detail = file->errorString();
        return error;
    }
    return {};
}

void KLDocTxt::cancelPrint()
{
    if (!m_file)
        return;
    m_file->cancelWriting();
    // Dropping an uncommitted save file removes what it wrote.
    m_file.reset();
}

KLDocTarget KLDocTxt::getDocPart(const QString &)
{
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
    if (m_file->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        return;
    }
    m_written += bytes.size();
}

KLDocTarget KLDocTxt::addParagrapheTo(
    KLDocTarget, const QString &, bool modeTbl, int modeList, bool, int, const QColor &)
{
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
    addText(fillTxt, nullptr, 0, QString());
    return nullptr;
}

KLDocTarget KLDocTxt::addSeparatorTo(KLDocTarget)
{
    write(QStringLiteral("\r\n") + QString(22, QLatin1Char('-')) + QStringLiteral("\r\n"));
    return nullptr;
}
