// What the document does when its main window takes or loses the focus, or
// moves.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppController.h"
#include "MainDocument/KLCentrePersonNavigation.h"

#include <QTimer>

namespace
{

void refreshMainTabViews()
{
    if (KLAppController *controller = KLAppController::shared())
        controller->refreshDocumentsMainTabView();
}

} // namespace

void MyDocument::windowDidResignKey()
{
    refreshMainTabViews();
}

void MyDocument::windowDidMove()
{
    refreshMainTabViews();
}

void MyDocument::windowDidBecomeKey()
{
    refreshMainTabViews();
    // Dropped with the document when it goes first.
    QTimer::singleShot(400, this, &MyDocument::updateControls);
}

void MyDocument::updateControls()
{
    if (!m_connection)
        return;
    if (m_centrePersonNavigation)
        m_centrePersonNavigation->refreshSelectedUnion();
}
