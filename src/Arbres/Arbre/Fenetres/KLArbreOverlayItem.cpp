/*
 * Lies over the chart and turns mouse, wheel and keys into selections, moves, zooms, scrolling and
 * menus. attach ties it to a view and a tree; before that and after invalidate it accepts no mouse
 * button. A press notes the starting point and the box below it, the moves raise the flag of a box
 * drag, a zoom band or a selection band, and the release reads these flags to choose what is done.
 * An event filter on the viewport brings the keyboard focus here, which the arrow, Space and Alt
 * keys depend on. Painting adds the page grid and the rubber band.
 */
#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"

#include "Arbres/Arbre/KLArbreDesignerMaker.h"

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Arbres/Arbre/Fenetres/KLArbreCaseItem.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseView.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{

// The page frame's inset on a template or fan tree (20 mm).
constexpr double kInsetPages = 20 * 72 / 25.4;
// The arrow keys move by 5 points, 20 with Shift.
constexpr float kPasFleche = 5;
constexpr float kPasFlecheShift = 20;
// Autoscroll: a step every 30 ms, at most 40 points a step.
constexpr int kIntervalleAutoscroll = 30;
constexpr int kPasAutoscrollMax = 40;

QCursor makeZoomCursor()
{
    QPixmap image(QStringLiteral(":/data/Images/curseur-Zoom.png"));
    if (image.isNull()) {
        // A magnifier drawn here when the image is missing.
        image = QPixmap(24, 24);
        // A new pixmap holds undefined pixels, so it is cleared before drawing.
        image.fill(Qt::transparent);
        // The painter lives in this block alone and has thus ended before the cursor takes the
        // pixmap.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(QRectF(1, 1, 9, 9));
        painter.drawLine(QPointF(9, 9), QPointF(20, 20));
    }
    // The hot spot (5, 5) falls in the middle of the drawn lens, whose circle spans 1 to 10.
    return QCursor(image, 5, 5);
}

// The modifiers an event or the keyboard hold, without the keypad's.
Qt::KeyboardModifiers sansPave(Qt::KeyboardModifiers modifiers)
{
    return modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
}

} // namespace

KLArbreOverlayItem::KLArbreOverlayItem()
    : m_zoomCursor(makeZoomCursor())
    , m_autoscroll(new QTimer(this))
{
    // Stacked above siblings of a lower value, the overlay is offered the mouse before the boxes.
    setZValue(1000);
    setFlag(ItemIsFocusable);
    // Until attach gives a tree, clicks pass through to the items below.
    setAcceptedMouseButtons(Qt::NoButton);
    m_autoscroll->setInterval(kIntervalleAutoscroll);
    connect(m_autoscroll, &QTimer::timeout, this, &KLArbreOverlayItem::autoscrollStep);
}

KLArbreOverlayItem::~KLArbreOverlayItem()
{
    if (m_view && m_view->viewport())
        m_view->viewport()->removeEventFilter(this);
    // The menu is a child of the viewport and can outlive the overlay, so its signals are cut
    // here.
    if (m_menu)
        m_menu->disconnect(this);
}

void KLArbreOverlayItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
}

void KLArbreOverlayItem::attach(QGraphicsView *view, KLArbre *arbre)
{
    // When the view changes, the old viewport has to lose the filter, or its events would still
    // come here.
    if (m_view && m_view != view && m_view->viewport())
        m_view->viewport()->removeEventFilter(this);
    m_view = view;
    m_arbre = arbre;
    setAcceptedMouseButtons(arbre ? Qt::AllButtons : Qt::NoButton);
    if (view && view->viewport()) {
        // Qt reports moves without a pressed button only to widgets that track the mouse, and
        // eventFilter takes the focus on such moves.
        view->viewport()->setMouseTracking(true);
        // Attaching the same view again is harmless: Qt moves a filter already installed instead
        // of adding a second one.
        view->viewport()->installEventFilter(this);
    }
}

