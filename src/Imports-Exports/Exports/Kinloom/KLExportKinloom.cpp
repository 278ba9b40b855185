/*
 * Writes a chosen part of an open family file into a new package. A worker thread runs six passes:
 * choose the persons, choose what goes with them, copy the records, repair and mask them, copy the
 * media files, then save the package and move it into place. The choice is held as identifiers in
 * temporary tables on a read-only source connection, and the later passes select by those tables.
 * Records keep their identifiers, so links between copied rows stay valid without translation. The
 * work is done in a temporary folder beside the destination, which is touched only by the final
 * move.
 */
#include "Imports-Exports/Exports/Kinloom/KLExportKinloom.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/KLExportSelection.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Imports-Exports/Exports/Kinloom/KLKinloomFullText.h"
#include "Imports-Exports/Exports/Kinloom/KLKinloomRows.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <sqlite3.h>

namespace
{

using Database = std::shared_ptr<KLDatabase>;

// The work tables of one run, on the read-only connection (its temporary
// schema): the identifiers of what goes out, table by table.
const char *const kWorkTables[]
    = { "sel", "masque", "complet", "un", "unComplet", "ev", "lieu", "cit", "source", "lienIndi", "nom",
          "lienPrenom", "prenom", "lienProf", "prof", "adr", "proprio", "lienMedia", "media", "note" };

} // namespace

// The preferences are held for the whole run. The monitor may be null, and each use tests for
// that; when given, it must outlive the run, since the worker calls it.
KLExportKinloom::KLExportKinloom(const KLExportKinloomPrefs &prefs, KLProgressMonitor *progress)
    : m_prefs(prefs)
    , m_progress(progress)
{
}

// A run still going is told to stop, then joined, because the worker uses this object's members
// until it returns. The wait lasts until the worker reaches its next cancellation check.
KLExportKinloom::~KLExportKinloom()
{
    if (m_worker && m_worker->isRunning())
        m_cancelled = true;
    waitForExport();
}

// Starts the one run this object allows: m_worker stays set afterwards, so a later call returns
// without calling done. The callback is invoked on the worker thread, and a caller with widgets
// must pass the result on to its own thread.
void KLExportKinloom::startExport(std::function<void(const KLResult<KLExportKinloomReport> &)> done)
{
    if (m_worker)
        return;
    m_worker.reset(QThread::create([this, done = std::move(done)] {
        const auto result = exportKinloom();
        if (done)
            done(result);
    }));
    m_worker->start(QThread::HighPriority);
}

// Returns true when no run was started or the thread has finished, and false when the time ran out
// first. ULONG_MAX waits without a limit.
bool KLExportKinloom::waitForExport(unsigned long milliseconds)
{
    if (!m_worker)
        return true;
    return milliseconds == ULONG_MAX ? m_worker->wait()
                                     : m_worker->wait(QDeadlineTimer(qint64(milliseconds)));
}

void KLExportKinloom::cancelExportKinloom()
{
    // The exchange lets only the first call through, so the monitor is cancelled once however
    // often the user asks.
    if (m_cancelled.exchange(true))
        return;
    if (m_progress)
        m_progress->cancel();
}

// A stop can come from this object or from the monitor, so both are consulted. The passes poll
// this between steps and inside the long copies.
bool KLExportKinloom::isCancelled() const
{
    return m_cancelled.load() || (m_progress && m_progress->isCancelled());
}

KLResult<KLExportKinloomReport> KLExportKinloom::exportKinloom()
{
    if (m_progress)
        m_progress->begin(QString(), passCount);
    // run() has many early returns; keeping it apart means that begin() is matched by end() on
    // each of them.
    auto result = run();
    if (m_progress)
        m_progress->end();
    return result;
}

