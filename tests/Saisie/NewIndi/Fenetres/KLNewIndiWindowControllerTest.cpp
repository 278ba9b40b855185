// The quick entry of a person driven as the document and the panels drive
// it: each role's title, sex lock, height and Create state, the candidates
// that follow typing after a pause, Create, Choose, OK and Cancel with what
// the document receives, the union zone's growth and shrink, and the
// default button that follows the focus.
#include "Saisie/NewIndi/Fenetres/KLNewIndiWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppControllerFixture.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLCoupleSourceLien.h"
#include "Database/Objets DB/KLSource.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiController.h"
#include "Saisie/NewIndi/KLNewIndiFixture.h"
#include "Saisie/NewIndi/KLNewIndiLayout.h"
#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLNameDictionaries.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

namespace
{

// One emission of the window's answered signal, as the document would receive it. Cancel and a
// failed write give 0, 0, false. An existing person who is chosen comes with a positive indiID and
// creation false, even when the union is new.
struct Answer {
    qint64 indiID;
    qint64 unionID;
    bool creation;
};

// The fixture keeps each window it opens until TearDown and gathers their answers in one list. A
// test that opens several windows and reads answers must clear the list between them, or the
// counts add up.
class KLNewIndiWindowControllerTest : public KLNewIndiFixture
{
protected:
    // With no animation the union zone has its final size when the click on Create returns, so the
    // tests can read the geometry straight after it. The stored divider position is removed
    // because the tests expect the default one.
    void SetUp() override
    {
        KLNewIndiFixture::SetUp();
        KLNewIndiWindowController::setAnimationDuration(0);
        KLUserDefaults::standardUserDefaults().removeObjectForKey(KLNewIndiLayout::kSplitSettingsKey);
    }
    void TearDown() override
    {
        // The windows were built on the fixture's document, so they go before the base class tears
        // down. Clearing the vector destroys them in one place, whatever state the test left them
        // in.
        m_windows.clear();
        // Widgets released with deleteLater are destroyed only when their event is delivered.
        // Sending those events here ends them before the rest of the fixture goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The duration is a static setting shared by every window of the process, so it is put
        // back for the tests that run next.
        KLNewIndiWindowController::setAnimationDuration(200);
        KLNewIndiFixture::TearDown();
    }
    // surWorker: every search on the document's worker, as a typed name's
    // search that takes longer than a frame goes.
    KLNewIndiWindowController *open(
        int type, qint64 reference, const QVariantMap &fields = {}, bool surWorker = true)
    {
        // The document opens the window around its centre person.
        doc().navigation()->loadPCWithCodeID(reference, false);
        klEndTurn();
        const KLIndividu ref = indi(reference);
        auto c = std::make_unique<KLNewIndiWindowController>(&doc(), type, &ref);
        // Connected before initialState and show, so that an answer given at any moment of the
        // window's life is recorded.
        QObject::connect(
            c.get(), &KLNewIndiWindowController::answered, [this](qint64 i, qint64 u, bool created) {
                answers.append({ i, u, created });
            });
        // A limit of zero milliseconds leaves no time for a search on the window's own thread. It
        // is set before initialState, so that what the opening starts is already under it. With
        // surWorker false the window keeps its own limit.
        if (surWorker)
            c->setEssaiSurPlaceMs(0);
        c->initialState(fields);
        c->window()->show();
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method must
        // return the window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(c->window()));
        loaded(c.get());
        // The vector owns the window and the caller gets a plain pointer. The pointer stays good
        // when the vector grows, because only the unique_ptr moves, and it ends at TearDown.
        m_windows.push_back(std::move(c));
        return m_windows.back().get();
    }
    // The candidates load on the document's worker: their rows come by a
    // queued call.
    static void loaded(KLNewIndiWindowController *w)
    {
        EXPECT_TRUE(klWaitFor([w] { return !w->isLoading(); })) << "the candidates never came";
    }
    // Types into the person panel's surname field, as the user does.
    static void typeNom(KLNewIndiWindowController *w, const QString &text)
    {
        // Real key events are sent, so the text takes the path of typing, pause included. The
        // first key replaces the selected text. An empty text sends no key and leaves the former
        // surname in place.
        KLTextField *field = w->panelIndiController()->textFieldNom();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // The counts are read from the file, not from the window, so a test that compares them before
    // and after sees what was really written.
    int persons() { return count(QStringLiteral("SELECT COUNT(*) FROM Individus")); }
    int unions() { return count(QStringLiteral("SELECT COUNT(*) FROM Unions")); }

    QList<Answer> answers;

private:
    std::vector<std::unique_ptr<KLNewIndiWindowController>> m_windows;
};

// Opens one window for each role on the same reference person and compares it with a table. The
// windows are aborted one by one but stay alive until TearDown.
TEST_F(KLNewIndiWindowControllerTest, EachRoleOpensWithItsTitleHeightAndCreateState)
{
    // The flag create stands for two things that go together: the Create button is enabled, and
    // the surname field is already filled with the reference's surname. A father (2) has both; a
    // mother (5) has neither and waits for a name.
    struct Case {
        int type;
        const char *title;
        bool create;
        int height;
        const char *caption;
        const char *sexe; // shown and locked; null: free
    };
    const Case cases[] = {
        { 0, "New person", false, 450, "", nullptr },
        { 2, "Father of %1", true, 450, "", "M" },
        { 5, "Mother of %1", false, 450, "", "F" },
        { 11, "Child of %1", true, 450, "", nullptr },
        { 14, "Father of %1", true, 450, "", "M" },
        { 10, "Spouse of %1", false, 540, "Spouse", "F" },
        { 12, "Spouse of %1", false, 540, "Spouse", "F" },
    };
    // The replacement is done with replace and not arg: the title of role 0 has no %1, and replace
    // leaves such a text as it is.
    const QString label = indi(louis).strNom1PrenomDatesCourtes();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        KLNewIndiWindowController *w = open(c.type, louis);
        EXPECT_EQ(
            w->window()->windowTitle(), QString::fromLatin1(c.title).replace(QLatin1String("%1"), label));
        EXPECT_EQ(w->btnCreer()->isEnabled(), c.create);
        EXPECT_FALSE(w->btnOK()->isEnabled());
        EXPECT_EQ(w->labelTitreIndividu()->text(), QString::fromLatin1(c.caption));
        // For the two spouse roles, 10 and 12, the union zone exists but is closed at opening; its
        // title is then shown in the upper zone.
        const bool unionZone = KLNewIndiModel::isUnionZoneRole(c.type);
        EXPECT_FALSE(w->vueZoneUnion()->isVisible());
        EXPECT_EQ(w->tfTitreUnionHaut()->isVisible(), unionZone);
        if (!unionZone) {
            EXPECT_EQ(w->window()->height(), c.height);
        } else {
            // Closed, the window lacks what the union zone will take: at
            // least the height of the first use, more when the union panel
            // needs it.
            EXPECT_GE(w->window()->height() + w->decalageFenetre(), c.height);
            EXPECT_GT(w->decalageFenetre(), KLNewIndiLayout::kMinBasPrincipal);
        }
        // Create is the default button even where it is still disabled, as for role 0, which opens
        // without a surname.
        EXPECT_TRUE(w->btnCreer()->isDefault());
        KLFlashIndiController *panel = w->panelIndiController();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->textFieldNom()->text(), c.create ? indi(louis).strNom() : QString());
        // The first names when a surname is given, else the surname.
        EXPECT_TRUE((c.create ? panel->textFieldPrenoms() : panel->textFieldNom())->hasFocus());
        // The field must be locked exactly when the table gives a sex, so both sides are compared
        // as booleans. For role 11 the pointer is null and the field must be enabled.
        EXPECT_EQ(!panel->textFieldSexe()->isEnabled(), c.sexe != nullptr);
        if (c.sexe) {
            EXPECT_EQ(panel->textFieldSexe()->text(), KLIndividu::stringBySexe(c.sexe[0] == 'M' ? 'm' : 'f'));
        }
        // This leaves the button disabled for roles 2, 5 and 14, the parents of a person who
        // exists. In the same way the next check disables the other button for a spouse, who comes
        // with a union.
        EXPECT_EQ(panel->btnSansPosterite()->isEnabled(), c.type == 0 || c.type == 11 || unionZone);
        EXPECT_EQ(panel->btnSansAlliance()->isEnabled(), !unionZone);
        w->abortModalWindow();
    }
}

