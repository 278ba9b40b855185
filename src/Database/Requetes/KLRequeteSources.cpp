/*
 * Loads, saves, deletes and restores sources and the citations that tie them to their owners, with
 * SQL on the document's connection. Single rows go through KLRecordAccess, with lambdas that only
 * name the columns, so the load list and the save list of a table must change together. Deleting a
 * source takes the document lock, then a transaction, and removes the rows that point at the
 * source before the source itself. The undoable deletion and the restore register each other as
 * undo actions, so undo and redo can alternate without end. Citation reads are answered from
 * KLNameTextMemo when it knows them, and rememberCitationsAndSources fills it in bulk.
 */
#include "Database/Requetes/KLRequeteSources.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QHash>
#include <QMutexLocker>
#include <QPointer>

#include <optional>

namespace
{

// Table names are put into the SQL as text, since SQL takes no placeholder for a table; the values
// beside them are bound.
const QString sourcesTable = QStringLiteral("Sources");
const QString liensSourcesTable = QStringLiteral("LiensSources");

using KLRecordAccess::id;

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// A begins-with condition that an index on the column serves: the texts
// from the prefix up to, and not including, the prefix with its last unit
// raised by one.
KLSqlClause beginsWithRange(const QString &column, const QString &prefix)
{
    // The prefix must not be empty, as back() needs a last unit. The caller returns before this
    // when the folded text is empty.
    const QChar last = prefix.back();
    // 0xFFFF raised by one would wrap to 0 and put the upper bound below the prefix, so that
    // nothing matched. Only the lower bound is kept then.
    if (last.unicode() == 0xFFFF)
        return { column + QStringLiteral(" >= ?"), { prefix } };
    // For the prefix "DUP" the bounds are "DUP" and "DUQ": "DUPONT" lies between them, "DURAND"
    // does not.
    const QString after = prefix.chopped(1) + QChar(static_cast<char16_t>(last.unicode() + 1));
    return { QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column), { prefix, after } };
}

// The columns of a row of "Sources" into a source, and of "LiensSources"
// into a citation (the common columns apart).
void fillSource(KLSource &source, KLResultSet &rs)
{
    const auto text = [&rs](const char *column) { return rs.stringForColumn(QLatin1String(column)); };
    source.setTypeSource(rs.intForColumn(QStringLiteral("TypeSource")));
    source.setNatureActe(rs.intForColumn(QStringLiteral("NatureActe")));
    source.setCertitude(rs.longLongIntForColumn(QStringLiteral("Certitude")));
    source.setSourcePrivee(rs.boolForColumn(QStringLiteral("SourcePrivee")));
    // The UCD texts further down are taken as stored, not worked out again from the plain ones. A
    // text column added here also needs its entry in the list of saveSource, or it is read but
    // never written.
    source.setDateGED(text("DateGED"));
    source.setTitre(text("Titre"));
    source.setDocument(text("Document"));
    source.setCote(text("Cote"));
    source.setArchivage(text("Archivage"));
    source.setNumero(text("Numero"));
    source.setAuteur(text("Auteur"));
    source.setEmail(text("Email"));
    source.setUrl(text("Url"));
    source.setRepository(text("Repository"));
    source.setTitreUCD(text("TitreUCD"));
    source.setDocumentUCD(text("DocumentUCD"));
    source.setCoteUCD(text("CoteUCD"));
    source.setArchivageUCD(text("ArchivageUCD"));
    source.setNumeroUCD(text("NumeroUCD"));
    source.setAuteurUCD(text("AuteurUCD"));
    source.setRepositoryUCD(text("RepositoryUCD"));
}

// Used both for a citation loaded alone and for the bulk read of rememberCitationsAndSources, so
// that the two give the same fields from the same row.
void fillLienSource(KLLienSource &lien, KLResultSet &rs)
{
    lien.setXrefProprietaire(rs.longLongIntForColumn(QStringLiteral("XrefProprietaire")));
    lien.setTypeProprietaire(rs.longLongIntForColumn(QStringLiteral("TypeProprietaire")));
    lien.setXrefSource(rs.longLongIntForColumn(QStringLiteral("XrefSource")));
    lien.setCitation(rs.stringForColumn(QStringLiteral("Citation")));
}

} // namespace

KLRequeteSources::KLRequeteSources(MyDocument *document)
    : KLRequete(document)
{
}