// Checks the source and the destination before doing any work, then goes through the passes in
// order. An error returned from any point leaves the destination as it was, apart from a failure
// inside movePackage(), which does its own restoring.
KLResult<KLExportKinloomReport> KLExportKinloom::run()
{
    MyDocument *document = m_prefs.sourceDocument.data();
    if (!document || document->workingCopyPath().isEmpty())
        return klError(KLErrorCode::ExportReadFailed, {}, QStringLiteral("no open family file"));
    const QString destination = QDir::cleanPath(QFileInfo(m_kinloomFilePath).absoluteFilePath());
    const QString fileName = QFileInfo(destination).fileName();
    // The test is on the path as given, because an empty one would have become the current folder
    // in destination.
    if (m_kinloomFilePath.isEmpty() || !fileName.endsWith(QLatin1String(".kmw"), Qt::CaseInsensitive))
        return klError(KLErrorCode::ExportWriteFailed, {}, fileName);
    // Never over an open family file, whichever path names it.
    const QString canonicalDestination = KLDatabaseFiler::canonicalPath(destination);
    for (const QString &open : std::as_const(m_openPackages)) {
        if (KLDatabaseFiler::canonicalPath(open) == canonicalDestination)
            return klError(KLErrorCode::FileReplacesOpenDatabase, {}, fileName);
    }
    const QString sourcePackage = document->packagePath();
    const QString sourceWorkingCopy = document->workingCopyPath();

    const auto cancelled
        = [] { return KLResult<KLExportKinloomReport>(klError(KLErrorCode::ExportCancelled)); };
    // Closes a pass: it advances the monitor and returns false if the run was cancelled meanwhile.
    // Five passes end through it and the last steps directly, so a full run makes six steps.
    const auto passDone = [this] {
        if (m_progress)
            m_progress->step();
        return !isCancelled();
    };

    // The open file, on a read-only connection of our own.
    Database src = KLDatabase::databaseWithPath(sourceWorkingCopy);
    src->setBusyRetryTimeout(500000);
    if (!src->openReadOnlyForOneThread())
        return klError(KLErrorCode::ExportReadFailed, {}, src->lastErrorMessage());
    // Closes the source on every early return. On the full path it is closed by hand before the
    // package is saved, and the pointer is then reset so that the destructor does nothing.
    struct Closer {
        Database db;
        ~Closer()
        {
            if (db)
                db->close();
        }
    } srcCloser { src };

    // Pass 1: who goes out.
    auto selection = KLExportSelection::choisir(document, src, m_prefs, m_scope, m_root);
    if (!selection)
        return selection.error();
    KLKinloomRows rows(src);
    // All the tables are made, even for options that are off, because later queries name them
    // regardless. With sources off, temp.cit and temp.source stay empty and copyRecords() copies
    // no row for them.
    for (const char *table : kWorkTables) {
        if (!rows.makeIdTable(QString::fromLatin1(table)))
            return rows.readError();
    }
    if (!rows.insertIds(QStringLiteral("sel"), selection.value().individus))
        return rows.readError();
    if (!passDone())
        return cancelled();

    // Pass 2: what goes with them.
    if (!selectAttached(rows))
        return rows.readError();
    if (!passDone())
        return cancelled();

    // The new file in a private folder beside the destination.
    QTemporaryDir temporary(
        QFileInfo(destination).absolutePath() + QStringLiteral("/.") + fileName + QStringLiteral(".XXXXXX"));
    // For /data/Family.kmw the folder is /data/.Family.kmw. plus six generated characters, and the
    // package is built inside it under its final name. Being in the same directory as the
    // destination lets the last step be a rename instead of a copy. QTemporaryDir removes the
    // folder with its contents when run() returns, whatever the outcome.
    if (!temporary.isValid())
        return klError(KLErrorCode::ExportWriteFailed, {}, fileName);
    const QString package = temporary.filePath(fileName);
    const QString workingCopy = temporary.filePath(QStringLiteral("working.kinloom"));
    auto created = KLDatabaseFiler::CreateNewFamilyFile(package, workingCopy);
    if (!created)
        return klError(KLErrorCode::ExportWriteFailed, {}, created.error().detail);
    Database dst = created.takeValue();
    // Declared after the temporary folder, so it is destroyed first and the database is closed
    // before the folder is removed. It tests isOpen() because the full path closes dst but keeps
    // the pointer.
    struct DestCloser {
        Database db;
        ~DestCloser()
        {
            if (db && db->isOpen())
                db->close();
        }
    } dstCloser { dst };

    KLExportKinloomReport report;
    {
        // Passes 3 to 5 share one transaction, and an early return leaves it uncommitted. The
        // media files are copied before the commit, so the records are committed only once their
        // files have been dealt with.
        KLTransaction tx(dst);
        if (!tx.isActive())
            return klError(KLErrorCode::ExportWriteFailed, {}, dst->lastErrorMessage());
        // Pass 3: the records, each under its own identifier.
        const auto written = copyRecords(rows, *dst, report);
        if (!written)
            return written.error();
        if (!passDone())
            return cancelled();
        // Pass 4: masking, pointers to what stayed behind, counters.
        const auto finished = finishRecords(rows, *dst);
        if (!finished)
            return finished.error();
        if (!passDone())
            return cancelled();
        // Pass 5: the media files.
        const auto files = copyMediaFiles(rows, sourcePackage, package);
        if (!files)
            return files.error();
        if (!passDone())
            return cancelled();
        if (!tx.commit())
            return klError(KLErrorCode::ExportWriteFailed, {}, dst->lastErrorMessage());
    }
    // Nothing after this point reads the source; its temporary tables go with the connection.
    srcCloser.db->close();
    srcCloser.db.reset();

    // Pass 6: the package, then the destination.
    if (const auto saved = KLDatabaseFiler::SaveFiler(package, workingCopy, dst); !saved)
        return klError(KLErrorCode::ExportWriteFailed, {}, saved.error().detail);
    // SaveFiler() is given the open connection, so dst is closed after it, and the working copy is
    // deleted once nothing holds it open.
    dst->close();
    QFile::remove(workingCopy);
    // The last moment at which a cancel counts. From here the destination is changed, and the move
    // runs to its end.
    if (isCancelled())
        return cancelled();
    if (const auto moved = movePackage(package, destination, temporary.path()); !moved)
        return moved.error();
    if (m_progress)
        m_progress->step();
    report.filePath = destination;
    return report;
}

