#pragma once

#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLDerniereRecherche.h"
#include "MainDocument/Palettes/KLIndividusCriteres.h"
#include "MainDocument/Palettes/KLPaletteListeIndis.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class KLListeIndisModel;
class KLTableView;
class MyDocument;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;

// The widgets of the layout "PaletteListeVeltor", as its builder makes them.
struct KLPaletteListeVeltorWidgets {
    QWidget *content = nullptr;
    QLineEdit *txtFieldNom = nullptr;
    QLineEdit *txtFieldPrenoms = nullptr;
    QComboBox *popUpSexe = nullptr;
    QComboBox *popUpChoixCritere = nullptr;
    QComboBox *popUpChoixTri = nullptr;
    QWidget *vueCriteresSelected = nullptr;
    // By criterion tag 1 to 5 (index 0 unused).
    QWidget *panels[6] = {};
    QWidget *vueLancerLaRecherche = nullptr;
    QComboBox *popUpChoixIndiDansFichier = nullptr;
    QPushButton *boutonRechercher = nullptr;
    QPushButton *boutonRazFiltresAvances = nullptr;
    QToolButton *boutonRazCriteres = nullptr;
    KLTableView *listeIndis = nullptr;
    QLabel *nombreIndis = nullptr;
    QToolButton *boutonAjouter = nullptr;
    QToolButton *boutonSupprimer = nullptr;
    QToolButton *boutonEditer = nullptr;
    QToolButton *boutonTraitementParLot = nullptr;
};

// The individuals palette of the main window ("KLLOC_PALETTE_INDIVIDUS"):
// the file's individuals, filtered by the quick search or by one of five
// panels of advanced criteria and sorted three ways. A click shows the
// person in the summary, a double-click makes the person the centre
// person; buttons add, delete and edit; batch actions set and clear flags
// on every listed person and print them; a row drags out as a person; a
// secondary click opens the person's relatives.
//
// A change of this document's file reloads the list in the quick search,
// on a worker with its own read-only connection; only the total follows in
// the advanced search.
class KLPaletteListeIndisController : public KLExpandablePaletteController, public KLDocumentPalette
{
    Q_OBJECT
public:
    // The palette of the manager's document; null without one.
    static KLPaletteListeIndisController *make(KLGestionPalettes *manager);
    KLPaletteListeIndisController(KLGestionPalettes *manager, MyDocument *document);
    ~KLPaletteListeIndisController() override;

    MyDocument *mainDocument() const { return m_document; }
    KLIndividusCriteres &criteres() { return m_criteres; }
    const KLPaletteListeVeltorWidgets &widgets() const { return m_w; }
    KLListeIndisModel *model() const { return m_model; }
    const QList<qint64> &arrayCodesIndi() const;
    qint64 nombreIndisTotal() const { return m_nombreIndisTotal; }
    bool liveSearch() const { return m_liveSearch; }
    bool threadEnCours() const { return m_load.threadEnCours(); }
    // True while a search or reload runs on the worker and its whole list
    // has not come yet.
    bool rechercheEnCours() const { return m_rechercheEnCours; }
    // True while the rows are the first page of the whole file, the rest to come.
    bool premierePageSeule() const { return m_premierePageSeule; }
    // The rows of the whole file shown before the rest has been read.
    static constexpr int kPremierePage = 100;
    // The identifier of the selected row, 0 for none.
    qint64 selectedCodeID() const;
    QTimer *timerRecherche() const { return m_timerRecherche; }
    QMenu *menuTraitementParLot() const { return m_menuTraitementParLot; }
    QAction *menuLabelTraitementParLot() const { return m_menuLabelTraitementParLot; }

    // --- The palette's contract ---------------------------------------------------------
    // Clears the quick search, then one load keeping the other criteria.
    void loadContenu() override;
    void loadContenuKeepingCriteres() override;
    void invalidate() override;
    void activationPourFauxModal(bool active) override;
    void focusAndSelectPanelAtIndex(int index) override;

