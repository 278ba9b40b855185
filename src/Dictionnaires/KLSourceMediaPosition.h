#pragma once

#include <QList>
#include <QString>

// The position rules of the source dialog's media panel: where a reload
// leaves the current media, the counter's text and which controls a
// position enables.
namespace KLSourceMediaPosition
{

// The position kept by a reload: the first media for none yet, the last one
// when the list got shorter than the position, -1 for an empty list.
qint64 afterReload(qint64 position, qint64 count);

// "position + 1/count", "0/0" for an empty list.
QString counterText(qint64 position, qint64 count);

// The last link marked principal, -1 when none is.
qint64 lastPrincipal(const QList<bool> &principalFlags);

struct Controls {
    bool previous = false;
    bool next = false;
    // Edit, remove and the private check boxes.
    bool media = false;
    bool principalEnabled = false;
    bool principalChecked = false;
};

// The controls for a position (-1 for none) among count links, the current
// media being an image or not, its link principal or not. A principal
// media cannot be unmarked: another one is made principal instead.
Controls controls(qint64 position, qint64 count, bool isImage, bool principal);

} // namespace KLSourceMediaPosition
