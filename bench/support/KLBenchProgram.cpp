/*
 * Drives the whole program on an offscreen screen and times a change from the call that makes it
 * to the last paint it causes. An event filter on the application adds up the regions painted;
 * settle turns the event loop until a turn delivers nothing the filter counts, then copies those
 * regions aside as the last paint, which measurePaintedMoves keeps by move and repaintLast paints
 * again. The recorder, the program and the current document are shared by these functions, so the
 * maker given by application() must have run before anything settles. A measure calls beginPaints
 * before its change, since settle adds to what is already recorded.
 */
#include "support/KLBenchProgram.h"

#include "support/KLBenchRandom.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLBackgroundRemoval.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProcessMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <map>

namespace
{

// Counts what the event loop delivers that settles a change (paints,
// update requests, timers, queued calls) and the region painted in each
// top-level window.
class PaintRecorder : public QObject
{
public:
    // As a filter of the application it sees each event of the main thread's objects before they
    // do, and returns false so that they still receive it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (auto *widget = qobject_cast<QWidget *>(watched)) {
                QWidget *top = widget->window();
                // A paint event gives its region in the widget's own coordinates. Moved by the
                // offset, the regions of one window can be united: a child at (10, 20) that paints
                // 50 × 30 from its corner adds the rectangle (10, 20, 50, 30).
                const QPoint offset = widget->mapTo(top, QPoint(0, 0));
                const QRegion region = static_cast<QPaintEvent *>(event)->region();
                regions[top] += region.translated(offset);
                // This test must come before the += on widgetRegions, which creates the entry and
                // would make every widget look already listed.
                if (!widgetRegions.contains(widget))
                    paintedWidgets << widget;
                widgetRegions[widget] += region;
                ++widgets;
            }
            ++delivered;
            break;
        // These can change a widget or ask for a paint, so they count as a reason for settle to
        // take another turn.
        case QEvent::UpdateRequest:
        case QEvent::MetaCall:
        case QEvent::Timer:
        case QEvent::LayoutRequest:
        case QEvent::DeferredDelete:
            ++delivered;
            break;
        default:
            break;
        }
        return false;
    }

    // The count of events delivered runs on: settle only compares two readings of it.
    void clear()
    {
        regions.clear();
        paintedWidgets.clear();
        widgetRegions.clear();
        widgets = 0;
    }

    QHash<QWidget *, QRegion> regions;
    // Each widget painted with its own region, in the order of their first
    // paint.
    QList<QPointer<QWidget>> paintedWidgets;
    QHash<QWidget *, QRegion> widgetRegions;
    int widgets = 0;
    qint64 delivered = 0;
};

// Made with the application and deleted at exit; settle and beginPaints use it without testing for
// null.
PaintRecorder *s_recorder = nullptr;
std::unique_ptr<KLProgramServices> s_program;
// The regions of the last settle, by top-level window, and by widget.
QHash<QWidget *, QRegion> s_lastPaints;
QList<QPointer<QWidget>> s_lastWidgets;
QHash<QWidget *, QRegion> s_lastWidgetRegions;

// The moves measurePaintedMoves made, with what each painted, for the
// floors that paint the same widgets again.
struct KLBenchMove {
    qint64 target = 0;
    QHash<QWidget *, QRegion> paints;
    QList<QPointer<QWidget>> widgets;
    QHash<QWidget *, QRegion> widgetRegions;
};
std::vector<KLBenchMove> s_moves;
// Later moves are timed but not kept, which bounds the memory the regions take.
constexpr std::size_t kMovesKept = 4096;
// The document whose main window mainRegion looks at. It turns null when the document is
// destroyed, and openedDocument then opens the package again.
QPointer<MyDocument> s_document;

