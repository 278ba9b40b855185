// The libFuzzer entry points of one target: the process is set up as the
// test programs set theirs up (a headless application with its own settings,
// data, cache and temporary folders), then each input goes to the body named
// by KL_FUZZ_BODY.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "support/KLPrivateHome.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

#ifndef KL_FUZZ_BODY
#error "KL_FUZZ_BODY names the body of the target"
#endif

namespace
{

QTemporaryDir *home = nullptr;
QGuiApplication *application = nullptr;

void removeHome()
{
    delete home;
    home = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KINLOOM_LANG"))
        qputenv("KINLOOM_LANG", "en");
    // Qt's messages about bad input would drown libFuzzer's own.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false;*.critical=false");

    home = klMakePrivateHome(QStringLiteral("kinloom-fuzz-home")).release();
    if (!home)
        return 1;
    std::atexit(removeHome);

    // The application lives as long as the process: libFuzzer never returns
    // to a place where it could go first.
    // Qt takes out of the arguments those it knows: it is given only the
    // program's name, and libFuzzer keeps its own.
    static int applicationArgc = 1;
    static char *applicationArgv[] = { (*argv)[0], nullptr };
    (void)argc;
    application = new QGuiApplication(applicationArgc, applicationArgv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int result = KL_FUZZ_BODY(data, size);
    // What the input left for an event loop that never turns here goes with
    // it, so that one input's objects do not look like another's leak.
    KLFuzzSupport::deliverPostedEvents();
    return result;
}
