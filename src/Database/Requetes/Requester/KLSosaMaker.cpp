/*
 * Numbers the ancestors of a root person on a worker thread and answers lookups on the stored
 * numbers. A start goes from calculSosaWithDeCujusID to run, which reads the parent links, walks
 * them in numberAncestors and hands the rows to writeRows. Cancellation travels through a shared
 * flag, looked at before the read, during the walk and before the write. m_stateLock guards the
 * bookkeeping and is held briefly, while m_runLock covers a computation's whole work.
 */
#include "Database/Requetes/Requester/KLSosaMaker.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <algorithm>

#include <sqlite3.h>

namespace
{

// The greatest child number whose parents still have a number that fits.
constexpr qint64 kLastNumberableChild = qint64(1) << 62;

} // namespace

// What a thread needs from the call that started it. The cancel flag has shared ownership because
// m_cancelFlags holds it as well while the computation is pending.
struct KLSosaMaker::Computation {
    qint64 deCujusID = 0;
    QUrl documentURL;
    std::shared_ptr<std::atomic_bool> cancel;
};

KLSosaMaker::KLSosaMaker(MyDocument *document, qint64 nombreMaxGeneration, int ajoutIndividuImplexe)
    : m_document(document)
    , m_nombreMaxGeneration(nombreMaxGeneration)
    , m_ajoutIndividuImplexe(ajoutIndividuImplexe)
{
}

KLSosaMaker::~KLSosaMaker()
{
    // Cancelling first shortens the wait below and lets a computation that waits for the document
    // lock give up.
    cancelCalculSosa();
    std::vector<std::unique_ptr<QThread>> threads;
    {
        QMutexLocker locker(&m_stateLock);
        // The threads are taken out under the lock but waited for without it: an ending thread
        // takes m_stateLock in run, so waiting with it held would block both.
        threads.swap(m_threads);
    }
    for (auto &thread : threads)
        thread->wait();
}

std::shared_ptr<KLDatabase> KLSosaMaker::connection() const
{
    return m_document ? m_document->connection() : nullptr;
}

qint64 KLSosaMaker::calculeNumeroSosaWithSosaEnfant(qint64 sosaEnfant, bool isFeminin)
{
    if (sosaEnfant == 0)
        return 1;
    // The largest child allowed is 2^62 - 1, whose mother gets 2^63 - 1, the greatest qint64. A
    // child numbered -1 is refused too, so the ancestors beyond an overflow also get -1.
    if (sosaEnfant < 0 || sosaEnfant >= kLastNumberableChild)
        return -1;
    return 2 * sosaEnfant + (isFeminin ? 1 : 0);
}

// A frame carries the child's number, from which the person's own is computed when the frame is
// popped. Root 7 with father 8 and mother 9 gives rows for 7, 8 and 9 with the numbers 1, 2 and 3.
// The explicit stack keeps a deep pedigree from exhausting the call stack.
std::optional<QList<KLSosaMaker::Row>> KLSosaMaker::numberAncestors(const ParentLinks &parents,
    qint64 deCujusID, qint64 nombreMaxGeneration, int ajoutIndividuImplexe, const std::atomic_bool *cancel,
    qint64 *steps)
{
    struct Frame {
        qint64 indi;
        qint64 sosaEnfant;
        bool feminin;
        qint64 generation;
        // Marks the end of a person's ancestors on the current line.
        bool leave;
    };
    struct Seen {
        qint64 minNum = 0;
        bool multiple = false;
    };
    const bool implexRows = ajoutIndividuImplexe == 1;
    QList<Row> rows;
    QHash<qint64, Seen> seen;
    QHash<qint64, int> onLine;
    std::vector<Frame> stack { { deCujusID, 0, false, 1, false } };
    qint64 visited = 0;
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        if (frame.leave) {
            // Both parents' lines are done here. A count is needed, not a mere mark, because
            // without implex rows a person may be open twice on one line.
            if (--onLine[frame.indi] == 0)
                onLine.remove(frame.indi);
            continue;
        }
        // The rows made so far are dropped, so a cancelled walk yields no partial numbering.
        if (cancel && cancel->load())
            return std::nullopt;
        // Unknown parents are pushed as 0 and dropped here, before they are counted. With a limit
        // of 3, a person at generation 4 gets no row and the line ends.
        if (frame.indi == 0 || (nombreMaxGeneration > 0 && frame.generation > nombreMaxGeneration))
            continue;
        ++visited;
        const auto links = parents.value(frame.indi);
        const qint64 number = calculeNumeroSosaWithSosaEnfant(frame.sosaEnfant, frame.feminin);
        auto found = seen.find(frame.indi);
        bool walkParents = true;
        if (found == seen.end()) {
            seen.insert(frame.indi, { number, false });
            rows.append({ frame.indi, number, false, 0, frame.generation });
        } else {
            // Without implex rows the second meeting still walks on, so that the person's
            // ancestors are met again and marked multiple too. As the third stops, nobody's
            // parents are walked more than twice, which also ends a loop in the links.
            const bool secondMeeting = !found->multiple;
            found->multiple = true;
            if (implexRows) {
                // The row carries the smallest number of the earlier meetings, and then minNum
                // takes in this one. Met as 8, 6 and 14, a person gets rows with firstSosaNum 0, 8
                // and 6.
                rows.append({ frame.indi, number, true, found->minNum, frame.generation });
                found->minNum = std::min(found->minNum, number);
            } else if (!secondMeeting) {
                // A third meeting without implex rows ends the line here.
                walkParents = false;
            }
        }
        // With implex rows every meeting walks on: a line that comes back to
        // one of its own descendants would never end.
        if (walkParents && implexRows && onLine.contains(frame.indi))
            walkParents = false;
        if (!walkParents)
            continue;
        // The mother is walked after the father and all his ancestors.
        stack.push_back({ frame.indi, 0, false, 0, true });
        // The leave frame lies under both parents, so the person counts as on the line until their
        // last ancestor is popped.
        ++onLine[frame.indi];
        stack.push_back({ links.second, number, true, frame.generation + 1, false });
        stack.push_back({ links.first, number, false, frame.generation + 1, false });
    }
    // A first row was made before any second meeting could be known, so the flag is filled in from
    // the final state.
    for (Row &row : rows)
        row.multiple = seen.value(row.codeIndi).multiple;
    if (steps)
        *steps = visited;
    return rows;
}

