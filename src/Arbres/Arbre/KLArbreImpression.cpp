#include "Arbres/Arbre/KLArbreImpression.h"

KLArbreImpression::KLArbreImpression(KLArbre *arbre)
    : m_arbre(arbre)
{
}

KLArbreImpression::~KLArbreImpression() = default;

void KLArbreImpression::calculeNombreDePagesNecessaire() { }

void KLArbreImpression::invalidate()
{
    m_arbre = nullptr;
    m_vueArbre = nullptr;
}
