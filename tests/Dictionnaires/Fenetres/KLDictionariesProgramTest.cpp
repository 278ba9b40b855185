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
#include "Database/Objets DB/KLIndividu.h"
#include "Dictionnaires/Fenetres/KLDicoPrenomsWindowController.h"
#include "Dictionnaires/Fenetres/KLDictionaryPickSheet.h"
#include "Dictionnaires/KLDictionaryBrowser.h"
#include "Dictionnaires/KLDictionaryListModel.h"
#include "MainDocument/KLDicoWindowContract.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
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

// First names written after or before a comma, between brackets or with
// the usual name's quotes: the first-name dictionary's rename and replace
// reach every one of them, and what they write is what the next save of
// each bearer, and a save, close and reopen of the file, keep.
class KLFirstNamesRewriteProgramTest : public KLMediasProgramFixture
{
protected:
    static constexpr qint64 kJehan = 30;
    static constexpr qint64 kFirst = 100;
    static constexpr qint64 kLast = 103;

    QString family()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Prenoms")));
        MyDocument &file = familyDocument();
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (21, 'Martin', 'MARTIN', 'MARTIN');"
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, SexeDefaut) VALUES "
            "(30, 'Jehan', 'JEHAN', 109), (31, 'Louis', 'LOUIS', 109), (32, 'Paul', 'PAUL', 109), "
            "(33, 'Marie', 'MARIE', 102);"
            "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe) VALUES "
            "(100, 21, 'MARTIN', 'Jehan, Louis', 'JEHAN, LOUIS', 109), "
            "(101, 21, 'MARTIN', 'Paul,Jehan', 'PAUL,JEHAN', 109), "
            "(102, 21, 'MARTIN', 'Louis [Jehan]', 'LOUIS [JEHAN]', 109), "
            "(103, 21, 'MARTIN', 'Marie', 'MARIE', 102);"
            "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES "
            "(200, 100, 30, 0), (201, 100, 31, 0), (202, 101, 32, 0), (203, 101, 30, 0), "
            "(204, 102, 31, 0), (205, 102, 30, 0), (206, 103, 33, 0);"));
        // Each bearer as the program saves it.
        for (qint64 codeID = kFirst; codeID <= kLast; ++codeID) {
            KLIndividu person(codeID, &file);
            EXPECT_TRUE(person.saveIndividu().ok()) << codeID;
        }
        return savedAndClosed(file);
    }

    // The persons' texts, the first-name entries and the links, in order.
    QString state() const
    {
        const auto db = document->connection();
        return scalar(db,
                   QStringLiteral("SELECT group_concat(CodeID || ':' || Prenoms, ' / ') FROM "
                                  "(SELECT CodeID, Prenoms FROM Individus ORDER BY CodeID)"))
            + QStringLiteral("\n")
            + scalar(db,
                QStringLiteral("SELECT group_concat(CodeID || ':' || Prenom, ' / ') FROM "
                               "(SELECT CodeID, Prenom FROM Prenoms ORDER BY CodeID)"))
            + QStringLiteral("\n")
            + scalar(db,
                QStringLiteral("SELECT group_concat(XrefIndividu || '>' || XrefPrenom, ' / ') FROM "
                               "(SELECT XrefIndividu, XrefPrenom FROM LiensPrenoms ORDER BY XrefIndividu, "
                               "XrefPrenom)"));
    }

    // What the change wrote stays through a whole save of every bearer.
    void expectKeptByTheNextSave(const char *what)
    {
        const QString written = state();
        for (qint64 codeID = kFirst; codeID <= kLast; ++codeID) {
            KLIndividu person(codeID, document);
            ASSERT_TRUE(person.saveIndividu().ok()) << codeID;
        }
        EXPECT_EQ(state().toStdString(), written.toStdString()) << what;
    }

    KLDicoPrenomsWindowController *firstNames()
    {
        klChooseDictionary(mainWindow, "dicoPrenoms");
        auto *window = dynamic_cast<KLDicoPrenomsWindowController *>(document->dicoPrenomsWinController());
        if (window)
            klWaitFor([&] { return window->window()->isVisible() && !window->detailPending(); }, kWaitMs);
        return window;
    }

    static void select(KLDicoPrenomsWindowController *window, qint64 codeID)
    {
        const int row = window->browser()->rowOf(codeID);
        ASSERT_GE(row, 0) << codeID;
        window->frame().list->setCurrentIndex(window->model()->index(row, 0));
        ASSERT_EQ(window->currentEntry().codeID, codeID);
    }

    KLWindow *mainWindow = nullptr;
};

TEST_F(KLFirstNamesRewriteProgramTest, RenameAndReplaceReachEveryWrittenFormAndSurviveSavesAndReopening)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    KLDicoPrenomsWindowController *window = firstNames();
    ASSERT_TRUE(window);

    // Renamed in place.
    select(window, kJehan);
    window->frame().nameField->setText(QStringLiteral("Jean"));
    ASSERT_TRUE(window->nameEditingFinished());
    EXPECT_EQ(state().toStdString(),
        "100:Jean, Louis / 101:Paul,Jean / 102:Louis [Jean] / 103:Marie\n"
        "30:Jean / 31:Louis / 32:Paul / 33:Marie\n"
        "100>30 / 100>31 / 101>30 / 101>32 / 102>30 / 102>31 / 103>33");
    expectKeptByTheNextSave("after the rename");

    // Replaced by another entry, which the replaced one's bearers now bear.
    select(window, kJehan);
    window->showSheetPickReplace();
    KLDictionaryPickSheet *sheet = window->sheet();
    ASSERT_TRUE(sheet);
    sheet->searchField()->setText(QStringLiteral("Marie"));
    sheet->recherche();
    ASSERT_EQ(sheet->model()->rowCount(), 1);
    sheet->table()->selectRow(0);
    alerts.answer(KLAlertButton::Default);
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    const std::string replaced = "100:Marie, Louis / 101:Paul,Marie / 102:Louis [Marie] / 103:Marie\n"
                                 "31:Louis / 32:Paul / 33:Marie\n"
                                 "100>31 / 100>33 / 101>32 / 101>33 / 102>31 / 102>33 / 103>33";
    EXPECT_EQ(state().toStdString(), replaced);
    expectKeptByTheNextSave("after the replacement");
    EXPECT_TRUE(document->isDocumentEdited());

    // Saved, closed and opened again: the file holds the change.
    ASSERT_TRUE(document->saveDocument());
    EXPECT_FALSE(document->isDocumentEdited());
    const QString package = document->packagePath();
    program.reset();
    document = nullptr;
    mainWindow = startOn(package);
    ASSERT_TRUE(mainWindow);
    EXPECT_EQ(state().toStdString(), replaced);
    expectKeptByTheNextSave("once reopened");
    expectNoUnderDevelopmentNotice();
}

} // namespace
