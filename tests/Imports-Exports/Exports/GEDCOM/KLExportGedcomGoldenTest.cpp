// Golden files of the GEDCOM export: the family of KLExportGedcomFamily
// exported with one set of options each, against the expected text (the
// header's date and version masked). Run with KL_WRITE_GOLDEN=1 to rewrite
// the expected files after a deliberate change, then review them.

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomTestSupport.h"

#include <functional>

namespace
{

const QString goldenDir = QStringLiteral(KINLOOM_TEST_DATA_DIR "/Imports-Exports/Exports/GEDCOM/golden/");

struct GoldenCase {
    const char *expected;
    std::function<void(KLExportKinloomPrefs &)> options;
    int scope = 0;
    qint64 root = 1;
    bool gregorian = true;
};

void PrintTo(const GoldenCase &c, std::ostream *os)
{
    *os << c.expected;
}

class KLExportGedcomGoldenTest : public KLExportGedcomFixture,
                                 public ::testing::WithParamInterface<GoldenCase>
{
};

TEST_P(KLExportGedcomGoldenTest, WritesTheExpectedText)
{
    const GoldenCase &c = GetParam();
    KLUserDefaults::standardUserDefaults().setBool(c.gregorian, QStringLiteral("ExpGedDatesGregorien"));
    KLExportKinloomPrefs prefs = klAllOn();
    if (c.options)
        c.options(prefs);
    const auto result = run(prefs, c.scope, c.root);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error().detail);
    const QString actual = text();
    EXPECT_TRUE(actual.startsWith(QLatin1String("0 HEAD\r\n")));
    EXPECT_TRUE(actual.endsWith(QLatin1String("\r\n0 TRLR\r\n")));

    const QString expectedPath = goldenDir + QString::fromLatin1(c.expected);
    if (qEnvironmentVariableIsSet("KL_WRITE_GOLDEN")) {
        QFile out(expectedPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual.toUtf8());
        return;
    }
    EXPECT_EQ(actual.split(QStringLiteral("\r\n")),
        QString::fromUtf8(readFile(expectedPath)).split(QStringLiteral("\r\n")));
}

INSTANTIATE_TEST_SUITE_P(Options, KLExportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "full.ged", {} },
        GoldenCase { "private.ged", [](KLExportKinloomPrefs &p) { p.donneesPrivees = true; } },
        GoldenCase { "formatted-notes.ged", [](KLExportKinloomPrefs &p) { p.miseEnFormeNotes = 0; } },
        GoldenCase { "main-events-only.ged",
            [](KLExportKinloomPrefs &p) {
                p.exporteMinorEvents = false;
                p.exporteNotes = p.exporteSources = p.exporteMedias = p.exporteAdresses = false;
                p.exporteTemoins = p.exporteIndisLies = false;
            } },
        GoldenCase {
            "republican.ged", [](KLExportKinloomPrefs &p) { p.exporteNotes = false; }, 0, 1, false }));

INSTANTIATE_TEST_SUITE_P(Confidential, KLExportGedcomGoldenTest,
    ::testing::Values(
        GoldenCase { "confidential-0.ged", [](KLExportKinloomPrefs &p) { p.popupIndisConfidentiels = 0; } },
        GoldenCase { "confidential-1.ged", [](KLExportKinloomPrefs &p) { p.popupIndisConfidentiels = 1; } },
        GoldenCase { "confidential-2.ged", [](KLExportKinloomPrefs &p) { p.popupIndisConfidentiels = 2; } },
        GoldenCase { "confidential-3.ged", [](KLExportKinloomPrefs &p) { p.popupIndisConfidentiels = 3; } }));

// Links only to exported persons: the descendants of Anne (4) take her
// husband Yves (5) as a spouse and her son Paul (6); without linked persons
// (her father is Yves's godfather) her parents are left out, so she has no
// FAMC line, and the union of her parents no record.
INSTANTIATE_TEST_SUITE_P(Branches, KLExportGedcomGoldenTest,
    ::testing::Values(GoldenCase { "descendants-of-anne.ged",
                          [](KLExportKinloomPrefs &p) { p.exporteIndisLies = false; }, 2, 4 },
        // Without marked persons Anne (4) is left out: the union of Yves and
        // Anne keeps Yves and their son Paul, without status, events or media.
        GoldenCase { "without-marked.ged", [](KLExportKinloomPrefs &p) { p.exporteIndisMarques = false; } }));

} // namespace
