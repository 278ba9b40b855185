// The media dictionary's commands on a small family file, through the
// program's own services with scripted alerts and panels: the folder import
// and its alerts, adding a known file, extraction, removals of unused and
// missing media, drags, drops, the preview's items and the replace sheet.
#include "Medias/Fenetres/KLDicoMediasWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "Medias/KLDicoMediasFixture.h"
#include "Medias/KLImageBrowserModel.h"
#include "Medias/KLMediaDrag.h"
#include "Medias/KLMediaFolderImport.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedServices.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace
{

// Drives the dictionary window's commands by calling its methods directly, then reads what they
// left behind. SetUp opens the window on the fixture's document. A test scripts the next answers
// of the file chooser or the alerts, runs a command and compares the texts in alerts.requests, the
// row count read by SQL and the selected media. The alerts pile up during a test, so the checks
// look at the last one, compare with a count taken before, or clear the list first. Test pictures
// go in one folder under the fixture's root.
class KLDicoMediasCommandsTest : public KLDicoMediasFixture
{
protected:
    // The base SetUp comes first because the controller is built on doc(). The scripted alerts and
    // chooser are members, so they already exist when the window is created.
    void SetUp() override
    {
        KLDicoMediasFixture::SetUp();
        w = std::make_unique<KLDicoMediasWindowController>(&doc());
        w->window()->show();
        folder = root.filePath(QStringLiteral("photos"));
        ASSERT_TRUE(QDir().mkpath(folder));
        observer = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &) { ++posted; });
    }
    // The order matters. The observer's lambda captures this and writes to posted, so it is
    // removed before anything is torn down. The window goes next, while its document still exists,
    // and the DeferredDelete pass then destroys objects released with deleteLater(), which would
    // otherwise wait for an event loop and outlive the base teardown.
    void TearDown() override
    {
        KLNotificationCenter::defaultCenter().removeObserver(observer);
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KLDicoMediasFixture::TearDown();
    }
    // Writes a real 20 by 20 PNG under folder, making the subfolders it needs: "sub/one.png"
    // creates sub first. The file stays for the rest of the test, so a later import of folder
    // finds it too. The checks are EXPECT and not ASSERT because a fatal assertion cannot be used
    // in a function that returns a value.
    QString picture(const QString &relative)
    {
        const QString path = QDir(folder).filePath(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Gives 0 when no media is selected, so a test can compare identifiers without testing the
    // pointer first.
    qint64 selected() const { return w->leMedia() ? w->leMedia()->codeID() : 0; }
    // Counts the rows in the table itself and not in the window's list, which a search can narrow.
    int medias() { return scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Medias")).toInt(); }

    std::unique_ptr<KLDicoMediasWindowController> w;
    KLScriptedAlertService alerts;
    KLScriptedFileChooser chooser;
    QString folder;
    int posted = 0;
    KLNotificationCenter::Token observer = 0;
};

TEST_F(KLDicoMediasCommandsTest, TheFolderImportAsksByCountAndSelectsTheLastFile)
{
    // None: hidden files only, and a family file inside.
    writeFile(QDir(folder).filePath(QStringLiteral(".hidden.png")), "x");
    // Other.kmw is a directory, and the file inside it is not hidden. The import therefore has to
    // skip the content of a family package as well as dot files, or the alert would not be the one
    // for an empty folder.
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("Other.kmw"))));
    writeFile(QDir(folder).filePath(QStringLiteral("Other.kmw/Other.kinloom")), "x");
    chooser.answer(folder);
    w->newMediasFolder();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.last().style, KLAlertRequest::Style::Warning);
    EXPECT_EQ(alerts.requests.last().informativeText, loc("KLLOC_AJOUT_NO_MEDIAS_FOLDER_MSG"));

    // One: the question names it; the second button adds nothing.
    picture(QStringLiteral("sub/one.png"));
    // Serves as the baseline for the whole test: the refused import leaves the count here, and the
    // later undo must come back to it.
    const int before = medias();
    chooser.answer(folder);
    alerts.answer(KLAlertButton::Alternate);
    w->newMediasFolder();
    EXPECT_EQ(
        alerts.requests.last().informativeText, loc("KLLOC_AJOUT_MEDIAS_FOLDER_ONE_MSG").arg("one.png"));
    EXPECT_EQ(medias(), before);

    // Several: the count, then every file in one undo step, the last selected.
    picture(QStringLiteral("sub/two.png"));
    picture(QStringLiteral("three.png"));
    chooser.answer(folder);
    // No answer is scripted for this alert and the import still goes ahead: the Alternate given
    // above served for one question.
    w->newMediasFolder();
    // Three files are counted because one.png, refused earlier, is still to be imported:
    // sub/one.png, sub/two.png and three.png.
    EXPECT_EQ(alerts.requests.last().informativeText, loc("KLLOC_AJOUT_MEDIAS_FOLDER_MSG").arg(3));
    EXPECT_EQ(medias(), before + 3);
    // The last file depends on the order in which the folder is read, so the test asks the
    // import's own listing for it and does not assume a name.
    const QString lastFile = KLMediaFolderImport::filesOfFolder(folder, &doc()).last();
    EXPECT_EQ(selected(), KLRequeteMedias(&doc()).codeIDMediaWithFilePath(lastFile)) << qPrintable(lastFile);
    // The turn is ended before undoing. One undo() must then take back all three records, which
    // shows that they share a step.
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_EQ(medias(), before);

    // The progress window's cancel, as its button calls it on the first
    // notice: the import stops before the last file.
    int notices = 0;
    // The notice carries the object to call and the name of its method. The counter lets the call
    // happen on the first notice alone. The byte array holding the name is a temporary, but it
    // lives until invokeMethod returns.
    const auto cancelling = KLNotificationCenter::defaultCenter().addObserver(
        KLProgress, nullptr, [&](const KLNotification &n) {
            if (notices++ == 0)
                QMetaObject::invokeMethod(n.userInfo.value(QStringLiteral("target")).value<QObject *>(),
                    n.userInfo.value(QStringLiteral("selector")).toByteArray().constData());
        });
    chooser.answer(folder);
    w->newMediasFolder();
    // The lambda refers to the local counter, so the observer must not outlive this test.
    KLNotificationCenter::defaultCenter().removeObserver(cancelling);
    // Without a notice the cancel would never have been called, and the next check would say
    // nothing about it. The undo above made all three files new again: with before at 4, a full
    // import would reach 7, so a stopped one stays below that.
    EXPECT_GE(notices, 1);
    EXPECT_LT(medias(), before + 3) << "the cancel stopped the import";
}

