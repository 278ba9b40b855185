// The passes that recompute the derived columns of a whole family file and
// repair badly formed dates and stamps.
#include "Database/Requetes/KLRequeteMaintenance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserInputHold.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// A list of identifiers as one bound value, read with json_each.
QString jsonIdentifiers(const QList<qint64> &ids)
{
    QJsonArray array;
    for (const qint64 codeID : ids)
        array.append(QString::number(codeID));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The rows a statement of a stage works on: every row, or those of the list.
struct Selection {
    QString condition; // appended after WHERE
    QVariantList values;
    qint64 count = 0;
};

Selection selection(const std::shared_ptr<KLDatabase> &db, const QString &table,
    const std::optional<QList<qint64>> &ids, const QString &column = QStringLiteral("CodeID"))
{
    if (!ids) {
        return { QStringLiteral("1"), {},
            db->int64ForQuery(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).value_or(0) };
    }
    return { column + QStringLiteral(" IN (SELECT CAST(value AS INTEGER) FROM json_each(?))"),
        { jsonIdentifiers(*ids) }, ids->size() };
}

// The counts that the derived columns hold, as SQL over the row of the table
// being updated.
const QString mediaCount
    = QStringLiteral("(SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = %1.CodeID)");
// The children of a union: those of its two spouses (of its one parent for
// a single-parent union); a union without partner has those that name it as
// their parents' union.
const QString unionChildren
    = QStringLiteral("(CASE WHEN Unions.Epoux = 0 AND Unions.Epouse = 0 THEN (SELECT COUNT(*) FROM Individus "
                     "WHERE CodeUnionParents = Unions.CodeID) ELSE (SELECT COUNT(*) FROM Individus WHERE "
                     "CodePere = Unions.Epoux AND CodeMere = Unions.Epouse) END)");
const QString firstNote = QStringLiteral(
    "ifnull((SELECT CodeID FROM Notes WHERE CodeProprietaire = %1.CodeID ORDER BY CodeID LIMIT 1), 0)");

// Sets derived columns of the rows of a table that the condition selects,
// each from its expression over the row (written with the table's name).
// The values are computed once per row, and only the rows where one of them
// differs from what is stored are written: a file whose counts are right
// keeps its pages as they are.
QString derivedUpdate(
    const QString &table, const QList<std::pair<QString, QString>> &columns, const QString &condition)
{
    QStringList sets;
    QStringList values;
    QStringList differs;
    for (const auto &[column, expression] : columns) {
        sets << QStringLiteral("%1 = derived.%1").arg(column);
        values << QStringLiteral("%1 AS %2").arg(expression, column);
        differs << QStringLiteral("%1.%2 IS NOT derived.%2").arg(table, column);
    }
    // In the order of the rows, whose links the expressions read in the
    // same order: the pages they need come one after the other.
    return QStringLiteral(
        "UPDATE %1 SET %2 FROM (SELECT CodeID AS derivedID, %3 FROM %1 WHERE %4 ORDER BY CodeID) "
        "AS derived WHERE derived.derivedID = %1.CodeID AND (%5)")
        .arg(table, sets.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), condition,
            differs.join(QStringLiteral(" OR ")));
}

// Between stages: the label and a turn of the event loop, so that the
// waiting window stays drawn; the user's input is held, for the pass's
// transaction is open.
void report(KLProgressMonitor *progress, const QString &label, qint64 steps)
{
    if (!progress)
        return;
    progress->setLabel(label);
    progress->step(steps);
    KLUserInputHold::pumpEvents(50);
}

QString formatted(const char *key, qint64 current, qint64 total)
{
    return text(key).arg(current).arg(total);
}

} // namespace

