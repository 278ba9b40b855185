/*
 * Builds the controls of the illustrated template window, fills them from the current theme and
 * creates the sample tree from that theme. Choosing an entry in the theme list leads through
 * loadOneTheme to chargerTheme, and loadArbreAvecTheme then hands a new tree to construireGabarit.
 * m_infosArbre holds the tree kind that decides which themes are listed and read, so it must be
 * set before the lists are loaded. For a new theme the controls give the values, while for an
 * existing one the theme gives them to the controls. Signals are blocked in many places where code
 * fills a control, so that showing a value is not taken for an edit.
 */
#include "Arbres/CreationModeles/Fenetres/KLArbreGraphiqueCreationThemesController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/KLArbreCreationListes.h"
#include "Arbres/CreationModeles/KLArbreCreationSauvegarde.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace Rules = KLArbreCreationThemesRules;

// The window is built from this body because virtual calls reach this class's overrides from here
// on. During the base constructor they would still run the base versions.
KLArbreGraphiqueCreationThemesController::KLArbreGraphiqueCreationThemesController()
    : KLArbreCreationGabaritController(QStringLiteral("CreationThemesArbreGraphique"),
        QStringLiteral("KLLOC_CREATION_THEMES_TITRE_GRAPHIQUE"))
{
    buildWindow();
}

void KLArbreGraphiqueCreationThemesController::addControlesGeneraux(QFormLayout *form)
{
    QWidget *parent = form->parentWidget();
    // The order of the entries matters: Rules::typeArbreGraphique turns the index into the tree
    // kind.
    m_popTypeArbre->addItem(loc("KLLOC_CREATION_THEMES_TYPE_TRAVAIL"));
    m_popTypeArbre->addItem(loc("KLLOC_CREATION_THEMES_TYPE_ILLUSTRE"));
    addChampGeneration(form, "KLLOC_CREATION_THEMES_ASCENDANCE", QStringLiteral("textFieldAscendance"),
        QStringLiteral("stepperAscendance"), m_textFieldAscendance, m_stepperAscendance,
        static_cast<int>(KLArbreTheme::kMaxGenerations));
    m_cbArbreVertical = new QCheckBox(loc("KLLOC_CREATION_THEMES_ARBRE_VERTICAL"), parent);
    m_cbArbreVertical->setObjectName(QStringLiteral("cbArbreVertical"));
    form->addRow(m_cbArbreVertical);
    m_popFormat = new QComboBox(parent);
    m_popFormat->setObjectName(QStringLiteral("popFormat"));
    // Portrait must stay at index 0 and landscape at 1, since the index itself is stored in the
    // theme as the orientation.
    m_popFormat->addItem(loc("KLLOC_CREATION_THEMES_PORTRAIT"));
    m_popFormat->addItem(loc("KLLOC_CREATION_THEMES_PAYSAGE"));
    form->addRow(loc("KLLOC_CREATION_THEMES_ORIENTATION"), m_popFormat);
    addControlesPapier(form);
    m_colorSelection = new KLArbreColorWell(parent);
    m_colorSelection->setObjectName(QStringLiteral("colorSelection"));
    form->addRow(loc("KLLOC_CREATION_THEMES_COULEUR_SELECTION"), m_colorSelection);
    addChampGeneration(form, "KLLOC_CREATION_THEMES_LARGEUR_CASE", QStringLiteral("tfLargeurCase"),
        QStringLiteral("stepLargeurCase"), m_tfLargeurCase, m_stepLargeurCase, 1000);
    addChampGeneration(form, "KLLOC_CREATION_THEMES_HAUTEUR_CASE", QStringLiteral("tfHauteurCase"),
        QStringLiteral("stepHauteurCase"), m_tfHauteurCase, m_stepHauteurCase, 1000);

    // Copy and paste of a generation's style.
    addControlesStyleGeneration(form);
}

