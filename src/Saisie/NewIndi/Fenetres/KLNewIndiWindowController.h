#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Database/Moteur SQL/KLConnexionRecherche.h"
#include "MainDocument/KLNewIndiWindowContract.h"
#include "MainDocument/Palettes/KLDerniereRecherche.h"
#include "Saisie/CreationRapide/KLFlashIndiValues.h"
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiOwner.h"
#include "Saisie/FlashUnion/Fenetres/KLFlashUnionController.h"
#include "Saisie/NewIndi/KLNewIndiModel.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class KLFlashIndiController;
class KLListeCompletionController;
class KLNewTemoinCandidatsModel;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QSplitter;
class QTableView;
class QTimer;
class QToolButton;

// The quick entry of a person in a role, over the layout
// "SaisieFlashWindow": the person panel on the left of the upper zone, the
// persons of the file that match what is typed on the right, Create under
// the panel and Choose under the list, Cancel (or Escape) under both. For a
// spouse the union zone (the union panel and OK, with Cancel moved beside
// it) lies hidden below the window until Create or Choose, and then the
// window grows to show it. The window is never narrower than its panels'
// texts need. It hands its answer to MyDocument::didChooseNewIndi, which
// closes it.
class KLNewIndiWindowController : public KLWindowController, public KLFlashIndiOwner, public KLFlashUnionOwner
{
    Q_OBJECT
public:
    KLNewIndiWindowController(MyDocument *document, int type, const KLIndividu *reference);
    ~KLNewIndiWindowController() override;

    KLNewIndiModel *model() const { return m_model.get(); }
    KLNewTemoinCandidatsModel *candidats() const { return m_candidats; }
    MyDocument *mainDocument() const { return m_document; }
    int typeIndi() const override { return m_model->typeIndi(); }
    const std::optional<KLIndividu> &mainIndi() const { return m_model->mainIndi(); }
    KLFlashIndiController *panelIndiController() const { return m_panelIndi.get(); }
    KLFlashUnionController *panelUnionController() const { return m_panelUnion.get(); }

    // --- What the person panel asks -------------------------------------------------
    KLListeCompletionController *completionsController() const override;
    KLWindowController *windowController() const override { return flashWindowController(); }
    QWidget *unionTextFieldDate() const override;

    // --- What the union panel asks --------------------------------------------------
    KLWindowController *flashWindowController() const override
    {
        return const_cast<KLNewIndiWindowController *>(this);
    }
    QVariantMap dicOptionsAffichage() const override { return m_dicOptionsAffichage; }
    QList<QWidget *> arrayTabulationsIndi() const override;

    // Sets the window up for its role, with the grouped entry's fields
    // (none: an empty map).
    void initialState(const QVariantMap &fields);

    // --- What the person panel reports ----------------------------------------------
    void changeFiltreNom(const QString &text, bool endOfEditing = false);
    void changeFiltrePrenom(const QString &text, bool endOfEditing = false);
    void changeFiltreSexe(qint64 sexe);
    void didChangeDate() override;
    void enableControls() override;
    void updateFocusAfterChange() override;
    void miseAJourSources(qint64 sourceID) override;
    // The couple's caption of the union panel.
    QString strConjointsNomPrenomsDatesCourtes() const override;

    // --- The layout's actions ----------------------------------------------------------
    void clickCreateIndiButton();
    void clickChooseIndiButton();
    void validateModalWindow();
    void abortModalWindow();
    void changeModeAffichage(qint64 tag, bool separator = false);

    bool canProceedEvent(QEvent *event) override;
    bool canProceedKey(int key);

