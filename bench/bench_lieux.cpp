// A keystroke of town completion: KLSharedData::listeDesCommunes (reads the
// completion countries, cleans the typed text, runs the range search on the
// gazetteer's index through the thread's connection), against the same
// indexed statement prepared once and run directly with its bounds and
// countries bound. The texts are towns typed letter by letter from the
// second letter on, as the completion list asks for them.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchGazetteer.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <sqlite3.h>

#include <vector>

namespace
{

const QString kDataLieux = KLBenchGazetteer::path();

// The French default countries of completion.
const QStringList kCountries { QStringLiteral("FR"), QStringLiteral("CA"), QStringLiteral("BE"),
    QStringLiteral("CH"), QStringLiteral("MC"), QStringLiteral("LU") };

// The reference data the program finds, the gazetteer among it.
KLSharedData &shared()
{
    return *KLBenchGazetteer::shared();
}

// Every keystroke of a few towns, from two letters on.
const std::vector<QString> &keystrokes()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> all;
        for (const char *town : { "Villeneuve-d'Ascq", "Saint-Malo", "Montréal", "Lausanne", "Brest",
                 "Quimperlé", "L'Haÿ-les-Roses", "Bordeaux" }) {
            const QString name = QString::fromUtf8(town);
            for (qsizetype n = 2; n <= name.size(); ++n)
                all.push_back(name.left(n));
        }
        return all;
    }();
    return texts;
}

void measureCompletion(benchmark::State &state)
{
    KLSharedData &data = shared();
    KLUserDefaults::standardUserDefaults().setObject(kCountries, QStringLiteral("KLPrefsCompletionLieux"));
    for (auto _ : state) {
        qsizetype found = 0;
        const auto start = KLBenchClock::now();
        for (const QString &text : keystrokes())
            found += data.listeDesCommunes(text).size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (found == 0)
            klBenchFail(QStringLiteral("the completion found no town"));
    }
}

void rawQuery(benchmark::State &state)
{
    KLSharedData &data = shared();
    // The statement texts and values are worked out before the clock runs.
    std::vector<KLSharedData::Statement> statements;
    for (const QString &text : keystrokes()) {
        if (const auto statement = data.communesStatement(text, kCountries))
            statements.push_back(*statement);
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(("file:" + kDataLieux.toUtf8() + "?mode=ro&immutable=1").constData(), &db,
            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
        != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot open the gazetteer"));
    std::vector<sqlite3_stmt *> prepared;
    std::vector<std::vector<QByteArray>> bound;
    for (const auto &statement : statements) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, statement.sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            klBenchFail(QStringLiteral("cannot prepare: ") + QString::fromUtf8(sqlite3_errmsg(db)));
        prepared.push_back(stmt);
        std::vector<QByteArray> values;
        for (const QVariant &value : statement.values)
            values.push_back(value.toString().toUtf8());
        bound.push_back(values);
    }
    for (auto _ : state) {
        qsizetype found = 0;
        const auto start = KLBenchClock::now();
        for (size_t i = 0; i < prepared.size(); ++i) {
            sqlite3_stmt *stmt = prepared[i];
            for (size_t v = 0; v < bound[i].size(); ++v)
                sqlite3_bind_text(
                    stmt, int(v + 1), bound[i][v].constData(), int(bound[i][v].size()), SQLITE_STATIC);
            std::vector<qint64> ids;
            while (sqlite3_step(stmt) == SQLITE_ROW)
                ids.push_back(sqlite3_column_int64(stmt, 0));
            sqlite3_reset(stmt);
            found += qsizetype(ids.size());
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (found == 0)
            klBenchFail(QStringLiteral("the query found no town"));
    }
    for (sqlite3_stmt *stmt : prepared)
        sqlite3_finalize(stmt);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    shared();

    KLBenchPair completion;
    completion.title = "town completion, one keystroke";
    completion.floorTitle = "the same indexed query, prepared";
    completion.goal = 1.5;
    completion.measure = measureCompletion;
    completion.floor = rawQuery;
    completion.repetitions = 9;
    completion.minTime = 0.3;
    completion.unitsPerIteration = double(keystrokes().size());
    completion.unit = "/key";
    return klBenchRun(argc, argv, { completion });
}