TEST_F(KLNewIndiWindowControllerTest, TypingReloadsOnceAfterThePauseAndAClickCancelsIt)
{
    KLNewIndiWindowController *w = open(0, louis);
    // The tester checks the model at each of its changes and aborts the test on a wrong signal or
    // index, so the reloads below are also checked for consistency.
    QAbstractItemModelTester tester(w->candidats(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // With no filter all five candidates are listed. The first row is selected without a click,
    // which is why Choose is enabled from the start.
    EXPECT_EQ(w->candidats()->rowCount(), 5);
    EXPECT_EQ(w->tableViewListeIndis()->currentIndex().row(), 0);
    EXPECT_TRUE(w->btnChoisir()->isEnabled());

    QSignalSpy loads(w, &KLNewIndiWindowController::candidatsLoaded);
    // Ten keystrokes.
    typeNom(w, QStringLiteral("Martinezz"));
    // Nine letters less the last one leave Martinez, which matches jeanne alone. Each key starts
    // the pause again, so no load has run yet.
    QTest::keyClick(w->panelIndiController()->textFieldNom(), Qt::Key_Backspace);
    EXPECT_TRUE(w->isSearchPending());
    EXPECT_EQ(loads.count(), 0);
    ASSERT_TRUE(loads.wait(2000));
    // A second load started by one of the earlier keys would have time to arrive here. The count
    // of one shows that the ten keys made a single load.
    QTest::qWait(300);
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(w->model()->arrayCodesIndi(), QList<qint64>({ jeanne }));
    EXPECT_EQ(w->candidats()->data(w->candidats()->index(0, KLNewTemoinCandidatsModel::ColumnDescription)),
        indi(jeanne).strNomPrenomsDatesCourtes(false));

    // A click in the list before the pause is over keeps the list shown.
    typeNom(w, QStringLiteral("Durand"));
    ASSERT_TRUE(w->isSearchPending());
    // The list still holds the result for Martinez, so row 0 is jeanne even though the field
    // already says Durand.
    const QRect row = w->tableViewListeIndis()->visualRect(w->candidats()->index(0, 1));
    QTest::mousePress(w->tableViewListeIndis()->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseRelease(w->tableViewListeIndis()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_FALSE(w->isSearchPending());
    // Longer than the pause would last: had the press not cancelled the search, a second load
    // would come and replace the row just clicked.
    QTest::qWait(300);
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(w->model()->idSelectedIndi(), jeanne);
    // A change of sex reloads at once.
    w->changeFiltreSexe(KLIndividu::kSexeMasculin);
    // The reload starts inside the call, with no pause; isLoading is already true when it returns.
    // No man matches, so the list ends empty and Choose has nothing to take.
    EXPECT_TRUE(w->isLoading());
    loaded(w);
    EXPECT_EQ(loads.count(), 2);
    EXPECT_TRUE(w->model()->arrayCodesIndi().isEmpty());
    EXPECT_FALSE(w->btnChoisir()->isEnabled());
}

// The summary follows the selected candidate: the one a search selects once
// the list is shown, after a short pause; a row the user picks at once.
TEST_F(KLNewIndiWindowControllerTest, TheSummaryShowsTheSearchsCandidateAfterTheListAndAPickedOneAtOnce)
{
    KLNewIndiWindowController *w = open(0, louis);
    QList<qint64> shown;
    // The notification carries the person's code under CodeID. Recording every one, in order, lets
    // the test check both when a summary is asked for and how many times.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLSelectionIndiHasChanged, nullptr, [&shown](const KLNotification &n) {
            shown.append(n.userInfo.value(QStringLiteral("CodeID")).toLongLong());
        });
    QSignalSpy loads(w, &KLNewIndiWindowController::candidatsLoaded);
    typeNom(w, QStringLiteral("Martin"));
    // The change of sex loads at once with the surname already typed, so the test does not depend
    // on the typing pause. Martin with the male sex gives louis, then pierre.
    w->changeFiltreSexe(KLIndividu::kSexeMasculin);
    ASSERT_TRUE(loads.wait(2000));
    EXPECT_EQ(w->model()->idSelectedIndi(), louis);
    // The wait ends as soon as the list is loaded. The summary comes after a further pause, so
    // nothing may have been posted yet.
    EXPECT_TRUE(shown.isEmpty()) << "the list is painted before the summary is built";
    ASSERT_TRUE(klWaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QList<qint64>({ louis }));

    shown.clear();
    // Row 1 is pierre, while row 0 is already selected; clicking row 0 would change no selection.
    const QRect row = w->tableViewListeIndis()->visualRect(w->candidats()->index(1, 1));
    QTest::mouseClick(w->tableViewListeIndis()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(shown, QList<qint64>({ pierre })) << "a picked row's summary comes at once";
    // Leaves the delayed path time to post as well. If picking a row did not take its place,
    // pierre would appear twice.
    QTest::qWait(150);
    EXPECT_EQ(shown, QList<qint64>({ pierre })) << "and only once";
    // The observer holds a reference to the local list shown, so it must not outlive this test.
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

// The candidates load on the document's worker, the window never waits;
// a load asked while another runs replaces it: only the last one's
// candidates are shown, and the list loads once.
TEST_F(KLNewIndiWindowControllerTest, ALoadAskedWhileAnotherRunsShowsOnlyTheLastOnesCandidates)
{
    KLNewIndiWindowController *w = open(0, louis);
    QSignalSpy loads(w, &KLNewIndiWindowController::candidatsLoaded);
    typeNom(w, QStringLiteral("Martinez"));
    // Martinez becomes Martine, and the change of sex sends this first load to the worker at once.
    // It is the load that must be dropped.
    QTest::keyClick(w->panelIndiController()->textFieldNom(), Qt::Key_Backspace);
    w->changeFiltreSexe(KLIndividu::kSexeFeminin);
    EXPECT_TRUE(w->isLoading());
    EXPECT_EQ(w->candidats()->rowCount(), 5) << "the former candidates stay until the load ends";
    typeNom(w, QStringLiteral("Martin"));
    // The second load is asked before the event loop has run, so the result of the first one
    // cannot have been delivered yet.
    w->changeFiltreSexe(KLIndividu::kSexeMasculin);
    loaded(w);
    EXPECT_EQ(w->model()->arrayCodesIndi(), QList<qint64>({ louis, pierre }));
    EXPECT_EQ(w->candidats()->rowCount(), 2);
    EXPECT_EQ(w->model()->idSelectedIndi(), louis);
    EXPECT_EQ(loads.count(), 1) << "the first load's candidates were dropped";
    // Drains the worker, then lets its queued calls arrive. A late result of the first load would
    // show here, as a second signal or as other rows in the list.
    doc().queue()->waitForDone();
    klEndTurn();
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(w->model()->arrayCodesIndi(), QList<qint64>({ louis, pierre }));
}

// A typed name's candidates are looked for at once, on the window's own
// thread, for a frame or two: they are shown without a trip to the
// worker. A surname of one letter, which selects many persons, still goes
// to the worker.
TEST_F(KLNewIndiWindowControllerTest, ATypedNamesCandidatesComeAtOnceAndOneLetterGoesToTheWorker)
{
    // The last argument keeps the window's own time limit, unlike in the other tests, so a quick
    // search may be done without the worker.
    KLNewIndiWindowController *w = open(0, louis, {}, false);
    QSignalSpy loads(w, &KLNewIndiWindowController::candidatsLoaded);
    typeNom(w, QStringLiteral("Martin"));
    w->changeFiltreSexe(KLIndividu::kSexeMasculin);
    // No event is processed between the change of filter and these checks, so the rows must have
    // been set within the call itself.
    EXPECT_FALSE(w->isLoading());
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(w->model()->arrayCodesIndi(), QList<qint64>({ louis, pierre }));
    EXPECT_EQ(w->candidats()->rowCount(), 2);
    EXPECT_EQ(w->model()->idSelectedIndi(), louis);

    // First names alone are selective enough too.
    w->changeFiltreNom(QString(), true);
    // The two filters are set first and the sex last, since the change of sex is what starts the
    // load at once with all three values.
    w->changeFiltrePrenom(QStringLiteral("Louis"), true);
    w->changeFiltreSexe(KLIndividu::kSexeIndetermine);
    EXPECT_FALSE(w->isLoading());
    EXPECT_TRUE(w->model()->arrayCodesIndi().contains(louis));

    w->changeFiltrePrenom(QString(), true);
    w->changeFiltreNom(QStringLiteral("M"), true);
    w->changeFiltreSexe(KLIndividu::kSexeMasculin);
    EXPECT_TRUE(w->isLoading()) << "one letter goes to the worker";
    loaded(w);
    // The single letter M gives the same two men as Martin: the way the search is run changes, not
    // its result.
    EXPECT_EQ(w->model()->arrayCodesIndi(), QList<qint64>({ louis, pierre }));
}

TEST_F(KLNewIndiWindowControllerTest, CreateOfAFatherHandsTheNewPersonToTheDocumentOnce)
{
    // A father's surname is filled in from the child, so Create can be pressed with nothing typed.
    // The sex comes from the role.
    KLNewIndiWindowController *w = open(2, louis);
    const int before = persons();
    w->btnCreer()->click();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_GT(answers.at(0).indiID, 0);
    EXPECT_EQ(answers.at(0).unionID, 0);
    EXPECT_TRUE(answers.at(0).creation);
    EXPECT_EQ(persons(), before + 1);
    const KLIndividu made = indi(answers.at(0).indiID);
    EXPECT_EQ(made.strNom(), indi(louis).strNom());
    EXPECT_EQ(made.sexe(), KLIndividu::kSexeMasculin);
    // Pressed again: nothing more.
    w->clickCreateIndiButton();
    w->validateModalWindow();
    EXPECT_EQ(answers.size(), 1);
    EXPECT_EQ(persons(), before + 1);
}

TEST_F(KLNewIndiWindowControllerTest, CreateWithADateThatDoesNotParseDoesNothing)
{
    KLNewIndiWindowController *w = open(2, louis);
    KLFlashIndiController *panel = w->panelIndiController();
    ASSERT_NE(panel, nullptr);
    const int before = persons();
    // A date that does not parse stops Create before anything is written or answered. The window
    // stays usable, since the same one succeeds further down.
    panel->textFieldNaisDate()->setText(QStringLiteral("31 ZORGLUB"));
    w->btnCreer()->click();
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(persons(), before);
    panel->textFieldNaisDate()->setText(QStringLiteral("12 MAR 1850"));
    // The birth date is now good, so the death date alone must be enough to stop the creation.
    panel->textFieldDecesDate()->setText(QStringLiteral("zzz 1900"));
    w->btnCreer()->click();
    EXPECT_TRUE(answers.isEmpty());
    // A comment alone is no date to check.
    panel->textFieldDecesDate()->setText(QStringLiteral("(témoin)"));
    w->btnCreer()->click();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers.at(0).creation);
}

TEST_F(KLNewIndiWindowControllerTest, ChooseOfAMarriedSpouseOnlyAlertsAndCancelDropsTemporaryMedia)
{
    seedTemporaryMedia();
    KLNewIndiWindowController *w = open(10, pierre);
    // The dropped media of an earlier crash are gone at opening.
    EXPECT_EQ(temporaryMediaLinks(), 0);
    // Inserted after the opening, because the opening removes such links and Cancel would have
    // nothing left to drop.
    seed(familyConnection(),
        QStringLiteral(
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7011, 52, -1);"));
    typeNom(w, QStringLiteral("Durand"));
    w->changeFiltreSexe(KLIndividu::kSexeFeminin);
    ASSERT_EQ(w->model()->idSelectedIndi(), marie);
    const int height = w->window()->height();
    // pierre and marie already form a couple, so Choose must stop at the alert: no union zone, no
    // change of height and no answer.
    w->btnChoisir()->click();
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_FALSE(w->bottomExpanded());
    EXPECT_FALSE(w->vueZoneUnion()->isVisible());
    EXPECT_EQ(w->window()->height(), height);
    EXPECT_TRUE(answers.isEmpty());

    // Cancel also answers, with both codes at 0, so the document learns that the entry is over.
    w->btnAnnuler()->click();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).indiID, 0);
    EXPECT_EQ(answers.at(0).unionID, 0);
    EXPECT_FALSE(answers.at(0).creation);
    EXPECT_EQ(temporaryMediaLinks(), 0);
    // The one row left is a link that was not temporary: the clean-up takes the temporary links
    // and no others.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias")), 1);
}

TEST_F(KLNewIndiWindowControllerTest, TheUnionZoneGrowsTheWindowOnceAndShrinksBackBeforeClosing)
{
    KLNewIndiWindowController *w = open(10, louis);
    // The closed geometry is the reference for all that follows: the height grows from it, the top
    // must not move, and the shrink must come back to it.
    const QRect closed = w->window()->geometry();
    typeNom(w, QStringLiteral("Leroy"));
    EXPECT_FALSE(w->btnOK()->isEnabled());
    QSignalSpy expanded(w, &KLNewIndiWindowController::windowExpanded);
    w->btnCreer()->click();
    // The signal has already come when click returns, since the animation lasts 0 ms here.
    ASSERT_EQ(expanded.count(), 1);
    EXPECT_TRUE(w->vueZoneUnion()->isVisible());
    EXPECT_FALSE(w->tfTitreUnionHaut()->isVisible());
    // The closed height plus decalageFenetre is the full open height. From here on the local name
    // open hides the fixture's method of the same name.
    const int open = closed.height() + w->decalageFenetre();
    EXPECT_EQ(w->window()->height(), open);
    EXPECT_GE(open, 540);
    // The union panel's date and place show whole, with no scrolling.
    const auto *scroll = w->vueInfosUnion()->findChild<QScrollArea *>(QStringLiteral("scrollView"));
    ASSERT_NE(scroll, nullptr);
    for (QWidget *field : std::initializer_list<QWidget *> {
             w->panelUnionController()->textFieldDate(), w->panelUnionController()->textFieldLieu() }) {
        ASSERT_TRUE(field->isVisible());
        // The field's rectangle is brought into the viewport's coordinates. It must lie wholly
        // inside, since a field cut by one pixel would already need scrolling.
        const QRect at(field->mapTo(scroll->viewport(), QPoint()), field->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(at))
            << at.y() << "+" << at.height() << " in " << scroll->viewport()->height();
    }
    // Where the screen has room, the window grows downwards: its top edge stays and the bottom one
    // moves.
    EXPECT_EQ(w->window()->geometry().top(), closed.top());
    EXPECT_EQ(w->mainSplitView()->sizes().at(0), KLNewIndiLayout::kDividerDefault);
    EXPECT_TRUE(w->btnOK()->isEnabled());
    EXPECT_TRUE(w->btnOK()->isDefault());
    EXPECT_EQ(w->tfTitreUnionBas()->text(), QStringLiteral("Union with Leroy"));
    // A second Create opens nothing more.
    w->btnCreer()->click();
    EXPECT_EQ(expanded.count(), 1);
    EXPECT_EQ(w->window()->height(), open);

    // A taller window gives the room to the upper zone only.
    const QList<int> sizes = w->mainSplitView()->sizes();
    // The splitter shares out the new height when the resize is processed, hence the wait. Of the
    // 80 pixels the upper zone gets 80 and the union zone none.
    w->window()->resize(w->window()->width(), w->window()->height() + 80);
    ASSERT_TRUE(klWaitFor([&] { return w->mainSplitView()->sizes().at(0) == sizes.at(0) + 80; }));
    EXPECT_EQ(w->mainSplitView()->sizes().at(1), sizes.at(1));

    // The divider stays below the upper zone's minimum.
    w->mainSplitView()->setSizes({ 120, 480 });
    // setSizes does not emit splitterMoved, which comes with the user's drag. It is emitted by
    // hand so that the window corrects the 120 to its minimum.
    emit w->mainSplitView()->splitterMoved(120, 1);
    EXPECT_EQ(w->mainSplitView()->sizes().at(0), KLNewIndiLayout::kMinHautPrincipal);

    w->btnAnnuler()->click();
    EXPECT_EQ(w->window()->geometry().top(), closed.top());
    // Closing takes away what the union zone had added, and not the user's own resize: closed +
    // decalageFenetre + 80 - decalageFenetre gives closed + 80.
    EXPECT_EQ(w->window()->height(), closed.height() + 80);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).indiID, 0);
}

