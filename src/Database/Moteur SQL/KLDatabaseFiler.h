#pragma once

#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class KLDatabase;
class KLProgressMonitor;
class MyDocument;

// Operations on family databases: the package and its working copy, opening
// with the version check, creation, saving, signing. A group of class
// operations; never instantiated.
//
// The operations show no alert: they give what they made or a KLError whose
// code tells the caller (the document) which alert to show.
//
// A family file is a package folder "<name>.kmw" holding the database
// "<name>.kinloom" and the folder "Media". The database in the package is
// never edited in place: the program works on a working copy in the user's
// private temporary folder and copies it back on save, always through a
// complete, flushed copy that replaces the target in one rename.
class KLDatabaseFiler
{
public:
    KLDatabaseFiler() = delete;

    using Database = std::shared_ptr<KLDatabase>;

    // The schema version this program writes: the version the schema
    // scripts give.
    static constexpr int referenceDatabaseVersion = 23;
    // Files above this version are never opened.
    static constexpr int maximumDatabaseVersion = 100;
    // Mixed into every signature this program computes.
    static constexpr quint32 signatureConstant = 0x4B4C4D57u;

    // --- Package and working copy ---------------------------------------------
    // The path with links and "." or ".." resolved, so that two paths to one
    // file compare equal; the cleaned absolute path when it does not exist.
    static QString canonicalPath(const QString &path);
    // The working-copy path of a database: the private temporary folder and
    // the MD5 digest of the database's canonical path. Empty when there is no
    // private temporary folder.
    static QString FileToPrevDatabase(const QString &databasePath);
    // Copies the source over the destination through a complete temporary
    // copy, flushed to disk unless it is disposable. An empty (or unreadable)
    // source is refused (FileEmptyCopy) unless forced; a failed copy gives
    // FileCopyFailed. The destination is then unchanged.
    static KLResult<void> CPItemAtPath(const QString &source, const QString &destination, bool forceCopy,
        KLFileCopy::Durability durability = KLFileCopy::Durability::Durable);
    // Makes the working copy afresh (forced copy, not flushed to disk: it is
    // disposable) and gives its path.
    // FileOpenFailed when the database is not a regular file (a folder, a
    // device, a pipe) or there is no private folder; the copy's error when
    // it failed. An open document gives the working path it fixed when it
    // took the file.
    static KLResult<QString> CreatePrevFiler(
        const QString &databasePath, const QString &workingPath = QString());
    // Removes the temporary copies that interrupted copies left beside a
    // file ("." + its name + "." + six letters or digits); only regular
    // files of exactly that name. Gives the number removed. Called by the
    // owner of the file, while it holds the file's lock.
    static int removeLeftoverCopies(const QString &path);
    // Replaces a file at the path by an empty file; false when the path is a
    // folder or cannot be written.
    static bool CreateFiler(const QString &path);

    // --- Opening and creation --------------------------------------------------
    // Opens the working copy of the database at sourcePath, checks that it is
    // a family database of a version this program can read, upgrades an
    // older one. When it cannot be opened (FileOpenFailed with the reason's
    // message key, FileNewerVersion with the file's base name) the file in
    // the package is not touched.
    static KLResult<Database> OpenDBWithPath(
        const QString &workingPath, const QString &sourcePath, MyDocument *document);
    // A new family database from the schema scripts; null when it cannot be
    // made (the scripts missing included).
    static Database CreateDBWithPath(const QString &path);
    // The reference database in memory, built from the schema scripts.
    static Database CreateMemoryDB();
    // A new family file: the package folder (with its "Media" folder) and a
    // working copy made from the scripts, written into the package at once
    // so that the file can be reopened before its first save. Gives the connection on
    // the working copy, null on failure.
    static KLResult<Database> CreateNewFamilyFile(
        const QString &packagePath, const QString &workingPath = QString());
    // Keeps a copy of the database beside it before anything writes over it
    // during an upgrade ("<database>.v<version>.backup"); an existing backup
    // is kept as it is. Gives the backup's path, empty on failure.
    static QString backupBeforeUpgrade(const QString &databasePath, int version);