    // --- Criteria -------------------------------------------------------------------------
    // The criterion pop-up's choice: shows that panel (cleared); the quick
    // search puts the scope back to the whole file and reloads 0.2 s later.
    void changeCriteresRecherche(int tag);
    // A quick-search text changed: in the quick search, a reload 0.2 s after
    // the last change.
    void controlTextDidChange();
    // A criteria pop-up changed: a reload at once in the quick search, or
    // for the sort in any mode.
    void paramDidChange(bool isSortPopUp);
    void didClickBoutonRechercher() { loadListe(); }
    void effacerCriteres();
    void effacerCriteresAvances();
    // The end of editing of an event-year field: the year check.
    void checkAnnee(QLineEdit *field);

    // --- Actions on individuals ---------------------------------------------------------
    void didDoubleClickInListeIndis();
    void addIndividu();
    void deleteIndividu();
    void editIndividu();
    // Flags (1 marked, 2 secondary, 3 confidential) on every listed person.
    void ajouterFlag(int flag);
    void enleverFlag(int flag);
    // The batch print menu: built-in and user list presets.
    void loadMenuImpressionTraitementParLot();

    // The drag of rows: the first row's person and the file's path.
    QMimeData *mimeDataForRows(const QList<int> &rows) const;
    // The relatives menu of a listed row; null for another row.
    QMenu *menuForRow(int row);

signals:
    // After each load of the list.
    void listeDidLoad();
    // The background loads are over, and no further one is due.
    void backgroundLoadsDidEnd();

private:
    void awakeFromNib();
    // What a search on the worker hands back; stale when a later search
    // has begun since.
    struct Delivery {
        KLResult<QList<qint64>> result;
        bool complete = true;
        bool stale = false;
    };
    void loadListe();
    void startSearch(const KLIndividusCriteresValues &criteres, qint64 previous);
    std::optional<KLPaletteListeIndis::RechercheSurWorker> rechercheSurWorker(
        const KLIndividusCriteresValues &criteres) const;
    void runOnWorker(
        const KLPaletteListeIndis::RechercheSurWorker &recherche, std::function<void(Delivery)> received);
    void applyIdentifiants(const QList<qint64> &codeIDs, qint64 previous, bool complete);
    void databaseDidChange(const KLNotification &notification);
    void startBackgroundLoad();
    void backgroundLoadDidFinish(const Delivery &delivery);
    void updateInterface();
    void showCritereRecherche(int type);
    void restartTimer();
    void syncFromCriteres();
    void selectionDidChange();
    KLIndividusFiltresContexte contexte() const;
    void showError(const KLError &error);
    void askThenSetFlag(int flag);

    QPointer<MyDocument> m_document;
    KLIndividusCriteres m_criteres;
    KLPaletteListeVeltorWidgets m_w;
    KLListeIndisModel *m_model = nullptr;
    QTimer *m_timerRecherche = nullptr;
    QMenu *m_menuTraitementParLot = nullptr;
    QAction *m_menuLabelTraitementParLot = nullptr;
    QMenu *m_menuImpressionTraitementParLot = nullptr;
    QMenu *m_menuEvenementType = nullptr;
    KLListeIndisLoadState m_load;
    KLDerniereRecherche m_derniereRecherche;
    // The worker's connection, kept warm between searches.
    std::shared_ptr<KLPaletteListeIndis::KLConnexionRecherche> m_connexion
        = std::make_shared<KLPaletteListeIndis::KLConnexionRecherche>();
    bool m_rechercheEnCours = false;
    bool m_premierePageSeule = false;
    qint64 m_nombreIndisTotal = 0;
    bool m_liveSearch = true;
    bool m_syncing = false;
    bool m_returnPending = false;
    QList<QPointer<QObject>> m_contextMenus;
};

// Builds the layout "PaletteListeVeltor" in a new content widget.
// Every criteria control is bound both ways to the criteria model.
KLPaletteListeVeltorWidgets PaletteListeVeltor(KLIndividusCriteres &criteres, MyDocument *document);
