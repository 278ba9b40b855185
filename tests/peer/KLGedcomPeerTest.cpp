// Gramps, another genealogy program, reads a GEDCOM file and the export of
// its import here: it finds as many persons, families, events of each type,
// notes, citations, sources, repositories and parent families in both.
// Gramps 5.1 is the command line of Debian's "gramps" package, which
// scripts/install-deps installs; the test is skipped without it. Its input
// files are the GEDCOM files of the import's golden folder that hold the
// shapes other programs write, the sample file Gramps ships with its
// documentation, and Gramps' example tree written as GEDCOM by Gramps itself.
// With KL_PEER_KEEP naming a folder, each case leaves its files there (the
// original, the export and Gramps' readings of both) for a closer look.

#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace
{

const QString kGrampsExamples = QStringLiteral("/usr/share/doc/gramps/example/");

// What Gramps found in a file, by kind ("event Birth", "note", "childof" …).
using Counts = QMap<QString, int>;

QString grampsProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("gramps"));
}

// Runs Gramps' command line in a home folder of its own, in English; its
// standard output and error on failure.
bool runGramps(const QString &home, const QStringList &arguments, QString *failure)
{
    QDir().mkpath(home);
    QProcess gramps;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.remove(QStringLiteral("DISPLAY"));
    gramps.setProcessEnvironment(env);
    gramps.setProcessChannelMode(QProcess::MergedChannels);
    gramps.start(grampsProgram(), arguments);
    if (!gramps.waitForFinished(240000) || gramps.exitStatus() != QProcess::NormalExit
        || gramps.exitCode() != 0) {
        *failure = QString::fromUtf8(gramps.readAll());
        return false;
    }
    return true;
}

// The records of a Gramps XML file (gzip-compressed), counted by kind.
Counts countsOf(const QString &grampsFile)
{
    QProcess gunzip;
    gunzip.start(QStringLiteral("gzip"), { QStringLiteral("-dc"), grampsFile });
    gunzip.waitForFinished(60000);
    QXmlStreamReader xml(gunzip.readAllStandardOutput());
    Counts counts;
    QString section;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("events") || name == QLatin1String("people") || name == QLatin1String("families")
            || name == QLatin1String("notes") || name == QLatin1String("citations")
            || name == QLatin1String("sources") || name == QLatin1String("repositories")) {
            section = name;
        } else if (section == QLatin1String("events") && name == QLatin1String("type")) {
            counts[QStringLiteral("event ") + xml.readElementText()] += 1;
        } else if ((section == QLatin1String("people") && name == QLatin1String("person"))
            || (section == QLatin1String("families") && name == QLatin1String("family"))
            || (section == QLatin1String("notes") && name == QLatin1String("note"))
            || (section == QLatin1String("citations") && name == QLatin1String("citation"))
            || (section == QLatin1String("sources") && name == QLatin1String("source"))
            || (section == QLatin1String("repositories") && name == QLatin1String("repository"))
            || (section == QLatin1String("people") && name == QLatin1String("childof"))) {
            counts[name] += 1;
        }
    }
    return counts;
}

// Records the export adds on purpose, which Gramps counts: the filiation
// of a child ("1 _FIL ADOPTED_CHILD"), a line of this program's own that
// Gramps keeps as an event.
const QStringList kAddedOnPurpose { QStringLiteral("event _FIL") };

// The kinds whose counts differ, "kind: original -> export", but for the
// records added on purpose.
QStringList differences(const Counts &original, const Counts &exported)
{
    QStringList out;
    QStringList kinds = original.keys() + exported.keys();
    kinds.removeDuplicates();
    std::sort(kinds.begin(), kinds.end());
    for (const QString &kind : kinds)
        if (original.value(kind) != exported.value(kind)
            && !(kAddedOnPurpose.contains(kind) && exported.value(kind) > original.value(kind)))
            out << QStringLiteral("%1: %2 -> %3").arg(kind).arg(original.value(kind)).arg(exported.value(kind));
    return out;
}

// An input file: its name, and how to make it (a path to read, or Gramps'
// example tree to write as GEDCOM first).
struct PeerCase {
    std::string name;
    std::string path; // empty: Gramps' example tree
};

