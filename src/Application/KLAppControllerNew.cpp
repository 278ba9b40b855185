// New family files, and the choice of the package that a new file or a
// conversion goes into.
#include "Application/KLAppController.h"

#include "Application/KLAppControllerServices.h"
#include "MainDocument/KLPackageReplacement.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLFileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// Gives an absolute, cleaned path ending in ".kmw", or an empty string when the user cancels.
// Nothing is created or replaced here: callers pass the path on to preparePackagePath or
// confirmPackagePath.
QString KLAppController::askPackagePath(
    const QString &title, const QString &message, const QString &directory, const QString &proposedName)
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = title;
    request.message = message;
    request.directory = directory;
    // An empty proposal stays empty, so the panel does not offer a bare ".kmw" as a name.
    request.fileName = proposedName.isEmpty() ? QString() : proposedName + QStringLiteral(".kmw");
    request.nameFilters = { text("KLLOC_FILTRE_FICHIER_KINLOOM") + QStringLiteral(" (*.kmw)") };
    request.packagesAsFiles = true;
    QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty())
        return {};
    chosen = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    // The comparison is exact and looks only at the last suffix: "Dupont.v2" becomes
    // "Dupont.v2.kmw", and "Dupont.KMW" becomes "Dupont.KMW.kmw".
    if (QFileInfo(chosen).suffix() != QLatin1String("kmw"))
        chosen += QStringLiteral(".kmw");
    return chosen;
}

void KLAppController::preparePackagePath(
    const QString &packagePath, bool filledFirst, std::function<void(std::optional<NewFilePlace>)> ready)
{
    // What is there goes whole, database and media alike, once the user
    // agrees, and only once the new file has taken its place.
    KLPackageReplacement::ask(packagePath, QStringLiteral("KLLOC_REMPLACER_FICHIER_KINLOOM_INFO"),
        [filledFirst, ready](KLPackageReplacement::Answer answer) {
            switch (answer) {
            case KLPackageReplacement::Answer::Free:
                ready(NewFilePlace::AtPath);
                break;
            case KLPackageReplacement::Answer::Replace:
                // The choice decides who calls takeItsPlace: createDocument itself for a file
                // complete while empty, or runGedcomImportInto once the import has been saved.
                ready(filledFirst ? NewFilePlace::ReplacesOnceFilled : NewFilePlace::ReplacesAtOnce);
                break;
            case KLPackageReplacement::Answer::Refused:
                // A refusal is reported too, as an empty optional, so that a caller waiting for an
                // outcome still gets one.
                ready(std::nullopt);
                break;
            }
        });
}

// Unlike preparePackagePath, this reduces the answer to yes or no, a free path counting as yes,
// because the conversions and copies put their finished package in place themselves.
void KLAppController::confirmPackagePath(const QString &packagePath, std::function<void(bool)> agreed)
{
    KLPackageReplacement::ask(packagePath, QStringLiteral("KLLOC_REMPLACER_FICHIER_KINLOOM_CONVERSION_INFO"),
        [agreed](KLPackageReplacement::Answer answer) {
            agreed(answer != KLPackageReplacement::Answer::Refused);
        });
}

void KLAppController::newSQLDocument()
{
    const QString package = askPackagePath(text("KLLOC_NOM_FICHIER_KINLOOM"), {}, {}, {});
    if (package.isEmpty())
        return;
    preparePackagePath(package, false, [this, package](std::optional<NewFilePlace> place) {
        if (!place)
            return;
        if (MyDocument *document = createDocument(package, false, *place))
            m_services.showDocumentWindow(document);
    });
}

void KLAppController::newSQLDocumentWithName(const QString &name, bool hidden, std::function<void(bool)> done)
{
    // The callback may be empty here, but newFamilyFileWithName calls its own without testing it,
    // hence the wrapper.
    newFamilyFileWithName(name, hidden, false, [done](MyDocument *document) {
        if (done)
            done(document != nullptr);
    });
}

// The callback receives nullptr when the panel is cancelled, the replacement refused or the
// creation failed. A hidden document is created and registered but not shown; its caller has to
// show it later.
void KLAppController::newFamilyFileWithName(
    const QString &name, bool hidden, bool filledFirst, std::function<void(MyDocument *)> made)
{
    const QString package = askPackagePath(text("KLLOC_NOM_FICHIER_KINLOOM"), {}, {}, name);
    if (package.isEmpty()) {
        made(nullptr);
        return;
    }
    // Everything is captured by value, since the answer may come after this method has returned
    // and its parameters are gone.
    preparePackagePath(
        package, filledFirst, [this, package, hidden, made](std::optional<NewFilePlace> place) {
            MyDocument *document = place ? createDocument(package, hidden, *place) : nullptr;
            if (document && !hidden)
                m_services.showDocumentWindow(document);
            made(document);
        });
}

// Returns a pointer that the registry owns, or nullptr. Until the registration below, the local
// unique_ptr owns the document, so each early return destroys it and leaves the registry and the
// recent files unchanged.
MyDocument *KLAppController::createDocument(const QString &packagePath, bool hidden, NewFilePlace place)
{
    auto document = std::make_unique<MyDocument>();
    // A hidden document builds its window without ever showing it.
    document->setHiddenMainWindow(hidden);
    // A failure has shown its alert and left no working copy behind; a
    // family file the new one replaces is still as it was then.
    if (!document->createFamilyFile(QUrl::fromLocalFile(packagePath), place != NewFilePlace::AtPath))
        return nullptr;
    // Made and saved, the new empty file is complete.
    if (place == NewFilePlace::ReplacesAtOnce && !document->takeItsPlace())
        return nullptr;
    // The move empties the local pointer, so the steps after it use the one the registry returns.
    // With ReplacesOnceFilled the document is registered while still awaiting its place;
    // runGedcomImportInto removes it if the import fails.
    MyDocument *created = m_registry.addDocument(std::move(document));
    m_registry.noteNewRecentDocumentURL(QUrl::fromLocalFile(packagePath));
    // Comes after the new path is noted, so that the reloaded list can include it.
    m_services.reloadRecentFiles();
    m_services.makeDocumentWindow(created);
    m_services.autoHideHomePage(true);
    return created;
}

// Zero stands for a full volume as well as for one that is invalid or not ready; a caller cannot
// tell these apart.
quint64 KLAppController::freeSizeOnVolumeForPath(const QString &path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return 0;
    const qint64 available = storage.bytesAvailable();
    // Qt reports a negative size when it has none to give; cast directly, -1 would become
    // 18446744073709551615 free bytes.
    return available > 0 ? static_cast<quint64>(available) : 0;
}
