/*
 * Drives the duplicates window: it wires the controls built by the layout, runs the search for
 * pairs, filters and shows them, and opens the merge of the selected pair. The list, its filters
 * and the search engine live in m_vue; the table model reads that list directly, so a change to it
 * is followed by reloadTable. Filter and sort changes, database changes and the end of a search
 * all go through filtreListe, which copies the widgets into m_vue, rebuilds the list and selects a
 * row again. Selection changes lead to selectionDidChange, which updates the summaries, and
 * validerControles decides what is enabled. Closing by the user passes through fermer, so that the
 * document ends the window when there is one.
 */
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
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace
{

QString texte(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The likelihood image of a star code (stars plus 4): that many stars out of
// five, brighter on the selected row.
QPixmap imageEtoiles(int code, bool survol)
{
    // Code 5 gives one star and code 9 gives five. Codes of 4 or less give none, and larger ones
    // stay at five, so the drawing loop gets a count it can show.
    const int etoiles = std::clamp(code - 4, 0, 5);
    constexpr int cote = 14;
    QPixmap image(cote * 5, cote);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath etoile;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between an outer radius of 14 / 2 - 1 = 6 and an
        // inner one of about 3.1, which makes a five-pointed star. The angle starts at minus 90
        // degrees because y grows downwards, so the first point is at the top.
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
        // One path is drawn five times, each time shifted by the 14 pixel cell; save and restore
        // keep the shifts from adding up.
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
    // Keeps a reference to the controller's list instead of a copy: rows are read from it at each
    // call, and the view has to be told through recharge when it has been rebuilt.
    Modele(KLGestionDoublonsVue &vue, QObject *parent)
        : QAbstractTableModel(parent)
        , m_vue(vue)
    {
    }
    // A full reset also drops the view's selection without a selectionChanged signal, which is why
    // filtreListe notes the selected row before and selects one again after.
    void recharge()
    {
        beginResetModel();
        endResetModel();
    }
    // Emits no dataChanged; the caller has to have the view repainted for the brighter stars to
    // show.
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
    // The cells are not user-checkable although the last column shows a check box: the view
    // doesn't toggle it, and the click is handled in didClickInTableView.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const KLDoublonItemPtr item = m_vue.paire(index.row());
        // A row without a pair yields empty cells, so a view that asks for a row the list no
        // longer has does no harm.
        if (!item)
            return {};
        switch (index.column()) {
        case 0:
        case 1: {
            if (role != Qt::DisplayRole && role != Qt::DecorationRole)
                return {};
            // The model keeps no person between calls: each request for a text or an icon gets its
            // object from the code in the pair.
            const KLIndividu indi = KLIndividu::initLightWithCodeID(
                index.column() == 0 ? item->idIndi1() : item->idIndi2(), m_vue.mainDocument());
            if (role == Qt::DisplayRole)
                return indi.strNomPrenomsDatesCourtes(false);
            return indi.iconSosa();
        }
        case 2:
            if (role == Qt::DecorationRole)
                return imageEtoiles(item->nombreEtoileForDoublonItem(), index.row() == m_survol);
            // The stars are an image, so the number is also given as text for tooltips and screen
            // readers: code 7 reads "3".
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
    // The merge reports its end to the handle, which passes it on to the controller; when the cast
    // finds no such controller, nothing happens.
    void retourFusionWithValid(bool valid) override
    {
        if (auto *w = qobject_cast<KLGestionDoublonsWindowController *>(controller()))
            w->retourFusionWithValid(valid);
    }
};

} // namespace

std::unique_ptr<KLGestionDoublonsWindow> KLGestionDoublonsWindowController::Maker::make(MyDocument &document)
{
    return std::make_unique<Handle>(new KLGestionDoublonsWindowController(document));
}

KLGestionDoublonsWindowController::KLGestionDoublonsWindowController(MyDocument &document)
    : m_vue(&document)
{
    auto *win = new KLWindow;
    setWindow(win);
    m_ui.build(win, document);
    // A merge window over the document disables it; its controls then
    // follow validerControles.
    win->setNeedsDisablingWhenModal(true);

    m_modele = new Modele(m_vue, this);
    m_ui.tableViewResultats->setModel(m_modele);
    m_ui.tableViewResultats->setDelegate(this);
    QHeaderView *entete = m_ui.tableViewResultats->horizontalHeader();
    entete->setSectionsClickable(true);
    entete->setSortIndicatorShown(true);
    // Set before sortIndicatorChanged is connected further down, so that this initial indicator
    // doesn't trigger a filtering while the window is still being built.
    entete->setSortIndicator(2, Qt::DescendingOrder);
    entete->setSectionResizeMode(0, QHeaderView::Stretch);
    entete->setSectionResizeMode(1, QHeaderView::Stretch);
    entete->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    entete->setSectionResizeMode(3, QHeaderView::ResizeToContents);

    connect(m_ui.btnRecherche, &QPushButton::clicked, this,
        &KLGestionDoublonsWindowController::showSheetPickRecherche);
    connect(m_ui.btnParametres, &QPushButton::clicked, this,
        &KLGestionDoublonsWindowController::showSheetPickParametre);
    QMenu *menu = m_ui.typeRecherche->menu();
    for (QAction *action : menu->actions()) {
        const bool commence = action->data().toInt() == 1;
        connect(action, &QAction::triggered, this, [this, commence] { changeTypeRecherche(commence); });
    }
    // The state is worked out again just before the menu appears, so its two actions match the
    // present situation.
    connect(menu, &QMenu::aboutToShow, this, &KLGestionDoublonsWindowController::validerControles);
    for (KLWebViewResume *resume : { m_ui.resumeIndi1, m_ui.resumeIndi2 })
        connect(resume, &KLWebViewResume::linkClicked, this, &KLGestionDoublonsWindowController::lienClique);
    connect(
        m_ui.boutonFusionner, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::lanceFusion);

    // The search sheet.
    connect(m_ui.btnParametresRecherche, &QPushButton::clicked, this, [this] {
        // Ignored during a search. Otherwise the search sheet is hidden first, so that just one
        // sheet is up at a time.
        if (m_rechercheEnCours)
            return;
        cancelSheetPickRecherche();
        showSheetPickParametre();
    });
    connect(m_ui.btnStop, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::stoppeRecherche);
    connect(
        m_ui.btnLancer, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::rechercheDoublons);
    // Escape stops the search or closes the sheet, as the stop button does.
    connect(m_ui.sheetPickRecherche, &QDialog::rejected, this, [this] {
        // The dialog is already hidden when rejected arrives. During a search it is opened again,
        // so that it stays up until finRechercheDoublons hides it once the search has ended.
        if (m_rechercheEnCours) {
            m_vue.moteur().stoppeRecherche();
            m_ui.sheetPickRecherche->open();
        }
        validerControles();
    });
    majBoutonStop();

    // The parameters sheet.
    connect(
        m_ui.btnDefaut, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::restaurePenalites);
    connect(
        m_ui.btnOk, &QPushButton::clicked, this, &KLGestionDoublonsWindowController::okSheetPickParametre);
    // Covers Escape and the close box. The OK button hides the sheet with hide(), which doesn't
    // emit finished, so okSheetPickParametre calls validerControles itself.
    connect(m_ui.sheetPickParametre, &QDialog::finished, this,
        &KLGestionDoublonsWindowController::validerControles);

    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would be to the old one.
    connect(m_ui.tableViewResultats->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLGestionDoublonsWindowController::selectionDidChange);
    connect(m_ui.tableViewResultats, &QAbstractItemView::doubleClicked, this,
        &KLGestionDoublonsWindowController::doubleClicInTableView);
    connect(entete, &QHeaderView::sortIndicatorChanged, this, [this](int colonne, Qt::SortOrder ordre) {
        // The sort numbers its columns from 1 and the header from 0: a click on the likelihood
        // header, section 2, sorts by column 3.
        m_vue.tri = KLTriTableauDoublon(colonne + 1, ordre == Qt::AscendingOrder);
        filtreListe(false);
    });
    // The signals activated and textEdited fire for the user's actions, not for setCurrentIndex or
    // clear(), so rechercheDoublons can reset these controls without filtering the list at each
    // step.
    connect(m_ui.popUpPertinence, &QComboBox::activated, this, [this] { filtreListe(false); });
    connect(m_ui.popUpNonDoublon, &QComboBox::activated, this, [this] { filtreListe(false); });
    connect(m_ui.searchField, &QLineEdit::textEdited, this, [this] { filtreListe(false); });
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { databaseDidChange(n); });
    win->installEventFilter(this);

    // Opening: the title, the filters, the empty summaries, the counts.
    win->setWindowTitle(QStringLiteral("%1 - %2").arg(
        QFileInfo(document.fileURL().toLocalFile()).completeBaseName(), texte("KLLOC_DOUBLON_TITLE_WINDOW")));
    awakeFromNib();
    m_vue.initFiltreRecherche();
    m_ui.resumeIndi1->afficheResumeWithID(-1, 0);
    m_ui.resumeIndi2->afficheResumeWithID(-1, 0);
    majNombreDoublons();
    validerControles();
    win->resize(900, 640);
}

KLGestionDoublonsWindowController::~KLGestionDoublonsWindowController()
{
    // Removed before close(), or a Close event raised there could be caught by eventFilter and
    // turned into a call to fermer.
    if (KLWindow *win = window())
        win->removeEventFilter(this);
    if (!isClosed())
        close();
}

// The one place where the main controls are enabled or disabled. It is called after whatever may
// change the answer: selection, sheets, merge window, database. Calling it once too often does no
// harm, as it works out the whole state afresh.
void KLGestionDoublonsWindowController::validerControles()
{
    if (isClosed())
        return;
    MyDocument *document = m_vue.mainDocument();
    // Three signs of a modal state are combined: the flag set for this window, a fake-modal window
    // running anywhere, and a merge controller held by the document. One is enough.
    const bool fauxModal = m_desactiveeParFauxModal || KLWindowController::fauxModalEnCours()
        || (document && document->fusionController());
    const bool feuille = m_ui.sheetPickRecherche->isVisible() || m_ui.sheetPickParametre->isVisible();
    m_controles = KLGestionDoublonsVue::controlesActifs(fauxModal, feuille, ligneSelectionnee());
    m_ui.btnRecherche->setEnabled(m_controles.recherche);
    m_ui.btnParametres->setEnabled(m_controles.recherche);
    for (QWidget *filtre : std::initializer_list<QWidget *> {
             m_ui.popUpPertinence, m_ui.popUpNonDoublon, m_ui.typeRecherche, m_ui.searchField })
        filtre->setEnabled(m_controles.filtres);
    for (QAction *action : m_ui.typeRecherche->menu()->actions())
        action->setEnabled(m_controles.filtres);
    m_ui.tableViewResultats->setEnabled(m_controles.liste);
    m_ui.boutonFusionner->setEnabled(m_controles.fusionner);
}

void KLGestionDoublonsWindowController::activationPourFauxModal(KLWindow *target, bool activate)
{
    // For its own window the controller just notes the state and lets validerControles apply it.
    // Re-enabling everything would turn on the merge button even with no pair selected.
    if (target != window()) {
        KLWindowController::activationPourFauxModal(target, activate);
        return;
    }
    m_desactiveeParFauxModal = !activate;
    validerControles();
}

// Gives -1 when nothing is selected; the table allows a single row, so the first one is the
// selection.
int KLGestionDoublonsWindowController::ligneSelectionnee() const
{
    const QModelIndexList lignes = m_ui.tableViewResultats->selectionModel()->selectedRows();
    return lignes.isEmpty() ? -1 : lignes.first().row();
}

void KLGestionDoublonsWindowController::showSheetPickRecherche()
{
    if (isClosed())
        return;
    // The text and the bar are cleared for a new search only; reopened during a running one, the
    // sheet keeps its progress.
    if (!m_rechercheEnCours) {
        m_ui.txtProgressBar->clear();
        m_ui.progressBar->setValue(0);
    }
    majBoutonStop();
    m_ui.sheetPickRecherche->open();
    m_ui.txtFieldNom->setFocus();
    validerControles();
}

void KLGestionDoublonsWindowController::cancelSheetPickRecherche()
{
    // Hides the sheet without stopping the search. As hide() emits neither rejected nor finished,
    // the handler for Escape isn't run.
    m_ui.sheetPickRecherche->hide();
    validerControles();
}

bool KLGestionDoublonsWindowController::rechercheDoublons()
{
    // Either flag refuses a second start: this window's, cleared in finRechercheDoublons, or the
    // engine's own.
    if (m_rechercheEnCours || m_vue.moteur().rechercheEnCours() || isClosed())
        return false;
    m_ui.txtProgressBar->setText(texte("KLLOC_DOUBLON_TROUVE_AUCUN"));
    m_ui.progressBar->setValue(0);
    m_vue.videListe();
    reloadTable();
    m_ui.itemMenuSearch->setText(texte("KLLOC_DOUBLON_TROUVE_AUCUN"));
    m_ui.resumeIndi1->afficheResumeWithID(-1, 0);
    m_ui.resumeIndi2->afficheResumeWithID(-1, 0);
    // The filters are reset in m_vue and then copied to the widgets. Without this second step, the
    // next filtreListe would read the old choices back from the widgets and undo the reset.
    m_vue.initFiltreRecherche();
    m_ui.searchField->clear();
    m_ui.popUpPertinence->setCurrentIndex(m_ui.popUpPertinence->findData(m_vue.nbEtoile));
    m_ui.popUpNonDoublon->setCurrentIndex(m_ui.popUpNonDoublon->findData(m_vue.withNonDoublon));
    changeTypeRecherche(m_vue.commencePar);
    // A surname left in the field counts only while its box is ticked.
    const QString nom = m_ui.isLimitationSurLeNom->isChecked() ? m_ui.txtFieldNom->text() : QString();
    // Raised before the engine starts: were the search to end within the call, raising it
    // afterwards would leave the window believing that a search still runs. It is lowered again if
    // the engine refuses.
    m_rechercheEnCours = true;
    if (!m_vue.moteur().rechercheDoublonsForPatronyme(nom, true, this)) {
        m_rechercheEnCours = false;
        return false;
    }
    majBoutonStop();
    return true;
}

// One button with two roles: it stops a running search and leaves the sheet up until the search
// ends, or closes the sheet when none runs. majBoutonStop keeps its text in step.
void KLGestionDoublonsWindowController::stoppeRecherche()
{
    if (m_rechercheEnCours)
        m_vue.moteur().stoppeRecherche();
    else
        cancelSheetPickRecherche();
}

void KLGestionDoublonsWindowController::majBoutonStop()
{
    m_ui.btnStop->setText(
        texte(m_rechercheEnCours ? "KLLOC_DOUBLON_RECHERCHE_ARRETER" : "KLLOC_DOUBLON_RECHERCHE_FERMER"));
    m_ui.btnLancer->setEnabled(!m_rechercheEnCours);
    m_ui.isLimitationSurLeNom->setEnabled(!m_rechercheEnCours);
    m_ui.txtFieldNom->setEnabled(!m_rechercheEnCours);
}

void KLGestionDoublonsWindowController::setProgressBar(int minimum, int maximum, int valeur)
{
    // The maximum is kept at least one above the minimum: with nothing to compare, 0 to 0 becomes
    // 0 to 1, and Qt doesn't switch to its busy indicator.
    m_ui.progressBar->setRange(minimum, std::max(maximum, minimum + 1));
    m_ui.progressBar->setValue(valeur);
}

void KLGestionDoublonsWindowController::processProgressBar(
    qint64 comparaisons, qint64 nombreDoublonsTrouves, int valeurBarre)
{
    (void)comparaisons;
    m_ui.progressBar->setValue(valeurBarre);
    m_ui.txtProgressBar->setText(KLGestionDoublons::texteProgression(nombreDoublonsTrouves));
}

void KLGestionDoublonsWindowController::finRechercheDoublons()
{
    if (isClosed())
        return;
    // The pairs found are shown first, with the filters as they stand; then the sheet goes and the
    // flag falls, and majBoutonStop reads that flag, so it has to follow.
    filtreListe(false);
    cancelSheetPickRecherche();
    m_rechercheEnCours = false;
    majBoutonStop();
    // Runs once control is back in the event loop, to refresh the summaries and controls with the
    // sheet gone. The timer is tied to this object, and selectionDidChange checks for a window
    // closed in the meantime.
    QTimer::singleShot(0, this, &KLGestionDoublonsWindowController::selectionDidChange);
}

void KLGestionDoublonsWindowController::reloadTable()
{
    // While the flag is up, selectionDidChange returns at once, so a selection signal during the
    // reset can't load summaries for a row about to change. The highlighted row is dropped too, as
    // its number may mean another pair afterwards.
    m_reconstruction = true;
    static_cast<Modele *>(m_modele)->setLigneSurvol(-1);
    static_cast<Modele *>(m_modele)->recharge();
    m_reconstruction = false;
}

void KLGestionDoublonsWindowController::filtreListe(bool isDatabaseChanged)
{
    m_vue.nbEtoile = m_ui.popUpPertinence->currentData().toInt();
    m_vue.withNonDoublon = m_ui.popUpNonDoublon->currentData().toInt();
    m_vue.filtreStr = m_ui.searchField->text();
    // The selected row has to be read before reloadTable, whose reset loses it. construitListe
    // gets that row and returns the one to select in the new list.
    const int ligne = m_vue.construitListe(ligneSelectionnee(), isDatabaseChanged);
    majNombreDoublons();
    reloadTable();
    selectionneLigne(ligne);
}

void KLGestionDoublonsWindowController::selectionneLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_modele->rowCount()) {
        m_ui.tableViewResultats->clearSelection();
        // Called directly because the selection is already empty after a reset: clearing it again
        // emits no signal, and the summaries would go on showing the previous pair.
        selectionDidChange();
        return;
    }
    m_ui.tableViewResultats->selectRow(ligne);
    m_ui.tableViewResultats->scrollTo(m_modele->index(ligne, 0));
    selectionDidChange();
}

