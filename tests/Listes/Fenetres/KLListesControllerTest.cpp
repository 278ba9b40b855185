/*
 * Drives a list window from outside and checks what a user would see: rows, title, selection,
 * overlay, frame, alerts and saved presets. Most tests seed persons, open a window, put a signal
 * spy on resultatsAffiches, cause a change, wait for that signal and then read the model or the
 * state. The spy has to exist before the action that starts the search, since it records nothing
 * emitted earlier. Windows made by the fixture are tracked there and destroyed before the base
 * fixture is torn down; alerts go to a scripted service that supplies the answers.
 */
#include "Listes/Fenetres/KLListesController.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Requetes/KLRequete.h"
#include "Listes/Fenetres/KLListesModel.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePresets.h"
#include "Listes/KLRequeteListesPositions.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Listes/Modele/KLListeFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLScriptedServices.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <optional>

namespace
{

// Expected texts come from the same string table the windows use, so the checks compare keys
// rather than the wording of one language.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The application database, where the windows' positions are kept, for one test.
struct PositionsDatabase {
    // The support object is installed process-wide for the life of this struct. TearDown() runs
    // after the test body's locals are gone, so a test that declares one closes its windows itself
    // before the body ends.
    explicit PositionsDatabase(const QString &path)
        : support(path)
    {
        // The pointer handed over is the address of a member, valid just as long as this object.
        KLAppController::setAppSupport(&support);
    }
    // A destructor's body runs before the members are destroyed, so the global pointer is
    // withdrawn while the support object still exists.
    ~PositionsDatabase() { KLAppController::setAppSupport(nullptr); }
    KLAppSupport support;
};

// Fixture that makes list windows over the base fixture's document, posts database notices to them
// and reads rows and selection by record identifier rather than by row number.
class KLListesControllerTest : public KLListeFixture
{
protected:
    void TearDown() override
    {
        // A QPointer reads null once its controller has been destroyed, so windows that are
        // already gone are skipped by the test and deleting the null pointer does nothing.
        for (KLListesController *controller : controllers) {
            if (controller && !controller->isClosed())
                controller->close();
            delete controller;
        }
        // The controllers are deleted by now; clearing drops the null pointers left in the list.
        controllers.clear();
        // The user's presets live in the process's data folder.
        for (const QUrl &preset : KLListePresets::urlsPresetsUtilisateur(1))
            QFile::remove(preset.toLocalFile());
        // Comes last because the controllers were created with a pointer to the base fixture's
        // document.
        KLListeFixture::TearDown();
    }

