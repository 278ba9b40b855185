// The duplicates window in the program as the executable wires it: the
// search pull-down's duplicates item opens it with its search sheet; its
// searches, progress texts, filters, marks, merges, navigation and the
// changes of the file, with a scripted merge window. Only the file chooser,
// the answers to alerts and the merge window are scripted.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Doublons/Fenetres/KLGestionDoublonsWindowController.h"
#include "Doublons/KLDoublonsFixture.h"
#include "MainDocument/KLFusionWindowContract.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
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
#include <QCoreApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace
{

constexpr int kPatienceMs = 60000;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The merge window as a test scripts it: it records its pair and owner.
class ScriptedFusion : public KLFusionWindowMaker
{
public:
    struct Window : KLFusionWindow {
        ScriptedFusion *maker = nullptr;
        void openModalFirstLevel() override { ++maker->opened; }
        void setOriginOwner(KLFusionOriginOwner *owner) override { maker->owner = owner; }
    };
    std::unique_ptr<KLFusionWindow> make(MyDocument &) override { return nullptr; }
    std::unique_ptr<KLFusionWindow> make(qint64 codeID1, qint64 codeID2, MyDocument &) override
    {
        pair = { codeID1, codeID2 };
        auto window = std::make_unique<Window>();
        window->maker = this;
        return window;
    }
    std::pair<qint64, qint64> pair { 0, 0 };
    KLFusionOriginOwner *owner = nullptr;
    int opened = 0;
};

class KLGestionDoublonsWindowTest : public KLDoublonsFixture
{
protected:
    void TearDown() override
    {
        program.reset();
        KLDoublonsFixture::TearDown();
    }

    // Twelve pairs: Martin Jean four times (6) and Martin Paul twice (1),
    // Dupont Paul three times (3) and Dupont Marie twice (1), Morel Paul twice
    // (1); every group born in its own year. Jean and Marie Lefevre, a
    // couple, have no duplicates.
    void start()
    {
        seed(QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomUCD, NomTri, Rattachement) VALUES "
                            "(5, 'Lefevre', 'LEFEVRE', 'LEFEVRE', 0);"));
        qint64 id = 1;
        auto groupe = [&](int n, qint64 nom, qint64 prenom, char sexe, int annee) {
            for (int i = 0; i < n; ++i)
                person(id++, nom, { prenom }, sexe, annee * kAn);
        };
        groupe(4, 1, 21, 'm', 1800);
        groupe(2, 1, 23, 'm', 1830);
        groupe(3, 2, 23, 'm', 1860);
        groupe(2, 2, 24, 'f', 1870);
        groupe(2, 4, 23, 'm', 1890);
        person(90, 5, { 21 }, 'm', 1700 * kAn);
        person(91, 5, { 24 }, 'f', 1705 * kAn);
        unionOf(500, 90, 91, 1725 * kAn);
        main = klStartProgramOn(program, document, klSavedAndClosed(doc()), kPatienceMs);
        ASSERT_TRUE(main) << "the main window of the file";
    }

    // The search pull-down's duplicates item, as the user chooses it.
    KLGestionDoublonsWindowController *chooseDuplicates()
    {
        QAction *item = main->findChild<QAction *>(QStringLiteral("gestionDoublons"));
        EXPECT_TRUE(item) << "the duplicates item of the search pull-down";
        if (!item)
            return nullptr;
        item->trigger();
        klEndTurn();
        for (KLWindowController *controller : KLWindowController::openControllers()) {
            auto *window = qobject_cast<KLGestionDoublonsWindowController *>(controller);
            if (window && window->window() && window->window()->isVisible())
                return window;
        }
        return nullptr;
    }

    // A search from the sheet, limited to a surname or not, to its end.
    void search(const QString &surname, bool limited = true)
    {
        if (!w->sheetPickRecherche()->isVisible())
            w->showSheetPickRecherche();
        w->checkLimitationSurLeNom()->setChecked(limited);
        w->txtFieldNom()->setText(surname);
        w->boutonLancer()->click();
        ASSERT_TRUE(klWaitFor([&] { return !w->rechercheEnCours(); }, kPatienceMs)) << "the search's end";
        klEndTurn();
    }

    int rows() const { return w->modele()->rowCount(); }
    KLDoublonItemPtr selected() { return w->vue().paire(w->ligneSelectionnee()); }
    qint64 marks() const
    {
        return scalar(document->connection(), QStringLiteral("SELECT COUNT(*) FROM DoublonsExclus"))
            .toLongLong();
    }
    qint64 centre() const { return document->navigation()->indiCentralID(); }
    // The search button, the list, the filters and the filter kind's items.
    QList<bool> enabledControls() const
    {
        QList<bool> states { w->boutonRecherche()->isEnabled(), w->tableViewResultats()->isEnabled(),
            w->popUpPertinence()->isEnabled(), w->searchField()->isEnabled() };
        for (QAction *action : w->typeRecherche()->menu()->actions())
            states << action->isEnabled();
        return states;
    }

    std::unique_ptr<KLProgramServices> program;
    MyDocument *document = nullptr;
    KLWindow *main = nullptr;
    KLGestionDoublonsWindowController *w = nullptr;
};

