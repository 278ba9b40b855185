// Routing of the requests to open files, and the family-file opener.
#include "Application/KLAppController.h"

#include "Application/KLAppControllerServices.h"
#include "Application/KLOlderFormatFile.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLPackageReplacement.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLResult.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

const QString kPackageExtension = QStringLiteral("kmw");
const QString kDatabaseExtension = QStringLiteral("kinloom");
// Tree-chart files are read whole: a bound on what is read into memory.
constexpr qint64 kMaximumTreeFileSize = 256LL * 1024 * 1024;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

bool isGedcomExtension(const QString &suffix)
{
    return suffix.compare(QLatin1String("ged"), Qt::CaseInsensitive) == 0;
}

void showOpenFailed(const QString &path, const QString &why)
{
    KLFamilyFileAlerts::show(klError(KLErrorCode::FileOpenFailed, {}, why + QStringLiteral(": ") + path,
        { QFileInfo(path).completeBaseName() }));
}

} // namespace

bool KLAppController::applicationOpenFile(const QString &path)
{
    if (m_services.fauxModalEnCours()) {
        m_services.saisieEnCours();
        return false;
    }
    const QString resolved = KLDatabaseFiler::canonicalPath(path);
    if (m_isLaunching) {
        // The last request made while launching wins.
        m_deferedOpenFileName = resolved;
        return true;
    }
    // The kind is that of the path as it was given (a link keeps its own name).
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QUrl url = QUrl::fromLocalFile(resolved);
    if (suffix == QLatin1String("kax"))
        openArbreWithUrl(url);
    else if (isGedcomExtension(suffix))
        openGedcomURL(url);
    else
        openKinloomURL(url);
    return true;
}

void KLAppController::routeByExtension(const QString &path, bool exactTreeTest)
{
    const QString suffix = QFileInfo(path).suffix();
    const QUrl url = QUrl::fromLocalFile(path);
    const bool tree
        = exactTreeTest ? suffix == QLatin1String("kax") : suffix.toLower() == QLatin1String("kax");
    if (tree)
        openArbreWithUrl(url);
    else if (isGedcomExtension(suffix))
        openGedcomURL(url);
    else
        openKinloomURL(url);
}

void KLAppController::openKinloom()
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFile;
    request.title = text("KLLOC_LOCALISATION_MEDIAS_TITLE");
    // The panel's filter decides which files show: files of the older
    // format have no extension of their own, so no name pattern would let
    // them through.
    request.nameFilters = { text("KLLOC_FILTRE_FICHIERS_OUVRABLES") + QStringLiteral(" (*)") };
    request.packagesAsFiles = true;
    request.acceptsPath = &KLAppController::panelShouldEnableURL;
    const QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty())
        return;
    // The panel's tree test is exact: "Tree.KAX" chosen there goes to the
    // family-file opener.
    routeByExtension(chosen, true);
}