    // The individuals list of the document, grouped by surname by the
    // kind's first built-in preset, not yet shown.
    KLListesController *fenetre()
    {
        KLListesController *controller = KLListesController::create(
            &doc(), KLListe::create<KLListeIndividus>(&doc(), 0), KLListePresets::urlPremierPresetIntegre(1));
        // Registering the controller here is what gets it closed and deleted in TearDown(), even
        // when an assertion ends the test early.
        controllers.append(controller);
        return controller;
    }
    // Shown, after its first search.
    KLListesController *ouverte()
    {
        KLListesController *controller = fenetre();
        // Set between creation and showWindow(), which starts the first search, so its signal
        // cannot be missed.
        QSignalSpy shown(controller, &KLListesController::resultatsAffiches);
        controller->showWindow();
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns one. After a timeout the test goes on and reports its
        // own failures too.
        EXPECT_TRUE(shown.wait(10000));
        return controller;
    }
    // An empty map makes a notice that names no document, which a window takes as concerning its
    // own.
    void changement(const QVariantMap &userInfo)
    {
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, &doc(), userInfo);
    }
    QVariantMap notreDocument() { return { { QStringLiteral("KLDOCUMENT_URL"), doc().fileURL() } }; }
    // Surname rows count as rows: with Jean and Paul under Martin, the surname is row 0, Jean row
    // 1 and Paul row 2.
    static int rowOf(KLListesController *c, qint64 codeID)
    {
        return int(c->model()->lignes().indexOfRecord(codeID));
    }
    // Gives 0 when nothing is selected, so a lost selection shows up as a mismatch with the
    // expected identifier.
    static qint64 selectedCodeID(KLListesController *c)
    {
        const QModelIndexList rows = c->layout().tableViewResultats->selectionModel()->selectedRows();
        return rows.isEmpty() ? 0 : c->model()->codeIdAt(rows.first().row());
    }
    // The Rows flag matters: selectedRows(), used by selectedCodeID(), returns a row only when its
    // selection covers every column.
    static void select(KLListesController *c, qint64 codeID)
    {
        const QModelIndex index = c->model()->index(rowOf(c, codeID), 0);
        c->layout().tableViewResultats->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Keeps the alerts raised in requests and replies with the answer set beforehand. GoogleTest
    // builds a new fixture object for each test, so no answer or request carries over.
    KLScriptedAlertService alerts;
    // Weak pointers, as a window may be destroyed before the test ends.
    QList<QPointer<KLListesController>> controllers;
};

// The waiting overlay stands in the middle of the list window, and follows
// it when the window is resized or moved while the search runs.
TEST_F(KLListesControllerTest, TheOverlayStaysCentredInsideTheListWindow)
{
    personne(nom(QStringLiteral("Martin")), QStringLiteral("Jean"), 1, QStringLiteral("1873"));
    KLListesController *c = fenetre();
    // Set before showing, so the overlay is first placed against a known rectangle.
    c->window()->setGeometry(100, 100, 700, 500);
    c->showWindow();
    KLHudAttenteWinController *hud = c->panelSpinningHUD();
    ASSERT_NE(hud, nullptr);
    const auto centred = [&] {
        const QRect window = c->window()->frameGeometry();
        const QRect overlay = hud->window()->frameGeometry();
        // QRect::center() works in whole pixels: a span from 100 to 799 gives 449, not 449.5. Two
        // centred frames may therefore differ by one pixel on each axis, which adds up to the 2
        // allowed here.
        return window.contains(overlay) && (overlay.center() - window.center()).manhattanLength() <= 2;
    };
    // Checked without waiting, so the overlay must be in place as soon as showWindow() returns.
    EXPECT_TRUE(centred());
    c->window()->setGeometry(40, 60, 900, 640);
    // Polled, because the overlay follows the window through events that need the event loop to
    // run.
    EXPECT_TRUE(klWaitFor(centred)) << "after a resize";
    c->window()->move(300, 200);
    EXPECT_TRUE(klWaitFor(centred)) << "after a move";
}

// The search runs on the document's worker under the overlay, from its
// fade-in on; the window shows once it has ended.
TEST_F(KLListesControllerTest, TheSearchStartsWithTheOverlayAndTheWindowShowsItsResults)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), 1, QStringLiteral("1873"));
    KLListesController *c = fenetre();
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    c->showWindow();

    // Behind the overlay: the search under way, the window still invisible.
    ASSERT_NE(c->panelSpinningHUD(), nullptr);
    EXPECT_EQ(c->panelSpinningHUD()->userInfo().value(QStringLiteral("filtresHaveChanged")), QVariant(true));
    EXPECT_TRUE(c->liste()->isRechercheEnCours());
    EXPECT_EQ(c->window()->windowOpacity(), 0.0);

    // wait() looks for a new emission and would time out on one that has already been counted,
    // hence the count first.
    ASSERT_TRUE(shown.count() > 0 || shown.wait(10000));
    // By the time the results are announced the overlay has been dropped and the window is fully
    // opaque.
    EXPECT_EQ(c->panelSpinningHUD(), nullptr);
    EXPECT_EQ(c->window()->windowOpacity(), 1.0);
    EXPECT_TRUE(c->etat().doRecherche());
    // The surname row spans the row, above its person.
    const KLListeLignes &lignes = c->model()->lignes();
    // One person gives two rows: the surname and the person beneath it.
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes.isGroupRow(0));
    EXPECT_TRUE(c->layout().tableViewResultats->isFirstColumnSpanned(0, QModelIndex()));
    EXPECT_FALSE(c->layout().tableViewResultats->isFirstColumnSpanned(1, QModelIndex()));
    // Compared in capitals, so the check does not depend on the case in which the surname is
    // displayed.
    EXPECT_EQ(c->model()->index(0, 0).data().toString().toUpper(), QStringLiteral("MARTIN"));
    EXPECT_FALSE(c->model()->flags(c->model()->index(0, 0)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(c->layout().tableViewResultats->uniformRowHeights());
    // Rows leave room over a bold line of the list's font, accents included.
    QFont gras = c->layout().tableViewResultats->font();
    gras.setBold(true);
    // Row 1 is the person. A height strictly above the bold font's height plus 1 leaves at least
    // two spare pixels.
    EXPECT_GT(c->layout().tableViewResultats->visualRect(c->model()->index(1, 0)).height(),
        QFontMetrics(gras).height() + 1);
}

// Opens one window for each count over the same growing document and compares the whole title,
// document and preset names included.
TEST_F(KLListesControllerTest, TitleCountsNoneOneAndTwentyFiveElements)
{
    const QString nomListe = KLListePresets::nomPreset(1, KLListePresets::urlPremierPresetIntegre(1));
    const QString prefix = doc().displayName() + QStringLiteral(" - ") + nomListe;
    const qint64 martin = nom(QStringLiteral("Martin"));
    struct Case {
        int personnes;
        QString compte;
    };
    // None, one and several each use a different text, and with no element the text stands without
    // a number.
    const Case cases[] = {
        { 0, loc("KLLOC_LISTES_AUCUN_ELEMENT") },
        { 1, QStringLiteral("1 ") + loc("KLLOC_LISTES_ELEMENT") },
        { 25, QStringLiteral("25 ") + loc("KLLOC_LISTES_ELEMENTS") },
    };
    // Persons added so far over all cases. The loop below adds just the difference, so the steps
    // are none, then 1, then 24 more to reach 25. The third argument alternates between 1 and 2.
    int faites = 0;
    for (const Case &cas : cases) {
        for (; faites < cas.personnes; ++faites)
            personne(martin, QStringLiteral("P%1").arg(faites), 1 + faites % 2);
        KLListesController *c = ouverte();
        // The number is that of the persons, not of the rows: 25 persons under one surname make 26
        // rows but the title says 25.
        EXPECT_EQ(c->window()->windowTitle(), QStringLiteral("%1 (%2)").arg(prefix, cas.compte));
        // No row: the text in place of the table.
        EXPECT_EQ(c->layout().resultats->currentWidget() == c->layout().txtNoResultat, cas.personnes == 0);
        c->close();
    }
}

TEST_F(KLListesControllerTest, ChangesOfItsOwnUnlockedDocumentSearchAgainOnceAndKeepTheSelection)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 jean = personne(martin, QStringLiteral("Jean"), 1);
    const qint64 paul = personne(martin, QStringLiteral("Paul"), 1);
    KLListesController *c = ouverte();
    select(c, paul);
    // Created after the first search has ended, so the counts below cover only searches caused by
    // the notices.
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);

    // Another document's notice, or one under the update lock: nothing.
    changement(
        { { QStringLiteral("KLDOCUMENT_URL"), QUrl::fromLocalFile(QStringLiteral("/ailleurs.kmw")) } });
    // The lock is held just around the notice, which must be dropped and not kept for later: the
    // wait below begins after the lock is released.
    doc().setLockMaj(true);
    changement(notreDocument());
    doc().setLockMaj(false);
    // A false result here is the success: the full 800 ms pass without new results.
    EXPECT_FALSE(shown.wait(800));
    EXPECT_FALSE(c->liste()->isRechercheEnCours());

    // A new person above Paul, then a burst of notices: one search, Paul still selected.
    const qint64 albert = personne(martin, QStringLiteral("Albert"), 1);
    changement(notreDocument());
    changement(notreDocument());
    // A notice without a document URL counts as the window's own, so it joins the burst.
    changement({});
    ASSERT_TRUE(shown.wait(10000));
    // Goes on listening after the first result, to catch a second search that the burst might have
    // left behind.
    EXPECT_FALSE(shown.wait(800));
    EXPECT_EQ(shown.count(), 1);
    // The surname row is left out of recordIds(). Paul moves from row 2 to row 3 when Albert comes
    // in above, so keeping the selection on him means finding him again by identifier, not by row
    // number.
    EXPECT_EQ(c->model()->lignes().recordIds(), (QList<qint64> { albert, jean, paul }));
    EXPECT_EQ(selectedCodeID(c), paul);
    // Its notice gives no overlay.
    EXPECT_EQ(c->panelSpinningHUD(), nullptr);
}

