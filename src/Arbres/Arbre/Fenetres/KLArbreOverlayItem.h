#pragma once

#include "Arbres/Arbre/KLArbreCaseOverlay.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Outils/Controls/KLMenuItemDescription.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGraphicsObject>
#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <functional>

class KLArbreCaseView;
class QGraphicsView;
class QTimer;

// The topmost item of the working area, over its whole extent: every mouse
// and key action on a tree chart arrives here and becomes a call of the
// tree's selection, zoom or tree. A click selects, a drag from a box moves
// the selection (one undo step per drag, Shift along one axis), a drag from
// the background or with Alt draws a rubber band that selects or zooms when
// released, Alt-click zooms in, Alt-right-click out, the space bar scrolls
// by hand, the arrow keys move the selection (5 points, 20 with Shift), a
// right click or Meta-click opens the contextual menu. It draws the page
// grid with the page numbers and the rubber band above the tree. Until a
// tree is installed it lets every event through.
//
// Modifiers: Ctrl stands for Command, Alt for Option, Meta for Control.
class KLArbreOverlayItem : public QGraphicsObject, public KLArbreCaseOverlay
{
    Q_OBJECT

public:
    // The theme designers it opens with Ctrl+Shift+T, G and E.
    enum class Designer {
        Classique,
        Graphique,
        Eventail,
    };
    using ModifiersReader = std::function<Qt::KeyboardModifiers()>;
    using MenuProvider = std::function<KLMenuDescription(KLArbreCaseView *)>;

    KLArbreOverlayItem();
    ~KLArbreOverlayItem() override;

    void setRect(const QRectF &rect);
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Takes the input of a tree shown by a view (its viewport gets the
    // cursors, its scroll bars the hand scrolling).
    void attach(QGraphicsView *view, KLArbre *arbre);

    // --- Tree overlay ------------------------------------------------------------------
    KLArbre *arbre() const override { return m_arbre; }
    void setNeedsDisplay() override { update(); }
    void invalidate() override;

    // --- Seams ---------------------------------------------------------------------------
    // The keyboard's current modifiers (the application's by default).
    void setModifiersReader(ModifiersReader reader) { m_modifiers = std::move(reader); }
    // Whether the designers may open (the application's designer mode by
    // default), and what opens them (the under-development alert while
    // none is given).
    void setDesignerGate(std::function<bool()> gate) { m_designerGate = std::move(gate); }
    void setDesignerOpener(std::function<void(Designer)> opener) { m_designerOpener = std::move(opener); }
    // The contextual menu of a box (nullptr: the background), in place of
    // the tree's.
    void setMenuProvider(MenuProvider provider) { m_menuProvider = std::move(provider); }

    // --- State, for the window and tests ---------------------------------------------------
    bool isContextualMenuVisible() const { return m_contextualMenuVisible; }
    QMenu *menuContextuel() const { return m_menu; }
    bool mouseOverView() const { return m_mouseOverView; }
    bool spaceBarPressed() const { return m_spaceBarPressed; }
    bool rubberBandShown() const { return m_dragZoomEnCours || m_dragCadreSelectionEnCours; }
    bool dragCaseEnCours() const { return m_dragCaseEnCours; }
    // The rubber band in overlay coordinates, kept inside the overlay.
    QRectF rectDragZoom() const;
    const QCursor &zoomCursor() const { return m_zoomCursor; }
    bool isAutoscrolling() const;
    // One step of the autoscroll that runs while a drag is outside the view.
    void autoscrollStep();

    // Opens a designer (designer mode only).
    void openDesigner(Designer kind);
    // The menu of a box under a point of the overlay, shown at a point of the
    // screen; its end clears the marks.
    void showMenuContextuel(const QPointF &point, const QPoint &screenPoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool isActive() const;
    KLArbreSelection *selection() const;
    Qt::KeyboardModifiers currentModifiers() const;
    void setViewportCursor(const QCursor &cursor);
    QPointF toViewport(const QPointF &point) const;
    QRectF toCanvas(const QRectF &rect) const;
    // The description of the contextual menu of a box (nullptr: the
    // background): the provider's when one is set, else the tree's.
    KLMenuDescription menuDescriptionForCase(KLArbreCaseView *caseView) const;
    void rightMouseUp(const QPointF &point, const QPoint &screenPoint, Qt::KeyboardModifiers modifiers);
    void menuDidEndTracking();
    void handleMenuAction(int tag, const QString &action, const QString &represented);
    void moveCaseWithArrow(int key);
    void takeFocus(const QPoint &viewportPoint);
    void followDrag(const QPoint &screenPoint);
    void drawPages(QPainter &painter) const;

    QRectF m_rect;
    KLArbre *m_arbre = nullptr;
    QPointer<QGraphicsView> m_view;

    QPoint m_pointMouseDownInWindow;
    QPointF m_pointMouseDownInSelf;
    QPointF m_pointMouseDraggedInSelf;
    QCursor m_zoomCursor;
    bool m_mouseOverView = false;
    bool m_dragZoomEnCours = false;
    bool m_dragCadreSelectionEnCours = false;
    KLArbreCaseView *m_caseUnderMouse = nullptr;
    bool m_dragCaseEnCours = false;
    // The displacement of the current box drag, in canvas units.
    QSizeF m_deplacementPourUndo;
    bool m_spaceBarPressed = false;
    QPoint m_clipBoundsOld;
    bool m_contextualMenuVisible = false;
    KLArbreCaseView *m_caseMenu = nullptr;
    QPointer<QMenu> m_menu;
    // Clicks in a row.
    QElapsedTimer m_lastPress;
    QPointF m_lastPressPoint;
    int m_clickCount = 0;
    // Autoscroll while a drag is outside the view.
    QTimer *m_autoscroll = nullptr;
    QPoint m_lastDragScreenPoint;

    ModifiersReader m_modifiers;
    std::function<bool()> m_designerGate;
    std::function<void(Designer)> m_designerOpener;
    MenuProvider m_menuProvider;
};
