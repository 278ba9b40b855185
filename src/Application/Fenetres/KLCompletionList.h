#pragma once

// What a window asks of the auto-completion list of its fields: the list
// offered under a field while the user types. A window controller holds one
// when the completion lists are built (see KLWindowController::setCompletionListFactory).
class KLCompletionList
{
public:
    virtual ~KLCompletionList() = default;

    // True while the list is on screen.
    virtual bool isListVisible() const = 0;
    // Offers a key (a Qt::Key) to the list while it is shown: false when the
    // list took it (Return and Enter take the selected row, Escape closes the
    // list, the up and down arrows move the selection), true otherwise.
    virtual bool transfertKeyDown(int key) = 0;
    // The field being completed has ended its editing; the list hides itself shortly after.
    virtual void fieldDidEndEditing() = 0;
    // Stops the list's timers and drops what it refers to.
    virtual void invalidate() = 0;
};
