/*
 * Reads, searches, saves and deletes the rows of the Lieux table. Single reads and saves go
 * through KLRecordAccess, with fillLieu and the save callback mapping the same place columns in
 * the two directions. Searches by name compare folded text with the UCD columns, while exact
 * matching works on the five texts as stored. Deleting a place also detaches its events and
 * removes its media links and note inside one transaction, and the bulk clean-up wraps many such
 * deletions in an outer one. Completion lists come from the document alone or are merged with the
 * names KLSharedData offers, which also supplies the towns that can be turned into places.
 */
#include "Database/Requetes/KLRequeteLieux.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLArrayCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QCollator>
#include <QMutexLocker>

#include <algorithm>

namespace
{

// Used by the save only. The other statements spell the table name out, so a rename has to reach
// them too.
const QString lieuxTable = QStringLiteral("Lieux");

using KLRecordAccess::id;

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// A condition on a search column for a search type: a half-open range for
// "begins with" (served by the column's index), an escaped LIKE for
// "contains", equality otherwise.
QString searchCondition(const QString &column, const QString &folded, int typeRecherche, QVariantList &values)
{
    // Values are appended in the order of the placeholders in the returned text, so the caller can
    // bind the list as it stands. A prefix takes two values, the folded text and its upper bound.
    if (typeRecherche == KLStringCat::SearchBeginsWith) {
        values << folded;
        const QString upper = KLStringCat::prefixUpperBound(folded);
        // Without an upper bound the range stays open at the top. The condition then has a single
        // placeholder, which matches the single value appended so far.
        if (upper.isEmpty())
            return QStringLiteral("%1 >= ?").arg(column);
        values << upper;
        return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column);
    }
    if (typeRecherche == KLStringCat::SearchContains) {
        values << KLStringCat::sqlLikePatternForSearchType(folded, KLStringCat::SearchContains);
        return QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column);
    }
    // Every search type other than the two above ends here, unknown numbers included.
    values << folded;
    return QStringLiteral("%1 = ?").arg(column);
}

} // namespace

KLRequeteLieux::KLRequeteLieux(MyDocument *document)
    : KLRequete(document)
{
}

KLRequeteLieux::KLRequeteLieux(std::shared_ptr<KLDatabase> connection)
    : KLRequete(std::move(connection))
{
}

// --- Places -------------------------------------------------------------------------------

namespace
{

// The place's own columns from its row ("SELECT *"), read by name.
void fillLieu(KLLieu &lieu, const KLResultSet &rs)
{
    // The texts are bound as they are when saved and read back as
    // stored: a doubled quote is part of the name.
    auto text = [&rs](const QString &column) { return rs.stringForColumn(column); };
    // Only the place's own columns are read here. The identifier, the dates and the stored flag
    // are left to the caller, as loadLieux shows. A column added here also belongs in the callback
    // of saveLieu, or it is read but never written.
    lieu.setCodeLieu(text(QStringLiteral("CodeLieu")));
    lieu.setVille(text(QStringLiteral("Ville")));
    lieu.setDepartement(text(QStringLiteral("Departement")));
    lieu.setRegion(text(QStringLiteral("Region")));
    lieu.setPays(text(QStringLiteral("Pays")));
    lieu.setLatitude(rs.doubleForColumn(QStringLiteral("Latitude")));
    lieu.setLongitude(rs.doubleForColumn(QStringLiteral("Longitude")));
    lieu.setCodeLieuUCD(text(QStringLiteral("CodeLieuUCD")));
    lieu.setVilleUCD(text(QStringLiteral("VilleUCD")));
    lieu.setDepartementUCD(text(QStringLiteral("DepartementUCD")));
    lieu.setRegionUCD(text(QStringLiteral("RegionUCD")));
    lieu.setPaysUCD(text(QStringLiteral("PaysUCD")));
    // Places that carry the same positive number form a group. deleteLieu treats 0 and below as no
    // group.
    lieu.setRattachement(rs.longLongIntForColumn(QStringLiteral("Rattachement")));
    lieu.setUppercaseByUser(rs.boolForColumn(QStringLiteral("UppercaseByUser")));
}

} // namespace