void KLGestionDoublonsWindowController::changeTypeRecherche(bool commencePar)
{
    m_vue.commencePar = commencePar;
    // setChecked doesn't emit triggered, so the menu can be brought in line from rechercheDoublons
    // without calling this method again.
    for (QAction *action : m_ui.typeRecherche->menu()->actions())
        action->setChecked(action->data().toInt() == (commencePar ? 1 : 0));
}

void KLGestionDoublonsWindowController::majNombreDoublons()
{
    m_ui.itemMenuSearch->setText(m_vue.texteCompte());
}

void KLGestionDoublonsWindowController::selectionDidChange()
{
    // Returns during a table reset, and also after closing, which can happen before the delayed
    // call from finRechercheDoublons arrives.
    if (m_reconstruction || isClosed())
        return;
    const int ligne = ligneSelectionnee();
    validerControles();
    static_cast<Modele *>(m_modele)->setLigneSurvol(ligne);
    const KLDoublonItemPtr item = m_vue.paire(ligne);
    if (!item) {
        m_ui.resumeIndi1->afficheResumeWithID(0, 0);
        m_ui.resumeIndi2->afficheResumeWithID(0, 0);
        return;
    }
    // The model announced no change when the highlighted row moved, so the visible rows are
    // repainted by hand; otherwise the stars of the old row could stay bright.
    m_ui.tableViewResultats->viewport()->update();
    m_ui.resumeIndi1->afficheResumeWithID(item->idIndi1(), 0);
    m_ui.resumeIndi2->afficheResumeWithID(item->idIndi2(), 0);
}

