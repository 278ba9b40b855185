// The source dictionary reached in the program as the executable wires it:
// the Dictionaries pop-up's command and the sources palette's dictionary
// button open it, its new and edit commands open the source dialog whose OK
// and Cancel give the window back, and a double click on a use goes to the
// citing event. Only printing says it is not built yet.
#include "Dictionnaires/Fenetres/KLEntryDialogProgramFixture.h"

#include "Dictionnaires/Fenetres/KLDictionaryProgramSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequete.h"
#include "Dictionnaires/Fenetres/KLDicoSourcesWindowController.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceWinController.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteSourcesController.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Medias/KLMediaListe.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace
{

// Every test starts from the same file, so the ids that family() keeps in the members while it
// seeds are what the windows' contents are later compared with. family() writes and closes the
// file, start() opens it in the program, and choose() then reaches the dictionary. The helpers
// read document and mainWindow, so start() has to succeed before they are used.
class KLDicoSourcesProgramTest : public KLEntryDialogProgramFixture<KLSaisieSourceWinController>
{
protected:
    // Jean, and Paul whose event cites the parish register; a census that
    // nothing cites. Saved and closed.
    QString family()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("DicoSources")));
        MyDocument &file = familyDocument();
        jean = klNewPerson(file, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        paul = klNewPerson(file, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        // The two passes share one statement to keep the ids: registreID is still 0 on the first
        // pass and takes the register's id; on the second it is set, so the census goes to
        // recensementID. The order of the titles therefore decides which member gets which source.
        for (const char *title : { "Registre paroissial", "Recensement" }) {
            KLSource source(&file);
            source.setTitre(QLatin1String(title));
            EXPECT_TRUE(source.saveSource().ok());
            (registreID ? recensementID : registreID) = source.codeID();
        }
        // The id is reserved before the insertion because the event row and the citation below
        // must carry the same number.
        event = KLRequete(&file).nextID();
        EXPECT_TRUE(klInsertEvent(file, event, paul, 13, QStringLiteral("1890")));
        // The link names its owner by id and by type, and the event type is what makes this a use
        // by Paul's event. The census gets no such row, so its list of uses stays empty.
        seed(QStringLiteral("INSERT INTO LiensSources (XrefSource, XrefProprietaire, TypeProprietaire) "
                            "VALUES (%1, %2, %3)")
                 .arg(registreID)
                 .arg(event)
                 .arg(KLLienSource::kProprietaireEvenement));
        return savedAndClosed(file);
    }
    KLWindow *start()
    {
        // family() runs to its end before the program starts, so the window reads the saved file
        // and the ids are already known. If no window comes, the navigation is skipped and the
        // null result stops the calling test.
        mainWindow = startOn(family());
        if (mainWindow) {
            // Jean is put at the centre so that arriving at Paul later is a real change and not
            // the starting state.
            document->navigation()->loadPCWithCodeID(jean, false);
            klEndTurn();
        }
        return mainWindow;
    }
    void choose(const char *command) { klChooseDictionary(mainWindow, command); }
    // The dictionary the document holds, once its window shows the file's sources.
    KLDicoSourcesWindowController *shownDictionary() const
    {
        // The pointer is fetched again at each poll, since the document may hold no dictionary
        // until the command has been handled; the cast then gives null and the wait goes on. The
        // two rows expected are the register and the census, so a source added to family() changes
        // this count.
        KLDicoSourcesWindowController *dico = nullptr;
        klWaitFor(
            [&] {
                dico = dynamic_cast<KLDicoSourcesWindowController *>(document->dicoSourcesWinController());
                return dico && dico->window() && dico->window()->isVisible()
                    && dico->browser()->rowCount() == 2;
            },
            kWaitMs);
        return dico;
    }
    KLPaletteSourcesController *sourcesPalette() const { return klSourcesPalette(document); }
    static void doubleClickRow(QTableView *view, int row, int column)
    {
        // visualRect() answers in the viewport's coordinates, which is why the mouse events below
        // go to the viewport and not to the view itself.
        const QPoint at = view->visualRect(view->model()->index(row, column)).center();
        // A plain click comes first and its events are handled, so the row is already selected
        // when the double click arrives.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        klEndTurn();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        klEndTurn();
    }

    KLWindow *mainWindow = nullptr;
    qint64 jean = 0;
    qint64 paul = 0;
    // The initial 0 matters: family() reads it as "the register is not created yet".
    qint64 registreID = 0;
    qint64 recensementID = 0;
    qint64 event = 0;
};

