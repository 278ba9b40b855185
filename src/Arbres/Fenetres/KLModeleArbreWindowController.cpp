/*
 * Runs the window in which the user picks a kind of tree, a theme and its options, then opens the
 * tree window or cancels. Selecting a row of the list loads the cover flow; a selection there
 * starts a timer, and when it fires affiche1Image shows the previews, the declinations and the
 * options of the kind. The choices live in m_choix, which the models and handlers read and update.
 * Three flags guard against re-entry: m_updating while options are displayed, m_forwarding while a
 * key is passed on, and m_closing once the window is ending. Create and Cancel both finish in
 * fermer.
 */
#include "Arbres/Fenetres/KLModeleArbreWindowController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Impresssions/Haut niveau - Docs Kinloom/Fenetres/KLTableModeleCell.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/CoverFlowController.h"
#include "Outils/Controls/Fenetres/CoverFlowView.h"
#include "Saisie/KLSaisieGenerationFormatter.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

#include <limits>

namespace
{

// The kind whose options each tab shows.
constexpr int kTypeDeLOnglet[KLChoixModeleArbreUi::kNombreOnglets] = { 15, 2, 8, 0, 17, 6 };

// Gives the slot of a kind in m_declinaisons: 15 gives 0, 2 gives 1 and 8 gives 2. The kinds
// without a table of declinations give -1, which callers must test before indexing.
int indexDeclinaisons(int typeArbre)
{
    switch (typeArbre) {
    case 15:
        return 0;
    case 2:
        return 1;
    case 8:
        return 2;
    default:
        return -1;
    }
}

} // namespace

// The list of tree types: one column "type" whose cells draw the row objects.
class KLModeleArbreWindowController::ListeModel : public QAbstractTableModel
{
public:
    // The model keeps a reference and reads the rows from it at each call. It announces no
    // changes, so the rows must stay the same while the list shows them.
    ListeModel(const KLModeleArbreChoix &choix, QObject *parent)
        : QAbstractTableModel(parent)
        , m_choix(choix)
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_choix.arrayListeArbres().size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const auto &row = m_choix.arrayListeArbres().at(index.row());
        // The delegate receives the row object itself under this role and draws from it, while the
        // display and accessibility roles get the plain text.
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
        // Category rows cannot be selected, nor reached by the keyboard.
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)
            || !KLModeleArbreChoix::peutSelectionnerLigne(index.row()))
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    const KLModeleArbreChoix &m_choix;
};

// The declinations of the theme shown, by their texts.
class KLModeleArbreWindowController::DeclinaisonsModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The reset makes the view drop its selection without emitting selectionChanged, so loading
    // new names is not taken for a choice. affiche1Image selects the right row afterwards.
    void setNoms(const QStringList &noms)
    {
        beginResetModel();
        m_noms = noms;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_noms.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        // The names are stored as they came and turned into readable text only here, so a row
        // number still matches its position in the list supplied.
        if (role == Qt::DisplayRole)
            return KLModeleArbreChoix::texteDeclinaison(m_noms.at(index.row()));
        return {};
    }

private:
    QStringList m_noms;
};

// Both functions look up the application controller each time they run. When there is none,
// loading leaves the record as it is and saving does nothing.
KLModeleArbreChoix::Stockage KLModeleArbreWindowController::stockageApplication()
{
    return { [](KLArbreInfo &info) {
                if (const KLAppController *controller = KLAppController::shared())
                    controller->loadOptionsArbre(info);
            },
        [](const KLArbreInfo &info) {
            if (KLAppController *controller = KLAppController::shared())
                controller->saveOptionsArbre(info);
        } };
}

// Keeps what each chooser needs, and make passes a copy to every window it creates, so one maker
// can serve several times.
KLModeleArbreWindowController::Maker::Maker(
    OpenTreeWindow openTreeWindow, Delais delais, KLModeleArbreChoix::Stockage stockage)
    : m_openTreeWindow(std::move(openTreeWindow))
    , m_delais(delais)
    , m_stockage(std::move(stockage))
{
}

