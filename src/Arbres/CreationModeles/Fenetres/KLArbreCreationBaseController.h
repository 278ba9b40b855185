#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/CreationModeles/KLArbreCreationApparence.h"
#include "Arbres/CreationModeles/KLArbreCreationTexte.h"
#include "Arbres/CreationModeles/KLArbreCreationThemesRules.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>

class KLArbre;
class KLArbreCaseApparence;
class KLArbreCaseContenu;
class KLArbreColorWell;
class KLArbreTraitView;
class QStackedWidget;
class QToolButton;
class KLArbreCaseIndividuView;
class KLArbreDoubleSlider;
class KLArbreScrollView;
class KLArbreStepper;
class KLArbreTheme;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QWidget;

// The box look controls of one side (men or women) of a designer; the
// illustrated designer has none, the fan designer those marked fan.
struct KLArbreCreationControlesApparence {
    QComboBox *popRemplissage = nullptr; // fan
    QStackedWidget *tabRemplissage = nullptr; // fan
    KLArbreColorWell *colorCaseUnie = nullptr; // fan
    KLArbreColorWell *color1Gradient = nullptr; // fan
    KLArbreColorWell *color2Gradient = nullptr; // fan
    QToolButton *btnSwapGradient = nullptr; // fan
    KLArbreDoubleSlider *sliderAngleGradient = nullptr; // fan
    QLineEdit *tfAngleGradient = nullptr; // fan only
    QComboBox *popImageFond = nullptr;
    QWidget *vueBordure = nullptr; // fan
    QComboBox *popBordure = nullptr; // fan
    QStackedWidget *tabBordure = nullptr; // fan
    QComboBox *popBordureLigne = nullptr;
    KLArbreColorWell *colorBordure = nullptr; // fan
    KLArbreDoubleSlider *sliderLargBordure = nullptr; // fan
    KLArbreDoubleSlider *sliderLargCadreCase = nullptr;
    QComboBox *popModeleCadreCase = nullptr;
    QComboBox *popTypeTrait = nullptr;
    QComboBox *popStyleTrait = nullptr;
    KLArbreDoubleSlider *sliderTrait = nullptr;
    KLArbreColorWell *colorTrait = nullptr;
};

// The box text controls of one side; the template designers add the size
// label and its reset, the fan designer the line spacing and text mode.
struct KLArbreCreationControlesTexte {
    QComboBox *popContenu = nullptr;
    KLArbreDoubleSlider *sliderPolice = nullptr;
    QLineEdit *labelTailleRelative = nullptr; // templates
    QPushButton *btnResetTaille = nullptr; // templates
    KLArbreColorWell *colorPolice = nullptr;
    QComboBox *segAlignment = nullptr; // left, centre, right
    QLineEdit *tfInterligne = nullptr; // fan
    QComboBox *popModeTexte = nullptr; // fan
};

// The box photo controls of one side; the frame-model pop-up is not in
// the fan designer.
struct KLArbreCreationControlesPhoto {
    QCheckBox *cbHasPhoto = nullptr;
    QComboBox *segPositionPhoto = nullptr;
    KLArbreDoubleSlider *sliderPhoto = nullptr;
    QComboBox *popCadrePhoto = nullptr; // entry index = frame type
    QStackedWidget *tabViewCadrePhoto = nullptr; // page index = frame type
    KLArbreColorWell *colorPhotoBordure = nullptr;
    KLArbreDoubleSlider *sliderPhotoBordure = nullptr;
    QComboBox *popModeleCadrePhoto = nullptr; // not fan
};

// What the three theme designers share: a sample tree drawn on its own
// canvas, the theme being edited, the theme and kind pop-ups, the joint
// check box and the men's and women's tab views of the box settings, the
// zoom slider and the save button. Every action that changes boxes first
// runs the targeting step (checkChangeHommesEtFemmes), which tells the sides
// and the boxes it changes, and ends with the after-change refresh.
class KLArbreCreationBaseController : public KLWindowController, public KLArbreProtocol
{
    Q_OBJECT
public:
    ~KLArbreCreationBaseController() override;

