// The place dictionary reached in the program as the executable wires it:
// the toolbar's Dictionaries command and the places palette's dictionary
// button open it (the button on the palette's place), a double click on an
// event makes its person the centre person even during a quick entry, and
// only printing says it is not built yet.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequete.h"
#include "Dictionnaires/Fenetres/KLDicoLieuxWindowController.h"
#include "Dictionnaires/Fenetres/KLSaisieLieuWinController.h"
#include "Dictionnaires/KLDicoLieuxUsesModel.h"
#include "Dictionnaires/KLDictionaryBrowser.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNewIndiWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteLieuxController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace
{

// Each test calls startOn(family()): family() writes the file, closes it and leaves its
// identifiers in the members, then startOn() opens it in the program and gives the main window.
// chooseDicoLieux() needs that window, so mainWindow must be set first. The waiting helpers poll
// the open document until a window or dialog is really on screen.
class KLDicoLieuxProgramTest : public KLMediasProgramFixture
{
protected:
    // Jean and Paul, Paul's event at Brest; Morlaix unused.
    QString family()
    {
        // EXPECT and not ASSERT throughout, because a fatal gtest assertion can only stand in a
        // function that returns void.
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("DicoLieux")));
        MyDocument &file = familyDocument();
        jean = klNewPerson(file, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        paul = klNewPerson(file, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        // The conditional at the end of the loop picks the member to fill: brest is still 0 on the
        // first pass and takes Brest's identifier, and on the second pass it is set, so morlaix
        // takes the other. The order of the towns in the list therefore matters, and codeID() is
        // read only after the save.
        for (const char *town : { "Brest", "Morlaix" }) {
            KLLieu lieu(&file);
            lieu.setVille(QLatin1String(town));
            lieu.setLocalised(true);
            EXPECT_TRUE(lieu.saveLieu().ok());
            (brest ? morlaix : brest) = lieu.codeID();
        }
        const qint64 event = KLRequete(&file).nextID();
        EXPECT_TRUE(klInsertEvent(file, event, paul, 13, QStringLiteral("1890")));
        // The event is inserted without a place, so the link to Brest is written directly in the
        // table. Brest thus has exactly one use, and Morlaix none.
        seed(QStringLiteral("UPDATE Evenements SET CodeLieu = %1 WHERE CodeID = %2").arg(brest).arg(event));
        return savedAndClosed(file);
    }

    // The window the document holds, once shown.
    KLDicoLieuxWindowController *shownDictionary() const
    {
        KLDicoLieuxWindowController *shown = nullptr;
        // The handle and its controller are looked up again at each poll, since the document may
        // hold neither yet. Waiting for detailPending() to become false lets callers read the
        // place and its uses at once.
        klWaitFor(
            [&] {
                auto *handle
                    = dynamic_cast<KLDicoLieuxWindowController::Handle *>(document->dicoLieuxWinController());
                shown = handle ? handle->controller() : nullptr;
                return shown && shown->window() && shown->window()->isVisible() && !shown->detailPending();
            },
            kWaitMs);
        return shown;
    }

    void chooseDicoLieux()
    {
        auto *menu = mainWindow->findChild<QMenu *>(QStringLiteral("popDictionnairesMenu"));
        ASSERT_TRUE(menu) << "the toolbar's Dictionaries pop-up";
        // The menu is never popped up here, so its signal is emitted by hand: whatever is
        // connected to it must have run before the actions are read and their enabled state is
        // checked.
        emit menu->aboutToShow();
        QAction *item = nullptr;
        for (QAction *action : menu->actions())
            if (action->objectName() == QLatin1String("dicoLieux"))
                item = action;
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        klEndTurn();
    }

    // The place edit dialog on screen, none without one.
    static KLSaisieLieuWinController *shownPlaceDialog()
    {
        // Other controllers give null from the cast and are passed over. A dialog that exists but
        // is hidden does not count, so the same helper serves to wait for the dialog to appear and
        // for it to end.
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *dialog = qobject_cast<KLSaisieLieuWinController *>(controller);
                dialog && dialog->window() && dialog->window()->isVisible())
                return dialog;
        return nullptr;
    }

    KLWindow *mainWindow = nullptr;
    // Database identifiers, so they stay good after the file is closed and opened again. Zero
    // means not created yet, which family() relies on.
    qint64 jean = 0, paul = 0, brest = 0, morlaix = 0;
};

