// The navigation menu of a person: the relatives by kind, each a sub-menu
// whose items make that relative the centre person.
#include "MainDocument/MyDocument.h"

#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// The point size of the menu's titles.
constexpr int kMenuPointSize = 13;

// The order of the persons is kept and duplicates stay, so a list with the same relative twice
// gives that identifier twice.
QList<qint64> ids(const QList<KLIndividu> &persons)
{
    QList<qint64> result;
    result.reserve(persons.size());
    for (const KLIndividu &person : persons)
        result << person.codeID();
    return result;
}

// The person's children; nobody for a missing person.
QList<qint64> enfantsOf(qint64 codeID, MyDocument *document)
{
    // Identifiers below 1, such as the 0 of an absent relative, return here before a KLIndividu is
    // built for them.
    if (codeID < 1)
        return {};
    KLIndividu person(codeID, document);
    return ids(person.enfants());
}

// The person's brothers and sisters; nobody for a missing person.
QList<qint64> fratrieOf(const KLIndividu &person)
{
    return person.codeID() < 1 ? QList<qint64>() : ids(person.fratrie());
}

} // namespace

// A null list is ignored. Neither 0 nor a duplicate is filtered at this point: a 0 is dropped
// later by sousMenuNavigationWithArray, while a person added twice gets two items.
void MyDocument::addMember(QList<qint64> *members, qint64 codeID)
{
    if (members)
        members->append(codeID);
}

// father is written only when no item results, and then only its enabled flag. The caller attaches
// the returned menu itself.
KLMenuDescription MyDocument::sousMenuNavigationWithArray(
    const QList<qint64> &codeIDs, KLMenuItemDescription &father)
{
    KLMenuDescription menu;
    for (const qint64 codeID : codeIDs) {
        // With {12, 0} the menu has one item, for 12. With {0, 0} it stays empty and the group is
        // disabled below.
        if (codeID == 0)
            continue;
        const KLIndividu person(codeID, this);
        KLMenuItemDescription item;
        item.title = person.strNomPrenomsDatesCourtes(true);
        item.pointSize = kMenuPointSize;
        item.image = KLIndividu::iconSosaResource(person.sexe(), person.isSosa());
        item.codeID = codeID;
        // The action is held as text, so the compiler does not tie it to
        // MyDocument::loadPCWithCodeID: renaming that method means changing this string too. The
        // item's codeID carries the person to load.
        item.action = QStringLiteral("loadPCWithCodeID");
        item.target = KLMenuItemDescription::Target::Owner;
        menu << item;
    }
    if (menu.isEmpty())
        father.enabled = false;
    return menu;
}

// The title key is read as UTF-8 because one of the keys passed below contains the letter Œ, which
// Latin-1 does not have.
KLMenuItemDescription MyDocument::navigationGroup(const char *titleKey, const QList<qint64> &members)
{
    KLMenuItemDescription group;
    group.title = KLStringCat::localizedStringForKey(QString::fromUtf8(titleKey));
    group.pointSize = kMenuPointSize;
    // A group without anyone stays, disabled and without a sub-menu.
    group.submenu = sousMenuNavigationWithArray(members, group);
    return group;
}