void KLGestionDoublonsWindowController::didClickInTableView(KLTableView *table, KLCellPosition cell)
{
    (void)table;
    m_cellCliqued = QPointF(0, 0);
    // The cell is kept as x = column and y = row for doubleClicInTableView, whose signal handler
    // takes no index.
    if (cell.row != -1 && cell.column != -1)
        m_cellCliqued = QPointF(cell.column, cell.row);
    // The check box of column 4 marks the pair it was clicked on.
    if (cell.column == 3 && cell.row >= 0 && cell.row == ligneSelectionnee())
        clicNonTemoin();
}

void KLGestionDoublonsWindowController::doubleClicInTableView()
{
    MyDocument *document = m_vue.mainDocument();
    // The column is passed counted from 1 and the row from 0: a double click on the second person
    // of row 7 asks for column 2, row 7. A result of 0 or less means there is nobody to go to.
    const qint64 indi = m_vue.individuPourDoubleClic(
        int(m_cellCliqued.x()) + 1, int(m_cellCliqued.y()), ligneSelectionnee());
    if (!document || indi <= 0)
        return;
    if (KLIndiNavigation *navigation = document->navigation())
        navigation->navigate(KLNavigationItem(indi, KLNavigationItem::kTypeIndividu));
    // A cross-cast from the document's window interface to the controller class. If it fails, the
    // navigation has still taken place and the main window simply isn't raised.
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
    // Refreshed before m_controles is tested. The summaries are not among the widgets that
    // validerControles disables, so a link can still be clicked while the list is off, and it is
    // ignored here.
    validerControles();
    if (!document || !m_controles.liste)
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
    // Just the check box cell is announced as changed. This method doesn't filter again, so the
    // selection stays where it is after the click.
    emit m_modele->dataChanged(cellule, cellule, { Qt::CheckStateRole });
}

