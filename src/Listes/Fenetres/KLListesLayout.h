#pragma once

class KLWindow;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;
class QTreeView;
class QVBoxLayout;
class QWidget;

// The layout "Listes" of a list window: the filter area (a left and a right
// column of panes, stacked from the top), the results table (a flat tree
// with uniform row heights) or, in its place, the text shown when there is
// no row, the toolbar, and the list and presets menus.
struct KLListesLayout {
    QWidget *vuePrincipaleFiltres = nullptr;
    QWidget *vueGaucheFiltres = nullptr;
    QWidget *vueDroiteFiltres = nullptr;
    QVBoxLayout *colonneGauche = nullptr;
    QVBoxLayout *colonneDroite = nullptr;
    QStackedWidget *resultats = nullptr;
    QTreeView *tableViewResultats = nullptr;
    QLabel *txtNoResultat = nullptr;

    QToolBar *toolbar = nullptr;
    QAction *tbOptions = nullptr;
    QAction *tbMiseEnForme = nullptr;
    QAction *tbColonnes = nullptr;
    QAction *tbPrint = nullptr;
    QAction *tbExport = nullptr;
    // The presets pop-up, at the toolbar's right.
    QComboBox *popupChoixTypeListe = nullptr;

    QMenu *menuItemListe = nullptr;
    QAction *menuOptions = nullptr;
    QAction *menuOptionPresentation = nullptr;
    QAction *menuRubriques = nullptr;
    QAction *menuItemPrint = nullptr;
    QAction *menuItemExport = nullptr;
    QMenu *menuItemModele = nullptr;
    QAction *menuItemSave = nullptr;
    QAction *menuItemSaveAs = nullptr;
    QAction *menuItemDelete = nullptr;

    // Builds the layout in the window (its central widget and toolbar); the
    // two menus are made without a menu bar, for the window to place.
    static KLListesLayout Listes(KLWindow *window);
};
