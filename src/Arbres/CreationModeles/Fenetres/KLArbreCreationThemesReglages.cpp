// The classic designer's whole-tree settings: print empty lines, fixed box
// width, tree frame and background, shadow; and the refresh of its controls.
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesController.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/KLArbreCreationParametres.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/KLPaletteArbreEtat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <memory>
#include <vector>

namespace Parametres = KLArbreCreationParametres;

// Called by addControlesGeneraux. The rows are created in display order and the signals connected
// only at the end, so the ranges set on the way send no action.
void KLArbreCreationThemesController::addControlesArbre(QFormLayout *form)
{
    QWidget *parent = form->parentWidget();
    // Shared by the check box rows: creates the box under the form's parent, names it and gives it
    // a row of its own.
    const auto caseACocher = [parent, form](const char *cle, const char *nom) {
        auto *cb = new QCheckBox(loc(cle), parent);
        cb->setObjectName(QString::fromLatin1(nom));
        form->addRow(cb);
        return cb;
    };
    m_cbImprimerLignesVides = caseACocher("KLLOC_CREATION_THEMES_LIGNES_VIDES", "cbImprimerLignesVides");
    m_cbCasesLargeurFixe = caseACocher("KLLOC_CREATION_THEMES_LARGEUR_FIXE", "cbCasesLargeurFixe");

    auto *largeur = new QWidget(parent);
    auto *ligne = new QHBoxLayout(largeur);
    ligne->setContentsMargins(0, 0, 0, 0);
    m_labelMinLargeurFixe = new QLabel(largeur);
    m_labelMinLargeurFixe->setObjectName(QStringLiteral("labelMinLargeurFixe"));
    m_sliderLargeurTailleFixe = new KLArbreDoubleSlider(largeur);
    m_sliderLargeurTailleFixe->setObjectName(QStringLiteral("sliderLargeurTailleFixe"));
    m_labelMaxLargeurFixe = new QLabel(largeur);
    m_labelMaxLargeurFixe->setObjectName(QStringLiteral("labelMaxLargeurFixe"));
    m_labelCurrentLargeurFixe = new QLabel(largeur);
    m_labelCurrentLargeurFixe->setObjectName(QStringLiteral("labelCurrentLargeurFixe"));
    ligne->addWidget(m_labelMinLargeurFixe);
    ligne->addWidget(m_sliderLargeurTailleFixe, 1);
    ligne->addWidget(m_labelMaxLargeurFixe);
    ligne->addWidget(m_labelCurrentLargeurFixe);
    form->addRow(loc("KLLOC_CREATION_THEMES_LARGEUR"), largeur);

    m_popCadreArbre = new QComboBox(parent);
    m_popCadreArbre->setObjectName(QStringLiteral("popCadreArbre"));
    form->addRow(loc("KLLOC_CREATION_THEMES_CADRE_ARBRE"), m_popCadreArbre);
    m_imgViewCadreArbre = new QLabel(parent);
    m_imgViewCadreArbre->setObjectName(QStringLiteral("imgViewCadreArbre"));
    // updateControlesArbre scales the frame preview to this label's size, so a fixed size keeps
    // the preview independent of the layout.
    m_imgViewCadreArbre->setFixedSize(96, 64);
    form->addRow(m_imgViewCadreArbre);
    m_cbArbreHasCadre = caseACocher("KLLOC_CREATION_THEMES_AVEC_CADRE", "cbArbreHasCadre");
    m_cbArbreHasFond = caseACocher("KLLOC_CREATION_THEMES_AVEC_FOND", "cbArbreHasFond");
    m_cbOmbre = caseACocher("KLLOC_CREATION_THEMES_OMBRE", "cbOmbre");
    m_sliderOmbreAngle = new KLArbreDoubleSlider(parent);
    m_sliderOmbreAngle->setObjectName(QStringLiteral("sliderOmbreAngle"));
    // The shadow ranges are constants and are set once here. The range of the fixed width slider
    // depends on the options, so updateControlesArbre sets it at each refresh.
    m_sliderOmbreAngle->setDoubleRange(
        KLPaletteArbreEtat::kMinOmbreAngle, KLPaletteArbreEtat::kMaxOmbreAngle);
    form->addRow(loc("KLLOC_CREATION_THEMES_OMBRE_ANGLE"), m_sliderOmbreAngle);
    m_sliderOmbreLargeur = new KLArbreDoubleSlider(parent);
    m_sliderOmbreLargeur->setObjectName(QStringLiteral("sliderOmbreLargeur"));
    m_sliderOmbreLargeur->setDoubleRange(
        KLPaletteArbreEtat::kMinOmbreLargeur, KLPaletteArbreEtat::kMaxOmbreLargeur);
    form->addRow(loc("KLLOC_CREATION_THEMES_OMBRE_ASPECT"), m_sliderOmbreLargeur);
    auto *opacite = new QWidget(parent);
    auto *rangee = new QHBoxLayout(opacite);
    rangee->setContentsMargins(0, 0, 0, 0);
    m_textOmbreOpacity = new QLineEdit(opacite);
    m_textOmbreOpacity->setObjectName(QStringLiteral("textOmbreOpacity"));
    m_textOmbreOpacity->setMaximumWidth(60);
    m_stepOmbreOpacity = new KLArbreStepper(opacite);
    m_stepOmbreOpacity->setObjectName(QStringLiteral("stepOmbreOpacity"));
    // The stepper counts in percent; changeShadowOpacity converts to the option's own scale.
    m_stepOmbreOpacity->setRange(0, 100);
    rangee->addWidget(m_textOmbreOpacity);
    rangee->addWidget(m_stepOmbreOpacity);
    rangee->addStretch(1);
    form->addRow(loc("KLLOC_CREATION_THEMES_OMBRE_OPACITE"), opacite);

    // clicked and activated come from the user only, not from setChecked or setCurrentIndex. The
    // sliders and the stepper are connected to value changes instead, which is why code that sets
    // them blocks their signals first.
    connect(m_cbImprimerLignesVides, &QCheckBox::clicked, this, [this] { changeImprimerLignesVides(); });
    connect(m_cbCasesLargeurFixe, &QCheckBox::clicked, this, [this] { changeHasCasesLargeurFixe(); });
    connect(m_sliderLargeurTailleFixe, &KLArbreDoubleSlider::doubleValueChanged, this,
        [this] { changeLargeurFixe(); });
    connect(m_popCadreArbre, &QComboBox::activated, this, [this] { changeModeleCadreArbre(); });
    connect(m_cbArbreHasCadre, &QCheckBox::clicked, this, [this] { changeArbreHasCadre(); });
    connect(m_cbArbreHasFond, &QCheckBox::clicked, this, [this] { changeArbreHasFond(); });
    connect(m_cbOmbre, &QCheckBox::clicked, this, [this] { changeHasShadow(); });
    connect(
        m_sliderOmbreAngle, &KLArbreDoubleSlider::doubleValueChanged, this, [this] { changeShadowAngle(); });
    connect(m_sliderOmbreLargeur, &KLArbreDoubleSlider::doubleValueChanged, this,
        [this] { changeShadowAspect(); });
    connect(m_textOmbreOpacity, &QLineEdit::editingFinished, this,
        [this] { changeShadowOpacity(m_textOmbreOpacity); });
    connect(m_stepOmbreOpacity, &KLArbreStepper::valueChanged, this,
        [this] { changeShadowOpacity(m_stepOmbreOpacity); });
}

