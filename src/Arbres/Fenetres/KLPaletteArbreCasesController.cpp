/*
 * Links the widgets of the box palette to the tree window in both directions. Inwards, the
 * selection's common values, a context read from the tree window and the previous state give a new
 * Etat, which applique stores in m_etat and writes to the widgets. Outwards, an action reads its
 * widget and calls the matching method of m_arbreController; many actions also record the value in
 * m_etat, because the next state is computed from it. The plus and minus buttons move a slider
 * through stepSlider and name that slider's action, so a step and a drag share one path. Two
 * masking methods remove what a kind of tree cannot use, once per palette.
 */
#include "Arbres/Fenetres/KLPaletteArbreCasesController.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLGestionPalArbres.h"
#include "Arbres/KLArbreWindowRules.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace Etat = KLPaletteArbreCasesEtat;

const QString KLPaletteArbreCasesController::kNomPalette = QStringLiteral("KLLOC_PALETTE_ARBRE_CASES");

namespace
{

// The names of a model list, without its separator.
QStringList noms(const KLArbreModelList &liste)
{
    // Positions here differ from those in the list and in the pop-up, so only names may be
    // matched. With names a, b, an empty one and c, and separatorIndex 2, the result is a, b, c.
    QStringList out;
    for (qsizetype i = 0; i < liste.names.size(); ++i)
        if (i != liste.separatorIndex && !liste.names.at(i).isEmpty())
            out << liste.names.at(i);
    return out;
}

// The pop-up lists the models: built-in ones by their texts, the user's
// after the separator by their names.
void remplir(QComboBox *pop, const KLArbreModelList &liste)
{
    // Each entry adds exactly one item, separators included, so a pop-up index equals its list
    // index. Clearing and refilling does not emit activated, the signal the actions listen to, so
    // a reload changes nothing in the tree.
    pop->clear();
    for (qsizetype i = 0; i < liste.names.size(); ++i) {
        const QString &nom = liste.names.at(i);
        // An empty name becomes a separator too, even away from separatorIndex, so it can never be
        // chosen as a model.
        if (i == liste.separatorIndex || nom.isEmpty()) {
            pop->insertSeparator(pop->count());
            continue;
        }
        // With separatorIndex 2, entries 0 and 1 are translated and entries from 3 on are shown as
        // typed. Without a separator, every entry counts as built-in.
        const bool utilisateur
            = liste.separatorIndex != KLArbreModelList::kNoSeparator && i > liste.separatorIndex;
        // The untranslated name travels as item data. nomChoisi and selectNom use only that data,
        // so the displayed text can vary with the language without affecting which model is
        // applied.
        pop->addItem(utilisateur ? nom : KLStringCat::localizedStringForKey(nom), nom);
    }
    // A combo box selects its first item by itself when it is filled; this removes that choice, so
    // no model looks chosen before a state is applied.
    pop->setCurrentIndex(-1);
}

// The name an item carries; empty for none (no item, a separator).
QString nomChoisi(const QComboBox *pop)
{
    const QVariant data = pop->currentData();
    return data.isValid() ? data.toString() : QString();
}

// Selects by item data, not by visible text. An empty name and a name missing from the list
// (findData gives -1) both leave the pop-up blank.
void selectNom(QComboBox *pop, const QString &nom)
{
    pop->setCurrentIndex(nom.isEmpty() ? -1 : pop->findData(nom));
}

// An index outside the items blanks the pop-up. This matters after masquagePourArbresCirculaires
// has removed an item: with three items left, a state index of 3 gives -1 instead of a wrong
// entry.
void selectIndex(QComboBox *pop, int index)
{
    pop->setCurrentIndex(index >= 0 && index < pop->count() ? index : -1);
}

// Shows a kind in a pop-up together with its page of settings; the same index numbers both. An
// index with no page, such as -1, leaves the current page in place, and ongletsVisibles alone
// decides whether the stack is seen.
void choix(QComboBox *pop, QStackedWidget *onglets, const Etat::Choix &c)
{
    selectIndex(pop, c.index);
    pop->setEnabled(c.enabled);
    if (c.index >= 0 && c.index < onglets->count())
        onglets->setCurrentIndex(c.index);
    onglets->setVisible(c.ongletsVisibles);
}

// A QButtonGroup is not a widget and has no enabled state of its own, so its buttons are switched
// one by one.
void enableSegments(QButtonGroup *group, bool enabled)
{
    for (QAbstractButton *button : group->buttons())
        button->setEnabled(enabled);
}

// An id without a button leaves the checks as they were. setChecked does not emit idClicked, so
// showing a state does not run the segment's action.
void checkSegment(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id))
        button->setChecked(true);
}

// Shows a model's text in its label and selects its name in the pop-up. The tooltip repeats the
// text so it can be read in full when the label is too narrow.
void modele(QLabel *texte, QComboBox *pop, const Etat::Modele &m)
{
    texte->setText(m.texte);
    texte->setToolTip(m.texte);
    selectNom(pop, m.nom);
}

// The value of a slider as the boxes keep it.
double simple(const KLArbreDoubleSlider *slider)
{
    // The round trip through float drops the extra digits: 0.1 becomes about 0.10000000149. Values
    // sent to the tree go through here, while noteCurseur keeps the slider's full double in
    // m_etat.
    return static_cast<float>(slider->doubleValue());
}

} // namespace

KLPaletteArbreCasesController::KLPaletteArbreCasesController(
    KLGestionPalettes *manager, KLArbreWindowController *arbreController)
    : KLArbrePaletteController(kNomPalette, manager, arbreController)
{
    m_ui = PaletteArbreCases();
    awakeFromNib();
    // Connected only after the ranges and first values are set, so signals emitted during that
    // set-up cannot reach the tree as if the user had made a change.
    connectActions();
    installeContenu(m_ui.contenuBox);
    loadModelMenus();
}

