// The witness list without its widgets: rows and selection, the band's
// title, the buttons, the disclosure, the witness window's opening and
// answers, the refusal of a person already linked, the removal with its
// question and reselection, and an owner that implements no optional call.
#include "KLTemoinsFixture.h"

#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

namespace
{

// Calls the list directly, in place of the table and the buttons, and reads the results from the
// doubles. Both members outlive the lists made inside the tests; the maker has no effect until a
// test installs it.
class KLTemoinsListeTest : public KLTemoinsFixture
{
protected:
    KLRecordingTemoinsView view;
    KLFakeTemoinWindowMaker maker;
};

TEST_F(KLTemoinsListeTest, BandShowsTitleAndCountOnEveryChangeOfRows)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    // An empty list still shows its count.
    liste.setArrTemoins({});
    EXPECT_EQ(view.bandeau, QStringLiteral("Witnesses (0)"));
    fill(liste);
    EXPECT_EQ(view.bandeau, QStringLiteral("Witnesses (3)"));
    EXPECT_EQ(liste.bStrBandeau(), QStringLiteral("Witnesses (3)"));
    {
        // The language changes for this block alone. The title follows without new rows being set,
        // so it is worked out at each call.
        KLScopedLanguage french(QStringLiteral("fr"));
        EXPECT_EQ(liste.bStrBandeau(), QStringLiteral("Témoins (3)"));
    }
}

TEST_F(KLTemoinsListeTest, NewRowsKeepTheSelectedIndexWhileItNamesARow)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    // Stands for the table reporting that the user chose row 2.
    liste.tableViewSelectionDidChange(2);
    liste.setArrTemoins({ link(marie, 11), link(paul, 12), link(louise, 14) });
    // The position is kept, not the link: row 2 held link 13 and now holds link 14.
    EXPECT_EQ(liste.selectedRow(), 2);
    EXPECT_EQ(liste.currentTemoin()->codeID(), 14);
    liste.setArrTemoins({ link(marie, 11) });
    // One row is left, so index 2 names nothing; the selection falls to -1 and the view is told.
    EXPECT_EQ(liste.selectedRow(), -1);
    EXPECT_EQ(view.selected, -1);
    EXPECT_FALSE(liste.currentTemoin());

    // Selection by a link's identifier; an unknown one changes nothing.
    fill(liste);
    // Link 12 is in row 1.
    liste.temoinByID(12);
    EXPECT_EQ(view.selected, 1);
    liste.temoinByID(99);
    EXPECT_EQ(liste.selectedRow(), 1);
}

TEST_F(KLTemoinsListeTest, ButtonsFollowAddingSelectionAndWhatIsShown)
{
    struct Case {
        bool allowAdd;
        int selected;
        bool disclosure;
        bool bandHidden;
        QList<bool> buttons; // add, remove, edit, navigate
    };
    // The fourth case has a selected row in a collapsed list: remove, edit and navigate go off
    // because the row is out of sight, while add stays on.
    const Case cases[] = {
        { true, -1, true, false, { true, false, false, false } },
        { true, 1, true, false, { true, true, true, true } },
        { false, 1, true, false, { false, true, true, true } },
        { true, 1, false, false, { true, false, false, false } },
        // A list without its band always shows its rows: the remembered
        // disclosure does not disable its buttons.
        { true, 1, false, true, { true, true, true, true } },
    };
    for (const Case &c : cases) {
        // Each case has its own owner, view and list, so no selection or button state is carried
        // over.
        KLBareTemoinsOwner owner(&doc());
        KLRecordingTemoinsView shown;
        KLTemoinsListe liste(&owner, &shown);
        fill(liste);
        liste.setTitleBandHidden(c.bandHidden);
        // This writes the shared default, which the next case's list would start from, so each
        // case sets it explicitly.
        liste.expandCollapse(c.disclosure);
        liste.setAllowAddTemoin(c.allowAdd);
        liste.tableViewSelectionDidChange(c.selected);
        EXPECT_EQ(shown.buttons, c.buttons) << c.allowAdd << c.selected << c.disclosure << c.bandHidden;
        // The rows show when the list is open or has no band; the last case, closed and without a
        // band, gives true.
        EXPECT_EQ(*shown.shown, c.disclosure || c.bandHidden);
    }
}

