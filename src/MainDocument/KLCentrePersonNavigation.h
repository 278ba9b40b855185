#pragma once

#include <QtGlobal>

// What the document asks of its centre-person navigation: the undo handlers
// drop a person who is gone from the history, the root-person commands read
// the centre person and move it, and the main window's focus refreshes what
// shows the selected union. The navigation of the document's
// window installs itself on the document; a document without one (a file
// opened for an import) has no centre person and nothing to move.
class KLCentrePersonNavigation
{
public:
    virtual ~KLCentrePersonNavigation() = default;

    // The identifier of the centre person; 0 before one is loaded.
    virtual qint64 indiCentralCodeID() const = 0;
    // Makes the person the centre person; without keepSelection the selected
    // union and child are reset.
    virtual void loadPCWithCodeID(qint64 codeID, bool keepSelection) = 0;
    // Removes every history entry of a person who is no longer in the file,
    // then goes to forceNavigationToIndi when it is at least 1, otherwise to
    // the current entry of what is left.
    virtual void removeIndiFromHisto(qint64 codeID, qint64 forceNavigationToIndi) = 0;
    // Tells whatever shows the selected union to read it again, the
    // selection itself unchanged.
    virtual void refreshSelectedUnion() { }
};
