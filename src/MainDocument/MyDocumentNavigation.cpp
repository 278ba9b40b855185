#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"

KLIndiNavigation *MyDocument::navigation()
{
    if (!m_navigation)
        m_navigation = std::make_unique<KLIndiNavigation>(this);
    return m_navigation.get();
}
