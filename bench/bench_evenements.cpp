// The event panel of a person with 200 events on the file of 100,000
// persons, in the program's main window: the person becomes the panel's
// owner with the person-entry tab shown, the list is loaded and painted, the
// first event shown with its place, witnesses, citations and media, and the
// person's add menu built from the file's types and labels; against a floor
// of the same rows read by direct statements and the same widgets painted
// again. A second line times the data side alone: the panel's model given
// the person, the visible rows' texts and the add menu, against the direct
// reads.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"
#include "Saisie/Evenements/KLSaisieEventModel.h"
#include "Saisie/TypesEvenements/KLEventTypeMenuModel.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"

#include <QMenu>
#include <QToolButton>

#include <vector>

namespace
{

// The rows a table of the panel shows at once.
constexpr int kVisibleRows = 20;
constexpr int kEvents = 200;

MyDocument &document()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return KLBenchProgram::openedDocument(package);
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
        KLTransaction tx(db);
        bool ok = bool(tx);
        for (int i = 0; ok && i < kEvents; ++i) {
            const int year = 1800 + i % 90;
            ok = db.executeUpdate(
                QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, "
                               "DateTri) VALUES (?, ?, ?, ?, ?)"),
                { eventID + i, codeID, qint64(13 + i % 20), QString::number(year),
                    2378497.0 + 365.25 * (year - 1800) });
        }
        if (!ok || !tx.commit())
            klBenchFail(QStringLiteral("the person's events could not be written"));
        // The window reads its lists again, as after any change of the file.
        document().postDatabaseHasChanged(nullptr);
        return codeID;
    }();
    return id;
}

// The panel of the main window, its person-entry tab shown for the person.
KLSaisieEventController &panel()
{
    static KLSaisieEventController *const shown = [] {
        auto *controller
            = dynamic_cast<KLSaisieEventController *>(document().subsystems().saisieIndiEventCtrl.get());
        if (!controller)
            klBenchFail(QStringLiteral("the main window has no event panel"));
        document().navigation()->loadPCWithCodeID(person(), false);
        document().navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi);
        KLBenchProgram::settleWhen(
            [controller] {
                return controller->model().rowCount() >= kEvents && controller->view()->isVisible();
            },
            "the event panel of the person");
        return controller;
    }();
    return *shown;
}

// Another person of the file with an event of its own, shown before.
qint64 previousPerson()
{
    static const qint64 id = [] {
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT CodeProprietaire FROM Evenements WHERE CodeProprietaire <> ? AND "
                           "EventType < 53 ORDER BY CodeID LIMIT 1"),
            { person() });
        if (!rs || !rs->next())
            klBenchFail(QStringLiteral("no other person with events"));
        return rs->longLongIntForColumnIndex(0);
    }();
    return id;
}

// The person given to the panel as the navigation gives it the centre person
// (the rest of the move, the family core and the summary, is timed by their
// own benchmarks), from another person's events, to the end of the paint of
// the list and the first event, with the add menu built as it is when it
// opens.
void measurePaintedPanel(benchmark::State &state)
{
    KLSaisieEventController &controller = panel();
    QMenu *menu = controller.popUpAddEventIndi()->menu();
    for (auto _ : state) {
        controller.setProprietaire(previousPerson(), false);
        KLBenchProgram::settle();
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        controller.setProprietaire(person(), false);
        emit menu->aboutToShow();
        const QRegion painted = KLBenchProgram::settleWhen(
            [&] {
                return controller.model().rowCount() >= kEvents && controller.model().selectedRow() == 0
                    && !menu->actions().isEmpty();
            },
            "the list of the person");
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (painted.isEmpty())
            klBenchFail(QStringLiteral("the panel painted nothing"));
        s_seen += menu->actions().size();
    }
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
// shown types and labels in use; painted, also what the first event's
// details show (its place, witnesses, citations and media), and the same
// widgets painted again.
void measureFloor(benchmark::State &state, bool painted)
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
        types.reset();
        if (painted) {
            if (!ids.empty()) {
                auto place = db.executeQuery(QStringLiteral("SELECT l.* FROM Evenements e JOIN Lieux l ON "
                                                            "l.CodeID = e.CodeLieu WHERE e.CodeID = ?"),
                    { ids.front() });
                if (place && place->next())
                    s_seen += place->stringForColumnIndex(1).size();
                place.reset();
                for (const char *sql : { "SELECT * FROM LiensIndividus WHERE XrefOrigine = ?",
                         "SELECT * FROM LiensSources WHERE XrefProprietaire = ?",
                         "SELECT * FROM LiensMedias WHERE XrefProprietaire = ?",
                         "SELECT * FROM Notes WHERE CodeProprietaire = ?" }) {
                    auto rs = db.executeQuery(QString::fromLatin1(sql), { ids.front() });
                    while (rs && rs->next())
                        s_seen += rs->longLongIntForColumnIndex(0);
                }
            }
            KLBenchProgram::repaintLast(document());
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();
    person();
    panel();

    KLBenchPair painted;
    painted.title
        = "event panel, a person with 200 events: list, first event, add menu, painted, 100k persons";
    painted.floorTitle
        = "the same rows, types and details read by direct statements, the same widgets painted";
    painted.goal = 2;
    painted.measure = measurePaintedPanel;
    painted.floor = [](benchmark::State &state) { measureFloor(state, true); };
    painted.repetitions = 5;
    painted.unit = "/load";

    KLBenchPair data = painted;
    data.title
        = "event panel, a person with 200 events: list, first event, visible rows, add menu, data side, 100k "
          "persons";
    data.floorTitle = "the same rows and types read by direct statements";
    data.measure = measurePanel;
    data.floor = [](benchmark::State &state) { measureFloor(state, false); };
    return klBenchRun(argc, argv, { painted, data });
}