// --- Sources ----------------------------------------------------------------------------

KLResult<void> KLRequeteSources::saveSource(KLSource &source)
{
    // The same columns are written for a new and for an existing source, as the flag given to the
    // lambda is not used. Whether the row could be written at all is decided in saveRecordRow,
    // whose error is passed on unchanged.
    const auto written = KLRecordAccess::saveRecordRow(*this, source, sourcesTable,
        KLRecord::SaveMode::Normal, { .columns = [&source](QVariantMap &d, bool) {
            using KLMutableDictionaryCat::setSQLValue;
            setSQLValue(d, source.typeSource(), QStringLiteral("TypeSource"));
            setSQLValue(d, source.natureActe(), QStringLiteral("NatureActe"));
            setSQLValue(d, id(source.certitude()), QStringLiteral("Certitude"));
            setSQLValue(d, int(source.sourcePrivee()), QStringLiteral("SourcePrivee"));
            // Each text stands next to its column so that one loop can treat them alike. Only a
            // null text counts as missing: one that is empty but not null still goes to
            // setSQLValue, which is how a field can be cleared.
            const std::pair<const QString &, const char *> texts[] = {
                { source.dateGED(), "DateGED" },
                { source.titre(), "Titre" },
                { source.document(), "Document" },
                { source.cote(), "Cote" },
                { source.archivage(), "Archivage" },
                { source.numero(), "Numero" },
                { source.auteur(), "Auteur" },
                { source.email(), "Email" },
                { source.url(), "Url" },
                { source.repository(), "Repository" },
                { source.titreUCD(), "TitreUCD" },
                { source.documentUCD(), "DocumentUCD" },
                { source.coteUCD(), "CoteUCD" },
                { source.archivageUCD(), "ArchivageUCD" },
                { source.numeroUCD(), "NumeroUCD" },
                { source.auteurUCD(), "AuteurUCD" },
                { source.repositoryUCD(), "RepositoryUCD" },
            };
            // A missing text leaves its column as it is (an insert takes the default).
            for (const auto &[value, column] : texts)
                if (!value.isNull())
                    setSQLValue(d, value, QLatin1String(column));
        } });
    if (!written)
        return written.error();
    return {};
}

bool KLRequeteSources::loadSource(KLSource &source, qint64 codeID)
{
    // The row is read by column name, so the order of the columns in the table does not matter to
    // fillSource.
    return KLRecordAccess::loadRecordRow(connection(), source,
        QStringLiteral("SELECT * FROM %1 WHERE CodeID = ?").arg(sourcesTable), codeID,
        [&](KLResultSet &rs) { fillSource(source, rs); });
}

qint64 KLRequeteSources::codeIDSourceWithoutCreation(KLSource &source)
{
    // Must run before the values below are gathered, because the comparison uses the UCD forms.
    // The source passed in is changed by it even when no match is found.
    source.majUCD();
    // With several equal sources the lowest identifier wins, so repeated lookups agree. A null
    // date is replaced before it is bound, because "=" against NULL is never true in SQL and such
    // a source would never be found.
    return KLRecordAccess::firstCodeID(connection(),
        QStringLiteral("SELECT CodeID FROM Sources WHERE TypeSource = ? AND NatureActe = ? AND Certitude = ? "
                       "AND SourcePrivee = ? AND TitreUCD = ? AND DocumentUCD = ? AND CoteUCD = ? "
                       "AND ArchivageUCD = ? AND NumeroUCD = ? AND AuteurUCD = ? AND Email = ? AND Url = ? "
                       "AND DateGED = ? AND RepositoryUCD = ? ORDER BY CodeID LIMIT 1"),
        { source.typeSource(), source.natureActe(), id(source.certitude()), int(source.sourcePrivee()),
            source.titreUCD(), source.documentUCD(), source.coteUCD(), source.archivageUCD(),
            source.numeroUCD(), source.auteurUCD(), source.email(), source.url(),
            source.dateGED().isNull() ? QStringLiteral("") : source.dateGED(), source.repositoryUCD() });
}

