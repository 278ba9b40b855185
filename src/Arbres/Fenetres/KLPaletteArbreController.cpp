/*
 * Connects the tree palette's widgets to the window controller that owns the tree's settings. A
 * user action reads its widget and passes the value to m_arbreController; where other controls may
 * depend on the result, the state is then read back and shown again. The settings aren't stored
 * here: etatArbre() computes them afresh from the window controller's infosArbre(). Plus and minus
 * buttons hand stepSlider the same change method that the slider itself uses, so both ways of
 * setting a value end in one place.
 */
#include "Arbres/Fenetres/KLPaletteArbreController.h"

#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLGestionPalArbres.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace Etat = KLPaletteArbreEtat;

const QString KLPaletteArbreController::kNomPalette = QStringLiteral("KLLOC_PALETTE_ARBRE_ARBRE");

// The order matters. The widgets must exist before awakeFromNib and connectActions use them, and
// the ranges are set before the connections are made, so a value moved by a new range can't reach
// the tree as if the user had changed it. The finished content is installed last.
KLPaletteArbreController::KLPaletteArbreController(
    KLGestionPalettes *manager, KLArbreWindowController *arbreController)
    : KLArbrePaletteController(kNomPalette, manager, arbreController)
{
    m_ui = PaletteArbre();
    awakeFromNib();
    connectActions();
    installeContenu(m_ui.contenuBox);
}

KLPaletteArbreController::~KLPaletteArbreController() = default;

// Sets the limits that don't depend on a tree. The fixed width slider is left out on purpose of
// order: its range comes with each state, through applique().
void KLPaletteArbreController::awakeFromNib()
{
    btnClose()->hide();
    m_ui.sliderEspaceCases->setDoubleRange(Etat::kMinEspaceCases, Etat::kMaxEspaceCases);
    m_ui.sliderEspaceGenerations->setDoubleRange(Etat::kMinEspaceGenerations, Etat::kMaxEspaceGenerations);
    m_ui.sliderCadreLargeur->setDoubleRange(Etat::kMinLargeurCadre, Etat::kMaxLargeurCadre);
    m_ui.sliderOmbreAngle->setDoubleRange(Etat::kMinOmbreAngle, Etat::kMaxOmbreAngle);
    m_ui.sliderOmbreLargeur->setDoubleRange(Etat::kMinOmbreLargeur, Etat::kMaxOmbreLargeur);
    m_ui.stepOmbreOpacity->setRange(Etat::kMinOpacite, Etat::kMaxOpacite);
    // Stays empty until updateControls() writes the name of the tree's theme.
    m_ui.labelModeleTheme->clear();
}

// Check boxes go through the same helper as push buttons, since both are QAbstractButtons. The
// opacity field and its stepper are neither buttons nor sliders and are connected directly.
void KLPaletteArbreController::connectActions()
{
    using P = KLPaletteArbreController;
    // The lambdas fix the member pointer type to this class, which keeps the table below to one
    // short line per widget.
    const auto slider = [this](KLArbreDoubleSlider *s, void (P::*action)()) { connectSlider(s, action); };
    const auto button = [this](QAbstractButton *b, void (P::*action)()) { connectButton(b, action); };
    slider(m_ui.sliderEspaceCases, &P::changeEspaceCases);
    button(m_ui.btnEspaceCasesPlus, &P::espaceCasesPlus);
    button(m_ui.btnEspaceCasesMoins, &P::espaceCasesMoins);
    slider(m_ui.sliderEspaceGenerations, &P::changeEspaceGenerations);
    button(m_ui.btnEspaceGenerationsPlus, &P::espaceGenerationsPlus);
    button(m_ui.btnEspaceGenerationsMoins, &P::espaceGenerationsMoins);
    button(m_ui.cbImprimerLignesVides, &P::changeImprimerVides);
    button(m_ui.cbCasesLargeurFixe, &P::changeHasCasesLargeurFixe);
    slider(m_ui.sliderLargeurTailleFixe, &P::changeLargeurFixe);
    button(m_ui.btnTailleFixePlus, &P::largeurFixePlus);
    button(m_ui.btnTailleFixeMoins, &P::largeurFixeMoins);
    button(m_ui.btnThemes, &P::showThemes);
    button(m_ui.cbAfficherCadre, &P::showCadreArbre);
    button(m_ui.cbAfficherFond, &P::showFondArbre);
    slider(m_ui.sliderCadreLargeur, &P::changeLargeurCadre);
    button(m_ui.btnCadrePlus, &P::largeurCadrePlus);
    button(m_ui.btnCadreMoins, &P::largeurCadreMoins);
    button(m_ui.cbOmbre, &P::changeHasShadow);
    slider(m_ui.sliderOmbreAngle, &P::changeShadowAngle);
    slider(m_ui.sliderOmbreLargeur, &P::changeShadowAspect);
    button(m_ui.btnOmbrePlus, &P::shadowPlus);
    button(m_ui.btnOmbreMoins, &P::shadowMoins);
    // editingFinished comes on Return and again when the field loses focus, even if nothing was
    // typed. The slot therefore has to sort out the real edits itself.
    connect(m_ui.textOmbreOpacity, &QLineEdit::editingFinished, this, &P::changeShadowOpacityFromField);
    connect(m_ui.stepOmbreOpacity, &KLArbreStepper::valueChanged, this, &P::changeShadowOpacityFromStepper);
    button(m_ui.cbSilhouette, &P::changeHasSilhouette);
    button(m_ui.btnCentrerArbre, &P::centrerArbre);
}

