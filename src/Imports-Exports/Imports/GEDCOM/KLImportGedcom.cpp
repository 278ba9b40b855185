// The GEDCOM import driver: preparation, the run in one transaction, cancel,
// progress and identifiers.
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"

#include "Imports-Exports/Imports/GEDCOM/KLGedcomPlaceForm.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDeferredIndexes.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLIndividusFullTextBatch.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteMaintenance.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

namespace
{

// The largest tables the passes fill: into a new family file, their
// indexes are built after the rows, but for those the saves look rows up by
// (the persons of a surname, the events of an owner).
const QStringList kDeferredIndexTables { QStringLiteral("Individus"), QStringLiteral("Unions"),
    QStringLiteral("Evenements") };
const QStringList kIndexesLookedUp { QStringLiteral("idx_Individus_CodeNom"),
    QStringLiteral("idx_Evenements_CodeProprietaire") };

// The place keys by the code of a place row of the window.
const QStringList &placeFieldNames()
{
    static const QStringList fields { QStringLiteral("ville"), QStringLiteral("codeLieu"),
        QStringLiteral("departement"), QStringLiteral("region"), QStringLiteral("pays"),
        QStringLiteral("subdivision"), QStringLiteral("ignorer") };
    return fields;
}

int placeFieldCode(const QString &key)
{
    return int(placeFieldNames().indexOf(key));
}

} // namespace

namespace
{

KLError importError(KLErrorCode code, const char *key, const QString &detail, const QString &file)
{
    return klError(code, QString::fromLatin1(key), detail, { file });
}

} // namespace

KLImportGedcomOptions KLImportGedcomOptions::fromUserDefaults()
{
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    KLImportGedcomOptions options;
    const auto flag = [&](const char *key, bool fallback) {
        const QVariant value = defaults.objectForKey(QString::fromLatin1(key));
        return value.isValid() ? value.toBool() : fallback;
    };
    options.importImages = flag("KLImpGedImportImages", true);
    options.importSources = flag("KLImpGedImportSources", true);
    options.sharedSource = flag("KLImpGedSharedSource", false);
    const QString name = defaults.stringForKey(QStringLiteral("KLImpGedSharedSourceName"));
    if (!name.isEmpty())
        options.sharedSourceName = name;
    return options;
}

KLImportGedcom::KLImportGedcom(const QString &filePath, MyDocument *document,
    KLImportGedcomDelegate *delegate, KLProgressMonitor *progress)
    : m_filePath(filePath)
    , m_document(document)
    , m_delegate(delegate ? delegate : &m_headless)
    , m_progress(progress)
    , m_options(KLImportGedcomOptions::fromUserDefaults())
{
}

KLImportGedcom::~KLImportGedcom()
{
    // A preparation or a run still going stops at its next step, without a
    // word to the window, which may be going too; a finished one hears
    // nothing more.
    if ((m_worker && m_worker->isRunning()) || (m_preparer && m_preparer->isRunning()))
        m_cancelled = true;
    waitForPreparation();
    waitForImport();
    // A preparation not followed by an import gives the counter back.
    if (m_prepared && !m_ran && m_document) {
        QMutexLocker lock(&m_document->documentLock());
        m_document->setNextIdForImport(0);
    }
}

// --- Preparation -----------------------------------------------------------------------------

namespace
{

// The shares of the preparation's work done after each of its steps; the
// first pass takes the rest.
constexpr double kShareRead = 0.10;
constexpr double kShareDecoded = 0.30;
constexpr double kShareSplit = 0.40;

} // namespace

void KLImportGedcom::startPreparation(std::function<void(const KLResult<void> &)> done)
{
    if (m_preparer || m_prepared)
        return;
    m_preparer.reset(QThread::create([this, done = std::move(done)] {
        const KLResult<void> result = prepareImport();
        if (done)
            done(result);
    }));
    m_preparer->start();
}

bool KLImportGedcom::waitForPreparation(unsigned long milliseconds)
{
    if (!m_preparer)
        return true;
    return milliseconds == ULONG_MAX ? m_preparer->wait()
                                     : m_preparer->wait(QDeadlineTimer(qint64(milliseconds)));
}

bool KLImportGedcom::preparationGoesOn(double share)
{
    const int percent = int(100.0 * qBound(0.0, share, 1.0));
    // 0 and 100 mean more than a share: the end of the preparation is told apart.
    if (percent > m_preparedPercent && percent > 0 && percent < 100) {
        m_preparedPercent = percent;
        m_delegate->progressGedcom(percent);
    }
    return !cancelled();
}

