/*
 * Runs the window that merges two persons, with one page to pick a candidate and one to compare
 * the pair and choose values. The controller hands each user action to a core object, m_recherche
 * for the search or m_fusion for the merge, then refreshes the table model that reads this core by
 * reference. A pair given at construction skips the search page. Validation and cancellation both
 * end in finFusion(), which reports to the origin owner and leaves the closing to it.
 */
#include "Doublons/Fenetres/KLFusionWinController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "ui_Fusion.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyledItemDelegate>

namespace
{

QString texte(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The columns of the merge table, by identifier.
const QString kColonnesFusion[]
    = { QStringLiteral("titre"), QStringLiteral("indiA"), QStringLiteral("indiR"), QStringLiteral("indiB") };
// A row whose texts wrap at word boundaries.
constexpr int kWrapRole = Qt::UserRole + 1;
// The padding a cell keeps around its text.
constexpr int kMargeTexte = 8;

// The candidates: the sex marker, the name with short dates, the
// profession, each person read when its row is first drawn.
class CandidatsModele : public QAbstractTableModel
{
public:
    // The identifiers stay in the search core and the model holds just a reference, so recharge()
    // must follow each change of the list.
    CandidatsModele(KLFusionRecherche &recherche, QObject *parent)
        : QAbstractTableModel(parent)
        , m_recherche(recherche)
    {
    }
    // The reset makes the view ask for the row count again; emptying the cache makes the persons
    // be read again.
    void recharge()
    {
        beginResetModel();
        m_cache.clear();
        endResetModel();
    }
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_recherche.arrayCodesIndi().size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        if (section == 1)
            return texte("KLLOC_FUSION_COLONNE_INDIVIDU");
        if (section == 2)
            return texte("KLLOC_FUSION_PROFESSION");
        return QString();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_recherche.arrayCodesIndi().size())
            return {};
        const Cellules &c = cellules(m_recherche.arrayCodesIndi().at(index.row()));
        switch (index.column()) {
        case 0:
            if (role == Qt::DecorationRole && !c.icone.isNull())
                return QPixmap::fromImage(c.icone);
            return {};
        case 1:
            return role == Qt::DisplayRole ? QVariant(c.description) : QVariant();
        case 2:
            return role == Qt::DisplayRole ? QVariant(c.profession) : QVariant();
        default:
            return {};
        }
    }

private:
    struct Cellules {
        QString description;
        QString profession;
        QImage icone;
    };
    // The reference points into the cache and holds only until the next insertion, which may move
    // the entries; data() uses it at once.
    const Cellules &cellules(qint64 codeID) const
    {
        auto found = m_cache.constFind(codeID);
        if (found != m_cache.constEnd())
            return *found;
        const KLIndividu indi(codeID, m_recherche.mainDocument());
        // An identifier below 1 gets no marker; its texts are still asked for.
        Cellules c { indi.strNomPrenomsDatesCourtes(false), indi.profession(),
            codeID >= 1 ? indi.iconSosa() : QImage() };
        return *m_cache.insert(codeID, c);
    }

    KLFusionRecherche &m_recherche;
    mutable QHash<qint64, Cellules> m_cache;
};

