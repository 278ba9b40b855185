// The favourites palette in a column: what its table shows, its buttons,
// renaming a separator, clicks, drags inside the list and drops, and when it
// reloads.
#include "MainDocument/Palettes/Fenetres/KLPaletteFavorisController.h"

#include "Application/KLFauxModal.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteFavorisModel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace
{

// Tests the favourites palette on a family file: a test stores a list through KLRequeteAdresses,
// lets the palette load it, acts on the buttons, the table or the model, and reads the list back
// from the file. The owner hands the document to the manager and the palette is made from that
// manager, so the three are set up in this order. The palette stands in a shown window, since
// clicks, cell rectangles and the label editor need a laid-out table. In the lists of ids, -1
// stands for a separator and the other ids are persons created in SetUp.
class DocumentOwner : public KLMainDocPalettesOwner
{
public:
    MyDocument *document() const override { return owned; }
    MyDocument *owned = nullptr;
};

class KLPaletteFavorisControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // The timings are static defaults, so they are set before the palette is made and set
        // again in TearDown for the tests that follow.
        KLExpandablePalette::setDefaultTimings({ 0, 0 });
        ASSERT_TRUE(createFamilyDocument());
        for (const char *prenom : { "Anne", "Bernard", "Claire", "Denis" })
            persons << klNewPerson(familyDocument(), QString::fromUtf8(prenom));
        // The document must be in place before make() is called, which returns null for a manager
        // whose owner has none.
        owner.owned = &familyDocument();
        manager = std::make_unique<KLGestionPalMainDoc>(
            &owner, QStringLiteral("KLMainDocPalettes"), KLPaletteMakers());
        window = std::make_unique<QWidget>();
        window->resize(220, 400);
        column = std::make_unique<KLFakeColumn>(window.get());
        palette.reset(KLPaletteFavorisController::make(manager.get()));
        ASSERT_TRUE(palette);
        column->add(palette.get());
        window->show();
        // Waits until the window is really on screen; before that, row rectangles and clicks could
        // miss their cells.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        // Clears a fake-modal window a test may have left, since this setting is static and would
        // block double clicks in later tests.
        KLFauxModal::setModalWindow(nullptr);
        // The palette is null when SetUp stopped at an assertion before making it.
        if (palette)
            palette->invalidate();
        // Released in the reverse order of making: the palette before the column and window that
        // show it, then the manager it was made with, and the document last, in the base TearDown.
        palette.reset();
        column.reset();
        window.reset();
        manager.reset();
        KLExpandablePalette::setDefaultTimings({});
        KLShippedFamilyFileFixture::TearDown();
    }
    // Writes to the file without telling the palette. Its rows stay as they were until
    // loadContenu() or a posted change, which the reload test relies on.
    void store(const QList<qint64> &ids)
    {
        QList<KLFavori> favoris;
        // A separator carries its own label, "Cousins" here; a person is stored with an empty one,
        // and the row takes its text from the person's record.
        for (qint64 id : ids)
            favoris << KLFavori(id, id == -1 ? QStringLiteral("Cousins") : QString());
        // A failed assertion in a helper leaves only the helper: the test is marked failed but
        // goes on.
        ASSERT_TRUE(KLRequeteAdresses(&familyDocument()).saveFavoris(favoris).ok());
    }
    // Reads through a new request each time, so a comparison with it proves what was saved, not
    // what the model holds.
    QList<qint64> stored()
    {
        QList<qint64> ids;
        for (const KLFavori &favori : KLRequeteAdresses(&familyDocument()).loadFavoris())
            ids << favori.codeID();
        return ids;
    }
    QString text(int row) const
    {
        return palette->model()->index(row, KLPaletteFavorisModel::kColumnDescription).data().toString();
    }
    // The rectangle is in viewport coordinates, which is why the mouse events are sent to the
    // viewport and not to the table.
    QRect cell(int row, int columnIndex) const
    {
        return table()->visualRect(palette->model()->index(row, columnIndex));
    }
    KLTableView *table() const { return palette->tableViewFavoris(); }
    // Ends the turn after posting, so that checks on the rows come after the palette has dealt
    // with the change.
    void postChange(const QVariantMap &userInfo)
    {
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, this, userInfo);
        klEndTurn();
    }
    // The turn is ended so that the palette's buttons have followed the new centre person before a
    // test clicks them.
    void centre(qint64 codeID)
    {
        familyDocument().navigation()->loadPCWithCodeID(codeID, false);
        familyDocument().navigation()->showResumeForPC();
        klEndTurn();
    }
    qint64 p(int i) const { return persons.at(i); }

    QList<qint64> persons;
    DocumentOwner owner;
    std::unique_ptr<KLGestionPalMainDoc> manager;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<KLFakeColumn> column;
    std::unique_ptr<KLPaletteFavorisController> palette;
};

