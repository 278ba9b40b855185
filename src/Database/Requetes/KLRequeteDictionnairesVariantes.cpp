// Variant groups, unused entries, statistics, usage lists and replacement
// of the dictionaries.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/MyDocument.h"

#include <QMutexLocker>

#include <algorithm>

namespace
{

using KLRecordAccess::id;
using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// The tables of the dictionaries with variant groups (none for the others).
QString groupTable(KLDictionnaire d)
{
    // The empty name is the signal for "no variant groups", and callers treat it differently:
    // addVariante reports an error, leaveGroup answers false, and the two group-clearing
    // operations succeed without doing anything. The names returned here are spliced into the SQL
    // text, since a table name cannot be bound as a parameter.
    switch (d) {
    case KLDictionnaire::Prenoms:
        return QStringLiteral("Prenoms");
    case KLDictionnaire::Noms:
        return QStringLiteral("Noms");
    case KLDictionnaire::Professions:
        return QStringLiteral("Professions");
    case KLDictionnaire::Lieux:
        return QStringLiteral("Lieux");
    default:
        return {};
    }
}

// How each dictionary is used, and where its replacement repoints.
struct Use {
    // The table whose rows point at the entry, and the column that holds the entry's identifier.
    // The replacement rewrites this column.
    QString table;
    QString column;
    // The unused entries, by identifier.
    QString unused;
};

// In each "unused" query the LEFT JOIN keeps an entry that has no link and gives it null link
// columns, which ISNULL then selects. A first name with two links to persons yields two joined
// rows, both filtered out; one without a link yields a single row that stays. The braces fill Use
// by position, so the order table, column, query matters.
Use use(KLDictionnaire d)
{
    switch (d) {
    case KLDictionnaire::Prenoms:
        return { QStringLiteral("LiensPrenoms"), QStringLiteral("XrefPrenom"),
            QStringLiteral(
                "SELECT Prenoms.CodeID FROM Prenoms LEFT JOIN LiensPrenoms ON Prenoms.CodeID = "
                "LiensPrenoms.XrefPrenom WHERE LiensPrenoms.XrefIndividu ISNULL ORDER BY Prenoms.CodeID") };
    case KLDictionnaire::Noms:
        return { QStringLiteral("Individus"), QStringLiteral("CodeNom"),
            QStringLiteral(
                "SELECT Noms.CodeID FROM Noms LEFT JOIN Individus ON Noms.CodeID = Individus.CodeNom "
                "WHERE Individus.CodeNom ISNULL ORDER BY Noms.CodeID") };
    case KLDictionnaire::Professions:
        return { QStringLiteral("LiensProfessionsIndi"), QStringLiteral("ProfessionPtr"),
            QStringLiteral("SELECT Professions.CodeID FROM Professions LEFT JOIN LiensProfessionsIndi ON "
                           "Professions.CodeID = LiensProfessionsIndi.ProfessionPtr WHERE "
                           "LiensProfessionsIndi.IndiPtr ISNULL ORDER BY Professions.CodeID") };
    case KLDictionnaire::Lieux:
        return { QStringLiteral("Evenements"), QStringLiteral("CodeLieu"),
            QStringLiteral("SELECT Lieux.CodeID FROM Lieux LEFT JOIN Evenements ON Lieux.CodeID = "
                           "Evenements.CodeLieu WHERE Evenements.CodeLieu ISNULL ORDER BY Lieux.CodeID") };
    case KLDictionnaire::Sources:
        return { QStringLiteral("LiensSources"), QStringLiteral("XrefSource"),
            QStringLiteral("SELECT Sources.CodeID FROM Sources LEFT JOIN LiensSources ON Sources.CodeID = "
                           "LiensSources.XrefSource WHERE LiensSources.XrefProprietaire ISNULL ORDER BY "
                           "Sources.CodeID") };
    case KLDictionnaire::Medias:
        return { QStringLiteral("LiensMedias"), QStringLiteral("XrefMedia"),
            QStringLiteral(
                "SELECT Medias.CodeID FROM Medias LEFT JOIN LiensMedias ON Medias.CodeID = "
                "LiensMedias.XrefMedia WHERE LiensMedias.XrefProprietaire ISNULL ORDER BY Medias.CodeID") };
    }
    // Every enumerator returns above; this covers only a value outside the enumeration.
    return {};
}

} // namespace

