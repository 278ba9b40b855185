// The profession dictionary window on a small family file: what it shows,
// its searches and menus, removal, replacement, variants, the rename in
// place, the edit dialog's return, navigation and the histogram's titles.
#include "Dictionnaires/Fenetres/KLDicoProfessionsWindowController.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequete.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/Fenetres/KLSaisieProfessionWinController.h"
#include "Dictionnaires/KLDicoProfessionsBrowser.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "Dictionnaires/KLProfessionsFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNewIndiWindowContract.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/GraphiquesStats/Fenetres/KLWordCloudTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace
{

using Ids = QList<qint64>;

// Shortens the expected texts: they are looked up by key, so the tests do not depend on the
// wording or the language of the messages.
QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Each test gets its own window on the document of the professions fixture. The window is driven
// through its frame, and the results are read back from the model, from the family file and from
// the alerts recorded by the scripted service.
class KLDicoProfessionsWindowControllerTest : public KLProfessionsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the window is built on its document. The wait at the end
        // lets each test start with the first entry's detail loaded.
        KLProfessionsFixture::SetUp();
        w = std::make_unique<KLDicoProfessionsWindowController>(&doc());
        w->window()->show();
        waitForDetail();
    }
    // The detail of the entry a search selects comes after the list's paint.
    void waitForDetail()
    {
        // A fatal assertion leaves just this function, not the test that called it, so after a
        // timeout the caller carries on with the failure recorded.
        ASSERT_TRUE(klWaitFor([this] { return !w->detailPending(); })) << "the detail of the entry";
    }
    void TearDown() override
    {
        // The reverse of the setup: the window goes first, then the objects waiting for a deferred
        // deletion, and the document last, since the window was built on it.
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLProfessionsFixture::TearDown();
    }
    const KLDictionaryWindow::Frame &f() const { return w->frame(); }
    // Selects through the list, as a user would, and checks that the window followed. An entry
    // hidden by the current search has no row and fails here, so a test must clear its search
    // before selecting such an entry.
    void select(qint64 codeID)
    {
        const int row = w->browser()->rowOf(codeID);
        ASSERT_GE(row, 0) << codeID;
        // Column 3 is the name, the same column that shown() reads and that the sorting test
        // reverses.
        f().list->setCurrentIndex(w->model()->index(row, 3));
        ASSERT_EQ(w->currentEntry().codeID, codeID);
    }
    // The names as displayed, top to bottom, so one comparison checks both the filter and the
    // order.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < w->model()->rowCount(); ++row)
            names << w->model()->index(row, 3).data().toString();
        return names;
    }
    KLAlertRequest lastAlert() const
    {
        // Without any alert yet, an empty request is returned: a comparison then fails normally
        // instead of reading the last element of an empty list.
        return alerts.requests.isEmpty() ? KLAlertRequest {} : alerts.requests.last();
    }

    std::unique_ptr<KLDicoProfessionsWindowController> w;
};