TEST_F(KLNewIndiWindowControllerTest, OkOfASpouseCreatesOnceInOneUndoGroup)
{
    KLNewIndiWindowController *w = open(10, louis);
    typeNom(w, QStringLiteral("Leroy"));
    w->btnCreer()->click();
    // Counted after Create: for a spouse, Create opens the union zone and writes no one. The
    // person is made by OK, so the count must still rise by one.
    const int before = persons();
    w->btnOK()->click();
    w->btnOK()->click();
    // OK is disabled once it has answered, so a second click could be stopped by the button alone.
    // The direct call checks that the method itself refuses to run twice.
    w->validateModalWindow();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers.at(0).creation);
    EXPECT_EQ(persons(), before + 1);
    EXPECT_EQ(indi(answers.at(0).indiID).sexe(), KLIndividu::kSexeFeminin);
    EXPECT_FALSE(w->btnOK()->isEnabled());
}

TEST_F(KLNewIndiWindowControllerTest, OkChecksTheDatesAgainAfterCreate)
{
    KLNewIndiWindowController *w = open(10, louis);
    typeNom(w, QStringLiteral("Leroy"));
    w->btnCreer()->click();
    ASSERT_TRUE(w->bottomExpanded());
    // The accessor's result is cast to a line edit to set its text; the check for null stops the
    // test if the field is of another kind.
    auto *unionDate = qobject_cast<QLineEdit *>(w->unionTextFieldDate());
    ASSERT_NE(unionDate, nullptr);
    const int before = persons();
    const int couples = unions();
    // Typed after Create, a date that does not parse stops OK.
    unionDate->setText(QStringLiteral("31 ZORGLUB"));
    // Create has already accepted the dates as they were then. OK must parse them again, or the
    // date typed since would go through with the union.
    w->validateModalWindow();
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(persons(), before);
    EXPECT_EQ(unions(), couples);
    unionDate->setText(QStringLiteral("12 MAR 1850"));
    w->validateModalWindow();
    ASSERT_EQ(answers.size(), 1);
    // With the date corrected, the same window writes one person and one union: the refusal has
    // left nothing half done and nothing locked.
    EXPECT_EQ(persons(), before + 1);
    EXPECT_EQ(unions(), couples + 1);
}