    KLArbre *arbre() const { return m_arbre.get(); }
    KLArbreInfo &infosArbre() { return m_infosArbre; }
    KLArbreScrollView *vueArbre() const { return m_vueArbre; }
    std::shared_ptr<KLArbreTheme> currentTheme() const { return m_currentTheme; }
    void setCurrentTheme(const std::shared_ptr<KLArbreTheme> &theme) { m_currentTheme = theme; }
    double currentZoom() const { return m_currentZoom; }
    // The result of the last targeting step.
    bool changeHommes() const { return m_cible.hommes; }
    bool changeFemmes() const { return m_cible.femmes; }
    const QStringList &cadresPhotoDisponibles() const { return m_cadresPhotoDisponibles; }

    QComboBox *popThemes() const { return m_popThemes; }
    QComboBox *popTypeArbre() const { return m_popTypeArbre; }
    QCheckBox *btnChangeParamsHommeEtFemme() const { return m_btnChangeParamsHommeEtFemme; }
    QTabWidget *tabViewCasesHomme() const { return m_tabViewCasesHomme; }
    QTabWidget *tabViewCasesFemme() const { return m_tabViewCasesFemme; }
    QSlider *sliderZoom() const { return m_sliderZoom; }
    QPushButton *btnCreerTheme() const { return m_btnCreerTheme; }
    QPushButton *btnThemeParDefaut() const { return m_btnThemeParDefaut; }
    // Builds the sample tree again with the theme chosen.
    QPushButton *btnLoadArbre() const { return m_btnLoadArbre; }
    QComboBox *popPolicesHomme() const { return m_popPolicesHomme; }
    QComboBox *popPolicesFemmes() const { return m_popPolicesFemmes; }
    KLArbreDoubleSlider *sliderPhotoBordureHomme() const { return m_sliderPhotoBordureHomme; }
    KLArbreDoubleSlider *sliderPhotoBordureFemme() const { return m_sliderPhotoBordureFemme; }

    // The box look controls of a side.
    const KLArbreCreationControlesApparence &controlesApparence(bool hommes) const
    {
        return hommes ? m_apparenceHomme : m_apparenceFemme;
    }

    // The box text controls of a side.
    const KLArbreCreationControlesTexte &controlesTexte(bool hommes) const
    {
        return hommes ? m_texteHomme : m_texteFemme;
    }
    // The box photo controls of a side.
    const KLArbreCreationControlesPhoto &controlesPhoto(bool hommes) const
    {
        return hommes ? m_photoHomme : m_photoFemme;
    }
    // A box photo action sent by a control, as the text actions; the fan
    // designer does nothing for the frame type and frame model.
    void changePhoto(QObject *sender, KLArbreCreationTexte::Photo action, const QVariant &valeur);
    // The frame type chosen; a drawn frame model also applies the model
    // selected in the same side's model pop-up.
    void selectTypeCadrePhoto(QComboBox *sender);
    // The index of the descendance heading in the classic content pop-ups.
    qint64 basculeContenu() const { return m_basculeContenu; }

    // A box text action sent by a control: the targeting step, the edited
    // boxes, the controls of the edited sides and the edited content models
    // take the value, then the tree is laid out again.
    void changeTexte(QObject *sender, KLArbreCreationTexte::Action action, const QVariant &valeur);
    // The content model chosen in a side's pop-up; a model that does not
    // read sounds the beep and changes nothing.
    void changeContenu(QComboBox *sender);
    // The relative size of the sender's side back to 1.
    void resetTailleRelativePolice(QObject *sender);
    // The sound of a refused choice (the system's beep unless replaced).
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }

    // A box look action sent by a control: the targeting step, the edited
    // boxes, the mirrored controls and the edited theme models take the
    // value, then the tree is redrawn or laid out again.
    void changeApparence(QObject *sender, KLArbreCreationApparence::Action action, const QVariant &valeur);
    // The two gradient colours exchanged.
    virtual void swapGradientColors(QObject *sender) = 0;

    // Builds the sample tree again, the theme read again from its pop-up.
    virtual void loadArbre();
    // Builds the sample tree, reading the theme again or not.
    virtual void loadArbreAvecTheme(bool reloadTheme) = 0;

    // Zoom: the slider shows the zoom in percent.
    void changeZoomValue(double facteur);
    void changeZoomBySlider();
    void zoom100PerCent();
    void zoomFit();
    void updateZoomControls();
    void zoomChanged(float zoom) override;
    void zoomMiniChanged(float zoom) override;

    // The targeting step, with the control that sent the action (none for
    // an action sent by no control).
    virtual void checkChangeHommesEtFemmes(QObject *control);
    // True when the control is the men's tab view or lies inside it.
    bool estDansOngletHommes(QObject *control) const;

    // The sample tree laid out again after a change of its boxes.
    virtual void updateAfterParamsChanged();

    // The action of the theme pop-up: the theme chosen is loaded into the
    // sample tree's options; the tree shows it once built again.
    virtual void selectTheme() = 0;
    // Builds the theme list again.
    virtual void loadListeThemes() = 0;

    // Sets every control from the sample tree's options and the theme,
    // sending no action.
    virtual void updateControls() = 0;

    // A new default theme replaces the one in use; sent by a control, the
    // sample tree is built again with it and the theme pop-up shows none.
    void themeParDefault(QObject *sender);
    // Completes and saves the theme among the user's themes, then lists,
    // selects and loads it; a theme chosen among the built-in ones is
    // announced as not changed in place first.
    void createNewTheme();

    // Ends the window's run: it closes.
    void validateWindow();

    // A pop-up filled with a menu: items with their titles and represented
    // objects, separators, headings not to be chosen.
    static void remplirPopUp(QComboBox *popup, const KLMenuDescription &menu);

