// The event panel of a person with 200 events on the file of 100,000
// persons: the list is loaded, the first event shown, the visible rows of
// the table given their texts, and the person's add menu built from the
// file's types and labels; against a floor of the same rows read by direct
// statements.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"
#include "Saisie/Evenements/KLSaisieEventModel.h"
#include "Saisie/TypesEvenements/KLEventTypeMenuModel.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"

#include <vector>

namespace
{

// The rows a table of the panel shows at once.
constexpr int kVisibleRows = 20;
constexpr int kEvents = 200;

MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

qint64 s_seen = 0;

// A person of the file given 200 dated events of several types.
qint64 person()
{
    static const qint64 id = [] {
        KLDatabase &db = *document().connection();
        auto rs = db.executeQuery(QStringLiteral("SELECT CodeID FROM Individus ORDER BY CodeID LIMIT 1"));
        if (!rs || !rs->next())
            klBenchFail(QStringLiteral("no person"));
        const qint64 codeID = rs->longLongIntForColumnIndex(0);
        rs.reset();
        auto next = db.executeQuery(QStringLiteral("SELECT MAX(CodeID) FROM Evenements"));
        qint64 eventID = next && next->next() ? next->longLongIntForColumnIndex(0) + 1000000 : 10000000;
        next.reset();
        for (int i = 0; i < kEvents; ++i) {
            const int year = 1800 + i % 90;
            db.executeUpdate(
                QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, "
                               "DateTri) VALUES (?, ?, ?, ?, ?)"),
                { eventID + i, codeID, qint64(13 + i % 20), QString::number(year),
                    2378497.0 + 365.25 * (year - 1800) });
        }
        return codeID;
    }();
    return id;
}

void measurePanel(benchmark::State &state)
{
    KLSaisieEventModel model(&document());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        model.setProprietaire(person(), false);
        for (int row = 0; row < kVisibleRows && row < model.rowCount(); ++row)
            for (int column = 0; column < KLSaisieEventModel::ColIconData; ++column)
                s_seen += model.cellText(row, column).size();
        KLEventTypesVocabulary vocabulary(&document());
        s_seen += KLEventTypeMenuModel::menuForEvents(vocabulary, true).size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The same reads by direct statements: the events in date order with their
// owners, types and dates, the visible rows' events, the person, and the
// shown types and labels in use.
void measureFloor(benchmark::State &state)
{
    KLDatabase &db = *document().connection();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        std::vector<qint64> ids;
        {
            // With what places each event in the list: owner, type, date.
            auto rs = db.executeQuery(
                QStringLiteral(
                    "SELECT CodeID, CodeProprietaire, EventType, DateGed, DateTri FROM Evenements "
                    "WHERE CodeProprietaire = ?1 OR CodeProprietaire IN "
                    "(SELECT CodeID FROM Unions WHERE Epoux = ?1 OR Epouse = ?1) ORDER BY DateTri"),
                { person() });
            while (rs && rs->next()) {
                ids.push_back(rs->longLongIntForColumnIndex(0));
                s_seen += rs->longLongIntForColumnIndex(2) + rs->stringForColumnIndex(3).size();
            }
        }
        for (size_t row = 0; row < ids.size() && row < size_t(kVisibleRows); ++row) {
            auto rs
                = db.executeQuery(QStringLiteral("SELECT * FROM Evenements WHERE CodeID = ?"), { ids[row] });
            if (rs && rs->next())
                s_seen += rs->stringForColumnIndex(8).size();
            auto who
                = db.executeQuery(QStringLiteral("SELECT * FROM Individus WHERE CodeID = ?"), { person() });
            if (who && who->next())
                s_seen += who->stringForColumnIndex(1).size();
        }
        // The shown types and titles of persons: a shown untitled event of
        // each type through the index of types, the titled ones through the
        // index of titles.
        auto types = db.executeQuery(QStringLiteral(
            "WITH Codes(Code) AS (VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9),(10),(11),(12),(13),"
            "(14),(15),(16),(17),(18),(19),(20),(21),(22),(23),(24),(25),(26),(27),(28),(29),(30),(31),"
            "(32),(33),(34),(35),(36),(37),(38)) "
            "SELECT EventType, Titre, ShowInTypesList FROM (SELECT EventType, Titre, ShowInTypesList, "
            "TriTypeUCD, TriTitreUCD FROM Evenements WHERE CodeID IN (SELECT (SELECT CodeID FROM Evenements "
            "WHERE EventType = Codes.Code AND ifnull(+TitreUCD, '') = '' AND +ShowInTypesList <> 0 LIMIT 1) "
            "FROM Codes) UNION ALL SELECT EventType, Titre, ShowInTypesList, TriTypeUCD, TriTitreUCD FROM "
            "Evenements WHERE TitreUCD > '' AND +EventType BETWEEN 0 AND 38 AND +ShowInTypesList <> 0 "
            "GROUP BY TitreUCD, EventType, ShowInTypesList) ORDER BY TriTypeUCD, TriTitreUCD, EventType"));
        while (types && types->next())
            s_seen += types->longLongIntForColumnIndex(0);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    document();
    person();

    KLBenchPair panel;
    panel.title
        = "event panel, a person with 200 events: list, first event, visible rows, add menu, 100k persons";
    panel.floorTitle = "the same rows and types read by direct statements";
    panel.goal = 2;
    panel.measure = measurePanel;
    panel.floor = measureFloor;
    panel.repetitions = 5;
    panel.unit = "/load";
    return klBenchRun(argc, argv, { panel });
}
