/*
 * Builds the designer window in code, holds the sample tree shown in its canvas and writes edits
 * into a theme object that can be saved to disk. buildWindow creates the widgets and calls virtual
 * hooks, so a concrete designer runs it once constructed; setArbre then puts each new tree into
 * the canvas. A control's action first works out the targeted sides and boxes, changes the boxes
 * and the theme models, and ends in updateAfterParamsChanged, which lays the tree out again.
 * m_infosArbre, m_currentTheme and m_currentZoom outlive each tree, so a rebuilt one starts from
 * them. The template subclass narrows the targeting to the generations of the selected boxes and
 * prepares new themes with one settings object per generation.
 */
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/KLArbreCreationSauvegarde.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Rules = KLArbreCreationThemesRules;

namespace
{

// Milliseconds, shared by every template designer; read when secondAjustement starts its timer, so
// a change does not affect a timer already running.
int s_delaiSecondAjustement = 500;

// The tree laid out again after a change of all its boxes.
void relayout(KLArbre &arbre)
{
    // The layout call takes a QVariantList, so each pointer is wrapped as a KLArbreCaseView *; the
    // type in the variant has to be the one the receiver reads back.
    QVariantList cases;
    for (KLArbreCaseView *c : arbre.arrayCases())
        cases.append(QVariant::fromValue<KLArbreCaseView *>(c));
    arbre.construireArbreApresChangement(cases);
}

} // namespace

QString KLArbreCreationBaseController::loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

void KLArbreCreationBaseController::remplirPopUp(QComboBox *popup, const KLMenuDescription &menu)
{
    // Changing the model moves the current index; the blocker keeps a refill from looking like a
    // choice to listeners of currentIndexChanged.
    const QSignalBlocker bloque(popup);
    auto *model = new QStandardItemModel(popup);
    for (const KLMenuItemDescription &item : menu) {
        if (item.kind == KLMenuItemDescription::Kind::Separator) {
            auto *separateur = new QStandardItem;
            // QComboBox's own delegate draws a line for an item with this accessible description,
            // and separateurThemes counts separators by the same text, so both depend on this
            // exact word.
            separateur->setData(QStringLiteral("separator"), Qt::AccessibleDescriptionRole);
            separateur->setFlags(Qt::NoItemFlags);
            model->appendRow(separateur);
            continue;
        }
        auto *ligne = new QStandardItem(item.title);
        // Qt::UserRole is the default role of currentData and itemData, so callers get the
        // represented object back without naming a role.
        ligne->setData(item.representedObject, Qt::UserRole);
        // Without flags the row stays visible but cannot be chosen; greyed titles serve as
        // headings this way even when the item itself is enabled.
        if (!item.enabled || item.greyTitle)
            ligne->setFlags(Qt::NoItemFlags);
        model->appendRow(ligne);
    }
    // The pop-up deletes the model it owned.
    popup->setModel(model);
}

void KLArbreCreationBaseController::alerteTheme(const KLError &erreur, const QString &nom)
{
    KLAlertRequest alerte;
    alerte.style = KLAlertRequest::Style::Warning;
    alerte.messageText = loc("KLLOC_CREATION_THEMES_THEME_INTROUVABLE").arg(nom);
    if (!erreur.messageKey.isEmpty()) {
        // Each arg call fills the lowest-numbered marker left, so the order of erreur.arguments
        // must follow %1, %2 and so on in the localized text.
        QString texte = KLStringCat::localizedStringForKey(erreur.messageKey);
        for (const QString &argument : erreur.arguments)
            texte = texte.arg(argument);
        alerte.informativeText = texte;
    }
    KLAlertService::open(alerte);
}

// Only keeps the two strings. The window is not built here because buildWindow calls pure virtual
// hooks, which cannot reach a derived class while its base is still being constructed.
KLArbreCreationBaseController::KLArbreCreationBaseController(
    const QString &nomFenetre, const QString &cleTitre)
    : m_nomFenetre(nomFenetre)
    , m_cleTitre(cleTitre)
{
}

KLArbreCreationBaseController::~KLArbreCreationBaseController()
{
    // The canvas lets go of the tree first, since m_arbre is destroyed after this body and the
    // view could otherwise draw through a dangling pointer. Then every widget below the window, at
    // any depth, is disconnected from this object: a signal sent during teardown would run a
    // lambda on a designer whose derived part is already gone.
    if (m_vueArbre)
        m_vueArbre->setArbre(nullptr);
    if (KLWindow *win = window())
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
    if (m_arbre)
        m_arbre->invalidate();
}

