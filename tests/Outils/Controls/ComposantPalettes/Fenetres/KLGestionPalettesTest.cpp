/*
 * Runs palette managers against a copy of the application database and checks both what the
 * windows show and what the tables then hold. makeManager() builds a manager and its two blocks
 * without a pass; openWindow() adds the first pass, which creates the palettes from the stored
 * rows. The tests then add, close, fold or bring forward palettes and compare shown() with row()
 * or store(). Managers in one test share the database, so a second window shows what the first has
 * stored.
 */
#include "Outils/Controls/ComposantPalettes/Fenetres/KLGestionPalettes.h"

#include "Application/KLAppControllerFixture.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLInstantPaletteTimings.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace
{

const QString kPrefix = QStringLiteral("KLLOC_PALETTE_");

// key("LIEUX") gives KLLOC_PALETTE_LIEUX, the form used in the Nom column and by the managers.
QString key(const char *shortName)
{
    return kPrefix + QLatin1String(shortName);
}

// A window's manager serving stub palettes under the names it is given,
// with room for three columns a block.
class StubManager : public KLGestionPalettes
{
public:
    // The names served and the names excluded are separate: a palette can be served by the window
    // and still be excluded.
    StubManager(const QStringList &served, const QStringList &excluded)
        : KLGestionPalettes(QLatin1String(KLAppController::ownerMainDocPalettes), excluded)
        , served(served)
    {
    }
    // Notes each name made, so that a test can tell a new palette from one used again. The
    // callback is copied into the stub here: it must be set on the manager before the pass, and
    // changing it later does not reach the stubs already made.
    KLExpandablePaletteController *loadPaletteWithName(const QString &name) override
    {
        made << name;
        auto *palette = new KLStubPalette(name, 100, this);
        palette->onLoad = onLoad;
        return palette;
    }
    bool servesPaletteWithName(const QString &name) const override { return served.contains(name); }
    double maxWidthforMultiPalette(KLMultiPalettesController *) const override { return 198 * 3; }

    KLStubPalette *stub(const char *shortName) const
    {
        // The cast holds because loadPaletteWithName() makes nothing but stubs. The result is null
        // for a palette not made yet.
        return static_cast<KLStubPalette *>(paletteWithName(key(shortName)));
    }

    QStringList served;
    QStringList made;
    std::function<void()> onLoad;
};

// Managers in test windows over a fresh copy of the application database's
// template, whose main window shows Individus and Favoris (folded) in the
// left block and Navigation, Resume and Medias (folded) in the right one.
class KLGestionPalettesTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
        db = support->connexionAppBase();
        // The delay is static, shared by the managers, so TearDown sets it back to the default for
        // other tests.
        KLGestionPalettes::setScrollDelay(0);
    }
    void TearDown() override
    {
        // The windows go first, with the block views that are their children, then the managers.
        m_windows.clear();
        m_managers.clear();
        KLGestionPalettes::setScrollDelay(KLGestionPalettes::kDefaultScrollDelay);
        KLAppControllerFixture::TearDown();
    }

    static QStringList allNames()
    {
        // Palettes of both blocks, then four that the template does not show: LIEUX, SOURCES,
        // LIENS and DATES.
        QStringList names;
        for (const char *name : { "INDIVIDUS", "FAVORIS", "NAVIGATION", "MEDIAS", "RESUME", "LIEUX",
                 "SOURCES", "LIENS", "DATES" })
            names << key(name);
        return names;
    }

    // A manager with its two blocks placed in a window of its own, not
    // displayed yet.
    StubManager *makeManager(const QStringList &served = allNames(), const QStringList &excluded = {})
    {
        auto window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        auto manager = std::make_unique<StubManager>(served, excluded);
        const QString owner = manager->ownerString();
        // Position 0 is the left block and 1 the right one; these are the block numbers stored in
        // the rows and used as indexes in the tests.
        for (qint64 position : { 0, 1 }) {
            KLMultiPalettesController *block = manager->addMultiPaletteForProprietaire(owner, position);
            block->view()->setParent(window.get());
            block->view()->setGeometry(position == 0 ? 0 : 400, 0, 600, 700);
        }
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        m_windows.push_back(std::move(window));
        m_managers.push_back(std::move(manager));
        // The vector owns the manager through a pointer, so the address returned stays good when
        // more managers are added, until TearDown.
        return m_managers.back().get();
    }
    // A manager whose window shows its palettes as a document's does at first.
    StubManager *openWindow(const QStringList &served = allNames(), const QStringList &excluded = {})
    {
        StubManager *manager = makeManager(served, excluded);
        // This first pass reads the stored layout and loads the palettes; before it the manager
        // has none.
        manager->affichePalettesAndLoadContent(true, false, false);
        return manager;
    }

    // The palettes on screen, block by block and column by column, by short name.
    static QList<QList<QStringList>> shown(const KLGestionPalettes &manager)
    {
        // Three levels: blocks, their columns, then the names in each column from top to bottom.
        // An empty column gives an empty list, so gaps in the layout can be seen.
        QList<QList<QStringList>> blocks;
        for (KLMultiPalettesController *block : manager.multiPalettesArr()) {
            QList<QStringList> columns;
            for (KLListePalettesController *column : block->arrListesCtrl()) {
                QStringList names;
                for (KLExpandablePaletteController *palette : column->arrPalettesController())
                    names << palette->controllerName().mid(kPrefix.size());
                columns << names;
            }
            blocks << columns;
        }
        return blocks;
    }
    // "Utilisee|Bloc|Colonne|Rang|Deplier" of the palette's main-window row.
    QString row(const char *shortName) const
    {
        // For example "1|1|0|2|0" is a palette in use, in the right block, first column, third
        // place, folded.
        return scalar(db,
            QStringLiteral(
                "SELECT Utilisee || '|' || Bloc || '|' || Colonne || '|' || Rang || '|' || Deplier "
                "FROM Palettes WHERE Nom = '%1'")
                .arg(key(shortName)));
    }
    // Every stored row of both tables.
    QString store() const
    {
        // Both tables are joined into one text, so comparing it before and after an action shows
        // whether anything was stored.
        return scalar(db,
                   QStringLiteral(
                       "SELECT group_concat(CodeID || Nom || Utilisee || Bloc || Colonne || Rang || "
                       "Deplier || Hauteur, ';') FROM Palettes"))
            + scalar(db,
                QStringLiteral("SELECT group_concat(Proprietaire || Position || LargeursListes || Visible || "
                               "ModeSolo, ';') FROM MultiPalettes"));
    }
    static QList<qint64> offered(KLMultiPalettesController *block)
    {
        // Keeps the menu commands that add a palette and leaves out the other kinds.
        QList<qint64> codes;
        for (const KLMultiPalettesMenu::Command &command : block->menuDescription().commands) {
            if (command.kind == KLMultiPalettesMenu::Command::Kind::AddPalette)
                codes << command.codeID;
        }
        return codes;
    }
    static void close(KLExpandablePaletteController *palette)
    {
        // The column is taken before closing, so that the wait does not depend on the palette
        // still knowing it. The removal ends later than the call, hence the wait until the column
        // has none under way.
        auto *column = static_cast<KLListePalettesController *>(palette->listeCtrl());
        palette->closePalette();
        ASSERT_TRUE(klWaitFor([&] { return column->palettesBeingRemoved().isEmpty(); }));
    }

    // As a member it lasts through each test, so folds and removals do not run at their usual
    // pace.
    KLInstantPaletteTimings timings;
    Database db;