// The merge rows: texts, colours, images and tooltips as the merge core
// answers them; the view cuts the texts that do not wrap.
class FusionModele : public QAbstractTableModel
{
public:
    FusionModele(KLFusionIndividus &fusion, QObject *parent)
        : QAbstractTableModel(parent)
        , m_fusion(fusion)
    {
        // The result column takes the application's list colour when there is a valid one, else
        // the pale default set on the member.
        if (KLAppController *app = KLAppController::shared();
            app && app->listePaletteBackgroundColor().isValid())
            m_cellWhiteColorR = app->listePaletteBackgroundColor();
    }
    void setView(QTableView *view) { m_view = view; }
    void recharge()
    {
        beginResetModel();
        endResetModel();
    }
    // Repaints the rows a click has changed, a negative first row meaning none. All four columns
    // are announced, as the colours of both persons' cells and of the result depend on the row's
    // state.
    void lignesChangees(qsizetype first, qsizetype last)
    {
        if (first < 0)
            return;
        emit dataChanged(index(int(first), 0), index(int(last), 3));
    }
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_fusion.arrayFusion().size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 4; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 1:
            return m_fusion.headerA();
        case 2:
            return texte("KLLOC_FUSION_COLONNE_RESULTAT");
        case 3:
            return m_fusion.headerB();
        default:
            return QString();
        }
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Enabled but not selectable: a click chooses a value through the controller and leaves no
        // selection.
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_fusion.arrayFusion().size() || index.column() > 3)
            return {};
        const KLFusionLigne &ligne = m_fusion.arrayFusion().at(index.row());
        // The column number is the index in the table of identifiers, hence the test on the column
        // above: 2 gives "indiR", the result.
        const QString &colonne = kColonnesFusion[index.column()];
        // A valid line colour marks a heading row: it fills every column, turns the text white and
        // hides the images.
        const bool entete = ligne.lineColor().isValid();
        switch (role) {
        case Qt::DisplayRole:
            return m_fusion.textForCell(index.row(), colonne);
        case Qt::ToolTipRole:
            return tooltip(index, colonne);
        case Qt::BackgroundRole:
            return fond(ligne, colonne);
        case Qt::ForegroundRole:
            // White goes with the dark grounds: heading rows, and titles of level 0, which fond()
            // paints medium grey.
            if (entete || (index.column() == 0 && ligne.level() == 0))
                return QColor(Qt::white);
            return QColor(Qt::black);
        case Qt::DecorationRole:
            if (!entete && m_fusion.showsImageInCell(index.row(), colonne))
                return QPixmap::fromImage(ligne.image());
            return {};
        case kWrapRole:
            return ligne.isWrapable();
        default:
            return {};
        }
    }

private:
    // The order of the tests sets the priority: the line's own colour wins over all, then the
    // title column by level, then the result, orange for a conflict, and last the two persons, red
    // for a value not taken, green for one taken, white otherwise.
    QColor fond(const KLFusionLigne &ligne, const QString &colonne) const
    {
        if (ligne.lineColor().isValid())
            return ligne.lineColor();
        if (colonne == QLatin1String("titre"))
            return ligne.level() == 0 ? KLFusionIndividus::cellMediumGreyColor()
                                      : KLFusionIndividus::cellLightGreyColor();
        if (colonne == QLatin1String("indiR"))
            return ligne.cellTypeR() == KLFusionLigne::kConflit ? KLFusionIndividus::cellOrangeColor()
                                                                : m_cellWhiteColorR;
        const int type = colonne == QLatin1String("indiA") ? ligne.cellTypeA() : ligne.cellTypeB();
        if (type == KLFusionLigne::kNonPris)
            return KLFusionIndividus::cellRedColor();
        if (type == KLFusionLigne::kPris)
            return KLFusionIndividus::cellGreenColor();
        return KLFusionIndividus::cellWhiteColor();
    }
    // The whole text of a value cell whose text the column cuts; else the
    // table's own tooltip (none).
    QVariant tooltip(const QModelIndex &index, const QString &colonne) const
    {
        // Titles and wrapped rows get none, nor does a model whose view is not set yet, since the
        // test needs the column's width.
        if (index.column() == 0 || !m_view || index.data(kWrapRole).toBool())
            return {};
        const QString shown = m_fusion.textForCell(index.row(), colonne);
        const QString full = m_fusion.fullTextForCell(index.row(), colonne);
        // The room left for the text: a column of 200 with an image 20 wide leaves 200 - 8 - 24 =
        // 168.
        int largeur = m_view->columnWidth(index.column()) - kMargeTexte;
        if (m_fusion.showsImageInCell(index.row(), colonne))
            largeur -= m_fusion.arrayFusion().at(index.row()).image().width() + 4;
        const QString cut
            = QFontMetrics(m_view->font()).elidedText(shown, Qt::ElideRight, std::max(largeur, 0));
        // Compared with the full text rather than the shown one, so a text the core had already
        // shortened gets its tooltip even when the column does not cut it.
        if (cut.size() < full.size())
            return full;
        return {};
    }

    KLFusionIndividus &m_fusion;
    QPointer<QTableView> m_view;
    QColor m_cellWhiteColorR { 224, 229, 236 };
};

