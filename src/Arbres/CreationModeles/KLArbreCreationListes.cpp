/*
 * Builds the theme lists of the three designers by wrapping ready-made theme entries in headings
 * and separators. The classic and fan builders also return a boundary index, measured on the
 * finished menu, which later tells what section a chosen index belongs to. A boundary holds only
 * for the menu it came with, so the two must be replaced together.
 */
#include "Arbres/CreationModeles/KLArbreCreationListes.h"

#include "Arbres/Cases/KLArbreTheme.h"

namespace KLArbreCreationListes
{

namespace
{

// The entry of the new default theme: no represented object.
KLMenuItemDescription nouveau()
{
    KLMenuItemDescription item;
    item.title = KLArbreTheme::kNomReserve;
    return item;
}

} // namespace

KLMenuItemDescription intitule(const QString &titre, int indentation)
{
    KLMenuItemDescription item;
    item.title = titre;
    item.enabled = false;
    item.indentation = indentation;
    return item;
}

ListeClassique listeClassique(const KLMenuDescription &ascendance, const KLMenuDescription &descendance,
    const QString &titreAscendance, const QString &titreDescendance)
{
    ListeClassique liste;
    liste.menu << intitule(titreAscendance, 10) << ascendance << KLMenuItemDescription::separator()
               << KLMenuItemDescription::separator();
    // Taken before the second heading is added, so it is that heading's index. With three
    // ascendance themes: heading 0, themes 1 to 3, separators 4 and 5, bascule 6.
    liste.bascule = liste.menu.size();
    liste.menu << intitule(titreDescendance, 10) << descendance;
    return liste;
}

int typePourIndexClassique(int index, qint64 bascule)
{
    return index < bascule ? 0 : 17;
}

int typeArbreClassique(int indexPopType)
{
    return indexPopType == 0 ? 0 : 17;
}

KLMenuDescription listeGraphique(const KLMenuDescription &themes, const QString &titreNonAccessibles)
{
    KLMenuDescription menu { nouveau(), KLMenuItemDescription::separator(), intitule(titreNonAccessibles) };
    menu << themes;
    return menu;
}

ListeEventail listeEventail(
    const KLMenuDescription &themes, const QString &titreResources, const QString &titreAppSupport)
{
    // Only the first separator counts; -1 means that the themes hold none.
    qsizetype separateur = -1;
    for (qsizetype i = 0; i < themes.size(); ++i)
        if (themes[i].kind == KLMenuItemDescription::Kind::Separator) {
            separateur = i;
            break;
        }
    ListeEventail liste;
    liste.menu = { nouveau(), KLMenuItemDescription::separator(), intitule(titreResources) };
    liste.menu << themes;
    if (separateur < 0) {
        liste.indexOfSeparator = liste.menu.size();
    } else {
        // The three entries put in front shift the separator. For themes A, B, separator, C it
        // moves from 2 to 5, the new heading goes in at 6 and C ends at 7.
        liste.indexOfSeparator = separateur + 3;
        liste.menu.insert(liste.indexOfSeparator + 1, intitule(titreAppSupport));
    }
    return liste;
}

} // namespace KLArbreCreationListes