// Runs once per designer. The order matters: the window is registered first, general controls come
// next, then the men's and women's pages, and windowDidLoad and awakeFromNib come last because
// they may touch any control created before them.
void KLArbreCreationBaseController::buildWindow()
{
    auto *win = new KLWindow;
    win->setObjectName(m_nomFenetre);
    win->setWindowTitle(KLStringCat::localizedStringForKey(m_cleTitre));
    // Registered before the content exists, so that window() already answers in the hooks called
    // below; windowDidLoad uses it without a null check.
    setWindow(win);

    auto *content = new QWidget(win);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(8, 8, 8, 8);

    auto *reglages = new QWidget(content);
    auto *colonne = new QVBoxLayout(reglages);
    colonne->setContentsMargins(0, 0, 0, 0);
    auto *form = new QFormLayout;
    colonne->addLayout(form);
    m_popThemes = new QComboBox(reglages);
    m_popThemes->setObjectName(QStringLiteral("popThemes"));
    form->addRow(loc("KLLOC_CREATION_THEMES_THEME"), m_popThemes);
    m_popTypeArbre = new QComboBox(reglages);
    m_popTypeArbre->setObjectName(QStringLiteral("popTypeArbre"));
    m_popTypeArbre->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(loc("KLLOC_CREATION_THEMES_TYPE"), m_popTypeArbre);
    addControlesGeneraux(form);
    m_sliderZoom = new QSlider(Qt::Horizontal, reglages);
    m_sliderZoom->setObjectName(QStringLiteral("sliderZoom"));
    // A provisional range in percent, 10 to 400, kept until updateZoomRange replaces it with the
    // tree's own limits.
    m_sliderZoom->setRange(10, 400);
    m_sliderZoom->setValue(100);
    form->addRow(loc("KLLOC_CREATION_THEMES_ZOOM"), m_sliderZoom);

    m_btnChangeParamsHommeEtFemme = new QCheckBox(loc("KLLOC_CREATION_THEMES_HOMMES_ET_FEMMES"), reglages);
    m_btnChangeParamsHommeEtFemme->setObjectName(QStringLiteral("btnChangeParamsHommeEtFemme"));
    colonne->addWidget(m_btnChangeParamsHommeEtFemme);

    // Called once per side. The tab view reaches its member only when the lambda returns, so while
    // addControlesCases runs, estDansOngletHommes cannot yet recognise the men's page.
    const auto ongletCases = [this, reglages](bool hommes) {
        auto *tabs = new QTabWidget(reglages);
        tabs->setObjectName(
            hommes ? QStringLiteral("tabViewCasesHomme") : QStringLiteral("tabViewCasesFemme"));
        auto *page = new QWidget(tabs);
        auto *pageForm = new QFormLayout(page);
        addControlesCases(pageForm, hommes);
        tabs->addTab(page,
            loc(hommes ? "KLLOC_CREATION_THEMES_ONGLET_HOMMES" : "KLLOC_CREATION_THEMES_ONGLET_FEMMES"));
        return tabs;
    };
    m_tabViewCasesHomme = ongletCases(true);
    m_tabViewCasesFemme = ongletCases(false);
    colonne->addWidget(m_tabViewCasesHomme);
    colonne->addWidget(m_tabViewCasesFemme);
    colonne->addStretch(1);

    m_btnLoadArbre = new QPushButton(loc("KLLOC_CREATION_THEMES_RECHARGER"), reglages);
    m_btnLoadArbre->setObjectName(QStringLiteral("btnLoadArbre"));
    colonne->addWidget(m_btnLoadArbre);
    connect(m_btnLoadArbre, &QPushButton::clicked, this, [this] { loadArbre(); });
    m_btnThemeParDefaut = new QPushButton(loc("KLLOC_CREATION_THEMES_PAR_DEFAUT"), reglages);
    m_btnThemeParDefaut->setObjectName(QStringLiteral("btnThemeParDefaut"));
    colonne->addWidget(m_btnThemeParDefaut);
    // The button passes itself as sender, which makes themeParDefault also rebuild the tree; a
    // null sender would stop after setting the controls.
    connect(
        m_btnThemeParDefaut, &QPushButton::clicked, this, [this] { themeParDefault(m_btnThemeParDefaut); });
    m_btnCreerTheme = new QPushButton(loc("KLLOC_CREATION_THEMES_CREER_THEME"), reglages);
    m_btnCreerTheme->setObjectName(QStringLiteral("btnCreerTheme"));
    m_btnCreerTheme->setEnabled(false);
    connect(m_btnCreerTheme, &QPushButton::clicked, this, [this] { createNewTheme(); });
    colonne->addWidget(m_btnCreerTheme);

    auto *defilement = new QScrollArea(content);
    defilement->setWidget(reglages);
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    // Measured once all settings are in the column. The horizontal bar is off, so a narrower area
    // would cut controls with no way to reach them. A hint of 380 gives 404 and is raised to 420;
    // a hint of 450 gives 474.
    defilement->setMinimumWidth(std::max(reglages->sizeHint().width() + 24, 420));
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(defilement);

    m_vueArbre = new KLArbreScrollView(content);
    m_vueArbre->setObjectName(QStringLiteral("vueArbre"));
    m_vueArbre->setGlideDurationScale(0);
    row->addWidget(m_vueArbre, 1);
    win->setCentralWidget(content);
    win->resize(1100, 760);

    // Connected after the slider got its first range and value, so that building the window
    // triggers no zoom change. The activated signal below comes from user choices only, so filling
    // or selecting the theme pop-up in code does not load a theme.
    connect(m_sliderZoom, &QSlider::valueChanged, this, [this] { changeZoomBySlider(); });
    connect(m_popThemes, &QComboBox::activated, this, [this] { selectTheme(); });
    windowDidLoad();
    awakeFromNib();
}