TEST_F(KLDicoSourcesProgramTest, TheCommandAndThePalettesButtonOpenTheDictionary)
{
    ASSERT_TRUE(start());
    choose("dicoSources");
    KLDicoSourcesWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico) << "the command opens the source dictionary";
    EXPECT_TRUE(dico->window()->windowTitle().contains(document->displayName()));
    dico->window()->close();
    klEndTurn();
    // The window must really be hidden here, otherwise the button's click below could not be seen
    // to open it again. The controller is still used after the close, as closing the window does
    // not end it.
    ASSERT_FALSE(dico->window()->isVisible());

    // The palette's button: the same window, on the palette's source.
    mainWindow->activateWindow();
    KLPaletteSourcesController *palette = sourcesPalette();
    ASSERT_TRUE(palette);
    // Until both ids have arrived, indexOf() could give -1 and no row would be selected.
    ASSERT_TRUE(klWaitFor([&] { return palette->arrayCodesSources().size() == 2; }, kWaitMs));
    // The palette's table and its array of ids share one order, so a position in the array serves
    // as the row.
    palette->tableViewSources()->selectRow(int(palette->arrayCodesSources().indexOf(recensementID)));
    klEndTurn();
    ASSERT_EQ(palette->selectedCodeID(), recensementID);
    QTest::mouseClick(palette->btnDicoSources(), Qt::LeftButton);
    // The same pointer as before the close shows that the button reuses the document's dictionary
    // and does not build a second one.
    EXPECT_EQ(shownDictionary(), dico);
    // The census was chosen in the palette, so the dictionary must land on it whatever entry it
    // showed before.
    EXPECT_EQ(dico->currentEntry().codeID, recensementID);
    expectNoUnderDevelopmentNotice();
}

TEST_F(KLDicoSourcesProgramTest, NewAndEditOpenTheSourceDialog)
{
    ASSERT_TRUE(start());
    choose("dicoSources");
    KLDicoSourcesWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico);
    auto *btnNew = dico->window()->findChild<QPushButton *>(QStringLiteral("btnNew"));
    ASSERT_TRUE(btnNew);
    QTest::mouseClick(btnNew, Qt::LeftButton);
    KLSaisieSourceWinController *dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "new opens the source dialog";
    // A new source has no id of its own yet: the dialog holds the kNouvelleSource marker.
    EXPECT_EQ(dialog->laSource().codeID(), KLSaisieSourceWindowMaker::kNouvelleSource);
    // The flag given to end() is the answer: false cancels, true is OK. A cancelled new source
    // leaves no row behind, so the list still has its two.
    EXPECT_TRUE(end(dialog, false));
    EXPECT_EQ(dico->browser()->rowCount(), 2);

    // A double click on an entry: its dialog; OK gives the window back.
    auto *list = dico->window()->findChild<QTableView *>(QStringLiteral("tableViewListeSources"));
    ASSERT_TRUE(list);
    dico->window()->activateWindow();
    // activateWindow() is a request to the window system, while setActiveWindow() changes Qt's own
    // active window at once, so the focus does not wait on a window manager.
    QApplication::setActiveWindow(dico->window());
    // The clicks land in column 2 because column 3 holds the private check box.
    doubleClickRow(list, 0, 2);
    dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "the entry's dialog";
    // The expected id is read from the row that was clicked, so the test does not depend on how
    // the list is sorted.
    EXPECT_EQ(dialog->laSource().codeID(), dico->browser()->identifierAt(0));
    EXPECT_TRUE(end(dialog, true));
    EXPECT_TRUE(dico->window()->isVisible());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(dico->browser()->selectedRow(), 0);
    expectNoUnderDevelopmentNotice();
}

