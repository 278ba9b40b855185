// Individual records: 100,000 persons with parents and unions saved through
// KLIndividu and KLRequeteIndividus in one transaction (their full-text rows
// and their ages in their unions with them), then each loaded fully and
// lightly, against the same rows written and read by a plain prepared
// statement loop in the same run. Building the records and the bound values
// is left out of both times.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace
{

// The count is even, so the couples (1, 2) to (99999, 100000) take in each person exactly once.
// The loads ask for every identifier from 1 up to it, so the saved persons must be numbered
// without a gap.
constexpr int kPersons = 100000;
// Records are built one chunk at a time with the clock stopped, then written with it running. This
// keeps the building out of the time without holding 100,000 records in memory. The transaction is
// not cut by it: it spans all the chunks.
constexpr int kChunk = 1000;
// Unions get identifiers above every person's.
constexpr qint64 kFirstUnion = 1000000;

// Person i (identifier i + 1): its parents are the couple of union
// (i / 3) of the earlier persons, so that every family has three children.
qint64 pereOf(int i)
{
    // The first 100 persons have no parents. After them three persons in a row share a father, the
    // quotient runs through 50 couples, and the last term moves on by 100 identifiers for each
    // thousand persons. Person 100 gets father 1, person 103 father 3, person 1000 father 101 and
    // person 99999 father 9999. The result is odd, as the husbands' identifiers are, and lower
    // than the person's own i + 1, so parents are saved before their children.
    return i < 100 ? 0 : 2 * ((i - 100) / 3 % 50) + 1 + (i / 1000) * 100;
}
qint64 mereOf(int i)
{
    // A wife's identifier follows her husband's. The 0 has to be kept apart, or a person without a
    // father would get person 1 as mother.
    return pereOf(i) == 0 ? 0 : pereOf(i) + 1;
}
qint64 unionOf(int i)
{
    // This is the key writeUnions gives the father's union: father 101 leads to union 1000101.
    // Without the test for 0, persons without parents would point to union 1000000, which is not
    // written.
    return pereOf(i) == 0 ? 0 : kFirstUnion + pereOf(i);
}

// The values depend on i alone, so the saved rows and the raw rows match. No identifier is set
// here: rawSave sets it itself, while the saves through KLRequeteIndividus count on a new file
// numbering the persons in the order they are saved.
void fillPerson(KLIndividu &p, int i)
{
    p.setCodeNom(500000 + i % 3000);
    // An even i has the odd identifier i + 1, so the men are the persons writeUnions puts in Epoux
    // and the women those in Epouse.
    p.setSexe(i % 2 == 0 ? 'm' : 'f');
    // Both %1 are replaced by the one argument. The number is the one used for the name code, so
    // equal codes go with equal names: person 3001 has code 500001 and NOM1 twice.
    p.setNomTri(QStringLiteral("NOM%1\tNOM%1").arg(i % 3000));
    p.setPrenoms(i % 7 == 0 ? QStringLiteral("Jean (dit Jeannot) Marie") : QStringLiteral("Louise Élise"));
    p.setProfession(i % 5 == 0 ? QStringLiteral("laboureur") : QString());
    p.setNumero(QString::number(i));
    p.setCodePere(pereOf(i));
    p.setCodeMere(mereOf(i));
    p.setCodeUnionParents(unionOf(i));
    // Multiples of 4 are even, so half of the husbands have no birth value and all the wives have
    // one. Both branches of the age computation are thus exercised.
    p.setMainEventNaissanceTri(i % 4 == 0 ? kNoDateSortValue : 2.4e9 + i * 1440.0);
}

// The unions of the couples (person 2k + 1 with 2k + 2), written before the
// persons, whose saves then write their ages into them.
void writeUnions(const std::shared_ptr<KLDatabase> &db)
{
    // One transaction for the 50,000 unions; without it each INSERT would be committed on its own.
    // This work falls outside the times of both sides.
    if (!db->beginTransaction())
        klBenchFail(QStringLiteral("cannot begin"));
    // The step of 2 visits the odd identifiers, the last couple being 99999 with 100000.
    for (qint64 epoux = 1; epoux < kPersons; epoux += 2) {
        if (!db->executeUpdate(
                QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) "
                               "VALUES (?, ?, ?, ?)"),
                { kFirstUnion + epoux, epoux, epoux + 1, 2.5e9 }))
            klBenchFail(QStringLiteral("cannot write the unions"));
    }
    if (!db->commit())
        klBenchFail(QStringLiteral("cannot commit"));
}

