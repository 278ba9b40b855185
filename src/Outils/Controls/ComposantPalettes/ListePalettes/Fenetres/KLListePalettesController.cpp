/*
 * Keeps the order of one column's palettes and applies drops, removals, folding and splitter drags
 * to it. m_palettes is the order that counts; showList() wraps its living palettes in adapters and
 * hands them to the column view, which is built on the first call of view(). Inserting, dropping
 * and completing a removal end in changed(), which hands over to the manager or, without one, lays
 * out the column itself. A removal flies a snapshot first and takes the palette off the list when
 * the flight ends. invalidate() cuts the ties with manager, block and palettes.
 */
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLEndPalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteManager.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettes.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLPaletteBlock.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/KLListePalettesRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{

// Each column copies this value when it is constructed, so setDefaultRemovalDuration() acts on
// columns made later, not on existing ones.
int g_defaultRemovalDuration = KLListePalettesController::kDefaultRemovalDuration;

constexpr int kBandHeight = 22;
constexpr int kButtonSize = 20;
constexpr double kSnapshotLine = 3.5;

// The column's title band: a light vertical gradient with a line below.
class TitleBand : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(236, 236, 236));
        gradient.setColorAt(1, QColor(206, 206, 206));
        painter.fillRect(rect(), gradient);
        painter.setPen(QColor(150, 150, 150));
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }
};

// The plus sign of the add button, with the small arrow of a pop-up.
QIcon plusArrowIcon()
{
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 70, 70), 2));
    painter.drawLine(5, 1, 5, 11);
    painter.drawLine(0, 6, 10, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 70));
    const QPointF arrow[] = { QPointF(11, 5), QPointF(16, 5), QPointF(13.5, 8.5) };
    painter.drawPolygon(arrow, 3);
    return QIcon(pixmap);
}

// The picture of a removed palette: the palette as it shows, outlined.
QPixmap snapshotOf(QWidget *view)
{
    QPixmap image = view->grab();
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkGray, kSnapshotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

QRect whole(const QRectF &rect)
{
    return QRect(static_cast<int>(std::lround(rect.x())), static_cast<int>(std::lround(rect.y())),
        static_cast<int>(std::lround(rect.width())), static_cast<int>(std::lround(rect.height())));
}

} // namespace

// A palette controller as the column view sees it.
class KLListePalettesController::Adapter : public KLListePalettesPalette
{
public:
    // The adapter holds a plain pointer, so it must not be used after its controller is gone;
    // showList() renews the set from the palettes still alive.
    explicit Adapter(KLExpandablePaletteController *controller)
        : m_controller(controller)
    {
    }

    QWidget *paletteView() const override { return m_controller->view(); }
    bool expanded() const override { return view() && view()->expanded(); }
    bool resizable() const override { return view() && view()->resizable(); }
    double expandedHeight() const override { return view() ? view()->expandedHeight() : 0; }
    void setExpandedHeight(double height) override
    {
        // The layout works in fractions and the palette in whole pixels: 120.7 is kept as 120.
        if (view())
            view()->setExpandedHeight(static_cast<int>(std::trunc(height)));
    }
    double collapsedHeight() const override { return view() ? view()->collapsedHeight() : 0; }
    double minHeight() const override { return view() ? view()->minHeight() : 0; }
    bool didExpandCollapse() const override { return view() && view()->didExpandCollapse(); }
    void setDidExpandCollapse(bool mark) override
    {
        if (view())
            view()->setDidExpandCollapse(mark);
    }
    void changeFrame(const QRect &frame, bool animate) override { m_controller->changeFrame(frame, animate); }

private:
    KLExpandablePalette *view() const { return m_controller->palette(); }

    KLExpandablePaletteController *m_controller;
};

int KLListePalettesController::defaultRemovalDuration()
{
    return g_defaultRemovalDuration;
}

void KLListePalettesController::setDefaultRemovalDuration(int milliseconds)
{
    g_defaultRemovalDuration = milliseconds;
}

KLListePalettesController::KLListePalettesController(
    KLPaletteManager *owner, KLPaletteBlock *multiPalettes, QObject *parent)
    : QObject(parent)
    , m_manager(owner)
    , m_block(multiPalettes)
    , m_removalDuration(g_defaultRemovalDuration)
{
}

