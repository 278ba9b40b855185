#include "Arbres/Arbre/KLArbreSelection.h"

KLArbreSelection::~KLArbreSelection() = default;

void KLArbreSelection::invalidate()
{
    m_arbre = nullptr;
}
