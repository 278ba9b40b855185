#pragma once

#include "Application/Fenetres/KLWindowController.h"

#include <functional>
#include <memory>

class KLAppController;
class KLOptionsAffichageModel;
class QLabel;
class QPushButton;
class QTableView;

// The display-options sheet of an entry owner (quick entry 0, grouped entry
// 1, person entry 2): a title over a one-column table of check boxes grouped
// under section titles (KLOptionsAffichageModel) and a close button. Every
// click is stored at once and announced to the owner; closing stores
// nothing more. The sheet is fake-modal over its owner's window: at the
// second level when that window is itself fake-modal (the quick-entry
// window), at the first level otherwise.
class KLOptionsAffichageWinController : public KLWindowController
{
    Q_OBJECT
public:
    // The layout "OptionsAffichage", in points (one pixel a point).
    static constexpr int kLayoutWidth = 320;
    static constexpr int kLayoutHeight = 300;
    // The fixed height of a row of the table.
    static constexpr int kRowHeight = 20;

    // The sheet of the owner code, built with its rows, not shown.
    KLOptionsAffichageWinController(KLAppController &appController, int type, QObject *parent = nullptr);
    ~KLOptionsAffichageWinController() override;

    // Opens the owner's sheet over its window; the sheet is deleted once
    // closed, after `done` has run. The caller stores the personal mode
    // first (see KLAppController::customiseOptionsAffichageForOwner). While
    // an entry is up, only the entry dialog itself (with no dialog over it)
    // takes a sheet: otherwise the entry-in-progress alert shows, nothing
    // opens (null) and `done` never runs.
    static KLOptionsAffichageWinController *open(
        KLAppController &appController, int type, QWidget *ownerWindow, std::function<void()> done = {});

    // Shows the sheet at the top of the owner's window, centred on it, and
    // opens its fake-modal level; `done` runs when the sheet has closed.
    void beginSheetOnWindow(QWidget *ownerWindow, std::function<void()> done = {});
    // The close button: ends the sheet and closes its window.
    void closeSheetOptions();

    int type() const { return m_type; }
    KLOptionsAffichageModel *model() const { return m_model.get(); }
    QLabel *labelTitre() const { return m_labelTitre; }
    QTableView *tableViewOptionsAffichage() const { return m_table; }
    QPushButton *closeButton() const { return m_closeButton; }

protected:
    void invalidate() override;

private:
    void buildOptionsAffichage();
    // Sizes and titles the sheet and loads its rows.
    void windowDidLoad();

    KLAppController &m_appController;
    int m_type;
    std::unique_ptr<KLOptionsAffichageModel> m_model;
    QLabel *m_labelTitre = nullptr;
    QTableView *m_table = nullptr;
    QPushButton *m_closeButton = nullptr;
    std::function<void()> m_done;
};
