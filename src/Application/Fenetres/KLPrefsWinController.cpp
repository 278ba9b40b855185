/*
 * Runs the preferences window, whose six panels are built once and then swapped in and out of a
 * single content widget. A change made in a control goes to the user defaults through a settings
 * binding or through m_state, and observers of the defaults bring outside changes back to the
 * controls. Exception lists work differently: the table is only a view, reloaded from its list
 * after each edit. Closing the window normally just hides it, so the controls live on until the
 * controller goes. The m_closing flag marks the real end, after which late signals from the
 * controls are ignored.
 */
#include "Application/Fenetres/KLPrefsWinController.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLSettingsBinding.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

using KeyText = KLPrefsWinController::BoundKey;

// The toolbar items, in the toolbar's order: identifier, title, panel.
struct ToolbarItem {
    const char *identifier;
    const char *titleKey;
    KLPrefsState::Panel panel;
};

constexpr ToolbarItem kToolbarItems[] = {
    { "General", "KLLOC_PREFS_GENERAL", KLPrefsState::panelGeneral },
    { "Affichage", "KLLOC_PREFS_AFFICHAGE", KLPrefsState::panelAffichage },
    { "Coherence", "KLLOC_PREFS_COHERENCE", KLPrefsState::panelCoherence },
    { "Exceptions", "KLLOC_PREFS_EXCEPTIONS", KLPrefsState::panelExceptions },
    { "Region", "KLLOC_PREFS_REGION", KLPrefsState::panelRegion },
    { "Saisie", "KLLOC_PREFS_SAISIE", KLPrefsState::panelSaisie },
};

constexpr KeyText kNavigationNodes[] = {
    { "KLPrefsExpandNodeGrandsParents", "KLLOC_PREFS_NOEUD_GRANDSPARENTS" },
    { "KLPrefsExpandNodeParents", "KLLOC_PREFS_NOEUD_PARENTS" },
    { "KLPrefsExpandNodeBeauxParents", "KLLOC_PREFS_NOEUD_BEAUXPARENTS" },
    { "KLPrefsExpandNodeOnclesTantes", "KLLOC_PREFS_NOEUD_ONCLESTANTES" },
    { "KLPrefsExpandNodeConjoints", "KLLOC_PREFS_NOEUD_CONJOINTS" },
    { "KLPrefsExpandNodeFreresSoeurs", "KLLOC_PREFS_NOEUD_FRERESSOEURS" },
    { "KLPrefsExpandNodeCousins", "KLLOC_PREFS_NOEUD_COUSINS" },
    { "KLPrefsExpandNodeEnfants", "KLLOC_PREFS_NOEUD_ENFANTS" },
    { "KLPrefsExpandNodeNeveuxNieces", "KLLOC_PREFS_NOEUD_NEVEUXNIECES" },
    { "KLPrefsExpandNodePetitsEnfants", "KLLOC_PREFS_NOEUD_PETITSENFANTS" },
    { "KLPrefsExpandNodeAutresLiens", "KLLOC_PREFS_NOEUD_AUTRESLIENS" },
};

// Consistency thresholds: a row's text and its keys for men and women
// (a single key for the rows that concern both).
struct ThresholdRow {
    const char *textKey;
    const char *menKey;
    const char *womenKey;
    // Upper end of the row's spin boxes, which all start at 0. It is 150 for the ages and the age
    // gap, and larger for the two rows that count days between births.
    int maximum;
};

// A null women's key marks a row with one shared value. buildCoherence then makes a single box,
// bound to the men's key, across both columns. Rows appear in the order of this table.
constexpr ThresholdRow kThresholds[] = {
    { "KLLOC_PREFS_COHERENCE_AGE_MINI_NAISSANCE", "KLPrefsAgeMiniNaissanceHomme",
        "KLPrefsAgeMiniNaissanceFemme", 150 },
    { "KLLOC_PREFS_COHERENCE_AGE_MAXI_NAISSANCE", "KLPrefsAgeMaxiNaissanceHomme",
        "KLPrefsAgeMaxiNaissanceFemme", 150 },
    { "KLLOC_PREFS_COHERENCE_AGE_MAXI_DECES", "KLPrefsAgeMaxiAuDecesHomme", "KLPrefsAgeMaxiAuDecesFemme",
        150 },
    { "KLLOC_PREFS_COHERENCE_AGE_MINI_MARIAGE", "KLPrefsAgeMiniAuMariageHomme",
        "KLPrefsAgeMiniAuMariageFemme", 150 },
    { "KLLOC_PREFS_COHERENCE_AGE_MAXI_MARIAGE", "KLPrefsAgeMaxiAuMariageHomme",
        "KLPrefsAgeMaxiAuMariageFemme", 150 },
    { "KLLOC_PREFS_COHERENCE_ECART_EPOUX", "KLPrefsEcartAgeEntreEpoux", nullptr, 150 },
    { "KLLOC_PREFS_COHERENCE_JOURS_NAISSANCES", "KLPrefsNbJoursEntreDeuxNaissances_Uniques", nullptr, 3650 },
    { "KLLOC_PREFS_COHERENCE_JOURS_JUMEAUX", "KLPrefsNbJoursEntreDeuxNaissances_Jumeaux", nullptr, 365 },
};

// Each row becomes a combo box with the same three choices in buildRegion, bound by index to its
// key.
constexpr KeyText kCases[] = {
    { "KLPrefsCaseNom", "KLLOC_PREFS_CASSE_NOM" },
    { "KLPrefsCasePrenom", "KLLOC_PREFS_CASSE_PRENOM" },
    { "KLPrefsCaseVille", "KLLOC_PREFS_CASSE_VILLE" },
    { "KLPrefsCaseCodeLieu", "KLLOC_PREFS_CASSE_CODELIEU" },
    { "KLPrefsCaseDepartement", "KLLOC_PREFS_CASSE_DEPARTEMENT" },
    { "KLPrefsCaseRegion", "KLLOC_PREFS_CASSE_REGION" },
    { "KLPrefsCasePays", "KLLOC_PREFS_CASSE_PAYS" },
};

