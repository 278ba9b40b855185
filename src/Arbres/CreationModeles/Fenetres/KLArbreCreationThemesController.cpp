/*
 * Builds the window that edits a theme on a sample tree drawn from the current document.
 * windowDidLoad fills the pop-ups, then calls loadListeThemes and loadArbreAvecTheme; the latter
 * reads the chosen theme through loadOneTheme, builds the tree, and hands over to
 * miscellaneousAfterInitialLoading, which sorts the boxes by sex. m_infosArbre carries the options
 * into a new tree, while m_currentTheme is the theme that edits are written to. The two box lists
 * point at boxes of the loaded tree and are refilled after a successful load, so the colour and
 * targeting methods depend on that last step.
 */
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationTraitController.h"
#include "Arbres/CreationModeles/KLArbreCreationListes.h"
#include "Arbres/CreationModeles/KLArbreCreationSauvegarde.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/KLArbreWindowRules.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace Listes = KLArbreCreationListes;
namespace Rules = KLArbreCreationThemesRules;

KLArbreCreationThemesController::KLArbreCreationThemesController()
    : KLArbreCreationBaseController(
        QStringLiteral("CreationThemesArbre"), QStringLiteral("KLLOC_CREATION_THEMES_TITRE_CLASSIQUE"))
{
    // Has to come first: m_btnCreerContenu is null until addControlesGeneraux has run, and the
    // connection below needs the button. Called from this constructor, its virtual calls reach
    // this class's overrides; from the base constructor they would not.
    buildWindow();
    // Set before the window is shown, because Qt hides a visible widget when its flags change.
    window()->setWindowFlag(Qt::Dialog);
    connect(m_btnCreerContenu, &QPushButton::clicked, this, [this] { showSheetCreationContenu(); });
}

void KLArbreCreationThemesController::addControlesGeneraux(QFormLayout *form)
{
    QWidget *parent = form->parentWidget();
    // The field and the stepper come back through the member arguments, so the connections below
    // must follow both calls.
    addChampGeneration(form, "KLLOC_CREATION_THEMES_ASCENDANCE", QStringLiteral("textFieldAscendance"),
        QStringLiteral("stepperAscendance"), m_textFieldAscendance, m_stepperAscendance,
        Rules::kGenerationsClassiqueMax);
    addChampGeneration(form, "KLLOC_CREATION_THEMES_DESCENDANCE", QStringLiteral("textFieldDescendance"),
        QStringLiteral("stepperDescendance"), m_textFieldDescendance, m_stepperDescendance,
        Rules::kGenerationsClassiqueMax);
    // editingFinished comes on Return or loss of focus, so typing a number does not rebuild the
    // tree at each key.
    for (QLineEdit *ligne : { m_textFieldAscendance, m_textFieldDescendance })
        connect(ligne, &QLineEdit::editingFinished, this, [this] { loadArbre(); });
    for (KLArbreStepper *stepper : { m_stepperAscendance, m_stepperDescendance })
        connect(stepper, &KLArbreStepper::valueChanged, this, [this] { loadArbre(); });

    addControlesArbre(form);

    auto *boutons = new QWidget(parent);
    auto *h = new QHBoxLayout(boutons);
    h->setContentsMargins(0, 0, 0, 0);
    m_btnCreerContenu = new QPushButton(loc("KLLOC_CREATION_THEMES_CREER_CONTENU"), boutons);
    m_btnCreerContenu->setObjectName(QStringLiteral("btnCreerContenu"));
    m_btnCreerTrait = new QPushButton(loc("KLLOC_CREATION_THEMES_CREER_TRAIT"), boutons);
    m_btnCreerTrait->setObjectName(QStringLiteral("btnCreerTrait"));
    for (QPushButton *b : { m_btnCreerContenu, m_btnCreerTrait }) {
        // Both stay disabled until miscellaneousAfterInitialLoading has a loaded tree to work on.
        b->setEnabled(false);
        h->addWidget(b);
    }
    form->addRow(boutons);
    // The link-line designer over this window; it goes once it has closed.
    connect(m_btnCreerTrait, &QPushButton::clicked, this, [this] {
        auto *trait = new KLArbreCreationTraitController;
        connect(trait, &KLWindowController::closed, trait, &QObject::deleteLater);
        // The result code is ignored: nothing in this window is refreshed when that designer ends.
        trait->open(window(), [](int) {});
    });
}

