#pragma once

#include "Saisie/Temoins/KLTemoinsOwner.h"

#include <QList>

#include <functional>

class KLEvenement;

// The event panel's side of its witness list: the rows are the stored links
// of the shown event, and every change the list reports is saved at once,
// with undo, and announced with the document's URL, on which the panel
// reloads the rows. The panel hands this object to the list as its owner.
class KLSaisieEventTemoins : public KLTemoinsOwner
{
public:
    // enableControls: the panel's own refresh of its buttons (and of its
    // lists), run after a saved change and after a cancelled witness window.
    explicit KLSaisieEventTemoins(MyDocument *document, std::function<void()> enableControls = {});

    // The links whose origin is the event, in stored order; none without an event.
    static QList<KLLienIndividu> loadTemoins(MyDocument *document, const KLEvenement *event);

    // The event that new links get as their origin.
    void setCurrentEventID(qint64 eventID) { m_eventID = eventID; }
    qint64 currentEventID() const { return m_eventID; }

    // --- KLTemoinsOwner ---------------------------------------------------------------
    MyDocument *mainDocument() const override { return m_document; }
    void didChooseNewTemoin(const KLLienIndividu &lien) override;
    void removeTemoin(const KLLienIndividu &lien) override;
    void didEditTemoin(const KLLienIndividu &lien) override;
    // The summary shows the clicked person.
    void didClickInListeTemoins(KLTemoinsListe &liste, qint64 indiID) override;
    // The witness becomes the centre person.
    void navigateToTemoin(const KLNavigationItem &item) override;
    void enableControls() override;
    bool isSaisieEventOwner() const override { return true; }

private:
    // Saves the link with undo and announces it; false after an alert.
    bool save(KLLienIndividu lien);

    MyDocument *m_document;
    std::function<void()> m_enableControls;
    qint64 m_eventID = 0;
};
