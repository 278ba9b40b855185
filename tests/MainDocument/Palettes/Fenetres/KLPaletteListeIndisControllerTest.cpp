// The individuals palette on a file of twenty persons, shown in a column:
// its loads and reloads, the selection kept, the count label, the
// double-click's refusals, background loads merged, other documents
// ignored, the advanced search waiting for its button, the flags through
// their question, the panels and the quick search's delay.
#include "../KLListeIndisFixture.h"

#include "Application/KLFauxModal.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "MainDocument/Palettes/KLListeIndisModel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace
{

// Shows the palette in a fake column of a window, on a file of twenty persons. It is given the
// document directly, with no palette manager. Searches run on the document's worker and deliver
// their rows later, so tests call loaded() or wait on a signal before they read the list.
class KLPaletteListeIndisControllerTest : public KLListeIndisFixture
{
protected:
    void SetUp() override
    {
        KLListeIndisFixture::SetUp();
        // The default timings are shared by all expandable palettes. They are set to zero before
        // the palette is built so that folding takes no time, and the former values are put back
        // in TearDown.
        previousTimings = KLExpandablePalette::defaultTimings();
        KLExpandablePalette::setDefaultTimings({ 0, 0 });
        window = std::make_unique<QWidget>();
        window->resize(400, 800);
        columnView = new QWidget(window.get());
        // The column is 240 wide inside a window of 400. Its view belongs to the window and is
        // deleted with it.
        columnView->setGeometry(0, 0, 240, 800);
        column = std::make_unique<KLFakeColumn>(columnView);
        palette = new KLPaletteListeIndisController(nullptr, &familyDocument());
        column->add(palette);
        window->show();
        palette->loadContenu();
        // Waits for the first search, so each test starts with the twenty rows in place and no
        // search running.
        loaded();
    }
    void TearDown() override
    {
        KLFauxModal::setModalWindow(nullptr);
        if (palette) {
            // The palette is ended first, then deleted, both before the column and the window that
            // show it.
            palette->invalidate();
            delete palette;
        }
        column.reset();
        window.reset();
        KLExpandablePalette::setDefaultTimings(previousTimings);
        // A search may still be running on the worker when the palette is gone. Waiting here keeps
        // it from using the file while the base fixture takes it down.
        familyDocument().queue()->waitForDone();
        KLListeIndisFixture::TearDown();
    }

    const KLPaletteListeVeltorWidgets &w() const { return palette->widgets(); }
    // The search runs on the document's worker: its rows come by a queued call.
    static void loaded(KLPaletteListeIndisController *of)
    {
        // klWaitFor is needed because the rows reach the GUI thread through its event loop;
        // blocking on the worker alone wouldn't deliver them. A failure here returns from this
        // helper only.
        ASSERT_TRUE(klWaitFor([of] { return !of->rechercheEnCours(); })) << "the search never ended";
    }
    void loaded() { loaded(palette); }
    void select(const QString &prenoms)
    {
        // An unknown first name gives a default id, which isn't in the list, so indexOf returns -1
        // and the assertion stops the helper before it selects a wrong row.
        const int row = int(palette->arrayCodesIndi().indexOf(ids.value(prenoms)));
        ASSERT_GE(row, 0);
        w().listeIndis->selectRow(row);
    }
    void postChange(const QVariantMap &info)
    {
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr, info);
    }
    QVariantMap thisFile() { return { { KLDOCUMENT_URL, familyDocument().fileURL() } }; }
    void addPersonQuietly(const QString &prenoms)
    {
        // Writes the person without announcing it, so the palette goes on showing the old list and
        // total until a test posts the change. The new id is kept for later lookups.
        ids.insert(prenoms, person(QStringLiteral("Zola"), prenoms, 'M'));
    }

    KLExpandablePalette::Timings previousTimings;
    std::unique_ptr<QWidget> window;
    QWidget *columnView = nullptr;
    std::unique_ptr<KLFakeColumn> column;
    KLPaletteListeIndisController *palette = nullptr;
};

