// The persons palette of a tree window: the rows of a mixed tree (a person
// that is also a spouse) and of an ascendancy with an implex, the search
// as typed (after the pause), by first name and by sex, the count, the
// selection from the list to the chart and the summary and back without
// echo, the double click, select all, and a reload clearing the search.

#include "Arbres/Fenetres/KLArbreReglagesFixture.h"

#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLPaletteArbreIndividusController.h"
#include "Arbres/KLPaletteArbreIndividusModel.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace
{

using Liste = KLPaletteArbreIndividusListe;

// The family of the window fixture with names: the father's line Dupont,
// the mother van der Berg, grandmother 5 Éluard, the others Martin; person
// 1 is Pierre Paul, 6 of undetermined sex; 4 is also the father of 7 (an
// implex), and 1 married 7, who stands in his ascendancy too.
class KLPaletteArbreIndividusControllerTest : public KLArbreReglagesFixture
{
protected:
    // The base set-up has to run first, since the statements below rewrite the rows of a family
    // that already exists. Each update narrows the one before: everyone becomes a Martin, then
    // chosen people get another surname, first name, sex or father.
    void SetUp() override
    {
        KLArbreReglagesFixture::SetUp();
        const QList<std::pair<int, QString>> surnames { { 20, QStringLiteral("Dupont") },
            { 21, QStringLiteral("van der Berg") }, { 22, QStringLiteral("Éluard") },
            { 23, QStringLiteral("Martin") } };
        for (const auto &[id, nom] : surnames) {
            // The sort form comes from KLNom itself, so a surname with a particle or an accent is
            // stored with the key the class computes rather than one written by hand here.
            KLNom n;
            n.setNom(nom);
            run(QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (?, ?, ?)"),
                { id, nom, n.sortedString() });
        }
        // This blanket update must stay ahead of the next five, or it would overwrite their
        // surnames and first names. It builds first names from the code, so person 7 becomes "X7"
        // and is later expected as "MARTIN X7".
        run(QStringLiteral("UPDATE Individus SET CodeNom = 23, Prenoms = 'X' || CodeID"));
        run(QStringLiteral("UPDATE Individus SET CodeNom = 20 WHERE CodeID IN (1, 2, 4, 8)"));
        run(QStringLiteral("UPDATE Individus SET CodeNom = 21 WHERE CodeID = 3"));
        run(QStringLiteral("UPDATE Individus SET CodeNom = 22 WHERE CodeID = 5"));
        run(QStringLiteral("UPDATE Individus SET Prenoms = 'Pierre Paul' WHERE CodeID = 1"));
        run(QStringLiteral("UPDATE Individus SET Sexe = 63 WHERE CodeID = 6"));
        // With this second child, 4 is reached by two lines of 1's ancestry and takes two boxes,
        // which gives the tests their repeated row.
        run(QStringLiteral("UPDATE Individus SET CodePere = 4 WHERE CodeID = 7"));
        addUnion(200, 1, 7);
    }

    // Builds the tree and hands back its persons palette, with the window returned through the
    // reference. A null result means the build failed or the palette has another type, so callers
    // assert on it before going on. The default depths give three generations up and none down.
    KLPaletteArbreIndividusController *individus(
        int type, KLArbreWindowController *&window, qint64 ascendance = 3, qint64 descendance = 0)
    {
        window = built(type, ascendance, descendance);
        if (!window)
            return nullptr;
        auto *found = qobject_cast<KLPaletteArbreIndividusController *>(window->paletteIndividus());
        EXPECT_TRUE(found) << "no persons palette";
        if (!found)
            return nullptr;
        EXPECT_TRUE(klWaitFor([found] { return found->view()->isVisible(); }, kWaitMs));
        // Installed only once the palette is visible, so summaries requested while the window was
        // being built do not reach the list. The lambda captures the fixture, which must therefore
        // outlive any call the window makes to it.
        window->setResumeRecorder([this](qint64 codeID, KLArbreCaseView *caseView) {
            resumes << std::make_pair(codeID, caseView);
        });
        return found;
    }

    // Each row shown as "person/box", "s" for a spouse, "r" for a later occurrence.
    static QStringList rows(const KLPaletteArbreIndividusController &palette)
    {
        QStringList out;
        const KLPaletteArbreIndividusModel &model = *palette.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const Liste::Ligne *l = model.ligne(row);
            // Person 3 in box 3 reads "3/3". A spouse's row names the box it shares, so 7 beside 1
            // is 7, a slash, the code of 1's box, then "s". A row carrying both flags would end in
            // "sr".
            out << QStringLiteral("%1/%2%3%4")
                       .arg(l->codeID)
                       .arg(l->caseID)
                       .arg(l->isConjoint ? QStringLiteral("s") : QString())
                       .arg(l->isRepetition ? QStringLiteral("r") : QString());
        }
        return out;
    }
    // Gives row numbers in ascending order, counted among the rows the current search leaves. They
    // no longer apply once a search or a reload changes the rows, so tests ask again after either.
    static QList<int> rowsOfPerson(const KLPaletteArbreIndividusController &palette, qint64 person)
    {
        QList<int> out;
        for (int row = 0; row < palette.model()->rowCount(); ++row)
            if (palette.model()->ligne(row)->codeID == person)
                out << row;
        return out;
    }
    static QList<int> selectedRows(const KLPaletteArbreIndividusController &palette)
    {
        QList<int> out;
        for (const QModelIndex &index : palette.outlets().listeIndis->selectionModel()->selectedRows())
            out << index.row();
        // The selection model gives its rows in no promised order, so they are sorted to compare
        // with a plain ascending list whatever order the clicks came in.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Reads the chart's side of the selection, while selectedRows reads the list's side; comparing
    // the two shows whether they agree. The box codes are sorted for the same reason as the rows.
    static QList<qint64> selectedBoxes(const KLArbreWindowController &window)
    {
        QList<qint64> out;
        for (const KLArbreCaseIndividuView *box : window.arbre()->selection()->selectedCasesIndi())
            out << box->caseID();
        std::sort(out.begin(), out.end());
        return out;
    }
    static void click(const KLPaletteArbreIndividusController &palette, int row,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool twice = false)
    {
        KLTableView *liste = palette.outlets().listeIndis;
        const QModelIndex index = palette.model()->index(row, 1);
        // Scrolling comes before the rectangle is read: a row outside the viewport would give a
        // point that the mouse event could not land on.
        liste->scrollTo(index);
        const QPoint at = liste->visualRect(index).center();
        // The event goes to the viewport, not the table, because visualRect is in viewport
        // coordinates and that is the widget which receives the mouse in an item view.
        if (twice)
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, modifiers, at);
        else
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, modifiers, at);
    }
    // Setting the index from code does not emit activated, which Qt keeps for the user's own
    // choice, so the signal is emitted by hand after the index is in place.
    static void chooseSexe(const KLPaletteArbreIndividusController &palette, int item)
    {
        QComboBox *pop = palette.outlets().popSexe;
        pop->setCurrentIndex(item);
        emit pop->activated(item);
    }

    // Summary requests in the order they came, as person code and box. The list only grows during
    // a test, so a test that wants to prove silence clears it first.
    QList<std::pair<qint64, KLArbreCaseView *>> resumes;
};