    // Set-up of every connection on a family database: "jsonquote"
    // registered, statement caching on, tracing off, busy retry limit 500,
    // the rollback journal, temporary storage in memory and a page cache of
    // up to 64 MiB.
    static void PrefsDatabase(const Database &db);
    // Set-up of the connection on a working copy: that of every connection,
    // and commits that do not wait for the disk ("PRAGMA synchronous =
    // OFF"). A crash of the system may then leave the working copy damaged,
    // but it is never read again: the next open makes it afresh from the
    // package, and saving writes the package's database through a copy
    // flushed to disk.
    static void PrefsWorkingCopy(const Database &db);

    // --- Schema scripts and schema repair ---------------------------------------
    // Carried out by KLDatabaseSchema, which finds the scripts at
    // ":/data/Schema/" ("initializeNewFile" in the folder of the application
    // language).
    static bool ExecuteSqlFile(
        const Database &db, const QString &name, const QString &openingMarker, const QString &closingMarker);
    static bool CreateTables(const Database &db);
    static bool CreateIndexes(const Database &db);
    static bool CreateTriggers(const Database &db);
    static bool InitializeNewFile(const Database &db);
    static QString UUIDString();
    // How the schema of a family database differs from the reference; no
    // result when they match.
    static std::optional<KLDatabaseSchema::Difference> CompareDataBaseSchema(const Database &db);
    // Rebuilds what differs and runs the upgrade steps in one transaction,
    // reporting to the waiting overlay when there is one; false leaves the
    // database as it was.
    static bool ReportDataBaseSchema(const Database &db, const KLDatabaseSchema::Difference &difference,
        MyDocument *document, KLProgressMonitor *overlay = nullptr);

    // --- Saving --------------------------------------------------------------------
    // Signs the working copy and copies it into the package; the package
    // folder takes the database's modification time. An error when nothing
    // was saved (the package database is then as it was).
    // An open document gives the working path it fixed when it took the file,
    // and its connection on the working copy. The copy is then signed through
    // that connection, whose lock is held until the copy is made; nothing is
    // saved while a transaction or a statement is under way on it. Without a
    // connection the copy is signed through one of its own, which cannot
    // sign while another connection writes.
    static KLResult<void> SaveFiler(const QString &packagePath, const QString &workingPath = QString(),
        const Database &connection = nullptr);
    // Signs the working copy of databasePath and copies it to the destination
    // database path; refused (FileReplacesOpenDatabase) when the destination
    // is one of the open documents' databases other than databasePath. An
    // empty working path means the working copy of databasePath. The
    // connection, when given, is the one on the working copy, as for SaveFiler.
    static KLResult<void> SaveFilerToPath(const QString &databasePath, const QString &destinationPath,
        const QString &workingPath, const QStringList &openDatabasePaths,
        const Database &connection = nullptr);
    // Signs, then closes the connection.
    static bool CloseFiler(const Database &db);
    // True when the working copy is larger than the database file.
    static bool DBfileSize(const QString &path);
    // True for a file of the PC edition: a regular file with "KINLOOM" and a
    // zero byte first. Never waits on a pipe or a device at the path.
    static bool IsKinloomPCFile(const QString &path);
    // Empties and restores the connection's page cache.
    static void clearSqlCache(const Database &db);

    // The checks an open makes of a family database before it reads it (its
    // program tables are tables, it has a settings row with a version), for
    // a file from elsewhere on a connection the caller opened: every
    // statement bounded in time, and stopped once stop, when given, gives
    // true. Gives the file's version; FileOpenFailed with the reason
    // otherwise. The file is only read.
    static KLResult<qint64> checkFamilyDatabase(
        const Database &db, const QString &path, const std::function<bool()> &stop = {});

