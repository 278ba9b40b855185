// Drags and drops on the family entry panel as the user makes them: rows
// dragged out of the real tables by the mouse, and drags entering, moving
// over and dropped on the tables and the identity area, over the test family.

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLDocumentWindowMakers.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteDrop.h"
#include "MainDocument/SaisieParente/KLSaisieParenteFamily.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace
{

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;

// The whole list after the element at s is dropped above row t.
QList<qint64> rotated(QList<qint64> list, int s, int t)
{
    // Here t names a gap between rows, from 0 to the list's size, not a row. Moving down shifts
    // the rows between up by one, so the element ends at t - 1: with four rows, s=0 and t=3 turn a
    // b c d into b c a d. Moving up it ends at t: s=3 and t=1 give a d b c. Both t == s and t == s
    // + 1 leave the list as it was.
    if (t > s)
        std::rotate(list.begin() + s, list.begin() + s + 1, list.begin() + t);
    else if (t < s)
        std::rotate(list.begin() + t, list.begin() + s, list.begin() + s + 1);
    return list;
}

// What a drag made of: what the target answered to its last move, and to the drop.
struct Dropped {
    // IgnoreAction stands for a refusal in both action fields, and is also what dropped keeps when
    // the drag was not followed by a drop.
    Qt::DropAction moved = Qt::IgnoreAction;
    bool dropAccepted = false;
    Qt::DropAction dropped = Qt::IgnoreAction;
};

// A drag entering the widget at the point, moving there and dropped there.
Dropped dragOnto(QWidget *target, const QPoint &at, const QMimeData *data, bool drop = true)
{
    // All three actions are offered, so the action reported back is the target's own choice and
    // not the one left over by a narrow offer.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    Dropped result;
    // The events are sent straight to the widget and handled before sendEvent returns, so no
    // platform drag loop runs and the answers can be read at once. The answer to the enter event
    // is not kept.
    QDragEnterEvent enter(at, offered, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, offered, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // A drop event carries a default action even when nobody accepted it, so the action counts
    // only once isAccepted() is true.
    result.moved = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    // Stopping here leaves the target as it is in mid-drag, with its highlights still on, for the
    // caller to look at before sending its own drop or leave event.
    if (!drop)
        return result;
    // The drop is sent even after a refused move, which a real drag would not do. The target
    // therefore has to refuse in its drop handler too, not just while the mouse hovers.
    QDropEvent dropEvent(at, offered, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
    result.dropAccepted = dropEvent.isAccepted();
    result.dropped = dropEvent.isAccepted() ? dropEvent.dropAction() : Qt::IgnoreAction;
    return result;
}

// Builds the real panel in a shown window over the test family, centred on person 1 with an empty
// undo stack. Tests send events to the table viewports and panel boxes, then compare what the
// panel shows, what the navigation holds and what the database stores.
class KLSaisieParenteDropWindowTest : public KLSaisieParenteFamilyFixture
{
protected:
    void SetUp() override
    {
        KLSaisieParenteFamilyFixture::SetUp();
        // Two more places, and two more unions of the centre person (with
        // Lucie and Emma), so that the spouses table has rows to reorder.
        seed(QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (502, 'Paris', 'PARIS'), "
            "(503, 'Nantes', 'NANTES');"
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, SexeDefaut) VALUES (312, 'Lucie', 'LUCIE', "
            "102), "
            "(313, 'Emma', 'EMMA', 102);"
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (41, 2, 102, 'Lucie'), "
            "(42, 2, 102, 'Emma');"
            "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES (412, 41, 312, 0), "
            "(413, 42, 313, 0);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (40, 1, 41), (45, 1, 42);"));
        // The rows above are seeded before the panel exists, so the first centring already loads
        // the added unions.
        host = std::make_unique<QWidget>();
        // A fixed, roomy size gives the cells real rectangles; the drag points are computed from
        // those.
        host->resize(1200, 850);
        auto owned = std::make_unique<KLSaisieParenteController>(familyDocument(), host.get());
        // Taken before owned is moved into the document, since owned is empty afterwards. The
        // document owns the controller and panel merely borrows it.
        panel = owned.get();
        // With no delay, the selection of a union after a drop does not make the tests wait on a
        // timer.
        panel->drop().setSelectUnionDelayMs(0);
        familyDocument().subsystems().saisieParenteCtrl = std::move(owned);
        ASSERT_TRUE(familyDocument().navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe));
        host->show();
        host->activateWindow();
        // Keyboard focus needs an active window: without it the hasFocus() check on the birth
        // place field would fail whatever the drop did.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        centreOn(1);
    }
    void TearDown() override
    {
        // The controller was built on host, so it goes before the widget does, and both go before
        // the base fixture is torn down. From here on panel points to nothing valid.
        familyDocument().subsystems().saisieParenteCtrl.reset();
        host.reset();
        KLSaisieParenteFamilyFixture::TearDown();
    }

    KLIndiNavigation &nav() { return *familyDocument().navigation(); }
    KLUndoManager &undo() { return *familyDocument().undoManager(); }
    KLSaisieParenteTableView *view(Table table) { return panel->tableView(table); }
    QWidget *viewport(Table table) { return view(table)->viewport(); }
    QModelIndex cell(Table table, int row, const QString &colonne)
    {
        // The column is looked up by name, so the tests do not depend on the order of the columns.
        return panel->model(table)->index(row, panel->model(table)->columnOf(colonne));
    }
    QPoint centreOf(Table table, int row, const QString &colonne)
    {
        // visualRect() answers in viewport coordinates, which is why the drag events go to
        // viewport(table) and not to the view itself.
        return view(table)->visualRect(cell(table, row, colonne)).center();
    }
    QString sql(const QString &query) { return scalar(familyConnection(), query); }
    QString path() { return familyDocument().fileURL().toLocalFile(); }
    void settle()
    {
        // The turn ends first, so that a Sosa calculation started by work in that turn is also
        // waited for.
        klEndTurn();
        familyDocument().WaitUntilCalculSosaFinish();
    }
    void centreOn(qint64 codeID)
    {
        nav().loadPCWithCodeID(codeID, false);
        settle();
        // Cleared last, once loading has settled, so that a later canUndo() speaks only of what
        // the test did since.
        undo().removeAllActions();
    }
    static std::unique_ptr<QMimeData> dragOf(const char *type, const QString &codeID, const QString &path)
    {
        auto data = std::make_unique<QMimeData>();
        // The data carries the code together with a file path. Passing another path makes the same
        // code look like a drag from another file.
        data->setData(QLatin1String(type), KLIndividuDrag::encode(codeID, path));
        return data;
    }
    std::unique_ptr<QMimeData> lieu(qint64 codeID)
    {
        return dragOf("KLDragPaletteLieux", QString::number(codeID), path());
    }

    // The point of a table's viewport where a drop falls above row t (the
    // number of rows: below the last).
    QPoint above(Table table, int t)
    {
        // The table needs at least one row here. For t below the row count the point is 2 pixels
        // under the top of row t; for t equal to it, 2 pixels over the bottom of the last row.
        // With four rows, t=4 thus uses row 3.
        const int rows = panel->model(table)->rowCount();
        const QRect first = view(table)->visualRect(cell(table, std::min(t, rows - 1), Col::nom));
        return t < rows ? QPoint(first.center().x(), first.top() + 2)
                        : QPoint(first.center().x(), first.bottom() - 2);
    }

    // Presses on the row's surname cell and moves the mouse beyond the drag
    // distance; the drag that starts is dropped at the point of the target.
    // False when no drag started.
    bool dragRow(Table table, int row, QWidget *target, const QPoint &at)
    {
        // The return value must be checked before lastDrop is read: when no drag starts, lastDrop
        // still holds the result of an earlier one.
        bool started = false;
        // The runner stands in for the drag's own loop: it is called while the mouse move below is
        // being handled, and plays the whole drop before returning an action to the source view.
        view(table)->setDragRunner([&](QDrag &drag) {
            started = true;
            lastDrop = dragOnto(target, at, drag.mimeData());
            // As a platform may: the target's answer goes back to the source.
            return lastDrop.dropped == Qt::IgnoreAction ? Qt::IgnoreAction : Qt::MoveAction;
        });
        QWidget *source = viewport(table);
        const QPoint press = view(table)->visualRect(cell(table, row, Col::nom)).center();
        QMouseEvent down(QEvent::MouseButtonPress, press, source->mapToGlobal(press), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source, &down);
        // Four pixels more than the threshold, so 14 when the distance is 10. The move is
        // horizontal, which keeps the pointer at the height of the same row.
        const QPoint further = press + QPoint(QApplication::startDragDistance() + 4, 0);
        // A move is caused by no button, hence NoButton, but the left one is reported as held;
        // without that the view would see a plain hover.
        QMouseEvent moved(QEvent::MouseMove, further, source->mapToGlobal(further), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source, &moved);
        // The runner refers to locals of this call, so it must not stay in the view after the
        // return.
        view(table)->setDragRunner({});
        settle();
        return started;
    }

    QList<qint64> childrenShown()
    {
        // Read from the panel's own content, so the result is the order on screen, which may
        // differ from the stored one until a reload.
        QList<qint64> ids;
        for (int row = 0; row < panel->contenu().nombreEnfants(); ++row)
            ids << panel->contenu().ligne(Table::enfants, row)->codeID;
        return ids;
    }
    QList<qint64> unionsShown()
    {
        // Unions are read from the navigation instead of the panel. A spouse row still being typed
        // has no union yet and is not in this list.
        QList<qint64> ids;
        for (const KLCoupleUnionConjoint &pair : nav().unions())
            ids << pair.couple().codeID();
        return ids;
    }
    // The texts of every row of the table, as it shows them.
    QStringList rowsText(Table table)
    {
        // Surname and first names are read through the model's display data, so a row that was
        // removed, emptied or moved changes the list.
        QStringList rows;
        KLSaisieParenteTableModel *model = panel->model(table);
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, model->columnOf(Col::nom)).data().toString() + QLatin1Char(' ')
                    + model->index(row, model->columnOf(Col::prenoms)).data().toString();
        return rows;
    }
    QString eventPlace(qint64 codeID, const char *mainEvent)
    {
        return sql(QStringLiteral("SELECT e.CodeLieu FROM Individus i JOIN Evenements e ON e.CodeID = i.%1 "
                                  "WHERE i.CodeID = %2")
                       .arg(QLatin1String(mainEvent))
                       .arg(codeID));
    }

    // Answers are queued before the action that asks, and requests keeps what was asked. An empty
    // list proves that no question came up.
    KLScriptedAlertService alerts;
    std::unique_ptr<QWidget> host;
    KLSaisieParenteController *panel = nullptr;
    // Filled by the drag runners and read by the test once the drag is over.
    Dropped lastDrop;
};

} // namespace