TEST_F(KLGestionDoublonsWindowTest, SearchesFromTheSheetListThePairsWithTheirCountsAndFilters)
{
    ASSERT_NO_FATAL_FAILURE(start());
    alerts.requests.clear();
    w = chooseDuplicates();
    ASSERT_TRUE(w) << "the duplicates window";
    EXPECT_TRUE(alerts.requests.isEmpty()) << "no under-development notice";
    EXPECT_TRUE(w->sheetPickRecherche()->isVisible()) << "the search sheet at creation";
    EXPECT_TRUE(w->txtProgressBar()->text().isEmpty());
    EXPECT_EQ(w->itemMenuSearch()->text(), text("KLLOC_DOUBLON_TROUVE_AUCUN"));

    // Without a running search the sheet's stop closes it; the item again
    // brings the same window forward without its sheet.
    w->boutonStop()->click();
    EXPECT_FALSE(w->sheetPickRecherche()->isVisible());
    EXPECT_EQ(chooseDuplicates(), w);
    EXPECT_FALSE(w->sheetPickRecherche()->isVisible()) << "the sheet only when the window is made";

    // The progress text for no pair, one pair, seven pairs.
    const struct {
        const char *surname;
        int pairs;
        QString progress;
    } cases[] = {
        { "Zorro", 0, text("KLLOC_DOUBLON_TROUVE_AUCUN") },
        { "Morel", 1, text("KLLOC_DOUBLON_TROUVE") },
        { "Martin", 7, text("KLLOC_DOUBLON_TROUVE_S").arg(7) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.surname);
        ASSERT_NO_FATAL_FAILURE(search(QLatin1String(c.surname)));
        EXPECT_EQ(w->txtProgressBar()->text(), c.progress);
        EXPECT_FALSE(w->sheetPickRecherche()->isVisible()) << "the sheet ends with the search";
        EXPECT_EQ(rows(), c.pairs);
        EXPECT_EQ(w->ligneSelectionnee(), c.pairs ? 0 : -1);
        EXPECT_EQ(w->boutonFusionner()->isEnabled(), c.pairs > 0);
        EXPECT_EQ(w->itemMenuSearch()->text(),
            c.pairs ? QStringLiteral("%1/%1").arg(c.pairs) : text("KLLOC_DOUBLON_TROUVE_AUCUN"));
        if (c.pairs) {
            EXPECT_EQ(w->progressBar()->value(), w->progressBar()->maximum()) << "every comparison done";
        }
    }

    // A limited search with an empty surname covers the whole file; the
    // summaries show the selected pair.
    ASSERT_NO_FATAL_FAILURE(search(QString()));
    ASSERT_EQ(rows(), 12);
    EXPECT_EQ(w->itemMenuSearch()->text(), QStringLiteral("12/12"));
    ASSERT_TRUE(selected());
    EXPECT_TRUE(w->resumeIndi1()->resumeHtml() && w->resumeIndi2()->resumeHtml()) << "both summaries";
    QAbstractItemModelTester tester(w->modele(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const KLDoublonItemPtr first = w->vue().paire(0);
    for (int column : { 0, 1 }) {
        const KLIndividu indi(column == 0 ? first->idIndi1() : first->idIndi2(), document);
        EXPECT_EQ(w->modele()->index(0, column).data().toString(), indi.strNomPrenomsDatesCourtes(false));
    }

    // The kind of text filter is kept without rebuilding the list; the
    // next change of the text uses it: the five pairs of a Paul.
    w->changeTypeRecherche(false);
    EXPECT_EQ(rows(), 12) << "the kind alone rebuilds nothing";
    w->searchField()->setText(QStringLiteral("aul"));
    w->filtreListe();
    EXPECT_EQ(rows(), 5);
    EXPECT_EQ(w->itemMenuSearch()->text(), QStringLiteral("5/12"));
    w->changeTypeRecherche(true);
    w->filtreListe();
    EXPECT_EQ(rows(), 0) << "no word begins with it";
    EXPECT_EQ(w->itemMenuSearch()->text(), QStringLiteral("0/12"));
    EXPECT_FALSE(w->boutonFusionner()->isEnabled());
    w->searchField()->setText(QString());
    w->filtreListe();
    EXPECT_EQ(rows(), 12);

    // A second search is refused while one runs; closing the window in the
    // middle of a search stops it and waits for its worker.
    w->checkLimitationSurLeNom()->setChecked(false);
    w->showSheetPickRecherche();
    ASSERT_TRUE(w->rechercheDoublons());
    EXPECT_FALSE(w->rechercheDoublons()) << "one search at a time";
    EXPECT_FALSE(w->boutonLancer()->isEnabled());
    QPointer<KLGestionDoublonsWindowController> closing(w);
    w->window()->close();
    EXPECT_FALSE(document->doublonsController());
    EXPECT_TRUE(klWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !closing;
        },
        kPatienceMs))
        << "the window is gone";
    w = chooseDuplicates();
    ASSERT_TRUE(w) << "a new window";
    EXPECT_TRUE(w->sheetPickRecherche()->isVisible());

    // The main window's closing in the middle of a search ends it too,
    // before the file's connection closes.
    ASSERT_TRUE(w->rechercheDoublons());
    closing = w;
    main->close();
    EXPECT_TRUE(klWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !closing;
        },
        kPatienceMs))
        << "the window goes with its document";
}

