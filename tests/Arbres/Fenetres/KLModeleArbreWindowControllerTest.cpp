// The new-tree chooser driven offscreen through the document's command: the
// row and model it opens on, the arrow keys, quick cover-flow selections,
// the refusal of a marked centre person, the generation fields, Cancel, and
// Create opening a tree window with the chosen options.
#include "Arbres/Fenetres/KLModeleArbreWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/CoverFlowController.h"
#include "Outils/Controls/Fenetres/CoverFlowView.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <map>

namespace
{

// Holds a row of the list, despite its name: the value 1 opens the chooser on row 1, whose tree is
// of kind 15.
const QString kTypeArbre = QStringLiteral("KLModeleArbreWindowTypeArbre");
const QStringList kFormats { QStringLiteral("KLModeleArbreWindowFormatArbreTravail"),
    QStringLiteral("KLModeleArbreWindowFormatArbreIllustre"),
    QStringLiteral("KLModeleArbreWindowFormatArbreEventail") };

// Runs the chooser with a maker that records instead of opening a tree window. What Create passes
// on lands in opened and openedFor, the chooser reads its earlier options from stored, and what it
// writes back is appended to saved. Tests prepare stored and the defaults before open() and read
// the other lists afterwards.
class KLModeleArbreWindowControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere, Numero) "
            "VALUES (10, 1, 'Racine', 109, 0, 0, 'R1');"));
        // The person has to be in the file before being loaded as the centre of the navigation,
        // which the new tree starts from.
        doc().navigation()->loadPCWithCodeID(10, false);
        // The registered values of the chooser's defaults.
        KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
        // Written for each test because the chooser stores its selection in these same defaults
        // while it runs. TearDown removes the keys so that no row is carried over to other tests.
        defaults.setInteger(1, kTypeArbre);
        for (const QString &key : kFormats)
            defaults.setInteger(0, key);
    }
    void TearDown() override
    {
        KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
        defaults.removeObjectForKey(kTypeArbre);
        for (const QString &key : kFormats)
            defaults.removeObjectForKey(key);
        // The recorded options still refer to the document, so they are invalidated before the
        // base fixture takes it down.
        for (KLArbreInfo &info : opened)
            info.invalidate();
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }

    KLModeleArbreWindowController *open()
    {
        doc().creerArbre();
        // The command gives no controller back, so the chooser is looked up among the open
        // windows. The result is null when none was opened, which is why the tests assert it
        // first.
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *chooser = qobject_cast<KLModeleArbreWindowController *>(controller))
                return chooser;
        return nullptr;
    }
    // Runs until the large preview shows a model.
    bool previewShown(KLModeleArbreWindowController *chooser)
    {
        // The chosen theme is empty until a preview has been shown, so its presence tells that the
        // delayed preview has arrived. The result is false if it does not come in time.
        return klWaitFor([chooser] { return chooser->choix().dicCurrentTheme().has_value(); });
    }
    static int selectedRow(const QTableView *view)
    {
        // Gives -1 for no selection, which cannot be mistaken for row 0.
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    QString shownTheme(KLModeleArbreWindowController *chooser)
    {
        const auto &shown = chooser->choix().dicCurrentTheme();
        // An empty name stands for no preview yet, so this can be polled while waiting for one.
        return shown ? shown->value(QStringLiteral("codeName")).toString() : QString();
    }
    void flush()
    {
        klEndTurn();
        // Qt keeps objects released with deleteLater until control returns to an event loop, which
        // does not happen inside a test body. Their deletion is therefore sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void store(int type, qint64 model)
    {
        // Call it before open(), so that the options are there whenever the chooser asks for this
        // kind. A second call for the same kind replaces the first.
        KLArbreInfo info;
        info.setTypeArbre(type);
        info.setIndexOfSelectedModel(model);
        stored.insert_or_assign(type, info);
    }
    std::vector<int> savedKinds() const
    {
        // Keeps the order in which the options were saved, and a kind saved twice would appear
        // twice, so comparing the whole list also shows repeats.
        std::vector<int> kinds;
        for (const KLArbreInfo &info : saved)
            kinds.push_back(info.typeArbre());
        return kinds;
    }

    std::map<int, KLArbreInfo> stored;
    std::vector<KLArbreInfo> saved;
    std::vector<KLArbreInfo> opened;
    std::vector<MyDocument *> openedFor;
    // The callbacks reach the lists through the fixture, so those lists are declared above it and
    // outlive it.
    KLModeleArbreWindowController::Maker maker {
        [this](MyDocument &document, const KLArbreInfo &info) {
            openedFor.push_back(&document);
            opened.push_back(info);
        },
        KLModeleArbreWindowController::Delais { 0 },
        KLModeleArbreChoix::Stockage { [this](KLArbreInfo &info) {
                                          // A kind with nothing stored leaves the options as the
                                          // chooser passed them in, so it keeps its own starting
                                          // values.
                                          if (const auto found = stored.find(info.typeArbre());
                                              found != stored.end())
                                              info = found->second;
                                      },
            [this](const KLArbreInfo &info) { saved.push_back(info); } },
    };
    // Holds the address of the maker, so it has to be declared after it: members are destroyed in
    // reverse order, and the installation ends while the maker still exists.
    KLInstalledWindowMaker<KLModeleArbreWindowMaker> installed { &maker };
    KLScriptedAlertService alerts;
};

TEST_F(KLModeleArbreWindowControllerTest, OpensOnTheLastIllustratedModelAndCreatesItsTree)
{
    // Model 1 is stored for kind 15, the illustrated tree on row 1. The cover flow has to open on
    // that model and not on its first.
    store(15, 1);
    // A declination row the theme does not have.
    KLUserDefaults::standardUserDefaults().setInteger(
        7, QStringLiteral("KLModeleArbreWindowFormatArbreIllustre"));
    KLModeleArbreWindowController *chooser = open();
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->window()->isVisible());
    EXPECT_TRUE(chooser->window()->isModalWindow());
    EXPECT_EQ(chooser->window()->windowTitle(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_CHOIX_TITRE")));
    EXPECT_FALSE(chooser->window()->windowTitle().isEmpty());
    // The testers stay attached to both models and check them again as they change, so the
    // selections and clicks below are covered too.
    QAbstractItemModelTester listTester(chooser->modeleListeArbres());
    QAbstractItemModelTester declinationTester(chooser->modeleDeclinaisons(15));

    const KLChoixModeleArbreUi &ui = chooser->ui();
    EXPECT_EQ(selectedRow(ui.tvListeArbres), 1) << "registered row: the illustrated tree";
    // Row 0 is a heading and lower than row 1, which is a tree that can be chosen.
    EXPECT_EQ(ui.tvListeArbres->rowHeight(0), 24);
    EXPECT_EQ(ui.tvListeArbres->rowHeight(1), 50);
    ASSERT_TRUE(klWaitFor([&] { return shownTheme(chooser) == QStringLiteral("KLLOC_ARBRE_OLIVIER"); }));
    EXPECT_EQ(ui.vueCoverFlow->selectionIndex(), 1) << "the illustrated kind's last model";
    EXPECT_EQ(ui.vueCoverFlow->content().size(), 2);
    EXPECT_EQ(chooser->coverFlowController()->caption()->text(), QStringLiteral("Olive tree"));
    EXPECT_EQ(ui.tabParametres->currentIndex(), 0);
    EXPECT_EQ(selectedRow(ui.tvAscendanceIllustre), 0) << "the first declination stands in";
    // The row used instead is also written back: the 7 set above has become 0, so the next opening
    // finds a row that exists.
    EXPECT_EQ(KLUserDefaults::standardUserDefaults().integerForKey(
                  QStringLiteral("KLModeleArbreWindowFormatArbreIllustre")),
        0);
    EXPECT_EQ(
        ui.tvAscendanceIllustre->model()->index(0, 0).data().toString(), QStringLiteral("4 generations, A3"));
    EXPECT_FALSE(ui.imgViewArbre->image().isNull());
    EXPECT_FALSE(ui.imgViewCase->image().isNull());
    // The previews share the detail view side by side.
    EXPECT_LT(ui.imgViewArbre->geometry().right(), ui.imgViewCase->geometry().left());
    EXPECT_EQ(ui.imgViewArbre->geometry().top(), 20);

    // A double click on a declination creates the tree, as Create does.
    QTableView *formats = ui.tvAscendanceIllustre;
    const QRect cell = formats->visualRect(formats->model()->index(0, 0));
    ASSERT_TRUE(cell.isValid());
    // A real double click begins with a plain click, so both are sent. Together they have to
    // create one tree, not two.
    QTest::mouseClick(formats->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(formats->viewport(), Qt::LeftButton, {}, cell.center());
    flush();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(openedFor.front(), &doc());
    const KLArbreInfo &infos = opened.front();
    EXPECT_EQ(infos.typeArbre(), 15);
    ASSERT_TRUE(infos.defaultTheme()) << "the declination's theme";
    // Comes from the declination that was clicked, "4 generations, A3".
    EXPECT_EQ(infos.etendue().ascendance, 4);
    EXPECT_EQ(infos.indexOfSelectedModel(), 1);
    EXPECT_EQ(infos.mainDocument(), &doc());
    // Creating saves the options of each kind loaded so far, not just those of the tree being
    // made. Kind 6 is absent because its row was not selected; the Cancel test selects it and
    // finds it added at the end.
    EXPECT_EQ(savedKinds(), (std::vector<int> { 0, 2, 15, 8 }));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    EXPECT_TRUE(chooser->isClosed());
}

TEST_F(KLModeleArbreWindowControllerTest, CreateClickedBeforeThePreviewShowsTakesTheChosenModel)
{
    // A preview that waits longer than the user does.
    maker.setDelais(KLModeleArbreWindowController::Delais { 60000 });
    KLModeleArbreWindowController *chooser = open();
    ASSERT_TRUE(chooser);
    // Waits for the cover flow's selection and not for the preview, since the selection is what
    // Create has to work from here.
    ASSERT_TRUE(klWaitFor([chooser] { return chooser->ui().vueCoverFlow->selectionIndex() >= 0; }));
    // Confirms the situation under test: a model is selected but its preview has not been shown.
    // The theme found in the created options can then only come from the selection.
    EXPECT_FALSE(chooser->choix().dicCurrentTheme().has_value());
    QTest::mouseClick(chooser->ui().btnValider, Qt::LeftButton);
    flush();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened.front().defaultTheme());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLModeleArbreWindowControllerTest, ArrowKeysAndQuickSelections)
{
    KLModeleArbreWindowController *chooser = open();
    ASSERT_TRUE(chooser);
    const KLChoixModeleArbreUi &ui = chooser->ui();
    ASSERT_TRUE(previewShown(chooser));
    QTableView *list = ui.tvListeArbres;
    list->setFocus();

    // Rows 0, 5 and 7 are headings and cannot be selected with the keys: up from 6 passes over 5
    // to reach 4, and down from 6 passes over 7 to reach 8.
    list->selectRow(6);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(selectedRow(list), 4) << "over the descendancy heading";
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(list), 6);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(list), 8) << "the list skips the mixed heading itself";
    list->selectRow(1);
    QTest::keyClick(list, Qt::Key_Up);
    // Only the heading on row 0 lies above, so the key leaves the selection where it is and does
    // not clear it.
    EXPECT_EQ(selectedRow(list), 1) << "nothing above the first kind";
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(list), 2);
    EXPECT_EQ(KLUserDefaults::standardUserDefaults().integerForKey(kTypeArbre), 2);

    // Left and right move the cover flow, wherever the focus is.
    list->selectRow(4);
    // The settings tab follows the list's selection with a delay, so the cover flow is touched
    // only once the tab of row 4 is there. Otherwise the change of kind could still replace the
    // selection made next.
    ASSERT_TRUE(klWaitFor([&] { return ui.tabParametres->currentIndex() == 3; }));
    klEndTurn();
    ui.vueCoverFlow->setSelectionIndex(0);
    klEndTurn();
    // Sent to the list, which has to pass the key on to the cover flow and keep its own row.
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(ui.vueCoverFlow->selectionIndex(), 1);
    EXPECT_EQ(selectedRow(list), 4);
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_EQ(ui.vueCoverFlow->selectionIndex(), 0);

    // Three selections in a row: one preview, of the last one.
    klEndTurn();
    // Created after the turn has ended and just before the three selections, so that it counts
    // their previews and not the ones asked for by the arrow keys.
    QSignalSpy previews(chooser, &KLModeleArbreWindowController::apercuAffiche);
    ui.vueCoverFlow->setSelectionIndex(1);
    ui.vueCoverFlow->setSelectionIndex(0);
    ui.vueCoverFlow->setSelectionIndex(2);
    ASSERT_TRUE(previews.wait());
    // The wait returns at the first signal. One more turn gives a superfluous preview the chance
    // to arrive before they are counted.
    klEndTurn();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.first().first().toInt(), 2);
    EXPECT_EQ(shownTheme(chooser), QStringLiteral("KLLOC_ARBRE_THEME_PARCHEMIN"));
    // Row 4 is the tree of kind 0, so the model chosen in the cover flow is kept in that kind's
    // options.
    EXPECT_EQ(chooser->choix().infos(0)->indexOfSelectedModel(), 2);
}

