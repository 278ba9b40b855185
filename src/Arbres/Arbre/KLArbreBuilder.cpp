#include "Arbres/Arbre/KLArbreBuilder.h"

KLArbreBuilder::KLArbreBuilder(KLArbre *arbre)
    : m_arbre(arbre)
{
}

KLArbreBuilder::~KLArbreBuilder() = default;

void KLArbreBuilder::creationCasesTraitsAscendance(bool) { }

void KLArbreBuilder::creationCasesTraitsDescendance(bool) { }

void KLArbreBuilder::invalidate()
{
    m_arbre = nullptr;
}
