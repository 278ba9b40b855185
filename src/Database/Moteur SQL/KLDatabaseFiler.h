#pragma once

#include <QString>

#include <memory>

class KLDatabase;

// Operations on family databases: connection set-up, versions, signature.
// A group of class operations; never instantiated.
class KLDatabaseFiler
{
public:
    KLDatabaseFiler() = delete;

    using Database = std::shared_ptr<KLDatabase>;

    // The schema version this program writes.
    static constexpr int referenceDatabaseVersion = 23;
    // Files above this version are never opened.
    static constexpr int maximumDatabaseVersion = 100;
    // Mixed into every signature this program computes.
    static constexpr quint32 signatureConstant = 0x4B4C4D57u;

    // Set-up of every connection on a family database: "jsonquote"
    // registered, statement caching on, tracing off, busy retry limit 500.
    static void _PrefsDatabase(const Database &db);
    // Empties and restores the connection's page cache.
    static void clearSqlCache(const Database &db);
    // True for a file of the PC edition: "KINLOOM" and a zero byte first.
    static bool IsKinloomPCFile(const QString &path);

    // Version of a family database (0 when unreadable); with no database,
    // the version of this program.
    static int GetDatabaseVersion(const Database &db);
    // Records the version-23 pass ("23" in UserField).
    static void _enregistreEtatMoulinette(const Database &db, int version);

    // Signature of the database in its present state: MD5 of the row counts
    // of all tables, the schema version and the program's constant.
    static QString ComputeSignature(const Database &db);
    // True when the stored signature equals a fresh one.
    static bool CheckSignature(const Database &db);
};