TEST_F(KLDicoProfessionsWindowControllerTest, ShowsTheDictionaryAndTheFirstEntry)
{
    QAbstractItemModelTester tester(w->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(w->window()->windowTitle(),
        doc().displayName() + QStringLiteral(" - ") + loc("KLLOC_DICO_PROFESSIONS"));
    EXPECT_EQ(shown(),
        (QStringList { "Boulanger", "Cultivateur", "Maire", "Maréchal", "Medecin", "Medecin legiste",
            "Meunier", "Meuniere", "Tabourier" }));
    EXPECT_EQ(f().counter->text(), QStringLiteral("9/9"));
    EXPECT_EQ(w->currentEntry().codeID, Boulanger);
    EXPECT_EQ(f().nameField->text(), QStringLiteral("Boulanger"));
    EXPECT_EQ(f().usesCaption->text(), loc("KLLOC_PROFESSION_NOMBRE_UTILISATIONS").arg("Boulanger").arg(1));
    EXPECT_EQ(f().uses->model()->rowCount(), 1);
    EXPECT_TRUE(w->progressIndicator()->isHidden());
    // The status marks: the group's principal and its variant.
    const QModelIndex principal = w->model()->index(w->browser()->rowOf(Meunier), 0);
    const QModelIndex variant = w->model()->index(w->browser()->rowOf(Meuniere), 0);
    EXPECT_FALSE(principal.data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(variant.data(Qt::DecorationRole).isNull());
    // Row 0 is Boulanger, who belongs to no group and so has no mark.
    EXPECT_TRUE(w->model()->index(0, 0).data(Qt::DecorationRole).isNull());
    // The word cloud: the file's professions by bearers.
    ASSERT_FALSE(w->wordCloud()->arrayDicoMots().isEmpty());
    // Cultivateur comes first with its two bearers, persons 100 and 104, although Boulanger
    // precedes it in the alphabet.
    EXPECT_EQ(w->wordCloud()->arrayDicoMots().first().mot, QStringLiteral("Cultivateur"));
    EXPECT_EQ(w->wordCloud()->arrayDicoMots().first().occurences, 2);
}

TEST_F(KLDicoProfessionsWindowControllerTest, SearchFieldModesFilterAndSort)
{
    f().searchField->setText(QStringLiteral("bou"));
    // Contains mode finds "bou" inside Tabourier as well; in begins-with mode below, Boulanger
    // alone is left.
    EXPECT_EQ(shown(), (QStringList { "Boulanger", "Tabourier" }));
    EXPECT_EQ(f().counter->text(), QStringLiteral("2/9"));
    // The mode menu: contains is checked; choosing begins-with searches again.
    ASSERT_EQ(w->searchMenu()->actions().size(), 2);
    // The menu is never shown in the test, so the signal that precedes its opening is emitted by
    // hand to bring the check marks up to date.
    emit w->searchMenu()->aboutToShow();
    EXPECT_FALSE(w->searchMenu()->actions().at(0)->isChecked());
    EXPECT_TRUE(w->searchMenu()->actions().at(1)->isChecked());
    w->searchMenu()->actions().at(0)->trigger();
    EXPECT_EQ(shown(), (QStringList { "Boulanger" }));
    EXPECT_TRUE(KLUserDefaults::standardUserDefaults().boolForKey(
        QStringLiteral("KLPrefsRechercheBeginDicoProfessions")));
    EXPECT_TRUE(w->searchMenu()->actions().at(0)->isChecked());
    f().searchField->clear();
    // The filter is tried with an empty search field, so the four names are all the professions
    // without a bearer. The removal tests count on the same four.
    f().onlyNonUsed->setChecked(true);
    EXPECT_EQ(shown(), (QStringList { "Maire", "Maréchal", "Meuniere", "Tabourier" }));
    f().onlyNonUsed->setChecked(false);
    // A click on the name column's header reverses the order, the selection kept.
    select(Medecin);
    // Moving the sort indicator has the effect of a click on the header. Medecin changes rows when
    // the order is reversed, so the selection has to follow the entry and not the row number.
    f().list->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
    EXPECT_EQ(shown().first(), QStringLiteral("Tabourier"));
    EXPECT_EQ(w->currentEntry().codeID, Medecin);
}

TEST_F(KLDicoProfessionsWindowControllerTest, TheGearMenuIsBuiltWhenItOpens)
{
    // The items are created in answer to this signal, which has to be emitted before the actions
    // are read.
    emit w->optionsMenu()->aboutToShow();
    QStringList items;
    for (QAction *a : w->optionsMenu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items,
        (QStringList { loc("KLLOC_DICO_OPTION_SUPPRIMER_VARIANTES"), QStringLiteral("-"),
            loc("KLLOC_PROFESSION_OPTION_SUPPRIMER_INUTILISE") }));
    // Rebuilt, not added to.
    emit w->optionsMenu()->aboutToShow();
    EXPECT_EQ(w->optionsMenu()->actions().size(), 3);
}

TEST_F(KLDicoProfessionsWindowControllerTest, RemovalAsksMovesTheSelectionAndRefusesDuringAQuickEntry)
{
    select(Maire);
    // Cancelled: nothing changes.
    alerts.answer(KLAlertButton::Alternate);
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    EXPECT_EQ(lastAlert().messageText, loc("KLLOC_REMOVE_PROFESSION"));
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_REMOVE_PROFESSION_MSG").arg("Maire"));
    EXPECT_TRUE(exists(Maire));
    // Confirmed: gone, the row above selected, the recognition lists forgotten.
    doc().setProfessionDico({ QStringLiteral("MAIRE") });
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    EXPECT_FALSE(exists(Maire));
    EXPECT_TRUE(doc().professionDico().isEmpty());
    // Maire was at row 2, so the selection moves up to row 1, Cultivateur.
    EXPECT_EQ(w->currentEntry().codeID, Cultivateur);
    // The first row: the next one takes its place.
    select(Boulanger);
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    EXPECT_FALSE(exists(Boulanger));
    EXPECT_EQ(w->currentEntry().codeID, Cultivateur);
    // The removal takes the entry out of the dictionary but leaves the person's own text as it was
    // written.
    EXPECT_EQ(text(100), QStringLiteral("Boulanger, cultivateur"));
    // During a quick entry: the entry-in-progress alert, nothing removed.
    doc().setNewIndiWinController(std::make_unique<KLNewIndiWindow>());
    // The alerts are counted as well as read: the refusal must be one alert, with no question
    // about the removal before or after it.
    const qsizetype before = alerts.requests.size();
    QTest::mouseClick(f().btnRemove, Qt::LeftButton);
    ASSERT_EQ(alerts.requests.size(), before + 1);
    EXPECT_EQ(lastAlert().messageText, loc("KL_LOC_ALERT_SAISIE_EN_COURS"));
    EXPECT_TRUE(exists(Cultivateur));
    w->removeUnused();
    EXPECT_EQ(alerts.requests.size(), before + 2);
    // Nine professions less the two removed earlier: neither the button nor the command for unused
    // entries took any more.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Professions")), 7);
    doc().setNewIndiWinController(nullptr);
}

TEST_F(KLDicoProfessionsWindowControllerTest, RemovalOfUnusedEntriesCountsThem)
{
    // Several: the count in the question.
    alerts.answer(KLAlertButton::Alternate);
    w->removeUnused();
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_PROFESSION_REMOVE_UNUSED_MSG").arg(4));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Professions")), 9);
    // One: its name.
    seed(QStringLiteral("DELETE FROM Professions WHERE CodeID IN (6, 7, 8);"));
    alerts.answer(KLAlertButton::Alternate);
    w->removeUnused();
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_PROFESSION_REMOVE_1_MSG").arg("Meuniere"));
    w->removeUnused();
    EXPECT_FALSE(exists(Meuniere));
    // 9 entries, less the 3 deleted by the statement and Meuniere, removed by the second,
    // confirmed call. The list was reloaded, since it is the displayed names that are counted.
    EXPECT_EQ(shown().size(), 5);
    // None: a warning and nothing else.
    const qsizetype before = alerts.requests.size();
    w->removeUnused();
    ASSERT_EQ(alerts.requests.size(), before + 1);
    EXPECT_EQ(lastAlert().style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_PROFESSION_REMOVE_NO_UNUSED_MSG"));
}