// Rows that wrap their texts at word boundaries; the others are cut with
// an ellipsis.
class FusionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(kWrapRole).toBool()) {
            option->features |= QStyleOptionViewItem::WrapText;
            option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
        } else {
            // The view has word wrap switched on as a whole, so the flag must be taken off for
            // each row that does not wrap.
            option->features &= ~QStyleOptionViewItem::WrapText;
            option->textElideMode = Qt::ElideRight;
        }
        const QVariant image = index.data(Qt::DecorationRole);
        if (image.canConvert<QPixmap>() && !image.value<QPixmap>().isNull())
            option->decorationSize = image.value<QPixmap>().size();
    }
};

// The window as the document reaches it.
class Handle : public KLControllerWindowHandle<KLFusionWindow>
{
public:
    using KLControllerWindowHandle::KLControllerWindowHandle;
    // Does nothing when the controller is gone or of another class, as the cast then gives null.
    void setOriginOwner(KLFusionOriginOwner *owner) override
    {
        if (auto *w = qobject_cast<KLFusionWinController *>(controller()))
            w->setOriginOwner(owner);
    }
    void openModalFirstLevel() override
    {
        if (auto *w = qobject_cast<KLFusionWinController *>(controller()))
            w->openModalFirstLevel();
    }
};

// The error's key gives the main message, or a general failure text when it has none. Its first
// argument is itself a key, looked up for the second text; further arguments are not shown.
void alerte(const KLError &error)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Critical;
    request.messageText = KLStringCat::localizedStringForKey(
        error.messageKey.isEmpty() ? QStringLiteral("KLLOC_FUSION_ECHEC") : error.messageKey);
    if (!error.arguments.isEmpty())
        request.informativeText = KLStringCat::localizedStringForKey(error.arguments.first());
    KLAlertService::open(request);
}

} // namespace

std::unique_ptr<KLFusionWindow> KLFusionWinController::Maker::make(MyDocument &document)
{
    return std::make_unique<Handle>(new KLFusionWinController(document));
}

std::unique_ptr<KLFusionWindow> KLFusionWinController::Maker::make(
    qint64 codeID1, qint64 codeID2, MyDocument &document)
{
    return std::make_unique<Handle>(new KLFusionWinController(codeID1, codeID2, document));
}

// Zeros mean that no pair is chosen yet, which awakeFromNibFusion() reads as "start with the
// search".
KLFusionWinController::KLFusionWinController(MyDocument &document)
    : KLFusionWinController(0, 0, document)
{
}

KLFusionWinController::KLFusionWinController(qint64 codeIndiA, qint64 codeIndiB, MyDocument &document)
    : m_document(&document)
    , m_recherche(&document)
    , m_fusion(&document)
    , m_codeIndiA(codeIndiA)
    , m_codeIndiB(codeIndiB)
{
    // The widgets and models must exist before the first page is filled.
    build(document);
    awakeFromNibFusion();
}

KLFusionWinController::~KLFusionWinController()
{
    // Taken off before closing, so that a close event of the window no longer turns into a
    // cancellation reported to the owner.
    if (KLWindow *win = window())
        win->removeEventFilter(this);
    if (!isClosed())
        close();
}

