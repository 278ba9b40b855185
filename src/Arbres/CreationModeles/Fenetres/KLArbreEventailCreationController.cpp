/*
 * Designs fan chart themes by keeping a theme, its controls and a sample fan in step. The kind
 * held in m_infosArbre decides which themes are listed and read, so it is set before the lists are
 * loaded. Choosing a theme leads through loadOneTheme, and for a built-in one through
 * loadOneDeclinaison, to chargerTheme; loadArbreAvecTheme then builds a new fan from m_infosArbre.
 * A new theme takes its values from the controls, while for a stored one updateControlesTheme
 * copies the theme's values into them. Hooks such as apresChargement and ajusterCaseRacine supply
 * the fan's part of the shared designer's work.
 */
#include "Arbres/CreationModeles/Fenetres/KLArbreEventailCreationController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/KLArbreCreationListes.h"
#include "Arbres/CreationModeles/KLArbreCreationSauvegarde.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Outils/Categories/KLStringCat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace Rules = KLArbreCreationThemesRules;

KLArbreEventailCreationController::KLArbreEventailCreationController()
    : KLArbreCreationGabaritController(
        QStringLiteral("CreationThemesArbreEventail"), QStringLiteral("KLLOC_CREATION_THEMES_TITRE_EVENTAIL"))
{
    // Called from this constructor, not a base one: during base construction virtual calls do not
    // yet reach this class's overrides, and the null initialisers of its widget pointers, which
    // run after the base constructor, would wipe pointers set earlier.
    buildWindow();
}

// Rows appear in the form in the order of these calls, including those of the helpers that receive
// the form.
void KLArbreEventailCreationController::addControlesGeneraux(QFormLayout *form)
{
    QWidget *parent = form->parentWidget();
    // The order matters: windowDidLoad passes the index of the entry to typeArbreEventail to get
    // the kind of fan.
    for (const char *cle : { "KLLOC_CREATION_THEMES_EVENTAIL_8", "KLLOC_CREATION_THEMES_EVENTAIL_12",
             "KLLOC_CREATION_THEMES_EVENTAIL_18" })
        m_popTypeArbre->addItem(loc(cle));
    m_popDeclinaisons = new QComboBox(parent);
    m_popDeclinaisons->setObjectName(QStringLiteral("popDeclinaisons"));
    // Stays disabled until loadOneTheme meets a built-in theme, the one case that has declinations
    // to offer.
    m_popDeclinaisons->setEnabled(false);
    connect(m_popDeclinaisons, &QComboBox::activated, this, [this] { loadOneDeclinaison(); });
    form->addRow(loc("KLLOC_CREATION_THEMES_DECLINAISON"), m_popDeclinaisons);
    addChampGeneration(form, "KLLOC_CREATION_THEMES_ASCENDANCE", QStringLiteral("tfGenAscendance"),
        QStringLiteral("stepGenAscendance"), m_tfGenAscendance, m_stepGenAscendance,
        static_cast<int>(KLArbreTheme::kMaxGenerations));
    m_tfAngleAscendance = new QLineEdit(QStringLiteral("180"), parent);
    m_tfAngleAscendance->setObjectName(QStringLiteral("tfAngleAscendance"));
    m_tfAngleAscendance->setMaximumWidth(60);
    form->addRow(loc("KLLOC_CREATION_THEMES_ANGLE"), m_tfAngleAscendance);
    addControlesPapier(form);
    m_cbArbreHasFond = new QCheckBox(loc("KLLOC_CREATION_THEMES_AVEC_FOND"), parent);
    m_cbArbreHasFond->setObjectName(QStringLiteral("cbArbreHasFond"));
    form->addRow(m_cbArbreHasFond);
    // clicked is emitted for the user's clicks and not for setChecked, so showing a theme's value
    // in the box does not run the action.
    connect(m_cbArbreHasFond, &QCheckBox::clicked, this, [this] { changeArbreHasFond(); });
    m_btnDecalage = new QPushButton(loc("KLLOC_CREATION_THEMES_DECALAGE"), parent);
    m_btnDecalage->setObjectName(QStringLiteral("btnDecalage"));
    // selectionInArbreChangedWithLastSelectedCase enables it once a suitable box is selected.
    m_btnDecalage->setEnabled(false);
    form->addRow(m_btnDecalage);

    // Remembering the selected box, as in the illustrated designer.
    m_btnMemoriseCase = new QPushButton(loc("KLLOC_CREATION_THEMES_MEMORISER_CASE"), parent);
    m_btnMemoriseCase->setObjectName(QStringLiteral("btnMemoriseCase"));
    form->addRow(m_btnMemoriseCase);
    connect(m_btnMemoriseCase, &QPushButton::clicked, this, [this] { memoriseCase(m_btnMemoriseCase); });
    addControlesGeometrie(form);
    addControlesStyleGeneration(form);
}