void KLArbreCreationThemesController::addControlesCases(QFormLayout *form, bool hommes)
{
    KLArbreCreationBaseController::addControlesCases(form, hommes);
    addControlesApparence(form, hommes, true);
}

void KLArbreCreationThemesController::windowDidLoad()
{
    for (QLineEdit *champ : { m_textFieldAscendance, m_textFieldDescendance }) {
        // While blocked, the field cannot start loadArbre before the pop-ups and the theme are
        // ready.
        const QSignalBlocker bloque(champ);
        initChampGeneration(champ, nullptr, QStringLiteral("3"));
    }
    // The steppers stay as they were made: they follow the fields once edited.
    m_infosArbre = KLArbreInfo();
    // Only a starting type: loadOneTheme replaces it with the one picked in m_popTypeArbre.
    m_infosArbre.setTypeArbre(KLArbre::kTypeAscendanceComplet);
    KLArbreCreationBaseController::windowDidLoad();
    m_apparenceHomme.sliderTrait->setDoubleRange(0.5, 10);
    m_apparenceFemme.sliderTrait->setDoubleRange(0.5, 10);
    // The box background images of unlimited trees, and the box frame models.
    m_imagesFondCaseDisponibles
        = KLArbreCaseApparence::modelesImageCaseDisponibles(KLArbre::kTypeAscendanceComplet);
    remplirPopUp(m_apparenceFemme.popImageFond,
        KLArbreCaseApparence::menuImagesFondDisponibles(KLArbre::kTypeAscendanceComplet));
    remplirPopUp(m_apparenceHomme.popImageFond,
        KLArbreCaseApparence::menuImagesFondDisponibles(KLArbre::kTypeAscendanceComplet));
    m_cadresCaseDisponibles = KLArbreCaseApparence::modelesCadresCaseDisponibles();
    // QString's default order compares code units, so capitals come before lower case. Both
    // pop-ups are filled from this sorted list, which keeps row n equal to entry n of
    // m_cadresCaseDisponibles.
    std::sort(m_cadresCaseDisponibles.begin(), m_cadresCaseDisponibles.end());
    for (QComboBox *pop : { m_apparenceHomme.popModeleCadreCase, m_apparenceFemme.popModeleCadreCase }) {
        pop->clear();
        pop->addItems(m_cadresCaseDisponibles);
    }
    remplirPopUp(m_popCadreArbre, KLVectorCadre::menuCadresVectorielsDisponibles());
    // The order of these two rows matters: loadOneTheme converts the current index into a tree
    // type. Adding the first item to an empty pop-up also makes it current, so the window opens on
    // ascendance.
    m_popTypeArbre->addItem(loc("KLLOC_CREATION_THEMES_TYPE_ASCENDANCE"));
    m_popTypeArbre->addItem(loc("KLLOC_CREATION_THEMES_TYPE_DESCENDANCE"));
    // The list comes before the load, which reads the theme name from the pop-up's current row.
    loadListeThemes();
    loadArbreAvecTheme(true);
}

void KLArbreCreationThemesController::loadListeThemes()
{
    const Listes::ListeClassique liste
        = Listes::listeClassique(KLArbreTheme::menuThemesDisponibles(KLArbre::kTypeAscendanceComplet),
            KLArbreTheme::menuThemesDisponibles(KLArbre::kTypeDescendanceGroupe),
            loc("KLLOC_CREATION_THEMES_ASCENDANCE_TITRE"), loc("KLLOC_CREATION_THEMES_DESCENDANCE_TITRE"));
    remplirPopUp(m_popThemes, liste.menu);
    // Kept with the menu it was computed from: loadOneTheme uses it to tell which kind of theme a
    // row belongs to, so the two must be replaced together.
    m_basculeTheme = liste.bascule;
    // The list holds headings as well as themes, hence a selection at row 1 and not row 0. With
    // signals blocked the change of row starts nothing, and loading is left to the caller.
    const QSignalBlocker bloque(m_popThemes);
    m_popThemes->setCurrentIndex(1);
}

