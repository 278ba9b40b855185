// The list window's column chooser and its print and export commands.

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppControllerServices.h"
#include "Listes/Fenetres/KLListeTableViewColonnes.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/Fenetres/KLListesModel.h"
#include "Listes/Fenetres/KLOptionsImpressionListeWindowContract.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTreeView>

// Fills menus with the column types of the list, applies a chosen type to the results table, and
// opens the print or export options. The menu entries come from m_liste, while their ticks are
// read from the table itself, so a menu shows the state at the moment it was filled. Choosing an
// entry leads to didChooseTypeColonne, which changes the table, marks the settings modified and
// takes the rows again.
void KLListesController::addSubMenuForTableHeaderViewToMenu(QMenu *menu)
{
    if (!menu || !m_liste)
        return;
    QTreeView *view = m_l.tableViewResultats;
    for (const KLListeColonneMenu &entree : m_liste->listeColonneToShow()) {
        switch (entree.sorte) {
        case KLListeColonneMenu::Sorte::Titre:
            menu->addAction(entree.titre)->setEnabled(false);
            break;
        case KLListeColonneMenu::Sorte::Espace:
            menu->addAction(QStringLiteral("-----"))->setEnabled(false);
            break;
        case KLListeColonneMenu::Sorte::Colonne: {
            // The lambda outlives this loop, so it captures a copy of the type and not the entry.
            const qint64 type = entree.typeColonne;
            QAction *item = menu->addAction(m_liste->intituleForTypeColonne(entree.typeColonne));
            item->setCheckable(true);
            item->setChecked(KLListeTableViewColonnes::estColonneAffichee(view, type));
            item->setData(type);
            connect(item, &QAction::triggered, this, [this, type] { didChooseTypeColonne(type); });
            break;
        }
        case KLListeColonneMenu::Sorte::Separateur:
            menu->addSeparator();
            break;
        }
    }
    // Headings and spacers in the dark grey of disabled menu items.
    KLDescribedMenu::greyDisabledItems(menu);
}

QMenu *KLListesController::menuForTableHeaderView()
{
    auto *menu = new QMenu(window());
    menu->setObjectName(QStringLiteral("menuColonnesEntete"));
    // The menu deletes itself when closed, so a caller must not keep the pointer after that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addSubMenuForTableHeaderViewToMenu(menu);
    return menu;
}

void KLListesController::didChooseTypeColonne(qint64 typeColonne)
{
    // The selection and the column catalogue are both read from the list, so nothing is done once
    // it is gone or freed.
    if (!m_liste || m_liste->isFreeDone())
        return;
    // Before the columns change, which may leave no row wholly selected.
    const KLListesEtat::Entree selectionnee = entreeSelectionnee();
    KLListeTableViewColonnes::didChooseTypeColonne(
        m_l.tableViewResultats, typeColonne, KLListeTableViewColonnes::catalogueForListe(*m_liste));
    // Even the refused removal of the last column counts as a change.
    m_modif = true;
    // The entry saved above is passed in, because the default would read the selection after the
    // columns have changed.
    afficherResultats(selectionnee);
}

void KLListesController::showOptionsImpression(bool imprimer)
{
    KLOptionsImpressionListeWindowMaker *maker = KLOptionsImpressionListeWindowMaker::current();
    if (!maker || !m_document || !m_liste) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    using Mode = KLOptionsImpressionListeWindowMaker::Mode;
    // The options receive the columns as the table shows them now, and the name with its root
    // person. For example, imprimer false gives Mode::Exporter.
    std::unique_ptr<KLOptionsImpressionListeWindow> options = maker->make(*m_document, *m_liste, *m_prefs,
        nomListe(true), KLListeTableViewColonnes::getArrayColonnesForTableView(m_l.tableViewResultats),
        imprimer ? Mode::Imprimer : Mode::Exporter);
    if (!options)
        return;
    // The controller keeps the window alive, and its hold on an earlier options window ends here.
    m_optionsImpression = std::move(options);
    m_optionsImpression->show();
}
