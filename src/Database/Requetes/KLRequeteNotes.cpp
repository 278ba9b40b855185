/*
 * Reads and writes rows of the Notes table for one document and keeps the CodeNote column of owner
 * rows in step with them. Single rows are loaded and saved through KLRecordAccess, which calls
 * back into lambdas here to map columns. The lookup of an owner's first note goes through the
 * KLNameTextMemo first, and majIdNote and moveNotes build on that lookup inside a transaction of
 * their own. The lookups give 0 for "no note", and callers here test for that value.
 */
#include "Database/Requetes/KLRequeteNotes.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLRecordSet.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"

#include <QHash>

namespace
{

const QString notesTable = QStringLiteral("Notes");

using KLRecordAccess::id;

} // namespace

KLRequeteNotes::KLRequeteNotes(MyDocument *document)
    : KLRequete(document)
{
}

bool KLRequeteNotes::loadNote(KLNote &note, qint64 codeID)
{
    return KLRecordAccess::loadRecordRow(connection(), note,
        QStringLiteral("SELECT * FROM Notes WHERE CodeID = ?"), codeID, [&note](KLResultSet &rs) {
            // A NULL column is handed over as a null QString, the same value that saveNote tests
            // for when it leaves a text column out.
            const auto text = [&rs](const QString &column) {
                return rs.columnIsNull(column) ? QString() : rs.stringForColumn(column);
            };
            note.setCodeProprietaire(rs.longLongIntForColumn(QStringLiteral("CodeProprietaire")));
            note.setTypeNote(rs.longLongIntForColumn(QStringLiteral("TypeNote")));
            note.setNote(text(QStringLiteral("Note")));
            note.setNoteRTF(text(QStringLiteral("NoteRTF")));
            note.setNotePrivee(rs.boolForColumn(QStringLiteral("NotePrivee")));
        });
}

KLResult<void> KLRequeteNotes::saveNote(KLNote &note, KLRecord::SaveMode mode)
{
    const auto written = KLRecordAccess::saveRecordRow(
        *this, note, notesTable, mode, { .columns = [&note](QVariantMap &d, bool) {
            using KLMutableDictionaryCat::setSQLValue;
            setSQLValue(d, id(note.codeProprietaire()), QStringLiteral("CodeProprietaire"));
            setSQLValue(d, id(note.typeNote()), QStringLiteral("TypeNote"));
            // A missing text leaves its column as it is.
            if (!note.note().isNull())
                setSQLValue(d, note.note(), QStringLiteral("Note"));
            if (!note.noteRTF().isNull())
                setSQLValue(d, note.noteRTF(), QStringLiteral("NoteRTF"));
            // Stored as 0 or 1; codeIDNotePriveeWithProprietaire relies on this when it compares
            // the column with 1.
            setSQLValue(d, int(note.notePrivee()), QStringLiteral("NotePrivee"));
        } });
    if (!written)
        return written.error();
    return {};
}

bool KLRequeteNotes::deleteNote(qint64 codeID)
{
    // Only the Notes row is named here; an owner's CodeNote is written separately, by majIdNote.
    return executeSQL(QStringLiteral("DELETE FROM Notes WHERE CodeID = ?"), { id(codeID) });
}

qint64 KLRequeteNotes::codeIDNoteWithProprietaire(qint64 codeProprietaire)
{
    // A remembered 0 is a full answer (the owner has no note) and returns here too; only an empty
    // optional leads to the query.
    if (const std::optional<qint64> known = KLNameTextMemo::knownNote(mainDocument(), codeProprietaire))
        return *known;
    const qint64 note = KLRecordAccess::firstCodeID(connection(),
        QStringLiteral("SELECT CodeID FROM Notes WHERE CodeProprietaire = ? ORDER BY CodeID LIMIT 1"),
        { id(codeProprietaire) });
    KLNameTextMemo::keepNote(mainDocument(), codeProprietaire, note);
    return note;
}

void KLRequeteNotes::rememberNotesOfProprietaires(const QList<qint64> &owners)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!KLNameTextMemo::current() || !document || !db || owners.isEmpty())
        return;
    // Example: owner 5 has notes 12 and 15, owner 7 none, owner 9 note 20. The query yields (5,
    // 12) and (9, 20), and the memo receives 12, 0 and 20.
    QHash<qint64, qint64> first;
    // The whole list is bound as one parameter that json_each expands, so the statement text stays
    // the same for any number of owners. MIN(CodeID) picks the same note as the ORDER BY of the
    // single lookup.
    auto rs = db->executeQuery(
        QStringLiteral("SELECT CodeProprietaire, MIN(CodeID) FROM Notes WHERE CodeProprietaire "
                       "IN (SELECT value FROM json_each(?)) GROUP BY CodeProprietaire"),
        { KLRequeteEvenements::boundIdList(owners) });
    while (rs && rs->next())
        first.insert(rs->longLongIntForColumnIndex(0), rs->longLongIntForColumnIndex(1));
    // Goes through the owners asked for, not the rows found: value() gives 0 for an owner without
    // a row, so its absence of notes is remembered as well.
    for (const qint64 owner : owners)
        KLNameTextMemo::keepNote(document, owner, first.value(owner));
}

