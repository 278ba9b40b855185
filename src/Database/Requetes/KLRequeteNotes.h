#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRequete.h"

#include <QList>

class KLNote;

// Data access for notes: loading, saving and deleting them, the note of an
// owner and the note pointers of individuals, unions and events. Created for
// one document like KLRequete; README.md lists the operations it holds.
//
// Texts are stored and read back exactly as given. An owner normally has
// one note; when it has several, the lookups take the one of the lowest
// identifier, as the note pointers of the owner rows do. No undo is
// registered and nothing is announced: the note record does that.
class KLRequeteNotes : public KLRequete
{
public:
    explicit KLRequeteNotes(MyDocument *document);

    // Fills the note from its row; false (the note unchanged) without a row.
    bool loadNote(KLNote &note, qint64 codeID);
    // Writes the note's row in one transaction: a new note gets its
    // identifier; a stored one whose row was deleted meanwhile is refused
    // unless the mode restores it. A null plain or RTF text leaves its
    // column out.
    KLResult<void> saveNote(KLNote &note, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    bool deleteNote(qint64 codeID);
    // The owner's note (or private note), 0 when it has none.
    qint64 codeIDNoteWithProprietaire(qint64 codeProprietaire);
    // While a reader's memo lives (KLNameTextMemo): reads the first note of
    // each owner in one statement and keeps it (0: none) for the reader, as
    // codeIDNoteWithProprietaire gives it. Nothing is read without a memo.
    void rememberNotesOfProprietaires(const QList<qint64> &owners);
    qint64 codeIDNotePriveeWithProprietaire(qint64 codeProprietaire);
    // Writes the owner row's note pointer (the owner's note, 0 when none);
    // nothing for an identifier of 0 or below. False when the write failed.
    bool majIdNoteForProprietaireIndividus(qint64 codeID);
    bool majIdNoteForProprietaireUnions(qint64 codeID);
    bool majIdNoteForProprietaireEvenements(qint64 codeID);
    // Gives the old owner's notes to the new owner, in one transaction: when
    // both have a note, the old one's text is appended to the new one's
    // (the first of each, the ones an owner shows) and the old note goes;
    // any other note of the old owner changes owner.
    KLResult<void> moveNotes(qint64 oldOwner, qint64 newOwner);
    // Every note of the owner, private or not.
    bool deleteNoteForProprietaireID(qint64 codeProprietaire);
    // Every note identifier, in storage order.
    QList<qint64> fastArrayNotes();

private:
    bool majIdNote(const QString &table, qint64 codeID);
};
