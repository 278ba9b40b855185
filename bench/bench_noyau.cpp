// Moves of the centre person between random persons of the file of 100,000
// persons, in the program's main window: each move loads the person, its
// parents and grandparents, its unions with their spouses, its children,
// siblings and person links, and the family core paints its boxes, titles
// and status bar; against a floor of the same relatives read by direct
// indexed statements and the same widgets painted again. A second line
// times the data side alone: the move given to a view that only reads the
// texts, against the direct reads.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRandom.h"
#include "support/KLBenchRunner.h"
#include "support/KLBenchSummaryFloor.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNoyauView.h"
#include "MainDocument/MyDocument.h"

#include <vector>

namespace
{

MyDocument &document()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return KLBenchProgram::openedDocument(package);
}

const std::vector<qint64> &persons()
{
    return KLBenchProgram::openedPersons(document());
}

qint64 s_seen = 0;

// The widgets as a window would take the values: each text read once.
class ReadingView : public KLNoyauView
{
public:
    void setBoxLines(Box, const KLAttributedString &line1, const KLAttributedString &line2) override
    {
        s_seen += line1.string().size() + line2.string().size();
    }
    void setBoxShowsMedia(Box, bool shown) override { s_seen += shown; }
    void setPrenoms(const KLAttributedString &text, const QString &) override
    {
        s_seen += text.string().size();
    }
    void setProfession(const QString &text, const QString &) override { s_seen += text.size(); }
    void setCreationLinkVisible(CreationLink, bool) override { }
    void setTitles(const QString &a, const QString &b, const QString &c) override
    {
        s_seen += a.size() + b.size() + c.size();
    }
    void setTabMilieuImage(int, const QImage &) override { }
    void setLienButtonsEnabled(bool) override { }
    void setHistoryButtons(bool back, bool forward) override { s_seen += back + forward; }
    void setCoherenceIndicator(bool) override { }
    void setNoteIndicator(bool) override { }
    void setParentButtons(const QImage &, const QString &, const QImage &, const QString &) override { }
    void setStatusBar(const KLStatusBarLayout &layout) override { s_seen += layout.enfantsText.size(); }
};

// The move as a click on a person of a palette makes it, to the end of the
// paint of the family core.
void measurePaintedMove(benchmark::State &state)
{
    KLBenchProgram::measurePaintedMoves(
        state, document(), 46, [](KLIndiNavigation &navigation) { s_seen += navigation.enfants().size(); });
}

void measureMove(benchmark::State &state)
{
    KLIndiNavigation &navigation = *document().navigation();
    KLNoyauView *shown = navigation.noyauView();
    ReadingView view;
    navigation.setNoyauView(&view);
    KLBenchRandom random(46);
    for (auto _ : state) {
        const qint64 target = persons()[size_t(random.below(int(persons().size())))];
        const auto start = KLBenchClock::now();
        navigation.loadPCWithCodeID(target, false);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += navigation.enfants().size();
    }
    navigation.setNoyauView(shown);
}

// The same relatives by their indexes: the person, its parents and their
// parents, its unions and spouses, its children, its siblings, its links.
void measureFloor(benchmark::State &state, bool painted)
{
    KLDatabase &db = *document().connection();
    // Painted, the move also shows the centre person's summary when its
    // palette is open.
    const bool summary = painted && KLBenchProgram::summaryShown(document());
    const QString person
        = QStringLiteral("SELECT CodeID, CodePere, CodeMere, Prenoms, NomTri, Sexe FROM Individus "
                         "WHERE CodeID = ?");
    const auto read = [&](qint64 id, qint64 *pere, qint64 *mere) {
        if (id <= 0)
            return;
        auto rs = db.executeQuery(person, { id });
        if (rs && rs->next()) {
            if (pere)
                *pere = rs->longLongIntForColumnIndex(1);
            if (mere)
                *mere = rs->longLongIntForColumnIndex(2);
            s_seen += rs->stringForColumnIndex(3).size() + rs->stringForColumnIndex(4).size();
        }
    };
    const auto list = [&](const QString &sql, const QVariantList &values) {
        std::vector<qint64> ids;
        auto rs = db.executeQuery(sql, values);
        while (rs && rs->next())
            ids.push_back(rs->longLongIntForColumnIndex(0));
        return ids;
    };
    KLBenchRandom random(46);
    std::size_t moves = 0;
    for (auto _ : state) {
        // Painted, the persons and the paints of the measured moves.
        const qint64 replayed = painted ? KLBenchProgram::replayMove(moves++) : 0;
        const qint64 target
            = replayed > 0 ? replayed : persons()[size_t(random.below(int(persons().size())))];
        const auto start = KLBenchClock::now();
        qint64 pere = 0, mere = 0;
        read(target, &pere, &mere);
        for (qint64 parent : { pere, mere }) {
            qint64 gp = 0, gm = 0;
            read(parent, &gp, &gm);
            read(gp, nullptr, nullptr);
            read(gm, nullptr, nullptr);
        }
        for (qint64 spouse :
            list(QStringLiteral("SELECT CASE WHEN Epoux = ?1 THEN Epouse ELSE Epoux END FROM Unions "
                                "WHERE Epoux = ?1 UNION ALL SELECT Epoux FROM Unions WHERE Epouse = ?1"),
                { target }))
            read(spouse, nullptr, nullptr);
        for (qint64 child : list(QStringLiteral("SELECT CodeID FROM Individus WHERE CodePere = ?1 UNION "
                                                "SELECT CodeID FROM Individus WHERE CodeMere = ?1"),
                 { target }))
            read(child, nullptr, nullptr);
        if (pere > 0 || mere > 0) {
            for (qint64 sibling :
                list(QStringLiteral("SELECT CodeID FROM Individus WHERE CodePere = ?1 AND ?1 > 0 "
                                    "UNION SELECT CodeID FROM Individus WHERE CodeMere = ?2 AND ?2 > 0"),
                    { pere, mere }))
                read(sibling, nullptr, nullptr);
        }
        s_seen += qint64(list(QStringLiteral("SELECT CodeID FROM LiensIndividus WHERE XrefOrigine = ?1 UNION "
                                             "SELECT CodeID FROM LiensIndividus WHERE XrefDestination = ?1"),
            { target })
                             .size());
        if (summary)
            s_seen += KLBenchSummaryFloor::read(db, target);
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
    persons();

    KLBenchPair painted;
    painted.title = "family core, move to a random person, painted, 100k persons";
    painted.floorTitle
        = "the same relatives and the summary's rows read by statements, the same widgets painted";
    painted.goal = 3;
    painted.measure = measurePaintedMove;
    painted.floor = [](benchmark::State &state) { measureFloor(state, true); };
    painted.repetitions = 5;
    painted.unit = "/move";

    KLBenchPair move = painted;
    move.title = "family core, move to a random person, data side, 100k persons";
    move.floorTitle = "the same relatives read by indexed statements";
    // For comparison with the painted line, which holds the goal: with the
    // main window open, a move also runs what its palettes do on it, which
    // this floor leaves out.
    move.goal = 0;
    move.measure = measureMove;
    move.floor = [](benchmark::State &state) { measureFloor(state, false); };
    return klBenchRun(argc, argv, { painted, move });
}
