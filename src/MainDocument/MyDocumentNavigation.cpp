#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"

KLIndiNavigation *MyDocument::navigation()
{
    if (!m_navigation) {
        m_navigation = std::make_unique<KLIndiNavigation>(this);
        // The undo handlers and the root-person commands move this centre
        // person from now on.
        setCentrePersonNavigation(m_navigation.get());
    }
    return m_navigation.get();
}
