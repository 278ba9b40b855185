/*
 * Runs GEDCOM imports and older-format conversions in windows owned by two member vectors while
 * they are open. Each run stores its window, opens it and keeps a raw pointer, which the
 * completion uses to find and remove that window before it reports through done. Several runs can
 * therefore overlap and end in any order.
 */
#include "Application/Fenetres/KLAppWindows.h"

#include "Application/KLFauxModal.h"
#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselController.h"
#include "MainDocument/MyDocument.h"

#include <QDialog>
#include <QPointer>

#include <algorithm>

bool KLAppWindows::hasGedcomImport() const
{
    return KLImportGedcomControllerMaker::current() != nullptr;
}

void KLAppWindows::runGedcomImport(
    MyDocument *document, const QString &gedPath, std::function<void(bool)> done)
{
    KLImportGedcomControllerMaker *maker = KLImportGedcomControllerMaker::current();
    std::unique_ptr<KLImportGedcomController> window
        = maker && document ? maker->make(*document, gedPath) : nullptr;
    // Covers a missing maker, a null document and a maker that returns nothing; done is then
    // called before this method returns.
    if (!window) {
        if (done)
            done(false);
        return;
    }
    // Paired with enableAutoSave in the completion, which runs whether or not the import
    // succeeded.
    document->disableAutoSave();
    KLImportGedcomController *opened = window.get();
    m_gedcomImports.push_back(std::move(window));
    // The document may be deleted while the window is open; the completion then skips it but still
    // calls done.
    QPointer<MyDocument> guard(document);
    opened->centre();
    opened->open([this, guard, opened, done](int response) {
        // Read before the window is destroyed below, as opened dangles after that.
        const bool imported = response != KLModalResponseAbort && !opened->isImportCancelled();
        // The window is done with once it has answered.
        const auto found = std::find_if(m_gedcomImports.begin(), m_gedcomImports.end(),
            [opened](const auto &running) { return running.get() == opened; });
        std::unique_ptr<KLImportGedcomController> ended;
        if (found != m_gedcomImports.end()) {
            // Ownership leaves the vector before close(), so the list no longer holds the window
            // while it closes.
            ended = std::move(*found);
            m_gedcomImports.erase(found);
        }
        if (ended)
            ended->close();
        ended.reset();
        if (guard) {
            // A cancelled or aborted import announces no change.
            if (imported)
                guard->postDatabaseHasChanged(nullptr);
            guard->enableAutoSave();
        }
        if (done)
            done(imported);
    });
}

void KLAppWindows::convertOlderFormat(
    const QString &sourcePath, const QString &destinationDatabase, std::function<void(QString)> done)
{
    auto window = std::make_unique<KLXversKLTesselController>(sourcePath, 1, destinationDatabase);
    KLXversKLTesselController *opened = window.get();
    m_conversions.push_back(std::move(window));
    opened->centre();
    // The run holds the application fake-modal: files to open, commands and
    // a quit wait for its end, as for an entry window.
    QPointer<QObject> holder;
    // The modal slot is taken only when free. Otherwise holder stays null and the completion
    // leaves the other window's modal state alone.
    if (!KLFauxModal::modalWindow()) {
        holder = opened->dialog();
        KLFauxModal::setModalWindow(holder);
    }
    opened->open([this, opened, holder, done](const QString &filePath) {
        if (holder && KLFauxModal::modalWindow() == holder.data())
            KLFauxModal::setModalWindow(nullptr);
        // The window is done with once it has answered; it goes once the
        // event loop turns again, its completion having returned.
        const auto found = std::find_if(m_conversions.begin(), m_conversions.end(),
            [opened](const auto &running) { return running.get() == opened; });
        if (found != m_conversions.end()) {
            (*found)->close();
            // release() empties the entry, so the erase below does not delete the window a second
            // time.
            found->release()->deleteLater();
            m_conversions.erase(found);
        }
        if (done)
            done(filePath);
    });
}