KLPaletteArbreCasesController::~KLPaletteArbreCasesController() = default;

// Puts the new widgets in a neutral state: no model texts, no chosen font, and slider limits in
// place. It needs m_ui to be filled already.
void KLPaletteArbreCasesController::awakeFromNib()
{
    btnClose()->hide();
    m_ui.textFieldImageFond->clear();
    m_ui.textFieldCadreCase->clear();
    m_ui.textFieldContenu->clear();
    m_ui.textFieldCadrePhoto->clear();
    KLAppWindows::loadAvalaibleFontsInPopUpButton(m_ui.popPolices);
    // Undoes the choice a combo box makes on being filled, so no font looks selected until a state
    // names one.
    m_ui.popPolices->setCurrentIndex(-1);
    // Slider limits come from the same initial state that the state calculation provides, so the
    // numbers are not repeated here.
    const Etat::Etat e = Etat::initial();
    m_ui.sliderTailleCase->setDoubleRange(e.tailleCase.minimum, e.tailleCase.maximum);
    m_ui.sliderAngleGradient->setDoubleRange(e.angleGradient.minimum, e.angleGradient.maximum);
    m_ui.sliderLargeurBordure->setDoubleRange(e.largeurBordure.minimum, e.largeurBordure.maximum);
    m_ui.sliderLargeurCadre->setDoubleRange(e.largeurCadre.minimum, e.largeurCadre.maximum);
    m_ui.sliderRotationAngle->setDoubleRange(e.rotation.minimum, e.rotation.maximum);
    m_ui.sliderPolice->setDoubleRange(e.taillePolice.minimum, e.taillePolice.maximum);
    m_ui.sliderPhoto->setDoubleRange(e.taillePhoto.minimum, e.taillePhoto.maximum);
    m_ui.sliderLargeurBordurePhoto->setDoubleRange(
        e.largeurBordurePhoto.minimum, e.largeurBordurePhoto.maximum);
    m_ui.sliderLargeurTrait->setDoubleRange(e.largeurTrait.minimum, e.largeurTrait.maximum);
    // The stepper works in whole numbers, and the casts cut towards zero: a limit of 10.9 would
    // become 10.
    m_ui.stepRotationAngle->setRange(int(e.rotation.minimum), int(e.rotation.maximum));
}

void KLPaletteArbreCasesController::connectActions()
{
    using P = KLPaletteArbreCasesController;
    // These helpers take a member pointer, so each row below pairs one widget with one
    // parameterless action. The action reads the value back from the widget instead of receiving
    // it from the signal.
    const auto slider = [this](KLArbreDoubleSlider *s, void (P::*action)()) { connectSlider(s, action); };
    const auto button = [this](QAbstractButton *b, void (P::*action)()) { connectButton(b, action); };
    const auto pop = [this](QComboBox *p, void (P::*action)()) {
        // activated is emitted only when the user picks an item, not by setCurrentIndex. Using
        // currentIndexChanged instead would make applique send the displayed state back to the
        // tree.
        connect(p, &QComboBox::activated, this, [this, action] { (this->*action)(); });
    };
    const auto well = [this](KLArbreColorWell *w, void (P::*action)()) {
        connect(w, &KLArbreColorWell::colorChosen, this, [this, action] { (this->*action)(); });
    };
    const auto segments = [this](QButtonGroup *g, void (P::*action)()) {
        // idClicked follows a click and not setChecked, so checkSegment can show a state without
        // starting the action.
        connect(g, &QButtonGroup::idClicked, this, [this, action] { (this->*action)(); });
    };
    slider(m_ui.sliderTailleCase, &P::changeTailleRelativeCase);
    button(m_ui.btnTailleCasePlus, &P::tailleRelativePlus);
    button(m_ui.btnTailleCaseMoins, &P::tailleRelativeMoins);
    button(m_ui.btnResetTailleCase, &P::resetTailleRelativeCase);
    pop(m_ui.popApparenceRemplissage, &P::selectApparenceRemplissage);
    well(m_ui.colorCaseUnie, &P::changeColorCaseUnie);
    well(m_ui.colorGradientUn, &P::changeColorGradientUn);
    well(m_ui.colorGradientDeux, &P::changeColorGradientDeux);
    slider(m_ui.sliderAngleGradient, &P::changeAngleGradient);
    button(m_ui.btnSwapGradient, &P::swapGradientColors);
    button(m_ui.btnSheetImagesFond, &P::showImageCase);
    pop(m_ui.popImagesCase, &P::changeImageCase);
    pop(m_ui.popApparenceBordure, &P::selectApparenceBordure);
    pop(m_ui.popApparenceTypeLigne, &P::changeTypeLigne);
    slider(m_ui.sliderLargeurBordure, &P::changeLargeurBordure);
    button(m_ui.btnLargeurBordurePlus, &P::largeurBordurePlus);
    button(m_ui.btnLargeurBordureMoins, &P::largeurBordureMoins);
    well(m_ui.colorBordure, &P::changeCouleurBordure);
    button(m_ui.btnCadreCase, &P::showCadreCase);
    pop(m_ui.popCadreCase, &P::changeCadreCase);
    slider(m_ui.sliderLargeurCadre, &P::changeLargeurCadre);
    button(m_ui.btnLargeurCadrePlus, &P::largeurCadrePlus);
    button(m_ui.btnLargeurCadreMoins, &P::largeurCadreMoins);
    slider(m_ui.sliderRotationAngle, &P::changeRotationBySlider);
    // One connection on the menu serves all its entries. The item number is carried in the
    // action's data, so it does not depend on the text or on the position in the menu.
    connect(m_ui.popRotationAngle->menu(), &QMenu::triggered, this,
        [this](QAction *action) { changeRotationByPopup(action->data().toInt()); });
    button(m_ui.btnRotationPlus, &P::rotationPlus);
    button(m_ui.btnRotationMoins, &P::rotationMoins);
    button(m_ui.cbDecalageBranche, &P::decalerBranche);
    pop(m_ui.popContenus, &P::changeContenu);
    button(m_ui.btnContenus, &P::showContenu);
    button(m_ui.btnFormats, &P::showFormats);
    pop(m_ui.popPolices, &P::changePolice);
    slider(m_ui.sliderPolice, &P::changeTaillePolice);
    button(m_ui.btnPolicePlus, &P::taillePolicePlus);
    button(m_ui.btnPoliceMoins, &P::taillePoliceMoins);
    well(m_ui.colorPolice, &P::changeCouleurPolice);
    segments(m_ui.segAlignement, &P::changeAlignement);
    button(m_ui.cbHasPhoto, &P::changeHasPhoto);
    segments(m_ui.segPositionPhoto, &P::changePositionPhoto);
    slider(m_ui.sliderPhoto, &P::changeTaillePhoto);
    button(m_ui.btnPhotoPlus, &P::taillePhotoPlus);
    button(m_ui.btnPhotoMoins, &P::taillePhotoMoins);
    pop(m_ui.popTypeCadrePhoto, &P::selectTypeCadrePhoto);
    well(m_ui.colorBordurePhoto, &P::changeCouleurBordurePhoto);
    slider(m_ui.sliderLargeurBordurePhoto, &P::changeLargeurBordurePhoto);
    button(m_ui.btnBordurePhotoPlus, &P::largeurBordurePhotoPlus);
    button(m_ui.btnBordurePhotoMoins, &P::largeurBordurePhotoMoins);
    button(m_ui.btnShowCadrePhoto, &P::showCadrePhoto);
    pop(m_ui.popCadrePhoto, &P::changeCadrePhoto);
    pop(m_ui.popTypeTrait, &P::changeTypeTrait);
    pop(m_ui.popStyleTrait, &P::changeStyleTrait);
    slider(m_ui.sliderLargeurTrait, &P::changeLargeurTrait);
    button(m_ui.btnTraitPlus, &P::largeurTraitPlus);
    button(m_ui.btnTraitMoins, &P::largeurTraitMoins);
    well(m_ui.colorTrait, &P::changeCouleurTrait);
}

