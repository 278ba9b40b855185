#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <qnamespace.h>

#include <optional>

class QMimeData;

// The decisions of a family-core person box, taken without a widget: the
// box types, who may be dragged, which context menu a right click opens,
// whether a press hits the union area of a spouse row, the payload of a
// dragged box and what a drag entering or dropped on a box does.
namespace KLBoxNoyauRules
{

// The place a box shows. The grandparents go 5 and 7 on the father's side,
// 6 and 8 on the mother's.
enum Type : qint32 {
    kNonAssigne = 0,
    kInutilise = 1,
    kPC = 2,
    kPere = 3,
    kMere = 4,
    kGPPaternel = 5,
    kGPMaternel = 6,
    kGMPaternelle = 7,
    kGMMaternelle = 8,
    kConjoints = 9,
    kEnfants = 10,
    kLigneConjoint = 11,
    kLigneEnfant = 12,
    kSaisieUnion = 13,
};

inline constexpr char kTypeCaseNoyau[] = "KLDragCaseNoyau";
inline constexpr char kTitreVide[] = "nil";

// The spouses side (the frame 9 and its rows 11) and the children side.
bool isCoteConjoints(qint32 type);
bool isCoteEnfants(qint32 type);
// The frames of the two lists neither draw, nor take drops, nor drag.
bool isCadreListe(qint32 type);

// The identifier shown by a title: its integer value, 0 for "nil" or text
// that is not a number.
qint64 codeIDForTitle(const QString &title);

// A press with Control alone is a right click.
bool isControlClick(Qt::KeyboardModifiers modifiers);

// A drag may start from the box: a press was kept, no fake-modal window is
// up, the box shows somebody and is not a list frame.
bool canStartDrag(bool hasPress, bool modalWindowUp, const QString &title, qint32 type);
// The pointer went far enough from the press (2 points) for a drag.
bool isFarEnoughForDrag(QPointF press, QPointF current);

// A press in a spouse row lies in its union area when it is below the top
// edge of the separator line (coordinates with y downwards).
bool isInZoneUnion(qreal pressY, std::optional<qreal> separatorTop);

// The context menu of a right click.
struct MenuClicDroit {
    enum Kind { Aucun, Media, Navigation };
    Kind kind = Aucun;
    // Only for the navigation menu: the order items of the unions (spouse
    // row) or of the children (child row).
    bool showOrdreConjoints = false;
    bool showOrdreEnfants = false;
    bool operator==(const MenuClicDroit &) const = default;
};
// Whether the click asks for the person's picture: every box that has a menu
// but the centre person's, when the click lies left of the picture's right
// edge.
bool asksForMedia(qint32 type, qint64 codeID, qreal clickX, std::optional<qreal> pictureRight);
MenuClicDroit menuClicDroit(qint32 type, qint64 codeID, bool hasMainMedia);

// The payload of a dragged box: three texts, the CodeID, the family file's
// path and the box type.
QByteArray encodeCase(qint64 codeID, const QString &path, qint32 type);
void writeCase(QMimeData *data, qint64 codeID, const QString &path, qint32 type);

// A dragged person as a box reads it: from another box ("KLDragCaseNoyau")
// or from a palette.
struct DragLu {
    bool caseNoyau = false;
    qint64 codeID = 0;
    // The type of the dragged box (0 for a palette).
    qint32 draggedType = 0;
};
// Some when the drag holds a box or a palette person as two (three for a
// box) texts, the first a CodeID above 0 and the second a path naming the
// same file as documentPath once resolved. The caller then checks that the
// identifier is a record of its file.
std::optional<DragLu> lireDrag(const QMimeData *data, const QString &documentPath);

// What a drag entering a box does.
struct Entree {
    Qt::DropAction operation = Qt::IgnoreAction;
    // A row dragged within its own list.
    bool internal = false;
    // The box itself is shaded.
    bool highlight = false;
    // The whole list of the box's side is shaded.
    bool highlightListe = false;
    bool operator==(const Entree &) const = default;
};
// canMove and canAddLien are the drop rules of the centre person
// (KLNoyauDropRules), asked only when needed.
template <typename CanMove, typename CanAddLien>
Entree entree(
    const DragLu &drag, qint32 target, bool sourceIsThisBox, CanMove canMove, CanAddLien canAddLien);

// What a palette person dropped on a box does.
struct DepotPalette {
    enum Kind { Rien, AddLien, AddUnion, DevientPC };
    Kind kind = Rien;
    // The quick-entry role of the link (AddLien).
    int role = 0;
    bool operator==(const DepotPalette &) const = default;
};
DepotPalette depotPalette(qint32 target);

// The internal drag of a row goes to its own list: true for the children.
bool internalDragForEnfants(qint32 draggedType);

} // namespace KLBoxNoyauRules

template <typename CanMove, typename CanAddLien>
KLBoxNoyauRules::Entree KLBoxNoyauRules::entree(
    const DragLu &drag, qint32 target, bool sourceIsThisBox, CanMove canMove, CanAddLien canAddLien)
{
    Entree result;
    if (drag.caseNoyau) {
        const bool internal = (drag.draggedType == kLigneEnfant && isCoteEnfants(target))
            || (drag.draggedType == kLigneConjoint && isCoteConjoints(target));
        if (internal) {
            result.internal = true;
            result.operation = Qt::MoveAction;
            return result;
        }
        if (sourceIsThisBox || !canMove(drag.codeID, target))
            return result;
        result.highlight = true;
        result.operation = Qt::MoveAction;
    } else {
        if (sourceIsThisBox)
            return result;
        if (canAddLien(drag.codeID, target)) {
            result.operation = Qt::CopyAction;
        } else if (target == kPC) {
            result.operation = Qt::MoveAction;
            result.highlight = true;
        } else {
            return result;
        }
    }
    result.highlightListe = isCoteConjoints(target) || isCoteEnfants(target);
    return result;
}
