// The placement tools of the illustrated designer: template kind, page
// orientation and format, box numbers, highlight colour, the lock, nudges,
// box sizes, the remembered box, aligning, distributing and rotation.

#include "Arbres/CreationModeles/Fenetres/KLArbreGraphiqueCreationThemesController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace Placement = KLArbreCreationPlacement;
namespace Rules = KLArbreCreationThemesRules;

namespace
{

// The height of the row of controls above a landscape page.
constexpr int kHauteurRangee = 340;

// Gives one frame per box in the same order, which lets repartirCasesGeneration match the results
// to the boxes by index.
QList<QRectF> cadres(const QList<KLArbreCaseView *> &cases)
{
    QList<QRectF> out;
    for (const KLArbreCaseView *c : cases)
        out.append(c->frame());
    return out;
}

// A box the tools place: its layout frame follows its frame, so that the
// template, placed again from the layout frames (a new page orientation or
// paper size), keeps the box where the tools put it.
void poser(KLArbreCaseView *box, const QRectF &cadre)
{
    box->setFrame(cadre);
    box->setTempFrame(cadre);
}

} // namespace

// --- Remembering a box (both template designers) -----------------------------------------

void KLArbreCreationGabaritController::memoriseCase(QObject *)
{
    // No tree or no selection object is treated as an empty selection, so a single path below
    // covers all the refusals.
    const QList<KLArbreCaseView *> selection = m_arbre && m_arbre->selection()
        ? m_arbre->selection()->selectedCases()
        : QList<KLArbreCaseView *> {};
    // A refused selection gives no rectangle. The one remembered before is then left as it was,
    // and a beep tells the user.
    if (const std::optional<QRectF> cadre = Placement::cadreAMemoriser(cadres(selection))) {
        m_rectCaseMemorisee = *cadre;
        return;
    }
    // A beep function set on the controller takes the place of the application's own sound.
    if (m_beeper)
        m_beeper();
    else
        QApplication::beep();
}

// --- The tools group and the arrangement of the window -----------------------------------

