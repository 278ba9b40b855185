#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

#include <QString>
#include <QtGlobal>

// The theme lists of the theme designers: their headings, separators and
// the boundaries that tell one section from another.
namespace KLArbreCreationListes
{

// A heading of a list: not to be chosen, at that indentation.
KLMenuItemDescription intitule(const QString &titre, int indentation = 0);

// The classic list: "Ascendance", the themes of type 0, two separators,
// "Descendance" (at bascule), the themes of type 17.
struct ListeClassique {
    KLMenuDescription menu;
    qint64 bascule = 0;
};
ListeClassique listeClassique(const KLMenuDescription &ascendance, const KLMenuDescription &descendance,
    const QString &titreAscendance, const QString &titreDescendance);
// The tree type of the classic list's entry at the index.
int typePourIndexClassique(int index, qint64 bascule);
// The tree type the classic kind pop-up chooses: ascendance first.
int typeArbreClassique(int indexPopType);

// The illustrated list: "Nouveau", a separator, a heading, the themes.
KLMenuDescription listeGraphique(const KLMenuDescription &themes, const QString &titreNonAccessibles);

// The fan list: "Nouveau", a separator, "Resources", the built-in themes;
// then, when the user has themes, the separator at indexOfSeparator,
// "App Support" and the user's themes. Without user's themes the index is
// the number of entries.
struct ListeEventail {
    KLMenuDescription menu;
    qint64 indexOfSeparator = 0;
};
ListeEventail listeEventail(
    const KLMenuDescription &themes, const QString &titreResources, const QString &titreAppSupport);

} // namespace KLArbreCreationListes