// This form leaves the events' citation counts alone, registers no undo and posts nothing. It does
// not check first that the source exists either, unlike the overload with undo.
KLResult<void> KLRequeteSources::deleteSource(qint64 codeID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Declared before the transaction and therefore destroyed after it: the transaction has ended
    // by the time another thread can take the lock. The other methods here keep the same order.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // Its citations, the links of its media, its notes, then the source.
    const bool ok = deleteLiensSourcesForSourceID(codeID)
        && KLRequeteMedias(document).deleteLiensMediaForProprietaireID(codeID)
        && KLRequeteNotes(document).deleteNoteForProprietaireID(codeID)
        && executeSQL(QStringLiteral("DELETE FROM Sources WHERE CodeID = ?"), { id(codeID) });
    // The chain above stops at its first failure, and the commit is tried only when each deletion
    // succeeded, so a partial deletion is never committed.
    if (!ok || !tx.commit())
        return writeFailed(db, QStringLiteral("delete source"));
    return {};
}

namespace
{

// The rows that go with a source, each table with its condition on the
// source's identifier; the source's own row comes first, so that it is back
// before the rows that point at it.
struct AttachedToSource {
    const char *table;
    const char *condition;
};
// Each condition holds exactly one placeholder, to which the source's identifier is bound. Media
// links and notes are matched on the owner's identifier alone, without a type. A table added here
// must also be emptied by deleteSource, and the other way round, or a restore would not mirror the
// deletion.
constexpr AttachedToSource attachedToSource[] = {
    { "Sources", "CodeID = ?" },
    { "LiensSources", "XrefSource = ?" },
    { "LiensMedias", "XrefProprietaire = ?" },
    { "Notes", "CodeProprietaire = ?" },
};

// Both callers post after their commit and after the block that holds the lock has closed, so an
// observer that reads the document finds the written state and does not run under their lock.
void announce(MyDocument *document)
{
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, document, { { KLDOCUMENT_URL, document->fileURL() } });
}

} // namespace

KLResult<void> KLRequeteSources::deleteSource(qint64 codeID, bool withUndo)
{
    // The order of the steps matters: the events and the rows are read while the citations still
    // exist, then the rows are deleted, and the counts are taken last.
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Declared outside the locked block because the undo action below takes its copy of it after
    // the block has ended.
    KLDeletedSource deleted { codeID, {}, {} };
    {
        QMutexLocker documentLock(&document->documentLock());
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        if (!isCodeIDInTable(QStringLiteral("Sources"), codeID))
            return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no source %1").arg(codeID));
        // Once the citations are deleted this query would find no owner left to recount. DISTINCT
        // makes an event that cites the source twice appear once.
        deleted.evenements = KLRecordAccess::codeIDs(db,
            QStringLiteral("SELECT DISTINCT XrefProprietaire FROM LiensSources WHERE XrefSource = ? "
                           "ORDER BY XrefProprietaire"),
            { id(codeID) });
        // The rows are gathered in the order of the table list, and restoreDeletedSource hands
        // them on in that same order.
        for (const AttachedToSource &attached : attachedToSource) {
            const QString table = QString::fromLatin1(attached.table);
            auto rows
                = KLRowSnapshot::rows(db, table, QString::fromLatin1(attached.condition), { id(codeID) });
            // A table that cannot be read stops the operation before anything is deleted, so no
            // row goes without a copy for the undo.
            if (!rows)
                return writeFailed(db, table);
            deleted.rows << *rows;
        }
        bool ok = deleteLiensSourcesForSourceID(codeID)
            && KLRequeteMedias(document).deleteLiensMediaForProprietaireID(codeID)
            && KLRequeteNotes(document).deleteNoteForProprietaireID(codeID)
            && executeSQL(QStringLiteral("DELETE FROM Sources WHERE CodeID = ?"), { id(codeID) });
        // The counts must be taken after the deletion, as they count the rows that are left. An
        // event that cites source 5 twice and source 8 once goes from 3 to 1 when source 5 is
        // deleted.
        for (qint64 evenement : std::as_const(deleted.evenements))
            ok = ok && majNbSourcesForEvenementId(evenement);
        if (!ok || !tx.commit())
            return writeFailed(db, QStringLiteral("delete source"));
    }
    if (withUndo && document->undoManager()) {
        // The action can outlive the document. The QPointer becomes null when the document is
        // destroyed, and the action then does nothing. The deleted rows are captured by value, so
        // they live as long as the action.
        QPointer<MyDocument> owner(document);
        document->undoManager()->registerUndoWithTarget(document, [owner, deleted] {
            if (owner)
                (void)KLRequeteSources(owner).restoreDeletedSource(deleted, true);
        });
    }
    announce(document);
    return {};
}

