#pragma once

#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/KLNoyauStatusBar.h"
#include "MainDocument/KLNoyauView.h"
#include "MainDocument/KLOptionsChampsUtilWindowContract.h"
#include "MainDocument/KLReloadCoalescer.h"
#include "Outils/Categories/KLAttributedString.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class MyDocument;
class KLNoyauListeInterface;
struct KLNotification;

// What the centre-person navigation asks of the document's main window. A
// document without a window has nothing being edited and keeps the main tab
// number in the navigation itself.
class KLIndiNavigationWindow
{
public:
    virtual ~KLIndiNavigationWindow() = default;
    // Ends the editing in progress; true when leaving it is refused.
    virtual bool cancelLeave() = 0;
    // The main tab shown (0 family core, 1 person entry, 2 grouped family
    // entry, 3 dynamic tree) and the way to show another.
    virtual int selectedMainTab() const = 0;
    virtual void navigateToMainTabItem(int index) = 0;
    // The event panel of the person entry selects the event, and in it the
    // witness when one is given (above 0).
    virtual void selectEventInPanel(qint64 eventID, qint64 temoinID) = 0;
};

// The view of the centre person's user-defined fields in the person-entry
// tab: a scrolled list of rows, one per field definition in use.
class KLChampsUtilsView
{
public:
    virtual ~KLChampsUtilsView() = default;
    // Shows a row for each definition (in use, in order of field number),
    // bound to the person (none: the rows are empty and nothing is stored),
    // and gives the height of the rows shown.
    virtual qreal bindIndividu(KLIndividu *person, const QList<KLPrefsChampUtilisateur> &champs) = 0;
    // The rows take the larger of the visible height and that content height.
    virtual void champsUtilsFrameChanged(qreal contentHeight) = 0;
    virtual void scrollToOrigin() = 0;
    // Whether the person holds a value in one of the fields in use.
    virtual void setHasChampUtilisateur(bool has) = 0;
};

// One item of the history menus: the person's short name with dates, its
// Sosa icon, and the index of its entry in the history.
struct KLHistoriqueMenuItem {
    QString title;
    QImage icon;
    qint64 tag = 0;
};

// The centre person of one document with its relatives: parents and
// grandparents, unions with their spouses, children, siblings and person
// links; the selected union and child; the Sosa neighbours; and the history
// of centre persons. Every way of choosing another centre person ends in
// loadPCWithCodeID(); every change of the family file reloads the same
// person keeping the selection. It reads through the records and never
// changes the family file; views follow it through its signals and the
// notifications it posts.
class KLIndiNavigation : public QObject, public KLCentrePersonNavigation
{
    Q_OBJECT
public:
    // One step of the history: the person and the main tab shown with it.
    struct HistoryEntry {
        qint64 indiID = 0;
        int onglet = 0;
        bool operator==(const HistoryEntry &) const = default;
    };
    // Most items of a history menu.
    static constexpr int kMaxHistoryMenuItems = 15;

    explicit KLIndiNavigation(MyDocument *document, QObject *parent = nullptr);
    ~KLIndiNavigation() override;

    MyDocument *mainDocument() const { return m_document; }
    // The main window, not owned; null without one.
    void setWindow(KLIndiNavigationWindow *window) { m_window = window; }
    // The view of the user-defined fields (not owned; none without a window).
    void setChampsUtilsView(KLChampsUtilsView *view);
    // The family-core widgets (not owned; none without a window). Shows the
    // current state at once.
    void setNoyauView(KLNoyauView *view);
    KLNoyauView *noyauView() const { return m_noyauView; }
    // The toolbar's consistency and note images of the centre person, and
    // the parent buttons; every load that leaves a centre person runs them,
    // a change of the consistency options the first, and the event panel
    // may ask for the first after a change of a date.
    void showIndicateurs();
    void majBoutonToolBarCoherence();
    void majBoutonToolBarNote();
    // Stops observing the family file and the settings.
    void invalidate();

