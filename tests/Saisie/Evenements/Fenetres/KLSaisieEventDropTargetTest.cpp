// Drags over the event panel's widgets: the event table and the drop area
// take only the records of the same family file; a drop on another row
// applies to that row's event; a date that cannot be read keeps its field in
// editing and cancels the drop; a dropped place becomes the event's place;
// the row a drag would drop on is shown while the drag is over it.
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"

#include "Database/Objets DB/KLLieu.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventDropTarget.h"
#include "Saisie/Evenements/KLSaisieEventFamily.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"
#include "Saisie/Temoins/KLTemoinsFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace
{

// Fixture that drives a real panel with hand-built Qt drag events sent to the event table's
// viewport, so no mouse or platform drag is involved. The base fixture supplies the document, the
// temporary folder and the recorded alerts; this class adds the panel and one saved place.
class KLSaisieEventDropTargetTest : public KLSaisieEventFamily
{
protected:
    void SetUp() override
    {
        // The base goes first because the panel and the place below are both built on doc().
        KLSaisieEventFamily::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(900, 700);
        panel = std::make_unique<KLSaisieEventController>(0, doc(), host.get());
        // Person 10 owns the listed events; the witness test expects this number back as ownerID.
        panel->setProprietaire(10, false);
        host->show();
        KLLieu brest(&doc());
        brest.setVille(QStringLiteral("Brest"));
        ASSERT_TRUE(brest.saveLieu().ok());
        lieu = brest.codeID();
    }
    void TearDown() override
    {
        // The panel was given a raw pointer to the host, so it is invalidated and destroyed while
        // the host still exists.
        panel->invalidate();
        panel.reset();
        host.reset();
        // Objects released with deleteLater are destroyed here, since no event loop runs at this
        // point to do it; otherwise they could outlive the document.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLSaisieEventFamily::TearDown();
    }
    // Encodes a record number together with the path of its family file. An empty path means the
    // open document, so drag(type, 5) is a local record and drag(type, 5, other) a foreign one.
    // The Qt events only borrow the result, which must live until they have been delivered.
    std::unique_ptr<QMimeData> drag(const char *type, qint64 codeID, const QString &from = {})
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(QLatin1String(type),
            KLIndividuDrag::encode(
                QString::number(codeID), from.isEmpty() ? doc().fileURL().toLocalFile() : from));
        return data;
    }
    // Whether the table takes the drag as it enters over the row.
    bool enters(const QMimeData *data, int row)
    {
        KLTableView *table = panel->tableViewEvents();
        const QPoint at = table->visualRect(table->model()->index(row, 1)).center();
        // The enter comes before the move, as in a real drag, and the answer is read from the
        // move. No leave follows, so the table stays in its drag-over state when the helper
        // returns.
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &move);
        return move.isAccepted() && move.dropAction() == Qt::CopyAction;
    }
    // Repeats the enter and move first, so a drop is sent only where the table accepted the drag.
    // A failed assertion here ends this helper, not the calling test.
    void dropOnRow(const QMimeData *data, int row)
    {
        ASSERT_TRUE(enters(data, row));
        KLTableView *table = panel->tableViewEvents();
        const QPoint at = table->visualRect(table->model()->index(row, 1)).center();
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &drop);
    }

    // Declared before the panel, so that it is destroyed after it even without TearDown.
    std::unique_ptr<QWidget> host;
    std::unique_ptr<KLSaisieEventController> panel;
    qint64 lieu = 0;
};

TEST_F(KLSaisieEventDropTargetTest, TheTableTakesOnlyRecordsOfThisFile)
{
    EXPECT_TRUE(enters(drag("KLDragPaletteIndis", 5).get(), 2));
    EXPECT_TRUE(enters(drag("KLDragPaletteLieux", lieu).get(), 2));
    const QString other = root.path() + QStringLiteral("/Autre.kinloom");
    writeFile(other, "x");
    EXPECT_FALSE(enters(drag("KLDragPaletteIndis", 5, other).get(), 2));
    // Same type and file as the accepted person 5, so only the number can cause the refusal.
    EXPECT_FALSE(enters(drag("KLDragPaletteIndis", 999).get(), 2));
    QMimeData text;
    text.setText(QStringLiteral("5"));
    EXPECT_FALSE(enters(&text, 2));
}

