// The palettes of a hidden side of a family file's real main window: while
// the side is out of the window they load nothing, whatever changes; shown
// again, they reload and show the file as it is now (the centre person's
// links, the persons that are left).
#include "../Palettes/KLLiensFamilyFixture.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentSidePanelsController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteLiensController.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "MyDocumentWindowFixture.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <QToolButton>

#include <memory>

namespace
{

// The individuals and links palettes, unfolded, alone in the side of the
// test's parameter (0 the left, 1 the right), over the links family.
class MyDocumentSidePanelsPalettesTest : public MyDocumentWindowFixture,
                                         public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        MyDocumentSideToggleGuard::reset();
        MyDocumentSideToggleGuard::setClock([this] { return now; });
        savedMakers = KLGestionPalMainDoc::paletteMakers();
        KLMainDocContentPalettes::registerMakers(KLGestionPalMainDoc::paletteMakers());
        factory.setPaletteColumnsMaker(MyDocumentMainPalettes::maker());
        MyDocumentWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        sides = controller()->content()->findChild<MyDocumentSidePanelsController *>();
        ASSERT_NE(sides, nullptr);
        auto *columns = static_cast<MyDocumentMainPalettes *>(controller()->paletteColumns());
        liens = qobject_cast<KLPaletteLiensController *>(
            columns->gestionPalettes()->paletteWithName(QStringLiteral("KLLOC_PALETTE_LIENS")));
        individus = qobject_cast<KLPaletteListeIndisController *>(
            columns->gestionPalettes()->paletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS")));
        ASSERT_NE(liens, nullptr);
        ASSERT_NE(individus, nullptr);
        ASSERT_TRUE(klWaitFor([&] { return liens->isPaletteVisible() && individus->isPaletteVisible(); }));
        doc().navigation()->loadPCWithCodeID(family.centre, false);
        ASSERT_TRUE(klWaitFor([&] { return centreShown() == family.centre; }));
        ASSERT_TRUE(klWaitFor([&] { return individus->arrayCodesIndi().contains(family.mentor); }));
        ASSERT_TRUE(klWaitFor([&] { return idle(); }));
    }
    void TearDown() override
    {
        doc().queue()->waitForDone();
        MyDocumentWindowFixture::TearDown();
        app.reset();
        KLAppController::setAppSupport(nullptr);
        support.reset();
        KLGestionPalMainDoc::paletteMakers() = savedMakers;
        MyDocumentSideToggleGuard::setClock({});
        MyDocumentSideToggleGuard::reset();
    }
    void seedFamily() override
    {
        // The application database and controller, which the window's
        // palette manager reads its layout from.
        support = std::make_unique<KLAppSupport>(root.filePath(QStringLiteral("internalDb.sqlite")));
        KLAppController::setAppSupport(support.get());
        ASSERT_TRUE(support->connectDbPreferencesApplication(false));
        app = std::make_unique<KLAppController>(services, KLUserDefaults::standardUserDefaults());
        seed(support->connexionAppBase(),
            QStringLiteral("UPDATE Palettes SET Utilisee = 0 WHERE Proprietaire = 'KLMainDocPalettes';"
                           "UPDATE Palettes SET Utilisee = 1, Bloc = %1, Colonne = 0, Deplier = 1, "
                           "Hauteur = 240, Rang = CASE Nom WHEN 'KLLOC_PALETTE_INDIVIDUS' THEN 0 ELSE 1 END "
                           "WHERE Proprietaire = 'KLMainDocPalettes' "
                           "AND Nom IN ('KLLOC_PALETTE_INDIVIDUS', 'KLLOC_PALETTE_LIENS');")
                .arg(GetParam()));
        family.build(doc());
        // What the individuals palette was doing when its window was built.
        QObject::connect(&doc(), &MyDocument::mainWindowDidBuild, &doc(), [this] {
            auto *columns = static_cast<MyDocumentMainPalettes *>(controller()->paletteColumns());
            auto *palette = qobject_cast<KLPaletteListeIndisController *>(
                columns->gestionPalettes()->paletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS")));
            fillingWhenBuilt = palette && palette->threadEnCours();
        });
    }

    const char *sideButton() const { return GetParam() == 0 ? "btnLeftCollapse" : "btnRightCollapse"; }
    bool collapsed() const
    {
        return GetParam() == 0 ? sides->leftPanelCollapsed() : sides->rightPanelCollapsed();
    }
    // A click on the side's button, a while after the previous toggle; the
    // side's move is waited for.
    void toggleSide()
    {
        now += 1;
        QTest::mouseClick(child<QToolButton>(sideButton()), Qt::LeftButton);
        ASSERT_TRUE(klWaitFor([&] { return !sides->isAnimating(); }, 10000));
    }
    qint64 centreShown() const
    {
        const KLNode *node = liens->tree().root();
        return node ? node->codeID() : -1;
    }
    // No rebuild or load is due or running in either palette.
    bool idle() const
    {
        return liens->merger().state() == KLReloadMerger::State::Idle && !individus->threadEnCours();
    }

    double now = 100;
    KLInstantPaletteTimings timings;
    KLPaletteMakers savedMakers;
    std::unique_ptr<KLAppSupport> support;
    KLAppControllerServices services;
    std::unique_ptr<KLAppController> app;
    KLLiensFamily family;
    MyDocumentSidePanelsController *sides = nullptr;
    KLPaletteLiensController *liens = nullptr;
    KLPaletteListeIndisController *individus = nullptr;
    bool fillingWhenBuilt = false;
};

// The window is built without waiting for the individuals palette, which
// reads the whole file on the document's worker and then lists everyone.
TEST_P(MyDocumentSidePanelsPalettesTest, TheWindowIsBuiltWhileTheIndividualsPaletteFillsOnTheWorker)
{
    EXPECT_TRUE(fillingWhenBuilt);
    EXPECT_TRUE(individus->arrayCodesIndi().contains(family.centre));
    EXPECT_TRUE(individus->arrayCodesIndi().contains(family.mentor));
}

TEST_P(MyDocumentSidePanelsPalettesTest, HiddenItsPalettesLoadNothingAndShownAgainTheyShowTheFileAsItIsNow)
{
    toggleSide();
    ASSERT_TRUE(collapsed());
    EXPECT_FALSE(liens->isPaletteVisible());
    EXPECT_FALSE(individus->isPaletteVisible());

    // While the side is hidden: a new centre person, a person deleted, and
    // the changes of the file.
    QSignalSpy liensLoads(liens, &KLPaletteLiensController::liensLoaded);
    QSignalSpy individusLoads(individus, &KLPaletteListeIndisController::listeDidLoad);
    doc().navigation()->loadPCWithCodeID(family.uncle, false);
    doc().supprimerIndi(family.mentor, false);
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } });
    ASSERT_TRUE(klWaitFor([&] { return idle(); }, 10000));
    EXPECT_EQ(liensLoads.count(), 0);
    EXPECT_EQ(individusLoads.count(), 0);
    EXPECT_EQ(centreShown(), family.centre) << "nothing was rebuilt";

    // Shown again: both palettes reload once, keeping their criteria.
    toggleSide();
    ASSERT_FALSE(collapsed());
    EXPECT_TRUE(liens->isPaletteVisible());
    EXPECT_TRUE(klWaitFor([&] { return centreShown() == family.uncle; }, 10000))
        << "the links of the new centre person";
    EXPECT_TRUE(klWaitFor([&] { return !individus->arrayCodesIndi().contains(family.mentor); }, 10000))
        << "the deleted person is no longer listed";
    EXPECT_TRUE(individus->arrayCodesIndi().contains(family.uncle));
    ASSERT_TRUE(klWaitFor([&] { return idle(); }, 10000));
    EXPECT_EQ(liensLoads.count(), 1);
    EXPECT_EQ(individusLoads.count(), 1);

    // Shown, they follow the file again.
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } });
    EXPECT_TRUE(klWaitFor([&] { return liensLoads.count() == 2; }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Sides, MyDocumentSidePanelsPalettesTest, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<int> &info) {
        return std::string(info.param == 0 ? "Left" : "Right");
    });

} // namespace
