#pragma once

#include "Database/Objets DB/KLEventCoupleTypeSurcharge.h"

#include <QList>
#include <QString>

class KLEventTypesVocabulary;

// One line of an event-type menu, before any widget is made of it: a
// heading (a greyed text), a separator, a type entry to choose (the entry is
// what the menu's action receives), the customise line, or a submenu.
struct KLEventTypeMenuNode {
    enum class Kind {
        Heading,
        Separator,
        // Chooses `entry`; with `children` it is a submenu and chooses nothing.
        Entry,
        // Opens the type-management window for `indiKind`.
        Customise,
        // A submenu title without an entry (the possible types).
        Submenu,
    };
    Kind kind = Kind::Entry;
    QString title;
    int indentation = 0;
    KLEventCoupleTypeSurcharge entry;
    // The entry stands for the type whatever its label (the all-labels line).
    bool anyLabel = false;
    bool indiKind = true;
    QList<KLEventTypeMenuNode> children;

    bool hasSubmenu() const { return !children.isEmpty(); }
    bool operator==(const KLEventTypeMenuNode &other) const = default;
};
using KLEventTypeMenu = QList<KLEventTypeMenuNode>;

// The rules of the event-type menus: the line of one type with its labelled
// variants, and the add-event menu of a person or a union.
namespace KLEventTypeMenuModel
{
// The line of one type (entries of one group, unlabelled first when there
// is one): a plain entry for a single unlabelled entry, else a submenu with
// the type itself first and its labels after it; with allLabels the submenu
// begins with the all-labels line and a separator. No entries: an empty line.
KLEventTypeMenuNode menuItemForEventTypesArray(
    const QList<KLEventCoupleTypeSurcharge> &entries, double indentation, bool allLabels);
// The add-event menu of the kind (persons when indiKind), from the shown
// vocabulary of the document.
KLEventTypeMenu menuForEvents(KLEventTypesVocabulary &vocabulary, bool indiKind);
} // namespace KLEventTypeMenuModel
