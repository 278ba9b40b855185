/*
 * Turns the registry's recent URLs into the titled, duplicate-free list of the home page and keeps
 * a selected position in it. load() must run first, because the titles, the selection and the
 * selected path all read the list it builds. The static helpers stand apart from that list and
 * decide what the open panels accept, where they start and what the version line says.
 */
#include "Application/KLHomePageRecentFiles.h"

#include "Application/KLAppController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace
{

const QString kPackageExtension = QStringLiteral("kmw");

// The file of a recent URL, without the trailing separator a folder's URL
// may carry.
QFileInfo fileOf(const QUrl &url)
{
    // QFileInfo takes the name after the last slash, so "/a/Famille.kmw/" would have an empty name
    // and suffix and be dropped from the list. The size test keeps the root "/" whole.
    QString path = url.toLocalFile();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return QFileInfo(path);
}

// Exactly "kmw", in lower case: "Famille.KMW" is not a family file here.
bool isFamilyPackage(const QFileInfo &file)
{
    return file.suffix() == kPackageExtension;
}

} // namespace

// An empty test is replaced by the static isWorkingCopy(), qualified here because the parameter
// hides it. m_isWorkingCopy can therefore be called without a check.
KLHomePageRecentFiles::KLHomePageRecentFiles(WorkingCopyTest isWorkingCopy)
    : m_isWorkingCopy(
        isWorkingCopy ? std::move(isWorkingCopy) : WorkingCopyTest(&KLHomePageRecentFiles::isWorkingCopy))
{
}

void KLHomePageRecentFiles::load(const QList<QUrl> &recentDocuments)
{
    // The selection is remembered as a position, not as a file: if a new document enters at the
    // top, the same index then points to another file.
    const int previous = m_selected;
    m_items.clear();

    // Base names count over every recent family file, working copies
    // included, so that a file whose name a working copy shares still shows
    // its folder. A file listed twice counts once.
    QHash<QString, int> baseNames;
    // Counting needs a pass of its own, since a title depends on files that come later in the
    // list. Paths are compared after cleaning, so "/a/./F.kmw" and "/a/F.kmw" count once; symbolic
    // links are not resolved.
    QSet<QString> counted;
    for (const QUrl &url : recentDocuments) {
        const QFileInfo file = fileOf(url);
        const QString path = QDir::cleanPath(file.absoluteFilePath());
        if (isFamilyPackage(file) && !counted.contains(path)) {
            counted.insert(path);
            ++baseNames[file.completeBaseName()];
        }
    }

    QList<QString> listed;
    for (const QUrl &url : recentDocuments) {
        const QFileInfo file = fileOf(url);
        // This also drops URLs that are not local, whose local path is empty and so has no suffix.
        if (!isFamilyPackage(file))
            continue;
        const QString path = QDir::cleanPath(file.absoluteFilePath());
        if (m_isWorkingCopy(path) || listed.contains(path))
            continue;
        listed << path;
        const QUrl fileUrl = QUrl::fromLocalFile(path);
        const QString baseName = file.completeBaseName();
        const QString title = baseNames.value(baseName) > 1
            ? KLVTL_URL::localizedDisplayNameByAddingFolderForFileAtURL(fileUrl)
            : baseName;
        m_items.append({ title, fileUrl });
    }

    // With position 3 selected, a new list of five items keeps 3 and a list of two falls back to
    // 0. After an empty list the previous value is -1, which also gives 0.
    if (m_items.isEmpty())
        m_selected = -1;
    else if (previous >= 0 && previous < m_items.size())
        m_selected = previous;
    else
        m_selected = 0;
}

QStringList KLHomePageRecentFiles::titles() const
{
    QStringList found;
    for (const Item &item : m_items)
        found << item.title;
    return found;
}

void KLHomePageRecentFiles::select(int index)
{
    if (index >= 0 && index < m_items.size())
        m_selected = index;
}

QUrl KLHomePageRecentFiles::selectedUrl() const
{
    return m_selected >= 0 ? m_items.at(m_selected).url : QUrl();
}

QString KLHomePageRecentFiles::selectedPath() const
{
    return selectedUrl().toLocalFile();
}

bool KLHomePageRecentFiles::isWorkingCopy(const QString &path)
{
    if (KLAppController::isInWorkingCopyFolder(path))
        return true;
    // A working copy that is gone no longer resolves: its path still tells.
    const QString folder = KLVTL_URL::folderTemporary();
    // Every string starts with an empty one, so without the emptiness test an unknown temporary
    // folder would turn all paths into working copies.
    return !folder.isEmpty() && QDir::cleanPath(path).startsWith(folder);
}

bool KLHomePageRecentFiles::panelShouldEnableURL(Panel panel, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // Folders are settled before the suffix is looked at, so a plain folder can be entered in
    // every panel, Panel::Other included, while a package is refused even if its suffix would
    // match.
    if (info.isDir())
        return !KLAppController::isPackageForPath(path);
    const QString suffix = info.suffix();
    switch (panel) {
    case Panel::Gedcom:
        return suffix.compare(QLatin1String("ged"), Qt::CaseInsensitive) == 0;
    case Panel::Tree:
        return suffix.compare(QLatin1String("kax"), Qt::CaseInsensitive) == 0;
    case Panel::Other:
        break;
    }
    return false;
}

QString KLHomePageRecentFiles::versionLine(const QString &version, const QString &revision)
{
    // The two-argument form of arg() fills both places in one pass, so a "%2" inside the version
    // text would not be replaced by the revision.
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_HOMEPAGE_VERSION"))
        .arg(version, revision);
}

QString KLHomePageRecentFiles::panelStartFolder(const KLUserDefaults &defaults)
{
    const QVariant stored = defaults.objectForKey(QStringLiteral("KLLastGedcomFolder"));
    QUrl url = stored.toUrl();
    // A plain path such as "/home/a/Docs" converts to a URL without a scheme, which is not a local
    // file, so it is read again as text below.
    if (url.isEmpty() || !url.isLocalFile()) {
        // Stored as text: a file URL or a plain path.
        const QString text = stored.toString();
        if (text.isEmpty())
            return {};
        url = text.startsWith(QLatin1String("file:")) ? QUrl(text) : QUrl::fromLocalFile(text);
    }
    const QString folder = url.toLocalFile();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    return folder;
}
