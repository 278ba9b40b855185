// The summary palette of a main window: what it shows for a selection, the
// picture and its catching up when unfolded, other documents, bursts,
// the name order, and where a click on a link leads (the centre person,
// the husband during a quick entry, nowhere under a fake-modal window).
#include "MainDocument/Resume/Fenetres/KLPaletteResumeController.h"

#include "../../KLNewIndiWindowFakes.h"
#include "KLResumeWindowFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QSignalSpy>

namespace
{

class KLPaletteResumeControllerTest : public KLResumeWindowFixture
{
protected:
    void SetUp() override
    {
        KLResumeWindowFixture::SetUp();
        palette = qobject_cast<KLPaletteResumeController *>(
            manager()->paletteWithName(QStringLiteral("KLLOC_PALETTE_RESUME")));
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(klWaitFor([&] { return palette->isPaletteVisible(); }));
        // The individuals palette's first load, on the document's worker,
        // selects its row when it ends: it ends before the move.
        ASSERT_TRUE(klWaitFor([&] { return othersIdle(); }, 20000));
        familyDocument().navigation()->loadPCWithCodeID(1, false);
        // The centre person's summary on view, and no display left to come.
        ASSERT_TRUE(klWaitFor([&] { return palette->idIndi() == 1 && idle() && othersIdle(); }, 20000));
    }
    void TearDown() override
    {
        familyDocument().forgetNewIndiWinController();
        KLResumeWindowFixture::TearDown();
    }
    // No display of the summary is due or running.
    bool idle() const { return palette->merger().state() == KLReloadMerger::State::Idle; }
    // The other views that reload on a change of the file, and then select
    // a person whose summary they show, are done: the navigation and the
    // individuals palette of the window (its load runs in the background).
    bool othersIdle()
    {
        const auto *individus = qobject_cast<KLPaletteListeIndisController *>(
            manager()->paletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS")));
        return !familyDocument().navigation()->isReloadPending()
            && (!individus || (!individus->threadEnCours() && !individus->rechercheEnCours()));
    }
    void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    void post(const QString &name, QVariantMap info)
    {
        KLNotificationCenter::defaultCenter().post(name, nullptr, info);
    }
    QVariantMap info(qint64 codeID)
    {
        return { { QStringLiteral("CodeID"), codeID }, { KLDOCUMENT_URL, familyDocument().fileURL() } };
    }
    QString shown() const { return palette->resume()->toPlainText(); }
    qint64 centre() { return familyDocument().navigation()->indiCentralID(); }

    KLPaletteResumeController *palette = nullptr;
    // What the quick-entry window is asked; it lives until TearDown closes it.
    QStringList windowLog;
};

TEST_F(KLPaletteResumeControllerTest, FollowsTheSelectionOfItsOwnDocumentOnly)
{
    EXPECT_TRUE(shown().contains(QLatin1String("$Enfants$"))) << "the centre person after its load";

    post(KLSelectionIndiHasChanged, info(20));
    settle();
    EXPECT_EQ(palette->idIndi(), 20);
    EXPECT_TRUE(shown().contains(QLatin1String("Marc")));

    post(KLSelectionUnionHasChanged, info(10));
    settle();
    EXPECT_EQ(palette->typeResume(), 1);
    EXPECT_TRUE(shown().contains(QLatin1String("Anne")));

    // Another document's selection changes nothing.
    const QString before = shown();
    QVariantMap other = info(20);
    other.insert(KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kmw")));
    post(KLSelectionIndiHasChanged, other);
    post(KLDatabaseHasChanged, { { KLDOCUMENT_URL, other.value(KLDOCUMENT_URL) } });
    settle();
    EXPECT_EQ(palette->idIndi(), 10);
    EXPECT_EQ(shown(), before);

    // A selection without an identifier shows the picture.
    post(KLSelectionIndiHasChanged, { { KLDOCUMENT_URL, familyDocument().fileURL() } });
    settle();
    EXPECT_EQ(palette->idIndi(), 0);
    EXPECT_TRUE(palette->resume()->toHtml().contains(QLatin1String("resume_vide.jpg")));

    // A summary asked by another view without moving the centre person.
    familyDocument().navigation()->showResumeForIndiId(9);
    settle();
    EXPECT_EQ(palette->idIndi(), 9);
    EXPECT_TRUE(shown().contains(QLatin1String("Luc")));
}

TEST_F(KLPaletteResumeControllerTest, ABurstGivesOneSummaryAndChangesRebuildIt)
{
    // Claire selected in the individuals palette, whose reload after a
    // change selects her again.
    auto *individus = qobject_cast<KLPaletteListeIndisController *>(
        manager()->paletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS")));
    ASSERT_NE(individus, nullptr);
    const int claire = int(individus->arrayCodesIndi().indexOf(7));
    ASSERT_GE(claire, 0);
    individus->widgets().listeIndis->selectRow(claire);
    settle();
    QSignalSpy built(palette, &KLPaletteResumeController::resumeShown);
    post(KLSelectionIndiHasChanged, info(20));
    post(KLSelectionUnionHasChanged, info(10));
    post(KLSelectionIndiHasChanged, info(9));
    settle();
    EXPECT_EQ(built.count(), 1);
    EXPECT_EQ(palette->idIndi(), 9);
    EXPECT_TRUE(shown().contains(QLatin1String("Luc")));

    // A change of the family file is shown; locked updates rebuild nothing.
    // (The palette's reload shows its selected person, Claire.)
    seed(QStringLiteral("UPDATE Individus SET Prenoms = 'Clara' WHERE CodeID = 7;"));
    familyDocument().setLockMaj(true);
    post(KLDatabaseHasChanged, { { KLDOCUMENT_URL, familyDocument().fileURL() } });
    settle();
    EXPECT_EQ(palette->idIndi(), 9);
    familyDocument().setLockMaj(false);
    built.clear();
    post(KLDatabaseHasChanged, { { KLDOCUMENT_URL, familyDocument().fileURL() } });
    settle();
    EXPECT_GE(built.count(), 1);
    EXPECT_EQ(palette->idIndi(), 7);
    EXPECT_TRUE(shown().contains(QLatin1String("Clara")));

    // The order of names is a setting: the summary is built again with it.
    built.clear();
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    const qint64 order = defaults.integerForKey(QStringLiteral("KLPrefsOrderNomPrenom"));
    defaults.setInteger(order == 0 ? 1 : 0, QStringLiteral("KLPrefsOrderNomPrenom"));
    settle();
    EXPECT_EQ(built.count(), 1);
    EXPECT_EQ(palette->idIndi(), 7);
    defaults.setInteger(order, QStringLiteral("KLPrefsOrderNomPrenom"));
}

TEST_F(KLPaletteResumeControllerTest, TheSameRecordAgainIsNotBuiltAgainUnlessTheFileChangedMeanwhile)
{
    post(KLSelectionIndiHasChanged, info(20));
    settle();
    ASSERT_EQ(palette->idIndi(), 20);
    QSignalSpy built(palette, &KLPaletteResumeController::resumeShown);

    // Asked again for what it shows (a list selecting its person again).
    post(KLSelectionIndiHasChanged, info(20));
    settle();
    EXPECT_EQ(built.count(), 0);
    // The same identifier as a union is another record.
    post(KLSelectionUnionHasChanged, info(20));
    settle();
    EXPECT_EQ(built.count(), 1);
    EXPECT_EQ(palette->typeResume(), 1);
    post(KLSelectionIndiHasChanged, info(20));
    settle();
    EXPECT_EQ(built.count(), 2);

    // A change of the file while updates are locked: the same person asked
    // again shows what the file holds now.
    seed(QStringLiteral("UPDATE Individus SET Prenoms = 'Marco' WHERE CodeID = 20;"));
    familyDocument().setLockMaj(true);
    post(KLDatabaseHasChanged, { { KLDOCUMENT_URL, familyDocument().fileURL() } });
    familyDocument().setLockMaj(false);
    settle();
    built.clear();
    post(KLSelectionIndiHasChanged, info(20));
    settle();
    EXPECT_EQ(built.count(), 1);
    EXPECT_TRUE(shown().contains(QLatin1String("Marco")));
}

TEST_F(KLPaletteResumeControllerTest, FoldedItBuildsNothingAndUnfoldedItShowsTheCurrentCentrePerson)
{
    palette->changeBoxExpanded(false);
    ASSERT_FALSE(palette->isPaletteVisible());
    QSignalSpy built(palette, &KLPaletteResumeController::resumeShown);
    familyDocument().navigation()->loadPCWithCodeID(20, false);
    post(KLDatabaseHasChanged, { { KLDOCUMENT_URL, familyDocument().fileURL() } });
    // The reloads the change causes elsewhere end, and show their
    // selections, while the palette is still folded.
    ASSERT_TRUE(klWaitFor([&] { return othersIdle(); }, 20000));
    EXPECT_TRUE(idle()) << "nothing is scheduled while folded";
    EXPECT_EQ(built.count(), 0);
    EXPECT_EQ(palette->idIndi(), 1) << "a folded palette does not remember the record";

    palette->changeBoxExpanded(true);
    palette->boxDidExpandOrCollapse();
    ASSERT_TRUE(klWaitFor([&] { return built.count() > 0 && idle(); }, 20000));
    EXPECT_EQ(palette->idIndi(), 20);
    EXPECT_TRUE(shown().contains(QLatin1String("Marc")));
}

TEST_F(KLPaletteResumeControllerTest, AClickedLinkMovesTheCentrePerson)
{
    emit palette->resume()->anchorClicked(
        QUrl(KLNavigationItem(9, KLNavigationItem::kTypeIndividu).encodeForUrl()));
    settle();
    EXPECT_EQ(centre(), 9);
    EXPECT_EQ(palette->idIndi(), 9) << "the move's notices show the new centre person";

    // Links to nobody, and texts that are not links, lead nowhere.
    for (const QString &link :
        { KLNavigationItem(0, 0).encodeForUrl(), KLNavigationItem(-4, 0).encodeForUrl(),
            QStringLiteral("resume_vide.jpg"), QStringLiteral("http://example.com/") }) {
        palette->linkClicked(link);
        settle();
        EXPECT_EQ(centre(), 9) << link.toStdString();
    }
}

TEST_F(KLPaletteResumeControllerTest, DuringAQuickEntryALinkOnlyShowsThePersonAndAUnionShowsItsHusband)
{
    familyDocument().setNewIndiWinController(std::make_unique<KLScriptedNewIndiWindow>(windowLog));
    ASSERT_TRUE(familyDocument().saisieFlashEnCours());

    palette->linkClicked(KLNavigationItem(20, KLNavigationItem::kTypeIndividu).encodeForUrl());
    settle();
    EXPECT_EQ(centre(), 1);
    EXPECT_EQ(palette->idIndi(), 20);

    palette->linkClicked(KLNavigationItem(12, KLNavigationItem::kTypeUnion).encodeForUrl());
    settle();
    EXPECT_EQ(centre(), 1);
    EXPECT_EQ(palette->idIndi(), 8) << "the husband of union 12";
    EXPECT_EQ(palette->typeResume(), 0);

    // A union without a husband, and other kinds of link, change nothing.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (13, 0, 5, 1);"));
    palette->linkClicked(KLNavigationItem(13, KLNavigationItem::kTypeUnion).encodeForUrl());
    palette->linkClicked(KLNavigationItem(101, KLNavigationItem::kTypeEvenement).encodeForUrl());
    settle();
    EXPECT_EQ(palette->idIndi(), 8);
    EXPECT_EQ(centre(), 1);
}

TEST_F(KLPaletteResumeControllerTest, UnderAFakeModalWindowALinkDoesNothing)
{
    QObject modal;
    KLFauxModal::setModalWindow(&modal);
    palette->linkClicked(KLNavigationItem(20, KLNavigationItem::kTypeIndividu).encodeForUrl());
    settle();
    EXPECT_EQ(centre(), 1);
    EXPECT_EQ(palette->idIndi(), 1);
    KLFauxModal::setModalWindow(nullptr);
}

} // namespace
