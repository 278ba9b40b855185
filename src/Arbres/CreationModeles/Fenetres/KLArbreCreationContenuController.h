#pragma once

#include "Arbres/CreationModeles/KLArbreCreationContenu.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class KLArbre;
class KLArbreCaseContenu;
class KLArbreCaseIndividuView;
class KLArbreCreationContenuLignes;
class KLArbreCreationContenuTable;
class KLArbreDoubleSlider;
class KLArbreStepper;
class KLArbreTheme;
class KLPaletteArbreCasePreview;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

// The box-content designer ("CreationContenusArbre"): a box-content model
// composed line by line (which lines a person box shows, in which order,
// with which per-line style) and with its first-name, place, date and
// event-label formats, shown live on a sample box of the opener's sample
// tree, and saved as a new model with its preview. The opener hands it the
// sample tree and the theme being edited, then runs it as a window-modal
// sheet; its end tells whether a model was saved (1) or not (0). Closing it
// without saving drops the edits.
class KLArbreCreationContenuController : public QObject
{
    Q_OBJECT
public:
    KLArbreCreationContenuController();
    ~KLArbreCreationContenuController() override;

    // Set by the opener before the window loads. Without a tree the sample
    // box lies on a tree of its own; without a theme it takes a plain look
    // and a new content.
    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre) { m_arbre = arbre; }
    std::shared_ptr<KLArbreTheme> currentTheme() const { return m_currentTheme; }
    void setCurrentTheme(const std::shared_ptr<KLArbreTheme> &theme) { m_currentTheme = theme; }

    // The window, built and loaded on first use.
    QDialog *window();
    // Runs the window as a window-modal sheet over the owner's window; the
    // completion takes the return code once it ends.
    void beginSheet(QWidget *owner, std::function<void(int)> completion);

    // --- State ------------------------------------------------------------------------
    bool contenuChanged() const { return m_contenuChanged; }
    qint64 basculeContenu() const { return m_basculeContenu; }
    const QList<int> &arrayVisiblesLines() const { return m_arrayVisiblesLines; }
    std::shared_ptr<KLArbreCaseContenu> currentContenu() const { return m_currentContenu; }
    // The kind of the content being edited: 0 ascendance, 17 descendance.
    int typeContenu() const { return m_typeContenu; }
    KLArbreCaseIndividuView *vignette() const { return m_vignette.get(); }
    KLArbreCreationContenuLignes *modeleDisponibles() const { return m_modeleDisponibles; }
    KLArbreCreationContenuLignes *modeleVisibles() const { return m_modeleVisibles; }

    // --- Controls -----------------------------------------------------------------------
    KLPaletteArbreCasePreview *previewContenu() const { return m_previewContenu; }
    QComboBox *popContenusDispos() const { return m_popContenusDispos; }
    KLArbreCreationContenuTable *tvContenuAvalaibleLines() const { return m_tvDisponibles; }
    KLArbreCreationContenuTable *tvContenuVisibleLines() const { return m_tvVisibles; }
    QCheckBox *cbContenuGras() const { return m_cbGras; }
    QCheckBox *cbContenuItalique() const { return m_cbItalique; }
    QCheckBox *cbContenuSouligne() const { return m_cbSouligne; }
    QLineEdit *textContenuTaille() const { return m_textTaille; }
    KLArbreStepper *stepContenuTaille() const { return m_stepTaille; }
    QLineEdit *textContenuLighten() const { return m_textLighten; }
    KLArbreStepper *stepContenuLighten() const { return m_stepLighten; }
    QWidget *vueSliderSeparateur() const { return m_vueSliderSeparateur; }
    KLArbreDoubleSlider *sliderLargeurSeparateur() const { return m_sliderSeparateur; }
    QComboBox *popFormatPrenoms() const { return m_popFormatPrenoms; }
    QComboBox *popFormatLieux() const { return m_popFormatLieux; }
    QComboBox *popFormatDates() const { return m_popFormatDates; }
    QComboBox *popFormatIntitules() const { return m_popFormatIntitules; }
    QPushButton *btnCreateNewContenu() const { return m_btnEnregistrer; }
    QPushButton *btnValidate() const { return m_btnFermer; }

    // --- Actions ------------------------------------------------------------------------
    // The model chosen in the pop-up is opened and shown.
    void selectContenu();
    void addLineContenu();
    void removeLineContenu();
    void changeGras();
    void changeItalique();
    void changeSouligne();
    // The size (points) and the lightening factor from their steppers'
    // numbers, or from the number typed in their fields.
    void changeContenuTaille(double taille);
    void changeContenuLighten(double facteur);
    void changeLargeurSeparateur();
    void changeFormatPrenoms();
    void changeFormatLieux();
    void changeFormatDate();
    void changeFormatIntitule();
    // Saves the content as a new model with the sample box's preview; a
    // written model is listed and opened.
    void createNewContenu();
    // Ends the sheet: 1 when a model was saved, else 0. The sample tree
    // takes back the kind it had at the opening.
    void validate();

    // The content line of that row selected alone (none for a row past the list).
    void selectionnerLigne(int ligne);
    // The selected content lines' types, in row order.
    QList<int> selectedTypesChamp() const;
    // The lightening stepper's steps.
    static constexpr double kPasEclaircissement = 0.05;

