#pragma once

#include "Dictionnaires/KLDictionaryBrowser.h"

#include <QStringList>

#include <optional>

// The source dictionary: entries of "Sources" found by a text in any of
// their seven search columns (title, document, call number, archiving,
// number, author, repository), listed with their note, media and private
// flag beside the title, document, author and call number. A removal takes
// the source's citations, media links and note with it; a replacement gives
// them to the target and deletes the source. The uses of a source are the
// events that cite it, by date.
class KLDicoSourcesBrowser : public KLDictionaryBrowser
{
    Q_OBJECT
public:
    explicit KLDicoSourcesBrowser(MyDocument *document, QObject *parent = nullptr);

    // The title as stored and shown; the values "titre", "document",
    // "auteur", "cote" and "sourcePrivee" (a bool) for the other columns.
    KLDictionaryEntry loadEntry(qint64 codeID) const override;
    // The icon columns, the title, the private box, then document, author
    // and call number, each with its own order.
    QList<KLDictionaryColumn> columns() const override;
    // Sources are not refused for a likeness to another.
    qint64 codeIDWithSameForm(const QString &text) const override;
    // The events that cite the source, by date.
    QList<qint64> utilisations(qint64 codeID) const override;

    // Inverts the private flag of a source and saves it at once (no undo);
    // the new flag. A source that is gone, or a save that fails, is the
    // error, and the stored flag stays.
    KLResult<bool> togglePrivee(qint64 codeID);

    // How the replacement sheet names the source: its number, then " - "
    // and its title when it has one, then " / " and its document when it has
    // one (a source with a title only reads " - " and the title).
    QString replacementSummary(qint64 codeID) const;

    // --- The detail fields ------------------------------------------------------------
    // The nine detail fields, in the order the focus follows after a
    // completion (the date outside that chain).
    enum class Field { Titre, Document, Repository, Cote, Auteur, Date, Email, Url, Archivage };
    // The completion kind of a field: the column of "Sources" whose values
    // are offered; 0 for the date.
    static int completionKind(Field field);
    // The field that takes the focus once a completion is chosen in one;
    // none after the archiving (the note follows) and for the date.
    static std::optional<Field> nextAfterCompletion(Field field);
    // True when the last field of the chain hands the focus to the note.
    static bool completionLeadsToNote(Field field) { return field == Field::Archivage; }
    // A source keeps at least one of its nine texts.
    static bool isEmptySource(const QStringList &texts);

protected:
    KLResult<void> deleteEntry(qint64 codeID) override;
    KLResult<void> replaceUses(qint64 oldID, qint64 newID) override;
};
