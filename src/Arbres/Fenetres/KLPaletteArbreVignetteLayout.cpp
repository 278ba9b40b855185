/*
 * Builds the preview palette's widgets in code and returns them through weak pointers. The
 * container is created without a parent, so it lives until the caller gives it one or deletes it,
 * and deleting it also deletes the view and the label.
 */
#include "Arbres/Fenetres/KLPaletteArbreVignetteLayout.h"

#include "Arbres/Fenetres/KLArbrePaletteLayoutParts.h"
#include "Arbres/Fenetres/KLPaletteArbreCasePreview.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

using namespace KLArbrePaletteLayoutParts;

namespace
{

constexpr int kLargeur = 198;
constexpr int kHauteur = 150;

} // namespace

KLPaletteArbreVignetteOutlets PaletteArbreVignette()
{
    KLPaletteArbreVignetteOutlets ui;
    ui.contenuBox = named(new QWidget, "contenuBox");
    QVBoxLayout *layout = column(ui.contenuBox, 4);
    ui.vuePreview = named(new KLPaletteArbreCasePreview(ui.contenuBox), "vuePreview");
    ui.vuePreview->setMinimumSize(40, 40);
    ui.vuePreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A stretch of 1 against the label's 0 sends spare height to the preview.
    layout->addWidget(ui.vuePreview, 1);
    ui.textFieldPourcentage = named(new QLabel(ui.contenuBox), "textFieldPourcentage");
    ui.textFieldPourcentage->setAlignment(Qt::AlignCenter);
    QFont small = ui.textFieldPourcentage->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    ui.textFieldPourcentage->setFont(small);
    layout->addWidget(ui.textFieldPourcentage);
    // Only a starting size; the layout follows later resizes.
    ui.contenuBox->resize(kLargeur, kHauteur);
    return ui;
}