TEST_F(KLDicoProfessionsWindowControllerTest, ReplacementThroughItsSheet)
{
    // A principal, and no selection, are refused.
    select(Meunier);
    w->showSheetPickReplace();
    EXPECT_EQ(w->sheet(), nullptr);
    EXPECT_EQ(lastAlert().informativeText,
        loc("KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_FEMININ").arg(loc("KLLOC_PROFESSION")));
    // A search without result leaves no current entry, so there is nothing to replace and no sheet
    // opens. The field is cleared afterwards because select() needs Boulanger to have a row.
    f().searchField->setText(QStringLiteral("zzz"));
    w->showSheetPickReplace();
    EXPECT_EQ(w->sheet(), nullptr);
    f().searchField->clear();

    select(Boulanger);
    QTest::mouseClick(f().btnReplace, Qt::LeftButton);
    KLDictionaryPickSheet *sheet = w->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->caption()->text(), loc("KLLOC_PROFESSION_REMPLACEMENT_PAR_PROFESSION").arg("Boulanger"));
    // Neither the entry nor a principal is offered.
    EXPECT_EQ(sheet->model()->identifiers(), (Ids { 3, 6, 8, 4, 5, 9, 7 }));
    sheet->searchField()->setText(QStringLiteral("meun"));
    // "meun" also fits Meunier, but the search stays within what the sheet offers, so the variant
    // alone is found.
    ASSERT_EQ(sheet->model()->identifiers(), (Ids { Meuniere }));
    // OK without a chosen row does nothing.
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet->isVisible());
    // The double click acts on its row: the question names both and the bearers.
    const qsizetype before = alerts.requests.size();
    // No answer is queued, so the question is confirmed and the replacement is finished by the
    // time the call returns.
    sheet->doubleClic(0);
    ASSERT_EQ(alerts.requests.size(), before + 1);
    EXPECT_EQ(lastAlert().informativeText,
        loc("KLLOC_PROFESSION_REMPLACER_MSG").arg("Boulanger", "Meuniere").arg(1));
    EXPECT_FALSE(exists(Boulanger));
    // Just the replaced word changes, and the rest of the text keeps its wording. The links
    // follow: 1 gives way to 9, while 3, Cultivateur, stays.
    EXPECT_EQ(text(100), QStringLiteral("Meuniere, cultivateur"));
    EXPECT_EQ(links(100), (QStringList { "3", "9" }));
    EXPECT_EQ(w->currentEntry().codeID, Meuniere);
    EXPECT_TRUE(w->progressIndicator()->isHidden());
}