TEST_F(KLNewIndiWindowControllerTest, ChooseThenOkOfASpouseMakesTheUnionWithTheChosenPerson)
{
    seedTemporaryMedia();
    KLNewIndiWindowController *w = open(10, louis);
    seed(familyConnection(),
        QStringLiteral(
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (7011, 52, -1);"));
    typeNom(w, QStringLiteral("Martinez"));
    // The spy may be made after the typing: the load starts only after the pause, when the event
    // loop runs inside wait, so its signal cannot have been missed.
    ASSERT_TRUE(QSignalSpy(w, &KLNewIndiWindowController::candidatsLoaded).wait(2000));
    ASSERT_EQ(w->model()->idSelectedIndi(), jeanne);
    const int people = persons();
    const int couples = unions();
    // For a spouse, Choose does not answer yet. It opens the union zone around the selected
    // person, and OK finishes the entry.
    w->btnChoisir()->click();
    ASSERT_TRUE(w->bottomExpanded());
    EXPECT_TRUE(w->btnOK()->isEnabled());
    EXPECT_EQ(w->tfTitreUnionBas()->text(),
        QStringLiteral("Union with ") + indi(jeanne).strNomPrenomsDatesCourtes(true));
    w->btnOK()->click();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).indiID, jeanne);
    EXPECT_GT(answers.at(0).unionID, 0);
    // The creation flag speaks of the person, not of the union: a union was made here, but jeanne
    // was already in the file, so the count of persons stays the same.
    EXPECT_FALSE(answers.at(0).creation);
    EXPECT_EQ(persons(), people);
    EXPECT_EQ(unions(), couples + 1);
    // The media typed for a new person go with the choice of an existing one.
    EXPECT_EQ(temporaryMediaLinks(), 0);
}