// The document is returned open with its unions already committed, and the caller has to close it.
// Both save measures start from such a file, so they update the same union rows.
std::unique_ptr<MyDocument> newDocument(const QString &folder)
{
    auto document = std::make_unique<MyDocument>();
    if (!document->createFamilyFile(QUrl::fromLocalFile(folder + QStringLiteral("/Individus.kmw"))))
        klBenchFail(QStringLiteral("cannot create a family file in ") + folder);
    writeUnions(document->connection());
    return document;
}

// --- Saving -----------------------------------------------------------------------------

void measureSave(benchmark::State &state)
{
    for (auto _ : state) {
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("save"));
        // Only the begin, the writing of each chunk and the commit are added up here; making the
        // file, filling the records and closing are not.
        KLBenchClock::duration spent {};
        {
            // The document is declared first in this block because the request and the records are
            // built on its pointer: they are destroyed before it, and all are gone when the folder
            // is removed.
            auto document = newDocument(folder);
            KLRequeteIndividus requete(document.get());
            auto start = KLBenchClock::now();
            if (!requete.beginTransaction())
                klBenchFail(QStringLiteral("cannot begin"));
            spent += KLBenchClock::now() - start;
            std::vector<KLIndividu> persons;
            for (int first = 0; first < kPersons; first += kChunk) {
                persons.clear();
                for (int i = first; i < std::min(kPersons, first + kChunk); ++i) {
                    KLIndividu p(document.get());
                    fillPerson(p, i);
                    persons.push_back(std::move(p));
                }
                start = KLBenchClock::now();
                for (KLIndividu &p : persons) {
                    if (!requete.saveIndividu(p, false).ok())
                        klBenchFail(QStringLiteral("saveIndividu failed"));
                }
                spent += KLBenchClock::now() - start;
            }
            start = KLBenchClock::now();
            // The commit belongs to the time, since the writes of the whole transaction are
            // completed there.
            if (!requete.commitTransaction())
                klBenchFail(QStringLiteral("cannot commit"));
            spent += KLBenchClock::now() - start;
            document->close();
        }
        state.SetIterationTime(klBenchSeconds(spent));
        QDir(folder).removeRecursively();
    }
}

void check(sqlite3 *db, int rc, int expected, const char *what)
{
    // The message is read from the connection at once, as a later SQLite call on it would replace
    // it.
    if (rc != expected)
        klBenchFail(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

sqlite3 *openRaw(const QString &path)
{
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, instead of a new empty database whose
    // tables would be missing later.
    check(db, sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK, "cannot open");
    return db;
}

// The caller owns the statement and must finalize it before the connection is closed.
sqlite3_stmt *prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK, "cannot prepare");
    return statement;
}

void bindText(sqlite3_stmt *s, int index, const QByteArray &text)
{
    // SQLITE_STATIC makes SQLite keep the pointer without copying the bytes, so the array must
    // stay alive and unchanged until the statement has been stepped. The length is given in bytes,
    // not characters: É counts for two.
    sqlite3_bind_text(s, index, text.constData(), int(text.size()), SQLITE_STATIC);
}

