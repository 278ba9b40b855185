// The media dictionary on the file of 10,000 persons: a folder of 5,000
// generated pictures imported through the dictionary's folder import, each
// picture decoded on pool threads and written as a media with its package
// copy and thumbnail in one transaction (goal within 1.5× of a floor that
// decodes each picture once, writes its package copy and thumbnail on the
// same cores, plus one raw INSERT each); and the grid of those 5,000 media
// filled as the dictionary fills it, from the media search's rows to the
// browser's items (goal within 2× of the search's query alone).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/Requester/KLREquesterMedia.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLImageBrowserModel.h"
#include "Medias/KLImageObjectItem.h"
#include "Medias/KLMediaFolderImport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>

namespace
{

// The import, the grid and the search are each checked against this count, so a change here
// changes the generated folder and the checks together; the texts that spell out 5,000 do not
// follow it.
constexpr int kPictures = 5000;
const QSize kPictureSize(480, 360);

MyDocument &document()
{
    return KLBenchFamily::openedScratchCopy(KLBenchFamily::kSmall);
}

std::atomic<qint64> s_seen { 0 };

// The folder of generated pictures, made once.
const QStringList &pictures()
{
    // A static initialised by a lambda: the first call draws and writes the pictures, later calls
    // return the same list. Callers ask for it before they start their clock.
    static const QStringList paths = [] {
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("folder"));
        QStringList made;
        // The names are laid out first, 500 to a sub-folder, so that the drawing can be shared
        // between threads: picture 1234 becomes sub-2/photo-1234.jpg.
        for (int i = 0; i < kPictures; ++i)
            made << QStringLiteral("%1/sub-%2/photo-%3.jpg")
                        .arg(folder)
                        .arg(i / 500)
                        .arg(i, 4, 10, QLatin1Char('0'));
        // The call returns only when every picture is written; each thread works from its own path
        // and shares no image or painter with the others.
        QtConcurrent::blockingMap(made, [](const QString &path) {
            // The index is read back from the name: "photo-" is six characters, so photo-1234
            // gives 1234. Changing the prefix means changing this offset, here and in the import
            // floor.
            const int i = QFileInfo(path).completeBaseName().mid(6).toInt();
            QDir().mkpath(QFileInfo(path).absolutePath());
            QImage image(kPictureSize, QImage::Format_RGB32);
            // Colours and ellipse follow from the index, so each run draws the same pictures.
            // Picture 100 gets hue 340 with an ellipse of hue 160 and radii 40 and 50. The pattern
            // repeats after 3,600 pictures, so photo-3600 has the pixels of photo-0000 and only
            // their names tell them apart.
            image.fill(QColor::fromHsv((i * 7) % 360, 120, 200));
            QPainter painter(&image);
            painter.setBrush(QColor::fromHsv((i * 7 + 180) % 360, 200, 120));
            painter.drawEllipse(
                QPoint(kPictureSize.width() / 2, kPictureSize.height() / 2), 40 + i % 100, 30 + i % 80);
            // Painting must be over before the image is read for saving.
            painter.end();
            if (!image.save(path, "JPG", 85))
                klBenchFail(QStringLiteral("a picture could not be written"));
        });
        return made;
    }();
    return paths;
}

// The media of the folder go again, rows and package copies, between runs.
void forgetImported()
{
    MyDocument &doc = document();
    KLDatabase &db = *doc.connection();
    // The three tables are emptied whole, including any media the file held before the import;
    // thumbnails and links go before the media they belong to.
    db.executeUpdate(QStringLiteral("DELETE FROM MediasVignette"));
    db.executeUpdate(QStringLiteral("DELETE FROM LiensMedias"));
    db.executeUpdate(QStringLiteral("DELETE FROM Medias"));
    QDir(doc.packagePath() + QStringLiteral("/Media")).removeRecursively();
    // The removal takes the Media folder itself away, so it is made again, empty, for the next
    // run.
    QDir().mkpath(doc.packagePath() + QStringLiteral("/Media"));
    // Actions recorded by an earlier import could refer to media that are now gone.
    if (doc.undoManager())
        doc.undoManager()->removeAllActions();
}

void measureImport(benchmark::State &state)
{
    const QStringList &paths = pictures();
    for (auto _ : state) {
        // Emptying happens before the clock starts, so each import begins with no media and its
        // cost stays out of the time.
        forgetImported();
        const auto start = KLBenchClock::now();
        // The first picture lies in sub-0, so its folder's parent is the one that holds all the
        // sub-folders. Listing the files counts in the time, as part of the import.
        const QStringList found = KLMediaFolderImport::filesOfFolder(
            QFileInfo(paths.first()).absolutePath() + QStringLiteral("/.."), &document());
        const auto result = KLMediaFolderImport(&document()).importFiles(found);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (result.failed || result.medias.size() != kPictures || result.lastMedia == 0)
            klBenchFail(QStringLiteral("the import did not take the 5,000 pictures"));
    }
}

// What a pool thread hands back to the thread that inserts the rows.
struct Floored {
    QString path;
    QByteArray copy;
    QByteArray thumbnail;
};

