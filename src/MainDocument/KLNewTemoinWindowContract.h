#pragma once

#include "Database/Objets DB/KLLienIndividu.h"
#include "MainDocument/KLDocumentWindowMakers.h"

#include <memory>
#include <optional>

class KLEvenement;
class KLIndividu;
class MyDocument;

// What the witness and person-link window answers when it ends. The window
// always answers the controller it was given: the document for the person
// links of the centre person, the event entry for the roles in an event.
class KLNewTemoinController
{
public:
    virtual ~KLNewTemoinController() = default;
    // A new link was validated (not saved yet), or the window was cancelled
    // (none).
    virtual void didChooseNewTemoin(std::optional<KLLienIndividu> lien) = 0;
    // An edited link was validated (not saved yet), or none.
    virtual void didEditTemoin(std::optional<KLLienIndividu> lien) = 0;
    // The owner's text of the window's title when the window is told of no
    // owner (the witness list of a quick entry); empty by default.
    virtual QString strInfosOwner() const { return {}; }
};

// The witness and person-link window. On validation it sends didEditTemoin
// (the link it was given to edit) or didChooseNewTemoin (a new link) to its
// controller; on cancellation it deletes the media links it attached to the
// unsaved link and sends didChooseNewTemoin with none.
class KLNewTemoinWindow : public KLDocumentWindowHandle
{
public:
    // Second fake-modal level, over a window that is itself fake-modal (a
    // quick-entry window holding a witness list).
    virtual void openModalSecondLevel() { }
    virtual void closeModalSecondLevel() { }
};

class KLNewTemoinWindowMaker : public KLWindowMakerSlot<KLNewTemoinWindowMaker>
{
public:
    // The window for a role in the event, or for a person link when event is
    // null; owner is the person whose link it is. saveDatabase: the window
    // writes what it attaches as it goes. editingLien: the link being edited
    // (null for a new one). hidesListeIndis: the list of individuals is not
    // shown. newTemoinID: the person already chosen at the other end (0 for
    // none); the window copies the records it is given.
    virtual std::unique_ptr<KLNewTemoinWindow> make(MyDocument &document, const KLEvenement *event,
        const KLIndividu *owner, KLNewTemoinController &temoinController, bool saveDatabase,
        const KLLienIndividu *editingLien, bool hidesListeIndis, qint64 newTemoinID)
        = 0;
};
