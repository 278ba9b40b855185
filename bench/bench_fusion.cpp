// The merge of two persons: the comparison of two persons who each have
// 100 events, 10 unions (with the same ten spouses, so that the unions
// pair) and 50 media (the same fifty), and their merge, in a scratch copy
// of the 10,000-person file, against a floor made in the same run: the
// same rows read by statements (the persons, their events with their
// citations, roles and media links, their unions with their events,
// children and media links, the media with their thumbnails) and the same
// rows written raw in one transaction (B's events and media links moved to
// A, B's unions and B deleted).
//
// Each iteration works on a new pair, made outside the time.
//
// Usage: bench_fusion [--reps=N] [--verbose]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Doublons/KLFusionIndividus.h"
#include "MainDocument/MyDocument.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace
{

// Times KLFusionIndividus against hand-written SQL, both working on the one scratch document. On
// either side, newPair builds two persons with matching families before the clock starts, and only
// the time taken from then on is reported as the iteration's time. The spouses and media are
// created once and reused, while the persons, events and unions are new for each pair, so the
// document keeps changing from one iteration to the next. The floor follows the links between
// tables by hand, one statement at a time, then does its writes in a single transaction.
constexpr double kGoal = 3;
constexpr int kEvents = 100;
constexpr int kUnions = 10;
constexpr int kMedias = 50;

MyDocument &document()
{
    return KLBenchFamily::openedScratchCopy(KLBenchFamily::kSmall);
}

// Ends the whole process on failure, so an incomplete family is never timed as if it were a full
// one.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_fusion: %s failed\n", what);
        std::exit(1);
    }
}

qint64 newPerson(qint64 sexe)
{
    KLIndividu person(&document());
    person.setCodeNom(1);
    person.setPrenoms(QStringLiteral("Jean Pierre"));
    person.setSexe(sexe);
    check(person.saveIndividu().ok(), "a person");
    return person.codeID();
}

// Filled once by makeShared and then only read; the identifiers belong to the document returned by
// document().
std::vector<qint64> s_spouses;
std::vector<qint64> s_medias;

// The ten spouses and the fifty media that every pair shares.
void makeShared()
{
    // A filled spouse list stands for both lists being ready: a failed check on the way exits the
    // process, so no later call sees them half made.
    if (!s_spouses.empty())
        return;
    for (int i = 0; i < kUnions; ++i)
        s_spouses.push_back(newPerson(KLIndividu::kSexeFeminin));
    // This man only carries the generated pictures so that their media can be found; he is never
    // part of a pair.
    const qint64 owner = newPerson(KLIndividu::kSexeMasculin);
    KLBenchFamily::attachGeneratedPictures(document(), owner, kMedias, QSize(320, 240));
    KLRequeteMedias requete(&document());
    // The request gives identifiers of links, not of media, so each one is resolved to its
    // XrefMedia before being kept.
    for (const qint64 lien : requete.liensMediaIdForProprietaire(owner)) {
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT XrefMedia FROM LiensMedias WHERE CodeID = ?"),
            { QVariant::fromValue(lien) });
        check(rs && rs->next(), "a media");
        s_medias.push_back(rs->longLongIntForColumnIndex(0));
    }
}

qint64 personWithFamily()
{
    // The person is saved first because the events, unions and media links below all refer to its
    // identifier.
    const qint64 id = newPerson(KLIndividu::kSexeMasculin);
    for (int i = 0; i < kEvents; ++i) {
        KLEvenement event(&document());
        event.setCodeProprietaire(id);
        // Births and deaths pair with the other person's; the rest are minor events.
        event.setEventType(i == 0 ? KLEvenement::kNaissance : (i == 1 ? KLEvenement::kDeces : 20));
        // The day stays within 1 to 28 and the year is different for each event: i = 0 gives 1 JAN
        // 1800, i = 28 gives 1 JAN 1828, i = 99 gives 16 JAN 1899. Both persons of a pair get the
        // same series of dates.
        event.setDateGed(QStringLiteral("%1 JAN %2").arg(1 + i % 28).arg(1800 + i));
        check(event.saveEvenement().ok(), "an event");
    }
    KLRequeteUnions unions(&document());
    for (const qint64 spouse : s_spouses)
        check(unions.addUnionForEpouxID(id, spouse).ok(), "a union");
    KLRequeteMedias medias(&document());
    for (const qint64 media : s_medias)
        check(medias.addLienMediaforProprietaire(id, media).ok(), "a media link");
    return id;
}

std::pair<qint64, qint64> newPair()
{
    // Must come before the two persons: with empty lists they would be made without unions or
    // media, and no check would fail.
    makeShared();
    const qint64 a = personWithFamily();
    const qint64 b = personWithFamily();
    // Delivers the Qt events posted during the set-up now, so that they are not left pending when
    // the caller starts its clock.
    QCoreApplication::processEvents();
    return { a, b };
}

void measureMerge(benchmark::State &state)
{
    for (auto _ : state) {
        const auto [a, b] = newPair();
        const auto start = KLBenchClock::now();
        KLFusionIndividus fusion(&document());
        fusion.afficheFusionWithIndiA(a, b);
        const auto merged = fusion.fusionne();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!merged)
            std::fprintf(stderr, "bench_fusion: the merge failed: %s\n", qPrintable(merged.error().detail));
        // Waits outside the measured time, before the next iteration adds a new pair to the
        // document.
        document().WaitUntilCalculSosaFinish();
    }
}