protected:
    KLArbreCreationBaseController(const QString &nomFenetre, const QString &cleTitre);

    // Builds the window; the designers add their own controls with
    // addControlesGeneraux and addControlesCases, then finish with
    // windowDidLoad.
    void buildWindow();
    virtual void addControlesGeneraux(QFormLayout *form) = 0;
    // Controls of one side's box page; hommes tells the side.
    virtual void addControlesCases(QFormLayout *form, bool hommes);
    virtual void windowDidLoad();

    // The generation field's default text once the window has loaded, and
    // the field's stepper made equal to it when there is one.
    // The box look controls of a side on its page; complet for the classic
    // designer's whole set, else the fan designer's.
    void addControlesApparence(QFormLayout *form, bool hommes, bool complet);
    // The text controls of a side, whose extras follow fenetreTexte.
    void addControlesTexte(QFormLayout *form, bool hommes);
    virtual KLArbreCreationTexte::Fenetre fenetreTexte() const
    {
        return KLArbreCreationTexte::Fenetre::Classique;
    }
    // The content pop-ups filled for the window's kind.
    void loadListeContenus();
    // The boxes of one side of the last targeting step (the classic
    // designer's side lists; the templates' edited boxes).
    virtual QList<KLArbreCaseIndividuView *> casesDuCote(bool) const { return casesEditees(); }
    // The content models of the theme that a text action changes for the side.
    virtual QList<std::shared_ptr<KLArbreCaseContenu>> contenusEdites(bool hommes) const = 0;
    void addControlesPhoto(QFormLayout *form, bool hommes);
    void montrerPhoto(bool hommes, KLArbreCreationTexte::Photo action, const QVariant &valeur);
    // Sets a side's text controls to show the value, sending no action.
    void montrerTexte(bool hommes, KLArbreCreationTexte::Action action, const QVariant &valeur);
    // The edited boxes of the last targeting step.
    virtual QList<KLArbreCaseIndividuView *> casesEditees() const = 0;
    // The theme's models an action of that kind changes for the side.
    virtual QList<std::shared_ptr<KLArbreCaseApparence>> apparencesEditees(bool hommes) const = 0;
    virtual QList<std::shared_ptr<KLArbreTraitView>> traitsEdites(bool hommes) const;
    // Whether every edited box drops its look first and the tree is always
    // laid out again (the fan designer).
    virtual bool gabarit() const { return false; }
    // Sets a side's controls to show the value, sending no action.
    void montrerApparence(bool hommes, KLArbreCreationApparence::Action action, const QVariant &valeur);
    // A side's look controls from an appearance model, sending no action.
    void montrerApparenceComplete(bool hommes, const KLArbreCaseApparence &apparence);
    void montrerTrait(bool hommes, const KLArbreTraitView &trait);
    // The content controls of a side that this window has (font, relative
    // size, colour, alignment, the fan's line spacing and text mode, photo)
    // from a content model, sending no action.
    void montrerContenu(bool hommes, const KLArbreCaseContenu &contenu);
    // The side's content pop-up selects the entry of that title, when it
    // has one, sending no action.
    void montrerNomContenu(bool hommes, const QString &titre);
    // The border view of a side shows or hides with the fill kind.
    void montrerVueBordure(bool hommes, int typeFond);

    static void initChampGeneration(QLineEdit *champ, KLArbreStepper *stepper, const QString &defaut);
    // A number field with its stepper on a row of the form, the stepper
    // following the field while it is edited and the field its stepper.
    void addChampGeneration(QFormLayout *form, const char *cle, const QString &nom, const QString &nomStepper,
        QLineEdit *&champ, KLArbreStepper *&stepper, int maximum);
    // Keeps a stepper equal to its field while the field is edited, and the
    // field equal to its stepper.
    void lierChampEtStepper(QLineEdit *champ, KLArbreStepper *stepper);

    // The sample tree takes the place of the last one.
    void setArbre(std::unique_ptr<KLArbre> arbre);
    // The zoom slider's range from the tree's zoom object.
    void updateZoomRange();
    QList<KLArbreCaseIndividuView *> casesIndividus() const;

    static QString loc(const char *key);
    // The index of the nth separator of the theme pop-up (from 1), -1 for none.
    int separateurThemes(int rang) const;
    // Whether the theme pop-up shows a built-in theme.
    virtual bool themeIntegreChoisi() const = 0;
    // What the window puts into the theme before it is written.
    virtual void preparerSauvegarde() { }
    // After a cancelled or failed save.
    virtual void apresEchecSauvegarde() { }
    // The saved theme, selected in the pop-up, is loaded.
    virtual void chargerApresSauvegarde() = 0;
    // The notice about naming a theme meant for the resources.
    static void avisNommage();
    // The alert of a theme that cannot be read or is not there.
    static void alerteTheme(const KLError &erreur, const QString &nom);
    // The alert of a theme that could not be written.
    static void alerteEcritureTheme(const KLError &erreur);

    std::unique_ptr<KLArbre> m_arbre;
    KLArbreInfo m_infosArbre;
    KLArbreScrollView *m_vueArbre = nullptr;
    std::shared_ptr<KLArbreTheme> m_currentTheme;
    double m_currentZoom = 1;
    KLArbreCreationThemesRules::Cible m_cible;
    QStringList m_cadresPhotoDisponibles;

    QComboBox *m_popThemes = nullptr;
    QComboBox *m_popTypeArbre = nullptr;
    QCheckBox *m_btnChangeParamsHommeEtFemme = nullptr;
    QTabWidget *m_tabViewCasesHomme = nullptr;
    QTabWidget *m_tabViewCasesFemme = nullptr;
    QSlider *m_sliderZoom = nullptr;
    QPushButton *m_btnCreerTheme = nullptr;
    QPushButton *m_btnLoadArbre = nullptr;
    QPushButton *m_btnThemeParDefaut = nullptr;
    QComboBox *m_popPolicesHomme = nullptr;
    QComboBox *m_popPolicesFemmes = nullptr;
    KLArbreDoubleSlider *m_sliderPhotoBordureHomme = nullptr;
    KLArbreDoubleSlider *m_sliderPhotoBordureFemme = nullptr;
    KLArbreCreationControlesApparence m_apparenceHomme;
    KLArbreCreationControlesApparence m_apparenceFemme;
    KLArbreCreationControlesTexte m_texteHomme;
    KLArbreCreationControlesTexte m_texteFemme;
    KLArbreCreationControlesPhoto m_photoHomme;
    KLArbreCreationControlesPhoto m_photoFemme;
    qint64 m_basculeContenu = 0;
    std::function<void()> m_beeper;
    QStringList m_imagesFondCaseDisponibles;
    QStringList m_cadresCaseDisponibles;

