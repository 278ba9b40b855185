#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsFichesChoix.h"
#include "MainDocument/KLOptionsImpressionWindowContract.h"
#include "Outils/Controls/Fenetres/CoverFlowControllerDelegate.h"

#include <QPageLayout>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class CoverFlowController;
class CoverFlowView;
class KLDocFicheIndiCouple;
class KLModeleFiche;
class KLTableModeleCell;
class MyDocument;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;

// The delays of the card and book dialogs, in milliseconds.
struct KLOptionsFichesDelais {
    // Between a cover-flow selection and the load of its model.
    int selectionModele = 250;
};

// The card options dialog ("OptionsFiches"), a first-level fake-modal
// window over the family file: the user picks a kind of card in the table
// of kinds and one of its models in the cover flow, adjusts the model's
// blocks, page, fonts and content, and writes the card of the centre person
// (or of the selected union) as docx or as text. The written file opens in
// the application chosen in the pop-up. Both ends, a run or Cancel, go
// through MyDocument::retourCreationFiche().
class KLOptionsFichesController : public KLWindowController, public CoverFlowControllerDelegate
{
    Q_OBJECT
public:
    using Delais = KLOptionsFichesDelais;

    KLOptionsFichesController(MyDocument *document, qint64 idIndi, qint64 idUnion, Delais delais = {});
    ~KLOptionsFichesController() override;

