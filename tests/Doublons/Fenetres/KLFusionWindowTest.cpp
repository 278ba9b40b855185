// The merge window in the program as the executable wires it: the Person
// menu's merge item opens it on its search page, a pair of the duplicates
// window opens it on the comparison; each road ends in a merge checked in
// the file. Only the file chooser and the answers to alerts are scripted.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNote.h"
#include "Doublons/Fenetres/KLFusionWinController.h"
#include "Doublons/Fenetres/KLGestionDoublonsWindowController.h"
#include "Doublons/KLDoublonsFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyRecords.h"
#include "support/KLProgramOnFile.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>

#include <cmath>
#include <memory>

namespace
{

// Upper bound of a wait in milliseconds, one minute. It is passed to the program's start and to
// each klWaitFor.
constexpr int kPatienceMs = 60000;

// Expected alert texts are looked up by key in the same string table as the program's, so the
// checks do not depend on the language in use.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Fixture of the three tests: start() writes a small family into a file and opens the program on
// it. The helpers then act on the visible windows and read results back from the document's
// database.
class KLFusionWindowTest : public KLDoublonsFixture
{
protected:
    void TearDown() override
    {
        // The program must go before the base class cleans up. Left to the destructor, this member
        // would outlive KLDoublonsFixture::TearDown().
        program.reset();
        KLDoublonsFixture::TearDown();
    }

    // Jean Martin (1), son of Paul Martin (5), and his look-alike (2) born
    // "ABT 1800" where he was born on 1 January 1800; Paul Morel (7) of
    // unknown sex.
    void start()
    {
        // Surname 1 is Martin and 4 Morel; first name 21 is Jean and 23 Paul. The last argument of
        // person 1 names his father, which is what later makes a merge of 1 with 5 impossible.
        namedPerson(5, 1, { 23 }, 'm', 1770);
        namedPerson(1, 1, { 21 }, 'm', 1800, 5);
        namedPerson(2, 1, { 21 }, 'm', 1800);
        namedPerson(7, 4, { 23 }, '?', 1790);
        // Both births carry the same numeric date, 1800 * kAn, and differ only in their text,
        // which leaves their date to be settled in the comparison.
        mainEvent(801, 1, true, QStringLiteral("1 JAN 1800"), 1800 * kAn);
        mainEvent(802, 2, true, QStringLiteral("ABT 1800"), 1800 * kAn);
        // The records above took their identifiers by hand; the program's
        // own go on past them.
        seed(QStringLiteral("UPDATE Preferences SET NextID = 10000;"));
        // Only person 1 has a note. It gives the comparison the taller, wrapped row that the first
        // test looks for.
        KLNote note(&doc(), KLNote::kTypeNoteIndividu);
        note.setCodeProprietaire(1);
        note.setNote(QStringLiteral("Laboureur à Rennes, puis meunier au moulin de la Vilaine."));
        ASSERT_TRUE(klShown(note.saveNote()));
        // The fixture's own document is saved and closed here, and the program opens the resulting
        // file. From this point the tests go through document, not doc().
        main = klStartProgramOn(program, document, klSavedAndClosed(doc()), kPatienceMs);
        ASSERT_TRUE(main) << "the main window of the file";
        // The centre person becomes side A of a merge started from the Person menu, so it is fixed
        // before any test begins.
        document->navigation()->loadPCWithCodeID(1, false);
        klEndTurn();
        ASSERT_EQ(document->navigation()->indiCentralID(), 1);
    }

    // The item of a menu of the main window's menu bar.
    QAction *menuItem(const char *menu, const char *command)
    {
        for (QAction *top : main->findChild<QMenuBar *>()->actions()) {
            if (!top->menu() || top->menu()->objectName() != QLatin1String(menu))
                continue;
            // The menu is never really shown here, so its signal is emitted by hand. Anything the
            // program does on opening the menu has then run before the item is looked up and its
            // state read.
            emit top->menu()->aboutToShow();
            for (QAction *item : top->menu()->actions()) {
                if (item->objectName() == QLatin1String(command))
                    return item;
            }
        }
        return nullptr;
    }

