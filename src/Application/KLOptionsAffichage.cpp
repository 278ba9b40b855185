/*
 * Holds the fixed description of the display-options sheet for each of three entry windows: its
 * sections and options, its labels, its height, its title and the notification that belongs to it.
 * Everything is looked up by owner or by option tag in constant tables and switches, and no
 * option's current value is kept here. A new owner has to be added to each owner switch, since
 * each has its own fallback.
 */
#include "Application/KLOptionsAffichage.h"

#include "Application/KLAppController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationNames.h"

namespace
{

using Element = KLOptionsAffichage::Element;

// A section heading has a translation key and the tag -1, whereas an option has an empty key and a
// real tag, so either field tells the two apart.
Element section(const char *key)
{
    return { QLatin1String(key), -1 };
}

Element option(int tag)
{
    return { QString(), tag };
}

} // namespace

const QList<KLOptionsAffichage::Element> &KLOptionsAffichage::optionTableForOwner(int owner)
{
    // List order is the order callers receive, and an option belongs to the section heading before
    // it. The same tag may stand in several tables, as tagPrefixe does in all three, so a tag
    // alone does not identify the owner.
    static const QList<Element> saisieFlash { section("KLLOC_MENU_IDENTITE"), option(tagPrefixe),
        option(tagSuffixe), option(tagSurnom), option(tagTitre), option(tagNumeroUtilisateur),
        option(tagInfos), section("KLLOC_MENU_EVENEMENTS"), option(tagHeure), option(tagAge),
        option(tagSubdivision), option(tagCause), option(tagInfosEvenement), option(tagTemoins),
        option(tagSources) };
    // This table has no events section; its options concern the individual alone.
    static const QList<Element> saisieParente { section("KLLOC_MENU_IDENTITE"), option(tagMediasIndi),
        option(tagPrefixe), option(tagSuffixe), option(tagSurnom), option(tagTitre),
        option(tagNumeroUtilisateur), option(tagInfos), option(tagNoteIndividuelle) };
    static const QList<Element> saisieIndi { section("KLLOC_MENU_IDENTITE"), option(tagMediasIndi),
        option(tagPrefixe), option(tagSuffixe), option(tagSurnom), option(tagTitre),
        option(tagNumeroUtilisateur), option(tagInfos), option(tagNoteIndividuelle),
        section("KLLOC_UNION_PL_CAP"), option(tagMediasUnion), option(tagNoteUnion),
        section("KLLOC_MENU_EVENEMENTS"), option(tagBoutonsMainEvents), option(tagHeure), option(tagAge),
        option(tagSubdivision), option(tagCause), option(tagInfosEvenement) };
    // An unknown owner gets this empty list. It is static because the method returns a reference,
    // which must outlive the call.
    static const QList<Element> none;
    switch (owner) {
    case KLAppController::ownerSaisieFlash:
        return saisieFlash;
    case KLAppController::ownerSaisieParente:
        return saisieParente;
    case KLAppController::ownerSaisieIndi:
        return saisieIndi;
    default:
        return none;
    }
}

QString KLOptionsAffichage::labelKeyForTag(int tag)
{
    // The keys returned here are untranslated; stringOptionAffichageByEnum() does the translation.
    // An option placed in a table also needs a case here, or its label falls back to the
    // placeholder text.
    switch (tag) {
    case tagPrefixe:
        return QStringLiteral("KLLOC_MENU_PREFIXE");
    case tagSuffixe:
        return QStringLiteral("KLLOC_MENU_SUFFIXE");
    case tagSurnom:
        return QStringLiteral("KLLOC_MENU_SURNOM");
    case tagProfession:
        return QStringLiteral("KLLOC_MENU_PROFESSION");
    case tagTitre:
        return QStringLiteral("KLLOC_MENU_TITRE");
    case tagNumeroUtilisateur:
        return QStringLiteral("KLLOC_MENU_NUM_UTIL");
    case tagInfos:
        return QStringLiteral("KLLOC_MENU_INFOS");
    case tagNoteIndividuelle:
        return QStringLiteral("KLLOC_MENU_NOTE_INDIVIDUELLE");
    case tagMediasIndi:
        return QStringLiteral("KLLOC_MENU_MEDIAS_INDI");
    case tagHeure:
        return QStringLiteral("KLLOC_MENU_HEURE");
    case tagAge:
        return QStringLiteral("KLLOC_MENU_AGE");
    case tagSubdivision:
        return QStringLiteral("KLLOC_MENU_SUBDIVISION");
    case tagInfosEvenement:
        return QStringLiteral("KLLOC_MENU_INFOS_EVENEMENT");
    case tagTemoins:
        return QStringLiteral("KLLOC_MENU_TEMOINS");
    case tagSources:
        return QStringLiteral("KLLOC_MENU_SOURCES");
    case tagCause:
        return QStringLiteral("KLLOC_MENU_CAUSE");
    case tagBoutonsMainEvents:
        return QStringLiteral("KLLOC_MENU_BOUTONS_MAIN_EVENTS");
    case tagTypeUnion:
        return QStringLiteral("KLLOC_MENU_TYPE_UNION");
    case tagMediasUnion:
        return QStringLiteral("KLLOC_MENU_MEDIAS_UNION");
    case tagNoteUnion:
        return QStringLiteral("KLLOC_MENU_NOTE_UNION");
    default:
        return {};
    }
}

QString KLOptionsAffichage::stringOptionAffichageByEnum(int tag)
{
    const QString key = labelKeyForTag(tag);
    // A tag without a key gives the literal "test" and never reaches the translation lookup.
    return key.isEmpty() ? QStringLiteral("test") : KLStringCat::localizedStringForKey(key);
}

int KLOptionsAffichage::sheetHeightForOwner(int owner)
{
    // The heights are fixed numbers, not worked out from the tables, so adding an option to
    // optionTableForOwner() does not make the sheet taller. An unknown owner gives 0.
    switch (owner) {
    case KLAppController::ownerSaisieFlash:
        return 388;
    case KLAppController::ownerSaisieParente:
        return 272;
    case KLAppController::ownerSaisieIndi:
        return 462;
    default:
        return 0;
    }
}

QString KLOptionsAffichage::titleKeyForOwner(int owner)
{
    // Unlike the other owner switches, this one has no empty answer: an unknown owner gets the
    // same title as ownerSaisieIndi, although its option table is empty. The key for
    // ownerSaisieParente ends in GROUPE, so a search for the owner's name does not find it.
    switch (owner) {
    case KLAppController::ownerSaisieFlash:
        return QStringLiteral("KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_FLASH");
    case KLAppController::ownerSaisieParente:
        return QStringLiteral("KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_GROUPE");
    default:
        return QStringLiteral("KLLOC_OPTION_AFFICHAGE_TITRE_SAISIE_INDI");
    }
}

QString KLOptionsAffichage::notificationNameForOwner(int owner)
{
    // Each of the three owners has a notification of its own, so a change can be announced for one
    // entry window without involving the others. An unknown owner gives an empty name, which a
    // caller can test before posting.
    switch (owner) {
    case KLAppController::ownerSaisieFlash:
        return KLPrefsOptionsSaisieFlashChanged;
    case KLAppController::ownerSaisieParente:
        return KLPrefsOptionsSaisieGroupeChanged;
    case KLAppController::ownerSaisieIndi:
        return KLPrefsOptionsSaisieIndiChanged;
    default:
        return {};
    }
}
