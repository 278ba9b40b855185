// The end of a GEDCOM import in the program as it is wired: when the family
// file holds media, the import offers to look for their files in a folder,
// and the answer yes runs the locater's folder search.
#include "Application/Fenetres/KLProgramServices.h"
#include "Database/Objets DB/KLMedia.h"
#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

class KLImportGedcomLocateTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
    }
    void TearDown() override
    {
        // The window refers to the document and runs its dialogs through the services, so it goes
        // first, the services next and the family file last.
        window.reset();
        program.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    // Imports the records and waits for the window's end.
    bool import(const QByteArray &records)
    {
        const QString path = root.filePath(QStringLiteral("file.ged"));
        writeFile(path, "0 HEAD\n1 CHAR UTF-8\n1 SOUR OTHER\n" + records + "0 TRLR\n");
        window = std::make_unique<KLImportGedcomWindow>(familyDocument(), path);
        window->open([this](int r) { response = r; });
        // The launch button does nothing until the preparation has ended. A file found invalid
        // ends it too, and then the click has no effect and the wait below runs out and gives
        // false.
        if (!klWaitFor(
                [this] { return window->state().state() != KLImportGedcomWindowState::State::Preparing; }))
            return false;
        window->launchButton()->click();
        return klWaitFor([this] { return response.has_value(); }, 30000);
    }
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const KLAlertRequest &request : alerts.requests)
            texts << request.informativeText;
        return texts;
    }

    KLScriptedFileChooser chooser;
    std::unique_ptr<KLProgramServices> program;
    std::unique_ptr<KLImportGedcomWindow> window;
    std::optional<int> response;
};

// One person with one media whose file is named but not written beside the GEDCOM file.
const QByteArray kWithMedia = "0 @I1@ INDI\n1 NAME Jean /Martin/\n1 OBJE\n2 FILE gone.jpg\n2 FORM jpg\n";

TEST_F(KLImportGedcomLocateTest, YesLooksForTheMediaInTheChosenFolderAndTheImportEndsAfterTheReport)
{
    const QString folder = root.filePath(QStringLiteral("Found"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The file lies in Found and not beside file.ged, so its bare name does not lead to it and the
    // folder search has something to find.
    writeFile(folder + QStringLiteral("/gone.jpg"), "some bytes");
    // The answers are queued before the import because the dialogs open while it runs; they are
    // used in the order the alerts appear.
    chooser.answer(folder);
    alerts.answer(KLAlertButton::Default); // the end of the import
    alerts.answer(KLAlertButton::Default); // look for the media
    ASSERT_TRUE(import(kWithMedia));
    // The end of the import, the question and the report of the search, in that order; no answer
    // of its own is queued for the report.
    ASSERT_EQ(alerts.requests.size(), 3) << alertTexts().join(QLatin1Char('\n')).toStdString();
    const KLAlertRequest &question = alerts.requests[1];
    EXPECT_EQ(question.messageText, text("KLLOC_IMPORT_GEDCOM"));
    EXPECT_EQ(question.informativeText, text("KLLOC_GEDCOM_LOCATE_MEDIA"));
    EXPECT_EQ(question.defaultButton, text("KLLOC_OUI_CAP"));
    EXPECT_EQ(question.alternateButton, text("KLLOC_NON_CAP"));
    EXPECT_EQ(alerts.requests[2].informativeText, text("KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENT"));
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].mode, KLFileChooserRequest::Mode::OpenFolder);
    const qint64 media = scalar(familyConnection(), QStringLiteral("SELECT CodeID FROM Medias")).toLongLong();
    // The media now has the full path of the file in the chosen folder instead of the bare name
    // the GEDCOM gave.
    EXPECT_EQ(KLMedia(media, &familyDocument()).originalFilePath(), folder + QStringLiteral("/gone.jpg"));
    EXPECT_TRUE(KLMedia(media, &familyDocument()).mediaExists());
}

TEST_F(KLImportGedcomLocateTest, TheQuestionIsAskedOnlyWhenTheFileHoldsMediaAndNoLooksForNothing)
{
    alerts.answer(KLAlertButton::Default);
    ASSERT_TRUE(import("0 @I1@ INDI\n1 NAME Jean /Martin/\n"));
    EXPECT_EQ(alerts.requests.size(), 1) << "the end alert alone";

    // The second import goes into the same family file. A response left from the first would end
    // its wait at once, and old requests would shift the indexes below.
    response.reset();
    alerts.requests.clear();
    alerts.answer(KLAlertButton::Default);
    alerts.answer(KLAlertButton::Alternate);
    ASSERT_TRUE(import(kWithMedia));
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests[1].informativeText, text("KLLOC_GEDCOM_LOCATE_MEDIA"));
    EXPECT_TRUE(chooser.requests.isEmpty());
}

} // namespace
