#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Outils/Categories/KLAttributedString.h"

#include <QString>

class MyDocument;
class QTextDocument;

// The note of a record of a family file, one row of "Notes": a text kept
// both as plain text and as RTF, a private flag, the owner's identifier
// and the kind of the owner. A record has at most one note, found by its
// owner's identifier.
//
// A note whose plain text is empty and whose RTF holds no text is
// deleted instead of saved; one whose RTF still holds text is kept, so that
// no formatted text is lost for want of its plain form.
class KLNote : public KLRecord
{
public:
    // Kinds of owner (typeNote); stored and read back, nothing branches on it.
    enum TypeNote : qint64 {
        kTypeNoteAucun = 0,
        kTypeNoteIndividu = 1,
        kTypeNoteUnion = 2,
        kTypeNoteEvenement = 3,
        kTypeNoteNom = 4,
        kTypeNotePrenom = 5,
        kTypeNoteLieu = 6,
        kTypeNoteSource = 7,
        kTypeNoteMedia = 9,
        kTypeNoteProfession = 10,
        kTypeNoteRepository = 11,
        kTypeNoteLibre = 12,
    };
    // What joins two notes.
    static const QString kSeparateurNotes;

    // A scratch note of no document (kind 0).
    KLNote();
    // A new note of the document.
    KLNote(MyDocument *document, qint64 typeNote);
    // The note of the identifier, loaded when the identifier is not 0.
    KLNote(qint64 codeID, qint64 typeNote, MyDocument *document);
    // The note of an owner: its stored note when it has one, else a new,
    // empty note of the kind whose owner is set.
    static KLNote noteForProprietaire(qint64 codeProprietaire, qint64 typeNote, MyDocument *document);

    // Identifier 0, no stamps, empty texts, not private; the owner and the
    // kind are kept.
    void reset();
    void loadNote(qint64 codeID);
    // Writes the note, or deletes its row when it holds no text (the note
    // keeps its identifier; saving it again with text puts the row back).
    // A new note without text writes nothing. No undo.
    KLResult<void> saveNote();

    // The formatted text as loaded.
    const KLAttributedString &atStrNote() const { return m_atStrNote; }
    // Stores a formatted text as plain and RTF text, without saving.
    void setAtStrNote(const KLAttributedString &text);
    void setAtStrNote(const QTextDocument &document);
    // True when the RTF text reads to at least one character other than
    // white space and paragraph ends.
    bool hasFormattedText() const;

    // Bound fields of the note's text view and private check box.
    const KLAttributedString &bindAtStrNote() const { return m_boundText.shown; }
    // Stores the text and saves it, without marking or announcing.
    KLResult<void> setBindAtStrNote(const KLAttributedString &text);
    const KLAttributedString &bindAtStrNoteSave() const { return m_boundText.saved; }
    // Stores the text, saves, marks the document edited and announces the
    // change; a failed save takes the edit back.
    KLResult<void> setBindAtStrNoteSave(const KLAttributedString &text);
    bool bindNotePriveeSave();
    KLResult<void> setBindNotePriveeSave(bool privee);

    // Fills the note from the text of a GEDCOM note: RTF that this program
    // wrote into GEDCOM (with grow, its small font sizes made larger and
    // code page 0 read as 1252), else plain text. False when RTF could not
    // be read: the note is then left as it was. Nothing is saved.
    bool decodeGedcom(const QString &text, bool growCharacters);
    // Joins another note after this one, with the separator between
    // (kSeparateurNotes unless told). Two plain notes give a plain note that
    // is not saved; when either has formatted text the joined formatted text
    // is stored and saved.
    KLResult<void> appendNote(const KLNote &other);
    KLResult<void> appendNote(const KLNote &other, const QString &separator);

    // The length of the plain text, kept in the length field.
    qint64 length();
    void setLength(qint64 length) { m_length = length; }
    QString description() const;

    qint64 codeProprietaire() const { return m_codeProprietaire; }
    void setCodeProprietaire(qint64 value) { m_codeProprietaire = value; }
    qint64 typeNote() const { return m_typeNote; }
    void setTypeNote(qint64 value) { m_typeNote = value; }
    // A null text is a missing one: the save leaves its column out.
    const QString &note() const { return m_note; }
    void setNote(const QString &value) { m_note = value; }
    const QString &noteRTF() const { return m_noteRTF; }
    void setNoteRTF(const QString &value) { m_noteRTF = value; }
    bool notePrivee() const { return m_notePrivee; }
    void setNotePrivee(bool value) { m_notePrivee = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadNote(codeID); }
    KLResult<void> saveRecord(bool withUndo) override;
    BoundSave boundSave() const override { return BoundSave::WithoutUndo; }

private:
    // The formatted text of the RTF, or the plain text without attributes
    // when the RTF holds none.
    KLAttributedString shownText() const;

    qint64 m_codeProprietaire = 0;
    qint64 m_typeNote = kTypeNoteAucun;
    QString m_note;
    QString m_noteRTF;
    bool m_notePrivee = false;
    qint64 m_length = 0;
    KLAttributedString m_atStrNote;
    KLBoundField<KLAttributedString> m_boundText;
    KLBoundField<bool> m_boundPrivee;
    // The save deleted the row of this identifier: a later save with text
    // puts it back.
    bool m_rowCleared = false;
};