private:
    std::vector<std::unique_ptr<QWidget>> m_windows;
    std::vector<std::unique_ptr<StubManager>> m_managers;
};

using Layout = QList<QList<QStringList>>;

TEST_F(KLGestionPalettesTest, TheStoredLayoutShowsAndRowsNotInUseMakeNoPalette)
{
    const QString before = store();
    StubManager *manager = openWindow();
    EXPECT_EQ(shown(*manager),
        (Layout { { { "INDIVIDUS", "FAVORIS" } }, { { "NAVIGATION", "RESUME", "MEDIAS" } } }));
    EXPECT_TRUE(manager->stub("INDIVIDUS")->isBoxExpanded());
    EXPECT_FALSE(manager->stub("FAVORIS")->isBoxExpanded());
    EXPECT_FALSE(manager->stub("MEDIAS")->isBoxExpanded());
    EXPECT_EQ(manager->stub("NAVIGATION")->loads, 1);
    // Two palettes on the left and three on the right; rows not in use are not created ahead of
    // time.
    EXPECT_EQ(manager->made.size(), 5);
    EXPECT_EQ(manager->paletteWithName(key("LIEUX")), nullptr);
    // Each block offers the owner's palettes not in use, none of a tree window's.
    for (KLMultiPalettesController *block : manager->multiPalettesArr())
        EXPECT_EQ(offered(block), (QList<qint64> { 6, 7, 8, 9 }));
    // Showing the stored layout stores nothing.
    EXPECT_EQ(store(), before);
}

