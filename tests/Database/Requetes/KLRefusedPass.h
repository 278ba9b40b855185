#pragma once

// A whole-file pass refused halfway: a trigger refuses a write that comes
// after others, and the pass must report the failure and leave every row as
// it was.

#include "Outils/Plateforme/KLResult.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <functional>

struct KLRefusedPass {
    const char *name;
    const char *refusal; // the trigger's event: "BEFORE DELETE ON Unions"
    std::function<KLResult<void>()> pass;
};

inline void klExpectRefusedPassWritesNothing(const KLFamilyFileFixture::Database &db, const KLRefusedPass &c)
{
    SCOPED_TRACE(c.name);
    const QStringList before = KLFamilyFileFixture::dump(db);
    KLFamilyFileFixture::seed(db,
        QStringLiteral("CREATE TEMP TRIGGER refused %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
            .arg(QLatin1String(c.refusal)));
    EXPECT_EQ(c.pass().code(), KLErrorCode::RecordWriteFailed);
    KLFamilyFileFixture::seed(db, QStringLiteral("DROP TRIGGER refused;"));
    EXPECT_EQ(KLFamilyFileFixture::dump(db), before);
}
