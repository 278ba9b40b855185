/*
 * Feeds the generic dictionary browser with places: it turns each KLLieu into a KLDictionaryEntry,
 * names the columns that show it, and answers searches and edits through the request classes.
 * entryOf() builds the texts of an entry, and loadEntries() adds the note and media flags that
 * need further calls. The value keys written by entryOf() are the ones columns() refers to, so the
 * two must change together. The reading methods that query the database give an empty result when
 * there is no document.
 */
#include "Dictionnaires/KLDicoLieuxBrowser.h"

#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// Zero stands for a coordinate that was not given, so its cell is blank, even for a place lying
// exactly on the equator or the Greenwich meridian. Other values show six decimals: 48.85 becomes
// 48.850000.
QString coordinateCell(double value)
{
    return value != 0 ? QString::asprintf("%f", value) : QString();
}

} // namespace

KLDicoLieuxBrowser::KLDicoLieuxBrowser(MyDocument *document, QObject *parent)
    : KLDictionaryBrowser(document,
        { KLDictionnaire::Lieux, QStringLiteral("Lieux"), QStringLiteral("KLPrefsRechercheBeginDicoLieux") },
        parent)
{
    // By town, townless places last, until the user sorts otherwise.
    setOrder(KLDictionarySearch::OrderBy::Ville, false);
}

// Needs nothing but the place itself, hence static. The note and media flags keep their defaults
// here; loadEntries() sets them.
KLDictionaryEntry KLDicoLieuxBrowser::entryOf(const KLLieu &lieu)
{
    KLDictionaryEntry entry;
    entry.codeID = lieu.codeID();
    entry.rattachement = lieu.rattachement();
    entry.stored = lieu.ville();
    entry.display = lieu.strLieuWithFormat(4, 0);
    entry.principalText = lieu.ville();
    entry.values.insert(QStringLiteral("ville"), entry.display);
    entry.values.insert(QStringLiteral("codeLieu"), lieu.strLieuWithFormat(6, 0));
    entry.values.insert(QStringLiteral("departement"), lieu.strLieuWithFormat(7, 0));
    entry.values.insert(QStringLiteral("region"), lieu.strLieuWithFormat(8, 0));
    entry.values.insert(QStringLiteral("pays"), lieu.strLieuWithFormat(9, 0));
    entry.values.insert(QStringLiteral("latitude"), coordinateCell(lieu.latitude()));
    entry.values.insert(QStringLiteral("longitude"), coordinateCell(lieu.longitude()));
    return entry;
}

KLDictionaryEntry KLDicoLieuxBrowser::loadEntry(qint64 codeID) const
{
    // An id of 0 or less names no stored place, so it gives a blank entry without a query.
    if (codeID <= 0)
        return {};
    // value(0) also covers an empty list, as when there is no document, and then gives a blank
    // entry.
    return loadEntries({ codeID }).value(0);
}

QList<KLDictionaryEntry> KLDicoLieuxBrowser::loadEntries(const QList<qint64> &codeIDs) const
{
    QList<KLDictionaryEntry> entries;
    if (!document() || codeIDs.isEmpty())
        return entries;
    // Entries are gathered by id first so that the answer follows the order asked for, whatever
    // order the places are loaded in.
    QHash<qint64, KLDictionaryEntry> byID;
    for (const KLLieu &lieu : KLRequeteLieux(document()).loadLieux(codeIDs)) {
        KLDictionaryEntry entry = entryOf(lieu);
        entry.hasNote = lieu.hasNote();
        // The private flag is asked for only when there is a note at all, which spares a call for
        // places without one; media work the same way.
        entry.hasNotePrivee = entry.hasNote && lieu.hasNotePrivee();
        entry.hasMedia = lieu.hasMedia();
        entry.hasMediaPrive = entry.hasMedia && lieu.hasMediaPrive();
        byID.insert(entry.codeID, entry);
    }
    // One entry for each id asked for, so positions match those of codeIDs: an id that was not
    // found gives a blank entry, and a repeated id gives its entry twice.
    entries.reserve(codeIDs.size());
    for (const qint64 codeID : codeIDs)
        entries << byID.value(codeID);
    return entries;
}

