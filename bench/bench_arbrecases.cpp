// Person boxes of a tree chart: 10,000 boxes loaded from a theme (a man's
// and a woman's look, contents of surname, first names, birth and death
// with their places), sized from their texts and drawn into a picture at
// display factors 1, 0.25 and 0.04, with and without the theme's shadow,
// against plain QPainter calls drawing the same rectangles and the same
// texts at the same places (no texts at 0.04, where boxes draw none).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreShadow.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

using Champ = KLArbreFrameContenuChamp;

// Persons are numbered from 1 to this count, and it is also added to a person's number to identify
// the death event: births take 1 to 10,000, deaths numbers above 10,000.
constexpr int kBoxes = 10000;
// The picture the boxes are drawn into, one slot of it after another.
constexpr int kImageWidth = 2400;
constexpr int kImageHeight = 1600;

// The theme's contents and the floor's drawing both go through this list, so the two show the same
// fields in the same order.
const QList<int> kCodes { Champ::eFieldNom, Champ::eFieldPrenoms, Champ::eFieldNaisDateLieu,
    Champ::eFieldDecesDateLieu };

// The line's width and colour are written out again in the floor's pen; a change here has to be
// made there too, or the two draw different boxes.
std::shared_ptr<KLArbreCaseApparence> look(const QColor &fond)
{
    auto made = std::make_shared<KLArbreCaseApparence>();
    made->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
    made->setCouleurFond(fond);
    made->setTypeBordure(KLArbreCaseApparence::kTypeBordureLigne);
    made->setTypeLigneBordure(KLArbreCaseApparence::kTypeLigneArrondie);
    made->setLargeurBordure(1.5);
    made->setCouleurBordure(QColor(90, 70, 50));
    return made;
}

std::shared_ptr<KLArbreTheme> theme()
{
    auto made = std::make_shared<KLArbreTheme>();
    made->setCaseApparenceHomme(look(QColor(214, 228, 245)));
    made->setCaseApparenceFemme(look(QColor(245, 222, 226)));
    for (const bool femme : { false, true }) {
        auto content = KLArbreCaseContenu::initWithDefaultValues();
        content->setNomPolice(QStringLiteral("DejaVu Sans"));
        content->contenuIndividu()->changeAndOrderChampsWithArray(kCodes);
        if (femme)
            made->setContenuFemme(content);
        else
            made->setContenuHomme(content);
        content->invalidate();
    }
    return made;
}

const QStringList kSurnames { QStringLiteral("Martin"), QStringLiteral("Bernard"), QStringLiteral("Lefebvre"),
    QStringLiteral("de La Fontaine"), QStringLiteral("Dubois-Morel"), QStringLiteral("Petit"),
    QStringLiteral("Rousseau"), QStringLiteral("Leclerc de Beaumont") };
// Men have even numbers and women odd ones, and the name is picked by number modulo 6, so men's
// names must stay at even positions, women's at odd ones, and the count even.
const QStringList kFirstNames { QStringLiteral("Jean Baptiste"), QStringLiteral("Marie Anne"),
    QStringLiteral("Pierre"), QStringLiteral("Louise Madeleine Victoire"), QStringLiteral("François"),
    QStringLiteral("Jeanne") };
const QStringList kTowns { QStringLiteral("Angers"), QStringLiteral("Saint-Rémy-de-Provence"),
    QStringLiteral("Lyon"), QStringLiteral("Boulogne-sur-Mer"), QStringLiteral("Nantes") };

KLEvenement event(qint64 id, qint64 type, int year)
{
    KLEvenement made(id, nullptr);
    made.setEventType(type);
    made.setCodeProprietaire(id);
    // The day runs from 1 to 28, so the date exists whatever the number.
    made.setDateGed(QStringLiteral("%1 MAR %2").arg(1 + id % 28).arg(year));
    return made;
}

KLLieu place(qint64 id)
{
    KLLieu made(id, nullptr);
    made.setVille(kTowns.at(id % kTowns.size()));
    made.setPays(QStringLiteral("France"));
    return made;
}