TEST_F(KLDicoMediasCommandsTest, AddingAKnownFileRefreshesItAndAHiddenResultSelectsNothing)
{
    const QString path = picture(QStringLiteral("new.png"));
    chooser.answer(path);
    w->newMedia();
    const qint64 added = KLRequeteMedias(&doc()).codeIDMediaWithFilePath(path);
    // Fatal because selected() also gives 0 for no selection: an identifier of 0 would let the
    // next comparison pass with nothing found.
    ASSERT_GT(added, 0);
    EXPECT_EQ(selected(), added);
    const int count = medias();
    chooser.answer(path);
    w->newMedia();
    EXPECT_EQ(medias(), count) << "no second record";

    // A search that hides the new file: nothing selected, nothing posted.
    w->searchField()->setText(QStringLiteral("zzz"));
    w->recherche();
    // Reset after the search, so that notices from the first additions are not counted against the
    // hidden one.
    posted = 0;
    chooser.answer(picture(QStringLiteral("other.png")));
    w->newMedia();
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(posted, 0);
}

// A command that the family file refuses, or a search it cannot answer, is
// told in an alert, and the file stays as it was.
TEST_F(KLDicoMediasCommandsTest, CommandsTheFileRefusesAreToldAndChangeNothing)
{
    // Builds a trigger that makes the given statement on Medias fail: refuse("INSERT") blocks
    // additions, refuse("DELETE") blocks deletions. RAISE(ABORT) backs out the failing statement.
    // Being TEMP, the trigger belongs to the connection and is not written to the family file. The
    // fixed name lets one DROP statement serve for each such case.
    const auto refuse = [](const char *when) {
        return QStringLiteral("CREATE TEMP TRIGGER refused BEFORE %1 ON Medias "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
            .arg(QLatin1String(when));
    };
    const QString dropTrigger = QStringLiteral("DROP TRIGGER refused;");
    const QString refusedFile = picture(QStringLiteral("refused.png"));
    // A drop event keeps a pointer to its mime data without owning it, so this object is declared
    // before the event and outlives it.
    QMimeData desktop;
    desktop.setUrls({ QUrl::fromLocalFile(refusedFile) });
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &desktop, Qt::LeftButton, Qt::NoModifier);
    // One row per refused command: the SQL that causes the failure, the SQL that lifts it, the
    // command, and the alert expected. A null informative means that the text depends on the file,
    // and the loop then looks for the file's name in it.
    const struct {
        const char *name;
        QString refuse;
        QString restore;
        std::function<void()> run;
        const char *title;
        const char *informative;
    } cases[] = {
        { "add", refuse("INSERT"), dropTrigger,
            [&] {
                chooser.answer(refusedFile);
                w->newMedia();
            },
            "KLLOC_PALMEDIAS_AJOUT_ECHEC", nullptr },
        { "drop", refuse("INSERT"), dropTrigger,
            [&] { w->performBrowserDrop(w->mediasBrowser(), &dropped, 0); }, "KLLOC_PALMEDIAS_AJOUT_ECHEC",
            nullptr },
        { "unused search", QStringLiteral("CREATE TEMP TABLE Medias (Gone);"),
            QStringLiteral("DROP TABLE temp.Medias;"), [&] { w->removeUnused(); },
            "KLLOC_MEDIAS_ECHEC_RECHERCHE", "KLLOC_MEDIAS_ECHEC_RECHERCHE_MSG" },
        { "replacement", refuse("DELETE"), dropTrigger,
            [&] {
                // Replacing Delta ends with its record gone, so a blocked DELETE makes the command
                // fail. The comparison of dumps then shows that no link was left moved to the
                // other media.
                w->selectMediaWithId(Delta);
                w->showSheetPickReplace();
                auto *list = w->window()->findChild<QListWidget *>(QStringLiteral("tableViewListeReplace"));
                // A fatal assertion here leaves the lambda and not the test, so the loop still
                // lifts the failure afterwards.
                ASSERT_TRUE(list);
                list->setCurrentRow(0);
                w->endSheetPickReplace();
            },
            "KLLOC_DICO_ECHEC", "KLLOC_DICO_ECHEC_MSG" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = dump(familyConnection());
        const qint64 changes = doc().checkEdited();
        alerts.requests.clear();
        // For the unused search, the SQL creates a temporary Medias table with a single column.
        // SQLite looks up an unqualified name in the temp schema first, so the query meets that
        // table and fails on its missing columns while the real one is untouched.
        seed(familyConnection(), c.refuse);
        c.run();
        // Lifted before the checks, so that they, and the next case, read the real table again.
        seed(familyConnection(), c.restore);
        EXPECT_EQ(dump(familyConnection()), before);
        EXPECT_EQ(doc().checkEdited(), changes);
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, loc(c.title));
        if (c.informative)
            EXPECT_EQ(alerts.requests.first().informativeText, loc(c.informative));
        else
            EXPECT_TRUE(alerts.requests.first().informativeText.contains(QStringLiteral("refused.png")));
        // The list still holds its four media, even after the failed search for unused ones: the
        // command's failure does not empty the window.
        EXPECT_EQ(w->arrayMedias().size(), 4);
    }
    EXPECT_TRUE(KLMedia(Delta, &doc()).isStored());
}

