/*
 * Carries the printing palette's values both ways: what the user does in a control becomes a
 * command of the tree window, and what the tree then holds is written back to the controls. The
 * constructor builds the widgets, sets their ranges, connects them and only then installs the
 * content; the controls stay unfilled until setArbre gives the tree. A count or factor action
 * reads its one control, sends the command and ends in apresCommande, which makes the field,
 * stepper and slider of a same value agree again. Without a window controller the actions do
 * nothing.
 */
#include "Arbres/Fenetres/KLPaletteArbreImpressionController.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLArbreWindowMenus.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace Etat = KLPaletteArbreImpressionEtat;

const QString KLPaletteArbreImpressionController::kNomPalette
    = QStringLiteral("KLLOC_PALETTE_ARBRE_IMPRESSION");

namespace
{

// The window menu's command that opens the page setup.
const QString kMiseEnPage = QStringLiteral("runPageLayout");

} // namespace

KLPaletteArbreImpressionController::KLPaletteArbreImpressionController(
    KLGestionPalettes *manager, KLArbreWindowController *arbreController)
    : KLArbrePaletteController(kNomPalette, manager, arbreController)
{
    // The outlets must be filled first, since the next two calls dereference them. Ranges are set
    // before any signal is connected, so setting them cannot reach an action and send a command.
    m_ui = PaletteArbreImpression();
    awakeFromNib();
    connectActions();
    installeContenu(m_ui.contenuBox);
}

KLPaletteArbreImpressionController::~KLPaletteArbreImpressionController() = default;

void KLPaletteArbreImpressionController::awakeFromNib()
{
    btnClose()->hide();
    // The slider holds the factor as a fraction and the stepper holds it in percent: 1.5 on one is
    // 150 on the other.
    m_ui.sliderFacteur->setDoubleRange(Etat::kMinFacteurCurseur, Etat::kMaxFacteurCurseur);
    m_ui.stepperFacteur->setRange(Etat::kMinPourcent, Etat::kMaxPourcent);
    m_ui.stepperNbLargeur->setRange(Etat::kMinPages, Etat::kMaxPages);
    m_ui.stepperNbHauteur->setRange(Etat::kMinPages, Etat::kMaxPages);
}

void KLPaletteArbreImpressionController::connectActions()
{
    using P = KLPaletteArbreImpressionController;
    const auto button = [this](QAbstractButton *b, void (P::*action)()) { connectButton(b, action); };
    const auto field = [this](QLineEdit *f, void (P::*action)()) {
        // editingFinished comes on Return and again when the field loses the focus, even if
        // nothing was typed. The actions of these fields therefore test isModified() before they
        // send anything.
        connect(f, &QLineEdit::editingFinished, this, action);
    };
    const auto stepper = [this](KLArbreStepper *s, void (P::*action)()) {
        connect(s, &KLArbreStepper::valueChanged, this, action);
    };
    button(m_ui.btnFormatImpression, &P::changeFormatImpression);
    button(m_ui.cbRecouvrement, &P::changeRecouvrement);
    button(m_ui.cbAfficherPages, &P::afficherPages);
    field(m_ui.textFieldNbLargeur, &P::changeNombreLargeurFromField);
    stepper(m_ui.stepperNbLargeur, &P::changeNombreLargeurFromStepper);
    field(m_ui.textFieldNbHauteur, &P::changeNombreHauteurFromField);
    stepper(m_ui.stepperNbHauteur, &P::changeNombreHauteurFromStepper);
    field(m_ui.textFieldFacteur, &P::changeFacteurFromField);
    stepper(m_ui.stepperFacteur, &P::changeFacteurFromStepper);
    connectSlider(m_ui.sliderFacteur, &P::changeFacteurFromSlider);
    button(m_ui.btnFacteurPlus, &P::facteurPlus);
    button(m_ui.btnFacteurMoins, &P::facteurMoins);
}

void KLPaletteArbreImpressionController::setArbre(KLArbre *arbre)
{
    // The tree is kept as a plain pointer and is not owned. A null tree is stored too, and the
    // controls then stay as they are.
    m_arbre = arbre;
    if (!m_arbre)
        return;
    // The check boxes start from the tree; from then on they keep what the
    // user does.
    const KLArbreInfo &infos = m_arbre->infos();
    // The box says the reverse of the setting: it is ticked when the tree prints without overlap.
    m_ui.cbRecouvrement->setChecked(!infos.impressionAvecRecouvrement());
    m_ui.cbAfficherPages->setChecked(infos.afficherPages());
    updateControls();
}

void KLPaletteArbreImpressionController::loadContenu()
{
    updateControls();
}

void KLPaletteArbreImpressionController::invalidate()
{
    KLArbrePaletteController::invalidate();
    // With no tree, a late updateControls returns at its first test.
    m_arbre = nullptr;
}

// --- Reading the tree -----------------------------------------------------------------------

