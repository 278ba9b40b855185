/*
 * Keeps a preview of the box last selected in the chart. The box is held by a weak pointer, so the
 * palette never keeps it alive; each drawing works on a copy recorded into a picture, and the
 * preview view receives that picture or none. While the palette is hidden only the box is
 * remembered, and loading the contents or refreshing draws it later.
 */
#include "Arbres/Fenetres/KLPaletteArbreVignetteController.h"

#include "Arbres/Cases/KLArbreCaseView.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <QPainter>
#include <QToolButton>

#include <cmath>

const QString KLPaletteArbreVignetteController::kNomPalette = QStringLiteral("KLLOC_PALETTE_ARBRE_VIGNETTE");

KLPaletteArbreVignetteController::KLPaletteArbreVignetteController(
    KLGestionPalettes *manager, KLArbreWindowController *arbreController)
    : KLArbrePaletteController(kNomPalette, manager, arbreController)
{
    m_ui = PaletteArbreVignette();
    awakeFromNib();
    installeContenu(m_ui.contenuBox);
    if (KLExpandablePalette *view = palette()) {
        view->setResizable(true);
        view->setMinHeight(kMinHeight);
    }
}

KLPaletteArbreVignetteController::~KLPaletteArbreVignetteController() = default;

void KLPaletteArbreVignetteController::awakeFromNib()
{
    btnClose()->hide();
    m_ui.vuePreview->setTextFieldPourcentage(m_ui.textFieldPourcentage);
    m_ui.vuePreview->setSelectedCase(nullptr);
    m_ui.vuePreview->setVignettePDF(std::nullopt);
}

KLArbreCaseView *KLPaletteArbreVignetteController::selectedCase() const
{
    // The temporary shared pointer ends here, so the caller gets a plain pointer that owns
    // nothing, or null once the box is gone.
    return m_selectedCase.lock().get();
}

KLPaletteArbreCasePreview::Vignette KLPaletteArbreVignetteController::vignettePourCase(
    const KLArbreCaseView &caseView)
{
    // A copy drawn as a preview and upright, whatever the box on the tree.
    const std::shared_ptr<KLArbreCaseView> copie = caseView.copyWithZone();
    copie->setIsPreview(true);
    // A person box takes its look's turn with its frame: the turn goes after.
    copie->setFrame(caseView.frameDroit());
    copie->setFrameCenterRotation(0);
    const QRectF bounds = copie->frame();

    KLArbreDrawContext context = copie->drawContext();
    // Drawn to a picture, not to the screen: no selection; the chart's zoom
    // does not reach the preview, which shows every detail.
    context.toScreen = false;
    context.preview = true;
    context.displayFactor = context.printFactor;

    KLPaletteArbreCasePreview::Vignette vignette;
    vignette.taille = bounds.size();
    QPainter painter(&vignette.picture);
    painter.setClipRect(QRectF(QPointF(0, 0), bounds.size()));
    // Moves the box's corner to the origin: a box at (300, 120) sized 80 by 40 is recorded from
    // (0, 0) to (80, 40), exactly the clip set above.
    painter.translate(-bounds.topLeft());
    copie->drawRectInContext(painter, bounds, context);
    // Recording has to be finished before the picture's bounds are set and the picture is handed
    // on.
    painter.end();
    // Rounded up so that no fraction is cut: a width of 80.4 gives 81.
    vignette.picture.setBoundingRect(
        QRect(0, 0, int(std::ceil(bounds.width())), int(std::ceil(bounds.height()))));
    copie->invalidate();
    return vignette;
}

void KLPaletteArbreVignetteController::changePreview(KLArbreCaseView *caseView)
{
    KLPaletteArbreCasePreview *vue = m_ui.vuePreview;
    if (!caseView) {
        m_selectedCase.reset();
        if (vue)
            vue->setVignettePDF(std::nullopt);
        return;
    }
    // The box must be owned by a shared pointer; otherwise this weak pointer is empty and a later
    // refresh finds nothing.
    m_selectedCase = caseView->weak_from_this();
    if (!vue || !isPaletteVisible())
        return;
    // Counts the pictures really recorded; clearing the preview or changing box while hidden does
    // not add to it.
    ++m_enregistrements;
    vue->setVignettePDF(vignettePourCase(*caseView));
}

void KLPaletteArbreVignetteController::refresh()
{
    // A box the tree has dropped since counts as none.
    changePreview(m_selectedCase.lock().get());
}

void KLPaletteArbreVignetteController::loadContenu()
{
    refresh();
}

void KLPaletteArbreVignetteController::invalidate()
{
    KLArbrePaletteController::invalidate();
    m_selectedCase.reset();
    if (m_ui.vuePreview)
        m_ui.vuePreview->invalidate();
}