// The way back from the undoable deletion. The rows keep their old identifiers, so the restored
// citations, media links and notes point at the restored source again without any renumbering.
KLResult<void> KLRequeteSources::restoreDeletedSource(const KLDeletedSource &deleted, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    {
        QMutexLocker documentLock(&document->documentLock());
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        // Tested inside the transaction and under the lock, so that no other holder of the lock
        // can add the source between the test and the restore.
        if (isCodeIDInTable(QStringLiteral("Sources"), deleted.codeID))
            return klError(KLErrorCode::RecordWriteFailed, {},
                QStringLiteral("the source %1 is already in the file").arg(deleted.codeID));
        bool ok = KLRowSnapshot::restore(*this, deleted.rows);
        // The counts are taken anew rather than put back from the snapshot: an event that gained
        // or lost another citation since the deletion still gets the right number.
        for (qint64 evenement : deleted.evenements)
            ok = ok && majNbSourcesForEvenementId(evenement);
        if (!ok || !tx.commit())
            return writeFailed(db, QStringLiteral("restore source"));
    }
    if (withUndo && document->undoManager()) {
        QPointer<MyDocument> owner(document);
        // The identifier is enough for the redo, because deleteSource takes a fresh copy of the
        // rows and so includes what was changed after the restore.
        const qint64 codeID = deleted.codeID;
        document->undoManager()->registerUndoWithTarget(document, [owner, codeID] {
            if (owner)
                (void)KLRequeteSources(owner).deleteSource(codeID, true);
        });
    }
    announce(document);
    return {};
}

QStringList KLRequeteSources::sourceTextBeginningWith(const QString &text, int champ)
{
    // "shown" is the column whose texts are returned, "compared" the one that is searched and
    // sorted on. Leaving "compared" empty in the switch selects the UCD column of the same name
    // below.
    QString shown;
    QString compared;
    switch (champ) {
    case kChampRepository:
        shown = QStringLiteral("Repository");
        break;
    case kChampCote:
        shown = QStringLiteral("Cote");
        break;
    case kChampAuteur:
        shown = QStringLiteral("Auteur");
        break;
    // E-mail and address are compared in the column itself, as neither has a UCD column among
    // those this class writes.
    case kChampEmail:
        shown = compared = QStringLiteral("Email");
        break;
    case kChampUrl:
        shown = compared = QStringLiteral("Url");
        break;
    case kChampArchivage:
        shown = QStringLiteral("Archivage");
        break;
    case kChampDocument:
        shown = QStringLiteral("Document");
        break;
    // kChampTitre has no case of its own and arrives here, as does any value outside the
    // enumeration.
    default:
        shown = QStringLiteral("Titre");
        break;
    }
    KLSqlClause condition;
    if (compared.isEmpty()) {
        compared = shown + QStringLiteral("UCD");
        // A text with nothing left after folding gives an empty list instead of every source, and
        // keeps beginsWithRange from being called with an empty prefix.
        const QString folded = KLStringCat::upperCaseNoDiacritic(text);
        if (folded.isEmpty())
            return {};
        condition = beginsWithRange(compared, folded);
    } else {
        // ESCAPE names the backslash as the sign with which a pattern can hold a literal percent
        // sign or underscore.
        condition = { compared + QStringLiteral(" LIKE ? ESCAPE '\\'"),
            { KLStringCat::sqlLikePatternForSearchType(text, KLStringCat::SearchBeginsWith) } };
    }
    QStringList texts;
    const auto db = connection();
    if (!db)
        return texts;
    // Only column names from the switch are put into the statement, while the typed text stays
    // bound. Grouping returns each spelling once, and MIN gives the group one sort key: "Dupont"
    // and "DUPONT" with the same folded form both appear, side by side.
    const QString sql = QStringLiteral("SELECT %1, MIN(%2) AS ordre FROM Sources WHERE %3 AND %2 != '' "
                                       "GROUP BY %1 ORDER BY ordre, %1")
                            .arg(shown, compared, condition.sql);
    if (auto rs = db->executeQuery(sql, condition.values)) {
        while (rs->next())
            texts << rs->stringForColumnIndex(0);
    }
    return texts;
}

