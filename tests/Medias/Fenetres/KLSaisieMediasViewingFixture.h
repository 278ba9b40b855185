#pragma once

// The owner's media window of a person with a picture, a PDF and a video,
// opened in the program as the executable wires it: the application
// controller opens and copies files, the desktop services and the file
// chooser are scripted.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "Medias/Fenetres/KLSaisieMediasWinController.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"

#include <QTest>

class KLSaisieMediasViewingFixture : public KLMediasProgramFixture
{
protected:
    void TearDown() override
    {
        if (KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel())
            panel->closePanel();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLMediasProgramFixture::TearDown();
    }

    // Jean with "portrait.png" (1,600 x 1,200), "acte.pdf" and "film.mp4",
    // in that order; the window opens on the media at `index`.
    KLSaisieMediasWinController *openOnJean(qint64 index = 0)
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Medias")));
        MyDocument &family = familyDocument();
        jean = klNewPerson(family, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        klAttachMedia(
            family, jean, klPicture(root.filePath(QStringLiteral("portrait.png")), QSize(1600, 1200)));
        writeFile(root.filePath(QStringLiteral("acte.pdf")), QByteArray(1500, 'x'));
        klAttachMedia(family, jean, root.filePath(QStringLiteral("acte.pdf")));
        writeFile(root.filePath(QStringLiteral("film.mp4")), QByteArray(2000, 'v'));
        klAttachMedia(family, jean, root.filePath(QStringLiteral("film.mp4")));
        if (!startOn(savedAndClosed(family)))
            return nullptr;
        window = std::make_unique<KLSaisieMediasWinController>(
            document, KLMediaOwner { KLMediaOwner::Kind::Individu, jean }, index);
        window->window()->resize(1000, 760);
        window->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        return window.get();
    }

    // The row of the media whose file name ends so.
    int rowOf(const QString &suffix) const
    {
        const QList<KLImageObjectItem> &items = window->model().items();
        for (int row = 0; row < items.size(); ++row)
            if (items.at(row).path().endsWith(suffix))
                return row;
        return -1;
    }

    qint64 jean = 0;
    std::unique_ptr<KLSaisieMediasWinController> window;
};
