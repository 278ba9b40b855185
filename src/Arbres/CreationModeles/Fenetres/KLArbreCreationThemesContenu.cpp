// The classic designer's box-content sheet: the box-content designer run
// over the window, and what the window does with the models it saved.

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesController.h"
#include "Arbres/CreationModeles/KLArbreCreationContenu.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>

namespace Contenu = KLArbreCreationContenu;

namespace
{

QString nomDeLEntree(const QComboBox *pop)
{
    return pop->currentIndex() >= 0 ? pop->currentData(Qt::UserRole).toString() : QString();
}

// The pop-up's entries as a menu: separators, and items with their
// represented objects.
KLMenuDescription menuDuPopUp(const QComboBox *pop)
{
    KLMenuDescription menu;
    for (int i = 0; i < pop->count(); ++i) {
        if (pop->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
            menu << KLMenuItemDescription::separator();
            continue;
        }
        KLMenuItemDescription item;
        item.title = pop->itemText(i);
        item.representedObject = pop->itemData(i, Qt::UserRole).toString();
        menu << item;
    }
    return menu;
}

// The entry of that model name among the pop-up's entries of the kind
// (the ascendance ones before the descendance heading), else anywhere.
int entreeDuType(const QComboBox *pop, const QString &nom, int type, qint64 bascule)
{
    const int debut = type == 17 ? int(bascule) : 0;
    const int fin = type == 17 ? pop->count() : int(std::min<qint64>(bascule, pop->count()));
    for (int i = debut; i < fin; ++i)
        if (pop->itemData(i, Qt::UserRole).toString() == nom)
            return i;
    return pop->findData(nom, Qt::UserRole);
}

} // namespace

KLArbreCreationThemesController::~KLArbreCreationThemesController() = default;

void KLArbreCreationThemesController::showSheetCreationContenu()
{
    m_contenuController = std::make_unique<KLArbreCreationContenuController>();
    m_contenuController->setArbre(m_arbre.get());
    m_contenuController->setCurrentTheme(m_currentTheme);
    const QPointer<KLArbreCreationThemesController> moi(this);
    m_contenuController->beginSheet(window(), [moi](int code) {
        if (moi)
            moi->sheetCreationContenuDidEnd(code);
    });
}

void KLArbreCreationThemesController::sheetCreationContenuDidEnd(int returnCode)
{
    if (returnCode <= 0) {
        if (m_vueArbre)
            m_vueArbre->setFocus();
        return;
    }
    KLAlertRequest question;
    question.style = KLAlertRequest::Style::Informational;
    question.messageText = loc("KLLOC_CREATION_CONTENU_ENREGISTRER_THEME");
    question.informativeText = loc("KLLOC_CREATION_CONTENU_ENREGISTRER_THEME_INFO");
    question.defaultButton = loc("KLLOC_OUI_CAP");
    question.alternateButton = loc("KLLOC_NON_CAP");
    const QPointer<KLArbreCreationThemesController> moi(this);
    KLAlertService::open(question, [moi](KLAlertButton bouton) {
        if (moi && bouton == KLAlertButton::Default)
            moi->reprendreContenus();
    });
}

void KLArbreCreationThemesController::reprendreContenus()
{
    QComboBox *popHomme = m_texteHomme.popContenu;
    QComboBox *popFemme = m_texteFemme.popContenu;
    const Contenu::NomsContenus avant { nomDeLEntree(popHomme), nomDeLEntree(popFemme) };
    loadListeContenus();
    const Contenu::NomsContenus apres { nomDeLEntree(popHomme), nomDeLEntree(popFemme) };
    const Contenu::NomsContenus noms = Contenu::nomsApresRemplissage(avant, apres, popHomme->count() > 0);

    // Each side's content model, read by its name for the sample tree's
    // kind, goes into the theme's model of that side.
    const int type = m_infosArbre.typeArbre();
    for (const bool hommes : { true, false }) {
        const QString &nom = hommes ? noms.hommes : noms.femmes;
        if (nom.isEmpty())
            continue;
        QComboBox *pop = hommes ? popHomme : popFemme;
        if (const int i = entreeDuType(pop, nom, type, m_basculeContenu); i >= 0) {
            const QSignalBlocker bloque(pop);
            pop->setCurrentIndex(i);
        }
        const std::shared_ptr<KLArbreCaseContenu> modele = KLArbreCaseContenu::caseContenuWithName(nom, type);
        const std::shared_ptr<KLArbreCaseContenu> cible = !m_currentTheme ? nullptr
            : hommes                                                      ? m_currentTheme->contenuHomme()
                                                                          : m_currentTheme->contenuFemme();
        if (modele && cible) {
            cible->changeContenusFrameFromContenuCase(modele.get());
            // The theme names the model it now uses, as a choice in the
            // content pop-up does, so that loading it shows that model.
            if (hommes)
                m_currentTheme->setNomContenuHomme(nom);
            else
                m_currentTheme->setNomContenuFemme(nom);
        }
        // The model read and its person list hold each other: cut loose once copied.
        if (modele)
            modele->invalidate();
    }
    if (!m_currentTheme)
        return;

    // The theme written again, without asking, under its entry's title.
    const KLResult<QString> ecrit = m_currentTheme->archiveTheme(m_popThemes->currentText(), false);
    if (!ecrit) {
        alerteEcritureTheme(ecrit.error());
        return;
    }
    const std::optional<QString> nom = Contenu::nomEcrit(ecrit);
    if (!nom)
        return;
    loadListeThemes();
    if (const int i = entreeThemeUtilisateur(*nom, m_currentTheme->typeArbre()); i >= 0) {
        const QSignalBlocker bloque(m_popThemes);
        m_popThemes->setCurrentIndex(i);
    }
    // The theme of the entry, and the sample tree built again with it.
    loadArbre();
    if (m_vueArbre)
        m_vueArbre->setFocus();
}

int KLArbreCreationThemesController::entreeThemeUtilisateur(const QString &nom, int type) const
{
    const KLMenuDescription menu = menuDuPopUp(m_popThemes);
    const bool descendance = type == KLArbre::kTypeDescendanceGroupe;
    return Contenu::indexEntreeUtilisateur(
        menu, nom, descendance ? m_basculeTheme : 0, descendance ? menu.size() : m_basculeTheme);
}
