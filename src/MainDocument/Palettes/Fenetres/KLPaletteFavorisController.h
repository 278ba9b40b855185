#pragma once

#include "MainDocument/Palettes/KLPaletteFavorisListe.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

class KLGestionPalettes;
class KLPaletteFavorisModel;
class KLTableView;
class MyDocument;
class QToolButton;
struct KLNotification;

// The favourites palette of a document's main window ("KLLOC_PALETTE_FAVORIS",
// layout "PaletteFavoris"): persons kept at hand and separators that group
// them. The add button puts the centre person after the selected row, the
// separator button adds a separator and opens its label for editing, the
// remove button takes the selected row away; rows move by dragging inside
// the list, persons dragged from the document's other views are dropped in,
// and rows drag out to them as persons. A click shows the person's summary,
// a double click makes the person the centre person (or renames a
// separator), a right click opens the person's navigation menu. Every change
// is written at once, with its undo, and the list read back.
class KLPaletteFavorisController : public KLExpandablePaletteController, public KLTableViewDelegate
{
    Q_OBJECT
public:
    // The palette of the manager's document; null when the manager has none.
    static KLPaletteFavorisController *make(KLGestionPalettes *manager);
    KLPaletteFavorisController(MyDocument *document, KLGestionPalettes *manager);
    ~KLPaletteFavorisController() override;

    MyDocument *mainDocument() const { return m_document; }
    const KLPaletteFavorisListe &liste() const { return m_liste; }
    KLPaletteFavorisModel *model() const { return m_model; }
    KLTableView *tableViewFavoris() const { return m_table; }
    QToolButton *btnAddFavori() const { return m_btnAdd; }
    QToolButton *btnRemoveFavori() const { return m_btnRemove; }
    QToolButton *btnAddSeparateur() const { return m_btnSeparateur; }
    // The selected row; -1 when none.
    int selectedRow() const;
    // The editor of the selected separator's label while it is edited.
    QWidget *labelEditor() const;

    // --- Commands --------------------------------------------------------------------
    void addFavori();
    void addSeparateur();
    // Ends an edit in progress first, and removes 0.2 s later.
    void removeFavori();
    void doubleClicInTableView();

    // --- Palette ---------------------------------------------------------------------
    // Reads the list again, only while the palette shows.
    void loadContenu() override;
    void loadContenuKeepingCriteres() override;
    void invalidate() override;

    // --- Table -----------------------------------------------------------------------
    void didClickInTableView(KLTableView *table, KLCellPosition cell) override;
    std::optional<QMenu *> tableViewMenuForRow(KLTableView *table, int row) override;
    bool tableViewShouldEditColumn(KLTableView *table, int column, int row) override;

private:
    void enableControls();
    void databaseChanged(const KLNotification &notification);
    void selectionDidChange();
    void showResumeOfSelection();
    void selectRow(int row);
    void editSelectedLabel();
    void afterChange(const std::optional<int> &row);
    // The table lets go of the model and of this palette.
    void releaseTable();

    MyDocument *m_document = nullptr;
    KLPaletteFavorisListe m_liste;
    KLPaletteFavorisModel *m_model = nullptr;
    QPointer<QWidget> m_content;
    QPointer<KLTableView> m_table;
    QToolButton *m_btnAdd = nullptr;
    QToolButton *m_btnRemove = nullptr;
    QToolButton *m_btnSeparateur = nullptr;
    QPointer<QMenu> m_menu;
};
