#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class KLDatabase;

// The schema of a family database: running the schema scripts shipped with
// the program (":/data/Schema/"), reading a database's schema, comparing it
// with the reference the scripts build, and rebuilding the tables that
// differ while keeping their rows. A group of class operations, the one
// place that runs the schema scripts; KLDatabaseFiler reaches it under the
// names of its own family-file operations.
class KLDatabaseSchema
{
public:
    KLDatabaseSchema() = delete;

    using Database = std::shared_ptr<KLDatabase>;

    // One object of a schema read from the catalogue: a table with its column
    // names in declared order, or an index or trigger with its CREATE text.
    struct Entry {
        QString name;
        QStringList columns;
        QString sql;
    };
    // The objects of one kind, in the catalogue's order.
    using Description = QList<Entry>;

    // What differs between a family database and the reference schema.
    struct Difference {
        // Tables to rebuild, in the reference's order, with the reference
        // columns that the family table also has (reference order).
        QList<std::pair<QString, QStringList>> tablesToRebuild;
        // Reference columns the family table lacks, by table.
        QMap<QString, QStringList> missingColumns;
        // Reference tables the family database lacks, in order of discovery.
        QStringList missingTables;
        // CREATE TABLE text of every reference table.
        QMap<QString, QString> referenceTables;
        // Reference indexes and triggers the family database lacks: name, text.
        QList<std::pair<QString, QString>> missingIndexes;
        QList<std::pair<QString, QString>> missingTriggers;
        // Every reference index and trigger, to restore those that go with a
        // rebuilt table.
        QList<std::pair<QString, QString>> referenceIndexes;
        QList<std::pair<QString, QString>> referenceTriggers;
    };

    // Runs a resource script split on ";" outside the two markers (the text
    // between them belongs to one statement). Every piece is run, a failing
    // one skipped. True when the script was found and every statement ran.
    static bool ExecuteSqlFile(
        const Database &db, const QString &name, const QString &openingMarker, const QString &closingMarker);
    static bool CreateTables(const Database &db);
    static bool CreateIndexes(const Database &db);
    static bool CreateTriggers(const Database &db);
    // The initial rows of the application language, then the file's identity
    // (a new GUID), the creating program and the creation stamp.
    static bool InitializeNewFile(const Database &db);
    // A new UUID: 36 characters, upper-case hexadecimal, 8-4-4-4-12.
    static QString UUIDString();
    // Drops every trigger of the database.
    static void DropTriggers(const Database &db);

    // The tables ("table", with "column": their columns), indexes or
    // triggers ("index", "trigger", or "table" with "sql": their CREATE
    // texts) of a database. SQLite's own tables and the storage tables of
    // full-text tables are left out. No result when the catalogue cannot be
    // read.
    static std::optional<Description> GetCurrentDatabaseSchema(
        const Database &db, const QString &type, const QString &field);

    // Compares a family database with the reference schema; no result when
    // they match.
    static std::optional<Difference> CompareDataBaseSchema(const Database &db);

    // Rebuilds the differing tables (renamed aside, created anew, rows copied
    // with their row ids, the old copy dropped), creates the missing tables
    // and the reference indexes and triggers that are missing, then runs the
    // upgrade steps on the repaired schema. Columns that only the family
    // table has are kept after the reference columns. One transaction: any
    // failure rolls the whole rebuild back and gives false.
    static bool ReportDataBaseSchema(
        const Database &db, const Difference &difference, const std::function<bool()> &upgradeSteps);

    // The identifier between double quotes, inner double quotes doubled.
    static QString quotedIdentifier(const QString &name);

    // Path of a schema script: ":/data/Schema/<name>.txt", or
    // ":/data/Schema/<language>/<name>.txt" for the initial rows. Tests point
    // at scripts of their own with the search path "kinloomscripts", whose
    // folders then replace ":/data/Schema".
    static QString scriptPath(const QString &name, const QString &language = QString());
};