// There are three outcomes: no value while a faux modal is in progress, an empty menu for
// identifier 0 or without a connection, and otherwise ten groups that may be followed by the order
// entries. Callers must tell the first two apart.
std::optional<KLMenuDescription> MyDocument::menuNavigationWithCodeID(
    qint64 codeID, bool showOrdreConjoints, bool showOrdreEnfants)
{
    if (KLFauxModal::fauxModalEnCours())
        return std::nullopt;
    KLMenuDescription menu;
    if (codeID == 0 || !connection())
        return menu;

    KLIndividu individu(codeID, this);
    const KLIndividu pere(individu.codePere(), this);
    const KLIndividu mere(individu.codeMere(), this);
    const QList<qint64> spouses = individu.conjoints();

    // A missing relative counts as 0, which the sub-menus skip.
    QList<qint64> grandsParents;
    for (const KLIndividu *parent : { &pere, &mere }) {
        addMember(&grandsParents, parent->codePere());
        addMember(&grandsParents, parent->codeMere());
    }
    const QList<qint64> parents { pere.codeID(), mere.codeID() };
    QList<qint64> beauxParents;
    for (const qint64 spouse : spouses) {
        const KLIndividu conjoint(spouse, this);
        addMember(&beauxParents, conjoint.codePere());
        addMember(&beauxParents, conjoint.codeMere());
    }
    QList<qint64> onclesTantes;
    for (const KLIndividu *parent : { &pere, &mere }) {
        for (const qint64 sibling : fratrieOf(*parent)) {
            // The test is against both parents, not just the one whose siblings are being walked,
            // so neither can be listed as an aunt or uncle.
            if (sibling != pere.codeID() && sibling != mere.codeID())
                addMember(&onclesTantes, sibling);
        }
    }
    QList<qint64> fratrie;
    for (const qint64 sibling : fratrieOf(individu)) {
        if (sibling != codeID)
            addMember(&fratrie, sibling);
    }
    // The children of each member of the list, the person left out.
    const auto childrenOfEach = [this, codeID](const QList<qint64> &members) {
        QList<qint64> result;
        for (const qint64 member : members) {
            // Children are appended member by member without removing repeats: members with
            // children {7, 8} and {8} give {7, 8, 8}.
            for (const qint64 child : enfantsOf(member, this)) {
                if (child != codeID)
                    addMember(&result, child);
            }
        }
        return result;
    };
    // Cousins come from onclesTantes and nephews and nieces from fratrie, so both lists must be
    // complete before childrenOfEach reads them.
    const QList<qint64> cousins = childrenOfEach(onclesTantes);
    // Only 0 was turned away at the top, so a negative identifier can still get this far; it
    // simply has no children.
    const QList<qint64> enfants = codeID > 0 ? ids(individu.enfants()) : QList<qint64>();
    const QList<qint64> neveux = childrenOfEach(fratrie);
    QList<qint64> petitsEnfants;
    for (const qint64 child : enfants)
        petitsEnfants << enfantsOf(child, this);

    // Empty groups are kept, so each kind of relative has the same position in the menu for any
    // person.
    menu << navigationGroup("KLLOC_GRANDS_PARENTS_MIN", grandsParents)
         << navigationGroup("KLLOC_PARENTS_MIN", parents)
         << navigationGroup("KLLOC_BEAUX_PARENTS_MIN", beauxParents)
         << navigationGroup("KLLOC_ONCLES_TANTES_MIN", onclesTantes)
         << navigationGroup("KLLOC_CONJOINTS_MIN", spouses)
         << navigationGroup("KLLOC_FRERES_SŒURS_MIN", fratrie)
         << navigationGroup("KLLOC_COUSINS_MIN", cousins) << navigationGroup("KLLOC_ENFANTS_MIN", enfants)
         << navigationGroup("KLLOC_NEVEUX_NIECES_MIN", neveux)
         << navigationGroup("KLLOC_PETITS_ENFANTS_MIN", petitsEnfants);

    // The order entries follow the centre person, whoever the menu is for.
    const KLIndiNavigation *centre = navigation();
    // Each order entry brings its own separator. Its target is the application, unlike the
    // relatives' items, which go to the owner.
    const auto addOrderEntry = [&menu](const char *titleKey, const QString &command) {
        menu << KLMenuItemDescription::separator();
        KLMenuItemDescription entry;
        entry.title = KLStringCat::localizedStringForKey(QString::fromUtf8(titleKey));
        entry.pointSize = kMenuPointSize;
        entry.action = command;
        entry.target = KLMenuItemDescription::Target::Application;
        menu << entry;
    };
    // The caller's flag alone is not enough: with a single union, or with unions that are not
    // ordered, the entry is left out. The children's entry follows the same pattern.
    if (showOrdreConjoints && centre->unions().size() >= 2 && centre->unionsOrdered())
        addOrderEntry("KLLOC_KINLOOM_ORDRE_UNIONS", commandOrdreUnions());
    if (showOrdreEnfants && centre->enfants().size() >= 2 && centre->enfantsOrdered())
        addOrderEntry("KLLOC_KINLOOM_ORDRE_ENFANTS", commandOrdreEnfants());
    return menu;
}

// A zero or negative identifier leaves the centre person as it is.
void MyDocument::loadPCWithCodeID(qint64 codeID)
{
    if (codeID > 0)
        navigation()->loadPCWithCodeID(codeID, false);
}
