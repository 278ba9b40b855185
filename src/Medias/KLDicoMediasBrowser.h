#pragma once

#include "Database/Requetes/Requester/KLColonne.h"
#include "Database/Requetes/Requester/KLColonneTri.h"
#include "Database/Requetes/Requester/KLFiltre.h"
#include "Medias/KLImageObjectItem.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class MyDocument;

// The search of the media dictionary: the text, the kind of record that
// uses a media, the kind of file (or the missing files) and the list's
// sort, turned into a media search; the count text and the grid items.
namespace KLDicoMediasBrowser
{

// The item of the file-kind pop-up that lists the media whose package copy
// is missing (it adds no filter: the rows are checked on disk).
inline constexpr int kFiltreFichiersManquants = 6;

struct Criteria {
    QString text;
    // Names that begin with the text; else names that contain it.
    bool beginsWith = false;
    // Items of the two filter pop-ups (0: every media).
    int filtreType = 0;
    int filtreExtension = 0;
    // The list's sort: "FileName", "DateGed", "Note" or "Prive".
    QString sortKey = QStringLiteral("FileName");
    bool ascending = true;
};

// The columns and sort keys of a sort, and the item the sort pop-up shows
// for it (-1: left as it is).
struct Sort {
    QList<KLColonne> colonnes;
    QList<KLColonneTri> tri;
    int popUpItem = -1;
};

struct Row {
    qint64 codeID = 0;
    QString fileName;
};

QList<KLFiltre> filtres(const Criteria &criteria);
// An ascending name sort lists the names from Z to A; dates, notes and
// privacy follow their direction.
Sort sortFor(const QString &key, bool ascending);
// The listed media in list order (with the missing-file item, only those
// whose package copy is missing).
KLResult<QList<Row>> search(MyDocument *document, const Criteria &criteria);
// True when no file lies at the package path of that media's file name.
bool isMissingInPackage(const QString &packagePath, qint64 codeID, const QString &fileName);
// "listed/total word": the word for media follows the document's total.
QString countText(qint64 listed, qint64 total);
// The grid's items, one per row; a "KLProgress" notice (with the progress
// record and "number", "mainDocument") before item 1, 501, 1001...,
// then "KLEndProgress", both from the sender.
QList<KLImageObjectItem> gridItems(
    MyDocument *document, const QList<Row> &rows, const void *sender, QVariantMap progress);
// The title of a grid item: the name, with its extension unless "jpg".
QString itemTitle(const QString &fileName);

} // namespace KLDicoMediasBrowser