TEST_F(KLModeleArbreWindowControllerTest, AMarkedCentrePersonIsRefusedUntilMarkedPersonsAreIncluded)
{
    seed(QStringLiteral("UPDATE Individus SET Marque = 1 WHERE CodeID = 10;"));
    // Loaded again because SetUp read the person before the mark was written to the file.
    doc().navigation()->loadPCWithCodeID(10, false);
    ASSERT_TRUE(doc().navigation()->indiCentral() && doc().navigation()->indiCentral()->marque());
    KLModeleArbreWindowController *chooser = open();
    ASSERT_TRUE(chooser);
    const KLChoixModeleArbreUi &ui = chooser->ui();
    ui.tvListeArbres->selectRow(4);
    ASSERT_TRUE(klWaitFor([&] { return ui.tabParametres->currentIndex() == 3; }));
    // The refusal depends on this box being clear. Index 3 is that of the settings tab shown for
    // row 4.
    EXPECT_FALSE(ui.personnes[3].marques->isChecked());

    ui.btnValider->click();
    flush();
    ASSERT_EQ(alerts.requests.size(), 1);
    const QString name = doc().navigation()->indiCentral()->strNomPrenomsDatesCourtes(true);
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(name))
        << alerts.requests.first().informativeText.toStdString();
    // A refusal has no side effects: no tree is opened, no options are saved, and the chooser
    // stays open so that the setting can be corrected.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(chooser->isClosed());
    EXPECT_TRUE(chooser->window()->isVisible());

    // A real click, so that the change goes through the chooser to the options of kind 0, which
    // the next line reads.
    ui.personnes[3].marques->click();
    EXPECT_TRUE(chooser->choix().infos(0)->showMarque());
    ui.btnValider->click();
    flush();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().typeArbre(), 0);
    EXPECT_TRUE(opened.front().showMarque());
    // Still the one alert of the first attempt, so the second went through without a new refusal.
    EXPECT_EQ(alerts.requests.size(), 1);
}

