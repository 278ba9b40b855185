// Saving after one change: one UPDATE of a person, then MyDocument::saveFiler,
// against a copy of the same working copy beside the package database by the
// system (copy_file_range), flushed, renamed into place, and its folder
// flushed.
//
// First, the signature that the cached file got when it was generated must
// equal the one the program computes now for the same rows: a faster
// signature must be the same signature.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchFiles.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"

#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace
{

// The document every run saves, open for the whole program.
MyDocument &document()
{
    static MyDocument *open = [] {
        auto *document = new MyDocument;
        const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
        if (!document->readFromURL(QUrl::fromLocalFile(package)))
            klBenchFail(QStringLiteral("cannot open ") + package);
        // The first save waits for the check that follows an open.
        if (!document->saveFiler())
            klBenchFail(QStringLiteral("cannot save ") + package);
        KLBenchEnvironment::instance().atExit([document] { delete document; });
        return document;
    }();
    return *open;
}

void checkStoredSignature()
{
    MyDocument probe;
    probe.setFileURL(QUrl::fromLocalFile(KLBenchFamily::cachedPackage(KLBenchFamily::kLarge)));
    const auto db = KLDatabase::databaseWithPath(probe.databasePath());
    if (!db->openReadOnly())
        klBenchFail(QStringLiteral("cannot read ") + probe.databasePath());
    QString stored;
    if (auto rs = db->executeQuery(QStringLiteral("SELECT Signature FROM Preferences")); rs && rs->next())
        stored = rs->stringForColumnIndex(0);
    const QString fresh = KLDatabaseFiler::ComputeSignature(db);
    db->close();
    if (stored != fresh)
        klBenchFail(QStringLiteral("the signature of %1 is %2 now, %3 when it was generated")
                        .arg(probe.databasePath(), fresh, stored));
}

qint64 s_change = 0;

void changeOnePerson()
{
    ++s_change;
    if (!document().connection()->executeUpdate(
            QStringLiteral("UPDATE Individus SET Surnom = ? WHERE CodeID = ("
                           "SELECT CodeID FROM Individus LIMIT 1 OFFSET ?)"),
            { QStringLiteral("change %1").arg(s_change), (s_change * 7919) % 100000 }))
        klBenchFail(QStringLiteral("cannot change a person"));
}

void measureSave(benchmark::State &state)
{
    for (auto _ : state) {
        changeOnePerson();
        const auto start = KLBenchClock::now();
        if (!document().saveFiler())
            klBenchFail(QStringLiteral("cannot save"));
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void copyDurably(benchmark::State &state)
{
    const QString source = document().workingCopyPath();
    const QString target
        = QFileInfo(document().databasePath()).absolutePath() + QStringLiteral("/floor.kinloom");
    for (auto _ : state) {
        changeOnePerson();
        const auto start = KLBenchClock::now();
        KLBenchFiles::copyFileDurably(source, target);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    checkStoredSignature();
    document();

    KLBenchPair save;
    save.title = "save after one change, 100k persons";
    save.floorTitle = "copy_file_range + fsync of file and folder";
    save.goal = 1.15;
    save.measure = measureSave;
    save.floor = copyDurably;
    save.repetitions = 5;
    save.minTime = 0.6;
    return klBenchRun(argc, argv, { save });
}
