/*
 * Builds and runs the sheet in which the user composes the content model of a tree box: which
 * lines it shows, in what order, and with what style and formats. Two objects take the same edits
 * side by side: m_currentContenu, which is archived on saving, and m_vignette, the sample box
 * drawn in the preview. The order of the lines lives in m_arrayVisiblesLines, which is changed
 * first and then pushed to the table, the content and the box. window() builds the widgets before
 * windowDidLoad() fills them, and terminer() undoes the loading and reports to the caller.
 */
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuController.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuLignes.h"
#include "Arbres/CreationModeles/KLArbreCreationListes.h"
#include "Arbres/CreationModeles/KLArbreCreationThemesRules.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreFeuilleFormats.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreCasePreview.h"
#include "Arbres/Fenetres/KLPaletteArbreVignetteController.h"
#include "Dates/KLDate.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Contenu = KLArbreCreationContenu;

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// A box's kind of content when the tree is not there: an ascendance.
constexpr int kTypeAscendance = 0;
// Used to ask for the second group of models in the list. The sample tree itself is never given
// this kind here.
constexpr int kTypeDescendance = 17;
// Size stepper bounds, in points.
constexpr int kTailleMin = 4;
constexpr int kTailleMax = 72;
// The sample box's person frame, from the box's top.
constexpr double kMargeHautFrame = 14;

// Hands back the widget with its own type, so that a widget can be created, named and assigned in
// one expression.
template <class W> W *nomme(W *widget, const char *nom)
{
    widget->setObjectName(QLatin1String(nom));
    return widget;
}

// Shows an entry without emitting the combo box's signals. An index outside the list clears the
// selection instead: 5 in a list of 4 entries gives -1, as does a negative index.
void selectionner(QComboBox *pop, int index)
{
    const QSignalBlocker bloque(pop);
    pop->setCurrentIndex(index >= 0 && index < pop->count() ? index : -1);
}

} // namespace

// Defined here, where KLArbre is a complete type, which a std::unique_ptr to it needs in order to
// destroy it.
KLArbreCreationContenuController::KLArbreCreationContenuController() = default;

// The preview lets go of the sample box before the box is invalidated. The window goes last,
// because the preview is one of its children and is still used by the first step.
KLArbreCreationContenuController::~KLArbreCreationContenuController()
{
    if (m_previewContenu)
        m_previewContenu->setSelectedCase(nullptr);
    if (m_vignette)
        m_vignette->invalidate();
    if (m_currentContenu)
        m_currentContenu->invalidate();
    delete m_window.data();
}

// Creates the dialog on the first call and then returns the same one. windowDidLoad() fills
// widgets made by buildWindow(), so the two calls cannot be swapped.
QDialog *KLArbreCreationContenuController::window()
{
    if (!m_window) {
        buildWindow();
        windowDidLoad();
    }
    return m_window;
}

