/*
 * Accepts palette drags at the end of a column and passes the dropped palette's name to the owning
 * KLPaletteColumn. An entering drag turns the marker on, a leave or a drop turns it off, and the
 * painting reads that flag. Without an owner, or when the mime data yields no palette name, drags
 * are ignored, so setOwner has to be called before the zone can take a drop.
 */
#include "Outils/Controls/ComposantPalettes/Fenetres/KLEndPalette.h"

#include "Application/KLAppController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteColumn.h"
#include "Outils/Controls/ComposantPalettes/KLPaletteDrag.h"
#include "Outils/Controls/KLDropMarkerGeometry.h"

#include <QDragEnterEvent>
#include <QPainter>

KLEndPalette::KLEndPalette(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
}

void KLEndPalette::setImageWithName(const QString &name)
{
    m_image = QPixmap(QStringLiteral(":/data/Images/") + name);
}

void KLEndPalette::setShowDropPosition(bool show)
{
    m_showDropPosition = show;
    update();
}

void KLEndPalette::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // When there is no shared controller, the widget's own window colour fills the area.
    const KLAppController *controller = KLAppController::shared();
    painter.fillRect(
        event->rect(), controller ? controller->paletteBackgroundColor() : palette().window().color());
    if (m_showDropPosition)
        KLDropMarkerGeometry::alongTop(rect()).draw(
            painter, palette().color(QPalette::Active, QPalette::Highlight));
}

void KLEndPalette::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_owner || !KLPaletteDrag::paletteName(event->mimeData())) {
        event->ignore();
        return;
    }
    m_owner->setCurrentDropDestination(nullptr);
    setShowDropPosition(true);
    // Set before accept(), since acceptProposedAction() would put the proposed action back in
    // place of the move.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KLEndPalette::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_owner || !KLPaletteDrag::paletteName(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void KLEndPalette::dragLeaveEvent(QDragLeaveEvent *event)
{
    setShowDropPosition(false);
    event->accept();
}

void KLEndPalette::dropEvent(QDropEvent *event)
{
    const std::optional<QString> name = KLPaletteDrag::paletteName(event->mimeData());
    // The marker goes whatever the column answers: the drag is over.
    setShowDropPosition(false);
    // A refusal by the column ends as an ignored drop, so the drag's source is not told that a
    // move took place.
    if (m_owner && name && m_owner->ajoutPaletteWithName(*name)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}
