#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"

#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

#include <QCoreApplication>
#include <QTextCharFormat>
#include <QTextLayout>

// The run itself (output path, notice, statement cache) is not written yet:
// this first form knows the back end, the steps and the styled texts.

KLDocument::KLDocument(int format)
    : m_format(format)
{
    if (format == kFormatDocx)
        m_printDoc = std::make_unique<KLDocDocx>();
    else
        m_printDoc = std::make_unique<KLDocImpression>();
}

KLDocument::~KLDocument() = default;

void KLDocument::reportProgrammingError(const QString &message)
{
    qCritical("%s", qUtf8Printable(message));
}

QString KLDocument::extensionForFormat(int format)
{
    switch (format) {
    case kFormatDocx:
        return QStringLiteral("docx");
    case kFormatCsv:
        return QStringLiteral("csv");
    default:
        return QStringLiteral("txt");
    }
}

void KLDocument::setPrintDoc(std::unique_ptr<KLDocImpression> printDoc)
{
    m_printDoc = std::move(printDoc);
}

KLResult<QUrl> KLDocument::getDocPath()
{
    return klError(KLErrorCode::PrintNoFolder);
}

KLResult<void> KLDocument::makeDoc()
{
    return klError(KLErrorCode::PrintNoFolder);
}

KLResult<void> KLDocument::beginDoc()
{
    return {};
}

void KLDocument::contentDoc()
{
    reportProgrammingError(
        QStringLiteral("contentDoc : la méthode doit être redéfinie dans ses sous-classes !"));
}

void KLDocument::contentHeader() { }

void KLDocument::contentFooter() { }

KLResult<void> KLDocument::endDoc()
{
    if (!m_printDoc)
        return {};
    return m_printDoc->finalizeDocument();
}

void KLDocument::cancelDoc()
{
    m_isCancelled = true;
    if (m_printDoc)
        m_printDoc->cancelPrint();
}

void KLDocument::free()
{
    m_printDoc.reset();
}

void KLDocument::addAttributedText(const KLAttributedString &text, KLDocTarget paragraph)
{
    addAttributedText(text, paragraph, false, QString(), 100, false, false, false);
}

void KLDocument::addAttributedText(const KLAttributedString &text, KLDocTarget paragraph, bool forceStyle,
    const QString &styleName, qint64 sizePercent, bool isItalic, bool isBold, bool isUnderlined)
{
    if (!m_printDoc)
        return;
    if (m_format != kFormatDocx) {
        m_printDoc->addText(text.string(), paragraph, QString());
        return;
    }
    // Runs of equal attributes, the characters outside every range included.
    qsizetype position = 0;
    auto writeRun = [&](qsizetype start, qsizetype length, const QTextCharFormat &format) {
        if (length <= 0)
            return;
        const bool underlined = isUnderlined || format.fontUnderline()
            || format.underlineStyle() != QTextCharFormat::NoUnderline;
        const QString style
            = forceStyle ? styleName : format.property(KLAttributedString::kTxtStyleIdProperty).toString();
        m_printDoc->addText(
            text.string().mid(start, length), paragraph, 0, style, sizePercent, isItalic, isBold, underlined);
    };
    for (const QTextLayout::FormatRange &range : text.formats()) {
        writeRun(position, range.start - position, QTextCharFormat());
        writeRun(range.start, range.length, range.format);
        position = range.start + range.length;
    }
    writeRun(position, text.length() - position, QTextCharFormat());
}

void KLDocument::pumpEvents()
{
    if (m_lastPump.isValid() && m_lastPump.elapsed() < 50)
        return;
    QCoreApplication::processEvents();
    m_lastPump.start();
}