bool KLRequeteLieux::loadLieu(KLLieu &lieu, qint64 codeID)
{
    return KLRecordAccess::loadRecordRow(connection(), lieu,
        QStringLiteral("SELECT * FROM Lieux WHERE CodeID = ?"), codeID,
        [&](KLResultSet &rs) { fillLieu(lieu, rs); });
}

QList<KLLieu> KLRequeteLieux::loadLieux(const QList<qint64> &codeIDs)
{
    // The identifiers travel as one JSON text in one placeholder, so the statement stays the same
    // for any list length. The result follows CodeID, not the list given: asked for 7, 3, 3 and 9
    // with no row 9, it holds places 3 and 7. Callers must match by identifier, not by position.
    const auto db = connection();
    if (!db || codeIDs.isEmpty())
        return {};
    auto rs = db->executeQuery(
        QStringLiteral(
            "SELECT * FROM Lieux WHERE CodeID IN (SELECT value FROM json_each(?)) ORDER BY CodeID"),
        { KLRequeteEvenements::boundIdList(codeIDs) });
    QList<KLLieu> lieux;
    while (rs && rs->next()) {
        KLLieu lieu(mainDocument());
        // fillLieu leaves these three fields out, so they are set by hand before the record is
        // marked as stored.
        lieu.setCodeID(rs->longLongIntForColumn(QStringLiteral("CodeID")));
        lieu.setDateCreation(rs->stringForColumn(QStringLiteral("DateCreation")));
        lieu.setDateModification(rs->stringForColumn(QStringLiteral("DateModification")));
        fillLieu(lieu, *rs);
        lieu.setStored(true);
        KLNameTextMemo::keepRecord(lieu);
        lieux.append(lieu);
    }
    return lieux;
}

KLResult<void> KLRequeteLieux::saveLieu(KLLieu &lieu)
{
    // The callback reads the record by reference when the row is written. The folded UCD texts are
    // stored as the record holds them, and since the searches here compare against those columns,
    // a record with outdated folded texts would be saved but not found.
    const auto saved = KLRecordAccess::saveRecordRow(
        *this, lieu, lieuxTable, KLRecord::SaveMode::Normal, { .columns = [&lieu](QVariantMap &d, bool) {
            using KLMutableDictionaryCat::setSQLValue;
            setSQLValue(d, lieu.codeLieu(), QStringLiteral("CodeLieu"));
            setSQLValue(d, lieu.ville(), QStringLiteral("Ville"));
            setSQLValue(d, lieu.departement(), QStringLiteral("Departement"));
            setSQLValue(d, lieu.region(), QStringLiteral("Region"));
            setSQLValue(d, lieu.pays(), QStringLiteral("Pays"));
            setSQLValue(d, lieu.latitude(), QStringLiteral("Latitude"));
            setSQLValue(d, lieu.longitude(), QStringLiteral("Longitude"));
            setSQLValue(d, lieu.codeLieuUCD(), QStringLiteral("CodeLieuUCD"));
            setSQLValue(d, lieu.villeUCD(), QStringLiteral("VilleUCD"));
            setSQLValue(d, lieu.departementUCD(), QStringLiteral("DepartementUCD"));
            setSQLValue(d, lieu.regionUCD(), QStringLiteral("RegionUCD"));
            setSQLValue(d, lieu.paysUCD(), QStringLiteral("PaysUCD"));
            setSQLValue(d, int(lieu.uppercaseByUser()), QStringLiteral("UppercaseByUser"));
            setSQLValue(d, id(lieu.rattachement()), QStringLiteral("Rattachement"));
        } });
    if (!saved)
        return saved.error();
    return {};
}