void step(sqlite3 *db, sqlite3_stmt *s)
{
    // SQLITE_DONE is also the answer of an UPDATE that matches no row, which rawSave relies on.
    // The reset then lets the statement be bound and run again; the old bindings remain until they
    // are replaced.
    check(db, sqlite3_step(s), SQLITE_DONE, "cannot write");
    sqlite3_reset(s);
}

// The same rows: the person's columns, its full-text row and its ages in
// its unions, identifiers known in advance.
void rawSave(benchmark::State &state)
{
    for (auto _ : state) {
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("save-floor"));
        // A copy of the same new file, unions included.
        const QString path = QDir(folder).filePath(QStringLiteral("floor.sqlite"));
        {
            auto document = newDocument(folder);
            const QString working = document->workingCopyPath();
            // The connection is closed before the copy, so that the file is not copied while a
            // connection still has it open. The copy keeps the whole schema of the new file, not
            // just its tables.
            document->connection()->close();
            if (!QFile::copy(working, path))
                klBenchFail(QStringLiteral("cannot copy ") + working);
            document->close();
        }
        sqlite3 *db = openRaw(path);
        KLBenchClock::duration spent {};
        auto start = KLBenchClock::now();
        // Preparing the four statements is timed, but they are prepared once for all the rows.
        sqlite3_stmt *insert = prepare(db,
            "INSERT INTO Individus (CodeID, DateCreation, DateModification, CodeNom, CodeUnionParents, "
            "CodePere, "
            "CodeMere, Sexe, NomTri, Prenoms, PrenomsUCD, Profession, ProfessionUCD, Numero, "
            "MainEventNaissanceTri, MainEventDecesTri, AgeAuDecesTri) VALUES "
            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        sqlite3_stmt *fullText = prepare(
            db, "INSERT INTO IndividusFullText (XrefIndividu, PrenomsUCD, ProfessionUCD) VALUES (?, ?, ?)");
        // ?1 stands for the same bound birth value in all its places. Person 2, born at 2400001440
        // and married at 2.5e9, gets the age 99998560; a birth of 1e11 gives 0.
        sqlite3_stmt *ageEpoux = prepare(db,
            "UPDATE Unions SET AgeUnionEpouxTri = CASE WHEN ?1 <> 1e11 AND MainEventMariageTri > 0 "
            "THEN MainEventMariageTri - ?1 ELSE 0 END WHERE Epoux = ?2");
        sqlite3_stmt *ageEpouse = prepare(db,
            "UPDATE Unions SET AgeUnionEpouseTri = CASE WHEN ?1 <> 1e11 AND MainEventMariageTri > 0 "
            "THEN MainEventMariageTri - ?1 ELSE 0 END WHERE Epouse = ?2");
        check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK, "cannot begin");
        spent += KLBenchClock::now() - start;
        const QByteArray stamp = QByteArrayLiteral("2026-12-27 02:00:00 +0100");
        // The texts are encoded before the clock starts and kept beside their person, because the
        // bindings point into these arrays until the row is written.
        struct Bound {
            KLIndividu person;
            QByteArray nomTri, prenoms, prenomsUCD, prenomsSansCommentaire, profession, professionUCD, numero;
        };
        std::vector<Bound> rows;
        for (int first = 0; first < kPersons; first += kChunk) {
            rows.clear();
            for (int i = first; i < std::min(kPersons, first + kChunk); ++i) {
                KLIndividu p;
                fillPerson(p, i);
                // Nothing hands out identifiers on this side, so the person gets the i + 1 that
                // the parents and unions expect.
                p.setCodeID(i + 1);
                rows.push_back({ p, p.nomTri().toUtf8(), p.prenoms().toUtf8(), p.strPrenomUCD().toUtf8(),
                    p.strPrenomUCDWithoutCommentaire().toUtf8(), p.profession().toUtf8(),
                    p.profession().toUpper().toUtf8(), p.numero().toUtf8() });
            }
            start = KLBenchClock::now();
            // The rows are taken by reference: bindings into a copy would still be valid within
            // one turn, but the copying would be timed.
            for (const Bound &b : rows) {
                const KLIndividu &p = b.person;
                sqlite3_bind_int64(insert, 1, p.codeID());
                bindText(insert, 2, stamp);
                bindText(insert, 3, stamp);
                sqlite3_bind_int64(insert, 4, p.codeNom());
                sqlite3_bind_int64(insert, 5, p.codeUnionParents());
                sqlite3_bind_int64(insert, 6, p.codePere());
                sqlite3_bind_int64(insert, 7, p.codeMere());
                sqlite3_bind_int64(insert, 8, p.sexe());
                bindText(insert, 9, b.nomTri);
                bindText(insert, 10, b.prenoms);
                // The PrenomsUCD column of Individus takes the form without the comment, while the
                // full-text row below takes the one from strPrenomUCD.
                bindText(insert, 11, b.prenomsSansCommentaire);
                bindText(insert, 12, b.profession);
                bindText(insert, 13, b.professionUCD);
                bindText(insert, 14, b.numero);
                sqlite3_bind_double(insert, 15, p._mainEventNaissanceTri());
                sqlite3_bind_double(insert, 16, p._mainEventDecesTri());
                sqlite3_bind_double(insert, 17, 0);
                step(db, insert);
                sqlite3_bind_int64(fullText, 1, p.codeID());
                bindText(fullText, 2, b.prenomsUCD);
                bindText(fullText, 3, b.professionUCD);
                step(db, fullText);
                // Both updates run for each person, although a person is on one side of a single
                // union: the other update changes nothing.
                for (sqlite3_stmt *age : { ageEpoux, ageEpouse }) {
                    sqlite3_bind_double(age, 1, p._mainEventNaissanceTri());
                    sqlite3_bind_int64(age, 2, p.codeID());
                    step(db, age);
                }
            }
            spent += KLBenchClock::now() - start;
        }
        start = KLBenchClock::now();
        check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, "cannot commit");
        // The statements are finalized before sqlite3_close, which refuses to close a connection
        // that still has some.
        for (sqlite3_stmt *s : { insert, fullText, ageEpoux, ageEpouse })
            sqlite3_finalize(s);
        spent += KLBenchClock::now() - start;
        sqlite3_close(db);
        state.SetIterationTime(klBenchSeconds(spent));
        QDir(folder).removeRecursively();
    }
}

