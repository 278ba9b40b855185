/*
 * Drives the dynamic tree in a real view over a seeded family and checks what it shows and how it
 * reacts to the mouse, to menus, to printing and to the loss of one of its parts. Tests move the
 * centre person through the document's navigation; the tree then reloads its persons and lays out
 * its boxes, arrows and links. Box j stands for Sosa number j + 1 and the person of Sosa number s
 * has id 100 + s, so with 101 at the centre box 3 holds 104.
 */
#include "MainDocument/ArbreDyn/Fenetres/KLViewFondArbreDyn.h"

#include "MainDocument/ArbreDyn/Fenetres/KLViewCaseArbreDyn.h"
#include "MainDocument/ArbreDyn/KLArbreDynFamily.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace
{

// The view and the tree built inside it have separate owners, so a test can destroy either one
// first and look at the other.
class KLViewFondArbreDynTest : public KLShippedFamilyFileFixture
{
protected:
    // The family is seeded before the tree is created, and no person is loaded here: each test
    // makes the first move itself. The application font is fixed because box texts and links are
    // measured with it, and the old one is kept to be put back.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(10);
        previousFont = QApplication::font();
        QApplication::setFont(font);
        ASSERT_TRUE(createFamilyDocument());
        seed(klArbreDynFamily());
        view = std::make_unique<KLView>();
        view->resize(1010, 710);
        fond = std::make_unique<KLViewFondArbreDyn>(familyDocument(), view.get());
        view->show();
    }
    void TearDown() override
    {
        // The tree goes before the view it was built in, and both go before the document. A test
        // may have emptied either pointer already, in which case the reset does nothing.
        fond.reset();
        view.reset();
        QApplication::setFont(previousFont);
        // The number of generations lives in the shared user defaults, so a value left there would
        // change the layout in later tests.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLArbreDynNbGen"));
        KLShippedFamilyFileFixture::TearDown();
    }
    KLIndiNavigation &nav() { return *familyDocument().navigation(); }
    // Visibility is judged relative to the view, so the answer does not depend on the window
    // itself being on screen.
    bool shown(QWidget *widget) { return widget->isVisibleTo(view.get()); }

    QFont previousFont;
    std::unique_ptr<KLView> view;
    std::unique_ptr<KLViewFondArbreDyn> fond;
};

} // namespace

TEST_F(KLViewFondArbreDynTest, NothingIsShownBeforeTheFirstLoadEvenWhenResized)
{
    view->resize(800, 600);
    klEndTurn();
    for (int j = 0; j < KLGestionArbreDyn::nbCases; ++j)
        EXPECT_FALSE(shown(fond->caseAt(j))) << j;
    for (int j = 0; j < KLGestionArbreDyn::nbFleches; ++j)
        EXPECT_FALSE(shown(fond->flecheAt(j))) << j;
}

TEST_F(KLViewFondArbreDynTest, BoxesArrowsAndLinksOfTheDefaultFourGenerations)
{
    nav().loadPCWithCodeID(101, false);
    // Four generations take 1 + 2 + 4 + 8 = 15 boxes, numbered 0 to 14.
    for (int j = 0; j < KLGestionArbreDyn::nbCases; ++j)
        EXPECT_EQ(shown(fond->caseAt(j)), j < 15) << j;
    // Back to the child, forward from every person of the fourth generation
    // (Sosa 8 to 15, of whom 10 and 11 lie beyond a missing person and 12
    // is missing).
    EXPECT_TRUE(shown(fond->flecheAt(0)));
    EXPECT_EQ(fond->flecheAt(0)->property("tag").toLongLong(), 100);
    EXPECT_EQ(fond->flecheAt(0)->toolTip(), "Go down to the child");
    int forward = 0;
    for (int j = 1; j < KLGestionArbreDyn::nbFleches; ++j)
        forward += shown(fond->flecheAt(j)) ? 1 : 0;
    // Of the eight persons in the last generation three are out, which leaves Sosa 8, 9, 13, 14
    // and 15, all with parents in the family.
    EXPECT_EQ(forward, 5);
    // The arrows lie over the boxes, to the left of the centre box.
    EXPECT_LE(fond->flecheAt(0)->geometry().right(), fond->caseAt(0)->geometry().left());

    // Box 4 is Sosa 5, a missing mother whose child, Sosa 2, is present, so a link is offered. Box
    // 11 is Sosa 12, a missing father. Box 9 is Sosa 10, whose child is itself missing, and box 3
    // is filled; neither has a link.
    KLHyperlinkTextField *mere = fond->caseAt(4)->hyperlink();
    EXPECT_TRUE(shown(mere));
    EXPECT_EQ(mere->text(), "Add the mother");
    EXPECT_EQ(fond->caseAt(11)->hyperlink()->text(), "Add the father");
    EXPECT_GE(mere->geometry().left(), 7);
    EXPECT_LE(mere->geometry().right(), fond->caseAt(4)->width() - 7);
    EXPECT_FALSE(shown(fond->caseAt(9)->hyperlink()));
    EXPECT_FALSE(shown(fond->caseAt(3)->hyperlink()));
}

