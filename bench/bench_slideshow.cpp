// The slideshow of a person with 300 media, each made from a picture of
// 3,000 × 2,000 pixels, played through from the first media to the last in
// a view whose picture area is 800 × 600 (goal: a peak resident set under
// 100 MB); against a floor of the same package files decoded at that size by
// a plain QImageReader loop, in a child of the same program.
//
// The measure runs the media list with its preloading (a few pictures ahead
// on pool threads, at the slideshow's size) under the slideshow controller
// and its view, every transition style in turn; each change waits for its
// picture to be preloaded, then for its transition (shortened) to end. Each
// run is a child process of its own that opens the family file first
// (outside the time), so that its peak memory (the resident set that wait4
// reports) is its own; the runs of the slideshow and of the floor alternate.
// Each child reads its peaks from its own status (the peak wait4 reports
// also holds the resident set of this program when it spawned the child):
// the peak of the open, then, the peak reset, the work's own peak and how far
// it rose above the resident set it started from.
//
// The pictures and the family file with the 300 media (as a user adds
// them: each gets its package copy and its stored thumbnail) are made once
// and kept in the data folder.
//
// Usage: bench_slideshow [--reps=N] [--verbose]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLSlideshowController.h"
#include "Medias/Fenetres/KLSlideshowView.h"
#include "Medias/KLMediaListe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

constexpr int kMedia = 300;
constexpr QSize kPictureSize(3000, 2000);
constexpr QSize kSlideshowArea(800, 600);
constexpr double kGoalMB = 100;
// In the names of the cached files: a change of what is made here makes new
// files instead of reusing old ones.
constexpr int kVersion = 1;

QString picturesFolder()
{
    return KLBenchEnvironment::dataFolder() + QStringLiteral("/slideshow-pictures-v%1").arg(kVersion);
}

QString packagePath()
{
    return KLBenchEnvironment::dataFolder()
        + QStringLiteral("/slideshow-%1-v%2.kmw").arg(kMedia).arg(kVersion);
}

// A photograph-like picture: a gradient with shapes, so that its JPEG has
// the size of a real one.
QImage picture(int i)
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, kPictureSize.width(), kPictureSize.height());
    sky.setColorAt(0, QColor::fromHsv((i * 7) % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((i * 7 + 120) % 360, 160, 90));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 40; ++k) {
        painter.setBrush(QColor::fromHsv((i * 13 + k * 29) % 360, 180, 60 + (k * 37) % 180, 160));
        painter.drawEllipse(QPoint((i * 97 + k * 211) % 3000, (i * 53 + k * 149) % 2000), 80 + (k * 41) % 400,
            60 + (k * 23) % 300);
    }
    return image;
}

