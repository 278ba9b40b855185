// Every fuzzing target run on its seeds (fuzz/corpus/<name>/) and on the
// inputs that once made it fail (fuzz/regression/<name>/), under the
// sanitizers of the test build: a reader that breaks again on one of them
// fails here.

#include "KLFuzzTargets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <ostream>
#include <string>

// The target by its name in test messages.
void PrintTo(const KLFuzzTarget &target, std::ostream *os)
{
    *os << target.name;
}

namespace
{

QStringList inputsOf(const char *target)
{
    QStringList files;
    for (const char *kind : { "corpus", "regression" }) {
        const QString folder = QStringLiteral(KINLOOM_SOURCE_DIR "/fuzz/%1/%2")
                                   .arg(QLatin1String(kind), QLatin1String(target));
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!QFileInfo(path).fileName().startsWith(QLatin1Char('.')))
                files << path;
        }
    }
    files.sort();
    return files;
}

class KLFuzzReplay : public ::testing::TestWithParam<KLFuzzTarget>
{
};

TEST_P(KLFuzzReplay, ReadsItsSeedsAndFormerFailures)
{
    const KLFuzzTarget &target = GetParam();
    const QStringList inputs = inputsOf(target.name);
    // Each target has seeds: an empty list would mean the folders moved.
    ASSERT_FALSE(inputs.isEmpty()) << target.name;
    for (const QString &path : inputs) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(target.body(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, KLFuzzReplay, ::testing::ValuesIn(kKLFuzzTargets),
    [](const ::testing::TestParamInfo<KLFuzzTarget> &info) { return std::string(info.param.name); });

} // namespace
