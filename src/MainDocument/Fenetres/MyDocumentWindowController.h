#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/Fenetres/MyDocumentPaletteColumns.h"
#include "MainDocument/KLDocumentWindow.h"

#include <QPointer>
#include <QRect>

#include <memory>

class KLHudAttenteWinController;
class KLSplitView;
class MyDocument;
class MyDocumentSidePanelsController;
class MyDocumentTabsController;
class MyDocumentToolbarController;
class MyDocumentWindowParts;
class QTimer;
class QWidget;

// How long the main window's fade-in lasts, how long after the building its
// delayed steps run, and how long after a move or resize its frame is
// stored, in milliseconds.
struct MyDocumentWindowTimings {
    int fadeIn = 500;
    int delayedSteps = 1000;
    int storeGeometry = 500;
};

// The main window of a family file over widgets: a KLWindow marked to be
// disabled while a fake-modal window is up, whose close asks its document
// (windowShouldClose) and tears the document down once it has closed
// (windowWillClose). The waiting overlay of the opening and of a save-as is
// the application's KLHudAttenteWinController.
//
// Its content is the form "MyDocument": the main split view (left palettes,
// the four main tabs, right palettes) over a bottom bar, every widget named
// by its field. buildContent() runs the building once: the family-core tab,
// the person-entry tab and its unions zone, the controllers of the other
// parts of the program (made by the installed KLDocumentSubsystemFactory in
// their hosts), the palette columns, and the frame and split view stored
// under the names of the file's base name.
class MyDocumentWindowController : public KLWindowController, public KLDocumentWindow
{
    Q_OBJECT
public:
    using Timings = MyDocumentWindowTimings;

    explicit MyDocumentWindowController(
        MyDocument &document, Timings timings = {}, MyDocumentPaletteColumns::Maker paletteColumns = {});
    ~MyDocumentWindowController() override;

    MyDocument &document() const { return m_document; }
    KLHudAttenteWinController *waitingOverlay() const { return m_overlay; }
    // The form: the window's central widget, holding every named widget.
    QWidget *content() const { return m_content; }
    MyDocumentPaletteColumns *paletteColumns() const { return m_paletteColumns.get(); }

    // Stores the frame and the lengths of the main split view's areas under
    // the document's names; reads them back.
    void storeGeometry();
    void restoreGeometry();
    // Gives the built window a size at which its middle area's contents fit
    // (the growth going to that area) and keeps it inside the available area
    // of its screen, or inside `area` when one is given.
    void openInScreen(const QRect &area = {});

    // --- KLDocumentWindow ------------------------------------------------------
    void setTransparent(bool transparent) override;
    void show() override;
    void bringToFront() override;
    // As a click on the window's close button.
    void close() override;
    void setTitle(const QString &title) override;
    void showWaitingOverlay(const QString &label, bool animated, std::function<void()> shown) override;
    void hideWaitingOverlay(bool animated) override;
    void buildContent() override;
    void fadeIn(bool shown) override;
    void contentDidBuild() override;
    // Keys typed in the window go to the grouped entry panel while its tab
    // is shown: false when the panel took the key.
    bool canProceedKey(int key, int modifiers) override;

    // --- KLWindowController ----------------------------------------------------
    bool windowShouldClose() const override;
    // The window has closed: the document is torn down.
    void invalidate() override;
    // Each key the window's controls are to receive is offered to the
    // document first (MyDocument::canProceedEvent).
    bool canProceedEvent(QEvent *event) override;

    // --- Toolbar and fake-modal switching ----------------------------------------
    // The main window switches its controls through its toolbar controller;
    // other windows as the base does.
    void activationPourFauxModal(KLWindow *window, bool activate) override;
    MyDocumentToolbarController *toolbarController() const;

    // --- The main tabs and the side panels ---------------------------------------
    KLMainTabsView *mainTabsView() override;
    // The side panels of the palette columns; null without palette columns.
    MyDocumentSidePanelsController *sidePanels() const;
    void showHideLeftPanel() override;
    void showHideRightPanel() override;
    bool leftPanelCollapsed() const override;
    bool rightPanelCollapsed() const override;
    void reloadPalettes() override;
    bool showPaletteWithName(const QString &name, qint64 bloc) override;
    float maxWidthForMultiPalette(KLMultiPalettesController *block) const override;
    void didAddColonnesInMultiPalette(KLMultiPalettesController *block) override;
    // --- Palettes reached by the document's commands -------------------------------
    KLDocumentPalette *paletteWithName(const QString &name) override;
    void addPaletteInBlock(int bloc, const QString &name) override;

    // The palette manager shows the palettes again with their content.
    void reloadPalettesContent() override;

signals:
    // The delayed layout of the person-entry tab, a moment after the building.
    void positionneSaisieIndiRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initNoyauFamilial();
    void initSaisieIndi();
    void initSaisieUnion();
    // The split views of the form take their areas, in the form's order.
    void fillSplitViews();
    // Joins the parts made apart: toolbar, palettes, side panels, tabs,
    // person-entry options and layout.
    void joinParts();
    template <typename T> T *field(const char *name) const;

    MyDocument &m_document;
    Timings m_timings;
    MyDocumentPaletteColumns::Maker m_paletteColumnsMaker;
    std::unique_ptr<MyDocumentPaletteColumns> m_paletteColumns;
    QPointer<KLHudAttenteWinController> m_overlay;
    QPointer<MyDocumentToolbarController> m_toolbar;
    QPointer<MyDocumentTabsController> m_tabs;
    std::unique_ptr<MyDocumentWindowParts> m_parts;
    QWidget *m_content = nullptr;
    QTimer *m_storeGeometryTimer = nullptr;
    bool m_built = false;
};

// Makes the widget main windows of documents, with the timings and palette
// columns it is given.
class MyDocumentWindowFactory : public KLDocumentWindowFactory
{
public:
    std::unique_ptr<KLDocumentWindow> createMainWindow(MyDocument &document) override;

    void setTimings(const MyDocumentWindowController::Timings &timings) { m_timings = timings; }
    void setPaletteColumnsMaker(MyDocumentPaletteColumns::Maker maker)
    {
        m_paletteColumns = std::move(maker);
    }

private:
    MyDocumentWindowController::Timings m_timings;
    MyDocumentPaletteColumns::Maker m_paletteColumns;
};