    // --- The centre person ---------------------------------------------------------
    // Makes that individual the centre person (0: none). Without keep, the
    // editing in progress is ended first (the load is abandoned when that is
    // refused) and the selections go to their defaults; with keep, the
    // selected spouse and child stay when they are still there.
    void loadPCWithCodeID(qint64 codeID, bool keepSelection) override;
    // Reloads the centre person keeping the selection, for this document's
    // change notifications (or none); nothing while updates are locked.
    // Change notices of one turn of the event loop after the first are
    // merged into one reload at the next turn; without a notice the reload
    // runs at once.
    void reloadNoyau(const KLNotification *notification = nullptr);
    // Whether a merged reload waits for the next turn of the event loop.
    bool isReloadPending() const { return m_reloads.isPending(); }
    // Fills and lays out the status bar from the file counts (kept until the
    // file changes) and the centre person; gives the layout to the view.
    KLStatusBarLayout updateStatusBar();
    // The file counts of the status bar.
    const KLStatusBarCounts &statusBarCounts() const { return m_statusBarCounts; }

    const std::optional<KLIndividu> &indiCentral() const { return m_indiCentral; }
    // The centre person's identifier; 0 when there is none.
    qint64 indiCentralID() const { return m_indiCentral ? m_indiCentral->codeID() : 0; }
    qint64 indiCentralCodeID() const override { return indiCentralID(); }
    const std::optional<KLIndividu> &lePere() const { return m_pere; }
    const std::optional<KLIndividu> &laMere() const { return m_mere; }
    const std::optional<KLIndividu> &gpPaternel() const { return m_gpPaternel; }
    const std::optional<KLIndividu> &gmPaternelle() const { return m_gmPaternelle; }
    const std::optional<KLIndividu> &gpMaternel() const { return m_gpMaternel; }
    const std::optional<KLIndividu> &gmMaternelle() const { return m_gmMaternelle; }
    // Tool tips of the four grandparents' branch buttons (paternal
    // grandfather, paternal grandmother, maternal grandfather, maternal
    // grandmother): the grandparent's own parents, read when first asked
    // (the window asks when one is to show).
    QString brancheToolTip(int which) const;
    const QList<KLCoupleUnionConjoint> &unions() const { return m_unions; }
    bool unionsOrdered() const { return m_unionsOrdered; }
    const QList<KLIndividu> &enfants() const { return m_enfants; }
    bool enfantsOrdered() const { return m_enfantsOrdered; }
    // The siblings, the centre person included.
    const QList<KLIndividu> &fratrie() const { return m_fratrie; }
    // The identifiers of the centre person's person links.
    const QList<qint64> &liensIndi() const { return m_liensIndi; }
    qint64 previousSosa() const { return m_previousSosa; }
    qint64 nextSosa() const { return m_nextSosa; }
    QString bTitleParentsPC() const { return m_titleParents; }
    QString bTitleUnionsPC() const { return m_titleUnions; }
    QString bTitleEnfantsPC() const { return m_titleEnfants; }

    // Computed flags of the commands.
    bool bHasPreviousSosa() const { return m_previousSosa > 0; }
    bool bHasNextSosa() const { return m_nextSosa > 0; }
    // No centre person, or the centre person is the root person (Sosa 1).
    bool bindDeCujusIsPC() const;
    // The file has a root person, and it is not the centre person.
    bool bEnableAfficheDeCujus() const;
    bool bRacineDescendanceIsPC() const { return false; }
    bool bEnableAfficheRacineDescendance() const { return false; }

