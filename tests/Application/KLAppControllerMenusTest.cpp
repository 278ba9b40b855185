/*
 * Checks the commands a user can reach from the menus: how list commands are built from preset
 * folders, when items are enabled, and which address or alert a web command leads to. Preset files
 * are created in a built-in root inside the test's folder and in user folders that are emptied
 * around each test; the titles and paths of the resulting menu descriptions are then compared. Web
 * commands read their address from the settings, and scripted desktop and alert services record
 * what they open or show. Expected texts mostly come from the same localisation lookup as the
 * program's.
 */
#include "Application/KLAppControllerFixture.h"
#include "Application/KLListCommands.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QUrlQuery>

namespace
{

QString tr(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The titles of a menu description, a separator shown as "---".
QStringList titles(const KLMenuDescription &menu)
{
    // One text per item, in menu order, so a misplaced separator fails a plain list comparison.
    QStringList result;
    for (const KLMenuItemDescription &item : menu)
        result << (item.kind == KLMenuItemDescription::Kind::Separator ? QStringLiteral("---") : item.title);
    return result;
}

// Adds preset folders with a known state. The built-in root need not exist at the start; touch()
// creates the folders a test wants.
class KLAppControllerMenus : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        // Emptied before the test as well as after it, because a run that was interrupted may have
        // left presets behind, and these would change the titles.
        clearUserPresets();
        builtIn = path(QStringLiteral("Documents"));
        controller->setBuiltInPresetsRoot(builtIn);
    }
    void TearDown() override
    {
        clearUserPresets();
        KLAppControllerFixture::TearDown();
    }

    // The user folders live in the run's data folder, shared by the tests.
    static void clearUserPresets()
    {
        // The kinds run from 1 to 7, and the list commands carry them as negative tags: kind 2
        // belongs to tag -2.
        for (int kind = 1; kind <= 7; ++kind)
            QDir(KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(kind).toLocalFile())
                .removeRecursively();
    }
    void touch(const QString &folder, const QString &name)
    {
        // A failed assertion leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFile(folder + QLatin1Char('/') + name, "preset");
    }
    QString userFolder(int kind) const
    {
        return KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(kind).toLocalFile();
    }

    QString builtIn;
};

