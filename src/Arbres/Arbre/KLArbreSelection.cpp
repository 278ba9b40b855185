#include "Arbres/Arbre/KLArbreSelection.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"

KLArbreSelection::~KLArbreSelection() = default;

void KLArbreSelection::goToCase(KLArbreCaseView *caseView)
{
    if (!m_arbre || !caseView)
        return;
    for (const auto &box : m_arbre->arrCasesIndi()) {
        if (box)
            box->setSelected(box.get() == caseView);
    }
    caseView->setSelected(true);
    if (m_arbre->centrageZoom())
        m_arbre->centrageZoom()->scale_CenterRectInVueArbreCoords(caseView->frame());
    caseView->setNeedsDisplay();
}

void KLArbreSelection::invalidate()
{
    m_arbre = nullptr;
}