    // --- Selection of a union and a child --------------------------------------------
    // Indexes into unions() and enfants(); -1 for none.
    int indexOfSelectedUnion() const { return m_selectedUnionIndex; }
    int indexOfSelectedChild() const { return m_selectedChildIndex; }
    std::optional<KLIndividu> selectedChild() const { return childAtIndex(m_selectedChildIndex); }
    std::optional<KLIndividu> childAtIndex(qint64 index) const;
    int indexOfChildById(qint64 codeID) const;
    int indexOfUnionWithConjointID(qint64 conjointID) const;
    int indexOfUnionWithUnionID(qint64 unionID) const;
    // The union and the spouse at the selected index.
    std::optional<KLUnion> currentSelectedUnion() const;
    std::optional<KLIndividu> currentSelectedConjoint() const;
    void selectChildById(qint64 codeID);
    // Selects the child, publishes it and shows its summary.
    void selectChildByIndex(int index);
    // Publishes the child selection ("KLSelectionEnfantHasChanged").
    void selectedChildDidChange();
    // Selects the union with that spouse, without publishing it.
    void selectUnionByConjointId(qint64 conjointID);
    // Empties the union selection, without publishing it.
    void deselectConjoints();
    // Selects the union (negative: none), publishes it and shows the
    // spouse's summary, or the centre person's.
    void selectUnionByIndex(int index);
    // Publishes the union selection: the selected spouse and union, the
    // spouses' descriptions and the union's duration, and
    // "KLSelectionUnionHasChanged" when a union is selected.
    void selectedConjointDidChange();
    // As last published.
    const std::optional<KLIndividu> &selectedConjoint() const { return m_publishedConjoint; }
    const std::optional<KLUnion> &selectedUnion() const { return m_publishedUnion; }
    // Made when first asked after each publication, from the partners
    // published with the union.
    const KLAttributedString &attStrInfosEpoux() const;
    const KLAttributedString &attStrInfosEpouse() const;
    // "-" when no union is selected.
    QString bDureeUnion() const { return m_dureeUnion; }
    // A union was added: the last one is selected and published.
    void didAddConjoint();
    // The user clicked in a family-core list: the spouses list marks the
    // selected spouse's children again, the children list the selected
    // child's other parent; any other list is ignored.
    void didClickOnList(const KLNoyauListeInterface *list);

    // The spouse marked in the spouse-to-children lines (-1: none) and the
    // indexes into enfants() of that spouse's children.
    int markedConjointIndex() const { return m_markedConjointIndex; }
    const QList<int> &indexesEnfantsConjoint() const { return m_indexesEnfantsConjoint; }
    // Marks that spouse (an identifier of 1 or more among the unions) and
    // the spouse's children.
    void calculRelationConjointEnfants(qint64 conjointID);
    // Marks from the selected union, or from the selected child's other parent.
    void relationConjointEnfants();
    void relationEnfantConjoint();
    // The spouse of the first union whose spouse is the child's father or
    // mother; -1 when none is.
    qint64 parentConjointIDForEnfant(const KLIndividu &enfant) const;

    // --- Person links and the middle tabs ------------------------------------------------
    // The middle tab shown: 0 unions, 1 user-defined fields, 2 person links.
    int tabMilieu() const { return m_tabMilieu; }
    void navigateOngletInTabMilieu(int index);
    // Shows the user-defined fields in use of the centre person; at every
    // load of the centre person and when the definitions change. The view
    // goes back to its top only when it showed no row before.
    void loadChampsUtilisateurs();
    qreal hauteurChampsUtils() const { return m_hauteurChampsUtils; }
    // The command of the user-defined fields tab: opens the sheet of the
    // file's field definitions over the document's window (the
    // under-development alert while no sheet can be made); nothing while it
    // is open already.
    void openPrefsChampsUtil();
    // The sheet has ended: it is closed and let go.
    void sheetOptionsChampsUtilDidEnd();
    KLOptionsChampsUtilWindow *optionsChampsUtilController() const
    {
        return m_optionsChampsUtilController.get();
    }
    // The selected row of the person-links table; -1 for none.
    int selectedLienIndiRow() const { return m_selectedLienRow; }
    void setSelectedLienIndiRow(int row);
    // The link at the selected row, freshly loaded; none without one.
    std::optional<KLLienIndividu> selectedLienIndi() const;
    // Selects the row of that link; no row when it is not a link of the
    // centre person.
    void selectLienIndiIndiById(qint64 lienID);
    // A link was added: its row, the last, is selected.
    void didAddLienIndi();

