// The GEDCOM import window importing the generated file of 11,718 persons
// into a new family file open in its main window, as the user imports it:
// the document's Import GEDCOM command (its warning answered, the file
// chosen), the window the program's maker makes reading the file on its
// worker, the import launched as soon as the window is ready, to the window
// finished (the alert that reports the import); the window's progress is
// shown and painted as it goes. Against the engine's own import of the same
// file headless (KLImportGedcom's preparation and import on the calling
// thread, into a new family file without a window, with the place locator
// the window gives it and announcing nothing, as the window's import
// announces nothing). The runs alternate; the new
// family file of each run, its window and its close are not timed. Goal:
// the window adds at most a tenth.
//
// Usage: bench_gedimportwindow [--reps=N] [--verbose]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchGedcom.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLBackgroundRemoval.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Dictionnaires/KLLocaliseLieu.h"
#include "Imports-Exports/Imports/GEDCOM/Fenetres/KLImportGedcomWindow.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"

#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace
{

constexpr int kPersons = 11718;
constexpr double kGoal = 1.10;

qint64 s_seen = 0;

const QString &gedcomFile()
{
    static const QString path = KLBenchGedcom::cachedFile(kPersons);
    return path;
}

// A new empty family file, made as the program makes one, in a scratch
// folder of its own.
QString newPackage()
{
    const QString package = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("import-window"))
        + QStringLiteral("/Import.kmw");
    MyDocument document;
    if (!document.createFamilyFile(QUrl::fromLocalFile(package)))
        klBenchFail(QStringLiteral("cannot create ") + package);
    document.close();
    KLBackgroundRemoval::waitForPendingRemovals();
    return package;
}

// The user's answers: the alerts are answered from the event loop, as a
// user answers them once they are up; Default (the import's warning, its
// report), except when the question of the close comes (nothing is saved).
// A critical alert stops the program.
class AnsweringAlerts : public KLAlertService
{
public:
    AnsweringAlerts()
        : m_previous(KLAlertService::setCurrent(this))
    {
    }
    ~AnsweringAlerts() override { KLAlertService::setCurrent(m_previous); }

    void openAlert(const KLAlertRequest &request, KLAlertCompletion completion) override
    {
        if (request.style == KLAlertRequest::Style::Critical)
            klBenchFail(
                QStringLiteral("alert: ") + request.messageText + QLatin1Char(' ') + request.informativeText);
        const KLAlertButton button = closing ? KLAlertButton::Alternate : KLAlertButton::Default;
        QTimer::singleShot(0, [completion = std::move(completion), button] {
            if (completion)
                completion(button);
        });
    }

    bool closing = false;

private:
    KLAlertService *m_previous;
};

// The file chosen in the open panel.
class ChoosingFile : public KLFileChooser
{
public:
    ChoosingFile()
        : m_previous(KLFileChooser::setCurrent(this))
    {
    }
    ~ChoosingFile() override { KLFileChooser::setCurrent(m_previous); }
    QStringList choose(const KLFileChooserRequest &) override { return { gedcomFile() }; }

private:
    KLFileChooser *m_previous;
};

// The new family file open in its main window, as a file given to the
// program opens: it holds nobody, so no centre person is waited for.
MyDocument &openInWindow(const QString &package)
{
    KLAppController &controller = KLBenchProgram::program().controller();
    if (!controller.applicationOpenFile(package))
        klBenchFail(QStringLiteral("the program did not open ") + package);
    MyDocument *opened = nullptr;
    KLBenchProgram::settleWhen(
        [&] {
            for (MyDocument *document : controller.documents().documents()) {
                if (document->packagePath() == package && document->mainWindowBuilt()
                    && document->documentWindow() && KLBenchProgram::mainWindow(*document).isVisible()) {
                    opened = document;
                    return true;
                }
            }
            return false;
        },
        "the main window of the new file");
    return *opened;
}

void measureWindow(benchmark::State &state)
{
    AnsweringAlerts alerts;
    ChoosingFile chooser;
    for (auto _ : state) {
        MyDocument &document = openInWindow(newPackage());
        KLBenchProgram::settle();

        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop,
            [] { klBenchFail(QStringLiteral("the import window did not finish in time")); });
        bool finished = false;
        KLBenchClock::time_point end;
        const auto start = KLBenchClock::now();
        document.importGedcom();
        // The warning answered, the file chosen, the window opens.
        if (!KLBenchProgram::waitFor([&] { return document.exchangeWindow() != nullptr; }))
            klBenchFail(QStringLiteral("the command opened no window"));
        QPointer<KLImportGedcomWindow> window
            = dynamic_cast<KLImportGedcomWindow *>(document.exchangeWindow());
        if (!window)
            klBenchFail(QStringLiteral("the command opened no import window"));
        using State = KLImportGedcomWindowState::State;
        // The user launches the import once the window is ready, and sees
        // it end with the window finished.
        bool launched = false;
        const auto follow = [&] {
            const State now = window->state().state();
            if (now == State::Ready && !launched) {
                launched = true;
                QTimer::singleShot(0, &loop, [&] {
                    if (window && window->state().state() == State::Ready)
                        window->launchButton()->click();
                });
            } else if (now == State::Finished && !finished) {
                finished = true;
                end = KLBenchClock::now();
                loop.quit();
            } else if (now == State::Aborted || now == State::NotValid) {
                klBenchFail(QStringLiteral("the import did not run"));
            }
        };
        QObject::connect(window.data(), &KLImportGedcomWindow::stateChanged, &loop, follow);
        follow();
        timeout.start(600000);
        if (!finished)
            loop.exec();
        state.SetIterationTime(klBenchSeconds(end - start));

        // The window ends once its report is answered.
        KLBenchProgram::settleWhen([&] { return !document.exchangeWindow(); }, "the import window to end");
        s_seen += document.connection()
                      ->int64ForQuery(QStringLiteral("SELECT count(*) FROM Individus"))
                      .value_or(0);
        alerts.closing = true;
        KLBenchProgram::closeAsUser(document);
        alerts.closing = false;
    }
}

void floorEngine(benchmark::State &state)
{
    for (auto _ : state) {
        MyDocument document;
        const QString package
            = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("import-floor"))
            + QStringLiteral("/Import.kmw");
        if (!document.createFamilyFile(QUrl::fromLocalFile(package)))
            klBenchFail(QStringLiteral("cannot create ") + package);
        KLImportGedcomDelegate delegate;
        KLLocaliseLieu localiseLieu;
        const auto start = KLBenchClock::now();
        {
            KLImportGedcom importer(gedcomFile(), &document, &delegate);
            importer.setLocaliseLieu(&localiseLieu);
            importer.setAnnouncesChange(false);
            if (const auto prepared = importer.prepareImport(); !prepared)
                klBenchFail(QStringLiteral("the preparation failed: ") + prepared.error().detail);
            const auto report = importer.import();
            if (!report)
                klBenchFail(QStringLiteral("the import failed: ") + report.error().detail);
            s_seen += report.value().individus;
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        document.close();
        KLBackgroundRemoval::waitForPendingRemovals();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    gedcomFile();
    KLBenchProgram::program();

    KLBenchPair pair;
    pair.title = "GEDCOM import window, 11,718 persons, from the command to the import finished";
    pair.floorTitle = "the engine's import of the file headless";
    pair.goal = kGoal;
    pair.measure = measureWindow;
    pair.floor = floorEngine;
    pair.repetitions = 5;
    pair.iterations = 1;
    const int status = klBenchRun(argc, argv, { pair });
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