TEST_F(KLSaisieEventDropTargetTest, APlaceDroppedOnAnotherRowBecomesThatEventsPlace)
{
    // The drop must land on a row that is not selected, or the change of event would prove
    // nothing.
    ASSERT_EQ(panel->model().selectedRow(), 0);
    const int row = panel->model().rowOfEvent(kDeces);
    dropOnRow(drag("KLDragPaletteLieux", lieu).get(), row);
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kDeces);
    // The event is built afresh from the document, so this checks the stored place and not the
    // panel's own copy.
    EXPECT_EQ(KLEvenement(kDeces, &doc()).codeLieu(), lieu);
    EXPECT_EQ(panel->selectedOnglet(), 0);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLSaisieEventDropTargetTest, ADateThatCannotBeReadCancelsTheDrop)
{
    panel->selectOngletAtIndex(0);
    KLTextField *date = panel->textFieldDate();
    // hasFocus() is true only in an active window, hence the wait before the field takes the
    // focus.
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    date->setFocus();
    ASSERT_TRUE(date->hasFocus());
    date->setText(QStringLiteral("32 abc 18x0"));
    const int row = panel->model().rowOfEvent(kDeces);
    // The table still accepts the drag as it passes over; the unreadable date stops only the drop
    // itself.
    dropOnRow(drag("KLDragPaletteLieux", lieu).get(), row);
    EXPECT_EQ(panel->model().selectedRow(), 0);
    EXPECT_EQ(KLEvenement(kDeces, &doc()).codeLieu(), 0);
    EXPECT_EQ(date->text(), QStringLiteral("32 abc 18x0"));
    EXPECT_TRUE(date->hasFocus());
}

TEST_F(KLSaisieEventDropTargetTest, APersonDroppedOpensTheWitnessWindowOfTheRowsEvent)
{
    KLFakeTemoinWindowMaker maker;
    // Declared after the maker, so it is destroyed first and never outlasts the object it points
    // to.
    KLInstalledWindowMaker<KLNewTemoinWindowMaker> installed(&maker);
    const int row = panel->model().rowOfEvent(kInhumation);
    // Starting on tab 1 makes the later value 2 a result of the drop.
    panel->selectOngletAtIndex(1);
    dropOnRow(drag("KLDragFavori", 5).get(), row);
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kInhumation);
    EXPECT_EQ(panel->selectedOnglet(), 2);
    ASSERT_EQ(maker.log.made, 1);
    EXPECT_EQ(maker.log.eventID, kInhumation);
    EXPECT_EQ(maker.log.ownerID, 10);
    EXPECT_EQ(maker.log.newTemoinID, 5);
    EXPECT_TRUE(maker.log.hidesListeIndis);

    // The window's answer is saved as a witness of that event; the same
    // person dropped again is refused.
    KLLienIndividu lien(&doc());
    lien.setXrefDestination(5);
    lien.setTypeLienIndividu(KLLienIndividu::kTemoin);
    maker.log.controller->didChooseNewTemoin(lien);
    ASSERT_EQ(panel->temoinsController()->arrTemoins().size(), 1);
    EXPECT_EQ(panel->temoinsController()->arrTemoins()[0].xrefOrigine(), kInhumation);
    EXPECT_GT(panel->temoinsController()->arrTemoins()[0].codeID(), 0);
    // Another drag type carrying the same person 5: the refusal follows the person, and no second
    // window is made.
    dropOnRow(drag("KLDragPaletteIndis", 5).get(), row);
    EXPECT_EQ(maker.log.made, 1);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, QStringLiteral("This person is already linked to the event"));
}

TEST_F(KLSaisieEventDropTargetTest, ADragShowsTheRowItWouldDropOnUntilItLeavesOrDrops)
{
    KLTableView *table = panel->tableViewEvents();
    const int selected = panel->model().selectedRow();
    const int row = panel->model().rowOfEvent(kDeces);
    ASSERT_NE(row, selected);
    const auto place = drag("KLDragPaletteLieux", lieu);
    ASSERT_TRUE(enters(place.get(), row));
    EXPECT_EQ(table->dropHighlightRow(), row);
    // The row is drawn over the gradient, its texts on top.
    const QImage shot = table->viewport()->grab().toImage();
    const QRect band = table->visualRect(table->model()->index(row, 0));
    // Sampled one pixel inside the corner, away from the text. A grey has equal red and blue, a
    // difference of 0, and fails; red 120 with blue 200 gives 80 and passes.
    const QColor top = shot.pixelColor(band.left() + 1, band.top() + 1);
    EXPECT_GT(top.blue() - top.red(), 40) << top.name().toStdString();

    // Over the selected row, another file's record or nothing: no row.
    EXPECT_TRUE(enters(place.get(), selected));
    EXPECT_EQ(table->dropHighlightRow(), -1);
    const QString other = root.path() + QStringLiteral("/Autre.kinloom");
    writeFile(other, "x");
    EXPECT_FALSE(enters(drag("KLDragPaletteIndis", 5, other).get(), row));
    EXPECT_EQ(table->dropHighlightRow(), -1);

    // Lights the row again, because the refused drag left -1 and the check after the leave would
    // otherwise pass by itself.
    ASSERT_TRUE(enters(place.get(), row));
    QDragLeaveEvent leave;
    QApplication::sendEvent(table->viewport(), &leave);
    EXPECT_EQ(table->dropHighlightRow(), -1);
    dropOnRow(place.get(), row);
    EXPECT_EQ(table->dropHighlightRow(), -1);
}

} // namespace