void KLArbreOverlayItem::invalidate()
{
    // The tree goes first, so whatever the steps below set off finds the overlay inactive.
    m_arbre = nullptr;
    m_caseUnderMouse = nullptr;
    m_caseMenu = nullptr;
    m_dragCaseEnCours = false;
    m_dragZoomEnCours = false;
    m_dragCadreSelectionEnCours = false;
    m_autoscroll->stop();
    if (m_menu) {
        // Cut before the menu closes, otherwise close would call back into menuDidEndTracking in
        // the middle of this clearing.
        m_menu->disconnect(this);
        m_menu->close();
    }
    setAcceptedMouseButtons(Qt::NoButton);
    if (m_view && m_view->viewport())
        m_view->viewport()->removeEventFilter(this);
    m_view = nullptr;
    update();
}

bool KLArbreOverlayItem::isActive() const
{
    return m_arbre && m_arbre->selection();
}

KLArbreSelection *KLArbreOverlayItem::selection() const
{
    return m_arbre ? m_arbre->selection() : nullptr;
}

Qt::KeyboardModifiers KLArbreOverlayItem::currentModifiers() const
{
    // A function set in m_modifiers takes the place of the real keyboard state.
    return m_modifiers ? m_modifiers() : QGuiApplication::queryKeyboardModifiers();
}

void KLArbreOverlayItem::setViewportCursor(const QCursor &cursor)
{
    if (m_view && m_view->viewport())
        m_view->viewport()->setCursor(cursor);
}

QPointF KLArbreOverlayItem::toViewport(const QPointF &point) const
{
    // Goes from the overlay to the scene and then to the viewport, where the result is rounded to
    // whole pixels. The zoom calls that need a mouse position are given this form.
    return m_view ? QPointF(m_view->mapFromScene(mapToScene(point))) : point;
}

QRectF KLArbreOverlayItem::toCanvas(const QRectF &rect) const
{
    const double marge = KLArbreCentrageZoom::kMarge;
    double facteur = m_arbre ? m_arbre->infos().facteurImpression() : 1;
    // Written as a negation so that a NaN factor falls back to 1 as well as zero or a negative
    // one.
    if (!(facteur > 0))
        facteur = 1;
    // Undoes the margin, then the print factor. With a factor of 2, a rectangle 100 beyond the
    // margin and 50 wide becomes one at 50, 25 wide.
    return QRectF((rect.x() - marge) / facteur, (rect.y() - marge) / facteur, rect.width() / facteur,
        rect.height() / facteur);
}

// --- Mouse ---------------------------------------------------------------------------------

void KLArbreOverlayItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive()) {
        event->ignore();
        return;
    }
    // The implex button of a box below takes its own click.
    if (event->button() == Qt::LeftButton && scene()) {
        const QList<QGraphicsItem *> below = scene()->items(event->scenePos());
        for (QGraphicsItem *item : below) {
            auto *caseItem = dynamic_cast<KLArbreCaseItem *>(item);
            if (caseItem && caseItem->isOnBoutonImplexe(caseItem->mapFromScene(event->scenePos()))) {
                // An ignored press is offered to the items below, and the moves and the release of
                // this click then follow the item that accepts it. Accepting it further down makes
                // the overlay receive them.
                event->ignore();
                return;
            }
        }
    }
    event->accept();

    // Clicks in a row, as the platform counts them.
    const bool enSuite = m_lastPress.isValid() && m_lastPress.elapsed() <= QApplication::doubleClickInterval()
        && (event->pos() - m_lastPressPoint).manhattanLength() <= 4;
    // The timer restarts at each press, so the interval runs from the previous press and not from
    // the first. Three quick presses on one spot count 1, 2, 3, and the release hands this count
    // to the selection.
    m_clickCount = enSuite ? m_clickCount + 1 : 1;
    m_lastPress.start();
    m_lastPressPoint = event->pos();

    // Other buttons are counted but start no drag; a right button does its work at the release.
    if (event->button() != Qt::LeftButton)
        return;
    if (m_spaceBarPressed && m_view) {
        setViewportCursor(Qt::OpenHandCursor);
        // The scroll positions at the press are the base from which mouseMoveEvent works out the
        // scrolling of a Space drag.
        m_clipBoundsOld
            = QPoint(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
    }
    m_dragZoomEnCours = false;
    m_dragCadreSelectionEnCours = false;
    m_pointMouseDownInWindow = event->screenPos();
    m_pointMouseDownInSelf = event->pos();
    m_pointMouseDraggedInSelf = event->pos();
    m_dragCaseEnCours = false;
    // The box is looked up once, at the press, so a drag keeps its box even when the mouse runs
    // ahead of it.
    m_caseUnderMouse = selection()->topMostCaseAtPoint(event->pos());
    m_deplacementPourUndo = QSizeF(0, 0);
}

void KLArbreOverlayItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive() || !(event->buttons() & Qt::LeftButton))
        return;
    const Qt::KeyboardModifiers modifiers = sansPave(event->modifiers());
    if (m_spaceBarPressed) {
        // The tree follows the mouse.
        setViewportCursor(Qt::OpenHandCursor);
        if (m_view) {
            // Measured from the press and not from the last move, so rounding cannot add up. With
            // the mouse 30 pixels to the left of the press, d.x is 30, the bar moves on by 30 and
            // the chart shifts left with the mouse.
            const QPoint d = m_pointMouseDownInWindow - event->screenPos();
            m_view->horizontalScrollBar()->setValue(m_clipBoundsOld.x() + d.x());
            m_view->verticalScrollBar()->setValue(m_clipBoundsOld.y() + d.y());
        }
        return;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        m_dragZoomEnCours = true;
    } else if (m_caseUnderMouse) {
        // The first move on an unselected box plays a single click on it, so that the selection
        // moved below contains it. A box already selected skips this and takes the whole selection
        // along.
        if (!m_dragCaseEnCours) {
            if (!m_caseUnderMouse->selected()) {
                selection()->mouseUpInCaseView(
                    m_caseUnderMouse, { toCanvas(QRectF(event->pos(), QSizeF())).topLeft(), modifiers, 1 });
            }
            m_dragCaseEnCours = true;
        }
        m_dragZoomEnCours = false;
        // Here the distance is the step since the last move, because m_pointMouseDownInWindow is
        // brought forward below. A mouse going from 100 to 110 and then 125 hands on 10, then 15.
        double dx = event->screenPos().x() - m_pointMouseDownInWindow.x();
        double dy = event->screenPos().y() - m_pointMouseDownInWindow.y();
        // Shift keeps the move on one axis: sideways in a vertical tree, up and down in the
        // others.
        if (modifiers.testFlag(Qt::ShiftModifier)) {
            if (m_arbre->infos().isArbreVertical())
                dy = 0;
            else
                dx = 0;
        }
        // The move reports what it really applied, which need not be what was asked. The undo
        // total adds up these values, so that undoing leads back to the true starting place.
        QSizeF applique;
        selection()->moveSelectionWithValues({ float(dx), float(dy), false }, &applique);
        m_deplacementPourUndo += applique;
        m_pointMouseDownInWindow = event->screenPos();
    } else {
        m_dragCadreSelectionEnCours = true;
    }
    m_pointMouseDraggedInSelf = event->pos();
    followDrag(event->screenPos());
    update();
}

void KLArbreOverlayItem::followDrag(const QPoint &screenPoint)
{
    // Kept for autoscrollStep, which runs from the timer and has no mouse event to read a position
    // from.
    m_lastDragScreenPoint = screenPoint;
    if (!m_view || !m_view->viewport())
        return;
    const QPoint local = m_view->viewport()->mapFromGlobal(screenPoint);
    // The timer is started only when it is idle: starting it again at each move would restart its
    // interval, and a mouse moving steadily outside the view would hold back the scrolling.
    if (m_view->viewport()->rect().contains(local))
        m_autoscroll->stop();
    else if (!m_autoscroll->isActive())
        m_autoscroll->start();
}