// An override that does not call this one must still set both font pop-ups and both photo border
// sliders: windowDidLoad uses the sliders without checking for null.
void KLArbreCreationBaseController::addControlesCases(QFormLayout *form, bool hommes)
{
    QWidget *page = form->parentWidget();
    auto *polices = new QComboBox(page);
    polices->setObjectName(hommes ? QStringLiteral("popPolicesHomme") : QStringLiteral("popPolicesFemmes"));
    form->addRow(loc("KLLOC_CREATION_THEMES_POLICE"), polices);
    (hommes ? m_popPolicesHomme : m_popPolicesFemmes) = polices;
    addControlesTexte(form, hommes);
    // Has to come before the slider is copied out of the side's photo controls just below; the
    // copied pointer would otherwise still be null.
    addControlesPhoto(form, hommes);
    (hommes ? m_sliderPhotoBordureHomme : m_sliderPhotoBordureFemme)
        = controlesPhoto(hommes).sliderPhotoBordure;
}

void KLArbreCreationBaseController::windowDidLoad()
{
    KLAppWindows::loadAvalaibleFontsInPopUpButton(m_popPolicesHomme);
    KLAppWindows::loadAvalaibleFontsInPopUpButton(m_popPolicesFemmes);
    m_cadresPhotoDisponibles = KLArbreCaseContenu::modelesCadresPhotoDisponibles();
    // Sorted before filling, so that index i in either side's frame pop-up is also index i in
    // m_cadresPhotoDisponibles. The comparison is by character code, which puts capitals ahead of
    // small letters.
    std::sort(m_cadresPhotoDisponibles.begin(), m_cadresPhotoDisponibles.end());
    // A designer may lack the frame-model pop-ups, hence the null test; the border sliders further
    // down have none.
    for (QComboBox *pop : { m_photoHomme.popModeleCadrePhoto, m_photoFemme.popModeleCadrePhoto })
        if (pop) {
            const QSignalBlocker bloque(pop);
            pop->clear();
            pop->addItems(m_cadresPhotoDisponibles);
        }
    m_sliderPhotoBordureHomme->setDoubleRange(0.5, 3.5);
    m_sliderPhotoBordureFemme->setDoubleRange(0.5, 3.5);
    window()->setMouseTracking(true);
    m_infosArbre.setUsesScaleUnitSquareToSize(true);
    loadListeContenus();
}

void KLArbreCreationBaseController::initChampGeneration(
    QLineEdit *champ, KLArbreStepper *stepper, const QString &defaut)
{
    // The stepper is set from the text the field ends up with, not from the default. It needs this
    // explicit step because setText does not emit textEdited, the signal that normally drives it.
    champ->setText(Rules::champGeneration(champ->text(), defaut));
    if (stepper)
        stepper->setValue(Rules::valeurEntiere(champ->text()));
}

// champ and stepper are output parameters, usually members of the caller: they are assigned here
// before being linked. The row widget owns both objects, and the stepper runs from 0 to maximum
// inclusive.
void KLArbreCreationBaseController::addChampGeneration(QFormLayout *form, const char *cle, const QString &nom,
    const QString &nomStepper, QLineEdit *&champ, KLArbreStepper *&stepper, int maximum)
{
    auto *rangee = new QWidget(form->parentWidget());
    auto *h = new QHBoxLayout(rangee);
    h->setContentsMargins(0, 0, 0, 0);
    champ = new QLineEdit(rangee);
    champ->setObjectName(nom);
    champ->setMaximumWidth(60);
    stepper = new KLArbreStepper(rangee);
    stepper->setObjectName(nomStepper);
    stepper->setRange(0, maximum);
    h->addWidget(champ);
    h->addWidget(stepper);
    h->addStretch(1);
    form->addRow(loc(cle), rangee);
    lierChampEtStepper(champ, stepper);
}

