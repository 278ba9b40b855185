#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class KLDatabase;
struct sqlite3_stmt;

// Rows of one family file copied into another as they are, column by
// column, for the exchanges between family files: the reading side keeps
// the identifiers of what goes in work tables of its own (its temporary
// schema), and each table's rows go through one prepared statement on each
// side, their values passed as they are stored.
class KLKinloomRows
{
public:
    explicit KLKinloomRows(std::shared_ptr<KLDatabase> source);

    const std::shared_ptr<KLDatabase> &source() const { return m_source; }

    // A work table "temp.<name>" of identifiers, made empty.
    bool makeIdTable(const QString &name);
    bool insertIds(const QString &name, const QList<qint64> &ids);
    // One statement on the reading side.
    bool exec(const QString &sql, const QVariantList &values = {});
    // The identifiers a query of the reading side gives, in its order.
    QList<qint64> ids(const QString &sql, const QVariantList &values = {});
    // The error of the last failed statement of the reading side.
    KLError readError() const;

    // A file name of one component, neither "." nor "..": what a media
    // folder may hold.
    static bool isPlainFileName(const QString &name);

    // The columns of a table that both files have, in the destination's
    // order.
    static QStringList commonColumns(KLDatabase &source, KLDatabase &destination, const QString &table);

    // Copies the rows of the table that the condition takes (all without
    // one), in the source's row order, into the same table of the
    // destination. An integer column named in `translate` takes the
    // translation of its value; `stop` is asked every 4,096 rows. Gives the
    // number of rows written; an error names the table and the library's
    // message.
    //
    // With `highestId` set (a source that is outside input), a column named
    // in `translate` holds NULL or an integer from 0 to `highestId`, and
    // texts and blobs are at most `maxTextBytes` and `maxBlobBytes` long:
    // any other value refuses the copy (FileOpenFailed with a message key,
    // arguments the table and the column), before it is written.
    using Translate = std::function<qint64(qint64)>;
    struct Copy {
        QString table;
        QString where;
        QVariantList values;
        QHash<QString, Translate> translate;
        // Columns left to their default (an identifier SQLite gives).
        QStringList skip;
        qint64 highestId = 0;
        qint64 maxTextBytes = 0;
        qint64 maxBlobBytes = 0;
    };
    KLResult<qint64> copy(KLDatabase &destination, const Copy &what, const std::function<bool()> &stop = {});

private:
    std::shared_ptr<KLDatabase> m_source;
};
