/*
 * Merges another family file into the open document. beginConnection() opens a private copy of the
 * source database and checks it against the target's tables; importKinloom(), called directly or
 * on a worker by startImport(), then works through six passes inside one transaction. merge()
 * finds the entries the target already holds and notes them in m_merged. The later passes rely on
 * that map, on temp tables made along the way and on m_offset, so their order matters. A failure
 * or a cancel before the commit leaves the database changes uncommitted and removes the media
 * folders the run made.
 */
#include "Imports-Exports/Imports/Kinloom/KLImportKinloom.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRequete.h"
#include "Dates/KLDate.h"
#include "Imports-Exports/Exports/Kinloom/KLKinloomFullText.h"
#include "Imports-Exports/Exports/Kinloom/KLKinloomRows.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sqlite3.h>

namespace
{

// A NULL column reads as an empty string, because fromUtf8() turns a null pointer into a null
// QString. NULL and '' are thus the same to the callers, for instance in the keys of merge().
QString columnText(sqlite3_stmt *s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)));
}

// Lower case for A to Z only, as LIKE compares.
QString foldAscii(const QString &text)
{
    // "PARIS" becomes "paris", while "ÉVRY" becomes "Évry": letters outside A to Z keep their
    // case.
    QString out = text;
    for (QChar &c : out) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return out;
}

// Leaves the message key empty, which makes the import window show the detail, usually the
// database's own message, instead of a localized text.
KLError writeFailed(const QString &detail)
{
    return klError(KLErrorCode::RecordWriteFailed, {}, detail);
}

} // namespace

KLImportKinloomOptions KLImportKinloomOptions::fromUserDefaults()
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    KLImportKinloomOptions o;
    o.images = defaults.boolForKey(QStringLiteral("KLImpGedImportImages"));
    o.sources = defaults.boolForKey(QStringLiteral("KLImpGedImportSources"));
    o.sharedSource = defaults.boolForKey(QStringLiteral("KLImpKinSharedSource"));
    o.sharedSourceName = defaults.stringForKey(QStringLiteral("KLImpKinSharedSourceName"));
    return o;
}

KLImportKinloom::KLImportKinloom(
    MyDocument *target, const QString &sourcePackage, KLProgressMonitor *progress)
    : m_target(target)
    , m_targetPackage(target ? target->packagePath() : QString())
    , m_sourcePackage(sourcePackage)
    , m_progress(progress)
{
}

KLImportKinloom::~KLImportKinloom()
{
    // The flag makes run() give up at its next check. The wait must come before the source is
    // closed, since the worker reads from that connection until it returns.
    if (m_worker && m_worker->isRunning())
        m_cancelled = true;
    waitForImport();
    if (m_source)
        m_source->close();
}

KLResult<void> KLImportKinloom::beginConnection()
{
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(m_sourcePackage);
    const QString name = QFileInfo(database).fileName();
    // The temporary folder lives as long as this object and takes the copied database with it when
    // it goes.
    m_private = std::make_unique<QTemporaryDir>();
    if (!m_private->isValid())
        return klError(KLErrorCode::FileOpenFailed, QStringLiteral("KLOC_KINLOOM_FICHIER_OPEN_FAIL"));
    // The copy is ours: the opener's checks, an upgrade and its backup all
    // happen there, never in the source's package.
    const QString copy = m_private->filePath(name);
    auto made = KLDatabaseFiler::CreatePrevFiler(database, copy);
    if (!made)
        return made.error();
    auto opened = KLDatabaseFiler::OpenDBWithPath(copy, copy, nullptr);
    if (!opened)
        return opened.error();
    m_source = opened.takeValue();
    // quick_check gives one row saying "ok" for a sound database, otherwise a description of the
    // problem. If the statement yields no row, the verdict stays empty and the file counts as
    // damaged too.
    QString verdict;
    m_source->executeForEachRow(QStringLiteral("PRAGMA quick_check(1)"), {}, [&verdict](sqlite3_stmt *s) {
        verdict = columnText(s, 0);
        return false;
    });
    if (verdict != QLatin1String("ok")) {
        m_source->close();
        // Without a source connection a later run() stops at its first test instead of reading a
        // file that failed the check.
        m_source.reset();
        return klError(KLErrorCode::FileDamaged, {}, {}, { QFileInfo(m_sourcePackage).completeBaseName() });
    }
    std::shared_ptr<KLDatabase> target = m_target ? m_target->connection() : nullptr;
    if (!target)
        return klError(KLErrorCode::RecordNoDocument);
    // The comparison needs both databases open, so it comes last.
    if (auto checked = checkSource(*target); !checked) {
        m_source->close();
        m_source.reset();
        return checked.error();
    }
    return {};
}

// Builds the error for a source the import will not take. The code is the general FileOpenFailed;
// it is the message key that marks a refusal, and the window's Maker looks at its prefix. The
// source's file name goes in front of the arguments, so { "Noms" } reaches the message as file
// name, then "Noms".
KLError KLImportKinloom::refused(
    const QString &messageKey, const QStringList &arguments, const QString &detail) const
{
    return klError(KLErrorCode::FileOpenFailed, messageKey, detail,
        QStringList { QFileInfo(m_sourcePackage).fileName() } + arguments);
}

