#pragma once

#include "Application/KLDocumentRegistry.h"
#include "Application/KLListCommands.h"
#include "Application/KLPaletteLayout.h"
#include "Outils/Controls/KLDisabledLook.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLResult.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class KLAppControllerServices;
class KLMediaMenuTarget;
class KLArbreInfo;
class KLIndividu;
class KLLieu;
class KLProgressBarWindowHandle;
class KLSynchronisationService;
class KLVolumeMountWatcher;
struct KLNotification;
class KLTreeWindowHandle;
class KLAppSupport;
class QFileInfo;
class KLUserDefaults;
class MyDocument;
class QColorSpace;
class QThread;

// The application controller: start-up and quit, the shared interface state
// (colours, interface font sizes, the designer gate), the routing of every
// request to open a file and the making of new family files.
//
// It decides and shows no window itself: windows, and the subsystems not
// built yet, are reached through KLAppControllerServices. One instance lives
// for the run of the program; the class operations below are shared with
// long passes and engines that need no instance.
class KLAppController : public QObject
{
    Q_OBJECT
public:
    // The services and the settings store are kept for the controller's life.
    KLAppController(KLAppControllerServices &services, KLUserDefaults &defaults, QObject *parent = nullptr);
    ~KLAppController() override;

    // The controller of the run; null when none exists.
    static KLAppController *shared();

    // --- Class operations ---------------------------------------------------------------
    // Lets events, timers, redraws and deliveries from worker threads through
    // during a long pass: handles what is pending for at most 50 ms and returns
    // as soon as nothing is left, so a pass may call it after every item.
    static void processMessage();

    // The owner of the application database, made once at start-up (null
    // until then, and in tests that do not make one).
    static KLAppSupport *appSupport();
    static void setAppSupport(KLAppSupport *appSupport);

    // The debugging option that shows record identifiers in front of person
    // names; off at every start.
    static bool showIndiIdInNoyau();
    static void setShowIndiIdInNoyau(bool show);

    // Shows a transient notification with the title and the message and
    // returns at once; a click on it hides it and runs the click context
    // (when there is one) on the GUI thread. It goes through the warning
    // presenter of the process: the notification windows in the program, a
    // recording one in tests.
    static void klGrowlAlertWithMessage(
        const QString &message, const QString &title, std::function<void()> clickContext = {});

    // The running program's version text.
    static QString currentVersionApplication();

    // The font families of the system, sorted as the font pop-ups list them
    // (the windows fill theirs with KLAppWindows::loadAvalaibleFontsInPopUpButton).
    static QStringList avalaibleFontFamilies();

    // True while a fake-modal entry dialog is up (see KLFauxModal); commands
    // that must not run then call saisieEnCours() instead, which shows the
    // entry-in-progress alert.
    static bool fauxModalEnCours();
    static void saisieEnCours();

    // --- Start-up and quit (KLAppControllerLaunch.cpp) -------------------------------------
    // What start-up reads of the keys held down; the keyboard by default.
    void setModifierSource(std::function<Qt::KeyboardModifiers()> source) { m_modifiers = std::move(source); }
    // Asked on the command line: the preferences and the application database
    // are reset at start, after the user agrees, as with Alt held alone.
    void setResetPreferencesRequested(bool requested) { m_resetPreferencesRequested = requested; }

    // Before the first event: settings, keys held down, the application
    // database and what depends on it. Requests to open files are kept.
    void applicationWillFinishLaunching();
    // Once launching has finished: the last request kept while launching is
    // opened, the home page is shown when no document is open.
    void applicationDidFinishLaunching();
    // The quit decision: false while an entry window is fake-modal, or when a
    // tree window or a document refuses to be left; otherwise the running
    // version is recorded and the answer is true.
    bool applicationShouldTerminate();
    // The quit as the user asks it: no entry window may be fake-modal and no
    // document refuse to be left; then each document with unsaved changes
    // asks whether to save them (Save, Don't Save, Cancel), one after the
    // other, before any window closes, so that a Cancel leaves every window
    // as it was; then the tree windows are asked in turn, each closing once
    // it agrees, and the documents' list windows. decided gets true, once
    // the running version is recorded, when everyone agreed, false as soon
    // as one refused. A second request while the questions are up is
    // answered false at once.
    void reviewAndTerminate(std::function<void(bool terminate)> decided);
    // True while a quit asks its questions.
    bool isReviewingTermination() const { return m_reviewingTermination; }
    void applicationDidBecomeActive();
    void applicationWillResignActive();

