#include "Doublons/Fenetres/KLGestionDoublonsWindowController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Resume/Fenetres/KLWebViewResume.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace
{

QString texte(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The twenty penalties the parameters sheet edits: setting and label.
struct Penalite {
    const char *cle;
    const char *libelle;
};
constexpr Penalite kPenalites[] = {
    { "KLPrefsDoublonsFiliationDirecte", "KLLOC_DOUBLON_PENALITE_FILIATION_DIRECTE" },
    { "KLPrefsDoublonsParents1Identique", "KLLOC_DOUBLON_PENALITE_PARENTS1_IDENTIQUE" },
    { "KLPrefsDoublonsParents2Identique", "KLLOC_DOUBLON_PENALITE_PARENTS2_IDENTIQUE" },
    { "KLPrefsDoublonsDateDebutVie", "KLLOC_DOUBLON_PENALITE_DEBUT_VIE" },
    { "KLPrefsDoublonsDateFinVie", "KLLOC_DOUBLON_PENALITE_FIN_VIE" },
    { "KLPrefsDoublonsDateDebutVieCroiseDateFinVie", "KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_FIN" },
    { "KLPrefsDoublonsDateDebutVieCroiseDateFinVieEcart", "KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_FIN_ECART" },
    { "KLPrefsDoublonsSexeDifferents", "KLLOC_DOUBLON_PENALITE_SEXE" },
    { "KLPrefsDoublonsPatronymeDifferents", "KLLOC_DOUBLON_PENALITE_PATRONYME" },
    { "KLPrefsDoublonsPrenomsDifferents", "KLLOC_DOUBLON_PENALITE_PRENOMS" },
    { "KLPrefsDoublonsDateDebutVieCroiseDateUnion", "KLLOC_DOUBLON_PENALITE_DEBUT_CROISE_UNION" },
    { "KLPrefsDoublonsDateFinVieCroiseDateUnion", "KLLOC_DOUBLON_PENALITE_FIN_CROISE_UNION" },
    { "KLPrefsDoublonsDateUnion", "KLLOC_DOUBLON_PENALITE_UNION" },
    { "KLPrefsDoublonsParents1NonSimilaire", "KLLOC_DOUBLON_PENALITE_PARENTS1_DIFFERENT" },
    { "KLPrefsDoublonsParents2NonSimilaire", "KLLOC_DOUBLON_PENALITE_PARENTS2_DIFFERENT" },
    { "KLPrefsDoublonsConjointAucunSimilaire", "KLLOC_DOUBLON_PENALITE_CONJOINT" },
    { "KLPrefsDoublonsEnfantAucunSimilaire", "KLLOC_DOUBLON_PENALITE_ENFANT" },
    { "KLPrefsDoublonsDateGenerale", "KLLOC_DOUBLON_PENALITE_DATE_GENERALE" },
    { "KLPrefsDoublonsDateExactes", "KLLOC_DOUBLON_PENALITE_DATES_EXACTES" },
    { "KLPrefsDoublonsAucuneInformations", "KLLOC_DOUBLON_PENALITE_AUCUNE_INFORMATION" },
};

// The likelihood image of a star code (stars plus 4): that many stars out of
// five, brighter on the selected row.
QPixmap imageEtoiles(int code, bool survol)
{
    const int etoiles = std::clamp(code - 4, 0, 5);
    constexpr int cote = 14;
    QPixmap image(cote * 5, cote);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath etoile;
    for (int i = 0; i < 10; ++i) {
        const double rayon = (i % 2 == 0) ? cote / 2.0 - 1 : cote / 4.5;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(cote / 2.0 + rayon * std::cos(angle), cote / 2.0 + rayon * std::sin(angle));
        if (i == 0)
            etoile.moveTo(p);
        else
            etoile.lineTo(p);
    }
    etoile.closeSubpath();
    const QColor pleine = survol ? QColor(255, 190, 0) : QColor(230, 160, 20);
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(i * cote, 0);
        painter.setPen(QPen(QColor(150, 110, 20), 0.8));
        painter.setBrush(i < etoiles ? pleine : QColor(225, 225, 225));
        painter.drawPath(etoile);
        painter.restore();
    }
    return image;
}

// The shown pairs: columns 1 and 2 the persons, loaded for the cell asked
// (visible rows only), 3 the likelihood, 4 the not-duplicates mark.
class Modele : public QAbstractTableModel
{
public:
    Modele(KLGestionDoublonsVue &vue, QObject *parent)
        : QAbstractTableModel(parent)
        , m_vue(vue)
    {
    }
    void recharge()
    {
        beginResetModel();
        endResetModel();
    }
    void setLigneSurvol(int ligne) { m_survol = ligne; }
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_vue.arrayResultats().size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 4; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char *const titres[]
            = { "KLLOC_DOUBLON_COLONNE_INDIVIDU1", "KLLOC_DOUBLON_COLONNE_INDIVIDU2",
                  "KLLOC_DOUBLON_COLONNE_PERTINENCE", "KLLOC_DOUBLON_COLONNE_NON_DOUBLON" };
        return section >= 0 && section < 4 ? texte(titres[section]) : QString();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const KLDoublonItemPtr item = m_vue.paire(index.row());
        if (!item)
            return {};
        switch (index.column()) {
        case 0:
        case 1: {
            if (role != Qt::DisplayRole && role != Qt::DecorationRole)
                return {};
            const KLIndividu indi = KLIndividu::initLightWithCodeID(
                index.column() == 0 ? item->idIndi1() : item->idIndi2(), m_vue.mainDocument());
            if (role == Qt::DisplayRole)
                return indi.strNomPrenomsDatesCourtes(false);
            return indi.iconSosa();
        }
        case 2:
            if (role == Qt::DecorationRole)
                return imageEtoiles(item->nombreEtoileForDoublonItem(), index.row() == m_survol);
            if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
                return QString::number(item->nombreEtoileForDoublonItem() - 4);
            return {};
        case 3:
            if (role == Qt::CheckStateRole)
                return item->noteNonDoublon() ? Qt::Checked : Qt::Unchecked;
            return {};
        default:
            return {};
        }
    }

private:
    KLGestionDoublonsVue &m_vue;
    int m_survol = -1;
};