    // Returns the first open controller of the wanted class whose window is visible, or null.
    // Controllers of another class or with a hidden window are passed over, so a null result means
    // that no such window is on screen.
    template <class Controller> Controller *shown()
    {
        for (KLWindowController *controller : KLWindowController::openControllers()) {
            auto *window = qobject_cast<Controller *>(controller);
            if (window && window->window() && window->window()->isVisible())
                return window;
        }
        return nullptr;
    }

    qint64 count(const QString &sql) const { return scalar(document->connection(), sql).toLongLong(); }

    // The rows whose result is still to be settled.
    QList<int> conflicts(KLFusionWinController *w) const
    {
        // The numbers returned index arrayFusion() and serve directly as table rows, since the
        // model has one row for each line. Locked lines are left out even if their result is in
        // conflict.
        QList<int> rows;
        const auto &lignes = w->fusion().arrayFusion();
        for (int i = 0; i < lignes.size(); ++i) {
            if (!lignes.at(i).isLocked() && lignes.at(i).cellTypeR() == KLFusionLigne::kConflit)
                rows << i;
        }
        return rows;
    }
    // Every open row settled by a click on one side (1: A, 3: B).
    void settle(KLFusionWinController *w, int column)
    {
        // The list of rows is computed once, before the first click, so lines that leave the
        // conflict state do not disturb the loop. The columns are 0 title, 1 A, 2 result and 3 B.
        for (int row : conflicts(w))
            w->didClickInTableView(w->tableViewFusion(), KLCellPosition { row, column });
        EXPECT_TRUE(conflicts(w).isEmpty());
    }

