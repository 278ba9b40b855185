/*
 * Turns menu models of event types into QMenu items and runs the two windows through which types
 * and labels are changed. A chosen entry goes to the owner's addEventOfType, while the customise
 * line opens the management window, whose entries open the override panel in turn. Each window is
 * held in a unique_ptr that also serves as the "already open" flag, and its end callback empties
 * that pointer before closing it. A validated override panel is applied to the file by
 * KLSurchargeEventModel, then the owner is told to reload.
 */
#include "Saisie/TypesEvenements/Fenetres/KLEventTypesController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Saisie/TypesEvenements/Fenetres/KLGestionEvenementsController.h"
#include "Saisie/TypesEvenements/Fenetres/KLSurchargeEventController.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"
#include "Saisie/TypesEvenements/KLSurchargeEventModel.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace
{

// An entry's action carries its entry, and its type and label as the
// properties "klEventType" and "klSurcharge" for menus that read those.
void setEntry(QAction *action, const KLEventCoupleTypeSurcharge &entry)
{
    action->setData(QVariant::fromValue(entry));
    action->setProperty("klEventType", QVariant::fromValue(entry.eventType()));
    action->setProperty("klSurcharge", entry.surcharge());
}

// Menus have no indentation of their own: a level is a few spaces.
QString indented(const QString &title, int indentation)
{
    // Two spaces for each level, so level 2 gives four; a negative level counts as 0.
    return QString(qMax(0, indentation) * 2, QLatin1Char(' ')) + title;
}

// Recursive: each submenu is filled by the same function with the same two callbacks. The
// connections use the menu as context, so they end with it, and the lambdas copy the callbacks
// because the caller's may be gone when an item is clicked.
void addNode(QMenu *menu, const KLEventTypeMenuNode &node,
    const std::function<void(const KLEventCoupleTypeSurcharge &)> &choose,
    const std::function<void(bool)> &customise)
{
    using Kind = KLEventTypeMenuNode::Kind;
    switch (node.kind) {
    case Kind::Separator:
        menu->addSeparator();
        return;
    case Kind::Heading: {
        QAction *heading = menu->addAction(node.title);
        QFont font = heading->font();
        // pointSize() is -1 for a font sized in pixels, and 13 points are used then; otherwise the
        // font keeps its size.
        font.setPointSize(font.pointSize() > 0 ? font.pointSize() : 13);
        heading->setFont(font);
        // Disabled, so that a heading can be read but never chosen.
        heading->setEnabled(false);
        return;
    }
    case Kind::Customise: {
        QAction *action = menu->addAction(indented(node.title, node.indentation));
        action->setData(node.indiKind);
        // Copied out of the node, since the model it belongs to may no longer exist when the
        // action is triggered.
        const bool indi = node.indiKind;
        QObject::connect(action, &QAction::triggered, menu, [customise, indi] {
            if (customise)
                customise(indi);
        });
        return;
    }
    case Kind::Submenu:
    case Kind::Entry:
        break;
    }
    // An Entry node with a submenu lands here too. Its own entry is then not attached to the
    // submenu's action: only the children can be chosen.
    if (node.hasSubmenu() || node.kind == Kind::Submenu) {
        QMenu *sub = menu->addMenu(indented(node.title, node.indentation));
        sub->setTitle(indented(node.title, node.indentation));
        for (const KLEventTypeMenuNode &child : node.children)
            addNode(sub, child, choose, customise);
        return;
    }
    QAction *action = menu->addAction(indented(node.title, node.indentation));
    setEntry(action, node.entry);
    const KLEventCoupleTypeSurcharge entry = node.entry;
    QObject::connect(action, &QAction::triggered, menu, [choose, entry] {
        if (choose)
            choose(entry);
    });
}

// Whether two menu models give the same lines, submenus included.
bool sameLines(const KLEventTypeMenu &a, const KLEventTypeMenu &b)
{
    // Compared first, so that the index below is valid in both lists.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const KLEventTypeMenuNode &x = a.at(i);
        const KLEventTypeMenuNode &y = b.at(i);
        // The entry counts as well as the visible text: the actions hold copies of their entries,
        // so a line with an unchanged title but another entry must be built again.
        if (x.kind != y.kind || x.title != y.title || x.indentation != y.indentation || !(x.entry == y.entry)
            || x.anyLabel != y.anyLabel || x.indiKind != y.indiKind || !sameLines(x.children, y.children))
            return false;
    }
    return true;
}

} // namespace

