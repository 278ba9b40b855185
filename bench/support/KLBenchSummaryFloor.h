#pragma once

#include <QtGlobal>

class KLDatabase;

// The floor of a person's summary page: the rows the page shows read by
// direct statements and joined into one text. Shared by the benchmarks of
// the summary and of the moves that rebuild the summary palette shown
// beside them.
namespace KLBenchSummaryFloor
{

// Reads the rows of the summary of the person; returns a value made of
// what was read, for the caller to keep.
qint64 read(KLDatabase &db, qint64 person);

} // namespace KLBenchSummaryFloor