void KLSosaMaker::reapFinishedThreads()
{
    // Called with m_stateLock held.
    for (auto it = m_threads.begin(); it != m_threads.end();) {
        if ((*it)->isFinished()) {
            (*it)->wait();
            // Erasing deletes the QThread, which must not be running at that point.
            it = m_threads.erase(it);
        } else {
            ++it;
        }
    }
}

// One lock covers everything from the cancelling to the storing of the thread, so the new thread
// cannot do its closing bookkeeping before it is stored.
void KLSosaMaker::calculSosaWithDeCujusID(qint64 deCujusID)
{
    auto computation = std::make_shared<Computation>();
    computation->deCujusID = deCujusID;
    computation->documentURL = m_document ? m_document->fileURL() : QUrl();
    computation->cancel = std::make_shared<std::atomic_bool>(false);
    QMutexLocker locker(&m_stateLock);
    reapFinishedThreads();
    // Done before the new flag is added, otherwise the computation would cancel itself.
    for (const auto &flag : m_cancelFlags)
        flag->store(true);
    m_cancelFlags.push_back(computation->cancel);
    // Counted here and not in the thread, so that a wait right after this call already sees it.
    ++m_pending;
    std::unique_ptr<QThread> thread(QThread::create([this, computation] { run(computation); }));
    thread->setObjectName(QStringLiteral("KLSosaMaker"));
    thread->start();
    m_threads.push_back(std::move(thread));
}

void KLSosaMaker::cancelCalculSosa()
{
    QMutexLocker locker(&m_stateLock);
    for (const auto &flag : m_cancelFlags)
        flag->store(true);
}

void KLSosaMaker::WaitUntilCalculSosaFinish()
{
    QMutexLocker locker(&m_stateLock);
    // The wait gives up m_stateLock while it sleeps, so ending threads can take it. The loop is
    // needed because each ending wakes the waiters, even while others are pending.
    while (m_pending > 0)
        m_ended.wait(&m_stateLock);
}

bool KLSosaMaker::isCalculSosaRunning() const
{
    QMutexLocker locker(&m_stateLock);
    return m_pending > 0;
}

KLError KLSosaMaker::lastError() const
{
    QMutexLocker locker(&m_stateLock);
    return m_lastError;
}

