#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class KLArbreInfo;
class KLArbreTheme;

// The whole-tree settings of the classic theme designer: the change record
// each sends to the sample tree, the same value written into the theme
// being edited, and the values the controls show of them.
namespace KLArbreCreationParametres
{

// The fixed width the boxes take when fixed width is switched on while the
// options hold none.
constexpr double kLargeurFixeParDefaut = 150;

// The tree's parameter-change record of the code and value.
QVariantMap record(int code, const QVariant &valeur);

// The value stored in the theme being edited, for the codes of the
// classic designer (print empty lines, fixed width on and its value, tree
// frame model, frame, background, shadow on, angle, aspect and opacity);
// answers false for another code.
bool appliquerAuTheme(KLArbreTheme &theme, int code, const QVariant &valeur);
// The theme takes again the options' values of those codes (after an undo
// or a redo of the sample tree).
void themeDepuisOptions(KLArbreTheme &theme, const KLArbreInfo &options);

// The shadow opacity a percent stands for, the percent kept within 0 to 100.
double pourcentBorne(double pourcent);
double opacitePourPourcent(double pourcent);
// The percent the opacity field shows: at most 100, truncated.
int pourcentAffiche(double opacite);

// The fixed width the options take before fixed width is switched.
double largeurFixeAvantBascule(double largeurActuelle);
// The texts of the width labels ("%1.0f").
QString libelleLargeur(double largeur);

} // namespace KLArbreCreationParametres
