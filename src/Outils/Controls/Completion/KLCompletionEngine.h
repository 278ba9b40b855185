#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "Outils/Plateforme/KLResult.h"

class KLSharedData;
class MyDocument;

// One row of a completion list.
struct KLCompletionRow {
    enum class Role {
        NewPlace, // row 0 of a place list with the new-place line
        Heading, // the heading of the file group or of the reference group
        FileEntry, // a candidate of the family file
        ReferenceEntry, // a candidate of a reference database
    };
    Role role = Role::FileEntry;
    // Position in its group (entries only), else -1.
    qint64 position = -1;
};

// What the text of a field becomes once a row is chosen.
struct KLCompletionEdit {
    bool changed = false; // false: the field keeps its text
    QString text; // the field's new text
    qint64 caret = 0; // where the caret goes in it
};

// The engine of the auto-completion, without widgets: for a completion kind
// and the text being typed it fetches the candidates from the family file and
// the reference databases, numbers the rows (headings of the grouped kinds
// included), gives each row's text, and works out what a chosen row writes
// back into the field. Every look-up goes through the data-access classes.
class KLCompletionEngine
{
public:
    KLCompletionEngine();

    // The family file searched (none: nothing is found) and the reference
    // databases (none: the application's shared data).
    void setDocument(MyDocument *document) { m_document = document; }
    MyDocument *document() const { return m_document; }
    void setSharedData(const KLSharedData *shared) { m_shared = shared; }

    // Kind 10: row 0 is the new-place line. True by default.
    void setWithNewElementLine(bool with) { m_withNewElementLine = with; }
    bool withNewElementLine() const { return m_withNewElementLine; }

    // Rebuilds the candidates for `kind` and the field's text. `caret` and
    // `selectionLength` are the editor's selection (used by the first names,
    // which complete only the word in front of the caret). The text is
    // trimmed here; empty text or kind 0 gives no rows.
    void load(int kind, const QString &text, qint64 caret = -1, qint64 selectionLength = 0);
    // Drops the candidates (no rows).
    void clear();

    int kind() const { return m_kind; }
    // The trimmed text of the last load.
    const QString &typedText() const { return m_text; }

    // Candidates of the family file: record identifiers (qint64) for kinds 1
    // to 7, 10 and 14, 26; texts (QString) for kinds 11 to 13, 17 to 24, 27, 28.
    const QList<QVariant> &arrCompletionsFichier() const { return m_fichier; }
    // Candidates of a reference database (identifiers), kinds 4, 6 and 10.
    const QList<qint64> &arrCompletionsApplication() const { return m_application; }
    qint64 nbRangsTotal() const { return m_nbRangsTotal; }
    qint64 indexTitreFichier() const { return m_indexTitreFichier; }
    qint64 indexTitreApplication() const { return m_indexTitreApplication; }

    // What a row is; a row outside the list is a FileEntry at position -1.
    KLCompletionRow rowAt(qint64 row) const;
    bool isHeading(qint64 row) const { return rowAt(row).role == KLCompletionRow::Role::Heading; }
    // The row's text as the list shows it (entries begin with a tab in the
    // grouped kinds); empty outside the list.
    QString rowText(qint64 row) const;
    // The row first selected after a load: 2 for places with the new-place
    // line, 1 for the other grouped kinds and places without it, else 0;
    // -1 when that row does not exist.
    qint64 firstCandidateRow() const;
    // The identifier of a place row (a file place; a reference row gives the
    // gazetteer town's identifier), else 0.
    qint64 identifierAt(qint64 row) const;

    // First names: a reference row's first name is added to the file's
    // first names (an entry already there is kept); other rows write nothing.
    KLResult<void> savePrenomOfRow(qint64 row);

    // First names: the word in front of the caret that completes, or a
    // single space (which matches nothing) when the caret is not at the end
    // of a word, a selection is made, or the caret is in a comment.
    static QString prenomWordAtCaret(const QString &text, qint64 caret, qint64 selectionLength);
    // Places: the search form a typed place is looked up by (abbreviations
    // such as "St" written out, hyphens and apostrophes as the stored town
    // columns have them, folded); an exact-match test compares it with the
    // town's search column.
    static QString placeSearchForm(const QString &text);
    // Professions: the text, then each tail after a space, longest first.
    static QStringList professionTails(const QString &text);

    // First names: the text once `chosen` replaces the word in front of the
    // caret (a space is added when the caret was at the end).
    static KLCompletionEdit prenomChoice(const QString &text, qint64 caret, const QString &chosen);
    // Professions: the text once `chosen` replaces the tail it completes;
    // unchanged when no tail matches.
    static KLCompletionEdit professionChoice(const QString &text, const QString &chosen);
    // Professions: the name as shown for the typed text, its first letter
    // in the case of the typed tail it completes (as stored when none does).
    static QString professionShown(const QString &typed, const QString &name);
    // The typed tails professionShown tries, each with its search form and
    // whether it opens with a capital; made once for the rows of a load.
    struct ProfessionTail {
        QString form;
        bool capitale = false;
    };
    static QList<ProfessionTail> professionTailForms(const QString &typed);
    static QString professionShown(const QList<ProfessionTail> &tails, const QString &name);

    // The search form of a text (upper case without diacritics) with, for
    // each of its code units, the position in the text of the character it
    // comes from; one more entry gives the text's length.
    struct Folded {
        QString form;
        QList<qsizetype> origin;
    };
    static Folded foldedWithOrigins(const QString &text);

private:
    void loadKind(const QString &rawText, qint64 caret, qint64 selectionLength);
    void countRows();
    const KLSharedData *shared() const;
    QString entryText(bool reference, qint64 position) const;
    QString loadEntryText(bool reference, qint64 position) const;

    MyDocument *m_document = nullptr;
    const KLSharedData *m_shared = nullptr;
    bool m_withNewElementLine = true;
    int m_kind = 0;
    QString m_text;
    // The tails of the typed profession, for the texts of its rows.
    QList<ProfessionTail> m_professionTails;
    QList<QVariant> m_fichier;
    QList<qint64> m_application;
    // Entry texts, read on first display: (reference, position) to text.
    mutable QHash<QPair<bool, qint64>, QString> m_texts;
    qint64 m_nbRangsTotal = 0;
    qint64 m_indexTitreFichier = -1;
    qint64 m_indexTitreApplication = -1;
};