TEST_F(KLPaletteFavorisControllerTest, RegisteredUnderItsNameForTheDocumentsManager)
{
    KLPaletteMakers makers;
    KLMainDocContentPalettes::registerMakers(makers);
    ASSERT_TRUE(makers.contains(QStringLiteral("KLLOC_PALETTE_FAVORIS")));
    std::unique_ptr<KLExpandablePaletteController> made(
        makers.make(QStringLiteral("KLLOC_PALETTE_FAVORIS"), manager.get()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->titre()->text(), QStringLiteral("Favourites"));
    // Invalidated by hand like the fixture's palette, while its manager still exists.
    made->invalidate();

    // This owner keeps its null document.
    DocumentOwner none;
    KLGestionPalMainDoc without(&none, QStringLiteral("KLMainDocPalettes"), KLPaletteMakers());
    EXPECT_EQ(KLPaletteFavorisController::make(&without), nullptr) << "no document, no palette";
}

TEST_F(KLPaletteFavorisControllerTest, ShowsPersonsAndSeparatorsAsStored)
{
    store({ p(0), -1, p(1) });
    palette->loadContenu();
    // Stays attached for the rest of the test and aborts the run if the model breaks the rules of
    // Qt's item models.
    QAbstractItemModelTester tester(palette->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(palette->model()->rowCount(), 3);
    // Only the id was stored for this row, so the expected text is built from the person's record.
    EXPECT_EQ(text(0), KLIndividu(p(0), &familyDocument()).strNomPrenomsDatesCourtes(false));
    EXPECT_EQ(text(1), QStringLiteral("Cousins"));
    const QModelIndex iconPerson = palette->model()->index(0, KLPaletteFavorisModel::kColumnSexe);
    const QModelIndex iconSeparator = palette->model()->index(1, KLPaletteFavorisModel::kColumnSexe);
    EXPECT_FALSE(iconPerson.data(Qt::DecorationRole).value<QIcon>().isNull());
    // The separator gives no decoration at all, an invalid variant, rather than an empty icon.
    EXPECT_FALSE(iconSeparator.data(Qt::DecorationRole).isValid());
    EXPECT_NE(palette->model()->index(1, 1).data(Qt::ForegroundRole),
        palette->model()->index(0, 1).data(Qt::ForegroundRole))
        << "separators stand apart";

    // Only a separator's label is edited.
    for (int row : { 0, 1, 2 }) {
        // The question is put both to the model's flags and to the palette's own answer for the
        // table, and the two must agree: of the six cells only row 1, column 1 is editable. The
        // palette's method takes the column before the row.
        for (int col : { 0, 1 }) {
            const bool editable
                = palette->model()->flags(palette->model()->index(row, col)) & Qt::ItemIsEditable;
            EXPECT_EQ(editable, row == 1 && col == 1) << row << "," << col;
            EXPECT_EQ(palette->tableViewShouldEditColumn(table(), col, row), row == 1 && col == 1);
        }
    }

    // A row height of its own, not of its contents.
    EXPECT_EQ(table()->rowHeight(0), table()->rowHeight(1));
}

TEST_F(KLPaletteFavorisControllerTest, ReloadsForItsDocumentAndOnlyWhileItShows)
{
    store({ p(0) });
    palette->loadContenu();
    ASSERT_EQ(palette->model()->rowCount(), 1);

    store({ p(0), p(1) });
    // Only the URL counts here; no such file is created.
    QUrl other = QUrl::fromLocalFile(root.filePath(QStringLiteral("Autre.kmw")));
    postChange({ { KLDOCUMENT_URL, other } });
    EXPECT_EQ(palette->model()->rowCount(), 1) << "another document's change";
    // A change that names no document concerns every palette, so the row stored earlier shows now.
    postChange({});
    EXPECT_EQ(palette->model()->rowCount(), 2) << "a change without a document";

    store({ p(0), p(1), p(2) });
    // While folded, the palette lets the change pass and keeps its 2 rows; the third appears only
    // after unfolding.
    palette->changeBoxExpanded(false);
    postChange({ { KLDOCUMENT_URL, familyDocument().fileURL() } });
    EXPECT_EQ(palette->model()->rowCount(), 2) << "folded";
    palette->changeBoxExpanded(true);
    // Called directly to report the end of the unfolding; by then the list has been read again and
    // the missed change shows.
    palette->boxDidExpandOrCollapse();
    EXPECT_EQ(palette->model()->rowCount(), 3) << "unfolded";
}

TEST_F(KLPaletteFavorisControllerTest, TheButtonsAddTheCentrePersonAndRemoveTheSelectedRow)
{
    store({ p(0), p(1), p(2) });
    palette->loadContenu();
    EXPECT_FALSE(palette->btnAddFavori()->isEnabled()) << "no centre person";
    EXPECT_FALSE(palette->btnRemoveFavori()->isEnabled()) << "nothing selected";

    // p(3) is not in the list yet, so its place after the click shows where a new favourite goes.
    centre(p(3));
    ASSERT_TRUE(palette->btnAddFavori()->isEnabled());
    QTest::mouseClick(palette->btnAddFavori(), Qt::LeftButton);
    // With no row selected and three rows, the new person takes row 2 and pushes the last one to
    // row 3.
    EXPECT_EQ(stored(), (QList<qint64> { p(0), p(1), p(3), p(2) })) << "before the last row";
    EXPECT_EQ(palette->selectedRow(), 2);
    EXPECT_TRUE(palette->btnRemoveFavori()->isEnabled());

    table()->selectRow(0);
    QTest::mouseClick(palette->btnRemoveFavori(), Qt::LeftButton);
    EXPECT_EQ(stored(), (QList<qint64> { p(1), p(3), p(2) }));
    // After a removal the row above is selected; the first row has none above it, so the selection
    // stays at 0.
    EXPECT_EQ(palette->selectedRow(), 0);
    // Row 2 is the last of three: its removal selects row 1, the one above, which still exists.
    table()->selectRow(2);
    QTest::mouseClick(palette->btnRemoveFavori(), Qt::LeftButton);
    EXPECT_EQ(palette->selectedRow(), 1);
}

TEST_F(KLPaletteFavorisControllerTest, ANewSeparatorOpensItsWholeLabelForEditing)
{
    store({ p(0), p(1) });
    palette->loadContenu();
    table()->selectRow(0);
    QTest::mouseClick(palette->btnAddSeparateur(), Qt::LeftButton);
    EXPECT_EQ(stored(), (QList<qint64> { p(0), -1, p(1) }));
    EXPECT_EQ(palette->selectedRow(), 1);
    // The editor is there as soon as the click returns; labelEditor() gives null when no label is
    // being edited.
    auto *editor = qobject_cast<QLineEdit *>(palette->labelEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("Separator"));
    EXPECT_EQ(KLRequeteAdresses(&familyDocument()).loadFavoris().at(1).titre(), QStringLiteral("Separator"))
        << "saved with its label before any typing";

    // The whole label is selected, so the first key replaces "Separator" and the result is not the
    // two texts joined.
    QTest::keyClicks(editor, QStringLiteral("Branche Martin"));
    QTest::keyClick(editor, Qt::Key_Return);
    klEndTurn();
    EXPECT_EQ(
        KLRequeteAdresses(&familyDocument()).loadFavoris().at(1).titre(), QStringLiteral("Branche Martin"));
    EXPECT_EQ(text(1), QStringLiteral("Branche Martin"));
    EXPECT_EQ(palette->labelEditor(), nullptr);

    // A double click opens it again; a removal during the edit keeps the
    // label typed, then removes the row.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell(1, 1).center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell(1, 1).center());
    editor = qobject_cast<QLineEdit *>(palette->labelEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QString());
    // Works in two steps: the open edit is committed at once, here with an empty label, and the
    // row is deleted on a later turn of the event loop. Hence three rows are still stored just
    // after the call, and the test waits for two.
    palette->removeFavori();
    EXPECT_EQ(KLRequeteAdresses(&familyDocument()).loadFavoris().at(1).titre(), QString())
        << "the empty label ended the edit";
    EXPECT_EQ(stored().size(), 3) << "the removal waits for the edit to end";
    ASSERT_TRUE(klWaitFor([&] { return stored().size() == 2; }));
    EXPECT_EQ(stored(), (QList<qint64> { p(0), p(1) }));
    // The separator stood in row 1, so the row above, 0, is selected.
    EXPECT_EQ(palette->selectedRow(), 0);
}

TEST_F(KLPaletteFavorisControllerTest, ClicksShowNavigateAndOpenTheMenuOfPersonsOnly)
{
    store({ p(0), -1, p(1) });
    palette->loadContenu();
    qint64 shown = 0;
    // The observer writes to a local variable by reference, so it must be removed before the test
    // returns; a later notification would otherwise write to a dead variable.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(KLSelectionIndiHasChanged, nullptr,
        [&](const KLNotification &n) { shown = n.userInfo.value(QStringLiteral("CodeID")).toLongLong(); });
    // A single click announces the person but does not navigate: the centre person is still 0
    // further down.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell(2, 1).center());
    klEndTurn();
    EXPECT_EQ(palette->selectedRow(), 2);
    EXPECT_EQ(shown, p(1)) << "the summary of the person clicked";

    // A double click on a person: nothing under a fake-modal window, else
    // the person becomes the centre person.
    QWidget modal;
    // Row 2 is still selected, so without the modal window the call below would have p(1) to
    // navigate to.
    KLFauxModal::setModalWindow(&modal);
    palette->doubleClicInTableView();
    EXPECT_EQ(familyDocument().navigation()->indiCentralID(), 0);
    KLFauxModal::setModalWindow(nullptr);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell(2, 1).center());
    klEndTurn();
    EXPECT_EQ(familyDocument().navigation()->indiCentralID(), p(1));
    EXPECT_EQ(palette->labelEditor(), nullptr) << "a person is never edited";

    // Right clicks: a person's navigation menu, none for a separator, which is
    // still selected.
    EXPECT_NE(table()->menuForEvent(cell(0, 1).center()), nullptr);
    // The right click moves the selection to the separator even though it returns no menu.
    EXPECT_EQ(table()->menuForEvent(cell(1, 1).center()), nullptr);
    EXPECT_EQ(palette->selectedRow(), 1);
    EXPECT_TRUE(palette->btnRemoveFavori()->isEnabled()) << "a selected separator can be removed";
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(KLPaletteFavorisControllerTest, RowsMoveByDragAndForeignDropsAreRefused)
{
    store({ p(0), p(1), p(2) });
    palette->loadContenu();
    KLPaletteFavorisModel *model = palette->model();
    EXPECT_TRUE(model->mimeTypes().contains(QStringLiteral("KLDragFavori")));
    // Row 0 dropped below row 2 goes to the end.
    std::unique_ptr<QMimeData> dragged(model->mimeData({ model->index(0, 1) }));
    ASSERT_TRUE(dragged);
    EXPECT_TRUE(model->canDropMimeData(dragged.get(), Qt::MoveAction, 3, 0, {}));
    // Position 3 is counted with the dragged row still in the list. Once row 0 is taken out the
    // end is position 2, so p(0) lands in row 2, and that row is selected.
    ASSERT_TRUE(model->dropMimeData(dragged.get(), Qt::MoveAction, 3, 0, {}));
    EXPECT_EQ(stored(), (QList<qint64> { p(1), p(2), p(0) }));
    EXPECT_EQ(palette->selectedRow(), 2);

    // A person of another file: refused, nothing changes.
    QMimeData foreign;
    // The drag carries the path of its file along with the person's id; the path is what tells
    // this drop from the accepted one below.
    KLIndividuDrag::write(
        &foreign, QStringLiteral("KLDragPaletteIndis"), p(3), root.filePath(QStringLiteral("Autre.kmw")));
    EXPECT_FALSE(model->canDropMimeData(&foreign, Qt::CopyAction, 0, 0, {}));
    // The drop itself must refuse too, because it can be called without canDropMimeData() being
    // asked first.
    EXPECT_FALSE(model->dropMimeData(&foreign, Qt::CopyAction, 0, 0, {}));
    EXPECT_EQ(stored().size(), 3);

    // The same person of this file, dropped on row 1: inserted above it.
    QMimeData own;
    KLIndividuDrag::write(&own, QStringLiteral("KLDragPaletteIndis"), p(3), familyDocument().packagePath());
    // Qt reports a drop on an item as row -1 with that item as parent; the palette takes it as an
    // insertion at the parent's row, 1.
    ASSERT_TRUE(model->dropMimeData(&own, Qt::CopyAction, -1, 0, model->index(1, 0)));
    EXPECT_EQ(stored(), (QList<qint64> { p(1), p(3), p(2), p(0) }));
    EXPECT_EQ(palette->selectedRow(), 1);

    // The drag of a row it no longer holds as it was.
    std::unique_ptr<QMimeData> stale(model->mimeData({ model->index(3, 1) }));
    // The drag was taken from row 3, p(0), while there were four rows. The list now has two, so
    // the row it names is gone and the drop must change nothing.
    store({ p(1), p(3) });
    palette->loadContenu();
    EXPECT_FALSE(model->dropMimeData(stale.get(), Qt::MoveAction, 0, 0, {}));
    EXPECT_EQ(stored(), (QList<qint64> { p(1), p(3) }));
}

// A change of the favourites that the family file refuses, by a button, a
// rename or a drop, is told in an alert; the palette shows the stored list,
// and nothing is marked changed.
TEST_F(KLPaletteFavorisControllerTest, ChangesTheFileRefusesAreToldAndTheStoredListShows)
{
    store({ p(0), -1, p(1) });
    palette->loadContenu();
    // The add button needs a centre person; without one it is disabled and the first case would do
    // nothing.
    centre(p(3));
    KLPaletteFavorisModel *model = palette->model();
    QMimeData person;
    KLIndividuDrag::write(
        &person, QStringLiteral("KLDragPaletteIndis"), p(2), familyDocument().packagePath());
    // The changes are only described here and run later, once the file refuses writes. As each
    // must leave the list untouched, every case starts from the same three rows.
    const struct {
        const char *name;
        std::function<void()> change;
    } cases[] = {
        { "add", [&] { QTest::mouseClick(palette->btnAddFavori(), Qt::LeftButton); } },
        { "separator", [&] { QTest::mouseClick(palette->btnAddSeparateur(), Qt::LeftButton); } },
        { "remove",
            [&] {
                table()->selectRow(0);
                QTest::mouseClick(palette->btnRemoveFavori(), Qt::LeftButton);
            } },
        { "rename",
            [&] {
                EXPECT_FALSE(model->setData(model->index(1, KLPaletteFavorisModel::kColumnDescription),
                    QStringLiteral("Autres"), Qt::EditRole));
            } },
        { "move",
            [&] {
                std::unique_ptr<QMimeData> row(model->mimeData({ model->index(0, 1) }));
                EXPECT_FALSE(model->dropMimeData(row.get(), Qt::MoveAction, 3, 0, {}));
            } },
        { "person dropped", [&] { EXPECT_FALSE(model->dropMimeData(&person, Qt::CopyAction, 0, 0, {})); } },
    };
    // Both are taken before the triggers exist: the content of the file and the change count that
    // a refused save must not move.
    const QStringList before = dump(familyConnection());
    const qint64 changes = familyDocument().checkEdited();
    // Inserts, updates and deletes are all refused, so a save fails whichever it uses. TEMP
    // triggers belong to the connection and are not written to the family file.
    seed(QStringLiteral("CREATE TEMP TRIGGER refusedInsert BEFORE INSERT ON Favoris "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TEMP TRIGGER refusedUpdate BEFORE UPDATE ON Favoris "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TEMP TRIGGER refusedDelete BEFORE DELETE ON Favoris "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the one alert counted comes from this change.
        alerts.requests.clear();
        c.change();
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_RECORD_SAVE_FAILED")));
        EXPECT_EQ(stored(), (QList<qint64> { p(0), -1, p(1) }));
        EXPECT_EQ(model->rowCount(), 3);
        // After the rename case this shows that the model has gone back to the stored label and
        // does not keep "Autres".
        EXPECT_EQ(text(1), QStringLiteral("Cousins"));
        EXPECT_EQ(familyDocument().checkEdited(), changes);
    }
    seed(QStringLiteral(
        "DROP TRIGGER refusedInsert; DROP TRIGGER refusedUpdate; DROP TRIGGER refusedDelete;"));
    // Compares the whole dump, not only the favourites, so a partly saved change elsewhere in the
    // file would show too.
    EXPECT_EQ(dump(familyConnection()), before);
}

} // namespace
