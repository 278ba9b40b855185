// Deleting an individual with everything that hangs on it, and putting it
// all back.
#include "Database/Requetes/KLRequeteIndividus.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"

#include <QMutexLocker>

#include <array>

namespace
{

using KLRecordAccess::id;
using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// The rows that go with a person, table by table, in the order in which the
// undo puts them back (the person and its events before what points to
// them); "?1" is the person. The person's events are its owned events;
// identifiers are unique across tables, so one owner column serves the
// person and its events.
struct Owned {
    const char *table;
    const char *condition;
};
#define KL_PERSON_OR_EVENTS(column)                                                                          \
    "(" column " = ?1 OR " column " IN (SELECT CodeID FROM Evenements WHERE CodeProprietaire = ?1))"
constexpr std::array<Owned, 14> ownedByPerson { {
    { "Individus", "CodeID = ?1" },
    { "Evenements", "CodeProprietaire = ?1" },
    { "LiensIndividus", KL_PERSON_OR_EVENTS("XrefOrigine") " OR " KL_PERSON_OR_EVENTS("XrefDestination") },
    { "LiensSources", KL_PERSON_OR_EVENTS("XrefProprietaire") },
    { "LiensMedias", KL_PERSON_OR_EVENTS("XrefProprietaire") },
    { "Notes", KL_PERSON_OR_EVENTS("CodeProprietaire") },
    { "LiensPrenoms", "XrefIndividu = ?1" },
    { "LiensProfessionsIndi", "IndiPtr = ?1" },
    { "Favoris", "XrefIndividu = ?1" },
    { "LiensAdresses", "IndiPtr = ?1" },
    { "LiensTachesIndis", "IndisPtr = ?1" },
    { "DoublonsExclus", "XrefIndividu1 = ?1 OR XrefIndividu2 = ?1" },
    // The person's numbers, and every number of a numbering rooted at it.
    { "NumerosSosa", "CodeIndi = ?1 OR CodeDeCujus = ?1" },
    { "NumerosDescendance", "CodeIndi = ?1 OR CodeIDIndiBase = ?1" },
} };
#undef KL_PERSON_OR_EVENTS

} // namespace

KLResult<void> KLRequeteIndividus::deleteIndividu(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    if (!isCodeIDInTable(QStringLiteral("Individus"), codeID))
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no person %1").arg(codeID));
    KLIndividuDeletion deletion;
    {
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        auto deleted = deleteIndividuRows(codeID);
        if (!deleted)
            return deleted.error();
        deletion = deleted.takeValue();
        if (!tx.commit())
            return writeFailed(db, QStringLiteral("commit"));
    }
    if (withUndo) {
        if (KLUndoManager *undo = document->undoManager())
            undo->registerUndoWithTarget(document, &MyDocument::undoDeleteIndividu, deletion);
    }
    return {};
}

