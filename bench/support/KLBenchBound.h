#pragma once

#include <QByteArray>

#include <sqlite3.h>

#include <variant>
#include <vector>

// Values of the raw INSERT loops of the floors, bound as they stand.
struct KLBenchBlob {
    QByteArray bytes;
};
// Null, an integer, a real, a UTF-8 text or a blob.
using KLBenchBound = std::variant<std::monostate, qint64, double, QByteArray, KLBenchBlob>;

// Binds the values to the statement's parameters 1, 2 …; the values must
// live until the statement has run.
inline void klBenchBind(sqlite3_stmt *statement, const std::vector<KLBenchBound> &values)
{
    for (size_t c = 0; c < values.size(); ++c) {
        const int index = int(c) + 1;
        const KLBenchBound &v = values[c];
        if (const auto *i = std::get_if<qint64>(&v))
            sqlite3_bind_int64(statement, index, *i);
        else if (const auto *d = std::get_if<double>(&v))
            sqlite3_bind_double(statement, index, *d);
        else if (const auto *t = std::get_if<QByteArray>(&v))
            sqlite3_bind_text(statement, index, t->constData(), int(t->size()), SQLITE_STATIC);
        else if (const auto *b = std::get_if<KLBenchBlob>(&v))
            sqlite3_bind_blob(statement, index, b->bytes.constData(), int(b->bytes.size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(statement, index);
    }
}
