// The application controller: the list commands of the Document menu, the
// enabling of the controller's commands and its web commands.

#include "Application/KLAppController.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLWebAddresses.h"

#include <QUrlQuery>

namespace
{

// The one action that validateUserInterfaceItem still allows while fauxModalEnCours() is true.
const QLatin1String kToggleMediaPanel("toggleIMediaPanel");
// A menu item with this tag also sets the enabled state of the item right after it, so the order
// of the menu matters to validateMenuItems.
constexpr int kTagEnablesNextItem = 111;
const QLatin1String kSiteKinloom("SiteKinloom");
const QLatin1String kLienAide("LienAide");

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// Rebuilds the whole list of commands and hands it to the services. It is also the callback of the
// notification it subscribes to, so it has to stay safe to run again.
void KLAppController::loadMenuDocuments()
{
    // Each change of the presets comes back through this method; without the flag, every run would
    // register one more observer and the reloads would multiply.
    if (!m_observesPresets) {
        m_observesPresets = true;
        KLNotificationCenter::defaultCenter().addObserver(
            this, KLPresetListeHasChanged, nullptr, [this](const KLNotification &) { loadMenuDocuments(); });
    }
    // Filled apart and then assigned, so that a reload replaces the former commands instead of
    // adding duplicates to them.
    QList<KLListCommand> commands;
    for (const KLListCommands::Kind &kind : KLListCommands::kinds())
        commands << metAJourMenuItem(
            kind.tag, kind.folderName, KLStringCat::localizedStringForKey(kind.titleKey), kind.command);
    m_listCommands = commands;
    m_services.setListCommands(m_listCommands);
}

KLListCommand KLAppController::metAJourMenuItem(
    int tag, const QString &folderName, const QString &title, const QString &command) const
{
    // The user folder is looked up by the negated tag: a kind whose tag is -3 would ask for list
    // type 3.
    const QUrl userFolder = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(-tag);
    return KLListCommands::metAJourMenuItem(
        tag, folderName, title, command, builtInPresetsRoot(), userFolder.toLocalFile());
}

QString KLAppController::builtInPresetsRoot() const
{
    // A root set on the controller wins; an empty one falls back to the default of KLListCommands.
    return m_builtInPresetsRoot.isEmpty() ? KLListCommands::builtInPresetsRoot() : m_builtInPresetsRoot;
}

bool KLAppController::validateUserInterfaceItem(const QString &action) const
{
    // Tested first, so that launching disables even the media panel action.
    if (m_isLaunching)
        return false;
    return !m_services.fauxModalEnCours() || action == kToggleMediaPanel;
}

void KLAppController::validateMenuItems(QList<MenuItemState> &items) const
{
    // Walks by index because an item can change its successor. Items aimed at another target keep
    // the state they came with, unless the item before them bears the special tag.
    for (qsizetype i = 0; i < items.size(); ++i) {
        MenuItemState &item = items[i];
        if (!item.controllerTarget)
            continue;
        // The successor is written before its own turn. If it targets the controller, the next
        // pass overwrites this value, so the value lasts only for an item with another target.
        // With the tag on the last item, the bound check leaves nothing to set.
        if (item.tag == kTagEnablesNextItem && i + 1 < items.size())
            items[i + 1].enabled = !m_services.fauxModalEnCours();
        item.enabled = validateUserInterfaceItem(item.action);
    }
}

int KLAppController::compareNumVersion(const QString &numVersion1, const QString &numVersion2)
{
    return KLAppSupport::compareNumVersion1(numVersion1, numVersion2);
}

void KLAppController::aaDevEnCours()
{
    KLAppControllerServices::showUnderDevelopment();
}

// The result tells whether an address is set for the key, not whether the page could be opened:
// the outcome of openUrlOrTell does not reach the caller.
bool KLAppController::openWebAddress(const QString &key) const
{
    const QString address = KLWebAddresses::addressForKey(m_defaults, key);
    if (address.isEmpty())
        return false;
    KLDesktopServices::openUrlOrTell(QUrl(address));
    return true;
}

void KLAppController::openWebAddressOrAlert(const QString &key)
{
    if (openWebAddress(key))
        return;
    KLAlertService::open(KLAlertRequest::Style::Informational, text("KLLOC_ALERT_PAS_INTERNET_HEADER"),
        text("KLLOC_ALERT_PAS_INTERNET"));
}

void KLAppController::accesSiteKinloom()
{
    openWebAddressOrAlert(kSiteKinloom);
}

void KLAppController::accesAssistanceKinloom()
{
    openWebAddressOrAlert(QStringLiteral("AssistanceKinloom"));
}

void KLAppController::accesVideoAccueil()
{
    openWebAddressOrAlert(QStringLiteral("VideoAccueil"));
}

void KLAppController::launchPdfHelp()
{
    // The online help is a web address that this installation may not have.
    if (!openWebAddress(kLienAide))
        aaDevEnCours();
}

bool KLAppController::hasProductPage() const
{
    // Reads the same key as accesSiteKinloom, so true means that command will go to an address
    // rather than to its alert.
    return !KLWebAddresses::addressForKey(m_defaults, kSiteKinloom).isEmpty();
}

void KLAppController::miseAJourAuto()
{
    // The result is dropped on purpose of silence: with no address set nothing happens, whereas
    // accesSiteKinloom shows an alert.
    openWebAddress(kSiteKinloom);
}

// Builds the lookup address from the configured one and the place's fields. An empty or invalid
// address gives an empty URL, which launchQZ_Lieu takes as nothing to open.
QUrl KLAppController::placeLookupUrl(const QString &address, const KLLieu &lieu, const QString &subdivision)
{
    QUrl url(address);
    if (address.isEmpty() || !url.isValid())
        return {};
    // Every value is encoded whole, delimiters and "+" included, so that a
    // town such as "Saint-Jean & Fils" stays one value.
    const auto encoded
        = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    // Starting from the URL's own query keeps the parameters that the configured address already
    // carries; setQuery below would otherwise discard them.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("version"), QStringLiteral("k12"));
    const std::pair<const char *, QString> fields[] = {
        { "ville", lieu.ville() },
        { "codelieu", lieu.codeLieu() },
        { "pays", lieu.pays() },
        { "departement", lieu.departement() },
        { "region", lieu.region() },
        { "subdivision", subdivision },
    };
    // Empty fields are left out altogether. With only the town "Lyon" and the country "France", an
    // address without a query ends in "?version=k12&ville=Lyon&pays=France".
    for (const auto &[name, value] : fields) {
        if (!value.isEmpty())
            query.addQueryItem(QLatin1String(name), encoded(value));
    }
    url.setQuery(query);
    return url;
}

void KLAppController::launchQZ_Lieu(const KLLieu &lieu, const QString &subdivision)
{
    const QUrl url = placeLookupUrl(
        KLWebAddresses::addressForKey(m_defaults, QStringLiteral("RechercheLieuWeb")), lieu, subdivision);
    if (url.isValid() && !url.isEmpty())
        KLDesktopServices::openUrlOrTell(url);
}

void KLAppController::customClose()
{
    m_services.closeKeyWindow();
}