    bool isLaunching() const { return m_isLaunching; }
    QString deferedOpenFileName() const { return m_deferedOpenFileName; }
    bool appDidFinishLanchingAndDidBecomeActive() const { return m_didBecomeActive; }
    // True once start-up has connected the application database and gone
    // through what depends on it (home page, colours, date order).
    bool startupCompleted() const { return m_startupCompleted; }
    // Waits for the start-up threads (tests, and the end of the program).
    void waitForStartupThreads();

    // --- Shared state, fonts and the designer gate (KLAppController.cpp) ---------------------
    // Stores the four interface font sizes for the factor and posts
    // KLTaillePoliceChanged once, 0.1 s after the first of a burst of changes.
    void majAppFontSizes(float factor);
    // The host's hardware address ("aa:bb:cc:dd:ee:ff", lower case), or the
    // failure text "0x00000005\n" when the host has no network interface
    // with one.
    static QString MACAddress();
    // The address read at start-up.
    QString hostMACAddress() const { return m_macAddress; }
    void setHostMACAddress(const QString &address) { m_macAddress = address; }
    // True when the designer-machine list (the setting "KLDesignerMachines",
    // empty as shipped) holds exactly the host's address.
    bool authorizedForDebugOperationsInRelease() const;
    QString numeroRevision() const;

    QColor windowBackgroundColor() const { return m_windowBackgroundColor; }
    QColor windowBackgroundColorNoyau() const { return m_windowBackgroundColorNoyau; }
    QColor paletteBackgroundColor() const { return m_paletteBackgroundColor; }
    QColor listeBackgroundColor() const { return m_listeBackgroundColor; }
    QColor listePaletteBackgroundColor() const { return m_listePaletteBackgroundColor; }
    QColor selectionClicDroitColor() const { return m_selectionClicDroitColor; }
    QColor vignettesBackgroundColor() const { return m_vignettesBackgroundColor; }

    // --- Designer clipboard ------------------------------------------------------------
    // The one object the theme designers copy into and paste from, shared by
    // every designer window; none at start. It is held, so that it outlives
    // whatever it was taken from.
    const QVariant &pressePapiers() const { return m_pressePapiers; }
    void setPressePapiers(const QVariant &objet) { m_pressePapiers = objet; }

    // --- Documents ---------------------------------------------------------------------
    KLDocumentRegistry &documents() { return m_registry; }
    MyDocument *currentDoc() const { return m_registry.currentDoc(); }
    bool isDocumentOpenedAtPath(const QString &path) const;
    // The main tab view of every open document redraws.
    void refreshDocumentsMainTabView();

    // --- Opening files (KLAppControllerOpen.cpp) ---------------------------------------
    // A file the desktop asks the program to open (a launch argument, a
    // second launch, a drop): refused with the entry-in-progress alert while
    // a window is fake-modal (false); kept while launching (the last one
    // wins); otherwise routed by its kind. True once past the fake-modal test.
    bool applicationOpenFile(const QString &path);
    // The Open command: the user chooses one file, which is routed.
    void openKinloom();
    // The filter of the Open command's panel.
    static bool panelShouldEnableURL(const QString &path);
    // Opens a family file (package, bare database, older-format file). True
    // when the family file was opened now; false when it was refused, was
    // already open (its window comes to the front), or is being converted
    // (the conversion opens it when it ends).
    bool openKinloomURL(const QUrl &url, MyDocument *document = nullptr);
    // True when the package holds its database under the package's name,
    // after copying the newest misnamed database there.
    bool checkPackage(const QString &packagePath);
    // Imports a GEDCOM file into a new family file. False when nothing was
    // started (no new file); done, when given, tells whether the import
    // ran to its end.
    bool openGedcomURL(const QUrl &url, std::function<void(bool)> done = {});
    void openArbreWithUrl(const QUrl &url);
    KLTreeWindowHandle *isArbreOpenedWithPath(const QString &path) const;
    void clearRecentDocuments();
    static bool isPackageForPath(const QString &path);
    static bool isDirectoryNotPackageForPath(const QString &path);
    // True for a path inside the program's private working-copy folder,
    // which is never opened as a family file.
    static bool isInWorkingCopyFolder(const QString &path);