KLError KLImportGedcom::cancelledPreparation()
{
    if (m_prepared && m_document) {
        QMutexLocker lock(&m_document->documentLock());
        m_document->setNextIdForImport(0);
    }
    return klError(KLErrorCode::ImportCancelled);
}

KLResult<void> KLImportGedcom::prepareImport()
{
    const QString fileName = QFileInfo(m_filePath).fileName();
    if (!m_document || !m_document->connection())
        return klError(KLErrorCode::RecordNoDocument);
    m_delegate->prepareImportEnCours();
    m_delegate->progressGedcom(-2);
    m_progressBegun = false;
    m_preparedPercent = 0;
    m_lastReport.start();

    // Read once: a regular file only, its size capped.
    const QFileInfo info(m_filePath);
    if (!info.exists() || !info.isFile())
        return importError(KLErrorCode::GedcomUnreadable, "KLLOC_GEDCOM_ERR_UNREADABLE",
            QStringLiteral("not a regular file"), fileName);
    if (info.size() > kMaxFileBytes)
        return importError(KLErrorCode::GedcomUnreadable, "KLLOC_GEDCOM_ERR_TOO_LARGE",
            QString::number(info.size()), fileName);
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return importError(
            KLErrorCode::GedcomUnreadable, "KLLOC_GEDCOM_ERR_UNREADABLE", file.errorString(), fileName);
    QByteArray bytes;
    const KLGedcomDecoder::ReadStatus read = KLGedcomDecoder::readAll(file, kMaxFileBytes, bytes);
    file.close();
    if (read == KLGedcomDecoder::ReadStatus::TooLarge)
        return importError(KLErrorCode::GedcomUnreadable, "KLLOC_GEDCOM_ERR_TOO_LARGE",
            QStringLiteral("over %1 bytes").arg(kMaxFileBytes), fileName);
    if (read == KLGedcomDecoder::ReadStatus::Failed)
        return importError(
            KLErrorCode::GedcomUnreadable, "KLLOC_GEDCOM_ERR_UNREADABLE", file.errorString(), fileName);

    if (!preparationGoesOn(kShareRead))
        return cancelledPreparation();
    m_decodingInfo = KLGedcomDecoder::decode(bytes);
    bytes = QByteArray();
    if (!preparationGoesOn(kShareDecoded))
        return cancelledPreparation();
    m_report = KLImportGedcomReport {};
    m_report.decoding = KLGedcomDecoder::charsetName(m_decodingInfo.charset);
    m_report.log = m_decodingInfo.log;
    m_lines = KLGedcomLines(std::move(m_decodingInfo.text), m_report.log);
    m_decodingInfo.text.clear();
    if (!preparationGoesOn(kShareSplit))
        return cancelledPreparation();

    // The identifiers of the records come from the import counter.
    {
        QMutexLocker lock(&m_document->documentLock());
        const qint64 last = KLRequete(m_document).lastID();
        if (last < 0)
            return klError(
                KLErrorCode::RecordWriteFailed, {}, QStringLiteral("the file's counter cannot be read"));
        m_firstImportID = last + 1;
        m_document->setNextIdForImport(m_firstImportID);
    }
    m_prepared = true;
    m_records = KLGedcomRecords(
        m_lines, [this] { return nextID(); }, m_report.log,
        [this](qint32 done, qint32 total) {
            return preparationGoesOn(kShareSplit + (1.0 - kShareSplit) * double(done) / double(total));
        });
    if (m_records.stopped() || cancelled())
        return cancelledPreparation();
    if (m_records.idFailed() || !m_records.isValid()) {
        // Nothing will be imported: the counter goes off at once.
        QMutexLocker lock(&m_document->documentLock());
        m_document->setNextIdForImport(0);
    }
    if (m_records.idFailed())
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("no identifier"));
    if (!m_records.isValid()) {
        m_delegate->fichierGedcomNonValide();
        m_delegate->changeImportEnCours(true);
        return importError(KLErrorCode::GedcomInvalid,
            m_lines.count() == 0 ? "KLLOC_GEDCOM_ERR_EMPTY" : "KLLOC_GEDCOM_ERR_INVALID",
            QStringLiteral("no HEAD first or no TRLR last"), fileName);
    }

    // The place rows: the default order, and the parts of the first places.
    m_ordreDesLieux = { QStringLiteral("ville"), QStringLiteral("codeLieu"), QStringLiteral("departement"),
        QStringLiteral("region"), QStringLiteral("pays"), QStringLiteral("subdivision") };
    QList<KLElementsLieux> rows(6);
    for (int r = 0; r < 6; ++r)
        rows[r].ordre = r;
    const QStringList &examples = m_records.placeExamples();
    for (int n = 0; n < examples.size(); ++n) {
        const QStringList parts = examples.at(n).split(QLatin1Char(','));
        for (int p = 0; p < parts.size() && p < 6; ++p)
            rows[p].elt[n] = parts.at(p);
    }
    // A header FORM presets the rows: each part fills the field its
    // jurisdiction names, the rows it does not reach the subdivision.
    m_headerPlaceOrder = m_records.placeForm().isEmpty()
        ? QStringList()
        : KLGedcomPlaceForm::orderFromForm(m_records.placeForm());
    if (!m_headerPlaceOrder.isEmpty()) {
        m_ordreDesLieux = m_headerPlaceOrder;
        for (int r = 0; r < 6; ++r)
            rows[r].ordre = r < m_headerPlaceOrder.size() ? placeFieldCode(m_headerPlaceOrder.at(r)) : 5;
    }
    const QString &software = m_records.logiciel();
    if (software == QLatin1String("GENEATIQUE"))
        rows[5].ordre = 6;
    m_delegate->setExemplesLieux(rows);
    m_delegate->changeNombreTotalIndividus(m_records.records(KLGedcomKind::Individual).size());
    m_delegate->changeNombreTotalUnions(m_records.records(KLGedcomKind::Family).size());
    m_delegate->changeNombreTotalSources(m_records.records(KLGedcomKind::Source).size());
    m_delegate->changeFileName(fileName);

    static const QStringList kinloomPC { QStringLiteral("KINLOOM 12 PC"), QStringLiteral("KINLOOM 11 PC"),
        QStringLiteral("KINLOOM 10 PC"), QStringLiteral("KINLOOM 9 PC"), QStringLiteral("LE SOUCHIER") };
    m_fromKinloomPC = kinloomPC.contains(software);
    static const QStringList logsAOrdre { QStringLiteral("MACFAMILYTREE"), QStringLiteral("MACGENEALOGIE"),
        QStringLiteral("GENEATIQUE") };
    m_afficheChoixOrdre
        = logsAOrdre.contains(software.toUpper()) || software.startsWith(QLatin1String("KINLOOM"));

    m_avancementCpt = 0;
    m_avancementMax = m_records.recordCount();
    m_delegate->progressGedcom(0);
    m_delegate->changeImportEnCours(false);
    return {};
}