// Compares the source with the target table by table, before anything is written. Tables that the
// source alone has are not looked at, and tables or columns it lacks are accepted; what it shares
// with the target must have the same shape.
KLResult<void> KLImportKinloom::checkSource(KLDatabase &target)
{
    // No value the source gives, stored or computed, grows beyond what the
    // program writes.
    sqlite3_limit(m_source->sqliteHandle(), SQLITE_LIMIT_LENGTH, int(kMaxBlobBytes));
    const QString schema = QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_STRUCTURE");
    struct Column {
        QString type;
        int pk = 0;
        int hidden = 0;
    };
    // Reads the columns of a table keyed by lower-case name, as SQLite does not tell names apart
    // by case. table_xinfo is used rather than table_info because it also lists hidden and
    // generated columns. A table that does not exist gives an empty map.
    const auto columnsOf = [](KLDatabase &db, const QString &table, bool *ok) {
        QHash<QString, Column> columns;
        *ok = db.executeForEachRow(
            QStringLiteral("SELECT name, type, pk, hidden FROM pragma_table_xinfo(?)"), { table },
            [&columns](sqlite3_stmt *s) {
                columns.insert(columnText(s, 0).toLower(),
                    { columnText(s, 1).trimmed().toUpper(), sqlite3_column_int(s, 2), sqlite3_column_int(s, 3) });
                return true;
            });
        return columns;
    };
    // Gives the module of a virtual table and an empty string for an ordinary one. "CREATE VIRTUAL
    // TABLE t USING fts4(a, b)" gives "fts4": the 7 skips " USING ", and the name ends at the
    // parenthesis.
    const auto moduleOf = [](const QString &sql) {
        const qsizetype using_ = sql.indexOf(QLatin1String(" USING "), 0, Qt::CaseInsensitive);
        return using_ < 0 ? QString() : sql.mid(using_ + 7).section(QLatin1Char('('), 0, 0).trimmed().toLower();
    };
    // The list comes from the target, so its own schema sets what is expected. The underscore is
    // escaped in the pattern because LIKE would otherwise take it for any character.
    QList<std::pair<QString, QString>> tables;
    if (!target.executeForEachRow(
            QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                           "'sqlite\\_%' ESCAPE '\\' ORDER BY name"),
            {}, [&tables](sqlite3_stmt *s) {
                tables << std::pair { columnText(s, 0), columnText(s, 1) };
                return true;
            }))
        return klError(KLErrorCode::FileOpenFailed, {}, target.lastErrorMessage());
    for (const auto &[table, sql] : std::as_const(tables)) {
        QString type;
        QString sourceSql;
        if (!m_source->executeForEachRow(
                QStringLiteral("SELECT type, sql FROM main.sqlite_master WHERE name = ? COLLATE NOCASE"),
                { table }, [&](sqlite3_stmt *s) {
                    type = columnText(s, 0);
                    sourceSql = columnText(s, 1);
                    return false;
                }))
            return klError(KLErrorCode::FileOpenFailed, {}, m_source->lastErrorMessage());
        // The source does not have this table; copyRows() checks for presence again and passes
        // over it.
        if (type.isEmpty())
            continue;
        // A view, an index or a virtual table of another module in place of
        // one of our tables.
        if (type != QLatin1String("table") || moduleOf(sql) != moduleOf(sourceSql))
            return refused(schema, { table }, type + QLatin1Char(' ') + table);
        bool ok = false;
        const QHash<QString, Column> ours = columnsOf(target, table, &ok);
        if (!ok)
            return klError(KLErrorCode::FileOpenFailed, {}, target.lastErrorMessage());
        const QHash<QString, Column> theirs = columnsOf(*m_source, table, &ok);
        if (!ok)
            return refused(schema, { table }, m_source->lastErrorMessage());
        // The loop walks the source's columns. One that the target knows must agree in type,
        // primary key position and hidden state; one that it does not know must be an ordinary
        // column. If CodeID is INTEGER here and TEXT there, the file is refused with the detail
        // "Noms.codeid".
        for (auto it = theirs.cbegin(); it != theirs.cend(); ++it) {
            const auto mine = ours.constFind(it.key());
            // Generated columns (hidden 2 and 3) are computed as they are
            // read, from anything the source declares. NOT NULL is not
            // compared: older files have none, and the target's own
            // constraints hold for what is written.
            const bool same = mine == ours.cend()
                ? it->hidden == 0
                : mine->type == it->type && mine->pk == it->pk && mine->hidden == it->hidden;
            if (!same)
                return refused(schema, { table }, table + QLatin1Char('.') + it.key());
        }
        // Identifiers from 1 to 2^53, so that their translation stays an
        // identifier above the target's.
        if (ours.contains(QStringLiteral("codeid")) && theirs.contains(QStringLiteral("codeid"))) {
            // The inner LIMIT 1 stops at the first bad identifier, so the count is 0 or 1 and a
            // large table is not counted in full. The typeof test also catches NULL, text and
            // fractions such as 2.5. A table name cannot be bound as a value, hence its place in
            // the text; it comes from the target's schema.
            const auto outside = m_source->int64ForQuery(
                QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM main.\"%1\" WHERE typeof(CodeID) != "
                               "'integer' OR CodeID < 1 OR CodeID > ? LIMIT 1)")
                    .arg(table),
                { kHighestId });
            if (!outside)
                return refused(schema, { table }, m_source->lastErrorMessage());
            if (*outside > 0)
                return refused(QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_IDENTIFIANT"), { table }, table);
        }
    }
    return {};
}

// Starts the import on a worker thread. done is called on that thread, before it has finished, so
// a caller has to move to its own thread and call waitForImport() before relying on the thread
// being over.
void KLImportKinloom::startImport(std::function<void(const KLResult<KLImportKinloomReport> &)> done)
{
    // The worker is kept after it ends, so an engine starts one import in its life and later calls
    // do nothing.
    if (m_worker)
        return;
    m_worker.reset(QThread::create([this, done = std::move(done)] {
        const auto result = importKinloom();
        if (done)
            done(result);
    }));
    m_worker->start(QThread::HighPriority);
}

