#pragma once
// The program as the executable wires it (KLProgramServices), started on a
// family file: only the file chooser, the desktop services and the answers
// to alerts stay scripted, as the tests installed them.

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

// Saves the family file being built and closes it; its package, for the
// program to open.
inline QString klSavedAndClosed(MyDocument &file)
{
    file.updateChangeCount(MyDocument::ChangeKind::Done);
    EXPECT_TRUE(file.saveFiler());
    const QString package = file.packagePath();
    file.close();
    return package;
}

// Starts the program on the package, without the windows' delays; the
// document it opened and its main window, shown in front (null when it did
// not show within the wait).
inline KLWindow *klStartProgramOn(
    std::unique_ptr<KLProgramServices> &program, MyDocument *&document, const QString &package, int waitMs)
{
    KLProgramServices::Options options;
    options.platformServices = false;
    options.windowsWithoutDelays = true;
    program = std::make_unique<KLProgramServices>(options);
    bool launched = false;
    program->launch({ package }, [&launched] { launched = true; });
    KLWindow *main = nullptr;
    klWaitFor(
        [&] {
            const QList<MyDocument *> open = program->controller().documents().documents();
            if (!launched || open.size() != 1 || !open.first()->mainWindowBuilt())
                return false;
            document = open.first();
            auto *controller = dynamic_cast<KLWindowController *>(document->documentWindow());
            main = controller ? controller->window() : nullptr;
            return main && main->isVisible();
        },
        waitMs);
    if (main) {
        main->activateWindow();
        QApplication::setActiveWindow(main);
    }
    return main;
}