TEST_F(KLDicoSourcesProgramTest, TheDialogsCancelReloadsTheWindowsMediaStrip)
{
    ASSERT_TRUE(start());
    choose("dicoSources");
    KLDicoSourcesWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico);
    dico->selectSourceById(registreID);
    KLMediaViewerController *strip = dico->mediasController();
    ASSERT_TRUE(strip);
    // The strip must first be seen empty, or the counts of 1 and then 0 below would prove nothing.
    // arrMedias() is tested before use because the list may not be there yet.
    ASSERT_TRUE(klWaitFor([&] { return strip->arrMedias() && strip->arrMedias()->count() == 0; }, kWaitMs));
    auto *list = dico->window()->findChild<QTableView *>(QStringLiteral("tableViewListeSources"));
    ASSERT_TRUE(list);
    dico->window()->activateWindow();
    QApplication::setActiveWindow(dico->window());
    doubleClickRow(list, dico->browser()->rowOf(registreID), 2);
    KLSaisieSourceWinController *dialog = waitForDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->laSource().codeID(), registreID);
    // A picture attached while the dialog is open, and shown by the strip.
    QTemporaryDir pictures;
    // The picture is attached behind the strip's back, and its folder lasts until the test ends,
    // since QTemporaryDir removes it on destruction.
    klAttachMedia(*document, registreID, klPicture(pictures.filePath(QStringLiteral("acte.png"))));
    // Naming the owner again makes the strip read its medias anew; it now shows the one picture
    // that Cancel has to take away.
    strip->setProprietaire(registreID);
    ASSERT_EQ(strip->arrMedias()->count(), 1);
    // Cancel takes the dialog's changes back: the strip shows the source as it is again.
    EXPECT_TRUE(end(dialog, false));
    // The file is checked apart from the strip: the link must be gone from the database, not just
    // from the screen.
    EXPECT_TRUE(KLRequeteMedias(document)
                    .arrayCodeIDLiensMediasWithParams({ { QStringLiteral("Proprietaire"), registreID } })
                    .isEmpty());
    EXPECT_EQ(strip->arrMedias()->count(), 0) << "the strip is reloaded";
    EXPECT_EQ(dico->browser()->selectedID(), registreID);
}

TEST_F(KLDicoSourcesProgramTest, AUsesDoubleClickGoesToTheCitingEventAndOnlyPrintingIsNotBuilt)
{
    ASSERT_TRUE(start());
    choose("dicoSources");
    KLDicoSourcesWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico);
    dico->selectSourceById(registreID);
    auto *uses = dico->window()->findChild<QTableView *>(QStringLiteral("tableViewListeUtilisations"));
    ASSERT_TRUE(uses);
    // The uses arrive after the selection, and the double click needs row 0 to exist.
    ASSERT_TRUE(klWaitFor([&] { return uses->model()->rowCount() == 1; }, kWaitMs)) << "the citing event";
    dico->window()->activateWindow();
    QApplication::setActiveWindow(dico->window());
    doubleClickRow(uses, 0, 1);
    // start() centred Jean, so Paul can only be reached through the citing event, which belongs to
    // him.
    EXPECT_TRUE(klWaitFor([&] { return document->navigation()->indiCentralID() == paul; }, kWaitMs))
        << "the event's person is the centre person";
    EXPECT_TRUE(klWaitFor([&] { return QApplication::activeWindow() == mainWindow; }, kWaitMs))
        << "the main window comes to the front";
    // This check has to come before the print button, whose click raises the very notice it
    // excludes.
    expectNoUnderDevelopmentNotice();

    auto *print = dico->window()->findChild<QPushButton *>(QStringLiteral("btnPrint"));
    ASSERT_TRUE(print);
    // The jump brought the main window to the front, so the dictionary is shown again before its
    // button is clicked.
    dico->show();
    QTest::mouseClick(print, Qt::LeftButton);
    klEndTurn();
    const QString underDevelopment
        = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_DEV_EN_COURS"));
    // The recorded alerts are searched for the localized text, so neither the language nor other
    // alerts change the result.
    EXPECT_TRUE(std::any_of(alerts.requests.begin(), alerts.requests.end(), [&](const KLAlertRequest &r) {
        return r.informativeText == underDevelopment;
    })) << "printing the list is not built";
}

} // namespace