TEST_F(KLDicoLieuxProgramTest, TheCommandOpensTheDictionaryAndOnlyPrintingIsNotBuilt)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    chooseDicoLieux();
    KLDicoLieuxWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico) << "the command opens the place dictionary";
    // Morlaix is listed although no event uses it: the dictionary holds the places of the file,
    // not only the used ones.
    EXPECT_EQ(dico->browser()->identifiers(), (QList<qint64> { brest, morlaix }));
    // Checked before the print button is clicked, as that click is expected to raise the very
    // notice this line rules out.
    expectNoUnderDevelopmentNotice();
    QTest::mouseClick(dico->frame().btnPrint, Qt::LeftButton);
    ASSERT_FALSE(alerts.requests.isEmpty());
    EXPECT_EQ(alerts.requests.last().informativeText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS")));
}

TEST_F(KLDicoLieuxProgramTest, ThePalettesButtonShowsItsPlaceAndAnEventMovesTheCentrePerson)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    // Jean is made the centre first, so that finding Paul there at the end can only come from the
    // double click.
    document->navigation()->loadPCWithCodeID(jean, false);
    klEndTurn();
    auto *main = dynamic_cast<MyDocumentWindowController *>(document->documentWindow());
    auto *columns = main ? dynamic_cast<MyDocumentMainPalettes *>(main->paletteColumns()) : nullptr;
    ASSERT_TRUE(columns && columns->gestionPalettes());
    columns->gestionPalettes()->showPaletteWithName(QStringLiteral("KLLOC_PALETTE_LIEUX"), 0);
    klEndTurn();
    KLPaletteLieuxController *palette = nullptr;
    for (KLExpandablePaletteController *candidate : columns->gestionPalettes()->palettesCtrl())
        if (auto *places = dynamic_cast<KLPaletteLieuxController *>(candidate))
            palette = places;
    ASSERT_TRUE(palette);
    // Both places must be in the palette before the row is looked up. With Morlaix absent,
    // indexOf() would give -1 and no row would be selected.
    ASSERT_TRUE(klWaitFor([&] { return palette->arrayCodesLieux().size() == 2; }, kWaitMs));
    palette->tableViewLieux()->selectRow(int(palette->arrayCodesLieux().indexOf(morlaix)));
    klEndTurn();
    ASSERT_EQ(palette->selectedCodeID(), morlaix);
    QTest::mouseClick(palette->btnDicoLieux(), Qt::LeftButton);
    KLDicoLieuxWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico) << "the palette's button opens the place dictionary";
    // Morlaix is second in the dictionary's order, so a window that merely opened on its first row
    // would show Brest and fail here.
    EXPECT_EQ(dico->leLieu().codeID(), morlaix);

    // Brest's event, double-clicked while a quick entry is open: Paul is the centre.
    dico->selectLieuWithId(brest);
    // The list of uses belongs to the detail, so it is counted only once the detail of Brest has
    // come.
    ASSERT_TRUE(klWaitFor([&] { return !dico->detailPending(); }, kWaitMs));
    ASSERT_EQ(dico->usesModel()->rowCount(), 1);
    // An open quick entry is stood in for by a bare KLNewIndiWindow given to the document. It is
    // taken away again before the final check.
    document->setNewIndiWinController(std::make_unique<KLNewIndiWindow>());
    QTableView *uses = dico->tableViewListeUtilisations();
    uses->selectRow(0);
    dico->doubleClicListeUtilisations(0);
    klEndTurn();
    EXPECT_EQ(document->navigation()->indiCentralID(), paul);
    document->setNewIndiWinController(nullptr);
    expectNoUnderDevelopmentNotice();
}

