#pragma once

#include <QString>

#include <vector>

// The floor of an export, in a child run: the statements run to their last
// row on a read-only connection to the family file's working copy, every
// text and number kept to the end, then as many bytes as the export wrote
// written to the target in one write. Writes the time to the result file.
int klBenchRawReadsFloorChild(const QString &package, const QString &target, const QString &result,
    qint64 bytes, const std::vector<const char *> &reads);