qint64 KLRequeteLieux::codeIDLieuWithoutCreation(KLLieu &lieu)
{
    // Changes the caller's record even when no place is found.
    lieu.setVilleUCD(KLStringCat::upperCaseNoDiacritic(lieu.ville()));
    QVariantList values;
    // The order of this list must follow the placeholders of the statement below: town, code,
    // department, region, country. All five have to match, and a NULL column matches no pattern.
    // The result is 0 when no row fits, which codeIDLieu relies on.
    for (const QString &text :
        { lieu.ville(), lieu.codeLieu(), lieu.departement(), lieu.region(), lieu.pays() })
        values << KLStringCat::sqlLikePatternForSearchType(text, KLStringCat::SearchEquals);
    return KLRecordAccess::firstCodeID(connection(),
        QStringLiteral(
            "SELECT CodeID FROM Lieux WHERE Ville LIKE ? ESCAPE '\\' AND CodeLieu LIKE ? ESCAPE '\\' "
            "AND Departement LIKE ? ESCAPE '\\' AND Region LIKE ? ESCAPE '\\' AND Pays LIKE ? "
            "ESCAPE '\\' LIMIT 1"),
        values);
}

// Builds one text from the five parts, to be looked up in the hash of placesByExactKey. Paris,
// 75056, two empty texts and France give "5:paris5:750560:0:6:france". The lengths keep "ab" with
// "c" ("2:ab1:c") apart from "a" with "bc" ("1:a2:bc").
QString KLRequeteLieux::exactPlaceKey(const QString &ville, const QString &codeLieu,
    const QString &departement, const QString &region, const QString &pays)
{
    // LIKE without wildcards: the letters A to Z in either case, every other
    // character as it is. Each text goes with its length, so that no text
    // can pass for the end of another.
    QString key;
    key.reserve(ville.size() + codeLieu.size() + departement.size() + region.size() + pays.size() + 20);
    for (const QString *text : { &ville, &codeLieu, &departement, &region, &pays }) {
        key += QString::number(text->size());
        key += QLatin1Char(':');
        for (const QChar c : *text) {
            const char16_t u = c.unicode();
            // Only A to Z is shifted, so "É" and "é" give different keys. A general lower-casing
            // would join places that LIKE keeps apart.
            key += u >= u'A' && u <= u'Z' ? QChar(char16_t(u + (u'a' - u'A'))) : c;
        }
    }
    return key;
}

// Reads the table once so that many places can be looked up without a query each. The hash is a
// snapshot: places saved or deleted afterwards do not show in it. Without a connection it is
// empty, just as for an empty table.
QHash<QString, qint64> KLRequeteLieux::placesByExactKey()
{
    QHash<QString, qint64> places;
    const auto db = connection();
    if (!db)
        return places;
    // A text missing from a row (NULL) matches nothing; of two rows with one
    // key the search meets the first by row order.
    auto rs = db->executeQuery(QStringLiteral(
        "SELECT CodeID, Ville, CodeLieu, Departement, Region, Pays FROM Lieux WHERE Ville IS NOT "
        "NULL AND CodeLieu IS NOT NULL AND Departement IS NOT NULL AND Region IS NOT NULL AND "
        "Pays IS NOT NULL ORDER BY CodeID"));
    while (rs && rs->next()) {
        // Columns 1 to 5 of the statement stand in the argument order of exactPlaceKey. Changing
        // one without the other would build keys that no lookup produces.
        const QString key = exactPlaceKey(rs->stringForColumnIndex(1), rs->stringForColumnIndex(2),
            rs->stringForColumnIndex(3), rs->stringForColumnIndex(4), rs->stringForColumnIndex(5));
        // Rows arrive by increasing CodeID, so the lowest identifier keeps the key: of places 4
        // and 9 with the same texts, 4 stays.
        if (!places.contains(key))
            places.insert(key, rs->longLongIntForColumnIndex(0));
    }
    return places;
}