// The common path of the whole-tree actions: the tree takes the change as a record, the theme
// takes the same code and value, then the controls are read again. Tree and theme are each
// optional, so a setting still reaches the one that exists. The refresh comes last because
// updateControlesArbre reads the tree's options, which must already hold the new value. A shadow
// angle of 45, for example, goes to both under kCodeShadowAngle before the slider is set again.
void KLArbreCreationThemesController::envoyerParametre(int code, const QVariant &valeur, bool rafraichir)
{
    if (m_arbre)
        m_arbre->changeParametreArbre(Parametres::record(code, valeur));
    if (m_currentTheme)
        Parametres::appliquerAuTheme(*m_currentTheme, code, valeur);
    if (rafraichir)
        updateControls();
}

void KLArbreCreationThemesController::changeImprimerLignesVides()
{
    // No refresh is needed: in updateControlesArbre this option drives nothing but its own check
    // box, which already shows the new state.
    envoyerParametre(KLArbreInfo::kCodeImprimerLignesVides, m_cbImprimerLignesVides->isChecked(), false);
}

void KLArbreCreationThemesController::changeHasCasesLargeurFixe()
{
    if (m_arbre) {
        KLArbreInfo &options = m_arbre->infos();
        // The width is adjusted directly in the tree's options, not through a change record of its
        // own. It has to precede the toggle, so that the width is settled when fixed boxes are
        // switched and the refresh shows it in the slider and the label.
        options.setLargeurCaseFixe(Parametres::largeurFixeAvantBascule(options.largeurCaseFixe()));
    }
    envoyerParametre(KLArbreInfo::kCodeHasLargeurCasesFixe, m_cbCasesLargeurFixe->isChecked());
}

