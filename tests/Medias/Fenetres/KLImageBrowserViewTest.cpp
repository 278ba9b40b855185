// The thumbnail browser offscreen: the delete and space keys go to a
// delegate that takes them and to the list view otherwise, thumbnails are
// made for the rows on show only, the zoom sets the thumbnails' size, and
// drops land on the row under the point.
#include "Medias/Fenetres/KLImageBrowserView.h"

#include "Database/Objets DB/KLMedia.h"
#include "Medias/KLImageBrowserModel.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <cmath>
#include <limits>

namespace
{

// Answers the two "takes" questions with the fixed values given at construction and appends the
// calling view on each request, so a test can check both how often a request came and which view
// sent it. The lists are not emptied, so a test that needs fresh counts makes a new object.
class RecordingDelegate : public KLImageBrowserViewDelegate
{
public:
    RecordingDelegate(bool removes, bool toggles)
        : m_removes(removes)
        , m_toggles(toggles)
    {
    }
    bool takesRemoveMedia() const override { return m_removes; }
    void removeMedia(KLImageBrowserView *view) override { removedFrom.append(view); }
    bool takesTogglePreviewPanel() const override { return m_toggles; }
    void togglePreviewPanel(KLImageBrowserView *view) override { toggledFrom.append(view); }

    QList<KLImageBrowserView *> removedFrom;
    QList<KLImageBrowserView *> toggledFrom;

private:
    bool m_removes;
    bool m_toggles;
};

class KLImageBrowserViewTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the document is made with what it prepares. When
        // this assertion fails, GoogleTest skips the test body, so items() does not run without a
        // family document.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    // Items of media whose files are missing: each shows the not-found
    // picture, made without any file.
    QList<KLImageObjectItem> items(int count)
    {
        QList<KLImageObjectItem> list;
        // The media is saved before its identifier is read, because the item refers to its media
        // by that identifier. A failed save is reported with EXPECT, since the ASSERT macros need
        // a function that returns nothing. With a count of 3 the paths run from "gone 0.jpg" to
        // "gone 2.jpg".
        for (int i = 0; i < count; ++i) {
            KLMedia media(&familyDocument());
            media.setOriginalFilePath(root.filePath(QStringLiteral("gone %1.jpg").arg(i)));
            EXPECT_TRUE(klShown(media.saveMedia()));
            KLImageObjectItem item(&familyDocument());
            item.setCodeIDMedia(media.codeID());
            item.setTitle(QStringLiteral("gone %1").arg(i));
            list.append(item);
        }
        return list;
    }
    // The browser over `count` items at the zoom, shown at the size.
    void browse(int count, double zoom, QSize size)
    {
        model.setItems(items(count));
        view.setZoomValue(zoom);
        view.setModel(&model);
        view.resize(size);
        view.show();
        // A failed assertion here ends browse() but not the test that called it. The events
        // processed afterwards let the list view carry out the layout it put off, without which
        // the cell rectangles read by the tests could be stale.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QApplication::processEvents();
    }

    // The model is declared before the tester and the view that point to it, so it is destroyed
    // after both.
    KLImageBrowserModel model;
    // Checks the model's signals and indexes during every test of this fixture. In Fatal mode a
    // breach ends the test program instead of adding a failure.
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
    KLImageBrowserView view;
};

