#pragma once

#include <QString>

#include <sqlite3.h>

// A text column of the current row as SQLite stores it (UTF-8), decoded by
// Qt, which is much faster than SQLite's own conversion to UTF-16; a null
// QString for NULL.
inline QString klColumnText(sqlite3_stmt *statement, int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    if (!bytes)
        return QString();
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
}