// Finds the place or creates it. The result is 0 when all five texts are empty and nothing
// matched, and also when the save fails, so a caller cannot tell the two apart.
qint64 KLRequeteLieux::codeIDLieu(KLLieu &lieu)
{
    if (const qint64 found = codeIDLieuWithoutCreation(lieu))
        return found;
    if (lieu.ville().isEmpty() && lieu.codeLieu().isEmpty() && lieu.departement().isEmpty()
        && lieu.region().isEmpty() && lieu.pays().isEmpty())
        return 0;
    // The record may arrive with the identifier of another place. Clearing it keeps the save from
    // writing over that row, and the identifier returned below is the one set by the save.
    lieu.setCodeID(0);
    lieu.setMainDocument(mainDocument());
    if (!lieu.saveLieu())
        return 0;
    return lieu.codeID();
}

KLResult<void> KLRequeteLieux::deleteLieu(qint64 codeID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // A group of two does not outlive the loss of one of its members.
    qint64 count = 0;
    qint64 group = 0;
    // Counts the members of the place's group, this place included. An ungrouped place is counted
    // with all others that hold 0, so the count alone proves nothing and the group number is
    // tested too. When the place has no row the count is 0.
    if (auto rs
        = db->executeQuery(QStringLiteral("SELECT COUNT(), Rattachement FROM Lieux WHERE Rattachement IN "
                                          "(SELECT Rattachement FROM Lieux WHERE CodeID = ?)"),
            { id(codeID) });
        rs && rs->next()) {
        count = rs->longLongIntForColumnIndex(0);
        group = rs->longLongIntForColumnIndex(1);
    }
    // The steps stop at the first failure. With places 10 and 12 in group 5, deleting either one
    // sets both to 0 first; with three members the other two keep their group. Events are kept and
    // only lose their place. The row itself goes last, after everything that refers to it.
    const bool done
        = (count != 2 || group <= 0
              || executeSQL(
                  QStringLiteral("UPDATE Lieux SET Rattachement = 0 WHERE Rattachement = ?"), { id(group) }))
        && executeSQL(QStringLiteral("UPDATE Evenements SET CodeLieu = 0 WHERE CodeLieu = ?"), { id(codeID) })
        && KLRequeteMedias(document).deleteLiensMediaForProprietaireID(codeID)
        && KLRequeteNotes(document).deleteNoteForProprietaireID(codeID)
        && executeSQL(QStringLiteral("DELETE FROM Lieux WHERE CodeID = ?"), { id(codeID) });
    if (!done || !tx.commit())
        return writeFailed(db, QStringLiteral("delete place"));
    return {};
}

qint64 KLRequeteLieux::getLocalisedPlaces()
{
    // firstCodeID serves here to read a single number, the count. Both coordinates must differ
    // from 0, and a NULL in either leaves the place out.
    return KLRecordAccess::firstCodeID(connection(),
        QStringLiteral("SELECT count(*) FROM Lieux WHERE Latitude != 0.0 AND Longitude != 0.0"), {});
}

bool KLRequeteLieux::isLieuUsed(qint64 codeID)
{
    // The constant 1 stands in for an identifier, so 0 means that no event names the place.
    return KLRecordAccess::firstCodeID(connection(),
               QStringLiteral("SELECT 1 FROM Evenements WHERE CodeLieu = ? LIMIT 1"), { id(codeID) })
        != 0;
}

KLResult<qint64> KLRequeteLieux::deleteUnusedLieu(qint64 fromCodeID)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // The identifiers are collected before the first deletion, so no query is still reading the
    // table while its rows go. The starting identifier is itself included.
    const QList<qint64> unused = KLRecordAccess::codeIDs(db,
        QStringLiteral("SELECT CodeID FROM Lieux WHERE CodeID >= ? AND CodeID NOT IN "
                       "(SELECT CodeLieu FROM Evenements)"),
        { QVariant::fromValue(fromCodeID) });
    // deleteLieu opens its own transaction inside this one. One failed deletion ends the pass
    // before the outer commit, and the count is returned only when all deletions went through.
    for (const qint64 codeID : unused) {
        if (const auto deleted = deleteLieu(codeID); !deleted)
            return deleted.error();
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("delete unused places"));
    return qint64(unused.size());
}

