/*
 * Brings a family document to the point where its main window is built and exposed, then takes it
 * down again. SetUp swaps the current window and subsystem factories for the fixture's own before
 * the document is created, since the window is made through them, then seeds and waits. Tests
 * reach the document and its widgets through doc(), controller() and child().
 */
#pragma once

// A family file with its real main window on screen: the program's window
// and subsystem factories, the window built, shown and active. Tests seed
// their rows in seedFamily(), before the window opens.
#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventSubsystemFactory.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLWaitFor.h"

#include <QApplication>
#include <QTest>

class MyDocumentWindowFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        factory.setTimings({ 0, 0, 0 });
        previous = KLDocumentWindowFactory::setCurrent(&factory);
        previousSubsystems = KLDocumentSubsystemFactory::setCurrent(subsystemFactory());
        ASSERT_TRUE(createFamilyDocument());
        seedFamily();
        // An ASSERT that fails inside seedFamily() returns from that function alone, so the
        // failure has to be checked here.
        if (HasFatalFailure())
            return;
        klEndTurn();

        doc().windowControllerDidLoadNib();
        ASSERT_TRUE(klWaitFor([&] { return doc().mainWindowBuilt(); }));
        KLWindow *window = controller()->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override
    {
        // The base teardown runs while this fixture's factories are still installed; afterwards
        // they go back in reverse order of installation.
        KLShippedFamilyFileFixture::TearDown();
        KLDocumentSubsystemFactory::setCurrent(previousSubsystems);
        KLDocumentWindowFactory::setCurrent(previous);
        KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
        defaults.removeObjectForKey(QStringLiteral("KLMainDocWindow-Famille"));
        defaults.removeObjectForKey(QStringLiteral("KLMainDocSplitView-Famille"));
    }
    virtual void seedFamily() { }
    // The subsystems the window is built with.
    virtual KLDocumentSubsystemFactory *subsystemFactory() { return &subsystems; }

    MyDocument &doc() { return familyDocument(); }
    MyDocumentWindowController *controller()
    {
        // The cast is unchecked: it relies on the window having been made by this fixture's
        // factory.
        return static_cast<MyDocumentWindowController *>(doc().documentWindow());
    }
    template <typename T> T *child(const char *name)
    {
        // findChild gives nullptr when no child has both this type and this name.
        return controller()->content()->findChild<T *>(QLatin1String(name));
    }

    MyDocumentWindowFactory factory;
    KLSaisieEventSubsystemFactory subsystems;
    KLDocumentWindowFactory *previous = nullptr;
    KLDocumentSubsystemFactory *previousSubsystems = nullptr;
};
