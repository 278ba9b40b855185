#pragma once

#include "Arbres/KLPaletteArbreEtat.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// What the box palette shows, decided from the values the selected boxes
// share: the value and the enabling of every control, the texts of the
// models, the rotation shown for the angle kept by the boxes. A value that
// the boxes do not share leaves some controls as they are (the sliders keep
// their position): those come from what the palette shows now.
namespace KLPaletteArbreCasesEtat
{

using Curseur = KLPaletteArbreEtat::Curseur;

// The bounds of the sliders: points for sizes and widths, degrees for
// angles, a factor of the box's font size for the font.
inline constexpr double kMinTailleCase = 0;
inline constexpr double kMaxTailleCase = 100;
inline constexpr double kMinAngleGradient = 0;
inline constexpr double kMaxAngleGradient = 360;
inline constexpr double kMinLargeurBordure = 0.2;
inline constexpr double kMaxLargeurBordure = 5;
inline constexpr double kMinLargeurCadre = 1;
inline constexpr double kMaxLargeurCadre = 20;
inline constexpr double kMinRotation = 0;
inline constexpr double kMaxRotation = 90;
inline constexpr double kMinPolice = 0.5;
inline constexpr double kMaxPolice = 2;
inline constexpr double kMinPhoto = 10;
inline constexpr double kMaxPhoto = 100;
inline constexpr double kMinLargeurBordurePhoto = 0.5;
inline constexpr double kMaxLargeurBordurePhoto = 3.5;
inline constexpr double kMinLargeurTrait = 0.5;
inline constexpr double kMaxLargeurTrait = 10;

// The steps of the buttons beside the sliders.
inline constexpr double kPasTailleCase = 5;
inline constexpr double kPasLargeurBordure = 0.2;
inline constexpr double kPasLargeurCadre = 0.5;
inline constexpr double kPasRotation = 1;
inline constexpr double kPasPolice = 0.02;
inline constexpr double kPasPhoto = 5;
inline constexpr double kPasLargeurBordurePhoto = 0.25;
inline constexpr double kPasLargeurTrait = 0.5;

// The font size plus button stops this much short of the maximum.
inline constexpr double kMargePolice = 0.01;

// The indexes of the kind-of-fill and kind-of-border pop-ups.
inline constexpr int kFondImage = 3;
inline constexpr int kBordureCadre = 2;

// A pop-up: its selected item (-1: an empty title) and its tab view.
struct Choix {
    int index = -1;
    bool enabled = true;
    bool ongletsVisibles = true;

    friend bool operator==(const Choix &, const Choix &) = default;
};

// A model: its text and the name the pop-up selects (empty: no item, an
// empty title).
struct Modele {
    QString texte;
    QString nom;

    friend bool operator==(const Modele &, const Modele &) = default;
};

struct Etat {
    // The relative size and its label.
    Curseur tailleCase;
    QString labelTailleRelative;
    // Fill.
    Choix remplissage;
    QColor couleurUnie = Qt::white;
    QColor gradientUn = Qt::white;
    QColor gradientDeux = Qt::white;
    Curseur angleGradient;
    Modele image;
    // Border; the border group is hidden for an image fill.
    bool bordureVisible = true;
    Choix bordure;
    int typeLigne = -1;
    QColor couleurBordure = Qt::white;
    Curseur largeurBordure;
    Modele cadre;
    Curseur largeurCadre;
    // Rotation: the displayed angle on the slider, the pop-up's title.
    Curseur rotation;
    QString titreRotation;
    bool rotationTexteEnabled = true;
    // Fan charts: the branch offset; its enabling only for a fan tree.
    bool decalageBranche = false;
    std::optional<bool> decalageBrancheEnabled;
    // Content model.
    Modele contenu;
    bool contenuEnabled = true;
    // Font; no item of the font pop-up selected while its name is empty.
    QString police;
    bool policeEnabled = true;
    Curseur taillePolice;
    QColor couleurPolice = Qt::white;
    bool couleurPoliceEnabled = true;
    int alignement = 0;
    bool alignementEnabled = true;
    // Photo.
    Qt::CheckState photo = Qt::Unchecked;
    bool photoEnabled = true;
    int positionPhoto = 0;
    bool positionPhotoEnabled = true;
    Curseur taillePhoto;
    Choix cadrePhotoType;
    QColor couleurBordurePhoto = Qt::white;
    bool couleurBordurePhotoEnabled = true;
    Curseur largeurBordurePhoto;
    bool btnCadrePhotoEnabled = true;
    Modele cadrePhoto;
    // Link line.
    bool traitEnabled = true;
    int typeTrait = -1;
    int styleTrait = -1;
    Curseur largeurTrait;
    QColor couleurTrait = Qt::white;
};

// What the palette knows of the window besides the shared values.
struct Contexte {
    bool arbreEventail = false;
    // Exactly one box selected, and it is not the root box.
    bool uneCaseNonRacine = false;
    // The selection holds at least one link line.
    bool hasTrait = false;
    // The names of the models the pop-ups list; a name not in its list
    // leaves the pop-up with an empty title.
    QStringList contenus;
    QStringList images;
    QStringList cadres;
    QStringList cadresPhoto;
    // The font families of the font pop-up, and the system font's.
    QStringList polices;
    QString policeSysteme;
};

// The palette as its layout makes it: every slider at its minimum, between
// its bounds.
Etat initial();

// The palette when the values are those the boxes share: every code in
// the palette's order, starting from what it shows now (avant).
Etat etat(const QHash<int, QVariant> &valeursCommunes, const Contexte &contexte, const Etat &avant);

// The controls enabled as a whole (a) or not, from what the palette shows now.
Etat activateAll(bool a, const Contexte &contexte, Etat e);

// The photo controls follow the photo check box (the mixed state counts as on).
void enablePhotoControls(Etat &e);

// A slider's step buttons by its bounds, the font size's plus button short
// of its maximum by kMargePolice.
void enableBoutons(Curseur &c);
void enableBoutonsPolice(Curseur &c);

// --- Rotation --------------------------------------------------------------------------------
// The boxes keep 360 - a for a displayed angle a, and 0 for 0.
double rotationPourAngle(double angleAffiche);
double angleAffichePourRotation(double rotation);
// The angle an item of the rotation pop-up sends: items 1 to 7 are 0, 345,
// 330, 315, 300, 285 and 270; any other sends its index.
double rotationPourItem(int index);
// The slider's position for an angle sent: 360 - angle, with 0 counting as 360.
double curseurPourRotation(double rotation);
// "%1.0f°".
QString titreAngle(double angleAffiche);

// The photo check box after a click: the mixed state becomes on; then what
// the boxes get.
Qt::CheckState photoApresClic(Qt::CheckState etat);
bool valeurPhoto(Qt::CheckState etat);

// The text of a model name: the localised text of its key, and for the
// content models a name not beginning with "KLLOC" as it stands.
QString texteModele(const QString &nom);
QString texteContenu(const QString &nom);

} // namespace KLPaletteArbreCasesEtat
