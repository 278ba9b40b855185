#pragma once

#include "Application/KLMediaMenuTarget.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/KLPreviewPanel.h"
#include "MainDocument/KLSaisieMediaWindowContract.h"
#include "Medias/Fenetres/KLZoomCursor.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QCursor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class KLBandeletteMediaController;
class KLImageObjectItem;
class KLView;
class MyDocument;
class QMenu;
class QSlider;
class QWidget;
struct KLSaisieSourceMediaWidgets;

// The media panel of the source dialog: the source's media one at a time in
// the large zoomable view of each of the dialog's two layouts (both always
// show the same media), with the position counter, previous and next,
// principal and private check boxes, add, edit and remove, drops of files
// and of this document's media, the application's media context menu, a
// zoom slider per view with a button back to scale 1, the zoom cursor while
// Alt or Ctrl is held over a view, and the preview panel.
//
// Every change is written to the family file at once: links added or
// removed register undo on the document's undo manager, principal and
// privacy changes do not. A new source (identifier -6) links its media to
// that temporary owner; the dialog's frame moves or deletes those links.
class KLSaisieSourceMediaPanel : public QObject,
                                 public KLViewDelegate,
                                 public KLViewDragAndDrop,
                                 public KLPreviewPanelClient,
                                 public KLMediaMenuTarget,
                                 public KLSaisieMediaDelegate
{
    Q_OBJECT

public:
    static constexpr qint64 kNewSource = -6;
    // The picture both views show while the source has no media.
    static constexpr char kNoMediaImage[] = "NoMediaNoMan";

    // Wakes the panel: the views take drops, the panel loads and opens on
    // the source's principal media, and the sliders take the views' scales.
    // The widgets belong to the dialog; dialogWindow is the dialog's window.
    // The panel connects the widgets' signals itself (buttons, check boxes,
    // sliders, the layouts' tabs): the dialog connects none of them.
    KLSaisieSourceMediaPanel(MyDocument &document, qint64 sourceID, const KLSaisieSourceMediaWidgets &widgets,
        QWidget *dialogWindow, QObject *parent = nullptr);
    ~KLSaisieSourceMediaPanel() override;

    // The source's title, for the alert of a file already linked.
    void setSourceTitleProvider(std::function<QString()> provider) { m_sourceTitle = std::move(provider); }
    qint64 sourceID() const { return m_sourceID; }
    // After the dialog saved a new source, the panel follows the saved one.
    void setSourceID(qint64 sourceID) { m_sourceID = sourceID; }

    // --- State --------------------------------------------------------------------
    // The source's links as last loaded, in the data layer's order.
    const QList<KLLienMedia> &initialLiensMedia() const { return m_liens; }
    // Position of the current media: -1 while the list is empty.
    qint64 mediaIndex() const { return m_mediaIndex; }
    const std::optional<KLMedia> &leMedia() const { return m_leMedia; }
    // "position/count", "0/0" for none.
    const QString &counterText() const { return m_counter; }
    bool lockMaj() const { return m_lockMaj; }
    // Set by the dialog's own changes (the note's privacy): the next reload
    // keeps the shown image.
    void setLockMaj(bool lock) { m_lockMaj = lock; }
    // The placeholder both views show ("NoMediaNoMan"), empty with a media.
    const QString &placeholderName() const { return m_placeholderName; }
    const QString &toolTip() const { return m_toolTip; }
    // How many times the views were given a new picture.
    int imageLoadCount() const { return m_imageLoads; }
    // The missing-file band under a layout's view (0 horizontal, 1 vertical).
    KLBandeletteMediaController *bandeletteController(int layoutIndex) const;
    // The single-media dialog while it is open.
    KLSaisieMediaWindow *mediaModalController() const { return m_mediaModal.get(); }

    // --- Reload and controls ---------------------------------------------------
    // Rebuilds the list from the family file, keeping the position (the last
    // media when the position is past the end, -1 for none).
    void loadMedias();
    void verifCountMedia();
    // The dialog selected a layout: that layout's view shows its image again.
    void layoutSelected(int layoutIndex);
    // Closing the dialog: the views lose the panel as delegate.
    void invalidate();

    // --- Commands --------------------------------------------------------------
    void nextMedia();
    void previousMedia();
    void mediaPrive(bool prive);
    void clickPrincipal(QObject *sender = nullptr);
    void newMedia();
    void editMedia();
    void didEditMediaWithChange(bool changed) override;
    void removeMedia();
    void reloadAfterDD(qint64 mediaID);
    void localisation();
    void openDicoMedias();
    void showPaletteMedias();

    // --- Zoom ----------------------------------------------------------------
    void changeZoom(QObject *slider);
    void centP100Zoom();
    // The modifiers or the pointer changed: the zoom cursor follows Alt or
    // Ctrl over a media view.
    void updateZoomCursor(Qt::KeyboardModifiers modifiers);
    bool zoomCursorShown() const { return m_zoomCursor.pushed(); }
    QCursor zoomCursor() const { return m_zoomCursor.cursor(); }

    // --- Preview ---------------------------------------------------------------
    void togglePreviewPanel();
    KLPreviewPanel *previewPanel() const { return m_previewPanel; }
    // The preview's item: the current media, titled by its package file's name.
    std::unique_ptr<KLImageObjectItem> previewItem(int index) const;

    // --- KLViewDelegate ------------------------------------------------------
    void viewDidZoom(KLView *view, float scale) override;
    QMenu *contextualMenuForEvent(QContextMenuEvent *event, KLView *view) override;

    // --- KLViewDragAndDrop ---------------------------------------------------
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;

    // --- KLPreviewPanelClient ------------------------------------------------
    int numberOfPreviewItems() const override;
    QString previewItemPath(int index) const override;
    void setPreviewPanel(KLPreviewPanel *panel) override;

    // --- KLMediaMenuTarget -----------------------------------------------------
    Kind mediaMenuKind() const override { return Kind::SourceEntryWindow; }
    bool respondsToMediaAction(const QString &action) const override;
    void performMediaAction(const QString &action, const QString &mediaPath) override;

signals:
    // The counter, the current media or the controls changed.
    void panelChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Widgets;
    void onDatabaseChanged(const QVariantMap &userInfo);
    void showCurrent();
    void showPlaceholder();
    // The missing-file band of a layout's view follows the current media.
    void activeBandelette(int layoutIndex);
    void slidersFollowViews();
    bool mouseInsideMediaView() const;
    // During a quick entry of the document: its alert, and true.
    bool quickEntryInProgress() const;

    QPointer<MyDocument> m_document;
    qint64 m_sourceID = kNewSource;
    std::unique_ptr<Widgets> m_w;
    QPointer<QWidget> m_window;
    std::function<QString()> m_sourceTitle;

    QList<KLLienMedia> m_liens;
    qint64 m_mediaIndex = 0;
    std::optional<KLMedia> m_leMedia;
    QString m_counter;
    bool m_lockMaj = false;
    QString m_placeholderName;
    QString m_toolTip;
    int m_imageLoads = 0;
    std::unique_ptr<KLSaisieMediaWindow> m_mediaModal;

    KLZoomCursor m_zoomCursor;
    KLPreviewPanel *m_previewPanel = nullptr;
};