TEST_F(KLTemoinsListeTest, DisclosureIsRememberedForEveryListAndRelaysOut)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    // The initial value comes from the default that the fixture has set to true.
    EXPECT_TRUE(liste.disclosure());
    liste.expandCollapse(false);
    // The owner is asked to lay itself out again, since the height of the list has changed.
    EXPECT_EQ(owner.calls, QStringList { QStringLiteral("positionneVues") });
    EXPECT_FALSE(*view.shown);
    EXPECT_FALSE(KLUserDefaults::standardUserDefaults().boolForKey(QStringLiteral("KLTemoinsDisclosure")));
    // The second list never collapses itself; it reads the value the first one stored. It also
    // shows that a list may have no view.
    KLTemoinsListe next(&owner, nullptr);
    EXPECT_FALSE(next.disclosure());
}

TEST_F(KLTemoinsListeTest, EachCommandOpensTheWitnessWindowAsItShould)
{
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    struct Case {
        const char *command;
        bool willPerform;
        bool hidesListeIndis;
        bool newPerson; // the person given in advance
        bool editing;
    };
    const Case cases[] = {
        { "add", true, false, false, false },
        { "byCode", false, true, true, false },
        { "edit", true, true, false, true },
    };
    for (const Case &c : cases) {
        // Clears the counts of the case before. The log keeps its address, so references held by
        // windows stay valid.
        maker.log = {};
        KLRecordingTemoinsOwner owner(&doc());
        KLTemoinsListe liste(&owner, &view);
        fill(liste);
        // Row 1 is link 12, the one that the edit case must hand to the window.
        liste.tableViewSelectionDidChange(1);
        const QString command = QLatin1String(c.command);
        if (command == QLatin1String("add"))
            liste.addTemoin();
        else if (command == QLatin1String("byCode"))
            liste.addTemoinByCode(jean);
        else
            liste.editTemoin();
        // Stops here if no window was made, because the log's optional link is read below.
        ASSERT_EQ(maker.log.made, 1) << c.command;
        // Adding by code does not announce itself to the owner; the two other commands do.
        EXPECT_EQ(owner.calls.contains(QStringLiteral("willPerform")), c.willPerform) << c.command;
        EXPECT_EQ(maker.log.eventID, naissance);
        EXPECT_EQ(maker.log.ownerID, jean);
        EXPECT_TRUE(maker.log.saveDatabase);
        EXPECT_EQ(maker.log.controller, &liste);
        EXPECT_EQ(maker.log.hidesListeIndis, c.hidesListeIndis) << c.command;
        // The person's identifier is passed only when adding by code; otherwise it is 0.
        EXPECT_EQ(maker.log.newTemoinID, c.newPerson ? jean : 0) << c.command;
        EXPECT_EQ(maker.log.editing.has_value(), c.editing) << c.command;
        if (c.editing) {
            EXPECT_EQ(maker.log.editing->codeID(), 12);
        }
        // The window is opened before it is centred.
        EXPECT_EQ(maker.log.steps, (QStringList { QStringLiteral("open1"), QStringLiteral("centre") }));
        EXPECT_TRUE(liste.isSaisieTemoinOpen());
        // A second command while the window is up opens nothing more.
        liste.addTemoin();
        // The window of this case has had no answer, so the count stays at one.
        EXPECT_EQ(maker.log.made, 1);
    }
}

TEST_F(KLTemoinsListeTest, InsideAnEntryWindowTheWitnessWindowIsTheSecondLevel)
{
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    KLRecordingTemoinsOwner owner(&doc());
    // The choice of level follows from this answer of the view, and the window must be closed at
    // the level it was opened at.
    view.inModalWindow = true;
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.addTemoin();
    // An empty answer stands for a cancelled window.
    liste.didChooseNewTemoin(std::nullopt);
    EXPECT_EQ(maker.log.steps,
        (QStringList { QStringLiteral("open2"), QStringLiteral("centre"), QStringLiteral("close2"),
            QStringLiteral("close") }));
    // The list releases the window as soon as it has the answer.
    EXPECT_EQ(maker.log.destroyed, 1);
}

TEST_F(KLTemoinsListeTest, WithoutWitnessWindowTheUnderDevelopmentAlertShows)
{
    // The maker is deliberately not installed here, so the list has nobody to ask for a window.
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.addTemoin();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].informativeText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS")));
    // The failed attempt does not count as an open window, which would block later commands.
    EXPECT_FALSE(liste.isSaisieTemoinOpen());
}

