// A family file opened as a document and closed again: the open, the
// building that ends it (change count, auto-save, media folder), the root
// person read, and the tear-down of the closing window; against the core's
// open and close of the same file (MyDocument::readFromURL and close).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLBackgroundRemoval.h"
#include "MainDocument/MyDocument.h"

#include <QUrl>

namespace
{

// One open and close per iteration: as a document (built, root person read,
// torn down as its window closes) or as the core opens and closes a file.
void openAndClose(benchmark::State &state, const QString &package, bool asDocument)
{
    const QUrl url = QUrl::fromLocalFile(package);
    for (auto _ : state) {
        MyDocument document;
        document.setHiddenMainWindow(true);
        const auto start = KLBenchClock::now();
        const bool opened = document.readFromURL(url);
        if (opened && asDocument) {
            document.windowControllerDidLoadNib();
            benchmark::DoNotOptimize(document.deCujusID());
            document.windowWillClose();
        } else {
            document.close();
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!opened)
            klBenchFail(QStringLiteral("cannot open ") + package);
        KLBackgroundRemoval::waitForPendingRemovals();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    KLBenchPair pair;
    pair.title = "document open and close, 100k persons";
    pair.floorTitle = "the core's open and close of the file";
    pair.goal = 1.5;
    pair.measure = [package](benchmark::State &state) { openAndClose(state, package, true); };
    pair.floor = [package](benchmark::State &state) { openAndClose(state, package, false); };
    pair.minTime = 0.6;
    return klBenchRun(argc, argv, { pair });
}