// Everything follows from the number, so each run has the same texts to measure. Person 200 is a
// man, Pierre Martin, born 5 MAR 1800 in Angers (200 % 150 = 50, 200 % 28 = 4) and dead 9 MAR 1870
// in Saint-Rémy-de-Provence, the day there coming from event number 10,200.
std::shared_ptr<KLIndividuArbre> person(qint64 id)
{
    auto made = std::make_shared<KLIndividuArbre>();
    made->setCodeID(id);
    made->setSexe(id % 2 ? 'f' : 'm');
    KLNom nom;
    nom.setNom(kSurnames.at(id % kSurnames.size()));
    nom.separeNomParticule();
    made->setNomArbre(nom);
    made->setPrenoms(kFirstNames.at(id % kFirstNames.size()));
    made->calculeTableauPrenoms();
    made->setNaissanceEvent(event(id, 4, 1750 + int(id % 150)));
    made->setNaissanceLieu(place(id));
    // Numbers divisible by 3 get no death event, though they do get a place of death, so the boxes
    // differ in what they have to show.
    if (id % 3)
        made->setDecesEvent(event(id + kBoxes, 12, 1820 + int(id % 150)));
    made->setDecesLieu(place(id + 1));
    return made;
}

struct Chart {
    std::unique_ptr<KLArbre> tree;
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
};

Chart &chart(bool shadow)
{
    // One chart for each value of the flag, false at 0 and true at 1. The tree pointer tells
    // whether a chart is already built, so a second call costs nothing.
    static Chart charts[2];
    Chart &c = charts[shadow];
    if (c.tree)
        return c;
    KLArbreInfo infos;
    infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
    infos.setFacteurImpression(1);
    infos.setUsesScaleUnitSquareToSize(true);
    // The theme and the shadow go into the settings before the tree is made from them, and the
    // boxes are made on that tree afterwards.
    infos.setDefaultTheme(theme());
    infos.setHasShadow(shadow);
    KLArbreShadow ombre;
    ombre.offset = QPointF(3, 3);
    ombre.blurRadius = 4;
    ombre.couleur = QColor(0, 0, 0, 110);
    infos.setShadow(ombre);
    c.tree = std::make_unique<KLArbre>(nullptr, nullptr, infos);
    for (qint64 id = 1; id <= kBoxes; ++id) {
        // The box starts with an empty frame; its real size comes from the sizing done in
        // measureBoxes or floorBoxes.
        auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(), c.tree.get());
        box->setCaseID(id);
        box->setMainIndi(person(id));
        box->loadCase(false);
        c.tree->addCaseIndi(box);
        c.boxes.append(box);
    }
    c.tree->setIsLoaded(true);
    return c;
}

qint64 s_seen = 0;

// Where box i is drawn at factor f: the slots of the picture one after
// another, from the top left, starting again when the picture is full.
QPointF slot(qsizetype i, const QSizeF &size, double f)
{
    // At least one column and one row, even for a box larger than the picture, or the modulo below
    // would divide by zero. A box of 200 by 100 at factor 1 gives 2400 / 204 = 11 columns and 1600
    // / 104 = 15 rows: 165 slots, so box 165 is drawn over box 0.
    const int columns = std::max(1, int(kImageWidth / (size.width() * f + 4)));
    const int rows = std::max(1, int(kImageHeight / (size.height() * f + 4)));
    const qsizetype index = i % (qsizetype(columns) * rows);
    return QPointF(
        double(index % columns) * (size.width() * f + 4), double(index / columns) * (size.height() * f + 4));
}

// The largest box, which sets the slots.
QSizeF slotSize(const Chart &c)
{
    // Width and height grow separately, so the result may be the width of one box with the height
    // of another; every box fits in it.
    QSizeF size(1, 1);
    for (const auto &box : c.boxes)
        size = size.expandedTo(box->tempFrame().size());
    return size;
}

