#include "Database/Objets DB/KLMedia.h"

#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <sys/stat.h>

namespace
{

bool isRegularFile(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0
        && S_ISREG(info.st_mode);
}

// The extension after the last dot of the last component, as written.
QString extensionOf(const QString &name)
{
    const QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : base.mid(dot + 1);
}

QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? name : name.left(dot);
}

// An image of a file, turned as its orientation says; null when it does not
// decode, or when its header claims more than one picture may take.
QImage readImage(const QString &path)
{
    if (!isRegularFile(path))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return KLImageBudget::readOne(reader, KLImageBudget::kMaxPhotoSide).value_or(QImage());
}

// The extension that says what a picture file's bytes are, read from the
// bytes, not from the name: "jpg" for a JPEG, the file's own extension when
// it already names its format, else the format's name; the file's own
// extension when the bytes are of no known format.
QString extensionForBytes(const QString &path)
{
    const QString own = extensionOf(path);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QString format = QString::fromLatin1(reader.format()).toLower();
    if (format.isEmpty())
        return own;
    if (format == QLatin1String("jpeg"))
        return QStringLiteral("jpg");
    const QString ownFormat = own.toLower() == QLatin1String("tif") ? QStringLiteral("tiff") : own.toLower();
    return ownFormat == format ? own : format;
}

// The name under which a file's own bytes are kept: the chosen name with
// the extension of those bytes.
QString nameForOwnBytes(const QString &chosen, const QString &path)
{
    const QString extension = extensionForBytes(path);
    return extension.isEmpty() ? chosen : withoutExtension(chosen) + QLatin1Char('.') + extension;
}

} // namespace

KLMedia::KLMedia()
{
    reset();
}

KLMedia::KLMedia(MyDocument *document)
    : KLMedia(0, document)
{
}

