// Relinking 5,000 missing media from a folder: a family file whose media
// have neither their package copies nor their stored files, the files (small
// PDF documents) lying in 50 sub-folders of a chosen folder. The measure is
// the locater's folder search without its overlay; the floor does the same
// existence probes (the package copy, then each trailing part of the stored
// path below the folder, longest first), the same durable copies into the
// package and one prepared UPDATE of the stored path per media, in one run.
//
// Each run works on a fresh copy of the family file, made and opened
// before the clock starts.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFiles.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLMediasLocaterSearch.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

// 5,000 media over 50 folders put 100 files in each.
constexpr int kMedia = 5000;
constexpr int kFolders = 50;

// Media 123 gives /Volumes/Ancien/Photos/d23/m0123.pdf. The fixture writes its file under the same
// d23/m0123.pdf below the chosen folder, and that common tail is what the search has to find.
QString storedPath(int i)
{
    return QStringLiteral("/Volumes/Ancien/Photos/d%1/m%2.pdf")
        .arg(i % kFolders, 2, 10, QLatin1Char('0'))
        .arg(i, 4, 10, QLatin1Char('0'));
}

// A one-page PDF document of its own.
QByteArray pdf(int i)
{
    // The number in the last comment makes the content of each file different.
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                             "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                             "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] >> endobj\n"
                             "trailer << /Root 1 0 R >>\n% media ")
        + QByteArray::number(i) + QByteArrayLiteral("\n%%EOF\n");
}

struct Fixture {
    QString folder; // the chosen folder
    QString package; // the family file, never opened by a run
};

// Built on the first call and then shared by all runs, which read the folder and copy the package
// but change neither.
const Fixture &fixture()
{
    static const Fixture made = [] {
        KLBenchEnvironment &environment = KLBenchEnvironment::instance();
        Fixture f;
        f.folder = environment.newScratchFolder(QStringLiteral("locater-files"));
        // mid() cuts the old root off the stored path and keeps the slash, so "/d23/m0123.pdf" is
        // appended to the chosen folder. mkpath succeeds when the sub-folder already exists.
        for (int i = 0; i < kMedia; ++i) {
            const QString path
                = f.folder + storedPath(i).mid(QStringLiteral("/Volumes/Ancien/Photos").size());
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(pdf(i)) < 0)
                klBenchFail(QStringLiteral("cannot write ") + path);
        }
        f.package
            = environment.newScratchFolder(QStringLiteral("locater-family")) + QStringLiteral("/Famille.kmw");
        MyDocument document;
        if (!document.createFamilyFile(QUrl::fromLocalFile(f.package)))
            klBenchFail(QStringLiteral("cannot create ") + f.package);
        {
            // One transaction for all the media, instead of a commit for each save. The block ends
            // it before the document is saved.
            KLTransaction tx(document.connection());
            for (int i = 0; i < kMedia; ++i) {
                KLMedia media(&document);
                // Only the stored path is given. The files were written elsewhere, which is what
                // makes the media missing.
                media.setOriginalFilePath(storedPath(i));
                if (!media.saveMedia())
                    klBenchFail(QStringLiteral("cannot save a media"));
            }
            if (!tx.commit())
                klBenchFail(QStringLiteral("cannot write the media"));
        }
        document.updateChangeCount(MyDocument::ChangeKind::Done);
        if (!document.saveFiler())
            klBenchFail(QStringLiteral("cannot save ") + f.package);
        // Closed before the package is copied for the runs.
        document.close();
        return f;
    }();
    return made;
}

// A fresh copy of the family file, open.
std::unique_ptr<MyDocument> openedCopy()
{
    // A run relinks all the media, so a second one on the same copy would find nothing left to do.
    // Hence a new folder and a new copy each time.
    const QString package = KLBenchFiles::copyPackage(
        fixture().package, KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("locater-run")));
    auto document = std::make_unique<MyDocument>();
    if (!document->readFromURL(QUrl::fromLocalFile(package)))
        klBenchFail(QStringLiteral("cannot open ") + package);
    return document;
}

