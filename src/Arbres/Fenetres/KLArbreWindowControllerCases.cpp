// The tree window's box parameter commands: each sends one change to the
// tree for every selected box, then redraws the box preview and, for the
// model changes, refreshes every palette and sheet.
#include "Arbres/Fenetres/KLArbreWindowController.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/KLArbreWindowRules.h"
#include "Outils/Plateforme/KLAlertService.h"

using Requete = KLArbreCasesRequete;

// Every box command passes through here, so the order is shared: the tree takes the change first,
// then the preview is redrawn from it, then the interface is refreshed if asked. Without a tree
// nothing is sent, yet the preview and the optional refresh still run.
void KLArbreWindowController::envoyerParametreCase(const KLArbreCasesRequete::Requete &requete)
{
    if (m_arbre)
        m_arbre->changeParametreCase(requete.code, requete.valeur);
    casesParamsDidChange();
    // The flag travels with the request rather than being decided by the command. A code whose
    // change must show in the other palettes and sheets needs it set where the request is built.
    if (requete.rafraichitInterface)
        updateInterface();
}

// Format commands carry only a code. The value is taken from whatever m_formatSheetReader returns
// at the moment of the call, which lets sheetFormatsDidEnd replay several codes against one frozen
// state by swapping the reader.
void KLArbreWindowController::envoyerFormat(int code)
{
    // An empty std::function throws when it is called, so a command arriving before a reader is
    // set has to stop here.
    if (!m_formatSheetReader)
        return;
    // The conversion may yield no request for the code; then neither the tree nor the preview is
    // touched.
    if (const auto requete = Requete::depuisFeuilleFormat(code, m_formatSheetReader()))
        envoyerParametreCase(*requete);
}

// Also called when a model sheet or the format sheet closes, so it must stay harmless when no
// parameter has changed.
void KLArbreWindowController::casesParamsDidChange()
{
    paletteVignetteRefresh();
}

// --- Look -------------------------------------------------------------------------------------------

void KLArbreWindowController::changeTailleRelativeCase(double taille)
{
    // The factory chosen (flottant, entier, couleur, nom, booleen) fixes the type of the value
    // stored beside the code. Keep the pair consistent when adding a command, since the tree
    // receives only the code and that value.
    envoyerParametreCase(Requete::flottant(Requete::kTailleRelative, taille));
}

void KLArbreWindowController::changeTypeFond(int type)
{
    envoyerParametreCase(Requete::entier(Requete::kTypeFond, type));
}

void KLArbreWindowController::changeColorCaseUnie(const QColor &couleur)
{
    envoyerParametreCase(Requete::couleur(Requete::kCouleurFond, couleur));
}

void KLArbreWindowController::changeColorGradientUn(const QColor &couleur)
{
    envoyerParametreCase(Requete::couleur(Requete::kCouleurGradientUn, couleur));
}

void KLArbreWindowController::changeColorGradientDeux(const QColor &couleur)
{
    envoyerParametreCase(Requete::couleur(Requete::kCouleurGradientDeux, couleur));
}

void KLArbreWindowController::changeAngleGradient(double angle)
{
    envoyerParametreCase(Requete::flottant(Requete::kAngleGradient, angle));
}

// Unlike the two gradient colour commands, this request is built without any colour, so the
// controller needs no knowledge of the colours the selected boxes have now.
void KLArbreWindowController::swapGradientColors()
{
    envoyerParametreCase(Requete::intervertirGradient());
}

// Takes a model name, not a row. changeModele turns the row chosen in the sheet into this name,
// and the frame, content and photo frame commands are fed in the same way.
void KLArbreWindowController::changeImageCaseWithName(const QString &nom)
{
    envoyerParametreCase(Requete::nom(Requete::kModeleImageFond, nom));
}

void KLArbreWindowController::changeTypeBordure(int type)
{
    envoyerParametreCase(Requete::entier(Requete::kTypeBordure, type));
}

void KLArbreWindowController::changeTypeLigneBordure(int type)
{
    envoyerParametreCase(Requete::entier(Requete::kTypeLigneBordure, type));
}

void KLArbreWindowController::changeLargeurBordure(double largeur)
{
    envoyerParametreCase(Requete::flottant(Requete::kLargeurBordure, largeur));
}

void KLArbreWindowController::changeCouleurBordure(const QColor &couleur)
{
    envoyerParametreCase(Requete::couleur(Requete::kCouleurBordure, couleur));
}

void KLArbreWindowController::changeCadreCaseWithName(const QString &nom)
{
    envoyerParametreCase(Requete::nom(Requete::kModeleCadreVectoriel, nom));
}

void KLArbreWindowController::changeLargeurCadreCase(double largeur)
{
    envoyerParametreCase(Requete::flottant(Requete::kLargeurCadre, largeur));
}

void KLArbreWindowController::changeRotationAngle(double angle)
{
    envoyerParametreCase(Requete::flottant(Requete::kRotationAngle, angle));
}

// --- Formats, read from the format sheet --------------------------------------------------------

void KLArbreWindowController::changeOrdreNomPrenoms()
{
    // The commands of this group take no argument: the sheet's state has to hold the new value
    // before the call. Calling one on its own sends the value currently read for that single code,
    // as a step outside the undo group that sheetFormatsDidEnd opens.
    envoyerFormat(Requete::kOrdreNomPrenoms);
}

void KLArbreWindowController::changeFormatNoms()
{
    envoyerFormat(Requete::kFormatNom);
}

