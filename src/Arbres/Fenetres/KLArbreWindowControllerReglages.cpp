// The tree window's commands of the tree-wide settings: spacing, empty
// rows, fixed box width, the chart's frame and background, the boxes'
// shadow, the photo silhouettes and the centring of the chart; and those of
// the pages the chart is printed on.

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/KLArbreReglagesRequete.h"

using Reglage = KLArbreReglagesRequete::Reglage;

// Like the other setters here, it only pairs a setting with a value. The parameter's type picks
// the envoieReglage overload, so the declared type decides how the setting is sent.
void KLArbreWindowController::changeEspaceCases(double espace)
{
    envoieReglage(Reglage::EspaceCases, espace);
}

void KLArbreWindowController::changeEspaceGenerations(double espace)
{
    envoieReglage(Reglage::EspaceGenerations, espace);
}

void KLArbreWindowController::changeImprimerLignesVides(bool imprimer)
{
    envoieReglage(Reglage::ImprimerLignesVides, imprimer);
}

void KLArbreWindowController::changeHasCasesLargeurFixe(bool fixe)
{
    envoieReglage(Reglage::HasCasesLargeurFixe, fixe);
}

void KLArbreWindowController::changeLargeurFixe(double largeur)
{
    envoieReglage(Reglage::LargeurFixe, largeur);
}

void KLArbreWindowController::changeArbreHasCadre(bool cadre)
{
    envoieReglage(Reglage::ArbreHasCadre, cadre);
}

void KLArbreWindowController::changeArbreHasFond(bool fond)
{
    envoieReglage(Reglage::ArbreHasFond, fond);
}

void KLArbreWindowController::changeLargeurCadreArbre(double largeur)
{
    envoieReglage(Reglage::LargeurCadreArbre, largeur);
}

void KLArbreWindowController::changeHasShadow(bool ombre)
{
    envoieReglage(Reglage::HasShadow, ombre);
}

void KLArbreWindowController::changeShadowAngle(double angle)
{
    envoieReglage(Reglage::ShadowAngle, angle);
}

void KLArbreWindowController::changeShadowAspect(double largeur)
{
    envoieReglage(Reglage::ShadowAspect, largeur);
}

void KLArbreWindowController::changeShadowOpacity(double opacite)
{
    envoieReglage(Reglage::ShadowOpacity, opacite);
}

void KLArbreWindowController::changeHasSilhouette(bool silhouette)
{
    envoieReglage(Reglage::HasSilhouette, silhouette);
}

void KLArbreWindowController::centrerArbre(bool centrer)
{
    envoieReglage(Reglage::CentrerArbre, centrer);
}

void KLArbreWindowController::afficherPages(bool afficher)
{
    envoieReglage(Reglage::AfficherPages, afficher);
}

// Converts a control's index into a yes or no, with 0 as the yes: changeAfficherPages(0) shows the
// pages, while 1 or any other value hides them.
void KLArbreWindowController::changeAfficherPages(int etat)
{
    afficherPages(etat == 0);
}

void KLArbreWindowController::changeImpressionAvecRecouvrement(bool recouvrement)
{
    envoieReglage(Reglage::ImpressionAvecRecouvrement, recouvrement);
}

// An int matches the integer overload exactly. A wider or unsigned type would convert equally well
// to double, bool or int and make the call ambiguous.
void KLArbreWindowController::changeNombrePagesLargeur(int pages)
{
    envoieReglage(Reglage::NombrePagesLargeur, pages);
}

void KLArbreWindowController::changeNombrePagesHauteur(int pages)
{
    envoieReglage(Reglage::NombrePagesHauteur, pages);
}

void KLArbreWindowController::changeFacteurImpression(double facteur)
{
    envoieReglage(Reglage::FacteurImpression, facteur);
}

// Sends the setting to the tree, then lets apresReglage decide about the preview. Without a tree
// it stops before both, unlike envoyerParametreCase, which redraws the preview in any case.
void KLArbreWindowController::envoieReglage(Reglage reglage, double valeur)
{
    if (!m_arbre)
        return;
    m_arbre->changeParametreArbre(KLArbreReglagesRequete::requete(reglage, valeur));
    apresReglage(reglage);
}

// The bool overload is separate so that a switch reaches the request as a bool and not as 0 or 1.
// The three bodies must stay in step.
void KLArbreWindowController::envoieReglage(Reglage reglage, bool valeur)
{
    if (!m_arbre)
        return;
    m_arbre->changeParametreArbre(KLArbreReglagesRequete::requete(reglage, valeur));
    apresReglage(reglage);
}

void KLArbreWindowController::envoieReglage(Reglage reglage, int valeur)
{
    if (!m_arbre)
        return;
    m_arbre->changeParametreArbre(KLArbreReglagesRequete::requete(reglage, valeur));
    apresReglage(reglage);
}

// Must follow the change to the tree, or the preview would be drawn with the old setting. Whether
// to redraw is read from the setting's own description, so a new setting declares it there and
// needs no case here.
void KLArbreWindowController::apresReglage(Reglage reglage)
{
    if (KLArbreReglagesRequete::description(reglage).rafraichitVignette)
        paletteVignetteRefresh();
}
