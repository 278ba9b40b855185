#pragma once

// A tree window as the program opens it: the family file started in the
// program as the executable wires it, then Document > New Tree, a model of
// the chooser and Create.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Arbres/Fenetres/KLChoixModeleArbreLayout.h"
#include "Arbres/Fenetres/KLModeleArbreWindowController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLProgramOnFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

class KLArbreNewTreeOnProgram : public KLArbreWindowFixture
{
protected:
    void TearDown() override
    {
        closeTreeWindows();
        program.reset();
        KLArbreWindowFixture::TearDown();
    }

    static KLModeleArbreWindowController *chooser()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *found = qobject_cast<KLModeleArbreWindowController *>(controller))
                return found;
        return nullptr;
    }

    // The window of the chooser's row (4: the complete ancestry), made from
    // the Document menu once the program runs on the family file; tree is
    // left null on a failure.
    void openNewTree(int row, KLArbreWindowController *&tree)
    {
        tree = nullptr;
        familyDocument().setCentrePersonNavigation(nullptr);
        KLWindow *main = klStartProgramOn(program, document, klSavedAndClosed(familyDocument()), kWaitMs);
        ASSERT_TRUE(main && document);
        document->navigation()->loadPCWithCodeID(1, false);

        QAction *item = nullptr;
        for (QAction *top : main->findChild<QMenuBar *>()->actions()) {
            if (!top->menu())
                continue;
            for (QAction *candidate : top->menu()->actions())
                if (candidate->objectName() == QLatin1String("creerArbre")) {
                    emit top->menu()->aboutToShow();
                    item = candidate;
                }
        }
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        KLModeleArbreWindowController *made = nullptr;
        ASSERT_TRUE(klWaitFor([&] { return (made = chooser()) && made->window()->isVisible(); }, kWaitMs));
        made->ui().tvListeArbres->selectRow(row);
        ASSERT_TRUE(klWaitFor([made] { return made->choix().dicCurrentTheme().has_value(); }, kWaitMs));
        QTest::mouseClick(made->ui().btnValider, Qt::LeftButton);
        ASSERT_TRUE(klWaitFor(
            [] {
                const QList<KLArbreWindowController *> trees = KLArbreWindowController::openTreeWindows();
                return trees.size() == 1 && trees.first()->arbre() && trees.first()->arbre()->isLoaded();
            },
            kWaitMs));
        tree = KLArbreWindowController::openTreeWindows().first();
    }

    std::unique_ptr<KLProgramServices> program;
    MyDocument *document = nullptr;
};