// Returns true at once if no worker was ever started, and false if the time ran out with the
// worker still busy. ULONG_MAX means to wait without a limit.
bool KLImportKinloom::waitForImport(unsigned long milliseconds)
{
    if (!m_worker)
        return true;
    return milliseconds == ULONG_MAX ? m_worker->wait()
                                     : m_worker->wait(QDeadlineTimer(qint64(milliseconds)));
}

void KLImportKinloom::cancelImportKinloom()
{
    // exchange() gives back the earlier value, so a second cancel returns here and the monitor is
    // told once. The flag is atomic because the worker reads it while another thread sets it.
    if (m_cancelled.exchange(true))
        return;
    if (m_progress)
        m_progress->cancel();
}

bool KLImportKinloom::isCancelled() const
{
    // A cancel can come from this engine or from the monitor itself; either one stops the run.
    return m_cancelled.load() || (m_progress && m_progress->isCancelled());
}

KLResult<KLImportKinloomReport> KLImportKinloom::importKinloom()
{
    if (m_progress)
        m_progress->begin(QString(), passCount);
    // run() keeps its transaction in a local, so by the time it returns the transaction is closed,
    // and the media folders are removed after that.
    auto result = run();
    if (!result)
        removeCopiedMedia();
    if (m_progress)
        m_progress->end();
    return result;
}

void KLImportKinloom::removeCopiedMedia()
{
    // The list holds folders that this run created. A folder that was already there is not in it
    // and stays.
    for (const QString &folder : std::as_const(m_copiedFolders))
        QDir(folder).removeRecursively();
    m_copiedFolders.clear();
}

// Finds the entries of one table that the target already holds, comparing the columns in keys. A
// match goes into m_merged as source identifier to target identifier; the rest go into a temp
// table on the source connection, named after the table with "New" added, which copyRows() and
// copyMediaFiles() select from. With folded set, "PARIS" and "Paris" are the same entry.
bool KLImportKinloom::merge(
    KLKinloomRows &rows, KLDatabase &target, const QString &table, const QStringList &keys, bool folded)
{
    const QString list = keys.join(QStringLiteral(", "));
    // Column 0 is the identifier, so the key starts at column 1. The separator after each part
    // keeps ("ab", "c") apart from ("a", "bc"). Numbers are compared as their text.
    const auto keyOf = [&keys, folded](sqlite3_stmt *s) {
        QString key;
        for (int i = 1; i <= int(keys.size()); ++i)
            key += columnText(s, i) + QChar(0x1F);
        return folded ? foldAscii(key) : key;
    };
    // The target's entries, read once; of equal ones the first by
    // identifier, which the lookups give, is read last and stays.
    QHash<QString, qint64> existing;
    if (!target.executeForEachRow(
            QStringLiteral("SELECT CodeID, %1 FROM %2 ORDER BY CodeID DESC").arg(list, table), {},
            [&](sqlite3_stmt *s) {
                // insert() replaces an earlier value. If "Paris" has the identifiers 9 and 4, the
                // descending order reads 9 first and then 4, and 4 is kept.
                existing.insert(keyOf(s), sqlite3_column_int64(s, 0));
                return true;
            })) {
        return false;
    }
    const QString select = QStringLiteral("SELECT CodeID, %1 FROM %2 ORDER BY CodeID").arg(list, table);
    // Two equal source entries that the target lacks both land here and are both copied; the
    // source is not merged with itself.
    QList<qint64> fresh;
    if (!rows.source()->executeForEachRow(select, {}, [&](sqlite3_stmt *s) {
            const qint64 id = sqlite3_column_int64(s, 0);
            const auto found = existing.constFind(keyOf(s));
            if (found != existing.cend())
                m_merged.insert(id, *found);
            else
                fresh << id;
            return true;
        })) {
        return false;
    }
    return rows.makeIdTable(table + QStringLiteral("New"))
        && rows.insertIds(table + QStringLiteral("New"), fresh);
}

