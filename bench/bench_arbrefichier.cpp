// Tree files of a chart from the file of 100,000 persons: a grouped
// descendancy of about 10,000 boxes written to its file's bytes and read
// back (decoded, attached to a canvas and rebuilt, laid out to the same
// frames), against building the same chart from the family file (the
// search, the boxes, the rows, the links and the layout), which a tree file
// stands in for. It prints as well the peak memory of one round trip, and
// the time and the peak memory to refuse a small hostile tree file whose
// boxes array refers 20,000 times to one box written once.
#include "support/KLBenchArbres.h"
#include "support/KLBenchCanvas.h"
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>

#include <malloc.h>

#include <cstdio>
#include <memory>

namespace
{

using namespace KLBenchArbres;

qint64 s_seen = 0;

// The chart built from the family file.
std::unique_ptr<KLArbre> built(KLBenchCanvas &canvas)
{
    std::unique_ptr<KLArbre> arbre = KLArbre::arbreForType(nullptr, &canvas, treeOptions(17));
    if (const KLResult<bool> loaded = arbre->loadArbreFromDocument(); !loaded)
        klBenchFail(QStringLiteral("the tree was not loaded: ") + loaded.error().detail);
    arbre->setIsLoaded(true);
    return arbre;
}

// The tree of a file's bytes, attached to the canvas and rebuilt.
std::unique_ptr<KLArbre> readBack(const QByteArray &data, KLBenchCanvas &canvas)
{
    KLResult<std::unique_ptr<KLArbre>> read = KLArbre::arbreWithData(data);
    if (!read)
        klBenchFail(QStringLiteral("the tree was not read: ") + read.error().detail);
    std::unique_ptr<KLArbre> arbre = read.takeValue();
    arbre->setVueArbre(&canvas);
    arbre->loadArbreAfterLoadingFile();
    return arbre;
}

QByteArray written(const KLArbre &chart)
{
    KLResult<QByteArray> data = chart.dataArbre();
    if (!data)
        klBenchFail(QStringLiteral("the tree was not written: ") + data.error().detail);
    return data.takeValue();
}

void measureFile(benchmark::State &state)
{
    KLBenchCanvas canvas;
    std::unique_ptr<KLArbre> chart = built(canvas);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const QByteArray data = written(*chart);
        KLBenchCanvas other;
        std::unique_ptr<KLArbre> arbre = readBack(data, other);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (arbre->arrCasesIndi().size() != chart->arrCasesIndi().size())
            klBenchFail(QStringLiteral("the tree read has other boxes"));
        s_seen += arbre->arrCasesIndi().size() + data.size();
        arbre->invalidate();
    }
    chart->invalidate();
}

// --- A hostile file ---------------------------------------------------------------------------

constexpr int kHostileBoxes = 20000;
constexpr int kHostilePictures = 300;

enum class Hostile { OneBox, Pictures };