TEST_F(KLGestionPalettesTest, ColumnsZeroAndTwoInUseGiveThreeColumnsTheMiddleOneEmpty)
{
    // Seeded before the window opens, because the layout is read in the first pass. Nothing is
    // then in column 1, yet it keeps its place so that Favoris stays in the third.
    seed(db, QStringLiteral("UPDATE Palettes SET Colonne = 2 WHERE Nom = 'KLLOC_PALETTE_FAVORIS';"));
    StubManager *manager = openWindow();
    EXPECT_EQ(shown(*manager).first(), (QList<QStringList> { { "INDIVIDUS" }, {}, { "FAVORIS" } }));
}

TEST_F(KLGestionPalettesTest, AChangeIsStoredAndAnotherWindowShowsItAgain)
{
    StubManager *manager = openWindow();
    // Index 1 is the right block; the palette is put at the bottom of it.
    manager->addPaletteInMultiPalettesAtIndex(1, key("LIEUX"));
    close(manager->stub("NAVIGATION"));
    manager->stub("INDIVIDUS")->changeBoxExpanded(false);
    manager->didPalettesChanged();

    const Layout layout { { { "INDIVIDUS", "FAVORIS" } }, { { "RESUME", "MEDIAS", "LIEUX" } } };
    EXPECT_EQ(shown(*manager), layout);
    // Rank 2 and not 3: Navigation was closed, so Resume moves up to 0, Medias to 1 and Lieux
    // comes after them.
    EXPECT_EQ(row("LIEUX"), "1|1|0|2|1");
    // For a closed palette only the in-use flag is checked; where its row says it was is not part
    // of the rule.
    EXPECT_EQ(row("NAVIGATION").left(1), "0");
    EXPECT_EQ(row("RESUME"), "1|1|0|0|1");
    EXPECT_EQ(row("INDIVIDUS"), "1|0|0|0|0");

    // A second manager on the same database: what it shows comes from the rows stored by the
    // first, including the fold and the height.
    StubManager *reopened = openWindow();
    EXPECT_EQ(shown(*reopened), layout);
    EXPECT_FALSE(reopened->stub("INDIVIDUS")->isBoxExpanded());
    EXPECT_EQ(
        reopened->stub("LIEUX")->paletteExpandedHeight(), manager->stub("LIEUX")->paletteExpandedHeight());
}