TEST_F(KLDicoProfessionsWindowControllerTest, AFailedReplacementIsRolledBackAndSaid)
{
    // The whole content is kept for comparison, because a failure halfway could leave a change in
    // a table that the test would not think of checking.
    const QStringList before = dump(familyConnection());
    // The trigger makes the update of a person's text fail, a step that the replacement cannot do
    // without. Boulanger has a bearer, so that step is reached.
    seed(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Profession ON Individus "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    select(Boulanger);
    w->showSheetPickReplace();
    ASSERT_TRUE(w->sheet());
    w->sheet()->searchField()->setText(QStringLiteral("cultiv"));
    w->sheet()->table()->selectRow(0);
    // Ends the sheet with the selected row, as OK does, without going through the button.
    w->sheet()->endSheet();
    EXPECT_EQ(lastAlert().messageText, loc("KLLOC_DICO_ECHEC"));
    EXPECT_EQ(lastAlert().style, KLAlertRequest::Style::Critical);
    // The trigger is dropped before the second dump, so that both are taken on the same schema.
    seed(QStringLiteral("DROP TRIGGER refuse;"));
    EXPECT_EQ(dump(familyConnection()), before);
    EXPECT_TRUE(w->progressIndicator()->isHidden());
}

TEST_F(KLDicoProfessionsWindowControllerTest, VariantSheetGroupsAndTheVariantsAreTakenOut)
{
    select(Cultivateur);
    // Alone: nothing to take out of a group or to dissolve.
    EXPECT_TRUE(f().btnAddVariante->isEnabled());
    // A profession without a group has no variant to take out, while adding one is possible from
    // the start.
    EXPECT_FALSE(f().btnRemoveVariante->isEnabled());
    EXPECT_FALSE(f().btnRemoveGroup->isEnabled());
    QTest::mouseClick(f().btnAddVariante, Qt::LeftButton);
    KLDictionaryPickSheet *sheet = w->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->caption()->text(), loc("KLLOC_ADD_VARIANTE").arg("Cultivateur"));
    // Begins with at first; contains from the menu.
    sheet->searchField()->setText(QStringLiteral("bou"));
    EXPECT_EQ(sheet->model()->identifiers(), (Ids { Boulanger }));
    sheet->containsAction()->trigger();
    EXPECT_EQ(sheet->model()->identifiers(), (Ids { Boulanger, Tabourier }));
    EXPECT_TRUE(sheet->containsAction()->isChecked());
    EXPECT_FALSE(sheet->beginsWithAction()->isChecked());
    // Cancel changes nothing.
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(rattachement(Cultivateur), 0);
    // Again, keeping the contains mode; the chosen row joins a new group.
    w->showSheetPickVariantes();
    ASSERT_TRUE(w->sheet());
    EXPECT_FALSE(w->sheet()->beginsWith());
    w->sheet()->searchField()->setText(QStringLiteral("bou"));
    w->sheet()->doubleClic(1);
    // The profession the sheet was opened for becomes the principal, attached to itself, and the
    // chosen one is attached to it. Both were on their own, at 0, before.
    EXPECT_EQ(rattachement(Cultivateur), Cultivateur);
    EXPECT_EQ(rattachement(Tabourier), Cultivateur);
    EXPECT_EQ(f().principal->text(), QStringLiteral("Cultivateur"));
    ASSERT_EQ(w->arrayVariantes().size(), 1);
    EXPECT_EQ(w->arrayVariantes().first().codeID, Tabourier);
    // Taking it out of a group of two dissolves the group.
    EXPECT_FALSE(f().btnRemoveVariante->isEnabled()) << "no variant selected";
    f().variantes->selectRow(0);
    EXPECT_TRUE(f().btnRemoveVariante->isEnabled());
    EXPECT_TRUE(f().btnRemoveGroup->isEnabled());
    QTest::mouseClick(f().btnRemoveVariante, Qt::LeftButton);
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_REMOVE_VARIANTE_MSG").arg("Tabourier"));
    // A principal alone is not a group, so when its one variant leaves, its own attachment returns
    // to 0 too.
    EXPECT_EQ(rattachement(Cultivateur), 0);
    EXPECT_EQ(rattachement(Tabourier), 0);
    // Add-variant needs a selection.
    f().searchField->setText(QStringLiteral("zzz"));
    w->showSheetPickVariantes();
    EXPECT_EQ(w->sheet(), nullptr);
    // Every group, from the gear menu.
    f().searchField->clear();
    // The gear menu is filled when it opens, so the signal must come before its first action is
    // read. Meunier and Meuniere are still grouped at this point, which gives the command
    // something to undo.
    emit w->optionsMenu()->aboutToShow();
    w->optionsMenu()->actions().first()->trigger();
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_REMOVE_ALL_VARIANTES_MSG"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Professions WHERE Rattachement <> 0")), 0);
}

