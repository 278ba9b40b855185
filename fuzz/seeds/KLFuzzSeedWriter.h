#pragma once

// What the writers of the seed corpus share: the folder the seeds go to
// (KINLOOM_FUZZ_SEEDS) and the writing of one seed under its target.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// The folder named by KINLOOM_FUZZ_SEEDS; empty when none is named.
QString klFuzzSeedsFolder();

// Skips the test when no folder is named.
#define KL_FUZZ_SEEDS_ASKED()                                                                                \
    if (klFuzzSeedsFolder().isEmpty())                                                                       \
    GTEST_SKIP() << "KINLOOM_FUZZ_SEEDS names no folder"

struct sqlite3_stmt;

// The row the statement stands on as an SQL statement that makes it again
// in the table ("INSERT OR REPLACE", every value a literal).
QByteArray klFuzzRowAsInsert(sqlite3_stmt *row, const QByteArray &table);

// Writes one seed, of at most 100 KiB, as <folder>/<target>/<name>.
void klWriteFuzzSeed(const char *target, const QString &name, const QByteArray &bytes);
