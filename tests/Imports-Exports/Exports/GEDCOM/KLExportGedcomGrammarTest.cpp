// The golden files of the GEDCOM export, and the exports of the golden files
// of the import, against the 5.5 grammar check of libgedcom-perl
// (Gedcom->validate), when it is installed (scripts/install-deps installs
// it); skipped otherwise. The files are checked in a folder of their own: the
// checker may leave files beside them.

#include "Imports-Exports/Exports/GEDCOM/KLGedcomGoldenImports.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomTags.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

const QString goldenDir = QStringLiteral(KINLOOM_TEST_DATA_DIR "/Imports-Exports/Exports/GEDCOM/golden/");

// Every message of the parse and the check, one a line.
const char *const kValidate = R"PERL(
use Gedcom;
my @messages;
$SIG{__WARN__} = sub { push @messages, $_[0] };
my $ged = Gedcom->new(grammar_version => "5.5", gedcom_file => $ARGV[0]);
$ged->validate if $ged;
push @messages, "the file could not be read\n" unless $ged;
print @messages;
)PERL";

// Lines the export writes on purpose that the 5.5 grammar has no place for,
// as "PARENT TAG" ("*": under any line).
const QStringList kAcceptedExtensions {
    // Whether the person signed the deeds.
    QStringLiteral("INDI SIGN"),
    // The kind of a further name ("aka", "married"), as 5.5.1 has it.
    QStringLiteral("NAME TYPE"),
    // The e-mails, fax and web page of a person's addresses, beside the
    // ADDR line of a residence (5.5.1 lines).
    QStringLiteral("RESI EMAIL"),
    QStringLiteral("RESI FAX"),
    QStringLiteral("RESI WWW"),
    // The kind of source, and a call number without a repository (REPO
    // without a pointer).
    QStringLiteral("SOUR TYPE"),
    QStringLiteral("SOUR REPO"),
    // The time of an event, the date of a media file.
    QStringLiteral("DATE TIME"),
    QStringLiteral("OBJE DATE"),
    // Roles in events (witnesses and the like) and the title of a link.
    QStringLiteral("* ASSO"),
    QStringLiteral("ASSO TITL"),
    // Private data: events, notes, media, sources and addresses.
    QStringLiteral("* RESN"),
};
// "Y" on the line of an event that nothing else tells took place, as GEDCOM
// 5.5 writes it; the grammar file of the checker has no value for events.
const QRegularExpression kAcceptedValue(
    QStringLiteral("^\\d+: ([A-Z]+): \\1 Can't contain a value \\(Y\\)$"));
// A person link of no kind, read from an ASSO without relation, has no
// relation.
const QRegularExpression kAcceptedCount(QStringLiteral("^ASSO has 0 RELAs - minimum is 1$"));
// The description of an event of no type of its own on its EVEN line, as
// 5.5.1 has it ("1 EVEN Custom tag" with its TYPE), where the file gave it.
const QRegularExpression kAcceptedEventValue(
    QStringLiteral("^\\d+: EVEN: EVEN Can't contain a value \\(.+\\)$"));
// Another program's tag in capitals whose value is the person it points to
// ("1 FATH @I2@"), under a person or a family, as the file gave it: an EVEN
// holds no pointer.
bool isOtherProgramsPointer(const QString &parent, const QString &tag, const QString &line)
{
    static const QRegularExpression pointer(QStringLiteral("^1 ([A-Z0-9]+) @[^@]+@\\s*$"));
    const auto m = pointer.match(line);
    return (parent == QLatin1String("INDI") || parent == QLatin1String("FAM")) && m.hasMatch()
        && m.captured(1) == tag && !KLGedcomTags::isGedcomTag(tag);
}
// Address lines that the checker's grammar takes directly under INDI, as
// neither 5.5 nor 5.5.1 has them: an address is a residence's.
const QStringList kAddressTags { QStringLiteral("ADDR"), QStringLiteral("PHON"), QStringLiteral("EMAIL"),
    QStringLiteral("FAX"), QStringLiteral("WWW") };

bool checkerInstalled()
{
    QProcess perl;
    perl.start(QStringLiteral("perl"), { QStringLiteral("-MGedcom"), QStringLiteral("-e1") });
    return perl.waitForFinished(60000) && perl.exitStatus() == QProcess::NormalExit && perl.exitCode() == 0;
}

