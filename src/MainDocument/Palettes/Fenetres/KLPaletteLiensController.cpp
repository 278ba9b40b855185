/*
 * Fills an outline with the family circle of the centre person and acts on its rows. Change
 * notices and loadContenuKeepingCriteres() meet in scheduleLoad(), where m_merger folds a burst
 * into one queued rebuild, while loadContenu() rebuilds at once. loadLiens() builds the tree,
 * hands its nodes to the model and opens the groups stored as open; rememberExpansion() stores
 * what the user opens or closes. m_restoringExpansion keeps the first from setting off the second.
 * invalidate() clears the pointers, which loading, the double click and the selection test before
 * they work.
 */
#include "MainDocument/Palettes/Fenetres/KLPaletteLiensController.h"

#include "Application/KLAppController.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLLiensNodeModel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLOutlineView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

const QString kFontSizeKey = QStringLiteral("KLAppFontSizeListes");

// Rows of a fixed height by kind: a thin spacer after each group, every
// other row as tall as the list font asks.
class LiensRowDelegate : public QStyledItemDelegate
{
public:
    LiensRowDelegate(KLLiensNodeModel *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const KLNode *node = m_model->nodeForIndex(index);
        if (node && node->typeNode() == KLLiensTreeBuilder::kSpacer) {
            size.setHeight(2);
            return size;
        }
        const double fontSize = KLUserDefaults::standardUserDefaults().doubleForKey(kFontSizeKey);
        // Rounded to the nearest pixel and never below 11: a size of 12 gives 12 * 1.25 * 0.9 =
        // 13.5, and int(13.5 + 0.5) is 14; a size of 9 gives 10.125, which is raised to 11.
        const int listHeight = int(std::max(11.0, fontSize * 1.25 * 0.9) + 0.5);
        // The font in use can be taller than the stored size suggests, so its height plus 2 is a
        // floor: with listHeight 14 and a font height of 15 the row gets 17.
        size.setHeight(std::max(listHeight, option.fontMetrics.height() + 2));
        return size;
    }

private:
    KLLiensNodeModel *m_model;
};

// The group order in which a rebuild opens the remembered titles.
constexpr int kExpansionOrder[] = { 0, 1, 2, 4, 3, 5, 7, 6, 10, 9, 8 };

} // namespace

KLExpandablePaletteController *KLPaletteLiensController::make(KLGestionPalettes *manager)
{
    // The cast gives null for another kind of manager, and each link of the chain is tested,
    // because the constructor reads the document's address without a test of its own.
    auto *mainDoc = qobject_cast<KLGestionPalMainDoc *>(manager);
    MyDocument *document = mainDoc && mainDoc->owner() ? mainDoc->owner()->document() : nullptr;
    if (!document)
        return nullptr;
    return new KLPaletteLiensController(document, manager);
}

