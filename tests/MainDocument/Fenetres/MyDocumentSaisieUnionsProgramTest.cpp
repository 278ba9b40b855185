// The unions zone of the person-entry tab in the program as the executable
// wires it: the centre person's unions are listed there, one row per union
// with the spouse, the selected one follows the family core's selection, its
// note is shown beside the list and a double click opens the spouse.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauUnionsModel.h"
#include "Outils/Categories/KLAttributedString.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace
{

class MyDocumentSaisieUnionsProgramTest : public KLMediasProgramFixture
{
protected:
    static constexpr qint64 kJean = 10;
    static constexpr qint64 kPaul = 11;

    // Jean married Anne, then Berthe (unions 21 and 22, the first with a
    // note); Paul married Claire (union 23); Eve has no union.
    QString family()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Unions")));
        MyDocument &file = familyDocument();
        seed(QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (1, 'Martin', 'MARTIN', 'MARTIN');"
            "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms, PrenomsUCD, Sexe) VALUES "
            "(10, 1, 'MARTIN', 'Jean', 'JEAN', 109), (5, 1, 'MARTIN', 'Anne', 'ANNE', 102), "
            "(6, 1, 'MARTIN', 'Berthe', 'BERTHE', 102), (11, 1, 'MARTIN', 'Paul', 'PAUL', 109), "
            "(12, 1, 'MARTIN', 'Claire', 'CLAIRE', 102), (13, 1, 'MARTIN', 'Eve', 'EVE', 102);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
            "(21, 10, 5, 1), (22, 10, 6, 2), (23, 11, 12, 1);"));
        KLUnion first(21, &file);
        EXPECT_TRUE(
            first.note().setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Mariés à Lyon"))).ok());
        return savedAndClosed(file);
    }

    // The person-entry tab on the person; its unions table.
    QTableView *unionsOf(qint64 codeID)
    {
        document->navigation()->loadPCWithCodeID(codeID, false);
        klEndTurn();
        if (!document->navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi))
            return nullptr;
        klEndTurn();
        return mainWindow->findChild<QTableView *>(QStringLiteral("tableviewSaisieUnions"));
    }
    static QStringList spouses(const QTableView *table)
    {
        QStringList shown;
        const QAbstractItemModel *model = table->model();
        for (int row = 0; model && row < model->rowCount(); ++row)
            shown << model->index(row, KLNoyauUnionsModel::Conjoint).data().toString();
        return shown;
    }

    KLWindow *mainWindow = nullptr;
};

TEST_F(MyDocumentSaisieUnionsProgramTest, TheUnionsZoneListsTheCentrePersonsUnions)
{
    mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    const struct {
        qint64 person;
        QStringList spouses;
    } cases[] = {
        { kPaul, { QStringLiteral("Claire") } },
        { kJean, { QStringLiteral("Anne"), QStringLiteral("Berthe") } },
        { 13, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.person);
        QTableView *table = unionsOf(c.person);
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->isVisible()) << "the tab shows its unions zone";
        ASSERT_TRUE(klWaitFor(
            [&] { return table->model() && table->model()->rowCount() == c.spouses.size(); }, kWaitMs))
            << "one row per union";
        const QStringList shown = spouses(table);
        for (int row = 0; row < c.spouses.size(); ++row)
            EXPECT_TRUE(shown.at(row).contains(c.spouses.at(row))) << qPrintable(shown.join(" / "));
    }

    // The selection is the family core's: a row chosen here selects that
    // union, and its note shows beside the list.
    QTableView *table = unionsOf(kJean);
    ASSERT_TRUE(table && table->model());
    auto *note = mainWindow->findChild<QTextEdit *>(QStringLiteral("textViewNoteUnion"));
    ASSERT_TRUE(note);
    table->selectRow(1);
    klEndTurn();
    EXPECT_EQ(document->navigation()->indexOfSelectedUnion(), 1);
    EXPECT_TRUE(note->toPlainText().isEmpty());
    document->navigation()->selectUnionByIndex(0);
    klEndTurn();
    EXPECT_TRUE(table->selectionModel()->isRowSelected(0, {}));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("Mariés à Lyon"));

    // A double click on a row opens that spouse.
    const QRect second = table->visualRect(table->model()->index(1, KLNoyauUnionsModel::Conjoint));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(klWaitFor([&] { return document->navigation()->indiCentralID() == 6; }, kWaitMs))
        << "Berthe is the centre person";
    expectNoUnderDevelopmentNotice();
}

} // namespace
