#pragma once

// An application database of its own in a temporary folder for each test,
// and a running version that a test may set.

#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

class KLTestAppSupport : public KLAppSupport
{
public:
    using KLAppSupport::KLAppSupport;

    QString currentVersionApplication() const override
    {
        return runningVersion.isNull() ? KLAppSupport::currentVersionApplication() : runningVersion;
    }

    QString runningVersion;
};

class KLAppSupportFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString databasePath() const { return folder.filePath(QStringLiteral("internalDb.sqlite")); }

    // A connected owner of the database of this test.
    std::unique_ptr<KLTestAppSupport> connected(const QString &runningVersion = {})
    {
        auto support = std::make_unique<KLTestAppSupport>(databasePath());
        support->runningVersion = runningVersion;
        EXPECT_TRUE(support->connectDbPreferencesApplication(false));
        return support;
    }

    // One integer read from the database of the owner.
    static qint64 scalar(const KLAppSupport &support, const QString &sql)
    {
        std::unique_ptr<KLResultSet> rs = support.connexionAppBase()->executeQuery(sql);
        if (!rs || !rs->next())
            return -1;
        return rs->longLongIntForColumnIndex(0);
    }

    static bool run(const KLAppSupport &support, const QString &sql)
    {
        return support.connexionAppBase()->executeUpdate(sql);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder;
};
