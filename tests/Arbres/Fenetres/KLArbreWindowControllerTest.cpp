// The tree window: its layout, the building of its tree behind the waiting
// overlay, its titles, its tree files (save, save as, reopen, refusals and
// failures) and the question asked before unsaved changes are lost.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace
{

// Alerts answered later, from the event loop, as the user answers them.
class KLLaterAlerts : public KLAlertService
{
public:
    // Members are built in declaration order, so requests and m_pending already exist when
    // setCurrent(this) makes this object the service that receives alerts. The service it replaces
    // is kept for the destructor.
    KLLaterAlerts()
        : m_previous(KLAlertService::setCurrent(this))
    {
    }
    // Puts the earlier service back, so the replacement lasts exactly as long as the object.
    // Completions still waiting are dropped without being called.
    ~KLLaterAlerts() override { KLAlertService::setCurrent(m_previous); }
    void openAlert(const KLAlertRequest &request, KLAlertCompletion completion) override
    {
        // Returns with the question still open: the completion is only queued, so the code that
        // asked goes on without an answer until answer() is called.
        requests << request;
        m_pending << std::move(completion);
    }
    void answer(KLAlertButton button)
    {
        // Without a waiting question this does nothing and reports nothing, so a test checks
        // requests.size() first to know that a question was really asked.
        if (m_pending.isEmpty())
            return;
        // Oldest question first. The completion leaves the list before it runs, so one that opens
        // a further alert appends to a list that no longer holds it.
        KLAlertCompletion completion = m_pending.takeFirst();
        if (completion)
            completion(button);
    }
    // Grows with each alert and is not shortened by answer(), so its size counts the questions
    // asked since the object was made, not those still open.
    QList<KLAlertRequest> requests;

private:
    QList<KLAlertCompletion> m_pending;
    KLAlertService *m_previous;
};

// Adds two readers to the fixture: one counts alerts by their text, the other turns a chart into
// strings so that two charts compare in a single EXPECT_EQ.
class KLArbreWindowControllerTest : public KLArbreWindowFixture
{
protected:
    static int alertsWith(const KLScriptedAlertService &service, const QString &message)
    {
        // Compares the whole message text, so alerts with another message do not disturb the
        // count.
        int count = 0;
        for (const KLAlertRequest &request : service.requests)
            count += request.messageText == message ? 1 : 0;
        return count;
    }
    // What every box shows: its id, its person and its frame.
    static QStringList boxes(const KLArbre &arbre)
    {
        QStringList out;
        for (const auto &box : arbre.arrCasesIndi()) {
            // A box with id 4 and person 12 at (10, 20), 80 wide and 40 high, gives "4 p12
            // 10.0,20.0 80.0x40.0"; a box without a person gives "p-1". One decimal absorbs
            // rounding noise, and the strings keep the chart's box order, so a changed order also
            // shows as a difference.
            const QRectF f = box->frame();
            out << QStringLiteral("%1 p%2 %3,%4 %5x%6")
                       .arg(box->caseID())
                       .arg(box->mainIndi() ? box->mainIndi()->codeID() : -1)
                       .arg(f.x(), 0, 'f', 1)
                       .arg(f.y(), 0, 'f', 1)
                       .arg(f.width(), 0, 'f', 1)
                       .arg(f.height(), 0, 'f', 1);
        }
        return out;
    }
};

TEST_F(KLArbreWindowControllerTest, LayoutHasTheToolbarAndThreePanes)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    KLSplitView *split = window->mainSplitView();
    // Fatal on purpose: the panes at indexes 0 to 2 are read just below.
    ASSERT_EQ(split->count(), 3);
    EXPECT_EQ(split->subview(0), window->vueListes());
    EXPECT_EQ(split->subview(1), window->scrollArbre());
    EXPECT_EQ(split->subview(2), window->vuePalettes());
    // The keys are pane indexes. The left pane may run from 200 to 400, the right one is held at
    // 220 because its minimum and maximum are equal, and the tree in the middle has a minimum of
    // 350 but no maximum.
    const QMap<int, int> minimums { { 0, 200 }, { 1, 350 }, { 2, 220 } };
    const QMap<int, int> maximums { { 0, 400 }, { 2, 220 } };
    EXPECT_EQ(split->minimumSizes(), minimums);
    EXPECT_EQ(split->maximumSizes(), maximums);
    // The palette set and the side panels hold the two columns; the
    // split view asks the window, which passes the questions on.
    ASSERT_TRUE(window->gestionPalettes());
    ASSERT_TRUE(window->sidePanels());
    EXPECT_EQ(split->delegate(), window);
    EXPECT_TRUE(window->btnLeftCollapse()->isChecked());
    EXPECT_TRUE(window->btnRightCollapse()->isChecked());

    // The zoom controls follow the tree's zoom and drive it.
    EXPECT_EQ(window->sliderZoom()->minimum(), 10);
    EXPECT_EQ(window->sliderZoom()->maximum(), 400);
    // Starts from a known zoom, so the steps below do not depend on the zoom the window opened
    // with. The slider counts in percent: a zoom of 1.0 is 100 on it.
    window->arbre()->centrageZoom()->scale_ZoomToActualSize();
    EXPECT_DOUBLE_EQ(window->currentZoom(), 1.0);
    EXPECT_EQ(window->sliderZoom()->value(), 100);
    EXPECT_EQ(window->labelZoom()->text(), QStringLiteral("100 %"));
    QTest::mouseClick(window->btnZoomPlus(), Qt::LeftButton);
    // One click takes 1.0 to 1.2, and the label follows with 120 %. The tolerance is there because
    // the zoom is a floating-point value.
    EXPECT_NEAR(window->currentZoom(), 1.2, 1e-6);
    EXPECT_EQ(window->labelZoom()->text(), QStringLiteral("120 %"));
    // Here the slider drives the tree: 50 percent becomes a zoom of 0.5, so its range of 10 to 400
    // stands for 0.1 to 4.0.
    window->sliderZoom()->setValue(50);
    EXPECT_NEAR(window->currentZoom(), 0.5, 1e-6);
    // The output-mode pop-up is there and changes nothing.
    EXPECT_TRUE(window->popModeSortie()->isVisibleTo(window->window()));
    // The zooming above did not move the counter either: looking at a tree closer is no change to
    // be saved.
    EXPECT_EQ(window->arbre()->undoer()->compteur(), 0);
}

