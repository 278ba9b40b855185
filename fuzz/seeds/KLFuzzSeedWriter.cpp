#include "KLFuzzSeedWriter.h"

#include <QDir>
#include <QFile>

QString klFuzzSeedsFolder()
{
    return qEnvironmentVariable("KINLOOM_FUZZ_SEEDS");
}

void klWriteFuzzSeed(const char *target, const QString &name, const QByteArray &bytes)
{
    const QString folder = klFuzzSeedsFolder() + QLatin1Char('/') + QLatin1String(target);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_LE(bytes.size(), 100 * 1024) << name.toStdString();
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}
