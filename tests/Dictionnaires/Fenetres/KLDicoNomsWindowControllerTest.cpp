// The surname dictionary window on the fixture's family file, driven through
// its controls: the list and its counter, the search mode, renaming in
// place, removal, the variant commands by role, the sheets of a variant and
// of a replacement, the uses and the histogram titles. Alerts are answered
// by the fixture's scripted service.
#include "Dictionnaires/Fenetres/KLDicoNomsWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Dictionnaires/Fenetres/KLDicoNamesWindowFixture.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/Fenetres/KLSaisieNomWinController.h"
#include "Dictionnaires/KLDicoNamesBrowsers.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// The base fixture is instantiated on the surname window, so the tests reach the window, its
// controls, its browser and the scripted alerts through inherited names. What is added here is the
// typing of a search and a count of stored rows.
class KLDicoNomsWindowControllerTest : public KLDicoNamesWindowFixture<KLDicoNomsWindowController>
{
protected:
    // The key is the preference that holds this window's begins-with mode. The false goes with the
    // mode the tests expect at the start: contains checked, begins-with not.
    KLDicoNomsWindowControllerTest()
        : KLDicoNamesWindowFixture("KLPrefsRechercheBeginDicoNoms", false)
    {
    }
    // A new search text updates the list at once but leaves the detail of the selected entry
    // pending. The wait lets a test read the uses caption or the variants straight after typing; a
    // test that watches the pending state sets the field's text itself.
    void type(const QString &text)
    {
        f().searchField->setText(text);
        waitForDetail();
    }
    // Counts in the file itself, whatever the list is filtered on, so a removal is proved by what
    // is stored. The table name is pasted into the statement and has to be a plain identifier.
    qint64 rowCount(const QString &table)
    {
        return number(QStringLiteral("SELECT COUNT() FROM %1").arg(table));
    }
};

TEST_F(KLDicoNomsWindowControllerTest, OpensOnEverySurnameWithItsCounterAndTitle)
{
    // The tester follows the model's signals until the end of the test and stops the program at
    // the first inconsistency, so a model fault shows here rather than as a wrong count further
    // on.
    QAbstractItemModelTester tester(window->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(window->model()->rowCount(), 20);
    EXPECT_EQ(f().counter->text(), QStringLiteral("20/20")) << "the same number twice";
    EXPECT_TRUE(window->window()->windowTitle().endsWith(QStringLiteral(" - ") + klLoc("KLLOC_DICO_NOMS")));
    EXPECT_EQ(f().list->currentIndex().row(), 0);
    // Checks just that there is a controller: a null one gives -1, which differs from 3.
    EXPECT_EQ(window->mediasController() ? 3 : -1, 3);
    // The search menu: begins with, contains (checked: the registered mode).
    const QList<QAction *> modes = window->searchMenu()->actions();
    // Fatal on purpose, since the two at() calls that follow would index outside a shorter list.
    ASSERT_EQ(modes.size(), 2);
    EXPECT_FALSE(modes.at(0)->isChecked());
    EXPECT_TRUE(modes.at(1)->isChecked());
}

TEST_F(KLDicoNomsWindowControllerTest, TheSearchModeBelongsToTheUserAndSearchesAgain)
{
    type(QStringLiteral("verne"));
    EXPECT_EQ(f().counter->text(), QStringLiteral("3/20"));
    // The text is in the field before the mode changes, so that triggering the action has
    // something to search again without any typing.
    type(QStringLiteral("ver"));
    const QList<QAction *> modes = window->searchMenu()->actions();
    modes.at(0)->trigger(); // begins with: a word start inside "de la Verne"
    EXPECT_TRUE(
        KLUserDefaults::standardUserDefaults().boolForKey(QStringLiteral("KLPrefsRechercheBeginDicoNoms")));
    EXPECT_EQ(browser().identifiers(), (QList<qint64> { LaVerne, DeLaVerne, Laverne }));
    // In begins-with mode a fragment from the middle of a word finds nothing. An empty list leaves
    // no current entry, which reads as codeID 0, and the detail is emptied with it.
    type(QStringLiteral("erne"));
    EXPECT_EQ(window->model()->rowCount(), 0) << "no word begins with ERNE";
    EXPECT_EQ(window->currentEntry().codeID, 0);
    EXPECT_TRUE(f().usesCaption->text().isEmpty()) << "no entry: no caption";
    // Back to contains on the same text: "erne" now finds its three surnames, which shows that
    // choosing a mode runs the search again.
    modes.at(1)->trigger();
    EXPECT_EQ(window->model()->rowCount(), 3);
    // A second window on the same document, built after the change, starts in contains mode: the
    // mode is read from the user's preferences and not kept by one window.
    KLDicoNomsWindowController other(&familyDocument());
    EXPECT_TRUE(other.searchMenu()->actions().at(1)->isChecked()) << "every surname window follows";
}

TEST_F(KLDicoNomsWindowControllerTest, ReloadsOnItsOwnFilesNoticesKeepingTheSelection)
{
    select(Martin);
    // The row goes in before either notice is posted. The file then holds 21 surnames while the
    // list shows 20, so a notice taken by mistake would show up as 21.
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (1100, 'Aaron', 'AARON', 'AARON');"));
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Other.kmw")) } });
    EXPECT_EQ(window->model()->rowCount(), 20) << "another file's notice is ignored";
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr, {});
    EXPECT_EQ(window->model()->rowCount(), 21) << "a notice without file is ours";
    // AARON sorts ahead of MARTIN, so Martin's row number moves on the reload. The selection has
    // to be found again by identifier, not by row.
    EXPECT_EQ(window->currentEntry().codeID, Martin);
}