TEST_F(KLNewIndiWindowControllerTest, TheGroupedEntrysUnionOpensTheUnionZoneAtOnce)
{
    // The fields given to initialState do the work of typing and of Create. The surname goes both
    // to the field and to the search filter, and the zone opens with no click.
    KLNewIndiWindowController *w = open(10, louis,
        { { QStringLiteral("creationUnion"), true }, { QStringLiteral("nom"), QStringLiteral("Leroy") } });
    EXPECT_TRUE(w->bottomExpanded());
    EXPECT_TRUE(w->vueZoneUnion()->isVisible());
    EXPECT_EQ(w->panelIndiController()->textFieldNom()->text(), QStringLiteral("Leroy"));
    EXPECT_EQ(w->model()->filtreNom(), QStringLiteral("Leroy"));
    EXPECT_TRUE(w->btnOK()->isEnabled());
}

TEST_F(KLNewIndiWindowControllerTest, AFailedCreationAlertsAndHandsNothingToTheDocument)
{
    // The trigger makes SQLite abort each insertion of a person, so the creation fails in the file
    // itself and not in a check of the window.
    seed(familyConnection(),
        QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON Individus BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    KLNewIndiWindowController *w = open(2, louis);
    const int before = persons();
    KLUndoManager *undo = doc().undoManager();
    klEndTurn();
    // The level is read after the end of a turn both here and after the failure, so the two can be
    // compared. A higher one at the end would mean that the failed creation left its undo group
    // open.
    const int depth = undo->groupingLevel();
    w->btnCreer()->click();
    // A failure ends the window as Cancel does, with one answer and null codes, plus the alert for
    // the user.
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).indiID, 0);
    EXPECT_EQ(answers.at(0).unionID, 0);
    EXPECT_FALSE(answers.at(0).creation);
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(persons(), before);
    klEndTurn();
    EXPECT_EQ(undo->groupingLevel(), depth);
}

