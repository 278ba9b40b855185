#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QUrl>
#include <QVariantMap>
#include <QWaitCondition>

#include "Outils/Plateforme/KLError.h"

#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class KLDatabase;
class MyDocument;
class QThread;

// The Sosa numbering of a family file's root person (the de cujus): the root
// is 1, the father of the person numbered n is 2n and the mother 2n + 1. The
// numbers live in table "NumerosSosa" and the root in "Preferences.Num1Sosa".
//
// A computation runs on a thread of its own. It reads every parent link once
// (holding the connection's lock for that one query), walks the pedigree in
// memory with an explicit stack, depth first and father first, and then
// writes the old rows' deletion, the new rows and the root in one short
// transaction (a savepoint when the connection is already in one) under the
// document lock. So it never holds a transaction open while it walks, the
// edits made meanwhile on the GUI thread stay outside its work, and a
// cancelled computation writes nothing at all.
//
// Starting a computation cancels the one that runs; computations run one at
// a time, in the order started. "KLCalculSosaWillBegin" is posted when a
// computation's thread starts, "KLCalculSosaDidEnd" and
// "KLDatabaseHasChanged" when it ends (also when cancelled); they are posted
// from the thread and so delivered later on the GUI thread: the thread never
// waits for the GUI thread.
//
// WaitUntilCalculSosaFinish() blocks until no computation is running or
// waiting. It must be called without holding the document lock or the
// connection's lock, which the computation needs to write its rows, unless
// the computations were cancelled first (closing does so).
class KLSosaMaker
{
public:
    // One row of the numbering, as the walk makes it.
    struct Row {
        qint64 codeIndi = 0;
        qint64 sosaNum = 0;
        bool multiple = false;
        qint64 firstSosaNum = 0;
        qint64 generation = 0;

        bool operator==(const Row &) const = default;
    };
    // Father and mother of each person; 0 where unknown.
    using ParentLinks = QHash<qint64, std::pair<qint64, qint64>>;

    // Generations above nombreMaxGeneration (the root is generation 1) are
    // not numbered; 0 or less: no limit. With ajoutIndividuImplexe 1 every
    // further meeting of an ancestor adds a row of its own.
    KLSosaMaker(MyDocument *document, qint64 nombreMaxGeneration, int ajoutIndividuImplexe);
    // Cancels the running computation and waits for its thread.
    ~KLSosaMaker();
    KLSosaMaker(const KLSosaMaker &) = delete;
    KLSosaMaker &operator=(const KLSosaMaker &) = delete;

    // Cancels the computation that runs and starts one for the root; returns
    // at once.
    void calculSosaWithDeCujusID(qint64 deCujusID);
    // Cancels every computation started; they end without writing.
    void cancelCalculSosa();
    void WaitUntilCalculSosaFinish();
    bool isCalculSosaRunning() const;
    // Makes sure the file has numbers: with a stored root and an empty table
    // the root is numbered again; without a stored root the first person of
    // the file becomes the root.
    void initialDeCujus();

    // --- Lookups on the document's connection ---------------------------------
    // The stored root; 0 when none.
    qint64 deCujusID() const;
    bool isSosaCalculeForDeCujusID(qint64 deCujusID) const;
    // "NumSosa" and "Multiple" of the person's first row; empty without one.
    QVariantMap numSosaForIndiId(qint64 indiID, qint64 deCujusID) const;
    // The same for the file's stored root (deCujusID()), in one statement.
    QVariantMap numSosaForIndiIdOfRoot(qint64 indiID) const;
    // The row with that identifier under its column names; empty without one.
    QVariantMap numSosaForSosaId(qint64 sosaRowID) const;
    // The person of the next greater (previous smaller, positive) number; 0
    // when there is none.
    qint64 nextSosaForNumSosa(qint64 numSosa, qint64 deCujusID) const;
    qint64 previousSosaForNumSosa(qint64 numSosa, qint64 deCujusID) const;
    // Deletes every row, whatever the root.
    bool deleteSosaWithDeCujusID(qint64 deCujusID);

    // The persons visited by the last computation's walk.
    qint64 mNbRecursionSosa() const { return m_nbRecursionSosa.load(); }
    void setMNbRecursionSosa(qint64 value) { m_nbRecursionSosa = value; }
    qint64 nombreMaxGeneration() const { return m_nombreMaxGeneration; }
    int ajoutIndividuImplexe() const { return m_ajoutIndividuImplexe; }
    // The error of the last computation that failed to write; none after one
    // that succeeded or was cancelled.
    KLError lastError() const;

    // --- The numbering itself ----------------------------------------------------
    // The number of a parent of the person numbered sosaEnfant: 1 for the
    // root (sosaEnfant 0), -1 once the number no longer fits in 64 bits.
    static qint64 calculeNumeroSosaWithSosaEnfant(qint64 sosaEnfant, bool isFeminin);
    // The rows of the numbering of the root, in the order of the walk; no
    // value when the cancel flag was raised. steps receives the number of
    // persons visited. A person met again on its own line of descent (a
    // person recorded as its own ancestor) is not walked again when implex
    // rows are asked for, so that the walk always ends.
    static std::optional<QList<Row>> numberAncestors(const ParentLinks &parents, qint64 deCujusID,
        qint64 nombreMaxGeneration, int ajoutIndividuImplexe, const std::atomic_bool *cancel = nullptr,
        qint64 *steps = nullptr);

private:
    // The first row of the person for the root that the SQL text gives.
    QVariantMap numSosaRow(const QString &root, const QVariantList &values) const;
    struct Computation;
    void run(const std::shared_ptr<Computation> &computation);
    KLError writeRows(const QList<Row> &rows, qint64 deCujusID, const std::atomic_bool &cancel);
    void reapFinishedThreads();
    std::shared_ptr<KLDatabase> connection() const;

    MyDocument *m_document;
    qint64 m_nombreMaxGeneration;
    int m_ajoutIndividuImplexe;
    std::atomic<qint64> m_nbRecursionSosa { 0 };

    // One computation at a time walks and writes.
    QMutex m_runLock;
    // Computations started and not yet ended, and their cancel flags.
    mutable QMutex m_stateLock;
    QWaitCondition m_ended;
    int m_pending = 0;
    std::vector<std::shared_ptr<std::atomic_bool>> m_cancelFlags;
    std::vector<std::unique_ptr<QThread>> m_threads;
    KLError m_lastError;
};