TEST_F(KLDicoProfessionsWindowControllerTest, RenameInPlaceRewritesTextsOrIsRefused)
{
    select(Medecin);
    // Another entry's form is refused and nothing is stored.
    f().nameField->setText(QStringLiteral("boulanger"));
    EXPECT_FALSE(w->nameEditingFinished());
    EXPECT_EQ(lastAlert().messageText, loc("KLLOC_PROFESSION_EXISTE_DICO"));
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_DUPLICATE_PROFESSION_MSG"));
    // The refused text is still in the field, so leaving is held back until a valid name has been
    // entered.
    EXPECT_TRUE(w->cancelLeave());
    f().nameField->setText(QString());
    EXPECT_FALSE(w->nameEditingFinished());
    EXPECT_EQ(lastAlert().informativeText, loc("KLLOC_PROFESSION_VIDE_MSG"));
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT NomProfession FROM Professions WHERE CodeID = 4")),
        QStringLiteral("Medecin"));
    // The same form with an accent is taken: the texts follow, the longer
    // entry keeps its own wording.
    KLNotificationCenter::defaultCenter().post(
        QStringLiteral("progressIndicatorCalculProfessionNotification"));
    EXPECT_FALSE(w->progressIndicator()->isHidden());
    // Without its accent this is the entry's own form, so the search for duplicates must not count
    // the entry being renamed.
    f().nameField->setText(QStringLiteral("Médecin"));
    EXPECT_TRUE(w->nameEditingFinished());
    EXPECT_FALSE(w->cancelLeave());
    EXPECT_EQ(text(105), QStringLiteral("Médecin"));
    // The person's text has the renamed word inside a longer profession, which is an entry of its
    // own. Replacing the word there would break that wording.
    EXPECT_EQ(text(101), QStringLiteral("medecin legiste"));
    EXPECT_EQ(text(102), QStringLiteral("Mairesse"));
    EXPECT_TRUE(w->progressIndicator()->isHidden());
    EXPECT_TRUE(shown().contains(QStringLiteral("Médecin")));
}