// --- Run ---------------------------------------------------------------------------------------

void KLImportGedcom::readDelegateAnswers()
{
    m_quoteMode = m_delegate->modeTraitementGuillemetPrenoms() == 2 ? 2 : 1;
    const QStringList &fields = placeFieldNames();
    const QList<KLElementsLieux> rows = m_delegate->exemplesLieux();
    if (!rows.isEmpty()) {
        m_ordreDesLieux.clear();
        for (const KLElementsLieux &row : rows) {
            if (row.ordre >= 0 && row.ordre <= 6)
                m_ordreDesLieux << fields.at(row.ordre);
        }
    }
}

void KLImportGedcom::startImport(std::function<void(const KLResult<KLImportGedcomReport> &)> done)
{
    if (m_worker)
        return;
    readDelegateAnswers();
    m_worker.reset(QThread::create([this, done = std::move(done)] {
        const auto result = import();
        if (done)
            done(result);
    }));
    m_worker->start(QThread::HighPriority);
}

bool KLImportGedcom::waitForImport(unsigned long milliseconds)
{
    if (!m_worker)
        return true;
    return milliseconds == ULONG_MAX ? m_worker->wait()
                                     : m_worker->wait(QDeadlineTimer(qint64(milliseconds)));
}

void KLImportGedcom::cancelImportGedcom()
{
    if (m_cancelled.exchange(true))
        return;
    if (m_progress)
        m_progress->cancel();
    m_delegate->progressGedcom(-5);
    m_delegate->changeImportEnCours(false);
    m_delegate->appShouldAbortImportGedcom();
}

