#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <utility>

class KLRequete;
class MyDocument;

// A person's row of the full-text table "IndividusFullText" is found by its
// person ("XrefIndividu"). Its row id (docid) is the person's identifier when
// this program made the row, so that the row is reached without a scan; rows
// of files written by older versions are numbered on their own, and their
// ids may be other persons' identifiers.
namespace KLIndividusFullText
{

// Gives the person's row the texts, adding the row when the person has
// none; false when a write fails.
bool saveRow(KLRequete &requete, qint64 codeID, const QString &prenomsUCD, const QString &professionUCD);
// Adds the row of a person that has none: under the person's identifier as
// its id, or under a new id when another row has that one.
bool insertRow(KLRequete &requete, qint64 codeID, const QString &prenomsUCD, const QString &professionUCD);

} // namespace KLIndividusFullText

// The full-text rows of the persons saved on this thread for one document,
// kept while the batch lives and written in one pass when asked. For a bulk
// writer that saves many persons inside one transaction (an import): each of
// those saves opens a savepoint, and the full-text table writes a segment of
// its own at every savepoint that follows a write to it; held back, the rows
// are indexed as a whole. A batch that is not written drops its rows: the
// writer's transaction, which holds the persons, fails or is rolled back.
// For a writer that adds persons and deletes none while the batch lives.
class KLIndividusFullTextBatch
{
public:
    explicit KLIndividusFullTextBatch(MyDocument *document);
    ~KLIndividusFullTextBatch();
    KLIndividusFullTextBatch(const KLIndividusFullTextBatch &) = delete;
    KLIndividusFullTextBatch &operator=(const KLIndividusFullTextBatch &) = delete;

    // The batch of the document on this thread, if any.
    static KLIndividusFullTextBatch *current(MyDocument *document);

    // The row of a person whose full-text row is not in the table; a second
    // call for one person replaces its texts.
    void add(qint64 codeID, const QString &prenomsUCD, const QString &professionUCD);
    // True when the person's row waits here.
    bool holds(qint64 codeID) const { return m_rows.contains(codeID); }
    // Writes the rows held, in the caller's transaction, and empties the
    // batch; false when a write fails. eachRow runs after each row.
    bool write(const std::function<void()> &eachRow = {});

private:
    MyDocument *m_document;
    KLIndividusFullTextBatch *m_previous;
    QMap<qint64, std::pair<QString, QString>> m_rows;
};