// --- Model pop-ups -----------------------------------------------------------------------------

void KLPaletteArbreCasesController::loadModelMenus()
{
    // The model lists come from the tree window and the pop-ups belong to the loaded content, so
    // nothing is filled when either is absent.
    if (!m_arbreController || !m_ui.contenuBox)
        return;
    // Refilling blanks these four pop-ups. Their choices come back at the next applique, which
    // selects by the names held in the state, so a caller that reloads the menus should expect
    // that gap.
    remplir(m_ui.popContenus, m_arbreController->arrayContenusDisponibles());
    remplir(m_ui.popImagesCase, m_arbreController->arrayImagesCasesDisponibles());
    remplir(m_ui.popCadreCase, m_arbreController->arrayCadreCasesDisponibles());
    remplir(m_ui.popCadrePhoto, m_arbreController->arrayCadrePhotoDisponibles());
}

QComboBox *KLPaletteArbreCasesController::popContenus() const
{
    return m_ui.popContenus;
}

QComboBox *KLPaletteArbreCasesController::popImagesCase() const
{
    return m_ui.popImagesCase;
}

QComboBox *KLPaletteArbreCasesController::popCadreCase() const
{
    return m_ui.popCadreCase;
}

QComboBox *KLPaletteArbreCasesController::popCadrePhoto() const
{
    return m_ui.popCadrePhoto;
}

// --- Showing the selection ------------------------------------------------------------------

Etat::Contexte KLPaletteArbreCasesController::contexte() const
{
    // Gathers what the state calculation needs to know beyond the selected values. Without a tree
    // window the default context is returned; without a tree or a selection object, the box and
    // link fields keep their defaults while the lists are still filled.
    Etat::Contexte c;
    if (!m_arbreController)
        return c;
    c.arbreEventail = m_arbreController->infosArbre().isArbreEventail();
    if (KLArbre *arbre = m_arbreController->arbre(); arbre && arbre->selection()) {
        const QList<KLArbreCaseView *> cases = arbre->selection()->selectedCases();
        // True only for exactly one selected box that is not the one with id 1, which is treated
        // here as the root. The size test comes first because first() must not be called on an
        // empty list.
        c.uneCaseNonRacine = cases.size() == 1 && cases.first() != arbre->caseIndividuById(1);
        c.hasTrait = arbre->selection()->selectionHasTrait();
    }
    // The lists are requested on each call instead of being kept, so they follow what the tree
    // window currently offers.
    c.contenus = noms(m_arbreController->arrayContenusDisponibles());
    c.images = noms(m_arbreController->arrayImagesCasesDisponibles());
    c.cadres = noms(m_arbreController->arrayCadreCasesDisponibles());
    c.cadresPhoto = noms(m_arbreController->arrayCadrePhotoDisponibles());
    // Font names are taken from the pop-up itself, so a name chosen from this list is one that
    // findText can find in applique.
    for (int i = 0; i < m_ui.popPolices->count(); ++i)
        c.polices << m_ui.popPolices->itemText(i);
    c.policeSysteme = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return c;
}

