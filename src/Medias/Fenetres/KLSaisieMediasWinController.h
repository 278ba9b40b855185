#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLMediaMenuTarget.h"
#include "MainDocument/KLPreviewPanel.h"
#include "MainDocument/KLSaisieMediasWindowContract.h"
#include "Medias/Fenetres/KLImageBrowserView.h"
#include "Medias/Fenetres/KLMediaEffectsWindow.h"
#include "Medias/Fenetres/KLSaisieMediaLayout.h"
#include "Medias/Fenetres/KLZoomCursor.h"
#include "Medias/KLSaisieMediasModel.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <memory>

class KLImageBrowserModel;
class KLLienMedia;
struct KLNotification;

// The window of every media of one owner ("SaisieMedia"): the owner's
// thumbnails, the current media large, its date, comment and privacy, its
// file facts, and previous and next through the list.
//
// It follows the family file: any "KLDatabaseHasChanged" of its document
// (or one that names no document) reloads the list and shows the current
// media again; while the window is hidden, once it shows again. Closing the
// window only hides it: the host that opened it shows it again, for the same
// owner or another (changeOwner). The window never shows the unsaved-changes
// mark.
//
// The user orders the media by moving a thumbnail or by sorting by date or
// by name, makes the current one the principal image, adds files, replaces
// or detaches the current media, and drops files or media of the same
// family file on the thumbnails or on the large view; thumbnails dragged out
// carry their package files and the family file's path.
class KLSaisieMediasWinController : public KLWindowController,
                                    public KLMediaMenuTarget,
                                    public KLImageBrowserViewDelegate,
                                    public KLViewDragAndDrop,
                                    public KLViewDelegate,
                                    public KLPreviewPanelClient
{
    Q_OBJECT
public:
    // aDelegate: the opener, kept until the window is closed for good.
    KLSaisieMediasWinController(
        MyDocument *document, const KLMediaOwner &owner, qint64 selectedIndex, QObject *aDelegate = nullptr);
    ~KLSaisieMediasWinController() override;

    void changeOwner(const KLMediaOwner &owner, qint64 selectedIndex);
    // The handler of "KLDatabaseHasChanged"; null: a reload of the window's own.
    void reloadMedia(const KLNotification *notification);
    void selectMediaAtIndex(qint64 index);

    // The buttons' and the media menu's actions.
    void clickPrevious();
    void clickNext();
    void localisation();
    // --- Order, sorting, principal image ---
    // The browser's reordering request (see KLSaisieMediasModel::moveItems).
    bool imageBrowserMoveItemsAtIndexes(const QList<qint64> &indexes, qint64 destination);
    void clickTriParDate();
    void clickTriParNom();
    // Makes the current media the owner's principal image (no undo) and
    // announces it.
    void clickPrincipal();
    // Makes the link's media the principal image again, registering itself
    // on the window's undo manager, and announces it.
    void undoMakeImagePrincipale(const KLLienMedia &lien);

    // --- Adding, replacing, detaching ---
    // Asks for files and adds them in one undo step; the first is selected.
    void newMedia();
    void replaceMedia();
    // Asks first, then detaches the current media from the owner.
    void removeMedia();
    // Announces a change made by a drop, then selects the media's item.
    void reloadAfterDD(qint64 mediaID);

    // --- Zoom, effects, opening and extracting ---
    // The zoom's upper limit, whatever was stored.
    static constexpr double kZoomMax = 4.0;
    // The slider's value (hundredths of the scale) applied around the
    // centre of the visible area.
    void changeZoom();
    void zoomMini();
    void zoomMax();
    double bZoomMax() const { return kZoomMax; }
    void setBZoomMax(double value) { m_storedZoomMax = value; }
    QCursor zoomCursor() const { return m_zoomCursor.cursor(); }
    bool zoomCursorPushed() const { return m_zoomCursor.pushed(); }
    void openEffectsWindow();
    // Turns the effects off (sliders kept) and hides the window.
    void closeWindowEffects();
    KLMediaEffectsWindow *windowEffects() const { return m_effects; }
    // A thumbnail's double click: a picture or PDF is previewed, any other
    // file opens in its application.
    void editMedia(qint64 index);
    // Opens the current media's package file in its application.
    void startAppToReadMedia();
    // Asks where to save a copy of the file and copies it there.
    void extract1media(const QString &mediaPath);

    // KLViewDelegate, for the large view.
    void didDoubleClickInView(KLView *view) override;
    void viewDidZoom(KLView *view, float scale) override;

    // --- Preview and slideshow ---
    // Shows or hides the preview of the current media. The browser's space
    // bar does not reach it (takesTogglePreviewPanel stays false).
    void togglePreviewPanel();
    using KLImageBrowserViewDelegate::togglePreviewPanel;
    // Starts the slideshow of every media at the selected one, or closes the
    // panel when it is shown.
    void clickDiaporama();
    bool diaporama() const { return m_diaporama; }
    qint64 currentSlideshowItem() const { return m_currentSlideshowItem; }
    // The slideshow's own timer (each tick shows the next media).
    const QTimer &slideshowTimer() const { return m_timerDiaporama; }
    static constexpr int kSlideshowInterval = 3000;

    // KLPreviewPanelClient
    int numberOfPreviewItems() const override;
    QString previewItemPath(int index) const override;
    int currentPreviewItemIndex() const override;
    void setPreviewPanel(KLPreviewPanel *panel) override;

    // KLImageBrowserViewDelegate
    bool takesRemoveMedia() const override { return true; }
    // The browser's removal request: hides the selected items until the
    // next reload.
    void removeMedia(KLImageBrowserView *view) override;
    QMimeData *writeItems(KLImageBrowserView *view, const QList<int> &rows) override;
    Qt::DropAction validateBrowserDrop(KLImageBrowserView *view, const QDropEvent *event) override;
    void browserDragExited(KLImageBrowserView *view) override;
    void performBrowserDrop(KLImageBrowserView *view, const QDropEvent *event, int dropIndex) override;

    // KLViewDragAndDrop, for the large view.
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;

    // The highlight of the selected thumbnails, and the one while a copy
    // drag hovers over them.
    static QColor normalSelectionColor();
    static QColor hoverSelectionColor() { return Qt::white; }

    KLSaisieMediasModel &model() { return *m_model; }
    const KLSaisieMediaUi &ui() const { return m_ui; }
    KLImageBrowserModel *browserModel() const { return m_browserModel; }
    // The media menu last built for the thumbnails or the large view (null
    // before the first).
    QMenu *lastMediaMenu() const { return m_menu; }
    // The menu of the current media (no media: the menu of an empty list),
    // as a right click on a thumbnail or on the large view pops it up.
    QMenu *menuForCurrentMedia();
    // The menu of the browser's background.
    QMenu *menuForBackground();

    // KLMediaMenuTarget
    Kind mediaMenuKind() const override { return Kind::MediaEntryWindow; }
    QString titreOwner() const override { return m_model->titreOwner(); }
    bool respondsToMediaAction(const QString &action) const override;
    void performMediaAction(const QString &action, const QString &mediaPath) override;

    class Maker : public KLSaisieMediasWindowMaker
    {
    public:
        std::unique_ptr<KLSaisieMediasWindow> make(
            MyDocument &document, const KLMediaOwner &owner, qint64 selectedIndex) override;
    };

protected:
    void invalidate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowDidLoad();
    void updateTitle();
    // Shows the model's current media and state in the controls.
    void showCurrent();
    void showLargeImage();
    void fitLargeImage();
    // Gives the browser the model's items, the current one selected.
    void reloadBrowser();
    void browserSelectionDidChange();
    QMenu *popMenu(const QString &path, const QString &originalPath);
    void saveDate();
    void savePrive(bool prive);
    void saveComment();
    // Posts "KLDatabaseHasChanged" for the document (which reloads this
    // window too).
    void announceChange();
    // Sorts by date or by name (a KLSaisieMediasModel::TypeTri).
    void sortBy(int type);
    QString documentPath() const;
    // The drag comes from this window's thumbnails.
    bool dragComesFromBrowser(const QDropEvent *event) const;
    void showError(const KLError &error);
    // The media at the index made current; null for none.
    KLMedia *makeCurrent(qint64 index);
    void updateZoomCursor(Qt::KeyboardModifiers modifiers);
    void popZoomCursor();
    // The slider at the view's scale, without zooming again.
    void showZoomOnSlider(double scale);
    void stopSlideshow();
    void stepSlideshow();

    QPointer<MyDocument> m_document;
    QPointer<QObject> m_aDelegate;
    std::unique_ptr<KLSaisieMediasModel> m_model;
    KLSaisieMediaUi m_ui;
    KLImageBrowserModel *m_browserModel = nullptr;
    QPointer<QMenu> m_menu;
    QImage m_largeImage;
    bool m_showing = false;
    bool m_commentEdited = false;
    // A change of the family file came while the window was hidden.
    bool m_reloadWhenShown = false;
    KLZoomCursor m_zoomCursor;
    // The current media is fitted to the visible area until the user zooms.
    bool m_keepFitted = true;
    // Kept for the layout's bindings; bZoomMax reads kZoomMax.
    [[maybe_unused]] double m_storedZoomMax = kZoomMax;
    QPointer<KLMediaEffectsWindow> m_effects;
    bool m_diaporama = false;
    qint64 m_currentSlideshowItem = 0;
    QTimer m_timerDiaporama;
    KLPreviewPanel *m_previewPanel = nullptr;
};