void KLFusionWinController::build(MyDocument &document)
{
    (void)document;
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("Fusion"));
    setWindow(win);
    auto *content = new QWidget(win);
    // The form object is local and merely hands over pointers; the widgets themselves belong to
    // the content widget, and so live as long as the window.
    Ui::Fusion form;
    form.setupUi(content);
    win->setCentralWidget(content);
    KLFormLocalizer::localizeForm(content);
    win->setWindowTitle(texte("KLLOC_FUSION_TITRE_FENETRE"));

    m_tabView = form.tabView;
    m_tableViewIndis = form.tableViewIndis;
    m_tableViewFusion = form.tableViewFusion;
    m_popupPotentiels = form.popupPotentiels;
    m_searchFieldNom = form.searchFieldNom;
    m_searchFieldPrenom = form.searchFieldPrenom;
    m_labelDoublonsNonTrouves = form.labelDoublonsNonTrouves;
    m_labelRechercherDoublon = form.labelRechercherDoublon;
    m_btnPrepareFusion = form.btnPrepareFusion;
    m_btnRetourRecherche = form.btnRetourRecherche;
    m_btnAnnulerRecherche = form.btnAnnulerRecherche;
    m_btnAnnuler = form.btnAnnuler;
    m_btnFusionner = form.btnFusionner;
    QFont gras = m_labelRechercherDoublon->font();
    gras.setBold(true);
    m_labelRechercherDoublon->setFont(gras);

    // The candidates.
    auto *indis = new CandidatsModele(m_recherche, this);
    m_modeleIndis = indis;
    m_tableViewIndis->setModel(indis);
    m_tableViewIndis->setDelegate(this);
    m_tableViewIndis->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableViewIndis->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableViewIndis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewIndis->verticalHeader()->hide();
    m_tableViewIndis->followListFontSize();
    QHeaderView *enteteIndis = m_tableViewIndis->horizontalHeader();
    enteteIndis->setSectionResizeMode(0, QHeaderView::Fixed);
    enteteIndis->resizeSection(0, 28);
    enteteIndis->setSectionResizeMode(1, QHeaderView::Stretch);
    enteteIndis->setSectionResizeMode(2, QHeaderView::Interactive);
    enteteIndis->resizeSection(2, 220);

    // The merge table: rows take clicks, not selection.
    auto *fusion = new FusionModele(m_fusion, this);
    m_modeleFusion = fusion;
    m_tableViewFusion->setModel(fusion);
    fusion->setView(m_tableViewFusion);
    // Two different delegates: the controller receives the table's clicks, while the item delegate
    // set next draws the cells.
    m_tableViewFusion->setDelegate(this);
    m_tableViewFusion->setItemDelegate(new FusionDelegate(m_tableViewFusion));
    m_tableViewFusion->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableViewFusion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click on a row leaves the keyboard focus where it was, on the merge button once
    // afficheFusion() has run.
    m_tableViewFusion->setFocusPolicy(Qt::NoFocus);
    m_tableViewFusion->verticalHeader()->hide();
    // The user cannot drag the row heights; afficheFusion() still sets them by code.
    m_tableViewFusion->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableViewFusion->setWordWrap(true);
    m_tableViewFusion->setTextElideMode(Qt::ElideRight);
    m_tableViewFusion->setShowGrid(true);
    QHeaderView *enteteFusion = m_tableViewFusion->horizontalHeader();
    enteteFusion->setSectionResizeMode(0, QHeaderView::Interactive);
    enteteFusion->resizeSection(0, 200);
    // The two persons and the result share equally the width left by the title column.
    for (int colonne = 1; colonne <= 3; ++colonne)
        enteteFusion->setSectionResizeMode(colonne, QHeaderView::Stretch);

    // activated() comes from the user's choice alone, so majRecherche() can set the popup's index
    // without starting another search.
    connect(m_popupPotentiels, &QComboBox::activated, this, &KLFusionWinController::showDoublons);
    // Each change of the text searches again, and showAllIndi() decides whether the current list
    // takes it into account.
    connect(m_searchFieldNom, &QLineEdit::textChanged, this, &KLFusionWinController::showAllIndi);
    connect(m_searchFieldPrenom, &QLineEdit::textChanged, this, &KLFusionWinController::showAllIndi);
    connect(m_btnPrepareFusion, &QPushButton::clicked, this, &KLFusionWinController::prepareFusion);
    connect(m_btnRetourRecherche, &QPushButton::clicked, this, &KLFusionWinController::retourRecherche);
    connect(m_btnAnnulerRecherche, &QPushButton::clicked, this, &KLFusionWinController::cancelModalWindow);
    connect(m_btnAnnuler, &QPushButton::clicked, this, &KLFusionWinController::cancelModalWindow);
    connect(m_btnFusionner, &QPushButton::clicked, this, &KLFusionWinController::lanceFusion);
    // The selection model is created by setModel(), so this connection has to come after it and
    // would be lost if another model were set.
    connect(m_tableViewIndis->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLFusionWinController::selectionDidChange);
    connect(m_tableViewIndis, &QAbstractItemView::doubleClicked, this, &KLFusionWinController::prepareFusion);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), win);
    connect(escape, &QShortcut::activated, this, &KLFusionWinController::cancelModalWindow);
    // The title bar's close cancels, as the cancel button does.
    win->installEventFilter(this);
    awakeFromNib();
    win->resize(980, 640);
}