TEST_F(KLImageBrowserViewTest, DeleteAndSpaceGoToADelegateThatTakesThemElseToTheList)
{
    browse(3, 0.5, QSize(300, 300));

    enum Delegate { None, TakesNothing, TakesBoth };
    const struct {
        const char *name;
        Delegate delegate;
        Qt::Key key;
        QString text;
        int removes;
        int toggles;
        bool listSelectsCurrent; // the list's own answer to the space bar
    } cases[] = {
        { "delete, delegate takes it", TakesBoth, Qt::Key_Delete, QStringLiteral("\x7f"), 1, 0, false },
        { "space, delegate takes it", TakesBoth, Qt::Key_Space, QStringLiteral(" "), 0, 1, false },
        { "backspace is not forward delete", TakesBoth, Qt::Key_Backspace, QStringLiteral("\b"), 0, 0,
            false },
        { "a letter", TakesBoth, Qt::Key_A, QStringLiteral("a"), 0, 0, false },
        { "a dead key", TakesBoth, Qt::Key_Dead_Circumflex, QString(), 0, 0, false },
        { "delete, delegate does not take it", TakesNothing, Qt::Key_Delete, QStringLiteral("\x7f"), 0, 0,
            false },
        { "space, delegate does not take it", TakesNothing, Qt::Key_Space, QStringLiteral(" "), 0, 0, true },
        { "delete without a delegate", None, Qt::Key_Delete, QStringLiteral("\x7f"), 0, 0, false },
        { "space without a delegate", None, Qt::Key_Space, QStringLiteral(" "), 0, 0, true },
    };
    for (const auto &c : cases) {
        // New delegates for each case start the counts at zero, so the expected numbers in the
        // table are those of one key press.
        RecordingDelegate takesBoth(true, true), takesNothing(false, false);
        view.setBrowserDelegate(c.delegate == TakesBoth ? &takesBoth
                : c.delegate == TakesNothing            ? &takesNothing
                                                        : nullptr);
        view.clearSelection();
        // NoUpdate makes row 1 current without selecting it. The list's answer to the space bar is
        // to select the current row, so a selection found after the key press must come from that
        // press, and the assertion below makes sure of the starting point.
        view.selectionModel()->setCurrentIndex(model.index(1), QItemSelectionModel::NoUpdate);
        ASSERT_FALSE(view.selectionModel()->isSelected(model.index(1)));

        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        QApplication::sendEvent(&view, &press);
        // Without a delegate this picks takesBoth, which is not attached to the view then, so its
        // counts have to stay at zero.
        const RecordingDelegate &asked = c.delegate == TakesNothing ? takesNothing : takesBoth;
        EXPECT_EQ(asked.removedFrom.size(), c.removes) << c.name;
        EXPECT_EQ(asked.toggledFrom.size(), c.toggles) << c.name;
        for (KLImageBrowserView *sender : asked.removedFrom + asked.toggledFrom) {
            EXPECT_EQ(sender, &view) << c.name;
        }
        EXPECT_EQ(view.selectionModel()->isSelected(model.index(1)), c.listSelectsCurrent) << c.name;
        // Acceptance is checked only where the delegate took the key; in the other cases the list
        // view decides, and the test leaves that open.
        if (c.removes + c.toggles > 0) {
            EXPECT_TRUE(press.isAccepted()) << c.name;
        }
        // The view outlives the delegates, which end with this turn of the loop, so the pointer is
        // cleared first.
        view.setBrowserDelegate(nullptr);
    }
}

TEST_F(KLImageBrowserViewTest, ThumbnailsAreMadeForTheRowsOnShowOnly)
{
    browse(40, 1, QSize(400, 400));
    // grab() paints the view at once, and it is painting that makes the thumbnails counted on the
    // next line.
    view.grab();
    const int shown = model.keptThumbnailCount();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10) << "only a few 320-pixel cells fit in 400 x 400";

    view.scrollTo(model.index(20));
    QApplication::processEvents();
    view.grab();
    EXPECT_GT(model.keptThumbnailCount(), shown) << "the rows scrolled to are made";
    // The bound shows that the rows jumped over were not made. If 2 rows were kept at first, the
    // count must now be 3, 4 or 5, far below the 20 rows in between.
    EXPECT_LT(model.keptThumbnailCount(), 2 * shown + 2);
}