TEST_F(KLTemoinsListeTest, ANewWitnessIsAppendedSelectedAndToldToTheOwner)
{
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    // Collapsed first, to show that the arrival of a witness opens the list again.
    liste.expandCollapse(false);
    // Forgets the layout request caused by collapsing, so the later comparison covers the addition
    // alone.
    owner.calls.clear();
    liste.addTemoin();
    // Jean is not among the three rows, and his link has identifier 0 because nothing has saved
    // it.
    liste.didChooseNewTemoin(link(jean));
    EXPECT_EQ(maker.log.steps,
        (QStringList { QStringLiteral("open1"), QStringLiteral("centre"), QStringLiteral("close1"),
            QStringLiteral("close") }));
    EXPECT_EQ(maker.log.destroyed, 1);
    EXPECT_FALSE(liste.isSaisieTemoinOpen());
    ASSERT_EQ(liste.arrTemoins().size(), 4);
    EXPECT_EQ(liste.arrTemoins().last().xrefDestination(), jean);
    // The announcement comes when the command starts, the new link once the window has answered.
    EXPECT_EQ(
        owner.calls, (QStringList { QStringLiteral("willPerform"), QStringLiteral("new %1").arg(jean) }));
    // The new row is the fourth, index 3.
    EXPECT_EQ(liste.selectedRow(), 3);
    EXPECT_EQ(view.selected, 3);
    EXPECT_EQ(view.bandeau, QStringLiteral("Witnesses (4)"));
    // The list opens on a new witness.
    EXPECT_TRUE(liste.disclosure());
    EXPECT_TRUE(*view.disclosure);
    EXPECT_TRUE(*view.shown);
    // The exact number of times the table takes the focus is left open.
    EXPECT_GE(view.focused, 1);

    // The owner's reload replaces the rows: its last row is selected.
    class ReloadingOwner : public KLBareTemoinsOwner
    {
    public:
        using KLBareTemoinsOwner::KLBareTemoinsOwner;
        // Replaces the rows from inside the list's own call, so the list cannot rely on the row
        // count it had before telling the owner.
        void didChooseNewTemoin(const KLLienIndividu &) override { liste->setArrTemoins(stored); }
        KLTemoinsListe *liste = nullptr;
        QList<KLLienIndividu> stored;
    };
    ReloadingOwner reloading(&doc());
    KLTemoinsListe reloaded(&reloading, &view);
    // Owner and list need each other, so the link back is set once the list exists.
    reloading.liste = &reloaded;
    reloading.stored = { link(marie, 11), link(jean, 20) };
    fill(reloaded);
    reloaded.addTemoin();
    reloaded.didChooseNewTemoin(link(jean));
    // Appending gave four rows, the last at index 3, but the owner then left only two. The
    // selection must follow the new last row, index 1 with link 20, and not the old index.
    EXPECT_EQ(reloaded.currentTemoin()->codeID(), 20);
}

TEST_F(KLTemoinsListeTest, ACancelledWitnessWindowOnlyRefreshesTheOwner)
{
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.addTemoinByCode(jean);
    liste.didChooseNewTemoin(std::nullopt);
    // Adding by code gives no "willPerform", so this one call is all that the owner hears.
    EXPECT_EQ(owner.calls, QStringList { QStringLiteral("enableControls") });
    EXPECT_EQ(liste.arrTemoins().size(), 3);
    EXPECT_FALSE(liste.isSaisieTemoinOpen());
}

TEST_F(KLTemoinsListeTest, AnEditReplacesTheSelectedRowAndKeepsItSelected)
{
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.tableViewSelectionDidChange(1);
    liste.editTemoin();
    // A copy of the link given to the window; changing it leaves the list untouched until it is
    // handed back as the answer.
    KLLienIndividu edited = *maker.log.editing;
    edited.setTypeLienIndividu(KLLienIndividu::kHuissier);
    edited.setAge(QStringLiteral("40"));
    liste.didEditTemoin(edited);
    EXPECT_EQ(liste.arrTemoins()[1].typeLienIndividu(), KLLienIndividu::kHuissier);
    EXPECT_EQ(owner.calls, (QStringList { QStringLiteral("willPerform"), QStringLiteral("edit 12") }));
    // The owner receives the edited values, not those of the row before the edit.
    EXPECT_EQ(owner.links.last().age(), QStringLiteral("40"));
    EXPECT_EQ(liste.selectedRow(), 1);
    EXPECT_EQ(maker.log.destroyed, 1);

    // A double-click outside the rows opens nothing and tells nobody; without
    // a selection the owner is told but nothing opens.
    owner.calls.clear();
    // Row -1 is a double-click below the rows; it is dropped before the owner is told.
    liste.editTemoin(true, -1);
    EXPECT_TRUE(owner.calls.isEmpty());
    liste.tableViewSelectionDidChange(-1);
    // Row 0 exists, but the edit works on the selected row, not on the clicked one, and nothing is
    // selected.
    liste.editTemoin(true, 0);
    EXPECT_EQ(owner.calls, QStringList { QStringLiteral("willPerform") });
    EXPECT_EQ(maker.log.made, 1);
}

