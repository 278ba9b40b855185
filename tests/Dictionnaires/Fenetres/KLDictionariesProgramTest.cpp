// The dictionaries of surnames, first names and professions reached in the
// program as the executable wires it: each command of the toolbar's
// Dictionaries pop-up opens its window, a later command shows the same
// window again, a double click on an entry opens its edit dialog whose OK
// and Cancel give the window back, a double click on a use makes that person
// the centre person, and closing the main window closes the dictionaries.
// No command says it is not built yet.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Dictionnaires/Fenetres/KLDictionaryProgramSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "MainDocument/KLDicoWindowContract.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <functional>

namespace
{

// One dictionary of the test: its command, how the document holds it, the
// object name of its entry list, the row of an entry borne by persons other
// than the centre person the test starts on and those bearers, and whether
// an open window is an edit dialog of its kind.
struct Dictionary {
    const char *command;
    KLDicoWindow *(MyDocument::*held)() const;
    const char *entries;
    int borneRow;
    QList<qint64> bearers;
    std::function<bool(KLWindowController *)> isEditDialog;
};

template <class Window> bool isA(KLWindowController *controller)
{
    return dynamic_cast<Window *>(controller) != nullptr;
}

class KLDictionariesProgramTest : public KLMediasProgramFixture
{
protected:
    static constexpr qint64 kJean = 100;
    static constexpr qint64 kMarieMartin = 101;
    static constexpr qint64 kPaul = 102;