// A group is identified by the identifier of its principal, whose own Rattachement points at
// itself; 0 means ungrouped. With group 0, entry 8 gets Rattachement 8 and so leads group 8; entry
// 12 then added to group 8 also gets 8.
KLResult<void> KLRequeteDictionnaires::addVariante(KLDictionnaire d, qint64 codeID, qint64 groupe)
{
    const QString table = groupTable(d);
    if (!connection())
        return noDocument();
    if (table.isEmpty())
        return klError(
            KLErrorCode::RecordIncomplete, {}, QStringLiteral("a dictionary without variant groups"));
    if (!executeSQL(QStringLiteral("UPDATE %1 SET Rattachement = ? WHERE CodeID = ?").arg(table),
            { id(groupe == 0 ? codeID : groupe), id(codeID) }))
        return writeFailed(connection(), QStringLiteral("variant group"));
    return {};
}

// Reads the group from the entry's own row, then dissolves it, shrinks it or moves it to a new
// principal, depending on who is left. It may issue two updates and opens no transaction itself,
// so callers wrap it in theirs and give up without committing when it returns false.
bool KLRequeteDictionnaires::leaveGroup(KLDictionnaire d, qint64 codeID)
{
    const QString table = groupTable(d);
    const auto db = connection();
    if (table.isEmpty() || !db)
        return false;
    const auto groupe = db->int64ForQuery(
        QStringLiteral("SELECT Rattachement FROM %1 WHERE CodeID = ?").arg(table), { id(codeID) });
    // No value means either that the entry has no row, which leaves nothing to do and counts as
    // success, or that the query failed, which only hadError can tell apart.
    if (!groupe)
        return !db->hadError();
    if (*groupe == 0)
        return true;
    // The entry itself is taken out of the list, so the size tested below counts only the
    // companions it would leave behind.
    QList<qint64> others = arrayCodeIDVariantes(d, *groupe);
    others.removeAll(codeID);
    // A group of two does not outlive the loss of one member.
    if (others.size() <= 1)
        return executeSQL(
            QStringLiteral("UPDATE %1 SET Rattachement = 0 WHERE Rattachement = ? OR CodeID = ?").arg(table),
            { id(*groupe), id(codeID) });
    // The leaving entry is cleared before the update below, which matches on the old group number.
    // In the other order a departing principal, still pointing at itself, would be carried into
    // the renamed group.
    if (!executeSQL(
            QStringLiteral("UPDATE %1 SET Rattachement = 0 WHERE CodeID = ?").arg(table), { id(codeID) }))
        return false;
    // A group that loses its principal goes on under one of its members:
    // none points at an entry outside it, and the one who left, should it
    // lead a group again, does not take its former companions back.
    if (*groupe == codeID)
        return executeSQL(QStringLiteral("UPDATE %1 SET Rattachement = ? WHERE Rattachement = ?").arg(table),
            { id(*std::min_element(others.cbegin(), others.cend())), id(*groupe) });
    return true;
}

// The group argument is unnamed and ignored: leaveGroup takes the group from the entry's row, so
// an outdated number from the caller has no effect.
KLResult<void> KLRequeteDictionnaires::removeVariante(KLDictionnaire d, qint64 codeID, qint64)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // The lock is declared before the transaction, so it is destroyed after it and still held when
    // the transaction ends. The other operations below that open a transaction keep the same
    // order.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    // Evaluation stops at the first failure, so the commit is reached only when the transaction
    // opened and the group update succeeded.
    if (!tx || !leaveGroup(d, codeID) || !tx.commit())
        return writeFailed(db, QStringLiteral("variant group"));
    return {};
}

KLResult<void> KLRequeteDictionnaires::removeGroupOfVariantes(KLDictionnaire d, qint64 groupe)
{
    const QString table = groupTable(d);
    if (!connection())
        return noDocument();
    // Group 0 stands for all ungrouped entries, not for a group, so there is nothing to dissolve.
    if (groupe == 0 || table.isEmpty())
        return {};
    if (!executeSQL(QStringLiteral("UPDATE %1 SET Rattachement = 0 WHERE Rattachement = ?").arg(table),
            { id(groupe) }))
        return writeFailed(connection(), QStringLiteral("variant group"));
    return {};
}

