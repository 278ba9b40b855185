// The unions and person-links tables of the family core without widgets:
// what their rows show, the type edit of one row, the reordering of unions
// by a dragged row, who the context menus are about, what a change of
// selection shows, and which palette persons the tables take.
#include "MainDocument/Noyau/KLNoyauLiensModel.h"
#include "MainDocument/Noyau/KLNoyauTablesController.h"
#include "MainDocument/Noyau/KLNoyauTablesFixture.h"
#include "MainDocument/Noyau/KLNoyauTablesRules.h"
#include "MainDocument/Noyau/KLNoyauUnionsModel.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace
{

using Table = KLNoyauTablesController::Table;

// Every test starts from the data the fixture's SetUp seeds: centre person 10 with unions 21, 22,
// 23 (spouses 5, 6, 7) and links 30 to 33. The numbers expected below come from there, so changing
// a seeded row changes several tests.
class KLNoyauTablesModelsTest : public KLNoyauTablesFixture
{
protected:
    // Goes through index() and data() as a view would. An invalid value turns into an empty string
    // here, so a check that must tell "no cell" from "empty cell" has to call data() itself.
    QString text(const QAbstractItemModel &model, int row, int column, int role = Qt::DisplayRole)
    {
        return model.data(model.index(row, column), role).toString();
    }
};

// The persons whose summary was asked for, in order.
class SummaryRecorder : public QObject
{
public:
    // The callback captures this and appends to ids, so the recorder must stay at one address and
    // be unregistered before it is destroyed. A notification without a CodeID would be recorded as
    // 0.
    SummaryRecorder()
    {
        KLNotificationCenter::defaultCenter().addObserver(
            this, QString(KLSelectionIndiHasChanged), nullptr, [this](const KLNotification &n) {
                ids << n.userInfo.value(QStringLiteral("CodeID")).toLongLong();
            });
    }
    // Removal uses the same pointer that was given to addObserver. Without it the centre would
    // keep a callback into a dead object, and later tests that show a summary would call it.
    ~SummaryRecorder() override { KLNotificationCenter::defaultCenter().removeObserver(this); }
    QList<qint64> ids;
};

} // namespace

TEST_F(KLNoyauTablesModelsTest, UnionRowsShowEachUnionWithItsSpouse)
{
    KLNoyauUnionsModel model(doc());

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 5);
    for (int row = 0; row < 3; ++row) {
        const KLCoupleUnionConjoint &pair = nav().unions().at(row);
        // Rows count from 0 while the displayed union number counts from 1, so row 0 shows the
        // number 1.
        EXPECT_EQ(text(model, row, KLNoyauUnionsModel::NumeroUnion), KLUnion::strNumeroUnionAbrege(row + 1));
        EXPECT_EQ(
            text(model, row, KLNoyauUnionsModel::Conjoint), pair.conjoint().strNomPrenomsDatesCourtes(true));
        EXPECT_EQ(text(model, row, KLNoyauUnionsModel::Date), pair.couple().strAnneeDebutUnion());
        EXPECT_FALSE(model.data(model.index(row, KLNoyauUnionsModel::IconSosa), Qt::DecorationRole).isNull());
    }
    // A fixed value next to the loop's comparisons, which read both sides from the same
    // navigation: row 1 is union 22, whose wife is 6, Berthe.
    EXPECT_TRUE(text(model, 1, KLNoyauUnionsModel::Conjoint).contains(QStringLiteral("Berthe")));
    // The edit role gives the position in the type menu, not the stored type. Union 22 is stored
    // with type 2, hence the conversion.
    EXPECT_EQ(model.data(model.index(1, KLNoyauUnionsModel::Type), Qt::EditRole).toLongLong(),
        KLUnion::indexMenuTypeUnionByType(2));
    EXPECT_EQ(KLNoyauUnionsModel::columnIdentifier(KLNoyauUnionsModel::Type), QStringLiteral("type"));
    EXPECT_TRUE(model.flags(model.index(0, KLNoyauUnionsModel::Type)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, KLNoyauUnionsModel::Conjoint)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.data(model.index(3, KLNoyauUnionsModel::Conjoint)).isValid()) << "past the end";

    // Another centre person: the rows follow.
    nav().loadPCWithCodeID(9, false);
    // Person 9 is in no union. The model is the one built for person 10, so it must follow the
    // navigation without being built again.
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(KLNoyauTablesModelsTest, WithoutACentrePersonBothTablesAreEmpty)
{
    nav().loadPCWithCodeID(0, false);
    KLNoyauUnionsModel unions(doc());
    KLNoyauLiensModel liens(doc());
    EXPECT_EQ(unions.rowCount(), 0);
    EXPECT_EQ(liens.rowCount(), 0);
    KLNoyauTablesController controller(doc());
    // 0 stands for "nobody" in the menu answers, whether the row or the whole centre person is
    // absent.
    EXPECT_EQ(controller.menuIndividuForRow(Table::Unions, 0), 0);
    EXPECT_FALSE(controller.liensButtonsEnabled());
}