bool KLArbreOverlayItem::isAutoscrolling() const
{
    return m_autoscroll->isActive();
}

void KLArbreOverlayItem::autoscrollStep()
{
    if (!m_view || !m_view->viewport()
        || !(m_dragZoomEnCours || m_dragCadreSelectionEnCours || m_dragCaseEnCours)) {
        m_autoscroll->stop();
        return;
    }
    const QRect visible = m_view->viewport()->rect();
    const QPoint local = m_view->viewport()->mapFromGlobal(m_lastDragScreenPoint);
    // Gives how far a coordinate lies outside the view, held to 40 either way. In a viewport 800
    // wide, whose last pixel is 799, a mouse at 812 gives 13, one at 900 gives 40 and one inside
    // gives 0.
    auto depassement = [](int v, int low, int high) {
        if (v < low)
            return std::max(-kPasAutoscrollMax, v - low);
        if (v > high)
            return std::min(kPasAutoscrollMax, v - high);
        return 0;
    };
    const int dx = depassement(local.x(), visible.left(), visible.right());
    const int dy = depassement(local.y(), visible.top(), visible.bottom());
    if (dx == 0 && dy == 0) {
        m_autoscroll->stop();
        return;
    }
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + dx);
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + dy);
    // The view has moved under a mouse that may be at rest, so the band's free corner is worked
    // out again for the new scroll position. A box drag only scrolls here; its box moves at the
    // next mouse move.
    if (!m_dragCaseEnCours) {
        m_pointMouseDraggedInSelf = mapFromScene(m_view->mapToScene(local));
        update();
    }
}

void KLArbreOverlayItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive())
        return;
    // Stopped before the button is looked at, so no way out of the release leaves the view
    // scrolling.
    m_autoscroll->stop();
    const Qt::KeyboardModifiers modifiers = sansPave(event->modifiers());
    if (event->button() == Qt::RightButton) {
        rightMouseUp(event->pos(), event->screenPos(), modifiers);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Meta-click (the platform's Control-click) is a right click.
    if (modifiers.testFlag(Qt::MetaModifier)) {
        m_caseUnderMouse = nullptr;
        rightMouseUp(event->pos(), event->screenPos(), modifiers);
        return;
    }
    if (rubberBandShown()) {
        const QRectF rect = rectDragZoom();
        m_dragZoomEnCours = false;
        m_dragCadreSelectionEnCours = false;
        m_caseUnderMouse = nullptr;
        update();
        // Alt at the release decides.
        if (modifiers.testFlag(Qt::AltModifier)) {
            // The zoom receives the band in the overlay's own coordinates, whereas the selection
            // needs it in canvas units.
            if (m_arbre->centrageZoom())
                m_arbre->centrageZoom()->scale_ZoomToRect(rect);
        } else {
            selection()->selectCasesInRect(toCanvas(rect));
        }
        return;
    }
    if (m_dragCaseEnCours) {
        m_dragCaseEnCours = false;
        m_caseUnderMouse = nullptr;
        // The whole drag is registered as one opposite displacement: steps adding up to (30, -10)
        // are undone by (-30, 10).
        selection()->registerUndoDeplacementArbre(
            QSizeF(-m_deplacementPourUndo.width(), -m_deplacementPourUndo.height()));
        m_deplacementPourUndo = QSizeF(0, 0);
        return;
    }
    // Reached when no band was drawn and no box dragged: a plain Alt-click zooms in at the mouse.
    if (modifiers.testFlag(Qt::AltModifier)) {
        if (m_arbre->centrageZoom())
            m_arbre->centrageZoom()->scale_ZoomPlusWithMouseEvent(toViewport(event->pos()));
        m_caseUnderMouse = nullptr;
        return;
    }
    KLArbreCaseView *caseView = m_caseUnderMouse;
    m_caseUnderMouse = nullptr;
    // The box was noted at the press and may have left the tree since. The list is searched by
    // pointer, so a box that has gone is not touched, and the click then counts as one on the
    // empty chart.
    if (caseView && m_arbre->arrayCases().contains(caseView)) {
        selection()->mouseUpInCaseView(
            caseView, { toCanvas(QRectF(event->pos(), QSizeF())).topLeft(), modifiers, m_clickCount });
    } else {
        selection()->mouseUpInArbreView();
    }
    update();
    setViewportCursor(Qt::ArrowCursor);
}

void KLArbreOverlayItem::rightMouseUp(
    const QPointF &point, const QPoint &screenPoint, Qt::KeyboardModifiers modifiers)
{
    // The counterpart of the left button: Alt with a right click zooms out at the mouse.
    if (modifiers.testFlag(Qt::AltModifier)) {
        if (m_arbre->centrageZoom())
            m_arbre->centrageZoom()->scale_ZoomMoinsWithMouseEvent(toViewport(point));
        return;
    }
    showMenuContextuel(point, screenPoint);
}

// --- Contextual menu -------------------------------------------------------------------------

void KLArbreOverlayItem::showMenuContextuel(const QPointF &point, const QPoint &screenPoint)
{
    if (!isActive())
        return;
    KLArbreCaseView *caseView = selection()->topMostCaseAtPoint(point);
    if (caseView) {
        caseView->setContextualMenuVisible(true);
        // The canvas draws the fan's sectors itself.
        if (dynamic_cast<KLArbreCaseIndiEventail *>(caseView) && m_arbre->vueArbre())
            m_arbre->vueArbre()->setNeedsDisplay();
        else
            caseView->setNeedsDisplay();
    }
    m_caseMenu = caseView;
    m_contextualMenuVisible = true;
    update();

    const KLMenuDescription description = menuDescriptionForCase(caseView);
    // The box is already marked and the flag raised at this point, so with nothing to show the end
    // of the menu is run by hand to clear them.
    if (description.isEmpty()) {
        menuDidEndTracking();
        return;
    }
    // An earlier menu is cut off first, so that its late hiding cannot clear the marks of the new
    // one. It is deleted later and not at once, as it may still be handling an event.
    if (m_menu) {
        m_menu->disconnect(this);
        m_menu->deleteLater();
    }
    QWidget *parent = m_view ? m_view->viewport() : nullptr;
    QMenu *menu = KLDescribedMenu::menuForDescription(description, parent);
    // The menu frees itself once closed, so nobody has to delete it after a choice.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu = menu;
    connect(menu, &QMenu::aboutToHide, this, &KLArbreOverlayItem::menuDidEndTracking);
    connect(menu, &QMenu::triggered, this, [this](QAction *action) {
        handleMenuAction(action->data().toInt(),
            action->property(KLDescribedMenu::kActionProperty).toString(),
            action->property(KLDescribedMenu::kRepresentedObjectProperty).toString());
    });
    // popup returns at once; the choice and the closing arrive later through the two connections
    // above.
    menu->popup(screenPoint);
}

KLMenuDescription KLArbreOverlayItem::menuDescriptionForCase(KLArbreCaseView *caseView) const
{
    // A provider, when set, replaces the tree's own menu entirely. A null box stands for a click
    // beside the boxes.
    if (m_menuProvider)
        return m_menuProvider(caseView);
    return m_arbre ? m_arbre->contextualMenuForView(caseView) : KLMenuDescription();
}

void KLArbreOverlayItem::menuDidEndTracking()
{
    // With this connection cut, the same menu hiding again does not run the clearing twice.
    if (m_menu)
        disconnect(m_menu, &QMenu::aboutToHide, this, &KLArbreOverlayItem::menuDidEndTracking);
    if (m_arbre) {
        const QList<KLArbreCaseView *> cases = m_arbre->arrayCases();
        for (KLArbreCaseView *caseView : cases) {
            if (caseView && caseView->isContextualMenuVisible()) {
                caseView->setContextualMenuVisible(false);
                caseView->setNeedsDisplay();
                // showMenuContextuel marks one box at most per menu, so the first one found ends
                // the search. m_caseMenu is left as it is, because the chosen action can arrive
                // after the menu has hidden and handleMenuAction still needs the box.
                break;
            }
        }
    }
    m_contextualMenuVisible = false;
    update();
}

void KLArbreOverlayItem::handleMenuAction(int tag, const QString &action, const QString &represented)
{
    if (!m_arbre)
        return;
    // The tree's own commands (a fan's branch shift) act on the box the item names.
    KLMenuItemDescription item;
    item.target = KLMenuItemDescription::Target::Arbre;
    item.action = action;
    item.tag = tag;
    item.representedObject = represented;
    // The tree has the first say; the names below are tried only when it does not take the
    // command.
    if (m_arbre->performMenuAction(item))
        return;
    KLArbreSelection *sel = selection();
    if (!sel)
        return;
    // The box an item names, by its id (a tag only holds the ids that fit).
    bool idLu = false;
    const qint64 id = represented.toLongLong(&idLu);
    // A represented text of "1234" gives 1234; a text that is no number leaves the tag to serve as
    // the id.
    const qint64 idOuTag = idLu ? id : tag;
    // The action may carry a closing colon: "editeCase:" and "editeCase" lead to the same command.
    QString name = action;
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    // The box the menu was opened on, if it is still shown.
    KLArbreCaseView *caseView
        = m_caseMenu && m_arbre->arrayCases().contains(m_caseMenu) ? m_caseMenu : nullptr;
    // A name that matches none of these does nothing. goToCase asks for an id really read from the
    // text and does not fall back on the tag, unlike the ascendance and descendance commands.
    if (name == QLatin1String("selectAllCases"))
        sel->selectAllCases();
    else if (name == QLatin1String("selectHommes"))
        sel->selectHommes();
    else if (name == QLatin1String("selectFemmes"))
        sel->selectFemmes();
    else if (name == QLatin1String("selectAscendance"))
        sel->selectAscendance(idOuTag);
    else if (name == QLatin1String("selectDescendance"))
        sel->selectDescendance(idOuTag);
    else if (name == QLatin1String("selectGeneration"))
        sel->selectGeneration(tag);
    else if (name == QLatin1String("editeCase"))
        sel->editeCase(caseView);
    else if (name == QLatin1String("goToCase") && idLu)
        sel->goToCase(m_arbre->caseIndividuById(id));
}

// --- Wheel ----------------------------------------------------------------------------------

void KLArbreOverlayItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    KLArbreCentrageZoom *zoom = m_arbre ? m_arbre->centrageZoom() : nullptr;
    if (!zoom || !sansPave(event->modifiers()).testFlag(Qt::AltModifier) || event->delta() == 0) {
        // The view scrolls.
        event->ignore();
        return;
    }
    // One notch of a usual wheel is 120 in Qt, which makes 10 here; the sign keeps the direction.
    zoom->scale_ScrollWheel(toViewport(event->pos()), event->delta() / 12.0, event->modifiers());
    event->accept();
}

