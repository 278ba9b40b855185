/*
 * Drives the quick-entry window for a witness or for a link between two persons. The person is
 * created or picked from the candidates, which reveals the information section, and OK then hands
 * the finished link to the receiver, while Cancel hands it nothing. The widgets hold what the user
 * types, copyFieldsToModel carries it into the model, and the model answers what the labels show
 * and which buttons are enabled, so a change is copied before the controls are refreshed. Typing
 * reloads the candidates after a short delay, and edits of fields and pop-ups are registered as
 * undo steps.
 */
#include "Saisie/SaisieRapide/Fenetres/KLNewTemoinWindowController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLPrenomUsuelMenu.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLViewAnimation.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/SaisieRapide/Fenetres/KLCandidatsTableView.h"
#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"
#include "Saisie/SaisieRapide/KLNewTemoinModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// In milliseconds, counted from the last keystroke in an identity field.
constexpr int kDelaiRecherche = 200;

// A band with its title over one of the band images.
KLImageView *caption(const char *key, const char *image, QWidget *parent)
{
    return KLImageView::bandeau(QLatin1String(image), loc(key), parent);
}

// A separator takes up an index of its own in the combo box. With the entries A, separator, B, the
// index of B is 2, and such indexes are what setMenuIndex receives from the pop-up.
void fillPopUp(QComboBox *popUp, const QList<KLLienMenuItem> &menu)
{
    popUp->clear();
    for (const KLLienMenuItem &line : menu) {
        if (line.separator)
            popUp->insertSeparator(popUp->count());
        else
            popUp->addItem(line.title, QVariant::fromValue(line.tag));
    }
}

} // namespace

// The document and the receiver are taken by reference and so must exist, while the event, the
// owner and the edited link are pointers. The caller gets the handle only, not the controller.
std::unique_ptr<KLNewTemoinWindow> KLNewTemoinWindowController::Maker::make(MyDocument &document,
    const KLEvenement *event, const KLIndividu *owner, KLNewTemoinController &temoinController,
    bool saveDatabase, const KLLienIndividu *editingLien, bool hidesListeIndis, qint64 newTemoinID)
{
    auto *controller = new KLNewTemoinWindowController(
        &document, event, owner, &temoinController, saveDatabase, editingLien, hidesListeIndis, newTemoinID);
    controller->window()->show();
    return std::make_unique<KLControllerWindowHandleSecondLevel<KLNewTemoinWindow>>(controller);
}

// The order of the steps matters. The model exists first because the layout asks it which title to
// show, and the candidates model exists before the table that is built on it. The model is opened
// before setUpMode reads its menu and values. The focus connection comes last, so no focus change
// reaches changeDefaultButton while the widgets are being set up; setUpMode calls that method
// itself.
KLNewTemoinWindowController::KLNewTemoinWindowController(MyDocument *document, const KLEvenement *event,
    const KLIndividu *owner, KLNewTemoinController *temoinController, bool saveDatabase,
    const KLLienIndividu *editingLien, bool hidesListeIndis, qint64 newTemoinID)
    : m_document(document)
    , m_mainController(temoinController)
    , m_saveDatabase(saveDatabase)
    , m_model(std::make_unique<KLNewTemoinModel>(
          document, event, owner, temoinController, editingLien, hidesListeIndis, newTemoinID))
{
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    window->setObjectName(QStringLiteral("SaisieFlashTemoin"));
    setWindow(window);
    m_candidats = new KLNewTemoinCandidatsModel(document, this);
    m_timerRecherche = new QTimer(this);
    m_timerRecherche->setSingleShot(true);
    m_timerRecherche->setInterval(kDelaiRecherche);
    connect(m_timerRecherche, &QTimer::timeout, this, [this] { loadListeIndis(); });
    buildSaisieFlashTemoin();
    awakeFromNib();
    m_model->open();
    setUpMode();
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this] { changeDefaultButton(); });
}

KLNewTemoinWindowController::~KLNewTemoinWindowController()
{
    // The candidates model is a child of this controller, while the table belongs to the window.
    // The two may go at different moments, so the table lets go of the model here.
    invalidate();
    if (m_table)
        m_table->setModel(nullptr);
}

// Ends the work that runs on its own (focus tracking, reveal, delayed search, media viewer) and
// forgets the receiver, so a later OK or Cancel reports to no one. It may run more than once, as
// the destructor calls it again.
void KLNewTemoinWindowController::invalidate()
{
    disconnect(m_focusConnection);
    stopReveal();
    if (m_timerRecherche)
        m_timerRecherche->stop();
    if (m_mediaViewer) {
        m_mediaViewer->invalidate();
        m_mediaViewer.reset();
    }
    m_mainController = nullptr;
}

// True from a keystroke until the delayed search runs. A direct call of loadListeIndis ends the
// wait as well, since it stops the timer.
bool KLNewTemoinWindowController::isSearchPending() const
{
    return m_timerRecherche && m_timerRecherche->isActive();
}

