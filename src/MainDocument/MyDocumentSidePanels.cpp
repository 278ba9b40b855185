// The side panels of the document's main window, as the document's
// commands reach them.
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"

// Does nothing while the document has no window, as do the other commands here that return no
// value.
void MyDocument::showHideLeftPanel()
{
    if (m_window)
        m_window->showHideLeftPanel();
}

void MyDocument::showHideRightPanel()
{
    if (m_window)
        m_window->showHideRightPanel();
}

// False also when there is no window, so a false answer alone does not prove that the panel is on
// screen.
bool MyDocument::leftPanelCollapsed() const
{
    return m_window && m_window->leftPanelCollapsed();
}

bool MyDocument::rightPanelCollapsed() const
{
    return m_window && m_window->rightPanelCollapsed();
}

void MyDocument::reloadPalettes()
{
    if (m_window)
        m_window->reloadPalettes();
}

bool MyDocument::showPaletteWithName(const QString &name, qint64 bloc)
{
    return m_window && m_window->showPaletteWithName(name, bloc);
}

// Without a window the answer is 0, which leaves the block no width to take.
float MyDocument::maxWidthForMultiPalette(KLMultiPalettesController *block) const
{
    return m_window ? m_window->maxWidthForMultiPalette(block) : 0.0F;
}

void MyDocument::didAddColonnesInMultiPalette(KLMultiPalettesController *block)
{
    if (m_window)
        m_window->didAddColonnesInMultiPalette(block);
}