KLResult<KLImportKinloomReport> KLImportKinloom::run()
{
    if (!m_target || !m_source)
        return klError(KLErrorCode::RecordNoDocument);
    std::shared_ptr<KLDatabase> target = m_target->connection();
    if (!target)
        return klError(KLErrorCode::RecordNoDocument);
    KLKinloomRows rows(m_source);
    // Both are cleared because importKinloom() can be called directly and more than once, and
    // leftovers would send references to the wrong records.
    m_merged.clear();
    m_copiedFolders.clear();
    const auto cancelled
        = [] { return KLResult<KLImportKinloomReport>(klError(KLErrorCode::ImportCancelled)); };
    // Ends a pass: moves the progress on by one step, then tells whether to go on. It is called
    // after passes 1 to 5; the last step is made after the commit.
    const auto passDone = [this] {
        if (m_progress)
            m_progress->step();
        return !isCancelled();
    };

    // Opened before the first read of the target, so that the offset is worked out and the rows
    // are written inside one transaction. The returns ahead of tx.commit() leave it uncommitted.
    KLTransaction tx(target);
    if (!tx.isActive())
        return writeFailed(target->lastErrorMessage());
    // The offset lies above every identifier of the target, and the counter
    // above every translated identifier.
    const qint64 targetNext
        = std::max(target->int64ForQuery(QStringLiteral("SELECT NextID FROM Preferences")).value_or(1),
            KLRequete::maxCodeIDToutesTables(*target) + 1);
    // The larger of the stored counter and the highest identifier plus one is used, so a counter
    // that lags behind its own tables does no harm. With NextID 90 and a highest identifier of
    // 100, the offset is 101.
    m_offset = targetNext;
    const qint64 sourceHighest = KLRequete::maxCodeIDToutesTables(*m_source);
    // A negative result means that the identifiers could not be read.
    if (sourceHighest < 0)
        return klError(KLErrorCode::FileOpenFailed, {}, m_source->lastErrorMessage());
    // The translated range and the counter above it stay identifiers.
    if (m_offset < 1 || m_offset > kHighestId || sourceHighest > kHighestId)
        return refused(QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_IDENTIFIANT"), { QStringLiteral("Preferences") },
            QStringLiteral("offset %1, highest %2").arg(m_offset).arg(sourceHighest));
    // With an offset of 101 and a source whose highest identifier is 50, the counter starts at
    // 152. Both terms are at most 2^53 here, so the sum is far from overflowing 64 bits. New rows
    // that have no counterpart among the source's records take their identifiers from this
    // counter.
    qint64 counter = m_offset + sourceHighest + 1;
    if (!target->executeUpdate(QStringLiteral("UPDATE Preferences SET NextID = ?"), { counter })
        || target->changes() < 1)
        return writeFailed(target->lastErrorMessage());
    // Has to be read before copyRows() adds persons; pass 5 uses it to decide about the numbering
    // root.
    const bool targetHadPersons
        = target->int64ForQuery(QStringLiteral("SELECT count(*) FROM Individus")).value_or(0) > 0;

    // Pass 1: the entries the target already holds.
    const bool merged = merge(rows, *target, QStringLiteral("Noms"), { QStringLiteral("NomTri") }, false)
        && merge(rows, *target, QStringLiteral("Prenoms"), { QStringLiteral("Prenom") }, true)
        && merge(rows, *target, QStringLiteral("Professions"), { QStringLiteral("NomProfessionUCD") }, false)
        && merge(rows, *target, QStringLiteral("Lieux"),
            { QStringLiteral("Ville"), QStringLiteral("CodeLieu"), QStringLiteral("Departement"),
                QStringLiteral("Region"), QStringLiteral("Pays") },
            true)
        && merge(rows, *target, QStringLiteral("Sources"),
            { QStringLiteral("TypeSource"), QStringLiteral("NatureActe"), QStringLiteral("Certitude"),
                QStringLiteral("SourcePrivee"), QStringLiteral("Titre"), QStringLiteral("Document"),
                QStringLiteral("Cote"), QStringLiteral("Archivage"), QStringLiteral("Numero"),
                QStringLiteral("Auteur"), QStringLiteral("Email"), QStringLiteral("Url"),
                QStringLiteral("DateGED"), QStringLiteral("Repository") },
            false)
        && merge(rows, *target, QStringLiteral("Adresses"),
            { QStringLiteral("NomsIndividus"), QStringLiteral("Adresse1"), QStringLiteral("Adresse2"),
                QStringLiteral("CodePostal"), QStringLiteral("Ville"), QStringLiteral("Departement"),
                QStringLiteral("Pays"), QStringLiteral("Adresse2Activee"), QStringLiteral("Tel"),
                QStringLiteral("TelPro"), QStringLiteral("TelPortable"), QStringLiteral("Fax"),
                QStringLiteral("Email"), QStringLiteral("Email2"), QStringLiteral("PageWeb"),
                QStringLiteral("Private") },
            false)
        && merge(rows, *target, QStringLiteral("Medias"), { QStringLiteral("FilePath") }, false);
    if (!merged)
        return klError(KLErrorCode::FileOpenFailed, {}, m_source->lastErrorMessage());
    if (!passDone())
        return cancelled();

    // Pass 2: the records.
    if (const auto copied = copyRows(rows, *target); !copied)
        return copied.error();
    if (!passDone())
        return cancelled();

    // Pass 3: the notes of reused entries, joined to the target's.
    if (const auto joined = joinNotes(rows, *target); !joined)
        return joined.error();
    if (!passDone())
        return cancelled();

    // Pass 4: favourites after the target's, the shared source, the
    // fields in use.
    QVariantMap stamps;
    // One pair of stamps serves the shared source and its links, so they carry the same dates.
    KLRequete::_datesCreationModificationForDictionary(stamps, QString());
    const QVariant created = stamps.value(QStringLiteral("DateCreation"));
    const QVariant modified = stamps.value(QStringLiteral("DateModification"));
    QList<std::pair<qint64, QString>> favoris;
    bool favorisOk = true;
    m_source->executeForEachRow(QStringLiteral("SELECT XrefIndividu, Titre FROM Favoris ORDER BY rowid"), {},
        [&favoris, &favorisOk](sqlite3_stmt *s) {
            // A person, or a negative code that stays as it is.
            const qint64 individu = sqlite3_column_int64(s, 0);
            // The first bad row ends the reading, and the file is refused below. A code must be an
            // integer no higher than kHighestId; there is no lower bound, because negative codes
            // are allowed.
            favorisOk = sqlite3_column_type(s, 0) == SQLITE_INTEGER && individu <= kHighestId
                && sqlite3_column_bytes(s, 1) <= kMaxTextBytes;
            if (favorisOk)
                favoris << std::pair { individu, columnText(s, 1) };
            return favorisOk;
        });
    if (!favorisOk)
        return refused(QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_LIEN"),
            { QStringLiteral("Favoris"), QStringLiteral("XrefIndividu") }, QStringLiteral("Favoris"));
    // The favourites are inserted in the source's order with rising identifiers above those of the
    // target.
    for (const auto &[individu, titre] : std::as_const(favoris)) {
        if (!target->executeUpdate(
                QStringLiteral("INSERT INTO Favoris (CodeID, XrefIndividu, Titre) VALUES (?, ?, ?)"),
                { counter++, translated(individu), titre }))
            return writeFailed(target->lastErrorMessage());
    }
    // Adds one new source and links each imported event to it. This does not depend on the sources
    // option: the file's own sources can stay behind while the shared one is still made. With the
    // counter at 152 it takes 152, and the links follow from 153.
    if (m_options.sharedSource) {
        const qint64 shared = counter++;
        if (!target->executeUpdate(
                QStringLiteral(
                    "INSERT INTO Sources (CodeID, DateCreation, DateModification, Titre, TitreUCD, "
                    "TypeSource, NatureActe, DateGED) VALUES (?, ?, ?, ?, ?, 6, 0, ?)"),
                { shared, created, modified, m_options.sharedSourceName,
                    KLStringCat::stringUCD(m_options.sharedSourceName), KLDate::dateDuJour().dateGed() }))
            return writeFailed(target->lastErrorMessage());
        const QList<qint64> events
            = rows.ids(QStringLiteral("SELECT CodeID FROM Evenements ORDER BY CodeID"));
        // The events are listed from the source and linked under their translated identifiers.
        // copyRows() has copied the events without a filter, so the links find their owners.
        for (const qint64 event : events) {
            if (!target->executeUpdate(
                    QStringLiteral(
                        "INSERT INTO LiensSources (CodeID, DateCreation, DateModification, XrefSource, "
                        "XrefProprietaire) VALUES (?, ?, ?, ?, ?)"),
                    { counter++, created, modified, shared, translated(event) }))
                return writeFailed(target->lastErrorMessage());
        }
    }
    // Switches on the target's user fields whose tag is in use in the source. Of several with the
    // same tag the lowest NumOrdre is taken. When no tag matches, min() gives NULL and the update
    // touches no row, which is not an error. No field is switched off.
    bool fieldsOk = true;
    m_source->executeForEachRow(
        QStringLiteral("SELECT Tag FROM ChampsUtilisateur WHERE InUse != 0 AND Tag != '' ORDER BY NumOrdre"),
        {}, [&](sqlite3_stmt *s) {
            fieldsOk = target->executeUpdate(
                QStringLiteral(
                    "UPDATE ChampsUtilisateur SET InUse = 1 WHERE NumOrdre = (SELECT min(NumOrdre) "
                    "FROM ChampsUtilisateur WHERE Tag = ? AND NumOrdre BETWEEN 0 AND 12)"),
                { columnText(s, 0) });
            return fieldsOk;
        });
    if (!fieldsOk)
        return writeFailed(target->lastErrorMessage());
    if (!passDone())
        return cancelled();

    // Pass 5: parents' unions, counters, numbering root and counter.
    const QVariantList from { m_offset };
    // CodeID > m_offset picks the imported rows, as the target's own identifiers lie below the
    // offset. Persons without father and mother lose their parents' union first, because the last
    // statement counts the children of a union by that column. A person's unions count when both
    // spouses are set.
    if (!target->executeUpdate(QStringLiteral("UPDATE Individus SET CodeUnionParents = 0 WHERE CodeID > ? "
                                              "AND CodePere = 0 AND CodeMere = 0"),
            from)
        || !target->executeUpdate(
            QStringLiteral(
                "UPDATE Individus SET NombreEnfants = (SELECT count(*) FROM Individus c WHERE c.CodePere = "
                "Individus.CodeID OR c.CodeMere = Individus.CodeID), NombreUnions = (SELECT count(*) FROM "
                "Unions u WHERE u.Epoux != 0 AND u.Epouse != 0 AND (u.Epoux = Individus.CodeID OR "
                "u.Epouse = Individus.CodeID)) WHERE CodeID > ?"),
            from)
        || !target->executeUpdate(
            QStringLiteral("UPDATE Unions SET NombreEnfants = (SELECT count(*) FROM Individus c "
                           "WHERE c.CodeUnionParents = Unions.CodeID) WHERE CodeID > ?"),
            from))
        return writeFailed(target->lastErrorMessage());
    KLImportKinloomReport report;
    // Counts the persons that came in, not the document's total.
    report.individus
        = target->int64ForQuery(QStringLiteral("SELECT count(*) FROM Individus WHERE CodeID > ?"), from)
              .value_or(0);
    // The source's numbering root is taken over if the target had no persons; a document that had
    // some keeps its own.
    if (!targetHadPersons) {
        const qint64 root
            = m_source->int64ForQuery(QStringLiteral("SELECT Num1Sosa FROM Preferences")).value_or(0);
        // The look-up confirms that the person really exists in the target. A root that is unset
        // or points to nobody gives 0, and Preferences stays as it is.
        const qint64 translatedRoot
            = target
                  ->int64ForQuery(
                      QStringLiteral("SELECT CodeID FROM Individus WHERE CodeID = ?"), { translated(root) })
                  .value_or(0);
        if (translatedRoot > 0) {
            if (!target->executeUpdate(
                    QStringLiteral("UPDATE Preferences SET Num1Sosa = ?"), { translatedRoot }))
                return writeFailed(target->lastErrorMessage());
            report.sosaRoot = translatedRoot;
        }
    }
    // Preferences is written a second time because the counter has moved on with the favourites,
    // the shared source and its links. The maximum also covers identifiers that were not drawn
    // from the counter.
    const qint64 next = std::max(counter, KLRequete::maxCodeIDToutesTables(*target) + 1);
    if (!target->executeUpdate(QStringLiteral("UPDATE Preferences SET NextID = ?"), { next }))
        return writeFailed(target->lastErrorMessage());
    if (!passDone())
        return cancelled();

    // Pass 6: the media files, then the commit.
    if (const auto files = copyMediaFiles(rows); !files)
        return files.error();
    // The last point at which a cancel still undoes the import; after the commit the rows stay.
    if (isCancelled())
        return cancelled();
    if (!tx.commit())
        return writeFailed(target->lastErrorMessage());
    // The folders now belong to the document's media and must not be removed by a later clean-up.
    m_copiedFolders.clear();
    if (m_progress)
        m_progress->step();
    return report;
}

