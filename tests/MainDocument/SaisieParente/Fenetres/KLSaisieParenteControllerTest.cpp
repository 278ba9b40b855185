/*
 * Drives the family entry panel through its controller, on a real document and a host widget, and
 * checks the models, selections, editors and stored defaults that result. Data reaches the panel
 * from three sides: the navigation loads or reloads a person, notices carry a selection, and user
 * defaults change what is shown. Edits go the other way, from a cell editor through a check that
 * may refuse and then to a write function; some tests replace both to record the calls. Reloads
 * and posted work may finish later, so most tests call klEndTurn() before reading the result. The
 * creation state in etat() is shared between the tables and decides whether an extra row is shown.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"

#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteSubsystemFactory.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteFamily.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

namespace
{

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;

// Holds a panel built on a shown host widget with person 1 as the centre, which is where the tests
// below start. That person has a father, no mother, one union and four children.
class KLSaisieParenteControllerTest : public KLSaisieParenteFamilyFixture
{
protected:
    void SetUp() override
    {
        KLSaisieParenteFamilyFixture::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(1100, 800);
        // The host must exist before the panel, which is built on it. Person 1 is loaded after
        // both, so the panel learns of the centre person through the navigation.
        panel = std::make_unique<KLSaisieParenteController>(familyDocument(), host.get());
        host->show();
        nav().loadPCWithCodeID(1, false);
        klEndTurn();
    }
    void TearDown() override
    {
        // The panel goes before the host it was built on, and both go before the base fixture
        // takes the document down.
        panel.reset();
        host.reset();
        // These defaults are shared by the tests of the program, so a birth type set in one test
        // would otherwise change what the next one shows.
        for (const char *key :
            { "KLPrefsDefaultEventNaissance", "KLPrefsDefaultEventDeces", "KLPrefsDefaultEventUnion" })
            KLUserDefaults::standardUserDefaults().removeObjectForKey(QLatin1String(key));
        KLSaisieParenteFamilyFixture::TearDown();
    }
    KLIndiNavigation &nav() { return *familyDocument().navigation(); }
    KLSaisieParenteTableView *view(Table table) { return panel->tableView(table); }
    // Posts a selection notice as another part of the program would: the record in CodeID and the
    // document in KLDOCUMENT_URL, by which the panel decides whether the notice concerns it.
    void post(const QString &name, qint64 codeID, const QUrl &url)
    {
        KLNotificationCenter::defaultCenter().post(
            name, nullptr, { { QStringLiteral("CodeID"), codeID }, { KLDOCUMENT_URL, url } });
    }
    QUrl otherDocument() const { return QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kinloom")); }
    QLineEdit *lineEditor(Table table) { return qobject_cast<QLineEdit *>(view(table)->editor()); }
    // Replaces the whole stored order with a list of SQL values: "(9), (6), (5), (4)" reverses the
    // children 4, 5, 6, 9. It writes to the file alone, so a test must call reloadNoyau() for the
    // panel to follow.
    void orderChildren(const char *order)
    {
        seed(QStringLiteral("DELETE FROM OrdreEnfants; INSERT INTO OrdreEnfants VALUES ")
            + QLatin1String(order) + QStringLiteral(";"));
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<KLSaisieParenteController> panel;
};

} // namespace

TEST_F(KLSaisieParenteControllerTest, EachTableModelPassesTheModelTester)
{
    for (Table table : { Table::parents, Table::conjoints, Table::enfants }) {
        // The tester listens to the model during the reloads below and aborts at the first broken
        // rule, such as rows changing without the matching signals.
        QAbstractItemModelTester tester(
            panel->model(table), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Reloads with and without the row being created.
        panel->etat().creationEnfantEnCours = table == Table::enfants;
        // At most one creation flag is set in a round. For the parents table both stay false, so
        // its reloads run without an extra row.
        panel->etat().creationUnionEnCours = table == Table::conjoints;
        panel->etat().tempParams = { { Col::nom, QStringLiteral("MARTIN") }, { Col::lit, 1 } };
        panel->reloadData();
        // A fresh state clears the flags and the typed values, so the second reload has to take
        // the extra row away again.
        panel->etat() = KLSaisieParenteEtat();
        panel->reloadData();
    }
}

TEST_F(KLSaisieParenteControllerTest, LoadingShowsTheCentrePersonAndItsTables)
{
    // The parents table has two rows although the mother is missing: her place is kept as an empty
    // row.
    EXPECT_EQ(panel->model(Table::parents)->rowCount(), 2);
    EXPECT_EQ(panel->model(Table::conjoints)->rowCount(), 1);
    EXPECT_EQ(panel->model(Table::enfants)->rowCount(), 4);
    EXPECT_EQ(panel->outlets().textFieldNom->text(), QStringLiteral("MARTIN"));
    EXPECT_EQ(panel->outlets().textFieldPrenoms->text(), QStringLiteral("Jean Pierre"));
    // No birth: the default type, no date, no place.
    EXPECT_EQ(panel->outlets().popTypeNaissance->currentIndex(), 0);
    EXPECT_TRUE(panel->outlets().textFieldNaisDate->text().isEmpty());

    // A child as centre person shows its main events, and another centre
    // person's tables.
    nav().loadPCWithCodeID(4, false);
    klEndTurn();
    EXPECT_EQ(panel->outlets().popTypeNaissance->currentIndex(), 1);
    EXPECT_FALSE(panel->outlets().textFieldNaisDate->text().isEmpty());
    EXPECT_EQ(panel->outlets().textFieldNaisLieu->text(), QStringLiteral("Lyon"));
    // Anne has no children, so the four rows of the previous centre person must be gone.
    EXPECT_EQ(panel->model(Table::enfants)->rowCount(), 0);
    // Row 1 of the parents is the mother, here Marie, where person 1 had an empty row.
    EXPECT_EQ(panel->model(Table::parents)->index(1, 2).data().toString(), QStringLiteral("Marie"));
}

// A reload rebuilds the rows, so an open edit has to be found again by the child and not by its
// row number. The text typed but not yet saved must survive the move.
TEST_F(KLSaisieParenteControllerTest, AReloadFollowsTheEditedChildToItsNewRowAndKeepsItsText)
{
    // Luc, third child, is being edited.
    ASSERT_TRUE(panel->editCell(Table::enfants, 2, Col::prenoms));
    ASSERT_NE(lineEditor(Table::enfants), nullptr);
    lineEditor(Table::enfants)->setText(QStringLiteral("Luc Marc"));
    // In the new order Luc, CodeID 6, moves from row 2 to row 1.
    orderChildren("(9), (6), (5), (4)");
    nav().reloadNoyau();
    klEndTurn();
    ASSERT_TRUE(view(Table::enfants)->isEditing());
    EXPECT_EQ(view(Table::enfants)->editedRow(), 1);
    // The column is looked up by its name, so the check holds wherever that column stands in the
    // table.
    EXPECT_EQ(view(Table::enfants)->editedColumn(), panel->model(Table::enfants)->columnOf(Col::prenoms));
    EXPECT_EQ(panel->selectedRow(Table::enfants), 1);
    ASSERT_NE(lineEditor(Table::enfants), nullptr);
    EXPECT_EQ(lineEditor(Table::enfants)->text(), QStringLiteral("Luc Marc"));
    EXPECT_EQ(panel->model(Table::enfants)->index(1, panel->model(Table::enfants)->columnOf(Col::nom)).data(),
        QStringLiteral("MARTIN"));

    // The edited child is no longer listed: nothing is edited again.
    seed(QStringLiteral("UPDATE Individus SET CodePere = 0, CodeUnionParents = 0 WHERE CodeID = 6;"));
    // With his father and his parents' union cleared Luc is no longer a child of person 1, so the
    // list drops to three and the editor has no row to return to.
    nav().reloadNoyau();
    klEndTurn();
    EXPECT_FALSE(view(Table::enfants)->isEditing());
    EXPECT_EQ(panel->model(Table::enfants)->rowCount(), 3);
}

// The row being created has no CodeID yet, so a reload cannot find it as it finds a stored child.
// It has to be recognised as the creation row, which stays last.
TEST_F(KLSaisieParenteControllerTest, TheRowBeingCreatedIsEditedAgainAfterAReload)
{
    KLSaisieParenteEtat &etat = panel->etat();
    etat.creationEnfantEnCours = true;
    etat.tempParams = { { Col::nom, QStringLiteral("MARTIN") }, { Col::lit, 1 } };
    panel->reloadData();
    // Four stored children and the row being created make five, so the new row is row 4.
    ASSERT_EQ(panel->model(Table::enfants)->rowCount(), 5);
    // The surname makes the table the current one; the first names do not
    // (they are open only once a surname is typed).
    ASSERT_TRUE(panel->editCell(Table::enfants, 4, Col::nom));
    EXPECT_EQ(panel->etat().currentTable, Table::enfants);
    orderChildren("(9), (6), (5), (4)");
    nav().reloadNoyau();
    klEndTurn();
    EXPECT_TRUE(view(Table::enfants)->isEditing());
    // The four children changed places, yet the creation row is still row 4 because it comes after
    // them.
    EXPECT_EQ(view(Table::enfants)->editedRow(), 4);
    EXPECT_EQ(view(Table::enfants)->editedColumn(), panel->model(Table::enfants)->columnOf(Col::nom));
}

TEST_F(KLSaisieParenteControllerTest, SelectionNoticesOfAnotherDocumentOrDuringACreationAreIgnored)
{
    const QUrl own = familyDocument().fileURL();
    // Both selections are cleared first, so a notice that got through would show as a row other
    // than -1.
    panel->selectRow(Table::conjoints, -1);
    panel->selectRow(Table::enfants, -1);

    post(KLSelectionUnionHasChanged, 10, otherDocument());
    EXPECT_EQ(panel->selectedRow(Table::conjoints), -1);
    post(KLSelectionEnfantHasChanged, 6, otherDocument());
    EXPECT_EQ(panel->selectedRow(Table::enfants), -1);

    // A union in creation blocks the child notices as well as the union ones, since a changed
    // selection would disturb the row being typed.
    panel->etat().creationUnionEnCours = true;
    post(KLSelectionUnionHasChanged, 10, own);
    post(KLSelectionEnfantHasChanged, 6, own);
    EXPECT_EQ(panel->selectedRow(Table::conjoints), -1);
    EXPECT_EQ(panel->selectedRow(Table::enfants), -1);
    panel->etat().creationUnionEnCours = false;

    // A union the panel does not list changes nothing.
    post(KLSelectionUnionHasChanged, 20, own);
    EXPECT_EQ(panel->selectedRow(Table::conjoints), -1);

    post(KLSelectionUnionHasChanged, 10, own);
    // The same notice that was ignored twice now selects row 0, so the earlier results came from
    // the document and the creation state and not from the record.
    EXPECT_EQ(panel->selectedRow(Table::conjoints), 0);
    // The flag must be down again after the notice, or later choices made by the user would be
    // taken for the panel's own.
    EXPECT_FALSE(panel->etat().isChangingUnionSelectionByKVC);
    post(KLSelectionEnfantHasChanged, 6, own);
    EXPECT_EQ(panel->selectedRow(Table::enfants), 2);

    // The navigation's own choice of a child reaches the table.
    nav().selectChildByIndex(1);
    EXPECT_EQ(panel->selectedRow(Table::enfants), 1);
    // And the table's choice reaches the navigation.
    panel->selectRow(Table::enfants, 3);
    // The link works both ways: row 3 chosen in the table becomes the navigation's selected child.
    EXPECT_EQ(nav().indexOfSelectedChild(), 3);
}

TEST_F(KLSaisieParenteControllerTest, NothingReachesThePanelAfterInvalidate)
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // Person 1 has no birth event, so the pop-up shows the default kind and must follow a change
    // of it without a reload.
    defaults.setInteger(1, QStringLiteral("KLPrefsDefaultEventNaissance"));
    klEndTurn();
    // The default birth type is shown at once for a person without birth.
    EXPECT_EQ(panel->outlets().popTypeNaissance->currentIndex(), 1);
    EXPECT_EQ(panel->model(Table::parents)->index(1, 3).data(Qt::EditRole), 2);

    // Cleared so that a union notice still heard after invalidate() would be seen as row 0.
    panel->selectRow(Table::conjoints, -1);
    // From here on the three sources are tried in turn, a default, a notice and a new centre
    // person, and the panel must keep what it showed before.
    panel->invalidate();
    defaults.setInteger(0, QStringLiteral("KLPrefsDefaultEventNaissance"));
    post(KLSelectionUnionHasChanged, 10, familyDocument().fileURL());
    nav().loadPCWithCodeID(4, false);
    klEndTurn();
    EXPECT_EQ(panel->outlets().popTypeNaissance->currentIndex(), 1);
    EXPECT_EQ(panel->selectedRow(Table::conjoints), -1);
    EXPECT_EQ(panel->outlets().textFieldPrenoms->text(), QStringLiteral("Jean Pierre"));
}

// Ending an edit takes two steps: the check is asked whether the edit may end, then the value goes
// to the write function. A refusal leaves the editor open with its text.
TEST_F(KLSaisieParenteControllerTest, TheEndOfAnEditCanBeRefusedAndWritesThroughThePanel)
{
    QList<std::pair<QString, QVariant>> written;
    // The write function is replaced by one that records the column and the value and reports
    // success, so nothing goes to the file through it.
    panel->setEcriture([&written](Table, int, const QString &colonne, const QVariant &value) {
        written.append({ colonne, value });
        return true;
    });
    bool refuse = true;
    int asked = 0;
    panel->setShouldEndEditing([&](Table) {
        ++asked;
        return !refuse;
    });
    ASSERT_TRUE(panel->editCell(Table::conjoints, 0, Col::nom));
    lineEditor(Table::conjoints)->setText(QStringLiteral("DUPONT"));
    bool editing = false;
    // When the end is refused the call returns false and sets editing to true, which tells the
    // caller that a cell is still open.
    EXPECT_FALSE(panel->endEditing(&editing));
    EXPECT_TRUE(editing);
    EXPECT_TRUE(view(Table::conjoints)->isEditing());
    EXPECT_GE(asked, 1);
    // Moving to another row is refused too.
    view(Table::conjoints)->setCurrentIndex(panel->model(Table::conjoints)->index(0, 0));
    // The current cell was changed through the view and not through endEditing(), and the check
    // holds there too.
    EXPECT_TRUE(view(Table::conjoints)->isEditing());

    refuse = false;
    EXPECT_TRUE(panel->endEditing(&editing));
    EXPECT_FALSE(view(Table::conjoints)->isEditing());
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written.last().first, QString(Col::nom));
    EXPECT_EQ(written.last().second.toString(), QStringLiteral("DUPONT"));
    EXPECT_EQ(panel->etat().currentTable, Table::conjoints);

    // A granted move to another cell asks once and writes once.
    ASSERT_TRUE(panel->editCell(Table::conjoints, 0, Col::nom));
    lineEditor(Table::conjoints)->setText(QStringLiteral("DURAND"));
    // The counter restarts so that the next check counts this move alone. Closing the editor and
    // changing the current cell could each ask, and asking twice could alert the user twice.
    asked = 0;
    const qsizetype writes = written.size();
    view(Table::conjoints)->setCurrentIndex(panel->model(Table::conjoints)->index(0, 0));
    EXPECT_FALSE(view(Table::conjoints)->isEditing());
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(written.size(), writes + 1);
    EXPECT_EQ(written.last().second.toString(), QStringLiteral("DURAND"));
}

TEST_F(KLSaisieParenteControllerTest, CellsThatCannotBeEditedOpenNoEditor)
{
    // The mother is missing: her row's date cannot be typed into.
    EXPECT_FALSE(panel->editCell(Table::parents, 1, Col::dateNaissance));
    EXPECT_FALSE(panel->editCell(Table::parents, 0, Col::type));
    EXPECT_FALSE(panel->editCell(Table::conjoints, 0, Col::ordre));
    // The father exists, so the same column that stayed closed for the missing mother opens for
    // him: the answer depends on the row as well as on the column.
    EXPECT_TRUE(panel->editCell(Table::parents, 0, Col::dateNaissance));
}

TEST_F(KLSaisieParenteControllerTest, TheFactoryMakesThePanelForAWidgetHostOnly)
{
    KLSaisieParenteSubsystemFactory factory;
    QWidget widget;
    auto made = factory.createSaisieParente(familyDocument(), &widget);
    EXPECT_NE(dynamic_cast<KLSaisieParenteController *>(made.get()), nullptr);
    // The panel is released while the widget it was built on is still alive.
    made.reset();
    QObject plain;
    auto empty = factory.createSaisieParente(familyDocument(), &plain);
    // For a host that is not a widget the factory still returns an object, so a caller gets no
    // null pointer, but it is not this panel.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(dynamic_cast<KLSaisieParenteController *>(empty.get()), nullptr);
}

TEST_F(KLSaisieParenteControllerTest, TheDatabaseChangeNamesTheDocument)
{
    QList<QUrl> urls;
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&urls](const KLNotification &n) { urls << n.documentURL(); });
    panel->postNotificationDatabaseChanged();
    // The observer is removed before the turn ends, so the notice counts only if it is delivered
    // during the call itself. The list must then hold exactly one URL.
    KLNotificationCenter::defaultCenter().removeObserver(token);
    klEndTurn();
    EXPECT_EQ(urls, QList<QUrl> { familyDocument().fileURL() });
}

// Drawing a cell must only read. The creation row holds first names that are not stored yet, and
// looking them up to paint them must not add them to Prenoms.
TEST_F(KLSaisieParenteControllerTest, PaintingEveryRowAddsNoFirstName)
{
    const qint64 prenoms = countOf(QStringLiteral("Prenoms"));
    KLSaisieParenteEtat &etat = panel->etat();
    etat.creationEnfantEnCours = true;
    etat.tempParams
        = { { Col::nom, QStringLiteral("MARTIN") }, { Col::prenoms, QStringLiteral("Zéphyr Hector") },
              { QStringLiteral("prenomUsuel"), QStringLiteral("Hector") }, { Col::lit, 1 } };
    // The reload brings in the creation row, so the loops below paint it along with the stored
    // rows.
    panel->reloadData();
    for (Table table : { Table::parents, Table::conjoints, Table::enfants }) {
        for (int row = 0; row < panel->model(table)->rowCount(); ++row) {
            // Each row selected in turn draws its buttons too (unheard by
            // the panel: selecting another row would finish the new child).
            const QSignalBlocker quiet(view(table)->selectionModel());
            panel->selectRow(table, row);
            (void)view(table)->grab();
        }
    }
    klEndTurn();
    EXPECT_EQ(countOf(QStringLiteral("Prenoms")), prenoms);
    // No undo step either: painting is not an action the user could take back.
    EXPECT_FALSE(familyDocument().undoManager()->canUndo());
}

// The button and the stored default have opposite senses: checked means unfolded, so the Collapsed
// key is false, and unchecked makes it true.
TEST_F(KLSaisieParenteControllerTest, TheParentsBoxKeepsItsFold)
{
    QToolButton *disclosure = panel->outlets().disclosureParents;
    disclosure->setChecked(true);
    // Visibility is asked relative to the host, so the answer depends on the fold and not on
    // whether the host itself is on screen.
    EXPECT_TRUE(view(Table::parents)->isVisibleTo(host.get()));
    EXPECT_FALSE(KLUserDefaults::standardUserDefaults().boolForKey(
        QStringLiteral("KLPrefsSaisieGroupeeParentsCollapsed")));
    disclosure->setChecked(false);
    EXPECT_FALSE(view(Table::parents)->isVisibleTo(host.get()));
    EXPECT_TRUE(KLUserDefaults::standardUserDefaults().boolForKey(
        QStringLiteral("KLPrefsSaisieGroupeeParentsCollapsed")));
    // This key is not among those TearDown() clears, so it is removed here to leave the next panel
    // its usual fold.
    KLUserDefaults::standardUserDefaults().removeObjectForKey(
        QStringLiteral("KLPrefsSaisieGroupeeParentsCollapsed"));
}

// The action depends on the row's content as well as on the column: the same button column adds a
// spouse for a child who has none and goes to the spouse for a child who has one.
TEST_F(KLSaisieParenteControllerTest, AClickOnAButtonCellRunsItsAction)
{
    struct Click {
        Table table;
        int row;
        QString colonne;
        KLSaisieParenteAction action;
    };
    QList<Click> clicks;
    // The handler records the clicks in place of acting on them, so no navigation or creation
    // changes the rows between two clicks.
    panel->setButtonHandler(
        [&clicks](Table table, KLSaisieParenteAction action, int row, const QString &colonne) {
            clicks.append({ table, row, colonne, action });
        });
    const auto click = [this](Table table, int row, const QString &colonne) {
        KLSaisieParenteTableView *table_ = view(table);
        const QModelIndex index = panel->model(table)->index(row, panel->model(table)->columnOf(colonne));
        // The cell is scrolled into view first, because a click outside the visible part of the
        // viewport would not reach it.
        table_->scrollTo(index);
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, table_->visualRect(index).center());
    };
    panel->selectRow(Table::conjoints, 0);
    click(Table::conjoints, 0, Col::saisieFlash);
    panel->selectRow(Table::enfants, 0);
    click(Table::enfants, 0, Col::saisieConjoint);
    panel->selectRow(Table::enfants, 1);
    click(Table::enfants, 1, Col::saisieConjoint);
    // Exactly three clicks must be recorded, one for each press; this also guards the indexes used
    // below.
    ASSERT_EQ(clicks.size(), 3);
    EXPECT_EQ(clicks[0].action, KLSaisieParenteAction::navigateConjointToSaisieIndi);
    EXPECT_EQ(clicks[0].colonne, QString(Col::saisieFlash));
    // Anne has no spouse yet, Louis has one.
    EXPECT_EQ(clicks[1].action, KLSaisieParenteAction::addConjointEnfant);
    EXPECT_EQ(clicks[2].action, KLSaisieParenteAction::navigateConjointEnfantToSaisieIndi);
    EXPECT_EQ(clicks[2].row, 1);
    // The spouses pull-down of a child is no text to type into.
    EXPECT_FALSE(panel->editCell(Table::enfants, 1, Col::nombreUnions));
}

// In French, with the panel wide enough, each table's columns share its
// whole width and none cuts its title, also once the lists' font grows.
TEST_F(KLSaisieParenteControllerTest, TheColumnsShareTheFreeWidthAndShowTheirWholeTitles)
{
    KLScopedLanguage french(QStringLiteral("fr"));
    QWidget wide;
    wide.resize(1800, 800);
    // A second panel on the same document, made once French is in force so that its titles are the
    // French ones. It is declared after its host and is therefore destroyed before it.
    KLSaisieParenteController frenchPanel(familyDocument(), &wide);
    wide.show();
    nav().loadPCWithCodeID(1, false);
    klEndTurn();
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // The value 0.0 stands for the font as it is, with no default written; the second round stores
    // 20 and measures the same panel again.
    for (const double listFont : { 0.0, 20.0 }) {
        if (listFont > 0)
            defaults.setObject(listFont, QStringLiteral("KLAppFontSizeListes"));
        // A changed font leaves layout requests waiting in the queue. They are delivered now, so
        // the widths measured below are the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const Table table : { Table::parents, Table::conjoints, Table::enfants }) {
            SCOPED_TRACE(std::to_string(int(table)) + " at " + std::to_string(listFont));
            KLSaisieParenteTableView *shown = frenchPanel.tableView(table);
            ASSERT_TRUE(shown);
            QHeaderView *header = shown->horizontalHeader();
            // The header keeps this margin on both sides of a title, hence twice the style's
            // value. A title 70 pixels wide with a margin of 4 needs a section of at least 78.
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < header->count(); ++c) {
                const QString title
                    = shown->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                // Columns without a title have no text that could be cut, so their width is not
                // checked.
                if (!title.isEmpty()) {
                    EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(title) + margin)
                        << title.toStdString();
                }
            }
            // The sections together must reach at least the width of the viewport, or an empty
            // strip would remain after the last column.
            EXPECT_GE(header->length(), shown->viewport()->width()) << "no width left over";
        }
    }
    // The font size is a stored default and would otherwise stay at 20 for the tests that follow.
    defaults.removeObjectForKey(QStringLiteral("KLAppFontSizeListes"));
}
