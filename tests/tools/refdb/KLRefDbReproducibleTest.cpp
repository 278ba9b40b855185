// Two runs of the generator on the same pinned packages give the same rows.

#include "KLRefDbTestDb.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>

namespace
{

// A digest of every row of every table, in stored order.
QByteArray contentDigest(const QString &path)
{
    const KLRefDbTestDb db = KLRefDbTestDb::open(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Sorting by name makes the digest independent of the order in which the tables were created.
    // SQLite's internal tables are left out.
    for (const QVariantList &table :
        db.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                               "'sqlite_%' ORDER BY name"))) {
        const QString name = table.first().toString();
        // The table name goes in too, so an empty table still changes the digest.
        hash.addData(name.toUtf8());
        for (const QVariantList &row :
            db.rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name))) {
            // The separator after each value keeps ("ab", "c") apart from ("a", "bc"). Values are
            // hashed as text, so a null and an empty string count the same.
            for (const QVariant &value : row)
                hash.addData((value.toString() + u'\x1f').toUtf8());
            hash.addData("\n");
        }
    }
    return hash.result().toHex();
}

TEST(ReferenceDatabaseGenerator, GivesTheSameRowsOnEveryRun)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess generator;
    // Merged channels let readAll() below show the error output as well when the generator fails.
    generator.setProcessChannelMode(QProcess::MergedChannels);
    generator.start(QStringLiteral(KLREFDB_GENERATOR),
        { QStringLiteral("--packages"), QStringLiteral(KLREFDB_PACKAGES_DIR), QStringLiteral("--lists"),
            QStringLiteral(KLREFDB_LISTS_DIR), QStringLiteral("--output"), output.path() });
    // The limit is in milliseconds: ten minutes.
    ASSERT_TRUE(generator.waitForFinished(600000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAll().toStdString();

    for (const char *file : { "data_Kinloom.sqlite", "dataLieuxKinloom.sqlite" }) {
        const QString fresh = output.filePath(QLatin1String(file));
        const QString built = QStringLiteral(KLREFDB_OUTPUT_DIR "/") + QLatin1String(file);
        const QByteArray digest = contentDigest(fresh);
        EXPECT_EQ(digest, contentDigest(built)) << file;
        // A file that cannot be opened gives the digest of no data. Without this check, two
        // unreadable databases would compare as equal.
        EXPECT_NE(digest, contentDigest(QStringLiteral("/nonexistent"))) << file;
    }
}

} // namespace
