#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLDicoWindowContract.h"
#include "MainDocument/KLPreviewPanel.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"
#include "MainDocument/KLSaisieLieuWindowContract.h"
#include "MainDocument/KLSaisieMediaWindowContract.h"
#include "MainDocument/KLSaisieSourceWindowContract.h"
#include "Medias/Fenetres/KLImageBrowserView.h"
#include "Medias/KLDicoMediasBrowser.h"
#include "Medias/KLInfoElementMedia.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class KLImageBrowserModel;
class KLImageObjectItem;
class KLMedia;
class KLMediaMenuTarget;
class KLProgressMonitor;
class KLTableView;
class KLTextField;
class MyDocument;
class QAbstractItemModel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QStackedWidget;
class QTableView;
class QTextEdit;
class QToolButton;
struct KLNotification;

namespace Ui
{
class DicoMedias;
}

// The media dictionary of a document (layout "DicoMedias"): every media of
// the file as a grid of thumbnails or as a list, narrowed by a search text,
// by the kind of record that uses a media and by the kind of file, sorted by
// name, date, note or privacy; the selected media's preview, file facts,
// date and comment (edited in place) and the records that use it. The grid
// and the list show the same media in the same order and keep their
// selections in step.
//
// The commands (add, folder import, extraction, removals, relinking, the
// options menu, the hand-back of the entry windows), the drags, the drop
// on the grid, the preview panel and the replacement live in
// KLDicoMediasWindowCommands.cpp.
class KLDicoMediasWindowController : public KLWindowController,
                                     public KLDicoMediasWindow,
                                     public KLImageBrowserViewDelegate,
                                     public KLTableViewDelegate,
                                     public KLPreviewPanelClient,
                                     public KLSaisieMediaDelegate,
                                     public KLSaisieLieuOwner,
                                     public KLSaisieNomOwner,
                                     public KLSaisiePrenomOwner,
                                     public KLSaisieSourceOwner,
                                     public KLSaisieProfessionOwner
{
    Q_OBJECT
public:
    // Columns of the list, in this order.
    enum Column { ColNote = 0, ColPrive, ColFileName, ColDate, ColumnCount };

    explicit KLDicoMediasWindowController(MyDocument *document);
    ~KLDicoMediasWindowController() override;

    // --- Widgets and state --------------------------------------------------------------
    Ui::DicoMedias &form() const { return *m_form; }
    MyDocument *mainDocument() const { return m_document; }
    KLImageBrowserView *mediasBrowser() const;
    KLImageBrowserModel *browserModel() const { return m_browserModel; }
    KLTableView *tableViewMedias() const;
    QAbstractItemModel *listModel() const { return m_listModel; }
    QStackedWidget *listeBrowserTabView() const;
    // The mode switch: button 0 the grid, 1 the list.
    QButtonGroup *ctrl() const { return m_ctrl; }
    QLineEdit *searchField() const;
    QComboBox *filtreType() const;
    QComboBox *filtreExtension() const;
    QComboBox *triByDateNamePopUp() const;
    KLTextField *textFieldDate() const;
    QTextEdit *textViewComment() const;
    QCheckBox *cbNotePrivee() const;
    QLabel *imageView() const;
    QTableView *tableViewListeUtilisations() const;
    QAbstractItemModel *usesModel() const { return m_usesModel; }
    QLabel *txtFieldNombreUtilisations() const;
    QToolButton *popUpOptions() const;
    // The options menu behind popUpOptions, rebuilt each time it opens.
    QMenu *optionsMenu() const { return m_optionsMenu; }
    // The search field's menu: "contains" and "begins with".
    QMenu *searchMenu() const { return m_searchMenu; }

    const QList<qint64> &arrayMedias() const { return m_arrayMedias; }
    const QList<KLImageObjectItem> &mediaPaths() const;
    // The selected media; null when no row is selected.
    KLMedia *leMedia() const { return m_leMedia.get(); }
    const QString &strXxxOnXxx() const { return m_strXxxOnXxx; }
    const QString &bFileType() const { return m_bFileType; }
    const QString &bFileSize() const { return m_bFileSize; }
    const QString &bImageSize() const { return m_bImageSize; }
    const QList<KLInfoElementMedia> &arrayUtilisations() const { return m_arrayUtilisations; }
    // The selected row of the list, -1 for none.
    int selectedRow() const;
    // Selects one row alone in the list (the grid follows); -1 clears.
    void selectRow(int row);
    // The open entry window opened from the uses list or the edit window,
    // null when none.
    KLSaisieMediaWindow *mediaModalController() const { return m_mediaModalController.get(); }
    KLSaisieLieuWindow *lieuController() const { return m_lieuController.get(); }
    KLSaisieNomWindow *nomController() const { return m_nomController.get(); }
    KLSaisiePrenomWindow *prenomController() const { return m_prenomController.get(); }
    KLSaisieSourceWindow *sourceController() const { return m_sourceController.get(); }
    KLSaisieProfessionWindow *professionController() const { return m_professionController.get(); }

    // --- KLDicoMediasWindow -------------------------------------------------------------
    void show() override;
    void close() override;
    bool cancelLeave() override;
    void selectMediaWithId(qint64 codeID) override;

    // --- The list, the grid and the search ----------------------------------------------
    // Runs the search and rebuilds list, grid and counts, keeping the
    // selected media selected when it stays listed.
    void recherche();
    // The sort pop-up: 0 by name, 1 by date; each choice reverses the order.
    void triByDateName(int item);
    // The list's sort: a click on a column header (the key of its column).
    void sortByColumn(int column, Qt::SortOrder order);
    // The mode switch: 0 grid, 1 list.
    void switchButtonGrille(int segment);
    // Refreshes the detail pane for the selected row.
    void majMedias();
    // The search mode: true "begins with", false "contains".
    void searchFieldMenu(bool beginsWith);
    // Lists only media whose file is missing.
    void filtreUnfinded();
    // Asks the document to locate the selected media's file.
    void localisation();
    // A press in the privacy box of a row: inverted and saved at once.
    bool togglePrive(int row);
    void didDoubleClickListeMedia(int row);
    void didDoubleClickBrowser(int index);
    void editMedia();
    // The date check: empty accepted, a future date warns, an invalid one
    // alerts and is refused.
    bool isSaisieValide(const QString &text);
    void changeFocus();

    // --- The uses of the selected media -------------------------------------------------
    void loadUtilisations();
    // A double click in the uses list (the selected row only).
    void doubleClicListeUtilisations(int row);

    // --- Commands (KLDicoMediasWindowCommands.cpp) -------------------------------------
    void newMedia();
    void newMediasFolder();
    // The progress window's cancel of a folder import under way.
    Q_INVOKABLE void cancelImport();
    // Adds, or refreshes, the media of one file; none for a folder, or for
    // a file the family file refused, whose path goes to `refused`.
    std::optional<KLMedia> createMedia(const QString &path, QStringList *refused = nullptr);
    // Tells the user of the files the family file refused, if any.
    void tellRefused(const QStringList &refused);
    // Selects and shows the listed media of that package path, and
    // announces the change; nothing when it is not listed.
    void showAddedMedia(const std::optional<KLMedia> &media);
    void extractMedias();
    void removeMedia();
    void removeUnused();
    void removeUnfinded();
    void localiserMedias();
    // Rebuilds the options menu (each time it is about to open).
    void popUpNotification();
    void textViewDidChangeSelection();
    void didDoubleClick();
    void didEditMediaWithChange(bool changed) override;
    void retourSaisieLieu(qint64 codeID) override;
    void retourSaisieNom(qint64 codeID) override;
    void retourSaisiePrenom(qint64 codeID) override;
    void retourSaisieSource(const std::optional<QVariantMap> &retour) override;
    void retourSaisieProfession(qint64 codeID, bool changed) override;

    // --- Drag and drop, preview, replacement (KLDicoMediasWindowCommands.cpp) ----------
    // The drag of rows of the list or items of the grid (same indexes).
    QMimeData *writeRowsWithIndexes(const QList<int> &rows) const;
    QMenu *menuForSelectedMedia();
    QMenu *menuForBackground();
    void extract1media(const QString &path);
    void togglePreviewPanel();
    void replaceMedia();
    void showSheetPickReplace();
    void rechercheReplace();
    void loadVignetteReplace();
    void endSheetPickReplace();
    void doubleClicListeReplace(int row);
    void cancelSheetPickReplace();
    void sheetDidEndReplace(int returnCode);

    // --- KLImageBrowserViewDelegate ----------------------------------------------------
    bool takesRemoveMedia() const override { return true; }
    void removeMedia(KLImageBrowserView *view) override;
    bool takesTogglePreviewPanel() const override { return true; }
    void togglePreviewPanel(KLImageBrowserView *view) override;
    QMimeData *writeItems(KLImageBrowserView *view, const QList<int> &rows) override;
    Qt::DropAction validateBrowserDrop(KLImageBrowserView *view, const QDropEvent *event) override;
    void browserDragExited(KLImageBrowserView *view) override;
    void performBrowserDrop(KLImageBrowserView *view, const QDropEvent *event, int dropIndex) override;

    // --- KLTableViewDelegate -----------------------------------------------------------
    bool tableViewKeyDown(KLTableView *table, QKeyEvent *event) override;
    std::optional<QMenu *> tableViewMenuForRow(KLTableView *table, int row) override;

    // --- KLPreviewPanelClient ----------------------------------------------------------
    int numberOfPreviewItems() const override;
    QString previewItemPath(int index) const override;
    int currentPreviewItemIndex() const override;
    void setPreviewPanel(KLPreviewPanel *panel) override;

    class Maker : public KLDicoMediasWindowMaker
    {
    public:
        std::unique_ptr<KLDicoMediasWindow> make(MyDocument &document) override;
    };

protected:
    void invalidate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wire();
    void fillPopUps();
    void reset();
    void databaseChanged(const KLNotification &notification);
    void listSelectionChanged();
    void browserSelectionChanged();
    void updateBinding();
    // Shows the selected media's stored comment and its privacy box.
    void showComment();
    void setCountText(const QString &text);
    void dateEditingFinished();
    void commentEditingFinished();
    void notePriveeToggled(bool on);
    KLDicoMediasBrowser::Criteria criteria() const;
    // The list's sort key and direction (FileName ascending by default).
    QString m_sortKey = QStringLiteral("FileName");
    bool m_sortAscending = true;

    MyDocument *m_document = nullptr;
    std::unique_ptr<Ui::DicoMedias> m_form;
    QButtonGroup *m_ctrl = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_searchMenu = nullptr;
    KLImageBrowserModel *m_browserModel = nullptr;
    QAbstractItemModel *m_listModel = nullptr;
    QAbstractItemModel *m_usesModel = nullptr;
    QList<qint64> m_arrayMedias;
    std::unique_ptr<KLMedia> m_leMedia;
    QString m_strXxxOnXxx;
    QString m_bFileType;
    QString m_bFileSize;
    QString m_bImageSize;
    QList<KLInfoElementMedia> m_arrayUtilisations;
    QStringList m_mediaArrayHUD;
    // The folder import under way, for its cancel.
    KLProgressMonitor *m_import = nullptr;
    KLPreviewPanel *m_previewPanel = nullptr;
    std::unique_ptr<KLSaisieMediaWindow> m_mediaModalController;
    std::unique_ptr<KLSaisieLieuWindow> m_lieuController;
    std::unique_ptr<KLSaisieNomWindow> m_nomController;
    std::unique_ptr<KLSaisiePrenomWindow> m_prenomController;
    std::unique_ptr<KLSaisieSourceWindow> m_sourceController;
    std::unique_ptr<KLSaisieProfessionWindow> m_professionController;
    QList<KLMedia> m_arrayPickReplace;
    QString m_strModifierMediaEnXxx;
    QPointer<QWidget> m_sheetPickReplace;
    bool m_updating = false;
    bool m_refusing = false;
    // The last search failed; its alert has been shown.
    bool m_searchFailed = false;
    bool m_closingSelf = false;

    // --- The commands' own state (KLDicoMediasWindowCommands.cpp) -----------------------
    // Posts "KLDatabaseHasChanged" with the document's URL.
    void postChange(const void *sender);
    // Selects the listed media alone in the grid (the list follows).
    void selectInGrid(int index);
    // Tells there is none, or asks before removing the media (unused ones,
    // or those whose copy is missing), then removes them as one undo step.
    void askRemoval(const QList<qint64> &medias, bool onlyMissing);
    void confirmRemoval(
        const QString &title, const QString &text, const QList<qint64> &medias, bool onlyMissing);
    // Closes and drops an entry window opened from the uses, then refreshes.
    template <typename Window> void handBack(std::unique_ptr<Window> &window);
    QMenu *contextMenu(const QString &path, const QString &name, const QString &originalPath);
    // The selected rows of the shown view, in list order.
    QList<int> previewRows() const;
    std::shared_ptr<KLMediaMenuTarget> m_menuTarget;
    QPointer<QMenu> m_contextMenu;
};
