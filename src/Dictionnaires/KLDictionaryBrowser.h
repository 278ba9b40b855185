#pragma once

#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class MyDocument;
struct KLNotification;

// One entry of a dictionary as the lists show it, read once per visible
// page (or per candidate list) and served to every column and role.
struct KLDictionaryEntry {
    qint64 codeID = 0;
    // The variant group: 0 alone, the own identifier for a principal.
    qint64 rattachement = 0;
    // The text as stored (KLProfession::nomsProfession, KLNom::nom,
    // KLPrenom::prenom): captions that name the entry as typed.
    QString stored;
    // The text as displayed (bindProfession, bindNom, bindPrenom).
    QString display;
    // The text that names the entry as the principal of its group in the
    // variants caption (strNom, strPrenomWithCase; professions: stored).
    QString principalText;
    bool hasNote = false;
    bool hasNotePrivee = false;
    bool hasMedia = false;
    bool hasMediaPrive = false;
    // The kind's other columns, by column identifier.
    QHash<QString, QVariant> values;

    bool isVariante() const { return rattachement != 0 && rattachement != codeID; }
    bool isPrincipal() const { return rattachement == codeID; }
};

// One column of a dictionary list: an icon column ("iconVariante",
// "iconNote", "iconMedia") or a text column keyed by an entry value ("" is
// the entry's display text).
struct KLDictionaryColumn {
    QString identifier;
    // Localisation key of the header; empty for an icon column.
    QString titleKey;
    KLDictionarySearch::OrderBy orderBy = KLDictionarySearch::OrderBy::Texte;
    int width = 22;
};

// The browsing of one dictionary of a family file, without widgets: the
// search (text, begins-with or contains mode kept in the user's settings,
// only unused entries, order and direction), the listed identifiers in
// display order, the selected entry, the counts, and the writes the
// dictionary windows make (removal, replacement, variant groups, unused
// entries), each in one transaction.
//
// What varies between dictionaries comes from the Kind given at creation
// and from the virtual hooks below; a dictionary of its own (surnames,
// first names, places, sources) derives and states only its differences.
class KLDictionaryBrowser : public QObject
{
    Q_OBJECT
public:
    struct Kind {
        KLDictionnaire dictionnaire = KLDictionnaire::Professions;
        // The table whose row count is the total ("Professions").
        QString table;
        // The boolean setting of the search mode, true for begins-with
        // ("KLPrefsRechercheBeginDicoProfessions").
        QString searchModeSetting;
    };

    KLDictionaryBrowser(MyDocument *document, Kind kind, QObject *parent = nullptr);
    ~KLDictionaryBrowser() override;

    MyDocument *document() const;
    const Kind &kind() const { return m_kind; }
    KLDictionnaire dictionnaire() const { return m_kind.dictionnaire; }