KLMedia::KLMedia(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

KLResult<KLMedia> KLMedia::initWithFilePath(const QString &path, MyDocument *document)
{
    if (!document)
        return noDocumentError();
    if (const qint64 found = KLRequeteMedias(document).codeIDMediaWithFilePathUTF8Encoding(path))
        return KLMedia(found, document);
    KLMedia media(document);
    media.setOriginalFilePath(path);
    if (const auto saved = media.saveMediaWithUndo(); !saved)
        return saved.error();
    return media;
}

void KLMedia::reset()
{
    m_lazyNote.reset();
    setCodeID(0);
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_dateGed.clear();
    m_dateTri = 0;
    m_mediaIntegre = 0;
    m_originalFilePath.clear();
    m_filePathUCD.clear();
    m_fileName.clear();
    m_fileNameUCD.clear();
    m_prive = false;
    m_codeGUID.clear();
}

void KLMedia::loadMedia(qint64 codeID)
{
    reset();
    setCodeID(codeID);
    if (mainDocument())
        KLRequeteMedias(mainDocument()).loadMedia(*this, codeID);
}

KLResult<void> KLMedia::saveMedia()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLMedia::saveMediaWithUndo()
{
    return save(true, SaveMode::Normal);
}

KLResult<void> KLMedia::restoreMediaWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLMedia::saveRecord(bool withUndo)
{
    return save(withUndo, SaveMode::Normal);
}

KLResult<void> KLMedia::save(bool withUndo, SaveMode mode)
{
    if (!mainDocument())
        return noDocumentError();
    // The name of the package copy follows the outside file until a copy is
    // made; an existing copy keeps its name (a changed file comes in
    // through updateMediaWithFilePath).
    if (m_fileName.isEmpty() || !mediaExists())
        m_fileName = packageFileNameFor(m_originalFilePath);
    _makeFileNameUCD();
    _makeFilePathUCD();
    m_dateTri = KLDate::sdnFromGedcom(m_dateGed, QString());
    if (const auto saved = KLRequeteMedias(mainDocument()).saveMedia(*this, withUndo, mode); !saved)
        return saved;
    // Makes the package copy and the thumbnail when they are missing.
    vignette();
    return {};
}

// --- File kinds --------------------------------------------------------------------------------

bool KLMedia::isImageExtension(const QString &extension)
{
    static const QStringList kinds { "jpg", "jpeg", "tif", "tiff", "png", "pdf", "pict", "gif", "bmp", "psd",
        "pct", "arw", "nef", "cr2", "dng" };
    return kinds.contains(extension);
}

bool KLMedia::isAudioExtension(const QString &extension)
{
    static const QStringList kinds { "aac", "mp3", "m4p", "m4a", "wave", "wav" };
    return kinds.contains(extension);
}

bool KLMedia::isVideoExtension(const QString &extension)
{
    static const QStringList kinds { "mov", "mp4", "mpv", "3gp", "m4v", "mpg", "flv" };
    return kinds.contains(extension);
}

bool KLMedia::isMediaExtension(const QString &extension)
{
    const QString lower = extension.toLower();
    return isImageExtension(lower) || isAudioExtension(lower) || isVideoExtension(lower);
}

bool KLMedia::isImage() const
{
    return isImageExtension(extensionOf(m_fileName).toLower());
}

bool KLMedia::isAudio() const
{
    return isAudioExtension(extensionOf(m_fileName).toLower());
}

bool KLMedia::isVideo() const
{
    return isVideoExtension(extensionOf(m_fileName).toLower());
}

bool KLMedia::isUsed() const
{
    return mainDocument() && !KLRequeteMedias(mainDocument()).liensMediaIdForMedia(codeID()).isEmpty();
}

// --- The package copy -------------------------------------------------------------------------------

QString KLMedia::packagePath() const
{
    return mainDocument() ? mainDocument()->packagePath() : QString();
}

QString KLMedia::folderPathInPackage() const
{
    return KLMediaFiles::folderPath(packagePath(), codeID());
}

QString KLMedia::filePathInPackage() const
{
    const QString name = KLMediaFiles::baseName(m_fileName);
    if (name.isEmpty())
        return {};
    return folderPathInPackage() + QLatin1Char('/') + name;
}

bool KLMedia::mediaExists() const
{
    const QString path = KLMediaFiles::containedFilePath(packagePath(), codeID(), m_fileName, false);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString KLMedia::packageFileNameFor(const QString &path) const
{
    const QString name = KLMediaFiles::baseName(
        KLStringCat::escapeCaracteresInterditsFichiersWindows(QFileInfo(path).fileName()));
    if (name.isEmpty())
        return {};
    const QString extension = extensionOf(name);
    // An image becomes a JPEG only when the program can decode it; a PDF,
    // and a picture it cannot read, keep their own bytes and name.
    if (!isImageExtension(extension.toLower()) || extension == QLatin1String("pdf"))
        return name;
    if (isRegularFile(path) && !QImageReader(path).canRead())
        return name;
    return withoutExtension(name) + QStringLiteral(".jpg");
}

bool KLMedia::writePackageCopy(const QString &source, const QImage &given)
{
    const QString package = packagePath();
    const bool outside = isRegularFile(source);
    const QString sourceExtension = extensionOf(source);
    // A JPEG name for an image other than a PDF: the picture is written as a
    // JPEG when that is smaller than the file.
    const bool compress = !given.isNull()
        || (extensionOf(m_fileName).toLower() == QLatin1String("jpg")
            && isImageExtension(sourceExtension.toLower()) && sourceExtension != QLatin1String("pdf"));
    if (!compress)
        return outside && KLMediaFiles::installFile(package, codeID(), m_fileName, source);
    const QImage image = given.isNull() ? readImage(source) : given;
    if (image.isNull()) {
        if (!outside)
            return false;
        // It does not decode: its own bytes under its own name, never an
        // empty picture.
        const QString own = KLMediaFiles::baseName(
            KLStringCat::escapeCaracteresInterditsFichiersWindows(QFileInfo(source).fileName()));
        if (own.isEmpty() || !KLMediaFiles::installFile(package, codeID(), own, source))
            return false;
        m_fileName = own;
        return true;
    }
    const auto data = createCompressedPicture(image, kPackageImageSize, kPackageImageCompression);
    const qint64 outsideSize = outside ? QFileInfo(source).size() : 0;
    // The name says what the bytes are: a JPEG written here is a ".jpg", a
    // file kept byte for byte takes the extension of its own format.
    const bool asJpeg = data && (!outside || data->size() < outsideSize);
    if (!asJpeg && !outside)
        return false;
    const QString name = asJpeg ? withoutExtension(m_fileName) + QStringLiteral(".jpg")
                                : nameForOwnBytes(m_fileName, source);
    const bool written = asJpeg ? KLMediaFiles::installData(package, codeID(), name, *data)
                                : KLMediaFiles::installFile(package, codeID(), name, source);
    if (written)
        m_fileName = name;
    return written;
}

bool KLMedia::createMediaInPackageWithImage(const QImage &image)
{
    if (mediaExists())
        return true;
    if (codeID() < 1 || m_fileName.isEmpty() || (!isRegularFile(m_originalFilePath) && image.isNull()))
        return false;
    deleteVignette();
    const QString formerName = m_fileName;
    if (!writePackageCopy(m_originalFilePath, image))
        return false;
    // A picture that turned out not to decode is kept under its own name,
    // one kept byte for byte under the extension of its format.
    if (m_fileName != formerName && mainDocument()) {
        _makeFileNameUCD();
        if (!KLRequeteMedias(mainDocument()).saveMedia(*this, false))
            return false;
    }
    return true;
}

QString KLMedia::modificationStampOfFile(const QString &path)
{
    if (!isRegularFile(path))
        return {};
    const QDateTime modified = QFileInfo(path).lastModified().toUTC();
    if (!modified.isValid())
        return {};
    return modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

bool KLMedia::updateMediaWithFilePath(const QString &path)
{
    if (!isRegularFile(path))
        return false;
    const QString stamp = modificationStampOfFile(path);
    // Never from its own package copy, and never again for the same file
    // unchanged.
    if (mediaExists()
        && QFileInfo(path).canonicalFilePath() == QFileInfo(filePathInPackage()).canonicalFilePath())
        return false;
    if (path == m_originalFilePath && stamp == m_dateModifFile && mediaExists())
        return false;
    if (!mainDocument())
        return false;

    const QString formerPath = m_originalFilePath;
    const QString formerName = m_fileName;
    const QString formerStamp = m_dateModifFile;
    m_originalFilePath = path;
    if (codeID() > 0) {
        // The new file goes in first (a temporary file renamed into place);
        // the old copy goes only once the new one is there and recorded.
        m_fileName = packageFileNameFor(path);
        if (m_fileName.isEmpty() || !writePackageCopy(path, QImage())) {
            m_originalFilePath = formerPath;
            m_fileName = formerName;
            return false;
        }
    }
    KLRequeteMedias(mainDocument()).deleteVignetteForMedia(*this);
    m_dateModifFile = stamp;
    if (!saveMediaWithUndo()) {
        if (m_fileName != formerName)
            KLMediaFiles::removeFile(packagePath(), codeID(), m_fileName);
        m_originalFilePath = formerPath;
        m_fileName = formerName;
        m_dateModifFile = formerStamp;
        return false;
    }
    if (!formerName.isEmpty() && formerName != m_fileName)
        KLMediaFiles::removeFile(packagePath(), codeID(), formerName);
    return true;
}

bool KLMedia::replaceMedia(KLMedia &media, const QString &path)
{
    MyDocument *document = media.mainDocument();
    // Without a new file the media keeps the one it has.
    if (!document || !isRegularFile(path))
        return false;
    KLRequeteMedias requete(document);
    QMutexLocker documentLock(&document->documentLock());
    // All or nothing: the other media of the path is merged into this one
    // (its links and notes moved, its row deleted) before the file is taken,
    // so that a failure of either leaves both media as they were.
    KLTransaction tx(document->connection());
    if (!tx)
        return false;
    const qint64 other = requete.codeIDMediaWithFilePathUTF8Encoding(path);
    if (other > 0 && other != media.codeID()) {
        if (!requete.replaceMedia(other, media.codeID()) || !requete.deleteMedia(other, false))
            return false;
    }
    // The same file as recorded is taken again all the same.
    media.m_dateModifFile.clear();
    if (!media.updateMediaWithFilePath(path) || !tx.commit()) {
        tx.rollback();
        media.loadMedia(media.codeID());
        return false;
    }
    documentLock.unlock();
    document->postDatabaseHasChanged(&media);
    return true;
}

QString KLMedia::replaceMediaWithOpenPanel(KLMedia &media, bool andSave)
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFile;
    request.title
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIA_CHOISIR_FICHIER_POUR_REMPLACER"));
    const QString path = KLFileChooser::chooseOne(request);
    if (!path.isEmpty() && andSave)
        replaceMedia(media, path);
    return path;
}

void KLMedia::AddPathFromGedcom(const QString &path)
{
    if (isRegularFile(path)) {
        m_originalFilePath = path;
    } else {
        QString rewritten = path;
        rewritten.replace(QLatin1Char('\\'), QLatin1Char('/'));
        rewritten.replace(QLatin1String("//"), QString());
        rewritten.replace(QLatin1Char(':'), QLatin1Char('/'));
        rewritten.replace(QLatin1String("//"), QLatin1String("/"));
        while (rewritten.startsWith(QLatin1Char('/')))
            rewritten.remove(0, 1);
        m_originalFilePath = QLatin1Char('/') + rewritten;
    }
    _makeFilePathUCD();
}

// --- Names shown ----------------------------------------------------------------------------------------

QString KLMedia::nomAffichageAvecExtension(bool avecExtension)
{
    if (m_originalFilePath.contains(QLatin1Char(':')))
        m_originalFilePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return nomAffichage(m_originalFilePath, m_fileName, avecExtension);
}

QString KLMedia::nomAffichage(const QString &originalFilePath, const QString &fileName, bool avecExtension)
{
    QString name = withoutExtension(originalFilePath.mid(originalFilePath.lastIndexOf(QLatin1Char('/')) + 1));
    const QString extension = extensionOf(fileName);
    if (avecExtension && !fileName.isEmpty() && !extension.isEmpty() && extension != QLatin1String("jpg"))
        name += QLatin1Char('.') + extension;
    return name;
}

QString KLMedia::fileNameWithoutExtension() const
{
    return extensionOf(m_fileName) == QLatin1String("jpg") ? withoutExtension(m_fileName) : m_fileName;
}

QString KLMedia::fileNameWithNotFind()
{
    const QString name = nomAffichageAvecExtension(true);
    if (mediaExists())
        return name;
    return name + QLatin1Char(' ')
        + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIA_NO_FIND"));
}

QString KLMedia::strNomDate() const
{
    if (m_dateGed.isEmpty())
        return m_fileName;
    return m_fileName + QStringLiteral(" (") + m_dateGed + QLatin1Char(')');
}

QString KLMedia::strMediaResumePath() const
{
    const qsizetype slash = m_originalFilePath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : m_originalFilePath.left(slash);
}

QString KLMedia::strTooltipComplet()
{
    QString text = nomAffichageAvecExtension(true);
    const QString date = KLDate::dateTextFromSaisie(m_dateGed, 7);
    if (!date.isEmpty())
        text += QLatin1Char('\n') + date;
    const QString noteText = note().note();
    if (!noteText.isEmpty())
        text += QLatin1Char('\n') + noteText;
    return text;
}

QString KLMedia::description() const
{
    return QStringLiteral("\nMedia : %1\n").arg(filePathInPackage());
}

void KLMedia::_makeFileNameUCD()
{
    QString name = nomAffichageAvecExtension(true);
    if (extensionOf(name).isEmpty())
        name += QStringLiteral(".jpg");
    m_fileNameUCD = KLStringCat::upperCaseNoDiacritic(name);
}

void KLMedia::_makeFilePathUCD()
{
    m_filePathUCD = KLStringCat::upperCaseNoDiacritic(m_originalFilePath);
}

void KLMedia::confirmationSuppression(std::function<void(bool)> confirmed) const
{
    KLAlertService::confirm(KLAlertRequest::Style::Critical,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_MEDIA_MESS")),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMOVE_MEDIA_INFO")).arg(m_fileName),
        QStringLiteral("OK"), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ANNULER")),
        std::move(confirmed));
}

