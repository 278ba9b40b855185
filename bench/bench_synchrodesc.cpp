// The description block of a family-file package of 5,000 media, as the
// service writes it into a request message: the data file and every media
// file with its time and size, names reduced to the 8-bit set and escaped.
// Against a floor of a raw walk of the same folders by the system calls
// alone (opendir, readdir and stat of each entry), which reads the same
// facts (goal: within 2 times).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Synchronisation/KLSynchroDescription.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

namespace
{

constexpr int kMedia = 5000;
constexpr double kGoal = 2;

// The package: its data file, then one "#" folder per media file, as the
// program lays them out, the names partly outside the 8-bit set.
const QString &package()
{
    static const QString path = [] {
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("synchrodesc"));
        const QString made = folder + QStringLiteral("/Famille.kmw");
        if (!QDir().mkpath(made + QStringLiteral("/Media")))
            klBenchFail(QStringLiteral("cannot make the package"));
        QFile data(made + QStringLiteral("/Famille.kinloom"));
        if (!data.open(QIODevice::WriteOnly) || data.write(QByteArray(1 << 20, 'd')) != (1 << 20))
            klBenchFail(QStringLiteral("cannot write the data file"));
        for (int i = 0; i < kMedia; ++i) {
            const QString media = made + QStringLiteral("/Media/#%1").arg(i + 1);
            QDir().mkdir(media);
            const QString name = i % 3 == 0 ? QStringLiteral("Photo d’été %1.jpg").arg(i)
                : i % 3 == 1                ? QStringLiteral("Łódź & co %1.png").arg(i)
                                            : QStringLiteral("scan_%1.tif").arg(i);
            QFile file(media + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(100 + i % 50, 'm')) <= 0)
                klBenchFail(QStringLiteral("cannot write a media file"));
        }
        return made;
    }();
    return path;
}

void measureDescription(benchmark::State &state)
{
    const QString &path = package();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const auto block = KLSynchroDescription::descFileForFichier(path);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!block.ok() || block.value().count(QStringLiteral("<media ")) != kMedia)
            klBenchFail(QStringLiteral("the block does not list the 5,000 media"));
        benchmark::DoNotOptimize(block.value().size());
    }
}

// stat of the data file, then readdir of the media folder and of each of
// its folders, with stat of every entry.
qint64 rawWalk(const std::string &root)
{
    struct stat st {
    };
    qint64 total = 0;
    if (::stat((root + "/Famille.kinloom").c_str(), &st) == 0)
        total += st.st_size + st.st_mtime;
    const std::string media = root + "/Media";
    DIR *folders = ::opendir(media.c_str());
    if (!folders)
        return -1;
    int files = 0;
    while (const dirent *folder = ::readdir(folders)) {
        if (folder->d_name[0] != '#')
            continue;
        const std::string folderPath = media + '/' + folder->d_name;
        if (::stat(folderPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        DIR *entries = ::opendir(folderPath.c_str());
        if (!entries)
            continue;
        while (const dirent *entry = ::readdir(entries)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            if (::stat((folderPath + '/' + entry->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                total += st.st_size + st.st_mtime;
                ++files;
            }
        }
        ::closedir(entries);
    }
    ::closedir(folders);
    return files == kMedia ? total : -1;
}

void measureFloor(benchmark::State &state)
{
    const std::string root = QFile::encodeName(package()).toStdString();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const qint64 total = rawWalk(root);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (total < 0)
            klBenchFail(QStringLiteral("the walk does not find the 5,000 media"));
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    package();

    KLBenchPair description;
    description.title = "description block of a package of 5,000 media (goal 2x)";
    description.floorTitle = "raw walk: opendir, readdir and stat of every entry";
    description.goal = kGoal;
    description.measure = measureDescription;
    description.floor = measureFloor;
    description.repetitions = 5;
    description.iterations = 5;
    description.unit = "/package";
    return klBenchRun(argc, argv, { description });
}
