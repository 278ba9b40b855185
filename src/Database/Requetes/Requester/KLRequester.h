#pragma once

#include "Database/Requetes/Requester/KLColonne.h"
#include "Database/Requetes/Requester/KLColonneTri.h"
#include "Database/Requetes/Requester/KLFiltre.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class KLDatabase;
class MyDocument;

// A row of a search as a fold reads it: its values by column index, without
// a dictionary. A fold looks the indexes of the columns it needs up once by
// name (colonne()), and again only when disposition() changes (0: every row
// may be laid out differently, as rows made from dictionaries are). An index
// that is not a column (-1) reads as a NULL. Integers read as numbers;
// texts are made only when asked, as results() gives them (empty for NULL).
// A row lives for the call that gives it.
class KLRequesterLigne
{
public:
    virtual ~KLRequesterLigne() = default;
    // The names of the columns, in order.
    virtual const QStringList &noms() const = 0;
    // The same number for every row of one search; 0 when rows may differ.
    virtual quint64 disposition() const = 0;
    virtual bool isNull(int colonne) const = 0;
    virtual bool isEntier(int colonne) const = 0;
    // An integer value; any other read from its text (0 when it does not
    // read, and for NULL).
    virtual qint64 entier(int colonne) const = 0;
    virtual QString texte(int colonne) const = 0;
    // The value of a number (an integer or a real); none for another value.
    virtual std::optional<double> nombre(int colonne) const
    {
        return isEntier(colonne) ? std::optional<double>(double(entier(colonne))) : std::nullopt;
    }
    // The UTF-8 bytes of a text value (empty for NULL) when the row holds
    // them as they are, for the call only; none otherwise (texte() then).
    virtual std::optional<QByteArrayView> utf8(int) const { return std::nullopt; }
    // The index of a column by name; -1 when there is none.
    int colonne(QStringView nom) const { return int(noms().indexOf(nom)); }
};

// The indexes of the columns a fold reads, looked up on the first row and
// again only when the rows' disposition changes.
template <size_t N> class KLColonnesLigne
{
public:
    explicit KLColonnesLigne(std::array<QString, N> noms)
        : m_noms(std::move(noms))
    {
    }
    const std::array<int, N> &pour(const KLRequesterLigne &ligne)
    {
        const quint64 disposition = ligne.disposition();
        if (!m_lu || disposition == 0 || disposition != m_disposition) {
            for (size_t i = 0; i < N; ++i)
                m_index[i] = ligne.colonne(m_noms[i]);
            m_disposition = disposition;
            m_lu = true;
        }
        return m_index;
    }

private:
    std::array<QString, N> m_noms;
    std::array<int, N> m_index {};
    quint64 m_disposition = 0;
    bool m_lu = false;
};

// The frame of every filtered search over one kind of record of a family
// file.
//
// A search is a chain of temporary views on one connection: the filter step
// makes the views "Vue<N>_1" … "Vue<N>_k" (N the requester's number, unique
// in the process), the last of which holds the identifiers that pass the
// filters; the column step makes "Vue<N>_<k+1>", which joins them to the
// result columns; the final select reads that view in the order of the sort
// keys. A change of filters (or of the AND/OR mode) rebuilds both steps, a
// change of columns only the column step; the final select runs every time.
//
// The requester runs on the connection it is given (the document's by
// default; a read-only one of its own in a worker thread) and holds that
// connection's lock for the whole of a search, so that the connection never
// serves two threads at once. Views take no bound parameters: the values
// they hold are written by KLSqlLiteral only, and table and column names
// come from the program.
//
// free() drops every view and work table of the requester; a requester
// destroyed without it does the same.
class KLRequester
{
public:
    KLRequester(MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection = {});
    virtual ~KLRequester();
    KLRequester(const KLRequester &) = delete;
    KLRequester &operator=(const KLRequester &) = delete;

    void addFiltre(const KLFiltre &filtre);
    void addFiltres(const QList<KLFiltre> &filtres);
    void clearFiltre();
    void addColonne(const KLColonne &colonne);
    void addColonnes(const QList<KLColonne> &colonnes);
    void clearColonne();
    void clear();
    void setTousLesFiltres(bool tous);
    bool tousLesFiltres() const { return m_tousLesFiltres; }
    void setMNombreMaxiResultats(quint64 limit) { m_nombreMaxiResultats = limit; }
    // While set, the rows of a search with dictionaries go to the sink one
    // at a time as they are read, and results() gives an empty list: for a
    // caller that folds the rows into a form of its own without keeping
    // them all (a list of 100,000 persons). A sink's row holds the integer
    // values as numbers (qint64), the others as texts as in results(); it
    // lives for the call only (a copy kept by the sink stays as it was).
    using RowSink = std::function<void(const QVariantMap &row)>;
    void setRowSink(RowSink sink) { m_rowSink = std::move(sink); }
    // The same with each row as a typed view (KLRequesterLigne), in the
    // same order: the lighter form for a fold that reads a few columns. It
    // is used in place of the dictionary sink while both are set.
    using TypedRowSink = std::function<void(const KLRequesterLigne &row)>;
    void setTypedRowSink(TypedRowSink sink) { m_typedRowSink = std::move(sink); }
    quint64 mNombreMaxiResultats() const { return m_nombreMaxiResultats; }