// Runs for the men's or the women's form according to the flag. The base rows come first, so the
// rotation slider lands below them, and the flag also picks the member that keeps it.
void KLArbreGraphiqueCreationThemesController::addControlesCases(QFormLayout *form, bool hommes)
{
    KLArbreCreationBaseController::addControlesCases(form, hommes);
    auto *rotation = new KLArbreDoubleSlider(form->parentWidget());
    rotation->setObjectName(
        hommes ? QStringLiteral("sliderRotationHommme") : QStringLiteral("sliderRotationFemme"));
    rotation->setDoubleRange(0, 360);
    form->addRow(loc("KLLOC_CREATION_THEMES_ROTATION"), rotation);
    (hommes ? m_sliderRotationHommme : m_sliderRotationFemme) = rotation;
}

void KLArbreGraphiqueCreationThemesController::updateControlesTheme()
{
    if (!m_currentTheme)
        return;
    const QSignalBlocker bloqueFormat(m_popFormat);
    const QSignalBlocker bloqueTaille(m_popTaillePapier);
    const QSignalBlocker bloqueImages(m_popImagesFond);
    m_popFormat->setCurrentIndex(static_cast<int>(m_currentTheme->orientationPapierArbresGraphiques()));
    m_popTaillePapier->setCurrentIndex(m_currentTheme->taillePapierArbresGraphiques());
    // findText gives -1 when the theme's image is not in the list, or when no entry matches the
    // empty text used for a theme without one. The pop-up then keeps its present entry.
    if (const int i = m_popImagesFond->findText(m_currentTheme->strImageFondArbre().value_or(QString()));
        i >= 0)
        m_popImagesFond->setCurrentIndex(i);
    const bool libre = !m_currentTheme->verrouillerArbreGraphique();
    // The lock box is created by addOutilsPlacement, so it can still be null when a theme is shown
    // before that.
    if (m_cbVerrouiller) {
        const QSignalBlocker bloqueVerrou(m_cbVerrouiller);
        m_cbVerrouiller->setChecked(!libre);
    }
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_stepLargeurCase, m_tfLargeurCase, m_stepHauteurCase, m_tfHauteurCase })
        w->setEnabled(libre);
}

// The slider turns the opposite way to the stored angle: a stored 90 shows as 270. Zero is kept
// apart because 360 - 0 would put an unrotated box at the far end of the slider.
void KLArbreGraphiqueCreationThemesController::montrerApparenceGeneration(
    bool hommes, const KLArbreCaseApparence &apparence)
{
    const double angle = apparence.rotationAngle();
    (hommes ? m_sliderRotationHommme : m_sliderRotationFemme)->setDoubleValue(angle != 0 ? 360 - angle : 0);
}

// The order counts. The tools come first because later steps use their controls, then the base
// set-up runs with a working kind in place, then the pop-up's kind replaces it before the lists
// are loaded.
void KLArbreGraphiqueCreationThemesController::windowDidLoad()
{
    addOutilsPlacement();
    {
        // The starting count of 4 is put in the field and stepper without the stepper's signals
        // reaching a handler.
        const QSignalBlocker bloque(m_stepperAscendance);
        initChampGeneration(m_textFieldAscendance, m_stepperAscendance, QStringLiteral("4"));
    }
    m_infosArbre = KLArbreInfo();
    m_infosArbre.setTypeArbre(KLArbre::kTypeAscendanceTravail);
    KLArbreCreationBaseController::windowDidLoad();
    m_infosArbre.setTypeArbre(Rules::typeArbreGraphique(m_popTypeArbre->currentIndex()));
    // The sender is not used. This call arranges the panels for the format shown and gives that
    // orientation to the theme, if there is one.
    changeOrientation(nullptr);
    loadListeThemes();
    loadListeImagesFond();
    loadArbreAvecTheme(true);
    // Loading may have brought in the theme's own page settings. The window opens with the
    // pop-up's orientation and paper index 0 instead, each stored in the theme before the tree is
    // told of it.
    if (m_currentTheme && m_arbre) {
        m_currentTheme->setOrientationPapierArbresGraphiques(m_popFormat->currentIndex() == 1 ? 1 : 0);
        if (auto *graphique = dynamic_cast<KLArbreAscendanceGraphique *>(m_arbre.get()))
            graphique->orientationPapierDidChange();
        m_currentTheme->setTaillePapierArbresGraphiques(0);
        m_arbre->taillePapierDidChange();
    }
}