// Opens the sheet and returns at once. The result comes later through the completion, called from
// terminer() with 1 if a model was saved and 0 if not.
void KLArbreCreationContenuController::beginSheet(QWidget *owner, std::function<void(int)> completion)
{
    QDialog *dialog = window();
    m_completion = std::move(completion);
    // Setting a parent resets the window flags, so they are given again here. Without Qt::Dialog
    // the dialog would be embedded in the owner as a plain child widget. With no owner, the parent
    // stays as it is.
    if (owner)
        dialog->setParent(owner->window(), Qt::Dialog | Qt::Sheet);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

// --- Layout "CreationContenusArbre" ----------------------------------------------------------

void KLArbreCreationContenuController::buildWindow()
{
    auto *dialog = new QDialog(nullptr, Qt::Dialog);
    m_window = dialog;
    dialog->setObjectName(QStringLiteral("CreationContenusArbre"));
    dialog->setWindowTitle(loc("KLLOC_CREATION_CONTENU_TITRE"));
    // However it ends (its close button, Escape, the window's close box),
    // the sheet tells whether a model was saved.
    connect(dialog, &QDialog::finished, this, [this] { terminer(); });

    // The model and the two tables.
    m_popContenusDispos = nomme(new QComboBox(dialog), "popContenusDispos");
    m_popContenusDispos->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes from the user's choice alone, so refilling the list or selecting an entry
    // from code does not open a model.
    connect(m_popContenusDispos, &QComboBox::activated, this, [this] { selectContenu(); });

    m_modeleDisponibles
        = new KLArbreCreationContenuLignes(true, loc("KLLOC_CREATION_CONTENU_DISPONIBLES"), this);
    m_modeleVisibles = new KLArbreCreationContenuLignes(false, loc("KLLOC_CREATION_CONTENU_VISIBLES"), this);
    // The table's model does not reorder its rows by itself: a drop is passed to deposer(), which
    // changes m_arrayVisiblesLines and then gives the rows back to the model. The returned bool
    // tells whether the drop was taken.
    m_modeleVisibles->setDepot(
        [this](Contenu::Glisse glisse, qint64 valeur, int ligne) { return deposer(glisse, valeur, ligne); });
    // Settings common to both tables. The model is set here, before the selection model is used
    // below, since setModel() gives the view a new selection model. The minimum width of 210 may
    // be raised later by loadListeChampsDisponibles().
    const auto table = [dialog](const char *nom, KLArbreCreationContenuLignes *modele) {
        auto *t = nomme(new KLArbreCreationContenuTable(dialog), nom);
        t->setModel(modele);
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
        t->horizontalHeader()->setStretchLastSection(true);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setShowGrid(false);
        t->setDragEnabled(true);
        t->setMinimumSize(210, 300);
        return t;
    };
    m_tvDisponibles = table("tvContenuAvalaibleLines", m_modeleDisponibles);
    m_tvDisponibles->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tvDisponibles->setDragDropMode(QAbstractItemView::DragOnly);
    // Dragging out of the catalogue copies, so its lines stay available. The visible table below
    // moves its lines by default, which is how they are reordered.
    m_tvDisponibles->setDefaultDropAction(Qt::CopyAction);
    connect(m_tvDisponibles, &QAbstractItemView::doubleClicked, this, [this] { addLineContenu(); });
    m_tvVisibles = table("tvContenuVisibleLines", m_modeleVisibles);
    m_tvVisibles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tvVisibles->setDragDropMode(QAbstractItemView::DragDrop);
    // Drops go between rows. In overwrite mode, a table view's default, a drop would be aimed at
    // an existing row.
    m_tvVisibles->setDragDropOverwriteMode(false);
    m_tvVisibles->setDropIndicatorShown(true);
    m_tvVisibles->setAcceptDrops(true);
    m_tvVisibles->setDefaultDropAction(Qt::MoveAction);
    // The style controls follow the selection. This also fires when code selects a row, for
    // instance through selectionnerLigne().
    connect(m_tvVisibles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { updateInterface(); });

    m_btnAjouter = nomme(new QPushButton(loc("KLLOC_CREATION_CONTENU_AJOUTER"), dialog), "btnAddLineContenu");
    m_btnRetirer
        = nomme(new QPushButton(loc("KLLOC_CREATION_CONTENU_RETIRER"), dialog), "btnRemoveLineContenu");
    connect(m_btnAjouter, &QPushButton::clicked, this, [this] { addLineContenu(); });
    connect(m_btnRetirer, &QPushButton::clicked, this, [this] { removeLineContenu(); });

    auto *boutonsLignes = new QVBoxLayout;
    boutonsLignes->addStretch(1);
    boutonsLignes->addWidget(m_btnAjouter);
    boutonsLignes->addWidget(m_btnRetirer);
    boutonsLignes->addStretch(1);
    auto *tables = new QHBoxLayout;
    tables->addWidget(m_tvDisponibles, 1);
    tables->addLayout(boutonsLignes);
    tables->addWidget(m_tvVisibles, 1);

    auto *modele = new QFormLayout;
    modele->addRow(loc("KLLOC_CREATION_CONTENU_MODELE"), m_popContenusDispos);
    auto *gauche = new QVBoxLayout;
    gauche->addLayout(modele);
    gauche->addLayout(tables, 1);

    // The sample box and the selected lines' style.
    m_previewContenu = nomme(new KLPaletteArbreCasePreview(dialog), "previewContenu");
    m_previewContenu->setMinimumSize(240, 200);

    auto *style = new QGroupBox(dialog);
    auto *formStyle = new QFormLayout(style);
    auto *cases = new QHBoxLayout;
    m_cbGras = nomme(new QCheckBox(loc("KLLOC_CREATION_CONTENU_GRAS"), style), "cbContenuGras");
    m_cbItalique = nomme(new QCheckBox(loc("KLLOC_CREATION_CONTENU_ITALIQUE"), style), "cbContenuItalique");
    m_cbSouligne = nomme(new QCheckBox(loc("KLLOC_CREATION_CONTENU_SOULIGNE"), style), "cbContenuSouligne");
    for (QCheckBox *cb : { m_cbGras, m_cbItalique, m_cbSouligne })
        cases->addWidget(cb);
    cases->addStretch(1);
    // clicked is emitted for the user's clicks but not for setChecked(), so updateInterface() can
    // show a line's style without writing it back to the selected lines.
    connect(m_cbGras, &QCheckBox::clicked, this, [this] { changeGras(); });
    connect(m_cbItalique, &QCheckBox::clicked, this, [this] { changeItalique(); });
    connect(m_cbSouligne, &QCheckBox::clicked, this, [this] { changeSouligne(); });
    formStyle->addRow(cases);

    // Makes a row with a text field and its stepper. Both pointers are taken by reference, so the
    // call also fills the two members passed to it.
    const auto champ = [style](const char *nom, const char *nomStepper, QLineEdit *&texte,
                           KLArbreStepper *&stepper, int minimum, int maximum) {
        auto *rangee = new QWidget(style);
        auto *h = new QHBoxLayout(rangee);
        h->setContentsMargins(0, 0, 0, 0);
        texte = nomme(new QLineEdit(rangee), nom);
        texte->setMaximumWidth(70);
        stepper = nomme(new KLArbreStepper(rangee), nomStepper);
        stepper->setRange(minimum, maximum);
        h->addWidget(texte);
        h->addWidget(stepper);
        h->addStretch(1);
        return rangee;
    };
    formStyle->addRow(loc("KLLOC_CREATION_CONTENU_TAILLE"),
        champ("textContenuTaille", "stepContenuTaille", m_textTaille, m_stepTaille, kTailleMin, kTailleMax));
    // The lightening stepper counts whole steps from 1 up to the number that makes a factor of 1.
    // A step of 0.05, for example, would give 20 positions, and position 3 would stand for 0.15.
    const int pasMax = int(std::lround(1 / kPasEclaircissement));
    formStyle->addRow(loc("KLLOC_CREATION_CONTENU_ECLAIRCIR"),
        champ("textContenuLighten", "stepContenuLighten", m_textLighten, m_stepLighten, 1, pasMax));
    // The size stepper's value is the size itself, while the lightening stepper's value must be
    // multiplied by the step to get the factor.
    connect(m_stepTaille, &KLArbreStepper::valueChanged, this, [this](int v) { changeContenuTaille(v); });
    connect(m_stepLighten, &KLArbreStepper::valueChanged, this,
        [this](int v) { changeContenuLighten(v * kPasEclaircissement); });
    // The end of a field's editing: the field's number, within its
    // stepper's range, is applied and the stepper follows; a text that is
    // not a number changes nothing.
    connect(m_textTaille, &QLineEdit::editingFinished, this, [this] {
        if (const std::optional<double> v = KLArbreCreationThemesRules::nombreSaisi(
                m_textTaille->text(), m_stepTaille->minimum(), m_stepTaille->maximum())) {
            // The stepper holds whole numbers, so the exact number is applied after it. Typing
            // 10.4 puts the stepper on 10 and leaves the selected lines at 10.4; in the reverse
            // order a change signalled by the stepper could replace 10.4 with 10.
            m_stepTaille->setValue(int(std::lround(*v)));
            changeContenuTaille(*v);
        }
    });
    connect(m_textLighten, &QLineEdit::editingFinished, this, [this] {
        if (const std::optional<double> v = KLArbreCreationThemesRules::nombreSaisi(m_textLighten->text(),
                m_stepLighten->minimum() * kPasEclaircissement,
                m_stepLighten->maximum() * kPasEclaircissement)) {
            // The reverse of the stepper's conversion: the factor is divided by the step to find
            // the nearest position, then applied unrounded. The bounds given above are multiplied
            // by the step for the same reason, as the field holds a factor and not a position.
            m_stepLighten->setValue(int(std::lround(*v / kPasEclaircissement)));
            changeContenuLighten(*v);
        }
    });

    m_vueSliderSeparateur = nomme(new QWidget(style), "vueSliderSeparateur");
    // Stays hidden until updateInterface() meets a selected line that is a separator.
    m_vueSliderSeparateur->hide();
    auto *hSeparateur = new QHBoxLayout(m_vueSliderSeparateur);
    hSeparateur->setContentsMargins(0, 0, 0, 0);
    m_sliderSeparateur = nomme(new KLArbreDoubleSlider(m_vueSliderSeparateur), "sliderLargeurSeparateur");
    m_sliderSeparateur->setOrientation(Qt::Horizontal);
    m_sliderSeparateur->setDoubleRange(0.1, 1);
    hSeparateur->addWidget(new QLabel(loc("KLLOC_CREATION_CONTENU_SEPARATEUR"), m_vueSliderSeparateur));
    hSeparateur->addWidget(m_sliderSeparateur, 1);
    connect(m_sliderSeparateur, &KLArbreDoubleSlider::doubleValueChanged, this,
        [this] { changeLargeurSeparateur(); });
    formStyle->addRow(m_vueSliderSeparateur);

    // The content's formats.
    auto *formats = new QGroupBox(dialog);
    auto *formFormats = new QFormLayout(formats);
    const auto pop = [formats](const char *nom) {
        auto *p = nomme(new QComboBox(formats), nom);
        p->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return p;
    };
    m_popFormatPrenoms = pop("popFormatPrenoms");
    m_popFormatLieux = pop("popFormatLieux");
    m_popFormatDates = pop("popFormatDates");
    m_popFormatIntitules = pop("popFormatIntitules");
    formFormats->addRow(loc("KLLOC_CREATION_CONTENU_FORMAT_PRENOMS"), m_popFormatPrenoms);
    formFormats->addRow(loc("KLLOC_CREATION_CONTENU_FORMAT_LIEUX"), m_popFormatLieux);
    formFormats->addRow(loc("KLLOC_CREATION_CONTENU_FORMAT_DATES"), m_popFormatDates);
    formFormats->addRow(loc("KLLOC_CREATION_CONTENU_FORMAT_INTITULES"), m_popFormatIntitules);
    connect(m_popFormatPrenoms, &QComboBox::activated, this, [this] { changeFormatPrenoms(); });
    connect(m_popFormatLieux, &QComboBox::activated, this, [this] { changeFormatLieux(); });
    connect(m_popFormatDates, &QComboBox::activated, this, [this] { changeFormatDate(); });
    connect(m_popFormatIntitules, &QComboBox::activated, this, [this] { changeFormatIntitule(); });

    auto *droite = new QVBoxLayout;
    droite->addWidget(m_previewContenu, 1);
    droite->addWidget(style);
    droite->addWidget(formats);

    m_btnEnregistrer
        = nomme(new QPushButton(loc("KLLOC_CREATION_CONTENU_ENREGISTRER"), dialog), "btnCreateNewContenu");
    m_btnFermer = nomme(new QPushButton(loc("KLLOC_CREATION_CONTENU_FERMER"), dialog), "btnValidate");
    // Return closes the sheet; saving a model takes a deliberate press on its own button.
    m_btnFermer->setDefault(true);
    connect(m_btnEnregistrer, &QPushButton::clicked, this, [this] { createNewContenu(); });
    connect(m_btnFermer, &QPushButton::clicked, this, [this] { validate(); });
    auto *bas = new QHBoxLayout;
    bas->addWidget(m_btnEnregistrer);
    bas->addStretch(1);
    bas->addWidget(m_btnFermer);

    auto *haut = new QHBoxLayout;
    haut->addLayout(gauche, 3);
    haut->addLayout(droite, 2);
    auto *v = new QVBoxLayout(dialog);
    v->addLayout(haut, 1);
    v->addLayout(bas);
}

// --- Opening -------------------------------------------------------------------------------

void KLArbreCreationContenuController::windowDidLoad()
{
    // From here on, this flag decides the sheet's result. The format lists are filled before any
    // content is loaded, because updateInterface() selects entries in them and an index in an
    // empty list would leave them with no selection.
    m_contenuChanged = false;
    KLArbreFeuilleFormats::remplirPopUpIntitules(m_popFormatIntitules);
    m_popFormatDates->addItems(KLDate::exemplesFormatsDates());
    m_popFormatPrenoms->addItems(KLArbreFeuilleFormats::formatsPrenoms());
    KLArbreFeuilleFormats::remplirPopUpLieux(m_popFormatLieux);

    // The sample box shows every line in its person frame: the tree is an
    // ascendance while the designer is open.
    if (!m_arbre) {
        KLArbreInfo infos;
        infos.setTypeArbre(kTypeAscendance);
        m_arbrePropre = std::make_unique<KLArbre>(nullptr, nullptr, infos);
        m_arbrePropre->setIsLoaded(true);
        m_arbre = m_arbrePropre.get();
    }
    // The kind is read before it is overwritten. The tree may belong to the caller, and terminer()
    // needs this value to restore it.
    m_typeArbreAvant = m_arbre->infos().typeArbre();
    m_arbre->infos().setTypeArbre(kTypeAscendance);

    // The sample box must exist before the list is loaded, since loadCurrentContenu() returns at
    // once without it.
    createExempleContenu();
    loadListeChampsDisponibles();
    loadListeContenus();
    // Until this point redessiner() does nothing, so the loading above does not draw a box that is
    // still being set up. The first drawing is the one at the end of this method.
    m_charge = true;
    if (m_currentContenu && m_currentContenu->contenuIndividu()) {
        m_vignette->changeContenusFrameFromContenuCase(m_currentContenu.get());
        m_currentContenu->contenuIndividu()->updateCalculatedAttributes();
    }
    m_previewContenu->setSelectedCase(m_vignette);
    ajusterVignette();
    redessiner();
}

// Builds the box shown in the preview, dressed from the current theme when there is one and from
// default values otherwise.
void KLArbreCreationContenuController::createExempleContenu()
{
    m_vignette = std::make_shared<KLArbreCaseIndividuView>(QRectF(0, 0, 80, 80), m_arbre);
    const std::shared_ptr<KLArbreCaseApparence> apparence
        = m_currentTheme ? m_currentTheme->caseApparenceHomme() : nullptr;
    const std::shared_ptr<KLArbreCaseContenu> contenu
        = m_currentTheme ? m_currentTheme->contenuHomme() : nullptr;
    // The box receives copies, not the theme's own objects, which it would otherwise share with
    // the theme while the user restyles it.
    m_vignette->setApparence(
        apparence ? apparence->copyWithZone() : std::make_shared<KLArbreCaseApparence>());
    m_vignette->setContenu(contenu ? contenu->copy() : KLArbreCaseContenu::initWithDefaultValues());
    m_vignette->loadExempleDeVarnelleAvecPhoto(false);
    m_vignette->setIsPreview(true);
}

// Fills the table of available lines, then measures the texts through the model, which is why the
// rows are set first.
void KLArbreCreationContenuController::loadListeChampsDisponibles()
{
    m_arrayChampsDisponibles = Contenu::catalogue();
    m_modeleDisponibles->setLignes(m_arrayChampsDisponibles);
    // The catalogue shows its longest line whole, in either language, and
    // the content's lines (taken from it) get the same room.
    int texte = 0;
    for (int row = 0; row < m_modeleDisponibles->rowCount(); ++row)
        texte = std::max(texte,
            m_tvDisponibles->fontMetrics().horizontalAdvance(
                m_modeleDisponibles->index(row, 0).data(Qt::DisplayRole).toString()));
    // Text width, both frame edges, the vertical scroll bar and 16 pixels of slack. A longest text
    // of 230 with a frame of 1 and a scroll bar of 14 gives 230 + 2 + 14 + 16 = 262, which
    // replaces a minimum of 210. A table that is already wider keeps its width.
    const int largeur = texte + 2 * m_tvDisponibles->frameWidth()
        + m_tvDisponibles->verticalScrollBar()->sizeHint().width() + 16;
    for (QTableView *t : { m_tvDisponibles, m_tvVisibles })
        t->setMinimumWidth(std::max(t->minimumWidth(), largeur));
}

// Rebuilds the list of models, the ascendance ones and the descendance ones under their titles. It
// also renews m_basculeContenu, the index at which the list passes from one kind to the other, so
// the two always describe the same list.
KLMenuDescription KLArbreCreationContenuController::remplirListeContenus()
{
    const KLArbreCreationListes::ListeClassique liste = KLArbreCreationListes::listeClassique(
        KLArbreCaseContenu::menuModelesContenusDisponiblesForType(kTypeAscendance),
        KLArbreCaseContenu::menuModelesContenusDisponiblesForType(kTypeDescendance),
        loc("KLLOC_CREATION_THEMES_ASCENDANCE_TITRE"), loc("KLLOC_CREATION_THEMES_DESCENDANCE_TITRE"));
    KLArbreCreationBaseController::remplirPopUp(m_popContenusDispos, liste.menu);
    m_basculeContenu = liste.bascule;
    return liste.menu;
}

void KLArbreCreationContenuController::loadListeContenus()
{
    remplirListeContenus();
    // Starts on the second entry. If the list has fewer than two, nothing is selected and
    // openOneContenu() looks up an empty name, falling back on default values if no content comes
    // back.
    selectionner(m_popContenusDispos, 1);
    openOneContenu();
    loadCurrentContenu();
}

// Tells an entry's kind from its position alone, so the answer holds only for the list as last
// filled by remplirListeContenus().
int KLArbreCreationContenuController::typePourIndex(int index) const
{
    return KLArbreCreationListes::typePourIndexClassique(index, m_basculeContenu);
}

// Makes the selected entry the content being edited, along with its kind. The tables and preview
// are not touched: loadCurrentContenu() has to follow.
void KLArbreCreationContenuController::openOneContenu()
{
    const int index = m_popContenusDispos->currentIndex();
    const QString nom = m_popContenusDispos->itemData(index, Qt::UserRole).toString();
    const int type = typePourIndex(index);
    std::shared_ptr<KLArbreCaseContenu> contenu = KLArbreCaseContenu::caseContenuWithName(nom, type);
    // A model that does not read leaves the content being edited.
    if (!contenu) {
        // The kind is left alone too, so a later save still files the content under the kind it
        // was opened with.
        if (m_currentContenu)
            return;
        contenu = KLArbreCaseContenu::initWithDefaultValues();
    }
    // The content and its person list hold each other: the one let go is cut loose.
    if (m_currentContenu && m_currentContenu != contenu)
        m_currentContenu->invalidate();
    m_currentContenu = contenu;
    m_typeContenu = type;
    // Done at each successful opening, whatever the model or the default values say.
    m_currentContenu->setShowNumero(true);
}

void KLArbreCreationContenuController::selectContenu()
{
    openOneContenu();
    loadCurrentContenu();
}

// Brings the line list, the table and the sample box into line with m_currentContenu. The style
// controls come last, as updateInterface() reads the list set here.
void KLArbreCreationContenuController::loadCurrentContenu()
{
    if (!m_currentContenu || !m_vignette)
        return;
    // From now on this list is the working order. Edits go into it first, and
    // updatePreviewAfterListChanged() carries them back to the content.
    m_arrayVisiblesLines = m_currentContenu->contenuIndividu()->arrChampsVisibles();
    m_modeleVisibles->setLignes(m_arrayVisiblesLines);
    m_vignette->changeContenusFrameFromContenuCase(m_currentContenu.get());
    ajusterVignette();
    redessiner();
    updateInterface();
}

// --- Refreshes -----------------------------------------------------------------------------

void KLArbreCreationContenuController::ajusterVignette()
{
    if (!m_vignette)
        return;
    // Sized to its texts, at the preview's origin.
    m_vignette->autosize();
    // Read after autosize(), which determines the size. The same rectangle then goes to the
    // temporary frame, the frame and the full-scale frame, so that the three agree.
    const QRectF frame(QPointF(0, 0), m_vignette->tempFrame().size());
    m_vignette->adjustTempFrameWithNewFrame(frame);
    m_vignette->setFrame(frame);
    m_vignette->setFrame100perCent(frame);
    // The person frame keeps its size and place across, 14 points from the top.
    if (const auto &indi = m_vignette->frameIndi()) {
        QRectF place = indi->frame();
        place.moveTop(kMargeHautFrame);
        indi->setFrame(place);
    }
}

// Draws the box afresh as a picture and hands it to the preview. Changing m_vignette alone does
// not renew that picture, so the edits end with a call to this method.
void KLArbreCreationContenuController::redessiner()
{
    if (m_charge && m_previewContenu && m_vignette)
        m_previewContenu->setVignettePDF(KLPaletteArbreVignetteController::vignettePourCase(*m_vignette));
}

// Gives the one row that single-line operations work on: the current row if it is selected,
// otherwise the topmost selected row, or -1 with no selection. With rows 2 and 5 selected and 5
// current, the result is 5; if the current row is 7 and not selected, it is 2.
int KLArbreCreationContenuController::ligneSelectionnee() const
{
    const QModelIndexList lignes = m_tvVisibles->selectionModel()->selectedRows();
    int premiere = -1;
    for (const QModelIndex &index : lignes)
        if (premiere < 0 || index.row() < premiere)
            premiere = index.row();
    if (const QModelIndex courante = m_tvVisibles->currentIndex();
        courante.isValid() && m_tvVisibles->selectionModel()->isRowSelected(courante.row()))
        return courante.row();
    return premiere;
}

// Gives the types of the selected lines in table order. The selection model lists rows in no
// promised order, hence the sort: rows 4 and 1 of the list {10, 20, 30, 40, 50} give {20, 50}. A
// row beyond the list is skipped.
QList<int> KLArbreCreationContenuController::selectedTypesChamp() const
{
    QList<int> rangs;
    for (const QModelIndex &index : m_tvVisibles->selectionModel()->selectedRows())
        if (index.row() < m_arrayVisiblesLines.size())
            rangs.append(index.row());
    std::sort(rangs.begin(), rangs.end());
    QList<int> types;
    for (int rang : rangs)
        types.append(m_arrayVisiblesLines[rang]);
    return types;
}

// A row outside the list, such as -1 or the list's size, clears the selection. The table must
// already hold the new lines, because the index is taken from its model.
void KLArbreCreationContenuController::selectionnerLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_arrayVisiblesLines.size()) {
        m_tvVisibles->clearSelection();
        return;
    }
    // The row alone, whatever keys are held.
    const QModelIndex index = m_modeleVisibles->index(ligne, 0);
    m_tvVisibles->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Shows the state of the content and of the selected line in the controls. The formats belong to
