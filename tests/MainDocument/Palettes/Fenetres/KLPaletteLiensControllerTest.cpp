// The links palette in a document's main window: it follows the centre
// person and the family file, folds a burst of changes into one rebuild and
// a change during a rebuild into one more, ignores other documents, locked
// updates and a folded palette, remembers open groups by group, navigates
// on a double-click and drags person rows only.
#include "MainDocument/Palettes/Fenetres/KLPaletteLiensController.h"

#include "KLLiensPaletteWindowFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Palettes/Fenetres/KLLiensNodeModel.h"
#include "Outils/Controls/Fenetres/KLOutlineView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyRecords.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>

namespace
{

using Builder = KLLiensTreeBuilder;

// Runs the links palette under a palette manager, over the family that the base fixture builds,
// and watches it through its tree, its model and the liensLoaded signal. Changes reach it as
// KLDatabaseHasChanged notifications carrying a document URL, and the rebuild they ask for is
// queued. A test therefore posts a change, calls settle(), and only then counts loads or reads the
// tree. Groups are found by their place in the tree's titles: 1 is the parents, 3 the uncles and
// aunts.
class KLPaletteLiensControllerTest : public KLLiensPaletteWindowFixture
{
protected:
    void SetUp() override
    {
        KLLiensPaletteWindowFixture::SetUp();
        // The manager made the palette; the cast gives null if the name leads to another type.
        palette = qobject_cast<KLPaletteLiensController *>(
            manager()->paletteWithName(QStringLiteral("KLLOC_PALETTE_LIENS")));
        ASSERT_NE(palette, nullptr);
        // A palette that is not visible does not rebuild, so the centre person is set only after
        // this.
        ASSERT_TRUE(klWaitFor([&] { return palette->isPaletteVisible(); }));
        doc().navigation()->loadPCWithCodeID(family.centre, false);
        ASSERT_TRUE(klWaitFor([&] { return centreShown() == family.centre; }));
        // Runs whatever rebuild is still queued, so that a test's signal spy starts from zero.
        settle();
    }
    qint64 centreShown() const
    {
        // Before the first build there is no root; -1 lets the wait in SetUp go on asking without
        // a crash.
        const KLNode *root = palette->tree().root();
        return root ? root->codeID() : -1;
    }
    // Lets every queued rebuild run.
    void settle()
    {
        // Several turns, because a rebuild asked for during another one runs only in a later turn.
        for (int i = 0; i < 4; ++i)
            klEndTurn();
    }
    void changed(const QUrl &url)
    {
        KLNotificationCenter::defaultCenter().post(
            KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, url } });
    }
    QModelIndex indexOf(const KLNode *node) const { return palette->model()->indexForNode(node); }
    // Looks only at the direct children and gives null when none has the id, so callers assert
    // before using the result.
    const KLNode *rowWithID(const KLNode *under, qint64 codeID) const
    {
        for (const auto &child : under->children()) {
            if (child->codeID() == codeID)
                return child.get();
        }
        return nullptr;
    }

    KLPaletteLiensController *palette = nullptr;
};

TEST_F(KLPaletteLiensControllerTest, ABurstOfChangesGivesOneRebuildAndChangesDuringOneGiveOneMore)
{
    // In Warning mode an inconsistent model is logged and does not fail the test.
    QAbstractItemModelTester tester(
        palette->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy loads(palette, &KLPaletteLiensController::liensLoaded);
    for (int i = 0; i < 3; ++i)
        changed(doc().fileURL());
    EXPECT_EQ(loads.count(), 0) << "the rebuild waits for the events already queued";
    settle();
    EXPECT_EQ(loads.count(), 1);

    // Two changes while the rebuild runs: exactly one more.
    loads.clear();
    // The slot runs inside the signal, while the rebuild is still under way. The flag makes it
    // post only once; otherwise each load would ask for another without end.
    bool first = true;
    QObject::connect(palette, &KLPaletteLiensController::liensLoaded, palette, [&] {
        if (!first)
            return;
        first = false;
        changed(doc().fileURL());
        changed(QUrl());
    });
    changed(doc().fileURL());
    settle();
    // One load for the change posted above and one for the two posted during it, not three.
    EXPECT_EQ(loads.count(), 2);
    // Idle means that no further rebuild is owed.
    EXPECT_EQ(palette->merger().state(), KLReloadMerger::State::Idle);

    // A new centre person is shown.
    doc().navigation()->loadPCWithCodeID(family.uncle, false);
    settle();
    EXPECT_EQ(centreShown(), family.uncle);
}

TEST_F(KLPaletteLiensControllerTest, OtherDocumentsLockedUpdatesAndAFoldedPaletteDoNotRebuild)
{
    QSignalSpy loads(palette, &KLPaletteLiensController::liensLoaded);
    changed(QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kmw")));
    doc().setLockMaj(true);
    changed(doc().fileURL());
    // Unlocked before the queued events run, so a count of 0 shows that the change was dropped
    // when it came, not put off until the unlocking.
    doc().setLockMaj(false);
    settle();
    EXPECT_EQ(loads.count(), 0);

    palette->changeBoxExpanded(false);
    ASSERT_FALSE(palette->isPaletteVisible());
    changed(doc().fileURL());
    settle();
    EXPECT_EQ(loads.count(), 0);

    // Unfolding rebuilds it.
    palette->changeBoxExpanded(true);
    palette->boxDidExpandOrCollapse();
    settle();
    // One load only, though a change was also missed while the palette was folded.
    EXPECT_EQ(loads.count(), 1);
}

TEST_F(KLPaletteLiensControllerTest, OpenGroupsAreRememberedByGroupAndOpenAgainAfterARebuild)
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    KLOutlineView *outline = palette->outline();
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("KLPrefsExpandNodeParents")));
    // The preference is written as the group opens, with no turn of the event loop in between.
    outline->expand(indexOf(palette->tree().titles[1]));
    EXPECT_TRUE(defaults.boolForKey(QStringLiteral("KLPrefsExpandNodeParents")));
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("KLPrefsExpandNodeGrandsParents")))
        << "the parents' title begins like no other group's, and no title is tested by its text";

    // Another centre person: the parents' group opens, no other.
    doc().navigation()->loadPCWithCodeID(family.sister, false);
    settle();
    ASSERT_EQ(centreShown(), family.sister);
    EXPECT_TRUE(outline->isExpanded(indexOf(palette->tree().root())));
    for (int g = 0; g < Builder::kGroupCount; ++g)
        EXPECT_EQ(outline->isExpanded(indexOf(palette->tree().titles[size_t(g)])), g == 1) << g;

    outline->collapse(indexOf(palette->tree().titles[1]));
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("KLPrefsExpandNodeParents")));
    // A member row opened by hand is not remembered.
    const KLNode *uncle = rowWithID(palette->tree().titles[3], family.uncle);
    ASSERT_NE(uncle, nullptr);
    // The uncle's row has a link row under it and can open, but it is a member and not a title, so
    // the preference of its group stays false.
    outline->expand(indexOf(uncle));
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("KLPrefsExpandNodeOnclesTantes")));
}