// A second computation waits at m_runLock after posting its first notification; if it is cancelled
// meanwhile, it skips the query, the walk and the write.
void KLSosaMaker::run(const std::shared_ptr<Computation> &computation)
{
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.post(KLCalculSosaWillBegin, this);
    KLError error;
    bool cancelled = false;
    {
        QMutexLocker runLocker(&m_runLock);
        const std::atomic_bool &cancel = *computation->cancel;
        ParentLinks parents;
        const auto db = connection();
        bool read = false;
        if (!cancel && db && db->isOpen()) {
            const auto connectionLock = db->lockConnection();
            read = db->executeForEachRow(QStringLiteral("SELECT CodeID, CodePere, CodeMere FROM Individus"),
                {}, [&parents](sqlite3_stmt *statement) {
                    // SQLite reads a null parent column as 0, which the walk takes as unknown.
                    parents.insert(sqlite3_column_int64(statement, 0),
                        { sqlite3_column_int64(statement, 1), sqlite3_column_int64(statement, 2) });
                    return true;
                });
            if (!read)
                error = KLError { KLErrorCode::SosaWriteFailed, {}, db->lastErrorMessage(), {} };
        }
        m_nbRecursionSosa = 0;
        std::optional<QList<Row>> rows;
        if (read && !cancel) {
            qint64 steps = 0;
            rows = numberAncestors(parents, computation->deCujusID, m_nombreMaxGeneration,
                m_ajoutIndividuImplexe, &cancel, &steps);
            m_nbRecursionSosa = steps;
        }
        if (rows)
            error = writeRows(*rows, computation->deCujusID, cancel);
        // A write error counts as a failure even if the flag was raised. Without an error, missing
        // rows or a raised flag leave m_lastError as it was.
        cancelled = !error.isError() && (!rows || cancel);
    }
    if (error.isError())
        qWarning("Sosa numbering of %lld not written: %s", static_cast<long long>(computation->deCujusID),
            qPrintable(error.detail));
    {
        QMutexLocker locker(&m_stateLock);
        if (!cancelled)
            m_lastError = error;
        m_cancelFlags.erase(std::remove(m_cancelFlags.begin(), m_cancelFlags.end(), computation->cancel),
            m_cancelFlags.end());
        --m_pending;
        // Waiters may go on from here, before the two notifications below are posted.
        m_ended.wakeAll();
    }
    center.post(KLCalculSosaDidEnd, this);
    center.post(KLDatabaseHasChanged, this, { { KLDOCUMENT_URL, computation->documentURL } });
}

// Replaces the whole table and stores the root. An empty error stands for giving up as well as for
// success.
KLError KLSosaMaker::writeRows(const QList<Row> &rows, qint64 deCujusID, const std::atomic_bool &cancel)
{
    if (!m_document)
        return {};
    // A computation cancelled while it waits for the document gives up, so
    // that a caller holding the document lock may cancel it and wait.
    QRecursiveMutex &documentLock = m_document->documentLock();
    // Tries for 20 ms at a time, so a raised flag is noticed between two tries.
    while (!documentLock.tryLock(20)) {
        if (cancel)
            return {};
    }
    // Unlocks on every return. It is declared before the transaction, which is therefore destroyed
    // first, with the document still locked.
    const std::unique_ptr<QRecursiveMutex, void (*)(QRecursiveMutex *)> documentLocker(
        &documentLock, [](QRecursiveMutex *lock) { lock->unlock(); });
    const auto db = connection();
    // A computation started meanwhile replaces this one: nothing is written.
    if (cancel || !db || !db->isOpen())
        return {};
    auto failed = [&db] { return KLError { KLErrorCode::SosaWriteFailed, {}, db->lastErrorMessage(), {} }; };
    KLTransaction tx(db);
    if (!tx)
        return failed();
    // Not limited to this root, so the table holds the numbers of one root at a time.
    if (!db->executeUpdate(QStringLiteral("DELETE FROM NumerosSosa")))
        return failed();
    const QString insert
        = QStringLiteral("INSERT INTO NumerosSosa (CodeIndi, SosaNum, Multiple, FirstSosaNum, "
                         "Generation, CodeDeCujus) VALUES (?, ?, ?, ?, ?, ?)");
    for (const Row &row : rows) {
        if (!db->executeUpdate(insert,
                { row.codeIndi, row.sosaNum, row.multiple ? 1 : 0, row.firstSosaNum, row.generation,
                    deCujusID }))
            return failed();
    }
    // Part of the same transaction as the rows, so that the stored root and its numbers change
    // together.
    if (!db->executeUpdate(QStringLiteral("UPDATE Preferences SET Num1Sosa = ?"), { deCujusID }))
        return failed();
    if (!tx.commit())
        return failed();
    return {};
}

void KLSosaMaker::initialDeCujus()
{
    const auto db = connection();
    if (!db || !db->isOpen())
        return;
    const qint64 root = deCujusID();
    if (root > 0) {
        // A count that yields no value is taken as 0 and starts a numbering as well.
        if (db->int64ForQuery(QStringLiteral("SELECT COUNT(*) FROM NumerosSosa")).value_or(0) == 0)
            calculSosaWithDeCujusID(root);
        return;
    }
    const qint64 first
        = db->int64ForQuery(QStringLiteral("SELECT CodeID FROM Individus LIMIT 1")).value_or(0);
    if (first > 0)
        calculSosaWithDeCujusID(first);
}