    // Three persons with surnames (one with its particle), first names (one
    // hyphenated) and professions, each entry linked to its bearers as the
    // program links them; saved and closed.
    QString family()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Dictionnaires")));
        MyDocument &file = familyDocument();
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES "
            "(20, 'de La Verne', 'LA VERNE\tLA VERNE\tde', 'DE LA VERNE'), (21, 'Martin', 'MARTIN', "
            "'MARTIN');"
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, SexeDefaut) VALUES "
            "(30, 'Jean-Pierre', 'JEAN-PIERRE', 109), (31, 'Marie', 'MARIE', 102);"
            "INSERT INTO Professions (CodeID, NomProfession, NomProfessionUCD) VALUES "
            "(40, 'tonnelier', 'TONNELIER'), (41, 'laboureur', 'LABOUREUR');"
            "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe, Profession, "
            "ProfessionUCD) VALUES "
            "(100, 20, 'LA VERNE\tLA VERNE\tde', 'Jean-Pierre', 'JEAN-PIERRE', 109, 'tonnelier', "
            "'TONNELIER'), "
            "(101, 21, 'MARTIN', 'Marie', 'MARIE', 102, 'laboureur', 'LABOUREUR'), "
            "(102, 20, 'LA VERNE\tLA VERNE\tde', 'Jean-Pierre', 'JEAN-PIERRE', 109, 'laboureur', "
            "'LABOUREUR');"
            "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES "
            "(200, 100, 30, 0), (201, 101, 31, 0), (202, 102, 30, 0);"
            "INSERT INTO LiensProfessionsIndi (CodeID, IndiPtr, ProfessionPtr) VALUES "
            "(300, 100, 40), (301, 101, 41), (302, 102, 41);"));
        return savedAndClosed(file);
    }

    static const QList<Dictionary> &dictionaries()
    {
        static const QList<Dictionary> all = {
            // De La Verne sorts before Martin, Jean-Pierre before Marie,
            // laboureur before tonnelier.
            { "dicoNoms", &MyDocument::dicoNomsWinController, "tableViewListeNoms", 0, { kJean, kPaul },
                isA<KLSaisieNomWindow> },
            { "dicoPrenoms", &MyDocument::dicoPrenomsWinController, "tableViewListePrenoms", 0,
                { kJean, kPaul }, isA<KLSaisiePrenomWindow> },
            { "dicoProfessions", &MyDocument::dicoProfessionsWinController, "tableViewListeProfessions", 1,
                { kJean }, isA<KLSaisieProfessionWindow> },
        };
        return all;
    }

    void choose(const char *command) { klChooseDictionary(mainWindow, command); }

    // The dictionary the command made, shown; none when the command could
    // not make it (the notice says it is not built yet).
    KLWindow *opened(const Dictionary &d)
    {
        choose(d.command);
        if (!(document->*d.held)()) {
            ADD_FAILURE() << d.command << " made no window";
            return nullptr;
        }
        return shownWindow(d);
    }

    // The window of the dictionary the document holds, once shown.
    KLWindow *shownWindow(const Dictionary &d) const
    {
        KLWindow *window = nullptr;
        klWaitFor(
            [&] {
                auto *controller = dynamic_cast<KLWindowController *>((document->*d.held)());
                window = controller ? controller->window() : nullptr;
                return window && window->isVisible();
            },
            kWaitMs);
        return window;
    }

    // The window's entry list once it lists the two entries of the file.
    static QAbstractItemView *listedEntries(KLWindow *window, const Dictionary &d)
    {
        auto *entries = window->findChild<QAbstractItemView *>(QLatin1String(d.entries));
        if (!entries
            || !klWaitFor([&] { return entries->model() && entries->model()->rowCount() == 2; }, kWaitMs)) {
            ADD_FAILURE() << d.command << ": the two entries of the file are not listed";
            return nullptr;
        }
        return entries;
    }

    static KLWindowController *editDialog(const Dictionary &d)
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (d.isEditDialog(controller) && controller->window() && controller->window()->isVisible())
                return controller;
        return nullptr;
    }

    // Where the user clicks a row: on its first cell that shows a text.
    static QPoint rowPoint(QAbstractItemView *view, int row)
    {
        const QAbstractItemModel *model = view->model();
        int column = 0;
        while (column + 1 < model->columnCount()
            && (view->visualRect(model->index(row, column)).width() <= 0
                || model->index(row, column).data().toString().isEmpty()))
            ++column;
        return view->visualRect(model->index(row, column)).center();
    }

    static void clickRow(QAbstractItemView *view, int row)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(view, row));
        klEndTurn();
    }

    // A double click on the row: its first click selects it.
    static void doubleClickRow(QAbstractItemView *view, int row)
    {
        clickRow(view, row);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rowPoint(view, row));
        klEndTurn();
    }

    // The dialog's button that validates (OK) or cancels it.
    static QAbstractButton *dialogButton(KLWindowController *dialog, bool validate)
    {
        return dialog->window()->findChild<QAbstractButton *>(
            validate ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"));
    }

    KLWindow *mainWindow = nullptr;
};

TEST_F(KLDictionariesProgramTest, EachCommandOpensItsDictionaryAndALaterOneShowsTheSameWindow)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    for (const Dictionary &d : dictionaries()) {
        SCOPED_TRACE(d.command);
        KLWindow *window = opened(d);
        ASSERT_TRUE(window) << "the command opens the dictionary";
        KLDicoWindow *held = (document->*d.held)();
        EXPECT_TRUE(window->windowTitle().contains(document->displayName()))
            << qPrintable(window->windowTitle());
        ASSERT_TRUE(listedEntries(window, d));

        // Closed by the user, shown again by the command: the same window.
        QPointer<KLWindow> first(window);
        window->close();
        klEndTurn();
        ASSERT_FALSE(window->isVisible());
        ASSERT_TRUE(mainWindow->isVisible());
        mainWindow->activateWindow();
        choose(d.command);
        EXPECT_EQ(shownWindow(d), first.data());
        EXPECT_EQ((document->*d.held)(), held);
    }
    expectNoUnderDevelopmentNotice();
}

