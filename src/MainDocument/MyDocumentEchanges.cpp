// The commands that move data between the family file and the outside:
// the GEDCOM import and export, the import of another family file, the
// export of a selection to a new family file, the synchronisation with the
// companion application, and the export to and the person search in the
// publishing application. The work itself is the exchange windows'; the
// commands ask what the exchange needs, open the window and refresh the
// document afterwards.
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLHomePageRecentFiles.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace
{

const QString kLastGedcomFolder = QStringLiteral("KLLastGedcomFolder");

QString klText(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

bool hasSuffix(const QString &path, const QString &suffix)
{
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

// The path with links resolved when it exists, else made absolute, without
// a trailing separator, so that two spellings of one package compare equal.
QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// The file an import reads: after the confirmation, the open panel for files
// of the suffix, started in the folder last used when it can be reached.
// chosen runs with the path of the chosen file; nothing runs when the user
// refuses or cancels.
void chooseImportFile(MyDocument &document, const char *titleKey, const QString &suffix,
    std::function<void(MyDocument &document, const QString &path)> chosen)
{
    QPointer<MyDocument> doc(&document);
    KLAlertService::confirm(KLAlertRequest::Style::Informational, klText("KLLOC_ATTENTION"),
        klText("KLLOC_INFO_IMPORT_GEDCOM"), KLAlertService::defaultButtonTitle(), klText("KLLOC_ANNULER"),
        [doc, titleKey, suffix, chosen = std::move(chosen)](bool confirmed) {
            // Nothing either when another exchange window opened meanwhile.
            if (!confirmed || !doc || doc->exchangeWindow())
                return;
            const auto accepts = [suffix](const QString &path) {
                const QFileInfo info(path);
                // Folders can be entered; packages are chosen as files.
                return hasSuffix(path, suffix) || (info.isDir() && !hasSuffix(path, QStringLiteral("kmw")));
            };
            KLFileChooserRequest request;
            request.mode = KLFileChooserRequest::Mode::OpenFile;
            request.title = klText(titleKey);
            request.directory
                = KLHomePageRecentFiles::panelStartFolder(KLUserDefaults::standardUserDefaults());
            request.nameFilters = { QStringLiteral("*.%1").arg(suffix) };
            request.packagesAsFiles = true;
            request.acceptsPath = accepts;
            const QString path = KLFileChooser::chooseOne(request);
            // The panel's filter holds for what comes back too.
            if (path.isEmpty() || !hasSuffix(path, suffix))
                return;
            chosen(*doc, path);
        });
}

// Remembers the folder of the chosen file for the next open panel.
void storeLastFolder(const QString &chosenPath)
{
    KLUserDefaults::standardUserDefaults().setObject(
        QUrl::fromLocalFile(QFileInfo(chosenPath).absolutePath()), kLastGedcomFolder);
}

// True when the kind of window can be made; otherwise the under-development
// alert shows.
template <class Maker> bool makerInstalled()
{
    if (Maker::current())
        return true;
    KLAppControllerServices::showUnderDevelopment();
    return false;
}

} // namespace

void MyDocument::runExchangeWindow(std::unique_ptr<KLExchangeWindow> window, bool suspendsAutoSave,
    std::function<void(int response, KLExchangeWindow &window)> afterwards)
{
    if (!window) {
        if (suspendsAutoSave)
            enableAutoSave();
        return;
    }
    m_exchangeWindow = std::move(window);
    KLExchangeWindow *opened = m_exchangeWindow.get();
    QPointer<MyDocument> doc(this);
    opened->centre();
    opened->open([doc, opened, suspendsAutoSave, afterwards = std::move(afterwards)](int response) {
        // A window of a document that has gone, or one already dismissed,
        // has nothing left to end.
        if (!doc || doc->m_exchangeWindow.get() != opened)
            return;
        if (afterwards)
            afterwards(response, *opened);
        std::unique_ptr<KLExchangeWindow> ended = std::move(doc->m_exchangeWindow);
        ended->close();
        ended.reset();
        if (suspendsAutoSave)
            doc->enableAutoSave();
    });
}

void MyDocument::importGedcom()
{
    if (m_exchangeWindow || !makerInstalled<KLImportGedcomControllerMaker>())
        return;
    chooseImportFile(
        *this, "KLLOC_CHOISIR_GEDCOM", QStringLiteral("ged"), [](MyDocument &doc, const QString &path) {
            storeLastFolder(path);
            doc.disableAutoSave();
            doc.WaitUntilCalculSosaFinish();
            KLImportGedcomControllerMaker *maker = KLImportGedcomControllerMaker::current();
            std::unique_ptr<KLImportGedcomController> window = maker ? maker->make(doc, path) : nullptr;
            QPointer<MyDocument> guard(&doc);
            doc.runExchangeWindow(std::move(window), true, [guard](int response, KLExchangeWindow &ended) {
                const bool cancelled = static_cast<KLImportGedcomController &>(ended).isImportCancelled();
                if (!guard || response == KLModalResponseAbort || cancelled)
                    return;
                guard->updateChangeCount(ChangeKind::Done);
                if (guard->m_window)
                    guard->m_window->reloadPalettesContent();
                guard->postDatabaseHasChanged(nullptr);
            });
        });
}

void MyDocument::importKinloom()
{
    if (m_exchangeWindow || !makerInstalled<KLImportKinloomControllerMaker>())
        return;
    chooseImportFile(
        *this, "KLLOC_CHOISIR_KINLOOM", QStringLiteral("kmw"), [](MyDocument &doc, const QString &path) {
            // A family file is never imported into itself.
            if (comparablePath(path) == comparablePath(doc.packagePath())) {
                KLAlertService::open(KLAlertRequest::Style::Critical,
                    klText("KLLOC_IMPORT_KINLOOM_IMPOSSIBLE"),
                    klText("KLLOC_IMPORT_KINLOOM_IMPOSSIBLE_MEME_FICHIER"));
                return;
            }
            doc.disableAutoSave();
            storeLastFolder(path);
            doc.WaitUntilCalculSosaFinish();
            KLImportKinloomControllerMaker *maker = KLImportKinloomControllerMaker::current();
            std::unique_ptr<KLImportKinloomController> window = maker ? maker->make(doc, path) : nullptr;
            QPointer<MyDocument> guard(&doc);
            doc.runExchangeWindow(std::move(window), true, [guard](int response, KLExchangeWindow &) {
                if (!guard)
                    return;
                if (response != KLModalResponseAbort)
                    guard->updateChangeCount(ChangeKind::Done);
                if (guard->m_window)
                    guard->m_window->reloadPalettesContent();
                KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr, {});
                if (KLCentrePersonNavigation *navigation = guard->centrePersonNavigation()) {
                    const qint64 centre = navigation->indiCentralCodeID();
                    if (centre > 0)
                        navigation->loadPCWithCodeID(centre, true);
                }
            });
        });
}

void MyDocument::exportGedcom()
{
    if (m_exchangeWindow || !makerInstalled<KLExportGedcomControllerMaker>())
        return;
    disableAutoSave();
    runExchangeWindow(KLExportGedcomControllerMaker::current()->make(*this), true);
}

void MyDocument::exportKinloom()
{
    if (m_exchangeWindow || !makerInstalled<KLExportKinloomControllerMaker>())
        return;
    disableAutoSave();
    WaitUntilCalculSosaFinish();
    runExchangeWindow(KLExportKinloomControllerMaker::current()->make(*this), true);
}

void MyDocument::synchronise()
{
    if (KLAppController *controller = KLAppController::shared())
        controller->synchroniseFileAtPath(documentUrl().toLocalFile());
}

void MyDocument::publicationQZ()
{
    if (m_exchangeWindow || !KLAppController::isQZInstalled(true)
        || !makerInstalled<KLExportQZControllerMaker>())
        return;
    runExchangeWindow(KLExportQZControllerMaker::current()->make(*this), false);
}

void MyDocument::rechercheQZ()
{
    if (leaveRefused() || !KLAppController::isQZInstalled(true)
        || !makerInstalled<KLRechercherQZControllerMaker>())
        return;
    // The window shown before goes first; should it report its closing, the
    // field is already empty.
    if (std::unique_ptr<KLRechercherQZController> previous = std::move(m_rechercheQZController))
        previous->close();
    m_rechercheQZController = KLRechercherQZControllerMaker::current()->make(*this);
    if (!m_rechercheQZController)
        return;
    m_rechercheQZController->setTitle(
        QStringLiteral("%1 - %2").arg(displayName(), klText("KLLOC_NOM_RECHERCHE_QZ")));
    m_rechercheQZController->show();
}

void MyDocument::retourRechercheQZ()
{
    if (std::unique_ptr<KLRechercherQZController> window = std::move(m_rechercheQZController))
        window->close();
}