TEST_F(KLNewIndiWindowControllerTest, AUnionTheDocumentRefusesIsAlertedOnce)
{
    // Between Choose and OK the union becomes impossible: the file refuses
    // it, or the two persons have formed one meanwhile.
    const struct {
        const char *name;
        QString refuse;
        QString undo;
    } cases[] = {
        { "the file refuses the union",
            QStringLiteral("CREATE TRIGGER refuseUnion BEFORE INSERT ON Unions "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
            QStringLiteral("DROP TRIGGER refuseUnion;") },
        { "the union exists by then",
            QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (990, %1, %2);")
                .arg(louis)
                .arg(jeanne),
            QStringLiteral("DELETE FROM Unions WHERE CodeID = 990;") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        KLNewIndiWindowController *w = open(10, louis);
        typeNom(w, QStringLiteral("Martinez"));
        // Waits for the selection rather than for a signal: OK must act on jeanne, and until the
        // load ends another candidate is selected.
        ASSERT_TRUE(klWaitFor([&] { return w->model()->idSelectedIndi() == jeanne; }));
        w->btnChoisir()->click();
        ASSERT_TRUE(w->bottomExpanded());
        // This must come after Choose. If the couple existed before, Choose itself would stop with
        // an alert and the check made by OK would never be reached.
        seed(familyConnection(), c.refuse);
        // Counted after the SQL, so in the second case union 990 is already in the number and only
        // a union made by OK could change it.
        const int couples = unions();
        alerts.requests.clear();
        w->btnOK()->click();
        klEndTurn();
        EXPECT_EQ(alerts.requests.size(), 1);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers.at(0).indiID, 0);
        EXPECT_EQ(unions(), couples);
        // Without this the next case would meet the trigger or the union of this one, and could
        // pass for the wrong reason.
        seed(familyConnection(), c.undo);
    }
}

TEST_F(KLNewIndiWindowControllerTest, TheDefaultButtonFollowsTheFocus)
{
    KLNewIndiWindowController *w = open(0, louis);
    w->window()->activateWindow();
    // Focus on a control outside the list makes Create the default button; focus in the list gives
    // that part to Choose. Return then acts on what the user is looking at.
    w->btnAnnuler()->setFocus();
    EXPECT_TRUE(w->btnCreer()->isDefault());
    w->tableViewListeIndis()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return w->btnChoisir()->isDefault(); }));
    EXPECT_FALSE(w->btnCreer()->isDefault());
    w->btnAnnuler()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return w->btnCreer()->isDefault(); }));
    // The focus going to another window leaves the default button alone.
    w->tableViewListeIndis()->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return w->btnChoisir()->isDefault(); }));
    {
        QWidget other;
        auto *field = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        field->setFocus();
        // The focus must really have reached the other window before the check below. Otherwise
        // Choose would still be the default simply because nothing had happened.
        ASSERT_TRUE(klWaitFor([&] { return field->hasFocus(); }));
        EXPECT_TRUE(w->btnChoisir()->isDefault());
    }
    w->window()->activateWindow();
    // A change in the panel while the list has the focus leaves no focus
    // in the list.
    w->tableViewListeIndis()->setFocus();
    w->updateFocusAfterChange();
    EXPECT_FALSE(w->tableViewListeIndis()->hasFocus());
}

TEST_F(KLNewIndiWindowControllerTest, TheUnionZoneThatWouldLeaveTheScreenMovesTheWindowFirst)
{
    KLNewIndiWindowController *w = open(10, louis);
    const QRect screen = w->window()->screen()->availableGeometry();
    // The closed window fits just above the bottom of the screen.
    w->window()->move(screen.left() + 20, screen.bottom() - w->window()->frameGeometry().height());
    ASSERT_TRUE(klWaitFor([&] { return w->window()->frameGeometry().bottom() <= screen.bottom(); }));
    // Read after the move has been applied, since it is the position that the opening of the union
    // zone must change.
    const int top = w->window()->geometry().top();
    typeNom(w, QStringLiteral("Leroy"));
    w->btnCreer()->click();
    ASSERT_TRUE(w->vueZoneUnion()->isVisible());
    EXPECT_GE(w->window()->height(), 540);
    // The whole frame, title bar included, must fit in the available area. The last check shows
    // that it fits because the window moved up, and not because it grew less.
    EXPECT_LE(w->window()->frameGeometry().bottom(), screen.bottom());
    EXPECT_GE(w->window()->frameGeometry().top(), screen.top());
    EXPECT_LT(w->window()->geometry().top(), top);
}

