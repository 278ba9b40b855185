#pragma once

class QObject;

// A long pass that holds a transaction open turns the event loop now and then
// so that its progress is drawn. No user command may run meanwhile: it would
// run inside the pass's transaction, and be rolled back or undone with it.
// While the pass pumps through here, user input (keys, shortcuts, the mouse,
// the wheel, touch, context menus, drops, a window's close button) is held
// back from every window but those that take input during long work (the
// progress window, whose cancel button stays live): it is dropped, as a
// modal window drops it. Everything else (drawing, timers, posted work) goes
// through.
namespace KLUserInputHold
{

// Turns the event loop once (for at most that many milliseconds when more
// than 0), holding user input. Nothing outside the GUI thread.
void pumpEvents(int milliseconds = 0);

// Marks a window, and everything it holds, as taking input during long work.
void takesInputDuringLongWork(QObject *window);

} // namespace KLUserInputHold