// --- Loading ----------------------------------------------------------------------------

// One file of 100,000 saved persons, open for the whole program.
MyDocument &loadedDocument()
{
    // The static is filled at the first call and then shared by the four load measures, which
    // fetch it before their clocks start.
    static MyDocument *open = [] {
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("load"));
        // The document leaves its unique_ptr because it must outlive this function; the exit
        // callback below deletes it.
        auto *document = newDocument(folder).release();
        KLRequeteIndividus requete(document);
        if (!requete.beginTransaction())
            klBenchFail(QStringLiteral("cannot begin"));
        for (int i = 0; i < kPersons; ++i) {
            KLIndividu p(document);
            fillPerson(p, i);
            if (!requete.saveIndividu(p, false).ok())
                klBenchFail(QStringLiteral("saveIndividu failed"));
        }
        if (!requete.commitTransaction())
            klBenchFail(QStringLiteral("cannot commit"));
        KLBenchEnvironment::instance().atExit([document] { delete document; });
        return document;
    }();
    return *open;
}

void measureLoad(benchmark::State &state, bool light)
{
    MyDocument &document = loadedDocument();
    for (auto _ : state) {
        qint64 sum = 0;
        const auto start = KLBenchClock::now();
        for (qint64 id = 1; id <= kPersons; ++id) {
            const KLIndividu p
                = light ? KLIndividu::initLightWithCodeID(id, &document) : KLIndividu(id, &document);
            // Reading a number and a text from each person gives the loop a result that depends on
            // what was loaded, and DoNotOptimize keeps that result from being dropped.
            sum += p.codeNom() + p.prenoms().size();
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        benchmark::DoNotOptimize(sum);
    }
}

// The same rows read with one prepared statement into plain values.
void rawLoad(benchmark::State &state, bool light)
{
    MyDocument &document = loadedDocument();
    // The handle is borrowed from the open document, so both sides read through the same
    // connection. It must not be closed here; only the statement is finalized.
    sqlite3 *db = document.connection()->sqliteHandle();
    // The statement is prepared once, outside the time. The light form reads 7 columns and the
    // full one whatever the table holds.
    sqlite3_stmt *select = prepare(db,
        light ? "SELECT CodeID, CodeNom, NomTri, Sexe, Prenoms, CodeMainEventNaissance, CodeMainEventDeces "
                "FROM Individus WHERE CodeID = ?"
              : "SELECT * FROM Individus WHERE CodeID = ?");
    for (auto _ : state) {
        qint64 sum = 0;
        const auto start = KLBenchClock::now();
        for (qint64 id = 1; id <= kPersons; ++id) {
            sqlite3_bind_int64(select, 1, id);
            if (sqlite3_step(select) != SQLITE_ROW)
                klBenchFail(QStringLiteral("a person is missing"));
            const int columns = sqlite3_column_count(select);
            // A record is made for each row, so that each text is decoded and stored in one as
            // well.
            KLIndividu p;
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(select, c)) {
                case SQLITE_INTEGER:
                    sum += sqlite3_column_int64(select, c);
                    break;
                case SQLITE_FLOAT:
                    sum += qint64(sqlite3_column_double(select, c));
                    break;
                default: {
                    // The text is asked for before its size, so that the size is that of the UTF-8
                    // form. A NULL column also comes here: a null pointer with size 0 gives an
                    // empty string.
                    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(select, c));
                    // Each text goes into the same field, whichever column it comes from: the cost
                    // of decoding and storing counts, not the resulting person.
                    p.setPrenoms(QString::fromUtf8(text, sqlite3_column_bytes(select, c)));
                    sum += p.prenoms().size();
                }
                }
            }
            // The reset comes before the next bind, which SQLite rejects on a statement that is
            // still on a row.
            sqlite3_reset(select);
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(select);
}

} // namespace

