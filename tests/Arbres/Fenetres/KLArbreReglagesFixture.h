#pragma once

// Tree windows of the fixture family file opened while the program's
// services run (its application database holds the palette layout, so the
// windows have their palettes), with their tree settings palette.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Arbres/Fenetres/KLPaletteArbreController.h"

#include <gtest/gtest.h>

#include <memory>

class KLArbreReglagesFixture : public KLArbreWindowFixture
{
protected:
    void SetUp() override
    {
        KLArbreWindowFixture::SetUp();
        KLProgramServices::Options o;
        o.platformServices = false;
        o.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(o);
        bool launched = false;
        program->launch({}, [&launched] { launched = true; });
        ASSERT_TRUE(klWaitFor([&] { return launched; }, kWaitMs));
    }
    void TearDown() override
    {
        closeTreeWindows();
        program.reset();
        KLArbreWindowFixture::TearDown();
    }

    // A built tree window and its tree settings palette, shown.
    KLPaletteArbreController *palette(int type, KLArbreWindowController *&window, qint64 ascendance = 3)
    {
        window = built(type, ascendance);
        if (!window)
            return nullptr;
        auto *found = qobject_cast<KLPaletteArbreController *>(window->paletteArbre());
        EXPECT_TRUE(found) << "no tree settings palette";
        if (found) {
            EXPECT_TRUE(klWaitFor([found] { return found->view()->isVisible(); }, kWaitMs));
        }
        return found;
    }

    static qint64 compteur(const KLArbreWindowController &window)
    {
        return window.arbre()->undoer()->compteur();
    }

    // The event loop turns: what was registered forms one undo step.
    static void endTurn()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<KLProgramServices> program;
};