bool KLImportGedcom::cancelled() const
{
    return m_cancelled.load() || (m_progress && m_progress->isCancelled());
}

KLResult<KLImportGedcomReport> KLImportGedcom::import()
{
    if (!m_prepared || m_ran || !m_records.isValid())
        return klError(KLErrorCode::GedcomInvalid, QStringLiteral("KLLOC_GEDCOM_ERR_INVALID"),
            QStringLiteral("not prepared"), { QFileInfo(m_filePath).fileName() });
    m_ran = true;
    if (!m_document || !m_document->connection())
        return klError(KLErrorCode::RecordNoDocument);
    if (!m_worker)
        readDelegateAnswers();
    MyDocument *document = m_document;
    const auto db = document->connection();

    // The counter goes off whatever happens; the file's own was never moved.
    struct CounterOff {
        MyDocument *document;
        ~CounterOff() { document->setNextIdForImport(0); }
    };
    QMutexLocker documentLock(&document->documentLock());
    CounterOff counterOff { document };

    m_delegate->resetSharedDicosProfessions();
    m_delegate->changeImportEnCours(true);
    m_delegate->progressGedcom(-2);
    if (m_progress)
        m_progress->begin(QStringLiteral("GEDCOM"), m_avancementMax + kFinishingSteps);
    m_progressBegun = true;
    m_finishingSteps = 0;
    m_lastReport.start();

    KLResult<void> run = [&]() -> KLResult<void> {
        KLTransaction tx(db);
        if (!tx)
            return klError(
                KLErrorCode::RecordWriteFailed, {}, QStringLiteral("begin: ") + db->lastErrorMessage());
        // The records' saves inside run no savepoints of their own: any of
        // them that fails fails the import, which is rolled back whole.
        KLFlatSavepoints flatSavepoints(db);
        // Each first name of the file is looked up once, not once per bearer.
        KLPrenomsCache prenoms(document);
        // The persons' full-text rows are indexed as a whole after the passes.
        KLIndividusFullTextBatch fullText(document);
        // Into a new family file, the persons, unions and events are written
        // first and their secondary indexes built once, from the rows.
        KLDeferredIndexes deferredIndexes(db, kDeferredIndexTables, kIndexesLookedUp);
        if (!deferredIndexes.isValid())
            return klError(
                KLErrorCode::RecordWriteFailed, {}, QStringLiteral("indexes: ") + db->lastErrorMessage());
        if (auto passes = runPasses(); !passes)
            return passes;
        if (cancelled())
            return klError(KLErrorCode::ImportCancelled);
        if (!deferredIndexes.rebuild([this] { pulse(); }))
            return klError(
                KLErrorCode::RecordWriteFailed, {}, QStringLiteral("indexes: ") + db->lastErrorMessage());
        finishingStep();
        if (!fullText.write([this] { pulse(); }))
            return klError(
                KLErrorCode::RecordWriteFailed, {}, QStringLiteral("full text: ") + db->lastErrorMessage());
        finishingStep();
        if (auto cleaned = cleanUps(); !cleaned)
            return cleaned;
        finishingStep();
        if (auto derived = derivedColumns(); !derived)
            return derived;
        finishingStep();
        KLRequete requete(document);
        if (m_idNum1Sosa != 0 && document->deCujusID() == 0) {
            if (!requete.setNum1Sosa(m_idNum1Sosa))
                return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("root person"));
            m_report.deCujusID = m_idNum1Sosa;
        }
        const qint64 maxID = requete.maxCodeIDToutesTables();
        if (maxID < 0 || requete.setNextID(maxID + 1) != maxID + 1)
            return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("next identifier"));
        pulse();
        if (cancelled())
            return klError(KLErrorCode::ImportCancelled);
        if (db->flatSavepointsBroken())
            return klError(
                KLErrorCode::RecordWriteFailed, {}, QStringLiteral("a write failed inside the import"));
        if (!tx.commit())
            return klError(
                KLErrorCode::RecordWriteFailed, {}, QStringLiteral("commit: ") + db->lastErrorMessage());
        return {};
    }();
    if (!run) {
        if (m_progress)
            m_progress->end();
        m_progressBegun = false;
        m_delegate->changeImportEnCours(false);
        m_delegate->progressGedcom(-5);
        return run.error();
    }
    document->setNextIdForImport(0);
    documentLock.unlock();

    // The numbering writes in a transaction of its own under the document
    // lock, which this thread no longer holds. Its announcement reaches the
    // main window, which reads the file anew, before the steps that follow
    // it reach the import window.
    finishingStep();
    if (KLSosaMaker *sosa = document->sosaMaker()) {
        if (m_report.deCujusID)
            sosa->calculSosaWithDeCujusID(m_report.deCujusID);
        else
            sosa->initialDeCujus();
        sosa->WaitUntilCalculSosaFinish();
    }
    finishingStep();
    m_report.localizedPlaces = KLRequeteLieux(document).getLocalisedPlaces();
    countDroppedLines();
    // The log as a file the user can open; an import does not fail for it.
    const QString logPath = KLGedcomLogFile::pathForGedcomFile(m_filePath);
    if (KLGedcomLogFile::write(m_report.log, logPath))
        m_report.logPath = logPath;
    // The progress ends with the numbering, the last long step.
    if (m_progress)
        m_progress->end();
    m_progressBegun = false;
    m_delegate->changeImportEnCours(false);
    // One announcement for the whole import.
    if (m_announcesChange)
        document->postDatabaseHasChanged(this);
    m_delegate->importDidFinishWithLocalizedPlaces(m_report.localizedPlaces);
    m_delegate->importDidStop();
    return m_report;
}

