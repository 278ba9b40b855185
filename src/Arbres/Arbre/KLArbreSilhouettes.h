#pragma once

#include <QImage>

// The placeholder pictures of a man and of a woman without photo: a head
// and shoulders drawn once per process and shared.
namespace KLArbreSilhouettes
{
QImage silhouetteHomme();
QImage silhouetteFemme();
} // namespace KLArbreSilhouettes