// --- Focus and cursors ------------------------------------------------------------------------

bool KLArbreOverlayItem::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_view || watched != m_view->viewport() || !isActive())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        takeFocus(m_view->viewport()->mapFromGlobal(QCursor::pos()));
        break;
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        // During a drag, moves also arrive from outside the viewport, so the position is tested
        // before the mouse counts as over the view.
        if (m_view->viewport()->rect().contains(p))
            m_mouseOverView = true;
        if (m_mouseOverView)
            takeFocus(p);
        break;
    }
    case QEvent::Leave:
        m_mouseOverView = false;
        break;
    default:
        break;
    }
    // The filter only watches: false lets the view handle the event as usual.
    return false;
}

void KLArbreOverlayItem::takeFocus(const QPoint &viewportPoint)
{
    if (!m_view || !m_view->viewport()->rect().contains(viewportPoint))
        return;
    m_mouseOverView = true;
    // Keys reach the overlay through the view, so both need the focus: the view as a widget and
    // the overlay as the scene's focus item. The tests spare a new request at each mouse move.
    if (!m_view->hasFocus())
        m_view->setFocus(Qt::MouseFocusReason);
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
}

// --- Keys --------------------------------------------------------------------------------------

void KLArbreOverlayItem::keyPressEvent(QKeyEvent *event)
{
    if (!isActive()) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers modifiers = sansPave(event->modifiers());
    if (modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::ShiftModifier)) {
        if (event->key() == Qt::Key_T) {
            openDesigner(Designer::Classique);
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_G)
            openDesigner(Designer::Graphique);
        else if (event->key() == Qt::Key_E)
            openDesigner(Designer::Eventail);
    }
    if (event->key() == Qt::Key_Alt) {
        // The cursor announces the zoom, and the ignored event lets Alt go on to whoever else uses
        // it.
        setViewportCursor(m_zoomCursor);
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // An arrow key ends the Space mode, so the next drag no longer scrolls the chart.
        m_spaceBarPressed = false;
        moveCaseWithArrow(event->key());
        event->accept();
        return;
    default:
        break;
    }
    // Another key pressed after Space turns the mode off as well, since the flag follows the
    // latest key that gets this far.
    m_spaceBarPressed = event->key() == Qt::Key_Space;
    if (m_spaceBarPressed) {
        if (m_mouseOverView)
            setViewportCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    event->ignore();
}

