#include "Arbres/Cases/KLArbreCaseApparence.h"

#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"

void KLArbreCaseApparence::removeCache()
{
    m_cadreVectoriel.reset();
    m_imageFond.reset();
}