    // --- New family files (KLAppControllerNew.cpp) ----------------------------------------
    // The New command: the user names a new family file, which is made,
    // saved and shown.
    void newSQLDocument();
    // A new family file with the proposed name; done, when given, gets true
    // once it is open with its database (at once, or when the user has
    // answered). Hidden leaves its main window unshown.
    void newSQLDocumentWithName(const QString &name, bool hidden, std::function<void(bool)> done = {});
    // Where a new family file is made: at its path, or beside the family
    // file at its path that it replaces, taking its place at once (once
    // made and saved) or once its caller has filled it and saved it
    // (MyDocument::takeItsPlace; closed without it, it leaves that family
    // file as it was).
    enum class NewFilePlace { AtPath, ReplacesAtOnce, ReplacesOnceFilled };
    // Makes the family file at the package path and registers its document;
    // null when it could not be made (nothing stays registered, and a
    // family file it was to replace stays as it was).
    MyDocument *createDocument(
        const QString &packagePath, bool hidden = false, NewFilePlace place = NewFilePlace::AtPath);
    static quint64 freeSizeOnVolumeForPath(const QString &path);

    // --- Synchronisation with the companion application (KLAppControllerSynchro.cpp) ---
    // The service, not owned; none until the program installs it.
    void setSynchronisationService(KLSynchronisationService *service) { m_synchro = service; }
    KLSynchronisationService *synchronisationService() const { return m_synchro; }
    // The synchronise command of a family file: an open document of that
    // file with changes is saved first when the user agrees ("No" cancels),
    // then the synchronisation window opens.
    void synchroniseFileAtPath(const QString &path);
    // Whether the maker's publishing application is installed: the
    // executable named by "KLPrefsVeltorExecutable", else "VeltorGenealogie"
    // on the path. With showAlert, says so in an alert when it is not.
    static bool isQZInstalled(bool showAlert);
    // Installs a probe asked in place of that look-up (empty: the look-up,
    // the default) and gives back the one it replaces; tests put one in.
    static std::function<bool()> setQZInstalledProbe(std::function<bool()> probe);
    // Asks the publishing application to search for the person (case 0 by
    // name, 1 birth, 2 new spouse, 3 death): writes the search form, read
    // on the person's own document, and opens it with the application. The
    // error when the form cannot be written; the application is then not
    // started.
    static KLResult<void> findQZ(KLIndividu &individu, qint64 cas);
    // The search form of the person, as findQZ writes it.
    static QString formeRechercheQZ(KLIndividu &individu, qint64 cas);
    // The service's notices of a pass: its start (a progress window, unless
    // the file is open in a document: the pass is stopped), its progress, and
    // its end (an alert of the end cause, then a received file opened).
    void startSynchronisation(const KLNotification &notification);
    void avanceSynchronisation(const KLNotification &notification);
    void finSynchronisation(const KLNotification &notification);
    // The progress window's cancel button: the pass stops, cancelled.
    void annuleSynchroEnCours();
    // The program quits: a running pass stops, cancelled, and its end shows
    // no alert and opens nothing.
    void stopSynchronisationForQuit();
    // The family file the running pass closed when it began (the one of the
    // synchronisation window), reopened when the pass ends; empty when the
    // pass closed none.
    QString fichierFermeParSynchro() const { return m_fichierFermeParSynchro; }
    // A volume was mounted (and once when launching has finished): the
    // service looks for a pass with an external disk.
    void didReceiveVolumeMountNotification();
    // Watches the mount table from now on and starts one disk pass at once
    // (run when launching has finished; tests give a table file of their own).
    void startVolumeMountWatch(const QString &mountTable = QStringLiteral("/proc/self/mounts"));
    // Which online-backup menu item shows: the one that saves online when
    // the maker's login file ("loginServices.txt" in the maker's preferences
    // folder) holds "SAUVEGARDEINTERNET", the one that invites to discover
    // the service otherwise. True for the first.
    bool majMenuSauvegardeEnLigne();
    // The progress window of the running pass; null between passes.
    KLProgressBarWindowHandle *progressBarSychroController() const { return m_progressBarSychro.get(); }
    // A new progress window of the windows target (silent without one), for
    // the documents' long operations.
    std::unique_ptr<KLProgressBarWindowHandle> makeProgressBarWindow();
    MyDocument *documentEnCoursDEdition() const { return m_documentEnCoursDEdition; }
    bool synchronisationWindowUp() const { return m_synchroWindowUp; }

