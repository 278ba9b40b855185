// What the centre-person controller shows in the family-core widgets.
#include "MainDocument/KLIndiNavigation.h"

void KLIndiNavigation::setNoyauView(KLNoyauView *view)
{
    m_noyauView = view;
}