// the whole content and are refreshed even with no line selected; the style controls then keep
// what they last showed.
void KLArbreCreationContenuController::updateInterface()
{
    if (!m_currentContenu)
        return;
    selectionner(m_popFormatPrenoms, Contenu::indexFormat(Contenu::Format::Prenoms, *m_currentContenu));
    selectionner(m_popFormatDates, Contenu::indexFormat(Contenu::Format::Dates, *m_currentContenu));
    selectionner(m_popFormatIntitules, Contenu::indexFormat(Contenu::Format::Intitules, *m_currentContenu));
    selectionner(m_popFormatLieux, Contenu::indexFormat(Contenu::Format::Lieux, *m_currentContenu));

    const int ligne = ligneSelectionnee();
    if (ligne < 0 || ligne >= m_arrayVisiblesLines.size())
        return;
    // With several lines selected, the controls show the one chosen by ligneSelectionnee(),
    // although a change made with them applies to all the selected lines.
    const int type = m_arrayVisiblesLines[ligne];
    const std::shared_ptr<KLArbreFrameContenuChamp> champ
        = m_currentContenu->contenuIndividu()->champWithType(type);
    const Contenu::EtatLigne etat = Contenu::etatLigne(type, champ.get());
    m_cbGras->setChecked(etat.gras);
    m_cbItalique->setChecked(etat.italique);
    m_cbSouligne->setChecked(etat.souligne);
    m_cbSouligne->setEnabled(etat.soulignementActif);
    // A line without a size leaves the field and stepper as they were.
    if (etat.taille) {
        m_textTaille->setText(Contenu::texteNombre(*etat.taille));
        m_stepTaille->setValue(int(std::lround(*etat.taille)));
    }
    m_textLighten->setText(Contenu::texteNombre(etat.eclaircissement));
    m_stepLighten->setValue(int(std::lround(etat.eclaircissement / kPasEclaircissement)));
    m_vueSliderSeparateur->setVisible(etat.separateur);
    // Showing the width must not count as a change: without the blocker, a signal from the slider
    // would run changeLargeurSeparateur() and write the value to every selected line.
    const QSignalBlocker bloque(m_sliderSeparateur);
    m_sliderSeparateur->setDoubleValue(etat.largeurSeparateur);
}

