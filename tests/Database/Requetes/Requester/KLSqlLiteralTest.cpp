/*
 * Checks that values turned into SQL literals are read by SQLite as the values they came from,
 * whatever the decimal separator of the process. A fixture switches the Qt and C locales to French
 * before each test and back to C afterwards. The tests look at the spelling of a literal, at the
 * value SQLite returns for it, or at both, using a helper that evaluates one expression in a new
 * in-memory database.
 */
#include "Database/Requetes/Requester/KLSqlLiteral.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <limits>

namespace
{

// Reads a literal back through SQLite: what the view will hold.
QVariant roundTrip(const QString &literal)
{
    auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    EXPECT_TRUE(db->open());
    auto rs = db->executeQuery(QStringLiteral("SELECT ") + literal);
    EXPECT_TRUE(rs && rs->next()) << qPrintable(literal);
    QVariant value;
    if (rs && !rs->isClosed()) {
        // SQL NULL becomes an invalid QVariant and the rest comes back as text, which is why
        // numeric results are compared with strings such as "2469.0".
        value = rs->columnIndexIsNull(0) ? QVariant() : QVariant(rs->stringForColumnIndex(0));
        rs->close();
    }
    db->close();
    return value;
}

class KLSqlLiteralTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Decimal commas everywhere the process could take them from.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Where the system lacks this locale, setlocale changes nothing and only the Qt default
        // carries the decimal comma.
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    }
    void TearDown() override
    {
        // Both locales belong to the whole process, so tests run later would inherit the French
        // ones.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    }
};

TEST_F(KLSqlLiteralTest, TextsAreQuotedAndReadBackUnchanged)
{
    const QString texts[]
        = { QString(), QStringLiteral("Martin"), QStringLiteral("D'ARC"), QStringLiteral("''"),
              QStringLiteral("'; DROP TABLE Individus; --"), QStringLiteral("Anne-Sophie \"dite\" %_\\"),
              QStringLiteral("Zoë ÿÿÿÿ 日本"), QStringLiteral("a\nb") };
    for (const QString &text : texts) {
        EXPECT_EQ(roundTrip(KLSqlLiteral::text(text)).toString(), text) << qPrintable(text);
        // An invalid QVariant also converts to an empty string, so the comparison above can't tell
        // NULL from ''. The leading quote shows that a null QString becomes a text literal.
        EXPECT_TRUE(KLSqlLiteral::text(text).startsWith(QLatin1Char('\'')));
    }
    EXPECT_EQ(KLSqlLiteral::text(QStringLiteral("D'ARC")), QStringLiteral("'D''ARC'"));
}

TEST_F(KLSqlLiteralTest, NumbersUseTheCLocaleForm)
{
    EXPECT_EQ(KLSqlLiteral::integer(0), QStringLiteral("0"));
    EXPECT_EQ(
        KLSqlLiteral::integer(std::numeric_limits<qint64>::max()), QStringLiteral("9223372036854775807"));
    EXPECT_EQ(
        KLSqlLiteral::integer(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(roundTrip(KLSqlLiteral::integer(std::numeric_limits<qint64>::max())).toString(),
        QStringLiteral("9223372036854775807"));
    EXPECT_EQ(KLSqlLiteral::real(1e11), QStringLiteral("100000000000.000000"));
    EXPECT_EQ(KLSqlLiteral::real(-2.5), QStringLiteral("-2.500000"));
    // With a decimal comma the query would be SELECT 1234,500000 * 2, two columns of which the
    // first is 1234; the point makes it one product.
    EXPECT_EQ(
        roundTrip(KLSqlLiteral::real(1234.5) + QStringLiteral(" * 2")).toString(), QStringLiteral("2469.0"));
    EXPECT_EQ(KLSqlLiteral::real(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NULL"));
    EXPECT_EQ(KLSqlLiteral::real(std::numeric_limits<double>::infinity()), QStringLiteral("NULL"));
}

TEST_F(KLSqlLiteralTest, LikePatternsMatchTheirWildcardsLiterally)
{
    struct Case {
        QString value;
        // In the cases below, 5 finds the value anywhere in the candidate, 4 at its start and 2
        // only as the whole text.
        int code;
        QString candidate;
        bool matches;
    };
    const Case cases[] = {
        { QStringLiteral("100%"), 5, QStringLiteral("a 100% b"), true },
        { QStringLiteral("100%"), 5, QStringLiteral("1000"), false },
        { QStringLiteral("a_b"), 4, QStringLiteral("a_bc"), true },
        { QStringLiteral("a_b"), 4, QStringLiteral("axbc"), false },
        { QStringLiteral("it's"), 2, QStringLiteral("it's"), true },
        { QStringLiteral("it's"), 2, QStringLiteral("it's "), false },
        { QStringLiteral("\\"), 5, QStringLiteral("a\\b"), true },
        { QStringLiteral("Ma"), 4, QStringLiteral("MARTIN"), true },
    };
    for (const Case &c : cases) {
        // SQLite evaluates the LIKE expression to 1 or 0. Unescaped, the underscore of a_b would
        // match the x of axbc. The MARTIN case relies on LIKE ignoring the case of ASCII letters.
        const QString sql = KLSqlLiteral::text(c.candidate) + QStringLiteral(" LIKE ")
            + KLSqlLiteral::likePattern(c.value, c.code) + KLSqlLiteral::likeEscape();
        EXPECT_EQ(roundTrip(sql).toString(), c.matches ? QStringLiteral("1") : QStringLiteral("0"))
            << qPrintable(sql);
    }
}

} // namespace
