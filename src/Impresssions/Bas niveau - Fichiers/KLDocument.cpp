#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLRunStatementCache.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLWarningPresenter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTextCharFormat>
#include <QTextLayout>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <optional>

namespace
{

// The longest document name kept in a file name, in bytes of UTF-8: with a
// number and an extension it stays below the 255 bytes of a name.
constexpr qsizetype kMaxNameBytes = 200;
// The numbered names tried after the plain one.
constexpr int kFirstNumber = 3;
constexpr int kLastNumber = 100;

// The statements of the family file that a run prepares are kept for the
// run alone: a card or a list runs the same few texts for every person it
// names. None of them, nor any kept before, stays after the run, on every
// way out.
std::shared_ptr<KLDatabase> runConnection(MyDocument *document)
{
    return document ? document->connection() : nullptr;
}

// A path the run may write its file at: nothing is there, or a regular file
// (not a link) that may be written. A folder, a link or a file that may not
// be written is left alone.
bool isUsableOutputPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true;
    return info.isFile() && info.isWritable();
}

// The text at most maxBytes long in UTF-8, cut between two characters.
QString truncatedToUtf8Bytes(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const char32_t c = text.at(end).isHighSurrogate() && end + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1))
            : text.at(end).unicode();
        const qsizetype units = c > 0xffff ? 2 : 1;
        const qsizetype length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + length > maxBytes)
            break;
        bytes += length;
        end += units;
    }
    return text.left(end);
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString docText(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QString::fromLatin1(key));
}

// The name of the application a preference names (a desktop-entry id or a
// path): its base name without extension; the system's default
// application when none is named.
QString applicationName(const QString &preference)
{
    const QString name = QFileInfo(preference).completeBaseName();
    if (preference == QLatin1String("finder") || preference == QLatin1String("txt") || name.isEmpty())
        return docText("KLLOC_DOC_OPEN_APPLI_DEFAUT");
    return name;
}