KLResult<void> KLImportGedcom::runPasses()
{
    // The visibility a new event takes is asked of the file once per type
    // and title, not once per event.
    KLShowInTypesListCache shownTypes(m_document);
    traiteNotes();
    createSharedSource();
    traiteIndividus();
    traiteUnions();
    traiteRepositories();
    traiteSources();
    traiteMedias();
    if (failed())
        return m_failure;
    return {};
}

KLResult<void> KLImportGedcom::cleanUps()
{
    // Every union the import wrote stays, with one partner or none: the
    // unions pass left out the families that hold nothing.
    // Events of this import on a place without town move to the town their
    // subdivision names; places of this import that no event uses go.
    return KLRequeteMaintenance(m_document).nettoyageLieux(m_firstImportID);
}

KLResult<void> KLImportGedcom::derivedColumns()
{
    // The rows of this import only: the persons it made have parents and
    // unions of the import alone.
    const auto db = m_document->connection();
    const QVariantList first { QVariant::fromValue(m_firstImportID) };
    const auto ids = [&](const char *table) {
        return KLRecordAccess::codeIDs(
            db, QStringLiteral("SELECT CodeID FROM %1 WHERE CodeID >= ?").arg(QLatin1String(table)), first);
    };
    const QList<qint64> individus = ids("Individus");
    const QList<qint64> evenements = ids("Evenements");
    const QList<qint64> unions = ids("Unions");
    if (db->hadError())
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("derived columns"));
    // A piece at a time, so that the run tells it goes on and hears a cancel.
    constexpr qsizetype kPiece = 10000;
    const qsizetype most = std::max({ individus.size(), evenements.size(), unions.size() });
    KLRequeteMaintenance maintenance(m_document);
    for (qsizetype from = 0; from < most; from += kPiece) {
        if (!carryOn())
            return klError(KLErrorCode::ImportCancelled);
        if (auto done = maintenance.nettoyageChampsCalcules(nullptr, individus.mid(from, kPiece),
                evenements.mid(from, kPiece), unions.mid(from, kPiece), [this](qint64) { pulse(); });
            !done)
            return done;
    }
    return {};
}

// --- Helpers -----------------------------------------------------------------------------------

qint64 KLImportGedcom::nextID()
{
    return KLRequete(m_document).nextID();
}

bool KLImportGedcom::check(const KLResult<void> &result)
{
    if (!result && !failed())
        m_failure = result.error();
    return result.ok();
}

bool KLImportGedcom::checkWrite(bool written, const QString &what)
{
    if (!written && !failed()) {
        const auto db = m_document ? m_document->connection() : nullptr;
        m_failure = klError(KLErrorCode::RecordWriteFailed, {},
            what + QStringLiteral(": ") + (db ? db->lastErrorMessage() : QString()));
    }
    return written;
}