TEST_F(KLPaletteArbreIndividusControllerTest, APersonAlsoASpouseHasTwoRowsTheSpousesSlanted)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreIndividusController *palette = individus(KLArbre::kTypeMixte, window, 3, 1);
    ASSERT_TRUE(palette);
    // The checker is attached before the reload so that it watches the rows being replaced; in
    // fatal mode a model that breaks the rules of its signals or indexes ends the run at that
    // point.
    QAbstractItemModelTester tester(palette->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    palette->loadContenu();

    // 7 stands in her ascendancy box and beside 1 in his box.
    const QList<int> sept = rowsOfPerson(*palette, 7);
    ASSERT_EQ(sept.size(), 2) << rows(*palette).join(QLatin1Char(' ')).toStdString();
    const KLPaletteArbreIndividusModel &model = *palette->model();
    const Liste::Ligne *premiere = model.ligne(sept.at(0));
    const Liste::Ligne *seconde = model.ligne(sept.at(1));
    // Which of the two rows comes first is not taken for granted: the spouse flag sorts them out,
    // and the two asserts then prove that exactly one of them carries it.
    const Liste::Ligne *conjoint = premiere->isConjoint ? premiere : seconde;
    const Liste::Ligne *propre = premiere->isConjoint ? seconde : premiere;
    ASSERT_TRUE(conjoint->isConjoint);
    ASSERT_FALSE(propre->isConjoint);
    // The spouse's row points to the box of 1, the partner, and not to 7's own box. Selecting that
    // row therefore concerns 1's box.
    EXPECT_EQ(conjoint->caseID, klBoxesOfPerson(*window->arbre(), 1).first()->caseID());
    EXPECT_EQ(propre->caseID, klBoxesOfPerson(*window->arbre(), 7).first()->caseID());
    for (const int row : sept) {
        const QModelIndex index = model.index(row, KLPaletteArbreIndividusModel::ColumnDescription);
        EXPECT_EQ(model.data(index, Qt::FontRole).value<QFont>().italic(), model.ligne(row)->isConjoint);
        // Both rows stay black: appearing again as a spouse slants the text but does not count as
        // a repeated ancestor, which has its own colour.
        EXPECT_EQ(model.data(index, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        EXPECT_TRUE(model.data(index, Qt::DisplayRole).toString().startsWith(QStringLiteral("MARTIN X7")));
    }
    // Every row counts; the list keeps the rows of the search.
    EXPECT_EQ(
        palette->outlets().nombreIndis->text(), Liste::texteNombre(model.rowsTotal(), model.rowsTotal()));

    // The search runs under the model checker too.
    palette->outlets().nom->setText(QStringLiteral("Dup"));
    // Applies the text at once, without waiting for the typing pause, and keeps the field as set,
    // unlike loadContenu, which would empty it.
    palette->loadContenuKeepingCriteres();
    EXPECT_GT(model.rowCount(), 0);
    palette->effacerCriteres();
    EXPECT_EQ(model.rowCount(), model.rowsTotal());
}

TEST_F(KLPaletteArbreIndividusControllerTest, ALaterOccurrenceOfAnImplexIsGreyWithItsBoxsCode)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreIndividusController *palette = individus(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const QList<int> quatre = rowsOfPerson(*palette, 4);
    ASSERT_EQ(quatre.size(), 2) << rows(*palette).join(QLatin1Char(' ')).toStdString();
    const KLPaletteArbreIndividusModel &model = *palette->model();
    int first = quatre.at(0);
    int later = quatre.at(1);
    // Row order does not say which occurrence is the repeated one, so the flag decides and the
    // pair is swapped if needed.
    if (model.ligne(first)->isRepetition)
        std::swap(first, later);
    ASSERT_TRUE(model.ligne(later)->isRepetition);
    ASSERT_FALSE(model.ligne(first)->isRepetition);

    const auto texte = [&model](int row) {
        return model.data(model.index(row, KLPaletteArbreIndividusModel::ColumnDescription)).toString();
    };
    const auto colour = [&model](int row) {
        return model
            .data(model.index(row, KLPaletteArbreIndividusModel::ColumnDescription), Qt::ForegroundRole)
            .value<QColor>();
    };
    // The code is read from the later occurrence's own box, so the text expected in the list is
    // tied to what the chart holds instead of a fixed string. The first occurrence shows no such
    // prefix.
    const QString code = window->arbre()->caseIndividuById(model.ligne(later)->caseID)->strImplexe();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(texte(first), QStringLiteral("DUPONT X4"));
    EXPECT_EQ(colour(first), QColor(Qt::black));
    EXPECT_EQ(texte(later), QStringLiteral("(%1) DUPONT X4").arg(code));
    EXPECT_EQ(colour(later), KLPaletteArbreIndividusModel::couleurImplexe());
    // The sex icon column shows the person's icon.
    EXPECT_FALSE(model.data(model.index(first, KLPaletteArbreIndividusModel::ColumnSexe), Qt::DecorationRole)
                     .value<QImage>()
                     .isNull());
}

TEST_F(KLPaletteArbreIndividusControllerTest, TypingFiltersOnceTheKeysPauseAndTheSexPopUpAtOnce)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreIndividusController *palette = individus(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreIndividusModel &model = *palette->model();
    const int total = model.rowsTotal();
    ASSERT_GT(total, 2);
    const KLPaletteArbreIndividusOutlets &ui = palette->outlets();

    // A surname with its particle: nothing happens until the pause.
    QSignalSpy fired(&palette->timerRecherche(), &QTimer::timeout);
    QTest::keyClicks(ui.nom, QStringLiteral("van der B"));
    EXPECT_TRUE(palette->timerRecherche().isActive());
    EXPECT_EQ(model.rowCount(), total);
    // A tenth key typed during the pause still leaves the full list, and the single timeout
    // counted below shows that ten keys cost one search, not ten.
    QTest::keyClicks(ui.nom, QStringLiteral("e"));
    EXPECT_EQ(model.rowCount(), total);
    // The wait returns as soon as the timer fires; the five seconds are only the limit after which
    // the test gives up.
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_EQ(fired.count(), 1);
    EXPECT_EQ(rows(*palette), QStringList({ "3/3" }));
    // The first number is the rows shown, the second all rows. The noun agrees with the second,
    // hence the plural beside a single match.
    EXPECT_EQ(ui.nombreIndis->text(), QStringLiteral("1/%1 %2").arg(total).arg(text("KLLOC_INDIVIDU_PL")));

    // One letter that begins both of 1's first names lists him once.
    ui.nom->clear();
    // A small "p" finds "Pierre Paul", so case is ignored. Both of his names match, yet he must
    // appear once; everyone else's first name begins with X.
    QTest::keyClicks(ui.prenoms, QStringLiteral("p"));
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_EQ(rows(*palette), QStringList({ "1/1" }));

    // The sex pop-up filters at once, with the first-name field cleared.
    palette->effacerCriteres();
    // The checks here fix the order of the pop-up: item 1 keeps men, 2 women, 3 undetermined sex,
    // and 0, to which a reload returns, filters nothing. Moving an item would break them.
    chooseSexe(*palette, 2);
    ASSERT_GT(model.rowCount(), 0);
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.ligne(row)->sexe, 'f');
    chooseSexe(*palette, 3);
    EXPECT_EQ(rows(*palette), QStringList({ "6/6" }));
    chooseSexe(*palette, 1);
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.ligne(row)->sexe, 'm');
    // The pop-up's choices have gone through without starting the typing timer.
    EXPECT_FALSE(palette->timerRecherche().isActive());

    // A reload clears the search: fields, sex and rows.
    QTest::keyClicks(ui.nom, QStringLiteral("Dup"));
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_LT(model.rowCount(), total);
    // This key is left pending on purpose: the reload has to stop the timer as well as empty the
    // fields, or a search would still fire after the criteria are gone.
    QTest::keyClicks(ui.prenoms, QStringLiteral("x"));
    palette->loadContenu();
    EXPECT_TRUE(ui.nom->text().isEmpty());
    EXPECT_TRUE(ui.prenoms->text().isEmpty());
    EXPECT_EQ(ui.popSexe->currentIndex(), 0);
    EXPECT_FALSE(palette->timerRecherche().isActive());
    EXPECT_EQ(model.rowCount(), total);
}