TEST_F(KLNoyauTablesModelsTest, TheTypeEditChangesTheUnionOfItsRowNotTheSelectedOne)
{
    KLNoyauUnionsModel model(doc());
    // The selection is put on row 0 and the edit made on row 2, so that an edit applied to the
    // selected union would show up in union 21.
    nav().selectUnionByIndex(0);
    ASSERT_EQ(nav().indexOfSelectedUnion(), 0);

    // The 3 is a menu index, not a type. The next check converts it with typeUnionByMenuIndex
    // before comparing it with what the union holds.
    EXPECT_TRUE(model.setData(model.index(2, KLNoyauUnionsModel::Type), 3));
    EXPECT_EQ(KLUnion(23, &doc()).typeUnion(), KLUnion::typeUnionByMenuIndex(3));
    EXPECT_EQ(KLUnion(21, &doc()).typeUnion(), 1) << "the selected union keeps its type";

    EXPECT_FALSE(model.setData(model.index(2, KLNoyauUnionsModel::Conjoint), QStringLiteral("x")));
    EXPECT_FALSE(model.setData(model.index(2, KLNoyauUnionsModel::Type), 99)) << "no such menu item";
    // Neither refused edit may leave a trace: the type is still the one set by the accepted edit.
    EXPECT_EQ(KLUnion(23, &doc()).typeUnion(), KLUnion::typeUnionByMenuIndex(3));

    // The edit is one undo step.
    klEndTurn();
    // A single undo has to bring back 1, the type seeded for union 23.
    doc().undoManager()->undo();
    EXPECT_EQ(KLUnion(23, &doc()).typeUnion(), 1);
}

TEST_F(KLNoyauTablesModelsTest, ADraggedUnionRowIsStoredInItsNewPlace)
{
    KLNoyauUnionsModel model(doc());
    QList<int> moved;
    // Collects the row announced after each move, which is where the moved union ends up rather
    // than the gap it was dropped in.
    QObject::connect(&model, &KLNoyauUnionsModel::movedToRow, [&moved](int row) { moved << row; });

    // The drag of the second row carries its spouse and the file.
    std::unique_ptr<QMimeData> data(model.mimeData({ model.index(1, KLNoyauUnionsModel::Conjoint) }));
    ASSERT_TRUE(data);
    // mimeData also notes the row the drag began on. The payload itself holds only the spouse and
    // the file, no row number.
    EXPECT_EQ(model.initialDragPosition(), 1);
    const QJsonArray payload
        = QJsonDocument::fromJson(data->data(QLatin1String(KLNoyauTablesRules::kTypeConjointSaisieIndi)))
              .array();
    // The identifier travels as text: a JSON number 6 would not compare equal to the string "6".
    EXPECT_EQ(payload, (QJsonArray { QStringLiteral("6"), doc().packagePath() }));

    // Dropped above the first row.
    EXPECT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, {}));
    EXPECT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, 0, 0, {}));
    // Row 1 dropped in gap 0 turns 21, 22, 23 into 22, 21, 23. The navigation shows the new order
    // at once, without a reload.
    EXPECT_EQ(unionIDs(), (QList<qint64> { 22, 21, 23 }));
    EXPECT_EQ(moved, (QList<int> { 0 }));
    EXPECT_EQ(model.rowCount(), 3);

    // The first row to the end, then back onto its own place.
    EXPECT_TRUE(model.moveUnion(0, 3));
    EXPECT_EQ(unionIDs(), (QList<qint64> { 21, 23, 22 }));
    // Row 1 lies between gaps 1 and 2, so gap 2 is its own place: the call succeeds and the order
    // stays the same.
    EXPECT_TRUE(model.moveUnion(1, 2)) << "a drop that changes nothing still ends the drag";
    EXPECT_EQ(unionIDs(), (QList<qint64> { 21, 23, 22 }));

    // Below the last row (no row given): to the end; a step of its own.
    klEndTurn();
    std::unique_ptr<QMimeData> first(model.mimeData({ model.index(0, 0) }));
    ASSERT_TRUE(first);
    EXPECT_TRUE(model.canDropMimeData(first.get(), Qt::MoveAction, -1, -1, {}));
    // Qt passes -1 for row and column when the drop falls on no item. Union 21, the first row,
    // goes to the end: 23, 22, 21.
    EXPECT_TRUE(model.dropMimeData(first.get(), Qt::MoveAction, -1, -1, {}));
    EXPECT_EQ(unionIDs(), (QList<qint64> { 23, 22, 21 }));
    klEndTurn();
    doc().undoManager()->undo();
    // The rows are read again before comparing, so the check is about what the undo left in the
    // document and not about rows loaded earlier.
    reload();
    ASSERT_EQ(unionIDs(), (QList<qint64> { 21, 23, 22 }));

    // The moves of one turn are one undo step.
    doc().undoManager()->undo();
    reload();
    // The second undo takes back both the drop in gap 0 and the move to gap 3, since no turn ended
    // between them. That gives the seeded order.
    EXPECT_EQ(unionIDs(), (QList<qint64> { 21, 22, 23 }));
}

