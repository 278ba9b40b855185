/*
 * Builds the widgets of the chart's settings palette: two tab pages and, under them, a centring
 * button. The slider rows share one helper, which hands its three widgets back through reference
 * parameters, straight into the fields of the returned structure. No value, range or signal is set
 * here, so the sliders, check boxes and steppers mean nothing until the caller fills and connects
 * them. The content box has no parent and must be taken over by the caller; the other widgets end
 * up under it.
 */
#include "Arbres/Fenetres/KLPaletteArbreLayout.h"

#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbrePaletteLayoutParts.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Outils/Categories/KLStringCat.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KLArbrePaletteLayoutParts;

namespace
{

// A caption, then a slider between its minus and plus buttons.
void addSliderRow(QVBoxLayout *layout, QWidget *parent, const char *caption, const char *slider,
    const char *moins, const char *plus, QPointer<KLArbreDoubleSlider> &sliderOut,
    QPointer<QToolButton> &moinsOut, QPointer<QToolButton> &plusOut)
{
    // A null caption leaves out the label line, for a row that already has its title in the widget
    // above it.
    if (caption)
        layout->addWidget(new QLabel(loc(caption), parent));
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    // The widgets are added to the row in the order minus, slider, plus; only the slider has a
    // stretch, so it alone widens with the palette while the buttons keep their size.
    moinsOut = stepButton(parent, moins, false);
    sliderOut = named(new KLArbreDoubleSlider(parent), slider);
    plusOut = stepButton(parent, plus, true);
    row->addWidget(moinsOut);
    row->addWidget(sliderOut, 1);
    row->addWidget(plusOut);
    layout->addLayout(row);
}

} // namespace