void KLArbreCreationThemesController::changeLargeurFixe()
{
    // The refresh that follows sets this same slider with its signals blocked, so the action does
    // not call itself again.
    envoyerParametre(KLArbreInfo::kCodeLargeurCaseFixe, m_sliderLargeurTailleFixe->doubleValue());
}

void KLArbreCreationThemesController::changeModeleCadreArbre()
{
    // Sends the model's name held in the item's data, not the visible text, which is localized.
    // With no current item the name is empty, and the refresh then shows no preview.
    envoyerParametre(
        KLArbreInfo::kCodeModeleCadreArbre, m_popCadreArbre->currentData(Qt::UserRole).toString());
}

void KLArbreCreationThemesController::changeArbreHasCadre()
{
    envoyerParametre(KLArbreInfo::kCodeArbreHasCadre, m_cbArbreHasCadre->isChecked());
}

void KLArbreCreationThemesController::changeArbreHasFond()
{
    envoyerParametre(KLArbreInfo::kCodeArbreHasFond, m_cbArbreHasFond->isChecked());
}

void KLArbreCreationThemesController::changeHasShadow()
{
    envoyerParametre(KLArbreInfo::kCodeHasShadow, m_cbOmbre->isChecked());
}

void KLArbreCreationThemesController::changeShadowAngle()
{
    envoyerParametre(KLArbreInfo::kCodeShadowAngle, m_sliderOmbreAngle->doubleValue());
}

void KLArbreCreationThemesController::changeShadowAspect()
{
    envoyerParametre(KLArbreInfo::kCodeShadowWidth, m_sliderOmbreLargeur->doubleValue());
}

void KLArbreCreationThemesController::changeShadowOpacity(QObject *sender)
{
    // A sender other than the text field means the stepper is read. Text that is not a number
    // reads as 0.
    const double lu = sender == m_textOmbreOpacity ? m_textOmbreOpacity->text().toDouble()
                                                   : double(m_stepOmbreOpacity->value());
    const double pourcent = Parametres::pourcentBorne(lu);
    {
        // Without the blockers, setting the stepper could call this method again. They end with
        // this block, before the value is sent.
        const QSignalBlocker bloqueChamp(m_textOmbreOpacity);
        const QSignalBlocker bloqueStepper(m_stepOmbreOpacity);
        m_textOmbreOpacity->setText(QString::number(pourcent));
        // The stepper holds whole numbers: for a bounded value of 37.5 the field shows 37.5 and
        // the stepper 38. The option is computed from 37.5, then the refresh rewrites both
        // controls with one whole percentage.
        m_stepOmbreOpacity->setValue(qRound(pourcent));
    }
    envoyerParametre(KLArbreInfo::kCodeShadowOpacity, Parametres::opacitePourPourcent(pourcent));
}

void KLArbreCreationThemesController::undoerArbreDidUndoOrRedo()
{
    // Undo and redo alter the tree's options without passing through envoyerParametre, so the
    // theme is brought back in step from the options as a whole. The controls are refreshed even
    // when there is no tree or no theme.
    if (m_arbre && m_currentTheme)
        Parametres::themeDepuisOptions(*m_currentTheme, m_arbre->infos());
    updateControls();
}