void KLArbreOverlayItem::keyReleaseEvent(QKeyEvent *event)
{
    if (!isActive()) {
        event->ignore();
        return;
    }
    // A held key can send repeated releases; taking them as real would end the Space mode while
    // the key is still down.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    if (m_spaceBarPressed && event->key() == Qt::Key_Space) {
        m_spaceBarPressed = false;
        setViewportCursor(Qt::ArrowCursor);
    }
    if (rubberBandShown() && event->key() == Qt::Key_Escape) {
        m_dragZoomEnCours = false;
        m_dragCadreSelectionEnCours = false;
        m_autoscroll->stop();
        update();
        setViewportCursor(Qt::ArrowCursor);
    }
    if (event->key() == Qt::Key_Alt)
        setViewportCursor(Qt::ArrowCursor);
    event->ignore();
}

void KLArbreOverlayItem::moveCaseWithArrow(int key)
{
    // Only the key code is passed in, so Shift is asked for here, through currentModifiers and its
    // possible replacement.
    const float pas = sansPave(currentModifiers()).testFlag(Qt::ShiftModifier) ? kPasFlecheShift : kPasFleche;
    float x = 0;
    float y = 0;
    switch (key) {
    case Qt::Key_Up:
        // The vertical axis grows downwards, so up is negative.
        y = -pas;
        break;
    case Qt::Key_Down:
        y = pas;
        break;
    case Qt::Key_Left:
        x = -pas;
        break;
    case Qt::Key_Right:
        x = pas;
        break;
    default:
        break;
    }
    selection()->moveSelectionWithValues({ x, y, true });
}

// --- Designers ----------------------------------------------------------------------------------

void KLArbreOverlayItem::openDesigner(Designer kind)
{
    // The program's designers open directly only when neither function is set. Setting one of them
    // leads to the permission test below instead.
    if (!m_designerGate && !m_designerOpener) {
        // The program's designers, behind its designer mode.
        const auto designer = kind == Designer::Classique ? KLArbreDesignerMaker::Designer::Classique
            : kind == Designer::Graphique                 ? KLArbreDesignerMaker::Designer::Graphique
                                                          : KLArbreDesignerMaker::Designer::Eventail;
        KLArbreDesignerMaker::ouvrirDesigner(designer);
        return;
    }
    // The gate decides when it is set, otherwise the application does; a missing application
    // controller counts as a refusal.
    const bool permis = m_designerGate
        ? m_designerGate()
        : (KLAppController::shared() && KLAppController::shared()->authorizedForDebugOperationsInRelease());
    if (!permis)
        return;
    if (m_designerOpener)
        m_designerOpener(kind);
    else
        KLAppControllerServices::showUnderDevelopment();
}