KLResult<void> KLRequeteMaintenance::nettoyageChampsCalcules(KLProgressMonitor *progress,
    const std::optional<QList<qint64>> &individus, const std::optional<QList<qint64>> &evenements,
    const std::optional<QList<qint64>> &unions, const std::function<void(qint64)> &callBackDest)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    auto run = [&](const QString &sql, const QVariantList &values) { return db->executeUpdate(sql, values); };

    // Individuals.
    const qint64 totalIndividus
        = db->int64ForQuery(QStringLiteral("SELECT COUNT(*) FROM Individus")).value_or(0);
    const Selection persons = selection(db, QStringLiteral("Individus"), individus);
    if (progress)
        progress->begin(formatted("KLLOC_KINLOOM_FICHIER_MAJ_INDIVIDUS", 0, totalIndividus), 3);
    // The persons whose children are counted: those of the list and their
    // parents (every person without a list).
    const QString parents = individus
        ? QStringLiteral("(%1 OR CodeID IN (SELECT CodePere FROM Individus WHERE %1) "
                         "OR CodeID IN (SELECT CodeMere FROM Individus WHERE %1))")
              .arg(persons.condition)
        : QStringLiteral("1");
    QVariantList parentValues;
    for (int i = 0; i < (individus ? 3 : 0); ++i)
        parentValues += persons.values;
    const QString individusTable = QStringLiteral("Individus");
    if (!run(derivedUpdate(individusTable,
                 { { QStringLiteral("NombreEnfants"),
                     QStringLiteral("(SELECT COUNT(*) FROM Individus c WHERE c.CodePere = Individus.CodeID "
                                    "OR c.CodeMere = Individus.CodeID)") } },
                 parents),
            parentValues)
        || !run(derivedUpdate(individusTable,
                    { { QStringLiteral("NombreUnions"),
                          QStringLiteral("(SELECT COUNT(*) FROM Unions WHERE (Epoux = Individus.CodeID AND "
                                         "Epouse > 0) OR (Epouse = Individus.CodeID AND Epoux > 0))") },
                        { QStringLiteral("NombreMedias"), mediaCount.arg(individusTable) },
                        { QStringLiteral("CodeNote"), firstNote.arg(individusTable) } },
                    persons.condition),
            persons.values))
        return writeFailed(db, QStringLiteral("counters of individuals"));
    // The children of every union without a list of persons, else of the
    // parents' unions of the listed persons.
    const QString unionsTable = QStringLiteral("Unions");
    const QString unionsOfChildren = individus
        ? QStringLiteral("CodeID IN (SELECT CodeUnionParents FROM Individus WHERE %1)").arg(persons.condition)
        : QStringLiteral("1");
    if (!run(derivedUpdate(
                 unionsTable, { { QStringLiteral("NombreEnfants"), unionChildren } }, unionsOfChildren),
            individus ? persons.values : QVariantList()))
        return writeFailed(db, QStringLiteral("children of unions"));
    report(progress, formatted("KLLOC_KINLOOM_FICHIER_MAJ_INDIVIDUS", persons.count, totalIndividus), 1);
    if (callBackDest)
        callBackDest(persons.count);

    // Events.
    const Selection events = selection(db, QStringLiteral("Evenements"), evenements);
    const QString evenementsTable = QStringLiteral("Evenements");
    if (!run(derivedUpdate(evenementsTable,
                 { { QStringLiteral("NombreMedias"), mediaCount.arg(evenementsTable) },
                     { QStringLiteral("NombreTemoins"),
                         QStringLiteral("(SELECT COUNT(*) FROM LiensIndividus WHERE XrefOrigine = "
                                        "Evenements.CodeID AND TypeLienIndividu > 100)") },
                     { QStringLiteral("NombreSources"),
                         QStringLiteral("(SELECT COUNT(*) FROM LiensSources WHERE XrefProprietaire = "
                                        "Evenements.CodeID)") },
                     { QStringLiteral("CodeNote"), firstNote.arg(evenementsTable) } },
                 events.condition),
            events.values))
        return writeFailed(db, QStringLiteral("counters of events"));
    report(progress, formatted("KLLOC_KINLOOM_FICHIER_MAJ_EVENEMENTS", events.count, events.count), 1);
    if (callBackDest)
        callBackDest(events.count);

    // Unions.
    const Selection couples = selection(db, QStringLiteral("Unions"), unions);
    if (!run(derivedUpdate(unionsTable,
                 { { QStringLiteral("NombreMedias"), mediaCount.arg(unionsTable) },
                     { QStringLiteral("CodeNote"), firstNote.arg(unionsTable) } },
                 couples.condition),
            couples.values)
        || (unions
            && !run(derivedUpdate(unionsTable, { { QStringLiteral("NombreEnfants"), unionChildren } },
                        couples.condition),
                couples.values)))
        return writeFailed(db, QStringLiteral("counters of unions"));
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    report(progress, formatted("KLLOC_KINLOOM_FICHIER_MAJ_UNIONS", couples.count, couples.count), 1);
    if (progress)
        progress->end();
    if (callBackDest)
        callBackDest(couples.count);
    return {};
}

