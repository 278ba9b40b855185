#pragma once

// A document on the family of KLLiensFamily and the palette manager of a
// main window over it, with the content palettes the program registers:
// two blocks of columns in a shown window, laid out from the application
// database's template with the links palette in use.
#include "../KLLiensFamilyFixture.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLFauxModal.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include <memory>

class KLLiensPaletteOwner : public KLMainDocPalettesOwner
{
public:
    MyDocument *document() const override { return m_document; }
    MyDocument *m_document = nullptr;
};

class KLLiensPaletteWindowFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        support = std::make_unique<KLAppSupport>(root.filePath(QStringLiteral("internalDb.sqlite")));
        KLAppController::setAppSupport(support.get());
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        app = std::make_unique<KLAppController>(services, KLUserDefaults::standardUserDefaults());
        seed(support->connexionAppBase(),
            QStringLiteral("UPDATE Palettes SET Utilisee = 1 WHERE Nom = 'KLLOC_PALETTE_LIENS';"));

        ASSERT_TRUE(createFamilyDocument());
        family.build(doc());
        owner.m_document = &doc();
        KLMainDocContentPalettes::registerMakers(makers);
        gestion = std::make_unique<KLGestionPalMainDoc>(
            &owner, QLatin1String(KLAppController::ownerMainDocPalettes), makers);
        window = std::make_unique<QWidget>();
        window->resize(800, 700);
        for (qint64 position : { 0, 1 }) {
            KLMultiPalettesController *block
                = gestion->addMultiPaletteForProprietaire(gestion->ownerString(), position);
            block->view()->setParent(window.get());
            block->view()->setGeometry(position == 0 ? 0 : 400, 0, 400, 700);
        }
        window->show();
        ASSERT_TRUE(klWaitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
        gestion->affichePalettesAndLoadContent(true, false, false);
    }
    void TearDown() override
    {
        KLFauxModal::setModalWindow(nullptr);
        gestion->invalidate();
        gestion.reset();
        window.reset();
        KLShippedFamilyFileFixture::TearDown();
        app.reset();
        KLAppController::setAppSupport(nullptr);
        support.reset();
    }
    MyDocument &doc() { return familyDocument(); }
    KLGestionPalMainDoc *manager() { return gestion.get(); }

    KLInstantPaletteTimings timings;
    std::unique_ptr<KLAppSupport> support;
    KLAppControllerServices services;
    std::unique_ptr<KLAppController> app;
    KLLiensPaletteOwner owner;
    KLPaletteMakers makers;
    std::unique_ptr<KLGestionPalMainDoc> gestion;
    std::unique_ptr<QWidget> window;
    KLLiensFamily family;
};
