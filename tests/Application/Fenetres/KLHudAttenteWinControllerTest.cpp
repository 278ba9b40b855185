/*
 * Checks the waiting overlay at two levels: the controller that owns the panel, its label and its
 * wheel, and the progress object that creates such an overlay in begin and drops it in end. The
 * controller tests read geometry, opacity and painted pixels, and wait for fades by running
 * events. The progress tests also report from a worker thread while the main thread keeps handling
 * events, and go through the factory that hands out progress objects.
 */
#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLHudProgress.h"
#include "Application/Fenetres/KLHudSpinner.h"
#include "Outils/Plateforme/KLProgressFactory.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QThread>

#include <memory>

namespace
{

// A frame in the panel's coordinates, origin at the bottom left.
QRect fromBottomLeft(const QWidget *child, int panelHeight)
{
    const QRect g = child->geometry();
    // Qt measures y downwards from the top, so it is flipped. In a panel 200 high, a child 90 high
    // at y 65 gives 200 - 65 - 90 = 45.
    return QRect(g.x(), panelHeight - g.y() - g.height(), g.width(), g.height());
}

TEST(KLHudAttenteWinController, NewOverlayIsInvisibleAndCentred)
{
    KLHudAttenteWinController hud;
    QWidget *window = hud.window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowOpacity(), 0.0);
    EXPECT_EQ(window->size(), QSize(220, 150));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Spinning HUD"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(
        window->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_TRUE(hud.labelAttente()->text().isEmpty());
    EXPECT_FALSE(hud.isSpinning());
}

TEST(KLHudAttenteWinController, LayoutFollowsTheSize)
{
    KLHudAttenteWinController hud(300, 200);
    // The wheel is centred across the width: (300 - 90) / 2 = 105.
    EXPECT_EQ(fromBottomLeft(hud.spinControl(), 200), QRect(105, 45, 90, 90));
    // The label keeps a margin of 20 on both sides, so its width is 300 - 2 * 20 = 260.
    EXPECT_EQ(fromBottomLeft(hud.labelAttente(), 200), QRect(20, 15, 260, 17));
    // The frame is given with its origin at the bottom left: y 5 and height 30 place the label at
    // 200 - 5 - 30 = 165 in Qt's coordinates.
    hud.changeLabelAttenteFrame(QRect(10, 5, 100, 30));
    EXPECT_EQ(fromBottomLeft(hud.labelAttente(), 200), QRect(10, 5, 100, 30));
    EXPECT_EQ(hud.labelAttente()->alignment(), Qt::AlignCenter);

    // Made from user information alone, the overlay keeps the default size of 220 by 150.
    KLHudAttenteWinController withInfo(QVariantMap { { QStringLiteral("path"), QStringLiteral("/a.kmw") } });
    EXPECT_EQ(withInfo.userInfo().value(QStringLiteral("path")), QStringLiteral("/a.kmw"));
    EXPECT_EQ(withInfo.window()->size(), QSize(220, 150));
}

TEST(KLHudAttenteWinController, ShowsLabelsSpinsAndHides)
{
    KLHudAttenteWinController hud;
    hud.changeLabel(QStringLiteral("Ouverture de Famille…"));
    hud.showHudWithoutAnimation();
    EXPECT_TRUE(hud.window()->isVisible());
    EXPECT_EQ(hud.window()->windowOpacity(), 1.0);
    EXPECT_EQ(hud.labelAttente()->text(), QStringLiteral("Ouverture de Famille…"));
    EXPECT_TRUE(hud.isSpinning());

    // The wheel turns while events go through.
    const double start = hud.spinControl()->value();
    EXPECT_TRUE(klWaitFor([&] { return hud.spinControl()->value() != start; }));

    // The panel is dark and translucent, its corners clear.
    const QImage image = hud.window()->grab().toImage();
    // Sampled at mid-width and 5 pixels below the top, away from the cleared corners and above the
    // wheel and the label, so only the background is measured.
    const QColor middleTop = image.pixelColor(image.width() / 2, 5);
    EXPECT_LT(middleTop.red(), 10);
    EXPECT_NEAR(middleTop.alpha(), 166, 3);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);

    hud.hideHudWithoutAnimation();
    EXPECT_FALSE(hud.window()->isVisible());
    EXPECT_EQ(hud.window()->windowOpacity(), 0.0);
    EXPECT_TRUE(hud.isSpinning()); // until closed

    // Closing releases the window, so hud.window() is null from here on and must not be
    // dereferenced.
    hud.close();
    EXPECT_EQ(hud.window(), nullptr);
    EXPECT_FALSE(hud.isSpinning());
    hud.showHud(); // harmless once closed
    hud.changeLabel(QStringLiteral("x"));
}