void KLArbreGraphiqueCreationThemesController::addOutilsPlacement()
{
    // The enclosing widgets are found by climbing from known ones. A scroll area's content is a
    // child of its viewport, so the area itself is two parents up. Another widget placed in
    // between would break these casts.
    QWidget *reglages = m_tabViewCasesHomme->parentWidget();
    auto *colonne = qobject_cast<QBoxLayout *>(reglages->layout());
    m_defilementReglages = qobject_cast<QScrollArea *>(reglages->parentWidget()->parentWidget());
    m_disposition = qobject_cast<QBoxLayout *>(m_vueArbre->parentWidget()->layout());
    // If one of the three is missing nothing is built or connected, and m_rangeeReglages stays
    // null, which disposerReglages tests.
    if (!colonne || !m_defilementReglages || !m_disposition)
        return;
    // Noted before the first landscape arrangement sets the minimum width to 0, so that going back
    // to portrait can restore it.
    m_largeurColonne = m_defilementReglages->minimumWidth();

    m_boxOutils = new QGroupBox(loc("KLLOC_CREATION_THEMES_OUTILS"), reglages);
    m_boxOutils->setObjectName(QStringLiteral("boxOutils"));
    auto *outils = new QVBoxLayout(m_boxOutils);
    m_cbVerrouiller = new QCheckBox(loc("KLLOC_CREATION_THEMES_VERROUILLER"), m_boxOutils);
    m_cbVerrouiller->setObjectName(QStringLiteral("cbVerrouiller"));
    outils->addWidget(m_cbVerrouiller);
    m_cbShowId = new QCheckBox(loc("KLLOC_CREATION_THEMES_SHOW_ID"), m_boxOutils);
    m_cbShowId->setObjectName(QStringLiteral("cbShowId"));
    outils->addWidget(m_cbShowId);

    // The nudges as a cross of arrows.
    auto *croix = new QGridLayout;
    // An arrow button has no text, so the same wording serves as its tooltip and as its name for
    // screen readers. Auto-repeat emits clicked again while the button is held, and each one moves
    // the boxes a step further.
    const auto fleche = [this](const char *nom, Qt::ArrowType sens, const char *cle) {
        auto *bouton = new QToolButton(m_boxOutils);
        bouton->setObjectName(QString::fromLatin1(nom));
        bouton->setArrowType(sens);
        bouton->setToolTip(loc(cle));
        bouton->setAccessibleName(loc(cle));
        bouton->setAutoRepeat(true);
        return bouton;
    };
    m_btnMoveTop = fleche("btnMoveTop", Qt::UpArrow, "KLLOC_CREATION_THEMES_MOVE_TOP");
    m_btnMoveLeft = fleche("btnMoveLeft", Qt::LeftArrow, "KLLOC_CREATION_THEMES_MOVE_LEFT");
    m_btnMoveRight = fleche("btnMoveRight", Qt::RightArrow, "KLLOC_CREATION_THEMES_MOVE_RIGHT");
    m_btnMoveBottom = fleche("btnMoveBottom", Qt::DownArrow, "KLLOC_CREATION_THEMES_MOVE_BOTTOM");
    croix->addWidget(m_btnMoveTop, 0, 1);
    croix->addWidget(m_btnMoveLeft, 1, 0);
    croix->addWidget(m_btnMoveRight, 1, 2);
    croix->addWidget(m_btnMoveBottom, 2, 1);
    // The empty fourth column takes the spare width, which keeps the three columns of the cross
    // close together at the left.
    croix->setColumnStretch(3, 1);
    outils->addLayout(croix);

    // Each call appends to the tools layout, so the order of the calls is the order on screen.
    const auto bouton = [this, outils](const char *nom, const char *cle) {
        auto *b = new QPushButton(loc(cle), m_boxOutils);
        b->setObjectName(QString::fromLatin1(nom));
        outils->addWidget(b);
        return b;
    };
    m_btnMemoriseCase = bouton("btnMemoriseCase", "KLLOC_CREATION_THEMES_MEMORISER_CASE");
    m_btnAligneSelection = bouton("btnAligneSelection", "KLLOC_CREATION_THEMES_ALIGNER_SELECTION");
    m_btnRepartirCases = bouton("btnRepartirCases", "KLLOC_CREATION_THEMES_REPARTIR_CASES");
    // The tools keep the width of their texts, in a row too.
    m_boxOutils->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);

    // The settings turn with the page: the general controls first, then
    // the men's tab view, the women's and the tools, in a column or a row.
    auto *generaux = new QVBoxLayout;
    generaux->setContentsMargins(0, 0, 0, 0);
    // Empties the column from the front until takeAt gives null. An item taken out belongs to the
    // caller, so each one must be deleted or handed on. Deleting a widget's item leaves the widget
    // alive.
    while (QLayoutItem *item = colonne->takeAt(0)) {
        QWidget *w = item->widget();
        QLayout *sous = item->layout();
        // The tab views are left out of the general group because they are added beside it further
        // down, where they can turn with the page.
        if (w == m_tabViewCasesHomme || w == m_tabViewCasesFemme) {
            delete item;
        } else if (sous) {
            // A layout is its own item.
            generaux->addLayout(sous);
        } else if (w) {
            delete item;
            generaux->addWidget(w);
        } else {
            // What remains is spacing, which moves as it is, and the new layout becomes its owner.
            generaux->addItem(item);
        }
    }
    // The emptied layout is used again as the one that turns. It now holds four entries: the
    // general controls, the two tab views and the tools.
    m_rangeeReglages = colonne;
    colonne->addLayout(generaux);
    for (QWidget *w :
        std::initializer_list<QWidget *> { m_tabViewCasesHomme, m_tabViewCasesFemme, m_boxOutils })
        colonne->addWidget(w, 0, Qt::AlignTop);

    // Set before the signal is connected, so no handler runs for it. apresChargement gives this
    // colour to the boxes once a tree exists.
    m_colorSelection->setColor(QColor(30, 110, 230));

    connect(m_popTypeArbre, &QComboBox::activated, this, [this] { changeTypeArbre(m_popTypeArbre); });
    connect(m_popFormat, &QComboBox::activated, this, [this] { changeOrientation(m_popFormat); });
    connect(
        m_popTaillePapier, &QComboBox::activated, this, [this] { changeTaillePapier(m_popTaillePapier); });
    connect(m_cbShowId, &QCheckBox::clicked, this, [this] { changeShowCaseId(m_cbShowId); });
    connect(m_colorSelection, &KLArbreColorWell::colorChosen, this,
        [this] { changeCouleurSelection(m_colorSelection); });
    connect(m_cbVerrouiller, &QCheckBox::clicked, this, [this] { changeVerrouiller(m_cbVerrouiller); });
    connect(m_btnMoveLeft, &QToolButton::clicked, this, [this] { moveLeft1Pixel(m_btnMoveLeft); });
    connect(m_btnMoveRight, &QToolButton::clicked, this, [this] { moveRight1Pixel(m_btnMoveRight); });
    connect(m_btnMoveTop, &QToolButton::clicked, this, [this] { moveTop1Pixel(m_btnMoveTop); });
    connect(m_btnMoveBottom, &QToolButton::clicked, this, [this] { moveBottom1Pixel(m_btnMoveBottom); });
    // A size field acts once edited, not when it only loses the focus.
    for (const bool largeur : { true, false }) {
        QLineEdit *champ = largeur ? m_tfLargeurCase : m_tfHauteurCase;
        KLArbreStepper *stepper = largeur ? m_stepLargeurCase : m_stepHauteurCase;
        // The modified flag is set by typing and cleared by setText. Without the test, tabbing
        // through a field showing 52.35 for a box of 52.354 mm would resize the box. The captures
        // are by value, since the loop's variables are gone when the signal comes.
        connect(champ, &QLineEdit::editingFinished, this, [this, champ, largeur] {
            if (champ->isModified())
                changerTailleCases(champ, largeur);
        });
        // Needs no such test: the code that shows a size blocks the stepper's signals, so a change
        // arriving here is a new value.
        connect(stepper, &KLArbreStepper::valueChanged, this,
            [this, stepper, largeur] { changerTailleCases(stepper, largeur); });
    }
    connect(m_btnMemoriseCase, &QPushButton::clicked, this, [this] { memoriseCase(m_btnMemoriseCase); });
    connect(
        m_btnAligneSelection, &QPushButton::clicked, this, [this] { aligneSelection(m_btnAligneSelection); });
    connect(m_btnRepartirCases, &QPushButton::clicked, this,
        [this] { repartirCasesGeneration(m_btnRepartirCases); });
    // Both sliders share one handler, and passing the slider as sender lets
    // checkChangeHommesEtFemmes know which side was used.
    for (KLArbreDoubleSlider *slider : { m_sliderRotationHommme, m_sliderRotationFemme })
        connect(slider, &KLArbreDoubleSlider::doubleValueChanged, this,
            [this, slider] { changeRotationCase(slider); });
}

