#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class KLCharacterSet;
class KLDatabase;
class MyDocument;

// A fragment of SQL with its "?" placeholders and the values to bind to them,
// in order.
struct KLSqlClause {
    QString sql;
    QVariantList values;

    bool isEmpty() const { return sql.isEmpty(); }
};

// The data-access object of one family-file document: created for one
// operation or a few, then dropped. It keeps no state of its own; every
// statement runs on the document's connection.
//
// Values always reach SQLite as bound parameters; table and column names
// are the program's own. Identifiers are 64-bit.
class KLRequete
{
public:
    explicit KLRequete(MyDocument *document);
    // Without a document, on a connection of its own (a worker's read-only
    // one): reading operations only; identifiers cannot be allocated.
    explicit KLRequete(std::shared_ptr<KLDatabase> connection);

    MyDocument *mainDocument() const;
    // The document the object works for from now on (null: none, and every
    // operation finds no connection). Like the object itself, for one thread
    // at a time.
    void setMainDocument(MyDocument *document);
    // The document's connection, null when there is none.
    std::shared_ptr<KLDatabase> connection() const;

    // Transactions on the document's connection; they nest (an inner one is
    // a savepoint). The caller that begins one ends it.
    bool beginTransaction();
    bool commitTransaction();
    bool rollbackTransaction();

    // The last identifier handed out: NextID - 1, or -1 when the settings
    // row cannot be read.
    qint64 lastID();
    // A new record identifier, under the document lock: from the import
    // counter while an import runs, otherwise from the file's counter, read
    // and advanced by one write (in the caller's transaction, so that a
    // write rolled back gives its identifier back with it). 0 when no
    // identifier could be allocated (damaged counter, failed write): the
    // caller must then write nothing.
    qint64 nextID();
    // Writes the file's counter under the document lock; gives the value back
    // once it is stored. 0 (never a valid counter) when nothing was written: a
    // value below 1, no settings row, or a failed write. The caller's open
    // transaction is left for it to end.
    qint64 setNextID(qint64 nextID);
    // Writes the root person of the Sosa numbering; false when nothing was
    // written (an identifier below 1, no settings row, or a failed write).
    bool setNum1Sosa(qint64 codeID);
    // The highest identifier that any table with identifiers holds (the
    // record tables, their link tables, the task-address links and the
    // numbering tables), 0 for a file without records; a table the file does
    // not have holds none. -1 when a table cannot be read. An import or an
    // upgrade sets the counter beyond it, so that no identifier is reused.
    qint64 maxCodeIDToutesTables();
    static qint64 maxCodeIDToutesTables(KLDatabase &db);

    // One statement that returns no rows, with its bound values.
    bool executeSQL(const QString &sql, const QVariantList &values = {});
    // One INSERT from a column-to-value dictionary (see
    // KLMutableDictionaryCat::setSQLValue): an absent column takes its
    // default. False for an empty dictionary or a failed statement.
    bool insertIntoTable(const QString &table, const QVariantMap &dictionary);
    // One UPDATE of the record whose CodeID is given (1 or more); columns
    // absent from the dictionary keep their value. Only the one-row settings
    // table "Preferences" is updated without an identifier (codeID below 1);
    // any other table refuses a record without identifier.
    bool updateTable(const QString &table, const QVariantMap &dictionary, qint64 codeID);
    // A row holding only its identifier.
    bool addTupleInTable(const QString &table, qint64 codeID);
    // The row count of a table (0 when it cannot be read).
    qint64 nbEltsInTable(const QString &table);
    bool isCodeIDInTable(const QString &table, qint64 codeID);
    bool vacuum();

    // Adds "DateCreation" (the record's own when it has one, else now) and
    // "DateModification" (now) to a column dictionary.
    static void _datesCreationModificationForDictionary(
        QVariantMap &dictionary, const QString &recordDateCreation);
    bool updateDateCreationTable(
        const QString &dateCreation, const QString &dateModification, qint64 codeID, const QString &table);

    // A begins-with condition written as a half-open range that an index on
    // the column serves: "(F >= 'DUP' AND F < 'DUQ')" for DUP, so that DUQ
    // itself is not taken. An empty query gives an empty clause. The query may arrive
    // with its quotes doubled: it is unescaped first.
    static KLSqlClause optimizedLikeBeginsWithClause(const QString &query, const QString &field);
    // The same condition with its values written as literals, for the
    // statements that cannot take parameters (temporary views).
    static QString optimizedLikeBeginsWithQuery(const QString &query, const QString &field);

    // An OR over the typed words: each finished word matches the column
    // exactly, and an unfinished last word (the text does not end with a
    // separator) matches as the beginning of the column or after a hyphen.
    // Words are folded to the search form; "%" and "_" in them match
    // literally.
    static KLSqlClause clauseMotsExactsDernierMotCommencePar(const QStringList &words,
        const QString &completeString, const QString &champDatabase, const KLCharacterSet &separators);
    // The same clause with literals, for temporary views.
    static QString clauseMotsExactsDernierMotCommenceParLiterals(const QStringList &words,
        const QString &completeString, const QString &champDatabase, const KLCharacterSet &separators);

    // The clause with its values written in as literals.
    static QString withLiterals(const KLSqlClause &clause);

private:
    // One column of the settings row ("UPDATE Preferences SET <column> = ?");
    // false when no row took it.
    bool writeSettingsRow(const QString &update, qint64 value);

    QPointer<MyDocument> m_mainDocument;
    std::shared_ptr<KLDatabase> m_connection;
};