// The common rows come first, then the appearance rows. The qualified call goes straight to
// KLArbreCreationBaseController, so an override placed in the class between would be passed over.
void KLArbreEventailCreationController::addControlesCases(QFormLayout *form, bool hommes)
{
    KLArbreCreationBaseController::addControlesCases(form, hommes);
    addControlesApparence(form, hommes, false);
}

// Copies the theme into the controls, never the reverse; the blockers keep the two lists and the
// check box silent meanwhile. Without a theme the controls stay as they are.
void KLArbreEventailCreationController::updateControlesTheme()
{
    if (!m_currentTheme)
        return;
    const QSignalBlocker bloqueTaille(m_popTaillePapier);
    const QSignalBlocker bloqueImages(m_popImagesFond);
    const QSignalBlocker bloqueFond(m_cbArbreHasFond);
    m_popTaillePapier->setCurrentIndex(m_currentTheme->taillePapierArbresGraphiques());
    // A background name that the list does not contain leaves the current entry selected.
    if (const int i = m_popImagesFond->findText(m_currentTheme->strImageFondArbre().value_or(QString()));
        i >= 0)
        m_popImagesFond->setCurrentIndex(i);
    m_cbArbreHasFond->setChecked(m_currentTheme->arbreHasFond());
    // The angle is cut toward zero for display, so 180.7 shows as 180 while the theme keeps its
    // decimals.
    m_tfAngleAscendance->setText(
        QString::number(static_cast<int>(std::trunc(m_currentTheme->angleEventailAscendance()))));
    updateControlesGeometrie();
}

void KLArbreEventailCreationController::montrerApparenceGeneration(
    bool hommes, const KLArbreCaseApparence &apparence)
{
    montrerApparenceComplete(hommes, apparence);
}

// The order counts: the kind is put into fresh options first, since listing and reading themes
// both use it, and the fan is built last, once the lists it depends on are filled.
void KLArbreEventailCreationController::windowDidLoad()
{
    {
        // Starts the field and its stepper at 4 generations without the stepper announcing the
        // change, as no fan exists for it yet.
        const QSignalBlocker bloque(m_stepGenAscendance);
        initChampGeneration(m_tfGenAscendance, m_stepGenAscendance, QStringLiteral("4"));
    }
    m_infosArbre = KLArbreInfo();
    m_infosArbre.setTypeArbre(Rules::typeArbreEventail(m_popTypeArbre->currentIndex()));
    KLArbreCreationBaseController::windowDidLoad();
    loadListeThemes();
    loadListeImagesFond();
    loadArbreAvecTheme(true);
    // Done after the load, because loading can replace the current theme and the values would go
    // to the old one. The fan is already built by then, so it has to be told of the paper change.
    if (m_currentTheme && m_arbre) {
        m_currentTheme->setOrientationPapierArbresGraphiques(1);
        m_currentTheme->setTaillePapierArbresGraphiques(0);
        m_arbre->taillePapierDidChange();
    }
}

// Besides filling the list, this records where the built-in themes end. loadOneTheme and
// themeIntegreChoisi compare the selected index with that position, so the list and
// m_indexOfSeparator must be renewed together.
void KLArbreEventailCreationController::loadListeThemes()
{
    const KLArbreCreationListes::ListeEventail liste
        = KLArbreCreationListes::listeEventail(KLArbreTheme::menuThemesDisponibles(m_infosArbre.typeArbre()),
            loc("KLLOC_CREATION_THEMES_RESOURCES"), loc("KLLOC_CREATION_THEMES_APP_SUPPORT"));
    remplirPopUp(m_popThemes, liste.menu);
    m_indexOfSeparator = liste.indexOfSeparator;
    {
        const QSignalBlocker bloque(m_popThemes);
        m_popThemes->setCurrentIndex(0);
    }
    themeParDefault(nullptr);
}

