#pragma once

#include <QString>
#include <QVariant>

class KLArbreCaseContenu;
class KLArbreCaseIndividuView;
class KLArbreCaseView;

// The box text actions of the theme designers: which field of a box or of
// a content model each one writes, and what the box does afterwards.
namespace KLArbreCreationTexte
{

enum class Action {
    Police, // font family name
    TailleRelative, // relative font size (double)
    CouleurPolice, // text colour
    Alignement, // alignment code (0 left, 1 right, 2 centre)
    Interligne, // line spacing factor (double), fan only
    ModeTexte, // fan sector text mode (int), fan only
};

// The designer an action comes from.
enum class Fenetre { Classique, Graphique, Eventail };

// The classic theme's content model of a side takes the value.
void appliquerModeleTheme(KLArbreCaseContenu &contenu, Action action, const QVariant &valeur);
// A generation's content model of a template theme takes the value.
void appliquerModeleGeneration(KLArbreCaseContenu &contenu, Action action, const QVariant &valeur);
// A box of the sample tree takes the value, then drops its picture or fits
// itself as the window needs.
void appliquer(KLArbreCaseView &box, Action action, const QVariant &valeur, Fenetre fenetre);

// The relative size as the template designers write it beside its slider.
QString libelleTaille(double taille);

// Before a box takes a new content model: each of its spouse frames that
// has no model of its own gets a copy of the person frame's, without photo.
void completerCadresConjoints(KLArbreCaseIndividuView &box);

} // namespace KLArbreCreationTexte