TEST_F(KLModeleArbreWindowControllerTest, CancelStoresEveryKindWithTheCountsTyped)
{
    KLModeleArbreWindowController *chooser = open();
    ASSERT_TRUE(chooser);
    const KLChoixModeleArbreUi &ui = chooser->ui();
    ui.tvListeArbres->selectRow(8);
    ASSERT_TRUE(klWaitFor([&] { return ui.tabParametres->currentIndex() == 5; }));
    // Cleared first because typed keys are added to the text already there: a field showing 3
    // would otherwise end as 312.
    ui.tfGenMixteDescendance->clear();
    QTest::keyClicks(ui.tfGenMixteDescendance, QStringLiteral("12"));
    // The count is in the options as soon as it is typed, without Enter or leaving the field, so
    // Cancel has nothing left to collect.
    EXPECT_EQ(chooser->choix().infos(6)->etendue().descendance, 12);
    EXPECT_EQ(ui.tfGenMixteDescendance->text(), QStringLiteral("12"));

    ui.btnAnnuler->click();
    flush();
    EXPECT_TRUE(opened.empty());
    // Cancel gives up the tree but not the settings. Kind 6 comes last because it was loaded when
    // row 8 was selected, after the four kinds present from the start, and so its options are the
    // last ones saved.
    EXPECT_EQ(savedKinds(), (std::vector<int> { 0, 2, 15, 8, 6 }));
    EXPECT_EQ(saved.back().etendue().descendance, 12);
    EXPECT_TRUE(chooser->isClosed());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
}

