// A fan chart of 10 generations (1,023 sectors) whose texts are bent along
// their arcs, drawn on screen: first while every sector records its
// picture and makes its image at the screen's scale, then from those cached
// images, against filling and stroking the same 1,023 sector outlines with
// plain QPainter calls.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreTheme.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <cstdio>
#include <memory>

namespace
{

using Champ = KLArbreFrameContenuChamp;

// Each generation holds twice the sectors of the one before, 1 + 2 + 4 + ... + 512 = 2^10 - 1 =
// 1,023. The floor's title spells that number out, so it has to be changed along with this
// constant.
constexpr qint64 kGenerations = 10;

struct Fan {
    std::shared_ptr<KLArbreTheme> theme;
    std::unique_ptr<KLArbreEventail> tree;
    QSize taille;
};

// Built once, on the first call, then shared by both measures and the floor, so cached images left
// in the boxes by one run are still there for the next.
Fan &fan()
{
    static Fan made = [] {
        Fan f;
        f.theme = std::make_shared<KLArbreTheme>(KLArbre::kTypeEventail);
        f.theme->setAngleEventailAscendance(240);
        f.theme->setEspaceEntreGenerations(4);
        f.theme->setEspaceEntreCases(1);
        f.theme->setTaillePapierArbresGraphiques(2);
        f.theme->setMargeFenetrePourcentage(2);
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeEventail);
        infos.setDefaultTheme(f.theme);
        infos.setEtendue({ kGenerations, 0 });
        f.tree = std::make_unique<KLArbreEventail>(nullptr, nullptr, infos, true);
        // A template reads no family file.
        if (!f.tree->loadCasesIndividus())
            klBenchFail(QStringLiteral("the fan template was not made"));
        for (const auto &box : f.tree->arrCasesIndi()) {
            auto apparence = std::make_shared<KLArbreCaseApparence>();
            apparence->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
            // The fill depends on the parity of caseID: box 5 gets (245, 222, 226), box 6 gets
            // (214, 228, 245).
            apparence->setCouleurFond(box->caseID() % 2 ? QColor(245, 222, 226) : QColor(214, 228, 245));
            apparence->setTypeBordure(KLArbreCaseApparence::kTypeBordureLigne);
            apparence->setLargeurBordure(1);
            apparence->setCouleurBordure(QColor(90, 70, 50));
            box->setApparence(apparence);
            box->contenu()->setNomPolice(QStringLiteral("DejaVu Sans"));
            box->contenu()->setModeTexteEventail(KLArbreFrameIndiEventail::kModePeripherique);
            // The frame may come without a field list. One is made and tied to the box's own
            // contenu first, because the call that sets the fields dereferences it.
            const auto &frame = box->frameIndi();
            if (!frame->contenu()) {
                auto liste = std::make_shared<KLArbreFrameContenu>(0);
                liste->setCaseContenu(box->contenu());
                frame->setContenu(liste);
            }
            frame->contenu()->changeAndOrderChampsWithArray({ Champ::eFieldNom, Champ::eFieldPrenoms });
            frame->loadTextes();
        }
        f.tree->setIsLoaded(true);
        f.tree->construireArbre();
        const QRectF page = f.tree->frame100PerCent();
        // The margin counts on both sides. The cast drops the fraction and the 1 makes up for it:
        // 1000.4 + 2 * 20 = 1040.4 gives 1041 pixels.
        f.taille = QSize(int(page.width() + 2 * f.tree->offsetGaucheArbreTailleFixe()) + 1,
            int(page.height() + 2 * f.tree->offsetHautArbreTailleFixe()) + 1);
        return f;
    }();
    return made;
}

// Takes a bit of each finished image and is printed at the end of main, so the drawing has a
// result that is used.
int s_seen = 0;

void measureFan(benchmark::State &state, bool premier)
{
    Fan &f = fan();
    QImage image(f.taille, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        // Dropped before every iteration, not just once, or only the first would pay for making
        // the pictures. Like the white fill, this stays outside the timed part. When premier is
        // false, the first iteration still makes any image that no earlier draw has left.
        if (premier) {
            for (const auto &box : f.tree->arrCasesIndi())
                box->removeCache();
        }
        const auto start = KLBenchClock::now();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto &box : f.tree->arrCasesIndi())
            static_cast<KLArbreCaseIndiEventail *>(box.get())->drawWithCache(painter);
        // Ended before the clock is read, so finishing the painting is timed and the pixel is read
        // with no painter active on the image.
        painter.end();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += image.pixel(10, 10) & 1;
    }
}

void floorFan(benchmark::State &state)
{
    Fan &f = fan();
    QImage image(f.taille, QImage::Format_ARGB32_Premultiplied);
    // The same margins that taille counts twice, applied once here as the shift of the origin.
    const QPointF offset(f.tree->offsetGaucheArbreTailleFixe(), f.tree->offsetHautArbreTailleFixe());
    for (auto _ : state) {
        image.fill(Qt::white);
        const auto start = KLBenchClock::now();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(offset);
        // Same colour and width as the border given to each box in fan(); change them together to
        // keep the comparison even.
        const QPen pen(QColor(90, 70, 50), 1);
        for (const auto &box : f.tree->arrCasesIndi()) {
            // Unchecked cast: it relies on this tree holding only fan sectors.
            const auto *secteur = static_cast<KLArbreCaseIndiEventail *>(box.get());
            painter.fillPath(secteur->bezierPath(), secteur->apparenceLue()->couleurFond());
            painter.strokePath(secteur->bezierPath(), pen);
        }
        painter.end();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += image.pixel(10, 10) & 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Sectors lay their texts out: fonts need a GUI application.
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    // This first call to fan() builds the chart before the runner starts, and after the
    // environment has made the GUI application.
    std::fprintf(
        stderr, "%lld sectors laid out\n", static_cast<long long>(fan().tree->arrCasesIndi().size()));

    std::vector<KLBenchPair> pairs;
    for (const bool premier : { true, false }) {
        KLBenchPair pair;
        pair.title = premier ? "10-generation arc-text fan, first draw (pictures and images made)"
                             : "10-generation arc-text fan, drawn from its cached images";
        pair.floorTitle = "the same 1,023 sector outlines filled and stroked with plain QPainter calls";
        pair.goal = premier ? 0 : 2;
        // premier is captured by value, since the loop variable is gone when the runner calls the
        // lambda.
        pair.measure = [premier](benchmark::State &state) { measureFan(state, premier); };
        pair.floor = floorFan;
        pair.repetitions = 3;
        pair.unit = "/chart";
        pairs.push_back(pair);
    }
    // The status is kept so that the boxes, then the tree, are invalidated before returning. The
    // static Fan outlives main's environment, so this is done while the environment still exists.
    const int status = klBenchRun(argc, argv, pairs);
    for (const auto &box : fan().tree->arrCasesIndi())
        box->invalidate();
    fan().tree->invalidate();
    std::fprintf(stderr, "%d\n", s_seen % 10);
    return status;
}