    // --- The search -----------------------------------------------------------------
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text) { m_searchText = text; }
    // The stored mode (true: begins with); setting it stores it.
    bool beginsWith() const;
    void setBeginsWith(bool beginsWith);
    // The search field's menu: tag 1 begins with, 0 contains; stores the mode
    // and searches again.
    void searchFieldMenu(int tag);
    bool onlyNonUsed() const { return m_onlyNonUsed; }
    void setOnlyNonUsed(bool value) { m_onlyNonUsed = value; }
    KLDictionarySearch::OrderBy orderBy() const { return m_orderBy; }
    bool descending() const { return m_descending; }
    // The list's order (the text ascending until one is chosen).
    void setOrder(KLDictionarySearch::OrderBy orderBy, bool descending);
    // The criteria the search asks for: the search form of the text in the
    // stored mode, variant groups always, the filter and the order.
    virtual KLDictionarySearch searchCriteria() const;

    // Runs the search: keeps the selected identifier (or codeIDNew once,
    // when set), lists the identifiers, then selects the kept one, row 0
    // when it is gone, none for an empty list; emits searchDone, then
    // selectionChanged.
    void recherche();

    // --- The list -------------------------------------------------------------------
    const QList<qint64> &identifiers() const { return m_identifiers; }
    int rowCount() const { return int(m_identifiers.size()); }
    qint64 identifierAt(int row) const;
    // The row of an identifier, -1 when it is not listed.
    int rowOf(qint64 codeID) const;
    int selectedRow() const { return m_selectedRow; }
    // The selected identifier, 0 without selection.
    qint64 selectedID() const;
    // Selects a row (-1 or out of range: none) and emits selectionChanged
    // when the selection changed.
    void selectRow(int row);
    // An entry just created, selected by the next search.
    qint64 codeIDNew() const { return m_codeIDNew; }
    void setCodeIDNew(qint64 codeID) { m_codeIDNew = codeID; }
    // Rows of the table of the dictionary.
    qint64 totalCount() const;
    // "%d/%d": listed over total.
    QString strXxxOnXxx() const;

    // --- Reload ---------------------------------------------------------------------
    // False while the document holds lockMaj, and for a notice whose
    // "KLDOCUMENT_URL" names another file; a notice without it is ours.
    bool acceptsNotification(const KLNotification &notification) const;
    // KLDatabaseHasChanged: when accepted, searches again keeping the
    // selection; true when it did.
    bool databaseChanged(const KLNotification &notification);

    // --- Entries --------------------------------------------------------------------
    // The entry of an identifier (an empty entry for 0 or a missing one).
    virtual KLDictionaryEntry loadEntry(qint64 codeID) const = 0;
    // The entries of identifiers, in their order (one page of a list).
    virtual QList<KLDictionaryEntry> loadEntries(const QList<qint64> &codeIDs) const;
    // The entry the window shows: the selected one, or the empty entry.
    KLDictionaryEntry currentEntry() const { return loadEntry(selectedID()); }
    // The list's columns, in order.
    virtual QList<KLDictionaryColumn> columns() const;
    // The number of uses of an entry (the in-use refusal, the replacement's
    // question).
    virtual qint64 usesCount(qint64 codeID) const;
    // The form a typed text is searched in (folded: upper case without
    // diacritics; surnames their key form).
    virtual QString searchForm(const QString &text) const;
    // The identifier of another entry with the same search form as the
    // text, 0 when there is none (a rename to it is refused).
    virtual qint64 codeIDWithSameForm(const QString &text) const = 0;

    // --- Uses and statistics ----------------------------------------------------------
    // The persons that use the entry, in the list's order.
    virtual QList<qint64> utilisations(qint64 codeID) const;
    // The sort values of the dates charted for the entry, ascending.
    virtual QList<double> statistique(qint64 codeID) const;

    // --- Removal --------------------------------------------------------------------
    // The row that stays selected when a row goes: the one above, else the
    // one below, else none (-1).
    static int neighbourAfterRemoval(int row, int count);
    enum class Removal { Removed, InUse, Failed };
    // Leaves the group and deletes the entry, in one transaction; an entry
    // in use is refused and nothing changes when the kind keeps used
    // entries (removalRefusedInUse).
    Removal removeEntry(qint64 codeID);
    // True when used entries cannot be removed (surnames); false when the
    // removal takes the uses with it (professions).
    virtual bool removalRefusedInUse() const { return false; }

    // --- Replacement ----------------------------------------------------------------
    // The candidates of the replacement sheet for the current entry: entries
    // whose search form contains the text's, by text, without the current
    // entry nor any principal (empty text: every entry).
    virtual QList<qint64> replaceCandidates(qint64 currentID, const QString &text) const;
    // Replaces the old entry by the new one: leaves the group, moves the
    // uses and deletes the old entry (replaceUses), in one transaction; a
    // failure rolls everything back.
    KLResult<void> replaceEntry(qint64 oldID, qint64 newID);

    // --- Variant groups ---------------------------------------------------------------
    // The candidates of the variant sheet: entries alone, other than the
    // current one, whose search form begins with (beginsWith) or contains
    // the text's, by text.
    virtual QList<qint64> variantCandidates(qint64 currentID, const QString &text, bool beginsWith) const;
    // The members of the current entry's group but the principal (the
    // current entry included when it is a variant).
    QList<KLDictionaryEntry> variantes(const KLDictionaryEntry &current) const;
    // The caption naming the principal of the current entry's group.
    virtual QString principalCaption(const KLDictionaryEntry &current) const;
    // The current entry (by identifier) leads a group when alone, then the
    // chosen entry joins that group, in one transaction.
    KLResult<void> addVariante(qint64 currentID, qint64 chosenID);
    KLResult<void> removeVariante(qint64 codeID);
    KLResult<void> removeGroupOfVariantes(qint64 groupe);
    KLResult<void> removeAllVariantes();

    // --- Unused entries ---------------------------------------------------------------
    QList<qint64> arrayUnused() const;
    KLResult<qint64> deleteUnused();

signals:
    // After every search, once the identifiers are in place.
    void searchDone();
    // After the selected row changed (by a search or selectRow).
    void selectionChanged();

protected:
    // The dictionary's deletion of one entry (its links, media links, note),
    // inside the caller's transaction.
    virtual KLResult<void> deleteEntry(qint64 codeID) = 0;
    // The dictionary's move of the uses from the old entry to the new one
    // and the deletion of the old, inside the caller's transaction.
    virtual KLResult<void> replaceUses(qint64 oldID, qint64 newID) = 0;

private:
    QPointer<MyDocument> m_document;
    Kind m_kind;
    QString m_searchText;
    bool m_onlyNonUsed = false;
    KLDictionarySearch::OrderBy m_orderBy = KLDictionarySearch::OrderBy::Texte;
    bool m_descending = false;
    QList<qint64> m_identifiers;
    int m_selectedRow = -1;
    qint64 m_codeIDNew = 0;
};

// A dictionary whose entries are read from one statement per page of rows
// with their attachment flags (KLRequeteDictionnaires::pageRows): surnames,
// first names and professions. The kind states how a row makes an entry.
class KLPagedDictionaryBrowser : public KLDictionaryBrowser
{
    Q_OBJECT
public:
    using KLDictionaryBrowser::KLDictionaryBrowser;

    KLDictionaryEntry loadEntry(qint64 codeID) const override;
    // A missing identifier gives the empty entry.
    QList<KLDictionaryEntry> loadEntries(const QList<qint64> &codeIDs) const override;

protected:
    virtual KLDictionaryEntry entryFromRow(const KLDictionaryPageRow &row) const = 0;
    // The entry's identifier, group and attachment flags from its row.
    static KLDictionaryEntry rowEntry(const KLDictionaryPageRow &row);
};
