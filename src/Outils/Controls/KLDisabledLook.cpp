/*
 * Pairs the caller's font with the one dark grey shared by disabled-looking items.
 */
#include "Outils/Controls/KLDisabledLook.h"

namespace KLDisabledLook
{

QColor foregroundColor()
{
    return QColor(Qt::darkGray);
}

KLTextAttributes attributesForFont(const QFont &font)
{
    return KLTextAttributes { font, foregroundColor() };
}

} // namespace KLDisabledLook