// Fills the work tables in order of dependence: unions from persons, events from both, then
// places, sources, links, names, addresses, media and notes. Each && stops at the first failed
// statement, whose error the caller reads from rows. For unions, suppose 10 is selected and 20 is
// not: a union of 10 and 20 stays behind, while one of 10 and 0 goes if it is the parents' union
// of a selected child of 10.
bool KLExportKinloom::selectAttached(KLKinloomRows &rows)
{
    // With 0 nobody is masked. Otherwise confidential persons go to temp.masque and the others to
    // temp.complet: with 10, 11 and 12 selected and 11 confidential, temp.masque holds 11 and
    // temp.complet holds 10 and 12. Masked persons still go out as records, but without their
    // events, professions, addresses, notes or media. The value 3 also withholds surname and given
    // names, 1 the given names alone.
    const int popup = m_prefs.popupIndisConfidentiels;
    // Bound ahead of the privacy test, as in "? OR Prive = 0": when true it lets each row pass,
    // when false only those not marked private.
    const bool prive = m_prefs.donneesPrivees;
    const QVariantList none;
    // Masked: confidential persons while confidential persons are masked.
    bool ok = rows.exec(QStringLiteral("INSERT INTO temp.masque SELECT CodeID FROM Individus "
                                       "WHERE CodeID IN temp.sel AND Confidentiel != 0 AND ? != 0"),
                  { popup })
        && rows.exec(QStringLiteral("INSERT INTO temp.complet SELECT CodeID FROM temp.sel "
                                    "WHERE CodeID NOT IN temp.masque"))
        // A union goes when each spouse is absent or selected; one with a
        // missing spouse only as the parents' union of a selected person
        // who keeps a parent.
        && rows.exec(QStringLiteral(
            "INSERT INTO temp.un SELECT u.CodeID FROM Unions u "
            "WHERE (u.Epoux IN temp.sel OR u.Epouse IN temp.sel) "
            "AND (u.Epoux = 0 OR u.Epoux IN temp.sel) AND (u.Epouse = 0 OR u.Epouse IN temp.sel) "
            "AND ((u.Epoux != 0 AND u.Epouse != 0) OR u.CodeID IN (SELECT i.CodeUnionParents FROM Individus "
            "i "
            "WHERE i.CodeID IN temp.sel AND (i.CodePere IN temp.sel OR i.CodeMere IN temp.sel)))"))
        && rows.exec(QStringLiteral("INSERT INTO temp.unComplet SELECT u.CodeID FROM Unions u "
                                    "WHERE u.CodeID IN temp.un AND u.Epoux NOT IN temp.masque "
                                    "AND u.Epouse NOT IN temp.masque"))
        && rows.exec(
            QStringLiteral(
                "INSERT INTO temp.ev SELECT e.CodeID FROM Evenements e "
                "WHERE ((e.CodeProprietaire IN temp.complet AND (?1 OR e.EventType IN (4, 8, 12, 6))) "
                "OR (e.CodeProprietaire IN temp.unComplet AND (?1 OR e.EventType IN (59, 61, 68, 69)))) "
                "AND (?2 OR e.Prive = 0)"),
            { m_prefs.exporteMinorEvents, prive })
        && rows.exec(
            QStringLiteral("INSERT OR IGNORE INTO temp.lieu SELECT e.CodeLieu FROM Evenements e "
                           "WHERE e.CodeID IN temp.ev AND e.CodeLieu IN (SELECT CodeID FROM Lieux)"));
    // Sources are reached through the events that go out, so temp.ev must be full by now. A
    // citation is then taken only if its source was accepted too, which keeps it from pointing to
    // a private source left behind.
    if (ok && m_prefs.exporteSources) {
        ok = rows.exec(
                 QStringLiteral("INSERT INTO temp.source SELECT s.CodeID FROM Sources s "
                                "WHERE (? OR s.SourcePrivee = 0) AND s.CodeID IN "
                                "(SELECT XrefSource FROM LiensSources WHERE XrefProprietaire IN temp.ev)"),
                 { prive })
            && rows.exec(QStringLiteral("INSERT INTO temp.cit SELECT CodeID FROM LiensSources "
                                        "WHERE XrefProprietaire IN temp.ev AND XrefSource IN temp.source"));
    }
    // A link between persons needs a selected destination, and an origin that is either an
    // unmasked person or an exported event, each under its own option. INSERT OR IGNORE is used
    // where several rows may name the same record, as when two persons share a surname or a given
    // name.
    ok = ok
        && rows.exec(
            QStringLiteral("INSERT INTO temp.lienIndi SELECT CodeID FROM LiensIndividus "
                           "WHERE XrefDestination IN temp.sel "
                           "AND ((? AND XrefOrigine IN temp.complet) OR (? AND XrefOrigine IN temp.ev))"),
            { m_prefs.exporteIndisLies, m_prefs.exporteTemoins })
        && rows.exec(QStringLiteral("INSERT OR IGNORE INTO temp.nom SELECT i.CodeNom FROM Individus i "
                                    "WHERE i.CodeID IN temp.sel AND NOT (? = 3 AND i.CodeID IN temp.masque) "
                                    "AND i.CodeNom IN (SELECT CodeID FROM Noms)"),
            { popup })
        && rows.exec(
            QStringLiteral(
                "INSERT INTO temp.lienPrenom SELECT CodeID FROM LiensPrenoms WHERE XrefIndividu IN temp.sel "
                "AND NOT (?1 IN (1, 3) AND XrefIndividu IN temp.masque) "
                "AND XrefPrenom IN (SELECT CodeID FROM Prenoms)"),
            { popup })
        && rows.exec(QStringLiteral("INSERT OR IGNORE INTO temp.prenom SELECT XrefPrenom FROM LiensPrenoms "
                                    "WHERE CodeID IN temp.lienPrenom"))
        && rows.exec(QStringLiteral(
            "INSERT INTO temp.lienProf SELECT CodeID FROM LiensProfessionsIndi "
            "WHERE IndiPtr IN temp.complet AND ProfessionPtr IN (SELECT CodeID FROM Professions)"))
        && rows.exec(
            QStringLiteral("INSERT OR IGNORE INTO temp.prof SELECT ProfessionPtr FROM LiensProfessionsIndi "
                           "WHERE CodeID IN temp.lienProf"));
    // A person's address is its last one; a private one stays behind
    // without private data.
    if (ok && m_prefs.exporteAdresses) {
        // The last address is the highest AdressePtr that still has a row in Adresses. With links
        // to 40, 55 and 60, and no row for 60, it is 55. If 55 is private and private data is off,
        // no address goes; 40 does not take its place.
        ok = rows.exec(
            QStringLiteral(
                "INSERT OR IGNORE INTO temp.adr SELECT a.CodeID FROM temp.complet c JOIN Adresses a "
                "ON a.CodeID = (SELECT max(la.AdressePtr) FROM LiensAdresses la JOIN Adresses x "
                "ON x.CodeID = la.AdressePtr WHERE la.IndiPtr = c.CodeID) WHERE ? OR a.Private = 0"),
            { prive });
    }
    // The records whose notes and media go with them.
    for (const char *owners : { "complet", "unComplet", "ev", "lieu", "nom", "prenom", "prof", "source" }) {
        // Pools the identifiers of eight kinds of record, since notes and media links name their
        // owner by identifier alone. This counts on an identifier not being used in two tables.
        // Persons come from temp.complet and not temp.sel, so nothing is attached to a masked one.
        ok = ok
            && rows.exec(QStringLiteral("INSERT OR IGNORE INTO temp.proprio SELECT CodeID FROM temp.%1")
                             .arg(QLatin1String(owners)));
    }
    if (ok && m_prefs.exporteMedias) {
        // The media come first, then the links whose two ends both go out. A medium used by
        // several owners is taken once, with one link for each of them.
        ok = rows.exec(
                 QStringLiteral("INSERT INTO temp.media SELECT m.CodeID FROM Medias m "
                                "WHERE (? OR m.Private = 0) AND m.CodeID IN "
                                "(SELECT XrefMedia FROM LiensMedias WHERE XrefProprietaire IN temp.proprio)"),
                 { prive })
            && rows.exec(
                QStringLiteral("INSERT INTO temp.lienMedia SELECT CodeID FROM LiensMedias "
                               "WHERE XrefProprietaire IN temp.proprio AND XrefMedia IN temp.media"));
    }
    if (ok && m_prefs.exporteNotes) {
        // Runs after the media because a note may belong to a medium. With media off, temp.media
        // is empty and such notes stay behind. Notes with owner 0 are left out.
        ok = rows.exec(
            QStringLiteral("INSERT INTO temp.note SELECT CodeID FROM Notes WHERE CodeProprietaire != 0 "
                           "AND (CodeProprietaire IN temp.proprio OR CodeProprietaire IN temp.media) "
                           "AND (? OR NotePrivee = 0)"),
            { prive });
    }
    Q_UNUSED(none);
    return ok;
}

