#pragma once

// An application database of its own in the temporary folder of each test,
// and a running version that a test may set.

#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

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

class KLAppSupportFixture : public KLShippedFamilyFileFixture
{
protected:
    QString databasePath() const { return root.filePath(QStringLiteral("internalDb.sqlite")); }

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
};