void KLPaletteArbreController::loadContenu()
{
    // Loading is the same as refreshing, as nothing about the tree is kept between calls.
    updateControls();
}

// --- Reading the tree -----------------------------------------------------------------------

Etat::Etat KLPaletteArbreController::etatArbre() const
{
    // Uses m_arbreController without a test: the callers must have checked it first.
    return Etat::etat(m_arbreController->infosArbre());
}

// The range goes in before the value, so that the value is applied against the limits it was
// computed with and not those of the previous state.
void KLPaletteArbreController::applique(
    KLArbreDoubleSlider *slider, QToolButton *moins, QToolButton *plus, const Etat::Curseur &c)
{
    slider->setDoubleRange(c.minimum, c.maximum);
    appliqueCurseur(slider, moins, plus, c);
}

// Shows the tree's current settings in the widgets. It does nothing without a window controller or
// once the content is gone, so it can be called at any time.
void KLPaletteArbreController::updateControls()
{
    if (!m_arbreController || !m_ui.contenuBox)
        return;
    // One snapshot serves the values set below, so they all describe the same moment.
    const Etat::Etat e = etatArbre();
    applique(m_ui.sliderEspaceCases, m_ui.btnEspaceCasesMoins, m_ui.btnEspaceCasesPlus, e.espaceCases);
    applique(m_ui.sliderEspaceGenerations, m_ui.btnEspaceGenerationsMoins, m_ui.btnEspaceGenerationsPlus,
        e.espaceGenerations);
    m_ui.cbImprimerLignesVides->setChecked(e.imprimerLignesVides);
    m_ui.cbCasesLargeurFixe->setChecked(e.casesLargeurFixe);
    applique(
        m_ui.sliderLargeurTailleFixe, m_ui.btnTailleFixeMoins, m_ui.btnTailleFixePlus, e.largeurTailleFixe);
    m_ui.labelModeleTheme->setText(e.theme);
    // The tool tip gives the full theme name when the label is too narrow for it.
    m_ui.labelModeleTheme->setToolTip(e.theme);
    m_ui.cbAfficherCadre->setChecked(e.afficherCadre);
    m_ui.cbAfficherFond->setChecked(e.afficherFond);
    applique(m_ui.sliderCadreLargeur, m_ui.btnCadreMoins, m_ui.btnCadrePlus, e.cadreLargeur);
    m_ui.cbOmbre->setChecked(e.ombre);
    // The shadow sliders only get a value here. Their ranges were fixed in awakeFromNib(), and
    // enabling is left to enableOmbreControls().
    m_ui.sliderOmbreAngle->setDoubleValue(e.ombreAngle.valeur);
    m_ui.textOmbreOpacity->setText(QString::number(e.opacite));
    m_ui.stepOmbreOpacity->setValue(e.opacite);
    m_ui.sliderOmbreLargeur->setDoubleValue(e.ombreLargeur.valeur);
    enableOmbreControls();
    m_ui.cbSilhouette->setChecked(e.silhouette);
}

// Changes only what is enabled, never a value. It reads the state itself, so changeHasShadow() can
// call it alone, without a full refresh. Minus and plus have separate flags: one can be off while
// the other still works.
void KLPaletteArbreController::enableOmbreControls()
{
    if (!m_arbreController)
        return;
    const Etat::Etat e = etatArbre();
    m_ui.sliderOmbreAngle->setEnabled(e.ombreAngle.enabled);
    m_ui.textOmbreOpacity->setEnabled(e.opaciteEnabled);
    m_ui.stepOmbreOpacity->setEnabled(e.opaciteEnabled);
    m_ui.sliderOmbreLargeur->setEnabled(e.ombreLargeur.enabled);
    m_ui.btnOmbrePlus->setEnabled(e.ombreLargeur.plusEnabled);
    m_ui.btnOmbreMoins->setEnabled(e.ombreLargeur.moinsEnabled);
}