TEST_F(KLGestionDoublonsWindowTest, MarksMergesChangesOfTheFileAndNavigation)
{
    ASSERT_NO_FATAL_FAILURE(start());
    w = chooseDuplicates();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(search(QString(), false));
    ASSERT_EQ(rows(), 12);

    // Marked then unmarked: the table of marks as before, the file changed.
    const qint64 before = marks();
    KLDoublonItemPtr pair = selected();
    ASSERT_TRUE(pair);
    w->clicNonTemoin();
    EXPECT_TRUE(pair->noteNonDoublon());
    EXPECT_EQ(marks(), before + 1);
    EXPECT_EQ(rows(), 12) << "the list is not filtered again";
    w->clicNonTemoin();
    EXPECT_FALSE(pair->noteNonDoublon());
    EXPECT_EQ(marks(), before);
    EXPECT_TRUE(document->isDocumentEdited());

    // Double clicks: column 3 does nothing, column 2 makes the second person
    // the centre person.
    w->selectionneLigne(3);
    pair = selected();
    ASSERT_TRUE(pair);
    const qint64 centreBefore = centre();
    for (int column : { 2, 1 }) {
        SCOPED_TRACE(column);
        w->didClickInTableView(w->tableViewResultats(), KLCellPosition { 3, column });
        w->doubleClicInTableView();
        klEndTurn();
        EXPECT_EQ(centre(), column == 1 ? pair->idIndi2() : centreBefore);
    }

    // A union's link in a summary leads to its husband.
    w->lienClique(KLNavigationItem(500, KLNavigationItem::kTypeUnion).encodeForUrl());
    klEndTurn();
    EXPECT_EQ(centre(), 90);

    // Changes of another document, or while the updates are locked, are
    // not followed; this document's drops the pairs of a person gone.
    ASSERT_TRUE(
        document->connection()->executeUpdate(QStringLiteral("DELETE FROM Individus WHERE CodeID = 4")));
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/autre")) } });
    EXPECT_EQ(rows(), 12);
    document->setLockMaj(true);
    center.post(KLDatabaseHasChanged, document, { { KLDOCUMENT_URL, document->fileURL() } });
    document->setLockMaj(false);
    EXPECT_EQ(rows(), 12);
    pair = selected();
    const bool survives = pair->idIndi1() != 4 && pair->idIndi2() != 4;
    center.post(KLDatabaseHasChanged, document, { { KLDOCUMENT_URL, document->fileURL() } });
    EXPECT_EQ(rows(), 9) << "the three pairs of the person gone";
    for (const KLDoublonItemPtr &item : w->vue().arrayResultats())
        EXPECT_TRUE(item->idIndi1() != 4 && item->idIndi2() != 4);
    EXPECT_EQ(w->itemMenuSearch()->text(), QStringLiteral("9/9"));
    if (survives)
        EXPECT_EQ(selected(), pair);
    else
        EXPECT_EQ(w->ligneSelectionnee(), 0);

    // A scripted merge window gets the pair and the window as its owner's
    // owner; its end brings the merge button back.
    ScriptedFusion fusion;
    KLInstalledWindowMaker<KLFusionWindowMaker> installed(&fusion);
    pair = selected();
    w->boutonFusionner()->click();
    EXPECT_EQ(fusion.pair, std::make_pair(pair->idIndi1(), pair->idIndi2()));
    EXPECT_EQ(fusion.opened, 1);
    ASSERT_TRUE(fusion.owner);
    EXPECT_FALSE(w->boutonFusionner()->isEnabled());
    EXPECT_EQ(enabledControls(), QList<bool>(6, false)) << "nothing of the window while the merge is up";
    fusion.owner->retourFusionWithValid(true);
    EXPECT_TRUE(w->boutonFusionner()->isEnabled());
    EXPECT_EQ(enabledControls(), QList<bool>(6, true));

    // The search sheet, and the parameters sheet, hold the window's controls
    // off as long as they are shown.
    for (QDialog *sheet : { w->sheetPickRecherche(), w->sheetPickParametre() }) {
        SCOPED_TRACE(sheet->objectName().toStdString());
        sheet == w->sheetPickRecherche() ? w->showSheetPickRecherche() : w->showSheetPickParametre();
        EXPECT_EQ(enabledControls(), QList<bool>(6, false));
        EXPECT_FALSE(w->boutonFusionner()->isEnabled());
        sheet->reject();
        klEndTurn();
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_EQ(enabledControls(), QList<bool>(6, true));
    }
}

