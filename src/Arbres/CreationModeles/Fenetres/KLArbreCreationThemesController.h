#pragma once

#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"

// The classic designer ("CreationThemesArbre"): the themes of unlimited
// ascendance and grouped descendance trees, edited on the open document's
// centre person with that person's ancestors or descendants. Its boxes
// cannot be selected: an action changes every box of the edited sides (the
// women, and all the others as the men). It runs fake-modal over the tree
// window it came from.
class KLArbreCreationContenuController;
class QLabel;

class KLArbreCreationThemesController : public KLArbreCreationBaseController
{
    Q_OBJECT
public:
    KLArbreCreationThemesController();
    ~KLArbreCreationThemesController() override;

    QLineEdit *textFieldAscendance() const { return m_textFieldAscendance; }
    QLineEdit *textFieldDescendance() const { return m_textFieldDescendance; }
    KLArbreStepper *stepperAscendance() const { return m_stepperAscendance; }
    KLArbreStepper *stepperDescendance() const { return m_stepperDescendance; }
    QPushButton *btnCreerContenu() const { return m_btnCreerContenu; }
    QPushButton *btnCreerTrait() const { return m_btnCreerTrait; }
    KLArbreDoubleSlider *sliderTraitHomme() const { return m_apparenceHomme.sliderTrait; }
    KLArbreDoubleSlider *sliderTraitFemme() const { return m_apparenceFemme.sliderTrait; }
    const QStringList &imagesFondCaseDisponibles() const { return m_imagesFondCaseDisponibles; }
    const QStringList &cadresCaseDisponibles() const { return m_cadresCaseDisponibles; }

    // The whole-tree settings.
    QCheckBox *cbImprimerLignesVides() const { return m_cbImprimerLignesVides; }
    QCheckBox *cbCasesLargeurFixe() const { return m_cbCasesLargeurFixe; }
    KLArbreDoubleSlider *sliderLargeurTailleFixe() const { return m_sliderLargeurTailleFixe; }
    QLabel *labelMinLargeurFixe() const { return m_labelMinLargeurFixe; }
    QLabel *labelMaxLargeurFixe() const { return m_labelMaxLargeurFixe; }
    QLabel *labelCurrentLargeurFixe() const { return m_labelCurrentLargeurFixe; }
    QComboBox *popCadreArbre() const { return m_popCadreArbre; }
    QLabel *imgViewCadreArbre() const { return m_imgViewCadreArbre; }
    QCheckBox *cbArbreHasCadre() const { return m_cbArbreHasCadre; }
    QCheckBox *cbArbreHasFond() const { return m_cbArbreHasFond; }
    QCheckBox *cbOmbre() const { return m_cbOmbre; }
    KLArbreDoubleSlider *sliderOmbreAngle() const { return m_sliderOmbreAngle; }
    QLineEdit *textOmbreOpacity() const { return m_textOmbreOpacity; }
    KLArbreStepper *stepOmbreOpacity() const { return m_stepOmbreOpacity; }
    KLArbreDoubleSlider *sliderOmbreLargeur() const { return m_sliderOmbreLargeur; }

    // The whole-tree settings' actions: each changes the sample tree's option
    // (undoably), writes the theme being edited and refreshes the controls
    // (but for the empty lines).
    void changeImprimerLignesVides();
    void changeHasCasesLargeurFixe();
    void changeLargeurFixe();
    void changeModeleCadreArbre();
    void changeArbreHasCadre();
    void changeArbreHasFond();
    void changeHasShadow();
    void changeShadowAngle();
    void changeShadowAspect();
    // The opacity in percent, from the field or the stepper that sent it.
    void changeShadowOpacity(QObject *sender);

    // Sets every control from the sample tree's options and the theme,
    // sending no action.
    void updateControls() override;
    // An undo or a redo of the sample tree: the theme takes the options back.
    void undoerArbreDidUndoOrRedo() override;

