#include "Outils/Categories/KLStampClock.h"
#include "Outils/Categories/KLDateCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace
{

qint64 msecs(const char *utc)
{
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODateWithMs);
    EXPECT_TRUE(when.isValid()) << utc;
    return when.toMSecsSinceEpoch();
}

TEST(KLStampClock, StampsTheSourceTimeInTheLocalZone)
{
    struct Case {
        const char *tz;
        const char *utc;
        const char *stamp;
    };
    const Case cases[] = {
        { "UTC", "2026-07-01T12:00:00.999Z", "2026-07-01 12:00:00 +0000" },
        { "UTC", "1969-12-31T23:59:59.999Z", "1969-12-31 23:59:59 +0000" },
        { "Europe/Paris", "2026-01-15T12:07:09.250Z", "2026-01-15 13:07:09 +0100" },
        // The last second before the change to summer time, and the first after.
        { "Europe/Paris", "2026-03-29T00:59:59.999Z", "2026-03-29 01:59:59 +0100" },
        { "Europe/Paris", "2026-03-29T01:00:00.000Z", "2026-03-29 03:00:00 +0200" },
        { "America/St_Johns", "2026-01-15T12:00:00.500Z", "2026-01-15 08:30:00 -0330" },
    };
    for (const Case &c : cases) {
        KLScopedTimeZone tz(c.tz);
        const qint64 at = msecs(c.utc);
        KLStampClock clock([at] { return at; });
        EXPECT_EQ(clock.stamp(), QString::fromLatin1(c.stamp)) << c.tz << " " << c.utc;
        EXPECT_EQ(clock.stamp(), KLDateCat::sqlDateTime(QDateTime::fromMSecsSinceEpoch(at)))
            << c.tz << " " << c.utc;
    }
}

TEST(KLStampClock, StampsOfOneSecondShareOneText)
{
    KLScopedTimeZone tz("Europe/Paris");
    qint64 now = msecs("2026-01-15T12:07:09.000Z");
    KLStampClock clock([&now] { return now; });
    const QString first = clock.stamp();
    now += 999;
    const QString sameSecond = clock.stamp();
    EXPECT_EQ(sameSecond, first);
    // The text itself was kept, not formatted again.
    EXPECT_EQ(sameSecond.constData(), first.constData());
    now += 1;
    EXPECT_EQ(clock.stamp(), "2026-01-15 13:07:10 +0100");
}

TEST(KLStampClock, AChangeOfTimeZoneTakesEffectWithinTheSecond)
{
    const qint64 at = msecs("2026-01-15T12:00:00.000Z");
    KLStampClock clock([at] { return at; });
    {
        KLScopedTimeZone tz("UTC");
        EXPECT_EQ(clock.stamp(), "2026-01-15 12:00:00 +0000");
    }
    {
        KLScopedTimeZone tz("Asia/Kolkata");
        EXPECT_EQ(clock.stamp(), "2026-01-15 17:30:00 +0530");
    }
}

} // namespace