int main(int argc, char **argv)
{
    // The environment must exist before the measures run and last until they end, as they take
    // their scratch folders from its instance.
    KLBenchEnvironment environment(argc, argv);

    KLBenchPair save;
    save.title = "save 100k persons with parents and unions";
    save.floorTitle = "raw prepared loop, same rows";
    save.goal = 1.5;
    save.measure = measureSave;
    save.floor = rawSave;
    save.repetitions = 3;
    save.warmUp = false;
    save.iterations = 1;
    save.unitsPerIteration = kPersons;
    save.unit = "/person";

    // A time for one iteration covers all the persons, hence the units that bring it back to one
    // person.
    KLBenchPair full;
    full.title = "full load of 100k persons";
    full.floorTitle = "raw prepared SELECT *, texts decoded";
    full.goal = 2.0;
    full.measure = [](benchmark::State &s) { measureLoad(s, false); };
    full.floor = [](benchmark::State &s) { rawLoad(s, false); };
    full.repetitions = 3;
    full.iterations = 1;
    full.unitsPerIteration = kPersons;
    full.unit = "/person";

    // The light pair copies the full one and changes its titles and functions only, so a new goal
    // or repetition count set above applies to both.
    KLBenchPair light = full;
    light.title = "light load of 100k persons";
    light.floorTitle = "raw prepared SELECT of 7 columns";
    light.measure = [](benchmark::State &s) { measureLoad(s, true); };
    light.floor = [](benchmark::State &s) { rawLoad(s, true); };

    return klBenchRun(argc, argv, { save, full, light });
}
