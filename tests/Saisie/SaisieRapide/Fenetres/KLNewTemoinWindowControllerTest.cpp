// The witness and person-link window driven through its controls: the
// opening with the candidates, the delayed search, Create and Choose, the
// role pop-up and its undo, an edited link, OK and Cancel, and the person
// created for a link that the document saves and undoes as one step.
#include "Saisie/SaisieRapide/Fenetres/KLNewTemoinWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLViewAnimation.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"
#include "Saisie/SaisieRapide/KLNewTemoinFixture.h"
#include "Saisie/SaisieRapide/KLNewTemoinModel.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

namespace
{

// The windows are built directly on the fixture's document, with the fixture's controller as the
// one who receives the answers, except in the test that lets the document open its own. New links
// arrive in controller.chosen, with an empty optional for Cancel, and changed links in
// controller.edited. An event makes it a witness window and a null event a person link window.
// Widgets are clicked and typed into, and the turn is ended by hand where changes must become
// separate undo steps.
class KLNewTemoinWindowControllerTest : public KLNewTemoinFixture
{
protected:
    void SetUp() override
    {
        // The information section is revealed at once unless a test asks.
        setAnimationDuration(0);
        KLNewTemoinFixture::SetUp();
    }
    void TearDown() override
    {
        // The windows are destroyed first because they were given the document and the controller
        // that the base class takes down. Deletions they deferred are carried out before that too.
        m_windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLNewTemoinFixture::TearDown();
        // The duration lives in the shared user defaults, so it is removed or it would carry over
        // into other tests.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(
            QString::fromLatin1(KLViewAnimation::kDurationKey));
    }
    static void setAnimationDuration(int milliseconds)
    {
        KLUserDefaults::standardUserDefaults().setInteger(
            milliseconds, QString::fromLatin1(KLViewAnimation::kDurationKey));
    }
    // The room between the bottom of one widget and the top of another below it.
    static int gapBetween(const QWidget *above, const QWidget *below)
    {
        const QWidget *window = above->window();
        // Both positions are converted to window coordinates first, since the two widgets may have
        // different parents. With the upper one ending at 120 and the lower one starting at 130
        // the result is 10; a negative result means that they overlap.
        return below->mapTo(window, QPoint(0, 0)).y() - above->mapTo(window, QPoint(0, above->height())).y();
    }
    // The returned pointer is only borrowed: the fixture owns the window until TearDown. A
    // non-null editing opens an existing link for change. With hides the person section is left
    // out, and given then names the person already chosen.
    KLNewTemoinWindowController *open(const KLEvenement *e, const KLIndividu &owner,
        const KLLienIndividu *editing = nullptr, bool hides = false, qint64 given = 0)
    {
        auto c = std::make_unique<KLNewTemoinWindowController>(
            &doc(), e, &owner, &controller, true, editing, hides, given);
        // The window has to be shown, since isVisible is false for every child of a hidden window.
        c->window()->show();
        m_windows.push_back(std::move(c));
        return m_windows.back().get();
    }
    // Real key events are sent, so whatever reacts to typing runs as it does for a user; setText
    // would not emit textEdited.
    static void type(KLTextField *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    static void leave(KLTextField *field)
    {
        // The end of editing, as when the focus moves on.
        emit field->editingFinished();
    }

private:
    // Held by pointer, so an address handed out by open stays valid when a test opens further
    // windows and the vector grows.
    std::vector<std::unique_ptr<KLNewTemoinWindowController>> m_windows;
};

TEST_F(KLNewTemoinWindowControllerTest, OpensOnEveryPersonWithChooseOnlyAndSearchesAfterAPause)
{
    const KLIndividu owner = indi(louis);
    KLNewTemoinWindowController *c = open(nullptr, owner);
    QAbstractItemModelTester tester(c->candidats(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(c->tableViewListeIndis()->model()->rowCount(), 4);
    EXPECT_EQ(c->tableViewListeIndis()->currentIndex().row(), 0);
    EXPECT_TRUE(c->btnChoisir()->isEnabled());
    // Create and OK need a name to work with, and none has been typed yet. Choose is enabled
    // because the list opens with its first row current.
    EXPECT_FALSE(c->btnCreer()->isEnabled());
    EXPECT_FALSE(c->btnOK()->isEnabled());
    EXPECT_TRUE(c->vueTemoin()->isVisible());
    EXPECT_FALSE(c->vueInfosTemoin()->isVisible());
    // Page 1 belongs to person links and page 0 to witnesses.
    EXPECT_EQ(c->tabInfosLien()->currentIndex(), 1);
    EXPECT_TRUE(c->btnCreer()->isDefault());
    EXPECT_EQ(
        c->window()->windowTitle(), QStringLiteral("New link with ") + owner.strNomPrenomsDatesCourtes(true));

    // Spaces only enable nothing; the list waits for the pause.
    type(c->textFieldNom(), QStringLiteral("  "));
    EXPECT_FALSE(c->btnCreer()->isEnabled());
    // Each search resets the candidates model, so counting resets counts searches. The spy is set
    // up after the spaces were typed and sees only what follows.
    QSignalSpy reset(c->candidats(), &QAbstractItemModel::modelReset);
    type(c->textFieldNom(), QStringLiteral("Mar"));
    EXPECT_TRUE(c->isSearchPending());
    EXPECT_EQ(reset.count(), 0) << "no search at each key";
    EXPECT_TRUE(c->btnCreer()->isEnabled());
    EXPECT_TRUE(c->btnOK()->isEnabled());
    // The wait runs the event loop so that the delay can elapse. Three keys must then have caused
    // one reset, and the list shrinks from 4 persons to 2.
    ASSERT_TRUE(reset.wait(2000));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(c->tableViewListeIndis()->model()->rowCount(), 2);

    // Choose expands once and names the chosen person.
    const int height = c->window()->height();
    QTest::mouseClick(c->btnChoisir(), Qt::LeftButton);
    EXPECT_TRUE(c->vueInfosTemoin()->isVisible());
    EXPECT_GT(c->window()->height(), height);
    // Return creates the person while the section is closed and validates once it is open, so the
    // default button moves from Create to OK.
    EXPECT_TRUE(c->btnOK()->isDefault());
    EXPECT_TRUE(c->textFieldInfos()->text().startsWith(indi(louis).strNomPrenomsDatesCourtes(true)));
}

TEST_F(KLNewTemoinWindowControllerTest, RolePopUpShowsTheTitleFieldAndUndoesTheChange)
{
    const KLIndividu owner = indi(louis);
    const KLEvenement bapteme = event(900);
    // With the person given in advance there is nothing to search or create, so the information is
    // open and OK is enabled from the start.
    KLNewTemoinWindowController *c = open(&bapteme, owner, nullptr, true, andre);
    EXPECT_EQ(c->tabInfosLien()->currentIndex(), 0);
    EXPECT_FALSE(c->vueTemoin()->isVisible());
    EXPECT_TRUE(c->btnOK()->isEnabled());
    EXPECT_FALSE(c->textFieldTitreTemoin()->isVisible());
    EXPECT_EQ(c->textFieldInfos()->text(),
        QStringLiteral("Person: ") + indi(andre).strNomPrenomsDatesCourtes(true));

    QComboBox *pop = c->popRole();
    // The model stores a role as a type code while the pop-up works by position, so the codes are
    // converted before they are used as indexes.
    const int other = int(KLLienIndividu::temoinMenuIndexForType(KLLienIndividu::kAutreEvenement));
    const int declarant = int(KLLienIndividu::temoinMenuIndexForType(101));
    // This text is planted while the field is hidden, to show that switching to the free title
    // role starts with an empty field.
    c->textFieldTitreTemoin()->setText(QStringLiteral("left over"));
    pop->setCurrentIndex(other);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so it is emitted by hand.
    emit pop->activated(other);
    EXPECT_TRUE(c->textFieldTitreTemoin()->isVisible());
    EXPECT_EQ(c->textFieldTitreTemoin()->text(), QString());
    // Ending the turn closes the undo step. Without it both role changes would fall into one step,
    // and the undo below would skip past the free title role.
    klEndTurn();
    c->textFieldTitreTemoin()->setText(QStringLiteral("Sacristain"));
    pop->setCurrentIndex(declarant);
    emit pop->activated(declarant);
    EXPECT_FALSE(c->textFieldTitreTemoin()->isVisible());
    // Hiding the field keeps its text, so the title is there again when the role comes back.
    EXPECT_EQ(c->textFieldTitreTemoin()->text(), QStringLiteral("Sacristain"));
    klEndTurn();
    c->undoer()->undo();
    EXPECT_EQ(pop->currentIndex(), other);
    EXPECT_TRUE(c->textFieldTitreTemoin()->isVisible());
    EXPECT_EQ(c->model()->selectedType(), KLLienIndividu::kAutreEvenement);

    QTest::mouseClick(c->btnOK(), Qt::LeftButton);
    // The answer is given after the undo, so it also shows that the undo restored the model's role
    // and not just the pop-up.
    ASSERT_EQ(controller.chosen.size(), 1);
    ASSERT_TRUE(controller.chosen.first().has_value());
    EXPECT_EQ(controller.chosen.first()->typeLienIndividu(), KLLienIndividu::kAutreEvenement);
    EXPECT_EQ(controller.chosen.first()->xrefDestination(), andre);
}

TEST_F(KLNewTemoinWindowControllerTest, FirstNamesGiveTheSexAndOneUndoRestoresBoth)
{
    const KLIndividu owner = indi(louis);
    KLNewTemoinWindowController *c = open(nullptr, owner);
    // The initial text is remembered, not assumed, because the undo has to bring back exactly
    // this.
    const QString sexBefore = c->textFieldSexe()->text();
    // The double space is deliberate: leaving the field reduces it to one.
    type(c->textFieldPrenoms(), QStringLiteral("Marie  Anne"));
    leave(c->textFieldPrenoms());
    EXPECT_EQ(c->textFieldPrenoms()->text(), QStringLiteral("Marie Anne"));
    // The sex is deduced from the first of the names, so "Marie Anne" must give the same result as
    // "Marie".
    EXPECT_EQ(c->textFieldSexe()->text(),
        KLIndividu::stringBySexe(c->model()->sexeOfPrenoms(QStringLiteral("Marie"))));
    EXPECT_FALSE(c->isSearchPending()) << "searched at once";
    klEndTurn();
    // The names and the sex deduced from them are recorded in the same step, so one undo has to
    // restore both.
    c->undoer()->undo();
    EXPECT_EQ(c->textFieldPrenoms()->text(), QString());
    EXPECT_EQ(c->textFieldSexe()->text(), sexBefore);

    // A field left unchanged records nothing (a step recorded now would
    // drop the redo).
    ASSERT_TRUE(c->undoer()->canRedo());
    // The field is entered and left with nothing typed, so its value before and after is the same.
    c->textFieldProfession()->setFocus();
    leave(c->textFieldProfession());
    EXPECT_TRUE(c->undoer()->canRedo());
}

TEST_F(KLNewTemoinWindowControllerTest, EditedWitnessNeedsAChangeAndIsAnsweredInPlace)
{
    const KLIndividu owner = indi(louis);
    const KLEvenement bapteme = event(900);
    // The link is saved first and then loaded from the document, so it has a code of its own that
    // the answer can be compared with.
    const KLLienIndividu lien(
        savedLien(900, andre, KLLienIndividu::kHuissier, {}, QStringLiteral("30")), &doc());
    KLNewTemoinWindowController *c = open(&bapteme, owner, &lien, true);
    EXPECT_EQ(c->popRole()->currentIndex(), 5);
    EXPECT_EQ(c->textFieldAgeActe()->text(), QStringLiteral("30"));
    // Nothing differs from the saved link yet, so there is nothing to validate. A note of two
    // letters is enough to enable OK.
    EXPECT_FALSE(c->btnOK()->isEnabled());
    type(c->textFieldNote(), QStringLiteral("vu"));
    EXPECT_TRUE(c->btnOK()->isEnabled());
    QTest::mouseClick(c->btnOK(), Qt::LeftButton);
    ASSERT_EQ(controller.edited.size(), 1);
    // The answer keeps the code of the saved link, which is what lets the receiver update that
    // link and not add a second one. The role was not touched and must come through unchanged.
    EXPECT_EQ(controller.edited.first()->codeID(), lien.codeID());
    EXPECT_EQ(controller.edited.first()->typeLienIndividu(), KLLienIndividu::kHuissier);
    EXPECT_EQ(controller.edited.first()->commentaire(), QStringLiteral("vu"));
    EXPECT_TRUE(controller.chosen.isEmpty());
}

TEST_F(KLNewTemoinWindowControllerTest, CancelDeletesTheTemporaryMediaAndAnswersNone)
{
    const KLIndividu owner = indi(louis);
    const KLEvenement bapteme = event(900);
    KLNewTemoinWindowController *c = open(&bapteme, owner);
    // The media are added once the window is open, so their disappearance is the work of Cancel.
    seedTemporaryMedia();
    type(c->textFieldNom(), QStringLiteral("Leroy"));
    QTest::mouseClick(c->btnCreer(), Qt::LeftButton);
    // The persons are counted between Create and Cancel, which shows that cancelling neither adds
    // a person nor removes one.
    const int persons = count(QStringLiteral("SELECT COUNT(*) FROM Individus"));
    QTest::mouseClick(c->btnAnnuler(), Qt::LeftButton);
    ASSERT_EQ(controller.chosen.size(), 1);
    // Cancel does answer, once, but with an empty optional. The receiver is told that the window
    // is finished and that there is no link.
    EXPECT_FALSE(controller.chosen.first().has_value());
    EXPECT_EQ(temporaryMediaLinks(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus")), persons);
}

TEST_F(KLNewTemoinWindowControllerTest, PersonCreatedForALinkGoesWhenTheLinkIsUndone)
{
    // The maker must outlive the installer that holds its address, hence the order of these two
    // lines.
    KLNewTemoinWindowController::Maker maker;
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    doc().navigation()->loadPCWithCodeID(louis, false);
    klEndTurn();
    const int persons = count(QStringLiteral("SELECT COUNT(*) FROM Individus"));
    const int links = count(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus"));

    doc().creerLienIndi();
    // The document opened this window itself, so it is taken from the list of open controllers,
    // where the newest comes last.
    auto *c = qobject_cast<KLNewTemoinWindowController *>(KLWindowController::openControllers().last());
    ASSERT_NE(c, nullptr);
    // The QPointer turns null when the window is destroyed. The plain pointer would dangle, so it
    // is not used after the click on OK.
    QPointer<KLNewTemoinWindowController> alive(c);
    type(c->textFieldNom(), QStringLiteral("Leroy"));
    QTest::mouseClick(c->btnCreer(), Qt::LeftButton);
    // This sets the direction of the link: with the box checked, the centre person is the origin,
    // as the query on XrefOrigine confirms below.
    c->btnSensLien()->setChecked(true);
    QTest::mouseClick(c->btnOK(), Qt::LeftButton);
    EXPECT_EQ(doc().lienIndiWinController(), nullptr) << "the document closed the window";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus")), persons + 1);
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")), links + 1);
    // The highest CodeID is the row just inserted.
    EXPECT_EQ(
        count(QStringLiteral("SELECT XrefOrigine FROM LiensIndividus ORDER BY CodeID DESC LIMIT 1")), louis);
    // The turn ends here, which closes the undo step with the person and the link in it, and the
    // deferred deletion of the window is then carried out.
    klEndTurn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the window went with its handle";

    // One undo must bring both counts back. If the person were a step of its own, it would remain
    // in the file without its link.
    doc().undoManager()->undo();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")), links);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus")), persons);
}

} // namespace

namespace
{

TEST_F(KLNewTemoinWindowControllerTest, UsualFirstNameChosenInTheMenuIsTheCreatedPersons)
{
    const KLIndividu owner = indi(louis);
    const KLEvenement bapteme = event(900);
    KLNewTemoinWindowController *c = open(&bapteme, owner);
    type(c->textFieldNom(), QStringLiteral("Leroy"));
    type(c->textFieldPrenoms(), QStringLiteral("Jean Paul"));
    // The names are taken in when the field is left, and the menu is then built from them.
    leave(c->textFieldPrenoms());
    c->openMenuPrenomUsuel();
    auto *menu = c->textFieldPrenoms()->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QAction *second = nullptr;
    // Entries that cannot be checked, or whose data is not above zero, are passed over. The first
    // remaining entry is kept and later ones do not replace it.
    for (QAction *action : menu->actions())
        if (action->isCheckable() && action->data().toLongLong() > 0)
            second = second ? second : action;
    ASSERT_NE(second, nullptr);
    second->trigger();
    QTest::mouseClick(c->btnCreer(), Qt::LeftButton);
    QTest::mouseClick(c->btnOK(), Qt::LeftButton);
    ASSERT_EQ(controller.chosen.size(), 1);
    ASSERT_TRUE(controller.chosen.first().has_value());
    // The person is loaded again by the code in the answer, so the checks below look at what was
    // stored and not at the window's fields.
    KLIndividu made = indi(controller.chosen.first()->xrefDestination());
    EXPECT_EQ(made.prenoms(), QStringLiteral("Jean Paul"));
    EXPECT_EQ(made.loadedPrenomUsuelID(), second->data().toLongLong());
}

TEST_F(KLNewTemoinWindowControllerTest, TheInformationIsRevealedDownwardsAndEndsAsWhenShownAtOnce)
{
    const KLIndividu owner = indi(louis);
    const KLEvenement bapteme = event(900);
    QList<int> heights;
    // The pass without animation must come first: its final height is stored in heights and is
    // what the animated pass waits for.
    for (const int milliseconds : { 0, 80 }) {
        setAnimationDuration(milliseconds);
        KLNewTemoinWindowController *c = open(&bapteme, owner);
        EXPECT_GE(c->upperSplitView()->widget(0)->minimumWidth(), 505);
        EXPECT_GE(c->upperSplitView()->widget(1)->minimumWidth(), 170);
        type(c->textFieldNom(), QStringLiteral("Leroy"));
        const int collapsed = c->window()->height();
        QTest::mouseClick(c->btnCreer(), Qt::LeftButton);
        if (milliseconds > 0) {
            EXPECT_TRUE(c->isRevealing());
            // Early in the animation the section is still lower than the height it asks for, so it
            // is seen to grow and not to appear at full size.
            EXPECT_LT(c->vueInfosTemoin()->height(), c->vueInfosTemoin()->sizeHint().height());
            // The window takes the frames of the animation's steps through
            // the window system's events, which a busy machine delivers
            // late: the end is waited for until the frame shown at once.
            ASSERT_TRUE(klWaitFor(
                [&] { return !c->isRevealing() && c->window()->height() == heights.first(); }, 20000))
                << "ends " << c->window()->height() << " high, " << heights.first() << " at once";
        }
        EXPECT_GT(c->window()->height(), collapsed);
        // QWIDGETSIZE_MAX is Qt's value for no upper limit. A cap left over from the animation
        // would keep the section from growing with the window.
        EXPECT_EQ(c->vueInfosTemoin()->maximumHeight(), QWIDGETSIZE_MAX);
        EXPECT_TRUE(c->btnOK()->isDefault());
        heights << c->window()->height();
    }
    EXPECT_EQ(heights.first(), heights.last());

    // Cancelled while it is revealed, the window answers at once.
    setAnimationDuration(10000);
    KLNewTemoinWindowController *c = open(&bapteme, owner);
    type(c->textFieldNom(), QStringLiteral("Leroy"));
    QTest::mouseClick(c->btnCreer(), Qt::LeftButton);
    ASSERT_TRUE(c->isRevealing());
    // The number of answers is taken beforehand, so the check is for exactly one more.
    const qsizetype answers = controller.chosen.size();
    QTest::mouseClick(c->btnAnnuler(), Qt::LeftButton);
    EXPECT_FALSE(c->isRevealing());
    EXPECT_EQ(controller.chosen.size(), answers + 1);
}

TEST_F(KLNewTemoinWindowControllerTest, FieldsOfTheOtherModeAndHiddenTitlesTakeNoRoomAboveTheNote)
{
    const KLIndividu owner = indi(louis);
    const KLEvenement bapteme = event(900);
    struct Case {
        const char *name;
        const KLEvenement *event;
    };
    for (const Case &k : { Case { "person link", nullptr }, Case { "witness", &bapteme } }) {
        // Giving the person and hiding the upper part opens the window directly on the
        // information, so the gaps can be measured without clicking Create.
        KLNewTemoinWindowController *c = open(k.event, owner, nullptr, true, andre);
        // Laid out as the window is drawn.
        QCoreApplication::processEvents();
        // Both title fields have to be hidden here, since a visible one would rightly take up room
        // and the gap would say nothing.
        ASSERT_FALSE(c->textFieldTitreLien()->isVisible());
        ASSERT_FALSE(c->textFieldTitreTemoin()->isVisible());
        // The last visible control before the note differs by mode: the age field for a witness,
        // the direction box for a person link. The cast gives both branches a common type.
        const QWidget *last = k.event ? static_cast<QWidget *>(c->textFieldAgeReel()) : c->btnSensLien();
        // Together the two bounds accept a gap from 0 to 15 pixels: 16 or more means that hidden
        // rows still take up room, and below 0 the widgets overlap.
        EXPECT_LT(gapBetween(last, c->textFieldNote()), 16) << k.name;
        EXPECT_GE(gapBetween(last, c->textFieldNote()), 0) << k.name;
    }
}

} // namespace