TEST_F(KLPaletteArbreIndividusControllerTest, TheCountTakesTheSingularForOneRowInAll)
{
    // 8 has no parents: its ascendancy is its own box.
    centre.id = 8;
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreIndividusController *palette = individus(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    // Person 8 stands in box 1 because he is the centre of this tree. Box codes are not person
    // codes, even though the two coincide in rows such as "1/1" or "3/3" above.
    EXPECT_EQ(rows(*palette), QStringList({ "8/1" }));
    EXPECT_EQ(palette->outlets().nombreIndis->text(), QStringLiteral("1/1 ") + text("KLLOC_INDIVIDU"));
    palette->outlets().nom->setText(QStringLiteral("zz"));
    palette->loadContenuKeepingCriteres();
    // No row is shown, yet the noun stays singular because the total is still one.
    EXPECT_EQ(palette->outlets().nombreIndis->text(), QStringLiteral("0/1 ") + text("KLLOC_INDIVIDU"));
}

TEST_F(KLPaletteArbreIndividusControllerTest, RowsSelectTheirBoxesAndTheSummaryTheRowTakenLast)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreIndividusController *palette = individus(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    const KLPaletteArbreIndividusModel &model = *palette->model();
    ASSERT_GE(model.rowCount(), 3);

    click(*palette, 0);
    // The rows are taken in the order 0, 2, 1, so the last one is neither the first nor the last
    // of the list. A summary that merely followed the top or bottom selected row would fail.
    click(*palette, 2, Qt::ControlModifier);
    click(*palette, 1, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(*palette), QList<int>({ 0, 1, 2 }));
    QList<qint64> boxes { model.ligne(0)->caseID, model.ligne(1)->caseID, model.ligne(2)->caseID };
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ(selectedBoxes(*window), boxes);
    ASSERT_FALSE(resumes.isEmpty());
    const qint64 person = model.ligne(1)->codeID;
    EXPECT_EQ(resumes.last().first, person);
    // The box expected is the one the list gives for the person through caseIDPourIndividu, not
    // the code held by the clicked row; for someone with several rows the two can differ.
    EXPECT_EQ(
        resumes.last().second, window->arbre()->caseIndividuById(model.liste().caseIDPourIndividu(person)));

    // No row left: no box, no summary.
    palette->outlets().listeIndis->clearSelection();
    EXPECT_TRUE(window->arbre()->selection()->selectedCases().isEmpty());
    // An emptied selection still sends a request, with person 0 and a null box, so a recorder must
    // accept both values.
    EXPECT_EQ(resumes.last(), std::make_pair(qint64(0), static_cast<KLArbreCaseView *>(nullptr)));
}

TEST_F(KLPaletteArbreIndividusControllerTest, TheChartsSelectionSelectsRowsWithoutEcho)
{
    KLArbreWindowController *window = nullptr;
    KLPaletteArbreIndividusController *palette = individus(KLArbre::kTypeMixte, window, 3, 1);
    ASSERT_TRUE(palette);
    KLArbre &arbre = *window->arbre();
    KLArbreCaseIndividuView *un = klBoxesOfPerson(arbre, 1).first();
    KLArbreCaseIndividuView *sept = klBoxesOfPerson(arbre, 7).first();

    // Two boxes selected in the chart: their rows, 1's spouse row with them.
    resumes.clear();
    // Selecting the boxes and reporting the change are two separate calls. The list is checked
    // only after the report, and the last box selected is passed with it.
    arbre.selection()->selectCases({ un, sept });
    window->selectionInArbreChangedWithLastSelectedCase(sept);
    QList<int> expected = rowsOfPerson(*palette, 1) + rowsOfPerson(*palette, 7);
    std::sort(expected.begin(), expected.end());
    // Three rows stand for two boxes: 1's own row, 7's own row, and 7's row as spouse, which
    // belongs to 1's box.
    ASSERT_EQ(expected.size(), 3);
    EXPECT_EQ(selectedRows(*palette), expected);
    // Selecting rows from the chart's side must not come back as a choice made in the list: no
    // summary is requested, the chart keeps its two boxes, and the lock is released afterwards.
    EXPECT_TRUE(resumes.isEmpty());
    QList<qint64> boxes { un->caseID(), sept->caseID() };
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ(selectedBoxes(*window), boxes);
    EXPECT_FALSE(palette->lockSelectionChange());

    // A search shows the chart's selection again, as the chart last reported it.
    palette->effacerCriteres();
    EXPECT_EQ(selectedRows(*palette), expected);
    arbre.selection()->selectCases({ un });
    window->selectionInArbreChangedWithLastSelectedCase(un);
    palette->effacerCriteres();
    // The rows are matched by box here and not by person, so 7's spouse row is expected along with
    // 1's own although only 1's box is selected.
    QList<int> deUn;
    for (int r = 0; r < palette->model()->rowCount(); ++r)
        if (palette->model()->ligne(r)->caseID == un->caseID())
            deUn << r;
    ASSERT_FALSE(deUn.isEmpty());
    EXPECT_EQ(selectedRows(*palette), deUn);

    // A double click brings the chart to the row's box alone, and the list follows.
    const int row = rowsOfPerson(*palette, 4).first();
    click(*palette, row, Qt::NoModifier, true);
    EXPECT_EQ(selectedBoxes(*window), QList<qint64>({ palette->model()->ligne(row)->caseID }));
    // Only the clicked row remains. Another row of person 4 belongs to a different box, so it is
    // not drawn in.
    EXPECT_EQ(selectedRows(*palette), QList<int>({ row }));

    // Select all: every box, every row.
    arbre.selection()->selectAllCases();
    // As with a partial selection, the chart selects first and the palettes are told next. Rows
    // and boxes are counted separately because a box with a spouse accounts for more than one row.
    window->selectAllCasesInPalettes();
    EXPECT_EQ(selectedRows(*palette).size(), palette->model()->rowCount());
    EXPECT_EQ(arbre.selection()->selectedCasesIndi().size(), arbre.arrCasesIndi().size());
}

TEST_F(KLPaletteArbreIndividusControllerTest, AClosedWindowsPaletteDropsItsTreeRowsAndPendingSearch)
{
    KLArbreWindowController *window = nullptr;
    // A QPointer becomes null when its object is destroyed, which lets the test tell a palette
    // that has been emptied from one that has been deleted.
    QPointer<KLPaletteArbreIndividusController> palette = individus(KLArbre::kTypeAscendanceComplet, window);
    ASSERT_TRUE(palette);
    QTest::keyClicks(palette->outlets().nom, QStringLiteral("D"));
    ASSERT_TRUE(palette->timerRecherche().isActive());
    // The qualified name runs the base class's close directly, whatever a derived class may
    // override.
    window->KLWindowController::close();
    ASSERT_TRUE(palette);
    EXPECT_FALSE(palette->timerRecherche().isActive());
    EXPECT_EQ(palette->arbre(), nullptr);
    EXPECT_EQ(palette->model()->rowsTotal(), 0);
    // The palette outlives the close for a while, so late calls can still reach it. Both must cope
    // with having no tree and no rows.
    palette->loadSelectionFromArbre(nullptr);
    palette->didDoubleClickInListeIndis();
    // Deferred deletions wait for the event loop, which this test does not go back to, so they are
    // delivered by hand before checking that the palette is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(palette);
}

} // namespace
