#pragma once

// The program as the executable wires it (KLMediasProgramFixture), with the
// edit dialog of one kind found among the open windows and ended by its
// own OK or Cancel button.

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include <QAbstractButton>
#include <QTest>

template <class Dialog> class KLEntryDialogProgramFixture : public KLMediasProgramFixture
{
protected:
    // The dialog of the kind on screen, none without one.
    static Dialog *shownDialog()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *dialog = qobject_cast<Dialog *>(controller);
                dialog && dialog->window() && dialog->window()->isVisible())
                return dialog;
        return nullptr;
    }
    Dialog *waitForDialog()
    {
        Dialog *dialog = nullptr;
        klWaitFor([&] { return (dialog = shownDialog()) != nullptr; }, kWaitMs);
        return dialog;
    }
    // The dialog's OK or Cancel clicked; true once it has ended.
    bool end(Dialog *dialog, bool validate)
    {
        auto *button = dialog->window()->template findChild<QAbstractButton *>(
            validate ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"));
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return klWaitFor([&] { return !shownDialog() && !KLFauxModal::fauxModalEnCours(); }, kWaitMs);
    }
};