void KLArbreCreationBaseController::lierChampEtStepper(QLineEdit *champ, KLArbreStepper *stepper)
{
    // The two links cannot chase each other: textEdited is sent for typing only, not for the
    // setText done below. Each connection has its receiver as context, so it ends when that widget
    // is destroyed.
    connect(champ, &QLineEdit::textEdited, stepper,
        [stepper](const QString &texte) { stepper->setValue(Rules::valeurEntiere(texte)); });
    connect(stepper, &KLArbreStepper::valueChanged, champ, [champ](int valeur) {
        // The text is rewritten only when its number differs, so typing that the stepper merely
        // echoes back keeps its exact form and cursor position.
        if (Rules::valeurEntiere(champ->text()) != valeur)
            champ->setText(QString::number(valeur));
    });
}

void KLArbreCreationBaseController::loadArbre()
{
    loadArbreAvecTheme(true);
}

void KLArbreCreationBaseController::setArbre(std::unique_ptr<KLArbre> arbre)
{
    // The earlier tree lets go of the canvas, which the new one took when
    // it was made.
    if (m_arbre)
        m_arbre->invalidate();
    m_arbre = std::move(arbre);
    // Given to the canvas again after the assignment has destroyed the earlier tree, so nothing
    // the old one cleared on its way out can leave the canvas without the new tree.
    if (m_arbre)
        m_vueArbre->setArbre(m_arbre.get());
}

QList<KLArbreCaseIndividuView *> KLArbreCreationBaseController::casesIndividus() const
{
    // The pointers are borrowed from the tree and follow the order of arrCasesIndi; they are dead
    // once setArbre replaces that tree, so callers should not keep them across a rebuild.
    QList<KLArbreCaseIndividuView *> cases;
    if (m_arbre)
        for (const auto &c : m_arbre->arrCasesIndi())
            cases.append(c.get());
    return cases;
}

// --- Zoom ---------------------------------------------------------------------------------

void KLArbreCreationBaseController::changeZoomValue(double facteur)
{
    // Recorded before the tree scales: if zoomChanged is called meanwhile, the value the tree
    // really took replaces this one, and the slider refresh at the end shows it.
    m_currentZoom = facteur;
    if (m_arbre)
        m_arbre->centrageZoom()->scale_ChangeZoom(facteur);
    updateZoomControls();
}

void KLArbreCreationBaseController::changeZoomBySlider()
{
    // A slider already in line with the current zoom does nothing. The comparison is fuzzy because
    // the factor comes from a whole slider value while m_currentZoom may have passed through a
    // float.
    const double facteur = Rules::facteurZoom(m_sliderZoom->value());
    if (!qFuzzyCompare(facteur, m_currentZoom))
        changeZoomValue(facteur);
}

void KLArbreCreationBaseController::zoom100PerCent()
{
    // Neither m_currentZoom nor the slider is touched here; both follow only when zoomChanged is
    // called.
    if (m_arbre)
        m_arbre->centrageZoom()->scale_ZoomToActualSize();
}

void KLArbreCreationBaseController::zoomFit()
{
    if (m_arbre)
        m_arbre->centrageZoom()->scale_ZoomToFit();
    // The fitted factor is not returned to this method: the slider shows m_currentZoom, which is
    // right only if zoomChanged has recorded the new zoom by then.
    updateZoomControls();
}

void KLArbreCreationBaseController::updateZoomControls()
{
    // Without the blocker the rounded slider value would come back through changeZoomBySlider and
    // alter the tree: a fitted zoom of 0.666 shows as 67, which would then be applied as 0.67.
    const QSignalBlocker bloque(m_sliderZoom);
    m_sliderZoom->setValue(qRound(Rules::valeurCurseurZoom(m_currentZoom)));
}

void KLArbreCreationBaseController::zoomChanged(float zoom)
{
    // Stores the value without scaling the tree, since the notice reports a zoom already in force;
    // calling changeZoomValue here would send it straight back.
    m_currentZoom = zoom;
    updateZoomControls();
}

void KLArbreCreationBaseController::zoomMiniChanged(float zoom)
{
    // Raising the minimum can push the slider's value up with it; unblocked, that would be taken
    // for a zoom asked by the user.
    const QSignalBlocker bloque(m_sliderZoom);
    m_sliderZoom->setMinimum(qRound(Rules::valeurCurseurZoom(zoom)));
}

void KLArbreCreationBaseController::updateZoomRange()
{
    if (!m_arbre)
        return;
    const KLArbreCentrageZoom *zoom = m_arbre->centrageZoom();
    // The range goes in before the value, because QSlider clamps a value to the range it has at
    // that moment: with a maximum still at 400, a zoom of 5 would show as 400 instead of 500.
    const QSignalBlocker bloque(m_sliderZoom);
    m_sliderZoom->setRange(
        qRound(Rules::valeurCurseurZoom(zoom->zoomMin())), qRound(Rules::valeurCurseurZoom(zoom->zoomMax())));
    m_sliderZoom->setValue(qRound(Rules::valeurCurseurZoom(m_currentZoom)));
}