private:
    void buildWindow();
    void windowDidLoad();
    void loadListeChampsDisponibles();
    void loadListeContenus();
    // The model pop-up filled again; the list it shows.
    KLMenuDescription remplirListeContenus();
    // The end of the sheet, however it ends.
    void terminer();
    void openOneContenu();
    void loadCurrentContenu();
    void createExempleContenu();
    void updateInterface();
    void updatePreviewAfterListChanged();
    void updatePreviewAfterCaseChanged();
    void ajusterVignette();
    void redessiner();
    int ligneSelectionnee() const;
    bool deposer(KLArbreCreationContenu::Glisse glisse, qint64 valeur, int ligne);
    void changerAttribut(KLArbreCreationContenu::Attribut attribut, double valeur);
    void changerFormat(KLArbreCreationContenu::Format format, QComboBox *pop);
    // The sample box's picture as one PDF page, its bounds inset by 4 points.
    QByteArray previewPDF() const;
    // The kind of the pop-up's entry at the index.
    int typePourIndex(int index) const;

    KLArbre *m_arbre = nullptr;
    std::unique_ptr<KLArbre> m_arbrePropre;
    std::optional<int> m_typeArbreAvant;
    std::shared_ptr<KLArbreTheme> m_currentTheme;
    std::shared_ptr<KLArbreCaseContenu> m_currentContenu;
    std::shared_ptr<KLArbreCaseIndividuView> m_vignette;
    QList<int> m_arrayVisiblesLines;
    QList<int> m_arrayChampsDisponibles;
    qint64 m_basculeContenu = 0;
    int m_typeContenu = 0;
    bool m_contenuChanged = false;
    bool m_charge = false;
    std::function<void(int)> m_completion;

    QPointer<QDialog> m_window;
    KLPaletteArbreCasePreview *m_previewContenu = nullptr;
    QComboBox *m_popContenusDispos = nullptr;
    KLArbreCreationContenuTable *m_tvDisponibles = nullptr;
    KLArbreCreationContenuTable *m_tvVisibles = nullptr;
    KLArbreCreationContenuLignes *m_modeleDisponibles = nullptr;
    KLArbreCreationContenuLignes *m_modeleVisibles = nullptr;
    QPushButton *m_btnAjouter = nullptr;
    QPushButton *m_btnRetirer = nullptr;
    QCheckBox *m_cbGras = nullptr;
    QCheckBox *m_cbItalique = nullptr;
    QCheckBox *m_cbSouligne = nullptr;
    QLineEdit *m_textTaille = nullptr;
    KLArbreStepper *m_stepTaille = nullptr;
    QLineEdit *m_textLighten = nullptr;
    KLArbreStepper *m_stepLighten = nullptr;
    QWidget *m_vueSliderSeparateur = nullptr;
    KLArbreDoubleSlider *m_sliderSeparateur = nullptr;
    QComboBox *m_popFormatPrenoms = nullptr;
    QComboBox *m_popFormatLieux = nullptr;
    QComboBox *m_popFormatDates = nullptr;
    QComboBox *m_popFormatIntitules = nullptr;
    QPushButton *m_btnEnregistrer = nullptr;
    QPushButton *m_btnFermer = nullptr;
};