KLResult<void> KLRequeteDictionnaires::removeAllVariantes(KLDictionnaire d)
{
    const QString table = groupTable(d);
    if (!connection())
        return noDocument();
    if (!table.isEmpty() && !executeSQL(QStringLiteral("UPDATE %1 SET Rattachement = 0").arg(table)))
        return writeFailed(connection(), QStringLiteral("variant groups"));
    return {};
}

// Media are listed here like the other dictionaries; it is deleteUnused that refuses them.
QList<qint64> KLRequeteDictionnaires::arrayUnused(KLDictionnaire d)
{
    return KLRecordAccess::codeIDs(connection(), use(d).unused, {});
}

// Any failure returns before the commit, so the deletions are kept together or not at all.
KLResult<qint64> KLRequeteDictionnaires::deleteUnused(KLDictionnaire d)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    if (d == KLDictionnaire::Medias)
        return klError(KLErrorCode::RecordIncomplete, {},
            QStringLiteral("unused media are deleted by the media window"));
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // The list is read once, under the lock and inside the transaction, so it describes the same
    // state that the loop then deletes from.
    const QList<qint64> unused = arrayUnused(d);
    for (const qint64 codeID : unused) {
        // The entry leaves its group before it is deleted; otherwise the remaining members could
        // go on pointing at an identifier that no longer exists. Sources have no groups and skip
        // this, because leaveGroup would answer false for them.
        if (groupTable(d).size() && !leaveGroup(d, codeID))
            return writeFailed(db, QStringLiteral("variant group"));
        KLResult<void> deleted;
        switch (d) {
        case KLDictionnaire::Prenoms:
            deleted = KLRequeteNoms(document).deletePrenom(codeID);
            break;
        case KLDictionnaire::Noms:
            deleted = KLRequeteNoms(document).deleteNom(codeID);
            break;
        case KLDictionnaire::Professions:
            deleted = KLRequeteNoms(document).deleteProfession(codeID, false);
            break;
        case KLDictionnaire::Lieux:
            deleted = KLRequeteLieux(document).deleteLieu(codeID);
            break;
        case KLDictionnaire::Sources:
            deleted = KLRequeteSources(document).deleteSource(codeID);
            break;
        // Already refused above; the case only completes the switch.
        case KLDictionnaire::Medias:
            break;
        }
        if (!deleted)
            return deleted.error();
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    return qint64(unused.size());
}

// Persons and events mark a missing date differently: the birth queries leave out 100000000000.0,
// the event query leaves out 0.0. A null date is left out as well, since a comparison with null is
// never true in SQL. A person linked twice to the same first name or profession counts twice.
QList<double> KLRequeteDictionnaires::getStatistique(KLDictionnaire d, qint64 codeID)
{
    QString sql;
    switch (d) {
    case KLDictionnaire::Noms:
        sql = QStringLiteral(
            "SELECT indi.MainEventNaissanceTri FROM Individus indi WHERE indi.CodeNom = ? AND "
            "indi.MainEventNaissanceTri != 100000000000.0 ORDER BY indi.MainEventNaissanceTri");
        break;
    case KLDictionnaire::Prenoms:
        sql = QStringLiteral(
            "SELECT indi.MainEventNaissanceTri FROM Individus indi INNER JOIN LiensPrenoms l ON "
            "indi.CodeID = l.XrefIndividu WHERE l.XrefPrenom = ? AND indi.MainEventNaissanceTri != "
            "100000000000.0 ORDER BY indi.MainEventNaissanceTri");
        break;
    case KLDictionnaire::Professions:
        sql = QStringLiteral(
            "SELECT indi.MainEventNaissanceTri FROM Individus indi INNER JOIN LiensProfessionsIndi l "
            "ON indi.CodeID = l.IndiPtr WHERE l.ProfessionPtr = ? AND indi.MainEventNaissanceTri != "
            "100000000000.0 ORDER BY indi.MainEventNaissanceTri");
        break;
    case KLDictionnaire::Lieux:
        sql = QStringLiteral(
            "SELECT DateTri FROM Evenements WHERE CodeLieu = ? AND DateTri != 0.0 ORDER BY DateTri");
        break;
    default:
        return {};
    }
    QList<double> values;
    const auto db = connection();
    if (!db)
        return values;
    // A failed query gives an empty list, the same answer as an entry without dates.
    if (auto rs = db->executeQuery(sql, { id(codeID) }))
        while (rs->next())
            values << rs->doubleForColumnIndex(0);
    return values;
}