void KLArbreWindowController::changeShowPrefixe()
{
    envoyerFormat(Requete::kShowPrefixe);
}

void KLArbreWindowController::changeShowSuffixe()
{
    envoyerFormat(Requete::kShowSuffixe);
}

void KLArbreWindowController::changeFormatPrenoms()
{
    envoyerFormat(Requete::kFormatPrenom);
}

void KLArbreWindowController::changeShowSurnom()
{
    envoyerFormat(Requete::kShowSurnom);
}

void KLArbreWindowController::changeShowNumero()
{
    envoyerFormat(Requete::kShowNumero);
}

void KLArbreWindowController::changeFormatIntitules()
{
    envoyerFormat(Requete::kFormatIntitule);
}

void KLArbreWindowController::changeFormatLieux()
{
    envoyerFormat(Requete::kFormatLieu);
}

void KLArbreWindowController::changeShowSubdivision()
{
    envoyerFormat(Requete::kShowSubdivision);
}

void KLArbreWindowController::changeFormatDates()
{
    envoyerFormat(Requete::kFormatDate);
}

void KLArbreWindowController::changeDatesGregorien()
{
    envoyerFormat(Requete::kDatesEnGregorien);
}

// --- Content, font and photo --------------------------------------------------------------------

void KLArbreWindowController::changeContenuWithName(const QString &nom)
{
    // A model file that does not read changes no box.
    const KLResult<std::shared_ptr<KLArbreCaseContenu>> read
        = KLArbreCaseContenu::readCaseContenuWithName(nom, arbre() ? arbre()->infos().typeArbre() : 0);
    // The model is read before anything is sent, so a failure leaves the boxes, the preview and
    // the undo history as they were. The kind of tree goes into the read, with 0 standing in when
    // there is no tree.
    if (!read) {
        KLAlertService::open(KLArbreWindowRules::modelUnreadableAlert(read.error()));
        return;
    }
    // A read can succeed and still hold a null pointer, hence the second test. In that case the
    // name is sent all the same.
    if (read.value())
        read.value()->invalidate();
    // Only the name goes to the tree; the object read above is not passed on. It serves to check
    // the model and to be invalidated before the boxes are asked to use it.
    envoyerParametreCase(Requete::nom(Requete::kContenu, nom));
}

void KLArbreWindowController::changeTaillePolice(double taille)
{
    envoyerParametreCase(Requete::flottant(Requete::kTailleRelativePolice, taille));
}

void KLArbreWindowController::changeCouleurPolice(const QColor &couleur)
{
    envoyerParametreCase(Requete::couleur(Requete::kCouleurPolice, couleur));
}

void KLArbreWindowController::changePolice(const QString &nomPolice)
{
    envoyerParametreCase(Requete::nom(Requete::kNomPolice, nomPolice));
}

// The alignment arrives unsigned but goes through the same integer factory as the signed type and
// position values.
void KLArbreWindowController::changeAlignement(uint alignement)
{
    envoyerParametreCase(Requete::entier(Requete::kAlignement, alignement));
}

void KLArbreWindowController::changeHasPhoto(bool hasPhoto)
{
    envoyerParametreCase(Requete::booleen(Requete::kHasPhoto, hasPhoto));
}

void KLArbreWindowController::changePositionPhoto(int position)
{
    envoyerParametreCase(Requete::entier(Requete::kPositionPhoto, position));
}

void KLArbreWindowController::changeTypeBordurePhoto(int type)
{
    envoyerParametreCase(Requete::entier(Requete::kTypeCadrePhoto, type));
}

void KLArbreWindowController::changeTaillePhoto(double taille)
{
    envoyerParametreCase(Requete::flottant(Requete::kTaillePhoto, taille));
}

void KLArbreWindowController::changeCouleurBordurePhoto(const QColor &couleur)
{
    envoyerParametreCase(Requete::couleur(Requete::kCouleurBordurePhoto, couleur));
}

void KLArbreWindowController::changeLargeurBordurePhoto(double largeur)
{
    envoyerParametreCase(Requete::flottant(Requete::kLargeurBordurePhoto, largeur));
}

void KLArbreWindowController::changeCadrePhotoWithName(const QString &nom)
{
    envoyerParametreCase(Requete::nom(Requete::kModeleCadrePhoto, nom));
}

// --- Link line ------------------------------------------------------------------------------------

void KLArbreWindowController::changeTypeTrait(int type)
{
    // These link line values are set on the selected boxes through the same path as the box's
    // look, not through the tree-wide settings.
    envoyerParametreCase(Requete::entier(Requete::kTypeTrait, type));
}

void KLArbreWindowController::changeStyleTrait(int style)
{
    envoyerParametreCase(Requete::entier(Requete::kStyleTrait, style));
}

void KLArbreWindowController::changeLargeurTrait(double largeur)
{
    envoyerParametreCase(Requete::flottant(Requete::kLargeurTrait, largeur));
}

void KLArbreWindowController::changeCouleurTrait(const QColor &couleur)
{
    envoyerParametreCase(Requete::couleur(Requete::kCouleurTrait, couleur));
}

// --- Fan branches -------------------------------------------------------------------------------

void KLArbreWindowController::decaleBranche()
{
    // The tree calls back didDecaleBranche once the branch has moved.
    if (auto *eventail = dynamic_cast<KLArbreEventail *>(m_arbre.get()))
        eventail->decaleAscendanceForCase(nullptr);
}
