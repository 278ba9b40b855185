#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLMediaMenuTarget.h"
#include "MainDocument/KLSaisieMediaWindowContract.h"
#include "MainDocument/KLSaisieMediasWindowContract.h"
#include "Medias/Fenetres/KLSaisieMediaLayout.h"
#include "Medias/KLSaisieMediasModel.h"

#include <QMenu>
#include <QPointer>

#include <memory>

class KLImageBrowserModel;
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
class KLSaisieMediasWinController : public KLWindowController,
                                    public KLMediaMenuTarget,
                                    public KLSaisieMediaDelegate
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
    // A thumbnail's double click: the media becomes current and its edit
    // window opens fake-modal over this one (one at a time).
    void imageBrowserCellWasDoubleClickedAtIndex(qint64 index);
    // The end of the edit window: it closes, and the list reloads when the
    // media was changed.
    void didEditMediaWithChange(bool changed) override;
    // The edit window while it is open.
    KLSaisieMediaWindow *editMediaWindow() const { return m_editMedia.get(); }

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
    // Gives the browser the model's items, the current one selected.
    void reloadBrowser();
    void browserSelectionDidChange();
    QMenu *popMenu(const QString &path, const QString &originalPath);
    void saveDate();
    void savePrive(bool prive);
    void saveComment();

    QPointer<MyDocument> m_document;
    QPointer<QObject> m_aDelegate;
    std::unique_ptr<KLSaisieMediasModel> m_model;
    KLSaisieMediaUi m_ui;
    KLImageBrowserModel *m_browserModel = nullptr;
    QPointer<QMenu> m_menu;
    std::unique_ptr<KLSaisieMediaWindow> m_editMedia;
    QImage m_largeImage;
    bool m_showing = false;
    bool m_commentEdited = false;
    // A change of the family file came while the window was hidden.
    bool m_reloadWhenShown = false;
};