    // The controls, for the tests and the screens.
    QLabel *labelTitreIndividu() const { return m_labelTitreIndividu; }
    QLabel *tfTitreUnionHaut() const { return m_tfTitreUnionHaut; }
    QLabel *tfTitreUnionBas() const { return m_tfTitreUnionBas; }
    QWidget *vueIndividu() const { return m_vueIndividu; }
    QWidget *vueInfosUnion() const { return m_vueInfosUnion; }
    QWidget *vueZoneUnion() const { return m_vueZoneUnion; }
    QSplitter *mainSplitView() const { return m_mainSplitView; }
    QSplitter *upperSplitView() const { return m_upperSplitView; }
    QTableView *tableViewListeIndis() const { return m_table; }
    QPushButton *btnCreer() const { return m_creer; }
    QPushButton *btnChoisir() const { return m_choisir; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnAnnuler() const { return m_annuler; }
    QToolButton *popBtnOptions() const { return m_popBtnOptions; }
    bool isSearchPending() const;
    // True while a load of the candidates runs on the worker and every
    // candidate has not come yet.
    bool isLoading() const { return m_chargementEnCours; }
    // The candidates shown before the others have been read.
    static constexpr int kPremierePage = 100;
    // How long a typed name's search may hold the window before it goes to
    // the worker: a frame or two, unnoticed between two keystrokes. 0: every
    // search on the worker.
    static constexpr qint64 kEssaiSurPlaceMs = 25;
    void setEssaiSurPlaceMs(qint64 milliseconds) { m_essaiSurPlaceMs = milliseconds; }
    bool bottomExpanded() const { return m_model->bottomExpanded(); }
    // The points the window grows when the union zone opens.
    int decalageFenetre() const { return m_decalageFenetre; }

    // The duration of the growth of the window (0 in tests).
    static void setAnimationDuration(int milliseconds);
    static int animationDuration();

    // Makes the window for the document.
    class Maker : public KLNewIndiWindowMaker
    {
    public:
        std::unique_ptr<KLNewIndiWindow> make(
            MyDocument &document, int type, const KLIndividu *reference) override;
    };

signals:
    // The answer, just before it goes to the document.
    void answered(qint64 indiID, qint64 unionID, bool creation);
    // After each load of the candidates (the tests count them).
    void candidatsLoaded();
    // The union zone has finished opening.
    void windowExpanded();

protected:
    void invalidate() override;

private:
    void buildSaisieFlashWindow();
    void layoutForRole();
    void lockAndSetSexe(qint64 sexe);
    void preFillForRole();
    void loadListeIndis();
    void showCandidats(const QList<qint64> &codeIDs, bool complete);
    void activeTimerRecherche();
    void showSelection();
    void selectionDidChange(int row);
    void showResumeOfSelection();
    void changeLabelInfosUnion();
    void changeDefaultButton();
    // What follows Create or Choose.
    void goOn(KLNewIndiModel::Next next);
    void expandWindow();
    void collapseWindowBeforeClose();
    bool hasModalWindow() const;
    void endEditing();
    void finish(qint64 indiID, qint64 unionID, bool creation);
    void saveSplitState();
    void reloadOptionsAffichage();
    void changeOptionsAffichage();
    void updateInterface();
    void fitWidthToContents();
    void openMenuOptions();
    QStringList datesToCheck() const;
    // What the person panel holds, for the creation.
    KLFlashIndiValues indiValues() const;
    QString typedPartnerLabel() const;
    KLResult<KLNewIndiModel::Result> createRecords(const KLNewIndiModel &model);
    KLListeCompletionController *completion() const;

    QPointer<MyDocument> m_document;
    std::unique_ptr<KLNewIndiModel> m_model;
    std::unique_ptr<KLFlashIndiController> m_panelIndi;
    std::unique_ptr<KLFlashUnionController> m_panelUnion;
    KLNewTemoinCandidatsModel *m_candidats = nullptr;
    QTimer *m_timerRecherche = nullptr;
    // The summary of the candidate that a search selected, shown once the
    // list has been painted.
    QTimer *m_timerResume = nullptr;
    bool m_selectionParRecherche = false;
    QVariantMap m_dicOptionsAffichage;
    QMetaObject::Connection m_focusConnection;
    QPointer<QPropertyAnimation> m_animation;
    KLDerniereRecherche m_derniereRecherche;
    // The worker's connection of the loads, kept while a load runs even when
    // the window has gone.
    std::shared_ptr<KLConnexionRecherche> m_connexion = std::make_shared<KLConnexionRecherche>();
    bool m_chargementEnCours = false;
    qint64 m_essaiSurPlaceMs = kEssaiSurPlaceMs;
    // Only the first page of the candidates is shown, the rest to come.
    bool m_premierePageSeule = false;
    int m_decalageFenetre = 0;
    int m_positionSplitter = 0;
    // The main divider's distance from the top when the union zone opens.
    int m_dividerTop = 360;
    bool m_handedOver = false;
    // The failed creation's refusal was alerted by the document.
    bool m_creationAlerted = false;

    QWidget *m_mainView = nullptr;
    QWidget *m_vueZoneSansConjoint = nullptr;
    QLabel *m_labelTitreIndividu = nullptr;
    QToolButton *m_popBtnOptions = nullptr;
    QSplitter *m_upperSplitView = nullptr;
    QSplitter *m_mainSplitView = nullptr;
    QWidget *m_vueIndividu = nullptr;
    QWidget *m_vueFondCreer = nullptr;
    QWidget *m_vueFondChoisir = nullptr;
    QTableView *m_table = nullptr;
    QWidget *m_vueBoutonsIndi = nullptr;
    QWidget *m_bandeauUnionHaut = nullptr;
    QLabel *m_tfTitreUnionHaut = nullptr;
    QWidget *m_vueZoneUnion = nullptr;
    QLabel *m_tfTitreUnionBas = nullptr;
    QWidget *m_vueInfosUnion = nullptr;
    QWidget *m_vueBoutonsUnion = nullptr;
    QPushButton *m_creer = nullptr;
    QPushButton *m_choisir = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_annuler = nullptr;
};
