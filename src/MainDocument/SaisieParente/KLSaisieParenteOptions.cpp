/*
 * Keeps the set of displayed items for the family entry panel in step with the mode stored by the
 * application controller, and tracks whether a hidden item holds data for the centre person.
 * Changes of mode go to the controller and come back through a document signal, while ticks in the
 * customisation sheet arrive as notifications. Both end in reloadShownItems, which refreshes the
 * shared state before asking the host for a new layout. layoutOptions then hands that state to the
 * layout code.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteOptions.h"

#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentOptionsSaisieRules.h"
#include "MainDocument/SaisieParente/KLSaisieParenteLayout.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

namespace
{

constexpr int kOwner = KLAppController::ownerSaisieParente;

QVariantMap shownItems()
{
    if (const KLAppController *controller = KLAppController::shared())
        return controller->loadDisplayedItemsForOwner(kOwner);
    // Without the application's stored options nothing is hidden: no data
    // of the centre person goes out of sight.
    QVariantMap all;
    // Each item is listed by its tag as text, with an empty value. The loop needs the tags from
    // Prefixe to MediasIndi to follow one another, and an item numbered outside that range would
    // not be listed.
    for (int tag = KLSaisieIndiItem::Prefixe; tag <= KLSaisieIndiItem::MediasIndi; ++tag)
        all.insert(QString::number(tag), QString());
    return all;
}

} // namespace

KLSaisieParenteOptions::KLSaisieParenteOptions(
    MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteOptionsHost &host)
    : m_document(document)
    , m_etat(etat)
    , m_host(host)
{
    // Only the items are read here. The hidden-data flag and the layout wait for a later call.
    m_etat.dicOptionsAffichage = shownItems();
    // The application controller tells every open document of a stored mode.
    connect(&m_document, &MyDocument::modeAffichageSaisieChanged, this, [this](int owner, int) {
        // The signal also reports modes stored for other owners, which do not concern this panel.
        // With this object as its context, the connection ends when the object is destroyed.
        if (owner == kOwner)
            changeModeAffichageSaisieByCode();
    });
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLPrefsOptionsSaisieGroupeChanged, nullptr, &KLSaisieParenteOptions::reloadOptionsSaisie);
}

KLSaisieParenteOptions::~KLSaisieParenteOptions() = default;

QString KLSaisieParenteOptions::boxForTag(int tag)
{
    switch (tag) {
    case KLSaisieIndiItem::Prefixe:
    case KLSaisieIndiItem::Suffixe:
    case KLSaisieIndiItem::Surnom:
    case KLSaisieIndiItem::Titre:
        return KLSaisieParenteVues::vueFixe;
    case KLSaisieIndiItem::Numero:
    case KLSaisieIndiItem::InfosComplementaires:
        return KLSaisieParenteVues::vueInfosComplementaires;
    case KLSaisieIndiItem::Note:
        return KLSaisieParenteVues::vueNote;
    default:
        return {};
    }
}

// The content only says which items are filled, while the shared rule expects texts, so a filled
// item is passed as a one-letter placeholder. A person with just a note gives one non-empty field,
// and the result then depends on whether the note is among the shown items.
bool KLSaisieParenteOptions::hasHiddenData(
    const MyDocumentSaisieIndiContent &content, const QVariantMap &shown)
{
    // The person tab's rule, without its union note.
    const auto text = [](bool filled) { return filled ? QStringLiteral("x") : QString(); };
    MyDocumentRubriquesContent rubriques;
    rubriques.prefixe = text(content.prefixe);
    rubriques.suffixe = text(content.suffixe);
    rubriques.surnom = text(content.surnom);
    rubriques.titre = text(content.titre);
    rubriques.numero = text(content.numero);
    rubriques.note = text(content.note);
    return MyDocumentOptionsSaisieRules::checkRubriquesMasquees(rubriques, shown, false).found;
}

KLMenuDescription KLSaisieParenteOptions::menuOptions() const
{
    const KLAppController *controller = KLAppController::shared();
    return controller ? controller->menuOptionsAffichageForOwner(kOwner) : KLMenuDescription();
}

// Nothing is reloaded here for an ordinary mode: the new items arrive through the document's
// signal once the controller has stored it. A negative tag is the customise item.
void KLSaisieParenteOptions::changeModeAffichage(qint64 tag, bool separator)
{
    if (separator)
        return;
    if (tag < 0) {
        changeOptionsAffichage();
        return;
    }
    // The controller applies the mode to every open document, this one too.
    if (KLAppController *controller = KLAppController::shared())
        controller->saveOptionsModeForOwner(kOwner, int(tag));
}

void KLSaisieParenteOptions::changeOptionsAffichage()
{
    KLAppController *controller = KLAppController::shared();
    if (!controller)
        return;
    // The personal mode reaches every open document, then the sheet opens
    // over this document's window.
    controller->customiseOptionsAffichageForOwner(kOwner, m_host.sheetOwnerWindow());
    reloadShownItems();
}

void KLSaisieParenteOptions::changeModeAffichageSaisieByCode()
{
    reloadShownItems();
}

void KLSaisieParenteOptions::reloadOptionsSaisie(const KLNotification &notification)
{
    KLAppController *controller = KLAppController::shared();
    if (!controller)
        return;
    // A tick means the personal mode; once it is stored, every document
    // follows the sheet's notification by itself.
    if (controller->loadOptionsModeForOwner(kOwner) != KLAppController::modePersonnel)
        controller->saveOptionsModeForOwner(kOwner, KLAppController::modePersonnel);
    // Read after the personal mode is stored, so the items are those of that mode and not of the
    // previous one.
    reloadShownItems();
    // firstKey must not be called on an empty map, hence this test. Only the first key is used,
    // and one that is not a number gives no box and no scrolling.
    if (notification.userInfo.isEmpty())
        return;
    bool ok = false;
    const int tag = notification.userInfo.firstKey().toInt(&ok);
    const QString box = ok ? boxForTag(tag) : QString();
    if (!box.isEmpty())
        m_host.scrollBoxToVisible(box);
}

// The order matters: the check compares the person with the new items, and the layout comes last
// because layoutOptions reads both the items and the show flag.
void KLSaisieParenteOptions::reloadShownItems()
{
    m_etat.dicOptionsAffichage = shownItems();
    m_etat.showRubriquesMasquees = false;
    checkRubriquesMasquees();
    m_host.positionneVues(true);
}

void KLSaisieParenteOptions::checkRubriquesMasquees()
{
    const KLIndiNavigation *nav = m_document.navigation();
    // Without a saved centre person the flag keeps its former value.
    if (!nav || !nav->indiCentral() || nav->indiCentral()->codeID() < 1)
        return;
    setHasRubriquesMasquees(hasHiddenData(
        MyDocumentSaisieIndiContent::of(*nav->indiCentral(), false), m_etat.dicOptionsAffichage));
}

// The stored items are left alone and only the show flag is raised, so hiding them again just
// means lowering it. Nothing counts as hidden meanwhile, which is why the other flag drops.
void KLSaisieParenteOptions::afficheRubriquesMasquees()
{
    m_etat.showRubriquesMasquees = true;
    setHasRubriquesMasquees(false);
    m_host.positionneVues(true);
}

// Unlike reloadShownItems, this neither reads the items again nor lays out the panel.
void KLSaisieParenteOptions::resetRubriquesMasquees()
{
    m_etat.showRubriquesMasquees = false;
    checkRubriquesMasquees();
}

void KLSaisieParenteOptions::setHasRubriquesMasquees(bool has)
{
    // The host is told only of real changes, and after the state is updated, so it finds the new
    // value if it reads the state during the call.
    if (m_etat.hasRubriquesMasquees == has)
        return;
    m_etat.hasRubriquesMasquees = has;
    m_host.hasRubriquesMasqueesChanged(has);
}

MyDocumentSaisieIndiOptions KLSaisieParenteOptions::layoutOptions() const
{
    MyDocumentSaisieIndiOptions options;
    options.dicOptionsSaisieIndi = m_etat.dicOptionsAffichage;
    options.showRubriquesMasquees = m_etat.showRubriquesMasquees;
    // The person's values count only while the hidden items are shown: the
    // note is not read again at every pass (a resize runs one) otherwise.
    const KLIndiNavigation *nav = m_document.navigation();
    if (m_etat.showRubriquesMasquees && nav && nav->indiCentral())
        options.content = MyDocumentSaisieIndiContent::of(*nav->indiCentral(), false);
    return options;
}