// Run after the set or order of lines has changed. The content and the sample box are given the
// same list, one for saving and one for display; the box is resized only afterwards, since its
// lines decide its size.
void KLArbreCreationContenuController::updatePreviewAfterListChanged()
{
    if (!m_currentContenu || !m_vignette)
        return;
    m_currentContenu->contenuIndividu()->changeAndOrderChampsWithArray(m_arrayVisiblesLines);
    m_vignette->changeAndOrderChampsWithArray(m_arrayVisiblesLines, kTypeAscendance);
    if (m_vignette->frameIndi())
        m_vignette->frameIndi()->updateAfterChange();
    ajusterVignette();
    redessiner();
    updateInterface();
}

// The shorter refresh, for changes of style or format. The lines stay the same, so nothing is
// reordered and the controls, which the user has just set, are not read again.
void KLArbreCreationContenuController::updatePreviewAfterCaseChanged()
{
    ajusterVignette();
    redessiner();
}

// --- Line list -----------------------------------------------------------------------------

void KLArbreCreationContenuController::addLineContenu()
{
    const QModelIndexList choix = m_tvDisponibles->selectionModel()->selectedRows();
    // Stays empty when no available line is selected, and Contenu::ajouterLigne() is left to
    // decide what that means.
    std::optional<int> type;
    if (!choix.isEmpty() && choix.first().row() < m_arrayChampsDisponibles.size())
        type = m_arrayChampsDisponibles[choix.first().row()];
    const std::optional<int> ligne = Contenu::ajouterLigne(m_arrayVisiblesLines, type, ligneSelectionnee());
    if (!ligne)
        return;
    m_modeleVisibles->setLignes(m_arrayVisiblesLines);
    // Selecting the row already triggers updateInterface(), at a moment when the content has not
    // yet received the new list. The call below updates the content and then refreshes the
    // controls again.
    selectionnerLigne(*ligne);
    updatePreviewAfterListChanged();
}

