// The list window's presets: its pop-up and menu, and loading, saving,
// saving under a new name and deleting a preset.

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/Fenetres/KLListeTableViewColonnes.h"
#include "Listes/Fenetres/KLListesController.h"
#include "Listes/Fenetres/KLListesPresetsEtat.h"
#include "Listes/Fenetres/KLNomListeDialog.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Listes/KLListePresets.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Both roles are filled by loadPopUpListe and read back when the user picks an entry, so the two
// places have to agree on what each role holds.
constexpr int kRoleTag = Qt::UserRole;
constexpr int kRoleUrl = Qt::UserRole + 1;

// A menu refilled with the column chooser's items each time it opens.
QMenu *menuColonnes(KLListesController *controller, QWidget *parent, const char *name)
{
    // The parent owns the menu. Its contents are built on aboutToShow, so clearing first keeps a
    // second opening from listing the columns twice.
    auto *menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    QObject::connect(menu, &QMenu::aboutToShow, controller, [controller, menu] {
        menu->clear();
        controller->addSubMenuForTableHeaderViewToMenu(menu);
    });
    return menu;
}

} // namespace

// Meant to run once per window, when the widgets already exist. Qt does not merge connections made
// to lambdas, so a second call would run each command twice per click.
void KLListesController::installerColonnesEtPresets()
{
    KLWindow *win = window();
    QHeaderView *header = m_l.tableViewResultats->header();
    // Without this policy the header does not emit customContextMenuRequested. The signal gives a
    // position inside the widget while popup expects a screen position, hence the mapping.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
        [this, header](const QPoint &pos) { menuForTableHeaderView()->popup(header->mapToGlobal(pos)); });
    m_l.menuRubriques->setMenu(menuColonnes(this, win, "menuRubriques"));
    m_l.tbColonnes->setMenu(menuColonnes(this, win, "popUpChoixColonnes"));
    // widgetForAction gives null when the action is not in the toolbar, which the cast lets
    // through as null. InstantPopup makes a plain click open the menu at once.
    if (auto *bouton = qobject_cast<QToolButton *>(m_l.toolbar->widgetForAction(m_l.tbColonnes)))
        bouton->setPopupMode(QToolButton::InstantPopup);

    // Printing and exporting share one options step; the boolean is true for printing and false
    // for exporting.
    connect(m_l.tbPrint, &QAction::triggered, this, [this] { showOptionsImpression(true); });
    connect(m_l.menuItemPrint, &QAction::triggered, this, [this] { showOptionsImpression(true); });
    connect(m_l.tbExport, &QAction::triggered, this, [this] { showOptionsImpression(false); });
    connect(m_l.menuItemExport, &QAction::triggered, this, [this] { showOptionsImpression(false); });

    // The menu commands take the same route as the pop-up's entries. They pass an empty URL
    // because selectPopUpListe reads it for TagPreset alone.
    connect(m_l.menuItemSave, &QAction::triggered, this,
        [this] { selectPopUpListe(KLListesPresetsEtat::TagEnregistrer, {}); });
    connect(m_l.menuItemSaveAs, &QAction::triggered, this,
        [this] { selectPopUpListe(KLListesPresetsEtat::TagEnregistrerSous, {}); });
    connect(m_l.menuItemDelete, &QAction::triggered, this,
        [this] { selectPopUpListe(KLListesPresetsEtat::TagSupprimer, {}); });
    QComboBox *pop = m_l.popupChoixTypeListe;
    // activated is emitted for a user's choice, even of the entry already shown, and not for
    // setCurrentIndex, so refilling the pop-up cannot load a preset.
    connect(pop, &QComboBox::activated, this, [this, pop](int index) {
        selectPopUpListe(pop->itemData(index, kRoleTag).toInt(), pop->itemData(index, kRoleUrl).toUrl());
    });

    // Any window's new or deleted preset, of any kind and document.
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLPresetListeHasChanged, nullptr, [this](const KLNotification &) { loadPopUpListe(); });
    loadPopUpListe();
}

KLNomListeDialog *KLListesController::dialogueNomListe() const
{
    return m_dialogueNom;
}