// The opening itself succeeds and hands back a window; the alert and the close come later, from
// the event loop. That is why the window is checked twice, first present and then gone.
TEST_F(KLArbreWindowControllerTest, KindsWithoutTreeAlertAndCloseTheWindow)
{
    // The overlay field is what is expected right after the opening, before any event has run.
    struct Case {
        int type;
        qint64 ascendance;
        qint64 descendance;
        bool overlay;
    };
    // Kind 3 has a descendancy count: four generations put the overlay up first.
    for (const Case c : { Case { 3, 0, 2, false }, Case { 3, 0, 4, true }, Case { 19, 5, 5, false } }) {
        SCOPED_TRACE(c.type);
        // Emptied in each round, so that the count of 1 at the end belongs to this kind alone.
        alerts.requests.clear();
        // The window deletes itself when no tree can be built. A QPointer turns null at that
        // moment, which is what the wait below looks for; a plain pointer would dangle.
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openForDocument(
            familyDocument(), options(c.type, c.ascendance, c.descendance));
        ASSERT_TRUE(window);
        // Kept in a pointer of its own, because the window can no longer be asked for its overlay
        // once it is gone.
        QPointer<KLHudAttenteWinController> hud = window->waitingOverlay();
        EXPECT_EQ(bool(hud), c.overlay);
        EXPECT_TRUE(klWaitFor([&] { return !window; }, kWaitMs));
        EXPECT_FALSE(hud) << "the overlay goes with the window";
        EXPECT_EQ(alertsWith(alerts, text("KLLOC_ARBRE_ALERT_TYPE_SANS_ARBRE")), 1);
    }
}