// Hands over the single row from ligneSelectionnee(), even when several are selected. If the row
// to select next lies outside what is left, selectionnerLigne() clears the selection. The preview
// is refreshed whether or not a line was removed.
void KLArbreCreationContenuController::removeLineContenu()
{
    const int selection = ligneSelectionnee();
    if (const std::optional<int> ligne = Contenu::retirerLigne(m_arrayVisiblesLines, selection)) {
        m_modeleVisibles->setLignes(m_arrayVisiblesLines);
        selectionnerLigne(*ligne);
    }
    updatePreviewAfterListChanged();
}

// Receives a drop on the visible table. If it is refused, false goes back to the table's model and
// neither table nor preview is refreshed; otherwise the line that was placed becomes the selected
// one.
bool KLArbreCreationContenuController::deposer(Contenu::Glisse glisse, qint64 valeur, int ligne)
{
    const std::optional<int> posee = Contenu::deposer(m_arrayVisiblesLines, glisse, valeur, ligne);
    if (!posee)
        return false;
    m_modeleVisibles->setLignes(m_arrayVisiblesLines);
    selectionnerLigne(*posee);
    m_tvVisibles->setFocus();
    updatePreviewAfterListChanged();
    return true;
}

// --- Line attributes -------------------------------------------------------------------------