void KLGestionDoublonsWindowController::lanceFusion()
{
    MyDocument *document = m_vue.mainDocument();
    const KLDoublonItemPtr item = m_vue.paire(ligneSelectionnee());
    validerControles();
    if (!document || !item || !m_controles.fusionner)
        return;
    // The owner is the handle held by the document, not this controller: the cast finds its
    // KLFusionOriginOwner side, and the end of the merge comes back through it to
    // retourFusionWithValid. With no such handle the owner is null.
    auto *owner = dynamic_cast<KLFusionOriginOwner *>(document->doublonsController());
    document->fusionCoupleWithCodeID1(item->idIndi1(), item->idIndi2(), owner);
    // Off while the merge window is up; back when none opened (none installed).
    validerControles();
}

// The outcome isn't used: accepted or cancelled, the window comes to the front and its controls
// are worked out again. The list isn't rebuilt here.
void KLGestionDoublonsWindowController::retourFusionWithValid(bool valid)
{
    (void)valid;
    if (isClosed())
        return;
    if (KLWindow *w = window()) {
        w->raise();
        w->activateWindow();
    }
    validerControles();
}

void KLGestionDoublonsWindowController::databaseDidChange(const KLNotification &notification)
{
    // m_vue decides whether the change concerns the list; the others are dropped before the
    // costlier rebuild.
    if (isClosed() || !m_vue.suitChangement(notification))
        return;
    filtreListe(true);
    validerControles();
}