TEST_F(KLNoyauTablesModelsTest, UnionRowsOfAnotherFileOrWithoutSpouseAreNotMoved)
{
    KLNoyauUnionsModel model(doc());
    // A real drag of row 2 is begun first, so the refusals below can't be put down to no drag
    // having started.
    std::unique_ptr<QMimeData> data(model.mimeData({ model.index(2, 0) }));
    ASSERT_TRUE(data);
    // 7 is the spouse of the very row being dragged and the type is the right one; only the path
    // differs, so the path alone must cause the refusal.
    auto foreign = dragged(QStringLiteral("7"), root.filePath(QStringLiteral("Autre")),
        KLNoyauTablesRules::kTypeConjointSaisieIndi);
    EXPECT_FALSE(model.canDropMimeData(foreign.get(), Qt::MoveAction, 0, 0, {}));
    EXPECT_FALSE(model.dropMimeData(foreign.get(), Qt::MoveAction, 0, 0, {}));
    // A palette person is not a row of the table.
    EXPECT_FALSE(model.canDropMimeData(dragged(7).get(), Qt::MoveAction, 0, 0, {}));
    // The type without its array of two texts.
    QMimeData broken;
    broken.setData(QLatin1String(KLNoyauTablesRules::kTypeConjointSaisieIndi), "not a list");
    EXPECT_FALSE(model.dropMimeData(&broken, Qt::MoveAction, 0, 0, {}));
    EXPECT_EQ(unionIDs(), (QList<qint64> { 21, 22, 23 }));

    // No row, no drag.
    EXPECT_EQ(model.mimeData({}), nullptr);
    EXPECT_EQ(model.mimeData({ QModelIndex() }), nullptr);
}

TEST_F(KLNoyauTablesModelsTest, LinkRowsNameTheOtherPersonAndTheLinkSeenFromThem)
{
    KLNoyauLiensModel model(doc());
    // The rows below are addressed by number, so the order of the links is settled first; row 0 is
    // link 30, row 3 is link 33.
    ASSERT_EQ(nav().liensIndi(), (QList<qint64> { 30, 31, 32, 33 }));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 3);

    const KLIndividu anne(5, &doc());
    const KLIndividu eve(9, &doc());
    const KLIndividu dominique(8, &doc());
    // Link 30 goes from 10 to 5. The other person is its destination, and the label comes from
    // that person's lienIndiIndiSens2.
    EXPECT_EQ(text(model, 0, KLNoyauLiensModel::Type), anne.lienIndiIndiSens2(2));
    EXPECT_EQ(text(model, 0, KLNoyauLiensModel::Identite), anne.strNomPrenoms());
    EXPECT_EQ(text(model, 0, KLNoyauLiensModel::Note), QStringLiteral("depuis l'école"));
    EXPECT_EQ(model.autreIndividuIDAtRow(0), 5);
    // "Other" with a title: the title, the centre person being the destination.
    EXPECT_EQ(text(model, 1, KLNoyauLiensModel::Type), QStringLiteral("Parrain"));
    EXPECT_EQ(model.autreIndividuIDAtRow(1), 3);
    // "Other" without a title: the type's name.
    EXPECT_EQ(text(model, 2, KLNoyauLiensModel::Type), eve.lienIndiIndiSens2(KLLienIndividu::kAutreIndi));
    // The comparison above would also hold if both names were empty; this rules that out.
    EXPECT_FALSE(text(model, 2, KLNoyauLiensModel::Type).isEmpty());
    // A directed link from the centre person: the name seen from the other end.
    ASSERT_NE(dominique.lienIndiIndiSens1(1), dominique.lienIndiIndiSens2(1));
    EXPECT_EQ(text(model, 3, KLNoyauLiensModel::Type), dominique.lienIndiIndiSens2(1));

    // From the other end the same link reads the other way.
    nav().loadPCWithCodeID(8, false);
    ASSERT_EQ(model.rowCount(), 1);
    // Person 8 is the destination of link 33, so the other person, 10, is now its origin and the
    // label comes from lienIndiIndiSens1.
    EXPECT_EQ(text(model, 0, KLNoyauLiensModel::Type), KLIndividu(10, &doc()).lienIndiIndiSens1(1));
    EXPECT_EQ(model.autreIndividuIDAtRow(0), 10);
    // A row past the only link gives 0 instead of a person.
    EXPECT_EQ(model.autreIndividuIDAtRow(1), 0);
}

