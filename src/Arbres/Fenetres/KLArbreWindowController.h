#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppControllerServices.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Fenetres/KLArbrePalettesOwner.h"
#include "Arbres/Fenetres/KLArbreSidePanelsController.h"
#include "Arbres/Fenetres/KLGestionPalArbres.h"
#include "Arbres/KLArbreCasesRequete.h"
#include "Arbres/KLArbreFeuillesRules.h"
#include "Arbres/KLArbreReglagesRequete.h"
#include "Arbres/KLArbreWindowRules.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

class KLArbre;
class KLArbreFeuilleFormats;
class KLArbreFeuilleModele;
class KLArbreFeuilleThemes;
class KLArbreScrollView;
class KLArbreWindowMenus;
class KLExpandablePaletteController;
class KLHudAttenteWinController;
class KLSplitView;
class KLUndoManager;
class MyDocument;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

// The tree window: one tree chart in a scrolling canvas between two palette
// columns, under a toolbar with the output-mode pop-up and the zoom
// controls. It is opened for an open family file (the tree is built from it
// behind the waiting overlay) or for a tree file (the tree works without any
// family file), owns the tree and its options, and is the tree's controller.
// It saves the tree to tree files and asks before its unsaved changes are
// lost.
//
// The window closes itself when it is done; its controller is then deleted
// once the event loop turns again.
class KLArbreWindowController : public KLWindowController,
                                public KLArbreProtocol,
                                public KLTreeWindowHandle,
                                public KLArbrePalettesOwner,
                                public KLSplitViewDelegate
{
    Q_OBJECT
public:
    // The delayed steps of the opening, in milliseconds: the build of a
    // small tree, the focus on the canvas, the window made key.
    struct Timings {
        int buildDelayMs = 250;
        int firstResponderDelayMs = 200;
        int makeKeyDelayMs = 1500;
        // How long the side panes move when a palette column is hidden or shown.
        int panelsAnimationMs = 250;
        // How long the waiting overlay fades in before the build and out after it.
        int hudFadeInMs = 300;
        int hudFadeOutMs = 500;
    };
    static Timings defaultTimings();
    // The timings of the windows opened from now on.
    static void setDefaultTimings(const Timings &timings);

    // The window of a new tree of the family file with its options, shown
    // and brought to the front; the tree is built once the window is up.
    static KLArbreWindowController *openForDocument(MyDocument &document, const KLArbreInfo &infos);
    // The same as the new-tree chooser calls it once the user has chosen.
    using DocumentOpener = std::function<void(MyDocument &, const KLArbreInfo &)>;
    static DocumentOpener documentOpener();
    // The window of the tree held by a tree file's bytes, read from the path,
    // shown in front; nothing (after an alert) when the bytes hold no tree.
    static KLArbreWindowController *openWithData(const QByteArray &data, const QString &path);
    // The open tree windows, front to back.
    static QList<KLArbreWindowController *> openTreeWindows();

    ~KLArbreWindowController() override;

    // --- What it shows ----------------------------------------------------------
    KLArbre *arbre() const override { return m_arbre.get(); }
    // The tree's options (those given until the tree exists).
    const KLArbreInfo &infosArbre() const;
    // The options the window builds its tree with (the tree keeps its own).
    const KLArbreInfo &infosConstruction() const { return m_infosArbre; }
    bool isArchivedFile() const { return m_isArchivedFile; }
    QString archiveName() const { return m_archiveName; }
    bool premierEnregistrementEnCours() const { return m_premierEnregistrementEnCours; }
    // The window's title without the edited mark.
    QString titre() const { return m_titre; }
    bool hasNombreAscendance() const { return m_hasNombreAscendance; }
    bool hasNombreDescendance() const { return m_hasNombreDescendance; }
    double currentZoom() const { return m_currentZoom; }
    // The waiting overlay while the tree is built from the family file.
    KLHudAttenteWinController *waitingOverlay() const;
    // True from the start of the build to its end.
    bool isBuilding() const { return m_building; }

    // --- Layout ----------------------------------------------------------------
    KLSplitView *mainSplitView() const { return m_mainSplitView; }
    // The left and right palette columns, empty until the palette set is put
    // into them.
    QWidget *vueListes() const { return m_vueListes; }
    QWidget *vuePalettes() const { return m_vuePalettes; }
    KLArbreScrollView *scrollArbre() const { return m_scrollArbre; }
    QComboBox *popModeSortie() const { return m_popModeSortie; }
    QComboBox *popZoom() const { return m_popZoom; }
    QSlider *sliderZoom() const { return m_sliderZoom; }
    QToolButton *btnZoomPlus() const { return m_btnZoomPlus; }
    QToolButton *btnZoomMoins() const { return m_btnZoomMoins; }
    QLabel *labelZoom() const { return m_labelZoom; }
    QToolButton *btnLeftCollapse() const { return m_btnLeftCollapse; }
    QToolButton *btnRightCollapse() const { return m_btnRightCollapse; }
    // The window's own menus and the target of the shared ones.
    KLArbreWindowMenus *menus() const { return m_menus; }

    // --- Palettes ------------------------------------------------------------------
    // The palette set in the two side panes, and the side panels that hide
    // and show them; null once the window has ended.
    KLGestionPalArbres *gestionPalettes() const { return m_gestionPalettes; }
    KLArbreSidePanelsController *sidePanels() const { return m_sidePanels; }
    KLExpandablePaletteController *paletteIndividus() const { return m_paletteIndividus; }
    KLExpandablePaletteController *paletteResume() const { return m_paletteResume; }
    KLExpandablePaletteController *paletteArbre() const { return m_paletteArbre; }
    KLExpandablePaletteController *paletteCases() const { return m_paletteCases; }
    KLExpandablePaletteController *paletteImpression() const { return m_paletteImpression; }
    KLExpandablePaletteController *paletteVignette() const { return m_paletteVignette; }

    // What the palette set asks of its window.
    MyDocument *mainDocument() const override;
    int typeArbre() const override;
    void setPaletteIndividus(KLExpandablePaletteController *palette) override;
    void setPaletteResume(KLExpandablePaletteController *palette) override;
    void setPaletteArbre(KLExpandablePaletteController *palette) override;
    void setPaletteCases(KLExpandablePaletteController *palette) override;
    void setPaletteImpression(KLExpandablePaletteController *palette) override;
    void setPaletteVignette(KLExpandablePaletteController *palette) override;

    // The split view's questions go to the side panels.
    bool splitViewResizeSubviewsWithOldSize(KLSplitView *splitView, const QSize &oldSize) override;
    QRect splitViewEffectiveRect(KLSplitView *splitView, const QRect &proposedEffectiveRect,
        const QRect &drawnRect, int dividerIndex) override;

    // --- Model pickers ------------------------------------------------------------
    const KLArbreModelList &arrayContenusDisponibles() const { return m_contenus; }
    const KLArbreModelList &arrayImagesCasesDisponibles() const { return m_imagesCases; }
    const KLArbreModelList &arrayCadreCasesDisponibles() const { return m_cadreCases; }
    const KLArbreModelList &arrayCadrePhotoDisponibles() const { return m_cadrePhoto; }
    const KLArbreModelList &arrayTraitsDisponibles() const { return m_traits; }
    const QStringList &themesDisponibles() const { return m_themes; }

    // --- Zoom ----------------------------------------------------------------------
    // The zoom the pop-up or the slider chose (1.0 is 100 %), applied to the tree.
    void changeZoomValue(double zoom);
    // The label, slider and buttons follow the zoom shown.
    void updateZoomControls();

    // --- Generation counts -----------------------------------------------------------
    void setAscendance(qint64 generations);
    void setDescendance(qint64 generations);

    // --- Tree-wide settings (KLArbreWindowControllerReglages.cpp) ------------------
    // Each command hands one change request to the tree, which keeps the
    // value, lays the chart out again as far as the setting needs, redraws
    // it and registers the undo; a value equal to the current one changes
    // nothing. The window keeps no copy of the settings and does not bound
    // the values: the tree settings palette's controls do. Nothing happens
    // while there is no tree.
    void changeEspaceCases(double espace);
    void changeEspaceGenerations(double espace);
    void changeImprimerLignesVides(bool imprimer);
    void changeHasCasesLargeurFixe(bool fixe);
    void changeLargeurFixe(double largeur);
    void changeArbreHasCadre(bool cadre);
    void changeArbreHasFond(bool fond);
    void changeLargeurCadreArbre(double largeur);
    void changeHasShadow(bool ombre);
    void changeShadowAngle(double angle);
    void changeShadowAspect(double largeur);
    // A fraction from 0 to 1.
    void changeShadowOpacity(double opacite);
    void changeHasSilhouette(bool silhouette);
    // Centres the boxes of the chart at once, whatever the argument; no undo.
    void centrerArbre(bool centrer);

    // --- Page settings (KLArbreWindowControllerReglages.cpp) -----------------------
    // Sent as the tree-wide settings are. Showing the page grid and the
    // overlap of the pages leave no undo; a page count sets the print
    // factor that spans that many pages, and its undo restores the factor
    // before it. The printing palette bounds the values.
    void afficherPages(bool afficher);
    // From a control with a check state: the pages are shown when the state
    // is off (0), hidden otherwise.
    void changeAfficherPages(int etat);
    void changeImpressionAvecRecouvrement(bool recouvrement);
    void changeNombrePagesLargeur(int pages);
    void changeNombrePagesHauteur(int pages);
    // 1 is full size.
    void changeFacteurImpression(double facteur);

    // --- Tree files ------------------------------------------------------------------
    // Save: true when the tree is in its file (written now, or unchanged
    // since), false when the panel was cancelled, the path refused or the
    // write failed (alerted; the edited mark stays).
    bool enregistrer();
    // Save As: always writes to the chosen file.
    bool enregistrerSous();
    // Open: a tree file chosen in the open panel opens in its window.
    void ouvrir();
    // The family file the tree was built from is still open.
    bool hasOpenDocument() const;
    // New tree: the new-tree chooser of the family file, while it is open.
    void nouveau();

    // A changed window asks first (Save / Don't save / Cancel) and closes on
    // a save or a discard.
    bool windowShouldClose() const override;
    KLUndoManager *undoManager() const override;

    // --- As the application sees it ---------------------------------------------
    QString filePath() const override;
    // At a quit: false when the window may close now; a changed window
    // answers true, asks, and on a save or a discard closes and asks the
    // application to quit again.
    bool cancelLeave() override;
    // The same question at a quit that waits for the answer: the window
    // stays open until the application closes it.
    void askToLeave(std::function<void(bool)> done) override;
    void close() override { KLWindowController::close(); }
    void orderFront() override;
    void setQuitAgain(std::function<void()> quitAgain) { m_quitAgain = std::move(quitAgain); }

    // --- The tree's reports --------------------------------------------------------
    void didCreateCases(qint64 nombreCases, qint64 nombreIndis) override;
    void zoomChanged(float zoom) override;
    void nombrePagesChanged() override;
    void undoerArbreDidUndoOrRedo() override;
    void selectionInArbreChangedWithLastSelectedCase(KLArbreCaseView *caseView) override;
    // From the persons palette: the summary shows that person in that box.
    void afficheResumeForIndi(qint64 codeID, KLArbreCaseView *caseView);
    // Told each person the persons palette has the summary show (tests and
    // measures); none by default.
    using ResumeRecorder = std::function<void(qint64 codeID, KLArbreCaseView *caseView)>;
    void setResumeRecorder(ResumeRecorder recorder) { m_resumeRecorder = std::move(recorder); }
    // From the persons palette: the chart selects exactly those boxes, and
    // (except for fans) the box preview shows the first of them.
    void selectCases(const QList<KLArbreCaseView *> &cases);
    // The select-all command after the chart has selected every box: the
    // persons palette selects all its rows.
    void selectAllCasesInPalettes();
    // After the page layout panel: the printing palette shows the new pages.
    void pageLayoutDidChange();
    // The edited mark follows the tree's unsaved changes.
    void undoerDidChange();
    // After a fan branch was offset (or its undo or redo).
    void didDecaleBranche() override;

    // --- Refreshing the palettes and sheets ------------------------------------------
    // Every palette and sheet reads the tree again, in this order: the
    // values the selected boxes share, the box palette, the tree settings
    // palette, the printing palette, the window's own sheets, the box
    // preview.
    void updateInterface();
    // The steps of a refresh, as a recorder sees them.
    enum class InterfaceStep {
        ValeursCommunes,
        PaletteCases,
        PaletteArbre,
        PaletteImpression,
        FeuillesFenetre,
        Vignette,
    };
    // Told each step as it runs (tests and measures); none by default.
    using InterfaceRecorder = std::function<void(InterfaceStep)>;
    void setInterfaceRecorder(InterfaceRecorder recorder) { m_interfaceRecorder = std::move(recorder); }

    // --- Box parameter commands ------------------------------------------------------
    // Each applies one value to every selected box as one undo step, then
    // the box preview redraws; the model changes and the photo frame kind 2
    // refresh every palette and sheet as well. With no box selected nothing
    // changes, but the preview still redraws.
    void changeTailleRelativeCase(double taille);
    void changeTypeFond(int type);
    void changeColorCaseUnie(const QColor &couleur);
    void changeColorGradientUn(const QColor &couleur);
    void changeColorGradientDeux(const QColor &couleur);
    void changeAngleGradient(double angle);
    void swapGradientColors();
    void changeImageCaseWithName(const QString &nom);
    void changeTypeBordure(int type);
    void changeTypeLigneBordure(int type);
    void changeLargeurBordure(double largeur);
    void changeCouleurBordure(const QColor &couleur);
    void changeCadreCaseWithName(const QString &nom);
    void changeLargeurCadreCase(double largeur);
    void changeRotationAngle(double angle);
    // The format commands read their value from the format sheet's
    // controls, whoever calls them; without a sheet they do nothing.
    void changeOrdreNomPrenoms();
    void changeFormatNoms();
    void changeShowPrefixe();
    void changeShowSuffixe();
    void changeFormatPrenoms();
    void changeShowSurnom();
    void changeShowNumero();
    void changeFormatIntitules();
    void changeFormatLieux();
    void changeShowSubdivision();
    void changeFormatDates();
    void changeDatesGregorien();
    void changeContenuWithName(const QString &nom);
    void changeTaillePolice(double taille);
    void changeCouleurPolice(const QColor &couleur);
    void changePolice(const QString &nomPolice);
    void changeAlignement(uint alignement);
    void changeHasPhoto(bool hasPhoto);
    void changePositionPhoto(int position);
    void changeTypeBordurePhoto(int type);
    void changeTaillePhoto(double taille);
    void changeCouleurBordurePhoto(const QColor &couleur);
    void changeLargeurBordurePhoto(double largeur);
    void changeCadrePhotoWithName(const QString &nom);
    void changeTypeTrait(int type);
    void changeStyleTrait(int style);
    void changeLargeurTrait(double largeur);
    void changeCouleurTrait(const QColor &couleur);
    // A fan chart switches the offset of the branch of its one selected box.
    void decaleBranche();

    // Where the format commands read the format sheet's controls; the
    // format sheet sets it while it is up.
    using FormatSheetReader = std::function<KLArbreCasesRequete::FeuilleFormat()>;
    void setFormatSheetReader(FormatSheetReader reader) { m_formatSheetReader = std::move(reader); }

    // --- Picker and format sheets ----------------------------------------------------
    // Window-modal sheets on the tree window. A box sheet lists the models
    // of one box parameter beside a large preview of the chosen row; its
    // choice reaches the selected boxes only when it is validated, and every
    // palette and sheet reads the tree again whichever way it ends. None
    // opens while no box is selected; the format sheet opens whatever the
    // selection holds.
    using Feuille = KLArbreFeuillesRules::Feuille;
    void showSheetImageCase();
    void showSheetCadreCase();
    void showSheetContenu();
    void showSheetCadrePhoto();
    // The theme sheet; without the construction parameters (as the tree
    // settings palette opens it) their area is hidden for good and the
    // sheet shortened.
    void showSheetThemesWithParams(bool avecParametresConstruction);
    void showSheetFormats();
    // Validating ends a sheet with 0, cancelling with -1.
    void validateSheetImageCase();
    void cancelSheetImageCase();
    void validateSheetCadreCase();
    void cancelSheetCadreCase();
    void validateSheetContenu();
    void cancelSheetContenu();
    void validateSheetCadrePhoto();
    void cancelSheetCadrePhoto();
    void validateSheetThemes();
    void cancelSheetThemes();
    // The theme pop-up's action: the chosen theme (a new one when the
    // pop-up is empty) loaded into the options the tree is built with.
    void changeThemeInitial();
    void validateSheetFormats();
    void cancelSheetFormats();
    // The chosen row's model to the selected boxes; nothing without a row
    // (or on the separator).
    void changeImageCase();
    void changeCadreCase();
    void changeContenu();
    void changeCadrePhoto();
    // The chosen row of a list (none: no row), as the table selects it; a
    // row chosen here runs the list's preview as a click does.
    std::optional<qsizetype> ligneChoisie(Feuille feuille) const;
    void choisirLigne(Feuille feuille, qsizetype ligne);
    // The sheets, null until they first open.
    KLArbreFeuilleModele *sheetModele(Feuille feuille) const;
    KLArbreFeuilleThemes *sheetThemes() const;
    KLArbreFeuilleFormats *sheetFormats() const;
    // The format sheet's controls now, and as they were when it opened.
    KLArbreCasesRequete::FeuilleFormat sheetFormatsState() const;
    const KLArbreCasesRequete::FeuilleFormat &dicFormatsOuvertureSheet() const { return m_formatsOuverture; }

signals:
    // The tree is built and laid out (or read), selected and zoomed.
    void arbreLoaded();

protected:
    void invalidate() override;

private:
    KLArbreWindowController(MyDocument *document, const KLArbreInfo &infos);
    KLArbreWindowController(std::unique_ptr<KLArbre> arbre, const QString &path);

    // The layout of the window.
    void constructionArbre();
    void windowDidLoad();
    void showAndMakeKey();
    void setTitre(const QString &titre);
    void watchUndoer();
    void watchDocument();

    // Building from the family file and the steps after any loading.
    void initialLoadingFromMainDocument();
    void miscellaneousAfterInitialLoading();
    void hudAnimationDidStop(const QString &name);
    void closeWaitingOverlay();
    // A building that cannot go on: the overlay goes, the alert shows and
    // the window closes.
    void abandonBuilding(const KLAlertRequest &alert);
    void loadModelLists();

    // Where the palette set and its palettes plug in: made with the window,
    // loaded after the tree, fed on selection changes and refreshed after
    // each change (the palettes' contents come later).
    void createPaletteSet();
    void palettesDidLoadArbre(KLArbreCaseView *premiereCase);
    void palettesSelectionDidChange(KLArbreCaseView *caseView);
    void recordInterfaceStep(InterfaceStep step) const;
    // The steps of a refresh that reach palettes made elsewhere.
    void paletteCasesUpdateControls(const QHash<int, QVariant> &valeursCommunes);
    void paletteArbreUpdateControls();
    void paletteImpressionUpdateControls();
    void paletteVignetteRefresh();
    // The other palettes' seams, one per request of the window.
    void paletteIndividusSetArbre();
    void paletteIndividusLoadSelection(KLArbreCaseView *caseView);
    void paletteIndividusSelectAll();
    void paletteImpressionSetArbre();
    void paletteResumeLoad(qint64 codeID, KLArbreCaseView *caseView);
    void paletteVignetteChangePreview(KLArbreCaseView *caseView);

    // Box parameters: one change sent to the tree, then the refreshes it asks.
    void envoyerParametreCase(const KLArbreCasesRequete::Requete &requete);
    void envoyerFormat(int code);
    void casesParamsDidChange();
    // The window's own sheets (the picker and format sheets) show the
    // values the selected boxes share.
    void updateControlsWithSelectionParams(const QHash<int, QVariant> &valeursCommunes);

    // The sheets' ends and previews.
    KLArbreFeuilleModele *feuilleModele(Feuille feuille);
    KLArbreModelList &listeDe(Feuille feuille);
    void showSheetModele(Feuille feuille);
    void endSheetModele(Feuille feuille, int returnCode);
    void sheetModeleDidEnd(Feuille feuille, int returnCode);
    void affiche1(Feuille feuille);
    void changeModele(Feuille feuille);
    void sheetThemesDidEnd(int returnCode);
    void loadOneTheme();
    KLArbreFeuilleFormats *feuilleFormats();
    void sheetFormatsDidEnd(int returnCode);
    void installFormatSheetReader();
    void focusOn(QWidget *widget);

    // Toolbar.
    void sliderZoomChanged(int value);
    void popZoomChosen(int index);

    // Tree files.
    bool writeFile();
    bool isPathShown(const QString &path) const;
    // Asks the save question; done gets true once the window may close.
    void askToSave(std::function<void(bool)> done);
    bool shouldClose();

    // Tree-wide and page settings: the request sent to the tree, then the box
    // preview drawn again when the setting shows in it.
    void envoieReglage(KLArbreReglagesRequete::Reglage reglage, double valeur);
    void envoieReglage(KLArbreReglagesRequete::Reglage reglage, bool valeur);
    void envoieReglage(KLArbreReglagesRequete::Reglage reglage, int valeur);
    void apresReglage(KLArbreReglagesRequete::Reglage reglage);

    QPointer<MyDocument> m_mainDocument;
    KLArbreInfo m_infosArbre;
    std::unique_ptr<KLArbre> m_arbre;
    bool m_isArchivedFile = false;
    QString m_archiveName;
    bool m_premierEnregistrementEnCours = false;
    QPointer<KLHudAttenteWinController> m_panelSpinningHUD;
    double m_currentZoom = 1;
    bool m_hasNombreAscendance = false;
    bool m_hasNombreDescendance = false;
    QString m_titre;
    Timings m_timings;
    bool m_building = false;
    bool m_invalidated = false;
    bool m_closeAgreed = false;
    bool m_questionUp = false;
    std::function<void()> m_quitAgain;
    InterfaceRecorder m_interfaceRecorder;
    ResumeRecorder m_resumeRecorder;
    FormatSheetReader m_formatSheetReader;

    KLArbreModelList m_contenus;
    KLArbreModelList m_imagesCases;
    KLArbreModelList m_cadreCases;
    KLArbreModelList m_cadrePhoto;
    KLArbreModelList m_traits;
    QStringList m_themes;
    // The chosen row of each model list, kept between the sheets' openings.
    std::array<std::optional<qsizetype>, 5> m_lignes;
    std::array<QPointer<KLArbreFeuilleModele>, 5> m_sheetsModele;
    QPointer<KLArbreFeuilleThemes> m_sheetThemes;
    QPointer<KLArbreFeuilleFormats> m_sheetFormats;
    KLArbreCasesRequete::FeuilleFormat m_formatsOuverture;

    KLSplitView *m_mainSplitView = nullptr;
    QWidget *m_vueListes = nullptr;
    QWidget *m_vuePalettes = nullptr;
    KLArbreScrollView *m_scrollArbre = nullptr;
    QComboBox *m_popModeSortie = nullptr;
    QComboBox *m_popZoom = nullptr;
    QSlider *m_sliderZoom = nullptr;
    QToolButton *m_btnZoomPlus = nullptr;
    QToolButton *m_btnZoomMoins = nullptr;
    QLabel *m_labelZoom = nullptr;
    KLArbreWindowMenus *m_menus = nullptr;
    QToolButton *m_btnLeftCollapse = nullptr;
    QToolButton *m_btnRightCollapse = nullptr;

    // The palettes belong to the palette set; the window drops them when it ends.
    QPointer<KLGestionPalArbres> m_gestionPalettes;
    QPointer<KLArbreSidePanelsController> m_sidePanels;
    KLExpandablePaletteController *m_paletteIndividus = nullptr;
    KLExpandablePaletteController *m_paletteResume = nullptr;
    KLExpandablePaletteController *m_paletteArbre = nullptr;
    KLExpandablePaletteController *m_paletteCases = nullptr;
    KLExpandablePaletteController *m_paletteImpression = nullptr;
    KLExpandablePaletteController *m_paletteVignette = nullptr;
};