TEST_F(KLPaletteLiensControllerTest, ADoubleClickGoesToTheRowsPersonOrLinkButNotUnderAFakeModalWindow)
{
    KLOutlineView *outline = palette->outline();
    const KLNode *uncle = rowWithID(palette->tree().titles[3], family.uncle);
    ASSERT_NE(uncle, nullptr);
    const QModelIndex uncleIndex = indexOf(uncle);

    // Not the selected row: nothing.
    palette->doubleClicOutLineViewLiens(uncleIndex);
    EXPECT_EQ(doc().navigation()->indiCentralID(), family.centre);

    // The double click acts only on the selected row, so the same call that did nothing above can
    // now navigate.
    outline->setCurrentIndex(uncleIndex);
    QObject modal;
    KLFauxModal::setModalWindow(&modal);
    palette->doubleClicOutLineViewLiens(uncleIndex);
    EXPECT_EQ(doc().navigation()->indiCentralID(), family.centre);
    KLFauxModal::setModalWindow(nullptr);

    palette->doubleClicOutLineViewLiens(uncleIndex);
    // The navigation changes at once; the palette's tree follows only after the queued rebuild,
    // hence settle() before the next check.
    EXPECT_EQ(doc().navigation()->indiCentralID(), family.uncle);
    settle();
    EXPECT_EQ(centreShown(), family.uncle);

    // A title, a separator or a spacer cannot be selected.
    const QModelIndex title = indexOf(palette->tree().titles[0]);
    EXPECT_FALSE(palette->model()->flags(title) & Qt::ItemIsSelectable);
    // The row just after the title, at the same level, is not a person either and refuses
    // selection in the same way.
    EXPECT_FALSE(palette->model()->flags(title.sibling(title.row() + 1, 0)) & Qt::ItemIsSelectable);
}

TEST_F(KLPaletteLiensControllerTest, OnlyPersonRowsAreDraggedAndOnlyTheyOfferTheNavigationMenu)
{
    const KLNode *uncle = rowWithID(palette->tree().titles[3], family.uncle);
    ASSERT_NE(uncle, nullptr);
    // The first row under a person is a link; it serves below as the row that gives neither a drag
    // nor a menu.
    const KLNode *link = uncle->children()[0].get();
    ASSERT_EQ(link->typeNode(), Builder::kLink);

    std::unique_ptr<QMimeData> data(palette->model()->mimeData({ indexOf(uncle) }));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(KLIndividuDrag::kTypePaletteLiens)));
    const auto payload = KLIndividuDrag::read(data.get());
    ASSERT_TRUE(payload.has_value());
    EXPECT_EQ(payload->codeID(), family.uncle);
    // The path goes with the id, so that the receiver can tell a person of its own file from one
    // of another.
    EXPECT_EQ(payload->path, doc().fileURL().toLocalFile());
    // The root row carries the centre person.
    data.reset(palette->model()->mimeData({ indexOf(palette->tree().root()) }));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(KLIndividuDrag::read(data.get())->codeID(), family.centre);
    // The cast gives both entries of the braced list the same pointer type.
    for (const KLNode *other : { link, static_cast<const KLNode *>(palette->tree().titles[3]) })
        EXPECT_EQ(palette->model()->mimeData({ indexOf(other) }), nullptr);
    // No row at all also gives null, not an empty drag.
    EXPECT_EQ(palette->model()->mimeData({}), nullptr);

    KLOutlineView *outline = palette->outline();
    // The outline's menu follows the current row, so the row is set before each look at the menu.
    outline->setCurrentIndex(indexOf(uncle));
    ASSERT_NE(outline->menu(), nullptr);
    EXPECT_FALSE(outline->menu()->actions().isEmpty());
    outline->setCurrentIndex(indexOf(link));
    // On a link the menu is taken away altogether, not left in place without actions.
    EXPECT_EQ(outline->menu(), nullptr);
}

} // namespace
