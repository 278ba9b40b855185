#pragma once

#include <QString>

// Family files of the oldest version for the benchmarks of the upgrade.
namespace KLBenchOldFiles
{

// The generated family of that many persons (KLBenchFamily) as the oldest
// files hold it: the tables of a file of version 0 (those the upgrade tests
// build, tests/Database/Requetes/upgrade: some columns and tables that came
// later missing, no index, no trigger, a favourite numbered after its
// person), the rows of the generated file in them, and 0 as its version.
// Cached beside the generated files, made when missing. Stops the program
// on failure.
QString cachedPackage(int persons);

} // namespace KLBenchOldFiles