    // Only program is owned here. The two plain pointers are filled in by klStartProgramOn and
    // must not be used once program has been reset.
    std::unique_ptr<KLProgramServices> program;
    MyDocument *document = nullptr;
    KLWindow *main = nullptr;
};

TEST_F(KLFusionWindowTest, ThePersonMenuMergesACandidateOfTheSearchPage)
{
    // A failed ASSERT inside start() only leaves start(). This wrapper stops the test as well,
    // before it uses a null main window.
    ASSERT_NO_FATAL_FAILURE(start());
    QAction *item = menuItem("menuIndividu", "fusionAvecPC");
    ASSERT_TRUE(item) << "the Person menu's merge item";
    EXPECT_TRUE(item->isEnabled());
    // Emptied first, so that the check below sees only the alerts raised by this item.
    alerts.requests.clear();
    item->trigger();
    klEndTurn();
    KLFusionWinController *w = shown<KLFusionWinController>();
    ASSERT_TRUE(w) << "the merge window";
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no under-development notice";
    EXPECT_EQ(document->fusionController() != nullptr, true);
    // Watches the candidate list through the filter changes below and aborts the test at the first
    // inconsistency of the model.
    QAbstractItemModelTester indis(w->modeleIndis(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The search page: A's look-alike, the fields off, no way on yet.
    EXPECT_EQ(w->tabView()->currentIndex(), 0);
    EXPECT_TRUE(w->labelRechercherDoublon()->text().contains(QStringLiteral("Jean")));
    EXPECT_EQ(w->recherche().arrayCodesIndi(), QList<qint64> { 2 });
    // Entry 0 of the pull-down lists the potential duplicates, entry 1 all the individuals
    // allowed.
    EXPECT_EQ(w->popupPotentiels()->currentIndex(), 0);
    EXPECT_TRUE(w->popupPotentiels()->isEnabled());
    EXPECT_TRUE(w->labelDoublonsNonTrouves()->isHidden());
    EXPECT_FALSE(w->searchFieldNom()->isEnabled());
    EXPECT_FALSE(w->btnPrepareFusion()->isEnabled());
    EXPECT_EQ(w->modeleIndis()->index(0, 1).data().toString(),
        KLIndividu(2, document).strNomPrenomsDatesCourtes(false));

    // All individuals of his sex or unknown, by surname: his father is refused.
    w->popupPotentiels()->setCurrentIndex(1);
    // Setting the index from code does not emit the signal Qt keeps for a user's choice, so the
    // new entry is applied by an explicit call.
    w->showDoublons(1);
    EXPECT_TRUE(w->searchFieldNom()->isEnabled());
    // Person 1 is missing because he is A himself; 7 is admitted by his unknown sex and comes
    // last, Morel sorting after Martin.
    EXPECT_EQ(w->recherche().arrayCodesIndi(), (QList<qint64> { 2, 5, 7 }));
    // Changing the text is enough to filter the list again: Morel (7) drops out and the two
    // Martins stay.
    w->searchFieldNom()->setText(QStringLiteral("Martin"));
    EXPECT_EQ(w->recherche().arrayCodesIndi(), (QList<qint64> { 2, 5 }));
    // The argument is a position in the filtered list, not an identifier: in { 2, 5 }, position 1
    // is the father.
    w->selectionneCandidat(1);
    EXPECT_TRUE(w->btnPrepareFusion()->isEnabled());
    alerts.requests.clear();
    w->btnPrepareFusion()->click();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, text("KLLOC_FUSION_IMPOSSIBLE"));
    EXPECT_EQ(alerts.requests.first().informativeText, text("KLLOC_FUSION_IMPOSSIBLE_RECURSIF"));
    EXPECT_EQ(w->tabView()->currentIndex(), 0) << "the search page stays";

    // The look-alike: the comparison, and back.
    w->selectionneCandidat(0);
    w->btnPrepareFusion()->click();
    ASSERT_EQ(w->tabView()->currentIndex(), 1);
    EXPECT_EQ(w->codeIndiA(), 1);
    EXPECT_EQ(w->codeIndiB(), 2);
    EXPECT_FALSE(w->btnRetourRecherche()->isHidden());
    w->btnRetourRecherche()->click();
    EXPECT_EQ(w->tabView()->currentIndex(), 0);
    // No candidate is chosen again: the selection made before the comparison has survived the way
    // back.
    w->btnPrepareFusion()->click();
    ASSERT_EQ(w->tabView()->currentIndex(), 1);

    // The table: the birth dates in conflict on orange until a click on
    // A; the title column takes no click; a cut text has its tooltip; rows
    // of the list font's height.
    QAbstractTableModel *table = static_cast<QAbstractTableModel *>(w->modeleFusion());
    QAbstractItemModelTester fusion(table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(table->rowCount(), w->fusion().arrayFusion().size());
    EXPECT_EQ(table->headerData(1, Qt::Horizontal).toString(), w->fusion().headerA());
    const QList<int> open = conflicts(w);
    ASSERT_FALSE(open.isEmpty());
    const int row = open.first();
    EXPECT_EQ(table->index(row, 2).data().toString(), QStringLiteral("\u2026?\u2026"));
    EXPECT_EQ(
        table->index(row, 2).data(Qt::BackgroundRole).value<QColor>(), KLFusionIndividus::cellOrangeColor());
    // A click on the title column must leave the line in conflict. The click on column 1 that
    // follows puts A's text into the result and turns A's cell green.
    w->didClickInTableView(w->tableViewFusion(), KLCellPosition { row, 0 });
    EXPECT_EQ(w->fusion().arrayFusion().at(row).cellTypeR(), KLFusionLigne::kConflit);
    w->didClickInTableView(w->tableViewFusion(), KLCellPosition { row, 1 });
    EXPECT_NE(
        table->index(row, 2).data(Qt::BackgroundRole).value<QColor>(), KLFusionIndividus::cellOrangeColor());
    EXPECT_EQ(table->index(row, 2).data().toString(), w->fusion().arrayFusion().at(row).strIndiA());
    EXPECT_EQ(
        table->index(row, 1).data(Qt::BackgroundRole).value<QColor>(), KLFusionIndividus::cellGreenColor());
    // The surname line is found by its key, not by a fixed row. The loop stops at the first match,
    // and -1 means there is none.
    int nom = -1;
    for (int i = 0; i < w->fusion().arrayFusion().size() && nom < 0; ++i) {
        if (w->fusion().arrayFusion().at(i).strKVC() == QLatin1String("codeNom"))
            nom = i;
    }
    ASSERT_GE(nom, 0);
    // Qt does not let code set the width of a section that stretches or fits its contents, so the
    // column is made interactive before the two widths are tried.
    w->tableViewFusion()->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    w->tableViewFusion()->setColumnWidth(1, 400);
    EXPECT_FALSE(table->index(nom, 1).data(Qt::ToolTipRole).isValid()) << "a text that fits";
    w->tableViewFusion()->setColumnWidth(1, 24);
    EXPECT_EQ(
        table->index(nom, 1).data(Qt::ToolTipRole).toString(), w->fusion().arrayFusion().at(nom).strIndiA());
    const double taille
        = KLUserDefaults::standardUserDefaults().doubleForKey(QStringLiteral("KLAppFontSizeListes"));
    // The height is the list font size times 1.35, rounded to the nearest pixel: a size of 12
    // gives 16.2, hence 16.
    EXPECT_EQ(w->tableViewFusion()->rowHeight(nom), int(std::lround(taille * 1.35)));
    // A's note: a row of its own height, its texts wrapped, no tooltip.
    int note = -1;
    for (int i = 0; i < w->fusion().arrayFusion().size() && note < 0; ++i) {
        if (w->fusion().arrayFusion().at(i).heightOfRow() == 35)
            note = i;
    }
    ASSERT_GE(note, 0) << "the note row";
    EXPECT_TRUE(w->fusion().arrayFusion().at(note).isWrapable());
    EXPECT_EQ(w->tableViewFusion()->rowHeight(note), 35);
    EXPECT_FALSE(table->index(note, 1).data(Qt::ToolTipRole).isValid());

    // An open row refuses the merge; settled, the merge keeps A, B goes.
    for (int r : conflicts(w))
        w->didClickInTableView(w->tableViewFusion(), KLCellPosition { r, 0 });
    // One line was already settled above and may have been the only one open. The refusal is
    // therefore checked only if another conflict remains.
    if (!conflicts(w).isEmpty()) {
        alerts.requests.clear();
        w->btnFusionner()->click();
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, text("KLLOC_FUSION_MESSAGE_TITRE"));
        EXPECT_TRUE(document->fusionController()) << "the window stays";
    }
    settle(w, 1);
    alerts.requests.clear();
    // The merge ends with the controller's deletion, so w must not be used after the click. The
    // QPointer turns null by itself when the object is destroyed.
    QPointer<KLFusionWinController> gone(w);
    w->btnFusionner()->click();
    klEndTurn();
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_FALSE(document->fusionController()) << "the document closed the window";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = 1")), 1);
    EXPECT_EQ(
        scalar(document->connection(),
            QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeProprietaire = 1 AND EventType = 4")),
        QStringLiteral("1 JAN 1800"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 2")), 0);
    EXPECT_EQ(document->navigation()->indiCentralID(), 1);
    EXPECT_TRUE(klWaitFor(
        [&] {
            // Objects given to deleteLater() may wait for a return to the event loop that the test
            // never makes, so their deletion is delivered explicitly at each try.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !gone;
        },
        kPatienceMs));
}

TEST_F(KLFusionWindowTest, APairOfTheDuplicatesWindowIsMergedOnTheComparison)
{
    ASSERT_NO_FATAL_FAILURE(start());
    QAction *item = main->findChild<QAction *>(QStringLiteral("gestionDoublons"));
    ASSERT_TRUE(item);
    item->trigger();
    klEndTurn();
    auto *doublons = shown<KLGestionDoublonsWindowController>();
    ASSERT_TRUE(doublons);
    doublons->checkLimitationSurLeNom()->setChecked(false);
    doublons->boutonLancer()->click();
    // The search goes on after the click returns. The list is read only once it has ended and the
    // pending events have been handled.
    ASSERT_TRUE(klWaitFor([&] { return !doublons->rechercheEnCours(); }, kPatienceMs));
    klEndTurn();
    ASSERT_EQ(doublons->modele()->rowCount(), 1);
    // Kept for the whole test, because the list loses this pair after the merge while its two
    // identifiers are still needed for the checks.
    const KLDoublonItemPtr pair = doublons->vue().paire(0);
    ASSERT_TRUE(pair);

    // The pair opens on its comparison without way back; cancelled, the
    // duplicates window comes back with its merge button.
    alerts.requests.clear();
    doublons->boutonFusionner()->click();
    klEndTurn();
    KLFusionWinController *w = shown<KLFusionWinController>();
    ASSERT_TRUE(w) << "the merge window";
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no under-development notice";
    EXPECT_EQ(w->tabView()->currentIndex(), 1);
    EXPECT_TRUE(w->btnRetourRecherche()->isHidden());
    // Sides A and B follow the order of the pair, so the test compares with the pair instead of
    // assuming 1 and 2.
    EXPECT_EQ(
        std::make_pair(w->codeIndiA(), w->codeIndiB()), std::make_pair(pair->idIndi1(), pair->idIndi2()));
    EXPECT_FALSE(w->fusion().arrayFusion().isEmpty());
    EXPECT_FALSE(doublons->boutonFusionner()->isEnabled()) << "the merge is up";
    EXPECT_FALSE(doublons->boutonRecherche()->isEnabled());
    w->btnAnnuler()->click();
    klEndTurn();
    EXPECT_FALSE(document->fusionController());
    EXPECT_TRUE(doublons->boutonFusionner()->isEnabled());
    EXPECT_TRUE(doublons->boutonRecherche()->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus")), 4) << "nothing merged";

    // Again, settled with B: B goes, and its pair leaves the list.
    doublons->boutonFusionner()->click();
    klEndTurn();
    // The controller is fetched anew: the earlier one belonged to the merge window that was
    // cancelled.
    w = shown<KLFusionWinController>();
    ASSERT_TRUE(w);
    // Choosing column 3 takes B's values for the open lines but does not change which record
    // survives: idIndi1 stays and idIndi2 is deleted, as the counts below show.
    settle(w, 3);
    w->btnFusionner()->click();
    klEndTurn();
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_FALSE(document->fusionController());
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(pair->idIndi2())), 0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(pair->idIndi1())), 1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE EventType = 4 AND CodeProprietaire = %1")
                  .arg(pair->idIndi1())),
        1)
        << "the two births paired into one";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = %1")
                        .arg(pair->idIndi2())),
        0);
    // The list empties without a new search, since its only pair named the person deleted by the
    // merge.
    EXPECT_EQ(doublons->modele()->rowCount(), 0) << "the pair of a person merged away";
    EXPECT_TRUE(doublons->window()->isVisible());
}