// The window as the document reaches it; it is also the owner of the merges
// it opens.
class Handle : public KLControllerWindowHandle<KLGestionDoublonsWindow>, public KLFusionOriginOwner
{
public:
    using KLControllerWindowHandle::KLControllerWindowHandle;
    void showSheetPickRecherche() override
    {
        if (auto *w = qobject_cast<KLGestionDoublonsWindowController *>(controller()))
            w->showSheetPickRecherche();
    }
    void retourFusionWithValid(bool valid) override
    {
        if (auto *w = qobject_cast<KLGestionDoublonsWindowController *>(controller()))
            w->retourFusionWithValid(valid);
    }
};

QLabel *bandeau(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(QStringLiteral(":/data/Images/BandeauClair50.png")));
    label->setScaledContents(true);
    label->setFixedHeight(8);
    label->setFrameShape(QFrame::NoFrame);
    return label;
}

} // namespace

std::unique_ptr<KLGestionDoublonsWindow> KLGestionDoublonsWindowController::Maker::make(MyDocument &document)
{
    return std::make_unique<Handle>(new KLGestionDoublonsWindowController(document));
}

KLGestionDoublonsWindowController::KLGestionDoublonsWindowController(MyDocument &document)
    : m_vue(&document)
{
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("GestionDoublons"));
    setWindow(win);
    auto *content = new QWidget(win);
    auto *layout = new QVBoxLayout(content);

    // The bar above the list: search, parameters, filters and the counts.
    auto *barre = new QHBoxLayout;
    auto *boutonRecherche = new QPushButton(texte("KLLOC_DOUBLON_BOUTON_RECHERCHE"), content);
    boutonRecherche->setObjectName(QStringLiteral("btnRecherche"));
    connect(boutonRecherche, &QPushButton::clicked, this,
        &KLGestionDoublonsWindowController::showSheetPickRecherche);
    barre->addWidget(boutonRecherche);
    auto *boutonParametres = new QPushButton(texte("KLLOC_DOUBLON_BOUTON_PARAMETRES"), content);
    boutonParametres->setObjectName(QStringLiteral("btnParametres"));
    connect(boutonParametres, &QPushButton::clicked, this,
        &KLGestionDoublonsWindowController::showSheetPickParametre);
    barre->addWidget(boutonParametres);
    m_itemMenuSearch = new QLabel(content);
    m_itemMenuSearch->setObjectName(QStringLiteral("itemMenuSearch"));
    barre->addWidget(m_itemMenuSearch);
    barre->addStretch(1);
    m_popUpPertinence = new QComboBox(content);
    m_popUpPertinence->setObjectName(QStringLiteral("popUpPertinence"));
    m_popUpPertinence->setAccessibleName(texte("KLLOC_DOUBLON_COLONNE_PERTINENCE"));
    m_popUpPertinence->addItem(texte("KLLOC_DOUBLON_PERTINENCE_TOUTES"), 1);
    for (int etoiles = 2; etoiles <= 4; ++etoiles)
        m_popUpPertinence->addItem(texte("KLLOC_DOUBLON_PERTINENCE_AU_MOINS").arg(etoiles), etoiles);
    m_popUpPertinence->addItem(texte("KLLOC_DOUBLON_PERTINENCE_UNE"), 5);
    for (int etoiles = 2; etoiles <= 5; ++etoiles)
        m_popUpPertinence->addItem(texte("KLLOC_DOUBLON_PERTINENCE_EXACTEMENT").arg(etoiles), etoiles + 4);
    barre->addWidget(m_popUpPertinence);
    m_popUpNonDoublon = new QComboBox(content);
    m_popUpNonDoublon->setObjectName(QStringLiteral("popUpNonDoublon"));
    m_popUpNonDoublon->setAccessibleName(texte("KLLOC_DOUBLON_COLONNE_NON_DOUBLON"));
    m_popUpNonDoublon->addItem(texte("KLLOC_DOUBLON_NON_DOUBLON_TOUS"), 1);
    m_popUpNonDoublon->addItem(texte("KLLOC_DOUBLON_NON_DOUBLON_CACHES"), 2);
    m_popUpNonDoublon->addItem(texte("KLLOC_DOUBLON_NON_DOUBLON_SEULS"), 3);
    barre->addWidget(m_popUpNonDoublon);
    m_typeRecherche = new QToolButton(content);
    m_typeRecherche->setObjectName(QStringLiteral("typeRecherche"));
    m_typeRecherche->setText(QStringLiteral("⌕"));
    m_typeRecherche->setAccessibleName(texte("KLLOC_DOUBLON_FILTRE_TYPE"));
    m_typeRecherche->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_typeRecherche);
    auto *groupe = new QActionGroup(menu);
    for (const bool commence : { true, false }) {
        QAction *action = menu->addAction(
            texte(commence ? "KLLOC_DOUBLON_FILTRE_COMMENCE" : "KLLOC_DOUBLON_FILTRE_CONTIENT"));
        action->setCheckable(true);
        action->setData(commence ? 1 : 0);
        action->setChecked(commence);
        groupe->addAction(action);
        connect(action, &QAction::triggered, this, [this, commence] { changeTypeRecherche(commence); });
    }
    // Its items are validated when it opens: none while a fake-modal window is up.
    connect(menu, &QMenu::aboutToShow, this, [menu] {
        for (QAction *action : menu->actions())
            action->setEnabled(!KLWindowController::fauxModalEnCours());
    });
    m_typeRecherche->setMenu(menu);
    barre->addWidget(m_typeRecherche);
    m_searchField = new QLineEdit(content);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setPlaceholderText(texte("KLLOC_DOUBLON_FILTRE_TYPE"));
    m_searchField->setMinimumWidth(160);
    barre->addWidget(m_searchField);
    layout->addLayout(barre);

    auto *split = new QSplitter(Qt::Vertical, content);
    m_modele = new Modele(m_vue, this);
    m_table = new KLTableView(split);
    m_table->setObjectName(QStringLiteral("tableViewResultats"));
    m_table->setModel(m_modele);
    m_table->setDelegate(this);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setSortingEnabled(false);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    m_table->setMinimumHeight(160);
    split->addWidget(m_table);

    auto *resumes = new QWidget(split);
    auto *resumesLayout = new QHBoxLayout(resumes);
    resumesLayout->setContentsMargins(0, 0, 0, 0);
    auto colonneResume = [&](QLabel *&banniere, KLWebViewResume *&resume, const char *nom) {
        auto *colonne = new QVBoxLayout;
        colonne->setSpacing(0);
        banniere = bandeau(resumes);
        colonne->addWidget(banniere);
        resume = new KLWebViewResume(resumes);
        resume->setObjectName(QLatin1String(nom));
        resume->setMainDocument(&document);
        resume->setContextMenuPolicy(Qt::NoContextMenu);
        resume->setMinimumSize(300, 220);
        colonne->addWidget(resume);
        resumesLayout->addLayout(colonne);
        connect(resume, &KLWebViewResume::linkClicked, this, &KLGestionDoublonsWindowController::lienClique);
    };
    colonneResume(m_bandeauIndividu1, m_resumeIndi1, "resumeIndi1");
    colonneResume(m_bandeauIndividu2, m_resumeIndi2, "resumeIndi2");
    split->addWidget(resumes);
    layout->addWidget(split, 1);

    auto *bas = new QHBoxLayout;
    bas->addStretch(1);
    m_boutonFusionner = new QPushButton(texte("KLLOC_DOUBLON_BOUTON_FUSIONNER"), content);
    m_boutonFusionner->setObjectName(QStringLiteral("boutonFusionner"));
    m_boutonFusionner->setEnabled(false);
    connect(m_boutonFusionner, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::lanceFusion);
    bas->addWidget(m_boutonFusionner);
    layout->addLayout(bas);
    win->setCentralWidget(content);

    buildSheetRecherche();
    buildSheetParametre();

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLGestionDoublonsWindowController::selectionDidChange);
    connect(m_table, &QAbstractItemView::doubleClicked, this,
        &KLGestionDoublonsWindowController::doubleClicInTableView);
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        [this](int colonne, Qt::SortOrder ordre) {
            m_vue.tri = KLTriTableauDoublon(colonne + 1, ordre == Qt::AscendingOrder);
            filtreListe(false);
        });
    connect(m_popUpPertinence, &QComboBox::activated, this, [this] { filtreListe(false); });
    connect(m_popUpNonDoublon, &QComboBox::activated, this, [this] { filtreListe(false); });
    connect(m_searchField, &QLineEdit::textEdited, this, [this] { filtreListe(false); });
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { databaseDidChange(n); });
    win->installEventFilter(this);

    // Opening: the title, the filters, the empty summaries, the counts.
    win->setWindowTitle(QStringLiteral("%1 - %2").arg(
        QFileInfo(document.fileURL().toLocalFile()).completeBaseName(), texte("KLLOC_DOUBLON_TITLE_WINDOW")));
    awakeFromNib();
    m_vue.initFiltreRecherche();
    m_resumeIndi1->afficheResumeWithID(-1, 0);
    m_resumeIndi2->afficheResumeWithID(-1, 0);
    majNombreDoublons();
    win->resize(900, 640);
}