// The screen of the offscreen platform: a common laptop's.
QString screenConfiguration()
{
    const QString path = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("screen"))
        + QStringLiteral("/screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        klBenchFail(QStringLiteral("cannot write ") + path);
    file.write(R"({"screens": [{"name": "Bench", "x": 0, "y": 0, "width": 1440, "height": 900,)"
               R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    return path;
}

// The offscreen platform cannot fade, raise or size a window to its hints;
// it says so every time.
QtMessageHandler s_previousHandler = nullptr;
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// Gives an empty region while no document is current or its window is not there, so paints of
// other windows never show in what settle returns. The window is tested first because mainWindow
// stops the program without one.
QRegion mainRegion(const QHash<QWidget *, QRegion> &regions)
{
    QRegion all;
    for (auto it = regions.cbegin(); it != regions.cend(); ++it)
        if (s_document && s_document->documentWindow()
            && it.key() == &KLBenchProgram::mainWindow(*s_document))
            all += it.value();
    return all;
}

} // namespace

KLBenchEnvironment::ApplicationMaker KLBenchProgram::application()
{
    return [](int &argc, char **argv) -> std::unique_ptr<QCoreApplication> {
        // The process set up as the program's own main sets it up.
        KLProcessMemory::useOneArena();
        // Must be set before the QApplication is constructed, which loads the platform and its
        // screen.
        qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + QFile::encodeName(screenConfiguration()));
        s_previousHandler = qInstallMessageHandler(dropPlatformNotices);
        auto application = std::make_unique<QApplication>(argc, argv);
        s_recorder = new PaintRecorder;
        application->installEventFilter(s_recorder);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Anything narrower means that the width of 1440 in the configuration file was not taken
        // up, and the window would be laid out and painted at another size.
        if (screen.width() < 1400)
            klBenchFail(
                QStringLiteral("the offscreen screen is %1 × %2").arg(screen.width()).arg(screen.height()));
        // The program goes before the application, its documents with it.
        KLBenchEnvironment::instance().atExit([] {
            // The recorder outlives the program, whose teardown still sends events through the
            // filter; deleting it then takes it off the application.
            s_program.reset();
            delete s_recorder;
            s_recorder = nullptr;
        });
        return application;
    };
}

KLProgramServices &KLBenchProgram::program()
{
    if (!s_program) {
        KLProgramServices::Options options;
        // The main window comes without its fade and takes its delayed steps at once.
        options.windowsWithoutDelays = true;
        s_program = std::make_unique<KLProgramServices>(options);
        bool launched = false;
        // The callback may come from a later turn of the event loop and writes to a local
        // variable, so this function has to wait for it before it returns.
        s_program->launch({}, [&launched] { launched = true; });
        if (!waitFor([&] { return launched; }))
            klBenchFail(QStringLiteral("the program did not start"));
        // The paints and timers left from the start are delivered here, so that they do not fall
        // into the first measure.
        settle();
    }
    return *s_program;
}

const std::vector<qint64> &KLBenchProgram::openedPersons(MyDocument &document)
{
    // The query runs on the first call only; later calls give the same identifiers whatever
    // document they pass.
    static const std::vector<qint64> ids = [&document] {
        std::vector<qint64> read;
        auto rs = document.connection()->executeQuery(QStringLiteral("SELECT CodeID FROM Individus"));
        while (rs && rs->next())
            read.push_back(rs->longLongIntForColumnIndex(0));
        if (read.empty())
            klBenchFail(QStringLiteral("the file holds nobody"));
        return read;
    }();
    return ids;
}

void KLBenchProgram::measurePaintedMoves(benchmark::State &state, MyDocument &document, std::uint64_t seed,
    const std::function<void(KLIndiNavigation &)> &seen)
{
    KLIndiNavigation &navigation = *document.navigation();
    const std::vector<qint64> &persons = openedPersons(document);
    KLBenchRandom random(seed);
    for (auto _ : state) {
        const qint64 target = persons[size_t(random.below(int(persons.size())))];
        // Work left by the previous move, or started by seen, is delivered before the clock
        // starts; beginPaints then forgets its regions, so what is painted next belongs to this
        // move.
        settle();
        beginPaints();
        const auto start = KLBenchClock::now();
        navigation.loadPCWithCodeID(target, false);
        const QRegion painted = settle();
        // The time is set by hand, for benchmarks registered with manual time: the settling before
        // the move and the record kept after it stay out of the result.
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (painted.isEmpty())
            klBenchFail(QStringLiteral("a move painted nothing"));
        // Copied before seen runs, because a settle in there would replace the last paint.
        if (s_moves.size() < kMovesKept)
            s_moves.push_back({ target, s_lastPaints, s_lastWidgets, s_lastWidgetRegions });
        if (seen)
            seen(navigation);
    }
}