    // --- Versions --------------------------------------------------------------------
    // Version of a family database (0 when unreadable), read in 64 bits so
    // that no stored number passes for another; with no database, the
    // reference version: that of a database built from the schema scripts,
    // whose 22 stands for 23 (referenceDatabaseVersion).
    static qint64 GetDatabaseVersion(const Database &db);
    // The version stored in a family database; none when it cannot be read:
    // no settings row, no version column, or a value that is no number. Such
    // a database is no family file.
    static std::optional<qint64> readDatabaseVersion(const Database &db);
    // How the version of a family database stands to this program's: -1
    // when it is newer, 1 when it is older (an open upgrades it), 0 when
    // they are the same.
    static int CheckVersion(const Database &db);
    // The program that signed a family database last (the settings row's
    // LastModifier); with no database, that of the reference database. Empty
    // when there is none.
    static QString GetVersion(const Database &db);
    // Records the version-23 pass ("23" in UserField); false when the write
    // failed (any other version has nothing to record).
    static bool _enregistreEtatMoulinette(const Database &db, qint64 version);

    // --- Signature -------------------------------------------------------------------
    // Signature of the database in its present state: MD5 of the row counts
    // of all tables, the schema version and the program's constant.
    static QString ComputeSignature(const Database &db);
    // Stores a fresh signature, the signing program's version and the time.
    static bool SignDatabaseWithBase(const Database &db);
    // The same through a connection of its own on a database file.
    static bool SignDatabaseWithPath(const QString &path);
    // True when the stored signature equals a fresh one.
    static bool CheckSignature(const Database &db);

    // The numbered upgrade steps, which work through the records and data
    // access of the layers above: installed by them (the document does when
    // it is made). Until they are, an older file is not opened. The steps
    // write their progress into the waiting overlay of the upgrade (never
    // null; silent off the GUI thread).
    using UpgradeSteps = std::function<bool(
        const Database &db, int oldVersion, MyDocument *document, KLProgressMonitor *overlay)>;
    static void setProgramUpgradeSteps(UpgradeSteps steps);
    // Runs in place of the upgrade steps while set: for tests of the open
    // of older files. An empty function restores the program's own steps.
    static void setUpgradeStepsHook(UpgradeSteps hook);

private:
    // The page cache of a connection on a family database, at most.
    static constexpr qint64 pageCacheKibibytes = 65536;
    // What an open needs to know of the file before it checks the version.
    // Checks, with every statement bounded in time, that the file is a
    // family database whose program tables are tables, and gives its
    // version; FileOpenFailed with the reason otherwise.
    static KLResult<qint64> _checkFamilyDatabase(
        const Database &db, const QString &workingPath, const std::function<bool()> &stop = {});
    // The names of the tables of the reference schema.
    static QStringList referenceTableNames();
    // The statements that made the tables of the reference schema, by name.
    static QHash<QString, QString> referenceTableStatements();
    // Compares the schema with the reference, repairs it when it differs and
    // runs the upgrade steps from the file's version to the program's, in one
    // transaction; then writes the upgraded copy back into the package after
    // a backup of the original. The waiting overlay is shown from before the
    // backup to after that copy, and hidden whatever the outcome. False
    // leaves the package untouched.
    static bool _upgradeDatabase(const Database &db, int oldVersion, const QString &workingPath,
        const QString &sourcePath, MyDocument *document);
    static bool _upgradeUnderOverlay(const Database &db, int oldVersion, const QString &workingPath,
        const QString &sourcePath, MyDocument *document, KLProgressMonitor &overlay);
    // The numbered upgrade steps, inside the upgrade's transaction.
    static bool _runUpgradeSteps(
        const Database &db, int oldVersion, MyDocument *document, KLProgressMonitor *overlay);

    // The services of the application the file operations use.
    static QString _temporaryFolder();
    static QString _runningVersion();
    static KLResult<void> signBeforeSaving(const QString &workingPath, const Database &connection);
};
