// Makes the family files the benchmarks use, and the GEDCOM files of the
// largest size (plain and rich), when they are not cached yet.
// Usage: bench_generate [PERSONS ...] (by default 10000 and 100000)
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchGedcom.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = { KLBenchFamily::kSmall, KLBenchFamily::kLarge };
    for (int persons : sizes) {
        if (persons < 1)
            klBenchFail(QStringLiteral("not a number of persons"));
        std::printf("%s\n", qPrintable(KLBenchFamily::cachedPackage(persons)));
    }
    const int largest = *std::max_element(sizes.begin(), sizes.end());
    for (const auto kind : { KLBenchGedcom::Kind::Plain, KLBenchGedcom::Kind::AnselRich })
        std::printf("%s\n", qPrintable(KLBenchGedcom::cachedFile(largest, kind)));
    return 0;
}