// The inner joins keep only links whose person exists and has a surname row. Links under the same
// surname follow the order of their own CodeID. Dictionaries other than first names and
// professions give an empty list, even for entries in use.
QList<qint64> KLRequeteDictionnaires::utilisations(KLDictionnaire d, qint64 codeID)
{
    if (d == KLDictionnaire::Prenoms)
        return KLRecordAccess::codeIDs(connection(),
            QStringLiteral(
                "SELECT l.XrefIndividu FROM LiensPrenoms l INNER JOIN Individus i ON l.XrefIndividu = "
                "i.CodeID INNER JOIN Noms n ON i.CodeNom = n.CodeID WHERE l.XrefPrenom = ? ORDER BY "
                "n.Nom, l.CodeID"),
            { id(codeID) });
    if (d == KLDictionnaire::Professions)
        return KLRecordAccess::codeIDs(connection(),
            QStringLiteral(
                "SELECT l.IndiPtr FROM LiensProfessionsIndi l INNER JOIN Individus i ON l.IndiPtr = "
                "i.CodeID INNER JOIN Noms n ON i.CodeNom = n.CodeID WHERE l.ProfessionPtr = ? ORDER BY "
                "n.Nom, l.CodeID"),
            { id(codeID) });
    return {};
}

KLResult<void> KLRequeteDictionnaires::replace(KLDictionnaire d, qint64 oldID, qint64 newID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    if (d == KLDictionnaire::Professions || d == KLDictionnaire::Medias)
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("replaced by their own operations"));
    // This is more than a shortcut: going on with equal identifiers would make leaveGroup take the
    // entry out of its own variant group.
    if (oldID == newID)
        return {};
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    const Use u = use(d);
    // The old entry's text, for the persons' first-names texts.
    const QString oldPrenom = d == KLDictionnaire::Prenoms ? KLPrenom(oldID, document).prenom() : QString();
    // Replacing first name 12 by 7 sets XrefPrenom to 7 in each LiensPrenoms row that holds 12.
    // Both occurrences of %2 take the same column name, while the identifiers are bound. The
    // second statement does the same for the media links owned by the old entry.
    if (!executeSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(u.table, u.column),
            { id(newID), id(oldID) })
        || !executeSQL(
            QStringLiteral("UPDATE LiensMedias SET XrefProprietaire = ? WHERE XrefProprietaire = ?"),
            { id(newID), id(oldID) }))
        return writeFailed(db, QStringLiteral("replacement"));
    if (auto moved = KLRequeteNotes(document).moveNotes(oldID, newID); !moved)
        return moved;
    // The old entry leaves its group; if it was the principal, its companions go on under the
    // lowest identifier among them, or become ungrouped when only one is left.
    if (!groupTable(d).isEmpty() && !leaveGroup(d, oldID))
        return writeFailed(db, QStringLiteral("variant group"));
    // The follow-up comes after the repointing, because it starts from the new entry, whose users
    // now include those of the old one. Places and sources need none. It runs before the commit,
    // so a failure here also leaves the repointing uncommitted.
    if (d == KLDictionnaire::Noms) {
        KLNom nom(newID, document);
        if (auto renamed = KLRequeteNoms(document).nameHasChanged(nom); !renamed)
            return renamed;
    } else if (d == KLDictionnaire::Prenoms) {
        KLPrenom prenom(newID, document);
        if (auto rewritten = prenom.modifiePrenom(oldPrenom, prenom.prenom()); !rewritten)
            return rewritten;
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    return {};
}
