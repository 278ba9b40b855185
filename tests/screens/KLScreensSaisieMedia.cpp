// A picture of the media edit window on a scanned certificate whose file
// has moved away: the missing-file strip shows under the picture.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Medias/Fenetres/KLSaisieMediaModalWinController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// A sheet of old paper with a few lines of writing.
QImage certificate()
{
    // A new QImage has undefined pixels, so the gradient must cover the whole sheet before
    // anything is written on it.
    QImage image(1200, 900, QImage::Format_RGB32);
    QLinearGradient paper(0, 0, 1200, 900);
    paper.setColorAt(0, QColor(238, 226, 196));
    paper.setColorAt(1, QColor(214, 196, 158));
    QPainter painter(&image);
    painter.fillRect(image.rect(), paper);
    painter.setPen(QPen(QColor(70, 50, 30), 3));
    QFont font(QStringLiteral("DejaVu Serif"), 40);
    font.setItalic(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 80, 1200, 100), Qt::AlignHCenter, QStringLiteral("Acte de mariage"));
    painter.setFont(QFont(QStringLiteral("DejaVu Serif"), 22));
    const QStringList lines { QStringLiteral("L'an mil neuf cent un, le douze mars,"),
        QStringLiteral("par-devant nous, officier de l'état civil de Lyon,"),
        QStringLiteral("ont comparu Jean Morel, menuisier,"),
        QStringLiteral("et Anne Berthier, couturière...") };
    // The point given to drawText is the start of the baseline, not the top of the text: the four
    // lines stand at y = 300, 380, 460 and 540, below the title's box, which ends at 180.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(140, 300 + i * 80), lines.at(i));
    return image;
}

// The order of steps makes the case: the scan exists while the media is saved, and is removed
// before a window opens. Without the removal the window would find the original file and have no
// reason to show its strip.
TEST_F(KLScreens, SaisieMedia)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    const QString folder = root.filePath(QStringLiteral("Archives/Lyon"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString scan = folder + QStringLiteral("/Mariage Morel-Berthier 1901.png");
    // A real PNG has to be on disk here, since saving the media below takes the file at this path.
    ASSERT_TRUE(certificate().save(scan, "PNG"));
    KLMedia media(&document);
    media.setOriginalFilePath(scan);
    media.setDateGed(QStringLiteral("12 MAR 1901"));
    // Saved first, so that the note is attached to a stored media and codeID() can be used in the
    // loop.
    ASSERT_TRUE(klShown(media.saveMedia()));
    ASSERT_TRUE(media.note()
                    .setBindAtStrNoteSave(KLAttributedString(
                        QStringLiteral("Archives municipales de Lyon, registre des mariages, acte n° 214.")))
                    .ok());
    // The file has moved since: its package copy stays.
    ASSERT_TRUE(QFile::remove(scan));

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // A new KLMedia is made from the code on each pass, so the window works on its own object
        // and not on the one filled above.
        KLSaisieMediaModalWinController edit(&document, KLMedia(media.codeID(), &document), nullptr);
        edit.window()->resize(820, 720);
        edit.window()->show();
        ASSERT_TRUE(klWaitFor(
            [&] { return edit.window()->windowHandle() && edit.window()->windowHandle()->isExposed(); }));
        // Checked before the picture is written: a window without its strip fails here instead of
        // leaving a misleading picture.
        ASSERT_TRUE(edit.vueBandelette()->isVisible()) << "the strip shows";
        // Lets pending layout and paint events run after the window is exposed; writeScreen does
        // so once more before it grabs.
        QCoreApplication::processEvents();
        writeScreen(edit.window(), screensFolder(language), QStringLiteral("saisie-media"));
        edit.close();
    }
}

} // namespace