TEST_F(KLListesControllerTest, AHiddenWindowSearchesOnlyWhenShownAgain)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), 1);
    KLListesController *c = ouverte();
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    // Hidden, not closed: the controller lives on and still receives notices.
    c->window()->hide();
    personne(martin, QStringLiteral("Paul"), 1);
    changement(notreDocument());
    EXPECT_FALSE(shown.wait(800));
    // The notice was not lost: it left the list marked as stale, which is what starts the search
    // when the window is shown again.
    EXPECT_TRUE(c->etat().isPerimee());
    c->window()->show();
    ASSERT_TRUE(shown.wait(10000));
    // Both persons are there, so the search made on showing has picked up the one added while the
    // window was hidden.
    EXPECT_EQ(c->model()->lignes().recordIds().size(), 2);
}

TEST_F(KLListesControllerTest, ASortChangeDuringTheFirstSearchIsIgnoredLaterOneMarksModified)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 jean = personne(martin, QStringLiteral("Jean"), 1, QStringLiteral("1880"));
    const qint64 paul = personne(martin, QStringLiteral("Paul"), 1, QStringLiteral("1870"));
    KLListesController *c = ouverte();
    // Opening the window and running its first search must not count as a change made by the user.
    EXPECT_FALSE(c->isModifSinceLastSave());
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    // The column is named by its type number written as text, and false asks for descending order:
    // Jean, born in 1880, comes before Paul, born in 1870, where ascending dates would put Paul
    // first.
    c->model()->setSortDescriptors({ { QString::number(KLListeIndividu::kDateNaissance), false } });
    // The mark is set at once, without waiting for the sorted results.
    EXPECT_TRUE(c->isModifSinceLastSave());
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(c->model()->lignes().recordIds(), (QList<qint64> { jean, paul }));
}