void PrintTo(const PeerCase &peer, std::ostream *out)
{
    *out << peer.name;
}

std::vector<PeerCase> peerCases()
{
    std::vector<PeerCase> cases;
    for (const char *file : { "peer-places.ged", "peer-events.ged", "peer-records.ged", "peer-names.ged",
             "peer-families.ged" })
        cases.push_back({ file, (KLGedcomGoldenImports::folder() + QString::fromLatin1(file)).toStdString() });
    cases.push_back({ "gramps-sample.ged", (kGrampsExamples + QStringLiteral("gedcom/sample.ged")).toStdString() });
    cases.push_back({ "gramps-example.ged", {} });
    return cases;
}

class KLGedcomPeerTest : public KLShippedFamilyFileFixture, public ::testing::WithParamInterface<PeerCase>
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        if (grampsProgram().isEmpty())
            GTEST_SKIP() << "gramps is not installed";
        ASSERT_TRUE(createFamilyDocument());
    }

    // Gramps' reading of a GEDCOM file, counted.
    Counts grampsCounts(const QString &ged, const QString &name)
    {
        const QString out = root.filePath(name + QStringLiteral(".gramps"));
        QString failure;
        if (!runGramps(root.filePath(QStringLiteral("home-") + name),
                { QStringLiteral("-y"), QStringLiteral("-i"), ged, QStringLiteral("-e"), out }, &failure)) {
            ADD_FAILURE() << "gramps could not read " << qPrintable(ged) << ":\n" << qPrintable(failure);
            return {};
        }
        return countsOf(out);
    }
};

TEST_P(KLGedcomPeerTest, GrampsFindsInTheExportWhatItFindsInTheOriginal)
{
    const PeerCase &peer = GetParam();
    QString original = QString::fromStdString(peer.path);
    if (original.isEmpty()) {
        const QString example = kGrampsExamples + QStringLiteral("gramps/example.gramps");
        if (!QFile::exists(example))
            GTEST_SKIP() << "Gramps' example tree is not installed";
        original = root.filePath(QStringLiteral("example.ged"));
        QString failure;
        ASSERT_TRUE(runGramps(root.filePath(QStringLiteral("home-example")),
            { QStringLiteral("-y"), QStringLiteral("-i"), example, QStringLiteral("-e"), original }, &failure))
            << qPrintable(failure);
    }
    if (!QFile::exists(original))
        GTEST_SKIP() << qPrintable(original) << " is not installed";

    ASSERT_TRUE(KLGedcomGoldenImports::importInto(familyDocument(), original).has_value())
        << "the import refuses " << qPrintable(original);
    const QString exported = root.filePath(QStringLiteral("export.ged"));
    const auto written = KLGedcomGoldenImports::exportTo(familyDocument(), exported);
    ASSERT_TRUE(written.ok()) << qPrintable(written.error().detail);

    const Counts before = grampsCounts(original, QStringLiteral("original"));
    const Counts after = grampsCounts(exported, QStringLiteral("export"));
    ASSERT_FALSE(before.isEmpty());
    EXPECT_GT(before.value(QStringLiteral("person")), 0);
    if (const QString keep = qEnvironmentVariable("KL_PEER_KEEP"); !keep.isEmpty()) {
        const QString dir = keep + QLatin1Char('/') + QString::fromStdString(peer.name);
        QDir().mkpath(dir);
        for (const QString &f : { QStringLiteral("export.ged"), QStringLiteral("original.gramps"), QStringLiteral("export.gramps") }) {
            QFile::remove(dir + QLatin1Char('/') + f);
            QFile::copy(root.filePath(f), dir + QLatin1Char('/') + f);
        }
        QFile::remove(dir + QStringLiteral("/original.ged"));
        QFile::copy(original, dir + QStringLiteral("/original.ged"));
    }
    const QStringList lost = differences(before, after);
    EXPECT_TRUE(lost.isEmpty()) << "what Gramps reads, original -> export:\n" << qPrintable(lost.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Files, KLGedcomPeerTest, ::testing::ValuesIn(peerCases()),
    [](const ::testing::TestParamInfo<PeerCase> &info) { return KLGedcomGoldenImports::testName(info.param.name); });

} // namespace