TEST_F(KLViewFondArbreDynTest, TextLinesByGenerationAndRelayoutOnResize)
{
    // The value 2 asks for six generations, hence 63 boxes up to number 62. It has to be set
    // before the load to count.
    KLUserDefaults::standardUserDefaults().setInteger(2, QStringLiteral("KLArbreDynNbGen"));
    nav().loadPCWithCodeID(101, false);
    EXPECT_EQ(fond->caseAt(0)->lignes().size(), 4);
    EXPECT_EQ(fond->caseAt(14)->lignes().size(), 4);
    EXPECT_EQ(fond->caseAt(15)->lignes().size(), 2);
    EXPECT_EQ(fond->caseAt(40)->lignes().size(), 1);
    EXPECT_TRUE(shown(fond->caseAt(62)));

    const QRect before = fond->caseAt(0)->geometry();
    view->resize(1400, 900);
    klEndTurn();
    const QRect after = fond->caseAt(0)->geometry();
    EXPECT_GT(after.width(), before.width());
    EXPECT_GT(after.height(), before.height());
    EXPECT_EQ(fond->gestionArbreDyn().indi(0)->codeID(), 101);
    // Farther generations stand further right.
    EXPECT_GT(fond->caseAt(31)->geometry().left(), fond->caseAt(15)->geometry().left());
}

TEST_F(KLViewFondArbreDynTest, ClickShowsTheSummaryAndAnArrowMovesTheCentre)
{
    nav().loadPCWithCodeID(101, false);
    {
        // The recorder listens only inside this block, so it sees the click on the box and not the
        // move made by the arrow afterwards.
        KLSummaryRecorder summaries(familyDocument().fileURL());
        QTest::mouseClick(fond->caseAt(3), Qt::LeftButton, {}, QPoint(20, 10));
        EXPECT_EQ(summaries.shown, (QList<qint64> { 104 }));
    }
    // A single click asks for the summary and leaves the centre where it was.
    EXPECT_EQ(nav().indiCentralID(), 101);

    QTest::mouseClick(fond->flecheAt(0), Qt::LeftButton);
    EXPECT_EQ(nav().indiCentralID(), 100);
    EXPECT_EQ(fond->gestionArbreDyn().indi(0)->codeID(), 100);
}

TEST_F(KLViewFondArbreDynTest, ContextMenuOffersPositionOneExceptOnTheCentreBox)
{
    nav().loadPCWithCodeID(101, false);
    const QString placer = "Place at position 1";
    // The caller owns the menu that contextMenu() returns, hence the unique_ptr here and below.
    std::unique_ptr<QMenu> centre(fond->caseAt(0)->contextMenu());
    ASSERT_TRUE(centre);
    for (const QAction *action : centre->actions())
        EXPECT_NE(action->text(), placer);

    std::unique_ptr<QMenu> grandPere(fond->caseAt(3)->contextMenu());
    ASSERT_TRUE(grandPere);
    ASSERT_GE(grandPere->actions().size(), 3);
    EXPECT_EQ(grandPere->actions()[0]->text(), placer);
    EXPECT_TRUE(grandPere->actions()[1]->isSeparator());
    // An empty box offers none.
    EXPECT_EQ(fond->caseAt(4)->contextMenu(), nullptr);
    EXPECT_EQ(fond->caseAt(9)->contextMenu(), nullptr);

    grandPere->actions()[0]->trigger();
    EXPECT_EQ(nav().indiCentralID(), 104);
}

