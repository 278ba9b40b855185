#pragma once

#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"

// The fan designer ("CreationThemesArbreEventail"): the themes of fan
// charts, every sector showing the sample person with the sample sex of its
// Sosa number. Its boxes can be selected; the branch shift needs one box
// outside the root generation.
class KLArbreEventailCreationController : public KLArbreCreationGabaritController
{
    Q_OBJECT
public:
    KLArbreEventailCreationController();

    QLineEdit *tfGenAscendance() const { return m_tfGenAscendance; }
    KLArbreStepper *stepGenAscendance() const { return m_stepGenAscendance; }
    QLineEdit *tfAngleAscendance() const { return m_tfAngleAscendance; }
    QComboBox *popDeclinaisons() const { return m_popDeclinaisons; }
    QPushButton *btnDecalage() const { return m_btnDecalage; }
    QPushButton *btnMemoriseCase() const { return m_btnMemoriseCase; }
    QCheckBox *cbArbreHasFond() const { return m_cbArbreHasFond; }

    // The tree background on or off, in the theme and the sample tree's
    // options; not undoable.
    void changeArbreHasFond();

    void loadArbre() override;
    void selectTheme() override;
    void loadListeThemes() override;
    // Loads the theme chosen: a new one for "Nouveau", a user's theme
    // directly, a built-in one through its declinations (listed again with
    // refill).
    void loadOneTheme(bool refill);
    // Loads the declination chosen.
    void loadOneDeclinaison();
    qint64 indexOfSeparator() const { return m_indexOfSeparator; }
    void loadArbreAvecTheme(bool reloadTheme) override;
    void selectionInArbreChangedWithLastSelectedCase(KLArbreCaseView *caseView) override;
    // The fan chart built again from scratch, then the after-change refresh.
    void recalculeArbre();

protected:
    KLArbreCreationTexte::Fenetre fenetreTexte() const override
    {
        return KLArbreCreationTexte::Fenetre::Eventail;
    }
    void addControlesGeneraux(QFormLayout *form) override;
    void addControlesCases(QFormLayout *form, bool hommes) override;
    void updateControlesTheme() override;
    bool themeIntegreChoisi() const override;
    void preparerSauvegarde() override;
    void chargerApresSauvegarde() override { loadOneTheme(false); }
    void montrerApparenceGeneration(bool hommes, const KLArbreCaseApparence &apparence) override;
    void windowDidLoad() override;
    void ajusterCaseRacine(KLArbreCaseIndividuView &racine) override;
    void apresChargement() override;

private:
    QLineEdit *m_tfGenAscendance = nullptr;
    KLArbreStepper *m_stepGenAscendance = nullptr;
    QLineEdit *m_tfAngleAscendance = nullptr;
    QComboBox *m_popDeclinaisons = nullptr;
    QPushButton *m_btnDecalage = nullptr;
    QPushButton *m_btnMemoriseCase = nullptr;
    QCheckBox *m_cbArbreHasFond = nullptr;
    qint64 m_indexOfSeparator = 0;
};