TEST_F(KLDicoProfessionsWindowControllerTest, TheEditDialogsReturnSelectsTheNewEntry)
{
    // Declared before its installation and so destroyed after it: the installed pointer stays
    // valid for the whole test.
    KLSaisieProfessionWinController::Maker maker;
    KLInstalledWindowMaker<KLSaisieProfessionWindowMaker> installed(&maker);
    select(Medecin);
    QTest::mouseClick(f().btnNew, Qt::LeftButton);
    ASSERT_EQ(KLWindowController::fauxModalEnCours(), true);
    // What the dialog does on OK: the entry exists, then it answers.
    seed(QStringLiteral("INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES (30, "
                        "'Tisserand', 'TISSERAND');"));
    // The row was stored without any notice to the window, so the return itself has to reload the
    // list before entry 30 can be selected.
    w->retourSaisieProfession(30, true);
    EXPECT_EQ(w->currentEntry().codeID, 30);
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    // Edit, then cancel: the selection stays.
    QTest::mouseClick(f().btnEdit, Qt::LeftButton);
    ASSERT_TRUE(KLWindowController::fauxModalEnCours());
    // With 0 there is no entry to go to, and the selection from before the dialog, 30, is kept.
    w->retourSaisieProfession(0, false);
    EXPECT_EQ(w->currentEntry().codeID, 30);
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
    // A double click on another row than the selected one opens nothing.
    w->editEntry(0);
    EXPECT_FALSE(KLWindowController::fauxModalEnCours());
}

TEST_F(KLDicoProfessionsWindowControllerTest, ADoubleClickOnAUseMakesItTheCentrePerson)
{
    select(Cultivateur);
    ASSERT_EQ(w->arrayUtilisations(), (Ids { 100, 104 }));
    // Row 1 is person 104, the target of the last double click; row 0 is person 100, who must not
    // become the centre.
    f().uses->selectRow(1);
    // Another row than the selected one: nothing.
    w->doubleClicListeUtilisations(0);
    EXPECT_NE(doc().navigation()->indiCentralID(), 100);
    // Now the row is the selected one, so the quick entry is the sole reason left for a refusal.
    // Once it has ended, the same call succeeds.
    doc().setNewIndiWinController(std::make_unique<KLNewIndiWindow>());
    w->doubleClicListeUtilisations(1);
    EXPECT_EQ(lastAlert().messageText, loc("KL_LOC_ALERT_SAISIE_EN_COURS"));
    EXPECT_NE(doc().navigation()->indiCentralID(), 104);
    doc().setNewIndiWinController(nullptr);
    w->doubleClicListeUtilisations(1);
    EXPECT_EQ(doc().navigation()->indiCentralID(), 104);
}

