// The media strip of a person with 300 media, on the file of 10,000
// persons, reloaded as the program has it reload: the family file takes
// 1,000 changes that touch none of its media (outside the time), then
// KLDatabaseHasChanged of the document is posted as the program posts it
// and the strip is timed to the end of its reload and of the paints it
// asked for. Against a floor of one statement that reads the same rows
// whole: the owner's links joined to their media, in display order, every
// column of each row (goal: within 3 times).
//
// The media are pictures of 640 × 480 pixels generated once per run and
// added as a user adds them: each gets its package copy and its stored
// thumbnail.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Medias/Fenetres/KLMediaViewerController.h"
#include "Medias/KLMediaListe.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QMenu>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

namespace
{

constexpr int kMedia = 300;
constexpr int kUnrelatedChanges = 1000;
constexpr double kGoal = 3;

qint64 s_seen = 0;

// The scratch copy of the file of 10,000 persons, opened as a document with
// the program's services installed but without its main window: only the
// strip below observes its changes.
MyDocument &document()
{
    static MyDocument &opened = []() -> MyDocument & {
        KLBenchProgram::program();
        return KLBenchFamily::openedScratchCopy(KLBenchFamily::kSmall);
    }();
    return opened;
}

// The persons of the file, the first of them the owner of the media.
const std::vector<qint64> &persons()
{
    static const std::vector<qint64> ids = [] {
        std::vector<qint64> read;
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT CodeID FROM Individus ORDER BY CodeID"));
        while (rs && rs->next())
            read.push_back(rs->longLongIntForColumnIndex(0));
        if (read.size() < 2)
            klBenchFail(QStringLiteral("the file holds too few persons"));
        return read;
    }();
    return ids;
}

// The first person of the file, given 300 media made from generated
// pictures.
qint64 owner()
{
    static const qint64 id = [] {
        MyDocument &doc = document();
        const qint64 codeID = persons().front();
        KLBenchFamily::attachGeneratedPictures(doc, codeID, kMedia, QSize(640, 480));
        KLBenchProgram::settle();
        return codeID;
    }();
    return id;
}

// The strip of the owner in a window of its own, as a host of the program
// holds it.
struct Strip {
    QWidget host;
    std::unique_ptr<KLMediaViewerController> controller;
};

Strip &strip()
{
    static Strip *made = [] {
        auto *made = new Strip;
        made->host.resize(300, 260);
        made->controller = std::make_unique<KLMediaViewerController>(document(), 0, &made->host);
        made->host.show();
        made->controller->setProprietaire(owner());
        KLBenchProgram::settle();
        if (!made->controller->arrMedias() || made->controller->arrMedias()->count() != kMedia)
            klBenchFail(QStringLiteral("the strip does not hold the 300 media"));
        KLBenchEnvironment::instance().atExit([made] {
            made->controller->invalidate();
            delete made;
        });
        return made;
    }();
    return *made;
}

// 1,000 changes of persons other than the owner, in one transaction, that
// nobody is told about: the strip's reload must not depend on them.
int s_round = 0;
void unrelatedChanges()
{
    KLDatabase &db = *document().connection();
    const std::vector<qint64> &ids = persons();
    KLTransaction tx(db);
    for (int i = 0; i < kUnrelatedChanges; ++i) {
        const qint64 person = ids[size_t(1 + (s_round * kUnrelatedChanges + i) % int(ids.size() - 1))];
        if (!db.executeUpdate(QStringLiteral("UPDATE Individus SET Surnom = ? WHERE CodeID = ?"),
                { QStringLiteral("s%1").arg(s_round), person }))
            klBenchFail(QStringLiteral("a person could not be changed"));
    }
    if (!tx.commit())
        klBenchFail(QStringLiteral("the changes could not be committed"));
    ++s_round;
}

void measureReload(benchmark::State &state)
{
    Strip &shown = strip();
    const QVariantMap userInfo { { KLDOCUMENT_URL, document().fileURL() } };
    for (auto _ : state) {
        unrelatedChanges();
        KLBenchProgram::settle();
        const KLMediaListe *before = shown.controller->arrMedias().get();
        const auto start = KLBenchClock::now();
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr, userInfo);
        KLBenchProgram::settleWhen(
            [&] { return shown.controller->arrMedias().get() != before; }, "the strip's reload");
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (shown.controller->arrMedias()->count() != kMedia)
            klBenchFail(QStringLiteral("the reloaded strip does not hold the 300 media"));
    }
}

// The owner's links joined to their media in display order, every column
// of every row read.
void measureFloor(benchmark::State &state)
{
    const qint64 person = owner();
    KLDatabase &db = *document().connection();
    for (auto _ : state) {
        unrelatedChanges();
        const auto start = KLBenchClock::now();
        qint64 rows = 0;
        {
            auto rs = db.executeQuery(
                QStringLiteral("SELECT lm.*, m.* FROM LiensMedias lm INNER JOIN Medias m "
                               "ON m.CodeID = lm.XrefMedia WHERE lm.XrefProprietaire = ? "
                               "ORDER BY lm.Ordre, (m.DateTri = 0.0), m.DateTri, lm.CodeID"),
                { person });
            const int columns = rs ? rs->columnCount() : 0;
            while (rs && rs->next()) {
                for (int column = 0; column < columns; ++column)
                    s_seen += rs->dataForColumnIndex(column).size();
                ++rows;
            }
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (rows != kMedia)
            klBenchFail(QStringLiteral("the statement does not read the 300 rows"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();
    owner();
    strip();

    KLBenchPair reload;
    reload.title = "media strip, 300 media, reloaded after 1,000 unrelated changes (goal 3x)";
    reload.floorTitle = "the owner's links and media read whole by one statement";
    reload.goal = kGoal;
    reload.measure = measureReload;
    reload.floor = measureFloor;
    reload.repetitions = 5;
    reload.iterations = 5;
    reload.unit = "/reload";
    return klBenchRun(argc, argv, { reload });
}