// The 300 pictures, written once.
QStringList cachedPictures()
{
    const QString folder = picturesFolder();
    QStringList paths;
    for (int i = 0; i < kMedia; ++i)
        paths.append(QStringLiteral("%1/photo-%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0')));
    if (QFileInfo::exists(paths.last()))
        return paths;
    std::fprintf(stderr, "Writing %d pictures of %d x %d pixels (once) ...\n", kMedia, kPictureSize.width(),
        kPictureSize.height());
    QDir().mkpath(folder);
    for (int i = 0; i < kMedia; ++i) {
        // Written aside, then renamed: an interrupted run leaves no last file.
        const QString part = paths[i] + QStringLiteral(".part");
        if (!picture(i).save(part, "JPG", 85) || !QFile::rename(part, paths[i]))
            klBenchFail(QStringLiteral("cannot write ") + paths[i]);
    }
    return paths;
}

qint64 firstPerson(MyDocument &document)
{
    auto rs = document.connection()->executeQuery(QStringLiteral("SELECT MIN(CodeID) FROM Individus"));
    const qint64 id = rs && rs->next() ? rs->longLongIntForColumnIndex(0) : 0;
    if (!id)
        klBenchFail(QStringLiteral("the file holds nobody"));
    return id;
}

// The family file of one person with the 300 media, made once.
QString cachedPackage()
{
    const QString package = packagePath();
    if (QFileInfo(package).isDir())
        return package;
    const QStringList pictures = cachedPictures();
    std::fprintf(stderr, "Adding %d media to a family file (once) ...\n", kMedia);
    const QString building = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("generate"));
    const QString fresh = building + QLatin1Char('/') + QFileInfo(package).fileName();
    QString error;
    if (!KLBenchFamily::generate(fresh, 1, &error))
        klBenchFail(error);
    {
        auto document = klBenchOpenDocument(fresh);
        const qint64 owner = firstPerson(*document);
        KLRequeteMedias requete(document.get());
        for (const QString &path : pictures) {
            KLMedia media(document.get());
            media.setOriginalFilePath(path);
            if (!media.saveMedia() || !requete.addLienMediaforProprietaire(owner, media.codeID()))
                klBenchFail(QStringLiteral("a media could not be added"));
        }
        if (!document->saveFiler())
            klBenchFail(QStringLiteral("cannot save ") + fresh);
        document->close();
    }
    if (!QDir().rename(fresh, package))
        klBenchFail(QStringLiteral("cannot move the family file into ") + KLBenchEnvironment::dataFolder());
    return package;
}

QList<KLMedia> ownerMedias(MyDocument &document)
{
    QList<KLMedia> medias;
    for (const qint64 id : KLRequeteMedias(&document).mediasForProprietaireID(firstPerson(document)))
        medias.append(KLMedia(id, &document));
    if (medias.size() != kMedia)
        klBenchFail(QStringLiteral("the person does not have the 300 media"));
    return medias;
}

// The peak of the family file's open, read before startOwnPeak resets it.
double s_openPeakMB = 0;

// The work's own peak: the process's peak resident set is reset to what it
// holds now (after the family file's open, whose peak is kept aside), so that
// the peak read at the end is the work's; gives the resident set at the start.
double startOwnPeak()
{
    s_openPeakMB = klBenchStatusMB("VmHWM:");
    return klBenchResetPeak();
}

void writeResult(const QString &result, double seconds, double startMB)
{
    QFile out(result);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        klBenchFail(QStringLiteral("cannot write ") + result);
    out.write("seconds " + QByteArray::number(seconds, 'f', 6) + "\nstartMB "
        + QByteArray::number(startMB, 'f', 2) + "\nworkPeakMB "
        + QByteArray::number(klBenchStatusMB("VmHWM:"), 'f', 2) + "\nopenPeakMB "
        + QByteArray::number(s_openPeakMB, 'f', 2) + "\n");
}

// Runs the event loop until the condition holds; stops the program when it
// does not within the time.
template <typename Condition> void settleWhen(Condition condition, const char *what)
{
    QDeadlineTimer deadline(30000);
    while (!condition()) {
        if (deadline.hasExpired())
            klBenchFail(QStringLiteral("timed out waiting for ") + QLatin1String(what));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

int slideshowChild(const QString &package, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    const QList<KLMedia> medias = ownerMedias(*document);
    const double startMB = startOwnPeak();
    const auto start = KLBenchClock::now();
    {
        KLSlideshowView view;
        view.resize(kSlideshowArea + QSize(2 * KLSlideshowView::kMargin, 2 * KLSlideshowView::kMargin));
        view.setAutoCyclesTransitionStyle(true);
        view.transitionAnimation()->setDuration(20);
        view.show();
        KLSlideshowController controller(&view);
        const auto list = std::make_shared<KLMediaListe>(medias);
        controller.setAssetCollection(list);
        list->startRefresh();
        controller.resetImage();
        for (int next = 1; next < kMedia; ++next) {
            settleWhen([&] { return !list->preloadedImageAtIndex(next).isNull(); }, "a preloaded picture");
            controller.advanceSlideshow();
            settleWhen([&] { return !view.isTransitioning(); }, "the end of a transition");
        }
        if (!controller.slideshowCurrentAsset()
            || controller.slideshowCurrentAsset()->codeID() != medias.last().codeID())
            klBenchFail(QStringLiteral("the slideshow did not reach the last media"));
    }
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    writeResult(result, seconds, startMB);
    document->close();
    return 0;
}

int floorChild(const QString &package, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    QStringList paths;
    for (const KLMedia &media : ownerMedias(*document))
        paths.append(media.filePathInPackage());
    const double startMB = startOwnPeak();
    const auto start = KLBenchClock::now();
    qint64 pixels = 0;
    {
        QImage last;
        for (const QString &path : paths) {
            QImageReader reader(path);
            reader.setScaledSize(reader.size().scaled(kSlideshowArea, Qt::KeepAspectRatio));
            last = reader.read();
            pixels += qint64(last.width()) * last.height();
        }
    }
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    benchmark::DoNotOptimize(pixels);
    if (pixels == 0)
        klBenchFail(QStringLiteral("the floor decoded nothing"));
    writeResult(result, seconds, startMB);
    document->close();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    const QString child = klBenchArgument(argc, argv, "--child=");
    const QString package = klBenchArgument(argc, argv, "--package=");
    const QString result = klBenchArgument(argc, argv, "--result=");
    if (child == QLatin1String("liste"))
        return slideshowChild(package, result);
    if (child == QLatin1String("floor"))
        return floorChild(package, result);

    const int given = klBenchArgument(argc, argv, "--reps=").toInt();
    const int reps = given > 0 ? given : 3;
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;

    const QString cached = cachedPackage();
    const QString folder = environment.newScratchFolder(QStringLiteral("slideshow"));
    const QString results = folder + QStringLiteral("/result.txt");
    // The work's own peak above the opened file, every run (warm-up included).
    std::vector<double> growth, floorGrowth;
    const auto run = [&](const char *kind) {
        const KLBenchChildRun r = klBenchRunChild(
            { QStringLiteral("--child=") + QLatin1String(kind), QStringLiteral("--package=") + cached,
                QStringLiteral("--result=") + results },
            results);
        if (verbose)
            std::fprintf(stderr,
                "  %-6s %8.3f s, peaks %6.1f MB in the work (%6.1f MB above the open file), %6.1f MB in the "
                "open, %6.1f MB by wait4\n",
                kind, r.seconds, r.value("workPeakMB"), r.value("workPeakMB") - r.value("startMB"),
                r.value("openPeakMB"), r.peakMB);
        (std::strcmp(kind, "liste") == 0 ? growth : floorGrowth)
            .push_back(r.value("workPeakMB") - r.value("startMB"));
        // The process's own peak, read from its status: the one wait4 gives
        // also holds this program's resident set when it spawned the child.
        KLBenchChildRun whole = r;
        whole.peakMB = std::max(r.value("openPeakMB"), r.value("workPeakMB"));
        return whole;
    };
    const KLBenchAlternatedRuns runs = klBenchAlternateChildren(run, reps);
    const double peak = klBenchMedian(runs.peakMB);
    const double floorPeak = klBenchMedian(runs.floorPeakMB);
    std::printf(
        "slideshow, 300 pictures of 3000 x 2000 at 800 x 600, the process's peak memory %.1f MB | floor: the "
        "same "
        "files decoded at that size by a QImageReader loop %.1f MB | ratio %.2fx | goal < %.0f MB %s\n",
        peak, floorPeak, floorPeak > 0 ? peak / floorPeak : 0, kGoalMB, peak < kGoalMB ? "met" : "MISSED");
    std::printf(
        "slideshow, 300 pictures: the work's own peak above the opened family file %.1f MB | floor: the "
        "QImageReader loop's %.1f MB\n",
        klBenchMedian(growth), klBenchMedian(floorGrowth));
    const double seconds = klBenchMedian(runs.seconds);
    const double floorSeconds = klBenchMedian(runs.floorSeconds);
    std::printf(
        "slideshow, 300 pictures played through (each change waits for its preloaded picture): %.2f s | "
        "floor: the QImageReader loop %.2f s | ratio %.2fx\n",
        seconds, floorSeconds, floorSeconds > 0 ? seconds / floorSeconds : 0);
    std::fflush(stdout);
    return 0;
}