    // The boxes of the last build: the women, and all the others.
    const QList<KLArbreCaseIndividuView *> &arrCasesHomme() const { return m_arrCasesHomme; }
    const QList<KLArbreCaseIndividuView *> &arrCasesFemme() const { return m_arrCasesFemme; }
    // The boxes the last targeting step chose.
    QList<KLArbreCaseIndividuView *> casesEditees() const override;
    // For each changed side, the start well's colour becomes the end colour
    // and the end well's the start colour, of the boxes and the theme.
    void swapGradientColors(QObject *sender) override;

    void loadArbreAvecTheme(bool reloadTheme) override;
    void selectTheme() override;
    void loadListeThemes() override;
    // Index of the "Descendance" heading in the theme list.
    qint64 basculeTheme() const { return m_basculeTheme; }
    // Loads the theme chosen in the pop-up; false when it cannot be read
    // (an alert says so and the theme in use stays).
    bool loadOneTheme();

    // The box-content designer, run as a sheet over this window
    // (btnCreerContenu); its controller stays until the next opening.
    void showSheetCreationContenu();
    KLArbreCreationContenuController *contenuController() const { return m_contenuController.get(); }
    // The sheet's end: after a saved content model, asked whether the
    // theme takes the contents chosen in the content lists (filled again);
    // yes writes the theme again under its entry's title, lists the themes
    // again on the user's theme just written, loads it and builds the
    // sample tree again.
    void sheetCreationContenuDidEnd(int returnCode);

protected:
    void addControlesGeneraux(QFormLayout *form) override;
    void addControlesCases(QFormLayout *form, bool hommes) override;
    void windowDidLoad() override;
    QList<std::shared_ptr<KLArbreCaseApparence>> apparencesEditees(bool hommes) const override;
    QList<std::shared_ptr<KLArbreCaseContenu>> contenusEdites(bool hommes) const override;
    QList<KLArbreCaseIndividuView *> casesDuCote(bool hommes) const override
    {
        return hommes ? m_arrCasesHomme : m_arrCasesFemme;
    }
    QList<std::shared_ptr<KLArbreTraitView>> traitsEdites(bool hommes) const override;
    bool themeIntegreChoisi() const override;
    void preparerSauvegarde() override;
    void chargerApresSauvegarde() override { loadOneTheme(); }

private:
    void addControlesArbre(QFormLayout *form);
    void updateControlesArbre();
    void updateControlesCases();
    void envoyerParametre(int code, const QVariant &valeur, bool rafraichir = true);
    void miscellaneousAfterInitialLoading();
    void reprendreContenus();
    // The theme pop-up's user entry of that name among the themes of the kind.
    int entreeThemeUtilisateur(const QString &nom, int type) const;

    QLineEdit *m_textFieldAscendance = nullptr;
    QLineEdit *m_textFieldDescendance = nullptr;
    KLArbreStepper *m_stepperAscendance = nullptr;
    KLArbreStepper *m_stepperDescendance = nullptr;
    QPushButton *m_btnCreerContenu = nullptr;
    QPushButton *m_btnCreerTrait = nullptr;
    QCheckBox *m_cbImprimerLignesVides = nullptr;
    QCheckBox *m_cbCasesLargeurFixe = nullptr;
    KLArbreDoubleSlider *m_sliderLargeurTailleFixe = nullptr;
    QLabel *m_labelMinLargeurFixe = nullptr;
    QLabel *m_labelMaxLargeurFixe = nullptr;
    QLabel *m_labelCurrentLargeurFixe = nullptr;
    QComboBox *m_popCadreArbre = nullptr;
    QLabel *m_imgViewCadreArbre = nullptr;
    QCheckBox *m_cbArbreHasCadre = nullptr;
    QCheckBox *m_cbArbreHasFond = nullptr;
    QCheckBox *m_cbOmbre = nullptr;
    KLArbreDoubleSlider *m_sliderOmbreAngle = nullptr;
    QLineEdit *m_textOmbreOpacity = nullptr;
    KLArbreStepper *m_stepOmbreOpacity = nullptr;
    KLArbreDoubleSlider *m_sliderOmbreLargeur = nullptr;
    qint64 m_basculeTheme = 0;
    QList<KLArbreCaseIndividuView *> m_arrCasesHomme;
    QList<KLArbreCaseIndividuView *> m_arrCasesFemme;
    std::unique_ptr<KLArbreCreationContenuController> m_contenuController;
};