// A picture of its own colour, of 500 x 500 pixels.
QByteArray picture(int i)
{
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(QColor(i % 256, i / 256, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The chart's file made hostile: its persons left out and its boxes array
// made of one box object, written once and referred to 20,000 times; or its
// persons each given a picture of their own, 75 megapixels in all, beside
// one box.
QByteArray hostileFile(const QByteArray &data, Hostile kind)
{
    QStringList classes = KLArbreCaseIndividuView::classesArchivees();
    classes << QStringLiteral("KLArbreDescendanceGroupe") << QStringLiteral("KLArbreInfo")
            << QStringLiteral("KLIndividuArbre");
    KLKeyedArchive::Limits limits;
    limits.maxFileBytes = KLKeyedArchive::kCeilingFileBytes;
    limits.maxObjects = limits.maxValues = limits.maxNodes = KLKeyedArchive::kCeilingCount;
    const KLResult<KLKeyedArchive> top = KLKeyedArchive::fromXml(data, classes, limits);
    if (!top)
        klBenchFail(QStringLiteral("the chart's file was not read: ") + top.error().detail);
    std::optional<KLKeyedArchive> root
        = top.value().decodeObject(QStringLiteral("root"), { QStringLiteral("KLArbreDescendanceGroupe") });
    const auto boxes = root ? root->decodeObjectArray(QStringLiteral("KLArchive_Arbre_ArrayCases"),
                           { KLArbreCaseIndividuView::kClassName }, 1000000)
                            : std::nullopt;
    if (!boxes || boxes->isEmpty())
        klBenchFail(QStringLiteral("the chart's file holds no box"));
    if (kind == Hostile::OneBox) {
        root->encodeObjectArray(QStringLiteral("KLArchive_Arbre_ArrayCases"),
            QList<KLKeyedArchive>(kHostileBoxes, boxes->first()));
        root->encodeDictionary(QStringLiteral("KLArchiver_Arbre_DicIndis"), {});
    } else {
        const QVariantMap persons = root->value(QStringLiteral("KLArchiver_Arbre_DicIndis")).toMap();
        if (persons.isEmpty())
            klBenchFail(QStringLiteral("the chart's file holds no person"));
        QVariantMap pictured;
        for (int i = 0; i < kHostilePictures; ++i) {
            KLKeyedArchive person = persons.first().value<KLKeyedArchive>();
            person.encodeData(QStringLiteral("KLArchiver_Arbre_IndiImage"), picture(i));
            pictured.insert(QString::number(1000000 + i), QVariant::fromValue(person));
        }
        root->encodeDictionary(QStringLiteral("KLArchiver_Arbre_DicIndis"), pictured);
        root->encodeObjectArray(QStringLiteral("KLArchive_Arbre_ArrayCases"), { boxes->first() });
    }
    KLKeyedArchive file;
    file.encodeObject(QStringLiteral("root"), *root);
    KLResult<QByteArray> bytes
        = file.toData(KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary);
    if (!bytes)
        klBenchFail(QStringLiteral("the hostile file was not written: ") + bytes.error().detail);
    return bytes.takeValue();
}

// The child that reads the hostile file: the time of the reading and its
// peak, over the resident set of a fresh process.
int hostileChild(const QString &path, const QString &result)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        klBenchFail(QStringLiteral("cannot read ") + path);
    const QByteArray data = in.readAll();
    const double startMB = klBenchResetPeak();
    const auto start = KLBenchClock::now();
    KLResult<std::unique_ptr<KLArbre>> read = KLArbre::arbreWithData(data);
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    const double peakMB = klBenchStatusMB("VmHWM:");
    if (read)
        read.value()->invalidate();
    else
        std::fprintf(stderr, "hostile file refused: %s\n", qUtf8Printable(read.error().detail));
    QFile out(result);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        klBenchFail(QStringLiteral("cannot write ") + result);
    out.write("seconds " + QByteArray::number(seconds, 'f', 6) + "\nstartMB "
        + QByteArray::number(startMB, 'f', 2) + "\npeakMB " + QByteArray::number(peakMB, 'f', 2)
        + "\nrefused " + QByteArray(read ? "0" : "1") + "\n");
    return 0;
}

void measureHostile(const QByteArray &data, Hostile kind)
{
    const QByteArray hostile = hostileFile(data, kind);
    const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("arbrefichier"));
    const QString path = folder + QStringLiteral("/hostile.kax");
    const QString result = folder + QStringLiteral("/result.txt");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(hostile) != hostile.size())
        klBenchFail(QStringLiteral("cannot write ") + path);
    out.close();
    const KLBenchChildRun run
        = klBenchRunChild({ QStringLiteral("--child=hostile"), QStringLiteral("--file=") + path,
                              QStringLiteral("--result=") + result },
            result);
    const double ms = run.seconds * 1000;
    const double mb = run.value("peakMB") - run.value("startMB");
    const QByteArray what = kind == Hostile::OneBox
        ? QByteArray::number(kHostileBoxes) + " references to one box"
        : QByteArray::number(kHostilePictures) + " pictures of 500 x 500 pixels";
    std::printf("hostile file of %s: %.1f KB, %s in %.1f ms (goal <= 100 ms) %s, "
                "peak %.1f MB above the %.0f MB of a fresh process (goal <= 50 MB) %s\n",
        what.constData(), double(hostile.size()) / 1e3, run.value("refused") > 0 ? "refused" : "NOT REFUSED",
        ms, ms <= 100 ? "met" : "MISSED", mb, run.value("startMB"), mb <= 50 ? "met" : "MISSED");
    std::fflush(stdout);
}