KLGestionDoublonsWindowController::~KLGestionDoublonsWindowController()
{
    if (KLWindow *win = window())
        win->removeEventFilter(this);
    if (!isClosed())
        close();
}

void KLGestionDoublonsWindowController::buildSheetRecherche()
{
    m_sheetPickRecherche = new QDialog(window());
    m_sheetPickRecherche->setObjectName(QStringLiteral("sheetPickRecherche"));
    m_sheetPickRecherche->setWindowTitle(texte("KLLOC_DOUBLON_RECHERCHE_TITRE"));
    m_sheetPickRecherche->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(m_sheetPickRecherche);
    auto *explication = new QLabel(texte("KLLOC_DOUBLON_RECHERCHE_EXPLICATION"), m_sheetPickRecherche);
    explication->setWordWrap(true);
    layout->addWidget(explication);
    auto *ligneNom = new QHBoxLayout;
    m_checkLimitation = new QCheckBox(texte("KLLOC_DOUBLON_RECHERCHE_LIMITE_NOM"), m_sheetPickRecherche);
    m_checkLimitation->setObjectName(QStringLiteral("isLimitationSurLeNom"));
    ligneNom->addWidget(m_checkLimitation);
    m_txtFieldNom = new QLineEdit(m_sheetPickRecherche);
    m_txtFieldNom->setObjectName(QStringLiteral("txtFieldNom"));
    m_txtFieldNom->setAccessibleName(texte("KLLOC_DOUBLON_RECHERCHE_LIMITE_NOM"));
    m_txtFieldNom->setMinimumWidth(200);
    ligneNom->addWidget(m_txtFieldNom, 1);
    layout->addLayout(ligneNom);
    m_progressBar = new QProgressBar(m_sheetPickRecherche);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);
    layout->addWidget(m_progressBar);
    m_txtProgressBar = new QLabel(m_sheetPickRecherche);
    m_txtProgressBar->setObjectName(QStringLiteral("txtProgressBar"));
    layout->addWidget(m_txtProgressBar);
    auto *boutons = new QHBoxLayout;
    auto *parametres = new QPushButton(texte("KLLOC_DOUBLON_BOUTON_PARAMETRES"), m_sheetPickRecherche);
    parametres->setObjectName(QStringLiteral("btnParametresRecherche"));
    connect(parametres, &QPushButton::clicked, this, [this] {
        if (m_rechercheEnCours)
            return;
        cancelSheetPickRecherche();
        showSheetPickParametre();
    });
    boutons->addWidget(parametres);
    boutons->addStretch(1);
    m_boutonStop = new QPushButton(m_sheetPickRecherche);
    m_boutonStop->setObjectName(QStringLiteral("btnStop"));
    connect(m_boutonStop, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::stoppeRecherche);
    boutons->addWidget(m_boutonStop);
    m_boutonLancer = new QPushButton(texte("KLLOC_DOUBLON_RECHERCHE_LANCER"), m_sheetPickRecherche);
    m_boutonLancer->setObjectName(QStringLiteral("btnLancer"));
    m_boutonLancer->setDefault(true);
    connect(
        m_boutonLancer, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::rechercheDoublons);
    boutons->addWidget(m_boutonLancer);
    layout->addLayout(boutons);
    // Escape stops the search or closes the sheet, as the stop button does.
    connect(m_sheetPickRecherche, &QDialog::rejected, this, [this] {
        if (m_rechercheEnCours) {
            m_vue.moteur().stoppeRecherche();
            m_sheetPickRecherche->open();
        }
    });
    majBoutonStop();
}