KLResult<KLIndividuDeletion> KLRequeteIndividus::deleteIndividuRows(qint64 codeID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    const KLIndividu person(codeID, document);
    KLIndividuDeletion d;
    d.codeID = codeID;
    auto failed = [&](const QString &what) { return writeFailed(db, what); };
    const QVariantList self { id(codeID) };

    // The witness counters of the events of others in which the person has
    // a role, as they were.
    const KLSqlClause witnessed {
        QStringLiteral("CodeID IN (SELECT XrefOrigine FROM LiensIndividus WHERE XrefDestination = "
                       "?1 AND TypeLienIndividu > 100) AND CodeProprietaire <> ?1 AND "
                       "CodeProprietaire NOT IN (SELECT CodeID FROM Unions WHERE Epoux = ?1 OR "
                       "Epouse = ?1)"),
        self
    };
    QList<KLRowImage> witnessCounters;
    if (!KLRowImages::capture(db, QStringLiteral("Evenements"), witnessed,
            { QStringLiteral("NombreTemoins") }, witnessCounters))
        return failed(QStringLiteral("read witnessed events"));

    // The person's own rows, taken whole, then deleted, what points to the
    // events before the events and the person last.
    for (const Owned &owned : ownedByPerson) {
        const QString table = QString::fromLatin1(owned.table);
        auto rows = KLRowSnapshot::rows(db, table, QString::fromLatin1(owned.condition), self);
        if (!rows)
            return failed(QStringLiteral("read ") + table);
        d.deleted << *rows;
    }
    // The full-text twin with its row id, by which the searches reach it.
    {
        auto rows = KLRowSnapshot::rows(
            db, QStringLiteral("IndividusFullText"), QStringLiteral("XrefIndividu = ?1"), self);
        const QList<qint64> docids = codeIDs(
            QStringLiteral("SELECT docid FROM IndividusFullText WHERE XrefIndividu = ? ORDER BY rowid"),
            self);
        if (!rows || rows->size() != docids.size())
            return failed(QStringLiteral("read the full text"));
        for (qsizetype k = 0; k < rows->size(); ++k) {
            KLStoredRow row = rows->at(k);
            row.columns.insert(QStringLiteral("docid"), QVariant::fromValue(docids.at(k)));
            d.deleted.insert(1 + k, row);
        }
    }
    if (!executeSQL(QStringLiteral("DELETE FROM IndividusFullText WHERE XrefIndividu = ?"), self))
        return failed(QStringLiteral("delete the full text"));
    for (auto it = ownedByPerson.rbegin(); it != ownedByPerson.rend(); ++it) {
        if (!executeSQL(QStringLiteral("DELETE FROM %1 WHERE %2")
                            .arg(QString::fromLatin1(it->table), QString::fromLatin1(it->condition)),
                self))
            return failed(QStringLiteral("delete from ") + QString::fromLatin1(it->table));
    }

    // Its unions, single-parent ones included. The person's row is gone, so
    // each union's children go to the spouse who remains.
    KLRequeteUnions unions(document);
    for (const qint64 unionID : allUnionsIdForIndividu(codeID)) {
        auto deleted = unions.deleteUnionWithin(unionID, 0);
        if (!deleted)
            return deleted.error();
        d.unions << deleted.takeValue();
    }
    // The parents' single-parent union that had no child but the person.
    if (const qint64 parentsUnion = person.codeUnionParents(); parentsUnion > 0) {
        const KLUnion parents(parentsUnion, document);
        if (parents.isStored() && parents.isMonoparentale()
            && firstCodeID(QStringLiteral("SELECT CodeID FROM Individus WHERE CodeUnionParents = ? LIMIT 1"),
                   { id(parentsUnion) })
                == 0) {
            auto deleted = unions.deleteUnionWithin(parentsUnion, 0);
            if (!deleted)
                return deleted.error();
            d.unions << deleted.takeValue();
        }
    }

    // Children still pointing to the person lose that parent.
    if (!KLRowImages::capture(db, QStringLiteral("Individus"),
            { QStringLiteral("CodePere = ?1 OR CodeMere = ?1"), self },
            { QStringLiteral("CodePere"), QStringLiteral("CodeMere") }, d.changed)
        || !executeSQL(QStringLiteral("UPDATE Individus SET CodePere = 0 WHERE CodePere = ?"), self)
        || !executeSQL(QStringLiteral("UPDATE Individus SET CodeMere = 0 WHERE CodeMere = ?"), self))
        return failed(QStringLiteral("children"));

    // The parents' counts of children, and that of their union when it
    // stays.
    const qint64 pere = person.codePere();
    const qint64 mere = person.codeMere();
    if (pere > 0 || mere > 0) {
        if (!KLRowImages::capture(db, QStringLiteral("Individus"),
                { QStringLiteral("CodeID IN (?, ?)"), { id(pere), id(mere) } },
                { QStringLiteral("NombreEnfants") }, d.changed)
            || !KLRowImages::capture(db, QStringLiteral("Unions"),
                { QStringLiteral("CodeID = ?"), { id(person.codeUnionParents()) } },
                { QStringLiteral("NombreEnfants") }, d.changed))
            return failed(QStringLiteral("read parents' counters"));
        const bool parentsUnionStays = isCodeIDInTable(QStringLiteral("Unions"), person.codeUnionParents());
        if (!unions.majNbEnfantsForPereId(pere, mere, parentsUnionStays ? person.codeUnionParents() : 0))
            return failed(QStringLiteral("parents' counters"));
    }

    // The root person of the numbering, when it was this person.
    if (!KLRowImages::capture(db, QStringLiteral("Preferences"), { QStringLiteral("Num1Sosa = ?"), self },
            { QStringLiteral("Num1Sosa") }, d.changed)
        || !executeSQL(QStringLiteral("UPDATE Preferences SET Num1Sosa = 0 WHERE Num1Sosa = ?"), self))
        return failed(QStringLiteral("root person"));

    // The witnessed events count their remaining roles.
    for (const KLRowImage &image : witnessCounters) {
        if (!executeSQL(QStringLiteral("UPDATE Evenements SET NombreTemoins = (SELECT COUNT(*) FROM "
                                       "LiensIndividus WHERE XrefOrigine = ?1 AND TypeLienIndividu > 100) "
                                       "WHERE CodeID = ?1"),
                { id(image.rowid) }))
            return failed(QStringLiteral("witness counters"));
    }
    d.changed << witnessCounters;
    return d;
}

KLResult<void> KLRequeteIndividus::undoDeleteIndividu(const KLIndividuDeletion &deletion)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    {
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        if (isCodeIDInTable(QStringLiteral("Individus"), deletion.codeID))
            return klError(KLErrorCode::RecordWriteFailed, {},
                QStringLiteral("the person %1 is already in the file").arg(deletion.codeID));
        // In the reverse order of the deletion: the columns changed last,
        // the unions from the last deleted, then the person's own rows.
        if (!KLRowImages::update(db, deletion.changed))
            return writeFailed(db, QStringLiteral("put the columns back"));
        KLRequeteUnions unions(document);
        for (auto it = deletion.unions.crbegin(); it != deletion.unions.crend(); ++it) {
            if (!unions.restoreUnionDeletionWithin(*it))
                return writeFailed(db, QStringLiteral("put a union back"));
        }
        // A numbering run since the deletion may have given the identifiers
        // of the person's former number rows to others: such a row comes
        // back under a new identifier (the numbering is redone after the
        // undo); the others keep theirs.
        QList<KLStoredRow> rows = deletion.deleted;
        for (KLStoredRow &row : rows) {
            const bool numbers = row.table == QLatin1String("NumerosSosa")
                || row.table == QLatin1String("NumerosDescendance");
            const QString idColumn = QStringLiteral("CodeID");
            if (numbers && isCodeIDInTable(row.table, row.columns.value(idColumn).toLongLong()))
                row.columns.remove(idColumn);
        }
        if (!KLRowSnapshot::restore(*this, rows))
            return writeFailed(db, QStringLiteral("put the person back"));
        if (!tx.commit())
            return writeFailed(db, QStringLiteral("commit"));
    }
    // The person is back as a new one: its redo deletes it again. The
    // document's handler tells the views.
    if (KLUndoManager *undo = document->undoManager())
        undo->registerUndoWithTarget(
            document, &MyDocument::undoNewIndividu, KLIndividu(deletion.codeID, document));
    return {};
}

bool KLRequeteIndividus::updateDateCreation(
    const QString &dateCreation, const QString &dateModification, qint64 codeID)
{
    return updateDateCreationTable(dateCreation, dateModification, codeID, QStringLiteral("Individus"));
}
