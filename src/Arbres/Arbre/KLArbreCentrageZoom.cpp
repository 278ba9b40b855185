#include "Arbres/Arbre/KLArbreCentrageZoom.h"

#include "Arbres/Arbre/KLArbreCanvasHost.h"

KLArbreCentrageZoom::KLArbreCentrageZoom(KLArbre *arbre)
    : m_arbre(arbre)
{
}

KLArbreCentrageZoom::~KLArbreCentrageZoom() = default;

void KLArbreCentrageZoom::scaleReload()
{
    if (m_vueArbre)
        m_vueArbre->setWorkingAreaScale(m_scale);
}

void KLArbreCentrageZoom::invalidate()
{
    m_arbre = nullptr;
    m_vueArbre = nullptr;
}