void KLPaletteArbreCasesController::applique(const Etat::Etat &e)
{
    // Stored before the widgets are touched, because m_etat is the base of the next state and of
    // the partial updates made by the actions. Every widget handled below is rewritten, so a value
    // not yet recorded in the state passed in is replaced by the old one.
    m_etat = e;
    const KLPaletteArbreCasesOutlets &u = m_ui;
    appliqueCurseur(u.sliderTailleCase, u.btnTailleCaseMoins, u.btnTailleCasePlus, e.tailleCase);
    u.labelTailleRelative->setText(e.labelTailleRelative);
    choix(u.popApparenceRemplissage, u.tabViewApparenceRemplissage, e.remplissage);
    u.colorCaseUnie->setColor(e.couleurUnie);
    u.colorGradientUn->setColor(e.gradientUn);
    u.colorGradientDeux->setColor(e.gradientDeux);
    // This slider has no minus or plus button, hence the two null pointers.
    appliqueCurseur(u.sliderAngleGradient, nullptr, nullptr, e.angleGradient);
    modele(u.textFieldImageFond, u.popImagesCase, e.image);
    u.vueBordure->setVisible(e.bordureVisible);
    choix(u.popApparenceBordure, u.tabViewApparenceBordure, e.bordure);
    selectIndex(u.popApparenceTypeLigne, e.typeLigne);
    u.colorBordure->setColor(e.couleurBordure);
    appliqueCurseur(
        u.sliderLargeurBordure, u.btnLargeurBordureMoins, u.btnLargeurBordurePlus, e.largeurBordure);
    modele(u.textFieldCadreCase, u.popCadreCase, e.cadre);
    appliqueCurseur(u.sliderLargeurCadre, u.btnLargeurCadreMoins, u.btnLargeurCadrePlus, e.largeurCadre);
    appliqueCurseur(u.sliderRotationAngle, u.btnRotationMoins, u.btnRotationPlus, e.rotation);
    u.popRotationAngle->setText(e.titreRotation);
    u.textRotationAngle->setEnabled(e.rotationTexteEnabled);
    u.stepRotationAngle->setEnabled(e.rotationTexteEnabled);
    u.cbDecalageBranche->setChecked(e.decalageBranche);
    // The flag is optional and has three cases: true enables the box, false disables it, and no
    // value leaves it as it is.
    if (e.decalageBrancheEnabled)
        u.cbDecalageBranche->setEnabled(*e.decalageBrancheEnabled);
    // The pop-up and the two sheet buttons share one flag, so content and formats are available
    // together or not at all.
    modele(u.textFieldContenu, u.popContenus, e.contenu);
    u.popContenus->setEnabled(e.contenuEnabled);
    u.btnContenus->setEnabled(e.contenuEnabled);
    u.btnFormats->setEnabled(e.contenuEnabled);
    // A font missing from the pop-up gives -1 from findText, which blanks the pop-up instead of
    // showing another font.
    u.popPolices->setCurrentIndex(e.police.isEmpty() ? -1 : u.popPolices->findText(e.police));
    u.popPolices->setEnabled(e.policeEnabled);
    appliqueCurseur(u.sliderPolice, u.btnPoliceMoins, u.btnPolicePlus, e.taillePolice);
    u.colorPolice->setColor(e.couleurPolice);
    u.colorPolice->setEnabled(e.couleurPoliceEnabled);
    checkSegment(u.segAlignement, e.alignement);
    enableSegments(u.segAlignement, e.alignementEnabled);
    // Showing the mixed state also turns on the check box's three-state mode in Qt. Later clicks
    // can then land on mixed again, which is why changeHasPhoto corrects the state after a click.
    u.cbHasPhoto->setCheckState(e.photo);
    u.cbHasPhoto->setEnabled(e.photoEnabled);
    checkSegment(u.segPositionPhoto, e.positionPhoto);
    enableSegments(u.segPositionPhoto, e.positionPhotoEnabled);
    appliqueCurseur(u.sliderPhoto, u.btnPhotoMoins, u.btnPhotoPlus, e.taillePhoto);
    choix(u.popTypeCadrePhoto, u.tabViewContenuCadrePhoto, e.cadrePhotoType);
    u.colorBordurePhoto->setColor(e.couleurBordurePhoto);
    u.colorBordurePhoto->setEnabled(e.couleurBordurePhotoEnabled);
    appliqueCurseur(
        u.sliderLargeurBordurePhoto, u.btnBordurePhotoMoins, u.btnBordurePhotoPlus, e.largeurBordurePhoto);
    u.btnShowCadrePhoto->setEnabled(e.btnCadrePhotoEnabled);
    modele(u.textFieldCadrePhoto, u.popCadrePhoto, e.cadrePhoto);
    // Unlike the other widgets here, this button is treated as optional, so it is tested before
    // use.
    if (u.btnTrait)
        u.btnTrait->setEnabled(e.traitEnabled);
    u.popTypeTrait->setEnabled(e.traitEnabled);
    u.popStyleTrait->setEnabled(e.traitEnabled);
    u.colorTrait->setEnabled(e.traitEnabled);
    selectIndex(u.popTypeTrait, e.typeTrait);
    selectIndex(u.popStyleTrait, e.styleTrait);
    appliqueCurseur(u.sliderLargeurTrait, u.btnTraitMoins, u.btnTraitPlus, e.largeurTrait);
    u.colorTrait->setColor(e.couleurTrait);
}

// Called with the values shared by the selected boxes. The previous state goes into the
// calculation as well, so the result depends on what was shown before and not only on the
// selection.
void KLPaletteArbreCasesController::updateControlsWithSelectionParams(
    const QHash<int, QVariant> &valeursCommunes)
{
    if (!m_arbreController || !m_ui.contenuBox)
        return;
    applique(Etat::etat(valeursCommunes, contexte(), m_etat));
}

// Takes the same path as a selection change, but starts from one on or off flag instead of
// selection values.
void KLPaletteArbreCasesController::activateAll(bool a)
{
    if (!m_arbreController || !m_ui.contenuBox)
        return;
    applique(Etat::activateAll(a, contexte(), m_etat));
}