// Adds the root person's name for list types 2 and 3 when a root ID above 0 is set and a document
// is present. In other cases the plain name comes back, so a type 1 list reads the same with true
// or false.
QString KLListesController::nomListe(bool avecRacine) const
{
    QString nom = nomListe();
    const int type = m_liste->typeListe();
    const qint64 racine = m_liste->getIdObjetRacine();
    if (!avecRacine || (type != 2 && type != 3) || racine <= 0 || !m_document)
        return nom;
    // The list may hold an ID that the Individus table does not contain; the check comes before
    // the person is loaded, and the plain name is used instead.
    KLRequete requete(m_document.data());
    if (!requete.isCodeIDInTable(QStringLiteral("Individus"), racine))
        return nom;
    const QString personne
        = KLIndividu::initLightWithCodeID(racine, m_document.data()).strNomPrenomsWithPrefsOrder(false);
    // Passing both values to one arg call replaces them together, so a percent sign in the
    // person's name is not taken for a placeholder.
    return nom + QStringLiteral(" %1 %2").arg(loc("KLLOC_DE_FOR"), personne);
}

void KLListesController::titrer()
{
    if (KLWindow *win = window())
        win->setWindowTitle(
            KLListesEtat::titre(m_document ? m_document->displayName() : QString(), nomListe(true)));
}

// --- Pop-up and menu ----------------------------------------------------------------------

void KLListesController::loadPopUpListe()
{
    if (!m_liste || !window())
        return;
    const int type = m_liste->typeListe();
    // The URL of the preset in force decides which entry is current in both the pop-up and the
    // menu.
    const QUrl enForce = m_prefs->mUrlFichierParametre();
    using Item = KLListesPresetsEtat::Item;

    // The pop-up is built with true and takes each item's own tag, so it can carry commands as
    // well as presets. The menu below is built with false, since it has its own Save, Save As and
    // Delete items, and wires each entry that is not a separator as a preset.
    const KLListesPresetsEtat::Menu avec = KLListesPresetsEtat::menu(type, enForce, true);
    QComboBox *pop = m_l.popupChoixTypeListe;
    {
        // Clearing and refilling change the current index several times; the blocker keeps those
        // steps from reaching listeners until the block ends.
        const QSignalBlocker bloque(pop);
        pop->clear();
        auto *modele = qobject_cast<QStandardItemModel *>(pop->model());
        for (const Item &item : avec.items) {
            if (item.sorte == Item::Sorte::Separateur) {
                pop->insertSeparator(pop->count());
                continue;
            }
            pop->addItem(item.titre);
            // Separators take up rows of their own, so the index comes from the pop-up's count and
            // not from the position in avec.items.
            const int index = pop->count() - 1;
            pop->setItemData(index, item.tag, kRoleTag);
            pop->setItemData(index, item.url, kRoleUrl);
            // QComboBox has no call to disable one entry, so this goes through its standard item
            // model.
            if (!item.enabled && modele)
                modele->item(index)->setEnabled(false);
        }
        // The placeholder shows only while the current index is -1, so the list still has a name
        // on display when no entry matches.
        pop->setPlaceholderText(nomListe());
        pop->setCurrentIndex(int(avec.courant));
    }

    // The previous preset actions are deleted, which also takes them out of the menu. The list
    // must be emptied straight after, or the next reload would delete the same pointers again.
    qDeleteAll(m_actionsPresets);
    m_actionsPresets.clear();
    const KLListesPresetsEtat::Menu sans = KLListesPresetsEtat::menu(type, enForce, false);
    for (const Item &item : sans.items) {
        auto *action = new QAction(item.titre, m_l.menuItemModele);
        if (item.sorte == Item::Sorte::Separateur) {
            action->setSeparator(true);
        } else {
            // Qt flips the tick of a checkable action on a click, whatever happens next. The
            // reload done by changePresetListe rebuilds the ticks from the preset in force.
            action->setCheckable(true);
            action->setChecked(item.courant);
            action->setData(item.url);
            connect(action, &QAction::triggered, this,
                [this, url = item.url] { selectPopUpListe(KLListesPresetsEtat::TagPreset, url); });
        }
        m_actionsPresets.append(action);
    }
    // The closing separator sets the presets apart from Save; with no presets it would stand
    // alone, so it is left out. It joins the list so that the next reload deletes it too.
    if (!m_actionsPresets.isEmpty()) {
        auto *separateur = new QAction(m_l.menuItemModele);
        separateur->setSeparator(true);
        m_actionsPresets.append(separateur);
    }
    m_l.menuItemModele->insertActions(m_l.menuItemSave, m_actionsPresets);
    // Save and Delete need a preset in force that the menu state allows to be changed. Save As is
    // left as it is, since it does not depend on the current preset.
    const bool actives = !enForce.isEmpty() && sans.commandesActives();
    m_l.menuItemSave->setEnabled(actives);
    m_l.menuItemDelete->setEnabled(actives);
}