    // --- Options kept in the application database (KLAppControllerOptions.cpp) -------
    // The entry owners, whose display mode and optional items are stored.
    enum OwnerCode { ownerSaisieFlash = 0, ownerSaisieParente = 1, ownerSaisieIndi = 2 };
    // Display modes of an owner.
    enum ModeAffichage { modeSimple = 0, modeComplet = 1, modePersonnel = 2 };

    // The column of "Preferences" that holds the owner's display mode; a
    // null text for any other code.
    static QString preferencesFieldNameForOwner(int owner);
    // The stored display mode; 0 without a row or for another code.
    int loadOptionsModeForOwner(int owner) const;
    // Stores the mode; the open documents are told for owners 1 and 2.
    // Nothing happens for another code.
    void saveOptionsModeForOwner(int owner, int mode);
    // Every optional item of the owner: tag text -> shown in the personal
    // mode (bool).
    QVariantMap loadItemsAffichablesForOwner(int owner) const;
    // The tag texts (keys; the values are empty texts) of the items shown in
    // the owner's current mode; empty for an unknown mode.
    QVariantMap loadDisplayedItemsForOwner(int owner) const;
    // Stores, for each one-entry dictionary {tag text: bool}, whether that
    // item shows in the personal mode. A tag text that is not a number is
    // skipped; a tag without a row changes nothing.
    void saveDisplayedItemsForOwner(int owner, const QList<QVariantMap> &params);
    // The display-mode menu of the owner's options button, its current mode
    // checked.
    KLMenuDescription menuOptionsAffichageForOwner(int owner) const;

    // The last options used for the kind of tree: stored in the row of its
    // type (none stored without a row), read back into the object (left as
    // it is without a row).
    void saveOptionsArbre(const KLArbreInfo &info);
    void loadOptionsArbre(KLArbreInfo &info) const;

    // The user-defined-fields panel: collapsed or not, and its splitter's
    // position (NO and 0 without a row).
    void saveChampsCollapsed(bool collapsed);
    bool loadChampsCollapsed() const;
    void savePositionSplitterChamps(double position);
    double loadPositionSplitterChamps() const;

    // The stored capitalisation exception lists (see KLAppSupport); the
    // built-in lists without an application database, and saves fail.
    QStringList loadExceptionsPrenoms() const;
    QStringList loadExceptionsNoms() const;
    QStringList loadExceptionsLieux() const;
    bool saveExceptionsPrenoms(const QStringList &exceptions);
    bool saveExceptionsNoms(const QStringList &exceptions);
    bool saveExceptionsLieux(const QStringList &exceptions);
    QString strExceptionPrenomForExceptionUC(const QString &exceptionUC) const;
    QString strExceptionNomForExceptionUC(const QString &exceptionUC) const;
    QString strExceptionLieuForExceptionUC(const QString &exceptionUC) const;
    bool isExceptionPrenoms(const QString &word) const;

    // The preferences command.
    void preferences();
    // The variable interface font size chosen with a control.
    void changeAppFontVarSize(float value);
    // Every view reloads ("KLDatabaseHasChanged" with no sender and no URL).
    void changeAffichage();
    // Sets the consistency thresholds back to their defaults, then
    // announces it as optionsIncoherenceChanged() does.
    void razParametreControleCoherence();
    // Posts "KLPrefsOptionsIncoherenceChanged" with the front document's URL,
    // or with no user info when no document is open.
    void optionsIncoherenceChanged();
    // The generic RGB colour space, made once and kept for the process.
    static const QColorSpace &genericRGBSpace();