KLListePalettesController::~KLListePalettesController()
{
    // Snapshots still flying leave the window with the column.
    const QList<Removal> removals = m_removals;
    // The list is emptied first so that a late call of finishRemoval() finds nothing to do.
    m_removals.clear();
    for (const Removal &removal : removals) {
        if (removal.animation) {
            // Deleting a running animation reports it as stopped, which would call back into this
            // half-destroyed object; hence the disconnect. The snapshot is a child of the window,
            // not of this controller, and needs its own delete.
            removal.animation->disconnect(this);
            delete removal.animation.data();
        }
        delete removal.snapshot.data();
    }
    for (const QPointer<KLExpandablePaletteController> &palette : std::as_const(m_palettes)) {
        if (palette) {
            palette->disconnect(this);
            // A palette that has moved on to another column keeps that link.
            if (palette->listeCtrl() == this)
                palette->setListeCtrl(nullptr);
        }
    }
    // The column view gives the palettes' views back before it goes.
    delete m_view.data();
}

QWidget *KLListePalettesController::view()
{
    // The widgets are made at the first request. liste(), boutonPalettes() and imageBandeau() call
    // this method for that reason, while showList() does nothing until then.
    if (!m_view)
        buildView();
    return m_view;
}

KLListePalettes *KLListePalettesController::liste()
{
    view();
    return m_liste;
}

QToolButton *KLListePalettesController::boutonPalettes()
{
    view();
    return m_boutonPalettes;
}

QWidget *KLListePalettesController::imageBandeau()
{
    view();
    return m_imageBandeau;
}