// --- Fan charts -----------------------------------------------------------------------------

void KLPaletteArbreController::masquagePourArbresCirculaires()
{
    // The flag makes a second call harmless. Without it the palette would be shortened again by
    // the same amount. Nothing in this class's code here sets it back, so the change is one way.
    if (m_masque || !m_ui.contenuBox)
        return;
    m_masque = true;
    // indexOf gives -1 when the tab is no longer there. removeTab doesn't delete the page, so its
    // widgets stay valid and updateControls() can go on writing to them.
    if (const int onglet = m_ui.tabViewOnglets->indexOf(m_ui.vueOngletDisposition); onglet >= 0)
        m_ui.tabViewOnglets->removeTab(onglet);
    // The background check box takes the frame check box's place in its row.
    m_ui.cbAfficherCadre->hide();
    m_ui.vueCadreLargeur->hide();
    m_ui.vueOmbre->hide();
    m_ui.separateurBas->hide();
    m_ui.cbSilhouette->hide();
    // The reduction is a constant and isn't measured from the widgets, so it has to be kept in
    // line with what is hidden above.
    raccourcir(kReductionEventail);
}

// --- Actions ----------------------------------------------------------------------------------

void KLPaletteArbreController::changeEspaceCases()
{
    if (!m_arbreController)
        return;
    // The value is sent first and the state read back after, so the slider and its buttons show
    // what the tree now holds.
    m_arbreController->changeEspaceCases(m_ui.sliderEspaceCases->doubleValue());
    updateControls();
}

void KLPaletteArbreController::espaceCasesPlus()
{
    // The step is given in the slider's own units, and the change method passed along is the one
    // used for dragging. The minus button differs only by the sign of the step.
    stepSlider(m_ui.sliderEspaceCases, Etat::kPasEspace, &KLPaletteArbreController::changeEspaceCases);
}

void KLPaletteArbreController::espaceCasesMoins()
{
    stepSlider(m_ui.sliderEspaceCases, -Etat::kPasEspace, &KLPaletteArbreController::changeEspaceCases);
}

void KLPaletteArbreController::changeEspaceGenerations()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeEspaceGenerations(m_ui.sliderEspaceGenerations->doubleValue());
    updateControls();
}

void KLPaletteArbreController::espaceGenerationsPlus()
{
    stepSlider(
        m_ui.sliderEspaceGenerations, Etat::kPasEspace, &KLPaletteArbreController::changeEspaceGenerations);
}

void KLPaletteArbreController::espaceGenerationsMoins()
{
    stepSlider(
        m_ui.sliderEspaceGenerations, -Etat::kPasEspace, &KLPaletteArbreController::changeEspaceGenerations);
}

void KLPaletteArbreController::changeImprimerVides()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeImprimerLignesVides(m_ui.cbImprimerLignesVides->isChecked());
    updateControls();
}

void KLPaletteArbreController::changeHasCasesLargeurFixe()
{
    if (!m_arbreController)
        return;
    // The refresh matters beyond the box itself: the fixed width slider takes its range and its
    // state from the same snapshot.
    m_arbreController->changeHasCasesLargeurFixe(m_ui.cbCasesLargeurFixe->isChecked());
    updateControls();
}

void KLPaletteArbreController::changeLargeurFixe()
{
    if (!m_arbreController)
        return;
    // The range of this slider was last set by updateControls(), so the value read here lies
    // within the limits of the latest state shown.
    m_arbreController->changeLargeurFixe(m_ui.sliderLargeurTailleFixe->doubleValue());
    updateControls();
}

void KLPaletteArbreController::largeurFixePlus()
{
    stepSlider(
        m_ui.sliderLargeurTailleFixe, Etat::kPasLargeurFixe, &KLPaletteArbreController::changeLargeurFixe);
}

void KLPaletteArbreController::largeurFixeMoins()
{
    stepSlider(
        m_ui.sliderLargeurTailleFixe, -Etat::kPasLargeurFixe, &KLPaletteArbreController::changeLargeurFixe);
}

void KLPaletteArbreController::showThemes()
{
    // The theme sheet of the window, without its construction area.
    if (m_arbreController)
        m_arbreController->showSheetThemesWithParams(false);
}