// Works on a copy, then applies it whole: m_etat stays consistent until applique replaces it.
// Since applique rewrites the other widgets too, callers must record their change in m_etat first.
void KLPaletteArbreCasesController::enablePhotoControls()
{
    Etat::Etat e = m_etat;
    Etat::enablePhotoControls(e);
    applique(e);
}

// --- Masking --------------------------------------------------------------------------------------

void KLPaletteArbreCasesController::masquagePourArbresGraphiques()
{
    // The flag is shared by both masking methods: the first to run decides the layout, and later
    // calls to either do nothing. Repeating the work would shorten the palette again.
    if (m_masque || !m_ui.contenuBox)
        return;
    m_masque = true;
    // The index is looked up anew for each page because removing a tab shifts those after it: once
    // tab 0 is gone, tab 1 becomes 0. removeTab does not delete the page, so applique can go on
    // writing to its widgets.
    for (QWidget *onglet : { m_ui.vueOngletTrait.data(), m_ui.vueOngletCase.data() })
        if (const int index = m_ui.tabViewOnglets->indexOf(onglet); index >= 0)
            m_ui.tabViewOnglets->removeTab(index);
    m_ui.vueTypeContenu->hide();
    m_ui.vueSegPositionPhoto->hide();
    raccourcir(kReductionGraphique);
}

// The fan layout loses more than the graphic one: besides the link tab, it drops the width row,
// image fills, frame borders, the rotation and the whole photo part. It relies on the same
// one-time flag.
void KLPaletteArbreCasesController::masquagePourArbresCirculaires()
{
    if (m_masque || !m_ui.contenuBox)
        return;
    m_masque = true;
    if (const int index = m_ui.tabViewOnglets->indexOf(m_ui.vueOngletTrait); index >= 0)
        m_ui.tabViewOnglets->removeTab(index);
    m_ui.vueLargeur->hide();
    // The item number is also the page number and the type sent to the tree, and later items move
    // down by one on removal. The numbering therefore holds only if the removed entry is the last
    // of its pop-up.
    m_ui.popApparenceRemplissage->removeItem(Etat::kFondImage);
    m_ui.popApparenceBordure->removeItem(Etat::kBordureCadre);
    // The border colour well takes the line style's place in its row.
    m_ui.popApparenceTypeLigne->hide();
    // The branch offset takes the rotation's place.
    m_ui.vueRotation->hide();
    m_ui.vueDecalageBranche->show();
    m_ui.vueTypeContenu->hide();
    m_ui.vuePhoto->hide();
    raccourcir(kReductionEventail);
}

// --- Actions ----------------------------------------------------------------------------------------

void KLPaletteArbreCasesController::noteCurseur(
    Etat::Curseur &c, const KLArbreDoubleSlider *slider, QToolButton *moins, QToolButton *plus, bool police)
{
    // Brings one slider's state up to date after a user change without applying a whole Etat. The
    // value is read from the slider, so callers must have moved it to its final position first.
    c.valeur = slider->doubleValue();
    if (police)
        Etat::enableBoutonsPolice(c);
    else
        Etat::enableBoutons(c);
    // Either button may be null, for a slider that has none.
    if (moins)
        moins->setEnabled(c.moinsEnabled);
    if (plus)
        plus->setEnabled(c.plusEnabled);
}

// Brings the page in line with the pop-up and returns the index for the caller to send on. If the
// widget is not a stack, or has no such page, only the page change is skipped; the index is
// returned all the same.
int KLPaletteArbreCasesController::selectOnglet(QComboBox *pop, QWidget *onglets)
{
    const int index = pop->currentIndex();
    auto *stack = qobject_cast<QStackedWidget *>(onglets);
    if (stack && index >= 0 && index < stack->count() && stack->currentIndex() != index)
        stack->setCurrentIndex(index);
    return index;
}

void KLPaletteArbreCasesController::changeTailleRelativeCase()
{
    if (!m_arbreController)
        return;
    const double valeur = simple(m_ui.sliderTailleCase);
    m_arbreController->changeTailleRelativeCase(valeur);
    noteCurseur(m_etat.tailleCase, m_ui.sliderTailleCase, m_ui.btnTailleCaseMoins, m_ui.btnTailleCasePlus);
    // Rounds to a whole number, so 12.6 is shown as 13 while the tree receives the unrounded
    // value. The text is kept in m_etat so that a later applique writes the same label.
    m_etat.labelTailleRelative = QString::asprintf("%1.0f", valeur);
    m_ui.labelTailleRelative->setText(m_etat.labelTailleRelative);
}

// The action is handed over with the step, so a button press sends the value, updates the label
// and refreshes both buttons just as a drag does. The other plus and minus methods follow this
// pattern with their own step constant.
void KLPaletteArbreCasesController::tailleRelativePlus()
{
    stepSlider(m_ui.sliderTailleCase, Etat::kPasTailleCase,
        &KLPaletteArbreCasesController::changeTailleRelativeCase);
}

void KLPaletteArbreCasesController::tailleRelativeMoins()
{
    stepSlider(m_ui.sliderTailleCase, -Etat::kPasTailleCase,
        &KLPaletteArbreCasesController::changeTailleRelativeCase);
}

// Moves the slider to 0 and then calls the action explicitly, which sends the value, records it
// and updates the label and buttons.
void KLPaletteArbreCasesController::resetTailleRelativeCase()
{
    m_ui.sliderTailleCase->setDoubleValue(0);
    changeTailleRelativeCase();
}