TEST_F(KLArbreWindowControllerTest, FourGenerationsAreBuiltBehindTheWaitingOverlay)
{
    struct Case {
        int type;
        qint64 ascendance;
        qint64 descendance;
        bool overlay;
    };
    // The overlay goes by the generations asked for in both directions: 4 + 0 and 2 + 2 reach four
    // and show it, 3 + 0 stays below and does not.
    for (const Case c : { Case { 0, 4, 0, true }, Case { 6, 2, 2, true }, Case { 0, 3, 0, false } }) {
        // Packs the case into one number for the failure message: kind 6 with 2 and 2 reads 622.
        SCOPED_TRACE(c.type * 100 + c.ascendance * 10 + c.descendance);
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openForDocument(
            familyDocument(), options(c.type, c.ascendance, c.descendance));
        ASSERT_TRUE(window);
        // Nothing is built before the event loop turns.
        EXPECT_FALSE(window->arbre());
        // Taken now, while the overlay still shows its first text; both its texts and its
        // disappearance are followed through this pointer.
        QPointer<KLHudAttenteWinController> hud = window->waitingOverlay();
        EXPECT_EQ(bool(hud), c.overlay);
        if (hud) {
            EXPECT_EQ(hud->labelAttente()->text(), text("KLLOC_ARBRE_HUD_RECHERCHE"));
        }
        // The chart is null just after the opening, so it is tested before isLoaded() is called on
        // it.
        ASSERT_TRUE(klWaitFor([&] { return window->arbre() && window->arbre()->isLoaded(); }, kWaitMs));
        // Skipped when the case has no overlay, and also when the overlay is already gone by the
        // time the wait returns.
        if (hud) {
            EXPECT_EQ(hud->labelAttente()->text(), text("KLLOC_ARBRE_HUD_PLACEMENT"));
        }
        // The overlay fades out and goes.
        EXPECT_TRUE(klWaitFor([&] { return !hud && !window->waitingOverlay(); }, kWaitMs));
        EXPECT_FALSE(window->isBuilding());
        // The first box of generation 0 is selected.
        ASSERT_EQ(window->arbre()->selection()->selectedCases().size(), 1);
        // The selection holds pointers to the base box type, while generation() is read from a
        // person's box. The cast gives null for another sort of box, hence the check before use.
        auto *first
            = dynamic_cast<KLArbreCaseIndividuView *>(window->arbre()->selection()->selectedCases().first());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->generation(), 0);
        // The qualified name selects KLWindowController's own close, rather than one declared by
        // the tree window class.
        window->KLWindowController::close();
    }
}

TEST_F(KLArbreWindowControllerTest, EveryKindWithATreeClassBuildsWithItsTheme)
{
    for (const int type : { 0, 2, 6, 8, 12, 15, 17, 18 }) {
        SCOPED_TRACE(type);
        // The theme the new-tree chooser gives: a template or fan theme is
        // one format of a model.
        KLArbreInfo infos = options(type, 3, 2);
        // Without a model name the call lists the kind's themes; with one it lists the formats of
        // that model. An empty second list means that the theme is complete by itself, and it is
        // then loaded without a model.
        const QStringList themes = KLArbreTheme::themesDisponibles(type, std::nullopt);
        ASSERT_FALSE(themes.isEmpty());
        const QStringList formats = KLArbreTheme::themesDisponibles(type, themes.first());
        if (!formats.isEmpty())
            infos.loadTheme(KLArbreTheme::themeWithName(formats.first(), type, themes.first()));
        else
            infos.loadTheme(KLArbreTheme::themeWithName(themes.first(), type, std::nullopt));
        // Set after the theme is loaded, so that the kind of this round holds whatever the theme
        // brought into the options.
        infos.setTypeArbre(type);
        QPointer<KLArbreWindowController> window
            = KLArbreWindowController::openForDocument(familyDocument(), infos);
        // The window is tested first because a kind that builds nothing closes its window, and the
        // pointer is then null.
        ASSERT_TRUE(
            klWaitFor([&] { return window && window->arbre() && window->arbre()->isLoaded(); }, kWaitMs));
        EXPECT_FALSE(window->arbre()->arrCasesIndi().isEmpty());
        // Kind 0 counts generations upwards only, kind 6 in both directions, and the other kinds
        // of this list have neither count.
        EXPECT_EQ(window->hasNombreAscendance(), type == 0 || type == 6);
        EXPECT_EQ(window->hasNombreDescendance(), type == 6);
        // Saved and read back, it opens in a window of its own.
        const QString path = root.filePath(QStringLiteral("Type %1.kax").arg(type));
        // The answer is queued before the save, since the panel is asked for it during the call.
        chooser.answer(path);
        ASSERT_TRUE(window->enregistrer());
        QPointer<KLArbreWindowController> reopened = opened(path);
        ASSERT_TRUE(reopened);
        // Only the number of boxes is compared here; the test of a reopened tree file compares
        // ids, persons and frames.
        EXPECT_EQ(reopened->arbre()->arrCasesIndi().size(), window->arbre()->arrCasesIndi().size());
        // Closes the built window and the reopened one, so the next kind does not start with their
        // files on screen.
        closeTreeWindows();
    }
}