void KLGestionDoublonsWindowController::buildSheetParametre()
{
    m_sheetPickParametre = new QDialog(window());
    m_sheetPickParametre->setObjectName(QStringLiteral("sheetPickParametre"));
    m_sheetPickParametre->setWindowTitle(texte("KLLOC_DOUBLON_PARAMETRES_TITRE"));
    m_sheetPickParametre->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(m_sheetPickParametre);
    auto *titre = new QLabel(texte("KLLOC_DOUBLON_PARAMETRES_TITRE"), m_sheetPickParametre);
    layout->addWidget(titre);
    auto *grille = new QGridLayout;
    int i = 0;
    for (const Penalite &p : kPenalites) {
        auto *libelle = new QLabel(texte(p.libelle), m_sheetPickParametre);
        auto *valeur = new QSpinBox(m_sheetPickParametre);
        valeur->setObjectName(QLatin1String(p.cle));
        valeur->setRange(0, 100);
        libelle->setBuddy(valeur);
        const int ligne = i % 10;
        const int colonne = (i / 10) * 2;
        grille->addWidget(libelle, ligne, colonne);
        grille->addWidget(valeur, ligne, colonne + 1);
        m_penalites << valeur;
        ++i;
    }
    grille->setColumnMinimumWidth(2, 180);
    layout->addLayout(grille);
    auto *boutons = new QHBoxLayout;
    auto *defaut = new QPushButton(texte("KLLOC_DOUBLON_PARAMETRES_DEFAUT"), m_sheetPickParametre);
    defaut->setObjectName(QStringLiteral("btnDefaut"));
    connect(defaut, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::restaurePenalites);
    boutons->addWidget(defaut);
    boutons->addStretch(1);
    auto *ok = new QPushButton(texte("KLLOC_DOUBLON_PARAMETRES_OK"), m_sheetPickParametre);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::okSheetPickParametre);
    boutons->addWidget(ok);
    layout->addLayout(boutons);
}