void KLGestionDoublonsWindowController::showSheetPickParametre()
{
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // The values are loaded at each opening, so edits abandoned with Escape don't reappear.
    for (int i = 0; i < m_ui.penalites.size(); ++i)
        m_ui.penalites[i]->setValue(int(defaults.integerForKey(m_ui.penalites[i]->objectName())));
    m_ui.sheetPickParametre->open();
    validerControles();
}

void KLGestionDoublonsWindowController::restaurePenalites()
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (int i = 0; i < m_ui.penalites.size(); ++i) {
        const QString cle = m_ui.penalites[i]->objectName();
        // With the user's value removed, reading the key again gives the one that applies without
        // it. This takes effect at once, whereas edits in the spin boxes wait for OK, so leaving
        // with Escape doesn't bring the old values back.
        defaults.removeObjectForKey(cle);
        m_ui.penalites[i]->setValue(int(defaults.integerForKey(cle)));
    }
}

void KLGestionDoublonsWindowController::okSheetPickParametre()
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (int i = 0; i < m_ui.penalites.size(); ++i) {
        // Makes the spin box take in text still being typed before its value is read.
        m_ui.penalites[i]->interpretText();
        const QString cle = m_ui.penalites[i]->objectName();
        // Only changed values are written, so a penalty nobody touched gets no stored value of its
        // own and keeps following the default.
        if (defaults.integerForKey(cle) != m_ui.penalites[i]->value())
            defaults.setInteger(m_ui.penalites[i]->value(), cle);
    }
    m_ui.sheetPickParametre->hide();
    // Confirming leads to the search sheet whichever button opened the parameters, so the new
    // penalties can be used straight away.
    showSheetPickRecherche();
    validerControles();
}