// --- Targeting ------------------------------------------------------------------------------

bool KLArbreCreationBaseController::estDansOngletHommes(QObject *control) const
{
    // The walk starts at the control itself and climbs its parents. A null control gives false, so
    // an action sent by no control counts as outside the men's tab.
    for (QObject *o = control; o; o = o->parent())
        if (o == m_tabViewCasesHomme)
            return true;
    return false;
}

void KLArbreCreationBaseController::checkChangeHommesEtFemmes(QObject *control)
{
    // The result stays in m_cible until the next action, and changeHommes and changeFemmes read
    // it; an action that skips this step would work on the sides of the previous one.
    m_cible = Rules::cibler(m_btnChangeParamsHommeEtFemme->isChecked(), estDansOngletHommes(control));
}

void KLArbreCreationBaseController::updateAfterParamsChanged()
{
    if (!m_arbre)
        return;
    // Boxes of a fixed width are measured to it by the layout itself: a
    // sizing to their texts first would only be thrown away.
    if (!m_arbre->infos().hasLargeurCasesFixe())
        m_arbre->autoSize();
    // Comes after the sizing, because positions are computed from the box sizes.
    relayout(*m_arbre);
}

int KLArbreCreationBaseController::separateurThemes(int rang) const
{
    // The && order matters: vus grows on separators only. With separators at rows 3 and 7, rang 2
    // returns 7 and rang 3 returns -1; a rang of 0 also gives -1, as vus is at least 1 when
    // compared.
    int vus = 0;
    for (int i = 0; i < m_popThemes->count(); ++i)
        if (m_popThemes->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")
            && ++vus == rang)
            return i;
    return -1;
}

void KLArbreCreationBaseController::avisNommage()
{
    KLAlertRequest avis;
    avis.style = KLAlertRequest::Style::Informational;
    avis.messageText = loc("KLLOC_CREATION_THEMES_AVIS_NOMMAGE");
    avis.informativeText = loc("KLLOC_CREATION_THEMES_AVIS_NOMMAGE_EXEMPLE");
    KLAlertService::open(avis);
}

void KLArbreCreationBaseController::themeParDefault(QObject *sender)
{
    // The template designers keep the kind of tree they are working on; any other designer falls
    // back to the full ascendance kind.
    const int type = dynamic_cast<KLArbreCreationGabaritController *>(this) ? m_infosArbre.typeArbre()
                                                                            : KLArbre::kTypeAscendanceComplet;
    m_infosArbre.loadTheme(std::make_shared<KLArbreTheme>(type));
    // Read back from the options rather than kept from the line above, so the designer edits the
    // object the options hand out.
    m_currentTheme = m_infosArbre.defaultTheme();
    updateControls();
    if (!sender)
        return;
    // false matters here: reading the theme again from the pop-up would replace the default theme
    // just installed. The pop-up is cleared only after the build, and nouveauThemeChoisi treats
    // that -1 like the first entry.
    loadArbreAvecTheme(false);
    const QSignalBlocker bloque(m_popThemes);
    m_popThemes->setCurrentIndex(-1);
}

void KLArbreCreationBaseController::createNewTheme()
{
    if (!m_currentTheme)
        return;
    // Only a notice: the save goes on afterwards. The kind used for the folder path comes from the
    // displayed tree when there is one, since the options may already hold another kind.
    if (themeIntegreChoisi()) {
        const int type = m_arbre ? m_arbre->infos().typeArbre() : m_infosArbre.typeArbre();
        KLAlertRequest avis;
        avis.style = KLAlertRequest::Style::Informational;
        avis.messageText = loc("KLLOC_CREATION_THEMES_AVIS_INTEGRES");
        avis.informativeText = loc("KLLOC_CREATION_THEMES_AVIS_INTEGRES_INFO")
                                   .arg(KLVTL_URL::urlDirUserArbresThemes(type).toLocalFile()
                                       + QStringLiteral("/monTheme.plist"));
        KLAlertService::open(avis);
    }
    // Runs before the write, so that what the window adds is part of the archived theme.
    preparerSauvegarde();
    // Three outcomes follow. An error shows an alert, an empty path ends quietly as a cancelled
    // save, and any other path is the written file. The suggested name is empty when the pop-up
    // has no selection, as after themeParDefault.
    const KLResult<QString> ecrit = m_currentTheme->archiveTheme(m_popThemes->currentText(), true);
    if (!ecrit) {
        alerteEcritureTheme(ecrit.error());
        apresEchecSauvegarde();
        return;
    }
    if (ecrit.value().isEmpty()) {
        apresEchecSauvegarde();
        return;
    }
    loadListeThemes();
    {
        const QSignalBlocker bloque(m_popThemes);
        // The list must be rebuilt first, or the new name would not be found. Only the last suffix
        // is dropped, so "mon.theme.plist" is looked up as "mon.theme"; when no entry matches, the
        // selection is left alone.
        const int i = m_popThemes->findText(QFileInfo(ecrit.value()).completeBaseName());
        if (i >= 0)
            m_popThemes->setCurrentIndex(i);
    }
    // Relies on the selection made above, as the saved theme is loaded from the pop-up's entry
    // before the tree is built again.
    chargerApresSauvegarde();
    loadArbre();
}