void KLPaletteArbreCasesController::selectApparenceRemplissage()
{
    if (!m_arbreController)
        return;
    const int index = selectOnglet(m_ui.popApparenceRemplissage, m_ui.tabViewApparenceRemplissage);
    m_arbreController->changeTypeFond(index);
    m_etat.remplissage.index = index;
    // An earlier state may have hidden the pages. Now that the user has picked one kind, its page
    // must be visible, and the flag keeps it so at the next applique.
    m_etat.remplissage.ongletsVisibles = true;
    m_ui.tabViewApparenceRemplissage->show();
    // An image fill has no border.
    m_etat.bordureVisible = index != Etat::kFondImage;
    m_ui.vueBordure->setVisible(m_etat.bordureVisible);
}

void KLPaletteArbreCasesController::changeColorCaseUnie()
{
    if (!m_arbreController)
        return;
    // Recorded before the call, so a refresh that happened during it would already start from the
    // new colour.
    m_etat.couleurUnie = m_ui.colorCaseUnie->color();
    m_arbreController->changeColorCaseUnie(m_etat.couleurUnie);
}

void KLPaletteArbreCasesController::changeColorGradientUn()
{
    if (!m_arbreController)
        return;
    m_etat.gradientUn = m_ui.colorGradientUn->color();
    m_arbreController->changeColorGradientUn(m_etat.gradientUn);
}

void KLPaletteArbreCasesController::changeColorGradientDeux()
{
    if (!m_arbreController)
        return;
    m_etat.gradientDeux = m_ui.colorGradientDeux->color();
    m_arbreController->changeColorGradientDeux(m_etat.gradientDeux);
}

void KLPaletteArbreCasesController::changeAngleGradient()
{
    if (!m_arbreController)
        return;
    // noteCurseur is not needed, as there are no buttons to refresh. The tree gets the
    // single-precision angle and the state the slider's own value.
    m_arbreController->changeAngleGradient(simple(m_ui.sliderAngleGradient));
    m_etat.angleGradient.valeur = m_ui.sliderAngleGradient->doubleValue();
}

// Neither the wells nor m_etat change here; they keep their colours until the next applique brings
// a state with the swapped ones.
void KLPaletteArbreCasesController::swapGradientColors()
{
    if (m_arbreController)
        m_arbreController->swapGradientColors();
}

void KLPaletteArbreCasesController::showImageCase()
{
    if (m_arbreController)
        m_arbreController->showSheetImageCase();
}

void KLPaletteArbreCasesController::changeImageCase()
{
    // The name comes from the item data, so a translated built-in model is still sent under its
    // own name. An empty result, from a separator or no item, sends nothing. The other three model
    // pop-ups work the same way.
    const QString nom = nomChoisi(m_ui.popImagesCase);
    if (m_arbreController && !nom.isEmpty())
        m_arbreController->changeImageCaseWithName(nom);
}

// Follows the same steps as the fill choice: page, tree, state, then making the pages visible. The
// returned index is used directly as the border type.
void KLPaletteArbreCasesController::selectApparenceBordure()
{
    if (!m_arbreController)
        return;
    const int index = selectOnglet(m_ui.popApparenceBordure, m_ui.tabViewApparenceBordure);
    m_arbreController->changeTypeBordure(index);
    m_etat.bordure.index = index;
    m_etat.bordure.ongletsVisibles = true;
    m_ui.tabViewApparenceBordure->show();
}

void KLPaletteArbreCasesController::changeTypeLigne()
{
    if (!m_arbreController)
        return;
    // The position in the pop-up is itself the line type, so reordering its entries would change
    // what is sent.
    m_etat.typeLigne = m_ui.popApparenceTypeLigne->currentIndex();
    m_arbreController->changeTypeLigneBordure(m_etat.typeLigne);
}

void KLPaletteArbreCasesController::changeLargeurBordure()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeLargeurBordure(simple(m_ui.sliderLargeurBordure));
    // Comes after the slider has its new value, because the minus and plus buttons are enabled or
    // disabled from it.
    noteCurseur(m_etat.largeurBordure, m_ui.sliderLargeurBordure, m_ui.btnLargeurBordureMoins,
        m_ui.btnLargeurBordurePlus);
}

void KLPaletteArbreCasesController::largeurBordurePlus()
{
    stepSlider(m_ui.sliderLargeurBordure, Etat::kPasLargeurBordure,
        &KLPaletteArbreCasesController::changeLargeurBordure);
}

void KLPaletteArbreCasesController::largeurBordureMoins()
{
    stepSlider(m_ui.sliderLargeurBordure, -Etat::kPasLargeurBordure,
        &KLPaletteArbreCasesController::changeLargeurBordure);
}

void KLPaletteArbreCasesController::changeCouleurBordure()
{
    if (!m_arbreController)
        return;
    m_etat.couleurBordure = m_ui.colorBordure->color();
    m_arbreController->changeCouleurBordure(m_etat.couleurBordure);
}

void KLPaletteArbreCasesController::showCadreCase()
{
    if (m_arbreController)
        m_arbreController->showSheetCadreCase();
}

void KLPaletteArbreCasesController::changeCadreCase()
{
    const QString nom = nomChoisi(m_ui.popCadreCase);
    if (m_arbreController && !nom.isEmpty())
        m_arbreController->changeCadreCaseWithName(nom);
}

void KLPaletteArbreCasesController::changeLargeurCadre()
{
    if (!m_arbreController)
        return;
    // Frame width and border width have separate sliders, state fields and tree calls, so changing
    // one leaves the other's value alone.
    m_arbreController->changeLargeurCadreCase(simple(m_ui.sliderLargeurCadre));
    noteCurseur(
        m_etat.largeurCadre, m_ui.sliderLargeurCadre, m_ui.btnLargeurCadreMoins, m_ui.btnLargeurCadrePlus);
}

