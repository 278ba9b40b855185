/*
 * Builds the application-level objects and a palette manager on top of whichever document fixture
 * is given as the template argument. SetUp goes from the document to the support database, the
 * controller, the usePalettes() hook and then the manager with its window, and stops early if the
 * base or the hook failed. A derived test reaches the result through manager(). TearDown undoes
 * this in an order that keeps the document and the support database alive while the manager goes.
 */
#pragma once

// The palette manager of a document's main window over the family file of
// a fixture: two blocks of columns in a shown window, laid out from the
// application database's template with the content palettes the program
// registers. The base fixture makes the document; usePalettes() runs before
// the palettes are laid out (to mark palettes in use, to build a family).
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
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include <memory>

class KLPaletteWindowOwner : public KLMainDocPalettesOwner
{
public:
    MyDocument *document() const override { return m_document; }
    MyDocument *m_document = nullptr;
};

// The base must provide familyDocument() and a root folder with filePath(). They are reached
// through this-> because the base depends on the template argument.
template <typename DocumentFixture> class KLPaletteWindowFixture : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the failure has to be looked
        // for here before going on.
        if (this->HasFatalFailure())
            return;
        support = std::make_unique<KLAppSupport>(this->root.filePath(QStringLiteral("internalDb.sqlite")));
        KLAppController::setAppSupport(support.get());
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        app = std::make_unique<KLAppController>(services, KLUserDefaults::standardUserDefaults());
        usePalettes();
        if (this->HasFatalFailure())
            return;

        owner.m_document = &this->familyDocument();
        KLMainDocContentPalettes::registerMakers(makers);
        gestion = std::make_unique<KLGestionPalMainDoc>(
            &owner, QLatin1String(KLAppController::ownerMainDocPalettes), makers);
        window = std::make_unique<QWidget>();
        window->resize(800, 700);
        // Block 0 starts at x = 0 and block 1 at x = 400, each 400 wide, filling the 800 by 700
        // window. The geometry follows setParent(), which moves a widget to its new parent's
        // origin.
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
        // Null when SetUp stopped before making the manager.
        if (gestion)
            gestion->invalidate();
        gestion.reset();
        window.reset();
        DocumentFixture::TearDown();
        app.reset();
        // The global pointer is cleared before the object it points to is destroyed.
        KLAppController::setAppSupport(nullptr);
        support.reset();
    }
    virtual void usePalettes() { }
    KLGestionPalMainDoc *manager() { return gestion.get(); }

    KLInstantPaletteTimings timings;
    std::unique_ptr<KLAppSupport> support;
    KLAppControllerServices services;
    std::unique_ptr<KLAppController> app;
    KLPaletteWindowOwner owner;
    KLPaletteMakers makers;
    std::unique_ptr<KLGestionPalMainDoc> gestion;
    std::unique_ptr<QWidget> window;
};