TEST_F(KLGestionPalettesTest, ADisplayAskedForDuringAPassIsDroppedAndTheGuardIsReleased)
{
    StubManager *manager = makeManager();
    int asked = 0;
    // Each load asks for another display while the first is running. Without the guard those
    // passes would load the palettes again and ask without end.
    manager->onLoad = [&] {
        ++asked;
        EXPECT_TRUE(manager->lockMaj());
        manager->affichePalettesAndLoadContent(true, true, false);
    };
    const QString before = store();
    manager->affichePalettesAndLoadContent(true, false, false);
    // Each palette loaded once: the passes its loads asked for did nothing.
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(manager->stub("INDIVIDUS")->loads, 1);
    EXPECT_EQ(store(), before);
    EXPECT_FALSE(manager->lockMaj());

    // The callback has to be cleared in the stubs as well, since each holds its own copy. The next
    // pass then loads normally, which shows that the guard was released.
    manager->onLoad = nullptr;
    for (KLExpandablePaletteController *palette : manager->palettesCtrl())
        static_cast<KLStubPalette *>(palette)->onLoad = nullptr;
    manager->affichePalettesAndLoadContent(true, false, false);
    EXPECT_EQ(manager->stub("INDIVIDUS")->loads, 2);
}

TEST_F(KLGestionPalettesTest, NothingFollowsOrIsStoredBeforeTheFirstPass)
{
    // No pass has been run on this manager, so it has no palettes; storing now would write an
    // empty layout over the user's rows.
    StubManager *manager = makeManager();
    const QString before = store();
    manager->didPalettesChanged();
    manager->saveStateListes(false, true);
    EXPECT_EQ(store(), before);
    EXPECT_FALSE(manager->loaded());
    EXPECT_TRUE(manager->palettesCtrl().isEmpty());
}

TEST_F(KLGestionPalettesTest, APaletteBroughtForwardUnfoldsWhereItIsOrComesAtTheTopOfTheLeftBlock)
{
    StubManager *manager = openWindow();

    // In use: unfolded in place, its stored block answered.
    EXPECT_EQ(manager->showPaletteWithName(key("FAVORIS"), 0), 0);
    EXPECT_TRUE(manager->stub("FAVORIS")->isBoxExpanded());
    EXPECT_EQ(row("FAVORIS"), "1|0|0|1|1");
    // Block 0 is asked for, but Medias is already in use in the right block, so the answer is 1
    // and the palette does not move.
    EXPECT_EQ(manager->showPaletteWithName(key("MEDIAS"), 0), 1);
    EXPECT_EQ(row("MEDIAS"), "1|1|0|2|1");

    // Not in use: at the top of the left block's first column, the block asked answered.
    EXPECT_EQ(manager->showPaletteWithName(key("DATES"), 0), 0);
    EXPECT_EQ(shown(*manager),
        (Layout { { { "DATES", "INDIVIDUS", "FAVORIS" } }, { { "NAVIGATION", "RESUME", "MEDIAS" } } }));
    EXPECT_TRUE(manager->stub("DATES")->isBoxExpanded());
    EXPECT_EQ(row("DATES"), "1|0|0|0|1");
    // Dates took rank 0, so Individus moves from 0 to 1 in the store too.
    EXPECT_EQ(row("INDIVIDUS"), "1|0|0|1|1");
    // Its menu no longer offers it.
    EXPECT_EQ(offered(manager->multiPalettesArr().first()), (QList<qint64> { 6, 7, 8 }));
}

TEST_F(KLGestionPalettesTest, AClosedPaletteComesBackAsTheSameController)
{
    StubManager *manager = openWindow();
    // The address and the text typed in the field both serve as marks: a palette made anew would
    // have neither.
    KLStubPalette *favoris = manager->stub("FAVORIS");
    favoris->field->setText(QStringLiteral("kept"));
    close(favoris);
    EXPECT_EQ(shown(*manager).first(), (QList<QStringList> { { "INDIVIDUS" } }));
    EXPECT_EQ(row("FAVORIS").left(1), "0");
    // 2 is the code of Favoris, offered again by the menu once the palette is closed.
    EXPECT_TRUE(offered(manager->multiPalettesArr().first()).contains(2));

    EXPECT_EQ(manager->showPaletteWithName(key("FAVORIS"), 0), 0);
    EXPECT_EQ(manager->stub("FAVORIS"), favoris);
    EXPECT_EQ(favoris->field->text(), QStringLiteral("kept"));
    // It comes back at the top and not at its former rank 1, as any palette not in use does.
    EXPECT_EQ(shown(*manager).first(), (QList<QStringList> { { "FAVORIS", "INDIVIDUS" } }));
    EXPECT_EQ(manager->palettesCtrl().size(), 5);
    // The list of palettes still counts five and the name was made once, so closing kept the
    // controller and showing created nothing.
    EXPECT_EQ(manager->made.count(key("FAVORIS")), 1);
}

