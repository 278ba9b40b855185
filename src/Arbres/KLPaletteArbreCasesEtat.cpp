/*
 * Turns the values shared by the selected boxes into a complete palette state, without touching a
 * widget. etat() first lets activateAll() switch whole groups on or off, then overwrites values
 * and step buttons code by code, and enablePhotoControls() settles the photo group once its values
 * are in. The new state starts as a copy of the previous one, so a field that no branch assigns
 * keeps what was shown before. The angle functions convert between the displayed angle and the one
 * the boxes keep.
 */
#include "Arbres/KLPaletteArbreCasesEtat.h"

#include "Arbres/KLArbreCasesRequete.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"

namespace KLPaletteArbreCasesEtat
{

namespace
{

using Code = KLArbreCasesRequete;

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Both sides are cut to single precision so that a value once held in a float still equals its
// bound. 0.2 read back from a float is about 0.200000003; compared as doubles it would lie above
// the 0.2 minimum and leave the minus button on.
bool inferieur(double a, double b)
{
    return static_cast<float>(a) < static_cast<float>(b);
}

QColor couleurOuBlanc(const QHash<int, QVariant> &d, int code)
{
    // A missing code gives an invalid QVariant, and a value that does not convert to a colour
    // gives an invalid QColor; both end as white, so the colour shown before never survives.
    const QVariant v = d.value(code);
    if (!v.isValid())
        return Qt::white;
    const QColor c = v.value<QColor>();
    return c.isValid() ? c : QColor(Qt::white);
}

// A value set on its slider, the step buttons enabled by the bounds.
void valeurCurseur(const QHash<int, QVariant> &d, int code, Curseur &c, bool boutons = true)
{
    // Without a shared value the step buttons are not recomputed either: they keep what
    // activateAll(true) gave, for the box size both on wherever the slider stands.
    if (!d.contains(code))
        return;
    c.valeur = d.value(code).toDouble();
    if (boutons)
        enableBoutons(c);
}

void choix(const QHash<int, QVariant> &d, int code, Choix &c)
{
    // Both branches write both fields, so unlike a slider a pop-up never keeps its former item
    // when the boxes differ.
    if (d.contains(code)) {
        c.index = d.value(code).toInt();
        c.ongletsVisibles = true;
    } else {
        c.index = -1;
        c.ongletsVisibles = false;
    }
}

int index(const QHash<int, QVariant> &d, int code)
{
    // toInt() on a missing value would give 0, which is the index of a real item; -1 keeps "not
    // shared" apart from it.
    return d.contains(code) ? d.value(code).toInt() : -1;
}

void modele(const QHash<int, QVariant> &d, int code, const QStringList &liste, const char *aucun,
    bool contenu, Modele &m)
{
    // There are three outcomes: not shared gives the "none in common" text and no item; shared and
    // listed gives text and item; shared but absent from the list still gives the text, with an
    // empty nom.
    if (!d.contains(code)) {
        m.texte = loc(aucun);
        m.nom.clear();
        return;
    }
    const QString nom = d.value(code).toString();
    m.texte = contenu ? texteContenu(nom) : texteModele(nom);
    m.nom = liste.contains(nom) ? nom : QString();
}

} // namespace

Etat initial()
{
    Etat e;
    // Only bounds and value are set; the step buttons stay off, as Curseur makes them, until
    // activateAll() or enableBoutons() runs.
    const auto bornes = [](Curseur &c, double minimum, double maximum) {
        c.minimum = minimum;
        c.maximum = maximum;
        c.valeur = minimum;
    };
    bornes(e.tailleCase, kMinTailleCase, kMaxTailleCase);
    bornes(e.angleGradient, kMinAngleGradient, kMaxAngleGradient);
    bornes(e.largeurBordure, kMinLargeurBordure, kMaxLargeurBordure);
    bornes(e.largeurCadre, kMinLargeurCadre, kMaxLargeurCadre);
    bornes(e.rotation, kMinRotation, kMaxRotation);
    bornes(e.taillePolice, kMinPolice, kMaxPolice);
    bornes(e.taillePhoto, kMinPhoto, kMaxPhoto);
    bornes(e.largeurBordurePhoto, kMinLargeurBordurePhoto, kMaxLargeurBordurePhoto);
    bornes(e.largeurTrait, kMinLargeurTrait, kMaxLargeurTrait);
    return e;
}

void enableBoutons(Curseur &c)
{
    c.moinsEnabled = inferieur(c.minimum, c.valeur);
    c.plusEnabled = inferieur(c.valeur, c.maximum);
}

// The margin puts the limit at 2 - 0.01 = 1.99: at 1.98 the plus button is on, at 1.995 it is
// already off.
void enableBoutonsPolice(Curseur &c)
{
    c.moinsEnabled = inferieur(c.minimum, c.valeur);
    c.plusEnabled = inferieur(c.valeur, c.maximum - kMargePolice);
}

// Works on its own copy of the state and returns it. The step buttons are switched without looking
// at the bounds; etat() narrows them afterwards for the values that are shared. Outside a fan tree
// decalageBrancheEnabled keeps its incoming value.
Etat activateAll(bool a, const Contexte &contexte, Etat e)
{
    const auto curseur = [a](Curseur &c) {
        c.enabled = a;
        c.moinsEnabled = a;
        c.plusEnabled = a;
    };
    // 1. The relative size.
    curseur(e.tailleCase);
    // 2-3. Fill and border pop-ups and their tab views.
    e.remplissage.enabled = a;
    e.bordure.enabled = a;
    // The selected items are dropped only when switching off. When switching on they stay as they
    // were until choix() sets them.
    if (!a) {
        e.remplissage.index = -1;
        e.bordure.index = -1;
    }
    e.remplissage.ongletsVisibles = a;
    e.bordure.ongletsVisibles = a;
    // 4. The border and frame width buttons, the rotation.
    e.largeurBordure.moinsEnabled = a;
    e.largeurBordure.plusEnabled = a;
    e.largeurCadre.moinsEnabled = a;
    e.largeurCadre.plusEnabled = a;
    curseur(e.rotation);
    e.rotationTexteEnabled = a;
    // 5. A fan branch is offset from one box that is not the root.
    if (contexte.arbreEventail)
        e.decalageBrancheEnabled = a && contexte.uneCaseNonRacine;
    // 6-7. The content model and the font.
    if (!a) {
        e.contenu.texte = loc("KLLOC_ARBRE_NO_SELECTION");
        e.contenu.nom.clear();
        e.police.clear();
    }
    e.contenuEnabled = a;
    e.policeEnabled = a;
    // 8.
    curseur(e.taillePolice);
    e.couleurPoliceEnabled = a;
    e.alignementEnabled = a;
    e.photoEnabled = a;
    // 9. The photo controls as the photo check box stands.
    const bool photo = a && e.photo != Qt::Unchecked;
    e.positionPhotoEnabled = photo;
    e.taillePhoto.enabled = photo;
    e.taillePhoto.moinsEnabled = a;
    e.taillePhoto.plusEnabled = a;
    e.cadrePhotoType.enabled = photo;
    // 10.
    if (!a) {
        // With nothing selected the check box goes back to Unchecked, so a later activateAll(true)
        // on this state starts with the photo group off until etat() has read the new photo value.
        e.photo = Qt::Unchecked;
        e.cadrePhotoType.index = -1;
    }
    // 11.
    e.cadrePhotoType.ongletsVisibles = a && e.photo != Qt::Unchecked;
    // 12. The link line.
    const bool trait = a && contexte.hasTrait;
    // Selected boxes are not enough here: the line controls also need a link line in the
    // selection.
    e.traitEnabled = trait;
    e.largeurTrait.enabled = trait;
    e.largeurTrait.moinsEnabled = trait;
    e.largeurTrait.plusEnabled = trait;
    return e;
}

void enablePhotoControls(Etat &e)
{
    const bool p = e.photo != Qt::Unchecked;
    e.taillePhoto.enabled = p;
    e.positionPhotoEnabled = p;
    e.cadrePhotoType.enabled = p;
    e.couleurBordurePhotoEnabled = p;
    e.btnCadrePhotoEnabled = p;
    Curseur &ligne = e.largeurBordurePhoto;
    ligne.enabled = p;
    // The bounds are combined with the check box because valeurCurseur() sets these buttons from
    // the bounds alone. At 3.5 with a photo, minus is on and plus off; without a photo both are
    // off.
    ligne.plusEnabled = p && inferieur(ligne.valeur, ligne.maximum);
    ligne.moinsEnabled = p && inferieur(ligne.minimum, ligne.valeur);
}

Etat etat(const QHash<int, QVariant> &d, const Contexte &contexte, const Etat &avant)
{
    const QVariant nombre = d.value(Code::kNombreCases);
    // A missing, zero or negative count means no selection. The state is then the previous one
    // with its groups switched off, and no other shared value is read.
    if (!nombre.isValid() || nombre.toLongLong() <= 0)
        return activateAll(false, contexte, avant);
    // This has to come before the values: run later, it would switch step buttons back on that the
    // bounds had just turned off.
    Etat e = activateAll(true, contexte, avant);

    if (d.contains(Code::kTailleRelative)) {
        // The label changes only together with the slider, so the two agree when the size is not
        // shared. The format rounds to a whole number: 42.6 shows 43.
        valeurCurseur(d, Code::kTailleRelative, e.tailleCase);
        e.labelTailleRelative = QString::asprintf("%1.0f", e.tailleCase.valeur);
    }
    choix(d, Code::kTypeFond, e.remplissage);
    // When the fill is not shared the index is -1, which would pass for "not an image" and show
    // the border group; the test keeps the former visibility instead.
    if (d.contains(Code::kTypeFond))
        e.bordureVisible = e.remplissage.index != kFondImage;
    e.couleurUnie = couleurOuBlanc(d, Code::kCouleurFond);
    e.gradientUn = couleurOuBlanc(d, Code::kCouleurGradientUn);
    e.gradientDeux = couleurOuBlanc(d, Code::kCouleurGradientDeux);
    // The last argument leaves the step buttons of the gradient angle alone; only its value is
    // taken over.
    valeurCurseur(d, Code::kAngleGradient, e.angleGradient, false);
    modele(d, Code::kModeleImageFond, contexte.images, "KLLOC_ARBRE_NO_IMAGE_CASE_COMMUNE", false, e.image);
    choix(d, Code::kTypeBordure, e.bordure);
    e.typeLigne = index(d, Code::kTypeLigneBordure);
    e.couleurBordure = couleurOuBlanc(d, Code::kCouleurBordure);
    valeurCurseur(d, Code::kLargeurBordure, e.largeurBordure);
    modele(
        d, Code::kModeleCadreVectoriel, contexte.cadres, "KLLOC_ARBRE_NO_CADRE_CASE_COMMUN", false, e.cadre);
    valeurCurseur(d, Code::kLargeurCadre, e.largeurCadre);
    if (d.contains(Code::kRotationAngle)) {
        // The displayed angle must be set first, as the title and the buttons are derived from it.
        // A kept 345 becomes 15, titled 15° and, within 0 to 90, with both buttons on. When not
        // shared, only the title is emptied and the slider stays.
        e.rotation.valeur = angleAffichePourRotation(d.value(Code::kRotationAngle).toDouble());
        e.titreRotation = titreAngle(e.rotation.valeur);
        enableBoutons(e.rotation);
    } else {
        e.titreRotation.clear();
    }
    // A missing value reads as false, so boxes that differ show the offset as off.
    e.decalageBranche = d.value(Code::kDecalageBranche).toBool();
    modele(d, Code::kContenu, contexte.contenus, "KLLOC_ARBRE_NO_CONTENU_COMMUN", true, e.contenu);
    if (d.contains(Code::kNomPolice)) {
        const QString police = d.value(Code::kNomPolice).toString();
        // A shared family that the pop-up does not list is shown as the system font; the empty
        // name is kept for families that are not shared.
        e.police = contexte.polices.contains(police) ? police : contexte.policeSysteme;
    } else {
        e.police.clear();
    }
    if (d.contains(Code::kTailleRelativePolice)) {
        // The general button rule is skipped because the font has its own, which stops the plus
        // button short of the maximum.
        valeurCurseur(d, Code::kTailleRelativePolice, e.taillePolice, false);
        enableBoutonsPolice(e.taillePolice);
    }
    e.couleurPolice = couleurOuBlanc(d, Code::kCouleurPolice);
    if (d.contains(Code::kAlignement))
        e.alignement = segmentPourAlignement(d.value(Code::kAlignement).toInt());
    // Boxes with and without a photo do not share this code, which gives the mixed state;
    // enablePhotoControls() then treats it as on.
    if (d.contains(Code::kHasPhoto))
        e.photo = d.value(Code::kHasPhoto).toBool() ? Qt::Checked : Qt::Unchecked;
    else
        e.photo = Qt::PartiallyChecked;
    if (d.contains(Code::kPositionPhoto))
        e.positionPhoto = d.value(Code::kPositionPhoto).toInt();
    valeurCurseur(d, Code::kTaillePhoto, e.taillePhoto);
    choix(d, Code::kTypeCadrePhoto, e.cadrePhotoType);
    valeurCurseur(d, Code::kLargeurBordurePhoto, e.largeurBordurePhoto);
    e.couleurBordurePhoto = couleurOuBlanc(d, Code::kCouleurBordurePhoto);
    modele(d, Code::kModeleCadrePhoto, contexte.cadresPhoto, "KLLOC_ARBRE_NO_CADRE_PHOTO_COMMUN", false,
        e.cadrePhoto);
    // Reads the photo state and the position of the border width slider, so it must follow both
    // assignments above.
    enablePhotoControls(e);
    e.typeTrait = index(d, Code::kTypeTrait);
    e.styleTrait = index(d, Code::kStyleTrait);
    valeurCurseur(d, Code::kLargeurTrait, e.largeurTrait);
    e.couleurTrait = couleurOuBlanc(d, Code::kCouleurTrait);
    return e;
}

// --- Rotation ------------------------------------------------------------------------------

double rotationPourAngle(double angleAffiche)
{
    // Zero is set apart because 360 - 0 would send 360 for an upright box. A displayed 15 sends
    // 345.
    return angleAffiche == 0 ? 0 : 360 - angleAffiche;
}

double angleAffichePourRotation(double rotation)
{
    // The inverse of rotationPourAngle(): 345 gives 15 and 0 stays 0. A negative value passes
    // through unchanged.
    return rotation > 0 ? 360 - rotation : rotation;
}

double rotationPourItem(int index)
{
    // The items go down in steps of 15: item 2 sends 345, which is displayed as 15°, and item 7
    // sends 270, displayed as 90°.
    switch (index) {
    case 1:
        return 0;
    case 2:
        return 345;
    case 3:
        return 330;
    case 4:
        return 315;
    case 5:
        return 300;
    case 6:
        return 285;
    case 7:
        return 270;
    default:
        return index;
    }
}

double curseurPourRotation(double rotation)
{
    // Counting 0 as 360 gives position 0; plain subtraction would give 360, far beyond the
    // slider's maximum of 90. An angle of 345 gives 15.
    return 360 - (rotation == 0 ? 360 : rotation);
}

QString titreAngle(double angleAffiche)
{
    return QString::asprintf("%1.0f", angleAffiche) + QChar(0x00B0);
}

// --- Photo and models ------------------------------------------------------------------------

Qt::CheckState photoApresClic(Qt::CheckState etat)
{
    // Checked and Unchecked pass through unchanged, so a click never leaves the mixed state
    // standing.
    return etat == Qt::PartiallyChecked ? Qt::Checked : etat;
}

bool valeurPhoto(Qt::CheckState etat)
{
    return etat != Qt::Unchecked;
}

QString texteModele(const QString &nom)
{
    return KLStringCat::localizedStringForKey(nom);
}

QString texteContenu(const QString &nom)
{
    // Only names with the key prefix are looked up, so a content name without it is shown exactly
    // as written.
    return nom.startsWith(QLatin1String("KLLOC")) ? KLStringCat::localizedStringForKey(nom) : nom;
}

} // namespace KLPaletteArbreCasesEtat