TEST_F(KLDicoNomsWindowControllerTest, RenamingInPlaceRefusesEmptyAndExistingSortForms)
{
    select(Leroy);
    // Written in capitals so that it differs from the stored Durand as text but not in its sort
    // form: the refusal rests on the sort form.
    f().nameField->setText(QStringLiteral("DURAND"));
    EXPECT_FALSE(window->nameEditingFinished());
    EXPECT_EQ(lastAlert().messageText, klLoc("KLLOC_NOM_EXISTE"));
    EXPECT_EQ(
        text(QStringLiteral("SELECT Nom FROM Noms WHERE CodeID = %1").arg(Leroy)), QStringLiteral("Leroy"));
    // While the field holds a refused name, cancelLeave() answers true and so holds back the
    // leaving. Once a name has been accepted, as with "Leroi" below, it answers false.
    EXPECT_TRUE(window->cancelLeave()) << "the document may not close on a refused name";
    f().nameField->setText(QString());
    EXPECT_FALSE(window->nameEditingFinished());
    EXPECT_EQ(lastAlert().informativeText, klLoc("KLLOC_NOM_NON_VIDE"));
    f().nameField->setText(QStringLiteral("Leroi"));
    EXPECT_TRUE(window->nameEditingFinished());
    EXPECT_FALSE(window->cancelLeave());
    EXPECT_EQ(
        text(QStringLiteral("SELECT Nom FROM Noms WHERE CodeID = %1").arg(Leroy)), QStringLiteral("Leroi"));
}

TEST_F(KLDicoNomsWindowControllerTest, ABorneSurnameIsNotRemovedAnUnusedOneMovesTheSelectionUp)
{
    select(Martin);
    // The answer has to be queued before the click, because the alert is raised and answered while
    // the click is being handled.
    alerts.answer(KLAlertButton::Default);
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    // The expected text can be built from the current entry after the click, since a refused
    // removal leaves Martin selected.
    EXPECT_EQ(lastAlert().informativeText, klLoc("KLLOC_NOM_PORTE_MSG").arg(window->currentEntry().display));
    EXPECT_EQ(rowCount(QStringLiteral("Noms")), 20);
    type(QStringLiteral("u"));
    select(Tabouret);
    const int row = browser().rowOf(Tabouret);
    // The surname must have a row above it; at row 0 the next line would ask for the identifier of
    // row -1.
    ASSERT_GT(row, 0);
    // Taken before the removal, while the row numbers still hold. Afterwards the selection is
    // compared with this identifier rather than with a row.
    const qint64 above = browser().identifierAt(row - 1);
    alerts.answer(KLAlertButton::Default);
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    EXPECT_EQ(rowCount(QStringLiteral("Noms")), 19);
    EXPECT_EQ(window->currentEntry().codeID, above);
    // Cancelled: nothing goes.
    select(Leroy);
    alerts.answer(KLAlertButton::Alternate);
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    EXPECT_EQ(rowCount(QStringLiteral("Noms")), 19);
}

