#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"

namespace
{

// The main window as the navigation sees it: a change of centre person
// first ends the edit in progress, a navigation to a union, an event, a
// role or a link brings its tab forward and selects its event, and the
// history keeps the tab shown.
class MyDocumentNavigationWindow : public KLIndiNavigationWindow
{
public:
    explicit MyDocumentNavigationWindow(MyDocument &document)
        : m_document(document)
    {
    }
    bool cancelLeave() override { return m_document.cancelLeave(); }
    int selectedMainTab() const override { return m_document.selectedMainTabIndex(); }
    void navigateToMainTabItem(int index) override { m_document.navigateToMainTabItem(index); }
    void selectEventInPanel(qint64 eventID, qint64 temoinID) override
    {
        KLSaisieEventInterface *panel = m_document.subsystems().saisieIndiEventCtrl.get();
        if (!panel)
            return;
        if (temoinID > 0)
            panel->EventByIDWithTemoinByID(eventID, temoinID);
        else
            panel->EventByID(eventID);
    }

private:
    MyDocument &m_document;
};

} // namespace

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

void MyDocument::linkNavigationToWindow(bool linked)
{
    if (linked && !m_navigationWindow)
        m_navigationWindow = std::make_unique<MyDocumentNavigationWindow>(*this);
    navigation()->setWindow(linked ? m_navigationWindow.get() : nullptr);
    if (!linked)
        m_navigationWindow.reset();
}