void KLFusionWinController::awakeFromNibFusion()
{
    // The pair is already known: there is no search to go back to, so the button for it is hidden.
    if (m_codeIndiA != 0) {
        m_tabView->setCurrentIndex(1);
        m_btnRetourRecherche->hide();
        afficheFusion();
        return;
    }
    m_tabView->setCurrentIndex(0);
    m_labelRechercherDoublon->setText(m_recherche.labelRechercherDoublon());
    showDoublonsPotentiels();
}

void KLFusionWinController::openModalFirstLevel()
{
    // The document gives its window under another type, hence the cast; without a document or a
    // window controller behind it, the window opens with no owner.
    auto *main = m_document ? dynamic_cast<KLWindowController *>(m_document->documentWindow()) : nullptr;
    openModalFirstLevelWithOwner(main ? main->window() : nullptr);
}

void KLFusionWinController::showDoublonsPotentiels()
{
    m_recherche.showDoublonsPotentiels();
    majRecherche();
}

void KLFusionWinController::showAllIndi()
{
    // Typed names filter the list of all persons only; for the other lists the text is left aside.
    if (m_recherche.liste() != KLFusionRecherche::kTousLesIndividus)
        return;
    m_recherche.showAllIndi(m_searchFieldNom->text(), m_searchFieldPrenom->text());
    majRecherche();
}

void KLFusionWinController::showDoublons(int index)
{
    // The texts already in the two fields go along with the index, so they need not be typed again
    // after a change of list.
    m_recherche.showDoublons(index, m_searchFieldNom->text(), m_searchFieldPrenom->text());
    majRecherche();
}

// Brings the search page in line with the search core after any search. The core has the last
// word: the popup shows the list it really holds, which may not be the one asked for.
void KLFusionWinController::majRecherche()
{
    static_cast<CandidatsModele *>(m_modeleIndis)->recharge();
    m_popupPotentiels->setCurrentIndex(m_recherche.liste());
    m_popupPotentiels->setEnabled(m_recherche.popupEnabled());
    m_labelDoublonsNonTrouves->setVisible(m_recherche.labelDoublonsNonTrouvesVisible());
    m_searchFieldNom->setEnabled(m_recherche.searchFieldsEnabled());
    m_searchFieldPrenom->setEnabled(m_recherche.searchFieldsEnabled());
    // A model reset drops the selection without sending selectionChanged(), so the prepare button
    // would stay enabled on an empty selection without this call.
    selectionDidChange();
}

// Selects a candidate by code; a row outside the list clears the selection.
void KLFusionWinController::selectionneCandidat(int row)
{
    if (row < 0 || row >= m_modeleIndis->rowCount())
        m_tableViewIndis->clearSelection();
    else
        m_tableViewIndis->selectRow(row);
    // Selecting the row that is already selected sends no signal, so the button and the summary
    // are updated here in any case.
    selectionDidChange();
}

void KLFusionWinController::selectionDidChange()
{
    if (isClosed())
        return;
    const QModelIndexList lignes = m_tableViewIndis->selectionModel()->selectedRows();
    const int row = lignes.isEmpty() ? -1 : lignes.first().row();
    // Follows the view's selection alone; the test on the row below then protects the access to
    // the core's list.
    m_btnPrepareFusion->setEnabled(row >= 0);
    if (row < 0 || row >= m_recherche.arrayCodesIndi().size())
        return;
    // Previews the selected person in the document; finFusion() puts the central person back.
    if (KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr)
        navigation->showResumeForIndiId(m_recherche.arrayCodesIndi().at(row));
}

void KLFusionWinController::prepareFusion()
{
    const QModelIndexList lignes = m_tableViewIndis->selectionModel()->selectedRows();
    // -1 tells the core that no row is selected and leaves it to answer, as a double click and the
    // button both arrive here.
    const KLResult<qint64> choix = m_recherche.prepareFusion(lignes.isEmpty() ? -1 : lignes.first().row());
    if (!choix) {
        alerte(choix.error());
        return;
    }
    // Neither an error nor a person to merge: the search page stays, with no alert.
    if (choix.value() <= 0)
        return;
    // The core supplies the first person and its result is the second; both are kept before the
    // page that uses them is filled.
    m_codeIndiA = m_recherche.codeIndiA();
    m_codeIndiB = choix.value();
    m_tabView->setCurrentIndex(1);
    afficheFusion();
}