void KLArbreCreationContenuController::changerAttribut(Contenu::Attribut attribut, double valeur)
{
    // Lines are designated by type and not by row, so the same list can be given to the content
    // and to the box.
    const QList<int> types = selectedTypesChamp();
    if (types.isEmpty() || !m_currentContenu || !m_vignette)
        return;
    // Translated once into a name and a value, so that the saved content and the displayed box
    // cannot receive different ones.
    const Contenu::Changement ch = Contenu::changement(attribut, valeur);
    m_currentContenu->contenuIndividu()->changeAttribut(ch.nom, ch.valeur, types);
    m_vignette->changeAttribut(ch.nom, ch.valeur, types);
    updatePreviewAfterCaseChanged();
}

void KLArbreCreationContenuController::changeGras()
{
    // The checkbox state travels as a number: checked arrives as 1.0 and unchecked as 0.0. The
    // other two checkboxes do the same.
    changerAttribut(Contenu::Attribut::Gras, m_cbGras->isChecked());
}

void KLArbreCreationContenuController::changeItalique()
{
    changerAttribut(Contenu::Attribut::Italique, m_cbItalique->isChecked());
}

void KLArbreCreationContenuController::changeSouligne()
{
    changerAttribut(Contenu::Attribut::Souligne, m_cbSouligne->isChecked());
}