TEST_F(KLListesControllerTest, AFilterChoiceConfirmedInTheSheetSearchesAgainWithItsSettingAndMarksModified)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 anne = personne(martin, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    KLListesController *c = ouverte();
    ASSERT_EQ(c->model()->lignes().recordIds().size(), 2);
    // Found by object name inside the window, before the sheet is shown, so the filter's controls
    // already exist by then.
    auto *sexe = c->window()->findChild<QComboBox *>(QStringLiteral("popFiltreSexe"));
    ASSERT_NE(sexe, nullptr);
    EXPECT_EQ(sexe->currentIndex(), 0);
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    c->showSheetPickOptionsFiltre();
    sexe->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which QComboBox keeps for choices made by the
    // user, so the test emits it to play that part.
    emit sexe->activated(2);
    // The preferences take the new value on the choice itself; confirming the sheet then marks the
    // list modified and starts the search.
    EXPECT_EQ(c->mListePref()->filtreSexe(), 2);
    c->okSheetPickOptionsFiltre();
    EXPECT_TRUE(c->isModifSinceLastSave());
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(c->model()->lignes().recordIds(), QList<qint64> { anne });
}

TEST_F(KLListesControllerTest, TheResultsModelPassesTheItemModelChecks)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 durand = nom(QStringLiteral("Durand"));
    personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin, QStringLiteral("1873"));
    personne(durand, QStringLiteral("Anne"), KLIndividu::kSexeFeminin, QStringLiteral("1881"));
    KLListesController *c = ouverte();
    // In Fatal mode the first inconsistency aborts the test program. The tester stays attached
    // while the second search replaces the rows, which checks the signals sent during the refresh
    // as well as the resting state.
    QAbstractItemModelTester tester(c->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    changement(notreDocument());
    ASSERT_TRUE(shown.wait(10000));
    // Two surnames with one person each: four rows.
    EXPECT_EQ(c->model()->rowCount(), 4);
}

TEST_F(KLListesControllerTest, AnUnsortableColumnSaysSoMovingAColumnMarksModifiedResizingDoesNot)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    KLListesController *c = ouverte();
    QHeaderView *header = c->layout().tableViewResultats->header();
    // The move at the end of the test swaps the first two sections, so there must be at least two.
    ASSERT_GE(header->count(), 2);
    // Collects the warnings raised from here on in a list the test can read, with no dialog to
    // dismiss.
    KLScriptedWarningPresenter warnings;
    int sortable = -1;
    int unsortable = -1;
    const QList<int> types = c->model()->colonnes();
    // The conditional expression is itself the target of the assignment: each section number is
    // written either to sortable or to unsortable. Both end up holding the last section of their
    // kind, or -1 if there is none.
    for (int section = 0; section < types.size(); ++section)
        (c->liste()->canDoTriOnTableColumn(types.at(section)) ? sortable : unsortable) = section;
    ASSERT_GE(sortable, 0);
    // Emitted directly, which stands in for a click without working out where the section lies on
    // screen.
    emit header->sectionClicked(sortable);
    EXPECT_TRUE(warnings.warnings.isEmpty());
    // The preset may have no column that refuses sorting, in which case there is no message to
    // check.
    if (unsortable >= 0) {
        emit header->sectionClicked(unsortable);
        ASSERT_EQ(warnings.warnings.size(), 1);
        EXPECT_EQ(warnings.warnings.first().title, loc("KLLOC_LISTES_MSG_COLONNE_NON_TRIABLE"));
    }

    // Clicking a sortable header may already have marked the list, so the flag is cleared before
    // the two header changes are told apart.
    c->setModifSinceLastSave(false);
    header->resizeSection(0, header->sectionSize(0) + 30);
    EXPECT_FALSE(c->isModifSinceLastSave());
    // moveSection() takes visual positions: the first column goes to the second place.
    header->moveSection(0, 1);
    EXPECT_TRUE(c->isModifSinceLastSave());
}

