#pragma once

#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"
#include "Arbres/CreationModeles/KLArbreCreationEventail.h"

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

    // --- Fan geometry ---------------------------------------------------------------------
    QLineEdit *tfEspaceCases() const { return m_tfEspaceCases; }
    QLineEdit *tfEspaceGenerations() const { return m_tfEspaceGenerations; }
    QLineEdit *tfMargePerCent() const { return m_tfMargePerCent; }
    QLineEdit *tfDecalagePerCent() const { return m_tfDecalagePerCent; }
    QLineEdit *tfAjustementVertical() const { return m_tfAjustementVertical; }
    // The kind chosen goes to the sample fan's options; the theme and
    // background lists are built again for it (a default theme of the kind
    // is taken). An entry outside the three kinds only reloads the lists.
    void changeTypeArbre(QObject *sender);
    // The sender's whole value shown by the generation field and its
    // stepper; the fan takes it at its next build.
    void changeNbGenAscendance(QObject *sender);
    // The sender's whole value into the theme, then the fan built again.
    void changeAngleAscendance(QObject *sender);
    void changeEspaceCase(QObject *sender);
    void changeEspaceGeneration(QObject *sender);
    // The paper format chosen in the sender into the theme; the fan is told,
    // then built again.
    void changeTaillePapier(QObject *sender);
    // The percent fields' values into the theme, whatever the sender, then
    // the fan built again.
    void changeMarge(QObject *sender);
    void changeDecalageBranche(QObject *sender);
    void changeAjustementVertical(QObject *sender);
    // The branch offset into the theme, then the ancestors of the one
    // selected sector shifted by it (nothing moves unless exactly one
    // sector is selected) and the fan laid out again, not rebuilt.
    void decaleBranche(QObject *sender);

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
    // A paste ends with the paper action, which builds the fan again.
    void apresCollageStyle() override;

private:
    QLineEdit *m_tfGenAscendance = nullptr;
    KLArbreStepper *m_stepGenAscendance = nullptr;
    QLineEdit *m_tfAngleAscendance = nullptr;
    QComboBox *m_popDeclinaisons = nullptr;
    QPushButton *m_btnDecalage = nullptr;
    QPushButton *m_btnMemoriseCase = nullptr;
    QCheckBox *m_cbArbreHasFond = nullptr;
    qint64 m_indexOfSeparator = 0;

    // --- Fan geometry ---------------------------------------------------------------------
    void addControlesGeometrie(QFormLayout *form);
    void updateControlesGeometrie();
    void changeGeometrie(KLArbreCreationEventail::Geometrie geometrie, const QString &texte);
    QLineEdit *m_tfEspaceCases = nullptr;
    QLineEdit *m_tfEspaceGenerations = nullptr;
    QLineEdit *m_tfMargePerCent = nullptr;
    QLineEdit *m_tfDecalagePerCent = nullptr;
    QLineEdit *m_tfAjustementVertical = nullptr;
};