TEST_F(KLTemoinsListeTest, APersonAlreadyLinkedIsRefusedWithNameAndEventAsPlainText)
{
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    // A name that holds a placeholder stays as it is.
    KLIndividu odd = person(paul);
    // Filling "%1 … %2" with two chained arg() calls would put this name in first and then replace
    // its own "%2" by the event as well. The message must therefore insert both values at once.
    odd.setPrenoms(QStringLiteral("Paul %2"));
    ASSERT_TRUE(odd.saveIndividu().ok());
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.addTemoinByCode(paul);
    EXPECT_EQ(maker.log.made, 0);
    // The refusal comes before any call to the owner, and Paul is recognised from the rows in
    // memory, since none of them is stored.
    EXPECT_TRUE(owner.calls.isEmpty());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, QStringLiteral("This person is already linked to the event"));
    // Joined with plain "+" so that the expected text cannot suffer from the placeholder in the
    // name.
    EXPECT_EQ(alerts.requests[0].informativeText,
        name(paul) + QStringLiteral(" already has a role in the event “") + event().strType()
            + QStringLiteral("”."));
    EXPECT_TRUE(alerts.requests[0].informativeText.contains(QStringLiteral("Paul %2")));
    EXPECT_EQ(liste.arrTemoins().size(), 3);
}

TEST_F(KLTemoinsListeTest, RemovalAsksThenSelectsTheRowBefore)
{
    struct Case {
        int selected;
        qint64 removed;
        int reselected;
    };
    // The selected index goes down by one but not below 0: removing row 2 selects 1, row 1 selects
    // 0, and row 0 selects the new row 0.
    const Case cases[] = { { 0, 11, 0 }, { 1, 12, 0 }, { 2, 13, 1 } };
    for (const Case &c : cases) {
        KLRecordingTemoinsOwner owner(&doc());
        KLTemoinsListe liste(&owner, &view);
        fill(liste);
        liste.tableViewSelectionDidChange(c.selected);
        // The answer is prepared before the command, because the question is asked while
        // removeTemoin() runs.
        alerts.answer(KLAlertButton::Default);
        liste.removeTemoin();
        EXPECT_EQ(owner.calls,
            (QStringList { QStringLiteral("willPerform"), QStringLiteral("remove %1").arg(c.removed) }));
        EXPECT_EQ(liste.arrTemoins().size(), 2);
        EXPECT_EQ(liste.selectedRow(), c.reselected) << c.selected;
        EXPECT_EQ(view.bandeau, QStringLiteral("Witnesses (2)"));
    }
    const KLAlertRequest &question = alerts.requests.last();
    EXPECT_EQ(question.messageText, QStringLiteral("Remove this person from the event?"));
    EXPECT_EQ(question.alternateButton, QStringLiteral("Cancel"));
    // The two-argument arg() replaces both places in one pass, so neither value is searched for
    // placeholders.
    EXPECT_EQ(question.informativeText,
        QStringLiteral("The person will no longer be linked to the event “%1” of %2.")
            .arg(event().strType(), name(jean)));

    // The only row: nothing is left selected and the buttons go off.
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.setArrTemoins({ link(marie, 11) });
    liste.tableViewSelectionDidChange(0);
    alerts.answer(KLAlertButton::Default);
    liste.removeTemoin();
    EXPECT_TRUE(liste.arrTemoins().isEmpty());
    // With no row left there is no index to step back to, so the selection becomes -1 and adding
    // is the one button left on.
    EXPECT_EQ(liste.selectedRow(), -1);
    EXPECT_EQ(view.buttons, (QList<bool> { true, false, false, false }));
}

TEST_F(KLTemoinsListeTest, ADeclinedRemovalChangesNothing)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.tableViewSelectionDidChange(1);
    // The alternate button is "Cancel".
    alerts.answer(KLAlertButton::Alternate);
    liste.removeTemoin();
    // The owner is told before the question is asked, so this call is recorded even when the
    // answer is no.
    EXPECT_EQ(owner.calls, QStringList { QStringLiteral("willPerform") });
    EXPECT_EQ(liste.arrTemoins().size(), 3);
    EXPECT_EQ(liste.selectedRow(), 1);
}

