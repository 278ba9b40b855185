// What records ask of the document's window, through the handlers that the
// window installs.
#include "MainDocument/MyDocument.h"

void MyDocument::endEditingInWindow()
{
    if (m_endEditingInWindow)
        m_endEditingInWindow();
}

void MyDocument::controlerLaCoherence()
{
    if (saisieFlashEnCours())
        return;
    if (m_consistencyCheckOpener)
        m_consistencyCheckOpener();
}