// Each picture decoded once, its copy and thumbnail made and the copy
// written on the pool; one INSERT each, in one transaction.
void measureImportFloor(benchmark::State &state)
{
    const QStringList &paths = pictures();
    const QString out = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("floor"));
    KLDatabase &db = *document().connection();
    for (auto _ : state) {
        // The rows of the previous iteration must go, since the identifiers below start again from
        // the same number.
        forgetImported();
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        const auto start = KLBenchClock::now();
        // The results come back in the order of the paths. One decoded image serves both the copy
        // and the thumbnail.
        const QList<Floored> made = QtConcurrent::blockingMapped(paths, [&out](const QString &path) {
            Floored f { path, {}, {} };
            const QImage image(path);
            f.copy = KLMedia::createCompressedPicture(
                image, KLMedia::kPackageImageSize, KLMedia::kPackageImageCompression)
                         .value_or(QByteArray());
            f.thumbnail = KLMedia::createCompressedPicture(
                image, KLMedia::kThumbnailSize, KLMedia::kThumbnailCompression)
                              .value_or(QByteArray());
            // Written as a package copy is: flushed to disk, then renamed.
            const qint64 folder = QFileInfo(path).completeBaseName().mid(6).toLongLong() + 1;
            KLMediaFiles::installData(out, folder, QFileInfo(path).fileName(), f.copy);
            return f;
        });
        {
            // The block ends the transaction before the time is taken, so the commit is part of
            // the floor.
            KLTransaction tx(db);
            // Raised before each use: the rows take 900000001 to 900005000.
            qint64 id = 900000000;
            for (const Floored &f : made) {
                db.executeUpdate(
                    QStringLiteral("INSERT INTO Medias (CodeID, FilePath, FileName) VALUES (?, ?, ?)"),
                    { ++id, f.path, QFileInfo(f.path).fileName() });
                // The thumbnail is only counted here; the row holds the identifier, the path and
                // the name.
                s_seen += f.thumbnail.size();
            }
            if (!tx.commit())
                klBenchFail(QStringLiteral("the floor's rows could not be written"));
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The 5,000 media imported once for the grid.
void importedOnce()
{
    // Runs once for the grid and its floor, whichever comes first. Nothing may call
    // forgetImported() afterwards: the import would not be repeated, and searchRows() would fail
    // on its count.
    static const bool done = [] {
        forgetImported();
        const auto result = KLMediaFolderImport(&document()).importFiles(pictures());
        return !result.failed && result.medias.size() == kPictures;
    }();
    if (!done)
        klBenchFail(QStringLiteral("the grid's media could not be imported"));
}

// Shared by the grid and its floor, so that both pay for the same search and differ only in the
// items and the model.
QList<QVariantMap> searchRows()
{
    KLREquesterMedia requester(&document(), true);
    requester.addColonnes({ KLColonne(201, true), KLColonne(202, false) });
    auto rows = requester.resultRows({ { 201, true } });
    requester.free();
    if (!rows || rows.value().size() != kPictures)
        klBenchFail(QStringLiteral("the media search does not give the 5,000 media"));
    return rows.takeValue();
}

void measureGrid(benchmark::State &state)
{
    importedOnce();
    MyDocument &doc = document();
    // The part common to all paths is built once, outside the time; media 12 named a.jpg gives
    // Media/#12/a.jpg in the package.
    const QString media = doc.packagePath() + QStringLiteral("/Media/#");
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const QList<QVariantMap> rows = searchRows();
        QList<KLImageObjectItem> items;
        items.reserve(rows.size());
        for (const QVariantMap &row : rows) {
            const qint64 codeID = row.value(QStringLiteral("CodeID")).toLongLong();
            const QString fileName = row.value(QStringLiteral("FileName")).toString();
            KLImageObjectItem item(&doc);
            item.setCodeIDMedia(codeID);
            item.setPath(media + QString::number(codeID) + QLatin1Char('/') + fileName);
            item.setTitle(fileName);
            items << item;
        }
        // A new model each time, filled from a list that is moved in and not used again. Its row
        // count is read after the time is set.
        KLImageBrowserModel model;
        model.setItems(std::move(items));
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += model.rowCount();
    }
}

void measureGridFloor(benchmark::State &state)
{
    importedOnce();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        s_seen += searchRows().size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Must come first: the scratch folders are asked of this instance. The document and the
    // pictures are then made ready before any measure runs.
    KLBenchEnvironment environment(argc, argv);
    document();
    pictures();

    // One iteration is a whole import of the folder, so three repetitions of a single iteration
    // are run, without a warm-up.
    KLBenchPair import;
    import.title = "media dictionary, folder of 5,000 pictures imported";
    import.floorTitle = "each picture decoded once, copy and thumbnail made on the pool, one INSERT each";
    import.goal = 1.5;
    import.measure = measureImport;
    import.floor = measureImportFloor;
    import.repetitions = 3;
    import.iterations = 1;
    import.warmUp = false;
    import.unitsPerIteration = kPictures;
    import.unit = "/picture";

    KLBenchPair grid;
    grid.title = "media dictionary, grid of 5,000 media filled from the media search";
    grid.floorTitle = "the media search's query alone";
    grid.goal = 2;
    grid.measure = measureGrid;
    grid.floor = measureGridFloor;
    grid.repetitions = 5;
    grid.unitsPerIteration = kPictures;
    grid.unit = "/media";
    return klBenchRun(argc, argv, { import, grid });
}
