/*
 * Computes, without keeping any state, what the media panel shows for a zero-based position, with
 * -1 standing for no current media.
 */
#include "Dictionnaires/KLSourceMediaPosition.h"

#include <algorithm>

namespace KLSourceMediaPosition
{

qint64 afterReload(qint64 position, qint64 count)
{
    if (count <= 0)
        return -1;
    // With 3 media left, position 5 becomes 2 and position -1 becomes 0.
    return std::clamp<qint64>(position, 0, count - 1);
}

QString counterText(qint64 position, qint64 count)
{
    if (count <= 0 || position < 0)
        return QStringLiteral("0/0");
    return QStringLiteral("%1/%2").arg(position + 1).arg(count);
}

qint64 lastPrincipal(const QList<bool> &principalFlags)
{
    for (qsizetype index = principalFlags.size() - 1; index >= 0; --index)
        if (principalFlags.at(index))
            return index;
    return -1;
}

Controls controls(qint64 position, qint64 count, bool isImage, bool principal)
{
    Controls shown;
    if (count <= 0 || position < 0 || position >= count)
        return shown;
    shown.previous = position != 0;
    shown.next = position + 1 != count;
    shown.media = true;
    // For a media that is not an image both principal flags stay false, whatever its link says.
    if (isImage) {
        shown.principalChecked = principal;
        shown.principalEnabled = !principal;
    }
    return shown;
}

} // namespace KLSourceMediaPosition