// The entries depend on the kind in m_infosArbre, so changeTypeArbre sets it first. The first
// entry is selected silently, and themeParDefault then acts on the new list once.
void KLArbreGraphiqueCreationThemesController::loadListeThemes()
{
    remplirPopUp(m_popThemes,
        KLArbreCreationListes::listeGraphique(KLArbreTheme::menuThemesDisponibles(m_infosArbre.typeArbre()),
            loc("KLLOC_CREATION_THEMES_NON_ACCESSIBLES")));
    {
        const QSignalBlocker bloque(m_popThemes);
        m_popThemes->setCurrentIndex(0);
    }
    themeParDefault(nullptr);
}

// Decided from the entry's position relative to a separator and the number of entries, not from
// its name. A change in the order of the list in loadListeThemes must be matched here.
bool KLArbreGraphiqueCreationThemesController::themeIntegreChoisi() const
{
    return KLArbreCreationSauvegarde::integreGraphique(
        m_popThemes->currentIndex(), separateurThemes(2), m_popThemes->count());
}

QPointF KLArbreGraphiqueCreationThemesController::offsetGabarit() const
{
    return m_arbre ? QPointF(m_arbre->offsetGaucheArbreTailleFixe(), m_arbre->offsetHautArbreTailleFixe())
                   : QPointF();
}

// Needs a current theme when there is a tree. The boxes and the page offsets go to the theme
// first, and apresEchecSauvegarde later hands over the offsets read at that moment, so the tree
// must not be replaced in between.
void KLArbreGraphiqueCreationThemesController::preparerSauvegarde()
{
    if (m_arbre)
        KLArbreCreationSauvegarde::preparerGabarit(*m_currentTheme, m_arbre->arrCasesIndi(), offsetGabarit());
    avisNommage();
}

void KLArbreGraphiqueCreationThemesController::apresEchecSauvegarde()
{
    KLArbreCreationSauvegarde::remettreGabarit(*m_currentTheme, offsetGabarit());
}

void KLArbreGraphiqueCreationThemesController::loadOneTheme()
{
    const QString nom = m_popThemes->currentData(Qt::UserRole).toString();
    // An entry without a name in its data stands for no stored theme, and nothing is read for it.
    if (nom.isEmpty()) {
        chargerTheme(nullptr, false);
        return;
    }
    const KLResult<std::shared_ptr<KLArbreTheme>> lu
        = KLArbreTheme::readThemeWithName(nom, m_infosArbre.typeArbre(), std::nullopt);
    // Two cases end here: a failed read, with its error, and a read that succeeds but holds no
    // theme, reported with an empty error. error() is asked for in the first case alone. No theme
    // is loaded from here.
    if (!lu || !lu.value()) {
        alerteTheme(lu ? KLError {} : lu.error(), nom);
        return;
    }
    chargerTheme(lu.value(), true);
}

// The reading direction and the generation count can be chosen for a new theme. An existing one
// has its direction shown, 0 being the checked state, and these controls are switched off.
void KLArbreGraphiqueCreationThemesController::selectTheme()
{
    loadOneTheme();
    const bool nouveau = nouveauThemeChoisi();
    if (!nouveau && m_currentTheme)
        m_cbArbreVertical->setChecked(m_currentTheme->sensLectureArbreGraphique() == 0);
    for (QWidget *w :
        std::initializer_list<QWidget *> { m_cbArbreVertical, m_textFieldAscendance, m_stepperAscendance })
        w->setEnabled(nouveau);
}

