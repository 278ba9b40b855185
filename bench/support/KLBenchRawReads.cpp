/*
 * Runs the export floor as a child process: the document is opened first, outside the clock, then
 * a second, read-only SQLite connection reads its working copy while the clock runs. Rows gathered
 * in memory are followed by one write of filler bytes, and the elapsed seconds go to the result
 * file. A failed open, prepare or write ends in klBenchFail.
 */
#include "support/KLBenchRawReads.h"

#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRunner.h"

#include "MainDocument/MyDocument.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>

int klBenchRawReadsFloorChild(const QString &package, const QString &target, const QString &result,
    qint64 bytes, const std::vector<const char *> &reads)
{
    auto document = klBenchOpenDocument(package);
    const QByteArray database = QFile::encodeName(document->workingCopyPath());
    const auto start = KLBenchClock::now();
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot open the working copy"));
    // Every text of every row, kept to the end.
    QByteArray rows;
    std::vector<qint64> numbers;
    for (const char *sql : reads) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            klBenchFail(QString::fromUtf8(sqlite3_errmsg(db)));
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                // Whatever is not text goes through the integer reader, so a NULL is kept as 0 and
                // a real loses its fraction.
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                    rows.append(reinterpret_cast<const char *>(sqlite3_column_text(statement, c)),
                        sqlite3_column_bytes(statement, c));
                else
                    numbers.push_back(sqlite3_column_int64(statement, c));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    // As many bytes as the export wrote, built in memory, written at once.
    QByteArray text(std::max<qint64>(bytes, 1), 'x');
    QFile out(target);
    // A size of zero or less still writes one byte, and a short write counts as a failure.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size())
        klBenchFail(QStringLiteral("cannot write ") + target);
    out.close();
    // Marks both buffers as used, so the compiler cannot drop the work that filled them.
    benchmark::DoNotOptimize(rows.data());
    benchmark::DoNotOptimize(numbers.data());
    klBenchWriteChildResult(result, klBenchSeconds(KLBenchClock::now() - start));
    document->close();
    return 0;
}
