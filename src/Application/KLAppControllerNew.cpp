// New family files, and the choice of the package that a new file or a
// conversion goes into.
#include "Application/KLAppController.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

void alertWithName(const char *key, const QString &path)
{
    KLAlertService::open(KLAlertRequest { KLAlertRequest::Style::Critical,
        KLFamilyFileAlerts::withArguments(text(key), { QFileInfo(path).fileName() }), {},
        QStringLiteral("OK") });
}

} // namespace

QString KLAppController::askPackagePath(
    const QString &title, const QString &message, const QString &directory, const QString &proposedName)
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = title;
    request.message = message;
    request.directory = directory;
    request.fileName = proposedName.isEmpty() ? QString() : proposedName + QStringLiteral(".kmw");
    request.nameFilters = { text("KLLOC_FILTRE_FICHIER_KINLOOM") + QStringLiteral(" (*.kmw)") };
    request.packagesAsFiles = true;
    QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty())
        return {};
    chosen = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (QFileInfo(chosen).suffix() != QLatin1String("kmw"))
        chosen += QStringLiteral(".kmw");
    return chosen;
}

void KLAppController::preparePackagePath(const QString &packagePath, std::function<void(bool)> ready)
{
    const QFileInfo info(packagePath);
    if (!info.exists() && !info.isSymLink()) {
        ready(true);
        return;
    }
    // An open family file is never replaced, nor a folder that holds one.
    const QString wanted = KLDatabaseFiler::canonicalPath(packagePath);
    for (MyDocument *document : m_registry.documents()) {
        const QString open = KLDatabaseFiler::canonicalPath(document->packagePath());
        if (open == wanted || open.startsWith(wanted + QLatin1Char('/'))) {
            alertWithName("KLLOC_NOM_FICHER_KINLOOM_ALREADY_OPEN", packagePath);
            ready(false);
            return;
        }
    }
    if (MyDocument::documentForPackage(packagePath)) {
        alertWithName("KLLOC_NOM_FICHER_KINLOOM_ALREADY_OPEN", packagePath);
        ready(false);
        return;
    }
    if (info.isSymLink() || !(info.isDir() || info.isFile())) {
        alertWithName("KLLOC_REMPLACEMENT_FICHIER_IMPOSSIBLE", packagePath);
        ready(false);
        return;
    }
    // What is there goes whole, database and media alike, once the user agrees.
    KLAlertService::confirm(KLAlertRequest::Style::Warning,
        KLFamilyFileAlerts::withArguments(text("KLLOC_REMPLACER_FICHIER_KINLOOM"), { info.fileName() }),
        text("KLLOC_REMPLACER_FICHIER_KINLOOM_INFO"), text("KLLOC_REMPLACER_FICHIER_KINLOOM_REMPLACER"),
        text("KLLOC_REMPLACER_FICHIER_KINLOOM_ANNULER"), [packagePath, ready](bool confirmed) {
            if (!confirmed) {
                ready(false);
                return;
            }
            const QFileInfo existing(packagePath);
            const bool removed
                = existing.isDir() ? QDir(packagePath).removeRecursively() : QFile::remove(packagePath);
            if (!removed || QFileInfo::exists(packagePath)) {
                alertWithName("KLLOC_REMPLACEMENT_FICHIER_IMPOSSIBLE", packagePath);
                ready(false);
                return;
            }
            ready(true);
        });
}

void KLAppController::newSQLDocument()
{
    const QString package = askPackagePath(text("KLLOC_NOM_FICHIER_KINLOOM"), {}, {}, {});
    if (package.isEmpty())
        return;
    preparePackagePath(package, [this, package](bool ready) {
        if (!ready)
            return;
        if (MyDocument *document = createDocument(package))
            m_services.showDocumentWindow(document);
    });
}

void KLAppController::newSQLDocumentWithName(const QString &name, bool hidden, std::function<void(bool)> done)
{
    newFamilyFileWithName(name, hidden, [done](MyDocument *document) {
        if (done)
            done(document != nullptr);
    });
}

void KLAppController::newFamilyFileWithName(
    const QString &name, bool hidden, std::function<void(MyDocument *)> made)
{
    const QString package = askPackagePath(text("KLLOC_NOM_FICHIER_KINLOOM"), {}, {}, name);
    if (package.isEmpty()) {
        made(nullptr);
        return;
    }
    preparePackagePath(package, [this, package, hidden, made](bool ready) {
        MyDocument *document = ready ? createDocument(package, hidden) : nullptr;
        if (document && !hidden)
            m_services.showDocumentWindow(document);
        made(document);
    });
}

MyDocument *KLAppController::createDocument(const QString &packagePath, bool hidden)
{
    auto document = std::make_unique<MyDocument>();
    // A hidden document builds its window without ever showing it.
    document->setHiddenMainWindow(hidden);
    // A failure has shown its alert and left no working copy behind.
    if (!document->createFamilyFile(QUrl::fromLocalFile(packagePath)))
        return nullptr;
    MyDocument *created = m_registry.addDocument(std::move(document));
    m_registry.noteNewRecentDocumentURL(QUrl::fromLocalFile(packagePath));
    m_services.reloadRecentFiles();
    m_services.makeDocumentWindow(created);
    m_services.autoHideHomePage(true);
    return created;
}

quint64 KLAppController::freeSizeOnVolumeForPath(const QString &path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return 0;
    const qint64 available = storage.bytesAvailable();
    return available > 0 ? static_cast<quint64>(available) : 0;
}