TEST_F(KLListesControllerTest, TheWindowPositionIsStoredPerPresetOnlyAfterTheFirstSearch)
{
    PositionsDatabase positions(root.filePath(QStringLiteral("internalDb.sqlite")));
    KLAppSupport &support = positions.support;
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    // The path of the preset is the key under which a window's frame is stored.
    const QString chemin = KLListePreferences::cheminForUrl(KLListePresets::urlPremierPresetIntegre(1));

    KLListesController *c = fenetre();
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    c->showWindow();
    // No person has been seeded: an empty result still ends the search and emits the signal.
    ASSERT_TRUE(shown.wait(10000));
    // Leaves time for a delayed save to happen, so that finding no stored position afterwards
    // means that opening the window wrote none.
    QTest::qWait(400);
    EXPECT_FALSE(KLRequeteListesPositions::position(support.connexionAppBase(), chemin).has_value());
    c->window()->move(c->window()->pos() + QPoint(40, 30));
    c->window()->resize(700, 500);
    // The position need not be written during the move itself, so the database is polled for up to
    // 3 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        KLRequeteListesPositions::position(support.connexionAppBase(), chemin).has_value(), 3000);
    // Closed before the next window of the preset is created, so that one starts from the stored
    // frame alone.
    c->close();

    // The next window of the preset opens with that frame.
    KLListesController *again = fenetre();
    QSignalSpy shownAgain(again, &KLListesController::resultatsAffiches);
    again->showWindow();
    ASSERT_TRUE(shownAgain.wait(10000));
    EXPECT_EQ(again->window()->size(), QSize(700, 500));
    again->close();
}

TEST_F(KLListesControllerTest, AStoredFrameOutsideTheScreenOpensInsideItsAvailableArea)
{
    PositionsDatabase positions(root.filePath(QStringLiteral("internalDb.sqlite")));
    KLAppSupport &support = positions.support;
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    const QString chemin = KLListePreferences::cheminForUrl(KLListePresets::urlPremierPresetIntegre(1));
    // The available area leaves out what the desktop reserves, such as a task bar, and its origin
    // need not be 0,0, so the frames below are all built relative to it.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    // Frames kept from a larger screen, or one above this one: above the top
    // edge, left of the screen, and larger than it.
    const QRect stored[] = {
        { available.left() + 40, available.top() - 120, 600, 400 },
        { available.left() - 500, available.top() + 50, 600, 400 },
        { available.left() + 200, available.top() - 50, available.width() + 300, available.height() + 200 },
    };
    for (const QRect &frame : stored) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4")
                         .arg(frame.x())
                         .arg(frame.y())
                         .arg(frame.width())
                         .arg(frame.height())
                         .toStdString());
        // A widget that is never shown serves to produce the stored value: saveGeometry() writes
        // Qt's own binary format, turned into Base64 to be kept as text.
        QWidget elsewhere;
        elsewhere.setGeometry(frame);
        // Stored before the window is created, under the path of the preset it will open with.
        ASSERT_TRUE(KLRequeteListesPositions::savePosition(
            support.connexionAppBase(), chemin, QString::fromLatin1(elsewhere.saveGeometry().toBase64())));
        KLListesController *c = fenetre();
        QSignalSpy shown(c, &KLListesController::resultatsAffiches);
        c->showWindow();
        ASSERT_TRUE(shown.wait(10000));
        // The third frame is 300 wider and 200 taller than the area: on 1920x1080 it asks for
        // 2220x1280. Moving it would not be enough, it has to shrink as well. frameGeometry()
        // includes the title bar, unlike geometry().
        EXPECT_TRUE(available.contains(c->window()->frameGeometry())) << "the title bar and every edge show";
        // Fitting the screen must not squeeze the window below the width its content needs.
        EXPECT_GE(c->window()->width(), c->window()->minimumSizeHint().width());
        c->close();
    }
}

