#pragma once

#include <QString>

#include <optional>

class KLArbreInfo;

// What the tree settings palette shows, decided from the tree's options
// alone: the value and the enabling of every control, the theme's name,
// the bounds of the sliders and the steps of their buttons. The palette
// never reads its controls back to decide a state.
namespace KLPaletteArbreEtat
{

// The bounds of the sliders, in points (angle in degrees, spread as a
// fraction) and of the opacity in percent.
inline constexpr double kMinEspaceCases = 0;
inline constexpr double kMaxEspaceCases = 130;
inline constexpr double kMinEspaceGenerations = 3;
inline constexpr double kMaxEspaceGenerations = 130;
// About 15 mm to 120 mm.
inline constexpr double kMinLargeurCadre = 42.5;
inline constexpr double kMaxLargeurCadre = 340.2;
inline constexpr double kMinOmbreAngle = 0;
inline constexpr double kMaxOmbreAngle = 360;
inline constexpr double kMinOmbreLargeur = 0;
inline constexpr double kMaxOmbreLargeur = 1;
inline constexpr int kMinOpacite = 0;
inline constexpr int kMaxOpacite = 100;

// The steps of the buttons beside the sliders.
inline constexpr double kPasEspace = 1;
inline constexpr double kPasLargeurFixe = 5;
inline constexpr double kPasLargeurCadre = 5;
inline constexpr double kPasOmbreLargeur = 0.05;

// A slider and the two step buttons beside it.
struct Curseur {
    double valeur = 0;
    double minimum = 0;
    double maximum = 0;
    bool enabled = true;
    bool moinsEnabled = false;
    bool plusEnabled = false;

    friend bool operator==(const Curseur &, const Curseur &) = default;
};

struct Etat {
    Curseur espaceCases;
    Curseur espaceGenerations;
    bool imprimerLignesVides = false;
    bool casesLargeurFixe = false;
    Curseur largeurTailleFixe;
    QString theme;
    bool afficherCadre = false;
    bool afficherFond = false;
    Curseur cadreLargeur;
    // The shadow group: its check box, then what it enables.
    bool ombre = false;
    Curseur ombreAngle;
    Curseur ombreLargeur;
    int opacite = 0;
    bool opaciteEnabled = false;
    bool silhouette = false;
};

// Every control of the palette for these options.
Etat etat(const KLArbreInfo &infos);

// A slider with its step buttons: the value shown, the slider enabled or
// not, and each button enabled while the slider is and the value lies
// strictly inside the bound it moves toward. Values are compared as the
// tree keeps them, in single precision.
Curseur curseur(double valeur, double minimum, double maximum, bool enabled = true);

// One press of a step button: the value moved by the step (negative for
// the minus button), never past the bound it moves toward.
double pas(double valeur, double pas, double minimum, double maximum);

// The opacity in percent for a fraction of the tree, cut toward zero
// (0.255 shows 25; a fraction stored in single precision such as 0.29
// still shows 29).
int pourcentOpacite(double fraction);

// A number typed in the opacity field, held to 0 to 100; nothing for a
// text that holds no number. A comma is read as the decimal mark.
std::optional<double> opaciteSaisie(const QString &texte);

// The theme name of the palette: the text of the built-in name's key, or
// the user's own theme name as it stands.
QString nomTheme(const KLArbreInfo &infos);

} // namespace KLPaletteArbreEtat
