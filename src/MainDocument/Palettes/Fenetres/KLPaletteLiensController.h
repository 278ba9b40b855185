#pragma once

#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLLiensTreeBuilder.h"
#include "MainDocument/Palettes/KLReloadMerger.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

class KLGestionPalettes;
class KLLiensNodeModel;
class KLOutlineView;
struct KLNotification;

// The links palette of a document's main window: the family circle of the
// centre person as an outline of eleven groups (see KLLiensTreeBuilder). It
// is rebuilt when the centre person or the family file changes, only while
// it can be seen, a burst of changes folded into one rebuild. A double-click
// goes to the person (or the link) of the row, selecting a person shows its
// summary and offers its navigation menu, and a person row can be dragged.
// The groups that are open are remembered by group, for every document.
class KLPaletteLiensController : public KLExpandablePaletteController
{
    Q_OBJECT
public:
    // The palette of the main window that the manager serves; null when the
    // manager has no document.
    static KLExpandablePaletteController *make(KLGestionPalettes *manager);

    KLPaletteLiensController(MyDocument *document, KLGestionPalettes *manager);
    ~KLPaletteLiensController() override;

    MyDocument *mainDocument() const { return m_document; }
    KLOutlineView *outline() const { return m_outline; }
    KLLiensNodeModel *model() const { return m_model; }
    const KLLiensTreeBuilder::Tree &tree() const { return m_tree; }
    const KLReloadMerger &merger() const { return m_merger; }

    // Rebuilds at once (the manager wants the content).
    void loadContenu() override;
    // Asks for a rebuild, merged with the others of the same burst.
    void loadContenuKeepingCriteres() override;
    void invalidate() override;

    // Builds the tree of the current centre person; nothing while the
    // palette cannot be seen.
    void loadLiens();
    // A change notice of a document: a rebuild unless the document's
    // updates are locked or it names another document.
    void databaseDidChange(const KLNotification &notification);
    // The double-click on a row (as the outline reports it).
    void doubleClicOutLineViewLiens(const QModelIndex &index);

signals:
    // A rebuild ended.
    void liensLoaded();

private:
    void scheduleLoad();
    void runScheduledLoad();
    void selectionDidChange();
    void rememberExpansion(const QModelIndex &index, bool expanded);

    QPointer<MyDocument> m_document;
    KLOutlineView *m_outline = nullptr;
    KLLiensNodeModel *m_model = nullptr;
    KLLiensTreeBuilder::Tree m_tree;
    KLReloadMerger m_merger;
    QPointer<QMenu> m_menu;
    bool m_restoringExpansion = false;
};