// An empty function is accepted: on Create, validateWindow then shows the under-development notice
// instead of opening a tree.
KLModeleArbreWindowController::Maker::Maker()
    : Maker(OpenTreeWindow())
{
}

std::unique_ptr<KLModeleArbreWindow> KLModeleArbreWindowController::Maker::make(
    MyDocument &document, int typeArbre)
{
    return std::make_unique<KLControllerWindowHandle<KLModeleArbreWindow>>(
        new KLModeleArbreWindowController(&document, typeArbre, m_openTreeWindow, m_delais, m_stockage));
}

KLModeleArbreWindowController::KLModeleArbreWindowController(MyDocument *document, int typeArbre,
    OpenTreeWindow openTreeWindow, Delais delais, KLModeleArbreChoix::Stockage stockage)
    : m_choix(document, std::move(stockage))
    , m_openTreeWindow(std::move(openTreeWindow))
    , m_delais(delais)
{
    Q_UNUSED(typeArbre) // the chooser offers every kind
    auto *win = new KLWindow;
    win->setWindowFlag(Qt::Dialog);
    win->setObjectName(QStringLiteral("winModeleArbre"));
    setWindow(win);
    m_ui = buildChoixModeleArbre(win);
    win->setCentralWidget(m_ui.root);
    win->resize(900, 660);
    // The timer is made ready before windowDidLoad, because selecting the remembered row there can
    // already lead to a preview request. Single shot means one preview per start.
    m_timerAfficheImage.setSingleShot(true);
    connect(&m_timerAfficheImage, &QTimer::timeout, this, &KLModeleArbreWindowController::affiche1Image);
    windowDidLoad();
    awakeFromNib();
}

KLModeleArbreWindowController::~KLModeleArbreWindowController()
{
    m_timerAfficheImage.stop();
    if (KLWindow *win = window()) {
        win->removeEventFilter(this);
        // Signals emitted by the widgets while they are being destroyed must not reach this
        // object. QObject would cut the connections only in its own destructor, when members such
        // as m_choix are already gone.
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
    }
}

QAbstractItemModel *KLModeleArbreWindowController::modeleListeArbres() const
{
    return m_liste;
}

QAbstractItemModel *KLModeleArbreWindowController::modeleDeclinaisons(int typeArbre) const
{
    return declinaisonsModel(typeArbre);
}

KLModeleArbreWindowController::DeclinaisonsModel *KLModeleArbreWindowController::declinaisonsModel(
    int typeArbre) const
{
    const int i = indexDeclinaisons(typeArbre);
    return i < 0 ? nullptr : m_declinaisons[i];
}

QTableView *KLModeleArbreWindowController::tableDeclinaisons(int typeArbre) const
{
    switch (typeArbre) {
    case 15:
        return m_ui.tvAscendanceIllustre;
    case 2:
        return m_ui.tvAscendanceTravail;
    case 8:
        return m_ui.tvAscendanceEventail;
    default:
        return nullptr;
    }
}