bool KLAppController::panelShouldEnableURL(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString suffix = info.suffix();
    if (suffix.compare(kDatabaseExtension, Qt::CaseInsensitive) == 0)
        return true;
    if (KLOlderFormatFile::isOlderFormatFile(path))
        return true;
    for (const char *accepted : { "kmx", "kax", "ged" }) {
        if (suffix.compare(QLatin1String(accepted), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool KLAppController::isInWorkingCopyFolder(const QString &path)
{
    QString folder = KLVTL_URL::folderTemporary();
    if (folder.isEmpty())
        return false;
    folder = KLDatabaseFiler::canonicalPath(folder);
    const QString resolved = KLDatabaseFiler::canonicalPath(path);
    return resolved == folder || resolved.startsWith(folder + QLatin1Char('/'));
}

bool KLAppController::openKinloomURL(const QUrl &url, MyDocument *document)
{
    if (m_isLaunching) {
        m_deferedOpenFileName = url.toLocalFile();
        return false;
    }
    const QString requested = url.toLocalFile();
    // The working copies are never opened as family files of their own.
    if (requested.isEmpty() || isInWorkingCopyFolder(requested))
        return false;
    const QString working = KLDatabaseFiler::canonicalPath(requested);

    // A file that is open, through whatever path, only comes to the front.
    if (MyDocument *open = m_registry.documentForURL(QUrl::fromLocalFile(working))) {
        m_registry.activate(open);
        m_services.showDocumentWindow(open);
        return false;
    }

    const QFileInfo info(working);
    const QString suffix = info.suffix();
    if (suffix == kPackageExtension) {
        if (!checkPackage(working)) {
            m_services.beep();
            return false;
        }
        const QString database = KLVTL_URL::pathDatabaseFromPathFile(working);
        if (KLDatabaseFiler::IsKinloomPCFile(database)) {
            KLAlertService::open(KLAlertRequest { KLAlertRequest::Style::Critical,
                KLFamilyFileAlerts::withArguments(
                    text("KL_LOC_ALERT_FICHIER_KINLOOM_PC"), { QFileInfo(database).fileName() }),
                {}, QStringLiteral("OK"), {}, {}, {} });
            return false;
        }
        return openPackage(working, false, document);
    }

    if (KLOlderFormatFile::isOlderFormatFile(working)) {
        if (!m_services.hasOlderFormatConversion()) {
            KLAppControllerServices::showUnderDevelopment();
            return false;
        }
        const QString package = askPackagePath(text("KLLOC_NOM_FICHIER_CONVERTI"),
            text("KLLOC_KINLOOM_MAJ_OLD_FILE"), {}, info.completeBaseName());
        if (package.isEmpty())
            return false;
        // The conversion builds its package under another name and puts it
        // in place only once it is complete: what is at the path stays until
        // then, and nothing is made for the run beforehand.
        confirmPackagePath(package, [this, working, package](bool agreed) {
            if (!agreed)
                return;
            m_services.convertOlderFormat(working, KLVTL_URL::pathDatabaseFromPathFile(package),
                [this, package](const QString &converted) { finishConversion(package, converted); });
        });
        return false;
    }

    const bool bareDatabase = suffix == kDatabaseExtension || suffix == QLatin1String("kmx");
    if (!bareDatabase || QFileInfo(requested).suffix() == kPackageExtension || !info.isFile()) {
        showOpenFailed(working, QStringLiteral("not a family file"));
        return false;
    }
    // A bare database: copied into a new package that the user names. A
    // file of the PC edition is refused before anything is made for it.
    if (KLDatabaseFiler::IsKinloomPCFile(working)) {
        KLAlertService::open(KLAlertRequest { KLAlertRequest::Style::Critical,
            KLFamilyFileAlerts::withArguments(text("KL_LOC_ALERT_FICHIER_KINLOOM_PC"), { info.fileName() }),
            {}, QStringLiteral("OK"), {}, {}, {} });
        return false;
    }
    const QString package = askPackagePath(text("KLLOC_NOM_FICHIER_CONVERTI"),
        text("KLLOC_KINLOOM_MAJ_OLD_FILE"), info.absolutePath(), info.completeBaseName());
    if (package.isEmpty())
        return false;
    // True when the package was made and opened before the call returns;
    // when the user answers later, the file opens then and the call has
    // answered false.
    auto opened = std::make_shared<bool>(false);
    // The copy takes the place of what is at the path only once complete.
    confirmPackagePath(package, [this, working, package, suffix, info, document, opened](bool agreed) {
        if (agreed)
            *opened = copyIntoPackage(working, package, suffix == QLatin1String("kmx"), info, document);
    });
    return *opened;
}

bool KLAppController::copyIntoPackage(const QString &working, const QString &package, bool olderNaming,
    const QFileInfo &info, MyDocument *document)
{
    QString source = working;
    if (olderNaming) {
        // The older naming takes the present extension once the user has
        // chosen the package, unless a file already bears that name.
        const QString renamed = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
            + QLatin1Char('.') + kDatabaseExtension;
        if (!QFileInfo::exists(renamed) && QFile::rename(working, renamed))
            source = renamed;
        m_registry.noteNewRecentDocumentURL(QUrl::fromLocalFile(source));
    }
    // The new package is made in a folder of its own beside the chosen one,
    // which goes with whatever is left in it.
    const QFileInfo chosen(package);
    const QString name = chosen.completeBaseName();
    QTemporaryDir folder(
        chosen.absolutePath() + QStringLiteral("/.") + chosen.fileName() + QStringLiteral(".copie-XXXXXX"));
    KLResult<void> copied;
    if (!folder.isValid()) {
        copied = klError(KLErrorCode::FileCopyFailed, {},
            QStringLiteral("no temporary folder beside the package: ") + folder.errorString(), { name });
    } else {
        const QString made = folder.filePath(chosen.fileName());
        copied = KLDatabaseFiler::CPItemAtPath(source, KLVTL_URL::createPackageAtPath(made), false);
        if (copied
            && !KLPackageReplacement::putInPlace(made, package, folder.filePath(QStringLiteral("aside"))))
            copied = klError(KLErrorCode::FileCopyFailed, {},
                QStringLiteral("the new package could not take the place of ") + package, { name });
    }
    if (!copied) {
        KLFamilyFileAlerts::show(copied.error());
        return false;
    }
    return openPackage(package, false, document);
}

void KLAppController::finishConversion(const QString &packagePath, const QString &converted)
{
    // A conversion that gave nothing has left nothing: a package that was
    // at the path before is still there, untouched.
    if (converted.isEmpty())
        return;
    openPackage(packagePath, true, nullptr);
}

bool KLAppController::openPackage(const QString &packagePath, bool fromConversion, MyDocument *document)
{
    if (!document && m_services.synchroniseOuverture(packagePath))
        return false;
    std::unique_ptr<MyDocument> made;
    MyDocument *opened = document;
    if (!opened) {
        made = std::make_unique<MyDocument>();
        opened = made.get();
    }
    // A failure has shown its alert and left no working copy; a document
    // made here goes with it, registered nowhere.
    if (!opened->readFromURL(QUrl::fromLocalFile(packagePath)))
        return false;
    // A file saved without numbers is numbered from its stored root person,
    // or else from its first person.
    opened->initialDeCujus();
    if (made) {
        m_registry.addDocument(std::move(made));
        if (!fromConversion)
            m_registry.noteNewRecentDocumentURL(QUrl::fromLocalFile(packagePath));
        m_services.reloadRecentFiles();
        m_services.makeDocumentWindow(opened);
        m_services.showDocumentWindow(opened);
        m_services.autoHideHomePage(true);
    }
    return true;
}

bool KLAppController::checkPackage(const QString &packagePath)
{
    const QString expected = KLVTL_URL::pathDatabaseFromPathFile(packagePath);
    const QFileInfo expectedInfo(expected);
    if (expectedInfo.exists())
        return expectedInfo.isFile();
    // A package renamed in the file browser still holds its database under
    // its former name: the newest such database takes the package's name.
    const QFileInfoList entries
        = QDir(packagePath).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix() != kDatabaseExtension || entry.isSymLink())
            continue;
        // An empty file is no database to repair the package with.
        if (entry.size() == 0)
            return false;
        // Renamed in its own folder: at once whatever its size, and all or
        // nothing; a name taken meanwhile is not replaced. A failure leaves
        // the file where it is.
        if (!QFile::rename(entry.absoluteFilePath(), expected))
            return false;
        qInfo().noquote() << "Family file repaired:" << entry.fileName() << "became"
                          << expectedInfo.fileName() << "in" << packagePath;
        return true;
    }
    return false;
}

bool KLAppController::openGedcomURL(const QUrl &url, std::function<void(bool)> done)
{
    if (!m_services.hasGedcomImport()) {
        KLAppControllerServices::showUnderDevelopment();
        return false;
    }
    const QString resolved = KLDatabaseFiler::canonicalPath(url.toLocalFile());
    // True when the new family file was made before the call returns (the
    // import then runs); when the user answers later, the import starts then.
    auto started = std::make_shared<bool>(false);
    // A family file that the new one replaces stays until the import has
    // filled the new one.
    newFamilyFileWithName(QFileInfo(resolved).completeBaseName(), true, true,
        [this, resolved, done, started](MyDocument *document) {
            if (!document) {
                if (done)
                    done(false);
                return;
            }
            *started = true;
            runGedcomImportInto(document, resolved, done);
        });
    return *started;
}

void KLAppController::runGedcomImportInto(
    MyDocument *document, const QString &resolved, std::function<void(bool)> done)
{
    m_services.runGedcomImport(document, resolved, [this, document, done](bool imported) {
        if (!m_registry.contains(document)) {
            if (done)
                done(false);
            return;
        }
        // A cancelled import leaves the new family file open, empty.
        const bool saved = imported && document->saveFiler();
        if (imported)
            document->undoManager()->removeAllActions();
        if (document->awaitsItsPlace()) {
            // The family file it replaces goes only once the import has run
            // to its end and been saved; otherwise it stays as it was, and
            // the new file goes unopened with what was made for it.
            if (!saved || !document->takeItsPlace()) {
                m_registry.removeDocument(document);
                m_services.autoHideHomePage(!m_registry.documents().isEmpty());
                if (done)
                    done(false);
                return;
            }
            // The views hear of the import at the path the file now has.
            document->postDatabaseHasChanged(nullptr);
        }
        document->setHiddenMainWindow(false);
        m_services.showDocumentWindow(document);
        if (done)
            done(imported);
    });
}

void KLAppController::openArbreWithUrl(const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (KLTreeWindowHandle *open = isArbreOpenedWithPath(path)) {
        open->orderFront();
        return;
    }
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || info.size() > kMaximumTreeFileSize || !file.open(QIODevice::ReadOnly)) {
        showOpenFailed(path, QStringLiteral("unreadable tree-chart file"));
        return;
    }
    m_services.openTreeWindow(file.readAll(), path);
}

KLTreeWindowHandle *KLAppController::isArbreOpenedWithPath(const QString &path) const
{
    const QString wanted = KLDatabaseFiler::canonicalPath(path);
    for (KLTreeWindowHandle *tree : m_services.treeWindows()) {
        const QString shown = tree->filePath();
        if (!shown.isEmpty() && KLDatabaseFiler::canonicalPath(shown) == wanted)
            return tree;
    }
    return nullptr;
}

void KLAppController::clearRecentDocuments()
{
    m_registry.clearRecentDocuments();
    m_services.reloadRecentFiles();
    m_services.beep();
}

bool KLAppController::isPackageForPath(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.suffix() == kPackageExtension;
}

bool KLAppController::isDirectoryNotPackageForPath(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir() && !isPackageForPath(path);
}