    // --- Home page (KLAppControllerHomePage.cpp) ------------------------------------------
    // Makes the home page, hidden, when there is none yet.
    void createHomePage();
    // The command that shows the home page.
    void showHomePage();
    // Closes the home page while a document is open, shows it otherwise.
    void autoHideHomePage();
    // A document window has loaded: the home page goes behind the other windows.
    void autoHideHomePageBeforeOpeningWindow();
    // A document window is about to close. When it is the last one, the home
    // page shows at once and reloads its recent files 0.5 s later, once the
    // closing document is among them; otherwise the home page closes.
    void autoHideHomePageBeforeClosingWindow();

    // --- Display options of the entry owners (KLAppControllerOptionsAffichage.cpp) -----
    // The customise item of an owner's display-mode menu: the owner goes to
    // the personal mode (as saveOptionsModeForOwner), then its
    // display-options sheet opens over the owner's window (a widget, or
    // null). Nothing happens for a code that is no owner.
    void customiseOptionsAffichageForOwner(int owner, QObject *ownerWindow);

    // --- Palette layouts kept in the application database (KLAppControllerPalettes.cpp) ---
    // Owner tags of the stored layouts: a document's main window reads its
    // rows below 12, a tree window those below 114; any other tag reads all
    // of its rows. Rows are only read and updated, never inserted.
    static constexpr const char *ownerMainDocPalettes = "KLMainDocPalettes";
    static constexpr const char *ownerArbrePalettes = "KLArbrePalettes";
    // The largest column number and block number a stored row may give; a
    // row beyond them is read as not in use.
    static constexpr int maxPaletteColonne = 15;
    static constexpr int maxPaletteBloc = 1;
    // The limit below which the owner's row identifiers lie: 12 for the main
    // window, 114 for a tree window; none for any other owner.
    static std::optional<qint64> paletteCodeIDLimitForOwner(const QString &owner);

    // The block's stored widths text, visibility and solo mode; the block
    // keeps its values without a row (or with a widths text that is NULL).
    void loadMultiPalettes(KLMultiPalettesState &block) const;
    // Stores the block's values in its row; false when nothing was stored
    // (no row, no database, a failed statement).
    bool saveMultiPalettes(const KLMultiPalettesState &block);
    // The first row of that palette name, whatever its owner; none without one.
    std::optional<KLPaletteLayoutEntry> infosForPaletteName(const QString &name) const;
    // The owner's rows within its identifier limit, by rank, less the
    // excluded names; rows not in use are returned too.
    QList<KLPaletteLayoutEntry> loadPositionPalettesForOwner(
        const QString &owner, const QStringList &excluded) const;
    // Marks every row of the owner not in use, except the excluded names,
    // then stores each entry in the owner's row of its name (an entry without
    // a row stores nothing), all in one transaction. False when it failed:
    // nothing is then changed.
    bool savePositionPalettes(
        const QList<KLPaletteLayoutEntry> &entries, const QString &owner, const QStringList &excluded);
    // Every open document but the given one reloads its palettes, through
    // the reloader the windows install (nothing without one).
    void updateConfigPalettesInOpenedDocuments(MyDocument *document);
    void setPalettesReloader(std::function<void(MyDocument *)> reloader)
    {
        m_palettesReloader = std::move(reloader);
    }
    // The palette name of the row; empty without one.
    QString paletteNameWithCodeID(qint64 codeID) const;
    // The owner's palettes not in use within its identifier limit, less the
    // excluded names, in the database's order, with their titles in the
    // user's language: what a block of that owner offers in its menu.
    QList<KLPaletteDisponible> arrayLocalizedPalettesNonUtilisees(
        const QString &owner, const QStringList &excluded) const;
    // The columns in use in each block of the main window: the largest
    // column number in use plus 1, and 1 when none is in use.
    KLPaletteColumnCounts listNumbersForDocument() const;

    // --- Application menus and commands (KLAppControllerMenus.cpp) ----------------------
    // Rebuilds the seven list commands of the Document menu from the preset
    // folders and hands them to the windows. Run at start-up; from its first
    // run on, every KLPresetListeHasChanged runs it again.
    void loadMenuDocuments();
    // One list command from the built-in and user preset folders of its kind.
    KLListCommand metAJourMenuItem(
        int tag, const QString &folderName, const QString &title, const QString &command) const;
    // The list commands of the last rebuild, in the order of rebuilding.
    const QList<KLListCommand> &listCommands() const { return m_listCommands; }
    // The folder of the built-in presets: the program's resources unless
    // another one is set (tests).
    QString builtInPresetsRoot() const;
    void setBuiltInPresetsRoot(const QString &root) { m_builtInPresetsRoot = root; }

