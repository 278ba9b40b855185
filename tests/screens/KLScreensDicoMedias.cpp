// Pictures of the media dictionary on a few pictures and files used by a
// person, an event and a place: the grid, and the list with a media's uses.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLDicoMediasWindowController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// A picture in the media's package folder: a gradient with a disc.
void putPicture(MyDocument &document, qint64 id, const QString &name, QColor colour)
{
    // The folder is derived from the package and the media id, so a file is found only if it is
    // stored under the id of its row in Medias.
    const QString folder = KLMediaFiles::folderPath(document.packagePath(), id);
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 240);
    gradient.setColorAt(0, colour.lighter(160));
    gradient.setColorAt(1, colour);
    // A new QImage holds undefined pixels, so the gradient must cover the whole rectangle before
    // the disc is drawn.
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(colour.darker(150));
    // The centre of a 320 by 240 image is (160, 120); with a radius of 60 the disc spans x from
    // 100 to 220 and y from 60 to 180.
    painter.drawEllipse(QPoint(160, 120), 60, 60);
    // The painter must let go of the image before it is saved.
    painter.end();
    ASSERT_TRUE(image.save(folder + QLatin1Char('/') + name));
}

TEST_F(KLScreens, DicoMedias)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Media 12 has three links: to person 100, event 300 and place 600. Media 10 has one, to the
    // person, while 11 and 13 have none, so used and unused media appear together.
    seed(QStringLiteral(
        "INSERT INTO Medias (CodeID, FileName, FileNameUCD, FilePath, DateGed, DateTri, Private) VALUES "
        "(10, 'mariage.png', 'MARIAGE.PNG', '/photos/mariage.png', '1921', 2422325, 0), "
        "(11, 'maison.png', 'MAISON.PNG', '/photos/maison.png', '', 0, 1), "
        "(12, 'portrait.png', 'PORTRAIT.PNG', '/photos/portrait.png', '1935', 2427439, 0), "
        "(13, 'acte.pdf', 'ACTE.PDF', '/docs/acte.pdf', '1890', 2411004, 0);"
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (50, 'Durand', 'DURAND', 'DURAND');"
        "INSERT INTO Individus (CodeID, CodeNom, NomTri, Prenoms) VALUES (100, 50, 'DURAND', 'Jean');"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (300, 100, 1);"
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (600, 'Paray-le-Monial', 'PARAY-LE-MONIAL');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES "
        "(700, 12, 100), (701, 12, 300), (702, 12, 600), (703, 10, 100);"));
    // The names repeat the FileName values of rows 10, 11 and 12. Row 13, a PDF, gets no file in
    // the package.
    putPicture(document, 10, QStringLiteral("mariage.png"), QColor(70, 110, 170));
    putPicture(document, 11, QStringLiteral("maison.png"), QColor(150, 110, 60));
    putPicture(document, 12, QStringLiteral("portrait.png"), QColor(120, 60, 90));
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLDicoMediasWindowController dico(&document);
        dico.window()->show();
        ASSERT_TRUE(klWaitFor(
            [&] { return dico.window()->windowHandle() && dico.window()->windowHandle()->isExposed(); }));
        // Media 12 is chosen because its three uses cover each kind of owner in the seed. It is
        // selected in the grid and not again after the switch to the list.
        dico.selectMediaWithId(12);
        // Lets pending work of the event loop finish before the picture, here and after the
        // switch.
        klEndTurn();
        writeScreen(dico.window(), screensFolder(language), QStringLiteral("dico-medias-grille"));
        dico.switchButtonGrille(1);
        klEndTurn();
        writeScreen(dico.window(), screensFolder(language), QStringLiteral("dico-medias-liste"));
        dico.close();
    }
}

} // namespace