TEST_F(KLSaisieParenteDropWindowTest, RowsDraggedWithinTheirTableFollowTheRotatedStoredOrder)
{
    struct Case {
        // The two tables are read through different functions, children from the panel and unions
        // from the navigation, so the loop carries the reader along with the table.
        Table table;
        std::function<QList<qint64>()> shown;
    };
    const QList<Case> cases = { { Table::enfants, [this] { return childrenShown(); } },
        { Table::conjoints, [this] { return unionsShown(); } } };
    for (const Case &c : cases) {
        const QList<qint64> initial = c.shown();
        // At least three rows are needed for a drag that passes over a neighbour without reaching
        // the end of the list.
        ASSERT_GE(initial.size(), 3);
        for (int s = 0; s < initial.size(); ++s) {
            // The upper bound is included, since t equal to the size is the gap below the last
            // row. Four rows give 4 x 5 = 20 drags.
            for (int t = 0; t <= initial.size(); ++t) {
                SCOPED_TRACE(testing::Message() << "table " << int(c.table) << " s=" << s << " t=" << t);
                // The starting order is written back before every drag, so a case does not build
                // on the result of the one before. The write goes past the panel, hence the
                // reload; the check after it makes sure the reset took hold.
                KLRequeteUnions requete(&familyDocument());
                ASSERT_TRUE(c.table == Table::enfants ? requete.saveOrdreEnfants(initial).ok()
                                                      : requete.saveOrdreUnions(initial).ok());
                nav().reloadNoyau();
                settle();
                ASSERT_EQ(c.shown(), initial);

                ASSERT_TRUE(dragRow(c.table, s, viewport(c.table), above(c.table, t)));
                // The table is told copy: it never takes its source rows away.
                EXPECT_EQ(lastDrop.moved, Qt::CopyAction);
                EXPECT_EQ(lastDrop.dropped, Qt::CopyAction);
                // The cases t == s and t == s + 1 are included: the table still answers copy, and
                // the order stays as it was.
                const QList<qint64> expected = rotated(initial, s, t);
                EXPECT_EQ(c.shown(), expected);
                // The selection follows the person or union, not the row number: with s=0 and t=3
                // it must be on row 2.
                EXPECT_EQ(panel->selectedRow(c.table), expected.indexOf(initial.at(s)));
                // -1 means that no insertion mark is left on the table after the drop.
                EXPECT_EQ(view(c.table)->dropAboveRow(), -1);
            }
        }
    }
}