TEST_F(KLTemoinsListeTest, AQuickEntryRemovalSendsTheUnsavedLinkAndWritesNothing)
{
    // A quick entry of a new person: no event owner, the owner describes
    // itself, and the rows were never saved.
    const QString before = scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM LiensIndividus"));
    KLRecordingTemoinsOwner owner(&doc());
    owner.infos = QStringLiteral("Pierre (1850)");
    KLTemoinsListe liste(&owner, &view);
    // The event exists in memory only, and setEventOwner() is not called, so the list has no
    // person to name in its question.
    KLEvenement birth(&doc());
    birth.setEventType(KLEvenement::kNaissance);
    liste.setCurrentEvent(&birth);
    liste.setArrTemoins({ link(marie), link(paul) });
    liste.tableViewSelectionDidChange(1);
    // Without an event owner, the end of the question comes from the owner's own description.
    EXPECT_TRUE(liste.removeTemoinInfo().endsWith(QStringLiteral(" of Pierre (1850).")));
    alerts.answer(KLAlertButton::Default);
    liste.removeTemoin();
    // The link has no identifier yet, so the link itself is what tells the owner which witness to
    // drop.
    EXPECT_EQ(owner.calls.last(), QStringLiteral("remove 0"));
    EXPECT_EQ(owner.links.last().xrefDestination(), paul);
    // The number of stored links is the same as before: deleting is left to the owner.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM LiensIndividus")), before);
}

TEST_F(KLTemoinsListeTest, AnOwnerWithoutOptionalCallsStillWorks)
{
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    KLBareTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.tableViewSelectionDidChange(0);
    // These calls reach an owner that overrides none of the optional ones; the base class must
    // absorb them, and getting past them is the check.
    liste.navigate();
    liste.didClickInRow(0);
    liste.expandCollapse(true);
    EXPECT_EQ(liste.menuPersonForRow(0), 0);
    liste.addTemoin();
    liste.didChooseNewTemoin(std::nullopt);
    // Opening again after a cancelled window works only if the list has let go of the first one.
    liste.addTemoin();
    liste.didChooseNewTemoin(link(jean));
    EXPECT_EQ(liste.arrTemoins().size(), 4);
    alerts.answer(KLAlertButton::Default);
    liste.removeTemoin();
    EXPECT_EQ(liste.arrTemoins().size(), 3);
    // The added witness was selected at index 3; removing it selects the row before, index 2.
    EXPECT_EQ(liste.selectedRow(), 2);
    // The owner's description is empty without an event owner.
    liste.setEventOwner(nullptr);
    EXPECT_EQ(liste.strInfosOwner(), QString());
}

TEST_F(KLTemoinsListeTest, NavigationClicksAndTheRowMenuNameTheLinkedPerson)
{
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    // Nothing is selected yet, so there is nobody to navigate to.
    liste.navigate();
    liste.didClickInRow(-1);
    // The rows run from 0 to 2, so -1 and 3 are the nearest indexes outside them.
    liste.didClickInRow(3);
    EXPECT_TRUE(owner.calls.isEmpty());
    liste.tableViewSelectionDidChange(2);
    liste.navigate();
    liste.didClickInRow(1);
    // Navigation uses the selected row 2, Louise, while a click reports the row it was given,
    // Paul's row 1.
    EXPECT_EQ(owner.calls,
        (QStringList { QStringLiteral("navigate %1 0").arg(louise), QStringLiteral("click %1").arg(paul) }));
    // Only the event panel's rows have the navigation menu.
    EXPECT_EQ(liste.menuPersonForRow(1), 0);
    owner.eventPanel = true;
    EXPECT_EQ(liste.menuPersonForRow(1), paul);
    // 0 means no menu, here because row 3 does not exist.
    EXPECT_EQ(liste.menuPersonForRow(3), 0);
}

TEST_F(KLTemoinsListeTest, InvalidateClosesTheWindowAndForgetsTheOwner)
{
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    KLRecordingTemoinsOwner owner(&doc());
    KLTemoinsListe liste(&owner, &view);
    fill(liste);
    liste.addTemoin();
    // Drops the "willPerform" of the addition, so whatever is recorded later comes after the
    // invalidation.
    owner.calls.clear();
    liste.invalidate();
    // The window is released although it never gave an answer.
    EXPECT_EQ(maker.log.destroyed, 1);
    EXPECT_FALSE(liste.currentEvent());
    EXPECT_FALSE(liste.eventOwner());
    // An answer that arrives late must not reach the owner, which may no longer exist once the
    // list has been invalidated.
    liste.didChooseNewTemoin(link(jean));
    liste.navigate();
    EXPECT_TRUE(owner.calls.isEmpty());
}

} // namespace
