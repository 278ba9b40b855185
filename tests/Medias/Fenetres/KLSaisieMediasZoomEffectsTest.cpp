// The owner's media window's zoom, zoom cursor, effects window, opening in
// another application and extraction, in the program as the executable
// wires it.
#include "Medias/Fenetres/KLSaisieMediasViewingFixture.h"

#include "Medias/Fenetres/KLMediaEffectsWindow.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

namespace
{

using Filter = KLMediaEffectsWindow::Filter;

// Exercises what can be done with a displayed media: zooming, the zoom cursor, effects, opening,
// previewing and extracting. Except for the filter table, which needs no window, each test starts
// by opening Jean's three media through the base fixture. It then acts through the window's
// controls or handlers and reads the result from the views, the scripted desktop and chooser, or
// the files. The two helpers turn scroll positions into picture fractions and send modifier keys
// by hand.
class KLSaisieMediasZoomEffectsTest : public KLSaisieMediasViewingFixture
{
protected:
    // The point of the picture at the centre of the visible area, as a
    // fraction of the view's size.
    QPointF visibleCentre() const
    {
        const KLSaisieMediaUi &ui = window->ui();
        const QWidget *viewport = ui.scrollView->viewport();
        // For example, a view 1600 wide scrolled to 400 in a viewport of 800 gives (400 + 400) /
        // 1600 = 0.5. A fraction can be compared across zoom levels where pixels can't. It
        // describes a picture point only while the view is at least as large as the viewport.
        // Dividing by 2.0 keeps the arithmetic in floating point.
        return {
            (ui.scrollView->horizontalScrollBar()->value() + viewport->width() / 2.0) / ui.vueMedia->width(),
            (ui.scrollView->verticalScrollBar()->value() + viewport->height() / 2.0) / ui.vueMedia->height()
        };
    }
    // A modifier key's own event, as the platform sends it: the state before
    // the key (the event's modifiers() tells the state after it).
    void sendKey(QEvent::Type type, Qt::Key key)
    {
        // Any key other than Alt is sent with the Control flag, so this helper suits only these
        // two keys.
        const Qt::KeyboardModifier flag = key == Qt::Key_Alt ? Qt::AltModifier : Qt::ControlModifier;
        // For a modifier key, Qt flips that key's own flag in modifiers(). A press built with no
        // modifier therefore reads as Alt held, and a release built with Alt reads as none.
        QKeyEvent event(type, key, type == QEvent::KeyPress ? Qt::NoModifier : Qt::KeyboardModifiers(flag));
        QCoreApplication::sendEvent(window->window(), &event);
    }
};

TEST_F(KLSaisieMediasZoomEffectsTest, TheSliderZoomsAroundTheVisibleCentreAndFollowsTheViewsOwnZoom)
{
    ASSERT_TRUE(openOnJean(0));
    ASSERT_EQ(rowOf(QStringLiteral("portrait.png")), 0);
    const KLSaisieMediaUi &ui = window->ui();
    EXPECT_DOUBLE_EQ(window->bZoomMax(), 4.0);
    window->setBZoomMax(9.0);
    EXPECT_DOUBLE_EQ(window->bZoomMax(), 4.0) << "the maximum reads 4 whatever was stored";
    // The large picture opens whole, filling the visible area's width or height.
    klEndTurn();
    const QSize room = ui.scrollView->viewport()->size();
    EXPECT_LT(ui.vueMedia->scale(), 1.0);
    EXPECT_GT(ui.vueMedia->scale(), ui.vueMedia->minimumScale());
    // The smaller ratio wins, so the whole picture fits. A viewport of 800 x 450 gives 800 / 1600
    // = 0.5 and 450 / 1200 = 0.375, so the scale is about 0.375. The tolerance leaves room for
    // margins and rounding.
    EXPECT_NEAR(ui.vueMedia->scale(), qMin(room.width() / 1600.0, room.height() / 1200.0), 0.02);
    // The slider holds whole percents, rounded to the nearest: a scale of 0.375 puts it at 38.
    EXPECT_EQ(ui.sliderZoom->value(), std::lround(ui.vueMedia->scale() * 100));

    // At 100 the picture takes its full 1600 x 1200, more than the window shows, which gives the
    // scroll bars a range to work with.
    ui.sliderZoom->setValue(100);
    klEndTurn();
    ASSERT_GT(ui.vueMedia->width(), ui.scrollView->viewport()->width());
    // A quarter across and a third down are off centre on purpose. In the exact middle, a zoom
    // that simply recentred the picture would pass as well.
    ui.scrollView->horizontalScrollBar()->setValue(ui.scrollView->horizontalScrollBar()->maximum() / 4);
    ui.scrollView->verticalScrollBar()->setValue(ui.scrollView->verticalScrollBar()->maximum() / 3);
    const QPointF before = visibleCentre();
    ui.sliderZoom->setValue(250);
    klEndTurn();
    EXPECT_DOUBLE_EQ(ui.vueMedia->scale(), 2.5);
    const QPointF after = visibleCentre();
    // Scroll bars move by whole pixels, so the fraction can shift slightly even when the centre is
    // kept.
    EXPECT_NEAR(after.x(), before.x(), 0.01) << "the visible centre stays in place";
    EXPECT_NEAR(after.y(), before.y(), 0.01);

    ui.btnZoomMax->click();
    // Both buttons are checked against the slider's own limits, so slider and view must agree at
    // each end.
    EXPECT_DOUBLE_EQ(ui.vueMedia->scale(), ui.sliderZoom->maximum() / 100.0);
    EXPECT_EQ(ui.sliderZoom->value(), ui.sliderZoom->maximum());
    ui.btnZoomMin->click();
    EXPECT_DOUBLE_EQ(ui.vueMedia->scale(), ui.sliderZoom->minimum() / 100.0);
    EXPECT_EQ(ui.sliderZoom->value(), ui.sliderZoom->minimum());

    // The view's own zoom moves the slider; another view's report does not.
    ui.vueMedia->changeZoom(1.5);
    // Here the change travels the other way, from the view to the slider. Moving the slider
    // normally zooms the view, so the next check makes sure the report doesn't come back as a
    // second zoom.
    EXPECT_EQ(ui.sliderZoom->value(), 150);
    EXPECT_DOUBLE_EQ(ui.vueMedia->scale(), 1.5) << "the report does not zoom again";
    KLView other;
    // A report from a view the window doesn't own is ignored: 3.0 would otherwise put the slider
    // at 300.
    window->viewDidZoom(&other, 3.0f);
    EXPECT_EQ(ui.sliderZoom->value(), 150);
}

TEST_F(KLSaisieMediasZoomEffectsTest, TheZoomCursorShowsWhileAltIsHeldOverTheLargeViewAndGoesOnce)
{
    ASSERT_TRUE(openOnJean(0));
    // The override cursor belongs to the whole application, so one left over from elsewhere would
    // spoil each check below.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    // Outside the view the key changes nothing.
    sendKey(QEvent::KeyPress, Qt::Key_Alt);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // No real pointer moves in this test, so the enter event is sent by hand; the view then counts
    // the mouse as inside, which the key handling requires.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(window->ui().vueMedia, &enter);
    ASSERT_TRUE(window->ui().vueMedia->mouseInside());
    // A held key repeats its press. Qt stacks override cursors and each needs its own restore, so
    // pushing one per press would leave two behind after the single release.
    for (int i = 0; i < 3; ++i)
        sendKey(QEvent::KeyPress, Qt::Key_Alt);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), QPoint(10, 10));
    sendKey(QEvent::KeyRelease, Qt::Key_Alt);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr)
        << "one release restores the cursor after repeated presses";

    // Closing the window while the cursor shows restores it too.
    sendKey(QEvent::KeyPress, Qt::Key_Control);
    // Control brings up the cursor just as Alt does. No release follows, so closing the window is
    // the only thing that can restore it.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    window->close();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(KLMediaEffectsFilters, EachEffectOnAddsItsFilterAndBrightnessAndContrastShareOne)
{
    struct Case {
        bool sepia, sharpen, brightness, contrast;
        QList<Filter> expected;
    };
    // Fills in the values even for effects that are off, so a value used without looking at its
    // switch would show up as an extra filter or parameter.
    const auto settingsOf = [](const Case &c) {
        KLImageEffects::Settings settings;
        settings.sepia = c.sepia;
        settings.sepiaIntensity = 0.7;
        settings.sharpen = c.sharpen;
        settings.sharpness = 0.4;
        settings.brightness = c.brightness;
        settings.brightnessValue = 0.25;
        settings.contrast = c.contrast;
        settings.contrastValue = 1.5;
        return settings;
    };
    const Filter sepia { QStringLiteral("sepia"), { { QStringLiteral("intensity"), 0.7 } } };
    const Filter sharpen { QStringLiteral("sharpenLuminance"), { { QStringLiteral("sharpness"), 0.4 } } };
    // The order of the filters matters in the comparison: sepia, sharpening, then colour controls.
    // With all four effects on there are three filters, the last holding both brightness and
    // contrast; with only one of these two on, it holds that parameter alone.
    const Case cases[] = {
        { false, false, false, false, {} },
        { false, false, true, false,
            { { QStringLiteral("colorControls"), { { QStringLiteral("brightness"), 0.25 } } } } },
        { false, false, false, true,
            { { QStringLiteral("colorControls"), { { QStringLiteral("contrast"), 1.5 } } } } },
        { true, true, true, true,
            { sepia, sharpen,
                { QStringLiteral("colorControls"),
                    { { QStringLiteral("brightness"), 0.25 }, { QStringLiteral("contrast"), 1.5 } } } } },
        { true, false, false, false, { sepia } },
        { false, true, false, false, { sharpen } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLMediaEffectsWindow::filtersFor(settingsOf(c)), c.expected)
            << c.sepia << c.sharpen << c.brightness << c.contrast;
}

TEST_F(KLSaisieMediasZoomEffectsTest, TheEffectsWindowPreviewsThePackageCopyWithoutChangingIt)
{
    ASSERT_TRUE(openOnJean(0));
    // The original file is gone: the package copy is what is read.
    ASSERT_TRUE(QFile::remove(root.filePath(QStringLiteral("portrait.png"))));
    const QString packageFile = window->model().currentMedia()->filePathInPackage();
    // The bytes before any effect, compared at the end of the test. A failed read gives an empty
    // array, which the final comparison with the real file would expose.
    const QByteArray stored = [&] {
        QFile file(packageFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    window->ui().btnEffets->click();
    KLMediaEffectsWindow *effects = window->windowEffects();
    ASSERT_TRUE(effects);
    EXPECT_TRUE(effects->isVisible());
    EXPECT_TRUE(effects->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(effects->original().size(), QSize(1600, 1200));
    EXPECT_TRUE(effects->contentFilters().isEmpty());
    for (QSlider *slider : { effects->sliderSepia(), effects->sliderNettete(), effects->sliderBrightness(),
             effects->sliderContrast() })
        EXPECT_FALSE(slider->isEnabled()) << "a slider is off with its check box";

    // A disabled slider refuses the user's input but still takes a value from code, so the
    // brightness is in place before its box is ticked.
    effects->sliderBrightness()->setValue(30);
    effects->cbBrightness()->click();
    ASSERT_EQ(effects->contentFilters().size(), 1) << "brightness alone is one colour filter";
    EXPECT_EQ(
        effects->contentFilters().first().parameters.keys(), QStringList { QStringLiteral("brightness") });
    EXPECT_TRUE(effects->sliderBrightness()->isEnabled());
    EXPECT_FALSE(effects->sliderContrast()->isEnabled());
    // The original is scaled to the preview's size first; images of different sizes are never
    // equal, and the check would then say nothing about the effect.
    EXPECT_NE(effects->preview(), effects->original().scaled(effects->preview().size()));

    effects->cbBrightness()->click();
    // Moving a slider whose box is off must not bring in its filter.
    effects->sliderSepia()->setValue(40);
    EXPECT_TRUE(effects->contentFilters().isEmpty()) << "all off: no filter";

    effects->cbContrast()->click();
    // Set away from its starting value so that the check after closing can tell a kept slider from
    // a reset one.
    effects->sliderContrast()->setValue(150);
    effects->closeButton()->click();
    EXPECT_FALSE(effects->isVisible());
    EXPECT_FALSE(effects->cbContrast()->isChecked()) << "closing turns the effects off";
    EXPECT_EQ(effects->sliderContrast()->value(), 150) << "and keeps the sliders";
    QFile file(packageFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored) << "the file is never written";
}

TEST_F(KLSaisieMediasZoomEffectsTest, DoubleClicksOpenOrPreviewAndTheMenuExtractsACopy)
{
    ASSERT_TRUE(openOnJean(0));
    const int video = rowOf(QStringLiteral(".mp4"));
    const int pdf = rowOf(QStringLiteral(".pdf"));
    ASSERT_GE(video, 0);
    ASSERT_GE(pdf, 0);
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();

    // A video opens in its application, from the package.
    window->editMedia(video);
    // The list of opened files grows through the whole test: one after the video, still one after
    // the PDF, two after the large view.
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    // The path handed over is compared in canonical form, with symbolic links resolved, so a link
    // in the temporary folder's path makes no difference.
    EXPECT_EQ(desktop.openedUrls.first().toLocalFile(),
        QFileInfo(window->model().items().at(video).path()).canonicalFilePath());
    EXPECT_FALSE(panel->isVisible());

    // A PDF counts as a picture: it is previewed.
    window->editMedia(pdf);
    EXPECT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->shownPath(), window->model().items().at(pdf).path());
    window->editMedia(pdf);
    EXPECT_FALSE(panel->isVisible()) << "a second double click closes the preview";

    // The large view's double click opens even a picture.
    window->selectMediaAtIndex(rowOf(QStringLiteral("portrait.png")));
    // The same picture would be previewed from its thumbnail, but the large view hands it to the
    // desktop, which makes the second opened file.
    window->didDoubleClickInView(window->ui().vueMedia);
    ASSERT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_TRUE(desktop.openedUrls.last().toLocalFile().endsWith(QLatin1String("portrait.png")));
    KLView other;
    // A double click reported by a foreign view opens nothing, so the count stays at two.
    window->didDoubleClickInView(&other);
    EXPECT_EQ(desktop.openedUrls.size(), 2);

    // Extraction: the save panel's choice gets a copy.
    const QString copy = root.filePath(QStringLiteral("copie.png"));
    // The answer has to be ready before the action runs, because the action itself asks the
    // chooser for the destination.
    chooser.answer(copy);
    ASSERT_TRUE(window->respondsToMediaAction(KLMediaActions::extract1media));
    window->performMediaAction(
        KLMediaActions::extract1media, window->model().currentMedia()->filePathInPackage());
    // The copy may appear only after the action has returned, so its presence is awaited. Its size
    // is then read back to show that it holds the full picture.
    ASSERT_TRUE(klWaitFor([&] { return QFile::exists(copy); }, kWaitMs));
    EXPECT_EQ(QImage(copy).size(), QSize(1600, 1200));
    EXPECT_EQ(chooser.requests.size(), 1);
    expectNoUnderDevelopmentNotice();
}

} // namespace