void KLListePalettesController::buildView()
{
    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("ListePalettes"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *band = new TitleBand(root);
    band->setFixedHeight(kBandHeight);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(2, 1, 2, 1);
    auto *plus = new QToolButton(band);
    plus->setObjectName(QStringLiteral("boutonPalettes"));
    plus->setFixedSize(kButtonSize, kButtonSize);
    plus->setAutoRaise(true);
    plus->setFocusPolicy(Qt::NoFocus);
    plus->setIcon(plusArrowIcon());
    plus->setIconSize(QSize(16, 12));
    plus->setPopupMode(QToolButton::InstantPopup);
    plus->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    // The block fills the menu; the column adds nothing to it.
    plus->setMenu(new QMenu(plus));
    row->addWidget(plus);
    row->addStretch();
    column->addWidget(band);

    auto *liste = new KLListePalettes(root);
    liste->setObjectName(QStringLiteral("liste"));
    column->addWidget(liste, 1);

    m_view = root;
    m_imageBandeau = band;
    m_boutonPalettes = plus;
    m_liste = liste;

    // The drop zone exists before the owner is set, so that drops at the
    // end of the column reach this controller.
    m_endPalette = new KLEndPalette;
    liste->setDownBox(m_endPalette);
    m_endPalette->setOwner(this);
    liste->setOwner(this);
    // Palettes loaded before the view existed had nowhere to show; they are laid out now.
    if (!m_palettes.isEmpty())
        showList(false);
}

void KLListePalettesController::invalidate()
{
    // With the manager cleared first, nothing that follows can reach it through changed().
    m_manager = nullptr;
    m_block = nullptr;
    const QList<QPointer<KLExpandablePaletteController>> palettes = m_palettes;
    m_palettes.clear();
    // The view lets go of its entries before m_adapters is cleared, since they point to those
    // adapters.
    if (m_liste)
        m_liste->setPalettes({}, this);
    m_adapters.clear();
    for (const QPointer<KLExpandablePaletteController> &palette : palettes) {
        if (palette) {
            palette->disconnect(this);
            palette->invalidate();
        }
    }
    m_currentDropDestination = nullptr;
    m_arrayOffsetPalettes.reset();
    // Stopping a removal takes it off the list: walk a copy.
    const QList<Removal> removals = m_removals;
    for (const Removal &removal : removals) {
        // Stopping a flight midway ends in finishRemoval() with finished false: the snapshot goes,
        // and changed() is not called.
        if (removal.animation)
            removal.animation->stop();
    }
    if (m_endPalette)
        m_endPalette->setOwner(nullptr);
    if (m_liste)
        m_liste->setOwner(nullptr);
}

// Skips palettes that have been deleted, so an index here may differ from one in m_palettes.
// Methods that pair palettes with heights or flags take both from this list.
QList<KLExpandablePaletteController *> KLListePalettesController::arrPalettesController() const
{
    QList<KLExpandablePaletteController *> result;
    for (const QPointer<KLExpandablePaletteController> &palette : m_palettes) {
        if (palette)
            result.append(palette);
    }
    return result;
}

KLListePalettesController::Adapter *KLListePalettesController::adapterFor(
    KLExpandablePaletteController *palette)
{
    std::shared_ptr<Adapter> &adapter = m_adapters[palette];
    if (!adapter)
        adapter = std::make_shared<Adapter>(palette);
    return adapter.get();
}

void KLListePalettesController::showList(bool animate)
{
    if (!m_liste)
        return;
    QList<KLListePalettesPalette *> shown;
    // The shared pointers in kept hold the adapters alive, so the plain pointers given to the view
    // stay valid once m_adapters is replaced.
    QHash<KLExpandablePaletteController *, std::shared_ptr<Adapter>> kept;
    for (KLExpandablePaletteController *palette : arrPalettesController()) {
        // A controller without a palette stays in m_palettes but is not shown.
        if (!palette->palette())
            continue;
        shown.append(adapterFor(palette));
        kept.insert(palette, m_adapters.value(palette));
    }
    m_liste->setPalettes(shown, this);
    // The view no longer refers to the adapters of palettes that left.
    m_adapters = kept;
    m_liste->positionnePalettes(animate);
}

void KLListePalettesController::loadPalettes(
    const QList<KLExpandablePaletteController *> &palettes, bool loadContenu, bool animate)
{
    for (const QPointer<KLExpandablePaletteController> &palette : std::as_const(m_palettes)) {
        if (palette && !palettes.contains(palette.data()))
            palette->disconnect(this);
    }
    m_palettes.clear();
    for (KLExpandablePaletteController *palette : palettes) {
        // Nulls and repeats are skipped and the first place counts: A, B, A gives A, B.
        if (!palette || m_palettes.contains(palette))
            continue;
        m_palettes.append(palette);
        adopt(palette);
    }
    showList(animate);
    if (loadContenu) {
        for (KLExpandablePaletteController *palette : arrPalettesController())
            palette->loadContenu();
    }
}

void KLListePalettesController::forget(QObject *palette)
{
    // This runs from destroyed(), when guarded pointers to the palette are already null; so null
    // entries go too, and the address is compared but not used.
    m_palettes.removeIf([palette](const QPointer<KLExpandablePaletteController> &listed) {
        return !listed || listed.data() == palette;
    });
    if (m_currentDropDestination == palette)
        m_currentDropDestination = nullptr;
    showList(false);
}

void KLListePalettesController::appendPalette(KLExpandablePaletteController *palette)
{
    // The palette joins the list but nothing is redrawn and the manager is not told; it shows at
    // the next showList().
    if (!palette || m_palettes.contains(palette))
        return;
    m_palettes.append(palette);
    adopt(palette);
}

bool KLListePalettesController::takePalette(KLExpandablePaletteController *palette)
{
    if (!m_palettes.contains(palette))
        return false;
    // The manager is not told here: when a palette moves, the receiving column calls changed()
    // once it has it. The link to this column stays until adopt() there replaces it.
    m_palettes.removeAll(palette);
    palette->disconnect(this);
    if (m_currentDropDestination == palette)
        m_currentDropDestination = nullptr;
    showList(false);
    return true;
}

void KLListePalettesController::adopt(KLExpandablePaletteController *palette)
{
    palette->setListeCtrl(this);
    // The unique connection lets adopt() run again on a palette already listed, as in a move
    // within the column, without a second call of forget().
    connect(palette, &QObject::destroyed, this, &KLListePalettesController::forget, Qt::UniqueConnection);
}

void KLListePalettesController::changed()
{
    if (m_manager)
        m_manager->didPalettesChanged();
    else
        showList(true);
}

void KLListePalettesController::ajoutPaletteWithPalette(
    KLExpandablePaletteController *palette, qsizetype index)
{
    if (!palette)
        return;
    // The other column must give the palette up first, or both would list it.
    if (auto *column = dynamic_cast<KLListePalettesController *>(palette->listeCtrl());
        column && column != this)
        column->takePalette(palette);
    m_palettes.removeAll(palette);
    // The index counts places in the list without the palette: in A, B, C, moving A to 1 gives B,
    // A, C, and an index of 3 is brought down to 2, giving B, C, A.
    m_palettes.insert(std::clamp<qsizetype>(index, 0, m_palettes.size()), palette);
    adopt(palette);
    changed();
    // The scroll value is the view's top within the stack, so the view has to stand in this stack.
    // It is read after changed(), which can move the view.
    if (m_liste && palette->view() && palette->view()->parentWidget() == m_liste->stackWidget())
        m_liste->verticalScrollBar()->setValue(palette->view()->y());
}

bool KLListePalettesController::ajoutPaletteWithName(const QString &name)
{
    // A name the manager does not serve (a drop from elsewhere) is refused.
    KLExpandablePaletteController *palette = m_manager ? m_manager->createPaletteWithName(name) : nullptr;
    if (!palette)
        return false;

    // The rule works on copies; m_palettes changes only once the drop is accepted.
    QList<KLExpandablePaletteController *> target = arrPalettesController();
    QList<KLExpandablePaletteController *> source;
    auto *other = dynamic_cast<KLListePalettesController *>(palette->listeCtrl());
    if (other && other != this)
        source = other->arrPalettesController();
    std::optional<KLExpandablePaletteController *> destination;
    if (m_currentDropDestination)
        destination = m_currentDropDestination.data();
    // The source list is the target itself for a move within the column, the other column's list
    // for a move between columns, and null when the palette has no column.
    if (!KLListePalettesRules::dropPalette(
            target, other == this ? &target : (other ? &source : nullptr), palette, destination))
        return false;

    if (other && other != this)
        other->takePalette(palette);
    m_palettes.clear();
    for (KLExpandablePaletteController *listed : std::as_const(target))
        m_palettes.append(listed);
    adopt(palette);

    // In solo mode the dropped palette unfolds and the others fold. redrawAfterBoxDidExpand() ends
    // in changed(), so it is not called again here.
    if (modeSolo()) {
        palette->changeBoxExpanded(true);
        redrawAfterBoxDidExpand(palette);
        palette->loadContenu();
    } else {
        changed();
    }
    return true;
}

void KLListePalettesController::setCurrentDropDestination(KLExpandablePaletteController *palette)
{
    m_currentDropDestination = palette;
}

void KLListePalettesController::removePalette(KLExpandablePaletteController *palette)
{
    // A palette already flying is refused, so one palette has at most one removal under way.
    if (!palette || !m_palettes.contains(palette) || palettesBeingRemoved().contains(palette))
        return;
    QWidget *view = palette->view();
    QWidget *content = view ? view->window() : nullptr;
    if (!view || !content || m_removalDuration <= 0 || !view->isVisible()) {
        // Nothing to fly: the palette leaves at once.
        m_palettes.removeAll(palette);
        palette->disconnect(this);
        changed();
        return;
    }

    // Both rectangles are mapped into the window, because the snapshot is a child of the window
    // and has to cross the column's edges.
    const QRectF start(QRectF(view->mapTo(content, QPoint(0, 0)), QSizeF(view->size())));
    std::optional<QRectF> destination;
    if (QWidget *target = m_block ? m_block->viewCollapsePaletteDestination() : nullptr)
        destination = QRectF(QRectF(target->mapTo(content, QPoint(0, 0)), QSizeF(target->size())));
    // The path has to hold three rectangles: they are used as the start, the half-way point and
    // the end.
    const QList<QRectF> path = KLListePalettesRules::removalPath(start, destination, content->height());

    auto *snapshot = new QLabel(content);
    snapshot->setObjectName(QStringLiteral("removalSnapshot"));
    snapshot->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture scales with the label, so the animated geometry shrinks or stretches it.
    snapshot->setScaledContents(true);
    snapshot->setPixmap(snapshotOf(view));
    snapshot->setGeometry(whole(path.at(0)));
    snapshot->show();
    snapshot->raise();

    // Each removal has its own animation and snapshot, so that a second
    // removal started before the first ends leaves both to finish.
    auto *animation = new QPropertyAnimation(snapshot, "geometry", this);
    animation->setDuration(m_removalDuration);
    animation->setStartValue(whole(path.at(0)));
    animation->setKeyValueAt(0.5, whole(path.at(1)));
    animation->setEndValue(whole(path.at(2)));
    // The record must be in place before start(), as finishRemoval() looks the animation up there.
    // The palette itself stays in m_palettes during the flight.
    m_removals.append(Removal { palette, snapshot, animation });
    connect(animation, &QAbstractAnimation::finished, this,
        [this, animation] { finishRemoval(animation, true); });
    connect(animation, &QAbstractAnimation::stateChanged, this,
        [this, animation](QAbstractAnimation::State state, QAbstractAnimation::State) {
            // finished() comes with a natural end and not with an early stop, so a stop at 120 of
            // 400 ms is caught here. At the natural end the current time equals the total and this
            // branch stays out.
            if (state == QAbstractAnimation::Stopped && animation->currentTime() < animation->totalDuration())
                finishRemoval(animation, false);
        });
    // If the window goes and takes the snapshot with it, the animation stops and the palette stays
    // in its column.
    connect(snapshot, &QObject::destroyed, animation, &QAbstractAnimation::stop);
    animation->start();
}

void KLListePalettesController::finishRemoval(QPropertyAnimation *animation, bool finished)
{
    const auto found = std::find_if(m_removals.begin(), m_removals.end(),
        [animation](const Removal &removal) { return removal.animation == animation; });
    // A removal already settled is no longer found, so a second call does nothing.
    if (found == m_removals.end())
        return;
    const Removal removal = *found;
    m_removals.erase(found);
    // Cut before the snapshot is deleted: its destruction stops the animation, which would
    // otherwise report back here. deleteLater() is needed because this method runs from a signal
    // of the animation itself.
    animation->disconnect(this);
    animation->deleteLater();
    delete removal.snapshot.data();
    // A removal stopped before its end leaves the palette in its column.
    if (!finished || !removal.palette)
        return;
    m_palettes.removeAll(removal.palette.data());
    removal.palette->disconnect(this);
    if (m_currentDropDestination == removal.palette)
        m_currentDropDestination = nullptr;
    changed();
}

QList<KLExpandablePaletteController *> KLListePalettesController::palettesBeingRemoved() const
{
    QList<KLExpandablePaletteController *> result;
    for (const Removal &removal : m_removals) {
        if (removal.palette)
            result.append(removal.palette);
    }
    return result;
}

QList<QLabel *> KLListePalettesController::removalSnapshots() const
{
    QList<QLabel *> result;
    for (const Removal &removal : m_removals) {
        if (removal.snapshot)
            result.append(removal.snapshot);
    }
    return result;
}

void KLListePalettesController::redrawAfterBoxDidExpand(KLExpandablePaletteController *palette)
{
    if (modeSolo()) {
        // Folding the others comes before changed(), so that the layout that follows sees them
        // folded.
        for (KLExpandablePaletteController *other : arrPalettesController()) {
            if (other != palette)
                other->changeBoxExpanded(false);
        }
    }
    changed();
}

void KLListePalettesController::redrawAfterBoxDidResize(bool save)
{
    // Fitting comes before saving, so that the state is saved after the heights have been shared
    // out.
    if (m_liste)
        m_liste->positionnePalettes(false);
    if (save && m_manager)
        m_manager->saveStateListes(false, true);
}

void KLListePalettesController::collapsePalettesForModeSolo()
{
    const QList<KLExpandablePaletteController *> palettes = arrPalettesController();
    QList<bool> expanded;
    for (KLExpandablePaletteController *palette : palettes)
        expanded.append(palette->isBoxExpanded());
    // The indexes refer to the palettes list taken above, and a negative unfold means that there
    // is none to unfold.
    const KLListePalettesRules::SoloFold fold = KLListePalettesRules::soloFold(expanded);
    for (int index : fold.fold)
        palettes.at(index)->changeBoxExpanded(false);
    if (fold.unfold >= 0) {
        palettes.at(fold.unfold)->changeBoxExpanded(true);
        palettes.at(fold.unfold)->boxDidExpandOrCollapse();
    }
}

bool KLListePalettesController::modeSolo() const
{
    return m_block && m_block->modeSolo();
}

void KLListePalettesController::didBeginLiveResize()
{
    if (!m_liste)
        return;
    // The view calls this right after it has noted its height. A palette without a view still gets
    // an empty span, so that offsets and palettes keep the same indexes.
    QList<KLListePalettesLayout::Span> frames;
    for (KLExpandablePaletteController *palette : arrPalettesController()) {
        const QWidget *paletteView = palette->view();
        frames.append(paletteView
                ? KLListePalettesLayout::Span { double(paletteView->y()), double(paletteView->height()) }
                : KLListePalettesLayout::Span {});
    }
    m_arrayOffsetPalettes = KLListePalettesRules::offsetsToBottom(m_liste->heightWhenResizeBegins(), frames);
}

void KLListePalettesController::resized()
{
    if (!m_liste)
        return;
    // Offsets exist once a live resize has begun; before that the column is just laid out.
    if (m_arrayOffsetPalettes) {
        const QList<KLExpandablePaletteController *> palettes = arrPalettesController();
        QList<double> tops;
        QList<double> minHeights;
        for (KLExpandablePaletteController *palette : palettes) {
            tops.append(palette->view() ? palette->view()->y() : 0);
            minHeights.append(palette->palette() ? palette->palette()->minHeight() : 0);
        }
        // The rule may return no heights; nothing is changed or laid out then. Otherwise it must
        // return one per palette, each cut to whole pixels.
        const std::optional<QList<double>> heights = KLListePalettesRules::heightsKeepingOffsets(
            m_liste->height(), tops, *m_arrayOffsetPalettes, minHeights);
        if (!heights)
            return;
        for (qsizetype i = 0; i < palettes.size(); ++i)
            palettes.at(i)->changePaletteExpandedHeight(static_cast<int>(heights->at(i)));
    }
    m_liste->positionnePalettes(false);
}

void KLListePalettesController::splitterMouseDown(KLHorizontalSplitter *splitter)
{
    // This bottom edge stays fixed during the drag and goes to each call of dragSplitter() along
    // with the offset.
    m_splitterMaxYOnMouseDown = KLListePalettesRules::splitterBottomAtPress(
        KLListePalettesLayout::Span { double(splitter->y()), double(splitter->height()) });
}

void KLListePalettesController::splitterMoved(KLHorizontalSplitter *splitter, int offset)
{
    if (!m_liste)
        return;
    const QList<KLListePalettes::Entry> entries = m_liste->entries();
    const auto at = std::find_if(entries.begin(), entries.end(),
        [splitter](const KLListePalettes::Entry &entry) { return entry.splitter == splitter; });
    if (at == entries.end())
        return;
    // The same index serves pieces(), frames() and drag->frames, which follow the order of the
    // entries.
    const int index = static_cast<int>(at - entries.begin());
    const std::optional<KLListePalettesRules::SplitterDrag> drag = KLListePalettesRules::dragSplitter(
        m_liste->pieces(), m_liste->frames(), index, m_splitterMaxYOnMouseDown, offset);
    if (!drag)
        return;
    const int width = m_liste->stackWidget()->width();
    // The pieces are placed directly, without positionnePalettes(), so that the heights are not
    // shared out anew during the drag.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const KLListePalettes::Entry &entry = entries.at(i);
        const KLListePalettesLayout::Span &frame = drag->frames.at(i);
        const QRect rect(
            0, static_cast<int>(std::trunc(frame.y)), width, static_cast<int>(std::trunc(frame.height)));
        if (entry.splitter)
            entry.splitter->setGeometry(rect);
        else
            entry.palette->changeFrame(rect, false);
    }
    // upper and lower are indexes of entries and must name palettes, since a splitter's entry has
    // a null palette. Storing the heights lets the next layout start from them, as pieces() reads
    // them back.
    entries.at(drag->upper).palette->setExpandedHeight(drag->upperHeight);
    entries.at(drag->lower).palette->setExpandedHeight(drag->lowerHeight);
}

void KLListePalettesController::splitterMouseUp(KLHorizontalSplitter *)
{
    // The state is saved once, at the end of the drag, and not at each move.
    if (m_manager)
        m_manager->saveStateListes(false, true);
}
