/*
 * Pure arithmetic on indexes, angles and rectangles for the illustrated designer: nothing here
 * touches a box or a theme, and callers apply the returned values themselves. For alignment, a
 * frame goes through cadreAMemoriser, is tested with memoireUtilisable and is then given to
 * aligner.
 */
#include "Arbres/CreationModeles/KLArbreCreationPlacement.h"

#include "Outils/Categories/KLUnites.h"

namespace KLArbreCreationPlacement
{

Disposition disposition(int index)
{
    return index == 1 ? Disposition::Rangee : Disposition::Colonne;
}

int orientationPapier(int index)
{
    return index == 1 ? 1 : 0;
}

Decalage decalage(Pas pas)
{
    switch (pas) {
    case Pas::Gauche:
        return { -1, 0 };
    case Pas::Droite:
        return { 1, 0 };
    case Pas::Haut:
        return { 0, -1 };
    case Pas::Bas:
        return { 0, 1 };
    }
    return {};
}

double tailleCadre(double millimetres)
{
    // The margin counts once per side, so 28 points are added to the converted length.
    return millimetresEnPoints(millimetres) + 2 * kMargeCase;
}

double angleStocke(double degres)
{
    // 30 is stored as 330. Zero is kept apart because the subtraction would turn it into 360.
    return degres != 0 ? 360 - degres : 0;
}

std::optional<QRectF> cadreAMemoriser(const QList<QRectF> &selection)
{
    if (selection.size() != 1)
        return std::nullopt;
    return selection.first();
}

bool memoireUtilisable(const QRectF &memoire)
{
    return memoire.width() != 0 && memoire.height() != 0;
}

QRectF aligner(const QRectF &cadre, const QRectF &memoire, int sensLecture)
{
    const QPointF origine
        = sensLecture == 0 ? QPointF(cadre.x(), memoire.y()) : QPointF(memoire.x(), cadre.y());
    return QRectF(origine, memoire.size());
}

QList<qint64> generationsARepartir(const std::set<qint64> &generations)
{
    QList<qint64> out;
    for (const qint64 g : generations)
        if (g > 1)
            out.append(g);
    return out;
}

QList<QRectF> repartir(const QList<QRectF> &cadres, int sensLecture)
{
    const qsizetype n = cadres.size();
    // Also keeps first and last off an empty list and the divisor n - 1 away from zero.
    if (n < 3)
        return cadres;
    const bool enX = sensLecture == 0;
    const auto coordonnee = [enX](const QRectF &r) { return enX ? r.x() : r.y(); };
    const double premier = coordonnee(cadres.first());
    // The step is between left or top edges, not between the gaps: edges at 0, 10 and 100 give a
    // step of 50, and the middle box moves to 50.
    const double pas = (coordonnee(cadres.last()) - premier) / static_cast<double>(n - 1);
    QList<QRectF> out = cadres;
    for (qsizetype i = 1; i < n - 1; ++i) {
        const double c = premier + static_cast<double>(i) * pas;
        if (enX)
            out[i].moveLeft(c);
        else
            out[i].moveTop(c);
    }
    return out;
}

} // namespace KLArbreCreationPlacement