constexpr KeyText kDictionarySearches[] = {
    { "KLPrefsRechercheBeginDicoNoms", "KLLOC_PREFS_DICO_NOMS" },
    { "KLPrefsRechercheBeginDicoPrenoms", "KLLOC_PREFS_DICO_PRENOMS" },
    { "KLPrefsRechercheBeginDicoProfessions", "KLLOC_PREFS_DICO_PROFESSIONS" },
    { "KLPrefsRechercheBeginDicoLieux", "KLLOC_PREFS_DICO_LIEUX" },
    { "KLPrefsRechercheBeginDicoSources", "KLLOC_PREFS_DICO_SOURCES" },
    { "KLPrefsRechercheBeginDicoMedias", "KLLOC_PREFS_DICO_MEDIAS" },
    { "KLPrefsRechercheBeginDicoPickSources", "KLLOC_PREFS_DICO_CHOIX_SOURCES" },
};

// Fills a combo box with translated texts in the order given. Most callers bind the item's index
// to a setting, so the order of the keys is part of the stored format: putting a new text before
// others would change what the values already stored mean.
QComboBox *popUp(QWidget *parent, std::initializer_list<const char *> itemKeys)
{
    auto *box = new QComboBox(parent);
    for (const char *itemKey : itemKeys)
        box->addItem(text(itemKey));
    return box;
}

// A panel of the window, named as the layout names it, with its margins.
template <typename Layout> Layout *newPanel(QWidget *content, const char *name, QWidget *&panel)
{
    // The panel is handed back through the reference because the caller needs it as the parent of
    // its controls. It is a child of the content widget but is in no layout yet;
    // loadViewAndResizeWindow puts it there when it is shown.
    panel = new QWidget(content);
    panel->setObjectName(QLatin1String(name));
    auto *layout = new Layout(panel);
    layout->setContentsMargins(20, 16, 20, 16);
    return layout;
}

// A text above a panel's controls, wrapped to the panel's width.
QLabel *explanation(const char *textKey, QWidget *parent)
{
    auto *label = new QLabel(text(textKey), parent);
    label->setWordWrap(true);
    return label;
}

// The interface font size factor as the slider's hundredths.
constexpr int kFontSliderMin = 80;
constexpr int kFontSliderMax = 150;

} // namespace

KLPrefsWinController::KLPrefsWinController(
    KLAppController &appController, KLUserDefaults &defaults, QObject *parent)
    : KLWindowController(parent)
    , m_state(appController, defaults)
{
    // The lists are made before the window, and each sits at the index of its own kind, which is
    // how every exception method finds it. They stay unloaded until their tables exist.
    m_exceptions[KLPrefsExceptionList::prenoms].list
        = std::make_unique<KLPrefsExceptionList>(appController, KLPrefsExceptionList::prenoms);
    m_exceptions[KLPrefsExceptionList::noms].list
        = std::make_unique<KLPrefsExceptionList>(appController, KLPrefsExceptionList::noms);
    m_exceptions[KLPrefsExceptionList::lieux].list
        = std::make_unique<KLPrefsExceptionList>(appController, KLPrefsExceptionList::lieux);
    buildPreferences();
    awakeFromNib();
    // The filter is what turns a click on the window's close button into a hide, in eventFilter.
    // The destructor removes it before the window goes.
    window()->installEventFilter(this);

    // The general panel first.
    loadViewAndResizeWindow(KLPrefsState::panelGeneral);
    // The label of the prints folder is set only by kinloomFolderChanged: once directly below,
    // then each time this notification arrives.
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLKinloomFolderChanged, nullptr, [this](const KLNotification &) { kinloomFolderChanged(); });
    kinloomFolderChanged();
    for (ExceptionEditor &editor : m_exceptions) {
        editor.list->load();
        // Row -1 is out of range on purpose, so each table starts with no selection and no current
        // cell.
        reloadExceptionTable(editor.list->kind(), -1);
    }
    reloadCountries();
}

// Sets m_closing first, so that the handlers that test it return at once, then cuts the window off
// from this controller. findChildren goes through all levels, so the item delegates and the line
// edits inside the panels are silenced too.
KLPrefsWinController::~KLPrefsWinController()
{
    m_closing = true;
    if (KLWindow *win = window()) {
        win->removeEventFilter(this);
        // The controls go after this controller's own parts: what they would
        // signal while they go (a field losing the focus ends its editing)
        // must not reach it.
        for (QObject *child : win->findChildren<QObject *>())
            child->blockSignals(true);
    }
}

// Reads the standard user defaults, not the ones handed to a controller's constructor.
int KLPrefsWinController::currentPreferencesNumeros()
{
    return KLPrefsState::currentPreferencesNumeros(KLUserDefaults::standardUserDefaults());
}

// Answers the first control registered for the key, or null when there is none. Only controls
// recorded in m_boundControls are found: the auto-save minutes field and the numbering buttons are
// not among them.
QWidget *KLPrefsWinController::controlForKey(const QString &settingsKey) const
{
    for (const auto &[boundKey, control] : m_boundControls) {
        if (boundKey == settingsKey)
            return control;
    }
    return nullptr;
}

template <typename Control> Control *KLPrefsWinController::bound(Control *control, const QString &settingsKey)
{
    // Records the control under its key and gives it back unchanged with its own type, so that the
    // call can be nested inside a KLSettingsBinding call. The list holds plain pointers and owns
    // nothing; the controls belong to their Qt parents.
    m_boundControls.append({ settingsKey, control });
    return control;
}

// --- Layout ------------------------------------------------------------------------------

void KLPrefsWinController::buildPreferences()
{
    auto *win = new KLWindow;
    win->setWindowTitle(text("KLLOC_PREFS_TITRE"));
    win->setObjectName(QStringLiteral("Preferences"));

    // The toolbar cannot be hidden or moved: it is the only way between panels.
    m_toolbar = new QToolBar(win);
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // QMainWindow has a context menu of its own that lists the toolbars and can hide them.
    // Blocking it on the toolbar alone would leave it reachable from the rest of the window.
    win->setContextMenuPolicy(Qt::NoContextMenu);
    win->addToolBar(Qt::TopToolBarArea, m_toolbar);
    m_toolbarGroup = new QActionGroup(m_toolbar);
    m_toolbarGroup->setExclusive(true);
    for (const ToolbarItem &item : kToolbarItems) {
        QAction *action = m_toolbar->addAction(text(item.titleKey));
        action->setObjectName(QLatin1String(item.identifier));
        action->setCheckable(true);
        // The action carries the panel's tag rather than its enum value. changePanel turns the tag
        // back with panelForTag, so both conversions have to agree.
        action->setData(KLPrefsState::tagForPanel(item.panel));
        m_toolbarGroup->addAction(action);
        m_toolbarItems[item.panel] = action;
        connect(action, &QAction::triggered, this, [this, action] { changePanel(action->data().toInt()); });
    }

    m_content = new QWidget(win);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    win->setCentralWidget(m_content);
    // The window is handed over before the panels are built. The builders need only m_content as a
    // parent, but that widget must exist by now.
    setWindow(win);

    // The array is indexed by the panel's enum value, not by toolbar position, so the two orders
    // may differ. Every entry must be filled before the loop below, which hides each panel without
    // testing for null.
    m_panels[KLPrefsState::panelGeneral] = buildGeneral();
    m_panels[KLPrefsState::panelAffichage] = buildAffichage();
    m_panels[KLPrefsState::panelCoherence] = buildCoherence();
    m_panels[KLPrefsState::panelExceptions] = buildExceptions();
    m_panels[KLPrefsState::panelRegion] = buildRegion();
    m_panels[KLPrefsState::panelSaisie] = buildSaisie();
    for (QWidget *panel : m_panels)
        panel->hide();
}