// --- Completion lists -----------------------------------------------------------------------

QStringList KLRequeteLieux::namesInFile(Level level, const QString &text, int typeRecherche)
{
    // Each row holds the column shown, the column searched and the column sorted by. Rows are
    // picked by the numeric value of Level, so their order must follow the enumerators. Column
    // names cannot be bound as values and are put into the SQL text, which is why they come from
    // this fixed table and never from the caller.
    static const char *const columns[][3] = {
        { "Departement", "DepartementUCD", "DepartementUCD" },
        { "Region", "RegionUCD", "RegionUCD" },
        { "Pays", "PaysUCD", "Pays" },
    };
    const auto &names = columns[int(level)];
    // Folded the way the place record folds what it stores.
    const QString folded = KLStringCat::upperCaseNoDiacritic(KLLieu::formattedStringForSearch(text));
    QVariantList values;
    const QString condition = searchCondition(QString::fromLatin1(names[1]), folded, typeRecherche, values);
    QStringList result;
    const auto db = connection();
    if (!db)
        return result;
    // DISTINCT works on the spelling shown, not on the folded one, so "Rhône" and "Rhone" are both
    // listed if both are stored.
    auto rs
        = db->executeQuery(QStringLiteral("SELECT DISTINCT %1 FROM Lieux WHERE %2 ORDER BY %3")
                               .arg(QString::fromLatin1(names[0]), condition, QString::fromLatin1(names[2])),
            values);
    while (rs && rs->next())
        result << rs->stringForColumnIndex(0);
    return result;
}

QStringList KLRequeteLieux::namesWithReference(Level level, const QString &text, int typeRecherche)
{
    // The search type applies to the document's names only; the reference lookups receive just the
    // text.
    const auto shared = KLSharedData::sharedData();
    QStringList reference;
    if (level == Level::Departement)
        reference = shared->arrayDepartementsInSharedDbWithString(text);
    else if (level == Level::Region)
        reference = shared->arrayRegionsInSharedDbWithString(text);
    else
        reference = shared->arrayPaysInSharedDbWithString(text);
    QStringList merged = KLArrayCat::joinStringArraysWithNoDoublon(
        reference, namesInFile(level, text, typeRecherche), false);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Both names are folded before comparing, so "Écosse" sorts as "ECOSSE" and comes before
    // "Espagne". Names that compare equal keep their order from the merged list, because the sort
    // is stable.
    std::stable_sort(merged.begin(), merged.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(KLStringCat::upperCaseNoDiacritic(a), KLStringCat::upperCaseNoDiacritic(b))
            < 0;
    });
    return merged;
}

QStringList KLRequeteLieux::departementsFichierWithString(const QString &text, int typeRecherche)
{
    return namesInFile(Level::Departement, text, typeRecherche);
}

QStringList KLRequeteLieux::regionsFichierWithString(const QString &text, int typeRecherche)
{
    return namesInFile(Level::Region, text, typeRecherche);
}

QStringList KLRequeteLieux::paysFichierWithString(const QString &text, int typeRecherche)
{
    return namesInFile(Level::Pays, text, typeRecherche);
}

// This and the next two methods add the reference names to those of the document, unlike the three
// Fichier methods above.
QStringList KLRequeteLieux::departementsWithString(const QString &text, int typeRecherche)
{
    return namesWithReference(Level::Departement, text, typeRecherche);
}

QStringList KLRequeteLieux::regionsWithString(const QString &text, int typeRecherche)
{
    return namesWithReference(Level::Region, text, typeRecherche);
}