TEST(KLHudAttenteWinController, FadesEndWithTheirNames)
{
    KLHudAttenteWinController hud;
    QStringList ended;
    QObject::connect(
        &hud, &KLHudAttenteWinController::animationDidStop, [&](const QString &name) { ended << name; });
    hud.showHud();
    // Visible as soon as the fade starts. Full opacity is checked only after the end of the fade
    // has been signalled.
    EXPECT_TRUE(hud.window()->isVisible());
    ASSERT_TRUE(klWaitFor([&] { return !ended.isEmpty(); }));
    EXPECT_EQ(ended, QStringList { QStringLiteral("KLHudAttenteDidShow") });
    EXPECT_EQ(hud.window()->windowOpacity(), 1.0);

    hud.hideHud();
    ASSERT_TRUE(klWaitFor([&] { return ended.size() == 2; }));
    EXPECT_EQ(ended.last(), QStringLiteral("KLHudAttenteDidHide"));
    EXPECT_FALSE(hud.window()->isVisible());
}

TEST(KLHudProgress, ReportShowsLabelsAndHidesTheOverlay)
{
    KLHudProgress progress(300, 200);
    // No overlay exists before begin, nor after end, so callers have to test the pointer outside
    // that span.
    EXPECT_EQ(progress.overlay(), nullptr);
    progress.begin(QStringLiteral("Mise à jour du fichier"));
    ASSERT_NE(progress.overlay(), nullptr);
    EXPECT_TRUE(progress.overlay()->window()->isVisible());
    EXPECT_EQ(progress.overlay()->window()->size(), QSize(300, 200));
    EXPECT_EQ(progress.overlay()->labelAttente()->text(), QStringLiteral("Mise à jour du fichier"));
    progress.setLabel(QStringLiteral("Étape 2"));
    EXPECT_EQ(progress.overlay()->labelAttente()->text(), QStringLiteral("Étape 2"));
    progress.end();
    EXPECT_EQ(progress.overlay(), nullptr);
}

TEST(KLHudProgress, WorkOnAWorkerThreadReachesTheOverlay)
{
    KLHudProgress progress;
    // Holds the worker between begin and end. Without it, the overlay could come and go before the
    // main thread had looked at it. It is atomic because both threads read and write it.
    std::atomic<int> stage { 0 };
    std::unique_ptr<QThread> worker(QThread::create([&] {
        progress.begin(QStringLiteral("Import GEDCOM"));
        stage = 1;
        while (stage != 2)
            QThread::msleep(5);
        progress.setLabel(QStringLiteral("Import GEDCOM 50%"));
        progress.end();
        stage = 3;
    }));
    worker->start();
    // The wait runs the main thread's events, which the overlay needs: widgets may only be used on
    // that thread, while begin is called on the worker.
    ASSERT_TRUE(klWaitFor([&] { return progress.overlay() && progress.overlay()->window()->isVisible(); }));
    EXPECT_EQ(progress.overlay()->labelAttente()->text(), QStringLiteral("Import GEDCOM"));
    stage = 2;
    // Waits for both conditions, so the test does not assume whether end returns before or after
    // the overlay has gone.
    ASSERT_TRUE(klWaitFor([&] { return stage == 3 && !progress.overlay(); }));
    // Stage 3 is set just before the thread's function returns, so the thread may still be
    // running, and destroying a running QThread aborts the program.
    worker->wait();
}

TEST(KLHudProgress, FactoryGivesOverlaysOnlyWhenInstalled)
{
    EXPECT_EQ(dynamic_cast<KLHudProgress *>(KLProgressFactory::makeWaitingProgress().get()), nullptr);
    KLHudProgressFactory factory;
    KLProgressFactory::setCurrent(&factory);
    auto progress = KLProgressFactory::makeWaitingProgress(250, 120);
    // The factory is a local object registered by its address, so it is withdrawn before it goes
    // out of scope. The progress already made keeps working without it.
    KLProgressFactory::setCurrent(nullptr);
    auto *hud = dynamic_cast<KLHudProgress *>(progress.get());
    ASSERT_NE(hud, nullptr);
    progress->begin(QStringLiteral("Sauvegarde"));
    EXPECT_EQ(hud->overlay()->window()->size(), QSize(250, 120));
    progress->end();
}

} // namespace
