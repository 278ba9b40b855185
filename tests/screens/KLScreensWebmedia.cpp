// The context menu of a media, Alt held and the file present, opened over a
// small window that shows the media.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLMediaMenuBuilder.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLFakeMediaTarget.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, MediaContextMenu)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    const QString media = root.filePath(QStringLiteral("Baptême de Jeanne.jpg"));
    const QString original = root.filePath(QStringLiteral("scan-0042.jpg"));
    // The files only have to exist: their content is the word "image", which no decoder could
    // draw. That is why the window below shows the file's name on a grey label.
    writeFile(media, "image");
    writeFile(original, "image");

    KLAppControllerServices services;
    KLUserDefaults defaults(root.filePath(QStringLiteral("settings.ini")));
    // English defaults serve both turns; only the interface language changes between the pictures.
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    KLAppController controller(services, defaults);
    // Replaces the state of the keyboard, so the menu is built as if Alt were held without any key
    // being pressed.
    controller.setModifierSource([] { return Qt::KeyboardModifiers(Qt::AltModifier); });
    KLFakeMediaTarget target(KLMediaMenuTarget::Kind::MediaEntryWindow);
    target.owner = QStringLiteral("Jeanne Martin");

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);

        QWidget window;
        window.setWindowTitle(QStringLiteral("Jeanne Martin"));
        auto *layout = new QVBoxLayout(&window);
        auto *picture = new QLabel(QStringLiteral("Baptême de Jeanne.jpg"));
        picture->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        picture->setMinimumSize(420, 300);
        picture->setStyleSheet(QStringLiteral("background: #d8d8d8"));
        layout->addWidget(picture);
        window.move(40, 40);
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));

        // The menu returned is owned here. Declared after the window, it is destroyed first, so a
        // window that were its parent would not delete it a second time.
        const std::unique_ptr<QMenu> menu(KLMediaMenuBuilder::menuForMedia(
            controller, target, media, QStringLiteral("Baptême de Jeanne.jpg"), original, &window));
        // A point inside the window, so the menu overlaps the media as a right click would make
        // it.
        menu->popup(window.mapToGlobal(QPoint(60, 50)));
        ASSERT_TRUE(klWaitFor([&] { return menu->windowHandle() && menu->windowHandle()->isExposed(); }));

        // The texts (and the check that none is cut) come from the menu; the
        // picture shows the menu over its window.
        writeScreen(menu.get(), folder, QStringLiteral("media-context-menu"));
        // Both rectangles are in screen coordinates; taking away the corner of their union turns
        // them into positions on the canvas. With an unframed window at (40, 40) and the menu at
        // (100, 90), the union starts at (40, 40): the window is drawn at (0, 0) and the menu at
        // (60, 50).
        const QRect area = window.frameGeometry().united(menu->geometry());
        QPixmap canvas(area.size());
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // grab() leaves out the frame, so the position comes from geometry(), not frameGeometry();
        // the place of the frame stays white.
        painter.drawPixmap(window.geometry().topLeft() - area.topLeft(), window.grab());
        // Drawn second, to lie over the window.
        painter.drawPixmap(menu->geometry().topLeft() - area.topLeft(), menu->grab());
        // The painter must let go of the pixmap before it is saved.
        painter.end();
        // Replaces the image of the menu alone that writeScreen put under the same name, so it has
        // to come after that call.
        ASSERT_TRUE(canvas.save(folder + QStringLiteral("/media-context-menu.png")));
        menu->close();
    }
}

} // namespace