TEST_F(KLDicoNomsWindowControllerTest, RemovingUnusedSurnamesNamesOneCountsSeveralAndSaysWhenNone)
{
    // The command is taken by its place, the last of the options menu, and so depends on the order
    // of that menu.
    QAction *removeUnused = window->optionsMenu()->actions().last();
    // Alternate is the answer that cancels. The question still carries the count, 4, and the 20
    // rows stay.
    alerts.answer(KLAlertButton::Alternate);
    removeUnused->trigger();
    EXPECT_EQ(lastAlert().informativeText, klLoc("KLLOC_REMOVE_UNUSED_NOM_MSG").arg(4));
    EXPECT_EQ(rowCount(QStringLiteral("Noms")), 20);
    // Three of the four unused surnames are deleted behind the window's back, which leaves Leroy.
    // The next question names him instead of giving a number, so the unused entries are looked up
    // when the command runs.
    seed(QStringLiteral("DELETE FROM Noms WHERE CodeID IN (%1, %2, %3);")
             .arg(Tabouret)
             .arg(DuBois)
             .arg(Durand));
    alerts.answer(KLAlertButton::Default);
    removeUnused->trigger();
    EXPECT_EQ(lastAlert().informativeText, klLoc("KLLOC_REMOVE_NOM_MSG").arg(QStringLiteral("Leroy")));
    // 20 surnames, less the 3 deleted by the statement and the 1 removed by the command.
    EXPECT_EQ(rowCount(QStringLiteral("Noms")), 16);
    removeUnused->trigger();
    EXPECT_EQ(lastAlert().style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(lastAlert().informativeText, klLoc("KLLOC_REMOVE_NO_UNUSED_NOM_MSG"));
}

// Walks through the roles a surname can have, alone, principal, variant and no entry at all, and
// reads the buttons or the principal's caption after each change of selection.
TEST_F(KLDicoNomsWindowControllerTest, VariantCommandsFollowTheRoleOfTheSelectedSurname)
{
    // The states come in a fixed order: add a variant, replace, take a variant out, dissolve the
    // group. They are read from the buttons at each call, so the lambda has to be called again
    // after each selection.
    const auto enabled = [this] {
        return QList<bool> { f().btnAddVariante->isEnabled(), f().btnReplace->isEnabled(),
            f().btnRemoveVariante->isEnabled(), f().btnRemoveGroup->isEnabled() };
    };
    select(Leroy); // alone
    EXPECT_EQ(enabled(), (QList<bool> { true, true, false, false }));
    select(Laverne); // principal: replacing it only says why not
    EXPECT_EQ(enabled(), (QList<bool> { true, true, false, false }));
    EXPECT_EQ(window->arrayVariantes().size(), 2);
    EXPECT_EQ(f().principal->text(), window->currentEntry().display);
    // Being in a group is not enough for the two removal buttons: for the same principal they were
    // disabled a moment ago and need a row selected in the variants table.
    f().variantes->selectRow(0);
    EXPECT_EQ(enabled(), (QList<bool> { true, true, true, true }));
    select(DeLaVerne); // a variant: the caption names its principal
    EXPECT_EQ(f().principal->text(), browser().loadEntry(Laverne).principalText);
    type(QStringLiteral("zzz"));
    // Replace stays enabled without an entry while add does not, so the button's state alone does
    // not tell that there is something to replace.
    EXPECT_EQ(enabled(), (QList<bool> { false, true, false, false })) << "no entry";
}

TEST_F(KLDicoNomsWindowControllerTest, AddingAVariantToASurnameAloneMakesItThePrincipal)
{
    select(Leroy);
    QTest::mouseClick(f().btnAddVariante, Qt::LeftButton);
    KLDictionaryPickSheet *sheet = window->sheet();
    ASSERT_TRUE(sheet);
    // The sheet has a mode of its own: it opens on begins-with although the window behind it
    // starts on contains.
    EXPECT_TRUE(sheet->beginsWith());
    sheet->searchField()->setText(QStringLiteral("BOU"));
    sheet->recherche();
    EXPECT_EQ(sheet->model()->rowCount(), 2) << "Boulanger and Bouvier; not Tabouret";
    sheet->containsAction()->trigger();
    EXPECT_EQ(sheet->model()->rowCount(), 3) << "and Tabouret";
    // Finds Bouvier's row by the identifier each row carries under Qt::UserRole, so the test does
    // not depend on the order of the results. If he were missing, row 1 would be used and the
    // check of his attachment below would tell.
    const int bouvier = [&] {
        for (int r = 0; r < sheet->model()->rowCount(); ++r)
            if (sheet->model()->index(r, 0).data(Qt::UserRole).toLongLong() == Bouvier)
                return r;
        return 1;
    }();
    sheet->doubleClic(bouvier);
    // A principal is attached to itself and a variant to its principal, so both rows hold Leroy's
    // identifier. A surname outside any group holds 0.
    EXPECT_EQ(rattachementNom(Leroy), Leroy);
    EXPECT_EQ(rattachementNom(Bouvier), Leroy);
    EXPECT_EQ(window->arrayVariantes().size(), 1);
    // To a variant: the chosen surname joins the group under its principal.
    select(Dupond);
    QTest::mouseClick(f().btnAddVariante, Qt::LeftButton);
    ASSERT_TRUE(window->sheet());
    window->sheet()->searchField()->setText(QStringLiteral("Durand"));
    window->sheet()->recherche();
    // With a single result, selecting row 0 can only choose Durand. This half goes through the OK
    // button, where the first one used the double click.
    ASSERT_EQ(window->sheet()->model()->rowCount(), 1);
    window->sheet()->table()->selectRow(0);
    QTest::mouseClick(window->sheet()->okButton(), Qt::LeftButton);
    // The group was extended from Dupond, yet Durand is attached to Dupont: a variant never
    // becomes the principal of another. The group now has three members, two of them variants.
    EXPECT_EQ(rattachementNom(Durand), Dupont);
    EXPECT_EQ(window->arrayVariantes().size(), 2);
}

TEST_F(KLDicoNomsWindowControllerTest, ReplacingAVariantAsksNamingBothAndItsBearersThenSelectsTheTarget)
{
    select(Laverne);
    QTest::mouseClick(f().btnReplace, Qt::LeftButton);
    // For a principal the command stops at its alert and no sheet is opened, which is why the test
    // can go straight on to another surname.
    EXPECT_FALSE(window->sheet()) << "a principal is not replaced";
    EXPECT_EQ(lastAlert().messageText, klLoc("KLLOC_ATTENTION"));
    EXPECT_EQ(lastAlert().informativeText,
        klLoc("KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_MASCULIN").arg(klLoc("KLLOC_NOM")));
    select(Dupond);
    QTest::mouseClick(f().btnReplace, Qt::LeftButton);
    KLDictionaryPickSheet *sheet = window->sheet();
    ASSERT_TRUE(sheet);
    sheet->searchField()->setText(QStringLiteral("dupon"));
    sheet->recherche();
    ASSERT_EQ(sheet->model()->rowCount(), 1) << "Martin-Dupont; neither Dupond itself nor its principal";
    alerts.answer(KLAlertButton::Default);
    // Both wordings are read before the double click, because the replacement deletes Dupond's row
    // and his entry could not be loaded afterwards.
    const QString replaced = browser().loadEntry(Dupond).display;
    const QString target = browser().loadEntry(MartinDupont).display;
    sheet->doubleClic(0);
    // One bearer: the singular key.
    EXPECT_EQ(
        lastAlert().informativeText, klLoc("KLLOC_NOM_REMPLACER_QUESTION").arg(replaced, target).arg(1));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT() FROM Noms WHERE CodeID = %1").arg(Dupond)), 0);
    // The bearer's link is moved to the target rather than lost with the deleted surname.
    EXPECT_EQ(number(QStringLiteral("SELECT CodeNom FROM Individus WHERE CodeID = 3014")), MartinDupont);
    EXPECT_EQ(rattachementNom(Dupont), 0) << "its group of two is dissolved";
    EXPECT_EQ(window->currentEntry().codeID, MartinDupont);
}

TEST_F(KLDicoNomsWindowControllerTest, UsesListTheBearersAndADoubleClickOnTheSelectedOneCentresIt)
{
    select(DeLaVerne);
    // The bearers are not in identifier order: row 1 is person 3003. The double clicks below rely
    // on that order.
    EXPECT_EQ(window->arrayUtilisations(), (QList<qint64> { 3001, 3003, 3002 }));
    EXPECT_EQ(f().usesCaption->text(),
        klLoc("KLLOC_NOM_NOMBRE_UTILISATIONS_PLURIEL").arg(window->currentEntry().display).arg(3));
    // The row given has to be the selected one. Row 1 is not selected yet, so the call is ignored;
    // the same call works after selectRow(1).
    window->doubleClicListeUtilisations(1);
    EXPECT_NE(familyDocument().navigation()->indiCentralID(), 3003) << "not the selected row";
    f().uses->selectRow(1);
    window->doubleClicListeUtilisations(1);
    EXPECT_EQ(familyDocument().navigation()->indiCentralID(), 3003);
    select(DArc);
    EXPECT_EQ(f().usesCaption->text(),
        klLoc("KLLOC_NOM_NOMBRE_UTILISATIONS").arg(window->currentEntry().display).arg(1));
}

TEST_F(KLDicoNomsWindowControllerTest, HistogramTitlesByDatedBirths)
{
    // One case for each form of title: no dated birth, one, several in the same year, several over
    // a span of years. The number n decides whether the count is part of the text.
    struct Case {
        qint64 codeID;
        const char *key;
        QList<qint64> args; // after the name (n before it when asked)
        qint64 n;
    } cases[] = {
        { Leroy, "KLLOC_NOM_NO_EVT_LIE", {}, 0 }, { DArc, "KLLOC_NOM_EVT_LIE", { 1412 }, 1 },
        { Martin, "KLLOC_NOM_EVTS_LIES_UNE_DATE", { 1800 }, 2 },
        { DeLaVerne, "KLLOC_NOM_EVTS_LIES", { 1850, 1900 }, 3 },
        { LaVerne, "KLLOC_NOM_NO_EVT_LIE", {}, 0 }, // its one bearer has no dated birth
    };
    for (const Case &c : cases) {
        select(c.codeID);
        QString expected = klLoc(c.key);
        // arg() fills the lowest marker left, so the order of the calls is the order of the text:
        // count, name, years. For Martin that is 2, his name, 1800; for DArc, with n at 1, just
        // the name and 1412.
        if (c.n >= 2)
            expected = expected.arg(c.n);
        expected = expected.arg(window->currentEntry().display);
        for (const qint64 a : c.args)
            expected = expected.arg(a);
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(window->statsTitle().toStdString(), expected.toStdString()) << c.key;
    }
}

TEST_F(KLDicoNomsWindowControllerTest, TheEditDialogOpensOverTheWindowAndItsCancelChangesNothing)
{
    select(Martin);
    // With -1 in place of a clicked row, the dialog opens on the selected surname, here Martin.
    window->editEntry(-1);
    auto *dialog = qobject_cast<KLSaisieNomWinController *>(window->editDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->leNom().codeID(), Martin);
    EXPECT_EQ(dialog->originOwner(), window.get());
    EXPECT_TRUE(KLWindowController::fauxModalEnCours());
    // An answer of 0 means that nothing was stored, as after Cancel. It ends the dialog and the
    // modal state that goes with it.
    window->retourSaisieNom(0);
    // An object given to deleteLater() goes when its deferred event is handled, and no event loop
    // runs here. Without this line the dialog could still be there for the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->editDialog());
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    QTest::mouseClick(f().btnNew, Qt::LeftButton);
    dialog = qobject_cast<KLSaisieNomWinController *>(window->editDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->recordCodeID(), KLSaisieNomWindowMaker::kNouveau);
    // A creation that comes back is selected by the next search.
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (1100, 'Zola', 'ZOLA', 'ZOLA');"));
    window->retourSaisieNom(1100);
    EXPECT_EQ(window->currentEntry().codeID, 1100);
}

} // namespace

