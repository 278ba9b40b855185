// The palettes that the document's commands reach in a real main window:
// found by name in its palette manager, focused when they offer it, and
// quiet when the window shows none of that name.
#include "../KLDocumentFakes.h"
#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// An individuals palette that records how the commands focus it.
class FocusablePalette : public KLExpandablePaletteController, public KLDocumentPalette
{
public:
    // The log is held by reference and belongs to the test, so it must outlive the palette, which
    // the window's manager creates through a maker.
    FocusablePalette(const QString &name, KLGestionPalettes *manager, QStringList &log)
        : KLExpandablePaletteController(name, manager)
        , m_log(log)
    {
        // An empty widget is enough for content, as the tests look only at whether and how the
        // palette is focused.
        auto *content = new QWidget;
        content->resize(198, 120);
        setContenuBox(content);
        loadBoxContent(content);
    }
    void focusAndSelectPanelAtIndex(int index) override { m_log << QStringLiteral("select %1").arg(index); }

private:
    QStringList &m_log;
};

// Three things shared by the whole process are replaced for each test: the application support,
// the table of palette makers and the current window factory. SetUp keeps the previous makers and
// factory and TearDown puts them back, so that one test's palettes do not reach the next.
class MyDocumentFenetresPalettesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        support = std::make_unique<KLAppSupport>(root.filePath(QStringLiteral("internalDb.sqlite")));
        KLAppController::setAppSupport(support.get());
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        // A copy, taken before a test adds makers to the shared table, which paletteMakers() hands
        // out by reference.
        savedMakers = KLGestionPalMainDoc::paletteMakers();
        factory.setTimings({ 0, 0, 0 });
        factory.setPaletteColumnsMaker(MyDocumentMainPalettes::maker());
        previous = KLDocumentWindowFactory::setCurrent(&factory);
    }
    void TearDown() override
    {
        // The base class goes first here, so that the window factory and the application support
        // are still in place during its tear-down.
        KLShippedFamilyFileFixture::TearDown();
        KLDocumentWindowFactory::setCurrent(previous);
        KLGestionPalMainDoc::paletteMakers() = savedMakers;
        // The shared pointer is cleared before the object is destroyed, so that it is not left
        // pointing at freed memory.
        KLAppController::setAppSupport(nullptr);
        support.reset();
    }
    // The document in its built main window.
    MyDocument &openDocument()
    {
        // EXPECT and not ASSERT, because googletest's fatal checks cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(createFamilyDocument());
        MyDocument &document = familyDocument();
        document.setHiddenMainWindow(true);
        document.windowControllerDidLoadNib();
        // The window may not be complete when the load call returns, so the helper waits until the
        // document reports it built.
        EXPECT_TRUE(klWaitFor([&] { return document.mainWindowBuilt(); }));
        // Drops the calls queued during the opening, so that a test counts only those its own
        // commands add.
        deferred.pending.clear();
        return document;
    }

    std::unique_ptr<KLAppSupport> support;
    KLPaletteMakers savedMakers;
    MyDocumentWindowFactory factory;
    KLDocumentWindowFactory *previous = nullptr;
    KLFakeDeferredCalls deferred;
    QStringList log;
};

TEST_F(MyDocumentFenetresPalettesTest, WithoutSuchPalettesTheCommandsDoNothing)
{
    MyDocument &document = openDocument();
    ASSERT_TRUE(document.documentWindow());
    document.rechercherIndividu(2);
    document.showPaletteMedias();
    document.ajoutPaletteGauche(QStringLiteral("KLLOC_PALETTE_MEDIAS"));
    // With no palette of that name, the commands must not even queue a focus for later, nor raise
    // an alert.
    EXPECT_TRUE(deferred.pending.isEmpty());
    EXPECT_EQ(document.documentWindow()->paletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS")), nullptr);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(MyDocumentFenetresPalettesTest, TheIndividualsPaletteShownIsFocusedOnTheCriterion)
{
    // Registered before the document is opened, because the window's palettes are made while it is
    // being built.
    KLGestionPalMainDoc::paletteMakers().add(
        QStringLiteral("KLLOC_PALETTE_INDIVIDUS"), [this](KLGestionPalettes *manager) {
            return new FocusablePalette(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"), manager, log);
        });
    MyDocument &document = openDocument();
    document.rechercherIndividu(3);
    ASSERT_NE(document.documentWindow()->paletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS")), nullptr);
    // The command only queues the focus. The log stays empty until the queued call is run, and
    // then holds the criterion passed to the command, here 3.
    ASSERT_EQ(deferred.pending.size(), 1);
    EXPECT_TRUE(log.isEmpty());
    deferred.runAll();
    EXPECT_EQ(log, QStringList { "select 3" });
}

} // namespace
