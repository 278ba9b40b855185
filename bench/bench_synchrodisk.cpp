// The copy of the generated file of 100,000 persons with 5,000 media to an
// external disk (a folder standing for it), as the synchronisation service
// makes it: the description of the package, the copy of every file on the
// copy's own thread with a progress notice per file, the source's times
// kept. Against a floor of KLFileCopy of the same files into a new package
// folder (goal: within 1.3 times).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Synchronisation/KLSynchronisation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <memory>

namespace
{

// Shared out by the sizes chosen below, these files range from 8,192 to 40,448 bytes.
constexpr int kMedia = 5000;
constexpr double kGoal = 1.3;

// Both timings work on this one value, so they copy the same files. Members are destroyed in
// reverse order, which puts the service's end before that of the defaults it was built on.
struct Setting {
    QString package;
    QString disk;
    QStringList files; // relative to the package
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLSynchronisation> service;
};

Setting &setting()
{
    // Built at the first call and kept: package, media, file list and service are made once,
    // whatever the number of repetitions.
    static Setting *made = [] {
        auto *s = new Setting;
        s->package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
        for (int i = 0; i < kMedia; ++i) {
            const QString folder = s->package + QStringLiteral("/Media/#%1").arg(i + 1);
            QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("/photo_%1.jpg").arg(i));
            // The size steps through 64 values and the fill letter through 26. For i = 65 the file
            // has 8,192 + 1 × 512 = 8,704 bytes, all of them 'n' (65 % 26 = 13).
            QByteArray bytes(8 * 1024 + (i % 64) * 512, char('a' + i % 26));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                klBenchFail(QStringLiteral("cannot write a media file"));
        }
        // Listed after the media are written, so the list holds them as well as the package's own
        // files. Relative paths let the floor put the same name behind the source and behind its
        // target.
        QDirIterator it(s->package, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            s->files.append(QDir(s->package).relativeFilePath(it.next()));
        s->disk = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("synchrodisk"));
        s->defaults = std::make_unique<KLUserDefaults>(s->disk + QStringLiteral("/defaults.ini"));
        KLSynchronisation::Options options;
        options.mountTable.clear();
        const QString root = s->disk + QStringLiteral("/Stick");
        QDir().mkpath(root);
        // The root is captured by value because the service calls this after the initialiser has
        // returned.
        options.volumes = [root] {
            KLSynchroVolumes::Volume volume;
            volume.rootPath = root;
            volume.name = QStringLiteral("Stick");
            volume.internal = false;
            return QList { volume };
        };
        s->service = std::make_unique<KLSynchronisation>(*s->defaults, options);
        // Answers 2^50 bytes for whatever path is asked, so the real free space plays no part. The
        // cast comes before the shift because a 32-bit int cannot be shifted by 50.
        s->service->setFreeSpaceSource([](const QString &) { return quint64(1) << 50; });
        KLBenchEnvironment::instance().atExit([s] { delete s; });
        return s;
    }();
    return *made;
}

QString diskRoot()
{
    return setting().disk + QStringLiteral("/Stick");
}

void timeDiskCopy(benchmark::State &state)
{
    Setting &s = setting();
    const QString copy = diskRoot() + QStringLiteral("/KinloomSync/") + QFileInfo(s.package).fileName();
    int cause = 0;
    QObject observer;
    // The handler writes into a local variable, so it has to be removed before this function
    // returns.
    KLNotificationCenter::defaultCenter().addObserver(&observer, KLSynchroFinished, nullptr,
        [&cause](const KLNotification &n) { cause = n.userInfo.value(QStringLiteral("cause")).toInt(); });
    for (auto _ : state) {
        // The earlier copy and the stored synchronisation preference are both cleared before the
        // clock starts, so that a repetition does not find what the previous one left.
        QDir(copy).removeRecursively();
        s.defaults->removeObjectForKey(QStringLiteral("KLPrefsSynchronisation"));
        // Zero stands for "no end notice yet"; the 3 left by the previous pass would otherwise
        // count as this one's.
        cause = 0;
        const auto start = KLBenchClock::now();
        s.service->synchroniseFileWithDisk(s.package, diskRoot(), true);
        QDeadlineTimer deadline(600000);
        // The pass is over only when the notice has come and the service no longer reports a
        // running copy. Events are processed here because the notice has to reach this thread; the
        // limit is 600,000 ms, ten minutes.
        while (cause == 0 || s.service->isDiskCopyRunning()) {
            if (deadline.hasExpired())
                klBenchFail(QStringLiteral("timed out waiting for the disk copy"));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const auto end = KLBenchClock::now();
        if (cause != 3)
            klBenchFail(QStringLiteral("the disk copy ended with cause %1").arg(cause));
        state.SetIterationTime(klBenchSeconds(end - start));
    }
    KLNotificationCenter::defaultCenter().removeObserver(&observer);
}

void timeFileCopies(benchmark::State &state)
{
    Setting &s = setting();
    // Beside the folder that stands for the disk, in the same scratch folder, so both copies write
    // to the same place.
    const QString target = setting().disk + QStringLiteral("/Plain.kmw");
    for (auto _ : state) {
        QDir(target).removeRecursively();
        const auto start = KLBenchClock::now();
        for (const QString &file : std::as_const(s.files)) {
            const QString to = target + QLatin1Char('/') + file;
            // Each media file has a folder of its own, so making folders is part of the floor's
            // time too.
            QDir().mkpath(QFileInfo(to).absolutePath());
            if (!KLFileCopy::copyReplacing(s.package + QLatin1Char('/') + file, to))
                klBenchFail(QStringLiteral("cannot copy %1").arg(file));
        }
        const auto end = KLBenchClock::now();
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);

    KLBenchPair copy;
    copy.title = "disk copy, 100k persons and 5,000 media";
    copy.floorTitle = "KLFileCopy of the same files";
    copy.goal = kGoal;
    copy.measure = timeDiskCopy;
    copy.floor = timeFileCopies;
    copy.repetitions = 3;
    copy.iterations = 1;
    return klBenchRun(argc, argv, { copy });
}