KLResult<void> KLImportKinloom::copyRows(KLKinloomRows &rows, KLDatabase &target)
{
    // tr is for records that come in as new ones, map for references to tables that merge() went
    // through, where the entry may already exist. If the source's name 7 was matched with the
    // target's name 40, a person's CodeNom 7 has to become 40, while the person's own identifier
    // is translated.
    const auto tr = [this](qint64 id) { return translated(id); };
    const auto map = [this](qint64 id) { return mapped(id); };
    const auto stop = [this] { return isCancelled(); };
    const bool sources = m_options.sources;
    const bool images = m_options.images;
    // Owners whose notes are joined to the target's, or that do not come.
    if (!rows.makeIdTable(QStringLiteral("notesAilleurs")))
        return klError(KLErrorCode::FileOpenFailed, {}, m_source->lastErrorMessage());
    // Fills the list of owners whose notes the copy of Notes leaves out: reused entries, and
    // sources or media that are not wanted. INSERT OR IGNORE is needed because some of those are
    // already there as reused entries. joinNotes() reads the same temp table afterwards.
    QList<qint64> mergedOwners = m_merged.keys();
    if (!rows.insertIds(QStringLiteral("notesAilleurs"), mergedOwners)
        || (!sources
            && !rows.exec(
                QStringLiteral("INSERT OR IGNORE INTO temp.notesAilleurs SELECT CodeID FROM Sources")))
        || (!images
            && !rows.exec(
                QStringLiteral("INSERT OR IGNORE INTO temp.notesAilleurs SELECT CodeID FROM Medias"))))
        return klError(KLErrorCode::FileOpenFailed, {}, m_source->lastErrorMessage());

    using T = KLKinloomRows::Translate;
    const T none;
    // One line of the copy plan: which rows of a table to take and how to rewrite their identifier
    // columns.
    struct Table {
        Table(QString n, QString w, QHash<QString, T> t, QStringList s = {}, bool on = true,
            QVariantList v = {})
            : name(std::move(n))
            , where(std::move(w))
            , translate(std::move(t))
            , skip(std::move(s))
            , wanted(on)
            , values(std::move(v))
        {
        }
        QString name;
        // A condition evaluated on the source, which is why it can name the temp tables that
        // merge() made there. Empty means the whole table.
        QString where;
        QHash<QString, T> translate;
        // Columns that are not carried over, such as the CodeID of LiensTachesAdresses.
        QStringList skip;
        bool wanted = true;
        // Values for the placeholders in where. LiensMedias binds the sources option here, so
        // media links owned by a source are left out when sources are not wanted.
        QVariantList values;
    };
    const QString id = QStringLiteral("CodeID");
    // The plan for the record tables. Conditions such as "XrefSource IN (SELECT CodeID FROM
    // Sources)" leave out links whose far end does not exist in the source. Addresses come along
    // if they are new and a person or a task uses them. Media links map their owner too, because
    // the owner may be a reused source. When sources are not wanted, CodeRepository becomes 0, as
    // the record it points to is not copied.
    const QList<Table> tables {
        { QStringLiteral("Noms"), QStringLiteral("CodeID IN temp.NomsNew"),
            { { id, tr }, { QStringLiteral("Rattachement"), map } } },
        { QStringLiteral("Prenoms"), QStringLiteral("CodeID IN temp.PrenomsNew"),
            { { id, tr }, { QStringLiteral("Rattachement"), map } } },
        { QStringLiteral("Professions"), QStringLiteral("CodeID IN temp.ProfessionsNew"),
            { { id, tr }, { QStringLiteral("Rattachement"), map } } },
        { QStringLiteral("Lieux"), QStringLiteral("CodeID IN temp.LieuxNew"),
            { { id, tr }, { QStringLiteral("Rattachement"), map } } },
        { QStringLiteral("Sources"), QStringLiteral("CodeID IN temp.SourcesNew"), { { id, tr } }, {},
            sources },
        { QStringLiteral("Medias"), QStringLiteral("CodeID IN temp.MediasNew"), { { id, tr } }, {}, images },
        { QStringLiteral("MediasVignette"), QStringLiteral("CodeID IN temp.MediasNew"), { { id, tr } }, {},
            images },
        { QStringLiteral("Adresses"),
            QStringLiteral("CodeID IN temp.AdressesNew AND (CodeID IN (SELECT AdressePtr FROM LiensAdresses) "
                           "OR CodeID IN (SELECT AdressesPtr FROM LiensTachesAdresses))"),
            { { id, tr } } },
        { QStringLiteral("Individus"), {},
            { { id, tr }, { QStringLiteral("CodeUnionParents"), tr }, { QStringLiteral("CodePere"), tr },
                { QStringLiteral("CodeMere"), tr }, { QStringLiteral("CodeMainEventNaissance"), tr },
                { QStringLiteral("CodeMainEventDeces"), tr }, { QStringLiteral("CodeNote"), tr },
                { QStringLiteral("CodeNom"), map } } },
        { QStringLiteral("Unions"), {},
            { { id, tr }, { QStringLiteral("Epoux"), tr }, { QStringLiteral("Epouse"), tr },
                { QStringLiteral("CodeMainEventMariage"), tr }, { QStringLiteral("CodeNote"), tr } } },
        { QStringLiteral("Evenements"), {},
            { { id, tr }, { QStringLiteral("CodeProprietaire"), tr }, { QStringLiteral("CodeNote"), tr },
                { QStringLiteral("CodeLieu"), map },
                { QStringLiteral("CodeRepository"),
                    sources ? T(map) : T([](qint64) { return qint64(0); }) } } },
        { QStringLiteral("LiensPrenoms"), {},
            { { id, tr }, { QStringLiteral("XrefIndividu"), tr }, { QStringLiteral("XrefPrenom"), map } } },
        { QStringLiteral("LiensProfessionsIndi"), {},
            { { id, tr }, { QStringLiteral("IndiPtr"), tr }, { QStringLiteral("ProfessionPtr"), map } } },
        { QStringLiteral("LiensIndividus"), {},
            { { id, tr }, { QStringLiteral("XrefOrigine"), tr },
                { QStringLiteral("XrefDestination"), tr } } },
        { QStringLiteral("LiensSources"), QStringLiteral("XrefSource IN (SELECT CodeID FROM Sources)"),
            { { id, tr }, { QStringLiteral("XrefProprietaire"), tr }, { QStringLiteral("XrefSource"), map } },
            {}, sources },
        { QStringLiteral("LiensMedias"),
            QStringLiteral("XrefProprietaire > 0 AND XrefMedia IN (SELECT CodeID FROM Medias) AND (? OR "
                           "XrefProprietaire NOT IN (SELECT CodeID FROM Sources))"),
            { { id, tr }, { QStringLiteral("XrefMedia"), map }, { QStringLiteral("XrefProprietaire"), map } },
            {}, images, { sources } },
        { QStringLiteral("LiensAdresses"), QStringLiteral("AdressePtr IN (SELECT CodeID FROM Adresses)"),
            { { QStringLiteral("IndiPtr"), tr }, { QStringLiteral("AdressePtr"), map } } },
        { QStringLiteral("Notes"), QStringLiteral("CodeProprietaire NOT IN temp.notesAilleurs"),
            { { id, tr }, { QStringLiteral("CodeProprietaire"), tr } } },
        { QStringLiteral("Taches"), {}, { { id, tr } } },
        { QStringLiteral("LiensTachesIndis"), {},
            { { QStringLiteral("TachePtr"), tr }, { QStringLiteral("IndisPtr"), tr } } },
        { QStringLiteral("LiensTachesAdresses"),
            QStringLiteral("AdressesPtr IN (SELECT CodeID FROM Adresses)"),
            { { QStringLiteral("TachePtr"), tr }, { QStringLiteral("AdressesPtr"), map } }, { id } },
        { QStringLiteral("OrdreEnfants"), {}, { { QStringLiteral("idOrdreEnfants"), tr } } },
        { QStringLiteral("OrdreUnions"), {}, { { QStringLiteral("idOrdreUnions"), tr } } },
        { QStringLiteral("DoublonsExclus"), {},
            { { QStringLiteral("XrefIndividu1"), tr }, { QStringLiteral("XrefIndividu2"), tr } } },
    };
    Q_UNUSED(none);
    for (const Table &table : tables) {
        // A source may lack a table, which checkSource() accepts; there is then nothing to copy
        // from it.
        const bool present
            = m_source
                  ->int64ForQuery(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                                 "'table' AND name = ?"),
                      { table.name })
                  .value_or(0)
            > 0;
        if (!table.wanted || !present)
            continue;
        auto copied = rows.copy(target,
            { table.name, table.where, table.values, table.translate, table.skip, kHighestId, kMaxTextBytes,
                kMaxBlobBytes },
            stop);
        // Two kinds of failure come back: one with a message key concerns the source's content and
        // becomes a refusal that names the file, one without is reported as a failed write.
        if (!copied && !copied.error().messageKey.isEmpty())
            return refused(copied.error().messageKey, copied.error().arguments, copied.error().detail);
        if (!copied)
            return writeFailed(copied.error().detail);
        if (isCancelled())
            return klError(KLErrorCode::ImportCancelled);
    }
    // The persons' full-text rows, under the persons' new identifiers.
    if (auto written = KLKinloomFullText::copyRows(*m_source, target, {}, tr, stop); !written)
        return writeFailed(written.error().detail);
    if (isCancelled())
        return klError(KLErrorCode::ImportCancelled);
    // A reused media without a date takes the incoming one's.
    if (images) {
        // Media outside MediasNew are the reused ones. The dates are collected first and written
        // afterwards through mapped(), which leads to the target's record. The test on DateGed =
        // '' protects a date the target has, and if two incoming media share one record, the first
        // date stays.
        QList<std::tuple<qint64, QString, double>> dates;
        m_source->executeForEachRow(QStringLiteral("SELECT CodeID, DateGed, DateTri FROM Medias WHERE CodeID "
                                                   "NOT IN temp.MediasNew AND DateGed != ''"),
            {}, [&dates](sqlite3_stmt *s) {
                dates << std::tuple { sqlite3_column_int64(s, 0), columnText(s, 1),
                    sqlite3_column_double(s, 2) };
                return true;
            });
        for (const auto &[source, dateGed, dateTri] : std::as_const(dates)) {
            if (!target.executeUpdate(
                    QStringLiteral(
                        "UPDATE Medias SET DateGed = ?, DateTri = ? WHERE CodeID = ? AND DateGed = ''"),
                    { dateGed, dateTri, mapped(source) }))
                return writeFailed(target.lastErrorMessage());
        }
    }
    return {};
}

