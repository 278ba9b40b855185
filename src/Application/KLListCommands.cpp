/*
 * Builds the list commands of a menu from the preset files found on disk. A caller takes a Kind
 * from the fixed table and passes its fields, with the two folders, to metAJourMenuItem(), which
 * scans both and shapes the result by the number of presets: a disabled title for none, the preset
 * itself for one, a sub-menu for more. Nothing is cached between calls, so a changed folder shows
 * at the next call.
 */
#include "Application/KLListCommands.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>

namespace
{

const QLatin1String kPresetExtension("kdx");
const QString kEllipsis = QStringLiteral("…");

// The preset files of a folder: regular files whose extension is exactly
// "kdx", by name. A folder that cannot be read lists nothing.
QFileInfoList presetsIn(const QString &folder)
{
    // QDir takes an empty path as the current directory, so without this test presets could be
    // picked up from wherever the program was started.
    if (folder.isEmpty())
        return {};
    QFileInfoList presets;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // QDir::Files also lists links that lead to files, hence the separate test. The suffix
        // comparison is case-sensitive, so "A.KDX" is left out.
        if (entry.suffix() == kPresetExtension && !entry.isSymLink())
            presets << entry;
    }
    return presets;
}

KLMenuItemDescription presetItem(const QString &title, int tag, const QFileInfo &preset)
{
    KLMenuItemDescription item;
    item.title = title;
    item.tag = tag;
    item.representedObject = preset.absoluteFilePath();
    return item;
}

} // namespace

namespace KLListCommands
{

const QList<Kind> &kinds()
{
    // The table is built once and never changed, so the pointers handed out by kindForTag() stay
    // valid. The folder names are joined to the built-in root as they stand and must match the
    // folders there letter for letter.
    static const QList<Kind> all {
        { -2, QStringLiteral("Liste d'ascendance"), QStringLiteral("KLLOC_LISTES_LISTEASCENDANCE"),
            QStringLiteral("showListeAscendance") },
        { -3, QStringLiteral("Liste de descendance"), QStringLiteral("KLLOC_LISTES_LISTEDESCENDANCE"),
            QStringLiteral("showListeDescendance") },
        { -1, QStringLiteral("Liste d'individus"), QStringLiteral("KLLOC_LISTES_LISTEINDIVIDUS"),
            QStringLiteral("showListeIndividus") },
        { -4, QStringLiteral("Liste d'evenements"), QStringLiteral("KLLOC_LISTES_LISTEEVENEMENTS"),
            QStringLiteral("showListeEvenements") },
        { -5, QStringLiteral("Liste des anniversaires"), QStringLiteral("KLLOC_LISTES_LISTEANNIVERSAIRES"),
            QStringLiteral("showListeAnniversaire") },
        { -6, QStringLiteral("Liste d'unions"), QStringLiteral("KLLOC_LISTES_LISTEUNION"),
            QStringLiteral("showListeUnion") },
        { -7, QStringLiteral("Liste eclair"), QStringLiteral("KLLOC_LISTES_LISTEECLAIR"),
            QStringLiteral("showListeEclair") },
    };
    return all;
}

const Kind *kindForTag(int tag)
{
    for (const Kind &kind : kinds()) {
        if (kind.tag == tag)
            return &kind;
    }
    return nullptr;
}

QString builtInPresetsRoot()
{
    return KLVTL_URL::pathResourcesRoot() + QStringLiteral("/Documents");
}

KLListCommand metAJourMenuItem(int tag, const QString &folderName, const QString &title,
    const QString &command, const QString &builtInRoot, const QString &userFolder)
{
    // The assertion stops debug builds only; where it is compiled out, an empty folder name skips
    // the built-in presets and the user's are still listed.
    Q_ASSERT_X(!folderName.isEmpty(), "metAJourMenuItem", "the preset folder name is empty");
    KLListCommand result;
    result.command = command;
    const int typeListe = -tag;

    KLMenuDescription presets;
    int builtIn = 0;
    if (!folderName.isEmpty() && !builtInRoot.isEmpty()) {
        for (const QFileInfo &preset : presetsIn(builtInRoot + QLatin1Char('/') + folderName)) {
            // Built-in presets are titled through a translation key made from the positive list
            // kind and the file's base name: tag -3 with "2.kdx" asks for "KLLOC_LISTES_3_2_MENU".
            // A new built-in file therefore needs a matching key.
            const QString key
                = QStringLiteral("KLLOC_LISTES_%1_%2_MENU").arg(typeListe).arg(preset.completeBaseName());
            presets << presetItem(KLStringCat::localizedStringForKey(key) + kEllipsis, tag, preset);
            ++builtIn;
        }
    }
    const QFileInfoList user = presetsIn(userFolder);
    if (builtIn > 0 && !user.isEmpty())
        presets << KLMenuItemDescription::separator();
    for (const QFileInfo &preset : user) {
        const QString name = KLStringCat::escapeNomFichierToPrint(preset.completeBaseName() + kEllipsis);
        presets << presetItem(name, tag, preset);
    }

    // Presets are counted apart from the menu entries because the separator is an entry too: one
    // built-in and one user preset give three entries but a count of 2.
    const int count = builtIn + int(user.size());
    if (count == 1) {
        // With a single preset no separator was added, so the first entry is that preset, complete
        // with its tag and file.
        result.item = presets.first();
        return result;
    }
    result.item.tag = tag;
    if (count == 0) {
        result.item.title = title + kEllipsis;
        result.item.enabled = false;
        return result;
    }
    // The title goes without an ellipsis here, since this item only opens the sub-menu and the
    // entries inside carry their own.
    result.item.title = title;
    result.submenu = presets;
    return result;
}

} // namespace KLListCommands