TEST_F(KLNewIndiWindowControllerTest, TheStoredSignatureIsSelectedOnlyWhenTheMenuHasIt)
{
    struct Case {
        qint64 stored;
        int shown;
    };
    // Stored values 1 and 2 select the entry of that index. 3 and 9 are past the menu's end and -1
    // is before its start, so each falls back to entry 0.
    const Case cases[] = { { 1, 1 }, { 2, 2 }, { 3, 0 }, { 9, 0 }, { -1, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored before the window opens, because the menu's choice is checked as it stands at the
        // opening.
        KLUserDefaults::standardUserDefaults().setInteger(
            c.stored, QStringLiteral("KLPrefsDefaultSignature"));
        KLNewIndiWindowController *w = open(2, louis);
        EXPECT_EQ(w->panelIndiController()->popSignature()->currentIndex(), c.shown);
        w->abortModalWindow();
    }
    // The preferences are shared by the tests, so the signature must not remain for the next one.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsDefaultSignature"));
}

TEST_F(KLNewIndiWindowControllerTest, AnEditedSourceShowsInEveryCitationListThatCitesIt)
{
    KLSource registre(&doc());
    registre.setTitre(QStringLiteral("Registre paroissial"));
    ASSERT_TRUE(registre.saveSource().ok());
    KLSource notaire(&doc());
    notaire.setTitre(QStringLiteral("Notaire"));
    ASSERT_TRUE(notaire.saveSource().ok());
    // Builds one row of a citation list. The source is built anew from its code each time, so each
    // list holds its own KLSource and an edit made elsewhere does not show there by itself.
    const auto cite = [&](const KLSource &source, const QString &text) {
        KLLienSource lien(&doc());
        lien.setXrefSource(source.codeID());
        lien.setCitation(text);
        return KLCoupleSourceLien(KLSource(source.codeID(), &doc()), lien);
    };
    KLNewIndiWindowController *w = open(10, louis);
    KLSourceEventController *naissance = w->panelIndiController()->naissanceSourcesController();
    KLSourceEventController *deces = w->panelIndiController()->decesSourcesController();
    ASSERT_NE(w->panelUnionController(), nullptr);
    KLSourceEventController *mariage = w->panelUnionController()->sourcesController();
    ASSERT_TRUE(naissance && deces && mariage);
    // The two sources are spread so that each list tests something: the birth cites both, the
    // death only the one that is not edited, and the union only the edited one.
    naissance->setArrSources(
        { cite(registre, QStringLiteral("f. 1")), cite(notaire, QStringLiteral("acte 4")) });
    deces->setArrSources({ cite(notaire, QStringLiteral("acte 9")) });
    mariage->setArrSources({ cite(registre, QStringLiteral("f. 7")) });

    // The edit goes through a separate object to the file. The lists learn of it from
    // miseAJourSources, which receives nothing but the source's code.
    KLSource edited(registre.codeID(), &doc());
    edited.setTitre(QStringLiteral("Registre de Saint-Malo"));
    ASSERT_TRUE(edited.saveSource().ok());
    w->miseAJourSources(registre.codeID());

    ASSERT_EQ(naissance->arrSources().size(), 2);
    // The source is replaced in its row while the row keeps its place and its own citation text.
    // Rows that cite the other source must not change.
    EXPECT_EQ(naissance->arrSources().at(0).source().titre(), QStringLiteral("Registre de Saint-Malo"));
    EXPECT_EQ(naissance->arrSources().at(0).lien().citation(), QStringLiteral("f. 1"));
    EXPECT_EQ(naissance->arrSources().at(1).source().titre(), QStringLiteral("Notaire"));
    ASSERT_EQ(deces->arrSources().size(), 1);
    EXPECT_EQ(deces->arrSources().at(0).source().titre(), QStringLiteral("Notaire"));
    ASSERT_EQ(mariage->arrSources().size(), 1);
    EXPECT_EQ(mariage->arrSources().at(0).source().titre(), QStringLiteral("Registre de Saint-Malo"));
    EXPECT_EQ(mariage->arrSources().at(0).lien().citation(), QStringLiteral("f. 7"));

    // The rows go to the file with the person and the union.
    typeNom(w, QStringLiteral("Leroy"));
    w->btnCreer()->click();
    w->btnOK()->click();
    ASSERT_EQ(answers.size(), 1);
    // The edited source was cited by the birth and by the union, so two rows are expected: one
    // written with the person and one with the union. The death cites the other source.
    EXPECT_EQ(
        count(
            QStringLiteral("SELECT COUNT(*) FROM LiensSources WHERE XrefSource = %1").arg(registre.codeID())),
        2);
}

// The display options come from the application database through the
// application controller.
class KLNewIndiWindowOptionsTest : public KLNewIndiWindowControllerTest
{
protected:
    void SetUp() override
    {
        KLNewIndiWindowControllerTest::SetUp();
        support = std::make_unique<KLScopedAppSupport>();
        controller = std::make_unique<KLAppController>(services, KLUserDefaults::standardUserDefaults());
        // Each test starts from the simple mode, whatever the default is, so that a later change
        // of mode can be seen.
        controller->saveOptionsModeForOwner(KLAppController::ownerSaisieFlash, KLAppController::modeSimple);
    }
    void TearDown() override
    {
        // The windows are destroyed first, by the base class, while the controller they read their
        // options from still exists. The controller then goes before the support folder it was
        // built on.
        KLNewIndiWindowControllerTest::TearDown();
        controller.reset();
        support.reset();
    }
    // Asks the controller and not the window, so the tests compare what is stored with what the
    // window shows.
    int mode() const { return controller->loadOptionsModeForOwner(KLAppController::ownerSaisieFlash); }
    QVariantMap items() const
    {
        return controller->loadDisplayedItemsForOwner(KLAppController::ownerSaisieFlash);
    }

    // Handed to the controller when it is built, so it is declared before it and outlives it.
    KLFakeAppServices services;
    std::unique_ptr<KLScopedAppSupport> support;
    std::unique_ptr<KLAppController> controller;
};

// The controls of the person panel that its ancestors cut on the right (a
// pane narrower than its rows), each with the width it shows of its own.
QStringList cutOnTheRight(QWidget *window, QWidget *panel)
{
    QStringList cut;
    for (QWidget *control : panel->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the control would show if the window did, so the rows hidden by
        // the current mode are left out. The containers are skipped too: only controls with
        // something to read or press count.
        if (!control->isVisibleTo(window)
            || !(qobject_cast<QLabel *>(control) || qobject_cast<QLineEdit *>(control)
                || qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)))
            continue;
        // The right edge is pulled back to that of each ancestor below the window. A control at
        // 300 that is 120 wide ends at 420; in a pane that ends at 380 it shows 80 of 120 and is
        // listed.
        int right = control->mapTo(window, QPoint(control->width(), 0)).x();
        for (QWidget *ancestor = control->parentWidget(); ancestor && ancestor != window;
             ancestor = ancestor->parentWidget())
            right = std::min(right, ancestor->mapTo(window, QPoint(ancestor->width(), 0)).x());
        // May be negative, when the control starts beyond its pane's edge. It is then below the
        // width and listed like the others.
        const int shown = right - control->mapTo(window, QPoint(0, 0)).x();
        if (shown < control->width())
            cut << QStringLiteral("%1 %2 shows %3 of %4")
                       .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                       .arg(shown)
                       .arg(control->width());
    }
    return cut;
}