QWidget *KLPrefsWinController::buildGeneral()
{
    KLUserDefaults &defaults = m_state.defaults();
    QWidget *panel = nullptr;
    auto *column = newPanel<QVBoxLayout>(m_content, "viewGeneral", panel);

    auto *autoSave = new QGroupBox(text("KLLOC_PREFS_AUTOSAVE_GROUPE"), panel);
    auto *autoSaveLayout = new QVBoxLayout(autoSave);
    auto *activate = new QCheckBox(text("KLLOC_PREFS_AUTOSAVE_ACTIVE"), autoSave);
    // The extra callback restarts the timers, so that switching auto-save on or off takes effect
    // at once. The confirmation box below needs none.
    KLSettingsBinding::bindCheckBox(bound(activate, key("KLPrefsAutoSaveActivate")), defaults,
        key("KLPrefsAutoSaveActivate"), [this] { m_state.restartAutoSaveTimers(); });
    auto *confirm = new QCheckBox(text("KLLOC_PREFS_AUTOSAVE_CONFIRME"), autoSave);
    KLSettingsBinding::bindCheckBox(
        bound(confirm, key("KLPrefsAutoSaveConfirmate")), defaults, key("KLPrefsAutoSaveConfirmate"));
    auto *minutesRow = new QHBoxLayout;
    m_textFieldMinute = new QLineEdit(autoSave);
    m_textFieldMinute->setObjectName(QStringLiteral("textFieldMinute"));
    m_textFieldMinute->setAlignment(Qt::AlignRight);
    m_textFieldMinute->setMaxLength(4);
    m_textFieldMinute->setFixedWidth(
        m_textFieldMinute->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    m_stepperUp = new QToolButton(autoSave);
    m_stepperUp->setArrowType(Qt::UpArrow);
    // A button held down with auto-repeat emits clicked again and again, so resetTimeSave runs
    // once for each repeat and the interval keeps moving by one minute.
    m_stepperUp->setAutoRepeat(true);
    m_stepperDown = new QToolButton(autoSave);
    m_stepperDown->setArrowType(Qt::DownArrow);
    m_stepperDown->setAutoRepeat(true);
    auto *stepper = new QVBoxLayout;
    stepper->setSpacing(0);
    stepper->addWidget(m_stepperUp);
    stepper->addWidget(m_stepperDown);
    minutesRow->addWidget(new QLabel(text("KLLOC_PREFS_AUTOSAVE_TOUTES"), autoSave));
    minutesRow->addWidget(m_textFieldMinute);
    minutesRow->addLayout(stepper);
    minutesRow->addWidget(new QLabel(text("KLLOC_PREFS_AUTOSAVE_MINUTES"), autoSave));
    minutesRow->addStretch();
    autoSaveLayout->addWidget(activate);
    autoSaveLayout->addWidget(confirm);
    autoSaveLayout->addLayout(minutesRow);
    // The field takes the stored interval, and follows it.
    m_textFieldMinute->setText(QString::number(m_state.autoSaveMinutes()));
    // Compares before writing, because setText moves the cursor to the end of the field. While the
    // user types, the field usually shows the stored number already and is left alone.
    defaults.observeKey(key("KLPrefsAutoSaveMinute"), m_textFieldMinute, [this](const QVariant &) {
        const QString shown = QString::number(m_state.autoSaveMinutes());
        if (m_textFieldMinute->text() != shown)
            m_textFieldMinute->setText(shown);
    });
    // textEdited comes from the user's typing only, not from setText, so the corrections made by
    // minutesTextChanged do not call it again. The timers wait for editingFinished instead of
    // restarting at each digit.
    connect(m_textFieldMinute, &QLineEdit::textEdited, this, &KLPrefsWinController::minutesTextChanged);
    connect(
        m_textFieldMinute, &QLineEdit::editingFinished, this, [this] { m_state.restartAutoSaveTimers(); });
    connect(m_stepperUp, &QToolButton::clicked, this, [this] { resetTimeSave(1); });
    connect(m_stepperDown, &QToolButton::clicked, this, [this] { resetTimeSave(-1); });

    auto *folder = new QGroupBox(text("KLLOC_PREFS_DOSSIER_GROUPE"), panel);
    auto *folderRow = new QHBoxLayout(folder);
    m_labelDossierKinloom = new QLabel(folder);
    m_labelDossierKinloom->setObjectName(QStringLiteral("labelDossierKinloom"));
    m_labelDossierKinloom->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_labelDossierKinloom->setMinimumWidth(280);
    m_labelDossierKinloom->setWordWrap(true);
    m_buttonDossierKinloom = new QPushButton(text("KLLOC_PREFS_DOSSIER_CHOISIR"), folder);
    // The label is not touched here. It follows the folder notification that the constructor
    // observes, so a change made elsewhere in the program shows in the same way.
    connect(
        m_buttonDossierKinloom, &QPushButton::clicked, this, [] { KLVTL_URL::changeDirImpressionByUser(); });
    folderRow->addWidget(m_labelDossierKinloom, 1);
    folderRow->addWidget(m_buttonDossierKinloom, 0, Qt::AlignTop);

    auto *sound = new QCheckBox(text("KLLOC_PREFS_ALERTE_SONORE"), panel);
    KLSettingsBinding::bindCheckBox(
        bound(sound, key("KLPrefsAlerteSonore")), defaults, key("KLPrefsAlerteSonore"));

    column->addWidget(autoSave);
    column->addWidget(folder);
    column->addWidget(sound);
    column->addStretch();
    return panel;
}

QWidget *KLPrefsWinController::buildAffichage()
{
    KLUserDefaults &defaults = m_state.defaults();
    QWidget *panel = nullptr;
    auto *column = newPanel<QVBoxLayout>(m_content, "viewAffichage", panel);

    auto *font = new QGroupBox(text("KLLOC_PREFS_POLICE_GROUPE"), panel);
    auto *fontForm = new QFormLayout(font);
    m_fontsPopupButton = new QComboBox(font);
    m_fontsPopupButton->setObjectName(QStringLiteral("fontsPopupButton"));
    // The fonts are loaded before the binding is made, because the binding goes by the item's text
    // and the stored name needs items to match.
    KLAppWindows::loadAvalaibleFontsInPopUpButton(m_fontsPopupButton);
    KLSettingsBinding::bindComboText(
        bound(m_fontsPopupButton, key("KLAppFontName")), defaults, key("KLAppFontName"));
    auto *sizeRow = new QHBoxLayout;
    m_fontSizeSlider = new QSlider(Qt::Horizontal, font);
    m_fontSizeSlider->setRange(kFontSliderMin, kFontSliderMax);
    m_fontSizeSlider->setPageStep(10);
    // Shows the stored factor without sending it back: with the slider's signals blocked, the
    // handler that stores the value does not run. Rounding matters, since 1.15 held as a float is
    // slightly less than 1.15 and a plain cast would give 114 instead of 115. A factor outside
    // 0.80 to 1.50 is shown at the nearer end and stays stored as it was.
    auto showFactor = [this, &defaults](const QVariant &) {
        const QSignalBlocker blocker(m_fontSizeSlider);
        m_fontSizeSlider->setValue(int(std::lround(defaults.floatForKey(key("KLAppFontVarSize")) * 100.0)));
    };
    showFactor({});
    defaults.observeKey(key("KLAppFontVarSize"), m_fontSizeSlider, showFactor);
    // Runs for every step of a drag, not just on release. The factor is stored first and then
    // applied to the application, so 125 on the slider becomes 1.25 in both places.
    connect(m_fontSizeSlider, &QSlider::valueChanged, this, [this, &defaults](int value) {
        const float factor = float(value) / 100.0f;
        defaults.setFloat(factor, key("KLAppFontVarSize"));
        appController().changeAppFontVarSize(factor);
    });
    m_boundControls.append({ key("KLAppFontVarSize"), m_fontSizeSlider });
    sizeRow->addWidget(new QLabel(text("KLLOC_PREFS_POLICE_PETITE"), font));
    sizeRow->addWidget(m_fontSizeSlider, 1);
    sizeRow->addWidget(new QLabel(text("KLLOC_PREFS_POLICE_GRANDE"), font));
    fontForm->addRow(text("KLLOC_PREFS_POLICE_NOM"), m_fontsPopupButton);
    fontForm->addRow(text("KLLOC_PREFS_POLICE_TAILLE"), sizeRow);

    auto *names = new QGroupBox(text("KLLOC_PREFS_NOMS_GROUPE"), panel);
    auto *namesForm = new QFormLayout(names);
    QComboBox *order = popUp(names, { "KLLOC_PREFS_ORDRE_NOM_PRENOMS", "KLLOC_PREFS_ORDRE_PRENOMS_NOM" });
    KLSettingsBinding::bindComboIndex(bound(order, key("KLPrefsOrderNomPrenom")), defaults,
        key("KLPrefsOrderNomPrenom"), [this] { appController().changeAffichage(); });
    namesForm->addRow(text("KLLOC_PREFS_ORDRE_NOM"), order);

    auto *numbering = new QGroupBox(text("KLLOC_PREFS_NUMEROTATION_GROUPE"), panel);
    auto *numberingLayout = new QVBoxLayout(numbering);
    m_checkNumerotation = new QButtonGroup(numbering);
    // The button ids 0, 1 and 2 are the tags that numberingTag answers and changeShowNumerotation
    // takes, so the order of the texts must stay in step with m_state.
    int tag = 0;
    for (const char *itemKey : { "KLLOC_PREFS_NUMERO_SOSA", "KLLOC_PREFS_NUMERO_SOSA_UTILISATEUR",
             "KLLOC_PREFS_NUMERO_UTILISATEUR" }) {
        auto *cell = new QRadioButton(text(itemKey), numbering);
        m_checkNumerotation->addButton(cell, tag++);
        numberingLayout->addWidget(cell);
    }
    // One choice is spread over three settings, so each of the three keys gets an observer and the
    // tag is worked out afresh each time. An unknown tag has no button and leaves the choice as it
    // is.
    auto showNumbering = [this](const QVariant &) {
        if (QAbstractButton *cell = m_checkNumerotation->button(m_state.numberingTag()))
            cell->setChecked(true);
    };
    showNumbering({});
    for (const char *numberingKey :
        { "KLPrefsNumeroSosa", "KLPrefsNumeroSosaEtUtilisateur", "KLPrefsNumeroUtilisateur" })
        defaults.observeKey(key(numberingKey), numbering, showNumbering);
    // idClicked is sent for a user's click and not for setChecked, so showing the stored choice
    // does not store it again.
    connect(m_checkNumerotation, &QButtonGroup::idClicked, this,
        [this](int id) { m_state.changeShowNumerotation(id); });
    auto *pelissier = new QCheckBox(text("KLLOC_PREFS_PELISSIER"), numbering);
    KLSettingsBinding::bindCheckBox(bound(pelissier, key("KLPrefsNumerotationPelissier")), defaults,
        key("KLPrefsNumerotationPelissier"), [this] { appController().changeAffichage(); });
    numberingLayout->addWidget(pelissier);

    QGroupBox *navigation = checkBoxGroup("KLLOC_PREFS_NAVIGATION_GROUPE", kNavigationNodes, 3, panel);

    column->addWidget(font);
    column->addWidget(names);
    column->addWidget(numbering);
    column->addWidget(navigation);
    column->addStretch();
    return panel;
}

QWidget *KLPrefsWinController::buildCoherence()
{
    KLUserDefaults &defaults = m_state.defaults();
    QWidget *panel = nullptr;
    auto *column = newPanel<QVBoxLayout>(m_content, "viewCoherence", panel);
    column->addWidget(explanation("KLLOC_PREFS_COHERENCE_EXPLICATION", panel));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(text("KLLOC_PREFS_COHERENCE_HOMME"), panel), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(text("KLLOC_PREFS_COHERENCE_FEMME"), panel), 0, 2, Qt::AlignCenter);
    // Grid row 0 holds the column headings, so the thresholds start at 1.
    int row = 1;
    // Makes one spin box from 0 to the given maximum, bound to its key. Each change also tells the
    // application controller that the consistency options have changed.
    auto spin = [&](const char *thresholdKey, int maximum) {
        auto *box = new QSpinBox(panel);
        box->setRange(0, maximum);
        KLSettingsBinding::bindSpinBox(bound(box, key(thresholdKey)), defaults, key(thresholdKey),
            [this] { appController().optionsIncoherenceChanged(); });
        return box;
    };
    for (const ThresholdRow &threshold : kThresholds) {
        grid->addWidget(new QLabel(text(threshold.textKey), panel), row, 0);
        if (threshold.womenKey) {
            grid->addWidget(spin(threshold.menKey, threshold.maximum), row, 1);
            grid->addWidget(spin(threshold.womenKey, threshold.maximum), row, 2);
        } else {
            // The single box spans the columns for men and women and is centred between them, to
            // show that its value holds for both.
            grid->addWidget(spin(threshold.menKey, threshold.maximum), row, 1, 1, 2, Qt::AlignHCenter);
        }
        ++row;
    }
    column->addLayout(grid);
    auto *reset = new QPushButton(text("KLLOC_PREFS_COHERENCE_RAZ"), panel);
    reset->setObjectName(QStringLiteral("razParametreControleCoherence"));
    // The spin boxes are not reset here by hand. They are bound to the defaults, so their display
    // depends on the stored values and not on this button.
    connect(reset, &QPushButton::clicked, this, [this] { appController().razParametreControleCoherence(); });
    auto *resetRow = new QHBoxLayout;
    resetRow->addStretch();
    resetRow->addWidget(reset);
    column->addLayout(resetRow);
    column->addStretch();
    return panel;
}