// Copies the selected rows table by table, then the full-text rows and the user-defined fields,
// and fills in the report's counts. The caller holds the transaction, so a failure or a cancel
// part of the way needs no cleaning up here.
KLResult<void> KLExportKinloom::copyRecords(
    KLKinloomRows &rows, KLDatabase &dst, KLExportKinloomReport &report)
{
    // Handed to the long copies so that they can stop between two tables' worth of checks.
    const auto stop = [this] { return isCancelled(); };
    // Builds the usual condition: in("nom") gives "CodeID IN temp.nom". Tables with another key,
    // or a narrower choice, spell theirs out in the list.
    const auto in
        = [](const char *table) { return QStringLiteral("CodeID IN temp.%1").arg(QLatin1String(table)); };
    // Owners first, then what points to them, so that the triggers count
    // the links as they come.
    const QList<std::pair<QString, QString>> tables {
        { QStringLiteral("Noms"), in("nom") },
        { QStringLiteral("Prenoms"), in("prenom") },
        { QStringLiteral("Professions"), in("prof") },
        { QStringLiteral("Lieux"), in("lieu") },
        { QStringLiteral("Sources"), in("source") },
        { QStringLiteral("Medias"), in("media") },
        { QStringLiteral("MediasVignette"), in("media") },
        { QStringLiteral("Adresses"), in("adr") },
        { QStringLiteral("Individus"), in("sel") },
        { QStringLiteral("Unions"), in("un") },
        { QStringLiteral("Evenements"), in("ev") },
        { QStringLiteral("LiensPrenoms"), in("lienPrenom") },
        { QStringLiteral("LiensProfessionsIndi"), in("lienProf") },
        { QStringLiteral("LiensSources"), in("cit") },
        { QStringLiteral("LiensIndividus"), in("lienIndi") },
        { QStringLiteral("LiensMedias"), in("lienMedia") },
        { QStringLiteral("Notes"), in("note") },
        // One link to the person's last address, however often stored.
        { QStringLiteral("LiensAdresses"),
            QStringLiteral(
                "IndiPtr IN temp.complet AND AdressePtr IN temp.adr "
                "AND AdressePtr = (SELECT max(l.AdressePtr) FROM LiensAdresses l JOIN Adresses x "
                "ON x.CodeID = l.AdressePtr WHERE l.IndiPtr = LiensAdresses.IndiPtr) "
                "AND rowid = (SELECT min(l.rowid) FROM LiensAdresses l "
                "WHERE l.IndiPtr = LiensAdresses.IndiPtr AND l.AdressePtr = LiensAdresses.AdressePtr)") },
        { QStringLiteral("OrdreEnfants"), QStringLiteral("idOrdreEnfants IN temp.sel") },
        { QStringLiteral("OrdreUnions"), QStringLiteral("idOrdreUnions IN temp.un") },
    };
    for (const auto &[table, where] : tables) {
        auto copied = rows.copy(dst, { table, where, {}, {}, {} }, stop);
        if (!copied)
            return copied.error();
        // Tested after each table, so a cancelled run leaves with ExportCancelled before the count
        // is put in the report.
        if (isCancelled())
            return klError(KLErrorCode::ExportCancelled);
        // Four tables are reported. The count of persons includes the masked ones, and that of
        // media is of records, whether or not copyMediaFiles() finds a file for each.
        if (table == QLatin1String("Individus"))
            report.individus = copied.value();
        else if (table == QLatin1String("Unions"))
            report.unions = copied.value();
        else if (table == QLatin1String("Evenements"))
            report.evenements = copied.value();
        else if (table == QLatin1String("Medias"))
            report.medias = copied.value();
    }
    // The persons' full-text rows, under the persons' identifiers.
    if (auto written = KLKinloomFullText::copyRows(*rows.source(), dst, in("sel"), {}, stop); !written)
        return written.error();
    if (isCancelled())
        return klError(KLErrorCode::ExportCancelled);
    // The user-defined fields: the definitions in use, the others off.
    if (!dst.executeUpdate(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 0")))
        return klError(KLErrorCode::ExportWriteFailed, {}, dst.lastErrorMessage());
    // Carries a failed update out of the row callback. It stays true when the source has no field
    // in use, in which case all the definitions remain off.
    bool ok = true;
    rows.source()->executeForEachRow(
        QStringLiteral("SELECT NumOrdre, Intitule, Tag, InUse FROM ChampsUtilisateur WHERE InUse != 0"), {},
        [&dst, &ok](sqlite3_stmt *s) {
            const auto text = [s](int i) {
                return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)));
            };
            // NumOrdre is column 0 of the query but the last value bound here, as it identifies
            // the row to update in the new file.
            ok = dst.executeUpdate(
                QStringLiteral(
                    "UPDATE ChampsUtilisateur SET Intitule = ?, Tag = ?, InUse = ? WHERE NumOrdre = ?"),
                { text(1), text(2), sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 0) });
            return ok;
        });
    if (!ok)
        return klError(KLErrorCode::ExportWriteFailed, {}, dst.lastErrorMessage());
    return {};
}

