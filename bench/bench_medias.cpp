// The owner's media window of a person with 500 media, on the file of
// 10,000 persons opened in the program, timed from its opening to the end
// of the paint of its first thumbnails (goal: 200 ms); against a floor of
// the same 500 identifiers read by a direct statement, the stored
// thumbnails of the rows the browser showed decoded straight from the
// database, and the same widgets painted again.
//
// The media are pictures of 1,600 × 1,200 pixels generated once per run
// and added as a user adds them: each gets its package copy (a JPEG) and
// its stored thumbnail.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLImageBrowserView.h"
#include "Medias/Fenetres/KLSaisieMediasWinController.h"
#include "Medias/KLImageBrowserModel.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int kMedia = 500;
constexpr double kGoalMs = 200;

MyDocument &document()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kSmall);
    return KLBenchProgram::openedDocument(package);
}

qint64 s_seen = 0;

// The first person of the file, given 500 media made from generated JPEG
// files.
qint64 owner()
{
    static const qint64 id = [] {
        MyDocument &doc = document();
        auto rs = doc.connection()->executeQuery(QStringLiteral("SELECT MIN(CodeID) FROM Individus"));
        const qint64 codeID = rs && rs->next() ? rs->longLongIntForColumnIndex(0) : 0;
        rs.reset();
        if (!codeID)
            klBenchFail(QStringLiteral("the file holds nobody"));
        KLBenchFamily::attachGeneratedPictures(doc, codeID, kMedia, QSize(1600, 1200));
        KLBenchProgram::settle();
        return codeID;
    }();
    return id;
}

// The window the last measure opened, for the floor to paint again; the
// next measure closes it first.
std::unique_ptr<KLSaisieMediasWinController> s_window;
// The rows whose thumbnails the last measure's browser asked for.
int s_rowsShown = 0;
// Every opening timed, in seconds, for the line of the absolute goal.
std::vector<double> s_openings;

void closeWindow()
{
    if (!s_window)
        return;
    s_window->close();
    s_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KLBenchProgram::settle();
}

void measureOpening(benchmark::State &state)
{
    const qint64 person = owner();
    for (auto _ : state) {
        closeWindow();
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        s_window = std::make_unique<KLSaisieMediasWinController>(
            &document(), KLMediaOwner { KLMediaOwner::Kind::Individu, person }, 0);
        KLWindow *window = s_window->window();
        window->show();
        KLImageBrowserView *browser = s_window->ui().mediasBrowser;
        const KLImageBrowserModel *model = s_window->browserModel();
        KLBenchProgram::settleWhen(
            [&] {
                const QRect thumbnails
                    = browser->viewport()->rect().translated(browser->viewport()->mapTo(window, QPoint()));
                return model->keptThumbnailCount() > 0
                    && KLBenchProgram::paintedRegion(window).intersects(thumbnails);
            },
            "the first thumbnails");
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_openings.push_back(seconds);
        if (model->rowCount() != kMedia)
            klBenchFail(QStringLiteral("the window does not list the 500 media"));
        s_rowsShown = model->keptThumbnailCount();
        state.counters["thumbnails"] = double(s_rowsShown);
    }
}

// The owner's media by one statement, the thumbnails of as many rows as the
// window showed read and decoded, and the window painted again.
void measureFloor(benchmark::State &state)
{
    const qint64 person = owner();
    KLDatabase &db = *document().connection();
    if (!s_window)
        klBenchFail(QStringLiteral("no window to paint again"));
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        std::vector<qint64> ids;
        {
            auto rs
                = db.executeQuery(QStringLiteral("SELECT m.CodeID FROM Medias m INNER JOIN LiensMedias lm "
                                                 "ON m.CodeID = lm.XrefMedia WHERE lm.XrefProprietaire = ? "
                                                 "ORDER BY lm.Ordre, m.DateTri, lm.CodeID"),
                    { person });
            while (rs && rs->next())
                ids.push_back(rs->longLongIntForColumnIndex(0));
        }
        for (int i = 0; i < s_rowsShown && i < int(ids.size()); ++i) {
            auto rs = db.executeQuery(
                QStringLiteral("SELECT Vignette FROM MediasVignette WHERE CodeID = ?"), { ids[size_t(i)] });
            if (rs && rs->next())
                s_seen += QImage::fromData(rs->dataForColumnIndex(0)).width();
        }
        KLBenchProgram::repaintLast(s_window->window());
        s_seen += qint64(ids.size());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();
    owner();
    environment.atExit([] { closeWindow(); });

    KLBenchPair opening;
    opening.title = "owner's media window, 500 media, to the first thumbnails painted (goal 200 ms)";
    opening.floorTitle
        = "the 500 ids by one statement, the shown thumbnails decoded, the same widgets painted";
    // The floor builds no widget: the ratio says what the window costs over
    // the bare reads; the goal that counts is the time (the line after).
    opening.goal = 0;
    opening.measure = measureOpening;
    opening.floor = measureFloor;
    opening.repetitions = 5;
    opening.iterations = 3;
    opening.unit = "/window";
    const int status = klBenchRun(argc, argv, { opening });
    // The goal of this window is a time of its own, whatever the floor.
    if (!s_openings.empty()) {
        std::vector<double> sorted = s_openings;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2] * 1000;
        std::printf(
            "owner's media window, 500 media, first thumbnails painted: median %.1f ms of %zu openings | "
            "goal <= %.0f ms %s\n",
            median, sorted.size(), kGoalMs, median <= kGoalMs ? "met" : "MISSED");
    }
    return status;
}