// True for a regular file, also through a symbolic link. A folder, a missing path or any failure
// of stat gives false.
bool isFile(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

void measureSearch(benchmark::State &state)
{
    for (auto _ : state) {
        // The copy is opened and the search object built before the clock starts, and the document
        // is closed after it stops.
        std::unique_ptr<MyDocument> document = openedCopy();
        KLMediasLocaterSearch search(*document);
        const auto start = KLBenchClock::now();
        const qint64 relinked = search.locateWithFolder(fixture().folder);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        // A run that relinked fewer media would look faster than it is, so it stops the benchmark.
        if (relinked != kMedia)
            klBenchFail(QStringLiteral("%1 media relinked").arg(relinked));
        document->close();
    }
}

void measureFloor(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<MyDocument> document = openedCopy();
        // The path and the raw handle are fetched before the clock starts; reading the rows is
        // part of the timed work.
        const QString mediaRoot = document->packagePath() + QStringLiteral("/Media");
        sqlite3 *db = document->connection()->sqliteHandle();
        const auto start = KLBenchClock::now();
        struct Row {
            qint64 id;
            QString path;
            QString name;
        };
        // All rows are read into memory first, so the SELECT is finished before the loop updates
        // the same table. If the query fails the list stays empty and the final count check
        // reports it.
        std::vector<Row> rows;
        if (auto rs = document->connection()->executeQuery(
                QStringLiteral("SELECT CodeID, FilePath, FileName FROM Medias"))) {
            while (rs->next())
                rows.push_back({ rs->longLongIntForColumnIndex(0), rs->stringForColumnIndex(1),
                    rs->stringForColumnIndex(2) });
        }
        QDir().mkpath(mediaRoot);
        sqlite3_stmt *update = nullptr;
        // Runs on the document's own connection, with the new path as ?1 and the media's id as ?2.
        sqlite3_prepare_v2(db, "UPDATE Medias SET FilePath = ?1 WHERE CodeID = ?2", -1, &update, nullptr);
        int relinked = 0;
        for (const Row &row : rows) {
            // The package copy of media 12 would be Media/#12/ followed by its file name.
            const QString copyFolder = mediaRoot + QStringLiteral("/#") + QString::number(row.id);
            const QString copy = copyFolder + QLatin1Char('/') + row.name;
            // A media that has its package copy is not missing, and is not counted as relinked.
            if (isFile(copy))
                continue;
            // The stored path of media 123 has five parts. The candidates from Volumes, Ancien and
            // Photos fail and the fourth, d23/m0123.pdf, exists. With the probe of the package
            // copy that makes five per media, 25,000 in a run.
            const QStringList parts = row.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const QString candidate
                    = fixture().folder + QLatin1Char('/') + parts.mid(i).join(QLatin1Char('/'));
                if (!isFile(candidate))
                    continue;
                ::mkdir(QFile::encodeName(copyFolder).constData(), 0755);
                // The file is in the package before the row is changed to the path it was found
                // at.
                KLBenchFiles::copyFileDurably(candidate, copy);
                const QByteArray utf8 = candidate.toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the text, because utf8 is destroyed at the
                // end of this block while the statement keeps its binding.
                sqlite3_bind_text(update, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(update, 2, row.id);
                if (sqlite3_step(update) != SQLITE_DONE)
                    klBenchFail(QStringLiteral("the update failed"));
                // A statement that has been stepped must be reset before it can be bound for the
                // next media.
                sqlite3_reset(update);
                ++relinked;
                // The longest matching tail wins; shorter ones are not probed.
                break;
            }
        }
        // Finalised before the document closes the connection it belongs to.
        sqlite3_finalize(update);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (relinked != kMedia)
            klBenchFail(QStringLiteral("%1 media relinked by the floor").arg(relinked));
        document->close();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    // Writes the files and the family file before any measure starts.
    fixture();
    std::fprintf(stderr, "%d missing media, their files in %d folders\n", kMedia, kFolders);

    KLBenchPair folder;
    folder.title = "folder search relinking 5,000 missing media (PDF files in 50 folders)";
    folder.floorTitle = "the same probes, durable copies and one prepared UPDATE per media";
    folder.goal = 2.0;
    folder.measure = measureSearch;
    folder.floor = measureFloor;
    folder.repetitions = 3;
    // Each iteration opens its own copy of the family file, so one is enough for a repetition.
    folder.iterations = 1;
    folder.unitsPerIteration = kMedia;
    folder.unit = "/media";
    return klBenchRun(argc, argv, { folder });
}