TEST_F(KLListesControllerTest, SaveProposalCancelKeepsDontSaveClosesSaveWritesAUserPreset)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), 1);

    // Unmodified: closes without asking.
    KLListesController *c = ouverte();
    c->window()->close();
    EXPECT_TRUE(c->isClosed());
    EXPECT_TRUE(alerts.requests.isEmpty());

    // Cancel: the window stays.
    c = ouverte();
    c->setModifSinceLastSave(true);
    // The answer is set before closing, since the question may come up while close() is running.
    // Other is the Cancel button.
    alerts.answer(KLAlertButton::Other);
    c->window()->close();
    // Runs the event loop for a moment, so that a close put off until later would show up in the
    // checks below.
    QTest::qWait(50);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, loc("KLLOC_LISTE_ENREGISTREMENT"));
    EXPECT_FALSE(c->isClosed());
    EXPECT_TRUE(c->window()->isVisible());

    // Don't save: closes, nothing written.
    alerts.requests.clear();
    // Alternate is the refusal to save: the same window, kept open by the cancel, now closes.
    alerts.answer(KLAlertButton::Alternate);
    c->window()->close();
    QTRY_VERIFY_WITH_TIMEOUT(c->isClosed(), 2000);
    EXPECT_TRUE(KLListePresets::urlsPresetsUtilisateur(1).isEmpty());

    // Save over the built-in preset: the user's preset of the same name.
    c = ouverte();
    c->setModifSinceLastSave(true);
    alerts.answer(KLAlertButton::Default);
    // The other way out, where the document asks the list to leave. The call returns true, and the
    // window may close only later, so the next line polls.
    EXPECT_TRUE(c->cancelLeaveListe());
    QTRY_VERIFY_WITH_TIMEOUT(c->isClosed(), 2000);
    const QList<QUrl> user = KLListePresets::urlsPresetsUtilisateur(1);
    ASSERT_EQ(user.size(), 1);
    // File names are compared, not full paths: the copy has the built-in preset's name but is
    // listed among the user's presets.
    EXPECT_EQ(QFileInfo(user.first().toLocalFile()).fileName(),
        QFileInfo(KLListePreferences::cheminForUrl(KLListePresets::urlPremierPresetIntegre(1))).fileName());
}

TEST_F(KLListesControllerTest, ASaveThatFailsAtTheCloseQuestionKeepsTheWindowOpenAndModified)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const QString nomFichier
        = QFileInfo(KLListePreferences::cheminForUrl(KLListePresets::urlPremierPresetIntegre(1))).fileName();
    // The two ways of leaving a modified list, each run through the same failure and the same
    // later success.
    struct Case {
        const char *quitter;
        std::function<void(KLListesController *)> demander;
    };
    const Case cases[] = {
        { "closing the window", [](KLListesController *c) { c->window()->close(); } },
        { "the document asking it to leave",
            [](KLListesController *c) { EXPECT_TRUE(c->cancelLeaveListe()); } },
    };
    for (const Case &cas : cases) {
        SCOPED_TRACE(cas.quitter);
        KLListesController *c = ouverte();
        // A setting that differs from the default 0, so that a reload of the preferences after the
        // failed save would be noticed.
        c->mListePref()->setFiltreSexe(2);
        c->setModifSinceLastSave(true);
        // Stands in the way of writing this preset's file until removePresetBlocks() is called.
        blockUserPreset(1, nomFichier);

        // Save answered, nothing written: an alert, and the window stays as it was.
        alerts.requests.clear();
        alerts.answer(KLAlertButton::Default);
        cas.demander(c);
        // The question first, then the warning that the save failed.
        ASSERT_EQ(alerts.requests.size(), 2);
        EXPECT_EQ(alerts.requests.at(0).messageText, loc("KLLOC_LISTE_ENREGISTREMENT"));
        EXPECT_EQ(alerts.requests.at(1).style, KLAlertRequest::Style::Warning);
        EXPECT_EQ(alerts.requests.at(1).messageText, loc("KLLOC_LISTES_ERREUR_ENREGISTREMENT"));
        // Whatever the close had queued has run.
        bool traite = false;
        // The controller is the timer's context: if it were destroyed, the timer would not fire
        // and the wait below would fail.
        QTimer::singleShot(0, c, [&traite] { traite = true; });
        ASSERT_TRUE(klWaitFor([&traite] { return traite; }));
        EXPECT_FALSE(c->isClosed());
        EXPECT_TRUE(c->window()->isVisible());
        EXPECT_TRUE(c->isModifSinceLastSave());
        EXPECT_EQ(c->mListePref()->filtreSexe(), 2);

        // Leaving asks again, and once the save succeeds the window closes.
        removePresetBlocks();
        alerts.requests.clear();
        alerts.answer(KLAlertButton::Default);
        cas.demander(c);
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, loc("KLLOC_LISTE_ENREGISTREMENT"));
        ASSERT_TRUE(klWaitFor([c] { return c->isClosed(); }));
        ASSERT_EQ(KLListePresets::urlsPresetsUtilisateur(1).size(), 1);
        // Removes the preset just written, so the next case also starts with no user preset.
        QFile::remove(KLListePresets::urlsPresetsUtilisateur(1).first().toLocalFile());
    }
}