// Makes the copied rows consistent on their own. The order matters: parents are cut first, masking
// then adds rows with new identifiers, pointers and counters follow, and the next free identifier
// is stored last, above everything added.
KLResult<void> KLExportKinloom::finishRecords(KLKinloomRows &rows, KLDatabase &dst)
{
    // The same value that steered selectAttached(). There it kept the rows of masked persons out;
    // here it blanks the columns that came along inside their own records.
    const int popup = m_prefs.popupIndisConfidentiels;
    const auto failed = [&dst] {
        return KLResult<void>(klError(KLErrorCode::ExportWriteFailed, {}, dst.lastErrorMessage()));
    };
    const auto run = [&dst](const QString &sql, const QVariantList &values = {}) {
        return dst.executeUpdate(sql, values);
    };

    // The counter starts above every identifier of both files.
    const qint64 sourceNext
        = std::max(rows.source()->int64ForQuery(QStringLiteral("SELECT NextID FROM Preferences")).value_or(1),
            KLRequete::maxCodeIDToutesTables(*rows.source()) + 1);
    // Copied rows keep their identifiers, so new ones must start higher. With NextID at 500 and
    // 510 the highest identifier in the source, sourceNext is 511; if the new file reaches only
    // 498, next starts at 511.
    qint64 next = std::max(sourceNext, KLRequete::maxCodeIDToutesTables(dst) + 1);

    // Parents outside the selection; no parents' union without a parent.
    if (!run(QStringLiteral("UPDATE Individus SET CodePere = 0 WHERE CodePere != 0 AND CodePere NOT IN "
                            "(SELECT CodeID FROM Individus)"))
        || !run(QStringLiteral("UPDATE Individus SET CodeMere = 0 WHERE CodeMere != 0 AND CodeMere NOT IN "
                               "(SELECT CodeID FROM Individus)"))
        || !run(
            QStringLiteral("UPDATE Individus SET CodeUnionParents = 0 WHERE CodePere = 0 AND CodeMere = 0")))
        return failed();

    // Individus in the new file holds exactly the selected persons, so "Confidentiel != 0" picks
    // the same ones here as temp.masque did in the source.
    if (popup != 0) {
        // Withheld: the other data of masked persons.
        QString champs;
        // Builds ", Champ0 = ''" up to ", Champ12 = ''", thirteen assignments. Each begins with a
        // comma because the text is appended after the last fixed assignment.
        for (int i = 0; i <= 12; ++i)
            champs += QStringLiteral(", Champ%1 = ''").arg(i);
        // The main events are cleared with the sort value also used further down for events that
        // stayed behind. The full-text row is blanked too, otherwise the profession could still be
        // found by searching. A union loses its marriage event as soon as one spouse is masked, in
        // line with temp.unComplet, which kept the events of such unions out.
        if (!run(QStringLiteral(
                "UPDATE Individus SET Profession = '', ProfessionUCD = '', Numero = '', Prefixe = '', "
                "PrefixeUCD = '', Suffixe = '', SuffixeUCD = '', Surnom = '', SurnomUCD = '', Titre = '', "
                "TitreUCD = '', SansPosterite = 0, SansAlliance = 0, Secondaire = 0, FicheComplete = 0, "
                "FicheCoherente = 0, Signature = 0, Filiation = 0, CodeNote = 0, "
                "CodeMainEventNaissance = 0, CodeMainEventDeces = 0, "
                "MainEventNaissanceTri = 100000000000.0, MainEventDecesTri = 100000000000.0, "
                "AgeAuDecesTri = 0%1 WHERE Confidentiel != 0")
                     .arg(champs))
            || !run(QStringLiteral("UPDATE IndividusFullText SET ProfessionUCD = '' WHERE XrefIndividu IN "
                                   "(SELECT CodeID FROM Individus WHERE Confidentiel != 0)"))
            || !run(
                QStringLiteral("UPDATE Unions SET CodeMainEventMariage = 0, MainEventMariageTri = 0 WHERE "
                               "Epoux IN (SELECT CodeID FROM Individus WHERE Confidentiel != 0) OR "
                               "Epouse IN (SELECT CodeID FROM Individus WHERE Confidentiel != 0)")))
            return failed();
        // The identifiers are collected before any row is added. They tell whether a replacement
        // name is needed at all, and their order makes the numbering of the links below
        // predictable.
        const QList<qint64> masked = [&dst] {
            QList<qint64> ids;
            dst.executeForEachRow(
                QStringLiteral("SELECT CodeID FROM Individus WHERE Confidentiel != 0 ORDER BY CodeID"), {},
                [&ids](sqlite3_stmt *s) {
                    ids << sqlite3_column_int64(s, 0);
                    return true;
                });
            return ids;
        }();
        const QString texte = KLIndividusAExporter::texteConfidentiel();
        // One pair of creation and modification dates is taken and shared by all the rows added
        // for masking.
        QVariantMap stamps;
        KLRequete::_datesCreationModificationForDictionary(stamps, QString());
        const QString created = stamps.value(QStringLiteral("DateCreation")).toString();
        const QString modified = stamps.value(QStringLiteral("DateModification")).toString();
        // Gives the masked persons one common surname. A name that already sorts the same is
        // reused, otherwise one is inserted; NomTri is copied into Individus as well, so that the
        // person's sort key agrees with the name.
        if (popup == 3 && !masked.isEmpty()) {
            KLNom nom;
            nom.setNom(texte);
            const QString tri = nom.sortedString();
            qint64 nomID = dst.int64ForQuery(
                                  QStringLiteral("SELECT CodeID FROM Noms WHERE NomTri = ? LIMIT 1"), { tri })
                               .value_or(0);
            // 0 means the query found no name, as value_or(0) supplies it.
            if (nomID < 1) {
                nomID = next++;
                if (!run(QStringLiteral(
                             "INSERT INTO Noms (CodeID, DateCreation, DateModification, Nom, NomTri, NomUCD) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
                        { nomID, created, modified, texte, tri, nom.searchString() }))
                    return failed();
            }
            if (!run(QStringLiteral("UPDATE Individus SET CodeNom = ?, NomTri = ? WHERE Confidentiel != 0"),
                    { nomID, tri }))
                return failed();
        }
        // Does the same for the given name, looked up by its exact text. For 3 this comes on top
        // of the surname; for 1 the surname is kept.
        if ((popup == 1 || popup == 3) && !masked.isEmpty()) {
            const QString ucd = KLStringCat::stringUCD(texte);
            qint64 prenomID
                = dst.int64ForQuery(
                         QStringLiteral("SELECT CodeID FROM Prenoms WHERE Prenom = ? LIMIT 1"), { texte })
                      .value_or(0);
            if (prenomID < 1) {
                prenomID = next++;
                if (!run(QStringLiteral("INSERT INTO Prenoms (CodeID, DateCreation, DateModification, "
                                        "Prenom, PrenomUCD, SexeDefaut) "
                                        "VALUES (?, ?, ?, ?, ?, 63)"),
                        { prenomID, created, modified, texte, ucd }))
                    return failed();
            }
            // The searchable copy in IndividusFullText is changed together with the person, so
            // that a search does not turn up the former given names.
            if (!run(QStringLiteral(
                         "UPDATE Individus SET Prenoms = ?, PrenomsUCD = ? WHERE Confidentiel != 0"),
                    { texte, ucd })
                || !run(QStringLiteral("UPDATE IndividusFullText SET PrenomsUCD = ? WHERE XrefIndividu IN "
                                       "(SELECT CodeID FROM Individus WHERE Confidentiel != 0)"),
                    { ucd }))
                return failed();
            // selectAttached() left out the given-name links of these persons, so each gets a
            // single link here. Starting at 511 with two masked persons and neither name present,
            // the surname takes 511, the given name 512 and the links 513 and 514, which leaves
            // next at 515.
            for (const qint64 id : masked) {
                if (!run(QStringLiteral("INSERT INTO LiensPrenoms (CodeID, DateCreation, DateModification, "
                                        "XrefIndividu, XrefPrenom) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                        { next++, created, modified, id, prenomID }))
                    return failed();
            }
        }
    }

    // Pointers to records that stayed behind.
    if (!run(QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = 0, MainEventNaissanceTri = "
                            "100000000000.0, AgeAuDecesTri = 0 "
                            "WHERE CodeMainEventNaissance != 0 AND CodeMainEventNaissance NOT IN (SELECT "
                            "CodeID FROM Evenements)"))
        || !run(QStringLiteral(
            "UPDATE Individus SET CodeMainEventDeces = 0, MainEventDecesTri = 100000000000.0, AgeAuDecesTri "
            "= 0 "
            "WHERE CodeMainEventDeces != 0 AND CodeMainEventDeces NOT IN (SELECT CodeID FROM Evenements)"))
        || !run(QStringLiteral("UPDATE Unions SET CodeMainEventMariage = 0, MainEventMariageTri = 0 "
                               "WHERE CodeMainEventMariage != 0 AND CodeMainEventMariage NOT IN (SELECT "
                               "CodeID FROM Evenements)"))
        || !run(QStringLiteral(
            "UPDATE Evenements SET CodeRepository = 0 "
            "WHERE CodeRepository != 0 AND CodeRepository NOT IN (SELECT CodeID FROM Sources)")))
        return failed();
    // Rattachement points to another row of the same table, hence %1 twice, both replaced by one
    // arg(). If place 30 is attached to 31 and only 30 was selected, its pointer becomes 0; the
    // target is not brought in for it.
    for (const char *table : { "Noms", "Prenoms", "Lieux", "Professions" }) {
        if (!run(QStringLiteral("UPDATE %1 SET Rattachement = 0 WHERE Rattachement != 0 "
                                "AND Rattachement NOT IN (SELECT CodeID FROM %1)")
                     .arg(QLatin1String(table))))
            return failed();
    }
    // The counters of what the new file holds.
    if (!run(QStringLiteral(
            "UPDATE Individus SET NombreEnfants = (SELECT count(*) FROM Individus c "
            "WHERE c.CodePere = Individus.CodeID OR c.CodeMere = Individus.CodeID), "
            "NombreUnions = (SELECT count(*) FROM Unions u WHERE u.Epoux != 0 AND u.Epouse != 0 "
            "AND (u.Epoux = Individus.CodeID OR u.Epouse = Individus.CodeID))"))
        || !run(QStringLiteral("UPDATE Unions SET NombreEnfants = (SELECT count(*) FROM Individus c "
                               "WHERE c.CodeUnionParents = Unions.CodeID)")))
        return failed();

    // The root of the numbering, and the counter.
    const qint64 root
        = dst.int64ForQuery(QStringLiteral("SELECT CodeID FROM Individus WHERE CodeID = ?"), { m_root })
              .value_or(0);
    // Measured again now that the masking rows are in, so NextID lies above every identifier the
    // file holds.
    next = std::max(next, KLRequete::maxCodeIDToutesTables(dst) + 1);
    // An UPDATE that matches no row still succeeds in SQL, so changes() is tested too: without a
    // Preferences row the counter would not be stored. Num1Sosa is 0 when the root person is not
    // among those exported.
    if (!run(QStringLiteral("UPDATE Preferences SET NextID = ?, Num1Sosa = ?"), { next, root })
        || dst.changes() < 1)
        return failed();
    return {};
}

// Copies the file of each exported medium between packages. The list is read in full first, so the
// query is finished before the slow copying starts.
KLResult<void> KLExportKinloom::copyMediaFiles(
    KLKinloomRows &rows, const QString &fromPackage, const QString &toPackage)
{
    QList<std::pair<qint64, QString>> files;
    rows.source()->executeForEachRow(
        QStringLiteral("SELECT CodeID, FileName FROM Medias WHERE CodeID IN temp.media"), {},
        [&files](sqlite3_stmt *s) {
            files << std::pair { sqlite3_column_int64(s, 0),
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))) };
            return true;
        });
    // An entry whose file is absent or fails the test below is passed over, and its record stays
    // in the export. Only a copy that was tried and failed ends the run.
    for (const auto &[id, name] : std::as_const(files)) {
        if (isCancelled())
            return klError(KLErrorCode::ExportCancelled);
        // Medium 42 with photo.jpg is at Media/#42/photo.jpg in both packages, as its identifier
        // does not change.
        const QString folder = QStringLiteral("Media/#%1").arg(id);
        const QFileInfo from(QDir(fromPackage).filePath(folder + QLatin1Char('/') + name));
        const QFileInfo fromFolder(QDir(fromPackage).filePath(folder));
        // Only a regular file of one base name inside the media folder.
        if (!KLKinloomRows::isPlainFileName(name) || fromFolder.isSymLink() || !fromFolder.isDir()
            || from.isSymLink() || !from.isFile())
            continue;
        const QString to = QDir(toPackage).filePath(folder);
        // mkpath() succeeds if the folder already exists, while QFile::copy() refuses to overwrite
        // a file.
        if (!QDir().mkpath(to) || !QFile::copy(from.filePath(), to + QLatin1Char('/') + name))
            return klError(KLErrorCode::ExportWriteFailed, {}, name);
    }
    return {};
}

