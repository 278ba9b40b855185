#pragma once

// What the tests of the media windows reached in the program share: the
// program as the executable wires it (KLProgramServices) started on a
// family file, its main window in front. Only the file chooser, the desktop
// services and the answers to alerts are scripted.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLSaisieMediasWinController.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLProgramOnFile.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

class KLMediasProgramFixture : public KLShippedFamilyFileFixture
{
protected:
    // Room for a main window built under the sanitizers on a busy machine.
    static constexpr int kWaitMs = 60000;

    void TearDown() override
    {
        program.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // Saves the family file being built and closes it; its package, for
    // the program to open.
    static QString savedAndClosed(MyDocument &file) { return klSavedAndClosed(file); }

    // The program on the file, its main window shown in front.
    KLWindow *startOn(const QString &package)
    {
        return klStartProgramOn(program, document, package, kWaitMs);
    }

    static KLSaisieMediasWinController *mediasWindow()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *medias = qobject_cast<KLSaisieMediasWinController *>(controller))
                return medias;
        return nullptr;
    }

    // Fails the test for every alert that said its command is not built yet.
    void expectNoUnderDevelopmentNotice() const
    {
        const QString underDevelopment
            = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS"));
        for (const KLAlertRequest &request : alerts.requests)
            EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
    }

    KLScriptedFileChooser chooser;
    KLScriptedDesktopServices desktop;
    std::unique_ptr<KLProgramServices> program;
    MyDocument *document = nullptr;
};
