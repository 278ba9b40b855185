#include "Listes/Fenetres/KLListesLayout.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Categories/KLStringCat.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QWidget *colonne(QWidget *parent, QVBoxLayout *&layout, const char *name)
{
    auto *vue = new QWidget(parent);
    vue->setObjectName(QLatin1String(name));
    layout = new QVBoxLayout(vue);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addStretch(1);
    return vue;
}

} // namespace

KLListesLayout KLListesLayout::Listes(KLWindow *window)
{
    KLListesLayout l;
    window->setObjectName(QStringLiteral("Listes"));
    auto *central = new QWidget(window);
    auto *vbox = new QVBoxLayout(central);
    vbox->setContentsMargins(8, 8, 8, 8);
    vbox->setSpacing(8);

    l.vuePrincipaleFiltres = new QWidget(central);
    l.vuePrincipaleFiltres->setObjectName(QStringLiteral("vuePrincipaleFiltres"));
    auto *filtres = new QHBoxLayout(l.vuePrincipaleFiltres);
    filtres->setContentsMargins(0, 0, 0, 0);
    filtres->setSpacing(12);
    l.vueGaucheFiltres = colonne(l.vuePrincipaleFiltres, l.colonneGauche, "vueGaucheFiltres");
    l.vueDroiteFiltres = colonne(l.vuePrincipaleFiltres, l.colonneDroite, "vueDroiteFiltres");
    filtres->addWidget(l.vueGaucheFiltres, 1);
    filtres->addWidget(l.vueDroiteFiltres, 1);
    vbox->addWidget(l.vuePrincipaleFiltres);

    l.resultats = new QStackedWidget(central);
    l.tableViewResultats = new QTreeView(l.resultats);
    l.tableViewResultats->setObjectName(QStringLiteral("tableViewResultats"));
    l.tableViewResultats->setUniformRowHeights(true);
    l.tableViewResultats->setRootIsDecorated(false);
    l.tableViewResultats->setItemsExpandable(false);
    l.tableViewResultats->setAllColumnsShowFocus(true);
    l.tableViewResultats->setAlternatingRowColors(true);
    l.tableViewResultats->setSelectionMode(QAbstractItemView::SingleSelection);
    l.tableViewResultats->setSelectionBehavior(QAbstractItemView::SelectRows);
    l.tableViewResultats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l.tableViewResultats->setTextElideMode(Qt::ElideRight);
    l.tableViewResultats->header()->setStretchLastSection(false);
    l.tableViewResultats->header()->setSectionsMovable(true);
    l.txtNoResultat = new QLabel(loc("KLLOC_LISTES_NO_RESULTAT"), l.resultats);
    l.txtNoResultat->setObjectName(QStringLiteral("txtNoResultat"));
    l.txtNoResultat->setAlignment(Qt::AlignCenter);
    l.txtNoResultat->setWordWrap(true);
    l.resultats->addWidget(l.tableViewResultats);
    l.resultats->addWidget(l.txtNoResultat);
    vbox->addWidget(l.resultats, 1);
    window->setCentralWidget(central);

    l.toolbar = new QToolBar(window);
    l.toolbar->setObjectName(QStringLiteral("toolbarListes"));
    l.toolbar->setMovable(false);
    l.toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    l.tbOptions = l.toolbar->addAction(loc("KLLOC_LISTES_TB_OPTIONS"));
    l.tbMiseEnForme = l.toolbar->addAction(loc("KLLOC_LISTES_TB_MISE_EN_FORME"));
    l.tbColonnes = l.toolbar->addAction(loc("KLLOC_LISTES_TB_COLONNES"));
    l.toolbar->addSeparator();
    l.tbPrint = l.toolbar->addAction(loc("KLLOC_LISTES_TB_PRINT"));
    l.tbExport = l.toolbar->addAction(loc("KLLOC_LISTES_TB_EXPORT"));
    auto *ressort = new QWidget(l.toolbar);
    ressort->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    l.toolbar->addWidget(ressort);
    l.popupChoixTypeListe = new QComboBox(l.toolbar);
    l.popupChoixTypeListe->setObjectName(QStringLiteral("popupChoixTypeListe"));
    l.popupChoixTypeListe->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    l.popupChoixTypeListe->setMinimumContentsLength(18);
    l.toolbar->addWidget(l.popupChoixTypeListe);
    window->addToolBar(Qt::TopToolBarArea, l.toolbar);

    l.menuItemListe = new QMenu(loc("KLLOC_LISTES_MENU_LISTE"), window);
    l.menuItemListe->setObjectName(QStringLiteral("menuItemListe"));
    l.menuOptions = l.menuItemListe->addAction(loc("KLLOC_LISTES_MENU_OPTIONS"));
    l.menuOptionPresentation = l.menuItemListe->addAction(loc("KLLOC_LISTES_MENU_MISE_EN_FORME"));
    l.menuRubriques = l.menuItemListe->addAction(loc("KLLOC_LISTES_MENU_COLONNES"));
    l.menuItemListe->addSeparator();
    l.menuItemPrint = l.menuItemListe->addAction(loc("KLLOC_LISTES_MENU_PRINT"));
    l.menuItemExport = l.menuItemListe->addAction(loc("KLLOC_LISTES_MENU_EXPORT"));

    l.menuItemModele = new QMenu(loc("KLLOC_LISTES_MENU_MODELES"), window);
    l.menuItemModele->setObjectName(QStringLiteral("menuItemModele"));
    l.menuItemSave = l.menuItemModele->addAction(loc("KLLOC_LISTES_MENU_SAVE"));
    l.menuItemSaveAs = l.menuItemModele->addAction(loc("KLLOC_LISTES_MENU_SAVE_AS"));
    l.menuItemModele->addSeparator();
    l.menuItemDelete = l.menuItemModele->addAction(loc("KLLOC_LISTES_MENU_DELETE"));
    return l;
}