KLPaletteArbreOutlets PaletteArbre()
{
    KLPaletteArbreOutlets o;
    auto *content = named(new QWidget, "PaletteArbre");
    o.contenuBox = content;
    QVBoxLayout *main = column(content, 4);

    o.tabViewOnglets = named(new QTabWidget(content), "tabViewOnglets");
    o.tabViewOnglets->setDocumentMode(true);
    main->addWidget(o.tabViewOnglets);

    // The layout tab.
    o.vueOngletDisposition = named(new QWidget, "vueOngletDisposition");
    QWidget *disposition = o.vueOngletDisposition;
    QVBoxLayout *d = column(disposition, 4);
    addSliderRow(d, disposition, "KLLOC_PALARBRE_ESPACE_CASES", "sliderEspaceCases", "btnEspaceCasesMoins",
        "btnEspaceCasesPlus", o.sliderEspaceCases, o.btnEspaceCasesMoins, o.btnEspaceCasesPlus);
    addSliderRow(d, disposition, "KLLOC_PALARBRE_ESPACE_GENERATIONS", "sliderEspaceGenerations",
        "btnEspaceGenerationsMoins", "btnEspaceGenerationsPlus", o.sliderEspaceGenerations,
        o.btnEspaceGenerationsMoins, o.btnEspaceGenerationsPlus);
    o.cbImprimerLignesVides = named(
        new QCheckBox(loc("KLLOC_PALARBRE_IMPRIMER_LIGNES_VIDES"), disposition), "cbImprimerLignesVides");
    // The check box already exists, but its place in the column is set by these calls: the gap has
    // to be added before it to separate it from the sliders.
    d->addSpacing(4);
    d->addWidget(o.cbImprimerLignesVides);
    o.cbCasesLargeurFixe
        = named(new QCheckBox(loc("KLLOC_PALARBRE_LARGEUR_FIXE"), disposition), "cbCasesLargeurFixe");
    d->addWidget(o.cbCasesLargeurFixe);
    // No caption here: the fixed-width check box just above serves as the title of this slider.
    addSliderRow(d, disposition, nullptr, "sliderLargeurTailleFixe", "btnTailleFixeMoins",
        "btnTailleFixePlus", o.sliderLargeurTailleFixe, o.btnTailleFixeMoins, o.btnTailleFixePlus);
    // The stretch takes the spare height, so the rows stay packed at the top when the other page
    // is the taller one.
    d->addStretch(1);
    // The order of the two addTab calls gives the tab indexes: this page is 0, the graphics page
    // 1.
    o.tabViewOnglets->addTab(disposition, loc("KLLOC_PALARBRE_ONGLET_DISPOSITION"));

    // The graphics tab.
    o.vueOngletGraphisme = named(new QWidget, "vueOngletGraphisme");
    QWidget *graphisme = o.vueOngletGraphisme;
    QVBoxLayout *g = column(graphisme, 4);
    auto *themeRow = new QHBoxLayout;
    themeRow->setSpacing(4);
    themeRow->addWidget(new QLabel(loc("KLLOC_PALARBRE_THEME"), graphisme));
    o.labelModeleTheme = named(new QLabel(graphisme), "labelModeleTheme");
    // An ignored horizontal hint means that a long theme name is cut to the space left in the row
    // rather than widening the whole palette.
    o.labelModeleTheme->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    themeRow->addWidget(o.labelModeleTheme, 1);
    g->addLayout(themeRow);
    o.btnThemes = named(new QPushButton(loc("KLLOC_PALARBRE_BTN_THEMES"), graphisme), "btnThemes");
    g->addWidget(o.btnThemes, 0, Qt::AlignLeft);

    auto *cadreRow = new QHBoxLayout;
    cadreRow->setSpacing(8);
    o.cbAfficherCadre = named(new QCheckBox(loc("KLLOC_PALARBRE_CADRE"), graphisme), "cbAfficherCadre");
    o.cbAfficherFond = named(new QCheckBox(loc("KLLOC_PALARBRE_FOND"), graphisme), "cbAfficherFond");
    cadreRow->addWidget(o.cbAfficherCadre);
    cadreRow->addWidget(o.cbAfficherFond);
    cadreRow->addStretch(1);
    g->addLayout(cadreRow);
    // The caption, slider and buttons of the frame width have a container of their own, so hiding
    // or disabling that one widget acts on the whole row.
    o.vueCadreLargeur = named(new QWidget(graphisme), "vueCadreLargeur");
    QVBoxLayout *c = column(o.vueCadreLargeur);
    addSliderRow(c, o.vueCadreLargeur, "KLLOC_PALARBRE_LARGEUR_CADRE", "sliderCadreLargeur", "btnCadreMoins",
        "btnCadrePlus", o.sliderCadreLargeur, o.btnCadreMoins, o.btnCadrePlus);
    g->addWidget(o.vueCadreLargeur);

    // The shadow group.
    o.vueOmbre = named(new QWidget(graphisme), "vueOmbre");
    QWidget *ombre = o.vueOmbre;
    QVBoxLayout *s = column(ombre);
    o.cbOmbre = named(new QCheckBox(loc("KLLOC_PALARBRE_OMBRE"), ombre), "cbOmbre");
    s->addSpacing(4);
    s->addWidget(o.cbOmbre);
    s->addWidget(new QLabel(loc("KLLOC_PALARBRE_OMBRE_ANGLE"), ombre));
    o.sliderOmbreAngle = named(new KLArbreDoubleSlider(ombre), "sliderOmbreAngle");
    s->addWidget(o.sliderOmbreAngle);
    addSliderRow(s, ombre, "KLLOC_PALARBRE_OMBRE_ASPECT", "sliderOmbreLargeur", "btnOmbreMoins",
        "btnOmbrePlus", o.sliderOmbreLargeur, o.btnOmbreMoins, o.btnOmbrePlus);
    auto *opaciteRow = new QHBoxLayout;
    opaciteRow->setSpacing(3);
    opaciteRow->addWidget(new QLabel(loc("KLLOC_PALARBRE_OMBRE_OPACITE"), ombre));
    o.textOmbreOpacity = named(new QLineEdit(ombre), "textOmbreOpacity");
    o.textOmbreOpacity->setAlignment(Qt::AlignRight);
    // Room for four digits in the field's font plus 12 for its margins: with digits 7 wide, 4 x 7
    // + 12 = 40. The width is measured once, so a later change of font does not alter it.
    o.textOmbreOpacity->setFixedWidth(
        o.textOmbreOpacity->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // The stretch keeps the caption at the left and pushes the field, its stepper and the percent
    // sign to the right edge.
    opaciteRow->addStretch(1);
    opaciteRow->addWidget(o.textOmbreOpacity);
    o.stepOmbreOpacity = named(new KLArbreStepper(ombre), "stepOmbreOpacity");
    opaciteRow->addWidget(o.stepOmbreOpacity);
    opaciteRow->addWidget(new QLabel(QStringLiteral("%"), ombre));
    s->addLayout(opaciteRow);
    g->addWidget(ombre);

    o.separateurBas = named(new QFrame(graphisme), "separateurBas");
    o.separateurBas->setFrameShape(QFrame::HLine);
    o.separateurBas->setFrameShadow(QFrame::Sunken);
    g->addWidget(o.separateurBas);
    o.cbSilhouette = named(new QCheckBox(loc("KLLOC_PALARBRE_SILHOUETTE"), graphisme), "cbSilhouette");
    g->addWidget(o.cbSilhouette);
    g->addStretch(1);
    o.tabViewOnglets->addTab(graphisme, loc("KLLOC_PALARBRE_ONGLET_GRAPHISME"));

    // Under the tabs. (The chart has no reference marks to show: no check
    // box for them.)
    o.btnCentrerArbre = named(new QPushButton(loc("KLLOC_PALARBRE_CENTRER"), content), "btnCentrerArbre");
    // Added to the outer column and not to a page, so the button stays visible whichever tab is
    // open.
    main->addWidget(o.btnCentrerArbre, 0, Qt::AlignHCenter);

    // Only the width has a floor; the 0 leaves the height to the hint. A hint of 150 by 400 gives
    // 198 by 400, and one of 240 by 400 is kept.
    content->resize(content->sizeHint().expandedTo(QSize(198, 0)));
    return o;
}