// Lays out the boxes row by row, in the order of the keys. With three columns, index 7 lands in
// row 7 / 3 = 2 and column 7 % 3 = 1. The column count must be above zero, as it divides the
// index.
QGroupBox *KLPrefsWinController::checkBoxGroup(
    const char *titleKey, std::span<const BoundKey> keys, int columns, QWidget *parent)
{
    auto *group = new QGroupBox(text(titleKey), parent);
    auto *grid = new QGridLayout(group);
    int index = 0;
    for (const BoundKey &bk : keys) {
        auto *box = new QCheckBox(text(bk.textKey), group);
        KLSettingsBinding::bindCheckBox(bound(box, key(bk.key)), m_state.defaults(), key(bk.key));
        grid->addWidget(box, index / columns, index % columns);
        ++index;
    }
    return group;
}

QWidget *KLPrefsWinController::buildExceptionColumn(
    KLPrefsExceptionList::Kind kind, const char *titleKey, QWidget *parent)
{
    // Only the widgets of the editor are filled in here; its list was created by the constructor.
    // The lambdas below capture the kind and look the editor up again when they run.
    ExceptionEditor &editor = m_exceptions[kind];
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    editor.table = new QTableWidget(0, 1, box);
    editor.table->setHorizontalHeaderLabels({ text(titleKey) });
    editor.table->horizontalHeader()->setStretchLastSection(true);
    editor.table->verticalHeader()->hide();
    editor.table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    editor.table->setSelectionMode(QAbstractItemView::SingleSelection);
    editor.table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Typing on a selected row does not open the editor: it takes a double click, the platform's
    // edit key or one of the buttons that call editItem.
    editor.table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    editor.table->setFixedWidth(190);
    editor.table->setMinimumHeight(260);
    // The end of an edit, however it ends (Return, Escape, a click elsewhere).
    connect(editor.table->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this, kind] { exceptionEditingEnded(kind); });
    editor.add = new QPushButton(text("KLLOC_PREFS_AJOUTER"), box);
    editor.remove = new QPushButton(text("KLLOC_PREFS_SUPPRIMER"), box);
    editor.edit = new QPushButton(text("KLLOC_PREFS_MODIFIER"), box);
    connect(editor.add, &QPushButton::clicked, this, [this, kind] { addException(kind); });
    connect(editor.remove, &QPushButton::clicked, this, [this, kind] { removeException(kind); });
    connect(editor.edit, &QPushButton::clicked, this, [this, kind] { editException(kind); });
    auto *buttons = new QGridLayout;
    buttons->addWidget(editor.add, 0, 0);
    buttons->addWidget(editor.remove, 0, 1);
    buttons->addWidget(editor.edit, 1, 0);
    column->addWidget(editor.table, 1);
    column->addLayout(buttons);
    return box;
}

