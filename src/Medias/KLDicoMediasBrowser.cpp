/*
 * Turns the browser's criteria into a media query and its results into rows, then into grid items.
 * search() joins the filters of filtres() with the columns and order of sortFor(), and checks the
 * disk itself when only missing files are wanted. gridItems() takes such rows and posts progress
 * while it builds one item for each. Package paths are put together from the media's identifier
 * and the base name of its stored file name, both for the check and for the items.
 */
#include "Medias/KLDicoMediasBrowser.h"

#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/Requester/KLREquesterMedia.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QFileInfo>

namespace KLDicoMediasBrowser
{

namespace
{

// Filter types of the record-kind pop-up, by item (0 and 8: none).
int filtreTypeFor(int item)
{
    switch (item) {
    case 1:
        return 300; // individuals
    case 2:
        return 302; // unions
    case 3:
        return 301; // sources
    case 4:
        return 304; // events
    case 5:
        return 305; // surnames
    case 6:
        return 306; // first names
    case 7:
        return 303; // places
    case 9:
        return 309; // no record
    default:
        return 0;
    }
}

// Values of the file-kind filter, by item (0, 5, 6 and 7: none).
int extensionValueFor(int item)
{
    // Images have the value 0, so "none" has to be -1 here, unlike the record kinds above, where 0
    // can mean no filter.
    switch (item) {
    case 1:
        return 0; // images
    case 2:
        return 1; // sounds
    case 3:
        return 2; // videos
    case 4:
        return 3; // other files
    case 8:
        return 5; // private media
    default:
        return -1;
    }
}

} // namespace

// Each criterion adds at most one filter, and an empty list leaves the query unfiltered. The text
// is folded first and tested afterwards, so a text that folds to nothing adds no filter. The
// comparison is 4 for "begins with" and 5 otherwise.
QList<KLFiltre> filtres(const Criteria &criteria)
{
    QList<KLFiltre> result;
    const QString folded = KLStringCat::upperCaseNoDiacritic(criteria.text);
    if (!folded.isEmpty())
        result.append(KLFiltre(310, criteria.beginsWith ? 4 : 5, folded));
    if (const int type = filtreTypeFor(criteria.filtreType))
        result.append(KLFiltre(type, 2, QVariant()));
    if (const int value = extensionValueFor(criteria.filtreExtension); value >= 0)
        result.append(KLFiltre(308, 2, value));
    return result;
}

// Columns 202 and 201 are always requested, and the column sorted on is added to them. An unknown
// key keeps just those two and leaves the order and the pop-up item at their defaults.
Sort sortFor(const QString &key, bool ascending)
{
    Sort sort;
    sort.colonnes = { KLColonne(202, true), KLColonne(201, true) };
    // The direction applies to the chosen column only, while equal values are always listed by
    // ascending name. For "Prive" descending, the columns are 202, 201, 206 and the order is 206
    // descending, then 201 ascending.
    auto byThenName = [&](int column) {
        sort.colonnes.append(KLColonne(column, true));
        sort.tri = { KLColonneTri(column, ascending), KLColonneTri(201, true) };
    };
    if (key == QLatin1String("FileName")) {
        // Kept as the list has always done it: the ascending indicator
        // lists the names from Z to A.
        sort.colonnes.append(KLColonne(203, true));
        sort.tri = { KLColonneTri(201, !ascending), KLColonneTri(203, true) };
        sort.popUpItem = 0;
    } else if (key == QLatin1String("DateGed")) {
        byThenName(203);
        sort.popUpItem = 1;
    } else if (key == QLatin1String("Note")) {
        byThenName(205);
    } else if (key == QLatin1String("Prive")) {
        byThenName(206);
    }
    return sort;
}

bool isMissingInPackage(const QString &packagePath, qint64 codeID, const QString &fileName)
{
    const QString name = KLMediaFiles::baseName(fileName);
    // Without this test the path would end at the media's folder, and an existing folder would
    // pass for the file.
    if (name.isEmpty())
        return true;
    return !QFileInfo::exists(KLMediaFiles::folderPath(packagePath, codeID) + QLatin1Char('/') + name);
}

KLResult<QList<Row>> search(MyDocument *document, const Criteria &criteria)
{
    KLREquesterMedia requester(document, true);
    requester.addFiltres(filtres(criteria));
    const Sort sort = sortFor(criteria.sortKey, criteria.ascending);
    requester.addColonnes(sort.colonnes);
    KLResult<QVariantList> found = requester.results(sort.tri, false);
    // Done before the result is tested, so that a failed query frees the requester as well.
    requester.free();
    if (!found)
        return found.error();
    // Whether a file is missing cannot be read from the records, so this criterion is applied to
    // the rows after the query, and the disk is consulted only when it is chosen.
    const bool onlyMissing = criteria.filtreExtension == kFiltreFichiersManquants;
    const QString package = document ? document->packagePath() : QString();
    QList<Row> rows;
    rows.reserve(found.value().size());
    for (const QVariant &value : std::as_const(found.value())) {
        const QVariantMap map = value.toMap();
        Row row { map.value(QStringLiteral("CodeID")).toLongLong(),
            map.value(QStringLiteral("FileName")).toString() };
        if (onlyMissing && !isMissingInPackage(package, row.codeID, row.fileName))
            continue;
        rows.append(row);
    }
    return rows;
}

// The total, not the listed number, picks the singular or plural word: 0 of 1 takes the singular,
// 3 of 12 the plural.
QString countText(qint64 listed, qint64 total)
{
    const QString word = KLStringCat::localizedStringForKey(
        total <= 1 ? QStringLiteral("KLLOC_MEDIA") : QStringLiteral("KLLOC_MEDIA_PL"));
    return QStringLiteral("%1/%2 %3").arg(listed).arg(total).arg(word);
}

QString itemTitle(const QString &fileName)
{
    // The record's display name with its extension, its stored name standing
    // for the path it came from.
    return KLMedia::nomAffichage(KLMediaFiles::baseName(fileName), fileName, true);
}

// The items match the rows one for one and in order, so an index in one list is valid in the
// other. The progress map is a copy, completed here with the number of rows and the document.
QList<KLImageObjectItem> gridItems(
    MyDocument *document, const QList<Row> &rows, const void *sender, QVariantMap progress)
{
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    progress.insert(QStringLiteral("number"), qint64(rows.size()));
    progress.insert(QStringLiteral("mainDocument"), QVariant::fromValue<QObject *>(document));
    const QString package = document ? document->packagePath() : QString();
    QList<KLImageObjectItem> items;
    items.reserve(rows.size());
    for (const Row &row : rows) {
        // The list grows by one on each turn, so its size is the index of the row. With 1200 rows,
        // progress is posted at 0, 500 and 1000.
        if (items.size() % 500 == 0)
            center.post(KLProgress, sender, progress);
        KLImageObjectItem item(document);
        item.setCodeIDMedia(row.codeID);
        const QString name = KLMediaFiles::baseName(row.fileName);
        // A row without a file name still gets its item, but with no path set, rather than one
        // that points to the folder.
        if (!name.isEmpty())
            item.setPath(KLMediaFiles::folderPath(package, row.codeID) + QLatin1Char('/') + name);
        item.setTitle(itemTitle(row.fileName));
        items.append(std::move(item));
    }
    // Posted even for an empty list, for which no progress was sent.
    center.post(KLEndProgress, sender,
        { { QStringLiteral("mainDocument"), QVariant::fromValue<QObject *>(document) } });
    return items;
}

} // namespace KLDicoMediasBrowser
