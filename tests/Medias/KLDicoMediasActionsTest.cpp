// The media dictionary's commands without a window, on a family file: the
// folder import (what it collects, one record per path, one undo group,
// progress and cancel), extraction that never overwrites, removals of unused
// and missing media undone with their links, the replacement by another
// media, the replace candidates, and the drag and drop rules.
#include "Medias/KLDicoMediasActions.h"
#include "Medias/KLMediaFolderImport.h"

#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Medias/KLMediaDrag.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserInputHold.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>

#include <functional>

namespace
{

using namespace KLDicoMediasActions;

// Each test gets its own family document and an empty import folder beside it, so record counts
// and folder contents don't depend on the other tests.
class KLDicoMediasActionsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test goes on
        // without a document.
        ASSERT_TRUE(createFamilyDocument());
        folder = root.filePath(QStringLiteral("import"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    MyDocument &doc() { return familyDocument(); }
    KLUndoManager &undo() { return *doc().undoManager(); }
    // The media of the file, or the unused media, where the file answers.
    qint64 createMedia(MyDocument *document, const QString &path)
    {
        const KLResult<qint64> made = makeMedia(document, path);
        // A refusal that is not an error also comes back as 0: a plain folder gives an ok result
        // with the value 0, and this check still passes. The 0 below stands in for a real failure,
        // which is reported here.
        EXPECT_TRUE(made.ok()) << path.toStdString();
        return made ? made.value() : 0;
    }
    QList<qint64> unusedMedias(MyDocument *document)
    {
        // The namespace has to be named, because this helper has the same name and would hide the
        // function it calls.
        const KLResult<QList<qint64>> unused = KLDicoMediasActions::unusedMedias(document);
        EXPECT_TRUE(unused.ok());
        return unused ? unused.value() : QList<qint64> {};
    }
    QString count(const QString &table)
    {
        // The count stays text, as the query returns it. Tests compare it as a string and convert
        // it only where they calculate with it.
        return scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM ") + table);
    }
    // A picture (PNG) or any file, its folders made.
    QString picture(const QString &relative, Qt::GlobalColor colour = Qt::red)
    {
        const QString path = QDir(folder).filePath(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage image(40, 30, QImage::Format_RGB32);
        // One flat colour, which compresses to a very small PNG; the import test on file names
        // relies on that.
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QString file(const QString &relative, const QByteArray &bytes = "bytes")
    {
        const QString path = QDir(folder).filePath(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        // The content is taken as it comes and need not fit the extension, which is how a .jpg
        // that is no picture is made.
        writeFile(path, bytes);
        return path;
    }
    qint64 link(qint64 owner, qint64 media)
    {
        // Adds one use of the media by the owner. Each call makes one more row in LiensMedias, and
        // the removal test counts on one link per media.
        KLLienMedia l(&doc());
        l.setXrefProprietaire(owner);
        l.setXrefMedia(media);
        EXPECT_TRUE(klShown(l.saveLienMedia()));
        return l.codeID();
    }
    QString names(const QStringList &paths)
    {
        QStringList relative;
        // Relative paths joined in the order given, so a single string comparison checks the files
        // and their order, whatever the temporary folder is called.
        for (const QString &path : paths)
            relative << QDir(folder).relativeFilePath(path);
        return relative.join(QLatin1Char(' '));
    }

    QString folder;
};

class Recorder : public KLProgressMonitor
{
public:
    int steps = 0;
    // Steps count up from 1, so -1 is never reached and the recorder only counts.
    int cancelAt = -1;

protected:
    void didStep() override
    {
        // Cancels from inside the step, when that file has already been reported: with cancelAt at
        // 2 the import ends with two media, not one.
        if (++steps == cancelAt)
            cancel();
    }
};

TEST_F(KLDicoMediasActionsTest, TheFolderImportCollectsVisibleFilesOutsideFamilyFiles)
{
    EXPECT_TRUE(KLMediaFolderImport::filesOfFolder(folder, &doc()).isEmpty());
    file(QStringLiteral(".hidden.jpg"));
    file(QStringLiteral(".secret/inside.jpg"));
    EXPECT_TRUE(KLMediaFolderImport::filesOfFolder(folder, &doc()).isEmpty())
        << "hidden only counts as empty";

    picture(QStringLiteral("a.png"));
    file(QStringLiteral("notes.txt"));
    picture(QStringLiteral("sub/b.png"));
    file(QStringLiteral("sub/deeper/c.doc"));
    file(QStringLiteral("Other.kmw/Media/#3/d.jpg"));
    file(QStringLiteral("Other.kmw/Other.kinloom"));
    QStringList found = KLMediaFolderImport::filesOfFolder(folder, &doc());
    // Sorted first, so the test doesn't depend on the order in which the folder is walked.
    found.sort();
    // Any type of file is taken, at any depth, but nothing below Other.kmw, neither its media nor
    // its database.
    EXPECT_EQ(names(found), QStringLiteral("a.png notes.txt sub/b.png sub/deeper/c.doc"));
    // The open document's own package, wherever it is, is never walked.
    EXPECT_TRUE(KLMediaFolderImport::filesOfFolder(QFileInfo(doc().packagePath()).absolutePath(), &doc())
                    .filter(QStringLiteral(".kmw/"))
                    .isEmpty());
    // A folder that doesn't exist gives an empty list, like one without usable files.
    EXPECT_TRUE(KLMediaFolderImport::filesOfFolder(root.filePath(QStringLiteral("none")), &doc()).isEmpty());
}

TEST_F(KLDicoMediasActionsTest, AFolderImportIsOneUndoStepAndKnownPathsKeepTheirRecord)
{
    // Two real pictures, a text file and a .jpg whose bytes are no picture. All four have to
    // become media, the last one too.
    const QStringList paths { picture(QStringLiteral("a.png")), file(QStringLiteral("notes.txt")),
        picture(QStringLiteral("sub/b.png"), Qt::blue), file(QStringLiteral("broken.jpg"), "not a picture") };
    const QString mediasBefore = count(QStringLiteral("Medias"));
    // Ends the turn first, so that what was done before doesn't share an undo group with the
    // import. The same call after each import keeps the two apart.
    klEndTurn();
    KLMediaFolderImport import(&doc());
    import.setLookAhead(2);
    Recorder progress;
    const auto first = import.importFiles(paths, &progress);
    klEndTurn();
    ASSERT_FALSE(first.failed);
    ASSERT_EQ(first.medias.size(), 4);
    EXPECT_EQ(progress.steps, 4);
    EXPECT_EQ(first.lastMedia, first.medias.last());
    for (const qint64 id : first.medias) {
        KLMedia media(id, &doc());
        EXPECT_TRUE(media.mediaExists()) << id;
        // The result follows the order of the paths: the id at position k belongs to path k. The
        // checks by index below rely on it.
        EXPECT_EQ(media.originalFilePath(), paths.at(first.medias.indexOf(id)));
    }
    // Pictures get a thumbnail, and a flat picture, smaller than any JPEG,
    // keeps its bytes under a name that says what they are; other files keep
    // their bytes and name.
    KLRequeteMedias requete(&doc());
    EXPECT_EQ(KLMedia(first.medias.at(0), &doc()).fileName(), QStringLiteral("a.png"));
    EXPECT_TRUE(requete.selectVignetteForMediasID(first.medias.at(0)));
    EXPECT_EQ(KLMedia(first.medias.at(1), &doc()).fileName(), QStringLiteral("notes.txt"));
    EXPECT_EQ(KLMedia(first.medias.at(3), &doc()).fileName(), QStringLiteral("broken.jpg"));

    // Again: the same records, refreshed, none added.
    const QString afterFirst = count(QStringLiteral("Medias"));
    // Five paths, the first one listed twice. The result still has an entry for each path, so that
    // id appears twice while no row is added.
    const auto second = import.importFiles(paths + QStringList { paths.first() });
    klEndTurn();
    EXPECT_EQ(second.medias, first.medias + QList<qint64> { first.medias.first() });
    EXPECT_EQ(count(QStringLiteral("Medias")), afterFirst);

    // One undo takes the whole first import away.
    undo().undo();
    // The first undo takes back the second import, which only refreshed records; this one removes
    // the four records of the first.
    undo().undo();
    EXPECT_EQ(count(QStringLiteral("Medias")), mediasBefore);
    // A single redo brings back all four records, as they belong to one group.
    undo().redo();
    EXPECT_EQ(count(QStringLiteral("Medias")), afterFirst);
}

TEST_F(KLDicoMediasActionsTest, ACancelledImportKeepsWhatItWrote)
{
    QStringList paths;
    for (int k = 0; k < 5; ++k)
        paths << picture(QStringLiteral("p%1.png").arg(k));
    KLMediaFolderImport import(&doc());
    Recorder progress;
    // Cancelled at the second of five files: the two media written so far stay, the last one
    // reported is that of paths.at(1), and the third path has no record, hence the 0.
    progress.cancelAt = 2;
    const auto result = import.importFiles(paths, &progress);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.medias.size(), 2);
    EXPECT_EQ(KLMedia(result.lastMedia, &doc()).originalFilePath(), paths.at(1));
    EXPECT_EQ(KLRequeteMedias(&doc()).codeIDMediaWithFilePath(paths.at(2)), 0);
}

// The user's input that comes while the import holds its transaction open
// never runs inside it: a person deleted from the keyboard meanwhile would
// be deleted under the import's transaction and come back with it. The
// progress window's own input (its cancel button) still goes through.
TEST_F(KLDicoMediasActionsTest, UserInputDuringAnImportNeverRunsInsideItsTransaction)
{
    // The person that the held key press would delete, with a fixed id so that the delete and the
    // final count can name it.
    seed(familyConnection(), QStringLiteral("INSERT INTO Individus (CodeID, Prenoms) VALUES (77, 'Zoé');"));
    // A receiver of key presses: a command of the program's windows.
    class Command : public QObject
    {
    public:
        std::function<void()> run;
        bool event(QEvent *event) override
        {
            // Only key presses run the command. Other events go on to QObject, so they can't
            // change the counts.
            if (event->type() != QEvent::KeyPress)
                return QObject::event(event);
            run();
            return true;
        }
    };
    bool insideTransaction = false;
    int deletions = 0;
    int cancels = 0;
    Command deletion;
    deletion.run = [&] {
        ++deletions;
        // Once true it stays true, so a single run inside the transaction is not hidden by a later
        // one outside it.
        insideTransaction = insideTransaction || familyConnection()->inTransaction();
        familyConnection()->executeUpdate(QStringLiteral("DELETE FROM Individus WHERE CodeID = 77"));
    };
    Command cancel;
    cancel.run = [&] { ++cancels; };
    // Marks this receiver as one that still gets input during long work, as the progress window's
    // cancel button must. The deletion receiver is left unmarked on purpose, to be held back.
    KLUserInputHold::takesInputDuringLongWork(&cancel);
    // At each file the user presses a key in the window and in the progress window.
    class Typing : public KLProgressMonitor
    {
    public:
        QList<QObject *> targets;

    protected:
        void didStep() override
        {
            // Posted, not sent: the presses wait in the queue until the import lets events
            // through, which is the moment being tested. Each target needs its own event, because
            // postEvent() takes ownership of it.
            for (QObject *target : std::as_const(targets))
                QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, {}));
        }
    } typing;
    typing.targets = { &deletion, &cancel };

    const QStringList paths { picture(QStringLiteral("a.png")), picture(QStringLiteral("b.png")),
        file(QStringLiteral("c.txt")) };
    KLMediaFolderImport import(&doc());
    import.setPumpInterval(0);
    const auto result = import.importFiles(paths, &typing);
    klEndTurn();
    EXPECT_FALSE(insideTransaction);
    EXPECT_EQ(deletions, 0) << "held back, as a modal window holds it";
    // One press for each of the three files, so events really were processed during the import.
    // Without this, the 0 deletions could simply mean that nothing had been delivered.
    EXPECT_EQ(cancels, 3);
    ASSERT_FALSE(result.failed);
    EXPECT_EQ(result.medias.size(), 3);
    // This counts the whole table, so it also relies on a new family file starting without media.
    EXPECT_EQ(count(QStringLiteral("Medias")), QStringLiteral("3"));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Individus WHERE CodeID = 77")),
        QStringLiteral("1"));

    // Once the import has ended, the same input runs again.
    QCoreApplication::postEvent(&deletion, new QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, {}));
    klEndTurn();
    // One deletion, not four: the three presses made during the import were dropped, not kept for
    // later, and only the new one runs.
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(insideTransaction);
}