TEST_F(KLGestionDoublonsWindowTest, TheParametersSheetEditsThePenaltiesAndRestoresTheirDefaults)
{
    ASSERT_NO_FATAL_FAILURE(start());
    w = chooseDuplicates();
    ASSERT_TRUE(w);
    w->cancelSheetPickRecherche();
    w->showSheetPickParametre();
    ASSERT_TRUE(w->sheetPickParametre()->isVisible());
    const QList<QSpinBox *> penalites = w->penalites();
    ASSERT_EQ(penalites.size(), 20);
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    const QString cle = QStringLiteral("KLPrefsDoublonsSexeDifferents");
    QSpinBox *sexe = w->sheetPickParametre()->findChild<QSpinBox *>(cle);
    ASSERT_TRUE(sexe);
    EXPECT_EQ(sexe->value(), 100);
    EXPECT_EQ(sexe->maximum(), 100);
    EXPECT_EQ(sexe->minimum(), 0);
    sexe->setValue(35);
    w->okSheetPickParametre();
    EXPECT_EQ(defaults.integerForKey(cle), 35);
    EXPECT_FALSE(w->sheetPickParametre()->isVisible());
    EXPECT_TRUE(w->sheetPickRecherche()->isVisible()) << "OK leads to the search sheet";
    w->cancelSheetPickRecherche();
    w->showSheetPickParametre();
    EXPECT_EQ(sexe->value(), 35);
    w->restaurePenalites();
    EXPECT_EQ(sexe->value(), 100);
    EXPECT_EQ(defaults.integerForKey(cle), 100);
}

} // namespace
