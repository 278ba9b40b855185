/*
 * Runs the options window in which a card, or a book through another Genre, is set up and made.
 * The row chosen in the table gives the kind, the kind fills the previews, and the chosen preview
 * loads its model after a short delay. refreshControls copies the model into the controls while
 * m_updating is set; outside that time the signals of the controls write into the model. exportDoc
 * first loads a model still waiting, then checks the margins, saves the model, makes the document
 * and opens it, and fermer ends the window.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLOptionsFichesController.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Fenetres/KLMiseEnPageDialog.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLTableModeleCell.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Impresssions/KLMiseEnPage.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Controls/Fenetres/CoverFlowController.h"
#include "Outils/Controls/Fenetres/CoverFlowView.h"
#include "Outils/Controls/Fenetres/OpenWithMenu.h"
#include "Outils/Controls/KLDesktopEntryApplications.h"
#include "Outils/Controls/OpenWithApplications.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

QString doc(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QLatin1String(key));
}

QString ui(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

KLUserDefaults &defaults()
{
    return KLUserDefaults::standardUserDefaults();
}

// A length field in the user's unit, its numbers in the locale's form.
QDoubleSpinBox *champLongueur(QWidget *parent)
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setLocale(KLOptionsFichesChoix::localeNombres());
    // The box rounds to two decimals what it is given, but refreshControls fills it under
    // m_updating, so the rounding does not reach the model: a margin of 0.787 shows as 0.79 and
    // stays 0.787 until the user edits the field.
    spin->setRange(0, 99);
    spin->setDecimals(2);
    spin->setSingleStep(0.1);
    return spin;
}

// The swatch of a colour button; an absent colour shows a crossed square.
QIcon pastille(const QColor &color)
{
    QPixmap pixmap(28, 14);
    pixmap.fill(color.isValid() ? color : QColor(Qt::white));
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // The outline of a rectangle drawn with a one-pixel pen is one pixel wider and higher than the
    // rectangle. Taking 1 from both sides, 28 x 14 to 27 x 13, keeps the right and bottom edges
    // inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    if (!color.isValid())
        painter.drawLine(0, pixmap.height() - 1, pixmap.width() - 1, 0);
    return QIcon(pixmap);
}

// The sample file whose applications the pop-up lists.
QString fichierExemple()
{
    const QString folder = KLVTL_URL::folderTemporary();
    // An empty path tells chooseApplication that there is no sample: it then lists no application
    // and builds no menu.
    if (folder.isEmpty())
        return {};
    const QString path = folder + QStringLiteral("vtlTestFiche.docx");
    // An empty file is made when none is there, and one left by an earlier window is used again.
    // The path is returned even if the file could not be created.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    return path;
}

} // namespace

// The table of kinds: one column "type" whose cells draw the row objects.
class KLOptionsFichesController::ListeModel : public QAbstractTableModel
{
public:
    ListeModel(const KLOptionsFichesChoix::Lignes &lignes, QObject *parent)
        : QAbstractTableModel(parent)
        , m_lignes(lignes)
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A cell asked for its children answers 0, which keeps the model a flat table. columnCount
        // follows the same rule.
        return parent.isValid() ? 0 : int(m_lignes.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // checkIndex also refuses an index of another model or a row out of range, so the at()
        // below is reached with a row that exists.
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const auto &row = m_lignes.at(index.row());
        // The row object itself goes out under this role. ajusteHauteursLignes reads it back from
        // the model to work out the height of the row.
        if (role == KLTableModeleCell::kRowRole)
            return QVariant::fromValue(KLTableModeleParamsRef(row));
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return row->texte().string();
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
            return QStringLiteral("type");
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Category rows cannot be selected.
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)
            || m_lignes.at(index.row())->isRoot())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    // A reference to the rows held in the controller's m_genre, not a copy. The model sends no
    // signal of change, so the rows must stay as they are once the view has the model.
    const KLOptionsFichesChoix::Lignes &m_lignes;
};

// A check box and the model field it shows and changes.
struct KLOptionsFichesController::Liaison {
    QCheckBox *box;
    // The two accessors are pointers to members, tied to no object: they are applied to
    // m_currentModel at the moment of the call.
    bool (KLModeleFiche::*get)() const;
    void (KLModeleFiche::*set)(bool);
};

// The document comes as a reference, so a controller made here starts with a document that is not
// null. It is passed on as a pointer because invalidate later sets m_mainDocument to null, which
// fermer tests.
std::unique_ptr<KLOptionsFichesWindow> KLOptionsFichesController::Maker::make(
    MyDocument &document, qint64 indiID, qint64 unionID)
{
    return std::make_unique<KLControllerWindowHandle<KLOptionsFichesWindow>>(
        new KLOptionsFichesController(&document, indiID, unionID, m_delais));
}

// The card variant of the window. It gives the Genre its own rows and a fresh model, turns the
// couple test on, and starts the block matrix at block 1. Its preferences are kept under keys such
// as "docFiche_selType", apart from those of a Genre with another prefix.
KLOptionsFichesController::KLOptionsFichesController(
    MyDocument *document, qint64 idIndi, qint64 idUnion, Delais delais)
    : KLOptionsFichesController(document, idIndi, idUnion, delais,
        Genre { QStringLiteral("OptionsFiches"), QStringLiteral("docFiche_"),
            KLOptionsFichesChoix::typesDocsFiches(), KLOptionsFichesChoix::typeDocFicheAtIndex, 1, true,
            std::make_shared<KLModeleFiche>() })
{
}

// The parameter is moved into m_genre first, and what follows reads m_genre, since genre is
// emptied by the move. Members are initialised in the order of their declaration, so m_genre must
// stay declared before m_currentModel. m_printInfo points at the shared page layout and is no
// copy: what is set through it is what the page setup dialog shows.
KLOptionsFichesController::KLOptionsFichesController(
    MyDocument *document, qint64 idIndi, qint64 idUnion, Delais delais, Genre genre)
    : m_genre(std::move(genre))
    , m_delais(delais)
    , m_mainDocument(document)
    , m_currentModel(m_genre.modele)
    , m_idIndi(idIndi)
    , m_idUnion(idUnion)
    , m_printInfo(&KLMiseEnPage::shared())
{
    // Registered before the reads below, so that a user who has made no document yet starts from
    // row 1 and model 0.
    defaults().registerDefaults({ { m_genre.prefix + QStringLiteral("selType"), 1 },
        { m_genre.prefix + QStringLiteral("selModel"), QString() },
        { m_genre.prefix + QStringLiteral("modelIndex"), 0 } });
    const qint64 memorise = defaults().integerForKey(m_genre.prefix + QStringLiteral("selType"));
    // The remembered row may not suit the person printed now, so for a card the union takes part
    // in the choice of the first row. For the book the remembered row alone decides.
    m_typeIndex = m_genre.testCouple ? KLOptionsFichesChoix::ligneInitialeFiche(memorise, m_idUnion)
                                     : KLOptionsFichesChoix::ligneInitialeLivre(memorise);
    // No name and kind -1 mean that no model is loaded yet. updateTitreFiche does nothing while
    // the kind is negative.
    m_currentModel->InitModele(QString(), -1);
    m_modelIndex = defaults().integerForKey(m_genre.prefix + QStringLiteral("modelIndex"));
    // Single shot, so that a restart before the delay ends replaces the load that was waiting.
    m_timerAfficheImage.setSingleShot(true);
    connect(&m_timerAfficheImage, &QTimer::timeout, this, &KLOptionsFichesController::selectionModele);

    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(m_genre.layoutName);
    // The window must be set before the next calls, as buildLayout and awake both take it from
    // window(). awake in turn uses the widgets that buildLayout has made.
    setWindow(win);
    buildLayout();
    awake();
    awakeFromNib();
}

// The children of the window hold connections whose receiver is this controller, lambdas included.
// QObject would cut them in its own destructor, but only after the members of this class are gone;
// a signal sent in between would then reach a timer or a model already destroyed. They are
// therefore cut here, while the members still live.
KLOptionsFichesController::~KLOptionsFichesController()
{
    m_timerAfficheImage.stop();
    if (KLWindow *win = window()) {
        win->removeEventFilter(this);
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
    }
}

// --- Layout ---------------------------------------------------------------------------------

void KLOptionsFichesController::buildLayout()
{
    KLWindow *win = window();
    // testCouple also serves to tell a card (true) from a book (false), here and in the separator
    // of the paper label, the blocks and the closing.
    win->setWindowTitle(
        doc(m_genre.testCouple ? "KLLOC_DOC_TITRE_OPTIONS_FICHES" : "KLLOC_DOC_TITRE_OPTIONS_LIVRES"));
    auto *root = new QWidget(win);
    auto *main = new QVBoxLayout(root);
    auto *split = new QSplitter(Qt::Horizontal, root);
    main->addWidget(split, 1);

    m_tvListeFiches = new QTableView(split);
    m_tvListeFiches->setObjectName(QStringLiteral("tvListeFiches"));
    m_tvListeFiches->horizontalHeader()->hide();
    m_tvListeFiches->verticalHeader()->hide();
    m_tvListeFiches->horizontalHeader()->setStretchLastSection(true);
    m_tvListeFiches->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tvListeFiches->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tvListeFiches->setShowGrid(false);
    m_tvListeFiches->setMinimumWidth(200);
    m_tvListeFiches->setWordWrap(true);

    auto *droite = new QWidget(split);
    auto *droiteLayout = new QVBoxLayout(droite);
    droiteLayout->setContentsMargins(0, 0, 0, 0);
    m_vueCoverflow = new CoverFlowView(droite);
    m_vueCoverflow->setObjectName(QStringLiteral("vueCoverflow"));
    m_vueCoverflow->setMinimumHeight(260);
    droiteLayout->addWidget(m_vueCoverflow, 1);

    m_onglets = new QTabWidget(droite);
    m_onglets->setObjectName(QStringLiteral("onglets"));
    droiteLayout->addWidget(m_onglets);

    // Contents: the blocks and the content switches.
    auto *contenu = new QWidget(m_onglets);
    auto *contenuLayout = new QHBoxLayout(contenu);
    auto *boxBlocs = new QGroupBox(doc("KLLOC_DOC_BOX_BLOCS"), contenu);
    m_matrixBox = boxBlocs;
    m_matrixLayout = new QVBoxLayout(boxBlocs);
    // This stretch stays the last item of the layout: updateMatrixFromArrayBlocs inserts its rows
    // just before it, which keeps them packed at the top.
    m_matrixLayout->addStretch();
    auto *colonneBlocs = new QVBoxLayout;
    colonneBlocs->addWidget(boxBlocs, 1);
    auto *privees = new QCheckBox(doc("KLLOC_DOC_CHK_DONNEES_PRIVEES"), contenu);
    privees->setObjectName(QStringLiteral("chkDonneesPrivees"));
    lier(privees, &KLModeleFiche::donneesPrivees, &KLModeleFiche::setDonneesPrivees);
    colonneBlocs->addWidget(privees);
    contenuLayout->addLayout(colonneBlocs);
    const auto box = [](const char *name, const char *key, QWidget *parent) {
        auto *check = new QCheckBox(doc(key), parent);
        check->setObjectName(QLatin1String(name));
        return check;
    };
    m_groupIndi = new QGroupBox(doc("KLLOC_DOC_GROUP_INDI_TITLE"), contenu);
    m_groupIndi->setObjectName(QStringLiteral("groupIndi"));
    auto *indiLayout = new QVBoxLayout(m_groupIndi);
    auto *groupEvents = new QGroupBox(doc("KLLOC_DOC_GROUP_EVENTS_TITLE"), contenu);
    auto *eventsLayout = new QVBoxLayout(groupEvents);
    // A new content switch needs one more entry here and nothing else in this method: the loop
    // makes the box, puts it in the group that indi selects and ties it to the model through lier.
    // The name becomes the object name by which layoutOptionsForType and activeOptionsForBloc find
    // the box, so a name changed here must be changed there too.
    const struct {
        const char *name;
        const char *key;
        bool indi;
        bool (KLModeleFiche::*get)() const;
        void (KLModeleFiche::*set)(bool);
    } cases[] = {
        { "chkImages", "KLLOC_DOC_IMAGE_PRINCIPALE_TITLE", true, &KLModeleFiche::withImages,
            &KLModeleFiche::setWithImages },
        { "chkProfession", "KLLOC_DOC_CHK_PROFESSION", true, &KLModeleFiche::withProfession,
            &KLModeleFiche::setWithProfession },
        { "chkTitre", "KLLOC_DOC_CHK_TITRE", true, &KLModeleFiche::withTitre, &KLModeleFiche::setWithTitre },
        { "chkFiliation", "KLLOC_DOC_CHK_FILIATION", true, &KLModeleFiche::withFiliation,
            &KLModeleFiche::setWithFiliation },
        { "chkNumeros", "KLLOC_DOC_CHK_NUMEROS", true, &KLModeleFiche::withNumeros,
            &KLModeleFiche::setWithNumeros },
        { "chkSignature", "KLLOC_DOC_CHK_SIGNATURE", true, &KLModeleFiche::withSignature,
            &KLModeleFiche::setWithSignature },
        { "chkEtiquettes", "KLLOC_DOC_CHK_ETIQUETTES", true, &KLModeleFiche::withEtiquettes,
            &KLModeleFiche::setWithEtiquettes },
        { "chkRubriquesPerso", "KLLOC_DOC_CHK_RUBRIQUES_PERSO", true, &KLModeleFiche::withRubriquesPerso,
            &KLModeleFiche::setWithRubriquesPerso },
        { "chkNotesIndis", "KLLOC_DOC_CHK_NOTES_INDIS", true, &KLModeleFiche::withNotesIndis,
            &KLModeleFiche::setWithNotesIndis },
        { "chkStatutUnion", "KLLOC_DOC_CHK_STATUT_UNION", true, &KLModeleFiche::withStatutUnion,
            &KLModeleFiche::setWithStatutUnion },
        { "chkTemoins", "KLLOC_DOC_CHK_TEMOINS", false, &KLModeleFiche::withTemoins,
            &KLModeleFiche::setWithTemoins },
        { "chkSources", "KLLOC_DOC_CHK_SOURCES", false, &KLModeleFiche::withSources,
            &KLModeleFiche::setWithSources },
        { "chkNotes", "KLLOC_DOC_CHK_NOTES", false, &KLModeleFiche::withNotesEvents,
            &KLModeleFiche::setWithNotesEvents },
        { "chkEventsCroises", "KLLOC_DOC_CHK_EVENTS_CROISES", false, &KLModeleFiche::eventsCroises,
            &KLModeleFiche::setEventsCroises },
        { "chkEventsMineurs", "KLLOC_DOC_CHK_EVENTS_MINEURS", false, &KLModeleFiche::eventsMineurs,
            &KLModeleFiche::setEventsMineurs },
        { "chkEventsVides", "KLLOC_DOC_CHK_EVENTS_VIDES", false, &KLModeleFiche::withEvtsVides,
            &KLModeleFiche::setWithEvtsVides },
        { "chkRemariages", "KLLOC_DOC_CHK_REMARIAGES", false, &KLModeleFiche::withRemariages,
            &KLModeleFiche::setWithRemariages },
        { "chkConjointsEnfants", "KLLOC_DOC_CHK_CONJOINTS_ENFANTS", false, &KLModeleFiche::conjointsEnfants,
            &KLModeleFiche::setConjointsEnfants },
        { "chkDescendanceEnfants", "KLLOC_DOC_CHK_DESCENDANCE_ENFANTS", false,
            &KLModeleFiche::descendanceEnfants, &KLModeleFiche::setDescendanceEnfants },
    };
    for (const auto &c : cases) {
        QCheckBox *check = box(c.name, c.key, c.indi ? m_groupIndi : groupEvents);
        (c.indi ? indiLayout : eventsLayout)->addWidget(check);
        lier(check, c.get, c.set);
    }
    indiLayout->addStretch();
    eventsLayout->addStretch();
    contenuLayout->addWidget(m_groupIndi);
    contenuLayout->addWidget(groupEvents);
    m_onglets->addTab(contenu, doc("KLLOC_DOC_ONGLET_CONTENU"));

    // Page: font, borders, margins and paper.
    auto *page = new QWidget(m_onglets);
    auto *pageLayout = new QHBoxLayout(page);
    auto *style = new QGroupBox(doc("KLLOC_DOC_GROUP_STYLE_TABLEAU"), page);
    style->setObjectName(QStringLiteral("groupStyleTableau"));
    auto *styleForm = new QFormLayout(style);
    m_cmbFontName = new QComboBox(style);
    m_cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    styleForm->addRow(doc("KLLOC_DOC_LBL_POLICE"), m_cmbFontName);
    auto *taille = new QSpinBox(style);
    taille->setObjectName(QStringLiteral("txtFontSize"));
    taille->setRange(int(KLModeleFiche::kFontSizeMin), int(KLModeleFiche::kFontSizeMax));
    taille->setSuffix(QStringLiteral(" pt"));
    // A spin box clamps what it is given to its range. Without the m_updating test, showing a
    // model whose font size lies outside the range would overwrite that size with the nearest
    // bound.
    connect(taille, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_updating)
            m_currentModel->setFontSize(value);
    });
    // Controls that have no member of their own leave a small function here that copies the model
    // into them; refreshControls runs these functions after the check boxes.
    m_rafraichir.push_back([this, taille] { taille->setValue(int(m_currentModel->fontSize())); });
    styleForm->addRow(doc("KLLOC_DOC_LBL_TAILLE_POLICE"), taille);
    m_cmbEpaisseur = new QComboBox(style);
    m_cmbEpaisseur->setObjectName(QStringLiteral("cmbEpaisseur"));
    // The thickness is not the item number: epaisseurDeLItem converts one way and
    // itemDeLEpaisseur, in refreshControls, the other. This combo has no connection to the model;
    // its choice is read in memoriserChoix, at the time of the export.
    for (int item = 0; item < 6; ++item) {
        const qint64 value = KLOptionsFichesChoix::epaisseurDeLItem(item);
        m_cmbEpaisseur->addItem(
            value == 0 ? doc("KLLOC_DOC_EPAISSEUR_AUCUNE") : doc("KLLOC_DOC_EPAISSEUR_POINTS").arg(value));
    }
    styleForm->addRow(doc("KLLOC_DOC_LBL_EPAISSEUR"), m_cmbEpaisseur);
    auto *complete = new QCheckBox(doc("KLLOC_DOC_CHK_BORDURE_COMPLETE"), style);
    complete->setObjectName(QStringLiteral("chkBordureComplete"));
    lier(complete, &KLModeleFiche::bordureComplete, &KLModeleFiche::setBordureComplete);
    styleForm->addRow(complete);
    pageLayout->addWidget(style);
    m_boxMarges = new QGroupBox(page);
    m_boxMarges->setObjectName(QStringLiteral("boxMarges"));
    auto *margesForm = new QFormLayout(m_boxMarges);
    // Top, right, bottom, left: the index i ties the labels, the object names, the cases of the
    // switch and the array of values in refreshControls, so the four must keep this order.
    const char *margeKeys[4] = { "KLLOC_DOC_MARGE_HAUT", "KLLOC_DOC_MARGE_DROITE", "KLLOC_DOC_MARGE_BAS",
        "KLLOC_DOC_MARGE_GAUCHE" };
    const char *margeNames[4] = { "txtMargeTop", "txtMargeRight", "txtMargeBottom", "txtMargeLeft" };
    for (int i = 0; i < 4; ++i) {
        m_marges[i] = champLongueur(m_boxMarges);
        m_marges[i]->setObjectName(QLatin1String(margeNames[i]));
        margesForm->addRow(doc(margeKeys[i]), m_marges[i]);
        connect(m_marges[i], &QDoubleSpinBox::valueChanged, this, [this, i](double value) {
            if (m_updating)
                return;
            switch (i) {
            case 0:
                m_currentModel->setMargeTop(value);
                break;
            case 1:
                m_currentModel->setMargeRight(value);
                break;
            case 2:
                m_currentModel->setMargeBottom(value);
                break;
            default:
                m_currentModel->setMargeLeft(value);
                break;
            }
        });
    }
    pageLayout->addWidget(m_boxMarges);
    auto *papier = new QGroupBox(doc("KLLOC_DOC_BOX_PAPIER"), page);
    auto *papierLayout = new QVBoxLayout(papier);
    m_lblInfosPapier = new QLabel(papier);
    m_lblInfosPapier->setObjectName(QStringLiteral("lblInfosPapier"));
    m_lblInfosPapier->setWordWrap(true);
    papierLayout->addWidget(m_lblInfosPapier);
    auto *miseEnPage = new QPushButton(doc("KLLOC_DOC_BTN_MISE_EN_PAGE"), papier);
    miseEnPage->setObjectName(QStringLiteral("btnMiseEnPage"));
    connect(miseEnPage, &QPushButton::clicked, this, &KLOptionsFichesController::printLayout);
    papierLayout->addWidget(miseEnPage);
    auto *reset = new QPushButton(doc("KLLOC_DOC_BTN_RESET_MODELE"), papier);
    reset->setObjectName(QStringLiteral("btnResetModele"));
    connect(reset, &QPushButton::clicked, this, &KLOptionsFichesController::resetModele);
    papierLayout->addWidget(reset);
    papierLayout->addStretch();
    pageLayout->addWidget(papier);
    m_onglets->addTab(page, doc("KLLOC_DOC_ONGLET_PAGE"));

    // Formats of names, dates and places.
    auto *formats = new QWidget(m_onglets);
    auto *formatsForm = new QFormLayout(formats);
    auto *ordre = new QComboBox(formats);
    ordre->setObjectName(QStringLiteral("cmbFormatNomPrenom"));
    // The position of an item is the number the model stores, here and in the combos of first
    // names and places below. Putting the keys in another order would change the meaning of the
    // models already saved.
    for (const char *key : { "KLLOC_LISTES_PRESENTATION_ORDRE_0", "KLLOC_LISTES_PRESENTATION_ORDRE_1",
             "KLLOC_LISTES_PRESENTATION_ORDRE_2", "KLLOC_LISTES_PRESENTATION_ORDRE_3" })
        ordre->addItem(ui(key));
    formatsForm->addRow(ui("KLLOC_LISTES_PRESENTATION_ORDRE"), ordre);
    // Connected once the items are there: the first item added to an empty combo becomes the
    // current one and reports index 0, which would go straight into the model.
    connect(ordre, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_updating || index < 0)
            return;
        m_currentModel->setFormatNomPrenom(index);
        // The order of the names shows in the title of the card, so the title is made again from
        // the model just changed.
        updateTitreFiche();
    });
    m_rafraichir.push_back([this, ordre] { ordre->setCurrentIndex(int(m_currentModel->formatNomPrenom())); });
    const auto caseFormat = [this, formats, formatsForm](const char *name, const char *key,
                                bool (KLModeleFiche::*get)() const, void (KLModeleFiche::*set)(bool),
                                bool titre) {
        auto *check = new QCheckBox(ui(key), formats);
        check->setObjectName(QLatin1String(name));
        // lier connects its slot before the one below, and Qt runs slots in the order of their
        // connection. The model therefore already holds the new value when the title is rebuilt.
        lier(check, get, set);
        if (titre)
            connect(check, &QCheckBox::toggled, this, [this] {
                // While a model is being shown the title is left alone; selectionModele rebuilds
                // it once, after the controls have been refreshed.
                if (!m_updating)
                    updateTitreFiche();
            });
        formatsForm->addRow(QString(), check);
    };
    caseFormat("chkQualite", "KLLOC_LISTES_PRESENTATION_PREFIXE", &KLModeleFiche::withQualite,
        &KLModeleFiche::setWithQualite, true);
    caseFormat("chkSuffixe", "KLLOC_LISTES_PRESENTATION_SUFFIXE", &KLModeleFiche::withSuffixe,
        &KLModeleFiche::setWithSuffixe, true);
    caseFormat("chkSurnom", "KLLOC_LISTES_PRESENTATION_SURNOM", &KLModeleFiche::withSurnom,
        &KLModeleFiche::setWithSurnom, true);
    m_cmbPrenoms = new QComboBox(formats);
    m_cmbPrenoms->setObjectName(QStringLiteral("cmbPrenoms"));
    for (const char *key : { "KLLOC_DOC_PRENOMS_TOUS", "KLLOC_DOC_PRENOMS_PREMIER", "KLLOC_DOC_PRENOMS_USUEL",
             "KLLOC_DOC_PRENOMS_INITIALES" })
        m_cmbPrenoms->addItem(doc(key));
    formatsForm->addRow(doc("KLLOC_DOC_LBL_PRENOMS"), m_cmbPrenoms);
    m_cmbDate = new QComboBox(formats);
    m_cmbDate->setObjectName(QStringLiteral("cmbDate"));
    // The date formats every window offers, shown on a sample date.
    m_cmbDate->addItems(KLDate::exemplesFormatsDates());
    formatsForm->addRow(doc("KLLOC_DOC_LBL_DATES"), m_cmbDate);
    caseFormat("chkDatesGregorien", "KLLOC_LISTES_PRESENTATION_GREGORIEN", &KLModeleFiche::datesGregorien,
        &KLModeleFiche::setDatesGregorien, false);
    m_cmbLieu = new QComboBox(formats);
    m_cmbLieu->setObjectName(QStringLiteral("cmbLieu"));
    for (const char *key : { "KLLOC_DOC_LIEUX_VILLE", "KLLOC_DOC_LIEUX_COMPLET" })
        m_cmbLieu->addItem(doc(key));
    formatsForm->addRow(doc("KLLOC_DOC_LBL_LIEUX"), m_cmbLieu);
    caseFormat("chkSubdivision", "KLLOC_LISTES_PRESENTATION_SUBDIVISION", &KLModeleFiche::withSubdivision,
        &KLModeleFiche::setWithSubdivision, false);
    // Ties a filled combo to a setter that takes the item number. An index below 0 means that
    // nothing is selected and is not stored. titre is true for the first names alone, as dates and
    // places are bound without a new title.
    const auto bindCombo = [this](QComboBox *combo, void (KLModeleFiche::*set)(qint64), bool titre) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, set, titre](int index) {
            if (m_updating || index < 0)
                return;
            ((*m_currentModel).*set)(index);
            if (titre)
                updateTitreFiche();
        });
    };
    bindCombo(m_cmbPrenoms, &KLModeleFiche::setFormatPrenoms, true);
    bindCombo(m_cmbDate, &KLModeleFiche::setFormatDates, false);
    bindCombo(m_cmbLieu, &KLModeleFiche::setFormatLieux, false);
    // The entry that refreshControls adds for a missing font shows a marked text and carries the
    // plain name as its data. The data goes to the model when there is some, otherwise the text,
    // so the mark does not end up in the font name.
    connect(m_cmbFontName, &QComboBox::currentTextChanged, this, [this](const QString &font) {
        if (!m_updating && !font.isEmpty())
            m_currentModel->setFontName(m_cmbFontName->currentData().toString().isEmpty()
                    ? font
                    : m_cmbFontName->currentData().toString());
    });
    m_onglets->addTab(formats, doc("KLLOC_DOC_ONGLET_FORMATS"));
    m_onglets->addTab(buildPresentationTab(), doc("KLLOC_DOC_ONGLET_PRESENTATION"));

    // Bottom: the application, the progress and the buttons.
    auto *bas = new QHBoxLayout;
    m_lblAppli = new QLabel(doc("KLLOC_DOC_LBL_APPLI"), root);
    m_lblAppli->setObjectName(QStringLiteral("lblAppli"));
    m_cmbAppli = new QPushButton(root);
    m_cmbAppli->setObjectName(QStringLiteral("cmbAppli"));
    bas->addWidget(m_lblAppli);
    bas->addWidget(m_cmbAppli);
    m_editorBtns = new QWidget(root);
    m_editorBtns->setObjectName(QStringLiteral("editorBtns"));
    auto *editorLayout = new QHBoxLayout(m_editorBtns);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    auto *dossier = new QPushButton(doc("KLLOC_DOC_BTN_DOSSIER_MODELES"), m_editorBtns);
    dossier->setObjectName(QStringLiteral("btnDossierModeles"));
    connect(dossier, &QPushButton::clicked, this, [this] {
        // The name "x" is a mere filler: absolutePath drops the file part and leaves the folder of
        // the user's models for the kind shown at the time of the click.
        const QString path
            = QFileInfo(KLModeleFiche::pathModeleUtilisateur(QStringLiteral("x"), typeCourant()))
                  .absolutePath();
        // The folder may not exist before a model has been saved; mkpath creates the missing
        // levels and accepts a folder that is already there.
        QDir().mkpath(path);
        KLDesktopServices::openUrlOrTell(QUrl::fromLocalFile(path));
    });
    editorLayout->addWidget(dossier);
    // Hidden until Ctrl+Shift+E is pressed; canProceedEvent shows and hides it.
    m_editorBtns->hide();
    bas->addWidget(m_editorBtns);
    m_progress = new QProgressBar(root);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->hide();
    bas->addWidget(m_progress, 1);
    bas->addStretch();
    m_cancelBtn = new QPushButton(ui("KLLOC_ANNULER"), root);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_exportBtn = new QPushButton(doc("KLLOC_DOC_BTN_EXPORTER"), root);
    m_exportBtn->setObjectName(QStringLiteral("exportBtn"));
    m_printBtn = new QPushButton(doc("KLLOC_DOC_BTN_CREER"), root);
    m_printBtn->setObjectName(QStringLiteral("printBtn"));
    m_printBtn->setDefault(true);
    bas->addWidget(m_cancelBtn);
    bas->addWidget(m_exportBtn);
    bas->addWidget(m_printBtn);
    main->addLayout(bas);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KLOptionsFichesController::cancel);
    // Both buttons run the same method, which tells them apart by the pointer it receives:
    // m_exportBtn gives a text file, the other a docx.
    connect(m_exportBtn, &QPushButton::clicked, this, [this] { exportDoc(m_exportBtn); });
    connect(m_printBtn, &QPushButton::clicked, this, [this] { exportDoc(m_printBtn); });

    // The right-hand pane has the only stretch factor set, so it takes the extra width when the
    // window grows.
    split->setStretchFactor(1, 1);
    split->setSizes({ 220, 760 });
    win->setCentralWidget(root);
    win->resize(1000, 720);
}

QCheckBox *KLOptionsFichesController::optionBox(const QString &name) const
{
    // Answers null when there is no window or no box of that name. show and enable test for it, so
    // a name they do not find is passed over.
    return window() ? window()->findChild<QCheckBox *>(name) : nullptr;
}

// Rows are 24 points high; a label that wraps at the column's width gets
// the room of its two lines.
void KLOptionsFichesController::ajusteHauteursLignes()
{
    // Heights depend on the width of the column, because a long label wraps. The method therefore
    // runs again when the column is resized and after the table itself has been.
    const qreal largeur = m_tvListeFiches->columnWidth(0);
    for (int row = 0; row < m_liste->rowCount(); ++row) {
        const auto params
            = m_liste->index(row, 0).data(KLTableModeleCell::kRowRole).value<KLTableModeleParamsRef>();
        const int hauteur = params ? int(KLTableModeleCell::hauteurLigne(*params, largeur, 24)) : 24;
        // A row already at its height is left alone. A change of height can make the scroll bar
        // appear, which resizes the viewport and brings this method back; the next pass then
        // settles.
        if (m_tvListeFiches->rowHeight(row) != hauteur)
            m_tvListeFiches->setRowHeight(row, hauteur);
    }
}

// Fills the widgets and connects them to their data. It ends with the first row and its previews,
// when the model of the table, the cover flow controller and the application menu are in place.
// The model itself is loaded later, once the event loop runs and the timer fires.
void KLOptionsFichesController::awake()
{
    KLWindow *win = window();
    m_boxMarges->setTitle(
        doc(uniteLocaleEstCentimetre() ? "KLLOC_DOC_BOX_MARGES_CM" : "KLLOC_DOC_BOX_MARGES_INCH"));
    KLAppWindows::loadAvalaibleFontsInPopUpButton(m_cmbFontName);

    m_cell = new KLTableModeleCell(this);
    m_cell->setHauteurImage(24);
    m_tvListeFiches->setItemDelegateForColumn(0, m_cell);
    m_liste = new ListeModel(m_genre.lignes, this);
    m_tvListeFiches->setModel(m_liste);
    ajusteHauteursLignes();
    connect(m_tvListeFiches->horizontalHeader(), &QHeaderView::sectionResized, this,
        &KLOptionsFichesController::ajusteHauteursLignes);
    // The stretched column follows the table's width after its resize.
    m_tvListeFiches->viewport()->installEventFilter(this);
    // setModel gives the view a new selection model, so this connection must come after it; made
    // earlier, it would listen to an object the view no longer uses.
    connect(m_tvListeFiches->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLOptionsFichesController::listeSelectionDidChange);

    m_coverFlowController = new CoverFlowController(m_vueCoverflow, this);
    m_coverFlowController->setADelegate(this);
    m_onglets->setCurrentIndex(0);
    connect(m_onglets, &QTabWidget::currentChanged, this, [] {});

    chooseApplication();
    win->installEventFilter(this);

    // The remembered row, without the couple test.
    m_updating = true;
    m_tvListeFiches->selectRow(int(m_typeIndex));
    m_updating = false;
    // Set by hand, because listeSelectionDidChange returns at once while m_updating is set and so
    // has recorded nothing for this first row.
    m_shownRow = int(m_typeIndex);
    loadCoverFlow();
    m_vueCoverflow->setFocus();
}

// --- Table of kinds -------------------------------------------------------------------------

int KLOptionsFichesController::selectedRow() const
{
    // -1 stands for no selection, which is also the answer before the table has a model.
    if (!m_tvListeFiches || !m_tvListeFiches->selectionModel())
        return -1;
    const QModelIndexList rows = m_tvListeFiches->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

qint32 KLOptionsFichesController::typeCourant() const
{
    // A row number is not a kind: the table also holds category rows, and the function of the
    // Genre converts one into the other. m_typeIndex must therefore be up to date before this is
    // called.
    return m_genre.typeAt(m_typeIndex);
}

// Accepts the new row or puts the previous one back. m_shownRow is the last row accepted, and the
// target of each return. The calls to selectRow made here send this same signal again, hence
// m_updating around them.
void KLOptionsFichesController::listeSelectionDidChange()
{
    if (m_updating)
        return;
    const int row = selectedRow();
    if (row < 0 && m_shownRow >= 0) {
        // A click on a category row keeps the row shown.
        m_updating = true;
        m_tvListeFiches->selectRow(m_shownRow);
        m_updating = false;
        return;
    }
    if (row < 0 || row == m_shownRow)
        return;
    // The real union is tested for a card chosen directly. For the book, and for an arrow key that
    // jumps over a category row (m_sansTest), the constant 1 is passed in its place, so the
    // absence of a couple is not held against the row.
    const KLOptionsFichesChoix::ChoixLigne choix = m_genre.testCouple && !m_sansTest
        ? KLOptionsFichesChoix::choixLigne(m_genre.lignes, row, m_idUnion, m_didAlert)
        : KLOptionsFichesChoix::choixLigne(m_genre.lignes, row, 1, m_didAlert);
    if (choix != KLOptionsFichesChoix::ChoixLigne::Acceptee) {
        // The previous row stays.
        m_updating = true;
        if (m_shownRow >= 0)
            m_tvListeFiches->selectRow(m_shownRow);
        else
            m_tvListeFiches->clearSelection();
        m_updating = false;
        // The row has already been put back when the alert opens. A refusal of another sort puts
        // it back without a word.
        if (choix == KLOptionsFichesChoix::ChoixLigne::AlerteCouple) {
            KLAlertRequest alert;
            alert.messageText = doc("KLLOC_DOC_CAT_FICHE_COUPLE");
            alert.informativeText = doc("KLLOC_DOC_COUPLE_SANS_CONJOINT");
            alert.defaultButton = QStringLiteral("OK");
            KLAlertService::open(alert);
        }
        return;
    }
    m_shownRow = row;
    m_typeIndex = row;
    // The remembered preview belongs to the remembered row alone. With selType 3 and modelIndex 2,
    // choosing row 3 starts on its third preview, while row 4 starts on its first.
    m_modelIndex = defaults().integerForKey(m_genre.prefix + QStringLiteral("selType")) == row
        ? defaults().integerForKey(m_genre.prefix + QStringLiteral("modelIndex"))
        : 0;
    loadCoverFlow();
}

// --- Previews and models --------------------------------------------------------------------

void KLOptionsFichesController::loadCoverFlow()
{
    const QList<QVariantMap> modeles = KLOptionsFichesChoix::modelesDuType(typeCourant());
    m_coverFlowController->loadImages(modeles);
    // A kind without models hides the tabs and stops here: no preview is selected, and the model
    // loaded before stays in m_currentModel.
    m_onglets->setVisible(!modeles.isEmpty());
    if (modeles.isEmpty())
        return;
    // Copied now, because the selection the view makes by itself goes through
    // coverFlowSelectionDidChange, which overwrites m_modelIndex before the function below has
    // run.
    const int index = int(m_modelIndex);
    // The view selects its first item when loaded: the remembered one next.
    QTimer::singleShot(0, this, [this, index] { selectItemInCoverFlow(index); });
}

void KLOptionsFichesController::selectItemInCoverFlow(int index)
{
    // This runs from a zero-delay timer, so the window may have been closed since the call was
    // queued.
    if (isClosed() || !m_vueCoverflow)
        return;
    // A remembered index beyond the present list, for instance 5 when three models are left, is
    // ignored and the view keeps its own selection.
    if (index >= 0 && index < m_vueCoverflow->content().size())
        m_vueCoverflow->setSelectionIndex(index);
    // A selection the view already had reports nothing: load it anyway.
    if (!m_timerAfficheImage.isActive())
        coverFlowSelectionDidChange(m_vueCoverflow->selectionIndex());
}

// Notes the index at once but leaves the loading to the timer, which starts again at each change.
// Moving quickly over five previews thus loads the fifth model and none of the four passed on the
// way.
void KLOptionsFichesController::coverFlowSelectionDidChange(int index)
{
    m_timerAfficheImage.stop();
    m_modelIndex = index;
    m_timerAfficheImage.start(m_delais.selectionModele);
}

// Loads the model of the selected preview and brings the controls, the paper, the blocks and the
// title in line with it. The timer calls it after a selection, exportDoc calls it when a load is
// still waiting, and resetModele calls it to read the model again.
void KLOptionsFichesController::selectionModele()
{
    m_timerAfficheImage.stop();
    if (isClosed() || !m_vueCoverflow)
        return;
    // On the first load the remembered preview is selected again, provided that the row shown is
    // still the remembered one and the index exists.
    if (m_premierLancement) {
        m_premierLancement = false;
        const qint64 memorise = defaults().integerForKey(m_genre.prefix + QStringLiteral("modelIndex"));
        if (memorise >= 0 && memorise < m_vueCoverflow->content().size()
            && defaults().integerForKey(m_genre.prefix + QStringLiteral("selType")) == m_typeIndex)
            m_vueCoverflow->setSelectionIndex(int(memorise));
        // Selecting a preview may have started the timer again; the load goes on below, so a
        // second one is not needed.
        m_timerAfficheImage.stop();
    }
    const QList<QVariantMap> items = m_vueCoverflow->content();
    const int selection = m_vueCoverflow->selectionIndex();
    // With no preview selected there is nothing to load, and the current model is left as it was.
    if (selection < 0 || selection >= items.size())
        return;
    m_modelIndex = selection;
    const QString codeName = items.at(selection).value(QStringLiteral("codeName")).toString();
    const qint32 type = typeCourant();
    // The same model is not loaded twice, so changes made in the controls and not saved yet
    // survive a second call. The kind is compared along with the name, so a name shared by two
    // kinds still leads to a load.
    if (m_currentModel->nomModele() == codeName && m_currentModel->typeFiche() == type)
        return;
    bool copie = false;
    m_currentModel->loadModele(codeName, type, &copie);
    layoutOptionsForType(m_currentModel->typeFiche());
    // Paper: the print information takes the model's paper.
    const QSizeF papier = m_currentModel->taillePapier();
    if (papier.width() > 0 && papier.height() > 0) {
        // The model gives its paper in portrait form: the size goes in with the layout in
        // portrait, and the orientation of the model comes last. A model whose width or height is
        // zero leaves the shared layout untouched.
        m_printInfo->setOrientation(QPageLayout::Portrait);
        m_printInfo->setPageSize(QPageSize(papier, QPageSize::Point));
        m_printInfo->setOrientation(
            m_currentModel->orientationPapier() != 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    // The paper has to be set before this call, because refreshControls ends with the paper label,
    // which is read from m_printInfo.
    refreshControls();
    updateMatrixFromArrayBlocs();
    updateTitreFiche();
    if (copie)
        premierUsage();
    // Sent last, when the model, the controls, the blocks and the title agree. It is not sent when
    // the model was already loaded.
    emit modeleCharge();
}

void KLOptionsFichesController::premierUsage()
{
    // Reached when loadModele has set its copie flag: the author becomes the user's full name, and
    // the model is saved at once whether or not the export follows.
    m_currentModel->setAuteur(KLOptionsFichesChoix::nomUtilisateurComplet());
    (void)m_currentModel->saveModele();
    // The controls were filled before the author was set, so they are filled a second time to show
    // it.
    refreshControls();
}

// Copies the model into the controls, and nothing the other way: m_updating is set for the whole
// copy, so the signals sent by the setters are ignored. The flag ends up false and not at its
// former value, so a caller that still needs it must set it again afterwards.
void KLOptionsFichesController::refreshControls()
{
    m_updating = true;
    for (const Liaison &l : std::as_const(m_liaisons))
        l.box->setChecked(((*m_currentModel).*(l.get))());
    for (const auto &rafraichir : m_rafraichir)
        rafraichir();
    m_cmbEpaisseur->setCurrentIndex(
        KLOptionsFichesChoix::itemDeLEpaisseur(m_currentModel->epaisseurBordures()));
    m_cmbPrenoms->setCurrentIndex(int(m_currentModel->formatPrenoms()));
    m_cmbDate->setCurrentIndex(int(m_currentModel->formatDates()));
    m_cmbLieu->setCurrentIndex(int(m_currentModel->formatLieux()));
    // A remembered font missing here stays in the pop-up, marked.
    const QString font = m_currentModel->fontName();
    int fontIndex = m_cmbFontName->findText(font);
    if (fontIndex < 0 && !font.isEmpty()) {
        // Drops the marked entry left by an earlier model, recognised by its data, so that one
        // missing font at most is listed. The loop runs from the end because removing an item
        // shifts the numbers of those after it.
        for (int i = m_cmbFontName->count() - 1; i >= 0; --i) {
            if (m_cmbFontName->itemData(i).isValid())
                m_cmbFontName->removeItem(i);
        }
        m_cmbFontName->addItem(doc("KLLOC_DOC_POLICE_ABSENTE").arg(font), font);
        fontIndex = m_cmbFontName->count() - 1;
    }
    // An empty font name that matches no entry leaves -1 here, and the pop-up shows no choice.
    m_cmbFontName->setCurrentIndex(fontIndex);
    const double marges[4] = { m_currentModel->margeTop(), m_currentModel->margeRight(),
        m_currentModel->margeBottom(), m_currentModel->margeLeft() };
    for (int i = 0; i < 4; ++i)
        m_marges[i]->setValue(marges[i]);
    m_updating = false;
    updateLayoutLabel();
}

// Shows the switches that make sense for the kind and hides the others. A hidden box keeps its
// value, and so does the model. Since the boxes still carry the state of the previous kind, the
// listed kinds set both what they show and what they hide.
void KLOptionsFichesController::layoutOptionsForType(qint32 type)
{
    const auto show = [this](const char *name, bool visible) {
        if (QCheckBox *b = optionBox(QLatin1String(name)))
            b->setVisible(visible);
    };
    switch (type) {
    case 0:
    case 2:
    case 6:
    case 8:
        show("chkEventsVides", false);
        show("chkRemariages", false);
        m_groupIndi->setTitle(doc("KLLOC_DOC_GROUP_INDI_TITLE"));
        show("chkImages", true);
        // Used without a test for null, here and for chkRubriquesPerso below: buildLayout must go
        // on creating boxes under these two names.
        optionBox(QStringLiteral("chkImages"))->setText(doc("KLLOC_DOC_IMAGE_PRINCIPALE_TITLE"));
        // Of the four kinds handled here, the status of the union shows for 6 and 8 and the
        // crossed events for 0 and 6. Kind 6 thus has both and kind 2 neither.
        show("chkStatutUnion", type == 6 || type == 8);
        show("chkEventsCroises", type == 0 || type == 6);
        // The narrative card's own title does not stay on the cards.
        optionBox(QStringLiteral("chkRubriquesPerso"))->setText(doc("KLLOC_DOC_CHK_RUBRIQUES_PERSO"));
        break;
    case 3:
        show("chkEventsVides", true);
        show("chkRemariages", true);
        show("chkImages", false);
        optionBox(QStringLiteral("chkRubriquesPerso"))->setText(doc("KLLOC_DOC_RUBRIQUES_PERSO_TITLE"));
        show("chkStatutUnion", false);
        show("chkEventsCroises", true);
        break;
    default:
        show("chkEventsVides", false);
        show("chkRemariages", false);
        break;
    }
}

// --- Block matrix ---------------------------------------------------------------------------

void KLOptionsFichesController::updateMatrixFromArrayBlocs()
{
    // Deleting a row also takes it out of the layout. This method must not be called from the
    // toggled signal of a row, as it would destroy the very box that is sending it.
    qDeleteAll(m_matrixRows);
    m_matrixRows.clear();
    const QList<KLModeleFicheBloc> &blocs = m_currentModel->arrayListeBlocs();
    // Blocks before premierBloc get no row. For a card the matrix starts at block 1: block 0 is
    // not offered and keeps the state the model gives it, and the row named matrixBlocs_0 stands
    // for block 1.
    for (qsizetype i = m_genre.premierBloc; i < blocs.size(); ++i) {
        auto *row = new QCheckBox(KLStringCat::localizedStrDocForKey(blocs.at(i).cleLibelle), m_matrixBox);
        row->setObjectName(QStringLiteral("matrixBlocs_%1").arg(i - m_genre.premierBloc));
        // Checked before the connection is made, so that filling the matrix does not write the
        // blocks back while some of the rows are still missing.
        row->setChecked(blocs.at(i).actif);
        connect(row, &QCheckBox::toggled, this, &KLOptionsFichesController::updateArrayBlocsFromMatrix);
        m_matrixLayout->insertWidget(m_matrixLayout->count() - 1, row);
        m_matrixRows << row;
    }
    enableControlsFromArrayBlocs();
}

void KLOptionsFichesController::updateArrayBlocsFromMatrix()
{
    QList<KLModeleFicheBloc> &blocs = m_currentModel->arrayListeBlocs();
    for (qsizetype r = 0; r < m_matrixRows.size(); ++r) {
        // The inverse of the shift made when the rows were created: with premierBloc 1, row 0
        // writes block 1 and row 2 writes block 3. The rows are read again together, whichever one
        // was clicked.
        const qsizetype i = r + m_genre.premierBloc;
        if (i < blocs.size())
            blocs[i].actif = m_matrixRows.at(r)->isChecked();
    }
    enableControlsFromArrayBlocs();
}

void KLOptionsFichesController::enableControlsFromArrayBlocs()
{
    if (!m_genre.testCouple)
        return; // the book enables nothing from its blocks
    bool enfants = false;
    bool chrono = false;
    // The whole list is read, the blocks without a row included. One active block of either
    // children code is enough to enable the options of the children.
    for (const KLModeleFicheBloc &bloc : m_currentModel->arrayListeBlocs()) {
        if (!bloc.actif)
            continue;
        enfants = enfants || bloc.code == QLatin1String("conjoints_enfants")
            || bloc.code == QLatin1String("enfants");
        chrono = chrono || bloc.code == QLatin1String("chrono");
    }
    activeOptionsForBloc(QStringLiteral("enfants"), enfants);
    activeOptionsForBloc(QStringLiteral("chrono"), chrono);
}

void KLOptionsFichesController::activeOptionsForBloc(const QString &code, bool activate)
{
    const auto enable = [this, activate](const char *name) {
        if (QCheckBox *b = optionBox(QLatin1String(name)))
            b->setEnabled(activate);
    };
    if (code == QLatin1String("chrono")) {
        const qint32 type = m_currentModel->typeFiche();
        // For kinds 2, 3 and 8 the event options stay enabled whatever the caller asks. On kind 8
        // with the "chrono" block unticked, activate arrives false and becomes true here; on kind
        // 0 it stays false and the five boxes are greyed, keeping their values.
        if (type == 3 || type == 2 || type == 8)
            activate = true;
        for (const char *name :
            { "chkTemoins", "chkSources", "chkNotes", "chkEventsMineurs", "chkEventsCroises" })
            enable(name);
    } else if (code == QLatin1String("enfants") || code == QLatin1String("conjoints_enfants")) {
        enable("chkConjointsEnfants");
        enable("chkDescendanceEnfants");
    }
}

// --- Title, page setup, reset ---------------------------------------------------------------

void KLOptionsFichesController::updateTitreFiche()
{
    if (m_currentModel->typeFiche() < 0)
        return;
    m_currentModel->setTitre(
        KLOptionsFichesChoix::titreFiche(*m_currentModel, m_mainDocument, m_idIndi, m_idUnion));
}

void KLOptionsFichesController::printLayout()
{
    KLMiseEnPageDialog::openOver(window(), [this](bool ok) {
        if (!ok || isClosed())
            return;
        // The page setup dialog stores the choice in the shared layout before it calls this
        // function, and m_printInfo points at that layout, so the new paper is read here and then
        // copied into the model.
        const QSizeF size = m_printInfo->pageSize().size(QPageSize::Point);
        if (m_printInfo->orientation() == QPageLayout::Landscape) {
            m_currentModel->setOrientationPapier(1);
            // The model keeps the portrait form.
            m_currentModel->setTaillePapier(size.width() <= size.height() ? size : size.transposed());
        } else {
            m_currentModel->setOrientationPapier(0);
            m_currentModel->setTaillePapier(size);
        }
        updateLayoutLabel();
    });
}

void KLOptionsFichesController::updateLayoutLabel()
{
    // The paper label of a card separates its parts with a blank, that of the book with a line
    // break.
    const QString separateur = m_genre.testCouple ? QStringLiteral(" ") : QStringLiteral("\n");
    m_lblInfosPapier->setText(KLOptionsFichesChoix::libellePapier(m_printInfo->pageSize().name(),
        m_currentModel->taillePapier(), uniteLocaleEstCentimetre(),
        m_printInfo->orientation() == QPageLayout::Landscape, separateur));
}

void KLOptionsFichesController::resetModele()
{
    KLAlertRequest alert;
    alert.messageText
        = doc("KLLOC_DOC_RESET_MODELE").arg(KLStringCat::localizedStrDocForKey(m_currentModel->nomModele()));
    alert.defaultButton = ui("KLLOC_OUI_CAP");
    alert.alternateButton = ui("KLLOC_NON_CAP");
    // The answer comes through a function called later, when the controller may be gone; the
    // guarded pointer is then null and the answer is dropped.
    QPointer<KLOptionsFichesController> self(this);
    KLAlertService::open(alert, [self](KLAlertButton button) {
        if (!self || self->isClosed() || button != KLAlertButton::Default)
            return;
        self->m_currentModel->resetModele();
        // The name is emptied and the kind put to 0 so that selectionModele no longer finds the
        // selected model already loaded. Without that it would return early and the controls would
        // go on showing the old values.
        self->m_currentModel->setTypeFiche(0);
        self->m_currentModel->setNomModele(QString());
        self->selectionModele();
    });
}

// --- Application for docx files ---------------------------------------------------------------

void KLOptionsFichesController::chooseApplication()
{
    // Settles which application is to open a docx: the remembered path if it is a file, else the
    // one listed as default for the sample, else the first listed, and "finder" when there is
    // none. The result is stored in the preference, which openDocument reads.
    const QString exemple = fichierExemple();
    m_pathAppli = defaults().stringForKey(QStringLiteral("prefAppliDOCX"));
    OpenWithApplications &applications = OpenWithApplications::current();
    if (m_pathAppli.isEmpty() || !QFileInfo(m_pathAppli).isFile()) {
        const QStringList listed
            = exemple.isEmpty() ? QStringList() : applications.applicationsForFile(exemple);
        QString found;
        for (const QString &app : listed) {
            if (applications.infosForPath(app).isDefault) {
                found = app;
                break;
            }
        }
        if (found.isEmpty() && !listed.isEmpty())
            found = listed.first();
        if (!found.isEmpty()) {
            m_pathAppli = found;
            defaults().setString(m_pathAppli, QStringLiteral("prefAppliDOCX"));
        }
    }
    if (m_pathAppli.isEmpty()) {
        // "finder" is a marker and not a path: with it openDocument shows the file in the file
        // browser and starts no application.
        m_pathAppli = QStringLiteral("finder");
        defaults().setString(m_pathAppli, QStringLiteral("prefAppliDOCX"));
    }
    QPointer<KLOptionsFichesController> self(this);
    QMenu *menu = exemple.isEmpty() ? nullptr
                                    : OpenWithMenu::openWithMenuForFile(
                                        exemple, m_pathAppli, this,
                                        [self](const QString &application, const QString &) {
                                            if (self)
                                                self->appliSelected(application);
                                        },
                                        m_cmbAppli);
    // Without a single application to offer, the label and the button disappear and the preference
    // falls back to the marker, so that the document can still be shown after the run.
    if (!menu || menu->actions().isEmpty()) {
        delete menu;
        defaults().setString(QStringLiteral("finder"), QStringLiteral("prefAppliDOCX"));
        m_pathAppli = QStringLiteral("finder");
        m_cmbAppli->hide();
        m_lblAppli->hide();
        return;
    }
    m_cmbAppli->setMenu(menu);
    const OpenWithApplicationInfo info = applications.infosForPath(m_pathAppli);
    m_cmbAppli->setText(
        m_pathAppli == QLatin1String("finder") ? doc("KLLOC_DOC_APPLI_FINDER") : info.displayName);
}

void KLOptionsFichesController::appliSelected(const QString &application)
{
    m_pathAppli = application;
    // Stored at the moment of the choice, not at the export: openDocument reads the preference,
    // not m_pathAppli, and a cancel keeps the new application.
    defaults().setString(application, QStringLiteral("prefAppliDOCX"));
    if (m_cmbAppli)
        m_cmbAppli->setText(application == QLatin1String("finder")
                ? doc("KLLOC_DOC_APPLI_FINDER")
                : OpenWithApplications::current().infosForPath(application).displayName);
}

// --- Run ------------------------------------------------------------------------------------

void KLOptionsFichesController::memoriserChoix()
{
    // The row and the preview are stored together because they are read together: modelIndex
    // counts only for the row kept in selType.
    defaults().setInteger(selectedRow(), m_genre.prefix + QStringLiteral("selType"));
    defaults().setString(m_currentModel->nomModele(), m_genre.prefix + QStringLiteral("selModel"));
    defaults().setInteger(m_vueCoverflow->selectionIndex(), m_genre.prefix + QStringLiteral("modelIndex"));
    // This is where the border thickness enters the model, so the method must run before the model
    // is saved.
    m_currentModel->setEpaisseurBordures(
        KLOptionsFichesChoix::epaisseurDeLItem(m_cmbEpaisseur->currentIndex()));
}

void KLOptionsFichesController::setDoc(std::unique_ptr<KLDocFicheIndiCouple> doc)
{
    m_doc = std::move(doc);
}

// Makes the document with the present choices, then closes the window, on success as on failure.
// The window stays open when the margins are refused or when no document exists for the kind.
void KLOptionsFichesController::exportDoc(QAbstractButton *sender)
{
    if (m_closing || isClosed())
        return;
    // A click that comes before the delay has ended finds the preview selected but its model not
    // loaded. Loading it now keeps the previous model from being printed under the new selection.
    if (m_timerAfficheImage.isActive())
        selectionModele();
    if (!margesAcceptees(0))
        return;
    const qint32 type = typeCourant();
    // The choices go first, as they put the thickness into the model, and the position of the
    // notes follows; both are then part of what saveModele writes. The export goes on even if that
    // save fails.
    memoriserChoix();
    m_currentModel->setPosNotes(QStringLiteral("foot"));
    (void)m_currentModel->saveModele();
    const int format = sender == m_exportBtn ? KLDocument::kFormatTexte : KLDocument::kFormatDocx;
    std::unique_ptr<KLDocFicheIndiCouple> fiche = KLOptionsFichesChoix::creerFiche(type, format);
    if (!fiche)
        return;
    KLOptionsFichesChoix::preparerFiche(*fiche, m_currentModel, m_mainDocument, m_idIndi, m_idUnion);
    m_doc = std::move(fiche);
    // The other controls wait while the card is written.
    if (KLWindow *win = window())
        win->centralWidget()->setEnabled(false);
    const KLResult<void> result = m_doc->makeDoc();
    // The window is asked for again instead of being kept from before the run, because a long run
    // may handle events in which it goes away.
    if (KLWindow *win = window())
        win->centralWidget()->setEnabled(true);
    // makeDoc empties this address when it fails, so it names a file on success alone. free() then
    // releases the output side of the document, while m_doc keeps the object itself.
    const QUrl file = m_doc->mFileURL();
    m_doc->free();
    if (result)
        openDocument(file);
    else
        alerterEchec(result.error());
    fermer();
}

// Answers true when refusMarges finds nothing to object to. Otherwise it opens the warning and
// answers false, and the caller must stop there.
bool KLOptionsFichesController::margesAcceptees(double reliure)
{
    const std::optional<KLOptionsFichesChoix::AlerteMarges> refus
        = KLOptionsFichesChoix::refusMarges(*m_currentModel, reliure);
    if (!refus)
        return true;
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Warning;
    request.messageText = refus->message;
    request.informativeText = refus->informations;
    request.defaultButton = QStringLiteral("OK");
    KLAlertService::open(request);
    return false;
}

// Ties a box to a field of the model in both directions. The entry in m_liaisons lets
// refreshControls show the field, and the connection writes it when the user toggles the box. The
// setter is called on the model current at that moment, so no connection has to be made again.
void KLOptionsFichesController::lier(
    QCheckBox *box, bool (KLModeleFiche::*get)() const, void (KLModeleFiche::*set)(bool))
{
    m_liaisons.append({ box, get, set });
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
        if (!m_updating)
            ((*m_currentModel).*set)(on);
    });
}

QWidget *KLOptionsFichesController::buildPresentationTab()
{
    auto *tab = new QWidget(m_onglets);
    auto *layout = new QHBoxLayout(tab);
    auto *enTete = new QGroupBox(doc("KLLOC_DOC_GROUP_EN_TETE"), tab);
    enTete->setObjectName(QStringLiteral("groupEnTete"));
    auto *enTeteLayout = new QVBoxLayout(enTete);
    const struct {
        const char *name;
        const char *key;
        bool (KLModeleFiche::*get)() const;
        void (KLModeleFiche::*set)(bool);
    } cases[] = {
        { "chkAfficheTitre", "KLLOC_DOC_CHK_AFFICHE_TITRE", &KLModeleFiche::afficheTitre,
            &KLModeleFiche::setAfficheTitre },
        { "chkAfficheDate", "KLLOC_DOC_CHK_AFFICHE_DATE", &KLModeleFiche::afficheDate,
            &KLModeleFiche::setAfficheDate },
        { "chkAfficheNumPage", "KLLOC_DOC_CHK_AFFICHE_NUM_PAGE", &KLModeleFiche::afficheNumPage,
            &KLModeleFiche::setAfficheNumPage },
        { "chkAfficheAuteur", "KLLOC_DOC_CHK_AFFICHE_AUTEUR", &KLModeleFiche::afficheAuteur,
            &KLModeleFiche::setAfficheAuteur },
    };
    for (const auto &c : cases) {
        auto *check = new QCheckBox(doc(c.key), enTete);
        check->setObjectName(QLatin1String(c.name));
        lier(check, c.get, c.set);
        enTeteLayout->addWidget(check);
    }
    auto *auteur = new QLineEdit(enTete);
    auteur->setObjectName(QStringLiteral("txtAuteur"));
    auteur->setAccessibleName(doc("KLLOC_DOC_CHK_AFFICHE_AUTEUR"));
    // textEdited comes from typing and not from setText, so showing the author of a model does not
    // write it back.
    connect(auteur, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_updating)
            m_currentModel->setAuteur(text);
    });
    m_rafraichir.push_back([this, auteur] { auteur->setText(m_currentModel->auteur()); });
    enTeteLayout->addWidget(auteur);
    enTeteLayout->addStretch();
    layout->addWidget(enTete);

    auto *couleurs = new QGroupBox(doc("KLLOC_DOC_GROUP_COULEURS"), tab);
    couleurs->setObjectName(QStringLiteral("groupCouleurs"));
    auto *couleursForm = new QFormLayout(couleurs);
    const struct {
        const char *name;
        const char *key;
        QColor (KLModeleFiche::*get)() const;
        void (KLModeleFiche::*set)(const QColor &);
    } teintes[] = {
        { "clrText", "KLLOC_DOC_CLR_TEXTE", &KLModeleFiche::clrText, &KLModeleFiche::setClrText },
        { "clrHomme", "KLLOC_DOC_CLR_HOMME", &KLModeleFiche::clrHomme, &KLModeleFiche::setClrHomme },
        { "clrFemme", "KLLOC_DOC_CLR_FEMME", &KLModeleFiche::clrFemme, &KLModeleFiche::setClrFemme },
        { "clrImplexe", "KLLOC_DOC_CLR_IMPLEXE", &KLModeleFiche::clrImplexe, &KLModeleFiche::setClrImplexe },
        { "clrSosa", "KLLOC_DOC_CLR_SOSA", &KLModeleFiche::clrSosa, &KLModeleFiche::setClrSosa },
        { "clrTitres", "KLLOC_DOC_CLR_TITRES", &KLModeleFiche::clrTitres, &KLModeleFiche::setClrTitres },
        { "clrBandeaux", "KLLOC_DOC_CLR_BANDEAUX", &KLModeleFiche::clrBandeaux,
            &KLModeleFiche::setClrBandeaux },
        { "clrCases", "KLLOC_DOC_CLR_CASES", &KLModeleFiche::clrCases, &KLModeleFiche::setClrCases },
        { "clrBordures", "KLLOC_DOC_CLR_BORDURES", &KLModeleFiche::clrBordures,
            &KLModeleFiche::setClrBordures },
    };
    for (const auto &t : teintes) {
        auto *bouton = new QPushButton(couleurs);
        bouton->setObjectName(QLatin1String(t.name));
        bouton->setAccessibleName(doc(t.key));
        // Copied out of the table, because the functions below run long after this method has
        // returned and its local table has gone.
        const auto get = t.get;
        const auto set = t.set;
        m_rafraichir.push_back(
            [this, bouton, get] { bouton->setIcon(pastille(((*m_currentModel).*get)())); });
        connect(bouton, &QPushButton::clicked, this, [this, bouton, get, set] {
            // The chooser starts from the colour in the model and is opened without waiting.
            // colorSelected comes when the user confirms, so a cancel leaves both the model and
            // the swatch as they were.
            auto *chooser = new QColorDialog(((*m_currentModel).*get)(), window());
            chooser->setObjectName(QStringLiteral("choixCouleur"));
            chooser->setAttribute(Qt::WA_DeleteOnClose);
            QPointer<KLOptionsFichesController> self(this);
            connect(chooser, &QColorDialog::colorSelected, bouton, [self, bouton, get, set](const QColor &c) {
                if (!self || self->isClosed())
                    return;
                ((*self->m_currentModel).*set)(c);
                // The swatch is drawn from the value read back from the model, so it shows what
                // the setter has kept.
                bouton->setIcon(pastille(((*self->m_currentModel).*get)()));
            });
            chooser->open();
        });
        couleursForm->addRow(doc(t.key), bouton);
    }
    layout->addWidget(couleurs);
    return tab;
}

void KLOptionsFichesController::alerterEchec(const KLError &error)
{
    // An error for which alerteEchec has no text ends the run without an alert.
    if (const auto alerte = KLOptionsFichesChoix::alerteEchec(error)) {
        KLAlertRequest request;
        request.style = KLAlertRequest::Style::Warning;
        request.messageText = KLStringCat::localizedStrDocForKey(alerte->messageKey);
        request.informativeText = alerte->argument;
        KLAlertService::open(request);
    }
}

void KLOptionsFichesController::openDocument(const QUrl &file)
{
    // An empty address is not a local file, so nothing is opened when the run left none.
    if (!file.isLocalFile())
        return;
    const QString path = file.toLocalFile();
    // The preference concerns docx files. For a text export the name stays empty, and the file
    // goes to the desktop's default application at the end.
    const QString application = QFileInfo(path).suffix() == QLatin1String("docx")
        ? defaults().stringForKey(QStringLiteral("prefAppliDOCX"))
        : QString();
    if (application == QLatin1String("finder")) {
        KLDesktopServices::revealInFileBrowserOrTell(path);
        return;
    }
    // Only an application the desktop lists for the file is started.
    if (!application.isEmpty()
        && OpenWithApplications::current().applicationsForFile(path).contains(application)
        && KLDesktopEntryApplications::launch(application, path))
        return;
    // Reached by a text file, by an application that the desktop does not list for this file, and
    // by one that could not be started.
    KLDesktopServices::openUrlOrTell(file);
}

void KLOptionsFichesController::cancel()
{
    fermer();
}

void KLOptionsFichesController::fermer()
{
    if (m_closing)
        return;
    // Set before anything closes: eventFilter turns a Close event into a cancel while this is
    // false, and lets it through once it is true. It also makes a second call return at once.
    m_closing = true;
    if (m_mainDocument) {
        // With a document, the end is reported to it through the call for a card or for a book.
        // Without one, after invalidate for instance, the controller closes itself.
        if (m_genre.testCouple)
            m_mainDocument->retourCreationFiche();
        else
            m_mainDocument->retourCreationLivre();
    } else {
        close();
    }
}

void KLOptionsFichesController::setMaxProgress(qint64 maximum)
{
    m_progress->show();
    // The bar counts in int, so a larger maximum is cut: 3,000,000,000 becomes 2,147,483,647.
    // setCurProgress limits its value to that maximum in the same way.
    m_progress->setMaximum(int(std::min<qint64>(maximum, std::numeric_limits<int>::max())));
}

void KLOptionsFichesController::setCurProgress(qint64 value)
{
    m_progress->setValue(int(std::min<qint64>(value, m_progress->maximum())));
    // Painted at once, as the run holds the GUI thread and an ordinary update would wait for the
    // event loop.
    m_progress->repaint();
}

bool KLOptionsFichesController::isCancelEvent(const QPoint &point)
{
    if (!m_cancelBtn || !window())
        return false;
    // The button lies inside nested widgets, so its corner is converted to the coordinates of the
    // window, which are those expected of point.
    const QRect frame(m_cancelBtn->mapTo(window(), QPoint(0, 0)), m_cancelBtn->size());
    if (!frame.contains(point))
        return false;
    m_cancelBtn->click();
    return true;
}

// --- Keyboard -------------------------------------------------------------------------------

bool KLOptionsFichesController::canProceedEvent(QEvent *event)
{
    // true lets the event go its usual way, false means that it has been dealt with here. The
    // copies sent by forward come back through this method, and m_forwarding lets them pass
    // instead of being forwarded again.
    if (m_forwarding || event->type() != QEvent::KeyPress || !window())
        return true;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_E && (key->modifiers() & Qt::ControlModifier)
        && (key->modifiers() & Qt::ShiftModifier)) {
        m_editorBtns->setVisible(!m_editorBtns->isVisible());
        return false;
    }
    const auto forward = [this, key](QWidget *target) {
        // The target receives a copy, since the original still belongs to its own delivery.
        // sendEvent returns after the target has handled it, so a local object is enough and the
        // flag covers just that call.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
            ushort(key->count()));
        m_forwarding = true;
        QCoreApplication::sendEvent(target, &copy);
        m_forwarding = false;
    };
    QWidget *focused = window()->focusWidget();
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Spin boxes and text editors keep the left and right keys for their cursor; with the
        // focus elsewhere these keys change the preview.
        if (qobject_cast<QAbstractSpinBox *>(focused) || qobject_cast<QTextEdit *>(focused))
            return true;
        forward(m_vueCoverflow);
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        auto *table = qobject_cast<QTableView *>(focused);
        if (table && table != m_tvListeFiches) {
            forward(table);
            return false;
        }
        // When nothing is selected, the arrow starts from the last row accepted.
        const qint64 current = selectedRow() >= 0 ? selectedRow() : m_shownRow;
        const std::optional<qint64> next
            = KLOptionsFichesChoix::ligneFleche(m_genre.lignes, current, key->key() == Qt::Key_Up);
        if (next) {
            // Beyond a category row the row is taken without the couple test.
            m_sansTest = std::abs(*next - current) > 1;
            // selectRow runs listeSelectionDidChange before it returns, so m_sansTest holds for
            // this one change. From row 4 over a category at row 5 to row 6 the step is 2 and the
            // test is skipped; from 6 to 7 the step is 1 and the test applies.
            m_tvListeFiches->selectRow(int(*next));
            m_sansTest = false;
        }
        return false;
    }
    default:
        return true;
    }
}

// --- Closing --------------------------------------------------------------------------------

void KLOptionsFichesController::invalidate()
{
    // The timer stops first, so that no model is loaded into a window being taken down. The
    // document pointer is then dropped, and with m_doc goes the generated document.
    m_timerAfficheImage.stop();
    if (m_coverFlowController)
        m_coverFlowController->invalidate();
    OpenWithMenu::sharedOpenWithMenu().setTarget(nullptr);
    m_mainDocument = nullptr;
    m_doc.reset();
}

bool KLOptionsFichesController::eventFilter(QObject *watched, QEvent *event)
{
    // The zero delay lets the header finish stretching the column; read during the event itself,
    // the width could still be the old one.
    if (m_tvListeFiches && watched == m_tvListeFiches->viewport() && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &KLOptionsFichesController::ajusteHauteursLignes);
    if (watched == window() && event->type() == QEvent::Close && !m_closing && !isClosed()) {
        // Closing by the window frame takes the same way as the Cancel button: the event is
        // stopped here and fermer decides how the window ends. The close that follows finds
        // m_closing set and goes through.
        event->ignore();
        cancel();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