// Reached from both the stepper and the text field. The field is rewritten in the common number
// format, but only with a line selected; otherwise both the text and the content stay as they are.
void KLArbreCreationContenuController::changeContenuTaille(double taille)
{
    if (selectedTypesChamp().isEmpty())
        return;
    m_textTaille->setText(Contenu::texteNombre(taille));
    changerAttribut(Contenu::Attribut::Taille, taille);
}

// Takes the factor itself, not the stepper's position. As with the size, nothing changes without a
// selected line.
void KLArbreCreationContenuController::changeContenuLighten(double facteur)
{
    if (selectedTypesChamp().isEmpty())
        return;
    m_textLighten->setText(Contenu::texteNombre(facteur));
    changerAttribut(Contenu::Attribut::Eclaircissement, facteur);
}

void KLArbreCreationContenuController::changeLargeurSeparateur()
{
    changerAttribut(Contenu::Attribut::LargeurSeparateur, m_sliderSeparateur->doubleValue());
}

// --- Formats ---------------------------------------------------------------------------------

void KLArbreCreationContenuController::changerFormat(Contenu::Format format, QComboBox *pop)
{
    // A list showing no entry has index -1, which has no format code.
    if (!m_currentContenu || !m_vignette || pop->currentIndex() < 0)
        return;
    // The position in the list is not the stored value. This conversion goes from position to
    // code, and Contenu::indexFormat() goes the other way in updateInterface().
    const int code = Contenu::codeFormat(format, pop->currentIndex());
    // A generic lambda, because the content and the box are different classes that merely offer
    // methods of the same names.
    const auto appliquer = [format, code](auto &cible) {
        switch (format) {
        case Contenu::Format::Prenoms:
            cible.changeFormatPrenoms(code);
            break;
        case Contenu::Format::Lieux:
            cible.changeFormatLieux(code);
            break;
        case Contenu::Format::Dates:
            cible.changeFormatDates(code);
            break;
        case Contenu::Format::Intitules:
            cible.changeFormatIntitules(code);
            break;
        }
    };
    // A format applies to the whole content, so the selected lines play no part here.
    appliquer(*m_currentContenu);
    appliquer(*m_vignette);
    updatePreviewAfterCaseChanged();
}

void KLArbreCreationContenuController::changeFormatPrenoms()
{
    changerFormat(Contenu::Format::Prenoms, m_popFormatPrenoms);
}

void KLArbreCreationContenuController::changeFormatLieux()
{
    changerFormat(Contenu::Format::Lieux, m_popFormatLieux);
}

void KLArbreCreationContenuController::changeFormatDate()
{
    changerFormat(Contenu::Format::Dates, m_popFormatDates);
}

void KLArbreCreationContenuController::changeFormatIntitule()
{
    changerFormat(Contenu::Format::Intitules, m_popFormatIntitules);
}

// --- Saving ----------------------------------------------------------------------------------