void KLFusionWinController::afficheFusion()
{
    // The order matters: the core builds the rows, the reset gives the header its sections, and
    // only then can the heights be set one by one.
    m_fusion.afficheFusionWithIndiA(m_codeIndiA, m_codeIndiB);
    auto *modele = static_cast<FusionModele *>(m_modeleFusion);
    modele->recharge();
    const double taille
        = KLUserDefaults::standardUserDefaults().doubleForKey(QStringLiteral("KLAppFontSizeListes"));
    // The height follows the font size of the lists: 12, also used when no size is stored, gives
    // 16.2, rounded to 16.
    const int hauteur = std::max(1, int(std::lround((taille > 0 ? taille : 12) * 1.35)));
    QHeaderView *lignes = m_tableViewFusion->verticalHeader();
    // Without this the style's own minimum could keep rows taller than the height asked for.
    lignes->setMinimumSectionSize(1);
    lignes->setDefaultSectionSize(hauteur);
    const QList<KLFusionLigne> &rows = m_fusion.arrayFusion();
    // A row without a height of its own takes the standard one. Each is set explicitly, so no
    // height of a former pair remains.
    for (int i = 0; i < rows.size(); ++i)
        lignes->resizeSection(i, rows.at(i).heightOfRow() > 0 ? int(rows.at(i).heightOfRow()) : hauteur);
    m_btnFusionner->setFocus();
}

void KLFusionWinController::retourRecherche()
{
    // Changes the page and nothing else: the candidates and the selection are still there, and
    // prepareFusion() will replace the pair.
    m_tabView->setCurrentIndex(0);
}

void KLFusionWinController::didClickInTableView(KLTableView *table, KLCellPosition cell)
{
    // Both tables report their clicks to the controller; those of the candidates are ignored here,
    // as their selection is followed by signal.
    if (table != m_tableViewFusion || cell.row < 0 || cell.column < 0 || cell.column > 3)
        return;
    // The core applies the choice and answers with the range of rows it altered, so the rest of
    // the table is not redrawn.
    const auto [first, last] = m_fusion.didClickInCell(cell.row, kColonnesFusion[cell.column]);
    static_cast<FusionModele *>(m_modeleFusion)->lignesChangees(first, last);
}

void KLFusionWinController::lanceFusion()
{
    const KLResult<void> fait = m_fusion.fusionne();
    // A failed merge leaves the window open on the same page after the alert, and the owner is
    // told nothing.
    if (!fait) {
        alerte(fait.error());
        return;
    }
    static_cast<FusionModele *>(m_modeleFusion)->recharge();
    // The check on the other parents answers through a callback; the guarded pointer covers a
    // controller destroyed in the meantime. The success is reported from that callback, not
    // before.
    QPointer<KLFusionWinController> self(this);
    m_fusion.checkAutresParents([self] {
        if (self)
            self->validateModalWindow();
    });
}

void KLFusionWinController::validateModalWindow()
{
    finFusion(true);
}

void KLFusionWinController::cancelModalWindow()
{
    // Escape, both cancel buttons and the title bar all come here, so the owner gets the same
    // answer from each.
    finFusion(false);
}

void KLFusionWinController::finFusion(bool valid)
{
    // While the owner is being told, a second request to end, such as a close event set off by its
    // answer, must not report again.
    if (m_ending || isClosed())
        return;
    m_ending = true;
    // Undoes the previews of selectionDidChange() by showing the central person's summary again.
    if (KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr)
        navigation->showResumeForIndiId(navigation->indiCentralID());
    // The owner may destroy this controller during the call, so members are touched afterwards
    // only if the pointer still holds.
    QPointer<KLFusionWinController> self(this);
    if (m_originOwner)
        m_originOwner->retourFusionWithValid(valid);
    // Lowered again for an owner that keeps the window open, which can then be ended later.
    if (self)
        m_ending = false;
}

// Cuts the links to the document and the owner: the tests on both pointers then skip the
// navigation and the report.
void KLFusionWinController::invalidate()
{
    m_document = nullptr;
    m_originOwner = nullptr;
}

bool KLFusionWinController::eventFilter(QObject *watched, QEvent *event)
{
    // The event is refused and consumed, since closing is up to the owner once it has the
    // cancellation. After the controller is closed, the event takes its normal course.
    if (watched == window() && event->type() == QEvent::Close && !isClosed()) {
        event->ignore();
        cancelModalWindow();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