TEST_F(KLGestionPalettesTest, ANameNotServedIsRefusedWithoutEffectAndItsRowKeepsItsState)
{
    // The media and sources palettes are not served by this window.
    QStringList served = allNames();
    served.removeAll(key("MEDIAS"));
    served.removeAll(key("SOURCES"));
    StubManager *manager = openWindow(served);
    EXPECT_EQ(shown(*manager).last(), (QList<QStringList> { { "NAVIGATION", "RESUME" } }));
    EXPECT_FALSE(manager->made.contains(key("MEDIAS")));
    // Of the codes 6 to 9 offered to a window that serves all, 7, the sources palette, is gone.
    EXPECT_EQ(offered(manager->multiPalettesArr().first()), (QList<qint64> { 6, 8, 9 }));
    EXPECT_FALSE(manager->lockMaj());

    const QString before = store();
    KLListePalettesController *column = manager->multiPalettesArr().first()->arrListesCtrl().first();
    // Three kinds of refused name: a palette the application knows but this window does not serve,
    // foreign text, and a null string. Each is tried by the four ways in: the column, showing,
    // adding to a block and creating.
    for (const QString &name : { key("MEDIAS"), QStringLiteral("text from another program"), QString() }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(column->ajoutPaletteWithName(name));
        EXPECT_EQ(manager->showPaletteWithName(name, 0), -1);
        manager->addPaletteInMultiPalettesAtIndex(0, name);
        EXPECT_EQ(manager->createPaletteWithName(name), nullptr);
    }
    EXPECT_EQ(manager->createPaletteWithTag(4), nullptr);
    EXPECT_EQ(store(), before);

    // A change stores the palettes shown and leaves the others' rows as they were.
    close(manager->stub("NAVIGATION"));
    EXPECT_EQ(row("NAVIGATION").left(1), "0");
    // Medias keeps rank 2 and its folded state although the palettes shown were ranked again, with
    // Resume now at 0. Another window that serves it finds its place unchanged.
    EXPECT_EQ(row("MEDIAS"), "1|1|0|2|0");
    EXPECT_EQ(row("RESUME"), "1|1|0|0|1");
}

TEST_F(KLGestionPalettesTest, ExcludedPalettesAreNotShownAndTheirRowsKeepTheirState)
{
    // The window serves both names here, so it is the exclusion alone that keeps them out of the
    // columns and the menu.
    StubManager *manager = openWindow(allNames(), { key("FAVORIS"), key("LIEUX") });
    EXPECT_EQ(shown(*manager).first(), (QList<QStringList> { { "INDIVIDUS" } }));
    EXPECT_EQ(offered(manager->multiPalettesArr().first()), (QList<qint64> { 7, 8, 9 }));
    close(manager->stub("INDIVIDUS"));
    EXPECT_EQ(row("INDIVIDUS").left(1), "0");
    // Storing the change to the same block does not mark the excluded palette as closed: its row
    // still says in use, rank 1, folded.
    EXPECT_EQ(row("FAVORIS"), "1|0|0|1|0");
}

