#pragma once

#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"

// The classic designer ("CreationThemesArbre"): the themes of unlimited
// ascendance and grouped descendance trees, edited on the open document's
// centre person with that person's ancestors or descendants. Its boxes
// cannot be selected: an action changes every box of the edited sides (the
// women, and all the others as the men). It runs fake-modal over the tree
// window it came from.
class KLArbreCreationThemesController : public KLArbreCreationBaseController
{
    Q_OBJECT
public:
    KLArbreCreationThemesController();

    QLineEdit *textFieldAscendance() const { return m_textFieldAscendance; }
    QLineEdit *textFieldDescendance() const { return m_textFieldDescendance; }
    KLArbreStepper *stepperAscendance() const { return m_stepperAscendance; }
    KLArbreStepper *stepperDescendance() const { return m_stepperDescendance; }
    QPushButton *btnCreerContenu() const { return m_btnCreerContenu; }
    QPushButton *btnCreerTrait() const { return m_btnCreerTrait; }
    KLArbreDoubleSlider *sliderTraitHomme() const { return m_sliderTraitHomme; }
    KLArbreDoubleSlider *sliderTraitFemme() const { return m_sliderTraitFemme; }

    // The boxes of the last build: the women, and all the others.
    const QList<KLArbreCaseIndividuView *> &arrCasesHomme() const { return m_arrCasesHomme; }
    const QList<KLArbreCaseIndividuView *> &arrCasesFemme() const { return m_arrCasesFemme; }
    // The boxes the last targeting step chose.
    QList<KLArbreCaseIndividuView *> casesEditees() const;

    void loadArbreAvecTheme(bool reloadTheme) override;

protected:
    void addControlesGeneraux(QFormLayout *form) override;
    void addControlesCases(QFormLayout *form, bool hommes) override;
    void windowDidLoad() override;

private:
    void loadOneTheme();
    void miscellaneousAfterInitialLoading();

    QLineEdit *m_textFieldAscendance = nullptr;
    QLineEdit *m_textFieldDescendance = nullptr;
    KLArbreStepper *m_stepperAscendance = nullptr;
    KLArbreStepper *m_stepperDescendance = nullptr;
    QPushButton *m_btnCreerContenu = nullptr;
    QPushButton *m_btnCreerTrait = nullptr;
    KLArbreDoubleSlider *m_sliderTraitHomme = nullptr;
    KLArbreDoubleSlider *m_sliderTraitFemme = nullptr;
    QList<KLArbreCaseIndividuView *> m_arrCasesHomme;
    QList<KLArbreCaseIndividuView *> m_arrCasesFemme;
};
