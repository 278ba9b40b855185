/*
 * Checks how values are stored as columns in a QVariantMap and how they are written as SQL
 * literals. setSQLValue must keep the type of a value and treat "no value" as removal of the
 * column, while sqlLiteralForValue must give text that does not depend on the default locale. The
 * expected literals are first compared as text, then a set of them is run through an in-memory
 * SQLite database to see that type and value survive.
 */
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLDateCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace
{

TEST(KLMutableDictionaryCat, KeepsTypedValues)
{
    QVariantMap dict;
    KLMutableDictionaryCat::setSQLValue(dict, QString("O'Brien"), "Nom");
    // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
    // give 9007199254740992.
    KLMutableDictionaryCat::setSQLValue(dict, qint64(9007199254740993), "CodeID");
    KLMutableDictionaryCat::setSQLValue(dict, QString(""), "Note");
    KLMutableDictionaryCat::setSQLValue(dict, QString(), "Prenom");
    KLMutableDictionaryCat::setSQLValue(dict, 2.5, "DateTri");

    EXPECT_EQ(dict.value("Nom").typeId(), QMetaType::QString);
    EXPECT_EQ(dict.value("Nom").toString(), "O'Brien");
    EXPECT_EQ(dict.value("CodeID").typeId(), QMetaType::LongLong);
    EXPECT_EQ(dict.value("CodeID").toLongLong(), qint64(9007199254740993));
    EXPECT_EQ(dict.value("DateTri").toDouble(), 2.5);
    ASSERT_TRUE(dict.contains("Note"));
    EXPECT_TRUE(dict.value("Prenom").toString().isEmpty());
    EXPECT_FALSE(dict.value("Prenom").toString().isNull()) << "a null text must be stored as an empty text";
}

TEST(KLMutableDictionaryCat, NoValueRemovesTheColumn)
{
    // Both forms of "no value", an invalid QVariant and a null pointer, remove an existing column;
    // removing an absent one must not create it.
    QVariantMap dict { { "Nom", QString("X") }, { "Sexe", 109 } };
    KLMutableDictionaryCat::setSQLValue(dict, QVariant(), "Nom");
    KLMutableDictionaryCat::setSQLValue(dict, QVariant::fromValue(nullptr), "Sexe");
    KLMutableDictionaryCat::setSQLValue(dict, QVariant(), "Absent");
    EXPECT_TRUE(dict.isEmpty());
}

TEST(KLMutableDictionaryCat, LiteralTexts)
{
    struct Case {
        QVariant value;
        QString literal;
    };
    // A quote inside a text is doubled. 3.0 keeps its fraction, or SQLite would read an integer.
    // Infinity is written as 9e999, which overflows to infinity when parsed, and a NaN becomes
    // NULL. The smallest qint64 is written as a subtraction because 9223372036854775808 does not
    // fit a signed 64-bit literal.
    const Case cases[] = {
        { QString("O'Brien"), "'O''Brien'" },
        { QString(""), "''" },
        { QString(), "''" },
        { true, "1" },
        { false, "0" },
        { 109, "109" },
        { qint64(-9223372036854775807LL - 1), "-9223372036854775808" },
        { qint64(9007199254740993), "9007199254740993" },
        { quint64(18446744073709551615ULL), "18446744073709551615" },
        { 2.5, "2.5" },
        { -0.125f, "-0.125" },
        { 3.0, "3.0" },
        { 1e20, "1e+20" },
        { 0.1, "0.1" },
        { std::nan(""), "NULL" },
        { std::numeric_limits<double>::infinity(), "9e999" },
        { QByteArray("\x01\xab"), "X'01AB'" },
        { QDate(2026, 3, 5), "'2026-03-05'" },
        { QVariant(), "NULL" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLMutableDictionaryCat::sqlLiteralForValue(c.value), c.literal) << c.literal.toStdString();
}

TEST(KLMutableDictionaryCat, LiteralRealsIgnoreTheLocale)
{
    // A default-constructed QLocale copies the current default, which is put back at the end. The
    // checks between are EXPECT, not ASSERT, so a failure still reaches that line.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // French formatting would give a decimal comma, which SQL would read as a separator between
    // two values.
    EXPECT_EQ(KLMutableDictionaryCat::sqlLiteralForValue(1234.5), "1234.5");
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(KLMutableDictionaryCat::sqlLiteralForValue(-0.75), "-0.75");
    EXPECT_EQ(KLMutableDictionaryCat::sqlLiteralForValue(qint64(1234567)), "1234567");
    QLocale::setDefault(previous);
}

TEST(KLMutableDictionaryCat, LiteralDateTimeIsTheQuotedStamp)
{
    KLScopedTimeZone tz("Europe/Paris");
    // The time is given in UTC; Paris is two hours ahead in July, so 12:00 becomes 14:00 with the
    // offset +0200.
    const QDateTime when = QDateTime::fromString("2026-07-01T12:00:00Z", Qt::ISODate);
    EXPECT_EQ(KLMutableDictionaryCat::sqlLiteralForValue(when), "'2026-07-01 14:00:00 +0200'");
}

// SQLite reads every literal back as the value and type it stands for.
TEST(KLMutableDictionaryCat, LiteralsReadBackInSQLite)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    struct Case {
        QVariant value;
        const char *type;
        QString text;
    };
    const Case cases[] = {
        { QString("it's \"x\" \\"), "text", "it's \"x\" \\" },
        { qint64(-9223372036854775807LL - 1), "integer", "-9223372036854775808" },
        { qint64(9223372036854775807LL), "integer", "9223372036854775807" },
        { true, "integer", "1" },
        { 0.1, "real", "0.1" },
        { 3.0, "real", "3.0" },
        { QByteArray("ab"), "blob", "ab" },
        { QVariant(), "null", "" },
    };
    for (const Case &c : cases) {
        const QByteArray literal = KLMutableDictionaryCat::sqlLiteralForValue(c.value).toUtf8();
        // The literal appears twice, so one row gives both its storage type and its value: for
        // 0.1, SELECT typeof(0.1), 0.1.
        const QByteArray sql = "SELECT typeof(" + literal + "), " + literal;
        sqlite3_stmt *stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr), SQLITE_OK) << sql.constData();
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), c.type) << sql.constData();
        // The text is fetched before its byte count, so the count is that of the UTF-8 form. For
        // NULL the pointer is null and the count 0, giving a null QString that compares equal to
        // the empty text expected.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
        EXPECT_EQ(QString::fromUtf8(text, sqlite3_column_bytes(stmt, 1)), c.text) << sql.constData();
        if (c.value.typeId() == QMetaType::Double) {
            // Exact equality on purpose: the literal must carry enough digits to give back the
            // same double.
            EXPECT_EQ(sqlite3_column_double(stmt, 1), c.value.toDouble());
        }
        // The column texts belong to the statement and end with it, and sqlite3_close refuses
        // while a statement is still open.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

} // namespace