void KLImportGedcom::logLine(const KLGedcomLine &line, const char *key, const QString &argument)
{
    m_report.log << KLGedcomLogEntry { line.index >= 0 ? m_lines.fileLine(line.index) : 0,
        QString::fromLatin1(key), argument };
    // A line left out with what is under it: each line under it is named
    // too, so that the log lists every line the import did not read.
    static const QStringList wholeLineKeys { QStringLiteral("KLLOC_GEDCOM_LOG_TAG_DROPPED"),
        QStringLiteral("KLLOC_GEDCOM_LOG_CITATION_DROPPED"),
        QStringLiteral("KLLOC_GEDCOM_LOG_COORDINATES_DROPPED"),
        QStringLiteral("KLLOC_GEDCOM_LOG_ADDRESS_DROPPED"), QStringLiteral("KLLOC_GEDCOM_LOG_RESI_DROPPED") };
    if (line.index < 0 || !wholeLineKeys.contains(QLatin1String(key)))
        return;
    // The lines under it as the record gives them: those it left out are
    // logged already.
    const KLGedcomRecordLines under = m_records.record(line.index, nullptr);
    for (qsizetype k = 1; k < under.size(); ++k)
        m_report.log << KLGedcomLogEntry { m_lines.fileLine(under.at(k).index),
            QStringLiteral("KLLOC_GEDCOM_LOG_UNDER_DROPPED"), under.at(k).tag };
}

void KLImportGedcom::logUnread(const Lines &block, std::initializer_list<const char *> read, const char *key)
{
    if (block.isEmpty())
        return;
    const int level = block.first().level + 1;
    for (qsizetype k = 1; k < block.size(); ++k) {
        const KLGedcomLine &line = block.at(k);
        if (line.level != level || KLGedcomRecords::isContinuation(line))
            continue;
        if (std::none_of(
                read.begin(), read.end(), [&](const char *tag) { return line.tag == QLatin1String(tag); }))
            logLine(line, key, line.tag);
    }
}

void KLImportGedcom::countDroppedLines()
{
    QSet<qint64> lines;
    qint64 stretches = 0;
    for (const KLGedcomLogEntry &entry : std::as_const(m_report.log)) {
        // A line kept in a note is not dropped.
        if (entry.line <= 0 || isKeptInNote(entry.key))
            continue;
        if (entry.lineCount > 1)
            stretches += entry.lineCount; // what follows the trailer: named by no other entry
        else
            lines.insert(entry.line);
    }
    m_report.droppedLines = lines.size() + stretches;
    if (m_report.droppedLines > 0)
        m_report.log << KLGedcomLogEntry { 0, QStringLiteral("KLLOC_GEDCOM_LOG_LINES_DROPPED"),
            QString::number(m_report.droppedLines) };
}

bool KLImportGedcom::carryOn()
{
    pulse();
    return !cancelled();
}

void KLImportGedcom::pulse()
{
    if (m_lastReport.isValid() && m_lastReport.elapsed() < kPulseMilliseconds)
        return;
    m_lastReport.start();
    if (!m_progressBegun) {
        m_delegate->progressGedcom(-2);
        return;
    }
    if (m_progress)
        m_progress->step(0);
    if (const double percent = percentDone(); percent > 0)
        m_delegate->progressGedcom(percent);
}

void KLImportGedcom::notifyAvancement()
{
    m_lastReport.start();
    const qint64 done = m_avancementCpt++;
    if (m_progress)
        m_progress->step();
    if (m_avancementMax > 1 && m_avancementCpt % 10 == 0)
        m_delegate->progressGedcom(kRecordsPercent * double(done) / double(m_avancementMax - 1));
}

void KLImportGedcom::finishingStep()
{
    m_lastReport.start();
    m_finishingSteps = std::min(m_finishingSteps + 1, kFinishingSteps);
    if (m_progress)
        m_progress->step();
    m_delegate->progressGedcom(percentDone());
}

double KLImportGedcom::percentDone() const
{
    if (m_finishingSteps > 0)
        return kRecordsPercent + (100 - kRecordsPercent) * m_finishingSteps / (kFinishingSteps + 1);
    if (m_avancementMax <= 0)
        return 0;
    return kRecordsPercent * double(std::min(m_avancementCpt, m_avancementMax)) / double(m_avancementMax);
}

bool KLImportGedcom::isKeptInNote(const QString &key)
{
    // What these entries name was read, into the owner's note.
    return key == QLatin1String("KLLOC_GEDCOM_LOG_FAMC_IN_NOTE")
        || key == QLatin1String("KLLOC_GEDCOM_LOG_KEPT_IN_NOTE");
}
