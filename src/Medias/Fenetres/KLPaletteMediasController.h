#pragma once

#include "Application/KLMediaMenuTarget.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLPreviewPanel.h"
#include "MainDocument/KLSaisieMediaWindowContract.h"
#include "Medias/Fenetres/KLImageBrowserView.h"
#include "Medias/KLPaletteMediasListe.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class KLGestionPalettes;
class KLImageBrowserModel;
struct KLNotification;
class KLPaletteMediasModel;
class KLTableView;
class MyDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QStackedWidget;
class QTimer;
class QToolButton;

// The media palette of a family file's main window: the file's media as
// thumbnails or as a list of names, under a search text, a criterion (all,
// the ten last used, unused, private, the centre person's, missing files)
// and a sort by name or date, with a count. It adds, edits, removes,
// replaces, locates and extracts media, opens the media dictionary, drags
// its media out, takes dropped files and previews the selected media. It
// reloads when the file's data change, when the centre person changes under
// the centre person's criterion, and 0.2 s after the last keystroke.
class KLPaletteMediasController : public KLExpandablePaletteController,
                                  public KLDocumentPalette,
                                  public KLSaisieMediaDelegate,
                                  public KLImageBrowserViewDelegate,
                                  public KLTableViewDelegate,
                                  public KLMediaMenuTarget,
                                  public KLPreviewPanelClient
{
    Q_OBJECT
public:
    static KLPaletteMediasController *make(KLGestionPalettes *manager);
    KLPaletteMediasController(MyDocument *document, KLGestionPalettes *manager);
    ~KLPaletteMediasController() override;

    // --- The palette framework and the document ---
    void loadContenu() override;
    void loadContenuKeepingCriteres() override;
    void invalidate() override;
    void activationPourFauxModal(bool active) override;
    void focusPalette() override;

    // --- The list ---
    // Runs the search and shows its result; a notification of another
    // document, a palette that cannot be seen or a document that locks its
    // updates loads nothing.
    void loadListe(const KLNotification *notification = nullptr);
    void resetCriteres();
    void effacerCriteres();
    // Shows the browser (0) or the list (1).
    void changeAffichage(int segment);
    bool searchBeginsWith() const { return m_searchBeginsWith; }
    void setSearchBeginsWith(bool beginsWith);

    // --- Commands on the selected media ---
    void newMedia();
    KLResult<std::optional<KLMedia>> createMedia(const QString &path);
    void editMedia();
    void didEditMediaWithChange(bool changed) override;
    void removeMedia();
    void replaceMedia();
    void localisation();
    void dicoMedias();
    void extract1media(const QString &mediaPath);
    void togglePreviewPanel();

    // The selected media, 0 without one; its index in the list, -1.
    qint64 selectedCodeID() const;
    int selectedRow() const;
    KLSaisieMediaWindow *modalWindowController() const { return m_edit.get(); }

    // The controls and what they show, for the tests and pictures.
    const QList<qint64> &arrayCodesMedias() const { return m_codes; }
    const QList<KLImageObjectItem> &mediaPaths() const;
    KLTableView *tableViewMedias() const { return m_table; }
    KLImageBrowserView *mediasBrowser() const { return m_browser; }
    QLineEdit *textFieldRecherche() const { return m_recherche; }
    QComboBox *popOptions() const { return m_options; }
    QComboBox *popTri() const { return m_tri; }
    QCheckBox *cbCommencePar() const { return m_commencePar; }
    QStackedWidget *tabMedias() const { return m_tab; }
    QSlider *sliderBrowser() const { return m_slider; }
    QToolButton *btnGrille() const { return m_btnGrille; }
    QToolButton *btnListe() const { return m_btnListe; }
    QLabel *textFieldNbMedias() const { return m_nombre; }
    QToolButton *btnAdd() const { return m_btnAdd; }
    QToolButton *btnEdit() const { return m_btnEdit; }
    QToolButton *btnDelete() const { return m_btnDelete; }
    QToolButton *btnDico() const { return m_btnDico; }
    QToolButton *btnEffacer() const { return m_btnEffacer; }
    QTimer *timerRecherche() const { return m_timer; }
    // The menu of the media at that index of the list (-1: the background's).
    QMenu *menuForIndex(int index);

    // KLImageBrowserViewDelegate
    bool takesRemoveMedia() const override { return true; }
    void removeMedia(KLImageBrowserView *view) override;
    bool takesTogglePreviewPanel() const override { return true; }
    void togglePreviewPanel(KLImageBrowserView *view) override;
    QMimeData *writeItems(KLImageBrowserView *view, const QList<int> &rows) override;
    Qt::DropAction validateBrowserDrop(KLImageBrowserView *view, const QDropEvent *event) override;
    void browserDragExited(KLImageBrowserView *view) override;
    void performBrowserDrop(KLImageBrowserView *view, const QDropEvent *event, int dropIndex) override;
    static QColor normalSelectionColor();
    static QColor hoverSelectionColor() { return Qt::white; }

    // KLTableViewDelegate
    bool tableViewKeyDown(KLTableView *table, QKeyEvent *event) override;
    std::optional<QMenu *> tableViewMenuForRow(KLTableView *table, int row) override;

    // KLMediaMenuTarget
    bool respondsToMediaAction(const QString &action) const override;
    void performMediaAction(const QString &action, const QString &mediaPath) override;

    // KLPreviewPanelClient: the selected media, one item each.
    int numberOfPreviewItems() const override;
    QString previewItemPath(int index) const override;
    void setPreviewPanel(KLPreviewPanel *panel) override { m_previewPanel = panel; }
    KLPreviewPanel *previewPanel() const { return m_previewPanel; }

private:
    QWidget *buildContent(); // the layout "PaletteMedias"
    void updateInterface();
    void controlTextDidChange();
    void tableViewSelectionDidChange();
    void imageBrowserSelectionDidChange();
    void applyStoredZoom();
    // The selected rows of the browser, in order.
    QList<int> selectedRows() const;
    void selectIndex(int index);
    // The first item showing that package file, -1 when none.
    int indexOfPath(const QString &path) const;
    void postChange();
    bool refusedDuringEntry() const;

    QPointer<MyDocument> m_document;
    QTimer *m_timer = nullptr;
    std::unique_ptr<KLSaisieMediaWindow> m_edit;
    QList<qint64> m_codes;
    KLPaletteMediasModel *m_model = nullptr;
    KLImageBrowserModel *m_browserModel = nullptr;
    KLTableView *m_table = nullptr;
    KLImageBrowserView *m_browser = nullptr;
    QLineEdit *m_recherche = nullptr;
    QComboBox *m_options = nullptr;
    QComboBox *m_tri = nullptr;
    QCheckBox *m_commencePar = nullptr;
    QStackedWidget *m_tab = nullptr;
    QSlider *m_slider = nullptr;
    QToolButton *m_btnGrille = nullptr;
    QToolButton *m_btnListe = nullptr;
    QLabel *m_nombre = nullptr;
    QToolButton *m_btnAdd = nullptr;
    QToolButton *m_btnEdit = nullptr;
    QToolButton *m_btnDelete = nullptr;
    QToolButton *m_btnDico = nullptr;
    QToolButton *m_btnEffacer = nullptr;
    QPointer<QMenu> m_menu;
    KLPreviewPanel *m_previewPanel = nullptr;
    bool m_searchBeginsWith = false;
    bool m_premierAffichage = true;
    // The last search failed; its alert has been shown.
    bool m_searchFailed = false;
    // Whether the selected media is used by a link, read at each selection.
    bool m_selectedUsed = false;
};