// Turns two layouts in opposite ways: the outer one sets the settings beside or above the tree,
// the inner one stacks the groups or lines them up. Each branch also undoes the size limits of the
// other, so the page can be switched back and forth.
void KLArbreGraphiqueCreationThemesController::disposerReglages(Placement::Disposition disposition)
{
    if (!m_rangeeReglages)
        return;
    if (disposition == Placement::Disposition::Colonne) {
        // A column at the left: the women's tab view under the men's, the
        // tools under it, the sample tree at the right up to the top.
        m_disposition->setDirection(QBoxLayout::LeftToRight);
        m_rangeeReglages->setDirection(QBoxLayout::TopToBottom);
        m_defilementReglages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lifts the height limit of the landscape row. Without this the column would stay 340 high
        // after a switch back to portrait.
        m_defilementReglages->setMaximumHeight(QWIDGETSIZE_MAX);
        m_defilementReglages->setMinimumWidth(m_largeurColonne);
    } else {
        // A row at the top: the women's tab view at the right of the
        // men's, the tools at its right, the sample tree below, full width.
        m_disposition->setDirection(QBoxLayout::TopToBottom);
        m_rangeeReglages->setDirection(QBoxLayout::LeftToRight);
        m_defilementReglages->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_defilementReglages->setMinimumWidth(0);
        m_defilementReglages->setMaximumHeight(kHauteurRangee);
        // The window widens, as far as its screen allows, to show the row.
        QWidget *fenetre = window();
        // The part of the window's width that the settings cannot use. With a window of 900 and a
        // viewport of 860 it is 40, so a row wanting 1300 asks for 1340, cut to 1280 on a screen
        // with that much room.
        const int marges = fenetre->width() - m_defilementReglages->viewport()->width();
        int largeur = m_rangeeReglages->sizeHint().width() + marges;
        if (const QScreen *ecran = fenetre->screen())
            largeur = std::min(largeur, ecran->availableGeometry().width());
        // The window grows but is not narrowed here, so a width chosen larger by the user stays.
        if (fenetre->width() < largeur)
            fenetre->resize(largeur, fenetre->height());
    }
}