qint64 KLRequeteNotes::codeIDNotePriveeWithProprietaire(qint64 codeProprietaire)
{
    // Does not use the memo, which holds an owner's first note whether private or not.
    return KLRecordAccess::firstCodeID(connection(),
        QStringLiteral(
            "SELECT CodeID FROM Notes WHERE CodeProprietaire = ? AND NotePrivee = 1 ORDER BY CodeID LIMIT 1"),
        { id(codeProprietaire) });
}

bool KLRequeteNotes::majIdNote(const QString &table, qint64 codeID)
{
    if (codeID <= 0)
        return true;
    const auto db = connection();
    if (!db)
        return false;
    // The lookup and the write see the same notes.
    KLTransaction tx(db);
    if (!tx)
        return false;
    QVariantMap d;
    // The same identifier serves twice: as the owner to look up in Notes, and below as the row to
    // update in the given table.
    KLMutableDictionaryCat::setSQLValue(
        d, id(codeIDNoteWithProprietaire(codeID)), QStringLiteral("CodeNote"));
    return updateTable(table, d, codeID) && tx.commit();
}

bool KLRequeteNotes::majIdNoteForProprietaireIndividus(qint64 codeID)
{
    return majIdNote(QStringLiteral("Individus"), codeID);
}

bool KLRequeteNotes::majIdNoteForProprietaireUnions(qint64 codeID)
{
    return majIdNote(QStringLiteral("Unions"), codeID);
}

bool KLRequeteNotes::majIdNoteForProprietaireEvenements(qint64 codeID)
{
    return majIdNote(QStringLiteral("Evenements"), codeID);
}

KLResult<void> KLRequeteNotes::moveNotes(qint64 oldOwner, qint64 newOwner)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return KLRecordAccess::noDocument();
    // Without this exit both lookups would find the same note, which would be appended to itself
    // and then deleted.
    if (oldOwner == newOwner)
        return {};
    KLTransaction tx(db);
    if (!tx)
        return KLRecordAccess::writeFailed(db, QStringLiteral("begin"));
    const qint64 oldNote = codeIDNoteWithProprietaire(oldOwner);
    const qint64 newNote = codeIDNoteWithProprietaire(newOwner);
    // With a note on one side only there is nothing to join, and the UPDATE below does the whole
    // move.
    if (oldNote != 0 && newNote != 0) {
        // The new owner shows its first note only: the old one's text is
        // appended to it rather than hidden behind it.
        KLNote kept(newNote, KLNote::kTypeNoteAucun, document);
        const KLNote other(oldNote, KLNote::kTypeNoteAucun, document);
        if (auto joined = kept.appendNote(other); !joined)
            return joined;
        // The joined text is saved before the old note is deleted, and a failure at either step
        // returns before the commit.
        if (auto saved = kept.saveNote(); !saved)
            return saved;
        if (!deleteNote(oldNote))
            return KLRecordAccess::writeFailed(db, QStringLiteral("note"));
    }
    // Example: old owner 5 has notes 30 and 31, new owner 9 has note 20. Note 30 has been joined
    // to 20 and deleted, so this moves only 31.
    if (!executeSQL(QStringLiteral("UPDATE Notes SET CodeProprietaire = ? WHERE CodeProprietaire = ?"),
            { id(newOwner), id(oldOwner) })
        || !tx.commit())
        return KLRecordAccess::writeFailed(db, QStringLiteral("notes"));
    return {};
}

bool KLRequeteNotes::deleteNoteForProprietaireID(qint64 codeProprietaire)
{
    return executeSQL(
        QStringLiteral("DELETE FROM Notes WHERE CodeProprietaire = ?"), { id(codeProprietaire) });
}

QList<qint64> KLRequeteNotes::fastArrayNotes()
{
    // An empty list therefore means either no notes or no connection.
    const auto db = connection();
    if (!db)
        return {};
    return KLRecordSet(db, QStringLiteral("SELECT CodeID FROM Notes")).arrayOfCodeID();
}