// Adds the notes of reused entries to the notes of the records that stand in for them. Needs
// temp.notesAilleurs, so copyRows() must have run before.
KLResult<void> KLImportKinloom::joinNotes(KLKinloomRows &rows, KLDatabase &target)
{
    Q_UNUSED(rows);
    // The notes of the reused entries, in the order of their identifiers.
    QList<std::pair<qint64, QString>> incoming;
    m_source->executeForEachRow(
        QStringLiteral("SELECT CodeProprietaire, Note FROM Notes "
                       "WHERE CodeProprietaire IN temp.notesAilleurs ORDER BY CodeID"),
        {}, [&](sqlite3_stmt *s) {
            const qint64 owner = sqlite3_column_int64(s, 0);
            // The temp table also lists unwanted sources and media; those that have no counterpart
            // in the target are dropped here.
            if (m_merged.contains(owner))
                incoming << std::pair { owner, columnText(s, 1) };
            return true;
        });
    for (const auto &[owner, text] : std::as_const(incoming)) {
        if (isCancelled())
            return klError(KLErrorCode::ImportCancelled);
        const qint64 record = m_merged.value(owner);
        qint64 noteID = 0;
        QString current;
        // The note is read afresh for each incoming one. When two source entries were matched with
        // the same record, the second text is thus added to the result of the first. The lowest
        // identifier is taken if the record has several notes.
        target.executeForEachRow(
            QStringLiteral(
                "SELECT CodeID, Note FROM Notes WHERE CodeProprietaire = ? ORDER BY CodeID LIMIT 1"),
            { record }, [&](sqlite3_stmt *s) {
                noteID = sqlite3_column_int64(s, 0);
                current = columnText(s, 1);
                return false;
            });
        // A reused entry without a note of its own takes none.
        if (noteID < 1)
            continue;
        // "Born in Lyon" and "See the deed" become one text with an empty line between them. An
        // equal or empty incoming text leaves the note as it was, so the same words are not
        // doubled.
        QString joined = current;
        if (current.isEmpty())
            joined = text;
        else if (!text.isEmpty() && text != current)
            joined = current + QStringLiteral("\n\n") + text;
        // NoteRTF is emptied together with the change, so that its earlier content does not stay
        // beside the new Note.
        if (!target.executeUpdate(QStringLiteral("UPDATE Notes SET Note = ?, NoteRTF = '' WHERE CodeID = ?"),
                { joined, noteID }))
            return writeFailed(target.lastErrorMessage());
    }
    return {};
}