KLWindow &KLBenchProgram::mainWindow(MyDocument &document)
{
    auto *controller = dynamic_cast<KLWindowController *>(document.documentWindow());
    if (!controller || !controller->window())
        klBenchFail(QStringLiteral("the document has no main window"));
    return *controller->window();
}

MyDocument &KLBenchProgram::openAsUser(const QString &package, std::chrono::steady_clock::time_point *opened)
{
    KLAppController &controller = program().controller();
    // Recording starts before the open, so that the first paint of the window counts even when it
    // comes during the wait below.
    beginPaints();
    if (!controller.applicationOpenFile(package))
        klBenchFail(QStringLiteral("the program did not open ") + package);
    if (opened)
        *opened = std::chrono::steady_clock::now();
    MyDocument *document = nullptr;
    // Paints are counted for s_document alone, so the document found takes that place during the
    // waits; the earlier one, if it still lives, gets it back at the end. With no earlier one, the
    // document found stays current.
    QPointer<MyDocument> previous = s_document;
    settleWhen(
        [&] {
            for (MyDocument *open : controller.documents().documents()) {
                if (open->mainWindowBuilt() && open->documentWindow() && mainWindow(*open).isVisible()
                    && open->navigation() && open->navigation()->indiCentralID() > 0) {
                    document = open;
                    // The regions painted are those of this window.
                    s_document = document;
                    return true;
                }
            }
            return false;
        },
        "the main window of the file");
    // The centre person painted: the family core's window has been painted.
    if (paintedRegion().isEmpty())
        settleWhen([] { return !paintedRegion().isEmpty(); }, "the paint of the main window");
    if (previous)
        s_document = previous;
    return *document;
}

void KLBenchProgram::closeAsUser(MyDocument &document)
{
    // Turns null when the document is really destroyed, which comes after its window closes. The
    // caller's reference is dead from then on.
    QPointer<MyDocument> guard(&document);
    mainWindow(document).close();
    settleWhen([&] { return guard.isNull(); }, "the document to close");
    // The removal of files goes on in the background and would otherwise run into the next
    // measure.
    KLBackgroundRemoval::waitForPendingRemovals();
}

MyDocument &KLBenchProgram::openedDocument(const QString &package)
{
    // While that document lives, the package given is not looked at.
    if (s_document)
        return *s_document;
    MyDocument *document = &openAsUser(package);
    s_document = document;
    // The palettes fill on the document's worker: the window is ready once
    // nothing more is painted for half a second.
    QElapsedTimer quiet;
    quiet.start();
    // Each turn starts a new record, so settle tells whether this turn alone painted the main
    // window. A paint at 400 ms restarts the clock, and the loop then ends at about 900 ms at the
    // earliest.
    while (quiet.elapsed() < 500) {
        beginPaints();
        if (!settle().isEmpty())
            quiet.restart();
        QThread::msleep(5);
    }
    return *document;
}

// Several widgets may share an object name, so the class decides. A subclass is accepted too, and
// the cast in child relies on this test.
QWidget *KLBenchProgram::findChild(MyDocument &document, const QString &name, const char *className)
{
    for (QWidget *widget : mainWindow(document).findChildren<QWidget *>(name))
        if (widget->inherits(className))
            return widget;
    klBenchFail(QStringLiteral("the main window has no %1 named %2").arg(QLatin1String(className), name));
}

// With 3 moves kept, index 7 gives move 1. This only puts the regions in place: repaintLast must
// follow before any settle, which would overwrite them.
qint64 KLBenchProgram::replayMove(std::size_t index)
{
    if (s_moves.empty())
        return 0;
    const KLBenchMove &move = s_moves[index % s_moves.size()];
    s_lastPaints = move.paints;
    s_lastWidgets = move.widgets;
    s_lastWidgetRegions = move.widgetRegions;
    return move.target;
}

bool KLBenchProgram::summaryShown(MyDocument &document)
{
    return findChild(document, QStringLiteral("resume"), "KLWebViewResume")->isVisible();
}