QWidget *KLPrefsWinController::buildExceptions()
{
    QWidget *panel = nullptr;
    auto *column = newPanel<QVBoxLayout>(m_content, "viewExceptions", panel);
    column->addWidget(explanation("KLLOC_PREFS_EXCEPTIONS_EXPLICATION", panel));
    auto *lists = new QHBoxLayout;
    lists->addWidget(
        buildExceptionColumn(KLPrefsExceptionList::prenoms, "KLLOC_PREFS_EXCEPTIONS_PRENOMS", panel));
    lists->addWidget(buildExceptionColumn(KLPrefsExceptionList::noms, "KLLOC_PREFS_EXCEPTIONS_NOMS", panel));
    lists->addWidget(
        buildExceptionColumn(KLPrefsExceptionList::lieux, "KLLOC_PREFS_EXCEPTIONS_LIEUX", panel));
    column->addLayout(lists, 1);
    return panel;
}

QWidget *KLPrefsWinController::buildRegion()
{
    KLUserDefaults &defaults = m_state.defaults();
    QWidget *panel = nullptr;
    auto *row = newPanel<QHBoxLayout>(m_content, "viewRegion", panel);
    auto *left = new QVBoxLayout;

    auto *dates = new QGroupBox(text("KLLOC_PREFS_DATES_GROUPE"), panel);
    auto *datesLayout = new QVBoxLayout(dates);
    m_dateOrder = new QButtonGroup(dates);
    int column = 0;
    for (const char *itemKey : { "KLLOC_PREFS_DATES_JOUR_MOIS", "KLLOC_PREFS_DATES_MOIS_JOUR" }) {
        auto *cell = new QRadioButton(text(itemKey), dates);
        m_dateOrder->addButton(cell, column++);
        datesLayout->addWidget(cell);
    }
    // dateOrderColumn has to answer 0 or 1, the two ids given above, because button() returns null
    // for any other id and the result is used directly.
    auto showOrder
        = [this](const QVariant &) { m_dateOrder->button(m_state.dateOrderColumn())->setChecked(true); };
    showOrder({});
    defaults.observeKey(key("KLJourMoisAnnee"), dates, showOrder);
    connect(
        m_dateOrder, &QButtonGroup::idClicked, this, [this](int id) { m_state.changeDateOrder(id, this); });
    // No single radio button stands for this setting, so controlForKey answers the group box
    // around the two.
    m_boundControls.append({ key("KLJourMoisAnnee"), dates });

    auto *cases = new QGroupBox(text("KLLOC_PREFS_CASSE_GROUPE"), panel);
    auto *casesForm = new QFormLayout(cases);
    for (const KeyText &caseRow : kCases) {
        QComboBox *box = popUp(cases,
            { "KLLOC_PREFS_CASSE_INCHANGEE", "KLLOC_PREFS_CASSE_MAJUSCULES", "KLLOC_PREFS_CASSE_MOTS" });
        KLSettingsBinding::bindComboIndex(bound(box, key(caseRow.key)), defaults, key(caseRow.key));
        casesForm->addRow(text(caseRow.textKey), box);
    }
    left->addWidget(dates);
    left->addWidget(cases);
    left->addStretch();

    auto *countries = new QGroupBox(text("KLLOC_PREFS_PAYS_GROUPE"), panel);
    auto *countriesLayout = new QVBoxLayout(countries);
    m_tableViewCompletion = new QTableWidget(0, 2, countries);
    m_tableViewCompletion->setObjectName(QStringLiteral("tableViewCompletion"));
    m_tableViewCompletion->setHorizontalHeaderLabels({ QString(), text("KLLOC_PREFS_PAYS_COLONNE") });
    m_tableViewCompletion->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tableViewCompletion->horizontalHeader()->setStretchLastSection(true);
    m_tableViewCompletion->verticalHeader()->hide();
    m_tableViewCompletion->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableViewCompletion->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableViewCompletion->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableViewCompletion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewCompletion->setMinimumSize(240, 320);
    // itemChanged is also sent when the code itself fills or checks cells, hence the
    // m_fillingCountries test; without it every refresh would toggle the countries. The new check
    // mark is not read: m_state flips its own record for that row, and the refresh then shows the
    // result. Column 1 holds the name and is ignored.
    connect(m_tableViewCompletion, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_fillingCountries || m_closing || item->column() != 0)
            return;
        m_state.toggleCountry(item->row());
        refreshCountryChecks();
    });
    // Keeps the check marks right when the setting changes by any other path than a click in this
    // table.
    defaults.observeKey(key("KLPrefsCompletionLieux"), m_tableViewCompletion,
        [this](const QVariant &) { refreshCountryChecks(); });
    countriesLayout->addWidget(m_tableViewCompletion);

    row->addLayout(left);
    row->addWidget(countries, 1);
    return panel;
}