TEST_F(KLDictionariesProgramTest, ADoubleClickedEntryOpensItsDialogWhoseOkAndCancelGiveTheWindowBack)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    for (const Dictionary &d : dictionaries()) {
        SCOPED_TRACE(d.command);
        KLWindow *window = opened(d);
        ASSERT_TRUE(window);
        QAbstractItemView *entries = listedEntries(window, d);
        ASSERT_TRUE(entries);
        for (const bool validate : { false, true }) {
            SCOPED_TRACE(validate ? "OK" : "Cancel");
            window->activateWindow();
            QApplication::setActiveWindow(window);
            doubleClickRow(entries, 0);
            KLWindowController *dialog = nullptr;
            ASSERT_TRUE(klWaitFor([&] { return (dialog = editDialog(d)) != nullptr; }, kWaitMs))
                << "the entry's edit dialog";
            EXPECT_TRUE(KLFauxModal::fauxModalEnCours());
            // The window stays enabled for its dialog; its controls wait.
            EXPECT_FALSE(entries->isEnabled()) << "the dictionary waits for its dialog";
            QAbstractButton *button = dialogButton(dialog, validate);
            ASSERT_TRUE(button);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(
                klWaitFor([&] { return !editDialog(d) && !KLFauxModal::fauxModalEnCours(); }, kWaitMs))
                << "the dialog ends";
            EXPECT_TRUE(alerts.requests.isEmpty())
                << qPrintable(alerts.requests.isEmpty() ? QString() : alerts.requests.first().messageText);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(entries->isEnabled());
            EXPECT_EQ(entries->model()->rowCount(), 2) << "the entries stay";
            EXPECT_TRUE(entries->selectionModel()->isRowSelected(0, QModelIndex()))
                << "the entry stays selected";
        }
    }
    expectNoUnderDevelopmentNotice();
}

TEST_F(KLDictionariesProgramTest, ADoubleClickedUseMakesThatPersonTheCentrePerson)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    for (const Dictionary &d : dictionaries()) {
        SCOPED_TRACE(d.command);
        document->navigation()->loadPCWithCodeID(kMarieMartin, false);
        klEndTurn();
        KLWindow *window = opened(d);
        ASSERT_TRUE(window);
        QAbstractItemView *entries = listedEntries(window, d);
        auto *uses = window->findChild<QAbstractItemView *>(QStringLiteral("tableViewListeUtilisations"));
        ASSERT_TRUE(entries && uses);
        // An entry that the centre person does not bear, clicked: its
        // bearers are its uses.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        clickRow(entries, d.borneRow);
        ASSERT_TRUE(klWaitFor(
            [&] { return uses->model() && uses->model()->rowCount() == d.bearers.size(); }, kWaitMs))
            << "the entry's bearers";
        doubleClickRow(uses, 0);
        EXPECT_TRUE(
            klWaitFor([&] { return d.bearers.contains(document->navigation()->indiCentralID()); }, kWaitMs))
            << "the used person is the centre person";
        EXPECT_TRUE(klWaitFor([&] { return QApplication::activeWindow() == mainWindow; }, kWaitMs))
            << "the main window comes to the front";
    }
    expectNoUnderDevelopmentNotice();
}

TEST_F(KLDictionariesProgramTest, ClosingTheMainWindowClosesTheDictionaries)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    QList<QPointer<KLWindow>> windows;
    for (const Dictionary &d : dictionaries()) {
        windows << QPointer<KLWindow>(opened(d));
        ASSERT_TRUE(windows.last()) << d.command;
        mainWindow->activateWindow();
        QApplication::setActiveWindow(mainWindow);
    }
    QPointer<MyDocument> open(document);
    alerts.answer(KLAlertButton::Alternate);
    mainWindow->close();
    ASSERT_TRUE(klWaitFor([&] { return open.isNull(); }, kWaitMs)) << "the document has closed";
    document = nullptr;
    for (const QPointer<KLWindow> &window : windows)
        EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the dictionary closed with the main window";
    expectNoUnderDevelopmentNotice();
}

} // namespace