// At its first size, in the program's first mode, the window shows every
// row of the person panel whole in each language: the left pane takes the
// room its rows need from the candidates, rather than cut them.
TEST_F(KLNewIndiWindowOptionsTest, AtItsFirstSizeEveryRowShowsWholeInEachLanguage)
{
    for (const char *language : { "en", "fr" }) {
        for (const int role : { 2, 10 }) {
            SCOPED_TRACE(QStringLiteral("%1, role %2").arg(QLatin1String(language)).arg(role).toStdString());
            // The language is set before the window is built and lasts to the end of the round, so
            // the titles and their widths are those of that language.
            KLScopedLanguage scoped(QString::fromLatin1(language));
            // Removed again in each round: a divider position stored by an earlier window would
            // otherwise replace the first layout that is tested.
            KLUserDefaults::standardUserDefaults().removeObjectForKey(KLNewIndiLayout::kSplitSettingsKey);
            KLNewIndiWindowController *w = open(role, louis);
            // After the panel's first layout, once the window has its size.
            klEndTurn();
            // Layout requests are posted events. They are delivered now so that the widths read
            // below are the final ones.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_EQ(w->window()->width(), 760) << "the first width holds the simple mode";
            // Comparing the list itself, rather than its size, prints the name and widths of each
            // cut control when the test fails.
            EXPECT_EQ(cutOnTheRight(w->window(), w->panelIndiController()->view()), QStringList {});
            w->abortModalWindow();
        }
    }
}

TEST_F(KLNewIndiWindowOptionsTest, TheMenuItemsChangeTheModeAndThePanelsFollow)
{
    KLNewIndiWindowController *w = open(10, louis);
    // The simple mode's items are kept as the measure: the complete mode must show more of them,
    // and the window must hold the same items as the controller.
    const QVariantMap simple = items();
    EXPECT_EQ(w->dicOptionsAffichage(), simple);

    w->changeModeAffichage(KLAppController::modeComplet);
    EXPECT_EQ(mode(), KLAppController::modeComplet);
    EXPECT_EQ(w->dicOptionsAffichage(), items());
    EXPECT_GT(w->dicOptionsAffichage().size(), simple.size());

    // The separator changes nothing.
    w->changeModeAffichage(0, true);
    EXPECT_EQ(mode(), KLAppController::modeComplet);
    EXPECT_GT(w->dicOptionsAffichage().size(), simple.size());

    // The customisation stores the personal mode before its sheet opens
    // over this window.
    w->changeModeAffichage(-1);
    EXPECT_EQ(mode(), KLAppController::modePersonnel);
    EXPECT_EQ(services.entries(QStringLiteral("display options")),
        QStringList { QStringLiteral("display options 0") });
    EXPECT_EQ(services.optionsAffichageOwnerWindow, w->window());
    EXPECT_EQ(w->dicOptionsAffichage(), items());
}

TEST_F(KLNewIndiWindowOptionsTest, ATickOfTheSheetSwitchesToThePersonalModeAndReloads)
{
    KLNewIndiWindowController *w = open(2, louis);
    ASSERT_EQ(w->dicOptionsAffichage(), items());
    // The sheet has ticked every item of the personal mode.
    const QVariantMap all = controller->loadItemsAffichablesForOwner(KLAppController::ownerSaisieFlash);
    ASSERT_GT(all.size(), w->dicOptionsAffichage().size());
    QList<QVariantMap> ticks;
    // The controller takes the ticks as a list of maps of one pair each, item to true, and not as
    // one map.
    for (auto it = all.constBegin(); it != all.constEnd(); ++it)
        ticks << QVariantMap { { it.key(), true } };
    controller->saveDisplayedItemsForOwner(KLAppController::ownerSaisieFlash, ticks);
    // The window is not called directly: the notification alone must make it switch the stored
    // mode and reload its items.
    KLNotificationCenter::defaultCenter().post(KLPrefsOptionsSaisieFlashChanged);
    EXPECT_EQ(mode(), KLAppController::modePersonnel);
    // Only the names of the items are compared, not their values. Both maps are sorted by key, so
    // the two lists come in the same order.
    EXPECT_EQ(w->dicOptionsAffichage().keys(), all.keys());
}

TEST_F(KLNewIndiWindowOptionsTest, TheOptionsPopUpEndsTheEditingBeforeItOpens)
{
    KLNewIndiWindowController *w = open(0, louis);
    KLTextField *nom = w->panelIndiController()->textFieldNom();
    typeNom(w, QStringLiteral("Leroy"));
    // A pop-up taking the focus alone keeps the field in its editing; the
    // end of the editing takes the focus away for another reason first.
    struct FocusOuts : QObject {
        QList<Qt::FocusReason> reasons;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::FocusOut)
                reasons << static_cast<QFocusEvent *>(event)->reason();
            return false;
        }
    } outs;
    // Installed after the typing, so only the focus changes caused by the options button are
    // recorded.
    nom->installEventFilter(&outs);
    QSignalSpy ended(nom, &QLineEdit::editingFinished);
    w->popBtnOptions()->click();
    nom->removeEventFilter(&outs);
    EXPECT_EQ(ended.count(), 1);
    ASSERT_FALSE(outs.reasons.isEmpty());
    // The first reason is the one that counts: QLineEdit does not emit editingFinished when the
    // focus goes to a pop-up. The editing must have ended before the menu opened.
    EXPECT_NE(outs.reasons.first(), Qt::PopupFocusReason);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions().isEmpty());
    // The menu is still open when click returns. It is closed here so that it does not keep the
    // mouse and keyboard for itself; the typed surname must have survived all this.
    menu->close();
    EXPECT_EQ(nom->text(), QStringLiteral("Leroy"));
}

} // namespace