// --- Drawing -------------------------------------------------------------------------------------

QRectF KLArbreOverlayItem::rectDragZoom() const
{
    const double largeur = m_rect.width();
    const double hauteur = m_rect.height();
    // Only the moving corner is held inside the overlay, x to 0 up to width - 1 and y to 1 up to
    // the height. In 500 by 300, a drag from (100, 50) to (620, -40) ends at (499, 1) and gives a
    // band 399 by 49. The inner min and max keep the lower bound from passing the upper one on a
    // tiny overlay, as std::clamp requires.
    const QPointF p(std::clamp(m_pointMouseDraggedInSelf.x(), 0.0, std::max(0.0, largeur - 1)),
        std::clamp(m_pointMouseDraggedInSelf.y(), std::min(1.0, hauteur), std::max(1.0, hauteur)));
    const QPointF a = m_pointMouseDownInSelf;
    // Taking the smaller coordinates and absolute differences gives a proper rectangle whichever
    // way the mouse was dragged.
    return QRectF(QPointF(std::min(a.x(), p.x()), std::min(a.y(), p.y())),
        QSizeF(std::abs(a.x() - p.x()), std::abs(a.y() - p.y())));
}

void KLArbreOverlayItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_arbre || !m_arbre->isLoaded())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (m_arbre->infos().afficherPages())
        drawPages(*painter);
    if (rubberBandShown()) {
        const QRectF band = rectDragZoom();
        painter->setPen(QPen(Qt::black, 1));
        // An opacity of 30 out of 255 leaves the boxes readable under the band.
        painter->setBrush(QColor(240, 185, 122, 30));
        painter->drawRect(band);
    }
    painter->restore();
}

void KLArbreOverlayItem::drawPages(QPainter &painter) const
{
    const KLArbreImpression *impression = m_arbre->impression();
    const KLArbreCanvasHost *host = m_arbre->vueArbre();
    if (!impression || !host)
        return;
    const int colonnes = impression->nbPagesImpression().width();
    const int rangs = impression->nbPagesImpression().height();
    // Also protects the divisions by the rows and columns further down.
    if (colonnes <= 0 || rangs <= 0)
        return;
    QRectF r = host->canvasFrame();
    const KLArbreInfo &infos = m_arbre->infos();
    // The inset comes to about 56.7 points a side; other trees have their pages laid over the full
    // frame.
    if (infos.isArbreGraphique() || infos.isArbreEventail())
        r.adjust(kInsetPages, kInsetPages, -kInsetPages, -kInsetPages);

    painter.setPen(QPen(QColor(250, 144, 22), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    // The loops draw inner lines only, as the rectangle above gives the outer edges: 900 high in 3
    // rows puts lines at 300 and 600 from the top.
    const double h = r.height() / rangs;
    for (int i = 1; i < rangs; ++i)
        painter.drawLine(QPointF(r.x(), r.y() + i * h), QPointF(r.right(), r.y() + i * h));
    const double w = r.width() / colonnes;
    for (int i = 1; i < colonnes; ++i)
        painter.drawLine(QPointF(r.x() + i * w, r.y()), QPointF(r.x() + i * w, r.bottom()));

    // Pages are numbered row by row, as they print.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("Lucida Grande"));
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 144, 22));
    for (int j = 0; j < rangs; ++j) {
        for (int i = 0; i < colonnes; ++i) {
            const QRectF place(
                r.x() + i * w + 10, r.y() + j * h + 3, std::max(0.0, w - 10), std::max(0.0, h - 3));
            // With 4 columns, the third page of the second row has j = 1 and i = 2, hence 1 * 4 +
            // 2 + 1 = 7.
            painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, QString::number(j * colonnes + i + 1));
        }
    }
    // paint draws the rubber band next with this same painter and expects antialiasing off. The
    // pen and brush need no such care, as the band sets its own.
    painter.setRenderHint(QPainter::Antialiasing, false);
}
