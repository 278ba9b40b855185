// The quick search of individuals on the file of 100,000 persons, by surname
// prefix and by first-name word, through
// KLRequeteIndividus::arrayCodeIDIndividusWithParams (criteria read from the
// dictionary, statement built, values bound, identifiers gathered), against
// the same indexed statements prepared once and stepped directly with their
// values bound. The texts are prefixes of surnames and first names of the
// file.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QFile>

#include <sqlite3.h>

#include <vector>

namespace
{

MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

// Prefixes of the texts of a dictionary column, spread over the file.
std::vector<QString> prefixes(const QString &sql, int length)
{
    std::vector<QString> texts;
    auto rs = document().connection()->executeQuery(sql);
    while (rs && rs->next()) {
        const QString text = rs->stringForColumnIndex(0).left(length).trimmed();
        if (text.size() == length && std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(text);
    }
    if (texts.empty())
        klBenchFail(QStringLiteral("no texts for ") + sql);
    return texts;
}

const std::vector<QString> &surnames()
{
    static const std::vector<QString> texts = prefixes(
        QStringLiteral("SELECT NomUCD FROM Noms WHERE CodeID % 97 = 0 ORDER BY CodeID LIMIT 40"), 3);
    return texts;
}

const std::vector<QString> &firstNames()
{
    static const std::vector<QString> texts = prefixes(
        QStringLiteral("SELECT PrenomUCD FROM Prenoms WHERE CodeID % 7 = 0 ORDER BY CodeID LIMIT 40"), 4);
    return texts;
}

qint64 s_found = 0;

void measureSearch(benchmark::State &state, bool bySurname)
{
    KLRequeteIndividus requete(&document());
    const auto &texts = bySurname ? surnames() : firstNames();
    const QString key = bySurname ? QStringLiteral("Nom") : QStringLiteral("Prenom");
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        for (const QString &text : texts)
            s_found += requete.arrayCodeIDIndividusWithParams(QVariantMap { { key, text } }).size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void check(sqlite3 *db, int rc, const char *what)
{
    if (rc != SQLITE_OK)
        klBenchFail(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

void bind(sqlite3_stmt *s, int index, const QByteArray &text)
{
    sqlite3_bind_text(s, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// The statements the search runs, prepared once on the same working copy.
void rawSearch(benchmark::State &state, bool bySurname)
{
    const QString path = document().workingCopyPath();
    sqlite3 *db = nullptr;
    check(db, sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
        "cannot open");
    sqlite3_stmt *statement = nullptr;
    const char *sql = bySurname
        ? "SELECT Individus.CodeID FROM Individus WHERE Individus.CodeNom IN (SELECT CodeID FROM Noms WHERE "
          "(NomUCD >= ? AND NomUCD < ?))"
        : "SELECT Individus.CodeID FROM Individus INNER JOIN LiensPrenoms ON Individus.CodeID = "
          "LiensPrenoms.XrefIndividu INNER JOIN Prenoms ON LiensPrenoms.XrefPrenom = Prenoms.CodeID WHERE "
          "((Prenoms.PrenomUCD LIKE ? ESCAPE '\\' OR Prenoms.PrenomUCD LIKE ? ESCAPE '\\'))";
    check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), "cannot prepare");
    // The bound values, made outside the time.
    std::vector<std::pair<QByteArray, QByteArray>> values;
    for (const QString &text : bySurname ? surnames() : firstNames()) {
        if (bySurname)
            values.emplace_back(text.toUtf8(), KLStringCat::prefixUpperBound(text).toUtf8());
        else
            values.emplace_back((text + QLatin1Char('%')).toUtf8(),
                (QStringLiteral("%-") + text + QLatin1Char('%')).toUtf8());
    }
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        for (const auto &[first, second] : values) {
            bind(statement, 1, first);
            bind(statement, 2, second);
            std::vector<qint64> ids;
            while (sqlite3_step(statement) == SQLITE_ROW)
                ids.push_back(sqlite3_column_int64(statement, 0));
            sqlite3_reset(statement);
            s_found += qint64(ids.size());
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    document();

    KLBenchPair surname;
    surname.title = "individuals by surname prefix, 100k persons";
    surname.floorTitle = "the same indexed query, prepared";
    surname.goal = 1.5;
    surname.measure = [](benchmark::State &s) { measureSearch(s, true); };
    surname.floor = [](benchmark::State &s) { rawSearch(s, true); };
    surname.repetitions = 7;
    surname.unitsPerIteration = double(surnames().size());
    surname.unit = "/search";

    KLBenchPair firstName = surname;
    firstName.title = "individuals by first-name word, 100k persons";
    firstName.measure = [](benchmark::State &s) { measureSearch(s, false); };
    firstName.floor = [](benchmark::State &s) { rawSearch(s, false); };
    firstName.unitsPerIteration = double(firstNames().size());
    return klBenchRun(argc, argv, { surname, firstName });
}
