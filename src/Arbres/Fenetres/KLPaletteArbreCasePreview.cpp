/*
 * Paints a box picture by replaying its recorded drawing, shifted and scaled to the widget's size
 * at the moment of painting. Setting a picture refreshes the status text and asks for a repaint,
 * and each paint refreshes the text again, so a field attached after the picture is still filled.
 * The box in selectedCase is independent of the picture: no method here derives one from the
 * other.
 */
#include "Arbres/Fenetres/KLPaletteArbreCasePreview.h"

#include "Arbres/Cases/KLArbreCaseView.h"
#include "Arbres/KLArbreVignettePlacement.h"
#include "Outils/Categories/KLStringCat.h"

#include <QPainter>

KLPaletteArbreCasePreview::KLPaletteArbreCasePreview(QWidget *parent)
    : QWidget(parent)
{
}

KLPaletteArbreCasePreview::~KLPaletteArbreCasePreview() = default;

void KLPaletteArbreCasePreview::setVignettePDF(const std::optional<Vignette> &vignette)
{
    m_vignette = vignette;
    afficheStatut();
    update();
}

void KLPaletteArbreCasePreview::autoSize()
{
    if (!m_selectedCase)
        return;
    m_selectedCase->autosize();
    update();
}

void KLPaletteArbreCasePreview::invalidate()
{
    if (m_selectedCase)
        m_selectedCase->invalidate();
    m_selectedCase.reset();
}

QRectF KLPaletteArbreCasePreview::rectangleDessin() const
{
    if (!m_vignette)
        return {};
    return KLArbreVignettePlacement::rectangle(QSizeF(size()), m_vignette->taille);
}

void KLPaletteArbreCasePreview::afficheStatut()
{
    if (!m_textFieldPourcentage)
        return;
    const QString texte = m_vignette
        ? QString()
        : KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_NO_SELECTION"));
    // paintEvent calls this, so an unchanged text is left alone to avoid a needless label update
    // on every paint.
    if (m_textFieldPourcentage->text() != texte)
        m_textFieldPourcentage->setText(texte);
}

void KLPaletteArbreCasePreview::paintEvent(QPaintEvent *)
{
    afficheStatut();
    const QRectF rect = rectangleDessin();
    if (rect.isEmpty())
        return;
    // A 100-wide picture in a 200-wide rectangle gives 2, used on both axes. Without a picture the
    // rectangle is empty, so m_vignette is set here.
    const double scale = rect.width() / m_vignette->taille.width();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1);
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    painter.drawPicture(QPointF(0, 0), m_vignette->picture);
}