int KLGestionDoublonsWindowController::ligneSelectionnee() const
{
    const QModelIndexList lignes = m_table->selectionModel()->selectedRows();
    return lignes.isEmpty() ? -1 : lignes.first().row();
}

void KLGestionDoublonsWindowController::showSheetPickRecherche()
{
    if (isClosed())
        return;
    if (!m_rechercheEnCours) {
        m_txtProgressBar->clear();
        m_progressBar->setValue(0);
    }
    majBoutonStop();
    m_sheetPickRecherche->open();
    m_txtFieldNom->setFocus();
}

void KLGestionDoublonsWindowController::cancelSheetPickRecherche()
{
    m_sheetPickRecherche->hide();
}

bool KLGestionDoublonsWindowController::rechercheDoublons()
{
    if (m_rechercheEnCours || m_vue.moteur().rechercheEnCours() || isClosed())
        return false;
    m_txtProgressBar->setText(texte("KLLOC_DOUBLON_TROUVE_AUCUN"));
    m_progressBar->setValue(0);
    m_vue.videListe();
    reloadTable();
    m_itemMenuSearch->setText(texte("KLLOC_DOUBLON_TROUVE_AUCUN"));
    m_resumeIndi1->afficheResumeWithID(-1, 0);
    m_resumeIndi2->afficheResumeWithID(-1, 0);
    m_vue.initFiltreRecherche();
    m_searchField->clear();
    m_popUpPertinence->setCurrentIndex(m_popUpPertinence->findData(m_vue.nbEtoile));
    m_popUpNonDoublon->setCurrentIndex(m_popUpNonDoublon->findData(m_vue.withNonDoublon));
    changeTypeRecherche(m_vue.commencePar);
    const QString nom = m_checkLimitation->isChecked() ? m_txtFieldNom->text() : QString();
    m_rechercheEnCours = true;
    if (!m_vue.moteur().rechercheDoublonsForPatronyme(nom, true, this)) {
        m_rechercheEnCours = false;
        return false;
    }
    majBoutonStop();
    return true;
}