TEST_F(KLImageBrowserViewTest, TheZoomSetsTheThumbnailSizeWithinItsRange)
{
    // NaN compares false with both ends of the range, so a plain clamp would let it through. It
    // needs its own case, which expects the middle zoom 0.5.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double zoom;
        double stored;
        int side;
    } cases[] = {
        { 0, 0, KLImageBrowserView::kMinimumIconSide },
        { 1, 1, KLImageBrowserView::kMaximumIconSide },
        { 0.5, 0.5, 176 },
        { -3, 0, KLImageBrowserView::kMinimumIconSide },
        { 7, 1, KLImageBrowserView::kMaximumIconSide },
        { nan, 0.5, 176 },
    };
    for (const auto &c : cases) {
        view.setZoomValue(c.zoom);
        // The exact comparison of doubles works because 0, 0.5 and 1 have exact binary forms. The
        // side of 176 is written out rather than derived, so a change to the scale between the two
        // ends shows here.
        EXPECT_EQ(view.zoomValue(), c.stored) << c.zoom;
        EXPECT_EQ(view.iconSize(), QSize(c.side, c.side)) << c.zoom;
        EXPECT_GT(view.gridSize().width(), c.side) << c.zoom;
        EXPECT_GT(view.gridSize().height(), c.side) << "room for the caption below";
    }

    // More thumbnails side by side when zoomed out.
    browse(6, 0, QSize(500, 400));
    QApplication::processEvents();
    const QRect first = view.visualRect(model.index(0));
    const QRect second = view.visualRect(model.index(1));
    EXPECT_EQ(first.top(), second.top()) << "side by side";
    EXPECT_LT(first.right(), second.left());
    // Two cells of more than 320 pixels need over 640 across, so the second wraps below the first
    // in a view 500 wide.
    view.setZoomValue(1);
    QApplication::processEvents();
    EXPECT_GT(view.visualRect(model.index(1)).top(), view.visualRect(model.index(0)).bottom())
        << "one per row at the largest size in 500 pixels";
}

TEST_F(KLImageBrowserViewTest, EveryCellHoldsAWholeThumbnailAndItsCaptionWhateverComesFirst)
{
    // A landscape picture first: the cells' size must not follow its shape.
    QImage landscape(320, 240, QImage::Format_RGB32);
    landscape.fill(Qt::darkCyan);
    const QString path = root.filePath(QStringLiteral("paysage.png"));
    ASSERT_TRUE(landscape.save(path));
    KLMedia media(&familyDocument());
    media.setOriginalFilePath(path);
    ASSERT_TRUE(klShown(media.saveMedia()));
    KLImageObjectItem first(&familyDocument());
    first.setCodeIDMedia(media.codeID());
    first.setTitle(QStringLiteral("paysage.png"));
    QList<KLImageObjectItem> list { first };
    // The real picture stays in row 0 and the two media without files follow, so a cell size taken
    // from the first row would be that of a 320 by 240 picture.
    list << items(2);
    model.setItems(list);
    view.setZoomValue(0.5);
    view.setModel(&model);
    view.resize(QSize(700, 500));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QRect cell = view.visualRect(model.index(row));
        // At zoom 0.5 the cell must hold the full square of 176 and one line of text below it, for
        // the wide picture as for the not-found ones.
        EXPECT_GE(cell.height(), view.iconSize().height() + view.fontMetrics().lineSpacing());
        EXPECT_GE(cell.width(), view.iconSize().width());
    }
}

TEST_F(KLImageBrowserViewTest, DropsLandOnTheRowUnderThePointOrAfterTheLast)
{
    browse(3, 0, QSize(400, 300));
    EXPECT_EQ(view.dropIndexAt(view.visualRect(model.index(2)).center()), 2);
    EXPECT_EQ(view.dropIndexAt(view.visualRect(model.index(0)).center()), 0);
    // Three cells of the smallest size leave the bottom right corner of a 400 by 300 view free.
    // The answer is then the row count, which is the position for appending.
    EXPECT_EQ(view.dropIndexAt(QPoint(390, 290)), 3) << "empty space: after the last";

    KLImageBrowserView empty;
    // This view was given no model, so the answer must come without asking one for its rows.
    EXPECT_EQ(empty.dropIndexAt(QPoint(5, 5)), 0);
}

} // namespace