void KLPaletteArbreCasesController::largeurCadrePlus()
{
    stepSlider(
        m_ui.sliderLargeurCadre, Etat::kPasLargeurCadre, &KLPaletteArbreCasesController::changeLargeurCadre);
}

void KLPaletteArbreCasesController::largeurCadreMoins()
{
    stepSlider(
        m_ui.sliderLargeurCadre, -Etat::kPasLargeurCadre, &KLPaletteArbreCasesController::changeLargeurCadre);
}

void KLPaletteArbreCasesController::changeRotationBySlider()
{
    if (!m_arbreController)
        return;
    const double angle = simple(m_ui.sliderRotationAngle);
    // The title shows the slider's angle, whereas the tree receives it converted by
    // rotationPourAngle. Mixing up the two scales would show one angle and apply another.
    m_etat.titreRotation = Etat::titreAngle(angle);
    m_ui.popRotationAngle->setText(m_etat.titreRotation);
    m_arbreController->changeRotationAngle(Etat::rotationPourAngle(angle));
    noteCurseur(m_etat.rotation, m_ui.sliderRotationAngle, m_ui.btnRotationMoins, m_ui.btnRotationPlus);
}

void KLPaletteArbreCasesController::changeRotationByPopup(int index)
{
    if (!m_arbreController)
        return;
    // Here the conversion runs the other way: the menu item gives the tree's rotation, from which
    // the slider position is derived further down.
    const double rotation = Etat::rotationPourItem(index);
    m_arbreController->changeRotationAngle(rotation);
    // The title is the text of the entry with this number; if none matches, the previous title
    // stays.
    for (QAction *action : m_ui.popRotationAngle->menu()->actions())
        if (action->data().toInt() == index)
            m_etat.titreRotation = action->text();
    m_ui.popRotationAngle->setText(m_etat.titreRotation);
    // The slider must move before noteCurseur, which reads its value back; in the opposite order
    // the state and the buttons would reflect the old angle.
    m_ui.sliderRotationAngle->setDoubleValue(Etat::curseurPourRotation(rotation));
    noteCurseur(m_etat.rotation, m_ui.sliderRotationAngle, m_ui.btnRotationMoins, m_ui.btnRotationPlus);
}

void KLPaletteArbreCasesController::rotationPlus()
{
    stepSlider(
        m_ui.sliderRotationAngle, Etat::kPasRotation, &KLPaletteArbreCasesController::changeRotationBySlider);
}

void KLPaletteArbreCasesController::rotationMoins()
{
    stepSlider(m_ui.sliderRotationAngle, -Etat::kPasRotation,
        &KLPaletteArbreCasesController::changeRotationBySlider);
}

// The check box's own state is neither sent nor recorded: the call carries no value, and the box
// is set again from the state at the next applique.
void KLPaletteArbreCasesController::decalerBranche()
{
    if (m_arbreController)
        m_arbreController->decaleBranche();
}

void KLPaletteArbreCasesController::changeContenu()
{
    const QString nom = nomChoisi(m_ui.popContenus);
    if (m_arbreController && !nom.isEmpty())
        m_arbreController->changeContenuWithName(nom);
}

void KLPaletteArbreCasesController::showContenu()
{
    if (m_arbreController)
        m_arbreController->showSheetContenu();
}

void KLPaletteArbreCasesController::showFormats()
{
    if (m_arbreController)
        m_arbreController->showSheetFormats();
}

void KLPaletteArbreCasesController::changePolice()
{
    // With no current item the text would be empty, so nothing is sent. Fonts are passed by their
    // visible text, since they are not translated as model names are.
    if (!m_arbreController || m_ui.popPolices->currentIndex() < 0)
        return;
    m_etat.police = m_ui.popPolices->currentText();
    m_arbreController->changePolice(m_etat.police);
}

void KLPaletteArbreCasesController::changeTaillePolice()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeTaillePolice(simple(m_ui.sliderPolice));
    // The last argument selects enableBoutonsPolice, the separate rule by which font sizes enable
    // their minus and plus buttons.
    noteCurseur(m_etat.taillePolice, m_ui.sliderPolice, m_ui.btnPoliceMoins, m_ui.btnPolicePlus, true);
}

void KLPaletteArbreCasesController::taillePolicePlus()
{
    stepSlider(m_ui.sliderPolice, Etat::kPasPolice, &KLPaletteArbreCasesController::changeTaillePolice);
}

void KLPaletteArbreCasesController::taillePoliceMoins()
{
    stepSlider(m_ui.sliderPolice, -Etat::kPasPolice, &KLPaletteArbreCasesController::changeTaillePolice);
}

void KLPaletteArbreCasesController::changeCouleurPolice()
{
    if (!m_arbreController)
        return;
    m_etat.couleurPolice = m_ui.colorPolice->color();
    m_arbreController->changeCouleurPolice(m_etat.couleurPolice);
}

void KLPaletteArbreCasesController::changeAlignement()
{
    if (!m_arbreController)
        return;
    // checkedId is -1 when no segment is checked; max turns that into 0, the first segment, and
    // leaves 2 as 2. The state keeps the segment number, while the tree gets the alignment mapped
    // from it.
    m_etat.alignement = std::max(0, m_ui.segAlignement->checkedId());
    m_arbreController->changeAlignement(uint(alignementPourSegment(m_etat.alignement)));
}

void KLPaletteArbreCasesController::changeHasPhoto()
{
    if (!m_arbreController)
        return;
    // The box has toggled itself: the mixed state it may land on means on.
    m_etat.photo = Etat::photoApresClic(m_ui.cbHasPhoto->checkState());
    // Writes the corrected state back, so the box does not stay on mixed after a click: in
    // three-state mode Qt goes from off to mixed, which is turned into on here.
    m_ui.cbHasPhoto->setCheckState(m_etat.photo);
    m_arbreController->changeHasPhoto(Etat::valeurPhoto(m_etat.photo));
    // Must follow the update of m_etat.photo: it copies m_etat and rewrites the check box from it,
    // so an unrecorded click would be undone on screen.
    enablePhotoControls();
}

