// Pictures of the owner's media window of a person with four media: two
// pictures, a PDF document and a media whose file has gone, shown on the
// first picture with its date and comment, then on the missing one, and
// its effects window over the first picture with sepia and brightness on.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Medias/Fenetres/KLMediaEffectsWindow.h"
#include "Medias/Fenetres/KLSaisieMediasWinController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QSlider>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Paints a vertical gradient with a white circle in its middle and saves it. The path is returned
// so that the call can stand directly in a list of paths.
QString paintedPicture(const QString &path, QColor top, QColor bottom)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    // Both ends have x = 0, so the colour changes from top to bottom only.
    QLinearGradient gradient(0, 0, 0, 480);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    // The box runs from 220 to 420 and from 140 to 340, which puts the centre at (320, 240), the
    // middle of the 640 by 480 image.
    painter.drawEllipse(QRect(220, 140, 200, 200));
    painter.end();
    // EXPECT, since a gtest ASSERT returns without a value and can't be used in a function that
    // returns a string.
    EXPECT_TRUE(image.save(path));
    return path;
}

// Writes a one-page PDF through a painter and hands its path back, like paintedPicture.
QString pdfDocument(const QString &path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
    // The sizes come from the writer because its units follow its resolution, not screen pixels;
    // the text is centred in the top quarter of the page.
    painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter,
        QStringLiteral("Acte de naissance"));
    // Ending the painter finishes the document, so the file is complete when the path is returned.
    painter.end();
    return path;
}

// Three pictures are made per language from one set of media. The media are attached once, before
// the loop, and the loop changes only what the window selects and shows.
TEST_F(KLScreens, SaisieMediasWindow)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    const qint64 jean = klNewPerson(document, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const QString files = root.filePath(QStringLiteral("files"));
    ASSERT_TRUE(QDir().mkpath(files));
    // The first three files are written while this list is built. The fourth is only a name:
    // nothing creates it, and that is what makes it the missing media.
    const QStringList paths {
        paintedPicture(files + QStringLiteral("/mariage.png"), QColor(70, 110, 170), QColor(230, 200, 150)),
        paintedPicture(files + QStringLiteral("/maison.png"), QColor(60, 130, 60), QColor(200, 220, 120)),
        pdfDocument(files + QStringLiteral("/acte.pdf")),
        files + QStringLiteral("/disparue.jpg"),
    };
    // 0 means that no media has been attached yet, so the test in the loop keeps the code of the
    // first path and ignores the later ones.
    qint64 first = 0;
    for (const QString &path : paths) {
        const qint64 media = klAttachMedia(document, jean, path);
        if (!first)
            first = media;
    }
    // The date and the comment go to the first media, the one pictured first below.
    KLMedia shown(first, &document);
    ASSERT_TRUE(shown.setBDateSave(QStringLiteral("1908")).ok());
    ASSERT_TRUE(shown.note().setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Mariage à Lyon"))).ok());
    klEndTurn();

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLSaisieMediasWinController window(&document, { KLMediaOwner::Kind::Individu, jean }, 0);
        window.window()->show();
        ASSERT_TRUE(klWaitFor(
            [&] { return window.window()->windowHandle() && window.window()->windowHandle()->isExposed(); }));
        klEndTurn();
        writeScreen(window.window(), screensFolder(language), QStringLiteral("saisie-medias"));
        // The media whose file has gone, the PDF's thumbnail beside it.
        for (qint64 i = 0; i < window.model().items().size(); ++i) {
            // Selects one media after another and stops on the first whose file is absent, leaving
            // it selected for the picture. With the paths above, in their order, indexes 0 to 2
            // are passed over and 3 is kept. The search spares the test from relying on that
            // order.
            window.selectMediaAtIndex(i);
            if (!window.model().currentMedia()->mediaExists())
                break;
        }
        klEndTurn();
        writeScreen(window.window(), screensFolder(language), QStringLiteral("saisie-medias-manquant"));
        // The effects window over the first picture, sepia and brightness on.
        window.selectMediaAtIndex(0);
        // The first picture is selected again before this call, because the loop above left the
        // missing media current and the effects need a picture to work on.
        window.openEffectsWindow();
        KLMediaEffectsWindow *effects = window.windowEffects();
        ASSERT_TRUE(effects);
        // Values go in before the boxes are checked, so each effect is switched on with its final
        // strength: 80 for sepia, 15 for brightness.
        effects->sliderSepia()->setValue(80);
        effects->cbSepia()->setChecked(true);
        effects->sliderBrightness()->setValue(15);
        effects->cbBrightness()->setChecked(true);
        ASSERT_TRUE(
            klWaitFor([&] { return effects->windowHandle() && effects->windowHandle()->isExposed(); }));
        klEndTurn();
        // The effects window is grabbed by itself; the media window behind it is not in this
        // picture.
        writeScreen(effects, screensFolder(language), QStringLiteral("saisie-medias-effets"));
        window.close();
    }
}

} // namespace