void KLPaletteArbreImpressionController::updateControls()
{
    // The tree the palette was given, while its window still shows it.
    if (!m_arbre || !m_arbreController || m_arbreController->arbre() != m_arbre || !m_ui.contenuBox)
        return;
    // The tree is read once, with the local unit of length, and every control below is filled from
    // that one result.
    const Etat::Etat e = Etat::etat(Etat::entree(*m_arbre, uniteLocaleEstCentimetre()));
    m_ui.labelTaillePapier->setText(e.taillePapier);
    m_ui.labelTaillePapier->setToolTip(e.taillePapier);
    m_ui.labelFormatPapier->setText(e.formatPapier);
    m_ui.labelTailleArbre->setText(e.tailleArbre);
    m_ui.labelTailleArbre->setToolTip(e.tailleArbre);
    // setText also clears the field's modified flag, so a count written here is not taken for a
    // typed one by pagesTapees.
    m_ui.textFieldNbLargeur->setText(QString::number(e.pagesLargeur));
    m_ui.stepperNbLargeur->setValue(e.pagesLargeur);
    m_ui.textFieldNbHauteur->setText(QString::number(e.pagesHauteur));
    m_ui.stepperNbHauteur->setValue(e.pagesHauteur);
    appliqueCurseur(m_ui.sliderFacteur, m_ui.btnFacteurMoins, m_ui.btnFacteurPlus, e.facteur);
    m_ui.textFieldFacteur->setText(QString::number(e.pourcent));
    m_ui.stepperFacteur->setValue(e.pourcent);
}

// Shows what the tree really holds after a command. If that differs from what was asked, the
// control the user touched goes back to the tree's value.
void KLPaletteArbreImpressionController::apresCommande()
{
    updateControls();
}

// --- Actions ----------------------------------------------------------------------------------

void KLPaletteArbreImpressionController::changeRecouvrement()
{
    if (!m_arbreController)
        return;
    // Reversed as in setArbre: a ticked box sends false.
    m_arbreController->changeImpressionAvecRecouvrement(!m_ui.cbRecouvrement->isChecked());
    apresCommande();
}

void KLPaletteArbreImpressionController::changeFormatImpression()
{
    // The page setup of the File menu, which shows its result here when it closes.
    KLArbreWindowMenus *menus = m_arbreController ? m_arbreController->menus() : nullptr;
    // The menu is asked first, so a command it refuses at this moment is not run.
    if (menus && menus->validateCommand(kMiseEnPage))
        menus->performCommand(kMiseEnPage, {});
}

void KLPaletteArbreImpressionController::afficherPages()
{
    if (m_arbreController)
        m_arbreController->afficherPages(m_ui.cbAfficherPages->isChecked());
}

// Returns a count only when the user typed a readable one. An empty result tells the caller to
// send nothing.
std::optional<int> KLPaletteArbreImpressionController::pagesTapees(QLineEdit *field)
{
    // Leaving the field without typing sends nothing.
    if (!m_arbreController || !field->isModified())
        return std::nullopt;
    // Cleared before the text is read: after Return, the loss of focus signals the same text
    // again, and it must not be sent twice.
    field->setModified(false);
    const std::optional<int> pages = Etat::pagesSaisies(field->text());
    if (!pages)
        updateControls();
    return pages;
}

void KLPaletteArbreImpressionController::changeNombreLargeurFromField()
{
    if (const std::optional<int> pages = pagesTapees(m_ui.textFieldNbLargeur)) {
        // The controller needs no new test here, as pagesTapees gives a count only when there is
        // one.
        m_arbreController->changeNombrePagesLargeur(*pages);
        apresCommande();
    }
}

void KLPaletteArbreImpressionController::changeNombreLargeurFromStepper()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeNombrePagesLargeur(m_ui.stepperNbLargeur->value());
    apresCommande();
}

void KLPaletteArbreImpressionController::changeNombreHauteurFromField()
{
    if (const std::optional<int> pages = pagesTapees(m_ui.textFieldNbHauteur)) {
        m_arbreController->changeNombrePagesHauteur(*pages);
        apresCommande();
    }
}

void KLPaletteArbreImpressionController::changeNombreHauteurFromStepper()
{
    if (!m_arbreController)
        return;
    m_arbreController->changeNombrePagesHauteur(m_ui.stepperNbHauteur->value());
    apresCommande();
}

void KLPaletteArbreImpressionController::changeFacteurFromField()
{
    QLineEdit *field = m_ui.textFieldFacteur;
    if (!m_arbreController || !field->isModified())
        return;
    field->setModified(false);
    const std::optional<double> facteur = Etat::facteurSaisi(field->text());
    if (facteur)
        m_arbreController->changeFacteurImpression(*facteur);
    // Runs whether or not the text held a number: an unreadable text is replaced by the tree's
    // percentage, and a good one is shown as the tree keeps it.
    apresCommande();
}

void KLPaletteArbreImpressionController::changeFacteurFromStepper()
{
    if (!m_arbreController)
        return;
    // Percent to fraction: 125 is sent as 1.25. The divisor is a floating one so that the decimals
    // are kept.
    m_arbreController->changeFacteurImpression(m_ui.stepperFacteur->value() / 100.0);
    apresCommande();
}

void KLPaletteArbreImpressionController::changeFacteurFromSlider()
{
    if (!m_arbreController)
        return;
    // The slider is already in fractions, so its value goes out unchanged.
    m_arbreController->changeFacteurImpression(m_ui.sliderFacteur->doubleValue());
    apresCommande();
}

void KLPaletteArbreImpressionController::facteurPlus()
{
    // The button moves the slider and then runs the slider's own action, so a click and a drag
    // send the factor by the same path. From 1.00, one click asks for 1.05.
    stepSlider(
        m_ui.sliderFacteur, Etat::kPasFacteur, &KLPaletteArbreImpressionController::changeFacteurFromSlider);
}

void KLPaletteArbreImpressionController::facteurMoins()
{
    stepSlider(
        m_ui.sliderFacteur, -Etat::kPasFacteur, &KLPaletteArbreImpressionController::changeFacteurFromSlider);
}