// Puts the finished package at the destination in two renames, the old content out and the new one
// in. Both folders share a parent directory, so the former file is not copied at any point.
KLResult<void> KLExportKinloom::movePackage(
    const QString &package, const QString &destination, const QString &temporary)
{
    const QString fileName = QFileInfo(destination).fileName();
    // m_rename, when set, replaces only the move of the package. Setting the old content aside and
    // bringing it back use QDir directly.
    const Rename rename = m_rename ? m_rename : [](const QString &from, const QString &to) {
        return QDir().rename(from, to);
    };
    // What the destination held goes aside, and comes back if the package
    // cannot take its place; it leaves with the temporary folder.
    QString previous;
    const QFileInfo there(destination);
    // exists() follows a symbolic link and is false when its target is gone, so isSymLink() is
    // needed to notice a dangling link that still occupies the name.
    if (there.exists() || there.isSymLink()) {
        previous = temporary + QStringLiteral("/previous");
        // If this first rename fails, nothing has moved and the destination is as before.
        if (!QDir().rename(destination, previous))
            return klError(KLErrorCode::ExportWriteFailed, {}, fileName);
    }
    if (!rename(package, destination)) {
        // The old content has to leave the temporary folder again, since that folder is deleted
        // when run() returns. An empty previous means the destination was free and there is
        // nothing to bring back.
        if (!previous.isEmpty())
            QDir().rename(previous, destination);
        return klError(KLErrorCode::ExportWriteFailed, {}, fileName);
    }
    return {};
}
