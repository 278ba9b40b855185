/*
 * Checks how text from a parameter file turns into numbers, flags and a sequence of elements. The
 * first two tests pass literal strings straight to the converters. The third writes small XML
 * documents into a temporary folder and compares what the callback collected with the return
 * value.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLParamsReader.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace
{

// Whole numbers are cut, not rounded (3.75 gives 3). A number too large for a float gives 0, while
// 3e9 fits a float but is held at 2147483647 as an int.
TEST(KLParamsReader, NumbersAreReadFromTheStartOfTheTextWithoutLocale)
{
    const struct {
        const char *text;
        float number;
        int whole;
    } cases[] = {
        { "12.5", 12.5f, 12 },
        { "  3.75cm", 3.75f, 3 },
        { "+2", 2, 2 },
        { "-2.5e1", -25, -25 },
        { "0.1", 0.1f, 0 },
        { "1,5", 1, 1 },
        { "abc", 0, 0 },
        { "", 0, 0 },
        { "1e999", 0, 0 },
        { "nan", 0, 0 },
        { "3e9", 3e9f, 2147483647 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KLParamsReader::floatValue(QString::fromUtf8(c.text)), c.number);
        EXPECT_EQ(KLParamsReader::intValue(QString::fromUtf8(c.text)), c.whole);
    }
}

TEST(KLParamsReader, FlagsAreYesForYTOrANonZeroDigitAfterZeros)
{
    for (const char *yes : { "YES", "yes", "True", "t", "1", "  007", "9" })
        EXPECT_TRUE(KLParamsReader::boolValue(QString::fromUtf8(yes))) << yes;
    for (const char *no : { "NO", "false", "0", "000", "", "  ", "-1", "oui" })
        EXPECT_FALSE(KLParamsReader::boolValue(QString::fromUtf8(no))) << no;
}

TEST(KLParamsReader, ElementsAreHandedOverInOrderAndLargeOrMissingFilesAreNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Params.xml"));
    // The file closes when the lambda ends, so the data is on disk before the reader opens it.
    const auto write = [&path](const QByteArray &data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    QStringList seen;
    const auto collect = [&seen](const QString &name, const QXmlStreamAttributes &attributes) {
        seen << name + QLatin1Char('=') + attributes.value(QStringLiteral("value")).toString();
    };

    write("<root><a value=\"1\"><b value=\"2\"/></a><c value=\"3\"/></root>");
    EXPECT_TRUE(KLParamsReader::forEachElement(path, collect));
    EXPECT_EQ(seen, QStringList({ "root=", "a=1", "b=2", "c=3" }));

    seen.clear();
    // The text ends inside the tag of b, so a has already been handed over when the call reports
    // failure.
    write("<root><a value=\"1\"/><b value=");
    EXPECT_FALSE(KLParamsReader::forEachElement(path, collect));
    EXPECT_EQ(seen, QStringList({ "root=", "a=1" }));

    seen.clear();
    // The blanks alone reach the limit and the tags exceed it; not even root may be handed over.
    write("<root>" + QByteArray(KLParamsReader::kMaxFileSize, ' ') + "<a value=\"1\"/></root>");
    EXPECT_FALSE(KLParamsReader::forEachElement(path, collect));
    EXPECT_FALSE(KLParamsReader::forEachElement(dir.filePath(QStringLiteral("none.xml")), collect));
    EXPECT_TRUE(seen.isEmpty());
}

} // namespace
