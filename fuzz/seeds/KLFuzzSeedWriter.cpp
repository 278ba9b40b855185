/*
 * Turns the row under an SQLite statement into INSERT text and writes byte arrays as files under
 * the folder the environment names. The seed tests join such rows into one text, put their own
 * header bytes in front where a target wants them, and hand the result to the writer. Nothing is
 * kept between calls.
 */
#include "KLFuzzSeedWriter.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

QString klFuzzSeedsFolder()
{
    return qEnvironmentVariable("KINLOOM_FUZZ_SEEDS");
}

// The ASSERT macros return from this function alone: the test is marked failed, yet its body goes
// on to the next seed.
void klWriteFuzzSeed(const char *target, const QString &name, const QByteArray &bytes)
{
    const QString folder = klFuzzSeedsFolder() + QLatin1Char('/') + QLatin1String(target);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_LE(bytes.size(), 100 * 1024) << name.toStdString();
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray klFuzzRowAsInsert(sqlite3_stmt *row, const QByteArray &table)
{
    QByteArrayList names;
    QByteArrayList values;
    for (int i = 0; i < sqlite3_column_count(row); ++i) {
        names << sqlite3_column_name(row, i);
        switch (sqlite3_column_type(row, i)) {
        case SQLITE_INTEGER:
            values << QByteArray::number(sqlite3_column_int64(row, i));
            break;
        case SQLITE_FLOAT:
            // 17 significant digits are enough to read back the same double.
            values << QByteArray::number(sqlite3_column_double(row, i), 'g', 17);
            break;
        case SQLITE_NULL:
            values << "NULL";
            break;
        case SQLITE_BLOB:
            values << "X'"
                    + QByteArray(static_cast<const char *>(sqlite3_column_blob(row, i)), sqlite3_column_bytes(row, i))
                          .toHex()
                    + "'";
            break;
        default:
            // Quotes are doubled to stay inside the literal: L'arbre becomes 'L''arbre'.
            values << "'"
                    + QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(row, i)),
                        sqlite3_column_bytes(row, i))
                          .replace('\'', "''")
                    + "'";
        }
    }
    return "INSERT OR REPLACE INTO " + table + " (" + names.join(", ") + ") VALUES (" + values.join(", ") + ");\n";
}