TEST_F(KLDicoNomsWindowControllerTest, ASearchLoadsTheDetailOfItsLastSelectionOnceAfterTheList)
{
    // The load left by the opening must be over before the counter is connected, or it would be
    // counted with those of the searches.
    waitForDetail();
    int loads = 0;
    QObject::connect(window.get(), &KLDictionaryWindow::currentEntryChanged, window.get(), [&] { ++loads; });
    // Three searches without a return to the event loop. Each changes the selection and so asks
    // for a detail, yet one load is expected, for the last of them.
    for (const char *text : { "l", "la", "lav" })
        f().searchField->setText(QLatin1String(text));
    EXPECT_TRUE(window->detailPending());
    EXPECT_EQ(loads, 0) << "nothing of the detail before the event loop runs";
    ASSERT_GT(window->currentEntry().codeID, 0);
    waitForDetail();
    EXPECT_EQ(loads, 1) << "one load, for the last search's selection";
    // The last search decides which surname is selected, so its number of bearers is read and the
    // key chosen from it: below 2 the singular, otherwise the plural.
    const qint64 bearers = window->arrayUtilisations().size();
    EXPECT_EQ(f().usesCaption->text(),
        klLoc(bearers < 2 ? "KLLOC_NOM_NOMBRE_UTILISATIONS" : "KLLOC_NOM_NOMBRE_UTILISATIONS_PLURIEL")
            .arg(window->currentEntry().display)
            .arg(bearers));
    // A selection by the user loads at once, in place of a pending load.
    f().searchField->clear();
    ASSERT_TRUE(window->detailPending());
    // Goes through the list itself, as a click would. The detail is loaded within this call, which
    // brings the counter from 1 to 2 and clears the pending state left by the emptied search
    // field.
    f().list->setCurrentIndex(window->model()->index(browser().rowOf(DArc), 0));
    EXPECT_FALSE(window->detailPending());
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(f().usesCaption->text(),
        klLoc("KLLOC_NOM_NOMBRE_UTILISATIONS").arg(window->currentEntry().display).arg(1));
    // Gives a load that was still queued its chance to run; the counter would then go to 3.
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 2) << "the cancelled load does not run later";
}