void floorBuild(benchmark::State &state)
{
    for (auto _ : state) {
        KLBenchCanvas canvas;
        const auto start = KLBenchClock::now();
        std::unique_ptr<KLArbre> arbre = built(canvas);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += arbre->arrCasesIndi().size();
        arbre->invalidate();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    if (klBenchArgument(argc, argv, "--child=") == QLatin1String("hostile"))
        return hostileChild(klBenchArgument(argc, argv, "--file="), klBenchArgument(argc, argv, "--result="));
    document();
    subjects();
    document().setCentrePersonNavigation(&centre());
    centre().id = subjects().ancestor;
    {
        KLBenchCanvas canvas;
        std::unique_ptr<KLArbre> chart = built(canvas);
        const KLResult<QByteArray> data = chart->dataArbre();
        std::printf("chart of %lld boxes, file of %.1f MB\n",
            static_cast<long long>(chart->arrCasesIndi().size()),
            data ? double(data.value().size()) / 1e6 : 0.0);
        // Laid out again, every box measured, then again with the measures
        // the boxes keep: the same file.
        const auto relaidOut = [&chart] {
            chart->builder()->construireArbreDescendance();
            chart->construireArbre();
            return written(*chart);
        };
        KLArbreRevisionMesures::avance();
        const QByteArray measured = relaidOut();
        if (relaidOut() != measured)
            klBenchFail(QStringLiteral("the chart laid out with its kept measures writes another file"));
        // Where the time goes: writing, reading and rebuilding.
        const auto t0 = KLBenchClock::now();
        (void)chart->dataArbre();
        const auto t1 = KLBenchClock::now();
        KLResult<std::unique_ptr<KLArbre>> read = KLArbre::arbreWithData(data.value());
        const auto t2 = KLBenchClock::now();
        if (!read)
            klBenchFail(QStringLiteral("the tree was not read: ") + read.error().detail);
        KLBenchCanvas other;
        read.value()->setVueArbre(&other);
        read.value()->loadArbreAfterLoadingFile();
        const auto t3 = KLBenchClock::now();
        std::printf("write %.2f s, read %.2f s, rebuild %.2f s\n", klBenchSeconds(t1 - t0),
            klBenchSeconds(t2 - t1), klBenchSeconds(t3 - t2));
        read.value()->invalidate();
        read = KLResult<std::unique_ptr<KLArbre>>(nullptr);

        // One round trip's own peak, over what the process holds before it
        // (the memory it has freed given back first).
        malloc_trim(0);
        const double startMB = klBenchResetPeak();
        {
            KLBenchCanvas again;
            std::unique_ptr<KLArbre> arbre = readBack(written(*chart), again);
            arbre->invalidate();
        }
        std::printf("one round trip (write, read, rebuild): peak %.0f MB above the %.0f MB held before\n",
            klBenchStatusMB("VmHWM:") - startMB, startMB);
        measureHostile(data.value(), Hostile::OneBox);
        measureHostile(data.value(), Hostile::Pictures);
        chart->invalidate();
    }

    KLBenchPair fichier;
    fichier.title
        = "tree file of a grouped descendancy of about 10,000 boxes written and read back, 100k persons";
    fichier.floorTitle = "the same chart built from the family file";
    fichier.goal = 1.5;
    fichier.measure = measureFile;
    fichier.floor = floorBuild;
    fichier.repetitions = 3;
    fichier.iterations = 1;
    fichier.unit = "/tree";
    const int status = klBenchRun(argc, argv, { fichier });
    document().setCentrePersonNavigation(nullptr);
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