    // --- Navigation -----------------------------------------------------------------
    // Follows a target by its kind: an individual, a union (its husband, the
    // union selected), an event or a witness (its owner, the event selected
    // in the person entry), a person link (its row selected); other kinds
    // are ignored.
    void navigate(const KLNavigationItem &item);
    void navigateToPere();
    void navigateToMere();
    void navigateToSelectedConjoint();
    void navigateToSelectedChild();
    // The sibling after the centre person, the first after the last.
    void navigateToNextSibling();
    // The person at the other end of the selected person link.
    void navigateToSelectedLienIndi();
    void moveGpPaternelToPC();
    void moveGmPaternelleToPC();
    void moveGpMaternelToPC();
    void moveGmMaternelleToPC();
    void navigationPreviousSosa();
    void navigationNextSosa();
    // Asks for the summary of an individual ("KLSelectionIndiHasChanged")
    // without changing the centre person.
    void showResumeForIndiId(qint64 codeID);
    void showResumeForPC();
    // The union to select first: the first whose spouse has a Sosa number,
    // else 0 with a union, else -1.
    int indexOfFirstConjointOrSosaID() const;

    // --- History (KLIndiNavigationHistorique.cpp) -------------------------------------------
    const QList<HistoryEntry> &historique() const { return m_historique; }
    qint64 currentIndexHistorique() const { return m_currentIndexHistorique; }
    bool IsPreviousIndiHistorique() const;
    bool IsNextIndiHistorique() const;
    void previousIndiHistorique();
    void nextIndiHistorique();
    // The main tab changed: the current entry takes it.
    void selectedMainTabViewItemChanged();
    // The main tab shown: the window's, or the one kept without a window.
    int selectedMainTab() const;
    // The earlier (back) or later persons of the history, most recent first,
    // each once, the centre person left out; at most kMaxHistoryMenuItems.
    QList<KLHistoriqueMenuItem> menuHistorique(bool back) const;
    // A menu item was chosen: its entry becomes the current one and is shown.
    void didChooseIndiInHistorique(qint64 tag);
    // The document deleted an individual (or undid its creation): its
    // entries go, and the individual to show next (above 0), else the
    // current entry's, else the root person, becomes the centre person.
    void removeIndiFromHisto(qint64 indiID, qint64 forceNavigationToIndi) override;
    // What shows the selected union reads it again; the selection stays.
    void refreshSelectedUnion() override { emit selectedUnionChanged(); }
    bool backButtonEnabled() const { return IsPreviousIndiHistorique(); }
    bool forwardButtonEnabled() const { return IsNextIndiHistorique(); }
    // Empty when the button is disabled; made when first asked after each
    // load or move in the history.
    QString backButtonToolTip() const;
    QString forwardButtonToolTip() const;