void KLArbreCreationBaseController::alerteEcritureTheme(const KLError &erreur)
{
    KLAlertRequest alerte;
    alerte.style = KLAlertRequest::Style::Warning;
    alerte.messageText = loc("KLLOC_CREATION_THEMES_ECHEC_ECRITURE");
    // value(0) gives an empty string when the error carries no argument, so the alert then opens
    // with its title alone.
    alerte.informativeText = erreur.arguments.value(0);
    KLAlertService::open(alerte);
}

void KLArbreCreationBaseController::validateWindow()
{
    close();
}

// --- Template designers -------------------------------------------------------------------

void KLArbreCreationGabaritController::setDelaiSecondAjustement(int ms)
{
    s_delaiSecondAjustement = ms;
}

void KLArbreCreationGabaritController::addControlesPapier(QFormLayout *form)
{
    QWidget *parent = form->parentWidget();
    m_popTaillePapier = new QComboBox(parent);
    m_popTaillePapier->setObjectName(QStringLiteral("popTaillePapier"));
    for (const char *taille : { "A4", "A3", "A2", "A1", "A0" })
        m_popTaillePapier->addItem(QString::fromLatin1(taille));
    form->addRow(loc("KLLOC_CREATION_THEMES_TAILLE_PAPIER"), m_popTaillePapier);
    m_popImagesFond = new QComboBox(parent);
    m_popImagesFond->setObjectName(QStringLiteral("popImagesFond"));
    form->addRow(loc("KLLOC_CREATION_THEMES_IMAGE_FOND"), m_popImagesFond);
    connect(m_popImagesFond, &QComboBox::activated, this, [this] { changeImageFond(); });

    auto *sexes = new QWidget(parent);
    sexes->setObjectName(QStringLiteral("radioSexePC"));
    auto *ligne = new QHBoxLayout(sexes);
    ligne->setContentsMargins(0, 0, 0, 0);
    m_radioSexePC = new QButtonGroup(sexes);
    const char *cles[] = { "KLLOC_CREATION_THEMES_SEXE_HOMME", "KLLOC_CREATION_THEMES_SEXE_FEMME" };
    for (int colonne = 0; colonne < 2; ++colonne) {
        auto *bouton = new QRadioButton(loc(cles[colonne]), sexes);
        // The column serves as button id: 0 for a man, 1 for a woman. changeSexePC passes
        // checkedId to sexeRacine, so the order of the keys above fixes the meaning of each id.
        m_radioSexePC->addButton(bouton, colonne);
        ligne->addWidget(bouton);
    }
    m_radioSexePC->button(0)->setChecked(true);
    form->addRow(loc("KLLOC_CREATION_THEMES_SEXE_RACINE"), sexes);
    connect(m_radioSexePC, &QButtonGroup::idClicked, this, [this] { changeSexePC(); });
}

void KLArbreCreationGabaritController::loadListeImagesFond()
{
    remplirPopUp(m_popImagesFond, KLArbreTheme::menuImagesFondArbreDisponibles(m_infosArbre.typeArbre()));
}

void KLArbreCreationGabaritController::changeImageFond()
{
    if (!m_currentTheme)
        return;
    // The pop-up's visible text, not its represented object, is what the theme stores. It is set
    // before the tree loads its image, so that the reload can find the new choice.
    m_currentTheme->setStrImageFondArbre(m_popImagesFond->currentText());
    if (m_arbre)
        m_arbre->loadImage();
}

std::set<qint64> KLArbreCreationGabaritController::generationsWithSelectedSexe(qint64 sexe) const
{
    // With no tree or no selection the list stays empty, and the rules decide on that empty list.
    QList<Rules::CaseCible> selection;
    if (m_arbre && m_arbre->selection())
        for (const KLArbreCaseIndividuView *c : m_arbre->selection()->selectedCasesIndi())
            selection.append({ c->generation(), c->sexe() });
    return Rules::generationsAvecSexe(selection, sexe);
}

