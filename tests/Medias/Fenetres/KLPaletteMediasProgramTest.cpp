// The media palette reached in the program as the executable wires it: the
// document's show-palette command puts it in a column of the main window
// with the file's media and its search focused, and its edit button opens
// the media edit window. Only the file chooser and the answers to alerts
// are scripted.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Database/Objets DB/KLMedia.h"
#include "Medias/Fenetres/KLPaletteMediasController.h"
#include "Medias/Fenetres/KLSaisieMediaModalWinController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

namespace
{

class KLPaletteMediasProgramTest : public KLMediasProgramFixture
{
protected:
    // A family file with two pictures; saved and closed.
    QString familyWithMedia()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("Medias")));
        MyDocument &file = familyDocument();
        for (const char *name : { "portrait.png", "village.png" })
            ids << klSavedMedia(file, klPicture(root.filePath(QString::fromLatin1(name)))).codeID();
        return savedAndClosed(file);
    }
    KLPaletteMediasController *mediasPalette() const
    {
        KLDocumentWindow *window = document ? document->documentWindow() : nullptr;
        return window ? dynamic_cast<KLPaletteMediasController *>(
                   window->paletteWithName(QStringLiteral("KLLOC_PALETTE_MEDIAS")))
                      : nullptr;
    }
    static KLSaisieMediaModalWinController *editWindow()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *edit = qobject_cast<KLSaisieMediaModalWinController *>(controller))
                return edit;
        return nullptr;
    }

    QList<qint64> ids;
};

TEST_F(KLPaletteMediasProgramTest, TheShowCommandPutsThePaletteInItsColumnAndEditOpensTheMediaWindow)
{
    KLWindow *main = startOn(familyWithMedia());
    ASSERT_TRUE(main);
    document->showPaletteMedias();
    KLPaletteMediasController *palette = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            palette = mediasPalette();
            return palette && palette->isPaletteVisible() && palette->arrayCodesMedias().size() == 2;
        },
        kWaitMs));
    EXPECT_TRUE(palette->palette()->isVisible());
    EXPECT_EQ(palette->palette()->window(), main) << "in a column of the main window";
    // The focus comes after the palette shows.
    EXPECT_TRUE(klWaitFor([&] { return palette->textFieldRecherche()->hasFocus(); }, kWaitMs));

    palette->tableViewMedias()->selectRow(1);
    ASSERT_TRUE(palette->btnEdit()->isEnabled());
    palette->btnEdit()->click();
    KLSaisieMediaModalWinController *edit = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            edit = editWindow();
            return edit && edit->window()->isVisible();
        },
        kWaitMs));
    ASSERT_TRUE(palette->modalWindowController());
    // A second edit brings the same window forward.
    palette->tableViewMedias()->selectRow(0);
    palette->editMedia();
    EXPECT_EQ(editWindow(), edit);
    palette->didEditMediaWithChange(false);
    EXPECT_FALSE(palette->modalWindowController());
    expectNoUnderDevelopmentNotice();
}

} // namespace