bool KLArbreCreationThemesController::loadOneTheme()
{
    const QString nom = m_popThemes->currentData(Qt::UserRole).toString();
    const int type = Listes::typePourIndexClassique(m_popThemes->currentIndex(), m_basculeTheme);
    const KLResult<std::shared_ptr<KLArbreTheme>> lu
        = KLArbreTheme::readThemeWithName(nom, type, std::nullopt);
    // Two failures are handled: a read error, and a read that succeeds without giving a theme. The
    // second has no error to pass on, so the alert gets a default one. Nothing has been modified
    // yet, which is why the theme in use survives.
    if (!lu || !lu.value()) {
        alerteTheme(lu ? KLError {} : lu.error(), nom);
        return false;
    }
    const std::shared_ptr<KLArbreTheme> theme = lu.value();
    // The tree type comes from its own pop-up and not from the part of the list the theme was in,
    // so a theme listed under ascendance can be tried on a descendance tree.
    const int typeArbre = Listes::typeArbreClassique(m_popTypeArbre->currentIndex());
    theme->setTypeArbre(typeArbre);
    m_infosArbre.setTypeArbre(typeArbre);
    m_infosArbre.loadTheme(theme);
    // Read back from the options instead of keeping the local pointer, so that edits go to the
    // theme the options hand out.
    m_currentTheme = m_infosArbre.defaultTheme();
    updateControls();
    return true;
}

bool KLArbreCreationThemesController::themeIntegreChoisi() const
{
    return KLArbreCreationSauvegarde::integreClassique(m_popThemes->currentIndex(), separateurThemes(1));
}

void KLArbreCreationThemesController::preparerSauvegarde()
{
    // Requires a loaded theme, since m_currentTheme is dereferenced here.
    KLArbreCreationSauvegarde::completerThemeClassique(*m_currentTheme);
}

void KLArbreCreationThemesController::selectTheme()
{
    // Changes the theme and the controls without building a tree. The result can be dropped
    // because loadOneTheme has already shown its alert.
    loadOneTheme();
}

void KLArbreCreationThemesController::loadArbreAvecTheme(bool reloadTheme)
{
    const KLAppController *app = KLAppController::shared();
    MyDocument *document = app ? app->currentDoc() : nullptr;
    // Checked before anything is touched: without a document the theme, the options and the tree
    // on screen stay as they are.
    if (!document) {
        KLAlertService::open(KLAlertRequest::Style::Warning, loc("KLLOC_CREATION_THEMES_PAS_DE_DOCUMENT"));
        return;
    }
    // With reloadTheme false the theme in use is kept, along with its unsaved changes. A failed
    // read stops here and leaves the former tree in place.
    if (reloadTheme && !loadOneTheme())
        return;
    // Applies to the outgoing tree, while m_arbre still designates it; the new one is built in the
    // same view below.
    if (m_arbre)
        m_arbre->centrageZoom()->scale_Reset();
    m_infosArbre.setMainDocument(document);
    m_infosArbre.setCadreVectoriel(nullptr);
    // This is a local copy, so the two generation counts take effect only through setEtendue. Both
    // are set whatever the type of tree.
    KLArbreEtendue etendue = m_infosArbre.etendue();
    etendue.ascendance = Rules::generationsClassique(m_textFieldAscendance->text());
    etendue.descendance = Rules::generationsClassique(m_textFieldDescendance->text());
    m_infosArbre.setEtendue(etendue);
    const int type = m_infosArbre.typeArbre();
    // For another type no tree is built, and the code below loads the existing one again, if there
    // is one.
    if (type == KLArbre::kTypeAscendanceComplet || type == KLArbre::kTypeDescendanceGroupe)
        setArbre(KLArbre::arbreForType(this, m_vueArbre, m_infosArbre));
    if (!m_arbre)
        return;
    KLArbreInfo &infos = m_arbre->infos();
    // Set between building and loading, so that the load already finds these options on the tree.
    infos.setShowMarque(true);
    infos.setShowConfidentiel(true);
    infos.setShowSecondaire(true);
    const KLResult<bool> charge = m_arbre->loadArbreFromDocument();
    if (!charge) {
        KLAlertService::open(KLArbreWindowRules::loadFailedAlert(charge.error()));
        return;
    }
    miscellaneousAfterInitialLoading();
}