    // --- Hidden content of the person entry ---------------------------------------------
    // The unions tab is the one shown and the selected union has a note whose
    // plain text is not blank.
    bool selectedUnionHasNoteAndTabUnionSelected() const;

signals:
    // The centre person is another one (the document's own reaction hangs
    // here); emitted before its relatives are loaded.
    void indiCentralChanged(qint64 codeID);
    // The centre person, its relatives and lists were loaded (with or
    // without a change of person).
    void noyauLoaded();
    void unionSelectionChanged();
    void childSelectionChanged();
    // The published union selection changed (selectedConjointDidChange).
    void selectedUnionChanged();
    void relationConjointEnfantsChanged();
    void sosaNeighboursChanged();
    void titlesChanged();
    void tabMilieuChanged(int index);
    void selectedLienIndiRowChanged(int row);
    void historiqueChanged();
    // The displayed texts of persons must be rebuilt (font size or name order).
    void stringsChanged();
    // The consistency indicator of the centre person must be refreshed.
    void coherenceOptionsChanged();

private:
    bool cancelLeave();
    void showMainTab(int index);
    void loadRelatives(bool keepSelection);
    void clearRelatives(bool keepSelection);
    void loadTitres();
    // Makes that individual the centre person; false when the load was
    // refused (the editing in progress could not end) and nothing changed.
    bool loadPC(qint64 codeID, bool keepSelection);
    void reloadNow(const QVariantMap &details);
    // The family-core widgets (KLIndiNavigationVue.cpp).
    void loadAttributedStrings();
    void showBoxMedias();
    void showTitres();
    void showTabImages();
    // The image of the user-defined fields tab.
    void showTabImageChamps();
    void showHistoryButtons();
    // The images and tool tips of the add/remove-parent buttons.
    void showParentButtons();
    // Gives the centre person and the published union to the media strips.
    void loadMediasController();
    bool isNotificationOfOtherDocument(const KLNotification &notification) const;
    bool loadIndi(qint64 codeID) { return loadPC(codeID, false); }
    void navigateToEvent(qint64 eventID, qint64 temoinID);
    // Loads the partner of a union with the union selected; false when
    // nothing was loaded.
    bool loadUnion(const KLUnion &union_);
    // The history.
    void insertPCHistorique();
    void navigateWithParams(qsizetype index);
    void enableHistoButtons();
    QString historyName(qsizetype index) const;
    // The tool tip of a history button: the entry's person and the key.
    QString historyToolTip(bool back) const;

    MyDocument *m_document = nullptr;
    KLIndiNavigationWindow *m_window = nullptr;
    int m_mainTab = 0;

    std::optional<KLIndividu> m_indiCentral;
    std::optional<KLIndividu> m_pere;
    std::optional<KLIndividu> m_mere;
    std::optional<KLIndividu> m_gpPaternel;
    std::optional<KLIndividu> m_gmPaternelle;
    std::optional<KLIndividu> m_gpMaternel;
    std::optional<KLIndividu> m_gmMaternelle;
    // The grandparent each branch tool tip names the parents of, and that
    // tool tip once made. Without the parent, a side keeps its tool tips.
    std::optional<KLIndividu> m_brancheSources[4];
    mutable std::optional<QString> m_brancheToolTips[4];
    QList<KLCoupleUnionConjoint> m_unions;
    bool m_unionsOrdered = false;
    QList<KLIndividu> m_enfants;
    bool m_enfantsOrdered = false;
    QList<KLIndividu> m_fratrie;
    QList<qint64> m_liensIndi;
    int m_selectedUnionIndex = -1;
    int m_selectedChildIndex = -1;
    std::optional<KLIndividu> m_publishedConjoint;
    std::optional<KLUnion> m_publishedUnion;
    // The published union's partners, and their descriptions once made.
    std::optional<KLIndividu> m_epoux;
    std::optional<KLIndividu> m_epouse;
    mutable std::optional<KLAttributedString> m_infosEpoux;
    mutable std::optional<KLAttributedString> m_infosEpouse;
    QString m_dureeUnion = QStringLiteral("-");
    int m_markedConjointIndex = -1;
    QList<int> m_indexesEnfantsConjoint;
    qint64 m_previousSosa = 0;
    qint64 m_nextSosa = 0;
    QString m_titleParents;
    QString m_titleUnions;
    QString m_titleEnfants;
    int m_tabMilieu = 0;
    std::unique_ptr<KLOptionsChampsUtilWindow> m_optionsChampsUtilController;
    KLChampsUtilsView *m_champsUtilsView = nullptr;
    KLNoyauView *m_noyauView = nullptr;
    KLStatusBarCounts m_statusBarCounts;
    KLReloadCoalescer m_reloads;
    qreal m_hauteurChampsUtils = 0;
    // Whether the centre person holds a user-defined field value, as the
    // last showing of the fields found it.
    bool m_hasChampUtilisateur = false;
    int m_selectedLienRow = -1;

    QList<HistoryEntry> m_historique;
    qint64 m_currentIndexHistorique = -1;
    bool m_allowInsertHistorique = true;
    mutable std::optional<QString> m_backToolTip;
    mutable std::optional<QString> m_forwardToolTip;
};