bool KLArbreEventailCreationController::themeIntegreChoisi() const
{
    return KLArbreCreationSauvegarde::integreEventail(m_popThemes->currentIndex(), m_indexOfSeparator);
}

// Needs a current theme, which is used without a test. The orientation is set again here so that
// the saved theme carries 1 whatever it held before.
void KLArbreEventailCreationController::preparerSauvegarde()
{
    m_currentTheme->setOrientationPapierArbresGraphiques(1);
    avisNommage();
}

// An entry without a name starts a new theme. Otherwise the position decides: with the separator
// at 5, a named entry at 7 is read directly as a user's theme, while one at 3 goes through its
// declinations.
void KLArbreEventailCreationController::loadOneTheme(bool refill)
{
    const QString nom = m_popThemes->currentData(Qt::UserRole).toString();
    // Disabled first, so that each early return leaves it off; the built-in path alone turns it on
    // again.
    m_popDeclinaisons->setEnabled(false);
    if (nom.isEmpty()) {
        chargerTheme(nullptr, false);
        return;
    }
    const int type = m_infosArbre.typeArbre();
    if (m_popThemes->currentIndex() >= m_indexOfSeparator) {
        const KLResult<std::shared_ptr<KLArbreTheme>> lu
            = KLArbreTheme::readThemeWithName(nom, type, std::nullopt);
        // Two failures are told apart: a failed read passes on its error, and a read that succeeds
        // without giving a theme uses a default error. Either way chargerTheme is not called.
        if (!lu || !lu.value()) {
            alerteTheme(lu ? KLError {} : lu.error(), nom);
            return;
        }
        chargerTheme(lu.value(), true);
        return;
    }
    // Without refill the declination list and its selection are kept, so a reload after a save
    // comes back to the same declination. On a list still empty, loadOneDeclinaison then finds no
    // name and returns.
    if (refill) {
        const QStringList declinaisons = KLArbreTheme::themesDisponibles(type, nom);
        if (declinaisons.isEmpty())
            return;
        const QSignalBlocker bloque(m_popDeclinaisons);
        m_popDeclinaisons->clear();
        // The entry shows the translated text but carries the raw name, which is what
        // loadOneDeclinaison reads back.
        for (const QString &declinaison : declinaisons)
            m_popDeclinaisons->addItem(KLStringCat::localizedStringForKey(declinaison), declinaison);
        m_popDeclinaisons->setCurrentIndex(0);
    }
    m_popDeclinaisons->setEnabled(true);
    // Called directly, because selecting index 0 from code does not emit activated.
    loadOneDeclinaison();
}

// The family comes from the theme list and the name from the declination list; both are needed to
// find a built-in theme, and nothing is loaded if one is empty.
void KLArbreEventailCreationController::loadOneDeclinaison()
{
    const QString famille = m_popThemes->currentData(Qt::UserRole).toString();
    const QString nom = m_popDeclinaisons->currentData(Qt::UserRole).toString();
    if (famille.isEmpty() || nom.isEmpty())
        return;
    const int type = m_infosArbre.typeArbre();
    const KLResult<std::shared_ptr<KLArbreTheme>> lu = KLArbreTheme::readThemeWithName(nom, type, famille);
    if (!lu || !lu.value()) {
        alerteTheme(lu ? KLError {} : lu.error(), nom);
        return;
    }
    // The theme takes the kind chosen in the designer before it becomes the current one.
    lu.value()->setTypeArbre(type);
    chargerTheme(lu.value(), true);
}

// The generation field is open for a new theme only, which matches loadArbreAvecTheme, where the
// field is read in that case alone. The test comes after the load so that it sees the outcome.
void KLArbreEventailCreationController::selectTheme()
{
    loadOneTheme(true);
    const bool nouveau = nouveauThemeChoisi();
    m_tfGenAscendance->setEnabled(nouveau);
    m_stepGenAscendance->setEnabled(nouveau);
}