    // Runs the search: the identifiers (numbers) with withOnlyID, else one
    // dictionary per row (column name → text, empty for NULL). The error
    // SearchNotAccepted when a filter, column or sort type is not one of the
    // requester's (nothing is built); SearchInvalidFilter for a filter whose
    // comparison its type does not take; SearchFailed when a statement
    // fails. An empty list is "no match".
    KLResult<QVariantList> results(const QList<KLColonneTri> &tri, bool withOnlyID);
    KLResult<QList<qint64>> resultIDs(const QList<KLColonneTri> &tri = {});
    KLResult<QList<QVariantMap>> resultRows(const QList<KLColonneTri> &tri = {});
    // The rows of the column view of the last search.
    KLResult<qint64> nombreResultsLastSearch();
    // Drops the requester's views and work tables and lets go of the
    // connection and the document; later calls do nothing.
    void free();
    bool isFreeDone() const { return m_isFreeDone; }

    int mNumeroRequester() const { return m_numeroRequester; }
    const QString &mNomVue() const { return m_nomVue; }
    int mNombreVue() const { return m_nombreVue; }
    QString nomActualVue() const;
    QString nomNextVue() const;
    MyDocument *mainDocument() const { return m_mainDocument; }
    const std::shared_ptr<KLDatabase> &connexion() const { return m_connexion; }
    // The statements that built views, in order, since the requester was
    // made (for checks).
    const QStringList &executedStatements() const { return m_executed; }

protected:
    // True when every filter, column and sort type is one of the requester's.
    virtual bool verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const = 0;
    // Fills the computed tables that the filters ask for.
    virtual void prepareFiltresCalcule() { }
    // Turns the filters it knows into views; the number it consumed, each
    // marked processed.
    virtual qint64 executeFiltresChampPropre(QList<KLFiltre> &filtres) = 0;
    // The second stage of the filter loop, which no requester of the program
    // uses: a filter that can join the work list, and the list's views.
    virtual bool canTraiteFiltre(const KLFiltre &, const QList<KLFiltre> &) const { return false; }
    virtual void executeFiltresSQL(const QList<KLFiltre> &) { }
    virtual void executeColonnesWithOnlyID(bool withOnlyID) = 0;
    virtual QVariantList executeResults(const QList<KLColonneTri> &tri, bool withOnlyID) = 0;

    // One filter step: drops the next view, runs the statement that creates
    // it and moves the chain on.
    void doRequeteSQL(const QString &sql);
    void dropNextVue();
    // Runs one statement of the program's; a failure becomes the search's
    // error.
    bool runStatement(const QString &sql);
    // The rows of a select on the connection; a failure becomes the search's
    // error and gives no rows.
    QVariantList selectRows(const QString &sql, bool withOnlyID);
    // The rows of a select in an order: the ordering text (" Order By …"
    // with result column names, a table prefix allowed) is added to the
    // select, except for the rows that go to a row sink. Those are read in
    // the database's order, kept packed, sorted here as the database orders
    // values (NULL, then numbers, then texts and blobs byte by byte; ties in
    // the order read), and given to the sink in that order: much lighter
    // than the database's sort of whole rows.
    QVariantList selectRowsOrdered(const QString &sql, const QString &order, bool withOnlyID);
    // Records the first error of the search under way.
    void setError(const KLError &error);
    bool hasError() const { return m_error.isError(); }
    // A table of the requester's, dropped by free().
    void addWorkTable(const QString &name) { m_workTables.append(name); }
    // A view that is not in the numbered chain, dropped by free().
    void noteVue(int rank);
    // The column view: the select list read from the filter view (alias
    // "vue") with the joins, under the next view's name; the chain does not
    // move on.
    void createColumnView(const QString &select, const QString &joins);
    // The same over a table and its joins, for a filter view that keeps
    // every row of the table (actualVueIs), so that the rows are read once.
    void createColumnViewOn(const QString &select, const QString &fromAndJoins);
    // True when the filter view the columns read was made, as it stands, as
    // this selection ("SELECT Evenements.CodeID FROM Evenements").
    bool actualVueIs(const QString &selection) const;
    // Records SearchInvalidFilter for a filter whose comparison or value
    // its type does not take.
    void refuseFilter(const KLFiltre &filtre, const QString &what);

    QList<KLFiltre> m_listeFiltres;
    QList<KLColonne> m_listeColonnes;

private:
    void executeFiltres();
    void dropEverything();

    bool m_tousLesFiltres;
    quint64 m_nombreMaxiResultats = 0;
    bool m_doFiltre = true;
    bool m_doColonne = true;
    MyDocument *m_mainDocument;
    std::shared_ptr<KLDatabase> m_connexion;
    int m_nombreVue = 0;
    int m_highestVue = 0;
    QString m_nomVue;
    int m_numeroRequester;
    bool m_isFreeDone = false;
    KLError m_error;
    RowSink m_rowSink;
    TypedRowSink m_typedRowSink;
    QStringList m_workTables;
    QStringList m_executed;
};
