#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>

class MyDocument;

// The edit windows of one surname, first name or profession, for openers
// outside the name dictionaries (the media dictionary, entry windows). Each
// is made for a document and an entry identifier: 1 or more edits that
// entry, the kind's temporary identifier starts a new one (media attached
// before the entry exists stay linked under it until the window is
// validated or cancelled). The window never closes itself: it calls its
// origin owner back and the owner closes it.

// Whoever opened a surname window and hears of its end.
class KLSaisieNomOwner
{
public:
    virtual ~KLSaisieNomOwner() = default;
    // The saved surname's identifier after validation, 0 after cancel.
    virtual void retourSaisieNom(qint64 codeID) = 0;
};

// Whoever opened a first-name window and hears of its end.
class KLSaisiePrenomOwner
{
public:
    virtual ~KLSaisiePrenomOwner() = default;
    // The saved first name's identifier after validation, 0 after cancel.
    virtual void retourSaisiePrenom(qint64 codeID) = 0;
};

// Whoever opened a profession window and hears of its end. The profession
// window leaves the change count and the change notice to its owner: when
// `changed` is true, people's profession texts were rewritten and the owner
// announces the change to the other windows.
class KLSaisieProfessionOwner
{
public:
    virtual ~KLSaisieProfessionOwner() = default;
    virtual void retourSaisieProfession(qint64 codeID, bool changed) = 0;
};

template <class Owner> class KLSaisieDicoWindowOf : public KLDocumentWindowHandle
{
public:
    using OwnerType = Owner;
    // The object to call back when the window ends (not owned).
    virtual void setOriginOwner(Owner *owner) = 0;
    // Opens the window as the second level of the fake-modal state (its
    // opener is itself a fake-modal window), and ends that level.
    virtual void openModalSecondLevel() { }
    virtual void closeModalSecondLevel() { }
};

using KLSaisieNomWindow = KLSaisieDicoWindowOf<KLSaisieNomOwner>;
using KLSaisiePrenomWindow = KLSaisieDicoWindowOf<KLSaisiePrenomOwner>;
using KLSaisieProfessionWindow = KLSaisieDicoWindowOf<KLSaisieProfessionOwner>;

template <class Window, int TemporaryID>
class KLSaisieDicoWindowMakerOf : public KLWindowMakerSlot<KLSaisieDicoWindowMakerOf<Window, TemporaryID>>
{
public:
    using WindowType = Window;
    // The temporary identifier of a new entry of the kind.
    static constexpr qint64 kNouveau = TemporaryID;
    // The window for the document on the entry of the identifier (kNouveau
    // for a new entry).
    virtual std::unique_ptr<Window> make(MyDocument &document, qint64 codeID) = 0;
};

using KLSaisieNomWindowMaker = KLSaisieDicoWindowMakerOf<KLSaisieNomWindow, -3>;
using KLSaisiePrenomWindowMaker = KLSaisieDicoWindowMakerOf<KLSaisiePrenomWindow, -4>;
using KLSaisieProfessionWindowMaker = KLSaisieDicoWindowMakerOf<KLSaisieProfessionWindow, -7>;