TEST_F(KLDicoProfessionsWindowControllerTest, HistogramTitles)
{
    // One more bearer each for Boulanger (1) and Medecin (4), which gives both the two dated
    // events that the plural titles need.
    seed(QStringLiteral("INSERT INTO LiensProfessionsIndi (CodeID, IndiPtr, ProfessionPtr) VALUES "
                        "(210, 103, 1), (211, 101, 4);"));
    struct Case {
        qint64 profession;
        QString expected;
    } cases[] = {
        { Maire, loc("KLLOC_PROFESSION_NO_EVT_LIE").arg("Maire") },
        { Cultivateur, loc("KLLOC_PROFESSION_EVT_LIE").arg("Cultivateur").arg(1850) },
        { Boulanger, loc("KLLOC_PROFESSION_EVTS_LIES_UNE_DATE").arg(2).arg("Boulanger").arg(1850) },
        { Medecin, loc("KLLOC_PROFESSION_EVTS_LIES").arg(2).arg("Medecin").arg(1900).arg(1910) },
    };
    for (const Case &c : cases) {
        select(c.profession);
        EXPECT_EQ(w->statsTitle(), c.expected) << c.profession;
    }
}

TEST_F(KLDicoProfessionsWindowControllerTest, ReloadsOnTheFilesNoticesOnly)
{
    // Stored before the foreign notice, so that a reload made by mistake would show ten names and
    // not nine.
    seed(QStringLiteral("INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES (31, "
                        "'Vitrier', 'VITRIER');"));
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kinloom")) } });
    EXPECT_EQ(shown().size(), 9);
    doc().postDatabaseHasChanged(nullptr);
    EXPECT_EQ(shown().size(), 10);
    // Ten names after the document's own notice, and the first entry is still the selected one: a
    // reload does not disturb the user's place.
    EXPECT_EQ(w->currentEntry().codeID, Boulanger);
}

TEST_F(KLDicoProfessionsWindowControllerTest, TheNoteIsSavedWhenItsEditingEnds)
{
    select(Tabourier);
    // An empty note has nothing to keep private, so the box is disabled. It becomes available as
    // soon as there is text, before anything is saved.
    EXPECT_FALSE(f().notePrivee->isEnabled());
    f().note->setFocus();
    QTest::keyClicks(f().note, QStringLiteral("Fabricant de tabourets"));
    EXPECT_TRUE(f().notePrivee->isEnabled());
    // Ends the editing of the note, and with it comes the saving; the typing alone is not expected
    // to store anything.
    w->changeFocus();
    // A new object built from the identifier, so that the note is read from the file and not from
    // what the window still holds.
    KLProfession saved(Tabourier, &doc());
    EXPECT_TRUE(saved.hasNote());
    EXPECT_EQ(saved.note().atStrNote().string(), QStringLiteral("Fabricant de tabourets"));
    // The private box saves the note's flag.
    QTest::mouseClick(f().notePrivee, Qt::LeftButton);
    EXPECT_TRUE(KLProfession(Tabourier, &doc()).hasNotePrivee());
    // Another entry shows its own, empty note.
    select(Maire);
    EXPECT_TRUE(f().note->toPlainText().isEmpty());
    EXPECT_FALSE(f().notePrivee->isEnabled());
}