TEST_F(KLListesControllerTest, DoubleClickOnAPersonMakesItTheCentrePersonNotOnAGroupRow)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    personne(martin, QStringLiteral("Jean"), 1);
    const qint64 paul = personne(martin, QStringLiteral("Paul"), 1);
    KLListesController *c = ouverte();
    QTreeView *view = c->layout().tableViewResultats;
    // Gives the rows room to be visible, as the clicks below aim at their centres.
    c->window()->resize(900, 600);

    // visualRect() is in viewport coordinates, so the events go to the viewport and not to the
    // view. Row 0 is the surname row.
    QTest::mouseDClick(
        view->viewport(), Qt::LeftButton, {}, view->visualRect(c->model()->index(0, 0)).center());
    // The centre person is still unset, as 0 means nobody.
    EXPECT_EQ(doc().navigation()->indiCentralCodeID(), 0);

    const QModelIndex row = c->model()->index(rowOf(c, paul), 0);
    // QAbstractItemView treats a double click on an index other than the last one pressed as a
    // simple press, so a click on the same row comes first.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    EXPECT_EQ(doc().navigation()->indiCentralCodeID(), paul);
}

// Identifiers alone decide the kind of target: the three records below sit in different tables and
// the lookup is given nothing but the number.
TEST_F(KLListesControllerTest, DoubleClickTargetIsAPersonEventOrUnion)
{
    const qint64 jean = personne(0, QStringLiteral("Jean"), 1);
    const qint64 anne = personne(0, QStringLiteral("Anne"), 2);
    // QString::arg() replaces each occurrence of the lowest marker, so the first call puts Jean in
    // both statements and the second puts Anne in the union.
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (8000, %1, 1);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (9000, %1, %2, 1);")
             .arg(jean)
             .arg(anne));
    KLRequete requete(&doc());
    // Turns the absence of a target into -1, so that both outcomes can be compared as numbers.
    const auto type = [&](qint64 id) {
        const auto cible = KLListesEtat::cibleDoubleClic(requete, id);
        return cible ? cible->typeObjet() : -1;
    };
    EXPECT_EQ(type(jean), KLNavigationItem::kTypeIndividu);
    EXPECT_EQ(type(8000), KLNavigationItem::kTypeEvenement);
    EXPECT_EQ(type(9000), KLNavigationItem::kTypeUnion);
    // Zero, a negative number and an identifier found in no table all give no target.
    EXPECT_EQ(type(0), -1);
    EXPECT_EQ(type(-3), -1);
    EXPECT_EQ(type(999999), -1);
}

TEST_F(KLListesControllerTest, TheDocumentOpensTheIndividualsListOverASet)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 jean = personne(martin, QStringLiteral("Jean"), 1);
    personne(martin, QStringLiteral("Paul"), 1);
    const qint64 rose = personne(martin, QStringLiteral("Rose"), 2);
    KLListesController::Maker maker;
    // Lets the document open its lists through this maker; declared after the maker, it is
    // destroyed first.
    KLInstalledWindowMaker<KLListesWindowMaker> installed(&maker);

    doc().showListeIndividus(QUrl(), { rose, jean });
    ASSERT_EQ(doc().controllerListe().size(), 1);
    KLListesController *c = nullptr;
    // The window was made by the document and not by fenetre(), so it is looked up among the open
    // controllers and is not in the fixture's own list.
    for (KLWindowController *open : KLWindowController::openControllers()) {
        if (auto *listes = qobject_cast<KLListesController *>(open))
            c = listes;
    }
    ASSERT_NE(c, nullptr);
    QSignalSpy shown(c, &KLListesController::resultatsAffiches);
    ASSERT_TRUE(shown.wait(10000));
    QList<qint64> ids = c->model()->lignes().recordIds();
    // The set was given as Rose then Jean; sorting both sides leaves the display order out of the
    // check. Paul, not in the set, must be missing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qint64> { jean, rose }));
    // The people filter is no pane of a list over a set.
    EXPECT_EQ(c->window()->findChild<QWidget *>(QStringLiteral("paneFiltre1")), nullptr);
    EXPECT_NE(c->window()->findChild<QWidget *>(QStringLiteral("paneFiltre4")), nullptr);

    // Closed by the user: the document forgets it.
    c->window()->close();
    QTRY_VERIFY_WITH_TIMEOUT(doc().controllerListe().isEmpty(), 2000);
}

