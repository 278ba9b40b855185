/*
 * Turns the vocabulary's groups of entries into a tree of menu lines, without touching a widget.
 * menuForEvents lays out the sections and passes each group through appendGroups to
 * menuItemForEventTypesArray, which decides between a plain line and a submenu. Headings and
 * separators are added only with the section they belong to.
 */
#include "Saisie/TypesEvenements/KLEventTypeMenuModel.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"

namespace
{

KLEventTypeMenuNode heading(const char *key)
{
    KLEventTypeMenuNode node;
    node.kind = KLEventTypeMenuNode::Kind::Heading;
    node.title = KLStringCat::localizedStringForKey(QLatin1String(key));
    return node;
}

KLEventTypeMenuNode separator()
{
    KLEventTypeMenuNode node;
    node.kind = KLEventTypeMenuNode::Kind::Separator;
    return node;
}

void appendGroups(KLEventTypeMenu &menu, const KLEventTypeGroups &groups)
{
    // Indentation 2 sets the types in from their heading, which stays at 0.
    for (const KLEventTypeGroup &group : groups)
        menu << KLEventTypeMenuModel::menuItemForEventTypesArray(group.entries, 2, false);
}

} // namespace

namespace KLEventTypeMenuModel
{

KLEventTypeMenuNode menuItemForEventTypesArray(
    const QList<KLEventCoupleTypeSurcharge> &entries, double indentation, bool allLabels)
{
    KLEventTypeMenuNode item;
    // first() below needs at least one entry, so an empty group leaves here with no title and no
    // children.
    if (entries.isEmpty()) {
        item.kind = KLEventTypeMenuNode::Kind::Submenu;
        return item;
    }
    const KLEventCoupleTypeSurcharge &first = entries.first();
    const QString typeName = KLEvenement::strTypeEvenement(first.eventType(), true);
    item.title = typeName;
    item.indentation = int(indentation);
    item.indiKind = KLEvenement::isIndividualEventType(first.eventType());
    item.entry = first;
    // One entry without a label ends here as a plain line. One entry with a label goes on and
    // becomes a submenu with a single child.
    if (entries.size() == 1 && first.surcharge().isEmpty())
        return item;

    // A submenu: the type itself first, then its labels.
    item.entry = KLEventCoupleTypeSurcharge(first.eventType(), QString());
    KLEventTypeMenuNode unlabelled;
    // The unlabelled entry is held apart so that it leads the submenu wherever it stood in the
    // group; the labels keep their order.
    bool hasUnlabelled = false;
    QList<KLEventTypeMenuNode> labelled;
    for (const KLEventCoupleTypeSurcharge &entry : entries) {
        KLEventTypeMenuNode child;
        child.entry = entry;
        child.indiKind = item.indiKind;
        if (entry.surcharge().isEmpty()) {
            child.title = typeName;
            unlabelled = child;
            hasUnlabelled = true;
        } else {
            child.title = KLStringCat::capitalizedFirstLetterString(entry.surcharge());
            labelled << child;
        }
    }
    if (allLabels) {
        KLEventTypeMenuNode any;
        any.title
            = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE"));
        // This entry has the same type and empty label as the unlabelled line, so anyLabel is what
        // tells the two apart.
        any.entry = KLEventCoupleTypeSurcharge(first.eventType(), QString(), first.showInList());
        any.anyLabel = true;
        any.indiKind = item.indiKind;
        item.children << any << separator();
    }
    // A group of labels alone does not offer the bare type.
    if (hasUnlabelled)
        item.children << unlabelled;
    item.children << labelled;
    return item;
}

KLEventTypeMenu menuForEvents(KLEventTypesVocabulary &vocabulary, bool indiKind)
{
    // This is a reference into the vocabulary's cache, so nothing may invalidate the vocabulary
    // while the menu is being built.
    const KLEventTypesVocabulary::Lists &lists = vocabulary.lists(indiKind, true);
    KLEventTypeMenu menu;
    menu << heading("KL_LOC_EVENEMENTS_MAJEURS");
    appendGroups(menu, lists.major);
    if (!lists.used.isEmpty()) {
        menu << separator() << heading("KL_LOC_EVENEMENTS_MINEURS_USED");
        appendGroups(menu, lists.used);
    }
    // The lists hold shown types only. If the user has hidden all the minor types, used is empty,
    // and hasMinorEvents keeps the customise line there so that they can be shown again.
    if (!lists.used.isEmpty() || vocabulary.hasMinorEvents(indiKind)) {
        KLEventTypeMenuNode customise;
        customise.kind = KLEventTypeMenuNode::Kind::Customise;
        customise.title
            = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_EVENEMENTS_PERSONNALISER"));
        customise.indentation = 2;
        customise.indiKind = indiKind;
        menu << separator() << customise;
    }
    if (!lists.unused.isEmpty() || !lists.unusedLDS.isEmpty()) {
        menu << separator() << heading("KL_LOC_EVENEMENTS_MINEURS_UNUSED");
        KLEventTypeMenuNode possible;
        possible.kind = KLEventTypeMenuNode::Kind::Submenu;
        possible.title = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_EVENEMENTS_POSSIBLES"));
        possible.indentation = 2;
        possible.indiKind = indiKind;
        appendGroups(possible.children, lists.unused);
        // The separator is needed only between two filled parts; with one part empty it would
        // stand at an edge of the submenu.
        if (!lists.unused.isEmpty() && !lists.unusedLDS.isEmpty())
            possible.children << separator();
        appendGroups(possible.children, lists.unusedLDS);
        menu << possible;
    }
    return menu;
}

} // namespace KLEventTypeMenuModel
