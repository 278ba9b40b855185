/*
 * Tells the benchmarks where the gazetteer lies and hands them the reference data that holds it.
 */
#include "support/KLBenchGazetteer.h"

#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLSharedData.h"

QString KLBenchGazetteer::path()
{
    return QStringLiteral(KINLOOM_REFDB_DIR "/dataLieuxKinloom.sqlite");
}

std::shared_ptr<KLSharedData> KLBenchGazetteer::shared()
{
    // The initialiser runs on the first call only: one check, one exit handler, then the same
    // pointer each time.
    static std::shared_ptr<KLSharedData> data = [] {
        auto found = KLSharedData::sharedData();
        if (!found->availability(KLSharedData::Base::Lieux))
            klBenchFail(QStringLiteral("no gazetteer at ") + path());
        KLBenchEnvironment::instance().atExit([] { KLSharedData::setSharedData(nullptr); });
        return found;
    }();
    return data;
}
