#pragma once

#include "Database/Objets DB/KLLienIndividu.h"
#include "MainDocument/KLNavigationItem.h"

#include <QString>

class KLTemoinsListe;
class MyDocument;

// What a witness list tells and asks the window that embeds it (the event
// panel, the quick-entry person and union windows). Every call but the
// document is optional: the defaults do nothing, and the list keeps its own
// rows whatever the owner does with them. The list never sets a link's
// origin and never writes to the family file: the owner does.
class KLTemoinsOwner
{
public:
    virtual ~KLTemoinsOwner() = default;

    // The document of the family file whose persons are listed.
    virtual MyDocument *mainDocument() const = 0;

    // Before the witness window opens for an addition or an edit, and before
    // a removal (the quick-entry windows end the editing of their fields).
    virtual void willPerformActionOnTemoins() { }
    // A new link was appended to the rows (origin not set, not saved).
    virtual void didChooseNewTemoin(const KLLienIndividu &lien) { (void)lien; }
    // A row was removed (a row never saved has the identifier 0).
    virtual void removeTemoin(const KLLienIndividu &lien) { (void)lien; }
    // The witness window validated the edit of the selected row.
    virtual void didEditTemoin(const KLLienIndividu &lien) { (void)lien; }
    // The navigate command: the item names the linked person (kind 0).
    virtual void navigateToTemoin(const KLNavigationItem &item) { (void)item; }
    // A click on a row: the list and the row's person.
    virtual void didClickInListeTemoins(KLTemoinsListe &liste, qint64 indiID)
    {
        (void)liste;
        (void)indiID;
    }
    // The owner as named in the removal question when the list has no event
    // owner (the name and dates typed so far in a quick entry).
    virtual QString strInfosOwner() const { return {}; }
    // The witness window was cancelled.
    virtual void enableControls() { }
    // The disclosure changed the list's height: the owner lays out again.
    virtual void positionneVues() { }
    // The event panel answers true: its rows have the navigation menu of the
    // linked person.
    virtual bool isSaisieEventOwner() const { return false; }
};