// With the dictionary in front, each place selected in the list shows its
// own parts in the detail fields, however the row is chosen.
TEST_F(KLDicoLieuxProgramTest, TheDetailFieldsFollowTheSelectedRow)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    chooseDicoLieux();
    KLDicoLieuxWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico);
    dico->window()->activateWindow();
    QApplication::setActiveWindow(dico->window());
    ASSERT_TRUE(klWaitFor([&] { return dico->window()->isActiveWindow(); }, kWaitMs));
    QTableView *list = dico->frame().list;
    QLineEdit *town = dico->field(KLDicoLieuxWindowController::Champ::Ville);
    // Morlaix comes twice, so the fields must change back to a place already shown and not only on
    // a first visit. The loop also ends on Morlaix, the place that the dialog edits below.
    for (const qint64 codeID : { morlaix, brest, morlaix }) {
        const int row = dico->browser()->rowOf(codeID);
        ASSERT_GE(row, 0);
        // visualRect() is in the coordinates of the viewport, so the click goes to the viewport
        // and not to the table itself. A real click is used here, where other tests select through
        // the controller.
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualRect(dico->model()->index(row, 3)).center());
        klEndTurn();
        ASSERT_EQ(dico->leLieu().codeID(), codeID);
        // The expected town is read from the database through a new KLLieu, so a stale place held
        // by the window cannot make the comparison pass.
        EXPECT_EQ(town->text(), KLLieu(codeID, document).bindVille()) << "the fields show the selected place";
    }

    // The selected place edited in its dialog: the fields show what it wrote.
    dico->editEntry();
    KLSaisieLieuWinController *dialog = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return (dialog = shownPlaceDialog()) != nullptr; }, kWaitMs));
    KLTextField *code = dialog->textField(KLSaisieLieuRules::CodeLieu);
    code->setFocus();
    code->setText(QStringLiteral("29600"));
    QTest::keyClick(code, Qt::Key_Return);
    QTest::mouseClick(
        dialog->window()->findChild<QAbstractButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return !shownPlaceDialog(); }, kWaitMs)) << "the dialog ends";
    ASSERT_TRUE(klWaitFor([&] { return dico->window()->isActiveWindow(); }, kWaitMs));
    // The stored code is checked first, then the field: a failure on the second line alone means
    // that the write succeeded but the window was not refreshed.
    EXPECT_EQ(KLLieu(morlaix, document).codeLieu(), QStringLiteral("29600"));
    EXPECT_EQ(dico->field(KLDicoLieuxWindowController::Champ::CodeLieu)->text(), QStringLiteral("29600"));
}

// The place dialog opened from the dictionary, ended without writing (a
// duplicate refused, nothing changed, cancelled): the file is not marked
// changed and nothing is left to undo.
TEST_F(KLDicoLieuxProgramTest, APlaceDialogThatWritesNothingMarksNothing)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    chooseDicoLieux();
    KLDicoLieuxWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico);
    // The three ways to end without a write, all starting from Brest. Morlaix is already the town
    // of another place, Brest is the text the field already has, and Quimper would be a real
    // change but is cancelled.
    const struct {
        const char *what;
        QString town;
        bool validate;
    } cases[] = {
        { "a duplicate refused", QStringLiteral("Morlaix"), true },
        { "nothing changed", QStringLiteral("Brest"), true },
        { "cancelled", QStringLiteral("Quimper"), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dico->selectLieuWithId(brest);
        ASSERT_TRUE(klWaitFor([&] { return !dico->detailPending(); }, kWaitMs));
        // Checked at the start of each case, so that a mark left by one case is not taken for the
        // fault of the next.
        ASSERT_FALSE(document->isDocumentEdited());
        dico->editEntry();
        KLSaisieLieuWinController *dialog = nullptr;
        ASSERT_TRUE(klWaitFor([&] { return (dialog = shownPlaceDialog()) != nullptr; }, kWaitMs));
        dialog->textField(KLSaisieLieuRules::Ville)->setText(c.town);
        QTest::mouseClick(dialog->window()->findChild<QAbstractButton *>(
                              c.validate ? QStringLiteral("btnOK") : QStringLiteral("btnCancel")),
            Qt::LeftButton);
        ASSERT_TRUE(klWaitFor([&] { return !shownPlaceDialog(); }, kWaitMs)) << "the dialog ends";
        EXPECT_FALSE(document->isDocumentEdited());
        EXPECT_FALSE(document->undoManager()->canUndo());
        EXPECT_EQ(KLLieu(brest, document).ville(), QStringLiteral("Brest"));
    }
    // The alerts add up over the whole loop, so one request in total also proves that the
    // unchanged and the cancelled cases asked nothing.
    EXPECT_EQ(alerts.requests.size(), 1) << "the duplicate's alert alone";
}

} // namespace
