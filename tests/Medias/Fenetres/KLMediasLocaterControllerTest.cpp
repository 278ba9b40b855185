// The missing-media locater as the user meets it: the open panel of a
// missing file with its two choices, the question about the other media,
// the folder panel, the waiting overlay and the report, with the panels and
// alerts scripted; then the locater reached through the program's own makers.
#include "Medias/Fenetres/KLMediasLocaterController.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLProgramServices.h"
#include "Database/Objets DB/KLMedia.h"
#include "Medias/KLMissingMediaFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace
{

class KLMediasLocaterControllerTest : public KLMissingMediaFixture
{
protected:
    void TearDown() override
    {
        locater.reset();
        KLMissingMediaFixture::TearDown();
    }

    KLMediasLocaterController &make()
    {
        locater = std::make_unique<KLMediasLocaterController>(
            doc(), KLMediasLocaterController::Timings { false });
        return *locater;
    }
    // Locates the media, waiting for the end of what the answers started.
    void locate(qint64 id)
    {
        make().locateMediaWithMedia(KLMedia(id, &doc()));
        EXPECT_TRUE(klWaitFor([this] { return !locater->waitingOverlay(); }));
    }
    // Runs the folder search to its end (the report answered).
    bool locateInFolder()
    {
        bool done = false;
        make().locateMediaWithFolder([&done] { done = true; });
        return klWaitFor([&done] { return done; });
    }

    KLScriptedFileChooser chooser;
    std::unique_ptr<KLMediasLocaterController> locater;
};

// The panel names the missing file as typed ("%1" in a name stays), and
// lets only files of that name be chosen until the second choice lets any.
TEST_F(KLMediasLocaterControllerTest, ThePanelOffersTheMissingFileFirstAndAnyFileWithTheSecondChoice)
{
    const qint64 id = missingMedia(at(QStringLiteral("old/x%1y.jpg")));
    const QString folder = at(QStringLiteral("new"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Seen {
        QStringList filters;
        bool sameName = false;
        bool otherCase = false;
        bool otherFile = false;
        bool folder = false;
    };
    QList<Seen> seen;
    chooser.setHandler([&](const KLFileChooserRequest &request) {
        Seen s;
        s.filters = request.accessory.nameFiltersFor(locater->admit() ? 1 : 0);
        s.sameName = request.acceptsPath(folder + QStringLiteral("/x%1y.jpg"));
        s.otherCase = request.acceptsPath(folder + QStringLiteral("/X%1Y.JPG"));
        s.otherFile = request.acceptsPath(folder + QStringLiteral("/b.png"));
        s.folder = request.acceptsPath(folder);
        seen << s;
        return QStringList();
    });
    locate(id);
    chooser.pickAccessory(1);
    locate(id);

    ASSERT_EQ(chooser.requests.size(), 2);
    const KLFileChooserRequest &request = chooser.requests[0];
    EXPECT_EQ(request.mode, KLFileChooserRequest::Mode::OpenFile);
    EXPECT_EQ(request.title, text("KLLOC_LOCALISATION_MEDIAS_TITLE"));
    EXPECT_TRUE(request.message.contains(QStringLiteral("x%1y.jpg"))) << request.message.toStdString();
    EXPECT_EQ(request.accessory.items,
        QStringList({ text("KLLOC_OPENPANEL_LE_MEDIA"), text("KLLOC_OPENPANEL_TOUS_MEDIAS") }));
    EXPECT_EQ(request.nameFilters, QStringList({ "*.jpg" }));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].sameName && seen[0].otherCase && seen[0].folder);
    EXPECT_FALSE(seen[0].otherFile);
    EXPECT_EQ(seen[1].filters, QStringList({ "*" }));
    EXPECT_TRUE(seen[1].sameName && seen[1].otherFile && seen[1].folder);
    // Cancelled panels ask nothing and change nothing.
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(storedPath(id), at(QStringLiteral("old/x%1y.jpg")));
}

// The question's three answers: cancel changes nothing, the alternate
// button relinks the located media alone, the default button the others too.
TEST_F(KLMediasLocaterControllerTest, TheQuestionsAnswersRelinkNothingTheMediaAloneOrEveryMissingOne)
{
    const qint64 a = missingMedia(at(QStringLiteral("old/Photos/a.jpg")));
    const qint64 b = missingMedia(at(QStringLiteral("old/Photos/b.jpg")));
    const QString newA = put(at(QStringLiteral("new/Photos/a.jpg")));
    const QString newB = put(at(QStringLiteral("new/Photos/b.jpg")));

    chooser.answer(newA);
    alerts.answer(KLAlertButton::Other);
    locate(a);
    EXPECT_EQ(storedPath(a), at(QStringLiteral("old/Photos/a.jpg")));
    EXPECT_FALSE(doc().isDocumentEdited());
    ASSERT_EQ(alerts.requests.size(), 1);
    const KLAlertRequest &question = alerts.requests[0];
    EXPECT_EQ(question.style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(question.messageText, text("KLLOC_LOCALISATION_RECHERCHE_MEDIA"));
    EXPECT_EQ(question.informativeText, text("KLLOC_LOCALISATION_AUTRES_MEDIA"));
    EXPECT_EQ(question.defaultButton, text("KLLOC_OUI_CAP"));
    EXPECT_EQ(question.alternateButton, text("KLLOC_NON_CAP"));
    EXPECT_EQ(question.otherButton, text("KLLOC_ANNULER"));

    chooser.answer(newA);
    alerts.answer(KLAlertButton::Alternate);
    locate(a);
    EXPECT_EQ(storedPath(a), newA);
    EXPECT_EQ(storedPath(b), at(QStringLiteral("old/Photos/b.jpg"))) << "only the chosen media";
    EXPECT_TRUE(doc().isDocumentEdited());

    chooser.answer(newB);
    alerts.answer(KLAlertButton::Default);
    locate(b);
    EXPECT_EQ(storedPath(b), newB);
    EXPECT_EQ(alerts.requests.size(), 3) << "the path search reports nothing";
}

// The search runs under the overlay, which is gone at the end, and the
// label shows the count.
TEST_F(KLMediasLocaterControllerTest, TheSearchRunsOnceTheOverlayIsUpAndItGoesAtTheEnd)
{
    const qint64 a = missingMedia(at(QStringLiteral("old/a.jpg")));
    missingMedia(at(QStringLiteral("old/b.jpg")));
    const QString newA = put(at(QStringLiteral("new/a.jpg")));
    put(at(QStringLiteral("new/b.jpg")));
    chooser.answer(newA);
    alerts.answer(KLAlertButton::Default);
    make().locateMediaWithMedia(KLMedia(a, &doc()));
    KLHudAttenteWinController *hud = locater->waitingOverlay();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(storedPath(a), at(QStringLiteral("old/a.jpg"))) << "not before the overlay is up";
    EXPECT_EQ(hud->labelAttente()->text(), text("KLLOC_ATTENTE_CHERCHE_1MEDIA"));
    QString labelAfterSearch;
    QObject::connect(hud, &KLHudAttenteWinController::animationDidStop, [&](const QString &name) {
        if (name == QLatin1String("KLHudAttenteDidShow"))
            labelAfterSearch = hud->labelAttente()->text();
    });
    ASSERT_TRUE(klWaitFor([this] { return !locater->waitingOverlay(); }));
    EXPECT_EQ(storedPath(a), newA);
    EXPECT_EQ(labelAfterSearch, QStringLiteral("2 ") + text("KLLOC_ATTENTE_CHERCHE_MEDIAS"));
}

// The folder search reports what it relinked: none, one, several.
TEST_F(KLMediasLocaterControllerTest, TheFolderSearchReportsItsCount)
{
    QList<qint64> ids;
    for (int i = 0; i < 4; ++i)
        ids << missingMedia(QStringLiteral("/old/m%1.txt").arg(i));
    const QString folder = at(QStringLiteral("X"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Run {
        QStringList files;
        QString report;
    };
    const QList<Run> runs = {
        { {}, text("KLLOC_LOCALISATION_RECHERCHE_MEDIA_NO_REMPLACEMENT") },
        { { "m0.txt" }, text("KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENT") },
        { { "m1.txt", "m2.txt", "old/m3.txt" },
            text("KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENTS").arg(3) },
    };
    for (const Run &run : runs) {
        for (const QString &file : run.files)
            put(folder + QLatin1Char('/') + file);
        alerts.requests.clear();
        chooser.answer(folder);
        ASSERT_TRUE(locateInFolder());
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Informational);
        EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_LOCALISATION_RECHERCHE_MEDIA"));
        EXPECT_EQ(alerts.requests[0].informativeText, run.report);
    }
    EXPECT_EQ(storedPath(ids[0]), folder + QStringLiteral("/m0.txt"));
    EXPECT_EQ(storedPath(ids[3]), folder + QStringLiteral("/old/m3.txt"));
    const KLFileChooserRequest &request = chooser.requests.last();
    EXPECT_EQ(request.mode, KLFileChooserRequest::Mode::OpenFolder);
    EXPECT_EQ(request.title, text("KLLOC_LOCALISATION_MEDIAS_FOLDER_TITLE"));
    EXPECT_FALSE(request.acceptsPath(folder + QStringLiteral("/m0.txt"))) << "folders only";

    // A cancelled panel ends at once.
    alerts.requests.clear();
    ASSERT_TRUE(locateInFolder());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// The same file chosen again ends cleanly, that media alone relinked.
TEST_F(KLMediasLocaterControllerTest, TheSameFileChosenAgainEndsCleanly)
{
    const QString file = at(QStringLiteral("Photos/a.txt"));
    const qint64 a = missingMedia(file);
    put(file);
    chooser.answer(file);
    alerts.answer(KLAlertButton::Default);
    locate(a);
    EXPECT_EQ(storedPath(a), file);
    EXPECT_TRUE(KLMedia(a, &doc()).mediaExists());
}

// The program as it is wired: the document's locate command reaches the
// locater instead of the under-development notice.
TEST_F(KLMediasLocaterControllerTest, TheDocumentsLocateCommandOpensThePanelThroughTheProgramsMaker)
{
    KLProgramServices::Options options;
    options.platformServices = false;
    options.windowsWithoutDelays = true;
    KLProgramServices program(options);
    const qint64 a = missingMedia(at(QStringLiteral("old/a.jpg")));
    const QString newA = put(at(QStringLiteral("new/a.jpg")));
    chooser.answer(newA);
    alerts.answer(KLAlertButton::Alternate);
    const KLMedia media(a, &doc());
    doc().locateMedia(&media);
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].title, text("KLLOC_LOCALISATION_MEDIAS_TITLE"));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_LOCALISATION_RECHERCHE_MEDIA"));
    EXPECT_EQ(storedPath(a), newA);
}

} // namespace