private:
    QString m_nomFenetre;
    QString m_cleTitre;
};

// The base of the two template designers (illustrated and fan): their boxes
// can be selected, and an action changes whole generations of the edited
// sex among the selected boxes.
class KLArbreCreationGabaritController : public KLArbreCreationBaseController
{
    Q_OBJECT
public:
    const std::set<qint64> &indexesGenerationsToChange() const { return m_indexesGenerationsToChange; }
    const QList<KLArbreCaseIndividuView *> &arrayCasesToChange() const { return m_arrayCasesToChange; }
    QComboBox *popTaillePapier() const { return m_popTaillePapier; }
    QComboBox *popImagesFond() const { return m_popImagesFond; }
    // The root person's sex: column 0 a man, column 1 a woman.
    QButtonGroup *radioSexePC() const { return m_radioSexePC; }

    void checkChangeHommesEtFemmes(QObject *control) override;
    // Every edited box and edited theme model exchanges its own two
    // gradient colours; the wells stay as they are.
    void swapGradientColors(QObject *sender) override;
    // Sets the controls from the theme, then, when the selected boxes lie in
    // one generation, the per-sex controls from that generation's models,
    // the men's first; sends no action.
    void updateControls() override;
    // Every template box loses its 14-point margin; nothing is saved.
    void test();
    // The generations of the selected boxes that count for the sex code.
    std::set<qint64> generationsWithSelectedSexe(qint64 sexe) const;
    // The root box takes the sex chosen and that sex's look and content of
    // generation 0.
    void changeSexePC();
    // The tree background image chosen in its pop-up goes into the theme;
    // the sample tree shows it.
    void changeImageFond();
    // The background images of the kind, again.
    void loadListeImagesFond();
    // The box whose box id is 1.
    KLArbreCaseIndividuView *caseRacine() const;
    // The second fit after a build waits this long (0 in tests).
    static void setDelaiSecondAjustement(int ms);

