/*
 * Fits a picture into a view inside a fixed margin: echelle() finds the scale and rectangle() uses
 * it to size and centre the picture. A 200 x 50 picture in a 102 x 52 view gets scale 0.5 and is
 * drawn 100 x 25 at (1, 13.5).
 */
#include "Arbres/KLArbreVignettePlacement.h"

#include <algorithm>
#include <cmath>

namespace
{

// NaN and infinity fail as well, which keeps them out of the divisions below.
bool positif(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

double KLArbreVignettePlacement::echelle(const QSizeF &bounds, const QSizeF &image)
{
    const double largeur = bounds.width() - 2 * kMarge;
    const double hauteur = bounds.height() - 2 * kMarge;
    if (!positif(image.width()) || !positif(image.height()) || !positif(largeur) || !positif(hauteur))
        return 0;
    return std::min(largeur / image.width(), hauteur / image.height());
}

QRectF KLArbreVignettePlacement::rectangle(const QSizeF &bounds, const QSizeF &image)
{
    const double scale = echelle(bounds, image);
    if (!positif(scale))
        return {};
    const double largeur = image.width() * scale;
    const double hauteur = image.height() * scale;
    const double left = kMarge + (bounds.width() - 2 * kMarge - largeur) / 2;
    const double top = kMarge + (bounds.height() - 2 * kMarge - hauteur) / 2;
    return { left, top, largeur, hauteur };
}