void KLArbreCreationThemesController::updateControlesArbre()
{
    // Before the first tree exists, as when windowDidLoad loads the first theme, the options
    // prepared in m_infosArbre stand in.
    const KLArbreInfo &options = m_arbre ? m_arbre->infos() : m_infosArbre;
    const QList<QObject *> controles { m_cbImprimerLignesVides, m_cbCasesLargeurFixe,
        m_sliderLargeurTailleFixe, m_popCadreArbre, m_cbArbreHasCadre, m_cbArbreHasFond, m_cbOmbre,
        m_sliderOmbreAngle, m_textOmbreOpacity, m_stepOmbreOpacity, m_sliderOmbreLargeur };
    // Holds one blocker per control until the method returns. Without them, setting a range or a
    // value here could run an action that sends a change to the tree and the theme during a mere
    // refresh. A control added to this method belongs in the list above too.
    std::vector<std::unique_ptr<QSignalBlocker>> bloques;
    for (QObject *controle : controles)
        bloques.push_back(std::make_unique<QSignalBlocker>(controle));

    m_cbImprimerLignesVides->setChecked(options.imprimerLignesVides());
    m_cbCasesLargeurFixe->setChecked(options.hasLargeurCasesFixe());
    // The range goes before the value, so that the width is placed within the new limits and not
    // the former ones.
    m_sliderLargeurTailleFixe->setDoubleRange(options.minLargeurFixe(), options.maxLargeurFixe());
    m_sliderLargeurTailleFixe->setDoubleValue(options.largeurCaseFixe());
    // Relies on the check box having been set just above: the width can be adjusted only while
    // fixed width is on.
    m_sliderLargeurTailleFixe->setEnabled(m_cbCasesLargeurFixe->isChecked());
    m_labelMinLargeurFixe->setText(Parametres::libelleLargeur(options.minLargeurFixe()));
    m_labelMaxLargeurFixe->setText(Parametres::libelleLargeur(options.maxLargeurFixe()));
    m_labelCurrentLargeurFixe->setText(Parametres::libelleLargeur(options.largeurCaseFixe()));

    const QString cadre = options.modeleCadreArbre();
    // The option holds a model name while the pop-up shows localized text, so the name is
    // localized before the search. When no row matches, findText gives -1 and the selection stays
    // as it was.
    const int index = m_popCadreArbre->findText(KLStringCat::localizedStringForKey(cadre));
    if (index >= 0)
        m_popCadreArbre->setCurrentIndex(index);
    // An empty name skips the drawing and leaves a null image, which clears the label below
    // instead of keeping the previous frame's preview.
    const QImage apercu = cadre.isEmpty()
        ? QImage()
        : KLVectorCadre::previewForCadreVectoriel(cadre, QRectF(QPointF(0, 0), m_imgViewCadreArbre->size()));
    // The proportions are kept: a square preview in the 96 by 64 label comes out at 64 by 64.
    m_imgViewCadreArbre->setPixmap(apercu.isNull()
            ? QPixmap()
            : QPixmap::fromImage(
                apercu.scaled(m_imgViewCadreArbre->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_cbArbreHasCadre->setChecked(options.arbreHasCadre());
    m_cbArbreHasFond->setChecked(options.arbreHasFond());
    m_cbOmbre->setChecked(options.hasShadow());
    m_sliderOmbreAngle->setDoubleValue(options.shadowAngle());
    // Converted once to a whole percentage, so the field and the stepper agree.
    const int pourcent = Parametres::pourcentAffiche(options.shadowOpacity());
    m_textOmbreOpacity->setText(QString::number(pourcent));
    m_stepOmbreOpacity->setValue(pourcent);
    m_sliderOmbreLargeur->setDoubleValue(options.shadowWidth());
}

// Shows the theme's look, content and link line for the men, then for the women. Without a theme
// the controls keep what they show.
void KLArbreCreationThemesController::updateControlesCases()
{
    if (!m_currentTheme)
        return;
    for (bool hommes : { true, false }) {
        // The look, the content and the link line may each be missing from a theme; the controls
        // of a missing one are not touched here. The content name is shown in either case.
        if (const auto apparence
            = hommes ? m_currentTheme->caseApparenceHomme() : m_currentTheme->caseApparenceFemme())
            montrerApparenceComplete(hommes, *apparence);
        montrerNomContenu(hommes,
            KLArbreCreationTexte::titreContenu(
                hommes ? m_currentTheme->nomContenuHomme() : m_currentTheme->nomContenuFemme()));
        if (const auto contenu = hommes ? m_currentTheme->contenuHomme() : m_currentTheme->contenuFemme())
            montrerContenu(hommes, *contenu);
        if (const auto trait = hommes ? m_currentTheme->caseTraitHomme() : m_currentTheme->caseTraitFemme())
            montrerTrait(hommes, *trait);
    }
}

// Runs after a theme or a tree is loaded, after a setting is changed and after an undo. The first
// half works without a theme, as it reads only options; the second returns at once in that case.
void KLArbreCreationThemesController::updateControls()
{
    updateControlesArbre();
    updateControlesCases();
}