bool KLRequeteSources::isSourceCitedByEvent(qint64 codeID)
{
    // The join drops citations whose owner is not a row of "Evenements". One match is enough, so
    // the search stops there.
    return KLRecordAccess::firstCodeID(connection(),
               QStringLiteral("SELECT LiensSources.CodeID FROM LiensSources JOIN Evenements "
                              "ON Evenements.CodeID = LiensSources.XrefProprietaire "
                              "WHERE LiensSources.XrefSource = ? LIMIT 1"),
               { id(codeID) })
        != 0;
}

// --- Citations --------------------------------------------------------------------------

KLResult<void> KLRequeteSources::saveLienSource(KLLienSource &lien, bool withUndo, KLRecord::SaveMode mode)
{
    // The stored citation is copied first, then the new one is written, and the undo action is
    // registered last. A failed save returns before the registration and leaves no undo behind.
    MyDocument *document = mainDocument();
    if (!document || !connection())
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    // The citation as stored, for the undo of an update.
    std::optional<KLLienSource> before;
    // The copy is read from the file, because the citation passed in already carries the new
    // values. An identifier with no stored row leaves the copy empty, and the save is then undone
    // like that of a new citation.
    if (withUndo && lien.codeID() >= 1) {
        before.emplace(lien.codeID(), document);
        if (!before->isStored())
            before.reset();
    }
    const auto written = KLRecordAccess::saveRecordRow(*this, lien, liensSourcesTable, mode,
        { .columns =
                [&lien](QVariantMap &d, bool) {
                    using KLMutableDictionaryCat::setSQLValue;
                    setSQLValue(d, id(lien.xrefProprietaire()), QStringLiteral("XrefProprietaire"));
                    setSQLValue(d, id(lien.typeProprietaire()), QStringLiteral("TypeProprietaire"));
                    setSQLValue(d, id(lien.xrefSource()), QStringLiteral("XrefSource"));
                    if (!lien.citation().isNull())
                        setSQLValue(d, lien.citation(), QStringLiteral("Citation"));
                },
            .alsoWrite =
                [this, &lien](bool) {
                    // A citation without a source has nothing to stamp; true lets the save go on,
                    // where false would report a failed write.
                    if (lien.xrefSource() <= 0)
                        return true;
                    // The source was used now: the sources palette lists it first.
                    QVariantMap used;
                    KLMutableDictionaryCat::setSQLValue(
                        used, KLDateCat::currentSqlDateTime(), QStringLiteral("DateUtilisation"));
                    return updateTable(sourcesTable, used, lien.xrefSource());
                } });
    if (!written)
        return written.error();
    if (withUndo && document->undoManager()) {
        // Going back to an earlier state needs both a stored copy and a save that reports true. In
        // the other cases the citation is treated as new.
        if (before && written.value())
            document->undoManager()->registerUndoWithTarget(
                document, &MyDocument::undoUpdateLienSource, *before);
        else
            document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoNewLienSource, lien);
    }
    return {};
}

bool KLRequeteSources::loadLienSource(KLLienSource &lien, qint64 codeID)
{
    return KLRecordAccess::loadRecordRow(connection(), lien,
        QStringLiteral("SELECT * FROM %1 WHERE CodeID = ?").arg(liensSourcesTable), codeID,
        [&](KLResultSet &rs) { fillLienSource(lien, rs); });
}

QList<qint64> KLRequeteSources::arrayCodeIDLiensSources(qint64 codeProprietaire)
{
    // The memo answers with an optional, so a remembered empty list counts as an answer and spares
    // the query just as a full one does.
    if (std::optional<QList<qint64>> known = KLNameTextMemo::knownCitations(mainDocument(), codeProprietaire))
        return *std::move(known);
    QList<qint64> citations = KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT CodeID FROM LiensSources WHERE XrefProprietaire = ?"),
        { id(codeProprietaire) });
    KLNameTextMemo::keepCitations(mainDocument(), codeProprietaire, citations);
    return citations;
}