// Common entry point for the pop-up and the menu. A tag that is not listed does nothing.
void KLListesController::selectPopUpListe(int tag, const QUrl &url)
{
    switch (tag) {
    case KLListesPresetsEtat::TagPreset:
        changePresetListe(url);
        break;
    case KLListesPresetsEtat::TagEnregistrer:
        savePresetListe();
        break;
    case KLListesPresetsEtat::TagEnregistrerSous:
        saveAsPresetListe();
        break;
    case KLListesPresetsEtat::TagSupprimer:
        deletePresetListe();
        break;
    default:
        break;
    }
}

// --- Loading ------------------------------------------------------------------------------

bool KLListesController::appliquerPreset(const QUrl &url)
{
    // Read apart first: a preset that does not read leaves the settings in force alone.
    KLAppSupport *support = KLAppController::appSupport();
    // The trial preferences are created for the current list type, so the preset is read with the
    // options of that type.
    const int type = m_liste->typeListe();
    std::unique_ptr<KLListePreferences> essai
        = KLListePreferences::create(support ? support->connexionAppBase() : nullptr, url, type,
            KLListePreferences::typeOptionsForTypeListe(type));
    // The trial gets its own export set instead of the one in force, so whatever the read puts
    // there stays apart until the copy below.
    essai->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
    const KLResult<KLListeTableState> lu = essai->unArchivePreferences(filtres());
    if (!lu.ok()) {
        KLAlertService::open(KLAlertRequest::Style::Warning,
            loc("KLLOC_LISTES_ERREUR_CHARGEMENT_PRESET").arg(KLListePresets::nomPreset(type, url)));
        return false;
    }
    // What was read, whatever the file has become since.
    (void)m_prefs->changeUrlFichierParametre(url, filtres());
    // Has to follow the URL change, so that the values read into the trial have the last word.
    essai->copyParametresPreferenceIntoPreferences(*m_prefs);
    KLListeTableViewColonnes::loadTableState(
        m_l.tableViewResultats, lu.value(), KLListeTableViewColonnes::catalogueForListe(*m_liste));
    // The flag is up only while the filter receives the preset's individuals, which lets code run
    // by that call tell a load from a user's edit.
    m_chargementFiltre = true;
    m_filtreIndividus->setIndividusAExporter(*m_prefs->individusAExporter());
    m_chargementFiltre = false;
    // Cleared after the table and filter are filled, so that a change noted during those steps
    // does not leave a freshly loaded preset marked as modified.
    m_modif = false;
    return true;
}

// The loading step is packed in a lambda because it may have to wait for the user's answer. It
// copies the URL and holds a guarded pointer, then checks that the controller and its list are
// still usable.
void KLListesController::changePresetListe(const QUrl &url)
{
    QPointer<KLListesController> guard(this);
    const auto charger = [guard, url] {
        if (!guard || !guard->m_liste || guard->m_liste->isFreeDone())
            return;
        // A failed load leaves the title and results alone. The pop-up is reloaded in both cases,
        // so after a failure it goes back to the preset in force.
        if (guard->appliquerPreset(url)) {
            guard->titrer();
            guard->launchAttenteWindow(true);
        }
        guard->loadPopUpListe();
    };
    if (!m_modif) {
        charger();
        return;
    }
    // The pop-up shows the preset in force until the proposal is answered.
    loadPopUpListe();
    proposeUserToSave(charger);
}

// --- Saving -------------------------------------------------------------------------------

void KLListesController::savePresetListe()
{
    // Offered exactly while the commands are enabled.
    if (!KLListesPresetsEtat::menu(m_liste->typeListe(), m_prefs->mUrlFichierParametre(), false)
             .commandesActives())
        return;
    enregistrer();
    loadPopUpListe();
}

void KLListesController::saveAsPresetListe()
{
    // The dialog is created on first use and kept. The connections sit inside this test so that
    // they are made once; otherwise one acceptance would save several times.
    if (!m_dialogueNom) {
        m_dialogueNom = new KLNomListeDialog(window());
        connect(m_dialogueNom, &QDialog::accepted, this, [this] { valideSaveAs(m_dialogueNom->nom()); });
        // Choosing Save As leaves that entry displayed in the pop-up, so cancelling reloads it to
        // show the preset again.
        connect(m_dialogueNom, &QDialog::rejected, this, &KLListesController::loadPopUpListe);
    }
    m_dialogueNom->demander();
}