void KLGestionDoublonsWindowController::stoppeRecherche()
{
    if (m_rechercheEnCours)
        m_vue.moteur().stoppeRecherche();
    else
        cancelSheetPickRecherche();
}

void KLGestionDoublonsWindowController::majBoutonStop()
{
    m_boutonStop->setText(
        texte(m_rechercheEnCours ? "KLLOC_DOUBLON_RECHERCHE_ARRETER" : "KLLOC_DOUBLON_RECHERCHE_FERMER"));
    m_boutonLancer->setEnabled(!m_rechercheEnCours);
    m_checkLimitation->setEnabled(!m_rechercheEnCours);
    m_txtFieldNom->setEnabled(!m_rechercheEnCours);
}

void KLGestionDoublonsWindowController::setProgressBar(int minimum, int maximum, int valeur)
{
    m_progressBar->setRange(minimum, std::max(maximum, minimum + 1));
    m_progressBar->setValue(valeur);
}

void KLGestionDoublonsWindowController::processProgressBar(
    qint64 comparaisons, qint64 nombreDoublonsTrouves, int valeurBarre)
{
    (void)comparaisons;
    m_progressBar->setValue(valeurBarre);
    m_txtProgressBar->setText(KLGestionDoublons::texteProgression(nombreDoublonsTrouves));
}