    void updateAfterParamsChanged() override;

    // The remembered box frame: the zero rectangle until one box is
    // remembered, then the last one remembered.
    QRectF rectCaseMemorisee() const { return m_rectCaseMemorisee; }
    // With exactly one box selected its frame is remembered; otherwise the
    // beep sounds and the remembered frame stays.
    void memoriseCase(QObject *sender);
    // --- Generation style copy and paste --------------------------------------------------
    QPushButton *btnCopierStyleGeneration() const { return m_btnCopierStyleGeneration; }
    QPushButton *btnCollerStyleGeneration() const { return m_btnCollerStyleGeneration; }
    // The theme's own settings of the one generation of the selected boxes
    // go to the designer clipboard; an alert when no box or boxes of several
    // generations are selected.
    void copierStyleGeneration(QObject *sender);
    // Every generation of the selected boxes takes a copy of the settings in
    // the clipboard, in the theme and in its boxes (a man's box the men's
    // part, any other the women's), which are sized again; an alert when no
    // box is selected or the clipboard holds no generation's settings.
    void collerStyleGeneration(QObject *sender);

protected:
    using KLArbreCreationBaseController::KLArbreCreationBaseController;
    // The copy and paste buttons on a row of the form.
    void addControlesStyleGeneration(QFormLayout *form);
    // What the window does after a paste, before the after-change refresh.
    virtual void apresCollageStyle() { }
    void addControlesPapier(QFormLayout *form);
    // The new default theme prepared for the generation count, and a new
    // template tree of its kind built.
    void preparerNouveauTheme(int generations);
    void construireGabarit(std::unique_ptr<KLArbre> arbre);
    virtual void ajusterCaseRacine(KLArbreCaseIndividuView &racine) = 0;
    QList<KLArbreCaseIndividuView *> casesEditees() const override { return m_arrayCasesToChange; }
    QList<std::shared_ptr<KLArbreCaseApparence>> apparencesEditees(bool hommes) const override;
    QList<std::shared_ptr<KLArbreCaseContenu>> contenusEdites(bool hommes) const override;
    bool gabarit() const override { return true; }
    // The controls of the whole theme.
    virtual void updateControlesTheme() = 0;
    // A side's look controls from the generation's appearance.
    virtual void montrerApparenceGeneration(bool hommes, const KLArbreCaseApparence &apparence) = 0;
    virtual void apresChargement() = 0;
    void secondAjustement();
    bool nouveauThemeChoisi() const;
    // The theme becomes the sample tree's and the one being edited, printing
    // empty lines; a new default theme of the kind for none.
    void chargerTheme(std::shared_ptr<KLArbreTheme> theme, bool rafraichir);

    std::set<qint64> m_indexesGenerationsToChange;
    QList<KLArbreCaseIndividuView *> m_arrayCasesToChange;
    QComboBox *m_popTaillePapier = nullptr;
    QComboBox *m_popImagesFond = nullptr;
    QButtonGroup *m_radioSexePC = nullptr;
    QRectF m_rectCaseMemorisee;

    // --- Generation style copy and paste --------------------------------------------------
    QPushButton *m_btnCopierStyleGeneration = nullptr;
    QPushButton *m_btnCollerStyleGeneration = nullptr;
};