    // One item of a menu as validation sees it: its command, its tag, and
    // whether the controller is its target (other items are left alone).
    struct MenuItemState {
        QString action;
        int tag = 0;
        bool enabled = true;
        bool controllerTarget = true;
    };
    // Whether a command of the controller may run: not while launching, and
    // not while a fake-modal window is up, except the media panel's toggle.
    bool validateUserInterfaceItem(const QString &action) const;
    // Validates the items of one menu in their order: each item whose target
    // is the controller gets validateUserInterfaceItem(); an item tagged 111
    // also enables the item after it only while no fake-modal window is up.
    void validateMenuItems(QList<MenuItemState> &items) const;

    // -1, 0 or 1 as the first dotted version is older, equal or newer.
    static int compareNumVersion(const QString &numVersion1, const QString &numVersion2);

    // The alert of a command that is not finished yet.
    void aaDevEnCours();
    // The web commands of the Help menu: the address of their key opens in
    // the browser; without one the no-internet alert shows.
    void accesSiteKinloom();
    void accesAssistanceKinloom();
    void accesVideoAccueil();
    // The online help ("LienAide"); without an address, the alert of a
    // command that is not there yet.
    void launchPdfHelp();
    // The product page, where new versions are announced ("SiteKinloom");
    // the command is hidden while that address is empty.
    void miseAJourAuto();
    bool hasProductPage() const;
    // The web place look-up ("RechercheLieuWeb"): the address with
    // version=k12, then the town, place code, country, department, region
    // and subdivision that are not empty. Nothing without an address.
    void launchQZ_Lieu(const KLLieu &lieu, const QString &subdivision);
    static QUrl placeLookupUrl(const QString &address, const KLLieu &lieu, const QString &subdivision);
    // The active window closes as if its close button were pressed.
    void customClose();

    // --- Preferences window (KLPrefsState, KLPrefsWinController) ------------------------
    // The settings store the controller was made with, which the preferences
    // window edits.
    KLUserDefaults &userDefaults() const { return m_defaults; }