KLEventTypesController::KLEventTypesController(MyDocument *document, QWidget *panel, KLEventTypesOwner *owner)
    : QObject(panel)
    , m_document(document)
    , m_panel(panel)
    , m_owner(owner)
{
}

// Defined here, where both window classes are complete types, as the unique_ptr members need to
// destroy them; the header only declares them.
KLEventTypesController::~KLEventTypesController() = default;

QAction *KLEventTypesController::menuItemForEventTypesArray(const QList<KLEventCoupleTypeSurcharge> &entries,
    const std::function<void(const KLEventCoupleTypeSurcharge &)> &choose, double indentation, bool allLabels,
    QObject *parent)
{
    const KLEventTypeMenuNode node
        = KLEventTypeMenuModel::menuItemForEventTypesArray(entries, indentation, allLabels);
    // No type to show: a blank action without entry or connection, so choosing it calls nothing.
    if (entries.isEmpty())
        return new QAction(QString(), parent);
    if (!node.hasSubmenu()) {
        auto *action = new QAction(indented(node.title, node.indentation), parent);
        setEntry(action, node.entry);
        const KLEventCoupleTypeSurcharge entry = node.entry;
        connect(action, &QAction::triggered, action, [choose, entry] {
            if (choose)
                choose(entry);
        });
        return action;
    }
    // The submenu, and with it its action, goes with the parent.
    auto *sub = new QMenu(qobject_cast<QWidget *>(parent));
    // A QMenu accepts only a widget as parent. For any other QObject the cast gives null, and the
    // parent's destruction is made to delete the submenu instead.
    if (parent && !sub->parent())
        connect(parent, &QObject::destroyed, sub, &QObject::deleteLater);
    sub->setTitle(node.title);
    for (const KLEventTypeMenuNode &child : node.children)
        addNode(sub, child, choose, {});
    QAction *action = sub->menuAction();
    // Set after setTitle, which writes to this same action: in the other order the indentation
    // would be lost.
    action->setText(indented(node.title, node.indentation));
    return action;
}

void KLEventTypesController::fillMenu(QMenu *menu, const KLEventTypeMenu &lines,
    const std::function<void(const KLEventCoupleTypeSurcharge &)> &choose,
    const std::function<void(bool indiKind)> &customise)
{
    for (const KLEventTypeMenuNode &node : lines)
        addNode(menu, node, choose, customise);
}

QMenu *KLEventTypesController::menuForEvents(bool indiKind, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // Without a document the menu is returned empty.
    if (m_document)
        fillMenu(
            menu,
            KLEventTypeMenuModel::menuForEvents(KLEventTypesVocabulary::forDocument(m_document), indiKind),
            [this](const KLEventCoupleTypeSurcharge &entry) {
                if (m_owner)
                    m_owner->addEventOfType(entry);
            },
            [this](bool indi) { gestionEvents(indi); });
    return menu;
}

QMenu *KLEventTypesController::addEventMenu(bool indiKind, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(indiKind ? QStringLiteral("menuAddEventIndi") : QStringLiteral("menuAddEventUnion"));
    // The items are made again only when the file's types and labels give
    // other lines than those the menu shows.
    auto shown = std::make_shared<std::optional<KLEventTypeMenu>>();
    // The last lines shown live in a shared pointer captured by the lambda, so they persist from
    // one opening to the next and belong to this menu alone.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, indiKind, shown] {
        // The document has gone: its items are removed and the remembered lines forgotten.
        if (!m_document) {
            menu->clear();
            shown->reset();
            return;
        }
        KLEventTypeMenu lines
            = KLEventTypeMenuModel::menuForEvents(KLEventTypesVocabulary::forDocument(m_document), indiKind);
        // A menu emptied meanwhile is filled again even when its lines are the same.
        if (*shown && sameLines(**shown, lines) && !menu->isEmpty())
            return;
        menu->clear();
        *shown = lines;
        fillMenu(
            menu, lines,
            [this](const KLEventCoupleTypeSurcharge &entry) {
                if (m_owner)
                    m_owner->addEventOfType(entry);
            },
            // After the menu has closed: the window opens over the panel.
            [this](bool indi) { QTimer::singleShot(0, this, [this, indi] { gestionEvents(indi); }); });
    });
    return menu;
}

void KLEventTypesController::gestionEvents(bool indiKind)
{
    // One window at a time; a second request is ignored, not queued.
    if (m_gestion || m_surcharge || !m_document)
        return;
    m_gestion = std::make_unique<KLGestionEvenementsController>(
        m_document, indiKind,
        [this](const KLEventCoupleTypeSurcharge &entry) { openSurchargeForEntry(entry); },
        [this](bool validated) { gestionDidEnd(validated); });
    m_gestion->openOver(m_panel);
}