// The lists of the other kinds open around the person the document gives,
// each with its kind's first built-in preset.
TEST_F(KLListesControllerTest, TheDocumentOpensTheListsOfEveryKind)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 jean = personne(martin, QStringLiteral("Jean"), 1, QStringLiteral("12 MAR 1850"));
    // Jean's birth date gave him a birth event; its identifier is read back to serve as the
    // expected row of the events list.
    const qint64 naissance
        = hand(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = %1").arg(jean))
              .value(0);
    const qint64 rose = personne(martin, QStringLiteral("Rose"), 2);
    const qint64 paul = personne(martin, QStringLiteral("Paul"), 1);
    const qint64 couple = mariage(jean, rose);
    // Makes Paul the child of the couple by writing his father, mother and parents' union
    // directly, which gives the family lists two generations.
    ASSERT_TRUE(doc().connection()->executeUpdate(
        QStringLiteral(
            "UPDATE Individus SET CodePere = ?, CodeMere = ?, CodeUnionParents = ? WHERE CodeID = ?"),
        { jean, rose, couple, paul }));
    doc().calculSosaWithDeCujusID(paul);
    // The calculation started from Paul must have ended before any list is opened.
    doc().WaitUntilCalculSosaFinish();
    KLListesController::Maker maker;
    struct Case {
        const char *name;
        qint64 centre;
        KLListeKind kind;
        int typeListe;
        // Left empty where the content depends on the day or is not checked; the window must still
        // open, search and have the right type.
        std::optional<QList<qint64>> records;
    };
    // From Paul, the ancestors are Jean, Rose and himself. From Jean, the descendants are himself
    // and Paul, without his wife Rose. The one event is Jean's birth, although the centre is Paul.
    const Case cases[] = {
        { "ancestors", paul, KLListeKind::Ascendance, 2, QList<qint64> { jean, rose, paul } },
        { "descendants", jean, KLListeKind::Descendance, 3, QList<qint64> { jean, paul } },
        { "events", paul, KLListeKind::Evenements, 4, QList<qint64> { naissance } },
        // Today's anniversaries: whatever the day, the window opens and searches.
        { "anniversaries", paul, KLListeKind::Anniversaire, 5, std::nullopt },
        { "unions", paul, KLListeKind::Unions, 6, QList<qint64> { couple } },
        { "quick", paul, KLListeKind::Eclair, 7, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Owned by this pass of the loop, so the window is destroyed before the next kind is
        // opened.
        std::unique_ptr<KLListesWindow> window = maker.make(doc(), c.kind, c.centre, QUrl());
        EXPECT_TRUE(alerts.requests.isEmpty());
        ASSERT_NE(window, nullptr);
        QPointer<KLListesController> opened;
        for (KLWindowController *open : KLWindowController::openControllers()) {
            // Skips lists that are already closed but still registered, so the one found is the
            // window just made.
            if (auto *listes = qobject_cast<KLListesController *>(open); listes && !listes->isClosed())
                opened = listes;
        }
        ASSERT_NE(opened, nullptr);
        QSignalSpy shown(opened.data(), &KLListesController::resultatsAffiches);
        window->show();
        ASSERT_TRUE(shown.wait(10000));
        EXPECT_EQ(opened->liste()->typeListe(), c.typeListe);
        if (c.records) {
            QList<qint64> ids = opened->model()->lignes().recordIds();
            std::sort(ids.begin(), ids.end());
            // std::unique() drops only neighbouring duplicates, hence the sort before it. What is
            // compared is which records appear, not their order or how often.
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
            QList<qint64> expected = *c.records;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(ids, expected);
        }
        opened->window()->close();
        // Closing may destroy the controller; the weak pointer then reads null and is tested
        // before isClosed() is called.
        QTRY_VERIFY_WITH_TIMEOUT(!opened || opened->isClosed(), 2000);
    }
}

} // namespace