void KLGestionDoublonsWindowController::fermer()
{
    if (m_closing)
        return;
    // Set before anything else: it stops a second call, and it lets a Close event caused by the
    // lines below pass through eventFilter instead of coming back here.
    m_closing = true;
    // Ends the edit in progress while the window and its document are still there to receive it.
    if (KLWindow *win = window())
        win->endEditingAndFocus();
    // The document, when there is one, does the closing through closeGestionDoublons; the
    // controller closes itself only without it.
    if (MyDocument *document = m_vue.mainDocument())
        document->closeGestionDoublons();
    else
        close();
}

void KLGestionDoublonsWindowController::invalidate()
{
    // Unsubscribed first, so that no database change can start a rebuild of the list while m_vue
    // is being released.
    KLNotificationCenter::defaultCenter().removeObserver(this);
    // The search stops and its worker is joined before the document goes.
    m_vue.free();
    m_rechercheEnCours = false;
    if (m_ui.sheetPickRecherche)
        m_ui.sheetPickRecherche->hide();
    if (m_ui.sheetPickParametre)
        m_ui.sheetPickParametre->hide();
}

bool KLGestionDoublonsWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // Catches a close asked for by the user: the event is refused and consumed, and fermer takes
    // over. Once m_closing is set or the window is closed, the event goes to the base class.
    if (watched == window() && event->type() == QEvent::Close && !m_closing && !isClosed()) {
        event->ignore();
        fermer();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
