/*
 * Checks that SQL stamps show local time together with the offset valid at that moment. Fixed UTC
 * instants are written under several zones, each set through KLScopedTimeZone before the
 * conversion, and the current stamp is compared with the clock. Locale and invalid dates are
 * covered as well.
 */
#include "Outils/Categories/KLDateCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

namespace
{

TEST(KLDateCat, StampsCarryTheRealOffset)
{
    struct Case {
        const char *tz;
        const char *utc;
        const char *stamp;
    };
    // Paris has +0200 in July and +0100 in January, and its December row crosses into the next
    // year. St John's tests a negative offset with a half hour: 12:00 less 3:30 is 08:30.
    const Case cases[] = {
        { "UTC", "2026-07-01T12:00:00Z", "2026-07-01 12:00:00 +0000" },
        { "UTC", "2026-01-15T23:59:59Z", "2026-01-15 23:59:59 +0000" },
        { "Europe/Paris", "2026-07-01T12:00:00Z", "2026-07-01 14:00:00 +0200" },
        { "Europe/Paris", "2026-01-15T12:07:09Z", "2026-01-15 13:07:09 +0100" },
        { "Europe/Paris", "2026-12-31T23:30:00Z", "2027-01-01 00:30:00 +0100" },
        { "America/St_Johns", "2026-01-15T12:00:00Z", "2026-01-15 08:30:00 -0330" },
        { "Asia/Kolkata", "2026-01-15T12:00:00Z", "2026-01-15 17:30:00 +0530" },
    };
    for (const Case &c : cases) {
        KLScopedTimeZone tz(c.tz);
        const QDateTime when = QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate);
        ASSERT_TRUE(when.isValid()) << c.utc;
        EXPECT_EQ(KLDateCat::sqlDateTime(when), QString::fromLatin1(c.stamp)) << c.tz << " " << c.utc;
    }
}

TEST(KLDateCat, StampIgnoresTheLocale)
{
    KLScopedTimeZone tz("Europe/Paris");
    const QLocale previous;
    // This locale writes numbers with other digits, which must not reach the stamp.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QDateTime when = QDateTime::fromString("2026-03-05T13:07:09Z", Qt::ISODate);
    EXPECT_EQ(KLDateCat::sqlDateTime(when), "2026-03-05 14:07:09 +0100");
    QLocale::setDefault(previous);
    EXPECT_TRUE(KLDateCat::sqlDateTime(QDateTime()).isEmpty());
}

TEST(KLDateCat, CurrentStampIsLocalTime)
{
    for (const char *zone : { "UTC", "Europe/Paris", "America/St_Johns" }) {
        KLScopedTimeZone tz(zone);
        const QDateTime before = QDateTime::currentDateTime();
        const QString stamp = KLDateCat::currentSqlDateTime();
        const QRegularExpression shape("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} [+-]\\d{4}$");
        ASSERT_TRUE(shape.match(stamp).hasMatch()) << stamp.toStdString();
        // The first 19 characters leave the offset out, so the text is parsed as local time, like
        // the clock reading it is compared with.
        const QDateTime parsed = QDateTime::fromString(stamp.left(19), "yyyy-MM-dd HH:mm:ss");
        ASSERT_TRUE(parsed.isValid());
        // The clock is read twice and the stamp drops fractions, hence the tolerance.
        EXPECT_LE(std::abs(parsed.secsTo(before)), 2) << zone << " " << stamp.toStdString();
        const int offset = before.offsetFromUtc() / 60;
        // The sign is written apart and the parts are taken from the absolute value: -210 minutes
        // gives "-0330".
        EXPECT_EQ(stamp.right(5),
            QString::asprintf(
                "%c%02d%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60))
            << zone;
    }
}

} // namespace