void KLArbreEventailCreationController::loadArbre()
{
    // The selection is emptied while the present fan still exists, before the base version takes
    // over.
    if (m_arbre && m_arbre->selection())
        m_arbre->selection()->deselectAllCases();
    KLArbreCreationGabaritController::loadArbre();
}

// With reloadTheme false the theme in memory is kept, along with changes not saved, and just the
// fan is made anew.
void KLArbreEventailCreationController::loadArbreAvecTheme(bool reloadTheme)
{
    if (reloadTheme)
        loadOneTheme(false);
    // A new theme has no stored values, so paper, angle and generation count come from the
    // controls, and the gap between generations starts at 8. A stored theme skips this block and
    // keeps its own values.
    if (nouveauThemeChoisi() && m_currentTheme) {
        m_currentTheme->setTaillePapierArbresGraphiques(m_popTaillePapier->currentIndex());
        m_currentTheme->setOrientationPapierArbresGraphiques(1);
        m_currentTheme->setAngleEventailAscendance(Rules::valeurEntiere(m_tfAngleAscendance->text()));
        m_currentTheme->setEspaceEntreGenerations(8);
        preparerNouveauTheme(Rules::valeurEntiere(m_tfGenAscendance->text()));
        updateControls();
    }
    // Ownership of the new fan passes to construireGabarit. It is built from m_infosArbre, so an
    // option must be set there before this call to count.
    construireGabarit(std::make_unique<KLArbreEventail>(this, m_vueArbre, m_infosArbre, true));
}

// Expects the fan to exist, as m_arbre is used without a test.
void KLArbreEventailCreationController::apresChargement()
{
    zoomFit();
    m_arbre->setIsLoaded(true);
    if (KLArbreCaseIndividuView *racine = caseRacine()) {
        racine->setSexe(Rules::sexeRacine(m_radioSexePC->checkedId()));
        // The root's cache is dropped after its sex changes, so that nothing kept for the former
        // one is used again.
        racine->removeCache();
    }
    updateAfterParamsChanged();
    updateZoomRange();
    m_btnCreerTheme->setEnabled(true);
    changeImageFond();
    secondAjustement();
}

// A fan sector has its own sizing method; a root of another type falls back to the general one.
void KLArbreEventailCreationController::ajusterCaseRacine(KLArbreCaseIndividuView &racine)
{
    if (auto *secteur = dynamic_cast<KLArbreCaseIndiEventail *>(&racine))
        secteur->autoSizePourArbreEventail();
    else
        racine.autosize();
}

// The choice is written in up to three places: the theme, so that it can be saved, m_infosArbre,
// so that the next fan built has it, and the options of the fan on show. That fan is then
// repainted, not rebuilt.
void KLArbreEventailCreationController::changeArbreHasFond()
{
    const bool fond = m_cbArbreHasFond->isChecked();
    if (m_currentTheme)
        m_currentTheme->setArbreHasFond(fond);
    m_infosArbre.setArbreHasFond(fond);
    if (m_arbre) {
        m_arbre->infos().setArbreHasFond(fond);
        if (KLArbreCanvasHost *vue = m_arbre->vueArbre())
            vue->setNeedsDisplay();
    }
}

// Rebuilds the existing fan object in place, unlike loadArbreAvecTheme, which creates another one.
void KLArbreEventailCreationController::recalculeArbre()
{
    if (!m_arbre)
        return;
    m_arbre->construireArbre();
    updateAfterParamsChanged();
}

void KLArbreEventailCreationController::selectionInArbreChangedWithLastSelectedCase(KLArbreCaseView *caseView)
{
    if (!caseView || !m_arbre || !m_arbre->selection()) {
        updateControls();
        return;
    }
    const QList<KLArbreCaseIndividuView *> selection = m_arbre->selection()->selectedCasesIndi();
    // One selected box of generation 2 enables the button; the root, at generation 0, or two boxes
    // together disable it. The size is tested first because first() must not be called on an empty
    // list.
    m_btnDecalage->setEnabled(selection.size() == 1 && selection.first()->generation() != 0);
    updateControls();
}
