#pragma once

#include "MainDocument/KLMainTabsContracts.h"
#include "MainDocument/KLOptionsSaisieIndiHost.h"

#include <QPointer>

#include <memory>
#include <vector>

struct KLDocumentSubsystems;
class KLMediaViewerInterface;
class MyDocument;
class QWidget;

// Joins the parts of a main window that were made apart: the tabs' view of
// the media strips, grouped entry, dynamic tree and person entry is given
// the controllers the window made for them, and the display options of the
// person entry reach the tab's layout and event panel.
class MyDocumentWindowParts : public KLOptionsSaisieIndiHost
{
public:
    MyDocumentWindowParts(MyDocument &document, QWidget *window);
    ~MyDocumentWindowParts() override;

    // The parts as the document's tab switching sees them.
    KLMainTabsParts mainTabsParts();
    // The completion lists of the person-entry fields (not owned).
    void setCompletion(KLMainTabCompletion *completion) { m_completion = completion; }

    // --- KLOptionsSaisieIndiHost ------------------------------------------------------
    void changeButeesDynamiquesSplitIndi(bool install) override;
    void resizeSplitSaisieIndi() override;
    void positionneSaisieIndiDebutWithAnimation(bool animate) override;
    void positionneEventPanelWithAnimation(bool animate) override;
    bool eventPanelHasRubriquesMasquees(const QVariantMap &shownRubriques) override;
    QObject *sheetOwnerWindow() override;

private:
    KLMainTabMediaStrip *strip(KLMediaViewerInterface *viewer);

    MyDocument &m_document;
    QPointer<QWidget> m_window;
    std::vector<std::unique_ptr<KLMainTabMediaStrip>> m_strips;
    std::unique_ptr<KLMainTabGroupedEntry> m_groupedEntry;
    std::unique_ptr<KLMainTabDynamicTree> m_dynamicTree;
    std::unique_ptr<KLMainTabPersonEntry> m_personEntry;
    KLMainTabCompletion *m_completion = nullptr;
};
