/*
 * Decides what a press, a click, a drag or a drop on a family-core box means, from the box type,
 * the person's number and the pointer position. The functions keep no state and only return a
 * decision for the caller to carry out. writeCase() and lireDrag() are the two ends of one drag
 * format, so a change to either has to be made in both.
 */
#include "MainDocument/Noyau/KLBoxNoyauRules.h"

#include "Outils/Controls/KLIndividuDrag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QPointF>

#include <cmath>

namespace KLBoxNoyauRules
{

namespace
{

// A decimal integer and nothing else.
std::optional<qint64> integerOf(const QString &text)
{
    bool ok = false;
    // Blanks around the number are accepted: " 42 " gives 42, while "42a", an empty text or a
    // number too large for 64 bits gives nothing.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

bool isCoteConjoints(qint32 type)
{
    return type == kConjoints || type == kLigneConjoint;
}

bool isCoteEnfants(qint32 type)
{
    return type == kEnfants || type == kLigneEnfant;
}

bool isCadreListe(qint32 type)
{
    return type == kConjoints || type == kEnfants;
}

// A title that is not a number gives 0, which hasMenu() takes as no person.
qint64 codeIDForTitle(const QString &title)
{
    return integerOf(title).value_or(0);
}

bool isControlClick(Qt::KeyboardModifiers modifiers)
{
    // Keypad marks the origin of the key, not a modifier held down.
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool canStartDrag(bool hasPress, bool modalWindowUp, const QString &title, qint32 type)
{
    // The list frames cannot be dragged, but the lines inside them can.
    return hasPress && !modalWindowUp && title != QLatin1String(kTitreVide) && !isCadreListe(type);
}

bool isFarEnoughForDrag(QPointF press, QPointF current)
{
    const float dx = float(current.x() - press.x());
    const float dy = float(current.y() - press.y());
    // The distance is measured in a straight line and 2 itself counts: a move of (1, 1), about
    // 1.41, is too short, and (2, 0) is enough.
    return std::sqrt(dx * dx + dy * dy) >= 2.0f;
}

bool isInZoneUnion(qreal pressY, std::optional<qreal> separatorTop)
{
    // False without a separator, and for a press exactly on it.
    return separatorTop && pressY > *separatorTop;
}

namespace
{

bool hasMenu(qint32 type, qint64 codeID)
{
    return codeID != 0 && type != kNonAssigne && type != kInutilise && !isCadreListe(type)
        && type != kSaisieUnion;
}

} // namespace

bool asksForMedia(qint32 type, qint64 codeID, qreal clickX, std::optional<qreal> pictureRight)
{
    // The click must fall strictly left of the picture's right edge: with the edge at 40, a click
    // at 39 asks for media and one at 40 does not.
    return hasMenu(type, codeID) && type != kPC && pictureRight && *pictureRight > clickX;
}

MenuClicDroit menuClicDroit(qint32 type, qint64 codeID, bool hasMainMedia)
{
    if (!hasMenu(type, codeID))
        return {};
    // Main media win over navigation except on kPC, the same exception as in asksForMedia().
    if (hasMainMedia && type != kPC)
        return { MenuClicDroit::Media, false, false };
    return { MenuClicDroit::Navigation, type == kLigneConjoint, type == kLigneEnfant };
}

QByteArray encodeCase(qint64 codeID, const QString &path, qint32 type)
{
    // Both numbers are written as strings, because lireDrag() refuses an entry of any other kind:
    // person 12 gives an array starting with "12".
    return QJsonDocument(QJsonArray { QString::number(codeID), path, QString::number(type) })
        .toJson(QJsonDocument::Compact);
}

void writeCase(QMimeData *data, qint64 codeID, const QString &path, qint32 type)
{
    if (data)
        data->setData(QLatin1String(kTypeCaseNoyau), encodeCase(codeID, path, type));
}

std::optional<DragLu> lireDrag(const QMimeData *data, const QString &documentPath)
{
    if (!data)
        return std::nullopt;
    DragLu drag;
    QString codeIDText;
    QString path;
    // The box format goes first. Once it is present, a malformed content ends the reading and the
    // person payload is not tried instead.
    if (data->hasFormat(QLatin1String(kTypeCaseNoyau))) {
        const QJsonDocument document = QJsonDocument::fromJson(data->data(QLatin1String(kTypeCaseNoyau)));
        const QJsonArray entries = document.array();
        if (!document.isArray() || entries.size() != 3)
            return std::nullopt;
        for (const QJsonValue &entry : entries) {
            if (!entry.isString())
                return std::nullopt;
        }
        const std::optional<qint64> type = integerOf(entries.at(2).toString());
        // The range is checked before the value is narrowed to 32 bits. It takes kNonAssigne and
        // kSaisieUnion as the lowest and highest types, so a type added outside them would be
        // refused here.
        if (!type || *type < kNonAssigne || *type > kSaisieUnion)
            return std::nullopt;
        drag.caseNoyau = true;
        drag.draggedType = qint32(*type);
        codeIDText = entries.at(0).toString();
        path = entries.at(1).toString();
    } else {
        const std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::read(data);
        if (!payload)
            return std::nullopt;
        codeIDText = payload->codeIDText;
        path = payload->path;
    }
    // Both formats meet here: the number must be at least 1 and the drag must come from the same
    // file, since a number from another file could designate someone else.
    const std::optional<qint64> codeID = integerOf(codeIDText);
    if (!codeID || *codeID < 1 || !KLIndividuDrag::isSameFile(path, documentPath))
        return std::nullopt;
    drag.codeID = *codeID;
    return drag;
}

DepotPalette depotPalette(qint32 target)
{
    // A list frame and its lines give the same result, so a drop works on either. Targets without
    // a case get the default result.
    switch (target) {
    case kPere:
        return { DepotPalette::AddLien, 2 };
    case kMere:
        return { DepotPalette::AddLien, 5 };
    case kGPPaternel:
        return { DepotPalette::AddLien, 6 };
    case kGMPaternelle:
        return { DepotPalette::AddLien, 7 };
    case kGPMaternel:
        return { DepotPalette::AddLien, 8 };
    case kGMMaternelle:
        return { DepotPalette::AddLien, 9 };
    case kConjoints:
    case kLigneConjoint:
        return { DepotPalette::AddUnion, 0 };
    case kEnfants:
    case kLigneEnfant:
        return { DepotPalette::AddLien, 11 };
    case kPC:
        return { DepotPalette::DevientPC, 0 };
    default:
        return {};
    }
}

bool internalDragForEnfants(qint32 draggedType)
{
    // Narrower than isCoteEnfants(): the frame of the children list does not count.
    return draggedType == kLigneEnfant;
}

} // namespace KLBoxNoyauRules
