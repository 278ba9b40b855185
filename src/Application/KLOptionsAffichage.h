#pragma once

#include <QList>
#include <QString>

// The optional items that each entry owner (see KLAppController::OwnerCode)
// lets the user show or hide in its display-options sheet: their tags, the
// keys of their labels, and each owner's table of items grouped under
// section titles, with the sheet's height, title and the notification the
// owner listens to.
//
// The tags are the "TagMenu" values of "MenusSaisieOptions" and the tags the
// owners test; in dictionaries a tag is held as its decimal text.
class KLOptionsAffichage
{
public:
    KLOptionsAffichage() = delete;

    enum OptionTag {
        tagPrefixe = 0,
        tagSuffixe = 1,
        tagSurnom = 2,
        tagProfession = 3,
        tagTitre = 4,
        tagNumeroUtilisateur = 5,
        tagInfos = 6,
        tagNoteIndividuelle = 7,
        tagMediasIndi = 8,
        tagHeure = 20,
        tagAge = 21,
        tagSubdivision = 22,
        tagInfosEvenement = 23,
        tagTemoins = 24,
        tagSources = 25,
        tagCause = 26,
        tagBoutonsMainEvents = 27,
        tagTypeUnion = 40,
        tagMediasUnion = 41,
        tagNoteUnion = 42,
    };

    // One element of an owner's table: a section title (its localisation
    // key) or an optional item (its tag).
    struct Element {
        QString sectionKey;
        int tag = -1;

        bool isSection() const { return !sectionKey.isEmpty(); }
    };

    // The owner's table, in the order the sheet shows it; empty for a code
    // that is no owner. The section titles are keys, so that they follow the
    // language of the moment.
    static const QList<Element> &optionTableForOwner(int owner);

    // The localisation key of the tag's label; empty for a tag without one.
    static QString labelKeyForTag(int tag);
    // The label of the tag in the current language; "test" for a tag
    // without a label.
    static QString stringOptionAffichageByEnum(int tag);

    // The height of the owner's sheet in points; 0 for a code that is no
    // owner (the sheet keeps the height of its layout).
    static int sheetHeightForOwner(int owner);
    // The key of the sheet's title: the quick-entry and grouped-entry titles
    // for owners 0 and 1, the person-entry title for any other code.
    static QString titleKeyForOwner(int owner);
    // The notification posted after a change of the owner's items; empty
    // for a code that is no owner.
    static QString notificationNameForOwner(int owner);
};
