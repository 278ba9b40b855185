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

// The box photo actions.
enum class Photo {
    HasPhoto, // photo shown (bool)
    Position, // place in the box, the segment index (int)
    Taille, // photo size (double)
    TypeCadre, // 0 no frame, 1 a line, 2 a drawn frame model (int)
    CouleurBordure, // colour of the line
    LargeurBordure, // width of the line (double)
    ModeleCadre, // name of the drawn frame model
};

// A content model takes the photo value; change for a box's content and the
// classic theme's side model (a new frame model drops the framed picture),
// else only stored (a generation model).
void appliquerPhoto(KLArbreCaseContenu &contenu, Photo action, const QVariant &valeur, bool change);
// What a box does once its content took the photo value: its picture
// dropped, its size fitted, or nothing (a line is drawn from the model at
// every drawing in the classic designer).
void apresPhoto(KLArbreCaseView &box, Photo action, Fenetre fenetre);
// Whether the photo action does anything in the designer: the fan sectors
// draw no photo frame.
bool photoActive(Photo action, Fenetre fenetre);

// The relative size as the template designers write it beside its slider.
QString libelleTaille(double taille);

// The title under which a content pop-up lists a content model: the text of
// its name's key, or the name itself when the key has no text (a user's model).
QString titreContenu(const QString &nom);

// Before a box takes a new content model: each of its spouse frames that
// has no model of its own gets a copy of the person frame's, without photo.
void completerCadresConjoints(KLArbreCaseIndividuView &box);

} // namespace KLArbreCreationTexte