// Returns -1 for a null view as well, so the result of tableDeclinaisons can be passed in directly
// for any kind. The tables allow one selected row, so the first is the only one.
int KLModeleArbreWindowController::selectedRow(const QTableView *view) const
{
    if (!view || !view->selectionModel())
        return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// The order matters here: models come before the connections to their selections, and everything
// comes before the remembered row is selected, since that selection runs the handlers at once.
void KLModeleArbreWindowController::windowDidLoad()
{
    KLWindow *win = window();
    // The generation fields: counts from 1 to 99.
    for (QLineEdit *field : { m_ui.tfGenAscendanceComplet.data(), m_ui.tfGenDescendanceGroupe.data(),
             m_ui.tfGenMixteAscendance.data(), m_ui.tfGenMixteDescendance.data() }) {
        // The field owns its formatter, which is also its validator. Only the first one is
        // remembered in m_nbGenFormatter.
        auto *formatter = new KLSaisieGenerationFormatter(field);
        formatter->setNombreMaxi(99);
        field->setValidator(formatter);
        if (!m_nbGenFormatter)
            m_nbGenFormatter = formatter;
        // textEdited reports the user's typing and not setText, so the counts written by
        // montrerOptions do not come back as input.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
    }
    // No kind is chosen yet, so no tree title: the window is named after
    // what it makes (an untitled frame would show the program's name).
    win->setWindowTitle(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_CHOIX_TITRE")));
    m_ui.tvListeArbres->setMinimumWidth(140);
    m_ui.splitMain->widget(1)->setMinimumWidth(170);
    m_ui.splitMain->setSizes({ 230, 670 });

    m_cell = new KLTableModeleCell(this);
    m_ui.tvListeArbres->setItemDelegateForColumn(0, m_cell);
    m_liste = new ListeModel(m_choix, this);
    m_ui.tvListeArbres->setModel(m_liste);
    // The heights can be set only after setModel, as the view has no rows before it.
    for (int row = 0; row < m_liste->rowCount(); ++row)
        m_ui.tvListeArbres->setRowHeight(row, KLModeleArbreChoix::hauteurLigne(row));
    // setModel creates the selection model, so the connection must follow it. Setting another
    // model later would replace the selection model and lose this connection.
    connect(m_ui.tvListeArbres->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLModeleArbreWindowController::listeSelectionDidChange);

    for (int type : { 15, 2, 8 }) {
        QTableView *view = tableDeclinaisons(type);
        auto *model = new DeclinaisonsModel(this);
        m_declinaisons[indexDeclinaisons(type)] = model;
        view->setModel(model);
        // The kind is captured by value, so each table reports its own kind to the shared handler.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, type] { declinaisonSelectionDidChange(type); });
        connect(
            view, &QAbstractItemView::doubleClicked, this, &KLModeleArbreWindowController::validateWindow);
    }

    for (int onglet = 0; onglet < KLChoixModeleArbreUi::kNombreOnglets; ++onglet) {
        const int type = kTypeDeLOnglet[onglet];
        const KLChoixModeleArbrePersonnes &boxes = m_ui.personnes[onglet];
        // Ties one box to one setter of the record of the tab's kind: on tab 4 the first box calls
        // setShowMarque on the record of kind 17. The record is looked up at each click, and a
        // change made while m_updating is set is ignored.
        const auto bind = [this, type](QCheckBox *box, void (KLArbreInfo::*set)(bool)) {
            connect(box, &QCheckBox::toggled, this, [this, type, set](bool on) {
                if (KLArbreInfo *info = m_updating ? nullptr : m_choix.infos(type))
                    (info->*set)(on);
            });
        };
        bind(boxes.marques, &KLArbreInfo::setShowMarque);
        bind(boxes.confidentiels, &KLArbreInfo::setShowConfidentiel);
        bind(boxes.secondaires, &KLArbreInfo::setShowSecondaire);
    }

    m_coverFlow = new CoverFlowController(m_ui.vueCoverFlow, this);
    m_coverFlow->setADelegate(this);

    // The four ascendancy kinds and their options records.
    m_choix.arrayAscendances();
    m_ui.vueDetail->installEventFilter(this);

    connect(m_ui.btnValider, &QPushButton::clicked, this, &KLModeleArbreWindowController::validateWindow);
    connect(m_ui.btnAnnuler, &QPushButton::clicked, this, &KLModeleArbreWindowController::abortWindow);
    // The close button cancels, as Cancel does.
    win->installEventFilter(this);

    // Selecting the row loads the cover flow, so m_coverFlow must exist by now. A remembered row
    // outside the list is ignored and nothing is selected.
    const int memorise = m_choix.ligneTypeMemorisee();
    if (memorise >= 0 && memorise < m_liste->rowCount())
        m_ui.tvListeArbres->selectRow(memorise);
    // With nothing selected selectedRow gives -1 and the focus stays where it is.
    if (selectedRow(m_ui.tvListeArbres) >= 1)
        m_ui.vueCoverFlow->setFocus();
    // Places the previews for the present size; later sizes arrive through eventFilter.
    viewDetailChanged();
}

// --- Cover flow and large preview ----------------------------------------------------------

void KLModeleArbreWindowController::loadCoverFlow()
{
    // Done before the early returns, so that a row without models does not leave the theme of the
    // previous kind as the current one.
    m_choix.clearCurrentTheme();
    const int row = selectedRow(m_ui.tvListeArbres);
    if (row < 0 || row >= KLModeleArbreChoix::kNombreLignes)
        return;
    const QList<QVariantMap> modeles = m_choix.modelesForIndex(row);
    if (modeles.isEmpty())
        return;
    m_coverFlow->loadImages(modeles);
    // Then the model last used for the kind, once the view has its items.
    QTimer::singleShot(0, this, &KLModeleArbreWindowController::selectItemInCoverFlow);
}

void KLModeleArbreWindowController::selectItemInCoverFlow()
{
    // This runs on a later turn of the event loop, by which time the window may have closed or no
    // kind may be current.
    const KLArbreInfo *info = m_choix.currentInfos();
    if (!info || isClosed())
        return;
    const qint64 index = info->indexOfSelectedModel();
    // The stored index has 64 bits and the view takes an int, so a negative or too large value is
    // skipped instead of being cut down.
    if (index >= 0 && index <= std::numeric_limits<int>::max())
        m_ui.vueCoverFlow->setSelectionIndex(int(index));
}

void KLModeleArbreWindowController::coverFlowSelectionDidChange(int index)
{
    // Only the last of several quick selections is shown.
    m_indexApercu = index;
    // Starting a running timer begins its delay again. If indexes 3, 4 and 5 arrive within the
    // delay, affiche1Image runs once, with 5.
    m_timerAfficheImage.start(m_delais.apercu);
}

void KLModeleArbreWindowController::affiche1Image()
{
    // Copied first, because restoring a selection below may come back through
    // coverFlowSelectionDidChange and change m_indexApercu. The signal at the end must name the
    // model shown here.
    const int index = m_indexApercu;
    const std::optional<KLModeleArbreChoix::Apercu> apercu
        = m_choix.afficheModele(selectedRow(m_ui.tvListeArbres), index);
    if (!apercu)
        return;
    if (apercu->selectionARestaurer && *apercu->selectionARestaurer >= 0
        && *apercu->selectionARestaurer <= std::numeric_limits<int>::max())
        m_ui.vueCoverFlow->setSelectionIndex(int(*apercu->selectionARestaurer));

    const QString codeName = apercu->modele.value(QStringLiteral("codeName")).toString();
    m_ui.imgViewArbre->setImage(apercu->modele.value(QStringLiteral("image")).value<QImage>());
    m_ui.imgViewCase->setImage(KLArbreTheme::themeCasePreviewWithName(codeName, apercu->typeArbre));
    // This part needs kind 15, 2 or 8, as both lookups return null for the others. The names are
    // loaded before the row is selected, since the reset would clear the selection; a negative row
    // leaves the table without one.
    if (apercu->declinaisons) {
        declinaisonsModel(apercu->typeArbre)->setNoms(m_choix.declinaisons(apercu->typeArbre));
        if (apercu->ligneDeclinaison >= 0)
            tableDeclinaisons(apercu->typeArbre)->selectRow(apercu->ligneDeclinaison);
    }
    montrerOptions(apercu->onglet, apercu->typeArbre);
    emit apercuAffiche(index);
}

void KLModeleArbreWindowController::montrerOptions(int onglet, int typeArbre)
{
    m_ui.tabParametres->setCurrentIndex(onglet);
    const KLArbreInfo *info = m_choix.infos(typeArbre);
    if (!info)
        return;
    // setChecked emits toggled when the state changes. The flag keeps the handlers bound in
    // windowDidLoad from treating that as the user's choice.
    m_updating = true;
    const KLChoixModeleArbrePersonnes &boxes = m_ui.personnes[onglet];
    boxes.marques->setChecked(info->showMarque());
    boxes.confidentiels->setChecked(info->showConfidentiel());
    boxes.secondaires->setChecked(info->showSecondaire());
    const auto show = [](QLineEdit *field, qint64 count) { field->setText(QString::number(count)); };
    // The other kinds have no generation fields, so their boxes are all there is to fill.
    switch (typeArbre) {
    case 0:
        show(m_ui.tfGenAscendanceComplet, info->etendue().ascendance);
        break;
    case 17:
        show(m_ui.tfGenDescendanceGroupe, info->etendue().descendance);
        break;
    case 6:
        show(m_ui.tfGenMixteAscendance, info->etendue().ascendance);
        show(m_ui.tfGenMixteDescendance, info->etendue().descendance);
        break;
    default:
        break;
    }
    m_updating = false;
}

// Gives both previews the same size, side by side with margins of 20. For a view of 600 by 200
// each is 240 by 160, the first at x 20 and the second at x 280. The lower bound of 0 prevents
// negative sizes in a very small view.
void KLModeleArbreWindowController::viewDetailChanged()
{
    const QSize size = m_ui.vueDetail->size();
    const int width = std::max(0, size.width() / 2 - 60);
    const int height = std::max(0, size.height() - 40);
    m_ui.imgViewArbre->setGeometry(20, 20, width, height);
    m_ui.imgViewCase->setGeometry(20 + width + 20, 20, width, height);
}

// --- Tables --------------------------------------------------------------------------------

void KLModeleArbreWindowController::listeSelectionDidChange()
{
    // A cleared selection gives -1, and then the cover flow and the remembered row stay as they
    // were.
    const int row = selectedRow(m_ui.tvListeArbres);
    if (row < 0)
        return;
    loadCoverFlow();
    // windowDidLoad reads this row back to select it when a chooser opens.
    m_choix.setLigneTypeMemorisee(row);
}

void KLModeleArbreWindowController::declinaisonSelectionDidChange(int typeArbre)
{
    const int row = selectedRow(tableDeclinaisons(typeArbre));
    if (row >= 0)
        m_choix.declinaisonSelectionnee(typeArbre, row);
}

void KLModeleArbreWindowController::controlTextDidChange(QLineEdit *field)
{
    if (m_updating || !qobject_cast<const KLSaisieGenerationFormatter *>(field->validator()))
        return;
    // The flag is true for the descendancy field of the mixed kind alone, to tell it from the
    // ascendancy field beside it. The single field of kind 17 passes false too.
    m_choix.generationSaisie(
        KLSaisieGenerationFormatter::countOf(field->text()), field == m_ui.tfGenMixteDescendance);
}

// --- Keyboard ------------------------------------------------------------------------------

bool KLModeleArbreWindowController::canProceedEvent(QEvent *event)
{
    // A key sent on by forward may pass through here again, and the flag lets it through instead
    // of forwarding it endlessly.
    if (m_forwarding || event->type() != QEvent::KeyPress || !window())
        return true;
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto forward = [this, key](QWidget *target) {
        // A copy on the stack is enough because sendEvent returns only after the target has
        // handled it, which is also why the flag can be cleared right after.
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
        // A generation field being typed in keeps its caret keys.
        if (qobject_cast<QLineEdit *>(focused))
            return true;
        // Left and Right move the cover flow even when the focus is in a table, so themes can be
        // browsed from anywhere but a text field.
        forward(m_ui.vueCoverFlow);
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // A table of declinations that has the focus keeps Up and Down for its own rows; otherwise
        // they act on the list of types.
        auto *table = qobject_cast<QTableView *>(focused);
        if (table && table != m_ui.tvListeArbres) {
            forward(table);
            return false;
        }
        // The decision depends on the selected row and the direction. It either names the row to
        // select or leaves the key to the list; with any other action the key is used up without
        // effect.
        const KLModeleArbreChoix::Fleche fleche
            = KLModeleArbreChoix::flecheListeTypes(selectedRow(m_ui.tvListeArbres), key->key() == Qt::Key_Up);
        if (fleche.action == KLModeleArbreChoix::Fleche::Selectionner)
            m_ui.tvListeArbres->selectRow(fleche.ligne);
        else if (fleche.action == KLModeleArbreChoix::Fleche::Laisser)
            forward(m_ui.tvListeArbres);
        return false;
    }
    default:
        return true;
    }
}

// --- Validation and cancellation -----------------------------------------------------------

void KLModeleArbreWindowController::validateWindow()
{
    // Create and a double click in a table both come here, and a second request during closing
    // must not open a second tree.
    if (m_closing || isClosed())
        return;
    // Editing is ended before the choices are read and checked.
    if (KLWindow *win = window())
        win->endEditingAndFocus();
    // A Create clicked while the chosen model's preview waits for its delay
    // takes that model: the preview is shown at once.
    if (m_timerAfficheImage.isActive()) {
        m_timerAfficheImage.stop();
        affiche1Image();
    }
    // Stays -1 when no theme is current, and also for a kind without a table: for kind 17
    // tableDeclinaisons returns null, which selectedRow turns into -1.
    int ligne = -1;
    if (const std::optional<QVariantMap> &shown = m_choix.dicCurrentTheme())
        ligne = selectedRow(tableDeclinaisons(shown->value(QStringLiteral("typeArbre")).toInt()));
    KLAlertRequest refus;
    switch (m_choix.valider(ligne, &refus)) {
    case KLModeleArbreChoix::Validation::SansModele:
        return;
    case KLModeleArbreChoix::Validation::Refusee:
        // The chooser stays open, for the option to be switched on.
        KLAlertService::open(refus);
        return;
    case KLModeleArbreChoix::Validation::Acceptee:
        break;
    }
    // The record, the document pointer and the opening function are copied into locals because
    // fermer may end this controller. Nothing after that call may use a member.
    KLArbreInfo infos = *m_choix.currentInfos();
    MyDocument *document = m_choix.mainDocument();
    infos.setMainDocument(document);
    const OpenTreeWindow open = m_openTreeWindow;
    if (KLWindow *win = window())
        win->hide();
    fermer();
    // The tree window opens once the chooser's level is over, in front.
    if (document && open)
        open(*document, infos);
    else if (document)
        KLAppControllerServices::showUnderDevelopment();
}

void KLModeleArbreWindowController::abortWindow()
{
    if (m_closing || isClosed())
        return;
    // Cancelling gives up the new tree but still saves the preferences.
    m_choix.savePreferences();
    fermer();
}

void KLModeleArbreWindowController::fermer()
{
    // Set before anything closes, so that eventFilter lets the resulting close event through
    // instead of turning it into another cancellation. With a document, the document is told and
    // ends the chooser; without one the window closes itself.
    m_closing = true;
    if (MyDocument *document = m_choix.mainDocument())
        document->retourCreationArbre();
    else
        close();
}

void KLModeleArbreWindowController::invalidate()
{
    // Stopped first, so that no delayed preview runs on choices that have been invalidated.
    m_timerAfficheImage.stop();
    m_choix.invalidate();
    if (m_coverFlow)
        m_coverFlow->invalidate();
}

bool KLModeleArbreWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is only observed and still goes on to the base class.
    if (watched == m_ui.vueDetail && event->type() == QEvent::Resize)
        viewDetailChanged();
    if (watched == window() && event->type() == QEvent::Close && !m_closing && !isClosed()) {
        // The close is refused here and replaced by abortWindow, which saves the preferences and
        // closes through fermer. Once m_closing is set this branch is skipped and the window can
        // really close.
        event->ignore();
        abortWindow();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}