// Reads every column of every row of the statement.
qint64 readRows(KLDatabase &db, const QString &sql, const QVariantList &values, QList<qint64> *ids = nullptr)
{
    // Adds up text lengths, which forces each column to be fetched and converted instead of merely
    // stepping over the rows.
    qint64 seen = 0;
    auto rs = db.executeQuery(sql, values);
    while (rs && rs->next()) {
        for (int c = 0; c < rs->columnCount(); ++c)
            seen += rs->stringForColumnIndex(c).size();
        // Column 0 is taken as the identifier, so a caller passing a list needs a statement whose
        // first column is the one it wants.
        if (ids)
            *ids << rs->longLongIntForColumnIndex(0);
    }
    return seen;
}

// A running total of characters, not of rows, kept over all the floor's iterations and printed by
// main.
qint64 s_seen = 0;

// Serves persons, events and unions alike, since the link tables are searched by owner identifier.
// An owner with 50 media links costs 153 statements: three for the links, then three for each
// media.
void readOwner(KLDatabase &db, qint64 owner)
{
    const QVariantList id { QVariant::fromValue(owner) };
    s_seen += readRows(db, QStringLiteral("SELECT * FROM LiensSources WHERE XrefProprietaire = ?"), id);
    s_seen += readRows(db, QStringLiteral("SELECT * FROM LiensIndividus WHERE XrefOrigine = ?"), id);
    QList<qint64> liens;
    s_seen
        += readRows(db, QStringLiteral("SELECT * FROM LiensMedias WHERE XrefProprietaire = ?"), id, &liens);
    for (const qint64 lien : std::as_const(liens)) {
        QList<qint64> media;
        readRows(db, QStringLiteral("SELECT XrefMedia FROM LiensMedias WHERE CodeID = ?"), { lien }, &media);
        if (media.isEmpty())
            continue;
        s_seen += readRows(db, QStringLiteral("SELECT * FROM Medias WHERE CodeID = ?"), { media.first() });
        s_seen += readRows(
            db, QStringLiteral("SELECT * FROM MediasVignette WHERE CodeID = ?"), { media.first() });
    }
}

// The two lists are appended to and then walked here, so they must be empty on entry; the caller
// reuses them for its writes.
void readPerson(KLDatabase &db, qint64 person, QList<qint64> &events, QList<qint64> &unions)
{
    const QVariantList id { QVariant::fromValue(person) };
    s_seen += readRows(db, QStringLiteral("SELECT * FROM Individus WHERE CodeID = ?"), id);
    s_seen
        += readRows(db, QStringLiteral("SELECT * FROM Evenements WHERE CodeProprietaire = ?"), id, &events);
    for (const qint64 event : std::as_const(events))
        readOwner(db, event);
    readOwner(db, person);
    // The numbered parameter ?1 lets one bound value match either column, so the person's unions
    // are found on both sides.
    s_seen
        += readRows(db, QStringLiteral("SELECT * FROM Unions WHERE Epoux = ?1 OR Epouse = ?1"), id, &unions);
    for (const qint64 u : std::as_const(unions)) {
        QList<qint64> unionEvents;
        s_seen += readRows(
            db, QStringLiteral("SELECT * FROM Evenements WHERE CodeProprietaire = ?"), { u }, &unionEvents);
        for (const qint64 event : std::as_const(unionEvents))
            readOwner(db, event);
        readOwner(db, u);
        s_seen += readRows(db, QStringLiteral("SELECT * FROM Individus WHERE CodeUnionParents = ?"), { u });
    }
}

void floorMerge(benchmark::State &state)
{
    for (auto _ : state) {
        const auto [a, b] = newPair();
        const auto start = KLBenchClock::now();
        KLDatabase &db = *document().connection();
        QList<qint64> eventsA, unionsA, eventsB, unionsB;
        readPerson(db, a, eventsA, unionsA);
        readPerson(db, b, eventsB, unionsB);
        {
            KLTransaction transaction(document().connection());
            const QVariant toA = QVariant::fromValue(a);
            // With 100 events and 10 unions for B, the transaction holds 112 statements: 100
            // updates, one delete of links, 10 deletes of unions and one of the person.
            for (const qint64 event : std::as_const(eventsB))
                db.executeUpdate(
                    QStringLiteral("UPDATE Evenements SET CodeProprietaire = ? WHERE CodeID = ?"),
                    { toA, QVariant::fromValue(event) });
            // B's links are deleted, not moved: A already has links to the same fifty media.
            db.executeUpdate(QStringLiteral("DELETE FROM LiensMedias WHERE XrefProprietaire = ?"),
                { QVariant::fromValue(b) });
            for (const qint64 u : std::as_const(unionsB))
                db.executeUpdate(
                    QStringLiteral("DELETE FROM Unions WHERE CodeID = ?"), { QVariant::fromValue(u) });
            db.executeUpdate(
                QStringLiteral("DELETE FROM Individus WHERE CodeID = ?"), { QVariant::fromValue(b) });
            // The commit happens before the clock is read, so its cost counts in the floor.
            check(transaction.commit(), "the floor's commit");
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    KLBenchPair merge;
    merge.title = "compare and merge two persons of 100 events, 10 unions and 50 media";
    merge.floorTitle = "the same rows read and written raw";
    merge.goal = kGoal;
    merge.measure = measureMerge;
    merge.floor = floorMerge;
    // One iteration per repetition means that each measured time comes from a single fresh pair.
    merge.iterations = 1;
    merge.repetitions = 5;
    merge.unit = "/merge";
    const int status = klBenchRun(argc, argv, { merge });
    std::printf("rows read by the floor: %lld\n", static_cast<long long>(s_seen));
    return status;
}
