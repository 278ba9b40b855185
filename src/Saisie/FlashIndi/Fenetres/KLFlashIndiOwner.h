#pragma once

#include <QVariantMap>

class KLListeCompletionController;
class KLWindowController;
class QMenu;
class QWidget;

// What the person panel of the quick entry asks of the window that embeds
// it. The window keeps the display options, the completion list and the
// candidates filters; the panel reports what the user does in its fields.
class KLFlashIndiOwner
{
public:
    virtual ~KLFlashIndiOwner() = default;

    // The role of the person being entered (0 person alone, 2 father,
    // 5 mother, 10 spouse, 11 child, 12 spouse of a child …).
    virtual int typeIndi() const = 0;
    // The display options: a key per option number that is on ("0" … "26").
    virtual QVariantMap dicOptionsAffichage() const = 0;
    // The window's completion list (none while the window has none).
    virtual KLListeCompletionController *completionsController() const = 0;
    // The window itself, over which second-level windows open.
    virtual KLWindowController *windowController() const = 0;
    // The display-options menu shown by the identity band's button.
    virtual QMenu *menuOptions() const { return nullptr; }
    // The union panel's date field in the spouse roles (10 and 12): the
    // last field of the panel leads to it. None otherwise.
    virtual QWidget *unionTextFieldDate() const { return nullptr; }

    // A birth or death date ended editing.
    virtual void didChangeDate() { }
    // A pop-up or a check box changed: the default button follows.
    virtual void updateFocusAfterChange() { }
    // A list of the panel changed: the window updates its controls (in the
    // spouse roles it imposes the sex again).
    virtual void enableControls() { }
    // The citations of the source were edited: the window refreshes them.
    virtual void miseAJourSources(qint64 sourceID) { (void)sourceID; }
};
