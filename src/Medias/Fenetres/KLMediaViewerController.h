#pragma once

#include "Application/KLMediaMenuTarget.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLPreviewPanel.h"
#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Outils/Controls/Fenetres/KLImageViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class KLHudView;
class KLImageView;
class KLMediaListe;
class KLSaisieMediasWindow;
class KLSlideshowController;
class KLSlideshowView;
class QLabel;
class QMimeData;
class QPropertyAnimation;
class QWidget;

// The media strip of a record: the owner's media framed like a slide, one at
// a time, with a heads-up bar of buttons (add, remove, edit, principal,
// previous, next with the position, slideshow) that slides up over the
// bottom of the picture while the pointer is over it, and a slideshow area
// that plays the owner's media in place of the picture.
//
// The strip reads and writes the family file through the media records and
// queries only, and announces each of its changes with KLDatabaseHasChanged.
class KLMediaViewerController : public QObject,
                                public KLMediaViewerInterface,
                                public KLImageViewDelegate,
                                public KLViewDragAndDrop,
                                public KLPreviewPanelClient,
                                public KLMediaMenuTarget
{
    Q_OBJECT
public:
    // The names of the placeholder pictures of an owner without media.
    static constexpr char kNoMedia[] = "NoMedia";
    static constexpr char kNoMediaUnion[] = "NoMediaUnion";
    static constexpr char kNoMediaNoMan[] = "NoMediaNoMan";
    static constexpr char kNoMediaNoSelection[] = "NoMediaNoSelection";

    // typeViewer: 0 a person, 1 a union, 2 an event, 3 a surname, 4 a first
    // name, 5 a source, 6 an occupation, 7 a place. The strip's view goes
    // into the host's layout (one is made when the host has none); in a
    // fake-modal dialog (inModalWindow) the edit and slideshow buttons are
    // left out.
    KLMediaViewerController(MyDocument &document, int typeViewer, QWidget *host, bool inModalWindow = false);
    ~KLMediaViewerController() override;

    // Marks the strip as living in a fake-modal dialog (see the constructor).
    void initInModalWindow();
    bool isInModalWindow() const { return m_inModalWindow; }

    // --- KLMediaViewerInterface -------------------------------------------------
    void setProprietaire(qint64 codeID) override;
    void changeDragTypes(const QStringList &types) override;
    void showHud(bool show) override;
    void closeDiaporama() override;
    void invalidate() override;
    Qt::DropAction validateMediaDrop(const QMimeData *data) override;
    bool didDropMedia(const QMimeData *data) override;

    // --- Configuration ---------------------------------------------------------------
    int typeViewer() const { return m_typeViewer; }
    void setTypeViewer(int typeViewer);
    bool noMediaNoMan() const { return m_noMediaNoMan; }
    void setNoMediaNoMan(bool value) { m_noMediaNoMan = value; }
    // Receives the drops the strip does not take itself (null: none).
    void setSecondaryDragAndDropDestination(KLViewDragAndDrop *destination) { m_secondary = destination; }
    KLViewDragAndDrop *secondaryDragAndDropDestination() const { return m_secondary; }
    MyDocument *mainDocument() const { return m_document; }

    // --- The view ---------------------------------------------------------------------
    KLMediaViewer *view() const { return m_view; }
    KLImageView *imageView() const { return m_imageView; }
    QWidget *vueVisualisation() const { return m_vueVisualisation; }
    QWidget *vueDiaporama() const { return m_vueDiaporama; }
    KLHudView *hudView() const { return m_hudView; }
    KLImageView *imgBtnAdd() const { return m_btnAdd; }
    KLImageView *imgBtnRemove() const { return m_btnRemove; }
    KLImageView *imgBtnEdit() const { return m_btnEdit; }
    KLImageView *imgBtnPrincipal() const { return m_btnPrincipal; }
    KLImageView *imgBtnPrevious() const { return m_btnPrevious; }
    KLImageView *imgBtnNext() const { return m_btnNext; }
    KLImageView *imgBtnDiaporama() const { return m_btnDiaporama; }
    QLabel *hudNbMediasLabel() const { return m_nbMediasLabel; }
    KLHudPanelDiaporama *panelHudDiaporama() const { return m_panelDiaporama; }
    QMenu *menuBtnAdd() const { return m_menuAdd; }
    // The slideshow of the slideshow area (null before the slideshow is built).
    KLSlideshowController *slideController() const { return m_slideController; }

    // Gives the picture area, the image view and the slideshow area the
    // strip's whole room (after animated layout changes of the host).
    void repositionneVues();

    // --- State shown ------------------------------------------------------------------
    const std::shared_ptr<KLMediaListe> &arrMedias() const { return m_medias; }
    qint64 selectionIndex() const { return m_selectionIndex; }
    const QImage &currentImage() const { return m_currentImage; }
    // The name of the placeholder shown, empty when a media is shown.
    const QString &placeholderName() const { return m_placeholderName; }
    const QImage &bMedia() const { return m_bMedia; }
    bool bHasMedia() const { return m_hasMedia; }
    bool bHasMedias() const { return m_hasMedias; }
    const QString &bHudNbMedias() const { return m_hudNbMedias; }
    bool bEnablePrevious() const { return m_enablePrevious; }
    bool bEnableNext() const { return m_enableNext; }
    bool bEnablePrincipal() const { return m_enablePrincipal; }
    const std::optional<KLMedia> &bCurrentMedia() const { return m_currentMedia; }
    const QString &strToolTip() const { return m_toolTip; }
    bool didExitZoneHud() const { return m_didExitZoneHud; }
    bool firstTimeEdition() const { return m_firstTimeEdition; }
    KLSaisieMediasWindow *mediasSaisieController() const { return m_mediasWindow.get(); }

    // How many times the framed picture was rendered.
    int renderCount() const { return m_renderCount; }
    // The placeholder of an owner without media: by kind, or
    // "NoMediaNoSelection" for no owner or one not yet saved.
    static QString placeholderNameFor(qint64 owner, int typeViewer);
    // The principal image chosen elsewhere is followed (the main window's
    // strips; the document's own two are known without it).

    // The label of the position: "0 / 0", "9 / 12", "10/12".
    static QString hudNbMediasText(qint64 index, qint64 count);
    // The bar's frame in the picture area's y-up terms: x and width for a
    // picture of that width (at most 220 wide, 3.5 of margin each side).
    static std::pair<double, double> hudPlacement(double pictureWidth);

    // The delays of the bar (show, re-render after hiding) go through this
    // scheduler: fn runs after that many milliseconds on the strip's thread.
    // Tests hand one that keeps the calls to run them when they choose.
    using Scheduler = std::function<void(int milliseconds, std::function<void()> fn)>;
    void setScheduler(Scheduler scheduler);
    // The duration of the bar's slide (milliseconds; 0 moves it at once).
    void setHudAnimationDuration(int milliseconds) { m_hudAnimationMs = milliseconds; }
    bool hudShown() const { return m_hudShown; }

    // --- Operations ---------------------------------------------------------------------
    void clickPrevious();
    void clickNext();
    void clickPrincipal();
    void menuForButtonAdd();
    void dicoMedias();
    void newMedia();
    // The media of the file (found by its path, else made and saved with undo).
    std::optional<KLMedia> createMedia(const QString &path);
    void addMediaByCode(qint64 mediaID);
    void removeMedia();
    void editMedia();
    void didEditMediaWithChange(bool changed);
    void localisation();
    void togglePreviewPanel();
    void showDiaporama();
    void refresh();

    // The zones of the view (the pointer enters or leaves the bar's zone or
    // the slideshow area).
    void enterZoneHud();
    void exitZoneHud();
    void enterDiaporama();
    void exitDiaporama();

    // The media of a dropped file: the "#id" folder of a package file of
    // this document, else the exact recorded path (then its older 8-bit
    // form); 0 when none.
    qint64 mediaIDForDroppedPath(const QString &path);
    // Among the media, those whose package file changed since it was read.
    int numberOfDoublon(const QList<qint64> &mediaIDs);

    // --- KLImageViewDelegate -----------------------------------------------------------
    void didClickInImageView(KLImageView *view) override;
    void didDoubleClick(KLImageView *view) override;

    // --- KLViewDragAndDrop ------------------------------------------------------------
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;

    // --- KLPreviewPanelClient ----------------------------------------------------------
    int numberOfPreviewItems() const override;
    QString previewItemPath(int index) const override;
    void setPreviewPanel(KLPreviewPanel *panel) override { m_previewPanel = panel; }
    KLPreviewPanel *previewPanel() const { return m_previewPanel; }

    // --- KLMediaMenuTarget -----------------------------------------------------------
    Kind mediaMenuKind() const override { return Kind::MediaViewer; }
    bool respondsToMediaAction(const QString &action) const override;
    void performMediaAction(const QString &action, const QString &mediaPath) override;

signals:
    // Bound values changed (the position label, the buttons' states...).
    void bindingChanged();
    // A click reached the strip (its picture or a button).
    void mouseDownInMediaViewer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isMainWindowStrip() const;
    void buildView(QWidget *host);
    void buildSlideshow();
    void viewGone();
    void loadMedias();
    void selectImagePrincipale();
    void reload();
    void reloadKeepingSelection();
    void onDatabaseChanged(const QVariantMap &userInfo);
    void showSelectedMedia();
    void showSelectedMediaLater();
    void updateBinding();
    void loadDiapoForImageView();
    void viewFrameChanged();
    void notifyNeedsReload();
    void showContextMenu(const QPoint &globalPosition);
    // The bar's frame in the picture area, shown or hidden below it.
    QRect hudFrame(bool shown) const;
    void moveHud(const QRect &target);
    // True when the strip's window waits behind a fake-modal entry dialog.
    bool isBehindFauxModal() const;
    bool acceptsTypesOf(const QMimeData *data) const;
    Qt::DropAction validateData(const QMimeData *data) const;
    bool dropFiles(const QMimeData *data);
    void finishDrop(bool created, qint64 remembered);
    void schedule(int milliseconds, std::function<void()> fn);
    void loadHudDiaporama();
    // The list decodes its pictures ahead at the slideshow area's size.
    void startPreloading();
    void handListToSlideshow();
    void startSlideshow();
    void stopSlideshow();

    QPointer<MyDocument> m_document;
    int m_typeViewer = 0;
    bool m_inModalWindow = false;
    bool m_noMediaNoMan = false;
    KLViewDragAndDrop *m_secondary = nullptr;
    bool m_hasOwner = false;

    QPointer<KLMediaViewer> m_view;
    QWidget *m_vueVisualisation = nullptr;
    QWidget *m_vueDiaporama = nullptr;
    KLImageView *m_imageView = nullptr;
    KLHudView *m_hudView = nullptr;
    KLImageView *m_btnAdd = nullptr;
    KLImageView *m_btnRemove = nullptr;
    KLImageView *m_btnEdit = nullptr;
    KLImageView *m_btnPrincipal = nullptr;
    KLImageView *m_btnPrevious = nullptr;
    KLImageView *m_btnNext = nullptr;
    KLImageView *m_btnDiaporama = nullptr;
    QWidget *m_vueNavigateur = nullptr;
    QLabel *m_nbMediasLabel = nullptr;
    QPointer<KLHudPanelDiaporama> m_panelDiaporama;
    QPointer<QMenu> m_menuAdd;
    QPointer<QPropertyAnimation> m_hudAnimation;
    int m_hudAnimationMs = 200;
    Scheduler m_scheduler;
    bool m_hudShown = false;
    int m_renderCount = 0;

    KLSlideshowController *m_slideController = nullptr;
    KLSlideshowView *m_slideView = nullptr;

    std::shared_ptr<KLMediaListe> m_medias;
    qint64 m_selectionIndex = -1;
    QImage m_currentImage;
    QString m_placeholderName;
    QImage m_bMedia;
    // What the framed picture was made of.
    qint64 m_framedKey = 0;
    QSize m_framedSize;
    // The family file as the list was read: this connection's changes and
    // the file's data version (another connection's commits).
    struct FileStamp {
        qint64 changes = -1;
        qint64 version = -1;
        bool valid() const { return changes >= 0 && version >= 0; }
        bool operator==(const FileStamp &other) const = default;
    };
    FileStamp fileStamp() const;
    qint64 m_loadedOwner = 0;
    bool m_slideshowNeedsFirstImage = false;
    FileStamp m_loadedStamp;
    bool m_hasMedia = false;
    bool m_hasMedias = false;
    QString m_hudNbMedias;
    bool m_enablePrevious = false;
    bool m_enableNext = false;
    bool m_enablePrincipal = false;
    std::optional<KLMedia> m_currentMedia;
    QString m_toolTip;
    bool m_didExitZoneHud = false;
    bool m_firstTimeEdition = false;
    std::unique_ptr<KLSaisieMediasWindow> m_mediasWindow;
    KLPreviewPanel *m_previewPanel = nullptr;
};