// Checks run from cheapest to last: an unacceptable name reopens the dialog, a forbidden character
// does so after an alert, and an existing file asks before replacing. Only a name that passes them
// reaches enregistrerSous.
void KLListesController::valideSaveAs(const QString &nomTape)
{
    QPointer<KLListesController> guard(this);
    const auto redemander = [guard] {
        if (guard)
            guard->saveAsPresetListe();
    };
    if (!KLListesPresetsEtat::nomAcceptable(nomTape)) {
        redemander();
        return;
    }
    if (KLListesPresetsEtat::nomAvecCaractereInterdit(nomTape)) {
        KLAlertService::open(KLAlertRequest::Style::Informational,
            loc("KLLOC_LISTE_ENREGISTREMENT_SOUS_ERREUR_CARACTERES"),
            loc("KLLOC_LISTE_ENREGISTREMENT_SOUS_ERREUR_CARACTERES_AIDE"),
            [redemander](KLAlertButton) { redemander(); });
        return;
    }
    // The file is looked up under the name that will be saved, which nomEnregistrement may have
    // changed from the typed one.
    const QString nom = KLListesPresetsEtat::nomEnregistrement(m_liste->typeListe(), nomTape);
    const QUrl url = KLListesPresetsEtat::urlPresetUtilisateur(m_liste->typeListe(), nom);
    if (!url.isEmpty() && QFileInfo::exists(url.toLocalFile())) {
        KLAlertRequest question;
        question.style = KLAlertRequest::Style::Informational;
        question.messageText = loc("KLLOC_LISTE_ENREGISTREMENT_SOUS").arg(nom);
        question.informativeText = loc("KLLOC_LISTE_ENREGISTREMENT_SOUS_AIDE");
        question.defaultButton = loc("KLLOC_REMPLACER");
        question.alternateButton = loc("KLLOC_ANNULER");
        // The name is captured by value because the answer may come after this method has
        // returned. Declining the replacement goes back to the name dialog instead of dropping the
        // save.
        KLAlertService::open(question, [guard, nom, redemander](KLAlertButton bouton) {
            if (!guard)
                return;
            if (bouton == KLAlertButton::Default)
                guard->enregistrerSous(nom);
            else
                redemander();
        });
        return;
    }
    enregistrerSous(nom);
}

// Writes the table's columns, the filters and the preferences under the given name, then clears
// the modified mark. On success the pop-up is not reloaded here: the notification reaches this
// window's own observer, which does it.
void KLListesController::enregistrerSous(const QString &nom)
{
    const KLResult<void> saved = m_prefs->archivePreferences(
        KLListeTableViewColonnes::tableStateForTableView(m_l.tableViewResultats), filtres(), nom);
    if (!saved.ok()) {
        // Nothing was written: the settings stay modified under their preset.
        KLAlertService::open(KLAlertRequest::Style::Warning, loc("KLLOC_LISTES_ERREUR_ENREGISTREMENT"));
        loadPopUpListe();
        return;
    }
    m_modif = false;
    titrer();
    KLNotificationCenter::defaultCenter().post(KLPresetListeHasChanged, this);
}

// --- Deleting -----------------------------------------------------------------------------

void KLListesController::deletePresetListe()
{
    // Offered exactly while the commands are enabled.
    if (!KLListesPresetsEtat::menu(m_liste->typeListe(), m_prefs->mUrlFichierParametre(), false)
             .commandesActives())
        return;
    KLAlertRequest question;
    question.style = KLAlertRequest::Style::Informational;
    // The name is asked for without the root person, since the preset is not tied to that person.
    question.messageText = loc("KLLOC_LISTE_SUPPRESSION").arg(nomListe(false));
    question.informativeText = loc("KLLOC_LISTE_SUPPRESSION_AIDE");
    question.defaultButton = loc("KLLOC_SUPPRIMER");
    question.alternateButton = loc("KLLOC_ANNULER");
    QPointer<KLListesController> guard(this);
    KLAlertService::open(question, [guard](KLAlertButton bouton) {
        // The window may have closed or its list been released while the question was open.
        if (!guard || !guard->m_liste || guard->m_liste->isFreeDone())
            return;
        if (bouton != KLAlertButton::Default) {
            guard->loadPopUpListe();
            return;
        }
        // Deletion comes first, while the preferences still point at the doomed preset.
        // appliquerPreset would move them to the built-in one.
        guard->m_prefs->deleteListe();
        const QUrl premier = KLListePresets::urlPremierPresetIntegre(guard->m_liste->typeListe());
        if (!premier.isEmpty())
            guard->appliquerPreset(premier);
        // appliquerPreset clears this itself on success; the line covers the case where no
        // built-in preset was found or read.
        guard->m_modif = false;
        guard->titrer();
        KLNotificationCenter::defaultCenter().post(KLPresetListeHasChanged, guard.data());
        guard->launchAttenteWindow(true);
    });
}
