/*
 * Turns the palette's text, criterion and sort into one query and its rows into browser items.
 * load() gives the requester filters and sort keys, then applies to the rows what the query does
 * not: the limit of the last used media and the test for missing files. The count label and the
 * making of a media are handed on to the media dictionary's classes. Nothing is kept from one call
 * to the next.
 */
#include "Medias/KLPaletteMediasListe.h"

#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/Requester/KLREquesterMedia.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLDicoMediasActions.h"
#include "Medias/KLDicoMediasBrowser.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFileInfo>

namespace KLPaletteMediasListe
{

namespace
{

// The requester's filters and result columns.
constexpr int kFiltreFichier = 308;
constexpr int kFiltreNonLie = 309;
constexpr int kFiltreNom = 310;
constexpr int kFiltreUtilise = 311;
constexpr int kFiltrePersonne = 312;
constexpr int kValeurPrive = 5;
constexpr int kColonneNom = 201;
constexpr int kColonneNomRecherche = 202;
constexpr int kColonneDate = 203;
constexpr int kColonneDateUtilisation = 207;

// An unknown sort value gives no key at all, even for the last used media.
QList<KLColonneTri> sortKeys(const Criteres &criteres)
{
    QList<KLColonneTri> tri;
    if (criteres.tri != ParNom && criteres.tri != ParDate)
        return tri;
    // The date of use has to lead, since load() keeps only the first rows: the chosen sort merely
    // settles equal dates.
    if (criteres.critere == Derniers)
        tri << KLColonneTri(kColonneDateUtilisation, false);
    if (criteres.tri == ParNom)
        tri << KLColonneTri(kColonneNom, true) << KLColonneTri(kColonneDate, true);
    else
        tri << KLColonneTri(kColonneDate, true) << KLColonneTri(kColonneNom, true);
    return tri;
}

// The package file of a row: "<package>/Media/#<CodeID>/<base name>".
QString packageFile(const QString &package, qint64 codeID, const QString &fileName)
{
    // An empty name gives an empty path and not the bare folder; load() counts such a row as a
    // missing file.
    const QString name = KLMediaFiles::baseName(fileName);
    return name.isEmpty() ? QString() : KLMediaFiles::folderPath(package, codeID) + QLatin1Char('/') + name;
}

// The caption: the file name, without its extension when that is "jpg".
QString titleFor(const QString &path)
{
    // "photo.jpg" gives "photo" and "a.b.jpg" gives "a.b", but "photo.JPG" keeps its extension
    // because the comparison is exact.
    const QFileInfo info(path);
    return info.suffix() == QLatin1String("jpg") ? info.completeBaseName() : info.fileName();
}

} // namespace

KLResult<Liste> load(MyDocument *document, const Criteres &criteres)
{
    if (!document)
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no document"), {} };
    KLREquesterMedia requester(document, true);
    const QString texte = KLStringCat::upperCaseNoDiacritic(criteres.texte);
    if (!texte.isEmpty())
        requester.addFiltre(KLFiltre(kFiltreNom, criteres.beginsWith ? 4 : 5, texte));
    switch (criteres.critere) {
    case Derniers:
        requester.addFiltre(KLFiltre(kFiltreUtilise, 2, QVariant()));
        break;
    case NonUtilises:
        requester.addFiltre(KLFiltre(kFiltreNonLie, 2, QVariant()));
        break;
    case Prives:
        requester.addFiltre(KLFiltre(kFiltreFichier, 2, kValeurPrive));
        break;
    case DeLaPersonne:
        requester.addFiltre(KLFiltre(kFiltrePersonne, 2, criteres.indiCentral));
        break;
    // Tous and Manquants add no filter. Missing files can be told only from the disk, so they are
    // sifted row by row below.
    default:
        break;
    }
    requester.addColonnes({ { kColonneNom, true }, { kColonneDateUtilisation, true },
        { kColonneNomRecherche, true }, { kColonneDate, true } });
    const KLResult<QList<QVariantMap>> rows = requester.resultRows(sortKeys(criteres));
    // Freed before the result is tested, so that a failed query releases the requester too.
    requester.free();
    if (!rows)
        return rows.error();

    const QString package = document->packagePath();
    Liste liste;
    for (const QVariantMap &row : rows.value()) {
        // The listed media are counted, so the loop stops before an eleventh is added.
        if (criteres.critere == Derniers && liste.codes.size() >= kNombreDerniers)
            break;
        const qint64 codeID = row.value(QStringLiteral("CodeID")).toLongLong();
        const QString path = packageFile(package, codeID, row.value(QStringLiteral("FileName")).toString());
        if (criteres.critere == Manquants && !path.isEmpty() && QFileInfo(path).isFile())
            continue;
        // Both lists grow in the same round, which keeps an index valid for the two of them.
        liste.codes << codeID;
        KLImageObjectItem item(document);
        item.setCodeIDMedia(codeID);
        item.setPath(path);
        item.setTitle(titleFor(path));
        liste.items << std::move(item);
    }
    return liste;
}

QString labelNombre(qint64 shown, qint64 total)
{
    return KLDicoMediasBrowser::countText(shown, total);
}

KLResult<std::optional<KLMedia>> createMedia(MyDocument *document, const QString &path)
{
    if (!document)
        return KLError { KLErrorCode::RecordNoDocument, QString(), QStringLiteral("no document"), {} };
    const KLResult<qint64> made = KLDicoMediasActions::makeMedia(document, path);
    if (!made)
        return made.error();
    // No media made is a success with an empty optional, which callers must tell apart from an
    // error.
    if (made.value() <= 0)
        return std::optional<KLMedia>();
    return std::optional<KLMedia>(std::in_place, made.value(), document);
}

} // namespace KLPaletteMediasListe
