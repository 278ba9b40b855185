#pragma once

#include <QString>

#include <memory>

class KLSharedData;

// The gazetteer the build generates, as the benchmarks of places read it.
namespace KLBenchGazetteer
{
// The path of "dataLieuxKinloom.sqlite" in the build tree.
QString path();
// The process's reference data, checked to hold the gazetteer (the
// benchmark stops otherwise) and dropped when the benchmark ends.
std::shared_ptr<KLSharedData> shared();
} // namespace KLBenchGazetteer