QStringList KLRequeteLieux::paysWithString(const QString &text, int typeRecherche)
{
    return namesWithReference(Level::Pays, text, typeRecherche);
}

// --- Places from the gazetteer ------------------------------------------------------------

KLResult<KLLieu> KLRequeteLieux::lieuFromBaseCommunesId(qint64 communeId)
{
    const auto shared = KLSharedData::sharedData();
    // Checked first so that an unavailable gazetteer gives its own error and is not mistaken for
    // an unknown town.
    if (const auto available = shared->availability(KLSharedData::Base::Lieux); !available)
        return available.error();
    const auto parts = shared->lieuFromBaseCommunesId(communeId);
    if (!parts)
        return klError(KLErrorCode::ReferenceEntryUnknown, {},
            QStringLiteral("no town %1 in the gazetteer").arg(communeId));
    // The place exists in memory only; saveLieuFromBaseCommunesId is the method that stores it.
    KLLieu lieu(mainDocument());
    lieu.setPlaceParts(*parts);
    return lieu;
}

KLResult<KLLieu> KLRequeteLieux::saveLieuFromBaseCommunesId(qint64 communeId)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // The gazetteer is read before the document lock is taken, so the lock covers only the search
    // and the save.
    KLResult<KLLieu> built = lieuFromBaseCommunesId(communeId);
    if (!built)
        return built.error();
    KLLieu lieu = built.takeValue();
    // The same folding as in namesInFile. The place code skips the formatting step and is only
    // upper-cased and stripped of accents.
    auto form = [](const QString &text) {
        return KLStringCat::upperCaseNoDiacritic(KLLieu::formattedStringForSearch(text));
    };
    // The document lock keeps a second pick of the same town from slipping
    // between the search and the save.
    QMutexLocker documentLock(&document->documentLock());
    // Compares folded texts, so a stored place that differs from the gazetteer only in case or
    // accents is reused. Of several matches the lowest identifier wins.
    const qint64 existing = KLRecordAccess::firstCodeID(db,
        QStringLiteral(
            "SELECT CodeID FROM Lieux WHERE VilleUCD = ? AND CodeLieuUCD = ? AND DepartementUCD = ? "
            "AND RegionUCD = ? AND PaysUCD = ? ORDER BY CodeID LIMIT 1"),
        { form(lieu.ville()), KLStringCat::upperCaseNoDiacritic(lieu.codeLieu()), form(lieu.departement()),
            form(lieu.region()), form(lieu.pays()) });
    // The record built from the gazetteer is dropped here and nothing is written.
    if (existing != 0)
        return KLLieu(existing, document);
    // Still under the document lock, which is released when the method returns.
    if (const auto saved = lieu.saveLieu(); !saved)
        return saved.error();
    return lieu;
}

// --- Place lookups of the clean-up passes ---------------------------------------------------

qint64 KLRequeteLieux::codeIdVille(const QString &text)
{
    // Of several places of that town, the last stored (the highest
    // identifier), whatever order the database reads them in.
    return KLRecordAccess::firstCodeID(connection(),
        QStringLiteral("SELECT CodeID FROM Lieux WHERE VilleUCD = ? ORDER BY CodeID DESC LIMIT 1"),
        { KLStringCat::upperCaseNoDiacritic(
            KLLieu::formattedStringForSearch(KLStringCat::stringByTrimmingWhiteSpace(text))) });
}

QList<qint64> KLRequeteLieux::lieuxWithoutCommune(qint64 fromCodeID)
{
    // The length of a NULL is NULL in SQL, so only rows whose folded town is an empty text are
    // returned. The starting identifier is included, and the statement sets no order.
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT CodeID FROM Lieux WHERE length(VilleUCD) = 0 AND CodeID >= ?"),
        { QVariant::fromValue(fromCodeID) });
}
