/*
 * Decides which items a media's context menu holds, in which order and which of them are enabled.
 * describe() combines the request, a snapshot of the click, with what the target window says it
 * implements, and returns plain descriptions without running any action. Each item carries the
 * action name and the media path it applies to.
 */
#include "Application/KLMediaContextMenu.h"

#include "Outils/Categories/KLStringCat.h"

#include <QFileInfo>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The defaults fit the common case, an enabled item handled by the window that shows the media;
// the reveal items name the application as target instead.
KLMenuItemDescription item(const QString &title, const QString &action, const QString &represented,
    bool enabled = true, KLMenuItemDescription::Target target = KLMenuItemDescription::Target::Owner)
{
    KLMenuItemDescription described;
    described.title = title;
    described.action = action;
    described.representedObject = represented;
    described.enabled = enabled;
    described.target = target;
    return described;
}

bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString removeTitle(const KLMediaMenuRequest &request, const KLMediaMenuTarget &target)
{
    // Only the media entry window supplies an owner title to put in the text. The viewer and the
    // source window get a fixed text, and other windows name the media itself.
    switch (target.mediaMenuKind()) {
    case KLMediaMenuTarget::Kind::MediaEntryWindow:
        return text("KLLOC_DETACHE_LE_MEDIA_DE").arg(target.titreOwner());
    case KLMediaMenuTarget::Kind::MediaViewer:
    case KLMediaMenuTarget::Kind::SourceEntryWindow:
        return text("KLLOC_DETACHE_LE_MEDIA");
    case KLMediaMenuTarget::Kind::Other:
        break;
    }
    return text("KLLOC_REMOVE_LE_MEDIA").arg(request.nomAffichage);
}

} // namespace

namespace KLMediaContextMenu
{

KLMenuDescription describe(const KLMediaMenuRequest &request, const KLMediaMenuTarget &target)
{
    namespace Actions = KLMediaActions;
    const QString &path = request.mediaPath;
    // Items that change the media's owner wait for the entry in progress,
    // unless they belong to the source entry window, usually that entry.
    const bool ownerItemsEnabled
        = !request.fauxModal || target.mediaMenuKind() == KLMediaMenuTarget::Kind::SourceEntryWindow;
    const auto responds = [&target](const QString &action) { return target.respondsToMediaAction(action); };

    KLMenuDescription menu;
    if (!path.isEmpty()) {
        // The file is looked up once, so the choice between quick look and locate and the state of
        // the extract item agree even if the file vanishes meanwhile.
        const bool exists = fileExists(path);
        if (exists) {
            // The keypad flag can accompany a key or click without being a modifier the user
            // chose, so it is masked out. The comparison is exact: Alt with Shift does not bring
            // up the reveal items.
            const Qt::KeyboardModifiers held = request.modifiers & ~Qt::KeypadModifier;
            if (held == Qt::AltModifier) {
                const auto application = KLMenuItemDescription::Target::Application;
                // The target is not asked whether it responds, because the application handles
                // this action.
                menu << item(
                    text("KLLOC_REVELER_FINDER_CAP"), Actions::revealInFinder, path, true, application);
                // This item represents the original file rather than the media's own; an unknown,
                // empty path leaves it disabled.
                menu << item(text("KLLOC_REVELER_ORIGINAL_FINDER_CAP"), Actions::revealInFinder,
                    request.originalPath, fileExists(request.originalPath), application);
            }
            if (responds(Actions::togglePreviewPanel))
                menu << item(text("KLLOC_QUICKLOOK_CAP"), Actions::togglePreviewPanel, path);
        } else if (responds(Actions::localisation)) {
            menu << item(text("KLLOC_LOCALISATION_MEDIA").arg(QFileInfo(path).fileName()),
                Actions::localisation, path, ownerItemsEnabled);
        }
        if (responds(Actions::extract1media))
            menu << item(text("KLLOC_EXTRAIRE_LE_MEDIA"), Actions::extract1media, path, exists);
        // Replace stays enabled for a missing file and during a fake-modal entry, unlike its
        // neighbours.
        if (responds(Actions::replaceMedia))
            menu << item(text("KLLOC_REMPLACER_FICHIER_LIE_AU_MEDIA"), Actions::replaceMedia, path);
        menu << KLMenuItemDescription::separator();
        if (responds(Actions::removeMedia))
            menu << item(removeTitle(request, target), Actions::removeMedia, path, ownerItemsEnabled);
    }
    // This lies outside the path test, so a click on an empty place gives a menu with this item
    // alone, or an empty menu if the target does not implement it.
    if (responds(Actions::newMedia))
        menu << item(text("KLLOC_AJOUT_MEDIA_QUICKLOOK"), Actions::newMedia, path, ownerItemsEnabled);
    return menu;
}

} // namespace KLMediaContextMenu