qint64 KLSosaMaker::deCujusID() const
{
    const auto db = connection();
    if (!db || !db->isOpen())
        return 0;
    return db->int64ForQuery(QStringLiteral("SELECT Num1Sosa FROM Preferences")).value_or(0);
}

bool KLSosaMaker::isSosaCalculeForDeCujusID(qint64 deCujusID) const
{
    const auto db = connection();
    return db && db->isOpen()
        && db->int64ForQuery(QStringLiteral("SELECT CodeID FROM NumerosSosa WHERE CodeDeCujus = ? LIMIT 1"),
                 { deCujusID })
               .has_value();
}

QVariantMap KLSosaMaker::numSosaForIndiId(qint64 indiID, qint64 deCujusID) const
{
    return numSosaRow(QStringLiteral("?"), { indiID, deCujusID });
}

QVariantMap KLSosaMaker::numSosaForIndiIdOfRoot(qint64 indiID) const
{
    // The stored root as deCujusID() reads it (0 without one), in the same
    // statement.
    return numSosaRow(QStringLiteral("IFNULL((SELECT Num1Sosa FROM Preferences), 0)"), { indiID });
}

QVariantMap KLSosaMaker::numSosaRow(const QString &root, const QVariantList &values) const
{
    const auto db = connection();
    if (!db || !db->isOpen())
        return {};
    // The root goes into the SQL as text, so it must be a fixed expression and not a value. The
    // lowest CodeID decides when implex rows gave the person several.
    auto rs = db->executeQuery(QStringLiteral("SELECT SosaNum, Multiple FROM NumerosSosa WHERE CodeIndi = ? "
                                              "AND CodeDeCujus = %1 ORDER BY CodeID LIMIT 1")
                                   .arg(root),
        values);
    if (!rs || !rs->next())
        return {};
    return { { QStringLiteral("NumSosa"), rs->longLongIntForColumnIndex(0) },
        { QStringLiteral("Multiple"), rs->boolForColumnIndex(1) } };
}

QVariantMap KLSosaMaker::numSosaForSosaId(qint64 sosaRowID) const
{
    const auto db = connection();
    if (!db || !db->isOpen())
        return {};
    auto rs = db->executeQuery(QStringLiteral("SELECT CodeIndi, SosaNum, Multiple, FirstSosaNum, Generation, "
                                              "CodeDeCujus FROM NumerosSosa WHERE CodeID = ?"),
        { sosaRowID });
    if (!rs || !rs->next())
        return {};
    QVariantMap row;
    // Each column is read as an integer, so Multiple comes back as a number here, not as the
    // boolean of numSosaRow.
    for (int i = 0; i < rs->columnCount(); ++i)
        row.insert(rs->columnNameForIndex(i), rs->longLongIntForColumnIndex(i));
    return row;
}

qint64 KLSosaMaker::nextSosaForNumSosa(qint64 numSosa, qint64 deCujusID) const
{
    const auto db = connection();
    if (!db || !db->isOpen())
        return 0;
    // Gaps are skipped: with the numbers 1, 2, 3 and 6, the next after 3 is the person numbered 6.
    // The result is a person's code, not a number.
    return db
        ->int64ForQuery(
            QStringLiteral("SELECT CodeIndi FROM NumerosSosa WHERE SosaNum > ? AND CodeDeCujus = ? "
                           "ORDER BY SosaNum LIMIT 1"),
            { numSosa, deCujusID })
        .value_or(0);
}

qint64 KLSosaMaker::previousSosaForNumSosa(qint64 numSosa, qint64 deCujusID) const
{
    const auto db = connection();
    if (!db || !db->isOpen())
        return 0;
    // The lower bound leaves out the -1 of numbers that did not fit. Nothing comes before number
    // 1, so the root gives 0.
    return db
        ->int64ForQuery(
            QStringLiteral("SELECT CodeIndi FROM NumerosSosa WHERE SosaNum < ? AND SosaNum > 0 AND "
                           "CodeDeCujus = ? ORDER BY SosaNum DESC LIMIT 1"),
            { numSosa, deCujusID })
        .value_or(0);
}

bool KLSosaMaker::deleteSosaWithDeCujusID(qint64)
{
    const auto db = connection();
    // Num1Sosa stays as it is, so a later initialDeCujus numbers the stored root again.
    return db && db->isOpen() && db->executeUpdate(QStringLiteral("DELETE FROM NumerosSosa"));
}