TEST_F(KLModeleArbreWindowControllerTest, AStoredRowBeyondTheListSelectsNothing)
{
    // The last tree in the list is on row 8, so 9 is the first row past it.
    KLUserDefaults::standardUserDefaults().setInteger(9, kTypeArbre);
    KLModeleArbreWindowController *chooser = open();
    ASSERT_TRUE(chooser);
    // There is no preview to wait for, as no kind is selected. One turn lets the opening finish
    // before the empty state is checked.
    klEndTurn();
    EXPECT_EQ(selectedRow(chooser->ui().tvListeArbres), -1);
    EXPECT_TRUE(chooser->ui().vueCoverFlow->content().isEmpty());
    // Create does nothing without a model; the close button cancels.
    chooser->ui().btnValider->click();
    EXPECT_FALSE(chooser->isClosed());
    EXPECT_TRUE(saved.empty());
    // Goes through the window and not the Cancel button, and has to save the same four kinds.
    chooser->window()->close();
    flush();
    EXPECT_TRUE(chooser->isClosed());
    EXPECT_EQ(savedKinds(), (std::vector<int> { 0, 2, 15, 8 }));
}

// A maker not yet given its tree-window opener: the tree is announced as
// not available yet, and the chooser still ends.
TEST_F(KLModeleArbreWindowControllerTest, WithoutATreeWindowCreateShowsTheUnderDevelopmentAlert)
{
    // Has neither an opener nor storage, just a delay of 0 so that the preview comes at once. It
    // is declared before its installation and so outlives it.
    KLModeleArbreWindowController::Maker bare;
    bare.setDelais({ 0 });
    // Takes the place of the fixture's maker until the end of the test, which is why opened has to
    // stay empty although Create was clicked.
    KLInstalledWindowMaker<KLModeleArbreWindowMaker> replaced { &bare };
    KLModeleArbreWindowController *chooser = open();
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(previewShown(chooser));
    chooser->ui().btnValider->click();
    flush();
    EXPECT_TRUE(chooser->isClosed());
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(opened.empty());
}

} // namespace
