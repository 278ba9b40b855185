#include "Application/Fenetres/KLAppWindows.h"

#include "MainDocument/MyDocument.h"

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
    if (!window) {
        if (done)
            done(false);
        return;
    }
    document->disableAutoSave();
    KLImportGedcomController *opened = window.get();
    m_gedcomImports.push_back(std::move(window));
    QPointer<MyDocument> guard(document);
    opened->centre();
    opened->open([this, guard, opened, done](int response) {
        const bool imported = response != KLModalResponseAbort && !opened->isImportCancelled();
        // The window is done with once it has answered.
        const auto found = std::find_if(m_gedcomImports.begin(), m_gedcomImports.end(),
            [opened](const auto &running) { return running.get() == opened; });
        std::unique_ptr<KLImportGedcomController> ended;
        if (found != m_gedcomImports.end()) {
            ended = std::move(*found);
            m_gedcomImports.erase(found);
        }
        if (ended)
            ended->close();
        ended.reset();
        if (guard) {
            if (imported)
                guard->postDatabaseHasChanged(nullptr);
            guard->enableAutoSave();
        }
        if (done)
            done(imported);
    });
}
