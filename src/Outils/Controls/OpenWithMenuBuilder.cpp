/*
 * Turns the applications found for a file into the items of its open-with menu. build collects
 * their descriptions, marks the preferred one, lets sorted order them and merge duplicates, then
 * lays out the items beside a list of values. The tag of an item that can be chosen is an index
 * into that list, so tags and values must grow together.
 */
#include "Outils/Controls/OpenWithMenuBuilder.h"

#include "Outils/Categories/KLStringCat.h"

#include <QFileInfo>

#include <algorithm>

namespace
{

// Applications found on a mounted volume give way to the same ones found on
// the system's own disk.
bool onMountedVolume(const QString &path)
{
    // The closing slash keeps a folder such as "/mnt2/" from matching.
    for (const char *root : { "/Volumes/", "/media/", "/mnt/", "/run/media/" }) {
        if (path.startsWith(QLatin1String(root)))
            return true;
    }
    return false;
}

QString withParenthesis(const QString &name, const QString &extra)
{
    // Both texts go in with one arg call, so a "%2" inside a name is not taken for a place marker.
    return QStringLiteral("%1 (%2)").arg(name, extra);
}

} // namespace

QList<OpenWithApplicationInfo> OpenWithMenuBuilder::sorted(QList<OpenWithApplicationInfo> infos)
{
    std::stable_sort(infos.begin(), infos.end(), [](const auto &a, const auto &b) {
        const int names = a.displayName.compare(b.displayName, Qt::CaseInsensitive);
        if (names != 0)
            return names < 0;
        // Versions compare as texts: "9.0" is above "10.0".
        return a.version.compare(b.version, Qt::CaseInsensitive) > 0;
    });
    // Equal names are now neighbours, so each pass takes the run from start to end as one
    // application. For "App" with 2.0 under /mnt/, 2.0 under /usr/ and 1.0, the result is "App
    // (2.0)" with the /usr/ path, then plain "App".
    QList<OpenWithApplicationInfo> result;
    for (qsizetype start = 0; start < infos.size();) {
        qsizetype end = start + 1;
        while (end < infos.size()
            && infos[end].displayName.compare(infos[start].displayName, Qt::CaseInsensitive) == 0)
            ++end;
        // One application: drop the copies of one version, keeping the one
        // not on a mounted volume.
        QList<OpenWithApplicationInfo> versions;
        for (qsizetype i = start; i < end; ++i) {
            OpenWithApplicationInfo info = infos[i];
            // Equal versions are adjacent after the sort, so comparing with the last one kept is
            // enough.
            if (!versions.isEmpty()
                && versions.last().version.compare(info.version, Qt::CaseInsensitive) == 0) {
                if (onMountedVolume(versions.last().path) && !onMountedVolume(info.path)) {
                    // The default mark survives whichever copy is dropped; without this the
                    // preferred application could lose its place at the top of the menu.
                    info.isDefault = info.isDefault || versions.last().isDefault;
                    versions.last() = info;
                } else {
                    versions.last().isDefault = versions.last().isDefault || info.isDefault;
                }
                continue;
            }
            versions << info;
        }
        // Every version above the lowest one shows its version.
        for (qsizetype i = 0; i + 1 < versions.size(); ++i)
            versions[i].displayName = withParenthesis(versions[i].displayName, versions[i].version);
        result << versions;
        start = end;
    }
    return result;
}

std::optional<OpenWithMenuBuilder::Menu> OpenWithMenuBuilder::build(
    const QString &filePath, const QString &preferred, OpenWithApplications &applications)
{
    const QStringList found = applications.applicationsForFile(filePath);
    // Neither a preferred application nor the raw-text choice of a CSV file brings up a menu on
    // its own.
    if (found.isEmpty())
        return std::nullopt;

    QList<OpenWithApplicationInfo> infos;
    bool preferredFound = false;
    for (const QString &path : found) {
        OpenWithApplicationInfo info = applications.infosForPath(path);
        if (path == preferred) {
            info.isDefault = true;
            preferredFound = true;
        }
        infos << info;
    }
    // A preferred application that the desktop did not list is added here. Raw text is no
    // application: its item is made further down, for CSV files.
    if (!preferredFound && preferred != rawText() && !preferred.isEmpty()) {
        OpenWithApplicationInfo info = applications.infosForPath(preferred);
        info.isDefault = true;
        infos << info;
    }
    infos = sorted(infos);

    Menu menu;
    Item separator;
    separator.kind = Item::Kind::Separator;
    separator.enabled = false;
    menu.items << separator;
    Item header;
    header.kind = Item::Kind::Header;
    header.title = KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_LOGICIEL_DETECTE"));
    header.enabled = false;
    menu.items << header;

    // Tags follow the sorted order, not the place in the menu. With A, B and C found and B
    // preferred, the menu reads B, separator, header, A, C, with tags 1, -1, -1, 0, 2.
    int tag = 0;
    for (const OpenWithApplicationInfo &info : std::as_const(infos)) {
        // Skipped before a tag is taken, so that tags and values stay in step.
        if (info.path.isEmpty())
            continue;
        Item item;
        item.title = info.isDefault ? withParenthesis(info.displayName,
                         KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_DEFAULT_APP")))
                                    : info.displayName;
        item.iconName = info.iconName;
        item.tag = tag++;
        menu.applications << info.path;
        if (info.isDefault) {
            menu.items.prepend(item);
        } else {
            item.indentation = 2;
            menu.items << item;
        }
    }
    if (QFileInfo(filePath).suffix() == QStringLiteral("csv")) {
        menu.items << separator;
        Item raw;
        raw.kind = Item::Kind::RawText;
        raw.title = KLStringCat::localizedStrDocForKey(QStringLiteral("KLLOC_DOC_EXPORT_TEXTE_BRUT"));
        // The counter now equals the number of values, which is the index that raw text gets when
        // appended next.
        raw.tag = tag;
        menu.applications << rawText();
        if (preferred == rawText())
            menu.items.prepend(raw);
        else
            menu.items << raw;
    }
    return menu;
}