// The date as the locale writes its own short numeric date with a full
// year ("1/2/2027" in the United States, "02/01/2027" in France), at noon of that day in UTC so that no time zone moves
// it; none when the library has no pattern for the locale. Making a
// locale's pattern generator and formatter costs far more than a date:
// each locale's formatter is made once and used under a lock.
std::optional<QString> icuShortDate(const QDate &date, const QString &localeName)
{
    static QMutex lock;
    static QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> formats;
    const QMutexLocker locker(&lock);
    auto known = formats.constFind(localeName);
    if (known == formats.constEnd()) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale icuLocale(localeName.toLatin1().constData());
        const std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(icuLocale, status));
        icu::UnicodeString pattern;
        if (U_SUCCESS(status))
            pattern = generator->getBestPattern(icu::UnicodeString(u"yMd"), status);
        std::shared_ptr<icu::SimpleDateFormat> format;
        if (U_SUCCESS(status)) {
            format = std::make_shared<icu::SimpleDateFormat>(pattern, icuLocale, status);
            if (U_FAILURE(status))
                format.reset();
            else
                format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
        }
        known = formats.insert(localeName, format);
    }
    if (!*known)
        return std::nullopt;
    const QDateTime noon(date, QTime(12, 0), Qt::UTC);
    icu::UnicodeString text;
    (*known)->format(static_cast<UDate>(noon.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

} // namespace

KLDocument::KLDocument(int format)
    : m_format(format)
{
    // No word processor of the desktop is known to need a layout of its
    // own: every output is made for any application (editApp 2). A text
    // or CSV file starts with the settings of its export, in UTF-8; the
    // dialog may change them before the run.
    if (format == kFormatDocx) {
        m_printDoc = std::make_unique<KLDocDocx>();
        return;
    }
    auto txt = std::make_unique<KLDocTxt>();
    if (format == kFormatCsv)
        txt->setupForCsvExport();
    else
        txt->setupForTextExport();
    m_printDoc = std::move(txt);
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

// --- Output path -----------------------------------------------------------------------------

QString KLDocument::fileBaseNameForDocName(const QString &docName)
{
    QString name = docName.trimmed();
    if (!name.isEmpty())
        name = KLStringCat::escapeNomFichierLinux(name);
    qsizetype start = 0;
    while (start < name.size() && (name.at(start) == u'.' || name.at(start) == u'-'))
        ++start;
    name = truncatedToUtf8Bytes(name.mid(start), kMaxNameBytes).trimmed();
    if (name.isEmpty())
        return docText("KLLOC_DOC_NOM_DEFAUT");
    return name;
}

KLResult<QUrl> KLDocument::getDocPath()
{
    const QUrl folderURL = KLVTL_URL::urlDirUserKinloomImpressions(true);
    if (folderURL.isEmpty())
        return klError(KLErrorCode::PrintNoFolder);
    const QDir folder(folderURL.toLocalFile());
    const QString name = fileBaseNameForDocName(m_docName);
    const QString extension = QLatin1Char('.') + extensionForFormat(m_format);

    // The plain name, then the numbered ones from 3 on.
    QString candidate = folder.filePath(name + extension);
    for (int number = kFirstNumber; !isUsableOutputPath(candidate); ++number) {
        if (number > kLastNumber) {
            qWarning("Impossible de créer le document à cette adresse : %s", qUtf8Printable(candidate));
            return klError(KLErrorCode::PrintNotWritable, {}, {}, { candidate });
        }
        candidate = folder.filePath(name + QLatin1Char(' ') + QString::number(number) + extension);
    }
    m_fileURL = QUrl::fromLocalFile(candidate);
    return m_fileURL;
}

// --- Generation run --------------------------------------------------------------------------

bool KLDocument::runCancelled() const
{
    return m_isCancelled || (m_progress && m_progress->isCancelled());
}

KLResult<void> KLDocument::makeDoc()
{
    const KLRunStatementCache statements(runConnection(m_mainDocument));
    KLResult<void> result = runSteps();
    // Only a file in place is reported: after a failure or a cancel an
    // older file of the name may still be there, and is not the document.
    if (!result)
        m_fileURL.clear();
    return result;
}

KLResult<void> KLDocument::runSteps()
{
    if (!m_printDoc) {
        reportProgrammingError(QStringLiteral("makeDoc : le document n'a plus de sortie."));
        return klError(KLErrorCode::PrintPackageNotWritten);
    }
    if (KLResult<void> begun = beginDoc(); !begun)
        return begun;
    contentDoc();
    if (runCancelled()) {
        m_isCancelled = true;
        m_printDoc->cancelPrint();
        return klError(KLErrorCode::PrintCancelled);
    }
    if (m_format == kFormatDocx) {
        contentHeader();
        contentFooter();
    }
    if (KLResult<void> ended = endDoc(); !ended)
        return ended;
    // The file is in place: now it may be announced.
    presentCompletionNotice();
    return {};
}

KLResult<void> KLDocument::beginDoc()
{
    KLResult<QUrl> path = getDocPath();
    if (!path)
        return path.error();
    return m_printDoc->createDocument(path.value());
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
        return klError(KLErrorCode::PrintPackageNotWritten, {}, {}, { m_fileURL.fileName() });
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

void KLDocument::presentCompletionNotice() const
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    QString message;
    QString title;
    switch (m_format) {
    case kFormatDocx: {
        const QString preference = defaults.stringForKey(QStringLiteral("prefAppliDOCX"));
        message = preference == QLatin1String("finder")
            ? docText("KLLOC_DOC_OPEN_MSG_FINDER")
            : docText("KLLOC_DOC_OPEN_MSG_LOGICIEL").arg(applicationName(preference));
        title = docText("KLLOC_DOC_OPEN_TITLE_EDITION");
        break;
    }
    case kFormatCsv:
        message = docText("KLLOC_DOC_OPEN_MSG_LOGICIEL")
                      .arg(applicationName(defaults.stringForKey(QStringLiteral("prefAppliCSV"))));
        title = docText("KLLOC_DOC_OPEN_TITLE_EXPORT");
        break;
    default:
        message = docText("KLLOC_DOC_OPEN_MSG_TXT");
        title = docText("KLLOC_DOC_OPEN_TITLE_EXPORT");
        break;
    }
    // Where the document went, should nothing show it.
    const QFileInfo written(m_fileURL.toLocalFile());
    if (!written.fileName().isEmpty())
        message += QLatin1Char('\n')
            + docText("KLLOC_DOC_OPEN_MSG_EMPLACEMENT").arg(written.fileName(), written.absolutePath());
    KLWarningPresenter::present(message, title);
}

// --- Styled texts ----------------------------------------------------------------------------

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

// --- Helpers of long runs and page footers ---------------------------------------------------

void KLDocument::pumpEvents()
{
    if (m_lastPump.isValid() && m_lastPump.elapsed() < 50)
        return;
    QCoreApplication::processEvents();
    m_lastPump.start();
}

QString KLDocument::dateDuJour() const
{
    // The locale of the document's language: the system's when it speaks
    // that language, else the language's own (a French document printed
    // under an English locale still reads day before month).
    const QString langue = docText("KLLOC_DOC_LANG").section(u'-', 0, 0);
    const QLocale systeme;
    const QLocale locale = langue.isEmpty() || systeme.name().startsWith(langue + u'_') ? systeme : QLocale(langue);
    return dateInLocaleFormat(m_clock ? m_clock() : QDate::currentDate(), locale);
}

QString KLDocument::dateInLocaleFormat(const QDate &date, const QLocale &locale)
{
    if (const std::optional<QString> text = icuShortDate(date, locale.name()))
        return *text;
    return locale.toString(date, QLocale::ShortFormat);
}
