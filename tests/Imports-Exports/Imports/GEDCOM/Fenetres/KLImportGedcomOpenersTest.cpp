// The import window as the document's command and the opening of ".ged"
// files run it, end to end with scripted dialogs.

#include "Application/Fenetres/KLAppWindows.h"
#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace
{

// The real window, the last one made kept at hand.
struct RecordingMaker : KLImportGedcomWindowMaker {
    // Lets the base class build the window and passes it on, keeping only a borrowed pointer; the
    // caller owns the window, so the pointer is good no longer than the window is.
    std::unique_ptr<KLImportGedcomController> make(MyDocument &document, const QString &gedPath) override
    {
        auto window = KLImportGedcomWindowMaker::make(document, gedPath);
        last = static_cast<KLImportGedcomWindow *>(window.get());
        return window;
    }
    KLImportGedcomWindow *last = nullptr;
};

class KLImportGedcomOpenersTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        KLNotificationCenter::defaultCenter().addObserver(
            &receiver, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                // The numbering posts the same notification under its own sender; leaving it out
                // makes the count that of the other announcements.
                if (n.sender != familyDocument().sosaMaker())
                    ++announced;
            });
        gedPath = root.filePath(QStringLiteral("Martin.ged"));
        writeFile(gedPath,
            "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jean /Martin/\n"
            "0 @I2@ INDI\n1 NAME Anne /Martin/\n0 TRLR\n");
    }
    void TearDown() override
    {
        // The observer's lambda uses the document, so it is removed before the base class takes
        // the document down.
        KLNotificationCenter::defaultCenter().removeObserver(&receiver);
        KLShippedFamilyFileFixture::TearDown();
    }
    QString persons() { return scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Individus")); }

    RecordingMaker maker;
    // Declared after the maker whose address it holds, so the maker is built before it and
    // destroyed after it.
    KLInstalledWindowMaker<KLImportGedcomControllerMaker> installed { &maker };
    QObject receiver;
    int announced = 0;
    QString gedPath;
};

} // namespace

TEST_F(KLImportGedcomOpenersTest, TheDocumentsCommandImportsMarksTheFileChangedAndAnnouncesOnce)
{
    KLScriptedFileChooser chooser;
    chooser.answer(gedPath);
    alerts.answer(KLAlertButton::Default); // the confirmation
    alerts.answer(KLAlertButton::Default); // the end alert
    const qint64 editedBefore = familyDocument().checkEdited();
    familyDocument().importGedcom();
    ASSERT_NE(maker.last, nullptr);
    // The command may return while the file is still being read, and the launch button works only
    // once the window is ready.
    ASSERT_TRUE(
        klWaitFor([this] { return maker.last->state().state() == KLImportGedcomWindowState::State::Ready; }));
    maker.last->launchButton()->click();
    ASSERT_TRUE(klWaitFor([this] { return announced > 0; }));
    // The wait for the first announcement would miss a second one still queued; this turn of the
    // event loop gives it a chance to be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(persons(), QStringLiteral("2"));
    EXPECT_GT(familyDocument().checkEdited(), editedBefore);
}

TEST_F(KLImportGedcomOpenersTest, AGedcomFileOpenedRunsTheWindowAndTellsWhetherItWasImported)
{
    KLAppWindows windows;
    EXPECT_TRUE(windows.hasGedcomImport());
    // The cancelled pass comes first because both use the same family file: it has to leave 0
    // persons, and the import then brings 2.
    for (const bool cancel : { true, false }) {
        SCOPED_TRACE(cancel);
        // Three cases are told apart: no answer yet, not imported and imported.
        std::optional<bool> imported;
        announced = 0;
        windows.runGedcomImport(&familyDocument(), gedPath, [&imported](bool done) { imported = done; });
        ASSERT_NE(maker.last, nullptr);
        ASSERT_TRUE(klWaitFor(
            [this] { return maker.last->state().state() == KLImportGedcomWindowState::State::Ready; }));
        (cancel ? maker.last->cancelButton() : maker.last->launchButton())->click();
        ASSERT_TRUE(klWaitFor([&imported] { return imported.has_value(); }));
        EXPECT_EQ(*imported, !cancel);
        EXPECT_EQ(persons(), cancel ? QStringLiteral("0") : QStringLiteral("2"));
        EXPECT_EQ(announced, cancel ? 0 : 1);
        // Cleared so that the check in the next pass proves a new window was made, and does not
        // pass on the old pointer, which may no longer be valid.
        maker.last = nullptr;
    }
}

TEST_F(KLImportGedcomOpenersTest, WithoutTheMakerTheOpeningHasNoImport)
{
    KLInstalledWindowMaker<KLImportGedcomControllerMaker> none { nullptr };
    KLAppWindows windows;
    EXPECT_FALSE(windows.hasGedcomImport());
    std::optional<bool> imported;
    windows.runGedcomImport(&familyDocument(), gedPath, [&imported](bool done) { imported = done; });
    // No wait comes before this: the callback has to have run inside runGedcomImport, and an
    // optional still empty would not compare equal to false.
    EXPECT_EQ(imported, false);
}