// --- Template kind and page ----------------------------------------------------------------

void KLArbreGraphiqueCreationThemesController::changeTypeArbre(QObject *sender)
{
    // A sender that is not a pop-up counts as the first kind. The kind must be stored before
    // loadListeThemes, which lists the themes for it.
    auto *pop = qobject_cast<QComboBox *>(sender);
    m_infosArbre.setTypeArbre(Rules::typeArbreGraphique(pop ? pop->currentIndex() : 0));
    loadListeThemes();
    loadListeImagesFond();
}

// Reads the format pop-up rather than the sender, so windowDidLoad can call it with null. The
// panels are arranged even when there is no theme or tree yet.
void KLArbreGraphiqueCreationThemesController::changeOrientation(QObject *)
{
    const int index = m_popFormat->currentIndex();
    disposerReglages(Placement::disposition(index));
    if (m_currentTheme)
        m_currentTheme->setOrientationPapierArbresGraphiques(
            static_cast<quint64>(Placement::orientationPapier(index)));
    // Comes after the theme has the new orientation. The cast also gives null when there is no
    // tree, so one test covers both cases.
    if (auto *graphique = dynamic_cast<KLArbreAscendanceGraphique *>(m_arbre.get()))
        graphique->orientationPapierDidChange();
}

void KLArbreGraphiqueCreationThemesController::changeTaillePapier(QObject *sender)
{
    auto *pop = qobject_cast<QComboBox *>(sender);
    // Unlike the orientation, the size comes from the sender, so a null sender or another control
    // changes nothing.
    if (!pop || !m_currentTheme)
        return;
    m_currentTheme->setTaillePapierArbresGraphiques(pop->currentIndex());
    if (m_arbre)
        m_arbre->taillePapierDidChange();
}

// --- How the boxes are drawn ----------------------------------------------------------------

void KLArbreGraphiqueCreationThemesController::changeShowCaseId(QObject *)
{
    // Each box carries its own flag, so a tree built later starts without this setting.
    // apresChargement therefore calls this again.
    if (!m_arbre)
        return;
    const bool montrer = m_cbShowId->checkState() == Qt::Checked;
    for (const auto &box : m_arbre->arrCasesIndi())
        box->setDrawCaseId(montrer);
    m_vueArbre->setNeedsDisplay();
}

void KLArbreGraphiqueCreationThemesController::changeCouleurSelection(QObject *sender)
{
    auto *well = qobject_cast<KLArbreColorWell *>(sender);
    if (!well || !m_arbre)
        return;
    // Sets the colour on all the person boxes and not just the selected ones, so a box selected
    // later already has it.
    for (const auto &box : m_arbre->arrCasesIndi())
        box->setCouleurBordureWhenSelectedInCreationArbreGraphique(QColor(well->color()));
    m_vueArbre->setNeedsDisplay();
}

void KLArbreGraphiqueCreationThemesController::changeVerrouiller(QObject *)
{
    const bool verrouille = m_cbVerrouiller->isChecked();
    // The same four controls as in updateControlesTheme, which applies the lock when a theme is
    // shown. A size control added to one list must go in the other.
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_stepLargeurCase, m_tfLargeurCase, m_stepHauteurCase, m_tfHauteurCase })
        w->setEnabled(!verrouille);
    if (m_currentTheme)
        m_currentTheme->setVerrouillerArbreGraphique(verrouille);
}

// --- Moving and sizing the selected boxes -------------------------------------------------

