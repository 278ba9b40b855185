#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QPointer>
#include <QString>

class MyDocument;

// The value shown in a bound control and the value last written through it.
template <typename T> struct KLBoundField {
    T shown {};
    T saved {};
};

// The common base of the records of a family file: a short-lived value that
// mirrors one row of one table. It keeps its document and the row's
// identifier, loads itself from the row and saves itself back through a
// fresh data-access object. Two records loaded from the same row are
// independent copies; a view that wants fresh data reloads.
//
// A record knows whether its row exists: a load that found the row, or a
// save that wrote it, marks it stored. A stored record whose row was deleted
// meanwhile (by another window, an undo, a merge) is stale: its save writes
// nothing and reports it, so that it never brings the row back. Only an undo
// restores a deleted row under its identifier. A record that was never
// stored and holds an identifier without row (a copy, an import) is
// inserted under that identifier.
class KLRecord
{
public:
    // When a record's initialiser reads the row.
    enum class LoadTest {
        Positive, // identifiers above 0
        NonZero, // any identifier but 0
    };
    // How a bound edit is saved and announced.
    enum class BoundSave {
        WithUndo, // save with undo, then announce after the record's delay
        WillChangeThenWithUndo, // save with undo, announce the coming change at once, then announce
        WithoutUndo, // save without undo, mark the document edited, announce after 0.1 s
    };
    // How a save may write its row.
    enum class SaveMode {
        Normal, // insert a new record (identifier below 1), update a stored one
        Restore, // an undo puts back a deleted row under its identifier
    };

    virtual ~KLRecord();

    MyDocument *mainDocument() const;
    void setMainDocument(MyDocument *document);
    qint64 codeID() const { return m_codeID; }
    // A record given another identifier no longer mirrors the row it was
    // read from: its save inserts under the new identifier when that has no
    // row.
    void setCodeID(qint64 codeID)
    {
        if (codeID != m_codeID)
            m_stored = false;
        m_codeID = codeID;
    }
    const QString &dateCreation() const { return m_dateCreation; }
    void setDateCreation(const QString &stamp) { m_dateCreation = stamp; }
    const QString &dateModification() const { return m_dateModification; }
    void setDateModification(const QString &stamp) { m_dateModification = stamp; }

    // True once a load found the row or a save wrote it.
    bool isStored() const { return m_stored; }
    void setStored(bool stored) { m_stored = stored; }

    static bool passesLoadTest(LoadTest test, qint64 codeID)
    {
        return test == LoadTest::Positive ? codeID > 0 : codeID != 0;
    }

    // Drops the document: the record can no longer load or save.
    virtual void invalidate();

    // The save-and-announce step that the saving setters of bound fields
    // run: saves the record as the class does, then posts
    // "KLDatabaseHasChanged" with the record as sender and the document's
    // URL (preceded, for the classes that ask for it, by
    // "KLDatabaseWillChange" at once once the row is written). A failed save
    // posts nothing and registers no undo.
    KLResult<void> saveAfterBinding();

protected:
    KLRecord() = default;
    KLRecord(const KLRecord &) = default;
    KLRecord &operator=(const KLRecord &) = default;

    // Stores the document and the identifier and, when the identifier passes
    // the class's load test, loads the row. The caller has reset the record.
    void initRecord(qint64 codeID, MyDocument *document);

    // The class's own parts of the pattern.
    virtual LoadTest loadTest() const = 0;
    virtual void loadRecord(qint64 codeID) = 0;
    virtual KLResult<void> saveRecord(bool withUndo) = 0;
    virtual BoundSave boundSave() const { return BoundSave::WithUndo; }
    // Milliseconds between a bound edit's save and its announcement.
    virtual int boundNotificationDelay() const { return 100; }

    // A saving setter: stores the value into the column field (through its
    // setter) and both bound copies, then saves and announces. When the save
    // fails the field and the copies take back their former values and the
    // user is told.
    template <typename T, typename Setter>
    KLResult<void> applyBoundEdit(const T &current, Setter setColumn, KLBoundField<T> &bound, const T &value)
    {
        const T formerColumn = current;
        const KLBoundField<T> formerBound = bound;
        setColumn(value);
        bound.shown = value;
        bound.saved = value;
        KLResult<void> saved = saveAfterBinding();
        if (!saved) {
            setColumn(formerColumn);
            bound = formerBound;
            alertBoundEditFailed(saved.error());
        }
        return saved;
    }

    // The same for a record that keeps no bound copies: the value goes
    // straight into the field, which takes its former value back when the
    // save fails.
    template <typename T> KLResult<void> applyFieldEdit(T &field, const T &value)
    {
        KLBoundField<T> bound { field, field };
        return applyBoundEdit(
            field, [&field](const T &v) { field = v; }, bound, value);
    }

    // The error of a record that belongs to no open document.
    static KLError noDocumentError();

private:
    static void alertBoundEditFailed(const KLError &error);

    QPointer<MyDocument> m_mainDocument;
    qint64 m_codeID = 0;
    QString m_dateCreation;
    QString m_dateModification;
    bool m_stored = false;
};

// The records of the identifiers, in their order, each loaded from its row.
template <typename Record> QList<Record> klLoadedRecords(const QList<qint64> &ids, MyDocument *document)
{
    QList<Record> records;
    records.reserve(ids.size());
    for (const qint64 id : ids)
        records << Record(id, document);
    return records;
}
