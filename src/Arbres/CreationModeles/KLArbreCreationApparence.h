#pragma once

#include <QVariant>

class KLArbreCaseApparence;
class KLArbreCaseView;
class KLArbreTraitView;

// The box look actions of the theme designers: which field of a box, of an
// appearance model or of a link-line model each one writes, and whether
// the sample tree is laid out again afterwards or only redrawn.
namespace KLArbreCreationApparence
{

enum class Action {
    Remplissage, // fill kind (int)
    CouleurUnie, // plain colour
    Couleur1Gradient, // gradient start colour
    Couleur2Gradient, // gradient end colour
    AngleGradient, // degrees (double)
    ImageFond, // box background image model name
    Bordure, // border kind (int)
    TypeLigneBordure, // corners of a line border (int)
    CouleurBordure, // line colour
    LargeurBordure, // line width (double)
    LargeurCadre, // frame model width (double)
    ModeleCadre, // frame model name
    TraitType, // link kind (int)
    TraitStyle, // link dash style (int)
    TraitLargeur, // link width (double)
    TraitCouleur, // link colour
};

// True for the actions on the link lines drawn from a box.
bool estTrait(Action action);
// The fill kind whose boxes draw no border: the sex's border view hides.
constexpr int kRemplissageImage = 3;

// The appearance model takes the value (nothing for a link action).
void appliquer(KLArbreCaseApparence &apparence, Action action, const QVariant &valeur);
// The link-line model takes the value (nothing for a look action).
void appliquer(KLArbreTraitView &trait, Action action, const QVariant &valeur);
// A box of the sample tree takes the value, dropping what it had built of
// its look where the new value needs it drawn again.
void appliquer(KLArbreCaseView &box, Action action, const QVariant &valeur);

// Whether the classic designer lays the tree out again after the action
// (else it only redraws); the fan designer always does.
bool relayoutClassique(Action action);

} // namespace KLArbreCreationApparence
