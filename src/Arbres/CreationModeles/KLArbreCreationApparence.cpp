/*
 * Turns one edited value, carried as a QVariant, into the setter call its action selects on an
 * appearance model, a link-line model or a sample-tree box. The box overload first handles the
 * actions the box has its own change calls for, then hands the others to the appearance overload.
 * A value that can't be converted reaches the setter as the type's default (0, an empty string or
 * an invalid colour), not as an error. The two predicates only sort actions and touch no object.
 */
#include "Arbres/CreationModeles/KLArbreCreationApparence.h"

#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseView.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <QColor>

namespace KLArbreCreationApparence
{

// Lists the same four actions as the link-line overload of appliquer, so a new link action has to
// be added to both.
bool estTrait(Action action)
{
    switch (action) {
    case Action::TraitType:
    case Action::TraitStyle:
    case Action::TraitLargeur:
    case Action::TraitCouleur:
        return true;
    default:
        return false;
    }
}

void appliquer(KLArbreCaseApparence &apparence, Action action, const QVariant &valeur)
{
    switch (action) {
    case Action::Remplissage:
        apparence.setTypeFond(valeur.toInt());
        break;
    case Action::CouleurUnie:
        apparence.setCouleurFond(valeur.value<QColor>());
        break;
    case Action::Couleur1Gradient:
        apparence.setCouleurGradientUn(valeur.value<QColor>());
        break;
    case Action::Couleur2Gradient:
        apparence.setCouleurGradientDeux(valeur.value<QColor>());
        break;
    case Action::AngleGradient:
        apparence.setAngleGradient(valeur.toDouble());
        break;
    case Action::ImageFond:
        apparence.setModeleImageFond(valeur.toString());
        break;
    case Action::Bordure:
        apparence.setTypeBordure(valeur.toInt());
        break;
    case Action::TypeLigneBordure:
        apparence.setTypeLigneBordure(valeur.toInt());
        break;
    case Action::CouleurBordure:
        apparence.setCouleurBordure(valeur.value<QColor>());
        break;
    case Action::LargeurBordure:
        apparence.setLargeurBordure(valeur.toDouble());
        break;
    case Action::LargeurCadre:
        apparence.setLargeurCadre(valeur.toDouble());
        break;
    case Action::ModeleCadre:
        apparence.setModeleCadreVectoriel(valeur.toString());
        break;
    default:
        break;
    }
}

void appliquer(KLArbreTraitView &trait, Action action, const QVariant &valeur)
{
    switch (action) {
    case Action::TraitType:
        trait.setTypeTrait(valeur.toInt());
        break;
    case Action::TraitStyle:
        trait.setStyleTrait(valeur.toInt());
        break;
    case Action::TraitLargeur:
        trait.setEpaisseur(valeur.toDouble());
        break;
    case Action::TraitCouleur:
        trait.setCouleur(valeur.value<QColor>());
        break;
    default:
        break;
    }
}

void appliquer(KLArbreCaseView &box, Action action, const QVariant &valeur)
{
    switch (action) {
    case Action::ImageFond:
        box.changeModeleImageFond(valeur.toString());
        return;
    case Action::LargeurCadre:
        box.changeLargeurCadre(valeur.toDouble());
        // The cache goes after the change, so whatever is built next already uses the new width.
        box.removeCache();
        // Returning, not breaking, keeps the value from also going through the appearance overload
        // below.
        return;
    case Action::ModeleCadre:
        box.changeModeleCadre(valeur.toString());
        box.removeCache();
        return;
    case Action::TraitType:
        box.changeTypeTrait(valeur.toInt());
        return;
    case Action::TraitStyle:
        box.changeStyleTrait(valeur.toInt());
        return;
    case Action::TraitLargeur:
        box.changeLargeurTraits(valeur.toDouble());
        return;
    case Action::TraitCouleur:
        box.changeCouleurTraits(valeur.value<QColor>());
        return;
    default:
        break;
    }
    // Without an appearance the value is dropped, yet a Remplissage still clears the cache below.
    if (const auto apparence = box.apparence())
        appliquer(*apparence, action, valeur);
    if (action == Action::Remplissage)
        box.removeCache();
}

// The answer is independent of the cache handling above: LargeurCadre clears a box's cache yet
// gives false here, while TraitLargeur gives true and TraitCouleur false.
bool relayoutClassique(Action action)
{
    switch (action) {
    case Action::Remplissage:
    case Action::ImageFond:
    case Action::TypeLigneBordure:
    case Action::ModeleCadre:
    case Action::TraitType:
    case Action::TraitStyle:
    case Action::TraitLargeur:
        return true;
    default:
        return false;
    }
}

} // namespace KLArbreCreationApparence