QWidget *KLPrefsWinController::buildSaisie()
{
    KLUserDefaults &defaults = m_state.defaults();
    QWidget *panel = nullptr;
    auto *column = newPanel<QVBoxLayout>(m_content, "viewSaisie", panel);

    auto *fresh = new QGroupBox(text("KLLOC_PREFS_SAISIE_GROUPE"), panel);
    auto *form = new QFormLayout(fresh);
    // Signature codes: 0 unknown, 1 signed, 2 did not sign; record-search
    // states: 0 none, 1 to search for, 2 not found. The stored value is the
    // item's index.
    m_popSignature = popUp(fresh,
        { "KLLOC_PREFS_SIGNATURE_INCONNUE", "KLLOC_PREFS_SIGNATURE_OUI", "KLLOC_PREFS_SIGNATURE_NON" });
    KLSettingsBinding::bindComboIndex(
        bound(m_popSignature, key("KLPrefsDefaultSignature")), defaults, key("KLPrefsDefaultSignature"));
    m_popRechercheActe = popUp(fresh,
        { "KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE",
            "KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE",
            "KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE" });
    KLSettingsBinding::bindComboIndex(bound(m_popRechercheActe, key("KLPrefsDefaultRechercheSource")),
        defaults, key("KLPrefsDefaultRechercheSource"));
    QComboBox *birth
        = popUp(fresh, { "KLLOC_PREFS_EVENT_NAISSANCE_NAISSANCE", "KLLOC_PREFS_EVENT_NAISSANCE_BAPTEME" });
    KLSettingsBinding::bindComboIndex(
        bound(birth, key("KLPrefsDefaultEventNaissance")), defaults, key("KLPrefsDefaultEventNaissance"));
    QComboBox *death
        = popUp(fresh, { "KLLOC_PREFS_EVENT_DECES_DECES", "KLLOC_PREFS_EVENT_DECES_INHUMATION" });
    KLSettingsBinding::bindComboIndex(
        bound(death, key("KLPrefsDefaultEventDeces")), defaults, key("KLPrefsDefaultEventDeces"));
    QComboBox *unionEvent = popUp(fresh,
        { "KLLOC_PREFS_EVENT_UNION_CIVIL", "KLLOC_PREFS_EVENT_UNION_RELIGIEUX",
            "KLLOC_PREFS_EVENT_UNION_CONTRAT", "KLLOC_PREFS_EVENT_UNION_AUTRE" });
    KLSettingsBinding::bindComboIndex(
        bound(unionEvent, key("KLPrefsDefaultEventUnion")), defaults, key("KLPrefsDefaultEventUnion"));
    form->addRow(text("KLLOC_PREFS_SIGNATURE"), m_popSignature);
    form->addRow(text("KLLOC_PREFS_RECHERCHE_ACTE"), m_popRechercheActe);
    form->addRow(text("KLLOC_PREFS_EVENT_NAISSANCE"), birth);
    form->addRow(text("KLLOC_PREFS_EVENT_DECES"), death);
    form->addRow(text("KLLOC_PREFS_EVENT_UNION"), unionEvent);

    auto *citation = new QCheckBox(text("KLLOC_PREFS_CITATION_DEPOT"), panel);
    KLSettingsBinding::bindCheckBox(
        bound(citation, key("KLPrefsShowCitationOnDrop")), defaults, key("KLPrefsShowCitationOnDrop"));

    QGroupBox *searches = checkBoxGroup("KLLOC_PREFS_RECHERCHE_GROUPE", kDictionarySearches, 2, panel);

    column->addWidget(fresh);
    column->addWidget(citation);
    column->addWidget(searches);
    column->addStretch();
    return panel;
}