void KLArbreCreationGabaritController::checkChangeHommesEtFemmes(QObject *control)
{
    KLArbreCreationBaseController::checkChangeHommesEtFemmes(control);
    // Rebuilt at every action, since the previous pointers may belong to a tree replaced since
    // then.
    m_arrayCasesToChange.clear();
    QList<Rules::CaseCible> selection;
    if (m_arbre && m_arbre->selection())
        for (const KLArbreCaseIndividuView *c : m_arbre->selection()->selectedCasesIndi())
            selection.append({ c->generation(), c->sexe() });
    // The selection only supplies generations; the boxes to change are then searched in the whole
    // tree. With a man of generation 2 selected and the men targeted, the other men of generation
    // 2 are changed too, selected or not.
    m_indexesGenerationsToChange = Rules::generationsCiblees(m_cible, selection);
    const QList<KLArbreCaseIndividuView *> cases = casesIndividus();
    QList<Rules::CaseCible> toutes;
    for (const KLArbreCaseIndividuView *c : cases)
        toutes.append({ c->generation(), c->sexe() });
    // The rules return positions in toutes, which was filled in the same order as cases, one entry
    // per box; skipping a box in that loop would shift every later index onto the wrong box.
    for (qsizetype i : Rules::casesCiblees(m_cible, m_indexesGenerationsToChange, toutes))
        m_arrayCasesToChange.append(cases[i]);
}

QList<std::shared_ptr<KLArbreCaseApparence>> KLArbreCreationGabaritController::apparencesEditees(
    bool hommes) const
{
    QList<std::shared_ptr<KLArbreCaseApparence>> apparences;
    if (!m_currentTheme)
        return apparences;
    const qint64 sexe = hommes ? Rules::kSexeHomme : Rules::kSexeFemme;
    for (qint64 g : m_indexesGenerationsToChange)
        apparences.append(m_currentTheme->apparenceForGeneration(g, sexe));
    return apparences;
}

void KLArbreCreationGabaritController::swapGradientColors(QObject *sender)
{
    checkChangeHommesEtFemmes(sender);
    // The boxes share their generation's look: each look is exchanged once.
    QSet<KLArbreCaseApparence *> faites;
    // Swapping twice restores the first colours: two boxes sharing one look would cancel each
    // other out without the set. It also covers a theme model that is the same object as a box's
    // look.
    const auto echanger = [&faites](const std::shared_ptr<KLArbreCaseApparence> &apparence) {
        if (apparence && !faites.contains(apparence.get())) {
            faites.insert(apparence.get());
            apparence->swapGradientColors();
        }
    };
    for (KLArbreCaseIndividuView *box : m_arrayCasesToChange) {
        // Done for every box, even when its shared look has already been exchanged, because the
        // cache belongs to the box and not to the look.
        box->removeCache();
        echanger(box->apparence());
    }
    for (bool hommes : { true, false })
        if (hommes ? changeHommes() : changeFemmes())
            for (const auto &apparence : apparencesEditees(hommes))
                echanger(apparence);
    updateAfterParamsChanged();
}

void KLArbreCreationGabaritController::test()
{
    if (!m_arbre || !m_currentTheme)
        return;
    if (m_arbre->selection())
        m_arbre->selection()->selectAllCases();
    // Acts on the theme in memory and is followed by a redraw request only, with no new layout.
    KLArbreCreationSauvegarde::retirerMarge(*m_currentTheme);
    if (m_vueArbre)
        m_vueArbre->setNeedsDisplay();
}

void KLArbreCreationGabaritController::updateControls()
{
    updateControlesTheme();
    const std::set<qint64> generations = generationsWithSelectedSexe(Rules::kSexeInconnu);
    // With no selection, or one spread over several generations, there is no single set of values
    // to show, so the per-sex controls keep what updateControlesTheme left in them.
    if (generations.size() != 1 || !m_currentTheme)
        return;
    const qint64 g = *generations.begin();
    for (bool hommes : { true, false }) {
        const qint64 sexe = hommes ? Rules::kSexeHomme : Rules::kSexeFemme;
        const auto apparence = m_currentTheme->apparenceForGeneration(g, sexe);
        // Ends the whole method, not just this side: if the men's look or content is missing, the
        // women's controls are not refreshed either.
        if (!apparence)
            return;
        montrerApparenceGeneration(hommes, *apparence);
        const auto contenu = m_currentTheme->contenuForGeneration(g, sexe);
        if (!contenu)
            return;
        montrerNomContenu(hommes, KLArbreCreationTexte::titreContenu(contenu->nomCaseContenu()));
        montrerContenu(hommes, *contenu);
    }
}