void KLGestionDoublonsWindowController::finRechercheDoublons()
{
    if (isClosed())
        return;
    filtreListe(false);
    cancelSheetPickRecherche();
    m_rechercheEnCours = false;
    majBoutonStop();
    QTimer::singleShot(0, this, &KLGestionDoublonsWindowController::selectionDidChange);
}

void KLGestionDoublonsWindowController::reloadTable()
{
    m_reconstruction = true;
    static_cast<Modele *>(m_modele)->setLigneSurvol(-1);
    static_cast<Modele *>(m_modele)->recharge();
    m_reconstruction = false;
}

void KLGestionDoublonsWindowController::filtreListe(bool isDatabaseChanged)
{
    m_vue.nbEtoile = m_popUpPertinence->currentData().toInt();
    m_vue.withNonDoublon = m_popUpNonDoublon->currentData().toInt();
    m_vue.filtreStr = m_searchField->text();
    const int ligne = m_vue.construitListe(ligneSelectionnee(), isDatabaseChanged);
    majNombreDoublons();
    reloadTable();
    selectionneLigne(ligne);
}

void KLGestionDoublonsWindowController::selectionneLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_modele->rowCount()) {
        m_table->clearSelection();
        selectionDidChange();
        return;
    }
    m_table->selectRow(ligne);
    m_table->scrollTo(m_modele->index(ligne, 0));
    selectionDidChange();
}

void KLGestionDoublonsWindowController::changeTypeRecherche(bool commencePar)
{
    m_vue.commencePar = commencePar;
    for (QAction *action : m_typeRecherche->menu()->actions())
        action->setChecked(action->data().toInt() == (commencePar ? 1 : 0));
}

void KLGestionDoublonsWindowController::majNombreDoublons()
{
    m_itemMenuSearch->setText(m_vue.texteCompte());
}

void KLGestionDoublonsWindowController::selectionDidChange()
{
    if (m_reconstruction || isClosed())
        return;
    const int ligne = ligneSelectionnee();
    m_boutonFusionner->setEnabled(ligne >= 0 && !KLWindowController::fauxModalEnCours());
    static_cast<Modele *>(m_modele)->setLigneSurvol(ligne);
    const KLDoublonItemPtr item = m_vue.paire(ligne);
    if (!item) {
        m_resumeIndi1->afficheResumeWithID(0, 0);
        m_resumeIndi2->afficheResumeWithID(0, 0);
        return;
    }
    m_table->viewport()->update();
    m_resumeIndi1->afficheResumeWithID(item->idIndi1(), 0);
    m_resumeIndi2->afficheResumeWithID(item->idIndi2(), 0);
}

void KLGestionDoublonsWindowController::didClickInTableView(KLTableView *table, KLCellPosition cell)
{
    (void)table;
    m_cellCliqued = QPointF(0, 0);
    if (cell.row != -1 && cell.column != -1)
        m_cellCliqued = QPointF(cell.column, cell.row);
    // The check box of column 4 marks the pair it was clicked on.
    if (cell.column == 3 && cell.row >= 0 && cell.row == ligneSelectionnee())
        clicNonTemoin();
}

void KLGestionDoublonsWindowController::doubleClicInTableView()
{
    MyDocument *document = m_vue.mainDocument();
    const qint64 indi = m_vue.individuPourDoubleClic(
        int(m_cellCliqued.x()) + 1, int(m_cellCliqued.y()), ligneSelectionnee());
    if (!document || indi <= 0)
        return;
    if (KLIndiNavigation *navigation = document->navigation())
        navigation->navigate(KLNavigationItem(indi, KLNavigationItem::kTypeIndividu));
    if (auto *main = dynamic_cast<KLWindowController *>(document->documentWindow())) {
        if (KLWindow *w = main->window()) {
            w->raise();
            w->activateWindow();
        }
    }
}