// Replaces one query for each owner and one for each cited source with two statements, however
// many owners are given. Each later read through arrayCodeIDLiensSources then finds its list in
// the memo.
void KLRequeteSources::rememberCitationsAndSources(const QList<qint64> &owners)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!KLNameTextMemo::current() || !document || !db || owners.isEmpty())
        return;
    // Each owner's citations in the order of their identifiers, as the
    // citations of one owner are read.
    QHash<qint64, QList<qint64>> byOwner;
    QList<qint64> sources;
    {
        // The identifiers travel as one bound JSON text that json_each unfolds, so the length of
        // the list never meets the limit on placeholders. The enclosing block ends this result set
        // before the second query is run.
        auto rs = db->executeQuery(
            QStringLiteral("SELECT * FROM LiensSources WHERE XrefProprietaire IN "
                           "(SELECT value FROM json_each(?)) ORDER BY XrefProprietaire, CodeID"),
            { KLRequeteEvenements::boundIdList(owners) });
        while (rs && rs->next()) {
            KLLienSource lien(document);
            KLRecordAccess::fillRecordRow(
                lien, *rs, [&lien](KLResultSet &row) { fillLienSource(lien, row); });
            byOwner[lien.xrefProprietaire()].append(lien.codeID());
            // Collects each cited source once and skips citations without one: the references 7,
            // 0, 7, 9 give the list 7, 9.
            if (lien.xrefSource() > 0 && !sources.contains(lien.xrefSource()))
                sources.append(lien.xrefSource());
            KLNameTextMemo::keepRecord(lien);
        }
    }
    // Goes through the owners asked for, not through those found. An owner without citations gets
    // an empty list from value(), which tells later readers that there are none.
    for (const qint64 owner : owners)
        KLNameTextMemo::keepCitations(document, owner, byOwner.value(owner));
    if (sources.isEmpty())
        return;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT * FROM Sources WHERE CodeID IN (SELECT value FROM json_each(?))"),
        { KLRequeteEvenements::boundIdList(sources) });
    while (rs && rs->next()) {
        KLSource source(document);
        KLRecordAccess::fillRecordRow(source, *rs, [&source](KLResultSet &row) { fillSource(source, row); });
        KLNameTextMemo::keepRecord(source);
    }
}

QList<qint64> KLRequeteSources::arrayCodeIDLiensSourcesForSourcesID(qint64 codeSource)
{
    return KLRecordAccess::codeIDs(connection(),
        QStringLiteral("SELECT CodeID FROM LiensSources WHERE XrefSource = ?"), { id(codeSource) });
}

KLResult<void> KLRequeteSources::deleteLienSource(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    // The whole citation is read before it is deleted, since the undo action needs all its fields.
    // The single DELETE touches "LiensSources" only; majNbSourcesForEvenementId is what refreshes
    // the owner's count.
    KLLienSource before(codeID, document);
    if (!before.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no citation %1").arg(codeID));
    if (!executeSQL(QStringLiteral("DELETE FROM LiensSources WHERE CodeID = ?"), { id(codeID) }))
        return writeFailed(db, QStringLiteral("delete citation"));
    if (withUndo && document->undoManager())
        document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoDeleteLienSource, before);
    return {};
}

// Opens no transaction of its own. Both forms of deleteSource call it inside theirs, so that the
// citations come back if a later step fails.
bool KLRequeteSources::deleteLiensSourcesForSourceID(qint64 codeSource)
{
    return executeSQL(QStringLiteral("DELETE FROM LiensSources WHERE XrefSource = ?"), { id(codeSource) });
}

bool KLRequeteSources::deleteLiensSourcesForEvenementID(qint64 codeProprietaire)
{
    return executeSQL(
        QStringLiteral("DELETE FROM LiensSources WHERE XrefProprietaire = ?"), { id(codeProprietaire) });
}

// Counts citations, not distinct sources: an event that cites one source twice counts 2. Without a
// connection or a result the answer is 0.
qint64 KLRequeteSources::nombreSourcesForEvenementID(qint64 codeProprietaire)
{
    const auto db = connection();
    if (!db)
        return 0;
    return db
        ->int64ForQuery(QStringLiteral("SELECT COUNT(*) FROM LiensSources WHERE XrefProprietaire = ?"),
            { id(codeProprietaire) })
        .value_or(0);
}

bool KLRequeteSources::majNbSourcesForEvenementId(qint64 codeEvenement)
{
    // No event is not a failure: true lets a chain of updates joined by "&&" carry on.
    if (codeEvenement == 0)
        return true;
    return KLRecordAccess::writeCounter(*this, QStringLiteral("Evenements"), QStringLiteral("NombreSources"),
        codeEvenement, [&] { return nombreSourcesForEvenementID(codeEvenement); });
}