void KLPaletteArbreCasesController::changePositionPhoto()
{
    if (!m_arbreController)
        return;
    // With nothing checked, -1 becomes 0. Unlike the alignment, the segment number goes to the
    // tree without conversion.
    m_etat.positionPhoto = std::max(0, m_ui.segPositionPhoto->checkedId());
    m_arbreController->changePositionPhoto(m_etat.positionPhoto);
}

void KLPaletteArbreCasesController::changeTaillePhoto()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeTaillePhoto(simple(m_ui.sliderPhoto));
    noteCurseur(m_etat.taillePhoto, m_ui.sliderPhoto, m_ui.btnPhotoMoins, m_ui.btnPhotoPlus);
}

void KLPaletteArbreCasesController::taillePhotoPlus()
{
    stepSlider(m_ui.sliderPhoto, Etat::kPasPhoto, &KLPaletteArbreCasesController::changeTaillePhoto);
}

void KLPaletteArbreCasesController::taillePhotoMoins()
{
    stepSlider(m_ui.sliderPhoto, -Etat::kPasPhoto, &KLPaletteArbreCasesController::changeTaillePhoto);
}

void KLPaletteArbreCasesController::selectTypeCadrePhoto()
{
    if (!m_arbreController)
        return;
    // The page is switched first; the index then goes into the state before the tree is told, and
    // the stack is shown last in case an earlier state had hidden it.
    const int index = selectOnglet(m_ui.popTypeCadrePhoto, m_ui.tabViewContenuCadrePhoto);
    m_etat.cadrePhotoType.index = index;
    m_etat.cadrePhotoType.ongletsVisibles = true;
    m_arbreController->changeTypeBordurePhoto(index);
    m_ui.tabViewContenuCadrePhoto->show();
}

void KLPaletteArbreCasesController::changeCouleurBordurePhoto()
{
    if (!m_arbreController)
        return;
    m_etat.couleurBordurePhoto = m_ui.colorBordurePhoto->color();
    m_arbreController->changeCouleurBordurePhoto(m_etat.couleurBordurePhoto);
}

void KLPaletteArbreCasesController::changeLargeurBordurePhoto()
{
    if (!m_arbreController)
        return;
    // Sends the width of the plain photo border; the photo's frame model is chosen by name in
    // changeCadrePhoto.
    m_arbreController->changeLargeurBordurePhoto(simple(m_ui.sliderLargeurBordurePhoto));
    noteCurseur(m_etat.largeurBordurePhoto, m_ui.sliderLargeurBordurePhoto, m_ui.btnBordurePhotoMoins,
        m_ui.btnBordurePhotoPlus);
}

void KLPaletteArbreCasesController::largeurBordurePhotoPlus()
{
    stepSlider(m_ui.sliderLargeurBordurePhoto, Etat::kPasLargeurBordurePhoto,
        &KLPaletteArbreCasesController::changeLargeurBordurePhoto);
}

void KLPaletteArbreCasesController::largeurBordurePhotoMoins()
{
    stepSlider(m_ui.sliderLargeurBordurePhoto, -Etat::kPasLargeurBordurePhoto,
        &KLPaletteArbreCasesController::changeLargeurBordurePhoto);
}

// Opens the sheet for choosing a frame; changeCadrePhoto is the direct way, through the pop-up.
void KLPaletteArbreCasesController::showCadrePhoto()
{
    if (m_arbreController)
        m_arbreController->showSheetCadrePhoto();
}

void KLPaletteArbreCasesController::changeCadrePhoto()
{
    const QString nom = nomChoisi(m_ui.popCadrePhoto);
    if (m_arbreController && !nom.isEmpty())
        m_arbreController->changeCadrePhotoWithName(nom);
}

void KLPaletteArbreCasesController::changeTypeTrait()
{
    if (!m_arbreController)
        return;
    // As with the border's line type, the item's position is the value sent, so the order of the
    // entries matters. The link style below works the same way.
    m_etat.typeTrait = m_ui.popTypeTrait->currentIndex();
    m_arbreController->changeTypeTrait(m_etat.typeTrait);
}

void KLPaletteArbreCasesController::changeStyleTrait()
{
    if (!m_arbreController)
        return;
    m_etat.styleTrait = m_ui.popStyleTrait->currentIndex();
    m_arbreController->changeStyleTrait(m_etat.styleTrait);
}

void KLPaletteArbreCasesController::changeLargeurTrait()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeLargeurTrait(simple(m_ui.sliderLargeurTrait));
    // Also refreshes the two buttons from the new width, so they follow a drag and a step alike.
    noteCurseur(m_etat.largeurTrait, m_ui.sliderLargeurTrait, m_ui.btnTraitMoins, m_ui.btnTraitPlus);
}

void KLPaletteArbreCasesController::largeurTraitPlus()
{
    stepSlider(
        m_ui.sliderLargeurTrait, Etat::kPasLargeurTrait, &KLPaletteArbreCasesController::changeLargeurTrait);
}

void KLPaletteArbreCasesController::largeurTraitMoins()
{
    stepSlider(
        m_ui.sliderLargeurTrait, -Etat::kPasLargeurTrait, &KLPaletteArbreCasesController::changeLargeurTrait);
}

void KLPaletteArbreCasesController::changeCouleurTrait()
{
    if (!m_arbreController)
        return;
    m_etat.couleurTrait = m_ui.colorTrait->color();
    m_arbreController->changeCouleurTrait(m_etat.couleurTrait);
}