TEST_F(KLArbreWindowControllerTest, LateReportsOfTheBuildChangeNothingWithoutOverlay)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->waitingOverlay());
    // Calls the progress report by hand once the build is over. It must not bring an overlay back,
    // as nothing would be left to take it away.
    window->didCreateCases(100, 300);
    EXPECT_FALSE(window->waitingOverlay());
}

TEST_F(KLArbreWindowControllerTest, TitlesOfAFamilyTreeAndOfItsFile)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    const QString titre = window->arbre()->infos().nomArbrePourPremierEnregistrement();
    EXPECT_TRUE(titre.contains(QStringLiteral("P1"))) << qPrintable(titre);
    // Before the first save the title joins the family file's name and the tree's own title; from
    // the first save on it is the tree file's name without its extension.
    EXPECT_EQ(window->titre(), QFileInfo(familyDocument().packagePath()).fileName() + " - " + titre);
    // In a Qt window title "[*]" marks the place of the modified sign, which is shown only while
    // the window is marked as modified.
    EXPECT_EQ(window->window()->windowTitle(), window->titre() + "[*]");
    EXPECT_TRUE(window->hasNombreAscendance());
    EXPECT_FALSE(window->hasNombreDescendance());
    EXPECT_FALSE(window->themesDisponibles().isEmpty());

    // The first save proposes the tree's title and writes although nothing changed.
    const QString path = root.filePath(QStringLiteral("Premier.kax"));
    chooser.answer(path);
    ASSERT_TRUE(window->enregistrer());
    // Exactly one panel was opened, which makes the later count of 1 a proof that the second save
    // opened none.
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests.first().fileName, titre + ".kax");
    EXPECT_EQ(chooser.requests.first().title, text("KLLOC_ARBRE_SAVE_AS_TITLE"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(window->titre(), QStringLiteral("Premier"));
    EXPECT_EQ(window->filePath(), path);
    EXPECT_FALSE(window->premierEnregistrementEnCours());

    // Save again with no change: no panel, no write.
    ASSERT_TRUE(QFile::remove(path));
    // The file was removed beforehand, so any write would bring it back. The save still returns
    // true: having nothing to write is no failure.
    EXPECT_TRUE(window->enregistrer());
    EXPECT_EQ(chooser.requests.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(KLArbreWindowControllerTest, ATreeFileReopensBoxByBoxAndWorksWithoutFamilyFile)
{
    KLArbreWindowController *made = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(made);
    const QStringList shown = boxes(*made->arbre());
    // Three generations of a complete ascendancy: 1 + 2 + 4 boxes.
    ASSERT_EQ(shown.size(), 7);
    const QString path = root.filePath(QStringLiteral("Trois générations.kax"));
    chooser.answer(path);
    ASSERT_TRUE(made->enregistrer());
    made->KLWindowController::close();
    // A closed window is deleted through a deferred event. Sending those events here deletes it at
    // once, so the file is opened next with no window left on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QPointer<KLArbreWindowController> window = opened(path);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->waitingOverlay());
    EXPECT_TRUE(window->arbre()->isLoaded()) << "a tree file is loaded at once";
    EXPECT_TRUE(window->isArchivedFile());
    // The tree now comes from its file alone, so there is no family document behind the window,
    // and no theme is offered either.
    EXPECT_FALSE(window->mainDocument());
    EXPECT_EQ(window->archiveName(), QStringLiteral("Trois générations"));
    EXPECT_EQ(window->titre(), QStringLiteral("Trois générations"));
    EXPECT_EQ(window->filePath(), path);
    EXPECT_TRUE(window->themesDisponibles().isEmpty());
    // Same boxes in the same order, with the same ids, persons and frames to one decimal.
    EXPECT_EQ(boxes(*window->arbre()), shown);

    // Unchanged: Save writes nothing.
    const QDateTime written = QFileInfo(path).lastModified();
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(window->enregistrer());
    EXPECT_FALSE(QFileInfo::exists(path));

    // A change marks the window edited; Save writes it and clears the mark.
    chooser.requests.clear();
    change(*window);
    EXPECT_TRUE(window->window()->isWindowModified());
    EXPECT_TRUE(window->enregistrer());
    EXPECT_TRUE(chooser.requests.isEmpty()) << "a tree file is saved where it is";
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(window->window()->isWindowModified());
    // The save brings the undo counter back to 0, in step with the edited mark that was just
    // cleared.
    EXPECT_EQ(window->arbre()->undoer()->compteur(), 0);
    Q_UNUSED(written);

    // Save As onto the same path is refused: this window shows that file.
    chooser.answer(path);
    alerts.requests.clear();
    // The refusal returns false and leaves the window on its file, as a cancelled save would.
    EXPECT_FALSE(window->enregistrerSous());
    EXPECT_EQ(alertsWith(alerts, text("KLLOC_KINLOOM_REMPLACE_BASE_MESS")), 1);
    EXPECT_EQ(window->filePath(), path);

    // Save As elsewhere always writes, even unchanged.
    const QString copie = root.filePath(QStringLiteral("Copie"));
    // The name is given without an extension: ".kax" is added to the path, and the title goes
    // without it.
    chooser.answer(copie);
    EXPECT_TRUE(window->enregistrerSous());
    EXPECT_EQ(window->filePath(), copie + ".kax");
    EXPECT_TRUE(QFileInfo::exists(copie + ".kax"));
    EXPECT_EQ(window->titre(), QStringLiteral("Copie"));
}

TEST_F(KLArbreWindowControllerTest, AFamilyTreeKeepsWorkingOnceItsFamilyFileIsClosed)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    familyDocument().setCentrePersonNavigation(nullptr);
    familyDocument().close();
    // If closing the family file had scheduled the window for deletion, the events sent next would
    // carry it out and this pointer would be null.
    QPointer<KLArbreWindowController> still(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(still);
    // A change, its undo and its redo run here without the family document; what the boxes show
    // has to come from the tree itself.
    change(*window);
    window->arbre()->undoer()->undo();
    window->arbre()->undoer()->redo();
    window->nouveau(); // no family file: nothing happens
    chooser.answer(root.filePath(QStringLiteral("Sans famille.kax")));
    EXPECT_TRUE(window->enregistrer());
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("Sans famille.kax"))));
}

