#pragma once

#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"
#include "Arbres/CreationModeles/KLArbreCreationPlacement.h"

class KLArbreColorWell;
class QBoxLayout;
class QGroupBox;
class QScrollArea;
class QToolButton;

// The illustrated designer ("CreationThemesArbreGraphique"): the templates
// of illustrated trees, whose boxes sit at fixed places on a page, each
// showing the sample person. Its boxes can be selected; selecting one shows
// its size in millimetres.
class KLArbreGraphiqueCreationThemesController : public KLArbreCreationGabaritController
{
    Q_OBJECT
public:
    KLArbreGraphiqueCreationThemesController();

    QLineEdit *textFieldAscendance() const { return m_textFieldAscendance; }
    KLArbreStepper *stepperAscendance() const { return m_stepperAscendance; }
    QCheckBox *cbArbreVertical() const { return m_cbArbreVertical; }
    QComboBox *popFormat() const { return m_popFormat; }
    KLArbreColorWell *colorSelection() const { return m_colorSelection; }
    QLineEdit *tfLargeurCase() const { return m_tfLargeurCase; }
    QLineEdit *tfHauteurCase() const { return m_tfHauteurCase; }
    KLArbreStepper *stepLargeurCase() const { return m_stepLargeurCase; }
    KLArbreStepper *stepHauteurCase() const { return m_stepHauteurCase; }

    KLArbreDoubleSlider *sliderRotationHommme() const { return m_sliderRotationHommme; }
    KLArbreDoubleSlider *sliderRotationFemme() const { return m_sliderRotationFemme; }

    void loadArbreAvecTheme(bool reloadTheme) override;
    void selectTheme() override;
    void loadListeThemes() override;
    // Loads the theme chosen in the pop-up, a new one for "Nouveau".
    void loadOneTheme();
    void selectionInArbreChangedWithLastSelectedCase(KLArbreCaseView *caseView) override;

    // --- Placement of the template boxes ---------------------------------------------
    QCheckBox *cbVerrouiller() const { return m_cbVerrouiller; }
    QCheckBox *cbShowId() const { return m_cbShowId; }
    // The tools group: lock, box numbers, nudges, remembering, aligning and
    // distributing.
    QGroupBox *boxOutils() const { return m_boxOutils; }
    QToolButton *btnMoveLeft() const { return m_btnMoveLeft; }
    QToolButton *btnMoveRight() const { return m_btnMoveRight; }
    QToolButton *btnMoveTop() const { return m_btnMoveTop; }
    QToolButton *btnMoveBottom() const { return m_btnMoveBottom; }
    QPushButton *btnMemoriseCase() const { return m_btnMemoriseCase; }
    QPushButton *btnAligneSelection() const { return m_btnAligneSelection; }
    QPushButton *btnRepartirCases() const { return m_btnRepartirCases; }

    // The template kind chosen: the tree's kind, then its themes and
    // background images listed again.
    void changeTypeArbre(QObject *sender);
    // The page's orientation: the controls in a column at the left of the
    // sample tree (portrait) or in a row above it (landscape), the theme's
    // orientation, and the sample tree placed on its page again.
    void changeOrientation(QObject *sender);
    void changeTaillePapier(QObject *sender);
    // Every box shows its number while the box is checked.
    void changeShowCaseId(QObject *sender);
    // The border colour of the selected boxes, from the sender's well.
    void changeCouleurSelection(QObject *sender);
    // The lock: the theme keeps it, the size controls are off while on.
    void changeVerrouiller(QObject *sender);
    // One point each way for the selected boxes.
    void moveLeft1Pixel(QObject *sender);
    void moveRight1Pixel(QObject *sender);
    void moveTop1Pixel(QObject *sender);
    void moveBottom1Pixel(QObject *sender);
    // The width or height in millimetres of the sender (a size field or its
    // stepper) for every selected box; the theme is not touched.
    void changeLargeurCase(QObject *sender);
    void changeHauteurCase(QObject *sender);
    // The selected boxes take the remembered size and, along the theme's
    // reading direction, its y (direction 0) or its x.
    void aligneSelection(QObject *sender);
    // The boxes of each selected generation past the parents spaced evenly
    // between its first and last box along the reading direction.
    void repartirCasesGeneration(QObject *sender);
    // The rotation slider's angle for the edited boxes and their theme models.
    void changeRotationCase(QObject *sender);

protected:
    KLArbreCreationTexte::Fenetre fenetreTexte() const override
    {
        return KLArbreCreationTexte::Fenetre::Graphique;
    }
    void addControlesGeneraux(QFormLayout *form) override;
    void addControlesCases(QFormLayout *form, bool hommes) override;
    void updateControlesTheme() override;
    bool themeIntegreChoisi() const override;
    void preparerSauvegarde() override;
    void apresEchecSauvegarde() override;
    void chargerApresSauvegarde() override { loadOneTheme(); }
    void montrerApparenceGeneration(bool hommes, const KLArbreCaseApparence &apparence) override;
    void windowDidLoad() override;
    void ajusterCaseRacine(KLArbreCaseIndividuView &racine) override;
    void apresChargement() override;

private:
    // The sample tree's offsets of its page.
    QPointF offsetGabarit() const;
    // The box size fields show the box's frame.
    void montrerTailleCase(const KLArbreCaseView &caseView);
    QLineEdit *m_textFieldAscendance = nullptr;
    KLArbreStepper *m_stepperAscendance = nullptr;
    QCheckBox *m_cbArbreVertical = nullptr;
    QComboBox *m_popFormat = nullptr;
    KLArbreColorWell *m_colorSelection = nullptr;
    QLineEdit *m_tfLargeurCase = nullptr;
    QLineEdit *m_tfHauteurCase = nullptr;
    KLArbreStepper *m_stepLargeurCase = nullptr;
    KLArbreStepper *m_stepHauteurCase = nullptr;
    KLArbreDoubleSlider *m_sliderRotationHommme = nullptr;
    KLArbreDoubleSlider *m_sliderRotationFemme = nullptr;

    // --- Placement of the template boxes ---------------------------------------------
    // The tools group after the women's tab view, the two tab views and it
    // in a box layout that the orientation turns.
    void addOutilsPlacement();
    void disposerReglages(KLArbreCreationPlacement::Disposition disposition);
    void deplacerSelection(KLArbreCreationPlacement::Pas pas);
    void changerTailleCases(QObject *sender, bool largeur);
    QCheckBox *m_cbVerrouiller = nullptr;
    QCheckBox *m_cbShowId = nullptr;
    QGroupBox *m_boxOutils = nullptr;
    QToolButton *m_btnMoveLeft = nullptr;
    QToolButton *m_btnMoveRight = nullptr;
    QToolButton *m_btnMoveTop = nullptr;
    QToolButton *m_btnMoveBottom = nullptr;
    QPushButton *m_btnMemoriseCase = nullptr;
    QPushButton *m_btnAligneSelection = nullptr;
    QPushButton *m_btnRepartirCases = nullptr;
    QBoxLayout *m_rangeeReglages = nullptr;
    QBoxLayout *m_disposition = nullptr;
    QScrollArea *m_defilementReglages = nullptr;
    int m_largeurColonne = 0;
};