QImage blank()
{
    QImage image(kImageWidth, kImageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void measureBoxes(benchmark::State &state, double f, bool shadow)
{
    Chart &c = chart(shadow);
    // The chart is shared by all the factors, and the scale stays on its tree from one measure to
    // the next, so it is set anew before any sizing.
    c.tree->centrageZoom()->setScale(f);
    QImage image = blank();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        // Sizing is part of the measured time. The frame is taken from tempFrame only after both
        // sizing calls, and the drawing below relies on it.
        for (const auto &box : c.boxes) {
            box->autosize();
            box->autosizeAvecImageFond();
            box->setFrame(box->tempFrame());
        }
        const QSizeF size = slotSize(c);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (qsizetype i = 0; i < c.boxes.size(); ++i) {
            const auto &box = c.boxes.at(i);
            painter.save();
            // QPainter applies the last transformation first: the box's corner is moved to the
            // origin, the box is scaled there, then carried to its slot. In another order the
            // slot's position would be scaled as well.
            painter.translate(slot(i, size, f));
            painter.scale(f, f);
            painter.translate(-box->frame().topLeft());
            box->drawRect(painter, box->frame());
            painter.restore();
        }
        // Ended by hand so that the clock includes the end of the painting and the pixel below is
        // read from an image no longer being painted on.
        painter.end();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += image.pixel(10, 10) & 1;
    }
}

// The same rectangles and texts drawn with plain calls: the fill and the
// line of the box, and each field's text in its rectangle, stacked from the
// person frame's corner.
void floorBoxes(benchmark::State &state, double f)
{
    // The floor takes its places and texts from the boxes without shadow, whichever measure it is
    // paired with. They are sized here, before the clock, so its time holds drawing alone.
    Chart &c = chart(false);
    c.tree->centrageZoom()->setScale(f);
    for (const auto &box : c.boxes) {
        box->autosize();
        box->autosizeAvecImageFond();
        box->setFrame(box->tempFrame());
    }
    const QSizeF size = slotSize(c);
    QImage image = blank();
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        for (qsizetype i = 0; i < c.boxes.size(); ++i) {
            const auto &box = c.boxes.at(i);
            const QRectF bounds(QPointF(), box->frame().size());
            painter.save();
            painter.translate(slot(i, size, f));
            painter.scale(f, f);
            painter.setPen(QPen(QColor(90, 70, 50), 1.5));
            // The fill is read from the box, which keeps the men's and the women's colours apart
            // as in the measure.
            painter.setBrush(box->apparenceLue()->couleurFond());
            painter.drawRoundedRect(bounds.adjusted(14, 14, -14, -14), 6, 6);
            // Factors 1 and 0.25 draw texts, 0.04 does not. The floor's title in main is chosen
            // with the same limit, and the two must agree.
            if (f > 0.05) {
                const auto &frame = box->frameIndi();
                double y = frame->frame().y() + frame->topMargin();
                painter.setPen(Qt::black);
                for (const int code : kCodes) {
                    const auto champ = frame->contenu()->champWithType(code);
                    const QSizeF taille = champ->sizeChamp();
                    painter.drawText(
                        QRectF(frame->frame().x() + frame->leftMargin(), y, taille.width(), taille.height()),
                        Qt::AlignLeft | Qt::TextWordWrap, champ->texteStringValue());
                    // The next field starts where this one's measured height ends.
                    y += taille.height();
                }
            }
            painter.restore();
        }
        painter.end();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += image.pixel(10, 10) & 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Boxes measure their texts: fonts need a GUI application.
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    // Both charts are built before the run, so loading 20,000 boxes falls in no timing.
    chart(false);
    chart(true);
    std::fprintf(
        stderr, "%lld boxes loaded from the theme\n", static_cast<long long>(chart(false).boxes.size()));

    std::vector<KLBenchPair> pairs;
    for (const bool shadow : { false, true }) {
        for (const double f : { 1.0, 0.25, 0.04 }) {
            KLBenchPair pair;
            char title[160];
            std::snprintf(title, sizeof title, "10,000 person boxes sized and drawn at factor %.2f%s", f,
                shadow ? ", with shadow" : "");
            pair.title = title;
            pair.floorTitle = f > 0.05 ? "the same rectangles and texts drawn with plain QPainter calls"
                                       : "the same rectangles drawn with plain QPainter calls";
            // The floor draws no shadow, so the measure with shadow does work that the floor lacks
            // and gets the wider goal.
            pair.goal = shadow ? 5 : 3;
            // The factor and the flag are captured by value: the functions run after these loops
            // have ended.
            pair.measure = [f, shadow](benchmark::State &state) { measureBoxes(state, f, shadow); };
            pair.floor = [f](benchmark::State &state) { floorBoxes(state, f); };
            pair.repetitions = 3;
            pair.unit = "/chart";
            pairs.push_back(pair);
        }
    }
    const int status = klBenchRun(argc, argv, pairs);
    // The boxes hold the address of their tree, so they are invalidated before it, and all of it
    // while the application still exists.
    for (const bool shadow : { false, true }) {
        for (const auto &box : chart(shadow).boxes)
            box->invalidate();
        chart(shadow).tree->invalidate();
    }
    // Printing a digit of the sum gives the pixels read a visible use.
    std::fprintf(stderr, "%lld\n", static_cast<long long>(s_seen % 10));
    return status;
}
