#pragma once

#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"

class KLArbreColorWell;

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
};