// The problems the check finds in the file, but the accepted extensions;
// each as "LINE: message".
QStringList problems(const QString &path)
{
    QProcess perl;
    perl.start(QStringLiteral("perl"), { QStringLiteral("-e"), QString::fromLatin1(kValidate), path });
    if (!perl.waitForFinished(120000) || perl.exitStatus() != QProcess::NormalExit || perl.exitCode() != 0)
        return { QStringLiteral("the check did not run: ")
            + QString::fromLocal8Bit(perl.readAllStandardError()) };
    QStringList fileLines;
    if (QFile text(path); text.open(QIODevice::ReadOnly))
        fileLines = QString::fromUtf8(text.readAll()).split(QRegularExpression(QStringLiteral("\\r?\\n")));
    static const QRegularExpression notSubItem(QStringLiteral("^(\\S+) is not a sub-item of (\\S+)$"));
    QStringList found;
    for (QString line : QString::fromUtf8(perl.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(path + QLatin1Char(':')))
            line.remove(0, path.size() + 1);
        if (line.trimmed().isEmpty())
            continue;
        // The list of what a line could hold, after a misplaced line.
        if (line.startsWith(QLatin1String("Valid sub-items are")))
            continue;
        const QString message = line.section(QStringLiteral(": "), 1);
        const auto m = notSubItem.match(message);
        if (m.hasMatch()
            && (kAcceptedExtensions.contains(m.captured(2) + QLatin1Char(' ') + m.captured(1))
                || kAcceptedExtensions.contains(QStringLiteral("* ") + m.captured(1))))
            continue;
        if (m.hasMatch()
            && isOtherProgramsPointer(m.captured(2), m.captured(1),
                fileLines.value(line.section(QLatin1Char(':'), 0, 0).toInt() - 1)))
            continue;
        if (kAcceptedValue.match(line).hasMatch() || kAcceptedEventValue.match(line).hasMatch())
            continue;
        if (kAcceptedCount.match(message).hasMatch())
            continue;
        found << line;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("the file could not be read") };
    static const QRegularExpression gedcomLine(QStringLiteral("^\\s*(\\d+)\\s+(?:@[^@]+@\\s+)?(\\S+)"));
    QString record;
    int number = 0;
    for (const QByteArray &bytes : file.readAll().split('\n')) {
        ++number;
        const auto m = gedcomLine.match(QString::fromLatin1(bytes));
        if (!m.hasMatch())
            continue;
        if (m.captured(1) == QLatin1String("0"))
            record = m.captured(2);
        else if (m.captured(1) == QLatin1String("1") && record == QLatin1String("INDI")
            && kAddressTags.contains(m.captured(2)))
            found << QStringLiteral("%1: %2 is not a sub-item of INDI").arg(number).arg(m.captured(2));
    }
    // Reading and checking may both report a line.
    found.removeDuplicates();
    return found;
}

class KLExportGedcomGrammarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!checkerInstalled())
            GTEST_SKIP() << "libgedcom-perl is not installed";
    }
};

TEST_F(KLExportGedcomGrammarTest, GoldenFilesHaveNoOtherProblem)
{
    const QStringList files = QDir(goldenDir).entryList({ QStringLiteral("*.ged") }, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &name : files) {
        const QString copy = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(goldenDir + name, copy)) << qPrintable(name);
        EXPECT_EQ(problems(copy), QStringList()) << qPrintable(name);
    }
}

// What other programs' files hold goes out within the grammar too.
class KLExportGedcomGrammarOfImportsTest : public KLShippedFamilyFileFixture,
                                           public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        if (!checkerInstalled())
            GTEST_SKIP() << "libgedcom-perl is not installed";
        ASSERT_TRUE(createFamilyDocument());
    }
};

TEST_P(KLExportGedcomGrammarOfImportsTest, TheExportHasNoOtherProblem)
{
    const QString path = KLGedcomGoldenImports::folder() + QString::fromStdString(GetParam());
    if (!KLGedcomGoldenImports::importInto(familyDocument(), path))
        GTEST_SKIP() << GetParam() << " is refused by the import";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString exported = dir.filePath(QStringLiteral("export.ged"));
    const auto written = KLGedcomGoldenImports::exportTo(familyDocument(), exported);
    ASSERT_TRUE(written.ok()) << qPrintable(written.error().detail);
    EXPECT_EQ(problems(exported), QStringList());
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, KLExportGedcomGrammarOfImportsTest,
    ::testing::ValuesIn(KLGedcomGoldenImports::files()),
    [](const ::testing::TestParamInfo<std::string> &info) {
        return KLGedcomGoldenImports::testName(info.param);
    });

// The check is no formality: a misplaced line and a missing submitter are
// reported, and an accepted extension under another record is not excused.
TEST_F(KLExportGedcomGrammarTest, ReportsLinesOutsideTheGrammar)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("wrong.ged"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\r\n1 SOUR KINLOOM\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR UTF-8\r\n"
               "0 @I1@ INDI\r\n1 NAME A/B/\r\n1 SIGN YES\r\n1 CHIL @I1@\r\n"
               "0 @F1@ FAM\r\n1 SIGN YES\r\n"
               "0 @I2@ INDI\r\n1 NAME C/D/\r\n1 ADDR 1 Main Street\r\n1 PHON 555\r\n1 EMAIL c@@d.org\r\n"
               "1 RESI\r\n2 ADDR 1 Main Street\r\n2 PHON 555\r\n2 EMAIL c@@d.org\r\n0 TRLR\r\n");
    file.close();
    const QStringList found = problems(path);
    const QString all = found.join(QLatin1Char('\n'));
    EXPECT_EQ(found.size(), 6) << qPrintable(all);
    // An address directly under the person, whatever the checker allows;
    // beside the ADDR line of a residence, it is in its place.
    for (const char *line : { "15: ADDR", "16: PHON", "17: EMAIL" })
        EXPECT_TRUE(all.contains(QLatin1String(line) + QLatin1String(" is not a sub-item of INDI")))
            << qPrintable(all);
    EXPECT_TRUE(all.contains(QLatin1String("1: HEAD has 0 SUBMs"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QLatin1String("10: CHIL is not a sub-item of INDI"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QLatin1String("12: SIGN is not a sub-item of FAM"))) << qPrintable(all);
}

} // namespace
