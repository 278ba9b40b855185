// The owner's media window reached in the program as the executable wires
// it: a double click on the picture of the family core's media strip opens
// the window of the centre person's media, whose media menu offers to locate a missing
// file, and whose thumbnails preview their pictures. Only the file chooser
// and the answers to alerts are scripted.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace
{

class KLSaisieMediasProgramTest : public KLMediasProgramFixture
{
protected:
    // A family file whose person Jean has a picture and a media whose file
    // never was there; saved and closed.
    QString familyWithMedia()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Medias")));
        MyDocument &document = familyDocument();
        jean = klNewPerson(document, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString picture = root.filePath(QStringLiteral("portrait.png"));
        EXPECT_TRUE(image.save(picture));
        for (const QString &path : { picture, root.filePath(QStringLiteral("disparu.jpg")) }) {
            KLMedia media(&document);
            media.setOriginalFilePath(path);
            EXPECT_TRUE(klShown(media.saveMedia()));
            EXPECT_TRUE(
                klShown(KLRequeteMedias(&document).addLienMediaforProprietaire(jean, media.codeID())));
        }
        return savedAndClosed(document);
    }

    qint64 jean = 0;
};

TEST_F(KLSaisieMediasProgramTest, ADoubleClickOnTheFamilyCoresMediaStripOpensTheCentrePersonsMedia)
{
    KLWindow *main = startOn(familyWithMedia());
    ASSERT_TRUE(main);
    document->navigation()->loadPCWithCodeID(jean, false);
    klEndTurn();
    auto *host = main->findChild<QWidget *>(QStringLiteral("pcMediaViewer"));
    ASSERT_TRUE(host);
    ASSERT_TRUE(klWaitFor([&] { return host->isVisible() && host->width() > 0; }, kWaitMs));
    ASSERT_EQ(document->subsystems().pcMediaCtrl->proprietaire(), jean);

    // Press and release twice through the window, as a real pointer does.
    QTest::mouseDClick(
        main->windowHandle(), Qt::LeftButton, {}, host->mapTo(main, host->rect().center()), 1000);
    KLSaisieMediasWinController *medias = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            medias = mediasWindow();
            return medias && medias->window()->isVisible();
        },
        kWaitMs));
    EXPECT_TRUE(medias->window()->windowTitle().contains(QLatin1String("Jean")))
        << qPrintable(medias->window()->windowTitle());
    EXPECT_EQ(medias->model().items().size(), 2);
    EXPECT_EQ(medias->model().strXxxOnXxx(), QStringLiteral("1/2"));
    expectNoUnderDevelopmentNotice();

    // The media whose file never came: its menu offers to locate it.
    for (qint64 i = 0; i < 2; ++i) {
        medias->selectMediaAtIndex(i);
        if (!medias->model().currentMedia()->mediaExists())
            break;
    }
    ASSERT_FALSE(medias->model().currentMedia()->mediaExists());
    QMenu *menu = medias->menuForCurrentMedia();
    ASSERT_TRUE(menu);
    const QString locate = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LOCALISATION_MEDIA"))
                               .arg(medias->model().currentMedia()->fileName());
    QStringList items;
    for (QAction *action : menu->actions())
        items << action->text();
    EXPECT_TRUE(items.contains(locate)) << qPrintable(items.join(u'|'));

    // A double click on the picture's thumbnail previews it in the
    // program's preview panel, above the owner's window.
    const qint64 picture = 1 - medias->model().currentMediaIndex();
    const QModelIndex thumbnail = medias->ui().mediasBrowser->model()->index(int(picture), 0);
    ASSERT_TRUE(thumbnail.isValid());
    const QRect cell = medias->ui().mediasBrowser->visualRect(thumbnail);
    ASSERT_FALSE(cell.isEmpty());
    QWidget *viewport = medias->ui().mediasBrowser->viewport();
    QWidget *top = medias->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, viewport->mapTo(top, cell.center()), 5000);
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(klWaitFor([&] { return panel->isVisible(); }, kWaitMs));
    EXPECT_EQ(panel->dataSource(), medias);
    EXPECT_EQ(panel->shownPath(), medias->model().items().at(picture).path());
    EXPECT_EQ(KLFauxModal::modalWindow(), nullptr);
    panel->close();
    expectNoUnderDevelopmentNotice();

    // A second double click brings the same window back.
    medias->window()->close();
    EXPECT_FALSE(medias->window()->isVisible());
    QTest::mouseDClick(
        main->windowHandle(), Qt::LeftButton, {}, host->mapTo(main, host->rect().center()), 3000);
    ASSERT_TRUE(klWaitFor([&] { return medias->window()->isVisible(); }, kWaitMs));
    EXPECT_EQ(mediasWindow(), medias);
}

} // namespace