bool KLBenchProgram::waitFor(const std::function<bool()> &condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The wait sleeps in the event loop as the program's own loop does,
    // woken by the next event or, at the latest, by a tick of a millisecond:
    // a loop that spins takes the processor from the workers it waits for.
    QTimer tick;
    // The recorder counts this tick as a timer event. It ends with this call, so it cannot keep a
    // later settle from finding a quiet turn.
    tick.setInterval(1);
    tick.start();
    // The condition is tested before the time, so one that already holds returns true without
    // turning the loop.
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
    }
    return true;
}

QRegion KLBenchProgram::settle()
{
    // The limit of 200 turns ends the loop even when a repeating timer or an animation delivers
    // something in each of them.
    for (int pass = 0; pass < 200; ++pass) {
        const qint64 before = s_recorder->delivered;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (s_recorder->delivered == before)
            break;
    }
    // Copies, so that the next beginPaints leaves repaintLast something to paint. They cover all
    // that was recorded since beginPaints, including paints delivered by an earlier wait.
    s_lastPaints = s_recorder->regions;
    s_lastWidgets = s_recorder->paintedWidgets;
    s_lastWidgetRegions = s_recorder->widgetRegions;
    return mainRegion(s_lastPaints);
}

QRegion KLBenchProgram::settleWhen(const std::function<bool()> &condition, const char *what, int milliseconds)
{
    if (!waitFor(condition, milliseconds))
        klBenchFail(QStringLiteral("waited in vain for ") + QLatin1String(what));
    return settle();
}

void KLBenchProgram::beginPaints()
{
    s_recorder->clear();
}

QRegion KLBenchProgram::paintedRegion()
{
    return mainRegion(s_recorder->regions);
}

int KLBenchProgram::paintedWidgets()
{
    return s_recorder->widgets;
}

QWidget *KLBenchProgram::otherWindow(MyDocument &document, const char *className, const QString &name)
{
    // A document without a window excludes nothing here, where mainWindow would stop the program.
    QWidget *main = document.documentWindow() ? &mainWindow(document) : nullptr;
    QWidget *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != main && widget->isVisible() && widget->inherits(className)
            && widget->objectName() == name)
            found = widget;
    }
    return found;
}

QRegion KLBenchProgram::paintedRegion(QWidget *window)
{
    return window ? s_recorder->regions.value(window) : QRegion();
}

// A null window, or one that the last settle did not see painted, is left alone. The repaint is
// done before the call returns, without a turn of the event loop.
void KLBenchProgram::repaintLast(QWidget *window)
{
    const QRegion region = window ? s_lastPaints.value(window) : QRegion();
    if (!region.isEmpty())
        window->repaint(region);
}

void KLBenchProgram::repaintLast(MyDocument &document)
{
    // A repaint of the window alone paints none of the widgets over it: the
    // outermost widgets painted are given their regions again (the widgets
    // inside them are painted with them), and the window painted once.
    QWidget &window = mainWindow(document);
    // Climbs from the widget to its window, moving the widget's region into the coordinates of
    // each parent. A child at (10, 20) that painted 50 × 30 lies at (10, 20, 50, 30) in its
    // parent; if the parent painted (0, 0, 100, 100), nothing is left after the subtraction and
    // the parent's update covers the child. A parent that painted nothing covers nothing, and the
    // climb goes on.
    const auto insidePainted = [](QWidget *widget) {
        const QRegion own = s_lastWidgetRegions.value(widget);
        QPoint offset;
        for (QWidget *child = widget; child && !child->isWindow(); child = child->parentWidget()) {
            offset += child->pos();
            QWidget *parent = child->parentWidget();
            if (parent && own.translated(offset).subtracted(s_lastWidgetRegions.value(parent)).isEmpty())
                return true;
        }
        return false;
    };
    bool dirty = false;
    // Widgets destroyed since the paint was recorded are null here and are passed over.
    for (const QPointer<QWidget> &widget : std::as_const(s_lastWidgets))
        if (widget && widget->window() == &window && !insidePainted(widget)) {
            widget->update(s_lastWidgetRegions.value(widget));
            dirty = true;
        }
    // update only marks the region and posts a request; sending that request now paints before the
    // call returns and leaves the other posted events waiting.
    if (dirty)
        QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}