// With reloadTheme false the current theme is kept with its unsaved changes, and the tree alone is
// built again.
void KLArbreGraphiqueCreationThemesController::loadArbreAvecTheme(bool reloadTheme)
{
    if (reloadTheme)
        loadOneTheme();
    // A new theme has no settings of its own to respect, so it takes those in the window before
    // the tree is built from it. An existing theme skips this and keeps its page and direction.
    if (nouveauThemeChoisi() && m_currentTheme) {
        m_currentTheme->setSensLectureArbreGraphique(m_cbArbreVertical->isChecked() ? 0 : 1);
        m_currentTheme->setTaillePapierArbresGraphiques(m_popTaillePapier->currentIndex());
        m_currentTheme->setOrientationPapierArbresGraphiques(
            static_cast<quint64>(m_popFormat->currentIndex()));
        preparerNouveauTheme(Rules::valeurEntiere(m_textFieldAscendance->text()));
    }
    const int type = m_infosArbre.typeArbre();
    // A kind other than these two gets a beep and no new tree. The theme may already have been
    // loaded by then.
    if (type != KLArbre::kTypeAscendanceTravail && type != KLArbre::kTypeIllustre) {
        QApplication::beep();
        return;
    }
    construireGabarit(std::make_unique<KLArbreAscendanceGraphique>(this, m_vueArbre, m_infosArbre, true));
}

// Runs on a new tree whose boxes know nothing of the window yet. Highlight colour and number
// display are kept box by box, so both are applied again here.
void KLArbreGraphiqueCreationThemesController::apresChargement()
{
    zoomFit();
    m_arbre->setIsLoaded(true);
    changeCouleurSelection(m_colorSelection);
    changeShowCaseId(nullptr);
    if (KLArbreCaseIndividuView *racine = caseRacine()) {
        QAbstractButton *bouton = m_radioSexePC->button(Rules::colonneSexeRacine(racine->sexe()));
        // Blocks the group's signals, so that showing the root's sex is not taken by the group's
        // listeners for a choice by the user.
        const QSignalBlocker bloque(m_radioSexePC);
        bouton->setChecked(true);
    }
    updateZoomRange();
    m_btnCreerTheme->setEnabled(true);
    changeImageFond();
    secondAjustement();
}

void KLArbreGraphiqueCreationThemesController::ajusterCaseRacine(KLArbreCaseIndividuView &racine)
{
    racine.autosize();
}

void KLArbreGraphiqueCreationThemesController::selectionInArbreChangedWithLastSelectedCase(
    KLArbreCaseView *caseView)
{
    // With no box given, the size fields keep the last size shown. The other controls are brought
    // up to date either way.
    if (caseView)
        montrerTailleCase(*caseView);
    updateControls();
}

// The field shows two decimals and the stepper the nearest whole number: 52.354 mm gives "52.35"
// and 52.
void KLArbreGraphiqueCreationThemesController::montrerTailleCase(const KLArbreCaseView &caseView)
{
    const QSizeF taille = Rules::tailleCaseEnMillimetres(caseView.frame().size());
    const auto montrer = [](QLineEdit *champ, KLArbreStepper *stepper, double mm) {
        const QSignalBlocker bloqueChamp(champ);
        // The stepper's valueChanged resizes the selected boxes. Unblocked, merely selecting a box
        // of 52.35 mm would set it to 52.
        const QSignalBlocker bloqueStepper(stepper);
        // setText also clears the field's modified flag, so leaving the field without typing does
        // not resize the box.
        champ->setText(QString::number(mm, 'f', 2));
        stepper->setValue(qRound(mm));
    };
    montrer(m_tfLargeurCase, m_stepLargeurCase, taille.width());
    montrer(m_tfHauteurCase, m_stepHauteurCase, taille.height());
}
