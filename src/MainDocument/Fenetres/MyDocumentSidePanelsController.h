#pragma once

#include "Application/KLPaletteLayout.h"
#include "MainDocument/MyDocumentSidePanelsRules.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <QObject>
#include <QPointer>

#include <functional>

class KLMultiPalettesController;
class KLSidePanelsPalettes;
class MyDocument;
class QAbstractAnimation;
class QAbstractButton;
class QAction;

// The side panels of a document's main window. It finds, by their names
// under the window's root widget, the main split view "mainSplitView" (its
// subviews "containerGauche", "containerMilieu" and "containerDroit"), the
// side buttons "btnLeftCollapse" and "btnRightCollapse" (checkable: on while
// the side is shown) and the palette pop-ups "popUpPalettesGauche" and
// "popUpPalettesDroite" (enabled while the side is shown), and answers the
// main split view's layout and divider questions.
//
// A hidden side is not shrunk: it keeps its width outside the split view
// (left of it, or right of it), hidden, so that the middle spans the room of
// the side and one divider, and the window keeps its frame. Its divider
// cannot be grabbed.
class MyDocumentSidePanelsController : public QObject, public KLSplitViewDelegate
{
    Q_OBJECT
public:
    MyDocumentSidePanelsController(QWidget *root, KLSidePanelsPalettes *palettes, QObject *parent = nullptr);
    ~MyDocumentSidePanelsController() override;

    // Attaches to the document's window: layouts are skipped while the
    // document closes.
    static MyDocumentSidePanelsController *install(
        QWidget *root, MyDocument &document, KLSidePanelsPalettes *palettes);

    // --- What the window hands over -------------------------------------------------
    // The application's menu items that show or hide each side; their titles
    // follow the sides.
    void setMenuItems(QAction *left, QAction *right);
    // Lays the dynamic tree's boxes out again (a while after a side moved).
    void setDynamicTreeLayout(std::function<void()> positionneCases)
    {
        m_positionneCases = std::move(positionneCases);
    }
    // The columns of each stored block; by default the application
    // controller's count.
    void setColumnCounts(std::function<KLPaletteColumnCounts()> counts)
    {
        m_columnCounts = std::move(counts);
    }
    void setClosingQuery(std::function<bool()> closing) { m_closing = std::move(closing); }
    // The durations of the side moves and the delay of the dynamic tree, in
    // milliseconds (0: at once).
    void setAnimationDuration(int milliseconds) { m_animationDuration = milliseconds; }
    void setDynamicTreeDelay(int milliseconds) { m_dynamicTreeDelay = milliseconds; }

    // --- The sides --------------------------------------------------------------------
    // Toggles a side as its button or menu item does. sender is the button
    // or the menu item that asked, or null. A toggle within 0.5 s of the
    // previous call is refused and the sender shows the side's state again.
    void showHideLeftPanel(QObject *sender = nullptr);
    void showHideRightPanel(QObject *sender = nullptr);
    // Moves the columns to hide the side when it is shown, to show it when it
    // is hidden; the collapsed flags are left as they are.
    void showHidePanel(KLSidePanel side);

    bool leftPanelCollapsed() const { return m_leftCollapsed; }
    bool rightPanelCollapsed() const { return m_rightCollapsed; }
    bool collapseWithAnimation() const { return m_collapseWithAnimation; }
    void setCollapseWithAnimation(bool animate) { m_collapseWithAnimation = animate; }
    // True while a side is moving.
    bool isAnimating() const;

    // The stored visibility of both blocks when the window is built: hidden
    // sides collapse at once, without animation; the menu titles follow.
    void restoreSideStates();

    // Widens the window and places the dividers so that each side holds its
    // stored palette columns (198 points each) and the middle 566 points; a
    // window wide enough keeps its width.
    void checkWindowSizeToFitPalettes();
    // The largest width the block's side may take while the middle keeps
    // 566 points; 0 for a block in neither side.
    float maxWidthForMultiPalette(KLMultiPalettesController *block) const;
    float maxWidthForBlockView(const QWidget *blockView) const;
    // Columns were added to the block: its side widens when it is narrower
    // than the block's minimum width and two dividers.
    void didAddColonnesInMultiPalette(KLMultiPalettesController *block);
    void didAddColonnesForBlockView(const QWidget *blockView, double largeurMini);
    // Reads and shows the stored palette layout again.
    void reloadPalettes();
    // Shows the palette in its block, opening the block's side when it is
    // hidden; true when a side was opened.
    bool showPaletteWithName(const QString &name, qint64 bloc);

    KLSplitView *mainSplitView() const { return m_split; }

    // --- KLSplitViewDelegate (the main split view) ------------------------------
    bool splitViewResizeSubviewsWithOldSize(KLSplitView *splitView, const QSize &oldSize) override;
    qreal splitViewConstrainMinCoordinate(
        KLSplitView *splitView, qreal proposedMin, int dividerIndex) override;
    qreal splitViewConstrainMaxCoordinate(
        KLSplitView *splitView, qreal proposedMax, int dividerIndex) override;
    QRect splitViewEffectiveRect(KLSplitView *splitView, const QRect &proposedEffectiveRect,
        const QRect &drawnRect, int dividerIndex) override;

private:
    // The toggle past the guard: moves the side, flips its flag and brings
    // the button, pop-up, palette manager, dynamic tree and menu along.
    void toggle(KLSidePanel side);
    // A toggle asked by a click or a menu item, past the guard or refused.
    void toggleFrom(KLSidePanel side, QObject *sender);
    void syncControls(KLSidePanel side);
    void updateMenuTitle(KLSidePanel side);
    MyDocumentSplitViewState state() const;
    MyDocumentSplitViewGeometry geometry() const;
    MyDocumentSidePanelsRules::BlockPlace placeOf(const QWidget *blockView) const;
    QWidget *container(KLSidePanel side) const;
    void applyFrames(const QList<QRectF> &frames, bool animated, int duration);
    // Every side hidden or shown as its flag says, once no move is under way.
    void settleVisibility();
    // Once the move is over, each side shown again reloads its palettes,
    // which could not be seen while it was hidden or on its way.
    void reloadSidesShown();

    QPointer<KLSplitView> m_split;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_middle;
    QPointer<QWidget> m_right;
    QPointer<QAbstractButton> m_leftButton;
    QPointer<QAbstractButton> m_rightButton;
    QPointer<QWidget> m_leftPopUp;
    QPointer<QWidget> m_rightPopUp;
    QPointer<QAction> m_leftMenuItem;
    QPointer<QAction> m_rightMenuItem;
    KLSidePanelsPalettes *m_palettes = nullptr;
    std::function<void()> m_positionneCases;
    std::function<KLPaletteColumnCounts()> m_columnCounts;
    std::function<bool()> m_closing;
    QPointer<QAbstractAnimation> m_animation;
    bool m_leftCollapsed = false;
    bool m_rightCollapsed = false;
    // The sides shown again whose palettes reload when the move is over.
    bool m_leftToReload = false;
    bool m_rightToReload = false;
    bool m_collapseWithAnimation = true;
    int m_animationDuration = MyDocumentSidePanelsRules::ShowAnimationMilliseconds;
    int m_dynamicTreeDelay = MyDocumentSidePanelsRules::DynamicTreeDelayMilliseconds;
};