// --- Panels and the window's size -----------------------------------------------------------

void KLPrefsWinController::changePanel(int tag)
{
    loadViewAndResizeWindow(KLPrefsState::panelForTag(tag));
}

// Swaps the panel shown and fits the window to it. The steps depend on each other: the new panel
// must be in the layout and shown before it is measured, and the frame wanted must be worked out
// before the content is resized. The same method serves the first panel, which has no earlier size
// to start from.
void KLPrefsWinController::loadViewAndResizeWindow(KLPrefsState::Panel panel)
{
    KLWindow *win = window();
    QWidget *next = m_panels.at(panel);
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    for (QWidget *other : m_panels) {
        if (other != next) {
            layout->removeWidget(other);
            other->hide();
        }
    }
    layout->addWidget(next);
    next->show();
    m_currentPanel = panel;
    {
        // The item is checked from code so that the toolbar also matches when the panel was not
        // chosen there, as at start-up. Checking does not emit triggered, so changePanel is not
        // entered again.
        const QSignalBlocker blocker(m_toolbarGroup);
        m_toolbarItems.at(panel)->setChecked(true);
    }

    // Never narrower than the toolbar, whose items must all show.
    const QSize panelSize = next->sizeHint()
                                .expandedTo(next->minimumSizeHint())
                                .expandedTo(QSize(m_toolbar->sizeHint().width(), 0));
    // The size of the panel being left. It is an invalid QSize until the first panel has been
    // shown, which the test further down relies on.
    const QSize contentSize = m_contentSize;
    // The frame wanted, from the window as it is before the content changes.
    const QRect wanted = KLPrefsState::frameForPanel(win->frameGeometry(), contentSize, panelSize);
    // A fixed size leaves no room for resizing by hand: the content takes exactly the panel's size
    // until the next switch.
    m_content->setFixedSize(panelSize);
    m_contentSize = panelSize;
    if (!contentSize.isValid()) {
        // The first panel sets the window's size.
        win->adjustSize();
        return;
    }
    // Changing the fixed size only marks the window's layout as out of date. Activating it now
    // applies the new size limits before setGeometry; otherwise the old panel's limits could still
    // hold the window back.
    if (win->layout())
        win->layout()->activate();
    QRect frame = wanted;
    // When the screen check answers true, the wanted frame is worked out again from the frame the
    // window has after the check. Otherwise it is used as it is.
    if (checkWindowInScreen(wanted))
        frame = KLPrefsState::frameAfterScreenCheck(wanted, win->frameGeometry());
    // From the frame (with its title bar and borders) to the window's own area.
    const QRect inner = win->geometry();
    const QRect outer = win->frameGeometry();
    // setGeometry takes the area inside the frame, so the four differences remove the title bar
    // and borders. With a title bar of 30 and borders of 1, a frame whose top left is at 100, 100
    // gives an inner area starting at 101, 130, and the right and bottom edges each move in by 1.
    win->setGeometry(frame.adjusted(inner.left() - outer.left(), inner.top() - outer.top(),
        inner.right() - outer.right(), inner.bottom() - outer.bottom()));
}

bool KLPrefsWinController::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the window only hides it, once the edit in progress has ended.
    if (watched == window() && event->type() == QEvent::Close && !isClosed() && !m_closing) {
        // The edit has to end while the window is still up, so that a text being typed reaches its
        // list before the editor disappears.
        endEditing();
        window()->hide();
        // Ignoring the event and returning true keep Qt from going on with the close. Once
        // isClosed() or m_closing is true, this branch is skipped and the close takes its normal
        // course.
        event->ignore();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}

bool KLPrefsWinController::canProceedEvent(QEvent *event)
{
    // The base class decides first, and an event it refuses never reaches the Escape handling.
    if (!KLWindowController::canProceedEvent(event))
        return false;
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return true;
    // An exception being typed takes its Escape back; anywhere else Escape
    // is the close button.
    QWidget *focused = window() ? window()->focusWidget() : nullptr;
    // The search starts at the parent of the focused widget. An open cell editor lies inside its
    // table and is found this way, while a table that has the focus itself does not count, so
    // Escape there closes the window.
    for (QWidget *up = focused ? focused->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(up))
            return true;
    }
    // close() sends a close event, which eventFilter turns into a hide. Returning false then stops
    // the key from travelling any further.
    window()->close();
    return false;
}

// From here on eventFilter lets a close go through, and the ends of exception edits and the
// country check marks no longer change anything.
void KLPrefsWinController::invalidate()
{
    m_closing = true;
}

// Finishes whatever is being edited, as if the user had confirmed it. Callers use it before they
// hide the window or change an exception list, so that no open editor is left over rows about to
// be rebuilt.
void KLPrefsWinController::endEditing()
{
    for (ExceptionEditor &editor : m_exceptions) {
        QTableWidget *table = editor.table;
        // The editor of the row being edited, when one is open.
        if (QWidget *field = table->indexWidget(table->currentIndex())) {
            QAbstractItemDelegate *delegate = table->itemDelegate();
            // The commit must come first: it writes the typed text into the table item, and
            // closeEditor then leads to exceptionEditingEnded, which reads that item. In the other
            // order the list would receive the old text.
            emit delegate->commitData(field);
            emit delegate->closeEditor(field, QAbstractItemDelegate::NoHint);
        }
    }
    if (QWidget *focused = QApplication::focusWidget(); focused && focused->window() == window()) {
        // The typed minutes have already gone to m_state through minutesTextChanged, so only the
        // timers still have to be restarted.
        if (auto *field = qobject_cast<QLineEdit *>(focused); field && field == m_textFieldMinute)
            m_state.restartAutoSaveTimers();
    }
}

// --- Prints folder and auto-save ---------------------------------------------------------------

void KLPrefsWinController::kinloomFolderChanged()
{
    m_labelDossierKinloom->setText(KLPrefsState::printsFolderText());
}