// The target folder already has a delta.txt with its own content. The command must copy what it
// can, leave that file alone, and name in one alert both the file it kept and the media it had no
// copy of.
TEST_F(KLDicoMediasCommandsTest, ExtractionKeepsAnExistingFileAndReportsIt)
{
    const QString out = root.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    writeFile(QDir(out).filePath(QStringLiteral("delta.txt")), "kept");
    chooser.answer(out);
    w->extractMedias();
    EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("alpha.jpg"))));
    QFile kept(QDir(out).filePath(QStringLiteral("delta.txt")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The content is compared, since the file's mere presence would not show that it was left
    // unwritten.
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    ASSERT_FALSE(alerts.requests.isEmpty());
    EXPECT_TRUE(alerts.requests.last().informativeText.contains(QStringLiteral("delta.txt")));
    EXPECT_TRUE(alerts.requests.last().informativeText.contains(QStringLiteral("cedre.pdf")))
        << "missing copy";
}

TEST_F(KLDicoMediasCommandsTest, UnusedAndMissingRemovalsAskThenUndoWithTheirLinks)
{
    // Cedre is the one unused media, and the one whose copy is missing.
    for (const bool missing : { false, true }) {
        // The first pass removes by use, the second by missing copy. Both hit the same media, so
        // the undo that ends a pass also sets up the next one.
        SCOPED_TRACE(missing);
        const int before = int(alerts.requests.size());
        missing ? w->removeUnfinded() : w->removeUnused();
        ASSERT_EQ(alerts.requests.size(), before + 1);
        EXPECT_TRUE(alerts.requests.last().informativeText.contains(QStringLiteral("cedre.pdf")));
        EXPECT_FALSE(KLMedia(Cedre, &doc()).isStored());
        EXPECT_TRUE(doc().isDocumentEdited());
        EXPECT_FALSE(w->arrayMedias().contains(Cedre));
        klEndTurn();
        doc().undoManager()->undo();
        EXPECT_TRUE(KLMedia(Cedre, &doc()).isStored());
    }
    // With Cedre gone, none is left: the alert says so.
    alerts.answer(KLAlertButton::Default);
    // Called twice on purpose: the first call removes Cedre, the second finds nothing and gives
    // the warning.
    w->removeUnused();
    w->removeUnused();
    EXPECT_EQ(alerts.requests.last().style, KLAlertRequest::Style::Warning);
}

TEST_F(KLDicoMediasCommandsTest, DragsCarryTheRowsAndDropsTakeDesktopFilesOnly)
{
    // The rows are given out of order, yet the paths are expected as 0, 1, 2: the drag follows the
    // list and not the order of the indexes. The caller owns the returned mime data.
    std::unique_ptr<QMimeData> drag(w->writeRowsWithIndexes({ 2, 0, 1 }));
    ASSERT_TRUE(drag);
    QStringList expected;
    for (int row = 0; row < 3; ++row)
        expected << w->mediaPaths().at(row).path();
    EXPECT_EQ(KLMediaDrag::filePaths(drag.get()), expected);
    EXPECT_EQ(KLMediaDrag::documentPath(drag.get()), doc().fileURL().toLocalFile());

    QMimeData other;
    // The picture exists on disk, so the refusal comes from the drag naming another document and
    // not from a missing file.
    KLMediaDrag::write(&other, { picture(QStringLiteral("o.png")) }, root.filePath(QStringLiteral("B.kmw")));
    QDropEvent refused(QPointF(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(w->validateBrowserDrop(w->mediasBrowser(), &refused), Qt::IgnoreAction);

    const QString desk = picture(QStringLiteral("desk.png"));
    QMimeData desktop;
    desktop.setUrls({ QUrl::fromLocalFile(desk) });
    QDropEvent taken(QPointF(5, 5), Qt::CopyAction, &desktop, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(w->validateBrowserDrop(w->mediasBrowser(), &taken), Qt::CopyAction);
    const int count = medias();
    w->performBrowserDrop(w->mediasBrowser(), &taken, 0);
    // One record more for the desktop file. The two drops that follow must leave the count here:
    // if it went from 4 to 5, it stays at 5.
    EXPECT_EQ(medias(), count + 1);
    EXPECT_EQ(selected(), KLRequeteMedias(&doc()).codeIDMediaWithFilePath(desk));
    // The same file again, or the package copy of a listed media: no new record.
    w->performBrowserDrop(w->mediasBrowser(), &taken, 0);
    QMimeData own;
    KLMediaDrag::write(&own, { w->mediaPaths().first().path() }, doc().fileURL().toLocalFile());
    QDropEvent ownRow(QPointF(5, 5), Qt::CopyAction, &own, Qt::LeftButton, Qt::NoModifier);
    w->performBrowserDrop(w->mediasBrowser(), &ownRow, 0);
    EXPECT_EQ(medias(), count + 1);
}

TEST_F(KLDicoMediasCommandsTest, ThePreviewGivesEachSelectedMediaItsItem)
{
    // The list is put in front because the preview is checked against rows selected in it.
    w->listeBrowserTabView()->setCurrentWidget(w->tableViewMedias());
    QItemSelectionModel *selection = w->tableViewMedias()->selectionModel();
    selection->select(
        w->listModel()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection->select(w->listModel()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Rows 0 and 2 are selected with row 1 left out, so preview item 1 must be row 2: items are
    // numbered within the selection. Index 2 is past the end and gives an empty path.
    ASSERT_EQ(w->numberOfPreviewItems(), 2);
    EXPECT_EQ(w->previewItemPath(0), w->mediaPaths().at(0).path());
    EXPECT_EQ(w->previewItemPath(1), w->mediaPaths().at(2).path());
    EXPECT_EQ(w->previewItemPath(2), QString());
    selection->clearSelection();
    EXPECT_EQ(w->numberOfPreviewItems(), 0);
}

// On the list, Space previews the selected media and Delete asks before it
// deletes it.
TEST_F(KLDicoMediasCommandsTest, SpacePreviewsAndDeleteAsksOnTheList)
{
    w->listeBrowserTabView()->setCurrentWidget(w->tableViewMedias());
    w->selectMediaWithId(Delta);
    ASSERT_EQ(selected(), Delta);
    // The panel is shared by the program and not owned by the test. The second Space closes it
    // again, so it is not left open.
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    ASSERT_TRUE(panel);
    w->tableViewMedias()->setFocus();
    QTest::keyClick(w->tableViewMedias(), Qt::Key_Space);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(w->numberOfPreviewItems(), 1);
    QTest::keyClick(w->tableViewMedias(), Qt::Key_Space);
    EXPECT_FALSE(panel->isVisible());

    const int before = int(alerts.requests.size());
    // Alternate refuses the deletion and Default, further down, accepts it. The record is looked
    // up after both, so the question is shown to decide the outcome.
    alerts.answer(KLAlertButton::Alternate);
    QTest::keyClick(w->tableViewMedias(), Qt::Key_Delete);
    ASSERT_EQ(alerts.requests.size(), before + 1) << "the deletion asks first";
    EXPECT_TRUE(KLMedia(Delta, &doc()).isStored()) << "refused: kept";
    alerts.answer(KLAlertButton::Default);
    QTest::keyClick(w->tableViewMedias(), Qt::Key_Delete);
    EXPECT_FALSE(KLMedia(Delta, &doc()).isStored());
}

TEST_F(KLDicoMediasCommandsTest, TheReplaceSheetListsTheOthersByNameAndReplacesForGood)
{
    w->selectMediaWithId(Delta);
    ASSERT_EQ(selected(), Delta);
    w->showSheetPickReplace();
    auto *sheet = w->window()->findChild<QDialog *>();
    ASSERT_TRUE(sheet);
    auto *list = sheet->findChild<QListWidget *>(QStringLiteral("tableViewListeReplace"));
    ASSERT_TRUE(list);
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    // Delta is absent, being the media to replace. The order ignores case: a plain character
    // comparison would put "Beta.mp3" before "alpha", as capitals sort first.
    EXPECT_EQ(shown, (QStringList { "alpha", "Beta.mp3", "cedre.pdf" }));
    sheet->findChild<QLineEdit *>(QStringLiteral("searchFieldReplace"))->setText(QStringLiteral("bet"));
    // The filter must leave a single row, or row 0 could be some other media than Beta.
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    w->endSheetPickReplace();
    EXPECT_FALSE(KLMedia(Delta, &doc()).isStored());
    EXPECT_TRUE(KLRequeteMedias(&doc()).mediasForProprietaireID(Durand).contains(Beta));
    EXPECT_EQ(selected(), Beta);
    // Undoes whatever can be undone, which may be nothing. Delta must still be gone at the end,
    // since the replacement is not an undoable step.
    while (doc().undoManager()->canUndo())
        doc().undoManager()->undo();
    EXPECT_FALSE(KLMedia(Delta, &doc()).isStored());
}

} // namespace
