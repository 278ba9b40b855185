// The media dictionary reached in the program as the executable wires it:
// the toolbar's Dictionaries pop-up opens it on the file's media, closing
// only hides it, and the document's command with a media shows that media.
#include "Medias/Fenetres/KLMediasProgramFixture.h"

#include "Database/Objets DB/KLMedia.h"
#include "Dictionnaires/Fenetres/KLDictionaryProgramSupport.h"
#include "Medias/Fenetres/KLDicoMediasWindowController.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace
{

class KLDicoMediasProgramTest : public KLMediasProgramFixture
{
protected:
    // Two media, each with its package copy. Saved and closed.
    QString family()
    {
        EXPECT_TRUE(createFamilyDocument(QStringLiteral("DicoMedias")));
        MyDocument &file = familyDocument();
        for (const char *name : { "portrait.png", "acte.pdf" }) {
            const QString path = root.filePath(QLatin1String(name));
            writeFile(path, "bytes");
            KLMedia media(&file);
            media.setOriginalFilePath(path);
            EXPECT_TRUE(media.saveMedia().ok());
            (portrait ? acte : portrait) = media.codeID();
        }
        return savedAndClosed(file);
    }
    KLDicoMediasWindowController *shownDictionary() const
    {
        KLDicoMediasWindowController *dico = nullptr;
        klWaitFor(
            [&] {
                dico = dynamic_cast<KLDicoMediasWindowController *>(document->dicoMediasWinController());
                return dico && dico->window() && dico->window()->isVisible()
                    && dico->arrayMedias().size() == 2;
            },
            kWaitMs);
        return dico;
    }

    qint64 portrait = 0;
    qint64 acte = 0;
};

TEST_F(KLDicoMediasProgramTest, TheDictionariesPopUpOpensTheMediaDictionary)
{
    KLWindow *mainWindow = startOn(family());
    ASSERT_TRUE(mainWindow);
    klChooseDictionary(mainWindow, "dicoMedias");
    KLDicoMediasWindowController *dico = shownDictionary();
    ASSERT_TRUE(dico) << "the command opens the media dictionary";
    EXPECT_TRUE(dico->window()->windowTitle().contains(document->displayName()));
    EXPECT_EQ(dico->mediaPaths().size(), 2);

    // Closed, it only hides; the command with a media shows the same window
    // on that media, its search cleared.
    dico->searchField()->setText(QStringLiteral("portrait"));
    dico->window()->close();
    klEndTurn();
    ASSERT_FALSE(dico->window()->isVisible());
    document->dicoMediasWithSelectedMedia(acte);
    klEndTurn();
    EXPECT_EQ(document->dicoMediasWinController(), dico);
    EXPECT_TRUE(dico->window()->isVisible());
    EXPECT_TRUE(dico->searchField()->text().isEmpty());
    ASSERT_TRUE(dico->leMedia());
    EXPECT_EQ(dico->leMedia()->codeID(), acte);
    expectNoUnderDevelopmentNotice();
}

} // namespace