TEST_F(KLArbreWindowControllerTest, ClosingAChangedWindowAsksAndFollowsTheAnswer)
{
    const QString path = savedTreeFile();
    // savedTreeFile() leaves its window open. It is closed so that each round opens the file anew.
    closeTreeWindows();
    struct Case {
        KLAlertButton answer;
        bool closes;
        bool written;
    };
    // Other keeps the window and its changes, Alternate closes without writing, Default writes and
    // then closes.
    for (const Case c : { Case { KLAlertButton::Other, false, false },
             Case { KLAlertButton::Alternate, true, false }, Case { KLAlertButton::Default, true, true } }) {
        SCOPED_TRACE(int(c.answer));
        QPointer<KLArbreWindowController> window = opened(path);
        ASSERT_TRUE(window);
        // The file's bytes tell a real write from a mere success code.
        const QByteArray before = readFile(path);
        // Unchanged: closes without a question.
        alerts.requests.clear();
        // The amount differs from round to round, since it is built from the answer's own number.
        change(*window, 40 + int(c.answer));
        // Queued before the close, because the scripted service answers while close() is still
        // running; the result of close() already reflects the answer.
        alerts.answer(c.answer);
        const bool closed = window->window()->close();
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, text("KLLOC_ARBRE_ALERT_ENREGISTREMENT_MESS"));
        EXPECT_TRUE(alerts.requests.first().informativeText.contains(window ? window->titre() : QString()));
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(readFile(path) != before, c.written);
        // Carries out the deletion that a successful close has only scheduled, so the pointer can
        // be read right after.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(bool(window), !c.closes);
        if (window) {
            EXPECT_TRUE(window->window()->isVisible());
            EXPECT_TRUE(window->window()->isWindowModified()) << "the changes stay";
            // Only the refused close gets here. With the counter reset the window counts as
            // unchanged and can go without a second question, leaving the file free for the next
            // round.
            window->arbre()->undoer()->resetCompteur();
            window->KLWindowController::close();
        }
    }

    // An unchanged window closes without a question.
    QPointer<KLArbreWindowController> window = opened(path);
    alerts.requests.clear();
    EXPECT_TRUE(window->window()->close());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLArbreWindowControllerTest, AnAnswerGivenLaterClosesTheWindowOrQuitsAgain)
{
    const QString path = savedTreeFile();
    closeTreeWindows();
    // Takes the place of the fixture's service until the end of the test, so nothing is answered
    // before later.answer() is called.
    KLLaterAlerts later;

    // Closing: the window stays while the question is up, and goes on a discard.
    QPointer<KLArbreWindowController> window = opened(path);
    ASSERT_TRUE(window);
    change(*window);
    // No answer has come yet, so the close is refused for now; the completion of the question
    // closes the window later.
    EXPECT_FALSE(window->window()->close());
    EXPECT_FALSE(window->window()->close());
    ASSERT_EQ(later.requests.size(), 1) << "one question at a time";
    later.answer(KLAlertButton::Alternate);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);

    // Quitting: refused at once, then saved, closed and the quit asked again.
    window = opened(path);
    ASSERT_TRUE(window);
    int quitAgain = 0;
    // Stands in for the real quit, so that the test can count how often it is asked for again.
    window->setQuitAgain([&quitAgain] { ++quitAgain; });
    change(*window);
    const QByteArray before = readFile(path);
    // True means that the quit is held back.
    EXPECT_TRUE(window->cancelLeave());
    EXPECT_TRUE(window->cancelLeave()) << "still refused while the question is up";
    // One question from the closing above and one from the quit. The second cancelLeave() added
    // none.
    ASSERT_EQ(later.requests.size(), 2);
    later.answer(KLAlertButton::Default);
    EXPECT_NE(readFile(path), before);
    // The new quit request may come from the event loop, after the completion has returned, so it
    // is waited for; the save, by contrast, is already on disk.
    EXPECT_TRUE(klWaitFor([&] { return quitAgain == 1; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(KLArbreWindowControllerTest, SavingANeverSavedTreeOnClosingStopsWhenThePanelIsCancelled)
{
    // Opened as the new-tree chooser opens it.
    KLArbreWindowController::documentOpener()(familyDocument(), options(KLArbre::kTypeAscendanceComplet, 3));
    ASSERT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);
    QPointer<KLArbreWindowController> window = KLArbreWindowController::openTreeWindows().first();
    ASSERT_TRUE(klWaitFor([&] { return window->arbre() && window->arbre()->isLoaded(); }, kWaitMs));
    change(*window);
    // Default means save, and a tree without a file has to ask the panel for a path. No path is
    // queued, so the save fails and the close stops with it instead of losing the changes.
    alerts.answer(KLAlertButton::Default);
    // No answer from the panel: cancelled.
    EXPECT_FALSE(window->window()->close());
    EXPECT_EQ(chooser.requests.size(), 1);
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_TRUE(window->window()->isWindowModified());
    EXPECT_TRUE(window->filePath().isEmpty());
}

TEST_F(KLArbreWindowControllerTest, QuittingAsksChangedWindowsOnly)
{
    const QString path = savedTreeFile();
    // The window left open by savedTreeFile(). value(0) gives null on an empty list, where first()
    // would not be allowed.
    KLArbreWindowController *window = KLArbreWindowController::openTreeWindows().value(0);
    ASSERT_TRUE(window);
    alerts.requests.clear();
    // False lets the quit go on; an unchanged window does not even ask.
    EXPECT_FALSE(window->cancelLeave());
    EXPECT_TRUE(alerts.requests.isEmpty());

    change(*window);
    alerts.answer(KLAlertButton::Other);
    EXPECT_TRUE(window->cancelLeave());
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(window->window()->isWindowModified());

    // Saved on the default answer: the quit may go on.
    alerts.answer(KLAlertButton::Default);
    const QByteArray before = readFile(path);
    // Here the question is answered during the call, so the save is finished when cancelLeave()
    // returns and no second quit is needed.
    EXPECT_FALSE(window->cancelLeave());
    EXPECT_NE(readFile(path), before);
}

TEST_F(KLArbreWindowControllerTest, AFailedWriteAlertsAndKeepsTheChanges)
{
    const QString path = savedTreeFile();
    KLArbreWindowController *window = KLArbreWindowController::openTreeWindows().value(0);
    ASSERT_TRUE(window);
    // A folder that cannot be written: read-only, or a file in place of a
    // folder where permissions do not hold (run as the superuser).
    QString folder = root.filePath(QStringLiteral("lecture seule"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The superuser can write in spite of the permissions. A plain file then takes the folder's
    // place, as no path below a file can be created.
    if (QFileInfo(folder).isWritable()) {
        folder = root.filePath(QStringLiteral("un fichier"));
        writeFile(folder, "not a folder");
    }
    change(*window);
    chooser.answer(folder + "/Arbre.kax");
    alerts.requests.clear();
    EXPECT_FALSE(window->enregistrerSous());
    // Restored before the checks, because a fatal one would leave the test early and the folder
    // would stay read-only when the temporary directory is removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(alerts.requests.size(), 1);
    // The message names the file alone, without its folder.
    EXPECT_EQ(
        alerts.requests.first().messageText, text("KLLOC_ARBRE_ALERT_ECHEC_ENREGISTREMENT").arg("Arbre.kax"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Arbre.kax"));
    EXPECT_TRUE(window->window()->isWindowModified());
    EXPECT_EQ(window->filePath(), path) << "the tree stays on its file";
    // The next save still writes the changes where the tree was.
    EXPECT_TRUE(window->enregistrer());
    // The refused Save As lost neither the path nor the changes, so an ordinary save can still
    // finish the work and clear the mark.
    EXPECT_FALSE(window->window()->isWindowModified());
}

TEST_F(KLArbreWindowControllerTest, BytesThatHoldNoTreeOpenNoWindow)
{
    // The count is compared with its value before the call, so the check does not depend on
    // windows that are already open.
    const int before = int(KLArbreWindowController::openTreeWindows().size());
    alerts.requests.clear();
    EXPECT_FALSE(KLArbreWindowController::openWithData("not a tree", root.filePath(QStringLiteral("x.kax"))));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        text("KLLOC_ARBRE_ALERT_ECHEC_OUVERTURE").arg(QStringLiteral("x.kax")));
    EXPECT_EQ(alerts.requests.first().informativeText, text("KLLOC_ARBRE_FICHIER_ILLISIBLE"));
    EXPECT_EQ(int(KLArbreWindowController::openTreeWindows().size()), before);
}

} // namespace