void KLArbreCreationThemesController::miscellaneousAfterInitialLoading()
{
    const QList<KLArbreCaseIndividuView *> cases = casesIndividus();
    QList<qint64> sexes;
    for (KLArbreCaseIndividuView *c : cases) {
        c->setSelectable(false);
        c->setSelected(false);
        // sexes runs parallel to cases, so the positions returned below index the boxes directly.
        // With a woman at position 1 of three boxes, femmes holds 1 and hommes holds 0 and 2.
        sexes.append(c->sexe());
    }
    const Rules::CotesClassiques cotes = Rules::repartirParSexe(sexes);
    m_arrCasesHomme.clear();
    m_arrCasesFemme.clear();
    for (qsizetype i : cotes.hommes)
        m_arrCasesHomme.append(cases[i]);
    for (qsizetype i : cotes.femmes)
        m_arrCasesFemme.append(cases[i]);
    zoomFit();
    m_arbre->setIsLoaded(true);
    zoom100PerCent();
    // Scrolling follows both zoom changes, so the origin is reached at the final scale.
    m_vueArbre->scrollToPoint(QPointF(0, 0));
    updateZoomRange();
    for (QPushButton *b : { m_btnCreerTheme, m_btnCreerContenu, m_btnCreerTrait })
        b->setEnabled(true);
    // Refreshed again after loadOneTheme because the options are now read from the loaded tree.
    updateControls();
}

QList<std::shared_ptr<KLArbreCaseApparence>> KLArbreCreationThemesController::apparencesEditees(
    bool hommes) const
{
    // No theme gives an empty list; otherwise there is one entry, the look of the whole side. That
    // pointer may be null, so callers test it.
    if (!m_currentTheme)
        return {};
    return { hommes ? m_currentTheme->caseApparenceHomme() : m_currentTheme->caseApparenceFemme() };
}

QList<std::shared_ptr<KLArbreCaseContenu>> KLArbreCreationThemesController::contenusEdites(bool hommes) const
{
    if (!m_currentTheme)
        return {};
    return { hommes ? m_currentTheme->contenuHomme() : m_currentTheme->contenuFemme() };
}

QList<std::shared_ptr<KLArbreTraitView>> KLArbreCreationThemesController::traitsEdites(bool hommes) const
{
    if (!m_currentTheme)
        return {};
    return { hommes ? m_currentTheme->caseTraitHomme() : m_currentTheme->caseTraitFemme() };
}

void KLArbreCreationThemesController::swapGradientColors(QObject *sender)
{
    // Settles which sides are targeted; changeHommes and changeFemmes below read the outcome.
    checkChangeHommesEtFemmes(sender);
    for (bool hommes : { true, false }) {
        if (!(hommes ? changeHommes() : changeFemmes()))
            continue;
        const KLArbreCreationControlesApparence &c = controlesApparence(hommes);
        // Read crosswise, and before either well is written. With wells going from red to blue,
        // debut becomes blue and fin red.
        const QColor debut = c.color2Gradient->color();
        const QColor fin = c.color1Gradient->color();
        // Boxes of a side may share one look: each look is exchanged once.
        QSet<KLArbreCaseApparence *> faites;
        for (KLArbreCaseIndividuView *box : hommes ? m_arrCasesHomme : m_arrCasesFemme)
            if (const auto apparence = box->apparence(); apparence && !faites.contains(apparence.get())) {
                // A second exchange on the same look would restore its first colours.
                faites.insert(apparence.get());
                apparence->swapGradientColors();
            }
        c.color1Gradient->setColor(debut);
        c.color2Gradient->setColor(fin);
        // The theme's look is assigned outright and not exchanged: if a box shared it, it has been
        // exchanged above and another exchange would undo that.
        for (const auto &apparence : apparencesEditees(hommes))
            if (apparence) {
                apparence->setCouleurGradientUn(debut);
                apparence->setCouleurGradientDeux(fin);
            }
    }
    if (m_vueArbre)
        m_vueArbre->setNeedsDisplay();
}

QList<KLArbreCaseIndividuView *> KLArbreCreationThemesController::casesEditees() const
{
    // Men come first, then women; with neither side targeted the list is empty. The pointers are
    // those of the last sorted load, so they should not be kept across a rebuild.
    QList<KLArbreCaseIndividuView *> cases;
    if (changeHommes())
        cases += m_arrCasesHomme;
    if (changeFemmes())
        cases += m_arrCasesFemme;
    return cases;
}
