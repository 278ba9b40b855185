/*
 * Prepares a person box in a fixed frame, and draws the same content with direct painter calls.
 * drawPlainBox takes the fields, their sizes and the margins from the box itself, so the box must
 * be loaded and sized first, as loadFixedBox does.
 */
#include "support/KLBenchBoxes.h"

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include <QPainter>

namespace KLBenchBoxes
{

void loadFixedBox(KLArbreCaseIndividuView &box, const QRectF &frame, const QColor &fond)
{
    box.setFrame(frame);
    box.loadCase(false);
    auto look = std::make_shared<KLArbreCaseApparence>();
    look->setTypeFond(KLArbreCaseApparence::kTypeFondCouleur);
    look->setCouleurFond(fond);
    box.setApparence(look);
    box.autosize();
    box.autosizeAvecImageFond();
    box.adjustTempFrameWithNewFrame(frame);
    // Set again last, so that the box ends on the frame asked for even if the sizing steps changed
    // it.
    box.setFrame(frame);
}

void drawPlainBox(QPainter &painter, const KLArbreCaseIndividuView &box, const QColor &fond)
{
    const QRectF inner = box.frame().adjusted(14, 14, -14, -14);
    painter.setBrush(fond);
    painter.setPen(QPen(Qt::black, 1));
    // Half a unit outwards on each side, a pen of width 1 runs just around inner and leaves the
    // whole of it to the fill.
    painter.drawRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5));
    const auto &frame = box.frameIndi();
    if (!frame || !frame->contenu())
        return;
    painter.setPen(Qt::black);
    // The person frame is placed relative to its box, hence the sum of the two corners.
    const QPointF origin = box.frame().topLeft() + frame->frame().topLeft();
    double y = origin.y() + frame->topMargin();
    for (const auto &champ : frame->contenu()->champsVisibles()) {
        if (!champ)
            continue;
        const QSizeF taille = champ->sizeChamp();
        const QString texte = champ->texteStringValue();
        if (!texte.isEmpty()) {
            if (const auto &attributs = champ->attributsChamp())
                painter.setFont(attributs->policeDessin());
            painter.drawText(QRectF(origin.x() + frame->leftMargin(), y, taille.width(), taille.height()),
                Qt::AlignLeft | Qt::TextSingleLine, texte);
        }
        // An empty text is not drawn but still takes its height, so the texts below keep their
        // places.
        y += taille.height();
    }
}

} // namespace KLBenchBoxes
