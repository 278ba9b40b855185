#pragma once

#include "Database/Objets DB/KLEventCoupleTypeSurcharge.h"
#include "Saisie/TypesEvenements/KLEventTypeMenuModel.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class KLGestionEvenementsController;
class KLSurchargeEventController;
class MyDocument;
class QAction;
class QMenu;
class QWidget;

// The event panel, as the type menus and the type windows see it.
class KLEventTypesOwner
{
public:
    virtual ~KLEventTypesOwner() = default;
    // An item of an add-event menu was chosen: the type, with the label
    // chosen (empty for the type itself).
    virtual void addEventOfType(const KLEventCoupleTypeSurcharge &entry) = 0;
    // A validated change of types or labels: the panel reloads its events
    // and shows again the event of its selected row.
    virtual void eventTypesDidChange() = 0;
};

// The event panel's side of the event types: the add-event menus, brought
// up to date each time they open; the type-management window; and the type-override
// panel, on the panel's current event or on an entry of the window. Both
// windows are window-modal over the panel's window and answer through
// callbacks.
class KLEventTypesController : public QObject
{
    Q_OBJECT
public:
    // panel: the event panel's widget (the windows open over its window; the sender
    // of the notifications posted).
    KLEventTypesController(MyDocument *document, QWidget *panel, KLEventTypesOwner *owner);
    ~KLEventTypesController() override;

    // The line of one type as a menu action (a submenu for a type with
    // labels); choosing an entry calls `choose` with it. Shared with other
    // windows (the individuals palette sets allLabels). The action, and the
    // submenu of a type with labels, go with parent.
    static QAction *menuItemForEventTypesArray(const QList<KLEventCoupleTypeSurcharge> &entries,
        const std::function<void(const KLEventCoupleTypeSurcharge &)> &choose, double indentation,
        bool allLabels, QObject *parent);
    // Fills a menu with the lines of a menu model; `choose` receives the
    // entries, `customise` the kind of the customise line.
    static void fillMenu(QMenu *menu, const KLEventTypeMenu &lines,
        const std::function<void(const KLEventCoupleTypeSurcharge &)> &choose,
        const std::function<void(bool indiKind)> &customise);

    // The add-event menu of the kind, built now from the file.
    QMenu *menuForEvents(bool indiKind, QWidget *parent);
    // A menu for the kind's add-event button that brings itself up to date
    // each time it is about to show, its items made again only when its
    // lines change (owned by parent).
    QMenu *addEventMenu(bool indiKind, QWidget *parent);

    // Opens the type-management window of the kind (the customise line).
    void gestionEvents(bool indiKind);
    // Opens the override panel on the panel's current event (nothing for
    // an identifier below 1).
    void editEventTypeFromListe(qint64 eventCodeID);

    KLGestionEvenementsController *gestionWindow() const;
    KLSurchargeEventController *surchargePanel() const;

private:
    void openSurchargeForEntry(const KLEventCoupleTypeSurcharge &entry);
    void surchargeDidEnd(bool validated);
    void gestionDidEnd(bool validated);

    QPointer<MyDocument> m_document;
    QPointer<QWidget> m_panel;
    KLEventTypesOwner *m_owner = nullptr;
    std::unique_ptr<KLGestionEvenementsController> m_gestion;
    std::unique_ptr<KLSurchargeEventController> m_surcharge;
    // What the override panel edits: an event, or an entry of the window.
    qint64 m_surchargeEvent = 0;
    KLEventCoupleTypeSurcharge m_surchargeEntry;
};
