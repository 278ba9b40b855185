/*
 * Prepares the process-wide completion settings that a place field in a window needs, and takes
 * them back after each test. Set-up puts the factories and the zero delay in place before the base
 * fixture runs; tear-down closes the windows before the base fixture is torn down and only then
 * empties the factories. The static helpers show a window, type into a field and find a picker
 * that is still open.
 */
#pragma once

// The places of KLPlacesFixture with the program's completion lists (no
// pause before a load) and the real place picker, for the union-information
// window.
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Controls/Completion/Fenetres/KLCompletionListFrame.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Fenetres/KLCompletionPlaceHandlerLieu.h"
#include "Saisie/Fenetres/KLPickLieuController.h"
#include "Saisie/KLPlacesFixture.h"
#include "support/KLWaitFor.h"

#include <QApplication>
#include <QTest>

class KLInfosUnionFixture : public KLPlacesFixture
{
protected:
    void SetUp() override
    {
        KLCompletionTimer::setDelayFactor(0);
        KLCompletionListFrame::install();
        KLListeCompletionController::setPlaceHandlerFactory(KLCompletionPlaceHandlerLieu::factory());
        KLPlacesFixture::SetUp();
    }
    void TearDown() override
    {
        for (KLWindowController *open : KLWindowController::openControllers())
            open->close();
        // Objects released with deleteLater() wait for an event loop that no longer runs here, so
        // their deletion is forced before the base fixture goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLPlacesFixture::TearDown();
        KLWindowController::setCompletionListFactory({});
        KLListeCompletionController::setListViewFactory({});
        KLListeCompletionController::setPlaceHandlerFactory({});
        KLCompletionTimer::setDelayFactor(1);
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsDefaultEventUnion"));
    }

    static void activate(KLWindow *window)
    {
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(field, text);
    }
    static KLPickLieuController *openPicker()
    {
        for (KLWindowController *c : KLWindowController::openControllers())
            if (auto *p = qobject_cast<KLPickLieuController *>(c); p && !p->isClosed())
                return p;
        return nullptr;
    }

    KLPickLieuController::Maker pickMaker;
    // Declared after pickMaker, whose address it takes, and so destroyed before it.
    KLInstalledWindowMaker<KLPickLieuWindowMaker> pickInstalled { &pickMaker };
};