TEST_F(KLGestionPalettesTest, BlockIndexesOutOfRangeAreIgnored)
{
    StubManager *manager = openWindow();
    const QString before = store();
    // With two blocks the valid indexes are 0 and 1; these are the nearest ones on each side.
    for (int index : { -1, 2 }) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(manager->isMultiPaletteVisibleAtIndex(index));
        manager->makeMultiPaletteVisible(false, index);
        manager->addPaletteInMultiPalettesAtIndex(index, key("LIEUX"));
        EXPECT_EQ(manager->largeurMiniforMultiAtIndex(index), 0);
    }
    EXPECT_EQ(store(), before);
    EXPECT_TRUE(manager->isMultiPaletteVisibleAtIndex(0));
    // The width of one palette column, as the right block shows a single one.
    EXPECT_EQ(manager->largeurMiniforMultiAtIndex(1), 198);

    manager->makeMultiPaletteVisible(false, 1);
    EXPECT_FALSE(manager->isMultiPaletteVisibleAtIndex(1));
    EXPECT_TRUE(manager->isMultiPaletteVisibleAtIndex(0));
    // Stores the blocks' state, so that the query below can read the visibility just changed.
    manager->saveStateListes(true, false);
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT group_concat(Position || Visible, ';') FROM MultiPalettes "
                                 "WHERE Proprietaire = 'KLMainDocPalettes'")),
        "01;10");
}

TEST_F(KLGestionPalettesTest, ABlockShownAgainReloadsItsUnfoldedPalettesOnly)
{
    StubManager *manager = openWindow();
    // Counts the reloads of the five palettes, in a fixed order, so that one comparison shows
    // which were touched and which were not.
    const auto reloads = [&] {
        QStringList counts;
        for (const char *name : { "INDIVIDUS", "FAVORIS", "NAVIGATION", "RESUME", "MEDIAS" })
            counts << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(manager->stub(name)->reloads);
        return counts;
    };
    // Indexes on either side of the two blocks reload nothing.
    for (int index : { -1, 2 })
        manager->reloadMultiPaletteAtIndex(index);
    EXPECT_EQ(reloads(), QStringList({ "INDIVIDUS 0", "FAVORIS 0", "NAVIGATION 0", "RESUME 0", "MEDIAS 0" }));

    // The right block: Medias is folded.
    manager->reloadMultiPaletteAtIndex(1);
    EXPECT_EQ(reloads(), QStringList({ "INDIVIDUS 0", "FAVORIS 0", "NAVIGATION 1", "RESUME 1", "MEDIAS 0" }));
    // The left block: Favoris is folded; the criteria are kept (no full load).
    manager->reloadMultiPaletteAtIndex(0);
    EXPECT_EQ(reloads(), QStringList({ "INDIVIDUS 1", "FAVORIS 0", "NAVIGATION 1", "RESUME 1", "MEDIAS 0" }));
    EXPECT_EQ(manager->stub("INDIVIDUS")->loads, 1) << "only the first display's";
}

TEST_F(KLGestionPalettesTest, AFakeModalWindowReachesEveryPaletteMadeShownOrNot)
{
    StubManager *manager = openWindow();
    // Closed but still among the manager's palettes, so it must hear of the change too and be
    // right when shown again.
    close(manager->stub("FAVORIS"));
    manager->activationPourFauxModal(false);
    manager->activationPourFauxModal(true);
    for (KLExpandablePaletteController *palette : manager->palettesCtrl())
        EXPECT_EQ(static_cast<KLStubPalette *>(palette)->activations, (QList<bool> { false, true }));
}

TEST_F(KLGestionPalettesTest, InvalidatingEndsEveryPaletteAndLetsTheBlocksGo)
{
    StubManager *manager = openWindow();
    // These pointers turn null on destruction, so the test can tell an ended palette from a
    // deleted one.
    QPointer<KLStubPalette> favoris = manager->stub("FAVORIS");
    // Closed first, so that a palette no longer in a column is also covered.
    close(favoris);
    QPointer<KLMultiPalettesController> block = manager->multiPalettesArr().first();
    manager->invalidate();
    EXPECT_TRUE(manager->multiPalettesArr().isEmpty());
    EXPECT_TRUE(manager->palettesCtrl().isEmpty());
    // Already without name and manager, though the object itself still exists until the deferred
    // deletions below.
    EXPECT_TRUE(favoris->controllerName().isEmpty());
    EXPECT_EQ(favoris->mainCtrl(), nullptr);
    // Both go once the call that invalidated is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(block);
    EXPECT_FALSE(favoris);
}

} // namespace
