/*
 * Pins down how KLStringCat turns text into SQL literals, LIKE patterns and JSON strings. Tables
 * of inputs and outputs fix the exact characters, and then a real parser judges some of the
 * results: SQLite evaluates quoted literals and patterns through selectText, and QJsonDocument
 * reads the JSON strings back. Each test that needs a database opens its own in memory, so the
 * tests share no state and can run in any order.
 */
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

#include <memory>

namespace
{

// Lets unique_ptr close the connection when a test ends, also when a failed ASSERT leaves it
// early.
struct SqliteCloser {
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

SqliteHandle openMemoryDatabase()
{
    sqlite3 *db = nullptr;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    return SqliteHandle(db);
}

// The first column of the first row of a statement, as text; the statement
// must compile.
QString selectText(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr);
    // The error message belongs to the connection's latest call, so it is read before anything
    // else runs on db.
    EXPECT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << sqlite3_errmsg(db);
    QString result;
    if (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        // The text is asked for before its byte count, since the first call may convert the value,
        // such as the integer a LIKE yields, and the count then describes the converted form. Both
        // are copied into result before the finalize, which ends the pointer's life.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        result = QString::fromUtf8(text, sqlite3_column_bytes(stmt, 0));
    }
    // After a failed prepare stmt is still null, and finalizing null does nothing.
    sqlite3_finalize(stmt);
    return result;
}

TEST(KLStringCatSQL, QuotingTable)
{
    // For one text: single quotes doubled, the same with a quote at each end, and double quotes
    // doubled instead. Two single quotes thus become four, then six, and stay two in the last
    // form. Backslashes are left alone in all three.
    struct Case {
        QString text, escaped, withBornes, dblQuote;
    };
    const Case cases[] = {
        { "O'Brien", "O''Brien", "'O''Brien'", "O'Brien" },
        { "", "", "''", "" },
        { "''", "''''", "''''''", "''" },
        { "say \"hi\"", "say \"hi\"", "'say \"hi\"'", "say \"\"hi\"\"" },
        { "back\\slash", "back\\slash", "'back\\slash'", "back\\slash" },
        { "l'abb\u00e9 d'Or", "l''abb\u00e9 d''Or", "'l''abb\u00e9 d''Or'", "l'abb\u00e9 d'Or" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KLStringCat::escapeSQL(c.text), c.escaped) << c.text.toStdString();
        EXPECT_EQ(KLStringCat::escapeSQLWithBornes(c.text), c.withBornes) << c.text.toStdString();
        EXPECT_EQ(KLStringCat::escapeSQLDblQuote(c.text), c.dblQuote) << c.text.toStdString();
    }
}

TEST(KLStringCatSQL, UnEscapeTable)
{
    // Pairs of the same character collapse from left to right, and a lone one stays: three quotes
    // are one pair and one single, so two remain. This holds for single quotes, double quotes and
    // backslashes.
    const std::pair<QString, QString> cases[] = {
        { "''''", "''" },
        { "\\\\", "\\" },
        { "'", "'" },
        { "\"\"", "\"" },
        { "\"\"\"\"", "\"\"" },
        { "O''Brien", "O'Brien" },
        { "'''", "''" },
        { "\\\\\\", "\\\\" },
        { "plain", "plain" },
        { "l'an \"un\" a\\b", "l'an \"un\" a\\b" },
        { QString(), QString() },
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(KLStringCat::unEscapeSQL(text), expected) << text.toStdString();
}

TEST(KLStringCatSQL, LiteralsSurviveSQLite)
{
    auto db = openMemoryDatabase();
    const QString texts[] = {
        "'",
        "''",
        "\"",
        "\\",
        "O'Brien \"Bob\" \\n",
        "'; DROP TABLE Individus; --",
        "",
        "\u00c9lo\u00efse \u0152uvre \u738b \U0001F44D",
        "line\nbreak\ttab",
    };
    // A literal that ended too early would fail to compile or come back changed, so equality shows
    // that SQLite took the whole text as data.
    for (const QString &text : texts)
        EXPECT_EQ(selectText(db.get(), "SELECT " + KLStringCat::escapeSQLWithBornes(text)), text)
            << text.toStdString();
}

TEST(KLStringCatSQL, SearchTypePatterns)
{
    // Type 0 finds the text anywhere, 1 at the start, and other values such as 2 and 7 ask for the
    // text itself. Wildcards and quotes in the text pass through unchanged, so D_P% of type 1 ends
    // in two percent signs.
    EXPECT_EQ(KLStringCat::sqlStringForSearchType("DUP", 0), "%DUP%");
    EXPECT_EQ(KLStringCat::sqlStringForSearchType("DUP", 1), "DUP%");
    EXPECT_EQ(KLStringCat::sqlStringForSearchType("DUP", 2), "DUP");
    EXPECT_EQ(KLStringCat::sqlStringForSearchType("DUP", 7), "DUP");
    EXPECT_EQ(KLStringCat::sqlStringForSearchType("D_P%", 1), "D_P%%");
    EXPECT_EQ(KLStringCat::sqlStringForSearchType("O'B", 0), "%O'B%");
}

TEST(KLStringCatSQL, EscapedLikePatternMatchesLiterally)
{
    // Here the wildcards and the backslash of the text get a backslash in front, while the percent
    // signs added for the type stay bare and keep their meaning.
    EXPECT_EQ(KLStringCat::sqlLikePatternForSearchType("50%_a\\b", 0), "%50\\%\\_a\\\\b%");
    EXPECT_EQ(KLStringCat::sqlLikePatternForSearchType("DUP", 1), "DUP%");

    auto db = openMemoryDatabase();
    struct Case {
        QString value, search;
        int type;
        bool matches;
    };
    const Case cases[] = {
        { "100%", "100%", 2, true },
        { "1000", "100%", 2, false },
        { "A_B", "A_", 1, true },
        { "AXB", "A_", 1, false },
        { "a\\b", "\\", 0, true },
        { "ab", "\\", 0, false },
        { "O'Brien", "'B", 0, true },
        { "DUPONT", "DUP", 1, true },
        { "LEDUP", "DUP", 1, false },
    };
    for (const Case &c : cases) {
        // The pattern is built first and quoted second, as the quoting must cover the finished
        // pattern. SQLite has no default escape character for LIKE, so without the ESCAPE clause
        // the backslashes would be matched as text. With it, 100% no longer matches 1000.
        const QString sql = "SELECT " + KLStringCat::escapeSQLWithBornes(c.value) + " LIKE "
            + KLStringCat::escapeSQLWithBornes(KLStringCat::sqlLikePatternForSearchType(c.search, c.type))
            + " ESCAPE '\\'";
        EXPECT_EQ(selectText(db.get(), sql), c.matches ? "1" : "0") << sql.toStdString();
    }
}

TEST(KLStringCatSQL, EscapeJSONForms)
{
    EXPECT_EQ(KLStringCat::EscapeJSON("a\nb"), QByteArray("\"a\\nb\""));
    EXPECT_EQ(KLStringCat::EscapeJSON("a/b"), QByteArray("\"a\\/b\""));
    EXPECT_EQ(KLStringCat::EscapeJSON("\u00e9"), QByteArray("\"\xc3\xa9\""));
    EXPECT_EQ(KLStringCat::EscapeJSON(""), QByteArray("\"\""));
    EXPECT_EQ(KLStringCat::EscapeJSON("\"q\" \\"), QByteArray("\"\\\"q\\\" \\\\\""));
    EXPECT_EQ(KLStringCat::EscapeJSON("\b\f\r\t"), QByteArray("\"\\b\\f\\r\\t\""));
    EXPECT_EQ(KLStringCat::EscapeJSON(QString(QChar(0x01)) + QChar(0x1f) + QChar(0x7f)),
        QByteArray("\"\\u0001\\u001f\x7f\""));
    EXPECT_EQ(KLStringCat::EscapeJSON(QString(QChar(0))), QByteArray("\"\\u0000\""));
}

TEST(KLStringCatSQL, EscapeJSONHasNoResultWithoutUTF8Form)
{
    // Half of a surrogate pair alone cannot be encoded as UTF-8, so the optional comes back empty.
    // A complete pair, as in the emoji, is fine.
    EXPECT_FALSE(KLStringCat::EscapeJSON(QString(QChar(0xD800))).has_value());
    EXPECT_FALSE(KLStringCat::EscapeJSON(QString("a") + QChar(0xDC00) + "b").has_value());
    EXPECT_TRUE(KLStringCat::EscapeJSON("\U0001F44D").has_value());
}

TEST(KLStringCatSQL, EscapeJSONAlwaysParses)
{
    QString every;
    // Covers the whole ASCII range, including the null character, which QString holds like any
    // other.
    for (char16_t u = 0; u < 0x80; ++u)
        every += QChar(u);
    every += QString::fromUtf8("\u00e9\u738b\U0001F44D\u2028");
    const QString texts[] = { every, "x", "\"/\\", "caf\u00e9\r\n" };
    for (const QString &text : texts) {
        const auto json = KLStringCat::EscapeJSON(text);
        ASSERT_TRUE(json.has_value());
        QJsonParseError error;
        // The brackets make the string an element of an array, which gives the document a
        // container at its top level.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + *json + "]", &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_EQ(doc.array().at(0).toString(), text);
    }
}

} // namespace
