#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Arbres/CreationModeles/KLArbreCreationTrait.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"

#include <functional>

class KLArbreColorWell;
class KLArbreDoubleSlider;
class KLView;
class QComboBox;
class QLabel;
class QPushButton;

// The link-line designer ("CreationTraitsArbre"): the kind, dash style,
// colour and width of a link line, previewed between three sample boxes,
// with the stored link models to open and a save of the line as a new
// model. Opened from the classic designer, over which it runs fake-modal;
// its completion gets 1 when a model was saved while it was open, else 0.
class KLArbreCreationTraitController : public KLWindowController, public KLViewDelegate
{
    Q_OBJECT
public:
    // The size of the preview.
    static constexpr int kLargeurApercu = 400;
    static constexpr int kHauteurApercu = 300;
    // The widest line the width slider gives.
    static constexpr double kLargeurMaximum = 10;

    KLArbreCreationTraitController();
    ~KLArbreCreationTraitController() override;

    using Completion = std::function<void(int codeRetour)>;
    // Shows the panel over the owner's window; done runs once it ends.
    void open(QWidget *owner, Completion done);

    QComboBox *popTraitsDispos() const { return m_popTraitsDispos; }
    QComboBox *popType() const { return m_popType; }
    QComboBox *popStyle() const { return m_popStyle; }
    KLArbreColorWell *colorTrait() const { return m_colorTrait; }
    KLArbreDoubleSlider *sliderLargeur() const { return m_sliderLargeur; }
    QLabel *labelLargeur() const { return m_labelLargeur; }
    KLView *vuePreview() const { return m_vuePreview; }
    QPushButton *btnEnregistrer() const { return m_btnEnregistrer; }
    QPushButton *btnTest() const { return m_btnTest; }
    QPushButton *btnValider() const { return m_btnValider; }
    // The line being edited and whether a model was saved.
    const KLArbreCreationTrait &edition() const { return m_edition; }
    // What saves a model (the store's unless replaced).
    void setArchiveur(KLArbreCreationTrait::Archiveur archiveur) { m_archiveur = std::move(archiveur); }

    // The actions of the controls.
    void selectTrait();
    void changeType();
    void changeStyle();
    void changeCouleur();
    void changeLargeur();
    // Saves the line as a new model; a model written is listed and opened.
    void createNewTrait();
    // Ends the panel with its result.
    void validate();
    // Draws the preview again.
    void test();

    // The preview: white, the two lines of the line edited (none without
    // one), then the three boxes over their ends.
    bool drawInView(KLView *view, QPainter &painter) override;

protected:
    void invalidate() override;

private:
    void buildWindow();
    void loadListeTraits();
    void openOneTrait();
    void updateInterface();
    void redessiner();
    void terminer();

    KLArbreCreationTrait m_edition;
    KLArbreCreationTrait::Archiveur m_archiveur;
    Completion m_done;
    bool m_secondLevel = false;
    bool m_finished = true;
    QMetaObject::Connection m_ownerClosed;

    QComboBox *m_popTraitsDispos = nullptr;
    QComboBox *m_popType = nullptr;
    QComboBox *m_popStyle = nullptr;
    KLArbreColorWell *m_colorTrait = nullptr;
    KLArbreDoubleSlider *m_sliderLargeur = nullptr;
    QLabel *m_labelLargeur = nullptr;
    KLView *m_vuePreview = nullptr;
    QPushButton *m_btnEnregistrer = nullptr;
    QPushButton *m_btnTest = nullptr;
    QPushButton *m_btnValider = nullptr;
};