KLArbreCaseIndividuView *KLArbreCreationGabaritController::caseRacine() const
{
    return m_arbre ? m_arbre->caseIndividuById(1) : nullptr;
}

void KLArbreCreationGabaritController::changeSexePC()
{
    KLArbreCaseIndividuView *racine = caseRacine();
    if (!racine || !m_currentTheme)
        return;
    const qint64 sexe = Rules::sexeRacine(m_radioSexePC->checkedId());
    racine->setSexe(sexe);
    // Without settings for generation 0 the root still changes sex, and is adjusted and laid out
    // with its present look.
    if (const auto params = m_currentTheme->generationParamsForNumGeneration(0)) {
        const bool homme = sexe == Rules::kSexeHomme;
        // The root receives a copy, so a later change to its own look does not reach the theme's
        // model.
        if (const auto &apparence = homme ? params->apparenceHomme() : params->apparenceFemme())
            racine->setApparence(apparence->copyWithZone());
        if (const auto &contenu = homme ? params->contenuHomme() : params->contenuFemme())
            racine->changeCaseContenu(*contenu);
    }
    ajusterCaseRacine(*racine);
    updateAfterParamsChanged();
}

void KLArbreCreationGabaritController::updateAfterParamsChanged()
{
    if (!m_arbre)
        return;
    // Unlike the base version, no autoSize comes first: template boxes keep the sizes they have
    // and only the layout is redone.
    relayout(*m_arbre);
}

bool KLArbreCreationGabaritController::nouveauThemeChoisi() const
{
    // True for the first entry and also for no selection (-1), the state themeParDefault leaves
    // behind.
    return m_popThemes->currentIndex() <= 0;
}

void KLArbreCreationGabaritController::chargerTheme(std::shared_ptr<KLArbreTheme> theme, bool rafraichir)
{
    if (!theme)
        theme = std::make_shared<KLArbreTheme>(m_infosArbre.typeArbre());
    m_infosArbre.loadTheme(theme);
    // Set after loadTheme, so that loading a theme cannot undo it.
    m_infosArbre.setImprimerLignesVides(true);
    m_currentTheme = m_infosArbre.defaultTheme();
    if (rafraichir)
        updateControls();
}

void KLArbreCreationGabaritController::preparerNouveauTheme(int generations)
{
    // Whatever the field holds, a new template has at least one generation
    // and no more than a theme keeps.
    generations = Rules::generationsGabarit(generations, static_cast<int>(KLArbreTheme::kMaxGenerations));
    // Read, changed and written back as a whole, so the other bounds of the extent keep their
    // values. This happens even if there is turns out to be no theme below.
    KLArbreEtendue etendue = m_infosArbre.etendue();
    etendue.ascendance = generations;
    m_infosArbre.setEtendue(etendue);
    const std::shared_ptr<KLArbreTheme> theme = m_infosArbre.defaultTheme();
    if (!theme)
        return;
    QList<std::shared_ptr<KLArbreGenerationParams>> liste;
    // Numbers start at 0 for the root: 4 generations give settings 0 to 3, each a separate object,
    // so editing one leaves the others alone. They replace the theme's former list entirely.
    for (int g = 0; g < generations; ++g) {
        auto params = KLArbreGenerationParams::initWithTheme(*theme);
        params->setNumGeneration(g);
        liste.append(params);
    }
    theme->setArrayGraphiqueGenerationParams(liste);
}

// arbre must not be null, as it is used without a check once installed. The zoom reset concerns
// the outgoing tree and so has to come before setArbre.
void KLArbreCreationGabaritController::construireGabarit(std::unique_ptr<KLArbre> arbre)
{
    if (m_arbre)
        m_arbre->centrageZoom()->scale_Reset();
    m_infosArbre.setCadreVectoriel(nullptr);
    setArbre(std::move(arbre));
    // These flags go on the new tree's own options, and before the load, so that the boxes are
    // created with them in force.
    KLArbreInfo &infos = m_arbre->infos();
    infos.setShowMarque(true);
    infos.setShowConfidentiel(true);
    infos.setShowSecondaire(true);
    // The result is dropped on purpose of the cast, so apresChargement runs whether or not the
    // load succeeded.
    m_arbre->taillePapierDidChange();
    (void)m_arbre->loadArbreFromDocument();
    apresChargement();
}

void KLArbreCreationGabaritController::secondAjustement()
{
    QPointer<KLArbreCreationGabaritController> self(this);
    // The timer is tied to this object and does not fire once it is destroyed; isClosed covers a
    // designer still alive after its window closed. A delay of 0 still waits for the event loop,
    // so the fit never runs inside the caller.
    QTimer::singleShot(s_delaiSecondAjustement, this, [self] {
        if (self && !self->isClosed())
            self->zoomFit();
    });
}
