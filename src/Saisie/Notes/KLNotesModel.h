#pragma once

#include "Database/Objets DB/KLNote.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QPointer>
#include <QString>

class MyDocument;

// What the notes window edits, without the window: the centre person's note
// and one note per union of the person (in the navigation's order), each
// with the text and the private flag being edited. The notes stay as
// stored until `validate`, which saves every note that changed and
// announces the change once.
class KLNotesModel
{
public:
    struct Entry {
        KLNote note;
        KLAttributedString text;
        bool privee = false;
    };

    // selectedUnion: the union shown first, -1 for the person's own note.
    KLNotesModel(MyDocument *document, int selectedUnion);

    // Reads the notes of the document's centre person.
    void load();

    // 0 without a centre person, else the number of unions + 1.
    int rowCount() const { return int(m_entries.size()); }
    // The union given + 1 (0: the person's note), within the rows.
    int initialSelectionIndex() const;
    // "Individual note", or the note of the union with a spouse.
    QString rowTitle(int row) const;
    // The row's note has stored text (the mark follows the stored note, not
    // the text being edited).
    bool hasStoredNote(int row) const;
    QString windowTitle() const;

    const KLAttributedString &text(int row) const;
    void setText(int row, const KLAttributedString &text);
    bool privee(int row) const;
    void setPrivee(int row, bool privee);
    const Entry &entry(int row) const { return m_entries.at(row); }

    // The formatted text of a note: its RTF, else its plain text unformatted.
    static KLAttributedString formattedText(const KLNote &note, bool plainFallback);

    // Saves every changed note (a cleared stored note is deleted, an empty
    // new note is not created) and announces the change once when any was
    // saved, with the sender; the value is the number of notes saved. A
    // failed save stops there and is returned.
    KLResult<int> validate(const void *sender);

private:
    QPointer<MyDocument> m_document;
    int m_selectedUnion = -1;
    QString m_title;
    QStringList m_rowTitles;
    QList<Entry> m_entries;
};