    // --- Web, e-mail and media file commands (KLAppControllerWeb.cpp) -------------------
    // Opens a web address typed by the user (trimmed; an empty text does
    // nothing). Only http, https and ftp addresses open; a text that names
    // no scheme and does not begin with "http" is tried again with "http://"
    // before it. Anything else, or an address the desktop cannot open,
    // gives the invalid-address alert.
    void openUrlWithPath(const QString &text);
    // Starts a new message to the one address typed (trimmed) in the user's
    // mail application. A text that holds more than an address ("?", "&",
    // ",", ";", a line break) is refused; nothing is reported.
    void createEmail(const QString &text);
    // The attributes of menu items that must look disabled: the font, in
    // dark grey.
    static KLTextAttributes attributsForDisabledMenuItemFont(const QFont &font);
    // The context menu of a media shown by the controller, with the keys
    // held down and the fake-modal state of this moment (see
    // KLMediaContextMenu). The media path and the original path may be empty.
    KLMenuDescription menuForMediaStr(const QString &mediaPath, const KLMediaMenuTarget &controller,
        const QString &nomAffichage, const QString &originalPath) const;
    // Asks where to put a copy of the media's file and copies it there,
    // through a temporary file in the chosen folder renamed over the chosen
    // name: a failed copy leaves no partial file and the chosen place as it
    // was. An existing file is replaced only as the save panel's confirmed
    // choice (the panel asks before it returns an existing file). Done, when
    // given, gets true once the copy is in place. No path does nothing.
    void extract1mediaWithPath(const QString &path, std::function<void(bool)> done = {});
    // Shows the file in the file manager.
    void revealInFinder(const QString &path);
    // Opens an existing regular file with its default application; a
    // program, a script or a desktop entry is never opened, nor a folder.
    void openInApp(const QString &path);

private:
    // The tree windows and the documents may be left (no entry window is
    // fake-modal, none refuses); tree windows that agree are closed.
    bool mayLeaveWindows();
    // No entry window is fake-modal; one that is is told and refuses.
    bool noFauxModal();
    // Every document ends its edit in progress and lets its lists close.
    bool mayLeaveDocuments();
    // The steps of reviewAndTerminate after the first checks.
    void reviewNextDocument(QList<QPointer<MyDocument>> pending, std::function<void(bool)> decided);
    void reviewNextTree(QList<KLTreeWindowHandle *> pending, std::function<void(bool)> decided);
    void endReview(bool terminate, const std::function<void(bool)> &decided);
    void observeSynchronisation();
    void synchroniseDocuments(const QString &path, QList<MyDocument *> documents);
    // Asks for the package of a new family file and makes it; made gets the
    // document, or null when none was made. FilledFirst: a family file the
    // new one replaces stays until the caller has filled the new one and
    // put it in place (the document then awaits its place).
    void newFamilyFileWithName(
        const QString &name, bool hidden, bool filledFirst, std::function<void(MyDocument *)> made);
    // Copies a bare database into the package the user named and opens it.
    bool copyIntoPackage(const QString &working, const QString &package, bool olderNaming,
        const QFileInfo &info, MyDocument *document);
    void runGedcomImportInto(MyDocument *document, const QString &resolved, std::function<void(bool)> done);
    void routeByExtension(const QString &path, bool exactTreeTest);
    // Asks for a package path with a save panel; empty on cancel.
    QString askPackagePath(
        const QString &title, const QString &message, const QString &directory, const QString &proposedName);
    // Asks whether a new family file may be made at the path: refused with
    // an alert when the path is an open document's package or cannot be
    // replaced; what is there is replaced whole once the user agrees.
    // Nothing at the path is touched: ready gets the place of the new file
    // (AtPath when nothing is there), or nothing when refused.
    void preparePackagePath(
        const QString &packagePath, bool filledFirst, std::function<void(std::optional<NewFilePlace>)> ready);
    // The same question for a road that puts its package in place itself,
    // once complete: nothing at the path is touched; agreed gets true when
    // the path is free or the user agreed to replace what is there.
    void confirmPackagePath(const QString &packagePath, std::function<void(bool)> agreed);
    bool openPackage(const QString &packagePath, bool fromConversion, MyDocument *document);
    void finishConversion(const QString &packagePath, const QString &converted);
    void resetPreferencesAfterConfirmation();
    void startWarmUp();
    void startHostAddresses();
    void setColours();

    KLAppControllerServices &m_services;
    KLUserDefaults &m_defaults;
    KLDocumentRegistry m_registry;
    std::function<Qt::KeyboardModifiers()> m_modifiers;
    bool m_resetPreferencesRequested = false;

    bool m_isLaunching = false;
    bool m_reviewingTermination = false;
    QString m_deferedOpenFileName;
    bool m_didBecomeActive = false;
    bool m_startupCompleted = false;
    QString m_macAddress;
    QTimer m_timerSlider;
    std::unique_ptr<QThread> m_warmUpThread;
    std::unique_ptr<QThread> m_hostAddressThread;

    QColor m_windowBackgroundColor;
    QColor m_windowBackgroundColorNoyau;
    QColor m_paletteBackgroundColor;
    QColor m_listeBackgroundColor;
    QColor m_listePaletteBackgroundColor;
    QColor m_selectionClicDroitColor;
    QColor m_vignettesBackgroundColor;
    KLSynchronisationService *m_synchro = nullptr;
    std::unique_ptr<KLProgressBarWindowHandle> m_progressBarSychro;
    MyDocument *m_documentEnCoursDEdition = nullptr;
    bool m_synchroWindowUp = false;
    QString m_fichierFermeParSynchro;
    bool m_synchroStoppedForQuit = false;
    std::unique_ptr<KLVolumeMountWatcher> m_volumeWatcher;
    std::function<void(MyDocument *)> m_palettesReloader;

    // Application menus and commands. The address of the key opens in the
    // browser; false when none is configured.
    bool openWebAddress(const QString &key) const;
    void openWebAddressOrAlert(const QString &key);
    QString m_builtInPresetsRoot;
    QList<KLListCommand> m_listCommands;
    bool m_observesPresets = false;

    // The designer clipboard.
    QVariant m_pressePapiers;
};