TEST_F(KLPaletteListeIndisControllerTest, TheFirstLoadListsEveryoneByNameAndSelectsTheFirstRow)
{
    // Declared on the stack, so it is gone before TearDown deletes the palette and its model. The
    // load is then repeated, because the one in SetUp ran without a tester.
    QAbstractItemModelTester tester(palette->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    palette->loadContenu();
    // The call must return while the search is still running; a load made directly on the GUI
    // thread would already be over here.
    EXPECT_TRUE(palette->rechercheEnCours()) << "the search runs on the worker";
    loaded();
    EXPECT_EQ(palette->arrayCodesIndi().size(), 20);
    EXPECT_EQ(prenomsOf(palette->arrayCodesIndi()).first(), "Claire");
    // The load selects the first row by itself, which is also why the delete button is enabled
    // without any click.
    EXPECT_EQ(palette->selectedCodeID(), ids.value("Claire"));
    EXPECT_EQ(w().nombreIndis->text(), QStringLiteral("20/20 individuals"));
    EXPECT_TRUE(w().boutonSupprimer->isEnabled());
    EXPECT_TRUE(palette->liveSearch());
    EXPECT_EQ(w().listeIndis->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    // The sort pop-up reloads in any mode; the selected person stays selected.
    select(QStringLiteral("Rose"));
    // The values are changed in a copy and set back whole. This touches neither the pop-up nor the
    // list, so paramDidChange has to be called to reload.
    KLIndividusCriteresValues byChange = palette->criteres().values();
    byChange.tri = 2;
    palette->criteres().setValues(byChange);
    palette->paramDidChange(true);
    loaded();
    EXPECT_EQ(prenomsOf(palette->arrayCodesIndi()).first(), "Claire");
    EXPECT_EQ(prenomsOf(palette->arrayCodesIndi()).at(1), "Paul");
    // The selection is kept by the person's code and not by row number, so a new order doesn't
    // hand it to someone else.
    EXPECT_EQ(palette->selectedCodeID(), ids.value("Rose"));
}

TEST_F(KLPaletteListeIndisControllerTest, AHiddenPaletteDoesNotLoad)
{
    // The palette is folded before the person is added: a load would then show 21 rows, so the 20
    // below prove that none took place.
    palette->palette()->setExpanded(false);
    addPersonQuietly(QStringLiteral("Zénon"));
    palette->loadContenuKeepingCriteres();
    EXPECT_FALSE(palette->rechercheEnCours());
    EXPECT_EQ(palette->arrayCodesIndi().size(), 20);
}

TEST_F(KLPaletteListeIndisControllerTest, TheDoubleClickMakesTheCentrePersonUnlessAFakeModalWindowIsUp)
{
    select(QStringLiteral("Lucie"));
    QObject modal;
    KLFauxModal::setModalWindow(&modal);
    // The refusal is in the method itself: the palette hasn't yet been told of the modal window,
    // and only activationPourFauxModal greys the buttons.
    palette->didDoubleClickInListeIndis();
    EXPECT_NE(familyDocument().navigation()->indiCentralID(), ids.value("Lucie"));
    EXPECT_TRUE(alerts.requests.isEmpty()) << "refused silently";
    palette->activationPourFauxModal(false);
    EXPECT_FALSE(w().boutonAjouter->isEnabled());
    EXPECT_FALSE(w().boutonSupprimer->isEnabled());

    KLFauxModal::setModalWindow(nullptr);
    palette->activationPourFauxModal(true);
    EXPECT_TRUE(w().boutonAjouter->isEnabled());
    // Lucie is still selected after the modal window has gone, so the same call that was refused
    // now makes her the centre person.
    palette->didDoubleClickInListeIndis();
    EXPECT_EQ(familyDocument().navigation()->indiCentralID(), ids.value("Lucie"));
}

TEST_F(KLPaletteListeIndisControllerTest, TwoChangesDuringABackgroundLoadBringOneMoreLoad)
{
    // Both spies are set before the first change is posted: one counts the loads, the other tells
    // when no more of them are to come.
    QSignalSpy loads(palette, &KLPaletteListeIndisController::listeDidLoad);
    QSignalSpy ended(palette, &KLPaletteListeIndisController::backgroundLoadsDidEnd);
    addPersonQuietly(QStringLiteral("Zénon"));
    postChange(thisFile());
    EXPECT_TRUE(palette->threadEnCours()) << "queued, not run on the GUI thread";
    EXPECT_EQ(palette->arrayCodesIndi().size(), 20) << "the list waits for the worker";
    palette->addIndividu();
    EXPECT_TRUE(alerts.requests.isEmpty()) << "adding is refused silently while the load is pending";
    addPersonQuietly(QStringLiteral("Zoé"));
    // Zoé was added after the first load was queued, so a further load is needed to be sure of
    // listing her. Two notifications arrive meanwhile, the second with no URL, which counts as
    // concerning this document too. Both are merged into one pending load.
    postChange(thisFile());
    postChange({});
    // Waits for the end of all background loads instead of the first listeDidLoad, after which the
    // merged one would still be due.
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(loads.size(), 2) << "one load, then exactly one more";
    EXPECT_FALSE(palette->threadEnCours());
    // Twenty persons plus Zénon and Zoé: the rows, the total and the label must all agree on 22.
    EXPECT_EQ(palette->arrayCodesIndi().size(), 22);
    EXPECT_EQ(palette->nombreIndisTotal(), 22);
    EXPECT_EQ(w().nombreIndis->text(), QStringLiteral("22/22 individuals"));
}

TEST_F(KLPaletteListeIndisControllerTest, AnotherDocumentsChangeAndTheUpdateLockAreIgnored)
{
    addPersonQuietly(QStringLiteral("Zénon"));
    postChange({ { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kmw")) } });
    EXPECT_FALSE(palette->threadEnCours());
    familyDocument().setLockMaj(true);
    // The notification names the right file this time, so the lock alone accounts for its being
    // ignored.
    postChange(thisFile());
    EXPECT_FALSE(palette->threadEnCours());
    familyDocument().setLockMaj(false);
    // The file holds 21 persons by now, yet the total stays at 20: a skipped change doesn't even
    // recount, and releasing the lock doesn't catch up.
    EXPECT_EQ(palette->nombreIndisTotal(), 20);
    EXPECT_EQ(palette->arrayCodesIndi().size(), 20);
}

TEST_F(KLPaletteListeIndisControllerTest, InTheAdvancedSearchAChangeUpdatesTheTotalOnly)
{
    palette->changeCriteresRecherche(4);
    EXPECT_FALSE(palette->liveSearch());
    addPersonQuietly(QStringLiteral("Zénon"));
    postChange(thisFile());
    EXPECT_FALSE(palette->threadEnCours());
    // The total is recounted within the notification, while the rows wait for the search button.
    // The label therefore shows the old 20 beside the new 21.
    EXPECT_EQ(palette->nombreIndisTotal(), 21);
    EXPECT_EQ(palette->arrayCodesIndi().size(), 20);
    EXPECT_EQ(w().nombreIndis->text(), QStringLiteral("20/21 individuals"));
    // Typing waits for the search button.
    palette->controlTextDidChange();
    EXPECT_FALSE(palette->timerRecherche()->isActive());
}

TEST_F(KLPaletteListeIndisControllerTest, FlagsGoToTheListedPersonsAfterTheirQuestion)
{
    // Written straight to the database, so the flag is there without any entry in the undo
    // manager.
    ASSERT_TRUE(db()->executeUpdate(
        QStringLiteral("UPDATE Individus SET Marque = 1 WHERE CodeID = ?"), { ids.value("Rose") }));
    palette->ajouterFlag(1);
    ASSERT_EQ(alerts.requests.size(), 1) << "someone has it already";
    EXPECT_EQ(alerts.requests.first().messageText, QStringLiteral("Some individuals are already marked."));
    EXPECT_EQ(alerts.requests.first().otherButton, QStringLiteral("Replace"));
    // flagsOf gives the flagged persons' codes separated by commas, so the parts of the split are
    // the number of persons: Rose and the nineteen others.
    EXPECT_EQ(flagsOf("Marque").split(',').size(), 20) << "the default adds to those who have it";
    klEndTurn();

    alerts.requests.clear();
    // Alternate is the cancel that ajouterFlag will meet further down, when it finds Rose flagged
    // again.
    alerts.answer(KLAlertButton::Alternate);
    palette->enleverFlag(1);
    EXPECT_EQ(flagsOf("Marque"), QString());
    klEndTurn();
    ASSERT_TRUE(db()->executeUpdate(
        QStringLiteral("UPDATE Individus SET Marque = 1 WHERE CodeID = ?"), { ids.value("Rose") }));
    palette->ajouterFlag(1);
    EXPECT_EQ(flagsOf("Marque"), QString::number(ids.value("Rose"))) << "cancelled: nothing changes";
    // The cancelled addition left nothing to undo, and Rose's flag was written outside the undo
    // manager. The latest action to take back is therefore the removal, which brings back all
    // twenty flags.
    familyDocument().undoManager()->undo();
    EXPECT_EQ(flagsOf("Marque").split(',').size(), 20) << "the removal undone";
}

TEST_F(KLPaletteListeIndisControllerTest, PanelsKeepTheAreaTopAndTheListFollowsTheStrip)
{
    // The top of the area as the first panel shown has it (the hidden area
    // keeps the geometry of the first layout).
    int top = -1;
    for (const int tag : { 3, 4, 1, 5, 2 }) {
        palette->changeCriteresRecherche(tag);
        // Changing panels only marks the layout as out of date. Activating it computes the
        // geometry at once, so the positions read below aren't those of the previous panel.
        w().content->layout()->activate();
        EXPECT_TRUE(w().panels[tag]->isVisible());
        EXPECT_TRUE(w().vueLancerLaRecherche->isVisible());
        if (top < 0)
            top = w().vueCriteresSelected->geometry().top();
        EXPECT_GE(top, w().popUpChoixCritere->geometry().bottom()) << "under the criterion pop-up";
        // Panels differ in height, so the area may grow or shrink at the bottom, but its top
        // mustn't jump from one criterion to the next.
        EXPECT_EQ(w().vueCriteresSelected->geometry().top(), top) << tag;
        EXPECT_GE(w().vueLancerLaRecherche->geometry().top(), w().vueCriteresSelected->geometry().bottom())
            << tag;
        EXPECT_GE(w().listeIndis->geometry().top(), w().vueLancerLaRecherche->geometry().bottom()) << tag;
        // The tags 1 to 5 are also the indexes of the panels, and exactly one panel may be
        // visible. Tag 0, the quick search, shows neither the area nor the strip.
        for (const int other : { 1, 2, 3, 4, 5 })
            EXPECT_EQ(w().panels[other]->isVisible(), other == tag);
    }
    palette->changeCriteresRecherche(0);
    w().content->layout()->activate();
    EXPECT_FALSE(w().vueCriteresSelected->isVisible());
    EXPECT_FALSE(w().vueLancerLaRecherche->isVisible());
    // With the area and the strip hidden, the pop-up is the nearest control left above the list,
    // so the list is measured against it.
    EXPECT_GE(w().listeIndis->geometry().top(), w().popUpChoixCritere->geometry().bottom());
}

TEST_F(KLPaletteListeIndisControllerTest, TheQuickSearchResetsTheScopeAndReloadsAFifthOfASecondLater)
{
    palette->changeCriteresRecherche(1);
    // Moves the scope off 0, so that its return to 0 below shows a real reset and not the starting
    // value.
    palette->criteres().setChoixIndiDansFichier(4);
    EXPECT_FALSE(palette->timerRecherche()->isActive()) << "an advanced panel does not reload";
    QSignalSpy loads(palette, &KLPaletteListeIndisController::listeDidLoad);
    palette->changeCriteresRecherche(0);
    EXPECT_EQ(palette->criteres().values().choixIndiDansFichier, 0);
    // Going back to the quick search starts the typing delay instead of loading at once, so no
    // load is counted until the timer fires.
    EXPECT_TRUE(palette->timerRecherche()->isActive());
    EXPECT_EQ(palette->timerRecherche()->interval(), 200);
    EXPECT_TRUE(palette->timerRecherche()->isSingleShot());
    EXPECT_EQ(loads.size(), 0);
    ASSERT_TRUE(loads.wait(2000));
    EXPECT_EQ(loads.size(), 1);

    // Typing restarts the timer; the clearing button reloads at once.
    palette->controlTextDidChange();
    EXPECT_TRUE(palette->timerRecherche()->isActive());
    palette->effacerCriteres();
    EXPECT_TRUE(loads.wait(2000));
    // Typing had started the timer just before the clearing button was used, yet there is one load
    // more and not two: 1 becomes 2.
    EXPECT_EQ(loads.size(), 2);
}

TEST_F(KLPaletteListeIndisControllerTest, TheContextMenuIsForListedRowsOnly)
{
    EXPECT_EQ(palette->menuForRow(-1), nullptr);
    // Twenty rows are numbered 0 to 19, so 20 is the first number past the end, and -1 stands for
    // no row.
    EXPECT_EQ(palette->menuForRow(20), nullptr);
    QMenu *menu = palette->menuForRow(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions().isEmpty());
}

TEST_F(KLPaletteListeIndisControllerTest, TypingASurnameListsItsBearersAfterTheDelay)
{
    QSignalSpy loads(palette, &KLPaletteListeIndisController::listeDidLoad);
    w().txtFieldNom->setFocus();
    QTest::keyClicks(w().txtFieldNom, QStringLiteral("Dur"));
    EXPECT_EQ(loads.size(), 0) << "one reload after the last keystroke";
    EXPECT_TRUE(palette->timerRecherche()->isActive());
    ASSERT_TRUE(loads.wait(2000));
    EXPECT_EQ(loads.size(), 1);
    // Five of the twenty persons match "Dur", so the label goes to 5/20 while its second number
    // stays at the whole file.
    EXPECT_EQ(
        prenomsOf(palette->arrayCodesIndi()), (QStringList { "Alice", "Émile", "Jules", "Rose", "Victor" }));
    EXPECT_EQ(w().nombreIndis->text(), QStringLiteral("5/20 individuals"));

    // Return reloads at once; a name nobody bears leaves the list empty.
    QTest::keyClicks(w().txtFieldNom, QStringLiteral("xyz"));
    // The new keys were added after "Dur", so the field holds "Durxyz", which matches nobody.
    QTest::keyClick(w().txtFieldNom, Qt::Key_Return);
    loaded();
    // The number of loads isn't fixed here, since the keys start the delay and Return loads too.
    // What matters is the final list.
    EXPECT_GE(loads.size(), 2);
    EXPECT_TRUE(palette->arrayCodesIndi().isEmpty());
    EXPECT_EQ(palette->selectedCodeID(), 0);
    // The noun follows the number shown, so zero takes the singular even beside a total of 20.
    EXPECT_EQ(w().nombreIndis->text(), QStringLiteral("0/20 individual"));
    EXPECT_FALSE(w().boutonSupprimer->isEnabled());
}

// Searches run on the document's worker and the list never waits on the
// GUI thread; a search typed while another runs replaces it: only the last
// one's rows are shown, and the list loads once.
TEST_F(KLPaletteListeIndisControllerTest, ASearchTypedWhileAnotherRunsShowsOnlyTheLastOnesRows)
{
    QSignalSpy loads(palette, &KLPaletteListeIndisController::listeDidLoad);
    w().txtFieldNom->setFocus();
    QTest::keyClicks(w().txtFieldNom, QStringLiteral("Dur"));
    // Return starts the search without the delay, so it is already running when the second name is
    // typed.
    QTest::keyClick(w().txtFieldNom, Qt::Key_Return);
    EXPECT_TRUE(palette->rechercheEnCours());
    EXPECT_EQ(palette->arrayCodesIndi().size(), 20) << "the former rows stay until the search ends";
    // Selecting the text makes the next keys replace it; otherwise the field would hold "DurLef".
    w().txtFieldNom->selectAll();
    QTest::keyClicks(w().txtFieldNom, QStringLiteral("Lef"));
    QTest::keyClick(w().txtFieldNom, Qt::Key_Return);
    loaded();
    EXPECT_EQ(prenomsOf(palette->arrayCodesIndi()),
        (QStringList { "Albert", "Berthe", "Camille", "Gaston", "Odette" }));
    EXPECT_EQ(loads.size(), 1) << "the first search's rows were dropped";
    // Nothing of the first search comes later either.
    familyDocument().queue()->waitForDone();
    // Once the worker is idle, a result it had queued for the GUI thread could still be delivered.
    // Running the events now would reveal it as a second load.
    klEndTurn();
    EXPECT_EQ(loads.size(), 1);
    EXPECT_EQ(prenomsOf(palette->arrayCodesIndi()).first(), "Albert");
    EXPECT_EQ(w().nombreIndis->text(), QStringLiteral("5/20 individuals"));
}

// The consistency search, once accepted, runs on the worker too.
TEST_F(KLPaletteListeIndisControllerTest, TheConsistencySearchRunsOnTheWorkerAfterItsQuestion)
{
    palette->changeCriteresRecherche(4);
    // The criterion is set in the values instead of through the panel, and it starts nothing until
    // the search button is used.
    KLIndividusCriteresValues values = palette->criteres().values();
    values.critGen = 5;
    palette->criteres().setValues(values);
    alerts.requests.clear();
    alerts.answer(KLAlertButton::Default);
    palette->didClickBoutonRechercher();
    // The question comes within the click, before the search starts: the accepted answer is what
    // sends it to the worker.
    ASSERT_EQ(alerts.requests.size(), 1) << "asked first";
    EXPECT_TRUE(palette->rechercheEnCours());
    loaded();
    // This search lists the persons who break a rule. With no rules set nobody does, so the right
    // result is an empty list and not the whole file.
    EXPECT_TRUE(palette->arrayCodesIndi().isEmpty()) << "without rules, everybody is consistent";
}

TEST_F(KLPaletteListeIndisControllerTest, ASearchOnAClosedFileSaysSoInTheUsersLanguage)
{
    // The language goes back when this object leaves the scope, even if an assertion ends the test
    // early.
    KLScopedLanguage french(QStringLiteral("fr"));
    familyDocument().close();
    alerts.requests.clear();
    w().txtFieldNom->setFocus();
    QTest::keyClicks(w().txtFieldNom, QStringLiteral("Dur"));
    QTest::keyClick(w().txtFieldNom, Qt::Key_Return);
    // The alert is there as soon as the key press returns: a closed file is found out before
    // anything is left to the worker.
    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &alert = alerts.requests.first();
    EXPECT_EQ(alert.messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REQUESTER_SANS_CONNEXION")))
        << qPrintable(alert.messageText);
    EXPECT_TRUE(alert.messageText.contains(QStringLiteral("requêteur"))) << qPrintable(alert.messageText);
    EXPECT_FALSE(alert.messageText.contains(QStringLiteral("xxx"))) << "a key with its texts";
    // Both texts of the alert are joined, so an English word left in either of them is caught.
    EXPECT_FALSE((alert.messageText + alert.informativeText).contains(QStringLiteral("requester")))
        << "nothing left in English";
}

TEST_F(KLPaletteListeIndisControllerTest, AnEventYearMustBeAYearAlone)
{
    palette->changeCriteresRecherche(3);
    // The field has no accessor in the widgets structure used here, so it is found by its object
    // name; renaming the field would break this lookup.
    auto *debut = w().content->findChild<QLineEdit *>(QStringLiteral("txtFieldEvenementAnneeDebut"));
    ASSERT_NE(debut, nullptr);
    struct Case {
        const char *text;
        bool alert;
    };
    // An empty field is accepted as no year at all. A month, a day or a sign in the middle of the
    // digits is refused: "MAR 1850" raises one alert, "1850" none.
    for (const Case &c : { Case { "1850", false }, Case { "", false }, Case { "MAR 1850", true },
             Case { "12 MAR 1850", true }, Case { "18%50", true } }) {
        SCOPED_TRACE(c.text);
        alerts.requests.clear();
        debut->setText(QString::fromUtf8(c.text));
        // setText doesn't emit editingFinished, which Qt sends when the user leaves the field or
        // presses Return, so the signal is emitted by hand.
        emit debut->editingFinished();
        ASSERT_EQ(alerts.requests.size(), c.alert ? 1 : 0);
        if (c.alert) {
            EXPECT_TRUE(alerts.requests.first().informativeText.contains(QString::fromUtf8(c.text)))
                << qPrintable(alerts.requests.first().informativeText);
            EXPECT_EQ(debut->text(), QString::fromUtf8(c.text)) << "the text stays";
        }
    }
}

TEST_F(KLPaletteListeIndisControllerTest, SearchFieldsOfferThreeSearchTypesAndTheEventKindsItsSubMenus)
{
    palette->changeCriteresRecherche(1);
    auto *qualite = w().content->findChild<QLineEdit *>(QStringLiteral("xxQualitexx"));
    ASSERT_NE(qualite, nullptr);
    ASSERT_FALSE(qualite->actions().isEmpty());
    QMenu *menu = qualite->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("xxQualitexx"));
    // The menu is never opened on screen. Emitting aboutToShow lets it prepare its items and check
    // marks as a real opening would.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions().at(0)->isChecked());
    menu->actions().at(1)->trigger();
    EXPECT_EQ(palette->criteres().values().searchQualite.typeSearch, KLIndividusSearchType::Vide);
    // The check marks are brought up to date when the menu opens, so the signal has to be sent
    // again before they are read.
    emit menu->aboutToShow();
    EXPECT_FALSE(menu->actions().at(0)->isChecked());
    EXPECT_TRUE(menu->actions().at(1)->isChecked());

    palette->changeCriteresRecherche(3);
    auto *kind = w().content->findChild<QToolButton *>(QStringLiteral("popUpEvenementType"));
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(kind->menu(), nullptr);
    // Turns the menu into a list of texts, with " >" after those that have a submenu, so that two
    // openings can be compared as a whole.
    const auto titles = [kind] {
        QStringList list;
        for (QAction *action : kind->menu()->actions())
            list << action->text() + (action->menu() ? QStringLiteral(" >") : QString());
        return list;
    };
    emit kind->menu()->aboutToShow();
    const QStringList first = titles();
    emit kind->menu()->aboutToShow();
    // The menu is filled anew at each opening. Filling it without emptying it first would list
    // every entry twice here.
    EXPECT_EQ(titles(), first) << "built again the same at each opening";
    EXPECT_TRUE(first.join(QLatin1Char('|')).contains(QLatin1String(" >"))) << qPrintable(first.join('|'));
}

// In French the sex pop-up shows its longest item whole and the sort pop-up
// its choice, in a column of the usual width and in the narrowest palette
// the column allows (the sort pop-up then goes under the sex pop-up).
TEST_F(KLPaletteListeIndisControllerTest, TheSexPopUpShowsItsWholeItemsInFrench)
{
    KLScopedLanguage french(QStringLiteral("fr"));
    for (const int width : { 240, 190 }) {
        SCOPED_TRACE(width);
        // This test has its own window, column and palette: the fixture's palette was built in
        // English before the language changed.
        QWidget host;
        host.resize(400, 800);
        auto *view = new QWidget(&host);
        view->setGeometry(0, 0, width, 800);
        KLFakeColumn frenchColumn(view);
        auto *frenchPalette = new KLPaletteListeIndisController(nullptr, &familyDocument());
        frenchColumn.add(frenchPalette);
        host.show();
        frenchPalette->loadContenu();
        loaded(frenchPalette);
        const KLPaletteListeVeltorWidgets &shown = frenchPalette->widgets();
        // Delivers just the pending layout requests, so that the widths read below are final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QComboBox *sexe = shown.popUpSexe;
        ASSERT_GT(sexe->count(), 0);
        EXPECT_EQ(sexe->itemText(0), QStringLiteral("Tous sexes"));
        EXPECT_GE(sexe->width(), sexe->sizeHint().width());
        QComboBox *tri = shown.popUpChoixTri;
        QStyleOptionComboBox option;
        // Asks the style how wide a combo box must be to show this text with its frame and arrow.
        // The current choice is measured instead of the size hint, since the sort pop-up may be
        // narrower than its longest item.
        option.initFrom(tri);
        const QSize choice(
            tri->fontMetrics().horizontalAdvance(tri->currentText()), tri->fontMetrics().height());
        EXPECT_GE(
            tri->width(), tri->style()->sizeFromContents(QStyle::CT_ComboBox, &option, choice, tri).width())
            << "the sort pop-up shows its choice whole";
        // The width was compared with the size hint above, so the hint itself must be shown to
        // cover the text, or that check would prove little.
        EXPECT_GE(
            sexe->sizeHint().width(), sexe->fontMetrics().horizontalAdvance(QStringLiteral("Tous sexes")));
        // Both inside the palette.
        for (QWidget *popUp : { static_cast<QWidget *>(sexe), static_cast<QWidget *>(tri) })
            EXPECT_LE(popUp->mapTo(view, QPoint(popUp->width(), 0)).x(), width);
        // The palette is ended and deleted before the column and the window leave the scope, and
        // the worker is waited for before the next width begins.
        frenchPalette->invalidate();
        delete frenchPalette;
        familyDocument().queue()->waitForDone();
    }
}

// A column narrowed after the palette is shown puts the sort pop-up on a
// line of its own and gives that line its height: the sex pop-up, the
// clearing button and the sort pop-up keep their heights, apart, above the
// criterion pop-up.
TEST_F(KLPaletteListeIndisControllerTest, NarrowingTheColumnPutsTheSortPopUpUnderTheOthersWithoutOverlap)
{
    KLScopedLanguage french(QStringLiteral("fr"));
    QWidget host;
    host.resize(260, 640);
    auto *view = new QWidget(&host);
    view->setGeometry(0, 0, 260, 640);
    KLFakeColumn frenchColumn(view);
    // Declared after the column and the window, so it is destroyed before them if an assertion
    // ends the test early.
    auto frenchPalette = std::make_unique<KLPaletteListeIndisController>(nullptr, &familyDocument());
    frenchColumn.add(frenchPalette.get());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    frenchPalette->loadContenu();
    loaded(frenchPalette.get());
    // Through the events panel and back, as a user looking around does.
    frenchPalette->changeCriteresRecherche(3);
    frenchPalette->changeCriteresRecherche(0);
    QApplication::processEvents();
    // The view isn't managed by a layout, so narrowing the window doesn't narrow it. Its geometry
    // is set by hand and the column is then laid out again.
    host.resize(190, 640);
    view->setGeometry(0, 0, 190, 640);
    frenchColumn.layOut(false);
    QApplication::processEvents();
    const KLPaletteListeVeltorWidgets &shown = frenchPalette->widgets();
    // Converts a control's position to the coordinates of the column's view, so that controls with
    // different parents can be compared.
    const auto frame
        = [view](QWidget *widget) { return QRect(widget->mapTo(view, QPoint()), widget->size()); };
    const QRect sexe = frame(shown.popUpSexe);
    const QRect button = frame(shown.boutonRazCriteres);
    const QRect tri = frame(shown.popUpChoixTri);
    const QRect critere = frame(shown.popUpChoixCritere);
    // When space runs out, a layout can squeeze controls instead of overlapping them, so the
    // heights are checked as well as the positions.
    for (QWidget *control : { static_cast<QWidget *>(shown.popUpSexe),
             static_cast<QWidget *>(shown.popUpChoixTri), static_cast<QWidget *>(shown.popUpChoixCritere) })
        EXPECT_GE(control->height(), control->sizeHint().height()) << control->metaObject()->className();
    EXPECT_FALSE(sexe.intersects(button));
    EXPECT_GE(tri.top(), std::max(sexe.bottom(), button.bottom())) << "the sort pop-up is under the others";
    EXPECT_GE(critere.top(), tri.bottom()) << "the criterion pop-up is under the sort pop-up";
    frenchPalette->invalidate();
    familyDocument().queue()->waitForDone();
}

} // namespace

namespace
{

// The check box beside each note's search field says what it asks: a
// private note, with a tool tip, in both languages.
TEST_F(KLPaletteListeIndisControllerTest, ThePrivateNoteCheckBoxesSayWhatTheyAsk)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // The texts are set when the palette is built, so each language gets a palette of its own.
        // It is never shown or loaded, as only its labels are read.
        KLPaletteListeIndisController shownPalette(nullptr, &familyDocument());
        for (const KLIndividusSearchField kind : { KLIndividusSearchField::NoteIndi,
                 KLIndividusSearchField::NoteUnion, KLIndividusSearchField::NoteEvenement }) {
            // The field's object name is the menu title of its search kind, so the same function
            // that names the field also finds it.
            auto *field = shownPalette.widgets().content->findChild<QLineEdit *>(
                KLIndividusCriteres::menuTitleForSearchField(kind));
            ASSERT_NE(field, nullptr) << int(kind);
            // Only direct children of the field's parent are taken, so a box nested deeper isn't
            // counted as this note's own.
            const QList<QCheckBox *> boxes
                = field->parentWidget()->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly);
            ASSERT_EQ(boxes.size(), 1) << int(kind);
            EXPECT_EQ(boxes.first()->text(),
                KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTESINDIVIDU_NOTE_PRIVEE")));
            EXPECT_FALSE(boxes.first()->text().startsWith(QStringLiteral("xxx")));
            EXPECT_FALSE(boxes.first()->toolTip().isEmpty());
        }
        shownPalette.invalidate();
    }
}

} // namespace