// --- Bound fields ------------------------------------------------------------------------------------------

KLResult<void> KLMedia::setBPriveSave(bool value)
{
    const bool former = m_prive;
    m_prive = value;
    KLResult<void> saved = saveAfterBinding();
    if (!saved)
        m_prive = former;
    return saved;
}

QString KLMedia::bDate() const
{
    return KLDate::dateTextFromGedcom(m_dateGed, 7, true, false);
}

void KLMedia::setBDate(const QString &typed)
{
    m_dateGed = KLDate::dateTextGedcomFromSaisie(typed);
}

KLResult<void> KLMedia::setBDateSave(const QString &typed)
{
    const QString former = m_dateGed;
    setBDate(typed);
    KLResult<void> saved = saveAfterBinding();
    if (!saved)
        m_dateGed = former;
    return saved;
}

// --- Files prepared off the GUI thread -------------------------------------------------------

KLMedia::PreparedFile KLMedia::prepareFile(const QString &path)
{
    PreparedFile prepared;
    prepared.path = path;
    const QString name = KLMediaFiles::baseName(
        KLStringCat::escapeCaracteresInterditsFichiersWindows(QFileInfo(path).fileName()));
    prepared.fileName = name;
    const QString extension = extensionOf(name);
    if (name.isEmpty() || !isImageExtension(extension.toLower()) || extension == QLatin1String("pdf"))
        return prepared;
    // Decoded once: the package copy and the thumbnail come from the same
    // picture. A picture that does not decode keeps its own bytes and name.
    const QImage image = readImage(path);
    if (image.isNull())
        return prepared;
    // A JPEG smaller than the file is kept under a ".jpg" name; else the
    // file's own bytes, under the extension of their format.
    const auto data = createCompressedPicture(image, kPackageImageSize, kPackageImageCompression);
    if (data && data->size() < QFileInfo(path).size()) {
        prepared.packageData = *data;
        prepared.fileName = withoutExtension(name) + QStringLiteral(".jpg");
    } else {
        prepared.fileName = nameForOwnBytes(name, path);
    }
    if (const auto thumbnail = createCompressedPicture(image, kThumbnailSize, kThumbnailCompression))
        prepared.thumbnail = *thumbnail;
    return prepared;
}