void KLArbreGraphiqueCreationThemesController::deplacerSelection(Placement::Pas pas)
{
    // The four nudges differ just by the step passed in. Placement::decalage holds the direction
    // and length of each, and the selection does the moving.
    if (!m_arbre || !m_arbre->selection())
        return;
    const Placement::Decalage d = Placement::decalage(pas);
    KLArbreSelection::Deplacement valeurs;
    valeurs.xDelta = static_cast<float>(d.x);
    valeurs.yDelta = static_cast<float>(d.y);
    m_arbre->selection()->moveSelectionWithValues(valeurs);
}

void KLArbreGraphiqueCreationThemesController::moveLeft1Pixel(QObject *)
{
    deplacerSelection(Placement::Pas::Gauche);
}

void KLArbreGraphiqueCreationThemesController::moveRight1Pixel(QObject *)
{
    deplacerSelection(Placement::Pas::Droite);
}

void KLArbreGraphiqueCreationThemesController::moveTop1Pixel(QObject *)
{
    deplacerSelection(Placement::Pas::Haut);
}

void KLArbreGraphiqueCreationThemesController::moveBottom1Pixel(QObject *)
{
    deplacerSelection(Placement::Pas::Bas);
}

void KLArbreGraphiqueCreationThemesController::changeLargeurCase(QObject *sender)
{
    changerTailleCases(sender, true);
}

void KLArbreGraphiqueCreationThemesController::changeHauteurCase(QObject *sender)
{
    changerTailleCases(sender, false);
}

// One dimension is set from either control of its pair. The path is to read millimetres from the
// sender, show them in both controls, turn them into points and give that size to each selected
// box. The other dimension keeps its value.
void KLArbreGraphiqueCreationThemesController::changerTailleCases(QObject *sender, bool largeur)
{
    QLineEdit *champ = largeur ? m_tfLargeurCase : m_tfHauteurCase;
    KLArbreStepper *stepper = largeur ? m_stepLargeurCase : m_stepHauteurCase;
    // A typed size is taken within the stepper's range; a text that is not
    // a finite number changes no box, and the controls show the selected
    // box's size again.
    double millimetres = 0;
    if (auto *saisi = qobject_cast<QLineEdit *>(sender)) {
        const std::optional<double> lu
            = Rules::nombreSaisi(saisi->text(), stepper->minimum(), stepper->maximum());
        if (!lu) {
            // With nothing selected there is no size to show again, and the rejected text stays in
            // the field.
            const QList<KLArbreCaseView *> selection = m_arbre && m_arbre->selection()
                ? m_arbre->selection()->selectedCases()
                : QList<KLArbreCaseView *> {};
            if (!selection.isEmpty())
                montrerTailleCase(*selection.first());
            return;
        }
        millimetres = *lu;
    } else if (auto *pas = qobject_cast<KLArbreStepper *>(sender)) {
        millimetres = pas->value();
    } else {
        // A null sender or one of another class carries no size, so it ends here before a control
        // or box is changed.
        return;
    }
    {
        // Typing 52.4 sets the stepper to 52. Were its signal not blocked, this method would run
        // again with 52 and replace the size just typed.
        const QSignalBlocker bloqueChamp(champ);
        const QSignalBlocker bloqueStepper(stepper);
        champ->setText(QString::number(millimetres));
        stepper->setValue(qRound(millimetres));
    }
    // The two controls already agree by now, so a size entered without a tree is shown but resizes
    // nothing.
    if (!m_arbre || !m_arbre->selection())
        return;
    const double points = Placement::tailleCadre(millimetres);
    for (KLArbreCaseView *box : m_arbre->selection()->selectedCases()) {
        QRectF cadre = box->frame();
        // QRectF moves the right or bottom edge and leaves the corner at x, y in place, so the box
        // grows or shrinks from there.
        if (largeur)
            cadre.setWidth(points);
        else
            cadre.setHeight(points);
        poser(box, cadre);
        // Must follow poser, so that the box adjusts its content to the new frame and not to the
        // old one.
        box->autosize();
    }
    m_vueArbre->setNeedsDisplay();
}

// --- Aligning and distributing ---------------------------------------------------------------

