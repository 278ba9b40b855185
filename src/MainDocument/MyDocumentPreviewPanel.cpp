// The shared preview panel, lent to the view that last asked for a preview.
#include "MainDocument/MyDocument.h"

#include "MainDocument/KLPreviewPanel.h"

void MyDocument::forgetQuickLookClient(KLPreviewPanelClient *client)
{
    if (!client)
        return;
    if (m_currentQuickLookClient == client)
        m_currentQuickLookClient = nullptr;
    if (m_previewPanelLentTo == client && m_previewPanel)
        endPreviewPanelControl(m_previewPanel);
}

bool MyDocument::acceptsPreviewPanelControl(KLPreviewPanel *panel)
{
    if (!panel || !m_currentQuickLookClient)
        return false;
    panel->setMinimumPanelSize(previewPanelMinimumSize());
    return true;
}

void MyDocument::beginPreviewPanelControl(KLPreviewPanel *panel)
{
    if (!panel || !m_currentQuickLookClient)
        return;
    // A panel still lent to an earlier client is taken back from it first.
    if (m_previewPanelLentTo && m_previewPanelLentTo != m_currentQuickLookClient)
        m_previewPanelLentTo->setPreviewPanel(nullptr);
    m_previewPanel = panel;
    m_previewPanelLentTo = m_currentQuickLookClient;
    m_previewPanelLentTo->setPreviewPanel(panel);
    panel->setDataSource(m_previewPanelLentTo);
}

void MyDocument::endPreviewPanelControl(KLPreviewPanel *panel)
{
    if (!panel || panel != m_previewPanel)
        return;
    if (m_previewPanelLentTo)
        m_previewPanelLentTo->setPreviewPanel(nullptr);
    if (panel->dataSource() == m_previewPanelLentTo)
        panel->setDataSource(nullptr);
    m_previewPanelLentTo = nullptr;
    m_previewPanel = nullptr;
}
