/*
 * Works out the tree's geometry from its arguments alone: positionne turns the background's size
 * and the persons into frames, arrows and links, and traits joins such frames with curves. Boxes
 * are numbered generation by generation, so parents and child are found by arithmetic on the
 * index. Both return an empty result for a generation count out of range.
 */
#include "MainDocument/ArbreDyn/KLArbreDynLayout.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace KLArbreDynLayout
{

namespace
{

qreal trunc(qreal value)
{
    return std::trunc(value);
}

// With both control points level with the end, the curve reaches the parent horizontally: from (0,
// 0) to (100, 40) they lie at (50, 40).
Trait trait(const QPointF &start, const QPointF &end)
{
    const QPointF control((start.x() + end.x()) / 2, end.y());
    return { start, control, control, end };
}

QPointF parentEnd(const QRectF &frame)
{
    return { frame.x() + 2, frame.y() + frame.height() / 2 };
}

} // namespace

int generationOfCase(int j)
{
    int generation = 1;
    while (j >= nbCasesForGenerations(generation))
        ++generation;
    return generation;
}

int nbGenerationsForSetting(qint64 setting)
{
    return kMinGenerations + int(std::clamp<qint64>(setting, 0, kMaxGenerations - kMinGenerations));
}

Result positionne(const QSizeF &bounds, int nbGenerations, const std::array<Case, kNbCases> &cases,
    qint64 mainChildID, const LargeursLiens &largeurs)
{
    Result result;
    if (nbGenerations < kMinGenerations || nbGenerations > kMaxGenerations)
        return result;
    result.nbGenerations = nbGenerations;
    const qreal W = std::max<qreal>(bounds.width() - 20, 0);
    const qreal H = std::max<qreal>(bounds.height() - 20, 0);
    // The column unit: a background 1020 wide with five generations gives 200. The generations
    // from the second on then start at x 100, 370, 580 and 790, and the last boxes end at 986.
    const qreal c = trunc(W / nbGenerations);

    // The centre person.
    QRectF &box0 = result.cases[0];
    box0.setSize({ 1.5 * c, H / 6 });
    box0.moveTopLeft({ 20, H / 2 - box0.height() / 2 + 10 });
    if (mainChildID != 0) {
        result.fleches << Fleche { 0, { box0.x() - kFlecheSize, box0.y() + box0.height() / 2 - 8 },
            mainChildID, cases[0].codeID, QStringLiteral("KLLOC_DYNAMIQUE_GEN_PREC") };
    }
    // Index 0 stays kept for the backward arrow even when there is none; six generations can use 1
    // to 32.
    int flechesUsed = 1;

    // The parents.
    qreal x = trunc(10 + c / 2.2);
    for (int j : { 1, 2 }) {
        QRectF &box = result.cases[j];
        box.setSize({ 1.2 * c, H / 7 });
        box.moveTopLeft({ x, (j == 1 ? H / 4 : 3 * H / 4) - box.height() / 2 + 10 });
    }
    x = trunc(x + 0.3 * c);

    // Each further generation is spread over the whole height.
    for (int i = 2; i < nbGenerations; ++i) {
        const int generation = i + 1;
        const int n = 1 << i;
        x = trunc(x + 1.05 * c);
        // Box k sits near the bottom of slot k. With H 600 and generation 4, slots are 75 high and
        // boxes 60, so the first runs from 17.2 to 77.2 and the next starts at 92.2.
        const qreal height = H / (n + (generation == 3 ? 4 : 2));
        const qreal shift = generation == 3 ? 1.53 : 1.13;
        for (int k = 1; k <= n; ++k) {
            const int j = premiereCaseGeneration(generation) + k - 1;
            QRectF &box = result.cases[j];
            box.setSize({ 0.98 * c, height });
            box.moveTopLeft({ x, (H / n) * k - shift * height + 10 });
            const Case &person = cases[j];
            if (generation == nbGenerations && person.hasIndi && person.codeID != 0 && person.hasParents
                && flechesUsed < kNbFleches) {
                result.fleches << Fleche { flechesUsed++,
                    { box.x() + box.width() + 1, box.y() + box.height() / 2 - 9 }, person.codeID,
                    person.codeID, QStringLiteral("KLLOC_DYNAMIQUE_GEN_SUIV") };
            }
        }
    }

    // A link in the empty box of a missing parent whose child is there.
    const int shown = nbCasesForGenerations(nbGenerations);
    for (int j = 1; j < shown; ++j) {
        const Case &box = cases[j];
        const Case &child = cases[caseEnfant(j)];
        if ((box.hasIndi && box.codeID != 0) || !child.hasIndi || child.codeID == 0)
            continue;
        // Fathers have odd indexes: box 5 is the father of box 2.
        const bool pere = j % 2 == 1;
        const QRectF &frame = result.cases[j];
        const qreal textWidth = trunc(pere ? largeurs.pere : largeurs.mere);
        // A frame 196 wide with a text of 120 gives a margin of 28 and a link 140 wide; a text too
        // wide for the box falls back to the smallest margin.
        const qreal marge = std::max<qreal>(trunc((frame.width() - textWidth) / 2 - 10), kMargeMinLien);
        result.liens << Lien { j,
            QRectF(
                marge, frame.height() / 2 - 7, std::max<qreal>(frame.width() - 2 * marge, 0), kHauteurLien),
            pere ? QStringLiteral("KLLOC_DYNAMIQUE_CREER_NEW_INDI_PERE")
                 : QStringLiteral("KLLOC_DYNAMIQUE_CREER_NEW_INDI_MERE") };
    }
    return result;
}

QList<Trait> traits(const std::array<QRectF, kNbCases> &frames, int nbGenerations)
{
    QList<Trait> lines;
    if (nbGenerations < kMinGenerations || nbGenerations > kMaxGenerations)
        return lines;
    const QRectF &box0 = frames[0];
    const qreal startX = box0.x() + (box0.x() + box0.width()) / 7;
    lines << trait({ startX, box0.y() + 2 }, parentEnd(frames[1]));
    lines << trait({ startX, box0.y() + box0.height() - 2 }, parentEnd(frames[2]));
    // Stops before the last shown generation, whose parents have no box. Four generations give 2 +
    // 4 + 8 = 14 curves, one per box but the centre.
    for (int i = 1; i < nbGenerations - 1; ++i) {
        const int generation = i + 1;
        const int first = premiereCaseGeneration(generation);
        for (int k = first; k < first + nbCasesGeneration(generation); ++k) {
            const QRectF &box = frames[k];
            const QPointF start(box.x() + box.width(), box.y() + box.height() / 2);
            lines << trait(start, parentEnd(frames[casePere(k)]));
            lines << trait(start, parentEnd(frames[caseMere(k)]));
        }
    }
    return lines;
}

} // namespace KLArbreDynLayout