// Copies the files of the new media into folders named after their translated identifiers. Reused
// media are not in MediasNew, so the target's files for them are left alone. This runs before the
// commit, so a file that cannot be copied undoes the whole import.
KLResult<void> KLImportKinloom::copyMediaFiles(KLKinloomRows &rows)
{
    if (!m_options.images)
        return {};
    QList<std::pair<qint64, QString>> files;
    rows.source()->executeForEachRow(
        QStringLiteral("SELECT CodeID, FileName FROM Medias WHERE CodeID IN temp.MediasNew ORDER BY CodeID"),
        {}, [&files](sqlite3_stmt *s) {
            files << std::pair { sqlite3_column_int64(s, 0), columnText(s, 1) };
            return true;
        });
    // Media are read from regular files inside the package only: a link in
    // their place (the media folder, a "#" folder or a file) points outside
    // the file and refuses it whole; a file that is missing is passed over.
    const QString package = QFileInfo(m_sourcePackage).canonicalFilePath();
    // The files come from the source package itself; the private copy holds the database.
    const QFileInfo media(QDir(m_sourcePackage).filePath(QStringLiteral("Media")));
    const auto linked = [this](const QString &where) {
        return refused(QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_MEDIA"), { where }, where);
    };
    // Tested before isDir(), which follows links and would accept a link to a folder.
    if (media.isSymLink())
        return linked(QStringLiteral("Media"));
    // A package without a media folder is no error: the records come in without files.
    if (package.isEmpty() || !media.isDir())
        return {};
    for (const auto &[id, name] : std::as_const(files)) {
        if (isCancelled())
            return klError(KLErrorCode::ImportCancelled);
        const QString folder = QStringLiteral("Media/#%1").arg(id);
        const QFileInfo fromFolder(media.filePath() + QStringLiteral("/#%1").arg(id));
        const QFileInfo from(fromFolder.filePath() + QLatin1Char('/') + name);
        if (fromFolder.isSymLink())
            return linked(folder);
        // The canonical path has its links resolved, so it shows where the file really lies. The
        // slash after the package matters: without it "/data/Tree2/x.jpg" would pass as lying
        // inside "/data/Tree". The plain name test comes first, so a name that contains a path is
        // not followed.
        if (KLKinloomRows::isPlainFileName(name) && fromFolder.isDir()
            && (from.isSymLink() || (from.exists() && !from.canonicalFilePath().startsWith(package + QLatin1Char('/')))))
            return linked(folder + QLatin1Char('/') + name);
        // Only a regular file of one base name inside the media folder.
        if (!KLKinloomRows::isPlainFileName(name) || !fromFolder.isDir() || !from.isFile())
            continue;
        const QString to = QDir(m_targetPackage).filePath(QStringLiteral("Media/#%1").arg(translated(id)));
        if (!QFileInfo::exists(to)) {
            if (!QDir().mkpath(to))
                return writeFailed(to);
            // Noted as soon as it exists, so that a copy failing just below has its folder removed
            // again.
            m_copiedFolders << to;
        }
        // QFile::copy() does not overwrite: a file of the same name already in the folder makes it
        // fail, and the import with it.
        if (!QFile::copy(from.filePath(), to + QLatin1Char('/') + name))
            return writeFailed(name);
    }
    return {};
}