// Sends each typed text to m_state, which answers the number of minutes that counts. The field is
// rewritten only when it shows something else, so a text that m_state corrects is replaced at once
// and an accepted one keeps its cursor position.
void KLPrefsWinController::minutesTextChanged(const QString &typed)
{
    const int minutes = m_state.changeAutoSaveMinutesText(typed);
    const QString shown = QString::number(minutes);
    if (m_textFieldMinute->text() != shown)
        m_textFieldMinute->setText(shown);
}

// Steps from the stored minutes, not from the text in the field, and stays within the limits: at
// the maximum, a step of 1 gives the maximum again. Each click counts as a finished edit, so the
// timers restart straight away.
void KLPrefsWinController::resetTimeSave(int step)
{
    const int minutes = std::clamp(m_state.autoSaveMinutes() + step, KLPrefsState::kAutoSaveMinutesMin,
        KLPrefsState::kAutoSaveMinutesMax);
    m_state.changeAutoSaveMinutesText(QString::number(minutes));
    m_textFieldMinute->setText(QString::number(minutes));
    m_state.restartAutoSaveTimers();
}

// --- Exception lists -------------------------------------------------------------------------

void KLPrefsWinController::reloadExceptionTable(KLPrefsExceptionList::Kind kind, int selectRow)
{
    // The table is rebuilt whole from the list, which makes row numbers in the table and positions
    // in the list the same. The other exception methods rely on that.
    ExceptionEditor &editor = m_exceptions[kind];
    QTableWidget *table = editor.table;
    const QStringList &entries = editor.list->entries();
    table->clearContents();
    table->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row)
        table->setItem(row, 0, new QTableWidgetItem(entries.at(row)));
    if (selectRow >= 0 && selectRow < table->rowCount()) {
        table->setCurrentCell(selectRow, 0);
        table->scrollToItem(table->item(selectRow, 0));
    } else {
        // Any row outside the table ends up here, including -1 and every row of an empty list. The
        // current cell is cleared along with the selection, because endEditing looks for an open
        // editor at the current index.
        table->clearSelection();
        table->setCurrentCell(-1, -1);
    }
}

void KLPrefsWinController::addException(KLPrefsExceptionList::Kind kind)
{
    // An edit still open is ended first, since its end reloads the table and may change the list.
    // Only then is the new row added, so the row number answered by add() is still right when the
    // editor opens on it.
    endEditing();
    ExceptionEditor &editor = m_exceptions[kind];
    const int row = editor.list->add();
    reloadExceptionTable(kind, row);
    editor.table->editItem(editor.table->item(row, 0));
}

void KLPrefsWinController::editException(KLPrefsExceptionList::Kind kind)
{
    // Opens the editor on the selected row and does nothing without a selection. The list itself
    // changes only when the edit ends, in exceptionEditingEnded.
    QTableWidget *table = m_exceptions[kind].table;
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    if (selected.isEmpty())
        return;
    table->editItem(selected.first());
}

void KLPrefsWinController::exceptionEditingEnded(KLPrefsExceptionList::Kind kind)
{
    // While the controller is going away, a closing editor must change neither the list nor the
    // table.
    if (m_closing)
        return;
    ExceptionEditor &editor = m_exceptions[kind];
    const int row = editor.table->currentRow();
    const QTableWidgetItem *item = editor.table->item(row, 0);
    bool saved = true;
    // After Escape the item still holds its former text, so a cancelled edit passes through here
    // with that text. A missing item counts as an empty text. The list answers the row to select
    // after the reload, since the entry need not stay where it was.
    const int select = editor.list->endEditing(row, item ? item->text() : QString(), &saved);
    if (!saved)
        QApplication::beep(); // the list shown is the stored one again
    reloadExceptionTable(kind, select);
    KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged);
}

void KLPrefsWinController::removeException(KLPrefsExceptionList::Kind kind)
{
    // Ending the edit may reload the table, so the selection is read afterwards; items fetched
    // before could already have been deleted by the reload.
    endEditing();
    ExceptionEditor &editor = m_exceptions[kind];
    const QList<QTableWidgetItem *> selected = editor.table->selectedItems();
    if (selected.isEmpty())
        return;
    bool saved = true;
    // The list answers the row to select next. If it could not be saved, a beep says so, and the
    // table is reloaded either way so that it shows what the list now holds.
    const int select = editor.list->remove(selected.first()->row(), &saved);
    if (!saved)
        QApplication::beep();
    reloadExceptionTable(kind, select);
}

// --- Countries of place completion -------------------------------------------------------------

void KLPrefsWinController::reloadCountries()
{
    // Without shared data the map stays empty, and the table is emptied with it.
    QMap<QString, QString> countries;
    if (const std::shared_ptr<KLSharedData> shared = KLSharedData::sharedData())
        countries = shared->chargeListePaysACommunes();
    // m_state gets the countries first, because the rows below are made from its own list. A row
    // number therefore means the same country here, in toggleCountry and in isCountryChecked.
    m_state.setCountries(countries);
    m_fillingCountries = true;
    m_tableViewCompletion->clearContents();
    m_tableViewCompletion->setRowCount(int(m_state.countries().size()));
    for (int row = 0; row < m_state.countries().size(); ++row) {
        auto *check = new QTableWidgetItem;
        // No item is editable: the first column can only be checked, and the name next to it can
        // only be selected.
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_tableViewCompletion->setItem(row, 0, check);
        auto *name = new QTableWidgetItem(m_state.countries().at(row).name);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_tableViewCompletion->setItem(row, 1, name);
    }
    // The check marks are set after the fill has ended. refreshCountryChecks clears the same flag
    // when it finishes, so calling it in the middle of a fill would let the remaining changes
    // through as clicks.
    m_fillingCountries = false;
    refreshCountryChecks();
}

void KLPrefsWinController::refreshCountryChecks()
{
    // Setting a check state emits itemChanged. The flag makes the handler in buildRegion ignore
    // it; otherwise showing the stored choices would toggle them.
    m_fillingCountries = true;
    for (int row = 0; row < m_tableViewCompletion->rowCount(); ++row) {
        if (QTableWidgetItem *check = m_tableViewCompletion->item(row, 0))
            check->setCheckState(m_state.isCountryChecked(row) ? Qt::Checked : Qt::Unchecked);
    }
    m_fillingCountries = false;
}