QByteArray KLArbreCreationContenuController::previewPDF() const
{
    const KLPaletteArbreCasePreview::Vignette vignette
        = KLPaletteArbreVignetteController::vignettePourCase(*m_vignette);
    // The box's bounds inset by 4 points on every side (kept whole when
    // the box is too small for it).
    QRectF page(QPointF(0, 0), vignette.taille);
    // A box of 100 by 80 gives a page of 92 by 72 starting at (4, 4). At 8 points or less in
    // either direction, the inset would leave nothing, so the whole box is used.
    if (page.width() > 8 && page.height() > 8)
        page.adjust(4, 4, -4, -4);
    QByteArray data;
    QBuffer buffer(&data);
    // An empty box or a buffer that does not open gives empty data, which createNewContenu()
    // passes on as it is.
    if (page.isEmpty() || !buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one painter unit is one point, so the drawing keeps the box's
    // measurements with no scaling.
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("Kinloom"));
    // ExactMatch keeps the box's own size. Other policies may replace it with a nearby standard
    // paper size.
    writer.setPageSize(QPageSize(page.size(), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    painter.setRenderHint(QPainter::Antialiasing);
    // Brings the inset corner to the page's origin: with a page starting at (4, 4), the drawing
    // moves 4 points left and up, and its outer edge falls off the page.
    painter.translate(-page.topLeft());
    painter.drawPicture(QPointF(0, 0), vignette.picture);
    // Ending the painter is what completes the PDF, so it must come before the buffer is closed
    // and the data returned.
    painter.end();
    buffer.close();
    return data;
}

// Archives the edited content with its preview and kind, then rebuilds the list and reopens the
// model just written. A failed write shows an alert and leaves the content, the list and the
// sheet's result untouched.
void KLArbreCreationContenuController::createNewContenu()
{
    if (!m_currentContenu || !m_vignette)
        return;
    const QString suggere = m_popContenusDispos->currentText();
    const KLResult<QString> ecrit = m_currentContenu->archiveContenu(suggere, previewPDF(), m_typeContenu);
    if (!ecrit) {
        KLAlertService::open(KLAlertRequest::Style::Warning, loc("KLLOC_CREATION_CONTENU_ECHEC_ECRITURE"),
            ecrit.error().arguments.value(0));
        return;
    }
    const std::optional<QString> nom = Contenu::nomEcrit(ecrit);
    if (!nom)
        return;
    m_contenuChanged = true;

    // The list again, on the user's entry just written in the section of
    // its kind; a model written elsewhere is not listed: the content being
    // edited stays, its former entry selected.
    const QString avant = m_popContenusDispos->currentData(Qt::UserRole).toString();
    const int typeAvant = m_typeContenu;
    const std::shared_ptr<KLArbreCaseContenu> edite = m_currentContenu;
    const KLMenuDescription menu = remplirListeContenus();
    const bool ascendance = typeAvant == kTypeAscendance;
    // The search is limited to the section of the saved kind, so a model of the same name in the
    // other section is not picked. With the passage at 6 in a list of 11, an ascendance is sought
    // from 0 to 5 and a descendance from 6 to 10. The bounds use the value just renewed by
    // remplirListeContenus().
    const int debut = ascendance ? 0 : int(m_basculeContenu);
    const int fin = ascendance ? int(m_basculeContenu) : int(menu.size());
    const int entree = Contenu::indexEntreeUtilisateur(menu, *nom, debut, fin);
    if (entree >= 0) {
        selectionner(m_popContenusDispos, entree);
        openOneContenu();
        loadCurrentContenu();
        return;
    }
    // Positions may have moved, so the former entry is found again by its name within the same
    // section. If it has gone or had no name, the list shows no selection.
    int ancienne = -1;
    for (int i = debut; i < fin && ancienne < 0; ++i)
        if (m_popContenusDispos->itemData(i, Qt::UserRole).toString() == avant && !avant.isEmpty())
            ancienne = i;
    selectionner(m_popContenusDispos, ancienne);
    m_currentContenu = edite;
    m_typeContenu = typeAvant;
}

// Closing a visible dialog emits finished, which runs terminer(). It is called directly only when
// there is no visible dialog to close, so one call here does not end the session twice.
void KLArbreCreationContenuController::validate()
{
    if (m_window && m_window->isVisible())
        m_window->done(m_contenuChanged ? 1 : 0);
    else
        terminer();
}

void KLArbreCreationContenuController::terminer()
{
    // The sample tree gets its kind back, and the sample box lets it go.
    if (m_arbre && m_typeArbreAvant && !m_arbrePropre)
        m_arbre->infos().setTypeArbre(*m_typeArbreAvant);
    m_typeArbreAvant.reset();
    // The preview must drop the box before it is invalidated and released here.
    if (m_previewContenu)
        m_previewContenu->setSelectedCase(nullptr);
    if (m_vignette)
        m_vignette->invalidate();
    m_vignette.reset();
    // With the box gone, this also stops redessiner() from drawing.
    m_charge = false;
    // A supplied tree is forgotten once the sheet ends. What remains is the private tree, or null
    // if there was none.
    m_arbre = m_arbrePropre.get();
    // The completion is taken out of the member before it is called. A second run of terminer()
    // then reports nothing, and a completion that opens the sheet again can store a new one
    // without it being erased.
    if (std::function<void(int)> fin = std::exchange(m_completion, {}))
        fin(m_contenuChanged ? 1 : 0);
}