TEST_F(KLNoyauTablesModelsTest, SelectingAUnionSelectsItAndGivesItsNote)
{
    KLNoyauTablesController controller(doc());
    // The note is the one SetUp saved on union 21, the first row.
    EXPECT_EQ(controller.unionsSelectionDidChange(0).string(), QStringLiteral("Mariés à Lyon"));
    EXPECT_EQ(nav().indexOfSelectedUnion(), 0);
    EXPECT_TRUE(controller.unionsSelectionDidChange(1).isEmpty()) << "a union without a note after one with";
    EXPECT_EQ(nav().indexOfSelectedUnion(), 1);
    // Row -1 means that nothing is selected: the note is empty and the navigation's own selection
    // is cleared as well.
    EXPECT_TRUE(controller.unionsSelectionDidChange(-1).isEmpty());
    EXPECT_EQ(nav().indexOfSelectedUnion(), -1);
    EXPECT_FALSE(nav().selectedUnion().has_value());
    EXPECT_TRUE(controller.noteForUnionRow(7).isEmpty());
}

TEST_F(KLNoyauTablesModelsTest, ClicksOnTheSelectedRowShowTheSummaryOfItsPerson)
{
    KLNoyauTablesController controller(doc());
    // Both selections are made before the recorder exists, so it holds only what the clicks cause.
    // Row 2 is the union with 7, link row 1 the link with 3.
    nav().selectUnionByIndex(2);
    nav().setSelectedLienIndiRow(1);
    SummaryRecorder recorder;

    controller.didClickInTable(Table::Unions, 1, 2);
    // The two rows are equal here, but -1 is no row, so equality alone is not enough to show a
    // summary.
    controller.didClickInTable(Table::Unions, -1, -1);
    EXPECT_TRUE(recorder.ids.isEmpty()) << "only a click on the selected row counts";
    controller.didClickInTable(Table::Unions, 2, 2);
    controller.didClickInTable(Table::Liens, 1, 1);
    EXPECT_EQ(recorder.ids, (QList<qint64> { 7, 3 }));

    // Selecting a link shows its other person.
    recorder.ids.clear();
    // Selecting is enough, no click is needed: row 0 is link 30, whose other person is 5.
    controller.liensSelectionDidChange(0);
    EXPECT_EQ(nav().selectedLienIndiRow(), 0);
    EXPECT_EQ(recorder.ids, (QList<qint64> { 5 }));
}

TEST_F(KLNoyauTablesModelsTest, MenusAreAboutTheRowsSpouseOrTheSelectedLinksOtherPerson)
{
    KLNoyauTablesController controller(doc());
    EXPECT_EQ(controller.menuIndividuForRow(Table::Unions, 1), 6);
    EXPECT_EQ(controller.menuIndividuForRow(Table::Unions, 3), 0);
    EXPECT_EQ(controller.menuIndividuForRow(Table::Unions, -1), 0);
    EXPECT_EQ(controller.menuIndividuForRow(Table::Liens, 0), 0) << "no link selected";
    nav().setSelectedLienIndiRow(3);
    // For links the row passed in does not count. Row 0 would give 5, but the selected row 3 is
    // link 33, whose other person is 8.
    EXPECT_EQ(controller.menuIndividuForRow(Table::Liens, 0), 8);
}