TEST_F(KLSaisieParenteDropWindowTest, TheSourceRowsAreIntactAfterADragWhateverTheDropAnswers)
{
    const QStringList children = rowsText(Table::enfants);
    const QStringList spouses = rowsText(Table::conjoints);
    // Codes and first names of the whole table in one text, so that a person deleted or emptied by
    // the source side of the drag would show.
    const QString names = sql(QStringLiteral("SELECT GROUP_CONCAT(CodeID || ':' || Prenoms) FROM Individus"));
    const QList<qint64> order = childrenShown();
    ASSERT_EQ(children.size(), 4);

    struct Case {
        const char *name;
        Table table;
        int row;
        // Target and point are functions, called just before the drag, so they follow the layout
        // as it is after the earlier cases.
        std::function<QWidget *()> target;
        std::function<QPoint()> at;
    };
    // The first two cases are the gaps on either side of row 1, t=1 and t=2, which both mean no
    // move. The last one may change the centre person but writes no data.
    const QList<Case> cases = {
        { "a child onto its own row", Table::enfants, 1, [this] { return viewport(Table::enfants); },
            [this] { return above(Table::enfants, 1); } },
        { "a child just below itself", Table::enfants, 1, [this] { return viewport(Table::enfants); },
            [this] { return above(Table::enfants, 2); } },
        { "a child onto the spouses, who refuse him", Table::enfants, 1,
            [this] { return viewport(Table::conjoints); }, [this] { return above(Table::conjoints, 0); } },
        { "a spouse onto the note box", Table::conjoints, 0, [this] { return panel->outlets().vueNote; },
            [this] { return panel->outlets().vueNote->rect().center(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(dragRow(c.table, c.row, c.target(), c.at()));
        // Nothing was written, whatever the target made of the drop.
        EXPECT_FALSE(undo().canUndo());
        // Brings back the family of person 1, as a row dropped on the note box can make that row's
        // person the centre. It also empties the undo stack, so the undo check has to come before
        // it.
        centreOn(1);
        EXPECT_EQ(rowsText(Table::enfants), children);
        EXPECT_EQ(rowsText(Table::conjoints), spouses);
        EXPECT_EQ(childrenShown(), order);
        EXPECT_EQ(sql(QStringLiteral("SELECT GROUP_CONCAT(CodeID || ':' || Prenoms) FROM Individus")), names);
    }
}

TEST_F(KLSaisieParenteDropWindowTest, ARowThatMayNotBeDraggedStartsNoDrag)
{
    // No mother: her empty row carries nobody.
    EXPECT_FALSE(dragRow(Table::parents, 1, viewport(Table::parents), above(Table::parents, 0)));
    // Counted before the father's drag and again after it, to show that the refused drop made no
    // union.
    const QString unions = sql(QStringLiteral("SELECT COUNT(*) FROM Unions"));
    EXPECT_TRUE(dragRow(Table::parents, 0, viewport(Table::conjoints), above(Table::conjoints, 0)));
    // The father is no spouse of his son: refused, nothing made.
    EXPECT_EQ(lastDrop.moved, Qt::IgnoreAction);
    EXPECT_FALSE(lastDrop.dropAccepted);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Unions")), unions);
}

TEST_F(KLSaisieParenteDropWindowTest, APersonDroppedOnTheIdentityAreaBecomesTheCentrePerson)
{
    KLView *box = panel->outlets().vueIndividu;
    const int louis = int(childrenShown().indexOf(5));
    // indexOf() gives -1 for a code that is not shown, and that would be passed on as a row.
    ASSERT_GE(louis, 0);
    // A runner of its own replaces dragRow here, because the shade must be looked at between the
    // last move and the drop.
    view(Table::enfants)->setDragRunner([&](QDrag &drag) {
        lastDrop = dragOnto(box, QPoint(4, 4), drag.mimeData(), false);
        // The box is shaded while it would take the person.
        EXPECT_TRUE(box->drawGradientDragOver());
        QDropEvent dropEvent(
            QPoint(4, 4), Qt::CopyAction | Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropEvent);
        return dropEvent.dropAction();
    });
    // Starts the drag on the row directly, without mouse events. The runner has done its work by
    // the time this returns.
    ASSERT_TRUE(view(Table::enfants)->startRowDrag(louis));
    settle();
    EXPECT_EQ(lastDrop.moved, Qt::MoveAction);
    EXPECT_EQ(nav().indiCentralID(), 5);
    // The shade must go with an accepted drop as well, not just when the drag leaves.
    EXPECT_FALSE(box->drawGradientDragOver());

    // A person of the palette goes on the box, not on the note box; the
    // note box takes the panel's own rows.
    const std::unique_ptr<QMimeData> palette = dragOf("KLDragPaletteIndis", QStringLiteral("3"), path());
    QWidget *note = panel->outlets().vueNote;
    // The same data is offered to both boxes in turn, so the refusal comes from the note box and
    // not from the data. The centre must still be person 5 in between.
    EXPECT_EQ(dragOnto(note, note->rect().center(), palette.get()).dropped, Qt::IgnoreAction);
    EXPECT_EQ(nav().indiCentralID(), 5);
    EXPECT_EQ(dragOnto(box, QPoint(4, 4), palette.get()).dropped, Qt::MoveAction);
    settle();
    EXPECT_EQ(nav().indiCentralID(), 3);
    const std::unique_ptr<QMimeData> row = dragOf(KLSaisieParenteDrag::kType, QStringLiteral("6"), path());
    EXPECT_EQ(dragOnto(note, note->rect().center(), row.get()).dropped, Qt::MoveAction);
    settle();
    EXPECT_EQ(nav().indiCentralID(), 6);
    EXPECT_FALSE(box->drawGradientDragOver());
}

TEST_F(KLSaisieParenteDropWindowTest, AnotherFilesDragAndThePanelsTypeWithoutValidDataAreRefusedQuietly)
{
    QTemporaryFile other;
    // The temporary file gets its name when it is opened, and that name is the foreign path in the
    // drags below.
    ASSERT_TRUE(other.open());
    const int louis = int(childrenShown().indexOf(5));
    struct Drag {
        const char *name;
        std::function<std::unique_ptr<QMimeData>()> make;
    };
    // Codes such as 5 and 502 also exist in this file, so the path alone tells these drags from
    // valid ones. The last three have the right type but data that lacks a code and path as texts.
    const QList<Drag> drags = {
        { "a row of another file",
            [&] { return dragOf(KLSaisieParenteDrag::kType, QStringLiteral("5"), other.fileName()); } },
        { "a person of another file",
            [&] { return dragOf("KLDragPaletteIndis", QStringLiteral("7"), other.fileName()); } },
        { "a place of another file",
            [&] { return dragOf("KLDragPaletteLieux", QStringLiteral("502"), other.fileName()); } },
        { "the panel's type without data",
            [] {
                auto data = std::make_unique<QMimeData>();
                data->setData(QLatin1String(KLSaisieParenteDrag::kType), QByteArray());
                return data;
            } },
        { "the panel's type with one text",
            [] {
                auto data = std::make_unique<QMimeData>();
                data->setData(QLatin1String(KLSaisieParenteDrag::kType), QByteArray("[\"5\"]"));
                return data;
            } },
        { "the panel's type with a number and no path",
            [] {
                auto data = std::make_unique<QMimeData>();
                data->setData(QLatin1String(KLSaisieParenteDrag::kType), QByteArray("[5, 0]"));
                return data;
            } },
    };
    const KLSaisieParenteOutlets &o = panel->outlets();
    struct Target {
        const char *name;
        QWidget *widget;
        QPoint at;
        bool own; // the drag is marked as the table's own row
    };
    // The events go to the view around the field, so the field's centre is converted to that
    // view's coordinates.
    const QPoint birthPlace
        = o.textFieldNaisLieu->mapTo(o.vueInfosIndividu, o.textFieldNaisLieu->rect().center());
    const QList<Target> targets = {
        { "the children", viewport(Table::enfants), centreOf(Table::enfants, louis, Col::lieuDeces), false },
        { "the children's own rows", viewport(Table::enfants), above(Table::enfants, 0), true },
        { "the spouses", viewport(Table::conjoints), above(Table::conjoints, 0), false },
        { "the parents", viewport(Table::parents), centreOf(Table::parents, 1, Col::lieuNaissance), false },
        { "the person box", o.vueIndividu, QPoint(4, 4), false },
        { "the birth place field", o.vueInfosIndividu, birthPlace, false },
        { "the note box", o.vueNote, o.vueNote->rect().center(), false },
    };
    // Counts of persons, unions and events and the stored order of the children, read by one query
    // that is run again after all 6 x 7 = 42 drops.
    const QString before = sql(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM Individus) || '/' || (SELECT COUNT(*) FROM Unions) || '/' || "
        "(SELECT COUNT(*) FROM Evenements) || '/' || (SELECT GROUP_CONCAT(idOrdreEnfants) FROM "
        "OrdreEnfants)"));
    for (const Drag &d : drags) {
        for (const Target &t : targets) {
            SCOPED_TRACE(testing::Message() << d.name << " on " << t.name);
            // New data for each pair, so that a mark set for the table's own row does not carry
            // over to the next target.
            std::unique_ptr<QMimeData> data = d.make();
            // The mark makes the table see the data as a row of its own, so the reordering path is
            // tried with bad data as well as the path for outside drags.
            if (t.own)
                KLViewDragAndDrop::markDragSource(data.get(), view(Table::enfants));
            const Dropped result = dragOnto(t.widget, t.at, data.get());
            EXPECT_EQ(result.moved, Qt::IgnoreAction);
            EXPECT_EQ(result.dropped, Qt::IgnoreAction);
            // A refused drag may leave no trace: neither a highlighted place cell nor a shaded
            // box.
            EXPECT_FALSE(view(Table::enfants)->hoveredPlaceCell().isValid());
            EXPECT_FALSE(o.vueIndividu->drawGradientDragOver());
        }
    }
    // Work put off by a drop gets its chance to run before the checks that nothing changed.
    settle();
    EXPECT_EQ(nav().indiCentralID(), 1);
    EXPECT_EQ(sql(QStringLiteral(
                  "SELECT (SELECT COUNT(*) FROM Individus) || '/' || (SELECT COUNT(*) FROM Unions) || '/' || "
                  "(SELECT COUNT(*) FROM Evenements) || '/' || (SELECT GROUP_CONCAT(idOrdreEnfants) FROM "
                  "OrdreEnfants)")),
        before);
    EXPECT_FALSE(undo().canUndo());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(
    KLSaisieParenteDropWindowTest, APlaceDraggedOverAChildRowHighlightsThePlaceCellOnTheMouseSideAndIsWritten)
{
    const int louis = int(childrenShown().indexOf(5));
    ASSERT_GE(louis, 0);
    QWidget *port = viewport(Table::enfants);
    const std::unique_ptr<QMimeData> paris = lieu(502);

    // Over the surname, left of the birth place's right edge: the birth place.
    dragOnto(port, centreOf(Table::enfants, louis, Col::nom), paris.get(), false);
    EXPECT_EQ(view(Table::enfants)->hoveredPlaceCell(), cell(Table::enfants, louis, Col::lieuNaissance));
    // Drawn by the delegate in the table's paint pass.
    const QImage shown = port->grab().toImage();
    // Person 5 has no birth place, so the centre of the cell is free of text and its pixel shows
    // the background colour.
    EXPECT_EQ(
        QColor(shown.pixel(centreOf(Table::enfants, louis, Col::lieuNaissance))), QColor(255, 255, 204));
    // Over the death date: the death place.
    QDragMoveEvent right(centreOf(Table::enfants, louis, Col::dateDeces), Qt::CopyAction, paris.get(),
        Qt::LeftButton, Qt::NoModifier);
    // No new enter event is sent: this is the same drag moving on, and the highlight has to pass
    // from one cell to the other.
    QApplication::sendEvent(port, &right);
    EXPECT_EQ(view(Table::enfants)->hoveredPlaceCell(), cell(Table::enfants, louis, Col::lieuDeces));
    QDragLeaveEvent leave;
    QApplication::sendEvent(port, &leave);
    EXPECT_FALSE(view(Table::enfants)->hoveredPlaceCell().isValid());
    EXPECT_NE(QColor(port->grab().toImage().pixel(centreOf(Table::enfants, louis, Col::lieuNaissance))),
        QColor(255, 255, 204));

    // Dropped left of the edge: Louis's birth place, in one undo step.
    EXPECT_EQ(dragOnto(port, centreOf(Table::enfants, louis, Col::lieuNaissance), paris.get()).dropped,
        Qt::CopyAction);
    settle();
    // The drop had to create the birth event as well as set its place, since this person had none.
    EXPECT_EQ(eventPlace(5, "CodeMainEventNaissance"), QStringLiteral("502"));
    EXPECT_FALSE(view(Table::enfants)->hoveredPlaceCell().isValid());
    undo().undo();
    settle();
    EXPECT_EQ(eventPlace(5, "CodeMainEventNaissance"), QStringLiteral("<none>"));
    // A single undo took back both the event and its place, and nothing is left on the stack: the
    // drop was one step.
    EXPECT_FALSE(undo().canUndo());

    // Over Anne's birth place of Lyon: asked first, declining keeps Lyon.
    const int anne = int(childrenShown().indexOf(4));
    // Queued before the drop, because the question is asked while the drop is being dealt with.
    alerts.answer(KLAlertButton::Alternate);
    dragOnto(port, centreOf(Table::enfants, anne, Col::lieuNaissance), paris.get());
    settle();
    // The list covers the whole test, so the count of one also shows that the drop on the empty
    // birth place asked nothing.
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(eventPlace(4, "CodeMainEventNaissance"), QStringLiteral("501"));

    // The empty mother row takes no place.
    EXPECT_EQ(dragOnto(viewport(Table::parents), centreOf(Table::parents, 1, Col::lieuNaissance), paris.get())
                  .moved,
        Qt::IgnoreAction);
    EXPECT_FALSE(view(Table::parents)->hoveredPlaceCell().isValid());
}

TEST_F(KLSaisieParenteDropWindowTest, APlaceDroppedOnTheBirthPlaceFieldMakesTheCentresBirthInOneUndoStep)
{
    const KLSaisieParenteOutlets &o = panel->outlets();
    const std::unique_ptr<QMimeData> nantes = lieu(503);
    QWidget *infos = o.vueInfosIndividu;
    // Beside the fields: nothing to take it.
    EXPECT_EQ(dragOnto(infos, QPoint(1, 1), nantes.get()).dropped, Qt::IgnoreAction);

    // Converted to the coordinates of infos, which receives the drop and finds the field under the
    // point.
    const QPoint birthPlace = o.textFieldNaisLieu->mapTo(infos, o.textFieldNaisLieu->rect().center());
    const Dropped dropped = dragOnto(infos, birthPlace, nantes.get());
    EXPECT_EQ(dropped.moved, Qt::CopyAction);
    EXPECT_TRUE(dropped.dropAccepted);
    settle();
    EXPECT_EQ(eventPlace(1, "CodeMainEventNaissance"), QStringLiteral("503"));
    EXPECT_TRUE(o.textFieldNaisLieu->text().contains(QStringLiteral("Nantes")));
    EXPECT_TRUE(o.textFieldNaisLieu->hasFocus());
    // A place dropped on the birth field must not touch the death.
    EXPECT_EQ(eventPlace(1, "CodeMainEventDeces"), QStringLiteral("<none>"));
    undo().undo();
    settle();
    EXPECT_EQ(sql(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = 1")),
        QStringLiteral("0"));
    EXPECT_FALSE(undo().canUndo());

    // The death place field takes it for the death.
    const QPoint deathPlace = o.textFieldDecesLieu->mapTo(infos, o.textFieldDecesLieu->rect().center());
    dragOnto(infos, deathPlace, nantes.get());
    settle();
    EXPECT_EQ(eventPlace(1, "CodeMainEventDeces"), QStringLiteral("503"));
}

TEST_F(KLSaisieParenteDropWindowTest, ASpouseRowBeingTypedIsCreatedThenPlacedAtTheDrop)
{
    const QList<qint64> before = unionsShown();
    // The order shown is stored first, so that the new union has an explicit order to be placed
    // in.
    ASSERT_TRUE(KLRequeteUnions(&familyDocument()).saveOrdreUnions(before).ok());
    nav().reloadNoyau();
    settle();
    // Counted before the new row is added, so it is also the index of that row.
    const int rows = panel->model(Table::conjoints)->rowCount();
    QTest::mouseClick(panel->outlets().btnAdd[int(Table::conjoints)], Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::conjoints)->isEditing(); }));
    ASSERT_EQ(view(Table::conjoints)->editedRow(), rows);
    auto *line = qobject_cast<QLineEdit *>(view(Table::conjoints)->editor());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("BERNARD"));
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    ASSERT_FALSE(view(Table::conjoints)->isEditing());
    // Return has ended the edit of the surname but not the creation: the row exists on screen
    // while its union is still to be made. That is the state the drag must cope with.
    ASSERT_TRUE(panel->etat().creationUnionEnCours);

    // The row being typed, dragged above the first row.
    ASSERT_TRUE(dragRow(Table::conjoints, rows, viewport(Table::conjoints), above(Table::conjoints, 0)));
    // The drop is answered like any reordering, although the union has to be created before it can
    // be placed.
    EXPECT_EQ(lastDrop.dropped, Qt::CopyAction);
    const QList<qint64> after = unionsShown();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The new union comes first and the others keep their order behind it: three unions become
    // four, with the old three from index 1 on.
    EXPECT_EQ(after.mid(1), before);
    EXPECT_EQ(
        sql(QStringLiteral("SELECT n.Nom FROM Unions u JOIN Individus i ON i.CodeID = u.Epouse JOIN Noms n "
                           "ON n.CodeID = i.CodeNom WHERE u.CodeID = %1")
                .arg(after.first())),
        QStringLiteral("BERNARD"));
    // The creation has ended with the drop, so the row is now an ordinary one, and it is selected
    // at its new place.
    EXPECT_FALSE(panel->etat().creationUnionEnCours);
    EXPECT_EQ(panel->selectedRow(Table::conjoints), 0);
}

