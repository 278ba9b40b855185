// The centre-person navigation's side of the user-defined fields: the view
// of the centre person's fields and the sheet of the file's definitions.
#include "Application/KLAppControllerServices.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/KLIndiNavigation.h"

void KLIndiNavigation::setChampsUtilsView(KLChampsUtilsView *view)
{
    m_champsUtilsView = view;
    m_hauteurChampsUtils = 0;
}

void KLIndiNavigation::loadChampsUtilisateurs()
{
    KLChampsUtilsView *view = m_champsUtilsView;
    if (!view || !m_document)
        return;
    const bool wasEmpty = m_hauteurChampsUtils == 0;
    const QList<KLPrefsChampUtilisateur> champs = m_indiCentral
        ? KLRequeteAdresses(m_document).loadChampsUtilisateurTexte(true)
        : QList<KLPrefsChampUtilisateur>();
    // The definitions read above tell whether the person holds a value.
    m_hasChampUtilisateur = m_indiCentral && m_indiCentral->hasChampUtilisateur(champs);
    view->setHasChampUtilisateur(m_hasChampUtilisateur);
    showTabImageChamps();
    // The rows edit the centre person kept here, which every load replaces
    // and rebinds.
    m_hauteurChampsUtils = view->bindIndividu(m_indiCentral ? &*m_indiCentral : nullptr, champs);
    view->champsUtilsFrameChanged(m_hauteurChampsUtils);
    if (wasEmpty)
        view->scrollToOrigin();
}

void KLIndiNavigation::openPrefsChampsUtil()
{
    if (m_optionsChampsUtilController || !m_document)
        return;
    KLOptionsChampsUtilWindowMaker *maker = KLOptionsChampsUtilWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    m_optionsChampsUtilController = maker->make(*m_document, [this] { sheetOptionsChampsUtilDidEnd(); });
}

void KLIndiNavigation::sheetOptionsChampsUtilDidEnd()
{
    // What the sheet changed reaches the fields view through the notice of
    // changed definitions.
    if (std::unique_ptr<KLOptionsChampsUtilWindow> sheet = std::move(m_optionsChampsUtilController))
        sheet->close();
}