    // --- What tests and the book dialog look at ---
    KLModeleFiche &currentModel() const { return *m_currentModel; }
    qint64 typeIndex() const { return m_typeIndex; }
    qint64 modelIndex() const { return m_modelIndex; }
    qint64 idIndi() const { return m_idIndi; }
    qint64 idUnion() const { return m_idUnion; }
    const QString &pathAppli() const { return m_pathAppli; }
    QTableView *tvListeFiches() const { return m_tvListeFiches; }
    CoverFlowView *vueCoverflow() const { return m_vueCoverflow; }
    QTabWidget *onglets() const { return m_onglets; }
    QPushButton *printBtn() const { return m_printBtn; }
    QPushButton *exportBtn() const { return m_exportBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QComboBox *cmbEpaisseur() const { return m_cmbEpaisseur; }
    QComboBox *cmbFontName() const { return m_cmbFontName; }
    QWidget *editorBtns() const { return m_editorBtns; }
    QLabel *lblInfosPapier() const { return m_lblInfosPapier; }
    // The block matrix's rows (block entries from the first shown one on).
    QList<QCheckBox *> matrixBlocs() const { return m_matrixRows; }
    QCheckBox *optionBox(const QString &name) const;
    // The print information the page setup edits (the application's shared one).
    QPageLayout &printInfo() const { return *m_printInfo; }
    // The card document of the last run; none before a run.
    KLDocFicheIndiCouple *mDoc() const { return m_doc.get(); }

    // --- Actions ---
    // Loads the model the browser rests on and lays the options out.
    virtual void selectionModele();
    void updateMatrixFromArrayBlocs();
    void updateArrayBlocsFromMatrix();
    virtual void updateTitreFiche();
    void printLayout();
    void updateLayoutLabel();
    void resetModele();
    // The write buttons: exportBtn writes text, printBtn docx.
    virtual void exportDoc(QAbstractButton *sender);
    // Opens a written file: a docx with the application of "prefAppliDOCX"
    // (a listed desktop entry; "finder" reveals it), anything else with the
    // desktop's default application.
    static void openDocument(const QUrl &file);
    virtual void cancel();
    void appliSelected(const QString &application);
    // Progress hooks of a long run.
    void setMaxProgress(qint64 maximum);
    void setCurProgress(qint64 value);
    // True, after clicking Cancel, when the point (window coordinates) is on it.
    bool isCancelEvent(const QPoint &point);

    bool canProceedEvent(QEvent *event) override;
    void coverFlowSelectionDidChange(int index) override;

    class Maker : public KLOptionsFichesWindowMaker
    {
    public:
        void setDelais(Delais delais) { m_delais = delais; }
        std::unique_ptr<KLOptionsFichesWindow> make(
            MyDocument &document, qint64 indiID, qint64 unionID) override;

    private:
        Delais m_delais;
    };

signals:
    // A model was loaded into the options (after a rested selection).
    void modeleCharge();

protected:
    // What differs between the card and the book dialog.
    struct Genre {
        QString layoutName; // the window's object name
        QString prefix; // of the defaults: "docFiche_" or "docLivre_"
        KLOptionsFichesChoix::Lignes lignes;
        std::function<qint32(qint64)> typeAt;
        int premierBloc = 1; // the first block entry the matrix shows
        bool testCouple = true;
        std::shared_ptr<KLModeleFiche> modele;
    };
    KLOptionsFichesController(
        MyDocument *document, qint64 idIndi, qint64 idUnion, Delais delais, Genre genre);

    void invalidate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // After a model load, for the kind's own options.
    virtual void layoutOptionsForType(qint32 type);
    // After a load that copied the shipped model: stamps and saves it.
    virtual void premierUsage();
    // Remembers the chosen row and model and prepares the model for a run.
    void memoriserChoix();
    void fermer();
    void alerterEchec(const KLError &error);
    // Refuses, with its alert, margins that leave the text no room on the
    // model's paper (with that binding margin, in the user's unit).
    bool margesAcceptees(double reliure);
    // A check box that shows and edits a flag of the working model.
    void lier(QCheckBox *box, bool (KLModeleFiche::*get)() const, void (KLModeleFiche::*set)(bool));
    qint32 typeCourant() const;
    int selectedRow() const;

    const Genre &genre() const { return m_genre; }
    MyDocument *mainDocument() const { return m_mainDocument; }
    std::shared_ptr<KLModeleFiche> modelePartage() const { return m_currentModel; }
    void setDoc(std::unique_ptr<KLDocFicheIndiCouple> doc);
    void refreshControls();

    QTabWidget *m_onglets = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_exportBtn = nullptr;
    QPushButton *m_printBtn = nullptr;
    QGroupBox *m_boxMarges = nullptr;
    bool m_closing = false;

private:
    class ListeModel;
    struct Liaison;

    void buildLayout();
    QWidget *buildPresentationTab();
    void awake();
    void ajusteHauteursLignes();
    void loadCoverFlow();
    void selectItemInCoverFlow(int index);
    void listeSelectionDidChange();
    void enableControlsFromArrayBlocs();
    void activeOptionsForBloc(const QString &code, bool activate);
    void chooseApplication();

    Genre m_genre;
    Delais m_delais;
    MyDocument *m_mainDocument = nullptr;
    std::shared_ptr<KLModeleFiche> m_currentModel;
    std::unique_ptr<KLDocFicheIndiCouple> m_doc;
    bool m_didAlert = false;
    qint64 m_modelIndex = 0;
    qint64 m_typeIndex = 1;
    qint64 m_idIndi = 0;
    qint64 m_idUnion = 0;
    QString m_pathAppli;
    QTimer m_timerAfficheImage;
    bool m_premierLancement = true;
    QPageLayout *m_printInfo = nullptr;
    bool m_updating = false;
    bool m_forwarding = false;
    bool m_sansTest = false;
    int m_shownRow = -1;

    QTableView *m_tvListeFiches = nullptr;
    KLTableModeleCell *m_cell = nullptr;
    ListeModel *m_liste = nullptr;
    CoverFlowView *m_vueCoverflow = nullptr;
    QPointer<CoverFlowController> m_coverFlowController;
    QWidget *m_matrixBox = nullptr;
    QVBoxLayout *m_matrixLayout = nullptr;
    QList<QCheckBox *> m_matrixRows;
    QGroupBox *m_groupIndi = nullptr;
    QComboBox *m_cmbFontName = nullptr;
    QComboBox *m_cmbPrenoms = nullptr;
    QComboBox *m_cmbDate = nullptr;
    QComboBox *m_cmbLieu = nullptr;
    QComboBox *m_cmbEpaisseur = nullptr;
    QDoubleSpinBox *m_marges[4] = {};
    QLabel *m_lblInfosPapier = nullptr;
    QLabel *m_lblAppli = nullptr;
    QPushButton *m_cmbAppli = nullptr;
    QWidget *m_editorBtns = nullptr;
    QList<Liaison> m_liaisons;
    // Sets the other option controls from the working model.
    std::vector<std::function<void()>> m_rafraichir;
};
