/*
 * Runs the main window's palette manager against the application database, with stub palettes and
 * a fake owner in place of the real window. The manager makes palettes by name through the makers
 * it is given, lays the stored ones out in two blocks, and writes the rows in use back when the
 * palettes change. It turns to its owner for the width a block may take and to report added
 * columns. The application database has to be connected before the manager is built, and the
 * blocks added before the palettes are displayed.
 */
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"

#include "Application/KLAppControllerFixture.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Answers with a width that the test chooses and records which blocks the manager asked about or
// reported, so a test can check both the value and the calls.
class FakeOwner : public KLMainDocPalettesOwner
{
public:
    float maxWidthForMultiPalette(KLMultiPalettesController *block) const override
    {
        asked << block;
        return granted;
    }
    void didAddColonnesInMultiPalette(KLMultiPalettesController *block) override { widened << block; }

    float granted = 0;
    // Mutable because the width question is a const method and still has to record its caller.
    mutable QList<KLMultiPalettesController *> asked;
    QList<KLMultiPalettesController *> widened;
};

// The main window's manager over the application database's template, with
// stub palettes for the individuals and favourites palettes only.
class KLGestionPalMainDocTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
        db = support->connexionAppBase();
        // The tree palette gets a maker too, so that its refusal later on comes from its not being
        // a main window palette and not from a missing maker.
        for (const QString &name : { QStringLiteral("KLLOC_PALETTE_INDIVIDUS"),
                 QStringLiteral("KLLOC_PALETTE_FAVORIS"), QStringLiteral("KLLOC_PALETTE_ARBRE_ARBRE") })
            makers.add(
                name, [name](KLGestionPalettes *manager) { return new KLStubPalette(name, 100, manager); });
        manager = std::make_unique<KLGestionPalMainDoc>(
            &owner, QLatin1String(KLAppController::ownerMainDocPalettes), makers);
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        // Two blocks of 400 side by side fill the window's 800. Their views become children of the
        // window, so they have a real place and size when it is shown.
        for (qint64 position : { 0, 1 }) {
            KLMultiPalettesController *block
                = manager->addMultiPaletteForProprietaire(manager->ownerString(), position);
            block->view()->setParent(window.get());
            block->view()->setGeometry(position == 0 ? 0 : 400, 0, 400, 600);
        }
        window->show();
    }
    void TearDown() override
    {
        // The manager goes first, while the window that holds its blocks' views still exists.
        manager.reset();
        window.reset();
        KLAppControllerFixture::TearDown();
    }
    QString rowsInUse() const
    {
        // Joins the ids into one string, so that a single comparison before and after a change
        // shows whether any row was put in or out of use.
        return scalar(db,
            QStringLiteral("SELECT group_concat(CodeID, ',') FROM Palettes "
                           "WHERE Proprietaire = 'KLMainDocPalettes' AND Utilisee = 1"));
    }

    KLInstantPaletteTimings timings;
    Database db;
    FakeOwner owner;
    KLPaletteMakers makers;
    std::unique_ptr<QWidget> window;
    // Declared last, so that it would be destroyed before the window, the makers and the owner
    // even if TearDown had not released it.
    std::unique_ptr<KLGestionPalMainDoc> manager;
};

TEST_F(KLGestionPalMainDocTest, ServesTheMainWindowsPalettesThatHaveAMaker)
{
    EXPECT_EQ(KLGestionPalMainDoc::paletteNames().size(), 9);
    KLExpandablePaletteController *individus
        = manager->createPaletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"));
    ASSERT_NE(individus, nullptr);
    EXPECT_EQ(individus->mainCtrl(), manager.get());
    // A second request for the same name returns the controller already made and builds no other.
    EXPECT_EQ(manager->createPaletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS")), individus);
    // A tree window's palette, and a main-window palette without a maker.
    EXPECT_EQ(manager->createPaletteWithName(QStringLiteral("KLLOC_PALETTE_ARBRE_ARBRE")), nullptr);
    EXPECT_EQ(manager->createPaletteWithName(QStringLiteral("KLLOC_PALETTE_NAVIGATION")), nullptr);
    // The repeated request and the two refused ones left nothing behind: only the individuals
    // palette is registered.
    EXPECT_EQ(manager->palettesCtrl().size(), 1);

    // The stored palettes it cannot show keep their rows through a change.
    const QString before = rowsInUse();
    manager->affichePalettesAndLoadContent(true, false, false);
    // Only the two palettes that have a maker appear in the column. Saving that shorter list must
    // not put the rows of the others out of use.
    EXPECT_EQ(
        manager->multiPalettesArr().first()->arrListesCtrl().first()->arrPalettesController().size(), 2);
    manager->didPalettesChanged();
    EXPECT_EQ(rowsInUse(), before);
}

TEST_F(KLGestionPalMainDocTest, AsksItsOwnerHowWideABlockGrowsAndTellsItOfAddedColumns)
{
    manager->affichePalettesAndLoadContent(true, false, false);
    KLMultiPalettesController *left = manager->multiPalettesArr().first();
    // 396.5 is exact in a float, so it can be compared after its conversion to double.
    owner.granted = 396.5f;
    EXPECT_DOUBLE_EQ(manager->maxWidthforMultiPalette(left), 396.5);
    left->userDidAddColonne();
    EXPECT_EQ(left->listesCount(), 2);
    EXPECT_TRUE(owner.asked.contains(left));
    // Compared as a whole list, so that one added column must be reported exactly once and for
    // this block only.
    EXPECT_EQ(owner.widened, (QList<KLMultiPalettesController *> { left }));
}

TEST_F(KLGestionPalMainDocTest, WithoutAnOwnerItNoLongerFollowsChanges)
{
    manager->affichePalettesAndLoadContent(true, false, false);
    const QString before = rowsInUse();
    manager->setOwner(nullptr);
    KLListePalettesController *column = manager->multiPalettesArr().first()->arrListesCtrl().first();
    // Taking out a displayed palette is a real change. With no owner set, the manager must leave
    // the stored rows as they were.
    column->takePalette(manager->paletteWithName(QStringLiteral("KLLOC_PALETTE_FAVORIS")));
    manager->didPalettesChanged();
    EXPECT_EQ(rowsInUse(), before);
    EXPECT_EQ(manager->maxWidthforMultiPalette(manager->multiPalettesArr().first()), 0);

    // The owner is set again so that invalidate has one to clear; otherwise the null owner checked
    // next would prove nothing.
    manager->setOwner(&owner);
    manager->invalidate();
    EXPECT_EQ(manager->owner(), nullptr);
    EXPECT_TRUE(manager->multiPalettesArr().isEmpty());
    EXPECT_TRUE(manager->palettesCtrl().isEmpty());
}

} // namespace