TEST_F(KLDicoMediasActionsTest, CreatingAMediaTellsFilesFoldersAndPackageCopiesApart)
{
    // The folder is refused without an error: createMedia() expects an ok result, whose value is
    // then 0.
    EXPECT_EQ(createMedia(&doc(), folder), 0) << "a plain folder";
    const QString path = picture(QStringLiteral("a.png"));
    const qint64 id = createMedia(&doc(), path);
    ASSERT_GT(id, 0);
    const QString medias = count(QStringLiteral("Medias"));
    // A path that already has a record gives that record back, so creating twice is harmless to
    // the count taken above.
    EXPECT_EQ(createMedia(&doc(), path), id);
    // The package copy names its media by its folder: no second media.
    EXPECT_EQ(createMedia(&doc(), KLMedia(id, &doc()).filePathInPackage()), id);
    EXPECT_EQ(count(QStringLiteral("Medias")), medias);
}

TEST_F(KLDicoMediasActionsTest, ExtractionNeverOverwritesAndNamesWhatItSkipped)
{
    const qint64 a = createMedia(&doc(), picture(QStringLiteral("a.png")));
    const qint64 b = createMedia(&doc(), file(QStringLiteral("b.txt"), "new b"));
    const qint64 gone = createMedia(&doc(), file(QStringLiteral("c.txt")));
    // Only the copy in the package is removed; the original c.txt is still in the import folder.
    // That it is skipped shows that the extraction reads the package and doesn't fall back on the
    // original.
    ASSERT_TRUE(QFile::remove(KLMedia(gone, &doc()).filePathInPackage()));
    const QString out = root.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // A file of the same name with other bytes, already in the target folder. It has to keep
    // "kept" and not receive "new b".
    writeFile(QDir(out).filePath(QStringLiteral("b.txt")), "kept");
    const QStringList skipped = extractMedias(&doc(), { a, b, gone }, out);
    // Both reasons for skipping, a name already taken and a missing copy, land in one list of file
    // names, in the order of the ids asked for.
    EXPECT_EQ(skipped, (QStringList { QStringLiteral("b.txt"), QStringLiteral("c.txt") }));
    EXPECT_TRUE(QFileInfo(QDir(out).filePath(QStringLiteral("a.png"))).isFile());
    QFile kept(QDir(out).filePath(QStringLiteral("b.txt")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
}

TEST_F(KLDicoMediasActionsTest, UnusedAndMissingRemovalsAreOneUndoWithTheirLinks)
{
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const QList<qint64> shipped = unusedMedias(&doc());
    const QList<qint64> shippedMissing = missingMedias(&doc());
    if (!shippedMissing.isEmpty()) {
        ASSERT_EQ(removeMedias(&doc(), shippedMissing, true), shippedMissing.size());
    }
    // Links whatever is still unused, so that the unused list starts empty and each round can
    // compare it with exactly the media it made.
    for (const qint64 id : unusedMedias(&doc()))
        link(owner, id);
    klEndTurn();
    ASSERT_TRUE(unusedMedias(&doc()).isEmpty()) << shipped.size();
    EXPECT_EQ(removeMedias(&doc(), {}, false), 0);

    // One media and then several, since a group of three must come back with a single undo just as
    // one does.
    for (const int n : { 1, 3 }) {
        SCOPED_TRACE(n);
        QList<qint64> fresh;
        for (int k = 0; k < n; ++k)
            fresh << createMedia(&doc(), file(QStringLiteral("u%1-%2.txt").arg(n).arg(k)));
        klEndTurn();
        EXPECT_EQ(unusedMedias(&doc()), fresh);
        // Missing: the package copy is gone (the outside file is still there).
        for (const qint64 id : fresh) {
            // Linked before its file is removed, so the media is missing but used: its removal
            // then has a link to take away and to bring back.
            link(owner, id);
            ASSERT_TRUE(QFile::remove(KLMedia(id, &doc()).filePathInPackage()));
        }
        klEndTurn();
        EXPECT_EQ(missingMedias(&doc()), fresh);
        const QString links = count(QStringLiteral("LiensMedias"));
        // Clears the edited mark left by the creations and links, so that the check after the
        // removal sees only what the removal did.
        doc().updateChangeCount(MyDocument::ChangeKind::Cleared);
        EXPECT_EQ(removeMedias(&doc(), fresh, true), n);
        klEndTurn();
        EXPECT_TRUE(doc().isDocumentEdited());
        EXPECT_TRUE(missingMedias(&doc()).isEmpty());
        // Each media of the round has one link, so n media take n links with them: 1 in the first
        // round, 3 in the second.
        EXPECT_EQ(count(QStringLiteral("LiensMedias")).toInt(), links.toInt() - n);
        // One undo has to restore the records and their links together; the missing list and the
        // link count are both compared with their values from before.
        undo().undo();
        EXPECT_EQ(missingMedias(&doc()), fresh);
        EXPECT_EQ(count(QStringLiteral("LiensMedias")), links);
        EXPECT_EQ(KLRequeteMedias(&doc()).mediasForProprietaireID(owner).mid(-n), fresh);
        // Removed again after the undo, so that the next round finds no missing media from this
        // one.
        removeMedias(&doc(), fresh, true);
        klEndTurn();
    }
    // A file that came back keeps its media.
    const qint64 back = createMedia(&doc(), file(QStringLiteral("back.txt")));
    // With true as the last argument, a media whose file is present is left alone even when its id
    // is passed: nothing is removed and the result is 0. This media has no link either, so being
    // unused doesn't change that.
    EXPECT_EQ(removeMedias(&doc(), { back }, true), 0);
    EXPECT_TRUE(KLMedia(back, &doc()).isStored());
}

TEST_F(KLDicoMediasActionsTest, AReplacementMovesTheUsesAndCannotBeUndone)
{
    const qint64 owner = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 zed = createMedia(&doc(), file(QStringLiteral("Zed.txt")));
    const qint64 alpha = createMedia(&doc(), file(QStringLiteral("alpha.txt")));
    // The accented capital serves the search below, where "eve" has to find it whatever the case
    // and the accent.
    const qint64 eve = createMedia(&doc(), file(QStringLiteral("Ève.txt")));
    link(owner, zed);
    klEndTurn();

    // Candidates: every other media by name, the replaced one never.
    QStringList listed;
    for (const KLMedia &m : replaceCandidates(&doc(), zed, {}))
        listed << m.fileNameUCD();
    EXPECT_FALSE(listed.contains(QStringLiteral("ZED.TXT")));
    // Compared with a sorted copy of itself, so the check holds whatever other media the file
    // contains.
    QStringList sorted = listed;
    sorted.sort();
    EXPECT_EQ(listed, sorted);
    const auto e = replaceCandidates(&doc(), zed, QStringLiteral("eve"));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e.first().codeID(), eve);
    // The search text can't bring the media being replaced back into the list, even when it
    // matches its name.
    EXPECT_TRUE(replaceCandidates(&doc(), zed, QStringLiteral("zed")).isEmpty());

    // A media can't replace itself: the call is refused with an error code, and zed stays for the
    // real replacement that follows.
    EXPECT_EQ(replaceMediaByMedia(&doc(), zed, zed).code(), KLErrorCode::RecordIncomplete);
    doc().updateChangeCount(MyDocument::ChangeKind::Cleared);
    ASSERT_TRUE(replaceMediaByMedia(&doc(), zed, alpha));
    klEndTurn();
    EXPECT_TRUE(doc().isDocumentEdited());
    EXPECT_FALSE(KLMedia(zed, &doc()).isStored());
    // The person's link is kept but now leads to alpha, and there is only one: the use was moved,
    // not copied.
    EXPECT_EQ(KLRequeteMedias(&doc()).mediasForProprietaireID(owner), QList<qint64> { alpha });
    // Undoes all that is left and not just one step, so that zed's record would show up if any
    // group still held it.
    while (undo().canUndo())
        undo().undo();
    EXPECT_FALSE(KLMedia(zed, &doc()).isStored()) << "the replaced media does not come back";
}

TEST_F(KLDicoMediasActionsTest, DragsCarryTheRowsFilesAndDropsRefuseOtherDocuments)
{
    const QStringList listed { "/p/Media/#1/a.jpg", "/p/Media/#2/b.jpg", "/p/Media/#3/c.jpg",
        "/p/Media/#4/d.jpg" };
    // Rows 3, 0, 2 come out in list order as a, c, d, whatever the order of selection. Rows 9 and
    // -1 are outside the four entries and are left out.
    EXPECT_EQ(dragPaths(listed, { 3, 0, 2, 9, -1 }),
        (QStringList { "/p/Media/#1/a.jpg", "/p/Media/#3/c.jpg", "/p/Media/#4/d.jpg" }));

    const QString own = doc().fileURL().toLocalFile();
    QMimeData ours;
    KLMediaDrag::write(&ours, dragPaths(listed, { 0, 1, 2 }), own);
    EXPECT_EQ(KLMediaDrag::filePaths(&ours).size(), 3);
    EXPECT_EQ(KLMediaDrag::documentPath(&ours), own);
    QMimeData other;
    // Written with the path of another family file: that path is what sets this drag apart from
    // the document's own.
    KLMediaDrag::write(&other, listed, root.filePath(QStringLiteral("Other.kmw")));
    QMimeData desktop;
    // Plain file URLs without a document path, as a drag from the desktop brings them.
    desktop.setUrls({ QUrl::fromLocalFile(file(QStringLiteral("desk.txt"))) });
    // The first two cases carry the same data and differ only in ownView: media of this document
    // may be dropped elsewhere in it, but not back on the grid they came from.
    const struct {
        const char *what;
        const QMimeData *data;
        bool ownView;
        bool accepted;
    } cases[] = {
        { "this document's media", &ours, false, true },
        { "the window's own grid", &ours, true, false },
        { "another document's media", &other, false, false },
        { "desktop files", &desktop, false, true },
    };
    for (const auto &c : cases)
        EXPECT_EQ(acceptsDrop(c.data, &doc(), c.ownView), c.accepted) << c.what;
}

} // namespace