KLPaletteLiensController::KLPaletteLiensController(MyDocument *document, KLGestionPalettes *manager)
    : KLExpandablePaletteController(QStringLiteral("KLLOC_PALETTE_LIENS"), manager)
    , m_document(document)
{
    titre()->setText(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTE_LIENS")));

    // The layout "PaletteLiens": one outline filling the box.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("PaletteLiens"));
    content->resize(198, 180);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    m_outline = new KLOutlineView(content);
    m_outline->setObjectName(QStringLiteral("outLineViewLiens"));
    m_outline->setHeaderHidden(true);
    m_outline->setRootIsDecorated(false);
    m_outline->setIndentation(10);
    // With one row selected at most, the handlers can take selected.first() as the whole
    // selection.
    m_outline->setSelectionMode(QAbstractItemView::SingleSelection);
    m_outline->setDragEnabled(true);
    m_outline->setDragDropMode(QAbstractItemView::DragOnly);
    m_outline->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click navigates, so it must not open or close the row as well.
    m_outline->setExpandsOnDoubleClick(false);
    m_outline->setTextElideMode(Qt::ElideRight);
    if (KLAppController *app = KLAppController::shared()) {
        const QColor background = app->listePaletteBackgroundColor();
        if (background.isValid()) {
            QPalette colours = m_outline->palette();
            colours.setColor(QPalette::Base, background);
            m_outline->setPalette(colours);
        }
    }
    // The model goes with the outline, so that the outline never outlives it.
    m_model = new KLLiensNodeModel(m_outline);
    m_model->setDocumentPath(document->fileURL().toLocalFile());
    m_outline->setModel(m_model);
    m_outline->setItemDelegate(new LiensRowDelegate(m_model, m_outline));
    layout->addWidget(m_outline);
    setContenuBox(content);
    loadBoxContent(content);
    if (KLExpandablePalette *view = palette()) {
        view->setResizable(true);
        view->setMinHeight(84);
    }

    connect(m_outline, &QAbstractItemView::doubleClicked, this,
        &KLPaletteLiensController::doubleClicOutLineViewLiens);
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(m_outline->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLPaletteLiensController::selectionDidChange);
    // These two signals also come from expand() calls in the code, not only from the user;
    // rememberExpansion() tells them apart by m_restoringExpansion.
    connect(m_outline, &QTreeView::expanded, this,
        [this](const QModelIndex &index) { rememberExpansion(index, true); });
    connect(m_outline, &QTreeView::collapsed, this,
        [this](const QModelIndex &index) { rememberExpansion(index, false); });

    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    // Both notices are taken from any sender; databaseDidChange() then leaves out those that name
    // another document.
    for (const QString &name : { QString(KLDatabaseHasChanged), QString(KLNoyauPCChanged) }) {
        center.addObserver(this, name, nullptr,
            [this](const KLNotification &notification) { databaseDidChange(notification); });
    }
    // A new list font size only measures and draws the rows again.
    KLUserDefaults::standardUserDefaults().observeKey(kFontSizeKey, this, [this](const QVariant &) {
        if (m_outline)
            m_outline->doItemsLayout();
    });
}

KLPaletteLiensController::~KLPaletteLiensController()
{
    // The user defaults are shared by the whole program and do not go with the palette. The
    // connection is cut here too, for a palette that is destroyed without invalidate().
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
}

void KLPaletteLiensController::invalidate()
{
    KLExpandablePaletteController::invalidate();
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
    // A rebuild already queued on a timer can still run after this; loadLiens() then finds no
    // document and returns. The tree is emptied because it holds plain pointers to nodes that the
    // model owns.
    m_document = nullptr;
    m_merger.reset();
    m_tree = {};
    m_outline = nullptr;
    m_model = nullptr;
}

void KLPaletteLiensController::loadContenu()
{
    loadLiens();
}

void KLPaletteLiensController::loadContenuKeepingCriteres()
{
    scheduleLoad();
}

void KLPaletteLiensController::databaseDidChange(const KLNotification &notification)
{
    // A notice that comes while updates are locked is dropped and not kept, so the rebuild needs
    // another notice after the lock.
    if (!m_document || m_document->lockMaj())
        return;
    const QVariant url = notification.userInfo.value(KLDOCUMENT_URL);
    // A notice without an address passes, since it may concern any document.
    if (url.isValid() && url.toUrl() != m_document->fileURL())
        return;
    scheduleLoad();
}

void KLPaletteLiensController::scheduleLoad()
{
    // The rebuild runs after the events already queued: the changes of the
    // same burst join it, and one that comes while it runs brings one more.
    if (m_merger.changeRequested())
        QTimer::singleShot(0, this, &KLPaletteLiensController::runScheduledLoad);
}

// Three notices in one burst give one run: the first starts the timer and the others join it. A
// notice that comes during loadLiens() makes loadFinished() true, and one more run is queued
// instead of a nested one.
void KLPaletteLiensController::runScheduledLoad()
{
    m_merger.loadStarted();
    loadLiens();
    if (m_merger.loadFinished())
        QTimer::singleShot(0, this, &KLPaletteLiensController::runScheduledLoad);
}

void KLPaletteLiensController::loadLiens()
{
    // A request made while the palette is out of sight is dropped and not noted, so the content
    // has to be asked for again when the palette shows.
    if (!m_document || !m_outline || !m_model || !isPaletteVisible())
        return;
    KLIndiNavigation *navigation = m_document->navigation();
    const qint64 centreID = navigation ? navigation->indiCentralID() : 0;

    KLLiensTreeBuilder::Colours colours;
    KLLiensTreeBuilder builder(m_document, QImage(QStringLiteral(":/data/Images/icnTabViewP.png")), colours);
    // The new tree is complete before the old menu and nodes are touched.
    KLLiensTreeBuilder::Tree tree = builder.build(centreID);

    // The menu was made for a person of the old tree. It leaves the outline at once but is deleted
    // only when control is back in the event loop, so that an action of this menu still on the
    // stack does not lose it.
    if (m_menu) {
        m_outline->setMenu(nullptr);
        m_menu->deleteLater();
    }
    m_tree = std::move(tree);
    m_model->setRoot(std::move(m_tree.holder));
    // The model owns the nodes now; the tree keeps pointers into them.
    m_tree.holder.reset();

    // expand() sends the same signal as a click. With the flag up a rebuild only reads the stored
    // states and writes none.
    m_restoringExpansion = true;
    // The root row has no stored state; it is opened each time, or the groups under it would stay
    // hidden.
    m_outline->expand(m_model->indexForNode(m_tree.root()));
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    for (const int group : kExpansionOrder) {
        KLNode *title = m_tree.titles[size_t(group)];
        // The same index serves titles and groups(), so both must keep the same order. A group
        // without a title in this tree is skipped, and its stored state stays for a later tree
        // that has it.
        if (title
            && defaults.boolForKey(
                QString::fromLatin1(KLLiensTreeBuilder::groups()[size_t(group)].expansionKey)))
            m_outline->expand(m_model->indexForNode(title));
    }
    m_restoringExpansion = false;
    emit liensLoaded();
}

void KLPaletteLiensController::rememberExpansion(const QModelIndex &index, bool expanded)
{
    if (m_restoringExpansion)
        return;
    // A negative group means that the row is not a group title of m_tree, so its state is not
    // stored.
    const int group = KLLiensTreeBuilder::groupIndexOfTitle(m_tree, m_model->nodeForIndex(index));
    if (group < 0)
        return;
    KLUserDefaults::standardUserDefaults().setBool(
        expanded, QString::fromLatin1(KLLiensTreeBuilder::groups()[size_t(group)].expansionKey));
}

void KLPaletteLiensController::doubleClicOutLineViewLiens(const QModelIndex &index)
{
    if (KLAppController::fauxModalEnCours() || !m_document || !m_outline)
        return;
    const QModelIndexList selected = m_outline->selectionModel()->selectedIndexes();
    // The double click counts only on the row that is selected, so a row that a click cannot
    // select leads nowhere.
    if (selected.isEmpty() || selected.first() != index)
        return;
    if (m_document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    const KLNode *node = m_model->nodeForIndex(index);
    if (!node)
        return;
    KLNavigationItem item;
    // The same number means different things by kind of row, so the type travels with it: 12 is
    // person 12 on a person row and link 12 on a link row.
    switch (node->typeNode()) {
    case KLLiensTreeBuilder::kPerson:
        item = KLNavigationItem(node->codeID(), KLNavigationItem::kTypeIndividu);
        break;
    case KLLiensTreeBuilder::kRole:
        item = KLNavigationItem(node->codeID(), KLNavigationItem::kTypeTemoin);
        break;
    case KLLiensTreeBuilder::kLink:
        item = KLNavigationItem(node->codeID(), KLNavigationItem::kTypeLienIndividu);
        break;
    default:
        break;
    }
    // A row without a positive identifier goes nowhere, and the window is not raised for it.
    if (item.codeID() <= 0)
        return;
    if (KLIndiNavigation *navigation = m_document->navigation())
        navigation->navigate(item);
    // The outline is tested again because navigate() runs code outside this class; if that
    // invalidates the palette, m_outline is null here.
    if (QWidget *window = m_outline ? m_outline->window() : nullptr) {
        window->raise();
        window->activateWindow();
    }
}

void KLPaletteLiensController::selectionDidChange()
{
    if (!m_document || !m_outline)
        return;
    const QModelIndexList selected = m_outline->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The old menu goes before the kind of the new row is tested, so a title or link row does not
    // keep the menu of the person selected before it.
    if (m_menu) {
        m_outline->setMenu(nullptr);
        m_menu->deleteLater();
    }
    const KLNode *node = m_model->nodeForIndex(selected.first());
    if (!node || node->typeNode() != KLLiensTreeBuilder::kPerson)
        return;
    if (KLIndiNavigation *navigation = m_document->navigation())
        navigation->showResumeForIndiId(node->codeID());
    // m_menu is a QPointer and turns null when the menu is deleted, by deleteLater() or with its
    // parent, so the tests of m_menu do not meet a dead menu.
    m_menu = MyDocumentNavigationMenuBuilder::menuNavigation(
        *m_document, node->codeID(), false, false, m_outline);
    m_outline->setMenu(m_menu);
}
