// The HTML summary of a person with 300 events, 20 unions and 500 roles in
// other persons' events, on the file of 100,000 persons, in the summary
// palette of the program's main window as a click on the person opens it;
// against a floor of the same rows read by direct statements and joined
// into one text, and the same widgets painted again. A second line times
// the data side alone: the summary's text built, against the direct reads.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"
#include "support/KLBenchSummaryFloor.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"
#include "MainDocument/Resume/KLResumeHtmlIndi.h"

#include <vector>

namespace
{

constexpr int kEvents = 300;
constexpr int kUnions = 20;
constexpr int kRoles = 500;

MyDocument &document()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return KLBenchProgram::openedDocument(package);
}

qint64 s_seen = 0;

qint64 scalar(KLDatabase &db, const QString &sql)
{
    auto rs = db.executeQuery(sql);
    return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : 0;
}

// The first person of the file, given its events, its unions with other
// persons of the file (each with a dated marriage) and roles in the events
// of other persons, in the working copy only.
qint64 person()
{
    static const qint64 id = [] {
        KLDatabase &db = *document().connection();
        const qint64 codeID = scalar(db, QStringLiteral("SELECT MIN(CodeID) FROM Individus"));
        const qint64 eventID = scalar(db, QStringLiteral("SELECT MAX(CodeID) FROM Evenements")) + 1000000;
        const qint64 unionID = scalar(db, QStringLiteral("SELECT MAX(CodeID) FROM Unions")) + 1000000;
        const qint64 lienID = scalar(db, QStringLiteral("SELECT MAX(CodeID) FROM LiensIndividus")) + 1000000;
        const qint64 lieu = scalar(db, QStringLiteral("SELECT MIN(CodeID) FROM Lieux"));
        KLTransaction tx(db);
        bool ok = bool(tx);
        for (int i = 0; ok && i < kEvents; ++i) {
            const int year = 1800 + i % 90;
            ok = db.executeUpdate(
                QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, "
                               "DateGed, DateTri, CodeLieu) VALUES (?, ?, ?, ?, ?, ?)"),
                { eventID + i, codeID, qint64(13 + i % 20), QString::number(year),
                    2378497.0 + 365.25 * (year - 1800), lieu });
        }
        for (int i = 0; ok && i < kUnions; ++i) {
            const qint64 marriage = eventID + kEvents + i;
            ok = db.executeUpdate(QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse, "
                                                 "CodeMainEventMariage) VALUES (?, ?, ?, ?)"),
                     { unionID + i, codeID, codeID + 1 + i, marriage })
                && db.executeUpdate(
                    QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, "
                                   "DateGed, DateTri, CodeLieu) VALUES (?, ?, 61, ?, ?, ?)"),
                    { marriage, unionID + i, QStringLiteral("1850"), 2378497.0 + 365.25 * 50, lieu });
        }
        // Roles in events of other persons, read from the file.
        std::vector<qint64> others;
        {
            auto rs
                = db.executeQuery(QStringLiteral("SELECT CodeID FROM Evenements WHERE CodeProprietaire <> ? "
                                                 "AND EventType < 53 ORDER BY CodeID LIMIT ?"),
                    { codeID, kRoles });
            while (rs && rs->next())
                others.push_back(rs->longLongIntForColumnIndex(0));
        }
        for (size_t i = 0; ok && i < others.size(); ++i) {
            ok = db.executeUpdate(
                QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, "
                               "TypeLienIndividu) VALUES (?, ?, ?, ?)"),
                { lienID + qint64(i), others[i], codeID, qint64(101 + i % 6) });
        }
        if (!ok || !tx.commit())
            klBenchFail(QStringLiteral("the person's rows could not be written"));
        // The window reads its lists again, as after any change of the file.
        document().postDatabaseHasChanged(nullptr);
        return codeID;
    }();
    return id;
}

// The summaries the palette of the main window has shown.
int s_shown = 0;

KLWebViewResume &resumeView()
{
    static KLWebViewResume *const view = [] {
        auto *found = &KLBenchProgram::child<KLWebViewResume>(document(), QStringLiteral("resume"));
        QObject::connect(found, &KLWebViewResume::pageShown, [] { ++s_shown; });
        if (!found->isVisible())
            klBenchFail(QStringLiteral("the summary palette is not shown"));
        return found;
    }();
    return *view;
}

// Another person's summary shown first, then a click on the person (as on
// a person of a list of the window) to the end of the paint of its summary.
void measurePaintedResume(benchmark::State &state)
{
    KLWebViewResume &view = resumeView();
    KLIndiNavigation &navigation = *document().navigation();
    const auto shows = [&](qint64 id) {
        const int before = s_shown;
        navigation.showResumeForIndiId(id);
        return KLBenchProgram::settleWhen(
            [&] { return s_shown > before && view.resumeHtml(); }, "the summary of the person");
    };
    for (auto _ : state) {
        shows(person() + kUnions + 1);
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        const QRegion painted = shows(person());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (painted.isEmpty())
            klBenchFail(QStringLiteral("the summary painted nothing"));
        s_seen += view.document()->characterCount();
    }
}

void measureResume(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const KLIndividu individu(person(), &document());
        const KLResumeHtmlIndi resume(&document(), individu);
        s_seen += resume.strHtml().size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The same rows by direct statements, joined into one text: the person,
// its parents, its events with their places, its unions with the spouse
// and the marriage, its children, the roles with their events and owners,
// the witnesses of its events, and its person links.
void measureFloor(benchmark::State &state, bool painted)
{
    KLDatabase &db = *document().connection();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        s_seen += KLBenchSummaryFloor::read(db, person());
        if (painted)
            KLBenchProgram::repaintLast(document());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();
    person();
    resumeView();

    KLBenchPair painted;
    painted.title = "person summary, 300 events, 20 unions, 500 roles, painted, 100k persons";
    painted.floorTitle = "the same rows read by direct statements and joined, the same widgets painted";
    painted.goal = 3;
    painted.measure = measurePaintedResume;
    painted.floor = [](benchmark::State &state) { measureFloor(state, true); };
    painted.repetitions = 5;
    painted.unit = "/summary";

    KLBenchPair resume = painted;
    resume.title = "person summary, 300 events, 20 unions, 500 roles, data side, 100k persons";
    resume.floorTitle = "the same rows read by direct statements and joined";
    resume.goal = 2.4;
    resume.measure = measureResume;
    resume.floor = [](benchmark::State &state) { measureFloor(state, false); };
    return klBenchRun(argc, argv, { painted, resume });
}