// The document's command opens the window through the installed maker, once:
// closed by the user it hides, follows the file, and comes back as it was.
TEST_F(KLDicoProfessionsWindowControllerTest, TheDocumentsCommandOpensTheSameWindow)
{
    // The window from the setup is dropped, so that the one found below comes from the document's
    // command.
    w.reset();
    KLDicoProfessionsWindowController::Maker maker;
    KLInstalledWindowMaker<KLDicoProfessionsWindowMaker> installed(&maker);
    doc().dicoProfessions();
    const QList<KLWindowController *> open = KLWindowController::openControllers();
    // The command returns nothing, so the window is taken as the last of the open controllers. An
    // empty list gives a null pointer, which the assertion catches.
    auto *dico = qobject_cast<KLDicoProfessionsWindowController *>(open.isEmpty() ? nullptr : open.last());
    ASSERT_TRUE(dico);
    EXPECT_TRUE(dico->window()->isVisible());
    dico->window()->close();
    EXPECT_FALSE(dico->window()->isVisible());
    // Closing hides the window but keeps its controller alive; the pointer is used again below and
    // has to remain valid.
    EXPECT_FALSE(dico->isClosed());
    // The file changes while the window is hidden. The ten rows at the end show that it comes back
    // with the new profession and not with its old list.
    seed(QStringLiteral("INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES (32, "
                        "'Vitrier', 'VITRIER');"));
    doc().postDatabaseHasChanged(nullptr);
    doc().dicoProfessions();
    EXPECT_EQ(KLWindowController::openControllers().last(), dico);
    EXPECT_TRUE(dico->window()->isVisible());
    EXPECT_EQ(dico->model()->rowCount(), 10);
}

// A profession added to the dictionary from the person entry's profession
// field rewrites the persons' texts: the indicator that the rewriting shows
// goes when it ends, whether it succeeds or fails.
TEST_F(KLDicoProfessionsWindowControllerTest, TheIndicatorGoesWhenAnAddFromThePersonEntryEnds)
{
    // New entries get identifiers above the fixture's.
    ASSERT_GT(KLRequete(&doc()).setNextID(1000), 0);
    int started = 0;
    // Counts the notices that a rewriting has started. A hidden indicator proves little by itself,
    // since it would also be hidden if the rewriting had never run.
    const KLNotificationCenter::Token observer = KLNotificationCenter::defaultCenter().addObserver(
        QStringLiteral("progressIndicatorCalculProfessionNotification"), nullptr,
        [&started](const KLNotification &) { ++started; });
    const struct {
        const char *what;
        QString wording;
        bool fails;
    } cases[] = {
        { "added", QStringLiteral("Tonnelier"), false },
        // Rose's text names it: her rewriting is refused.
        { "failed", QStringLiteral("Mairesse"), true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fails)
            seed(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Profession ON Individus "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        const int before = started;
        QList<bool> answers;
        // Adding asks a question first; the confirming answer is queued so that the rewriting is
        // reached.
        alerts.answer(KLAlertButton::Default);
        doc().addSelectedTextToDicoProfession(
            c.wording, KLRange { 0, c.wording.size() }, [&answers](bool ok) { answers << ok; });
        // Compared as a list, so the callback must have come exactly once, with true for the
        // success and false for the failure.
        EXPECT_EQ(answers, QList<bool> { !c.fails });
        EXPECT_EQ(started, before + 1) << "the rewriting ran";
        EXPECT_TRUE(w->progressIndicator()->isHidden());
        // Without the trigger the file accepts updates again, so this failure is confined to its
        // own case.
        if (c.fails)
            seed(QStringLiteral("DROP TRIGGER refuse;"));
    }
    // The observer holds a reference to the local counter and must be removed before that counter
    // goes out of scope.
    KLNotificationCenter::defaultCenter().removeObserver(observer);
}

TEST(KLDicoProfessionsProgramTest, TheProgramInstallsTheWindowsMaker)
{
    // Uses no family file: the platform services and the application support are switched off, and
    // building the program object has to be enough to install the maker that the document's
    // command relies on.
    KLProgramServices::Options options;
    options.platformServices = false;
    options.appSupport = false;
    KLProgramServices program(options);
    EXPECT_TRUE(KLDicoProfessionsWindowMaker::current());
}

} // namespace