void KLGestionDoublonsWindowController::lienClique(const QString &link)
{
    MyDocument *document = m_vue.mainDocument();
    if (!document || KLWindowController::fauxModalEnCours())
        return;
    const qint64 indi = m_vue.individuPourLien(link);
    if (indi <= 0)
        return;
    if (KLIndiNavigation *navigation = document->navigation())
        navigation->navigate(KLNavigationItem(indi, KLNavigationItem::kTypeIndividu));
}

void KLGestionDoublonsWindowController::clicNonTemoin()
{
    const int ligne = ligneSelectionnee();
    if (ligne < 0)
        return;
    m_vue.basculeNonDoublon(ligne);
    const QModelIndex cellule = m_modele->index(ligne, 3);
    emit m_modele->dataChanged(cellule, cellule, { Qt::CheckStateRole });
}

void KLGestionDoublonsWindowController::lanceFusion()
{
    MyDocument *document = m_vue.mainDocument();
    const KLDoublonItemPtr item = m_vue.paire(ligneSelectionnee());
    if (!document || !item)
        return;
    m_boutonFusionner->setEnabled(false);
    auto *owner = dynamic_cast<KLFusionOriginOwner *>(document->doublonsController());
    document->fusionCoupleWithCodeID1(item->idIndi1(), item->idIndi2(), owner);
    // No merge window opened (none installed): the button comes back.
    if (!document->fusionController())
        m_boutonFusionner->setEnabled(ligneSelectionnee() >= 0);
}

void KLGestionDoublonsWindowController::retourFusionWithValid(bool valid)
{
    (void)valid;
    if (isClosed())
        return;
    if (KLWindow *w = window()) {
        w->raise();
        w->activateWindow();
    }
    m_boutonFusionner->setEnabled(ligneSelectionnee() >= 0);
}

void KLGestionDoublonsWindowController::databaseDidChange(const KLNotification &notification)
{
    if (isClosed() || !m_vue.suitChangement(notification))
        return;
    filtreListe(true);
    m_boutonFusionner->setEnabled(ligneSelectionnee() >= 0 && !KLWindowController::fauxModalEnCours());
}

void KLGestionDoublonsWindowController::showSheetPickParametre()
{
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (int i = 0; i < m_penalites.size(); ++i)
        m_penalites[i]->setValue(int(defaults.integerForKey(QLatin1String(kPenalites[i].cle))));
    m_sheetPickParametre->open();
}

void KLGestionDoublonsWindowController::restaurePenalites()
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (int i = 0; i < m_penalites.size(); ++i) {
        const QString cle = QLatin1String(kPenalites[i].cle);
        defaults.removeObjectForKey(cle);
        m_penalites[i]->setValue(int(defaults.integerForKey(cle)));
    }
}

void KLGestionDoublonsWindowController::okSheetPickParametre()
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (int i = 0; i < m_penalites.size(); ++i) {
        m_penalites[i]->interpretText();
        const QString cle = QLatin1String(kPenalites[i].cle);
        if (defaults.integerForKey(cle) != m_penalites[i]->value())
            defaults.setInteger(m_penalites[i]->value(), cle);
    }
    m_sheetPickParametre->hide();
    showSheetPickRecherche();
}

void KLGestionDoublonsWindowController::fermer()
{
    if (m_closing)
        return;
    m_closing = true;
    if (KLWindow *win = window())
        win->endEditingAndFocus();
    if (MyDocument *document = m_vue.mainDocument())
        document->closeGestionDoublons();
    else
        close();
}

void KLGestionDoublonsWindowController::invalidate()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    // The search stops and its worker is joined before the document goes.
    m_vue.free();
    m_rechercheEnCours = false;
    if (m_sheetPickRecherche)
        m_sheetPickRecherche->hide();
    if (m_sheetPickParametre)
        m_sheetPickParametre->hide();
}

bool KLGestionDoublonsWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Close && !m_closing && !isClosed()) {
        event->ignore();
        fermer();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