void KLPaletteArbreController::showCadreArbre()
{
    if (!m_arbreController)
        return;
    // A partly checked box counts as on: only Unchecked turns the frame off. The refresh then
    // updates the frame's width slider and its buttons.
    m_arbreController->changeArbreHasCadre(m_ui.cbAfficherCadre->checkState() != Qt::Unchecked);
    updateControls();
}

void KLPaletteArbreController::showFondArbre()
{
    // No refresh follows, as the box already shows its new state.
    if (m_arbreController)
        m_arbreController->changeArbreHasFond(m_ui.cbAfficherFond->checkState() != Qt::Unchecked);
}

void KLPaletteArbreController::changeLargeurCadre()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeLargeurCadreArbre(m_ui.sliderCadreLargeur->doubleValue());
    updateControls();
}

void KLPaletteArbreController::largeurCadrePlus()
{
    stepSlider(
        m_ui.sliderCadreLargeur, Etat::kPasLargeurCadre, &KLPaletteArbreController::changeLargeurCadre);
}

void KLPaletteArbreController::largeurCadreMoins()
{
    stepSlider(
        m_ui.sliderCadreLargeur, -Etat::kPasLargeurCadre, &KLPaletteArbreController::changeLargeurCadre);
}

void KLPaletteArbreController::changeHasShadow()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeHasShadow(m_ui.cbOmbre->checkState() != Qt::Unchecked);
    // Turning the shadow on or off only refreshes which shadow controls are enabled; the values
    // they show are left alone.
    enableOmbreControls();
}

void KLPaletteArbreController::changeShadowAngle()
{
    // The angle has no step buttons to enable or disable, so nothing is read back.
    if (m_arbreController)
        m_arbreController->changeShadowAngle(m_ui.sliderOmbreAngle->doubleValue());
}

void KLPaletteArbreController::changeShadowAspect()
{
    if (!m_arbreController)
        return;
    // Here the state is read back, because the plus and minus buttons depend on the new value.
    m_arbreController->changeShadowAspect(m_ui.sliderOmbreLargeur->doubleValue());
    updateControls();
}

void KLPaletteArbreController::shadowPlus()
{
    stepSlider(
        m_ui.sliderOmbreLargeur, Etat::kPasOmbreLargeur, &KLPaletteArbreController::changeShadowAspect);
}

void KLPaletteArbreController::shadowMoins()
{
    stepSlider(
        m_ui.sliderOmbreLargeur, -Etat::kPasOmbreLargeur, &KLPaletteArbreController::changeShadowAspect);
}

void KLPaletteArbreController::changeShadowOpacityFromField()
{
    // isModified() is true only after the user has edited the text, and each setText() clears it.
    // After Return has sent a value, leaving the field therefore doesn't send it a second time.
    QLineEdit *field = m_ui.textOmbreOpacity;
    // Leaving the field without typing sends nothing.
    if (!m_arbreController || !field->isModified())
        return;
    const std::optional<double> valeur = Etat::opaciteSaisie(field->text());
    if (!valeur) {
        // No number: the field shows the tree's opacity again.
        const Etat::Etat e = etatArbre();
        field->setText(QString::number(e.opacite));
        return;
    }
    // Puts the accepted number in place of what was typed, which also clears the modified flag.
    field->setText(QString::number(*valeur));
    // The field works in percent and the tree takes a fraction: 40 is sent as 0.4.
    m_arbreController->changeShadowOpacity(*valeur / 100);
    // The stepper counts in whole percents, so the cast drops any decimals.
    m_ui.stepOmbreOpacity->setValue(static_cast<int>(*valeur));
}

void KLPaletteArbreController::changeShadowOpacityFromStepper()
{
    if (!m_arbreController)
        return;
    const int valeur = m_ui.stepOmbreOpacity->value();
    // Dividing by 100.0 keeps the fraction; with an integer 100, a value of 40 would give 0.
    m_arbreController->changeShadowOpacity(valeur / 100.0);
    // setText() doesn't emit editingFinished, so updating the field doesn't send the opacity
    // again.
    m_ui.textOmbreOpacity->setText(QString::number(valeur));
}

void KLPaletteArbreController::changeHasSilhouette()
{
    if (m_arbreController)
        m_arbreController->changeHasSilhouette(m_ui.cbSilhouette->checkState() != Qt::Unchecked);
}

void KLPaletteArbreController::centrerArbre()
{
    // Passes on the button's checked state, so the call can switch centring off as well as on.
    if (m_arbreController)
        m_arbreController->centrerArbre(m_ui.btnCentrerArbre->isChecked());
}