TEST_F(KLNoyauTablesModelsTest, PalettePersonsAreTakenOnlyWhereTheyFit)
{
    KLNoyauTablesController controller(doc());
    bool fauxModal = false;
    // The condition is a function the controller asks at each check. It captures the local flag by
    // reference, so changing the flag later takes effect without setting it again.
    controller.setFauxModalEnCours([&fauxModal] { return fauxModal; });
    const QString path = doc().packagePath();
    struct Case {
        const char *what;
        Table table;
        QString codeID;
        QString path;
        const char *type;
        Qt::DropAction expected;
    };
    // The centre person is 10, a man. Persons 3 and 9 each appear in an accepted case, so where
    // they are refused the cause is the table, the path or the drag type. The code is kept as text
    // to allow values such as "3x".
    const Case cases[] = {
        { "a woman as his spouse", Table::Unions, "9", path, KLIndividuDrag::kTypePaletteIndis,
            Qt::CopyAction },
        { "from the favourites", Table::Unions, "9", path, KLIndividuDrag::kTypeFavori, Qt::CopyAction },
        { "a man as his spouse", Table::Unions, "3", path, KLIndividuDrag::kTypePaletteLiens,
            Qt::IgnoreAction },
        { "unknown sex", Table::Unions, "8", path, KLIndividuDrag::kTypePaletteIndis, Qt::IgnoreAction },
        { "himself", Table::Unions, "10", path, KLIndividuDrag::kTypePaletteIndis, Qt::IgnoreAction },
        { "a man as a link", Table::Liens, "3", path, KLIndividuDrag::kTypePaletteIndis, Qt::CopyAction },
        { "himself as a link", Table::Liens, "10", path, KLIndividuDrag::kTypePaletteIndis,
            Qt::IgnoreAction },
        { "another file", Table::Liens, "3", root.filePath(QStringLiteral("Autre")),
            KLIndividuDrag::kTypePaletteIndis, Qt::IgnoreAction },
        { "no path", Table::Liens, "3", QString(), KLIndividuDrag::kTypePaletteIndis, Qt::IgnoreAction },
        { "nobody of this file", Table::Liens, "9999", path, KLIndividuDrag::kTypePaletteIndis,
            Qt::IgnoreAction },
        { "not a number", Table::Liens, "3x", path, KLIndividuDrag::kTypePaletteIndis, Qt::IgnoreAction },
        { "a union row", Table::Unions, "9", path, KLNoyauTablesRules::kTypeConjointSaisieIndi,
            Qt::IgnoreAction },
    };
    for (const Case &c : cases) {
        auto data = dragged(c.codeID, c.path, c.type);
        EXPECT_EQ(controller.validateExternalDrop(c.table, data.get()), c.expected) << c.what;
        // Only refused cases are really dropped: externalDrop must refuse by itself, even when
        // validation was not heeded. Accepted ones are only validated, so no case changes the
        // family for the next.
        if (c.expected == Qt::IgnoreAction) {
            EXPECT_FALSE(controller.externalDrop(c.table, data.get())) << c.what;
        }
    }
    EXPECT_EQ(controller.validateExternalDrop(Table::Liens, nullptr), Qt::IgnoreAction);

    fauxModal = true;
    // Person 9 was accepted for this table in the first case, so the flag is the only reason for
    // the refusal.
    EXPECT_EQ(controller.validateExternalDrop(Table::Unions, dragged(9).get()), Qt::IgnoreAction)
        << "while a fake-modal window is up";
    EXPECT_FALSE(controller.externalDrop(Table::Unions, dragged(9).get()));
}

TEST_F(KLNoyauTablesModelsTest, TheLinkButtonsNeedALink)
{
    KLNoyauTablesController controller(doc());
    EXPECT_TRUE(controller.liensButtonsEnabled());
    // Person 7 has a union but no person link, so the buttons depend on links alone.
    nav().loadPCWithCodeID(7, false);
    EXPECT_FALSE(controller.liensButtonsEnabled());
    // With no link selected the buttons ask nothing of the document.
    controller.removeSelectedLienIndi();
    controller.editSelectedLienIndi();
    EXPECT_TRUE(alerts.requests.isEmpty());
}
