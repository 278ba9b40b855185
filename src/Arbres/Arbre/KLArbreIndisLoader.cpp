#include "Arbres/Arbre/KLArbreIndisLoader.h"

KLArbreIndisLoader::~KLArbreIndisLoader() = default;

void KLArbreIndisLoader::invalidate()
{
    m_arbre = nullptr;
}
