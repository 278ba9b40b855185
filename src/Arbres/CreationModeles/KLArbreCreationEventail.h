#pragma once

#include <QString>

#include <optional>

class KLArbreTheme;

// The fan designer's geometry: which theme value each of its fields writes,
// how the field's text is read and what follows the change.
namespace KLArbreCreationEventail
{

// The geometry values of a fan theme that the designer's fields write.
enum class Geometrie {
    Angle, // angleEventailAscendance, degrees
    EspaceCases, // espaceEntreCases
    EspaceGenerations, // espaceEntreGenerations
    TaillePapier, // taillePapierArbresGraphiques, the paper format code
    Marge, // margeFenetrePourcentage, percent
    DecalageBranche, // decalageBranchePourcentage, percent
    AjustementVertical, // ajustementVertical
};

// What the window does once the value is in the theme.
enum class Suite {
    Reconstruire, // the fan built again from scratch
    PapierPuisReconstruire, // the fan told of its paper, then built again
};

// The fan kind of an entry of the kind pop-up (8, 12, 18 in that order);
// none for any other entry.
std::optional<int> typeArbrePourIndex(int index);

// The leading number of a field's text, as a number field reads it: "12.5 %"
// gives 12.5, text that does not begin with a number 0.
double valeurFlottante(const QString &texte);

// The value the field's text gives for the geometry value: the angle and the
// two spacings take its whole part (137.6 gives 137), the percents and the
// vertical adjustment the number itself, the paper format the whole part.
double valeurLue(Geometrie geometrie, const QString &texte);

// The value stored in the theme.
void appliquer(KLArbreTheme &theme, Geometrie geometrie, double valeur);

Suite suite(Geometrie geometrie);

} // namespace KLArbreCreationEventail
