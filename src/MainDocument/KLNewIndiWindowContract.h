#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <QVariantMap>

#include <memory>

class KLIndividu;
class MyDocument;

// The new-person window in a role (the new-person types of the document:
// 0 without a role, 2 father, 5 mother, 6 to 9 the grandparents, 10 spouse,
// 11 child, 12 spouse of the selected child, 14 and 15 father and mother of
// a child of the dynamic tree).
//
// On validation the window opens an undo group on the document's undo
// manager, saves the typed person with undo (nothing for a person picked from
// its list), makes the union for types 10 (MyDocument::addUnion) and 12
// (MyDocument::addUnionForIndi) and then calls
// MyDocument::didChooseNewIndi(person, union, created). For types 10 and 12 a
// person picked from its list is first put to
// MyDocument::alertAddExistingUnionForEpoux. On cancellation it deletes the
// media links it attached to the unsaved person and calls
// didChooseNewIndi(0, 0, false).
class KLNewIndiWindow : public KLDocumentWindowHandle
{
public:
    // The initial field values (the grouped entry's row values, or none);
    // sets the window up for its type and fills the fields.
    virtual void initialState(const QVariantMap &fields) { (void)fields; }
    // Whether a key of the main window may go on while this window is open.
    virtual bool canProceedEvent(int key, int modifiers)
    {
        (void)key;
        (void)modifiers;
        return true;
    }
};

class KLNewIndiWindowMaker : public KLWindowMakerSlot<KLNewIndiWindowMaker>
{
public:
    // The window for that role; reference is the person the role is taken
    // from (the centre person, a parent, the selected child or the given
    // one), null when there is none.
    virtual std::unique_ptr<KLNewIndiWindow> make(MyDocument &document, int type, const KLIndividu *reference)
        = 0;
};