void KLArbreGraphiqueCreationThemesController::aligneSelection(QObject *)
{
    // Needs a usable rectangle from memoriseCase as well as a theme, whose reading direction picks
    // the axis. If one is missing, no box moves.
    if (!m_arbre || !m_arbre->selection() || !m_currentTheme
        || !Placement::memoireUtilisable(m_rectCaseMemorisee))
        return;
    const int sens = m_currentTheme->sensLectureArbreGraphique();
    for (KLArbreCaseView *box : m_arbre->selection()->selectedCases()) {
        // With a remembered box at x 10, y 20 measuring 100 by 50, direction 0 gives each selected
        // box the size 100 by 50 and y 20. In the other direction it is x 10 that they share.
        poser(box, Placement::aligner(box->frame(), m_rectCaseMemorisee, sens));
        box->autosize();
    }
    m_vueArbre->setNeedsDisplay();
}

// The selection serves to name generations, not boxes: one selected box is enough to have its
// whole generation spaced out.
void KLArbreGraphiqueCreationThemesController::repartirCasesGeneration(QObject *)
{
    if (!m_arbre || !m_arbre->selection() || !m_currentTheme)
        return;
    // Reduces each selected box to its generation and sex, the form the shared rules work on.
    QList<Rules::CaseCible> selection;
    for (const KLArbreCaseIndividuView *c : m_arbre->selection()->selectedCasesIndi())
        selection.append({ c->generation(), c->sexe() });
    const int sens = m_currentTheme->sensLectureArbreGraphique();
    for (const qint64 g :
        Placement::generationsARepartir(Rules::generationsAvecSexe(selection, Rules::kSexeInconnu))) {
        const KLArbreGeneration *generation = m_arbre->generationByNumber(g);
        // A number without a generation in this tree is passed over, and the remaining ones are
        // still handled.
        if (!generation)
            continue;
        QList<KLArbreCaseView *> cases;
        for (qsizetype i = 0; i < generation->arrayCases().size(); ++i)
            cases.append(generation->caseAtIndex(i));
        // The result is read by index below, so it must have one frame per box in the order given.
        const QList<QRectF> repartis = Placement::repartir(cadres(cases), sens);
        for (qsizetype i = 0; i < cases.size(); ++i)
            if (repartis[i] != cases[i]->frame())
                poser(cases[i], repartis[i]);
    }
    // The boxes moved: the canvas shows them where they now are.
    m_vueArbre->setNeedsDisplay();
}

// --- Rotation ----------------------------------------------------------------------------------

void KLArbreGraphiqueCreationThemesController::changeRotationCase(QObject *sender)
{
    auto *slider = qobject_cast<KLArbreDoubleSlider *>(sender);
    if (!slider)
        return;
    // Comes before the loops because they read m_arrayCasesToChange and m_cible, the boxes and the
    // sides that this change is for.
    checkChangeHommesEtFemmes(sender);
    const double degres = slider->doubleValue();
    // The slider's degrees and the stored angle are two different numbers:
    // montrerApparenceGeneration shows a stored 90 as 270. Boxes and theme models take the stored
    // form, the sliders take degres.
    const double angle = Placement::angleStocke(degres);
    // The boxes on screen get the angle directly, and the loop further down gives it to the
    // theme's models, so the sample tree and the theme agree.
    for (KLArbreCaseIndividuView *box : m_arrayCasesToChange) {
        box->changeRotationAngle(angle);
        box->autosize();
    }
    // A change can aim at both sides at once. Each one aimed at has its slider set to the same
    // degrees, and a side left out keeps its slider and models.
    for (const bool hommes : { true, false }) {
        if (!(hommes ? m_cible.hommes : m_cible.femmes))
            continue;
        KLArbreDoubleSlider *miroir = hommes ? m_sliderRotationHommme : m_sliderRotationFemme;
        {
            // The slider's signal is connected to this method, so setting it unblocked could start
            // the whole change again from inside the loop.
            const QSignalBlocker bloque(miroir);
            miroir->setDoubleValue(degres);
        }
        for (const auto &apparence : apparencesEditees(hommes))
            if (apparence)
                apparence->setRotationAngle(angle);
    }
    // Comes last, once the boxes, the sliders and the models all hold the new angle.
    updateAfterParamsChanged();
}
