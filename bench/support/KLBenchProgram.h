#pragma once

#include "support/KLBenchEnvironment.h"

#include <QRegion>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace benchmark
{
class State;
}
class KLIndiNavigation;
class KLProgramServices;
class KLWindow;
class MyDocument;
class QWidget;

// The program as the executable wires it (KLProgramServices), on the
// offscreen platform with a screen of 1440 × 900 pixels, for the benchmarks
// that time a window to its painted widgets: a family file opens in its
// main window by the route of a file given to the program, and a measure
// times a user's event to the end of the paint of every widget it changed.
//
// A measure's floor does the same work the plainest way: the same data read
// by direct statements, and the same widgets painted again (repaintLast),
// since no program shows a change without painting it.
namespace KLBenchProgram
{

// The maker of the application to give KLBenchEnvironment: a QApplication
// on the offscreen platform.
KLBenchEnvironment::ApplicationMaker application();

// The program installed once for the process, gone before the application.
KLProgramServices &program();

// The package opened as a user opens a file given to the program, once for
// the process: its main window built and shown, its palettes filled, its
// centre person painted. Stops the program on failure.
MyDocument &openedDocument(const QString &package);
// The package opened as a user opens a file given to the program, each
// call anew: gives the document once its main window is built and shown,
// its navigation ready and its centre person painted (the palettes may
// still fill on the document's worker). Stops the program on failure.
// When opened is given, it receives the time the program's open request
// returned: the file open, its working copy made, its window started.
MyDocument &openAsUser(const QString &package, std::chrono::steady_clock::time_point *opened = nullptr);
// Closes the document as the user closes its main window (nothing to save)
// and waits until it has left the program and its working copy is removed.
void closeAsUser(MyDocument &document);

// The identifiers of the persons of the document opened by openedDocument,
// read once. Stops the program when the file holds nobody.
const std::vector<qint64> &openedPersons(MyDocument &document);
// Moves of the centre person of the document opened by openedDocument to
// persons drawn from openedPersons (the seed decides which), each made as
// a click on a person of a palette makes it and timed to the end of the
// paint; stops the program when a move paints nothing. After each move,
// seen is given the navigation.
void measurePaintedMoves(benchmark::State &state, MyDocument &document, std::uint64_t seed,
    const std::function<void(KLIndiNavigation &)> &seen = {});
// The move measurePaintedMoves made at that index, cycling over those it
// made (0 when it made none): gives its target, and makes what it painted
// the paint repaintLast gives again, so that a floor does the work of the
// same moves whatever the number of its iterations.
qint64 replayMove(std::size_t index);
// The main window of a document with a window.
KLWindow &mainWindow(MyDocument &document);
// The child of the main window of that object name and type; stops the
// program when the window has none.
template <class T> T &child(MyDocument &document, const QString &name);
QWidget *findChild(MyDocument &document, const QString &name, const char *className);

// True when the document's summary palette is open in its main window: a
// move of the centre person then builds the summary of the new person.
bool summaryShown(MyDocument &document);

// Turns the event loop until the condition holds (true) or the time is up.
bool waitFor(const std::function<bool()> &condition, int milliseconds = 60000);
// Delivers what the event loop holds: posted events, timers that are due,
// queued calls from the workers, and the paints they asked for, until a
// turn delivers no paint and no posted call. Gives the region of the main
// window painted since beginPaints.
QRegion settle();
// The same with the condition first: turns the loop until it holds, then
// settles. Stops the program when it never holds.
QRegion settleWhen(const std::function<bool()> &condition, const char *what, int milliseconds = 60000);

// Counts the paints from now: the region of the main window painted since,
// and the number of paints of widgets of any window.
void beginPaints();
QRegion paintedRegion();
int paintedWidgets();
// The region of the main window that the last settle painted, painted
// again at once: the paint of a floor.
void repaintLast(MyDocument &document);

// The program's other top-level windows (a list, a dictionary): the
// visible one of that class and object name that is not the document's
// main window (with several, the last the application lists); null when
// there is none.
QWidget *otherWindow(MyDocument &document, const char *className, const QString &name);
// The region of a top-level window painted since beginPaints.
QRegion paintedRegion(QWidget *window);
// The region of a top-level window that the last settle painted, painted
// again at once.
void repaintLast(QWidget *window);

} // namespace KLBenchProgram

template <class T> T &KLBenchProgram::child(MyDocument &document, const QString &name)
{
    QWidget *found = findChild(document, name, T::staticMetaObject.className());
    return *static_cast<T *>(found);
}