// The layout "SaisieFlashTemoin": the person section (the new person on the
// left, the candidates on the right, Create and Choose under them), the
// information section (the information line, the role or link fields, the
// note) and OK and Cancel.
void KLNewTemoinWindowController::buildSaisieFlashTemoin()
{
    auto *root = new QWidget(window());
    root->setObjectName(QStringLiteral("mainView"));
    window()->setCentralWidget(root);
    auto *layout = new QVBoxLayout(root);

    KLImageView *titre
        = caption(m_model->isLienIndi() ? "KLLOC_TITRE_SAISIE_LIEN_INDI" : "KLLOC_TITRE_SAISIE_TEMOIN",
            "BandeauClair.png", root);
    titre->setObjectName(QStringLiteral("imgViewBandeauTitre"));
    m_labelSousTitre = titre->bandeauTitle();
    m_labelSousTitre->setObjectName(QStringLiteral("labelSousTitre"));
    layout->addWidget(titre);

    // The person section.
    m_vueTemoin = new QWidget(root);
    m_vueTemoin->setObjectName(QStringLiteral("vueTemoin"));
    auto *personLayout = new QVBoxLayout(m_vueTemoin);
    personLayout->setContentsMargins(0, 0, 0, 0);
    m_upperSplitView = new QSplitter(Qt::Horizontal, m_vueTemoin);
    m_upperSplitView->setObjectName(QStringLiteral("upperSplitView"));
    // Neither half can be dragged down to nothing, so Create and Choose both stay within reach.
    m_upperSplitView->setChildrenCollapsible(false);

    auto *creer = new QWidget(m_upperSplitView);
    creer->setObjectName(QStringLiteral("vueFondCreer"));
    creer->setMinimumWidth(505);
    auto *creerLayout = new QVBoxLayout(creer);
    creerLayout->addWidget(caption("KLLOC_SAISIETEMOIN_IDENTITE", "BandeauClair50.png", creer));
    auto *form = new QFormLayout;
    m_nom = new KLTextField(creer);
    m_nom->setObjectName(QStringLiteral("textFieldNom"));
    m_prenoms = new KLTextField(creer);
    m_prenoms->setObjectName(QStringLiteral("textFieldPrenoms"));
    m_prenoms->setButtonImage(QStringLiteral("Fleche_bouton_12"), [this] { openMenuPrenomUsuel(); });
    m_prenoms->setHideButton(2);
    if (m_prenoms->innerButton())
        m_prenoms->innerButton()->setToolTip(loc("KLLOC__PRENOM_USUEL_PROMPT"));
    m_sexe = new KLTextField(creer);
    m_sexe->setObjectName(QStringLiteral("textFieldSexe"));
    m_sexe->setMaximumWidth(60);
    // The field holds the displayed text of a sex and not its code: stringBySexe writes it, and
    // sexeByString reads it back in copyFieldsToModel.
    m_sexe->setText(KLIndividu::stringBySexe(KLIndividu::kSexeIndetermine));
    m_profession = new KLTextField(creer);
    m_profession->setObjectName(QStringLiteral("textFieldProfession"));
    m_signature = new QComboBox(creer);
    m_signature->setObjectName(QStringLiteral("popSignature"));
    const char *const signatures[]
        = { "KLLOC_PREFS_SIGNATURE_INCONNUE", "KLLOC_PREFS_SIGNATURE_OUI", "KLLOC_PREFS_SIGNATURE_NON" };
    // The item data is the position in the array: 0 for unknown, 1 for yes, 2 for no. setUpMode
    // looks the preference up by this number, and copyFieldsToModel stores it, so the order of the
    // array must not change.
    for (int tag = 0; tag < 3; ++tag)
        m_signature->addItem(loc(signatures[tag]), tag);
    form->addRow(loc("KLLOC_SAISIETEMOIN_NOM"), m_nom);
    form->addRow(loc("KLLOC_SAISIETEMOIN_PRENOMS"), m_prenoms);
    form->addRow(loc("KLLOC_SAISIETEMOIN_SEXE"), m_sexe);
    form->addRow(loc("KLLOC_SAISIETEMOIN_PROFESSION"), m_profession);
    form->addRow(loc("KLLOC_SAISIETEMOIN_SIGNATURE"), m_signature);
    creerLayout->addLayout(form);
    auto *flags = new QGridLayout;
    m_confidentiel = new QCheckBox(loc("KLLOC_SAISIETEMOIN_CONFIDENTIEL"), creer);
    m_marque = new QCheckBox(loc("KLLOC_SAISIETEMOIN_MARQUE"), creer);
    m_sansPosterite = new QCheckBox(loc("KLLOC_SAISIETEMOIN_SANS_POSTERITE"), creer);
    m_sansAlliance = new QCheckBox(loc("KLLOC_SAISIETEMOIN_SANS_ALLIANCE"), creer);
    m_secondaire = new QCheckBox(loc("KLLOC_SAISIETEMOIN_SECONDAIRE"), creer);
    flags->addWidget(m_confidentiel, 0, 0);
    flags->addWidget(m_marque, 0, 1);
    flags->addWidget(m_secondaire, 0, 2);
    flags->addWidget(m_sansPosterite, 1, 0);
    flags->addWidget(m_sansAlliance, 1, 1);
    creerLayout->addLayout(flags);
    // Stays an empty container until setUpMode gives it to the media viewer, which happens only
    // when the person section is shown.
    m_vueMedias = new QWidget(creer);
    m_vueMedias->setObjectName(QStringLiteral("vueMedias"));
    m_vueMedias->setMinimumHeight(8);
    creerLayout->addWidget(m_vueMedias, 1);
    m_creer = new QPushButton(loc("KLLOC_SAISIETEMOIN_CREER"), creer);
    m_creer->setObjectName(QStringLiteral("btnCreer"));
    creerLayout->addWidget(m_creer, 0, Qt::AlignHCenter);

    auto *choisir = new QWidget(m_upperSplitView);
    choisir->setObjectName(QStringLiteral("vueFondChoisir"));
    choisir->setMinimumWidth(200);
    auto *choisirLayout = new QVBoxLayout(choisir);
    choisirLayout->addWidget(caption("KLLOC_SAISIETEMOIN_EXISTANTS", "BandeauClair50.png", choisir));
    m_table = klNewCandidatsTableView(m_candidats, choisir);
    // The list fits in the least room the split view leaves it.
    m_table->setMinimumSize(150, 200);
    choisirLayout->addWidget(m_table, 1);
    m_choisir = new QPushButton(loc("KLLOC_SAISIETEMOIN_CHOISIR"), choisir);
    m_choisir->setObjectName(QStringLiteral("btnChoisir"));
    choisirLayout->addWidget(m_choisir, 0, Qt::AlignHCenter);
    m_upperSplitView->addWidget(creer);
    m_upperSplitView->addWidget(choisir);
    // Only the candidates' side has a stretch factor, so width gained by the window goes to the
    // list.
    m_upperSplitView->setStretchFactor(1, 1);
    personLayout->addWidget(m_upperSplitView);
    layout->addWidget(m_vueTemoin, 1);

    // The information section.
    m_vueInfosTemoin = new QWidget(root);
    m_vueInfosTemoin->setObjectName(QStringLiteral("vueInfosTemoin"));
    auto *infosLayout = new QVBoxLayout(m_vueInfosTemoin);
    infosLayout->setContentsMargins(0, 0, 0, 0);
    infosLayout->addWidget(caption("KLLOC_SAISIETEMOIN_INFOS", "BandeauClair.png", m_vueInfosTemoin));
    m_infos = new QLabel(m_vueInfosTemoin);
    m_infos->setObjectName(QStringLiteral("textFieldInfos"));
    m_infos->setWordWrap(true);
    // Without this the label would guess the format, and a text that looks like markup would be
    // rendered instead of shown as it stands.
    m_infos->setTextFormat(Qt::PlainText);
    infosLayout->addWidget(m_infos);

    m_tabs = new QStackedWidget(m_vueInfosTemoin);
    m_tabs->setObjectName(QStringLiteral("tabInfosLien"));
    // The fields never spread out: room left over goes below the note.
    m_tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *role = new QWidget(m_tabs);
    // The form is also kept in a member because applyMenuChoice shows and hides its title row
    // later.
    auto *roleForm = m_roleForm = new QFormLayout(role);
    roleForm->setContentsMargins(0, 0, 0, 0);
    m_popRole = new QComboBox(role);
    m_popRole->setObjectName(QStringLiteral("popRole"));
    m_ageActe = new KLTextField(role);
    m_ageActe->setObjectName(QStringLiteral("textFieldAgeActe"));
    m_ageReel = new QLabel(role);
    m_ageReel->setObjectName(QStringLiteral("textFieldAgeReel"));
    m_titreTemoin = new KLTextField(role);
    m_titreTemoin->setObjectName(QStringLiteral("textFieldTitreTemoin"));
    m_titreTemoinLabel = new QLabel(loc("KLLOC_SAISIETEMOIN_TITRE"), role);
    roleForm->addRow(loc("KLLOC_SAISIETEMOIN_ROLE"), m_popRole);
    roleForm->addRow(m_titreTemoinLabel, m_titreTemoin);
    roleForm->addRow(loc("KLLOC_SAISIETEMOIN_AGE_ACTE"), m_ageActe);
    roleForm->addRow(loc("KLLOC_SAISIETEMOIN_AGE_REEL"), m_ageReel);
    m_tabs->addWidget(role);
    auto *lien = new QWidget(m_tabs);
    auto *lienForm = m_lienForm = new QFormLayout(lien);
    lienForm->setContentsMargins(0, 0, 0, 0);
    m_popType = new QComboBox(lien);
    m_popType->setObjectName(QStringLiteral("popType"));
    m_titreLien = new KLTextField(lien);
    m_titreLien->setObjectName(QStringLiteral("textFieldTitreLien"));
    m_titreLienLabel = new QLabel(loc("KLLOC_SAISIETEMOIN_TITRE"), lien);
    m_sens = new QCheckBox(loc("KLLOC_SAISIETEMOIN_SENS"), lien);
    m_sens->setObjectName(QStringLiteral("btnSensLien"));
    lienForm->addRow(loc("KLLOC_SAISIETEMOIN_TYPE_LIEN"), m_popType);
    lienForm->addRow(m_titreLienLabel, m_titreLien);
    lienForm->addRow(QString(), m_sens);
    m_tabs->addWidget(lien);
    infosLayout->addWidget(m_tabs);
    auto *noteForm = new QFormLayout;
    m_note = new KLTextField(m_vueInfosTemoin);
    m_note->setObjectName(QStringLiteral("textFieldNote"));
    noteForm->addRow(loc("KLLOC_SAISIETEMOIN_NOTE"), m_note);
    infosLayout->addLayout(noteForm);
    infosLayout->addStretch(1);
    layout->addWidget(m_vueInfosTemoin);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_annuler = new QPushButton(loc("KLLOC_SAISIETEMOIN_ANNULER"), root);
    m_annuler->setObjectName(QStringLiteral("btnAnnuler"));
    m_ok = new QPushButton(loc("KLLOC_SAISIETEMOIN_OK"), root);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    buttons->addWidget(m_annuler);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    // Wiring.
    for (KLTextField *field :
        { m_nom, m_prenoms, m_sexe, m_profession, m_ageActe, m_titreTemoin, m_titreLien, m_note }) {
        field->installEventFilter(this);
        // textEdited is emitted for the user's typing but not for setText. Text set by code
        // therefore starts no search and opens no completions, and the code that sets it has to
        // see to the copy into the model itself.
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            copyFieldsToModel();
            if (field == m_nom || field == m_prenoms || field == m_sexe || field == m_profession)
                activeTimerRecherche();
            // Surnames, first names and occupations of the file are offered.
            const int kind = field == m_nom ? 2 : field == m_prenoms ? 4 : field == m_profession ? 6 : 0;
            // A kind of 0 stands for a field without completions, such as the age or the note, and
            // no list is asked for.
            if (KLListeCompletionController *list = completion(); list && kind && m_document)
                list->loadCompletionsForField(field, kind, m_document, this, window());
            enableControls();
            changeLabelInfos();
        });
        connect(field, &QLineEdit::editingFinished, this, [this, field] { fieldDidEndEditing(field); });
    }
    // The sex field already has fieldDidEndEditing connected by the loop above. Qt calls the slots
    // in the order of connection, so the undo step is registered first and the candidates are
    // reloaded after it.
    connect(m_sexe, &QLineEdit::editingFinished, this, [this] { changeSexe(); });
    connect(m_creer, &QPushButton::clicked, this, [this] { clickCreateIndi(); });
    connect(m_choisir, &QPushButton::clicked, this, [this] { clickChooseIndi(); });
    connect(m_table, &QTableView::doubleClicked, this, [this] { clickChooseIndi(); });
    // Clicks, arrow keys and the selection made by showSelection all come through here, so the
    // model's row and the summary shown follow the table. The selection model comes with the
    // table's model: setting another model on the table would lose this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            m_model->setSelectedRow(current.isValid() ? current.row() : -1);
            enableControls();
            if (m_document && m_document->navigation())
                m_document->navigation()->showResumeForIndiId(m_model->idSelectedIndi());
        });
    // Unlike currentIndexChanged, activated is emitted only for a choice of the user, so the
    // setCurrentIndex calls in this class do not come back here.
    connect(m_popRole, &QComboBox::activated, this, [this] { changePopUp(m_popRole); });
    connect(m_popType, &QComboBox::activated, this, [this] { changePopUp(m_popType); });
    connect(m_sens, &QCheckBox::toggled, this, [this] { changeSensLienIndiIndi(); });
    for (QCheckBox *box : { m_confidentiel, m_marque, m_sansPosterite, m_sansAlliance, m_secondaire })
        connect(box, &QCheckBox::toggled, this, [this] { copyFieldsToModel(); });
    connect(m_signature, &QComboBox::activated, this, [this] { copyFieldsToModel(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { validateModalWindow(); });
    connect(m_annuler, &QPushButton::clicked, this, [this] { abortModalWindow(); });
}

void KLNewTemoinWindowController::setUpMode()
{
    // Two separate choices meet in this method: the model's kind of link picks the role page or
    // the link page, and hidesListeIndis decides whether the person section is shown or the
    // information appears at once. The fields must be filled from the model before applyMenuChoice
    // runs, because that copies every field back and would replace the stored age and note with
    // empty text.
    const bool lienIndi = m_model->isLienIndi();
    QComboBox *popUp = lienIndi ? m_popType : m_popRole;
    fillPopUp(popUp, m_model->menu());
    m_tabs->setCurrentIndex(lienIndi ? 1 : 0);
    // The other mode's page takes no room.
    m_tabs->widget(lienIndi ? 0 : 1)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    window()->setMinimumWidth(460);

    if (m_model->hidesListeIndis()) {
        m_vueTemoin->hide();
        m_vueInfosTemoin->show();
        // The information keeps its own height; room left over goes under it.
        m_vueInfosTemoin->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        if (auto *rootLayout = qobject_cast<QBoxLayout *>(window()->centralWidget()->layout()))
            rootLayout->insertStretch(rootLayout->indexOf(m_vueInfosTemoin) + 1, 1);
        (lienIndi ? static_cast<QWidget *>(m_popType) : m_ageActe)->setFocus();
    } else {
        m_vueInfosTemoin->hide();
        const int defaultSignature = int(
            KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLPrefsDefaultSignature")));
        // A preference that matches no tag gives -1, and the first item, unknown, is then shown.
        const int at = m_signature->findData(defaultSignature);
        m_signature->setCurrentIndex(at < 0 ? 0 : at);
        // The media of the person being typed hang on the temporary owner
        // until the person is created.
        if (m_document) {
            m_mediaViewer = KLDocumentSubsystemFactory::current().createMediaViewerInModalWindow(
                *m_document, 0, m_vueMedias);
            if (m_mediaViewer) {
                m_mediaViewer->changeDragTypes(
                    { QStringLiteral("KLDragMedias"), QStringLiteral("text/uri-list") });
                m_mediaViewer->setProprietaire(KLNewTemoinModel::kProprietaireTemporaire);
            }
        }
        m_nom->setFocus();
    }

    if (m_model->isEditing()) {
        m_ageActe->setText(m_model->age);
        (lienIndi ? m_titreLien : m_titreTemoin)->setText(m_model->titre);
        m_note->setText(m_model->note);
        // Unlike activated, toggled is also emitted for changes made by code. Unblocked, it would
        // run changeSensLienIndiIndi while the window is still being filled.
        const QSignalBlocker blocker(m_sens);
        m_sens->setChecked(m_model->intervertirSensLienIndi);
    }
    popUp->setCurrentIndex(int(m_model->initialMenuIndex()));
    // With -1 no line counts as shown yet. The first line is applied directly and not through
    // changePopUp, so opening the window registers no undo step.
    m_previousMenuSelectedItem = -1;
    applyMenuChoice(popUp);
    m_previousMenuSelectedItem = popUp->currentIndex();

    if (!m_model->hidesListeIndis())
        loadListeIndis();
    changeLabelInfos();
    enableControls();
    afficheAgeEvenement();
    changeDefaultButton();
    // Recorded once everything is filled in, so the texts the window opens with do not count as an
    // edit.
    for (KLTextField *field :
        { m_nom, m_prenoms, m_sexe, m_profession, m_ageActe, m_titreTemoin, m_titreLien, m_note })
        m_strEndEditing.insert(field, field->text());
    window()->setWindowTitle(titreSaisieTemoin());
    window()->adjustSize();
    // Only without the person section: otherwise the window must stay free to grow when the
    // information is revealed.
    if (m_model->hidesListeIndis())
        window()->setFixedHeight(window()->sizeHint().height());
}

QString KLNewTemoinWindowController::titreSaisieTemoin() const
{
    return m_model->titreSaisieTemoin();
}

// Works in one direction and for all the fields at once, so a field changed by code must hold its
// final text before this runs. The title is taken from the field of the current mode. The chosen
// usual first name is not copied, as no widget holds it: didSelectPrenomUsuel writes it straight
// into the model.
void KLNewTemoinWindowController::copyFieldsToModel()
{
    KLSaisieRapidePersonne &p = m_model->personne;
    p.nom = m_nom->text();
    p.prenoms = m_prenoms->text();
    p.sexe = KLIndividu::sexeByString(m_sexe->text());
    p.profession = m_profession->text();
    p.signature = m_signature->currentData().toInt();
    p.confidentiel = m_confidentiel->isChecked();
    p.marque = m_marque->isChecked();
    p.sansPosterite = m_sansPosterite->isChecked();
    p.sansAlliance = m_sansAlliance->isChecked();
    p.secondaire = m_secondaire->isChecked();
    m_model->age = m_ageActe->text();
    m_model->titre = (m_model->isLienIndi() ? m_titreLien : m_titreTemoin)->text();
    m_model->note = m_note->text();
    m_model->intervertirSensLienIndi = m_sens->isChecked();
}

// --- Candidates ------------------------------------------------------------------------

void KLNewTemoinWindowController::activeTimerRecherche()
{
    // Starting a running timer restarts it. With keystrokes at 0, 150 and 300 ms there is a single
    // search, at 500 ms.
    if (!m_model->hidesListeIndis())
        m_timerRecherche->start();
}

// The timer is stopped first, so a search still waiting after typing does not repeat this one. The
// data then goes from the fields to the model, from the model's codes to the table, and the
// model's selected row is shown last.
void KLNewTemoinWindowController::loadListeIndis()
{
    m_timerRecherche->stop();
    if (m_model->hidesListeIndis())
        return;
    copyFieldsToModel();
    m_model->loadListeIndis();
    m_candidats->setCodesIndi(m_model->arrayCodesIndi());
    showSelection();
}

void KLNewTemoinWindowController::showSelection()
{
    const int row = m_model->selectedRow();
    if (row < 0) {
        // clearSelection leaves the current index alone and so does not emit currentRowChanged,
        // which is why the model is told here that no row is selected.
        m_table->selectionModel()->clearSelection();
        m_model->setSelectedRow(-1);
        enableControls();
        return;
    }
    // The column only serves to get an index, as the Rows flag extends the selection to the whole
    // row. When that row is already the current one, no signal follows, so the buttons are
    // refreshed below in any case.
    const QModelIndex index = m_candidats->index(row, KLNewTemoinCandidatsModel::ColumnDescription);
    m_table->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
    enableControls();
}

// --- Create, Choose and the expansion --------------------------------------------------

void KLNewTemoinWindowController::endEditing()
{
    // The edit in progress is ended before the copy because ending one can change fields:
    // fieldDidEndEditing tidies the first names and derives the sex from them.
    if (window())
        window()->endEditingAndFocus();
    copyFieldsToModel();
}

void KLNewTemoinWindowController::clickCreateIndi()
{
    endEditing();
    // The model decides whether the entry moves on, and the section is revealed only if it answers
    // true. The labels, the buttons and the age are refreshed either way.
    if (m_model->clickCreateIndi())
        expandWindow();
    changeLabelInfos();
    enableControls();
    afficheAgeEvenement();
}

void KLNewTemoinWindowController::clickChooseIndi()
{
    endEditing();
    // Asked again here because a double click on the list does not pass through the button and its
    // enabled state, and because ending the edit may have reloaded the candidates.
    if (!m_model->canChoose())
        return;
    if (m_model->clickChooseIndi())
        expandWindow();
    changeLabelInfos();
    enableControls();
    afficheAgeEvenement();
}

void KLNewTemoinWindowController::expandWindow()
{
    // A reveal still running is finished off first, so two animations never work on the same
    // height.
    stopReveal();
    m_vueInfosTemoin->show();
    // Tab now leads from the occupation, the last text field above, to the first control of the
    // revealed section.
    QWidget::setTabOrder(m_profession, m_model->isLienIndi() ? static_cast<QWidget *>(m_popType) : m_ageActe);
    (m_model->isLienIndi() ? static_cast<QWidget *>(m_popType) : m_ageActe)->setFocus();
    changeDefaultButton();
    // The information section is revealed downwards, the window growing
    // with it; the frame it ends with is the one it gets at once.
    const int milliseconds = KLViewAnimation::duration();
    const int height = m_vueInfosTemoin->sizeHint().height();
    // With no duration, a hidden window or no height to reveal there is nothing to animate. The
    // section then gets its final size at once, by the same method that ends the animation.
    if (milliseconds <= 0 || !window()->isVisible() || height <= 0) {
        endReveal();
        return;
    }
    m_vueInfosTemoin->setMaximumHeight(0);
    m_reveal = new QVariantAnimation(this);
    m_reveal->setObjectName(QStringLiteral("revealAnimation"));
    m_reveal->setDuration(milliseconds);
    m_reveal->setStartValue(0);
    m_reveal->setEndValue(height);
    // Each step raises the cap on the section's height, and the window takes the height its
    // contents then ask for. With a section 180 pixels high the cap runs from 0 to 180.
    connect(m_reveal, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_vueInfosTemoin->setMaximumHeight(value.toInt());
        window()->resize(window()->width(), window()->sizeHint().height());
    });
    connect(m_reveal, &QVariantAnimation::finished, this, [this] { endReveal(); });
    // The animation deletes itself when it stops, so m_reveal must be tested before each use, as
    // stopReveal and isRevealing do.
    m_reveal->start(QAbstractAnimation::DeleteWhenStopped);
}

void KLNewTemoinWindowController::endReveal()
{
    if (!m_vueInfosTemoin || !window())
        return;
    // The cap left by the reveal is lifted before the window is measured, so the section can take
    // its natural height. The position on the screen is checked last, with the final frame.
    m_vueInfosTemoin->setMaximumHeight(QWIDGETSIZE_MAX);
    window()->adjustSize();
    checkWindowInScreen(window()->frameGeometry());
}

void KLNewTemoinWindowController::stopReveal()
{
    if (m_reveal) {
        // Stopped, the animation goes without its end: the section is
        // given its room here.
        m_reveal->stop();
        if (m_vueInfosTemoin)
            m_vueInfosTemoin->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

bool KLNewTemoinWindowController::isRevealing() const
{
    return m_reveal && m_reveal->state() == QAbstractAnimation::Running;
}

void KLNewTemoinWindowController::collapseWindowBeforeClose()
{
    stopReveal();
    // Hides the section only where Create or Choose had revealed it. In the mode without
    // candidates it is the main content of the window and stays.
    if (!m_model->hidesListeIndis() && m_model->bottomExpanded() && m_vueInfosTemoin)
        m_vueInfosTemoin->hide();
}

// --- The role and kind pop-ups ---------------------------------------------------------

void KLNewTemoinWindowController::applyMenuChoice(QComboBox *popUp)
{
    // The model learns the line first, because whether a title is shown, and which one, follows
    // from it. The title must be in its field before copyFieldsToModel runs, or the previous title
    // would be written back over it. Hiding the row hides its label too.
    m_model->setMenuIndex(popUp->currentIndex());
    KLTextField *field = m_model->isLienIndi() ? m_titreLien : m_titreTemoin;
    const bool shows = m_model->showsTitre();
    (m_model->isLienIndi() ? m_lienForm : m_roleForm)->setRowVisible(field, shows);
    if (shows)
        field->setText(m_model->titre);
    copyFieldsToModel();
    changeLabelInfos();
}

void KLNewTemoinWindowController::changePopUp(QComboBox *popUp)
{
    const int chosen = popUp->currentIndex();
    // The combo box also reports a line that was already shown. Stopping here keeps such a click
    // from adding an undo step that changes nothing.
    if (chosen == m_previousMenuSelectedItem)
        return;
    applyMenuChoice(popUp);
    // One undo step puts back the line shown before.
    {
        const QSignalBlocker blocker(popUp);
        popUp->setCurrentIndex(int(m_previousMenuSelectedItem));
    }
    m_applyingUndo = true;
    registerSaisie({ {}, {}, popUp, {}, chosen });
    m_applyingUndo = false;
    m_previousMenuSelectedItem = chosen;
    enableControls();
}

void KLNewTemoinWindowController::changeSensLienIndiIndi()
{
    m_model->intervertirSensLienIndi = m_sens->isChecked();
    changeLabelInfos();
    enableControls();
}

void KLNewTemoinWindowController::changeSexe()
{
    // Not made redundant by the reload: without the candidates list, loadListeIndis returns before
    // it copies the fields.
    copyFieldsToModel();
    loadListeIndis();
    changeLabelInfos();
}

// --- Field editing ---------------------------------------------------------------------

bool KLNewTemoinWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only notes the start of an edit. The event still goes on to the base class, so
    // the field receives its focus as usual.
    if (event->type() == QEvent::FocusIn) {
        if (auto *field = qobject_cast<KLTextField *>(watched))
            fieldDidBeginEditing(field);
    }
    return KLWindowController::eventFilter(watched, event);
}

void KLNewTemoinWindowController::fieldDidBeginEditing(KLTextField *field)
{
    m_strBeginEditing.insert(field, field->text());
}

// An edit becomes one undo step when the text at its end differs from the text at its start.
// editingFinished may come twice, on Return and when the focus leaves. The first call records the
// final text as the next starting point, so the second finds no difference and registers nothing.
void KLNewTemoinWindowController::fieldDidEndEditing(KLTextField *field)
{
    if (field == m_prenoms) {
        // Done before the comparison, so that the undo step holds the tidied text: "Anne  Marie "
        // becomes "Anne Marie". The text is set only if it differs, since setText moves the
        // cursor.
        const QString tidy = KLStringCat::removeDoubleSpaces(m_prenoms->text()).trimmed();
        if (tidy != m_prenoms->text())
            m_prenoms->setText(tidy);
    }
    // The text the field held when its editing began (the focus may have
    // come before it was watched, or without an event: the text it held
    // after its last edit then stands for it).
    const QString begin = m_strBeginEditing.value(field, m_strEndEditing.value(field));
    m_strBeginEditing.remove(field);
    m_strEndEditing.insert(field, field->text());
    if (begin != field->text()) {
        // One undo step for the field (and, for the first names, the sex
        // derived from them).
        KLUndoManager *undo = undoer();
        undo->beginUndoGrouping();
        const QString typed = field->text();
        {
            const QSignalBlocker blocker(field);
            // The field is put back to its starting text without signals, and the typed text is
            // passed on as the new value, in the same way as for the pop-ups.
            field->setText(begin);
        }
        registerSaisie({ field, {}, {}, {}, typed });
        if (field == m_prenoms) {
            // Registered before changeSexeWithPrenom writes the derived sex, while the field still
            // shows the old one.
            registerSaisie({ m_sexe, {}, {}, {}, m_sexe->text() });
            changeSexeWithPrenom();
        }
        undo->endUndoGrouping();
    }
    if (KLListeCompletionController *list = completion())
        list->fieldDidEndEditing();
    copyFieldsToModel();
    enableControls();
}

KLListeCompletionController *KLNewTemoinWindowController::completion() const
{
    // Null when there is no completions controller or when it is of another type, so each caller
    // tests the result.
    return dynamic_cast<KLListeCompletionController *>(completionsController());
}

void KLNewTemoinWindowController::completionDidChangeField(QObject *field, qint64 idSelectedElt)
{
    Q_UNUSED(idSelectedElt)
    loadListeIndis();
    // A completed surname leads on to the first names. Completed first names keep the focus:
    // setting the same text again drops any selection, and the cursor goes to the end, so another
    // first name can be added without overwriting.
    if (field == m_nom) {
        m_prenoms->setFocus();
    } else if (field == m_prenoms) {
        m_prenoms->setFocus();
        m_prenoms->setText(m_prenoms->text());
        m_prenoms->end(false);
    }
    changeLabelInfos();
}

void KLNewTemoinWindowController::openMenuPrenomUsuel()
{
    if (m_model->hidesListeIndis() || !m_document)
        return;
    copyFieldsToModel();
    // A person that lives only in this method turns the typed first names into menu entries. It is
    // dropped on return, and only the tag of the chosen entry reaches the model.
    KLIndividu working(m_document);
    working.setPrenoms(KLStringCat::removeDoubleSpaces(m_prenoms->text()).trimmed());
    if (m_model->personne.prenomUsuelID >= 0)
        working.setPrenomUsuelID(m_model->personne.prenomUsuelID);
    const QList<KLPrenomUsuelMenuItem> items = working.menuPrenomUsuel();
    // With fewer than two entries there is nothing to choose between, so no menu opens.
    if (items.size() < 2)
        return;
    auto *menu = new QMenu(m_prenoms);
    // popup returns while the menu is still open, so the menu cannot be a local object. It deletes
    // itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    KLPrenomUsuelMenu::fill(menu, items);
    connect(menu, &QMenu::triggered, this,
        [this](QAction *action) { didSelectPrenomUsuel(action->data().toLongLong()); });
    // Opens under the field, 20 pixels in from its right edge: for a field 300 wide and 22 high,
    // at the point (280, 22) of the field.
    menu->popup(m_prenoms->mapToGlobal(QPoint(m_prenoms->width() - 20, m_prenoms->height())));
}

void KLNewTemoinWindowController::didSelectPrenomUsuel(qint64 tag)
{
    // Negative tags stand for no choice, as in openMenuPrenomUsuel, which passes on only an
    // identifier of 0 or more.
    if (tag < 0)
        return;
    m_model->personne.prenomUsuelID = tag;
    if (KLListeCompletionController *list = completion())
        list->fieldDidEndEditing();
}

void KLNewTemoinWindowController::changeSexeWithPrenom()
{
    const qint64 sexe = m_model->sexeOfPrenoms(m_prenoms->text());
    // Setting the text by code emits no textEdited, so the copy and the reload follow here
    // explicitly.
    m_sexe->setText(KLIndividu::stringBySexe(sexe));
    copyFieldsToModel();
    loadListeIndis();
}

// Brings the rest of the window in line with a control whose value was just put back. For a pop-up
// the line is applied again and remembered as the one shown, so the user's next choice is compared
// with it and not with the undone one.
void KLNewTemoinWindowController::undoerDidUndo(QWidget *control)
{
    if (control == m_popRole || control == m_popType) {
        auto *popUp = static_cast<QComboBox *>(control);
        applyMenuChoice(popUp);
        m_previousMenuSelectedItem = popUp->currentIndex();
    }
    // The text put back is where the field's next edit begins.
    if (auto *field = qobject_cast<KLTextField *>(control)) {
        m_strEndEditing.insert(field, field->text());
        if (m_strBeginEditing.contains(field))
            m_strBeginEditing.insert(field, field->text());
    }
    copyFieldsToModel();
    // The delayed search is used and not a direct reload, so an undo that touches both the first
    // names and the sex ends in a single search.
    if (control == m_nom || control == m_prenoms || control == m_sexe)
        activeTimerRecherche();
    changeLabelInfos();
    enableControls();
}

void KLNewTemoinWindowController::undoerDidRedo(QWidget *control)
{
    // Redo needs the same work as undo, as the control already holds its new value in both cases.
    // The exception is a pop-up choice being registered, which changePopUp has applied itself.
    if (m_applyingUndo)
        return;
    undoerDidUndo(control);
}

// --- What the window shows --------------------------------------------------------------

void KLNewTemoinWindowController::changeLabelInfos()
{
    m_infos->setText(m_model->strInfos());
}

void KLNewTemoinWindowController::enableControls()
{
    // The answers come from the model alone, so what was typed must have been copied into it
    // before this is called.
    m_creer->setEnabled(m_model->canCreate());
    m_choisir->setEnabled(m_model->canChoose());
    m_ok->setEnabled(m_model->canValidate());
}

void KLNewTemoinWindowController::changeDefaultButton()
{
    if (!m_ok)
        return;
    // Return follows the stage of the entry. Until the information section is revealed it presses
    // Choose while the list has the focus, and Create otherwise. After that, or when there is no
    // candidates list, it presses OK.
    QPushButton *wanted = m_ok;
    if (!m_model->hidesListeIndis() && !m_model->bottomExpanded())
        wanted = m_table->hasFocus() ? m_choisir : m_creer;
    for (QPushButton *button : { m_ok, m_creer, m_choisir })
        button->setDefault(button == wanted);
}

void KLNewTemoinWindowController::afficheAgeEvenement()
{
    m_ageReel->setText(m_model->strAgeReel());
}

// --- OK and Cancel ---------------------------------------------------------------------

void KLNewTemoinWindowController::validateModalWindow()
{
    // The edit is ended before the test because it may change the values the model judges. The
    // enabled state of the button dates from before that.
    endEditing();
    if (!m_model->canValidate())
        return;
    // The person created here and the link the receiver saves make one
    // undo step: undoing the link takes the person away with it.
    QPointer<KLUndoManager> undo = m_document ? m_document->undoManager() : nullptr;
    if (undo)
        undo->beginUndoGrouping();
    // On failure the undo group is closed before the alert is shown, and the window stays as it
    // is, so the user can correct the entry and press OK again.
    KLResult<KLLienIndividu> result = m_model->validate();
    if (!result) {
        if (undo)
            undo->endUndoGrouping();
        KLFamilyFileAlerts::show(result.error());
        return;
    }
    // Must come before the receiver is called, as members may no longer be used after that. For
    // the same reason the undo manager is held in a local pointer, which becomes null if the
    // manager is destroyed meanwhile.
    collapseWindowBeforeClose();
    const bool edited = m_model->isEditing();
    // The receiver closes, and may destroy, this window.
    if (KLNewTemoinController *receiver = m_mainController) {
        if (edited)
            receiver->didEditTemoin(result.takeValue());
        else
            receiver->didChooseNewTemoin(result.takeValue());
    }
    if (undo)
        undo->endUndoGrouping();
}

// The fields are not copied, since nothing typed is kept. The model cancels before the receiver is
// told, and the call with no value comes last because the receiver may close this window.
void KLNewTemoinWindowController::abortModalWindow()
{
    if (window())
        window()->endEditingAndFocus();
    collapseWindowBeforeClose();
    m_model->cancel();
    if (KLNewTemoinController *receiver = m_mainController)
        receiver->didChooseNewTemoin(std::nullopt);
}