void KLEventTypesController::editEventTypeFromListe(qint64 eventCodeID)
{
    if (eventCodeID < 1 || m_surcharge || !m_document)
        return;
    KLEvenement event(eventCodeID, m_document);
    if (!event.isStored())
        return;
    // The panel isn't given the identifier: surchargeDidEnd reads it from here when the answer
    // comes.
    m_surchargeEvent = eventCodeID;
    m_surcharge = std::make_unique<KLSurchargeEventController>(m_document, event.eventType(), event.titre(),
        event.showInTypesList(), true, [this](bool validated) { surchargeDidEnd(validated); });
    // The event's own label, as the title shows it.
    m_surcharge->window()->setWindowTitle(KLSurchargeEventModel::title(event.eventType(), event.titre()));
    m_surcharge->openOver(m_panel);
}

KLGestionEvenementsController *KLEventTypesController::gestionWindow() const
{
    return m_gestion.get();
}

KLSurchargeEventController *KLEventTypesController::surchargePanel() const
{
    return m_surcharge.get();
}

void KLEventTypesController::openSurchargeForEntry(const KLEventCoupleTypeSurcharge &entry)
{
    if (m_surcharge || !m_document)
        return;
    // Clears the event left by an earlier edit, as this panel is about an entry.
    m_surchargeEvent = 0;
    m_surchargeEntry = entry;
    m_surcharge = std::make_unique<KLSurchargeEventController>(m_document, entry.eventType(),
        entry.surcharge(), entry.showInList(), false, [this](bool validated) { surchargeDidEnd(validated); });
    // Over the management window when that is open, so that the panel isn't behind it; otherwise
    // over the event panel.
    m_surcharge->openOver(m_gestion ? static_cast<QWidget *>(m_gestion->window()) : m_panel.data());
}

void KLEventTypesController::surchargeDidEnd(bool validated)
{
    // Emptying the member first makes a repeated end call return just below, and lets another
    // panel be opened from here on.
    std::unique_ptr<KLSurchargeEventController> panel = std::move(m_surcharge);
    if (!panel)
        return;
    // The answers are read before the panel is closed and released, after which the local pointer
    // is null.
    const bool single = panel->gestion1Evenement();
    const qint64 newType = panel->chosenType();
    const QString typed = panel->typedLabel();
    const bool shown = panel->showInList();
    panel->close();
    // The panel goes once the click that closed it is over.
    panel.release()->deleteLater();
    // A cancelled panel changes nothing, and the owner isn't told.
    if (!validated || !m_document)
        return;
    KLResult<bool> applied = false;
    if (single) {
        // Stays 0 when there is no navigation or no central person.
        qint64 centre = 0;
        if (KLIndiNavigation *navigation = m_document->navigation()) {
            const std::optional<KLIndividu> &indi = navigation->indiCentral();
            centre = indi ? indi->codeID() : 0;
        }
        applied = KLSurchargeEventModel::applyToEvent(
            m_document, m_surchargeEvent, newType, typed, shown, centre, m_panel.data());
    } else {
        applied = KLSurchargeEventModel::applyToEntry(
            m_document, m_surchargeEntry, newType, typed, m_panel.data());
        // The list is rebuilt with the line selected under its new type and label, as the old pair
        // may no longer exist.
        if (m_gestion)
            m_gestion->rebuildSelecting(newType, KLSurchargeEventModel::newLabel(newType, typed));
    }
    if (!applied)
        KLAlertService::open(KLAlertRequest::Style::Warning,
            KLStringCat::localizedStringForKey(
                QStringLiteral("KLLOC_TYPES_EVENEMENTS_ERREUR_ENREGISTREMENT")),
            applied.error().detail);
    // Reached after a failure too, once the alert has been requested, so the panel reloads in both
    // cases.
    if (m_owner)
        m_owner->eventTypesDidChange();
}

void KLEventTypesController::gestionDidEnd(bool validated)
{
    // Both answers only close the window: overrides made from it were already applied, one by one,
    // in surchargeDidEnd.
    Q_UNUSED(validated)
    std::unique_ptr<KLGestionEvenementsController> window = std::move(m_gestion);
    if (!window)
        return;
    window->close();
    // The window goes once the click that closed it is over.
    window.release()->deleteLater();
}
