#pragma once

// What the program tests of the dictionaries and the source dialog do in the
// main window: choose a command of the toolbar's Dictionaries pop-up, and
// find the sources palette, shown.
#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteSourcesController.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

// The command chosen in the toolbar's Dictionaries pop-up, its items
// validated as the pop-up validates them when it opens.
inline void klChooseDictionary(KLWindow *mainWindow, const char *command)
{
    auto *menu = mainWindow->findChild<QMenu *>(QStringLiteral("popDictionnairesMenu"));
    ASSERT_TRUE(menu) << "the toolbar's Dictionaries pop-up";
    emit menu->aboutToShow();
    QAction *item = menu->findChild<QAction *>(QLatin1String(command));
    if (!item) {
        for (QAction *action : menu->actions())
            if (action->objectName() == QLatin1String(command))
                item = action;
    }
    ASSERT_TRUE(item) << command;
    ASSERT_TRUE(item->isEnabled()) << command;
    item->trigger();
    klEndTurn();
}

// The sources palette of the document's main window, shown; none without it.
inline KLPaletteSourcesController *klSourcesPalette(MyDocument *document)
{
    auto *main = dynamic_cast<MyDocumentWindowController *>(document->documentWindow());
    auto *columns = main ? dynamic_cast<MyDocumentMainPalettes *>(main->paletteColumns()) : nullptr;
    if (!columns || !columns->gestionPalettes())
        return nullptr;
    columns->gestionPalettes()->showPaletteWithName(QStringLiteral("KLLOC_PALETTE_SOURCES"), 0);
    klEndTurn();
    for (KLExpandablePaletteController *palette : columns->gestionPalettes()->palettesCtrl())
        if (auto *sources = dynamic_cast<KLPaletteSourcesController *>(palette))
            return sources;
    return nullptr;
}