KLResult<void> KLMedia::saveNewMediaWithUndo(const PreparedFile &prepared, bool install)
{
    if (!mainDocument())
        return noDocumentError();
    setCodeID(0);
    setStored(false);
    m_originalFilePath = prepared.path;
    m_fileName = prepared.fileName.isEmpty() ? packageFileNameFor(prepared.path) : prepared.fileName;
    _makeFileNameUCD();
    _makeFilePathUCD();
    m_dateTri = KLDate::sdnFromGedcom(m_dateGed, QString());
    KLRequeteMedias requete(mainDocument());
    if (const auto saved = requete.saveMedia(*this, true, SaveMode::Normal); !saved)
        return saved;
    if (!prepared.thumbnail.isEmpty())
        requete.insertVignetteForMediasID(codeID(), prepared.thumbnail);
    if (install)
        finishPreparedFile(installPreparedFile(packagePath(), codeID(), m_fileName, prepared));
    return {};
}

bool KLMedia::installPreparedFile(
    const QString &packagePath, qint64 codeID, const QString &fileName, const PreparedFile &prepared)
{
    if (prepared.packageData.isEmpty())
        return isRegularFile(prepared.path)
            && KLMediaFiles::installFile(packagePath, codeID, fileName, prepared.path);
    return KLMediaFiles::installData(packagePath, codeID, fileName, prepared.packageData);
}

void KLMedia::finishPreparedFile(bool installed)
{
    if (!installed)
        vignette();
}