TEST_F(KLViewFondArbreDynTest, DoubleClickOpensThePersonEntryOnThePerson)
{
    nav().loadPCWithCodeID(101, false);
    QTest::mouseDClick(fond->caseAt(2), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(nav().indiCentralID(), 103);
}

TEST_F(KLViewFondArbreDynTest, ThePhotoIsMadeOncePerLoadNotAtEveryDrawing)
{
    nav().loadPCWithCodeID(101, false);
    KLViewCaseArbreDyn *centre = fond->caseAt(0);
    (void)centre->grab();
    (void)centre->grab();
    (void)centre->grab();
    // Three drawings share the one photo. After changePC() a new one is made, so the count below
    // reaches 2 and not 5 after five drawings.
    EXPECT_EQ(centre->photoCount(), 1);
    // Other generations have none.
    (void)fond->caseAt(1)->grab();
    EXPECT_EQ(fond->caseAt(1)->photoCount(), 0);
    fond->changePC();
    (void)centre->grab();
    (void)centre->grab();
    EXPECT_EQ(centre->photoCount(), 2);
}

TEST_F(KLViewFondArbreDynTest, TheViewOutlivesTheTreeWithoutItsBoxes)
{
    nav().loadPCWithCodeID(101, false);
    fond.reset();
    // The boxes and arrows are children of the view, which lives on, so the tree has to remove
    // them itself when it is destroyed.
    EXPECT_TRUE(view->findChildren<KLViewCaseArbreDyn *>().isEmpty());
    EXPECT_TRUE(view->findChildren<KLButtonWithDelayedMenu *>().isEmpty());
    (void)view->grab();
    // A resize and a move of the centre must no longer reach the destroyed tree. The test expects
    // nothing more than to get through these calls.
    view->resize(600, 400);
    nav().loadPCWithCodeID(103, false);
    klEndTurn();
}

TEST_F(KLViewFondArbreDynTest, TheTreeOutlivesItsView)
{
    nav().loadPCWithCodeID(101, false);
    view.reset();
    nav().loadPCWithCodeID(103, false);
    fond->positionneCases();
    // The boxes died with the view, so caseAt() answers null, while the persons behind them still
    // follow the navigation to 103.
    EXPECT_EQ(fond->caseAt(0), nullptr);
    EXPECT_EQ(fond->gestionArbreDyn().indi(0)->codeID(), 103);
}

TEST_F(KLViewFondArbreDynTest, PrintsOnePdfPage)
{
    nav().loadPCWithCodeID(101, false);
    const QString path = root.filePath("arbre.pdf");
    {
        // The printer lives in its own block so that it is destroyed, and the PDF finished, before
        // the file is read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrientation(QPageLayout::Landscape);
        fond->renderOn(printer);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The text "/Type /Page" is also found inside "/Type /Pages", so the page-tree entries are
    // taken off the count.
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 1);
}

TEST_F(KLViewFondArbreDynTest, AMoveBehindAnotherTabIsLoadedWhenTheTreeShows)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("core"));
    // The tab widget becomes the parent of a view that the fixture also owns; unless it is
    // detached before the end of the test, both would delete it.
    tabs.addTab(view.get(), QStringLiteral("tree"));
    tabs.resize(1010, 740);
    tabs.setCurrentIndex(1);
    tabs.show();
    // Loading depends on whether the tree is shown, so the window must really be up before the
    // first move.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    KLGestionArbreDyn &tree = fond->gestionArbreDyn();
    nav().loadPCWithCodeID(101, false);
    EXPECT_EQ(tree.indi(0)->codeID(), 101) << "shown, the tree follows the move at once";

    tabs.setCurrentIndex(0);
    const quint64 loads = tree.loadCount();
    nav().loadPCWithCodeID(103, false);
    EXPECT_EQ(tree.loadCount(), loads) << "behind another tab, nothing is read";
    EXPECT_TRUE(tree.isLoadPending());

    tabs.setCurrentIndex(1);
    EXPECT_FALSE(tree.isLoadPending());
    // The move made behind the other tab costs exactly one load, done when the tab comes back.
    EXPECT_EQ(tree.loadCount(), loads + 1);
    EXPECT_EQ(tree.indi(0)->codeID(), 103);
    EXPECT_EQ(tree.position1(), 103);
    EXPECT_TRUE(shown(fond->caseAt(0)));
    // The tab widget gives the view back to the fixture.
    view->setParent(nullptr);
}