namespace
{

// Whether the date text of a main event was typed rather than written as a
// GEDCOM phrase: numbers only ("12 03 1850", "03 1850"), or a text that
// does not begin with a digit ("ABT 1850"). A year alone and a month
// written as a word ("12 MAR 1850") are left alone.
bool typedDate(const QString &date)
{
    if (date.isEmpty())
        return false;
    if (!date.at(0).isDigit())
        return true;
    const QStringList parts = date.split(QLatin1Char(' '));
    if (parts.size() == 2)
        return true;
    return parts.size() > 2 && !parts.at(1).isEmpty() && parts.at(1).at(0).isDigit();
}

} // namespace

KLResult<void> KLRequeteMaintenance::corrigeDatesEvenements(KLProgressMonitor *progress)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    struct Row {
        qint64 codeID;
        QString date;
    };
    std::vector<Row> rows;
    if (auto rs
        = db->executeQuery(QStringLiteral("SELECT CodeID, DateGed FROM Evenements WHERE DateGed != '' "
                                          "AND EventType IN (4, 6, 8, 12, 59, 61, 68, 69)"))) {
        while (rs->next())
            rows.push_back({ rs->longLongIntForColumnIndex(0), rs->stringForColumnIndex(1) });
    }
    if (db->hadError())
        return writeFailed(db, QStringLiteral("main events"));
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    if (progress)
        progress->begin(text("KLLOC_KINLOOM_FICHIER_MAJ"), static_cast<qint64>(rows.size()));
    qint64 i = 1;
    for (const Row &row : rows) {
        // A comment in parentheses takes no part in the date and is kept
        // after the rewritten phrase.
        const qsizetype parenthesis = row.date.indexOf(QLatin1Char('('));
        const QString date = parenthesis < 0 ? row.date : row.date.left(parenthesis);
        const QString comment = parenthesis < 0 ? QString() : row.date.mid(parenthesis);
        if (!typedDate(date))
            continue;
        const QString gedcom = KLDate::dateTextGedcomFromSaisie(date.trimmed());
        if (!gedcom.isEmpty() && gedcom != date) {
            const QString stored = comment.isEmpty() ? gedcom : gedcom + QLatin1Char(' ') + comment;
            if (stored != row.date
                && !executeSQL(QStringLiteral("UPDATE Evenements SET DateGed = ? WHERE CodeID = ?"),
                    { stored, QVariant::fromValue(row.codeID) }))
                return writeFailed(db, QStringLiteral("date of an event"));
        }
        if (++i % 250 == 0 && progress) {
            progress->setLabel(text("KLLOC_KINLOOM_FICHIER_MAJ_DATE_EVENT").arg(i));
            progress->step(250);
            KLUserInputHold::pumpEvents(50);
        }
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    if (progress) {
        progress->setLabel(text("KLLOC_KINLOOM_FICHIER_MAJ"));
        progress->end();
    }
    return {};
}

KLResult<void> KLRequeteMaintenance::corrigeDatesModificationIndividu(KLProgressMonitor *progress)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    if (progress)
        progress->begin(text("KLLOC_KINLOOM_FICHIER_MAJ_DATE_MODIF").arg(0));
    // The latest of the stamps of the person's row, its events, its unions
    // and their events, as texts; ifnull keeps max() from giving NULL when
    // one of them has none.
    const bool ok = db->executeUpdate(
        QStringLiteral("UPDATE Individus SET DateModification = max(DateModification, "
                       "ifnull((SELECT max(DateModification) FROM Evenements WHERE CodeProprietaire = "
                       "Individus.CodeID), ''), "
                       "ifnull((SELECT max(DateModification) FROM Unions WHERE Epoux = Individus.CodeID "
                       "OR Epouse = Individus.CodeID), ''), "
                       "ifnull((SELECT max(e.DateModification) FROM Evenements e JOIN Unions u ON "
                       "e.CodeProprietaire = u.CodeID "
                       "WHERE u.Epoux = Individus.CodeID OR u.Epouse = Individus.CodeID), ''))"));
    if (!ok || !tx.commit())
        return writeFailed(db, QStringLiteral("modification stamps"));
    if (progress) {
        progress->setLabel(text("KLLOC_KINLOOM_FICHIER_MAJ"));
        progress->end();
    }
    return {};
}