QList<KLDictionaryColumn> KLDicoLieuxBrowser::columns() const
{
    using O = KLDictionarySearch::OrderBy;
    QList<KLDictionaryColumn> list = KLDictionaryBrowser::columns();
    // The last column of the base list gives way to the place columns. This relies on that list
    // not being empty and on its last column being the one to replace.
    list.removeLast();
    list << KLDictionaryColumn { QStringLiteral("ville"), QStringLiteral("KLLOC_DICOLIEUX_COL_VILLE"),
        O::Ville, 160 }
         << KLDictionaryColumn { QStringLiteral("codeLieu"), QStringLiteral("KLLOC_DICOLIEUX_COL_CODE"),
                O::LieuCode, 70 }
         << KLDictionaryColumn { QStringLiteral("departement"),
                QStringLiteral("KLLOC_DICOLIEUX_COL_DEPARTEMENT"), O::LieuDepartement, 120 }
         << KLDictionaryColumn { QStringLiteral("region"), QStringLiteral("KLLOC_DICOLIEUX_COL_REGION"),
                O::LieuRegion, 120 }
         << KLDictionaryColumn { QStringLiteral("pays"), QStringLiteral("KLLOC_DICOLIEUX_COL_PAYS"),
                O::LieuPays, 100 }
         << KLDictionaryColumn { QStringLiteral("latitude"), QStringLiteral("KLLOC_DICOLIEUX_COL_LATITUDE"),
                O::LieuLatitude, 80 }
         << KLDictionaryColumn { QStringLiteral("longitude"), QStringLiteral("KLLOC_DICOLIEUX_COL_LONGITUDE"),
                O::LieuLongitude, 80 };
    return list;
}

QString KLDicoLieuxBrowser::searchForm(const QString &text) const
{
    // Folded on both sides of formattedStringForSearch(): it gets upper case without diacritics,
    // and whatever it puts in is brought to the same form.
    return KLStringCat::upperCaseNoDiacritic(
        KLLieu::formattedStringForSearch(KLStringCat::upperCaseNoDiacritic(text)));
}

QList<qint64> KLDicoLieuxBrowser::variantCandidates(
    qint64 currentID, const QString &text, bool beginsWith) const
{
    if (!document())
        return {};
    return KLRequeteDictionnaires(document())
        .arrayCodeIDNoVariantes(
            dictionnaire(), currentID, KLStringCat::upperCaseNoDiacritic(text), beginsWith ? 1 : 0);
}

QList<qint64> KLDicoLieuxBrowser::utilisations(qint64 codeID) const
{
    // Here 0 gives no events, while statistique() takes 0 as a question of its own and refuses
    // only negative ids.
    if (!document() || codeID <= 0)
        return {};
    KLEventSearch search;
    search.codeLieu = codeID;
    search.orderBy = KLEventSearch::OrderBy::DateTri;
    return KLRequeteEvenements(document()).arrayCodeIDEventsWithParams(search);
}

QList<double> KLDicoLieuxBrowser::statistique(qint64 codeID) const
{
    if (!document() || codeID < 0)
        return {};
    return KLRequeteDictionnaires(document()).getStatistiqueForIdLieu(codeID);
}

QString KLDicoLieuxBrowser::principalCaption(const KLDictionaryEntry &current) const
{
    // A variant holds only the id of its principal, so the principal is loaded again at each call.
    if (current.isVariante())
        return loadEntry(current.rattachement).stored;
    return current.stored;
}

KLResult<void> KLDicoLieuxBrowser::deleteEntry(qint64 codeID)
{
    return KLRequeteLieux(document()).deleteLieu(codeID);
}

KLResult<void> KLDicoLieuxBrowser::replaceUses(qint64 oldID, qint64 newID)
{
    // The uses move before the old place goes. Deleting it first would leave its events without a
    // place and nothing to move; when the move fails, the old place is kept and the error goes
    // back to the caller.
    KLResult<void> moved = KLRequeteDictionnaires(document()).replaceLieu(oldID, newID);
    if (!moved)
        return moved;
    return KLRequeteLieux(document()).deleteLieu(oldID);
}
