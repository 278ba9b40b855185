/*
 * Finds the preset files of a list kind in two folders, one among the program's resources and one
 * of the user's, and tells of a preset URL which folder it belongs to, whether it can be opened
 * and what name to show. Both listings share one folder scan and differ in how a path becomes a
 * URL. The kind's folder is worked out again at each call, so no list of presets is kept between
 * calls.
 */
#include "Listes/KLListePresets.h"

#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>

namespace
{

const QString kExtension = QStringLiteral("kdx");
// A folder holding more is listed up to this many presets.
constexpr qsizetype kMaxPresets = 1000;

QStringList fichiersPresets(const QString &dossier)
{
    // QDir takes an empty path as the current directory, so without this test the presets lying
    // there would be listed.
    if (dossier.isEmpty())
        return {};
    QDir dir(dossier);
    QStringList noms = dir.entryList(
        { QStringLiteral("*.") + kExtension }, QDir::Files | QDir::Readable, QDir::Name | QDir::LocaleAware);
    QStringList chemins;
    for (const QString &nom : noms) {
        // The pattern matches in any case; the extension is "kdx" only.
        if (QFileInfo(nom).suffix() != kExtension)
            continue;
        // The limit is checked after an append, so files refused for their extension do not use it
        // up.
        chemins.append(dir.filePath(nom));
        if (chemins.size() >= kMaxPresets)
            break;
    }
    return chemins;
}

QUrl urlForResource(const QString &chemin)
{
    // ":/data/…" as "qrc:/data/…".
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    // Only the colon goes: ":/data/a.kdx" gives the path "/data/a.kdx". setPath() reads the text
    // as already decoded, so a "%" in a file name stays part of the name.
    url.setPath(chemin.mid(1));
    return url;
}

} // namespace

namespace KLListePresets
{

QString dossierPresetsIntegres(int typeListe)
{
    const QString sub = KLVTL_URL::pathSubDirResourcesDocumentsForTypeListe(typeListe);
    // Without the empty case, an unknown kind would yield the resource root itself as its folder.
    return sub.isEmpty() ? QString() : KLVTL_URL::pathResourcesRoot() + QLatin1Char('/') + sub;
}

QList<QUrl> urlsPresetsIntegres(int typeListe)
{
    QList<QUrl> urls;
    for (const QString &chemin : fichiersPresets(dossierPresetsIntegres(typeListe)))
        urls.append(urlForResource(chemin));
    return urls;
}

QUrl urlPremierPresetIntegre(int typeListe)
{
    const QList<QUrl> urls = urlsPresetsIntegres(typeListe);
    return urls.isEmpty() ? QUrl() : urls.first();
}

QList<QUrl> urlsPresetsUtilisateur(int typeListe)
{
    QList<QUrl> urls;
    const QUrl dossier = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(typeListe);
    if (dossier.isEmpty())
        return urls;
    for (const QString &chemin : fichiersPresets(dossier.toLocalFile())) {
        // isFile() follows links and is true for a link that leads to a file, so links need the
        // second test.
        const QFileInfo info(chemin);
        if (info.isFile() && !info.isSymLink())
            urls.append(QUrl::fromLocalFile(chemin));
    }
    return urls;
}

bool estPresetUtilisateur(int typeListe, const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QUrl dossier = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(typeListe);
    if (dossier.isEmpty())
        return false;
    const QFileInfo info(url.toLocalFile());
    // The parent must be the folder itself, so a file in a subfolder does not count. cleanPath()
    // removes ".." and doubled slashes before the comparison. The name is tested because "/D/" has
    // "/D" for parent and yet names no file.
    return !info.fileName().isEmpty()
        && QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(dossier.toLocalFile());
}

bool estPresetIntegre(int typeListe, const QUrl &url)
{
    const QString dossier = dossierPresetsIntegres(typeListe);
    const QString chemin = KLListePreferences::cheminForUrl(url);
    if (dossier.isEmpty() || url.scheme() != QLatin1String("qrc") || chemin.isEmpty())
        return false;
    return QFileInfo(chemin).path() == dossier;
}

QUrl urlPresetPourOuverture(int typeListe, const QUrl &demande)
{
    const QString chemin = KLListePreferences::cheminForUrl(demande);
    // The URL asked for is returned unchanged, and need not lie in either preset folder.
    if (!chemin.isEmpty() && QFileInfo(chemin).isFile())
        return demande;
    return urlPremierPresetIntegre(typeListe);
}

QString cleNomPresetIntegre(int typeListe, const QUrl &url)
{
    // completeBaseName() cuts at the last dot only: for kind 2, "a.b.kdx" gives
    // "KLLOC_LISTES_2_a.b".
    return QStringLiteral("KLLOC_LISTES_%1_%2")
        .arg(typeListe)
        .arg(QFileInfo(KLListePreferences::cheminForUrl(url)).completeBaseName());
}

QString nomPreset(int typeListe, const QUrl &url)
{
    if (url.isEmpty())
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_NO_NAME"));
    // A built-in preset of another kind fails this test and is named by its file, as a user preset
    // is.
    if (estPresetIntegre(typeListe, url))
        return KLStringCat::localizedStringForKey(cleNomPresetIntegre(typeListe, url));
    return KLStringCat::escapeNomFichierToPrint(QFileInfo(url.path()).completeBaseName());
}

} // namespace KLListePresets