TEST_F(KLFusionWindowTest, WithoutPotentialDuplicateTheSearchPageListsEveryone)
{
    ASSERT_NO_FATAL_FAILURE(start());
    document->navigation()->loadPCWithCodeID(7, false);
    klEndTurn();
    // Called directly, without the menu. The centre person is now 7, who has no look-alike, so the
    // page opens on entry 1 with the pull-down disabled.
    document->fusionAvecPC();
    KLFusionWinController *w = shown<KLFusionWinController>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->popupPotentiels()->currentIndex(), 1);
    EXPECT_FALSE(w->popupPotentiels()->isEnabled());
    EXPECT_FALSE(w->labelDoublonsNonTrouves()->isHidden());
    EXPECT_TRUE(w->searchFieldPrenom()->isEnabled());
    // Every sex, not A; the two Jean Martin of the same birth in either order.
    const QList<qint64> listed = w->recherche().arrayCodesIndi();
    // Checked first because the lines below index the list up to 2. Persons 1 and 2 tie on name
    // and birth year, so they are compared as a set, while Paul Martin (5) must follow both.
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(QSet<qint64>({ listed[0], listed[1] }), QSet<qint64>({ 1, 2 }));
    EXPECT_EQ(listed[2], 5);
    // The title bar's close cancels: the document closes the window and
    // reloads its centre person.
    w->window()->close();
    klEndTurn();
    EXPECT_FALSE(document->fusionController());
    EXPECT_EQ(document->navigation()->indiCentralID(), 7);
}

} // namespace