// The list command of a kind, from the built-in and user presets found:
// one preset is its own item, none a disabled title with "…", several a
// sub-menu with a separator only between the two groups. Files that are
// not "kdx" presets (another case, another extension, a folder) are left out.
TEST_F(KLAppControllerMenus, ListCommandFromPresetFolders)
{
    // A built-in preset is titled through a key made of the list's number and the file name, so
    // Standard.kdx gives KLLOC_LISTES_1_Standard_MENU. A user preset shows its own file name.
    const QString standard = tr("KLLOC_LISTES_1_Standard_MENU") + QStringLiteral("…");
    const QString other = tr("KLLOC_LISTES_1_Zeta_MENU") + QStringLiteral("…");
    struct Case {
        const char *name;
        QStringList builtIns;
        QStringList users;
        QString title;
        bool enabled;
        QStringList submenu;
    };
    // Among the names of the first row only Standard.kdx counts, so the command becomes that
    // preset. The colon of "A:B" is displayed as a slash. With both groups, the built-in files
    // Zeta and Standard come out as Standard, Zeta, then the separator and Mine; the parent title
    // then has no "…".
    const QList<Case> cases {
        { "one built-in",
            { QStringLiteral("Standard.kdx"), QStringLiteral("notes.txt"), QStringLiteral("Old.KDX") }, {},
            standard, true, {} },
        { "none", { QStringLiteral("readme.kdx.bak") }, {}, QStringLiteral("List of Individuals…"), false,
            {} },
        { "one user preset with a colon", {}, { QStringLiteral("A:B.kdx") }, QStringLiteral("A/B…"), true,
            {} },
        { "both groups", { QStringLiteral("Zeta.kdx"), QStringLiteral("Standard.kdx") },
            { QStringLiteral("Mine.kdx") }, QStringLiteral("List of Individuals"), true,
            { standard, other, QStringLiteral("---"), QStringLiteral("Mine…") } },
        { "user presets only", {}, { QStringLiteral("B.kdx"), QStringLiteral("A.kdx") },
            QStringLiteral("List of Individuals"), true, { QStringLiteral("A…"), QStringLiteral("B…") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each row, so presets of an earlier row cannot add to the count.
        QTemporaryDir folders;
        const QString builtInRoot = folders.filePath(QStringLiteral("Documents"));
        const QString builtInFolder = builtInRoot + QStringLiteral("/Liste d'individus");
        const QString users = folders.filePath(QStringLiteral("user"));
        // A folder that carries the preset extension is present in each row; the row "none" would
        // otherwise find one preset.
        ASSERT_TRUE(QDir().mkpath(builtInFolder + QStringLiteral("/Folder.kdx")));
        ASSERT_TRUE(QDir().mkpath(users));
        for (const QString &name : c.builtIns)
            touch(builtInFolder, name);
        for (const QString &name : c.users)
            touch(users, name);

        // Called directly with both folders, so the rules for titles are checked without the
        // controller or the real user folders.
        const KLListCommand command
            = KLListCommands::metAJourMenuItem(-1, QStringLiteral("Liste d'individus"),
                tr("KLLOC_LISTES_LISTEINDIVIDUS"), QStringLiteral("showListeIndividus"), builtInRoot, users);
        EXPECT_EQ(command.item.title, c.title);
        EXPECT_EQ(command.item.enabled, c.enabled);
        EXPECT_EQ(command.item.tag, -1);
        EXPECT_EQ(titles(command.submenu), c.submenu);
        // An enabled title is not enough for an action: with a sub-menu the title only opens it,
        // and the items below carry the files.
        EXPECT_EQ(command.hasAction(), c.enabled && c.submenu.isEmpty());
        // A lone preset opens its file directly; a title opens none.
        EXPECT_EQ(command.item.representedObject.isEmpty(), !command.hasAction());
        for (const KLMenuItemDescription &item : command.submenu) {
            if (item.kind == KLMenuItemDescription::Kind::Item) {
                // Sub-menu items repeat the tag of their command, so the kind of list is known
                // from the chosen item alone.
                EXPECT_EQ(item.tag, -1);
                EXPECT_TRUE(item.representedObject.endsWith(QStringLiteral(".kdx")))
                    << qPrintable(item.representedObject);
            }
        }
    }
    // Missing folders give no preset.
    const KLListCommand missing = KLListCommands::metAJourMenuItem(-7, QStringLiteral("Liste eclair"),
        QStringLiteral("Quick"), QStringLiteral("showListeEclair"), path(QStringLiteral("none")),
        path(QStringLiteral("none either")));
    EXPECT_EQ(missing.item.title, QStringLiteral("Quick…"));
    EXPECT_FALSE(missing.item.enabled);
}

// The controller rebuilds the seven commands in their order from its
// folders (the user folder of each kind), and again on every change of presets.
TEST_F(KLAppControllerMenus, RebuildsListCommandsOnPresetChanges)
{
    // A single built-in preset of the seventh kind leaves the first command without any, which
    // gives one enabled and one disabled case in the same list.
    touch(builtIn + QStringLiteral("/Liste eclair"), QStringLiteral("Rapide.kdx"));
    controller->loadMenuDocuments();
    const QList<KLListCommand> &commands = controller->listCommands();
    QStringList order;
    for (const KLListCommand &command : commands)
        order << command.command + QLatin1Char(' ') + QString::number(command.item.tag);
    // The order is that of the menu and not of the tags: -1 stands third, after -2 and -3. The
    // positions used below follow from this.
    EXPECT_EQ(order,
        QStringList({ QStringLiteral("showListeAscendance -2"), QStringLiteral("showListeDescendance -3"),
            QStringLiteral("showListeIndividus -1"), QStringLiteral("showListeEvenements -4"),
            QStringLiteral("showListeAnniversaire -5"), QStringLiteral("showListeUnion -6"),
            QStringLiteral("showListeEclair -7") }));
    EXPECT_EQ(commands.at(0).item.title, QStringLiteral("Ancestry List…"));
    EXPECT_FALSE(commands.at(0).item.enabled);
    EXPECT_EQ(commands.at(6).item.title, tr("KLLOC_LISTES_7_Rapide_MENU") + QStringLiteral("…"));

    // Kind 2 is the command at position 0 and kind 7 the one at position 6, as the tags above
    // show.
    touch(userFolder(2), QStringLiteral("Paternal.kdx"));
    touch(userFolder(7), QStringLiteral("Mine.kdx"));
    // The rebuilt list is read right after the post without waiting, so the controller must
    // rebuild within the notification.
    KLNotificationCenter::defaultCenter().post(KLPresetListeHasChanged);
    EXPECT_EQ(controller->listCommands().at(0).item.title, QStringLiteral("Paternal…"));
    // The built-in preset stays first and the user's one follows the separator. With two presets
    // the command is no longer a direct item but a sub-menu.
    EXPECT_EQ(titles(controller->listCommands().at(6).submenu),
        QStringList({ tr("KLLOC_LISTES_7_Rapide_MENU") + QStringLiteral("…"), QStringLiteral("---"),
            QStringLiteral("Mine…") }));
}

// The controller's commands run only once launching is over and while no
// fake-modal window is up; the media panel's toggle runs under one too.
TEST_F(KLAppControllerMenus, ValidatesCommandsWhileLaunchingAndUnderFakeModal)
{
    struct Case {
        const char *name;
        bool launching;
        bool fauxModal;
        const char *action;
        bool enabled;
    };
    // The last row sets both conditions: launching outweighs the exception made for the media
    // panel.
    const Case cases[] = {
        { "idle", false, false, "openKinloom", true },
        { "fake-modal", false, true, "openKinloom", false },
        { "fake-modal, media panel", false, true, "toggleIMediaPanel", true },
        { "launching", true, false, "openKinloom", false },
        { "launching, media panel", true, true, "toggleIMediaPanel", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The validation must fall between the two launch calls, since the second one ends the
        // launching state. The rows share one controller.
        if (c.launching)
            controller->applicationWillFinishLaunching();
        services.fauxModal = c.fauxModal;
        EXPECT_EQ(controller->validateUserInterfaceItem(QLatin1String(c.action)), c.enabled);
        if (c.launching)
            controller->applicationDidFinishLaunching();
    }
}

// An item tagged 111 enables the item after it only while no fake-modal
// window is up, whatever that item's own target; items of other targets
// are otherwise left as they are.
TEST_F(KLAppControllerMenus, Tag111GovernsTheNextItem)
{
    for (const bool fauxModal : { false, true }) {
        SCOPED_TRACE(fauxModal);
        services.fauxModal = fauxModal;
        // After the action and the tag come the enabled state and whether the item targets the
        // controller. The two document commands start enabled and belong to another target,
        // whereas the media panel item starts disabled and belongs to the controller.
        QList<KLAppController::MenuItemState> items {
            { QStringLiteral("openKinloom"), 111, true, true },
            { QStringLiteral("documentCommand"), 0, true, false },
            { QStringLiteral("otherDocumentCommand"), 0, true, false },
            { QStringLiteral("toggleIMediaPanel"), 0, false, true },
        };
        // The states are changed in place, so the checks read the same list.
        controller->validateMenuItems(items);
        EXPECT_EQ(items.at(0).enabled, !fauxModal);
        // This item is not the controller's, yet it follows the tag of the item before it: enabled
        // at first, it is turned off under a fake-modal window.
        EXPECT_EQ(items.at(1).enabled, !fauxModal);
        // The effect reaches one item only; this one, two places after the tag, keeps its state in
        // both rounds.
        EXPECT_TRUE(items.at(2).enabled);
        // Starts disabled, so finding it enabled shows that the controller's own items are
        // validated anew, even under a fake-modal window.
        EXPECT_TRUE(items.at(3).enabled);
    }
}

// The web commands open their address; without one the three of the Help
// menu show the no-internet alert, the online help says it is not there
// yet and the product page does nothing.
TEST_F(KLAppControllerMenus, WebCommandsWithAndWithoutAddress)
{
    struct Case {
        const char *key;
        void (KLAppController::*command)();
        bool alertsWithoutAddress;
        // The informative text of that alert; null: the no-internet alert.
        const char *underDevelopment = nullptr;
    };
    const Case cases[] = {
        { "SiteKinloom", &KLAppController::accesSiteKinloom, true },
        { "AssistanceKinloom", &KLAppController::accesAssistanceKinloom, true },
        { "VideoAccueil", &KLAppController::accesVideoAccueil, true },
        { "LienAide", &KLAppController::launchPdfHelp, true, "KL_LOC_DEV_EN_COURS" },
        { "SiteKinloom", &KLAppController::miseAJourAuto, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // Created anew for each row, so the counts of alerts and opened addresses start from zero.
        KLScriptedAlertService alerts;
        KLScriptedDesktopServices desktop;
        // An empty address counts as none, so the first call of each row takes the path without an
        // address.
        KLWebAddresses::setAddressForKey(*defaults, QLatin1String(c.key), {});
        (controller.get()->*c.command)();
        EXPECT_TRUE(desktop.openedUrls.isEmpty());
        ASSERT_EQ(alerts.requests.size(), c.alertsWithoutAddress ? 1 : 0);
        // Examined before the general case because the online help also has alertsWithoutAddress
        // set, but shows another text.
        if (c.underDevelopment) {
            EXPECT_EQ(alerts.requests.at(0).informativeText, tr(c.underDevelopment));
        } else if (c.alertsWithoutAddress) {
            EXPECT_EQ(alerts.requests.at(0).messageText, tr("KLLOC_ALERT_PAS_INTERNET_HEADER"));
            EXPECT_EQ(alerts.requests.at(0).informativeText, tr("KLLOC_ALERT_PAS_INTERNET"));
            EXPECT_EQ(alerts.requests.at(0).style, KLAlertRequest::Style::Informational);
        }

        const QString address = QStringLiteral("https://example.org/") + QLatin1String(c.key);
        KLWebAddresses::setAddressForKey(*defaults, QLatin1String(c.key), address);
        (controller.get()->*c.command)();
        EXPECT_EQ(desktop.openedUrls, QList<QUrl>({ QUrl(address) }));
        EXPECT_EQ(alerts.requests.size(), c.alertsWithoutAddress ? 1 : 0) << "only the earlier alert";
        // Cleared again because the first and the last row share the key SiteKinloom, and the
        // product page check below also expects it to be unset.
        KLWebAddresses::setAddressForKey(*defaults, QLatin1String(c.key), {});
    }
    // The product page depends on the address of SiteKinloom, the same one that miseAJourAuto
    // opens.
    EXPECT_FALSE(controller->hasProductPage());
    KLWebAddresses::setAddressForKey(
        *defaults, QStringLiteral("SiteKinloom"), QStringLiteral("https://example.org"));
    EXPECT_TRUE(controller->hasProductPage());
}

// The place look-up adds, after version=k12, only the fields that are not
// empty, in their order; every value is encoded once, delimiters included.
TEST_F(KLAppControllerMenus, PlaceLookupAddress)
{
    // The parameters stand in the order in which the fields appear in the query; a field passed as
    // {} is expected to be missing from it.
    const auto place = [](const QString &ville, const QString &code, const QString &pays,
                           const QString &departement, const QString &region) {
        KLLieu lieu;
        lieu.setVille(ville);
        lieu.setCodeLieu(code);
        lieu.setPays(pays);
        lieu.setDepartement(departement);
        lieu.setRegion(region);
        return lieu;
    };
    const QString address = QStringLiteral("https://places.example/lookup");
    struct Case {
        const char *name;
        KLLieu lieu;
        QString subdivision;
        QString query;
    };
    // In the third row "&", "=" and "+" inside the town become %26, %3D and %2B; left bare, they
    // would split the value or, for "+", be read as a space by many servers. The "%" of "50% nord"
    // becomes %25 exactly once, and "ô" its two UTF-8 bytes, %C3%B4.
    const QList<Case> cases {
        { "town and country", place(QStringLiteral("Paris"), {}, QStringLiteral("France"), {}, {}), {},
            QStringLiteral("version=k12&ville=Paris&pays=France") },
        { "every field",
            place(QStringLiteral("Lyon"), QStringLiteral("69001"), QStringLiteral("France"),
                QStringLiteral("Rhone"), QStringLiteral("ARA")),
            QStringLiteral("Croix"),
            QStringLiteral("version=k12&ville=Lyon&codelieu=69001&pays=France&departement=Rhone&region=ARA"
                           "&subdivision=Croix") },
        { "delimiters and accents",
            place(QStringLiteral("Saint-Jean & Fils=1+2"), {}, QStringLiteral("Côte"), {}, {}),
            QStringLiteral("50% nord"),
            QStringLiteral("version=k12&ville=Saint-Jean%20%26%20Fils%3D1%2B2&pays=C%C3%B4te&subdivision=50%"
                           "25%20nord") },
        { "nothing", KLLieu(), {}, QStringLiteral("version=k12") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = KLAppController::placeLookupUrl(address, c.lieu, c.subdivision);
        // The encoded form is compared, because a decoded one would hide a value that is encoded
        // twice or not at all. It is pure ASCII, so the conversion from Latin-1 loses nothing.
        EXPECT_EQ(QString::fromLatin1(url.toEncoded()), address + QLatin1Char('?') + c.query);
        const QUrlQuery query(url);
        // Decoding must give back the original value. For a field that was left out the lookup
        // yields an empty string, which equals the empty field.
        EXPECT_EQ(query.queryItemValue(QStringLiteral("ville"), QUrl::FullyDecoded), c.lieu.ville());
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subdivision"), QUrl::FullyDecoded), c.subdivision);
    }
    // An address with a query of its own keeps it.
    EXPECT_EQ(KLAppController::placeLookupUrl(
                  address + QStringLiteral("?lang=fr"), place(QStringLiteral("Nice"), {}, {}, {}, {}), {})
                  .toEncoded(),
        (address + QStringLiteral("?lang=fr&version=k12&ville=Nice")).toLatin1());

    // The command opens it from the key "RechercheLieuWeb", and nothing without it.
    KLScriptedDesktopServices desktop;
    const KLLieu paris = place(QStringLiteral("Paris"), {}, QStringLiteral("France"), {}, {});
    // No address has been stored yet, so this call must open nothing.
    controller->launchQZ_Lieu(paris, {});
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
    KLWebAddresses::setAddressForKey(*defaults, QStringLiteral("RechercheLieuWeb"), address);
    controller->launchQZ_Lieu(paris, {});
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    // Subdivision, code, department and region are empty here, so only the town and the country
    // follow the version.
    EXPECT_EQ(desktop.openedUrls.at(0).query(QUrl::FullyEncoded),
        QStringLiteral("version=k12&ville=Paris&pays=France"));
}

// The one alert of the commands that are not finished yet.
TEST_F(KLAppControllerMenus, UnderDevelopmentAlert)
{
    // A scripted service of its own, so the count below covers this one command.
    KLScriptedAlertService alerts;
    controller->aaDevEnCours();
    ASSERT_EQ(alerts.requests.size(), 1);
    // This title is compared as fixed text, while the informative text goes through the
    // localisation, under the same key as the alert of the online help.
    EXPECT_EQ(alerts.requests.at(0).messageText, QStringLiteral("Kinloom beta"));
    EXPECT_EQ(alerts.requests.at(0).informativeText, tr("KL_LOC_DEV_EN_COURS"));
}

} // namespace