TEST_F(KLSaisieParenteDropWindowTest, AWomanOfThePaletteDroppedOnTheSpousesMakesTheUnionAndOpensItsDate)
{
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (70, 1, 102, 'Ysaline');"));
    const std::unique_ptr<QMimeData> ysaline = dragOf("KLDragPaletteIndis", QStringLiteral("70"), path());
    // Starts with no row selected, so the row opened for editing at the end comes from the drop
    // and not from an earlier selection.
    panel->selectRow(Table::conjoints, -1);
    // The row under the drag is shaded by the table, no place cell is.
    const Dropped over
        = dragOnto(viewport(Table::conjoints), above(Table::conjoints, 1), ysaline.get(), false);
    EXPECT_EQ(over.moved, Qt::CopyAction);
    // A person from outside marks the row under the mouse, whereas a row of the table's own marks
    // a gap, reported by dropAboveRow().
    EXPECT_EQ(view(Table::conjoints)->dropHighlightRow(), 1);
    EXPECT_FALSE(view(Table::conjoints)->hoveredPlaceCell().isValid());
    QDropEvent dropEvent(above(Table::conjoints, 1), Qt::CopyAction | Qt::MoveAction, ysaline.get(),
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(Table::conjoints), &dropEvent);
    EXPECT_TRUE(dropEvent.isAccepted());
    EXPECT_EQ(view(Table::conjoints)->dropHighlightRow(), -1);
    // Read with no settling in between: the union must be in the database by the time the drop
    // event returns.
    const QString unionID = sql(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = 1 AND Epouse = 70"));
    ASSERT_NE(unionID, QStringLiteral("<none>"));
    // The editor may open later than the drop, so it is waited for instead of being checked at
    // once.
    ASSERT_TRUE(klWaitFor([&] { return view(Table::conjoints)->isEditing(); }));
    // The row is found by the union's code, as its position depends on the order of the unions and
    // not on where the drop fell.
    const int row = nav().indexOfUnionWithUnionID(unionID.toLongLong());
    EXPECT_EQ(view(Table::conjoints)->editedRow(), row);
    EXPECT_EQ(view(Table::conjoints)->editedColumn(), panel->model(Table::conjoints)->columnOf(Col::date));
    EXPECT_FALSE(familyDocument().didLinkExistingIndi());
}

TEST_F(KLSaisieParenteDropWindowTest, ADropWhileTheEditInProgressCannotEndChangesNothing)
{
    // The F2 key below goes to the view, which edits its current cell; so focus and current cell
    // are set first.
    view(Table::enfants)->setFocus();
    view(Table::enfants)->setCurrentIndex(cell(Table::enfants, 0, Col::dateNaissance));
    QTest::keyClick(view(Table::enfants), Qt::Key_F2);
    auto *line = qobject_cast<QLineEdit *>(view(Table::enfants)->editor());
    ASSERT_NE(line, nullptr);
    line->selectAll();
    // This text is no valid date, so Return cannot end the edit and the editor stays open, as
    // checked below. Each drop that follows meets this unfinished edit.
    QTest::keyClicks(line, QStringLiteral("45 XYZ 18"));
    QTest::keyClick(line, Qt::Key_Return);
    settle();
    ASSERT_TRUE(view(Table::enfants)->isEditing());
    const QList<qint64> order = childrenShown();
    const KLSaisieParenteOutlets &o = panel->outlets();

    // A row on the note box shades the person box around it: the shade
    // goes with the refused drop.
    const std::unique_ptr<QMimeData> luc = dragOf(KLSaisieParenteDrag::kType, QStringLiteral("6"), path());
    // The hover is still accepted although the edit cannot end; the refusal comes at the drop.
    EXPECT_EQ(dragOnto(o.vueNote, o.vueNote->rect().center(), luc.get(), false).moved, Qt::MoveAction);
    EXPECT_TRUE(o.vueIndividu->drawGradientDragOver());
    QDropEvent onNote(o.vueNote->rect().center(), Qt::CopyAction | Qt::MoveAction, luc.get(), Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(o.vueNote, &onNote);
    EXPECT_FALSE(o.vueIndividu->drawGradientDragOver());
    const int louis = int(order.indexOf(5));
    // The temporary data lives until the end of this statement, which is long enough since the
    // events are handled inside the call.
    dragOnto(viewport(Table::enfants), centreOf(Table::enfants, louis, Col::lieuNaissance), lieu(502).get());
    std::unique_ptr<QMimeData> row = dragOf(KLSaisieParenteDrag::kType, QStringLiteral("4"), path());
    KLViewDragAndDrop::markDragSource(row.get(), view(Table::enfants));
    // This drag is built by hand and no row drag starts, so the start position is set here. A move
    // from row 0 to above row 3 would change the order, so an unchanged list shows that the drop
    // was refused.
    panel->etat().initialDragPosition = 0;
    dragOnto(viewport(Table::enfants), above(Table::enfants, 3), row.get());
    settle();

    // None of the three drops had an effect: the centre, the birth place and the order are as
    // before, there is nothing to undo, and the user's unfinished edit is still open.
    EXPECT_EQ(nav().indiCentralID(), 1);
    EXPECT_FALSE(o.vueIndividu->drawGradientDragOver());
    EXPECT_EQ(eventPlace(5, "CodeMainEventNaissance"), QStringLiteral("<none>"));
    EXPECT_EQ(childrenShown(), order);
    EXPECT_FALSE(undo().canUndo());
    EXPECT_TRUE(view(Table::enfants)->isEditing());
}
